// The settings store on copies of a company database: the defaults of each
// scope, the typed values and their stored texts, the refresh after a
// minute, several workstations writing the same keys, counters drawn by two
// connections in turn and by two threads at the same time, and passwords
// kept scrambled.

#include "schemasupport/moduletestdb.h"

#include "base/zdfilectrl.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "base/zndb.h"
#include "db/vavoraror.h"
#include "db/znconnectionset.h"
#include "common/dbtestsupport.h"
#include "common/testsupport.h"
#include "schema/btsetupobj.h"
#include "schema/setupsecrets.h"

#include <QFile>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <algorithm>
#include <latch>
#include <set>
#include <thread>
#include <vector>

namespace {

// Where the test clock starts. Tests move Clock forward from here, so the one-minute refresh is
// tested without waiting.
const QDateTime kStart(QDate(2024, 5, 6), QTime(8, 0));

// Holds what both fixtures need and is no gtest class itself, because one derived fixture takes a
// plain ::testing::Test and the other a parameterized one.
class SetupStoreBase {
protected:
    void OpenDatabase(const QString &layer)
    {
        Layer = layer;
        Db = std::make_unique<TModuleTestDatabase>(layer, ModuleCompanyDatabaseFile());
        Db->Module().OpenDatabaseByPrgData();
        // Leaves SETUP empty, so that the first required read of a test finds its key missing and
        // Rows counts just what the test has written.
        Db->Exec(QStringLiteral("delete from SETUP;\n"));
    }

    // A store on the module's connection, on the test's clock.
    std::unique_ptr<TBTSetup> NewStore(const QString &kuerzel = QStringLiteral("SYS"))
    {
        return NewStore(Db->Provider(), kuerzel);
    }
    std::unique_ptr<TBTSetup> NewStore(TZNDBProvider &provider, const QString &kuerzel)
    {
        auto store = std::make_unique<TBTSetup>(provider);
        // The store asks this function for the time, so moving Clock ages its cache. The function
        // holds the fixture's this pointer; a store must not be used after the fixture is gone.
        store->Now = [this] { return Clock; };
        if (kuerzel != QLatin1String("SYS"))
            store->Set_Benutzerkuerzel(kuerzel);
        return store;
    }

    // Another workstation: a connection of its own to the same file.
    TZNDBProvider &SecondWorkstation()
    {
        // Opened on first use and kept, so later calls in a test get the same connection with any
        // transaction still open on it. The reference is valid until TearDown.
        if (!Second) {
            Second = std::make_unique<TZNConnectionSet>();
            OpenDatabaseFile(*Second, Db->File(), Layer);
        }
        return Second->Provider();
    }

    void ExecOn(TZNDBProvider &provider, const QString &sql)
    {
        // Outside a transaction the change has to be visible to the other connection at once.
        // After StartTransaction the same call leaves the row locked until Commit or Rollback.
        provider.GetZNDBQuery(sql, false)->ExecSQL();
    }

    // The stored text, or a null variant when the row is missing.
    QVariant Stored(const QString &kuerzel, const QString &key)
    {
        // Asks the table and not a store, so cached values play no part. The key must be spelled
        // here as the row has it, while the stores accept any letter case.
        return Db->Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL=%1 and SCHLUESSEL=%2")
                             .arg(dbstr(kuerzel), dbstr(key)));
    }
    int Rows(const QString &kuerzel)
    {
        return Db->Count(QStringLiteral("select count(*) from SETUP where BENUTZERKUERZEL=%1").arg(dbstr(kuerzel)));
    }
    void Insert(const QString &kuerzel, const QString &key, const QString &value)
    {
        // Bypasses the stores: the value goes in exactly as given, which is how tests plant old
        // formats, unreadable texts and passwords in clear.
        Db->Exec(QStringLiteral("insert into SETUP(LFDNR,BENUTZERKUERZEL,SCHLUESSEL,WERT) "
                                "values (gen_id(GEN_LFDNR,1),%1,%2,%3);\n")
                     .arg(dbstr(kuerzel), dbstr(key), dbstr(value)));
    }

    QString Layer;
    QDateTime Clock = kStart;
    std::unique_ptr<TModuleTestDatabase> Db;
    std::unique_ptr<TZNConnectionSet> Second;
};

class SetupStore : public SetupStoreBase, public ::testing::Test {
protected:
    void SetUp() override { OpenDatabase(QStringLiteral("IBObjects")); }
    void TearDown() override
    {
        // The second connection uses Db's file and is closed first. Stores are locals of the test
        // body, so they are already gone when their connections close.
        Second.reset();
        Db.reset();
    }
};

// Repeats its tests for each access layer. The parameter names the layer, and the second
// workstation is opened with the same one.
class SetupStoreLayers : public SetupStoreBase, public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override { OpenDatabase(QString::fromLatin1(GetParam())); }
    void TearDown() override
    {
        Second.reset();
        Db.reset();
    }
};

