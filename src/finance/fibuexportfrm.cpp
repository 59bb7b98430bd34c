/*
 * Runs the export wizard as a start page plus one page per target, tied together by the table
 * FZiele. The start page's "Weiter" calls the ticked target's Init step, which fills and opens its
 * page; "Übergeben" then calls the Start step of the page on show. A Start step builds a run on
 * the wizard's two pooled objects, hands it the start page's selection and lets it report to that
 * page's counters. The caption of btnWeiter holds the wizard's state and decides what the next
 * click does. Init has to come before any run, because it fetches the pooled objects.
 */
#include "finance/fibuexportfrm.h"

#include "base/dirdlg.h"
#include "base/exceptionname.h"
#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "controls/zddateedit.h"
#include "db/prgdata.h"
#include "db/znfilter.h"
#include "finance/dbfanhang.h"
#include "finance/fibudatev.h"
#include "finance/fibuhalvex.h"
#include "finance/fibuledrano.h"
#include "finance/fibutextdatei.h"
#include "forms/exportfrm.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Finance;

namespace {

// These captions double as states: Weiter() compares the button's text with kSchliessen, so
// captions should be set through these constants only.
const QString kWeiter = QStringLiteral("&Weiter >");
const QString kUebergeben = QStringLiteral("Übergeben");
const QString kSchliessen = QStringLiteral("Schließen");

const QString kHalvexPfad = QStringLiteral("Der Halvex Pfad ist ungültig.\r\nWollen Sie die Einstellungen aufrufen?");
const QString kHalvexEinstellungen =
    QStringLiteral("Beim Öffnen der Halvex Einstellungen ist ein Fehler aufgetreten:\r\n%s");

// Indexed by month number minus 1, so month 3 is kMonate[2], "März". The umlaut is why the text is
// read with fromUtf8.
const char *const kMonate[] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// Returns the control it was given with its own type, so that creating, naming and storing it fit
// into one expression.
template <class T>
T *Benannt(T *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

QLabel *Panel(QWidget *parent, const char *name)
{
    auto *panel = Benannt(new QLabel(QStringLiteral("0"), parent), name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMinimumWidth(60);
    return panel;
}

// A label and its edit in the next row of the grid.
QLineEdit *Feld(QGridLayout *grid, const QString &beschriftung, const char *name)
{
    // The grid must already be installed on its page, since label and edit take their parent from
    // grid->parentWidget().
    auto *edit = Benannt(new QLineEdit(grid->parentWidget()), name);
    // Read before anything is added: a grid of 3 rows (0 to 2) gives 3, and label and edit both go
    // into that new row.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(beschriftung, grid->parentWidget()), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

// The "..." button right of the edit in the grid's last row.
QPushButton *Knopf(QGridLayout *grid, const char *name)
{
    auto *knopf = Benannt(new QPushButton(QStringLiteral("..."), grid->parentWidget()), name);
    knopf->setMaximumWidth(30);
    // The last row is the one Feld() has just added, so Knopf() has to follow its Feld() call
    // before another row is begun.
    grid->addWidget(knopf, grid->rowCount() - 1, 2);
    return knopf;
}

} // namespace

TfrmFibuExport::TfrmFibuExport(QWidget *parent) : TfrmZNBaseDialog(parent) {}

// Gives back the two objects that Init() fetched. The runs work on references to them, so no run
// may outlive the wizard.
TfrmFibuExport::~TfrmFibuExport()
{
    DropPool(FFibu);
    DropPool(FArchiv);
}

void TfrmFibuExport::ShowDialog(const TZNFilter *filter)
{
    TFormPtr<TfrmFibuExport> form = CreateBaseForm<TfrmFibuExport>();
    // No form means no wizard; the caller is not told.
    if (!form)
        return;
    // The form keeps the filter's pointer, so the filter has to live until exec() returns.
    form->Init(filter);
    form->exec();
}

void TfrmFibuExport::StartCreate()
{
    TfrmZNBaseDialog::StartCreate();
    setObjectName(QStringLiteral("frmFibuExport"));
    setWindowTitle(QStringLiteral("Fibu Export"));
    pgcMain = Benannt(new QStackedWidget(this), "pgcMain");
    tsStart = MakeStartSeite();
    tsLedrano = MakeLedranoSeite();
    tsDatev = MakeDatevSeite();
    tsExportDatei = MakeExportDateiSeite();
    tsHalvex = MakeHalvexSeite();
    for (QWidget *seite : {tsStart, tsLedrano, tsDatev, tsExportDatei, tsHalvex})
        pgcMain->addWidget(seite);
    // The table copies the pointers of boxes and pages, so it can only be filled after the Make
    // functions have set them; earlier it would hold nulls.
    FZiele = {{cbxLedrano, tsLedrano, [this] { return InitLedrano(); }, [this] { return StartLedrano(); }},
              {cbxDatev, tsDatev, [this] { return InitDatev(); }, [this] { return StartDatev(); }},
              {cbxExportDatei, tsExportDatei, [this] { return InitExportDatei(); },
               [this] { return StartExportDatei(); }},
              {cbxHalvex, tsHalvex, [this] { return InitHalvex(); }, [this] { return StartHalvex(); }}};
    // A target without an Init step would be hidden here and skipped by Weiter(). All four targets
    // have one.
    for (const TZiel &ziel : FZiele)
        ziel.Box->setVisible(bool(ziel.Init));

    btnZurueck = Benannt(new QPushButton(QStringLiteral("< Zurück"), this), "btnZurueck");
    btnWeiter = Benannt(new QPushButton(kWeiter, this), "btnWeiter");
    btnAbbruch = Benannt(new QPushButton(QStringLiteral("Abbruch"), this), "btnAbbruch");
    btnHilfe = Benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "btnHilfe");
    btnHilfe->setEnabled(false); // the help pages do not ship
    btnWeiter->setDefault(true);
    connect(btnWeiter, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Weiter(); }); });
    connect(btnZurueck, &QPushButton::clicked, this, [this] { Zurueck(); });
    connect(btnAbbruch, &QPushButton::clicked, this, [this] { reject(); });
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton *knopf : {btnZurueck, btnWeiter, btnAbbruch, btnHilfe})
        knoepfe->addWidget(knopf);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcMain, 1);
    layout->addLayout(knoepfe);
    resize(480, 400);
}

