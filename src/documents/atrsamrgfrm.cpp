/*
 * A wizard with three pages that turns open delivery notes into collective invoices. The input
 * page collects criteria and options, the list page shows the delivery notes found with a check
 * mark on each, and the progress page logs the run. StartListe validates, queries and fills the
 * list; StartProgress reads the checked keys back and hands them with the options to a TSamRGLauf;
 * Abschluss then refreshes the windows concerned. The choices live in the widgets and are read
 * when a step needs them, and database access goes through the window's active document object.
 */
#include "documents/atrsamrgfrm.h"

#include "base/format.h"
#include "base/znbcd.h"
#include "base/zdmsgbox.h"
#include "controls/zddateedit.h"
#include "db/znpoolobject.h"
#include "documents/atrbst.h"
#include "forms/moduleregistry.h"
#include "model/atrbstobj.h"
#include "schema/btsetupobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// StartCreate reads the text line template under this key and StartDestroy writes it back, so both
// must use the same one.
const QString kTextzeileSchluessel = QStringLiteral("AtrSamRGTextZeile");

QLabel *Ueberschrift(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Returns the pointer with its own type, so a widget can be created, named and assigned in one
// expression.
template <class T>
T *Benannt(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// The page widgets do not exist yet after construction; StartCreate builds them, and methods that
// touch them must run after it.
TfrmAtrSamRG::TfrmAtrSamRG(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Sammelrechnungen"));
}

TfrmAtrSamRG::~TfrmAtrSamRG() = default;

TCustomAtrBst *TfrmAtrSamRG::Beleg() const
{
    // The cast gives nullptr when no object is active or when it is not a sales or purchase
    // document, so callers check the result.
    return dynamic_cast<TCustomAtrBst *>(ActiveZNDBObj);
}

void TfrmAtrSamRG::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    auto *layout = new QVBoxLayout(this);
    pgcWizard = Benannt(new QStackedWidget(this), "pgcWizard");
    tsEingabe = CreateEingabe();
    tsListe = CreateListe();
    tsProgress = CreateProgress();
    // Later page changes go by widget pointer, not by index, so this order does not matter to
    // them.
    for (QWidget *seite : {tsEingabe, tsListe, tsProgress})
        pgcWizard->addWidget(seite);
    layout->addWidget(pgcWizard, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    btnZurueck = Benannt(new QPushButton(QStringLiteral("&Zurück"), this), "btnZurueck");
    btnWeiter = Benannt(new QPushButton(QStringLiteral("&Weiter"), this), "btnWeiter");
    btnAusfuehren = Benannt(new QPushButton(QStringLiteral("&Ausführen"), this), "btnAusfuehren");
    btnSchliessen = Benannt(new QPushButton(QStringLiteral("&Schließen"), this), "btnSchliessen");
    btnHilfe = Benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "btnHilfe");
    for (QPushButton *b : {btnZurueck, btnWeiter, btnAusfuehren, btnSchliessen, btnHilfe})
        knoepfe->addWidget(b);
    layout->addLayout(knoepfe);
    connect(btnHilfe, &QPushButton::clicked, actHelp, &QAction::trigger);
    // Qt does not support exceptions leaving a slot, so the wizard steps run inside
    // RunReportingErrors.
    connect(btnZurueck, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { actWizardBack(); }); });
    connect(btnWeiter, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { StartListe(); }); });
    connect(btnAusfuehren, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { StartProgress(); }); });
    connect(btnSchliessen, &QPushButton::clicked, this, [this] { close(); });
    // The template has to be loaded here because StartDestroy stores whatever the field holds;
    // without this line, closing the window would overwrite the saved text with an empty one.
    edtTextzeile->setText(SysSetup().ReadString(kTextzeileSchluessel));
    pgcWizard->setCurrentWidget(tsEingabe);
    // Sets the enabled states and buttons for the default choices, since checking the buttons in
    // code does not trigger the click handlers.
    StartEingabe();
}

