#pragma once
// TfrmStSatzedit ("Steuersatz editieren"): the modal dialog of one tax rate
// of the options page "Steuersätze", run on the page's tax-rate object. A
// one-character code gets its leading blank when the code field is left and
// again at OK. OK refuses an empty code, then checks as every tax-rate dialog
// does (stsatzbaseedit.h); a code another rate has already keeps the dialog
// open with the base dialog's unique-key message. The codes of the income /
// expense product ("Kürzel Halvex") show only while that hand-over is active
// (company setting "FibuAktiv" "HX").

#include "options/stsatzbaseedit.h"

class TfrmStSatzedit : public TfrmStSatzBaseEdit {
    Q_OBJECT
public:
    explicit TfrmStSatzedit(QWidget *parent = nullptr);

    void dbedtSteuersatzExit();

    QLabel *lblHalvex = nullptr;
    TZNwwDBEdit *dbedtHalvex = nullptr, *dbedtHalvexAlt = nullptr;

protected:
    void StartCreate() override;
    bool CanPost() override;
};
