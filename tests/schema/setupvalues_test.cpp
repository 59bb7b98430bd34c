// The text forms of settings values and the scrambled form of passwords.

#include "schema/setupsecrets.h"
#include "schema/setupvalues.h"

#include <gtest/gtest.h>

TEST(SetupValues, DateTimesAreWrittenInOneFormAndReadInTheOldOnesToo)
{
    // Midnight is written as the date alone, one second later brings the time back, and an invalid
    // date-time becomes 0.
    EXPECT_EQ(SetupDateTimeToStr(QDateTime(QDate(2024, 1, 2), QTime(0, 0))), "2024-01-02");
    EXPECT_EQ(SetupDateTimeToStr(QDateTime(QDate(2024, 1, 2), QTime(0, 0, 1))), "2024-01-02 00:00:01");
    EXPECT_EQ(SetupDateTimeToStr(QDateTime()), "0");

    // Surrounding spaces are ignored and missing seconds count as zero. A time alone falls on
    // 1899-12-30, the zero day of Delphi dates, so that day without a time means no date, just
    // like 0. An impossible day such as 31.02.2024 is refused, not moved into March.
    const struct {
        const char *text;
        QDateTime expected;
    } cases[] = {
        {"2024-01-02", QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
        {"2024-01-02 23:59:58", QDateTime(QDate(2024, 1, 2), QTime(23, 59, 58))},
        {"02.01.2024", QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
        {" 02.01.2024 13:05:09 ", QDateTime(QDate(2024, 1, 2), QTime(13, 5, 9))},
        {"02.01.2024 13:05", QDateTime(QDate(2024, 1, 2), QTime(13, 5))},
        {"13:05:09", QDateTime(QDate(1899, 12, 30), QTime(13, 5, 9))},
        {"30.12.1899", QDateTime()},
        {"0", QDateTime()},
        {"", QDateTime()},
        {"31.02.2024", QDateTime()},
        {"gestern", QDateTime()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SetupStrToDateTime(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(SetupValues, DecimalsAreStoredWithAPointAndReadWithAPointOrTheOldComma)
{
    // Trailing zeros are dropped, so 1.50 is stored as 1.5; only the text for editing uses the
    // comma.
    EXPECT_EQ(SetupBcdToStr(TBcd::Parse(QStringLiteral("1.50"))), "1.5");
    EXPECT_EQ(SetupBcdToStr(TBcd::Parse(QStringLiteral("-1234567.125"))), "-1234567.125");
    EXPECT_EQ(SetupBcdToEditText(TBcd::Parse(QStringLiteral("1234.5"))), "1234,5");

    // A single point or comma is taken as the decimal sign. Text with both, such as 1.234,5, is
    // refused, so thousands separators are not understood.
    const struct {
        const char *text;
        const char *expected; // null: unreadable
    } cases[] = {
        {"1.95583", "1.95583"}, {"1,95583", "1.95583"}, {" -2.5 ", "-2.5"}, {"7", "7"},
        {"1.234,5", nullptr},   {"", nullptr},          {"abc", nullptr},
    };
    for (const auto &c : cases) {
        // Starts at 99, which no case expects, so a read that reports success without setting the
        // value fails.
        TBcd value(99);
        const bool read = TrySetupStrToBcd(QString::fromUtf8(c.text), value);
        EXPECT_EQ(read, c.expected != nullptr) << c.text;
        if (c.expected) {
            EXPECT_EQ(value.ToString(), QString::fromUtf8(c.expected)) << c.text;
        }
    }
    EXPECT_EQ(SetupStrToBcdDef(QStringLiteral("x"), TBcd(4)), TBcd(4));
    TBcd typed;
    EXPECT_TRUE(TrySetupEditTextToBcd(QStringLiteral("1,50"), typed));
    EXPECT_EQ(SetupBcdToStr(typed), "1.5");
    // Typed text takes only the comma as decimal sign: 1.500 could be meant as fifteen hundred,
    // and reading it as 1.5 would change the amount unnoticed.
    EXPECT_FALSE(TrySetupEditTextToBcd(QStringLiteral("1.500"), typed));
}

TEST(SetupValues, OnlyAnUpperCaseJIsYes)
{
    EXPECT_TRUE(SetupStrToBool(QStringLiteral("J")));
    // The match is exact: unlike dates and decimals, a leading space is not ignored, and
    // everything except J counts as no.
    for (const char *text : {"j", "N", "", "Ja", " J"})
        EXPECT_FALSE(SetupStrToBool(QString::fromUtf8(text))) << text;
    EXPECT_EQ(SetupBoolToStr(true), "J");
    EXPECT_EQ(SetupBoolToStr(false), "N");
}

TEST(SetupSecrets, EveryPasswordKeyIsKnownAndItsValueRoundTrips)
{
    // Covers numbered keys and a lower-case spelling, so the lookup ignores case.
    for (const char *key : {"AtrXMLImpURLPassword1", "AtrXMLImpURLPassword5", "FTPProxyPassword",
                            "HTTPProxyPassword", "EBayFTPPassword", "httpproxypassword"})
        EXPECT_TRUE(IsSetupSecretKey(QString::fromUtf8(key))) << key;
    for (const char *key : {"FTPProxyUser", "AtrXMLImpURLUser1", "FTPPassive", "EBayFTPUsername"})
        EXPECT_FALSE(IsSetupSecretKey(QString::fromUtf8(key))) << key;

    // The samples cover one character, characters beyond ASCII and the longest run of z that fits:
    // 37 characters stay within the 100 allowed for the stored text.
    for (const QString &clear : {QStringLiteral("a"), QStringLiteral("Pässwört€ 123"), QString(37, u'z')}) {
        const QString stored = ScrambleSetupSecret(QStringLiteral("FTPProxyPassword"), clear, 100);
        EXPECT_TRUE(IsScrambledSetupSecret(stored));
        EXPECT_LE(stored.size(), 100);
        EXPECT_EQ(UnscrambleSetupSecret(stored), clear);
    }
    // An empty password stays empty and gets no marker.
    EXPECT_EQ(ScrambleSetupSecret(QStringLiteral("FTPProxyPassword"), QString(), 100), "");
    // One character more than the 37 above no longer fits. It throws instead of cutting the text,
    // which could not be turned back into the password.
    EXPECT_THROW(ScrambleSetupSecret(QStringLiteral("FTPProxyPassword"), QString(38, u'z'), 100),
                 ESetupSecretTooLong);
    // Text without the marker comes back unchanged, so a value stored in clear can still be read.
    EXPECT_EQ(UnscrambleSetupSecret(QStringLiteral("alt")), "alt");
    // With the marker but an unreadable rest, the result is empty and nothing is thrown.
    EXPECT_EQ(UnscrambleSetupSecret(kSetupSecretMarker + QStringLiteral("x1")), "");
    EXPECT_EQ(UnscrambleSetupSecret(kSetupSecretMarker + QStringLiteral("99999")), ""); // out of range
}
