// "Aufträge/Bestellungen (Datei)" and "Weiter" before there is anything to
// read: the window says what is missing (the folder, then the files to
// mark) instead of doing nothing.

#include "usersupport/userdriver.h"

#include "base/zdmsgbox.h"
#include "common/testsupport.h"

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
