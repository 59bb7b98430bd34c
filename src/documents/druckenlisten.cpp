/*
 * Feeds the print engine with lists of open items, sales documents and purchase documents, and
 * with address and article labels. The constructors build the print items: they pick the table
 * objects, link partner rows through a key column and register columns under prefixes such as
 * "Kunde_". An Init or ExtInit then sets filter and order and opens the main object, so it has to
 * run after construction and before printing. Lists supply their rows as detail, labels run one
 * master per document or position. The running totals are updated row by row while the engine
 * moves through the data.
 */
#include "documents/druckenlisten.h"

#include "base/znbcd.h"
#include "db/field.h"
#include "forms/moduleregistry.h"
#include "model/btobj.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

// The returned field serves for linking, for ordering and as the key by which an already
// registered print item is found, replaced or deleted, so those places have to name the same
// column of the same object.
TField *Spalte(const TZNDBObject &object, const char *name)
{
    return object.FindField(QLatin1String(name));
}

// A linked object opened again with every row of the main object, bound
// through the main object's column.
void Verbinde(TCustomBTDrucken &drucken, bool onMaster, TZNDBObject &haupt, TZNDBObject &verweis,
              const char *spalte)
{
    verweis.Set_Linkfield(Spalte(haupt, spalte));
    // The two flags exclude each other: true gives (true, false), which ties the link to the
    // master row, false gives (false, true), which ties it to the detail row. The flag has to
    // match the side on which the linked object's columns are registered.
    drucken.AddLink(onMaster, !onMaster, &verweis);
}

// The running sum after a row: the row's amount rounded to the total-price
// decimals, added, and the sum rounded again.
void Addiere(TLLNumericItem *summe, const TBcd &betrag, bool erste = false)
{
    // Rounding each amount first keeps the total equal to the sum of the rounded amounts. With two
    // decimals, 1.004 and 1.004 give 1.00 + 1.00 = 2.00, where the unrounded sum 2.008 would give
    // 2.01. With erste set the old value is dropped and the sum starts again at zero.
    summe->Value = MyRoundGPreis((erste ? TBcd() : summe->Value) + MyRoundGPreis(betrag));
}

} // namespace

// ---- open items ---------------------------------------------------------------------------------------

TDruckenOP::TDruckenOP(const QString &druckTyp) : TCustomBTHauptDrucken(druckTyp)
{
    FOffpos = TOffpos::GetObjHandle();
    FBeleg = TAtrBst::GetObjHandle();
    FAdresse = TZNObjHandle<TZNDBObject>(TAdressen::GetObj());
    SetHaupt(FOffpos.get());
    // The base class decides whether the rows are offered as variables or as table fields. The
    // same pair goes into each registration below and v also picks the side of the links, so
    // linked rows and printed items stay on one side.
    const bool v = AlsVariable(), f = AlsFeld();
    TOffpos &offpos = *FOffpos;
    Verbinde(*this, v, offpos, *FBeleg, "AUFTRAGLFDNR");
    Verbinde(*this, v, offpos, *FAdresse, "KUNDENLFDNR");
    // The item's own columns go in without a prefix; the document and the address follow with
    // "Auftrag_" and "Kunde_", which keeps columns of the same name apart.
    AddZNDBObj(v, f, &offpos, -1, false, QString(), true);
    // The open amount as the list shows it, the customer's credit once a
    // payment paid the dunning fee and interest: the forms print it by its
    // column's name.
    if (TLLFieldItem *offen = FindFieldItem(v, f, Spalte(offpos, "OFFENERBETRAG")))
        offen->Set_Field(Spalte(offpos, "clcOFFENERBETRAG"));
    AddZNDBObj(v, f, FBeleg.get(), -1, true, QStringLiteral("Auftrag_"), true);
    AddZNDBObj(v, f, FAdresse.get(), -1, true, QStringLiteral("Kunde_"), true);
    AddLandItems(v, f, FBeleg.get(), QStringLiteral("LAND"), QStringLiteral("Auftrag_"));
    AddAdresseItems(v, f, FAdresse.get(), QStringLiteral("Kunde_"));
    // The three totals carry the footer flag of List & Label, so a form can use them in the
    // table's footer lines.
    const qint32 fuss = LL_TABLE_FOOTERFIELD;
    FOffen = AddSumme(v, f, QStringLiteral("SummeOffenerBetrag"), true, fuss);
    FAuftragswert = AddSumme(v, f, QStringLiteral("SummeAuftragswert"), true, fuss);
    FZahlbetrag = AddSumme(v, f, QStringLiteral("SummeZahlbetrag"), true, fuss);
    ReplaceMark(v, f, &offpos);
    if (v)
        EMailToVoreinstellung = QStringLiteral("#Kunde_EMail");
}

