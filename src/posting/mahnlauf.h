#pragma once
// The dunning run's selection and arithmetic, without windows: which sales
// open items are due for a letter now, at which level, with which fee and
// interest. A customer is dunned with all its due items or with none: the
// sum of its due collectible items (open amounts with the fees and interest
// already on them) must reach the minimum of the highest level due for it.
//
//   std::vector<TMahnlaufZeile> liste;
//   MahnlaufErstellen(liste, {});          // the list of the window "Mahnlauf"
//
// The run writes only when the user agrees to drop granted cash discounts
// (asked once per run); those changes run in one transaction that an error
// rolls back. The dunning level and date are written by the letter's print,
// not here.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class TCustomMahnPara;
class TCustomOffpos;

// What one level of MAHNPARA asks for.
struct TMahnParaStufe {
    TBcd Gebuehr, Zinsen, Mindestbetrag;
};
// The levels that have a row, by NR.
using TMahnParaStufen = std::map<int, TMahnParaStufe>;
// Creates missing levels 1 to 5 (CheckMahnpara), then reads them all.
TMahnParaStufen MahnParaLesen(TCustomMahnPara &para);
TMahnParaStufen MahnParaLesen();

// The interest of one item at a rate: from the document's value date, else
// RGDATUM plus ZAHLUNGIN days, to bis in whole days; the amount is the
// item's stored one when nothing is open any more.
struct TMahnZins {
    TBcd Satz;
    int Tage = 0;
    TBcd Betrag;
};
TMahnZins MahnZinsen(const TCustomOffpos &op, const TBcd &satz, const QDateTime &bis);

// One row of the dunning list.
struct TMahnlaufZeile {
    qint64 OffposLfdnr = 0;
    qint64 AuftragLfdnr = 0;
    qint64 KundenLfdnr = 0;
    QString Mark = QStringLiteral("J");
    QString Kundennr, Vorname, Name, Name2, Auftragnr;
    QDateTime Datum, FaelligAm;
    TBcd OffenerBetrag;
    int Mahnstufe = 0;
    // Set only when the level has a fee (above 0) / an interest rate.
    bool HatGebuehr = false;
    TBcd Mahngebuehr;
    bool HatZinsen = false;
    TMahnZins Zinsen;
};

// The progress of the run: Start with the number of steps, one Schritt per
// item and pass.
struct TMahnlaufFortschritt {
    std::function<void(int schritte)> Start;
    std::function<void()> Schritt;
};

// Fills liste (emptied first) with the due items in the order of the
// customer's number and the invoice date. An error in the second pass rolls
// back the discount changes and propagates; liste keeps the rows made so far.
void MahnlaufErstellen(std::vector<TMahnlaufZeile> &liste, const TMahnlaufFortschritt &fortschritt);

// The level the item is due for (1 to 5) and its due date, or 0 when the
// customer has a dunning lock, there is no customer or nothing is due.
int MahnlaufStufe(const TCustomOffpos &op, QDateTime &faelligAm);

// A date column holds a date (neither NULL nor the empty date 30.12.1899).
bool MahnDatumGesetzt(const QDateTime &value);

// Drops the item's cash discount (SKONTOBETRAG, SKONTO 0, SKONTOBIS empty,
// with mitTage also SKONTOTAGE) and recomputes the open amount; the row
// stays in edit mode.
void OpSkontoLoeschen(TCustomOffpos &op, bool mitTage);
