#pragma once
// A column of the grids of the stock windows (stores, stock, bookings,
// serial numbers): bound to its field, captioned, of its width; a hidden
// column is one the user cannot show (the record number).

#include "forms/zngridview.h"

inline TGridColumn LagerGridSpalte(const char *name, const char *field, const char *caption, int width,
                                   bool hidden = false)
{
    TGridColumn column;
    column.Name = QLatin1String(name);
    column.FieldName = QLatin1String(field);
    column.Caption = QString::fromUtf8(caption);
    column.Width = width;
    column.Visible = !hidden;
    column.Hidden = hidden;
    return column;
}
