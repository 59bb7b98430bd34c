#pragma once
// TZNADOExport: rows appended to a table of a database reached through Qt
// SQL. "Access" (UseAccess) is a SQLite file here, since an Access file
// cannot be written on this platform; otherwise ConnectionString names the
// connection as "Driver=QPSQL;Database=...;Host=...;Port=...;User=...;
// Password=...;Options=..." (Driver is a Qt SQL driver name).
//
// Safety: table and column names go through the driver's identifier quoting
// and every value is bound, so a name like "x; drop table y" is one quoted
// name. Emptying the table first (DeleteTable) asks before it deletes; a run
// without a person keeps the rows and does not start. A new "Access" file is
// built under a temporary name and put in place when the run closes
// complete, so a failing run leaves an older file as it was.
//
// Column names: "Text" becomes "AText" and "Land-PLZ-Ort" "LandPLZOrt"
// (case ignored); a table that exists takes only the columns it has.

#include "base/exceptions.h"
#include "forms/znexportdatabase.h"

#include <QSqlDatabase>
#include <memory>

class QSqlQuery;

// The destination cannot be reached, created or written.
TESSARO_EXCEPTION(EADOExportError, Exception)

class TZNADOExport : public TZNDatabaseExport {
public:
    TZNADOExport();
    ~TZNADOExport() override;

    bool Access2000 = false; // kept for the settings file; has no effect here
    QString AccessDB;
    QString ConnectionString;
    bool CreateAccessDB = false;
    bool CreateTable = false;
    bool DeleteTable = false;
    QString TableName;
    bool UseAccess = false;

    bool Init() override;
    bool Open() override;
    static QString ConvertFieldname(const QString &name);

protected:
    QStringList OpenDestination() override;
    void AppendDestinationRow(const std::vector<QVariant> &values) override;
    void CloseDestination() override;

private:
    void Connect();
    void CreateTbl();
    void DeleteTbl();
    QString Quoted(const QString &identifier) const;
    void Run(QSqlQuery &query, const QString &what) const;

    QString FConnectionName;
    QString FNewAccessFile; // the temporary file of a new "Access" database
    std::unique_ptr<QSqlQuery> FInsert;
};
