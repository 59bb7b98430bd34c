#include "controls/zdtaskbutton.h"

TzdTaskButton::TzdTaskButton(QWidget *parent) : TzdSpeedButton(parent)
{
    SetCaptionAdjust(true);
}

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
