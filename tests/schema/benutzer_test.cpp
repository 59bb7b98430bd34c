// The table objects of the users and their rights: what a new user gets,
// the look-up by short code, the program selections, the rights re-read at
// most every five minutes and looked up by number, a database of an older
// structure, and the password columns wide enough for the hashed form.

#include "schemasupport/moduletestdb.h"
#include "schemasupport/tableclasstestdb.h"

#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "base/zdstr.h"
#include "common/prgdataguard.h"
#include "db/prgdata.h"
#include "schema/btobj_system.h"
#include "schema/btobjmodell.h"
#include "schema/userpassword.h"

#include <gtest/gtest.h>

namespace {

// The user tests work from two sides: rows written by plain SQL are read back through TBenutzer
// and TBenrecht, and rows posted through the objects are checked by plain SQL, so neither side
// vouches for itself. Filters set on an object count from its next Open or RefreshOpen, which is
// why the tests open again after changing one. PrgData() is shared by the whole process, so the
// fixture puts its Produkt back after each test. The two tests on older structures stand outside
// the fixture and first cut their own database down to the earlier columns.
class UsersAndRights : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before anything else runs, so that TearDown can undo whatever value a test gives
        // Produkt.
        FProduct = PrgData().Produkt;
        Data = std::make_unique<TTableClassDatabase>();
    }
    void TearDown() override
    {
        Data.reset();
        PrgData().Produkt = FProduct;
    }

    TSchemaTestDatabase &Db() { return Data->Db; }
    // programm goes into the statement without quotes, so a caller can pass "null" for a user
    // without a program; the short code is quoted and also makes the name, "ABC" giving "Name
    // ABC".
    void AddUser(int lfdnr, const char *kuerzel, const QString &programm)
    {
        Db().Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME, PROGRAMM) "
                                 "values (%1, '%2', 'Name %2', %3)")
                      .arg(lfdnr)
                      .arg(QLatin1String(kuerzel), programm));
    }
    // A sperre of "J" is what Get_SPERRE later reports as true, the default "N" as false.
    void AddRight(int lfdnr, int benutzer, int ident, const char *sperre = "N")
    {
        Db().Exec(QStringLiteral("insert into BENRECHT (LFDNR, BENUTZERLFDNR, IDENT, SPERRE) values (%1, %2, %3, '%4')")
                      .arg(lfdnr)
                      .arg(benutzer)
                      .arg(ident)
                      .arg(QLatin1String(sperre)));
    }
    // Sorted, so the result does not depend on the order of the query; expected lists must
    // therefore be written in ascending order. The walk leaves users behind its last row.
    static QStringList Kuerzel(TBenutzer &users)
    {
        QStringList result;
        for (users.First(); !users.Eof(); users.Next())
            result << users.Get_KUERZEL();
        result.sort();
        return result;
    }

    std::unique_ptr<TTableClassDatabase> Data;

private:
    quint8 FProduct = 0;
};

} // namespace

TEST_F(UsersAndRights, ANewUserWorksWithTheRunningProductAndHasNoPassword)
{
    // Product 2 has to give 16, so simply copying the product number into PROGRAMM would pass the
    // first case and fail the second.
    const struct {
        quint8 Product;
        const char *Kuerzel;
        int Programm;
    } cases[] = {{1, "HP", 1}, {2, "MP", 16}};
    for (const auto &c : cases) {
        PrgData().Produkt = c.Product;
        TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
        users->Open();
        users->Insert();
        users->Set_KUERZEL(QString::fromLatin1(c.Kuerzel));
        users->Set_NAME(QStringLiteral("Neu"));
        users->Post();

        const QString where = QStringLiteral(" from BENUTZER where KUERZEL = '%1'").arg(QLatin1String(c.Kuerzel));
        EXPECT_EQ(Db().Value(QStringLiteral("select PROGRAMM") + where).toInt(), c.Programm) << c.Kuerzel;
        // Joining with || gives null as soon as one part is null, so this one comparison also
        // fails if any of the three flags was left unset.
        EXPECT_EQ(Db().Value(QStringLiteral("select ISADMIN || PROTOKOLL || AKTIV") + where).toString(),
                  QStringLiteral("NNJ"));
        EXPECT_GT(Db().Value(QStringLiteral("select LFDNR") + where).toInt(), 0);
        const QString stored = Db().Value(QStringLiteral("select PASSWORT") + where).toString();
        EXPECT_EQ(stored, QString()) << c.Kuerzel;
        EXPECT_TRUE(IsEmptyPasswordForm(stored));
        EXPECT_TRUE(PasswordMatches(stored, QString()));
        EXPECT_FALSE(PasswordMatches(stored, QStringLiteral("0")));
    }
}

