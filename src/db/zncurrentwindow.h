#pragma once
// The window that table objects name as their creator and as the active
// window in their diagnostic texts. The window framework lies above this
// layer, so it reports here: while a base window is being created it sets
// the program-wide current-window name (the class name with ".StartCreate",
// then ".AfterCreate") and clears it afterwards, also when creation fails;
// at start-up it installs the function that names the active window.
//
//   TZNWindowCreation creation(QStringLiteral("TfrmAdressen"));
//   StartCreate(); LoadSetupData();
//   creation.AfterCreate();
//   AfterCreate();
//   // the name is cleared when `creation` goes out of scope

#include <QString>
#include <functional>

// The current-window name; empty while no window is being created.
QString ZNCurrentWindowName();
void SetZNCurrentWindowName(const QString &name);

// The class name of the active window, installed by the window framework;
// without it no active window is known.
using TZNActiveFormName = std::function<QString()>;
void SetZNActiveFormNameFunc(TZNActiveFormName function);

// The window to name: the current-window name while one is being created,
// else the active window's class name, else empty.
QString ZNActiveWindowName();

// Sets the name for the creation of one window and clears it at the end of
// the scope.
class TZNWindowCreation {
public:
    explicit TZNWindowCreation(const QString &className);
    ~TZNWindowCreation();
    TZNWindowCreation(const TZNWindowCreation &) = delete;
    TZNWindowCreation &operator=(const TZNWindowCreation &) = delete;
    void AfterCreate();

private:
    QString FClassName;
};
