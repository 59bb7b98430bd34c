/*
 * Works out a table line's least height and finds the form's first table.
 */
#include "printing/llproject.h"

double TLLTableLine::Height() const
{
    if (HeightMm > 0)
        return HeightMm;
    // The default font is the floor: without cells a line is 4.23 mm high.
    double height = TLLFont().LineHeightMm();
    for (const TLLTableCell &cell : Cells)
        height = qMax(height, cell.Font.LineHeightMm());
    return height;
}

const TLLObject *TLLProject::TableObject() const
{
    for (const TLLObject &object : Objects)
        if (object.Kind == TLLObject::TKind::Table)
            return &object;
    return nullptr;
}
