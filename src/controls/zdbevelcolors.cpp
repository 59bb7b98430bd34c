/*
 * Holds two bevel colours and asks the owning control, if there is one, for a repaint when a
 * colour really changes.
 */
#include "controls/zdbevelcolors.h"

#include <QWidget>

TzdBevelColors::TzdBevelColors(QWidget *owner) : FOwner(owner)
{
}

void TzdBevelColors::SetLoweredColor(TColor color)
{
    if (color == FLoweredColor)
        return;
    FLoweredColor = color;
    Changed();
}

void TzdBevelColors::SetRaisedColor(TColor color)
{
    if (color == FRaisedColor)
        return;
    FRaisedColor = color;
    Changed();
}

void TzdBevelColors::Assign(const TzdBevelColors &source)
{
    // Going through the setters spares the repaint for equal colours.
    SetLoweredColor(source.FLoweredColor);
    SetRaisedColor(source.FRaisedColor);
}

void TzdBevelColors::Changed()
{
    if (FOwner)
        FOwner->update();
}
