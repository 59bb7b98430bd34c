/*
 * Reads date and time texts from tables and compares the results. The order of the letters in
 * ShortDateFormat decides which number is day, month or year, and DateSeparator must stand between
 * them. The first test covers the general rules, the second the mode that places two-digit years
 * in the past. Expected years are computed from today's date where they depend on it, so the
 * tables hold in later years too.
 */
#include "base/strtodatetime.h"

#include <gtest/gtest.h>

TEST(StrToDateTime, ReadsByThePatternsOrder)
{
    struct Case {
        const char *pattern;
        QChar separator;
        const char *text;
        QDate date; // null: the text fails
        QTime time;
    };
    const int century = QDate::currentDate().year() / 100 * 100;
    // The year 80 belongs to this century only if that lies less than 50 years ahead. In 2025,
    // 2080 is not below 2075, so 1980 is expected; from 2031 on it is 2080.
    const int twoDigit80 = century + 80 < QDate::currentDate().year() + 50 ? century + 80 : century - 20;
    // Blanks around the parts, a missing time and missing minutes are accepted. A zone offset is
    // read but does not shift the time: 10:20:30+02:00 stays 10:20:30. Days that do not exist, a
    // missing year, a wrong separator, hours or minutes out of range and trailing text make the
    // whole text fail.
    const Case cases[] = {
        {"yyyy-mm-dd", u'-', "2006-05-12", QDate(2006, 5, 12), QTime(0, 0)},
        {"yyyy-mm-dd", u'-', "2006-05-12 17:45:00", QDate(2006, 5, 12), QTime(17, 45)},
        {"yyyy-mm-dd", u'-', "  2006 - 5 - 2   9:05 ", QDate(2006, 5, 2), QTime(9, 5)},
        {"yyyy-mm-dd", u'-', "2006-05-12 17", QDate(2006, 5, 12), QTime(17, 0)},
        {"yyyy-mm-dd", u'-', "2006-05-12 17:45:30,250", QDate(2006, 5, 12), QTime(17, 45, 30, 250)},
        {"yyyy-mm-dd", u'-', "2006-05-12 10:20:30+02:00", QDate(2006, 5, 12), QTime(10, 20, 30)},
        {"yyyy-mm-dd", u'-', "2006-05-12 10:20:30 -0130", QDate(2006, 5, 12), QTime(10, 20, 30)},
        {"dd.MM.yyyy", u'.', "12.05.2006.", QDate(2006, 5, 12), QTime(0, 0)},
        {"dd.mm.yyyy", u'.', "29.02.2008", QDate(2008, 2, 29), QTime(0, 0)},
        {"dd.mm.yy", u'.', "12.05.06", QDate(century + 6, 5, 12), QTime(0, 0)},
        {"dd.mm.yy", u'.', "12.05.80", QDate(twoDigit80, 5, 12), QTime(0, 0)},
        {"MM/dd/yyyy", u'/', "05/12/2006", QDate(2006, 5, 12), QTime(0, 0)},
        {"", u'/', "05/12/2006", QDate(2006, 5, 12), QTime(0, 0)}, // no letter: month first
        {"yyyy-mm-dd", u'-', "0000-00-00 00:00:00", QDate(), QTime()},
        {"dd.mm.yyyy", u'.', "31.02.2006", QDate(), QTime()},
        {"dd.mm.yyyy", u'.', "12.05", QDate(), QTime()},
        {"dd.mm.yyyy", u'.', "12-05-2006", QDate(), QTime()},
        {"dd.mm.yyyy", u'.', "12.05.20061", QDate(), QTime()},
        {"dd.mm.yyyy", u'.', "12.05.2006 24:00", QDate(), QTime()},
        {"dd.mm.yyyy", u'.', "12.05.2006 12:60", QDate(), QTime()},
        {"dd.mm.yyyy", u'.', "12.05.2006 12:00 Uhr", QDate(), QTime()},
        {"dd.mm.yyyy", u'.', "12.05.2006 12:", QDate(), QTime()},
        {"dd.mm.yyyy", u'.', "", QDate(), QTime()},
        {"dd.mm.yyyy", u'.', "\t12.05.2006", QDate(), QTime()},
    };
    for (const Case &c : cases) {
        TFormatSettings settings;
        settings.ShortDateFormat = QString::fromLatin1(c.pattern);
        settings.DateSeparator = c.separator;
        // Start values that no case expects, so a failed call that still writes to its outputs is
        // noticed.
        QDate date(1999, 1, 1);
        QTime time(1, 1);
        const bool read = TryStrToDateTime(QString::fromLatin1(c.text), settings, date, time);
        EXPECT_EQ(read, c.date.isValid()) << c.text;
        EXPECT_EQ(date, read ? c.date : QDate(1999, 1, 1)) << c.text; // a failure leaves them
        EXPECT_EQ(time, read ? c.time : QTime(1, 1)) << c.text;
    }
}

// A date of the past (a birthday): a two-digit year lies in the last hundred
// years, up to today; a day later this year is of the century before. Four
// digits stay as typed.
TEST(StrToDateTime, ATwoDigitYearOfThePastLiesInTheLastHundredYears)
{
    TFormatSettings settings;
    // Four year letters do not force four digits: the cases below type two and are still read.
    settings.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    settings.DateSeparator = u'.';
    const QDate heute = QDate::currentDate();
    const int jahr = heute.year();
    const auto zweistellig = [](int j) { return QString::number(j % 100).rightJustified(2, u'0'); };
    const auto getippt = [&](const QDate &tag) { return tag.toString(QStringLiteral("dd.MM.")) + zweistellig(tag.year()); };
    // With 2025 as the current year, 15.03.26 would lie ahead and becomes 1926 (2025 - 99), while
    // 12.05.59 becomes 1959 (2025 - 66). The date two days ahead stays in the future even if
    // midnight passes during the test.
    const struct {
        QString Text;
        QDate Datum;
    } faelle[] = {
        {getippt(heute), heute},
        {getippt(heute.addDays(-1)), heute.addDays(-1)},
        {getippt(heute.addDays(2)), heute.addDays(2).addYears(-100)},
        {QStringLiteral("15.03.") + zweistellig(jahr + 1), QDate(jahr - 99, 3, 15)},
        {QStringLiteral("15.03.") + zweistellig(jahr - 56), QDate(jahr - 56, 3, 15)},
        {QStringLiteral("12.05.") + zweistellig(jahr + 34), QDate(jahr - 66, 5, 12)},
        {QStringLiteral("12.05.2060"), QDate(2060, 5, 12)},
    };
    for (const auto &f : faelle) {
        QDate datum;
        QTime zeit;
        EXPECT_TRUE(TryStrToDateTime(f.Text, settings, datum, zeit, TZweistelligesJahr::Vergangen)) << f.Text.toStdString();
        EXPECT_EQ(datum, f.Datum) << f.Text.toStdString();
    }
    QDate datum;
    QTime zeit;
    // The chosen century does not rescue a day that does not exist.
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("31.02.70"), settings, datum, zeit, TZweistelligesJahr::Vergangen));
}
