/*
 * Draws a box, frame or line from a shadow and a highlight colour. The setters store a changed
 * value and schedule a repaint; paintEvent then asks BevelColors for the pair and lets the shape
 * decide where the lines go. The colours are worked out at each paint and not kept, so a new
 * scheme shows at the next repaint.
 */
#include "controls/zdbevel.h"

#include "base/zdxputils.h"

#include <QPainter>

namespace {

void Line(QPainter &painter, TColor color, int x1, int y1, int x2, int y2)
{
    painter.setPen(ColorToQColor(color));
    DrawLine(painter, x1, y1, x2, y2);
}

// Left and top edges in color1, right and bottom edges in color2.
void BevelRect(QPainter &painter, const TRect &r, TColor color1, TColor color2)
{
    Polyline(painter, color1, {QPoint(r.Left, r.Bottom), QPoint(r.Left, r.Top), QPoint(r.Right, r.Top)});
    Polyline(painter, color2, {QPoint(r.Right, r.Top), QPoint(r.Right, r.Bottom), QPoint(r.Left, r.Bottom)});
}

} // namespace

TzdCustomBevel::TzdCustomBevel(QWidget *parent) : QWidget(parent)
{
    resize(50, 50);
}

void TzdCustomBevel::SetStyle(TBevelStyle style)
{
    if (style == FStyle)
        return;
    FStyle = style;
    update();
}

void TzdCustomBevel::SetShape(TBevelShape shape)
{
    if (shape == FShape)
        return;
    FShape = shape;
    update();
}

void TzdCustomBevel::SetThemesEnabled(bool enabled)
{
    if (enabled == FThemesEnabled)
        return;
    FThemesEnabled = enabled;
    update();
}

void TzdCustomBevel::BevelColors(TColor &color1, TColor &color2) const
{
    TColor shadow = clBtnShadow;
    const TzdWindowsScheme scheme = GetWindowsScheme();
    if (ImportToolColours()) {
        // The :: is needed: without it the name would mean the bevel's own ThemesEnabled, not the
        // global function.
        if (FThemesEnabled && ::ThemesEnabled())
            shadow = clSchemeShadowLuna;
    } else if (FThemesEnabled && scheme != wsNone) {
        shadow = IsLunaScheme(scheme) ? clSchemeShadowLuna : clSchemeShadowAero;
    }
    // The first colour goes to the left and top. Lowered puts the shadow there and raised the
    // highlight, which turns the relief round.
    color1 = FStyle == bsLowered ? shadow : clBtnHighlight;
    color2 = FStyle == bsLowered ? clBtnHighlight : shadow;
}

void TzdCustomBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TColor color1 = clNone;
    TColor color2 = clNone;
    BevelColors(color1, color2);
    const int w = width();
    const int h = height();
    switch (FShape) {
    case bsBox:
        BevelRect(painter, {0, 0, w - 1, h - 1}, color1, color2);
        break;
    case bsFrame:
        // Two one-colour rectangles, one pixel apart. At 50 x 50 this one runs from 1 to 49 and
        // the next from 0 to 48; they cross at (48, 1) and (1, 48), where the later one wins.
        BevelRect(painter, {1, 1, w - 1, h - 1}, color2, color2);
        BevelRect(painter, {0, 0, w - 2, h - 2}, color1, color1);
        break;
    case bsTopLine:
        Line(painter, color1, 0, 0, w, 0);
        Line(painter, color2, 0, 1, w, 1);
        break;
    case bsBottomLine:
        // The last two rows: 48 and 49 for a height of 50.
        Line(painter, color1, 0, h - 2, w, h - 2);
        Line(painter, color2, 0, h - 1, w, h - 1);
        break;
    case bsLeftLine:
        Line(painter, color1, 0, 0, 0, h);
        Line(painter, color2, 1, 0, 1, h);
        break;
    case bsRightLine:
        Line(painter, color1, w - 2, 0, w - 2, h);
        Line(painter, color2, w - 1, 0, w - 1, h);
        break;
    case bsSpacer:
        break; // only keeps its place
    }
}

TzdBevel::TzdBevel(QWidget *parent) : TzdCustomBevel(parent)
{
}
