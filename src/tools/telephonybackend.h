#pragma once
// TelephonyBackend: what TTapi (tapi.h) needs of a telephone line system.
// Linux has no line interface of its own, so the operations keep the line
// interface's shape: every call answers a result code (0 success, a
// LINEERR_ code of tapiconst.h otherwise), MakeCall and Drop answer a
// positive request number whose outcome arrives later as LINE_REPLY, and
// call states, replies and device changes arrive as line messages through
// the event loop (PostLineMessage), never inside the call that caused them.
//
// The program's backend is the dial command (tapidialcommand.h); tests
// install the fake (tapifakebackend.h). SetTelephonyBackend swaps it while
// no TTapi is initialised.

#include <QByteArray>
#include <QString>
#include <memory>

// One line device as its capabilities describe it.
struct TLineDevCaps {
    quint32 StringFormat = 0; // STRINGFORMAT_ASCII: LineName holds the name
    QString LineName;
    QByteArray Raw;           // the capabilities as bytes, for the debug dump
};

// What the line system knows of a call.
struct TLineCallInfo {
    quint32 hLine = 0;
    quint32 Origin = 0;
    quint32 Reason = 0;
    QString CallerID, CalledID, ConnectedID, RedirectionID, RedirectingID;
    quint32 CallerIDFlags = 0, CalledIDFlags = 0, ConnectedIDFlags = 0, RedirectionIDFlags = 0,
            RedirectingIDFlags = 0;
    QByteArray Raw; // the information as bytes, for the debug dump
};

class TelephonyBackend {
public:
    virtual ~TelephonyBackend() = default;

    virtual qint32 Initialize(quint32 &appHandle, quint32 &deviceCount) = 0;
    virtual qint32 Shutdown(quint32 appHandle) = 0;
    virtual qint32 NegotiateAPIVersion(quint32 appHandle, quint32 device, quint32 &version) = 0;
    virtual qint32 GetDevCaps(quint32 appHandle, quint32 device, quint32 version, TLineDevCaps &caps) = 0;
    virtual qint32 Open(quint32 appHandle, quint32 device, quint32 version, quint32 &line) = 0;
    virtual qint32 Close(quint32 line) = 0;
    // A positive request number, or a negative result code.
    virtual qint32 MakeCall(quint32 line, quint32 &call, const QString &number, bool voice) = 0;
    virtual qint32 Drop(quint32 call) = 0;
    virtual qint32 GetCallInfo(quint32 call, TLineCallInfo &info) = 0;
    virtual qint32 DeallocateCall(quint32 call) = 0;
    // Why the last operation failed, in German, beyond its result code (a
    // dial command that could not be started names it); empty otherwise.
    virtual QString LastFailure() const { return {}; }
};

// The backend of the program (the dial command until another is set).
TelephonyBackend &CurrentTelephonyBackend();
// Replaces the backend; none restores the dial command.
void SetTelephonyBackend(std::unique_ptr<TelephonyBackend> backend);

// Queues a line message for TapiCallback (tapi.h): it runs from the event
// loop, as the line system's messages did.
void PostLineMessage(quint32 hDevice, quint32 msg, quint32 param1, quint32 param2 = 0, quint32 param3 = 0);
