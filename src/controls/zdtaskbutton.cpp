/*
 * Turns drags over a task bar button into a click or a handler call, and passes drops on to the
 * button's handler or else the window's.
 */
#include "controls/zdtaskbutton.h"

#include <QDragEnterEvent>
#include <QDropEvent>

TzdTaskButton::TzdTaskButton(QWidget *parent) : TzdSpeedButton(parent)
{
    SetCaptionAdjust(true);
    setAcceptDrops(true);
}

void TzdTaskButton::dragEnterEvent(QDragEnterEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (DragOver(event->source(), at.x(), at.y()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TzdTaskButton::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void TzdTaskButton::dropEvent(QDropEvent *event)
{
    const QPoint at = event->position().toPoint();
    DragDrop(event->source(), at.x(), at.y());
    event->acceptProposedAction();
}

// A handler finds accept already true and has to clear it to refuse. Without one, the drag is
// accepted only if there is both a window and an OnClick to run.
bool TzdTaskButton::DragOver(QObject *source, int x, int y)
{
    bool accept = false;
    if (OnDragOver) {
        accept = true;
        OnDragOver(this, source, x, y, accept);
    } else if (FForm && OnClick) {
        accept = true;
        click();
    }
    return accept;
}

void TzdTaskButton::DragDrop(QObject *source, int x, int y)
{
    if (OnDragDrop)
        OnDragDrop(this, source, x, y);
    else if (FForm && FormDragDrop)
        FormDragDrop(FForm, source, x, y);
}
