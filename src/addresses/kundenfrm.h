#pragma once
// TfrmKunden: the customer window ("Kundenverwaltung"): the representative may be a staff member, a customer or
// a supplier, picked from their windows; the page "Tessaro" needs its right.
// Everything else is the address window's (adressenfrm.h).

#include "addresses/adressenfrm.h"

class TfrmKunden : public TfrmAdressen {
    Q_OBJECT
public:
    explicit TfrmKunden(QWidget *parent = nullptr);
    static int GetRightIdent() { return 17; }

protected:
    TFormularPoolObject *TakePoolObject() override;
    TfraGridBase *CreateGrid(QWidget *parent) override;
    TFileDokumenter *Dokumenter() const override;
};
