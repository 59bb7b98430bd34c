// "Extras > Datensicherung" as a user meets it on the company of the
// program's first start: "erstellen" and "Start", the log ending on its
// German result in view, the engine's lines above it as details; the backup
// file no more readable than the company's database; "zurückholen" of that
// file, again with its result in view, the login to the company restored,
// and the backup restored counted as
// one made, so the reminder at the program's end has no cause to say that
// none was.

#include "usersupport/userdriver.h"

#include "db/prgdata.h"
#include "shell/loginfrm.h"
#include "tools/backuprestorefrm.h"
#include "tools/reminders.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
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
