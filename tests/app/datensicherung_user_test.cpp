// "Extras > Datensicherung" as a user meets it on the company of the
// program's first start: "erstellen" and "Start", the log ending on its
// German result in view, the engine's lines above it as details; the backup
// file no more readable than the company's database; "zurückholen" of that
// file, again with its result in view, the login to the company restored,
// and the backup restored counted as
// one made, so the reminder at the program's end has no cause to say that
// none was.

#include "usersupport/userdriver.h"

#include "addresses/kundenfrm.h"
#include "db/prgdata.h"
#include "mainwindow/mainfrm.h"
#include "shell/loginfrm.h"
#include "tools/backuprestorefrm.h"
#include "tools/reminders.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

// The lines the log shows in its view, top to bottom.
QStringList LinesInView(QDialog *dialog)
{
    auto *log = dialog->findChild<QPlainTextEdit *>();
    if (!log)
        return {};
    const QWidget *view = log->viewport();
    QTextBlock block = log->cursorForPosition(QPoint(2, 2)).block();
    const QTextBlock last = log->cursorForPosition(QPoint(2, view->height() - 2)).block();
    QStringList lines;
    for (; block.isValid(); block = block.next()) {
        lines << block.text();
        if (block == last)
            break;
    }
    return lines;
}

// Memory used after it was freed shows only when it was taken again
// meanwhile. True in a copy of this test program whose allocator fills freed
// memory at once and keeps none for quick reuse: the test runs there, where
// such a use fails every time. False here, after that copy ran the running
// test and its result was taken over.
bool InStrictMemoryCopy()
{
    if (qEnvironmentVariableIsSet("TESSARO_STRICT_MEMORY"))
        return true;
    const ::testing::TestInfo &test = *::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSARO_STRICT_MEMORY"), QStringLiteral("1"));
    environment.insert(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.tcache_count=0"));
    environment.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
    QProcess copy;
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(test.test_suite_name()),
                                                          QLatin1String(test.name()))});
    const bool ended = copy.waitForFinished(300 * 1000);
    const QString output = QString::fromLocal8Bit(copy.readAll());
    EXPECT_TRUE(ended && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0)
        << (copy.exitStatus() == QProcess::CrashExit ? "the copy crashed:\n" : "the copy failed:\n") << output.toStdString();
    return false;
}

} // namespace

TEST(DatensicherungFenster, TheResultStaysInViewTheBackupKeepsTheCompanysPermissionsAndARestoreCountsAsABackup)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // The company is its owner's and his group's alone.
    const auto eigen = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(PrgData().DBName, eigen));

    QStringList gesichert;
    user.WhenAnyDialog([&](QDialog *dialog) {
        user.Click(QStringLiteral("Start"));
        gesichert = LinesInView(dialog);
        user.Click(QStringLiteral("Schließen"));
    });
    user.Menu(QStringLiteral("Extras > Datensicherung > erstellen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    ASSERT_GE(gesichert.size(), 2);
    EXPECT_EQ(gesichert.last(), QStringLiteral("Datensicherung abgeschlossen.")) << gesichert.join(u'\n').toStdString();
    EXPECT_TRUE(gesichert[gesichert.size() - 2].endsWith(QStringLiteral(" gesichert."))) << gesichert.join(u'\n').toStdString();
    const QStringList dateien = QDir(TfrmBackupRestore::BackupFolder()).entryList({QStringLiteral("*.fbk")}, QDir::Files);
    ASSERT_EQ(dateien.size(), 1);
    const QString sicherung = QDir(TfrmBackupRestore::BackupFolder()).filePath(dateien.first());
    const auto ohneUser = ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_EQ(QFile::permissions(sicherung) & ohneUser, eigen);

    QStringList zurueckgeholt;
    user.WhenAnyDialog([&](QDialog *dialog) {
        user.Answers().AnswerFile(sicherung);
        user.Click(QStringLiteral("Sicherungen des Mandanten"));
        user.Answers().Answer(mrYes, QStringLiteral("Soll die Wiederherstellung nun gestartet werden?"));
        user.Click(QStringLiteral("Start"));
        zurueckgeholt = LinesInView(dialog);
        user.Click(QStringLiteral("Schließen"));
    });
    // The company restored opens again, with its login.
    user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
        user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Extras > Datensicherung > zurückholen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    ASSERT_FALSE(zurueckgeholt.isEmpty());
    EXPECT_EQ(zurueckgeholt.last(), QStringLiteral("Datenwiederherstellung abgeschlossen."))
        << zurueckgeholt.join(u'\n').toStdString();
    // The company restored was saved before the backup's day was stored; the
    // backup it came from counts as made all the same.
    EXPECT_EQ(user.Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'SYS' and SCHLUESSEL = "
                                        "'LastBackup'"))
                  .toString()
                  .trimmed(),
              QString::number(DayNumber(QDate::currentDate())));
}

// "zurückholen" chosen in the menu of a list window that the restore
// closes (a customer saved, one of the window's own entries used), the
// login to the company restored, then the mouse over the main window and a
// click into it: the user works on with the company as the backup holds it.
TEST(DatensicherungFenster, AfterARestoreChosenInAListWindowsMenuTheUserWorksOn)
{
    if (!InStrictMemoryCopy())
        return;
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.WhenAnyDialog([&](QDialog *) {
        user.Click(QStringLiteral("Start"));
        user.Click(QStringLiteral("Schließen"));
    });
    user.Menu(QStringLiteral("Extras > Datensicherung > erstellen"));
    const QStringList dateien = QDir(TfrmBackupRestore::BackupFolder()).entryList({QStringLiteral("*.fbk")}, QDir::Files);
    ASSERT_EQ(dateien.size(), 1);
    const QString sicherung = QDir(TfrmBackupRestore::BackupFolder()).filePath(dateien.first());

    user.SideBar(QStringLiteral("Kunden"));
    user.Click(QStringLiteral("Neu"));
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Meier"));
    user.Click(QStringLiteral("Speichern"));
    user.Answers().Answer(mrNo, QStringLiteral("Soll jetzt bei allen Kunden das Umsatzfeld geleert werden"));
    user.Menu(QStringLiteral("Extras > Umsatzfelder leeren"));

    user.Answers().Answer(mrYes, QStringLiteral("Eine Wiederherstellung kann nicht bei geöffneten Fenstern"));
    user.WhenAnyDialog([&](QDialog *) {
        user.Answers().AnswerFile(sicherung);
        user.Click(QStringLiteral("Sicherungen des Mandanten"));
        user.Answers().Answer(mrYes, QStringLiteral("Soll die Wiederherstellung nun gestartet werden?"));
        user.Click(QStringLiteral("Start"));
        user.Click(QStringLiteral("Schließen"));
    });
    user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
        user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
        user.Key(Qt::Key_Return);
    });
    user.Menu(QStringLiteral("Extras > Datensicherung > zurückholen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);

    // The mouse crosses the main window, then the user opens the customers.
    QWidget &main = user.Main();
    for (int step = 0; step <= 10; ++step)
        QTest::mouseMove(&main, QPoint(main.width() * step / 10, main.height() * step / 10));
    user.Wait(200);
    user.SideBar(QStringLiteral("Kunden"));
    EXPECT_TRUE(user.Active<TfrmKunden>());
    // The customer saved after the backup is gone with the restore.
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ADRESSEN where NAME = 'Meier'")).toInt(), 0);
}
