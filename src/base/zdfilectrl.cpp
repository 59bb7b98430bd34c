/*
 * Resolves and repairs paths, creates folders, and copies, deletes, links and describes files.
 * GetFullPath expands environment variables and anchors relative names at the application folder;
 * ForceDirStr builds on it, repairs the name if the folder is missing and lets ForceDir create it
 * level by level. The application and log paths are kept in one mutex-guarded store, and the
 * application object must exist before the first use of ApplicationPath, since its first answer is
 * kept. Copies and desktop entries are written through QSaveFile, so a target appears complete or
 * not at all. Failures are reported by return value, except that FileCopy can raise
 * EzdFileCopyException on request.
 */
#include "base/zdfilectrl.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/savefile.h"
#include "base/zdexception.h"
#include "base/zdstr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kCopyBlockSize = 8192;
// The order matters: firstForbidden is a 1-based position in this list, and everything before it
// is let through. A value of 4 permits the colon and both separators, a value of 1 permits none of
// them. kForbiddenCount must match the number of characters.
constexpr char16_t kForbidden[] = u":\\/*?\"<>|";
constexpr int kForbiddenCount = 9;

bool IsSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// Printable ASCII, the euro sign and the German umlauts and sharp s.
bool IsAllowedInName(QChar c)
{
    // The test is made on the character's code from AnsiCode, not on its Unicode value. Codes
    // below 32 and code 127 are refused, so tabs and line breaks are not allowed in names.
    const int code = AnsiCode(c);
    if (code >= 32 && code <= 126)
        return true;
    switch (code) {
    case 128: case 196: case 214: case 220: case 223: case 228: case 246: case 252:
        return true;
    default:
        return false;
    }
}

// The extension includes its dot. A dot counts only after the last separator: "a.b/c" has its dot
// at 1 and its separator at 3, so the result is empty.
QString ExtensionOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    qsizetype separator = -1;
    for (qsizetype i = name.size() - 1; i >= 0 && separator < 0; --i)
        if (IsSeparator(name[i]))
            separator = i;
    return dot > separator ? name.mid(dot) : QString();
}

// Returns everything up to and including the last separator: "/a/b" gives "/a/". A bare name gives
// an empty string, and a path that ends with a separator comes back unchanged.
QString ParentWithSeparator(const QString &path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (IsSeparator(path[i]))
            return path.left(i + 1);
    return QString();
}

QString WithoutTrailingSeparator(const QString &path)
{
    // A path of one character is left alone, so the root "/" does not become empty.
    return !path.isEmpty() && IsSeparator(path.back()) && path.size() > 1 ? path.chopped(1) : path;
}

// Mutex guards both strings. An empty string means the path has not been determined yet and is
// filled in at the next request.
struct TCachedPaths {
    QMutex Mutex;
    QString ApplicationPath;
    QString LogPath;
};

TCachedPaths &Cached()
{
    // A local static is created at the first call, once even with several threads, so it is ready
    // for code that runs during start-up.
    static TCachedPaths paths;
    return paths;
}

// Kind -> value name of the Windows shell folders and its CSIDL (0 = none).
struct TShellFolder {
    int Csidl;
    QStandardPaths::StandardLocation Location;
    const char *Below; // a folder below the location, or nullptr
    bool Known;        // false: Linux has no such folder
};

constexpr TShellFolder kNone{0, QStandardPaths::HomeLocation, nullptr, false};

