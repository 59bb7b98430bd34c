/*
 * Writes the exported rows into a database table through a Qt SQL connection of its own. With
 * UseAccess the destination is an SQLite file, otherwise a server described by ConnectionString.
 * OpenDestination connects, creates or empties the table as asked, prepares one insert and starts
 * a transaction; AppendDestinationRow binds and runs that insert for each row; CloseDestination
 * commits and, for a new database, puts the finished file in place of the old one. FConnectionName
 * and FNewAccessFile carry the state between these steps, and CloseDestination clears both.
 */
#include "forms/znexportado.h"

#include "base/bcd.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "forms/znexportpipe.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <algorithm>
#include <filesystem>

TZNADOExport::TZNADOExport() = default;

TZNADOExport::~TZNADOExport()
{
    if (!FConnectionName.isEmpty())
        CloseDestination();
}

// "Text" becomes "AText" and "Land-PLZ-Ort" becomes "LandPLZOrt", in any case of the letters;
// other names pass unchanged. CreateTbl names the columns by the result.
QString TZNADOExport::ConvertFieldname(const QString &name)
{
    if (name.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0)
        return u'A' + name;
    if (name.compare(QLatin1String("Land-PLZ-Ort"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("LandPLZOrt");
    return name;
}

bool TZNADOExport::Init()
{
    // The inherited Init comes first, since the loop below needs the data objects on the items.
    const bool ready = TZNDatabaseExport::Init();
    if (ZNExportPipe)
        for (int i = 0; i < ZNExportPipe->Count(); ++i)
            if (TZNExportBaseItem &item = ZNExportPipe->Items(i); CanExportField(item))
                item.DataAs<TZNExportDBData>()->DstName = ConvertFieldname(item.Name);
    return ready;
}

namespace {

// "Key=Value;Key=Value" of a connection text; keys without regard to case.
QString AdoConnectionPart(const QString &text, const QString &key)
{
    // The text is split at semicolons before anything else, so a value cannot contain one. Only
    // the first equals sign separates, so "Options=A=1" gives "A=1" for Options. The first
    // matching key wins, and a missing one gives an empty text.
    for (const QString &part : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(u'=');
        if (equals > 0 && part.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return part.mid(equals + 1).trimmed();
    }
    return {};
}

QString AdoColumnType(const TZNExportBaseItem &item)
{
    switch (item.FieldKind) {
    // A text field of size 0 still gets varchar(1).
    case efkText: return QStringLiteral("varchar(%1)").arg(std::max(item.Size, 1));
    case efkMemo: return QStringLiteral("TEXT NULL");
    case efkInteger: return QStringLiteral("Integer");
    case efkNumeric: return QStringLiteral("float");
    case efkBoolean: return QStringLiteral("smallint");
    case efkDateTime: return QStringLiteral("TimeStamp");
    default: return QStringLiteral("varchar(100)");
    }
}

} // namespace

// exec reports a failure only by its result; turning it into an exception is what ends the run.
// The driver's text follows what on a second line.
void TZNADOExport::Run(QSqlQuery &query, const QString &what) const
{
    if (!query.exec())
        throw EADOExportError(Format(QStringLiteral("%s\r\n%s"), {what, query.lastError().text()}));
}

QString TZNADOExport::Quoted(const QString &identifier) const
{
    // Looks the connection up without opening it. The quoting style is the driver's, so this works
    // only after Connect has registered the connection.
    const QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
    return db.driver()->escapeIdentifier(identifier, QSqlDriver::TableName);
}

void TZNADOExport::Connect()
{
    QString driver = QStringLiteral("QSQLITE");
    QString database = AccessDB;
    if (UseAccess && CreateAccessDB) {
        // A new database replaces the old file only when the run closes.
        FNewAccessFile = AccessDB + QStringLiteral(".neu-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        database = FNewAccessFile;
    } else if (!UseAccess) {
        driver = AdoConnectionPart(ConnectionString, QStringLiteral("Driver"));
        database = AdoConnectionPart(ConnectionString, QStringLiteral("Database"));
    } else if (!QFileInfo::exists(AccessDB)) {
        throw EADOExportError(Format(QStringLiteral("Die Datenbank %s gibt es nicht."), {AccessDB}));
    }
    if (driver.isEmpty() || !QSqlDatabase::isDriverAvailable(driver))
        throw EADOExportError(Format(QStringLiteral("Der Datenbanktreiber \"%s\" ist nicht verfügbar."), {driver}));
    // A name of its own for each connection, as addDatabase replaces a connection already
    // registered under the same name. It is stored before opening, so that CloseDestination can
    // clean up after a failed open.
    FConnectionName = QStringLiteral("tessaro-export-") + QUuid::createUuid().toString(QUuid::Id128);
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, FConnectionName);
    db.setDatabaseName(database);
    if (!UseAccess) {
        db.setHostName(AdoConnectionPart(ConnectionString, QStringLiteral("Host")));
        // Without a port the driver keeps its default.
        if (const QString port = AdoConnectionPart(ConnectionString, QStringLiteral("Port")); !port.isEmpty())
            db.setPort(port.toInt());
        db.setUserName(AdoConnectionPart(ConnectionString, QStringLiteral("User")));
        db.setPassword(AdoConnectionPart(ConnectionString, QStringLiteral("Password")));
        db.setConnectOptions(AdoConnectionPart(ConnectionString, QStringLiteral("Options")));
    }
    if (!db.open())
        throw EADOExportError(Format(QStringLiteral("Die Verbindung zur Datenbank kann nicht hergestellt werden.\r\n%s"),
                                     {db.lastError().text()}));
}

void TZNADOExport::CreateTbl()
{
    QStringList definitions;
    // Binary fields get no column. If nothing else is selected no table is created, and
    // OpenDestination then stops unless the table is there already.
    for (int i = 0; i < ZNExportPipe->Count(); ++i)
        if (TZNExportBaseItem &item = ZNExportPipe->Items(i); CanExportField(item) && item.FieldKind != efkBinary)
            definitions << Quoted(item.DataAs<TZNExportDBData>()->DstName) + u' ' + AdoColumnType(item);
    if (definitions.isEmpty())
        return;
    QSqlQuery query(QSqlDatabase::database(FConnectionName, false));
    query.prepare(QStringLiteral("create table ") + Quoted(TableName) + u'(' + definitions.join(QStringLiteral(",\r\n")) + u')');
    Run(query, Format(QStringLiteral("Die Tabelle %s kann nicht erstellt werden."), {TableName}));
}

bool TZNADOExport::Open()
{
    // Asked before anything is opened: without a yes the run does not start.
    if (DeleteTable) {
        const QString question =
            Format(QStringLiteral("Die Tabelle %s wird vor dem Export geleert.\r\nWollen Sie fortfahren?"), {TableName});
        // "No" is the default button. Refusing makes Execute return false without an error and
        // without calling Close.
        if (MsgBoxKeepingData(nullptr, question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo) != mrYes)
            return false;
    }
    return TZNDatabaseExport::Open();
}

void TZNADOExport::DeleteTbl()
{
    QSqlQuery query(QSqlDatabase::database(FConnectionName, false));
    query.prepare(QStringLiteral("delete from ") + Quoted(TableName));
    Run(query, Format(QStringLiteral("Die Tabelle %s kann nicht geleert werden."), {TableName}));
}

QStringList TZNADOExport::OpenDestination()
{
    // A destination that fails to open leaves no connection and no new file behind.
    auto closeAgain = qScopeGuard([this] { CloseDestination(); });
    Connect();
    if (CreateTable)
        CreateTbl();
    if (DeleteTable)
        DeleteTbl();
    // The columns come from the table itself, not from the exported items, so an existing table
    // may have more of them or another order.
    const QSqlRecord record = QSqlDatabase::database(FConnectionName, false).record(Quoted(TableName));
    if (record.isEmpty())
        throw EADOExportError(Format(QStringLiteral("Die Tabelle %s gibt es nicht."), {TableName}));
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    QStringList placeholders;
    for (qsizetype i = 0; i < columns.size(); ++i)
        placeholders << QStringLiteral("?");
    QStringList quoted;
    for (const QString &column : columns)
        quoted << Quoted(column);
    FInsert = std::make_unique<QSqlQuery>(QSqlDatabase::database(FConnectionName, false));
    // Two columns A and B give an insert with both names quoted and "values (?,?)". The
    // placeholders follow the order of the returned list.
    FInsert->prepare(QStringLiteral("insert into ") + Quoted(TableName) + u'(' + quoted.join(u',') +
                     QStringLiteral(") values (") + placeholders.join(u',') + u')');
    // One transaction spans all the rows, so they are not committed one by one.
    QSqlDatabase::database(FConnectionName, false).transaction();
    closeAgain.dismiss();
    return columns;
}

// Expects the values in the order of the columns OpenDestination returned, because they are bound
// by position.
void TZNADOExport::AppendDestinationRow(const std::vector<QVariant> &values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        const QVariant &value = values[i];
        // Decimals go over as their exact text; booleans as 0/1.
        if (value.userType() == qMetaTypeId<TBcd>())
            FInsert->bindValue(int(i), value.value<TBcd>().ToString());
        else if (value.typeId() == QMetaType::Bool)
            FInsert->bindValue(int(i), value.toBool() ? 1 : 0);
        else
            FInsert->bindValue(int(i), value);
    }
    Run(*FInsert, Format(QStringLiteral("Der Datensatz kann nicht in die Tabelle %s geschrieben werden."), {TableName}));
}

void TZNADOExport::CloseDestination()
{
    // The prepared query has to go before its connection is removed.
    FInsert.reset();
    // Taking the name out makes a second call, such as the destructor's, return at once.
    const QString name = std::exchange(FConnectionName, QString());
    if (name.isEmpty())
        return;
    bool committed = false;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        // A connection that did not open or could not commit counts as not committed, and the new
        // file is then removed below.
        committed = db.isOpen() && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    const QString newFile = std::exchange(FNewAccessFile, QString());
    if (newFile.isEmpty())
        return;
    // A failed run's new database goes: the old one stays.
    std::error_code error;
    if (committed && !RunFailed())
        std::filesystem::rename(newFile.toStdString(), AccessDB.toStdString(), error);
    else
        QFile::remove(newFile);
    if (error)
        throw EADOExportError(Format(QStringLiteral("Die Datenbank %s kann nicht geschrieben werden.\r\n%s"),
                                     {AccessDB, QString::fromStdString(error.message())}));
}
