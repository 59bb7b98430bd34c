// The Firebird server helpers: the program's database users, the count of
// attachments, the search for the Firebird tools. The cases against a server
// run only where the test script started one (TESSARO_TEST_FBSERVER,
// TESSARO_TEST_FBSERVER_PASSWORD of SYSDBA, TESSARO_TEST_FBSERVER_DATA).

#include "prgfixture.h"

#include "base/zdinifiles.h"
#include "base/zdstr.h"
#include "db/fbdatabase.h"
#include "db/fbsecurityservice.h"
#include "db/fbserverhelpers.h"

#include <QUuid>

namespace {

// Fills in the name alone; the other fields keep their defaults, which is enough for comparing
// lists and for adding a user by hand.
TFBUserInfo User(const QString &name)
{
    TFBUserInfo user;
    user.UserName = name;
    return user;
}

class FBServerHelpers : public TPrgFolderTest {
protected:
    void SetUp() override
    {
        TPrgFolderTest::SetUp();
        PrgData().UseBT85();
    }
};

// Against the test server: the program data points at it, and the program's
// users are removed before and after each test, so every test starts
// without them.
class FBServerUsers : public FBServerHelpers {
protected:
    void SetUp() override
    {
        FBServerHelpers::SetUp();
        Login = TestServer();
        // GTEST_SKIP returns from SetUp, so without a server neither the program data below is
        // changed nor any user removed. TearDown still runs after a skip.
        if (!Login.Given())
            GTEST_SKIP() << "no Firebird server named (TESSARO_TEST_FBSERVER)";
        PrgData().DBServer = Login.Server;
        PrgData().DBAdminPassword = Login.Password;
        // A new password for each test, "Brelvik-" and eight hex digits. A login that succeeds
        // with it shows that the user was created with the password set here, not with one left
        // from an earlier run.
        PrgData().DBPassword = QStringLiteral("Brelvik-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
        RemoveProgramUsers();
    }

    void TearDown() override
    {
        // After a skipped SetUp there is no server to ask, hence the same test as there. The users
        // go before the base class tears down, because their names are read from the program data.
        if (Login.Given())
            RemoveProgramUsers();
        FBServerHelpers::TearDown();
    }

    TFBSecurityService Admin() const { return TFBSecurityService(Login.Server, QStringLiteral("SYSDBA"), Login.Password); }

    void RemoveProgramUsers()
    {
        // Reads the names at the time of the call, so a test that changed DBUserNames would leave
        // its first set of users behind.
        for (const QString &name : PrgData().DBUserNames)
            RemoveUser(name);
    }

    void RemoveUser(const QString &name)
    {
        TFBSecurityService admin(Login.Server, QStringLiteral("SYSDBA"), Login.Password);
        // Looks the name up first, so a user who isn't there costs no delete request and raises no
        // error; SetUp relies on this on a fresh server. The loop walks a finished list, and the
        // return ends it after the one match.
        for (const TFBUserInfo &user : admin.DisplayUsers())
            if (SameText(user.UserName, name)) {
                admin.Detach();
                admin.DeleteUser(name);
                return;
            }
    }

    std::vector<TFBUserInfo> ProgramUsers()
    {
        // Asks the server with the login of the test environment, not with DBAdminPassword. A test
        // can therefore spoil the program's password and still see which users exist.
        TFBSecurityService admin(Login.Server, QStringLiteral("SYSDBA"), Login.Password);
        std::vector<TFBUserInfo> found;
        for (const TFBUserInfo &user : admin.DisplayUsers())
            if (PrgData().DBUserNames.contains(user.UserName, Qt::CaseInsensitive))
                found.push_back(user);
        return found;
    }

    // A fresh database on the test server, dropped by the caller.
    std::unique_ptr<TFBDatabase> NewServerDatabase()
    {
        auto db = std::make_unique<TFBDatabase>();
        db->SetServer(Login.Server);
        // The random part keeps databases of several tests or runs apart in the shared folder.
        // Callers read the full path back through DatabaseName().
        db->SetDatabaseName(Login.Dir + QStringLiteral("/helpers-%1.fdb").arg(QUuid::createUuid().toString(QUuid::Id128)));
        db->SetUserName(QStringLiteral("SYSDBA"));
        db->SetPassword(Login.Password);
        db->CreateDatabase();
        return db;
    }

    // The attachment lives as long as the returned object, so the caller decides with its lifetime
    // how many attachments the server counts.
    std::unique_ptr<TFBDatabase> Attach(const QString &path, const QString &user, const QString &password)
    {
        auto db = std::make_unique<TFBDatabase>();
        db->SetServer(Login.Server);
        db->SetDatabaseName(path);
        db->SetUserName(user);
        db->SetPassword(password);
        db->Connect();
        return db;
    }

    TTestServer Login;
};

} // namespace

// ---- the program's users ---------------------------------------------------

TEST(FBServerHelpersLogic, MissingUsersAreTheWantedOnesNotListedIgnoringCase)
{
    // The order is deliberately not alphabetical: the case where all are missing expects the same
    // order back. An empty list of present users gives an empty result instead of all three names,
    // since even an untouched server lists SYSDBA.
    const QStringList wanted = {"BRELVIK03", "DORUVAVAZOZOV", "BRELVIK04"};
    struct TCase {
        const char *Name;
        std::vector<TFBUserInfo> Present;
        QStringList Missing;
    } cases[] = {
        {"all present, other case", {User("SYSDBA"), User("brelvik04"), User("Doruvavazozov"), User("BRELVIK03")}, {}},
        {"only DORUVAVAZOZOV missing", {User("SYSDBA"), User("BRELVIK03"), User("BRELVIK04")}, {"DORUVAVAZOZOV"}},
        {"all missing, wanted order", {User("SYSDBA")}, wanted},
        {"a longer name is another user", {User("BRELVIK030"), User("DORUVAVAZOZOV"), User("BRELVIK04")}, {"BRELVIK03"}},
        {"no list at all: nothing can be told", {}, {}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(MissingBrelvikUsers(c.Present, wanted), c.Missing) << c.Name;
}

TEST(FBServerHelpersLogic, UserListEntriesAreRead)
{
    // Two entries as the server sends them: tag, two-byte length, text; numbers in four bytes.
    QByteArray bytes;
    // The length goes out low byte first with a zero high byte, so values must stay below 256
    // bytes. "SYSDBA" becomes 7, 6, 0 and then its six letters.
    const auto text = [&bytes](char tag, const QByteArray &value) {
        bytes += tag;
        bytes += char(value.size());
        bytes += char(0);
        bytes += value;
    };
    // The four bytes are taken in the machine's own order, which matches the low-byte-first
    // lengths on a little-endian machine. Appending copies them, so nothing points at the
    // parameter afterwards.
    const auto number = [&bytes](char tag, int value) {
        bytes += tag;
        bytes += QByteArray::fromRawData(reinterpret_cast<const char *>(&value), 4);
    };
    text(7, "SYSDBA");
    number(5, 0);
    number(6, 0);
    number(13, 1);
    // The second tag 7 closes the first entry and opens the next one; no count or separator stands
    // between them. The numbers before it belong to SYSDBA and must be stepped over by their size.
    text(7, "BRELVIK03");
    text(10, "Brelvik User");
    text(12, "");
    const std::vector<TFBUserInfo> users = ParseFBUserList(bytes);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].UserName, "SYSDBA");
    EXPECT_EQ(users[1].UserName, "BRELVIK03");
    EXPECT_EQ(users[1].FirstName, "Brelvik User");
    // Cutting five bytes takes the empty last text (three bytes) and the final two letters of
    // "Brelvik User". Its length still says 12 while 10 bytes are left, so the parser has to throw
    // rather than return a shortened name.
    EXPECT_THROW(ParseFBUserList(bytes.left(bytes.size() - 5)), EDatabaseError) << "a cut entry is no entry";
}

TEST_F(FBServerHelpers, ProgramUsersAreASettingWithTheKnownDefaults)
{
    EXPECT_EQ(PrgData().DBUserNames, QStringList({"BRELVIK03", "DORUVAVAZOZOV", "BRELVIK04"}));
    EXPECT_EQ(PrgData().DBUserFirstName, "Brelvik User");

    // Blanks around a name are trimmed and the empty item between the two commas is dropped, so
    // two names remain. The list from the INI replaces the defaults; it isn't added to them.
    WriteText(Prog + "Tessaro.ini", "[DB]\nDBUserNames= TESSA01 ,,TESSA02\nDBUserFirstName=Tessaro\n");
    PrgData().ReadPrgIni();
    EXPECT_EQ(PrgData().DBUserNames, QStringList({"TESSA01", "TESSA02"}));
    EXPECT_EQ(PrgData().DBUserFirstName, "Tessaro");

    WriteText(Prog + "Tessaro.ini", "[DB]\nDBUserNames=\n");
    PrgData().ReadPrgIni();
    EXPECT_TRUE(PrgData().DBUserNames.isEmpty()) << "an empty entry: no users to make sure of";
}

TEST_F(FBServerHelpers, WithoutServerTheEmbeddedEngineNeedsNoUsers)
{
    // A server name of nothing but blanks counts as no server. The old text in the reason shows
    // that the call clears it even when there is nothing to do.
    PrgData().DBServer = QStringLiteral("  ");
    QString reason = QStringLiteral("old");
    EXPECT_EQ(CreateBrelvikUser(&reason), 0);
    EXPECT_TRUE(reason.isEmpty());
}

TEST_F(FBServerHelpers, UnreachableServerGivesMinusOneWithTheServerInTheReason)
{
    PrgData().DBServer = QStringLiteral("127.0.0.1/1"); // nothing listens on port 1
    PrgData().DBAdminPassword = QStringLiteral("geheim-123");
    QString reason;
    EXPECT_EQ(CreateBrelvikUser(&reason), -1); 
    EXPECT_TRUE(reason.contains(QStringLiteral("Firebird-Server 127.0.0.1/1"))) << reason.toStdString();
    EXPECT_FALSE(reason.contains(QStringLiteral("geheim-123")));
    EXPECT_EQ(CreateBrelvikUser(), -1) << "the reason is optional";
}

TEST_F(FBServerUsers, MissingUsersAreAddedAndCounted)
{
    // One for each default name, as SetUp has removed them all. The second call below finds them
    // and adds none, so the function can be repeated at will.
    EXPECT_EQ(CreateBrelvikUser(), 3);
    const std::vector<TFBUserInfo> users = ProgramUsers();
    ASSERT_EQ(users.size(), 3u);
    for (const TFBUserInfo &user : users)
        EXPECT_EQ(user.FirstName, "Brelvik User") << user.UserName.toStdString();
    EXPECT_EQ(CreateBrelvikUser(), 0) << "all there: nobody added";

    // The new users log in with the program's database password.
    std::unique_ptr<TFBDatabase> db = NewServerDatabase();
    // The lower-case name reaches the same user, as Firebird folds unquoted user names to upper
    // case. The returned connection is a temporary that ends with this statement, so it no longer
    // holds the database when it is dropped.
    EXPECT_NO_THROW(Attach(db->DatabaseName(), QStringLiteral("doruvavazozov"), PrgData().DBPassword));
    db->DropDatabase();
}

TEST_F(FBServerUsers, OnlyTheMissingUserIsAdded)
{
    ASSERT_EQ(CreateBrelvikUser(), 3);
    // Takes one of the three away, so the next call must return 1, the number added, and not 3,
    // the number present.
    RemoveUser(QStringLiteral("DORUVAVAZOZOV"));
    QString reason;
    EXPECT_EQ(CreateBrelvikUser(&reason), 1) << reason.toStdString();
    EXPECT_EQ(ProgramUsers().size(), 3u);
}

TEST_F(FBServerUsers, WrongAdminPasswordGivesMinusOneAndAReason)
{
    // Spoils the program's copy of the password, while Login keeps the right one for
    // ProgramUsers() below and for the clean-up in TearDown.
    PrgData().DBAdminPassword = Login.Password + QStringLiteral("x");
    QString reason;
    EXPECT_EQ(CreateBrelvikUser(&reason), -1); 
    EXPECT_TRUE(reason.contains(QStringLiteral("Firebird-Server ") + Login.Server)) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("Benutzername oder Passwort ist falsch."))) << reason.toStdString();
    EXPECT_FALSE(reason.contains(PrgData().DBAdminPassword));
    EXPECT_TRUE(ProgramUsers().empty()) << "nothing added";
}

