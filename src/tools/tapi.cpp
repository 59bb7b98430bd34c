/*
 * Dials and follows telephone calls through the current telephony backend. The line system is
 * opened on demand, a device is chosen by number or by name, and MakeCall opens the line and
 * dials. The backend's answers arrive later in TapiCallback, which passes them to the instances by
 * line handle, by pending request or to all of them. Instances enter themselves in a shared list
 * and share the device names too. Since a handler may destroy an instance, the dispatch walks over
 * copies of that list and asks Alive before it calls one.
 */
#include "tools/tapi.h"

#include "base/exceptions.h"
#include "tools/tapiconst.h"
#include "tools/telephonybackend.h"

#include <QList>

namespace {

// A backend that keeps answering "re-initialise" would hold the program in
// the loop for ever; after this many answers the last one counts.
constexpr int kMaxReinitRetries = 50;
constexpr int kDumpRow = 16;

// Each constructor adds its instance and the destructor removes it, so membership in this list is
// what being alive means here.
QList<TTapi *> &Instances()
{
    static QList<TTapi *> instances;
    return instances;
}

// The position in the list is the device number, which SearchDevice relies on.
QStringList &SharedNames()
{
    static QStringList names;
    return names;
}

quint32 &SharedDeviceCount()
{
    static quint32 count = 0;
    return count;
}

QString Hex8(quint32 value)
{
    // Pads to eight digits, so 255 becomes "000000FF".
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

struct TCodeText {
    quint32 Code;
    const char *Text;
};

// The row for 0 makes a successful result readable as "Ok" instead of falling through to an empty
// text.
constexpr TCodeText kMainErrors[] = {
    {0, "Ok"},
    {LINEERR_ALLOCATED, "Die Leitung konnte nicht geöffnet werden"},
    {LINEERR_BADDEVICEID, "Die DeviceID ist ungültig"},
    {LINEERR_INCOMPATIBLEAPIVERSION, "Die Version wird vom TAPI-Device nicht unterstützt"},
    {LINEERR_INCOMPATIBLEEXTVERSION, "Der erweiterte Version wird vom TAPI-Device nicht unterstützt"},
    {LINEERR_INVALAPPHANDLE, "Der TAPI-Handle ist ungültig"},
    {LINEERR_INVALAPPNAME, "Der Anwendungsname ist ungültig"},
    {LINEERR_INVALCALLHANDLE, "Der Handle ist ungültig"},
    {LINEERR_INVALLINEHANDLE, "Der Handler der Leitung ist ungültig"},
    {LINEERR_INVALMEDIAMODE, "Der Media-Modus ist ungültig"},
    {LINEERR_INVALPARAM, "Übergebener Parameter ungültig"},
    {LINEERR_INVALPOINTER, "Es wurde ein ungültiter Zeiger übergeben"},
    {LINEERR_INVALPRIVSELECT, "Die Privilegienflags sind ungültig"},
    {LINEERR_LINEMAPPERFAILED, "Der Linemapper erfüllt die Spezifikationen nicht"},
    {LINEERR_NODEVICE, "Die DeviceID wurde nach der Initialisierung entfernt"},
    {LINEERR_NODRIVER, "Ein Devicetreiber ist fehlerhaft"},
    {LINEERR_NOMEM, "Die TAPI32.DLL konnte keinen Speicher allozieren"},
    {LINEERR_NOTOWNER, "Die Anwendung ist nicht Eigentümer des angegebenen Anrufs"},
    {LINEERR_OPERATIONFAILED, "Unbekannte Ursache"},
    {LINEERR_OPERATIONUNAVAIL, "Die angeforderte Operation steht nicht zur verfügung"},
    {LINEERR_RESOURCEUNAVAIL, "Es konnte nicht genügend Resourcen alloziert werden"},
    {LINEERR_STRUCTURETOOSMALL, "Struktur für Lineparameter war zu klein"},
    {LINEERR_UNINITIALIZED, "Kein TAPI-Initialisierung erfolgt"},
    {LINEERR_USERUSERINFOTOOBIG, "Teilnehmer-zu-Teilnemhmer Information zu groß"},
};

// Some of these codes also stand in kMainErrors with another text. OpenTapi looks here first, so
// the wording for the opening wins.
constexpr TCodeText kOpenErrors[] = {
    {LINEERR_INIFILECORRUPT, "Die Datei Telephon.ini konnte nicht gelesen werden"},
    {LINEERR_NODEVICE, "In der Telephon.ini waren keine Geräte aufgelistet"},
    {LINEERR_NODRIVER, "Es fehlt eine Komponente, oder sie ist defekt"},
    {LINEERR_NOMULTIPLEINSTANCE, "In der Telephon.ini sind doppelte Treiber aufgelistet"},
};

constexpr TCodeText kReplyErrors[] = {
    {LINEERR_BEARERMODEUNAVAIL, "Das anzurufende Gerät ist kein Telefon"},
    {LINEERR_CALLUNAVAIL, "Alle Leitungen zum Telefon werden gerade benutzt"},
    {LINEERR_INUSE, "Es konnte nicht angerufen werden, da die Leitung belegt ist"},
    {LINEERR_INVALADDRESS, "Die Telefonnummer ist ungültig"},
    {LINEERR_INVALADDRESSID, "Die Telefonnummer liegt ausserhalb des gültigen Bereichs"},
    {LINEERR_INVALADDRESSMODE, "Der Adressmodus in dwAdressmode ist ungültig"},
    {LINEERR_INVALBEARERMODE, "Der Trägermodus in dwBearerMode ist ungültig"},
    {LINEERR_INVALCALLPARAMS, "Die Anrufparameterstruktur ist ungültig"},
    {LINEERR_INVALCOUNTRYCODE, "Der Ländercode ist ungültig"},
    {LINEERR_INVALLINESTATE, "Die Leitung unterstützt diese Operation nicht"},
    {LINEERR_INVALRATE, "Die Übertragungsrate ist ungültig"},
    {LINEERR_RATEUNAVAIL, "Die Übertragungsrate ist zur Zeit nicht verfügbar"},
    {LINEERR_ADDRESSBLOCKED, "Die Nummer konnte nicht gewählt werden, da das Gerät belegt ist"},
};

template <size_t N>
QString Lookup(const TCodeText (&table)[N], quint32 code)
{
    // The first match wins. An empty string means that the table does not know the code, and the
    // callers use that to try the next table.
    for (const TCodeText &entry : table)
        if (entry.Code == code)
            return QString::fromUtf8(entry.Text);
    return {};
}

// "%s (%s)": the code's text and the code in hex.
QString TextAndCode(quint32 code)
{
    // A code without a text still shows its number, with nothing before the bracket.
    return QStringLiteral("%1 (%2)").arg(GetMainError(code), Hex8(code));
}

TelephonyBackend &Backend()
{
    return CurrentTelephonyBackend();
}

// The live instances on the line of the call, copied: a handler may end one.
QList<TTapi *> OnLine(quint32 hLine)
{
    QList<TTapi *> onLine;
    // Instances without an open line have the handle 0, so without the test for 0 a call with no
    // line would reach all of them.
    for (TTapi *tapi : Instances())
        if (hLine != 0 && tapi->LineHandle() == hLine)
            onLine << tapi;
    return onLine;
}

bool Alive(TTapi *tapi)
{
    // Compares only the pointer and never reads through it, so it may be asked about an instance
    // that is already destroyed.
    return Instances().contains(tapi);
}

} // namespace

QString GetMainError(quint32 code)
{
    return Lookup(kMainErrors, code);
}

QString ReplyText(quint32 code)
{
    // The special texts for a dialling result come first, then the range of dial string errors,
    // then the general table and at last "Unbekannt". Code 0 ends as a plain "Ok" without the hex
    // number.
    QString text = Lookup(kReplyErrors, code);
    if (code >= LINEERR_DIALBILLING && code <= LINEERR_DIALQUIET)
        text = QStringLiteral("Die Telefonnummer hat ungültige Einträge");
    if (text.isEmpty())
        text = GetMainError(code);
    if (text.isEmpty())
        text = QStringLiteral("Unbekannt");
    if (code != 0)
        text += QStringLiteral(" (") + Hex8(code) + QLatin1Char(')');
    return text;
}

QString GetHexDump(const QByteArray &data)
{
    // Example: the three bytes 41 42 0A give "0000 : 41 42 0A ", 39 blanks and " : AB.". The next
    // row would start with "0010". Empty data gives an empty string.
    QString dump;
    for (int row = 0; row < data.size(); row += kDumpRow) {
        const QByteArray bytes = data.mid(row, kDumpRow);
        dump += QStringLiteral("%1 : ").arg(row, 4, 16, QLatin1Char('0')).toUpper();
        QString chars;
        for (char c : bytes) {
            // A plain char may be signed; without the cast a byte from 80 on would turn negative
            // and print as a long hex number.
            const auto byte = static_cast<unsigned char>(c);
            dump += QStringLiteral("%1 ").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
            chars += byte < 32 ? QChar(u'.') : QChar(byte);
        }
        // Each missing byte takes the three places of a printed one, two digits and a blank, so
        // the text column of a short last row stays aligned.
        dump += QString(3 * (kDumpRow - bytes.size()), QLatin1Char(' '));
        dump += QStringLiteral(" : ") + chars + QStringLiteral("\r\n");
    }
    return dump;
}

TTapi::TTapi()
{
    Instances() << this;
    SharedDeviceCount() = 0;
}

TTapi::~TTapi()
{
    // An exception must not leave a destructor, and the instance has to go from the list below
    // even if closing fails, or the callback would call a destroyed object.
    try {
        CloseTapi();
    } catch (const Exception &) {
        // The line system refused to end; the instance goes all the same.
    }
    Instances().removeAll(this);
    // The names go with the last instance; as long as another one lives it may still search them.
    if (Instances().isEmpty())
        SharedNames().clear();
}

void TTapi::Debug(const QString &message)
{
    if (onDebug)
        onDebug(*this, message);
}

QString TTapi::Failure(quint32 code) const
{
    return TextAndCode(code);
}

void TTapi::Error(const QString &message)
{
    // Does not return: callers rely on the exception to end their own method. FLastErrorCode is
    // set by the caller beforehand, here only the text is kept.
    FLastErrorText = message;
    throw Exception(message);
}

bool TTapi::CheckOpen()
{
    // OpenTapi reports a failure through FInitialised and the last error instead of throwing, so
    // callers have to look at the result.
    if (!FInitialised)
        OpenTapi();
    return FInitialised;
}

void TTapi::OpenTapi()
{
    if (FInitialised)
        return;
    quint32 count = 0;
    qint32 result = Backend().Initialize(FApp, count);
    // One first try and at most 50 repeats. The result is signed while the error constants are
    // compared as unsigned, hence the cast.
    for (int retry = 0; static_cast<quint32>(result) == LINEERR_REINIT && retry < kMaxReinitRetries; ++retry) {
        Debug(QStringLiteral("OpenTapi - REINIT"));
        result = Backend().Initialize(FApp, count);
    }
    Debug(QStringLiteral("OpenTapi: ") + Hex8(FApp));
    const auto code = static_cast<quint32>(result);
    QString text = Lookup(kOpenErrors, code);
    if (text.isEmpty())
        text = GetMainError(code);
    FLastErrorCode = code;
    if (result != 0) {
        // No handle may remain after a failed opening; the next CheckOpen then tries again from
        // the start.
        FApp = 0;
        FInitialised = false;
        FLastErrorText = text;
        Debug(QStringLiteral("OpenTapi Error: ") + text + QLatin1Char(' ') + Hex8(code));
    } else {
        FInitialised = true;
        Debug(QStringLiteral("OpenTapi Ok: ") + QString::number(count));
    }
    SharedDeviceCount() = count;
    FDeviceCount = count;
}

void TTapi::CloseTapi()
{
    if (!FInitialised)
        return;
    const qint32 result = Backend().Shutdown(FApp);
    FApp = 0;
    if (result != 0) {
        FLastErrorCode = static_cast<quint32>(result);
        Error(QStringLiteral("TAPI Shutdown fehlgeschlagen:\r\n") + Failure(FLastErrorCode));
    }
    FInitialised = false;
}

quint32 TTapi::GetDevVer(int device)
{
    // A negative device number gives version 0 without asking the backend. A refused negotiation
    // throws instead, after the code was stored.
    if (!CheckOpen() || device < 0)
        return 0;
    quint32 version = 0;
    const qint32 result = Backend().NegotiateAPIVersion(FApp, static_cast<quint32>(device), version);
    FLastErrorCode = static_cast<quint32>(result);
    Debug(QStringLiteral("GetDevVer: ") + Hex8(version));
    if (result != 0)
        Error(QStringLiteral("TAPI Device Versionserkennung fehlgeschlagen:\r\n") + Failure(FLastErrorCode));
    return version;
}

const QStringList &TTapi::GetDevicenamen()
{
    // The caller gets a reference to the shared list itself: the next call by any instance refills
    // it, and the last destructor empties it. If the line system cannot be opened the list stays
    // empty.
    QStringList &names = SharedNames();
    names.clear();
    if (!CheckOpen())
        return names;
    for (quint32 device = 0; device < FDeviceCount; ++device) {
        const quint32 version = GetDevVer(static_cast<int>(device));
        TLineDevCaps caps;
        const qint32 result = Backend().GetDevCaps(FApp, device, version, caps);
        // The dump is built only when somebody listens, since it formats every byte of the
        // capabilities.
        if (onDebug) {
            Debug(QStringLiteral("GetDevCaps (%1):").arg(device) + caps.LineName);
            Debug(QStringLiteral("Hexdump:\r\n") + GetHexDump(caps.Raw));
        }
        // A device the line system cannot name keeps its place, so every
        // other device keeps its number.
        const bool named = result == 0 && caps.StringFormat == STRINGFORMAT_ASCII;
        names << (named ? caps.LineName : QStringLiteral("unbekannter Gerätename"));
    }
    return names;
}

void TTapi::Setdevice(int n)
{
    // An open line belongs to the device chosen before, so the choice may change only after
    // LineClose.
    if (FLine != 0) {
        FLastErrorCode = LINEERR_INUSE;
        Error(QStringLiteral("Altes TAPI Device wird noch benutzt"));
    }
    // -1 means no device and is accepted without opening the line system.
    if (n == -1) {
        FDevicenr = -1;
        return;
    }
    if (!CheckOpen())
        return;
    // The test for negative numbers has to come before the cast, which would turn them into large
    // ones. With two devices 0 and 1 are valid.
    if (n < -1 || static_cast<quint32>(n) >= FDeviceCount) {
        FLastErrorCode = LINEERR_BADDEVICEID;
        Error(QStringLiteral("TAPI Devicenummer ungültig"));
    }
    FDevicenr = n;
    FVersion = GetDevVer(n);
}

void TTapi::Setdevicename(const QString &name)
{
    if (FLine != 0) {
        FLastErrorCode = LINEERR_INUSE;
        Error(QStringLiteral("Altes TAPI Device wird noch benutzt"));
    }
    FDevicename = name;
    // An empty name is only stored; the device number chosen before is left as it is.
    if (!name.isEmpty())
        SearchDevice();
}

void TTapi::SearchDevice()
{
    if (!CheckOpen() || FDevicename.isEmpty())
        return;
    // Searches the names as GetDevicenamen listed them last, so that must have run before. The
    // match is exact and the first one counts. A missing name gives -1, the same value as no
    // device chosen.
    FDevicenr = static_cast<int>(SharedNames().indexOf(FDevicename));
    if (FDevicenr >= 0)
        FVersion = GetDevVer(FDevicenr);
}

void TTapi::LineOpen()
{
    // No exception without a device: MakeCall notices it by the line handle that is still 0.
    if (FDevicenr == -1)
        return;
    if (FLine != 0) {
        FLastErrorCode = LINEERR_INUSE;
        Error(QStringLiteral("TAPI Device wird schon benutzt"));
    }
    const auto device = static_cast<quint32>(FDevicenr);
    qint32 result = Backend().Open(FApp, device, FVersion, FLine);
    for (int retry = 0; static_cast<quint32>(result) == LINEERR_REINIT && retry < kMaxReinitRetries; ++retry) {
        Debug(QStringLiteral("LineOpen - REINIT"));
        result = Backend().Open(FApp, device, FVersion, FLine);
    }
    Debug(QStringLiteral("LineOpen: ") + Hex8(FLine));
    FLastErrorCode = static_cast<quint32>(result);
    if (result != 0) {
        // The backend may have written to the handle; a value other than 0 would count as an open
        // line.
        FLine = 0;
        Error(QStringLiteral("TAPI LineOpen fehlgeschlagen:\r\n") + Failure(FLastErrorCode));
    }
}

void TTapi::LineClose()
{
    if (FLine == 0)
        return;
    Debug(QStringLiteral("LineClose: ") + Hex8(FLine));
    const qint32 result = Backend().Close(FLine);
    if (result != 0) {
        FLastErrorCode = static_cast<quint32>(result);
        Error(QStringLiteral("TAPI LineClose fehlgeschlagen:\r\n") + Failure(FLastErrorCode));
    }
    // Reached only after a successful close, so a refused one keeps the handle and can be tried
    // again.
    FLine = 0;
}

void TTapi::MakeCall()
{
    // One call at a time for each instance. FCall is released by the idle state, a failed reply, a
    // failed dialling or Reinit.
    if (FCall != 0) {
        FLastErrorCode = LINEERR_INUSE;
        Error(QStringLiteral("TAPI Device ist schon verbunden"));
    }
    LineOpen();
    if (FLine == 0) {
        FLastErrorCode = LINEERR_NODEVICE;
        Error(QStringLiteral("TAPI Device ist geschlossen"));
    }
    const qint32 result = Backend().MakeCall(FLine, FCall, telnr, NeedVoice);
    // A result that is not negative is the number of the request, not yet its outcome.
    // TapiCallback compares it with the first parameter of LINE_REPLY to find the instance waiting
    // for it.
    FPendingRequest = result;
    Debug(QStringLiteral("MakeCall: ") + Hex8(FLine) + QStringLiteral(" - ") + Hex8(FCall));
    if (result < 0) {
        FLastErrorCode = static_cast<quint32>(result);
        // Fetched before the line is closed below, since that is another backend call and the text
        // belongs to the failed dialling.
        const QString reason = Backend().LastFailure();
        // The line opened for this call would otherwise refuse the next one.
        FCall = 0;
        Backend().Close(FLine);
        FLine = 0;
        Error(QStringLiteral("TAPI MakeCall fehlgeschlagen")
              + (reason.isEmpty() ? QString() : QStringLiteral(":\r\n") + reason));
    }
    FLastErrorCode = 0;
}

void TTapi::LineDrop()
{
    if (FCall == 0)
        return;
    Debug(QStringLiteral("LineDrop: ") + Hex8(FCall));
    // Only asks for the hang-up. The call handle and the line stay until the idle state arrives in
    // CallState, which clears the one and closes the other.
    const qint32 result = Backend().Drop(FCall);
    FPendingRequest = result;
    if (result < 0) {
        FLastErrorCode = static_cast<quint32>(result);
        Error(QStringLiteral("TAPI LineDrop fehlgeschlagen"));
    }
    FLastErrorCode = 0;
}

void TTapi::Reinit()
{
    try {
        CloseTapi();
    } catch (const Exception &e) {
        Debug(e.Message());
        // CloseTapi leaves the flag set when it throws, and OpenTapi would then return at once
        // without opening anything.
        FInitialised = false;
    }
    OpenTapi();
    // Both handles come from the session that has just ended, so they are forgotten without a
    // Close or a Drop.
    FLine = 0;
    FCall = 0;
    // The devices may have changed their numbers: the chosen one is found
    // again by its name in the list as it is now.
    if (FInitialised && !FDevicename.isEmpty())
        GetDevicenamen();
    SearchDevice();
    // Comes last because the handler may destroy this instance; no member is touched after it.
    if (onReinit)
        onReinit(*this);
}

void TTapi::CallState(quint32 hCall, quint32 state, const TLineCallInfo &info)
{
    // These states pass on nothing but the call handle, so a table of state and event replaces a
    // branch for each.
    const std::pair<quint32, TTapiEvent *> simple[] = {
        {LINECALLSTATE_ACCEPTED, &onAccepted},     {LINECALLSTATE_DIALTONE, &onDialtone},
        {LINECALLSTATE_DIALING, &onDialing},       {LINECALLSTATE_RINGBACK, &onRingback},
        {LINECALLSTATE_BUSY, &onBusy},             {LINECALLSTATE_CONNECTED, &onConnected},
        {LINECALLSTATE_PROCEEDING, &onProceeding}, {LINECALLSTATE_ONHOLDPENDTRANSFER, &onHoldpendtransfer},
        {LINECALLSTATE_DISCONNECTED, &onDisconnected}};
    for (const auto &[value, event] : simple)
        if (state == value) {
            if (*event)
                (*event)(*this, hCall);
            // Ends also when no handler is set: the state is known and needs no further step.
            return;
        }
    // These two events carry the caller's number as well, so they cannot go through the table
    // above.
    if (state == LINECALLSTATE_OFFERING || state == LINECALLSTATE_UNKNOWN) {
        TTapiOfferingEvent &event = state == LINECALLSTATE_OFFERING ? onOffering : onUnknown;
        if (event)
            event(*this, hCall, info.CallerID);
        return;
    }
    if (state != LINECALLSTATE_IDLE)
        return;
    if (onIdle)
        onIdle(*this, hCall);
    if (hCall == FCall && Alive(this)) {
        // Only the end of the instance's own call closes the line; when another call on the same
        // line goes idle, the line stays open.
        FCall = 0;
        LineClose();
    }
}

void TTapi::Reply(quint32 code, const QString &text)
{
    FLastErrorCode = code;
    FLastErrorText = text;
    if (onReply)
        onReply(*this, static_cast<qint32>(code), text);
    // A failed request frees line and call, so that the next MakeCall is not refused as busy. The
    // handler above may have destroyed the instance, so Alive is asked before its members are used
    // again. Code 0 changes neither handle.
    if (code != 0 && Alive(this)) {
        LineClose();
        FCall = 0;
    }
}

void TTapi::CallInfo(quint32 hCall, quint32 flags, const TLineCallInfo &info)
{
    // One message may report several changes, so each flag is tested on its own. With the origin
    // and caller bits set, onOrigininfo runs first and onCallerinfo after it.
    const auto value = [&](quint32 flag, TInfoValueEvent &event, quint32 v) {
        if ((flags & flag) && event)
            event(*this, static_cast<qint32>(v), hCall);
    };
    const auto id = [&](quint32 flag, TIDEvent &event, const QString &number, quint32 idFlags) {
        if ((flags & flag) && event)
            event(*this, number, static_cast<qint32>(idFlags), hCall);
    };
    value(LINECALLINFOSTATE_ORIGIN, onOrigininfo, info.Origin);
    value(LINECALLINFOSTATE_REASON, onReasoninfo, info.Reason);
    id(LINECALLINFOSTATE_CALLERID, onCallerinfo, info.CallerID, info.CallerIDFlags);
    id(LINECALLINFOSTATE_CALLEDID, onCalledinfo, info.CalledID, info.CalledIDFlags);
    id(LINECALLINFOSTATE_CONNECTEDID, onConnectedinfo, info.ConnectedID, info.ConnectedIDFlags);
    id(LINECALLINFOSTATE_REDIRECTIONID, onRedirectioninfo, info.RedirectionID, info.RedirectionIDFlags);
    id(LINECALLINFOSTATE_REDIRECTINGID, onRedirectinginfo, info.RedirectingID, info.RedirectingIDFlags);
}

namespace {

// Reads the call's information, reporting a failure and the sizes to every
// instance that listens.
TLineCallInfo ReadCallInfo(quint32 hCall)
{
    TLineCallInfo info;
    const qint32 result = Backend().GetCallInfo(hCall, info);
    for (TTapi *tapi : QList<TTapi *>(Instances())) {
        if (!tapi->onDebug)
            continue;
        if (result != 0)
            tapi->onDebug(*tapi, QStringLiteral("LineGetCallInfo liefert ") + Hex8(static_cast<quint32>(result)));
        tapi->onDebug(*tapi, QStringLiteral("UsedSize: ") + Hex8(static_cast<quint32>(info.Raw.size())));
        if (tapi->FullDebug)
            tapi->onDebug(*tapi, QStringLiteral("Hexdump:\r\n") + GetHexDump(info.Raw));
    }
    return info;
}

// A handler's failure must not leave the event loop; the instance hears of it.
template <class F>
void Guarded(TTapi *tapi, F &&f)
{
    try {
        f();
    } catch (const Exception &e) {
        // The handler that failed may have destroyed its instance before it threw; then there is
        // nobody left to tell.
        if (Alive(tapi) && tapi->onDebug)
            tapi->onDebug(*tapi, e.Message());
    }
}

} // namespace

void TapiCallback(quint32 hDevice, quint32 dwMsg, quint32 dwCallbackInstance, quint32 dwParam1, quint32 dwParam2,
                  quint32 dwParam3)
{
    if (Instances().isEmpty())
        return;
    // Every instance sees the raw message first, whatever its kind, before the sorted handling
    // below.
    for (TTapi *tapi : QList<TTapi *>(Instances()))
        if (Alive(tapi) && tapi->onCallback)
            tapi->onCallback(*tapi, hDevice, dwMsg, dwCallbackInstance, dwParam1, dwParam2, dwParam3);
    if (dwMsg == LINE_LINEDEVSTATE) {
        // These three device states start every instance anew; others are ignored here.
        if (dwParam1 == LINEDEVSTATE_INSERVICE || dwParam1 == LINEDEVSTATE_OUTOFSERVICE
            || dwParam1 == LINEDEVSTATE_REINIT)
            for (TTapi *tapi : QList<TTapi *>(Instances()))
                if (Alive(tapi))
                    Guarded(tapi, [tapi] { tapi->Reinit(); });
    } else if (dwMsg == LINE_CALLSTATE && hDevice != 0) {
        // For this message hDevice is the handle of the call, not of a line. The line that selects
        // the instances comes from the call's information, and dwParam1 is the new state.
        const TLineCallInfo info = ReadCallInfo(hDevice);
        for (TTapi *tapi : OnLine(info.hLine))
            if (Alive(tapi))
                Guarded(tapi, [&] { tapi->CallState(hDevice, dwParam1, info); });
        // The call is released once, after all instances were told, so their handlers can still
        // use its handle.
        if (dwParam1 == LINECALLSTATE_IDLE)
            Backend().DeallocateCall(hDevice);
    } else if (dwMsg == LINE_REPLY) {
        // dwParam1 is the number of the request and dwParam2 its result, 0 for success. Only the
        // instance whose latest request has this number gets the answer.
        const QString text = ReplyText(dwParam2);
        for (TTapi *tapi : QList<TTapi *>(Instances()))
            if (Alive(tapi) && tapi->FPendingRequest == static_cast<qint32>(dwParam1))
                Guarded(tapi, [&] { tapi->Reply(dwParam2, text); });
    } else if (dwMsg == LINE_CALLINFO) {
        // Here dwParam1 holds the bits of the information that changed, which CallInfo tests one
        // by one.
        const TLineCallInfo info = ReadCallInfo(hDevice);
        for (TTapi *tapi : OnLine(info.hLine))
            if (Alive(tapi))
                Guarded(tapi, [&] { tapi->CallInfo(hDevice, dwParam1, info); });
    }
}
