// The folder and name of the e-mail attachments of a print.

#include "printwindows/druckanlage.h"

#include "base/runtempfolder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(DruckAnlage, FolderFromTheSettingOrTheProgramsPrivateFolder)
{
    const QString privat = RunTempFolder() + QStringLiteral("Anlagen/");
    ASSERT_NE(privat, QStringLiteral("Anlagen/"));
    // Readable by the user alone, as the run's private folder is.
    EXPECT_EQ(QFileInfo(RunTempFolder()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    const struct {
        const char *Setting, *Folder;
    } cases[] = {
        {" /srv/anlagen ", "/srv/anlagen/"},
        {"/srv/anlagen/", "/srv/anlagen/"},
        {"", nullptr},
        {"   ", nullptr},
        {"c:\\temp", nullptr}, // the old default of the setting
        {"D:/Belege", nullptr},
        {"\\\\server\\share", nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EMailAnlagenOrdner(QString::fromUtf8(c.Setting)), c.Folder ? QString::fromUtf8(c.Folder) : privat)
            << c.Setting;
}

TEST(DruckAnlage, NameGetsTheExtensionOfItsTypeOnce)
{
    const struct {
        const char *Name, *Typ;
        bool MehrereBelege;
        const char *Vorlage;
    } cases[] = {
        {"#AUFTRAGNR", "PDF", false, "/a/#AUFTRAGNR.PDF"},
        {" Rechnung.pdf ", "PDF", false, "/a/Rechnung.pdf"},
        {"Rechnung.pdf", "HTML", false, "/a/Rechnung.pdf.HTML"},
        {"", "PDF", true, "/a/Anlage#Auftragnr.PDF"},
        {"", "PDF", false, "/a/Anlage.PDF"},
        {"Liste", "", false, "/a/Liste.PDF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EMailAnlageVorlage(QStringLiteral("/a/"), QString::fromUtf8(c.Name), QString::fromUtf8(c.Typ),
                                     c.MehrereBelege),
                  QString::fromUtf8(c.Vorlage))
            << c.Name;
    EXPECT_TRUE(EMailAnlagenOrdnerFehler(QStringLiteral("/x/")).startsWith(
        QStringLiteral("Das Verzeichnis \"/x/\" für die E-Mail Anlagen konnte nicht angelegt werden.")));
}
