/*
 * Prints sales and purchase documents: one class opens a document with its partner, addresses and
 * positions, offers them to the form as items and fills in values that no field holds. The
 * constructor links the data objects and builds the items; ExtInit then fixes kind, rights, head
 * and foot texts. For each document FirstMaster sets the document's values and tax date, after
 * which OpenDetail and NextDetail send the rows through CalcDetail, whose running sums depend on
 * row order. An export can go out with a mail or follow the print. Some items exist for sales
 * only, so shared code tests them first.
 */
#include "documents/druckenbeleg.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/field.h"
#include "forms/atrexportmod.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "model/modelcontext.h"
#include "model/prglib.h"
#include "model/stsatzobj.h"
#include "posting/lagerbuchung.h"
#include "posting/opbuchung.h"
#include "printing/druckmail.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printing/llvalue.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/boundstatement.h"
#include "schema/landart.h"
#include "schema/setupstores.h"

#include <QDir>

namespace {

// The export needs these rights before it runs on printing.
constexpr int RechtAuftragExport = 49167;
constexpr int RechtBestellungExport = 57355;

// The head and foot texts of the kinds, by side and kind.
struct TKopfFuss {
    // Keys of two texts in SysSetupBin. ExtInit picks the pair by kind minus one, so the rows
    // below have to stay in the order of the kinds.
    const char *Kopf, *Fuss;
};
const TKopfFuss kAtrKopfFuss[] = {{"AtrANKopf", "AtrANFuss"}, {"AtrABKopf", "AtrABFuss"}, {"AtrLSKopf", "AtrLSFuss"},
                                  {"AtrRGKopf", "AtrRGFuss"}, {"AtrRBKopf", "AtrRBFuss"}, {"AtrGSKopf", "AtrGSFuss"}};
const TKopfFuss kBstKopfFuss[] = {{"BstBAKopf", "BstBAFuss"}, {"BstBEKopf", "BstBEFuss"}, {"BstWEKopf", "BstWEFuss"},
                                  {"BstSTKopf", "BstSTFuss"}, {"BstSOKopf", "BstSOFuss"}};
// A sales document printed as its own kind shows its date under the kind's date.
const char *const kAtrDatum[] = {"ANDATUM", "ABDATUM", "LSDATUM", "RGDATUM", "RGDATUM", "RGDATUM"};

const TBcd &Nullgrenze()
{
    static const TBcd grenze = TBcd::Parse(QStringLiteral("0.0001"));
    return grenze;
}

// The limit itself still counts as zero: 0.0001 and -0.0001 do, 0.0002 does not.
bool FastNull(const TBcd &value)
{
    return value.Abs() <= Nullgrenze();
}

// The whole-day part of a date, none for a date at day zero.
QDateTime Tag(const QDateTime &datum)
{
    if (!datum.isValid() || datum.isNull())
        return {};
    return QDateTime(datum.date(), QTime(0, 0));
}

// Adds whole calendar days, so 30 January plus 14 days gives 13 February; without a valid date the
// text is empty.
QString KurzDatum(const QDateTime &datum, int tage)
{
    const QDateTime tag = Tag(datum);
    return tag.isValid() ? DateToStrNull(tag.addDays(tage)) : QString();
}

} // namespace

// Chooses the data objects by side and links them to the document: customer or supplier by
// KUNDENLFDNR, the delivery address by LFDNRZWEITADRESSE and, for sales, the representative by
// VERTRETERLFDNR. The typed pointers and the handles beside them refer to the same objects.
// FVertreter and FPreise are filled for sales only. The links need the document's fields, so the
// document comes first, and BuildItems comes last because it uses the objects obtained here.
TCustomDruckenBeleg::TCustomDruckenBeleg(const QString &druckTyp, bool einkauf)
    : TCustomBTDrucken(druckTyp), FEinkauf(einkauf)
{
    MitAbsender = true;
    if (einkauf) {
        TBestellung *beleg = TBestellung::GetObj();
        FBelegHandle = TZNObjHandle<TZNDBObject>(beleg);
        FBeleg = beleg;
        FPartner = TLieferant::GetObj();
        FLieferadr = TAdressen::GetObj();
    } else {
        TAuftrag *beleg = TAuftrag::GetObj();
        FBelegHandle = TZNObjHandle<TZNDBObject>(beleg);
        FBeleg = beleg;
        FPartner = TKunde::GetObj();
        FLieferadr = TKunde::GetObj();
        FVertreter = TZNObjHandle<TZNDBObject>(TMitarbeiter::GetObj());
        FPreise = TArtikelpreise::GetObjHandle();
    }
    FPartnerHandle = TZNObjHandle<TZNDBObject>(FPartner);
    FLieferadrHandle = TZNObjHandle<TZNDBObject>(FLieferadr);
    FAtrpos = TAtrpos::GetObjHandle();
    FArtikel = TArtikel::GetObjHandle();
    FZahlweise = TZahlweise::GetObjHandle();
    FSernr = TArtsernr::GetObjHandle();

    FAtrpos->Set_LinkAtrBst(FBeleg);
    FPartner->Set_Linkfield(FBeleg->FindField(QStringLiteral("KUNDENLFDNR")));
    FLieferadr->Set_Linkfield(FBeleg->FindField(QStringLiteral("LFDNRZWEITADRESSE")));
    AddLink(true, false, FPartner);
    AddLink(true, false, FLieferadr);
    if (FVertreter) {
        FVertreter->Set_Linkfield(FBeleg->FindField(QStringLiteral("VERTRETERLFDNR")));
        AddLink(true, false, FVertreter.get());
    }
    MasterObj = FBeleg;
    DetailObj = FAtrpos.get();

    const QString side = einkauf ? QStringLiteral("Bst") : QStringLiteral("Atr");
    FSernrToText = SysSetup().ReadBool(side + QStringLiteral("PrtSernrToText"));
    FSkontoNurSkontierbar = SysSetup().ReadBool(side + QStringLiteral("SkontoArtikel"));
    FBemerkungDrucken = UserSetup().ReadBool(side + QStringLiteral("DruckBemerkungpos"));
    // Purchases get their export numbers in ExtInit, where they depend on the kind.
    if (!einkauf) {
        FExpDefOhneMail = SysSetup().ReadInteger(QStringLiteral("AtrExpBeiDruckenNoMailDef"));
        FExpDefMail = SysSetup().ReadInteger(QStringLiteral("AtrExpBeiDruckenDef"));
    }
    EMailToVoreinstellung = einkauf ? QStringLiteral("#Lieferant_EMail") : QStringLiteral("#Kunde_EMail");
    BuildItems();
}

