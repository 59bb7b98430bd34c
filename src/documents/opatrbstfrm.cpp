/*
 * Drives the card and list window over one TOffpos object for open items, sales or purchase
 * depending on the TSeite given to Setup. StartCreate builds controls, toolbar and handlers,
 * AfterCreate binds data, marks and saved filters, and OpenMDIForm opens the rows; StartDestroy
 * saves the settings and unbinds the data. Grid and card share the record in FOffpos, and
 * PrintData brings labels, mark box and sections in line with it. Payments and deletions post
 * first, note a neighbouring row and reopen the list through ListeNeuOeffnen.
 */
#include "documents/opatrbstfrm.h"

#include "controls/formhelpers.h"
#include "base/formatsettings.h"
#include "base/stringlist.h"
#include "base/znbcd.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "db/znobjectdataset.h"
#include "documents/druckenlisten.h"
#include "documents/opatrbstzahldruckfrm.h"
#include "documents/opkarte.h"
#include "documents/opzahlfrm.h"
#include "documents/belegpanels.h"
#include "forms/filedokumenter.h"
#include "forms/moduleregistry.h"
#include "forms/zndbedits.h"
#include "forms/znfiltertree.h"
#include "forms/znformrights.h"
#include "forms/zngridbasefra.h"
#include "model/adressen.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "posting/opskonto.h"
#include "posting/opsummen.h"
#include "posting/opzahlung.h"
#include "printwindows/druckenfrm.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/markobj.h"
#include "schema/miscdbmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/loggeduser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Turns the object's own transaction, locking and refreshing on or off together. They are on for
// normal work in the window; RcvAuswahl switches them off while OPNeuerPosten makes a row and back
// on afterwards.
void EditSchalter(TZNDBObject &object, bool on)
{
    object.AutoTransaction = on;
    object.AutoLock = on;
    object.AutoRefresh = on;
}

QLineEdit *SuchEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// The fields whose rules run when they are left after a change.
const char *const kRegelFelder[] = {"AUFTRAGSWERT", "GEZAHLT",      "GUTSCHRIFT",  "SKONTOBETRAG",
                                    "SKONTO",       "MAHNZINSEN",   "MAHNZINSTAGE"};

// Returns 0 for a field that is not in the query or has no size. AfterCreate takes 0 as no length
// limit for the search field.
int Breite(const TCustomOffpos &op, const char *feld)
{
    const TField *field = op.FindField(QLatin1String(feld));
    return field && field->Size() > 0 ? field->Size() : 0;
}

} // namespace

TfrmOPAtrBst::TfrmOPAtrBst(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Custom OP-Formular"));
}

TfrmOPAtrBst::~TfrmOPAtrBst() = default;

// Short-circuits from left to right, so it may be asked before Setup has given an object or while
// the query is closed. Commands and PrintData test it before they read fields of FOffpos.
bool TfrmOPAtrBst::HatPosten() const
{
    return FOffpos && FOffpos->Get_Active() && FOffpos->ExistsDS();
}

// Has to run before StartCreate, which already reads the grid, the prefix and the object from
// here.
void TfrmOPAtrBst::Setup(const TSeite &seite)
{
    FSeite = seite;
    FVerkauf = seite.Verkauf;
    FOffpos = seite.Offpos;
}

// ---- life cycle --------------------------------------------------------------------------------

void TfrmOPAtrBst::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    AllowNew = AllowEdit = AllowPost = AllowDelete = true;
    ActiveZNDBObj = FOffpos;
    OwnsObjects = true;
    // The settings keys of this window begin with FSeite.Prefix, so pages with different prefixes
    // keep their cursor, filter and page apart.
    FCursorKey = FSeite.Prefix + QStringLiteral("Cursor");
    CreateControls();
    ActiveGridFrame = FSeite.Grid;
    // The grid comes ready made with the page description; it can move in only after
    // CreateControls has made panListe and its layout.
    FSeite.Grid->setParent(panListe);
    panListe->layout()->addWidget(FSeite.Grid);
    FSeite.Grid->SetDataSource(FOffpos);
    FSeite.Grid->GridSettingsPrefix = FSeite.Prefix;
    // A double click has two meanings: when another window waits for a choice it hands over the
    // row, otherwise it turns to the card.
    FSeite.Grid->OnGridDblClick = [this](QObject *) {
        RunReportingErrors([this] {
            if (SelectionCaller())
                ChooseSelection();
            else
                pgcMain->setCurrentWidget(tsKartei);
        });
    };
    PageLabel = lblRecordCount;
    lblRecordCount->setText(QStringLiteral("- - -"));
    // ConnectHandlers comes last because it needs the actions made in CreateToolbar and searches
    // the window for edits made in CreateControls.
    CreateToolbar();
    ConnectHandlers();
}

void TfrmOPAtrBst::AfterCreate()
{
    BetraegeFormatieren(*FOffpos, {"AUFTRAGSWERT", "GEZAHLT", "GUTSCHRIFT", "SKONTOBETRAG", "OFFENERBETRAG",
                                   "clcOFFENERBETRAG", "MAHNGEBUEHR", "MAHNZINSBETRAG"});
    // Wraps FOffpos as a dataset for the bound edits, so card and grid work on the same current
    // row. Until this point the edits hang on dsOffpos without data.
    FOffposRows = std::make_unique<TZNObjectDataSet>(*FOffpos);
    dsOffpos->SetDataSet(FOffposRows.get());
    EditSchalter(*FOffpos, true);
    // The marks are kept under the user's BenutzerKuerzel and bound to FOffpos. They are set up
    // and opened before the grid gets the pointer; FMark stays the owner, which is why
    // StartDestroy clears the grid's pointer first.
    FMark = std::make_unique<TMark>(&FOffpos->ZNDBProvider());
    FMark->Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
    FMark->Set_ListField(QStringLiteral("MOFFPOSLFDNR"));
    FMark->BoundObject = FOffpos;
    FMark->Open();
    ActiveGridFrame->Mark = FMark.get();
    for (auto [edit, feld] : {std::pair{edtFltAuftragnr, "ATRAUFTRAGNR"}, std::pair{edtFltKundennr, "ADRNR"},
                              std::pair{edtFltName, "ADRNAME"}, std::pair{edtFltVorname, "ADRVORNAME"},
                              std::pair{edtFltName2, "ADRNAME2"}, std::pair{edtFltSuchbegriff, "ADRSUCHBEGRIFF"}})
        if (const int breite = Breite(*FOffpos, feld); breite > 0)
            edit->setMaxLength(breite);
    ncftMain->BenutzerLfdnr = LoggedUser().Get_ID();
    ncftMain->FilterID = FSeite.FilterID;
    // Set before SetupZNFilterTree, so that the hook is in place when the tree is loaded and can
    // put the predefined filters in.
    ncftMain->BeforeLoadTree = [](TZNFilterTree &tree) { OPFilterVorgabenEintragen(tree); };
    SetupZNFilter(*FOffpos, nullptr);
    ReadFilter(FSeite.Prefix + QStringLiteral("Filter"));
    ReadZNFilter(FSeite.Prefix + QStringLiteral("ZNFilter"));
    SetupZNFilterTree(*ncftMain);
    TfrmZNBaseMDI::AfterCreate();
    const int kartei = UserSetup().ReadIntegerDef(FSeite.Prefix + QStringLiteral("Kartei"), 0);
    // Brings a stored number onto one of the two pages, also a negative one, since % keeps the
    // sign in C++: 3 gives 1, and -1 gives (-1 + 2) % 2 = 1.
    FStartKartei = ((kartei % 2) + 2) % 2;
    // Without the blocker currentChanged would run DoPost and DoPrintData, although the rows are
    // not open yet.
    const QSignalBlocker block(pgcMain);
    pgcMain->setCurrentIndex(FStartKartei);
}