TEST_F(UsersAndRights, FindKuerzelLooksAtTheLoadedRowsWithoutRegardToCase)
{
    AddUser(-1, "ABC", QStringLiteral("1"));
    AddUser(-2, "XYZ", QStringLiteral("16"));
    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    EXPECT_FALSE(users->FindKuerzel(QStringLiteral("abc"))); // nothing loaded
    users->Open();
    ASSERT_TRUE(users->FindKuerzel(QStringLiteral("abc")));
    EXPECT_EQ(users->Get_NAME(), QStringLiteral("Name ABC"));
    // Blanks around the short code are ignored.
    EXPECT_TRUE(users->FindKuerzel(QStringLiteral(" xyz ")));
    EXPECT_EQ(users->Get_LFDNR(), -2);
    // The whole code has to match: "AB" is only the beginning of "ABC". The miss leaves XYZ
    // current, and the edit that follows relies on that.
    EXPECT_FALSE(users->FindKuerzel(QStringLiteral("AB")));

    // A pending edit is posted before the search.
    users->Edit();
    users->Set_VORNAME(QStringLiteral("Xaver"));
    EXPECT_TRUE(users->FindKuerzel(QStringLiteral("ABC")));
    // Read by SQL from the table itself and for -2, the row that was current before the search
    // moved on to ABC.
    EXPECT_EQ(Db().Value(QStringLiteral("select VORNAME from BENUTZER where LFDNR = -2")).toString(), "Xaver");

    // Outside the filter the user is not found, though he is in the table.
    users->Set_FltProgramm(16);
    users->Open();
    EXPECT_FALSE(users->FindKuerzel(QStringLiteral("abc")));
    EXPECT_TRUE(users->FindKuerzel(QStringLiteral("xyz")));
    // 0 lifts the program filter. ABC has PROGRAMM 1, so with 16 still set the short code filter
    // would find nobody.
    users->Set_FltProgramm(0);
    users->Set_FltKuerzel(QStringLiteral("ABC"));
    users->Open();
    EXPECT_EQ(Kuerzel(*users), QStringList{QStringLiteral("ABC")});
}

TEST_F(UsersAndRights, TheProgramSelectionsTakeTheUsersOfBothProgramsInEither)
{
    AddUser(-1, "HP", QStringLiteral("1"));
    AddUser(-2, "MP", QStringLiteral("16"));
    AddUser(-3, "BP", QStringLiteral("17"));
    // A user without a program appears when neither or both selections are set, and drops out as
    // soon as just one of them is.
    AddUser(-4, "NP", QStringLiteral("null"));
    const struct {
        bool Haupt, Mail;
        QStringList Expected;
    } cases[] = {
        {false, false, {"BP", "HP", "MP", "NP"}},
        {true, false, {"BP", "HP"}},
        {false, true, {"BP", "MP"}},
        {true, true, {"BP", "HP", "MP", "NP"}},
    };
    // One object serves all the cases, so each Open must also drop what the case before had
    // selected.
    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    for (const auto &c : cases) {
        users->Set_FltHauptprogramm(c.Haupt);
        users->Set_FltMailprogramm(c.Mail);
        users->Open();
        EXPECT_EQ(Kuerzel(*users), c.Expected) << c.Haupt << c.Mail;
    }

    // A clone selects the same users; InitFilter forgets the selection.
    users->Set_FltHauptprogramm(false);
    // The loop ended with both selections set and one has just been cleared, so the copy has to
    // carry over one true and one false value.
    TZNObjHandle<TBenutzer> copy(static_cast<TBenutzer *>(users->Clone()));
    EXPECT_TRUE(copy->Get_FltMailprogramm());
    EXPECT_FALSE(copy->Get_FltHauptprogramm());
    copy->Open();
    EXPECT_EQ(Kuerzel(*copy), QStringList({QStringLiteral("BP"), QStringLiteral("MP")}));
    users->InitFilter();
    EXPECT_FALSE(users->Get_FltMailprogramm());
    users->Open();
    EXPECT_EQ(Kuerzel(*users).size(), 4);
}

