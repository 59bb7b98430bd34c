#pragma once
// A free filter of one text condition on a column, as the filter editor
// makes it: OneTextCondition("BENUTZER", "KUERZEL", foBegins, "U").

#include "db/znfilteritems.h"

inline TFilterItems OneTextCondition(const QString &table, const QString &field, TFilterOP op, const QString &value)
{
    TFilterItems items;
    TFilterItem &item = items.Add();
    item.TableName = table;
    item.FieldName = field;
    item.Op = op;
    item.SValue = value;
    return items;
}
