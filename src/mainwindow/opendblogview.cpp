/*
 * Connects the database steps to the start-up log window and the status bar through four
 * callbacks.
 */
#include "mainwindow/opendblogview.h"

#include "forms/opendblogfrm.h"
#include "forms/znstatusbar.h"

TOpenDatabaseView OpenDBLogView()
{
    TOpenDatabaseView view;
    view.ShowSteps = [](const QStringList &captions) {
        // Must come first, since AddModes is called on the form without a null check.
        ShowOpenDBLog();
        OpenDBLogForm()->AddModes(captions);
    };
    view.SelectStep = [](int step, const QString &caption) {
        // Without the window, the status bar still names the step.
        if (TfrmOpenDBLog *form = OpenDBLogForm())
            form->Set_Selected(step);
        ShowStatusText(caption);
    };
    view.Log = [](const QString &text) {
        if (TfrmOpenDBLog *form = OpenDBLogForm())
            form->Log(text);
    };
    view.Close = [] {
        CloseOpenDBLog();
        ShowStatusText(QString());
    };
    return view;
}
