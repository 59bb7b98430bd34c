// The task-bar button under a drag: something dragged onto the button of a
// window brings that window to the front (the button is clicked); without a
// window it accepts nothing; a drop goes to the window's own handler.

#include "controls/zdtaskbutton.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

bool SendDragEnter(TzdTaskButton &button, QMimeData &data)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &enter);
    return enter.isAccepted();
}

} // namespace

TEST(ZdTaskButton, ADragOverTheButtonBringsItsWindowToTheFrontAndADropReachesTheWindow)
{
    QWidget window;
    TzdTaskButton button;
    QMimeData data;
    data.setText(QStringLiteral("Datei.pdf"));
    int clicks = 0;
    button.OnClick = [&clicks](QObject *) { ++clicks; };
    EXPECT_TRUE(button.acceptDrops());

    EXPECT_FALSE(SendDragEnter(button, data)); // no window: nothing to bring forward
    EXPECT_EQ(clicks, 0);

    button.SetForm(&window);
    EXPECT_TRUE(SendDragEnter(button, data));
    EXPECT_EQ(clicks, 1);

    QObject *droppedOn = nullptr;
    button.FormDragDrop = [&droppedOn](QObject *sender, QObject *, int, int) { droppedOn = sender; };
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &drop);
    EXPECT_EQ(droppedOn, &window);
}
