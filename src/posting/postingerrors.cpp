/*
 * Words the messages for lock conflicts and for a document someone else cancelled first. The
 * article and document variants only name what is held and pass it to SperrText, which adds what
 * was not done.
 */
#include "posting/postingerrors.h"

namespace {

QString NichtAusgefuehrt(TSperrVorgang vorgang)
{
    switch (vorgang) {
    case TSperrVorgang::Stornierung: return QStringLiteral("Die Stornierung wurde nicht ausgeführt");
    case TSperrVorgang::Zahlung: return QStringLiteral("Die Zahlung wurde nicht gebucht");
    case TSperrVorgang::ZahlungLoeschen: return QStringLiteral("Die Zahlung wurde nicht gelöscht");
    case TSperrVorgang::Buchung: break;
    }
    // Reached by Buchung through its break and by a value outside the enum, so the function
    // returns a text for both.
    return QStringLiteral("Die Buchung wurde nicht ausgeführt");
}

} // namespace

QString SperrText(const QString &gehalten, TSperrVorgang vorgang)
{
    return gehalten + QStringLiteral(" wird gerade von einem anderen Benutzer bearbeitet.\r\n") + NichtAusgefuehrt(vorgang)
           + QStringLiteral("; bitte versuchen Sie es in einem Moment noch einmal.");
}

QString LagerSperreText(const QString &artikelnr, const QString &bezeichnung, TSperrVorgang vorgang,
                        const QString &belegnr)
{
    // One arg call fills both places, so a "%2" inside the article number stays plain text.
    QString was = QStringLiteral("Der Artikel %1 (%2)").arg(artikelnr.trimmed(), bezeichnung.trimmed());
    // With a blank article and belegnr " 4000 ", the result is "Ein Datensatz des Belegs 4000".
    if (artikelnr.trimmed().isEmpty())
        was = belegnr.trimmed().isEmpty() ? QStringLiteral("Ein Datensatz des Belegs")
                                          : QStringLiteral("Ein Datensatz des Belegs ") + belegnr.trimmed();
    return SperrText(was, vorgang);
}

QString BelegSperreText(const QString &belegnr, TSperrVorgang vorgang)
{
    return SperrText(QStringLiteral("Der Beleg ") + belegnr.trimmed(), vorgang);
}

QString BelegStorniertText(const QString &belegnr)
{
    return QStringLiteral("Der Beleg %1 wurde inzwischen von einem anderen Benutzer storniert.\r\nEr wurde "
                          "deshalb nicht noch einmal storniert.")
        .arg(belegnr.trimmed());
}
