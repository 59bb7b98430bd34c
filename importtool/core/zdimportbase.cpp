/*
 * A collection of free helpers for text, file names and dates that keep no state between calls.
 * The wrapping functions build on one another: the general one picks the single-line or the
 * multi-line form, and the latter runs the former on each line. The file name helpers share one
 * search for the extension's dot, and the date formatting goes through the checked date encoding.
 * Lookups report a miss by a return value such as -1, 0 or an empty text, while the hexadecimal
 * and date conversions raise exceptions.
 */
#include "importtool/core/zdimportbase.h"

#include "base/formatdatetime.h"
#include "base/formatsettings.h"
#include "base/strtodatetime.h"
#include "base/zdfilectrl.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

// ---- strings --------------------------------------------------------------

QString WrapSinglelineText(const QString &line, const QString &lineBreak, const QString &breakChars, int width)
{
    // A width of zero or less turns wrapping off.
    if (width <= 0 || line.size() <= width)
        return line;
    QString result;
    QString rest = line;
    // Each round moves at least one character from rest to result, so the loop ends.
    while (rest.size() > width) {
        // The last break character outside quotes before the width; when
        // there is none, the first one after it.
        int breakAt = -1; // index after which the line breaks
        // Starting without an open quote is right for every piece, because the text was broken
        // outside quotes. A quote that is never closed blocks all breaks behind it.
        QChar quote;
        for (int i = 0; i < rest.size(); ++i) {
            // Past the width the scan goes on only while no break has been found, so a line can be
            // longer than width. With width 5 and a comma to break at, "ab,cd,efg" breaks after
            // the first comma, but "abcdefg,hi" gives a first piece of 8 characters.
            if (i >= width && breakAt >= 0)
                break;
            const QChar c = rest.at(i);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                quote = c;
            } else if (breakChars.contains(c)) {
                breakAt = i;
            }
        }
        // With no break character, or with nothing left behind it, the rest stays in one piece;
        // otherwise a line break would be added at the very end.
        if (breakAt < 0 || breakAt + 1 >= rest.size())
            break;
        result += rest.left(breakAt + 1) + lineBreak;
        rest = rest.mid(breakAt + 1);
    }
    return result + rest;
}

QString WrapMultilineText(const QString &text, const QString &lineBreak, const QString &breakChars, int width)
{
    // The lines are wrapped independently, so a quote opened in one does not reach into the next.
    QStringList lines = text.split(lineBreak);
    for (QString &line : lines)
        line = WrapSinglelineText(line, lineBreak, breakChars, width);
    return lines.join(lineBreak);
}

QString WrapText(const QString &text, const QString &lineBreak, const QString &breakChars, int width)
{
    // An empty lineBreak must not reach the split or the chop below, as every text contains the
    // empty string and ends with it.
    QString result = !lineBreak.isEmpty() && text.contains(lineBreak)
                         ? WrapMultilineText(text, lineBreak, breakChars, width)
                         : WrapSinglelineText(text, lineBreak, breakChars, width);
    if (!lineBreak.isEmpty() && result.endsWith(lineBreak))
        result.chop(lineBreak.size());
    return result;
}

// Counts UTF-16 units, so a character outside the basic plane has size 2 and gives -1.
int SOrd(const QString &text)
{
    return text.size() == 1 ? int(text.at(0).unicode()) : -1;
}

int HexToInt(const QString &text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1Char('$')))
        digits.remove(0, 1);
    bool ok = false;
    const int value = digits.toInt(&ok, 16);
    // toInt takes a sign, so "-1F" has to be refused here. "$1F" gives 31, and "$80000000" raises
    // because it does not fit an int.
    if (!ok || digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+')))
        throw EConvertError(QStringLiteral("\"%1\" ist kein gültiger Hexadezimalwert.").arg(text));
    return value;
}

bool PosInBrackets(const QString &text, int position, int kind)
{
    static const char *const open[] = {"(", "[", "{", "<", "/*", "(*"};
    static const char *const close[] = {")", "]", "}", ">", "*/", "*)"};
    if (kind < 0 || kind > 5 || position < 1)
        return false;
    // The character at position itself is left out: in "a(b" position 2, the bracket, is outside
    // and position 3 is inside.
    const QString head = text.left(position - 1);
    const QString o = QLatin1String(open[kind]), c = QLatin1String(close[kind]);
    int from = 0;
    for (;;) {
        const int start = head.indexOf(o, from);
        if (start < 0)
            return false;
        const int end = head.indexOf(c, start + o.size());
        if (end < 0)
            return true;
        from = end + c.size();
    }
}