TEST_F(UsersAndRights, RightsAreReadAgainOnlyWhenFiveMinutesHavePassed)
{
    AddUser(-1, "ABC", QStringLiteral("1"));
    AddUser(-2, "XYZ", QStringLiteral("1"));
    // Right 30 goes in before right 10, so the order of insertion alone would not put 10 first.
    AddRight(-11, -1, 30);
    AddRight(-12, -1, 10, "J");
    AddRight(-13, -2, 20);

    TZNObjHandle<TBenrecht> rights = TBenrecht::GetObjHandle();
    QDateTime now = QDateTime(QDate(2024, 3, 1), QTime(12, 0));
    // The clock holds now by reference: changing the variable moves the time for the object, and
    // the test need not wait.
    rights->Clock = [&now] { return now; };
    rights->Set_FltBenutzerLfdnr(-1);
    rights->RefreshOpen(); // closed: opens
    ASSERT_EQ(rights->WorkDataset().RecordCount(), 2);
    rights->First();
    EXPECT_EQ(rights->Get_IDENT(), 10); // ordered by right number
    EXPECT_EQ(rights->LastOpen(), now);

    AddRight(-14, -1, 40);
    // At 12:04:59 the two old rows stay. One second later exactly 300 seconds have passed, which
    // is already enough, and the third row appears. The call that read nothing must not move
    // LastOpen, or the five minutes would begin anew at 12:04:59.
    now = now.addSecs(4 * 60 + 59);
    rights->RefreshOpen();
    EXPECT_EQ(rights->WorkDataset().RecordCount(), 2);
    now = now.addSecs(1);
    rights->RefreshOpen();
    EXPECT_EQ(rights->WorkDataset().RecordCount(), 3);

    // Another user's rights are read at once, however fresh the rows are.
    rights->Set_FltBenutzerLfdnr(-2);
    // The clock has not moved since the last reading, so only the changed user number can cause
    // this one.
    rights->RefreshOpen();
    ASSERT_EQ(rights->WorkDataset().RecordCount(), 1);
    EXPECT_EQ(rights->Get_BENUTZERLFDNR(), -2);
}

TEST_F(UsersAndRights, FindIdentMakesTheUsersRightCurrent)
{
    AddUser(-1, "ABC", QStringLiteral("1"));
    AddUser(-2, "XYZ", QStringLiteral("1"));
    AddRight(-11, -1, 30);
    AddRight(-12, -1, 10, "J");
    AddRight(-13, -2, 20);
    TZNObjHandle<TBenrecht> rights = TBenrecht::GetObjHandle();
    EXPECT_FALSE(rights->FindIdent(10)); // nothing loaded
    rights->Set_FltBenutzerLfdnr(-1);
    rights->Open();
    ASSERT_TRUE(rights->FindIdent(10));
    EXPECT_TRUE(rights->Get_SPERRE());
    ASSERT_TRUE(rights->FindIdent(30));
    EXPECT_FALSE(rights->Get_SPERRE());
    EXPECT_FALSE(rights->FindIdent(20)); // another user's right
    // A failed search leaves the row found before current, so callers must go by the result and
    // not by the row.
    EXPECT_EQ(rights->Get_IDENT(), 30);
}

