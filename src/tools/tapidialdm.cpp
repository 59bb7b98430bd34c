/*
 * Dials telephone numbers for the user through one shared module that wraps a TTapi.
 * BeforeDialPhone asks before an expensive number is dialled, and DialPhone then cleans the
 * number, adds the outside-line prefix and places the call. What happens afterwards arrives
 * through the TTapi events, which go to the attached window or, without one, to the status bar. A
 * refusal is shown to the user first and then ends the action with an EAbort that has no text. The
 * device, the prefix and the list of expensive numbers live in the user's settings and are read
 * again when dialling, so changes count at once.
 */
#include "tools/tapidialdm.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/stringlist.h"
#include "base/zddateutils.h"
#include "base/zdfilectrl.h"
#include "base/zdmsgbox.h"
#include "base/znregistry.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "forms/znstatusbar.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "tools/tapiconst.h"

#include <QCoreApplication>
#include <QFile>
#include <memory>

namespace {

const QString kSondrixKey = QStringLiteral("Software\\Brelvik\\Sondrix\\2.0");

// A function-local static is built on first use, so no start-up order between source files
// matters. An empty pointer means that no module exists.
std::unique_ptr<TdmTAPIDial> &Module()
{
    static std::unique_ptr<TdmTAPIDial> module;
    return module;
}

// The form the expensive-number list is compared with: a German number
// written with the country code reads as the national one, so "+49 190 …"
// is asked about as "0190 …" is.
QString NationalForm(const QString &simple)
{
    // "+49190123" loses three characters and "0049190123" four, and both become "0190123". Other
    // country codes stay as they are.
    if (simple.startsWith(QLatin1String("+49")))
        return QLatin1Char('0') + simple.mid(3);
    if (simple.startsWith(QLatin1String("0049")))
        return QLatin1Char('0') + simple.mid(4);
    return simple;
}

} // namespace

TdmTAPIDial::TdmTAPIDial()
{
    // The handlers go in first because Getisinstalled may initialise the line system, and its
    // debug messages would otherwise be lost.
    ConnectEvents();
    if (znTAPI.Getisinstalled())
        DataModuleCreate();
}

TdmTAPIDial::~TdmTAPIDial() = default;

void TdmTAPIDial::DataModuleCreate()
{
    FDebug = DGS().dbgTapi;
    ReadDangerousTels();
    FollowDeviceSetting();
}

void TdmTAPIDial::ConnectEvents()
{
    znTAPI.onDebug = [this](TTapi &, const QString &message) { WriteDebug(message); };
    znTAPI.onIdle = [this](TTapi &, quint32) {
        ShowStatusMsg(QStringLiteral("Aufgelegt"));
        if (FView)
            FView->CallIdle();
    };
    znTAPI.onDialtone = [this](TTapi &, quint32) { ShowStatusMsg(QStringLiteral("Tüüüt")); };
    znTAPI.onDialing = [this](TTapi &tapi, quint32) {
        ShowStatusMsg(QStringLiteral("Wähle %1 ...").arg(tapi.telnr));
    };
    znTAPI.onAccepted = [this](TTapi &, quint32) { ShowStatusMsg(QStringLiteral("OK")); };
    // The number is read for the message before LineDrop ends the call.
    znTAPI.onBusy = [this](TTapi &tapi, quint32) {
        ShowStatusMsg(QStringLiteral("Der Anschluss %1 ist besetzt.").arg(tapi.telnr));
        tapi.LineDrop();
    };
    znTAPI.onConnected = [this](TTapi &, quint32) {
        ShowStatusMsg(QStringLiteral("Verbunden"));
        if (FView)
            FView->CallConnected();
    };
    znTAPI.onReply = [this](TTapi &, qint32 code, const QString &text) {
        ShowStatusMsg(text);
        // The line refused the call and is closed: no idle follows, so the
        // window must be ready to dial again.
        if (code != 0 && FView)
            FView->CallIdle();
    };
    znTAPI.onCallerinfo = [this](TTapi &, const QString &number, qint32, quint32) { ShowStatusMsg(number); };
}

void TdmTAPIDial::WriteDebug(const QString &message)
{
    if (!FDebug)
        return;
    const QString folder = ApplicationLogPath();
    // Without a folder the message is dropped silently, so a log that cannot be written does not
    // stop the dialling.
    if (!ForceLogDir(folder))
        return;
    // A private file: the log names the numbers dialled.
    QFile file(folder + QStringLiteral("TapiDebug.log"));
    if (OpenLogFile(file, QIODevice::WriteOnly | QIODevice::Append))
        file.write(ToAnsi(TimeToStr(true, QTime::currentTime()) + QStringLiteral("   ") + message
                          + QStringLiteral("\r\n")));
}

