#pragma once
// The main window's test company: program, data, config and user folders
// of their own, a copy of the module test company with the password-less
// administrator "AB", entered in the installation's Data.ini (in the program
// folder) as company "Test" and chosen in the user's program INI. Hooks()
// records the logged steps and the later windows.

#include "common/testsupport.h"
#include "schemasupport/schematestdb.h"
#include "schemasupport/moduletestdb.h"

#include "addresses/addressesmodule.h"
#include "articles/articlesmodule.h"
#include "base/zdinifiles.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "documents/documentsmodule.h"
#include "mainwindow/mainfrm.h"
#include "schema/setupstores.h"
#include "shell/loggeduser.h"
#include "shell/loginparameters.h"
#include "shell/usrrightchecker.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// What a start of the program leaves behind: the rights checker, the
// settings stores, the logged-in user, the folders and the program data.
inline void FreeProgramState()
{
    DestroyURC();
    FreeSetupStores();
    FreeLoggedUser();
    SetPrgFolders({});
    FreePrgData();
}

class TMainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString root = FFolder->path() + u'/';
        for (const char *folder : {"prog", "data", "common", "personal", "config"})
            QDir().mkpath(root + QLatin1String(folder));
        FreePrgData();
        SetPrgFolders({root + QStringLiteral("prog/"), root + QStringLiteral("data/"),
                       root + QStringLiteral("common/"), root + QStringLiteral("personal/"), {},
                       root + QStringLiteral("config/")});
        TSchemaTestDatabase made(ModuleCompanyDatabaseFile());
        made.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, AKTIV) "
                                 "values (gen_id(GEN_LFDNR, 1), 'AB', 'Anna', 'Berg', 1, 'J', 'J')"));
        made.Close();
        FDbDir = std::move(made.Dir);
        File = made.Login.Database;
        WriteDataIni(File);
        SetCurrentMandant(QStringLiteral("Test"));
        // Where the company files lie, as an installation sets it.
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("PfadzurServerDB"), FDbDir->path() + u'/');
        FreeLoggedUser();
        SetStartLoginParameters({});
    }
    void TearDown() override { FreeProgramState(); }
    // The subjects registered as the program registers them, and no title
    // window: what a test of the started program needs first.
    void RegisterSubjectsWithoutSplash()
    {
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
        RegisterAddressesModule();
        RegisterArticlesModule();
        RegisterDocumentsModule();
    }
    QString Prog() const { return FFolder->path() + QStringLiteral("/prog/"); }
    // The user's program INI, where the program reads and writes its settings.
    QString PrgIni() const { return FFolder->path() + QStringLiteral("/config/Tessaro.ini"); }
    void WriteDataIni(const QString &dbName, const QString &mandant = QStringLiteral("Test"))
    {
        IniWriteString(Prog() + QStringLiteral("Data.ini"), QStringLiteral("MD-") + mandant, QStringLiteral("DBName"),
                       dbName);
    }
    void SetCurrentMandant(const QString &mandant)
    {
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("Mandant"), QStringLiteral("MD-") + mandant);
    }
    // A second company: a copy of the first file (same users) beside it.
    QString AddCopiedMandant(const QString &mandant)
    {
        const QString copy = FDbDir->path() + u'/' + mandant + QStringLiteral(".fdb");
        EXPECT_TRUE(QFile::copy(File, copy));
        WriteDataIni(copy, mandant);
        return copy;
    }
    TMainHooks Hooks()
    {
        TMainHooks hooks;
        hooks.OpenDBLog = [this] {
            TOpenDatabaseView view;
            view.SelectStep = [this](int, const QString &caption) { Steps << caption; };
            return view;
        };
        hooks.ShowFirstStart = [this] { ++FirstStarts; };
        hooks.ShowGFix = [this] { ++GFixes; };
        return hooks;
    }

    std::unique_ptr<QTemporaryDir> FFolder = MakeTestDir();
    std::unique_ptr<QTemporaryDir> FDbDir;
    QString File;
    QStringList Steps;
    int FirstStarts = 0;
    int GFixes = 0;
};
