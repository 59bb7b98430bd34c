// Forward and backward search, PosEx, PosInQuotes and replacing.

#include "base/zdstr.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ZdStrPos, ForwardSearch)
{
    struct Case { QString sub; QString text; int start; int expected; };
    // Positions count from 1, and 0 means not found. A start below 1 works like 1, and one behind
    // the end finds nothing. An empty search text is never found.
    for (const Case &c : {Case{u""_s, u"banana"_s, 1, 0}, Case{u"bananas"_s, u"banana"_s, 1, 0},
                          Case{u"a"_s, u"banana"_s, 3, 4}, Case{u"a"_s, u"banana"_s, 7, 0},
                          Case{u"a"_s, u"banana"_s, -5, 2}, Case{u"ana"_s, u"banana"_s, 1, 2},
                          Case{u"ana"_s, u"banana"_s, 3, 4}, Case{u"ana"_s, u"banana"_s, 5, 0},
                          Case{u"banana"_s, u"banana"_s, 1, 1}, Case{u"A"_s, u"banana"_s, 1, 0},
                          Case{u"xyz"_s, u""_s, 1, 0}}) {
        EXPECT_EQ(Pos(c.sub, c.text, c.start), c.expected) << c.sub.toStdString() << " from " << c.start;
        // The long overload, searching forward and minding case, must agree with the short one.
        EXPECT_EQ(Pos(c.sub, c.text, true, c.start, true), c.expected);
    }
}

TEST(ZdStrPos, IgnoringCaseMapsUmlauts)
{
    // The four characters "das " come before the match, which makes its position 5.
    EXPECT_EQ(PosNoCase(u"ÄRGER"_s, u"das ärgert"_s), 5);
    EXPECT_EQ(Pos(u"ÄRGER"_s, u"das ärgert"_s, false, 1, true), 5);
    EXPECT_EQ(Pos(u"ÄRGER"_s, u"das ärgert"_s), 0);
    EXPECT_EQ(PosNoCase(u"select"_s, u"x SELECT y"_s), 3);
    // The start 0 means from the end, where the last "NA" begins at position 5.
    EXPECT_EQ(BackPosNoCase(u"Na"_s, u"BANANA"_s, 0), 5);
}

TEST(ZdStrPos, BackwardSearch)
{
    EXPECT_EQ(BackPos(u"a"_s, u"banana"_s, 0), 6);
    // The start is the highest position at which a match may begin: from 5 the search goes down
    // past 'n' to the 'a' at 4.
    EXPECT_EQ(BackPos(u"a"_s, u"banana"_s, 5), 4);
    EXPECT_EQ(BackPos(u"na"_s, u"banana"_s, 6), 5); // pulled back: 'na' would overrun the end
    EXPECT_EQ(BackPos(u"na"_s, u"banana"_s, 4), 3);
    EXPECT_EQ(BackPos(u"b"_s, u"banana"_s, 1), 1);
    EXPECT_EQ(BackPos(u"x"_s, u"banana"_s, 0), 0);
    EXPECT_EQ(BackPos(u""_s, u"banana"_s, 0), 0);
    EXPECT_EQ(BackPos(u"bananas"_s, u"banana"_s, 0), 0);
    EXPECT_EQ(BackPos(u"A"_s, u"banana"_s, true, 0), 0);
    EXPECT_EQ(BackPos(u"A"_s, u"banana"_s, false, 0), 6);
    // The last argument turns the direction round: "an" stands at 2 and 4, and searching backward
    // from the end meets 4 first.
    EXPECT_EQ(Pos(u"an"_s, u"banana"_s, true, 0, false), 4);
}

// Characters that share the low byte share a shift table entry; the search
// must still find every match and must never stall on them.
TEST(ZdStrPos, LowByteCollisionsNeitherMissNorStall)
{
    // Both characters have the low byte 0x41. A step taken from a shared entry could be too long
    // and jump over the match, or be zero and never move on.
    EXPECT_EQ(Pos(u"A"_s, u"ŁŁŁA"_s), 4); // 'Ł' is U+0141, 'A' U+0041
    EXPECT_EQ(Pos(u"AŁ"_s, u"ŁAAŁ"_s), 3);
    EXPECT_EQ(PosNoCase(u"a"_s, u"ŁŁŁA"_s), 4);
    EXPECT_EQ(Pos(u"€"_s, u"x\u2001\u20AC"_s), 3);
}

