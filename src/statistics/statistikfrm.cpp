/*
 * Builds the statistics window in code, keeps its period groups, captions and visible fields in
 * step through OnClick handlers, and turns the controls into a TStatistikEinstellungen for the
 * run. Starten hands these settings to the evaluation and to the result window, which the
 * evaluation was given when it was constructed. LSSetupData moves the choices between the controls
 * and the user's settings, and done stores them on closing. Several steps depend on their order,
 * because checking a radio button runs a handler that overwrites other fields.
 */
#include "statistics/statistikfrm.h"

#include "base/zdmsgbox.h"
#include "controls/zdcheckbox.h"
#include "controls/zddateedit.h"
#include "forms/setupcontrols.h"
#include "schema/dmbtkv.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "statistics/statistik.h"
#include "statistics/statistikanzeige.h"
#include "statistics/statistikauswertungfrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The group index separates choices inside one parent: the box "Ansicht" uses 1 for the rows and 2
// for the ranking, while the other boxes can all reuse 1 for their own buttons.
TzdCheckBox *Radio(QWidget *parent, const QString &caption, int group)
{
    auto *box = new TzdCheckBox(parent);
    box->SetCheckType(ctRadioButton);
    box->SetGroupIndex(group);
    box->SetCaption(caption);
    return box;
}

TzdCheckBox *Check(QWidget *parent, const QString &caption)
{
    auto *box = new TzdCheckBox(parent);
    box->SetCaption(caption);
    return box;
}

} // namespace

// Reads every field whatever the kind is, so Art decides which of them count. If neither Monat,
// Quartal nor Jahr is checked, the period is taken as a free one. The lists count from 0, so March
// at index 2 becomes month 3. A list that was never filled has index -1 and gives 0, which is
// outside the valid range but goes unused while Art is another kind.
TStatistikZeitraum TStatistikZeitraumGruppe::Zeitraum() const
{
    TStatistikZeitraum z;
    z.Art = rbMonat->Checked()     ? TZeitraumArt::Monat
            : rbQuartal->Checked() ? TZeitraumArt::Quartal
            : rbJahr->Checked()    ? TZeitraumArt::Jahr
                                   : TZeitraumArt::FreierZeitraum;
    z.Jahr = sedJahr->value();
    z.Monat = cbMonate->currentIndex() + 1;
    z.Quartal = cbQuartal->currentIndex() + 1;
    z.Von = dtpVon->date();
    z.Bis = dtpBis->date();
    return z;
}

TfrmStatistik::TfrmStatistik(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmStatistik"));
    setWindowTitle(QStringLiteral("Statistik"));
    Auswertung = new TfrmStatistikAuswertung(nullptr, this);
    Auswertung->OnSchliessen = [this] { lblCntAuftrag->clear(); };
    // The result window has to exist before this line, since the evaluation is constructed with a
    // reference to it.
    Statistik = std::make_unique<TStatistik>(dmBTKV->ibodMain, *Auswertung);
    Statistik->OnAnzahlAuftraege = [this](const QString &anzahl) {
        lblCntAuftrag->setText(QStringLiteral("Es werden %1 Aufträge ausgewertet!\nDies kann einige Zeit beanspruchen!")
                                   .arg(anzahl));
        // setText only schedules a paint, which would wait for the event loop; repaint draws the
        // notice at once, before the evaluation goes on working.
        lblCntAuftrag->repaint();
    };
    BuildControls();
    // As created: both groups on "Jahr", this year and the year before.
    Zeitraum.rbFrei->Click();
    Vergleich.rbFrei->Click();
    // BuildZeitraum checked rbJahr before its handler was attached, so the fields have not been
    // arranged yet. Going through rbFrei first makes this click a real change. Its handler sets
    // this year and checks rbJahr in the comparison group, whose own handler sets the year before:
    // 2024 here gives 2023 there.
    Zeitraum.rbJahr->Click();
}

// Ends the evaluation while the label and the result window it works with still exist; Qt deletes
// child widgets later, in the base destructor. The destructor is defined here because the header
// only forward declares TStatistik, and unique_ptr needs the complete type to delete it.
TfrmStatistik::~TfrmStatistik()
{
    Statistik.reset();
}