void TfrmOPAtrBst::StartDestroy()
{
    // FMark exists only after AfterCreate, so a window that did not get that far leaves the saved
    // filters and position untouched.
    if (FOffpos && FMark) {
        WriteFilter(FSeite.Prefix + QStringLiteral("Filter"));
        WriteZNFilter(FSeite.Prefix + QStringLiteral("ZNFilter"));
        if (HatPosten())
            UserSetup().WriteInteger(FCursorKey, int(FOffpos->Get_LFDNR()));
        // Written only when the window ends on another page than the one it started with.
        if (pgcMain->currentIndex() != FStartKartei)
            UserSetup().WriteInteger(FSeite.Prefix + QStringLiteral("Kartei"), pgcMain->currentIndex());
    }
    TfrmZNBaseMDI::StartDestroy();
    // From here on the links are cut before the objects go: the tree loses its filter, the edits
    // their dataset, the rows their FOffpos, and the grid its mark pointer before FMark is freed.
    if (ncftMain)
        ncftMain->ZNFilter = nullptr;
    if (dsOffpos)
        dsOffpos->SetDataSet(nullptr);
    if (FOffposRows)
        FOffposRows->Detach();
    FOffposRows.reset();
    if (ActiveGridFrame)
        ActiveGridFrame->Mark = nullptr;
    FMark.reset();
}

void TfrmOPAtrBst::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    // Shows the ledger account field by a setting of its own for customers and suppliers; without
    // a setting it is shown.
    dbedtNrKto->setVisible(SysSetup().ReadBoolDef(FVerkauf ? QStringLiteral("KunFibuKtoAnz")
                                                           : QStringLiteral("LfrFibuKtoAnz"),
                                                  true));
    FSkontoArtikel = SysSetup().ReadBoolDef(FVerkauf ? QStringLiteral("AtrSkontoArtikel")
                                                     : QStringLiteral("BstSkontoArtikel"),
                                            false);
    comZahlweise->SetItems(BTGZahlweise().Texte(&TBTGZahlweiseItem::ZAHLWEISE));
}

// Asks the table itself and not the loaded rows, so an item hidden by the current filter counts as
// present. Key 0 is answered without a query.
bool TfrmOPAtrBst::PostenDa(qint64 lfdnr) const
{
    return lfdnr != 0
           && SelectValue(FOffpos->ZNDBProvider(), QStringLiteral("select count(*) from OFFPOS where LFDNR=:LFDNR"),
                          {{QStringLiteral("LFDNR"), lfdnr}})
                      .toInt()
                  > 0;
}

void TfrmOPAtrBst::OpenMDIForm(qint64 lfdnr)
{
    // Keys are tried in this order: the item of the document, the item itself, then the remembered
    // position. When none of them leads to an existing item, cursor stays 0 and the list opens
    // without a target row.
    qint64 cursor = 0;
    if (lfdnr != 0) {
        // A document's key, or the item's own (both come from one generator).
        cursor = LfdnrFromOffposByAuftragLfdnr(lfdnr);
        if (cursor == 0 && PostenDa(lfdnr))
            cursor = lfdnr;
    }
    // The item the window stood on last may be paid in full and gone: the
    // list then opens as it is, not on a record that no longer exists.
    if (cursor == 0 && PostenDa(UserSetup().ReadIntegerDef(FCursorKey, 0)))
        cursor = UserSetup().ReadIntegerDef(FCursorKey, 0);
    OpenActiveZNDBObj(true, cursor, 0);
    // A caller's key leads to the card; opened without a key, the window keeps the page that
    // AfterCreate set.
    if (lfdnr != 0 && cursor != 0)
        pgcMain->setCurrentWidget(tsKartei);
    DoPrintData();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
}

// ---- display ------------------------------------------------------------------------------------

void TfrmOPAtrBst::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    const bool hat = HatPosten();
    {
        const QSignalBlocker block(cbxMark);
        cbxMark->setChecked(hat && FMark && FMark->isMark(FOffpos->Get_LFDNR()));
    }
    cbxMark->setEnabled(hat && pgcMain->currentWidget() == tsKartei);
    lblArt->setText(OPArtText(*FOffpos, FVerkauf));
    // Three cases: no item shows nothing, an item with a document shows its number, an item
    // without one (AUFTRAGLFDNR 0) shows the placeholder.
    lblAuftragnr->setText(!hat                                ? QString()
                          : FOffpos->Get_AUFTRAGLFDNR() != 0 ? FOffpos->Get_ATRAUFTRAGNR()
                                                              : QStringLiteral("< keine >"));
    // 30 December 1899 is day zero of dates stored as a day count; a stored zero comes back as
    // that date and counts as not set.
    const auto gesetzt = [](const QDateTime &d) { return d.isValid() && d.date() != QDate(1899, 12, 30); };
    const bool bnk = hat && gesetzt(FOffpos->Get_BNKUEBERGAM());
    lblBnkUebergAm->setVisible(bnk);
    dbedtBnkUebergAm->setVisible(bnk);
    const bool fibu = hat && gesetzt(FOffpos->Get_FIBUAUSGEBUCHTAM());
    lblFibuAusgebuchtAm->setVisible(fibu);
    dbedtFibuAusgebuchtAm->setVisible(fibu);
    btnDetails->setVisible(hat && FOffpos->Get_BCD_GEZAHLT() > TBcd());
    ZeigeSektionen();
}

// A section is open when the item holds a value for it or when the user ticked its box by hand;
// the ticks made by hand are kept in FGetickt for the item FGeticktPosten. A tick for Skonto on
// item 7 survives each redraw of 7 and is dropped on the way to item 8.
void TfrmOPAtrBst::ZeigeSektionen()
{
    const bool hat = HatPosten();
    const qint64 lfdnr = hat ? FOffpos->Get_LFDNR() : 0;
    // The insert state enters this block too, so that FGeticktPosten follows the new row, but its
    // ticks are spared below.
    if (lfdnr != FGeticktPosten || !hat || FOffpos->State() == TDataSetState::dsInsert) {
        // A new row keeps what the user ticked on it.
        if (!(hat && FOffpos->State() == TDataSetState::dsInsert))
            FGetickt.clear();
        FGeticktPosten = lfdnr;
    }
    const std::pair<QCheckBox *, TOPSektion> boxen[] = {{cbxSkonto, TOPSektion::Skonto},
                                                        {cbxGutschrift, TOPSektion::Gutschrift},
                                                        {cbxMahngebuehr, TOPSektion::Mahngebuehr},
                                                        {cbxMahnzinsen, TOPSektion::Mahnzinsen},
                                                        {cbxBemerkung, TOPSektion::Bemerkung}};
    for (const auto &[box, sektion] : boxen) {
        const QSignalBlocker block(box);
        box->setChecked(hat && (OPSektionHatWert(*FOffpos, sektion) || FGetickt.contains(int(sektion))));
        box->setEnabled(hat);
        // findChildren also returns the inner widgets of the fields; comparing the parent limits
        // this to the direct children of the group, so a memo's own inner parts keep their state.
        for (QWidget *feld : box->parentWidget()->findChildren<QWidget *>())
            if (feld != box && feld->parentWidget() == box->parentWidget())
                feld->setVisible(box->isChecked());
    }
}

// ---- list page ----------------------------------------------------------------------------------

TOPFilter TfrmOPAtrBst::Filter() const
{
    // Copies the panel into plain values. Filter and SetFilterPanel are a pair: a new search field
    // needs a line in both, or it is lost when the filter is saved and read back.
    TOPFilter f;
    f.Filterart = comFltArt->currentIndex();
    f.Auftragnr = edtFltAuftragnr->text();
    f.Kundennr = edtFltKundennr->text();
    f.Name = edtFltName->text();
    f.Vorname = edtFltVorname->text();
    f.Name2 = edtFltName2->text();
    f.Suchbegriff = edtFltSuchbegriff->text();
    f.Freifeld1 = edtFltFreifeld1->text();
    f.OffenerBetragVon = edtFltBetragVon->text();
    f.OffenerBetragBis = edtFltBetragBis->text();
    // Index 0 is the box "ohne", the others stand for the level of the same number.
    for (std::size_t stufe = 0; stufe < cbxFltMahnstufe.size(); ++stufe)
        f.Mahnstufe[stufe] = cbxFltMahnstufe[stufe]->isChecked();
    f.FaelligSeit = edtFltFaelligSeit->text();
    return f;
}