QWidget *TfrmAtrSamRG::CreateEingabe()
{
    auto *seite = Benannt(new QWidget(pgcWizard), "tsEingabe");
    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(Ueberschrift(QStringLiteral("Es werden Sammelrechnungen über noch nicht erledigte Lieferscheine "
                                                  "erstellt"),
                                   seite));
    layout->addWidget(Ueberschrift(QStringLiteral("Für wen möchten Sie eine neue Sammelrechnung erstellen?"), seite));
    auto *kunde = new QHBoxLayout;
    rbtEinKunde = Benannt(new QRadioButton(QStringLiteral("für einen einzelnen Kunden"), seite), "rbtEinKunde");
    edtKundennr = Benannt(new QLineEdit(seite), "edtKundennr");
    btnKundennr = Benannt(new QToolButton(seite), "btnKundennr");
    btnKundennr->setText(QStringLiteral("..."));
    kunde->addWidget(rbtEinKunde);
    kunde->addWidget(edtKundennr);
    kunde->addWidget(btnKundennr);
    layout->addLayout(kunde);
    rbtAlleKunden = Benannt(new QRadioButton(QStringLiteral("für alle Kunden mit unerledigten Lieferschein"), seite),
                            "rbtAlleKunden");
    layout->addWidget(rbtAlleKunden);
    cbxKunZusammen = Benannt(new QCheckBox(QStringLiteral("Zu einer Sammelrechnung zusammenfassen"), seite),
                             "cbxKunZusammen");
    layout->addWidget(cbxKunZusammen);
    layout->addWidget(Ueberschrift(QStringLiteral("Berücksichtige folgende Lieferscheine:"), seite));
    auto *zeitraum = new QHBoxLayout;
    cbxVonBis = Benannt(new QCheckBox(QStringLiteral("Zeitraum von"), seite), "cbxVonBis");
    // Both dates start at today, but they restrict nothing until cbxVonBis is checked; Kriterien
    // passes them along with that flag.
    dtpVon = Benannt(new TzdDateEdit(QDate::currentDate(), seite), "dtpVon");
    dtpBis = Benannt(new TzdDateEdit(QDate::currentDate(), seite), "dtpBis");
    zeitraum->addWidget(cbxVonBis);
    zeitraum->addWidget(dtpVon);
    zeitraum->addWidget(new QLabel(QStringLiteral("bis"), seite));
    zeitraum->addWidget(dtpBis);
    layout->addLayout(zeitraum);
    cbxMark = Benannt(new QCheckBox(QStringLiteral("nur markierte"), seite), "cbxMark");
    cbxGebucht = Benannt(new QCheckBox(QStringLiteral("gebuchte"), seite), "cbxGebucht");
    cbxUngebucht = Benannt(new QCheckBox(QStringLiteral("ungebuchte"), seite), "cbxUngebucht");
    // With the defaults, the criteria ask for unposted delivery notes and leave posted ones out.
    cbxUngebucht->setChecked(true);
    auto *status = new QHBoxLayout;
    for (QCheckBox *c : {cbxMark, cbxGebucht, cbxUngebucht})
        status->addWidget(c);
    layout->addLayout(status);
    layout->addWidget(Ueberschrift(QStringLiteral("Optionen"), seite));
    layout->addWidget(Ueberschrift(QStringLiteral("In der Sammelrechnung:"), seite));
    rbtAllePos = Benannt(new QRadioButton(QStringLiteral("alle Positionen aus den Lieferscheinen übernehmen (ohne "
                                                         "zusammenfassen)"),
                                          seite),
                         "rbtAllePos");
    rbtArtikelSum = Benannt(new QRadioButton(QStringLiteral("gleiche Artikel zusammenfassen (summieren), wobei nach "
                                                            "Preis, Rabatt und gebucht gruppiert wird"),
                                             seite),
                            "rbtArtikelSum");
    rbtAtrPos = Benannt(new QRadioButton(QStringLiteral("nur Auftragssummen der Lieferscheine übernehmen"), seite),
                        "rbtAtrPos");
    cbxLeerzeile = Benannt(new QCheckBox(QStringLiteral("Leerzeile vor jedem neuen Lieferschein einfügen"), seite),
                           "cbxLeerzeile");
    cbxLeerzeile->setChecked(true);
    cbxTextzeile = Benannt(new QCheckBox(QStringLiteral("Textzeile einfügen mit Lieferscheinnr., Datum etc. wie "
                                                        "folgt:"),
                                         seite),
                           "cbxTextzeile");
    cbxTextzeile->setChecked(true);
    edtTextzeile = Benannt(new QLineEdit(seite), "edtTextzeile");
    cbxMarkSamRG = Benannt(new QCheckBox(QStringLiteral("alle erstellten Sammelrechnungen markieren, um diese auf "
                                                        "einen Schlag ausdrucken zu können"),
                                         seite),
                           "cbxMarkSamRG");
    // Two groups of choices on one page: each group excludes only its own.
    for (auto gruppe : {std::initializer_list<QRadioButton *>{rbtEinKunde, rbtAlleKunden},
                        std::initializer_list<QRadioButton *>{rbtAllePos, rbtArtikelSum, rbtAtrPos}}) {
        // Radio buttons with the same parent exclude one another by default. Without separate
        // groups, choosing rbtArtikelSum would clear rbtEinKunde.
        auto *knoepfe = new QButtonGroup(seite);
        for (QRadioButton *r : gruppe)
            knoepfe->addButton(r);
    }
    rbtEinKunde->setChecked(true);
    rbtAllePos->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{rbtAllePos, rbtArtikelSum, rbtAtrPos, cbxLeerzeile,
                                                       cbxTextzeile, edtTextzeile, cbxMarkSamRG})
        layout->addWidget(w);
    layout->addStretch();
    // The signal clicked comes from user action and not from setChecked, so the defaults set above
    // do not run StartEingabe while the page is still being built.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
             rbtEinKunde, rbtAlleKunden, rbtAllePos, rbtArtikelSum, rbtAtrPos, cbxTextzeile, cbxLeerzeile})
        connect(b, &QAbstractButton::clicked, this, [this] { StartEingabe(); });
    // Picking a date means the period is wanted.
    for (QDateEdit *d : {dtpVon, dtpBis})
        connect(d, &QDateEdit::editingFinished, this, [this] { cbxVonBis->setChecked(true); });
    connect(btnKundennr, &QToolButton::clicked, this, [this] {
        RunReportingErrors([this] {
            // The customer window is found by its class name, so this unit does not depend on its
            // header. If the class is not registered or no window is returned, the button does
            // nothing. The chosen customer comes back through RcvAuswahl.
            if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKunden")))
                if (TfrmZNBaseMDI *fenster = GetMDIForm(*cls, this, 0, 0, false))
                    fenster->Auswahl(this);
        });
    });
    return seite;
}

