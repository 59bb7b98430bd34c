#pragma once
// Steps 9 to 13 (modes 1 and 17): open items, delivery-address links,
// payments, accounting records and tax rates.
//
// An open item or a payment belongs to its document: one whose document was
// not imported is not written, and so is a delivery-address link whose
// customer or further address is missing. Each such row is counted and
// logged with its table and key (TImportRun::Orphan), so the end of the run
// can say how many were left out.

class TImportRun;

void ImportOP(TImportRun &run);
void ImportKunLief(TImportRun &run);
void ImportUmsatz(TImportRun &run);
void ImportFibu(TImportRun &run);
void ImportStSatz(TImportRun &run);

#include <QStringList>
// The dunning level of an open item: the highest n of 5 down to 1 whose
// dunning date n is filled (dates[n - 1] not empty), 0 when none is.
int MahnstufeOf(const QStringList &dates);
