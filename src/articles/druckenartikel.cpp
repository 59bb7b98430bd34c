/*
 * Feeds article, stock and inventory data to the print engine as variables and table fields. The
 * constructors obtain the database objects, link them and declare the print items on their
 * columns; no rows are chosen there. Init then sets filters and order and opens the leading
 * object, while linked detail rows follow the master's current record. Running sums are kept in
 * print items that change as the rows advance. RegisterArtikelDrucken makes the concrete classes
 * available under their names.
 */
#include "articles/druckenartikel.h"

#include "db/field.h"
#include "forms/moduleregistry.h"
#include "model/btobj.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

// The result can be null when the object has no such column, so a caller with an optional column
// tests it, as the HTML texts do.
TField *Spalte(const TZNDBObject &object, const char *name)
{
    return object.FindField(QLatin1String(name));
}

// The four stock and inventory classes ask for this setting in their constructors, so a print
// object keeps the value it started with.
bool DivPreiseinheit()
{
    return SysSetup().ReadBool(QStringLiteral("ArtBestDivPreiseinheit"));
}

} // namespace

// ---- articles -------------------------------------------------------------------------------------

TDruckenArtikel::TDruckenArtikel(const QString &druckTyp) : TCustomBTHauptDrucken(druckTyp)
{
    FArtikel = TArtikel::GetObjHandle();
    FLieferant = TLieferant::GetObjHandle();
    SetHaupt(FArtikel.get());
    // The base class says whether the article goes out as variables or as table fields. All items
    // below take the same pair, so that article, supplier and sum end up on the same side.
    const bool v = AlsVariable(), f = AlsFeld();
    TArtikel *artikel = FArtikel.get();
    // The supplier object follows this column of the current article, so moving to another article
    // also changes the supplier printed with it.
    FLieferant->Set_Linkfield(Spalte(*artikel, "LIEFERANTLFDNR"));
    AddLink(v, f, FLieferant.get());
    AddZNDBObj(v, f, artikel, -1, true, QString(), true);
    AddZNDBObj(v, f, FLieferant.get(), -1, true, QStringLiteral("Lieferant_"), true);
    AddAdresseItems(v, f, FLieferant.get(), QStringLiteral("Lieferant_"));
    FSummeInventur = AddSumme(v, f, QStringLiteral("SummeInventur"), true);
    Add<TLLFieldItem>(v, f, QStringLiteral("VK1BruttoEuro"), Spalte(*artikel, "VK1BRUTTO"));
    // A text column the article lacks is skipped. Those found go out as LL_HTML, so their markup
    // is rendered and not printed as plain text.
    for (const auto &[name, spalte] : {std::pair{"HTML-Text", "TEXT"}, std::pair{"HTML-Text2", "TEXT2"},
                                       std::pair{"HTML-Text3", "TEXT3"}, std::pair{"HTML-Text4", "TEXT4"},
                                       std::pair{"HTML-Bemerkung", "BEMERKUNG"}})
        if (TField *field = Spalte(*artikel, spalte))
            Add<TLLFieldItem>(v, f, QLatin1String(name), field, LL_HTML);
    ReplaceMark(v, f, artikel);
    // This has to come after the items are added, because it looks them up by their field. A
    // column without an item is passed over.
    for (const char *spalte : {"ARTIKELNR", "FREIFELD1", "FREIFELD2", "FREIFELD3", "FREIFELD4", "FREIFELD5",
                               "FREIFELD6", "EAN", "LIEFERANTARTIKELNR"})
        if (TLLFieldItem *item = FindFieldItem(v, f, Spalte(*artikel, spalte)))
            item->HasBarcode = true;
    // "Lieferant_" is the prefix the supplier's items were given above; the two must change
    // together.
    if (v)
        EMailToVoreinstellung = QStringLiteral("#Lieferant_EMail");
}

TDruckenArtikel::~TDruckenArtikel() = default;

// A key selects a single article, so the order is dropped; it matters just for a list.
void TDruckenArtikel::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    OpenByKeyOrFilter(*FArtikel, filterSource, key == 0 ? orderBy : TOrderByData(), key);
}

