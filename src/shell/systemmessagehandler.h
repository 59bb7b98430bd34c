#pragma once
// Notices when the desktop session announces its end (the session manager
// asks the program to save its data), so that the rights checker is not
// taken apart at that moment (usrrightchecker.h, ReleaseURC): the program
// ends right after, and the database work of an orderly release could hold
// the session's end up.
//
// The program makes one handler at start; while it exists it is the current
// one. A handler made later (a test's) stands in until it goes.

#include <QObject>

class TSystemMessageHandler : public QObject {
public:
    TSystemMessageHandler();
    ~TSystemMessageHandler() override;

    // Set once the session announced its end; stays set.
    bool SessionEnding() const { return FSessionEnding; }
    // What the session manager's request does.
    void OnCommitDataRequest();

    // The current handler, or none.
    static TSystemMessageHandler *Current();

private:
    TSystemMessageHandler *FPrevious;
    bool FSessionEnding = false;
};
