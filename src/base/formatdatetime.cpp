/*
 * Writes a date and time by walking once through a format of run-time letters. FormatDateTime
 * builds a short-lived writer whose position and output text are shared by its methods: Next looks
 * at the character at the position and hands quoted text, the 12-hour marker or a run of equal
 * letters to the method for it, which appends to the output. Separators and the short date and
 * long time come from FormatSettings() at the moment they are written, while the German names come
 * from the tables here. An unknown letter or an open quote ends the run with EConvertError.
 */
#include "base/formatdatetime.h"

#include "base/exceptions.h"
#include "base/formatsettings.h"

namespace {

// Monday comes first because QDate numbers the weekdays from 1 for Monday to 7 for Sunday; Day
// subtracts 1 to index both tables.
const char16_t *const kShortDayNames[] = {u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa", u"So"};
const char16_t *const kLongDayNames[] = {u"Montag",  u"Dienstag", u"Mittwoch", u"Donnerstag",
                                         u"Freitag", u"Samstag",  u"Sonntag"};
const char16_t *const kShortMonthNames[] = {u"Jan", u"Feb", u"Mrz", u"Apr", u"Mai", u"Jun",
                                            u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};
const char16_t *const kLongMonthNames[] = {u"Januar", u"Februar", u"März",     u"April",   u"Mai",      u"Juni",
                                           u"Juli",   u"August",  u"September", u"Oktober", u"November", u"Dezember"};

QString Number(int value, int digits)
{
    // The digits are a minimum filled with zeros, not a limit: 5 in two digits is "05", while 123
    // would stay "123".
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

// A number in at least two digits when the letter was doubled.
QString Padded(int value, int run)
{
    return Number(value, run >= 2 ? 2 : 1);
}

class TDateTimeWriter {
public:
    // The format is kept by reference, so the writer must not outlive it. The 12-hour clock is
    // settled here, before the first letter is written, because the marker usually follows the
    // hour, as in "hh:nn am/pm".
    TDateTimeWriter(const QString &format, const QDateTime &value)
        : FFormat(format), FDate(value.date()), FTime(value.time()), FTwelveHours(HasAmPm(format))
    {
    }

    QString Run()
    {
        // The loop ends only because Next either moves the position forward or raises; a new
        // branch there must do the same.
        while (FPos < FFormat.size())
            Next();
        return FOut;
    }

private:
    static bool HasAmPm(const QString &format)
    {
        return format.contains(QStringLiteral("am/pm"), Qt::CaseInsensitive)
               || format.contains(QStringLiteral("a/p"), Qt::CaseInsensitive);
    }

    // How often the letter at FPos repeats (in either case).
    int RunLength(QChar letter) const
    {
        int run = 0;
        while (FPos + run < FFormat.size() && FFormat[FPos + run].toLower() == letter)
            ++run;
        return run;
    }

    bool StartsWith(const QString &text) const
    {
        return QStringView(FFormat).mid(FPos).startsWith(text, Qt::CaseInsensitive);
    }

    void Next()
    {
        const QChar c = FFormat[FPos];
        const QChar letter = c.toLower();
        // Quotes are looked for first, so that letters and separators inside them are not taken as
        // format letters.
        if (c == u'"' || c == u'\'')
            return Quoted(c);
        if (c == u'/') {
            FOut += FormatSettings().DateSeparator;
            ++FPos;
            return;
        }
        if (c == u':') {
            FOut += FormatSettings().TimeSeparator;
            ++FPos;
            return;
        }
        // The marker has to be tested before the run of letters is counted: it is taken as a
        // whole, so the slash in "a/p" does not turn into the date separator.
        if (letter == u'a')
            return AmPm();
        if (!c.isLetter()) {
            FOut += c;
            ++FPos;
            return;
        }
        const int run = RunLength(letter);
        // The whole run is consumed before it is written: "yyyymm" is handled as four y and then
        // two m.
        FPos += run;
        // A letter outside Latin-1 becomes 0 here and so lands in the error branch of Letter,
        // which names the character as it was written.
        Letter(c, letter.toLatin1(), run);
    }

    void Letter(QChar c, char letter, int run)
    {
        switch (letter) {
        // Two digits keep their leading zero: 2005 gives "05" for "yy" and "2005" for "yyy".
        case 'y': FOut += run <= 2 ? Number(FDate.year() % 100, 2) : Number(FDate.year(), 4); break;
        case 'm': Month(run); break;
        case 'd': Day(run); break;
        // Adding 11 before the remainder maps the hours to 1 to 12: 0 gives 12, 12 stays 12 and 13
        // gives 1.
        case 'h': FOut += Padded(FTwelveHours ? (FTime.hour() + 11) % 12 + 1 : FTime.hour(), run); break;
        case 'n': FOut += Padded(FTime.minute(), run); break;
        case 's': FOut += Padded(FTime.second(), run); break;
        // One or two z print the number without zeros, three fill it up: 7 ms is "7" or "007".
        case 'z': FOut += Number(FTime.msec(), run >= 3 ? 3 : 1); break;
        case 't': FOut += run >= 2 ? LongTime() : FTime.toString(QStringLiteral("hh:mm")); break;
        case 'c': FOut += ShortDate() + u' ' + LongTime(); break;
        default:
            throw EConvertError(
                QStringLiteral("Das Datumsformat \"%1\" enthält den unbekannten Buchstaben \"%2\".").arg(FFormat, c));
        }
    }

    void Month(int run)
    {
        const int month = FDate.month();
        if (run >= 4)
            FOut += QString::fromUtf16(kLongMonthNames[month - 1]);
        else if (run == 3)
            FOut += QString::fromUtf16(kShortMonthNames[month - 1]);
        else
            FOut += Padded(month, run);
    }

    void Day(int run)
    {
        const int weekday = FDate.dayOfWeek();
        // Longer runs count as six. The day in the long date has no leading zero.
        if (run >= 6)
            FOut += QString::fromUtf16(kLongDayNames[weekday - 1]) + QStringLiteral(", ") + QString::number(FDate.day())
                    + QStringLiteral(". ") + QString::fromUtf16(kLongMonthNames[FDate.month() - 1]) + u' '
                    + QString::number(FDate.year());
        else if (run == 5)
            FOut += ShortDate();
        else if (run == 4)
            FOut += QString::fromUtf16(kLongDayNames[weekday - 1]);
        else if (run == 3)
            FOut += QString::fromUtf16(kShortDayNames[weekday - 1]);
        else
            FOut += Padded(FDate.day(), run);
    }

    void AmPm()
    {
        // Noon counts as pm and midnight as am.
        const bool pm = FTime.hour() >= 12;
        if (StartsWith(QStringLiteral("am/pm"))) {
            // The marker is cut from the format itself, so its case is kept: "AM/PM" yields "PM",
            // "am/pm" yields "pm".
            const QString written = FFormat.mid(FPos, 5);
            FOut += pm ? written.mid(3, 2) : written.left(2);
            FPos += 5;
        } else if (StartsWith(QStringLiteral("a/p"))) {
            const QString written = FFormat.mid(FPos, 3);
            FOut += pm ? written[2] : written[0];
            FPos += 3;
        } else {
            // Any other "a" is no format letter; Letter has no case for it and raises the error.
            Letter(FFormat[FPos], 'a', 1);
        }
    }

    void Quoted(QChar quote)
    {
        // Only the same kind of quote closes the text, so an apostrophe may stand between double
        // quotes.
        const qsizetype end = FFormat.indexOf(quote, FPos + 1);
        if (end < 0)
            throw EConvertError(
                QStringLiteral("Im Datumsformat \"%1\" fehlt ein schließendes Anführungszeichen.").arg(FFormat));
        FOut += FFormat.mid(FPos + 1, end - FPos - 1);
        FPos = end + 1;
    }

    // The formats in the settings are read by Qt and not by this writer: there "MM" is the month
    // and "mm" the minute.
    QString ShortDate() const { return FDate.toString(FormatSettings().ShortDateFormat); }
    QString LongTime() const { return FTime.toString(FormatSettings().LongTimeFormat); }

    const QString &FFormat;
    const QDate FDate;
    const QTime FTime;
    const bool FTwelveHours;
    qsizetype FPos = 0;
    QString FOut;
};

} // namespace

QString FormatDateTime(const QString &format, const QDateTime &value)
{
    return TDateTimeWriter(format, value).Run();
}
