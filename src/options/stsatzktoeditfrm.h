#pragma once
// TfrmStsatzKtoEdit ("Steuer-Konten für Fibu-Schnittstelle"): the accounts of
// one tax rate for the accounting hand-over, each with the account before
// the valid-from date beside it, on the rate's other fields. The code is
// shown, not edited; OK checks as every tax-rate dialog does
// (stsatzbaseedit.h) and posts.

#include "options/stsatzbaseedit.h"

class TfrmStsatzKtoEdit : public TfrmStSatzBaseEdit {
    Q_OBJECT
public:
    explicit TfrmStsatzKtoEdit(QWidget *parent = nullptr);

protected:
    bool CanPost() override;
};