void TfrmOPAtrBst::SetFilterPanel(const TOPFilter &f)
{
    comFltArt->setCurrentIndex(f.Filterart);
    edtFltAuftragnr->setText(f.Auftragnr);
    edtFltKundennr->setText(f.Kundennr);
    edtFltName->setText(f.Name);
    edtFltVorname->setText(f.Vorname);
    edtFltName2->setText(f.Name2);
    edtFltSuchbegriff->setText(f.Suchbegriff);
    edtFltFreifeld1->setText(f.Freifeld1);
    edtFltBetragVon->setText(f.OffenerBetragVon);
    edtFltBetragBis->setText(f.OffenerBetragBis);
    for (std::size_t stufe = 0; stufe < cbxFltMahnstufe.size(); ++stufe)
        cbxFltMahnstufe[stufe]->setChecked(f.Mahnstufe[stufe]);
    edtFltFaelligSeit->setText(f.FaelligSeit);
}

void TfrmOPAtrBst::ClearFilter()
{
    // An empty TOPFilter clears the fields, but the search mode is the user's setting and is
    // carried over.
    TOPFilter leer;
    leer.Filterart = comFltArt->currentIndex();
    SetFilterPanel(leer);
}

void TfrmOPAtrBst::SetFilter()
{
    TfrmZNBaseMDI::SetFilter();
    Filter().Apply(*FOffpos, Breite(*FOffpos, "ATRAUFTRAGNR"), Breite(*FOffpos, "ADRNR"), ModelNow());
}

void TfrmOPAtrBst::WriteToFilterList(TStringList &list) const
{
    TfrmZNBaseMDI::WriteToFilterList(list);
    Filter().Write(list);
}

void TfrmOPAtrBst::ReadFromFilterList(const TStringList &list)
{
    TfrmZNBaseMDI::ReadFromFilterList(list);
    // Starts from a fresh TOPFilter, so what the list does not contain is reset in the panel and
    // not left from before.
    TOPFilter f;
    f.Read(list);
    SetFilterPanel(f);
}

// Widens an unsuccessful search step by step, asking each time. First the tree filter is taken
// off, then mode 0 ("Exakt") is changed to 1 ("Teilweise am Anfang"). Refusing the first ends it;
// a hit in the second search skips the last question through RecordCount.
void TfrmOPAtrBst::SucheBeginnen()
{
    FltSuche();
    if (RecordCount != 0)
        return;
    if (ZNFilterOn()) {
        if (MsgBox(this,
                   QStringLiteral("Es wurden keine passenden offenen Posten in den gefilterten Daten gefunden.\r\n"
                                  "Möchten Sie den Filter entfernen und noch einmal über die gesamte Datenmenge "
                                  "suchen?"),
                   MB_YESNO | MB_ICONQUESTION)
            != mrYes)
            return;
        DeactivateZNFilter();
        FltSuche();
    }
    if (RecordCount == 0 && comFltArt->currentIndex() == 0
        && MsgBox(this,
                  QStringLiteral("Es wurden keine passenden offenen Posten gefunden.\r\nSie haben als Suchart "
                                 "\"Exakt\" eingestellt. Soll die Suchart auf\r\n\"Teilweise am Anfang\" "
                                 "umgestellt, und dann nochmal gesucht werden?"),
                  MB_YESNO | MB_ICONQUESTION)
               == mrYes) {
        comFltArt->setCurrentIndex(1);
        FltSuche();
    }
}

void TfrmOPAtrBst::Aktualisieren()
{
    FMark->Open();
    RefreshRows();
}

void TfrmOPAtrBst::Lupe()
{
    ClearFilter();
    pgcMain->setCurrentWidget(tsListe);
    edtFltAuftragnr->setFocus();
}

// The helper gets and returns both bounds, so leaving one field may also change the other. setText
// does not emit editingFinished, therefore writing back starts no second round.
void TfrmOPAtrBst::BetragVonExit()
{
    const TOPBetragBereich b = OPBetragVonVerlassen(edtFltBetragVon->text(), edtFltBetragBis->text());
    edtFltBetragVon->setText(b.Von);
    edtFltBetragBis->setText(b.Bis);
}

void TfrmOPAtrBst::BetragBisExit()
{
    const TOPBetragBereich b = OPBetragBisVerlassen(edtFltBetragVon->text(), edtFltBetragBis->text());
    edtFltBetragVon->setText(b.Von);
    edtFltBetragBis->setText(b.Bis);
}

void TfrmOPAtrBst::FaelligSeitExit()
{
    edtFltFaelligSeit->setText(OPFaelligSeitVerlassen(edtFltFaelligSeit->text()));
}

// ---- commands -----------------------------------------------------------------------------------

void TfrmOPAtrBst::DoNew()
{
    // A new item needs an address first. The address window opens at that of the current item, or
    // at 0 without one, and is asked for a choice; the item itself is made later in RcvAuswahl,
    // and until then nothing is inserted.
    pgcMain->setCurrentWidget(tsKartei);
    const TFormClass *cls = ModuleRegistry().FindWindowClass(FSeite.KundenFenster);
    if (!cls)
        return;
    TfrmZNBaseMDI *fenster = GetMDIForm(*cls, this, 0, HatPosten() ? FOffpos->Get_KUNDENLFDNR() : 0, false);
    if (!fenster)
        return;
    // Tells RcvAuswahl that the coming choice is meant for a new item; set before Auswahl so that
    // it holds even when the answer comes at once.
    FNeuerPosten = true;
    fenster->Auswahl(this);
}

void TfrmOPAtrBst::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    // The flag is taken and cleared before the tests, so a later choice made for another purpose
    // does not create an item by accident.
    const bool neu = FNeuerPosten;
    FNeuerPosten = false;
    auto *adresse = dynamic_cast<TCustomAdressen *>(chosen);
    if (!neu || !adresse || !adresse->ExistsDS())
        return;
    // The new row needs an active dataset, so a query that is not active is opened empty first.
    if (!FOffpos->Get_Active())
        FOffpos->OpenEmpty();
    EditSchalter(*FOffpos, false);
    const auto wieder = qScopeGuard([this] { EditSchalter(*FOffpos, true); });
    OPNeuerPosten(*FOffpos, FVerkauf ? QStringLiteral("A") : QStringLiteral("B"), adresse->Get_LFDNR());
    pgcMain->setCurrentWidget(tsKartei);
    DoPrintData();
}

void TfrmOPAtrBst::DoPost()
{
    // Text still standing in a card field goes into the record before the base posts it; without
    // this step the last input could be missing.
    if (HatPosten() && FOffpos->State() != TDataSetState::dsBrowse)
        FOffposRows->UpdateRecord();
    TfrmZNBaseMDI::DoPost();
}

// Finds the row the list can stand on when the current one disappears: the next, else the
// previous, else 0. With rows 5, 7, 9 it gives 9 for 7, 7 for 9, and 0 for a single row. The
// cursor moves during this and is put back by FindLfdnr, so pending edits have to be posted
// before.
qint64 TfrmOPAtrBst::Nachbar() const
{
    if (!HatPosten())
        return 0;
    const qint64 aktuell = FOffpos->Get_LFDNR();
    FOffpos->Next();
    qint64 nachbar = FOffpos->Eof() ? 0 : FOffpos->Get_LFDNR();
    if (nachbar == 0 || nachbar == aktuell) {
        FOffpos->FindLfdnr(aktuell);
        FOffpos->Prior();
        nachbar = FOffpos->Get_LFDNR() == aktuell ? 0 : FOffpos->Get_LFDNR();
    }
    FOffpos->FindLfdnr(aktuell);
    return nachbar;
}

