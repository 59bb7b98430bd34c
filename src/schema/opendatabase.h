#pragma once
// Opening the company database in logged steps: connect, check and upgrade
// the tables, the external functions, the procedures, the triggers, the
// role with its grants, and the preparation of the query models. The main
// window runs it at start, after a company switch and after restoring a
// backup, before anybody logs in.
//
// The steps are shown through TOpenDatabaseView (the start-up log window and
// the status panel of the shell). A failure is written to the diagnosis log
// and reported with its step's German text; only the connection step may be
// repeated, when the connection diagnosis made a connection possible. The
// caller ends the program on any result but Opened.
//
// On Linux a company without a server is opened by the embedded engine. When
// that fails (a Firebird server on this computer may hold the file), the
// computer itself is tried once, silently, as the server; only when that
// connects is it written to Data.ini as the company's server. Otherwise the
// server stays empty and the first error is the one reported.

#include <QString>
#include <QStringList>
#include <functional>

class TdmBTKV;

struct TOpenDatabaseView {
    // The start-up log window is shown with these step captions.
    std::function<void(const QStringList &captions)> ShowSteps;
    // A step begins: mark it in the log window, show it in the status panel
    // and let the window repaint.
    std::function<void(int step, const QString &caption)> SelectStep;
    // A progress text of the schema check or of the creators.
    std::function<void(const QString &text)> Log;
    // The steps are over, whatever their outcome.
    std::function<void()> Close;
    // The connection failed with this message: the connection diagnosis is
    // shown. The connection step is repeated when the provider is connected
    // afterwards.
    std::function<void(const QString &message)> ShowDiagnosis;
    // A company file that is damaged (cut short, say): the user is offered
    // the restore of one of the company's backups right there. True when
    // one was restored; the steps then start again on the restored file.
    // None: the message says what is wrong, and the open fails.
    std::function<bool()> RestoreBackup;
    // The server tried when the in-process open fails; empty: this
    // computer's name.
    std::function<QString()> LocalServer;
    // Make sure the program's database users exist on the server first.
    bool CreateUsers = false;
    // A refused check does not stop the start (developer mode).
    bool DeveloperMode = false;
    // The database is being built (a new company): nothing in it can be
    // lost, so its structure is made without the questions before changes.
    bool NewDatabase = false;
};

enum class TOpenDatabaseResult {
    Opened,  // every step succeeded
    Refused, // the user declined the structure change, or the check answered false
    Failed,  // a step failed; the user has been told
};

// The captions of the seven steps, in order.
QStringList OpenDatabaseStepCaptions();

TOpenDatabaseResult OpenDatabaseWithCheck(TdmBTKV &module, const TOpenDatabaseView &view = {});
