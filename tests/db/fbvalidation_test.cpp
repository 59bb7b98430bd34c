// The checks of a database through the service manager: a sound database
// passes, a damaged data page is found and counted, a damaged record slot
// is mended on a copy that replaces the database (kept beside it), and the
// server tells its properties.

#include "fbtestdatabase.h"

#include "common/fbdamage.h"

#include "base/dberror.h"
#include "db/fbprotocol.h"
#include "db/fbserverproperties.h"
#include "db/fbvalidation.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A database with rows in ARTIKEL, its connection closed again.
class FBValidation : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 20; ++i)
            Db.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTNR, NAME) values (?, ?, ?)"),
                    {i, QStringLiteral("A%1").arg(i), QString::fromLatin1(kValidationMarker)});
        Db.Db.Disconnect();
    }
    // Gives the data page holding the rows another page type, as a torn
    // write can leave it.
    void DamageDataPage()
    {
        QFile file(Db.Path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const qsizetype pageSize = qFromLittleEndian<quint16>(bytes.constData() + 16);
        const qsizetype row = bytes.indexOf(kValidationMarker);
        ASSERT_GT(row, 0);
        ASSERT_GE(pageSize, 1024);
        ASSERT_EQ(bytes.at(row - row % pageSize), 5); // a data page
        file.seek(row - row % pageSize);
        file.write(QByteArray(1, 7)); // now it claims to be an index page
    }
    void DamageRecordSlot() { ASSERT_TRUE(::DamageRecordSlot(Db.Path, kValidationMarker)); }
    QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList Check(TFBValidationService &service, const QString &path)
    {
        return service.Repair(path, FBRepairOptionFlag(QStringLiteral("ValidateFull"))
                                        | FBRepairOptionFlag(QStringLiteral("CheckDB")));
    }

    static constexpr const char *kValidationMarker = "Kx7Qp2Zr9Lm4Wt";
    TFBTestDatabase Db;
};

} // namespace

TEST_F(FBValidation, ASoundDatabasePassesWhileAnotherConnectionIsOpen)
{
    Db.Db.Connect();
    TFBValidationService service(QString(), QStringLiteral("SYSDBA"), QString());
    QStringList seen;
    const TFBValidationResult result = service.Validate(Db.Path, [&seen](const QString &line) { seen << line; });
    EXPECT_EQ(result.Errors, 0) << result.Lines.join(u'\n').toStdString();
    EXPECT_EQ(seen, result.Lines);
    EXPECT_TRUE(result.Lines.join(u'\n').contains(QStringLiteral("ARTIKEL"))) << result.Lines.join(u'\n').toStdString();
}

TEST_F(FBValidation, ADamagedDataPageIsFoundAndCounted)
{
    DamageDataPage();
    TFBValidationService service(QString(), QStringLiteral("SYSDBA"), QString());
    const TFBValidationResult result = service.Validate(Db.Path);
    EXPECT_GT(result.Errors, 0) << result.Lines.join(u'\n').toStdString();
}

TEST_F(FBValidation, TheMaintenanceRunsWithTheChosenOptions)
{
    TFBValidationService service(QString(), QStringLiteral("SYSDBA"), QString());
    const auto flags = [](std::initializer_list<const char *> names) {
        unsigned options = 0;
        for (const char *name : names)
            options |= FBRepairOptionFlag(QString::fromLatin1(name));
        return options;
    };
    EXPECT_NO_THROW(service.Repair(Db.Path, flags({"ValidateFull"})));
    EXPECT_NO_THROW(service.Repair(Db.Path, flags({"SweepDB"})));
    EXPECT_NO_THROW(service.Repair(Db.Path, flags({"MendDB"})));
    // The server refuses what it cannot do in one run, with its reason:
    // validating and mending are runs of their own.
    EXPECT_THROW(service.Repair(Db.Path, flags({"ValidateDB", "SweepDB"})), EDatabaseError);
    EXPECT_THROW(service.Repair(Db.Path, flags({"ValidateFull", "MendDB"})), EDatabaseError);
    EXPECT_EQ(FBRepairOptionFlag(QStringLiteral("Unbekannt")), 0u);
    EXPECT_EQ(FBRepairOptionNames().size(), 8);
}