QWidget *TfrmFibuExport::MakeStartSeite()
{
    auto *seite = Benannt(new QWidget(pgcMain), "tsStart");
    auto *ziele = new QGroupBox(QStringLiteral("Übergabe an"), seite);
    cbxLedrano = Benannt(new QCheckBox(QStringLiteral("Ledrano"), ziele), "cbxLedrano");
    cbxDatev = Benannt(new QCheckBox(QStringLiteral("Datev"), ziele), "cbxDatev");
    cbxExportDatei = Benannt(new QCheckBox(QStringLiteral("Export-Datei"), ziele), "cbxExportDatei");
    cbxHalvex = Benannt(new QCheckBox(QStringLiteral("Halvex"), ziele), "cbxHalvex");
    // A button group is exclusive by default, which makes the check boxes act like radio buttons:
    // ticking one unticks the others. So at most one target is chosen, though none may be ticked
    // at the start.
    auto *zielGruppe = new QButtonGroup(ziele);
    auto *zielLayout = new QHBoxLayout(ziele);
    for (QCheckBox *box : {cbxLedrano, cbxDatev, cbxExportDatei, cbxHalvex}) {
        zielGruppe->addButton(box);
        zielLayout->addWidget(box);
    }
    zielLayout->addStretch();

    // Radio buttons exclude each other within one parent, so the period and the archive choice
    // need separate group boxes; in a shared one, picking "löschen" would clear the period.
    auto *zeitraum = new QGroupBox(QStringLiteral("Buchungen"), seite);
    rbAlle = Benannt(new QRadioButton(QStringLiteral("Alle Buchungen"), zeitraum), "rbAlle");
    rbMonat = Benannt(new QRadioButton(QStringLiteral("Monat"), zeitraum), "rbMonat");
    rbDatum = Benannt(new QRadioButton(QStringLiteral("Datum von"), zeitraum), "rbDatum");
    rbGefiltert = Benannt(new QRadioButton(QStringLiteral("Alle gefilterten Buchungen"), zeitraum), "rbGefiltert");
    comMonat = Benannt(new QComboBox(zeitraum), "comMonat");
    // The month number is stored as the item's data, and Auswahl() reads it from there and not
    // from the position.
    for (int monat = 1; monat <= 12; ++monat)
        comMonat->addItem(QString::fromUtf8(kMonate[monat - 1]), monat);
    dtpVon = Benannt(new TzdDateEdit(ModelToday().date(), zeitraum), "dtpVon");
    dtpBis = Benannt(new TzdDateEdit(ModelToday().date(), zeitraum), "dtpBis");
    rbAlle->setChecked(true);
    auto *zeitraumLayout = new QGridLayout(zeitraum);
    zeitraumLayout->addWidget(rbAlle, 0, 0, 1, 4);
    zeitraumLayout->addWidget(rbMonat, 1, 0);
    zeitraumLayout->addWidget(comMonat, 1, 1);
    zeitraumLayout->addWidget(rbDatum, 2, 0);
    zeitraumLayout->addWidget(dtpVon, 2, 1);
    zeitraumLayout->addWidget(new QLabel(QStringLiteral("bis"), zeitraum), 2, 2);
    zeitraumLayout->addWidget(dtpBis, 2, 3);
    zeitraumLayout->addWidget(rbGefiltert, 3, 0, 1, 4);

    auto *archiv = new QGroupBox(QStringLiteral("Übergebene Buchungen"), seite);
    rbArchiv = Benannt(new QRadioButton(QStringLiteral("ins Archiv verschieben"), archiv), "rbArchiv");
    rbLoeschen = Benannt(new QRadioButton(QStringLiteral("löschen"), archiv), "rbLoeschen");
    rbBelassen = Benannt(new QRadioButton(QStringLiteral("in Übergabedatei belassen"), archiv), "rbBelassen");
    rbArchiv->setChecked(true);
    auto *archivLayout = new QVBoxLayout(archiv);
    for (QRadioButton *knopf : {rbArchiv, rbLoeschen, rbBelassen})
        archivLayout->addWidget(knopf);

    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(ziele);
    layout->addWidget(zeitraum);
    layout->addWidget(archiv);
    layout->addStretch();
    return seite;
}

