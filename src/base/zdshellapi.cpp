#include "base/zdshellapi.h"

#include "base/format.h"
#include "base/zdexception.h"
#include "base/zdmsgbox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kBadProgram = 11;
constexpr int kNoAssociation = 31;

// How long the desktop's opener may take to hand an address on before the
// program goes on; one still running then is waited for in the background.
// Its failure is told when it comes within a minute; one that ends later
// ran a browser in the foreground, which has shown the address.
constexpr int kOpenerStartMs = 5000;
constexpr int kOpenerWaitMs = 3000;
constexpr int kOpenerLateAnswerMs = 60000;

// The schemes whose addresses the program opens itself while a
// TzdDesktopUrlHandler lives.
const QStringList kHandledSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                     QStringLiteral("ftp"), QStringLiteral("file")};
TzdDesktopUrlHandler *gUrlHandler = nullptr;

QString AddressName(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

void TellNothingOpens(const QUrl &url)
{
    MsgBox(nullptr, ShellExecuteErrorText(kNoAssociation, AddressName(url)), MB_OK | MB_ICONERROR);
}

// Told once the program's own loop runs again, not inside the process's signal.
void ReportLateOpenerFailure(const QUrl &url)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [url] { TellNothingOpens(url); }, Qt::QueuedConnection);
}

// Qt's own opener, past the program's handler of the address's scheme.
bool OpenWithQt(const QUrl &url)
{
    const bool handled = gUrlHandler && kHandledSchemes.contains(url.scheme());
    if (handled)
        QDesktopServices::unsetUrlHandler(url.scheme());
    const bool opened = QDesktopServices::openUrl(url);
    if (handled)
        QDesktopServices::setUrlHandler(url.scheme(), gUrlHandler, "Open");
    return opened;
}

// The desktop's opener (xdg-open) tells by its exit code when nothing is set
// up to open the address (no browser, no program for the file type), which
// Qt's own opener, starting it detached, never learns: it is run and waited
// for a moment here.
bool OpenWithDesktop(const QUrl &url)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return OpenWithQt(url);
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(kOpenerStartMs)) {
        delete process;
        return false;
    }
    if (process->waitForFinished(kOpenerWaitMs)) {
        const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    // It goes on by itself; the object goes once it has ended, and its
    // answer "nothing opens it" is told then.
    QElapsedTimer running;
    running.start();
    QObject::connect(process, &QProcess::finished, process,
                     [process, url, running](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status == QProcess::NormalExit && exitCode != 0
                             && running.elapsed() <= kOpenerLateAnswerMs)
                             ReportLateOpenerFailure(url);
                     });
    return true;
}

TzdShellLauncher DesktopLauncher()
{
    return {[](const QUrl &url) { return OpenWithDesktop(url); },
            [](const QString &program, const QStringList &arguments, const QString &folder) {
                return QProcess::startDetached(program, arguments, folder);
            }};
}

struct TLauncherSlot {
    QMutex Mutex;
    TzdShellLauncher Launcher = DesktopLauncher();
};

TLauncherSlot &Slot()
{
    static TLauncherSlot slot;
    return slot;
}

TzdShellLauncher Launcher()
{
    QMutexLocker locker(&Slot().Mutex);
    return Slot().Launcher;
}

// A web or mail address rather than a file: a scheme of two or more letters
// ("C:" is a drive), or the "www." that the shell takes for an address too.
// An existing file of that name is a file.
bool IsAddress(const QString &file, QUrl &url)
{
    if (QFileInfo::exists(file))
        return false;
    if (file.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)) {
        url = QUrl::fromUserInput(file);
        return url.isValid();
    }
    const QUrl candidate(file, QUrl::TolerantMode);
    if (!candidate.isValid() || candidate.scheme().size() < 2 || candidate.isLocalFile())
        return false;
    url = candidate;
    return true;
}

bool IsOpenVerb(const QString &verb)
{
    return verb.isEmpty() || verb.compare(QStringLiteral("open"), Qt::CaseInsensitive) == 0
        || verb.compare(QStringLiteral("explore"), Qt::CaseInsensitive) == 0;
}

int OpenUrl(const QUrl &url)
{
    return Launcher().OpenUrl(url) ? kShellExecOk : kNoAssociation;
}

int MissingFileCode(const QFileInfo &info)
{
    return QFileInfo(info.absolutePath()).isDir() ? kFileNotFound : kPathNotFound;
}

int Execute(const QString &verb, const QString &file, const QStringList &arguments, const QString &folder)
{
    QString name = file.trimmed();
    if (name.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        name = QUrl(name).toLocalFile();
    if (name.isEmpty())
        return kFileNotFound;
    QUrl url;
    if (IsAddress(name, url))
        return IsOpenVerb(verb) ? OpenUrl(url) : kNoAssociation;
    const QString path = folder.isEmpty() ? QFileInfo(name).absoluteFilePath() : QDir(folder).absoluteFilePath(name);
    const QFileInfo info(path);
    if (!info.exists())
        return MissingFileCode(info);
    const bool run = IsOpenVerb(verb) || verb.compare(QStringLiteral("runas"), Qt::CaseInsensitive) == 0;
    if (info.isFile() && info.isExecutable() && run) {
        const QString workFolder = folder.isEmpty() ? info.absolutePath() : folder;
        return Launcher().StartProgram(path, arguments, workFolder) ? kShellExecOk : kBadProgram;
    }
    // There is no "open with" dialog to fall back on: nothing registered
    // for the file stays code 31.
    return IsOpenVerb(verb) ? OpenUrl(QUrl::fromLocalFile(path)) : kNoAssociation;
}

} // namespace

