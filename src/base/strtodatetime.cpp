/*
 * Reads a date with an optional time and zone offset in the notation the format settings describe.
 * One TDateScanner moves from left to right through the text: ScanDate takes three numbers and
 * orders them by ShortDateFormat, then ScanTime and ScanZoneOffset go on where it stopped. The
 * scanner does not step back, so a failed part ends the attempt. TryStrToDateTime accepts only a
 * text that is used up to its end, and sets date and time only then.
 */
#include "base/strtodatetime.h"

namespace {

enum class TDateOrder { MDY, DMY, YMD };

// The first letter in the pattern that stands for a date part decides: "dd.MM.yyyy" gives DMY. "E"
// counts as a year letter, and a pattern with none of these letters gives MDY.
TDateOrder DateOrderOf(const QString &pattern)
{
    for (const QChar c : pattern) {
        switch (c.toUpper().unicode()) {
        case u'E':
        case u'Y':
            return TDateOrder::YMD;
        case u'M':
            return TDateOrder::MDY;
        case u'D':
            return TDateOrder::DMY;
        default:
            break;
        }
    }
    return TDateOrder::MDY;
}

class TDateScanner {
public:
    explicit TDateScanner(const QString &text) : FText(text) {}

    void SkipBlanks()
    {
        while (FPos < FText.size() && FText[FPos] == u' ')
            ++FPos;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return FPos >= FText.size();
    }
    bool Char(QChar c)
    {
        SkipBlanks();
        if (FPos >= FText.size() || FText[FPos] != c)
            return false;
        ++FPos;
        return true;
    }
    // A number of one to four digits; digits counts them.
    bool Number(int &value, int &digits)
    {
        SkipBlanks();
        value = 0;
        digits = 0;
        // ASCII digits only: isDigit also accepts those of other scripts, for which subtracting
        // u'0' would not give the digit's value.
        while (FPos < FText.size() && FText[FPos].isDigit() && FText[FPos].unicode() < 128) {
            if (++digits > 4)
                return false;
            value = value * 10 + (FText[FPos++].unicode() - u'0');
        }
        return digits > 0;
    }

private:
    // Held by reference, so the text must outlive the scanner.
    const QString &FText;
    qsizetype FPos = 0;
};

// A year of one or two digits within fifty years of today.
int FullYear(int year, int digits)
{
    // Three or four digits are taken as they stand: "0026" is the year 26.
    if (digits > 2)
        return year;
    // In 2026 the base is 1976: 76 becomes 1976 and stays, while 75 becomes 1975, lies before the
    // base and moves to 2075.
    const int centuryBase = QDate::currentDate().year() - 50;
    year += centuryBase / 100 * 100;
    return year < centuryBase ? year + 100 : year;
}

// A date of the past (a birthday): a year of one or two digits is the
// latest with those digits whose day is not after today ("20.12.26" on
// 18.12.2026 is 1926, on 20.12.2026 it is today).
QDate PastDate(int year, int digits, int month, int day)
{
    if (digits > 2)
        return QDate(year, month, day);
    const QDate today = QDate::currentDate();
    // In 2026, 30 gives 2026 - 96 = 1930, and 26 gives 2026 itself, which the last step may still
    // move to 1926.
    const int latest = today.year() - ((today.year() - year) % 100 + 100) % 100;
    const QDate date(latest, month, day);
    // An impossible day stays invalid here, and ScanDate refuses it.
    return date.isValid() && date > today ? QDate(latest - 100, month, day) : date;
}

QDate DateOf(int year, int yearDigits, int month, int day, TZweistelligesJahr jahre)
{
    if (jahre == TZweistelligesJahr::Vergangen)
        return PastDate(year, yearDigits, month, day);
    return QDate(FullYear(year, yearDigits), month, day);
}

bool ScanDate(TDateScanner &scan, const TFormatSettings &settings, TZweistelligesJahr jahre, QDate &date)
{
    int n[3], digits[3];
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !scan.Char(settings.DateSeparator))
            return false;
        if (!scan.Number(n[i], digits[i]))
            return false;
    }
    scan.Char(u'.');
    switch (DateOrderOf(settings.ShortDateFormat)) {
    case TDateOrder::MDY:
        date = DateOf(n[2], digits[2], n[0], n[1], jahre);
        break;
    case TDateOrder::DMY:
        date = DateOf(n[2], digits[2], n[1], n[0], jahre);
        break;
    case TDateOrder::YMD:
        date = DateOf(n[0], digits[0], n[1], n[2], jahre);
        break;
    }
    return date.isValid() && date.year() > 0;
}

bool ScanTime(TDateScanner &scan, const TFormatSettings &settings, QTime &time)
{
    int hour = 0, minute = 0, second = 0, msec = 0, digits = 0;
    // Minutes and seconds may be left out, but a time separator must be followed by a number: "14"
    // is 14:00, "14:" is refused.
    if (!scan.Number(hour, digits))
        return false;
    if (scan.Char(settings.TimeSeparator)) {
        if (!scan.Number(minute, digits))
            return false;
        if (scan.Char(settings.TimeSeparator)) {
            if (!scan.Number(second, digits))
                return false;
            if (scan.Char(settings.DecimalSeparator) && !scan.Number(msec, digits))
                return false;
        }
    }
    if (!QTime::isValid(hour, minute, second, msec))
        return false;
    time = QTime(hour, minute, second, msec);
    return true;
}

// "+02:00", "-0130": read and left aside, as the value is the local time.
bool ScanZoneOffset(TDateScanner &scan)
{
    if (!scan.Char(u'+') && !scan.Char(u'-'))
        return true;
    int value = 0, digits = 0;
    if (!scan.Number(value, digits))
        return false;
    if (scan.Char(u':'))
        return scan.Number(value, digits) && digits == 2;
    // Without a colon "+02" and "-0130" pass, while "+2" and "+130" do not.
    return digits == 2 || digits == 4;
}

} // namespace

bool TryStrToDateTime(const QString &text, const TFormatSettings &settings, QDate &date, QTime &time,
                      TZweistelligesJahr jahre)
{
    TDateScanner scan(text);
    QDate d;
    QTime t(0, 0);
    if (!ScanDate(scan, settings, jahre, d))
        return false;
    if (!scan.AtEnd() && !(ScanTime(scan, settings, t) && ScanZoneOffset(scan) && scan.AtEnd()))
        return false;
    date = d;
    time = t;
    return true;
}
