#pragma once
// Steps 7 and 8 (modes 1 and 17): the sales and purchase documents with
// their positions, in two passes (the second sets the links to the origin
// and the continuation, which exist only once every document is written),
// and each article's link to its last purchase order.
//
// Document numbers are written in their right-aligned form (NumRight): an
// all-digit number fills the column's width with leading blanks, any other
// number is written trimmed.

#include <QString>

class TImportRun;

void ImportAuftraege(TImportRun &run);
void ImportArtikelBestellung(TImportRun &run);

// The kind of a document as the target counts it: a sales document of kind
// 0 becomes 1, or the highest n of 2 to 6 whose type flag (flags[n - 1])
// is "J"; a purchase kind above 2 moves up by one (the old product knew no
// goods receipt).
int AuftragartOf(const QString &art, int auftragart, const QStringList &typeFlags);
// "ZSB" for "#ZWB", "ZS" for "#ZS" and "#Z", "Pos" for every other text.
QString PositionArtOf(const QString &bezeichnung);
