/*
 * Shows the stock-taking rows of one reference date in a grid and offers the commands to filter,
 * add, book, remove, print, import and export them. FStichtag is the reference date in force; the
 * box on the toolbar follows it and changes it only after a confirmed question. Suche is the
 * centre: it settles pending input, opens the list again and updates the count, and commands that
 * change many rows end in a fresh opening of the list. Most commands first call Bereit and stop if
 * it fails. Articles and groups are chosen in other windows, and FAuswahlZweck tells RcvAuswahl
 * what the answer is for.
 */
#include "articles/artinventurfrm.h"

#include "articles/artinventuraddartikelfrm.h"
#include "articles/druckenartikel.h"
#include "articles/lagerfilter.h"
#include "articles/gridqg3inventurfra.h"
#include "base/formatsettings.h"
#include "base/stringlist.h"
#include "base/verove.h"
#include "base/zdappexception.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "controls/zddateedit.h"
#include "db/prgfolders.h"
#include "controls/zdpanel.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/zngridmodel.h"
#include "forms/znprogressform.h"
#include "model/btobj_articles.h"
#include "model/inventurobj.h"
#include "model/inventurxml.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "posting/inventurbuchung.h"
#include "posting/lagerbuchung.h"
#include "printwindows/druckenfrm.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// StartCreate reads and StartDestroy writes the filters under these names, so a changed name would
// lose the stored filters of the users.
const QString kInventurFilter = QStringLiteral("InventurFilter");
const QString kInventurZNFilter = QStringLiteral("InventurZNFilter");

// The start of the day the box shows; none while it is empty.
QDateTime InventurFeldDatum(const TzdDateEdit *edit)
{
    return edit->Datum().isValid() ? QDateTime(edit->Datum(), QTime(0, 0)) : QDateTime();
}

TzdDateEdit *InventurDatum(QWidget *parent, const char *name)
{
    auto *feld = new TzdDateEdit(parent);
    feld->setObjectName(QLatin1String(name));
    // An empty date box means no limit on that side, so the filter dates must be able to stay
    // empty.
    feld->LeerErlauben();
    return feld;
}

QLineEdit *InventurFeld(QWidget *parent, const char *name)
{
    auto *feld = new QLineEdit(parent);
    feld->setObjectName(QLatin1String(name));
    return feld;
}

} // namespace

TfrmArtInventur::~TfrmArtInventur() = default;

// The cast is not checked: it relies on StartCreate having put a TInventur into ActiveZNDBObj.
// Code that may run without the object, such as LoadSetupData and HatZeilen, tests the pointer
// before calling this.
TCustomInventur &TfrmArtInventur::Inventur() const
{
    return *static_cast<TCustomInventur *>(ActiveZNDBObj);
}

// From January to May the last day of the previous year is proposed, from June on that of the
// current year. For example 31 May 2024 gives 31 December 2023, and 1 June 2024 gives 31 December
// 2024.
QDateTime TfrmArtInventur::StandardStichtag(const QDate &heute)
{
    return QDateTime(QDate(heute.month() <= 5 ? heute.year() - 1 : heute.year(), 12, 31), QTime(0, 0));
}

// The order matters: the grid is built on the inventory object, SetupZNFilter needs the button
// made by CreateFilterPanel, and the stored filter can be read only when the boxes that receive it
// exist.
void TfrmArtInventur::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtInventur"));
    setWindowTitle(QStringLiteral("Inventur"));
    TInventur *inventur = TInventur::GetObj();
    inventur->AutoLock = inventur->AutoRefresh = inventur->AutoTransaction = true;
    inventur->DisableFetchDynamic();
    ActiveZNDBObj = inventur;
    OwnsObjects = true;
    AllowNew = AllowEdit = AllowDelete = true;
    NewRightIdent = ChangeRightIdent = DeleteRightIdent = 0;
    DeleteQuestion = QStringLiteral("Inventurdatensatz wirklich löschen?");

    fraGrid = TfraGridBase::GetGridFrame<TfraGridQG3Inventur>(this, inventur);
    fraGrid->setObjectName(QStringLiteral("fraGridInventur"));
    fraGrid->GridSettingsPrefix = objectName();
    fraGrid->UserObject(QStringLiteral("Inventur"), nullptr);
    ActiveGridFrame = fraGrid;

    CreateAktionen();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CreateFilterPanel());
    layout->addWidget(fraGrid, 1);
    SetupZNFilter(*inventur, btnFilter);
    ReadFilter(kInventurFilter);
    ReadZNFilter(kInventurZNFilter);
    resize(900, 520);
}

