#pragma once
// TZNBaseMDIAction: a command of the list windows' shared action list
// (Neu, Suchen, Telefonnummer wählen, ...). Every list window has all of
// them, but a window gives behaviour only to those it uses; one that runs
// nothing must not hold its key against a command that does.

#include <QAction>
#include <QMetaMethod>

class TZNBaseMDIAction : public QAction {
public:
    using QAction::QAction;
    // True when something runs on the command (the base's handler or the window's).
    bool Runs() const { return isSignalConnected(QMetaMethod::fromSignal(&QAction::triggered)); }
};
