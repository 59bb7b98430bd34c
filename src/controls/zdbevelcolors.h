#pragma once
// TzdBevelColors: fixed colours for the lowered and raised bevels of a
// panel or splitter. clNone (the default) lets the bevel follow the colour
// scheme; a set colour draws the bevel as a one-colour frame.

#include "base/zdgraphics.h"

class QWidget;

class TzdBevelColors {
public:
    // The owning control is repainted when a colour changes.
    explicit TzdBevelColors(QWidget *owner = nullptr);

    TColor LoweredColor() const { return FLoweredColor; }
    void SetLoweredColor(TColor color);
    TColor RaisedColor() const { return FRaisedColor; }
    void SetRaisedColor(TColor color);

    // Copies both colours (the owner stays).
    void Assign(const TzdBevelColors &source);

private:
    void Changed();

    QWidget *FOwner;
    TColor FLoweredColor = clNone;
    TColor FRaisedColor = clNone;
};