// The diagnosis log of one block, as text.
template <typename F>
QString LoggedBy(F &&action)
{
    const auto logDir = MakeTestDir();
    // The path is changed before the log is freed, so that what action logs goes to a new log
    // below the temporary directory.
    SetApplicationLogPath(logDir->path() + QStringLiteral("/Log/"));
    FreeDGS();
    action();
    // The name has to be fetched while this log is still current; the file is read after the log
    // has been freed.
    const QString fileName = DGS().LogFileName();
    FreeDGS();
    SetApplicationLogPath(QString());
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

} // namespace

// ---- the core path on both access layers ---------------------------------------------------

TEST_P(SetupStoreLayers, TypedValuesAreWrittenThroughAndReadBackByAnotherStore)
{
    auto store = NewStore();
    store->WriteString(QStringLiteral("FirmaName"), QStringLiteral("Müller & Söhne €"));
    store->WriteInteger(QStringLiteral("AtrXMLImpURLNr"), -3);
    // Beyond the range of 32 bits, so a value cut down to int on the way would show.
    store->WriteInt64(QStringLiteral("Gross"), Q_INT64_C(9000000000));
    store->WriteBool(QStringLiteral("KunUmsatzAnzeigen"), false);
    // The two dates differ in their time: with 14:30:05 the stored text carries a time, at
    // midnight it is the date alone.
    store->WriteDateTime(QStringLiteral("WebUpdAboStart"), QDateTime(QDate(2024, 2, 29), QTime(14, 30, 5)));
    store->WriteDateTime(QStringLiteral("LastExport"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    store->WriteBcd(QStringLiteral("Eurokurs"), TBcd::Parse(QStringLiteral("1.95583")));
    store->WriteRect(QStringLiteral("frmAdressen"), TRect{10, 20, 640, 480});

    EXPECT_EQ(Stored("SYS", "FirmaName").toString(), "Müller & Söhne €");
    EXPECT_EQ(Stored("SYS", "AtrXMLImpURLNr").toString(), "-3");
    EXPECT_EQ(Stored("SYS", "KunUmsatzAnzeigen").toString(), "N");
    EXPECT_EQ(Stored("SYS", "WebUpdAboStart").toString(), "2024-02-29 14:30:05");
    EXPECT_EQ(Stored("SYS", "LastExport").toString(), "2024-03-01");
    EXPECT_EQ(Stored("SYS", "Eurokurs").toString(), "1.95583");
    EXPECT_EQ(Stored("SYS", "frmAdressen").toString(), "10;20;640;480");

    // Keys are found without regard to letter case.
    auto other = NewStore();
    EXPECT_EQ(other->ReadString(QStringLiteral("firmaname")), "Müller & Söhne €");
    EXPECT_EQ(other->ReadInteger(QStringLiteral("AtrXMLImpURLNr")), -3);
    EXPECT_EQ(other->ReadInt64(QStringLiteral("Gross")), Q_INT64_C(9000000000));
    EXPECT_FALSE(other->ReadBool(QStringLiteral("KunUmsatzAnzeigen")));
    EXPECT_EQ(other->ReadDateTime(QStringLiteral("WebUpdAboStart")), QDateTime(QDate(2024, 2, 29), QTime(14, 30, 5)));
    EXPECT_EQ(other->ReadDateTime(QStringLiteral("LastExport")), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_EQ(other->ReadBcd(QStringLiteral("Eurokurs")).ToString(), "1.95583");
    EXPECT_EQ(other->ReadRect(QStringLiteral("FRMADRESSEN"), TRect{}), (TRect{10, 20, 640, 480}));

    // An update keeps one row, spelled as the table has it.
    other->WriteString(QStringLiteral("FIRMANAME"), QStringLiteral("Neu"));
    // upper() catches each spelling: a second row written as FIRMANAME would make the count 2.
    EXPECT_EQ(Db->Count(QStringLiteral("select count(*) from SETUP where upper(SCHLUESSEL)='FIRMANAME'")), 1);
    EXPECT_EQ(Stored("SYS", "FirmaName").toString(), "Neu");
}

TEST_P(SetupStoreLayers, AKeyInsertedOrDeletedByAnotherWorkstationMeanwhileKeepsTheWrittenValue)
{
    auto store = NewStore();
    // Puts FirmaOrt into the cache, so that the delete below hits a row this store believes in.
    store->WriteString(QStringLiteral("FirmaOrt"), QStringLiteral("Köln"));
    TZNDBProvider &second = SecondWorkstation();

    // Inserted there first: the insert here becomes an update.
    ExecOn(second, QStringLiteral("insert into SETUP(LFDNR,BENUTZERKUERZEL,SCHLUESSEL,WERT) "
                                  "values (gen_id(GEN_LFDNR,1),'SYS','FirmaPLZ','99999')"));
    store->WriteString(QStringLiteral("FirmaPLZ"), QStringLiteral("50667"));
    EXPECT_EQ(Stored("SYS", "FirmaPLZ").toString(), "50667");
    EXPECT_EQ(store->ReadString(QStringLiteral("FirmaPLZ")), "50667");

    // Deleted there while cached here: the update touches no row, so the row
    // is inserted again.
    ExecOn(second, QStringLiteral("delete from SETUP where SCHLUESSEL='FirmaOrt'"));
    store->WriteString(QStringLiteral("FirmaOrt"), QStringLiteral("Bonn"));
    EXPECT_EQ(Stored("SYS", "FirmaOrt").toString(), "Bonn");
    // Past the minute, so the value is loaded from the table again and not taken from the cache
    // the write filled.
    Clock = Clock.addSecs(61);
    EXPECT_EQ(store->ReadStringDef(QStringLiteral("FirmaOrt"), QString()), "Bonn");
}

INSTANTIATE_TEST_SUITE_P(BothLayers, SetupStoreLayers, ::testing::Values("IBObjects", "DBExpress"));

// ---- defaults and scopes ---------------------------------------------------------------------

TEST_F(SetupStore, TheFirstRequiredReadWritesTheDefaultsOfTheStoresScopeOnly)
{
    auto user = NewStore(QStringLiteral("ABC"));
    // A required read of a missing key writes the defaults of the store's scope and then looks
    // again; FirstStart is one of them and is J.
    EXPECT_TRUE(user->ReadBool(QStringLiteral("FirstStart"))); // no message
    EXPECT_EQ(Stored("ABC", "FirstStart").toString(), "J");
    EXPECT_EQ(Rows("SYS"), 0);

    auto sys = NewStore();
    EXPECT_EQ(sys->ReadString(QStringLiteral("KunFibuKtoNr")), "10001");
    EXPECT_EQ(Stored("SYS", "KunUmsatzAnzeigen").toString(), "J");
    EXPECT_TRUE(Stored("SYS", "TaskbarHide").isNull()); // a per-user key
    EXPECT_EQ(Stored("ABC", "TaskbarHide").toString(), "N");

    // Only the exact abbreviation "SYS" is the company's.
    auto lowerSys = NewStore(QStringLiteral("sys"));
    EXPECT_TRUE(lowerSys->ReadBool(QStringLiteral("FirstStart")));
    EXPECT_EQ(Stored("sys", "FirstStart").toString(), "J");
}

// A new user (a new company's first) gets all his defaults on the first
// required read of a missing key, written in one transaction of their own:
// a commit per key kept the program's start waiting for seconds before its
// next question. Inside a caller's transaction they become part of it.
TEST_F(SetupStore, TheFirstMissingKeyWritesAllDefaultsInOneTransaction)
{
    int commits = 0;
    // Called for each commit on this connection, so one transaction for all the defaults counts 1
    // and a commit per key would count each of them.
    Db->Provider().OnCommit = [&commits](TZNDBProvider &) { ++commits; };
    // The handler holds a reference to the local counter, so it is removed on every way out of the
    // test, a failed assertion included.
    const auto forget = qScopeGuard([this] { Db->Provider().OnCommit = nullptr; });
    auto user = NewStore(QStringLiteral("ABC"));
    EXPECT_EQ(user->ReadInteger(QStringLiteral("SidebarFillStyleBT8")), 2);
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(Db->Provider().Get_InTransaction());
    EXPECT_GT(Rows("ABC"), 100);
    EXPECT_EQ(Stored("ABC", "TaskbarHide").toString(), "N");

    auto other = NewStore(QStringLiteral("XYZ"));
    // The read must neither commit nor roll back the caller's transaction: the count stays at 1
    // until the explicit Commit makes it 2.
    Db->Provider().StartTransaction();
    EXPECT_FALSE(other->ReadBool(QStringLiteral("TaskbarHide")));
    EXPECT_TRUE(Db->Provider().Get_InTransaction());
    Db->Provider().Commit();
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(Rows("XYZ"), Rows("ABC"));
}

TEST_F(SetupStore, AKeyOfTheOtherScopeShowsTheMessageOncePerReadAndReadsEmpty)
{
    auto user = NewStore(QStringLiteral("ABC"));
    // Answers the message boxes of the reads below, in order, with the text each of them is
    // expected to show.
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Setupdaten: Schlüssel KunUmsatzAnzeigen nicht gefunden!"));
    EXPECT_FALSE(user->ReadBool(QStringLiteral("KunUmsatzAnzeigen")));
    EXPECT_EQ(Stored("ABC", "FirstStart").toString(), "J"); // the user's own defaults as a side effect
    // The defaults have been written by now and the key is still missing, so this read has to show
    // its message as well. A missing number reads as 0.
    answers.Answer(mrOk, QStringLiteral("KunFibuKtoNr"));
    EXPECT_EQ(user->ReadInteger(QStringLiteral("KunFibuKtoNr")), 0);
    EXPECT_EQ(answers.Remaining(), 0);

    // The silent reads answer their defaults.
    EXPECT_EQ(user->ReadIntegerDef(QStringLiteral("KunFibuKtoNr"), 7), 7);
    EXPECT_EQ(user->ReadStringDef(QStringLiteral("frmX"), QStringLiteral("d")), "d");
    EXPECT_TRUE(user->ReadBoolDef(QStringLiteral("MsgX"), true));
}

TEST_F(SetupStore, DefaultsFillOnlyGapsAndADeletedKeyComesBackWithItsDefault)
{
    Insert("SYS", "KunFibuKtoNr", "20000");
    auto store = NewStore();
    // This key is missing and triggers the defaults; KunFibuKtoNr has a row already and must keep
    // 20000 instead of getting 10001.
    EXPECT_TRUE(store->ReadBool(QStringLiteral("KunUmsatzAnzeigen")));
    EXPECT_EQ(store->ReadString(QStringLiteral("KunFibuKtoNr")), "20000");

    // The key is found in any letter case. The result tells whether there was a row to delete, so
    // the second call gives false.
    EXPECT_TRUE(store->DeleteKey(QStringLiteral("kunfibuktonr")));
    EXPECT_TRUE(Stored("SYS", "KunFibuKtoNr").isNull());
    EXPECT_FALSE(store->DeleteKey(QStringLiteral("KunFibuKtoNr")));
    EXPECT_EQ(store->ReadString(QStringLiteral("KunFibuKtoNr")), "10001");
    EXPECT_EQ(Stored("SYS", "KunFibuKtoNr").toString(), "10001");
}

TEST_F(SetupStore, ADefaultNeverOverwritesAValueAnotherWorkstationWroteFirst)
{
    auto store = NewStore();
    store->WriteString(QStringLiteral("FirmaName"), QStringLiteral("x")); // a fresh, non-empty cache
    ExecOn(SecondWorkstation(), QStringLiteral("insert into SETUP(LFDNR,BENUTZERKUERZEL,SCHLUESSEL,WERT) "
                                               "values (gen_id(GEN_LFDNR,1),'SYS','KunUmsatzAnzeigen','N')"));
    // wb writes a default and not a value: the cache does not know the other workstation's row,
    // yet the N in it has to survive. An ordinary write would replace it.
    store->wb(QStringLiteral("KunUmsatzAnzeigen"), true);
    EXPECT_EQ(Stored("SYS", "KunUmsatzAnzeigen").toString(), "N");
    EXPECT_FALSE(store->ReadBool(QStringLiteral("KunUmsatzAnzeigen")));
}

// ---- values ----------------------------------------------------------------------------------

TEST_F(SetupStore, StoredTextsReadAsTheirTypesSay)
{
    Insert("SYS", "LowerJ", "j");
    Insert("SYS", "Hex", "0x10");
    Insert("SYS", "Blanks", " 42 ");
    Insert("SYS", "OldDate", "06.05.2024 14:30");
    Insert("SYS", "OldDateSeconds", "06.05.2024 14:30:15");
    Insert("SYS", "OldDay", "06.05.2024");
    Insert("SYS", "OldZero", "30.12.1899");
    Insert("SYS", "Zero", "0");
    Insert("SYS", "NoDate", "morgen");
    Insert("SYS", "OldDecimal", "1,95583");
    Insert("SYS", "NoDecimal", "1.234,5");
    Insert("SYS", "Rect2", "5;7");
    Insert("SYS", "RectBad", "a;b;c;d");
    Insert("SYS", "RectEmpty", "");
    auto store = NewStore();

    EXPECT_FALSE(store->ReadBool(QStringLiteral("LowerJ")));
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Hex")), 16);
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Blanks")), 42);
    EXPECT_EQ(store->ReadDateTime(QStringLiteral("OldDate")), QDateTime(QDate(2024, 5, 6), QTime(14, 30)));
    EXPECT_EQ(store->ReadDateTime(QStringLiteral("OldDateSeconds")), QDateTime(QDate(2024, 5, 6), QTime(14, 30, 15)));
    EXPECT_EQ(store->ReadDateTime(QStringLiteral("OldDay")), QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
    // 30.12.1899 is day 0 of the date count, so it reads the same as the text 0: no date, an
    // invalid QDateTime.
    EXPECT_FALSE(store->ReadDateTime(QStringLiteral("OldZero")).isValid());
    EXPECT_FALSE(store->ReadDateTime(QStringLiteral("Zero")).isValid());
    // An unreadable date is 0, not the default; a missing one the default.
    EXPECT_FALSE(store->ReadDateTimeDef(QStringLiteral("NoDate"), kStart).isValid());
    EXPECT_EQ(store->ReadDateTimeDef(QStringLiteral("Missing"), kStart), kStart);
    EXPECT_EQ(store->ReadBcd(QStringLiteral("OldDecimal")), TBcd::Parse(QStringLiteral("1.95583")));
    EXPECT_EQ(store->ReadBcdDef(QStringLiteral("Missing"), TBcd(3)), TBcd(3));

    const TRect fallback{1, 2, 3, 4};
    // Missing parts become -1 and are not filled from the fallback, whose last two numbers are 3
    // and 4. The fallback applies as a whole, when the text has no usable numbers or the row is
    // missing.
    EXPECT_EQ(store->ReadRect(QStringLiteral("Rect2"), fallback), (TRect{5, 7, -1, -1}));
    EXPECT_EQ(store->ReadRect(QStringLiteral("RectBad"), fallback), fallback);
    EXPECT_EQ(store->ReadRect(QStringLiteral("RectEmpty"), fallback), fallback);
    EXPECT_EQ(store->ReadRect(QStringLiteral("Missing"), fallback), fallback);

    // Date-time 0 is written as "0".
    store->WriteDateTime(QStringLiteral("Zero2"), QDateTime());
    EXPECT_EQ(Stored("SYS", "Zero2").toString(), "0");
    store->wf(QStringLiteral("Eurokurs"), TBcd::Parse(QStringLiteral("1.95583")));
    EXPECT_EQ(Stored("SYS", "Eurokurs").toString(), "1.95583");
}

TEST_F(SetupStore, AStoredTextThatIsNoNumberIsLoggedAndReadsAsZeroOrTheDefault)
{
    // The angle brackets must reach the log as entities, since the entries are written as XML
    // elements.
    Insert("SYS", "KunFibuKtoNr", "zehn<1>");
    Insert("SYS", "NoDecimal", "1.234,5");
    auto store = NewStore();
    // The start values differ from the expected results, so a read that did not happen cannot
    // pass.
    int read = -1, readDef = -1;
    qint64 read64 = -1;
    TBcd decimal(5);
    const QString log = LoggedBy([&] {
        read = store->ReadInteger(QStringLiteral("KunFibuKtoNr"));
        read64 = store->ReadInt64(QStringLiteral("KunFibuKtoNr"));
        readDef = store->ReadIntegerDef(QStringLiteral("KunFibuKtoNr"), 9);
        decimal = store->ReadBcd(QStringLiteral("NoDecimal"));
    });
    EXPECT_EQ(read, 0);
    EXPECT_EQ(read64, 0);
    // An unreadable number gives the caller's default here, unlike ReadDateTimeDef, where an
    // unreadable date gives an invalid one.
    EXPECT_EQ(readDef, 9);
    EXPECT_TRUE(decimal.IsZero());
    // Each entry carries the name of the reading method and the key, so the four reads leave four
    // different elements.
    EXPECT_TRUE(log.contains(QStringLiteral("<TBTSetup.ReadInteger Key=\"KunFibuKtoNr\""))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("<TBTSetup.ReadInt64 Key=\"KunFibuKtoNr\"")));
    EXPECT_TRUE(log.contains(QStringLiteral("<TBTSetup.ReadIntegerDef Key=\"KunFibuKtoNr\"")));
    EXPECT_TRUE(log.contains(QStringLiteral(">Fehler: liefert zehn&lt;1&gt;</TBTSetup.ReadInteger>")));
    EXPECT_TRUE(log.contains(QStringLiteral("<TBTSetup.ReadBcd Key=\"NoDecimal\"")));
}

TEST_F(SetupStore, WriteStringChgIssuesNoStatementForAnUnchangedText)
{
    auto store = NewStore();
    store->WriteString(QStringLiteral("FirmaName"), QStringLiteral("Alt"));
    // Changed behind the store's back: an unchanged write must not touch it.
    Db->Exec(QStringLiteral("update SETUP set WERT='Fremd' where SCHLUESSEL='FirmaName';\n"));
    // The text equals the cached Alt, so no statement is sent and Fremd survives; a real update
    // would have put Alt back.
    store->WriteStringChg(QStringLiteral("FirmaName"), QStringLiteral("Alt"));
    EXPECT_EQ(Stored("SYS", "FirmaName").toString(), "Fremd");
    store->WriteStringChg(QStringLiteral("FirmaName"), QStringLiteral("alt")); // letter case counts
    EXPECT_EQ(Stored("SYS", "FirmaName").toString(), "alt");
    store->WriteIntegerChg(QStringLiteral("Neu"), 5); // a missing key is written
    EXPECT_EQ(Stored("SYS", "Neu").toString(), "5");
}

// ---- refresh and abbreviations ---------------------------------------------------------------

TEST_F(SetupStore, AValueWrittenElsewhereIsSeenOnTheFirstAccessAfterTheMinute)
{
    auto store = NewStore();
    store->WriteString(QStringLiteral("FirmaName"), QStringLiteral("Alt"));
    QDateTime seen;
    // CheckRefreshed compares the caller's last seen load time with the store's own, updates it
    // and reports a difference: true for the unset time, false when asked again.
    EXPECT_TRUE(store->CheckRefreshed(seen));
    EXPECT_EQ(seen, kStart);
    EXPECT_FALSE(store->CheckRefreshed(seen));

    auto elsewhere = NewStore(SecondWorkstation(), QStringLiteral("SYS"));
    elsewhere->WriteString(QStringLiteral("FirmaName"), QStringLiteral("Neu"));

    // Loaded at 8:00:00. At 59 seconds the cache still answers Alt; at exactly 60 it has expired
    // and the read loads Neu.
    Clock = kStart.addSecs(59);
    EXPECT_EQ(store->ReadString(QStringLiteral("FirmaName")), "Alt");
    EXPECT_FALSE(store->CheckRefreshed(seen));
    Clock = kStart.addSecs(60);
    EXPECT_EQ(store->ReadString(QStringLiteral("FirmaName")), "Neu");
    EXPECT_EQ(store->LastLoad(), Clock);
    EXPECT_TRUE(store->CheckRefreshed(seen));
    EXPECT_EQ(seen, Clock);
}

TEST_F(SetupStore, ReKeyingReadsTheNewUsersValuesAndAnEmptyAbbreviationRaises)
{
    // Opposite values for the two users, so an entry left over in the cache from ABC would show as
    // a wrong result.
    Insert("ABC", "FirstStart", "N");
    Insert("XYZ", "FirstStart", "J");
    auto store = NewStore(QStringLiteral("ABC"));
    EXPECT_FALSE(store->ReadBool(QStringLiteral("FirstStart")));
    store->Set_Benutzerkuerzel(QStringLiteral("XYZ"));
    EXPECT_TRUE(store->ReadBool(QStringLiteral("FirstStart")));
    store->WriteBool(QStringLiteral("FirstStart"), false);
    EXPECT_EQ(Stored("ABC", "FirstStart").toString(), "N");
    EXPECT_EQ(Stored("XYZ", "FirstStart").toString(), "N");

    store->Set_Benutzerkuerzel(QString());
    try {
        store->ReadBool(QStringLiteral("FirstStart"));
        // FAIL records the failure and returns without throwing, so the catch below does not
        // swallow it.
        FAIL() << "no exception";
    } catch (const ESetupError &e) {
        EXPECT_EQ(e.Message(), "Setup: kein Benutzername angegeben");
    }
}

TEST_F(SetupStore, AnAbbreviationWithAQuoteStaysALiteral)
{
    auto store = NewStore(QStringLiteral("O'B"));
    // Put unescaped into a statement, the quote would end the literal after O. Stored finds the
    // row because dbstr quotes it too.
    store->WriteString(QStringLiteral("Fenster"), QStringLiteral("1;2;3;4"));
    EXPECT_EQ(Stored("O'B", "Fenster").toString(), "1;2;3;4");
    // A new store has an empty cache, so the statement that loads is tested with the quote as
    // well.
    EXPECT_EQ(NewStore(QStringLiteral("O'B"))->ReadStringDef(QStringLiteral("Fenster"), QString()), "1;2;3;4");
}

// ---- counters --------------------------------------------------------------------------------

TEST_F(SetupStore, ACounterHandsOutItsValueAndStoresTheNext)
{
    auto store = NewStore();
    EXPECT_EQ(store->GetCounterID(QStringLiteral("KunFibuKtoNr")), 10001); // the defaults first
    EXPECT_EQ(Stored("SYS", "KunFibuKtoNr").toString(), "10002");
    EXPECT_EQ(store->ReadInteger(QStringLiteral("KunFibuKtoNr")), 10002);

    // Outside the defaults: the message, then counted from 0.
    {
        // Limited to this block, because the next draw finds the key and needs no message: the
        // first draw handed out 0 and stored 1.
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Setupdaten: Schlüssel EigenerZaehler nicht gefunden!"));
        EXPECT_EQ(store->GetCounterID(QStringLiteral("EigenerZaehler")), 0);
    }
    EXPECT_EQ(store->GetCounterID(QStringLiteral("EigenerZaehler")), 1);
    EXPECT_EQ(Stored("SYS", "EigenerZaehler").toString(), "2");

    // A stored text that is no number is logged and counted from 0.
    Db->Exec(QStringLiteral("update SETUP set WERT='abc' where SCHLUESSEL='KunFibuKtoNr';\n"));
    Clock = Clock.addSecs(60);
    int drawn = -1;
    const QString log = LoggedBy([&] { drawn = store->GetCounterID(QStringLiteral("KunFibuKtoNr")); });
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(Stored("SYS", "KunFibuKtoNr").toString(), "1");
    EXPECT_TRUE(log.contains(QStringLiteral("Fehler: liefert abc"))) << log.toStdString();
}

TEST_F(SetupStore, TwoWorkstationsDrawingInTurnNeverGetTheSameNumber)
{
    auto first = NewStore();
    auto second = NewStore(SecondWorkstation(), QStringLiteral("SYS"));
    first->ReadString(QStringLiteral("KunFibuKtoNr"));
    second->ReadString(QStringLiteral("KunFibuKtoNr")); // both caches hold 10001

    std::set<int> drawn;
    // Mixes turns with several draws in a row, so each store meets both the value it stored itself
    // and one the other has moved on.
    const QString pattern = QStringLiteral("ABBABAAABBBABABBAABA");
    for (int round = 0; round < 3; ++round) {
        for (QChar who : pattern) {
            TBTSetup &store = who == u'A' ? *first : *second;
            EXPECT_TRUE(drawn.insert(store.GetCounterID(QStringLiteral("KunFibuKtoNr"))).second);
        }
    }
    EXPECT_EQ(int(drawn.size()), 3 * int(pattern.size()));
    EXPECT_EQ(*drawn.begin(), 10001);
    // Three rounds of 20 draws give 60 numbers, 10001 to 10060 without a gap, and leave 10061
    // stored.
    EXPECT_EQ(*drawn.rbegin(), 10001 + 3 * int(pattern.size()) - 1);
    EXPECT_EQ(Stored("SYS", "KunFibuKtoNr").toInt(), 10001 + 3 * int(pattern.size()));
}

TEST_P(SetupStoreLayers, FourWorkstationsDrawingAtTheSameTimeNeverGetTheSameNumberNorGiveUp)
{
    // Four workstations, each a thread with its own connection and store,
    // start drawing together and draw as fast as they can: their lock
    // conflicts back off at random, so none of them gives up.
    constexpr int kWorkstations = 4;
    constexpr int kDraws = 100;
    NewStore()->ReadString(QStringLiteral("KunFibuKtoNr")); // the defaults are written before they start
    // Each thread writes to its own element and the test reads them after join, so no lock is
    // needed.
    std::vector<int> drawn[kWorkstations];
    QString failure[kWorkstations];
    std::latch ready(kWorkstations);
    auto workstation = [&](int who) {
        try {
            TZNConnectionSet connection; // made and used in this thread only
            OpenDatabaseFile(connection, Db->File(), Layer);
            TBTSetup store(connection.Provider());
            store.ReadString(QStringLiteral("KunFibuKtoNr"));
            // Holds each thread until the four have connected and filled their caches with the
            // same 10001; without it the first could finish before the last begins.
            ready.arrive_and_wait();
            for (int i = 0; i < kDraws; ++i)
                drawn[who].push_back(store.GetCounterID(QStringLiteral("KunFibuKtoNr")));
            connection.Provider().Close();
        } catch (const std::exception &e) {
            // An exception leaving a thread's function would end the whole program, so its text is
            // kept and checked after the join.
            failure[who] = QString::fromUtf8(e.what());
        }
    };
    std::vector<std::thread> threads;
    for (int who = 0; who < kWorkstations; ++who)
        threads.emplace_back(workstation, who);
    for (std::thread &thread : threads)
        thread.join();

    std::set<int> all;
    for (int who = 0; who < kWorkstations; ++who) {
        EXPECT_EQ(failure[who], QString()) << who;
        EXPECT_TRUE(std::is_sorted(drawn[who].begin(), drawn[who].end()));
        // The numbers of all four go into one set: 400 different ones from 10001 to 10400 leave no
        // room for a gap, and 10401 is stored as the next.
        all.insert(drawn[who].begin(), drawn[who].end());
    }
    EXPECT_EQ(int(all.size()), kWorkstations * kDraws); // no number twice
    EXPECT_EQ(*all.begin(), 10001);
    EXPECT_EQ(*all.rbegin(), 10000 + kWorkstations * kDraws); // none skipped
    EXPECT_EQ(Stored("SYS", "KunFibuKtoNr").toInt(), 10001 + kWorkstations * kDraws);
}

TEST_F(SetupStore, ACounterWaitsForARowAnotherTransactionHoldsAndGivesUpInTheEnd)
{
    auto store = NewStore();
    // Writes the defaults and makes the first draw, so the row to be locked exists and holds
    // 10002.
    store->GetCounterID(QStringLiteral("KunFibuKtoNr"));
    TZNDBProvider &second = SecondWorkstation();

    // Released on the first pause: the draw goes on from the committed value.
    second.StartTransaction();
    ExecOn(second, QStringLiteral("update SETUP set WERT='500' where SCHLUESSEL='KunFibuKtoNr'"));
    int pauses = 0;
    // Takes the place of the wait between two attempts. Committing inside it frees the row at a
    // known moment, without a second thread.
    store->CounterRetryPause = [&](int) {
        if (++pauses == 1)
            second.Commit();
    };
    // The draw must take the 500 committed meanwhile, not the 10002 it has in its cache.
    EXPECT_EQ(store->GetCounterID(QStringLiteral("KunFibuKtoNr")), 500);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(Stored("SYS", "KunFibuKtoNr").toString(), "501");

    // Never released: the lock conflict reaches the caller, nothing is drawn.
    second.StartTransaction();
    ExecOn(second, QStringLiteral("update SETUP set WERT='700' where SCHLUESSEL='KunFibuKtoNr'"));
    pauses = 0;
    // Now the hook just counts and the row stays locked, so the attempts run out without real
    // waiting.
    store->CounterRetryPause = [&](int) { ++pauses; };
    try {
        store->GetCounterID(QStringLiteral("KunFibuKtoNr"));
        ADD_FAILURE() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_TRUE(IsLockException(e)) << e.what();
    }
    // The exact number of attempts is left open; more than five shows that the store does not give
    // up early.
    EXPECT_GT(pauses, 5);
    second.Rollback();
    // The rollback takes back the 700, and the failed draw has left 501, the result of the first
    // half.
    EXPECT_EQ(Stored("SYS", "KunFibuKtoNr").toString(), "501");
}

// ---- passwords -------------------------------------------------------------------------------

TEST_F(SetupStore, PasswordsAreStoredScrambledAndReadInClear)
{
    auto store = NewStore();
    store->WriteString(QStringLiteral("FTPProxyPassword"), QStringLiteral("geheim"));
    const QString stored = Stored("SYS", "FTPProxyPassword").toString();
    EXPECT_TRUE(stored.startsWith(kSetupSecretMarker)) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("geheim")));
    EXPECT_EQ(store->ReadString(QStringLiteral("FTPProxyPassword")), "geheim");
    // A new store reads the scrambled text from the table, and the key counts as a password in any
    // letter case.
    EXPECT_EQ(NewStore()->ReadStringDef(QStringLiteral("ftpproxypassword"), QString()), "geheim");

    // An empty password stays empty (the defaults write it so).
    store->ws(QStringLiteral("HTTPProxyPassword"), QString());
    EXPECT_EQ(Stored("SYS", "HTTPProxyPassword").toString(), "");

    // A password from before scrambling reads as it is and is scrambled by
    // the next write, even an unchanged one.
    Insert("SYS", "AtrXMLImpURLPassword3", "klartext");
    Clock = Clock.addSecs(60);
    EXPECT_EQ(store->ReadString(QStringLiteral("AtrXMLImpURLPassword3")), "klartext");
    store->WriteStringChg(QStringLiteral("AtrXMLImpURLPassword3"), QStringLiteral("klartext"));
    EXPECT_TRUE(Stored("SYS", "AtrXMLImpURLPassword3").toString().startsWith(kSetupSecretMarker));
    EXPECT_EQ(store->ReadString(QStringLiteral("AtrXMLImpURLPassword3")), "klartext");

    // Ordinary keys stay as they are.
    store->WriteString(QStringLiteral("FTPProxyUser"), QStringLiteral("benutzer"));
    EXPECT_EQ(Stored("SYS", "FTPProxyUser").toString(), "benutzer");
}

TEST_F(SetupStore, APasswordTooLongForTheColumnIsRefusedAndNeverLogged)
{
    auto store = NewStore();
    // The longest clear text whose scrambled form still fits the column. The limit is pinned to 37
    // because the message names that number.
    const int longest = MaxSetupSecretLength(TSetup::kMaxValueLength);
    EXPECT_EQ(longest, 37);
    store->WriteString(QStringLiteral("EBayFTPPassword"), QString(longest, u'x'));
    EXPECT_EQ(store->ReadString(QStringLiteral("EBayFTPPassword")), QString(longest, u'x'));
    try {
        // One character more than fits: 38 is refused with an exception and not cut off.
        store->WriteString(QStringLiteral("EBayFTPPassword"), QString(longest + 1, u'y'));
        FAIL() << "no exception";
    } catch (const ESetupSecretTooLong &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("EBayFTPPassword"))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("höchstens 37 Zeichen"))) << e.what();
    }
    EXPECT_EQ(store->ReadString(QStringLiteral("EBayFTPPassword")), QString(longest, u'x'));

    Insert("SYS", "HTTPProxyPassword", "kein-int");
    Clock = Clock.addSecs(60);
    const QString log = LoggedBy([&] { store->ReadInteger(QStringLiteral("HTTPProxyPassword")); });
    // The entry is still written, with asterisks where an ordinary key shows its stored text.
    EXPECT_TRUE(log.contains(QStringLiteral("Fehler: liefert ***"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("kein-int")));
}
