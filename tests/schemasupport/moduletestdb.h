#pragma once
// The shared data module on an embedded test database: the program data
// names a local database file (no server), the module opens it through the
// access layer the test asks for, and the test reads back through the
// module's own provider. The program data is made afresh afterwards. Given
// the test server (common/testsupport.h), the database lies in its folder
// and is reached through it, as a company of several workstations is; the
// file goes with the object.

#include "common/testsupport.h"
#include "schema/dmbtkv.h"
#include "schema/opendatabase.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

class TModuleTestDatabase {
public:
    // A new empty database (forced writes off), or a copy of the file given;
    // the module is created, its switches set as the main window sets them,
    // nothing is opened yet.
    explicit TModuleTestDatabase(const QString &layer = QStringLiteral("IBObjects"),
                                 const QString &copyOf = QString(), const TTestServer &server = {});
    ~TModuleTestDatabase();

    TdmBTKV &Module() { return *FModule; }
    TZNDBProvider &Provider() { return FModule->ndpMain; }
    const QString &File() const { return FFile; }

    QVariant Value(const QString &sql);
    // The first column of every row, trimmed.
    QStringList Column(const QString &sql);
    int Count(const QString &sql) { return Value(sql).toInt(); }
    void Exec(const QString &script);
    // The user tables, sorted.
    QStringList UserTables();
    // What a structure change or a write of the open steps would alter:
    // tables with their format numbers, columns, keys, indices, procedures,
    // triggers, functions, generators with their values, privileges and the
    // rows of TABLEVERSIONS.
    QStringList Snapshot();
    // Runs the check with the two structure questions answered yes.
    bool CheckWithConsent();
    // The whole open sequence with the structure questions answered yes
    // (when the database needs a change).
    TOpenDatabaseResult OpenWithCheck(bool expectQuestions, const TOpenDatabaseView &view = {});

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QString FFile;
    bool FOnServer = false;
    std::unique_ptr<TdmBTKV> FModule;
};

// A company database that the open sequence built once per test run
// (this program 8.5 with both switches); tests copy it.
const QString &ModuleCompanyDatabaseFile();

// The answers to the two structure questions of the first change.
class TScriptedAnswerer;
void AnswerStructureQuestions(TScriptedAnswerer &answers);