TCustomDruckenBeleg::~TCustomDruckenBeleg() = default;

TLLNumericItem *TCustomDruckenBeleg::NumberItem(bool asVariable, bool asField, const char *name, bool hasWae,
                                                qint32 footer)
{
    auto *item = Add<TLLNumericItem>(asVariable, asField, QString::fromUtf8(name), TBcd(), LL_NUMERIC | footer);
    item->HasWae = hasWae;
    return item;
}

// The data set in the order the forms know it: later names that an item of
// the same kind already bears get the next free suffix.
void TCustomDruckenBeleg::BuildItems()
{
    const QString partner = FEinkauf ? QStringLiteral("Lieferant_") : QStringLiteral("Kunde_");
    AddZNDBObj(true, false, FBeleg, -1, true, QString(), true);
    AddZNDBObj(false, true, FAtrpos.get(), -1, true, QString(), true);
    AddZNDBObj(true, false, FPartner, -1, true, partner, true);
    AddZNDBObj(true, false, FLieferadr, -1, true, QStringLiteral("Lieferadr_"), true);
    if (FVertreter)
        AddZNDBObj(true, false, FVertreter.get(), -1, true, QStringLiteral("Vertreter_"), true);
    // The article items are those the next call appends from this size on. CalcDetail asks them
    // through ArtikelItemsUsed whether the article has to be read at all.
    const size_t vorArtikel = Items().size();
    AddZNDBObj(false, true, FArtikel.get(), -1, true, QStringLiteral("Artikel_"), true);
    for (size_t i = vorArtikel; i < Items().size(); ++i)
        FArtikelItems.push_back(Items()[i].get());

    AddLandItems(true, false, FBeleg, QStringLiteral("LAND"), QString());
    AddAdresseItems(true, false, FPartner, partner);
    AddAdresseItems(true, false, FLieferadr, QStringLiteral("Lieferadr_"));
    if (FVertreter)
        AddAdresseItems(true, false, FVertreter.get(), QStringLiteral("Vertreter_"));

    if (!FEinkauf) {
        if (TLLBaseItem *nummer = FindFieldItem(true, false, FBeleg->FindField(QStringLiteral("AUFTRAGNR"))))
            nummer->HasBarcode = true;
        Add<TLLFieldItem>(true, false, QStringLiteral("KdNr"), FPartner->FindField(QStringLiteral("NR")), LL_TEXT)
            ->HasBarcode = true;
        Add<TLLFieldItem>(true, false, QStringLiteral("PLZ"), FPartner->FindField(QStringLiteral("PLZ")), LL_TEXT)
            ->HasBarcode = true;
    }
    // The field's own item goes first so that the computed one can take the plain name without a
    // suffix; forms then get the value CalcDetail sets. TEXT, POSDRUCK and, for purchases,
    // ARTIKELNR are replaced in the same way.
    DeleteFieldItem(false, true, FAtrpos->FindField(QStringLiteral("BEZEICHNUNG")));
    FBezeichnung = Add<TLLConstItem>(false, true, QStringLiteral("Bezeichnung"), QString(), LL_TEXT);
    if (FEinkauf) {
        DeleteFieldItem(false, true, FAtrpos->FindField(QStringLiteral("ARTIKELNR")));
        FArtikelnr = Add<TLLConstItem>(false, true, QStringLiteral("Artikelnr"), QString(), LL_TEXT);
    }
    // The partner's stored salutation is renamed rather than deleted, which frees the name for the
    // one FirstMaster generates and keeps both available to forms.
    if (TLLBaseItem *stamm = FindFieldItem(true, false, FPartner->FindField(QStringLiteral("BRIEFANREDE"))))
        stamm->Name = partner + QStringLiteral("Briefanrede_Stammdaten");
    FBriefanrede = Add<TLLConstItem>(true, false, partner + QStringLiteral("Briefanrede"), QString(), LL_TEXT);
    DeleteFieldItem(false, true, FAtrpos->FindField(QStringLiteral("TEXT")));
    FText = Add<TLLConstItem>(false, true, QStringLiteral("Text"), QString(), LL_TEXT);
    FSeriennummern = Add<TLLConstItem>(false, true, QStringLiteral("Seriennummern"), QString(), LL_TEXT);
    FUebertrag = NumberItem(true, true, "Übertrag", true);
    FUebertragBlock = NumberItem(false, true, "ÜbertragBlock", true);
    FSummeMenge = NumberItem(true, true, "SummeMenge", false);
    FSummeMengeBlock = NumberItem(false, true, "SummeMengeBlock", false);
    FZahlbarBis = Add<TLLConstItem>(true, false, QStringLiteral("ZahlbarBisDatum"), QString(), LL_TEXT);
    FSkontoBis = Add<TLLConstItem>(true, false, QStringLiteral("SkontoBisDatum"), QString(), LL_TEXT);
    FKopftext = Add<TLLConstItem>(true, false, QStringLiteral("Kopftext"), QString(), LL_TEXT);
    FTextPos = Add<TLLConstItem>(false, true, QStringLiteral("TextPos"), QStringLiteral("true"), LL_BOOLEAN);
    DeleteFieldItem(false, true, FAtrpos->FindField(QStringLiteral("POSDRUCK")));
    FPosDruck = NumberItem(false, true, "PosDruck", false);
    FKopfzeile = Add<TLLConstItem>(true, true, QStringLiteral("Kopfzeile"), QString(), LL_TEXT | LL_TABLE_HEADERFIELD);
    FFusszeile = Add<TLLConstItem>(true, true, QStringLiteral("Fusszeile"), QString(), LL_TEXT | LL_TABLE_FOOTERFIELD);
    Add<TLLFieldItem>(true, false, QStringLiteral("Ursprungnr"), FBeleg->FindField(QStringLiteral("UATRAUFTRAGNR")));
    Add<TLLFieldItem>(true, false, QStringLiteral("Fortgefuehrtnr"),
                      FBeleg->FindField(QStringLiteral("FATRAUFTRAGNR")));
    if (!FEinkauf)
        FKundenArtikelnr = Add<TLLConstItem>(false, true, QStringLiteral("KUNDENARTIKELNR"), QString(), LL_TEXT);
    Add<TLLFieldItem>(true, true, QStringLiteral("Fusstext_Zahlweise"),
                      FZahlweise->FindField(FEinkauf ? QStringLiteral("BSTFUSSTEXT") : QStringLiteral("ATRFUSSTEXT")),
                      LL_TEXT | LL_TABLE_FOOTERFIELD);
    // Fields without an item are skipped. CalcDetail switches the collected ones on and off from
    // row to row.
    for (const char *name : {"EPREIS", "GPREIS", "GPREISNETTO", "RABATT", "PROVISION", "PROVISIONSBETRAG", "EKPREIS",
                             "ERTRAG"})
        if (TLLFieldItem *item = FindFieldItem(false, true, FAtrpos->FindField(QLatin1String(name))))
            FPreisFelder.push_back(item);
    Add<TLLFieldItem>(true, false, QStringLiteral("Mark"), FBeleg->FindField(QStringLiteral("MARKMARK")));
    const QString logo = FEinkauf ? QStringLiteral("Bst") : QStringLiteral("Atr");
    AddFirmenLogo(logo + QStringLiteral("FirmenlogoTextShow"), logo + QStringLiteral("FirmenlogoGrafikShow"));
    FSteuerProzent = NumberItem(false, true, "SteuerProzent", false);
    FLandArt = Add<TLLConstItem>(true, false, QStringLiteral("Land_Art"), QString(), LL_TEXT);
    FSkontobetrag = NumberItem(true, false, "Skontobetrag", true);
    FZahlbetrag = NumberItem(true, false, "Zahlbetrag", true);
    FSteuerfreiText = Add<TLLConstItem>(true, false, QStringLiteral("Steuerfrei_Text"), QString(), LL_TEXT);
    if (!FEinkauf) {
        FEPreisNetto = NumberItem(false, true, "EPreis_Netto", false);
        FEPreisBrutto = NumberItem(false, true, "EPreis_Brutto", false);
        FGPreisNetto = NumberItem(false, true, "GPreis_Netto", false);
        FGPreisBrutto = NumberItem(false, true, "GPreis_Brutto", false);
        FUebertragNetto = NumberItem(true, true, "Übertrag_Netto", true);
        FUebertragBlockNetto = NumberItem(false, true, "ÜbertragBlock_Netto", true);
    }
}

