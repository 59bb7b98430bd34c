#pragma once
// The serial-number check before a posting: every position of an article
// with serial numbers should have as many assigned as its quantity (cut to a
// whole number, without sign).
//
//   if (!SernrCheckAtrpos(*auftrag))
//       return;                                // the user cancelled: post nothing
//
// When counts differ the user is asked ("%s Artikel haben zu viele oder zu
// wenige Seriennummern zugeordnet. ..."): Yes opens the assignment dialog
// (PostingServices) for each such position and stores the count it returns
// in SERIENNRANZ; No posts as it is; Cancel answers false. A run without a
// person takes Cancel, which writes nothing. The check asks and shows
// dialogs, so it must run outside any transaction (EAssertionFailed
// otherwise). Main thread only.

class TCustomAtrBst;

// The positions whose count differs.
int SernrAbweichungen(TCustomAtrBst &beleg);
// False only when the user cancelled.
bool SernrCheckAtrpos(TCustomAtrBst &beleg);
