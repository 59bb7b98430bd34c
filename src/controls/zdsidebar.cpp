#include "controls/zdsidebar.h"

#include "controls/zdbackground.h"

#include <QChildEvent>
#include <QPainter>
#include <QToolButton>

TzdSideBar::TzdSideBar(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TzdSideBar::SetLook(const TzdSideBarLook &look)
{
    FLook = look;
    ++FLookChanges;
    ApplyTextColor();
    update();
}

void TzdSideBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (FLook.FillStyle != 1 && FLook.FillStyle != 2) {
        painter.fillRect(rect(), ColorToQColor(FLook.BeginColor));
        return;
    }
    // Horizontal: the colour runs from left to right; vertical: from top to bottom.
    const TzdFillStyle style = FLook.FillStyle == 1 ? fsVert : fsHorz;
    for (const TzdGradientBand &band :
         TzdBackGround::GradientBands(width(), height(), FLook.BeginColor, FLook.EndColor, style))
        painter.fillRect(band.Rect, ColorToQColor(band.Color));
}

void TzdSideBar::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->type() == QEvent::ChildPolished)
        ApplyTextColor();
}

void TzdSideBar::ApplyTextColor()
{
    const QColor text = ColorToQColor(FLook.TextColor);
    for (QWidget *item : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QPalette palette = item->palette();
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            palette.setColor(role, text);
        item->setPalette(palette);
        item->setAutoFillBackground(false);
    }
}
