/*
 * Recognises writes the disk refused, by error number or by message text, and tests the process's
 * file-size limit against what a company database needs. FileSizeLimitTooSmallText takes its
 * threshold from CompanyFileSizeNeeded, so decision and message use the same figure.
 */
#include "base/diskfull.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

QString DiskFullText()
{
    return QStringLiteral("Der Datenträger hat nicht alle Daten aufgenommen (voll, oder die Dateigröße ist "
                          "begrenzt).");
}

bool IsDiskFullError(int error)
{
    return error == ENOSPC || error == EFBIG || error == EDQUOT;
}

bool NamesDiskFullError(const QString &systemText)
{
    for (const int error : {ENOSPC, EFBIG, EDQUOT}) {
        // The C library's text in the program's language, and the English one a server sends.
        const QString local = QString::fromLocal8Bit(std::strerror(error));
        // An empty text is contained in every string and would match any message.
        if (!local.isEmpty() && systemText.contains(local, Qt::CaseInsensitive))
            return true;
    }
    for (const char *english : {"No space left on device", "File too large", "Disk quota exceeded"})
        if (systemText.contains(QLatin1String(english), Qt::CaseInsensitive))
            return true;
    return false;
}

void IgnoreFileSizeSignal()
{
    // The setting holds for the whole process and is inherited by programs it starts through exec.
    std::signal(SIGXFSZ, SIG_IGN);
}

qint64 CompanyFileSizeNeeded()
{
    // The template as it is built (4.9 MB), where the program folder has none.
    constexpr qint64 kTemplateBytes = 5 * 1024 * 1024;
    // The engine's lock table: 1 MB that grows by as much.
    constexpr qint64 kLockTableBytes = 2 * 1024 * 1024;
    // Needs an existing QCoreApplication, without which applicationDirPath gives no folder.
    const QFileInfo beside(QCoreApplication::applicationDirPath() + QStringLiteral("/leer.fdb"));
    const qint64 companyTemplate = beside.isFile() ? beside.size() : kTemplateBytes;
    // Without a template file this is 2 x 5 MB = 10 MB; the lock table decides only for templates
    // under 1 MB.
    return qMax(kLockTableBytes, 2 * companyTemplate);
}

QString FileSizeLimitTooSmallText(const QString &program)
{
    const qint64 needed = CompanyFileSizeNeeded();
    rlimit limit{};
    // A limit that cannot be read counts as none. The soft limit is compared, as that is the one
    // the system enforces.
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= rlim_t(needed))
        return QString();
    constexpr qint64 kMB = 1024 * 1024;
    // The limit is rounded down to whole KB and the need up to whole MB: 10 MB and one byte shows
    // as 11, so a user who follows the text never sets too little.
    return QStringLiteral("Die Dateigröße ist für dieses Benutzerkonto auf %1 KB begrenzt (ulimit -f). Die "
                          "Datenbank von Tessaro braucht Dateien von mindestens %2 MB; %3 wird beendet. Bitte "
                          "heben Sie die Begrenzung auf (zum Beispiel mit \"ulimit -f unlimited\" vor dem Start) "
                          "oder lassen Sie sie von Ihrem Systemverwalter erhöhen.")
        .arg(qulonglong(limit.rlim_cur / 1024))
        .arg((needed + kMB - 1) / kMB)
        .arg(program);
}
