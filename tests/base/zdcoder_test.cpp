/*
 * Checks the Base64 encoder against known texts and Qt's own encoder, and the decoder against
 * whole, split and malformed input. The decoder keeps state between calls: an incomplete group of
 * four characters is carried until the next chunk completes it, and an error clears it. B64Decode
 * takes a whole text, so there a leftover group is an error. A small UU decoder shows that the
 * shared base class works with another table.
 */
#include "base/zdcoder.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A decoder as the import tool builds them: its own table, no fill character.
class TestUUDecoder : public TzdDecoder4to3Ex {
public:
    // The last argument names the data in error messages, as in "Ungültiges Zeichen in UU-Daten".
    TestUUDecoder() : TzdDecoder4to3Ex(UUDecodeTable, QChar(), QStringLiteral("UU-Daten")) {}
};

QString CoderErrorOf(const QString &text)
{
    try {
        B64Decode(text);
    } catch (const EzdCoderError &e) {
        return e.Message();
    }
    // A null string means that decoding succeeded. Exceptions of other types pass through and fail
    // the test.
    return QString();
}

} // namespace

TEST(B64Encode, StandardAlphabetWithFill)
{
    EXPECT_EQ(B64Encode(""), "");
    EXPECT_EQ(B64Encode("a"), "YQ==");
    EXPECT_EQ(B64Encode("ab"), "YWI=");
    EXPECT_EQ(B64Encode("abc"), "YWJj");
    // The length must be given because of the zero byte. The 24 bits split into 62, 63, 60 and 0,
    // which covers both special characters.
    EXPECT_EQ(B64Encode(QByteArray("\xFB\xFF\x00", 3)), "+/8A");
}

TEST(B64Encode, AgreesWithRfc4648AndDecodesBack)
{
    // The fixed seed gives the same bytes on every run. Lengths 0 to 69 cover each remainder
    // modulo three, and so each amount of fill.
    QRandomGenerator random(4711);
    for (int length = 0; length < 70; ++length) {
        QByteArray bytes(length, Qt::Uninitialized);
        for (char &b : bytes)
            b = char(random.bounded(256));
        const QString text = B64Encode(bytes);
        ASSERT_EQ(text, QString::fromLatin1(bytes.toBase64())) << length;
        ASSERT_EQ(B64Decode(text), bytes) << length;
    }
}

TEST(B64Encoder, StreamCountMustBeAMultipleOfThree)
{
    QByteArray bytes("abcdefghi");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    TzdB64Encoder encoder;
    try {
        // Only whole groups of three encode without fill, so only then can the pieces be joined
        // into one text.
        encoder.Encode(buffer, 4);
        FAIL() << "count 4 accepted";
    } catch (const EzdCoderError &e) {
        EXPECT_EQ(e.Message(), "Ungleichmäßige Größe in Encode.");
    }
    // Starting at "a" proves that the refused call read nothing from the stream.
    EXPECT_EQ(encoder.Encode(buffer, 6), B64Encode("abcdef"));
    EXPECT_EQ(encoder.Encode(buffer, 6), B64Encode("ghi")); // the stream ends first
    EXPECT_EQ(encoder.Encode(buffer, 3), "");
    buffer.seek(7);
    // EncodeAll reads from the current position to the end and is free of the multiple-of-three
    // rule.
    EXPECT_EQ(encoder.Encode(buffer, TzdEncoder::EncodeAll), B64Encode("hi"));
}

TEST(DecodeTables, HoldTheAlphabetPositions)
{
    struct Case { const TzdDecodeTable &table; char first; char last; };
    for (const Case &c : {Case{B64DecodeTable, 'A', '/'}, Case{UUDecodeTable, '`', '_'},
                          Case{XXDecodeTable, '+', 'z'}}) {
        // Tables are indexed by character code minus one, so 'A' with code 65 stands at 64. Code 0
        // has no entry and must be caught before the lookup.
        EXPECT_EQ(c.table[size_t(c.first) - 1], 0);
        EXPECT_EQ(c.table[size_t(c.last) - 1], 63);
        EXPECT_EQ(std::count_if(c.table.begin(), c.table.end(), [](quint8 v) { return v != 255; }), 64);
    }
    // The fill character counts as invalid in the table, so the decoder has to recognise it
    // separately.
    EXPECT_EQ(B64DecodeTable[size_t('=') - 1], 255);
    EXPECT_EQ(UUDecodeTable[size_t('!') - 1], 1);
    EXPECT_EQ(UUDecodeTable[size_t(' ') - 1], 255);
}