void TfrmArtInventur::CreateAktionen()
{
    // The member pointer is copied into the lambda, so each command needs no more than its name,
    // caption and method here.
    const auto action = [this](const char *name, const char *caption, void (TfrmArtInventur::*handler)()) {
        auto *a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
        return a;
    };
    actAlleBuchen = action("actAlleBuchen", "alle &buchen", &TfrmArtInventur::AlleBuchen);
    actUebernehmen = action("actUebernehmen", "Artikel über&nehmen", &TfrmArtInventur::ArtikelUebernehmen);
    actUebernehmen->setToolTip(QStringLiteral("Einlesen aus dem Artikelstamm"));
    actErledigte = action("actErledigte", "E&rledigte Inventurbuchungen entfernen", &TfrmArtInventur::ErledigteEntfernen);
    actImport = action("actImport", "&Import", &TfrmArtInventur::Importieren);
    actImport->setToolTip(QStringLiteral("Externe Inventurdatei einlesen"));
    actExport = action("actExport", "Exp&ort", &TfrmArtInventur::Exportieren);
    actExport->setToolTip(QStringLiteral("Buchungen in externe Datei schreiben"));
    for (auto [act, handler] : {std::pair{actTBGoto, &TfrmArtInventur::GeheZuArtikel},
                                std::pair{actTBLupe, &TfrmArtInventur::FilterLeeren},
                                std::pair{actTBDrucken, &TfrmArtInventur::Drucken},
                                std::pair{actTBRefresh, &TfrmArtInventur::Suche}}) {
        // These actions come from the base class and may already have receivers. All connections
        // of the signal are dropped first, otherwise a click could run the former handler as well
        // as the one of this window.
        disconnect(act, &QAction::triggered, nullptr, nullptr);
        connect(act, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    }
    // The date field first, on the toolbar itself, as wide as its contents.
    auto *stichtag = new QWidget(panToolbar);
    // Made without LeerErlauben, unlike the dates of the filter panel, because the list belongs to
    // exactly one reference date.
    edtStichtag = new TzdDateEdit(stichtag);
    edtStichtag->setObjectName(QStringLiteral("edtStichtag"));
    auto *beschriftung = new QLabel(QStringLiteral("In&ventur-Stichtag"), stichtag);
    beschriftung->setBuddy(edtStichtag);
    auto *zeile = new QHBoxLayout(stichtag);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(beschriftung);
    zeile->addWidget(edtStichtag);
    stichtag->adjustSize();
    PlaceToolbarControl(stichtag);
    // Qt sends editingFinished also when the box merely loses the focus, so StichtagGeaendert has
    // to find out itself whether the date is a new one.
    connect(edtStichtag, &QDateEdit::editingFinished, this, [this] { RunReportingErrors([this] { StichtagGeaendert(); }); });
    CreateToolbarButtons({actTBFirst, actTBPrior, actTBNext, actTBLast, actTBRefresh, actTBNew, actTBDelete, actTBGoto});
    for (QAction *a : {actAlleBuchen, actUebernehmen, actErledigte, actImport, actExport})
        CreateToolbarButton(a, true);
    CreateToolbarButtons({actTBDrucken, actTBClose});
    CreateHelpButton();
}

QWidget *TfrmArtInventur::CreateFilterPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panFilter"));
    edtArtikelnr = InventurFeld(panel, "edtArtikelnr");
    edtBezeichnung = InventurFeld(panel, "edtBezeichnung");
    edtGruppe = InventurFeld(panel, "edtGruppe");
    edtVolltext = InventurFeld(panel, "edtVolltext");
    edtEAN = InventurFeld(panel, "edtEAN");
    edtDatumVon = InventurDatum(panel, "edtDatumVon");
    edtDatumBis = InventurDatum(panel, "edtDatumBis");
    edtErfasstVon = InventurFeld(panel, "edtErfasstVon");
    cbxLager = new QComboBox(panel);
    cbxLager->setObjectName(QStringLiteral("cbxLager"));
    cbxStatus = new QComboBox(panel);
    cbxStatus->setObjectName(QStringLiteral("cbxStatus"));
    // The letters in the item data are what SetFilter evaluates and what the stored filter
    // contains; the captions can change without harm to either.
    cbxStatus->addItem(QStringLiteral("gebucht"), QStringLiteral("G"));
    cbxStatus->addItem(QStringLiteral("ungebucht"), QStringLiteral("U"));
    cbxStatus->addItem(QStringLiteral("gebucht+ungebucht"), QStringLiteral("GU"));
    // Index 2, "gebucht+ungebucht", is the neutral choice. FilterLeeren and ReadFromFilterList use
    // the same number, so a new order of the entries must be followed there.
    cbxStatus->setCurrentIndex(2);
    cbxSuchart = new QComboBox(panel);
    cbxSuchart->setObjectName(QStringLiteral("cbxSuchart"));
    // The position in this box is handed to the inventory object as the kind of search and is
    // stored with the filter, so the order of the entries must stay.
    cbxSuchart->addItems({QStringLiteral("Exakt"), QStringLiteral("Teilweise am Anfang"),
                          QStringLiteral("Teilweise innerhalb des Feldes"), QStringLiteral("Teilweise am Ende")});
    btnSuche = new QPushButton(QStringLiteral("Su&che beginnen"), panel);
    btnSuche->setObjectName(QStringLiteral("btnSuche"));
    connect(btnSuche, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Suche(); }); });
    btnFilter = new QPushButton(QStringLiteral("&Filter"), panel);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    connect(btnFilter, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { FltEdit(); }); });
    auto *leeren = new QPushButton(QStringLiteral("X"), panel);
    leeren->setToolTip(QStringLiteral("Filter leeren"));
    connect(leeren, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { FilterLeeren(); }); });
    btnGruppe = new QPushButton(QStringLiteral("..."), panel);
    btnGruppe->setObjectName(QStringLiteral("btnGruppe"));
    connect(btnGruppe, &QPushButton::clicked, this, [this] {
        RunReportingErrors([this] {
            const TFormClass *gruppen = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtgrup"));
            if (TfrmZNBaseMDI *fenster = gruppen ? GetMDIForm(*gruppen, this, 0, 0, false) : nullptr) {
                // The purpose is set before the selection starts, because RcvAuswahl also receives
                // articles for new rows and tells the two apart by it.
                FAuswahlZweck = QStringLiteral("Gruppe");
                fenster->Auswahl(this);
            }
        });
    });
    lblAnzahl = new QLabel(panel);
    lblAnzahl->setObjectName(QStringLiteral("lblAnzahl"));
    auto *grid = new QGridLayout(panel);
    // Puts the label into the given column and its control into the next one: column 2 for
    // "Bezeichnun&g" means label in 2, box in 3. The buddy makes the letter after "&" jump to the
    // control.
    const auto feld = [panel, grid](const char *caption, QWidget *control, int row, int column) {
        auto *label = new QLabel(QString::fromUtf8(caption), panel);
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        grid->addWidget(control, row, column + 1);
    };
    feld("&Artikelnr.", edtArtikelnr, 0, 0);
    feld("Bezeichnun&g", edtBezeichnung, 0, 2);
    feld("Gru&ppe", edtGruppe, 0, 4);
    grid->addWidget(btnGruppe, 0, 6);
    feld("Voll&textsuche", edtVolltext, 0, 7);
    feld("&Lager", cbxLager, 1, 0);
    feld("EAN", edtEAN, 1, 2);
    feld("Status", cbxStatus, 1, 4);
    feld("Erfasst von", edtErfasstVon, 1, 7);
    feld("&Datum von", edtDatumVon, 2, 0);
    feld("bis", edtDatumBis, 2, 2);
    grid->addWidget(cbxSuchart, 2, 5);
    grid->addWidget(btnSuche, 2, 7);
    grid->addWidget(btnFilter, 2, 8);
    grid->addWidget(leeren, 2, 9);
    grid->addWidget(new QLabel(QStringLiteral("Erfassungsliste:"), panel), 3, 0);
    grid->addWidget(lblAnzahl, 3, 1);
    // Takes in the line edits made above, so that eventFilter sees their keys before they do.
    for (QWidget *control : panel->findChildren<QLineEdit *>())
        control->installEventFilter(this);
    return panel;
}