QWidget *TfrmFibuExport::MakeLedranoSeite()
{
    auto *seite = Benannt(new QWidget(pgcMain), "tsLedrano");
    edtMandantName = Benannt(new QLineEdit(seite), "edtMandantName");
    edtMandantNr = Benannt(new QLineEdit(seite), "edtMandantNr");
    edtStapelName = Benannt(new QLineEdit(seite), "edtStapelName");
    edtStapelNr = Benannt(new QLineEdit(seite), "edtStapelNr");
    cbxFehlerZeigen = Benannt(new QCheckBox(QStringLiteral("Fehler direkt anzeigen"), seite), "cbxFehlerZeigen");
    btnLedranoAufrufen = Benannt(new QPushButton(QStringLiteral("&Ledrano aufrufen"), seite), "btnLedranoAufrufen");
    btnLedranoAufrufen->setVisible(false);
    auto *grid = new QGridLayout(seite);
    grid->addWidget(new QLabel(QStringLiteral("Mandant"), seite), 0, 0);
    grid->addWidget(edtMandantName, 0, 1);
    grid->addWidget(edtMandantNr, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Stapel"), seite), 1, 0);
    grid->addWidget(edtStapelName, 1, 1);
    grid->addWidget(edtStapelNr, 1, 2);
    grid->addWidget(cbxFehlerZeigen, 2, 0, 1, 3);
    // Passes the member itself, whose panel pointers are filled here and later used by
    // Lauf(Ledrano).
    grid->addWidget(MakeFortschritt(seite, Ledrano), 3, 0, 1, 3);
    grid->addWidget(btnLedranoAufrufen, 4, 0);
    grid->setRowStretch(5, 1);
    return seite;
}

QWidget *TfrmFibuExport::MakeDatevSeite()
{
    auto *seite = Benannt(new QWidget(pgcMain), "tsDatev");
    auto *grid = new QGridLayout(seite);
    edtDAPfad = Feld(grid, QStringLiteral("Ziel-Pfad für Datev-Exportdatei:"), "edtDAPfad");
    btnDAPfad = Knopf(grid, "btnDAPfad");
    connect(btnDAPfad, &QPushButton::clicked, this, [this] { edtDAPfadCustomDlg(); });
    edtDABerater = Feld(grid, QStringLiteral("Beraternr."), "edtDABerater");
    edtDASachbearbeiter = Feld(grid, QStringLiteral("Sachbearbeiternr."), "edtDASachbearbeiter");
    edtDAMandant = Feld(grid, QStringLiteral("Mandantennr."), "edtDAMandant");
    edtDAAbrechnung = Feld(grid, QStringLiteral("Abrechnungsnr."), "edtDAAbrechnung");
    edtDAAbrechnung->setToolTip(QStringLiteral("Format nnnnJJ, wobei JJ das Jahr"));
    grid->addWidget(MakeFortschritt(seite, Datev), grid->rowCount(), 0, 1, 3);
    // rowCount() is now one past the progress row. The stretch on that empty row takes the spare
    // height and keeps the fields at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    return seite;
}

QWidget *TfrmFibuExport::MakeExportDateiSeite()
{
    auto *seite = Benannt(new QWidget(pgcMain), "tsExportDatei");
    auto *grid = new QGridLayout(seite);
    edtEDName = Feld(grid, QStringLiteral("Dateiname"), "edtEDName");
    btnEDName = Knopf(grid, "btnEDName");
    connect(btnEDName, &QPushButton::clicked, this, [this] { edtEDNameCustomDlg(); });
    comEDTrenner = Benannt(new QComboBox(seite), "comEDTrenner");
    // Editable, so a separator outside the list can be typed as well; StartExportDatei() takes the
    // current text, not the index.
    comEDTrenner->setEditable(true);
    comEDTrenner->addItems({QStringLiteral(","), QStringLiteral(";")});
    comEDTrenner->setCurrentIndex(1);
    const int zeile = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Trennzeichen"), seite), zeile, 0);
    grid->addWidget(comEDTrenner, zeile, 1);
    cbxEDTitel = Benannt(new QCheckBox(QStringLiteral("Feldnamen als Tabellentitel ausgeben"), seite), "cbxEDTitel");
    grid->addWidget(cbxEDTitel, grid->rowCount(), 0, 1, 3);
    grid->addWidget(MakeFortschritt(seite, ExportDatei), grid->rowCount(), 0, 1, 3);
    btnExternal = Benannt(new QPushButton(QStringLiteral("Export"), seite), "btnExternal");
    btnExternal->setVisible(false);
    connect(btnExternal, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { btnExternalClick(); }); });
    grid->addWidget(btnExternal, grid->rowCount(), 0);
    grid->setRowStretch(grid->rowCount(), 1);
    return seite;
}

