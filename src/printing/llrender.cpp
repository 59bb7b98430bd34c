/*
 * Turns the objects and table lines of a form into display items on a page, in millimetres. Values
 * come from expressions evaluated against the job's scope; an expression that fails is reported
 * there and the rendering carries on. Text takes two steps: it is first laid into a block of
 * wrapped lines, which can be measured, and then the block is rendered into a frame. A table
 * line's block also remembers how much of each cell is drawn, so that the same block can be
 * rendered again on the next page.
 */
#include "printing/llrender.h"

#include "base/diagnosissink.h"
#include "printing/llbarcode.h"
#include "printing/llconsts.h"

#include <cmath>

namespace {

// Cells keep this distance from their neighbours on both sides.
constexpr double kCellPaddingMm = 0.5;
// Absorbs rounding errors, so that a line that fits exactly is not pushed out by the last digit.
constexpr double kRenderToleranceMm = 0.001; // mm

// rect is the place of this one line, frame the area of the whole text or cell it belongs to.
TLLDisplayItem TextItem(const QRectF &rect, const QRectF &frame, const TLLTextLine &line, TLLAlign align)
{
    TLLDisplayItem item;
    item.Kind = TLLDisplayItem::TKind::Text;
    item.RectMm = rect;
    item.FrameMm = frame;
    item.Text = line.Text;
    item.Font = line.Font;
    item.Align = align;
    return item;
}

// Moves sideways only; the top stays at the frame's. With a width of 20 in a frame from 10 to 60,
// centred starts at 25 and right at 40.
QRectF Aligned(const QSizeF &size, const QRectF &frame, TLLAlign align)
{
    double left = frame.left();
    if (align == TLLAlign::Right)
        left = frame.right() - size.width();
    else if (align == TLLAlign::Center)
        left = frame.center().x() - size.width() / 2;
    return QRectF(QPointF(left, frame.top()), size);
}

void RenderPicture(const TLLObject &object, const QRectF &frame, const QRectF &visible,
                   const TLLCompiledProject &compiled, const ILLScope &scope, TLLPage &page)
{
    // A picture value is used directly; any other value is taken as the name of a file to load.
    const TLLValue value = LLEvaluate(object.Expression, compiled, scope);
    QImage picture = value.Kind == TLLValue::Picture ? value.PictureValue : QImage();
    const QString fileName = value.Kind == TLLValue::Picture ? QString() : value.ToText().trimmed();
    if (!fileName.isEmpty() && !picture.load(fileName))
        WriteDiagnosis(QStringLiteral("ListLabel"), QStringLiteral("Bild \"%1\" nicht lesbar").arg(fileName));
    if (picture.isNull())
        return;
    // As large as fits with its proportions kept: 400 x 200 pixels in a frame of 50 x 50 mm become
    // 50 x 25 mm.
    QRectF placed = Aligned(QSizeF(picture.size()).scaled(frame.size(), Qt::KeepAspectRatio), frame, object.Align);
    if (!visible.contains(placed)) {
        // Only the part inside may print: the picture's part that lies there.
        const QRectF inside = placed.intersected(visible);
        if (inside.isEmpty())
            return;
        // Pixels per millimetre, to translate the visible part into the picture's own pixels: with
        // 400 pixels on 50 mm, 10 mm cut off at the left drop the first 80 columns.
        const double sx = picture.width() / placed.width(), sy = picture.height() / placed.height();
        picture = picture.copy(QRectF((inside.left() - placed.left()) * sx, (inside.top() - placed.top()) * sy,
                                      inside.width() * sx, inside.height() * sy)
                                   .toRect());
        placed = inside;
    }
    TLLDisplayItem item;
    item.Kind = TLLDisplayItem::TKind::Image;
    item.RectMm = placed;
    item.Picture = picture;
    page.Items.push_back(item);
}

// A kind set in the object wins. Otherwise the variable's type decides, its low byte being the
// kind; a variable that is no barcode, or is also flagged as text, prints as Code 128.
int BarcodeKind(const TLLObject &object, const TLLCompiledProject &compiled, const TLLJobScope &scope)
{
    if (object.BarcodeKind >= 0)
        return object.BarcodeKind;
    const qint32 type = scope.TypeOf(compiled.Expression(object.Expression).SoleName());
    return (type & LL_BARCODE) && !(type & LL_TEXT) ? (type & 0xFF) : LLBarcodeCode128;
}

// The part of the line inside the rectangle (Liang-Barsky); false when none.
bool ClipLine(QLineF &line, const QRectF &rect)
{
    // t runs from 0 at the line's start to 1 at its end, and t0 to t1 is the part still inside.
    // For a line from x 0 to 100 and a rectangle from 20 to 80, the left edge gives t0 = 0.2 and
    // the right edge t1 = 0.8.
    double t0 = 0, t1 = 1;
    const double dx = line.dx(), dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - rect.left(), rect.right() - line.x1(), line.y1() - rect.top(),
                        rect.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: there is no crossing to compute, and dividing by p would fail.
        // The line is either outside altogether or not limited by this edge.
        if (qFuzzyIsNull(p[i])) {
            if (q[i] < -kRenderToleranceMm)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p means the line enters across this edge, positive that it leaves.
        if (p[i] < 0)
            t0 = qMax(t0, t);
        else
            t1 = qMin(t1, t);
    }
    if (t0 > t1)
        return false;
    line = QLineF(line.pointAt(t0), line.pointAt(t1));
    return true;
}

void RenderShape(const TLLObject &object, const QRectF &frame, const QRectF &visible, TLLPage &page)
{
    TLLDisplayItem item;
    item.PenWidthMm = object.PenWidthMm;
    item.PenColor = object.PenColor;
    if (object.Kind == TLLObject::TKind::Line) {
        item.Kind = TLLDisplayItem::TKind::Line;
        item.LineMm = QLineF(frame.topLeft(), frame.bottomRight());
        if (!ClipLine(item.LineMm, visible))
            return;
    } else {
        item.Kind = TLLDisplayItem::TKind::Rect;
        // The rectangle takes the visible part as its own shape, while a line is cut at the point
        // where it crosses the edge, which keeps its slope.
        item.RectMm = visible;
        item.FillColor = object.FillColor;
    }
    page.Items.push_back(item);
}

} // namespace

