#pragma once
// The desktop program asked to end by a signal - SIGTERM (a logout, a
// shutdown, a plain "kill"), SIGINT, SIGHUP (base/signalwatcher.h): it ends
// the way closing its window does when the desktop session ends - without
// the question, the windows leaving edit mode and closing, the company and
// its database closed in order - and every question that comes up
// meanwhile takes the answer that keeps the data, since nobody is there to
// give another. A modal window open at that moment is closed as if
// cancelled. A signal during the start takes effect once the start is over
// (the start itself gives up at its next question, and a window it still
// opens - the log-in dialog - is closed as if cancelled: nobody is there to
// answer it).
//
//   TMainSignalEnd signalEnd(program.Main());
//   if (program.Start(arguments)) { signalEnd.Started(); app.exec(); }

#include "base/signalwatcher.h"

#include <QObject>
#include <memory>

class TfrmMain;
class TMsgBoxPresenterGuard;

class TMainSignalEnd : public QObject {
public:
    explicit TMainSignalEnd(TfrmMain &main);
    ~TMainSignalEnd() override;

    // A signal came.
    void Request(int signal);
    // The start is over; the program runs from now (an ending asked for
    // meanwhile follows from the event loop). The database engine takes the
    // signals over as it opens the company: they are taken back here.
    void Started();
    bool Requested() const { return FRequested; }

private:
    // Closes the main window once no modal window is left in its way.
    void End();
    // Until the start is over, closes each modal window it opens.
    void CloseStartWindows();

    TfrmMain &FMain;
    TSignalWatcher FWatcher;
    std::unique_ptr<TMsgBoxPresenterGuard> FUnattended;
    bool FRequested = false;
    bool FStarted = false;
};