TEST(B64Decoder, CarriesIncompleteGroupsIntoTheNextChunk)
{
    TzdB64Decoder decoder;
    EXPECT_EQ(decoder.DecodeToString("YW"), "");
    EXPECT_EQ(decoder.CarriedText(), "YW");
    EXPECT_EQ(decoder.DecodeToString("Jj"), "abc");
    EXPECT_EQ(decoder.CarriedText(), "");

    // A chunk that is itself a multiple of four long still follows the carry.
    EXPECT_EQ(decoder.DecodeToString("YW"), "");
    // The carried "YW" takes "Jj" to give "abc", and the second "YW" becomes the new carry.
    // Decoding this chunk on its own would give wrong bytes.
    EXPECT_EQ(decoder.DecodeToString("JjYW"), "abc");
    EXPECT_EQ(decoder.DecodeToString("Jj"), "abc");
}

TEST(B64Decoder, AnySplitOfTheTextGivesTheSameBytes)
{
    const QByteArray bytes("Grüße aus dem Lager, Artikel 4711\n");
    const QString text = B64Encode(bytes);
    // Both ends are included, so an empty first and an empty second chunk are tried too.
    for (int split = 0; split <= text.size(); ++split) {
        TzdB64Decoder decoder;
        QByteArray out = decoder.DecodeToString(text.left(split));
        out += decoder.DecodeToString(text.mid(split));
        ASSERT_EQ(out, bytes) << split;
    }
    TzdB64Decoder byChar;
    QByteArray out;
    // With single characters no chunk holds a whole group, so all output comes through the carry.
    for (const QChar c : text)
        out += byChar.DecodeToString(QString(c));
    EXPECT_EQ(out, bytes);
}

TEST(B64Decoder, SkipsBlanksAndLineBreaks)
{
    EXPECT_EQ(B64Decode("YW\r\nJj"), "abc");
    EXPECT_EQ(B64Decode(" Y W\tJ j \n"), "abc");
    // Blanks are skipped even between two fill characters.
    EXPECT_EQ(B64Decode("YQ=\r\n="), "a");
}

TEST(B64Decode, MalformedInputGivesAClearError)
{
    const QString invalid = QStringLiteral("Ungültiges Zeichen in Base64-Daten");
    const QString incomplete = QStringLiteral("Unvollständige Base64-Daten");
    struct Case { QString text; QString error; };
    // Wrong characters and misplaced fill count as invalid, and a text that merely stops too early
    // as incomplete. The zero character needs an explicit length, or the string would end before
    // it.
    const Case cases[] = {
        {QStringLiteral("YW*j"), invalid},
        {QStringLiteral("YWÄj"), invalid},
        {QStringLiteral("YWJ€"), invalid},
        {QString::fromUtf16(u"YW\0j", 4), invalid},
        {QStringLiteral("YW-_"), invalid}, // the URL alphabet is not accepted
        {QStringLiteral("YQ=Z"), invalid},
        {QStringLiteral("Y==="), invalid},
        {QStringLiteral("===="), invalid},
        {QStringLiteral("YWJj===="), invalid},
        {QString(1000000, u'!'), invalid},
        {QStringLiteral("Y"), incomplete},
        {QStringLiteral("YQ"), incomplete},
        {QStringLiteral("YQ="), incomplete},
        {QStringLiteral("YWJjY"), incomplete},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CoderErrorOf(c.text), c.error) << c.text.left(20).toStdString();
}

TEST(B64Decode, EmptyAndBlankTextsAndJoinedTexts)
{
    EXPECT_EQ(B64Decode(QString()), QByteArray());
    EXPECT_EQ(B64Decode(" \r\n\t"), QByteArray());
    EXPECT_EQ(B64Decode("YQ=="), "a");
    // Fill closes its group but not the text, so decoding goes on with the next group.
    EXPECT_EQ(B64Decode("YQ==YWJj"), "aabc"); // separately encoded texts one after another
}

TEST(B64Decoder, AfterAnErrorNothingIsWrittenAndTheDecoderStartsAfresh)
{
    TzdB64Decoder decoder;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    decoder.DecodeToStream("YW", buffer);
    // The first group of this chunk is complete and would give "abc", yet it must not reach the
    // stream, because the error comes later in the same chunk.
    EXPECT_THROW(decoder.DecodeToStream("JjYW#j", buffer), EzdCoderError);
    EXPECT_EQ(bytes, QByteArray());
    EXPECT_EQ(decoder.CarriedText(), "");
    // Without the reset, the old "YW" would be put before this text.
    decoder.DecodeToStream("YWJj", buffer);
    EXPECT_EQ(bytes, "abc");

    QByteArray fixed;
    QBuffer readOnly(&fixed);
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    EXPECT_THROW(decoder.DecodeToStream("YWJj", readOnly), EWriteError);
}

TEST(DecoderBase, WorksWithOtherAlphabets)
{
    TestUUDecoder decoder;
    // The characters stand for 16, 54, 5 and 52, whose bits join to the three bytes of "Cat".
    EXPECT_EQ(decoder.DecodeToString("0V%T"), "Cat");
    try {
        decoder.DecodeToString("0V%a"); // lower case is outside the UU alphabet
        FAIL() << "invalid character accepted";
    } catch (const EzdCoderError &e) {
        EXPECT_EQ(e.Message(), "Ungültiges Zeichen in UU-Daten");
    }
}
