// The Paradox reader over tables that pxlib writes in the test: key order,
// named indexes, ranges, FindKey, counts, code pages, memos, encryption and
// the files it refuses.

#include "base/pdxtable.h"
#include "common/pdxfixture.h"

#include "base/bcd.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Kunden.DB as the steps read it: key Art + Nr, stored out of order.
TPdxFixture KundenFixture()
{
    TPdxFixture f;
    f.Columns = {{"Art", 'A', 1}, {"Nr", 'A', 10}, {"Name", 'A', 30}, {"Seit", 'D'}, {"Umsatz", 'N'}};
    f.PrimaryKeys = 2;
    f.Rows = {{"L", "     10", "Lieferant Zehn", QDate(2001, 5, 1), 12.5},
              {"K", "     20", "Kunde Zwanzig", QDate(1999, 12, 31), 0.1},
              {"K", "      5", "Kunde Fünf", QVariant(), QVariant()},
              {"M", "      1", "Mitarbeiter", QDate(2004, 2, 29), 99999999999.99},
              {"K", "     12", "Kunde Zwölf", QDate(2006, 11, 24), -3.3}};
    return f;
}

QStringList Column(TPdxTable &t, const QString &field)
{
    QStringList values;
    for (t.First(); !t.Eof(); t.Next())
        values << t.AsString(field).trimmed();
    return values;
}

class PdxTableTest : public ::testing::Test {
protected:
    QTemporaryDir Dir;
};

TEST_F(PdxTableTest, ReadsRowsInPrimaryKeyOrderWithTheirValues)
{
    WritePdxTable(Dir.path(), "kunden.db", KundenFixture());
    TPdxTable t;
    // File names match without regard to case, folders take "\" as well.
    t.Open(Dir.path() + "\\", "Kunden.DB");
    EXPECT_EQ(t.RecordCount(), 5);
    EXPECT_EQ(t.PrimaryKeyFields(), 2);
    EXPECT_EQ(Column(t, "NR"), QStringList({"5", "12", "20", "10", "1"}));
    ASSERT_TRUE(t.FindKey({"M", "      1"}));
    EXPECT_EQ(t.Value("Seit").toDate(), QDate(2004, 2, 29));
    EXPECT_EQ(t.Value("Umsatz").value<TBcd>().ToString(2), "99999999999.99");
    ASSERT_TRUE(t.FindKey({"K", "      5"}));
    EXPECT_FALSE(t.Value("Seit").isValid()) << t.Value("Seit").toString().toStdString();
    EXPECT_FALSE(t.Value("Umsatz").isValid());
    EXPECT_EQ(t.AsString("Name"), QString::fromUtf8("Kunde Fünf"));
    EXPECT_FALSE(t.FindKey({"X"}));
    EXPECT_EQ(t.AsString("Name"), QString::fromUtf8("Kunde Fünf")); // position kept
}

TEST_F(PdxTableTest, RangesOnLeadingKeyColumns)
{
    WritePdxTable(Dir.path(), "Kunden.DB", KundenFixture());
    TPdxTable t;
    t.Open(Dir.path(), "Kunden.DB");
    struct Case {
        QVariantList From, To;
        QStringList Nr;
    } cases[] = {
        {{"K"}, {"K"}, {"5", "12", "20"}},
        {{"k"}, {"L"}, {"5", "12", "20", "10"}},                      // without regard to case
        {{"K", "     12"}, {"K", "     20"}, {"12", "20"}},           // Art and Nr
        {{"Z"}, {"Z"}, {}},
    };
    for (const Case &c : cases) {
        t.SetRange(c.From, c.To);
        EXPECT_EQ(Column(t, "Nr"), c.Nr) << c.From.first().toString().toStdString();
        EXPECT_EQ(t.RecordCount(), c.Nr.size());
    }
    t.CancelRange();
    EXPECT_EQ(t.RecordCount(), 5);
}

