/*
 * Adds to the shared article rules what the article lists need: more search conditions, a supplier
 * as master, sales prices worked out from a surcharge, and texts and free fields by number.
 * Conditions created in InitOnce live in the base's filter list. The stock flag and the supplier
 * link are plain members, so their setters ask for a new query, PrepareFilterListe writes their
 * SQL and PrepareParameter supplies the link's value. The price methods only fill the current row;
 * posting it is left to the caller.
 */
#include "model/artikelobj.h"

#include "base/znbcd.h"
#include "model/articleerrors.h"
#include "schema/btobjmodell.h"

// ---- life cycle and search items -------------------------------------------------------------

void TCustomArtikel::InitOnce()
{
    TArtikelRegeln::InitOnce();
    TZNQueryFilterList &items = FilterList();
    const QString table = MainTable();
    // The group name belongs to the joined ARTGRUP, not to the main table, so this item names its
    // table itself.
    FFltGruppe = items.Add(QStringLiteral("ARTGRUP"), QStringLiteral("GRUPPE"),
                           MetaFieldSize(QStringLiteral("ARTGRUP"), QStringLiteral("GRUPPE")),
                           TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
    FFltGruppeLfdnr = items.AddInt(table, QStringLiteral("GRUPPELFDNR"));
    FFltLieferantLfdnr = items.AddInt(table, QStringLiteral("LIEFERANTLFDNR"));
    FFltShopArtikel = items.AddBool(table, QStringLiteral("SHOPARTIKEL"));
    FFltShopID = items.Add(table, QStringLiteral("SHOPID"), MetaFieldSize(QStringLiteral("ARTIKEL"), QStringLiteral("SHOPID")),
                           TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
}

void TCustomArtikel::Init()
{
    TArtikelRegeln::Init();
    MarkByUser = true;
    FLinkLieferant = nullptr;
}

void TCustomArtikel::InitFilter()
{
    TArtikelRegeln::InitFilter();
    // The flag is no item of the filter list, so it has to be cleared here.
    FFltInLagerBestand = false;
}

void TCustomArtikel::CopyFilter(const TZNDBObject &source)
{
    // The cast comes first so that a source of the wrong kind raises before anything has been
    // copied.
    const auto &artikel = FilterSourceOf<TCustomArtikel>(*this, source);
    TArtikelRegeln::CopyFilter(source);
    FFltInLagerBestand = artikel.FFltInLagerBestand;
}

void TCustomArtikel::Set_FltGruppe(const QString &value) { FFltGruppe->Set_Value(value); }
void TCustomArtikel::Set_FltGruppeLfdnr(qint64 value) { FFltGruppeLfdnr->Set_Value(value); }
void TCustomArtikel::Set_FltLieferantLfdnr(qint64 value) { FFltLieferantLfdnr->Set_Value(value); }
void TCustomArtikel::Set_FltShopArtikel(int value) { FFltShopArtikel->Set_Value(quint8(value)); }
void TCustomArtikel::Set_FltShopID(const QString &value) { FFltShopID->Set_Value(value); }

void TCustomArtikel::Set_FltInLagerBestand(bool value)
{
    FFltInLagerBestand = value;
    MustGenQuery();
}

void TCustomArtikel::Set_LinkLieferant(const TCustomLieferant *lieferant)
{
    // Only the pointer is kept, and it is read again whenever parameters are bound: the supplier
    // object must outlive the link, or the link must be removed first.
    FLinkLieferant = lieferant;
    MustGenQuery();
}

void TCustomArtikel::PrepareFilterListe()
{
    TArtikelRegeln::PrepareFilterListe();
    if (FFltInLagerBestand)
        QuerySlave().AddAndFilter(QStringLiteral("exists (select LFDNR from LAGERBESTAND where ARTIKELLFDNR=")
                                  + MainTable() + QStringLiteral(".LFDNR)"));
    if (FLinkLieferant)
        QuerySlave().AddFilter(MainTable(), QStringLiteral("LIEFERANTLFDNR"), QStringLiteral("LINKLIEFERANTLFDNR"));
}

void TCustomArtikel::PrepareParameter(TParams &params)
{
    TArtikelRegeln::PrepareParameter(params);
    // Must test the same condition as PrepareFilterListe, because the parameter stands in the SQL
    // only while a link is set.
    if (FLinkLieferant)
        params.ParamByName(QStringLiteral("LINKLIEFERANTLFDNR")).SetAsInteger(FLinkLieferant->Get_LFDNR());
}

// ---- prices from a surcharge -------------------------------------------------------------------

void TCustomArtikel::clcPlusChangeValue(const TBcd &aufschlag)
{
    // A purchase price of 80 with a surcharge of 25 gives 80 * 1.25 = 100 net; the true has the
    // gross price worked out anew from it.
    VK1ChangeValue(MyRoundPreis(Get_BCD_EKPREIS() * (TBcd(1) + aufschlag / TBcd(100))), true);
    HauptartikelAktualisieren = true;
}

void TCustomArtikel::PlusChangeValue(int gruppe, const TBcd &aufschlag)
{
    VKChangeValue(gruppe, MyRoundPreis(Get_BCD_EKPREIS() * (TBcd(1) + aufschlag / TBcd(100))));
    // VKChangeValue does not set this flag itself; without it the next post would not recalculate
    // the main articles.
    HauptartikelAktualisieren = true;
}

// ---- texts and free fields by number -------------------------------------------------------------

TField *TCustomArtikel::FreifeldField(int nummer) const
{
    switch (nummer) {
    case 1: return FFldFREIFELD1;
    case 2: return FFldFREIFELD2;
    case 3: return FFldFREIFELD3;
    case 4: return FFldFREIFELD4;
    case 5: return FFldFREIFELD5;
    case 6: return FFldFREIFELD6;
    case 7: return FFldFREIFELD7;
    default: return nullptr;
    }
}

QString TCustomArtikel::Get_Freifeld(int nummer) const
{
    const TField *field = FreifeldField(nummer);
    return field ? field->AsString() : QString();
}

void TCustomArtikel::Set_Freifeld(int nummer, const QString &text)
{
    if (TField *field = FreifeldField(nummer))
        field->SetAsString(text);
}

QString TCustomArtikel::Get_TextFrom(int nummer) const
{
    switch (nummer) {
    case 2: return Get_TEXT2();
    case 3: return Get_TEXT3();
    case 4: return Get_TEXT4();
    default: return Get_TEXT();
    }
}

void TCustomArtikel::Set_TextFrom(int nummer, const QString &text)
{
    switch (nummer) {
    case 2: Set_TEXT2(text); break;
    case 3: Set_TEXT3(text); break;
    case 4: Set_TEXT4(text); break;
    // Numbers such as 0 or 7 also end here and overwrite TEXT, whereas Set_Freifeld ignores a
    // number it does not know.
    default: Set_TEXT(text); break;
    }
}
