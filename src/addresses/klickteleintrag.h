#pragma once
// The entries of a telephone directory as they arrive by the remote
// command "NewCustByKlickTel": an XML document whose root is "KlickTel"
// (any letter case) and each of whose child elements is one entry with the
// elements "Anrede", "Vorname", "Name", "Land", "PLZ", "Ort", "Vorwahl",
// "Telefon", "Strasse", "Hausnummer", "TelZusatz", "EMail" and "WWW". A
// missing element reads as empty; a line break inside a value as one blank.
//
//   QList<TKlickTelEintrag> eintraege;
//   if (LeseKlickTelEintraege(xml, eintraege)) ...   // false: another root

#include <QList>
#include <QString>

struct TKlickTelEintrag {
    QString Anrede, Vorname, Name, Land, PLZ, Ort, Vorwahl, Telefon, Strasse, Hausnummer, TelZusatz, EMail, WWW;

    // "Strasse Hausnummer" (a single blank when both are missing).
    QString StrasseMitNummer() const { return Strasse + u' ' + Hausnummer; }
    // "Vorwahl-Telefon"; empty when the entry has neither.
    QString Rufnummer() const;
};

// Where a number goes: a fax ("Telefax", "Tel/Fax"), a mobile ("Mobil"),
// an ordinary phone (anything else); letter case does not matter.
enum class TKlickTelNummer { Telefon, Fax, Mobil };
TKlickTelNummer KlickTelNummerArt(const QString &telZusatz);

// The entries in document order; false when the root is not "KlickTel".
// Raises EzdException with the parser's message for a text that is not XML.
bool LeseKlickTelEintraege(const QString &xml, QList<TKlickTelEintrag> &eintraege);
