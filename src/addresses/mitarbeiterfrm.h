#pragma once
// TfrmMitarbeiter: the staff window ("Mitarbeiterverwaltung"): staff members and representatives; it prints
// without a print right.
// Everything else is the address window's (adressenfrm.h).

#include "addresses/adressenfrm.h"

class TfrmMitarbeiter : public TfrmAdressen {
    Q_OBJECT
public:
    explicit TfrmMitarbeiter(QWidget *parent = nullptr);
    static int GetRightIdent() { return 19; }

protected:
    TFormularPoolObject *TakePoolObject() override;
    TfraGridBase *CreateGrid(QWidget *parent) override;
    TFileDokumenter *Dokumenter() const override;
};
