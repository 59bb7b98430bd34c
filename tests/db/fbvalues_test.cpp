// Every column type of the schema through the native layer: written as
// parameters by name, read back exactly, NULLs, limits and negatives.

#include "fbtestdatabase.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "db/fbsqlda.h"
#include "db/zniboquery.h"
#include "db/znfields.h"

#include <gtest/gtest.h>

namespace {

// The number is parsed from text and never passes through a double, so limits such as
// -9999999999999.99 reach the layer with every digit.
QVariant Bcd(const char *text) { return QVariant::fromValue(TBcd::Parse(QString::fromLatin1(text))); }

const QString kInsert = QStringLiteral(
    "INSERT INTO ARTIKEL (LFDNR, KLEIN, GROSS, PREIS, MENGE, ARTNR, NAME, KZ, DATUM, ZEIT, GEAENDERTAM, BILD, NOTIZ) "
    "VALUES (:LFDNR, :KLEIN, :GROSS, :PREIS, :MENGE, :ARTNR, :NAME, :KZ, :DATUM, :ZEIT, :GEAENDERTAM, :BILD, :NOTIZ)");

// The columns of kInsert without LFDNR, which RoundTrip sets from its key. The order matters:
// PackedRowsReadAsTheConvertedOnes takes the first ten as its blob-free selection, so BILD and
// NOTIZ have to stay at the end.
const QStringList kColumns = {"KLEIN", "GROSS", "PREIS", "MENGE", "ARTNR", "NAME", "KZ",
                              "DATUM", "ZEIT", "GEAENDERTAM", "BILD", "NOTIZ"};

QByteArray AllBytes()
{
    // 300 rounds of 256 values make 76,800 bytes, more than the 65,535 one blob segment can hold.
    // Each round contains the zero byte, so code that treated the content as a terminated text
    // would cut it short.
    QByteArray bytes;
    for (int round = 0; round < 300; ++round) // several blob segments
        for (int b = 0; b < 256; ++b)
            bytes += char(b);
    return bytes;
}

// Inserts one row with the given values (missing ones NULL) and reads it back.
std::unique_ptr<TZNIBOQuery> RoundTrip(TFBTestDatabase &t, int key, const QVariantMap &values)
{
    TZNIBOQuery insert(&t.Db);
    insert.SetSQLText(kInsert);
    insert.ParamByName("LFDNR").SetAsInteger(key);
    // The loop binds all twelve parameters. For a column absent from the map, value() yields an
    // invalid QVariant, which goes in as NULL; a mistyped column name in a test's map therefore
    // also ends up as NULL instead of raising an error.
    for (const QString &column : kColumns)
        insert.ParamByName(column).SetValue(values.value(column));
    // EXPECT and not ASSERT, because the fatal GoogleTest macros only compile in functions that
    // return void.
    EXPECT_EQ(insert.ExecSQL(), 1);

    // The query is handed back open and positioned on the row. It was built on the address of
    // t.Db, so it has to be destroyed before t; the tests declare t first for that.
    auto select = std::make_unique<TZNIBOQuery>(&t.Db);
    select->SetSQLText("SELECT * FROM ARTIKEL WHERE LFDNR = :LFDNR");
    select->ParamByName("LFDNR").SetAsInteger(key);
    select->Open();
    EXPECT_EQ(select->RecordCount(), 1);
    return select;
}

} // namespace

