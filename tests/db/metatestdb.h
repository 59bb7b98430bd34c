#pragma once
// A fresh embedded database with a connection set on it for the tests of the
// schema layer: statements, single values and the statements the provider
// ran (through ExecDDLSQL) for checking what an upgrade did.

#include "common/testsupport.h"
#include "db/znconnectionset.h"
#include "db/znmetafield.h"

#include <QStringList>
#include <QVariant>
#include <memory>

class TMetaTestDatabase {
public:
    // Creates the database file and opens it through the given layer
    // ("IBObjects" or "DBExpress"). With a server, the file goes there.
    explicit TMetaTestDatabase(const QString &layer = QStringLiteral("IBObjects"),
                               const TZNConnectionLogin *serverLogin = nullptr);
    ~TMetaTestDatabase();

    TZNDBProvider &Provider() { return Set.Provider(); }
    // One statement (or a script of several) in a transaction of its own.
    void Exec(const QString &sql);
    // The first column of the first row; an invalid value without rows.
    QVariant Value(const QString &sql);
    // The first column of every row, trimmed.
    QStringList Column(const QString &sql);
    // Statements passed to the provider's ExecDDLSQL since the last call.
    QStringList TakeStatements();

    std::unique_ptr<QTemporaryDir> Dir;
    TZNConnectionLogin Login;
    TZNConnectionSet Set;
    QStringList Statements;
};

// The log folder (diagnosis log, SQLCreator.log) in a temporary folder for
// the life of the object; the diagnosis log is closed at its end.
class TTestLogFolder {
public:
    TTestLogFolder();
    ~TTestLogFolder();
    QString FilePath(const QString &name) const { return Dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> Dir;
};

// An empty database file (ISO8859_1, dialect 3).
void CreateEmptyDatabase(const TZNConnectionLogin &login);

// A declared column.
TZNField &Declare(TZNFields &fields, const QString &name, TZNFieldTypes type, int size = 0, bool notNull = false);
