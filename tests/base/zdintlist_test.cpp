/*
 * Runs one set of checks over both the 32-bit and the 64-bit number list, then a few checks that
 * concern only one of them. Each typed test builds its own lists, fills them through Add, Insert,
 * Assign, SetText or a loader, and compares the contents either as a vector or as the text from
 * GetDelimText. The order of calls inside a test matters, because later expectations build on the
 * state that earlier edits left behind. Sorting, refusing duplicates and hashing are switches that
 * change what the same calls do.
 */
#include "base/format.h"
#include "base/zdintlist.h"

#include "common/testsupport.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>
#include <limits>

namespace {

template <typename TList>
std::vector<typename TList::TIndex> ValuesOf(const TList &list)
{
    return list.Items();
}

// Goes through Add value by value, so the list's sorting and duplicate switches act on each one.
// Assign takes a whole set as it is and therefore cannot replace this helper.
template <typename TList>
TList &Filled(TList &list, std::initializer_list<typename TList::TIndex> values)
{
    for (auto v : values)
        list.Add(v);
    return list;
}

} // namespace

template <typename TList>
class NumberList : public ::testing::Test {};
using NumberListTypes = ::testing::Types<TzdIntegerList, TzdInt64List>;
TYPED_TEST_SUITE(NumberList, NumberListTypes);

TYPED_TEST(NumberList, NewListHasTheDefaults)
{
    TypeParam list;
    EXPECT_EQ(list.GetDelim(), ",");
    EXPECT_TRUE(list.GetAcceptDupes());
    EXPECT_FALSE(list.GetSorted());
    EXPECT_FALSE(list.GetUseHash());
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.IndexOf(1), -1);
    EXPECT_EQ(list.GetText(), "");
}

TYPED_TEST(NumberList, SetTextReadsIntegerTokensAndSkipsTheRest)
{
    TypeParam list;
    // The hexadecimal tokens 0x10 and $A give 16 and 10. A minus sign inside a token does not
    // split it: 12-3 is dropped whole and yields neither 12 nor 3.
    list.SetText(QStringLiteral("3, 1; 2 x 0x10 $A 12-3"));
    EXPECT_EQ(ValuesOf(list), (std::vector<typename TypeParam::TIndex>{3, 1, 2, 16, 10}));
}

TYPED_TEST(NumberList, MalformedTextGivesOnlyTheValidTokens)
{
    using V = std::vector<typename TypeParam::TIndex>;
    constexpr bool is64 = std::is_same_v<TypeParam, TzdInt64List>;
    struct Case {
        QString text;
        V expected;
    };
    // Values only the 64-bit list can hold.
    auto only64 = [&](std::vector<qint64> values) { return is64 ? V(values.begin(), values.end()) : V{}; };
    // Starts at 1, so this string has no NUL; the "7\0008" case covers that one. The digits stand
    // between '/' and ':', which both separate, and their leading zero does not make the number
    // octal.
    QString binary;
    for (int c = 1; c < 256; ++c)
        binary += QChar(c);
    // One sign may precede a number, even before a hexadecimal prefix, so -$A is -10, while --1,
    // +-3, 5- and a bare $ or 0x give nothing. Decimal values outside the range are dropped, but
    // $FFFFFFFF fills exactly 32 bits and becomes -1 in the smaller list. The explicit length 3
    // keeps the NUL between 7 and 8 in the string.
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral(",;  \r\n\t;;,"), {}},
        {QStringLiteral("abc xyz deadbeef X"), {}},
        {QStringLiteral("+5 -0 --1 $ 0x -$A +-3 5-"), {5, 0, -10}},
        {QStringLiteral("1ä2€３4"), {1, 2, 4}}, // non-ASCII characters separate
        {QString::fromUtf16(u"7\0008", 3), {7, 8}},
        {QStringLiteral("2147483647 -2147483648"), {2147483647, -2147483647 - 1}},
        {QStringLiteral("2147483648"), only64({2147483648LL})},
        {QStringLiteral("4294967296"), only64({4294967296LL})},
        {QStringLiteral("$FFFFFFFF"), is64 ? only64({4294967295LL}) : V{-1}},
        {QStringLiteral("99999999999999999999999 $1FFFFFFFFFFFFFFFF 1"), {1}},
        {QStringLiteral("9223372036854775807"), only64({std::numeric_limits<qint64>::max()})},
        {binary, {123456789}}, // every byte value once: only "0123456789" is a number
        {QString(100000, u'-') + QStringLiteral("x") + QString(100000, u'9'), {}},
    };
    for (const Case &c : cases) {
        TypeParam list;
        list.Add(42); // SetText starts from an empty list
        list.SetText(c.text);
        EXPECT_EQ(ValuesOf(list), c.expected) << c.text.left(40).toStdString();
    }
}

