// The company-wide settings keys: how many there are, that each exists once,
// their types and defaults, the first-start flag of the running version and
// the accounting folder taken from the registry.

#include "base/zdregistry.h"
#include "common/prgdataguard.h"
#include "common/testsupport.h"
#include "db/prgdata.h"
#include "db/znmetaconnection.h"
#include "db/znmetatable.h"
#include "schema/defaultrows.h"
#include "schema/schemadeclarations.h"
#include "schema/syssetupdefaults_table.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// One definition reduced to two texts, so that keys of every type can stand in one table of
// expected values. Kind has to be compared along with Value, as the integer 0 and an invalid
// date-time both give the text "0".
struct TRecordedKey {
    QString Kind; // "text", "integer", "J/N", "date-time", "decimal"
    QString Value;
};

// Records every definition in order, as key -> type and value text.
class TRecordingSetup : public ISetupDefaults {
public:
    // Holds every call, repeated keys included, in the spelling that was passed. Counts and
    // positions must be taken from here, since Keys keeps just one entry per spelling.
    QStringList Order;
    // Looked up with regard to case. QHash::value gives two empty texts for a missing key, and the
    // Value of such an entry looks like that of a key whose default is the empty text.
    QHash<QString, TRecordedKey> Keys;
    QStringList Duplicates; // keys defined more than once, without regard to case

    void ws(const QString &key, const QString &value) override { Record(key, "text", value); }
    void wi(const QString &key, int value) override { Record(key, "integer", QString::number(value)); }
    void wb(const QString &key, bool value) override { Record(key, "J/N", value ? "J" : "N"); }
    // An invalid date-time is recorded as "0". The milliseconds are kept because
    // AboStartIsTheMomentOfDefinition compares the text with the clock read just before and after
    // the definition.
    void wd(const QString &key, const QDateTime &value) override
    {
        Record(key, "date-time", value.isValid() ? value.toString(Qt::ISODateWithMs) : QStringLiteral("0"));
    }
    void wf(const QString &key, const TBcd &value) override { Record(key, "decimal", value.ToString()); }

private:
    // All five overrides end here. A key defined as "Abc" and then as "ABC" gives two entries in
    // Order and in Keys, and "ABC" in Duplicates, because only FSeen folds the case.
    void Record(const QString &key, const char *kind, const QString &value)
    {
        // The look-up has to come before the insert below. The other way round, each key would
        // find itself and be reported as a duplicate.
        if (FSeen.contains(key.toUpper()))
            Duplicates.append(key);
        FSeen.insert(key.toUpper());
        Order.append(key);
        Keys.insert(key, {QLatin1String(kind), value});
    }
    // Keys in upper case, used for nothing but the duplicate check.
    QSet<QString> FSeen;
};

// Points the local machine's registry at a file of the test's own folder.
class SysSetupRegistry : public ::testing::Test {
protected:
    // Each test gets a new folder and with it an empty machine.ini, so values written by one test
    // cannot be seen by the next. The folder must exist before its path is handed to the registry.
    void SetUp() override
    {
        FDir = MakeTestDir();
        SetRegistryFile(HKEY_LOCAL_MACHINE, FDir->filePath(QStringLiteral("machine.ini")));
    }
    // Runs before the fixture's members are destroyed, so the registry is turned away from
    // machine.ini while the folder is still there.
    void TearDown() override { SetRegistryFile(HKEY_LOCAL_MACHINE, QString()); }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failed assertion
    // ends only this helper; the calling test is marked as failed but goes on.
    static void WriteHalvexValue(const QString &name, const QString &value)
    {
        TzdRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        // The first call of a test finds no such key in the empty file, so the open must be
        // allowed to create it. That is what true asks for.
        ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Brelvik\\Halvex\\4.0"), true));
        registry.WriteString(name, value);
    }
    // Runs the whole definition again on each call, so the result follows what the registry holds
    // at that moment. The tests call it between two writes to see the effect of each.
    static QString DefinedPfadBuchhaltung()
    {
        TRecordingSetup setup;
        DefineSysSetupDefaults(setup);
        return setup.Keys.value(QStringLiteral("PfadBuchhaltung")).Value;
    }

