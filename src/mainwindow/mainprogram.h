#pragma once
// The program on a desktop: the one copy of this user, its main window with
// the program's hooks (its own embedded company when none is named, the
// start-up log window, the connection diagnosis, the database check, the
// first-start, title and about windows), the posting engine's dialogs and
// progress window, the remote-command executor with the handlers the
// modules registered, the receiver of the sibling programs' commands, the
// exception handler, and the notice of the desktop session's end. app/ registers the modules and runs RunMainWindow; tests
// make a TMainProgram on their company and start it the same way.
//
//   RegisterProgramModules();
//   return RunMainWindow(app);

#include "base/zdshellapi.h"
#include "db/querystop.h"
#include "posting/postingservices.h"
#include "shell/btremotemod.h"
#include "shell/systemmessagehandler.h"

#include <QStringList>
#include <functional>
#include <memory>

class QApplication;
class TfrmMain;

class TMainProgram {
public:
    TMainProgram();
    ~TMainProgram();
    TMainProgram(const TMainProgram &) = delete;
    TMainProgram &operator=(const TMainProgram &) = delete;

    // Makes the first start's settings (PrepareUserSettings), opens the
    // company and shows the main window once it is open (Initialize), then
    // the command line as remote commands and the first-start windows;
    // false: the program ends.
    bool Start(const QStringList &arguments);

    // A command list another copy of the program or a sibling program
    // handed over (its command line): "/GFix" alone opens the database
    // check, anything else runs as remote commands.
    void RunHandedOver(const QStringList &items);

    TfrmMain &Main() const { return *FMain; }
    TBTRemote &Remote() { return FRemote; }
    const TSystemMessageHandler &SystemMessages() const { return FSystemMessages; }

private:
    // The links of the program's windows open the program's way, a missing
    // opener told (zdshellapi.h).
    TzdDesktopUrlHandler FUrlHandler;
    TSystemMessageHandler FSystemMessages;
    TBTRemote FRemote;
    std::unique_ptr<TfrmMain> FMain;
    std::function<void()> FPreviousRaise;
    std::function<void()> FPreviousTerminate;
    TPostingServices FPreviousPostingServices;
    IQueryWaitPresenter *FPreviousQueryWait = nullptr;
};

// The whole desktop run after the modules were registered: hands the
// arguments to a copy of this user that runs already (which comes to the
// front as it was, and opens the database check for "/GFix"; this copy
// ends), else starts the program and runs the message loop. The process
// exit code: 1 when the program ends because no company could be opened or
// made (TfrmMain::ExitCode), else 0.
int RunMainWindow(QApplication &app);
