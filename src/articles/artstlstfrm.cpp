/*
 * Maintains the part list of one article and shows on a second page the lists in which that
 * article itself is a component. OpenMDIForm loads the article and both row sets, and
 * SeiteGewechselt points the inherited commands at the object and grid of the visible page. The
 * second page is for looking and jumping only. After each insert, edit or delete the totals are
 * recomputed and the main article is written from the fields and boxes on screen, and the article
 * window is told by message 102. The same message coming in makes this window reload the article.
 */
#include "articles/artstlstfrm.h"

#include "articles/artikelfrm.h"
#include "articles/artstlsteditfrm.h"
#include "articles/druckenartikel.h"
#include "articles/lagergrid.h"
#include "base/format.h"
#include "base/znbcd.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "db/prgdata.h"
#include "forms/auswahlablehnung.h"
#include "model/artstlstenthobj.h"
#include "model/artstlstobj.h"
#include "model/btobj.h"
#include "model/stuecklisteregeln.h"
#include "printwindows/druckenfrm.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A column whose values are added up in the grid's footer; it shows only in a view with ShowFooter
// on.
TGridColumn SummenSpalte(const char *name, const char *field, const char *caption)
{
    TGridColumn column = LagerGridSpalte(name, field, caption, 80);
    column.FooterSum = true;
    return column;
}

} // namespace

void TfraGridQG5Artstlst::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdArtstlst");
    view.ShowFooter = true;
    view.Columns = {LagerGridSpalte("colSORTIERUNG", "SORTIERUNG", "Sort.", 40),
                    LagerGridSpalte("colARTARTIKELNR", "ARTARTIKELNR", "Artikelnr.", 90),
                    LagerGridSpalte("colARTBEZEICHNUNG", "ARTBEZEICHNUNG", "Bezeichnung", 180),
                    SummenSpalte("colMENGE", "MENGE", "Menge"),
                    SummenSpalte("colclcSUMEKPREIS", "clcSUMEKPREIS", "EK-Ges.Preis"),
                    SummenSpalte("colclcSUMVKPREIS", "clcSUMVKPREIS", "VK-Ges.Preis"),
                    SummenSpalte("colclcSUMGEWICHT", "clcSUMGEWICHT", "Gewicht"),
                    LagerGridSpalte("colLFDNR", "LFDNR", "LFDNR", 50, true)};
    Design.Views = {view};
    // InitGrid is given the element inside Design.Views, as the local view ends with this method.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void TfraGridQG5ArtstlstEnth::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdArtstlstEnth");
    view.Columns = {LagerGridSpalte("colARTARTIKELNR", "ARTARTIKELNR", "Artikelnr.", 90),
                    LagerGridSpalte("colARTBEZEICHNUNG", "ARTBEZEICHNUNG", "Bezeichnung", 180),
                    LagerGridSpalte("colMENGE", "MENGE", "Menge", 80),
                    LagerGridSpalte("colLFDNR", "LFDNR", "LFDNR", 50, true)};
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

// ---- creation ------------------------------------------------------------------------------------

TfrmArtstlst::~TfrmArtstlst() = default;

