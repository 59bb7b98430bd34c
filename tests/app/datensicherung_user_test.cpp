// "Extras > Datensicherung" as a user meets it on the company of the
// program's first start: "erstellen" and "Start", the log ending on its
// German result in view, the engine's lines above it as details; the
// company, its backups and their folders the user's alone; "zurückholen" of
// that file, again with its result in view and the same tables and rows
// counted, the login to the company restored, and the backup restored
// counted as one made, so the reminder at the program's end has no cause to
// say that none was. A restore chosen in a list window's menu, which it
// closes, lets the user work on. A backup onto a full disk says why. A
// restore the engine does not answer ends at "Abbruch", replacing nothing.

#include "menuesicherung.h"
#include "usersupport/userdriver.h"

#include "common/filesizelimit.h"

#include "addresses/kundenfrm.h"
#include "base/diskfull.h"
#include "db/enginewait.h"
#include "db/fbserverhelpers.h"
#include "db/prgdata.h"
#include "mainwindow/mainfrm.h"
#include "shell/loginfrm.h"
#include "tools/backuprestorefrm.h"
#include "tools/maintenance.h"
#include "tools/reminders.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The permission bits of a file or folder, in octal ("600").
std::string Modus(const QString &path)
{
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return "fehlt";
    return QString::number(info.st_mode & 0777, 8).toStdString();
}

} // namespace

TEST(DatensicherungFenster, TheResultStaysInViewTheFilesAreTheUsersAloneAndARestoreCountsAsABackup)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // The company of the first start and its folder are the user's alone.
    const QString firma = PrgData().DBName;
    EXPECT_EQ(Modus(firma), "600");
    EXPECT_EQ(Modus(QFileInfo(firma).path()), "700");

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
    // The backup holds every row of the company: the user's alone, as its folders.
    EXPECT_EQ(Modus(sicherung), "600");
    EXPECT_EQ(Modus(TfrmBackupRestore::BackupFolder()), "700");
    EXPECT_EQ(Modus(QFileInfo(TfrmBackupRestore::BackupFolder()).path()), "700");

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
    ASSERT_GE(zurueckgeholt.size(), 2);
    EXPECT_EQ(zurueckgeholt.last(), QStringLiteral("Datenwiederherstellung abgeschlossen."))
        << zurueckgeholt.join(u'\n').toStdString();
    // The restore counts the tables and rows the backup counted.
    EXPECT_EQ(zurueckgeholt[zurueckgeholt.size() - 2].replace(QStringLiteral("zurückgeholt"), QStringLiteral("gesichert")),
              gesichert[gesichert.size() - 2]);
    // The restored company, and the one it replaced beside it, are the user's alone.
    EXPECT_EQ(Modus(firma), "600");
    EXPECT_EQ(Modus(firma + QStringLiteral(".bak")), "600");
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
    const QString sicherung = SichertUeberDasMenue(user);
    ASSERT_FALSE(sicherung.isEmpty());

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

// A backup onto a disk that takes it only in part (a file-size limit below
// the backup's size stands in for the full disk): the box says in German why
// it failed, the engine's own text below that, and no half-written backup
// is left behind.
TEST(DatensicherungFenster, ABackupOntoAFullDiskSaysWhy)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    QString meldung;
    QStringList protokoll;
    user.WhenAnyDialog([&](QDialog *dialog) {
        TFileSizeLimit voll(1536 * 1024);
        user.Answers().Answer(mrOk, QStringLiteral("Datensicherung fehlgeschlagen!"));
        user.Click(QStringLiteral("Start"));
        meldung = user.Answers().Asked().last().Text;
        protokoll = LinesInView(dialog);
        user.Click(QStringLiteral("Schließen"));
    });
    user.Menu(QStringLiteral("Extras > Datensicherung > erstellen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Datensicherung fehlgeschlagen!"))) << meldung.toStdString();
    // The reason in German, once, the engine's own words below it; the log
    // ends on the result and its reason.
    const qsizetype grund = meldung.indexOf(DiskFullText());
    EXPECT_GT(grund, 0) << meldung.toStdString();
    EXPECT_EQ(meldung.count(DiskFullText()), 1) << meldung.toStdString();
    EXPECT_GT(meldung.indexOf(QStringLiteral("free disk space exhausted")), grund) << meldung.toStdString();
    ASSERT_GE(protokoll.size(), 2);
    EXPECT_EQ(protokoll.last(), DiskFullText()) << protokoll.join(u'\n').toStdString();
    EXPECT_TRUE(protokoll[protokoll.size() - 2].startsWith(QStringLiteral("Datensicherung fehlgeschlagen!")));
    EXPECT_TRUE(QDir(TfrmBackupRestore::BackupFolder()).entryList(QDir::Files).isEmpty());
}

