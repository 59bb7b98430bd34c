// A new company database read through the four settings stores: the first
// reads create every key of their scope with its default, without a message,
// and a second start finds them all and writes nothing.

#include "schemasupport/moduletestdb.h"

#include "base/assertion.h"
#include "base/bcd.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupdefaults.h"
#include "schema/setupstores.h"
#include "schema/setupvalues.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// The defaults as the definitions give them, as stored text.
class TExpectedSetup : public ISetupDefaults {
public:
    // The maps are split by how a value is compared later: strings, integers and booleans as
    // stored text, date-times and decimals as values, whose text form need not match. A key given
    // again through the same map replaces its earlier value and counts once.
    QHash<QString, QString> Text;
    QHash<QString, QDateTime> DateTimes;
    QHash<QString, TBcd> Decimals;

    void ws(const QString &key, const QString &value) override { Text.insert(key, value); }
    void wi(const QString &key, int value) override { Text.insert(key, QString::number(value)); }
    void wb(const QString &key, bool value) override { Text.insert(key, value ? "J" : "N"); }
    void wd(const QString &key, const QDateTime &value) override { DateTimes.insert(key, value); }
    void wf(const QString &key, const TBcd &value) override { Decimals.insert(key, value); }
    // Equals the number of distinct keys only while no key is defined through two of the maps;
    // such a key would count twice here but fill one row per scope.
    int Count() const { return int(Text.size() + DateTimes.size() + Decimals.size()); }
};

class TExpectedSetupBin : public ISetupBinDefaults {
public:
    QHash<QString, QString> Text;
    void ws(const QString &key, const QString &value) override { Text.insert(key, value); }
};

// Every key of one SETUP scope read back through the store.
void ExpectEveryDefault(TBTSetup &store, const TExpectedSetup &expected)
{
    for (auto it = expected.Text.begin(); it != expected.Text.end(); ++it)
        EXPECT_EQ(store.ReadString(it.key()), it.value()) << it.key().toStdString();
    for (auto it = expected.DateTimes.begin(); it != expected.DateTimes.end(); ++it) {
        // The store and the test run the definitions separately, so a default taken from the clock
        // differs by the time between both runs. Stored 12:00:00 against expected 12:00:03 gives
        // 3, within the 60 seconds allowed; qAbs makes the direction irrelevant.
        const QDateTime stored = store.ReadDateTime(it.key());
        if (it.value().isValid()) // the moment of the definition, to the second
            EXPECT_LE(qAbs(stored.secsTo(it.value())), 60) << it.key().toStdString();
        else
            EXPECT_FALSE(stored.isValid()) << it.key().toStdString();
    }
    for (auto it = expected.Decimals.begin(); it != expected.Decimals.end(); ++it)
        EXPECT_EQ(store.ReadBcd(it.key()), it.value()) << it.key().toStdString();
}

// Gives each test its own opened database but no stores; a test creates them itself from
// Db->Provider().
class SetupStores : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = std::make_unique<TModuleTestDatabase>(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
        Db->Module().OpenDatabaseByPrgData();
    }
    void TearDown() override
    {
        // The stores go before the database because they were created on its provider. A test may
        // already have released them, so the call must also work when none exist.
        FreeSetupStores();
        Db.reset();
    }
    // Counts the rows of one scope. Both arguments go into the SQL text unescaped, so pass only
    // plain names without an apostrophe.
    int Rows(const char *table, const char *kuerzel)
    {
        return Db->Count(QStringLiteral("select count(*) from %1 where BENUTZERKUERZEL='%2'")
                             .arg(QLatin1String(table), QLatin1String(kuerzel)));
    }

    std::unique_ptr<TModuleTestDatabase> Db;
};

} // namespace

