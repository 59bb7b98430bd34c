// The purchase window's creation, display, filters and shut-down.

#include "controls/formhelpers.h"
#include "documents/bestellungfrm.h"

#include "base/stringlist.h"
#include "base/zdappexception.h"
#include "controls/verovecontrols.h"
#include "controls/zddbctrls.h"
#include "db/prgdata.h"
#include "documents/atrposgrid.h"
#include "documents/auftragmodul.h"
#include "documents/belegpanels.h"
#include "documents/bestellunggrid.h"
#include "documents/bestellungkarte.h"
#include "documents/formularpoolbelege.h"
#include "forms/btmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/setupcontrols.h"
#include "forms/splitterhoehen.h"
#include "forms/zndbedits.h"
#include "forms/znfiltertree.h"
#include "model/atrbstobj.h"
#include "posting/atrpostree.h"
#include "printwindows/druckenfrm.h"
#include "schema/btobj_system.h"
#include "schema/btsetupobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The list's saved filters are stored under this number.
constexpr int kFilterNummer = 9;
// StartCreate reads and StartDestroy writes under these two keys.
const QString kFilterKey = QStringLiteral("BstFilter");
const QString kZNFilterKey = QStringLiteral("BstZNFilter");

// Runs the handler inside RunReportingErrors, so errors raised by a menu command are dealt with
// there and do not escape into Qt's event loop. The context object ends the connection when it is
// destroyed.
void VerbindeBst(QAction *action, QObject *context, std::function<void()> handler)
{
    QObject::connect(action, &QAction::triggered, context,
                     [handler = std::move(handler)] { RunReportingErrors(handler); });
}

} // namespace

TfrmBestellung::TfrmBestellung(QWidget *parent) : TfrmAtrBst(parent)
{
    setWindowTitle(QStringLiteral("Bestellungen"));
}

TfrmBestellung::~TfrmBestellung() = default;

TfraGridQG5Bestellung *TfrmBestellung::Grid() const
{
    // Gives null while there is no grid frame or when the frame is of another class.
    return qobject_cast<TfraGridQG5Bestellung *>(ActiveGridFrame);
}

TFPOBestellung *TfrmBestellung::PoolObjekt() const
{
    // The unchecked cast holds because StartCreate puts a TFPOBestellung into FormularPoolObject;
    // before that the result is null.
    return static_cast<TFPOBestellung *>(FormularPoolObject);
}

// ---- creation -----------------------------------------------------------------------------------

