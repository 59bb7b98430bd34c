/*
 * Holds the one instance in a function-local pointer that LoggedUser() fills on demand and
 * FreeLoggedUser() empties, so a reference kept across that call dangles. New data runs one way:
 * compare, store, copy to the program data, tell the listeners.
 */
#include "shell/loggeduser.h"

#include "db/prgdata.h"

#include <QScopeGuard>
#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<TLoggedUser> &Instance()
{
    static std::unique_ptr<TLoggedUser> instance;
    return instance;
}

} // namespace

TLoggedUser::TLoggedUser()
{
    ClearUserData(FData);
}

void TLoggedUser::SetUserData(const TUserData &data)
{
    // Compared before FData is overwritten; equal data ends here and no listener hears of it.
    FChange = CompareUserData(FData, data);
    if (FChange == udcNone)
        return;
    FData = data;
    // Before the listeners run, so that they already find the new user in PrgData().
    ShareWithPrgData();
    DoOnChange();
}

void TLoggedUser::ShareWithPrgData() const
{
    PrgData().BenutzerKuerzel = FData.Initial;
    PrgData().BenutzerID = FData.ID;
}

void TLoggedUser::AddOnChangeObj(IUserDataChanged *listener)
{
    if (listener && std::find(FListeners.begin(), FListeners.end(), listener) == FListeners.end())
        FListeners.push_back(listener);
}

void TLoggedUser::RemoveOnChangeObj(IUserDataChanged *listener)
{
    std::erase(FListeners, listener);
}

void TLoggedUser::DoOnChange()
{
    // Runs on every way out, also when a listener throws.
    auto reset = qScopeGuard([this] { FChange = udcNone; });
    // A listener may remove itself while it is told.
    const std::vector<IUserDataChanged *> listeners = FListeners;
    // Walks the copy but asks the live list: one removed meanwhile is skipped, one added meanwhile
    // waits for the next change.
    for (IUserDataChanged *listener : listeners)
        if (std::find(FListeners.begin(), FListeners.end(), listener) != FListeners.end())
            listener->OnUserDataChanged(*this);
}

void TLoggedUser::DoInternalClear()
{
    ClearUserData(FData);
    FChange = udcNone;
    ShareWithPrgData();
}

TLoggedUser &LoggedUser()
{
    if (!Instance())
        Instance() = std::make_unique<TLoggedUser>();
    return *Instance();
}

bool LoggedUserAssigned()
{
    return bool(Instance());
}

TLoggedUser &AssignLoggedUser(const TUserData &data)
{
    TLoggedUser &user = LoggedUser();
    user.SetUserData(data);
    return user;
}

TLoggedUser &AssignLoggedUser(const TCustomBenutzer &benutzer)
{
    return AssignLoggedUser(UserDataOf(benutzer));
}

void FreeLoggedUser()
{
    Instance().reset();
}