// The padding goes in front: "7" with '0' and width 3 gives "007". Longer text is not cut.
QString StrFillToRight(const QString &text, QChar c, int width)
{
    return text.size() < width ? QString(width - text.size(), c) + text : text;
}

QString AddFirstChar(const QString &text, const QString &prefix)
{
    return text.isEmpty() || text.startsWith(prefix) ? text : prefix + text;
}

QString CutOnEnd(const QString &suffix, const QString &text, bool caseSensitive)
{
    if (!suffix.isEmpty() && text.endsWith(suffix, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive))
        return text.left(text.size() - suffix.size());
    return text;
}

QString TimeString(const QTime &time)
{
    // Fixed widths keep the strings sortable by time: 13:05:09.042 gives "130509042".
    return QString::asprintf("%.2d%.2d%.2d%.3d", time.hour(), time.minute(), time.second(), time.msec());
}

QString TimeStringHex(const QTime &time)
{
    // The nine digits are read as one decimal number. The highest, 235959999, is E1076BF, so seven
    // digits are enough for any valid time.
    return QStringLiteral("%1").arg(TimeString(time).toLongLong(), 7, 16, QLatin1Char('0')).toUpper();
}

QString ExtractValue(const QString &text, const QString &name, QChar separator, QChar terminator)
{
    const int at = text.indexOf(name + separator, 0, Qt::CaseInsensitive);
    if (name.isEmpty() || at < 0)
        return QString();
    const int start = at + name.size() + 1;
    // In a quoted value the terminator is ordinary text: with "=" and ";", name="a;b" gives a;b,
    // where the unquoted form would stop at a. If the closing quote or the terminator is missing,
    // the value runs to the end.
    if (start < text.size() && text.at(start) == QLatin1Char('"')) {
        const int end = text.indexOf(QLatin1Char('"'), start + 1);
        return text.mid(start + 1, end < 0 ? -1 : end - start - 1).trimmed();
    }
    const int end = text.indexOf(terminator, start);
    return text.mid(start, end < 0 ? -1 : end - start).trimmed();
}

int FormatStrToInt(const QString &text)
{
    QString digits = text.trimmed();
    // With "." as the separator, "1.234" gives 1234. Separators are removed wherever they stand,
    // without a check of the grouping. A number too large for int gives 0, like text that is no
    // number.
    digits.remove(FormatSettings().ThousandSeparator);
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 0;
}