void TfrmBestellung::StartCreate()
{
    // The side, the pool object and the document object are set before the base class creates its
    // part, so that it finds them in place.
    FIsAuftrag = false;
    FormularPoolObject = GetFPO<TFPOBestellung>();
    SetAtrBst(PoolObjekt()->Object());
    TfrmAtrBst::StartCreate();
    NewRightIdent = 57344;
    ChangeRightIdent = 57345;
    DeleteRightIdent = 57346;
    // The run keeps a reference to FBstEinst, so a later LoadSetupData reaches it without building
    // a new run.
    FDruckLauf = std::make_unique<TBestellungDruckLauf>(FBstEinst);
    FDruckLauf->Liste = AtrBst();
    // The hooks capture this window; that holds as long as the run stays owned by the window and
    // is not handed elsewhere.
    FDruckLauf->Drucken = [this](const QString &modul, std::unique_ptr<TDruckenBestellung> drucken, bool mail) {
        ShowDrucken(this, modul, std::move(drucken), mail);
    };
    FDruckLauf->Aktualisieren = [this](qint64 lfdnr) {
        OpenActiveZNDBObj(true, lfdnr, 0);
    };
    // Has to come before the lines below: they use btnFilter and znftMain, and reading the stored
    // filter sets the kind boxes, all of which are created here.
    CreateBestellungControls();
    PlaceGrid();
    SetupZNFilter(*AtrBst(), btnFilter);
    ReadFilter(kFilterKey);
    ReadZNFilter(kZNFilterKey);
    znftMain->BenutzerLfdnr = PrgData().BenutzerID;
    znftMain->FilterID = kFilterNummer;
    // The days are taken from the settings when the tree calls this, not now, so changed settings
    // show up at its next load.
    znftMain->BeforeLoadTree = [this](TZNFilterTree &tree) {
        BestellungFilterVorgabenEintragen(tree, FBstEinst.GeaendertAmTage1, FBstEinst.GeaendertAmTage2);
    };
    FHoehenPositionFuss->Load(UserSetup(), 1, QStringLiteral("BstPositionFussSplitter"));
    // Places 1 and 2 in this splitter are the panels for Kopftext and Fußtext, following the order
    // given in CreateBestellKopf. Place 0, the fields, has no stored height.
    FHoehenKopfdaten->Load(UserSetup(), 1, QStringLiteral("BstKopftextSplitter"));
    FHoehenKopfdaten->Load(UserSetup(), 2, QStringLiteral("BstFusstextSplitter"));
    FHoehenBemerkung->Load(UserSetup(), 1, QStringLiteral("BstBemerkungSplitter"));
    // Load is given the tabs open now, and the stored state then decides which two are shown.
    // StartDestroy saves the same pair of indices.
    FFensterStand.Load(UserSetup(), pgcMain->currentIndex(), pgcPos->currentIndex());
    pgcMain->setCurrentIndex(FFensterStand.Kartei());
    pgcPos->setCurrentIndex(FFensterStand.PKartei());
    // Printing starts out with the current document, the first entry of the "Selektion" menu.
    SetPrintSelektion(0);
    actTBDrucken->setToolTip(QStringLiteral("Bestellung ausdrucken"));
    actTBVorschau->setToolTip(QStringLiteral("Druckvorschau für die aktuelle Bestellung"));
    actTBSendMail->setToolTip(QStringLiteral("Bestellung e-mailen "));
    CreateBelegToolbar();
    // The designed size, unless the window comes back to the size it was closed with.
    if (WindowRect().Right == 0)
        resize(900, 640);
}

// The head data's free fields carry the company's names for them.
void TfrmBestellung::PlaceGrid()
{
    // A frame already held by the pool object is moved into this window and bound to its document.
    // The settings prefix, the export right and the free-field labels are set on a newly made
    // frame alone.
    TfraGridBase *frame = PoolObjekt()->GridFrame;
    if (frame) {
        frame->setParent(panListe);
        frame->SetDataSource(AtrBst());
    } else {
        frame = TfraGridBase::GetGridFrame<TfraGridQG5Bestellung>(panListe, AtrBst());
        frame->GridSettingsPrefix = QStringLiteral("BST");
        frame->ExportRightIdent = 57354;
        frame->LabelFreifeld(QStringLiteral("Bst"));
    }
    panListe->layout()->addWidget(frame);
    // Needed for the reused frame: Qt hides a widget when its parent changes.
    frame->show();
    ActiveGridFrame = frame;
    frame->OnGridDblClick = [this](QObject *) { pgcMain->setCurrentWidget(tsKartei); };
}

void TfrmBestellung::AfterCreate()
{
    TfrmAtrBst::AfterCreate();
    // The marks go to the grid after the base class has finished its own part; a window without a
    // grid frame skips this.
    if (ActiveGridFrame)
        ActiveGridFrame->Mark = Mark();
    SetupZNFilterTree(*znftMain);
}