// The order matters: the data objects must exist before the grid frames that show them, and the
// frames before the pages that take them into their layouts.
void TfrmArtstlst::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtstlst"));
    setWindowTitle(QStringLiteral("Artikelstückliste"));
    FArtikel = TArtikel::GetObj();
    FArtikel->EnableSingleDS();
    FStueckliste = TArtstlst::GetObj();
    FEnthalten = TArtstlstenth::GetObj();
    // FEnthalten is left out, because this window only reads those rows.
    for (TZNDBObject *object : std::initializer_list<TZNDBObject *>{FArtikel, FStueckliste}) {
        object->AutoLock = object->AutoRefresh = object->AutoTransaction = true;
    }
    FStueckliste->DisableFetchDynamic();
    FEnthalten->DisableFetchDynamic();
    ActiveZNDBObj = FStueckliste;
    AllowNew = AllowEdit = AllowDelete = true;
    NewRightIdent = ChangeRightIdent = DeleteRightIdent = 0;

    fraStueckliste = TfraGridBase::GetGridFrame<TfraGridQG5Artstlst>(this, FStueckliste);
    fraStueckliste->setObjectName(QStringLiteral("fraGridArtstlst"));
    fraStueckliste->GridSettingsPrefix = objectName();
    fraEnthalten = TfraGridBase::GetGridFrame<TfraGridQG5ArtstlstEnth>(this, FEnthalten);
    fraEnthalten->setObjectName(QStringLiteral("fraGridArtstlstEnth"));
    fraEnthalten->GridSettingsPrefix = objectName();
    ActiveGridFrame = fraStueckliste;
    for (TfraGridBase *grid : std::initializer_list<TfraGridBase *>{fraStueckliste, fraEnthalten}) {
        // Return opens the row for editing. Setting the key to 0 marks it as used up. Both grids
        // share the handler; on the second page DoEdit returns at once.
        grid->OnGridKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers shift) {
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == Qt::NoModifier) {
                key = 0;
                RunReportingErrors([this] { DoEdit(); });
            }
        };
    }
    fraStueckliste->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { DoEdit(); }); };
    CreateAktionen();

    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    tsStueckliste = CreateStuecklistenSeite();
    tsEnthalten = CreateEnthaltenSeite();
    pgcMain->addTab(tsStueckliste, QStringLiteral("Stückliste"));
    pgcMain->addTab(tsEnthalten, QStringLiteral("enthalten in Stücklisten"));
    // Connected only after both pages are in, since QTabWidget already emits currentChanged when
    // the first tab is added, and SeiteGewechselt should not run before an article is open.
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] { RunReportingErrors([this] { SeiteGewechselt(); }); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcMain, 1);
    resize(760, 560);
}

void TfrmArtstlst::CreateAktionen()
{
    // Cuts the action off from its existing handlers before connecting this window's own, so that
    // a click does not run both. Errors thrown by the handler are reported instead of escaping
    // into Qt's event loop.
    const auto ersetze = [this](QAction *action, void (TfrmArtstlst::*handler)()) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this,
                [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    };
    ersetze(actTBDelete, &TfrmArtstlst::Loeschen);
    ersetze(actTBGoto, &TfrmArtstlst::GeheZu);
    ersetze(actTBDrucken, &TfrmArtstlst::Drucken);
    actTBGoto->setToolTip(QStringLiteral("Artikel bearbeiten"));
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBGoto, actTBDrucken, actTBClose});
    CreateHelpButton();
}

// Called once per page. The labels are collected in lists, so ZeigeArtikel can fill both pages in
// one pass, and the suffix keeps the object names apart, such as "lblTextStueckliste" and
// "lblTextEnthalten".
QWidget *TfrmArtstlst::CreateArtikelFelder(const QString &suffix)
{
    auto *panel = new QWidget;
    auto *felder = new QGridLayout(panel);
    felder->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, QList<QLabel *> *> zeilen[] = {
        {"Artikelnr", &lblArtikelnr}, {"Bezeichnung", &lblBezeichnung}, {"Text", &lblText}};
    int zeile = 0;
    for (const auto &[text, liste] : zeilen) {
        auto *wert = new QLabel(panel);
        wert->setObjectName(QStringLiteral("lbl") + QLatin1String(text) + suffix);
        liste->append(wert);
        felder->addWidget(new QLabel(QLatin1String(text), panel), zeile, 0);
        felder->addWidget(wert, zeile++, 1);
    }
    felder->setColumnStretch(1, 1);
    return panel;
}

QWidget *TfrmArtstlst::CreateWerte()
{
    auto *panel = new QWidget;
    auto *werte = new QGridLayout(panel);
    werte->setContentsMargins(0, 0, 0, 0);
    // Each entry holds the addresses of two member pointers, which the loop sets; before this
    // method has run, edits and boxes must not be used. A new value needs its entry here, a column
    // in ZeigeWert and a field in Werte.
    const std::tuple<const char *, QLineEdit **, QCheckBox **, const char *> zeilen[] = {
        {"EK-Preis", &edtEKPreis, &cbxEKUebern, "EKPreis"},
        {"VK-Preis", &edtVKPreis, &cbxVKUebern, "VKPreis"},
        {"Gewicht", &edtGewicht, &cbxGewichtUebern, "Gewicht"}};
    int spalte = 0;
    for (const auto &[titel, edit, box, name] : zeilen) {
        auto *gruppe = new QGroupBox(QLatin1String(titel), panel);
        *edit = new QLineEdit(gruppe);
        (*edit)->setObjectName(QStringLiteral("edt") + QLatin1String(name));
        (*edit)->installEventFilter(this);
        *box = new QCheckBox(QStringLiteral("von Stückliste übernehmen"), gruppe);
        (*box)->setObjectName(QStringLiteral("cbx") + QLatin1String(name) + QStringLiteral("Uebern"));
        auto *inhalt = new QVBoxLayout(gruppe);
        inhalt->addWidget(*edit);
        inhalt->addWidget(*box);
        werte->addWidget(gruppe, 0, spalte++);
    }
    return panel;
}

