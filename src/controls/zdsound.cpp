#include "controls/zdsound.h"

#include "base/zdfilectrl.h"
#include "base/zdregistry.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <array>

namespace {

constexpr std::array<const char *, SoundKindCount> kSoundEvents = {
    ".Default\\.Default",          ".Default\\AppGPFault",      ".Default\\CCSelect",
    ".Default\\Close",             ".Default\\MailBeep",        ".Default\\Maximize",
    ".Default\\MenuCommand",       ".Default\\MenuPopup",       ".Default\\Minimize",
    ".Default\\Open",              ".Default\\RestoreDown",     ".Default\\RestoreUp",
    ".Default\\RingIn",            ".Default\\RingOut",         ".Default\\ShowBand",
    ".Default\\SystemAsterisk",    ".Default\\SystemExclamation", ".Default\\SystemExit",
    ".Default\\SystemHand",        ".Default\\SystemQuestion",  ".Default\\SystemStart",
    "Explorer\\ActivatingDocument", "Explorer\\EmptyRecycleBin", "Explorer\\MoveMenuItem",
    "Explorer\\Navigating",
};

bool DesktopPlay(const QString &fileName)
{
    if (!QFileInfo(fileName).isFile())
        return false;
    for (const char *player : {"paplay", "aplay"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(player));
        if (!program.isEmpty())
            return QProcess::startDetached(program, {fileName});
    }
    return false;
}

bool DesktopBeep(TzdBeepKind)
{
    QApplication::beep(); // the desktop has one beep for every kind
    return true;
}

TzdSoundOutput &Output()
{
    static TzdSoundOutput output{DesktopPlay, DesktopBeep};
    return output;
}

TzdBeepKind BeepOfKind(int kind)
{
    switch (kind) {
    case skSystemAsterisk:
        return bkInformation;
    case skSystemExclamation:
        return bkWarning;
    case skSystemHand:
        return bkError;
    case skSystemQuestion:
        return bkQuestion;
    default:
        return bkPlain;
    }
}

} // namespace

void SetSoundOutput(const TzdSoundOutput &output)
{
    Output().Play = output.Play ? output.Play : DesktopPlay;
    Output().Beep = output.Beep ? output.Beep : DesktopBeep;
}

QString SoundEventName(int kind)
{
    if (kind < 0 || kind >= SoundKindCount)
        return QString();
    return QString::fromLatin1(kSoundEvents[size_t(kind)]);
}

QString GetSoundFile(int kind)
{
    const QString event = SoundEventName(kind);
    if (event.isEmpty())
        return QString();
    const QString key = QStringLiteral("\\AppEvents\\Schemes\\Apps\\") + event + QStringLiteral("\\.Current");
    const QString file = RegReadString(HKEY_CURRENT_USER, key, QString(), QString());
    return file.isEmpty() ? QString() : ReplaceEnvironmentVars(file);
}

bool PlaySound(int kind, bool beepWhenSilent)
{
    const QString file = GetSoundFile(kind);
    const bool played = !file.isEmpty() && Output().Play(file);
    if (!played && beepWhenSilent)
        return Output().Beep(BeepOfKind(kind));
    return played;
}
