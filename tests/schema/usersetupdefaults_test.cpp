// The per-user settings keys: every key once, fitting the SETUP columns, with
// its type and default.

#include "base/bcd.h"
#include "db/znmetaconnection.h"
#include "db/znmetatable.h"
#include "schema/schemadeclarations.h"
#include "schema/setupdefaults.h"

#include <QSet>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

// Names the writing method a key came through, since the QVariant beside it does not say that a
// decimal was recorded as text.
enum class TKind { Text, Integer, JN, DateTime, Decimal };

// One definition with its value in native form, so the expected values can be written as numbers,
// flags and texts.
struct TUserKey {
    QString Key;
    TKind Kind;
    QVariant Value;
};

// Records every definition in order, as a store would see them on a fresh
// database.
class TUserRecordingSetup : public ISetupDefaults {
public:
    void ws(const QString &key, const QString &value) override { Add(key, TKind::Text, value); }
    void wi(const QString &key, int value) override { Add(key, TKind::Integer, value); }
    void wb(const QString &key, bool value) override { Add(key, TKind::JN, value); }
    void wd(const QString &key, const QDateTime &value) override
    {
        Add(key, TKind::DateTime, value);
    }
    // TBcd is recorded as text. DefinesEveryKeyOnceFittingTheTable requires that no user key comes
    // this way at all.
    void wf(const QString &key, const TBcd &value) override
    {
        Add(key, TKind::Decimal, value.ToString());
    }

    // Searches without regard to case and returns the first match, or nullptr if there is none.
    // The pointer leads into Keys and may dangle once another key is defined. A caller that cares
    // about the spelling has to compare Key itself.
    const TUserKey *Find(const QString &key) const
    {
        for (const TUserKey &recorded : Keys)
            if (recorded.Key.compare(key, Qt::CaseInsensitive) == 0)
                return &recorded;
        return nullptr;
    }

    // A list and not a hash, so that a key defined twice stays visible as two entries and the
    // order is kept.
    QList<TUserKey> Keys;

private:
    // Does not check for duplicates; the test that counts the keys does that over the finished
    // list.
    void Add(const QString &key, TKind kind, const QVariant &value)
    {
        Keys.append({key, kind, value});
    }
};

// Declares the whole schema in a connection of its own and returns only the number, so nothing
// refers to the connection after the return.
int SetupWidth(const char *column)
{
    TZNMetaConnection connection;
    CreateSchemaTables(connection);
    return connection.FindTable(QStringLiteral("SETUP"))->Fields.Find(QLatin1String(column))->Size;
}

} // namespace

// Goes over the finished recording once and checks number, uniqueness and width together. A new
// user key needs the count below raised by one.
TEST(UserSetupDefaults, DefinesEveryKeyOnceFittingTheTable)
{
    TUserRecordingSetup setup;
    DefineUserSetupDefaults(setup);

    // The 236 keys of the tables, the first-start flag and the dialler's
    // hotline and dial command.
    EXPECT_EQ(setup.Keys.size(), 239);
    // Both widths are fetched ahead of the loop because every call of SetupWidth builds the schema
    // anew.
    const int keyWidth = SetupWidth("SCHLUESSEL");
    const int valueWidth = SetupWidth("WERT");
    QSet<QString> seen;
    for (const TUserKey &recorded : setup.Keys) {
        SCOPED_TRACE(qPrintable(recorded.Key));
        // Compared in upper case, so keys that differ only in case count as the same one. The
        // check must stand before the insert, or each key would meet itself.
        EXPECT_TRUE(!seen.contains(recorded.Key.toUpper())) << "defined twice";
        seen.insert(recorded.Key.toUpper());
        EXPECT_LE(recorded.Key.size(), keyWidth);
        EXPECT_NE(recorded.Kind, TKind::Decimal);
        // Only text defaults are measured against the column; the other types have no free length
        // here.
        if (recorded.Kind == TKind::Text) {
            EXPECT_LE(recorded.Value.toString().size(), valueWidth);
        }
    }
    // Fixes the two ends of the order. The keys between them are not checked for their position.
    EXPECT_EQ(setup.Keys.first().Key, "FirstStart");
    EXPECT_EQ(setup.Keys.last().Key, "HBCIMaxZeilen");
    // Company-wide keys are not part of a user's scope.
    EXPECT_EQ(setup.Find("KunFreifeld1"), nullptr);
    // A second company key, this one a decimal there. Find ignores case, so another spelling would
    // be caught as well.
    EXPECT_EQ(setup.Find("Eurokurs"), nullptr);
}