TEST_F(SetupStores, ANewCompanyReadThroughTheStoresHoldsEveryKeyWithItsDefault)
{
    TScriptedAnswerer answers; // no message may appear
    // Stops the test if rows already exist, since the counts below prove creation only when they
    // start from zero.
    ASSERT_EQ(Rows("SETUP", "SYS") + Rows("SETUPBIN", "SYS"), 0);
    CreateSetupStores(Db->Provider(), QStringLiteral("ABC"));

    // The first required read of each store writes every key of its scope.
    EXPECT_EQ(SysSetup().ReadString(QStringLiteral("KunFibuKtoNr")), QStringLiteral("10001"));
    // One read of one key has filled the whole scope. The number must agree with sys.Count()
    // further down, so a key added to the definitions changes both.
    EXPECT_EQ(Rows("SETUP", "SYS"), 474);
    EXPECT_TRUE(UserSetup().ReadBool(QStringLiteral("FirstStart")));
    EXPECT_EQ(Rows("SETUP", "ABC"), 239);
    EXPECT_EQ(UserSetupBin().ReadString(QStringLiteral("KunFilter")), QStringLiteral("Art=1,Name=A"));
    EXPECT_EQ(Rows("SETUPBIN", "ABC"), 54);
    EXPECT_EQ(SysSetupBin().ReadString(QStringLiteral("AtrANKopf")),
              QStringLiteral("Wir bieten Ihnen hiermit gemäß Ihrer Anfrage wie folgt an:"));
    EXPECT_EQ(Rows("SETUPBIN", "SYS"), 54);
    EXPECT_EQ(SysSetup().ReadString(QStringLiteral("Eurokurs")), QStringLiteral("1.95583"));

    // Each key holds its default.
    TExpectedSetup sys, user;
    // Runs the same definitions into plain maps, without a database, to get the values the stores
    // are compared with.
    DefineSysSetupDefaults(sys);
    DefineUserSetupDefaults(user);
    EXPECT_EQ(sys.Count(), 474);
    EXPECT_EQ(user.Count(), 239);
    ExpectEveryDefault(SysSetup(), sys);
    ExpectEveryDefault(UserSetup(), user);
    TExpectedSetupBin sysBin, userBin;
    DefineSysSetupBinDefaults(sysBin);
    DefineUserSetupBinDefaults(userBin);
    for (auto it = sysBin.Text.begin(); it != sysBin.Text.end(); ++it)
        EXPECT_EQ(SysSetupBin().ReadString(it.key()), it.value()) << it.key().toStdString();
    for (auto it = userBin.Text.begin(); it != userBin.Text.end(); ++it)
        EXPECT_EQ(UserSetupBin().ReadString(it.key()), it.value()) << it.key().toStdString();
    // Checked once all four scopes have been filled and read back, so a message from any of those
    // steps fails the test.
    EXPECT_EQ(answers.Asked().size(), 0);

    // A second start finds every key and writes nothing; another user gets his own.
    const int setupRows = Db->Count(QStringLiteral("select count(*) from SETUP"));
    // Called without FreeSetupStores first, so creation has to replace the stores that still
    // exist.
    CreateSetupStores(Db->Provider(), QStringLiteral("ABC"));
    EXPECT_EQ(SysSetup().ReadString(QStringLiteral("LandInland")), QStringLiteral("D"));
    EXPECT_EQ(UserSetup().ReadString(QStringLiteral("FirstStart")), QStringLiteral("J"));
    EXPECT_EQ(Db->Count(QStringLiteral("select count(*) from SETUP")), setupRows);
    SetSetupUser(QStringLiteral("XYZ"));
    // Written before anything is read for XYZ, and with the opposite of the default J, so a
    // default that overwrote it would be noticed below.
    UserSetup().WriteBool(QStringLiteral("FirstStart"), false);
    EXPECT_EQ(Rows("SETUP", "XYZ"), 1); // a write runs no defaults
    // The first read for XYZ adds the 238 missing keys to the one already written, which makes 239
    // and leaves no second FirstStart row.
    UserSetup().ReadString(QStringLiteral("TaskbarPosition"));
    EXPECT_EQ(Rows("SETUP", "XYZ"), 239);
    EXPECT_FALSE(UserSetup().ReadBool(QStringLiteral("FirstStart"))); // the defaults only fill gaps
    // Asks the table directly because UserSetup() now serves XYZ; the write for that user must
    // have left the row of ABC alone.
    EXPECT_EQ(Db->Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL='ABC' and SCHLUESSEL='FirstStart'"))
                  .toString(),
              QStringLiteral("J"));
}

TEST_F(SetupStores, TheStoresExistOnlyBetweenCreationAndRelease)
{
    // Holds whatever test ran before, because TearDown releases the stores.
    EXPECT_FALSE(SetupStoresExist());
    EXPECT_THROW(SysSetup(), EAssertionFailed);
    CreateSetupStores(Db->Provider(), QStringLiteral("ABC"));
    EXPECT_TRUE(SetupStoresExist());
    // The system scope is SYS whatever user is passed; only the user stores take the name given at
    // creation.
    EXPECT_EQ(SysSetup().Benutzerkuerzel(), QStringLiteral("SYS"));
    EXPECT_EQ(UserSetupBin().Benutzerkuerzel(), QStringLiteral("ABC"));
    FreeSetupStores();
    EXPECT_THROW(UserSetup(), EAssertionFailed);
}