// ---- the run -----------------------------------------------------------------------------------

void TCustomDruckenBeleg::ExtInit(int kind)
{
    FKind = kind;
    // Purchases export for kinds 1 and 2, each with its own setting, and one number serves both
    // mail and other output. It is already known here, so the definition is loaded once for the
    // whole run.
    if (FEinkauf) {
        int nummer = 0;
        if (kind == 1)
            nummer = SysSetup().ReadInteger(QStringLiteral("BstExpBeiDruckenBA"));
        else if (kind == 2)
            nummer = SysSetup().ReadInteger(QStringLiteral("BstExpBeiDruckenBE"));
        // A missing right sets the number to zero, which turns off both export hooks without
        // stopping the print. The right is asked for only when an export is configured.
        if (nummer > 0 && !FormPasswordOK(RechtBestellungExport))
            nummer = 0;
        FExpDefMail = FExpDefOhneMail = nummer;
        if (nummer > 0)
            PrepareExport(nummer, QStringLiteral("BstExpBeiDruckenSendDef"));
    } else {
        // Sales export for kind 4 only. Which of the two numbers applies depends on AusgabeArt, so
        // FirstMaster loads the definition.
        if (kind != 4)
            FExpDefOhneMail = FExpDefMail = 0;
        if ((FExpDefOhneMail > 0 || FExpDefMail > 0) && !FormPasswordOK(RechtAuftragExport))
            FExpDefOhneMail = FExpDefMail = 0;
    }
    // With an empty list or a missing document the record set is opened empty, so the accesses
    // below still meet an open one.
    if (LfdnrListe.GetCount() == 0 || !FBeleg->OpenLfdnr(LfdnrListe[0]))
        FBeleg->OpenEmpty();
    MehrereBelege = LfdnrListe.GetCount() > 1;
    if (!FEinkauf && kind >= 1 && kind <= 6 && FBeleg->Get_AUFTRAGART() == kind) {
        TField *own = FBeleg->FindField(QLatin1String(kAtrDatum[kind - 1]));
        if (auto *item = FindFieldItem(true, false, own))
            item->Set_Field(FBeleg->FindField(QStringLiteral("DATUM")));
    }
    const int count = FEinkauf ? 5 : 6;
    if (kind >= 1 && kind <= count) {
        const TKopfFuss &texte = (FEinkauf ? kBstKopfFuss : kAtrKopfFuss)[kind - 1];
        FKopfzeile->Value = SysSetupBin().ReadString(QLatin1String(texte.Kopf));
        FFusszeile->Value = SysSetupBin().ReadString(QLatin1String(texte.Fuss));
    }
}

