/*
 * Sets up the sales-document window and its list grid, and keeps what the user left there from one
 * opening to the next. StartCreate puts the pooled document in place, builds list, header extras,
 * menus and toolbar, and restores splitter heights and tab pages; AfterCreate wires the
 * saved-filter tree, and StartDestroy writes the per-user state back. The kind filter lives twice,
 * in FArtFilter and in six check boxes: a click copies the boxes into the filter, while loading or
 * clearing sets the filter first and the boxes after it. LoadSetupData turns settings into visible
 * controls and warning flags.
 */
#include "documents/auftrag.h"

#include "base/stringlist.h"
#include "base/zdappexception.h"
#include "controls/zdspeedbutton.h"
#include "documents/belegpanels.h"
#include "documents/formularpoolbelege.h"
#include "forms/splitterhoehen.h"
#include "forms/zndbedits.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znfiltertree.h"
#include "model/atrbstobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

void TfraGridQG5Auftrag::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdAuftrag");
    // Appends one column. Names and fields are read as Latin-1, but captions are decoded as UTF-8
    // because some carry umlauts, such as "Geändert am"; read as Latin-1 they would show two wrong
    // characters per umlaut.
    auto spalte = [&view](const char *name, const char *field, const char *caption, int width) {
        TGridColumn column;
        column.Name = QLatin1String(name);
        column.FieldName = QLatin1String(field);
        column.Caption = QString::fromUtf8(caption);
        column.Width = width;
        view.Columns.push_back(column);
    };
    spalte("colLFDNR", "LFDNR", "LFDNR", 40);
    // The user does not see this column, yet it must stay in the view: InitGrid below is given its
    // name.
    view.Columns.back().Visible = false;
    view.Columns.back().Hidden = true;
    spalte("clcART", "clcART", "Art", 30);
    spalte("colMark", "", "m", 16);
    spalte("colAUFTRAGNR", "AUFTRAGNR", "Auftragnr.", 70);
    // back() is the column just appended, so these lines must directly follow the AUFTRAGNR call.
    // They make the list start sorted by document number.
    view.Columns.back().SortOrder = TGridSortOrder::Ascending;
    view.Columns.back().SortIndex = 0;
    const struct {
        const char *Field, *Caption;
        int Width;
    } spalten[] = {{"ERLEDIGT", "erld.", 30},          {"GEBUCHT", "gebucht", 40},
                   {"FATRAUFTRAGNR", "Fortgef.nr.", 70}, {"DATUM", "vom", 70},
                   {"KUNDENNR", "Kd.Nr.", 60},          {"NAME", "Name", 120},
                   {"VORNAME", "Vorname", 80},          {"NAME2", "Name 2", 100},
                   {"ORT", "Ort", 90},                  {"KADRSUCHBEGRIFF", "Suchbegriff", 90},
                   {"ENDBETRAG", "Endbetrag", 80},      {"FREIFELD1", "Vermerk", 80},
                   {"UATRAUFTRAGNR", "Urspr.nr.", 70},  {"ZAHLWEISE", "Zahlweise", 80},
                   {"LIEFERART", "Lieferart", 80},      {"LIEFERTERMIN", "Liefertermin", 70},
                   {"VORLAGEAM", "Vorlage am", 70},     {"VORLAGEFUER", "Vorlage für", 60},
                   {"STORNIERTAM", "Storniert am", 70}, {"GEAENDERTAM", "Geändert am", 70},
                   {"GEAENDERTVON", "Geändert von", 40}};
    // A column is named "col" plus its field, so DATUM becomes colDATUM. The temporary byte array
    // lives until the call returns, so the pointer is valid for as long as spalte reads it.
    for (const auto &s : spalten)
        spalte(QByteArray("col").append(s.Field).constData(), s.Field, s.Caption, s.Width);
    Design.Views = {view};
    // InitGrid gets the view stored in Design, not the local one, which ends with this method.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 1);
}

