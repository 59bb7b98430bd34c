/*
 * Builds one database with every declared table, the UDFs and the stored procedures, and hands
 * tests a copy with the global hooks of the table classes set. The schema models and the default
 * record-number generator are process-wide pointers into a TTableClassDatabase, so only one such
 * object can serve at a time.
 */
#include "tableclasstestdb.h"

#include "base/exceptions.h"
#include "db/zdsqlcreator.h"
#include "db/zndefaultgenerator.h"
#include "schema/btobjmodell.h"
#include "schema/schemamodels.h"

const QString &FullDatabaseFile()
{
    static const QString file = SharedTestFile(QStringLiteral("schema-full.fdb"), [](const QString &path) {
        auto db = std::make_unique<TSchemaTestDatabase>();
        // Scripts of the calendar keys draw from the record-number generator.
        TSQLGenerator(&db->Provider(), QStringLiteral("GEN_LFDNR")).PrepareGenerator();
        {
            TSchemaConnection schema(&db->Provider()); // no product rules: every table, every column
            if (!CheckWithConsent(schema.Connection))
                throw Exception(QStringLiteral("Die Strukturprüfung wurde abgebrochen."));
        }
        // The functions and procedures of a company database: searches trim
        // through the UDFs, the group text comes from PRC_ADRESSGRUPPEN.
        const auto noStatus = [](const QString &) {};
        // Empty callbacks let both creators run unattended; either one returning false stops the
        // build with an exception.
        const auto noQuestion = [](TzdCustomSQLCreator &) {};
        if (!TzdCustomSQLCreator::Execute<TzdUDFCreator>(db->Provider(), noStatus, noQuestion)
            || !TzdCustomSQLCreator::Execute<TzdStoredProcCreator>(db->Provider(), noStatus, noQuestion))
            throw Exception(QStringLiteral("Die Funktionen der Datenbank wurden nicht angelegt."));
        db->Close();
        MoveTestFile(db->Login.Database, path);
    });
    return file;
}

TTableClassDatabase::TTableClassDatabase(const std::function<void(TSchemaTestDatabase &)> &alter)
    : Db(FullDatabaseFile())
{
    if (alter)
        alter(Db);
    Schema = std::make_unique<TSchemaConnection>(&Db.Provider());
    // The existing tables are looked up after alter has run, so the models and field sizes match
    // the changed copy.
    Schema->Connection.CheckExistsTables();
    PrepareMetaFieldSize(Schema->Meta, Schema->Connection);
    SetSchemaModels(&Schema->Connection);
    Generator = std::make_unique<TSQLGenerator>(&Db.Provider(), QStringLiteral("GEN_LFDNR"));
    SetDefaultLfdnrGenerator(Generator.get());
}

TTableClassDatabase::~TTableClassDatabase()
{
    // The global pointers are cleared before their targets are destroyed; Db, declared first,
    // outlives both.
    SetSchemaModels(nullptr);
    SetDefaultLfdnrGenerator(nullptr);
    Schema.reset();
    Generator.reset();
}
