/*
 * Gives each test its own embedded database by copying a template that holds the empty ARTIKEL
 * table. The constructor copies and connects; the helpers then run each SQL text through a
 * short-lived statement on that connection. Further connections open the same copy.
 */
#include "fbtestdatabase.h"

#include <QFile>
#include <stdexcept>

// Just the key is NOT NULL, so tests can insert a row with LFDNR alone; UNIQUE lets several rows
// leave ARTNR null.
const char *const kArtikelTable =
    "CREATE TABLE ARTIKEL ("
    " LFDNR INTEGER NOT NULL,"
    " KLEIN SMALLINT,"
    " GROSS BIGINT,"
    " PREIS NUMERIC(15,2),"
    " MENGE NUMERIC(15,4),"
    " ARTNR VARCHAR(20),"
    " NAME VARCHAR(40),"
    " KZ CHAR(3),"
    " DATUM DATE,"
    " ZEIT TIME,"
    " GEAENDERTAM TIMESTAMP,"
    " BILD BLOB SUB_TYPE 0,"
    " NOTIZ BLOB SUB_TYPE 1,"
    " CONSTRAINT ARTIKEL_PK PRIMARY KEY (LFDNR),"
    " CONSTRAINT ARTIKEL_NR_UK UNIQUE (ARTNR))";

namespace {

// Creating a database costs time: it is made once per run and copied.
const QString &TemplateDatabase()
{
    // The connection closes when the lambda returns, before the file is copied.
    static const QString path = SharedTestFile(QStringLiteral("db-artikel.fdb"), [](const QString &file) {
        TFBDatabase db;
        db.SetDatabaseName(file);
        db.SetUserName(QStringLiteral("SYSDBA"));
        db.CreateDatabase();
        TFBStatement create(&db);
        create.Prepare(QString::fromLatin1(kArtikelTable));
        create.Execute({});
    });
    return path;
}

} // namespace

TFBTestDatabase::TFBTestDatabase() : Dir(MakeTestDir())
{
    Path = Dir->filePath(QStringLiteral("test.fdb"));
    if (!QFile::copy(TemplateDatabase(), Path))
        throw std::runtime_error("cannot copy the test database");
    // QFile::copy takes over the template's permissions, but the database must be writable.
    QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner);
    Db.SetDatabaseName(Path);
    Db.SetUserName(QStringLiteral("SYSDBA"));
    Db.Connect();
}

int TFBTestDatabase::Exec(const QString &sql, const QVariantList &params)
{
    TFBStatement statement(&Db);
    statement.Prepare(sql);
    statement.Execute(params);
    return statement.RowsAffected();
}

QVariant TFBTestDatabase::Value(const QString &sql, const QVariantList &params)
{
    TFBStatement statement(&Db);
    statement.Prepare(sql);
    statement.Execute(params);
    std::vector<QVariant> row;
    // Without a row the result is an invalid QVariant, whose toInt() gives 0.
    return statement.Fetch(row) ? row.at(0) : QVariant();
}

std::unique_ptr<TFBDatabase> TFBTestDatabase::SecondConnection() const
{
    auto second = std::make_unique<TFBDatabase>();
    second->SetDatabaseName(Path);
    second->SetUserName(QStringLiteral("SYSDBA"));
    second->Connect();
    return second;
}