TYPED_TEST(NumberList, SortedListThatRefusesDuplicates)
{
    TypeParam list;
    list.SetSorted(true);
    list.SetAcceptDupes(false);
    Filled(list, {5, 3, 5, 1});
    EXPECT_EQ(list.GetDelimText(), "1,3,5");
    list.Insert(0, 4); // sorted lists ignore the index
    EXPECT_EQ(list.GetDelimText(), "1,3,4,5");
    EXPECT_EQ(list.IndexOf(4), 2);
    // The value 2 would belong between 1 and 3; the search has to answer -1 and not that position.
    EXPECT_EQ(list.IndexOf(2), -1);
}

TYPED_TEST(NumberList, UnsortedListThatRefusesDuplicatesKeepsInsertionOrder)
{
    TypeParam list;
    list.SetAcceptDupes(false);
    list.SetText(QStringLiteral("1 2 1 3 2"));
    EXPECT_EQ(list.GetDelimText(), "1,2,3");
    // The refused 3 is neither inserted nor moved to the front; it keeps its place at the end. The
    // new 9 does go to index 0.
    list.Insert(0, 3);
    list.Insert(0, 9);
    EXPECT_EQ(list.GetDelimText(), "9,1,2,3");
    // Once the 9 is deleted it no longer counts as a duplicate, so the following Add accepts it
    // and appends it.
    list.Delete(0);
    list.Add(9);
    EXPECT_EQ(list.GetDelimText(), "1,2,3,9");
}

TYPED_TEST(NumberList, InsertAndDeleteAtTheEdges)
{
    TypeParam list;
    Filled(list, {1, 2, 3});
    // An index outside the list is moved to the nearest end: 99 gives 1,2,3,7 and then -5 gives
    // 8,1,2,3,7. Index 2 is valid and puts the 9 before the 2.
    list.Insert(99, 7);
    list.Insert(-5, 8);
    list.Insert(2, 9);
    EXPECT_EQ(list.GetDelimText(), "8,1,9,2,3,7");

    TypeParam three;
    Filled(three, {1, 2, 3});
    EXPECT_FALSE(three.Delete(3));
    EXPECT_FALSE(three.Delete(-1));
    EXPECT_EQ(three.GetCount(), 3);

    TypeParam many;
    many.FillRanged(0, 299, 1);
    EXPECT_TRUE(many.Delete(299));
    EXPECT_EQ(many.GetCount(), 299);
    EXPECT_EQ(many[many.GetCount() - 1], 298);

    // With 299 entries left, 299 is the first index past the end. Reading and writing there raise
    // an exception, whereas Delete returns false and Insert adjusts the index.
    EXPECT_THROW(many.GetItem(299), ERangeError);
    EXPECT_THROW(many.SetItem(-1, 0), ERangeError);
}

TYPED_TEST(NumberList, HashFindsTheLastOfEqualValues)
{
    TypeParam list;
    Filled(list, {4, 4, 4});
    EXPECT_EQ(list.IndexOf(4), 0);
    // Without the hash the search returns the first equal value, index 0; with it, the last one,
    // index 2. Callers that switch it on get another answer for lists with duplicates.
    list.SetUseHash(true);
    EXPECT_EQ(list.IndexOf(4), 2);
    list.Add(4); // appended after the hash was built
    EXPECT_EQ(list.IndexOf(4), 3);
    // The hash has to follow each kind of edit. The list becomes 9,4,4,4, then 9,4,4 after the
    // deletion and 4,9,4,4 after the insertion, which shifts the last 4 to index 3 and the 9 to
    // index 1.
    list.SetItem(0, 9);
    EXPECT_EQ(list.IndexOf(9), 0);
    list.Delete(3);
    EXPECT_EQ(list.IndexOf(4), 2);
    list.Insert(0, 4);
    EXPECT_EQ(list.IndexOf(4), 3);
    EXPECT_EQ(list.IndexOf(9), 1);
}

