#pragma once
// A new date of a document: the document's own period columns (JAHR,
// MONAT, WOCHE, QUARTAL) are those of DATUM, and so are those of every
// position; every position is marked changed and its total price
// recomputed, since the tax rates depend on the date (an inclusive price
// has another net amount across a change of rate); then the document's
// totals. The row is put into edit and not posted.

class TAPRootNode;
class TCustomAtrBst;

void AtrBstDatumAendern(TCustomAtrBst &beleg, TAPRootNode &root);
