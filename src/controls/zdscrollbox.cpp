#include "controls/zdscrollbox.h"

#include <QChildEvent>
#include <QEvent>
#include <QScrollBar>

TzdScrollBox::TzdScrollBox(QWidget *parent) : QScrollArea(parent)
{
    auto *content = new QWidget;
    content->installEventFilter(this);
    setWidget(content);
    setWidgetResizable(false);
    SetBorderStyle(bsNone);
    ApplyColor();
    resize(185, 41);
}

QWidget *TzdScrollBox::Content() const
{
    return widget();
}

void TzdScrollBox::SetBorderStyle(TBorderStyle style)
{
    FBorderStyle = style;
    if (style == bsSingle) {
        setFrameShape(QFrame::StyledPanel);
        setFrameShadow(QFrame::Sunken);
    } else {
        setFrameShape(QFrame::NoFrame);
    }
}

void TzdScrollBox::SetAutoScroll(bool autoScroll)
{
    FAutoScroll = autoScroll;
    const Qt::ScrollBarPolicy policy = autoScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    UpdateScrollRange();
}

void TzdScrollBox::SetColor(TColor color)
{
    if (color == FColor)
        return;
    FColor = color;
    ApplyColor();
}

void TzdScrollBox::ApplyColor()
{
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, ColorToQColor(FColor));
    viewport()->setPalette(palette);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    Content()->setPalette(palette);
    Content()->setAutoFillBackground(true);
}

void TzdScrollBox::UpdateScrollRange()
{
    if (FUpdatingRange)
        return;
    FUpdatingRange = true;
    QSize needed = viewport()->size();
    if (FAutoScroll) {
        for (QObject *child : Content()->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control && !control->isHidden())
                needed = needed.expandedTo(QSize(control->geometry().right() + 1, control->geometry().bottom() + 1));
        }
    }
    Content()->resize(needed);
    FUpdatingRange = false;
}

bool TzdScrollBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Content()) {
        if (event->type() == QEvent::ChildAdded) {
            if (auto *control = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
                control->installEventFilter(this);
            UpdateScrollRange();
        } else if (event->type() == QEvent::ChildRemoved) {
            UpdateScrollRange();
        }
    } else if (watched->parent() == Content()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            UpdateScrollRange();
            break;
        default:
            break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void TzdScrollBox::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

void TzdScrollBox::enterEvent(QEnterEvent *event)
{
    QScrollArea::enterEvent(event);
    FMouseInside = true;
}

void TzdScrollBox::leaveEvent(QEvent *event)
{
    QScrollArea::leaveEvent(event);
    FMouseInside = false;
}