TYPED_TEST(NumberList, SetItemResortsAtOnceOrAtTheEndOfAnUpdate)
{
    TypeParam list;
    list.SetSorted(true);
    Filled(list, {1, 2, 3});
    list.SetItem(0, 9);
    EXPECT_EQ(list.GetDelimText(), "2,3,9");

    // Updates nest: the first EndUpdate leaves 7,3,9 unsorted, and only the one matching the outer
    // BeginUpdate sorts.
    list.BeginUpdate();
    list.BeginUpdate();
    list.SetItem(0, 7);
    list.EndUpdate();
    EXPECT_EQ(list.GetDelimText(), "7,3,9");
    list.EndUpdate();
    EXPECT_EQ(list.GetDelimText(), "3,7,9");
    list.EndUpdate(); // unbalanced: harmless

    // Switching sorting off keeps the current order and makes Add append; switching it on again
    // sorts what is there.
    list.SetSorted(false);
    list.Add(1);
    EXPECT_EQ(list.GetDelimText(), "3,7,9,1");
    list.SetSorted(true);
    EXPECT_EQ(list.GetDelimText(), "1,3,7,9");
}

TYPED_TEST(NumberList, SwitchingDuplicatesKeepsTheFirstOccurrence)
{
    TypeParam list;
    Filled(list, {3, 1, 3, 2, 1});
    // Refusing duplicates also cleans the values already present, and accepting them again does
    // not bring the removed ones back.
    list.SetAcceptDupes(false);
    EXPECT_EQ(list.GetDelimText(), "3,1,2");
    list.SetAcceptDupes(true);
    EXPECT_EQ(list.GetDelimText(), "3,1,2");

    TypeParam sorted;
    sorted.SetSorted(true);
    Filled(sorted, {5, 1, 5, 1, 3});
    sorted.EraseDuplicates();
    EXPECT_EQ(sorted.GetDelimText(), "1,3,5");
}

TYPED_TEST(NumberList, AssignCopiesSwitchesButNotTheHash)
{
    TypeParam source;
    source.SetSorted(true);
    source.SetAcceptDupes(false);
    source.SetUseHash(true);
    source.SetDelim(QStringLiteral(";"));
    Filled(source, {2, 1});

    TypeParam copy;
    copy.Assign(source);
    EXPECT_TRUE(copy.GetSorted());
    EXPECT_FALSE(copy.GetAcceptDupes());
    EXPECT_FALSE(copy.GetUseHash());
    EXPECT_EQ(copy.GetDelimText(), "1;2");
    // Assigning a list to itself must not empty it before its values are copied.
    copy.Assign(copy);
    EXPECT_EQ(copy.GetDelimText(), "1;2");

    copy.Assign({9, 3, 9}); // taken as it is, even by a sorted list
    EXPECT_EQ(copy.GetDelimText(), "9;3;9");
}

TYPED_TEST(NumberList, TextForms)
{
    TypeParam list;
    Filled(list, {1, 2, 3});
    list.SetDelim(QStringLiteral(";"));
    EXPECT_EQ(list.GetDelimText(), "1;2;3");
    // The line form ignores the delimiter and puts CR LF between the values, with none after the
    // last.
    EXPECT_EQ(list.GetText(), "1\r\n2\r\n3");
    list.Clear();
    list.Add(-5);
    EXPECT_EQ(list.GetText(), "-5");
}

TYPED_TEST(NumberList, RangesAndTheirLimits)
{
    using T = typename TypeParam::TIndex;
    constexpr T min = std::numeric_limits<T>::min();
    constexpr T max = std::numeric_limits<T>::max();
    EXPECT_EQ(TypeParam::CreateRanged(1, 10, 3)->GetDelimText(), "1,4,7,10");
    // The smallest value of the type as the end yields the start value alone, while an ordinary
    // end below the start, as in 5 to 4, yields an empty list.
    EXPECT_EQ(TypeParam::CreateRanged(5, min, 1)->GetDelimText(), "5");
    EXPECT_EQ(TypeParam::CreateRanged(5, 4, 1)->GetCount(), 0);
    EXPECT_THROW(TypeParam::CreateRanged(1, 10, 0), ERangeError);
    EXPECT_THROW(TypeParam::CreateRanged(1, 10, -1), ERangeError);

    TypeParam list;
    // From max - 3 in steps of 2 the list receives max - 3 and max - 1; the next step would pass
    // the limit and raises. The values added until then stay in the list.
    EXPECT_THROW(list.FillRanged(max - 3, max, 2), EIntOverflow);
    EXPECT_EQ(ValuesOf(list), (std::vector<T>{max - 3, max - 1}));
}