void TfrmBestellung::CreateBestellungControls()
{
    auto *kopf = CreateBestellKopf();
    // The casts rely on the base class giving these two pages grid layouts and tsListe a vertical
    // one; another layout type there would break them without a compile error. The position is row
    // 0, column 4, over 8 rows and 2 columns.
    static_cast<QGridLayout *>(tsKopfdaten->layout())->addWidget(kopf, 0, 4, 8, 2);
    static_cast<QGridLayout *>(tsMehr->layout())->addWidget(CreateSummen(), 0, 2, 11, 3);

    panBemerkung = new QWidget;
    panBemerkung->setObjectName(QStringLiteral("panBemerkung"));
    auto *bemerkung = new QVBoxLayout(panBemerkung);
    bemerkung->setContentsMargins(0, 0, 0, 0);
    memKunLfrBemerkung = new QPlainTextEdit;
    memKunLfrBemerkung->setObjectName(QStringLiteral("memKunLfrBemerkung"));
    // The remark has no data field behind it, so eventFilter watches for the loss of focus and
    // saves it then.
    memKunLfrBemerkung->installEventFilter(this);
    // Starts with the caption for "no supplier"; PrintData switches it with each document.
    lblKunLfrBemerkung = Beschriftung(LieferantenBemerkungLabel(false), memKunLfrBemerkung);
    lblKunLfrBemerkung->setObjectName(QStringLiteral("lblKunLfrBemerkung"));
    bemerkung->addWidget(lblKunLfrBemerkung);
    bemerkung->addWidget(memKunLfrBemerkung);
    KarteiSplitter(panBemerkung);

    auto *liste = static_cast<QVBoxLayout *>(tsListe->layout());
    liste->insertWidget(0, CreateFilterPanel());
    znftMain = new TZNFilterTree;
    znftMain->setObjectName(QStringLiteral("znftMain"));
    auto *zeile = new QHBoxLayout;
    // panListe leaves the page's own layout so that it can stand to the right of the filter tree,
    // where its stretch of 1 gives it the remaining width.
    liste->removeWidget(panListe);
    zeile->addWidget(znftMain);
    zeile->addWidget(panListe, 1);
    liste->addLayout(zeile, 1);
    // Runs last because the menus connect btnLAdrNr, which CreateBestellKopf has created by then.
    CreateMenus();
}

