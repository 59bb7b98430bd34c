// A new file that appears only complete and under a name no other file has:
// a name taken meanwhile (by another process, or by a file the user put
// there) is skipped, never replaced; a file not placed leaves nothing; the
// identity the writer takes before placing finds the file afterwards, under
// whatever name it got.

#include "base/exceptions.h"
#include "base/exclusivefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Kandidat(const QTemporaryDir &ordner, int n)
{
    return ordner.filePath(QStringLiteral("Stapel %1.txt").arg(n));
}

QByteArray Inhalt(const QString &datei)
{
    QFile file(datei);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(fehlt)");
}

TEST(ExclusiveFile, APlacedFileTakesTheFirstFreeNameAndReplacesNone)
{
    QTemporaryDir ordner;
    QFile besetzt(Kandidat(ordner, 1));
    ASSERT_TRUE(besetzt.open(QIODevice::WriteOnly));
    besetzt.write("alt");
    besetzt.close();

    TExclusiveFile datei(ordner.path());
    datei.Open();
    datei.Write("neu ");
    datei.Write(QByteArray(100000, 'x'));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Stapel 1.txt")})
        << "nothing shows before it is placed";
    const QString stand = datei.Identity();
    EXPECT_FALSE(stand.isEmpty());
    // Taken by another writer between the writer's look and its placing.
    QFile zuvor(Kandidat(ordner, 2));
    ASSERT_TRUE(zuvor.open(QIODevice::WriteOnly));
    zuvor.write("anderer");
    zuvor.close();

    EXPECT_EQ(datei.Place([&](int n) { return Kandidat(ordner, n); }), Kandidat(ordner, 3));
    EXPECT_EQ(Inhalt(Kandidat(ordner, 1)), QByteArray("alt"));
    EXPECT_EQ(Inhalt(Kandidat(ordner, 2)), QByteArray("anderer"));
    EXPECT_EQ(Inhalt(Kandidat(ordner, 3)), QByteArray("neu ") + QByteArray(100000, 'x'));
    EXPECT_EQ(FileIdentity(Kandidat(ordner, 3)), stand);
    EXPECT_NE(FileIdentity(Kandidat(ordner, 1)), stand);
    // Renamed in its folder, it is still the file the writer placed.
    ASSERT_TRUE(QFile::rename(Kandidat(ordner, 3), ordner.filePath(QStringLiteral("gesendet.txt"))));
    EXPECT_EQ(FileIdentity(ordner.filePath(QStringLiteral("gesendet.txt"))), stand);
    EXPECT_EQ(FileIdentity(Kandidat(ordner, 3)), QString());
}

TEST(ExclusiveFile, AFileNotPlacedLeavesNothing)
{
    QTemporaryDir ordner;
    {
        TExclusiveFile datei(ordner.path());
        datei.Open();
        datei.Write("halb");
    }
    TExclusiveFile verworfen(ordner.path());
    verworfen.Open();
    verworfen.Write("auch");
    verworfen.Discard();
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    TExclusiveFile fehlt(ordner.filePath(QStringLiteral("gibtsnicht")));
    EXPECT_THROW(fehlt.Open(), EFCreateError);
}

} // namespace
