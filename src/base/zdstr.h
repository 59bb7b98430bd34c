#pragma once
// The string toolkit: comparison, trimming, searching, replacing, tokens,
// number and version conversions, brackets, quoting and small text helpers.
// Positions are 1-based; a search result of 0 means "not found".

#include "base/types.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>

class TStringList;

// ---- comparison -----------------------------------------------------------
// Locale-aware comparison (German collation); < 0, 0 or > 0.
int CompareString(const QString &s1, const QString &s2, bool caseSensitive);
bool SameString(const QString &s1, const QString &s2, bool caseSensitive);
int AnsiCompareText(const QString &s1, const QString &s2);
int CompareText(const QString &s1, const QString &s2);
bool AnsiSameText(const QString &s1, const QString &s2);
bool SameText(const QString &s1, const QString &s2);
// The upper-case form of one character as the code page knows it
// ('ä' -> 'Ä', 'ß' stays 'ß').
QChar UpCaseChar(QChar c);
QString AnsiUpperCase(const QString &text);
QString AnsiLowerCase(const QString &text);
// Upper case as the database's UPPER makes it for the character set
// ISO8859_1: a-z and the accented letters à-þ (without ÷) become their
// capitals; ß, ÿ, µ and the characters that Windows-1252 puts into 0x80-0x9F
// (š, œ, ž ...) stay as they are. The finds that compare names without regard
// to case use it, so that they agree with the database's own searches.
QString Latin1Upper(const QString &text);

// ---- trimming (blanks are codes 0..32 and 160) -----------------------------
QString Trim(const QString &text);
QString TrimLeft(const QString &text);
QString TrimRight(const QString &text);
int TrimLength(const QString &text);
// The text up to its first NUL (texts from fixed-size buffers).
QString TrimNullChar(const QString &text);
// Trim(path) without one trailing "/" or backslash.
QString CutLastDirSeparator(const QString &path);

// ---- searching -------------------------------------------------------------
using TBookmarkTable = std::array<int, 256>;

int Pos(const QString &subStr, const QString &text, bool caseSensitive, int start, bool forward);
int Pos(const QString &subStr, const QString &text, int start = 1);
int PosNoCase(const QString &subStr, const QString &text, int start = 1);
int BackPos(const QString &subStr, const QString &text, int start);
int BackPosNoCase(const QString &subStr, const QString &text, int start);
int BackPos(const QString &subStr, const QString &text, bool caseSensitive, int start);
void PosEx(int &position, const QString &subStr, const QString &text, bool caseSensitive);
void AssignBookmarkTable(const QChar *pattern, int patternLength, TBookmarkTable &table);
void AssignBookmarkTableNoCase(const QChar *pattern, int patternLength, TBookmarkTable &table);
const QChar *BookMarkPos(const QChar *pattern, const QChar *text, int patternLength, int textLength,
                         const TBookmarkTable &table);
const QChar *BookMarkPosNoCase(const QChar *pattern, const QChar *text, int patternLength, int textLength,
                               const TBookmarkTable &table);
bool PosInQuotes(int position, const QString &text, QChar quote);

// ---- replacing -------------------------------------------------------------
enum : int { rfReplaceAll = 1, rfIgnoreCase = 2 };
QString StringReplace(const QString &text, const QString &search, const QString &replacement, int flags);
QString StringReplace(const QString &text, const QStringList &searches, const QString &replacement, int flags);
// Replaces until the search text no longer occurs, catching occurrences that
// replacements create. A replacement holding the search text gets one pass.
QString StringReplaceAll(const QString &text, const QString &search, const QString &replacement, int flags);

// ---- cutting and joining ---------------------------------------------------
QString StrGetToken(const QString &text, const QString &separator, bool caseSensitive, bool skipQuoted,
                    int &position);
