#pragma once
// The hand-written tier of the plain group assignments (GRZUORD, model
// znqQGrZuord, nothing joined): the assignments of one address (the check
// marks of an address window's group tab) or the members of one group.
// Callers read all rows of an address at once (DisableFetchDynamic) and ask
// FindGruppe for each group they show.

#include "model/btobjmodell_addresses.h"

class TCustomQGrZuord : public TBaseQGrZuord {
public:
    using TBaseQGrZuord::TBaseQGrZuord;

    // 0 clears; each call rebuilds the select at the next Open.
    void Set_FltGruppeLfdnr(qint64 gruppeLfdnr);
    void Set_FltKundenLfdnr(qint64 kundenLfdnr);
    // The first read row of that group becomes current (no query).
    bool FindGruppe(qint64 gruppeLfdnr);

    void InitFilter() override;
    void CopyFilter(const TZNDBObject &source) override;

protected:
    void cbOnNewRecord() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    qint64 FFltGruppeLfdnr = 0;
    qint64 FFltKundenLfdnr = 0;
};
