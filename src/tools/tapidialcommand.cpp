/*
 * Imitates a line system on top of starting a program or opening a "tel:" address. MakeCall lets
 * Start do the work and, once that succeeds, posts the messages a real line would send, so the
 * caller needs no special case. The handles are fixed, and the only state is two counters and the
 * text of the last failure.
 */
#include "tools/tapidialcommand.h"

#include "base/zdshellapi.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "tools/tapiconst.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The handles must not be 0: TdmTAPIDial reads a line handle of 0 as "no line open".
constexpr quint32 kApp = 1;
constexpr quint32 kLine = 1;
constexpr quint32 kVersion = 0x00020000;

QString SettingDialCommand()
{
    return UserSetup().ReadStringDef(QStringLiteral("TelWaehlbefehl"), QString());
}

} // namespace

// An empty source is replaced here because calling an empty std::function in Start would throw.
TDialCommandBackend::TDialCommandBackend(TCommandSource command)
    : FCommand(command ? std::move(command) : TCommandSource(SettingDialCommand))
{
}

QString TDialCommandBackend::DeviceName()
{
    return QStringLiteral("Wählbefehl");
}

qint32 TDialCommandBackend::Initialize(quint32 &appHandle, quint32 &deviceCount)
{
    appHandle = kApp;
    deviceCount = 1;
    return 0;
}

qint32 TDialCommandBackend::Shutdown(quint32)
{
    return 0;
}

qint32 TDialCommandBackend::NegotiateAPIVersion(quint32, quint32 device, quint32 &version)
{
    if (device != 0)
        return static_cast<qint32>(LINEERR_BADDEVICEID);
    version = kVersion;
    return 0;
}

qint32 TDialCommandBackend::GetDevCaps(quint32, quint32 device, quint32, TLineDevCaps &caps)
{
    if (device != 0)
        return static_cast<qint32>(LINEERR_BADDEVICEID);
    caps.StringFormat = STRINGFORMAT_ASCII;
    caps.LineName = DeviceName();
    caps.Raw = caps.LineName.toUtf8();
    return 0;
}

qint32 TDialCommandBackend::Open(quint32, quint32 device, quint32, quint32 &line)
{
    if (device != 0)
        return static_cast<qint32>(LINEERR_BADDEVICEID);
    line = kLine;
    return 0;
}

qint32 TDialCommandBackend::Close(quint32)
{
    return 0;
}

bool TDialCommandBackend::Start(const QString &number)
{
    // Asked for at each call, so a changed setting counts from the next dialling on.
    const QString command = FCommand().trimmed();
    if (command.isEmpty()) {
        if (ShellExecUrl(QUrl(QStringLiteral("tel:") + number)) == kShellExecOk)
            return true;
        FLastFailure = QStringLiteral("Für Telefonnummern (\"tel:\") ist auf diesem Rechner kein Programm "
                                      "eingerichtet. Bitte tragen Sie einen Wählbefehl ein.");
        return false;
    }
    // Quotes keep a path with spaces in one piece. The number is appended only after the split, so
    // blanks or quotes in it cannot turn into further arguments.
    QStringList arguments = QProcess::splitCommand(command);
    const QString program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    // A name with a slash is used as it stands; a bare name is searched for in PATH and yields an
    // empty string when not found.
    const QString found = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (!found.isEmpty() && ShellExecArguments(found, arguments << number, QString()) == kShellExecOk)
        return true;
    FLastFailure = QStringLiteral("Der Wählbefehl \"%1\" konnte nicht gestartet werden.").arg(program);
    return false;
}

qint32 TDialCommandBackend::MakeCall(quint32, quint32 &call, const QString &number, bool)
{
    FLastFailure.clear();
    if (!Start(number))
        return static_cast<qint32>(LINEERR_OPERATIONUNAVAIL);
    // Both counters are raised before use and so start at 1, which keeps the request number apart
    // from 0 and the negative codes.
    call = ++FCall;
    const qint32 request = ++FRequest;
    // The order matters: the reply accepts the request first, and idle comes last because it ends
    // the call.
    PostLineMessage(0, LINE_REPLY, static_cast<quint32>(request), 0);
    PostLineMessage(call, LINE_CALLSTATE, LINECALLSTATE_DIALING);
    PostLineMessage(call, LINE_CALLSTATE, LINECALLSTATE_IDLE);
    return request;
}

qint32 TDialCommandBackend::Drop(quint32)
{
    return ++FRequest;
}

qint32 TDialCommandBackend::GetCallInfo(quint32, TLineCallInfo &info)
{
    info.hLine = kLine;
    return 0;
}

qint32 TDialCommandBackend::DeallocateCall(quint32)
{
    return 0;
}
