/*
 * Plays a looping picture of a sheet flying between two folders, painted with QPainter. A timer
 * calls Step, which advances the frame and asks for a repaint; paintEvent turns the frame number
 * into the sheet's position. The chosen animation decides the frame count: with none chosen there
 * are no frames, the timer stays stopped and nothing is painted.
 */
#include "controls/animate.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// One loop of 32 frames takes 32 * 60 ms, about 1.9 seconds.
constexpr int kAnimateIntervalMs = 60;

void DrawAnimateFolder(QPainter &painter, const QRectF &box)
{
    const QColor edge(0x80, 0x60, 0x00);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(QColor(0xF0, 0xC8, 0x40));
    QPainterPath tab;
    tab.moveTo(box.left(), box.top() + box.height() * 0.2);
    tab.lineTo(box.left() + box.width() * 0.1, box.top());
    tab.lineTo(box.left() + box.width() * 0.4, box.top());
    tab.lineTo(box.left() + box.width() * 0.5, box.top() + box.height() * 0.2);
    tab.closeSubpath();
    painter.drawPath(tab);
    painter.setBrush(QColor(0xFF, 0xE0, 0x70));
    painter.drawRect(QRectF(box.left(), box.top() + box.height() * 0.2, box.width(), box.height() * 0.8));
}

void DrawAnimateSheet(QPainter &painter, const QPointF &centre, qreal size)
{
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    const QRectF sheet(centre.x() - size * 0.35, centre.y() - size * 0.5, size * 0.7, size);
    painter.drawRect(sheet);
    painter.setPen(QPen(Qt::gray, 1));
    for (int line = 1; line <= 3; ++line) {
        const qreal y = sheet.top() + sheet.height() * line / 4.5;
        painter.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
    }
}

} // namespace

TAnimate::TAnimate(QWidget *parent) : QWidget(parent), FTimer(new QTimer(this))
{
    FTimer->setInterval(kAnimateIntervalMs);
    connect(FTimer, &QTimer::timeout, this, &TAnimate::Step);
}

void TAnimate::SetCommonAVI(TCommonAVI avi)
{
    // Must be set before ClampedFrame runs, whose frame count depends on it.
    FCommonAVI = avi;
    if (avi == TCommonAVI::aviNone)
        FTimer->stop();
    FCurrentFrame = ClampedFrame(FStopFrame);
    update();
}

void TAnimate::SetStopFrame(int frame)
{
    // Kept without an upper limit, so a value set before the animation is chosen survives;
    // ClampedFrame cuts 40 to 31 when it is shown.
    FStopFrame = std::max(0, frame);
    if (!Active()) {
        FCurrentFrame = ClampedFrame(FStopFrame);
        update();
    }
}

bool TAnimate::Active() const { return FTimer->isActive(); }

void TAnimate::SetActive(bool active)
{
    if (active == Active())
        return;
    // Without frames a request to start falls through and leaves the timer stopped.
    if (active && FrameCount() > 0) {
        FTimer->start();
        return;
    }
    FTimer->stop();
    FCurrentFrame = ClampedFrame(FStopFrame);
    update();
}

void TAnimate::Step()
{
    if (FrameCount() == 0)
        return;
    FCurrentFrame = (FCurrentFrame + 1) % FrameCount();
    update();
}

int TAnimate::ClampedFrame(int frame) const { return FrameCount() == 0 ? 0 : std::min(frame, FrameCount() - 1); }

void TAnimate::paintEvent(QPaintEvent *)
{
    if (FCommonAVI == TCommonAVI::aviNone)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two folders at the sides; the sheet rises from the left one and falls
    // into the right one on a half circle, one step per frame.
    const qreal folderSize = std::min<qreal>(height() * 0.7, width() / 4.0);
    const qreal baseLine = height() - 2;
    const QRectF from(width() / 2.0 - folderSize * 2.2, baseLine - folderSize * 0.8, folderSize, folderSize * 0.8);
    const QRectF to(width() / 2.0 + folderSize * 1.2, baseLine - folderSize * 0.8, folderSize, folderSize * 0.8);
    DrawAnimateFolder(painter, from);
    DrawAnimateFolder(painter, to);
    // Runs from 0 at frame 0 to 1 at frame 31; the early return for aviNone keeps the divisor from
    // being -1.
    const qreal progress = qreal(FCurrentFrame) / qreal(FrameCount() - 1);
    const qreal x = from.center().x() + (to.center().x() - from.center().x()) * progress;
    const qreal sheetSize = folderSize * 0.5;
    const qreal highest = sheetSize / 2 + 2;
    // The sine is 0 at both ends, where the sheet's centre lies level with the folders' top edge,
    // and peaks midway, where the sheet's own top comes within 2 pixels of the widget's.
    const qreal lift = std::sin(progress * std::numbers::pi) * (from.top() - highest);
    DrawAnimateSheet(painter, QPointF(x, from.top() - lift), sheetSize);
}