QGroupBox *TfrmStatistik::BuildZeitraum(TStatistikZeitraumGruppe &g, const QString &caption, bool vergleich)
{
    g.Box = new QGroupBox(caption, this);
    auto *grid = new QGridLayout(g.Box);
    g.rbFrei = Radio(g.Box, QStringLiteral("Freier Zeitraum"), 1);
    g.rbMonat = Radio(g.Box, QStringLiteral("Monat"), 1);
    g.rbQuartal = Radio(g.Box, QStringLiteral("Quartal"), 1);
    g.rbJahr = Radio(g.Box, QStringLiteral("Jahr"), 1);
    // This must come before the handlers are attached. ZeitraumKlick also touches the other group,
    // and while the first group is being built the second one's pointers are still null.
    g.rbJahr->SetChecked(true);
    g.dtpVon = new TzdDateEdit(g.Box);
    g.dtpBis = new TzdDateEdit(g.Box);
    g.lblBis = new QLabel(QStringLiteral("bis"), g.Box);
    g.cbMonate = new QComboBox(g.Box);
    g.cbQuartal = new QComboBox(g.Box);
    g.sedJahr = new QSpinBox(g.Box);
    g.sedJahr->setRange(-1, 3000);
    grid->addWidget(g.rbFrei, 0, 0);
    grid->addWidget(g.dtpVon, 0, 1);
    grid->addWidget(g.lblBis, 0, 2);
    grid->addWidget(g.dtpBis, 0, 3);
    grid->addWidget(g.rbMonat, 1, 0);
    grid->addWidget(g.cbMonate, 1, 1);
    grid->addWidget(g.rbQuartal, 2, 0);
    grid->addWidget(g.cbQuartal, 2, 1);
    grid->addWidget(g.rbJahr, 3, 0);
    grid->addWidget(g.sedJahr, 3, 1);
    const std::pair<TzdCheckBox *, TZeitraumArt> arten[] = {{g.rbFrei, TZeitraumArt::FreierZeitraum},
                                                            {g.rbMonat, TZeitraumArt::Monat},
                                                            {g.rbQuartal, TZeitraumArt::Quartal},
                                                            {g.rbJahr, TZeitraumArt::Jahr}};
    // The handlers keep a reference to g, so g has to live as long as its buttons. Both callers
    // pass a member of the window.
    for (const auto &[button, art] : arten)
        button->OnClick = [this, &g, art, vergleich](QObject *) { ZeitraumKlick(g, art, vergleich); };
    return g.Box;
}

// Shows the fields of the chosen kind, presets them from today's date and then checks the same
// kind in the other group. That runs this method again for the other group, which in turn checks
// the button that started it; as that one is already checked, nothing changes and the chain ends.
// Each run replaces the month, quarter or year chosen before, so code that wants other values must
// set them after the button.
void TfrmStatistik::ZeitraumKlick(TStatistikZeitraumGruppe &g, TZeitraumArt art, bool vergleich)
{
    const QDate heute = QDate::currentDate();
    const bool frei = art == TZeitraumArt::FreierZeitraum;
    for (QWidget *w : std::initializer_list<QWidget *>{g.dtpVon, g.dtpBis, g.lblBis})
        w->setVisible(frei);
    g.cbMonate->setVisible(art == TZeitraumArt::Monat);
    g.cbQuartal->setVisible(art == TZeitraumArt::Quartal);
    g.sedJahr->setVisible(!frei);
    // The year field stands beside the list or the "Jahr" button.
    if (auto *grid = qobject_cast<QGridLayout *>(g.Box->layout()); grid && !frei) {
        grid->removeWidget(g.sedJahr);
        // The list takes column 1 in the month and quarter rows, so the year moves to column 2
        // there: Quartal gives row 2, column 2, and Jahr gives row 3, column 1.
        grid->addWidget(g.sedJahr, art == TZeitraumArt::Monat ? 1 : art == TZeitraumArt::Quartal ? 2 : 3,
                        art == TZeitraumArt::Jahr ? 1 : 2);
    }
    if (art == TZeitraumArt::Monat) {
        if (g.cbMonate->count() == 0)
            for (int m = 1; m <= 12; ++m)
                g.cbMonate->addItem(GetMonat(m));
        // The list is filled only once, but the selection goes back to the current month on each
        // run; May, month 5, is index 4.
        g.cbMonate->setCurrentIndex(heute.month() - 1);
    }
    if (art == TZeitraumArt::Quartal) {
        if (g.cbQuartal->count() == 0)
            for (int q = 1; q <= 4; ++q)
                g.cbQuartal->addItem(GetCBQuartals(q));
        g.cbQuartal->setCurrentIndex(QuartalVonMonat(heute.month()) - 1);
    }
    // Only a comparison by whole years is preset to the year before; for months and quarters both
    // groups start at this year.
    if (!frei)
        g.sedJahr->setValue(vergleich && art == TZeitraumArt::Jahr ? heute.year() - 1 : heute.year());
    // The other group shows the same kind (its own behaviour runs when its button changes).
    TStatistikZeitraumGruppe &andere = vergleich ? Zeitraum : Vergleich;
    TzdCheckBox *gegenueber = frei                           ? andere.rbFrei
                              : art == TZeitraumArt::Monat   ? andere.rbMonat
                              : art == TZeitraumArt::Quartal ? andere.rbQuartal
                                                             : andere.rbJahr;
    gegenueber->SetChecked(true);
}