// The test of edtArtikelnr covers events that arrive before the panel is made. Comparing the
// parents limits the search key to line edits lying directly on the panel; other events go on to
// the base class.
bool TfrmArtInventur::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a field of the filter panel searches.
    if (edtArtikelnr && watched->parent() == edtArtikelnr->parent() && IstSuchtaste(*event)) {
        RunReportingErrors([this] { Suche(); });
        return true;
    }
    return TfrmZNBaseMDI::eventFilter(watched, event);
}

// May run while the object or the panel is not there yet, so each is tested before use. The
// divisor set here is read again at every search.
void TfrmArtInventur::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    if (ActiveZNDBObj)
        Inventur().DivPreiseinheit = ArtBestDivPreiseinheit();
    if (!cbxLager)
        return;
    LagerFilterFuellen(*cbxLager);
}

// The empty row goes first, then the filters are written while the boxes still hold their values;
// the base class takes the window down last.
void TfrmArtInventur::StartDestroy()
{
    LeereNeueZeileVerwerfen();
    WriteFilter(kInventurFilter);
    WriteZNFilter(kInventurZNFilter);
    TfrmZNBaseMDI::StartDestroy();
}

void TfrmArtInventur::closeEvent(QCloseEvent *event)
{
    LeereNeueZeileVerwerfen();
    TfrmZNBaseMDI::closeEvent(event);
}

