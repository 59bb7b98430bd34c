#pragma once
// Character sets of mail texts and the code pages they stand for, and the
// translation of a mail's 8-bit text to Unicode. The charset names are those
// of MIME (RFC 2978 and the common aliases); the numbers are the Windows code
// page numbers the stored mails and their import speak of. The "ANSI code
// page" is Windows-1252, the character set of the database.
//
//   CharsetToCodepage("ISO-8859-1")   -> 28591
//   CharsetToCodepage("unknown-8bit") -> 1252
//   TranslateString("M\xfcller", 28591) -> "Müller"
//   TranslateString("\xa4uro", 28605)   -> "€uro"

#include <QByteArray>
#include <QString>

inline constexpr int CpAnsi = 1252;
inline constexpr int CpIso2022Jp = 50220;
inline constexpr int CpUtf7 = 65000;
inline constexpr int CpUtf8 = 65001;

// The code page of a charset name (case does not matter): 1252 for an empty
// name or one that contains "unknown", 0 for a name the table does not know.
int CharsetToCodepage(const QString &charset);

// The text of a code page in Unicode: "€uro" of ISO-8859-15 stays "€uro",
// KOI8-R reaches Cyrillic. UTF-8 falls back to Windows-1252 as UTF8Decode
// does; a code page we know no table of (0 among them) reads as Windows-1252.
QString TranslateString(const QByteArray &text, int codePage);

// UTF-8 of the text; a surrogate pair is written as one four-byte sequence.
QByteArray UTF8Encode(const QString &text);
// The text of UTF-8 bytes (sequences of one to four bytes). Bytes that are no
// valid UTF-8 are read as Windows-1252 instead, the whole text alike, as mail
// texts that claim UTF-8 and are not are mostly Windows-1252.
QString UTF8Decode(const QByteArray &bytes);

// UTF-7 (RFC 2152) to Unicode and back.
QString Utf7Decode(const QByteArray &bytes);
QByteArray Utf7Encode(const QString &text);

// ISO-2022-JP bytes to Shift_JIS bytes: ESC $ B starts two-byte JIS X 0208
// pairs, ESC ( B ends them, any other three-character escape is skipped.
QByteArray ShiftJISDecode(const QByteArray &text);
