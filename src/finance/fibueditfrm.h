#pragma once
// TfrmFibuEdit ("Fibu-Buchung ändern"): one waiting booking line, opened by
// the bookings window through SimpleEdit with its mark store. "&markiert"
// shows the line's mark and sets it on OK; "erneut übergeben" clears the
// transfer stamps, so that the line counts as not yet handed over.

#include "forms/znbaseeditdlg.h"

class QCheckBox;
class QPushButton;
class TZNDBMemo;
class TZNwwDBEdit;

class TfrmFibuEdit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    using TfrmZNBaseEditDialog::TfrmZNBaseEditDialog;

    void ErneutUebergeben();

    QCheckBox *cbxMarkiert = nullptr;
    QPushButton *btnErneutUebergeben = nullptr;
    TZNDBMemo *dbmemBemerkung = nullptr, *dbmemFehlertext = nullptr;

protected:
    void StartCreate() override;
    void showEvent(QShowEvent *event) override;
    // The mark first, then the post.
    void OkExecute() override;

private:
    TZNwwDBEdit *Feld(const char *feld, bool nurLesen = false);
};