// Loads export definition nummer: its keys end in that number, so 2 reads "AtrExpDateiname2".
// Purchases use the same "AtrExp" keys and differ only in sendKey. Repeated calls reuse one
// TAtrExport and overwrite its settings, so FirstMaster can call this for each document.
void TCustomDruckenBeleg::PrepareExport(int nummer, const QString &sendKey)
{
    if (!FExport)
        FExport = std::make_unique<TAtrExport>();
    FSendDef = SysSetup().ReadBool(sendKey);
    const QString n = QString::number(nummer);
    FExpVerzeichnis = SysSetupBin().ReadString(QStringLiteral("AtrExpVerzeichnis") + n);
    FExpDateiname = SysSetup().ReadString(QStringLiteral("AtrExpDateiname") + n);
    FExpAppStart = SysSetup().ReadString(QStringLiteral("AtrExpAppStart") + n);
    FExpAppParam = SysSetup().ReadString(QStringLiteral("AtrExpAppParam") + n);
    FExport->MultiFiles = false;
    FExport->DefData.SetCommaText(SysSetupBin().ReadString(QStringLiteral("AtrExpDefData") + n));
    // Cleared before the early return, so no definition from an earlier call remains when none is
    // to be sent.
    FDefOhneBefehle.Clear();
    if (!FSendDef)
        return;
    // The definition the recipient imports: without the command lines.
    FDefOhneBefehle.Assign(FExport->DefData);
    // Runs backwards because Delete moves the following lines up. A line goes only if it starts
    // with "!" and FindAtrExportCommand knows the part up to the first blank; other lines stay.
    for (int i = FDefOhneBefehle.Count() - 1; i >= 0; --i) {
        const QString line = FDefOhneBefehle[i];
        if (!line.startsWith(u'!'))
            continue;
        const qsizetype blank = line.indexOf(u' ');
        if (TAtrExport::FindAtrExportCommand(blank < 0 ? line : line.left(blank)) != 0)
            FDefOhneBefehle.Delete(i);
    }
}

// Sets the values that hold for the whole document. FSteuerDatum and the emptied rate cache have
// to come before the first SteuerProzent call, as the cache keeps rates per key for one date only.
void TCustomDruckenBeleg::FirstMaster()
{
    TCustomBTDrucken::FirstMaster();
    if (!FEinkauf) {
        // AusgabeArt 5 takes the number for mail, every other value the one without.
        const int nummer = AusgabeArt == 5 ? FExpDefMail : FExpDefOhneMail;
        if (nummer > 0)
            PrepareExport(nummer, QStringLiteral("AtrExpBeiDruckenSendDef"));
    }
    const QDateTime datum = FBeleg->Get_DATUM();
    FZahlbarBis->Value = KurzDatum(datum, FBeleg->Get_ZAHLUNGIN());
    FSkontoBis->Value = KurzDatum(datum, FBeleg->Get_SKONTOTAGE());
    const QString anrede = BTGlobalsExist()
                               ? BTGBrAnrede().GenerateBriefAnrede(FBeleg->Get_ANREDE(), FBeleg->Get_TITEL(),
                                                                   FBeleg->Get_VORNAME(), FBeleg->Get_NAME(),
                                                                   FBeleg->Get_NAME2(), FBeleg->Get_NAME3())
                               : QString();
    FBriefanrede->Value = anrede;
    // Works on a copy, so the document's own text is untouched. The placeholder matches in upper
    // or lower case; with an empty salutation it is simply removed.
    FKopftext->Value = QString(FBeleg->Get_KOPFTEXT()).replace(QStringLiteral("#Briefanrede"), anrede,
                                                                 Qt::CaseInsensitive);
    const QString zahlweise = FBeleg->Get_ZAHLWEISE();
    FZahlweise->Set_FltZahlweise(zahlweise);
    if (zahlweise.isEmpty())
        FZahlweise->OpenEmpty();
    else
        FZahlweise->Open();
    // An undated document takes the rates of the model's present time.
    FSteuerDatum = Tag(datum).isValid() ? datum : ModelNow();
    FSteuerProzente.clear();
    FLandArt->Value = LandArtBySetup(FBeleg->Get_LAND());
    for (int satz : {1, 2}) {
        const QString text = LLNumberText(SteuerProzent(QString::number(satz)));
        (satz == 1 ? SteuersatzVar1 : SteuersatzVar2)->Value = text;
        (satz == 1 ? SteuersatzFeld1 : SteuersatzFeld2)->Value = text;
    }
    FSkontobetrag->Value = FBeleg->IsEmpty() ? TBcd() : BelegSkontobetrag(*FBeleg, FSkontoNurSkontierbar);
    FZahlbetrag->Value = Zahlbetrag();
    FSteuerfreiText->Value = FSteuerfreiText->Used ? SteuerfreiText() : QString();
}

