/*
 * Searches the fetched rows from the first one on, comparing both sides in Latin1Upper, and leaves
 * the object on the match or back on its starting row.
 */
#include "model/latin1upper.h"

#include "db/zndbobject.h"

#include <QScopeGuard>

bool LocateLatin1NoCase(TZNDBObject &object, const QString &fieldName, const QString &value)
{
    object.Post();
    if (!object.ExistsDS())
        return false;
    TDataSet &rows = object.WorkDataset();
    const TField &field = rows.FieldByName(fieldName);
    const QString wanted = Latin1Upper(value);
    const TBookmark start = rows.Bookmark();
    object.DisableControls();
    // Switches the controls on again on both returns and on an exception.
    const auto enable = qScopeGuard([&] { object.EnableControls(); });
    for (rows.First(); !rows.Eof(); rows.Next())
        if (Latin1Upper(field.AsString()) == wanted)
            return true;
    rows.GotoBookmark(start);
    return false;
}
