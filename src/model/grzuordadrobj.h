#pragma once
// The hand-written tier of the group assignments with their address (GRZUORD,
// model znqGrZuordAdr): the members of one group for the group window. The
// joined address (ADR...) is written back when the row is posted, only the
// columns that were changed, so a change reaches every member of a group
// without opening each address and leaves another user's changes to other
// columns alone.

#include "model/btobjmodell_addresses.h"

class TCustomGrZuordAdr : public TBaseGrZuordAdr {
public:
    using TBaseGrZuordAdr::TBaseGrZuordAdr;

    void Set_FltGruppeLfdnr(qint64 gruppeLfdnr);
    void Set_FltKundenLfdnr(qint64 kundenLfdnr);

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;

private:
    TZNQueryFilterIntItem *FFltGruppeLfdnr = nullptr;
    TZNQueryFilterIntItem *FFltKundenLfdnr = nullptr;
};
