#pragma once
// A few services of the operating system: the temporary and system folders,
// the file names on the clipboard, running a console program while capturing
// its output and the version numbers of an executable. Sending a text to
// another running program: shell/copydatachannel.h.

#include "base/exceptions.h"

#include <QString>
#include <QStringList>

class TStringList;

// A console program could not be run to its end.
TESSARO_EXCEPTION(ERedirectorError, Exception)

// The temporary folder, with a trailing "/".
QString GetTmpPfad();
// The system-wide folder where programs keep their configuration files ("/etc"),
// which is where Windows programs kept theirs: in the Windows folder. No
// trailing separator.
QString GetWindowsdir();

// Clears the list and adds the local file names on the clipboard; true when
// there was at least one. move is only changed when files were found and the
// clipboard says whether they were cut (true) or copied (false). Without a
// GUI application there is no clipboard: false.
bool GetClipboardFiles(TStringList &list, bool &move);

// Runs program with its arguments (no shell is involved, so no argument is
// ever read as a command), input from the null device, and waits until it
// ends. output receives what it wrote to standard output and standard error.
// Returns its exit code (255 when it crashed). A program that cannot be started
// raises ERedirectorError; one still running after timeoutMs is killed, output
// keeps what it wrote until then, and ERedirectorError is raised. A negative
// time-out waits without limit.
int RunWaitAndCaptureOutput(const QString &program, const QStringList &arguments, QString &output, int timeoutMs);

// The four version numbers of an executable or library. Linux executables have
// no version resource: a program of ours carries its version as a stamp
// (TESSARO_FILE_VERSION below), a shared library in its file name
// ("libfbclient.so.3.0.11", links followed). False, and all four 0, when the
// file has neither.
bool GetBuildInfo(const QString &fileName, int &major, int &minor, int &release, int &build);

// Put once into an executable's main source: stamps its file version into it.
#define TESSARO_FILE_VERSION(major, minor, release, build)        \
    [[gnu::used]] static const char TessaroFileVersionStamp[] =  \
        "\0TessaroFileVersion=" #major "." #minor "." #release "." #build;