// Drops a new row that was started but not filled. The test allows the call when the grid was
// never made.
void TfrmArtInventur::LeereNeueZeileVerwerfen()
{
    if (fraGrid)
        fraGrid->LeereZeileVerwerfen();
}

// Settles what the user has begun in the grid: an empty new row is dropped, then a pending edit is
// posted. The order keeps the empty row from being posted. On false the edit is still open, and
// the calling command must not go on.
bool TfrmArtInventur::Bereit()
{
    LeereNeueZeileVerwerfen();
    return PostPendingEdit();
}

void TfrmArtInventur::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    // Counts the whole table, without filter or reference date. The takeover dialog therefore
    // opens by itself only if no stock-taking row exists at all, not merely because the list shown
    // is empty.
    const bool leer = SelectValue(*PrgData().Provider, QStringLiteral("select count(*) from INVENTUR")).toInt() == 0;
    // The date has to stand before Suche, since SetFilter restricts the list to it. The dialog
    // comes last because it receives the opened list as its master.
    FStichtag = StandardStichtag(ModelToday().date());
    edtStichtag->setDate(FStichtag.date());
    Suche();
    if (leer)
        ArtikelUebernehmen();
}

// ---- filter ------------------------------------------------------------------------------------

void TfrmArtInventur::SetFilter()
{
    TfrmZNBaseMDI::SetFilter();
    TCustomInventur &i = Inventur();
    i.Set_Filterart(cbxSuchart->currentIndex());
    // FStichtag is used and not the box on the toolbar, so a date that was typed but not yet
    // confirmed does not reach the list.
    i.Set_FltStichtag(FStichtag);
    i.Set_FltArtikelnr(edtArtikelnr->text());
    i.Set_FltEAN(edtEAN->text().trimmed());
    i.Set_FltBezeichnung(edtBezeichnung->text());
    i.Set_FltLager(cbxLager->currentText());
    const QDateTime von = InventurFeldDatum(edtDatumVon);
    i.Set_FltZaehldatumVon(von);
    // The upper limit is moved from the start of the day to its end, so rows counted during the
    // last day are included. With 15 January in both boxes the whole of that day is found.
    i.Set_FltZaehldatumBis(FltEndOfTheDay(InventurFeldDatum(edtDatumBis)));
    i.Set_FltGruppe(edtGruppe->text().trimmed());
    i.Set_FltErfasstVon(edtErfasstVon->text().trimmed());
    const QString status = cbxStatus->currentData().toString();
    // "G" gives 1 for booked rows, "U" gives 2 for unbooked ones, and "GU" gives 0 for both.
    i.Set_FltGebucht(status == u"G" ? 1 : status == u"U" ? 2 : 0);
    i.Set_FltVolltext(edtVolltext->text());
}