// Creates the controls box by box. Start values of radio buttons are set before their OnClick is
// assigned, so no handler runs against controls that do not exist yet.
void TfrmStatistik::BuildControls()
{
    auto *layout = new QGridLayout(this);
    layout->addWidget(BuildZeitraum(Zeitraum, QStringLiteral("Zeitraum"), false), 0, 0);
    cbxPeriodenvergleich = Check(Zeitraum.Box, QStringLiteral("mit Periodenvergleich"));
    qobject_cast<QGridLayout *>(Zeitraum.Box->layout())->addWidget(cbxPeriodenvergleich, 4, 0, 1, 3);
    layout->addWidget(BuildZeitraum(Vergleich, QStringLiteral("Vergleichszeitraum"), true), 0, 1);
    // Disabling keeps the user out of the group, but ZeitraumKlick still carries the kind over to
    // it, so it already matches when the comparison is switched on.
    Vergleich.Box->setEnabled(false);
    cbxPeriodenvergleich->OnClick = [this](QObject *) { Vergleich.Box->setEnabled(cbxPeriodenvergleich->Checked()); };

    auto *ansicht = new QGroupBox(QStringLiteral("Ansicht"), this);
    auto *ansichtLayout = new QGridLayout(ansicht);
    rbAlleAnzeigen = Radio(ansicht, QStringLiteral("Alle anzeigen"), 1);
    rbZeigeDie = Radio(ansicht, QStringLiteral("Zeige die"), 1);
    rbZeigeDie->SetChecked(true);
    sedTopTen = new QSpinBox(ansicht);
    sedTopTen->setRange(1, 1000000000);
    sedTopTen->setValue(10);
    lblTop = new QLabel(QStringLiteral("Top - Gruppen "), ansicht);
    auto *nach = new QLabel(QStringLiteral("nach"), ansicht);
    rbUmsatz = Radio(ansicht, QStringLiteral("Umsatz"), 2);
    rbMenge = Radio(ansicht, QStringLiteral("Menge"), 2);
    rbUmsatz->SetChecked(true);
    cbxSonstige = Check(ansicht, QStringLiteral("mit Sonstigen"));
    cbxSonstige->SetChecked(true);
    // Hiding the box does not uncheck it, so Einstellungen can deliver MitSonstigen as true
    // together with ZeigeDie as false.
    rbZeigeDie->OnClick = [this](QObject *) { cbxSonstige->setVisible(true); };
    rbAlleAnzeigen->OnClick = [this](QObject *) { cbxSonstige->setVisible(false); };
    ansichtLayout->addWidget(rbAlleAnzeigen, 0, 0);
    ansichtLayout->addWidget(rbZeigeDie, 1, 0);
    ansichtLayout->addWidget(sedTopTen, 1, 1);
    ansichtLayout->addWidget(lblTop, 1, 2);
    ansichtLayout->addWidget(nach, 1, 3);
    ansichtLayout->addWidget(rbUmsatz, 1, 4);
    ansichtLayout->addWidget(rbMenge, 1, 5);
    ansichtLayout->addWidget(cbxSonstige, 2, 1, 1, 3);
    layout->addWidget(ansicht, 1, 0, 1, 2);

    auto *basis = new QGroupBox(QStringLiteral("Umsatz basierend auf:"), this);
    auto *basisLayout = new QVBoxLayout(basis);
    cbxUmsatzRG = Check(basis, QStringLiteral("Rechnungen"));
    cbxUmsatzLS = Check(basis, QStringLiteral("unerledigte Lieferscheine"));
    cbxUmsatzAB = Check(basis, QStringLiteral("unerledigte Auftragsbestätigungen"));
    for (TzdCheckBox *box : {cbxUmsatzRG, cbxUmsatzLS, cbxUmsatzAB})
        basisLayout->addWidget(box);
    layout->addWidget(basis, 2, 0);

    auto *auswahl = new QGroupBox(QStringLiteral("Auswahl"), this);
    auto *auswahlLayout = new QVBoxLayout(auswahl);
    rbAlleDatensaetze = Radio(auswahl, QStringLiteral("Alle Kunden"), 1);
    rbNurMarkierte = Radio(auswahl, QStringLiteral("Nur markierte Kunden (aus der Kundenverwaltung)"), 1);
    rbAlleDatensaetze->SetChecked(true);
    auswahlLayout->addWidget(rbAlleDatensaetze);
    auswahlLayout->addWidget(rbNurMarkierte);
    layout->addWidget(auswahl, 2, 1);

    auto *optionen = new QGroupBox(QStringLiteral("Optionen"), this);
    auto *optionenLayout = new QHBoxLayout(optionen);
    rbKunden = Radio(optionen, QStringLiteral("Kunden"), 1);
    rbKundengruppen = Radio(optionen, QStringLiteral("Kundengruppen"), 1);
    rbArtikel = Radio(optionen, QStringLiteral("Artikel"), 1);
    rbArtikelgruppen = Radio(optionen, QStringLiteral("Artikelgruppen"), 1);
    rbKunden->SetChecked(true);
    // The position in this list is the option number, 0 to 3. It has to agree with
    // TStatistikOption, GetOptionenIndex, RadioGruppe(0) and the rows of texts in OptionKlick.
    // Each handler captures its own copy of the number before it is incremented.
    int option = 0;
    for (TzdCheckBox *box : {rbKunden, rbKundengruppen, rbArtikel, rbArtikelgruppen}) {
        optionenLayout->addWidget(box);
        box->OnClick = [this, option](QObject *) { OptionKlick(option); };
        ++option;
    }
    layout->addWidget(optionen, 3, 0, 1, 2);

    lblCntAuftrag = new QLabel(this);
    layout->addWidget(lblCntAuftrag, 4, 0, 1, 2);
    auto *knoepfe = new QHBoxLayout;
    btnStart = new QPushButton(QStringLiteral("Auswertung starten"), this);
    btnBeenden = new QPushButton(QStringLiteral("Beenden"), this);
    btnHilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    btnStart->setDefault(true);
    connect(btnStart, &QPushButton::clicked, this, [this] { Starten(); });
    connect(btnBeenden, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnHilfe, &QPushButton::clicked, this, [this] {
        // The help action may be null; the button then does nothing.
        if (actHelp)
            actHelp->trigger();
    });
    knoepfe->addStretch();
    for (QPushButton *button : {btnStart, btnBeenden, btnHilfe})
        knoepfe->addWidget(button);
    layout->addLayout(knoepfe, 5, 0, 1, 2);
}

