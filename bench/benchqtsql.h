#pragma once

// A connection of Qt SQL's Firebird driver alone, for the benchmarks' bare Qt
// sides: the embedded database's owner, the driver's connect options as
// given.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <stdexcept>

// The character set the DBExpress layer asks the driver for.
inline const QString kLayerConnectOptions = QStringLiteral("ISC_DPB_LC_CTYPE=ISO8859_1");

inline QSqlDatabase OpenBareQtSql(const QString &name, const QString &file, const QString &options = {})
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
    db.setDatabaseName(file);
    db.setUserName(QStringLiteral("SYSDBA"));
    if (!options.isEmpty())
        db.setConnectOptions(options);
    if (!db.open())
        throw std::runtime_error(db.lastError().text().toStdString());
    return db;
}
