/*
 * Owns the four settings stores in one file-local struct and hands them out by reference.
 * CreateSetupStores has to run before the accessors, because they go through Existing, which
 * asserts that the store is there. SetSetupUser works on the two user stores alone, while
 * SysSetupHttpProxy copes with absent stores by returning an empty proxy.
 */
#include "schema/setupstores.h"

#include "base/assertion.h"
#include "base/zdhttpget.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"

#include <memory>

namespace {

struct TSetupStores {
    std::unique_ptr<TBTSetup> Sys;
    std::unique_ptr<TBTSetup> User;
    std::unique_ptr<TBTSetupBin> SysBin;
    std::unique_ptr<TBTSetupBin> UserBin;
};

// The accessors return references into these objects, so a reference kept across FreeSetupStores
// or a new CreateSetupStores dangles.
TSetupStores gStores;

template <class T>
T &Existing(const std::unique_ptr<T> &store, const char *name)
{
    Assert(bool(store), QStringLiteral("Die Einstellungen (%1) sind nicht angelegt.").arg(QLatin1String(name)));
    return *store;
}

} // namespace

void CreateSetupStores(TZNDBProvider &provider, const QString &benutzerkuerzel, TSQLGenerator *generator)
{
    FreeSetupStores();
    gStores.Sys = std::make_unique<TBTSetup>(provider);
    gStores.SysBin = std::make_unique<TBTSetupBin>(provider, generator);
    gStores.User = std::make_unique<TBTSetup>(provider);
    gStores.UserBin = std::make_unique<TBTSetupBin>(provider, generator);
    // Comes last because it fetches both user stores through Existing and would raise if they were
    // not yet created.
    SetSetupUser(benutzerkuerzel);
}

void SetSetupUser(const QString &benutzerkuerzel)
{
    // Both stores are looked up before either is changed, so a missing one raises before the other
    // is re-keyed.
    TBTSetup &user = Existing(gStores.User, "UserSetup");
    TBTSetupBin &userBin = Existing(gStores.UserBin, "UserSetupBin");
    user.Set_Benutzerkuerzel(benutzerkuerzel);
    user.Open();
    userBin.Set_Benutzerkuerzel(benutzerkuerzel);
    userBin.Open();
}

void FreeSetupStores()
{
    // Assigning an empty struct destroys the old stores and leaves null pointers, so a repeated
    // call does nothing.
    gStores = TSetupStores();
}

bool SetupStoresExist()
{
    return bool(gStores.Sys);
}

TBTSetup &SysSetup()
{
    return Existing(gStores.Sys, "SysSetup");
}

TBTSetup &UserSetup()
{
    return Existing(gStores.User, "UserSetup");
}

TBTSetupBin &SysSetupBin()
{
    return Existing(gStores.SysBin, "SysSetupBin");
}

TBTSetupBin &UserSetupBin()
{
    return Existing(gStores.UserBin, "UserSetupBin");
}

THttpProxy SysSetupHttpProxy()
{
    if (!SetupStoresExist())
        return {};
    TBTSetup &setup = SysSetup();
    const QString host = setup.ReadString(QStringLiteral("HTTPProxyHost")).trimmed();
    if (host.isEmpty())
        return {};
    bool number = false;
    // Text that is no whole number, such as "80a" or an empty setting, gives port 0; the host is
    // still returned.
    const int port = setup.ReadString(QStringLiteral("HTTPProxyPort")).trimmed().toInt(&number);
    return {host, number ? port : 0, setup.ReadString(QStringLiteral("HTTPProxyUser")),
            setup.ReadString(QStringLiteral("HTTPProxyPassword"))};
}