// Checks single keys of each group for exact spelling, type and value. A changed default has to be
// changed in this table too, while a new key need not be added.
TEST(UserSetupDefaults, SampleDefaultsOfEveryGroup)
{
    struct TCase {
        const char *Key;
        TKind Kind;
        QVariant Value;
    };
    // Similar keys are listed side by side where their defaults differ, such as AtrposEANAnzeigen
    // with false and BstposEANAnzeigen with true, so that a mix-up of two neighbours is noticed.
    const TCase cases[] = {
        {"FirstStart", TKind::JN, true},
        // Desktop and main window
        {"DesktopRestore", TKind::Text, "M"},
        {"TaskbarHide", TKind::JN, false},
        {"TaskbarPosition", TKind::Text, "B"},
        {"SidebarBeginColorBT8", TKind::Integer, 159},
        {"SidebarEndColorBT8", TKind::Integer, 737266},
        {"SidebarTextColorBT8", TKind::Integer, 16777215},
        {"SidebarFillStyleBT8", TKind::Integer, 2},
        {"Msg.QryCloseAppBT", TKind::JN, true},
        // Addresses
        {"AdrLetzterKontaktOnKontakt", TKind::JN, true},
        {"AdrDublettenCheck", TKind::Text, "K"},
        {"AdrDublettenCheckStdName", TKind::JN, false},
        {"AdrDublettenCheckStdPLZ", TKind::JN, true},
        {"AdrDublettenCheckStdGeburtstag", TKind::JN, false},
        {"AdrDublettenCheckStdName2", TKind::JN, true},
        {"AdrDublettenCheckStdOrt", TKind::JN, false},
        {"MabSuchIndexZiel", TKind::Text, "N"},
        {"LfrFltMaxQuestion", TKind::Integer, 200},
        {"KontaktlisteCursor", TKind::Integer, 0},
        // Articles and stock
        {"ArtTextbutton", TKind::Integer, 1},
        {"ArtUmsatzAnzeigen", TKind::JN, true},
        {"ArtCopyStlst", TKind::JN, true},
        {"ArtCopyBild", TKind::JN, false},
        {"ArtCopyAufruf", TKind::JN, true},
        {"ArtbuchFltLager", TKind::Text, "Alle Lager"},
        {"ArtbuchFltArt", TKind::Text, "Alle Arten"},
        // Sales and purchase documents
        {"OPBstKartei", TKind::Integer, 0},
        {"AtrErtragProzAnzeigen", TKind::JN, true},
        {"AtrposEANAnzeigen", TKind::JN, false},
        {"BstposEANAnzeigen", TKind::JN, true},
        {"AtrGeaendertAmTage1", TKind::Integer, 5},
        {"AtrGeaendertAmTage2", TKind::Integer, 30},
        {"BstGeaendertAmTage1", TKind::Integer, 5},
        {"BstGeaendertAmTage2", TKind::Integer, 30},
        {"BstZahlBedUebernehmen", TKind::Text, "F"},
        {"BstArtNotExitsHinweis", TKind::JN, true},
        {"BstEKToArtikelpreise", TKind::JN, false},
        {"BstLfrDSEintragen", TKind::Integer, 0},
        {"AtrArtDefStSatz", TKind::Text, "1"},
        {"BstArtsuchemax", TKind::Integer, 50},
        {"BstArtEANSuche", TKind::Integer, 1},
        {"AtrSortAtrposSortierung", TKind::Text, "AG"},
        {"BstSortAtrposTitle", TKind::Text, "Artikelgruppe: #Artikelgruppe"},
        // Printing, documents and fonts
        {"EMailAnlagenPfad", TKind::Text, ""},
        {"DruckenSMPTText", TKind::JN, true},
        {"DokumenteExtraView", TKind::Text, "D"},
        {"EditFontName", TKind::Text, "tahoma"},
        {"LabelFontSize", TKind::Integer, 8},
        {"EditFontStrikeout", TKind::JN, false},
        {"LabelFontColor", TKind::Integer, -16777208},
        {"EditFontColor", TKind::Integer, -16777208},
        {"SeriesLetterDefaults.Unicode", TKind::JN, true},
        // Statistics
        {"vqStatisikOpt", TKind::Integer, 2},
        {"vqStatistikTopTenCnt", TKind::Integer, 10},
        {"vqStatistikVerglZeitraum", TKind::Integer, 0},
        // Telephony and web update
        {"TelAmtskennziffer", TKind::Text, ""},
        {"TelTimeoutValue", TKind::Integer, 60},
        {"SondrixStop", TKind::JN, false},
        // Sibling products and later functions
        {"ShowSidebarKV35", TKind::Integer, 2},
        {"Msg.QryCloseAppKV", TKind::JN, true},
        {"SidebarBeginColorKV3", TKind::Integer, 8388608},
        {"SidebarTextColorKV3", TKind::Integer, 16777215},
        {"AdrLetzterKontaktOnRcvMail", TKind::JN, false},
        {"ArtEKPreisAnzeigen", TKind::JN, true},
        {"DruckenMAPIClient", TKind::Text, ""},
        {"skWebUpdTage", TKind::Integer, 5},
        {"EBayVGStandortland", TKind::Integer, 7},
        {"EBayVGVIArt1", TKind::Integer, 15},
        {"EBayVGVIArt3", TKind::Integer, 15},
        {"EBayVGVIPreis2", TKind::Text, ""},
        {"EBayVGVIWAPreis3", TKind::Text, ""},
        {"SXPBlackoutFilter", TKind::JN, false},
        {"SXPSwitchBack", TKind::JN, true},
        {"SXPTimeForProtokoll", TKind::Integer, 10},
        {"SXPLandesvorwahl", TKind::Text, "49"},
        {"HBCIColorZuordVoll", TKind::Integer, 14737632},
        {"HBCIColorZuordZuviel", TKind::Integer, 13165051},
        {"HBCIColorZuordZuwenig", TKind::Integer, 13685230},
        {"HBCIColorZuordKeine", TKind::Integer, 16777215},
    };

    TUserRecordingSetup setup;
    DefineUserSetupDefaults(setup);
    for (const TCase &c : cases) {
        // Puts the key's name into the messages of this pass, as the comparisons below do not
        // mention it.
        SCOPED_TRACE(c.Key);
        const TUserKey *recorded = setup.Find(c.Key);
        // Ends the test at the first missing key, because recorded is dereferenced from here on.
        ASSERT_NE(recorded, nullptr);
        // Needed in addition to the look-up, which accepts any mixture of upper and lower case.
        EXPECT_EQ(recorded->Key, c.Key); // spelled as the readers spell it
        // Compared on its own, because QVariant can convert between types when it compares and
        // equal values alone would not prove the type.
        EXPECT_EQ(recorded->Kind, c.Kind);
        EXPECT_EQ(recorded->Value, c.Value);
    }
    // A series covers exactly its numbers.
    EXPECT_EQ(setup.Find("EBayVGVIArt4"), nullptr);
    // The same check for a series that ends at 2.
    EXPECT_EQ(setup.Find("AtrGeaendertAmTage3"), nullptr);
}

