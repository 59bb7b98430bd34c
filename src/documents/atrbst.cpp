/*
 * Builds the common editor window for sales and purchase documents and ties it to the document
 * object its subclass supplies. StartCreate makes the controls against a data source that is still
 * empty; AfterCreate then puts the document's rows behind it and connects the positions tree, the
 * marks and the write callback. LoadSetupData fills captions and choice lists from the settings,
 * and OpenMDIForm opens a record and focuses a position. StartDestroy takes the links apart before
 * the objects they point to go away. FIsAuftrag selects the side throughout, so it must be set
 * before StartCreate runs here.
 */
#include "documents/atrbst.h"

#include "controls/zddateedit.h"
#include "controls/zndbdateedit.h"
#include "controls/formhelpers.h"
#include "controls/scrollingpage.h"
#include "base/assertion.h"
#include "db/prgdata.h"
#include "db/znobjectdataset.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/setupcontrols.h"
#include "forms/zndbedits.h"
#include "model/atrbstobj.h"
#include "model/btobj.h"
#include "documents/atrposgrid.h"
#include "documents/belegpanels.h"
#include "forms/splitterhoehen.h"
#include "posting/atrpostree.h"
#include "schema/markobj.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfrmAtrBst::TfrmAtrBst(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Custom Auftragsformular"));
}

// Defined here and not in the header, because the unique_ptr members need the complete types that
// the header only declares forward.
TfrmAtrBst::~TfrmAtrBst() = default;

// The pointer is not owned. It is also made the base window's active object, and StartDestroy
// clears both, so the two must stay the same object.
void TfrmAtrBst::SetAtrBst(TCustomAtrBst *beleg)
{
    FAtrBst = beleg;
    ActiveZNDBObj = beleg;
}

// Edit in its own transaction from the start of an edit to the post, the
// row locked and re-read when editing begins.
static void EditSchalter(TZNDBObject &object)
{
    object.AutoTransaction = true;
    object.AutoLock = true;
    object.AutoRefresh = true;
}

void TfrmAtrBst::FindAtrpos(qint64 key)
{
    // The grid is null until CreateControls has run; a jump before that is ignored.
    if (vstAtrpos)
        vstAtrpos->FindAtrpos(key);
}

void TfrmAtrBst::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    AllowEdit = true;
    AllowPost = true;
    EnterMovesOn = true;
    // Read once here, so a subclass that set FIsAuftrag later would keep the text group of the
    // wrong side.
    TextbausGruppe = FIsAuftrag ? QStringLiteral("Auftrag") : QStringLiteral("Bestellung");
    FArtikel = TQArtikel::GetObjHandle();
    FAdressen = TAdressen::GetObjHandle();
    EditSchalter(*FArtikel);
    EditSchalter(*FAdressen);
    // The tree root exists before the controls but is still empty; AfterCreate fills in its
    // document and hands it to the grid.
    FAPRoot = std::make_unique<TAPRootNode>();
    // Both change marks start cleared, as no address or name line of the header has been edited
    // yet.
    FRueck.AdresseGeaendert = false;
    FRueck.NameGeaendert = false;
    // The names of the kinds caption the menus the windows make before
    // their settings are read.
    FEinst.Namen.Load();
    CreateControls();
    ConnectHandlers();
    CreateBefehle();
}

void TfrmAtrBst::AfterCreate()
{
    // The subclass must have called SetAtrBst by now; the lines below dereference the object
    // without a further check.
    Assert(FAtrBst, QStringLiteral("TfrmAtrBst ohne Belegobjekt"));
    FAtrpos = TQAtrpos::GetObjHandle();
    EditSchalter(*FAtrBst);
    BetraegeFormatieren(*FAtrBst, {"ENDBETRAG0NETTO", "ENDBETRAG1NETTO", "ENDBETRAG2NETTO", "ENDBETRAG3NETTO", "STEUER1",
                                   "STEUER2", "RABATTGESAMT", "PROVISIONSBETRAG"});
    FAuftragRows = std::make_unique<TZNObjectDataSet>(*FAtrBst);
    // From here on the edits made by DBEdit have a row to show; until now they were bound to a
    // source without a data set.
    dsAuftrag->SetDataSet(FAuftragRows.get());
    // The callback captures this window while the object belongs to the subclass, so StartDestroy
    // has to remove it again. It runs inside the write of the document row.
    FAtrBst->OnAfterDBWrite = [this](TZNDBObject &) { cbAfterDBWrite(); };
    // The root gets plain pointers to the document and to the positions object. It must therefore
    // be dropped before FAtrpos is released, and it is given to the grid only after these members
    // are set.
    FAPRoot->Bst = FAtrBst;
    FAPRoot->Atrpos = FAtrpos.get();
    FAPRoot->IsAuftrag = FIsAuftrag;
    vstAtrpos->SetRoot(FAPRoot.get());
    FMark = std::make_unique<TMark>(PrgData().Provider);
    FMark->Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
    FMark->Set_ListField(QStringLiteral("MATRBSTLFDNR"));
    // The marks are bound to the document object and get their user and list field before Open.
    FMark->BoundObject = FAtrBst;
    FMark->Open();
    // The base runs last here, once rows, tree and marks are in place, whereas in StartCreate it
    // runs first.
    TfrmZNBaseMDI::AfterCreate();
    SetButtonRefreshTimer(6);
}