// Tries the item, then its neighbour, then no target row: after item 7 is paid off and its record
// gone, the cursor goes to 9 if that still exists.
void TfrmOPAtrBst::ListeNeuOeffnen(qint64 lfdnr, qint64 nachbar)
{
    // An item paid in full or deleted is gone: the list opens whole and
    // stands on its neighbour, not on a record of its own that no longer exists.
    const qint64 cursor = PostenDa(lfdnr) ? lfdnr : PostenDa(nachbar) ? nachbar : 0;
    // After a payment or a deletion the card shows what the item holds now:
    // a fee ticked and typed before the payment paid it is no longer owed.
    FGetickt.clear();
    OpenActiveZNDBObj(true, cursor, 0);
    if (FMark)
        FMark->Open();
    DoPrintData();
}

void TfrmOPAtrBst::Loeschen()
{
    if (!HatPosten())
        return;
    // A right of 0 means that no check is made for the deletion.
    if (DeleteRightIdent != 0 && !FormPasswordOK(DeleteRightIdent))
        return;
    DoPost();
    // Has to be found before the deletion, as the current row is the starting point of the search.
    const qint64 nachbar = Nachbar();
    try {
        if (!OpoLoesch(*FOffpos))
            return;
    } catch (...) {
        // A failed deletion can leave the object in another state than browsing; that is cancelled
        // before the error goes on to RunReportingErrors in the action's handler.
        if (FOffpos->State() != TDataSetState::dsBrowse)
            FOffpos->Cancel();
        throw;
    }
    ListeNeuOeffnen(nachbar, 0);
}

void TfrmOPAtrBst::ZahlungAktuell()
{
    if (!HatPosten() || !FormPasswordOK(FSeite.RechtZahlung))
        return;
    DoPost();
    const qint64 lfdnr = FOffpos->Get_LFDNR();
    const qint64 nachbar = Nachbar();
    // Reopens the list on each way out, also when the payment throws. The guard is declared before
    // op, so op is released first and the list opens after that. Both keys are captured by value,
    // since the current row may be gone by then.
    const auto zurueck = qScopeGuard([this, lfdnr, nachbar] { ListeNeuOeffnen(lfdnr, nachbar); });
    // The payment works on an object of its own, so the list's query, filter and cursor are not
    // disturbed by it.
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    if (op->OpenLfdnr(lfdnr))
        OpoZahlungEinzeln(*op, true, FSkontoArtikel);
}