TDruckenOP::~TDruckenOP() = default;

void TDruckenOP::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    OpenByKeyOrFilter(*FOffpos, filterSource, orderBy, key);
}

// Takes the filter from the list, hence the 0 in place of a key. The side is set afterwards, so
// the "A" or "B" chosen here is the last value written before the object is opened.
void TDruckenOP::ExtInit(bool verkauf, TZNDBObject *liste, const TOrderByData &orderBy)
{
    FilterByKeyOrSource(*FOffpos, liste, 0);
    FOffpos->Set_FltArt(verkauf ? QStringLiteral("A") : QStringLiteral("B"));
    ApplyOrder(*FOffpos, orderBy);
    FOffpos->Open();
}

void TDruckenOP::Zeile(bool erste)
{
    const TOffpos &offpos = *FOffpos;
    // The open total is taken from Mahnkosten().Offen and not from the printed item, which the
    // constructor points at clcOFFENERBETRAG. A change to how the open amount is worked out has to
    // reach both, or the column and its total drift apart.
    Addiere(FOffen, offpos.Mahnkosten().Offen, erste);
    Addiere(FAuftragswert, offpos.FieldByName(QStringLiteral("AUFTRAGSWERT")).AsBcd(), erste);
    Addiere(FZahlbetrag, offpos.FieldByName(QStringLiteral("GEZAHLT")).AsBcd(), erste);
}

// ---- the list of sales documents ------------------------------------------------------------------

TDruckenAtrListe::TDruckenAtrListe(const QString &druckTyp) : TCustomBTDrucken(druckTyp)
{
    FAuftrag = TAuftrag::GetObjHandle();
    FKunde = TKunde::GetObjHandle();
    FVertreter = TMitarbeiter::GetObjHandle();
    TAuftrag &auftrag = *FAuftrag;
    // Gives the list a default order by document number; ExtInit hands the caller's order to
    // ApplyOrder later, just before opening.
    auftrag.OrderBy({Spalte(auftrag, "AUFTRAGNR")}, false, QStringLiteral("ISO8859_1"));
    // The documents are the table rows under a single master, so partner and representative are
    // linked on the detail side and follow each row.
    DetailObj = &auftrag;
    SingleMaster = true;
    Verbinde(*this, false, auftrag, *FKunde, "KUNDENLFDNR");
    Verbinde(*this, false, auftrag, *FVertreter, "VERTRETERLFDNR");
    AddZNDBObj(false, true, &auftrag, -1, true, QString(), true);
    AddZNDBObj(false, true, FKunde.get(), -1, true, QStringLiteral("Kunde_"), true);
    AddZNDBObj(false, true, FVertreter.get(), -1, true, QStringLiteral("Vertreter_"), true);
    AddLandItems(false, true, &auftrag, QStringLiteral("LAND"), QString());
    AddAdresseItems(false, true, FKunde.get(), QStringLiteral("Kunde_"));
    AddAdresseItems(false, true, FVertreter.get(), QStringLiteral("Vertreter_"));
    ReplaceMark(false, true, &auftrag);
    FDatumVon = Add<TLLConstItem>(true, false, QStringLiteral("DatumVon"), QString(), LL_TEXT);
    FDatumBis = Add<TLLConstItem>(true, false, QStringLiteral("DatumBis"), QString(), LL_TEXT);
    Add<TLLNumericItem>(true, false, QStringLiteral("Anzahl"), TBcd(), LL_NUMERIC);
    // Replaces the plain column by an item of its own, which Summieren fills with the type's
    // number as text. This has to come after AddZNDBObj, which registers the column's item in the
    // first place.
    DeleteFieldItem(false, true, Spalte(auftrag, "AUFTRAGART"));
    FAuftragart = Add<TLLConstItem>(false, true, QStringLiteral("Auftragart"), QString(), LL_TEXT);
    // The totals are registered both as variables and as fields. The three "Bez" sums take only
    // paid amounts: value and net by the document's paid flag, commission by its own flag.
    FWert = AddSumme(true, true, QStringLiteral("SummeAuftragswert"), true);
    FNetto = AddSumme(true, true, QStringLiteral("SummeAuftragswertNetto"), true);
    FProvision = AddSumme(true, true, QStringLiteral("SummeProvision"), true);
    FBezWert = AddSumme(true, true, QStringLiteral("SummeBezAuftragswert"), true);
    FBezNetto = AddSumme(true, true, QStringLiteral("SummeBezAuftragswertNetto"), true);
    FBezProvision = AddSumme(true, true, QStringLiteral("SummeBezProvision"), true);
}