// A table saved without its key is read in the order of its file: a range
// or key over columns that order lacks is refused (it matched every row);
// ordered by named columns, the range holds. A keyed table keeps its key.
TEST_F(PdxTableTest, AnUnkeyedTableRefusesRangesUntilOrderedByNamedColumns)
{
    TPdxFixture unkeyed = KundenFixture();
    unkeyed.PrimaryKeys = 0;
    WritePdxTable(Dir.path(), "Ohne.DB", unkeyed);
    TPdxTable t;
    t.Open(Dir.path(), "Ohne.DB");
    EXPECT_THROW(t.SetRange({"K", "     12"}, {"K", "     12"}), EPdxError);
    EXPECT_THROW(t.FindKey({"K"}), EPdxError);
    t.SetIndexFieldNamesWhenUnkeyed({"Art", "Nr"});
    t.SetRange({"K", "     12"}, {"K", "     12"});
    EXPECT_EQ(Column(t, "Name"), QStringList{QString::fromUtf8("Kunde Zwölf")});

    WritePdxTable(Dir.path(), "Kunden.DB", KundenFixture());
    TPdxTable keyed;
    keyed.Open(Dir.path(), "Kunden.DB");
    keyed.SetIndexFieldNamesWhenUnkeyed({"Name"});
    EXPECT_EQ(keyed.IndexFields(), (QStringList{"Art", "Nr"}));
}

// The positions of one document among many: the range bounds its rows
// exactly, also where keys repeat, differ in case or are empty.
TEST_F(PdxTableTest, RangesAmongManyRowsAndEmptyKeys)
{
    TPdxFixture positions;
    positions.Columns = {{"Auftragnr", 'A', 10}, {"Pos", 'N'}};
    positions.PrimaryKeys = 2;
    for (int doc = 50; doc >= 1; --doc)
        for (int pos = 1; pos <= 3; ++pos)
            positions.Rows.push_back({QStringLiteral("D%1").arg(doc, 2, 10, QLatin1Char('0')), double(pos)});
    positions.Rows.push_back({QString(), 7.0});
    positions.Rows.push_back({QString(), 8.0});
    WritePdxTable(Dir.path(), "AtrPos.db", positions);
    TPdxTable t;
    t.Open(Dir.path(), "AtrPos.db");
    const struct {
        QVariantList From, To;
        int Count;
        QString FirstPos;
    } cases[] = {
        {{"D07"}, {"D07"}, 3, "1"},
        {{"d10"}, {"D11"}, 6, "1"},
        {{"D07", 2}, {"D07", 3}, 2, "2"},
        {{"D50"}, {"D99"}, 3, "1"},
        {{"D00"}, {"D00"}, 0, ""},
        {{QVariant()}, {QVariant()}, 2, "7"},
    };
    for (const auto &c : cases) {
        t.SetRange(c.From, c.To);
        EXPECT_EQ(t.RecordCount(), c.Count) << c.From.first().toString().toStdString();
        EXPECT_EQ(Column(t, "Pos").value(0), c.FirstPos) << c.From.first().toString().toStdString();
    }
    t.CancelRange();
    ASSERT_TRUE(t.FindKey({"d25", 2}));
    EXPECT_EQ(t.RecNo(), 2 + 24 * 3 + 1);
    EXPECT_FALSE(t.FindKey({"D25", 4}));
    EXPECT_EQ(t.RecNo(), 2 + 24 * 3 + 1); // position kept
}

