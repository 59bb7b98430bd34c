#pragma once
// A sales credit note credits: its total is not above zero and none of its
// positions has a quantity above zero. An article taken into a position
// brings the quantity 1; left so, the note would be booked like an invoice
// (revenue, an open item and an accounting line the customer owes) while
// the margin of that position counts as credited. Such a note is refused
// before anything of it is written: before it is posted ("Buchen"), before
// its open item is made and before it is printed as a credit note.
//
//   if (const QString fehler = GutschriftVorzeichenFehler(beleg); !fehler.isEmpty())
//       return MsgError(fehler);
//
// Database errors pass to the caller.

#include "base/bcd.h"

#include <QString>
#include <QStringList>

class TCustomAtrBst;
class TZNDBProvider;

// The document's positions with a quantity above zero as the user knows
// them ("Artikel 1", the description in quotes without article), in their
// order.
QStringList PositivePositionen(TZNDBProvider &provider, qint64 auftragLfdnr);
// Whether a credit note of this total and these positions credits.
bool GutschriftSchreibtGut(TZNDBProvider &provider, qint64 auftragLfdnr, const TBcd &endbetrag);
// Why the shown sales credit note cannot be posted; empty when it credits
// (and for any other document).
QString GutschriftVorzeichenFehler(const TCustomAtrBst &beleg);