// Fits the captions to the chosen option and puts the selection back to all records, so a choice
// of marked records never carries over to another option. The option indexes the table directly
// and must be 0 to 3; callers holding the -1 of GetOptionenIndex have to raise it to 0 first.
void TfrmStatistik::OptionKlick(int option)
{
    static const char *const texte[4][3] = {
        {"Alle Kunden", "Nur markierte Kunden (aus der Kundenverwaltung)", "Top - Kunden"},
        {"Alle Kundengruppen", "Nur markierte Kundengruppen (aus der Gruppenverwaltung)", "Top - Gruppen"},
        {"Alle Artikel", "Nur markierte Artikel (aus der Artikelverwaltung)", "Top - Artikel"},
        {"Alle Artikelgruppen", "", "Top - Artikelgruppen"}};
    rbAlleDatensaetze->SetCaption(QString::fromUtf8(texte[option][0]));
    rbNurMarkierte->SetCaption(QString::fromUtf8(texte[option][1]));
    lblTop->setText(QString::fromUtf8(texte[option][2]));
    // Needed before the next line: article groups hide the button for marked records, and it must
    // not stay checked while it cannot be seen.
    rbAlleDatensaetze->SetChecked(true);
    rbNurMarkierte->setVisible(option != 3);
}

int TfrmStatistik::GetOptionenIndex() const
{
    const TzdCheckBox *buttons[] = {rbKunden, rbKundengruppen, rbArtikel, rbArtikelgruppen};
    for (int i = 0; i < 4; ++i)
        if (buttons[i]->Checked())
            return i;
    return -1;
}

