/*
 * Sets up and takes down the process-wide state an import test runs on: folders, registry file and
 * company database.
 */
#include "importmachine.h"

#include "base/zdregistry.h"
#include "common/prgdataguard.h"
#include "common/testsupport.h"
#include "db/prgfolders.h"
#include "schemasupport/schematestdb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

void SetUpImportMachine(const QString &root)
{
    FreePrgData();
    SetPrgFolders({root + "prog/", root + "data/", root + "common/", root + "personal/", {}, root + "config/"});
    SetRegistryFile(HKEY_LOCAL_MACHINE, root + "hklm.ini");
    QDir().mkpath(OwnCompanyFolder());
    ASSERT_TRUE(QFile::copy(CompanyDatabaseFile(), DefaultCompanyDatabase()));
    // QFile::copy takes over the source's permissions, so a copy of a read-only database could not
    // be written.
    QFile::setPermissions(DefaultCompanyDatabase(), QFile::ReadOwner | QFile::WriteOwner);
}

void TearDownImportMachine()
{
    SetRegistryFile(HKEY_LOCAL_MACHINE, QString());
    SetPrgFolders({});
    FreePrgData();
}
