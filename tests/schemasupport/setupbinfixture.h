#pragma once
// The blob settings store's fixture, shared by the store's tests and those of
// its edit helpers: stores on a copy of a company database, on the test's
// clock, and another workstation on a connection of its own.

#include "moduletestdb.h"

#include "base/stringlist.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "db/sqlgenerator.h"
#include "db/znconnectionset.h"
#include "schema/btsetupbinobj.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

inline QStringList Items(const TStringList &list)
{
    return list.ToQStringList();
}

// Another workstation: its own connection to the same database file, its
// own generator and store.
struct TOtherWorkstation {
    TOtherWorkstation(const QString &file, const QString &kuerzel)
    {
        TZNConnectionLogin login;
        login.Database = file;
        Set.Configure(login);
        Set.Activate(QStringLiteral("IBObjects"));
        Set.Provider().Open();
        Generator = std::make_unique<TSQLGenerator>(&Set.Provider(), QStringLiteral("GEN_LFDNR"));
        Store = std::make_unique<TBTSetupBin>(Set.Provider(), Generator.get());
        Store->Set_Benutzerkuerzel(kuerzel);
    }
    void Exec(const QString &sql) { Set.Provider().GetZNDBQuery(sql, false)->ExecSQL(); }

    TZNConnectionSet Set;
    std::unique_ptr<TSQLGenerator> Generator;
    std::unique_ptr<TBTSetupBin> Store;
};

class SetupBin : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = std::make_unique<TModuleTestDatabase>(Layer(), ModuleCompanyDatabaseFile());
        Db->Module().OpenDatabaseByPrgData();
        Db->Module().CheckExistsTables();
    }
    void TearDown() override
    {
        EXPECT_EQ(Answers.Remaining(), 0);
        Stores.clear();
        Db.reset();
    }
    virtual QString Layer() const { return QStringLiteral("IBObjects"); }

    // A store on the module's provider, without a generator of its own, on
    // the test's clock.
    TBTSetupBin &Store(const QString &kuerzel)
    {
        Stores.push_back(std::make_unique<TBTSetupBin>(Db->Provider()));
        TBTSetupBin &store = *Stores.back();
        store.Now = [this] { return Clock; };
        store.Set_Benutzerkuerzel(kuerzel);
        return store;
    }
    std::unique_ptr<TOtherWorkstation> OtherWorkstation(const QString &kuerzel)
    {
        return std::make_unique<TOtherWorkstation>(Db->File(), kuerzel);
    }

    static QString Where(const QString &kuerzel, const QString &key)
    {
        return QStringLiteral(" from SETUPBIN where BENUTZERKUERZEL='%1' and SCHLUESSEL='%2'").arg(kuerzel, key);
    }
    // The stored bytes; a null QVariant when the key has no row or a NULL blob.
    QVariant Bin(const QString &key, const QString &kuerzel = QStringLiteral("ABC"))
    {
        return Db->Value(QStringLiteral("select BIN") + Where(kuerzel, key));
    }
    // 0 when the key has no row.
    int Lfdnr(const QString &key, const QString &kuerzel = QStringLiteral("ABC"))
    {
        return Db->Count(QStringLiteral("select LFDNR") + Where(kuerzel, key));
    }
    int RowsOf(const QString &key)
    {
        return Db->Count(QStringLiteral("select count(*)") + Where(QStringLiteral("ABC"), key));
    }
    int Rows(const QString &kuerzel)
    {
        return Db->Count(QStringLiteral("select count(*) from SETUPBIN where BENUTZERKUERZEL='%1'").arg(kuerzel));
    }
    QStringList Keys(const QString &kuerzel)
    {
        QStringList keys = Db->Column(
            QStringLiteral("select SCHLUESSEL from SETUPBIN where BENUTZERKUERZEL='%1'").arg(kuerzel));
        keys.sort();
        return keys;
    }
    void ExpectNotFound(const QString &key)
    {
        Answers.Answer(mrOk, QStringLiteral("Setupdaten: Schlüssel ") + key + QStringLiteral(" nicht gefunden!"));
    }

    TScriptedAnswerer Answers; // any message nobody expects fails the test
    QDateTime Clock = QDateTime(QDate(2024, 3, 1), QTime(9, 0));
    std::unique_ptr<TModuleTestDatabase> Db;
    std::vector<std::unique_ptr<TBTSetupBin>> Stores;
};
