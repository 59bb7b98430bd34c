// "Stammdaten > Dokumente" without a record: the "Ordnerauswahl" of a kind
// that has no folder yet starts in that kind's document folder (made for
// it), never at the root of the file system.

#include "usersupport/userdriver.h"

#include "common/testsupport.h"
#include "forms/dokumentansicht.h"
#include "forms/dokumentshellfolders.h"
#include "forms/dokumentxplorerfrm.h"

#include <QDir>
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
