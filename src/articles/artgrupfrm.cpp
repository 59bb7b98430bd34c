/*
 * Runs the window with the tree of article groups, the details of the chosen group and the grid of
 * its articles. A move in the tree leads to PrintData, which fills the details at once and starts
 * a timer if the group differs from the one whose articles are loaded; DataRefreshTimer then reads
 * the articles. Creating, editing, the accounts dialog and deleting all end in GruppenGeaendert,
 * which brings cache, tree, articles and details up to date. The tree and the dialogs share one
 * group object, so its current row decides what an action works on.
 */
#include "articles/artgrupfrm.h"

#include "articles/artgrupbild.h"
#include "articles/artgrupeditfrm.h"
#include "articles/artgrupfibueditfrm.h"
#include "articles/artikelfrm.h"
#include "articles/lagergrid.h"
#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "forms/zndbtree.h"
#include "forms/znformrights.h"
#include "model/artgrupobj.h"
#include "model/artgrupregeln.h"
#include "db/znpoolobject.h"
#include "model/btobj.h"
#include "schema/btglobalsmod.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// StartDestroy saves and OpenMDIForm loads under this key; with a different key the stored column
// widths are no longer found.
constexpr const char *kTreeSettings = "frmArtgruptvGruppen";

void ArtgrupCacheNeuLaden()
{
    if (BTGlobalsExist())
        BTGArtgrup().MustReload();
}

// Enter without shift keys in the tree.
class TEnterFilter : public QObject {
public:
    TEnterFilter(QObject *parent, std::function<void()> enter) : QObject(parent), FEnter(std::move(enter)) {}

protected:
    // Returning true consumes the key press, so the tree does not handle Enter as well. Other
    // events go on to the base class.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
                FEnter();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FEnter;
};

} // namespace

void TfraGridQG5ArtgroupArtikel::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdArtgrupArtikel");
    const std::tuple<const char *, const char *, int> spalten[] = {
        {"ARTIKELNR", "Artikelnr.", 90},       {"BEZEICHNUNG", "Bezeichnung", 160},
        {"GRUPPE", "Gruppe", 70},              {"VK1", "Netto-VK", 70},
        {"VK1BRUTTO", "Brutto-VK", 70},        {"EKPREIS", "EK-Preis", 70},
        {"BESTAND", "Bestand", 70},            {"clcVERFUEGBAR", "Verfügbar", 70},
        {"LIEFERANTNR", "Lieferantnr.", 70},   {"LFRNAME2", "Liefererantenname", 120},
        {"PREISEINHEIT", "Preiseinh.", 60},    {"MENGENEINHEIT", "Einheit", 60},
        {"FREIFELD1", "Freifeld 1", 70},       {"VK2", "VK Preis 2", 70},
        {"VK3", "VK Preis 3", 70},             {"VK4", "VK Preis 4", 70},
        {"VK2ABMENGE", "VK2 ab Men.", 70},     {"VK3ABMENGE", "VK3 ab Men.", 70},
        {"VK4ABMENGE", "VK4 ab Men.", 70},     {"RABATTGRUPPE", "Rab.Gr.", 50},
        {"LIEFERANTARTIKELNR", "Bestellnr.", 90}, {"STEUERSATZ", "St.Satz", 50},
        {"BESTANDMINDEST", "Mindestbest.", 70}, {"BESTELLMENGE", "Bestellmen.", 70},
        {"PROVISION", "Provision", 60},        {"STUECKLISTE", "Stückliste", 60},
        {"BILD", "Bild", 50},                  {"TEXT", "Text", 160},
        {"TEXT2", "Text2", 160},               {"TEXT3", "Text3", 160},
        {"TEXT4", "Text4", 160}};
    // Column names are "col" plus the field name, so VK1 becomes colVK1. LFDNR is added apart from
    // the table because it takes an extra flag, and InitGrid below refers to it by its name
    // colLFDNR.
    for (const auto &[feld, caption, breite] : spalten)
        view.Columns.push_back(LagerGridSpalte((std::string("col") + feld).c_str(), feld, caption, breite));
    view.Columns.push_back(LagerGridSpalte("colLFDNR", "LFDNR", "LFDNR", 50, true));
    Design.Views = {view};
    // InitGrid gets a pointer to the element stored in Design.Views, so the list must be assigned
    // before this call.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    LabelFreifeld(QStringLiteral("Art"));
}

// ---- the window ----------------------------------------------------------------------------------

TfrmArtgrup::~TfrmArtgrup() = default;

