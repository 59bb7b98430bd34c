// A company whose database file is gone, met at the next start: the
// program's own company is not made anew without a word (the message names
// the file it looked for, and only "Ja" makes a new, empty one), and another
// company's missing file, after the opening's own message, leads to the
// company list, so that the user goes on with another company rather than
// failing at every start; so does an entry without its database. A company
// file cut short offers its backups at the start; one open in another
// program's engine is named so.

#include "menuesicherung.h"
#include "neuermandant.h"
#include "usersupport/userdriver.h"

#include "base/zdinifiles.h"
#include "common/testsupport.h"
#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "mainwindow/mandantlistefrm.h"
#include "shell/loginfrm.h"
#include "tools/backuprestorefrm.h"
#include "tools/reminders.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void LogsIn(TUserDriver &user)
{
    user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
        user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
        user.Click(QStringLiteral("OK"));
    });
}

// After the failed opening (the connection diagnosis it leads to closed):
// the company list, whose companies go to shown, and "Firma" chosen there.
void ChoosesFirmaFromTheList(TUserDriver &user, QStringList &shown)
{
    user.OnUnexpectedDialog([](QDialog *dialog) { dialog->reject(); });
    user.WhenDialog<TfrmMandantliste>([&user, &shown](TfrmMandantliste *liste) {
        for (const QStringList &row : user.GridRows())
            shown << row.value(0);
        const QList<QTableWidgetItem *> found = liste->dbgMandants->findItems(QStringLiteral("Firma"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        user.ClickCell(found.first()->row(), QStringLiteral("Mandant"));
        user.Click(QStringLiteral("Auswählen"));
    });
}

} // namespace

TEST(FirmenDatei, TheMissingOwnCompanyIsNamedAndMadeAnewOnlyWhenTheUserSaysSo)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString firma = user.DataFolder() + QStringLiteral("Firma/tessaro.fdb");
    ASSERT_TRUE(QFileInfo(firma).isFile());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (gen_id(GEN_LFDNR, 1), '10001', "
                             "'K', 'Meier')"));
    // Gone while the program was closed (a folder moved, a disk changed).
    user.Quit();
    ASSERT_TRUE(QFile::rename(firma, firma + QStringLiteral(".weg")));

    const QString frage = QStringLiteral("Die Firmendatenbank\r\n") + QDir::toNativeSeparators(firma)
                          + QStringLiteral("\r\nwurde nicht gefunden.");
    // "Nein", and no other company to choose: the last message says why the program ends.
    user.Answers().Answer(mrNo, frage);
    user.Answers().Answer(mrOk, QStringLiteral("Der Mandant \"Firma\" kann nicht geöffnet werden. Tessaro wird "
                                               "beendet."));
    EXPECT_FALSE(user.StartAgain());
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.ExitCode(), 1);
    EXPECT_FALSE(QFileInfo::exists(firma)) << "no empty company in its place";

    // The new, empty company begins anew: its administrator, then its
    // country; it has nothing to check yet.
    user.Answers().Answer(mrYes, frage);
    LegtAdministratorAn(user);
    user.Answers().Answer(mrNo, QStringLiteral("Möchten Sie jetzt Ihre Firmendaten eingeben"));
    user.WhenAnyDialog([&user](QDialog *) {
        user.Click(QStringLiteral("Deutschland"));
        user.Click(QStringLiteral("Ok"));
    });
    EXPECT_TRUE(user.StartAgain());
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ADRESSEN where NAME = 'Meier'")).toInt(), 0);
}