TEST_F(FBServerUsers, AnExistingUserIsRefusedByTheServer)
{
    TFBSecurityService admin = Admin();
    admin.AddUser(User(QStringLiteral("BRELVIK03")), QStringLiteral("erstes"));
    admin.Detach();
    // The second name differs just in case and must still collide. This is why the search for
    // missing users has to ignore case: otherwise it would try to add someone the server already
    // knows.
    EXPECT_THROW(admin.AddUser(User(QStringLiteral("brelvik03")), QStringLiteral("zweites")), EDatabaseError);
}

// ---- attachments -----------------------------------------------------------

TEST_F(FBServerHelpers, EmbeddedCountsOneWithoutAsking)
{
    // Server and file are both unusable, so an attempt to connect would fail instead of returning
    // 1. The flag wins over a given server; with the flag off, the empty server name alone leads
    // to the same answer.
    PrgData().EmbeddedFirebird = true;
    EXPECT_EQ(GetFBDatabaseUserCount(QStringLiteral("127.0.0.1/1"), QStringLiteral("/nirgends.fdb"), "SYSDBA", "", true), 1);
    PrgData().EmbeddedFirebird = false;
    EXPECT_EQ(GetFBDatabaseUserCount(QString(), QStringLiteral("/nirgends.fdb"), "SYSDBA", "", true), 1)
        << "no server: the embedded engine, no other clients";
}

