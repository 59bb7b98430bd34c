#pragma once
// The two dialogs of the open-item postings (posting/opzahlung.h, opskonto.h):
//   TfrmOPZahlE ("Zahlungseingang buchen" / "Zahlungsausgang buchen"): the
//     amount, booking date, accounts, voucher and text of a payment on one
//     item, or the date and accounts for paying all marked items;
//   TfrmOPLoesch ("Den angewählten offenen Posten löschen?"): what deleting
//     an item shall include.
// Each is opened by its ShowDialog (rights check of its class, Init, freed);
// Prepare fills the controls and Finish reads them back, so tests drive the
// windows without their modal loop. The account lookup buttons belong to
// the Ledrano interface and stay hidden here. The documents module registers
// both as services that the program's start hands to the posting.

#include "forms/znbasedlg.h"
#include "posting/postingservices.h"

class QCheckBox;
class TzdDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class TfrmOPZahlE : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmOPZahlE(QWidget *parent = nullptr);
    static constexpr int HelpContext = 2110;

    static bool ShowDialog(TOPZahlE &daten);
    bool Init(TOPZahlE &daten);
    void Prepare(const TOPZahlE &daten);
    // The checks of the OK button; true when the dialog may close.
    bool btnOkClick();
    void Finish(TOPZahlE &daten) const;
    // An empty date picker reads as an invalid date.
    QDateTime Datum() const;
    void SetDatum(const QDateTime &datum);

    QGroupBox *GroupBox1;
    QLabel *lblZahltext, *lblZahlBetrag, *lblWae, *lblSkonto, *lblSkontoBis, *lblZahlEingangDatum, *lblZahlErlKto,
        *lblZahlGeldKto, *lblZahlBeleg, *lblZahlBuchtxt, *lblSchnittstelle;
    QLineEdit *edtZahlBetrag, *edtZahlErlKto, *edtZahlGeldKto, *edtZahlBeleg, *edtZahlBuchtxt;
    TzdDateEdit *dtpZahlEingangDatum;
    QPushButton *btnOk, *btnCancel, *btnHelp;
    // The lookup buttons of the two account edits: accounts chosen in
    // Ledrano, shown only while the company hands over to it.
    QAction *actZahlErlKtoDlg, *actZahlGeldKtoDlg;
    void edtZahlErlKtoCustomDlg();
    void edtZahlGeldKtoCustomDlg();

private:
    void DatumGeaendert();

    TOPZahlE FDaten;
};

class TfrmOPLoesch : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmOPLoesch(QWidget *parent = nullptr);
    static constexpr int HelpContext = 2115;

    static bool ShowDialog(TOPLoesch &daten);
    bool Init(TOPLoesch &daten);
    void Prepare(const TOPLoesch &daten);
    // The checks of the OK button; true when the dialog may close.
    bool btnOkClick();
    void Finish(TOPLoesch &daten) const;

    QStackedWidget *pgcMain;
    QWidget *tsStandard, *tsErweitert;
    QCheckBox *cbxDelOP, *cbxDelZahl, *cbxDelOP2, *cbxDelOPFibu, *cbxDelZahl2, *cbxDelZahlFibu, *cbxAusbuchen;
    QLabel *lblFoerderungsverluste, *lblKonto, *lblDatum;
    QLineEdit *edtKonto;
    TzdDateEdit *dtpDatum;

private:
    bool FErweitert = false;
};

void RegisterOPDialoge();
