#pragma once
// The sums of all open items of one side ("Summe" of the open-item
// windows): counts and open amounts of all, marked and uncollectible items,
// by how long they are due and by dunning level, and the message that shows
// them. The sales side counts an item at the highest level whose dunning
// date is set, the purchase side by MAHNSTUFE.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>
#include <array>

class TCustomOffpos;

struct TOPSummenPosten {
    int Anzahl = 0;
    TBcd Summe;
    void Add(const TBcd &betrag)
    {
        ++Anzahl;
        Summe = Summe + betrag;
    }
};

struct TOPSummen {
    TOPSummenPosten Alle, Markiert, Uneinbringlich, Bis30Tage, Ueber30Tage;
    // Index 0 "ohne Mahnung", 1 to 5 the levels.
    std::array<TOPSummenPosten, 6> Stufe;
};

// Adds the current item of op, measured at jetzt.
void OPSummenAdd(TOPSummen &summen, const TCustomOffpos &op, bool verkauf, const QDateTime &jetzt);
// All open items of the side, without any list filter.
TOPSummen OPSummenBerechnen(bool verkauf, const QDateTime &jetzt);
// The text of the message "Summe" with the currency text.
QString OPSummenText(const TOPSummen &summen, const QString &waehrung);
