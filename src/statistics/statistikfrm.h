#pragma once
// TfrmStatistik: the sales statistics window, "Statistik". The user picks
// the evaluation (customers, customer groups, articles, article groups),
// the period and an optional comparison period, the revenue basis, all
// rows or a top N with an others row, the ranking and all or only the
// marked records; "Auswertung starten" runs the evaluation (TStatistik),
// whose result the window's result window shows.
//
// Opened by class name through the module registry, on the native
// connection the opening action has connected. The window is complete by
// itself: it loads its choices and the result grid's layout when it is made
// (LSSetupData(true) from LoadSetupData) and stores both when it closes
// (LSSetupData(false)); the dates always start at today and tomorrow and
// the selection at all records. The period group and the comparison group
// always show the same kind; the radio buttons run their click behaviour
// when code changes them, as the user's clicks do.

#include "forms/znbasedlg.h"
#include "statistics/statistikeinstellungen.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TStatistik;
class TfrmStatistikAuswertung;
class TzdCheckBox;

// The controls of one period group ("Zeitraum" or "Vergleichszeitraum").
struct TStatistikZeitraumGruppe {
    QGroupBox *Box = nullptr;
    TzdCheckBox *rbFrei = nullptr, *rbMonat = nullptr, *rbQuartal = nullptr, *rbJahr = nullptr;
    QDateEdit *dtpVon = nullptr, *dtpBis = nullptr;
    QLabel *lblBis = nullptr;
    QComboBox *cbMonate = nullptr, *cbQuartal = nullptr;
    QSpinBox *sedJahr = nullptr;
    TStatistikZeitraum Zeitraum() const;
};

class TfrmStatistik : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmStatistik(QWidget *parent = nullptr);
    ~TfrmStatistik() override;

    static int GetRightIdent() { return 55; }

    // Loads (true) or stores (false) the choices in the user's settings.
    void LSSetupData(bool load);
    void LoadSetupData() override;
    // A plain window: the program's form messages (reload settings, leave
    // edit mode) do not reach it, so a broadcast never resets the choices
    // of a running evaluation.
    void RcvFormMessage(TfrmZNBase *, int, qint64, const QString &) override {}
    // 0 Kunden ... 3 Artikelgruppen; -1 when none is checked.
    int GetOptionenIndex() const;
    // The run settings from the controls.
    TStatistikEinstellungen Einstellungen() const;
    // "Auswertung starten": false when nothing ran.
    bool Starten();

    TStatistikZeitraumGruppe Zeitraum, Vergleich;
    TzdCheckBox *cbxPeriodenvergleich = nullptr;
    TzdCheckBox *rbAlleAnzeigen = nullptr, *rbZeigeDie = nullptr, *rbUmsatz = nullptr, *rbMenge = nullptr;
    QSpinBox *sedTopTen = nullptr;
    QLabel *lblTop = nullptr;
    TzdCheckBox *cbxSonstige = nullptr;
    TzdCheckBox *cbxUmsatzRG = nullptr, *cbxUmsatzLS = nullptr, *cbxUmsatzAB = nullptr;
    TzdCheckBox *rbAlleDatensaetze = nullptr, *rbNurMarkierte = nullptr;
    TzdCheckBox *rbKunden = nullptr, *rbKundengruppen = nullptr, *rbArtikel = nullptr, *rbArtikelgruppen = nullptr;
    QPushButton *btnStart = nullptr, *btnBeenden = nullptr, *btnHilfe = nullptr;
    QLabel *lblCntAuftrag = nullptr;
    TfrmStatistikAuswertung *Auswertung = nullptr;
    std::unique_ptr<TStatistik> Statistik;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void BuildControls();
    QGroupBox *BuildZeitraum(TStatistikZeitraumGruppe &g, const QString &caption, bool vergleich);
    void ZeitraumKlick(TStatistikZeitraumGruppe &g, TZeitraumArt art, bool vergleich);
    void OptionKlick(int option);
    QList<TzdCheckBox *> RadioGruppe(int index) const;
};