// Enter once a run ended, as on every finished dialog: the window closes with
// its "Schließen", whichever run it was and however it ended, and no other
// button (the help) catches the key.
TEST(DatensicherungFenster, EnterAfterARunClosesTheWindow)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    for (const char *eintrag : {"Extras > Datensicherung > erstellen", "Extras > Datenbank-Diagnose"}) {
        SCOPED_TRACE(eintrag);
        bool offen = true;
        user.WhenAnyDialog([&](QDialog *dialog) {
            user.Click(QStringLiteral("Start"));
            user.Key(Qt::Key_Return);
            offen = dialog->isVisible();
            if (offen)
                user.Click(QStringLiteral("Schließen"));
        });
        user.Menu(QString::fromUtf8(eintrag));
        EXPECT_FALSE(offen);
        EXPECT_EQ(user.DialogsExpected(), 0);
        EXPECT_EQ(user.Answers().Remaining(), 0);
    }
}

// The questions before a backup replaces an older one of the same name and
// before a restore replaces the company offer "Nein" first: Enter keeps
// the data.
TEST(DatensicherungFenster, EnterOnTheQuestionsThatReplaceDataKeepsThem)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString sicherung = SichertUeberDasMenue(user);
    ASSERT_FALSE(sicherung.isEmpty());
    const struct {
        const char *Eintrag;
        const char *Waehlen; // the button that chooses the file
        const char *Frage;
    } fragen[] = {
        {"Extras > Datensicherung > erstellen", "...", "existiert schon."},
        {"Extras > Datensicherung > zurückholen", "Sicherungen des Mandanten",
         "Soll die Wiederherstellung nun gestartet werden?"},
    };
    for (const auto &frage : fragen) {
        SCOPED_TRACE(frage.Eintrag);
        user.WhenAnyDialog([&](QDialog *) {
            user.Answers().AnswerFile(sicherung);
            user.Click(QString::fromUtf8(frage.Waehlen));
            user.Answers().Answer(mrNo, QString::fromUtf8(frage.Frage));
            user.Click(QStringLiteral("Start"));
            user.Click(QStringLiteral("Abbruch"));
        });
        // The company closed for the restore opens again, with its login.
        if (QString::fromUtf8(frage.Eintrag).endsWith(QStringLiteral("zurückholen")))
            user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
                user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
                user.Click(QStringLiteral("OK"));
            });
        user.Menu(QString::fromUtf8(frage.Eintrag));
        EXPECT_EQ(user.DialogsExpected(), 0);
        EXPECT_EQ(user.Answers().Remaining(), 0);
        ASSERT_FALSE(user.Answers().Asked().isEmpty());
        EXPECT_EQ(user.Answers().Asked().last().Flags & MB_DEFMASK, MB_DEFBUTTON2);
    }
}