QWidget *TfrmFibuExport::MakeHalvexSeite()
{
    auto *seite = Benannt(new QWidget(pgcMain), "tsHalvex");
    auto *grid = new QGridLayout(seite);
    edtHXMandant = Feld(grid, QStringLiteral("Mandant"), "edtHXMandant");
    edtHXJahr = Feld(grid, QStringLiteral("Buchungsjahr"), "edtHXJahr");
    grid->addWidget(MakeFortschritt(seite, Halvex), grid->rowCount(), 0, 1, 3);
    grid->setRowStretch(grid->rowCount(), 1);
    return seite;
}

// Fills the caller's structure with the new controls. This has to happen before Lauf() copies the
// pointers for that page.
QWidget *TfrmFibuExport::MakeFortschritt(QWidget *parent, TFibuFortschritt &fortschritt)
{
    auto *box = new QWidget(parent);
    fortschritt.panDatensatz = Panel(box, "panDatensatz");
    fortschritt.panVon = Panel(box, "panVon");
    fortschritt.panFehler = Panel(box, "panFehler");
    fortschritt.pbFortschritt = Benannt(new QProgressBar(box), "pbFortschritt");
    // With 0 as both minimum and maximum a progress bar has no known length and shows as busy; the
    // run's first report sets the real range.
    fortschritt.pbFortschritt->setRange(0, 0);
    fortschritt.pbFortschritt->setValue(0);
    auto *layout = new QGridLayout(box);
    layout->addWidget(fortschritt.pbFortschritt, 0, 0, 1, 6);
    layout->addWidget(new QLabel(QStringLiteral("Datensatz"), box), 1, 0);
    layout->addWidget(fortschritt.panDatensatz, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("von"), box), 1, 2);
    layout->addWidget(fortschritt.panVon, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Fehler"), box), 1, 4);
    layout->addWidget(fortschritt.panFehler, 1, 5);
    return box;
}