void TfrmOPAtrBst::ZahlungMarkierte()
{
    if (!HatPosten() || !FormPasswordOK(FSeite.RechtZahlung))
        return;
    DoPost();
    const qint64 lfdnr = FOffpos->Get_LFDNR();
    const qint64 nachbar = Nachbar();
    const auto zurueck = qScopeGuard([this, lfdnr, nachbar] { ListeNeuOeffnen(lfdnr, nachbar); });
    TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
    // Selects by side and mark and not by the list's filter, so marked items that the search hides
    // are paid too.
    op->Set_FltArt(FVerkauf ? QStringLiteral("A") : QStringLiteral("B"));
    op->Set_FltMark(1);
    op->Open();
    if (!op->ExistsDS()) {
        MsgBox(this, QStringLiteral("Es sind keine offenen Posten markiert!"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    OpoZahlungMarkierte(*op, FVerkauf, FSkontoArtikel);
}

void TfrmOPAtrBst::Summe()
{
    if (FSeite.RechtSumme != 0 && !FormPasswordOK(FSeite.RechtSumme))
        return;
    // Gets only side and time: the totals do not follow the list's filter.
    const TOPSummen summen = OPSummenBerechnen(FVerkauf, ModelNow());
    MsgBox(this, OPSummenText(summen, PrgData().Waehrung), QStringLiteral("Summe"), MB_OK | MB_ICONINFORMATION);
}

void TfrmOPAtrBst::OPListeDrucken()
{
    DoPost();
    if (!FormPasswordOK(FSeite.RechtListe))
        return;
    auto drucken = std::make_unique<TDruckenOP>(QStringLiteral("L"));
    // FOffpos and the grid's order are handed over so that the print can follow the list; a
    // pending edit was posted above for the same reason.
    drucken->ExtInit(FVerkauf, FOffpos, ActiveGridFrame->OrderByData());
    ShowDrucken(this, FVerkauf ? QStringLiteral("OpoLAtr") : QStringLiteral("OpoLBst"), std::move(drucken), false);
}

void TfrmOPAtrBst::ZahlungslisteDrucken(int sort)
{
    if (!FormPasswordOK(FSeite.RechtZahlungsliste))
        return;
    auto *dialog = qobject_cast<TfrmOPAtrBstZahlDruck *>(
        GetMDIDialog(TFormClass::Of<TfrmOPAtrBstZahlDruck>(), this, 0, 0));
    if (dialog)
        dialog->Init(sort, FVerkauf);
}

void TfrmOPAtrBst::Details()
{
    if (!HatPosten() || FOffpos->Get_BCD_GEZAHLT() <= TBcd())
        return;
    auto *fenster = qobject_cast<TfrmOPZahl *>(GetMDIForm(TFormClass::Of<TfrmOPZahl>(), this, 0, 0, true));
    if (fenster)
        fenster->ShowUmsatz(FVerkauf, FOffpos->Get_ATRAUFTRAGNR(), FOffpos->Get_AUFTRAGLFDNR(),
                            FOffpos->Get_KUNDENLFDNR());
}

void TfrmOPAtrBst::MarkierenAlle(bool setzen)
{
    const QString frage =
        setzen ? QStringLiteral("Sollen jetzt bei allen sichtbaren offenen Posten die Markierungen gesetzt werden?")
               : QStringLiteral("Sollen jetzt bei allen sichtbaren offenen Posten die Markierungen entfernt werden?");
    if (MsgBox(this, frage, MB_YESNO | MB_ICONQUESTION) != mrYes)
        return;
    if (setzen)
        FMark->MarkAllObj(false);
    else
        FMark->UnmarkAllObj(false);
    // The marks are kept apart from the rows, so the grid has to be redrawn by hand, and
    // DoPrintData sets the box on the card.
    ActiveGridFrame->Refresh();
    DoPrintData();
}

void TfrmOPAtrBst::cbxMarkClick()
{
    // inPrintData shuts out clicks that come from the redraw itself and not from the user.
    if (inPrintData() || !HatPosten())
        return;
    FMark->SetMark(cbxMark->isChecked(), FOffpos->Get_LFDNR());
    ActiveGridFrame->Refresh();
}

// Ticking only opens the fields; unticking empties them after a question. When the user says No
// the value stays, and DoPrintData ticks the box again because OPSektionHatWert still holds.
void TfrmOPAtrBst::SektionClick(TOPSektion sektion)
{
    if (inPrintData() || !HatPosten())
        return;
    QCheckBox *box = sektion == TOPSektion::Skonto        ? cbxSkonto
                     : sektion == TOPSektion::Gutschrift  ? cbxGutschrift
                     : sektion == TOPSektion::Mahngebuehr ? cbxMahngebuehr
                     : sektion == TOPSektion::Mahnzinsen  ? cbxMahnzinsen
                                                          : cbxBemerkung;
    // Clearing starts the edit, which shows the row again: the user's tick is taken first.
    const bool gewollt = box->isChecked();
    if (!gewollt && OPSektionHatWert(*FOffpos, sektion)) {
        const QString frage = OPSektionFrage(*FOffpos, sektion);
        // An empty question text means the section may be cleared without asking.
        if (frage.isEmpty() || MsgBoxKeepingData(this, frage, MB_YESNO | MB_ICONQUESTION, mrNo) == mrYes)
            OPSektionLeeren(*FOffpos, sektion);
    }
    // A box ticked by hand shows its fields until another item is shown.
    if (gewollt)
        FGetickt.insert(int(sektion));
    else
        FGetickt.remove(int(sektion));
    DoPrintData();
}

// Runs the rule that belongs to the field just left and then redraws. The new value must already
// be in the record, which ConnectFeld sees to by calling UpdateRecord first. A field without a
// rule returns early and saves the redraw; the MAHNDATUM fields count on the sales side only.
void TfrmOPAtrBst::FeldVerlassen(const QString &feld)
{
    if (!HatPosten())
        return;
    if (feld == u"AUFTRAGSWERT" || feld == u"GEZAHLT" || feld == u"GUTSCHRIFT")
        OPBetragGeaendert(*FOffpos);
    else if (feld == u"SKONTOBETRAG")
        OPSkontobetragGeaendert(*FOffpos);
    else if (feld == u"SKONTO")
        OPSkontoGeaendert(*FOffpos, FSkontoArtikel);
    else if (feld == u"MAHNZINSEN" || feld == u"MAHNZINSTAGE")
        OPMahnzinsenGeaendert(*FOffpos);
    else if (FVerkauf && feld.startsWith(QLatin1String("MAHNDATUM")))
        OPMahndatumGeaendert(*FOffpos);
    else
        return;
    DoPrintData();
}

// Opens the address or the document of the item, depending on where the focus is: on an address
// field of the card or an address column of the grid it is the address, everywhere else the
// document.
void TfrmOPAtrBst::Goto()
{
    if (!HatPosten())
        return;
    QWidget *fokus = focusWidget();
    bool adresse = false;
    for (QWidget *feld : {static_cast<QWidget *>(dbedtKundennr), static_cast<QWidget *>(dbedtNrKto),
                          static_cast<QWidget *>(dbedtName), static_cast<QWidget *>(dbedtVorname),
                          static_cast<QWidget *>(dbedtName2), static_cast<QWidget *>(dbedtName3),
                          static_cast<QWidget *>(dbedtStrasse), static_cast<QWidget *>(dbedtLand),
                          static_cast<QWidget *>(dbedtPLZ), static_cast<QWidget *>(dbedtOrt)})
        adresse = adresse || fokus == feld;
    // In the grid the column decides, so the result of the loop above is replaced.
    if (fokus && ActiveGridFrame->isAncestorOf(fokus)) {
        const TField *field = ActiveGridFrame->FocusedField();
        const QString name = field ? field->FieldName() : QString();
        adresse = name == u"clcKUNDENNR" || name == u"clcVORNAME" || name == u"clcNAME" || name == u"clcNAME2";
    }
    const QString klasse = adresse ? FSeite.KundenFenster : FSeite.BelegFenster;
    const qint64 lfdnr = adresse ? FOffpos->Get_KUNDENLFDNR() : FOffpos->Get_AUFTRAGLFDNR();
    // An item without a document has key 0 and opens nothing.
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse); cls && lfdnr != 0)
        GetMDIForm(*cls, this, 0, lfdnr, false);
}

void TfrmOPAtrBst::RcvFormMessage(TfrmZNBase *sender, int code, qint64 wert, const QString &text)
{
    TfrmZNBaseMDI::RcvFormMessage(sender, code, wert, text);
    // TfrmMahnlauf sends 103 after calling its print window; before AfterCreate there is no FMark
    // to reopen.
    if (code == 103 && FMark)
        FMark->Open();
}

// ---- controls -----------------------------------------------------------------------------------

TZNwwDBEdit *TfrmOPAtrBst::DBEdit(const QString &name, const QString &field)
{
    return NewDBEdit(this, dsOffpos, name, field);
}

void TfrmOPAtrBst::CreateControls()
{
    // Has to exist before the pages, whose edits are bound to it as they are made.
    dsOffpos = new TzdDataSource(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    layout->addWidget(pgcMain);
    tsKartei = CreateKarte();
    tsListe = CreateListe();
    // The tab order is stored as a number under "Kartei": 0 is the card, 1 the list. Another page
    // would also need the % 2 in AfterCreate changed.
    pgcMain->addTab(tsKartei, QStringLiteral("&Kartei"));
    pgcMain->addTab(tsListe, QStringLiteral("L&iste"));
}

// Makes a group with its box and fields side by side and hands the box back through the reference.
// Box and fields must be direct children of the group, because ZeigeSektionen finds the fields
// through the box's parent.
QGroupBox *TfrmOPAtrBst::Sektion(const char *titel, const char *name, TOPSektion sektion, QCheckBox *&box,
                                 std::initializer_list<QWidget *> felder)
{
    auto *group = new QGroupBox;
    group->setObjectName(QStringLiteral("grp") + QLatin1String(name));
    auto *zeile = new QHBoxLayout(group);
    // The box is the section's caption; its fields show while it is ticked.
    box = new QCheckBox(QString::fromUtf8(titel), group);
    box->setObjectName(QStringLiteral("cbx") + QLatin1String(name));
    // clicked and not toggled: only the user's click counts, setChecked from the redraw does not
    // emit it.
    connect(box, &QCheckBox::clicked, this, [this, sektion] { RunReportingErrors([this, sektion] { SektionClick(sektion); }); });
    zeile->addWidget(box);
    for (QWidget *feld : felder) {
        feld->setParent(group);
        zeile->addWidget(feld);
    }
    return group;
}

QWidget *TfrmOPAtrBst::CreateKarte()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // row runs through the whole page; each block places its widgets and then counts on, so a
    // block can be added without renumbering the rest.
    int row = 0;
    lblAuftragnr = new QLabel;
    lblAuftragnr->setObjectName(QStringLiteral("lblAuftragnr"));
    lblArt = new QLabel;
    lblArt->setObjectName(QStringLiteral("lblArt"));
    cbxMark = new QCheckBox(QStringLiteral("markiert"));
    cbxMark->setObjectName(QStringLiteral("cbxMark"));
    dbedtRgDatum = DBEdit(QStringLiteral("dbedtRgDatum"), QStringLiteral("RGDATUM"));
    dbedtDatum = DBEdit(QStringLiteral("dbedtDatum"), QStringLiteral("DATUM"));
    dbedtGeaendertAm = DBEdit(QStringLiteral("dbedtGeaendertAm"), QStringLiteral("GEAENDERTAM"));
    dbedtGeaendertVon = DBEdit(QStringLiteral("dbedtGeaendertVon"), QStringLiteral("GEAENDERTVON"));
    for (QLineEdit *e : {dbedtDatum, dbedtGeaendertAm, dbedtGeaendertVon})
        e->setReadOnly(true);
    grid->addWidget(lblAuftragnr, row, 0);
    grid->addWidget(lblArt, row, 1);
    grid->addWidget(Beschriftung(QStringLiteral("vom"), dbedtRgDatum), row, 2);
    grid->addWidget(dbedtRgDatum, row, 3);
    grid->addWidget(Beschriftung(QStringLiteral("OP angelegt"), dbedtDatum), row, 4);
    grid->addWidget(dbedtDatum, row, 5);
    grid->addWidget(Beschriftung(QStringLiteral("geänd."), dbedtGeaendertAm), row, 6);
    grid->addWidget(dbedtGeaendertAm, row, 7);
    grid->addWidget(dbedtGeaendertVon, row, 8);
    grid->addWidget(cbxMark, row, 9);
    ++row;

    // The address: the document's when the item has one, else the address's.
    lblKundennr = new QLabel(FVerkauf ? QStringLiteral("Kundennr.") : QStringLiteral("Lieferantennr."));
    dbedtKundennr = DBEdit(QStringLiteral("dbedtKundennr"), QStringLiteral("clcKUNDENNR"));
    dbedtNrKto = DBEdit(QStringLiteral("dbedtNrKto"), QStringLiteral("ADRNRKTO"));
    dbedtName = DBEdit(QStringLiteral("dbedtName"), QStringLiteral("clcNAME"));
    dbedtVorname = DBEdit(QStringLiteral("dbedtVorname"), QStringLiteral("clcVORNAME"));
    dbedtName2 = DBEdit(QStringLiteral("dbedtName2"), QStringLiteral("clcNAME2"));
    dbedtName3 = DBEdit(QStringLiteral("dbedtName3"), QStringLiteral("clcNAME3"));
    dbedtStrasse = DBEdit(QStringLiteral("dbedtStrasse"), QStringLiteral("clcSTRASSE"));
    dbedtLand = DBEdit(QStringLiteral("dbedtLand"), QStringLiteral("clcLAND"));
    dbedtPLZ = DBEdit(QStringLiteral("dbedtPLZ"), QStringLiteral("clcPLZ"));
    dbedtOrt = DBEdit(QStringLiteral("dbedtOrt"), QStringLiteral("clcORT"));
    // The address belongs to other records, so the card only shows it; Goto leads to the window of
    // that address.
    for (QLineEdit *e : {dbedtKundennr, dbedtNrKto, dbedtName, dbedtVorname, dbedtName2, dbedtName3, dbedtStrasse,
                         dbedtLand, dbedtPLZ, dbedtOrt})
        e->setReadOnly(true);
    grid->addWidget(lblKundennr, row, 0);
    grid->addWidget(dbedtKundennr, row, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Fibu Kto."), dbedtNrKto), row, 2);
    grid->addWidget(dbedtNrKto, row, 3);
    // Counts up before it places, unlike the blocks around it, so row stands on the last line
    // used; that is why ++row follows the two calls.
    const auto feldZeile = [grid, &row](std::initializer_list<std::pair<const char *, QLineEdit *>> felder) {
        ++row;
        int spalte = 0;
        for (const auto &[text, feld] : felder) {
            grid->addWidget(Beschriftung(QString::fromUtf8(text), feld), row, spalte++);
            grid->addWidget(feld, row, spalte++);
        }
    };
    feldZeile({{"Name", dbedtName}, {"Vorname", dbedtVorname}, {"Name 2", dbedtName2}, {"Name 3", dbedtName3}});
    feldZeile({{"Straße", dbedtStrasse}, {"Land", dbedtLand}, {"PLZ", dbedtPLZ}, {"Ort", dbedtOrt}});
    ++row;

    dbedtAuftragswert = DBEdit(QStringLiteral("dbedtAuftragswert"), QStringLiteral("AUFTRAGSWERT"));
    dbedtGezahlt = DBEdit(QStringLiteral("dbedtGezahlt"), QStringLiteral("GEZAHLT"));
    // As the customer's account stands: his credit once the dunning fee and interest are paid.
    dbedtOffenerBetrag = DBEdit(QStringLiteral("dbedtOffenerBetrag"), QStringLiteral("clcOFFENERBETRAG"));
    dbedtOffenerBetrag->setReadOnly(true);
    dbedtZahlbarBis = DBEdit(QStringLiteral("dbedtZahlbarBis"), QStringLiteral("ZAHLBARBIS"));
    dbedtZahlungIn = DBEdit(QStringLiteral("dbedtZahlungIn"), QStringLiteral("ZAHLUNGIN"));
    comZahlweise = new TZNwwDBComboBox;
    comZahlweise->setObjectName(QStringLiteral("comZahlweise"));
    comZahlweise->SetDataSource(dsOffpos);
    comZahlweise->SetDataField(QStringLiteral("ATRZAHLWEISE"));
    btnDetails = new QPushButton(QStringLiteral("De&tails"));
    btnDetails->setObjectName(QStringLiteral("btnDetails"));
    grid->addWidget(Beschriftung(QStringLiteral("Rechnungsbetrag"), dbedtAuftragswert), row, 0);
    grid->addWidget(dbedtAuftragswert, row, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Summe Zahlungen"), dbedtGezahlt), row, 2);
    grid->addWidget(dbedtGezahlt, row, 3);
    grid->addWidget(btnDetails, row, 4);
    grid->addWidget(Beschriftung(QStringLiteral("Offener Betrag"), dbedtOffenerBetrag), row, 5);
    grid->addWidget(dbedtOffenerBetrag, row, 6);
    ++row;
    grid->addWidget(Beschriftung(QStringLiteral("Zahlbar bis"), dbedtZahlbarBis), row, 0);
    grid->addWidget(dbedtZahlbarBis, row, 1);
    grid->addWidget(dbedtZahlungIn, row, 2);
    grid->addWidget(Beschriftung(QStringLiteral("Tage"), dbedtZahlungIn), row, 3);
    grid->addWidget(Beschriftung(QStringLiteral("Zahlweise"), comZahlweise), row, 4);
    grid->addWidget(comZahlweise, row, 5);
    ++row;

    dbedtSkonto = DBEdit(QStringLiteral("dbedtSkonto"), QStringLiteral("SKONTO"));
    dbedtSkontobetrag = DBEdit(QStringLiteral("dbedtSkontobetrag"), QStringLiteral("SKONTOBETRAG"));
    dbedtSkontoBis = DBEdit(QStringLiteral("dbedtSkontoBis"), QStringLiteral("SKONTOBIS"));
    grpSkonto = Sektion("Skonto", "Skonto", TOPSektion::Skonto, cbxSkonto,
                        {dbedtSkonto, new QLabel(QStringLiteral("%")), dbedtSkontobetrag,
                         new QLabel(QStringLiteral("Skonto bis")), dbedtSkontoBis});
    dbedtGutschrift = DBEdit(QStringLiteral("dbedtGutschrift"), QStringLiteral("GUTSCHRIFT"));
    grpGutschrift = Sektion("Gutschrift", "Gutschrift", TOPSektion::Gutschrift, cbxGutschrift, {dbedtGutschrift});
    dbedtMahngebuehr = DBEdit(QStringLiteral("dbedtMahngebuehr"), QStringLiteral("MAHNGEBUEHR"));
    grpMahngebuehr = Sektion("Mahngebühr", "Mahngebuehr", TOPSektion::Mahngebuehr, cbxMahngebuehr, {dbedtMahngebuehr});
    dbedtMahnzinsen = DBEdit(QStringLiteral("dbedtMahnzinsen"), QStringLiteral("MAHNZINSEN"));
    dbedtMahnzinstage = DBEdit(QStringLiteral("dbedtMahnzinstage"), QStringLiteral("MAHNZINSTAGE"));
    dbedtMahnzinsAbDatum = DBEdit(QStringLiteral("dbedtMahnzinsAbDatum"), QStringLiteral("MAHNZINSABDATUM"));
    dbedtMahnzinsbetrag = DBEdit(QStringLiteral("dbedtMahnzinsbetrag"), QStringLiteral("MAHNZINSBETRAG"));
    grpMahnzinsen = Sektion("Mahnzinsen", "Mahnzinsen", TOPSektion::Mahnzinsen, cbxMahnzinsen,
                            {new QLabel(QStringLiteral("Zinssatz")), dbedtMahnzinsen, new QLabel(QStringLiteral("für")),
                             dbedtMahnzinstage, new QLabel(QStringLiteral("Tage ab Datum")), dbedtMahnzinsAbDatum,
                             dbedtMahnzinsbetrag});
    memBemerkung = new TZNDBMemo;
    memBemerkung->setObjectName(QStringLiteral("memBemerkung"));
    memBemerkung->SetDataSource(dsOffpos);
    memBemerkung->SetDataField(QStringLiteral("BEMERKUNG"));
    grpBemerkung = Sektion("Bemerkung", "Bemerkung", TOPSektion::Bemerkung, cbxBemerkung, {memBemerkung});
    for (QGroupBox *g : {grpSkonto, grpGutschrift, grpMahngebuehr, grpMahnzinsen, grpBemerkung}) {
        grid->addWidget(g, row, 0, 1, 10);
        ++row;
    }

    lblBnkUebergAm = new QLabel(FVerkauf ? QStringLiteral("Lastschrift wurde angelegt")
                                         : QStringLiteral("Überweisung wurde angelegt"));
    dbedtBnkUebergAm = DBEdit(QStringLiteral("dbedtBnkUebergAm"), QStringLiteral("BNKUEBERGAM"));
    lblFibuAusgebuchtAm = new QLabel(QStringLiteral("OP wurde in Fibu ausgebucht"));
    dbedtFibuAusgebuchtAm = DBEdit(QStringLiteral("dbedtFibuAusgebuchtAm"), QStringLiteral("FIBUAUSGEBUCHTAM"));
    grid->addWidget(lblBnkUebergAm, row, 0, 1, 2);
    grid->addWidget(dbedtBnkUebergAm, row, 2);
    grid->addWidget(lblFibuAusgebuchtAm, row, 3, 1, 2);
    grid->addWidget(dbedtFibuAusgebuchtAm, row, 5);
    ++row;
    panSeite = new QWidget;
    panSeite->setObjectName(QStringLiteral("panSeite"));
    grid->addWidget(panSeite, row, 0, 1, 10);
    // The empty row under the last one takes the spare height, so the fields stay at the top.
    grid->setRowStretch(row + 1, 1);
    return page;
}

QWidget *TfrmOPAtrBst::CreateListe()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    panFilter = new QWidget;
    panFilter->setObjectName(QStringLiteral("panFilter"));
    auto *grid = new QGridLayout(panFilter);
    comFltArt = new QComboBox;
    comFltArt->setObjectName(QStringLiteral("comFltArt"));
    // The position is the value of Filterart, and SucheBeginnen relies on 0 for exact and 1 for
    // the start of the field; new modes belong at the end.
    comFltArt->addItems({QStringLiteral("Exakt"), QStringLiteral("Teilweise am Anfang"),
                         QStringLiteral("Teilweise innerhalb des Feldes"), QStringLiteral("Teilweise am Ende")});
    edtFltAuftragnr = SuchEdit("edtFltAuftragnr");
    edtFltKundennr = SuchEdit("edtFltKundennr");
    edtFltName = SuchEdit("edtFltName");
    edtFltVorname = SuchEdit("edtFltVorname");
    edtFltName2 = SuchEdit("edtFltName2");
    edtFltSuchbegriff = SuchEdit("edtFltSuchbegriff");
    edtFltFreifeld1 = SuchEdit("edtFltFreifeld1");
    edtFltBetragVon = SuchEdit("edtFltBetragVon");
    edtFltBetragBis = SuchEdit("edtFltBetragBis");
    edtFltFaelligSeit = SuchEdit("edtFltFaelligSeit");
    const QString belegNr = FVerkauf ? QStringLiteral("Auftragnr.") : QStringLiteral("Bestellungnr.");
    const QString adrNr = FVerkauf ? QStringLiteral("Kundennr.") : QStringLiteral("Lieferantennr.");
    const std::pair<QString, QWidget *> felder[] = {
        {QStringLiteral("Suchart"), comFltArt},
        {belegNr, edtFltAuftragnr},
        {adrNr, edtFltKundennr},
        {QStringLiteral("Name"), edtFltName},
        {QStringLiteral("&Vorname"), edtFltVorname},
        {QStringLiteral("Name 2 / Firma"), edtFltName2},
        {QStringLiteral("S&uchbegriff"), edtFltSuchbegriff},
        {QStringLiteral("Freifeld1"), edtFltFreifeld1},
        {QStringLiteral("Offener Betrag von"), edtFltBetragVon},
        {QStringLiteral("bis"), edtFltBetragBis},
    };
    int row = 0;
    for (const auto &[text, feld] : felder) {
        grid->addWidget(Beschriftung(text, feld), row, 0);
        grid->addWidget(feld, row, 1);
        ++row;
    }
    auto *stufen = new QHBoxLayout;
    for (std::size_t stufe = 0; stufe < cbxFltMahnstufe.size(); ++stufe) {
        cbxFltMahnstufe[stufe] = new QCheckBox(stufe == 0 ? QStringLiteral("ohne") : QString::number(stufe));
        cbxFltMahnstufe[stufe]->setObjectName(QStringLiteral("cbxFltMahnstufe%1").arg(stufe));
        stufen->addWidget(cbxFltMahnstufe[stufe]);
    }
    grid->addWidget(new QLabel(QStringLiteral("Mahnstufe")), row, 0);
    grid->addLayout(stufen, row, 1);
    ++row;
    auto *faellig = new QHBoxLayout;
    faellig->addWidget(edtFltFaelligSeit);
    faellig->addWidget(new QLabel(QStringLiteral("Tagen")));
    grid->addWidget(Beschriftung(QStringLiteral("Fällig seit >"), edtFltFaelligSeit), row, 0);
    grid->addLayout(faellig, row, 1);
    ++row;
    btnSuche = new QPushButton(QStringLiteral("Su&che beginnen"));
    btnSuche->setObjectName(QStringLiteral("btnSuche"));
    grid->addWidget(btnSuche, row, 1);
    lblRecordCount = new QLabel;
    lblRecordCount->setObjectName(QStringLiteral("lblRecordCount"));
    grid->addWidget(lblRecordCount, row + 1, 1);

    auto *splitter = new QSplitter(Qt::Horizontal);
    auto *links = new QWidget;
    auto *linksLayout = new QVBoxLayout(links);
    linksLayout->addWidget(panFilter);
    ncftMain = new TZNFilterTree;
    ncftMain->setObjectName(QStringLiteral("ncftMain"));
    linksLayout->addWidget(ncftMain, 1);
    panListe = new QWidget;
    panListe->setObjectName(QStringLiteral("panListe"));
    auto *liste = new QVBoxLayout(panListe);
    liste->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(links);
    splitter->addWidget(panListe);
    splitter->setStretchFactor(1, 1);
    column->addWidget(splitter, 1);
    return page;
}

void TfrmOPAtrBst::CreateToolbar()
{
    actOPSuche = new QAction(QStringLiteral("Su&che beginnen"), this);
    actOPSuche->setObjectName(QStringLiteral("actOPSuche"));
    // Each side uses its own inherited action; ConnectHandlers makes the same choice, and the two
    // have to agree, or the button opens no menu.
    QAction *zahlung = FVerkauf ? actTBZahlungseingang : actTBZahlungsausgang;
    zahlung->setText(FVerkauf ? QStringLiteral("Zahlungsein&gang") : QStringLiteral("Zahlungsaus&gang"));
    mnuZahlung = new QMenu(this);
    mnuZahlung->setObjectName(QStringLiteral("mnuZahlung"));
    mnuZahlung->setTitle(FVerkauf ? QStringLiteral("Zahlungseingang durchführen für:")
                                  : QStringLiteral("Zahlungsausgang durchführen für:"));
    // A popup menu does not show its own title, so it is repeated as a section heading.
    mnuZahlung->addSection(mnuZahlung->title());
    actZahlAktuell = mnuZahlung->addAction(QStringLiteral("aktuellen offenen Posten"));
    actZahlMarkierte = mnuZahlung->addAction(QStringLiteral("alle markierten offenen Posten"));
    actTBSumme->setText(QStringLiteral("Summe"));
    actOPListe = new QAction(QStringLiteral("Offene Posten-Liste"), this);
    actOPListe->setObjectName(QStringLiteral("actOPListe"));
    mnuZahlungsliste = new QMenu(this);
    // The order of these entries is fixed: ConnectHandlers passes index + 1 as the sort number.
    const QStringList sortierungen =
        FVerkauf ? QStringList{QStringLiteral("sortiert nach Rechnungsnummer"), QStringLiteral("sortiert nach Kundennummer"),
                               QStringLiteral("sortiert nach Zahlungsdatum"), QStringLiteral("sortiert nach Beleg")}
                 : QStringList{QStringLiteral("sortiert nach Bestellnummer"),
                               QStringLiteral("sortiert nach Lieferantennummer"),
                               QStringLiteral("sortiert nach Zahlungsdatum"), QStringLiteral("sortiert nach Beleg")};
    for (int i = 0; i < 4; ++i)
        actZahlungsliste[std::size_t(i)] = mnuZahlungsliste->addAction(sortierungen[i]);
    actDetails = new QAction(QStringLiteral("De&tails"), this);
    // The window's "Aktionen": the main window adds its own entries behind these.
    QMenu *aktionen = AddMainMenuItem(QStringLiteral("&Aktionen"), 40);
    aktionen->addAction(actOPListe);
    mnuZahlungsliste->setTitle(FVerkauf ? QStringLiteral("Zahlungseingänge drucken")
                                        : QStringLiteral("Zahlungsausgänge drucken"));
    aktionen->addMenu(mnuZahlungsliste);
    mnuDokumente = aktionen->addMenu(QStringLiteral("Dokumente"));
    mnuDokumente->setObjectName(QStringLiteral("mnuDokumente"));
    actMenDokumenteLink = mnuDokumente->addAction(QStringLiteral("mit OP verknüpfen"));
    actMenDokumenteLink->setObjectName(QStringLiteral("actMenDokumenteLink"));
    actMenDokumenteImport = mnuDokumente->addAction(QStringLiteral("zum OP importieren"));
    actMenDokumenteImport->setObjectName(QStringLiteral("actMenDokumenteImport"));
    QAction *aufrufen = mnuDokumente->addAction(QStringLiteral("Dokumente aufrufen"));
    aufrufen->setObjectName(QStringLiteral("actMenDokumenteAufrufen"));
    connect(aufrufen, &QAction::triggered, actTBDokumente, &QAction::trigger);
    aktionen->addSeparator();
    aktionen->addAction(actMenMarkAll);
    aktionen->addAction(actMenUnmarkAll);
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBNew, actTBDelete, actTBChange});
    CreateToolbarButtons({actTBGoto, actTBLupe});
    CreateToolbarButton(zahlung, true);
    CreateToolbarButton(actTBSumme, true);
    CreateToolbarButtons({actTBDokumente, actTBClose});
    CreateHelpButton();
}

