/*
 * Gives the program its system services: directory paths, the files on the clipboard, running
 * another program to its end, and the version number of a file. The groups are independent of each
 * other. The clipboard and version functions report failure by returning false, whereas the
 * process runner throws ERedirectorError and returns the program's exit code otherwise.
 */
#include "base/znsystem.h"

#include "base/format.h"
#include "base/stringlist.h"
#include "base/verove.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

QString GetTmpPfad()
{
    return WithBackSlash(QDir::tempPath());
}

QString GetWindowsdir()
{
    return QStringLiteral("/etc");
}

// ---- clipboard --------------------------------------------------------------------

namespace {

// Whether the files were cut, in the forms file managers put on the clipboard;
// nothing when the clipboard does not say.
std::optional<bool> CutFlag(const QMimeData &data)
{
    const QString gnome = QStringLiteral("x-special/gnome-copied-files");
    const QString kde = QStringLiteral("application/x-kde-cutselection");
    // The first line of this format names the action and the URLs follow it. value(0) gives an
    // empty text if there is no line, which reads as not cut.
    if (data.hasFormat(gnome))
        return data.data(gnome).split('\n').value(0).trimmed() == "cut";
    if (data.hasFormat(kde))
        return data.data(kde).trimmed() == "1";
    return std::nullopt;
}

QList<QUrl> ClipboardUrls(const QMimeData &data)
{
    // The standard URL list comes first; the GNOME format is read only when that list is empty,
    // starting at index 1 to skip the action line.
    QList<QUrl> urls = data.urls();
    const QString gnome = QStringLiteral("x-special/gnome-copied-files");
    if (urls.isEmpty() && data.hasFormat(gnome)) {
        const QList<QByteArray> lines = data.data(gnome).split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty())
                urls << QUrl::fromEncoded(lines[i].trimmed());
    }
    return urls;
}

} // namespace

bool GetClipboardFiles(TStringList &list, bool &move)
{
    list.Clear();
    // The clipboard needs a GUI application. In a console program, or before the application
    // object exists, the answer is false with an empty list.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    for (const QUrl &url : ClipboardUrls(*data))
        if (url.isLocalFile())
            list.Add(url.toLocalFile());
    if (list.IsEmpty())
        return false;
    // When the clipboard does not say, move keeps the value the caller gave it, so it must be set
    // before the call.
    if (const std::optional<bool> cut = CutFlag(*data))
        move = *cut;
    return true;
}

// ---- process runner ------------------------------------------------------------------

namespace {

[[noreturn]] void RaiseRedirectorError(const QString &step, const QProcess &process)
{
    const int code = int(process.error());
    throw ERedirectorError(Format("%s: %d/0x%x - %s", step, code, code, process.errorString()));
}

} // namespace

int RunWaitAndCaptureOutput(const QString &program, const QStringList &arguments, QString &output, int timeoutMs)
{
    output.clear();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Reading from the null device meets end of file at once, so a program that asks for input
    // does not wait for it.
    process.setStandardInputFile(QProcess::nullDevice());
    // The clock starts before the program does, so start-up time counts against the limit. A
    // negative timeout waits without limit; otherwise the later wait gets at least 1 ms, since a
    // value of -1 would mean forever there.
    const QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs));
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        RaiseRedirectorError(QStringLiteral("CreateProcess"), process);
    // QProcess collects the output while it waits, so a talkative program
    // never blocks on a full pipe.
    const bool finished = process.waitForFinished(deadline.isForever() ? -1 : int(qMax<qint64>(deadline.remainingTime(), 1)));
    if (!finished) {
        process.kill();
        // Waits until the killed process has really ended, so that it is not still running when
        // the QProcess is destroyed. The output written up to then reaches the caller despite the
        // exception.
        process.waitForFinished(-1);
        output = QString::fromLocal8Bit(process.readAll());
        throw ERedirectorError(Format("Das Programm %s wurde nach %d ms abgebrochen, weil es nicht beendet war.",
                                      program, timeoutMs));
    }
    output = QString::fromLocal8Bit(process.readAll());
    // A crashed program has no exit code of its own and reports 255, which the caller cannot tell
    // from a program that returned 255 itself.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 255;
}

// ---- version numbers ---------------------------------------------------------------------

namespace {

struct TFourNumbers {
    int Numbers[4] = {0, 0, 0, 0};
};

// "a.b.c.d" with 16-bit numbers (missing trailing parts are 0).
std::optional<TFourNumbers> ParseVersion(const QString &text, int minimumParts)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() < minimumParts || parts.size() > 4)
        return std::nullopt;
    TFourNumbers v;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const uint n = parts[i].toUInt(&ok);
        // toUInt alone would accept a leading sign or blank, so the first character must be a
        // digit. "3.0.11" gives 3, 0, 11, 0, while "3..1" and "70000" are refused.
        if (!ok || n > 0xFFFF || parts[i].isEmpty() || !parts[i].front().isDigit())
            return std::nullopt;
        v.Numbers[i] = int(n);
    }
    return v;
}

// The stamp of TESSARO_FILE_VERSION: the marker, then "a.b.c.d" and a zero byte.
std::optional<TFourNumbers> StampedVersion(const QString &fileName)
{
    QFile file(fileName);
    // An empty file is turned away here because it cannot be mapped.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return std::nullopt;
    const uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return std::nullopt;
    // The view points into the mapping, which ends with the QFile, so only parsed numbers may
    // leave this function.
    const QByteArrayView content(reinterpret_cast<const char *>(mapped), file.size());
    // Built at run time so that this code does not carry the marker itself.
    const QByteArray marker = QByteArray("TessaroFile") + "Version=";
    for (qsizetype at = content.indexOf(marker); at >= 0; at = content.indexOf(marker, at + 1)) {
        const qsizetype start = at + marker.size();
        const qsizetype end = content.indexOf('\0', start);
        // Four numbers of five digits and three dots make 23 characters. Anything longer is no
        // stamp, and the search goes on to the next marker.
        if (end < 0 || end - start > 23)
            continue;
        if (auto v = ParseVersion(QString::fromLatin1(content.sliced(start, end - start)), 4))
            return v;
    }
    return std::nullopt;
}

// The version a shared library carries in its file name: "libx.so.3.0.11".
std::optional<TFourNumbers> LibraryNameVersion(const QString &fileName)
{
    static const QRegularExpression soName(QStringLiteral(R"(\.so\.([0-9.]+)$)"));
    // Resolving symbolic links first leads from a plain "libx.so" to the file whose name carries
    // the full number. A dangling link gives an empty path and no match.
    const QRegularExpressionMatch match = soName.match(QFileInfo(QFileInfo(fileName).canonicalFilePath()).fileName());
    if (!match.hasMatch())
        return std::nullopt;
    // One part is enough here: "libx.so.6" yields 6.0.0.0.
    return ParseVersion(match.captured(1), 1);
}

} // namespace

bool GetBuildInfo(const QString &fileName, int &major, int &minor, int &release, int &build)
{
    // Set before the first exit, so every failure leaves all four numbers at 0.
    major = minor = release = build = 0;
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    // A stamp inside the file takes precedence; the file name is consulted only when no valid
    // stamp is found.
    std::optional<TFourNumbers> version = StampedVersion(fileName);
    if (!version)
        version = LibraryNameVersion(fileName);
    if (!version)
        return false;
    major = version->Numbers[0];
    minor = version->Numbers[1];
    release = version->Numbers[2];
    build = version->Numbers[3];
    return true;
}