QString TdmTAPIDial::GetDevice()
{
    if (znTAPI.devicenr() < 0)
        return {};
    const QStringList names = znTAPI.GetDevicenamen();
    // The names are shared by all TTapi instances, so the number is checked against the list's
    // present length before it is used as an index.
    return znTAPI.devicenr() < names.size() ? names.at(znTAPI.devicenr()) : QString();
}

void TdmTAPIDial::SetDevice(const QString &name)
{
    if (name == GetDevice())
        return;
    // An unknown name gives -1, which deselects the device, yet the name is stored all the same.
    // Setdevice raises while a line is open, and as it runs before the write, the setting then
    // stays unchanged.
    const int id = GetDeviceIDByName(name);
    znTAPI.Setdevice(id);
    if (id >= 0)
        znTAPI.Setdevicename(name);
    UserSetup().WriteString(QStringLiteral("SXPTapiDevice"), name);
}

// The list as the user keeps it (edited in the options while the module
// lives); a user without one gets the default list, stored.
void TdmTAPIDial::ReadDangerousTels()
{
    const QString key = QStringLiteral("TelDangerousTel");
    TStringList list;
    // The test is whether the key exists, not whether the list has entries: a list the user has
    // emptied stays empty and does not get the defaults back.
    if (UserSetupBin().FindSchluessel(key, false) != 0) {
        UserSetupBin().ReadStrings(key, list);
    } else {
        list.SetText(GetDangerousTels());
        UserSetupBin().WriteStrings(key, list);
    }
    FDangerous = list.ToQStringList();
}

// The options page lists the devices through this module and then stores
// the user's choice: a module made for the list must dial through the
// device chosen after it, not through the one of its start.
void TdmTAPIDial::FollowDeviceSetting()
{
    const QString device = UserSetup().ReadString(QStringLiteral("SXPTapiDevice")).trimmed();
    // An open line forbids a change of device, so the new choice waits for a later call.
    if (znTAPI.LineHandle() != 0 || device == znTAPI.devicename())
        return;
    // No stored device and an unknown one both end as -1, which DialPhone reports as incomplete
    // settings.
    const int id = device.isEmpty() ? -1 : GetDeviceIDByName(device);
    znTAPI.Setdevice(id);
    if (id >= 0)
        znTAPI.Setdevicename(device);
}

QString TdmTAPIDial::GetPreDial() const
{
    return UserSetup().ReadString(QStringLiteral("TelAmtskennziffer"));
}

void TdmTAPIDial::SetPreDial(const QString &prefix)
{
    UserSetup().WriteString(QStringLiteral("TelAmtskennziffer"), prefix);
}

QString TdmTAPIDial::GetSimplePhoneNum(const QString &number)
{
    const QString text = number.trimmed();
    // The length is checked before the cleaning: a single character counts as no number. "030/12
    // 34" becomes "0301234", and a plus survives only in first place.
    if (text.size() < 2)
        return {};
    QString simple = text.startsWith(QLatin1Char('+')) ? QStringLiteral("+") : QString();
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            simple += c;
    return simple;
}

int TdmTAPIDial::CheckPhoneNum(const QString &number)
{
    // The results are codes for CallException: it ignores 0 and reports -1 as an invalid number.
    return number.trimmed().isEmpty() ? -1 : 0;
}

QString TdmTAPIDial::GetDangerousTels()
{
    return QStringLiteral("0900\r\n0190\r\n0180\r\n11884\r\n11885");
}

int TdmTAPIDial::GetDeviceIDByName(const QString &name)
{
    try {
        // For two devices of the same name the first wins. A failure to read the names is treated
        // like an unknown name.
        return static_cast<int>(znTAPI.GetDevicenamen().indexOf(name));
    } catch (const Exception &) {
        return -1;
    }
}

void TdmTAPIDial::BeforeDialPhone(const QString &number)
{
    ReadDangerousTels();
    const QString simple = NationalForm(GetSimplePhoneNum(number));
    const QString hotline =
        NationalForm(GetSimplePhoneNum(UserSetup().ReadStringDef(QStringLiteral("TelHotline"), QString())));
    // Without the test for an empty hotline, a number containing no digits would equal a missing
    // hotline and skip the question.
    if (!hotline.isEmpty() && simple == hotline)
        return;
    for (const QString &entry : FDangerous) {
        // A blank line of the list would match every number.
        if (entry.trimmed().isEmpty() || !simple.startsWith(entry.trimmed(), Qt::CaseInsensitive))
            continue;
        const QString question = QStringLiteral("Möchten Sie wirklich die Telefonnummer \"%1\" wählen?").arg(number);
        // The default button is No, and every answer but Yes stops the dialling. One question is
        // enough, so the first matching entry ends the search.
        if (MsgBox(nullptr, question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 | MB_TOPMOST) != mrYes)
            throw EAbort(QString());
        return;
    }
}

