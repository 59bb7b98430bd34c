#pragma once
// A fresh database with the address schema, the LFDNR generator, a meta
// connection with the declared tables and the model "znqAdressen", for the
// tests of the table objects, through one access layer.

#include "db/fbdatabase.h"
#include "db/sqlgenerator.h"
#include "db/znconnectionset.h"
#include "db/znmetaconnection.h"
#include "objecttables.h"
#include "prgfixture.h"

#include <memory>

class TObjectTestDatabase {
public:
    explicit TObjectTestDatabase(const QString &layer);
    // Frees the models with their pools before the connections go.
    ~TObjectTestDatabase();

    TZNDBProvider &Provider() { return Set.Provider(); }
    TZNQuery &Model() { return *TTestModule::znqAdressen; }
    // An address row written directly (GEAENDERTAM as given; null stays null).
    void AddRow(int lfdnr, const QString &name, const QVariant &kundennr = QVariant(), const QString &ort = QString(),
                const QVariant &gruppe = QVariant(), const QString &geaendertAm = QStringLiteral("2026-01-05 10:00:00"));
    void AddGroup(int lfdnr, const QString &bezeichnung);
    // A script, each statement in a transaction of its own.
    void Exec(const QString &sql) { Set.Provider().ExecDDLMSQL(sql); }
    // The first column of the first row; invalid without rows.
    QVariant Value(const QString &sql);
    // A native connection of its own to the same file (read committed, no wait).
    std::unique_ptr<TFBDatabase> SecondConnection() const;

    std::unique_ptr<QTemporaryDir> Dir;
    TZNConnectionLogin Login;
    TZNConnectionSet Set;
    std::unique_ptr<TSQLGenerator> Generator;
    std::unique_ptr<TZNMetaConnection> Meta;
};

// Runs a statement on a native connection (in a transaction of its own
// unless one is open there).
void ExecOn(TFBDatabase &database, const QString &sql);

// A test over both access layers: INSTANTIATE with "IBObjects" and "DBExpress".
class ObjectLayerTest : public TPrgFolderTest, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override;
    void TearDown() override;
    bool Native() const { return QString::fromLatin1(GetParam()) == QStringLiteral("IBObjects"); }

    std::unique_ptr<TObjectTestDatabase> Data;
};
