#pragma once
// The hand-written tier of the group assignments with their group (GRZUORD,
// model znqGrZuord): one row puts one address (KUNDENLFDNR) into one group
// (GRUPPELFDNR) at ZUORDNUNGSDATUM; the group's columns come joined (GRP...).
// Used to set an address's groups from a text and to copy the template's
// groups to a new address. The address's group text (GRUPPE) is rewritten by
// whoever changes assignments.

#include "model/btobjmodell_addresses.h"

class TCustomGrZuord : public TBaseGrZuord {
public:
    using TBaseGrZuord::TBaseGrZuord;

    // 0 clears; each acts at the next Open.
    void Set_FltGruppeLfdnr(qint64 gruppeLfdnr);
    void Set_FltKundenLfdnr(qint64 kundenLfdnr);

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;

private:
    TZNQueryFilterIntItem *FFltGruppeLfdnr = nullptr;
    TZNQueryFilterIntItem *FFltKundenLfdnr = nullptr;
};