// What the payments booked on the document add up to: a cash invoice
// confirms as received what was booked when it was printed (the amount
// less the discount the customer took), not its total.
TBcd TCustomDruckenBeleg::Zahlbetrag()
{
    if (FBeleg->IsEmpty())
        return {};
    // In SQL a sum over no rows is null; coalesce turns it into 0, so a document without payments
    // shows zero.
    return BcdOf(SelectValue(FBeleg->ZNDBProvider(),
                             QStringLiteral("select coalesce(sum(ZAHLBETRAG), 0) from UMSATZ where AUFTRAGLFDNR = :LFDNR"),
                             {{QStringLiteral("LFDNR"), FBeleg->Get_LFDNR()}}));
}

// The names of the keys without tax that the document's priced positions
// use ("Steuerfrei", "EG steuerfrei (da mit Ust.ID)"), for the line of its
// 0 % part.
QString TCustomDruckenBeleg::SteuerfreiText()
{
    if (FBeleg->IsEmpty() || !DefaultStSatzExists())
        return QString();
    TBoundStatement schluessel(FBeleg->ZNDBProvider(),
                               QStringLiteral("select distinct STEUERSATZ from ATRPOS where AUFTRAGLFDNR = :LFDNR and "
                                              "POSITIONANZEIGEN = 'J' and PREISANZEIGEN = 'J' and "
                                              "(ART is null or ART = '' or ART = 'Pos')"));
    TStSatz &stsatz = DefaultStSatz();
    QStringList texte;
    for (const QVariant &wert : schluessel.Column({{QStringLiteral("LFDNR"), FBeleg->Get_LFDNR()}})) {
        const QString key = wert.toString();
        if (!SteuerProzent(key).IsZero())
            continue;
        // The key is tried as stored, then trimmed and padded to two characters: "7" is sought
        // again as " 7".
        if (stsatz.FindSteuerSatz(key) || stsatz.FindSteuerSatz(key.trimmed().rightJustified(2)))
            texte << stsatz.Get_BEZEICHNUNG().trimmed();
    }
    // Empty names would leave stray separators in the joined text, and two keys may bear the same
    // name.
    texte.removeAll(QString());
    texte.removeDuplicates();
    return texte.join(QStringLiteral(", "));
}

// Resets the running sums for the new document and then calculates the first row. The serial
// numbers are read in between because CalcDetail takes them from the map. Purchases have no net
// carry-over items, hence the null test.
void TCustomDruckenBeleg::OpenDetail()
{
    TCustomBTDrucken::OpenDetail();
    for (TLLNumericItem *sum : {FUebertrag, FUebertragBlock, FSummeMenge, FSummeMengeBlock, FPosDruck,
                                FUebertragNetto, FUebertragBlockNetto})
        if (sum)
            sum->Value = TBcd();
    FVorherBlocksumme = false;
    ReadSeriennummern();
    CalcDetail();
}

// One query for the whole document instead of one per position.
void TCustomDruckenBeleg::ReadSeriennummern()
{
    // Emptied before any return, so that no numbers of the previous document remain.
    FSeriennummernJePosition.clear();
    // For sales the query is saved when neither the form's item nor the setting that adds the
    // numbers to the text asks for them.
    if (!FEinkauf && !FSeriennummern->Used && !FSernrToText)
        return;
    const qint64 beleg = FBeleg->Get_Active() && !FBeleg->IsEmpty() ? FBeleg->Get_LFDNR() : 0;
    if (beleg == 0)
        return;
    if (FEinkauf)
        FSernr->Set_FltBestellungLfdnr(beleg);
    else
        FSernr->Set_FltAuftragLfdnr(beleg);
    FSernr->Open();
    TField *position = FSernr->FindField(FEinkauf ? QStringLiteral("BSTPOSLFDNR") : QStringLiteral("ATRPOSLFDNR"));
    for (FSernr->First(); !FSernr->Eof(); FSernr->Next())
        FSeriennummernJePosition[position->AsInteger()] << FSernr->Get_SERIENNR();
}

void TCustomDruckenBeleg::NextDetail()
{
    TCustomBTDrucken::NextDetail();
    CalcDetail();
}

