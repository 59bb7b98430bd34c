#pragma once
// The table object of ZAHLWEISE: the payment methods, one unique name per
// row (ZAHLWEISE_UK), each with the footer text of sales documents
// (ATRFUSSTEXT) and of purchase documents (BSTFUSSTEXT). A document keeps
// the name of its payment method as text; its print finds the row by name.
//
//   zahlweise->Set_FltZahlweise(auftrag->Get_ZAHLWEISE());   // case ignored
//   zahlweise->Open();

#include "model/btobjmodell_documents.h"

class TCustomZahlweise : public TBaseZahlweise {
public:
    using TBaseZahlweise::TBaseZahlweise;

    // Compared without regard to letter case, by the object's filter kind;
    // empty clears.
    void Set_FltZahlweise(const QString &name);
    QString Get_FltZahlweise() const;

protected:
    void InitOnce() override;

private:
    TZNQueryFilterStringItem *FFltZahlweise = nullptr;
};
