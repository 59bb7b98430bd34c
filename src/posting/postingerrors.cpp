#include "posting/postingerrors.h"

QString LagerSperreText(const QString &artikelnr, const QString &bezeichnung)
{
    const QString was = artikelnr.trimmed().isEmpty()
                            ? QStringLiteral("Ein Datensatz des Belegs")
                            : QStringLiteral("Der Artikel %1 (%2)").arg(artikelnr.trimmed(), bezeichnung.trimmed());
    return was + QStringLiteral(" wird gerade von einem anderen Benutzer bearbeitet.\r\nDie Buchung wurde nicht "
                                "ausgeführt; bitte versuchen Sie es in einem Moment noch einmal.");
}
