// Tokens, fields, joining and caption helpers.

#include "base/zdstr.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gathers the fields by calling StrGetToken until it sets position to -1. position is one-based
// and is moved by each call to the start of the next field, so it has to begin at 1: a start of 0
// is left unchanged by StrGetToken and the loop would not end.
QStringList AllTokens(const QString &text, const QString &separator, bool skipQuoted = false)
{
    QStringList tokens;
    int position = 1;
    while (position != -1)
        tokens << StrGetToken(text, separator, true, skipQuoted, position);
    return tokens;
}

} // namespace

TEST(ZdStrToken, ReadsFieldsUntilThePositionIsMinusOne)
{
    // An empty field between two separators is kept, but a separator at the very end opens no
    // further field: "a;" yields one token, not two.
    EXPECT_EQ(AllTokens(u"a;;b"_s, u";"_s), (QStringList{u"a"_s, u""_s, u"b"_s}));
    EXPECT_EQ(AllTokens(u"a;"_s, u";"_s), QStringList{u"a"_s});
    EXPECT_EQ(AllTokens(u"a"_s, u";"_s), QStringList{u"a"_s});
    EXPECT_EQ(AllTokens(u"a::b::c"_s, u"::"_s), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    // AllTokens passes true for case sensitivity, so " AND " splits the text and " and " stays
    // inside the second field.
    EXPECT_EQ(AllTokens(u"1 AND 2 and 3"_s, u" AND "_s), (QStringList{u"1"_s, u"2 and 3"_s}));

    int position = 1;
    EXPECT_EQ(StrGetToken(u"a;b"_s, u";"_s, position), u"a"_s);
    EXPECT_EQ(position, 3);
    // Position 0 lies before the first character and is handed back untouched, while 4 lies behind
    // the three characters of "a;b" and becomes -1. Both answer an empty string, so only position
    // tells them apart.
    position = 0;
    EXPECT_EQ(StrGetToken(u"a;b"_s, u";"_s, position), QString());
    EXPECT_EQ(position, 0);
    position = 4;
    EXPECT_EQ(StrGetToken(u"a;b"_s, u";"_s, position), QString());
    EXPECT_EQ(position, -1);
    position = 1;
    EXPECT_EQ(StrGetToken(u"1 AND 2 and 3"_s, u" and "_s, false, false, position), u"1"_s);
}

TEST(ZdStrToken, SkipQuotedKeepsSeparatorsInTheFirstQuotes)
{
    // The quotes protect the separator between them but are not stripped from the token. Without
    // the flag the same text falls into three pieces.
    EXPECT_EQ(AllTokens(u"\"a;b\";c"_s, u";"_s, true), (QStringList{u"\"a;b\""_s, u"c"_s}));
    EXPECT_EQ(AllTokens(u"\"a;b\";c"_s, u";"_s, false), (QStringList{u"\"a"_s, u"b\""_s, u"c"_s}));
}

TEST(ZdStrToken, FetchCutsThePartBeforeTheSeparator)
{
    QString text = u"key=value"_s;
    // Fetch changes its argument: the part before the separator is returned, the separator
    // vanishes and text keeps the rest. Without a separator the whole text is returned and text
    // becomes empty, which ends a loop over the parts.
    EXPECT_EQ(Fetch(text, u"="_s), u"key"_s);
    EXPECT_EQ(text, u"value"_s);
    text = u"novalue"_s;
    EXPECT_EQ(Fetch(text, u"="_s), u"novalue"_s);
    EXPECT_EQ(text, QString());
    text = u"a AND b"_s;
    // With both flags false, " and " matches " AND " and text stays whole. With both true the case
    // has to match, so nothing is found and the whole text is the answer.
    EXPECT_EQ(Fetch(text, u" and "_s, false, false), u"a"_s);
    EXPECT_EQ(text, u"a AND b"_s);
    EXPECT_EQ(Fetch(text, u" and "_s, true, true), u"a AND b"_s);
    EXPECT_EQ(FetchConst(u"x:y:z"_s, u":"_s), u"x"_s);
    EXPECT_EQ(FetchConst(u"xyz"_s, u":"_s), u"xyz"_s);
}

TEST(ZdStrToken, DevideSplitsBehindTheWholeSeparator)
{
    QString left, right;
    Devide(u"a::b"_s, left, right, u"::"_s);
    EXPECT_EQ(left, u"a"_s);
    EXPECT_EQ(right, u"b"_s);
    // The split happens at the first separator, so later ones stay in the right part.
    Devide(u"name=wert=x"_s, left, right, u"="_s);
    EXPECT_EQ(left, u"name"_s);
    EXPECT_EQ(right, u"wert=x"_s);
    // right still holds "wert=x" from the call before; the check below shows that it is
    // overwritten when no separator is found.
    Devide(u"ohne"_s, left, right, u"="_s);
    EXPECT_EQ(left, u"ohne"_s);
    EXPECT_EQ(right, QString());
}

TEST(ZdStrToken, SubStrPicksAZeroBasedField)
{
    struct Case { QString text; int index; QString expected; };
    // An index outside the fields, negative or too large, gives the same empty string as a field
    // that exists but is empty, so a caller cannot tell the two apart.
    for (const Case &c : {Case{u"a,b,,d"_s, 0, u"a"_s}, Case{u"a,b,,d"_s, 1, u"b"_s}, Case{u"a,b,,d"_s, 2, u""_s},
                          Case{u"a,b,,d"_s, 3, u"d"_s}, Case{u"a,b,,d"_s, 4, u""_s}, Case{u"a,b,"_s, 2, u""_s},
                          Case{u",a"_s, 0, u""_s}, Case{u",a"_s, 1, u"a"_s}, Case{u"a"_s, -1, u""_s},
                          Case{u""_s, 0, u""_s}}) {
        EXPECT_EQ(SubStr(c.text, c.index, u","_s), c.expected) << c.text.toStdString() << " #" << c.index;
    }
    EXPECT_EQ(SubStr(u"x||y||z"_s, 2, u"||"_s), u"z"_s);
}

TEST(ZdStrToken, JoiningParts)
{
    // Empty parts are left out together with their separator, otherwise two blanks would stand
    // between the names.
    EXPECT_EQ(ConcatStr({u"Max"_s, u""_s, u"Muster"_s}, u" "_s, QChar()), u"Max Muster"_s);
    // The quote character encloses each part and is doubled inside it, so b'c becomes 'b''c'. A
    // null QChar turns quoting off.
    EXPECT_EQ(ConcatStr({u"a"_s, u"b'c"_s}, u","_s, u'\''), u"'a','b''c'"_s);
    EXPECT_EQ(ConcatStr({u"a,"_s, u"b"_s}, u","_s, QChar()), u"a,b"_s); // separator not doubled
    // The _s literal keeps both embedded zeros, so the part really is three characters long. Zeros
    // and blanks at the end of a part are cut before joining.
    EXPECT_EQ(ConcatStr({u"a\0\0"_s, u"b "_s}, u";"_s, QChar()), u"a;b"_s);
    EXPECT_EQ(ConcatStr({}, u";"_s, QChar()), QString());
    EXPECT_EQ(CalcNames({u"Dr."_s, u""_s, u"Erika"_s, u"Muster"_s}), u"Dr. Erika Muster"_s);
    EXPECT_EQ(CalcNames(u""_s, u"Muster"_s), u"Muster"_s);
    EXPECT_EQ(CalcNames(u"Erika"_s, u"Muster "_s), u"Erika Muster"_s);
}

TEST(ZdStrToken, AddLastCharAppendsOnlyWhenMissing)
{
    EXPECT_EQ(AddLastChar(u"/home/x"_s, u"/"_s, true), u"/home/x/"_s);
    EXPECT_EQ(AddLastChar(u"/home/x/"_s, u"/"_s, true), u"/home/x/"_s);
    // An empty text stays empty, so an unset path does not turn into "/".
    EXPECT_EQ(AddLastChar(QString(), u"/"_s, true), QString());
    // The last argument decides about case: with false, ".TXT" counts as ".txt" and nothing is
    // added.
    EXPECT_EQ(AddLastChar(u"Datei.TXT"_s, u".txt"_s, false), u"Datei.TXT"_s);
    EXPECT_EQ(AddLastChar(u"Datei.TXT"_s, u".txt"_s, true), u"Datei.TXT.txt"_s);
}

TEST(ZdStrToken, CaptionHelpers)
{
    EXPECT_EQ(UpperFirstChar(u"ärger"_s), u"Ärger"_s);
    EXPECT_EQ(UpperFirstChar(QString()), QString());
    EXPECT_EQ(LabelWithoutHotKey(u"&Datei"_s), u"Datei"_s);
    // A doubled ampersand stands for a literal one and survives as a pair. In "&&&Neu" the pair is
    // kept and only the third, which marks the N, is removed; a single one at the end marks no
    // character and stays.
    EXPECT_EQ(LabelWithoutHotKey(u"A && B"_s), u"A && B"_s);
    EXPECT_EQ(LabelWithoutHotKey(u"Ende&"_s), u"Ende&"_s);
    EXPECT_EQ(LabelWithoutHotKey(u"&&&Neu"_s), u"&&Neu"_s);
    EXPECT_EQ(MaxLength(QString()), 0);
    EXPECT_EQ(MaxLength(u"abc"_s), 3);
    // The result is the length of the longest line. The lines here are "ab", "abcd" and "x", hence
    // 4; if CR alone did not end a line, the answer would be 6.
    EXPECT_EQ(MaxLength(u"ab\r\nabcd\rx"_s), 4);
    EXPECT_EQ(MaxLength(u"ab\nabcde\n"_s), 5); // LF alone ends a line too
}