TDruckenAtrListe::~TDruckenAtrListe() = default;

// The key is not used here. Whether filterSource has an effect depends on the default of Gelistet
// in TAtrListeAuswahl, since ExtInit copies the filter only when that is set.
void TDruckenAtrListe::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 /*key*/)
{
    ExtInit(filterSource, TAtrListeAuswahl(), orderBy);
}

void TDruckenAtrListe::ExtInit(TZNDBObject *liste, const TAtrListeAuswahl &auswahl, const TOrderByData &orderBy)
{
    TAuftrag &auftrag = *FAuftrag;
    // Gelistet takes precedence over Markiert: the marks count only when Gelistet is off. With
    // Gelistet set and no list, neither filter is applied here.
    if (auswahl.Gelistet && liste)
        auftrag.CopyFilter(*liste);
    else if (!auswahl.Gelistet && auswahl.Markiert)
        auftrag.Set_FltMark(1);
    // A bound counts only if the period is switched on and its date is valid. With a valid start
    // and no end, both setters still run and the end is handed over as an invalid date, while the
    // printed DatumBis stays empty.
    const bool von = auswahl.Zeitraum && auswahl.Von.isValid();
    const bool bis = auswahl.Zeitraum && auswahl.Bis.isValid();
    if (von || bis) {
        auftrag.Set_FltDatumVon(auswahl.Von);
        auftrag.Set_FltDatumBis(auswahl.Bis);
    }
    // A representative number of 0 means no restriction to one person; HatVertreter below is
    // handed over in either case.
    if (auswahl.Vertreter != 0)
        auftrag.Set_FltVertreterLfdnr(auswahl.Vertreter);
    auftrag.Set_FltHasVertreter(auswahl.HatVertreter);
    // With all six types chosen there is nothing to restrict and no type filter is set. As soon as
    // one is off, all six flags are written: for AN and RG alone, two go in as true and four as
    // false.
    if (!(auswahl.AN && auswahl.AB && auswahl.LS && auswahl.RG && auswahl.RB && auswahl.GS)) {
        auftrag.Set_FltAN(auswahl.AN);
        auftrag.Set_FltAB(auswahl.AB);
        auftrag.Set_FltLS(auswahl.LS);
        auftrag.Set_FltRG(auswahl.RG);
        auftrag.Set_FltRB(auswahl.RB);
        auftrag.Set_FltGS(auswahl.GS);
    }
    ApplyOrder(auftrag, orderBy);
    // Filters and order have to be complete by now, because opening the object reads with them.
    auftrag.Open();
    FDatumVon->Value = von ? DateToStrNull(auswahl.Von) : QString();
    FDatumBis->Value = bis ? DateToStrNull(auswahl.Bis) : QString();
}

