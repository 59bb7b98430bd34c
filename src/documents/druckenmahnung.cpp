/*
 * Groups open items into dunning letters, works out each letter's text, sums and stamps, prints it
 * as its own job and then writes the stamps back. Add must have filed the items, and the caller
 * filled them, before DoPrint or Layout runs. Both sort the letters, then call PrepareBrief, which
 * selects the current letter, and CalcMahnung, which fills the head values and builds one stamp
 * per item. The engine then walks the items through OpenDetail and NextDetail, where ShowStempel
 * overlays the planned values on the loaded row. Only after a successful job does WriteStempel
 * store the same stamps.
 */
#include "documents/druckenmahnung.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCollator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>

namespace {

bool GleichOhneCase(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Numeric mode stays at its default, off, so numbers sort as text: "10" comes before "9".
QCollator OhneCase()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// A line that closes a letter: "Mit freundlichen Grüßen", "Hochachtungsvoll" ...
bool IstGrussformel(const QString &zeile)
{
    // Anchored at the line start, so a greeting inside a sentence does not count. The Unicode
    // option makes "ß" a word character; without it the closing \b would fail on "Besten Gruß" at
    // the end of a line.
    static const QRegularExpression gruss(
        QStringLiteral("^\\s*(hochachtungsvoll|(mit\\s+)?(freundliche[mn]?|beste[mn]?|herzliche[mn]?|viele[mn]?|liebe[mn]?)"
                       "\\s+gr(ü|ue|u)(ß|ss)(e|en)?)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return gruss.match(zeile).hasMatch();
}

// Takes the list by value because it shortens it. Blank lines inside the text stay, and the result
// has CR LF line ends whichever kind came in.
QString OhneLeereZeilenAmEnde(QStringList zeilen)
{
    while (!zeilen.isEmpty() && zeilen.last().trimmed().isEmpty())
        zeilen.removeLast();
    return zeilen.join(QStringLiteral("\r\n"));
}

void FehltHinweis(qint64 lfdnr)
{
    MsgBoxFmt(nullptr,
              QStringLiteral("Der offene Posten mit der laufenden Nummer %s ist nicht mehr vorhanden und wird nicht "
                             "gemahnt."),
              {QString::number(lfdnr)}, MB_ICONINFORMATION);
}

} // namespace

// Searches backwards, so an earlier greeting in the text is ignored once a later one is found. For
// "Bitte zahlen", "Mit freundlichen Grüßen", "Firma", "Name" the count reaches 2 at "Firma", the
// next line up matches, and Gruss gets the last three lines. With one more line below the greeting
// the count reaches 3 and the loop ends before testing it, so everything stays in Text.
TMahntextTeile MahntextTeilen(const QString &text)
{
    const QStringList zeilen = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    // The closing is the last closing formula, with at most two lines after
    // it (a name, a signature).
    int nachher = 0;
    for (qsizetype i = zeilen.size() - 1; i >= 0 && nachher <= 2; --i) {
        // Blank lines do not use up the two-line allowance, so space left for a signature does no
        // harm.
        if (zeilen[i].trimmed().isEmpty())
            continue;
        if (IstGrussformel(zeilen[i]))
            return {OhneLeereZeilenAmEnde(zeilen.mid(0, i)), OhneLeereZeilenAmEnde(zeilen.mid(i))};
        ++nachher;
    }
    return {OhneLeereZeilenAmEnde(zeilen), QString()};
}

TDruckenMahnung::TDruckenMahnung(const QString &druckTyp) : TCustomBTDrucken(druckTyp)
{
    MitAbsender = true;
    FOffpos = TOffpos::GetObjHandle();
    FAtrBst = TAtrBst::GetObjHandle();
    FKunde = TKunde::GetObjHandle();
    FLieferadr = TKunde::GetObjHandle();
    FMahnPara = TMahnPara::GetObjHandle();
    FMahnPara->Open();
    FAutomSperre = SysSetup().ReadInteger(QStringLiteral("AtrAutomSperre"));
    // The delivery address hangs on the open item's second-address key, unlike the customer and
    // the document, which are opened explicitly for each letter.
    FLieferadr->Set_Linkfield(FOffpos->FindField(QStringLiteral("ATRLFDNRZWEITADRESSE")));
    AddLink(true, false, FLieferadr.get());
    MasterObj = FKunde.get();
    EMailToVoreinstellung = QStringLiteral("#Kunde_EMail");
    // Comes last because the items are bound to the handles and fields set up above.
    BuildItems();
}

TDruckenMahnung::~TDruckenMahnung() = default;

// Registers the print items. Only the open item goes in as table data; everything else belongs to
// the letter itself. The names are what print layouts refer to, so renaming one breaks layouts
// that use it.
void TDruckenMahnung::BuildItems()
{
    AddZNDBObj(true, false, FKunde.get(), -1, true, QStringLiteral("Kunde_"), true);
    AddZNDBObj(true, false, FLieferadr.get(), -1, true, QStringLiteral("Lieferadr_"), true);
    AddZNDBObj(true, false, FMahnPara.get(), -1, true, QString(), true);
    AddZNDBObj(true, false, FAtrBst.get(), -1, true, QString(), true);
    AddZNDBObj(false, true, FOffpos.get(), -1, false, QString(), true);
    AddLandItems(true, false, FAtrBst.get(), QStringLiteral("LAND"), QString());
    AddAdresseItems(true, false, FKunde.get(), QStringLiteral("Kunde_"));
    AddAdresseItems(true, false, FLieferadr.get(), QStringLiteral("Lieferadr_"), false);
    // The order must match the array texte in PrepareBrief, which assigns the values by index.
    for (const char *name : {"Anrede", "Titel", "Vorname", "Name", "Name2", "Name3", "Strasse", "Land", "PLZ", "Ort"})
        FRGAdr.push_back(
            Add<TLLConstItem>(true, false, QStringLiteral("RGAdr_") + QLatin1String(name), QString(), LL_TEXT));
    auto zahl = [this](const char *name) {
        return Add<TLLNumericItem>(true, false, QString::fromUtf8(name), TBcd(), LL_NUMERIC);
    };
    FMahnzinsen = zahl("Mahnzinsen");
    FMahnzinstage = zahl("Mahnzinstage");
    FMahnzinsbetrag = zahl("Mahnzinsbetrag");
    FSummeOffen = zahl("Summe_OffenerBetrag");
    FSummeZinsen = zahl("Summe_Verzugszinsen");
    // The raw text field gives way to a constant item of the same purpose, because the letter must
    // show the text with its placeholders replaced, which CalcMahnung puts there.
    DeleteFieldItem(true, false, FMahnPara->FindField(QStringLiteral("MAHNTEXT")));
    FMahntext = Add<TLLConstItem>(true, false, QStringLiteral("Mahntext"), QString(), LL_TEXT);
    FMahntextOhneGruss = Add<TLLConstItem>(true, false, QStringLiteral("Mahntext_OhneGruss"), QString(), LL_TEXT);
    FMahntextGruss = Add<TLLConstItem>(true, false, QStringLiteral("Mahntext_Gruss"), QString(), LL_TEXT);
    Add<TLLFieldItem>(true, false, QStringLiteral("Briefanrede"), FKunde->FindField(QStringLiteral("BRIEFANREDE")));
    Add<TLLFieldItem>(true, false, QStringLiteral("Mahngebühr"), FMahnPara->FindField(QStringLiteral("MAHNGEBUEHR")))
        ->HasWae = true;
    DeleteFieldItem(true, false, FKunde->FindField(QStringLiteral("MARK")));
    Add<TLLFieldItem>(true, false, QStringLiteral("Mark"), FKunde->FindField(QStringLiteral("MARKMARK")));
    AddFirmenLogo(QStringLiteral("MahnFirmenlogoTextShow"), QStringLiteral("MahnFirmenlogoGrafikShow"));
}

// ---- letters --------------------------------------------------------------------------------------

TOffposMaDetail *TDruckenMahnung::Add(qint64 offposLfdnr)
{
    TOffpos &op = *FOffpos;
    if (!op.OpenLfdnr(offposLfdnr)) {
        FehltHinweis(offposLfdnr);
        return nullptr;
    }
    // Same order as the array vorhanden below and the index assignments for a new letter; all
    // three must change together.
    const QString adresse[] = {op.Get_clcKUNDENNR(), op.Get_clcANREDE(), op.Get_clcTITEL(), op.Get_clcVORNAME(),
                               op.Get_clcNAME(),     op.Get_clcNAME2(),  op.Get_clcSTRASSE(), op.Get_clcNAME3(),
                               op.Get_clcLAND(),     op.Get_clcPLZ(),    op.Get_clcORT()};
    TOffposMa *brief = nullptr;
    for (const auto &kandidat : FBriefe) {
        const QString vorhanden[] = {kandidat->Kundennr, kandidat->Anrede, kandidat->Titel,  kandidat->Vorname,
                                     kandidat->Name,     kandidat->Name2,  kandidat->Strasse, kandidat->Name3,
                                     kandidat->Land,     kandidat->PLZ,    kandidat->Ort};
        if (kandidat->KundenLfdnr == op.Get_KUNDENLFDNR() &&
            std::equal(std::begin(adresse), std::end(adresse), std::begin(vorhanden), GleichOhneCase)) {
            brief = kandidat.get();
            break;
        }
    }
    if (!brief) {
        auto neu = std::make_unique<TOffposMa>();
        neu->KundenLfdnr = op.Get_KUNDENLFDNR();
        neu->Kundennr = adresse[0];
        neu->Anrede = adresse[1];
        neu->Titel = adresse[2];
        neu->Vorname = adresse[3];
        neu->Name = adresse[4];
        neu->Name2 = adresse[5];
        neu->Strasse = adresse[6];
        neu->Name3 = adresse[7];
        neu->Land = adresse[8];
        neu->PLZ = adresse[9];
        neu->Ort = adresse[10];
        brief = neu.get();
        FBriefe.push_back(std::move(neu));
    }
    auto detail = std::make_unique<TOffposMaDetail>();
    detail->OffposLfdnr = op.Get_LFDNR();
    detail->AuftragLfdnr = op.Get_AUFTRAGLFDNR();
    detail->Auftragnr = op.Get_ATRAUFTRAGNR();
    brief->Details.push_back(std::move(detail));
    return brief->Details.back().get();
}

// Ignores its arguments, as the data comes from Add. It opens the customer of the first letter
// filed, ahead of any sorting.
void TDruckenMahnung::Init(TZNDBObject *, const TOrderByData &, qint64)
{
    MehrereBelege = FBriefe.size() > 1;
    if (FBriefe.empty()) {
        FKunde->OpenEmpty();
        FAtrBst->OpenEmpty();
        return;
    }
    const TOffposMa &brief = *FBriefe.front();
    if (!FKunde->OpenLfdnr(brief.KundenLfdnr))
        FKunde->OpenEmpty();
    // A document can be shown only when the letter has exactly one item; with several, its fields
    // stay empty.
    if (brief.Details.size() != 1 || !FAtrBst->OpenLfdnr(brief.Details.front()->AuftragLfdnr))
        FAtrBst->OpenEmpty();
}

// The stable sort keeps letters with the same customer number in the order they were filed. Only
// the owning pointers move, so FBrief stays valid.
void TDruckenMahnung::SortBriefe()
{
    const QCollator collator = OhneCase();
    std::stable_sort(FBriefe.begin(), FBriefe.end(), [&collator](const auto &a, const auto &b) {
        return collator.compare(a->Kundennr, b->Kundennr) < 0;
    });
}

// Must run before CalcMahnung, which reads FBrief and takes the salutation from FKunde. The
// invoice address comes from the texts stored in the letter, not from the customer record.
void TDruckenMahnung::PrepareBrief(TOffposMa &brief)
{
    FBrief = &brief;
    if (!FKunde->OpenLfdnr(brief.KundenLfdnr))
        FKunde->OpenEmpty();
    if (brief.Details.size() != 1 || !FAtrBst->OpenLfdnr(brief.Details.front()->AuftragLfdnr))
        FAtrBst->OpenEmpty();
    const QString texte[] = {brief.Anrede, brief.Titel,   brief.Vorname, brief.Name, brief.Name2,
                             brief.Name3,  brief.Strasse, brief.Land,    brief.PLZ,  brief.Ort};
    for (size_t i = 0; i < FRGAdr.size(); ++i)
        FRGAdr[i]->Value = texte[i];
}

// Rebuilds everything for the current letter, so it can be called repeatedly. Stamps are pushed in
// the final order of the items, which lets OpenItem find an item's stamp by the same index.
void TDruckenMahnung::CalcMahnung(bool write)
{
    FStempel.clear();
    if (!FBrief)
        return;
    auto &details = FBrief->Details;
    const QCollator collator = OhneCase();
    std::stable_sort(details.begin(), details.end(), [&collator](const auto &a, const auto &b) {
        return collator.compare(a->Auftragnr, b->Auftragnr) < 0;
    });
    // Items deleted since they were filed are left out of the letter.
    for (size_t i = 0; i < details.size();) {
        if (FOffpos->OpenLfdnr(details[i]->OffposLfdnr)) {
            ++i;
            continue;
        }
        FehltHinweis(details[i]->OffposLfdnr);
        details.erase(details.begin() + qsizetype(i));
    }
    FSummeOffen->Value = TBcd();
    FSummeZinsen->Value = TBcd();
    // The single interest values in the head come from the first item in document-number order;
    // only the two sums cover the whole letter.
    const TOffposMaDetail *erstes = details.empty() ? nullptr : details.front().get();
    FMahnzinsen->Value = erstes ? erstes->Mahnzinsen : TBcd();
    FMahnzinstage->Value = erstes ? TBcd(erstes->Mahnzinstage) : TBcd();
    FMahnzinsbetrag->Value = erstes ? erstes->Mahnzinsbetrag : TBcd();
    // Decides only whether an invalid level is reported. The stamps are built in any case, since
    // the preview and the designer show them too.
    const bool stempeln = write && AusgabeArt != 2 && AusgabeArt != 4;
    // Read once, so all items of the letter get the same dunning date and the payment deadline
    // counts from it.
    const QDateTime jetzt = ModelNow();
    int stufe = 1;
    for (const auto &detail : details) {
        FOffpos->OpenLfdnr(detail->OffposLfdnr);
        // The highest level picks text, fee and payment period for the whole letter: items at 1, 3
        // and 2 give level 3.
        stufe = qMax(stufe, detail->Mahnstufe);
        TMahnStempel stempel;
        stempel.OffposLfdnr = detail->OffposLfdnr;
        const bool gueltig = detail->Mahnstufe >= 1 && detail->Mahnstufe <= 5;
        if (stempeln && !gueltig)
            MsgBoxFmt(nullptr, QStringLiteral("Mahnstufe bei OP %s ungültig"), {detail->Auftragnr.trimmed()},
                      MB_ICONINFORMATION);
        if (gueltig) {
            stempel.Stufe = true;
            stempel.Mahnstufe = detail->Mahnstufe;
            stempel.Mahndatum = jetzt;
            stempel.FaelligAm = detail->FaelligAm;
            // Zero switches the block off, and the level must match exactly: with a setting of 3,
            // an item at level 3 sets it, but one at 2 or 4 does not.
            stempel.Sperre = FAutomSperre > 0 && FAutomSperre == detail->Mahnstufe;
            // A payment term of 0 counts as 30 days. An invoice of 1 March without a term
            // therefore bears interest from 31 March; without a valid invoice date the start stays
            // null.
            const int tage = FOffpos->Get_ZAHLUNGIN() == 0 ? 30 : FOffpos->Get_ZAHLUNGIN();
            const QDateTime rgDatum = FOffpos->Get_RGDATUM();
            stempel.MahnzinsAbDatum = rgDatum.isValid() ? rgDatum.addDays(tage) : QDateTime();
        }
        // Interest is stamped even when the level is invalid, unlike the level and the dates
        // above.
        stempel.Mahnzinsen = detail->Mahnzinsen;
        stempel.Mahnzinsbetrag = detail->Mahnzinsbetrag;
        stempel.Mahnzinstage = detail->Mahnzinstage;
        FSummeOffen->Value = MyRoundGPreis(FSummeOffen->Value + FOffpos->Get_OFFENERBETRAG());
        FSummeZinsen->Value = MyRoundGPreis(FSummeZinsen->Value + detail->Mahnzinsbetrag);
        FStempel.push_back(stempel);
    }
    // Also moves FMahnPara to the row of that level, from which the fee, text and period are read
    // below. If there is no such row, the text is empty and fee and period are 0.
    const bool stufeDa = FMahnPara->FindNr(stufe);
    if (!FStempel.empty()) {
        // Other items keep the flag off, so the fee stored in them is left untouched.
        FStempel.back().Gebuehr = true;
        FStempel.back().Mahngebuehr = stufeDa ? FMahnPara->Get_BCD_MAHNGEBUEHR() : TBcd();
    }
    QString text = stufeDa ? FMahnPara->Get_MAHNTEXT() : QString();
    const int frist = stufeDa ? FMahnPara->Get_ZAHLFRIST() : 0;
    // With a period of 10, "#Zahlfristtage" becomes "10" and "#Zahlfristdatum" the date ten days
    // from now. The split follows the replacements, so both parts carry them.
    text.replace(QStringLiteral("#Zahlfristtage"), QString::number(frist), Qt::CaseInsensitive);
    text.replace(QStringLiteral("#Zahlfristdatum"), DateToStrNull(jetzt.addDays(frist)), Qt::CaseInsensitive);
    const QString anrede = FKunde->IsEmpty() ? QString() : FKunde->Get_BRIEFANREDE();
    text.replace(QStringLiteral("#Briefanrede"), anrede, Qt::CaseInsensitive);
    FMahntext->Value = text;
    const TMahntextTeile teile = MahntextTeilen(text);
    FMahntextOhneGruss->Value = teile.Text;
    FMahntextGruss->Value = teile.Gruss;
}

// ---- the items of a letter as table rows ---------------------------------------------------------

void TDruckenMahnung::ShowStempel(const TMahnStempel &stempel)
{
    // The letter shows what it will stamp; nothing reaches the database here.
    TOffpos &op = *FOffpos;
    op.DisableDBWrite();
    // Runs on leaving the function, after Post, and also when a setter throws, so the shared
    // object does not stay write-disabled.
    const auto enable = qScopeGuard([&op] { op.EnableDBWrite(); });
    op.Edit();
    if (stempel.Stufe) {
        op.Set_Mahndatum(stempel.Mahnstufe, stempel.Mahndatum);
        op.Set_MAHNSTUFE(stempel.Mahnstufe);
        op.Set_FAELLIGAM(stempel.FaelligAm);
        op.Set_MAHNZINSABDATUM(stempel.MahnzinsAbDatum);
    }
    op.Set_BCD_MAHNZINSEN(stempel.Mahnzinsen);
    op.Set_BCD_MAHNZINSBETRAG(stempel.Mahnzinsbetrag);
    op.Set_MAHNZINSTAGE(stempel.Mahnzinstage);
    if (stempel.Gebuehr)
        op.Set_BCD_MAHNGEBUEHR(stempel.Mahngebuehr);
    op.Post();
}

void TDruckenMahnung::OpenItem()
{
    if (EOFDetail()) {
        FOffpos->OpenEmpty();
        return;
    }
    const TOffposMaDetail &detail = *FBrief->Details[size_t(FIndex)];
    if (!FOffpos->OpenLfdnr(detail.OffposLfdnr)) {
        FOffpos->OpenEmpty();
        return;
    }
    // The key is compared as well as the index, so an item never shows another one's stamp.
    // Without a matching stamp the stored values appear.
    if (size_t(FIndex) < FStempel.size() && FStempel[size_t(FIndex)].OffposLfdnr == detail.OffposLfdnr)
        ShowStempel(FStempel[size_t(FIndex)]);
}

// Each job has exactly one master row, the current letter: NextMaster sets the flag and EOFMaster
// then ends the loop.
void TDruckenMahnung::FirstMaster()
{
    TCustomBTDrucken::FirstMaster();
    FMasterDone = false;
}

void TDruckenMahnung::OpenDetail()
{
    FIndex = 0;
    OpenItem();
}

void TDruckenMahnung::NextDetail()
{
    ++FIndex;
    // After the last item FOffpos is left as it is, so it still holds that item's row.
    if (!EOFDetail())
        OpenItem();
}

bool TDruckenMahnung::EOFDetail()
{
    return !FBrief || FIndex >= int(FBrief->Details.size());
}

int TDruckenMahnung::RecordCountDetail()
{
    return FBrief ? int(FBrief->Details.size()) : 0;
}

// ---- the run ------------------------------------------------------------------------------------

void TDruckenMahnung::WriteStempel()
{
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    op->StartTransaction();
    try {
        for (const TMahnStempel &stempel : FStempel) {
            if (!op->OpenLfdnr(stempel.OffposLfdnr))
                continue;
            op->Edit();
            if (stempel.Stufe) {
                op->Set_Mahndatum(stempel.Mahnstufe, stempel.Mahndatum);
                op->Set_MAHNSTUFE(stempel.Mahnstufe);
                op->Set_FAELLIGAM(stempel.FaelligAm);
                op->Set_MAHNZINSABDATUM(stempel.MahnzinsAbDatum);
                // The block is only ever set here; a stamp without it leaves an existing block in
                // place.
                if (stempel.Sperre)
                    op->Set_ADRAUFTRAGSSPERRE(true);
            }
            op->Set_BCD_MAHNZINSEN(stempel.Mahnzinsen);
            op->Set_BCD_MAHNZINSBETRAG(stempel.Mahnzinsbetrag);
            op->Set_MAHNZINSTAGE(stempel.Mahnzinstage);
            if (stempel.Gebuehr)
                op->Set_BCD_MAHNGEBUEHR(stempel.Mahngebuehr);
            op->Post();
        }
        op->Commit();
    } catch (...) {
        op->Rollback();
        throw;
    }
}

void TDruckenMahnung::DoPrint()
{
    if (FBriefe.empty())
        return;
    SortBriefe();
    FMahnPara->Open();
    for (const auto &brief : FBriefe) {
        PrepareBrief(*brief);
        CalcMahnung(true);
        // Every item of this letter has vanished, so it gets no job and the run goes on with the
        // next.
        if (brief->Details.empty())
            continue;
        TCustomBTDrucken::DoPrint();
        // Tests the output kind again because a preview can finish successfully too, yet must not
        // stamp.
        if (Gedruckt && AusgabeArt != 2 && AusgabeArt != 4) {
            WriteStempel();
            if (NachStempel)
                NachStempel();
        }
        // A failed or cancelled letter ends the whole run; the letters after it are neither
        // printed nor stamped.
        if (Abgebrochen || !Gedruckt)
            return;
    }
}

// Shows the first letter in sort order as sample data. With no letters, FBrief is null, so
// EOFDetail reports the end at once and the table stays empty.
bool TDruckenMahnung::Layout()
{
    // Set before CalcMahnung, which reads it.
    AusgabeArt = 2;
    if (!FBriefe.empty()) {
        SortBriefe();
        PrepareBrief(*FBriefe.front());
        CalcMahnung(false);
    } else {
        FBrief = nullptr;
        FKunde->OpenEmpty();
        FAtrBst->OpenEmpty();
        for (TLLNumericItem *item : {FSummeOffen, FSummeZinsen, FMahnzinsen, FMahnzinstage, FMahnzinsbetrag})
            item->Value = TBcd();
    }
    return TCustomBTDrucken::Layout();
}

void TDruckenMahnung::FillEMailToItems(QStringList &list)
{
    TCustomBTDrucken::FillEMailToItems(list);
    // The customer's contact addresses follow those of the base class, and only when a customer
    // record is loaded, since its key is needed to find them.
    if (FKunde->Get_Active() && !FKunde->IsEmpty())
        AnsprechEMails(FKunde->Get_LFDNR(), list);
}
