// The blob settings store on copies of a company database: defaults written
// by a required read, texts and lists stored as Windows-1252 bytes, the
// one-minute cache on an injected clock, a second workstation on a
// connection of its own that writes, creates and deletes keys meanwhile,
// the change of user and the scrambled secrets.

#include "schemasupport/setupbinfixture.h"

#include "base/codepage.h"
#include "base/stringlist.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "db/sqlgenerator.h"
#include "db/znconnectionset.h"
#include "schema/btsetupbinobj.h"

#include <gtest/gtest.h>

namespace {

// The keys a definition list writes, in order.
struct TKeyRecorder : ISetupBinDefaults {
    QStringList Keys;
    void ws(const QString &key, const QString &) override { Keys << key; }
};

QStringList UserKeyNames()
{
    TKeyRecorder recorder;
    DefineUserSetupBinDefaults(recorder);
    return recorder.Keys;
}

QStringList SysKeyNames()
{
    TKeyRecorder recorder;
    DefineSysSetupBinDefaults(recorder);
    return recorder.Keys;
}

class SetupBinLayers : public SetupBin, public ::testing::WithParamInterface<const char *> {
protected:
    QString Layer() const override { return QString::fromLatin1(GetParam()); }
};

} // namespace

TEST_P(SetupBinLayers, ARequiredReadWritesTheDefaultsAndTextsAndListsRoundTrip)
{
    TBTSetupBin &user = Store(QStringLiteral("ABC"));
    ASSERT_EQ(Rows(QStringLiteral("ABC")), 0);

    // A fresh database: the first required read writes every per-user
    // default, silently, and nothing company-wide.
    EXPECT_EQ(user.ReadString(QStringLiteral("KunFilter")), QStringLiteral("Art=1,Name=A"));
    QStringList expected = UserKeyNames();
    expected.sort();
    EXPECT_EQ(Keys(QStringLiteral("ABC")), expected);
    EXPECT_EQ(Rows(QStringLiteral("SYS")), 0);
    const int kunFilter = Lfdnr(QStringLiteral("KunFilter"));
    EXPECT_GT(kunFilter, 0);
    EXPECT_EQ(user.FindSchluessel(QStringLiteral("kunfilter"), false), kunFilter); // any case

    // A text goes in as its Windows-1252 bytes and comes back after a reload.
    const QString text = QStringLiteral("Grüße für 100 € – 'Zitat'\r\nZeile 2");
    user.WriteString(QStringLiteral("AtrFreitext"), text);
    EXPECT_EQ(Bin(QStringLiteral("AtrFreitext")).toByteArray(), ToAnsi(text));

    // A list whose items hold commas, blanks and quotes.
    TStringList list(QStringList{QStringLiteral("Art=1,2"), QStringLiteral("Name=A B"),
                                 QStringLiteral("Zitat=\"ja\""), QStringLiteral("Ort=Köln")});
    user.WriteStrings(QStringLiteral("KunFilter"), list);
    EXPECT_EQ(Lfdnr(QStringLiteral("KunFilter")), kunFilter); // updated in place

    user.Open();
    EXPECT_EQ(user.ReadString(QStringLiteral("AtrFreitext")), text);
    TStringList read;
    user.ReadStrings(QStringLiteral("KunFilter"), read);
    EXPECT_EQ(Items(read), Items(list));
    EXPECT_EQ(Rows(QStringLiteral("ABC")), UserKeyNames().size() + 1);
}