TEST_F(FBServerUsers, AttachmentsOfAllUsersOrOfOneUserInAnyCase)
{
    std::unique_ptr<TFBDatabase> db = NewServerDatabase(); // one attachment of SYSDBA
    const QString path = db->DatabaseName();
    ASSERT_EQ(CreateBrelvikUser(), 3);
    // Now two attachments exist, one of SYSDBA and one of BRELVIK04. With AllUsers the user name
    // serves for the login and the count is 2; without it the name also filters, which leaves 1.
    std::unique_ptr<TFBDatabase> other = Attach(path, QStringLiteral("BRELVIK04"), PrgData().DBPassword);

    struct TCase {
        QString User;
        bool AllUsers;
        int Count;
    } cases[] = {
        {"SYSDBA", true, 2},  // both connections; the counting one is not counted
        {"SYSDBA", false, 1}, // only SYSDBA's
        {"sysdba", false, 1},
        {"SysDba", true, 2},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(GetFBDatabaseUserCount(Login.Server, path, c.User, Login.Password, c.AllUsers), c.Count)
            << c.User.toStdString() << " all=" << c.AllUsers;

    // Destroying the object closes BRELVIK04's attachment, so the count falls from 2 to 1.
    other.reset();
    EXPECT_EQ(GetFBDatabaseUserCount(Login.Server, path, "SYSDBA", Login.Password, true), 1) << "only the caller's own";
    db->DropDatabase();
}

TEST_F(FBServerUsers, CountingAMissingDatabaseRaisesTheConnectionError)
{
    const QString path = Login.Dir + QStringLiteral("/fehlt.fdb");
    try {
        GetFBDatabaseUserCount(Login.Server, path, "SYSDBA", Login.Password, true);
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError &e) {
        // The message must name the database as server:path and must not carry the password used
        // for the attempt.
        EXPECT_TRUE(e.Message().contains(Login.Server + u':' + path)) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(Login.Password));
    }
}