QWidget *TfrmAtrSamRG::CreateListe()
{
    auto *seite = Benannt(new QWidget(pgcWizard), "tsListe");
    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(Ueberschrift(QStringLiteral("Bitte wählen Sie die Lieferscheine für die Sammelrechnung über die "
                                                  "Markierung aus"),
                                   seite));
    lstLieferscheine = Benannt(new QTreeWidget(seite), "lstLieferscheine");
    // The order of these 15 headings must match the string list in ListeFuellen. Column 0 has no
    // text in the delivery note rows; it carries the check box and, as user data, the record key.
    lstLieferscheine->setHeaderLabels({QStringLiteral("m"), QStringLiteral("Auftragnr."),
                                       QStringLiteral("Fortgef.nr."), QStringLiteral("vom"), QStringLiteral("Name"),
                                       QStringLiteral("Vorname"), QStringLiteral("Ort"), QStringLiteral("Suchbegriff"),
                                       QStringLiteral("Endbetrag"), QStringLiteral("Vermerk"),
                                       QStringLiteral("Urspr.nr."), QStringLiteral("Liefertermin"),
                                       QStringLiteral("VorlageAm"), QStringLiteral("GeändertAm"),
                                       QStringLiteral("GeändertVon")});
    layout->addWidget(lstLieferscheine, 1);
    return seite;
}

QWidget *TfrmAtrSamRG::CreateProgress()
{
    auto *seite = Benannt(new QWidget(pgcWizard), "tsProgress");
    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(Ueberschrift(QStringLiteral("Die Sammelrechnungen werden nun erstellt"), seite));
    auto *fortschritt = new QGroupBox(QStringLiteral("Fortschritt"), seite);
    pbFortschritt = Benannt(new QProgressBar(fortschritt), "pbFortschritt");
    (new QVBoxLayout(fortschritt))->addWidget(pbFortschritt);
    layout->addWidget(fortschritt);
    auto *protokoll = new QGroupBox(QStringLiteral("Protokoll"), seite);
    memProtokoll = Benannt(new QPlainTextEdit(protokoll), "memProtokoll");
    memProtokoll->setReadOnly(true);
    (new QVBoxLayout(protokoll))->addWidget(memProtokoll);
    layout->addWidget(protokoll, 1);
    return seite;
}

