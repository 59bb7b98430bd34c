#pragma once
// What the grid-frame tests design and bind alike: a column of a designed
// view (captioned by its field, the mark column "m"), and a user's marks of
// addresses bound to the table object the grid shows (the record numbers
// marked need an address of the same number).

#include "db/zndbobject.h"
#include "forms/zngridview.h"
#include "schema/markobj.h"

#include <memory>

inline TGridColumn TestGridColumn(const QString &name, const QString &field, bool visible = true)
{
    TGridColumn column;
    column.Name = name;
    column.FieldName = field;
    column.Caption = field.isEmpty() ? QStringLiteral("m") : field;
    column.Visible = visible;
    return column;
}

inline std::unique_ptr<TMark> TestAddressMarks(TZNDBProvider &provider, const QString &kuerzel, TZNDBObject *bound)
{
    auto marks = std::make_unique<TMark>(&provider);
    marks->Set_Benutzerkuerzel(kuerzel);
    marks->Set_ListField(QStringLiteral("MADRESSENLFDNR"));
    marks->BoundObject = bound;
    marks->Open();
    return marks;
}