// Csidl and Known are independent. Kind 3 has the number 33 but no folder here, kind 21 has a
// folder but no number, and an unknown kind has neither. Several common kinds lead to the same
// location as the user's own kind, such as 4 and 25.
TShellFolder ShellFolderOf(int kind)
{
    using L = QStandardPaths::StandardLocation;
    const auto at = [](int csidl, L location, const char *below = nullptr) {
        return TShellFolder{csidl, location, below, true};
    };
    const auto none = [](int csidl) { return TShellFolder{csidl, QStandardPaths::HomeLocation, nullptr, false}; };
    switch (kind) {
    case 0: return none(48);                                         // Administrative Tools
    case 1: return at(26, QStandardPaths::GenericDataLocation);     // AppData
    case 2: return none(43);                                         // CommonFilesDir
    case 3: return none(33);                                         // Cookies
    case 4: return at(0x8000, QStandardPaths::DesktopLocation);     // Desktop (CSIDL 0 + create flag)
    case 5: return kNone;                                            // Favorites
    case 6: return kNone;                                            // NetHood
    case 7: return at(5, QStandardPaths::DocumentsLocation);        // Personal
    case 8: return at(39, QStandardPaths::PicturesLocation);        // My Pictures
    case 9: return kNone;                                            // PrintHood
    case 10: return kNone;                                           // Recent
    case 11: return kNone;                                           // SendTo
    case 12: return at(0, QStandardPaths::ApplicationsLocation);    // Start Menu
    case 13: return kNone;                                           // Templates
    case 14: return none(38);                                        // ProgramFilesDir
    case 15: return at(0, QStandardPaths::ApplicationsLocation);    // Programs
    case 16: return at(0, QStandardPaths::GenericConfigLocation, "autostart"); // Startup
    case 17: return kNone;                                           // Local Settings
    case 18: return at(28, QStandardPaths::GenericDataLocation);    // Local AppData
    case 19: return at(32, QStandardPaths::GenericCacheLocation);   // Cache
    case 20: return none(34);                                        // History
    case 21: return at(0, QStandardPaths::FontsLocation);           // Fonts
    case 22: return at(35, QStandardPaths::GenericDataLocation);    // Common AppData
    case 23: return at(0, QStandardPaths::ApplicationsLocation);    // Common Programs
    case 24: return at(46, QStandardPaths::DocumentsLocation);      // Common Documents
    case 25: return at(0, QStandardPaths::DesktopLocation);         // Common Desktop
    case 26: return at(0, QStandardPaths::ApplicationsLocation);    // Common Start Menu
    case 27: return at(0, QStandardPaths::PicturesLocation);        // CommonPictures
    case 28: return at(0, QStandardPaths::MusicLocation);           // CommonMusic
    case 29: return at(0, QStandardPaths::MoviesLocation);          // CommonVideo
    case 30: return kNone;                                           // Common Favorites
    case 31: return at(0, QStandardPaths::GenericConfigLocation, "autostart"); // Common Startup
    case 32: return none(47);                                        // Common Administrative Tools
    case 33: return kNone;                                           // Common Templates
    default: return kNone;
    }
}

// Quotes one argument of a desktop entry's Exec line: the quoting rule of
// the entry's command line, then the escaping of its string values.
QString QuoteExecArgument(const QString &argument)
{
    QString quoted;
    // Backslashes are handled twice on purpose: this loop escapes for the command line, and the
    // replacement below escapes for the entry's string value. An argument a\b becomes a\\b here
    // and a\\\\b in the file; $5 ends as \\$5.
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // A single percent sign starts a field code in an Exec line, so a literal one has to be
    // doubled.
    quoted.replace(u'%', QStringLiteral("%%"));
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

QString EscapeEntryValue(const QString &value)
{
    QString escaped = value;
    // The backslash has to come first; later it would also double the backslashes added for line
    // breaks and tabs.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'\n', QStringLiteral("\\n"));
    escaped.replace(u'\r', QStringLiteral("\\r"));
    escaped.replace(u'\t', QStringLiteral("\\t"));
    // Readers of the entry drop blanks after the equals sign, so a leading blank is written as \s.
    // Protecting the first one keeps those after it as well.
    if (escaped.startsWith(u' '))
        escaped.replace(0, 1, QStringLiteral("\\s"));
    return escaped;
}

QString DesktopEntryText(const QString &target, const QString &description, const QString &arguments)
{
    const QFileInfo info(target);
    // Name is a required key, so without a description the file name without its last extension is
    // used.
    const QString name = description.isEmpty() ? info.completeBaseName() : description;
    QString text = QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Version=1.0\n");
    text += QStringLiteral("Name=") + EscapeEntryValue(name) + u'\n';
    if (!description.isEmpty())
        text += QStringLiteral("Comment=") + EscapeEntryValue(description) + u'\n';
    // A file that can be executed becomes an application entry; anything else, including a folder
    // or a missing target, becomes a link with a URL. isFile is needed because folders usually
    // carry the execute right too.
    if (info.isFile() && info.isExecutable()) {
        QStringList exec{QuoteExecArgument(info.absoluteFilePath())};
        // splitCommand honours double quotes, so a quoted argument with blanks stays one piece and
        // is then quoted anew for the entry.
        for (const QString &argument : QProcess::splitCommand(arguments))
            exec.append(QuoteExecArgument(argument));
        text += QStringLiteral("Type=Application\n");
        text += QStringLiteral("Exec=") + exec.join(u' ') + u'\n';
        text += QStringLiteral("Path=") + EscapeEntryValue(info.absolutePath()) + u'\n';
        text += QStringLiteral("Terminal=false\n");
    } else {
        text += QStringLiteral("Type=Link\n");
        text += QStringLiteral("URL=") + EscapeEntryValue(QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)) + u'\n';
    }
    return text;
}

} // namespace