bool TCustomDruckenBeleg::ArtikelItemsUsed() const
{
    for (const TLLBaseItem *item : FArtikelItems)
        if (item->Used)
            return true;
    return false;
}

// Fills the computed items for the current row and carries the sums forward. It adds to the
// running values, so it has to run exactly once per row and in print order; a second call would
// count price and quantity twice. Past the last row it changes nothing, which leaves the final
// sums in place.
void TCustomDruckenBeleg::CalcDetail()
{
    TAtrpos &pos = *FAtrpos;
    if (!pos.Get_Active() || pos.Eof())
        return;
    const bool kundenArtikelnr = FKundenArtikelnr && FKundenArtikelnr->Used;
    // The article of the row, read only when the form shows it and only when it changes.
    if (ArtikelItemsUsed() || kundenArtikelnr) {
        const qint64 artikel = pos.Get_ARTIKELLFDNR();
        // A row with the same article as the last one read needs no new query. Number 0 and a
        // missing article give an empty record set, so the previous article does not show.
        if (artikel != FArtikelLfdnr) {
            FArtikelLfdnr = artikel;
            if (artikel == 0 || !FArtikel->OpenLfdnr(artikel))
                FArtikel->OpenEmpty();
        }
    }
    if (FKundenArtikelnr) {
        FKundenArtikelnr->Value = pos.Get_LIEFERANTARTIKELNR();
        if (kundenArtikelnr)
            CalcKundenArtikelnr();
    }
    // The block sums are cleared on the row after the block subtotal, not on the subtotal itself,
    // which still has to print them. Rows of 10 and 20, a subtotal row that adds nothing and a row
    // of 5 give 10, 30, 30 and 5.
    if (FVorherBlocksumme) {
        FUebertragBlock->Value = TBcd();
        FSummeMengeBlock->Value = TBcd();
        if (FUebertragBlockNetto)
            FUebertragBlockNetto->Value = TBcd();
    }
    // p0 decides whether the row counts in the sums, p1 whether its prices are shown and it may
    // take a position number.
    const bool p0 = pos.HatPreise(false);
    const bool p1 = pos.HatPreise(true);
    if (!pos.isBemerkung() && !pos.isTextPosition() && p0) {
        FUebertrag->Value = MyRoundGPreis(FUebertrag->Value + pos.Get_GPREIS());
        FUebertragBlock->Value = MyRoundGPreis(FUebertragBlock->Value + pos.Get_GPREIS());
        FSummeMenge->Value = MyRoundMenge(FSummeMenge->Value + pos.Get_MENGE());
        FSummeMengeBlock->Value = MyRoundMenge(FSummeMengeBlock->Value + pos.Get_MENGE());
        if (FUebertragNetto) {
            const TBcd netto = GPreisNetto();
            FUebertragNetto->Value = MyRoundGPreis(FUebertragNetto->Value + netto);
            FUebertragBlockNetto->Value = MyRoundGPreis(FUebertragBlockNetto->Value + netto);
        }
    }
    for (TLLFieldItem *preis : FPreisFelder)
        preis->Enabled = p1;
    CalcSteuerProzent(p1);
    // A row counts as text only when quantity, both prices, article link and article number are
    // all absent; an article number alone is enough to make this false.
    const bool textPos = FastNull(pos.Get_MENGE()) && FastNull(pos.Get_EPREIS()) && FastNull(pos.Get_GPREIS()) &&
                         pos.Get_ARTIKELLFDNR() == 0 && pos.Get_ARTIKELNR().isEmpty();
    FTextPos->Value = textPos ? QStringLiteral("true") : QStringLiteral("false");
    FBezeichnung->Value = pos.Get_BEZEICHNUNG();
    if (FArtikelnr) {
        const QString lieferant = pos.Get_LIEFERANTARTIKELNR();
        FArtikelnr->Value = lieferant.isEmpty() ? pos.Get_ARTIKELNR() : lieferant;
    }
    CalcSeriennummern(FSernrToText);
    // Lines without a kind print as normal positions.
    const bool normal = pos.isPosition() || pos.Get_ART().isEmpty();
    // FPosDruck is a running counter, not a row index: a counted row, an uncounted one and another
    // counted one carry 1, 1 and 2.
    if (p1 && (normal || pos.isAlternativPosition()))
        FPosDruck->Value = FPosDruck->Value + TBcd(1);
    // The marks "#zw" and "#zwb" replace the row's description. The second also drives the reset
    // of the block sums on the next row, so the flag is taken after this step.
    if (pos.isZwischensumme())
        FBezeichnung->Value = QStringLiteral("#zw");
    else if (pos.isZwischensummeblock())
        FBezeichnung->Value = QStringLiteral("#zwb");
    FVorherBlocksumme = FBezeichnung->Value == QLatin1String("#zwb");
    if (FEPreisNetto)
        CalcNettoBrutto(p1);
}