QWidget *TfrmArtstlst::CreateBoxen()
{
    auto *panel = new QWidget;
    auto *boxen = new QHBoxLayout(panel);
    boxen->setContentsMargins(0, 0, 0, 0);
    // Works like the table in CreateWerte: the loop creates a pair of boxes, main article and part
    // list, for each group and stores them in the members.
    const std::tuple<const char *, QCheckBox **, const char *, QCheckBox **, const char *> gruppen[] = {
        {"In den Auftrag übernehmen", &cbxHauptartikelUebernehmen, "cbxHauptartikelUebernehmen",
         &cbxStuecklisteUebernehmen, "cbxStuecklisteUebernehmen"},
        {"Preis in den Auftrag übernehmen", &cbxHauptartikelPreise, "cbxHauptartikelPreise", &cbxStuecklistePreise,
         "cbxStuecklistePreise"},
        {"Buchen", &cbxBestandFuehren, "cbxBestandFuehren", &cbxStuecklisteBuchen, "cbxStuecklisteBuchen"}};
    for (const auto &[titel, haupt, hauptName, liste, listeName] : gruppen) {
        // The titles contain umlauts, so they are read as UTF-8; the plain ASCII object names can
        // do with Latin-1.
        auto *gruppe = new QGroupBox(QString::fromUtf8(titel), panel);
        *haupt = new QCheckBox(QStringLiteral("Hauptartikel"), gruppe);
        (*haupt)->setObjectName(QLatin1String(hauptName));
        *liste = new QCheckBox(QStringLiteral("Stückliste"), gruppe);
        (*liste)->setObjectName(QLatin1String(listeName));
        auto *inhalt = new QVBoxLayout(gruppe);
        inhalt->addWidget(*haupt);
        inhalt->addWidget(*liste);
        boxen->addWidget(gruppe);
    }
    return panel;
}

QWidget *TfrmArtstlst::CreateStuecklistenSeite()
{
    auto *seite = new QWidget;
    seite->setObjectName(QStringLiteral("tsStueckliste"));
    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(CreateArtikelFelder(QStringLiteral("Stueckliste")));
    layout->addWidget(CreateWerte());
    layout->addWidget(CreateBoxen());
    // Possible only after CreateWerte and CreateBoxen have set the pointers. The signal is
    // clicked, not toggled, so setting the boxes from the record does not call BoxenRegeln each
    // time; ZeigeArtikel calls it once at the end.
    for (QCheckBox *box : {cbxEKUebern, cbxVKUebern, cbxGewichtUebern, cbxHauptartikelUebernehmen,
                           cbxStuecklisteUebernehmen, cbxHauptartikelPreise, cbxStuecklistePreise, cbxBestandFuehren,
                           cbxStuecklisteBuchen})
        connect(box, &QCheckBox::clicked, this, [this] { BoxenRegeln(); });
    auto *ertrag = new QHBoxLayout;
    lblErtrag = new QLabel(seite);
    lblErtrag->setObjectName(QStringLiteral("lblErtrag"));
    ertrag->addWidget(new QLabel(QStringLiteral("Ertrag:"), seite));
    ertrag->addWidget(lblErtrag);
    ertrag->addStretch();
    layout->addLayout(ertrag);
    layout->addWidget(fraStueckliste, 1);
    return seite;
}

QWidget *TfrmArtstlst::CreateEnthaltenSeite()
{
    auto *seite = new QWidget;
    seite->setObjectName(QStringLiteral("tsEnthalten"));
    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(CreateArtikelFelder(QStringLiteral("Enthalten")));
    layout->addWidget(new QLabel(QStringLiteral("ist enthalten in folgenden Stücklisten"), seite));
    layout->addWidget(fraEnthalten, 1);
    return seite;
}