TEST_P(SetupBinLayers, WritesMeetAnotherWorkstationsInsertAndDelete)
{
    TBTSetupBin &store = Store(QStringLiteral("ABC"));
    auto other = OtherWorkstation(QStringLiteral("ABC"));

    // The other workstation creates the key after this store found it missing:
    // the insert runs into the unique key and becomes an update of that row.
    EXPECT_EQ(store.FindSchluessel(QStringLiteral("Spalten"), false), 0);
    other->Store->WriteString(QStringLiteral("Spalten"), QStringLiteral("fremd"));
    const int otherRow = Lfdnr(QStringLiteral("Spalten"));
    store.WriteSchluessel(QStringLiteral("Spalten"), QStringLiteral("eigen"), 0);
    EXPECT_EQ(RowsOf(QStringLiteral("Spalten")), 1);
    EXPECT_EQ(Lfdnr(QStringLiteral("Spalten")), otherRow);
    EXPECT_EQ(Bin(QStringLiteral("Spalten")).toByteArray(), QByteArray("eigen"));
    EXPECT_EQ(store.FindSchluessel(QStringLiteral("Spalten"), false), otherRow);

    // The other workstation deletes the row this store remembers: the next
    // write puts the value into a new row instead of updating nothing.
    other->Exec(QStringLiteral("delete") + Where(QStringLiteral("ABC"), QStringLiteral("Spalten")));
    store.WriteString(QStringLiteral("Spalten"), QStringLiteral("neu"));
    EXPECT_EQ(Bin(QStringLiteral("Spalten")).toByteArray(), QByteArray("neu"));
    const int newRow = Lfdnr(QStringLiteral("Spalten"));
    EXPECT_NE(newRow, otherRow);
    EXPECT_EQ(store.FindSchluessel(QStringLiteral("Spalten"), false), newRow);

    // Deleted and created again under a new number: the remembered number
    // updates nothing, the new insert meets the unique key, the value lands
    // in the other workstation's row.
    other->Exec(QStringLiteral("delete") + Where(QStringLiteral("ABC"), QStringLiteral("Spalten")));
    other->Store->Open();
    other->Store->WriteString(QStringLiteral("Spalten"), QStringLiteral("wieder fremd"));
    const int recreated = Lfdnr(QStringLiteral("Spalten"));
    store.WriteString(QStringLiteral("Spalten"), QStringLiteral("wieder eigen"));
    EXPECT_EQ(RowsOf(QStringLiteral("Spalten")), 1);
    EXPECT_EQ(Lfdnr(QStringLiteral("Spalten")), recreated);
    EXPECT_EQ(Bin(QStringLiteral("Spalten")).toByteArray(), QByteArray("wieder eigen"));
    EXPECT_EQ(store.ReadString(QStringLiteral("Spalten")), QStringLiteral("wieder eigen"));
}

INSTANTIATE_TEST_SUITE_P(BothLayers, SetupBinLayers, ::testing::Values("IBObjects", "DBExpress"));

TEST_F(SetupBin, AnotherWorkstationsChangeShowsAfterTheMinute)
{
    TBTSetupBin &store = Store(QStringLiteral("ABC"));
    auto other = OtherWorkstation(QStringLiteral("ABC"));
    store.WriteString(QStringLiteral("Layout"), QStringLiteral("alt"));
    EXPECT_EQ(store.ReadString(QStringLiteral("Layout")), QStringLiteral("alt"));

    other->Store->WriteString(QStringLiteral("Layout"), QStringLiteral("neu"));
    Clock = Clock.addSecs(59);
    EXPECT_EQ(store.ReadString(QStringLiteral("Layout")), QStringLiteral("alt"));
    Clock = Clock.addSecs(1);
    EXPECT_EQ(store.ReadString(QStringLiteral("Layout")), QStringLiteral("neu"));

    // Absence is not remembered: a key created meanwhile is found at once.
    EXPECT_EQ(store.ReadStringDef(QStringLiteral("Neu"), QStringLiteral("-")), QStringLiteral("-"));
    other->Store->WriteString(QStringLiteral("Neu"), QStringLiteral("da"));
    EXPECT_EQ(store.ReadStringDef(QStringLiteral("Neu"), QStringLiteral("-")), QStringLiteral("da"));

    // Open forgets what was loaded.
    other->Store->WriteString(QStringLiteral("Layout"), QStringLiteral("neuer"));
    store.Open();
    EXPECT_EQ(store.ReadString(QStringLiteral("Layout")), QStringLiteral("neuer"));
}