// The index follows the order of StatistikRadioGruppen, with the record selection as the last
// group. A button's position in its list is the value stored for it, so reordering a list changes
// the meaning of settings already saved.
QList<TzdCheckBox *> TfrmStatistik::RadioGruppe(int index) const
{
    switch (index) {
    case 0:
        return {rbKunden, rbKundengruppen, rbArtikel, rbArtikelgruppen};
    case 1:
        return {rbAlleAnzeigen, rbZeigeDie};
    case 2:
        return {rbUmsatz, rbMenge};
    case 3:
        return {Zeitraum.rbFrei, Zeitraum.rbMonat, Zeitraum.rbQuartal, Zeitraum.rbJahr};
    case 4:
        return {Vergleich.rbFrei, Vergleich.rbMonat, Vergleich.rbQuartal, Vergleich.rbJahr};
    default:
        return {rbAlleDatensaetze, rbNurMarkierte};
    }
}

void TfrmStatistik::LSSetupData(bool load)
{
    TSetup &setup = UserSetup();
    // The radio groups come first because checking a period button on loading runs ZeitraumKlick,
    // which fills the month or quarter list and sets today's values. The stored month, quarter and
    // year set further down would be lost in the reverse order. The comparison group is loaded
    // after the period group, so its kind wins if the stored two differ.
    for (int i = 0; i < 6; ++i) {
        QStringList values;
        for (int v = 0; v < StatistikRadioGruppen[i].Anzahl; ++v)
            values << QString::number(v);
        LSG(setup, load, QLatin1String(StatistikRadioGruppen[i].Key), RadioGruppe(i), values);
    }
    if (!load) {
        TStatistikWerte w;
        w.Sonstige = cbxSonstige->Checked();
        w.PeriodenVergl = cbxPeriodenvergleich->Checked();
        w.TopTenCnt = sedTopTen->value();
        w.Von = Zeitraum.dtpVon->date(), w.Bis = Zeitraum.dtpBis->date();
        w.Von2 = Vergleich.dtpVon->date(), w.Bis2 = Vergleich.dtpBis->date();
        // Months and quarters are stored as list indexes counted from 0, unlike in
        // TStatistikZeitraum; a list never filled stores -1.
        w.Monat = Zeitraum.cbMonate->currentIndex(), w.Quartal = Zeitraum.cbQuartal->currentIndex();
        w.Jahr = Zeitraum.sedJahr->value();
        w.Monat2 = Vergleich.cbMonate->currentIndex(), w.Quartal2 = Vergleich.cbQuartal->currentIndex();
        w.Jahr2 = Vergleich.sedJahr->value();
        w.ChkRe = cbxUmsatzRG->Checked(), w.ChkLs = cbxUmsatzLS->Checked(), w.ChkAb = cbxUmsatzAB->Checked();
        SaveStatistikWerte(setup, w);
        return;
    }
    const TStatistikWerte w = LoadStatistikWerte(setup);
    cbxSonstige->SetChecked(w.Sonstige);
    cbxPeriodenvergleich->SetChecked(w.PeriodenVergl);
    sedTopTen->setValue(w.TopTenCnt);
    // An invalid stored date leaves the field alone. Valid ones last only until the window is
    // shown, when showEvent sets its own dates.
    auto datum = [](QDateEdit *edit, const QDate &d) {
        if (d.isValid())
            edit->setDate(d);
    };
    datum(Zeitraum.dtpVon, w.Von), datum(Zeitraum.dtpBis, w.Bis);
    datum(Vergleich.dtpVon, w.Von2), datum(Vergleich.dtpBis, w.Bis2);
    // The limit keeps the index inside the list: 11 stays 11 with twelve months, while a list
    // still empty gives -1, no selection.
    Zeitraum.cbMonate->setCurrentIndex(std::min(w.Monat, int(Zeitraum.cbMonate->count()) - 1));
    Zeitraum.cbQuartal->setCurrentIndex(std::min(w.Quartal, int(Zeitraum.cbQuartal->count()) - 1));
    // A year never stored keeps this year (and the year before to compare).
    if (w.Jahr > 0)
        Zeitraum.sedJahr->setValue(w.Jahr);
    Vergleich.cbMonate->setCurrentIndex(std::min(w.Monat2, int(Vergleich.cbMonate->count()) - 1));
    Vergleich.cbQuartal->setCurrentIndex(std::min(w.Quartal2, int(Vergleich.cbQuartal->count()) - 1));
    if (w.Jahr2 > 0)
        Vergleich.sedJahr->setValue(w.Jahr2);
    cbxUmsatzRG->SetChecked(w.ChkRe);
    cbxUmsatzLS->SetChecked(w.ChkLs);
    cbxUmsatzAB->SetChecked(w.ChkAb);
}