// ---- life cycle ----------------------------------------------------------------------------------

void TfrmArtstlst::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    // The article object knows two states here: 1 for the setting turned on, 2 for turned off or
    // not present. Without setup stores its value is left alone.
    if (FArtikel && SetupStoresExist())
        FArtikel->VKNeuberechnen = SysSetup().ReadBoolDef(QStringLiteral("ArtVKNeuberechnen"), false) ? 1 : 2;
}

void TfrmArtstlst::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    LoadSetupData();
    // Stays false both when there is no such article and when opening any of the three objects
    // throws, so both cases take the same way out below.
    bool offen = false;
    try {
        if (FArtikel->OpenLfdnr(lfdnr)) {
            FStueckliste->Close();
            FStueckliste->InitFilter();
            // The two row sets look at the same relation from opposite ends: here the article is
            // the owner of the list (OARTIKELLFDNR), below it is the component (ARTIKELLFDNR).
            FStueckliste->Set_FltOArtikelLfdnr(lfdnr);
            FStueckliste->Open();
            FEnthalten->Close();
            FEnthalten->InitFilter();
            FEnthalten->Set_FltArtikelLfdnr(lfdnr);
            FEnthalten->Open();
            offen = true;
        }
    } catch (const std::exception &) {
        // Shown below by closing; the error itself goes to the handler.
        ApplicationHandleException(std::current_exception());
    }
    // The close is queued, so the window is not closed while it is still inside its own opening.
    if (!offen) {
        // A window for an article that is not there (or cannot be read) does not stay.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    ZeigeArtikel();
    fraStueckliste->LoadGridSettings();
    fraEnthalten->LoadGridSettings();
    ZeigeSummen();
    // The second page comes up first only when the article has no components of its own but is
    // used in another list; with both empty, the part list is shown, ready for new entries.
    const bool stueckliste = FStueckliste->ExistsDS() || !FEnthalten->ExistsDS();
    pgcMain->setCurrentWidget(stueckliste ? tsStueckliste : tsEnthalten);
    // Called explicitly, because setCurrentWidget emits no signal when the page is already the
    // current one. A second call after a real change sets the same state again.
    SeiteGewechselt();
}

void TfrmArtstlst::StartDestroy()
{
    // Values typed into the price and weight fields, and boxes clicked since the last write, reach
    // the article here. An article without components is not written on closing. Errors are
    // reported, so that the rest of the clean-up still runs.
    if (HatArtikel() && FStueckliste->Get_Active() && FStueckliste->ExistsDS())
        RunReportingErrors([this] { HauptartikelSchreiben(); });
    fraStueckliste->SaveGridSettings();
    fraEnthalten->SaveGridSettings();
    // Both grids have just been saved under their own names, so SaveGrid is switched off before
    // the base class takes over.
    SaveGrid = false;
    TfrmZNBaseMDI::StartDestroy();
    // The objects are given up last, because the final write and the grids above still need them.
    DropPool(FArtikel);
    DropPool(FStueckliste);
    DropPool(FEnthalten);
}

bool TfrmArtstlst::HatArtikel() const
{
    // Tests the pointer first, so it can be asked at any time, also before StartCreate or after a
    // failed opening.
    return FArtikel && FArtikel->Get_Active() && FArtikel->ExistsDS();
}

void TfrmArtstlst::SeiteGewechselt()
{
    // Active object and grid are exchanged between UnprepareCallback and PrepareCallback; keep the
    // pair around the exchange, so that the first still meets the old object and the second the
    // new one.
    UnprepareCallback();
    const bool stueckliste = pgcMain->currentWidget() == tsStueckliste;
    ActiveZNDBObj = stueckliste ? static_cast<TZNDBObject *>(FStueckliste) : FEnthalten;
    ActiveGridFrame = stueckliste ? static_cast<TfraGridBase *>(fraStueckliste) : fraEnthalten;
    // The rows of the second page belong to the part lists of other articles, so they can be
    // neither added, changed nor deleted from here.
    AllowNew = stueckliste;
    AllowEdit = AllowDelete = stueckliste;
    actTBNew->setEnabled(stueckliste);
    PrepareCallback();
    DoPrintData();
}

// ---- the main article ------------------------------------------------------------------------------