void TDruckenAtrListe::Summieren()
{
    const TAuftrag &auftrag = *FAuftrag;
    // Past the last row, or on an empty list, nothing is added and the totals and Auftragart keep
    // their last values for whatever is printed after the rows.
    if (auftrag.Eof())
        return;
    // The two net parts are added unrounded, and Addiere rounds their sum once. Rounding each part
    // separately could shift the result by a last digit.
    const TBcd netto = auftrag.Get_BCD_ENDBETRAG1NETTO() + auftrag.Get_BCD_ENDBETRAG2NETTO();
    Addiere(FWert, auftrag.Get_BCD_ENDBETRAG());
    Addiere(FNetto, netto);
    Addiere(FProvision, auftrag.Get_BCD_PROVISIONSBETRAG());
    if (auftrag.Get_ALSBEZAHLTGEBUCHT()) {
        Addiere(FBezWert, auftrag.Get_BCD_ENDBETRAG());
        Addiere(FBezNetto, netto);
    }
    // Commission is checked apart from the payment of the document, so a paid document with open
    // commission raises the paid value and net sums but not this one.
    if (auftrag.Get_PROVISIONBEZAHLT())
        Addiere(FBezProvision, auftrag.Get_BCD_PROVISIONSBETRAG());
    FAuftragart->Value = QString::number(auftrag.Get_AUFTRAGART());
}

void TDruckenAtrListe::OpenDetail()
{
    // The base opens the rows first, then the sums are cleared and the first row is added.
    // Clearing here matters because Summieren does not reset anything itself; without it a second
    // run would continue from the old totals.
    TCustomBTDrucken::OpenDetail();
    for (TLLNumericItem *summe : {FWert, FNetto, FProvision, FBezWert, FBezNetto, FBezProvision})
        summe->Value = TBcd();
    Summieren();
}

void TDruckenAtrListe::NextDetail()
{
    // Move first, then add: for values 10, 20 and 30 the total reads 10 after opening, then 30 and
    // 60, and stays 60 at the end. Adding before the move would count the first row twice.
    TCustomBTDrucken::NextDetail();
    Summieren();
}

// ---- the list of purchase documents ----------------------------------------------------------------

TDruckenBstListe::TDruckenBstListe(const QString &druckTyp) : TCustomBTDrucken(druckTyp)
{
    // Same layout as the sales list, documents as rows under one master, but without totals, so no
    // work is needed per row. Init here does pass the key on.
    FBestellung = TBestellung::GetObjHandle();
    FLieferant = TLieferant::GetObjHandle();
    DetailObj = FBestellung.get();
    SingleMaster = true;
    Verbinde(*this, false, *FBestellung, *FLieferant, "KUNDENLFDNR");
    AddZNDBObj(false, true, FBestellung.get(), -1, true, QString(), true);
    AddZNDBObj(false, true, FLieferant.get(), -1, true, QStringLiteral("Lieferant_"), true);
    AddLandItems(false, true, FBestellung.get(), QStringLiteral("LAND"), QString());
    AddAdresseItems(false, true, FLieferant.get(), QStringLiteral("Lieferant_"));
    ReplaceMark(false, true, FBestellung.get());
}

TDruckenBstListe::~TDruckenBstListe() = default;

void TDruckenBstListe::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    OpenByKeyOrFilter(*FBestellung, filterSource, orderBy, key);
}

// ---- address and other labels -------------------------------------------------------------------------