// Builds the purchase fields beside the shared head data. Fields bound to dsAuftrag follow the
// document row by themselves, while the two transfer boxes and the delivery address are filled by
// PrintData.
QWidget *TfrmBestellung::CreateBestellKopf()
{
    panKopfdaten = new QWidget;
    panKopfdaten->setObjectName(QStringLiteral("panKopfdatenBestellung"));
    auto *felder = new QWidget;
    auto *grid = new QGridLayout(felder);
    grid->setContentsMargins(0, 0, 0, 0);
    auto edit = [this](const char *name, const char *feld) {
        return DBEdit(QLatin1String(name), QLatin1String(feld));
    };
    auto box = [this](const QString &caption, const char *name, const char *feld) {
        return BelegBox(dsAuftrag, caption, QLatin1String(name), QLatin1String(feld));
    };
    dbedtBestelldatum = edit("dbedtBestelldatum", "BESTELLDATUM");
    dbedtRgDatum = edit("dbedtRgDatum", "RGDATUM");
    dbedtVorlageAm = edit("dbedtVorlageAm", "VORLAGEAM");
    comVorlageFuer = new TZNwwDBComboBox;
    comVorlageFuer->setObjectName(QStringLiteral("comVorlageFuer"));
    comVorlageFuer->SetDataSource(dsAuftrag);
    comVorlageFuer->SetDataField(QStringLiteral("VORLAGEFUER"));
    memKopftext = new TZNDBMemo;
    memKopftext->setObjectName(QStringLiteral("memKopftext"));
    memKopftext->SetDataSource(dsAuftrag);
    memKopftext->SetDataField(QStringLiteral("KOPFTEXT"));
    memFusstext = new TZNDBMemo;
    memFusstext->setObjectName(QStringLiteral("memFusstext"));
    memFusstext->SetDataSource(dsAuftrag);
    memFusstext->SetDataField(QStringLiteral("FUSSTEXT"));
    cbxGebucht = box(QStringLiteral("Artikelmenge und -Umsatz gebucht"), "cbxGebucht", "GEBUCHT");
    cbxOPAngelegt = box(QStringLiteral("offene Posten wurden angelegt"), "cbxOPAngelegt", "OPANGELEGT");
    cbxAlsBezahlt = box(QStringLiteral("Bestellung wurde als bezahlt gebucht"), "cbxAlsBezahlt", "ALSBEZAHLTGEBUCHT");
    dbedtBnkUebergAm = edit("dbedtBnkUebergAm", "BNKUEBERGAM");
    dbedtFibuUebergAm = edit("dbedtFibuUebergAm", "FIBUUEBERGAM");
    // Not bound to a column: PrintData ticks these two when the matching transfer date is set.
    // They are disabled because they only display that state.
    cbxUeberweisung = new QCheckBox(QStringLiteral("Überweisung angelegt"));
    cbxUeberweisung->setObjectName(QStringLiteral("cbxUeberweisung"));
    cbxFibu = new QCheckBox(QStringLiteral("Fibu übergabe"));
    cbxFibu->setObjectName(QStringLiteral("cbxFibu"));
    for (QCheckBox *anzeige : {cbxUeberweisung, cbxFibu})
        anzeige->setEnabled(false);
    auto *typen = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        // For i = 0 this makes the box "BA" with the name "cbxAtrTyp1" on column ATRTYP1. The
        // temporary byte arrays live until the end of the statement, and box turns them into
        // strings before that.
        cbxAtrTyp[std::size_t(i)] = box(kBestellArtKuerzel[std::size_t(i)],
                                        QStringLiteral("cbxAtrTyp%1").arg(i + 1).toLatin1().constData(),
                                        QStringLiteral("ATRTYP%1").arg(i + 1).toLatin1().constData());
        typen->addWidget(cbxAtrTyp[std::size_t(i)]);
    }
    edtLAdrNr = new QLineEdit;
    edtLAdrNr->setObjectName(QStringLiteral("edtLAdrNr"));
    // The number cannot be typed; it is chosen through the button beside it.
    edtLAdrNr->setReadOnly(true);
    btnLAdrNr = new QToolButton;
    btnLAdrNr->setObjectName(QStringLiteral("btnLAdrNr"));
    btnLAdrNr->setText(QStringLiteral("..."));
    lblLAdrHinweis = new QLabel;
    lblLAdrHinweis->setObjectName(QStringLiteral("lblLAdrHinweis"));

    // FeldZeile moves row on by itself; the lines further down do it with row++.
    int row = 0;
    FeldZeile(*grid, row, QStringLiteral("Bestelldatum"), dbedtBestelldatum);
    FeldZeile(*grid, row, QStringLiteral("Rg.Datum Lief."), dbedtRgDatum);
    FeldZeile(*grid, row, QStringLiteral("Vorlage am"), dbedtVorlageAm);
    FeldZeile(*grid, row, QStringLiteral("für Mitarbeiter"), comVorlageFuer);
    auto *lieferadresse = new QHBoxLayout;
    lieferadresse->addWidget(edtLAdrNr);
    lieferadresse->addWidget(btnLAdrNr);
    lieferadresse->addWidget(lblLAdrHinweis, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Lieferadresse"), edtLAdrNr), row, 0);
    grid->addLayout(lieferadresse, row++, 1);
    grid->addWidget(cbxGebucht, row++, 0, 1, 2);
    grid->addWidget(cbxOPAngelegt, row++, 0, 1, 2);
    grid->addWidget(cbxAlsBezahlt, row++, 0, 1, 2);
    // Box and date share one row, so row moves on with the second widget.
    grid->addWidget(cbxUeberweisung, row, 0);
    grid->addWidget(dbedtBnkUebergAm, row++, 1);
    grid->addWidget(cbxFibu, row, 0);
    grid->addWidget(dbedtFibuUebergAm, row++, 1);
    grid->addLayout(typen, row++, 0, 1, 2);
    // The empty row after the last one takes the spare height and keeps the fields together at the
    // top.
    grid->setRowStretch(row, 1);
    panKopftext = BelegTextPanel(QStringLiteral("panKopftext"), QStringLiteral("Kopftext"), memKopftext);
    panFusstext = BelegTextPanel(QStringLiteral("panFusstext"), QStringLiteral("Fußtext"), memFusstext);
    // The order sets the splitter places 0, 1 and 2 under which StartCreate restores the heights.
    splKopfdaten = BelegSplitter(QStringLiteral("splKopfdaten"), {felder, panKopftext, panFusstext});
    auto *column = new QVBoxLayout(panKopfdaten);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(splKopfdaten);
    FHoehenKopfdaten = new TSplitterHoehen(splKopfdaten, 0);
    return panKopfdaten;
}

