/*
 * Creates a new database for each test object and records the SQL its provider runs. A short-lived
 * TFBDatabase makes the file, then the connection set opens it through the chosen layer, and the
 * OnSQLExec hook gathers statements until TakeStatements empties the list. The log folder class
 * redirects an application-wide path, so only one such object should live at a time.
 */
#include "metatestdb.h"

#include "base/zdfilectrl.h"
#include "common/dbtestsupport.h"
#include "db/vavoraror.h"

#include <gtest/gtest.h>

TTestLogFolder::TTestLogFolder() : Dir(MakeTestDir())
{
    FreeDGS();
    SetApplicationLogPath(Dir->path());
}

TTestLogFolder::~TTestLogFolder()
{
    // Close the log before the path changes and before Dir removes the folder.
    FreeDGS();
    SetApplicationLogPath(QString());
}

void CreateEmptyDatabase(const TZNConnectionLogin &login)
{
    TFBDatabase db;
    db.SetServer(login.Server);
    db.SetDatabaseName(login.Database);
    db.SetUserName(login.User);
    db.SetPassword(login.Password);
    db.CreateDatabase();
    db.Disconnect();
}

TMetaTestDatabase::TMetaTestDatabase(const QString &layer, const TZNConnectionLogin *serverLogin)
    : Dir(MakeTestDir())
{
    if (serverLogin)
        Login = *serverLogin;
    else
        Login.Database = Dir->filePath(QStringLiteral("firma.fdb"));
    CreateEmptyDatabase(Login);
    Set.Configure(Login);
    Set.Activate(layer);
    Set.Provider().Open();
    Set.Provider().OnSQLExec = [this](TZNDBProvider &, QString &sql, bool &) { Statements << sql; };
}

TMetaTestDatabase::~TMetaTestDatabase()
{
    // The hook captured this, so it must not outlive the object.
    Set.Provider().OnSQLExec = nullptr;
    if (Login.Server.isEmpty())
        return;
    // Nothing stays behind on the server.
    try {
        Set.SQLConnection().Close();
        Set.Provider().Set_ActiveFactory(nullptr);
        if (!Set.IBODatabase().Connected())
            Set.IBODatabase().Connect();
        Set.IBODatabase().DropDatabase();
    } catch (const Exception &e) {
        // An exception leaving a destructor would end the whole test program.
        ADD_FAILURE() << "test database stays on the server: " << e.what();
    }
}

void TMetaTestDatabase::Exec(const QString &sql)
{
    Set.Provider().ExecDDLMSQL(sql);
    // Set-up SQL should not count as an upgrade's work; statements not yet taken are dropped too.
    Statements.clear();
}

QVariant TMetaTestDatabase::Value(const QString &sql)
{
    return QueryValue(Set.Provider(), sql);
}

QStringList TMetaTestDatabase::Column(const QString &sql)
{
    return QueryColumn(Set.Provider(), sql);
}

QStringList TMetaTestDatabase::TakeStatements()
{
    QStringList taken;
    taken.swap(Statements);
    return taken;
}

TZNField &Declare(TZNFields &fields, const QString &name, TZNFieldTypes type, int size, bool notNull)
{
    TZNField &field = fields.Add();
    field.SetFieldname(name);
    field.Fieldtype = type;
    // For decimals, size means the scale.
    if (type == znftNumeric || type == znftDecimal) {
        field.Precision = 15;
        field.Scale = size;
    } else {
        field.Size = size;
    }
    field.isNotNull = notNull;
    return field;
}
