#pragma once
// The desktop program asked to end by a signal (base/signalwatcher.h): it
// ends the way closing its window does when the desktop session ends -
// without the question, the windows leaving edit mode and closing, the
// company and its database closed in order - and every question that comes
// up meanwhile takes the answer that keeps the data, since nobody is there
// to give another. A modal window open at that moment is closed as if
// cancelled. A signal during the start takes effect once the start is over
// (the start itself gives up at its next question).

#include <QObject>

class TfrmMain;

class TMainSignalEnd : public QObject {
    Q_OBJECT
public:
    explicit TMainSignalEnd(TfrmMain &main);

    // A signal came.
    void Request(int signal);
    // The start is over; the program runs from now (an ending asked for
    // meanwhile follows from the event loop).
    void Started();
    bool Requested() const { return FRequested; }

private:
    // Closes the main window once no modal window is left in its way.
    void End();

    TfrmMain &FMain;
    bool FRequested = false;
    bool FStarted = false;
};
