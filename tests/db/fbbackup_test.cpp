// Backup and restore through the service manager of the engine in this
// process: a round trip keeps the rows, and a restore that fails leaves the
// database file as it was.

#include "fbtestdatabase.h"

#include "base/dberror.h"
#include "db/fbbackup.h"
#include "db/fbprotocol.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray FileHash(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

class FBBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 5; ++i)
            Db.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTNR, NAME) values (?, ?, ?)"),
                    {i, QStringLiteral("A%1").arg(i), QStringLiteral("Artikel %1").arg(i)});
        Backup = Db.Dir->path() + QStringLiteral("/Firma.fbk");
    }

    TFBTestDatabase Db;
    TFBBackupService Service{QString(), QStringLiteral("SYSDBA"), QString()};
    QString Backup;
};

} // namespace

TEST_F(FBBackup, ARestoreOverTheCompanyBringsBackTheRowsOfTheBackup)
{
    QStringList seen;
    Service.Backup(Db.Path, Backup, [&seen](const QString &line) { seen << line; });
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_GT(QFile(Backup).size(), 0);
    Db.Exec(QStringLiteral("delete from ARTIKEL where LFDNR > 2"));
    Db.Db.Disconnect();
    const QByteArray replaced = FileHash(Db.Path);

    RestoreReplacing(Service, Backup, Db.Path);
    Db.Db.Connect();
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from ARTIKEL")).toInt(), 5);
    EXPECT_FALSE(QFile::exists(Db.Path + QStringLiteral(".restore")));
    // The company as it was before the restore stays beside it.
    EXPECT_EQ(FileHash(Db.Path + QStringLiteral(".bak")), replaced);
}

TEST_F(FBBackup, AFailedRestoreKeepsTheOldFile)
{
    Db.Db.Disconnect();
    const QByteArray before = FileHash(Db.Path);
    QFile broken(Backup);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(4096, 'x'));
    broken.close();
    try {
        RestoreReplacing(Service, Backup, Db.Path);
        ADD_FAILURE() << "the restore of a broken backup passed";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Wiederherstellung"))) << e.what();
    }
    EXPECT_EQ(FileHash(Db.Path), before);
    EXPECT_FALSE(QFile::exists(Db.Path + QStringLiteral(".restore")));
    // A backup that does not exist is reported the same way.
    EXPECT_THROW(RestoreReplacing(Service, Backup + QStringLiteral(".fehlt"), Db.Path), EDatabaseError);
    EXPECT_EQ(FileHash(Db.Path), before);
}

TEST_F(FBBackup, ARestoreCountsTheTablesAndRowsItsBackupCounted)
{
    // A table without rows, whose data the restore does not name.
    Db.Exec(QStringLiteral("create table LEER (NR integer)"));
    TFBProtocol saved(TFBProtocol::Backup);
    TFBProtocol restored(TFBProtocol::Restore);
    Service.Backup(Db.Path, Backup, [&saved](const QString &line) { saved.Line(line); });
    Db.Db.Disconnect();
    RestoreReplacing(Service, Backup, Db.Path, [&restored](const QString &line) { restored.Line(line); });
    EXPECT_EQ(restored.Summary().replace(QStringLiteral("zurückgeholt"), QStringLiteral("gesichert")), saved.Summary());
    EXPECT_TRUE(saved.Summary().startsWith(QStringLiteral("2 Tabellen"))) << saved.Summary().toStdString();
}
