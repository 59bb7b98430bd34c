/*
 * Replays a page's display list onto a painter, as an image, as a comparison dump or as plain text
 * lines. PaintLLPage scales the painter so that one unit is a hundredth of a millimetre, then
 * paints the items in list order, so later items cover earlier ones. LLPageImage goes through the
 * same painting on a white image. The dump and the text lines read the items directly and need no
 * painter.
 */
#include "printing/lldisplaylist.h"

#include "printing/lltextflow.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <algorithm>

namespace {

// Painting works in hundredths of a millimetre: fonts take integer pixel
// sizes, and at this scale their rounding stays far below what shows.
constexpr double kUnitsPerMm = LLUnitsPerMm;

// Converts millimetres to painter units, so a label box of 70 x 37 mm becomes 7000 x 3700.
QRectF Units(const QRectF &mm)
{
    return {mm.x() * kUnitsPerMm, mm.y() * kUnitsPerMm, mm.width() * kUnitsPerMm, mm.height() * kUnitsPerMm};
}

QPen Pen(const TLLDisplayItem &item)
{
    QPen pen(item.PenColor);
    pen.setWidthF(item.PenWidthMm * kUnitsPerMm);
    return pen;
}

Qt::Alignment Alignment(TLLAlign align)
{
    const Qt::Alignment horizontal =
        align == TLLAlign::Center ? Qt::AlignHCenter : (align == TLLAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
    return horizontal | Qt::AlignVCenter;
}

// The painter keeps the font of the text painted last: most texts of a page
// share one font, and a font set anew must find its glyphs anew.
class TPaintFonts {
public:
    void Use(QPainter &painter, const TLLFont &font)
    {
        // The cache is right only as long as nothing else sets the painter's font between two
        // texts. FSet makes the first text set its font even when it equals a default TLLFont.
        if (FSet && font == FFont)
            return;
        FFont = font;
        FSet = true;
        painter.setFont(LLPaintFont(font));
    }

private:
    bool FSet = false;
    TLLFont FFont;
};

void PaintItem(QPainter &painter, const TLLDisplayItem &item, TPaintFonts &fonts)
{
    switch (item.Kind) {
    case TLLDisplayItem::TKind::Text:
        fonts.Use(painter, item.Font);
        painter.setPen(item.PenColor);
        painter.drawText(Units(item.RectMm), int(Alignment(item.Align) | Qt::TextDontClip), item.Text);
        break;
    case TLLDisplayItem::TKind::Line:
        painter.setPen(Pen(item));
        painter.drawLine(QLineF(item.LineMm.p1() * kUnitsPerMm, item.LineMm.p2() * kUnitsPerMm));
        break;
    case TLLDisplayItem::TKind::Rect:
        // A pen of width 0 would still draw a hairline in Qt, so a missing outline needs NoPen.
        // The brush is set for each rectangle, or the fill of the one before would show.
        painter.setPen(item.PenWidthMm > 0 ? Pen(item) : QPen(Qt::NoPen));
        painter.setBrush(item.FillColor.isValid() ? QBrush(item.FillColor) : QBrush(Qt::NoBrush));
        painter.drawRect(Units(item.RectMm));
        break;
    case TLLDisplayItem::TKind::Image:
        painter.drawImage(Units(item.RectMm), item.Picture);
        break;
    }
}

QString Mm(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

QPageLayout LLPageLayout(const TLLPage &page)
{
    const bool landscape = page.WidthMm > page.HeightMm;
    // QPageSize gets the upright size and the orientation turns it: 297 x 210 becomes 210 x 297
    // with Landscape. A square page counts as portrait.
    const QSizeF portrait = landscape ? QSizeF(page.HeightMm, page.WidthMm) : QSizeF(page.WidthMm, page.HeightMm);
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

void PaintLLPage(QPainter &painter, const TLLPage &page)
{
    const QPaintDevice *device = painter.device();
    const double dotsPerMm = device->logicalDpiX() / 25.4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // At 254 dpi there are 10 dots per millimetre, so the factor is 0.1 dots per unit. Each axis
    // uses its own resolution, and restore undoes the scale for the caller.
    painter.scale(dotsPerMm / kUnitsPerMm, device->logicalDpiY() / 25.4 / kUnitsPerMm);
    TPaintFonts fonts;
    for (const TLLDisplayItem &item : page.Items)
        PaintItem(painter, item, fonts);
    painter.restore();
}

QImage LLPageImage(const TLLPage &page, int widthPixels)
{
    const double dotsPerMm = double(widthPixels) / page.WidthMm;
    // At 840 pixels for 210 mm there are 4 pixels per millimetre, so 297 mm give 1188 rows.
    // WidthMm must not be 0; a very flat page keeps one row.
    QImage image(widthPixels, qMax(1, qRound(page.HeightMm * dotsPerMm)), QImage::Format_RGB32);
    // PaintLLPage takes its scale from this resolution, so it must be set before the painter
    // opens.
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintLLPage(painter, page);
    return image;
}

QString LLPageDump(const TLLPage &page)
{
    QStringList lines{QStringLiteral("page %1 x %2").arg(Mm(page.WidthMm), Mm(page.HeightMm))};
    for (const TLLDisplayItem &item : page.Items) {
        const QRectF &r = item.RectMm;
        switch (item.Kind) {
        case TLLDisplayItem::TKind::Text:
            // The strings go into one arg call, so a %1 inside the item's text is not taken as a
            // placeholder.
            lines << QStringLiteral("text %1 %2 %3 %4 %5 %6%7 \"%8\"")
                         .arg(Mm(r.x()), Mm(r.y()), Mm(r.width()), Mm(r.height()), item.Font.Family,
                              QString::number(item.Font.SizePt), item.Font.Bold ? QStringLiteral("b") : QString(),
                              item.Text);
            break;
        case TLLDisplayItem::TKind::Line:
            lines << QStringLiteral("line %1 %2 %3 %4 %5")
                         .arg(Mm(item.LineMm.x1()), Mm(item.LineMm.y1()), Mm(item.LineMm.x2()), Mm(item.LineMm.y2()),
                              Mm(item.PenWidthMm));
            break;
        case TLLDisplayItem::TKind::Rect:
            lines << QStringLiteral("rect %1 %2 %3 %4 %5 %6")
                         .arg(Mm(r.x()), Mm(r.y()), Mm(r.width()), Mm(r.height()), Mm(item.PenWidthMm),
                              item.FillColor.isValid() ? item.FillColor.name() : QStringLiteral("-"));
            break;
        case TLLDisplayItem::TKind::Image:
            lines << QStringLiteral("image %1 %2 %3 %4 %5x%6")
                         .arg(Mm(r.x()), Mm(r.y()), Mm(r.width()), Mm(r.height()))
                         .arg(item.Picture.width())
                         .arg(item.Picture.height());
            break;
        }
    }
    return lines.join(u'\n');
}

QStringList LLPageTextLines(const TLLPage &page)
{
    std::vector<const TLLDisplayItem *> texts;
    for (const TLLDisplayItem &item : page.Items)
        if (item.Kind == TLLDisplayItem::TKind::Text && !item.Text.isEmpty())
            texts.push_back(&item);
    std::stable_sort(texts.begin(), texts.end(), [](const TLLDisplayItem *a, const TLLDisplayItem *b) {
        return a->RectMm.bottom() < b->RectMm.bottom();
    });
    QStringList lines;
    std::vector<const TLLDisplayItem *> line;
    auto flush = [&] {
        std::stable_sort(line.begin(), line.end(),
                         [](const TLLDisplayItem *a, const TLLDisplayItem *b) { return a->RectMm.x() < b->RectMm.x(); });
        QStringList parts;
        for (const TLLDisplayItem *item : line)
            parts << item->Text;
        lines << parts.join(u'\t');
        line.clear();
    };
    for (const TLLDisplayItem *item : texts) {
        // The distance is measured from the first, highest text of the line, so it cannot creep:
        // bottoms 100.0, 100.4 and 100.8 give two lines, the third text starting a new one.
        if (!line.empty() && item->RectMm.bottom() - line.front()->RectMm.bottom() > 0.5)
            flush();
        line.push_back(item);
    }
    if (!line.empty())
        flush();
    return lines;
}
