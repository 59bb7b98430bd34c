#pragma once
// The dunning level an open item is due for, from plain values: its dunning
// dates, the document's value date, its invoice and payment dates and the
// address's intervals. The open-item object computes its row's level with it;
// a reader that needs only the level (the dunning run) fills the values from
// a select of just these columns.
//
//   QDateTime ab;
//   const int stufe = FaelligeMahnstufe(MahnTermine(op), ModelToday(), ab);

#include <QDateTime>
#include <array>

class TCustomOffpos;

struct TMahnTermine {
    std::array<QDateTime, 5> Mahndatum; // MAHNDATUM1 ... MAHNDATUM5
    QDateTime Valuta;                   // the document's VALUTA
    QDateTime Rgdatum, ZahlbarBis;
    std::array<int, 4> Mahntage{};      // the address's MAHNTAGE1 ... MAHNTAGE4
};

// The values of the object's current row.
TMahnTermine MahnTermine(const TCustomOffpos &op);

// The level due on the day heute (0 when none) and the day from which it is
// due (null when none). The fifth level follows the fourth after 14 days.
int FaelligeMahnstufe(const TMahnTermine &termine, const QDateTime &heute, QDateTime &ab);
