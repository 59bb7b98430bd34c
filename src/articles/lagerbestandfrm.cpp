/*
 * Shows the stock of each article and store, with a filter panel above the grid and tabs below
 * that group the same rows in different ways. Suche is the centre: it posts a pending edit, sets
 * the grouping, opens the stock object and shows the number of rows. Enter in the panel,
 * recalculation and the calls that show one article or one store all end there. SetFilter carries
 * the panel's fields into the stock object. The tab's index also chooses the print module and the
 * print class, so these must keep the same order.
 */
#include "articles/lagerbestandfrm.h"

#include "articles/druckenartikel.h"
#include "articles/lagerfilter.h"
#include "articles/lagergrid.h"
#include "base/stringlist.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "controls/formhelpers.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/zngridmodel.h"
#include "model/btobj.h"
#include "posting/lagerbestand.h"
#include "posting/lagerbuchung.h"
#include "printwindows/druckenfrm.h"
#include "schema/btglobalsmod.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <optional>

namespace {

// StartCreate reads and StartDestroy writes under this same key; with different keys the filter
// would not come back.
const QString kFilterKey = QStringLiteral("LagerBestandFilter");

// Follows the order of view.Columns in StartCreate, because the columns are addressed by these
// indexes.
enum TLagerBestandSpalte { spArtikelnr, spLager, spBezeichnung, spBestand, spEKPreis, spWarenwert, spMindest,
                           spEKMittel, spLfdnr };

} // namespace

// ---- the grid ------------------------------------------------------------------------------------

void TfraGridQG5LagerBestand::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdLagerBestand");
    view.Columns = {LagerGridSpalte("colARTARTIKELNR", "ARTARTIKELNR", "Artikelnr.", 90),
                    LagerGridSpalte("colLGRLAGER", "LGRLAGER", "Lager", 100),
                    LagerGridSpalte("colARTBEZEICHNUNG", "ARTBEZEICHNUNG", "Bezeichnung", 200),
                    LagerGridSpalte("colBESTAND", "BESTAND", "Bestand", 70),
                    LagerGridSpalte("colARTEKPREIS", "ARTEKPREIS", "EK-Preis", 70),
                    LagerGridSpalte("colclcWARENWERT", "clcWARENWERT", "Warenwert", 80),
                    LagerGridSpalte("colBESTANDMINDEST", "BESTANDMINDEST", "Mindestbestand", 80),
                    LagerGridSpalte("colARTEKMITTEL", "ARTEKMITTEL", "Ø EK-Preis", 70),
                    LagerGridSpalte("colLFDNR", "LFDNR", "LFDNR", 50, true)};
    // The only column made editable here. Suche and GeheZuArtikel post a value still being typed
    // before they go on.
    view.Columns[spMindest].Editable = true;
    view.Columns[spBestand].GroupSumFormat = QStringLiteral("Bestand: %s");
    view.Columns[spWarenwert].GroupSumFormat = QStringLiteral("Warenwert: %s");
    for (const int summe : {spBestand, spWarenwert}) {
        view.Columns[size_t(summe)].FooterSum = true;
        view.Columns[size_t(summe)].SumDecimals = PrgData().DezStMenge();
    }
    view.ShowFooter = true;
    Design.Views = {view};
    // Takes the stored view, not the local one, which no longer exists after this method.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    Model().RowTextColor = [this](int row) {
        return UnterMindestbestand(row) ? QColor(Qt::red) : QColor();
    };
}

