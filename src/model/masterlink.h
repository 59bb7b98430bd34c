#pragma once
// Master links of the position objects: a link holds the master table object
// and each Open binds its current record number, so the detail follows the
// master's current row.

#include "db/zndbobject.h"

// The master's current LFDNR; 0 when it holds no row (no detail row matches).
inline int MasterLfdnr(const TZNDBObject &master)
{
    return master.ExistsDS() ? master.Get_LFDNR() : 0;
}

// Binds the master's current LFDNR to the parameter, when there is a master.
inline void SetMasterParam(TParams &params, const QString &name, const TZNDBObject *master)
{
    if (master)
        params.ParamByName(name).SetAsInteger(MasterLfdnr(*master));
}