// Undoes AfterCreate with users released before what they use: callback, data source, data set,
// grid, tree, then the object handles. The null checks let it also run for a window whose creation
// did not get that far.
void TfrmAtrBst::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    if (FAtrBst)
        FAtrBst->OnAfterDBWrite = nullptr;
    // The source lets go of the data set first, since bound controls could otherwise still reach
    // it after the reset below.
    if (dsAuftrag)
        dsAuftrag->SetDataSet(nullptr);
    // Detached from the document object before deletion, because that object is not deleted here.
    if (FAuftragRows)
        FAuftragRows->Detach();
    FAuftragRows.reset();
    // The grid holds a plain pointer to the root, so it is cleared before the tree is deleted.
    if (vstAtrpos)
        vstAtrpos->SetRoot(nullptr);
    FAPRoot.reset();
    FMark.reset();
    // Released after the tree, whose Atrpos pointer refers to this object.
    FAtrpos.reset();
    FArtikel.reset();
    FAdressen.reset();
    // The document object is the subclass's.
    FAtrBst = nullptr;
    ActiveZNDBObj = nullptr;
}

void TfrmAtrBst::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    // Loaded for the window's side first, because the lines after it copy values from FEinst.
    FEinst.Load(FIsAuftrag);
    // FRueck keeps its own copies of these two settings, so a change in FEinst has no effect on it
    // until they are copied again.
    FRueck.KunDSEintragen = FEinst.KunDSEintragen;
    FRueck.KontaktAktual = FEinst.KontaktAktual;
    FAPRoot->LoadSetupData();
    vstAtrpos->LoadSetupData();
    FreifelderBeschriften();
    ArtenBeschriften();
    // The two boxes are created without entries in CreateKopfdaten; their choices come from the
    // global lists each time the settings are loaded.
    comLieferart->SetItems(BTGLieferart().Texte(&TBTGLieferartItem::LIEFERART));
    comZahlweise->SetItems(BTGZahlweise().Texte(&TBTGZahlweiseItem::ZAHLWEISE));
    actTBDelete->setVisible(ModuleRegistry().HasService(ServiceAtrLoesch));
}

void TfrmAtrBst::FreifelderBeschriften()
{
    // The address field and the document fields use different prefixes: a sales window takes "Kun"
    // for the address and "Atr" for the document, a purchase window "Lfr" and "Bst".
    const QString beleg = FIsAuftrag ? QStringLiteral("Atr") : QStringLiteral("Bst");
    LabelFreifeld(SysSetup(), lblKAdrFreifeld1, FIsAuftrag ? QStringLiteral("Kun") : QStringLiteral("Lfr"));
    LabelFreifeld(SysSetup(), tsKopfdaten, beleg);
    LabelFreifeld(SysSetup(), lblFltFreifeld1, beleg);
}

void TfrmAtrBst::OpenMDIForm(qint64 lfdnr)
{
    const QString seite = FIsAuftrag ? QStringLiteral("Atr") : QStringLiteral("Bst");
    // A given record wins over the stored cursor: on the sales side, 42 passes cursor 0 and record
    // 42, while 0 passes the user's "AtrCursor", or 0 when none is stored, and record 0.
    OpenActiveZNDBObj(true, lfdnr ? 0 : UserSetup().ReadIntegerDef(seite + QStringLiteral("Cursor"), 0), lfdnr);
    if (lfdnr)
        pgcMain->setCurrentWidget(tsKartei);
    // The stored position is looked up even when a certain record was asked for, with 1 as the
    // default; when the tree has no such node, the focus stays where it is.
    if (TAPNode *node = FAPRoot->APTSearch(UserSetup().ReadIntegerDef(seite + QStringLiteral("posCursor"), 1)))
        node->SetFocus();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
}