void TfrmAtrSamRG::OpenMDIDialog(qint64 lfdnr)
{
    // Prefills the customer number from the current document. The checks matter because the window
    // can also open without a document or without a row to read the field from; the field then
    // stays as it is.
    if (TCustomAtrBst *beleg = Beleg(); beleg && beleg->Get_Active() && beleg->ExistsDS())
        edtKundennr->setText(beleg->FieldByName(QStringLiteral("KUNDENNR")).AsString().trimmed());
    TfrmZNBaseMDI::OpenMDIDialog(lfdnr);
}

void TfrmAtrSamRG::StartDestroy()
{
    // Saved whenever the window is destroyed, even if no invoice was created, and before the base
    // class starts its own teardown.
    SysSetup().WriteString(kTextzeileSchluessel, edtTextzeile->text());
    TfrmZNBaseMDI::StartDestroy();
}

// Derives the state of the input page from the radio buttons and check boxes. It runs at start,
// after a click on one of the connected choices and on return from the list, so a new dependency
// between controls belongs here.
void TfrmAtrSamRG::StartEingabe()
{
    // A nested call returns at once, and the scope guard clears the flag however the method is
    // left.
    if (FInEingabe)
        return;
    FInEingabe = true;
    const auto ende = qScopeGuard([this] { FInEingabe = false; });
    edtKundennr->setEnabled(rbtEinKunde->isChecked());
    btnKundennr->setEnabled(rbtEinKunde->isChecked());
    cbxKunZusammen->setEnabled(rbtAlleKunden->isChecked());
    // A line summed over several delivery notes belongs to no single one, so the blank line and
    // the text line per delivery note are disabled. Their check marks stay and count again when
    // another mode is chosen.
    const bool summieren = rbtArtikelSum->isChecked();
    cbxLeerzeile->setEnabled(!summieren);
    cbxTextzeile->setEnabled(!summieren);
    edtTextzeile->setEnabled(cbxTextzeile->isChecked() && !summieren);
    // The counterpart is at the end of StartListe, which hides Weiter and shows the other two.
    // Both places must be kept in step.
    btnZurueck->setVisible(false);
    btnAusfuehren->setVisible(false);
    btnWeiter->setVisible(true);
}

TSamRGKriterien TfrmAtrSamRG::Kriterien() const
{
    TSamRGKriterien k;
    // For all customers the number is left at its default, even if the disabled field still
    // contains one.
    if (rbtEinKunde->isChecked())
        k.Kundennr = edtKundennr->text();
    k.Zeitraum = cbxVonBis->isChecked();
    k.Von = dtpVon->date();
    k.Bis = dtpBis->date();
    k.NurMarkierte = cbxMark->isChecked();
    k.Gebucht = cbxGebucht->isChecked();
    k.Ungebucht = cbxUngebucht->isChecked();
    return k;
}

TSamRGOptionen TfrmAtrSamRG::Optionen() const
{
    TSamRGOptionen o;
    // AllePos is the fallback when neither of the other two buttons is checked.
    o.Modus = rbtArtikelSum->isChecked() ? TSamRGModus::ArtikelSum
              : rbtAtrPos->isChecked()   ? TSamRGModus::AtrPos
                                         : TSamRGModus::AllePos;
    // The check box keeps its mark when it is disabled. If a user ticks it and then returns to a
    // single customer, the first condition makes the result false.
    o.KunZusammen = rbtAlleKunden->isChecked() && cbxKunZusammen->isChecked();
    // A disabled box counts as off even when it is ticked. Optionen is read while another page is
    // showing, which does no harm: a page hidden by the stack is still enabled, so isEnabled
    // reflects what StartEingabe set.
    o.Leerzeile = cbxLeerzeile->isChecked() && cbxLeerzeile->isEnabled();
    o.Textzeile = cbxTextzeile->isChecked() && cbxTextzeile->isEnabled();
    o.TextzeileVorlage = edtTextzeile->text();
    o.Markieren = cbxMarkSamRG->isChecked();
    // The settings are read anew for each run, so a change takes effect without reopening the
    // window.
    o.KunSteuerWarnung = UserSetup().ReadBoolDef(QStringLiteral("AtrKunSteuerWarnung"), true);
    o.ZahlBedUebernehmen = UserSetup().ReadStringDef(QStringLiteral("AtrZahlBedUebernehmen"), QStringLiteral("F"));
    o.RoundRappen = SysSetup().ReadBool(QStringLiteral("RoundRappen"));
    return o;
}