void TfrmArtstlst::ZeigeWert(QLineEdit *edit) const
{
    // Any edit other than the two price fields is taken for the weight, so a further field needs
    // its own case.
    const char *spalte = edit == edtEKPreis ? "EKPREIS" : edit == edtVKPreis ? "VK1" : "GEWICHT";
    edit->setText(FArtikel->FieldByName(QLatin1String(spalte)).DisplayText());
}

void TfrmArtstlst::ZeigeArtikel()
{
    for (QLabel *label : lblArtikelnr)
        label->setText(FArtikel->Get_ARTIKELNR().trimmed());
    for (QLabel *label : lblBezeichnung)
        label->setText(FArtikel->Get_BEZEICHNUNG());
    for (QLabel *label : lblText)
        label->setText(FArtikel->Get_TEXT());
    for (QLineEdit *edit : {edtEKPreis, edtVKPreis, edtGewicht})
        ZeigeWert(edit);
    // Pairs each box with its flag in the article; Werte reads the same boxes back for writing, so
    // the two have to be kept in step.
    const std::pair<QCheckBox *, bool> boxen[] = {
        {cbxEKUebern, FArtikel->Get_STUECKLISTEEKUEBERN()},
        {cbxVKUebern, FArtikel->Get_STUECKLISTEVKUEBERN()},
        {cbxGewichtUebern, FArtikel->Get_STUECKLISTEGEWICHTUEBERN()},
        {cbxHauptartikelUebernehmen, FArtikel->Get_HAUPTARTIKELUEBERNEHMEN()},
        {cbxStuecklisteUebernehmen, FArtikel->Get_STUECKLISTEUEBERNEHMEN()},
        {cbxHauptartikelPreise, FArtikel->Get_HAUPTARTIKELPREISEUEBERN()},
        {cbxStuecklistePreise, FArtikel->Get_STUECKLISTEPREISEUEBERN()},
        {cbxBestandFuehren, FArtikel->Get_BESTANDFUEHREN()},
        {cbxStuecklisteBuchen, FArtikel->Get_STUECKLISTEBUCHEN()}};
    for (const auto &[box, wert] : boxen)
        box->setChecked(wert);
    // setChecked does not emit clicked, so the dependent fields have to be enabled or disabled
    // here.
    BoxenRegeln();
}

// A value taken over from the part list cannot be typed, and stock keeping and price of the main
// article can be chosen only while the main article itself goes into the order. A disabled box
// keeps its tick, and Werte still reads it.
void TfrmArtstlst::BoxenRegeln()
{
    edtEKPreis->setEnabled(!cbxEKUebern->isChecked());
    edtVKPreis->setEnabled(!cbxVKUebern->isChecked());
    edtGewicht->setEnabled(!cbxGewichtUebern->isChecked());
    cbxBestandFuehren->setEnabled(cbxHauptartikelUebernehmen->isChecked());
    cbxHauptartikelPreise->setEnabled(cbxHauptartikelUebernehmen->isChecked());
}

void TfrmArtstlst::ZeigeSummen()
{
    // Fills the Gesamt fields used below, so it has to come first; the totals shown would
    // otherwise be those before the last change.
    FStueckliste->BerechneSumme();
    QString waehrung = PrgData().Waehrung.trimmed();
    if (waehrung.isEmpty())
        waehrung = QStringLiteral("EUR");
    const QString ek = MyPrintPreis(FStueckliste->GesamtEK).trimmed();
    const QString vk = MyPrintPreis(FStueckliste->GesamtVK).trimmed();
    // The box captions carry the current totals, so the user sees what ticking them would take
    // over, for example "12,50 EUR von Stückliste übernehmen".
    cbxEKUebern->setText(Format(QStringLiteral("%s %s von Stückliste übernehmen"), {ek, waehrung}));
    cbxVKUebern->setText(Format(QStringLiteral("%s %s von Stückliste übernehmen"), {vk, waehrung}));
    cbxGewichtUebern->setText(Format(QStringLiteral("%s von Stückliste übernehmen"),
                                     {MyPrintPreis(FStueckliste->GesamtGewicht).trimmed()}));
    lblErtrag->setText(MyPrintPreis(FStueckliste->GesamtErtrag).trimmed() + QStringLiteral(" (")
                       + MyPrint(FStueckliste->GesamtErtragProzent, 2, 0).trimmed() + QStringLiteral("%)"));
    QPalette farbe = lblErtrag->palette();
    // TBcd() is zero: only a negative yield is red, a yield of exactly zero stays black. The
    // colour is set both ways, as an earlier loss may have left it red.
    farbe.setColor(QPalette::WindowText, FStueckliste->GesamtErtrag < TBcd() ? Qt::red : Qt::black);
    lblErtrag->setPalette(farbe);
}

