// The connection diagnosis window: which checks run for the embedded engine
// and for a server with its own port, the protocol's lines, and passwords
// kept out of protocol and mail.

#include "common/testsupport.h"

#include "base/runtempfolder.h"
#include "base/zdinifiles.h"
#include "base/zdmsgboxscript.h"
#include "base/zdstr.h"
#include "db/diagnosismail.h"
#include "db/fbdatabase.h"
#include "db/fbsecurityservice.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "db/vavoraror.h"
#include "forms/vavorarorfrm.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTcpServer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// GoogleTest makes a new fixture for each test, so folder and recorded calls start afresh.
// DBServer is left unset here, which selects the embedded engine; a test that wants a server sets
// it before calling Init.
class Vavoraror : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Freed before the folders are set, so the program data used below does not carry over a
        // server or password from an earlier test.
        FreePrgData();
        TPrgFolders folders;
        folders.ProgrammPfad = FDir->path();
        folders.ConfigPfad = FDir->path() + QStringLiteral("/config");
        QDir().mkpath(folders.ConfigPfad);
        SetPrgFolders(folders);
        TPrgData &prg = PrgData();
        prg.UseBT85();
        prg.DBName = FDir->path() + QStringLiteral("/firma.fdb");
        prg.Provider = nullptr;
    }
    void TearDown() override
    {
        SetPrgFolders({});
        FreePrgData();
    }
    // The window with recording network checks that fail as an unreachable host does.
    std::unique_ptr<TfrmVavoraror> Window(const QString &fehler = QString())
    {
        // Without an error text the window opens for information, with help context 0; with one it
        // gets the help context of the failure.
        auto window = std::make_unique<TfrmVavoraror>(fehler, fehler.isEmpty() ? 0 : VavorarorHelpContext);
        // The checks write into the fixture through this, so a window must not outlive its test.
        // The error text comes back by reference and ends up in the protocol, as in "Ping
        // dbhost.invalid: EPing.keine Antwort".
        window->Ping = [this](const QString &target, QString &error) {
            Pings << target;
            error = QStringLiteral("keine Antwort");
            return false;
        };
        // Host and port are recorded as one text, so dbhost.invalid with 3051 is compared as
        // "dbhost.invalid:3051".
        window->ConnectPort = [this](const QString &host, quint16 port, QString &error) {
            Connects << host + u':' + QString::number(port);
            error = QStringLiteral("Connection refused");
            return false;
        };
        return window;
    }
    // Matches only at the start of a line, and lines are split at CR LF: a text after a bare LF
    // inside a field is not found as a line of its own.
    QStringList ProtocolLines(const TfrmVavoraror &window, const QString &start) const
    {
        QStringList lines;
        for (const QString &line : window.Protokoll().split(QStringLiteral("\r\n")))
            if (line.startsWith(start))
                lines << line;
        return lines;
    }

    std::unique_ptr<QTemporaryDir> FDir = MakeTestDir();
    QStringList Pings, Connects;
};

} // namespace

TEST_F(Vavoraror, TheEmbeddedEngineSkipsHostChecksButLogsThePortUnticked)
{
    auto window = Window();
    window->Init();
    EXPECT_TRUE(Pings.isEmpty());
    EXPECT_TRUE(Connects.isEmpty());
    EXPECT_EQ(window->FieldText(QStringLiteral("DB-Server")), "- (embedded Firebird)");
    // The port line appears although no connection was tried: the field is written unticked, as an
    // empty pair of brackets, without an error line before it.
    EXPECT_EQ(ProtocolLines(*window, QStringLiteral("Connect auf Serverport")),
              QStringList({"Connect auf Serverport: . [ ]"}));
    EXPECT_TRUE(ProtocolLines(*window, QStringLiteral("IP-Adresse")).isEmpty());
    EXPECT_TRUE(ProtocolLines(*window, QStringLiteral("Ping")).isEmpty());
    EXPECT_EQ(ProtocolLines(*window, QStringLiteral("DB-Name")),
              QStringList({"DB-Name: ................ " + PrgData().DBName}));
    EXPECT_TRUE(window->Protokoll().startsWith(QStringLiteral("Protokoll vom ")));
    // The engine inside the program tells its properties.
    EXPECT_TRUE(window->FieldText(QStringLiteral("Serverversion")).contains(QStringLiteral("Firebird")));
    for (const char *label : {"Serverimplementation", "ServiceVersion", "Basisverzeichnis", "Nachrichtenverzeichnis"})
        EXPECT_FALSE(window->FieldText(QString::fromLatin1(label)).isEmpty()) << label;
}