TfrmAuftrag::TfrmAuftrag(QWidget *parent) : TfrmAtrBst(parent)
{
    setObjectName(QStringLiteral("frmAuftrag"));
    setWindowTitle(QStringLiteral("Aufträge"));
}

TfrmAuftrag::~TfrmAuftrag() = default;

// The order matters. The pool object supplies the document, which is set before the editor's own
// StartCreate runs; stored heights and pages come last because they need the splitter helpers and
// tab controls to exist.
void TfrmAuftrag::StartCreate()
{
    FIsAuftrag = true;
    FFPO = GetFPO<TFPOAuftrag>();
    FormularPoolObject = FFPO;
    SetAtrBst(FFPO->Object());
    TfrmAtrBst::StartCreate();
    NewRightIdent = 49152;
    ChangeRightIdent = 49153;
    DeleteRightIdent = 49154;
    CreateListe();
    CreateKopfExtras();
    CreateDruckMenus();
    CreateToolbar();
    ConnectKopfExtras();
    TBTSetup &user = UserSetup();
    FHoehenPositionFuss->Load(user, 1, QStringLiteral("AtrPositionFussSplitter"));
    FHoehenKopfdaten->Load(user, 1, QStringLiteral("AtrKopftextSplitter"));
    FHoehenKopfdaten->Load(user, 2, QStringLiteral("AtrFusstextSplitter"));
    FHoehenBemerkung->Load(user, 1, QStringLiteral("AtrBemerkungSplitter"));
    const int kartei = UserSetup().ReadIntegerDef(QStringLiteral("AtrKartei"), 0);
    const int pKartei = UserSetup().ReadIntegerDef(QStringLiteral("AtrPKartei"), 0);
    // In C++ the result of % keeps the sign, so a stored page is folded twice to land in range: -1
    // becomes 1 and 5 becomes 1. The next line does the same for four pages, where -1 becomes 3
    // and 6 becomes 2.
    FKartei = ((kartei % 2) + 2) % 2;
    FPKartei = ((pKartei % 4) + 4) % 4;
    pgcMain->setCurrentIndex(FKartei);
    // The modulo keeps the index valid when pgcPos has fewer than four pages: with three, a stored
    // 3 opens page 0. It needs at least one page, or it would divide by zero.
    pgcPos->setCurrentIndex(FPKartei % pgcPos->count());
}

void TfrmAuftrag::AfterCreate()
{
    TfrmAtrBst::AfterCreate();
    ActiveGridFrame->Mark = Mark();
    ftvFilter->FilterID = AuftragFilterID;
    // The hook reads FEinstA when the tree loads, not now, so newly loaded day ranges reach the
    // fixed entries at the next load. It is set, like FilterID, before SetupZNFilterTree takes
    // over the tree.
    ftvFilter->BeforeLoadTree = [this](TZNFilterTree &tree) {
        AuftragFilterVorgabenEintragen(tree, FEinstA.GeaendertAmTage1, FEinstA.GeaendertAmTage2);
    };
    SetupZNFilterTree(*ftvFilter);
}

