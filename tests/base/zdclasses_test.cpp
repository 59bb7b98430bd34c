/*
 * Checks the string hash, the three hash tables built on it and the string list that uses hashes
 * for its lookups. The list tests do a lookup, change the list and look again, because a lookup
 * may leave hashes behind that the next change makes wrong. Results are compared as line indexes,
 * so a stale entry shows up as a wrong position or as -1.
 */
#include "base/zdclasses.h"

#include <gtest/gtest.h>

TEST(HashOf, FollowsRotateAndXorOverCodePageBytes)
{
    EXPECT_EQ(HashOf(QString()), 0u);
    EXPECT_EQ(HashOf(QStringLiteral("A")), 65u);
    // Each step rotates the hash left by two bits and xors the next byte: 65 * 4 = 260, and 260
    // xor 66 = 326.
    EXPECT_EQ(HashOf(QStringLiteral("AB")), 326u); // 65 * 4 xor 66
    // Integers are hashed as upper-case hex text of fixed width, 8 digits for 32 bits and 16 for
    // 64, with leading zeros included.
    EXPECT_EQ(HashOfInt(255), HashOf(QStringLiteral("000000FF")));
    EXPECT_EQ(HashOfInt(-1), HashOf(QStringLiteral("FFFFFFFF")));
    EXPECT_EQ(HashOfInt64(-1), HashOf(QStringLiteral("FFFFFFFFFFFFFFFF")));
    EXPECT_EQ(HashOfInt64(0x100000000LL), HashOf(QStringLiteral("0000000100000000")));
}

// The empty fixture only carries the table type, so the same tests run for integer, 64-bit and
// string keys.
template <typename THash>
class HashTable : public ::testing::Test {};
using HashTableTypes = ::testing::Types<TzdIntegerHash, TzdInt64Hash, TzdStringHash>;
TYPED_TEST_SUITE(HashTable, HashTableTypes);

template <typename TKey>
TKey KeyOf(int n)
{
    // The choice must be made at compile time, since a QString could not be returned where TKey is
    // a number. For n = 3 the keys are "k3" or 23757.
    if constexpr (std::is_same_v<TKey, QString>)
        return QStringLiteral("k%1").arg(n);
    else
        return TKey(n) * 7919;
}

TYPED_TEST(HashTable, NewestValueWinsAndMissingKeysGiveMinusOne)
{
    using Key = decltype(TypeParam::Item::Key);
    TypeParam table(256);
    table.Add(KeyOf<Key>(1), 1);
    table.Add(KeyOf<Key>(1), 2);
    EXPECT_EQ(table.ValueOf(KeyOf<Key>(1)), 2);
    EXPECT_EQ(table.ValueOf(KeyOf<Key>(2)), -1);
    // Find returns the address of a link, not of an item. For a missing key that link holds null,
    // so it can be dereferenced once without a check.
    EXPECT_EQ(*table.Find(KeyOf<Key>(2)), nullptr); // link at the end of the chain
    auto *first = *table.Find(KeyOf<Key>(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Value, 2);
    // Adding a key again does not replace the old item; the new one is put before it in the chain.
    ASSERT_NE(first->Next, nullptr);
    EXPECT_EQ(first->Next->Value, 1);
    table.Clear();
    EXPECT_EQ(table.ValueOf(KeyOf<Key>(1)), -1);
}

TYPED_TEST(HashTable, LongChainsStillFindEveryKey)
{
    using Key = decltype(TypeParam::Item::Key);
    // A bucket count of 0 must still give a usable table. With one bucket all 500 keys share a
    // single chain, so the result depends on comparing keys and not just hashes.
    for (int buckets : {0, 1, 7}) {
        TypeParam table(buckets);
        EXPECT_GE(table.BucketCount(), 1);
        for (int i = 0; i < 500; ++i)
            table.Add(KeyOf<Key>(i), i);
        for (int i = 0; i < 500; ++i)
            ASSERT_EQ(table.ValueOf(KeyOf<Key>(i)), i) << buckets;
    }
}

TEST(HashedStringList, DefaultIgnoresDuplicatesAlsoWhenUnsorted)
{
    TzdHashedStringList list;
    EXPECT_EQ(list.Add("x"), 0);
    EXPECT_EQ(list.Add("y"), 1);
    // The index of the existing line comes back, so a caller can use the result without knowing
    // whether a line was added.
    EXPECT_EQ(list.Add("x"), 0);
    EXPECT_EQ(list.Count(), 2);

    list.SetDuplicates(TDuplicates::dupError);
    try {
        list.Add("X"); // not case-sensitive: the same line
        FAIL() << "duplicate accepted";
    } catch (const EStringListError &e) {
        EXPECT_EQ(e.Message(), "In der Stringliste sind Duplikate nicht erlaubt");
    }
    // The refused line must leave nothing behind.
    EXPECT_EQ(list.Count(), 2);
}

TEST(HashedStringList, AcceptedDuplicatesFindTheLastLine)
{
    TzdHashedStringList list;
    list.SetDuplicates(TDuplicates::dupAccept);
    for (const char *s : {"a", "b", "a"})
        list.Add(s);
    EXPECT_EQ(list.IndexOf("a"), 2);
    int index = -1;
    EXPECT_TRUE(list.Find("b", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.Find("c", index));
    // For a missing line in an unsorted list, Find sets the index to the count, the place where
    // the line would be appended.
    EXPECT_EQ(index, 3);
}

TEST(HashedStringList, CaseRuleAppliesAlsoWhenChangedAfterALookup)
{
    TzdHashedStringList list;
    list.Add("abc");
    list.Add(QStringLiteral("ärger=1"));
    EXPECT_EQ(list.IndexOf("ABC"), 0);
    EXPECT_EQ(list.IndexOfName(QStringLiteral("ÄRGER")), 1);
    // The lookups above ran with case folded, so the hashes must be rebuilt here. Otherwise "ABC"
    // would still be found.
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("ABC"), -1);
    EXPECT_EQ(list.IndexOf("abc"), 0);
    EXPECT_EQ(list.IndexOfName(QStringLiteral("ÄRGER")), -1);
    list.SetCaseSensitive(false);
    EXPECT_EQ(list.IndexOf("ABC"), 0);
}

TEST(HashedStringList, NamesComeFromTheTextBeforeTheFirstSeparator)
{
    // All three line-end forms occur. The first line has no separator and thus no name, which is
    // why "Key" is found at 1 and not at 0.
    TzdHashedStringList list(QStringLiteral("key\r\nkey=1\nother=a=b\rlast"));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.IndexOfName("Key"), 1);
    EXPECT_EQ(list.IndexOfName("other"), 2);
    EXPECT_EQ(list.IndexOfName("other=a"), -1);
    EXPECT_EQ(list.IndexOfName("last"), -1);
    EXPECT_EQ(list.Values("other"), "a=b");
    list.SetValues("key", "2");
    EXPECT_EQ(list.Values("KEY"), "2");

    // Names are not fixed when a line is added: "key=2" has no colon and loses its name. Index 4
    // for the new line also shows that SetValues replaced its line and added none.
    list.SetNameValueSeparator(u':');
    list.Add("farbe:rot");
    EXPECT_EQ(list.IndexOfName("farbe"), 4);
    EXPECT_EQ(list.IndexOfName("key"), -1);
}

