#pragma once
// The letter salutation of every address built anew from its salutation,
// title and names by the cached salutation list, page by page (50 addresses
// a page). Only an address whose stored letter salutation differs (exact
// comparison) is written, each in a transaction of its own: an error ends
// the run, and what was written before stays written.
//
// The pages follow the record number LFDNR, which is unique and which the
// write does not change, and each page starts after the last number of the
// page before. So no address is skipped or done twice, whatever the other
// columns hold (numbers repeated across customers and suppliers) and
// whatever the run writes.
//
//   const int geschrieben = BriefanredenAktualisieren(
//       [](int seiten) { StartProgressForm(..., seiten, 1); },   // the number of pages, before the first
//       [] { return StepProgressForm(); });                      // before each page; false: stop

#include <functional>

constexpr int BriefanredenSeite = 50;

// Answers the number of addresses written. Database errors pass on.
int BriefanredenAktualisieren(const std::function<void(int seiten)> &start, const std::function<bool()> &weiter);