TYPED_TEST(NumberList, StrictlyDescendingByOne)
{
    using T = typename TypeParam::TIndex;
    TypeParam list;
    // Despite its name the property asks whether each value is one less than the value before it.
    // An empty list and a single value fulfil this.
    EXPECT_TRUE(list.GetIsStrictIncremented());
    list.Add(9);
    EXPECT_TRUE(list.GetIsStrictIncremented());
    Filled(list, {8, 7});
    EXPECT_TRUE(list.GetIsStrictIncremented());
    list.Assign({7, 8, 9});
    EXPECT_FALSE(list.GetIsStrictIncremented());
    list.Assign({9, 7});
    EXPECT_FALSE(list.GetIsStrictIncremented());
    // The difference min - max wraps around to 1 in the type's own width, so a plain subtraction
    // would take this pair for a descent by one.
    list.Assign({std::numeric_limits<T>::min(), std::numeric_limits<T>::max()});
    EXPECT_FALSE(list.GetIsStrictIncremented());
}

TYPED_TEST(NumberList, StreamsAndFiles)
{
    auto dir = MakeTestDir();
    const QString fileName = dir->filePath("nummern.txt");
    TypeParam list;
    Filled(list, {5, -1, 300});
    list.SaveToFile(fileName);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("5\r\n-1\r\n300"));

    TypeParam loaded;
    loaded.LoadFromFile(fileName);
    EXPECT_EQ(loaded.GetDelimText(), "5,-1,300");

    QByteArray bytes("9 8 7");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // Loading begins at the stream's current position, which skips the 9, and replaces the earlier
    // contents. The same buffer then refuses writing because it is open for reading only.
    buffer.seek(2);
    loaded.LoadFromStream(buffer);
    EXPECT_EQ(loaded.GetDelimText(), "8,7");
    EXPECT_THROW(loaded.SaveToStream(buffer), EWriteError);

    EXPECT_THROW(loaded.LoadFromFile(dir->filePath("fehlt.txt")), EFOpenError);
    EXPECT_THROW(loaded.SaveToFile(dir->filePath("fehlt/nummern.txt")), EFCreateError);
    // Neither the failed load nor the failed save changed the list.
    EXPECT_EQ(loaded.GetDelimText(), "8,7");

    QFile garbage(dir->filePath("binaer.dat"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    QByteArray all;
    for (int c = 0; c < 256; ++c)
        all += char(c);
    garbage.write(all + all);
    garbage.close();
    loaded.LoadFromFile(garbage.fileName());
    EXPECT_EQ(loaded.GetDelimText(), "123456789,123456789");
}

TEST(IntegerList, ArgumentArraysWorkWithFormat)
{
    TzdIntegerList list;
    Filled(list, {1, 2});
    const QVariantList values = list.AsVarArray();
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0].metaType().id(), QMetaType::Int);
    EXPECT_EQ(Format(QStringLiteral("%d-%d"), list.AsConstArray()), "1-2");
    EXPECT_EQ(Format(QStringLiteral("%d/%d"), TzdIntegerList::ConstArrayOf(QStringLiteral("5;6"))), "5/6");
    EXPECT_TRUE(TzdIntegerList::ConstArrayOf(QString()).isEmpty());

    EXPECT_EQ(TzdIntegerList::IntDelimText({7}, ","), "7");
    EXPECT_EQ(TzdIntegerList::IntDelimText({}, ","), "");
    EXPECT_EQ(TzdIntegerList::IntDelimText({1, 2, 3}, ", "), "1, 2, 3");
}

TEST(Int64List, ArgumentArraysKeepAllSixtyFourBits)
{
    TzdInt64List list;
    list.SetText(QStringLiteral("4294967296"));
    ASSERT_EQ(list.GetCount(), 1);
    // The value is 2 to the power of 32, whose lower 32 bits are zero, so any narrowing on the way
    // would show up as 0.
    EXPECT_EQ(list[0], 4294967296LL);
    EXPECT_EQ(list.AsVarArray()[0].metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(Format(QStringLiteral("%d"), list.AsConstArray()), "4294967296");
}

TEST(IntegerList, SharedOwners)
{
    IzdIntegerList first = TzdIntegerList::Create();
    // Copying the handle shares the list instead of duplicating it, so the 3 added through one is
    // counted through the other.
    IzdIntegerList second = first;
    second->Add(3);
    EXPECT_EQ(first->GetCount(), 1);
}
