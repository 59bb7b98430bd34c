#pragma once
// The goods value of a quantity in stock: the quantity times the unit cost
// (the moving average purchase price, else the purchase price), divided by the
// price unit unless the quantities are kept in price units already
// (ArtBestDivPreiseinheit) or the article has no price unit. Exact decimals,
// rounded once to the decimals of total prices.

#include "base/bcd.h"

struct TWarenwertArtikel {
    TBcd EKMittel;
    TBcd EKPreis;
    TBcd Preiseinheit;
};

TBcd Warenwert(const TBcd &menge, const TWarenwertArtikel &artikel, bool divPreiseinheit);
