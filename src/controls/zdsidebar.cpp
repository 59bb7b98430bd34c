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
    // The entry under the mouse or pressed is drawn on a panel of the button
    // colour: a shade of the bar's own colour away from the text's, so that
    // light text stays readable on it (the system's light grey would not).
    const QColor bar = ColorToQColor(FLook.BeginColor);
    const QColor panel = text.lightness() > 127 ? bar.darker(150) : bar.lighter(150);
    for (QWidget *item : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QPalette palette = item->palette();
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            palette.setColor(role, text);
        palette.setColor(QPalette::Button, panel);
        item->setPalette(palette);
        item->setAutoFillBackground(false);
    }
}
