#pragma once
// The light table object of OFFPOS: the open items' own columns, without
// document, address, mark or calculated fields. For counting an address's
// open items and adding up their open amounts, and for stamping one
// document's item (BNKUEBERGAM) without reading its joins.
//
// A post derives JAHR, MONAT, WOCHE and QUARTAL from DATUM as TOffpos does;
// ART has no default here, a caller that inserts sets it.

#include "model/btobjmodell_openitems.h"

class TCustomQOffpos : public TBaseQOffpos {
public:
    using TBaseQOffpos::TBaseQOffpos;

    void InitFilter() override;
    // Raises EFilterSourceError (copying nothing) for a source of another class.
    void CopyFilter(const TZNDBObject &source) override;

    // One document's or one address's items; 0 clears; a record number
    // beyond 32 bits raises ERangeError. Both set: the items of that
    // document that also belong to that address.
    void Set_FltAuftragLfdnr(qint64 value);
    void Set_FltKundenLfdnr(qint64 value);

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void DoBeforePost() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    qint64 FFltAuftragLfdnr = 0;
    qint64 FFltKundenLfdnr = 0;
};
