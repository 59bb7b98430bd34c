#include "base/strtodatetime.h"

namespace {

enum class TDateOrder { MDY, DMY, YMD };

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
        while (FPos < FText.size() && FText[FPos].isDigit() && FText[FPos].unicode() < 128) {
            if (++digits > 4)
                return false;
            value = value * 10 + (FText[FPos++].unicode() - u'0');
        }
        return digits > 0;
    }

private:
    const QString &FText;
    qsizetype FPos = 0;
};

int FullYear(int year, int digits, TZweistelligesJahr jahre)
{
    if (digits > 2)
        return year;
    const int thisYear = QDate::currentDate().year();
    const int centuryBase = jahre == TZweistelligesJahr::Vergangen ? thisYear - 99 : thisYear - 50;
    year += centuryBase / 100 * 100;
    return year < centuryBase ? year + 100 : year;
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
        date = QDate(FullYear(n[2], digits[2], jahre), n[0], n[1]);
        break;
    case TDateOrder::DMY:
        date = QDate(FullYear(n[2], digits[2], jahre), n[1], n[0]);
        break;
    case TDateOrder::YMD:
        date = QDate(FullYear(n[0], digits[0], jahre), n[1], n[2]);
        break;
    }
    return date.isValid() && date.year() > 0;
}

bool ScanTime(TDateScanner &scan, const TFormatSettings &settings, QTime &time)
{
    int hour = 0, minute = 0, second = 0, msec = 0, digits = 0;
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
