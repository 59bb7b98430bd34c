#pragma once
// Draws the objects of a print form with the job's values into a page's
// display list: texts line by line ("¶" and line ends break the line),
// lines, rectangles, pictures (a picture variable or a picture file) and
// barcodes. Table lines are drawn row by row by the layout (lllayout.h).

#include "printing/llcompiledproject.h"
#include "printing/lldisplaylist.h"
#include "printing/lljobvalues.h"

#include <QPointF>

// Whether the condition admits the object or line; an empty one does.
bool LLConditionHolds(const QString &condition, const TLLCompiledProject &compiled, const ILLScope &scope);

// The text of an expression split into its lines.
QStringList LLTextLines(const QString &expression, const TLLCompiledProject &compiled, const ILLScope &scope);

// Draws one object other than a table, moved by the offset (labels), when
// its condition holds.
void RenderLLObject(const TLLObject &object, const TLLCompiledProject &compiled, const TLLJobScope &scope,
                    const QPointF &offsetMm, TLLPage &page);

// Draws one table line at its top; returns its height (the line's own, or
// more when a cell has several text lines).
double RenderLLTableLine(const TLLTableLine &line, const TLLCompiledProject &compiled, const ILLScope &scope,
                         const QPointF &topLeftMm, TLLPage &page);
// The height the line takes with the scope's values.
double LLTableLineHeight(const TLLTableLine &line, const TLLCompiledProject &compiled, const ILLScope &scope);
