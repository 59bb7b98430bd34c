#pragma once
// Draws the objects of a print form with the job's values into a page's
// display list: texts wrapped to their frames (lltextflow.h), lines,
// rectangles, pictures (a picture variable or a picture file) and
// barcodes, each into the part of its frame that may print. Table lines
// are laid out here and placed row by row by the layout (lllayout.h),
// which may split a line between the text lines of its cells.

#include "printing/llcompiledproject.h"
#include "printing/lldisplaylist.h"
#include "printing/lljobvalues.h"
#include "printing/lltextflow.h"

#include <QPointF>

// The value of an expression; an error value (a division by zero) is
// reported to the scope with the expression and prints as the empty text.
TLLValue LLEvaluate(const QString &expression, const TLLCompiledProject &compiled, const ILLScope &scope);
// Whether the condition admits the object or line; an empty one does.
bool LLConditionHolds(const QString &condition, const TLLCompiledProject &compiled, const ILLScope &scope);

// The lines of a text object in the width, with the height of one line.
struct TLLTextBlock {
    std::vector<TLLTextLine> Lines;
    double LineHeightMm = 0;
    double HeightMm() const { return double(Lines.size()) * LineHeightMm; }
};
// With heightMm, a text that shrinks to fit (and may not grow) and is too
// tall for the height is set smaller as a whole, down to four fifths of its
// size; when even that is too tall, each of its lines keeps one line, set
// smaller or shortened with "…", before lines at its end are cut.
TLLTextBlock LLTextBlock(const TLLObject &object, const TLLCompiledProject &compiled, const ILLScope &scope,
                         double widthMm, double heightMm = 0);
// The lines that fit in the frame's height (at least one); when some are
// left over, the last drawn ends with "…". False when lines were left over.
bool RenderLLTextBlock(const TLLTextBlock &block, const QRectF &frameMm, TLLAlign align, TLLPage &page);

// Draws a line, rectangle, picture or barcode into its frame (the part of
// it that may print), when its condition holds.
void RenderLLShape(const TLLObject &object, const QRectF &frameMm, const QRectF &visibleMm,
                   const TLLCompiledProject &compiled, const TLLJobScope &scope, TLLPage &page);

// One table line laid out with the scope's values: per cell its wrapped
// lines, and how many of them are drawn so far (a line split over pages).
struct TLLCellBlock {
    double LeftMm = 0, WidthMm = 0;
    TLLAlign Align = TLLAlign::Left;
    double LineHeightMm = 0;
    std::vector<TLLTextLine> Lines;
    size_t Drawn = 0;
};
struct TLLLineBlock {
    double MinHeightMm = 0;
    std::vector<TLLCellBlock> Cells;
    bool Started = false; // a part of it is drawn
    bool Complete() const;
    // The height of what is left to draw: the whole line, or the rest of its cells.
    double RemainingMm() const;
};
// The cells from leftMm; a cell reaching beyond the limits (the printable
// part) is cut there, a cell wholly beyond them left out.
TLLLineBlock LLLayTableLine(const TLLTableLine &line, const TLLCompiledProject &compiled, const ILLScope &scope,
                            double leftMm, double leftLimitMm, double rightLimitMm);
// Draws what is left of the line at the top, as far as the height allows
// (whole text lines of each cell); returns the height drawn.
double RenderLLLineBlock(TLLLineBlock &block, double topMm, double roomMm, TLLPage &page);