void TdmTAPIDial::DialPhone(const QString &number)
{
    if (!znTAPI.Getisinstalled()) {
        const QString text = QStringLiteral("Es ist kein TApi-Treiber installiert");
        ShowStatusMsg(text);
        MsgError(text);
        throw EAbort(QString());
    }
    FollowDeviceSetting();
    QString simple = GetSimplePhoneNum(number);
    if (simple.isEmpty())
        CallException(-1);
    const QString prefix = GetPreDial();
    // Only numbers with a leading 0 get the prefix: with "9", "0301234" becomes "90301234", while
    // an extension such as "1234" stays as it is.
    if (!prefix.isEmpty() && simple.startsWith(QLatin1Char('0')))
        simple = prefix + simple;
    // MakeCall takes no argument and dials what telnr holds, so this must come first; the event
    // handlers also quote it.
    znTAPI.telnr = simple;
    if (znTAPI.devicenr() == -1)
        CallException(-2);
    try {
        znTAPI.MakeCall();
    } catch (const Exception &) {
        // The text comes from the component, which keeps it in readable form. The window is told
        // of the failure even when there is no text to show.
        const QString text = znTAPI.LastErrorText().trimmed();
        if (!text.isEmpty()) {
            ShowStatusMsg(text);
            MsgError(text);
        }
        if (FView)
            FView->DialFailed(znTAPI.LastErrorCode() == LINEERR_INUSE);
        throw EAbort(QString());
    }
}

void TdmTAPIDial::CallException(int code)
{
    // Code 0 is the only one that returns; after any other the caller's next lines do not run.
    if (code == 0)
        return;
    QString text;
    if (code == -2)
        text = QStringLiteral("Die Wähleinstellungen sind unvollständig.\r\nEs wurde keine Schnittstelle zum Wählen "
                              "eingetragen.");
    else if (code == -1)
        text = QStringLiteral("Bitte geben Sie eine gültige Telefonnummer ein.");
    else
        text = QStringLiteral("Ein unerwarteter Fehler ist aufgetreten.");
    ShowStatusMsg(text);
    MsgError(text);
    throw EAbort(QString());
}

void TdmTAPIDial::ShowStatusMsg(const QString &text)
{
    if (FView)
        FView->StatusMsg(text);
    else
        ShowStatusText(QLatin1Char(' ') + text);
}

TdmTAPIDial *dmTAPIDial()
{
    // Null until CreateTAPIDial has run and again after FreeTAPIDial, so callers must check it.
    return Module().get();
}

TdmTAPIDial &CreateTAPIDial()
{
    if (!Module()) {
        // The pointer is filled before the clean-up is registered. Should a module be made again
        // after FreeTAPIDial, the second clean-up finds an empty pointer and does nothing.
        Module() = std::make_unique<TdmTAPIDial>();
        // Gone with the application, while the line system still answers.
        qAddPostRoutine(FreeTAPIDial);
    }
    return *Module();
}

void FreeTAPIDial()
{
    Module().reset();
}

bool TAPIEnabled()
{
    TZNRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CURRENT_USER);
    // A missing key and a missing value both mean enabled; only a DisableTapi that is set turns
    // dialling off.
    if (!registry.OpenKeyReadOnly(kSondrixKey))
        return true;
    return !registry.ReadBoolDef(QStringLiteral("DisableTapi"), false);
}

void MsgNoTApi()
{
    const QString text =
        QStringLiteral("Die TApi-Schnittstelle ist nicht initialisiert worden.\r\n\r\nBitte ändern Sie dazu den Eintrag "
                       "\r\n\"HKEY_CURRENT_USER\\%1\"\r\n in der Registry und starten Sie anschließend %2 neu.")
            .arg(kSondrixKey + QStringLiteral("\\DisableTapi"), PrgData().Get_Produktname());
    MsgBox(nullptr, text, MB_OK | MB_ICONWARNING | MB_TOPMOST);
}

TBcd TimeToMin(const QTime &duration)
{
    const int minutes = duration.hour() * 60 + duration.minute();
    const int rest = duration.second() * 1000 + duration.msec();
    // Quarter steps, each reached half-way (7.5 s, 22.5 s, …).
    const int quarters = rest < 7500 ? 0 : rest < 22500 ? 1 : rest < 37500 ? 2 : rest < 52500 ? 3 : 4;
    // Four quarters carry into the next minute: 1:55 gives 4 + 4 = 8, hence 2.00, and 2:20 gives 8
    // + 1 = 9, hence 2.25. Anything below a full minute counts as 1, as does an invalid time,
    // whose parts are -1 and make the total negative.
    const int total = minutes * 4 + quarters;
    return total < 4 ? TBcd(1) : TBcd::FromScaled(total * 25, 2);
}
