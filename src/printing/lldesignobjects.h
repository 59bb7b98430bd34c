#pragma once
// What the designer does to a project: new objects with sensible first
// values, their captions in the object list, and the columns of a table
// (a column is one cell of the first header line and the same cell of the
// first data line).

#include "printing/llproject.h"

#include <QString>

// A new project of the kind: a list on A4; labels on an A4 sheet of 3 x 8
// labels of 70 x 37 mm (the usual 24-up sheet); cards on an A4 sheet of
// 2 x 2 cards in A6.
TLLProject LLNewDesignProject(int kind);
// A new object of the kind, named after the kind and the next free number;
// on a label or card it starts inside the first one.
TLLObject LLNewDesignObject(const TLLProject &project, TLLObject::TKind kind);
// "Text", "Linie", "Rechteck", "Bild", "Barcode" or "Tabelle".
QString LLObjectKindName(TLLObject::TKind kind);
// The entry of the object list: the kind and the name.
QString LLObjectCaption(const TLLObject &object);

struct TLLDesignColumn {
    QString Header;       // expression of the header cell
    QString Expression;   // expression of the data cell
    double WidthMm = 30;
};
int LLTableColumnCount(const TLLObject &table);
TLLDesignColumn LLTableColumn(const TLLObject &table, int index);
// Writes the column into the first header and data line (made when missing).
void LLSetTableColumn(TLLObject &table, int index, const TLLDesignColumn &column);
void LLAddTableColumn(TLLObject &table, const TLLDesignColumn &column);
void LLRemoveTableColumn(TLLObject &table, int index);
// Every cell of the table gets the font.
void LLSetTableFont(TLLObject &table, const TLLFont &font);