bool TfraGridQG5LagerBestand::UnterMindestbestand(int row) const
{
    // Gives no value for an empty cell, so that "no minimum" stays distinct from a minimum of 0.
    // Decimals are used as they are; other types are read from their text, and unreadable text
    // counts as empty.
    const auto wert = [this, row](int column) -> std::optional<TBcd> {
        const QVariant value = Model().Value(row, column);
        if (!value.isValid())
            return std::nullopt;
        if (value.metaType() == QMetaType::fromType<TBcd>())
            return value.value<TBcd>();
        TBcd zahl;
        return TryStrToBcd(value.toString(), zahl) ? std::optional(zahl) : std::nullopt;
    };
    const std::optional<TBcd> bestand = wert(spBestand);
    const std::optional<TBcd> mindest = wert(spMindest);
    // Strictly below: a minimum of 5 marks a stock of 4.5 but not a stock of 5. If either value is
    // missing, the row keeps its normal colour.
    return bestand && mindest && *mindest > *bestand;
}

// The value is the index of the tab: 1 groups by column 1 (store), 2 by column 0 (article), and
// other values give an empty list, which lifts the grouping.
void TfraGridQG5LagerBestand::UserCommand(const QString &command, qint64 value)
{
    if (command != QLatin1String("Ansicht"))
        return;
    // The object's order (article number, then store) is the order the rows
    // keep within the groups of either view.
    const std::vector<int> gruppen = value == 1 ? std::vector<int>{spLager}
                                     : value == 2 ? std::vector<int>{spArtikelnr}
                                                  : std::vector<int>{};
    // The same grouping again would build the tree again for nothing.
    if (View()->GroupedColumns() != gruppen)
        GroupByColumns(gruppen);
}

// ---- the window ----------------------------------------------------------------------------------

TLagerBestand &TfrmLagerBestand::Bestand() const
{
    // The cast is unchecked, so ActiveZNDBObj must hold the stock object from StartCreate;
    // LoadSetupData tests the pointer first for this reason.
    return *static_cast<TLagerBestand *>(ActiveZNDBObj);
}

void TfrmLagerBestand::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmLagerBestand"));
    setWindowTitle(QStringLiteral("Lagerbestand"));
    TLagerBestand *bestand = TLagerBestand::GetObj();
    bestand->AutoLock = true;
    bestand->AutoRefresh = true;
    bestand->AutoTransaction = true;
    bestand->DisableFetchDynamic();
    // Set before the handlers are connected, since they reach the object through Bestand().
    ActiveZNDBObj = bestand;
    OwnsObjects = true;
    AllowEdit = true;
    ChangeRightIdent = 0;

    fraGrid = TfraGridBase::GetGridFrame<TfraGridQG5LagerBestand>(this, bestand);
    fraGrid->setObjectName(QStringLiteral("fraGridLagerBestand"));
    fraGrid->GridSettingsPrefix = objectName();
    // The handlers of this window run through RunReportingErrors because an exception must not
    // pass through Qt's signal delivery.
    fraGrid->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { GeheZuArtikel(); }); };
    ActiveGridFrame = fraGrid;

    tcAnsicht = new QTabBar(this);
    tcAnsicht->setObjectName(QStringLiteral("tcAnsicht"));
    tcAnsicht->setShape(QTabBar::RoundedSouth);
    // The order fixes the indexes 0, 1 and 2 that UserCommand, DruckModul and Drucken work with.
    for (const char *tab : {"L&iste", "Gliederung nach &Lager", "Gliederung nach &Artikel"})
        tcAnsicht->addTab(QString::fromUtf8(tab));
    // Connected only after the tabs exist: the first addTab already makes tab 0 current and would
    // otherwise trigger the grouping.
    connect(tcAnsicht, &QTabBar::currentChanged, this,
            [this](int tab) { RunReportingErrors([this, tab] { fraGrid->UserCommand(QStringLiteral("Ansicht"), tab); }); });

    // Takes the handler as a member pointer, so each action gets the same error reporting without
    // its own lambda.
    const auto action = [this](const char *name, const char *caption, void (TfrmLagerBestand::*handler)()) {
        auto *a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
        return a;
    };
    actBestandNeu = action("actBestandNeu", "&Bestand neu berechnen", &TfrmLagerBestand::BestandNeuBerechnen);
    actBestandNeu->setToolTip(QStringLiteral("Lagerbestände werden anhand Artikelbuchungen neu berechnet"));
    for (auto [act, handler] : {std::pair{actTBGoto, &TfrmLagerBestand::GeheZuArtikel},
                                std::pair{actTBLupe, &TfrmLagerBestand::FilterLeeren},
                                std::pair{actTBDrucken, &TfrmLagerBestand::Drucken}}) {
        // These actions come from the base window. Existing connections are removed first, or one
        // click would run the earlier handler as well as the one connected below.
        disconnect(act, &QAction::triggered, nullptr, nullptr);
        connect(act, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    }
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBGoto, actTBLupe});
    CreateToolbarButton(actBestandNeu, true);
    CreateToolbarButtons({actTBDrucken, actTBClose});
    CreateHelpButton();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CreateFilterPanel());
    layout->addWidget(fraGrid, 1);
    layout->addWidget(tcAnsicht);
    // Has to follow CreateFilterPanel, because the stored values are written straight into its
    // fields.
    ReadFilter(kFilterKey);
    resize(760, 480);
}

