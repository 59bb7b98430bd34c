#pragma once
// The table object of IMPAUFTRAG without its two memo columns XMLDATA and
// DEFDATA: the orders staged by the shop and file import before they are
// taken over into documents. Lists of staged orders never load the XML
// texts; the import writes and reads them with statements of its own.
//
// The orders of one document share its batch number (XMLID), and one row of
// the batch keeps the document and its definition for all of them (rows
// staged by older versions each keep their own copy). Deleting the row that
// keeps them hands them to another row of its batch first.
//
//   TZNObjHandle<TImpAuftragNoData> importe = TImpAuftragNoData::GetObjHandle();
//   importe->Set_FltAuftragnr(shopNummer);   // trimmed, case ignored
//   importe->Open();
//   if (!importe->ExistsDS()) { importe->Insert(); ... importe->Post(); }   // UEBERNOMMEN "N"

#include "model/btobjmodell_documents.h"
#include "model/datumbereich.h"

class TCustomImpAuftragNoData : public TBaseImpAuftragNoData {
public:
    using TBaseImpAuftragNoData::TBaseImpAuftragNoData;

    void InitFilter() override;
    // Hands the batch's document to another row of it first (see above).
    void Delete() override;
    // Raises EFilterSourceError (copying nothing) for a source of another class.
    void CopyFilter(const TZNDBObject &source) override;

    // The shop's order number: both sides trimmed and upper-cased; empty clears.
    void Set_FltAuftragnr(const QString &auftragnr);
    // The origin ("S1" ... "S5", "D"), compared exactly; empty clears.
    void Set_FltHerkunft(const QString &herkunft);
    // 0 any, 1 taken over, 2 not taken over.
    void Set_FltUebernommen(int value);
    // Bounds of DATUM as given; a null date clears.
    void Set_FltDatumVon(const QDateTime &value);
    void Set_FltDatumBis(const QDateTime &value);
    const TDatumBereich &FltDatum() const { return FFltDatum; }

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    TZNQueryFilterStringItem *FFltAuftragnr = nullptr;
    TZNQueryFilterSimpleStringItem *FFltHerkunft = nullptr;
    TZNQueryFilterBoolItem *FFltUebernommen = nullptr;
    TDatumBereich FFltDatum;
};
