/*
 * Holds the settings of a gradient and asks the owning widget to repaint when one of them changes;
 * it paints nothing itself. Each setter drops an unchanged value, and the colour, orientation and
 * style setters ask for a repaint only while the gradient is active. BeginUpdate and EndUpdate
 * bracket several changes and may be nested: Repaint stays silent until the count is back at zero.
 * GradientColor stands apart and computes the blend for one position.
 */
#include "base/zdgradient.h"

#include <QWidget>

TzdGradient::TzdGradient(QWidget *owner) : FOwner(owner)
{
    // The callback keeps the bare pointer, so the owner must outlive every repaint request.
    if (owner)
        OnRepaint = [owner] { owner->update(); };
}

void TzdGradient::SetActive(bool active)
{
    if (active == FActive)
        return;
    FActive = active;
    // Unconditional, because switching off must also reach the screen; RepaintWhileActive would
    // skip that case.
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
    // Only the outermost call records the state, so a nested update cannot overwrite it with a
    // value changed in between.
    if (FUpdateCount++ == 0)
        FActiveBeforeUpdate = FActive;
}

void TzdGradient::EndUpdate()
{
    if (FUpdateCount > 0)
        --FUpdateCount;
    // A gradient switched off inside the update must vanish as well.
    if (FActive || (FUpdateCount == 0 && FActiveBeforeUpdate))
        Repaint();
}

void TzdGradient::Assign(const TzdGradient &source)
{
    // The bracket turns up to five repaint requests into one.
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
    // The cast cuts the fraction off: from 255 to 0 at position 1 of 2 gives 127.5, thus 127. At
    // position == total the end colour is met exactly.
    auto channel = [position, total](int a, int b) { return int(a + double((b - a) * position) / double(total)); };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}