// Callers never see an error value: it is reported to the scope with the expression's text, and an
// empty TLLValue takes its place.
TLLValue LLEvaluate(const QString &expression, const TLLCompiledProject &compiled, const ILLScope &scope)
{
    const TLLValue value = compiled.Expression(expression).Evaluate(scope);
    if (value.Kind != TLLValue::Error)
        return value;
    scope.ReportError(QStringLiteral("%1: %2").arg(expression.trimmed(), value.TextValue));
    return TLLValue();
}

bool LLConditionHolds(const QString &condition, const TLLCompiledProject &compiled, const ILLScope &scope)
{
    if (condition.trimmed().isEmpty())
        return true;
    return LLEvaluate(condition, compiled, scope).ToBool();
}

namespace {

// The lines of the paragraphs' texts, wrapped to the width in the font.
TLLTextBlock WrappedBlock(const QStringList &lines, const TLLFont &font, double widthMm, bool shrink)
{
    TLLTextBlock block;
    // Spacing follows the full font even where single lines are set smaller, so the lines stay
    // evenly spaced.
    block.LineHeightMm = font.LineHeightMm();
    for (const QString &line : lines)
        LLWrapParagraph(line, font, widthMm, shrink, block.Lines);
    return block;
}

size_t LinesThatFit(const TLLTextBlock &block, double heightMm)
{
    // At least one line, even in a frame lower than that. The tolerance matters for exact frames:
    // 12.7 mm hold three lines of 10 pt (4.233 mm each), and a rounding error must not make that
    // two.
    return qMax<size_t>(1, size_t((heightMm + kRenderToleranceMm) / block.LineHeightMm));
}

bool Fits(const TLLTextBlock &block, double heightMm)
{
    return block.Lines.size() <= LinesThatFit(block, heightMm);
}

// A text too tall for its frame, set smaller as a whole: the largest size
// down to four fifths of the font's at which it fits; when none does, each
// line of the text keeps one line (set smaller or shortened with "…"), so
// that no line of an address is lost for a long name above it.
TLLTextBlock FittedBlock(const QStringList &lines, const TLLFont &font, double widthMm, double heightMm)
{
    TLLFont smaller = font;
    const double smallest = font.SizePt * 0.8;
    TLLTextBlock block = WrappedBlock(lines, font, widthMm, true);
    // Steps down by a tenth of a point, for 10 pt from 9.9 to 8.0. The 1e-9 keeps the last step
    // from being lost to the error summed up by the subtractions.
    for (smaller.SizePt = font.SizePt - 0.1; smaller.SizePt >= smallest - 1e-9; smaller.SizePt -= 0.1) {
        block = WrappedBlock(lines, smaller, widthMm, true);
        if (Fits(block, heightMm))
            return block;
    }
    // The smallest size rounded up to a tenth: 9.3 pt gives 7.44 and so 7.5. The 1e-6 keeps an
    // exact 8.0 from becoming 8.1.
    smaller.SizePt = std::ceil(smallest * 10 - 1e-6) / 10;
    TLLTextBlock single;
    single.LineHeightMm = smaller.LineHeightMm();
    for (const QString &line : lines) {
        std::vector<TLLTextLine> wrapped;
        LLWrapParagraph(line, smaller, widthMm, true, wrapped);
        if (wrapped.size() > 1)
            wrapped = {{LLEllipsis(line, smaller, widthMm), smaller}};
        single.Lines.insert(single.Lines.end(), wrapped.begin(), wrapped.end());
    }
    // If even one line each is too much, the block of the last size tried is returned, and
    // rendering cuts it.
    return Fits(single, heightMm) ? single : block;
}

} // namespace