// ---- tools -----------------------------------------------------------------

TEST_F(FBServerHelpers, DebiansToolsAreFoundThroughThePath)
{
    for (const QString &tool : {QStringLiteral("gbak"), QStringLiteral("gfix")}) {
        const QString found = FindFirebirdTool(tool);
        EXPECT_TRUE(found.endsWith(u'/' + tool)) << tool.toStdString() << " -> " << found.toStdString();
        EXPECT_TRUE(QFileInfo(found).isExecutable()) << found.toStdString();
    }
    EXPECT_TRUE(FindFirebirdTool(QStringLiteral("gibt-es-nicht-%1").arg(QUuid::createUuid().toString(QUuid::Id128))).isEmpty());
}

TEST_F(FBServerHelpers, ToolSearchOrder)
{
    const QString tool = QStringLiteral("fbtool-test");
    const auto place = [&](const QString &folder) {
        const QString file = MakeFolder(folder) + tool;
        WriteText(file, "#!/bin/sh\n");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    };
    // All five candidates exist before the first search. Each check removes the one just found, so
    // the next in rank has to turn up.
    const QString instance = place("fb/bin/"), interbase = place("ib/bin/"), inPath = place("path/");
    const QString own = place("prog/FBTools/bin/");
    const QString writable = place("config/FBTools/bin/");
    {
        TzdRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Firebird Project\\Firebird Server\\Instances"), true));
        // This folder is registered without a closing slash, the InterBase one with it; both must
        // lead to the tool in bin below.
        registry.WriteString(QStringLiteral("DefaultInstance"), Root + QStringLiteral("fb"));
        ASSERT_TRUE(registry.OpenKey(QStringLiteral("\\Software\\Borland\\InterBase\\CurrentVersion"), true));
        registry.WriteString(QStringLiteral("RootDirectory"), Root + QStringLiteral("ib/"));
    }
    const QByteArray oldPath = qgetenv("PATH");
    // The first PATH entry holds no such tool, so the search must go on to the second. From here
    // on the checks are EXPECTs, which let a failed test run on to the line that restores PATH for
    // the whole process.
    qputenv("PATH", QFile::encodeName(Root + QStringLiteral("leer:") + Root + QStringLiteral("path")));

    EXPECT_EQ(FindFirebirdTool(tool), instance);
    QFile::remove(instance);
    EXPECT_EQ(FindFirebirdTool(tool), interbase);
    QFile::remove(interbase);
    EXPECT_EQ(FindFirebirdTool(tool), inPath);
    QFile::remove(inPath);
    EXPECT_EQ(FindFirebirdTool(tool), own);
    QFile::remove(own);
    EXPECT_EQ(FindFirebirdTool(tool), writable); // beside the user's program INI
    QFile::remove(writable);
    EXPECT_TRUE(FindFirebirdTool(tool).isEmpty());

    qputenv("PATH", oldPath);
}

TEST_F(FBServerHelpers, Firebird15InstalledOnlyWithARegisteredBinFolder)
{
    EXPECT_FALSE(IsFirebird15Installed()) << "no key";
    TzdRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // Opening with true creates the key, which gives the state of a key without a value. Each
    // further step adds one condition: the value, then the bin folder below the registered path.
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Firebird Project\\Firebird Server\\Instances"), true));
    EXPECT_FALSE(IsFirebird15Installed()) << "no value";
    registry.WriteString(QStringLiteral("DefaultInstance"), Root + QStringLiteral("fb15"));
    EXPECT_FALSE(IsFirebird15Installed()) << "no bin folder";
    MakeFolder("fb15/bin/");
    EXPECT_TRUE(IsFirebird15Installed());
}