TEST(FirmenDatei, AnotherCompanysMissingFileLeadsToTheCompanyList)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // A second company, made by the program, then current.
    LegtMandantAn(user, QStringLiteral("Zweite"));
    ASSERT_EQ(PrgData().Mandant, QStringLiteral("Zweite"));
    const QString zweite = PrgData().DBName;

    // The second company's file goes while the program is closed.
    user.Quit();
    ASSERT_TRUE(QFile::remove(zweite));

    // The opening says what failed; then the list offers the other company.
    user.Answers().Answer(mrOk, QStringLiteral("Drücken Sie \"OK\" zum Aufruf des Diagnosefensters."));
    QStringList firmen;
    ChoosesFirmaFromTheList(user, firmen);
    LogsIn(user);
    user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    EXPECT_TRUE(user.StartAgain());
    EXPECT_EQ(firmen, (QStringList{QStringLiteral("Firma"), QStringLiteral("Zweite")}));
    EXPECT_EQ(PrgData().Mandant, QStringLiteral("Firma"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
}

// The company file cut short while the program was closed (a copy that broke
// off): the start says so and offers the company's backups right there,
// since the menu that restores them opens only with the company; "Nein"
// ends the program saying why, with exit code 1. "..."
// opens in the company's backup folder; the backup restored, the login
// follows and the company is the backup's, the damaged file kept beside it.
TEST(FirmenDatei, ACutShortCompanyOffersItsBackupsAtTheStart)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString sicherung = SichertUeberDasMenue(user);
    ASSERT_FALSE(sicherung.isEmpty());
    const QDir backups(TfrmBackupRestore::BackupFolder());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (gen_id(GEN_LFDNR, 1), '10001', "
                             "'K', 'Meier')"));
    const QString firma = PrgData().DBName;
    user.Quit();
    QFile file(firma);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();

    // "Nein": nothing is put in its place, and the last message says why the program ends.
    const QString zurueckholen = QStringLiteral("Soll jetzt eine Datensicherung dieser Firma zurückgeholt werden?");
    user.Answers().Answer(mrNo, zurueckholen);
    user.Answers().Answer(mrOk, QStringLiteral("Der Mandant \"Firma\" kann nicht geöffnet werden. Tessaro wird "
                                               "beendet."));
    EXPECT_FALSE(user.StartAgain());
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.ExitCode(), 1);

    user.Answers().Answer(mrYes, zurueckholen);
    QString startordner;
    user.WhenAnyDialog([&](QDialog *) {
        user.Answers().AnswerFile(sicherung);
        user.Click(QStringLiteral("..."));
        startordner = user.Answers().Asked().last().StartFolder;
        user.Answers().Answer(mrYes, QStringLiteral("Soll die Wiederherstellung nun gestartet werden?"));
        user.Click(QStringLiteral("Start"));
        user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
        user.Click(QStringLiteral("Schließen"));
    });
    LogsIn(user);
    EXPECT_TRUE(user.StartAgain());
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(QDir::cleanPath(startordner).toStdString(), QDir::cleanPath(backups.path()).toStdString());
    // The company as the backup holds it, the damaged file beside it.
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ADRESSEN where NAME = 'Meier'")).toInt(), 0);
    EXPECT_TRUE(QFileInfo::exists(firma + QStringLiteral(".bak")));
    // The backup restored counts as made, as one restored from the menu: the
    // reminder has no cause to say that none was.
    EXPECT_EQ(user.Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'SYS' and SCHLUESSEL = "
                                        "'LastBackup'"))
                  .toString()
                  .trimmed(),
              QString::number(DayNumber(QDate::currentDate())));
}

// The company open in another program's engine (a second Tessaro under
// another account, the import tool, a database tool): the start says in
// German that the company is open elsewhere and that sharing it needs the
// Firebird server, instead of the support's diagnosis window.
TEST(FirmenDatei, ACompanyOpenInAnotherProgramIsNamedSo)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString firma = PrgData().DBName;
    user.Quit();
    // The other program: Firebird's own tool, holding the company open.
    QProcess anderes;
    anderes.setProcessChannelMode(QProcess::MergedChannels);
    anderes.start(QStringLiteral("isql-fb"), {QStringLiteral("-user"), QStringLiteral("SYSDBA"), firma});
    ASSERT_TRUE(anderes.waitForStarted());
    anderes.write("select 'offen' from rdb$database;\n");
    QByteArray gelesen;
    while (!gelesen.contains("offen") && anderes.waitForReadyRead(10000))
        gelesen += anderes.readAll();
    const auto beenden = qScopeGuard([&anderes] {
        anderes.closeWriteChannel();
        anderes.waitForFinished(10000);
    });
    ASSERT_TRUE(gelesen.contains("offen")) << gelesen.toStdString();

    user.Answers().Answer(mrOk, QStringLiteral("Die Firma ist in einem anderen Programm geöffnet"));
    user.Answers().Answer(mrOk, QStringLiteral("Tessaro wird beendet."));
    const qsizetype dialoge = user.DialogsSeen().size();
    EXPECT_FALSE(user.StartAgain());
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.ExitCode(), 1);
    ASSERT_GE(user.Answers().Asked().size(), 2);
    const QString text = user.Answers().Asked().at(user.Answers().Asked().size() - 2).Text;
    EXPECT_TRUE(text.contains(QStringLiteral("Firebird-Server"))) << text.toStdString();
    // Said once; the database's own words below it.
    EXPECT_EQ(text.count(QStringLiteral("in einem anderen Programm geöffnet")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("already opened"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Brelvik-Support"))) << text.toStdString();
    // No diagnosis window to mail the support.
    EXPECT_EQ(user.DialogsSeen().size(), dialoge) << user.DialogsSeen().join(u' ').toStdString();
}

// A company entry without its database: one an earlier version left for a
// name with letters the list could not hold ("?ahin Bau GmbH" in Data.ini
// and the program INI, its file nowhere), or a company the program INI
// names that Data.ini no longer lists. The start says what it looked for
// and offers the company list, instead of ending at every start; the
// company chosen there, the log-in offers its last user.
TEST(FirmenDatei, AnEntryWithoutItsDatabaseLeadsToTheCompanyList)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // A second user, so that the log-in shows whom it offers.
    user.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, AKTIV) values "
                             "(gen_id(GEN_LFDNR, 1), 'BB', 'Bea', 'Berg', 1, 'N', 'J')"));
    const QString dataIni = PrgData().WritableDataIniPfad() + QStringLiteral("Data.ini");
    const QString prgIni = PrgData().WritablePrgIniPfad() + PrgData().PrgIniName;
    const QString geist = QStringLiteral("?ahin Bau GmbH");
    const struct {
        const char *Mandant;
        const char *Meldung;
    } faelle[] = {
        {"?ahin Bau GmbH", "?ahin Bau GmbH.fdb"},
        {"Weg", "Es wurde kein DBName in der Data.ini gefunden."},
    };
    user.Quit();
    IniWriteString(dataIni, QStringLiteral("MD-") + geist, QStringLiteral("DBServer"), QString());
    IniWriteString(dataIni, QStringLiteral("MD-") + geist, QStringLiteral("DBName"),
                   user.DataFolder() + geist + u'/' + geist + QStringLiteral(".fdb"));
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Mandant);
        IniWriteString(prgIni, PrgComputerName(), QStringLiteral("Mandant"),
                       QStringLiteral("MD-") + QLatin1String(fall.Mandant));
        user.Answers().Answer(mrOk, QString::fromUtf8(fall.Meldung));
        QStringList firmen;
        ChoosesFirmaFromTheList(user, firmen);
        user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
        QString angeboten;
        user.WhenDialog<TfrmLogin>([&](TfrmLogin *) {
            angeboten = user.Text(QStringLiteral("Benutzerkennung"));
            user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
            user.Click(QStringLiteral("OK"));
        });
        EXPECT_TRUE(user.StartAgain());
        EXPECT_EQ(angeboten, QStringLiteral("Administrator [ADM]"));
        EXPECT_EQ(user.DialogsExpected(), 0);
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_TRUE(firmen.contains(QStringLiteral("Firma"))) << firmen.join(u',').toStdString();
        EXPECT_EQ(PrgData().Mandant, QStringLiteral("Firma"));
        user.Quit();
    }
}

