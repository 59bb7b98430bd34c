// The window "XML-Import": "Aufträge/Bestellungen (Datei)" and "Weiter"
// before there is anything to read: the window says what is missing (the
// folder, then the files to mark) instead of doing nothing. Its shop
// sources read as the options name them.

#include "usersupport/userdriver.h"

#include "base/zdmsgbox.h"
#include "schema/setupstores.h"
#include "common/testsupport.h"

#include <QCheckBox>
#include <gtest/gtest.h>

TEST(XMLImportDatei, WeiterWithNothingToReadSaysWhatIsMissing)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Menu(QStringLiteral("Extras > Datenimport > Aufträge/Bestellungen (Datei)"));
    user.Answers().Answer(mrOk, QStringLiteral("Bitte wählen Sie zuerst den Ordner mit den XML-Importdateien."));
    user.Click(QStringLiteral("Weiter"));
    EXPECT_EQ(user.Answers().Remaining(), 0);

    auto ordner = MakeTestDir();
    WriteAll(ordner->filePath(QStringLiteral("a.xml")), "<ORDER/>");
    user.TypeInto(QStringLiteral("XML-Verzeichnis"), ordner->path());
    ASSERT_EQ(user.GridRows(QStringLiteral("Dateiname")).size(), 1);
    user.Answers().Answer(mrOk, QStringLiteral("Bitte markieren Sie die XML-Importdateien, die importiert werden sollen."));
    user.Click(QStringLiteral("Weiter"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
}

// A shop named with "&" shows its name (the "&" made the next letter a
// shortcut and vanished: "Küchen _Co").
TEST(XMLImportDatei, AShopNamedWithAnAmpersandReadsAsNamed)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLName1"), QStringLiteral("Küchen & Co"));
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURL1"), QStringLiteral("http://127.0.0.1:1/admin/"));
    user.Menu(QStringLiteral("Extras > Datenimport > Aufträge/Bestellungen (Internet)"));
    auto *shop = qobject_cast<QCheckBox *>(user.Field(QStringLiteral("Küchen & Co (http://127.0.0.1:1/admin/)")));
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->isEnabled());
}