void TfrmArtInventur::WriteToFilterList(TStringList &list) const
{
    TfrmZNBaseMDI::WriteToFilterList(list);
    // Dates are stored as whole day numbers, which do not depend on the date format in use; an
    // empty box is stored as empty text.
    const auto tag = [](const TzdDateEdit *edit) {
        const QDateTime datum = InventurFeldDatum(edit);
        return datum.isValid() ? QString::number(qint64(InventurTagnummer(datum))) : QString();
    };
    // The names on the left must match those in ReadFromFilterList. The reference date is not
    // stored, as OpenMDIForm sets it anew.
    list.SetValues(QStringLiteral("Filterart"), QString::number(cbxSuchart->currentIndex()));
    list.SetValues(QStringLiteral("Artikelnr"), edtArtikelnr->text());
    list.SetValues(QStringLiteral("EAN"), edtEAN->text());
    list.SetValues(QStringLiteral("Bezeichnung"), edtBezeichnung->text());
    list.SetValues(QStringLiteral("Lager"), cbxLager->currentText());
    list.SetValues(QStringLiteral("ZaehldatumVon"), tag(edtDatumVon));
    list.SetValues(QStringLiteral("ZaehldatumBis"), tag(edtDatumBis));
    list.SetValues(QStringLiteral("Gruppe"), edtGruppe->text());
    list.SetValues(QStringLiteral("ErfasstVon"), edtErfasstVon->text());
    list.SetValues(QStringLiteral("Gebucht"), cbxStatus->currentData().toString());
    list.SetValues(QStringLiteral("Volltext"), edtVolltext->text());
}

void TfrmArtInventur::ReadFromFilterList(const TStringList &list)
{
    TfrmZNBaseMDI::ReadFromFilterList(list);
    const auto tag = [&list](const char *name, TzdDateEdit *edit) {
        const QString wert = list.Values(QLatin1String(name));
        // Empty or missing text empties the box instead of being read as day number 0.
        edit->SetDatum(wert.isEmpty() ? QDate() : InventurAusTagnummer(wert.toDouble()).date());
    };
    // Missing or unreadable text becomes 0, and a number outside the box is also set to 0, which
    // is "Exakt". The stored value thus cannot leave the box without a selection.
    const int art = list.Values(QStringLiteral("Filterart")).toInt();
    cbxSuchart->setCurrentIndex(art >= 0 && art < cbxSuchart->count() ? art : 0);
    edtArtikelnr->setText(list.Values(QStringLiteral("Artikelnr")));
    edtEAN->setText(list.Values(QStringLiteral("EAN")));
    edtBezeichnung->setText(list.Values(QStringLiteral("Bezeichnung")));
    cbxLager->setCurrentText(list.Values(QStringLiteral("Lager")));
    tag("ZaehldatumVon", edtDatumVon);
    tag("ZaehldatumBis", edtDatumBis);
    edtGruppe->setText(list.Values(QStringLiteral("Gruppe")));
    edtErfasstVon->setText(list.Values(QStringLiteral("ErfasstVon")));
    // findData gives -1 for a letter that is not in the box; the neutral choice at index 2 is
    // taken then.
    const int status = cbxStatus->findData(list.Values(QStringLiteral("Gebucht")));
    cbxStatus->setCurrentIndex(status >= 0 ? status : 2);
    edtVolltext->setText(list.Values(QStringLiteral("Volltext")));
}

