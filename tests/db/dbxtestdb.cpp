/*
 * Gives each test that uses the fixture a new embedded Firebird database. SetUp writes the empty
 * file through the plain client API, sets a factory on a connection, opens it and runs the shared
 * DDL through that factory. SecondConnection and Scalar build on the result, so they need SetUp to
 * have finished.
 */
#include "dbxtestdb.h"

#include "db/sqldataset.h"

#include <QFile>
#include <ibase.h>

void CreateEmbeddedDatabase(const QString &path)
{
    // The API takes a zero db handle as "no attachment yet"; CREATE DATABASE then fills it in.
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    const QByteArray create = "CREATE DATABASE '" + QFile::encodeName(path)
                              + "' USER 'SYSDBA' DEFAULT CHARACTER SET ISO8859_1";
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, create.constData(), SQL_DIALECT_V6, nullptr))
        throw std::runtime_error("cannot create the test database");
    // This attachment was needed only to create the file; the factory makes its own.
    isc_detach_database(status, &db);
}

namespace {

const char *const kSchema[] = {
    "create table TYPEN (ID integer not null, SI smallint, BI bigint, N2 numeric(15,2), N3 numeric(15,3), "
    "N4 numeric(15,4), N6 numeric(15,6), VC varchar(40), CH char(5), D date, T time, TS timestamp, "
    "MEMO blob sub_type 1, BIN blob sub_type 0, constraint TYPEN_PK primary key (ID))",
    "create table ADRESSEN (LFDNR integer not null, NAME varchar(40), ORT varchar(40), "
    "constraint ADRESSEN_PK primary key (LFDNR), constraint ADRESSEN_NAME_UK unique (NAME))",
    "create procedure VERDOPPLE (A integer, B numeric(15,2)) returns (X integer, Y numeric(15,2), Z varchar(10)) "
    "as begin X = :A * 2; Y = :B * 2; Z = 'ok'; end",
};

} // namespace

void DbxTest::SetUp()
{
    Dir = MakeTestDir();
    Path = Dir->filePath(QStringLiteral("dbx.fdb"));
    CreateEmbeddedDatabase(Path);
    Connection = std::make_unique<TSQLConnection>();
    Factory = std::make_unique<TZNDBDBXProviderFactory>();
    Factory->SetSQLConnection(Connection.get());
    Factory->Set_DBName(Path);
    Factory->Set_Username(QStringLiteral("SYSDBA"));
    Factory->Open();
    for (const char *sql : kSchema)
        Factory->ExecDDLSQL(QString::fromLatin1(sql));
}

void DbxTest::TearDown()
{
    // The factory was given a raw pointer to the connection, so it is destroyed while the
    // connection still exists.
    Factory.reset();
    Connection.reset();
}

std::unique_ptr<TSQLConnection> DbxTest::SecondConnection() const
{
    auto second = std::make_unique<TSQLConnection>();
    second->Params().Assign(Connection->Params());
    second->Open();
    return second;
}

QVariant DbxTest::Scalar(const QString &sql, TSQLConnection *connection)
{
    TSQLDataSet dataSet(connection ? connection : Connection.get());
    dataSet.SetCommandText(sql);
    dataSet.Open();
    // A result without rows gives an invalid QVariant; no field is read then.
    return dataSet.Eof() ? QVariant() : dataSet.Fields()[0].AsVariant();
}