TEST_F(Vavoraror, AServerWithAPortIsPingedByItsHostAndCheckedOnThatPort)
{
    // The server setting holds host and port separated by a slash. The ending .invalid is reserved
    // and never resolves, so no address is found on any machine.
    PrgData().DBServer = QStringLiteral("dbhost.invalid/3051");
    auto window = Window();
    TScriptedAnswerer answers;
    // Init asks for the administrator's password, so the answer must be in place before it runs.
    // Cancelling leaves the user check without a tick.
    answers.CancelInput(QStringLiteral("Passwort des Firebird-Administrators SYSDBA auf dbhost.invalid/3051"));
    window->Init();
    // Nothing remaining proves that the prompt was really shown; an unused answer would mean that
    // the question was never asked.
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_FALSE(window->FieldTicked(QStringLiteral("Benutzer vorhanden")));
    EXPECT_EQ(Pings, QStringList({"dbhost.invalid"})); // no address: no second ping
    EXPECT_EQ(Connects, QStringList({"dbhost.invalid:3051"}));
    EXPECT_EQ(ProtocolLines(*window, QStringLiteral("Ping dbhost")).join(u'|'),
              "Ping dbhost.invalid: EPing.keine Antwort");
    // A failed check leaves two lines, first the error and then the unticked field, where the
    // embedded engine has only the second.
    EXPECT_EQ(ProtocolLines(*window, QStringLiteral("Connect auf Serverport")),
              QStringList({"Connect auf Serverport: ESocketError.Connection refused", "Connect auf Serverport: . [ ]"}));
    EXPECT_FALSE(window->FieldTicked(QStringLiteral("DB-Verbindung")));
}

TEST_F(Vavoraror, ThePortCheckConnectsToAListeningServer)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    PrgData().DBServer = QStringLiteral("127.0.0.1/") + QString::number(server.serverPort());
    auto window = Window();
    // Replaces the recording stub with the function a new window starts with. That window is gone
    // after this statement, so the function must not depend on the window it came from.
    window->ConnectPort = TfrmVavoraror(QString(), 0).ConnectPort; // the real check
    TScriptedAnswerer answers;
    answers.CancelInput();
    window->Init();
    EXPECT_TRUE(window->FieldTicked(QStringLiteral("Connect auf Serverport")));
    // Pinged once as the configured host and once as the address found for it, which are the same
    // text here.
    EXPECT_EQ(Pings, QStringList({"127.0.0.1", "127.0.0.1"}));
}

TEST_F(Vavoraror, TheErrorPageOnlyWithAnErrorText)
{
    auto info = Window();
    // The page object exists in either case; -1 only says that it is not among the tabs.
    EXPECT_EQ(info->pcMain->indexOf(info->tsFehlermeldung), -1);
    EXPECT_EQ(info->pcMain->currentWidget(), info->tsProgramm);
    auto failure = Window(QStringLiteral("Fehler: ISC ERROR"));
    EXPECT_EQ(failure->pcMain->currentWidget(), failure->tsFehlermeldung);
    EXPECT_EQ(failure->pcMain->indexOf(failure->tsDBCheck), -1); // only on Ctrl+Shift+D
}