TLLTextBlock LLTextBlock(const TLLObject &object, const TLLCompiledProject &compiled, const ILLScope &scope,
                         double widthMm, double heightMm)
{
    QStringList lines;
    for (const TLLParagraph &paragraph : object.Paragraphs) {
        const QString text = LLEvaluate(paragraph.Expression, compiled, scope).ToText();
        if (object.SkipEmptyParagraphs && text.trimmed().isEmpty())
            continue;
        // Line breaks inside a value start new lines, so one paragraph can add several.
        lines << LLSplitLineBreaks(text);
    }
    TLLTextBlock block = WrappedBlock(lines, object.Font, widthMm, object.ShrinkToFit);
    // Only a frame of fixed height calls for fitting: a text that may grow keeps its size, and a
    // height of 0 or less sets no limit.
    if (object.ShrinkToFit && !object.GrowHeight && heightMm > 0 && !Fits(block, heightMm))
        block = FittedBlock(lines, object.Font, widthMm, heightMm);
    return block;
}

// Returns false when lines were left out, so that the caller can tell a cut text from a whole one.
bool RenderLLTextBlock(const TLLTextBlock &block, const QRectF &frame, TLLAlign align, TLLPage &page)
{
    const size_t fit = LinesThatFit(block, frame.height());
    const size_t shown = qMin(fit, block.Lines.size());
    for (size_t i = 0; i < shown; ++i) {
        TLLTextLine line = block.Lines[i];
        // The last line that has room carries the "…" when more lines follow it.
        if (i + 1 == shown && shown < block.Lines.size())
            line.Text = LLEllipsis(line.Text, line.Font, frame.width());
        // No item for an empty line, but its room remains, as the position is computed from i.
        if (line.Text.isEmpty())
            continue;
        const QRectF rect(frame.left(), frame.top() + double(i) * block.LineHeightMm, frame.width(),
                          block.LineHeightMm);
        page.Items.push_back(TextItem(rect, frame, line, align));
    }
    return shown == block.Lines.size();
}

void RenderLLShape(const TLLObject &object, const QRectF &frame, const QRectF &visible,
                   const TLLCompiledProject &compiled, const TLLJobScope &scope, TLLPage &page)
{
    switch (object.Kind) {
    case TLLObject::TKind::Line:
    case TLLObject::TKind::Rectangle: RenderShape(object, frame, visible, page); break;
    case TLLObject::TKind::Picture: RenderPicture(object, frame, visible, compiled, scope, page); break;
    case TLLObject::TKind::Barcode: {
        const QString value = LLEvaluate(object.Expression, compiled, scope).ToText();
        DrawLLBarcode(BarcodeKind(object, compiled, scope), value, visible, object.PenWidthMm, page);
        break;
    }
    // These draw nothing here; their text goes through the block functions.
    case TLLObject::TKind::Text:
    case TLLObject::TKind::Table: break;
    }
}

