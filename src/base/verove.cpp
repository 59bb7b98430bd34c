/*
 * Stateless helpers over Qt strings, files and dates. How failure is told depends on the function:
 * VERove::FileCopy throws, the write test and the folder helper answer false, and the date
 * functions answer 0 or a null QDateTime. Several build on a smaller neighbour, as NumRight does
 * on OnlyNum and ToRight, and CheckEAN picks one of two check character routines.
 */
#include "base/verove.h"

#include "base/exceptions.h"
#include "base/format.h"
#include "base/stringlist.h"
#include "base/zdstr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <sys/stat.h>

// ---- numbers and text -------------------------------------------------------

QString ToRight(const QString &text, int width)
{
    return text.rightJustified(width, u' ');
}

// Only pure digits are padded: " 42 " with width 5 becomes "   42", while " A42 " becomes "A42"
// and "-5" stays "-5", because a sign is no digit.
QString NumRight(const QString &text, int width)
{
    const QString trimmed = Trim(text);
    if (!trimmed.isEmpty() && OnlyNum(trimmed))
        return ToRight(trimmed, width);
    return trimmed;
}

// The range test admits ASCII digits only; digits of other scripts fail. An empty text falls
// through the loop to true, which is why NumRight tests for emptiness itself.
bool OnlyNum(const QString &text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString PrintNum(qint32 value)
{
    return Format("%.0n", value);
}

QString PrintNumL(qint64 value)
{
    return Format("%.0n", value);
}

QString PrintNumR(qint32 value)
{
    return Format("%15.0n", value);
}

QString StrinSize(const QString &text, int length)
{
    // The last argument makes leftJustified cut longer text. A negative width would leave the text
    // whole when cutting, so qMax turns it into 0 and the result is empty.
    return text.leftJustified(qMax(length, 0), u' ', true);
}

QString dquotedstr(const QString &text)
{
    return QuotedStr(text, u'"');
}

void AddSeparatorList(QString &list, const QString &value, const QString &separator, QChar quote)
{
    if (value.isEmpty())
        return;
    if (!list.isEmpty())
        list += separator;
    list += QuotedStr(value, quote);
}

QString GenSeparatorList(const QStringList &values, const QString &separator, QChar quote, bool skipEmpty)
{
    QString list;
    // A flag rather than a test of list: an empty first value without quotes leaves list empty but
    // still holds a place. {"", "a"} with "," and no quote gives ",a".
    bool first = true;
    for (const QString &value : values) {
        if (skipEmpty && Trim(value).isEmpty())
            continue;
        if (!first)
            list += separator;
        list += QuotedStr(value, quote);
        first = false;
    }
    return list;
}

namespace {

// The characters XML 1.0 allows at all (as text or as a reference).
bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString CharReference(char32_t c)
{
    return QStringLiteral("&#x%1;").arg(uint(c), 2, 16, QLatin1Char('0'));
}

} // namespace

QString XMLEncode(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character above 0xFFFF becomes one reference with its
    // real code point instead of two for its halves, which XML forbids.
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case u'"': out += QLatin1String("&quot;"); break;
        case u'&': out += QLatin1String("&amp;"); break;
        case u'\'': out += QLatin1String("&apos;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        default:
            if (!IsXmlChar(c))
                out += CharReference(0xFFFD);
            else if (c >= 128)
                out += CharReference(c);
            else
                out += QChar(c);
        }
    }
    return out;
}

namespace {

// ISBN-10: digit x position from the left over all but the check character,
// modulo 11; 10 is written "X".
QChar IsbnCheckCharacter(const QString &digits)
{
    // "123456789X": 1*1 + 2*2 + ... + 9*9 = 285, and 285 % 11 = 10, hence "X". The loop stops
    // before the last character, so an X there is never read as a digit.
    int sum = 0;
    for (int i = 0; i < digits.size() - 1; ++i)
        sum += digits[i].digitValue() * (i + 1);
    const int check = sum % 11;
    return check == 10 ? QChar(u'X') : QChar(u'0' + check);
}

// EAN/UPC/GTIN: weights 3, 1, 3, ... from the digit next to the check digit
// leftwards, so codes of every length line up on their check digit.
QChar EanCheckCharacter(const QString &digits)
{
    // "12345670": from the right 7*3 + 6 + 5*3 + 4 + 3*3 + 2 + 1*3 = 60. The outer % 10 turns the
    // 10 that a sum ending in 0 gives into the digit 0.
    int sum = 0;
    int weight = 3;
    for (int i = int(digits.size()) - 2; i >= 0; --i) {
        sum += digits[i].digitValue() * weight;
        // Switches between 3 and 1.
        weight = 4 - weight;
    }
    return QChar(u'0' + (10 - sum % 10) % 10);
}

} // namespace