void TfrmAtrBst::CanReturnForNextCtrl(QWidget *control, bool &allow)
{
    TfrmZNBaseMDI::CanReturnForNextCtrl(control, allow);
    // Return belongs to the grid and its in-place editors, so it must not move on to the next
    // control there. The grid is compared separately because isAncestorOf is false for the widget
    // itself, and the test follows the base call so that its refusal stands.
    if (control && (control == vstAtrpos || vstAtrpos->isAncestorOf(control)))
        allow = false;
}

QString TfrmAtrBst::GetGruppen(qint64 adressenLfdnr)
{
    return PrcAdressGruppen(adressenLfdnr);
}

// ---- controls -------------------------------------------------------------------------------------

TZNwwDBEdit *TfrmAtrBst::DBEdit(const QString &name, const QString &field)
{
    // The window is only the first parent; adding the edit to a page's layout moves it to that
    // page. dsAuftrag must already exist, which is why CreateControls makes it before anything
    // else.
    auto *edit = new TZNwwDBEdit(this);
    edit->setObjectName(name);
    edit->SetDataSource(dsAuftrag);
    edit->SetDataField(field);
    return edit;
}

void TfrmAtrBst::CreateControls()
{
    dsAuftrag = new TzdDataSource(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    layout->addWidget(pgcMain);

    // The card scrolls: on a small screen the window keeps within the
    // workspace, its lower fields reached by the scroll bar.
    auto *inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("panKarteiInhalt"));
    // KarteiSplitter later casts this page to a QScrollArea and the layout of its content to a
    // QVBoxLayout, both unchecked, so neither kind may change without it.
    tsKartei = ScrollingPage(QStringLiteral("tsKartei"), inhalt);
    auto *kartei = new QVBoxLayout(inhalt);
    panKartei = CreateKopf();
    kartei->addWidget(panKartei);
    pgcPos = new QTabWidget;
    pgcPos->setObjectName(QStringLiteral("pgcPos"));
    tsPositionen = CreatePositionen();
    tsKopfdaten = CreateKopfdaten();
    tsMehr = CreateMehr();
    pgcPos->addTab(tsPositionen, QStringLiteral("&Positionen"));
    pgcPos->addTab(tsKopfdaten, QStringLiteral("Kopfdaten"));
    pgcPos->addTab(tsMehr, QStringLiteral("Me&hr..."));
    // The stretch gives the inner pages the height the header does not need; KarteiSplitter hands
    // the same stretch to the splitter that replaces them.
    kartei->addWidget(pgcPos, 1);
    tsListe = CreateListe();
    pgcMain->addTab(tsKartei, QStringLiteral("&Kartei"));
    pgcMain->addTab(tsListe, QStringLiteral("L&iste"));

    actMenMark = new QAction(QStringLiteral("markieren"), this);
    actMenMark->setObjectName(QStringLiteral("actMenMark"));
}

