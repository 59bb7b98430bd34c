// Putting a rebuilt company file in the place of its database: the database
// is kept beside it under the first free name, both the owner's alone, and
// whatever an earlier run kept there stays as it was; a replacement that
// fails leaves it all.

#include "base/dberror.h"
#include "common/testsupport.h"
#include "db/databasefilereplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A company file, its rebuilt replacement, and what earlier runs left
// beside them: a name ending in '/' is a folder holding a file, one ending in
// '@' a link that leads nowhere, any other a kept file.
struct TFolder {
    std::unique_ptr<QTemporaryDir> Dir = MakeTestDir();
    QString Database = Dir->filePath(QStringLiteral("firma.fdb"));
    QString Replacement = Database + QStringLiteral(".korrektur");

    explicit TFolder(const std::vector<QString> &beside)
    {
        WriteAll(Database, "alte Firma");
        WriteAll(Replacement, "korrigierte Firma");
        for (const QString &name : beside) {
            const QString path = Database + name;
            if (name.endsWith(u'/')) {
                QDir().mkpath(path);
                WriteAll(QDir(path).filePath(QStringLiteral("belegt")), name.toUtf8());
            } else if (name.endsWith(u'@')) {
                QFile::link(Dir->filePath(QStringLiteral("nirgends")), path.chopped(1));
            } else {
                WriteAll(path, name.toUtf8());
            }
        }
    }

    // Every earlier one as it was.
    void BesideStays(const std::vector<QString> &beside) const
    {
        for (const QString &name : beside) {
            const QString path = Database + name;
            if (name.endsWith(u'/'))
                EXPECT_EQ(ReadAll(QDir(path).filePath(QStringLiteral("belegt"))), name.toUtf8());
            else if (name.endsWith(u'@'))
                EXPECT_TRUE(QFileInfo(path.chopped(1)).isSymLink());
            else
                EXPECT_EQ(ReadAll(path), name.toUtf8());
        }
        EXPECT_FALSE(QFileInfo::exists(Dir->filePath(QStringLiteral("nirgends"))));
    }

    QStringList Entries() const
    {
        return QDir(Dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }
};

} // namespace

TEST(DatabaseFileReplace, TheReplacedDatabaseTakesTheFirstFreeNameBeside)
{
    struct TCase {
        const char *Name;
        std::vector<QString> Beside;
        QString Kept;
    };
    const TCase cases[] = {
        {"the first run", {}, QStringLiteral(".bak")},
        {"a second run", {QStringLiteral(".bak")}, QStringLiteral(".1.bak")},
        {"a third run", {QStringLiteral(".bak"), QStringLiteral(".1.bak")}, QStringLiteral(".2.bak")},
        {"a gap", {QStringLiteral(".1.bak")}, QStringLiteral(".bak")},
        {"a folder of the name", {QStringLiteral(".bak/")}, QStringLiteral(".1.bak")},
        {"a link that leads nowhere", {QStringLiteral(".bak@")}, QStringLiteral(".1.bak")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const TFolder folder(c.Beside);
        const QString kept = ReplaceDatabaseFile(folder.Replacement, folder.Database);
        EXPECT_EQ(kept, folder.Database + c.Kept);
        EXPECT_EQ(ReadAll(kept), QByteArray("alte Firma"));
        EXPECT_EQ(ReadAll(folder.Database), QByteArray("korrigierte Firma"));
        EXPECT_FALSE(QFileInfo::exists(folder.Replacement));
        // Both hold every row of the company: their owner's alone.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                            | QFileDevice::WriteOther;
        EXPECT_FALSE(QFile::permissions(folder.Database) & others);
        EXPECT_FALSE(QFile::permissions(kept) & others);
        folder.BesideStays(c.Beside);
    }
}

TEST(DatabaseFileReplace, AReplacementThatFailsLeavesTheDatabaseAndWhatWasKept)
{
    const std::vector<QString> beside{QStringLiteral(".bak")};
    const TFolder folder(beside);
    QFile::remove(folder.Replacement);
    const QStringList before = folder.Entries();
    try {
        ReplaceDatabaseFile(folder.Replacement, folder.Database);
        ADD_FAILURE() << "replaced by a file that is not there";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains(folder.Database)) << e.Message().toStdString();
    }
    EXPECT_EQ(ReadAll(folder.Database), QByteArray("alte Firma"));
    EXPECT_EQ(folder.Entries(), before);
    folder.BesideStays(beside);

    // Without the database there is nothing to keep: the replacement stays.
    const TFolder missing({});
    QFile::remove(missing.Database);
    EXPECT_THROW(ReplaceDatabaseFile(missing.Replacement, missing.Database), EDatabaseError);
    EXPECT_EQ(missing.Entries(), QStringList{QStringLiteral("firma.fdb.korrektur")});
}
