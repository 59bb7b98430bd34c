#pragma once
// TfrmLieferanten: the supplier window ("Lieferantenverwaltung").
// Everything else is the address window's (adressenfrm.h).

#include "addresses/adressenfrm.h"

class TfrmLieferanten : public TfrmAdressen {
    Q_OBJECT
public:
    explicit TfrmLieferanten(QWidget *parent = nullptr);
    static int GetRightIdent() { return 18; }

protected:
    TFormularPoolObject *TakePoolObject() override;
    TfraGridBase *CreateGrid(QWidget *parent) override;
    TFileDokumenter *Dokumenter() const override;
};
