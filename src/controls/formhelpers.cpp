#include "controls/formhelpers.h"

#include <QLabel>

#include <QCoreApplication>
#include <QEvent>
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

namespace {

// Hands a wheel turn over an unfocused control to the widget under it.
class TWheelToParent : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Wheel || !control || control->hasFocus())
            return false;
        if (QWidget *below = control->parentWidget())
            QCoreApplication::sendEvent(below, event);
        return true;
    }
};

} // namespace

void WheelOnlyWhenFocused(QWidget *control)
{
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new TWheelToParent(control));
}
