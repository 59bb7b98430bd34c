/*
 * Sets up a real company in its own test folder and points the process-wide state of the shell at
 * it. Because that state is shared, only one such company can exist at a time. A user has to be
 * added before he can be logged in, and the setup stores are then made for the logged user.
 */
#include "shelltestcompany.h"

#include "common/testsupport.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "schema/btobj_system.h"
#include "schema/setupstores.h"
#include "schema/userpassword.h"
#include "shell/loggeduser.h"
#include "shell/loginparameters.h"
#include "shell/usrrightchecker.h"

#include <QDir>
#include <gtest/gtest.h>

TShellCompany::TShellCompany(const QString &layer) : FFolder(MakeTestDir())
{
    const QString root = FFolder->path() + u'/';
    for (const char *folder : {"prog", "data", "common", "personal", "config"})
        QDir().mkpath(root + QLatin1String(folder));
    FreePrgData();
    SetPrgFolders({root + QStringLiteral("prog/"), root + QStringLiteral("data/"), root + QStringLiteral("common/"),
                   root + QStringLiteral("personal/"), {}, root + QStringLiteral("config/")});
    FDb = std::make_unique<TModuleTestDatabase>(layer, ModuleCompanyDatabaseFile());
    // A throw here skips the destructor's clean-up, since the object was never completed.
    if (FDb->OpenWithCheck(false) != TOpenDatabaseResult::Opened)
        throw std::runtime_error("the test company did not open");
    FreeLoggedUser();
    SetStartLoginParameters({});
}

TShellCompany::~TShellCompany()
{
    // Whatever may still use the database goes before it is closed; the folder itself, a member,
    // goes last.
    DestroyURC();
    FreeSetupStores();
    FreeLoggedUser();
    SetStartLoginParameters({});
    FDb.reset();
    SetPrgFolders({});
}

qint64 TShellCompany::AddUser(const QString &kuerzel, const QString &vorname, const QString &name, int programm,
                              const QString &password)
{
    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    users->OpenEmpty();
    users->Insert();
    users->Set_KUERZEL(kuerzel);
    users->Set_VORNAME(vorname);
    users->Set_NAME(name);
    users->Set_PROGRAMM(programm);
    // No password is stored as empty text, not as a hash.
    users->Set_PASSWORT(password.isEmpty() ? QString() : MakePasswordHash(password, TestHashIterations));
    users->Post();
    // Read only after Post has written the row.
    return users->Get_LFDNR();
}

void TShellCompany::LogIn(const QString &kuerzel)
{
    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    users->Open();
    if (!users->FindKuerzel(kuerzel))
        throw std::runtime_error("no such test user");
    AssignLoggedUser(*users);
}

void TShellCompany::CreateStores()
{
    CreateSetupStores(Provider(), LoggedUser().Get_Initial());
}

QString TShellCompany::PrgIniFile() const
{
    return PrgData().WritablePrgIniPfad() + PrgData().PrgIniName;
}

qint64 TShellCompany::LogInNewUser(const QString &kuerzel, const QString &vorname, const QString &name)
{
    const qint64 user = AddUser(kuerzel, vorname, name);
    LogIn(kuerzel);
    CreateStores();
    AssignURC(true);
    EXPECT_TRUE(InsertRights(1, user));
    // The rights were inserted after the checker was assigned, so it has to read them again.
    RefreshURC();
    return user;
}
