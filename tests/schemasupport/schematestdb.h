#pragma once
// Embedded test databases for the schema: an empty one, or a copy of a
// company database that the schema check built once per test run with the
// tables of this program (version 8.5 with imported orders and the call log).

#include "common/testsupport.h"
#include "db/znconnectionset.h"
#include "db/znmetaconnection.h"
#include "db/znmetadata.h"

#include <QStringList>
#include <QVariant>
#include <memory>

class TSchemaTestDatabase {
public:
    // A new empty database, or a copy of the file given.
    explicit TSchemaTestDatabase(const QString &copyOf = QString());
    ~TSchemaTestDatabase();

    TZNDBProvider &Provider() { return Set.Provider(); }
    void Exec(const QString &script);
    QVariant Value(const QString &sql);
    // The first column of every row, trimmed.
    QStringList Column(const QString &sql);
    // The user tables of the database, sorted.
    QStringList UserTables();
    void Close();

    std::unique_ptr<QTemporaryDir> Dir;
    TZNConnectionLogin Login;
    TZNConnectionSet Set;
};

// A meta connection with every declaration and model on a provider, and
// its reader of the live structure.
struct TSchemaConnection {
    explicit TSchemaConnection(TZNDBProvider *provider = nullptr);
    TZNMetaData Meta;
    TZNMetaConnection Connection;
};

// Runs the schema check with its two structure questions answered yes.
bool CheckWithConsent(TZNMetaConnection &connection);

// The company database of this program (built on first use, then closed);
// tests copy it.
const QString &CompanyDatabaseFile();
