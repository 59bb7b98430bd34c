#include "finance/fibuexportfrm.h"

#include "base/zdappexception.h"
#include "db/znfilter.h"
#include "finance/fibuledrano.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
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

const QString kWeiter = QStringLiteral("&Weiter >");
const QString kUebergeben = QStringLiteral("Übergeben");
const QString kSchliessen = QStringLiteral("Schließen");

const char *const kMonate[] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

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

} // namespace

TfrmFibuExport::TfrmFibuExport(QWidget *parent) : TfrmZNBaseDialog(parent) {}

TfrmFibuExport::~TfrmFibuExport()
{
    DropPool(FFibu);
    DropPool(FArchiv);
}

void TfrmFibuExport::ShowDialog(const TZNFilter *filter)
{
    TFormPtr<TfrmFibuExport> form = CreateBaseForm<TfrmFibuExport>();
    if (!form)
        return;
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
    pgcMain->addWidget(tsStart);
    pgcMain->addWidget(tsLedrano);
    FZiele = {{cbxLedrano, tsLedrano, [this] { return InitLedrano(); }, [this] { return StartLedrano(); }},
              {cbxDatev, nullptr, {}, {}},
              {cbxExportDatei, nullptr, {}, {}},
              {cbxHalvex, nullptr, {}, {}}};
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
    auto *zielGruppe = new QButtonGroup(ziele);
    auto *zielLayout = new QHBoxLayout(ziele);
    for (QCheckBox *box : {cbxLedrano, cbxDatev, cbxExportDatei, cbxHalvex}) {
        zielGruppe->addButton(box);
        zielLayout->addWidget(box);
    }
    zielLayout->addStretch();

    auto *zeitraum = new QGroupBox(QStringLiteral("Buchungen"), seite);
    rbAlle = Benannt(new QRadioButton(QStringLiteral("Alle Buchungen"), zeitraum), "rbAlle");
    rbMonat = Benannt(new QRadioButton(QStringLiteral("Monat"), zeitraum), "rbMonat");
    rbDatum = Benannt(new QRadioButton(QStringLiteral("Datum von"), zeitraum), "rbDatum");
    rbGefiltert = Benannt(new QRadioButton(QStringLiteral("Alle gefilterten Buchungen"), zeitraum), "rbGefiltert");
    comMonat = Benannt(new QComboBox(zeitraum), "comMonat");
    for (int monat = 1; monat <= 12; ++monat)
        comMonat->addItem(QString::fromUtf8(kMonate[monat - 1]), monat);
    dtpVon = Benannt(new QDateEdit(zeitraum), "dtpVon");
    dtpBis = Benannt(new QDateEdit(zeitraum), "dtpBis");
    for (QDateEdit *datum : {dtpVon, dtpBis}) {
        datum->setCalendarPopup(true);
        datum->setDate(ModelToday().date());
    }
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
    grid->addWidget(MakeFortschritt(seite, Ledrano), 3, 0, 1, 3);
    grid->addWidget(btnLedranoAufrufen, 4, 0);
    grid->setRowStretch(5, 1);
    return seite;
}

QWidget *TfrmFibuExport::MakeFortschritt(QWidget *parent, TFibuFortschritt &fortschritt)
{
    auto *box = new QWidget(parent);
    fortschritt.panDatensatz = Panel(box, "panDatensatz");
    fortschritt.panVon = Panel(box, "panVon");
    fortschritt.panFehler = Panel(box, "panFehler");
    fortschritt.pbFortschritt = Benannt(new QProgressBar(box), "pbFortschritt");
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
    FFilter = filter;
    const QString aktiv = SysSetup().ReadString(QStringLiteral("FibuAktiv")).trimmed().toUpper();
    cbxLedrano->setChecked(aktiv == u"E");
    cbxDatev->setChecked(aktiv == u"D");
    cbxHalvex->setChecked(aktiv == u"HX");
    const QString archivArt = SysSetup().ReadString(QStringLiteral("FibuArchivierArt")).trimmed().toUpper();
    (archivArt == u"L" ? rbLoeschen : archivArt == u"N" ? rbBelassen : rbArchiv)->setChecked(true);
    rbGefiltert->setVisible(filter && !filter->FilterItems().IsEmpty());
    comMonat->setCurrentIndex(ModelToday().date().month() - 1);
    pgcMain->setCurrentWidget(tsStart);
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
}

TFibuAuswahl TfrmFibuExport::Auswahl() const
{
    TFibuAuswahl auswahl;
    if (rbGefiltert->isChecked() && FFilter) {
        auswahl.Zeitraum = TFibuZeitraum::Gefiltert;
        auswahl.Filter = &FFilter->FilterItems();
    } else if (rbMonat->isChecked()) {
        auswahl.Zeitraum = TFibuZeitraum::Monat;
        auswahl.Monat = comMonat->currentData().isValid() ? comMonat->currentData().toInt() : 1;
    } else if (rbDatum->isChecked()) {
        auswahl.Zeitraum = TFibuZeitraum::Datum;
        auswahl.Von = dtpVon->date();
        auswahl.Bis = dtpBis->date();
    }
    auswahl.ArchivArt = rbLoeschen->isChecked() ? u'L' : rbBelassen->isChecked() ? u'N' : u'A';
    return auswahl;
}

void TfrmFibuExport::Weiter()
{
    if (btnWeiter->text() == kSchliessen) {
        accept();
        return;
    }
    if (pgcMain->currentWidget() != tsStart) {
        for (const TZiel &ziel : FZiele)
            if (ziel.Seite == pgcMain->currentWidget() && ziel.Start)
                ziel.Start();
        return;
    }
    bool bereit = false;
    for (const TZiel &ziel : FZiele)
        if (ziel.Box->isChecked() && ziel.Init && ziel.Init())
            bereit = true;
    if (bereit) {
        btnZurueck->setVisible(true);
        btnWeiter->setText(kUebergeben);
    }
}

void TfrmFibuExport::Zurueck()
{
    pgcMain->setCurrentWidget(tsStart);
    btnZurueck->setVisible(false);
    btnWeiter->setText(kWeiter);
}

void TfrmFibuExport::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F && event->modifiers() == (Qt::ShiftModifier | Qt::AltModifier)) {
        cbxFehlerZeigen->setVisible(true);
        return;
    }
    TfrmZNBaseDialog::keyPressEvent(event);
}

TFibuExportLauf TfrmFibuExport::Lauf(const TFibuFortschritt &fortschritt)
{
    TFibuExportLauf lauf(*FFibu, *FArchiv);
    lauf.OnFortschritt = [fortschritt](const TFibuZaehler &zaehler) {
        fortschritt.panDatensatz->setText(QString::number(zaehler.Datensatz));
        fortschritt.panVon->setText(QString::number(zaehler.Gesamt));
        fortschritt.panFehler->setText(QString::number(zaehler.Fehler));
        fortschritt.pbFortschritt->setRange(0, zaehler.Gesamt);
        fortschritt.pbFortschritt->setValue(zaehler.Uebergeben + zaehler.Fehler);
        // The window stays responsive through a long run.
        QCoreApplication::processEvents();
    };
    return lauf;
}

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
    const bool ok = Finance::StartLedrano(lauf, Auswahl(), edtMandantNr->text(), edtStapelNr->text(),
                                          cbxFehlerZeigen->isChecked(), &gelaufen);
    if (gelaufen)
        btnWeiter->setText(kSchliessen);
    return ok;
}