// The first row sets the sum and later rows add to it, so the current row is already included.
// With 3 pieces at 2.50 and then 4 at 1.00 the sum reads 7.50, then 11.50.
void TDruckenArtikel::Zeile(bool erste)
{
    const TBcd wert = FArtikel->Get_BCD_BESTAND() * FArtikel->Get_BCD_EKPREIS();
    FSummeInventur->Value = erste ? wert : FSummeInventur->Value + wert;
}

// ---- an article's sales and purchases ------------------------------------------------------------

TCustomDruckenArtPos::TCustomDruckenArtPos(const QString &druckTyp, bool einkauf) : TCustomBTDrucken(druckTyp)
{
    FArtikel = TArtikel::GetObjHandle();
    FPositionen = TAtrpos::GetObjHandle();
    // Supplier and customer are held as their common base class, so one constructor serves
    // purchases and sales. ATRKUNDENLFDNR holds the partner's number in both cases.
    FPartner = einkauf ? TZNObjHandle<TZNDBObject>(TLieferant::GetObj()) : TZNObjHandle<TZNDBObject>(TKunde::GetObj());
    TAtrpos &positionen = *FPositionen;
    positionen.Set_LinkArtikel(FArtikel.get());
    FPartner->Set_Linkfield(Spalte(positionen, "ATRKUNDENLFDNR"));
    AddLink(false, true, FPartner.get());
    MasterObj = FArtikel.get();
    DetailObj = FPositionen.get();

    const QString beleg = einkauf ? QStringLiteral("Bestellung_") : QStringLiteral("Auftrag_");
    const QString partner = einkauf ? QStringLiteral("Lieferant_") : QStringLiteral("Kunde_");
    AddZNDBObj(true, false, FArtikel.get(), -1, true, QString(), true);
    AddZNDBObj(false, true, &positionen, 0, true, QString(), true);
    // The positions are added a second time, starting at the ATR columns, so the document's data
    // appears under "Bestellung_" or "Auftrag_" beside the position's own unprefixed columns.
    AddZNDBObj(false, true, &positionen, positionen.FindPrefix(QStringLiteral("ATR")), true, beleg, false);
    AddZNDBObj(false, true, FPartner.get(), -1, true, partner, true);
    AddLandItems(false, true, &positionen, QStringLiteral("ATRLAND"), beleg);
    ReplaceGruppe(false, true, &positionen, beleg, QStringLiteral("ADRGRUPPE"));
    AddAdresseItems(false, true, FPartner.get(), partner);
    Add<TLLFieldItem>(false, true, einkauf ? QStringLiteral("Bestellungnr") : QStringLiteral("Auftragnr"),
                      Spalte(positionen, "ATRAUFTRAGNR"));
    ReplaceMark(true, false, FArtikel.get());
    // The dashes are placeholders until ExtInit fills in the bounds.
    FDatumVon = Add<TLLConstItem>(true, false, QStringLiteral("DatumVon"), QStringLiteral("-"), LL_TEXT);
    FDatumBis = Add<TLLConstItem>(true, false, QStringLiteral("DatumBis"), QStringLiteral("-"), LL_TEXT);
}

TCustomDruckenArtPos::~TCustomDruckenArtPos() = default;

// Here filterSource is a list of positions, while key is the article's record number. Both dates
// are passed as null.
void TCustomDruckenArtPos::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    ExtInit(filterSource, orderBy, {}, {}, key);
}

// The upper bound bis comes before von. Both have the same type, so swapped arguments would
// compile without complaint.
void TCustomDruckenArtPos::ExtInit(TZNDBObject *positionen, const TOrderByData &orderBy, const QDateTime &bis,
                                   const QDateTime &von, qint64 artikel)
{
    // No filter source is given for the article: the positions list cannot filter it, so the
    // record number alone decides.
    FilterByKeyOrSource(*FArtikel, nullptr, artikel);
    FArtikel->Open();
    if (positionen)
        FPositionen->CopyFilter(*positionen);
    ApplyOrder(*FPositionen, orderBy);
    // These settings follow CopyFilter on purpose, so that the position kind and the dates given
    // here replace whatever the list's filter carried.
    FPositionen->Set_FltPos(true);
    FPositionen->Set_FltDatumVon(von);
    FPositionen->Set_FltDatumBis(bis);
    FDatumVon->Value = DateToStrNull(von);
    FDatumBis->Value = DateToStrNull(bis);
}

