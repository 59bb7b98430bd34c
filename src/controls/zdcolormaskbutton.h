#pragma once
// TzdColorMaskSpeedButton: a speed button whose glyph shows a chosen colour
// (PaintColor) wherever the glyph as set has the mask colour (MaskedColor).
// The colour picker's button shows its colour that way. With PaintColor
// clNone the glyph is shown exactly as set.

#include "controls/zdspeedbutton.h"

class TzdColorMaskSpeedButton : public TzdSpeedButton {
    Q_OBJECT
public:
    explicit TzdColorMaskSpeedButton(QWidget *parent = nullptr);

    TColor MaskedColor() const { return FMaskedColor; }
    void SetMaskedColor(TColor value);
    TColor PaintColor() const { return FPaintColor; }
    void SetPaintColor(TColor value);

    // The glyph as set; the button shows the painted copy.
    QImage GetGlyph() const override { return FOriginal; }
    void SetGlyph(const QImage &bitmap) override;
    const QImage &PaintedGlyph() const { return FPainted; }

private:
    void RepaintMask();

    TColor FMaskedColor = clOlive;
    TColor FPaintColor = clNone;
    QImage FOriginal;
    QImage FPainted;
};
