#include "controls/zdsizer.h"

#include "base/zdxputils.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

TzdSizer::TzdSizer(QWidget *parent) : QWidget(parent)
{
    resize(11, 11);
    setCursor(Qt::SizeFDiagCursor);
    if (parent)
        ParentChanged();
}

void TzdSizer::SetDotColor(TColor color)
{
    if (color == FDotColor)
        return;
    FDotColor = color;
    update();
}

void TzdSizer::SetColor(TColor color)
{
    if (color == FColor)
        return;
    FColor = color;
    update();
}

void TzdSizer::SetTransparent(bool transparent)
{
    if (transparent == FTransparent)
        return;
    FTransparent = transparent;
    update();
}

void TzdSizer::SetDistance(QPoint distance)
{
    FDistance = distance;
    Realign();
}

void TzdSizer::Realign()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    move(parent->width() - width() - FDistance.x(), parent->height() - height() - FDistance.y());
}

void TzdSizer::ParentChanged()
{
    if (FWatchedParent)
        FWatchedParent->removeEventFilter(this);
    FWatchedParent = parentWidget();
    if (FWatchedParent)
        FWatchedParent->installEventFilter(this); // follows the corner when the parent is resized
    Realign();
    // On the library's plain panel (not on anything derived from it) the
    // dots take the panel's scheme colour.
    if (FWatchedParent && QLatin1String(FWatchedParent->metaObject()->className()).compare(
                              QLatin1String("TzdPanel"), Qt::CaseInsensitive) == 0 &&
        ThemesEnabled() && FDotColor == clBtnShadow) {
        const TzdWindowsScheme scheme = GetWindowsScheme();
        SetDotColor(scheme <= wsLunaSilver ? clSchemeShadowLuna : clSchemeShadowAero);
    }
}

void TzdSizer::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        ParentChanged();
}

bool TzdSizer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWatchedParent && event->type() == QEvent::Resize)
        Realign();
    return QWidget::eventFilter(watched, event);
}

void TzdSizer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!FTransparent)
        painter.fillRect(rect(), ColorToQColor(FColor));
    const int r = width();
    const int b = height();
    // A triangle of raised dots: a white square with the dot one pixel up
    // and left of it.
    const QPoint corners[] = {QPoint(r - 2, b - 10), QPoint(r - 2, b - 6), QPoint(r - 6, b - 6),
                              QPoint(r - 2, b - 2),  QPoint(r - 6, b - 2), QPoint(r - 10, b - 2)};
    for (const QPoint &corner : corners)
        painter.fillRect(corner.x(), corner.y(), 2, 2, ColorToQColor(clWhite));
    for (const QPoint &corner : corners)
        painter.fillRect(corner.x() - 1, corner.y() - 1, 2, 2, ColorToQColor(FDotColor));
}

void TzdSizer::mousePressEvent(QMouseEvent *event)
{
    // The grip raises no mouse-down event of its own.
    event->accept();
    if (event->button() == Qt::LeftButton)
        StartSizing();
}

bool TzdSizer::StartSizing()
{
    QWindow *handle = window()->windowHandle();
    return handle && handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
}
