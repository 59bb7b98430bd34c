// A client dataset over the native query takes the query's packed rows as
// they are: every value must read as the values of the cursor would, packed
// from QVariants, in every column kind - and rows the query holds as values
// (edited, or too large to pack) come as those values.

#include "clientcache.h"
#include "fbtestdatabase.h"

#include "common/dbtestsupport.h"
#include "db/memorydataset.h"
#include "db/zniboquery.h"

#include <gtest/gtest.h>

namespace {

const char *const kSelect = "SELECT * FROM ARTIKEL ORDER BY LFDNR";
// Rows that could outgrow a block of the record arena: those without a blob
// to read are sized before they are packed.
const char *const kWideSelect =
    "SELECT A.*, CAST(A.ARTNR AS VARCHAR(5000)) AS BREIT FROM ARTIKEL A ORDER BY LFDNR";

struct TArtikelRow {
    QVariantList Values; // in the table's column order
};

QByteArray LongMemo()
{
    // Beyond the 16-bit offsets of a packed row.
    return QByteArray(70000, 'x') + "ende";
}

// NULLs, umlauts, both NUMERIC scales, the extremes of the whole numbers,
// CHAR padding, dates and times, both blob kinds, empty blobs, a long memo.
const TArtikelRow kRows[] = {
    {{1, 7, Q_INT64_C(9000000000000000000), QVariant::fromValue(TBcd::Parse("12.34")),
      QVariant::fromValue(TBcd::Parse("-0.0001")), QStringLiteral("A-1"), QStringLiteral("Größe Übermaß"),
      QStringLiteral("äb"), QDate(2026, 2, 28), QTime(23, 59, 58),
      QVariant::fromValue(TSQLTimeStamp{2026, 12, 12, 8, 30, 15, 250}), QByteArray("\x00\x01\xff", 3),
      QStringLiteral("Notiz mit ß\r\nzweite Zeile")}},
    {{2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
      QVariant(), QVariant(), QVariant()}},
    {{3, -32768, Q_INT64_C(-9000000000000000000), QVariant::fromValue(TBcd::Parse("-9999999999999.99")),
      QVariant::fromValue(TBcd(0)), QStringLiteral(""), QStringLiteral("€ nicht in Latin-1"), QStringLiteral("x"),
      QDate(1899, 12, 30), QTime(0, 0), QVariant::fromValue(TSQLTimeStamp{1899, 12, 30, 0, 0, 0, 0}),
      QByteArray(""), QStringLiteral("")}},
    {{4, 1, 1, QVariant::fromValue(TBcd::Parse("0.5")), QVariant::fromValue(TBcd::Parse("1.2345")),
      QStringLiteral("LANG"), QStringLiteral("langer Memo"), QVariant(), QVariant(), QVariant(), QVariant(),
      QVariant(), QString::fromLatin1(LongMemo())}},
};

void Fill(TFBTestDatabase &t)
{
    for (const TArtikelRow &row : kRows)
        t.Exec("INSERT INTO ARTIKEL (LFDNR, KLEIN, GROSS, PREIS, MENGE, ARTNR, NAME, KZ, DATUM, ZEIT, GEAENDERTAM, "
               "BILD, NOTIZ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               row.Values);
}

// The rows as the cursor gives them as values, in a memory dataset: a
// client over it packs them from those values.
void ReadAsValues(TFBTestDatabase &t, const char *select, TMemoryDataSet &into)
{
    TFBStatement s(&t.Db);
    s.Prepare(QString::fromLatin1(select));
    s.Execute({});
    into.SetFieldDefs(s.Columns());
    for (std::vector<QVariant> values; s.Fetch(values);)
        into.AddRow(values);
}

// Every value of every row, and each field read the ways the model's
// accessors read it.
void ExpectSameRows(TDataSet &actual, TDataSet &expected)
{
    ASSERT_EQ(actual.RecordCount(), expected.RecordCount());
    ASSERT_EQ(actual.FieldCount(), expected.FieldCount());
    expected.First();
    for (actual.First(); !actual.Eof(); actual.Next(), expected.Next()) {
        for (int i = 0; i < actual.FieldCount(); ++i) {
            const TField &a = actual.Fields()[i];
            const TField &e = expected.Fields()[i];
            SCOPED_TRACE(QStringLiteral("row %1, %2").arg(actual.RecNo()).arg(a.FieldName()).toStdString());
            EXPECT_EQ(a.AsVariant().metaType(), e.AsVariant().metaType());
            EXPECT_EQ(a.AsVariant(), e.AsVariant());
            EXPECT_EQ(a.IsNull(), e.IsNull());
            EXPECT_EQ(a.AsString(), e.AsString());
            const TFieldType type = a.DataType();
            if (type == TFieldType::ftInteger || type == TFieldType::ftSmallint || type == TFieldType::ftLargeint) {
                EXPECT_EQ(a.AsLargeInt(), e.AsLargeInt());
            } else if (type == TFieldType::ftFMTBcd || type == TFieldType::ftBCD) {
                EXPECT_EQ(a.AsBcd(), e.AsBcd());
            } else if (type == TFieldType::ftTimeStamp) {
                EXPECT_EQ(a.AsSQLTimeStamp(), e.AsSQLTimeStamp());
            }
        }
    }
}

} // namespace

TEST(ClientDataSetPacked, TheQuerysPackedRowsReadAsTheirValues)
{
    for (const char *select : {kSelect, kWideSelect}) {
        SCOPED_TRACE(select);
        TFBTestDatabase t;
        Fill(t);
        TMemoryDataSet values;
        ReadAsValues(t, select, values);
        TCache fromValues(values);
        fromValues.Client->Open();
        ASSERT_EQ(fromValues.Provider->RecordFormat(), nullptr);

        TZNIBOQuery query(&t.Db);
        query.SetSQLText(QString::fromLatin1(select));
        TCache packed(query);
        // In packets the query stays open after the first: its format can be seen.
        packed.Client->SetPacketRecords(2);
        packed.Client->Open();
        ASSERT_NE(packed.Provider->RecordFormat(), nullptr); // else this test compares the values path with itself
        packed.Client->FetchAll();
        ExpectSameRows(*packed.Client, *fromValues.Client);
        ASSERT_TRUE(packed.Client->Locate("LFDNR", 4));
        EXPECT_EQ(packed.Client->FieldByName("NOTIZ").AsString().size(), LongMemo().size());

        // A packed row edited in the client gets values of its own from its record.
        ASSERT_TRUE(packed.Client->Locate("LFDNR", 1));
        packed.Client->Edit();
        packed.Client->FieldByName("NAME").SetAsString(QStringLiteral("neu"));
        packed.Client->Post();
        EXPECT_EQ(packed.Client->FieldByName("NAME").OldValue(), QVariant(QStringLiteral("Größe Übermaß")));
        EXPECT_EQ(packed.Client->FieldByName("NOTIZ").AsString(), QStringLiteral("Notiz mit ß\r\nzweite Zeile"));
        packed.Client->CancelUpdates();
        ExpectSameRows(*packed.Client, *fromValues.Client);
    }
}

TEST(ClientDataSetPacked, ARowEditedInTheOpenQueryComesWithItsEdit)
{
    TFBTestDatabase t;
    Fill(t);
    TZNIBOQuery query(&t.Db);
    query.SetRequestLive(true);
    query.SetSQLText(QString::fromLatin1(kSelect));
    query.Open();
    ASSERT_TRUE(query.Locate("LFDNR", 3));
    query.Edit();
    query.FieldByName("NAME").SetAsString(QStringLiteral("geändert"));
    query.FieldByName("PREIS").SetAsBcd(TBcd::Parse("1.25"));
    query.Post();

    TCache client(query);
    client.Client->Open();
    ASSERT_NE(client.Provider->RecordFormat(), nullptr);
    EXPECT_EQ(Keys(*client.Client), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_TRUE(client.Client->Locate("LFDNR", 3));
    EXPECT_EQ(client.Client->FieldByName("NAME").AsString(), QStringLiteral("geändert"));
    EXPECT_EQ(client.Client->FieldByName("PREIS").AsBcd(), TBcd::Parse("1.25"));
    ASSERT_TRUE(client.Client->Locate("LFDNR", 1));
    EXPECT_EQ(client.Client->FieldByName("NAME").AsString(), QStringLiteral("Größe Übermaß"));
    EXPECT_EQ(client.Client->FieldByName("PREIS").AsBcd(), TBcd::Parse("12.34"));
}