bool CheckEAN(const QString &code)
{
    const bool isbn = code.left(4).compare(QLatin1String("isbn"), Qt::CaseInsensitive) == 0;
    QString digits;
    for (const QChar c : code)
        if (c >= u'0' && c <= u'9')
            digits += c;
    // The loop above drops letters, so the check character X is added back, and only when it ends
    // the whole text.
    if (isbn && (code.endsWith(u'X') || code.endsWith(u'x')))
        digits += u'X';
    // At least one digit besides the check digit is needed, and back() below must not meet an
    // empty string.
    if (digits.size() < 2)
        return false;
    // An ISBN of 13 digits is an EAN-13 of the book number ranges.
    const bool isbn10 = isbn && !(digits.size() == 13 && !digits.endsWith(u'X'));
    const QChar check = isbn10 ? IsbnCheckCharacter(digits) : EanCheckCharacter(digits);
    return digits.back() == check;
}

// ---- paths and files -----------------------------------------------------------

namespace {

bool EndsWithSeparator(const QString &path)
{
    return path.endsWith(u'/') || path.endsWith(u'\\');
}

} // namespace

QString WithBackSlash(const QString &path)
{
    return WithSlash(path);
}

QString WithoutBackSlash(const QString &path)
{
    // The root is tested first, since chopping it would leave an empty path. Only one separator
    // goes: "a//" becomes "a/".
    if (path == u"/" || !EndsWithSeparator(path))
        return path;
    return path.chopped(1);
}

QString WithSlash(const QString &text)
{
    if (text.isEmpty() || EndsWithSeparator(text))
        return text;
    return text + u'/';
}

namespace {

// The same file under two names (also through links).
bool SameFile(const QString &a, const QString &b)
{
    struct stat sa {}, sb {};
    // A target that does not exist yet fails stat and counts as a different file, so the copy goes
    // on.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

void VERove::FileCopy(const QString &source, const QString &target)
{
    // The source is opened before the target is touched, so an unreadable source leaves an
    // existing target as it was.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw EFOpenError(Format("Datei %s kann nicht geöffnet werden. %s", source, in.errorString()));
    // Opening the target would empty the source before it is read.
    if (SameFile(source, target))
        return;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(Format("Datei %s kann nicht erstellt werden. %s", target, out.errorString()));
    while (!in.atEnd()) {
        const QByteArray block = in.read(64 * 1024);
        // An empty block alone does not tell a read error from the end of the file; error() does.
        if (block.isEmpty() && in.error() != QFileDevice::NoError)
            throw EReadError(Format("Fehler beim Lesen der Datei %s. %s", source, in.errorString()));
        if (out.write(block) != block.size())
            throw EWriteError(Format("Fehler beim Schreiben der Datei %s. %s", target, out.errorString()));
    }
    // QFile buffers writes, so a full disk may show only here. Left to the destructor, that
    // failure could not be reported to the caller.
    if (!out.flush())
        throw EWriteError(Format("Fehler beim Schreiben der Datei %s. %s", target, out.errorString()));
}

bool FileHasWritePermission(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    QFile file(fileName);
    // ExistingOnly keeps ReadWrite from creating a missing file, and ReadWrite alone does not
    // truncate, so the test leaves the content alone.
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

bool ZNForceDirectories(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // The result of mkpath is not needed: isDir afterwards covers a new folder, one that was there
    // before and a plain file in the way.
    QDir().mkpath(folder);
    return QFileInfo(folder).isDir();
}

void ParamStrToStrings(TStringList &list)
{
    list.Clear();
    const QStringList arguments = QCoreApplication::arguments();
    // Argument 0 is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        list.Add(arguments[i]);
}

// ---- dates ----------------------------------------------------------------------

int QuartalOf(const QDate &date)
{
    // Integer division groups the months by three: May gives (5 - 1) / 3 + 1 = 2.
    return date.isValid() ? (date.month() - 1) / 3 + 1 : 0;
}

QDateTime FltEndOfTheDay(const QDateTime &date)
{
    if (!date.isValid())
        return QDateTime();
    // The argument's time zone is carried over; the QDate overload has none to keep and yields
    // local time.
    return QDateTime(date.date(), QTime(23, 59, 59, 999), date.timeZone());
}

QDateTime FltEndOfTheDay(const QDate &date)
{
    if (!date.isValid())
        return QDateTime();
    return QDateTime(date, QTime(23, 59, 59, 999));
}

QDateTime TSNow()
{
    return QDateTime::currentDateTime();
}
