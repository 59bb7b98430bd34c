#pragma once
// Databases for the table classes: a copy of a company database in which the
// schema check created every declared table with every column (built once per
// test run), the shared models registered for the leaf classes' factories,
// the field-size metadata read from the database and the record-number
// generator set.

#include "schematestdb.h"

#include "db/sqlgenerator.h"

#include <functional>
#include <memory>

// The database with all 95 tables (built on first use, then closed).
const QString &FullDatabaseFile();

class TTableClassDatabase {
public:
    // alter runs on the copy before its structure is read (drop a column ...).
    explicit TTableClassDatabase(const std::function<void(TSchemaTestDatabase &)> &alter = {});
    // Withdraws the models (their pools go with them) and the generator.
    ~TTableClassDatabase();

    TZNDBProvider &Provider() { return Db.Provider(); }

    TSchemaTestDatabase Db;
    std::unique_ptr<TSchemaConnection> Schema;
    std::unique_ptr<TSQLGenerator> Generator;
};