QWidget *TfrmLagerBestand::CreateFilterPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panFilter"));
    edtArtikelnr = new QLineEdit(panel);
    edtArtikelnr->setObjectName(QStringLiteral("edtArtikelnr"));
    edtBezeichnung = new QLineEdit(panel);
    edtBezeichnung->setObjectName(QStringLiteral("edtBezeichnung"));
    cbxSuchart = new QComboBox(panel);
    cbxSuchart->setObjectName(QStringLiteral("cbxSuchart"));
    // The position in this list is the value handed to Set_Filterart and stored with the filter.
    // ZeigeArtikel counts on 0 being the exact search, so new entries belong at the end.
    cbxSuchart->addItems({QStringLiteral("Exakt"), QStringLiteral("Teilweise am Anfang"),
                          QStringLiteral("Teilweise innerhalb des Feldes"), QStringLiteral("Teilweise am Ende")});
    cbxLager = new QComboBox(panel);
    cbxLager->setObjectName(QStringLiteral("cbxLager"));
    // Being editable, the box can also hold an empty text or a name not in its list;
    // setCurrentText would otherwise ignore such a text.
    cbxLager->setEditable(true);
    chkMindestbestand = new QCheckBox(QStringLiteral("nur Artikel mit Bestand < &Mindestbestand anzeigen"), panel);
    chkMindestbestand->setObjectName(QStringLiteral("chkMindestbestand"));
    auto *suche = new QPushButton(QStringLiteral("Su&che beginnen"), panel);
    suche->setObjectName(QStringLiteral("btnSuche"));
    connect(suche, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Suche(); }); });
    lblAnzahl = new QLabel(panel);
    lblAnzahl->setObjectName(QStringLiteral("lblAnzahl"));
    auto *grid = new QGridLayout(panel);
    grid->addWidget(Beschriftung(QStringLiteral("Artikel&nr."), edtArtikelnr), 0, 0);
    grid->addWidget(edtArtikelnr, 0, 1);
    grid->addWidget(Beschriftung(QStringLiteral("Be&zeichnung"), edtBezeichnung), 0, 2);
    grid->addWidget(edtBezeichnung, 0, 3);
    grid->addWidget(cbxSuchart, 0, 4);
    grid->addWidget(Beschriftung(QStringLiteral("Lage&r"), cbxLager), 1, 0);
    grid->addWidget(cbxLager, 1, 1);
    grid->addWidget(chkMindestbestand, 1, 2, 1, 2);
    grid->addWidget(suche, 1, 4);
    grid->addWidget(lblAnzahl, 0, 5);
    // eventFilter only sees events of objects registered here, so a new filter field must be added
    // for Enter to search from it.
    for (QWidget *feld : std::initializer_list<QWidget *>{edtArtikelnr, edtBezeichnung, cbxSuchart, cbxLager,
                                                          chkMindestbestand})
        feld->installEventFilter(this);
    return panel;
}