void TfrmFibuExport::Init(const TZNFilter *filter)
{
    // Only borrowed: Auswahl() later hands out the address of this filter's items.
    FFilter = filter;
    // Case and outer blanks do not matter, so " hx " ticks Halvex. Any value but E, D and HX ticks
    // no box, and the export file is not preselected by any setting.
    const QString aktiv = SysSetup().ReadString(QStringLiteral("FibuAktiv")).trimmed().toUpper();
    cbxLedrano->setChecked(aktiv == u"E");
    cbxDatev->setChecked(aktiv == u"D");
    cbxHalvex->setChecked(aktiv == u"HX");
    cbxExportDatei->setChecked(false);
    // L selects delete and N leave; everything else, an empty setting included, falls back to the
    // archive.
    const QString archivArt = SysSetup().ReadString(QStringLiteral("FibuArchivierArt")).trimmed().toUpper();
    (archivArt == u"L" ? rbLoeschen : archivArt == u"N" ? rbBelassen : rbArchiv)->setChecked(true);
    // The filter choice is offered only when there is a filter with at least one condition.
    rbGefiltert->setVisible(filter && !filter->FilterItems().IsEmpty());
    comMonat->setCurrentIndex(ModelToday().date().month() - 1);
    pgcMain->setCurrentWidget(tsStart);
    // Fetched once and kept, so a second Init() works on the same objects and the destructor has
    // one of each to give back.
    if (!FFibu) {
        FFibu = TFibu::GetObj();
        FibuObjektOptionen(*FFibu);
    }
    if (!FArchiv) {
        FArchiv = TFibuArchiv::GetObj();
        FibuObjektOptionen(*FArchiv);
    }
    btnZurueck->setVisible(false);
    btnWeiter->setText(kWeiter);
    // The DATEV page is filled here and not in InitDatev(), so what the user typed survives
    // "Zurück" and "Weiter". The Ledrano and Halvex pages are read again each time they are
    // opened.
    const TDatevKopf kopf = DatevKopfLesen();
    edtDAPfad->setText(kopf.Pfad);
    edtDABerater->setText(kopf.Berater);
    edtDASachbearbeiter->setText(kopf.Sachbearbeiter);
    edtDAMandant->setText(kopf.Mandant);
    edtDAAbrechnung->setText(kopf.Abrechnung);
}

// Turns the radio buttons into a selection. With "Alle Buchungen" no branch applies and the period
// fields keep the defaults of TFibuAuswahl.
TFibuAuswahl TfrmFibuExport::Auswahl() const
{
    TFibuAuswahl auswahl;
    if (rbGefiltert->isChecked() && FFilter) {
        auswahl.Zeitraum = TFibuZeitraum::Gefiltert;
        // Points into the caller's filter, so the selection is valid only as long as that filter
        // lives.
        auswahl.Filter = &FFilter->FilterItems();
    } else if (rbMonat->isChecked()) {
        auswahl.Zeitraum = TFibuZeitraum::Monat;
        // Without a current item there is no data, and January (1) is taken.
        auswahl.Monat = comMonat->currentData().isValid() ? comMonat->currentData().toInt() : 1;
    } else if (rbDatum->isChecked()) {
        auswahl.Zeitraum = TFibuZeitraum::Datum;
        auswahl.Von = dtpVon->date();
        auswahl.Bis = dtpBis->date();
    }
    // L and N are the letters that Init() reads from the settings; A stands for the remaining
    // choice, the archive.
    auswahl.ArchivArt = rbLoeschen->isChecked() ? u'L' : rbBelassen->isChecked() ? u'N' : u'A';
    return auswahl;
}

// One button, three meanings: close after a finished run, start the run on a target page, open the
// target's page from the start page.
void TfrmFibuExport::Weiter()
{
    if (btnWeiter->text() == kSchliessen) {
        accept();
        return;
    }
    if (pgcMain->currentWidget() != tsStart) {
        // The page on show decides which target runs, not the check boxes. The step's result is
        // dropped here, because the step itself sets the caption through Gelaufen().
        for (const TZiel &ziel : FZiele)
            if (ziel.Seite == pgcMain->currentWidget() && ziel.Start)
                ziel.Start();
        return;
    }
    // Init() switches to the target's page itself. When it returns false, or no box is ticked, the
    // start page stays with its caption and the user can try again.
    bool bereit = false;
    for (const TZiel &ziel : FZiele)
        if (ziel.Box->isChecked() && ziel.Init && ziel.Init())
            bereit = true;
    if (bereit) {
        btnZurueck->setVisible(true);
        btnWeiter->setText(kUebergeben);
    }
}

