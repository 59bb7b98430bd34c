#pragma once
// TzdTaskButton: the button of one open document window on the main
// window's task bar. Long window captions end in "..." (CaptionAdjust).
// Dragging something over the button brings its window to the front (the
// button is clicked), unless OnDragOver decides; a dropped thing goes to
// OnDragDrop, else to the window's own drop handler.

#include "controls/zdspeedbutton.h"

#include <QPointer>

class TzdTaskButton : public TzdSpeedButton {
    Q_OBJECT
public:
    explicit TzdTaskButton(QWidget *parent = nullptr);

    // The window the button stands for; none once that window is gone.
    QWidget *Form() const { return FForm; }
    void SetForm(QWidget *form) { FForm = form; }

    using TDragOverEvent = std::function<void(QObject *sender, QObject *source, int x, int y, bool &accept)>;
    using TDragDropEvent = std::function<void(QObject *sender, QObject *source, int x, int y)>;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    // The window's own drop handler, called with the window as sender.
    TDragDropEvent FormDragDrop;

    bool DragOver(QObject *source, int x, int y);
    void DragDrop(QObject *source, int x, int y);

protected:
    // A drag entering the button is asked once (DragOver); one it accepts
    // moves and drops on it.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QPointer<QWidget> FForm;
};