// A snapshot of the screen, not of the record. The typed values are included even where the
// matching box asks for the part list's total; both go to StuecklisteHauptartikelSchreiben.
TStuecklisteWerte TfrmArtstlst::Werte() const
{
    TStuecklisteWerte werte;
    werte.EKUebern = cbxEKUebern->isChecked();
    werte.VKUebern = cbxVKUebern->isChecked();
    werte.GewichtUebern = cbxGewichtUebern->isChecked();
    // What cannot be read as a number counts as 0.
    werte.EK = FmtStrToBcdDef(edtEKPreis->text().trimmed(), TBcd());
    werte.VK = FmtStrToBcdDef(edtVKPreis->text().trimmed(), TBcd());
    werte.Gewicht = FmtStrToBcdDef(edtGewicht->text().trimmed(), TBcd());
    werte.HauptartikelUebernehmen = cbxHauptartikelUebernehmen->isChecked();
    werte.StuecklisteUebernehmen = cbxStuecklisteUebernehmen->isChecked();
    werte.HauptartikelPreiseUebern = cbxHauptartikelPreise->isChecked();
    werte.StuecklistePreiseUebern = cbxStuecklistePreise->isChecked();
    werte.BestandFuehren = cbxBestandFuehren->isChecked();
    werte.StuecklisteBuchen = cbxStuecklisteBuchen->isChecked();
    return werte;
}

void TfrmArtstlst::HauptartikelSchreiben()
{
    if (!HatArtikel())
        return;
    StuecklisteHauptartikelSchreiben(*FArtikel, *FStueckliste, Werte());
    // Shows again what the article holds after the write, which may differ from what was typed,
    // for example where unreadable text counted as 0.
    for (QLineEdit *edit : {edtEKPreis, edtVKPreis, edtGewicht})
        ZeigeWert(edit);
    // The article window's class is looked up by name; when it is not registered, the message is
    // simply not sent.
    if (const TFormClass *artikel = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")))
        SendFormClassMessage(this, *artikel, 102, FArtikel->Get_LFDNR());
}

void TfrmArtstlst::RcvFormMessage(TfrmZNBase *sender, int code, qint64 lfdnr, const QString &text)
{
    // Only message 102 about the article shown here is handled; all else goes to the base class.
    // HatArtikel has to be asked before the record number is read.
    if (code != 102 || !HatArtikel() || lfdnr != FArtikel->Get_LFDNR()) {
        TfrmZNBaseMDI::RcvFormMessage(sender, code, lfdnr, text);
        return;
    }
    // If the row cannot be read again, the display stays as it was.
    if (FArtikel->RefreshARow(lfdnr)) {
        ZeigeArtikel();
        ZeigeSummen();
    }
}

bool TfrmArtstlst::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // Escape in one of the three value fields brings back the article's stored value. Returning
    // true ends the key press here, so neither the field nor the window gets to act on it.
    if (edit && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && HatArtikel() && (edit == edtEKPreis || edit == edtVKPreis || edit == edtGewicht)) {
        ZeigeWert(edit);
        return true;
    }
    return TfrmZNBaseMDI::eventFilter(watched, event);
}

// ---- commands ------------------------------------------------------------------------------------

void TfrmArtstlst::DoNew()
{
    // Only opens the article window for choosing. The row is added later, when the choice comes
    // back through RcvAuswahl, so nothing is inserted if the user chooses nothing.
    if (!HatArtikel() || pgcMain->currentWidget() != tsStueckliste)
        return;
    if (auto *artikel = GetMDIForm<TfrmArtikel>(this))
        artikel->Auswahl(this);
}

void TfrmArtstlst::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    // The cast gives null for a missing object as well as for one that is no article, so both are
    // ignored.
    if (auto *artikel = dynamic_cast<TCustomArtikel *>(chosen); artikel && artikel->ExistsDS())
        Aufnehmen(artikel->Get_LFDNR(), artikel->Get_PASSIVERARTIKEL());
}