    // Owns the folder. QTemporaryDir removes it when the fixture is destroyed, which is after
    // TearDown.
    std::unique_ptr<QTemporaryDir> FDir;
};

// Defines the keys as product 1 in version 8.5 and returns the recording by value, so it outlives
// the program data it was made with. Tests that depend on the first-start flag or on the number of
// keys should come through here.
TRecordingSetup DefineForMainProgram85()
{
    // Must be a named variable: a temporary would end with this statement. As a local it acts when
    // the function returns, after the definition, so the choice of product does not reach later
    // tests.
    const auto freshAfterwards = FreePrgDataOnExit();
    // Has to precede the definition, which takes the name of the first-start flag from the product
    // and version set here.
    PrgData().UseBT85();
    // Checks the precondition itself, so that a changed UseBT85 shows up here and not just as a
    // puzzling missing flag in the tests.
    EXPECT_TRUE(PrgData().Produkt == 1 && PrgData().VNE(8, 5));
    TRecordingSetup setup;
    DefineSysSetupDefaults(setup);
    return setup;
}

} // namespace

// The count and the duplicate check need each other: one key dropped and another defined twice
// would still make 474 entries in Order. Adding or removing a default means changing the number
// here.
TEST(SysSetupDefaults, EveryKeyOnceWithTheFlagOfTheRunningVersion)
{
    const TRecordingSetup setup = DefineForMainProgram85();
    EXPECT_EQ(setup.Order.size(), 474);
    EXPECT_EQ(setup.Duplicates, QStringList());
    EXPECT_TRUE(setup.Keys.contains(QStringLiteral("BT85FirstStart")));
    // The flags of the other versions must be absent, not merely false. A key that is present
    // would show that the choice by version had not been made.
    for (const char *other : {"BT80FirstStart", "BT90FirstStart", "KV30FirstStart", "KV35FirstStart"})
        EXPECT_FALSE(setup.Keys.contains(QLatin1String(other))) << other;
}

// Checks relative positions only. A new key inside a group leaves this test untouched, while a
// group that moves past its neighbour fails.
TEST(SysSetupDefaults, GroupsInTheirOrder)
{
    const TRecordingSetup setup = DefineForMainProgram85();
    // An assertion and not an expectation, because first() and at(1) below must not be called on a
    // list that is too short.
    ASSERT_GE(setup.Order.size(), 2);
    EXPECT_EQ(setup.Order.first(), "FirstStart");
    EXPECT_EQ(setup.Order.at(1), "BT85FirstStart");
    EXPECT_EQ(setup.Order.last(), "HBCIVersionBankliste");
    // The first key of each group, and series members in their numbers.
    const char *const chain[] = {
        "LastBackup", "FirmaName", "KunFreifeld1", "KunFreifeld2", "KunFreifeld10", "TaskFreifeld3",
        "KunUmsatzAnzeigen", "ArtNrGross", "AtrANName", "AtrXMLImpAtrArt", "AtrXMLImpURLName5",
        "AtrXMLImpURLTyp1", "AtrExpBeiDrucken", "AtrSamRGTextZeile", "BstBAName", "FensterAbsender", "Eurokurs",
        "Bank1", "BIC3", "IBAN1", "skInternetConnect", "LandInland", "FibuAktiv", "PfadBuchhaltung", "BKProgramm",
        "WebUpdCounter", "WebUpdAboStart", "ArtXMLImpExpShop", "EBayUsePE",
    };
    // Starts below every valid index, so a first key at index 0 would pass as well.
    qsizetype previous = -1;
    for (const char *key : chain) {
        const qsizetype index = setup.Order.indexOf(QLatin1String(key));
        // Also catches a missing key: indexOf then gives -1, which is never greater than previous.
        // As previous becomes -1 afterwards, the next key that exists passes, and one missing key
        // is reported once instead of failing the rest of the chain.
        EXPECT_GT(index, previous) << key;
        previous = index;
    }
}

