#pragma once
// "Schnittstelle" / "Telefon": the user's telephone device and dialling
// rules, the caller recognition of the sibling program Sondrix and the
// numbers that must never be dialled. All keys are per user.
//
// The devices come from the telephony through the module registry
// (ServiceTAPIGeraete): while it offers none the device box stays disabled
// and empty, and the stored device is neither read nor written.

#include "options/einstseite.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TzdCheckBox;

namespace Options {

class TEinstTelefon : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstTelefon(TfrmEinstellungen &dialog);
    void LSTelefon(bool load);
    // "Sondrix starten": the sibling program from the program folder, told
    // which channel reaches this program.
    void btnSondrixStartClick();

    QComboBox *cbxTapiDevice;
    QLineEdit *edtAmtskennziffer, *edtTimeoutValue;
    // Linux dials through a command (the device "Wählbefehl") and lets one number pass the expensive-number check.
    QLineEdit *edtWaehlbefehl = nullptr, *edtHotline = nullptr;
    TzdCheckBox *chkTimeout, *chkSondrixStart, *chkSondrixStop;
    QPushButton *btnSondrixStart;
    QPlainTextEdit *memDangerousTel;
};

TEinstPage MakeEinstTelefon(TfrmEinstellungen &dialog);

} // namespace Options
