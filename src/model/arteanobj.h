#pragma once
// The additional EAN codes of an article (ARTEAN, with the article's number
// and description joined), one row per code, each code at most once in the
// table. clcSTATUS tells whether a code's check digit is right ("OK") or not
// ("Fehler"); a wrong one is still stored. A code that exists already is
// refused with EDuplicateValue (articleerrors.h).

#include "model/btobjmodell_articles.h"

// "OK" when the code's check digit is right, else "Fehler": the mark the
// further codes carry and the card's main code shows beside it.
QString EANStatus(const QString &code);

class TCustomArtEAN : public TBaseArtEAN {
public:
    using TBaseArtEAN::TBaseArtEAN;

    void Set_FltArtikelLfdnr(qint64 lfdnr);
    // The code in capitals against the column in capitals, not trimmed.
    void Set_FltEAN(const QString &ean);

    void Post() override;

protected:
    void InitOnce() override;
    void cbCalcFields() override;

private:
    TZNQueryFilterIntItem *FFltArtikelLfdnr = nullptr;
    TZNQueryFilterStringItem *FFltEAN = nullptr;
};
