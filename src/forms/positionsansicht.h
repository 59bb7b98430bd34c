#pragma once
// The grid views of the position lists (the articles of an address, the
// addresses of an article): columns bound to fields by a short table, the
// record number appended as a hidden key column, and the summed columns
// with their decimals and group texts.
//
//   TGridView view = PositionsAnsicht("grdKunArt", {{"ARTIKELNR", "Artikelnr.", 90},
//                                                    {"PREISANZEIGEN", "", 0}});   // width 0: hidden
//   PositionsSumme(view, "MENGE", PrgData().DezStMenge(), QStringLiteral("Menge: %s"));

#include "forms/zngridview.h"

#include <QString>
#include <initializer_list>

struct TPositionsSpalte {
    const char *Feld;
    const char *Caption; // UTF-8
    int Breite;          // 0: hidden by design
};

// Columns named "col" + field; LFDNR last, hidden.
TGridView PositionsAnsicht(const char *name, std::initializer_list<TPositionsSpalte> spalten);
// A footer sum (and, with a text, a group sum) on the column of the field;
// the view shows its footer.
void PositionsSumme(TGridView &view, const char *feld, int dezimalen, const QString &gruppenFormat = QString());