// Compares a sample from each group by exact spelling, type and text. The order of the rows has no
// meaning here; GroupsInTheirOrder deals with that.
TEST(SysSetupDefaults, TypesAndDefaults)
{
    struct TCase {
        const char *Key, *Kind, *Value;
    };
    // The texts with umlauts are UTF-8 in the source, which is why the loop below converts with
    // fromUtf8. Series are sampled by single members: AtrXMLImpURLKunNrOffset5 must be 2800, so a
    // default shifted by one place within its series is noticed.
    const TCase cases[] = {
        // start and maintenance
        {"FirstStart", "J/N", "J"},
        {"BT85FirstStart", "J/N", "J"},
        {"LastBackup", "integer", "0"},
        {"BackupIntervall", "integer", "5"},
        {"GFixIntervall", "integer", "8"},
        // company
        {"FirmaName", "text", ""},
        {"FirmaGerichtsstand", "text", ""},
        // free-field captions
        {"KunFreifeld1", "text", "Freifeld 1"},
        {"KunFreifeld3", "text", "Händler"},
        {"KunFreifeld4", "text", "Kontakt über"},
        {"KunFreifeld10", "text", "Freifeld 10"},
        {"LfrFreifeld1", "text", "Branche"},
        {"LfrFreifeld6", "text", "Zuverlässig?"},
        {"MabFreifeld5", "text", "Schulabschluß"},
        {"ArtFreifeld1", "text", "Größe"},
        {"ArtFreifeld7", "text", "Hersteller"},
        {"BstFreifeld3", "text", "freies Feld 3"},
        {"ArtsernrFreifeld2", "text", "Freifeld 2"},
        {"TaskFreifeld3", "text", "Freifeld 3"},
        // customers, suppliers, staff
        {"KunUmsatzAnzeigen", "J/N", "J"},
        {"MabName2ToSuchbegriff", "J/N", "N"},
        {"KunFibuKtoNr", "text", "10001"},
        {"KunFibuKtoBis", "text", "7000000"},
        {"LfrFibuKtoNr", "text", ""},
        {"LfrFibuKtoDiffGrenze", "text", "3333"},
        {"LfrFibuKtoBis", "text", "999999"},
        {"LfrFibuKtoDoppelte", "J/N", "N"},
        // articles
        {"ArtText4", "text", "Text 4"},
        {"ArtBezText", "J/N", "J"},
        // sales documents
        {"AtrABName", "text", "Auftragsbest."},
        {"AtrSRName", "text", "Sammelrg."},
        {"AtrABMenBuchen", "text", "N"},
        {"AtrLSMenBuchen", "text", "B"},
        {"AtrRBOPBuchen", "text", "B"},
        {"AtrLSOPBuchen", "J/N", "N"},
        {"AtrAutomSperre", "integer", "0"},
        {"AtrRGSernrEing", "J/N", "J"},
        {"AtrGSSernrBuch", "J/N", "N"},
        // order import
        {"AtrXMLImpAtrArt", "integer", "4"},
        {"AtrXMLImpLfrAdrNrModus", "text", "J"},
        {"AtrXMLImpLfrAdrReadOnly", "J/N", "N"},
        {"AtrXMLImpAdrSuchenFirmaz", "integer", "0"},
        {"AtrXMLImpFileMode", "text", "A"},
        {"AtrXMLImpURLPassword5", "text", ""},
        {"AtrXMLImpURLAtrNrOffset3", "integer", "5400"},
        {"AtrXMLImpURLKunNrOffset5", "integer", "2800"},
        {"AtrXMLImpURLLfrNrOffset1", "integer", "4000"},
        {"AtrXMLImpAmazonAtrID", "integer", "1"},
        // order export
        {"AtrExpName2", "text", "Edi4All"},
        {"AtrExpName3", "text", ""},
        {"AtrExpTyp1", "text", "X"},
        {"AtrExpDateiname1", "text", "RG #Auftrag.Auftragnr.xml"},
        {"AtrExpAppParam2", "text", "/file #exportdatei"},
        {"AtrSamRGTextZeile", "text", "Lieferschein Nr. [#AUFTRAGNR] vom #DATUM"},
        // purchase documents
        {"BstSTName", "text", "Bestell-Storno"},
        {"BstBEMenBuchen", "text", "R"},
        {"BstWEOPBuchen", "J/N", "J"},
        {"BstBASernrEing", "J/N", "N"},
        {"BstSOSernrBuch", "J/N", "J"},
        {"BstExpBeiDruckenBE", "integer", "0"},
        {"MahnFirmenlogoGrafikShow", "J/N", "N"},
        // print texts and units
        {"FensterAbsender", "text", "Musterfirma GmbH   Musterweg 17   23456 Musterhausen"},
        {"Waehrung", "text", "Euro"},
        {"DezStGPreisDruck", "integer", "2"},
        {"Eurokurs", "decimal", "1.95583"},
        // own bank accounts: empty, no sample goes out on a document
        {"Bank2", "text", ""},
        {"BLZ3", "text", ""},
        {"KtoNr2", "text", ""},
        {"IBAN3", "text", ""},
        {"BLZStellen", "integer", "8"},
        // internet, countries
        {"skInternetConnect", "text", "PH"},
        {"HTTPProxyPassword", "text", ""},
        {"WebUpdateURL", "text", "https://www.brelvik.de/updates/tessaro/version.json"},
        {"WebUpdateUser", "text", ""},
        {"WebUpdatePassword", "text", "q2w9r3t7"},
        {"LandEUAusland", "text", "A,L,NL,B,FR,F,E,I,DK,EE,LV,LT,MT,PL,SK,SL,CZ,HU,CY,BG,CR,FIN,GR,H,IRL,M,P,RO,SE,SLO"},
        // accounting
        {"LedranoMandantNr", "integer", "0"},
        {"LedranoMandantName", "text", ""},
        {"FibuZABeleg", "text", "AR[#AUFTRAGNR]"},
        {"FibuBEBuchtext", "text", "RG #RGNR vom #RGDATUM #KDNNR #ARTIKELNR"},
        {"Bu_ErlKtoBar", "text", "8100"},
        {"DatevKLen", "integer", "4"},
        {"DatevSachbearbeiter", "text", "4"},
        // banking files, web update
        {"BKLAVerwendungszweck2", "text", "KdNr [#KUNDENNR]"},
        {"BKUBGSVerwendungszweck1", "text", "Gutschrift #AUFTRAGNR vom #DATUM"},
        {"BKUBZahlungstermin", "integer", "2"},
        {"BKUBGSLetztesDatum", "date-time", "0"},
        {"WebUpdKV3Counter", "integer", "0"},
        // shop exchange
        {"ArtXMLExpKategorieTessaro", "text", "B"},
        {"ArtXMLExpFFHersteller", "integer", "7"},
        {"ArtXMLImpTextfeld", "text", "2"},
        {"ArtXMLImpFFBildDatei", "integer", "0"},
        // eBay, bank-statement matching
        {"EBayLastLand", "text", "D"},
        {"EBayFTPPassword", "text", ""},
        {"HBCIGewichtAtrNr", "integer", "4"},
        {"HBCIGewichtBetrag", "integer", "3"},
        {"HBCIAnzahlTage", "integer", "365"},
        {"HBCIWorteIgnoreList", "text", "GMBH,HERR,FRAU"},
        {"HBCIVersionBankliste", "date-time", "0"},
    };
    const TRecordingSetup setup = DefineForMainProgram85();
    for (const TCase &c : cases) {
        // Names the key in the message of any failure in this pass of the loop, as the
        // expectations below show only the differing texts.
        SCOPED_TRACE(c.Key);
        // Must come before the look-up, which answers a missing key with empty texts: a row
        // expecting "" would then match in Value. The assertion also ends the test at the first
        // key that is missing.
        ASSERT_TRUE(setup.Keys.contains(QString::fromUtf8(c.Key)));
        const TRecordedKey recorded = setup.Keys.value(QString::fromUtf8(c.Key));
        EXPECT_EQ(recorded.Kind, QString::fromUtf8(c.Kind));
        EXPECT_EQ(recorded.Value, QString::fromUtf8(c.Value));
    }
}