// Valid once StartCreate has set ActiveZNDBObj; the cast itself checks nothing.
TCustomArtgrup &TfrmArtgrup::Gruppen() const
{
    return *static_cast<TCustomArtgrup *>(ActiveZNDBObj);
}

TArtikel &TfrmArtgrup::Artikel() const
{
    return *FArtikel;
}

// Creates the two data objects first, since the tree and the grid are attached to them. The group
// object is handed over as ActiveZNDBObj, while FArtikel stays with this class and is given back
// in StartDestroy.
void TfrmArtgrup::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtgrup"));
    setWindowTitle(QStringLiteral("Artikelgruppen"));
    TArtgrup *gruppen = TArtgrup::GetObj();
    // FibuKonten switches AutoLock and AutoTransaction off for the length of its dialog and relies
    // on finding them set here.
    gruppen->AutoLock = gruppen->AutoRefresh = gruppen->AutoTransaction = true;
    gruppen->DisableFetchDynamic();
    ActiveZNDBObj = gruppen;
    OwnsObjects = true;
    FArtikel = TArtikel::GetObj();
    AllowNew = AllowEdit = AllowDelete = true;
    NewRightIdent = 45056;
    ChangeRightIdent = 45057;
    DeleteRightIdent = 45058;

    tvGruppen = new TZNDBTree(this);
    tvGruppen->setObjectName(QStringLiteral("tvGruppen"));
    tvGruppen->SetColumns({{QStringLiteral("GRUPPE"), QStringLiteral("Gruppe")},
                           {QStringLiteral("BEZEICHNUNG"), QStringLiteral("Bezeichnung")},
                           {QStringLiteral("ERLOESKTO"), QStringLiteral("Erlös-Konto")},
                           {QStringLiteral("ERLOESEGMITID"), QStringLiteral("Erlöse EG mit ID")},
                           {QStringLiteral("ERLOESEGOHNEID"), QStringLiteral("Erlöse EG ohne ID")},
                           {QStringLiteral("ERLOESAUSLAND"), QStringLiteral("Erlös Ausland")},
                           {QStringLiteral("EKKTO"), QStringLiteral("Einkaufs-Konto")},
                           {QStringLiteral("EKEGMITID"), QStringLiteral("EK EG mit ID")},
                           {QStringLiteral("EKEGOHNEID"), QStringLiteral("EK EG ohne ID")},
                           {QStringLiteral("EKAUSLAND"), QStringLiteral("EK Ausland")}});
    tvGruppen->SetDBObject(gruppen);
    // Enter and double click share this handler: with a waiting caller the group is handed over as
    // its choice, otherwise the accounts dialog opens.
    const auto enter = [this] {
        RunReportingErrors([this] { SelectionCaller() ? ChooseSelection() : FibuKonten(); });
    };
    // The tree is the filter's parent and deletes it.
    tvGruppen->installEventFilter(new TEnterFilter(tvGruppen, enter));
    connect(tvGruppen, &QAbstractItemView::doubleClicked, this, enter);
    connect(tvGruppen, &TZNDBTree::CurrentKeyChanged, this, [this] { DoPrintData(); });

    fraArtikel = TfraGridBase::GetGridFrame<TfraGridQG5ArtgroupArtikel>(this, FArtikel);
    fraArtikel->setObjectName(QStringLiteral("fraGridArtgrupArtikel"));
    fraArtikel->GridSettingsPrefix = objectName();
    fraArtikel->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { ArtikelBearbeiten(); }); };
    CreateAktionen();

    auto *oben = new QSplitter(this);
    oben->addWidget(tvGruppen);
    oben->addWidget(CreateDetails());
    oben->setStretchFactor(0, 1);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(oben);
    splitter->addWidget(fraArtikel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    resize(860, 620);
}

void TfrmArtgrup::CreateAktionen()
{
    const auto ersetze = [this](QAction *action, void (TfrmArtgrup::*handler)()) {
        // Removes every existing connection of the signal; otherwise the earlier handler would run
        // along with the new one.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this,
                [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    };
    ersetze(actTBDelete, &TfrmArtgrup::Loeschen);
    ersetze(actTBGoto, &TfrmArtgrup::ArtikelBearbeiten);
    ersetze(actTBFibuKonten, &TfrmArtgrup::FibuKonten);
    actTBGoto->setToolTip(QStringLiteral("Artikel bearbeiten"));
    // The navigation moves through the tree as it is shown, not through the name order.
    const std::pair<QAction *, TZNDBTree::TSchritt> schritte[] = {{actTBFirst, TZNDBTree::TSchritt::Erster},
                                                                  {actTBPrior, TZNDBTree::TSchritt::Voriger},
                                                                  {actTBNext, TZNDBTree::TSchritt::Naechster},
                                                                  {actTBLast, TZNDBTree::TSchritt::Letzter}};
    for (const auto &[action, schritt] : schritte) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        // The init-capture is needed because C++17 does not allow a structured binding to be
        // captured by its plain name.
        connect(action, &QAction::triggered, this, [this, schritt = schritt] { tvGruppen->Gehe(schritt); });
    }
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBGoto});
    CreateToolbarButton(actTBFibuKonten, true);
    AddToolbar({3});
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}

