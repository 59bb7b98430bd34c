// The document explorer starts in a folder of the firm's documents, never
// at the root of the file system: "Stammdaten > Dokumente" without a record
// in the folder of the kind chosen under "Ordnerauswahl" (made for it), and
// "Dokumente" of a record in the record's folder, made at its first opening.

#include "usersupport/userdriver.h"

#include "common/testsupport.h"
#include "forms/dokumentansicht.h"
#include "forms/dokumentshellfolders.h"
#include "forms/dokumentxplorerfrm.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <gtest/gtest.h>

TEST(Dokumente, TheFolderChoiceOfAKindWithoutFolderStartsInItsDocumentFolder)
{
    auto eigene = MakeTestDir();
    const TDokumentShellFolders before = SetDokumentShellFolders(
        {eigene->filePath(QStringLiteral("Dokumente des Benutzers")), eigene->filePath(QStringLiteral("Vorlagen"))});
    const auto restore = qScopeGuard([before] { SetDokumentShellFolders(before); });
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Menu(QStringLiteral("Stammdaten > Dokumente"));
    auto *explorer = user.Active<TfrmDokumentXplorer>();
    ASSERT_TRUE(explorer);
    user.ClickInto(QStringLiteral("Ordnerauswahl"));
    user.Type(QStringLiteral("K"));
    user.Key(Qt::Key_Return);
    const QString kunden = eigene->filePath(QStringLiteral("Dokumente des Benutzers/Dokumente/Kunden"));
    EXPECT_EQ(user.Text(QStringLiteral("Ordnerauswahl")), QStringLiteral("Kunden"));
    EXPECT_EQ(QDir::cleanPath(explorer->jsMain->RootPath()), QDir::cleanPath(kunden));
    EXPECT_TRUE(QFileInfo(kunden).isDir());
}

// "Dokumente" of a customer whose folder does not exist yet, on an account
// whose documents folder lies in the home folder and is not made yet
// either: the explorer makes the customer's folder and stands in it from
// the first opening, its tree and its list showing that folder, never the
// file system's root "/" (a "Laufwerk").
TEST(Dokumente, TheFirstOpeningOfARecordStandsInItsNewFolder)
{
    auto heim = MakeTestDir();
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(heim->path()));
    const TDokumentShellFolders before = SetDokumentShellFolders(
        {heim->filePath(QStringLiteral("Dokumente")), heim->filePath(QStringLiteral("Vorlagen"))});
    const auto restore = qScopeGuard([before, home] {
        SetDokumentShellFolders(before);
        qputenv("HOME", home);
    });
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9001, 'K', '     101', 'Meier')"));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    user.ClickCell(0, QStringLiteral("Name"));
    user.Click(QStringLiteral("Dokumente"));
    auto *explorer = user.Active<TfrmDokumentXplorer>();
    ASSERT_TRUE(explorer);
    const QString ordner = explorer->panSpeicherort->text();
    EXPECT_TRUE(ordner.startsWith(heim->filePath(QStringLiteral("Dokumente/Dokumente/Kunden/KdNr 101"))))
        << ordner.toStdString();
    EXPECT_TRUE(QFileInfo(ordner).isDir());
    // The file models read in threads of their own: what they show a moment later.
    user.Wait(1000);
    EXPECT_EQ(QDir::cleanPath(explorer->jsMain->RootPath()), QDir::cleanPath(ordner));
    const auto zeigt = [](QAbstractItemView *ansicht) {
        QStringList texte;
        for (const QStringList &zeile : ShownRows(ansicht))
            texte << zeile.join(u'|');
        return texte.join(u'\n');
    };
    EXPECT_EQ(zeigt(explorer->jsMain->Tree()), QString()) << "the new folder has no subfolders";
    EXPECT_EQ(zeigt(explorer->jsMain->Details()), QString()) << "the new folder holds no files";
}
