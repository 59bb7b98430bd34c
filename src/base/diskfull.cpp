#include "base/diskfull.h"

#include <cerrno>
#include <csignal>
#include <cstring>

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
    std::signal(SIGXFSZ, SIG_IGN);
}