// Also resets a caption of "Schließen", so after a finished run the user can go back and hand over
// to another target instead of closing.
void TfrmFibuExport::Zurueck()
{
    pgcMain->setCurrentWidget(tsStart);
    btnZurueck->setVisible(false);
    btnWeiter->setText(kWeiter);
}

void TfrmFibuExport::keyPressEvent(QKeyEvent *event)
{
    // The modifiers must match exactly; with Ctrl held as well the key goes to the base class.
    // InitLedrano() hides the box again, so the keys have to be pressed after the Ledrano page was
    // opened.
    if (event->key() == Qt::Key_F && event->modifiers() == (Qt::ShiftModifier | Qt::AltModifier)) {
        cbxFehlerZeigen->setVisible(true);
        return;
    }
    TfrmZNBaseDialog::keyPressEvent(event);
}

// Needs Init() to have run, since both object pointers are dereferenced here.
TFibuExportLauf TfrmFibuExport::Lauf(const TFibuFortschritt &fortschritt)
{
    TFibuExportLauf lauf(*FFibu, *FArchiv);
    // Captures a copy of the four pointers, so the callback does not depend on the caller's
    // structure; the controls themselves belong to the wizard.
    lauf.OnFortschritt = [fortschritt](const TFibuZaehler &zaehler) {
        fortschritt.panDatensatz->setText(QString::number(zaehler.Datensatz));
        fortschritt.panVon->setText(QString::number(zaehler.Gesamt));
        fortschritt.panFehler->setText(QString::number(zaehler.Fehler));
        // The range comes first because a progress bar ignores a value outside its range: for
        // record 3 of 10 it becomes 0 to 10, then 3 is accepted.
        fortschritt.pbFortschritt->setRange(0, zaehler.Gesamt);
        fortschritt.pbFortschritt->setValue(zaehler.Datensatz);
        // The window stays responsive through a long run.
        QCoreApplication::processEvents();
    };
    return lauf;
}

// Reads the stored values on each opening, which overwrites earlier input on this page, and puts
// the error box back to hidden and unticked.
bool TfrmFibuExport::InitLedrano()
{
    edtMandantName->setText(SysSetup().ReadString(QStringLiteral("LedranoMandantName")));
    edtMandantNr->setText(QString::number(SysSetup().ReadInteger(QStringLiteral("LedranoMandantNr"))));
    edtStapelName->setText(SysSetup().ReadString(QStringLiteral("LedranoStapelName")));
    edtStapelNr->setText(QString::number(SysSetup().ReadInteger(QStringLiteral("LedranoStapelNr"))));
    cbxFehlerZeigen->setVisible(false);
    cbxFehlerZeigen->setChecked(false);
    pgcMain->setCurrentWidget(tsLedrano);
    return true;
}

bool TfrmFibuExport::StartLedrano()
{
    TFibuExportLauf lauf = Lauf(Ledrano);
    bool gelaufen = false;
    // The Finance:: prefix is needed in spite of the using directive: inside the class the member
    // of the same name hides the free function. The same holds for the other Start steps.
    const bool ok = Finance::StartLedrano(lauf, Auswahl(), edtMandantNr->text(), edtStapelNr->text(),
                                          cbxFehlerZeigen->isChecked(), &gelaufen);
    // Whether the run took place and whether it succeeded are separate answers: the first sets the
    // button, the second is returned.
    Gelaufen(gelaufen);
    return ok;
}

// Passes its argument through for use in a condition. On false the button keeps "Übergeben", so
// the input can be corrected and the run started again.
bool TfrmFibuExport::Gelaufen(bool gelaufen)
{
    if (gelaufen)
        btnWeiter->setText(kSchliessen);
    return gelaufen;
}

bool TfrmFibuExport::InitDatev()
{
    pgcMain->setCurrentWidget(tsDatev);
    return true;
}

