#pragma once
// The rules of the contact-person and contact windows that need no widget:
// salutation shortcuts, what happens to a letter salutation when salutation,
// title or name change, the numbers offered for dialling, the two address
// lines shown beside a person or a contact and the partner text a contact
// takes from a person. The windows call them; the tests ask them directly.

#include <QString>

// "f" -> "Frau", "h" -> "Herrn", "fi" -> "Firma", the whole text compared
// without case; any other text comes back unchanged.
QString AnredeAusKuerzel(const QString &text);

enum class TBriefanredeAktion { Behalten, Ersetzen, Fragen };
// A blank stored letter salutation takes the new one; an equal one stays; a
// different one is asked about (abfrage) or replaced without asking.
TBriefanredeAktion BriefanredeAktion(const QString &gespeichert, const QString &neu, bool abfrage);

struct TWahlNummern {
    // The offered numbers, trimmed, each in double quotes, joined by ","; empty ones left out.
    QString Kandidaten;
    // The number to dial: the focused field's when it holds one, else the first non-empty.
    QString Nummer;
};
TWahlNummern WahlNummern(const QString &telefon1, const QString &telefon2, const QString &fokus = QString());

// "<Name2>, <Vorname Name>" (the comma only with a Name2), trimmed.
QString AdressZeileName(const QString &name2, const QString &vorname, const QString &name);
// "<Land>-<PLZ Ort>" (the dash only with a country), trimmed.
QString AdressZeileOrt(const QString &land, const QString &plz, const QString &ort);
// Salutation and name joined by a blank, trimmed ("Herrn Maier").
QString KontaktMitText(const QString &anrede, const QString &name);

// A task or appointment may be deleted by the user unless someone else made
// it and someone else owns it (an event without owner may be deleted).
bool EventLoeschbar(const QString &erstelltVon, const QString &besitzer, const QString &benutzer);
