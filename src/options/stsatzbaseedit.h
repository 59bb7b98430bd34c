#pragma once
// TfrmStSatzBaseEdit: what the two dialogs of a tax rate share
// (stsatzeditfrm.h, stsatzktoeditfrm.h): the code, description, valid-from
// date, percentage and old percentage, and the two substitute codes for other
// EU and other foreign countries, chosen from the two-character codes (a
// one-character code, stored " 1", is a rate of articles and positions and
// never a substitute). OK checks the percentage, the date and, when the
// percentage has no old value beside it, asks whether to enter one; then the
// base dialog posts. A descendant adds its own rows to Felder.

#include "forms/znbaseeditdlg.h"

class QGridLayout;
class QLabel;
class TZNDBDateEdit;
class TZNwwDBComboBox;
class TZNwwDBEdit;

class TfrmStSatzBaseEdit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    explicit TfrmStSatzBaseEdit(QWidget *parent = nullptr);

    TZNwwDBEdit *dbedtSteuersatz = nullptr, *dbedtBezeichnung = nullptr;
    TZNwwDBEdit *dbedtSteuer = nullptr, *dbedtSteuerAlt = nullptr;
    TZNDBDateEdit *dtpGueltigAb = nullptr;
    TZNwwDBComboBox *cbxSteuersatzEG = nullptr, *cbxSteuersatzSonst = nullptr;

protected:
    void StartCreate() override;
    // The checks of percentage, date and old percentage; false keeps the
    // dialog open (the message was shown, the field has the focus).
    bool ProzenteUndDatumOk();
    QGridLayout *Felder() const { return FFelder; }
    // A labelled row of the fields' grid; a second widget goes right of the first.
    void Zeile(const QString &caption, QWidget *field, QWidget *extra = nullptr);
    QLabel *Prozent();

private:
    void FillErsatzCodes();
    QGridLayout *FFelder = nullptr;
};

// A one-character tax code as stored: with its leading blank (" 7").
QString StSatzCode(const QString &code);
