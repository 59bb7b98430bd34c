#pragma once
// Text conversion between QString and the Windows-1252 bytes of the database
// character set and of every file the program writes.

#include <QString>
#include <QByteArray>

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
// Converts text and line ends for a file: LF and lone CR become CR LF.
QByteArray ToAnsiFileText(const QString &text);
