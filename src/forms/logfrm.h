#pragma once
// TfrmLog: the protocol window, a list window with a read-only memo that runs
// collect their remarks in. MasterLog writes to the one shared protocol
// window and opens it when there is none (again after the user closed it).
// Each line is shown at once: the application processes pending events, so
// callers must expect clicks and timers to run inside MasterLog and Log.

#include "forms/znbasemdifrm.h"

class QPlainTextEdit;

class TfrmLog : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmLog(QWidget *parent = nullptr);

    // Appends the text as a new line.
    void Log(const QString &text);

    QPlainTextEdit *memLog = nullptr;

protected:
    // The protocol window keeps no position; its toolbar holds the close button.
    void StartCreate() override;
    void StartDestroy() override;
};

// The shared protocol window; none while it is not open.
TfrmLog *MasterLogForm();
void MasterLog(const QString &text);