// ---- individual prices --------------------------------------------------------------------------------

TDruckenArtikelpreiseArt::TDruckenArtikelpreiseArt(const QString &druckTyp) : TCustomBTDrucken(druckTyp)
{
    FArtikel = TArtikel::GetObjHandle();
    FPreise = TArtikelpreise::GetObjHandle();
    // The price rows follow the current article, so several articles can be printed one after
    // another, each with its own prices.
    FPreise->Set_LinkArtikel(FArtikel.get());
    MasterObj = FArtikel.get();
    DetailObj = FPreise.get();
    AddZNDBObj(true, false, FArtikel.get(), -1, true, QString(), true);
    AddZNDBObj(false, true, FPreise.get(), -1, true, QString(), true);
    Add<TLLFieldItem>(false, true, QStringLiteral("VK"), Spalte(*FPreise, "PREIS"));
    Add<TLLFieldItem>(false, true, QStringLiteral("VKabMen"), Spalte(*FPreise, "ABMEN"));
    ReplaceMark(true, false, FArtikel.get());
}

TDruckenArtikelpreiseArt::~TDruckenArtikelpreiseArt() = default;

void TDruckenArtikelpreiseArt::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    ExtInit(filterSource, QString(), orderBy, key);
}

void TDruckenArtikelpreiseArt::ExtInit(TZNDBObject *artikelListe, const QString &art, const TOrderByData &orderBy,
                                       qint64 key)
{
    // The articles are opened with an empty order, because orderBy is meant for the price rows and
    // is applied to them next.
    OpenByKeyOrFilter(*FArtikel, artikelListe, {}, key);
    ApplyOrder(*FPreise, orderBy);
    FPreise->Set_FltArt(art);
}

// ---- part lists -----------------------------------------------------------------------------------

TDruckenArtstlst::TDruckenArtstlst(const QString &druckTyp) : TCustomBTDrucken(druckTyp)
{
    FArtikel = TArtikel::GetObjHandle();
    FStueckliste = TArtstlst::GetObjHandle();
    TArtstlst &stueckliste = *FStueckliste;
    stueckliste.Set_LinkArtikel(FArtikel.get());
    // The row order is fixed here: SORTIERUNG first, then the article number for rows with equal
    // SORTIERUNG.
    stueckliste.OrderBy({Spalte(stueckliste, "SORTIERUNG"), Spalte(stueckliste, "ARTARTIKELNR")}, false);
    MasterObj = FArtikel.get();
    DetailObj = &stueckliste;
    AddZNDBObj(true, false, FArtikel.get(), -1, true, QString(), true);
    AddZNDBObj(false, true, &stueckliste, -1, true, QString(), true);
    // Both flags are set for these items and the sums below, so a layout can use them as variables
    // as well as in the table.
    Add<TLLFieldItem>(true, true, QStringLiteral("EKGesamtPreis"), Spalte(stueckliste, "clcSUMEKPREIS"));
    Add<TLLFieldItem>(true, true, QStringLiteral("VKGesamtPreis"), Spalte(stueckliste, "clcSUMVKPREIS"));
    FErtrag = AddSumme(true, true, QStringLiteral("SummeErtrag"), true, 0);
    FMenge = AddSumme(true, true, QStringLiteral("SummeMenge"), false, 0);
    FEK = AddSumme(true, true, QStringLiteral("SummeEK"), true, 0);
    FVK = AddSumme(true, true, QStringLiteral("SummeVK"), true, 0);
    ReplaceMark(true, false, FArtikel.get());
}

TDruckenArtstlst::~TDruckenArtstlst() = default;

// The caller's order is ignored, because the constructor has already fixed the order of the part
// list.
void TDruckenArtstlst::Init(TZNDBObject *filterSource, const TOrderByData & /*orderBy*/, qint64 key)
{
    OpenByKeyOrFilter(*FArtikel, filterSource, {}, key);
}