// The default is the current time and has no fixed value to compare with, so the clock is read on
// both sides of the definition and the recorded moment must lie between the two, ends included.
TEST(SysSetupDefaults, AboStartIsTheMomentOfDefinition)
{
    const QDateTime before = QDateTime::currentDateTime();
    const TRecordingSetup setup = DefineForMainProgram85();
    const QDateTime after = QDateTime::currentDateTime();
    const TRecordedKey start = setup.Keys.value(QStringLiteral("WebUpdAboStart"));
    EXPECT_EQ(start.Kind, "date-time");
    // Parsed with the same format the recorder wrote. Without milliseconds a definition at
    // 10:00:00.250 would come back as 10:00:00.000 and lie before a start taken at 10:00:00.240.
    const QDateTime at = QDateTime::fromString(start.Value, Qt::ISODateWithMs);
    EXPECT_TRUE(before <= at && at <= after) << qPrintable(start.Value);
}

// Walks the rows of the country table and asks for agreement both ways: a member must be in the
// setting, any other country must not. Codes in the setting that have no row in the table are not
// looked at. A member added to the table has to be added to this list and to the default.
TEST(SysSetupDefaults, TheOtherEUCountriesAreEveryMemberOfTheCountryTableButHome)
{
    // Intra-community tax treatment depends on this list: a member left out
    // would be invoiced like a country outside the EU.
    const QStringList members = {QStringLiteral("A"),   QStringLiteral("B"),  QStringLiteral("BG"),
                                 QStringLiteral("CR"),  QStringLiteral("CY"), QStringLiteral("CZ"),
                                 QStringLiteral("DK"),  QStringLiteral("E"),  QStringLiteral("F"),
                                 QStringLiteral("FIN"), QStringLiteral("GR"), QStringLiteral("H"),
                                 QStringLiteral("I"),   QStringLiteral("IRL"), QStringLiteral("L"),
                                 QStringLiteral("M"),   QStringLiteral("NL"), QStringLiteral("P"),
                                 QStringLiteral("PL"),  QStringLiteral("RO"), QStringLiteral("SE"),
                                 QStringLiteral("SL")};
    const TRecordingSetup setup = DefineForMainProgram85();
    // Split at the bare comma without trimming, so a blank after a comma in the default would make
    // " NL" a different code from "NL" and fail.
    const QStringList eu = setup.Keys.value(QStringLiteral("LandEUAusland")).Value.split(u',');
    EXPECT_EQ(setup.Keys.value(QStringLiteral("LandInland")).Value, QStringLiteral("D"));
    // D is missing from members on purpose: its row therefore demands that the home country is not
    // in the setting.
    for (const TLandDefault &land : DefaultLaender())
        EXPECT_EQ(eu.contains(land.Landeskuerzel), members.contains(land.Landeskuerzel))
            << land.Landeskuerzel.toStdString() << " " << land.Land.toStdString();
}