// The document's totals by tax rate, discount, weight and taxes, read-only.
QWidget *TfrmBestellung::CreateSummen()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("panSummenBestellung"));
    auto *grid = new QGridLayout(panel);
    int row = 0;
    // The flag asks for the currency text, which the weight does without. Eight entries fill rows
    // 0 to 7, leaving row at 8 for the stretch below.
    SummenZeilen(*grid, row, dsAuftrag,
                 {{"ENDBETRAG1NETTO", "Nettosumme 1", true},
                  {"ENDBETRAG2NETTO", "Nettosumme 2", true},
                  {"ENDBETRAG3NETTO", "Nettosumme 3", true},
                  {"ENDBETRAG0NETTO", "Netto steuerfrei", true},
                  {"RABATTGESAMT", "Rabattsumme netto", true},
                  {"GEWICHT", "Gewicht", false},
                  {"STEUER1", "Steuer 1", true},
                  {"STEUER2", "Steuer 2", true}});
    grid->setRowStretch(row, 1);
    return panel;
}

QWidget *TfrmBestellung::CreateFilterPanel()
{
    auto *zeile = new QHBoxLayout(panFilter);
    for (int i = 0; i < 5; ++i) {
        auto *box = new QCheckBox(kBestellArtKuerzel[std::size_t(i)]);
        // Gives names such as "cbxBA".
        box->setObjectName(QStringLiteral("cbx") + kBestellArtKuerzel[std::size_t(i)]);
        box->setToolTip(kBestellArtHinweise[std::size_t(i)]);
        // kind is captured by value, as i has moved on by the time a box is clicked. A click
        // changes the flag alone; the document object gets it when SetFilter runs.
        connect(box, &QCheckBox::toggled, this, [this, kind = i + 1](bool checked) {
            FArtFilter.SetChecked(kind, checked);
        });
        cbxArt[std::size_t(i)] = box;
        zeile->addWidget(box);
    }
    btnFilter = new QPushButton(QStringLiteral("Filter"));
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    connect(btnFilter, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { FltEdit(); }); });
    zeile->addWidget(btnFilter);
    auto *suchen = new QPushButton(QStringLiteral("Suchen"));
    suchen->setObjectName(QStringLiteral("btnSuchen"));
    connect(suchen, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { FltSuche(); }); });
    zeile->addWidget(suchen);
    zeile->addStretch(1);
    return panFilter;
}

