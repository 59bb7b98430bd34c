#pragma once
// The goods value of a quantity in stock: the quantity times the unit cost
// (the moving average purchase price, else the purchase price), divided by the
// price unit unless the quantities are kept in price units already
// (ArtBestDivPreiseinheit) or the article has no price unit. A price is
// "zero" below six decimal places, as everywhere. Exact decimals, kept at the
// six places of the value's column (clcWARENWERT), not rounded to the
// decimals of total prices: a list sums the exact values.

#include "base/bcd.h"

struct TWarenwertArtikel {
    TBcd EKMittel;
    TBcd EKPreis;
    TBcd Preiseinheit;
};

// The places of the goods-value columns.
inline constexpr int WarenwertDecimals = 6;

TBcd Warenwert(const TBcd &menge, const TWarenwertArtikel &artikel, bool divPreiseinheit);