// A second correction keeps its damaged file under the next free name; the
// file the first one kept stays as it was.
TEST_F(FBValidation, AMendOnACopyReplacesTheDatabaseAndKeepsItAsItWasBeside)
{
    DamageRecordSlot();
    TFBValidationService service(QString(), QStringLiteral("SYSDBA"), QString());
    const QStringList before = Check(service, Db.Path);
    ASSERT_FALSE(ValidationFindings(before).isEmpty()) << before.join(u'\n').toStdString();
    ASSERT_TRUE(ValidationFindings(before).join(u'\n').contains(QStringLiteral("Fehler auf Datenseiten: 1")))
        << ValidationFindings(before).join(u'\n').toStdString();

    QList<QByteArray> kept;
    for (const QString &keptAs : {QStringLiteral(".bak"), QStringLiteral(".1.bak")}) {
        SCOPED_TRACE(keptAs.toStdString());
        if (!kept.isEmpty()) {
            // The same damage again, as a second correction finds it.
            ASSERT_TRUE(QFile::remove(Db.Path) && QFile::copy(Db.Path + QStringLiteral(".bak"), Db.Path));
            Check(service, Db.Path);
        }
        // The file as the check left it (its header notes the run).
        const QByteArray damaged = Bytes(Db.Path);
        QStringList seen;
        TFBMendOnCopy mend(service, Db.Path);
        const TFBMendResult &mended = mend.Mend([&seen](const QString &line) { seen << line; });
        EXPECT_EQ(seen, mended.Lines);
        // The rows on the dropped page are named: all 20 of the table.
        ASSERT_EQ(mended.Lost.size(), 1);
        EXPECT_EQ(mended.Lost.first().Table, QStringLiteral("ARTIKEL"));
        EXPECT_EQ(mended.Lost.first().Before, 20);
        EXPECT_LT(mended.Lost.first().After, 20);
        EXPECT_TRUE(Bytes(Db.Path) == damaged) << "the database stays as it was until the copy replaces it";
        mend.Replace();
        // The mended file reads again; what it lost stays in the kept file.
        EXPECT_FALSE(ValidationFindings(mended.Remaining).join(u'\n').contains(QStringLiteral("Fehler")))
            << mended.Remaining.join(u'\n').toStdString();
        EXPECT_EQ(Check(service, Db.Path), mended.Remaining);
        Db.Db.Connect();
        EXPECT_NO_THROW(Db.Value(QStringLiteral("select count(*) from ARTIKEL")));
        Db.Db.Disconnect();
        EXPECT_EQ(mended.Kept, Db.Path + keptAs);
        EXPECT_TRUE(Bytes(mended.Kept) == damaged);
        EXPECT_FALSE(QFile::exists(Db.Path + QStringLiteral(".korrektur")));
        kept << damaged;
    }
    // Their headers note the checks that read them, so each file is told apart.
    EXPECT_FALSE(kept.value(0) == kept.value(1));
    EXPECT_TRUE(Bytes(Db.Path + QStringLiteral(".bak")) == kept.value(0));
    EXPECT_TRUE(Bytes(Db.Path + QStringLiteral(".1.bak")) == kept.value(1));
}

TEST_F(FBValidation, AMissingDatabaseRaisesNamingIt)
{
    TFBValidationService service(QString(), QStringLiteral("SYSDBA"), QString());
    const QString missing = Db.Dir->filePath(QStringLiteral("fehlt.fdb"));
    for (const auto &run : std::initializer_list<std::function<void()>>{
             [&] { service.Validate(missing); }, [&] { TFBMendOnCopy(service, missing).Mend(); }}) {
        try {
            run();
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError &e) {
            EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
        }
    }
    EXPECT_EQ(QDir(Db.Dir->path()).entryList({QStringLiteral("fehlt*")}, QDir::AllEntries), QStringList());
}

TEST(FBValidationCount, ErrorsAreSummedFromTheLines)
{
    EXPECT_EQ(CountValidationErrors({"Relation 128 (ARTIKEL) is ok", "Index 1 (ARTIKEL_PK)"}), 0);
    EXPECT_EQ(CountValidationErrors({"Relation 128 (ARTIKEL) : 3 ERRORS found", "Relation 129 (X) : 1 ERROR found"}),
              4);
}

TEST(FBServerProperties, TheEngineTellsItsVersionAndFolders)
{
    TFBService service(QString(), QStringLiteral("SYSDBA"), QString());
    const TFBServerProperties properties = ReadFBServerProperties(service);
    EXPECT_TRUE(properties.ServerVersion.contains(QStringLiteral("Firebird"))) << properties.ServerVersion.toStdString();
    EXPECT_FALSE(properties.Implementation.isEmpty());
    EXPECT_FALSE(properties.ServiceVersion.isEmpty());
    EXPECT_FALSE(properties.BaseFolder.isEmpty());
    EXPECT_FALSE(properties.MessageFolder.isEmpty());
}

TEST(FBServerProperties, AServerWithAWrongPasswordRefusesNamingIt)
{
    const TTestServer server = TestServer();
    if (!server.Given())
        GTEST_SKIP() << "no Firebird test server (./test starts one)";
    TFBService right(server.Server, QStringLiteral("SYSDBA"), server.Password);
    EXPECT_FALSE(ReadFBServerProperties(right).ServerVersion.isEmpty());
    TFBService wrong(server.Server, QStringLiteral("SYSDBA"), QStringLiteral("falsch"));
    try {
        ReadFBServerProperties(wrong);
        FAIL() << "no error";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains(server.Server));
        EXPECT_FALSE(e.Message().contains(server.Password));
    }
}

// A copy whose correction the caller declines goes; the database stays.
TEST_F(FBValidation, ADeclinedCorrectionLeavesTheDatabaseAndDropsTheCopy)
{
    DamageRecordSlot();
    const QByteArray damaged = Bytes(Db.Path);
    TFBValidationService service(QString(), QStringLiteral("SYSDBA"), QString());
    {
        TFBMendOnCopy mend(service, Db.Path);
        EXPECT_FALSE(mend.Mend().Lost.isEmpty());
        EXPECT_TRUE(QFile::exists(Db.Path + QStringLiteral(".korrektur")));
    }
    EXPECT_FALSE(QFile::exists(Db.Path + QStringLiteral(".korrektur")));
    EXPECT_FALSE(QFile::exists(Db.Path + QStringLiteral(".bak")));
    EXPECT_TRUE(Bytes(Db.Path) == damaged);
}

TEST(FBLostRows, TablesWithFewerRowsOrUncountedBefore)
{
    const TFBTableRows before{{QStringLiteral("A"), 5}, {QStringLiteral("B"), 3}, {QStringLiteral("C"), -1}};
    const TFBTableRows after{{QStringLiteral("A"), 5}, {QStringLiteral("B"), 1}, {QStringLiteral("C"), 2}};
    const QList<TFBLostRows> lost = LostRows(before, after);
    ASSERT_EQ(lost.size(), 2);
    EXPECT_EQ(lost[0].Table, QStringLiteral("B"));
    EXPECT_EQ(lost[0].Before, 3);
    EXPECT_EQ(lost[0].After, 1);
    EXPECT_EQ(lost[1].Table, QStringLiteral("C"));
    EXPECT_EQ(lost[1].Before, -1);
}