// ---- table lines ----------------------------------------------------------------------------------

bool TLLLineBlock::Complete() const
{
    // A line whose cells are all empty has nothing left to draw from the outset, but it must still
    // be rendered once to take its height.
    if (!Started)
        return false;
    for (const TLLCellBlock &cell : Cells)
        if (cell.Drawn < cell.Lines.size())
            return false;
    return true;
}

double TLLLineBlock::RemainingMm() const
{
    // The least height counts only until the line has started; what is carried to the next page
    // needs just the room of its remaining text.
    double height = Started ? 0 : MinHeightMm;
    for (const TLLCellBlock &cell : Cells)
        height = qMax(height, double(cell.Lines.size() - cell.Drawn) * cell.LineHeightMm);
    return height;
}

TLLLineBlock LLLayTableLine(const TLLTableLine &line, const TLLCompiledProject &compiled, const ILLScope &scope,
                            double leftMm, double leftLimitMm, double rightLimitMm)
{
    TLLLineBlock block;
    block.MinHeightMm = line.Height();
    double x = leftMm;
    for (const TLLTableCell &cell : line.Cells) {
        // Cells are cut at the limits, but x advances by the full width, so later columns keep
        // their place. From 10 with a left limit of 20, a cell of 30 mm covers 20 to 40 and the
        // next starts at 40.
        const double left = qMax(x, leftLimitMm);
        x += cell.WidthMm;
        const double width = qMin(x, rightLimitMm) - left;
        if (width <= kRenderToleranceMm)
            continue;
        TLLCellBlock laid;
        laid.LeftMm = left;
        laid.WidthMm = width;
        laid.Align = cell.Align;
        laid.LineHeightMm = cell.Font.LineHeightMm();
        const QString text = LLEvaluate(cell.Expression, compiled, scope).ToText();
        laid.Lines = LLWrapText(text, cell.Font, qMax(0.0, width - 2 * kCellPaddingMm), cell.ShrinkToFit);
        // A cell without text must not claim a line, or it would raise a table line that is set
        // lower than its font.
        if (laid.Lines.size() == 1 && laid.Lines.front().Text.isEmpty())
            laid.Lines.clear();
        block.Cells.push_back(std::move(laid));
    }
    return block;
}

double RenderLLLineBlock(TLLLineBlock &block, double topMm, double roomMm, TLLPage &page)
{
    // Either the whole line fits, with its least height, or each cell gives as many lines as the
    // room holds. With 10 mm left, cells of three and one lines of 4.233 mm place two and one; the
    // next call draws the third.
    const bool whole = !block.Started && block.RemainingMm() <= roomMm + kRenderToleranceMm;
    // How many lines of each cell go on this page, and the height they take.
    std::vector<size_t> counts;
    double height = whole ? block.RemainingMm() : 0;
    for (const TLLCellBlock &cell : block.Cells) {
        const size_t left = cell.Lines.size() - cell.Drawn;
        const size_t fit = whole ? left : size_t((roomMm + kRenderToleranceMm) / cell.LineHeightMm);
        counts.push_back(qMin(left, fit));
        height = qMax(height, double(counts.back()) * cell.LineHeightMm);
    }
    for (size_t c = 0; c < block.Cells.size(); ++c) {
        TLLCellBlock &cell = block.Cells[c];
        // The frame has the height of the whole line for every cell, however little text the cell
        // holds.
        const QRectF frame(cell.LeftMm, topMm, cell.WidthMm, height);
        for (size_t i = 0; i < counts[c]; ++i) {
            const TLLTextLine &line = cell.Lines[cell.Drawn + i];
            if (line.Text.isEmpty())
                continue;
            const QRectF rect(cell.LeftMm + kCellPaddingMm, topMm + double(i) * cell.LineHeightMm,
                              qMax(0.0, cell.WidthMm - 2 * kCellPaddingMm), cell.LineHeightMm);
            page.Items.push_back(TextItem(rect, frame, line, cell.Align));
        }
        // Moved on only after the loop, which counts its lines from the old value.
        cell.Drawn += counts[c];
    }
    // If nothing fitted, the block stays unstarted, so that the next page treats it as a fresh
    // line with its least height.
    if (whole || height > 0)
        block.Started = true;
    return height;
}