QString AddLastChar(const QString &text, QChar c)
{
    // Empty text stays empty; otherwise AddDirSeparator would turn "no path" into the root folder.
    return text.isEmpty() || text.endsWith(c) ? text : text + c;
}

QString AddDirSeparator(const QString &path)
{
    const QString trimmed = Trim(path);
    // A path that already ends with a backslash is accepted as it is and gets no second separator.
    return trimmed.endsWith(u'\\') ? trimmed : AddLastChar(trimmed, u'/');
}

QString ApplicationPath()
{
    TCachedPaths &cached = Cached();
    QMutexLocker locker(&cached.Mutex);
    // Determined once and then kept, with a closing "/", so callers can append a file name
    // directly.
    if (cached.ApplicationPath.isEmpty())
        cached.ApplicationPath = QCoreApplication::applicationDirPath() + u'/';
    return cached.ApplicationPath;
}

QString ApplicationLogPath()
{
    TCachedPaths &cached = Cached();
    QMutexLocker locker(&cached.Mutex);
    // The default applies until SetApplicationLogPath sets another path. The folder is only named
    // here, not created.
    if (cached.LogPath.isEmpty())
        cached.LogPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Log/");
    return cached.LogPath;
}

void SetApplicationLogPath(const QString &path)
{
    TCachedPaths &cached = Cached();
    QMutexLocker locker(&cached.Mutex);
    // An empty path brings back the default at the next call of ApplicationLogPath.
    cached.LogPath = path.isEmpty() ? QString() : AddDirSeparator(path);
}

namespace {

// Takes every right of group and others from a file or folder of this user.
void CloseToOthers(const QString &path, mode_t mode)
{
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    // Acts only on entries owned by the effective user that grant something to group or others:
    // 0644 & 077 is 044, so the mode is replaced, while 0600 gives 0 and is left alone.
    if (stat(name.constData(), &info) == 0 && info.st_uid == geteuid() && (info.st_mode & 077) != 0)
        chmod(name.constData(), mode);
}

} // namespace

bool ForcePrivateDir(const QString &path)
{
    if (!ForceDir(path))
        return false;
    // Only the folder named is closed; parents that ForceDir creates on the way keep the usual
    // rights.
    CloseToOthers(path, 0700);
    return true;
}

bool ForceLogDir(const QString &path)
{
    return ForcePrivateDir(path);
}

bool OpenLogFile(QFile &file, QIODevice::OpenMode mode)
{
    // The rights passed to open apply only when the file is created, so an existing log file is
    // closed to others beforehand.
    if (file.exists())
        CloseToOthers(file.fileName(), 0600);
    return file.open(mode, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString ReplaceEnvironmentVars(const QString &text)
{
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        // A reference needs two percent signs; without a second one the rest of the text is copied
        // unchanged.
        const qsizetype open = text.indexOf(u'%', i);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'%', open + 1);
        if (close < 0) {
            result += text.mid(i);
            break;
        }
        result += text.mid(i, open - i);
        const QString name = text.mid(open + 1, close - open - 1);
        // In "50%/%HOME%/x" the first pair encloses "/", which is no variable, so one "%" is
        // copied and the search goes on behind it. The next pair then encloses HOME and is
        // replaced. Inserted values are not searched again.
        if (!name.isEmpty() && qEnvironmentVariableIsSet(name.toLocal8Bit().constData())) {
            result += qEnvironmentVariable(name.toLocal8Bit().constData());
            i = close + 1;
        } else {
            result += u'%'; // not a reference: the closing "%" may open the next one
            i = open + 1;
        }
    }
    return Trim(result);
}

