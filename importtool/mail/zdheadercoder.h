#pragma once
// RFC 2047 encoded words in header values ("=?charset?Q?text?=" and
// "=?charset?B?text?="): each word is decoded in its charset and the result
// read in the ANSI code page (Windows-1252, the database's character set).
//
//   DecodeHeader("=?iso-8859-1?Q?M=FCller?=")   -> "Müller"
//   DecodeHeader("=?utf-8?B?w6Q=?= =?utf-8?B?w7Y=?=") -> "äö"

#include <QString>

// The header text with its encoded words decoded; a text without "=?" comes
// back unchanged, a word without its closing "?=" stays as it is.
QString DecodeHeader(const QString &text);

// The Base64 value of one character, 0 for characters outside the alphabet.
int B64(QChar c);
