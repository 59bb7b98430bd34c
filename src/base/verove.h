#pragma once
// The framework's drawer of small free helpers that table objects and services
// reach for: typed conditionals, right-aligned and printed numbers, separated
// lists, XML escaping, EAN and ISBN check digits, path endings, file copy and
// write test, quarters and end-of-day dates. The profiler is in profiler.h.

#include "base/profiler.h"
#include "base/znbcd.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class TStringList;

// ---- conditionals (both values are evaluated by the caller) ----------------
// The decimal member is in znbcd.h.
inline QString iif(bool flag, const QString &ifTrue, const QString &ifFalse) { return flag ? ifTrue : ifFalse; }
inline qint32 iif(bool flag, qint32 ifTrue, qint32 ifFalse) { return flag ? ifTrue : ifFalse; }
inline qint64 iif(bool flag, qint64 ifTrue, qint64 ifFalse) { return flag ? ifTrue : ifFalse; }
inline double iif(bool flag, double ifTrue, double ifFalse) { return flag ? ifTrue : ifFalse; }

// ---- numbers and text -------------------------------------------------------
// Right-aligned in width characters with leading blanks; a longer text stays whole.
QString ToRight(const QString &text, int width);
// The trimmed text, right-aligned to width when it is a non-empty run of digits
// (article numbers drawn from a generator line up that way).
QString NumRight(const QString &text, int width);
// Every character is a digit 0-9; an empty text counts as numeric.
bool OnlyNum(const QString &text);
// With the locale's thousands separators, no decimals.
QString PrintNum(qint32 value);
QString PrintNumL(qint64 value);
QString PrintNumR(qint32 value);   // right-aligned in 15 characters
// Padded with blanks or cut to exactly length characters.
QString StrinSize(const QString &text, int length);
// In double quotes, inner double quotes doubled.
QString dquotedstr(const QString &text);

// A non-empty value is appended to list, after the separator when the list is
// not empty, quoted with quote (inner quotes doubled) unless quote is the null
// character. An empty value changes nothing.
void AddSeparatorList(QString &list, const QString &value, const QString &separator, QChar quote);
// The values joined like repeated AddSeparatorList. With skipEmpty a value that
// is empty after trimming is left out (the others go in untrimmed); without it
// empty values take their place too, each with its separator.
QString GenSeparatorList(const QStringList &values, const QString &separator, QChar quote, bool skipEmpty);

// Text made safe for XML element content and attribute values:
//   "  &  '  <  >         -> &quot; &amp; &apos; &lt; &gt;
//   characters from 128  -> "&#x..;" with their Unicode code point (lower-case
//                           hex, at least two digits: "ä" -> "&#xe4;",
//                           "€" -> "&#x20ac;")
//   tab, CR, LF          -> unchanged (XML allows them as they are)
//   other control characters and non-characters
//                        -> "&#xfffd;": XML 1.0 allows them in no form, not
//                           even as a reference, and a reader rejects the file
QString XMLEncode(const QString &text);

// The check digit of an EAN/UPC/GTIN code (weights 3 and 1 from the right, so
// EAN-8, EAN-13, UPC-A and GTIN-14 all work) or, for a text beginning with
// "isbn", of an ISBN-10 (weights by position, "X" for 10); an ISBN of 13 digits
// is an EAN-13 and checked as one. Characters other than digits are ignored.
bool CheckEAN(const QString &code);

// ---- paths and files -----------------------------------------------------------
// The path with a trailing "/" unless it is empty or already ends with "/" or "\".
QString WithBackSlash(const QString &path);
// The path without one trailing "/" or "\"; the root "/" stays.
QString WithoutBackSlash(const QString &path);
// The text with a trailing "/" unless it is empty or ends with "/" or "\" (URLs).
QString WithSlash(const QString &text);
// Copies a whole file, overwriting the target. Raises EFOpenError, EFCreateError,
// EReadError or EWriteError. Copying a file onto itself leaves it as it is.
// In a namespace of its own: the library's file functions (zdfilectrl.h) have
// a FileCopy of the same arguments that answers with a code instead.
namespace VERove {
void FileCopy(const QString &source, const QString &target);
}
// The file exists and can be opened for reading and writing.
bool FileHasWritePermission(const QString &fileName);
// Creates the folder with its missing parents; true when it exists afterwards.
bool ZNForceDirectories(const QString &folder);
// Clears the list and adds the program's command-line parameters 1 to n.
void ParamStrToStrings(TStringList &list);

// ---- dates ----------------------------------------------------------------------
// The quarter 1 to 4 of the date's month; 0 for a null date.
int QuartalOf(const QDate &date);
// 23:59:59.999 of the day, the inclusive upper bound of a date filter;
// a null date stays null (an empty bound).
QDateTime FltEndOfTheDay(const QDateTime &date);
QDateTime FltEndOfTheDay(const QDate &date);
// The current date and time for an SQL time stamp.
QDateTime TSNow();

// Debug output that the released program drops.
inline void DbgBox(const QString &) {}