QString GetFullPath(const QString &name)
{
    const QString expanded = ReplaceEnvironmentVars(name);
    // Without this an empty name would resolve to the application folder.
    if (expanded.isEmpty())
        return QString();
    QString full = QDir::cleanPath(QDir(ApplicationPath()).absoluteFilePath(expanded));
    // cleanPath removes a closing separator, so it is put back if the caller gave one. With the
    // application in /opt/app, "data/../log/" becomes "/opt/app/log/".
    if (IsSeparator(expanded.back()))
        full = AddLastChar(full, u'/');
    return Trim(full);
}

bool DirExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool DirExistsEx(const QString &path)
{
    // Relative names are looked up below the application folder here, but below the current
    // working directory in DirExists.
    return DirExists(GetFullPath(path));
}

// Checks without changing anything. An empty name passes, so callers that need one must test for
// that themselves. A firstForbidden below 1 counts as 1.
bool IsValidName(const QString &name, int firstForbidden)
{
    for (const QChar c : name) {
        if (!IsAllowedInName(c))
            return false;
        for (int i = qMax(firstForbidden, 1); i <= kForbiddenCount; ++i)
            if (c == QChar(kForbidden[i - 1]))
                return false;
    }
    return true;
}

bool IsValidFilename(const QString &name)
{
    return IsValidName(name, kFirstForbiddenInFileName);
}

QString GetValidName(const QString &name, int firstForbidden)
{
    QString result = Trim(name);
    // Forbidden characters become blanks rather than vanish, so the words beside them stay apart.
    // With firstForbidden 1, "..Plan: A/B?" ends as "Plan A B" after trimming, joining blanks and
    // dropping the leading dots.
    for (int i = qMax(firstForbidden, 1); i <= kForbiddenCount && !result.isEmpty(); ++i)
        result.replace(QChar(kForbidden[i - 1]), u' ');
    result = Trim(result);
    while (result.contains(QStringLiteral("  ")))
        result.replace(QStringLiteral("  "), QStringLiteral(" "));
    // Characters outside the permitted set are removed without a blank. The result can end up
    // empty, which callers have to expect.
    result.removeIf([](QChar c) { return !IsAllowedInName(c); });
    while (result.startsWith(u'.'))
        result.remove(0, 1);
    // An overlong name keeps its first 20 characters and its extension: 300 characters ending in
    // ".txt" shrink to 24.
    if (result.size() >= 256)
        result = result.left(20) + ExtensionOf(result);
    return result;
}

QString GetValidFilename(const QString &name)
{
    return GetValidName(name, kFirstForbiddenInFileName);
}

QString GetValidPathname(const QString &path)
{
    QString result = GetValidName(path, kFirstForbiddenInPathName);
    // A colon among the first three characters may belong to a drive and stays; later ones go, so
    // "C:/a:b" becomes "C:/ab". Running backwards keeps the positions still to be visited valid
    // after a removal.
    for (qsizetype i = result.size() - 1; i >= 3; --i)
        if (result[i] == u':')
            result.remove(i, 1);
    return result;
}

bool ForceDir(const QString &path)
{
    if (path.isEmpty())
        return false;
    QString folder = path;
    if (IsSeparator(folder.back()))
        folder.chop(1);
    // An existing entry settles the matter: a folder is a success, a file of that name a failure.
    // This also ends the recursion at the root, where "/" has become empty.
    if (folder.size() < 3 || QFileInfo::exists(folder))
        return QFileInfo::exists(folder) ? QFileInfo(folder).isDir() : folder.size() < 3;
    const QString parent = ParentWithSeparator(folder);
    if (parent == folder)
        return true;
    // mkdir creates one level only, so the parents have to exist first.
    if (!ForceDir(parent))
        return false;
    // mkdir also fails if another process has just created the folder; the second test counts that
    // as success.
    return QDir().mkdir(folder) || QFileInfo(folder).isDir();
}

