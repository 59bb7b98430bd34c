/*
 * Fills a window's background from an event filter: a Paint event first draws the current frame,
 * picture or gradient and then goes on to the window itself. The colour and animation objects hold
 * a reference back to the TzdBackGround that owns them, which is how a colour change or a timer
 * tick gets the window repainted. What to draw is decided anew at each paint, so when the image
 * list empties or is destroyed the picture or the gradient takes over.
 */
#include "controls/zdbackground.h"

#include "base/imagelist.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>

void TzdBkColor::SetBeginColor(TColor color) { SetColors(color, FEndColor, FFillStyle); }
void TzdBkColor::SetEndColor(TColor color) { SetColors(FBeginColor, color, FFillStyle); }
void TzdBkColor::SetFillStyle(TzdFillStyle style) { SetColors(FBeginColor, FEndColor, style); }

// The three single setters end here too, so changing several values in one call costs one repaint.
void TzdBkColor::SetColors(TColor begin, TColor end, TzdFillStyle style)
{
    if (begin == FBeginColor && end == FEndColor && style == FFillStyle)
        return;
    FBeginColor = begin;
    FEndColor = end;
    FFillStyle = style;
    FOwner.RefreshBackGround();
}

TzdBkAnimate::TzdBkAnimate(TzdBackGround &owner) : FOwner(owner), FTimer(new QTimer)
{
    // 1001 - 700, the interval SetSpeed would compute for the initial FSpeed.
    FTimer->setInterval(301);
    QObject::connect(FTimer, &QTimer::timeout, &owner, [this] { Animate(); });
    FTimer->start();
}

// The timer was created without a parent, so nothing else deletes it.
TzdBkAnimate::~TzdBkAnimate() { delete FTimer; }

void TzdBkAnimate::SetImageList(TImageList *imageList)
{
    if (imageList == FImageList)
        return;
    FImageList = imageList;
    // A frame number from the old list could lie beyond the end of the new one.
    FFrame = 0;
    if (imageList && FOwner.Form())
        imageList->SetBkColor(QColorToColor(FOwner.Form()->palette().window().color()));
}

void TzdBkAnimate::SetSpeed(int speed)
{
    FSpeed = std::clamp(speed, 1, 1000);
    FTimer->setInterval(1001 - FSpeed);
}

bool TzdBkAnimate::HasImages() const { return FImageList && FImageList->Count() > 0; }

void TzdBkAnimate::Animate()
{
    if (!HasImages())
        return;
    if (FOwner.Form())
        FOwner.Form()->update();
    // HasImages has ruled out a count of 0. The update above merely schedules a paint, so the
    // paint shows the frame chosen here.
    FFrame = (FFrame + 1) % FImageList->Count();
}

TzdBackGround::TzdBackGround(QWidget *form)
    : QObject(form), FForm(form), FBkColor(*this), FBkAnimate(std::make_unique<TzdBkAnimate>(*this))
{
    form->setAttribute(Qt::WA_OpaquePaintEvent, false);
    form->installEventFilter(this);
}

TzdBackGround::~TzdBackGround()
{
    if (FForm)
        FForm->removeEventFilter(this);
}

void TzdBackGround::SetBkPicture(const QPixmap &picture)
{
    FBkPicture = picture;
    RefreshBackGround();
}

void TzdBackGround::SetActive(bool active)
{
    if (active == FActive)
        return;
    FActive = active;
    FForm->update();
}

void TzdBackGround::RefreshBackGround()
{
    // A gradient is scaled to the window, so a new size changes all of it. Tiles start at the top
    // left and stay where they are.
    if (FBkPicture.isNull() && !FBkAnimate->HasImages())
        FForm->update();
}

bool TzdBackGround::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FForm && event->type() == QEvent::Paint) {
        if (!FActive)
            return true; // neither the background nor the window's own painting
        // The painter must end with this block, before the window opens its own painter on the
        // same device.
        QPainter painter(FForm);
        FillBackGround(painter);
    } else if (watched == FForm && event->type() == QEvent::Resize)
        RefreshBackGround();
    return QObject::eventFilter(watched, event);
}

void TzdBackGround::DrawTiled(QPainter &painter, const QPixmap &picture, int width, int height)
{
    for (int y = 0; y < height; y += picture.height())
        for (int x = 0; x < width; x += picture.width())
            painter.drawPixmap(x, y, picture);
}

void TzdBackGround::FillBackGround(QPainter &painter)
{
    if (!FActive)
        return;
    const int width = FForm->width();
    const int height = FForm->height();
    if (FBkAnimate->HasImages()) {
        DrawTiled(painter, QPixmap::fromImage(FBkAnimate->ImageList()->Image(FBkAnimate->Frame())), width, height);
        return;
    }
    // DrawTiled steps by the picture's width and height, so neither may be 0.
    if (!FBkPicture.isNull() && FBkPicture.width() > 0 && FBkPicture.height() > 0) {
        DrawTiled(painter, FBkPicture, width, height);
        return;
    }
    for (const TzdGradientBand &band :
         GradientBands(width, height, FBkColor.BeginColor(), FBkColor.EndColor(), FBkColor.FillStyle()))
        painter.fillRect(band.Rect, ColorToQColor(band.Color));
}

std::vector<TzdGradientBand> TzdBackGround::GradientBands(int width, int height, TColor begin, TColor end,
                                                          TzdFillStyle style)
{
    const TColor b = ColorToRGB(begin);
    const TColor e = ColorToRGB(end);
    const int extent = style == fsHorz ? height : width;
    // An extent of 300 gives bands of 2 pixels, 150 in all; below 256 a band is one pixel.
    const int size = extent >= 128 ? extent / 128 : 1;
    // From 0 to 255 over an extent of 256, d = 128 gives 127.5 and so 127.
    auto channel = [extent](int d, TColor from, TColor to, int shift) {
        const int start = int((from >> shift) & 0xFF);
        const int stop = int((to >> shift) & 0xFF);
        // Truncated toward zero, as the design's integer conversion does.
        return int(double(d) * (stop - start) / extent + start);
    };
    std::vector<TzdGradientBand> bands;
    // With an extent of 0 the loop does not run, so channel never divides by 0.
    for (int d = 0; d < extent; d += size) {
        const TColor color = TColor(channel(d, b, e, 0) | channel(d, b, e, 8) << 8 | channel(d, b, e, 16) << 16);
        // QRect built from two points includes both corners, hence the - 1.
        const QRect rect = style == fsHorz ? QRect(QPoint(0, d), QPoint(width - 1, d + size - 1))
                                           : QRect(QPoint(d, 0), QPoint(d + size - 1, height - 1));
        bands.push_back({rect, color});
    }
    return bands;
}