QString StrGetToken(const QString &text, const QString &separator, int &position);
QString Fetch(QString &text, const QString &separator, bool doDelete = true, bool caseSensitive = true);
QString FetchConst(const QString &text, const QString &separator, bool caseSensitive = true);
// Splits at the first separator: left before it, right behind it.
void Devide(const QString &text, QString &left, QString &right, const QString &separator);
QString SubStr(const QString &text, int index, const QString &separator);
QString ConcatStr(const QStringList &texts, const QString &separator, QChar quote);
QString CalcNames(const QStringList &parts);
QString CalcNames(const QString &part1, const QString &part2);
QString AddLastChar(const QString &text, const QString &suffix, bool caseSensitive);
QString UpperFirstChar(const QString &text);
QString LabelWithoutHotKey(const QString &caption);
// Length of the longest line (lines end at CR, LF or CR LF).
int MaxLength(const QString &text);

// ---- number conversions (trimmed, "0x" and "$" hexadecimal) ---------------
int StrToInt(const QString &text);          // raises EConvertError
qint64 StrToInt64(const QString &text);     // raises EConvertError
int StrToIntDef(const QString &text, int defaultValue);
qint64 StrToInt64Def(const QString &text, qint64 defaultValue);
bool IsNumeric(const QString &text);
bool IsAlphaNum(const QString &text);
bool IsInteger(const QString &text);
bool IsInt64(const QString &text);

// ---- rectangles, points, versions -----------------------------------------
QString RectToStr(const TRect &rect);
// "left;top;right;bottom" and "x;y": missing or unreadable parts take the
// default's value.
TRect StrToRectDef(const QString &text, const TRect &defaultRect);
TPoint StrToPointDef(const QString &text, const TPoint &defaultPoint);

struct TVersion {
    quint16 Major = 0;
    quint16 Minor = 0;
    quint16 Release = 0;
    quint16 Build = 0;
};
TVersion Version(quint16 major, quint16 minor, quint16 release, quint16 build);
// 1 when b is the newer version, -1 when a is, 0 when equal.
int CompareVersion(const TVersion &a, const TVersion &b);

// ---- checksums and hashes --------------------------------------------------
// Sum of (1-based position x character code), code page codes.
qint64 StrToOrd(const QString &text);
// h = (h rotated left by 2) xor byte, over the Windows-1252 bytes.
quint32 HashOf(const QString &text);
quint32 HashOf(const QByteArray &bytes);
quint32 HashOfInt(qint32 value);
quint32 HashOfInt64(qint64 value);

// ---- building strings ------------------------------------------------------
QString MkStr(const QString &text, int count);
QString StrFillToLeft(const QString &text, QChar fill, quint16 length);
struct TBracket {
    const char16_t *Open;
    const char16_t *Close;
};
extern const TBracket Brackets[6];
QString BracketString(const QString &text, unsigned index);
QString UnBrackString(const QString &text, int index);
QString QuotedStr(const QString &text, QChar quote = u'\'');
// Integer with the thousands separator of FormatSettings() ("1.234.567").
QString FormatInt(qint64 value);
// Format() applied to a loaded resource string.
QString Format_RES(const QString &resourceString, const QVariantList &args);

// ---- resources, files, command line ----------------------------------------
// The program's resource of that name and type (Qt resource ":/<type>/<name>").
// Raises EResNotFound when it is missing.
QByteArray LoadResourceString(const QString &name, const QString &type);
// Files hold Windows-1252 bytes. Load raises EFOpenError. Save replaces the
// file only once the new one is complete (base/savefile.h): EFCreateError
// when it cannot be created, EWriteError when the disk takes only part; the
// old file then stays as it was.
QString SaveStrToFile(const QString &text, const QString &fileName);
QString LoadStrFromFile(const QString &fileName);
// Appends the line with CR LF; the file name, or "" when it could not be written.
QString WriteToFile(const QString &line, const QString &fileName);
// The value of the first command-line parameter that begins with the name
// (ignoring case): what follows the name and one separator ("/DB=x" -> "x").
QString GetParamValue(const QString &name);
QString GetParamValue(const QString &name, const QStringList &params);
void AddToHistory(const QString &text, TStringList &list, bool moveToTop);

// ---- password scrambler ----------------------------------------------------
// Encrypt gives groups of five digits, filled with "0" up to totalLength.
// Decrypt returns texts that are no scrambled form unchanged and raises
// ERangeError for a group out of range.
QString Encrypt(const QString &text, int totalLength = 0);
QString Decrypt(const QString &text);
int LengthDecrypted(const QString &text);
