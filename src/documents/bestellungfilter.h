#pragma once
// The filters of the purchase-document window apart from its widgets: the
// five kind boxes "BA" ... "SO" with their place in the window's filter
// list, and the fixed entries of its saved-filter tree.
//
// The kind boxes are kept as the purchase flags of TAtrArtFlags; the sales
// flags stay off. A filter list written by an older state lacks the lines:
// a missing line unticks its box, as any value other than "J" does.

#include "documents/belegfilter.h"
#include "model/atrkinds.h"

#include <QString>
#include <array>
#include <vector>

class TCustomAtrBst;
class TStringList;
class TZNFilterTree;

// The short codes and the hints of the five kind boxes.
extern const std::array<QString, 5> kBestellArtKuerzel;
extern const std::array<QString, 5> kBestellArtHinweise;

class TBestellungArtFilter : public TBelegArtFilter {
public:
    TBestellungArtFilter();
};

using TBestellungFilterVorgabe = TBelegFilterVorgabe;

// The fixed entries in the order the tree shows them; tage1 and tage2 are
// the days of the two "letzte %s Tage" entries.
std::vector<TBestellungFilterVorgabe> BestellungFilterVorgaben(int tage1, int tage2);
// Creates or replaces the fixed entries in the tree (its BeforeLoadTree).
void BestellungFilterVorgabenEintragen(TZNFilterTree &tree, int tage1, int tage2);
