#pragma once
// The article query object on znqQArtikel: ARTIKEL alone, without joins, so
// that reading one article by number, EAN code, supplier article number or
// LFDNR is a single-table select. Posting, the positions of the document
// editor, the order import and the main-article update take it. Its price,
// numbering, template, main-article and delete rules are those of every
// article row (artikelregeln.h), the moving average purchase price and the
// price group of a quantity among them.

#include "model/artikelregeln.h"
#include "model/btobjmodell_articles.h"

class TCustomQArtikel : public TArtikelRegeln<TBaseQArtikel> {
public:
    using TArtikelRegeln::TArtikelRegeln;

    // The supplier's article number, trimmed and in capitals, against the
    // trimmed column in capitals.
    void Set_FltLieferantArtikelnr(const QString &value);

    // Raises EFilterCopyMismatch for a source that is no article query object.
    void CopyFilter(const TZNDBObject &source) override;

protected:
    void InitOnce() override;

private:
    TZNQueryFilterStringItem *FFltLieferantArtikelnr = nullptr;
};
