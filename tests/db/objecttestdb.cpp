/*
 * Gives each test a database of its own by copying a schema file that is built once, opening the
 * copy through the chosen access layer and setting up the LFDNR generator, the metadata and the
 * address model on it. The model and the default generator are reached through process-wide
 * pointers, so one such database can be live at a time. The destructor clears those pointers while
 * the connection is still open. Rows are added by direct SQL, past the table objects under test.
 */
#include "objecttestdb.h"

#include "common/dbtestsupport.h"
#include "db/fbstatement.h"
#include "common/testsupport.h"
#include <QFile>
#include "db/prgdata.h"
#include "db/zndefaultgenerator.h"
#include "db/znfields.h"
#include "db/znquery.h"

namespace {

// The schema is created once per run; each test works on a copy of the file.
QString SchemaTemplate()
{
    // The static local runs this once; later calls get the same path back.
    static const QString file = SharedTestFile(QStringLiteral("db-adressen.fdb"), [](const QString &path) {
        TFBDatabase database;
        database.SetDatabaseName(path);
        database.SetUserName(QStringLiteral("SYSDBA"));
        database.CreateDatabase();
        // The native connection serves only to create the empty file; the schema then goes in
        // through a provider opened on the same path.
        database.Disconnect();
        TZNConnectionSet set;
        TZNConnectionLogin login;
        login.Database = path;
        set.Configure(login);
        set.Activate(QStringLiteral("IBObjects"));
        set.Provider().Open();
        set.Provider().ExecDDLMSQL(AdressenSchema());
        TSQLGenerator(&set.Provider(), QStringLiteral("GEN_LFDNR")).PrepareGenerator();
        set.Provider().Close();
    });
    return file;
}

} // namespace

TObjectTestDatabase::TObjectTestDatabase(const QString &layer) : Dir(MakeTestDir())
{
    RegisterZNFieldClasses();
    Login.Database = Dir->filePath(QStringLiteral("firma.fdb"));
    // QFile::copy does not overwrite, so an existing firma.fdb also ends here.
    if (!QFile::copy(SchemaTemplate(), Login.Database))
        throw Exception(QStringLiteral("Die Vorlage der Testdatenbank konnte nicht kopiert werden."));
    // QFile::copy carries the permissions over, so a read-only template would otherwise give a
    // database that refuses writes.
    QFile(Login.Database).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Set.Configure(Login);
    Set.Activate(layer);
    Set.Provider().Open();
    Generator = std::make_unique<TSQLGenerator>(&Set.Provider(), QStringLiteral("GEN_LFDNR"));
    // Only a raw pointer is registered; Generator stays the owner.
    SetDefaultLfdnrGenerator(Generator.get());
    Meta = std::make_unique<TZNMetaConnection>();
    Meta->SetZNDBProvider(&Set.Provider());
    DeclareAdressenTables(*Meta);
    TTestModule::znqAdressen = CreateAdressenModel(*Meta);
}

TObjectTestDatabase::~TObjectTestDatabase()
{
    Meta.reset();
    TTestModule::znqAdressen = nullptr;
    // Unregistered before the object is freed, so the default never points at a dead generator.
    SetDefaultLfdnrGenerator(nullptr);
    Generator.reset();
}

QVariant TObjectTestDatabase::Value(const QString &sql)
{
    return QueryValue(Set.Provider(), sql);
}

void TObjectTestDatabase::AddRow(int lfdnr, const QString &name, const QVariant &kundennr, const QString &ort,
                                 const QVariant &gruppe, const QString &geaendertAm)
{
    auto literal = [](const QVariant &value) { return value.isValid() ? value.toString() : QStringLiteral("null"); };
    // A null string becomes null, an empty one ''. Quotes are doubled: O'Neil becomes 'O''Neil'.
    auto text = [](const QString &value) {
        return value.isNull() ? QStringLiteral("null") : u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'';
    };
    // The texts go in by one multi-argument arg() call, so a name containing "%4" is not filled in
    // again.
    Set.Provider().ExecSQLWithTransaction(
        QStringLiteral("insert into ADRESSEN (LFDNR, KUNDENNR, NAME, ORT, GRUPPELFDNR, GEAENDERTAM, GEAENDERTVON, "
                       "ANGELEGTAM, ANGELEGTVON) values (%1, %2, %3, %4, %5, %6, 'SQL', '2026-01-01 08:00:00', 'SQL')")
            .arg(lfdnr)
            .arg(literal(kundennr), text(name), text(ort), literal(gruppe), text(geaendertAm)));
}

void TObjectTestDatabase::AddGroup(int lfdnr, const QString &bezeichnung)
{
    Set.Provider().ExecSQLWithTransaction(
        QStringLiteral("insert into GRUPPE (LFDNR, BEZEICHNUNG) values (%1, '%2')").arg(lfdnr).arg(bezeichnung));
}

std::unique_ptr<TFBDatabase> TObjectTestDatabase::SecondConnection() const
{
    auto database = std::make_unique<TFBDatabase>();
    database->SetServer(Login.Server);
    database->SetDatabaseName(Login.Database);
    database->SetUserName(Login.User);
    database->SetPassword(Login.Password);
    database->Connect();
    return database;
}

void ObjectLayerTest::SetUp()
{
    TPrgFolderTest::SetUp();
    PrgData().BenutzerKuerzel = QStringLiteral("TST");
    Data = std::make_unique<TObjectTestDatabase>(QString::fromLatin1(GetParam()));
}

void ObjectLayerTest::TearDown()
{
    // The database closes before the base fixture takes its folders down, the reverse of SetUp.
    Data.reset();
    TPrgFolderTest::TearDown();
}

void ExecOn(TFBDatabase &database, const QString &sql)
{
    TFBStatement statement(&database);
    statement.Prepare(sql);
    statement.Execute({});
}
