/*
 * Holds gradient settings that ask their owner for a repaint, and paints a gradient from them. The
 * setters ignore an unchanged value; a real change ends in Repaint, which stays quiet while
 * FUpdateCount is above zero, so EndUpdate has to make up for what was held back.
 * PaintGradientFill only reads the settings and takes the colours of its bands from GradientColor.
 */
#include "controls/zdgradient.h"

#include <QPainter>

#include <QWidget>

TzdGradient::TzdGradient(QWidget *owner) : FOwner(owner)
{
    if (owner)
        OnRepaint = [owner] { owner->update(); };
}

void TzdGradient::SetActive(bool active)
{
    if (active == FActive)
        return;
    FActive = active;
    // Asked for directly, since RepaintWhileActive would skip the switch to inactive and leave the
    // old gradient on screen.
    Repaint();
}

void TzdGradient::SetBeginColor(TColor color)
{
    if (color == FBeginColor)
        return;
    FBeginColor = color;
    RepaintWhileActive();
}

void TzdGradient::SetEndColor(TColor color)
{
    if (color == FEndColor)
        return;
    FEndColor = color;
    RepaintWhileActive();
}

void TzdGradient::SetOrientation(TzdPBOrientation orientation)
{
    if (orientation == FOrientation)
        return;
    FOrientation = orientation;
    RepaintWhileActive();
}

void TzdGradient::SetPaintStyle(TzdGradientPaintStyle style)
{
    if (style == FPaintStyle)
        return;
    FPaintStyle = style;
    RepaintWhileActive();
}

void TzdGradient::BeginUpdate()
{
    // Only the outermost call records the state; a nested one could see a value already changed
    // inside the update.
    if (FUpdateCount++ == 0)
        FActiveBeforeUpdate = FActive;
}

void TzdGradient::EndUpdate()
{
    // A surplus call leaves the count at 0. After an inner EndUpdate the count is still above
    // zero, so Repaint returns without asking.
    if (FUpdateCount > 0)
        --FUpdateCount;
    // A gradient switched off inside the update must vanish as well.
    if (FActive || (FUpdateCount == 0 && FActiveBeforeUpdate))
        Repaint();
}

void TzdGradient::Assign(const TzdGradient &source)
{
    BeginUpdate();
    SetOrientation(source.FOrientation);
    SetPaintStyle(source.FPaintStyle);
    SetBeginColor(source.FBeginColor);
    SetEndColor(source.FEndColor);
    SetActive(source.FActive);
    EndUpdate();
}

void TzdGradient::Repaint()
{
    if (FUpdateCount > 0 || !FOwner || !OnRepaint)
        return;
    OnRepaint();
}

void TzdGradient::RepaintWhileActive()
{
    if (FActive)
        Repaint();
}

TColor GradientColor(TColor from, TColor to, int position, int total)
{
    from = ColorToRGB(from);
    to = ColorToRGB(to);
    if (total == 0)
        return from;
    // The sum is truncated, not the step: from 221 to 143 at position 1 of 4 gives 221 - 19.5 =
    // 201.5, so 201. The division is done in double, as an integer one would lose the fraction
    // before the addition.
    auto channel = [position, total](int a, int b) { return int(a + double((b - a) * position) / double(total)); };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

void PaintGradientFill(QPainter &painter, const QRect &area, const TzdGradient &gradient)
{
    const TColor begin = ColorToRGB(gradient.BeginColor());
    const TColor end = ColorToRGB(gradient.EndColor());
    // Compared after ColorToRGB, so a system colour and a plain RGB value that resolve to the same
    // colour also take the single fill.
    if (begin == end) {
        painter.fillRect(area, ColorToQColor(begin));
        return;
    }
    const int left = area.left();
    const int top = area.top();
    const int right = area.left() + area.width();
    const int bottom = area.top() + area.height();
    auto column = [&](int x, TColor color) { painter.fillRect(x, top, 1, bottom - top, ColorToQColor(color)); };
    auto row = [&](int y, TColor color) { painter.fillRect(left, y, right - left, 1, ColorToQColor(color)); };
    const bool fluently = gradient.PaintStyle() == gpsFluently;
    if (gradient.Orientation() == orVertical) {
        if (!fluently) {
            for (int x = left; x <= right; ++x)
                column(x, GradientColor(begin, end, x - left, right - left));
            return;
        }
        const int middle = right / 2;
        for (int x = left; x <= middle; ++x)
            column(x, GradientColor(begin, end, x - left, middle - left));
        for (int x = middle; x <= right; ++x)
            column(x, GradientColor(end, begin, x - middle, right - middle));
        return;
    }
    if (!fluently) {
        // Counts from the bottom with the colours swapped: at y = top the position equals the
        // total and gives begin, at y = bottom it is 0 and gives end.
        for (int y = top; y <= bottom; ++y)
            row(y, GradientColor(end, begin, bottom - y, bottom - top));
        return;
    }
    const int middle = bottom / 2;
    for (int y = top; y <= middle; ++y)
        row(y, GradientColor(end, begin, middle - y, middle - top));
    for (int y = middle; y <= bottom; ++y)
        row(y, GradientColor(begin, end, bottom - y, bottom - middle));
}