void TfrmAuftrag::CreateListe()
{
    auto *filter = new QHBoxLayout(panFilter);
    filter->setContentsMargins(0, 0, 0, 0);
    // Index i stands for kind i + 1: box 0 is kind 1, "AN", and box 5 is kind 6, "GS".
    for (int i = 0; i < 6; ++i) {
        cbxArt[size_t(i)] = new QCheckBox(kAuftragArtKuerzel[size_t(i)], panFilter);
        cbxArt[size_t(i)]->setObjectName(QStringLiteral("cbx") + kAuftragArtKuerzel[size_t(i)]);
        cbxArt[size_t(i)]->setToolTip(kAuftragArtHinweise[size_t(i)]);
        filter->addWidget(cbxArt[size_t(i)]);
    }
    btnFilter = new QPushButton(QStringLiteral("&Filter"), panFilter);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    connect(btnFilter, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { FltEdit(); }); });
    filter->addWidget(btnFilter);
    filter->addStretch(1);

    ftvFilter = new TZNFilterTree(panListe);
    ftvFilter->setObjectName(QStringLiteral("ftvFilter"));
    TfraGridBase *frame = FFPO->GridFrame;
    // A frame kept in the pool object is just moved into this window's panel. Settings prefix,
    // export right and labels are set where a new frame is built.
    if (frame) {
        frame->setParent(panListe);
    } else {
        frame = TfraGridBase::GetGridFrame<TfraGridQG5Auftrag>(panListe, FFPO->Object());
        frame->GridSettingsPrefix = QStringLiteral("ATR");
        frame->ExportRightIdent = 49166;
        frame->LabelFreifeld(QStringLiteral("Atr"));
    }
    ActiveGridFrame = frame;
    auto *liste = new QHBoxLayout;
    liste->addWidget(ftvFilter);
    liste->addWidget(frame, 1);
    // The cast requires that panListe is laid out by a QVBoxLayout; with another layout class the
    // behaviour is undefined.
    static_cast<QVBoxLayout *>(panListe->layout())->addLayout(liste);
    // The width saved at closing comes back with 80 as its floor, so a tree stored at 20 reopens
    // at 80.
    ftvFilter->setFixedWidth(qMax(80, UserSetup().ReadIntegerDef(QStringLiteral("AtrFTWidth"), 150)));

    SetupZNFilter(*FFPO->Object(), btnFilter);
    ReadFilter(QStringLiteral("AtrFilter"));
    ReadZNFilter(QStringLiteral("AtrZNFilter"));
    // Connected after the stored filters are read. One toggle copies the six boxes into FArtFilter
    // and does no more; the choice reaches the document through SetFilter.
    for (QCheckBox *box : cbxArt)
        connect(box, &QCheckBox::toggled, this, [this] {
            for (int kind = 1; kind <= 6; ++kind)
                FArtFilter.SetChecked(kind, cbxArt[size_t(kind - 1)]->isChecked());
        });
}

void TfrmAuftrag::CreateToolbar()
{
    actTBDrucken->setToolTip(QStringLiteral("Auftrag ausdrucken"));
    actTBSendMail->setToolTip(QStringLiteral("Auftrag e-mailen"));
    actTBVorschau->setToolTip(QStringLiteral("Druckvorschau für den aktuellen Auftrag"));
    CreateBelegToolbar();
}

// The base's teardown comes last, because document, tab controls and filter tree are still read
// here.
void TfrmAuftrag::StartDestroy()
{
    WriteFilter(QStringLiteral("AtrFilter"));
    WriteZNFilter(QStringLiteral("AtrZNFilter"));
    TBTSetup &user = UserSetup();
    for (const TSplitterHoehen *hoehen : {FHoehenPositionFuss, FHoehenKopfdaten, FHoehenBemerkung})
        hoehen->Save(user);
    user.WriteInteger(QStringLiteral("AtrCursor"), HatBeleg() ? AtrBst()->Get_LFDNR() : 0);
    // A page is written only when it differs from the one taken from the settings at opening;
    // otherwise the stored value stays as it is.
    if (pgcMain->currentIndex() != FKartei)
        user.WriteInteger(QStringLiteral("AtrKartei"), pgcMain->currentIndex());
    if (pgcPos->currentIndex() != FPKartei)
        user.WriteInteger(QStringLiteral("AtrPKartei"), pgcPos->currentIndex());
    user.WriteInteger(QStringLiteral("AtrFTWidth"), ftvFilter->width());
    TfrmAtrBst::StartDestroy();
}