// Another program of the account holds the engine's start-up lock (as one
// that hangs does) from the moment the restore has counted the connections
// until Release: the engine's restore then waits on it.
class TEngineHangsAtRestore {
public:
    TEngineHangsAtRestore()
    {
        FBefore = SetDatabaseUserCounter([this] {
            const TPrgData &prg = PrgData();
            const int count = GetFBDatabaseUserCount(prg.DBServer, prg.DBName, prg.DBUser, prg.DBPassword, true);
            if (FArmed && FInit < 0) {
                FInit = ::open((qgetenv("FIREBIRD_LOCK") + "/fb_init").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
                EXPECT_EQ(::flock(FInit, LOCK_EX), 0);
            }
            return count;
        });
    }
    ~TEngineHangsAtRestore()
    {
        Release();
        SetDatabaseUserCounter(FBefore);
    }
    TEngineHangsAtRestore(const TEngineHangsAtRestore &) = delete;
    TEngineHangsAtRestore &operator=(const TEngineHangsAtRestore &) = delete;

    // The next restore begun meets the hung engine.
    void Arm() { FArmed = true; }
    void Release()
    {
        FArmed = false;
        if (FInit >= 0)
            ::close(FInit);
        FInit = -1;
    }

private:
    TDatabaseUserCounter FBefore;
    bool FArmed = false;
    int FInit = -1;
};

// "zurückholen" while the engine does not answer: once the engine's limit
// has passed the log says so, naming the restore; "Abbruch" (or the
// window's close button) then ends the wait and closes the dialog, and the
// company opens again as it was. When the engine answers after all, the
// restore left to run alone replaces nothing and leaves no file beside the
// company.
TEST(DatensicherungFenster, AbbruchEndsTheWaitForARestoreTheEngineDoesNotAnswer)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString sicherung = SichertUeberDasMenue(user);
    ASSERT_FALSE(sicherung.isEmpty());
    user.Exec(QStringLiteral("update BENUTZER set NAME = 'Nach der Sicherung' where KUERZEL = 'ADM'"));
    const QString firma = PrgData().DBName;
    const QDir neben = QFileInfo(firma).dir();
    const QStringList vorher = neben.entryList(QDir::Files);
    const QStringList zurueck{QStringLiteral("*.restore*")};
    const auto grenze = qScopeGuard([] { SetEngineWaitSeconds(0); });
    TEngineHangsAtRestore haengt;

    const struct {
        const char *Weg;
        std::function<void(QDialog *)> Beenden;
    } wege[] = {
        {"Abbruch", [&user](QDialog *) { user.Click(QStringLiteral("Abbruch")); }},
        {"Schließen des Fensters", [](QDialog *dialog) { dialog->close(); }},
    };
    for (const auto &weg : wege) {
        SCOPED_TRACE(weg.Weg);
        QStringList protokoll;
        bool offen = true;
        bool angefangen = false;
        user.WhenAnyDialog([&](QDialog *dialog) {
            user.Answers().AnswerFile(sicherung);
            user.Click(QStringLiteral("Sicherungen des Mandanten"));
            user.Answers().Answer(mrYes, QStringLiteral("Soll die Wiederherstellung nun gestartet werden?"));
            QTimer::singleShot(4500, dialog, [&, dialog] {
                protokoll = LinesInView(dialog);
                weg.Beenden(dialog);
                // The company opens again beside the restore left alone,
                // on a busy machine slower than the short limit: with the
                // usual one, as a user meets it.
                SetEngineWaitSeconds(0);
                // The other program goes before the company opens again;
                // the engine then answers the restore left alone, which
                // begins its file of its own.
                haengt.Release();
                const QDeadlineTimer begonnen(30 * 1000);
                while (neben.entryList(zurueck, QDir::Files).isEmpty() && !begonnen.hasExpired())
                    user.Wait(10);
                angefangen = !neben.entryList(zurueck, QDir::Files).isEmpty();
            });
            // Held up for 2 seconds, the run is named in the log.
            SetEngineWaitSeconds(2);
            haengt.Arm();
            user.Click(QStringLiteral("Start"));
            offen = dialog->isVisible();
        });
        user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
            user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
            user.Click(QStringLiteral("OK"));
        });
        QElapsedTimer gewartet;
        gewartet.start();
        user.Menu(QStringLiteral("Extras > Datensicherung > zurückholen"));
        EXPECT_LT(gewartet.elapsed(), 30 * 1000);
        EXPECT_FALSE(offen);
        EXPECT_EQ(user.DialogsExpected(), 0);
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_TRUE(protokoll.contains(QStringLiteral("Seit 2 Sekunden kommt von der Datenbank-Engine keine Antwort "
                                                      "(Wiederherstellung aus %1). Mit \"Abbruch\" beenden Sie das "
                                                      "Warten; an der Firmendatenbank ändert sich dann nichts.")
                                           .arg(sicherung)))
            << protokoll.join(u'\n').toStdString();

        // The restore left alone runs to its end and drops its file; the
        // company is the one of before.
        EXPECT_TRUE(angefangen);
        const QDeadlineTimer fertig(60 * 1000);
        while (!neben.entryList(zurueck, QDir::Files).isEmpty() && !fertig.hasExpired())
            user.Wait(100);
        EXPECT_EQ(neben.entryList(QDir::Files), vorher);
        EXPECT_EQ(user.Value(QStringLiteral("select NAME from BENUTZER where KUERZEL = 'ADM'")).toString().trimmed(),
                  QStringLiteral("Nach der Sicherung"));
    }
}
