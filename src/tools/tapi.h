#pragma once
// TTapi: the program's line access for dialling. It initialises the line
// system (TelephonyBackend, telephonybackend.h), lists the line devices by
// name, opens a line on the chosen device, places an outgoing call, drops it
// and turns the line messages into events. It only places calls: it hears of
// its own calls and never answers one.
//
//   TTapi tapi;
//   if (tapi.Getisinstalled()) { tapi.Setdevicename(name); tapi.telnr = "0301234"; tapi.MakeCall(); }
//   // events follow from the event loop; LineDrop or the far end's hang-up ends the call,
//   // onIdle closes the line.
//
// Every refusal raises Exception through Error(): its text stays readable as
// LastErrorText, the code as LastErrorCode. OpenTapi never raises: a failed
// start leaves the component "not installed" with the reason kept. A failed
// request (non-zero LINE_REPLY) is no exception: onReply reports it and the
// line is closed. All instances share the device names and the device count;
// TapiCallback hands each line message to every live instance.

#include <QString>
#include <QStringList>
#include <functional>

class TTapi {
public:
    using TTapiEvent = std::function<void(TTapi &sender, quint32 hndCall)>;
    using TTapiOfferingEvent = std::function<void(TTapi &sender, quint32 hndCall, const QString &clrid)>;
    using TReplyEvent = std::function<void(TTapi &sender, qint32 errnr, const QString &errtext)>;
    using TInfoValueEvent = std::function<void(TTapi &sender, qint32 value, quint32 hndCall)>;
    using TIDEvent = std::function<void(TTapi &sender, const QString &clrid, qint32 flags, quint32 hndCall)>;
    using TDebugEvent = std::function<void(TTapi &sender, const QString &msg)>;
    using TNotifyEvent = std::function<void(TTapi &sender)>;
    using TCallbackEvent = std::function<void(TTapi &sender, quint32 hDevice, quint32 dwMsg, quint32 dwCallbackInstance,
                                              quint32 dwParam1, quint32 dwParam2, quint32 dwParam3)>;

    TTapi();
    ~TTapi();
    TTapi(const TTapi &) = delete;
    TTapi &operator=(const TTapi &) = delete;

    QString telnr;
    bool NeedVoice = false;
    bool FullDebug = false;

    TCallbackEvent onCallback;
    TDebugEvent onDebug;
    TNotifyEvent onReinit;
    TTapiEvent onIdle, onDialtone, onDialing, onProceeding, onRingback, onBusy, onConnected, onDisconnected,
        onAccepted, onHoldpendtransfer;
    TTapiOfferingEvent onOffering, onUnknown;
    TReplyEvent onReply;
    TIDEvent onCallerinfo, onCalledinfo, onConnectedinfo, onRedirectioninfo, onRedirectinginfo;
    TInfoValueEvent onOrigininfo, onReasoninfo;

    // Initialised, initialising first when needed.
    bool Getisinstalled() { return CheckOpen(); }
    bool CheckOpen();
    void OpenTapi();
    // Raises when the line system refuses to end.
    void CloseTapi();
    // The negotiated version of the device; 0 without the line system or for
    // a negative device. Raises when the negotiation fails.
    quint32 GetDevVer(int device);
    // The device names, index = device number; "unbekannter Gerätename" for
    // a device without a readable name. Shared; the caller keeps a copy.
    const QStringList &GetDevicenamen();

    int devicenr() const { return FDevicenr; }
    const QString &devicename() const { return FDevicename; }
    // Raise while a line is open, and for a number outside -1 .. count-1.
    void Setdevice(int n);
    void Setdevicename(const QString &name);
    void SearchDevice();

    void LineOpen();
    void LineClose();
    // Opens the line itself; raises for no device, a call in progress or a
    // refused call (closing the line it opened).
    void MakeCall();
    void LineDrop();

    [[noreturn]] void Error(const QString &message);

    quint32 LastErrorCode() const { return FLastErrorCode; }
    const QString &LastErrorText() const { return FLastErrorText; }
    bool Initialised() const { return FInitialised; }
    quint32 LineHandle() const { return FLine; }
    quint32 CallHandle() const { return FCall; }
    quint32 DeviceCount() const { return FDeviceCount; }

private:
    friend void TapiCallback(quint32, quint32, quint32, quint32, quint32, quint32);
    void Debug(const QString &message);
    QString Failure(quint32 code) const;
    void Reinit();
    void CallState(quint32 hCall, quint32 state, const struct TLineCallInfo &info);
    void Reply(quint32 code, const QString &text);
    void CallInfo(quint32 hCall, quint32 flags, const struct TLineCallInfo &info);

    quint32 FApp = 0;
    quint32 FLine = 0;
    quint32 FCall = 0;
    qint32 FPendingRequest = 0;
    int FDevicenr = -1;
    QString FDevicename;
    quint32 FVersion = 0;
    quint32 FDeviceCount = 0;
    quint32 FLastErrorCode = 0;
    QString FLastErrorText;
    bool FInitialised = false;
};

// German text of a line result code; empty for a code it does not know.
QString GetMainError(quint32 code);
// The text a LINE_REPLY of this code reports: its own text, "Unbekannt" when
// no table lists it, and " (XXXXXXXX)" for any failure.
QString ReplyText(quint32 code);
// Rows of 16 bytes: offset, hex bytes, the bytes as characters; ends with CR LF.
QString GetHexDump(const QByteArray &data);
// The line system's message to every live TTapi.
void TapiCallback(quint32 hDevice, quint32 dwMsg, quint32 dwCallbackInstance, quint32 dwParam1, quint32 dwParam2,
                  quint32 dwParam3);