QString ForceDirStr(const QString &path)
{
    const QString full = GetFullPath(path);
    // An existing folder is used under its exact name, even if GetValidPathname would alter it.
    // Only a missing one is created under the repaired name, so callers must go on with the
    // returned path, not their own. An empty result means failure.
    if (DirExists(full))
        return WithoutTrailingSeparator(full);
    const QString repaired = GetValidPathname(full);
    if (repaired.isEmpty() || !ForceDir(repaired))
        return QString();
    return WithoutTrailingSeparator(repaired);
}

QString ForcePath(const QString &path)
{
    // A failure stays recognizable, because AddDirSeparator leaves the empty string empty.
    return AddDirSeparator(ForceDirStr(path));
}

void ForceFileDir(const QString &fileName)
{
    // The outcome is not passed on; a missing folder shows when the file itself is opened.
    ForceDir(ParentWithSeparator(fileName));
}

QString GetDateDir(const QDate &date)
{
    // Zero-padded with the year first, as in "2024-03-07", so that sorting by name is sorting by
    // date.
    return Format(QStringLiteral("%0:.4d-%1:.2d-%2:.2d"), date.year(), date.month(), date.day());
}

QString GetTimeDir(const QTime &time)
{
    // A dot separates hours and minutes, as in "09.05", because a colon is among the forbidden
    // characters.
    return Format(QStringLiteral("%0:.2d.%1:.2d"), time.hour(), time.minute());
}

QString GetDateTimeDir(const QDateTime &value)
{
    // The name is precise to the minute, so two calls within the same minute give the same folder.
    return GetDateDir(value.date()) + u' ' + GetTimeDir(value.time());
}

int CSIDL(int kind)
{
    // 0 does not mean that the folder is unknown: kinds such as Fonts have a location without a
    // number.
    return ShellFolderOf(kind).Csidl;
}

QString GetShellFolder(int kind)
{
    const TShellFolder folder = ShellFolderOf(kind);
    if (!folder.Known)
        return QString();
    // The path has no closing separator and need not exist yet. An empty result stands for a kind
    // without a counterpart or a location the system cannot name.
    QString path = QStandardPaths::writableLocation(folder.Location);
    if (path.isEmpty())
        return QString();
    if (folder.Below)
        path += u'/' + QString::fromLatin1(folder.Below);
    return path;
}

int FileCopy(const QString &source, const QString &target)
{
    return FileCopy(source, target, false);
}

int FileCopy(const QString &source, const QString &target, bool raiseErrors)
{
    QString targetName = QFileInfo(ReplaceEnvironmentVars(target)).absoluteFilePath();
    // If the target is an existing folder, the copy keeps the source's name: "/tmp/out" and
    // "a.txt" give "/tmp/out/a.txt".
    if (DirExists(targetName))
        targetName = AddDirSeparator(targetName) + QFileInfo(source).fileName();
    // Every failure goes through here: the code is returned, or the text is raised if the caller
    // asked for exceptions. 1 means no such source file, 2 that it cannot be read, 3 that the
    // target cannot be written.
    const auto fail = [&](int code, const char16_t *text, const QString &name) {
        if (raiseErrors)
            throw EzdFileCopyException(Format(QString::fromUtf16(text), name));
        return code;
    };

    if (!QFileInfo(source).isFile())
        return fail(1, u"Die Datei \"%s\" konnte nicht gefunden werden.", source);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(2, u"Die Datei \"%s\" konnte nicht geöffnet werden.", source);
    // The folder written to is created as named: a repaired name would create
    // a folder the copy does not go to.
    ForceDir(QFileInfo(targetName).absolutePath());
    // The target is written beside and replaces the old file only when the
    // copy is complete, so a failed copy never leaves half a file behind.
    QSaveFile out(targetName);
    if (!out.open(QIODevice::WriteOnly))
        return fail(3, u"Die Zieldatei \"%s\" kann nicht angelegt werden.", targetName);
    QByteArray block(kCopyBlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(block.data(), kCopyBlockSize);
        if (read < 0) {
            // After this the partial copy is discarded and an existing target keeps its old
            // content.
            out.cancelWriting();
            return fail(2, u"Die Datei \"%s\" konnte nicht geöffnet werden.", source);
        }
        // A block the disk takes only in part leaves no error for commit to report.
        if (read > 0 && out.write(block.constData(), read) != read) {
            out.cancelWriting();
            return fail(3, u"Die Zieldatei \"%s\" kann nicht angelegt werden.", targetName);
        }
        // A short block marks the end: 10000 bytes are read as 8192 and 1808. At an exact multiple
        // of the block size one more read returns 0, and nothing is written for it.
        if (read < kCopyBlockSize)
            break;
    }
    // Only commit puts the finished copy in the target's place, so its result decides whether the
    // copy succeeded.
    if (!out.commit())
        return fail(3, u"Die Zieldatei \"%s\" kann nicht angelegt werden.", targetName);
    return 0;
}

