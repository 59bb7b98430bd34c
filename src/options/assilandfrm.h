#pragma once
// TfrmAssiLand ("Land wählen"): adapts a company to its country in one step.
// For "Deutschland", "Österreich" or "Schweiz" OK writes the tax name, the
// currency, the four tax rates that depend on the country (" 1", " 2", "11",
// "12": an existing rate keeps its other fields, a missing one is added with
// code, percentages and date only), the home and EU countries and the bank
// code check, then offers to go on with the company data in the options.
// "&Abbruch" changes nothing.
//
// A rate that cannot be written ends OK with the error report and the
// dialog open; what was written before stays, and OK again completes it.
//
// The shell opens it after a new company was made and on a first start with
// few documents (the module service ServiceLandAssistent).

#include "forms/znbasedlg.h"

class QPushButton;
class QRadioButton;

class TfrmAssiLand : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmAssiLand(QWidget *parent = nullptr);

    // The dialog, modally; true when it closed with OK.
    static bool Zeigen();

    void actBtnOkExecute();

    QRadioButton *rbDeutschland = nullptr, *rbOesterreich = nullptr, *rbSchweiz = nullptr;
    QPushButton *btnOk = nullptr, *btnAbbruch = nullptr;

private:
    void LandSchreiben();
};

// The shared tax-rate object on the rate with the code, in edit; a new row
// with that code when there is none. The caller sets the rest and posts.
void SetStSatz(const QString &code);
