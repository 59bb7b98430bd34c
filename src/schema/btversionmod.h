#pragma once
// The one-time data steps of a program version. Some versions need the
// data reworked once (a search column filled, ...). Each step carries the
// version date from which on it is due; a user's "BT85VersionDate"
// (UserSetup) records up to which date the steps have run for that user, so
// each user runs each step once, at the first login with the new version.
// A step that fails leaves the date as it was: the steps run again at the
// next login (they are written to be run again safely).
//
// Steps, by date:
//   21.11.2005  "Erstelle den Artikelnummer-Suchindex": SUCHARTIKELNR of
//               every article = its article number in capitals, trimmed.

#include <QDate>

// Runs the steps due for the logged-in user (UserSetup open).
void PrepareBT85Version();
// The date of the latest step.
QDate LatestBT85VersionStep();
