// The start and the end of the program as an account on a shared PC meets
// them: the program itself started as a process on a desktop (as an
// ordinary account when the test runs as root) on the company of its first
// start, a user at it (programuser.h). The way out of a login is no way in;
// the company chosen at the start is the company opened; a start that meets
// a damaged company list, an entry without database or a path no file
// system takes offers the companies it can read instead of ending.

#include "programuser.h"

#include "common/dbtestsupport.h"
#include "base/zdinifiles.h"
#include "db/prgdata.h"
#include "db/znconnectionset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The first start's company with the user "AB" of a desktop start, run by
// an ordinary account.
class Startprogramm : public ::testing::Test {
protected:
    void SetUp() override
    {
        AsOrdinaryAccount(Folder);
        const QString output = Folder.Run();
        ASSERT_TRUE(output.contains(QStringLiteral("Die Firmendatenbank ist bereit."))) << output.toStdString();
        AsAfterTheFirstDesktopStart(Folder);
    }

    QString DataIni() const { return ConfigFolder(Folder) + QStringLiteral("Data.ini"); }
    // The company list as the account's settings hold it.
    void WriteDataIni(const QByteArray &content)
    {
        WriteAll(DataIni(), content);
        GiveToTheAccount(Folder, DataIni());
    }
    QByteArray FirmaEntry() const
    {
        return "[MD-Firma]\r\nDBServer=\r\nDBName=" + QFile::encodeName(Folder.Company()) + "\r\n";
    }

    TProgramFolder Folder;
};

// The window the user saw that shows the text; empty when none did.
QString WindowShowing(TProgramUser &user, const QString &text)
{
    for (const QString &window : user.Windows())
        if (window.contains(text))
            return window;
    return QString();
}

// The message showing the text confirmed, then "Firma" chosen in the
// company list, until the main window names it.
QStringList AfterTheMessage(const QString &text)
{
    return {QStringLiteral("wait ") + text, QStringLiteral("key Return"),
            QStringLiteral("wait Bitte wählen Sie einen Mandanten aus."), QStringLiteral("row Firma"),
            QStringLiteral("click Auswählen"), QStringLiteral("wait Firma / AB")};
}