QWidget *TfrmAtrBst::CreateKopf()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("panKartei"));
    auto *grid = new QGridLayout(panel);
    // Number, date and customer number are not bound to the row like the DBEdit fields; their
    // changes go through the Exit handlers.
    edtAuftragnr = new QLineEdit;
    edtAuftragnr->setObjectName(QStringLiteral("edtAuftragnr"));
    lblAtrBstArt = new QLabel;
    lblAtrBstArt->setObjectName(QStringLiteral("lblAtrBstArt"));
    // Not bound: a changed date is written when the picker is left, with
    // the periods of the document and its positions (dtpDatumExit).
    dtpDatum = new TZNDBDateEdit;
    dtpDatum->setObjectName(QStringLiteral("dtpDatum"));
    edtKundennr = new QLineEdit;
    edtKundennr->setObjectName(QStringLiteral("edtKundennr"));
    btnKundennr = new QToolButton;
    btnKundennr->setObjectName(QStringLiteral("btnKundennr"));
    btnKundennr->setText(QStringLiteral("..."));
    dbedtAnrede = DBEdit(QStringLiteral("dbedtAnrede"), QStringLiteral("ANREDE"));
    dbedtTitel = DBEdit(QStringLiteral("dbedtTitel"), QStringLiteral("TITEL"));
    dbedtVorname = DBEdit(QStringLiteral("dbedtVorname"), QStringLiteral("VORNAME"));
    dbedtName = DBEdit(QStringLiteral("dbedtName"), QStringLiteral("NAME"));
    dbedtName2 = DBEdit(QStringLiteral("dbedtName2"), QStringLiteral("NAME2"));
    dbedtName3 = DBEdit(QStringLiteral("dbedtName3"), QStringLiteral("NAME3"));
    dbedtStrasse = DBEdit(QStringLiteral("dbedtStrasse"), QStringLiteral("STRASSE"));
    dbedtLand = DBEdit(QStringLiteral("dbedtLand"), QStringLiteral("LAND"));
    dbedtPLZ = DBEdit(QStringLiteral("dbedtPLZ"), QStringLiteral("PLZ"));
    dbedtOrt = DBEdit(QStringLiteral("dbedtOrt"), QStringLiteral("ORT"));
    dbedtKAdrFreifeld1 = DBEdit(QStringLiteral("dbedtKAdrFreifeld1"), QStringLiteral("KADRFREIFELD1"));
    // Shown from the document row, but not to be changed in this window.
    dbedtKAdrFreifeld1->setReadOnly(true);
    btnName = new QToolButton;
    btnName->setObjectName(QStringLiteral("btnName"));
    btnName->setText(QStringLiteral("..."));
    btnVorname = new QToolButton;
    btnVorname->setObjectName(QStringLiteral("btnVorname"));
    btnVorname->setText(QStringLiteral("..."));
    edtGruppe = new QLineEdit;
    edtGruppe->setObjectName(QStringLiteral("edtGruppe"));
    edtGruppe->setReadOnly(true);
    // The three buttons exclude one another only because they end up with the same parent, the
    // panel. A further radio button placed directly in it would join the group.
    rbtStIncl = new QRadioButton(QStringLiteral("inkl."));
    rbtStIncl->setObjectName(QStringLiteral("rbtStIncl"));
    rbtStzzgl = new QRadioButton(QStringLiteral("zzgl."));
    rbtStzzgl->setObjectName(QStringLiteral("rbtStzzgl"));
    rbtStohne = new QRadioButton(QStringLiteral("ohne"));
    rbtStohne->setObjectName(QStringLiteral("rbtStohne"));
    cbxErledigt = new QCheckBox(QStringLiteral("erledigt"));
    cbxErledigt->setObjectName(QStringLiteral("cbxErledigt"));
    cbxMark = new QCheckBox(QStringLiteral("&markiert"));
    cbxMark->setObjectName(QStringLiteral("cbxMark"));
    lblGebRes = new QLabel;
    lblGebRes->setObjectName(QStringLiteral("lblGebRes"));
    lblGebRes->setToolTip(QStringLiteral("Zum Buchen/Stornieren bitte das Menue Aktionen verwenden"));
    dtpStorniertAm = new TzdDateEdit;
    dtpStorniertAm->setObjectName(QStringLiteral("dtpStorniertAm"));
    dtpStorniertAm->setReadOnly(true);
    lblStorniertAm = Beschriftung(QStringLiteral("Storniert am"), dtpStorniertAm);

    // The widgets made above without a parent become children of the panel when they enter its
    // grid. Labels and edits share up to seven columns, and row moves on after each line.
    int row = 0;
    grid->addWidget(lblAtrBstArt, row, 0);
    grid->addWidget(edtAuftragnr, row, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Datum"), dtpDatum), row, 2);
    grid->addWidget(dtpDatum, row, 3);
    grid->addWidget(cbxErledigt, row, 4);
    grid->addWidget(cbxMark, row, 5);
    grid->addWidget(lblGebRes, row, 6);
    ++row;
    grid->addWidget(Beschriftung(QStringLiteral("Kundennr."), edtKundennr), row, 0);
    grid->addWidget(edtKundennr, row, 1);
    grid->addWidget(btnKundennr, row, 2);
    grid->addWidget(edtGruppe, row, 3);
    lblKAdrFreifeld1 = Beschriftung(QStringLiteral("Freifeld 1"), dbedtKAdrFreifeld1);
    lblKAdrFreifeld1->setObjectName(QStringLiteral("lblKAdrFreifeld1"));
    grid->addWidget(lblKAdrFreifeld1, row, 4);
    grid->addWidget(dbedtKAdrFreifeld1, row, 5, 1, 2);
    ++row;
    grid->addWidget(Beschriftung(QStringLiteral("Anrede"), dbedtAnrede), row, 0);
    grid->addWidget(dbedtAnrede, row, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Titel"), dbedtTitel), row, 2);
    grid->addWidget(dbedtTitel, row, 3);
    ++row;
    grid->addWidget(Beschriftung(QStringLiteral("Vorname"), dbedtVorname), row, 0);
    grid->addWidget(dbedtVorname, row, 1);
    grid->addWidget(btnVorname, row, 2);
    grid->addWidget(Beschriftung(QStringLiteral("Name"), dbedtName), row, 3);
    grid->addWidget(dbedtName, row, 4);
    grid->addWidget(btnName, row, 5);
    ++row;
    grid->addWidget(Beschriftung(QStringLiteral("Name 2"), dbedtName2), row, 0);
    grid->addWidget(dbedtName2, row, 1, 1, 2);
    grid->addWidget(Beschriftung(QStringLiteral("Name 3"), dbedtName3), row, 3);
    grid->addWidget(dbedtName3, row, 4, 1, 2);
    ++row;
    grid->addWidget(Beschriftung(QStringLiteral("Straße"), dbedtStrasse), row, 0);
    grid->addWidget(dbedtStrasse, row, 1, 1, 2);
    grid->addWidget(Beschriftung(QStringLiteral("Land"), dbedtLand), row, 3);
    // Country, postcode and town in one line, each with its label.
    auto *ort = new QHBoxLayout;
    dbedtLand->setMaximumWidth(50);
    dbedtPLZ->setMaximumWidth(70);
    ort->addWidget(dbedtLand);
    ort->addWidget(Beschriftung(QStringLiteral("PLZ"), dbedtPLZ));
    ort->addWidget(dbedtPLZ);
    ort->addWidget(Beschriftung(QStringLiteral("Ort"), dbedtOrt));
    ort->addWidget(dbedtOrt, 1);
    // Fills columns 4 and 5, the same place as dbedtName3 one row above; the town takes the width
    // that the limited country and postcode edits leave.
    grid->addLayout(ort, row, 4, 1, 2);
    ++row;
    auto *steuer = new QHBoxLayout;
    steuer->addWidget(rbtStIncl);
    steuer->addWidget(rbtStzzgl);
    steuer->addWidget(rbtStohne);
    grid->addWidget(Beschriftung(QStringLiteral("Steuer"), rbtStIncl), row, 0);
    // The nested layout has no widget of its own, so adding it to the grid is what makes the radio
    // buttons children of the panel.
    grid->addLayout(steuer, row, 1, 1, 2);
    grid->addWidget(lblStorniertAm, row, 3);
    grid->addWidget(dtpStorniertAm, row, 4);
    return panel;
}

QWidget *TfrmAtrBst::CreateKopfdaten()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsKopfdaten"));
    auto *grid = new QGridLayout(page);
    // Not bound to the row, unlike the terms after it, since a discount also concerns the
    // positions; edtRabattExit handles it.
    edtRabatt = new QLineEdit;
    edtRabatt->setObjectName(QStringLiteral("edtRabatt"));
    dbedtSkonto = DBEdit(QStringLiteral("dbedtSkonto"), QStringLiteral("SKONTO"));
    dbedtSkontotage = DBEdit(QStringLiteral("dbedtSkontotage"), QStringLiteral("SKONTOTAGE"));
    // The control's name and its field differ here: the column is ZAHLUNGIN.
    dbedtZahlbarin = DBEdit(QStringLiteral("dbedtZahlbarin"), QStringLiteral("ZAHLUNGIN"));
    dtpLiefertermin = new TZNDBDateEdit;
    dtpLiefertermin->setObjectName(QStringLiteral("dtpLiefertermin"));
    dtpLiefertermin->SetDataSource(dsAuftrag);
    dtpLiefertermin->SetDataField(QStringLiteral("LIEFERTERMIN"));
    comLieferart = new TZNwwDBComboBox;
    comLieferart->setObjectName(QStringLiteral("comLieferart"));
    comLieferart->SetDataSource(dsAuftrag);
    comLieferart->SetDataField(QStringLiteral("LIEFERART"));
    comZahlweise = new TZNwwDBComboBox;
    comZahlweise->setObjectName(QStringLiteral("comZahlweise"));
    comZahlweise->SetDataSource(dsAuftrag);
    comZahlweise->SetDataField(QStringLiteral("ZAHLWEISE"));
    const char *const freifelder[] = {"Vermerk", "Bestellart", "Bearbeiter", "Kommission", "Freifeld 5", "Freifeld 6"};
    int row = 0;
    grid->addWidget(Beschriftung(QStringLiteral("Rabatt"), edtRabatt), row, 0);
    // The counter moves on with the edit and not with the label, so both stand in one row; the
    // pairs below do the same.
    grid->addWidget(edtRabatt, row++, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Skonto"), dbedtSkonto), row, 0);
    grid->addWidget(dbedtSkonto, row++, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Skontotage"), dbedtSkontotage), row, 0);
    grid->addWidget(dbedtSkontotage, row++, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Zahlbar in"), dbedtZahlbarin), row, 0);
    grid->addWidget(dbedtZahlbarin, row++, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Liefertermin"), dtpLiefertermin), row, 0);
    grid->addWidget(dtpLiefertermin, row++, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Lieferart"), comLieferart), row, 0);
    grid->addWidget(comLieferart, row++, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Zahlweise"), comZahlweise), row, 0);
    grid->addWidget(comZahlweise, row++, 1);
    // The free fields fill columns 2 and 3 beside the terms and use i as their row, leaving row
    // alone. Names count from 1: i = 0 gives dbedtAtrFreifeld1, field FREIFELD1 and lblFreifeld1.
    // The 6 must match both the caption list and the member array.
    for (int i = 0; i < 6; ++i) {
        dbedtAtrFreifeld[i] = DBEdit(QStringLiteral("dbedtAtrFreifeld%1").arg(i + 1),
                                     QStringLiteral("FREIFELD%1").arg(i + 1));
        QLabel *label = Beschriftung(QString::fromUtf8(freifelder[i]), dbedtAtrFreifeld[i]);
        label->setObjectName(QStringLiteral("lblFreifeld%1").arg(i + 1));
        grid->addWidget(label, i, 2);
        grid->addWidget(dbedtAtrFreifeld[i], i, 3);
    }
    // After seven terms row is 7, below both columns; this empty row takes the spare height and
    // keeps the fields together at the top.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *TfrmAtrBst::CreateMehr()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsMehr"));
    auto *grid = new QGridLayout(page);
    // One entry makes one line of the page, in this order. The two "von" entries belong to the
    // date just above them, so each pair must stay together.
    const struct {
        const char *Feld, *Beschriftung;
    } felder[] = {{"UATRAUFTRAGNR", "Ursprungnr."},    {"FATRAUFTRAGNR", "Fortgeführt unter"},
                  {"AUFTRAGNRAN", "Ursprungnr. AN"}, {"AUFTRAGNRAB", "Ursprungnr. AB"},
                  {"AUFTRAGNRLS", "Ursprungnr. LS"}, {"AUFTRAGNRRG", "Ursprungnr. RG"},
                  {"AUFTRAGNRGS", "Ursprungnr. GS"}, {"ANGELEGTAM", "Angelegt am"},
                  {"ANGELEGTVON", "von"},            {"GEAENDERTAM", "Geändert am"},
                  {"GEAENDERTVON", "von"}};
    int row = 0;
    for (const auto &feld : felder) {
        // The field name also forms the object name, such as dbedtANGELEGTAM. No member keeps
        // these edits, so they can only be found by that name.
        TZNwwDBEdit *edit = DBEdit(QStringLiteral("dbedt") + QLatin1String(feld.Feld), QLatin1String(feld.Feld));
        edit->setReadOnly(true);
        // Captions contain umlauts and are read as UTF-8, while the plain ASCII field names can be
        // taken as Latin-1.
        grid->addWidget(Beschriftung(QString::fromUtf8(feld.Beschriftung), edit), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    grid->setRowStretch(row, 1);
    return page;
}

// Rearranges pages that already exist, so CreateControls must have run. The subclass passes its
// remark panel, which this class does not create.
void TfrmAtrBst::KarteiSplitter(QWidget *bemerkung)
{
    // The remark sits below the card's pages, its splitter just above it.
    auto *kartei = static_cast<QVBoxLayout *>(static_cast<QScrollArea *>(tsKartei)->widget()->layout());
    // Taken out of the layout before the splitter gets it, so that the layout no longer manages a
    // widget that has moved elsewhere. The header panel stays above the splitter.
    kartei->removeWidget(pgcPos);
    splBemerkung = BelegSplitter(QStringLiteral("splBemerkung"), {pgcPos, bemerkung});
    kartei->addWidget(splBemerkung, 1);
    FHoehenBemerkung = new TSplitterHoehen(splBemerkung, 0);

    auto *positionen = static_cast<QVBoxLayout *>(tsPositionen->layout());
    // Table and footer leave the column together, and the splitter takes their place with the
    // table on top. The cast relies on CreatePositionen giving the page a QVBoxLayout.
    positionen->removeWidget(panPositionen);
    positionen->removeWidget(panPositionFuss);
    splPositionFuss = BelegSplitter(QStringLiteral("splPositionFuss"), {panPositionen, panPositionFuss});
    positionen->addWidget(splPositionFuss, 1);
    FHoehenPositionFuss = new TSplitterHoehen(splPositionFuss, 0);
}

QWidget *TfrmAtrBst::CreatePositionen()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsPositionen"));
    auto *column = new QVBoxLayout(page);
    panPositionen = new QWidget;
    panPositionen->setObjectName(QStringLiteral("panPositionen"));
    auto *grid = new QVBoxLayout(panPositionen);
    grid->setContentsMargins(0, 0, 0, 0);
    // The window passes itself as the grid's host; the grid asks it about edit rights, posting
    // state and totals through that interface.
    vstAtrpos = new TAtrposGrid(*this, panPositionen);
    vstAtrpos->setObjectName(QStringLiteral("vstAtrpos"));
    grid->addWidget(vstAtrpos);
    PositionsAktionen();
    // tbPositionen is null until PositionsAktionen has run, so that call comes first; index 0 then
    // puts the tool bar above the grid added earlier.
    grid->insertWidget(0, tbPositionen);
    column->addWidget(panPositionen, 1);

    panPositionFuss = new QWidget;
    panPositionFuss->setObjectName(QStringLiteral("panPositionFuss"));
    auto *fuss = new QHBoxLayout(panPositionFuss);
    // Not bound to a field: the text belongs to the focused position, and memTextExit takes it
    // over when the memo is left.
    memText = new QPlainTextEdit;
    memText->setObjectName(QStringLiteral("memText"));
    fuss->addWidget(Beschriftung(QStringLiteral("&Text:"), memText));
    fuss->addWidget(memText, 1);
    panSumme = new QWidget;
    panSumme->setObjectName(QStringLiteral("panSumme"));
    auto *summe = new QGridLayout(panSumme);
    lblNettobetrag = new QLabel;
    lblNettobetrag->setObjectName(QStringLiteral("lblNettobetrag"));
    lblMwSt = new QLabel;
    lblMwSt->setObjectName(QStringLiteral("lblMwSt"));
    lblEndbetrag = new QLabel;
    lblEndbetrag->setObjectName(QStringLiteral("lblEndbetrag"));
    int row = 0;
    // The caption is picked by row from a second list, so both lists must keep the same order: row
    // 0 pairs "Nettobetrag" with lblNettobetrag. The counter moves on only when the value is
    // added.
    for (QLabel *wert : {lblNettobetrag, lblMwSt, lblEndbetrag}) {
        wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        summe->addWidget(new QLabel(QStringList{QStringLiteral("Nettobetrag"), QStringLiteral("MwSt."),
                                                QStringLiteral("Endbetrag")}[row]),
                         row, 0);
        summe->addWidget(wert, row++, 1);
    }
    fuss->addWidget(panSumme);
    column->addWidget(panPositionFuss);
    return page;
}

QWidget *TfrmAtrBst::CreateListe()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsListe"));
    auto *column = new QVBoxLayout(page);
    // Also creates lblFltFreifeld1, which LoadSetupData captions later, so the list page must be
    // built before the settings are read.
    column->addWidget(CreateFilterFelder());
    panFilter = new QWidget;
    panFilter->setObjectName(QStringLiteral("panFilter"));
    panListe = new QWidget;
    panListe->setObjectName(QStringLiteral("panListe"));
    // The layout belongs to panListe and stays empty here; it is the place for the subclass's list
    // grid.
    new QVBoxLayout(panListe);
    column->addWidget(panFilter);
    // Only the list panel stretches, so the filter parts above keep their own height.
    column->addWidget(panListe, 1);
    return page;
}