// Creates the menu entries and connects them. The five print entries carry no text until
// LoadSetupData names them, and entries for other windows may be hidden there.
void TfrmBestellung::CreateMenus()
{
    mnuDrucken = AddMainMenuItem(QStringLiteral("&Drucken"), 35);
    for (int kind = 1; kind <= 5; ++kind) {
        // Named by the settings when they are read.
        QAction *action = mnuDrucken->addAction(QString());
        action->setObjectName(QStringLiteral("actMenDruckeBst") + kBestellArtKuerzel[std::size_t(kind - 1)]);
        VerbindeBst(action, this, [this, kind] { actMenDruckeBstExecute(kind); });
        actMenDruckeBst[std::size_t(kind - 1)] = action;
    }
    mnuSelektion = mnuDrucken->addMenu(QStringLiteral("Selektion"));
    // The submenu's own action is kept so that its caption can name the current selection, as
    // SelektionCaption words it.
    FSelektionItem = mnuSelektion->menuAction();
    const QString selektionen[] = {QStringLiteral("aktuelle Bestellung"), QStringLiteral("markierte Bestellungen"),
                                   QStringLiteral("alle aufgelisteten Bestellungen")};
    // Pointers to the members let one loop create all three actions. The index is the print
    // selection itself: 0 current, 1 marked, 2 all listed, so both arrays and SelektionCaption
    // must keep the same order.
    QAction **aktionen[] = {&actMenDruckeBstAktuell, &actMenDruckeBstMarkierte, &actMenDruckeBstAlle};
    for (int i = 0; i < 3; ++i) {
        *aktionen[i] = mnuSelektion->addAction(selektionen[i]);
        (*aktionen[i])->setCheckable(true);
        // i is copied into the handler, which passes it on as the new selection.
        VerbindeBst(*aktionen[i], this, [this, i] { SetPrintSelektion(i); });
    }
    mnuDrucken->addSeparator();
    actMenDruckeEtikettAdr = mnuDrucken->addAction(QStringLiteral("Adressetiketten"));
    actMenDruckeEtikettArt = mnuDrucken->addAction(QStringLiteral("Artikeletiketten"));
    actMenDruckeEtikettSonstiges = mnuDrucken->addAction(QStringLiteral("sonstige Etiketten"));
    actMenDruckeListe = mnuDrucken->addAction(QStringLiteral("Liste"));
    VerbindeBst(actMenDruckeEtikettAdr, this, [this] { actMenDruckeEtikettAdrExecute(); });
    VerbindeBst(actMenDruckeEtikettArt, this, [this] { actMenDruckeEtikettArtExecute(); });
    VerbindeBst(actMenDruckeEtikettSonstiges, this, [this] { actMenDruckeEtikettSonstigesExecute(); });
    VerbindeBst(actMenDruckeListe, this, [this] { actMenDruckeListeExecute(); });

    menAktionen->addSeparator();
    actMenUeberweisungen = menAktionen->addAction(QStringLiteral("Überweisungen erstellen"));
    actMenUeberweisungen->setObjectName(QStringLiteral("actMenUeberweisungen"));
    VerbindeBst(actMenUeberweisungen, this, [this] { actMenUeberweisungenExecute(); });

    mnuLieferadresse = new QMenu(this);
    actMenKunLiefer = mnuLieferadresse->addAction(QStringLiteral("Kunde wählen"));
    actMenMabLiefer = mnuLieferadresse->addAction(QStringLiteral("Vertreter wählen"));
    actMenLfrLiefer = mnuLieferadresse->addAction(QStringLiteral("Lieferant wählen"));
    actMenClearLiefer = mnuLieferadresse->addAction(QStringLiteral("Keine Lieferadresse"));
    VerbindeBst(actMenKunLiefer, this, [this] { actMenKunLieferExecute(); });
    VerbindeBst(actMenMabLiefer, this, [this] { actMenMabLieferExecute(); });
    VerbindeBst(actMenLfrLiefer, this, [this] { actMenLfrLieferExecute(); });
    VerbindeBst(actMenClearLiefer, this, [this] { actMenClearLieferExecute(); });
    // The button is no QAction, so it is connected directly, with the same error handling as the
    // menu entries.
    connect(btnLAdrNr, &QToolButton::clicked, this, [this] { RunReportingErrors([this] { edtLAdrNrCustomDlg(); }); });

    VerbindeBst(actTBDrucken, this, [this] { actTBDruckenExecute(); });
    VerbindeBst(actTBSendMail, this, [this] { actTBSendMailExecute(); });
}

// ---- settings and life cycle ---------------------------------------------------------------------

void TfrmBestellung::LoadSetupData()
{
    // Needs the controls from CreateBestellungControls: the print actions, comVorlageFuer and
    // panBemerkung are used below without a null test.
    TfrmAtrBst::LoadSetupData();
    if (PoolObjekt())
        PoolObjekt()->Dokumenter.Init();
    // Must precede the lines below, which copy from FBstEinst. The print run and the filter tree
    // read the same object.
    FBstEinst.Load(SysSetup(), UserSetup());
    // Entry kind - 1 of the configured names belongs to the kind, in the order of
    // kBestellArtKuerzel.
    for (int kind = 1; kind <= 5; ++kind)
        actMenDruckeBst[std::size_t(kind - 1)]->setText(Einstellungen().Namen.Bst[std::size_t(kind - 1)]);
    // These are copies in members of the base class, so each reload has to set them again.
    FKunSteuerWarnung = FBstEinst.LfrSteuerWarnung;
    FZahlBedUebernehmen = FBstEinst.ZahlBedUebernehmen;
    // Refilled at each load so that new users appear; the text already chosen is put back.
    BenutzerKuerzelFuellen(*comVorlageFuer);
    panBemerkung->setVisible(FBstEinst.LfrBemerkungAnzeigen);
    // Entries that open other subjects' windows show only while those are part of the program.
    const TModuleRegistry &registry = ModuleRegistry();
    actMenUeberweisungen->setVisible(registry.HasService(ServiceBanking));
    actMenKunLiefer->setVisible(registry.FindWindowClass(QStringLiteral("TfrmKunden")));
    actMenMabLiefer->setVisible(registry.FindWindowClass(QStringLiteral("TfrmMitarbeiter")));
    actMenLfrLiefer->setVisible(registry.FindWindowClass(QStringLiteral("TfrmLieferanten")));
    SetEditSperren();
}

