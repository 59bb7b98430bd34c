#pragma once
// TzdImage: a picture control (stretched, centred, proportional) that can
// also show one image of an image list.

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

class TImageList;

class TzdCustomImage : public QWidget {
    Q_OBJECT
public:
    explicit TzdCustomImage(QWidget *parent = nullptr);

    const QImage &Picture() const { return FPicture; }
    void SetPicture(const QImage &picture);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    bool Center() const { return FCenter; }
    void SetCenter(bool center);
    // Scales a picture larger than the control (or any picture with Stretch)
    // to fit, keeping its aspect ratio.
    bool Proportional() const { return FProportional; }
    void SetProportional(bool proportional);
    // Kept for the forms: pictures are drawn with their own transparency.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    bool IncrementalDisplay() const { return FIncrementalDisplay; }
    void SetIncrementalDisplay(bool incremental) { FIncrementalDisplay = incremental; }
    // With AutoSize the control takes the size of each new picture.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);

    // Where the picture is drawn in the control.
    QRect DestRect() const;

protected:
    void PictureChanged();
    void paintEvent(QPaintEvent *event) override;

private:
    QImage FPicture;
    bool FStretch = false;
    bool FCenter = false;
    bool FProportional = false;
    bool FTransparent = false;
    bool FIncrementalDisplay = false;
    bool FAutoSize = false;
    bool FDrawing = false;
};

class TzdImage : public TzdCustomImage {
    Q_OBJECT
public:
    explicit TzdImage(QWidget *parent = nullptr);

    int ImageIndex() const { return FImageIndex; }
    virtual void SetImageIndex(int index);
    TImageList *ImageList() const { return FImageList; }
    virtual void SetImageList(TImageList *imageList);

protected:
    // Takes the image of the list as the picture; an index outside the list
    // clears the picture.
    virtual void UpdateImage();

private:
    int FImageIndex = -1;
    QPointer<TImageList> FImageList;
    QMetaObject::Connection FChangeLink;
    QMetaObject::Connection FDestroyedLink;
};