TCustomDruckenBelegEtikett::TCustomDruckenBelegEtikett(const QString &druckTyp, bool einkauf, bool sonstiges)
    : TCustomBTDrucken(druckTyp)
{
    if (einkauf) {
        FBeleg = TZNObjHandle<TZNDBObject>(TBestellung::GetObj());
        FPartner = TZNObjHandle<TZNDBObject>(TLieferant::GetObj());
    } else {
        FBeleg = TZNObjHandle<TZNDBObject>(TAuftrag::GetObj());
        FPartner = TZNObjHandle<TZNDBObject>(TKunde::GetObj());
        // A second customer object, because customer and delivery address can be different rows of
        // the same table and both have to be current at once. Purchase labels leave this handle
        // empty, which the check further down relies on.
        FLieferadr = TZNObjHandle<TZNDBObject>(TKunde::GetObj());
    }
    TZNDBObject &beleg = *FBeleg;
    // Each document is one master with a single detail, so its columns are registered as variables
    // and the links follow the master row.
    MasterObj = &beleg;
    SingleDetail = true;
    const QString partner = einkauf ? QStringLiteral("Lieferant_") : QStringLiteral("Kunde_");
    Verbinde(*this, true, beleg, *FPartner, "KUNDENLFDNR");
    AddZNDBObj(true, false, &beleg, -1, true, QString(), true);
    AddZNDBObj(true, false, FPartner.get(), -1, true, partner, true);
    AddLandItems(true, false, &beleg, QStringLiteral("LAND"), QString());
    AddAdresseItems(true, false, FPartner.get(), partner);
    if (FLieferadr) {
        Verbinde(*this, true, beleg, *FLieferadr, "LFDNRZWEITADRESSE");
        AddZNDBObj(true, false, FLieferadr.get(), -1, true, QStringLiteral("LieferAdr_"), true);
        AddAdresseItems(true, false, FLieferadr.get(), QStringLiteral("LieferAdr_"));
    }
    ReplaceMark(true, false, &beleg);
    Add<TLLFieldItem>(true, false, QStringLiteral("KdNr"), Spalte(*FPartner, "NR"), LL_TEXT)->HasBarcode = true;
    if (TLLFieldItem *plz = FindFieldItem(true, false, Spalte(*FPartner, "PLZ")))
        plz->HasBarcode = true;
    if (sonstiges && !einkauf) {
        Add<TLLConstItem>(true, false, QStringLiteral("Euro"), QStringLiteral("J"), LL_TEXT);
        Add<TLLFieldItem>(true, false, QStringLiteral("EndbetragEuro"), Spalte(beleg, "ENDBETRAG"));
    }
    // The default recipient names a print item after the "#", so it has to follow the prefixes
    // used above: "#Lieferant_EMail" or "#Kunde_EMail" for the partner, "#EMail" for the item
    // without a prefix.
    EMailToVoreinstellung = sonstiges ? QStringLiteral("#EMail") : u'#' + partner + QStringLiteral("EMail");
}

TCustomDruckenBelegEtikett::~TCustomDruckenBelegEtikett() = default;

void TCustomDruckenBelegEtikett::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key)
{
    OpenByKeyOrFilter(*FBeleg, filterSource, orderBy, key);
}

// The list's filter is taken first and then narrowed: 'E' to the document with the given key, 'M'
// to the marked ones. With another modus the list's filter stands as it is, and key is read only
// for 'E'.
void TCustomDruckenBelegEtikett::ExtInit(TZNDBObject *liste, const TOrderByData &orderBy, qint64 key, QChar modus)
{
    TZNDBObject &beleg = *FBeleg;
    FilterByKeyOrSource(beleg, liste, 0);
    ApplyOrder(beleg, orderBy);
    if (modus == u'E')
        beleg.Set_FltLFdnr(key);
    else if (modus == u'M')
        beleg.Set_FltMark(1);
    beleg.Open();
}

// ---- article labels -----------------------------------------------------------------------------------