TEST_F(PdxTableTest, NamedIndexesSortOnTheirColumns)
{
    TPdxFixture preise;
    preise.Columns = {{"Kundennr", 'A', 10}, {"Artikelnr", 'A', 15}, {"Preis", 'N'}};
    preise.PrimaryKeys = 2;
    preise.Rows = {{"1", "B-2", 3.0}, {"2", "A-1", 2.0}, {"1", "A-1", 1.0}, {"3", "C-3", 4.0}};
    WritePdxTable(Dir.path(), "KunPreis.db", preise);
    TPdxTable t;
    t.Open(Dir.path(), "KUNPREIS.DB");
    t.SetIndexName("KunPreisArt");
    EXPECT_EQ(t.IndexFields(), QStringList{"Artikelnr"});
    EXPECT_EQ(Column(t, "Preis"), QStringList({"1", "2", "3", "4"}));
    t.SetRange({"A-1"}, {"B-2"});
    EXPECT_EQ(t.RecordCount(), 3);
    ASSERT_TRUE(t.FindKey({"B-2"}));
    EXPECT_EQ(t.AsString("Kundennr"), "1");
    t.SetIndexName("");
    EXPECT_EQ(Column(t, "Preis"), QStringList({"1", "3", "2", "4"}));
    EXPECT_THROW(t.SetIndexName("Unbekannt"), EPdxError);
}

TEST_F(PdxTableTest, TextsAndMemosFromTheTablesCodePage)
{
    // The German letters in every code page, and letters only the one has.
    const struct {
        int Codepage;
        const char *Own;
    } cases[] = {{437, "½ ñ £ É"}, {850, "Ø ½ ã Â"}, {852, "Łódź Český"}, {1252, "€ Œ š ©"}};
    for (const auto &c : cases) {
        TPdxFixture f;
        f.Columns = {{"Nr", 'L'}, {"Name", 'A', 20}, {"Eigen", 'A', 20}, {"Notiz", 'M', 20}};
        f.PrimaryKeys = 1;
        f.Codepage = c.Codepage;
        f.Rows = {{1, QString::fromUtf8("Müller Größe Ärger"), QString::fromUtf8(c.Own),
                   QString::fromUtf8("Eine längere Notiz über Öl und Süßes,\r\ndie nicht in den Datensatz passt.")}};
        const QString folder = Dir.filePath(QString::number(c.Codepage));
        WritePdxTable(folder, "Kontakte.db", f);
        TPdxTable t;
        t.Open(folder, "Kontakte.db");
        EXPECT_EQ(t.Codepage(), c.Codepage);
        t.First();
        EXPECT_EQ(t.AsString("Name"), QString::fromUtf8("Müller Größe Ärger")) << c.Codepage;
        EXPECT_EQ(t.AsString("Eigen"), QString::fromUtf8(c.Own)) << c.Codepage;
        EXPECT_EQ(t.AsString("Notiz"),
                  QString::fromUtf8("Eine längere Notiz über Öl und Süßes,\r\ndie nicht in den Datensatz passt."));
    }
}

// The bytes a DOS program stored: 0x81 and 0x84 are "ü" and "ä" in code
// page 437, not the Windows letters of those bytes.
TEST_F(PdxTableTest, DosBytesReadAsTheirCodePageSaysAndUnknownCodePagesAreRefused)
{
    TPdxFixture f;
    f.Columns = {{"Name", 'A', 20}};
    f.Codepage = 437;
    f.Rows = {{QByteArray("M\x81ller")}, {QByteArray("H\x84ndler \xe1")}};
    WritePdxTable(Dir.path(), "Kunden.db", f);
    TPdxTable t;
    t.Open(Dir.path(), "Kunden.db");
    EXPECT_EQ(Column(t, "Name"), QStringList({QString::fromUtf8("Müller"), QString::fromUtf8("Händler ß")}));

    f.Codepage = 999;
    WritePdxTable(Dir.path(), "Liefer.db", f);
    try {
        t.Open(Dir.path(), "Liefer.db");
        ADD_FAILURE() << "a table in code page 999 opened";
    } catch (const EPdxError &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Die Tabelle \"Liefer\" lässt sich nicht lesen")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Codepage 999"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(t.Active());
}