void TfrmBestellung::StartDestroy()
{
    // Everything here reads live controls and the current document, so it is saved before the base
    // class shuts down its part at the end.
    WriteFilter(kFilterKey);
    WriteZNFilter(kZNFilterKey);
    TBTSetup &user = UserSetup();
    // Saves the heights of the same three splitters that StartCreate loads.
    for (const TSplitterHoehen *hoehen : {FHoehenPositionFuss, FHoehenKopfdaten, FHoehenBemerkung})
        hoehen->Save(user);
    // Without a document 0 is written, which replaces the number from an earlier session.
    user.WriteInteger(QStringLiteral("BstCursor"), HatBelegAngezeigt() ? AtrBst()->Get_LFDNR() : 0);
    // The focused position is asked for only while a document is shown. A position not yet stored,
    // with no number above 0, leaves the earlier value in place.
    if (const TAPNode *pos = HatBelegAngezeigt() ? vstAtrpos->FocusedNode() : nullptr; pos && pos->LFDNR > 0)
        user.WriteInteger(QStringLiteral("BstposCursor"), int(pos->LFDNR));
    FFensterStand.Save(user, pgcMain->currentIndex(), pgcPos->currentIndex());
    user.WriteInteger(QStringLiteral("BstFTWidth"), znftMain->width());
    TfrmAtrBst::StartDestroy();
}

bool TfrmBestellung::HatBelegAngezeigt() const
{
    // The order matters: a missing object ends the test before it is asked whether it is open, and
    // a closed one before it is asked for a row. Callers read document fields only after this
    // returns true.
    return AtrBst() && AtrBst()->Get_Active() && AtrBst()->ExistsDS();
}

// ---- display ------------------------------------------------------------------------------------

void TfrmBestellung::PrintData()
{
    TfrmAtrBst::PrintData();
    const bool hatBeleg = HatBelegAngezeigt();
    // A valid date means the transfer has taken place. Without a document both boxes are cleared.
    cbxUeberweisung->setChecked(hatBeleg && AtrBst()->Get_BNKUEBERGAM().isValid());
    cbxFibu->setChecked(hatBeleg && AtrBst()->Get_FIBUUEBERGAM().isValid());
    // The remark belongs to the supplier, so the memo is emptied and disabled while the document
    // has none.
    const bool lieferant = hatBeleg && AtrBst()->Get_KUNDENLFDNR() > 0;
    lblKunLfrBemerkung->setText(LieferantenBemerkungLabel(lieferant));
    memKunLfrBemerkung->setEnabled(lieferant);
    {
        // Loading the text must not look like typing. Signals are held back, and the cleared
        // modified flag makes memKunLfrBemerkungExit skip the save when the user just passes
        // through the field.
        const QSignalBlocker block(memKunLfrBemerkung);
        memKunLfrBemerkung->setPlainText(lieferant ? AtrBst()->Get_KADRBEMERKUNG() : QString());
        memKunLfrBemerkung->document()->setModified(false);
    }
    if (!lieferant)
        edtGruppe->clear();
    edtLAdrNr->setText(hatBeleg ? AtrBst()->Get_LADRNR() : QString());
    lblLAdrHinweis->setText(hatBeleg ? LieferadresseHinweis(*AtrBst()) : QString());
}

void TfrmBestellung::SetEditSperren()
{
    TfrmAtrBst::SetEditSperren();
    // A call made before CreateBestellungControls has run ends here; the date field stands for the
    // whole group of controls listed below.
    if (!dbedtBestelldatum)
        return;
    // The lock and its explanation come from the base class, whose own SetEditSperren has already
    // run above.
    ReadOnlyToControls({dbedtBestelldatum, dbedtRgDatum, dbedtVorlageAm, comVorlageFuer, memKopftext, memFusstext,
                        cbxGebucht, cbxOPAngelegt, cbxAlsBezahlt, dbedtBnkUebergAm, dbedtFibuUebergAm},
                       EditSperre(), SperrText());
}

