#pragma once
// The hand-written tier of the address links of the mail product
// (ADRESSENZUORD, model znqAdressenZuord): the address ADRESSENLFDNR is
// linked to the record ZIELLFDNR of kind ZIELTYP (zuordfilter.h); the address
// comes joined (ADR...). This program only reads the links. A fresh company
// of this program has no such table.

#include "model/btobjmodell_addresses.h"
#include "model/zuordfilter.h"

class TCustomAdressenZuord : public TBaseAdressenZuord {
public:
    using TBaseAdressenZuord::TBaseAdressenZuord;

    // 0 clears; each call rebuilds the select at the next Open.
    void Set_FltZielLfdnr(qint64 zielLfdnr);
    void Set_FltZielTyp(int zielTyp);

    void InitFilter() override;
    void CopyFilter(const TZNDBObject &source) override;

protected:
    void cbCalcFields() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    TZuordFilter FFilter;
};
