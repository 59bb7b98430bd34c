#pragma once
// TFakeTelephony: a line system in memory for the tests. It holds devices
// (a name and its string format), answers operations with scripted result
// codes, records what it was asked (lines opened and closed, numbers
// dialled, calls dropped) and sends the line messages a real line would:
// call states of the current call, replies to the pending request, call
// information and device changes, all through the event loop. A dropped
// call answers its request and goes idle, as a line does.
//
//   auto fake = std::make_unique<TFakeTelephony>();
//   fake->Devices = {{"ISDN 1", STRINGFORMAT_ASCII}};
//   TFakeTelephony &line = *fake; SetTelephonyBackend(std::move(fake));
//   ... MakeCall ...; line.CallState(LINECALLSTATE_CONNECTED); line.Reply(0);

#include "tools/telephonybackend.h"

#include <QList>
#include <QStringList>

class TFakeTelephony : public TelephonyBackend {
public:
    struct TDevice {
        QString Name;
        quint32 StringFormat;
    };
    QList<TDevice> Devices;
    // Results of the next Initialize calls (then 0); LINEERR_REINIT repeats.
    QList<quint32> InitResults;
    // Result of MakeCall: 0 places the call, a LINEERR_ code refuses it.
    quint32 MakeCallResult = 0;
    QString MakeCallFailure;
    quint32 CloseResult = 0;

    // What happened.
    QStringList Dialled;
    int Opened = 0, Closed = 0, Dropped = 0, Initialised = 0;
    quint32 OpenLine = 0;

    quint32 CurrentCall() const { return FCall; }
    qint32 PendingRequest() const { return FRequest; }

    // Line messages of the current call (or of another call handle).
    void CallState(quint32 state, quint32 otherCall = 0);
    void Reply(quint32 code);
    void CallInfo(quint32 flags, const TLineCallInfo &info);
    void DevState(quint32 state);
    TLineCallInfo Info;

    qint32 Initialize(quint32 &appHandle, quint32 &deviceCount) override;
    qint32 Shutdown(quint32 appHandle) override;
    qint32 NegotiateAPIVersion(quint32 appHandle, quint32 device, quint32 &version) override;
    qint32 GetDevCaps(quint32 appHandle, quint32 device, quint32 version, TLineDevCaps &caps) override;
    qint32 Open(quint32 appHandle, quint32 device, quint32 version, quint32 &line) override;
    qint32 Close(quint32 line) override;
    qint32 MakeCall(quint32 line, quint32 &call, const QString &number, bool voice) override;
    qint32 Drop(quint32 call) override;
    qint32 GetCallInfo(quint32 call, TLineCallInfo &info) override;
    qint32 DeallocateCall(quint32 call) override;
    QString LastFailure() const override { return FFailure; }

private:
    quint32 FCall = 0x100;
    qint32 FRequest = 0;
    quint32 FNextLine = 0x10;
    QString FFailure;
};
