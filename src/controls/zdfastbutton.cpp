/*
 * Turns a held button into a stream of clicks: a left press that starts tracking also starts a
 * timer, each expiry clicks, and the release switches the timer off.
 */
#include "controls/zdfastbutton.h"

#include "base/zdtimer.h"

#include <QMouseEvent>
#include <QScopeGuard>

void TzdCustomFastButton::StartRepeat(const TzdRepeatInterval &interval)
{
    FActiveInterval = interval;
    if (!FRepeatTimer) {
        FRepeatTimer = new TzdTimer(this);
        FRepeatTimer->SetOnTimer([this](QObject *) {
            FRepeatTimer->SetInterval(quint32(FActiveInterval.Interval));
            TimerExpired();
        });
    }
    FRepeatTimer->SetEnabled(false);
    FRepeatTimer->SetInterval(quint32(interval.InitialDelay));
    FRepeatTimer->SetEnabled(true);
}

void TzdCustomFastButton::TimerExpired()
{
    // The timer is left running on this return, so later expiries click again if the button goes
    // back down within the same press.
    if (State() != stDown || !Tracking())
        return;
    // Only an exception from Click leaves the guard armed.
    auto stop = qScopeGuard([this] { FRepeatTimer->SetEnabled(false); });
    Click();
    stop.dismiss();
}

void TzdCustomFastButton::mouseReleaseEvent(QMouseEvent *event)
{
    TzdSpeedButton::mouseReleaseEvent(event);
    if (FRepeatTimer)
        FRepeatTimer->SetEnabled(false);
}

void TzdFastButton::mousePressEvent(QMouseEvent *event)
{
    TzdCustomFastButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && Tracking())
        StartRepeat(FRepeatInterval);
}
