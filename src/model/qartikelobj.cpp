/*
 * Adds further search fields to the article filter list and gives the supplier's article number
 * its own setter. The other fields have no setter here and are reached through the list.
 */
#include "model/qartikelobj.h"

#include "model/articleerrors.h"
#include "schema/btobjmodell.h"

void TCustomQArtikel::InitOnce()
{
    TArtikelRegeln::InitOnce();
    TZNQueryFilterList &items = FilterList();
    const QString table = MainTable();
    const QString artikel = QStringLiteral("ARTIKEL");
    items.AddInt(table, QStringLiteral("GRUPPELFDNR"));
    items.AddInt(table, QStringLiteral("LAGERLFDNR"));
    // Kept as a pointer for the setter, which uses it unchecked, so InitOnce must have run before.
    FFltLieferantArtikelnr = items.Add(table, QStringLiteral("LIEFERANTARTIKELNR"),
                                       MetaFieldSize(artikel, QStringLiteral("LIEFERANTARTIKELNR")),
                                       TZNQueryFilterStringItem::cwTrimUpper, TZNQueryFilterStringItem::vpTrimUpper);
    items.AddInt(table, QStringLiteral("LIEFERANTLFDNR"));
    items.AddBool(table, QStringLiteral("SHOPARTIKEL"));
    items.Add(table, QStringLiteral("SHOPID"), MetaFieldSize(artikel, QStringLiteral("SHOPID")),
              TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
    items.AddLEDate(table, QStringLiteral("VORLAGEAM"));
}

void TCustomQArtikel::Set_FltLieferantArtikelnr(const QString &value)
{
    FFltLieferantArtikelnr->Set_Value(value);
}

void TCustomQArtikel::CopyFilter(const TZNDBObject &source)
{
    // Called only for its check, and before the base copies, so a wrong source changes nothing;
    // this class has no filter values outside the list.
    FilterSourceOf<TCustomQArtikel>(*this, source);
    TArtikelRegeln::CopyFilter(source);
}