// Adds the current row to the four sums, or starts them with it. Rounding comes after every row,
// not once at the end: three rows of 0.00004 leave 0, where a single final rounding would give
// 0.0001.
void TDruckenArtstlst::Summieren(bool erste)
{
    // Past the last row, or with an empty part list, there is nothing to add and the sums stay as
    // they are. The totals therefore remain available after the final row.
    if (FStueckliste->Eof())
        return;
    const TArtstlst &zeile = *FStueckliste;
    const std::pair<TLLNumericItem *, const char *> summen[] = {
        {FErtrag, "clcSUMERTRAG"}, {FMenge, "MENGE"}, {FEK, "clcSUMEKPREIS"}, {FVK, "clcSUMVKPREIS"}};
    for (const auto &[item, spalte] : summen) {
        const TBcd wert = zeile.FieldByName(QLatin1String(spalte)).AsBcd();
        item->Value = (erste ? wert : item->Value + wert).Round(4);
    }
}

// The base class opens the rows first, so that Summieren finds the first one.
void TDruckenArtstlst::OpenDetail()
{
    TCustomBTDrucken::OpenDetail();
    // Summieren leaves the sums alone when the list is empty, so without this reset an article
    // with no components would show the previous article's totals.
    for (TLLNumericItem *item : {FErtrag, FMenge, FEK, FVK})
        item->Value = TBcd();
    Summieren(true);
}

// The base class must advance first, since Summieren reads the row the part list then stands on.
// The other way round the first row would count twice and the last one not at all.
void TDruckenArtstlst::NextDetail()
{
    TCustomBTDrucken::NextDetail();
    Summieren(false);
}

// ---- stock -------------------------------------------------------------------------------------------------

TDruckenLagerBestand::TDruckenLagerBestand(const QString &druckTyp) : TCustomBTHauptDrucken(druckTyp)
{
    FBestand = TLagerBestand::GetObjHandle();
    FBestand->DivPreiseinheit = DivPreiseinheit();
    SetHaupt(FBestand.get());
    AddZNDBObj(AlsVariable(), AlsFeld(), FBestand.get(), -1, true, QString(), true);
}

TDruckenLagerBestand::~TDruckenLagerBestand() = default;

void TDruckenLagerBestand::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    // Unlike the two grouped stock lists below, this one passes the caller's order on.
    OpenByKeyOrFilter(*FBestand, filterSource, orderBy, key);
}

TDruckenLagerBestandArt::TDruckenLagerBestandArt(const QString &druckTyp) : TCustomBTDrucken(druckTyp)
{
    FArtikel = TArtikel::GetObjHandle();
    FBestand = TLagerBestand::GetObjHandle();
    FBestand->DivPreiseinheit = DivPreiseinheit();
    FBestand->Set_LinkArtikel(FArtikel.get());
    MasterObj = FArtikel.get();
    DetailObj = FBestand.get();
    AddZNDBObj(true, false, FArtikel.get(), -1, true, QString(), true);
    AddZNDBObj(false, true, FBestand.get(), -1, true, QString(), true);
}

TDruckenLagerBestandArt::~TDruckenLagerBestandArt() = default;

void TDruckenLagerBestandArt::Init(TZNDBObject *filterSource, const TOrderByData & /*orderBy*/, qint64 key)
{
    TArtikel &artikel = *FArtikel;
    // The cast gives null for a missing source as well as for one that is not a stock list; in
    // both cases the key alone is used.
    const auto *liste = dynamic_cast<const TCustomLagerBestand *>(filterSource);
    if (key != 0 || !liste) {
        FilterByKeyOrSource(artikel, nullptr, key);
    } else {
        // The stock list's filters are split: article number and description narrow the articles,
        // the store narrows each article's rows. Filterart goes to both objects, since each now
        // carries part of the filter.
        artikel.InitFilter();
        artikel.Set_Filterart(liste->Get_Filterart());
        artikel.Set_FltArtikelnr(liste->Get_FltArtikelnr());
        artikel.Set_FltBezeichnung(liste->Get_FltBezeichnung());
        FBestand->Set_Filterart(liste->Get_Filterart());
        FBestand->Set_FltLager(liste->Get_FltLager());
    }
    // This applies to both branches, so an article chosen by key must have stock rows too. It
    // comes after InitFilter, which starts the filter afresh.
    artikel.Set_FltInLagerBestand(true);
    artikel.Open();
}

