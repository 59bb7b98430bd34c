#pragma once
// Steps 4 to 6 of a run (modes 1 and 17): the article groups, the articles
// with their store, supplier price, customer prices and opening stock, and
// the part lists. They empty their target tables without a question (the
// question before the run covers them) and fill the article cache that the
// documents' positions look up.
//
// The opening stock is booked ("Inv", "Datenimport von Rizmont 7.0") for an
// article with stock management "J" and a stock other than 0, and the
// store's stock row is set to the same value, so that the store's and the
// article's stock agree as after any other booking.

class TImportRun;

void ImportArtikelGruppen(TImportRun &run);
void ImportArtikel(TImportRun &run);
void ImportArtstlst(TImportRun &run);