int FileGetAttr(const QString &fileName)
{
    const QFileInfo info(fileName);
    // exists follows links and is false for a link whose target is gone; the second test still
    // lets such a link have attributes. -1 means there is no entry at all.
    if (!info.exists() && !info.isSymLink())
        return -1;
    int attributes = 0;
    if (!(info.permissions() & QFileDevice::WriteOwner))
        attributes |= faReadOnly;
    // Linux has no hidden attribute; a leading dot in the name takes its place.
    if (info.fileName().startsWith(u'.'))
        attributes |= faHidden;
    if (info.isDir())
        attributes |= faDirectory;
    if (info.isSymLink())
        attributes |= faSymLink;
    return attributes;
}

bool FileHasAttr(const QString &fileName, int attributes)
{
    const int present = FileGetAttr(fileName);
    // All requested bits must be present. The test for a missing file is essential, because -1 has
    // every bit set and would match any request. Asking for 0 only tests existence.
    return present >= 0 && (present & attributes) == attributes;
}

QDateTime FileAge(const QString &fileName)
{
    const QFileInfo info(fileName);
    // A missing file gives an invalid QDateTime, which callers can test with isValid.
    return info.exists() ? info.lastModified() : QDateTime();
}

qint64 FileSize(const QString &fileName)
{
    const QFileInfo info(fileName);
    // -1 distinguishes a missing file from an empty one; folders count as 0.
    if (!info.exists())
        return -1;
    return info.isDir() ? 0 : info.size();
}

bool DeleteFile(const QString &fileName)
{
    if (QFile::remove(fileName))
        return true;
    const QFileInfo info(fileName);
    // Folders are not deleted here, and their rights are left untouched.
    if (!info.exists() || info.isDir())
        return false;
    // The second attempt gives the owner read and write rights first. The old rights are
    // remembered, because they must return if the file still cannot be removed.
    const QFileDevice::Permissions before = info.permissions();
    QFile::setPermissions(fileName, before | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (QFile::remove(fileName))
        return true;
    QFile::setPermissions(fileName, before); // the file stays as it was
    return false;
}

// Both names must lie on the same file system; rename(2) does not move across a boundary, and the
// result is then false.
bool RenameReplacing(const QString &source, const QString &target)
{
    // rename(2) replaces the target in one step; QFile::rename refuses an
    // existing target, which would leave a moment without either.
    return ::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
}

QString FileLinkName(const QString &linkFile)
{
    if (linkFile.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive))
        return linkFile;
    // "Tool.lnk" becomes "Tool.desktop". Any other ending is kept and extended, so "Tool.v2"
    // becomes "Tool.v2.desktop".
    if (linkFile.endsWith(QStringLiteral(".lnk"), Qt::CaseInsensitive))
        return linkFile.chopped(4) + QStringLiteral(".desktop");
    return linkFile + QStringLiteral(".desktop");
}

bool CreateFileLink(const QString &target, const QString &linkFile, const QString &description,
                    const QString &arguments)
{
    if (target.isEmpty() || linkFile.isEmpty())
        return false;
    // The entry may be stored under another name than linkFile, so code that looks for it later
    // has to go through FileLinkName too.
    const QString fileName = FileLinkName(linkFile);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(DesktopEntryText(target, description, arguments).toUtf8()); // the entry format is UTF-8
    if (!file.commit())
        return false;
    // Desktops start only entries that are marked executable.
    return QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                               | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

bool WriteFileBytes(const QString &fileName, const QByteArray &bytes)
{
    // Turns the stream error into a result for callers that do not work with exceptions;
    // exceptions of other types still pass through.
    try {
        WriteSaveFile(fileName, bytes);
        return true;
    } catch (const EStreamError &) {
        return false;
    }
}
