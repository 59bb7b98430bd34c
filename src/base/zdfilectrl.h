#pragma once
// Files and folders: the program's folders, full paths with environment
// variables, validation and repair of names, folder chains, folder names
// made from dates, the desktop's standard folders, copying, attributes and
// links.
//
// Paths use "/"; where a function tests for a trailing separator it accepts
// "\" as well, because settings written on Windows may still hold one.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTime>

// Appends c unless the text is empty or already ends with it.
QString AddLastChar(const QString &text, QChar c);
// Trimmed path with a trailing "/" (kept as it is when it ends with "\").
QString AddDirSeparator(const QString &path);

// Folder of the running program with a trailing "/".
QString ApplicationPath();
// Folder of the program's log files, with a trailing "/"; not created here.
// Linux users cannot write below the program folder, so it is "Log/" in the
// program's data folder, as the start-up report names it.
QString ApplicationLogPath();
// Points the log folder elsewhere (tests); an empty path restores the default.
void SetApplicationLogPath(const QString &path);
// A folder of what other users must not read (logs, a company, its
// backups): made when missing and, when it is this user's, closed to
// everybody else (0700). False when it cannot be made.
bool ForcePrivateDir(const QString &path);
// A folder of log files, which may name what other users must not read:
// ForcePrivateDir.
bool ForceLogDir(const QString &path);
// Opens a log file in the mode (write-only with append or truncate): a new
// file is made for its owner alone (0600), an existing one of this user is
// closed to others first.
bool OpenLogFile(QFile &file, QIODevice::OpenMode mode);

// Expands %NAME% references to environment variables (unknown ones stay as
// written), trimmed.
QString ReplaceEnvironmentVars(const QString &text);
// Full path of a name: environment references expanded, a relative name taken
// from the program folder, "." and ".." resolved, trimmed. Empty for an empty
// name. The process's working folder is never changed.
QString GetFullPath(const QString &name);
bool DirExists(const QString &path);
bool DirExistsEx(const QString &path);
// Writes the bytes as the file's whole content: written beside it and put in
// its place only when complete, so a failure leaves the old file. False when
// the file could not be written.
bool WriteFileBytes(const QString &fileName, const QByteArray &bytes);

// Forbidden characters, in this order: ':' '\' '/' '*' '?' '"' '<' '>' '|'.
// firstForbidden is the 1-based index of the first one that counts.
inline constexpr int kFirstForbiddenInFileName = 1;
// Path names may hold both separators and the drive colon.
inline constexpr int kFirstForbiddenInPathName = 4;
bool IsValidName(const QString &name, int firstForbidden);
bool IsValidFilename(const QString &name);
QString GetValidName(const QString &name, int firstForbidden);
QString GetValidFilename(const QString &name);
// A repaired path; every ':' after the third character is removed.
QString GetValidPathname(const QString &path);

// Creates the folder and every missing folder above it.
bool ForceDir(const QString &path);
// The full path of the folder, repaired and created when it does not exist;
// without trailing separator; empty when it cannot be created.
QString ForceDirStr(const QString &path);
// ForceDirStr with a trailing "/".
QString ForcePath(const QString &path);
void ForceFileDir(const QString &fileName);

QString GetDateDir(const QDate &date);          // 2007-03-22
QString GetTimeDir(const QTime &time);          // 14.05
QString GetDateTimeDir(const QDateTime &value); // 2007-03-22 14.05

// The desktop's standard folders by the kinds 0 to 33 of the program (0
// "Administrative Tools" ... 7 "Personal" ... 24 "Common Documents" ... 33
// "Common Templates"); see the table in the source.
int CSIDL(int kind);
// The folder of a kind where Linux has one, without trailing separator;
// empty otherwise. Linux has no folders that all users share and may write,
// so the "Common" kinds answer the user's folder of the same purpose.
QString GetShellFolder(int kind);

// 0 copied, 1 source missing, 2 source cannot be opened or read, 3 target
// cannot be created or written. A target that is a folder receives the file
// under its own name. The target is replaced only once the copy is complete.
int FileCopy(const QString &source, const QString &target);
// As above; with raiseErrors the codes 1 to 3 raise EzdFileCopyException.
int FileCopy(const QString &source, const QString &target, bool raiseErrors);

// Attribute bits of FileHasAttr: read-only (the owner may not write), hidden
// (the name begins with "."), folder, symbolic link.
inline constexpr int faReadOnly = 0x01;
inline constexpr int faHidden = 0x02;
inline constexpr int faSysFile = 0x04;
inline constexpr int faDirectory = 0x10;
inline constexpr int faArchive = 0x20;
inline constexpr int faSymLink = 0x400;
int FileGetAttr(const QString &fileName); // -1 when the file does not exist
bool FileHasAttr(const QString &fileName, int attributes);
QDateTime FileAge(const QString &fileName);  // null when missing
qint64 FileSize(const QString &fileName);    // -1 when missing
// Deletes a file; when that fails, makes it writable and tries once more.
bool DeleteFile(const QString &fileName);
// Gives source the name target in one step, replacing a file of that name:
// whatever happens meanwhile, target names the old file or the new one,
// never none. Both in one file system. False (nothing changed) on failure.
bool RenameReplacing(const QString &source, const QString &target);

// Writes a link to target as a freedesktop desktop entry (the form desktops,
// menus and file managers show as a link with a description): a program is
// started with the arguments, anything else opens through its URL. A link
// name ending in ".lnk" is given ".desktop" instead; ".desktop" is added to
// any other name without it. True once the entry is written.
bool CreateFileLink(const QString &target, const QString &linkFile, const QString &description,
                    const QString &arguments);
// The file name CreateFileLink writes to.
QString FileLinkName(const QString &linkFile);
