// The packed rows of the client datasets: every value a source hands over
// reads back as it was given (type, content, NULL apart from an empty value
// of a type), the reads without a QVariant give what a field would read, and
// a row the packer cannot keep is refused whole.

#include "base/bcd.h"
#include "db/recordarena.h"
#include "db/sqltimestamp.h"
#include "db/valuerowpacker.h"

#include <QDateTime>
#include <QPoint>
#include <gtest/gtest.h>

namespace {

// Equal as the datasets see it: the same type, NULL-ness and content.
void ExpectSame(const QVariant &read, const QVariant &given, int row)
{
    EXPECT_EQ(read.isValid(), given.isValid()) << row;
    EXPECT_EQ(read.metaType(), given.metaType()) << row;
    EXPECT_EQ(read.isNull(), given.isNull()) << row;
    if (given.metaType() == QMetaType::fromType<TBcd>()) {
        EXPECT_EQ(read.value<TBcd>().Mantissa(), given.value<TBcd>().Mantissa()) << row;
        EXPECT_EQ(read.value<TBcd>().Scale(), given.value<TBcd>().Scale()) << row;
    } else if (given.metaType() == QMetaType::fromType<TSQLTimeStamp>()) {
        EXPECT_TRUE(read.value<TSQLTimeStamp>() == given.value<TSQLTimeStamp>()) << row;
    } else if (given.metaType() == QMetaType::fromType<QDateTime>()) {
        EXPECT_EQ(read.toDateTime(), given.toDateTime()) << row;
        EXPECT_EQ(read.toDateTime().timeSpec(), given.toDateTime().timeSpec()) << row;
    } else if (given.metaType() == QMetaType::fromType<QString>()) {
        EXPECT_EQ(read.toString(), given.toString()) << row;
        EXPECT_EQ(read.toString().isNull(), given.toString().isNull()) << row;
    } else if (given.metaType() == QMetaType::fromType<QByteArray>()) {
        EXPECT_EQ(read.toByteArray(), given.toByteArray()) << row;
        EXPECT_EQ(read.toByteArray().isNull(), given.toByteArray().isNull()) << row;
    } else {
        EXPECT_EQ(read, given) << row;
    }
}

const std::vector<TFieldDef> kPackerColumns = {{"ID", TFieldType::ftInteger}, {"WERT", TFieldType::ftString, 40},
                                          {"BETRAG", TFieldType::ftFMTBcd, 2}};

} // namespace

TEST(ValueRowPacker, EveryKindReadsBackAsGiven)
{
    const QVariant values[] = {
        QVariant(),
        42,
        qlonglong(1) << 40,
        true,
        2.5,
        QVariant::fromValue(TBcd::Parse(QStringLiteral("-12.345600"))),
        QVariant::fromValue(TBcd::FromScaled(__int128(1) << 80, 4)), // beyond 64 bits
        QVariant::fromValue(TSQLTimeStamp(2024, 2, 29, 23, 59, 58, 999)),
        QDate(2024, 2, 29),
        QTime(12, 34, 56, 789),
        QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6)),
        QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6), Qt::UTC),
        QStringLiteral("Müller & Söhne"),
        QStringLiteral("Preis: 5 € – Straße"), // beyond Latin-1
        QString(),
        QStringLiteral(""),
        QByteArray("\0\1\377", 3),
        QByteArray(),
        QVariant(QMetaType::fromType<QString>()), // a type without content
    };
    TValueRowPacker packer(kPackerColumns);
    TRecordArena arena;
    int row = 0;
    for (const QVariant &value : values) {
        const std::vector<QVariant> given = {row, value, QVariant::fromValue(TBcd::Parse(QStringLiteral("0.10")))};
        const char *record = packer.Pack(given, arena);
        ASSERT_NE(record, nullptr) << row;
        for (int column = 0; column < 3; ++column)
            ExpectSame(packer.Value(record, column), given[size_t(column)], row);
        ++row;
    }
    // A row shorter than the columns: the rest is NULL.
    const char *shorter = packer.Pack({7}, arena);
    ASSERT_NE(shorter, nullptr);
    EXPECT_EQ(packer.Value(shorter, 0), QVariant(7));
    EXPECT_FALSE(packer.Value(shorter, 2).isValid());
}

TEST(ValueRowPacker, ReadsWithoutAVariantGiveWhatTheFieldReads)
{
    using K = TDirectValue::TKind;
    TValueRowPacker packer(kPackerColumns);
    TRecordArena arena;
    const auto direct = [&](const QVariant &value, int column, K kind) {
        std::vector<QVariant> row(3);
        row[size_t(column)] = value;
        TDirectValue read(kind);
        const bool given = packer.Direct(packer.Pack(row, arena), column, read);
        return std::make_pair(given, read);
    };
    auto [whole, number] = direct(qlonglong(1) << 40, 0, K::Integer);
    EXPECT_TRUE(whole);
    EXPECT_EQ(number.Integer, qlonglong(1) << 40);
    auto [text, wide] = direct(QStringLiteral("5 €"), 1, K::Text);
    EXPECT_TRUE(text);
    EXPECT_EQ(wide.Text, QStringLiteral("5 €"));
    auto [decimal, amount] = direct(QVariant::fromValue(TBcd::Parse(QStringLiteral("1.05"))), 2, K::Decimal);
    EXPECT_TRUE(decimal);
    EXPECT_EQ(amount.Decimal.ToString(), QStringLiteral("1.05"));
    auto [stamp, when] = direct(QVariant::fromValue(TSQLTimeStamp(2024, 5, 6, 7, 8, 9)), 1, K::TimeStamp);
    EXPECT_TRUE(stamp);
    EXPECT_TRUE(when.TimeStamp == TSQLTimeStamp(2024, 5, 6, 7, 8, 9));
    // NULL in a column of the kind; another kind of value or column: the general way.
    auto [null, nothing] = direct(QVariant(), 2, K::Decimal);
    EXPECT_TRUE(null);
    EXPECT_TRUE(nothing.IsNull);
    EXPECT_FALSE(direct(QVariant(), 1, K::Decimal).first);
    EXPECT_FALSE(direct(true, 0, K::Integer).first);
    EXPECT_FALSE(direct(2.5, 2, K::Decimal).first);
    EXPECT_FALSE(direct(QDateTime(QDate(2024, 1, 2), QTime(3, 4)), 1, K::TimeStamp).first);
    EXPECT_FALSE(direct(QVariant(QMetaType::fromType<QString>()), 1, K::Text).first);
}

TEST(ValueRowPacker, RowsItCannotKeepAreRefusedWhole)
{
    TValueRowPacker packer(kPackerColumns);
    TRecordArena arena;
    EXPECT_EQ(packer.Pack({1, QVariant(QPoint(1, 2))}, arena), nullptr);           // a kind it does not keep
    EXPECT_EQ(packer.Pack({1, QString(70000, u'x')}, arena), nullptr);             // beyond its offsets
    EXPECT_EQ(packer.Pack({1, QDateTime()}, arena), nullptr);                      // no point in time
    EXPECT_EQ(packer.Pack({1, QStringLiteral("a"), 2.5, QStringLiteral("b")}, arena), nullptr); // more than the columns
}
