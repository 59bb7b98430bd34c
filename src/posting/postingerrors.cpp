#include "posting/postingerrors.h"

QString LagerSperreText(const QString &artikelnr, const QString &bezeichnung, TSperrVorgang vorgang)
{
    const QString was = artikelnr.trimmed().isEmpty()
                            ? QStringLiteral("Ein Datensatz des Belegs")
                            : QStringLiteral("Der Artikel %1 (%2)").arg(artikelnr.trimmed(), bezeichnung.trimmed());
    const QString gestoppt =
        vorgang == TSperrVorgang::Stornierung ? QStringLiteral("Die Stornierung") : QStringLiteral("Die Buchung");
    return was + QStringLiteral(" wird gerade von einem anderen Benutzer bearbeitet.\r\n") + gestoppt
           + QStringLiteral(" wurde nicht ausgeführt; bitte versuchen Sie es in einem Moment noch einmal.");
}