// Recognises the fields by their common parent, the panel. The test for null covers events that
// arrive before the panel has been created.
bool TfrmLagerBestand::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a field of the filter panel searches.
    if (edtArtikelnr && watched->parent() == edtArtikelnr->parent() && IstSuchtaste(*event)) {
        RunReportingErrors([this] { Suche(); });
        // True stops the event here, so the field does not handle the key a second time.
        return true;
    }
    return TfrmZNBaseMDI::eventFilter(watched, event);
}

void TfrmLagerBestand::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    // This test and the one for cbxLager allow a call before StartCreate has set up the object and
    // the panel.
    if (ActiveZNDBObj)
        Bestand().DivPreiseinheit = ArtBestDivPreiseinheit();
    if (!cbxLager)
        return;
    LagerFilterFuellen(*cbxLager);
}

void TfrmLagerBestand::StartDestroy()
{
    // Written before the base class tears the window down, as the values are read from the panel's
    // fields.
    WriteFilter(kFilterKey);
    TfrmZNBaseMDI::StartDestroy();
}

void TfrmLagerBestand::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    if (Mode() == 4)
        return;
    // Here lfdnr is a tab index, not a record number; values outside 0 to 2 keep the present tab.
    // A change of tab groups the grid through its signal, and the same command in Suche then finds
    // nothing to do.
    if (lfdnr >= 0 && lfdnr <= 2 && tcAnsicht->currentIndex() != int(lfdnr))
        tcAnsicht->setCurrentIndex(int(lfdnr));
    Suche();
}

void TfrmLagerBestand::SetFilter()
{
    TfrmZNBaseMDI::SetFilter();
    TLagerBestand &b = Bestand();
    b.Set_Filterart(cbxSuchart->currentIndex());
    // Only the article number is trimmed and put in capitals: " ab1 " filters as "AB1".
    // Description and store go on as typed.
    b.Set_FltArtikelnr(edtArtikelnr->text().trimmed().toUpper());
    b.Set_FltBezeichnung(edtBezeichnung->text());
    b.Set_FltLager(cbxLager->currentText());
    b.Set_FltKleinerMindestbestand(chkMindestbestand->isChecked());
}

// The keys must agree with those in ReadFromFilterList; a value stored under another name would be
// read back as empty.
void TfrmLagerBestand::WriteToFilterList(TStringList &list) const
{
    TfrmZNBaseMDI::WriteToFilterList(list);
    list.SetValues(QStringLiteral("Filterart"), QString::number(cbxSuchart->currentIndex()));
    list.SetValues(QStringLiteral("Artikelnr"), edtArtikelnr->text());
    list.SetValues(QStringLiteral("Bezeichnung"), edtBezeichnung->text());
    list.SetValues(QStringLiteral("Lager"), cbxLager->currentText());
}

void TfrmLagerBestand::ReadFromFilterList(const TStringList &list)
{
    TfrmZNBaseMDI::ReadFromFilterList(list);
    // A missing or unreadable entry becomes 0, the exact search.
    const int art = list.Values(QStringLiteral("Filterart")).toInt();
    // Guards against a stored index that the list does not have: with four entries, 7 or -1 falls
    // back to 0.
    cbxSuchart->setCurrentIndex(art >= 0 && art < cbxSuchart->count() ? art : 0);
    edtArtikelnr->setText(list.Values(QStringLiteral("Artikelnr")));
    edtBezeichnung->setText(list.Values(QStringLiteral("Bezeichnung")));
    cbxLager->setCurrentText(list.Values(QStringLiteral("Lager")));
}

void TfrmLagerBestand::Suche()
{
    // If the pending edit cannot be posted, the search ends here and the rows are not reloaded
    // over the user's entry.
    if (!PostPendingEdit())
        return;
    // Fetched again for each search, so a setting changed while the window is open takes effect
    // with the next rows.
    Bestand().DivPreiseinheit = ArtBestDivPreiseinheit();
    // The view first: the rows are then grouped once, as they come.
    fraGrid->UserCommand(QStringLiteral("Ansicht"), tcAnsicht->currentIndex());
    OpenActiveZNDBObj(true, 0, 0);
    // Comes after the opening, because the number is taken from the rows in the grid.
    ZeigeAnzahl();
}

