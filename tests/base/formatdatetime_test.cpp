// Dates and times by the classic format letters of the export scripts.

#include "base/exceptions.h"
#include "base/formatdatetime.h"
#include "base/formatsettings.h"

#include <gtest/gtest.h>

namespace {

// The values complement each other: day and month are equal in the first, so only the second shows
// their order, and its single digits tell d from dd and h from hh.
const QDateTime kSaturday(QDate(2026, 12, 12), QTime(14, 5, 9, 42));
const QDateTime kMorning(QDate(2026, 3, 2), QTime(9, 7, 3));

// Value is a reference, so it must name something that outlives the table, as the two constants
// above do.
struct TFormatCase {
    const char *Format;
    const QDateTime &Value;
    const char *Expected;
};

} // namespace

TEST(FormatDateTime, LettersOfTheScripts)
{
    // Letters count in either case, "/" gives the date separator (a point here), quoted text is
    // copied, and brackets, "#" and digits pass through unchanged.
    const TFormatCase cases[] = {
        {"ddmmyy", kSaturday, "121226"},
        {"yyyy-mm-dd", kSaturday, "2026-12-12"},
        {"yyyymmdd", kMorning, "20260302"},
        {"d.m.yy", kMorning, "2.3.26"},
        {"hh:nn:ss", kMorning, "09:07:03"},
        {"h:n:s", kMorning, "9:7:3"},
        {"hh:mm", kMorning, "09:03"}, // "m" is the month, also after the hour
        {"zzz z", kSaturday, "042 42"},
        {"YYYY-MM-DD", kSaturday, "2026-12-12"},
        {"ddd, dd. mmm", kSaturday, "Sa, 12. Dez"},
        {"dddd, d. mmmm yyyy", kMorning, "Montag, 2. März 2026"},
        {"dddddd", kSaturday, "Samstag, 12. Dezember 2026"},
        {"ddddd", kSaturday, "12.12.2026"},
        {"c", kSaturday, "12.12.2026 14:05:09"},
        {"t / tt", kMorning, "09:07 . 09:07:03"},
        {"hh am/pm", kSaturday, "02 pm"},
        {"h A/P", kMorning, "9 A"},
        {"yyyy\"T\"hh'h'", kSaturday, "2026T14h"},
        {"[dd]-#1 ", kSaturday, "[12]-#1 "},
        {"", kSaturday, ""},
    };
    for (const TFormatCase &c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.Format), c.Value), QString::fromUtf8(c.Expected)) << c.Format;
}

TEST(FormatDateTime, DefaultIsShortDateAndLongTime)
{
    EXPECT_EQ(FormatDateTime(DefaultDateTimeFormat, QDateTime(QDate(2026, 12, 12), QTime(0, 0))),
              QStringLiteral("12.12.2026 00:00:00"));
    // The settings are shared by the whole program, so they are reset at the end; otherwise later
    // tests would format with these values. "c" follows the short date format and "/" the
    // separator.
    FormatSettings().DateSeparator = u'-';
    FormatSettings().ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    EXPECT_EQ(FormatDateTime(QStringLiteral("c dd/mm"), kMorning), QStringLiteral("2026-03-02 09:07:03 02-03"));
    ResetFormatSettings();
}

TEST(FormatDateTime, UnknownLettersAndOpenQuotesAreErrors)
{
    for (const char *format : {"TT.MM.JJJJ", "yyyy-mm-ddXhh", "a", "dd'mm", "\"yy"})
        EXPECT_THROW(FormatDateTime(QString::fromUtf8(format), kSaturday), EConvertError) << format;
    try {
        FormatDateTime(QStringLiteral("TT.MM.JJJJ"), kSaturday);
    } catch (const EConvertError &e) {
        // The message names J, not T: T is read as a time letter and M as the month, so J is the
        // first unknown one.
        EXPECT_EQ(e.Message(), QStringLiteral("Das Datumsformat \"TT.MM.JJJJ\" enthält den unbekannten Buchstaben \"J\"."));
    }
}