bool TfrmFibuExport::StartDatev()
{
    TFibuExportLauf lauf = Lauf(Datev);
    // Filled by position in the order of TDatevKopf. All five are strings, so two swapped entries
    // would still compile.
    const TDatevKopf kopf{edtDAPfad->text(), edtDABerater->text(), edtDASachbearbeiter->text(), edtDAMandant->text(),
                          edtDAAbrechnung->text()};
    const TDatevEnde ende = Finance::StartDatev(lauf, Auswahl(), kopf);
    // Only a bad folder moves the focus; the other early ends leave it where it was.
    if (ende == TDatevEnde::Pfad)
        edtDAPfad->setFocus();
    // The left side is evaluated first, so the button turns to "Schließen" even when some bookings
    // failed; the result is true only if the counters are complete as well.
    return Gelaufen(ende == TDatevEnde::Gelaufen) && lauf.Zaehler().Vollstaendig();
}

void TfrmFibuExport::edtDAPfadCustomDlg()
{
    edtDAPfad->setText(SimpleDirDlg(edtDAPfad->text()));
}

bool TfrmFibuExport::InitExportDatei()
{
    btnExternal->setVisible(PrgData().DebugMode);
    pgcMain->setCurrentWidget(tsExportDatei);
    return true;
}

bool TfrmFibuExport::StartExportDatei()
{
    TFibuExportLauf lauf = Lauf(ExportDatei);
    // Filled by position: file name, separator, title row.
    const TFibuTextDatei datei{edtEDName->text(), comEDTrenner->currentText(), cbxEDTitel->isChecked()};
    // One result serves for both here: true means that the file was written and the wizard can be
    // closed.
    return Gelaufen(Finance::StartExportDatei(lauf, Auswahl(), datei));
}

void TfrmFibuExport::edtEDNameCustomDlg()
{
    TzdSaveDialog dialog;
    dialog.Filter = QStringLiteral("CSV-Datei (*.csv)|*.csv|Textdatei (*.txt)|*.txt|Alle (*.*)|*.*");
    dialog.SetFileName(edtEDName->text());
    // A cancelled dialog leaves the name as it was.
    if (dialog.Execute())
        edtEDName->setText(dialog.GetFileName());
}

void TfrmFibuExport::btnExternalClick()
{
    // For the developer: the selection as the general export sees it, nothing archived.
    TFibuExportLauf lauf = Lauf(ExportDatei);
    // A refused start ends the method without a call to Ende().
    if (!lauf.Start(Auswahl()))
        return;
    // The dialog works on the run's own booking object, so Ende() comes after it. Gelaufen() is
    // not called, and the button still offers the real transfer.
    ShowExportDialog(&lauf.Fibu(), nullptr, nullptr, QString(), false);
    lauf.Ende();
}

// Checks the folder and reads the Halvex settings before the page is switched, so each failure
// leaves the user on the start page.
bool TfrmFibuExport::InitHalvex()
{
    const QString pfad = SysSetup().ReadString(QStringLiteral("PfadBuchhaltung"));
    if (pfad.trimmed().isEmpty() || !QFileInfo(pfad).isDir()) {
        // Opening the settings does not resume the wizard: the step fails either way, and the next
        // "Weiter" reads the path afresh.
        if (MsgBox(kHalvexPfad, MB_YESNO | MB_ICONQUESTION) == mrYes)
            ModuleRegistry().CallService(ServiceEinstellungen);
        return false;
    }
    // Any standard exception while the settings are read is shown with its text in place of %s,
    // and the page stays closed.
    try {
        const THalvexSetup setup = HalvexSetupLesen(pfad);
        edtHXMandant->setText(setup.Mandant);
        edtHXJahr->setText(setup.Jahr);
    } catch (const std::exception &e) {
        MsgBox(Format(kHalvexEinstellungen, {ExceptionText(e)}), MB_OK | MB_ICONERROR);
        return false;
    }
    pgcMain->setCurrentWidget(tsHalvex);
    return true;
}

bool TfrmFibuExport::StartHalvex()
{
    TFibuExportLauf lauf = Lauf(Halvex);
    const bool ok = Finance::StartHalvex(lauf, Auswahl(), edtHXMandant->text(), edtHXJahr->text());
    // Halvex stops before the bookings only with nothing to hand over or no table; a run shows its counts.
    Gelaufen(lauf.Zaehler().Datensatz > 0);
    return ok;
}
