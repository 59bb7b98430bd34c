#pragma once
// Opening documents, folders, web addresses and programs through the desktop,
// with the German error texts of the shell's result codes.
//
// Linux has no shell-execute call; the desktop stand-ins are QDesktopServices
// (xdg-open) for documents, folders and addresses and a detached process for
// programs. Results keep the shell's codes: above 32 is success, 2 file not
// found, 3 folder not found, 11 the program cannot be started, 31 nothing is
// registered to open the file. An opener that has not answered after a
// moment counts as success; should it answer later that nothing opens the
// file or address, the user is told then. File names and parameters never
// pass through a command interpreter: the parameters are split into
// separate arguments. Show modes are accepted for the callers and have no
// meaning here.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;

inline constexpr int kShellExecOk = 33;

// What the desktop is asked to do; tests install their own so that nothing
// is started.
struct TzdShellLauncher {
    std::function<bool(const QUrl &url)> OpenUrl;
    std::function<bool(const QString &program, const QStringList &arguments, const QString &folder)> StartProgram;
};
// An empty launcher restores the desktop's.
void SetShellLauncher(const TzdShellLauncher &launcher);

int ShellExec(QObject *owner, const QString &verb, const QString &file, const QString &parameters,
              const QString &folder, int show);
int ShellExec(QObject *owner, const QString &verb, const QString &file, const QString &parameters, int show);
int ShellExec(QObject *owner, const QString &verb, const QString &file, int show);
int ShellExec(QObject *owner, const QString &verb, const QString &file);
int ShellExec(const QString &verb, const QString &file, const QString &parameters, int show);
int ShellExec(const QString &verb, const QString &file, int show);
int ShellExec(const QString &file);
// Opens the address (web, mail) through the desktop as it stands, never
// taken for a file: kShellExecOk, or 31 when nothing takes it.
int ShellExecUrl(const QUrl &url);
// Starts a program with its arguments as they are, each one argument.
int ShellExecArguments(const QString &program, const QStringList &arguments, const QString &folder);

// The German text of a failure code for the file or address; empty for
// other codes.
QString ShellExecuteErrorText(int code, const QString &fileName = QString());
// Raises EzdShellExecError with the text of a failure code; nothing for
// other codes.
void HandleShellExecute(int code, const QString &fileName = QString());
void HandleShellExec(QObject *owner, const QString &verb, const QString &file, const QString &parameters, int show);
void HandleShellExec(QObject *owner, const QString &verb, const QString &file);

// The program's windows open many an address through Qt itself (the links
// of the help, the welcome and the about window and the diagnosis, a file
// of the document folders). While an object of this class lives, every web,
// mail and file address Qt is asked to open goes the program's way instead:
// through the desktop's opener (the launcher above), and when nothing opens
// it the user is told so in German, naming it, as the program's own
// entries tell it.
class TzdDesktopUrlHandler : public QObject {
    Q_OBJECT
public:
    TzdDesktopUrlHandler();
    ~TzdDesktopUrlHandler() override;
    TzdDesktopUrlHandler(const TzdDesktopUrlHandler &) = delete;
    TzdDesktopUrlHandler &operator=(const TzdDesktopUrlHandler &) = delete;

    Q_INVOKABLE void Open(const QUrl &url);
};
