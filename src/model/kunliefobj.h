#pragma once
// The hand-written tier of the further addresses of an address (KUNLIEF,
// model znqKunlief): pairs in which one address (KUNDENLFDNR) lists another
// (LFDNRZWEITADRESSE) as one of its delivery addresses; the joined address
// (ADR...) is the further one. Sorted by its number. Linked to a master
// address, the object lists that address's further addresses and new rows
// belong to it.

#include "model/adressenobj.h"

class TCustomKunlief : public TBaseKunlief {
public:
    using TBaseKunlief::TBaseKunlief;

    void Set_LinkAdressen(TCustomAdressen *adressen);
    void Set_FltKundenLfdnr(qint64 kundenLfdnr);
    void Set_FltLfdnrZweitadresse(qint64 lfdnr);

    void Init() override;

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void cbCalcFields() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    TCustomAdressen *FLinkAdressen = nullptr;
    TZNQueryFilterIntItem *FFltKundenLfdnr = nullptr;
    TZNQueryFilterIntItem *FFltLfdnrZweitadresse = nullptr;
};