TEST(UsersOfAnOlderDatabase, AreReadAndCreatedWithoutTheMissingColumns)
{
    TTableClassDatabase data([](TSchemaTestDatabase &db) {
        db.Exec(QStringLiteral("alter table BENUTZER drop PRIVAT;\nalter table BENUTZER drop AKTIV"));
    });
    // Produkt 1 is what the PROGRAMM expected at the end of the test comes from.
    const auto product = TemporaryValue(PrgData().Produkt, quint8(1));
    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    // The fields are already gone before Open, so no statement of the object can name them.
    EXPECT_EQ(users->FindField(QStringLiteral("PRIVAT")), nullptr);
    EXPECT_EQ(users->FindField(QStringLiteral("AKTIV")), nullptr);
    users->Open();
    users->Insert();
    users->Set_KUERZEL(QStringLiteral("ALT"));
    users->Set_NAME(QStringLiteral("Alt"));
    // The database would reject an insert naming a dropped column, so the preset for AKTIV has to
    // be left out here as well.
    users->Post();
    EXPECT_EQ(data.Db.Value(QStringLiteral("select PROGRAMM from BENUTZER where KUERZEL = 'ALT'")).toInt(), 1);
}

TEST(UserPasswordColumns, HoldTheHashAndAreWidenedInOlderDatabases)
{
    TModuleTestDatabase db(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
    db.Module().OpenDatabaseByPrgData();
    // The structure of the version before: both password columns 35 wide.
    const QString scrambled = Encrypt(QStringLiteral("alt"), 35);
    // Firebird does not shorten a varchar by altering it, so the columns are dropped and added
    // anew. That loses their contents, hence the user is inserted last. The versions go back to 21
    // and 13, one step below the 1.22 and 1.14 expected after the check.
    db.Exec(QStringLiteral("alter table BENUTZER drop PASSWORT;"
                           "alter table BENUTZER add PASSWORT varchar(35) character set iso8859_1 collate DE_DE;"
                           "alter table BENRECHT drop PASSWORT;"
                           "alter table BENRECHT add PASSWORT varchar(35) character set iso8859_1 collate DE_DE;"
                           "update TABLEVERSIONS set VERMINOR = 21 where TABLENAME = 'BENUTZER';"
                           "update TABLEVERSIONS set VERMINOR = 13 where TABLENAME = 'BENRECHT';"
                           "insert into BENUTZER (LFDNR, KUERZEL, NAME, PASSWORT) values (-1, 'ALT', 'Alt', '%1')")
                .arg(scrambled));
    ASSERT_TRUE(db.CheckWithConsent());
    db.Module().CheckExistsTables();
    for (const char *table : {"BENUTZER", "BENRECHT"}) {
        EXPECT_EQ(db.Value(QStringLiteral("select VERMAJOR || '.' || VERMINOR from TABLEVERSIONS where "
                                          "TABLENAME = '%1'")
                               .arg(QLatin1String(table)))
                      .toString(),
                  QLatin1String(table) == QLatin1String("BENUTZER") ? "1.22" : "1.14");
        // At least the longest hash, not exactly that length: a wider column would do as well.
        EXPECT_GE(MetaFieldSize(QString::fromLatin1(table), QStringLiteral("PASSWORT")), PasswordHashMaxLength)
            << table;
    }
    // The old password still opens the door, and its hash fits.
    const QString stored = db.Value(QStringLiteral("select PASSWORT from BENUTZER where LFDNR = -1")).toString();
    // Widening left the stored value in its old form, which still matches; NeedsRehash is what
    // tells a caller to replace it.
    EXPECT_TRUE(PasswordMatches(stored, QStringLiteral("alt")));
    EXPECT_TRUE(NeedsRehash(stored));
    // Firebird refuses a string too long for its column, so this update would fail if the column
    // were still too narrow for the hash.
    db.Exec(QStringLiteral("update BENUTZER set PASSWORT = '%1' where LFDNR = -1")
                .arg(MakePasswordHash(QStringLiteral("alt"), 1000)));
    EXPECT_TRUE(PasswordMatches(db.Value(QStringLiteral("select PASSWORT from BENUTZER where LFDNR = -1")).toString(),
                                QStringLiteral("alt")));
}