void TfrmLagerBestand::ZeigeAnzahl()
{
    lblAnzahl->setText(QStringLiteral("%1 Datensätze").arg(fraGrid->Model().rowCount()));
}

// Leaves the kind of search as it is, which is why ZeigeArtikel sets it separately.
void TfrmLagerBestand::FilterFelderLeeren()
{
    edtArtikelnr->clear();
    edtBezeichnung->clear();
    cbxLager->setCurrentText(QString());
    chkMindestbestand->setChecked(false);
}

// Only empties the panel; the rows shown stay until the next search.
void TfrmLagerBestand::FilterLeeren()
{
    FilterFelderLeeren();
    edtArtikelnr->setFocus();
}

void TfrmLagerBestand::ZeigeArtikel(const QString &artikelnr)
{
    // Cleared first, because a store or description left from an earlier search could hide the
    // article.
    FilterFelderLeeren();
    DeactivateZNFilter();
    // Exact search, so that article "10" does not also bring up "100".
    cbxSuchart->setCurrentIndex(0);
    edtArtikelnr->setText(artikelnr.trimmed());
    Suche();
}

void TfrmLagerBestand::ZeigeLager(const QString &lager)
{
    FilterFelderLeeren();
    DeactivateZNFilter();
    cbxLager->setCurrentText(lager);
    Suche();
}

void TfrmLagerBestand::Ansicht(int tab)
{
    // The grouping follows from the tab's signal; choosing the tab that is already current emits
    // none and changes nothing.
    tcAnsicht->setCurrentIndex(tab);
}

void TfrmLagerBestand::BestandNeuBerechnen()
{
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Sollen die Lagerbestände jetzt anhand der Artikelbuchungen neu berechnet "
                                         "werden?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    UpdateLagerBestand();
    // The grid still shows the figures from before the recalculation, so the rows are read again.
    Suche();
}

void TfrmLagerBestand::GeheZuArtikel()
{
    // The order counts: first the edit is posted, then the object must be open and hold a row
    // before its article number can be read.
    if (!PostPendingEdit() || !Bestand().Get_Active() || !Bestand().ExistsDS())
        return;
    // The window class is looked up by name, which saves a dependency on the article window; if it
    // is not registered, nothing happens.
    if (const TFormClass *artikel = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")))
        GetMDIForm(*artikel, this, 0, Bestand().Get_ARTIKELLFDNR(), false);
}

QString TfrmLagerBestand::DruckModul(int tab)
{
    static const char *const module[] = {"LagerBestand", "LagerBestandLgr", "LagerBestandArt"};
    // An index outside 0 to 2, such as the -1 of a tab bar without a current tab, falls back to
    // the plain list.
    return QLatin1String(module[tab >= 0 && tab <= 2 ? tab : 0]);
}

void TfrmLagerBestand::Drucken()
{
    if (!Bestand().Get_Active() || !Bestand().ExistsDS())
        return;
    const int tab = tcAnsicht->currentIndex();
    // Must make the same choice as DruckModul, so that module and print class belong together. The
    // tab is captured by value, which keeps the choice fixed even if the user changes the tab
    // before printing.
    const TDruckenClass klasse = [tab](const QString &typ) -> std::unique_ptr<TCustomBTDrucken> {
        if (tab == 1)
            return std::make_unique<TDruckenLagerBestandLgr>(typ);
        if (tab == 2)
            return std::make_unique<TDruckenLagerBestandArt>(typ);
        return std::make_unique<TDruckenLagerBestand>(typ);
    };
    SimplePrint(this, klasse, DruckModul(tab), QStringLiteral("L"), 0, &Bestand(), fraGrid->OrderByData());
}