// Takes the widths from the declared SETUP table instead of repeating them as numbers, so the test
// follows a changed column.
TEST(SysSetupDefaults, KeysAndDefaultsFitTheTable)
{
    TZNMetaConnection connection;
    CreateSchemaTables(connection);
    const TZNMetaTable *table = connection.FindTable(QStringLiteral("SETUP"));
    // Ends the test before the pointer is used below.
    ASSERT_NE(table, nullptr);
    const int keyWidth = table->Fields.Find(QStringLiteral("SCHLUESSEL"))->Size;
    const int valueWidth = table->Fields.Find(QStringLiteral("WERT"))->Size;

    const TRecordingSetup setup = DefineForMainProgram85();
    for (const QString &key : setup.Order) {
        // A text exactly as long as its column still fits. For numbers, flags and date-times it is
        // the recorder's text form that is measured.
        EXPECT_LE(key.size(), keyWidth) << qPrintable(key);
        EXPECT_LE(setup.Keys.value(key).Value.size(), valueWidth) << qPrintable(key);
    }
}

// Asks FirstStartFlagKey directly with a product of its own making, so the program data is not
// touched and nothing has to be restored.
TEST(SysSetupDefaults, FirstStartFlagByProductAndVersion)
{
    struct TCase {
        quint8 Produkt;
        int Major, Minor;
        const char *Key;
    };
    // Product and version must both match. 8.5 gives BT85FirstStart for product 1 but nothing for
    // products 2 and 3, and 3.0 belongs to product 2 only. An unlisted combination such as 1 with
    // 9.5 gives the empty text, not the flag of the nearest version.
    const TCase cases[] = {
        {1, 8, 0, "BT80FirstStart"}, {1, 8, 5, "BT85FirstStart"}, {1, 9, 0, "BT90FirstStart"},
        {2, 3, 0, "KV30FirstStart"}, {2, 3, 5, "KV35FirstStart"}, {1, 9, 5, ""},
        {1, 3, 0, ""},               {2, 8, 5, ""},               {3, 8, 5, ""},
        {0, 1, 0, ""},
    };
    for (const TCase &c : cases) {
        TProductVersion product;
        product.Produkt = c.Produkt;
        product.VersionMajor = c.Major;
        product.VersionMinor = c.Minor;
        EXPECT_EQ(FirstStartFlagKey(product), QLatin1String(c.Key))
            << int(c.Produkt) << " " << c.Major << "." << c.Minor;
    }
}