// Empties the boxes only. The list stays as it is until the next search, and the kind of search
// and the reference date keep their values.
void TfrmArtInventur::FilterLeeren()
{
    for (QLineEdit *edit : {edtArtikelnr, edtBezeichnung, edtGruppe, edtVolltext, edtEAN, edtErfasstVon})
        edit->clear();
    for (TzdDateEdit *datum : {edtDatumVon, edtDatumBis})
        datum->SetDatum(QDate());
    cbxLager->setCurrentText(QString());
    cbxStatus->setCurrentIndex(2);
    edtArtikelnr->setFocus();
}

// Opens the list for the current filter and reference date. Pending input is settled first, since
// the rows it belongs to are replaced; if that fails, the old list stays.
void TfrmArtInventur::Suche()
{
    if (!Bereit())
        return;
    // Covers a search that runs before OpenMDIForm has set the reference date.
    if (!FStichtag.isValid()) {
        FStichtag = StandardStichtag(ModelToday().date());
        edtStichtag->setDate(FStichtag.date());
    }
    Inventur().DivPreiseinheit = ArtBestDivPreiseinheit();
    OpenActiveZNDBObj(true, 0, 0);
    ZeigeAnzahl();
}

void TfrmArtInventur::ZeigeAnzahl()
{
    lblAnzahl->setText(QString::number(fraGrid->Model().rowCount()));
}

void TfrmArtInventur::StichtagGeaendert()
{
    const QDateTime neu(edtStichtag->date(), QTime(0, 0));
    // Leaving the box without a change ends here, so the question appears only for a new date.
    if (neu.date() == FStichtag.date())
        return;
    const QString frage = QStringLiteral("Möchten Sie wirklich zur Inventur vom %1 wechseln?")
                              .arg(neu.date().toString(FormatSettings().ShortDateFormat));
    // FStichtag still holds the old date while the question is open. Any answer but yes puts that
    // date back into the box, with its signals blocked so that this does not count as another
    // change.
    if (MsgBoxKeepingData(this, frage, MB_YESNO | MB_ICONQUESTION, mrNo) != mrYes) {
        const QSignalBlocker still(edtStichtag);
        edtStichtag->setDate(FStichtag.date());
        return;
    }
    FStichtag = neu;
    Suche();
}

// ---- rows --------------------------------------------------------------------------------------

bool TfrmArtInventur::HatZeilen() const
{
    // The order protects the later calls: Inventur() may be used only with an object, and a record
    // is asked for only when the list is open.
    return ActiveZNDBObj && Inventur().Get_Active() && Inventur().ExistsDS();
}

// Tells what an unbooked row still lacks, the counted stock before the count date; if both are
// missing, only the stock is named. The test is for null, so an entered stock of 0 counts as
// entered. Booked rows give an empty text.
QString TfrmArtInventur::StatusText() const
{
    if (!HatZeilen() || Inventur().Get_GEBUCHT())
        return {};
    if (Inventur().FieldByName(QStringLiteral("BESTANDINVENTUR")).IsNull())
        return QStringLiteral("Inventurbestand wurde noch nicht eingetragen");
    if (Inventur().FieldByName(QStringLiteral("ZAEHLDATUM")).IsNull())
        return QStringLiteral("Zähldatum wurde noch nicht eingetragen");
    return {};
}

void TfrmArtInventur::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    StatusBar(StatusText());
}

