#pragma once
// Auto-repeat for buttons that keep clicking while held down.
//
// TzdRepeatInterval: the delay before the first repeat and the period of the
// repeats after it. TzdCustomFastButton: a speed button with a repeat timer
// (a window-mode TzdTimer). StartRepeat on a press arms it with the initial
// delay; each expiry switches to the period and clicks while the button is
// still held down; the release stops it. So a held button clicks after
// InitialDelay, then every Interval, and once more on the release inside the
// button (the normal click); one released before InitialDelay clicks once.
// TzdFastButton repeats on every press; the navigator repeats Prior and Next.

#include "controls/zdspeedbutton.h"

class TzdTimer;

class TzdRepeatInterval {
public:
    int InitialDelay = 250; // milliseconds
    int Interval = 25;      // milliseconds
};

class TzdCustomFastButton : public TzdSpeedButton {
    Q_OBJECT
public:
    using TzdSpeedButton::TzdSpeedButton;

    TzdTimer *RepeatTimer() const { return FRepeatTimer; }

protected:
    // Creates the timer on first use and starts it with the initial delay.
    void StartRepeat(const TzdRepeatInterval &interval);
    // A click while the button is held down (state down, press in
    // progress); an error stops the repeat and passes on.
    virtual void TimerExpired();
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TzdTimer *FRepeatTimer = nullptr;
    TzdRepeatInterval FActiveInterval;
};

class TzdFastButton : public TzdCustomFastButton {
    Q_OBJECT
public:
    using TzdCustomFastButton::TzdCustomFastButton;

    TzdRepeatInterval &RepeatInterval() { return FRepeatInterval; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    TzdRepeatInterval FRepeatInterval;
};