namespace {

// The reference for the forward searches: it tries every position in turn and uses no table, so it
// shares no shortcut with the functions under test.
int NaiveForward(const QString &sub, const QString &text, int start, Qt::CaseSensitivity cs)
{
    if (sub.isEmpty() || start > text.size())
        return 0;
    // The index counts from 1 like the results of Pos, and the condition keeps the whole search
    // text inside the text.
    for (int i = std::max(start, 1); i + sub.size() - 1 <= text.size(); ++i)
        if (QStringView(text).mid(i - 1, sub.size()).compare(sub, cs) == 0)
            return i;
    return 0;
}

int NaiveBackward(const QString &sub, const QString &text, int start)
{
    if (sub.isEmpty() || text.size() < sub.size())
        return 0;
    // The last position where the search text still fits: for 2 characters in 6 this is 6 - 2 + 1
    // = 5.
    const int last = int(text.size() - sub.size() + 1);
    // A start of 0 or less, or one too far right, is pulled to that last position, the same rule
    // that BackPos follows.
    for (int i = (start <= 0 || start > last) ? last : start; i >= 1; --i)
        if (QStringView(text).mid(i - 1, sub.size()) == sub)
            return i;
    return 0;
}

// U+0141 and U+0241 share the low byte of 'A' and U+0161 that of 'a', while U+0160 and U+0161 are
// a case pair; the few letters make matches and near misses frequent.
QString RandomText(QRandomGenerator &random, int maxLength)
{
    // A small alphabet with case pairs and characters sharing low bytes.
    static const QString alphabet = u"abAB\u0141\u0161\u0160\u0241"_s;
    QString text;
    // The upper bound of bounded is exclusive, so the added 1 makes the full length possible.
    // Length 0 comes up too and covers empty texts.
    const int length = int(random.bounded(maxLength + 1));
    for (int i = 0; i < length; ++i)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

} // namespace

TEST(ZdStrPos, AgreesWithAPlainSearch)
{
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    QRandomGenerator random(4711);
    for (int round = 0; round < 20000; ++round) {
        const QString text = RandomText(random, 24);
        const QString sub = RandomText(random, 4);
        // Starts run from -1 to 26 and so reach below the first position and beyond the longest
        // text of 24 characters.
        const int start = int(random.bounded(-1, 27));
        // An ASSERT ends the test at the first difference; otherwise one mistake could print
        // thousands of messages.
        ASSERT_EQ(Pos(sub, text, start), NaiveForward(sub, text, start, Qt::CaseSensitive))
            << sub.toStdString() << " in " << text.toStdString() << " from " << start;
        ASSERT_EQ(PosNoCase(sub, text, start), NaiveForward(sub, text, start, Qt::CaseInsensitive))
            << sub.toStdString() << " in " << text.toStdString() << " from " << start;
        ASSERT_EQ(BackPos(sub, text, start), NaiveBackward(sub, text, start))
            << sub.toStdString() << " in " << text.toStdString() << " from " << start;
    }
}

TEST(ZdStrPos, PosExFindsFromTheLargerOfOneAndThePosition)
{
    // The variable is both input and output: it holds where to start and then receives the
    // position found, or 0.
    int position = 0;
    PosEx(position, u"a"_s, u"banana"_s, true);
    EXPECT_EQ(position, 2);
    PosEx(position, u"a"_s, u"banana"_s, true); // a position on a match finds it again
    EXPECT_EQ(position, 2);
    // Going on to the next match needs this step, since a search that starts on a match returns
    // the same one again.
    position += 1;
    PosEx(position, u"a"_s, u"banana"_s, true);
    EXPECT_EQ(position, 4);
    position = 7;
    PosEx(position, u"a"_s, u"banana"_s, true);
    // A loop has to stop at 0: passed in again, it would start from the beginning, as the first
    // call above shows.
    EXPECT_EQ(position, 0);
    position = 1;
    PosEx(position, u"NA"_s, u"banana"_s, false);
    EXPECT_EQ(position, 3);
}

TEST(ZdStrPos, PosInQuotesUsesTheFirstPairOnly)
{
    // The quotes stand at 3, 6, 10 and 12. Only positions strictly between the first two count, so
    // 4 and 5 are inside and 11 is not.
    const QString text = u"a 'bc' d 'e'"_s;
    EXPECT_FALSE(PosInQuotes(3, text, u'\'')); // on the opening quote
    EXPECT_TRUE(PosInQuotes(4, text, u'\''));
    EXPECT_TRUE(PosInQuotes(5, text, u'\''));
    EXPECT_FALSE(PosInQuotes(6, text, u'\'')); // on the closing quote
    EXPECT_FALSE(PosInQuotes(11, text, u'\'')); // second pair
    EXPECT_FALSE(PosInQuotes(0, text, u'\''));
    // Positions outside the text are answered with false and are not an error.
    EXPECT_FALSE(PosInQuotes(99, text, u'\''));
    EXPECT_FALSE(PosInQuotes(3, u"a 'bc"_s, u'\'')); // no closing quote
}

TEST(ZdStrReplace, FirstOrEveryOccurrence)
{
    struct Case { QString text; QString search; QString replacement; int flags; QString expected; };
    // Inserted text is not searched again within a pass, so "aba" with a -> aa ends as "aabaa".
    // Flags 3 sets both options at once; "GRÖSSE" stays because ignoring case does not make "SS"
    // equal to 'ß'.
    for (const Case &c : {Case{u"aaa"_s, u"a"_s, u"b"_s, 0, u"baa"_s},
                          Case{u"aaa"_s, u"a"_s, u"b"_s, rfReplaceAll, u"bbb"_s},
                          Case{u"xAx"_s, u"a"_s, u"y"_s, rfReplaceAll, u"xAx"_s},
                          Case{u"xAx"_s, u"a"_s, u"y"_s, rfReplaceAll | rfIgnoreCase, u"xyx"_s},
                          Case{u"aba"_s, u"a"_s, u"aa"_s, rfReplaceAll, u"aabaa"_s},
                          Case{u"abc"_s, u""_s, u"x"_s, rfReplaceAll, u"abc"_s},
                          Case{u""_s, u"a"_s, u"x"_s, rfReplaceAll, u""_s},
                          Case{u"Größe GRÖSSE größe"_s, u"GRÖßE"_s, u"Maß"_s, 3, u"Maß GRÖSSE Maß"_s},
                          Case{u"a--b--"_s, u"--"_s, u""_s, rfReplaceAll, u"ab"_s}}) {
        EXPECT_EQ(StringReplace(c.text, c.search, c.replacement, c.flags), c.expected)
            << c.text.toStdString() << " / " << c.search.toStdString();
    }
    // The same replacement serves every search text in the list; "]" is not listed and therefore
    // stays.
    EXPECT_EQ(StringReplace(u"(a) [b]"_s, QStringList{u"("_s, u")"_s, u"["_s}, u""_s, rfReplaceAll), u"a b]"_s);
    // each search text works on the result of the one before
    EXPECT_EQ(StringReplace(u"ab"_s, QStringList{u"a"_s, u"bb"_s}, u"b"_s, rfReplaceAll), u"b"_s);
}

TEST(ZdStrReplace, ReplaceAllCatchesCreatedOccurrences)
{
    // One pass turns three blanks into two, which form a new pair, so a second pass is needed to
    // reach a single blank.
    EXPECT_EQ(StringReplaceAll(u"a   b"_s, u"  "_s, u" "_s, 0), u"a b"_s);
    EXPECT_EQ(StringReplaceAll(u"a          b"_s, u"  "_s, u" "_s, 0), u"a b"_s);
    EXPECT_EQ(StringReplaceAll(u"x\r\n\r\n\r\n\r\ny"_s, u"\r\n\r\n"_s, u"\r\n"_s, 0), u"x\r\ny"_s);
    EXPECT_EQ(StringReplaceAll(u"aXXxXb"_s, u"xx"_s, u"x"_s, rfIgnoreCase), u"axb"_s);
    // Removing the inner "ab" brings the outer letters together: "aabb" becomes "ab" and then
    // nothing.
    EXPECT_EQ(StringReplaceAll(u"aabb"_s, u"ab"_s, u""_s, 0), u""_s);
    // The first pass gives "; ;; ;", where a new pair has formed in the middle, and the second
    // pass separates that one too.
    EXPECT_EQ(StringReplaceAll(u";;;;"_s, u";;"_s, u"; ;"_s, 0), u"; ; ; ;"_s);
}

// A replacement that contains the search text would be found again after
// every pass; replacing must still end, after one pass.
TEST(ZdStrReplace, ReplaceAllEndsWhenTheReplacementHoldsTheSearchText)
{
    EXPECT_EQ(StringReplaceAll(u"aba"_s, u"a"_s, u"aa"_s, 0), u"aabaa"_s);
    EXPECT_EQ(StringReplaceAll(u"a\nb"_s, u"\n"_s, u"\r\n"_s, 0), u"a\r\nb"_s);
    // Whether the replacement holds the search text is judged with the same case rule as the
    // search: "[A]" contains "a" only because case is ignored.
    EXPECT_EQ(StringReplaceAll(u"xAx"_s, u"a"_s, u"[A]"_s, rfIgnoreCase), u"x[A]x"_s);
    // An empty search text changes nothing, as in StringReplace.
    EXPECT_EQ(StringReplaceAll(u"abc"_s, u""_s, u"x"_s, 0), u"abc"_s);
    // Rules whose passes keep creating occurrences stop after a bounded
    // number of passes instead of running on.
    const QString grown = StringReplaceAll(u"abababababababababababababababab"_s, u"ab"_s, u"bbaa"_s, 0);
    // "bbaa" does not hold "ab", so the single-pass rule does not apply, yet neighbours create new
    // matches: "abab" becomes "bbaabbaa". The size check shows that the growth was stopped.
    EXPECT_LT(grown.size(), 100000);
}
