#pragma once
// The fixed entries of the address windows' saved-filter tree: all and
// marked addresses, new or changed ones, presentation dates due and
// birthdays in a window of days around today. Each is a condition of the
// free filter on the address query (alias K); the birthday window spans the
// turn of the year.

#include "forms/filtertreevorgaben.h"

#include <QString>
#include <vector>

class TZNFilterTree;

// The birthday-window condition for d days from today (SQL text).
QString GeburtstagFensterSQL(int tage);
// The entries in the order the tree shows them.
std::vector<TFilterTreeVorgabe> AdressenFilterVorgaben();
// Creates or replaces them in the tree (its BeforeLoadTree), each folder once.
void AdressenFilterVorgabenEintragen(TZNFilterTree &tree);
