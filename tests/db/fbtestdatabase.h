#pragma once
// A fresh embedded database in a temporary folder for one test, with the
// table the native layer's tests work on.

#include "common/testsupport.h"
#include "db/fbdatabase.h"
#include "db/fbstatement.h"

#include <QTemporaryDir>
#include <memory>

class TFBTestDatabase {
public:
    TFBTestDatabase();

    // Runs one statement outside the default transaction.
    int Exec(const QString &sql, const QVariantList &params = {});
    // The first column of the first row.
    QVariant Value(const QString &sql, const QVariantList &params = {});
    // A second connection to the same file.
    std::unique_ptr<TFBDatabase> SecondConnection() const;

    std::unique_ptr<QTemporaryDir> Dir;
    QString Path;
    TFBDatabase Db;
};

// Every column type the schema uses; key ARTIKEL_PK, unique key ARTIKEL_NR_UK.
extern const char *const kArtikelTable;
