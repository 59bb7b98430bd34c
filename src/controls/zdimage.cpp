/*
 * Paints one picture inside a widget, scaled and placed by a few flags, and can take that picture
 * from an image list. A change to the picture or to one of those flags goes through
 * PictureChanged, which resizes under AutoSize and asks for a repaint; DestRect then computes the
 * target at paint time. The list variant renders its image again when the index or the list is set
 * and when the list reports a change.
 */
#include "controls/zdimage.h"

#include "base/imagelist.h"

#include <QPainter>

TzdCustomImage::TzdCustomImage(QWidget *parent) : QWidget(parent)
{
    resize(105, 105);
}

void TzdCustomImage::SetPicture(const QImage &picture)
{
    FPicture = picture;
    PictureChanged();
}

void TzdCustomImage::SetStretch(bool stretch)
{
    if (stretch == FStretch)
        return;
    FStretch = stretch;
    PictureChanged();
}

void TzdCustomImage::SetCenter(bool center)
{
    if (center == FCenter)
        return;
    FCenter = center;
    PictureChanged();
}

void TzdCustomImage::SetProportional(bool proportional)
{
    if (proportional == FProportional)
        return;
    FProportional = proportional;
    PictureChanged();
}

void TzdCustomImage::SetTransparent(bool transparent)
{
    if (transparent == FTransparent)
        return;
    FTransparent = transparent;
    PictureChanged();
}

void TzdCustomImage::SetAutoSize(bool autoSize)
{
    if (autoSize == FAutoSize)
        return;
    FAutoSize = autoSize;
    PictureChanged();
}

void TzdCustomImage::PictureChanged()
{
    if (FAutoSize && !FPicture.isNull())
        resize(FPicture.size());
    if (!FDrawing)
        update();
}

// Fits the longer side first and turns to the other when the result still overflows. A 200 by 100
// picture with Proportional in a 105 by 105 control becomes 105 by 52, and Center puts it at 0,
// 26. A 300 by 200 one in 90 by 30 would get 60 high, so it ends as 45 by 30.
QRect TzdCustomImage::DestRect() const
{
    int w = FPicture.width();
    int h = FPicture.height();
    const int cw = width();
    const int ch = height();
    if (FStretch || (FProportional && (w > cw || h > ch))) {
        if (FProportional && w > 0 && h > 0) {
            const double ratio = double(w) / double(h);
            if (w > h) {
                w = cw;
                h = int(cw / ratio);
                if (h > ch) {
                    h = ch;
                    w = int(ratio * ch);
                }
            } else {
                h = ch;
                w = int(ratio * ch);
                if (w > cw) {
                    w = cw;
                    h = int(cw / ratio);
                }
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    QRect dest(0, 0, w, h);
    if (FCenter)
        dest.moveTo((cw - w) / 2, (ch - h) / 2);
    return dest;
}

void TzdCustomImage::paintEvent(QPaintEvent *)
{
    if (FPicture.isNull())
        return;
    FDrawing = true;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(DestRect(), FPicture);
    FDrawing = false;
}

TzdImage::TzdImage(QWidget *parent) : TzdCustomImage(parent)
{
}

void TzdImage::SetImageIndex(int index)
{
    FImageIndex = index;
    UpdateImage();
}

void TzdImage::SetImageList(TImageList *imageList)
{
    // Both links to the former list are cut first, so it can no longer change this control. When
    // the current list is destroyed, the handler comes back here with null, which clears the
    // picture.
    disconnect(FChangeLink);
    disconnect(FDestroyedLink);
    FImageList = imageList;
    if (imageList) {
        FChangeLink = connect(imageList, &TImageList::Change, this, &TzdImage::UpdateImage);
        FDestroyedLink = connect(imageList, &QObject::destroyed, this, [this] { SetImageList(nullptr); });
    }
    UpdateImage();
}

void TzdImage::UpdateImage()
{
    TImageList *list = FImageList.data();
    const bool valid = list && FImageIndex >= 0 && FImageIndex < list->Count();
    if (!valid) {
        SetPicture(QImage());
        return;
    }
    // The image on a fuchsia ground with fuchsia as the transparent colour,
    // as bitmaps of the lists were made.
    QImage bitmap(list->Width(), list->Height(), QImage::Format_ARGB32);
    PaintColorBitmap(&bitmap, clFuchsia);
    {
        // The inner block ends the painter before MaskedImage reads the bitmap.
        QPainter painter(&bitmap);
        list->Draw(painter, 0, 0, FImageIndex);
    }
    SetPicture(MaskedImage(bitmap, clFuchsia));
}