void TfrmAtrSamRG::StartListe()
{
    // A number of blanks counts as missing. The input page is brought to the front first because
    // actWizardBack can also call this method, and the field needs to be visible to take the
    // focus.
    if (rbtEinKunde->isChecked() && edtKundennr->text().trimmed().isEmpty()) {
        pgcWizard->setCurrentWidget(tsEingabe);
        edtKundennr->setFocus();
        MsgError(this, QStringLiteral("Bitte geben Sie eine gültige Kundennr ein!"));
        return;
    }
    // Asked just when both choices are set, because the result would be one invoice across
    // different customers. Any answer but yes leaves the page and its entries unchanged.
    if (rbtAlleKunden->isChecked() && cbxKunZusammen->isChecked()
        && MsgBox(this,
                  QStringLiteral("Sollen jetzt wirklich alle unerledigten Lieferscheine zu EINER EINZIGEN "
                                 "Sammelrechnung\r\nzusammengefaßt werden (und nicht für jeden Kunden eine separate "
                                 "erstellt werden)?"),
                  MB_YESNO | MB_ICONQUESTION)
               != mrYes)
        return;
    TCustomAtrBst *beleg = Beleg();
    if (!beleg)
        return;
    const QList<TSamRGZeile> zeilen = SamRGLieferscheine(beleg->ZNDBProvider(), Kriterien());
    // The input page stays in front, so the user can widen the criteria and try again.
    if (zeilen.isEmpty()) {
        MsgBox(this,
               QStringLiteral("Es konnten keine Lieferscheine gefunden werden, die Ihren Kriterien entsprechen.\r\n"
                              "Sehen Sie ggfs. in der Dokumentation nach weiterer Hilfe zu diesem Thema."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The list is filled before the page changes, so an error in the query or in filling leaves
    // the wizard on its previous page with matching buttons.
    ListeFuellen(zeilen);
    pgcWizard->setCurrentWidget(tsListe);
    btnWeiter->setVisible(false);
    btnZurueck->setVisible(true);
    btnAusfuehren->setVisible(true);
}

void TfrmAtrSamRG::ListeFuellen(const QList<TSamRGZeile> &zeilen)
{
    lstLieferscheine->clear();
    QTreeWidgetItem *gruppe = nullptr;
    for (const TSamRGZeile &z : zeilen) {
        // A row is compared with the current group alone, so the rows must arrive with equal
        // customer numbers together. The order 100, 100, 200 gives two groups; 100, 200, 100 would
        // give three.
        if (!gruppe || gruppe->data(0, Qt::UserRole).toString() != z.Kundennr) {
            gruppe = new QTreeWidgetItem(lstLieferscheine, {QStringLiteral("Kd.Nr.: ") + z.Kundennr});
            // The user data in column 0 differs by level: the customer number on a group, the
            // record key on a delivery note.
            gruppe->setData(0, Qt::UserRole, z.Kundennr);
            gruppe->setFirstColumnSpanned(true);
        }
        // An invalid date becomes an empty string, so a missing delivery date leaves its cell
        // blank.
        const auto datum = [](const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); };
        auto *item = new QTreeWidgetItem(gruppe, {QString(), z.Auftragnr, z.FortgefNr, datum(z.Datum), z.Name,
                                                  z.Vorname, z.Ort, z.Suchbegriff, MyPrintGPreis(z.Endbetrag).trimmed(),
                                                  z.Vermerk, z.UrsprungNr, datum(z.Liefertermin), datum(z.VorlageAm),
                                                  datum(z.GeaendertAm), z.GeaendertVon});
        item->setData(0, Qt::UserRole, z.Lfdnr);
        // Setting a state is also what makes the check box appear. Everything starts selected, and
        // the user removes what should not be invoiced; groups get no box.
        item->setCheckState(0, Qt::Checked);
    }
    // For a single customer the one group is opened at once; for all customers the groups stay
    // collapsed to keep the list short.
    if (rbtEinKunde->isChecked())
        lstLieferscheine->expandAll();
}

// Collects the keys from the second tree level in display order. Delivery notes in a collapsed
// group count too, and the result is empty when nothing is checked.
QList<qint64> TfrmAtrSamRG::Auswahl() const
{
    QList<qint64> lfdnrs;
    for (int g = 0; g < lstLieferscheine->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *gruppe = lstLieferscheine->topLevelItem(g);
        for (int i = 0; i < gruppe->childCount(); ++i)
            if (gruppe->child(i)->checkState(0) == Qt::Checked)
                lfdnrs << gruppe->child(i)->data(0, Qt::UserRole).toLongLong();
    }
    return lfdnrs;
}

void TfrmAtrSamRG::actWizardBack()
{
    // The filled list is kept but not reused: going forward again runs StartListe, which queries
    // anew and checks every row, so marks removed earlier are lost.
    if (pgcWizard->currentWidget() == tsListe) {
        pgcWizard->setCurrentWidget(tsEingabe);
        StartEingabe();
        return;
    }
    StartListe();
}

void TfrmAtrSamRG::StartProgress()
{
    const QList<qint64> auswahl = Auswahl();
    TCustomAtrBst *beleg = Beleg();
    // With nothing checked the click has no effect and the list stays in front.
    if (auswahl.isEmpty() || !beleg)
        return;
    // Hidden before the run starts, so it cannot be started a second time from this page.
    btnAusfuehren->setVisible(false);
    btnZurueck->setVisible(false);
    // One unit per selected delivery note, for example 0 to 3 for three of them. The range cannot
    // become 0 to 0, which Qt shows as a busy indicator, because an empty selection has already
    // returned.
    pbFortschritt->setRange(0, int(auswahl.size()));
    pbFortschritt->setValue(0);
    memProtokoll->clear();
    pgcWizard->setCurrentWidget(tsProgress);
    TSamRGLauf lauf(*beleg, Optionen());
    // Both callbacks must be set before Ausfuehren. They capture this window, and lauf is local,
    // so they do not outlive it.
    lauf.Protokoll = [this](const QString &zeile) { memProtokoll->appendPlainText(zeile); };
    lauf.Schritt = [this] { pbFortschritt->setValue(pbFortschritt->value() + 1); };
    {
        // The inner block makes Abschluss run before the messages below, and also when Ausfuehren
        // throws, so invoices created up to then become visible. On the normal path FErgebnis is
        // assigned before the guard fires; after an exception it keeps its earlier value.
        const auto zeigen = qScopeGuard([this] { Abschluss(); });
        FErgebnis = lauf.Ausfuehren(auswahl);
    }
    // In this case the window closes without a result message; Abschluss has already run.
    if (FErgebnis.Beendet) {
        close();
        return;
    }
    // With four invoices created and one failed, the second message names 4 and 1. The progress
    // page stays in front in both cases, so the log can still be read.
    if (FErgebnis.Fehlgeschlagen == 0)
        MsgBox(this, QStringLiteral("Sammelrechnung wurde erstellt."), MB_OK | MB_ICONINFORMATION);
    else
        MsgError(this, Format(QStringLiteral("Es wurden %s Sammelrechnungen erstellt, %s konnten wegen eines Fehlers "
                                             "nicht erstellt werden.\r\nNäheres steht im Protokoll."),
                              {QString::number(FErgebnis.Rechnungen.size()), QString::number(FErgebnis.Fehlgeschlagen)}));
}

// The calling window and every sales window show the new invoices and the finished delivery notes.
void TfrmAtrSamRG::Abschluss()
{
    // The calling editor shows the marks of the new invoices.
    if (auto *editor = qobject_cast<TfrmAtrBst *>(Caller()); editor && editor->Mark() && !FErgebnis.Rechnungen.isEmpty())
        editor->Mark()->Open();
    // A document object that is not active has no open data to refresh.
    if (TCustomAtrBst *beleg = Beleg(); beleg && beleg->Get_Active())
        beleg->Refresh(true);
    // The sales windows are reached through their registered class, whether or not one of them
    // opened this wizard. If the class is not registered, the message is not sent.
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAuftrag")))
        SendFormClassMessage(this, *cls, 103);
}

void TfrmAtrSamRG::RcvAuswahl(TfrmZNBaseMDI *, TZNDBObject *chosen)
{
    // The field is probed first because the chosen record may be missing or come from a table
    // without NR; the customer number then stays unchanged.
    if (chosen && chosen->FindField(QStringLiteral("NR")))
        edtKundennr->setText(chosen->FieldByName(QStringLiteral("NR")).AsString().trimmed());
}

// Enters the window in the registry, where other units can find it by class name, as CreateEingabe
// does with the customer window.
void RegisterAtrSamRG()
{
    ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAtrSamRG>());
}
