#pragma once
// A company database for the tests of the document objects: a copy of the
// database with every table, and helpers that write fixture rows by SQL and
// read rows back by SQL.

#include "schemasupport/tableclasstestdb.h"

#include "base/bcd.h"
#include "db/zndbobject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const TBcd &value, std::ostream *os) { *os << value.ToString().toStdString(); }

class TDocumentFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs on the copy before its structure is read (nothing by default).
    virtual void Alter(TSchemaTestDatabase &db);

    void Exec(const QString &sql) { Data->Db.Exec(sql); }
    QVariant Value(const QString &sql) { return Data->Db.Value(sql); }
    QStringList Column(const QString &sql) { return Data->Db.Column(sql); }
    int Count(const QString &sql) { return Value(sql).toInt(); }

    // A document number as stored: right-aligned in the 12 characters of AUFTRAGNR.
    static QString Nr(const QString &number);
    // An AUFTRAG row; further columns and their SQL values may follow.
    void AddAuftrag(int lfdnr, const char *art, int auftragart, const QString &number,
                    const QString &columns = QString(), const QString &values = QString());
    // An ADRESSEN row of kind art ("K", "L", "M").
    void AddAdresse(int lfdnr, const char *art, const QString &nr, const QString &columns = QString(),
                    const QString &values = QString());
    // An ATRPOS row; kind null writes NULL into ART.
    void AddPosition(int lfdnr, int auftragLfdnr, int pos, const char *kind, const QString &columns = QString(),
                     const QString &values = QString());

    // Another workstation: a connection of its own to the same file.
    TZNDBProvider &OtherWorkstation();
    // A statement of the other workstation, committed at once.
    void ExecOther(const QString &sql);

    // Opens the object; the record numbers it selects, ascending.
    static QList<int> Selected(TZNDBObject &object);

    std::unique_ptr<TTableClassDatabase> Data;
    std::unique_ptr<TZNConnectionSet> Other;
};
