#pragma once
// TzdBackGround: paints a window's client area before the window paints
// itself: an animation cycling through the images of an image list, else a
// tiled picture, else a colour gradient in bands (at most 128). It watches
// the window's paint and resize events; the window's own painting follows
// its own. Switched off (Active false) it paints nothing and the window's
// own painting is left out as well.
//
//   auto *background = new TzdBackGround(splash);
//   background->BkColor().SetColors(clWhite, 0xFEFCFC, fsHorz);

#include "base/imagelist.h"
#include "base/zdgraphics.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <memory>
#include <vector>

class QPainter;
class QTimer;
class QWidget;

class TzdBackGround;

// fsHorz: bands across the height, the colour changing from top to bottom;
// fsVert: bands across the width, changing from left to right.
enum TzdFillStyle { fsHorz, fsVert };

class TzdBkColor {
public:
    explicit TzdBkColor(TzdBackGround &owner) : FOwner(owner) {}
    TColor BeginColor() const { return FBeginColor; }
    TColor EndColor() const { return FEndColor; }
    TzdFillStyle FillStyle() const { return FFillStyle; }
    // Each setter refreshes the background when the value changes.
    void SetBeginColor(TColor color);
    void SetEndColor(TColor color);
    void SetFillStyle(TzdFillStyle style);
    void SetColors(TColor begin, TColor end, TzdFillStyle style);

private:
    TzdBackGround &FOwner;
    TColor FBeginColor = clBlue;
    TColor FEndColor = clBlack;
    TzdFillStyle FFillStyle = fsVert;
};

class TzdBkAnimate {
public:
    explicit TzdBkAnimate(TzdBackGround &owner);
    ~TzdBkAnimate();
    TzdBkAnimate(const TzdBkAnimate &) = delete;
    TzdBkAnimate &operator=(const TzdBkAnimate &) = delete;

    TImageList *ImageList() const { return FImageList; }
    // The list's background colour becomes the window's colour; the
    // reference is cleared when the list is destroyed.
    void SetImageList(TImageList *imageList);
    int Speed() const { return FSpeed; }
    // Clamped to 1 ... 1000; the frames change every 1001 - Speed ms.
    void SetSpeed(int speed);
    int Frame() const { return FFrame; }
    QTimer *Timer() const { return FTimer; }
    bool HasImages() const;
    // The next frame (the timer's step).
    void Animate();

private:
    TzdBackGround &FOwner;
    QPointer<TImageList> FImageList;
    int FSpeed = 700;
    int FFrame = 0;
    QTimer *FTimer;
};

// One band of the gradient and its colour.
struct TzdGradientBand {
    QRect Rect;
    TColor Color;
};

class TzdBackGround : public QObject {
public:
    explicit TzdBackGround(QWidget *form);
    ~TzdBackGround() override;

    TzdBkColor &BkColor() { return FBkColor; }
    TzdBkAnimate &BkAnimate() { return *FBkAnimate; }
    const QPixmap &BkPicture() const { return FBkPicture; }
    void SetBkPicture(const QPixmap &picture);
    bool Active() const { return FActive; }
    void SetActive(bool active);
    QWidget *Form() const { return FForm; }

    // Repaints the whole window unless a picture or an animation covers it.
    void RefreshBackGround();
    void FillBackGround(QPainter &painter);

    // The bands for a client area of width x height: band size extent/128
    // (at least 1), each channel Trunc(d * (end - begin) / extent + begin).
    static std::vector<TzdGradientBand> GradientBands(int width, int height, TColor begin, TColor end,
                                                      TzdFillStyle style);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void DrawTiled(QPainter &painter, const QPixmap &picture, int width, int height);

    QWidget *FForm;
    TzdBkColor FBkColor;
    std::unique_ptr<TzdBkAnimate> FBkAnimate;
    QPixmap FBkPicture;
    bool FActive = true;
};
