/*
 * Shrinks a window to fit its parent's screen, or the primary one, and centres it there.
 */
#include "printing/llworkarea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void LLPlaceInsideWorkArea(QWidget *window, const QSize &wanted)
{
    const QWidget *parent = window->parentWidget();
    const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(wanted);
        return;
    }
    const QRect area = screen->availableGeometry();
    // The frame and the window title need their part of the work area.
    window->resize(wanted.boundedTo(area.size() - QSize(16, 48)));
    // With 1040 available and a height of 600, the top offset is (1040 - 600 - 32) / 2 = 204; it
    // never goes negative.
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + qMax(0, (area.height() - window->height() - 32) / 2));
}
