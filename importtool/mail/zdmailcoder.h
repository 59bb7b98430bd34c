#pragma once
// The body coders of mail texts, on top of the 3-to-4 coders of the base
// library: 8-bit, quoted-printable (RFC 2045), UUencode and XXencode. The
// decoders take one line at a time and write its bytes to a stream; broken
// input decodes as far as it can and is never read past its end.
//
//   TzdQPDecoder:  "a=3Db\r\n" -> "a=b\r\n",  "abc=\r\n" -> "abc"
//   TzdUUEDecoder: "#86)C" -> "abc"

#include "base/zdcoder.h"

#include <QByteArray>
#include <QString>

// The value of a hexadecimal digit (either case), or -1.
int HexDigitValue(char c);

// The line's Windows-1252 bytes, unchanged.
class Tzd8bitDecoder : public TzdDecoder4to3 {
public:
    void DecodeToStream(const QString &chunk, QIODevice &stream) override;
};

// One quoted-printable line with its line end per call.
class TzdQPDecoder : public TzdDecoder {
public:
    void DecodeToStream(const QString &chunk, QIODevice &stream) override;
};

// One line of the UUE form: a length character, then the groups of four.
// A line shorter than its length character says is read as if its missing
// characters were the alphabet's zero character (trailing blanks that a
// mailer stripped); a group with a character outside the alphabet is skipped.
class TzdUUEBaseDecoder : public TzdDecoder4to3Ex {
public:
    void DecodeToStream(const QString &chunk, QIODevice &stream) override;

protected:
    TzdUUEBaseDecoder(const TzdDecodeTable &table, char zeroChar, const QString &dataName);
    // The line as the alphabet reads it.
    virtual QString Prepared(const QString &line) const { return line; }

private:
    QChar FZeroChar;
};

// Blanks are read as backquotes, as old encoders wrote them.
class TzdUUEDecoder : public TzdUUEBaseDecoder {
public:
    TzdUUEDecoder();

protected:
    QString Prepared(const QString &line) const override;
};

class TzdXXEDecoder : public TzdUUEBaseDecoder {
public:
    TzdXXEDecoder();
};

// Quoted-printable with soft breaks after 72 characters; lines end in CR LF.
class TzdQPEncoder : public TzdEncoder {
public:
    using TzdEncoder::Encode;
    QString Encode(QIODevice &stream, qint64 count) const override;
};

// One UUE-style line: the count of bytes taken (at most 63) as the
// alphabet's character, then their groups of four.
class TzdUUEBaseEncoder : public TzdEncoder3to4 {
public:
    using TzdEncoder::Encode;
    QString Encode(QIODevice &stream, qint64 count) const override;

protected:
    TzdUUEBaseEncoder(const QString &alphabet, QChar fillChar);

private:
    QString FTable;
};

class TzdUUEEncoder : public TzdUUEBaseEncoder {
public:
    TzdUUEEncoder();
    // The line of an empty rest: the length character of 0.
    static QChar FillChar() { return QChar(u'`'); }
};