// Connects a rule field so that its rule runs once per real change. The field name is read now and
// captured, as the handler passes it to FeldVerlassen.
void TfrmOPAtrBst::ConnectFeld(TZNwwDBEdit *edit)
{
    const QString feld = edit->DataLink().FieldName();
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, feld] {
        // editingFinished also comes when the field is left untouched; isModified is true only
        // after typing.
        if (!edit->isModified() || !HatPosten())
            return;
        // Enter and the later loss of focus both emit editingFinished; clearing the mark first
        // keeps the rule from running twice for one input, and an error message that takes the
        // focus from starting it again.
        edit->setModified(false);
        RunReportingErrors([this, edit, feld] {
            // A number that does not parse (or nothing) leaves the value as it was.
            QString text = edit->text().trimmed();
            // With a dot as separator "1.234,50" becomes "1234,50" for the check; the edit's own
            // text is not changed.
            text.remove(FormatSettings().ThousandSeparator);
            TBcd wert;
            if (!TryStrToBcd(text, wert)) {
                edit->DataLink().Reset();
                return;
            }
            // The value goes into the record first, because the rule reads it there.
            edit->DataLink().UpdateRecord();
            FeldVerlassen(feld);
        });
    });
}

void TfrmOPAtrBst::ConnectHandlers()
{
    // Replaces what was connected to the action before, inherited handlers included. A second call
    // for the same action would remove the first handler.
    const auto verbinde = [this](QAction *action, const std::function<void()> &handler) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [handler] { RunReportingErrors(handler); });
    };
    verbinde(actTBDelete, [this] { Loeschen(); });
    verbinde(actTBRefresh, [this] { Aktualisieren(); });
    verbinde(actTBGoto, [this] { Goto(); });
    verbinde(actTBLupe, [this] { Lupe(); });
    verbinde(actOPSuche, [this] { SucheBeginnen(); });
    verbinde(actZahlAktuell, [this] { ZahlungAktuell(); });
    verbinde(actZahlMarkierte, [this] { ZahlungMarkierte(); });
    verbinde(actTBSumme, [this] { Summe(); });
    verbinde(actOPListe, [this] { OPListeDrucken(); });
    verbinde(actDetails, [this] { Details(); });
    for (auto [action, verknuepfen] : {std::pair{actMenDokumenteLink, true}, std::pair{actMenDokumenteImport, false}})
        verbinde(action, [this, verknuepfen] {
            // The item is posted before a file is attached, so that the link does not refer to a
            // row not yet saved.
            if (HatPosten() && PostPendingEdit())
                FileDokumenterSimpleImport(FOffpos, verknuepfen);
        });
    verbinde(actMenMarkAll, [this] { MarkierenAlle(true); });
    verbinde(actMenUnmarkAll, [this] { MarkierenAlle(false); });
    // Gives 1 to 4, the numbers ExtInit of TDruckenZahlungen sorts by: the third entry, i = 2,
    // passes 3, which is ZAHLDATUM there.
    for (int i = 0; i < 4; ++i)
        verbinde(actZahlungsliste[std::size_t(i)], [this, i] { ZahlungslisteDrucken(i + 1); });
    QAction *zahlung = FVerkauf ? actTBZahlungseingang : actTBZahlungsausgang;
    verbinde(zahlung, [this] {
        // The right is checked before the menu shows; both payment commands check it again
        // themselves.
        if (FormPasswordOK(FSeite.RechtZahlung))
            mnuZahlung->popup(QCursor::pos());
    });
    connect(btnDetails, &QPushButton::clicked, actDetails, &QAction::trigger);
    connect(btnSuche, &QPushButton::clicked, actOPSuche, &QAction::trigger);
    connect(cbxMark, &QCheckBox::clicked, this, [this] { RunReportingErrors([this] { cbxMarkClick(); }); });
    // Turning the page posts a pending edit first, then DoPrintData adapts the mark box, which
    // depends on the page.
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] {
        RunReportingErrors([this] {
            DoPost();
            DoPrintData();
        });
    });
    connect(edtFltBetragVon, &QLineEdit::editingFinished, this, [this] { BetragVonExit(); });
    connect(edtFltBetragBis, &QLineEdit::editingFinished, this, [this] { BetragBisExit(); });
    connect(edtFltFaelligSeit, &QLineEdit::editingFinished, this, [this] { FaelligSeitExit(); });
    // Edits are found by field name, so a second edit on the same field gets the rule too.
    for (const char *feld : kRegelFelder)
        for (TZNwwDBEdit *edit : findChildren<TZNwwDBEdit *>())
            if (edit->DataLink().FieldName() == QLatin1String(feld))
                ConnectFeld(edit);
    // Installed on each widget of the panel, since key events go to the focused one and not to the
    // panel; buttons are left out in eventFilter.
    for (QWidget *control : panFilter->findChildren<QWidget *>())
        control->installEventFilter(this);
}

bool TfrmOPAtrBst::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // Enter in the filter panel starts the search.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && widget && panFilter->isAncestorOf(widget)
            && !qobject_cast<QPushButton *>(widget)) {
            // The key is consumed here, so the edit would not report its end; the signal is sent
            // by hand, and the handlers for amount range and due days tidy the text before Filter
            // reads it.
            if (auto *edit = qobject_cast<QLineEdit *>(widget))
                Q_EMIT edit->editingFinished();
            RunReportingErrors([this] { SucheBeginnen(); });
            return true;
        }
    }
    return TfrmZNBaseMDI::eventFilter(watched, event);
}
