#pragma once
// TSernrZuordnung: what the serial-number assignment dialog of one sales or
// purchase position does, without its window (the window,
// TfrmAtrBstSernrAuswahl, only shows it). It lists the article's serial
// numbers that belong to the position or are still free on the document's
// side, assigns selected ones to the position, releases them, takes new
// ones and deletes them, and says how many are missing or too many.
//
//   TSernrZuordnung zuordnung;
//   if (!zuordnung.Init(auswahl))                 // the document or the article is gone
//       return false;
//   zuordnung.Zuordnen({lfdnr1, lfdnr2});
//   zuordnung.Status();                          // "Bitte ordnen Sie noch 1 Seriennummern zu."
//   auswahl.Anzahl = zuordnung.Zugeordnet();
//   auswahl.Menge = zuordnung.Benoetigt();
//
// A serial number carries both sides: the sales side (position ATRPOSLFDNR,
// customer KUNDENLFDNR, DATUMVERKAUF, GARANTIEVERKAUF) and the purchase side
// (BSTPOSLFDNR, LIEFERANTENLFDNR, DATUMEINKAUF, GARANTIEEINKAUF). A number
// is free on a side while that side's position and address are empty. Each
// change is written at once in a transaction of its own (the row locked and
// read again first); nothing is undone when the dialog closes. Database
// errors pass on; the rows written before stay. Main thread only.

#include "posting/postingservices.h"

#include "db/znpoolobject.h"

#include <QList>
#include <QString>
#include <QStringList>

class TArtikel;
class TArtsernr;
class TAtrBst;

class TSernrZuordnung {
public:
    TSernrZuordnung();
    ~TSernrZuordnung();
    TSernrZuordnung(const TSernrZuordnung &) = delete;
    TSernrZuordnung &operator=(const TSernrZuordnung &) = delete;

    // Opens the document, the article and the serial numbers; false (and
    // nothing open) when the document or the article does not exist.
    bool Init(const TSernrAuswahl &aufruf);

    // The document's side: sales ("A") or purchase.
    bool Verkauf() const { return FVerkauf; }
    // Changes are allowed unless the document is done or posted and the
    // user's setting for such documents (AtrErledigteAenderbar,
    // AtrGebuchteAenderbar; Bst... on the purchase side) says no.
    bool AenderungenErlaubt() const { return FAenderungenErlaubt; }
    // The quantity may be changed in the dialog ("Artikelmenge").
    bool MengeEditierbar() const { return FMengeEditierbar; }
    bool Gebucht() const { return FGebucht; }

    // The required count, sign kept: the quantity cut to a whole number.
    int Benoetigt() const { return FBenoetigt; }
    // The text of "Artikelmenge"; one that is no whole number counts as 1.
    void SetMengeText(const QString &text);
    // The serial numbers assigned to the position (after the last count).
    int Zugeordnet() const { return FZugeordnet; }
    // Assigned and free numbers, counted in the database.
    int Vorhanden();
    // The status line below the counts.
    QString Status();
    // The count the generator proposes: required minus the numbers there
    // are, at least 1.
    int NeuVorschlag();

    void Zuordnen(const QList<qint64> &seriennummern);
    void Aufheben(const QList<qint64> &seriennummern);
    // New numbers, assigned to the position at once.
    void Neu(const QStringList &nummern);
    void Loeschen(const QList<qint64> &seriennummern);
    // Counts the assigned numbers again (the current row stays).
    void Zaehlen();

    TArtsernr &Seriennummern() const { return *FSeriennummern; }
    TArtikel &Artikel() const { return *FArtikel; }
    TAtrBst &Beleg() const { return *FBeleg; }
    const TSernrAuswahl &Aufruf() const { return FAufruf; }

private:
    void SchreibeDatum();
    void JedeZeile(const QList<qint64> &seriennummern, const std::function<void()> &schritt);

    TSernrAuswahl FAufruf;
    TZNObjHandle<TAtrBst> FBeleg;
    TZNObjHandle<TArtikel> FArtikel;
    TZNObjHandle<TArtsernr> FSeriennummern;
    bool FVerkauf = true;
    bool FAenderungenErlaubt = true;
    bool FMengeEditierbar = false;
    bool FGebucht = false;
    int FBenoetigt = 0;
    int FZugeordnet = 0;
};