TDruckenLagerBestandLgr::TDruckenLagerBestandLgr(const QString &druckTyp) : TCustomBTDrucken(druckTyp)
{
    FLager = TLager::GetObjHandle();
    FBestand = TLagerBestand::GetObjHandle();
    FBestand->DivPreiseinheit = DivPreiseinheit();
    FBestand->Set_LinkLager(FLager.get());
    MasterObj = FLager.get();
    DetailObj = FBestand.get();
    AddZNDBObj(true, false, FLager.get(), -1, true, QString(), true);
    AddZNDBObj(false, true, FBestand.get(), -1, true, QString(), true);
}

TDruckenLagerBestandLgr::~TDruckenLagerBestandLgr() = default;

// The mirror image of the list per article: key is a store's record number here, the store filter
// narrows the master, and article number and description narrow its rows.
void TDruckenLagerBestandLgr::Init(TZNDBObject *filterSource, const TOrderByData & /*orderBy*/, qint64 key)
{
    TLager &lager = *FLager;
    const auto *liste = dynamic_cast<const TCustomLagerBestand *>(filterSource);
    if (key != 0 || !liste) {
        FilterByKeyOrSource(lager, nullptr, key);
    } else {
        lager.InitFilter();
        lager.Set_Filterart(liste->Get_Filterart());
        lager.Set_FltLager(liste->Get_FltLager());
        FBestand->Set_Filterart(liste->Get_Filterart());
        FBestand->Set_FltArtikelnr(liste->Get_FltArtikelnr());
        FBestand->Set_FltBezeichnung(liste->Get_FltBezeichnung());
    }
    // Set after both branches, so a store picked by key is also bound to having stock rows.
    lager.Set_FltInLagerBestand(true);
    lager.Open();
}

// ---- inventory ---------------------------------------------------------------------------------------------

TDruckenInventur::TDruckenInventur(const QString &druckTyp) : TCustomBTDrucken(druckTyp)
{
    FInventur = TInventur::GetObjHandle();
    FInventur->DivPreiseinheit = DivPreiseinheit();
    // The inventory has no master object. Its rows are the detail, and SingleMaster stands in for
    // the missing master.
    DetailObj = FInventur.get();
    SingleMaster = true;
    AddZNDBObj(false, true, FInventur.get(), -1, true, QString(), true);
    FInventurVom = Add<TLLConstItem>(true, false, QStringLiteral("InventurVom"), QString(), LL_TEXT);
}

TDruckenInventur::~TDruckenInventur() = default;

void TDruckenInventur::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    OpenByKeyOrFilter(*FInventur, filterSource, orderBy, key);
    // The reference day is read from the object's own filter, so this must follow
    // OpenByKeyOrFilter, which takes the list's filter over.
    const QDateTime &stichtag = FInventur->Get_FltStichtag();
    // The time of day is cut off before formatting: a reference day of 31 December, 17:30 is
    // passed on as 31 December, 0:00. An invalid day gives an empty text and does not reach
    // DateToStrNull.
    FInventurVom->Value = stichtag.isValid() ? DateToStrNull(QDateTime(stichtag.date(), QTime(0, 0))) : QString();
}

// A new concrete print class needs its own line here. TCustomDruckenArtPos has none, because its
// constructor is protected and it is used just through its two derived classes.
void RegisterArtikelDrucken()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterDruckenClassOf<TDruckenArtikel>("TDruckenArtikel");
    registry.RegisterDruckenClassOf<TDruckenArtKun>("TDruckenArtKun");
    registry.RegisterDruckenClassOf<TDruckenArtLfr>("TDruckenArtLfr");
    registry.RegisterDruckenClassOf<TDruckenArtikelpreiseArt>("TDruckenArtikelpreiseArt");
    registry.RegisterDruckenClassOf<TDruckenArtstlst>("TDruckenArtstlst");
    registry.RegisterDruckenClassOf<TDruckenArtSernr>("TDruckenArtSernr");
    registry.RegisterDruckenClassOf<TDruckenLagerBestand>("TDruckenLagerBestand");
    registry.RegisterDruckenClassOf<TDruckenLagerBestandArt>("TDruckenLagerBestandArt");
    registry.RegisterDruckenClassOf<TDruckenLagerBestandLgr>("TDruckenLagerBestandLgr");
    registry.RegisterDruckenClassOf<TDruckenInventur>("TDruckenInventur");
}
