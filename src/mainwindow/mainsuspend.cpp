// The main window across a suspend of the computer: the database connection
// does not survive the sleep (a server may have dropped it meanwhile), so it
// is closed before and opened again after; the windows and the company's
// objects stay.

#include "mainwindow/mainfrm.h"

#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "forms/znbasefrm.h"
#include "schema/dmbtkv.h"

bool TfrmMain::PrepareForSuspend()
{
    if (!FDatabaseOpen)
        return true;
    try {
        SendFormMessage(nullptr, fmDropEditMode);
        FModule->CloseDatabase();
    } catch (const Exception &e) {
        // The login manager cannot be stopped from here: the computer sleeps
        // anyway, the user learns that the database may not be closed cleanly.
        MsgBox(this,
               Format(QStringLiteral("Es ist ein Problem beim Vorbereiten auf den Ruhezustand aufgetreten:\r\n%s: %s"),
                      {ExceptionClassName(e), e.Message()}),
               MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void TfrmMain::ResumeFromSuspend()
{
    if (!FDatabaseOpen)
        return;
    try {
        FModule->OpenDatabaseByPrgData();
    } catch (const Exception &e) {
        MsgBox(this, e.Message(), MB_OK | MB_ICONERROR);
    }
}
