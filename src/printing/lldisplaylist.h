#pragma once
// The pages a print job produces: per page a display list of drawing items
// in millimetres. Printer, preview, PDF and the text exports all replay the
// same lists, so what the preview shows is what the printer gets.

#include "printing/llproject.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

class QPageLayout;
class QPainter;

struct TLLDisplayItem {
    enum class TKind { Text, Line, Rect, Image };
    TKind Kind = TKind::Text;
    QRectF RectMm;         // Text: the box of its one line; Rect; Image
    QRectF FrameMm;        // Text: the frame of its object or table cell on this page
    QLineF LineMm;         // Line
    QString Text;
    TLLFont Font;
    TLLAlign Align = TLLAlign::Left;
    double PenWidthMm = 0; // Line, Rect: 0 draws no outline of a rectangle
    QColor PenColor = Qt::black;
    QColor FillColor;      // Rect: invalid for none
    QImage Picture;        // Image
    bool operator==(const TLLDisplayItem &) const = default;
};

struct TLLPage {
    double WidthMm = 210;
    double HeightMm = 297;
    std::vector<TLLDisplayItem> Items;
    bool operator==(const TLLPage &) const = default;
};
using TLLPages = std::vector<TLLPage>;

// The paper of the page, without margins (landscape when wider than high).
QPageLayout LLPageLayout(const TLLPage &page);
// Draws the page on a painter whose device starts at the paper's top left
// corner (a printer or PDF page without margins, an image of the page).
void PaintLLPage(QPainter &painter, const TLLPage &page);
// The page as an image of the given width in pixels (white paper).
QImage LLPageImage(const TLLPage &page, int widthPixels);
// One line per item, positions rounded to 0.01 mm: for comparing lists.
QString LLPageDump(const TLLPage &page);
// The texts of a page in reading order: items on one baseline (0.5 mm)
// form one line, joined by tabs.
QStringList LLPageTextLines(const TLLPage &page);
