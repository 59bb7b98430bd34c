#pragma once
// Text conversion between QString and 8-bit code pages: the Windows-1252
// bytes of the database character set and of every file the program writes,
// and the other code pages that old Paradox tables (the DOS code pages 437,
// 850, 852, ...) and mails (ISO-8859-15, KOI8-R, ...) are written in.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// Each character becomes one byte; characters outside Windows-1252 become '?'.
QByteArray ToAnsi(const QString &text);
// The same bytes appended to out.
void AppendAnsi(QByteArray &out, QStringView text);
// Each byte becomes one character; the five undefined bytes 0x81, 0x8D, 0x8F,
// 0x90 and 0x9D map to the control characters of the same code, as Windows does.
QString FromAnsi(const QByteArray &bytes);
QString FromAnsi(const char *bytes, qsizetype length);
// The Windows-1252 byte of one character, or -1 when it has none.
int AnsiCode(QChar c);
// The character of one Windows-1252 byte.
QChar AnsiChar(unsigned char byte);
// Whether every character of the text has a Windows-1252 byte (ToAnsi keeps it).
bool IsAnsiText(QStringView text);
// Converts text and line ends for a file: LF and lone CR become CR LF.
QByteArray ToAnsiFileText(const QString &text);
// Each character of the text that a code page lacks (holds answers for one
// character), once, in the order they stand; a letter beyond the first
// 65536 whole, not as its two halves.
QStringList CharactersOutside(QStringView text, bool (*holds)(QStringView character));

// ---- UTF-8 among single-byte texts --------------------------------------------
// Whether the bytes hold a character beyond ASCII and are UTF-8 throughout:
// text written in UTF-8, which read as Windows-1252 would turn "Bäckerei"
// into "BÃ¤ckerei" (a single-byte text with umlauts is never valid UTF-8).
bool IsUtf8BeyondAscii(const QByteArray &bytes);
// The first word holding a byte beyond ASCII; empty when there is none.
QByteArray FirstWordBeyondAscii(const QByteArray &bytes);

// ---- other code pages -------------------------------------------------------
// Code pages are numbered as Windows numbers them: 437, 850, 852, 1250..1258,
// 20866 KOI8-R, 21866 KOI8-U, 28591..28605 ISO-8859-1..15, 932 Shift_JIS and
// the other East Asian ones. Their tables are the C library's (iconv).

// Whether DecodeCodepage knows the code page.
bool CodepageKnown(int codepage);
// The text of bytes written in the code page; a byte (or sequence) the code
// page does not define becomes U+FFFD. Windows-1252 reads as FromAnsi does.
// Raises EConvertError for a code page CodepageKnown denies.
QString DecodeCodepage(const QByteArray &bytes, int codepage);