// A row cannot begin without its article, so this only opens the article window for a choice. The
// row itself is added in RcvAuswahl, and if no choice is made the list is unchanged.
void TfrmArtInventur::DoNew()
{
    if (!Bereit())
        return;
    const TFormClass *artikel = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel"));
    if (TfrmZNBaseMDI *fenster = artikel ? GetMDIForm(*artikel, this, 0, 0, false) : nullptr) {
        FAuswahlZweck = QStringLiteral("Artikel");
        fenster->Auswahl(this);
    }
}

void TfrmArtInventur::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    // The purpose is taken and cleared before anything else, even for an answer without a record,
    // so that it cannot be applied to a later choice.
    const QString zweck = FAuswahlZweck;
    FAuswahlZweck.clear();
    if (!chosen || !chosen->ExistsDS())
        return;
    // A group only fills the filter box and starts no search. An article is appended to the grid,
    // and the count is renewed only if that succeeded.
    if (zweck == u"Gruppe")
        edtGruppe->setText(chosen->FieldByName(QStringLiteral("GRUPPE")).AsString());
    else if (zweck == u"Artikel" && fraGrid->ArtikelAnhaengen(chosen->FieldByName(QStringLiteral("LFDNR")).AsLargeInt()))
        ZeigeAnzahl();
}

