#pragma once
// The filters of the sales-document window apart from its widgets: the six
// kind boxes "AN" ... "GS" with their place in the window's filter list, and
// the fixed entries of its saved-filter tree (filter id 8, belegfilter.h).

#include "documents/belegfilter.h"

#include <QString>
#include <array>

class TZNFilterTree;

// The short codes and the hints of the six kind boxes.
extern const std::array<QString, 6> kAuftragArtKuerzel;
extern const std::array<QString, 6> kAuftragArtHinweise;

class TAuftragArtFilter : public TBelegArtFilter {
public:
    TAuftragArtFilter();
};

// The saved-filter tree's id of the sales window.
constexpr int AuftragFilterID = 8;

std::vector<TBelegFilterVorgabe> AuftragFilterVorgaben(int tage1, int tage2);
void AuftragFilterVorgabenEintragen(TZNFilterTree &tree, int tage1, int tage2);
