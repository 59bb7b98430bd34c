#pragma once
// Finding a row of a table object by a name without regard to case, as the
// database's UPPER compares (Latin1Upper of base/zdstr.h).

#include "base/zdstr.h"

#include <QString>

class TZNDBObject;

// Makes the first fetched row whose text field equals value, compared in
// Latin1Upper and as a whole (no trimming, no partial match), the current row.
// Posts a pending edit first; false when the object holds no row or none
// matches (the current row stays then).
bool LocateLatin1NoCase(TZNDBObject &object, const QString &fieldName, const QString &value);
