#pragma once
// Pixel checks on controls: a control painted over a fuchsia background, the
// colour of one pixel, and a font without anti-aliasing so that text pixels
// are either ink or background.

#include "base/zdgraphics.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QWidget>

inline constexpr TColor kUnder = clFuchsia; // what lies behind a control that does not paint

// The control's own painting over a fuchsia background.
inline QImage Render(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(ColorToQColor(kUnder));
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline TColor PixelAt(const QImage &image, int x, int y)
{
    return QColorToColor(image.pixelColor(x, y));
}

inline QFont CrispFont()
{
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