// The width of a window as the user told it ("\"Tessaro\" 250x115: ...").
int WindowWidth(const QString &window)
{
    static const QRegularExpression size(QStringLiteral("^\"[^\"]*\" (\\d+)x(\\d+):"));
    const QRegularExpressionMatch match = size.match(window);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// "Benutzer abmelden", then "Beenden" in the log-in: nobody is logged in,
// and the program ends at once. The question whether it should end would
// keep it running with the former user, whose customers and user
// administration anyone at the PC could open.
TEST_F(Startprogramm, EndingTheLoginOfAUserSwitchEndsTheProgramWithoutAQuestion)
{
    TProgramUser user(Folder);
    user.Start({QStringLiteral("menu Stammdaten > Benutzer abmelden"), QStringLiteral("wait Beenden"),
                QStringLiteral("click Beenden")},
               {QStringLiteral("USR=AB")});
    ASSERT_TRUE(user.DidAllSteps(kProgramRunMs)) << user.Output().toStdString();
    EXPECT_TRUE(user.Ends(30 * 1000)) << user.Output().toStdString();
    EXPECT_EQ(user.ExitCode(), 0);
    EXPECT_FALSE(user.Saw(QStringLiteral("wirklich beenden"))) << user.Output().toStdString();
}

// With "ChooseMandant" set, the company chosen in the list at the start is
// the one opened, not the last one under the chosen one's name.
TEST_F(Startprogramm, TheCompanyChosenAtTheStartIsTheCompanyOpened)
{
    const QString bau = QDir::cleanPath(QFileInfo(Folder.Company()).path() + QStringLiteral("/../Bau/Bau.fdb"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(bau).path()));
    ASSERT_TRUE(QFile::copy(Folder.Company(), bau));
    GiveToTheAccount(Folder, QFileInfo(bau).path());
    WriteDataIni(FirmaEntry() + "[MD-Bau]\r\nDBServer=\r\nDBName=" + QFile::encodeName(bau) + "\r\n");
    const QString prgIni = ConfigFolder(Folder) + QStringLiteral("Tessaro.ini");
    IniWriteString(prgIni, PrgComputerName(), QStringLiteral("ChooseMandant"), QStringLiteral("1"));
    GiveToTheAccount(Folder, prgIni);

    TProgramUser user(Folder);
    user.Start({QStringLiteral("wait Bitte wählen Sie einen Mandanten aus."), QStringLiteral("row Bau"),
                QStringLiteral("click Auswählen"), QStringLiteral("wait Bau / AB")},
               {QStringLiteral("USR=AB")});
    ASSERT_TRUE(user.DidAllSteps(kProgramRunMs)) << user.Output().toStdString();
    EXPECT_EQ(user.OpenDatabases(), QStringList{bau}) << user.Output().toStdString();
}

// A company list that holds no company (a damaged file, another program's
// INI): the start says what it missed, then offers the program's own
// company, which is intact in the data folder; chosen, it opens, and the
// list names it from then on.
TEST_F(Startprogramm, ADamagedCompanyListOffersTheOwnCompany)
{
    WriteDataIni(QByteArray("[Verbindung]\r\nServer=alt\r\n\x00\x01\xff kaputt\r\n", 30));
    TProgramUser user(Folder);
    user.Start(AfterTheMessage(QStringLiteral("Es wurde kein DBName in der Data.ini gefunden.")),
               {QStringLiteral("USR=AB")});
    ASSERT_TRUE(user.DidAllSteps(kProgramRunMs)) << user.Output().toStdString();
    EXPECT_EQ(user.OpenDatabases(), QStringList{Folder.Company()}) << user.Output().toStdString();
    EXPECT_FALSE(user.Saw(QStringLiteral("Tessaro wird beendet"))) << user.Output().toStdString();
    user.EndsAsTheUserEndsIt();

    // The next start opens it without a word.
    TProgramUser next(Folder);
    next.Start({QStringLiteral("wait Firma / AB")}, {QStringLiteral("USR=AB")});
    ASSERT_TRUE(next.DidAllSteps(kProgramRunMs)) << next.Output().toStdString();
    EXPECT_FALSE(next.Saw(QStringLiteral("DBName"))) << next.Output().toStdString();
}

// An entry without database chosen through "Mandant wechseln", the list
// then cancelled: the program ends, and the next start comes up with the
// same message and the company list, where the other company is chosen.
TEST_F(Startprogramm, AnEntryWithoutDatabaseChosenInTheSwitchLeavesAStartThatOffersTheList)
{
    WriteDataIni(FirmaEntry() + "[MD-Leer]\r\nDBServer=\r\n");
    TProgramUser user(Folder);
    user.Start({QStringLiteral("menu Stammdaten > Mandant wechseln"), QStringLiteral("wait Mandant auswählen"),
                QStringLiteral("row Leer"), QStringLiteral("click Auswählen"),
                QStringLiteral("wait Es wurde kein DBName in der Data.ini gefunden."), QStringLiteral("key Return"),
                QStringLiteral("wait Bitte wählen Sie einen Mandanten aus."), QStringLiteral("click Abbrechen"),
                QStringLiteral("wait Der Mandant \"Leer\" kann nicht geöffnet werden."), QStringLiteral("key Return")},
               {QStringLiteral("USR=AB")});
    EXPECT_TRUE(user.Ends(kProgramRunMs)) << user.Output().toStdString();
    EXPECT_EQ(user.ExitCode(), 1);

    TProgramUser next(Folder);
    next.Start(AfterTheMessage(QStringLiteral("Es wurde kein DBName in der Data.ini gefunden.")),
               {QStringLiteral("USR=AB")});
    ASSERT_TRUE(next.DidAllSteps(kProgramRunMs)) << next.Output().toStdString();
    EXPECT_EQ(next.OpenDatabases(), QStringList{Folder.Company()});
}

// A database path of 5 MB in the company list: the start refuses it at
// once in German, the path cut to what a screen shows, and offers the own
// company instead of freezing over message boxes wider than any screen.
TEST_F(Startprogramm, APathNoFileSystemTakesIsRefusedInGermanCutToTheScreen)
{
    const QByteArray huge = "/tmp/" + QByteArray("verzeichnis/").repeated(440000) + "tessaro.fdb";
    WriteDataIni("[MD-Firma]\r\nDBServer=\r\nDBName=" + huge + "\r\n");
    TProgramUser user(Folder);
    user.Start(AfterTheMessage(QStringLiteral("Data.ini")), {QStringLiteral("USR=AB")});
    ASSERT_TRUE(user.DidAllSteps(kProgramRunMs)) << user.Output().left(5000).toStdString();
    const QString refused = WindowShowing(user, QStringLiteral("Data.ini"));
    EXPECT_TRUE(refused.contains(QStringLiteral("kein Dateisystem"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("…/tessaro.fdb"))) << refused.toStdString();
    EXPECT_FALSE(refused.contains(QStringLiteral(" Zeichen)"))) << "cut by the program, not by the user's telling";
    for (const QString &window : user.Windows())
        EXPECT_LE(WindowWidth(window), 1280) << window.left(300).toStdString();
    EXPECT_EQ(user.OpenDatabases(), QStringList{Folder.Company()});
}
