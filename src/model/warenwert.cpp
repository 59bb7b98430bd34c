/*
 * Values a quantity at the average purchase price, or at the purchase price when the average is
 * zero: 10 pieces at 2.50 with a price unit of 100 give 25 / 100 = 0.25.
 */
#include "model/warenwert.h"

#include "base/znbcd.h"

TBcd Warenwert(const TBcd &menge, const TWarenwertArtikel &artikel, bool divPreiseinheit)
{
    const TBcd einzelwert = IsZero(artikel.EKMittel) ? artikel.EKPreis : artikel.EKMittel;
    TBcd wert = menge * einzelwert;
    if (!divPreiseinheit && !IsZero(artikel.Preiseinheit))
        wert = wert / artikel.Preiseinheit;
    return MyRound(wert, WarenwertDecimals);
}