// Dates, times and time stamps as pxlib writes them: the first and the last
// day of a year, leap days, midnight and the last millisecond of a day, and
// the hour the German clock skips in spring. A time stamp is the wall clock
// the table holds, kept in UTC on any desktop.
TEST_F(PdxTableTest, DatesTimesAndMomentsReadAsPxlibWroteThem)
{
    const QDateTime moments[] = {
        {QDate(2006, 1, 1), QTime(0, 0), Qt::UTC},         {QDate(2006, 12, 31), QTime(23, 59, 59, 999), Qt::UTC},
        {QDate(2004, 2, 29), QTime(12, 30, 15), Qt::UTC}, {QDate(2000, 2, 29), QTime(8, 0), Qt::UTC},
        {QDate(1900, 3, 1), QTime(0, 0, 1), Qt::UTC},      {QDate(2100, 12, 31), QTime(18, 45), Qt::UTC},
        {QDate(2026, 3, 29), QTime(2, 30), Qt::UTC},
    };
    TPdxFixture f;
    f.Columns = {{"Nr", 'S'}, {"Datum", 'D'}, {"Zeit", 'T'}, {"Moment", '@'}};
    f.PrimaryKeys = 1;
    for (int i = 0; i < int(std::size(moments)); ++i)
        f.Rows.push_back({i + 1, moments[i].date(), moments[i].time(), moments[i]});
    WritePdxTable(Dir.path(), "Aufgaben.db", f);
    TPdxTable t;
    t.Open(Dir.path(), "Aufgaben.db");
    for (int i = 0; i < int(std::size(moments)); ++i) {
        const std::string shown = moments[i].toString(Qt::ISODateWithMs).toStdString();
        ASSERT_TRUE(t.FindKey({i + 1})) << shown;
        EXPECT_EQ(t.Value("Datum"), QVariant(moments[i].date())) << shown;
        EXPECT_EQ(t.Value("Zeit"), QVariant(moments[i].time())) << shown;
        EXPECT_EQ(t.Value("Moment"), QVariant(moments[i])) << shown;
    }
}

// An empty field is empty whatever its type; a zero is a zero.
TEST_F(PdxTableTest, EmptyFieldsOfEveryTypeReadAsEmpty)
{
    TPdxFixture f;
    f.Columns = {{"Nr", 'S'},    {"Lang", 'L'},   {"Kurz", 'S'},   {"Zahl", 'N'},  {"Datum", 'D'},
                 {"Zeit", 'T'},  {"Moment", '@'}, {"Text", 'A', 10}, {"Notiz", 'M'}};
    f.PrimaryKeys = 1;
    f.Rows = {{1},
              {2, 0, 0, 0.0, QVariant(), QTime(0, 0), QVariant(), "", ""},
              {3, -2147483647, -32767, -1.5, QDate(1, 1, 1), QTime(23, 59), QDateTime(QDate(1, 1, 1), QTime(0, 0)), "x", "y"}};
    WritePdxTable(Dir.path(), "Leer.db", f);
    TPdxTable t;
    t.Open(Dir.path(), "Leer.db");
    ASSERT_TRUE(t.FindKey({1}));
    for (int i = 1; i < t.FieldCount(); ++i)
        EXPECT_FALSE(t.Value(i).isValid()) << t.FieldName(i).toStdString() << ": " << t.Value(i).toString().toStdString();
    ASSERT_TRUE(t.FindKey({2}));
    EXPECT_EQ(t.Value("Lang"), QVariant(0));
    EXPECT_EQ(t.Value("Kurz"), QVariant(0));
    EXPECT_EQ(t.AsString("Zahl"), "0");
    EXPECT_EQ(t.Value("Zeit"), QVariant(QTime(0, 0)));
    ASSERT_TRUE(t.FindKey({3}));
    EXPECT_EQ(t.Value("Lang"), QVariant(-2147483647));
    EXPECT_EQ(t.Value("Kurz"), QVariant(-32767));
    EXPECT_EQ(t.AsString("Zahl"), "-1.5");
    EXPECT_EQ(t.Value("Datum"), QVariant(QDate(1, 1, 1)));
    EXPECT_EQ(t.Value("Moment"), QVariant(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)));
}