// Looks up the customer's own number for the article by quantity and document date. It needs
// FArtikel to stand on the row's article, which CalcDetail has seen to before the call. Without a
// customer, an article or a matching price, the value set by the caller stays.
void TCustomDruckenBeleg::CalcKundenArtikelnr()
{
    const qint64 kunde = FBeleg->Get_KUNDENLFDNR();
    if (kunde == 0 || FArtikel->IsEmpty())
        return;
    FPreise->Set_FltArtikelLfdnr(FArtikel->Get_LFDNR());
    FPreise->Set_FltKunLfrLfdnr(kunde);
    FPreise->Open();
    // The quantity goes in without its sign, so that -5 finds the price for 5.
    if (!FPreise->IsEmpty() && FPreise->SearchPreis(FAtrpos->Get_MENGE().Abs(), FBeleg->Get_DATUM()))
        FKundenArtikelnr->Value = FPreise->Get_LIEFERANTARTIKELNR();
}

void TCustomDruckenBeleg::CalcSeriennummern(bool textSetting)
{
    TAtrpos &pos = *FAtrpos;
    // Purchase documents read them for every position that has them.
    QString s;
    if (pos.Get_SERIENNRAKTIV())
        s = FSeriennummernJePosition.value(pos.Get_LFDNR()).join(QStringLiteral(", "));
    FSeriennummern->Value = s;
    const QString text = pos.Get_TEXT();
    if (textSetting && !s.isEmpty()) {
        s = QStringLiteral("Serien-Nr.: ") + s;
        // The pilcrow U+00B6 separates the position's text from the serial numbers; without a text
        // none is put in front.
        FText->Value = text.isEmpty() ? s : text + QChar(0xB6) + s;
    } else {
        FText->Value = text;
    }
}

// The rate of the key at the document's date, read once per key and document.
TBcd TCustomDruckenBeleg::SteuerProzent(const QString &steuersatz)
{
    // Trimming makes " 1" and "1" share one cache entry.
    const QString key = steuersatz.trimmed();
    const auto found = FSteuerProzente.constFind(key);
    if (found != FSteuerProzente.constEnd())
        return found.value();
    // Without the tax rate object the rate is zero, and that result is cached too.
    const TBcd prozent = DefaultStSatzExists() ? DefaultStSatz().Bcd_GetSteuerProz(key, FSteuerDatum) : TBcd();
    FSteuerProzente.insert(key, prozent);
    return prozent;
}

// The rate of the position's own key, as the document's totals take it;
// none where the position shows no prices.
void TCustomDruckenBeleg::CalcSteuerProzent(bool preise)
{
    FSteuerProzent->HasValue = preise;
    if (preise && FSteuerProzent->Used)
        FSteuerProzent->Value = SteuerProzent(FAtrpos->Get_STEUERSATZ());
}

// A position whose prices are not shown (a part list's component, a
// hidden price) offers the four empty, as its price fields.
void TCustomDruckenBeleg::CalcNettoBrutto(bool preise)
{
    for (TLLNumericItem *item : {FEPreisNetto, FEPreisBrutto, FGPreisNetto, FGPreisBrutto})
        item->HasValue = preise;
    if (!preise)
        return;
    if (!FEPreisNetto->Used && !FEPreisBrutto->Used && !FGPreisNetto->Used && !FGPreisBrutto->Used)
        return;
    TAtrpos &pos = *FAtrpos;
    const QString satz = pos.Get_STEUERSATZ();
    const QDateTime &datum = FSteuerDatum;
    const TBcd epreis = pos.Get_EPREIS(), gpreis = pos.Get_GPREIS();
    const QString inkl = FBeleg->Get_STEUERINKL();
    // STEUERINKL decides what the stored prices are: with J they are gross and the net side is
    // derived, with N they are net and the gross side is derived, with anything else both sides
    // get the stored value. A derived value is worked out only for an item in use.
    if (inkl == QLatin1String("J")) {
        FEPreisBrutto->Value = epreis;
        FGPreisBrutto->Value = gpreis;
        if (FEPreisNetto->Used)
            FEPreisNetto->Value = MyRoundGPreis(Netto(epreis, satz, datum));
        if (FGPreisNetto->Used)
            FGPreisNetto->Value = GPreisNetto();
    } else if (inkl == QLatin1String("N")) {
        FEPreisNetto->Value = epreis;
        FGPreisNetto->Value = gpreis;
        if (FEPreisBrutto->Used)
            FEPreisBrutto->Value = MyRoundGPreis(Brutto(epreis, satz, datum));
        if (FGPreisBrutto->Used)
            FGPreisBrutto->Value = MyRoundGPreis(Brutto(gpreis, satz, datum));
    } else {
        FEPreisNetto->Value = FEPreisBrutto->Value = epreis;
        FGPreisNetto->Value = FGPreisBrutto->Value = gpreis;
    }
}

// The position's total as the net column prints it: on a document of
// gross prices its net value, rounded as the document's net totals take it,
// so that the column, its carry-over and the net amount agree.
TBcd TCustomDruckenBeleg::GPreisNetto()
{
    const TAtrpos &pos = *FAtrpos;
    if (FBeleg->Get_STEUERINKL() != QLatin1String("J"))
        return pos.Get_GPREIS();
    return MyRoundGPreis(Netto(pos.Get_GPREIS(), pos.Get_STEUERSATZ(), FSteuerDatum));
}

// Zero keeps a row off the paper, one prints it once. CalcDetail does not ask this method, so
// whether a hidden row counts in the sums is settled there by its own tests.
int TCustomDruckenBeleg::PrintDetailCount()
{
    if (!FAtrpos->Get_POSITIONANZEIGEN())
        return 0;
    if (FAtrpos->isBemerkung() && !FBemerkungDrucken)
        return 0;
    return 1;
}

