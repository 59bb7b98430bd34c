#pragma once
// TfrmArtStLstEdit ("Artikelstückliste ändern"): one component of a part
// list: its sort key and quantity, with the component's number and
// description and the line's purchase value, sales value and weight.
// Leaving a changed quantity rounds it to the quantity decimals.

#include "forms/znbaseeditdlg.h"

class QLabel;
class TCustomArtstlst;
class TZNwwDBEdit;

class TfrmArtStLstEdit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    using TfrmZNBaseEditDialog::TfrmZNBaseEditDialog;

    TCustomArtstlst &Zeile() const;
    void SetZNDBObject(TZNDBObject *object) override;

    TZNwwDBEdit *dbedtSortierung = nullptr, *dbedtMenge = nullptr;
    QLabel *lblArtikel = nullptr, *lblWerte = nullptr;

protected:
    void StartCreate() override;

private:
    void MengeVerlassen();
};
