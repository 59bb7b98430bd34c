/*
 * Looks for the first pixel that counts as visible; an icon is drawn at 16 by 16 and judged as an
 * image.
 */
#include "base/picturevisible.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

bool PictureShowsAnything(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            // Both tests must hold: an opaque fuchsia pixel counts as empty too.
            if (qAlpha(pixel) > 0 && (pixel & 0xFFFFFF) != 0xFF00FF)
                return true;
        }
    return false;
}

bool PictureShowsAnything(const QIcon &icon)
{
    return !icon.isNull() && PictureShowsAnything(icon.pixmap(16, 16).toImage());
}