// A company list the program cannot read a company from (a damaged Data.ini,
// another program's INI) or whose entry names a path of megabytes, which
// no file system takes: the start says what is wrong with it, the path cut
// to what a screen shows, then offers the program's own company, intact in
// the data folder. Chosen, it opens, and the list names it from then on, so
// that the next start opens it without a word.
TEST(FirmenDatei, AnUnreadableCompanyListOffersTheOwnCompany)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString firma = PrgData().DBName;
    const QString dataIni = PrgData().WritableDataIniPfad() + QStringLiteral("Data.ini");
    const struct {
        const char *Fall;
        QByteArray DataIni;
        const char *Meldung;
    } faelle[] = {
        {"beschädigt", QByteArray("[Verbindung]\r\nServer=alt\r\n\x00\x01\xff kaputt\r\n", 30),
         "Es wurde kein DBName in der Data.ini gefunden."},
        {"5 MB Pfad",
         "[MD-Firma]\r\nDBServer=\r\nDBName=/tmp/" + QByteArray("verzeichnis/").repeated(440000) + "tessaro.fdb\r\n",
         "Den Pfad der Firmendatenbank des Mandanten \"Firma\" in der Data.ini nimmt kein Dateisystem an: Er ist "
         "5.280.016 Zeichen lang, ein Dateisystem nimmt höchstens 4.095 an."},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        user.Quit();
        WriteAll(dataIni, fall.DataIni);
        user.Answers().Answer(mrOk, QString::fromUtf8(fall.Meldung));
        QStringList firmen;
        ChoosesFirmaFromTheList(user, firmen);
        LogsIn(user);
        user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
        EXPECT_TRUE(user.StartAgain());
        EXPECT_EQ(user.DialogsExpected(), 0);
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(firmen, QStringList{QStringLiteral("Firma")});
        EXPECT_EQ(PrgData().Mandant, QStringLiteral("Firma"));
        EXPECT_EQ(PrgData().DBName, firma);
        // What the message showed: the path cut, its file's name kept.
        ASSERT_FALSE(user.Answers().Asked().isEmpty());
        const QString gesagt = user.Answers().Asked().first().Text;
        EXPECT_LT(gesagt.size(), 600) << gesagt.left(600).toStdString();

        // The next start opens the company without a word.
        LogsIn(user);
        user.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
        EXPECT_TRUE(user.StartAgain());
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(user.DialogsExpected(), 0);
        EXPECT_EQ(PrgData().DBName, firma);
    }
}