TEST_F(PdxTableTest, EncryptedTableReadsWithoutPassword)
{
    TPdxFixture f = KundenFixture();
    f.Password = "geheim";
    WritePdxTable(Dir.path(), "Liefer.db", f);
    TPdxTable t;
    t.Open(Dir.path(), "Liefer.db");
    EXPECT_TRUE(t.Encrypted());
    EXPECT_EQ(Column(t, "Name").first(), QString::fromUtf8("Kunde Fünf"));
}

TEST_F(PdxTableTest, EncryptedTablesMemosAreDeciphered)
{
    // Memos beyond the record's part, in blocks of their own, and one that
    // fits the record.
    const QString kurz = QString::fromUtf8("Rückruf erbeten, Angebot über 12 Stühle folgt. ").repeated(90).trimmed();
    const QString lang = QString::fromUtf8("Große Notiz.").repeated(700);
    TPdxFixture f;
    f.Columns = {{"Nr", 'L'}, {"Notiz", 'M', 20}};
    f.PrimaryKeys = 1;
    f.Password = "geheim";
    f.Rows = {{1, kurz}, {2, lang}, {3, "kurz"}};
    WritePdxTable(Dir.path(), "Kontakte.db", f);
    QFile blob(Dir.filePath("Kontakte.MB"));
    ASSERT_TRUE(blob.open(QIODevice::ReadOnly));
    EXPECT_FALSE(blob.readAll().contains("Angebot")); // the fixture really is enciphered
    TPdxTable t;
    t.Open(Dir.path(), "Kontakte.db");
    ASSERT_TRUE(t.Encrypted());
    const QStringList notes = Column(t, "Notiz");
    ASSERT_EQ(notes.size(), 3);
    EXPECT_TRUE(notes.at(0) == kurz) << notes.at(0).left(80).toStdString();
    EXPECT_TRUE(notes.at(1) == lang) << notes.at(1).left(80).toStdString();
    EXPECT_EQ(notes.at(2), "kurz");
}

TEST_F(PdxTableTest, RefusedFilesNameTableAndFile)
{
    WritePdxTable(Dir.path(), "Artikel.db", KundenFixture());
    QFile good(Dir.filePath("Artikel.db"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();

    QFile header(Dir.filePath("Kopf.db"));
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    header.write(QByteArray(200, 'x'));
    header.close();
    QFile cut(Dir.filePath("Kurz.db"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() - 1024));
    cut.close();

    struct Case {
        const char *File;
        const char *Expected;
    } cases[] = {
        {"Fehlt.db", "Die Tabelle \"Fehlt\" ist nicht vorhanden"},
        {"Kopf.db", "Die Tabelle \"Kopf\" lässt sich nicht lesen"},
        {"Kurz.db", "Die Tabelle \"Kurz\" lässt sich nicht lesen"},
    };
    for (const Case &c : cases) {
        TPdxTable t;
        try {
            t.Open(Dir.path(), c.File);
            ADD_FAILURE() << c.File << " opened";
        } catch (const EPdxError &e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Expected))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(c.File)) << e.Message().toStdString();
        }
        EXPECT_FALSE(t.Active());
    }
}

} // namespace

// A number column read as exact decimals takes whole-number keys: the key is
// compared as a decimal too.
TEST_F(PdxTableTest, WholeNumberKeysFindDecimalColumns)
{
    TPdxFixture f;
    f.Columns = {{"Nr", 'N'}, {"Name", 'A', 20}};
    f.PrimaryKeys = 1;
    f.Rows = {{10.0, "zehn"}, {2.5, "zweieinhalb"}, {3.0, "drei"}};
    WritePdxTable(Dir.path(), "zahlen.db", f);
    TPdxTable t;
    t.Open(Dir.path(), "zahlen.db");
    EXPECT_EQ(Column(t, "Name"), QStringList({"zweieinhalb", "drei", "zehn"}));
    ASSERT_TRUE(t.FindKey({10}));
    EXPECT_EQ(t.AsString("Name").trimmed(), "zehn");
    t.SetRange({3}, {10});
    EXPECT_EQ(t.RecordCount(), 2);
}