TEST_F(Vavoraror, PasswordKeysAreMaskedInTheProtocol)
{
    // The key decides, and everything after the first equals sign is replaced: "a=b" leaves no
    // "=b" behind. The five stars do not tell the length. Section headings and comment lines stay
    // as they are, even with the word in them.
    const struct {
        const char *Line, *Masked;
    } cases[] = {
        {"DBPassword=geheim", "DBPassword=*****"},
        {"DBAdminPassword=x", "DBAdminPassword=*****"},
        {"SMTPPasswort=a=b", "SMTPPasswort=*****"},
        {"MailPwd=x", "MailPwd=*****"},
        {"DBUser=SYSDBA", "DBUser=SYSDBA"},
        {"[Passwords]", "[Passwords]"},
        {"; password=comment", "; password=comment"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MaskPasswordKeys(QString::fromLatin1(c.Line)), QString::fromLatin1(c.Masked)) << c.Line;

    // Written before Init, which takes the INI file's lines into the protocol. The second
    // expectation below also catches the password in any other place of the protocol.
    IniWriteString(PrgData().ProgrammPfad + PrgData().PrgIniName, QStringLiteral("DB"), QStringLiteral("DBPassword"),
                   QStringLiteral("geheim"));
    auto window = Window();
    window->Init();
    EXPECT_TRUE(window->Protokoll().contains(QStringLiteral("DBPassword=*****")));
    EXPECT_FALSE(window->Protokoll().contains(QStringLiteral("geheim")));
}

TEST_F(Vavoraror, TheMailsFilesLieInThePrivateRunFolderAndWithoutAMailProgramTheUserLearnsWhere)
{
    const TPrgData &prg = PrgData();
    IniWriteString(prg.ProgrammPfad + prg.PrgIniName, QStringLiteral("DB"), QStringLiteral("DBPassword"),
                   QStringLiteral("geheim"));
    // A second INI file with the same name in the writable folder. In the run folder the two would
    // collide, hence Tessaro.ini and Tessaro-2.ini among the attachments.
    IniWriteString(prg.WritablePrgIniPfad() + prg.PrgIniName, PrgComputerName(), QStringLiteral("LastUser"),
                   QStringLiteral("AB"));
    // The diagnosis log of the run: one of this test's own, whatever the
    // tests before it logged. Sending closes it; the test program's log is
    // open again afterwards, as the tests after this one find it.
    DGS().CloseLog();
    DGS().LogNote(QStringLiteral("Verbindungsdiagnose"));
    const QString log = DGS().LogFileName();
    auto window = Window();
    window->Init();
    QList<TDiagnosisMail> mails;
    // Records the mail and reports success, so no mail program is started.
    const TMailLauncher previous = SetMailLauncher([&mails](const TDiagnosisMail &mail) {
        mails << mail;
        return true;
    });
    // Runs even when an assertion leaves the test early. Otherwise the launcher would keep a
    // reference to the local list of mails, and later tests would find the log closed.
    auto restore = qScopeGuard([&previous] {
        SetMailLauncher(previous);
        SetMailProgram(QString());
        DGS().OpenLog();
    });
    window->SendMail();
    ASSERT_EQ(mails.size(), 1);
    // Both program INI files, masked, in the folder of this run that only
    // the user can read; the diagnosis log, closed, from its own folder.
    const QString folder = RunTempFolder();
    EXPECT_EQ(mails[0].Attachments, (QStringList{folder + "Tessaro.ini", folder + "Tessaro-2.ini", log}));
    EXPECT_FALSE(DGS().LogOpen());
    // The end tag is there only once the log is closed, so this shows that the attached file is
    // complete.
    EXPECT_TRUE(ReadAll(log).endsWith("</Log>\r\n"));
    // Qt reports the current user's rights in bits of their own beside the owner's. The mask
    // removes those, and what remains must be the owner's three rights with nothing for group or
    // others.
    EXPECT_EQ(QFile::permissions(folder) & ~QFileDevice::Permissions(0x0F00),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString &file : mails[0].Attachments)
        EXPECT_FALSE(ReadAll(file).contains("geheim")) << file.toStdString();
    // The protocol mixes the memo fields' line ends with its own: the mail's lines end in CR LF, once each.
    ASSERT_TRUE(window->Protokoll().contains(u'\n'));
    // The fifth argument is the mail's body.
    const QString body = XdgEmailArguments(mails[0]).at(4);
    // Equal counts of CR LF, LF and CR mean that none of the two stands alone: "a\r\nb\n" would
    // give one pair but two LF.
    EXPECT_EQ(body.count(QStringLiteral("\r\n")), body.count(u'\n'));
    EXPECT_EQ(body.count(QStringLiteral("\r\n")), body.count(u'\r'));

    // Without a mail program the protocol is kept beside its files, and the user is told where.
    SetMailLauncher({});
    // The command false always exits with a failure, which stands for a system where no mail can
    // be sent. The launcher was cleared first, so the program is really tried.
    SetMailProgram(QStringLiteral("false"));
    TScriptedAnswerer answers;
    // The message names the log separately because it stays in its own folder, while the INI
    // copies and the protocol share the run folder.
    answers.Answer(mrOk, QStringLiteral("Es ist kein E-Mail-Programm eingerichtet.\r\nDie Dateien für die E-Mail "
                                        "liegen hier:\r\n")
                             + folder + QStringLiteral("\r\n") + log);
    window->SendMail();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(LoadStrFromFile(folder + "Verbindungsdiagnose.txt"), MailText(window->Protokoll()));
}

TEST_F(Vavoraror, TheProgramsUsersAreCheckedAndAddedOnlyWithTheTypedAdministratorPassword)
{
    const TTestServer server = TestServer();
    if (!server.Given())
        GTEST_SKIP() << "no Firebird test server (./test starts one)";
    // Users are server-wide: this run's own name.
    const QString user = QStringLiteral("TST") + QUuid::createUuid().toString(QUuid::Id128).toUpper().left(20);
    TPrgData &prg = PrgData();
    prg.DBServer = server.Server;
    prg.DBUserNames = {user};
    prg.DBPassword = QStringLiteral("pw") + user.right(6);
    // Set up before the first Init can create the user, so the server is left without it however
    // the test ends.
    auto dropUser = qScopeGuard([&] {
        TFBSecurityService service(server.Server, QStringLiteral("SYSDBA"), server.Password);
        service.DeleteUser(user);
    });
    // The order matters: the first pass creates the user, and the second finds the one the first
    // has made.
    for (const char *expected : {"Benutzer neu angelegt", "Benutzer vorhanden"}) {
        SCOPED_TRACE(expected);
        auto window = Window();
        TScriptedAnswerer answers;
        answers.AnswerInput(server.Password, QStringLiteral("Passwort des Firebird-Administrators"));
        window->Init();
        EXPECT_TRUE(window->FieldTicked(QString::fromUtf8(expected)));
        EXPECT_FALSE(window->Protokoll().contains(server.Password));
    }
    SCOPED_TRACE("a wrong password: the failure logged, nothing ticked");
    auto window = Window();
    TScriptedAnswerer answers;
    answers.AnswerInput(QStringLiteral("falsch"));
    window->Init();
    EXPECT_EQ(ProtocolLines(*window, QStringLiteral("Benutzertest per DB-Security: EFBSecurityError.")).size(), 1);
    // The user exists by now, but without a login the check cannot know it and must not claim it.
    EXPECT_FALSE(window->FieldTicked(QStringLiteral("Benutzer vorhanden")));
}

TEST_F(Vavoraror, TheDBCheckRunsTheTickedMaintenanceOnTheCompany)
{
    TFBDatabase db;
    db.SetDatabaseName(PrgData().DBName);
    db.SetUserName(PrgData().DBUser);
    db.CreateDatabase();
    // Disconnected before the check, because Firebird's validation needs the database to itself.
    db.Disconnect();
    auto window = Window();
    // Finds a box by its exact caption; a name that fits no box ticks nothing.
    const auto tick = [&window](const char *name) {
        for (QCheckBox *box : window->FCheckOptions)
            if (box->text() == QLatin1String(name))
                box->setChecked(true);
    };
    const auto output = [&window] { return window->memDBCheck->toPlainText(); };
    ASSERT_EQ(window->FCheckOptions.size(), 8);

    window->RunDBCheck();
    EXPECT_EQ(output(), "Bitte wählen Sie mindestens eine Option.");

    tick("ValidateFull");
    window->RunDBCheck();
    EXPECT_TRUE(output().endsWith(QStringLiteral("Fertig."))) << output().toStdString();

    SCOPED_TRACE("mending changes the database: not without a yes");
    // ValidateFull is still ticked, so this run has one harmless option and one that asks first.
    tick("MendDB");
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("verändern die Datenbank"));
    window->RunDBCheck();
    EXPECT_EQ(answers.Remaining(), 0);
    // The answer no stops the whole run: the earlier output is cleared, and not even the
    // validation has written anything.
    EXPECT_EQ(output(), "");
}

TEST_F(Vavoraror, TheDBCheckOnAMissingDatabaseShowsTheError)
{
    auto window = Window();
    // One option must be ticked, or the run would end with the request to choose one. No database
    // was created in this test's folder, so opening it fails and the error names the path.
    window->FCheckOptions.front()->setChecked(true);
    window->RunDBCheck();
    EXPECT_TRUE(window->memDBCheck->toPlainText().contains(PrgData().DBName));
}