// Saves the remark to the supplier given by KUNDENLFDNR, not to the order. Unchanged text is not
// written, nor is anything while no document is shown.
void TfrmBestellung::memKunLfrBemerkungExit()
{
    if (!memKunLfrBemerkung->document()->isModified() || !HatBelegAngezeigt())
        return;
    // Cleared before the save, so a further loss of focus during it, for instance through a
    // message box, does not start a second one.
    memKunLfrBemerkung->document()->setModified(false);
    LieferantenBemerkungSpeichern(AtrBst()->Get_KUNDENLFDNR(), memKunLfrBemerkung->toPlainText());
}

bool TfrmBestellung::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched, not consumed: it goes on to the base class below, so the memo
    // still handles its loss of focus.
    if (watched == memKunLfrBemerkung && event->type() == QEvent::FocusOut)
        RunReportingErrors([this] { memKunLfrBemerkungExit(); });
    return TfrmAtrBst::eventFilter(watched, event);
}

void TfrmBestellung::ButtonRefreshTimer()
{
    TfrmAtrBst::ButtonRefreshTimer();
    // A new document still being entered counts as none here, so neither open items nor linked
    // documents are looked up for it.
    const bool hatBeleg = HatBelegAngezeigt() && AtrBst()->State() != TDataSetState::dsInsert;
    const qint64 lfdnr = hatBeleg ? AtrBst()->Get_LFDNR() : 0;
    // The test on hatBeleg stands first, so the open items are counted only for a stored document.
    // For any other state the mark is taken off the button.
    BTSignButton(btnOP, hatBeleg && CountOffposByAuftragLfdnr(lfdnr) > 0);
    BTSignButton(btnDokumente, hatBeleg && PoolObjekt() && PoolObjekt()->Dokumenter.ExistsDokuments());
}

// ---- filters ------------------------------------------------------------------------------------

void TfrmBestellung::ClearFilter()
{
    TfrmAtrBst::ClearFilter();
    // The flags are set directly as well as through the boxes, because a box that is already
    // ticked sends no toggled signal and would leave its flag as it was.
    FArtFilter.ClearFilter();
    for (int kind = 1; kind <= 5; ++kind)
        cbxArt[std::size_t(kind - 1)]->setChecked(true);
}

void TfrmBestellung::SetFilter()
{
    TfrmAtrBst::SetFilter();
    // Limits the list to the purchase side with "B"; the kind flags then narrow it down further.
    AtrBst()->Set_FltArt(QStringLiteral("B"));
    FArtFilter.SetFilter(*AtrBst());
}

void TfrmBestellung::WriteToFilterList(TStringList &list) const
{
    TfrmAtrBst::WriteToFilterList(list);
    // Adds one line per kind, "J" or "N", after the lines of the base class. ReadFromFilterList
    // depends on the "BA" line being there in every stored list.
    FArtFilter.WriteToFilterList(list);
}

void TfrmBestellung::ReadFromFilterList(const TStringList &list)
{
    // Testing for "BA" is enough, because WriteToFilterList writes all five lines together. A list
    // with "BA=J" and "BE=N" therefore ticks the first box and unticks the second.
    TfrmAtrBst::ReadFromFilterList(list);
    // A list never stored shows every kind.
    if (list.IndexOfName(kBestellArtKuerzel[0]) < 0)
        FArtFilter.ClearFilter();
    else
        FArtFilter.ReadFromFilterList(list);
    // The boxes follow the flags here. Blocking their signals keeps the toggled handlers from
    // writing back into FArtFilter while it is being read.
    for (int kind = 1; kind <= 5; ++kind) {
        const QSignalBlocker block(cbxArt[std::size_t(kind - 1)]);
        cbxArt[std::size_t(kind - 1)]->setChecked(FArtFilter.Checked(kind));
    }
}

// ---- registration -------------------------------------------------------------------------------

void RegisterBestellungFenster()
{
    // Must run before the window can be opened by its class name or through the bcOpenBst command,
    // as both go through the registry.
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterWindowClass(TFormClass::Of<TfrmBestellung>());
    // Opens the purchase window with the number from the call. The handler answers 0 in each case,
    // so the caller learns nothing from the result.
    registry.RegisterRemoteHandler(bcOpenBst, [](const TRemoteCall &call) -> qint64 {
        GetMDIForm<TfrmBestellung>(nullptr, 0, call.Number, false);
        return 0;
    });
    RegisterNeuerBelegBefehle(registry, false);
}
