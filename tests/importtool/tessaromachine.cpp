/*
 * Gives the Tessaro program a throwaway home and starts the built binary in it. The constructor
 * puts the company copy where Company() points, Start() redirects the home, XDG and Firebird lock
 * folders into FDir, and EngineAttached() reads the lock folder that Start() has emptied.
 * WithoutReminders() swaps the company file, so it belongs before Start().
 */
#include "tessaromachine.h"

#include "common/testsupport.h"
#include "schemasupport/schematestdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TTessaroMachine::TTessaroMachine(const QString &company)
{
    // QFile::copy() creates no folders, so the path has to exist first.
    QDir().mkpath(QFileInfo(Company()).path());
    QFile::copy(company, Company());
}

std::unique_ptr<QProcess> TTessaroMachine::Start(const QStringList &arguments, bool desktop) const
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", FDir.path());
    environment.insert("XDG_DATA_HOME", FDir.path() + "/data");
    environment.insert("XDG_CONFIG_HOME", FDir.path() + "/config");
    environment.insert("XDG_CACHE_HOME", FDir.path() + "/cache");
    environment.insert("XDG_RUNTIME_DIR", FDir.path() + "/run");
    // With the system's fonts, so that the program font loads and nothing is asked about it.
    environment.insert("QT_QPA_PLATFORM", desktop ? "minimal:enable_fonts" : "offscreen");
    environment.insert("TESSARO_READY_EXIT", "1");
    environment.insert("FIREBIRD_LOCK", FDir.path() + "/lock");
    // The lock files of an earlier start would tell of an attach that has not happened yet.
    QDir(FDir.path() + "/lock").removeRecursively();
    QDir().mkpath(FDir.path() + "/run");
    // Qt expects the runtime folder to be accessible to its owner alone.
    QFile::setPermissions(FDir.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start(TestBuildDir() + "/app/Tessaro", arguments);
    process->waitForStarted();
    return process;
}

bool TTessaroMachine::EngineAttached() const
{
    // A lock folder that does not exist yet lists as empty and so counts as not attached.
    return !QDir(FDir.path() + "/lock").entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
}

void TTessaroMachine::WithoutReminders() const
{
    // Changed on a copy, which then takes the company's place.
    TSchemaTestDatabase company(Company());
    for (const char *key : {"BackupIntervall", "GFixIntervall"}) {
        // Deleting first leaves one row per key, whether or not the company had the setting.
        company.Exec(QStringLiteral("delete from SETUP where BENUTZERKUERZEL = 'SYS' and SCHLUESSEL = '%1'").arg(key));
        company.Exec(QStringLiteral("insert into SETUP(LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) "
                                    "values (gen_id(GEN_LFDNR, 1), 'SYS', '%1', '0')")
                         .arg(key));
    }
    company.Close();
    // QFile::copy() refuses to overwrite an existing file.
    QFile::remove(Company());
    QFile::copy(company.Login.Database, Company());
}
