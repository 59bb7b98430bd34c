#pragma once
// A fresh embedded database for the tests of the Qt driver layer, with a
// connection and a factory over it and the tables the tests share.

#include "common/testsupport.h"
#include "db/sqlconnection.h"
#include "db/znproviderdbx.h"

#include <gtest/gtest.h>
#include <memory>

// Creates an empty database file (ISO8859_1, dialect 3, SYSDBA).
void CreateEmbeddedDatabase(const QString &path);

class DbxTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A second, independent connection to the same database.
    std::unique_ptr<TSQLConnection> SecondConnection() const;
    // The first column of the first row of a query on `connection`.
    QVariant Scalar(const QString &sql, TSQLConnection *connection = nullptr);

    std::unique_ptr<QTemporaryDir> Dir;
    QString Path;
    std::unique_ptr<TSQLConnection> Connection;
    std::unique_ptr<TZNDBDBXProviderFactory> Factory;
};
