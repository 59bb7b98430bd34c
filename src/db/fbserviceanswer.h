#pragma once
// TFBServiceAnswer: reads the byte blocks a Firebird service answers with -
// one-byte tags, texts with a two-byte length, four-byte numbers (all
// little-endian). Every read checks that the bytes are there and answers
// false, leaving the position, when they are not: a short answer ends the
// walk instead of reading past the buffer.

#include <QByteArray>
#include <QtGlobal>

class TFBServiceAnswer {
public:
    explicit TFBServiceAnswer(const QByteArray &bytes) : FPos(bytes.constData()), FEnd(FPos + bytes.size()) {}

    bool AtEnd() const { return FPos >= FEnd; }
    // The next tag; call only when not at the end.
    char Tag() { return *FPos++; }
    // A text block: two-byte length, then the bytes (not copied).
    bool Text(const char *&data, qsizetype &length);
    bool Number(qint32 &value);

private:
    const char *FPos;
    const char *FEnd;
};