TEST(FBValues, EveryColumnTypeComesBackExactly)
{
    TFBTestDatabase t;
    // The piece has 23 characters, the line break included, so the memo has 115,000. In
    // Windows-1252 each takes one byte, which is again more than a single blob segment.
    const QString memo = QStringLiteral("Größe: 10 € – ÄÖÜäöüß\r\n").repeated(5000);
    // The numbers sit at the edge of their columns: the lowest SMALLINT and BIGINT, and 15 digits
    // for each decimal, 13 + 2 in PREIS and 11 + 4 in MENGE.
    const QVariantMap values{
        {"KLEIN", -32768},
        {"GROSS", std::numeric_limits<qint64>::min()},
        {"PREIS", Bcd("-9999999999999.99")},
        {"MENGE", Bcd("99999999999.9999")},
        {"ARTNR", QStringLiteral("A-1")},
        {"NAME", QStringLiteral("Müller & Söhne, 5 €")},
        {"KZ", QStringLiteral("ÄB")},
        {"DATUM", QDate(1899, 12, 30)},
        {"ZEIT", QTime(23, 59, 58, 999)},
        {"GEAENDERTAM", QVariant::fromValue(TSQLTimeStamp{2024, 2, 29, 13, 14, 15, 123})},
        {"BILD", AllBytes()},
        {"NOTIZ", memo},
    };
    auto q = RoundTrip(t, 1, values);
    EXPECT_EQ(q->FieldByName("KLEIN").AsVariant(), QVariant(-32768));
    EXPECT_EQ(q->FieldByName("GROSS").AsLargeInt(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(q->FieldByName("PREIS").AsBcd(), TBcd::Parse("-9999999999999.99"));
    EXPECT_EQ(q->FieldByName("MENGE").AsBcd(), TBcd::Parse("99999999999.9999"));
    EXPECT_EQ(q->FieldByName("NAME").AsString(), QStringLiteral("Müller & Söhne, 5 €"));
    EXPECT_EQ(q->FieldByName("KZ").AsString(), QStringLiteral("ÄB ")); // CHAR keeps its blanks
    EXPECT_EQ(q->FieldByName("DATUM").AsVariant(), QVariant(QDate(1899, 12, 30)));
    EXPECT_EQ(q->FieldByName("ZEIT").AsVariant(), QVariant(QTime(23, 59, 58, 999)));
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    EXPECT_EQ(q->FieldByName("GEAENDERTAM").AsSQLTimeStamp(), (TSQLTimeStamp{2024, 2, 29, 13, 14, 15, 123}));
    EXPECT_EQ(q->FieldByName("BILD").AsBytes(), AllBytes());
    EXPECT_EQ(q->FieldByName("NOTIZ").AsString(), memo);

    // The bytes in the file are Windows-1252: the server compares them with
    // literals of the statement text.
    TFBStatement check(&t.Db);
    // Reading back alone would not notice a wrong code page used in both directions; comparing on
    // the server does. The 23 is the length of the repeated memo piece, and the CAST turns the
    // blob part into a text that can be compared with the literal.
    check.Prepare(QStringLiteral("SELECT COUNT(*) FROM ARTIKEL WHERE NAME = 'Müller & Söhne, 5 €' "
                                 "AND CAST(SUBSTRING(NOTIZ FROM 1 FOR 23) AS VARCHAR(23)) = 'Größe: 10 € – ÄÖÜäöüß\r\n'"));
    check.Execute({});
    std::vector<QVariant> row;
    // Fatal, since row[0] below must not be touched when no row came.
    ASSERT_TRUE(check.Fetch(row));
    EXPECT_EQ(row[0].toLongLong(), 1);
    // The euro sign is character 19 of the name and has the code 0x80 in Windows-1252. The server
    // returns a plain number here, so this check depends on no text conversion of the client. The
    // table holds a single row, hence no WHERE.
    EXPECT_EQ(t.Value("SELECT ASCII_VAL(SUBSTRING(NAME FROM 19 FOR 1)) FROM ARTIKEL").toInt(), 0x80);
}

TEST(FBValues, DecimalLimitsAndFractionsAreExact)
{
    TFBTestDatabase t;
    // Besides the 15-digit limits there are values whose sign cannot be carried by the whole part
    // (-0.01 is stored as -1 at scale 2), fractions without an exact double (0.1, 0.3) and one
    // with fewer decimals than the column: -1234.5 becomes -123450 at scale 2.
    const struct {
        const char *Preis;
        const char *Menge;
    } cases[] = {
        {"9999999999999.99", "-99999999999.9999"},
        {"-0.01", "0.0001"},
        {"0.1", "0.3"},
        {"-1234.5", "-0.1"},
        {"0", "0"},
    };
    int key = 0;
    for (const auto &c : cases) {
        // The rows of earlier rounds stay in the table, so each needs a new key; otherwise the
        // RecordCount check in RoundTrip could not hold.
        auto q = RoundTrip(t, ++key, {{"PREIS", Bcd(c.Preis)}, {"MENGE", Bcd(c.Menge)}});
        EXPECT_EQ(q->FieldByName("PREIS").AsBcd(), TBcd::Parse(QString::fromLatin1(c.Preis))) << c.Preis;
        EXPECT_EQ(q->FieldByName("MENGE").AsBcd(), TBcd::Parse(QString::fromLatin1(c.Menge))) << c.Menge;
    }
    // Other forms of a number go in exactly as well; more decimals than the
    // column has are rounded half away from zero.
    auto q = RoundTrip(t, ++key, {{"PREIS", Bcd("2.345")}, {"MENGE", QStringLiteral("-1,23455")}});
    // 2.345 lies exactly halfway and becomes 2.35. The text -1,23455, written with a decimal
    // comma, becomes -1.2346; rounding halves upwards would give -1.2345 instead.
    EXPECT_EQ(q->FieldByName("PREIS").AsBcd(), TBcd::Parse("2.35"));
    EXPECT_EQ(q->FieldByName("MENGE").AsBcd(), TBcd::Parse("-1.2346"));
    // The double nearest to 0.1 is slightly larger than 0.1 and must still arrive as exactly 0.1.
    // The whole number 12 has to be scaled for MENGE, to 120000 at four decimals; unscaled it
    // would read back as 0.0012.
    q = RoundTrip(t, ++key, {{"PREIS", 0.1}, {"MENGE", qint64(12)}, {"KLEIN", 32767}, {"GROSS", std::numeric_limits<qint64>::max()}});
    EXPECT_EQ(q->FieldByName("PREIS").AsBcd(), TBcd::Parse("0.1"));
    EXPECT_EQ(q->FieldByName("MENGE").AsBcd(), TBcd(12));
    EXPECT_EQ(q->FieldByName("KLEIN").AsInteger(), 32767);
    EXPECT_EQ(q->FieldByName("GROSS").AsLargeInt(), std::numeric_limits<qint64>::max());
}

TEST(FBValues, NullsInEveryColumn)
{
    TFBTestDatabase t;
    auto q = RoundTrip(t, 1, {});
    for (const QString &column : kColumns)
        EXPECT_TRUE(q->FieldByName(column).IsNull()) << column.toStdString();
    // An empty text is no NULL; a null time stamp is.
    q = RoundTrip(t, 2, {{"NAME", QString("")}, {"GEAENDERTAM", QVariant::fromValue(TSQLTimeStamp())}});
    // QString("") is empty but not null in Qt, so a conversion that asked isEmpty() would wrongly
    // store NULL.
    EXPECT_FALSE(q->FieldByName("NAME").IsNull());
    // The variant holding a default TSQLTimeStamp is not null itself; the layer has to look at the
    // time stamp inside it.
    EXPECT_TRUE(q->FieldByName("GEAENDERTAM").IsNull());
}

TEST(FBValues, ColumnsAreDescribedWithTheirTypes)
{
    TFBTestDatabase t;
    TZNIBOQuery q(&t.Db);
    q.SetSQLText("SELECT * FROM ARTIKEL");
    q.Open();
    // The table is empty, so the descriptions come from the statement and not from data. The
    // entries follow the column order of SELECT *. Size is the number of decimals for decimal
    // columns, the length in characters for texts and 0 for the rest.
    const struct {
        const char *Name;
        TFieldType Type;
        int Size;
        bool Required;
    } expected[] = {
        {"LFDNR", TFieldType::ftInteger, 0, true},     {"KLEIN", TFieldType::ftSmallint, 0, false},
        {"GROSS", TFieldType::ftLargeint, 0, false},   {"PREIS", TFieldType::ftFMTBcd, 2, false},
        {"MENGE", TFieldType::ftFMTBcd, 4, false},     {"ARTNR", TFieldType::ftString, 20, false},
        {"NAME", TFieldType::ftString, 40, false},     {"KZ", TFieldType::ftFixedChar, 3, false},
        {"DATUM", TFieldType::ftDate, 0, false},       {"ZEIT", TFieldType::ftTime, 0, false},
        {"GEAENDERTAM", TFieldType::ftTimeStamp, 0, false}, {"BILD", TFieldType::ftBlob, 0, false},
        {"NOTIZ", TFieldType::ftMemo, 0, false},
    };
    // Fatal, because the loop indexes FieldDefs by the length of the expected list.
    ASSERT_EQ(q.FieldDefs().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TFieldDef &def = q.FieldDefs()[i];
        EXPECT_EQ(def.Name, QString::fromLatin1(expected[i].Name));
        EXPECT_EQ(def.DataType, expected[i].Type) << expected[i].Name;
        EXPECT_EQ(def.Size, expected[i].Size) << expected[i].Name;
        EXPECT_EQ(def.Required, expected[i].Required) << expected[i].Name;
    }
    EXPECT_EQ(q.FieldDefs()[3].Precision, 18); // the storage's digits: NUMERIC(15,2) is a BIGINT
}

TEST(FBValues, ParametersInOtherFormsAreConvertedOrRefused)
{
    TFBTestDatabase t;
    // Dates as text go to the server, which reads them.
    auto q = RoundTrip(t, 1, {{"DATUM", QStringLiteral("2024-03-01")},
                              {"GEAENDERTAM", QDateTime(QDate(2024, 3, 1), QTime(8, 0))},
                              {"ZEIT", QDateTime(QDate(2024, 3, 1), QTime(8, 30))}});
    EXPECT_EQ(q->FieldByName("DATUM").AsVariant(), QVariant(QDate(2024, 3, 1)));
    EXPECT_EQ(q->FieldByName("GEAENDERTAM").AsSQLTimeStamp(), (TSQLTimeStamp{2024, 3, 1, 8, 0, 0, 0}));
    // A date-time bound to a TIME column leaves only its time of day; 1 March 2024 is dropped.
    EXPECT_EQ(q->FieldByName("ZEIT").AsVariant(), QVariant(QTime(8, 30)));

    // A decimal that does not fit 64 bits and a number that is none: a
    // German error, nothing written.
    for (const QVariant &bad : {Bcd("100000000000000000"), QVariant(QStringLiteral("zwölf"))}) {
        TZNIBOQuery insert(&t.Db);
        insert.SetSQLText("INSERT INTO ARTIKEL (LFDNR, PREIS) VALUES (2, :PREIS)");
        insert.ParamByName("PREIS").SetValue(bad);
        try {
            insert.ExecSQL();
            // ADD_FAILURE records a failure without throwing, so the handler below cannot swallow
            // it. An exception of another type leaves the test and fails it as well.
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError &e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Parameter PREIS: "))) << e.Message().toStdString();
        }
    }
    // The one row is that of RoundTrip; both refused inserts used LFDNR 2 and left nothing.
    EXPECT_EQ(t.Value("SELECT COUNT(*) FROM ARTIKEL").toInt(), 1);
}

// Without a blob column the rows stay packed as fetched and are converted
// when read; with one they are converted at once. Both give the same values.
TEST(FBValues, PackedRowsReadAsTheConvertedOnes)
{
    TFBTestDatabase t;
    // Three kinds of row: limits and special characters, all NULL, and a mixture. The 40 letters
    // in the last one fill NAME to its full width, and its omitted columns put NULLs beside
    // values.
    const QVariantMap rows[] = {
        {{"KLEIN", -32768}, {"GROSS", std::numeric_limits<qint64>::min()}, {"PREIS", Bcd("-9999999999999.99")},
         {"MENGE", Bcd("99999999999.9999")}, {"ARTNR", QString("")}, {"NAME", QStringLiteral("Müller & Söhne, 5 €")},
         {"KZ", QStringLiteral("Ä")}, {"DATUM", QDate(1899, 12, 30)}, {"ZEIT", QTime(23, 59, 58, 999)},
         {"GEAENDERTAM", QVariant::fromValue(TSQLTimeStamp{2024, 2, 29, 13, 14, 15, 123})}},
        {},
        {{"KLEIN", 32767}, {"PREIS", Bcd("-0.01")}, {"NAME", QString(40, QChar(0xFC))}, {"KZ", QStringLiteral("ABC")}},
    };
    int key = 0;
    for (const QVariantMap &values : rows)
        RoundTrip(t, ++key, values);

    TZNIBOQuery packed(&t.Db);
    // The first ten columns leave out BILD and NOTIZ, which keeps these rows packed; SELECT *
    // below includes both blobs and so takes the other path.
    packed.SetSQLText("SELECT " + kColumns.mid(0, 10).join(", ") + " FROM ARTIKEL ORDER BY LFDNR");
    packed.Open();
    TZNIBOQuery converted(&t.Db);
    converted.SetSQLText("SELECT * FROM ARTIKEL ORDER BY LFDNR");
    converted.Open();
    ASSERT_EQ(packed.RecordCount(), 3);
    // Both queries sort by LFDNR and advance together, so they always stand on the same record.
    // Fields are matched by name because the second query has LFDNR in front, which shifts the
    // indexes.
    for (; !packed.Eof(); packed.Next(), converted.Next())
        for (int i = 0; i < packed.FieldCount(); ++i) {
            const TField &field = packed.Fields()[i];
            const QVariant expected = converted.FieldByName(field.FieldName()).AsVariant();
            EXPECT_EQ(field.AsVariant(), expected) << field.FieldName().toStdString() << " row " << packed.RecNo();
            // Variants holding different number types can compare equal, an int 5 and a qint64 5
            // for example, so the type is checked on its own.
            EXPECT_EQ(field.AsVariant().typeId(), expected.typeId()) << field.FieldName().toStdString();
            // Texts, whole numbers, decimals and time stamps are read from
            // the packed bytes directly.
            const TField &other = converted.FieldByName(field.FieldName());
            EXPECT_EQ(field.AsString(), other.AsString()) << field.FieldName().toStdString();
            if (field.DataType() == TFieldType::ftSmallint || field.DataType() == TFieldType::ftLargeint) {
                EXPECT_EQ(field.AsLargeInt(), other.AsLargeInt()) << field.FieldName().toStdString();
            }
            if (field.IsDecimal()) {
                EXPECT_EQ(field.AsBcd(), other.AsBcd()) << field.FieldName().toStdString();
                EXPECT_EQ(field.AsBcd().Scale(), other.AsBcd().Scale()) << field.FieldName().toStdString();
            }
            if (field.DataType() == TFieldType::ftTimeStamp) {
                EXPECT_EQ(field.AsSQLTimeStamp(), other.AsSQLTimeStamp());
            }
        }
    // Back to the first row for a comparison with literal values: the loop above only shows that
    // both paths agree, not that they are right.
    packed.First();
    EXPECT_EQ(packed.FieldByName("NAME").AsString(), QStringLiteral("Müller & Söhne, 5 €"));
    EXPECT_EQ(packed.FieldByName("KZ").AsString(), QStringLiteral("Ä  ")); // CHAR keeps its blanks
    EXPECT_EQ(packed.FieldByName("KLEIN").AsInteger(), -32768);
    EXPECT_EQ(packed.FieldByName("PREIS").AsBcd(), TBcd::Parse("-9999999999999.99"));
    EXPECT_EQ(packed.FieldByName("GEAENDERTAM").AsSQLTimeStamp(), (TSQLTimeStamp{2024, 2, 29, 13, 14, 15, 123}));

    // An INTEGER field refuses a BIGINT beyond its range, read packed or not;
    // the program's own time-stamp field reads the same either way.
    for (const char *sql : {"SELECT LFDNR, GROSS, GEAENDERTAM FROM ARTIKEL ORDER BY LFDNR",
                            "SELECT * FROM ARTIKEL ORDER BY LFDNR"}) {
        TZNIBOQuery narrow(&t.Db);
        narrow.SetSQLText(QString::fromLatin1(sql));
        // The fields are added before Open, so the query uses them in place of ones it would
        // derive from the columns; GROSS is a BIGINT read through an INTEGER field.
        TField &gross = narrow.AddField<TIntegerField>("GROSS");
        TField &stamp = narrow.AddField<TZNSQLTimeStampField>("GEAENDERTAM");
        narrow.Open();
        EXPECT_THROW(gross.AsInteger(), EConvertError) << sql;
        // The range of the field's type decides, not that of the accessor: the lowest 64-bit value
        // would fit the result of AsLargeInt and is refused all the same.
        EXPECT_THROW(gross.AsLargeInt(), EConvertError) << sql;
        EXPECT_EQ(stamp.AsSQLTimeStamp(), (TSQLTimeStamp{2024, 2, 29, 13, 14, 15, 123})) << sql;
        EXPECT_EQ(stamp.AsVariant(), QVariant::fromValue(TSQLTimeStamp{2024, 2, 29, 13, 14, 15, 123})) << sql;
        narrow.Next();
        EXPECT_EQ(gross.AsInteger(), 0) << sql; // NULL
        EXPECT_TRUE(stamp.IsNull()) << sql;
        // QString compares a null and an empty text as equal, so this accepts either.
        EXPECT_EQ(stamp.AsString(), QString()) << sql;
    }
}

// A packed text is copied in words with an overlapping last one: every
// length up to the column's, each character where it belongs.
TEST(FBValues, PackedTextsOfEveryLengthComeBackWhole)
{
    TFBTestDatabase t;
    QStringList names;
    // The euro sign at every seventh place is one byte in the database but 0x20AC in the string,
    // and the letters shift with the length, so a misplaced word shows. Length 8 gives "ijklmn€p".
    for (int length = 0; length <= 40; ++length) {
        QString name;
        for (int i = 0; i < length; ++i)
            name += i % 7 == 6 ? QChar(0x20AC) : QChar(u'a' + (i + length) % 26);
        names << name;
        // The key is length + 1, so ordering by LFDNR returns the rows in the order of the names
        // list.
        t.Exec("INSERT INTO ARTIKEL (LFDNR, NAME, KZ) VALUES (?, ?, ?)", {length + 1, name, name.left(3)});
    }
    TZNIBOQuery packed(&t.Db);
    packed.SetSQLText("SELECT NAME, KZ FROM ARTIKEL ORDER BY LFDNR");
    packed.Open();
    ASSERT_EQ(packed.RecordCount(), names.size());
    for (const QString &name : names) {
        EXPECT_EQ(packed.FieldByName("NAME").AsString(), name) << name.size();
        // CHAR(3) is filled with blanks: the empty name gives three of them, while NAME above
        // comes back unpadded.
        EXPECT_EQ(packed.FieldByName("KZ").AsString(), name.left(3).leftJustified(3)) << name.size();
        packed.Next();
    }
}

TEST(SQLTimeStampValues, MonthLengthsFollowTheGregorianCalendar)
{
    struct Case { int Year, Month, Day; bool Valid; };
    // 1900 is divisible by 100 but not by 400 and has no 29 February; 2000 is divisible by 400 and
    // has one.
    for (const Case c : {Case{2024, 2, 29, true}, Case{2023, 2, 29, false}, Case{1900, 2, 29, false},
                         Case{2000, 2, 29, true}, Case{2026, 4, 31, false}, Case{2026, 4, 30, true},
                         Case{2026, 12, 31, true}, Case{2026, 1, 32, false}, Case{2026, 13, 1, false}}) {
        EXPECT_EQ((TSQLTimeStamp{c.Year, c.Month, c.Day, 0, 0, 0, 0}.IsValid()), c.Valid)
            << c.Year << "-" << c.Month << "-" << c.Day;
    }
}

// A stored time stamp's day number is split in plain arithmetic: every day
// from the first to the last the database stores, and a few before the year
// 1, which QDate splits, comes apart as QDate takes it apart.
TEST(SQLTimeStampValues, StoredDaysSplitAsTheCalendarDoes)
{
    constexpr qint64 kIscDateBase = 2400001; // 17 November 1858
    // Dates before the base are negative: 1 January of the year 1 is day -678575. The three days
    // before it fall into the year that QDate numbers -1, as it knows no year 0.
    const qint64 first = QDate(1, 1, 1).toJulianDay() - 3;
    const qint64 last = QDate(9999, 12, 31).toJulianDay();
    for (qint64 julianDay = first; julianDay <= last; ++julianDay) {
        // ISC_TIME counts ten-thousandths of a second, so 1230 of them are 123 milliseconds.
        const ISC_TIME time = ISC_TIME(((13 * 60 + 14) * 60 + 15) * 10000 + 1230); // 13:14:15.123
        const ISC_TIMESTAMP stored{ISC_DATE(julianDay - kIscDateBase), time};
        // DecodeSqlTimeStamp gets the raw bytes of the structure, the day number followed by the
        // time.
        const TSQLTimeStamp split = DecodeSqlTimeStamp(reinterpret_cast<const char *>(&stored));
        const QDate day = QDate::fromJulianDay(julianDay);
        // Fatal, so that a wrong calculation stops at the first bad day instead of reporting up to
        // some 3.6 million.
        ASSERT_EQ(split, (TSQLTimeStamp{day.year(), day.month(), day.day(), 13, 14, 15, 123})) << julianDay;
    }
}
