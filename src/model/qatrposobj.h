#pragma once
// The plain table object of ATRPOS, without joins: the document editor's
// positions tree and the posting engine read and write the lines of a
// document through it.
//
//   TZNObjHandle<TQAtrpos> positionen = TQAtrpos::GetObjHandle();
//   positionen->Set_LinkAtrBst(auftrag.get());   // or Set_FltAuftragLfdnr(lfdnr)
//   positionen->Open();                          // in POS order
//   positionen->Insert();                        // "Pos", posted, printed, priced
//   positionen->Set_AUFTRAGLFDNR(auftrag->Get_LFDNR());
//   positionen->Set_POS(10);
//   positionen->Post();
//
// The link and the document-number filter select the same column; set
// together, the number wins. AUFTRAGLFDNR, POS and the period columns of a
// new line are the writer's to set.

#include "model/atrposkinds.h"
#include "model/btobjmodell_documents.h"

class TCustomQAtrpos : public TAtrposKinds<TBaseQAtrpos> {
public:
    using TAtrposKinds::TAtrposKinds;

    void Init() override;
    void InitFilter() override;
    // Raises EFilterSourceError (copying nothing) for a source of another class.
    void CopyFilter(const TZNDBObject &source) override;

    // The document (not owned); none removes the link. Init clears it.
    void Set_LinkAtrBst(const TZNDBObject *auftrag);
    // The record number of the document; 0 clears. A record number is a
    // 32-bit integer: a larger value raises ERangeError and changes nothing.
    void Set_FltAuftragLfdnr(qint64 lfdnr);
    qint64 Get_FltAuftragLfdnr() const { return FFltAuftragLfdnr; }

protected:
    void cbOnNewRecord() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    const TZNDBObject *FLinkAtrBst = nullptr;
    qint64 FFltAuftragLfdnr = 0;
};