TEST_F(SetupBin, ARequiredReadOutsideTheScopeShowsTheMessageAndReadsEmpty)
{
    TBTSetupBin &sys = Store(QStringLiteral("SYS"));
    sys.WriteString(QStringLiteral("Vorher"), QStringLiteral("a,b"));
    EXPECT_EQ(sys.ReadString(QStringLiteral("Vorher")), QStringLiteral("a,b"));

    // A per-user key asked for company-wide: the company-wide defaults are
    // written, the key stays missing, and the list read before does not leak.
    ExpectNotFound(QStringLiteral("KunFilter"));
    TStringList list(QStringList{QStringLiteral("alt")});
    sys.ReadStrings(QStringLiteral("KunFilter"), list);
    EXPECT_EQ(list.Count(), 0);
    QStringList expected = SysKeyNames() << QStringLiteral("Vorher");
    expected.sort();
    EXPECT_EQ(Keys(QStringLiteral("SYS")), expected);
    EXPECT_EQ(Rows(QStringLiteral("ABC")), 0);

    // Non-required reads stay silent.
    EXPECT_EQ(sys.ReadStringDef(QStringLiteral("KunFilter"), QStringLiteral("-")), QStringLiteral("-"));
    list.Add(QStringLiteral("alt"));
    sys.ReadStringsDef(QStringLiteral("KunFilter"), list);
    EXPECT_EQ(list.Count(), 0);

    // Only exactly "SYS" is company-wide: "sys" is a user.
    TBTSetupBin &lower = Store(QStringLiteral("sys"));
    EXPECT_EQ(lower.ReadString(QStringLiteral("KunFilter")), QStringLiteral("Art=1,Name=A"));
}

TEST_F(SetupBin, AChangeOfUserNeverShowsThePreviousUsersEntries)
{
    TBTSetupBin &store = Store(QStringLiteral("ABC"));
    store.WriteString(QStringLiteral("Eigenes"), QStringLiteral("von ABC"));
    EXPECT_EQ(store.ReadString(QStringLiteral("Eigenes")), QStringLiteral("von ABC"));
    EXPECT_EQ(store.ReadString(QStringLiteral("KunFilter")), QStringLiteral("Art=1,Name=A"));

    store.Set_Benutzerkuerzel(QStringLiteral("XYZ"));
    EXPECT_EQ(store.ReadStringDef(QStringLiteral("Eigenes"), QStringLiteral("-")), QStringLiteral("-"));
    ExpectNotFound(QStringLiteral("Eigenes"));
    EXPECT_EQ(store.ReadString(QStringLiteral("Eigenes")), QString());
    store.WriteString(QStringLiteral("Eigenes"), QStringLiteral("von XYZ"));
    EXPECT_NE(Lfdnr(QStringLiteral("Eigenes"), QStringLiteral("XYZ")), Lfdnr(QStringLiteral("Eigenes")));

    store.Set_Benutzerkuerzel(QStringLiteral("ABC"));
    EXPECT_EQ(store.ReadString(QStringLiteral("Eigenes")), QStringLiteral("von ABC"));

    // The abbreviation is a quoted literal in the statements.
    store.Set_Benutzerkuerzel(QStringLiteral("O'B"));
    store.WriteString(QStringLiteral("Eigenes"), QStringLiteral("von O'B"));
    store.Open();
    EXPECT_EQ(store.ReadString(QStringLiteral("Eigenes")), QStringLiteral("von O'B"));
    EXPECT_EQ(Bin(QStringLiteral("Eigenes"), QStringLiteral("O''B")).toByteArray(), QByteArray("von O'B"));
}

TEST_F(SetupBin, ADefaultNeverOverwritesAnExistingRowEvenAnEmptyOne)
{
    Db->Exec(QStringLiteral("insert into SETUPBIN (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, BIN) "
                            "values (-1, 'ABC', 'KunFilter', null);\n"
                            "insert into SETUPBIN (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, BIN) "
                            "values (-2, 'ABC', 'Leer', '');\n"));
    TBTSetupBin &store = Store(QStringLiteral("ABC"));
    store.ws(QStringLiteral("KunFilter"), QStringLiteral("Art=1,Name=A"));
    store.ws(QStringLiteral("Leer"), QStringLiteral("Vorgabe"));
    store.DefineDefaults();
    EXPECT_TRUE(Bin(QStringLiteral("KunFilter")).isNull());
    EXPECT_EQ(Bin(QStringLiteral("Leer")).toByteArray(), QByteArray());
    EXPECT_EQ(store.ReadString(QStringLiteral("KunFilter")), QString()); // found: no message
    EXPECT_EQ(store.ReadString(QStringLiteral("Leer")), QString());
    EXPECT_EQ(store.FindSchluessel(QStringLiteral("Leer"), true), -2);
}

