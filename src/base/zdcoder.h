#pragma once
// Coders that turn three bytes into four characters of a 64-character
// alphabet and back. The program encodes raw settings (the stored filter of a
// grid) with B64Encode so they fit a settings line: standard Base64, "=" as
// fill character, no line breaks. The decoders are the base for the mail
// decoders of the import tool, which bring their own tables (Base64,
// UUencode, XXencode); B64Decode reads what B64Encode writes.
//
//   B64Encode("abc")  -> "YWJj"
//   B64Decode("YQ==") -> "a"

#include "base/exceptions.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <array>
#include <limits>
#include <string_view>

class QIODevice;

// Wrong use of an encoder, or encoded data that cannot be decoded.
TESSARO_EXCEPTION(EzdCoderError, Exception)

class TzdCoder {
public:
    virtual ~TzdCoder() = default;
};

// ---- encoding ------------------------------------------------------------------

class TzdEncoder : public TzdCoder {
public:
    // The byte count that stands for "all bytes left in the stream".
    static constexpr qint64 EncodeAll = std::numeric_limits<qint32>::max();

    // Encodes count bytes from the stream's position on (fewer when the
    // stream ends first).
    virtual QString Encode(QIODevice &stream, qint64 count) const = 0;
    // Encodes all bytes.
    QString Encode(const QByteArray &bytes) const;
};

class TzdEncoder3to4 : public TzdEncoder {
public:
    using TzdEncoder::Encode;
    // A count other than EncodeAll must be a multiple of three, so that no
    // fill characters end up in the middle of chunks encoded one by one:
    // EzdCoderError "Ungleichmäßige Größe in Encode." otherwise.
    QString Encode(QIODevice &stream, qint64 count) const override;
    // Three bytes to four characters of the alphabet.
    void EncodeUnit(quint8 b1, quint8 b2, quint8 b3, QChar *four) const;

protected:
    // The alphabet must have 64 characters.
    TzdEncoder3to4(const QString &alphabet, QChar fillChar);

private:
    QString EncodeBytes(const QByteArray &bytes) const;

    QString FAlphabet;
    QChar FFillChar;
};

class TzdB64Encoder : public TzdEncoder3to4 {
public:
    TzdB64Encoder();
};

// Standard Base64 of the bytes (RFC 4648), no line breaks.
QString B64Encode(const QByteArray &bytes);

// ---- decoding ------------------------------------------------------------------

// Alphabet position (0..63) of the characters with codes 1..127, entry
// code - 1; 255 for characters outside the alphabet.
using TzdDecodeTable = std::array<quint8, 127>;

class TzdDecoder : public TzdCoder {
public:
    // Writes the bytes of the encoded text chunk to the stream.
    virtual void DecodeToStream(const QString &chunk, QIODevice &stream) = 0;
    // The bytes of the encoded text chunk.
    QByteArray DecodeToString(const QString &chunk);
};

class TzdDecoder4to3 : public TzdDecoder {
protected:
    QChar FFillChar; // NUL: the alphabet has no fill character
};

// Decodes text that may arrive in chunks of any length: the complete groups
// are decoded at once, a trailing incomplete group is carried over and joined
// in front of the next chunk.
//
// Blanks (space, tab, CR, LF) outside the alphabet are skipped
// wherever they stand, so line-broken data decodes as one. Any other
// character outside the alphabet, and a fill character anywhere but in the
// last one or two places of a group, raise EzdCoderError ("Ungültiges
// Zeichen in Base64-Daten" for Base64): nothing of that chunk is written and
// the carried text is dropped, so the decoder can start afresh.
class TzdDecoder4to3Ex : public TzdDecoder4to3 {
public:
    void DecodeToStream(const QString &chunk, QIODevice &stream) override;
    // The bytes of one group of four characters: their number (1 to 3, fewer
    // when the group ends in fill characters), or 0 when the group is not
    // valid.
    int DecodeUnit(const QChar *four, quint8 *three) const;
    // The characters of an incomplete group waiting for the next chunk.
    const QString &CarriedText() const { return FCarried; }
    void Reset() { FCarried.clear(); }

    static constexpr TzdDecodeTable InitDecodeTable(std::string_view alphabet)
    {
        TzdDecodeTable table{};
        for (quint8 &entry : table)
            entry = 255;
        for (size_t i = 0; i < alphabet.size(); ++i)
            table[size_t(static_cast<unsigned char>(alphabet[i])) - 1] = quint8(i);
        return table;
    }

protected:
    // dataName completes the error message: "Ungültiges Zeichen in <dataName>".
    TzdDecoder4to3Ex(const TzdDecodeTable &table, QChar fillChar, const QString &dataName);

private:
    quint8 ValueOf(QChar c) const;
    bool IsSkippedBlank(QChar c) const;
    [[noreturn]] void InvalidData();

    QString FCarried;
    TzdDecodeTable FDecodeTable;
    QString FDataName;
};

inline constexpr std::string_view B64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
inline constexpr std::string_view UUAlphabet = "`!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_";
inline constexpr std::string_view XXAlphabet = "+-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

inline constexpr TzdDecodeTable B64DecodeTable = TzdDecoder4to3Ex::InitDecodeTable(B64Alphabet);
inline constexpr TzdDecodeTable UUDecodeTable = TzdDecoder4to3Ex::InitDecodeTable(UUAlphabet);
inline constexpr TzdDecodeTable XXDecodeTable = TzdDecoder4to3Ex::InitDecodeTable(XXAlphabet);

class TzdB64Decoder : public TzdDecoder4to3Ex {
public:
    TzdB64Decoder();
};

// The bytes of a complete Base64 text. EzdCoderError for characters outside
// the alphabet ("Ungültiges Zeichen in Base64-Daten") and for a text whose
// last group is incomplete ("Unvollständige Base64-Daten").
QByteArray B64Decode(const QString &text);
