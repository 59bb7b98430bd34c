/*
 * Keeps the glyph as set apart from the painted copy and rebuilds the copy from it on each colour
 * or glyph change, so a new paint colour never has to be applied to already painted pixels.
 */
#include "controls/zdcolormaskbutton.h"

TzdColorMaskSpeedButton::TzdColorMaskSpeedButton(QWidget *parent) : TzdSpeedButton(parent) {}

void TzdColorMaskSpeedButton::SetMaskedColor(TColor value)
{
    FMaskedColor = value;
    RepaintMask();
}

void TzdColorMaskSpeedButton::SetPaintColor(TColor value)
{
    FPaintColor = value;
    RepaintMask();
}

void TzdColorMaskSpeedButton::SetGlyph(const QImage &bitmap)
{
    FOriginal = bitmap;
    RepaintMask();
}

void TzdColorMaskSpeedButton::RepaintMask()
{
    FPainted = FOriginal;
    if (FPaintColor != clNone && !FPainted.isNull()) {
        // The scan line cast below needs one QRgb per pixel.
        FPainted = FPainted.convertToFormat(QImage::Format_RGB32);
        // The top byte is masked off on both sides, so the match rests on the 24 colour bits and
        // must be exact.
        const QRgb mask = ColorToQColor(ColorToRGB(FMaskedColor)).rgb() & 0xFFFFFF;
        const QRgb paint = ColorToQColor(ColorToRGB(FPaintColor)).rgb();
        for (int y = 0; y < FPainted.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(FPainted.scanLine(y));
            for (int x = 0; x < FPainted.width(); ++x)
                if ((line[x] & 0xFFFFFF) == mask)
                    line[x] = paint;
        }
    }
    TzdSpeedButton::SetGlyph(FPainted);
}
