#include "base/zddrawedge.h"

#include "base/zdgraphics.h"

#include <QPainter>

namespace {

// The colours of one ring: top-left and bottom-right.
struct TRingColors {
    TColor TopLeft;
    TColor BottomRight;
};

TRingColors OuterRing(bool raised, bool soft)
{
    if (raised)
        return {soft ? clBtnHighlight : cl3DLight, cl3DDkShadow};
    return {soft ? cl3DDkShadow : clBtnShadow, clBtnHighlight};
}

TRingColors InnerRing(bool raised, bool soft)
{
    if (raised)
        return {soft ? cl3DLight : clBtnHighlight, clBtnShadow};
    return {soft ? clBtnShadow : cl3DDkShadow, cl3DLight};
}

// Draws one ring on the sides asked for and shrinks rect by those sides.
void DrawRing(QPainter &painter, TRect &rect, const TRingColors &colors, quint32 sides)
{
    const int width = rect.Right - rect.Left;
    const int height = rect.Bottom - rect.Top;
    if (width <= 0 || height <= 0)
        return;
    const QColor topLeft = ColorToQColor(colors.TopLeft);
    const QColor bottomRight = ColorToQColor(colors.BottomRight);
    if (sides & BF_TOP)
        painter.fillRect(QRect(rect.Left, rect.Top, width, 1), topLeft);
    if (sides & BF_LEFT)
        painter.fillRect(QRect(rect.Left, rect.Top, 1, height), topLeft);
    if (sides & BF_BOTTOM)
        painter.fillRect(QRect(rect.Left, rect.Bottom - 1, width, 1), bottomRight);
    if (sides & BF_RIGHT)
        painter.fillRect(QRect(rect.Right - 1, rect.Top, 1, height), bottomRight);
    if (sides & BF_LEFT)
        ++rect.Left;
    if (sides & BF_TOP)
        ++rect.Top;
    if (sides & BF_RIGHT)
        --rect.Right;
    if (sides & BF_BOTTOM)
        --rect.Bottom;
}

} // namespace

void DrawEdge(QPainter &painter, TRect &rect, quint32 edge, quint32 flags)
{
    TRect inside = rect;
    const bool soft = flags & BF_SOFT;
    if (flags & (BF_FLAT | BF_MONO)) {
        const TColor line = (flags & BF_MONO) ? clWindowFrame : clBtnShadow;
        if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER))
            DrawRing(painter, inside, {line, line}, flags);
        if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER))
            DrawRing(painter, inside, {clBtnFace, clBtnFace}, flags);
    } else {
        if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER))
            DrawRing(painter, inside, OuterRing(edge & BDR_RAISEDOUTER, soft), flags);
        if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER))
            DrawRing(painter, inside, InnerRing(edge & BDR_RAISEDINNER, soft), flags);
    }
    if ((flags & BF_MIDDLE) && inside.Right > inside.Left && inside.Bottom > inside.Top)
        painter.fillRect(ToQRect(inside), ColorToQColor((flags & BF_MONO) ? clWindow : clBtnFace));
    if (flags & BF_ADJUST)
        rect = inside;
}

void DrawFocusRect(QPainter &painter, const TRect &rect)
{
    // Every other pixel along the edge, inverted, so that it shows on any
    // background.
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor invert(Qt::white);
    for (int x = rect.Left; x < rect.Right; x += 2) {
        painter.fillRect(QRect(x, rect.Top, 1, 1), invert);
        painter.fillRect(QRect(x, rect.Bottom - 1, 1, 1), invert);
    }
    for (int y = rect.Top + 2; y < rect.Bottom - 1; y += 2) {
        painter.fillRect(QRect(rect.Left, y, 1, 1), invert);
        painter.fillRect(QRect(rect.Right - 1, y, 1, 1), invert);
    }
    painter.restore();
}