TEST_F(SetupBin, NewRowsTakeTheirNumberFromTheGeneratorGiven)
{
    TSQLGenerator generator(&Db->Provider(), QStringLiteral("GEN_SETUPBINTEST"));
    generator.CanChange = true;
    generator.SetID(700000);
    TBTSetupBin store(Db->Provider(), &generator);
    store.Set_Benutzerkuerzel(QStringLiteral("ABC"));
    store.WriteString(QStringLiteral("Eigenes"), QStringLiteral("x"));
    EXPECT_EQ(Lfdnr(QStringLiteral("Eigenes")), 700000);
}

TEST_F(SetupBin, TheEBayTokenIsStoredScrambled)
{
    // Longer than one piece of the scrambler, with characters beyond ASCII.
    QString token;
    for (int i = 0; token.size() < 700; ++i)
        token += QStringLiteral("AgAAAA**ä€%1|").arg(i);
    TBTSetupBin &store = Store(QStringLiteral("ABC"));
    store.WriteString(QStringLiteral("EBayToken"), token);
    const QByteArray stored = Bin(QStringLiteral("EBayToken")).toByteArray();
    EXPECT_TRUE(stored.startsWith("{ENC}"));
    EXPECT_FALSE(stored.contains("AgAAAA"));

    TBTSetupBin &again = Store(QStringLiteral("ABC"));
    EXPECT_EQ(again.ReadString(QStringLiteral("EBayToken")), token);
    again.WriteString(QStringLiteral("EBayToken"), QStringLiteral("kurz"));
    EXPECT_TRUE(Bin(QStringLiteral("EBayToken")).toByteArray().startsWith("{ENC}"));
    again.Open();
    EXPECT_EQ(again.ReadString(QStringLiteral("EBayToken")), QStringLiteral("kurz"));

    // A token stored in clear before reads as it is (and is scrambled on
    // its next write); other keys stay in clear.
    Db->Exec(QStringLiteral("update SETUPBIN set BIN='klar' where BENUTZERKUERZEL='ABC' and SCHLUESSEL='EBayToken'"));
    again.Open();
    EXPECT_EQ(again.ReadString(QStringLiteral("EBayToken")), QStringLiteral("klar"));
    again.WriteString(QStringLiteral("EBayTokenInfo"), QStringLiteral("klar"));
    EXPECT_EQ(Bin(QStringLiteral("EBayTokenInfo")).toByteArray(), QByteArray("klar"));

    // A garbled scrambled value is never shown.
    Db->Exec(QStringLiteral("update SETUPBIN set BIN='{ENC}12x45' where BENUTZERKUERZEL='ABC' and "
                            "SCHLUESSEL='EBayToken'"));
    again.Open();
    EXPECT_EQ(again.ReadString(QStringLiteral("EBayToken")), QString());
}

// A company without its defaults gets them all on the first read of a
// missing key, written in one transaction of their own (a commit per key
// kept the first window waiting for seconds); a row that is there keeps
// its value. Inside a caller's transaction they become part of it.
TEST_F(SetupBin, TheFirstMissingKeyWritesAllDefaultsInOneTransaction)
{
    Db->Exec(QStringLiteral("insert into SETUPBIN (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, BIN) "
                            "values (-1, 'ABC', 'KunFilter', 'Art=2');\n"));
    int commits = 0;
    Db->Provider().OnCommit = [&commits](TZNDBProvider &) { ++commits; };
    TBTSetupBin &store = Store(QStringLiteral("ABC"));
    EXPECT_EQ(store.ReadString(QStringLiteral("ArtFilter")), QStringLiteral("Art=1,Bezeichnung=A"));
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(Db->Provider().Get_InTransaction());
    EXPECT_EQ(Rows(QStringLiteral("ABC")), 54);
    EXPECT_EQ(Bin(QStringLiteral("KunFilter")).toByteArray(), QByteArray("Art=2"));

    TBTSetupBin &other = Store(QStringLiteral("XYZ"));
    Db->Provider().StartTransaction();
    EXPECT_EQ(other.ReadString(QStringLiteral("ArtFilter")), QStringLiteral("Art=1,Bezeichnung=A"));
    EXPECT_TRUE(Db->Provider().Get_InTransaction());
    Db->Provider().Commit();
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(Rows(QStringLiteral("XYZ")), 54);
    Db->Provider().OnCommit = nullptr;
}
