/*
 * Computes texts and decisions from the arguments alone; nothing is stored between calls and the
 * functions do not call one another. The functions that join texts insert the blank first and trim
 * afterwards, so a missing first or last part leaves no stray blank at the ends.
 */
#include "model/ansprechregeln.h"

#include <QStringList>

QString AnredeAusKuerzel(const QString &text)
{
    const struct {
        const char *Kuerzel, *Anrede;
    } kuerzel[] = {{"f", "Frau"}, {"h", "Herrn"}, {"fi", "Firma"}};
    for (const auto &k : kuerzel)
        if (text.compare(QLatin1String(k.Kuerzel), Qt::CaseInsensitive) == 0)
            return QLatin1String(k.Anrede);
    return text;
}

TBriefanredeAktion BriefanredeAktion(const QString &gespeichert, const QString &neu, bool abfrage)
{
    if (gespeichert.trimmed().isEmpty())
        return TBriefanredeAktion::Ersetzen;
    // Compared exactly, so a difference in case alone counts as a different text. The blank test
    // has to come first: stored "" and new "" give Ersetzen, not Behalten.
    if (gespeichert == neu)
        return TBriefanredeAktion::Behalten;
    return abfrage ? TBriefanredeAktion::Fragen : TBriefanredeAktion::Ersetzen;
}

TWahlNummern WahlNummern(const QString &telefon1, const QString &telefon2, const QString &fokus)
{
    TWahlNummern wahl;
    QStringList kandidaten;
    for (const QString &nummer : {telefon1.trimmed(), telefon2.trimmed()})
        if (!nummer.isEmpty()) {
            // With telefon1 " 123 " and telefon2 "456", Kandidaten becomes "123","456" and Nummer
            // 123; the first number found is kept.
            kandidaten << u'"' + nummer + u'"';
            if (wahl.Nummer.isEmpty())
                wahl.Nummer = nummer;
        }
    wahl.Kandidaten = kandidaten.join(u',');
    // The focused number replaces Nummer only; it is not added to Kandidaten.
    if (!fokus.trimmed().isEmpty())
        wahl.Nummer = fokus.trimmed();
    return wahl;
}

QString AdressZeileName(const QString &name2, const QString &vorname, const QString &name)
{
    const QString person = (vorname + u' ' + name).trimmed();
    return name2.isEmpty() ? person : (name2 + QStringLiteral(", ") + person).trimmed();
}

QString AdressZeileOrt(const QString &land, const QString &plz, const QString &ort)
{
    // "D", "89073" and "Ulm" give "D-89073 Ulm"; without a country the same call gives "89073
    // Ulm".
    const QString ortZeile = (plz + u' ' + ort).trimmed();
    return land.isEmpty() ? ortZeile : (land + u'-' + ortZeile).trimmed();
}

QString KontaktMitText(const QString &anrede, const QString &name)
{
    return (anrede + u' ' + name).trimmed();
}

bool EventLoeschbar(const QString &erstelltVon, const QString &besitzer, const QString &benutzer)
{
    const auto gleich = [&benutzer](const QString &kuerzel) {
        return kuerzel.trimmed().compare(benutzer.trimmed(), Qt::CaseInsensitive) == 0;
    };
    return gleich(erstelltVon) || gleich(besitzer) || besitzer.trimmed().isEmpty();
}
