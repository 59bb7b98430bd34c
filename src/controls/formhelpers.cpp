#include "controls/formhelpers.h"

#include <QLabel>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void RecenterForm(QWidget *form)
{
    if (!form)
        return;
    QScreen *screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The screen's own origin counts on a desktop of several screens.
    const QRect area = screen->geometry();
    form->move(area.left() + area.width() / 2 - form->width() / 2, area.top() + area.height() / 2 - form->height() / 2);
}

bool BringFormToFront(QWidget *form)
{
    if (!form)
        return false;
    if (form->isMinimized())
        form->showNormal();
    else
        form->show();
    form->raise();
    form->activateWindow();
    return true;
}

QLabel *Beschriftung(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}
