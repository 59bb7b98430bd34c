#pragma once
// The part-list tree of an article flattened into one list of the articles
// needed: what the part-list dialog shows before a part-list article is
// taken into a sales document. One entry per article number, in the order
// of first encounter (depth first, rows in the part list's order); an
// article met several times has one entry with the summed quantity, and its
// own components are visited again each time.
//
//   TArtstlstListe liste;
//   if (!liste.Build(artikel, menge, beleg->Get_DATUM(), beleg->Get_KUNDENLFDNR()))
//       return false;                     // a cycle, reported by its message
//   for (const TArtstlstdata &e : liste.Entries()) ... liste.Farbe(e) ...
//
// A part list that contains, directly or further down, the article that
// owns it is reported once: "Ein Stücklisteneintrag des Artikels %s benutzt
// eine Stückliste, die diesen Artikel verwendet." and the build fails.

#include "base/bcd.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct TArtstlstdata {
    QString Artikelnr, Bezeichnung, Einheit;
    TBcd Preis;
    bool HatPreis = false;
    TBcd Menge, Bestand, Reserviert, BestandMindest;
    bool HatLager = false;
    QString Lager;
    TBcd LagerBestand;
    bool BestandFuehren = false, Passiv = false, Gesperrt = false;
    bool InArbeit = false;
};

enum class TArtstlstFarbe { Keine, Orange, Rot, Gelb };

class TArtstlstListe {
public:
    // False after a cycle (reported); the entries then are what was built.
    bool Build(qint64 artikelLfdnr, const TBcd &menge, const QDateTime &datum, qint64 kundenLfdnr);
    const QList<TArtstlstdata> &Entries() const { return FEntries; }
    bool HatPassive() const { return FPassiv; }
    bool HatSperre() const { return FSperre; }
    // Orange: short store stock; red over it: short stock less reserved and
    // minimum; yellow over both: passive or blocked.
    static TArtstlstFarbe Farbe(const TArtstlstdata &entry);

private:
    bool Visit(qint64 artikelLfdnr, const TBcd &menge);

    QList<TArtstlstdata> FEntries;
    QDateTime FDatum;
    qint64 FKunde = 0;
    bool FPassiv = false, FSperre = false;
};

// The cycle message with the article's trimmed number.
void ArtstlstZyklusMeldung(const QString &artikelnr);
