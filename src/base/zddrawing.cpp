// Lines, the banded gradient, the message box footer and JPEG resources.

#include "base/zdgraphics.h"

#include "base/zngraphics.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdlib>

namespace {

struct TChannels {
    int R;
    int G;
    int B;
};

TChannels ChannelsOf(TColor color)
{
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

void FillSolid(QPainter &painter, const QRect &rect, TColor color)
{
    painter.fillRect(rect, ColorToQColor(color));
}

// The band that covers [from, to) along the direction's axis and the whole
// rectangle across it.
QRect BandRect(const TRect &rect, bool vertical, int from, int to)
{
    if (vertical)
        return QRect(rect.Left, from, rect.Right - rect.Left, to - from);
    return QRect(from, rect.Top, to - from, rect.Bottom - rect.Top);
}

void HorizontalLine(QPainter &painter, const TRect &rect, int y, TColor from, TColor to)
{
    const TRect line{rect.Left, y, rect.Right, y + 1};
    GradientFillRect(painter, line, from, to, gdLeftToRight, rect.Right - rect.Left);
}

} // namespace

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const qint64 product = qint64(a) * b;
    const qint64 magnitude = (std::llabs(product) + std::llabs(qint64(c)) / 2) / std::llabs(qint64(c));
    return int((product < 0) != (c < 0) ? -magnitude : magnitude);
}

QRect ToQRect(const TRect &rect)
{
    return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

TRect ToTRect(const QRect &rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

void DrawLine(QPainter &painter, int x1, int y1, int x2, int y2)
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int steps = qMax(std::abs(dx), std::abs(dy));
    if (steps == 0)
        return;
    if (steps == 1) {
        painter.drawPoint(x1, y1);
        return;
    }
    // The last pixel before the end point along the longer axis.
    const int lastX = x1 + MulDiv(dx, steps - 1, steps);
    const int lastY = y1 + MulDiv(dy, steps - 1, steps);
    painter.drawLine(x1, y1, lastX, lastY);
}

void Polyline(QPainter &painter, TColor color, const QList<QPoint> &points)
{
    QPen pen = painter.pen();
    pen.setColor(ColorToQColor(color));
    painter.setPen(pen);
    for (qsizetype i = 1; i < points.size(); ++i)
        DrawLine(painter, points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
}

void Frame3D(QPainter &painter, TBevelEdges edges, TRect &rect, TColor topColor, TColor bottomColor, int width)
{
    painter.save();
    QPen pen(ColorToQColor(topColor));
    pen.setWidth(1);
    painter.setPen(pen);
    --rect.Right;
    --rect.Bottom;
    const QColor top = ColorToQColor(topColor);
    const QColor bottom = ColorToQColor(bottomColor);
    for (; width > 0; --width) {
        pen.setColor(top);
        painter.setPen(pen);
        if (edges & beLeft)
            DrawLine(painter, rect.Left, rect.Bottom, rect.Left, rect.Top);
        if (edges & beTop)
            DrawLine(painter, rect.Left, rect.Top, rect.Right, rect.Top);
        pen.setColor(bottom);
        painter.setPen(pen);
        if (edges & beRight)
            DrawLine(painter, rect.Right, rect.Top, rect.Right, rect.Bottom);
        if (edges & beBottom)
            DrawLine(painter, rect.Right, rect.Bottom, rect.Left - 1, rect.Bottom);
        rect = {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    }
    ++rect.Right;
    ++rect.Bottom;
    painter.restore();
}

void GradientFillRect(QPainter &painter, const TRect &rect, TColor startColor, TColor endColor,
                      TzdGradientDirection direction, int colors)
{
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top)
        return;
    startColor = ColorToRGB(startColor);
    endColor = ColorToRGB(endColor);
    if (colors < 2 || startColor == endColor) {
        FillSolid(painter, ToQRect(rect), startColor);
        return;
    }
    const bool forward = direction == gdTopToBottom || direction == gdLeftToRight;
    const bool vertical = direction == gdTopToBottom || direction == gdBottomToTop;
    const TChannels base = ChannelsOf(forward ? startColor : endColor);
    const TChannels other = ChannelsOf(forward ? endColor : startColor);
    const TChannels delta{other.R - base.R, other.G - base.G, other.B - base.B};

    const int start = vertical ? rect.Top : rect.Left;
    const int end = vertical ? rect.Bottom : rect.Right;
    const int extent = end - start;
    const int bands = qMax(2, qMin(colors, extent));
    const int bandSize = extent / bands;
    if (bandSize > 0) {
        for (int i = 0; i < bands; ++i) {
            const TColor color = RGB(base.R + MulDiv(delta.R, i, bands - 1), base.G + MulDiv(delta.G, i, bands - 1),
                                     base.B + MulDiv(delta.B, i, bands - 1));
            FillSolid(painter, BandRect(rect, vertical, start + i * bandSize, start + (i + 1) * bandSize), color);
        }
    }
    // What the whole bands leave over at the far end keeps one colour.
    const int remainder = extent % bands;
    if (remainder > 0)
        FillSolid(painter, BandRect(rect, vertical, end - remainder, end), forward ? endColor : startColor);
}

void PaintVistaThemeDialog(QPainter &painter, const TRect &rect, int footerHeight)
{
    const int footerTop = rect.Bottom - footerHeight;
    FillSolid(painter, QRect(rect.Left, footerTop - 5, rect.Right - rect.Left, 1), 0xC3B195);
    HorizontalLine(painter, rect, footerTop - 4, 0xE8DED0, 0xDDC1A0);
    HorizontalLine(painter, rect, footerTop - 3, 0xEEE5D9, 0xE1C6A6);
    HorizontalLine(painter, rect, footerTop - 2, 0xF4EDE3, 0xE6CCAE);
    HorizontalLine(painter, rect, footerTop - 1, 0xF9F5EB, 0xEBD3B4);

    const TRect footer{rect.Left, footerTop, rect.Right, rect.Bottom};
    GradientFillRect(painter, footer, 0xFFFDF9, 0xF0D9BB, gdLeftToRight, rect.Right - rect.Left);

    // The right edge of the footer: darker at its ends, lighter in the middle.
    const int half = footerHeight / 2;
    const int column = rect.Right - 1;
    GradientFillRect(painter, {column, footerTop, rect.Right, footerTop + half}, 0xF2DFC5, 0xF9EFE3, gdTopToBottom, half);
    GradientFillRect(painter, {column, footerTop + half, rect.Right, rect.Bottom}, 0xF9EFE3, 0xF2DFC5, gdTopToBottom,
                     half);

    const TColor cornerPixels[] = {0xE8D1B6, 0xE2CAAD, 0xDDC4A6, 0xDABFA0};
    for (int i = 0; i < 4; ++i)
        FillSolid(painter, QRect(column, footerTop - 1 - i, 1, 1), cornerPixels[i]);
}

QImage GetJPEGResource(const QString &name)
{
    QString path = QStringLiteral(":/JPEG/") + name;
    if (!QFile::exists(path))
        path = QStringLiteral(":/JPG/") + name;
    if (!QFile::exists(path))
        throw EResNotFound(QStringLiteral("Ressource %1 wurde nicht gefunden").arg(name));
    QImage image;
    if (!image.load(path, "JPEG"))
        throw EInvalidGraphic(QStringLiteral("Das Bild %1 kann nicht gelesen werden").arg(name));
    return image;
}