void TfrmArtstlst::Aufnehmen(qint64 artikel, bool passiv)
{
    if (!HatArtikel())
        return;
    try {
        // Checked before Insert, so a refused component leaves no half-made row behind. Only this
        // refusal is turned into a message; other errors pass on to the caller.
        StuecklisteKomponentePruefen(FArtikel->ZNDBProvider(), FArtikel->Get_LFDNR(), artikel, passiv);
    } catch (const EStuecklisteKomponente &nein) {
        MsgBox(this, nein.Message(), MB_OK | MB_ICONWARNING);
        RefuseSelection(*this);
        return;
    }
    FStueckliste->Insert();
    try {
        FStueckliste->Set_OARTIKELLFDNR(FArtikel->Get_LFDNR());
        FStueckliste->Set_ARTIKELLFDNR(int(artikel));
        // A new component starts with quantity 1; it can be changed afterwards through DoEdit.
        FStueckliste->Set_MENGE(TBcd(1));
        FStueckliste->RefreshJoins();
        FStueckliste->Post();
    } catch (...) {
        // A failure in setting the fields or in Post must not leave the row set in insert state,
        // or the next command would meet an unfinished row. Cancel is skipped when it is already
        // back in browse state, and the error is passed on.
        if (FStueckliste->State() != TDataSetState::dsBrowse)
            FStueckliste->Cancel();
        throw;
    }
    // Adding, editing and deleting all end with this pair: totals first, then the main article,
    // whose values may come from the list.
    ZeigeSummen();
    HauptartikelSchreiben();
}

bool TfrmArtstlst::DoEdit()
{
    // The page is tested here as well as through AllowEdit, because the key handler of both grids
    // calls this method directly.
    if (pgcMain->currentWidget() != tsStueckliste)
        return false;
    if (!FStueckliste->Get_Active() || !FStueckliste->ExistsDS()) {
        MsgBox(this, QStringLiteral("Es sind keine zu ändernden Artikel in der Stückliste vorhanden."),
               MB_OK | MB_ICONINFORMATION);
        return false;
    }
    FStueckliste->Edit();
    // The dialog's answer is not looked at: after a cancel too, totals and main article are
    // brought up to date, and the method answers true.
    TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmArtStLstEdit>(), FStueckliste, nullptr);
    ZeigeSummen();
    HauptartikelSchreiben();
    return true;
}

void TfrmArtstlst::Loeschen()
{
    if (pgcMain->currentWidget() != tsStueckliste || !FStueckliste->Get_Active() || !FStueckliste->ExistsDS())
        return;
    // Anything other than a clear yes keeps the row.
    if (MsgBoxKeepingData(this, QStringLiteral("Artikel wirklich aus der Stückliste löschen?"),
                          QStringLiteral("Achtung"), MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    FStueckliste->Delete();
    ZeigeSummen();
    HauptartikelSchreiben();
}

void TfrmArtstlst::GeheZu()
{
    const bool stueckliste = pgcMain->currentWidget() == tsStueckliste;
    TZNDBObject *zeilen = stueckliste ? static_cast<TZNDBObject *>(FStueckliste) : FEnthalten;
    if (!zeilen->Get_Active() || !zeilen->ExistsDS())
        return;
    // On the first page the target is the component of the row, on the second the article that
    // owns the list; the displayed article itself would be the wrong end in both cases.
    const qint64 artikel = stueckliste ? FStueckliste->Get_ARTIKELLFDNR() : FEnthalten->Get_OARTIKELLFDNR();
    GetMDIForm<TfrmArtikel>(this, 0, artikel);
}

void TfrmArtstlst::Drucken()
{
    if (!HatArtikel())
        return;
    // The lambda captures nothing and builds the print object only when the print window asks for
    // it with a type.
    const TDruckenClass klasse = [](const QString &typ) -> std::unique_ptr<TCustomBTDrucken> {
        return std::make_unique<TDruckenArtstlst>(typ);
    };
    // The printout follows the sort order of the part-list grid, also when the command is given on
    // the second page.
    SimplePrint(this, klasse, QStringLiteral("Artstlst"), QStringLiteral("L"),
                FArtikel->Get_LFDNR(), FArtikel, fraStueckliste->OrderByData());
}