QWidget *TfrmArtgrup::CreateDetails()
{
    auto *panel = new QWidget(this);
    auto *felder = new QGridLayout(panel);
    // PrintData fills these edits by index from its own column list, so both lists must keep the
    // same order: entry 6 is "Einkaufs-Konto" here and EKKTO there.
    const char *beschriftungen[] = {"Gruppe",         "Bezeichnung",  "Erlös-Konto",  "Erlöse EG mit ID",
                                    "Erlöse EG ohne ID", "Erlös Ausland", "Einkaufs-Konto", "EK EG mit ID",
                                    "EK EG ohne ID",  "EK Ausland"};
    int zeile = 0;
    for (const char *text : beschriftungen) {
        auto *edit = new QLineEdit(panel);
        edit->setReadOnly(true);
        edtFelder << edit;
        felder->addWidget(Beschriftung(QString::fromUtf8(text), edit), zeile, 0);
        felder->addWidget(edit, zeile++, 1);
    }
    imgBild = new QLabel(panel);
    imgBild->setObjectName(QStringLiteral("imgBild"));
    imgBild->setMinimumSize(160, 100);
    felder->addWidget(new QLabel(QStringLiteral("Bild der Artikelgruppe"), panel), 0, 2);
    // After ten fields zeile is 10, so the picture spans nine rows, 1 to 9, beside the fields and
    // below its caption in row 0.
    felder->addWidget(imgBild, 1, 2, zeile - 1, 1);
    return panel;
}

// Tree and grid settings are saved while the widgets still exist. FArtikel is released last, after
// the base class has finished, because the grid was built on it.
void TfrmArtgrup::StartDestroy()
{
    SaveTreeSettings(*tvGruppen, QLatin1String(kTreeSettings));
    fraArtikel->SaveGridSettings();
    // The group window's lookups in the other windows read the groups again.
    ArtgrupCacheNeuLaden();
    TfrmZNBaseMDI::StartDestroy();
    DropPool(FArtikel);
}

// The groups must be open before the tree reloads, and the tree must be filled before Locate can
// find lfdnr. With 0 no particular group is looked up.
void TfrmArtgrup::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    Gruppen().Open();
    // The stored widths first: the rows then widen a column too narrow for their names.
    LoadTreeSettings(*tvGruppen, QLatin1String(kTreeSettings));
    tvGruppen->Reload();
    fraArtikel->LoadGridSettings();
    if (lfdnr != 0)
        tvGruppen->Locate(lfdnr);
    DoPrintData();
}

// Returns 0 when the groups are closed or there is no current row, and callers take 0 as "no group
// chosen". The two tests come first so that LFDNR is not read without a row.
qint64 TfrmArtgrup::AktuelleGruppe() const
{
    return Gruppen().Get_Active() && Gruppen().ExistsDS() ? Gruppen().Get_LFDNR() : 0;
}

void TfrmArtgrup::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    const qint64 gruppe = AktuelleGruppe();
    const char *spalten[] = {"GRUPPE", "BEZEICHNUNG", "ERLOESKTO", "ERLOESEGMITID", "ERLOESEGOHNEID",
                             "ERLOESAUSLAND", "EKKTO", "EKEGMITID", "EKEGOHNEID", "EKAUSLAND"};
    for (int i = 0; i < edtFelder.size(); ++i)
        edtFelder[i]->setText(gruppe != 0 ? Gruppen().FieldByName(QLatin1String(spalten[i])).AsString() : QString());
    ZeigeArtgrupBild(*imgBild, gruppe != 0 ? Gruppen().Get_BILD() : QByteArray());
    // FAngezeigteGruppe starts at -1, which differs even from 0, so the first call always
    // schedules a load. Later calls for the same group leave the grid as it is.
    if (gruppe != FAngezeigteGruppe)
        SetDataRefreshTimer(5);
}

