#pragma once
// TfrmQueryWait ("Bitte warten"): the wait for a read of a list that the
// user can stop (db/querystop.h). It comes when a read has not ended within
// a second and stands in front of the window the user worked in, modal for
// the whole program, until the read ends; "Abbrechen", Escape and the title
// bar's X ask the engine to stop the read, and the window says so until the
// engine has. Meanwhile the windows below it are not painted: their rows
// are being read. They are painted again once it goes.
//
//   TfrmQueryWait::Install();   // at the program's start

#include "db/querystop.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TfrmQueryWait : public QDialog {
    Q_OBJECT
public:
    // Makes it the presenter of the waits; returns the presenter before.
    static IQueryWaitPresenter *Install();

    TfrmQueryWait(QWidget *parent, TQueryWait &wait);

    QLabel *lblText = nullptr;
    QPushButton *btnAbbrechen = nullptr;

public Q_SLOTS:
    // Escape and the title bar's X stop the read; the window goes with it.
    void reject() override;

private:
    void Stop();

    TQueryWait &FWait;
};
