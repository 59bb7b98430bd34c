#include "printing/llrender.h"

#include "base/diagnosissink.h"
#include "printing/llbarcode.h"
#include "printing/llconsts.h"

#include <QRegularExpression>

bool LLConditionHolds(const QString &condition, const TLLCompiledProject &compiled, const ILLScope &scope)
{
    if (condition.trimmed().isEmpty())
        return true;
    return compiled.Expression(condition).Evaluate(scope).ToBool();
}

QStringList LLTextLines(const QString &expression, const TLLCompiledProject &compiled, const ILLScope &scope)
{
    static const QRegularExpression breaks(QStringLiteral("\u00B6|\r\n|\n|\r"));
    const QString text = compiled.Expression(expression).Evaluate(scope).ToText();
    return text.split(breaks);
}

namespace {

TLLDisplayItem TextItem(const QRectF &rect, const QString &text, const TLLFont &font, TLLAlign align)
{
    TLLDisplayItem item;
    item.Kind = TLLDisplayItem::TKind::Text;
    item.RectMm = rect;
    item.Text = text;
    item.Font = font;
    item.Align = align;
    return item;
}

void RenderText(const TLLObject &object, const TLLCompiledProject &compiled, const ILLScope &scope,
                const QRectF &rect, TLLPage &page)
{
    const double lineHeight = object.Font.LineHeightMm();
    double y = rect.top();
    for (const TLLParagraph &paragraph : object.Paragraphs)
        for (const QString &line : LLTextLines(paragraph.Expression, compiled, scope)) {
            if (y > rect.top() && y + lineHeight > rect.bottom() + 0.01)
                return; // the frame is full
            if (!line.isEmpty())
                page.Items.push_back(TextItem(QRectF(rect.left(), y, rect.width(), lineHeight), line, object.Font,
                                              object.Align));
            y += lineHeight;
        }
}

void RenderPicture(const TLLObject &object, const TLLCompiledProject &compiled, const ILLScope &scope,
                   const QRectF &rect, TLLPage &page)
{
    const TLLValue value = compiled.Expression(object.Expression).Evaluate(scope);
    QImage picture = value.Kind == TLLValue::Picture ? value.PictureValue : QImage();
    const QString fileName = value.Kind == TLLValue::Picture ? QString() : value.ToText().trimmed();
    if (!fileName.isEmpty() && !picture.load(fileName))
        WriteDiagnosis(QStringLiteral("ListLabel"), QStringLiteral("Bild \"%1\" nicht lesbar").arg(fileName));
    if (picture.isNull())
        return;
    const QSizeF fitted = QSizeF(picture.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    TLLDisplayItem item;
    item.Kind = TLLDisplayItem::TKind::Image;
    item.RectMm = QRectF(rect.topLeft(), fitted);
    item.Picture = picture;
    page.Items.push_back(item);
}

int BarcodeKind(const TLLObject &object, const TLLCompiledProject &compiled, const TLLJobScope &scope)
{
    if (object.BarcodeKind >= 0)
        return object.BarcodeKind & 0xFF;
    const qint32 type = scope.TypeOf(compiled.Expression(object.Expression).SoleName());
    return (type & LL_BARCODE) && !(type & LL_TEXT) ? (type & 0xFF) : LLBarcodeCode128;
}

void RenderBarcode(const TLLObject &object, const TLLCompiledProject &compiled, const TLLJobScope &scope,
                   const QRectF &rect, TLLPage &page)
{
    const QString value = compiled.Expression(object.Expression).Evaluate(scope).ToText();
    DrawLLBarcode(BarcodeKind(object, compiled, scope), value, rect, object.PenWidthMm, page);
}

void RenderShape(const TLLObject &object, const QRectF &rect, TLLPage &page)
{
    TLLDisplayItem item;
    item.PenWidthMm = object.PenWidthMm;
    item.PenColor = object.PenColor;
    if (object.Kind == TLLObject::TKind::Line) {
        item.Kind = TLLDisplayItem::TKind::Line;
        item.LineMm = QLineF(rect.topLeft(), rect.bottomRight());
    } else {
        item.Kind = TLLDisplayItem::TKind::Rect;
        item.RectMm = rect;
        item.FillColor = object.FillColor;
    }
    page.Items.push_back(item);
}

} // namespace

void RenderLLObject(const TLLObject &object, const TLLCompiledProject &compiled, const TLLJobScope &scope,
                    const QPointF &offsetMm, TLLPage &page)
{
    if (object.Kind == TLLObject::TKind::Table || !LLConditionHolds(object.Condition, compiled, scope))
        return;
    const QRectF rect = object.RectMm.translated(offsetMm);
    switch (object.Kind) {
    case TLLObject::TKind::Text: RenderText(object, compiled, scope, rect, page); break;
    case TLLObject::TKind::Line:
    case TLLObject::TKind::Rectangle: RenderShape(object, rect, page); break;
    case TLLObject::TKind::Picture: RenderPicture(object, compiled, scope, rect, page); break;
    case TLLObject::TKind::Barcode: RenderBarcode(object, compiled, scope, rect, page); break;
    case TLLObject::TKind::Table: break;
    }
}

namespace {

struct TCellLines {
    const TLLTableCell *Cell;
    QStringList Lines;
};

std::vector<TCellLines> CellLines(const TLLTableLine &line, const TLLCompiledProject &compiled,
                                  const ILLScope &scope, double &height)
{
    std::vector<TCellLines> cells;
    height = line.Height();
    for (const TLLTableCell &cell : line.Cells) {
        cells.push_back({&cell, LLTextLines(cell.Expression, compiled, scope)});
        height = qMax(height, cells.back().Lines.size() * cell.Font.LineHeightMm());
    }
    return cells;
}

} // namespace

double LLTableLineHeight(const TLLTableLine &line, const TLLCompiledProject &compiled, const ILLScope &scope)
{
    double height = 0;
    CellLines(line, compiled, scope, height);
    return height;
}

double RenderLLTableLine(const TLLTableLine &line, const TLLCompiledProject &compiled, const ILLScope &scope,
                         const QPointF &topLeftMm, TLLPage &page)
{
    double height = 0;
    double x = topLeftMm.x();
    for (const TCellLines &cell : CellLines(line, compiled, scope, height)) {
        const double lineHeight = cell.Cell->Font.LineHeightMm();
        double y = topLeftMm.y();
        for (const QString &text : cell.Lines) {
            if (!text.isEmpty())
                page.Items.push_back(
                    TextItem(QRectF(x, y, cell.Cell->WidthMm, lineHeight), text, cell.Cell->Font, cell.Cell->Align));
            y += lineHeight;
        }
        x += cell.Cell->WidthMm;
    }
    return height;
}
