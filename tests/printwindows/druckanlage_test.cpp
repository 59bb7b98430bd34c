// The folder and name of the e-mail attachments of a print.

#include "printwindows/druckanlage.h"

#include "db/prgfolders.h"

#include <QFileInfo>
#include <gtest/gtest.h>

// These tests pin down where the e-mail attachments of a print go and what they are called. The
// folder comes from the setting, trimmed and closed with one slash; blank or Windows-style
// settings fall back to a folder below the user's documents. The file template joins folder, name
// and extension.
TEST(DruckAnlage, FolderFromTheSettingOrTheDocumentsFolder)
{
    // Not a folder of the run, which goes when the program ends.
    const QString privat = PrgDokumentePfad() + QStringLiteral("/E-Mail-Anlagen/");
    // An empty documents path would leave just the suffix, and the fallback rows would then
    // compare against a folder at the root.
    ASSERT_NE(privat, QStringLiteral("/E-Mail-Anlagen/"));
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
    // An extension already there counts in either case, so "Rechnung.pdf" stays for PDF but
    // becomes "Rechnung.pdf.HTML" for HTML. An empty type means PDF.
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