void SetShellLauncher(const TzdShellLauncher &launcher)
{
    QMutexLocker locker(&Slot().Mutex);
    Slot().Launcher = launcher.OpenUrl && launcher.StartProgram ? launcher : DesktopLauncher();
}

int ShellExec(QObject *, const QString &verb, const QString &file, const QString &parameters, const QString &folder,
              int)
{
    return Execute(verb, file, QProcess::splitCommand(parameters), folder);
}

int ShellExec(QObject *owner, const QString &verb, const QString &file, const QString &parameters, int show)
{
    return ShellExec(owner, verb, file, parameters, QString(), show);
}

int ShellExec(QObject *owner, const QString &verb, const QString &file, int show)
{
    return ShellExec(owner, verb, file, QString(), QString(), show);
}

int ShellExec(QObject *owner, const QString &verb, const QString &file)
{
    return ShellExec(owner, verb, file, QString(), QString(), SW_SHOW);
}

int ShellExec(const QString &verb, const QString &file, const QString &parameters, int show)
{
    return ShellExec(nullptr, verb, file, parameters, QString(), show);
}

int ShellExec(const QString &verb, const QString &file, int show)
{
    return ShellExec(nullptr, verb, file, QString(), QString(), show);
}

int ShellExec(const QString &file)
{
    return ShellExec(nullptr, QStringLiteral("OPEN"), file, QString(), QString(), SW_SHOW);
}

int ShellExecUrl(const QUrl &url)
{
    return url.isValid() && !url.isEmpty() ? OpenUrl(url) : kNoAssociation;
}

int ShellExecArguments(const QString &program, const QStringList &arguments, const QString &folder)
{
    return Execute(QStringLiteral("OPEN"), program, arguments, folder);
}

QString ShellExecuteErrorText(int code, const QString &fileName)
{
    // An address that nothing opens: the user may still open it by hand.
    QUrl address;
    if (code == kNoAssociation && IsAddress(fileName.trimmed(), address))
        return Format(QStringLiteral("Die Adresse %s konnte nicht geöffnet werden: Es ist kein Programm dafür "
                                     "eingerichtet (kein Browser)."),
                      fileName.trimmed());
    struct TText { int Code; const char16_t *WithName; const char16_t *WithoutName; };
    static const TText texts[] = {
        {0, u"Das Betriebssystem hat nicht genügend Speicher zur Verfügung.", nullptr},
        {2, u"Die Datei \"%s\" konnte nicht gefunden werden.", u"Die Datei konnte nicht gefunden werden."},
        {3, u"Der Verzeichnispfad von \"%s\" konnte nicht gefunden werden.",
         u"Der Verzeichnispfad konnte nicht gefunden werden."},
        {5, u"Das Betriebssystem verweigert den Zugriff auf die Datei \"%s\".",
         u"Das Betriebssystem verweigert den Zugriff."},
        {8, u"Es ist nicht genügend Arbeitsspeicher verfügbar.", nullptr},
        {11, u"Die EXE-Datei ist keine gültige Win32-Anwendung.", nullptr},
        {26, u"Die Datei \"%s\" kann nicht durch mehrere Benutzer geöffnet werden.",
         u"Die Datei kann nicht durch mehrere Benutzer geöffnet werden."},
        {27, u"Die Programmverknüpfung ist unvollständig oder ungültig.", nullptr},
        {28, u"Die DDE Transaktion konnte nicht vollständig ausgeführt werden. Request timed out.", nullptr},
        {29, u"Die DDE Transaktion schlug fehl.", nullptr},
        {30, u"Die DDE Transaktion kann nicht vollständig ausgeführt werden, weil andere DDE Transaktionen "
             u"bearbeitet werden.",
         nullptr},
        {31, u"Mit der Datei \"%s\" ist kein Programm zum Öffnen verknüpft.",
         u"Mit dieser Datei ist kein Programm zum Öffnen verknüpft."},
        {32, u"Die DLL \"%s\" wurde nicht gefunden.", u"Die DLL wurde nicht gefunden."},
    };
    for (const TText &text : texts) {
        if (text.Code != code)
            continue;
        if (!text.WithoutName)
            return QString::fromUtf16(text.WithName);
        if (fileName.isEmpty())
            return QString::fromUtf16(text.WithoutName);
        return Format(QString::fromUtf16(text.WithName), fileName);
    }
    return QString();
}

void HandleShellExecute(int code, const QString &fileName)
{
    const QString text = ShellExecuteErrorText(code, fileName);
    if (!text.isEmpty())
        throw EzdShellExecError(text);
}

void HandleShellExec(QObject *owner, const QString &verb, const QString &file, const QString &parameters, int show)
{
    HandleShellExecute(ShellExec(owner, verb, file, parameters, show), file);
}

void HandleShellExec(QObject *owner, const QString &verb, const QString &file)
{
    HandleShellExec(owner, verb, file, QString(), SW_SHOW);
}

TzdDesktopUrlHandler::TzdDesktopUrlHandler()
{
    gUrlHandler = this;
    for (const QString &scheme : kHandledSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "Open");
}

TzdDesktopUrlHandler::~TzdDesktopUrlHandler()
{
    for (const QString &scheme : kHandledSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
    gUrlHandler = nullptr;
}

void TzdDesktopUrlHandler::Open(const QUrl &url)
{
    if (OpenUrl(url) != kShellExecOk)
        TellNothingOpens(url);
}
