/*
 * Keeps the pictures in one pixel format and one size, so they can be drawn by index without
 * further conversion. What is added or replaced passes through Fitted first, and edits of the
 * images end in Changed. That either emits Change at once or, between BeginUpdate and EndUpdate,
 * only notes that a signal is due. Masking and greying work on copies, pixel by pixel.
 */
#include "base/imagelist.h"

#include <QPainter>

TImageList::TImageList(QObject *owner, int width, int height)
    : QObject(owner), FWidth(qMax(1, width)), FHeight(qMax(1, height))
{
}

void TImageList::SetSize(int width, int height)
{
    width = qMax(1, width);
    height = qMax(1, height);
    if (width == FWidth && height == FHeight)
        return;
    FWidth = width;
    FHeight = height;
    FImages.clear();
    Changed();
}

// Scaling ignores the aspect ratio and takes the nearest pixel, so no blended colours arise at the
// edges of a masked picture.
QImage TImageList::Fitted(const QImage &image) const
{
    QImage converted = image.convertToFormat(QImage::Format_ARGB32);
    if (converted.width() == FWidth && converted.height() == FHeight)
        return converted;
    return converted.scaled(FWidth, FHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

int TImageList::Add(const QImage &image)
{
    FImages.append(Fitted(image));
    Changed();
    return Count() - 1;
}

int TImageList::AddMasked(const QImage &image, TColor maskColor)
{
    return Add(MaskedImage(image, maskColor));
}

// Returns the index of the first image added, or -1 when the strip is narrower than one image.
// With a width of 16, a strip of 40 pixels gives images at 0 and 16; the last 8 pixels are
// dropped.
int TImageList::AddStrip(const QImage &strip, TColor maskColor)
{
    const QImage source = maskColor == clNone ? strip : MaskedImage(strip, maskColor);
    int first = -1;
    BeginUpdate();
    for (int left = 0; left + FWidth <= source.width(); left += FWidth) {
        const int index = Add(source.copy(left, 0, FWidth, FHeight));
        if (first < 0)
            first = index;
    }
    EndUpdate();
    return first;
}

void TImageList::Replace(int index, const QImage &image)
{
    if (index < 0 || index >= Count())
        return;
    FImages[index] = Fitted(image);
    Changed();
}

void TImageList::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    FImages.removeAt(index);
    Changed();
}

void TImageList::Clear()
{
    if (FImages.isEmpty())
        return;
    FImages.clear();
    Changed();
}

QImage TImageList::Image(int index) const
{
    if (index < 0 || index >= Count())
        return QImage();
    return FImages[index];
}

void TImageList::Draw(QPainter &painter, int x, int y, int index, bool enabled) const
{
    const QImage image = Image(index);
    if (image.isNull())
        return;
    painter.drawImage(x, y, enabled ? image : DisabledImage(image));
}

void TImageList::BeginUpdate()
{
    ++FUpdateCount;
}

void TImageList::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0 && FChangedWhileUpdating) {
        // Reset before the signal, so that a slot running its own BeginUpdate and EndUpdate
        // without a change does not emit again.
        FChangedWhileUpdating = false;
        Q_EMIT Change();
    }
}

void TImageList::Changed()
{
    if (FUpdateCount > 0) {
        FChangedWhileUpdating = true;
        return;
    }
    Q_EMIT Change();
}

QImage MaskedImage(const QImage &image, TColor maskColor)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // The alpha byte is left out of the comparison: only red, green and blue decide.
    const QRgb mask = ColorToQColor(maskColor).rgb() & 0xFFFFFF;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & 0xFFFFFF) == mask)
                line[x] = 0;
    }
    return result;
}

QImage DisabledImage(const QImage &image)
{
    // Dark pixels become the shadow colour, light ones vanish: the etched
    // look of disabled pictures.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb shadow = ColorToQColor(clBtnShadow).rgb();
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            // qGray weighs green most: pure red gives 87 and turns to shadow, pure yellow gives
            // 215 and vanishes.
            line[x] = qGray(line[x]) < 192 ? shadow : 0;
        }
    }
    return result;
}