// Menu actions, labels and edits are used without a null test although they start as nullptr, so
// this may run only once the window has built them.
void TfrmAuftrag::LoadSetupData()
{
    TfrmAtrBst::LoadSetupData();
    FEinstA.Load(SysSetup(), UserSetup());
    for (int kind = 1; kind <= 6; ++kind)
        actMenDruckeAtr[size_t(kind - 1)]->setText(Einstellungen().Namen.Atr[size_t(kind - 1)]);
    PageThreshold = FEinstA.FltMaxQuestion;
    panBemerkung->setVisible(FEinstA.KunBemerkungAnzeigen);
    panGedrucktAls->setVisible(FEinstA.GedrTypenAnzeigen);
    BenutzerKuerzelFuellen(*comVorlageFuer);
    edtVertreter->setVisible(FEinstA.VertreterNrAnzeigen);
    btnVertreter->setVisible(FEinstA.VertreterNrAnzeigen);
    lblVertreter->setVisible(FEinstA.VertreterNrAnzeigen);
    lblErtrag->setVisible(FEinstA.ErtragAnzeigen);
    lblErtragWert->setVisible(FEinstA.ErtragAnzeigen);
    lblErtragProz->setVisible(FEinstA.ErtragProzAnzeigen);
    FOPKunWarnung = FEinstA.OPKunWarnung;
    FKunSteuerWarnung = FEinstA.KunSteuerWarnung;
    FZahlBedUebernehmen = FEinstA.ZahlBedUebernehmen;
    // The bank files are part of the program only with the banking window.
    const bool banking = ModuleRegistry().HasService(ServiceBanking);
    actMenLastschriften->setVisible(banking);
    actMenUeberweisungen->setVisible(banking);
}

// Without an active document that has a row, the caller gets a default-built value. Otherwise the
// modes follow the kind of the current document, so a result should not be kept when the row
// changes.
TBelegAktionEinst TfrmAuftrag::AktionEinst() const
{
    TBelegAktionEinst e;
    if (!AtrBst() || !AtrBst()->Get_Active() || !AtrBst()->ExistsDS())
        return e;
    const int art = AtrBst()->Get_AUFTRAGART();
    e.MenBuchen = FEinstA.MenBuchenModus(art);
    e.OPBuchen = FEinstA.OPBuchenModus(art);
    e.SkontoArtikel = FEinstA.SkontoArtikel;
    e.SernrBuch = FEinstA.SernrBuchen(art);
    e.GebuchteAenderbar = Einstellungen().GebuchteAenderbar;
    return e;
}

QWidget *TfrmAuftrag::RGDatumControl() const
{
    // Index 3 is the fourth of the four dates, RGDATUM.
    return dbedtArtDatum[3];
}

void TfrmAuftrag::ClearFilter()
{
    TfrmAtrBst::ClearFilter();
    FArtFilter.ClearFilter();
    for (int kind = 1; kind <= 6; ++kind) {
        // Signals are blocked because the toggled handler copies six boxes at once and would write
        // those not yet reset over the filter just cleared.
        const QSignalBlocker block(cbxArt[size_t(kind - 1)]);
        cbxArt[size_t(kind - 1)]->setChecked(true);
    }
}

void TfrmAuftrag::SetFilter()
{
    TfrmAtrBst::SetFilter();
    FArtFilter.SetFilter(*AtrBst());
}

void TfrmAuftrag::WriteToFilterList(TStringList &list) const
{
    TfrmAtrBst::WriteToFilterList(list);
    FArtFilter.WriteToFilterList(list);
}

void TfrmAuftrag::ReadFromFilterList(const TStringList &list)
{
    TfrmAtrBst::ReadFromFilterList(list);
    FArtFilter.ReadFromFilterList(list);
    for (int kind = 1; kind <= 6; ++kind) {
        // Without the blocker the loaded choice would be lost. Say the saved filter has only kind
        // 4 and the boxes are all ticked: unticking box 1 would fire the handler, which stores
        // kinds 2 to 6 as ticked, and the next pass would read kind 2 back as ticked.
        const QSignalBlocker block(cbxArt[size_t(kind - 1)]);
        cbxArt[size_t(kind - 1)]->setChecked(FArtFilter.Checked(kind));
    }
}
