#pragma once
// TfrmZahlweiseEdit ("Zahlweise"): the modal dialog of one payment method of
// the options page "Allgemein" / "Lieferart / Zahlweise": its name and the
// footer texts that sales and purchase documents print for it. OK refuses an
// empty name, and a name another payment method has already, with the focus
// on the name and the dialog open.

#include "forms/znbaseeditdlg.h"

class TZNDBMemo;
class TZNwwDBEdit;

class TfrmZahlweiseEdit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    explicit TfrmZahlweiseEdit(QWidget *parent = nullptr);

    TZNwwDBEdit *dbedtZahlweise = nullptr;
    TZNDBMemo *dbmemAtrFusstext = nullptr, *dbmemBstFusstext = nullptr;

protected:
    void OkExecute() override;
    bool CanPost() override;
};