void TfrmArtInventur::GeheZuArtikel()
{
    // Bereit comes first because it may drop the current row; only then is it asked whether a row
    // with both article and store remains.
    if (!Bereit() || !HatZeilen() || Inventur().Get_ARTIKELLFDNR() == 0 || Inventur().Get_LAGERLFDNR() == 0)
        return;
    if (const TFormClass *artikel = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")))
        GetMDIForm(*artikel, this, 0, Inventur().Get_ARTIKELLFDNR(), false);
}

void TfrmArtInventur::Drucken()
{
    if (!HatZeilen() || !Bereit())
        return;
    // SimplePrint gets a factory and not a finished object, so the print object is made when it is
    // needed. The order of the grid goes along with the list.
    const TDruckenClass klasse = [](const QString &typ) -> std::unique_ptr<TCustomBTDrucken> {
        return std::make_unique<TDruckenInventur>(typ);
    };
    SimplePrint(this, klasse, QStringLiteral("Inventur"), QStringLiteral("L"), 0, &Inventur(), fraGrid->OrderByData());
}

// ---- commands ----------------------------------------------------------------------------------

void TfrmArtInventur::ArtikelUebernehmen()
{
    if (!Bereit())
        return;
    // This window goes in as the caller and its list as the master object. The dialog adds its
    // rows to that list and reports back through UebernahmeFertig.
    GetMDIDialog(TFormClass::Of<TfrmArtInventurAddArtikel>(), this, nullptr, 0, nullptr, &Inventur(), fraGrid, 0);
}

// Called by the dialog after the rows are added. The user has chosen the date there, so the window
// changes to it without asking again. The search runs even for the same date, because the new rows
// have to appear.
void TfrmArtInventur::UebernahmeFertig(const QDateTime &stichtag)
{
    if (stichtag.date() != FStichtag.date()) {
        FStichtag = QDateTime(stichtag.date(), QTime(0, 0));
        const QSignalBlocker still(edtStichtag);
        edtStichtag->setDate(FStichtag.date());
    }
    Suche();
}

void TfrmArtInventur::AlleBuchen()
{
    if (!Bereit() || !HatZeilen() || Inventur().Get_ARTIKELLFDNR() == 0 || Inventur().Get_LAGERLFDNR() == 0)
        return;
    // "No" is the default button, so a hasty Enter books nothing.
    if (MsgBoxKeepingData(this, QStringLiteral("Sollen jetzt alle aufgelisteten Inventurbuchungen verbucht werden?"),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
        != mrYes)
        return;
    // The list itself is passed, so the filter in force decides which rows are offered for
    // booking. The search afterwards shows their new state.
    const TInventurBuchungErgebnis ergebnis = InventurAlleBuchen(Inventur());
    MsgBox(this, InventurBuchungMeldung(ergebnis), MB_OK | MB_ICONINFORMATION);
    Suche();
    // The stock figures of the article windows are read again.
    if (const TFormClass *artikel = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")))
        SendFormClassMessage(this, *artikel, 103);
}

void TfrmArtInventur::ErledigteEntfernen()
{
    if (!HatZeilen() || !Bereit())
        return;
    if (MsgBoxKeepingData(this, QStringLiteral("Erledigte Inventurbuchungen wirklich löschen?"),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
        != mrYes)
        return;
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard gives back cursor and window on every way out, also when deleting throws;
    // otherwise the window would stay disabled.
    const auto zurueck = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        setEnabled(true);
    });
    TCustomInventur &inventur = Inventur();
    // Remembered before the loop, which moves the current record to the end of the list.
    const qint64 stand = inventur.Get_LFDNR();
    QList<qint64> gebucht;
    // Walks the list as filtered, so booked rows that are not listed are kept. The numbers are
    // collected first, and nothing is deleted while the list is being walked.
    for (inventur.First(); !inventur.Eof(); inventur.Next())
        if (inventur.Get_GEBUCHT())
            gebucht << inventur.Get_LFDNR();
    {
        // All rows go in one transaction, so an error midway leaves none of them deleted. The
        // block ends it before the list is opened again.
        TObjectTransaction transaktion(inventur);
        TBoundStatement loeschen(*PrgData().Provider, QStringLiteral("delete from INVENTUR where LFDNR=:LFDNR"));
        for (const qint64 lfdnr : gebucht)
            loeschen.Exec({{QStringLiteral("LFDNR"), lfdnr}});
        transaktion.Commit();
    }
    // Returns to the former row if it still exists. With row 7 current, deleting 5 and 7 passes 0,
    // while deleting only 5 passes 7.
    OpenActiveZNDBObj(true, gebucht.contains(stand) ? 0 : stand, 0);
    ZeigeAnzahl();
}

void TfrmArtInventur::Exportieren()
{
    if (!Bereit())
        return;
    TzdSaveDialog dialog(this);
    dialog.SetInitialDir(PrgDateiDialogOrdner());
    dialog.Filter = QStringLiteral("XML|*.xml");
    if (!dialog.Execute())
        return;
    StartProgressForm(QStringLiteral("Inventurdaten werden exportiert"), Inventur().GetCount(), 1);
    // Closes the progress window on every way out, including an exception that is not caught
    // below.
    const auto ende = qScopeGuard([] { StopProgressForm(); });
    try {
        InventurXmlSchreiben(Inventur(), dialog.GetFileName(), [] { return StepProgressForm(); });
    } catch (const EInventurDatei &fehler) {
        MsgError(fehler.Message());
    }
}

void TfrmArtInventur::Importieren()
{
    if (!Bereit())
        return;
    TzdOpenDialog dialog(this);
    dialog.SetInitialDir(PrgDateiDialogOrdner());
    dialog.Filter = QStringLiteral("XML|*.xml");
    if (!dialog.Execute())
        return;
    // Declared outside the block because the result is needed after it. The block closes the
    // progress window before the closing message appears.
    TInventurImport ergebnis;
    {
        StartProgressForm(QStringLiteral("Inventurdaten werden importiert"), 0, 1);
        const auto ende = qScopeGuard([] { StopProgressForm(); });
        try {
            // The reference date in force is passed along with the file, together with the open
            // list.
            ergebnis = InventurXmlLesen(dialog.GetFileName(), FStichtag, Inventur(), [] { return StepProgressForm(); });
        } catch (const EInventurDatei &fehler) {
            MsgError(fehler.Message());
            return;
        }
    }
    // If the file gave no element and no row was added, there is nothing to report and the list
    // need not be read again.
    if (ergebnis.Elemente == 0 && ergebnis.Angelegt == 0)
        return;
    MsgBox(this, InventurImportMeldung(ergebnis), MB_OK | MB_ICONINFORMATION);
    Suche();
}
