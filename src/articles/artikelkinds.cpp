/*
 * Classifies an object by dynamic_cast alone, so derived classes match too and an unrelated object
 * gets an empty result. An inactive or empty article keeps its kind but names no form to open.
 */
#include "articles/artikelkinds.h"

#include "model/btobj_articles.h"

TNavigatorKind ArtikelNavigatorKind(const TZNDBObject &object)
{
    if (dynamic_cast<const TCustomArtikel *>(&object)) {
        const bool row = object.Get_Active() && !object.IsEmpty();
        return {nkArtikel, row ? QStringLiteral("TfrmArtikel") : QString()};
    }
    if (dynamic_cast<const TCustomQArtikel *>(&object))
        return {nkQArtikel, QString()};
    return {};
}

std::optional<TDokumentRecord> ArtikelDokumentRecord(const TZNDBObject &object)
{
    if (const auto *artikel = dynamic_cast<const TCustomArtikel *>(&object))
        return TDokumentRecord{daArtikel, artikel->Get_ARTIKELNR(), QString()};
    return std::nullopt;
}
