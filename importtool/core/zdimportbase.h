#pragma once
// The import tool's own base functions: the string, file and date helpers
// that its steps and mail coders call beside those of src/base. Positions
// count from 1, as in the rest of the base library; comparing without regard
// to case uses QString's upper-case mapping. Paths take "/" and "\".

#include "base/exceptions.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

TESSARO_EXCEPTION(EImportDateError, Exception)

// ---- strings --------------------------------------------------------------

// Wraps each line (split at lineBreak) to at most width characters: a line is
// broken after the last of breakChars before the width, never inside a part
// quoted with ' or ", and lineBreak goes there; a trailing lineBreak is
// removed.
QString WrapText(const QString &text, const QString &lineBreak, const QString &breakChars, int width);
QString WrapSinglelineText(const QString &line, const QString &lineBreak, const QString &breakChars, int width);
QString WrapMultilineText(const QString &text, const QString &lineBreak, const QString &breakChars, int width);
// The character code of a one-character text; -1 for any other length.
int SOrd(const QString &text);
// A hexadecimal text with or without "$"; raises EConvertError otherwise.
int HexToInt(const QString &text);
// True when the text up to position (1-based) holds an opening bracket of
// the kind (0 "()", 1 "[]", 2 "{}", 3 "<>", 4 "/* */", 5 "(* *)") that is not
// closed before the position.
bool PosInBrackets(const QString &text, int position, int kind);
// A text shorter than width padded on the left with c.
QString StrFillToRight(const QString &text, QChar c, int width);
// The prefix put in front unless the text starts with it; "" stays "".
QString AddFirstChar(const QString &text, const QString &prefix);
// The text without suffix when it ends with it.
QString CutOnEnd(const QString &suffix, const QString &text, bool caseSensitive);
// "hhnnsszzz" of the time, and that number as 7 hexadecimal digits.
QString TimeString(const QTime &time);
QString TimeStringHex(const QTime &time);
// The value after name and separator (name found without regard to case):
// up to the next '"' when it starts with one, else up to terminator or the
// end; trimmed; "" when the name is missing.
QString ExtractValue(const QString &text, const QString &name, QChar separator, QChar terminator);
// The integer of a text with thousands separators; 0 when it is none.
int FormatStrToInt(const QString &text);
inline QString sIf(bool flag, const QString &a, const QString &b) { return flag ? a : b; }
bool IsHexNumeric(const QString &text);
// A valid date (and time) in the user's formats.
bool IsDateTime(const QString &text);
// Index of the first entry equal to the text; -1 when none.
int AnsiCompareWith(const QString &text, const QStringList &list, bool caseSensitive);
// The lowest position of any of chars in text; 0 when none occurs.
int FindFirstOf(const QString &chars, const QString &text);
// The position of the first character not among chars; 0 when there is none
// or the text is empty; 1 when chars is empty.
int FindFirstNotOf(const QString &chars, const QString &text);
inline bool IntToBool(int value) { return value != 0; }
inline int BoolToInt(bool flag) { return flag ? 1 : 0; }

// ---- files ----------------------------------------------------------------

QString CutExtension(const QString &name);
// "" stays ""; the extension trimmed and given a leading "."; an empty one
// leaves the name.
QString ReplaceExt(const QString &name, const QString &extension);
// The text put between the trimmed name's base and its extension.
QString AddToBasename(const QString &name, const QString &text);
// The file extension (with ".") of a MIME content type (parameters after ";"
// ignored, without regard to case); "" for one we do not know.
QString GetExtByContentType(const QString &contentType);
// True when folder (relative to the program folder, environment variables
// expanded) holds a file "*.<ext>" for one of the extensions, without regard
// to case; false for an empty folder name.
bool AnyFileExists(const QString &folder, const QStringList &extensions);

// ---- dates ----------------------------------------------------------------

bool IsLeapYear(int year);
// Raises EImportDateError "Ungültiges Datum" for a date that does not exist.
QDate EncodeDate(int year, int month, int day);
int TwoDigitsOf(int number);
int YearOfDate(bool fourDigits, const QDate &date);
// The date in the user's short date format; raises as EncodeDate.
QString EncodedDateToStr(int year, int month, int day);