// The shown group is recorded here, not in PrintData, so it names the group whose articles were
// really requested. The filter is set between InitFilter and Open because it has to be in place
// when the query runs. Group 7 filters by 7; no group, 0, becomes -1.
void TfrmArtgrup::DataRefreshTimer()
{
    TfrmZNBaseMDI::DataRefreshTimer();
    FAngezeigteGruppe = AktuelleGruppe();
    Artikel().Close();
    Artikel().InitFilter();
    // Only the direct members; without a group, no article (the filter reads 0 as none).
    Artikel().Set_FltGruppeLfdnr(FAngezeigteGruppe != 0 ? FAngezeigteGruppe : -1);
    Artikel().Open();
}

void TfrmArtgrup::DoNew()
{
    // The parent must be read before Insert, which makes the new row the current one. With no
    // group chosen it is 0, and the new group starts as a main group.
    const qint64 vater = AktuelleGruppe();
    if (!Gruppen().Get_Active())
        Gruppen().Open();
    Gruppen().Insert();
    Gruppen().Set_VATERLFDNR(int(vater));
    Bearbeiten();
}

// The base class decides whether editing may begin; the dialog opens only after it agrees.
bool TfrmArtgrup::DoEdit()
{
    if (AktuelleGruppe() == 0 || !TfrmZNBaseMDI::DoEdit())
        return false;
    Bearbeiten();
    return true;
}

// Expects the row to be in insert or edit state already. The refresh follows without asking how
// the dialog ended.
void TfrmArtgrup::Bearbeiten()
{
    TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmArtgrupedit>(), &Gruppen(), nullptr);
    GruppenGeaendert();
}

// The timer is started explicitly because the current group often keeps its number after a change,
// and PrintData would then see no reason to read the articles again.
void TfrmArtgrup::GruppenGeaendert()
{
    ArtgrupCacheNeuLaden();
    tvGruppen->Reload();
    SetDataRefreshTimer(5);
    DoPrintData();
}

void TfrmArtgrup::FibuKonten()
{
    if (AktuelleGruppe() == 0 || !FormPasswordOK(20490))
        return;
    // The accounts have their own right; the group's change right is not asked as well.
    const int aendern = std::exchange(ChangeRightIdent, 0);
    // The dialog writes articles while the group row is open: a transaction
    // held by the group's edit would take their writes with it on cancel.
    // The group is written in a transaction of its own on OK instead.
    const bool sperren = std::exchange(Gruppen().AutoLock, false);
    const bool transaktion = std::exchange(Gruppen().AutoTransaction, false);
    // Restores all three settings when the method ends, also when Edit or the dialog throws.
    // Without this, later edits in this window would run without lock, transaction and the check
    // of the change right.
    const auto zurueck = qScopeGuard([this, aendern, sperren, transaktion] {
        ChangeRightIdent = aendern;
        Gruppen().AutoLock = sperren;
        Gruppen().AutoTransaction = transaktion;
    });
    // Must come after the switches above, since the edit starts here and would otherwise use the
    // automatic lock and transaction.
    Gruppen().Edit();
    TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmArtgrupFibuedit>(), &Gruppen(), nullptr);
    GruppenGeaendert();
}

// Asks twice before anything is deleted. For the articles, "no" deletes just the groups, while
// cancel gives up the whole action; the second right is asked for only when the articles are to go
// too.
void TfrmArtgrup::Loeschen()
{
    const qint64 gruppe = AktuelleGruppe();
    if (gruppe == 0 || !FormPasswordOK(DeleteRightIdent))
        return;
    if (MsgBoxKeepingData(this,
                          Format(QStringLiteral("Möchten Sie die Gruppe %s und alle ihre Untergruppen wirklich löschen?"),
                                 {Gruppen().Get_GRUPPE()}),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    const int artikel = MsgBoxKeepingData(this, QStringLiteral("Möchten Sie auch alle Artikel dieser Gruppe(n) löschen?"),
                                          MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, mrCancel);
    if (artikel == mrCancel || (artikel == mrYes && !FormPasswordOK(20482)))
        return;
    // An error is shown here instead of being passed on, so the refresh below also runs after a
    // failed deletion and the tree shows the stored state.
    try {
        ArtgrupLoeschen(Gruppen(), gruppe, artikel == mrYes);
    } catch (const Exception &fehler) {
        MsgBox(this, fehler.Message(), MB_OK | MB_ICONERROR);
    }
    GruppenGeaendert();
}

void TfrmArtgrup::ArtikelBearbeiten()
{
    // The grid can be closed or empty, for instance before the timer has loaded the articles, so
    // both are tested before LFDNR is read.
    if (AktuelleGruppe() == 0 || !Artikel().Get_Active() || !Artikel().ExistsDS())
        return;
    GetMDIForm<TfrmArtikel>(this, 0, Artikel().Get_LFDNR());
}