// Runs the base class's print once for each document in the list. A document that can no longer be
// opened is reported and passed over, while a cancelled print ends the whole run and leaves the
// remaining ones unprinted.
void TCustomDruckenBeleg::DoPrint()
{
    for (int i = 0; i < LfdnrListe.GetCount(); ++i) {
        const qint64 lfdnr = LfdnrListe[i];
        if (!FBeleg->OpenLfdnr(lfdnr)) {
            MsgBoxFmt(nullptr, QStringLiteral("Der Beleg mit der laufenden Nummer %s ist nicht mehr vorhanden und "
                                              "wird nicht gedruckt."),
                      {QString::number(lfdnr)}, MB_ICONINFORMATION);
            continue;
        }
        TCustomBTDrucken::DoPrint();
        if (Abgebrochen)
            return;
    }
}

bool TCustomDruckenBeleg::Layout()
{
    // Set before the base class takes over. As in ExtInit, an empty record set stands in when no
    // document can be opened, so the layout can still be called.
    AusgabeArt = 2;
    if (LfdnrListe.GetCount() == 0 || !FBeleg->OpenLfdnr(LfdnrListe[0]))
        FBeleg->OpenEmpty();
    return TCustomBTDrucken::Layout();
}

void TCustomDruckenBeleg::ReplaceTitel(QString &text)
{
    TCustomBTDrucken::ReplaceTitel(text);
    text += QStringLiteral(" Nr. ") + FBeleg->Get_AUFTRAGNR().trimmed();
}

QString TCustomDruckenBeleg::Dateivorschlag()
{
    // If AtrBstArtName gives "Rechnung" for the kind, number 4711 yields "Rechnung 4711". A kind
    // without a name or an empty document falls back to the base class's suggestion.
    const QString art = AtrBstArtName(FEinkauf ? QStringLiteral("B") : QStringLiteral("A"), FKind);
    if (art.isEmpty() || FBeleg->IsEmpty())
        return TCustomBTDrucken::Dateivorschlag();
    return art + u' ' + FBeleg->Get_AUFTRAGNR().trimmed();
}

void TCustomDruckenBeleg::FillEMailToItems(QStringList &list)
{
    TCustomBTDrucken::FillEMailToItems(list);
    if (FBeleg->Get_Active() && !FBeleg->IsEmpty())
        AnsprechEMails(FBeleg->Get_KUNDENLFDNR(), list);
}

// ---- export on printing --------------------------------------------------------------------

void TCustomDruckenBeleg::RunExport(int nummer, bool mitProgramm)
{
    // This method only sets up FExport for the current document; the callers then call Execute.
    // Nothing happens for a number of zero or below, or before PrepareExport has made the object.
    if (nummer <= 0 || !FExport)
        return;
    FExport->DocumentLfdnr = FBeleg->Get_LFDNR();
    FExport->FilePattern = QDir::toNativeSeparators(FExpVerzeichnis);
    // A separator is added only where the directory lacks one: "/export" and "/export/" both lead
    // to "/export/beleg.csv" for the file name "beleg.csv".
    if (!FExport->FilePattern.endsWith(u'/') && !FExport->FilePattern.endsWith(u'\\'))
        FExport->FilePattern += u'/';
    FExport->FilePattern += FExpDateiname;
    // Both are emptied rather than kept, because FExport is reused and may still hold the values
    // of an earlier document.
    FExport->AppStart = mitProgramm ? FExpAppStart : QString();
    FExport->AppParam = mitProgramm ? FExpAppParam : QString();
}

// Adds the export file to the mail, and the definition without command lines if FSendDef is set. A
// failed export adds neither.
void TCustomDruckenBeleg::DoAddEMailAttachments(TDruckMail &mail)
{
    TCustomBTDrucken::DoAddEMailAttachments(mail);
    if (FExpDefMail <= 0 || !FExport)
        return;
    RunExport(FExpDefMail, false);
    if (!FExport->Execute())
        return;
    mail.Attachments << FExport->ExportFileName();
    if (!FSendDef)
        return;
    // The definition is written beside the mail's own attachment: for "C:\tmp\a.pdf" the folder is
    // "C:\tmp\". Both kinds of slash are accepted, and the later one counts.
    const qsizetype slash = qMax(EMailAnlage.lastIndexOf(u'/'), EMailAnlage.lastIndexOf(u'\\'));
    const QString folder = slash < 0 ? QString() : EMailAnlage.left(slash + 1);
    const QString file = QDir::fromNativeSeparators(folder) + QStringLiteral("Importdefinition für Brelvik-Tessaro.xml");
    FDefOhneBefehle.SaveToFile(file);
    mail.Attachments << file;
}

// Uses the export number for output without mail and, unlike the mail case, passes the follow-up
// program along.
void TCustomDruckenBeleg::DoExportAfterPrint()
{
    TCustomBTDrucken::DoExportAfterPrint();
    if (FExpDefOhneMail <= 0 || !FExport)
        return;
    RunExport(FExpDefOhneMail, true);
    FExport->Execute();
}

TDruckenAuftrag::TDruckenAuftrag(const QString &druckTyp) : TCustomDruckenBeleg(druckTyp, false)
{
}

TDruckenBestellung::TDruckenBestellung(const QString &druckTyp) : TCustomDruckenBeleg(druckTyp, true)
{
}