bool IsHexNumeric(const QString &text)
{
    // Without this test the loop would find nothing wrong with an empty text and accept it.
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

bool IsDateTime(const QString &text)
{
    QDate date;
    QTime time;
    return TryStrToDateTime(text, FormatSettings(), date, time);
}

int AnsiCompareWith(const QString &text, const QStringList &list, bool caseSensitive)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).compare(text, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int FindFirstOf(const QString &chars, const QString &text)
{
    for (int i = 0; i < text.size(); ++i)
        if (chars.contains(text.at(i)))
            return i + 1;
    return 0;
}

int FindFirstNotOf(const QString &chars, const QString &text)
{
    // Tested before chars, so two empty arguments give 0, not 1.
    if (text.isEmpty())
        return 0;
    if (chars.isEmpty())
        return 1;
    for (int i = 0; i < text.size(); ++i)
        if (!chars.contains(text.at(i)))
            return i + 1;
    return 0;
}

// ---- files ----------------------------------------------------------------

namespace {

// The position of the extension's "." in the file part of name; -1 for none.
int ExtensionDot(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const int sep = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    // A dot before the last separator belongs to a folder: "C:\v1.2\readme" has no extension.
    return dot > sep ? dot : -1;
}

} // namespace

QString CutExtension(const QString &name)
{
    const int dot = ExtensionDot(name);
    return dot < 0 ? name : name.left(dot);
}

QString ReplaceExt(const QString &name, const QString &extension)
{
    QString ext = extension.trimmed();
    if (name.isEmpty() || ext.isEmpty())
        return name;
    // Both "txt" and ".txt" work, since the dot is added when it is missing.
    return CutExtension(name) + AddFirstChar(ext, QStringLiteral("."));
}

QString AddToBasename(const QString &name, const QString &text)
{
    const QString trimmed = name.trimmed();
    const int dot = ExtensionDot(trimmed);
    // "mail.eml" with "_2" gives "mail_2.eml"; without an extension the text goes at the end.
    return dot < 0 ? trimmed + text : trimmed.left(dot) + text + trimmed.mid(dot);
}

QString GetExtByContentType(const QString &contentType)
{
    // The content types the old mail product stored with its attachments.
    static const QHash<QString, QString> extensions = {
        {QStringLiteral("text/plain"), QStringLiteral(".txt")},
        {QStringLiteral("text/html"), QStringLiteral(".htm")},
        {QStringLiteral("text/xml"), QStringLiteral(".xml")},
        {QStringLiteral("text/rtf"), QStringLiteral(".rtf")},
        {QStringLiteral("text/csv"), QStringLiteral(".csv")},
        {QStringLiteral("text/calendar"), QStringLiteral(".ics")},
        {QStringLiteral("text/x-vcard"), QStringLiteral(".vcf")},
        {QStringLiteral("application/rtf"), QStringLiteral(".rtf")},
        {QStringLiteral("application/pdf"), QStringLiteral(".pdf")},
        {QStringLiteral("application/zip"), QStringLiteral(".zip")},
        {QStringLiteral("application/x-zip-compressed"), QStringLiteral(".zip")},
        {QStringLiteral("application/msword"), QStringLiteral(".doc")},
        {QStringLiteral("application/vnd.ms-excel"), QStringLiteral(".xls")},
        {QStringLiteral("application/vnd.ms-powerpoint"), QStringLiteral(".ppt")},
        {QStringLiteral("application/xml"), QStringLiteral(".xml")},
        {QStringLiteral("application/octet-stream"), QStringLiteral(".bin")},
        {QStringLiteral("message/rfc822"), QStringLiteral(".eml")},
        {QStringLiteral("image/jpeg"), QStringLiteral(".jpg")},
        {QStringLiteral("image/pjpeg"), QStringLiteral(".jpg")},
        {QStringLiteral("image/gif"), QStringLiteral(".gif")},
        {QStringLiteral("image/png"), QStringLiteral(".png")},
        {QStringLiteral("image/bmp"), QStringLiteral(".bmp")},
        {QStringLiteral("image/tiff"), QStringLiteral(".tif")},
        {QStringLiteral("audio/wav"), QStringLiteral(".wav")},
        {QStringLiteral("audio/mpeg"), QStringLiteral(".mp3")},
        {QStringLiteral("video/mpeg"), QStringLiteral(".mpeg")},
        {QStringLiteral("video/x-msvideo"), QStringLiteral(".avi")},
    };
    // "Text/HTML; charset=utf-8" is cut at the semicolon and lowered to "text/html", which gives
    // ".htm". The keys above must therefore be lower case.
    return extensions.value(contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower());
}

bool AnyFileExists(const QString &folder, const QStringList &extensions)
{
    if (folder.trimmed().isEmpty())
        return false;
    const QDir dir(GetFullPath(QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'))));
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString &file : files)
        for (const QString &ext : extensions)
            if (QFileInfo(file).suffix().compare(ext, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// ---- dates ----------------------------------------------------------------

bool IsLeapYear(int year)
{
    // 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

QDate EncodeDate(int year, int month, int day)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it is used as an index, so days is not read outside its twelve
    // entries. February gets its 29th day from the leap year term: 29 February 2000 passes, the
    // same day in 1900 raises.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0))
        throw EImportDateError(QStringLiteral("Ungültiges Datum"));
    return QDate(year, month, day);
}

int TwoDigitsOf(int number)
{
    // The sign is dropped first: 1999 gives 99, and -5 gives 5.
    return std::abs(number) % 100;
}

int YearOfDate(bool fourDigits, const QDate &date)
{
    return fourDigits ? date.year() : TwoDigitsOf(date.year());
}

QString EncodedDateToStr(int year, int month, int day)
{
    return FormatDateTime(FormatSettings().ShortDateFormat, QDateTime(EncodeDate(year, month, day), QTime(0, 0)));
}
