#pragma once
// A company database for the shell's tests: a copy of the company the open
// sequence built once per run, opened through the shared data module with
// its models, the program's folders in a temporary folder (the program INI
// with "LastUser" is written there), and nobody logged in. Afterwards the
// rights checker, the settings stores and the logged-in user are gone.

#include "schemasupport/moduletestdb.h"

#include <QString>
#include <memory>

class TShellCompany {
public:
    explicit TShellCompany(const QString &layer = QStringLiteral("IBObjects"));
    ~TShellCompany();

    TModuleTestDatabase &Db() { return *FDb; }
    TZNDBProvider &Provider() { return FDb->Provider(); }

    // A user row; his password stored as a hash of little work (tests need
    // no slow hashing), none when empty. Returns his LFDNR.
    qint64 AddUser(const QString &kuerzel, const QString &vorname, const QString &name, int programm = 1,
                   const QString &password = QString());
    // Makes the row of that short code the logged-in user (no stamps).
    void LogIn(const QString &kuerzel);
    // The company-wide and the logged-in user's settings stores.
    void CreateStores();
    // A new user of this program logged in with his stores, his right rows
    // and the rights checker on them; his LFDNR.
    qint64 LogInNewUser(const QString &kuerzel, const QString &vorname, const QString &name);

    QVariant Value(const QString &sql) { return FDb->Value(sql); }
    int Count(const QString &sql) { return FDb->Count(sql); }
    void Exec(const QString &script) { FDb->Exec(script); }
    // The program INI the log-in writes "LastUser" to.
    QString PrgIniFile() const;

private:
    std::unique_ptr<QTemporaryDir> FFolder;
    std::unique_ptr<TModuleTestDatabase> FDb;
};

// The work factor of the test users' hashes.
inline constexpr int TestHashIterations = 1000;
