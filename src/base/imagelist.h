#pragma once
// TImageList: a list of images of one size, shared by controls that show
// pictures by index (glyphs, colour buttons, image controls). Controls that
// show an image of the list connect to Change and redraw; Destroyed tells
// them that the list is gone (QObject::destroyed does as well).
//
// Images are kept as QImage in ARGB so that a transparent colour can be
// taken out when an image is added (AddMasked), as bitmaps with a fuchsia
// background are.

#include "base/zdgraphics.h"

#include <QImage>
#include <QList>
#include <QObject>

class QPainter;

class TImageList : public QObject {
    Q_OBJECT
public:
    explicit TImageList(QObject *owner = nullptr, int width = 16, int height = 16);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // A new size clears the list, as every image has the list's size.
    void SetSize(int width, int height);
    int Count() const { return int(FImages.size()); }

    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor color) { FBkColor = color; }

    // Adds the image (scaled to the list's size when it differs) and answers
    // its index.
    int Add(const QImage &image);
    // Adds the image with every pixel of maskColor made transparent.
    int AddMasked(const QImage &image, TColor maskColor);
    // Adds a strip of images side by side, as many as fit the list's width.
    int AddStrip(const QImage &strip, TColor maskColor = clNone);
    void Replace(int index, const QImage &image);
    void Delete(int index);
    void Clear();

    // The image at index; a null image for an index outside the list.
    QImage Image(int index) const;
    // Draws the image at (x, y); a disabled image is drawn greyed.
    void Draw(QPainter &painter, int x, int y, int index, bool enabled = true) const;

    // Collects changes into one Change signal at the last EndUpdate.
    void BeginUpdate();
    void EndUpdate();

Q_SIGNALS:
    void Change();

private:
    QImage Fitted(const QImage &image) const;
    void Changed();

    int FWidth;
    int FHeight;
    TColor FBkColor = clNone;
    QList<QImage> FImages;
    int FUpdateCount = 0;
    bool FChangedWhileUpdating = false;
};

// An image with every pixel of the colour made transparent.
QImage MaskedImage(const QImage &image, TColor maskColor);
// A greyed copy, as the system draws disabled images.
QImage DisabledImage(const QImage &image);