void TfrmStatistik::LoadSetupData()
{
    LSSetupData(true);
    Auswertung->fraGrid->LoadGridSettings();
}

// OptionKlick runs here even if the option has not changed, so that captions and visible buttons
// agree with it and the selection returns to all records. With no option checked, the texts of
// option 0 are used.
void TfrmStatistik::showEvent(QShowEvent *event)
{
    // Every opening starts at today and tomorrow, and at all records.
    OptionKlick(std::max(GetOptionenIndex(), 0));
    const QDate heute = QDate::currentDate();
    Zeitraum.dtpVon->setDate(heute);
    Zeitraum.dtpBis->setDate(heute.addDays(1));
    Vergleich.dtpVon->setDate(heute.addYears(1));
    Vergleich.dtpBis->setDate(heute.addYears(1).addDays(1));
    btnStart->setFocus();
    TfrmZNBaseDialog::showEvent(event);
}

// Takes a copy of all choices. The comparison period is filled even when it is switched off, so
// readers must look at Vergleich first. A missing option would become Kunden here, which is why
// Starten tests for it beforehand.
TStatistikEinstellungen TfrmStatistik::Einstellungen() const
{
    TStatistikEinstellungen e;
    e.Option = TStatistikOption(std::max(GetOptionenIndex(), 0));
    e.Zeitraum = Zeitraum.Zeitraum();
    e.Vergleich = cbxPeriodenvergleich->Checked();
    e.Vergleichszeitraum = Vergleich.Zeitraum();
    e.Rechnungen = cbxUmsatzRG->Checked();
    e.Lieferscheine = cbxUmsatzLS->Checked();
    e.Auftragsbestaetigungen = cbxUmsatzAB->Checked();
    e.ZeigeDie = rbZeigeDie->Checked();
    e.Anzahl = sedTopTen->value();
    e.Menge = rbMenge->Checked();
    e.MitSonstigen = cbxSonstige->Checked();
    e.NurMarkierte = rbNurMarkierte->Checked();
    return e;
}

bool TfrmStatistik::Starten()
{
    if (GetOptionenIndex() < 0)
        return false;
    Statistik->Einstellungen = Einstellungen();
    // The result window is prepared before the run because the evaluation shows it from within its
    // own Starten. Both receive the same settings.
    Auswertung->Vorbereiten(Statistik->Einstellungen);
    return Statistik->Starten();
}

void TfrmStatistik::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_I && event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier)) {
        MsgBox(this, QStringLiteral("Statistikversion vom 12.12.2005"), MB_OK);
        return;
    }
    TfrmZNBaseDialog::keyPressEvent(event);
}

// QDialog leads both accept and reject here, so the choices are stored whatever the result is,
// including after "Beenden". Storing comes before the base call, while the window is still open
// and its controls hold the user's choices.
void TfrmStatistik::done(int result)
{
    Statistik->ClearArtikelMark();
    LSSetupData(false);
    Auswertung->fraGrid->SaveGridSettings();
    TfrmZNBaseDialog::done(result);
}
