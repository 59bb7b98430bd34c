#pragma once
// The table object of the articles a customer bought or a supplier supplied:
// the positions of one address's documents (inner join, so a position whose
// document is gone is not listed) with the few document columns the lists
// show. Read only.
//
//   TZNObjHandle<TKunArt> artikel = TKunArt::GetObjHandle();
//   artikel->Set_LinkAdressen(kunde.get());   // the master's current address
//   artikel->Set_FltRG(true);
//   artikel->Set_FltJahr(2024);               // the positions' own JAHR
//   artikel->Open();                          // by AUFTRAGNR, then POS
//
// The address decides the side (customers have sales documents, suppliers
// purchase documents), so there is no side filter. Its print takes the kind
// flags over with TCustomAtrpos::CopyKunArtFilter.

#include "model/atrartfilter.h"
#include "model/btobjmodell_documents.h"

class TCustomKunArt : public TAtrArtFilter<TBaseKunArt> {
public:
    using TAtrArtFilter::TAtrArtFilter;

    void Init() override;
    void InitFilter() override;
    // Raises EFilterSourceError (copying nothing) for a source of another class.
    void CopyFilter(const TZNDBObject &source) override;

    // The address (not owned); none removes the link. Init clears it.
    void Set_LinkAdressen(const TZNDBObject *adresse);
    // Normal positions: ART "Pos" or NULL.
    void Set_FltPos(bool value);
    bool Get_FltPos() const { return FFltPos; }
    // 0 clears.
    void Set_FltJahr(int jahr);
    // 0 any, 1 only "J", 2 only "N".
    void Set_FltErledigt(int value);
    void Set_FltGebucht(int value);
    void Set_FltPositionAnzeigen(int value);

protected:
    void InitOnce() override;
    void cbCalcFields() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    const TZNDBObject *FLinkAdressen = nullptr;
    bool FFltPos = false;
    TZNQueryFilterBoolItem *FFltErledigt = nullptr;
    TZNQueryFilterBoolItem *FFltGebucht = nullptr;
    TZNQueryFilterIntItem *FFltJahr = nullptr;
    TZNQueryFilterBoolItem *FFltPositionAnzeigen = nullptr;
};