TCustomDruckenArtEtikett::TCustomDruckenArtEtikett(const QString &druckTyp, bool einkauf) : TCustomBTDrucken(druckTyp)
{
    FPositionen = TAtrpos::GetObjHandle();
    FArtikel = TArtikel::GetObjHandle();
    FPartner = einkauf ? TZNObjHandle<TZNDBObject>(TLieferant::GetObj()) : TZNObjHandle<TZNDBObject>(TKunde::GetObj());
    TAtrpos &positionen = *FPositionen;
    // Each position is a master of its own, with its article and partner linked to it; this lets
    // PrintMasterCount set the number of labels per position.
    MasterObj = &positionen;
    SingleDetail = true;
    const QString partner = einkauf ? QStringLiteral("Lieferant_") : QStringLiteral("Kunde_");
    Verbinde(*this, true, positionen, *FArtikel, "ARTIKELLFDNR");
    Verbinde(*this, true, positionen, *FPartner, "ATRKUNDENLFDNR");
    AddZNDBObj(true, false, &positionen, -1, true, QString(), true);
    AddZNDBObj(true, false, FArtikel.get(), -1, true, QStringLiteral("Artikel_"), true);
    AddZNDBObj(true, false, FPartner.get(), -1, einkauf, partner, true);
    if (!einkauf)
        EMailToVoreinstellung = QStringLiteral("#Kunde_EMail");
    // Read once when the object is built, from a separate user setting for each side and true if
    // none is stored. A later change of the setting affects only objects built afterwards.
    FNachMenge = UserSetup().ReadBoolDef(
        einkauf ? QStringLiteral("BstDruckArtEtikNachMenge") : QStringLiteral("AtrDruckArtEtikNachMenge"), true);
}

TCustomDruckenArtEtikett::~TCustomDruckenArtEtikett() = default;

// Here the key is the number of a document, not of a position, and the filter source is ignored.
// InitFilter has to stay ahead of the setters, which build on a fresh filter.
void TCustomDruckenArtEtikett::Init(TZNDBObject * /*filterSource*/, const TOrderByData &orderBy, qint64 key)
{
    TAtrpos &positionen = *FPositionen;
    positionen.InitFilter();
    positionen.Set_FltAuftragLfdnr(key);
    positionen.Set_FltPos(true);
    ApplyOrder(positionen, orderBy);
    positionen.Open();
}

int TCustomDruckenArtEtikett::PrintMasterCount()
{
    const TAtrpos &position = *FPositionen;
    // Worked out from the position that is current at the call, together with the copies asked
    // for, so the result holds for that position only and must not be kept for the next one.
    return EtikettenAnzahl(position.Get_POSITIONANZEIGEN(), position.Get_BCD_MENGE(), Ausdrucke, FNachMenge);
}

// The classes become known to the registry only when this function is called, so it has to run
// before one is requested, and a new print class of this kind needs its own entry here.
void RegisterListenDrucken()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterDruckenClassOf<TDruckenOP>("TDruckenOP");
    registry.RegisterDruckenClassOf<TDruckenAtrListe>("TDruckenAtrListe");
    registry.RegisterDruckenClassOf<TDruckenBstListe>("TDruckenBstListe");
    registry.RegisterDruckenClassOf<TDruckenAtrEtikettAdr>("TDruckenAtrEtikettAdr");
    registry.RegisterDruckenClassOf<TDruckenAtrEtikettSonstiges>("TDruckenAtrEtikettSonstiges");
    registry.RegisterDruckenClassOf<TDruckenAtrEtikettArt>("TDruckenAtrEtikettArt");
    registry.RegisterDruckenClassOf<TDruckenBstEtikettAdr>("TDruckenBstEtikettAdr");
    registry.RegisterDruckenClassOf<TDruckenBstEtikettSonstiges>("TDruckenBstEtikettSonstiges");
    registry.RegisterDruckenClassOf<TDruckenBstEtikettArt>("TDruckenBstEtikettArt");
}
