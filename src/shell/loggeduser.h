#pragma once
// The logged-in user: one process-wide TLoggedUser, reached through
// LoggedUser(). It keeps a copy of the user's data, keeps the program data's
// user (PrgData().BenutzerKuerzel and BenutzerID, which the table objects
// stamp into their rows) in step with it, and tells its listeners when the
// data changes.
//
//   AssignLoggedUser(*benutzer);                  // after a log-in
//   if (LoggedUser().Get_ISADMIN()) ...
//   LoggedUser().AddOnChangeObj(this);            // an IUserDataChanged
//
// It starts without a user (ID 0, Privat set), so the first log-in always
// counts as a change. Main thread only.

#include "shell/userdata.h"

#include <vector>

class TLoggedUser;
class TCustomBenutzer;

// A listener of the logged-in user's data. Listeners are not owned; each
// removes itself before it goes.
class IUserDataChanged {
public:
    virtual void OnUserDataChanged(TLoggedUser &sender) = 0;

protected:
    virtual ~IUserDataChanged() = default;
};

class TLoggedUser {
public:
    TLoggedUser();
    TLoggedUser(const TLoggedUser &) = delete;
    TLoggedUser &operator=(const TLoggedUser &) = delete;

    const TUserData &Data() const { return FData; }
    // Takes the data when it differs from the current (CompareUserData) and
    // then tells every listener, in the order they were added.
    void SetUserData(const TUserData &data);
    // What the last SetUserData changed while its listeners are told; udcNone otherwise.
    TUserDataChange LastChange() const { return FChange; }

    // Adds a listener once; removing one that is not registered does nothing.
    void AddOnChangeObj(IUserDataChanged *listener);
    void RemoveOnChangeObj(IUserDataChanged *listener);

    qint64 Get_ID() const { return FData.ID; }
    QString Get_Initial() const { return FData.Initial; }
    bool Get_ISADMIN() const { return FData.IsAdmin; }

    // Back to no user, without telling anyone (program end, tests).
    void DoInternalClear();

private:
    void DoOnChange();
    void ShareWithPrgData() const;

    std::vector<IUserDataChanged *> FListeners;
    TUserData FData;
    TUserDataChange FChange = udcNone;
};

// The one instance, made on first use without a user.
TLoggedUser &LoggedUser();
bool LoggedUserAssigned();
TLoggedUser &AssignLoggedUser(const TUserData &data);
// From the current row of a BENUTZER object.
TLoggedUser &AssignLoggedUser(const TCustomBenutzer &benutzer);
// Ends the instance (program end, tests); a later LoggedUser() starts anew.
void FreeLoggedUser();
