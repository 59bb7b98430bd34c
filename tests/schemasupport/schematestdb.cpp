/*
 * Creates or copies a Firebird file in a temporary folder and opens it through a connection set,
 * without the data module. TSchemaConnection lays the declared tables and models over the provider
 * of such a database, and CheckWithConsent then brings the live structure in line with them.
 * CompanyDatabaseFile chains these steps once and stores the closed file for later copies.
 */
#include "schematestdb.h"

#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "common/dbtestsupport.h"
#include "db/fbforcedwrites.h"
#include "schema/querymodels.h"
#include "schema/schemadeclarations.h"

#include <QFile>
#include <gtest/gtest.h>

TSchemaTestDatabase::TSchemaTestDatabase(const QString &copyOf) : Dir(MakeTestDir())
{
    Login.Database = Dir->filePath(QStringLiteral("firma.fdb"));
    if (copyOf.isEmpty()) {
        TFBDatabase db;
        db.SetDatabaseName(Login.Database);
        db.SetUserName(Login.User);
        db.CreateDatabase();
        // SetForcedWrites works by file name and user, not through this connection, which
        // therefore ends first. Firebird keeps the setting in the database file, so copies of it
        // inherit it.
        db.Disconnect();
        // A test database needs no flush to disk after each of the hundreds
        // of statements that build a schema.
        SetForcedWrites(Login.Database, Login.User, false);
    } else if (!QFile::copy(copyOf, Login.Database)) {
        throw Exception(QStringLiteral("Die Testdatenbank %1 lässt sich nicht kopieren.").arg(copyOf));
    }
    // The login must be in place before a layer is activated, and the provider opens last.
    Set.Configure(Login);
    Set.Activate(QStringLiteral("IBObjects"));
    Set.Provider().Open();
}

TSchemaTestDatabase::~TSchemaTestDatabase() = default;

void TSchemaTestDatabase::Exec(const QString &script)
{
    Set.Provider().ExecDDLMSQL(script);
}

QVariant TSchemaTestDatabase::Value(const QString &sql)
{
    return QueryValue(Set.Provider(), sql);
}

QStringList TSchemaTestDatabase::Column(const QString &sql)
{
    return QueryColumn(Set.Provider(), sql);
}

QStringList TSchemaTestDatabase::UserTables()
{
    QStringList tables = Column(QStringLiteral(
        "select RDB$RELATION_NAME from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null"));
    tables.sort();
    return tables;
}

void TSchemaTestDatabase::Close()
{
    // The provider closes before the connections beneath it; afterwards the file can be moved or
    // copied.
    Set.Provider().Close();
    Set.SQLConnection().Close();
    if (Set.IBODatabase().Connected())
        Set.IBODatabase().Disconnect();
}

// Connection keeps a pointer to Meta. Meta is declared first and so is destroyed last, which keeps
// that pointer valid.
TSchemaConnection::TSchemaConnection(TZNDBProvider *provider) : Meta(provider)
{
    Connection.SetZNDBProvider(provider);
    Connection.SetZNMetaData(&Meta);
    CreateSchemaTables(Connection);
    CreateQueryModels(Connection);
}

bool CheckWithConsent(TZNMetaConnection &connection)
{
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Die Datenbankstruktur in dieser Programmversion hat sich"));
    answers.Answer(mrOk, QStringLiteral("Soll die folgende Datenbank jetzt wirklich aktualisiert werden?"));
    const bool result = connection.CheckAllTables();
    EXPECT_EQ(answers.Remaining(), 0);
    return result;
}

const QString &CompanyDatabaseFile()
{
    static const QString file = SharedTestFile(QStringLiteral("schema-company.fdb"), [](const QString &path) {
        auto db = std::make_unique<TSchemaTestDatabase>();
        {
            // The inner block ends the schema objects, which point to the provider, before db is
            // closed.
            TSchemaConnection schema(&db->Provider());
            TSchemaProduct product;
            product.WithImpAuftrag = true;
            product.WithSXPProtokoll = true;
            // The rules must be applied before the check, because they settle which declarations
            // it compares with the database.
            ApplyProductRules(schema.Connection, product);
            if (!CheckWithConsent(schema.Connection))
                throw Exception(QStringLiteral("Die Strukturprüfung wurde abgebrochen."));
        }
        db->Close();
        MoveTestFile(db->Login.Database, path);
    });
    return file;
}