TEST(HashedStringList, LookupsFollowEveryKindOfChange)
{
    TzdHashedStringList list(QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(list.IndexOf("d"), 3);
    // The lines run from here as a c d, then z c d, d c z and neu d c z.
    list.Delete(1);
    EXPECT_EQ(list.IndexOf("d"), 2);
    EXPECT_EQ(list.IndexOf("b"), -1);
    list.Put(0, "z");
    EXPECT_EQ(list.IndexOf("z"), 0);
    EXPECT_EQ(list.IndexOf("a"), -1);
    list.Exchange(0, 2);
    EXPECT_EQ(list.IndexOf("z"), 2);
    list.Insert(0, "neu");
    EXPECT_EQ(list.IndexOf("z"), 3);
    list.Clear();
    EXPECT_EQ(list.IndexOf("z"), -1);

    TzdHashedStringList copy(QStringLiteral("x\ny"));
    EXPECT_EQ(copy.IndexOf("y"), 1);
    // The old list has already been searched, so assignment must drop its hashes along with its
    // lines.
    copy = TzdHashedStringList(QStringLiteral("y"));
    EXPECT_EQ(copy.IndexOf("y"), 0);
}

TEST(HashedStringList, SortedListStaysOrderedAlsoWithAcceptedDuplicates)
{
    TzdHashedStringList list;
    list.SetSorted(true);
    list.SetDuplicates(TDuplicates::dupAccept);
    for (const char *s : {"m", "c", "x", "c", "a"})
        list.Add(s);
    EXPECT_EQ(list.ToQStringList(), QStringList({"a", "c", "c", "m", "x"}));
    EXPECT_EQ(list.IndexOf("x"), 4);
    // Of two equal lines the last is reported, as in the unsorted list.
    EXPECT_EQ(list.IndexOf("c"), 2);
}

TEST(HashedStringList, FillingLineByLineKeepsLookupsRight)
{
    TzdHashedStringList list;
    list.SetDuplicates(TDuplicates::dupIgnore);
    // The last 1000 passes repeat k0 to k999 and are ignored, so line i keeps the key ki. Every
    // Add has to look for a duplicate, which makes the hashes work while the list is still
    // growing.
    for (int i = 0; i < 3000; ++i)
        list.Add(QStringLiteral("k%1=%2").arg(i % 2000).arg(i % 2000));
    ASSERT_EQ(list.Count(), 2000);
    for (int i = 0; i < 2000; i += 97) {
        EXPECT_EQ(list.IndexOf(QStringLiteral("K%1=%1").arg(i)), i);
        EXPECT_EQ(list.IndexOfName(QStringLiteral("k%1").arg(i)), i);
    }
}

TEST(HashedStringList, ChangeHandlerThatAltersTheListDoesNotLeaveStaleHashes)
{
    TzdHashedStringList list(QStringLiteral("a\nb"));
    EXPECT_EQ(list.IndexOf("b"), 1);
    bool once = true;
    list.OnChange = [&] {
        // The flag keeps a change notice raised by Delete from deleting a second line.
        if (once) {
            once = false;
            list.Delete(0);
        }
    };
    list.Add("c");
    EXPECT_EQ(list.ToQStringList(), QStringList({"b", "c"}));
    // Line "c" was appended at 2 and moved to 1 by the handler while Add was still running; an
    // index stored from before the handler would be wrong.
    EXPECT_EQ(list.IndexOf("c"), 1);
    EXPECT_EQ(list.IndexOf("b"), 0);
}

TEST(HashedStringList, KeysOutsideTheCodePageStayApart)
{
    // Both become '?' in Windows-1252 and so share a hash; the keys differ.
    TzdHashedStringList list;
    list.Add(QStringLiteral("漢"));
    list.Add(QStringLiteral("字"));
    // Duplicates are ignored by default, so a comparison by hash alone would have dropped the
    // second line.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.IndexOf(QStringLiteral("字")), 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("漢")), 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("?")), -1);
}
