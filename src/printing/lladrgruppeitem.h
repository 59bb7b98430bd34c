#pragma once
// TLLAdrGruppeItem: a text item that shows the groups of one address, the
// short names joined by ";" (procedure PRC_ADRESSGRUPPEN). The address comes
// from the current row of its table object: an address object's LFDNR, a
// position object's document address ATRKUNDENLFDNR, an address link's
// ADRLFDNR; any other object stands for no address (0).
//
// The item remembers the last record number and its text and asks the
// database only when the number changes, through one statement prepared at
// the first address; the lookups of one run share one read-only
// transaction, so a long list does not start and commit a transaction per
// row. The end of the run ends the transaction and forgets the text: the
// next run reads the groups afresh. It starts at 0 with the empty text,
// so rows without an address never cause a query.

#include "printing/llbaseitem.h"

#include <memory>

class TAdressGruppenAbfrage;
class TZNDBObject;
class TField;

class TLLAdrGruppeItem : public TLLBaseItem {
public:
    // Raises EAssertionFailed "TLLAdrGruppeItem: ZNDBObject ist nil"
    // without a table object.
    TLLAdrGruppeItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name,
                     TZNDBObject *dbObj);
    ~TLLAdrGruppeItem() override;

    QString Get_TEXT() const override;
    void Define() override { DefineValue(Get_TEXT()); }
    void RunEnded() override;

    // The group texts read from the database so far.
    int Abfragen() const { return FAbfragen; }

private:
    qint64 AdressenLfdnr() const;

    TZNDBObject *FDBObj;
    TField *FField = nullptr; // the column that holds the address, none for 0
    mutable qint64 FLfdnr = 0;
    mutable QString FText;
    mutable int FAbfragen = 0;
    // Prepared at the first address of a run, kept for the rows that follow.
    mutable std::unique_ptr<TAdressGruppenAbfrage> FAbfrage;
};