// Separates the one date-time that takes the current moment from those that start empty.
TEST(UserSetupDefaults, DateTimesTakenWhenDefined)
{
    // The clock is read on both sides of the definition, so the test needs no fixed time and does
    // not depend on how long the definition takes.
    const QDateTime before = QDateTime::currentDateTime();
    TUserRecordingSetup setup;
    DefineUserSetupDefaults(setup);
    const QDateTime after = QDateTime::currentDateTime();

    // Collects the date-time keys in the order of their definition. The comparison below is with
    // the full list, so a further date-time key fails here until it is added and its default has
    // been thought about.
    QStringList dateTimeKeys;
    for (const TUserKey &recorded : setup.Keys)
        if (recorded.Kind == TKind::DateTime)
            dateTimeKeys << recorded.Key;
    EXPECT_EQ(dateTimeKeys, QStringList({"skWebUpdLastUpdate", "LastExport", "LastSeriesAction"}));

    // Used without a check for nullptr, as the list just compared names this key.
    const QDateTime lastUpdate = setup.Find("skWebUpdLastUpdate")->Value.toDateTime();
    EXPECT_GE(lastUpdate, before);
    EXPECT_LE(lastUpdate, after);
    // Date 0: never exported, no series action yet.
    EXPECT_TRUE(setup.Find("LastExport")->Value.toDateTime().isNull());
    // A null date-time stands for "not yet". The current moment here would claim a series action
    // that never took place.
    EXPECT_TRUE(setup.Find("LastSeriesAction")->Value.toDateTime().isNull());
}