// A row is a type, a list of names and a list of defaults. A name like "A1..3" stands for A1, A2
// and A3, and each expanded name takes the next default in turn.
TEST(SysSetupDefaults, FaultyTableRowsAreRefused)
{
    TRecordingSetup setup;
    using enum TSetupKind;
    // Three names but two defaults: the counts after expansion must agree.
    EXPECT_THROW(WriteSetupRows(setup, {{Text, {"A1..3"}, {"x", "y"}}}), std::logic_error);
    // A range has to run upwards; it is refused, not read as empty or turned round.
    EXPECT_THROW(WriteSetupRows(setup, {{Text, {"A3..1"}, {""}}}), std::logic_error);
    // The text of a default must suit its type: J is no integer.
    EXPECT_THROW(WriteSetupRows(setup, {{Integer, {"A"}, {"J"}}}), std::logic_error);
    // Only the lower case of the letter is wrong here, so the flags are read with regard to case.
    EXPECT_THROW(WriteSetupRows(setup, {{JaNein, {"A"}, {"j"}}}), std::logic_error);
    // A written-out date is not accepted as the default of a date-time row.
    EXPECT_THROW(WriteSetupRows(setup, {{DateTime, {"A"}, {"01.01.2000"}}}), std::logic_error);

    // Numbers are counted, not compared as text, so 9 is followed by 10 and 11. These take 1, 2
    // and 3, which leaves 4 for Einzeln.
    WriteSetupRows(setup, {{Integer, {"Offset9..11", "Einzeln"}, {"1", "2", "3", "4"}}});
    // The same recorder was used for the refused rows above, so this also requires that none of
    // them wrote a key before it threw: "A1..3" must not have left A1 behind.
    EXPECT_EQ(setup.Order, QStringList({"Offset9", "Offset10", "Offset11", "Einzeln"}));
    EXPECT_EQ(setup.Keys.value("Offset11").Value, "3");
    EXPECT_EQ(setup.Keys.value("Einzeln").Value, "4");
}

// Goes through the states in turn on one registry file: no key, key without the value, a folder
// text, and a value of the wrong type. Each step builds on what the step before has written.
TEST_F(SysSetupRegistry, PfadBuchhaltungFromTheAccountingInstallation)
{
    EXPECT_EQ(DefinedPfadBuchhaltung(), "");
    WriteHalvexValue(QStringLiteral("Version"), QStringLiteral("4.0"));
    EXPECT_EQ(DefinedPfadBuchhaltung(), ""); // key without the value
    WriteHalvexValue(QStringLiteral("Pfad"), QStringLiteral("/srv/halvex/Daten/"));
    // The folder is taken over as it stands, with its closing slash.
    EXPECT_EQ(DefinedPfadBuchhaltung(), "/srv/halvex/Daten/");

    // A number under that name is no folder: the defaults go on without one.
    TzdRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // Opened without leave to create: the key must be there from the writes above.
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Brelvik\\Halvex\\4.0"), false));
    // Replaces the text under the same name by an integer. The definition must neither throw nor
    // come back with "7".
    registry.WriteInteger(QStringLiteral("Pfad"), 7);
    EXPECT_EQ(DefinedPfadBuchhaltung(), "");
}

// Reading a default must not change the registry. The definition has to run first, since the check
// is about what it leaves behind.
TEST_F(SysSetupRegistry, LookingForTheAccountingLeavesNoKeyBehind)
{
    EXPECT_EQ(DefinedPfadBuchhaltung(), "");
    TzdRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // Asks for the parent and not for 4.0, so that a half-created path would be noticed too.
    EXPECT_FALSE(registry.KeyExists(QStringLiteral("Software\\Brelvik\\Halvex")));
}
