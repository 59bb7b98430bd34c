/*
 * Has the style compute where the close button of the active window's MDI frame lies, then sends
 * the frame a mouse move and a left click at that spot. A failed assertion returns from this
 * function only, so the caller's test runs on.
 */
#include "titelleiste.h"

#include "usersupport/userdriver.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <gtest/gtest.h>

void XDerTitelleiste(TUserDriver &user)
{
    auto *rahmen = qobject_cast<QMdiSubWindow *>(user.ActiveWindow()->parentWidget());
    ASSERT_TRUE(rahmen);
    ASSERT_FALSE(rahmen->isMaximized());
    QStyleOptionTitleBar titel;
    titel.initFrom(rahmen);
    titel.subControls = QStyle::SC_All;
    titel.titleBarFlags = rahmen->windowFlags();
    titel.titleBarState = int(rahmen->windowState());
    titel.text = rahmen->windowTitle();
    // The rectangle starts at 0,0 of the frame, so the button's rectangle comes out in frame
    // coordinates and its center can be clicked without conversion.
    titel.rect = QRect(0, 0, rahmen->width(), rahmen->style()->pixelMetric(QStyle::PM_TitleBarHeight, &titel, rahmen));
    const QRect x =
        rahmen->style()->subControlRect(QStyle::CC_TitleBar, &titel, QStyle::SC_TitleBarCloseButton, rahmen);
    ASSERT_TRUE(x.isValid());
    QMouseEvent darueber(QEvent::MouseMove, QPointF(x.center()), QPointF(rahmen->mapToGlobal(x.center())),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(rahmen, &darueber);
    QTest::mouseClick(rahmen, Qt::LeftButton, Qt::NoModifier, x.center());
    user.Wait();
}
