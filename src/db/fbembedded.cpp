/*
 * Builds a Firebird root folder of the program's own for the embedded engine and points the
 * process's environment at it. UseFirebirdRoot joins the lock folder, then PrepareFirebirdRoot
 * finds the system's installation, derives firebird.conf from it, links the shared parts and
 * copies intl/; FIREBIRD is set only after all that has succeeded. The helpers compare before they
 * write, so a repeated run over an unchanged root leaves its files alone. Failed steps surface as
 * an Exception with a German text.
 */
#include "db/fbembedded.h"

#include "base/exceptions.h"
#include "db/fblockfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

[[noreturn]] void FailFirebirdRoot(const QString &what)
{
    throw Exception(QStringLiteral("Der Firebird-Ordner des Programms kann nicht eingerichtet werden: %1").arg(what));
}

// A file that cannot be opened for reading counts as changed, so a missing one is created here as
// well.
void WriteIfChanged(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return;
    existing.close();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
        FailFirebirdRoot(QStringLiteral("%1 kann nicht geschrieben werden").arg(path));
}

// The link is compared by its target's absolute path, so the target must be passed absolute. A
// link that points elsewhere, for example after the system's Firebird moved, is removed and made
// anew, because QFile::link does not replace an existing file.
void LinkTo(const QString &target, const QString &link)
{
    const QFileInfo info(link);
    if (info.isSymLink() && info.symLinkTarget() == target)
        return;
    QFile::remove(link);
    if (!QFile::link(target, link))
        FailFirebirdRoot(QStringLiteral("Verknüpfung %1 kann nicht angelegt werden").arg(link));
}

// Copies the files of one level only; subfolders are skipped, and files in the target that the
// source lacks stay there.
void CopyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // The canonical path follows symbolic links, so the copy holds the file's content even
        // where the system's folder only has a link.
        QFile source(entry.canonicalFilePath());
        if (!source.open(QIODevice::ReadOnly))
            FailFirebirdRoot(QStringLiteral("%1 kann nicht gelesen werden").arg(entry.filePath()));
        WriteIfChanged(to + u'/' + entry.fileName(), source.readAll());
    }
}

QByteArray ConfWithUdfAccess(const QString &systemConf)
{
    QFile file(systemConf);
    if (!file.open(QIODevice::ReadOnly))
        FailFirebirdRoot(QStringLiteral("%1 kann nicht gelesen werden").arg(systemConf));
    QString text = QString::fromLatin1(file.readAll());
    // Only active settings match: a line such as "#UdfAccess = None" begins with the comment sign
    // and stays. The system's own values must go, so that each of the two settings stands in the
    // result once, with the value appended below.
    static const QRegularExpression ownLines(QStringLiteral("^\\s*(UdfAccess|Providers)\\s*=.*$"),
                                             QRegularExpression::MultilineOption);
    text.remove(ownLines);
    text += QStringLiteral("\n# The program's UDFs live in UDF/ of this root.\nUdfAccess = Restrict UDF\n");
    // A name without server opens the file in this process or fails: never
    // quietly through a server on this computer (the loopback provider), so
    // a company is reached through a server only where the program says so.
    text += QStringLiteral("Providers = Remote, Engine12\n");
    return text.toLatin1();
}

} // namespace

QString SystemFirebirdRoot()
{
    // A configured root is decisive: when it has no plugins/ the result is empty, and the usual
    // places are not searched.
    const QString configured = qEnvironmentVariable("TESSARO_FIREBIRD_SYSTEM_ROOT");
    if (!configured.isEmpty())
        return QDir(configured).exists(QStringLiteral("plugins")) ? configured : QString();
    const QStringList candidates = QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &arch : candidates) {
        const QString root = QStringLiteral("/usr/lib/%1/firebird/3.0").arg(arch);
        if (QFileInfo::exists(root + QStringLiteral("/plugins/libEngine12.so")))
            return root;
    }
    const QString plain = QStringLiteral("/usr/lib/firebird/3.0");
    return QFileInfo::exists(plain + QStringLiteral("/plugins/libEngine12.so")) ? plain : QString();
}

QString DefaultFirebirdRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/firebird");
}

void PrepareFirebirdRoot(const QString &folder)
{
    const QString system = SystemFirebirdRoot();
    if (system.isEmpty())
        FailFirebirdRoot(QStringLiteral("Firebird 3 (Paket firebird3.0-server-core) ist nicht installiert"));
    if (!QDir().mkpath(folder))
        FailFirebirdRoot(QStringLiteral("Ordner %1 kann nicht angelegt werden").arg(folder));

    WriteIfChanged(folder + QStringLiteral("/firebird.conf"),
                   ConfWithUdfAccess(system + QStringLiteral("/firebird.conf")));
    for (const char *name : {"plugins", "UDF", "firebird.msg", "plugins.conf"}) {
        const QString entry = QString::fromLatin1(name);
        // The canonical path is empty for an entry that does not exist, which turns a missing
        // system file into an error here instead of a dangling link.
        const QString target = QFileInfo(system + u'/' + entry).canonicalFilePath();
        if (target.isEmpty())
            FailFirebirdRoot(QStringLiteral("%1/%2 fehlt").arg(system, entry));
        LinkTo(target, folder + u'/' + entry);
    }
    CopyFolder(system + QStringLiteral("/intl"), folder + QStringLiteral("/intl"));
}

QString UseFirebirdRoot(const QString &folder)
{
    // This sets FIREBIRD_LOCK and raises when the lock folder is unusable, before anything in the
    // root is touched.
    const TEngineLockFolder lock = UseEngineLockFolder();
    PrepareFirebirdRoot(folder);
    qputenv("FIREBIRD", QFile::encodeName(folder));
    return lock.Notice;
}
