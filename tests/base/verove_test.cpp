/*
 * Calls the general helpers with fixed inputs and compares the complete results, with empty and
 * invalid input among the cases. Most tests are pure calls without shared state. The file test
 * works in a directory of its own and builds its steps on one another: the source written at the
 * start serves the copies, the permission checks and the folder checks, and becomes read-only on
 * the way unless the test runs as root.
 */
#include "base/exceptions.h"
#include "base/stringlist.h"
#include "base/verove.h"
#include "base/zdfilectrl.h" // its FileCopy must not clash with ours
#include "common/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(GeneralHelpers, Conditionals)
{
    EXPECT_EQ(iif(true, QStringLiteral("a"), QStringLiteral("b")), "a");
    EXPECT_EQ(iif(false, "a", "b"), "b");
    EXPECT_EQ(iif(false, 1, 2), 2);
    // The result must keep 64 bits: 1 << 40 would be lost in an int.
    EXPECT_EQ(iif(true, qint64(1) << 40, qint64(0)), qint64(1) << 40);
    EXPECT_EQ(iif(false, 1.5, 2.5), 2.5);
}

TEST(GeneralHelpers, NumbersAndText)
{
    // Text is trimmed first, but only digits are then padded on the left: " 4a " comes back as
    // "4a". Text longer than the width is not cut.
    EXPECT_EQ(NumRight(" 42 ", 5), "   42");
    EXPECT_EQ(NumRight("4a", 5), "4a");
    EXPECT_EQ(NumRight(" 4a ", 5), "4a");
    EXPECT_EQ(NumRight("", 5), "");
    EXPECT_EQ(NumRight("123456", 3), "123456");
    EXPECT_EQ(ToRight("ab", 4), "  ab");
    // Empty text holds no character that is not a digit, so it passes; blanks and signs do not.
    EXPECT_TRUE(OnlyNum(""));
    EXPECT_TRUE(OnlyNum("0123"));
    EXPECT_FALSE(OnlyNum("12 3"));
    EXPECT_FALSE(OnlyNum("-1"));
    EXPECT_EQ(PrintNum(1234567), "1.234.567");
    EXPECT_EQ(PrintNumL(-12345678901LL), "-12.345.678.901");
    EXPECT_EQ(PrintNumR(-1234), "         -1.234");
    // The result has exactly the given length, by padding on the right or by cutting.
    EXPECT_EQ(StrinSize("abc", 5), "abc  ");
    EXPECT_EQ(StrinSize("abcdef", 3), "abc");
    EXPECT_EQ(StrinSize("abc", 0), "");
    EXPECT_EQ(dquotedstr("say \"hi\""), "\"say \"\"hi\"\"\"");
}

TEST(GeneralHelpers, SeparatedLists)
{
    QString list;
    // A null QChar means no quotes. An empty item adds nothing, not even a separator; with a quote
    // character, quotes inside the item are doubled, so b'c becomes 'b''c'.
    AddSeparatorList(list, "a", ";", QChar());
    AddSeparatorList(list, "", ";", QChar());
    AddSeparatorList(list, "b'c", ";", u'\'');
    EXPECT_EQ(list, "a;'b''c'");

    const QStringList values{"a", " ", "b"};
    // The last argument drops items that are empty or blank. Without it they keep their place, so
    // three items always give two separators, as in ",a,". Items that stay keep their own blanks.
    EXPECT_EQ(GenSeparatorList(values, ";", QChar(), true), "a;b");
    EXPECT_EQ(GenSeparatorList(values, ";", QChar(), false), "a; ;b");
    EXPECT_EQ(GenSeparatorList({"", "a", ""}, ",", QChar(), false), ",a,");
    EXPECT_EQ(GenSeparatorList({" x ", "y"}, ", ", u'"', true), "\" x \", \"y\"");
    EXPECT_EQ(GenSeparatorList({}, ";", QChar(), false), "");
}

TEST(GeneralHelpers, XmlEncodeGivesWellFormedText)
{
    EXPECT_EQ(XMLEncode(QStringLiteral("ä")), "&#xe4;");
    EXPECT_EQ(XMLEncode("a<b"), "a&lt;b");
    EXPECT_EQ(XMLEncode("\"&'<>"), "&quot;&amp;&apos;&lt;&gt;");
    // The code point, not the code-page byte 0x80 (which XML reads as a control character).
    EXPECT_EQ(XMLEncode(QStringLiteral("5 €")), "5 &#x20ac;");
    EXPECT_EQ(XMLEncode(QStringLiteral("a\tb\r\nc")), "a\tb\r\nc");
    // XML 1.0 forbids these control characters even as references, so each becomes the replacement
    // character U+FFFD.
    EXPECT_EQ(XMLEncode(QString::fromUtf16(u"x\x01y\x1b")), "x&#xfffd;y&#xfffd;");
    // Two UTF-16 units, but one code point: a reference for each surrogate would not be
    // well-formed.
    EXPECT_EQ(XMLEncode(QString::fromUtf16(u"\U0001F600")), "&#x1f600;");

    // Whatever the text holds, a reader takes the result back without error.
    QString all;
    for (char16_t c = 0; c < 0x180; ++c)
        all += QChar(c);
    all += QChar(0xFFFF);
    // The same text goes into an attribute and into the content, since the two places are
    // sensitive to different characters.
    QXmlStreamReader reader(QStringLiteral("<e a=\"%1\">%1</e>").arg(XMLEncode(all)));
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

TEST(GeneralHelpers, CheckEanWeighsFromTheCheckDigit)
{
    // Weights 1 and 3 alternate leftwards from the check digit, and the sum must be a multiple of
    // 10: 73513537 gives 7 + 9 + 5 + 9 + 1 + 15 + 3 + 21 = 70. An ISBN-10 weighs its digits from
    // 10 down to 1 and needs a multiple of 11; with X as 10, 3-499-13599-X gives 297 = 27 * 11.
    struct Case { const char *code; bool valid; };
    for (const Case &c : {
             Case{"4006381333931", true},          // EAN-13
             Case{"4006381333932", false},
             Case{"5901234123457", true},
             Case{"73513537", true},               // EAN-8
             Case{"73513535", false},              // what weights from the left would accept
             Case{"036000291452", true},           // UPC-A
             Case{"036000291458", false},
             Case{"10012345678902", true},         // GTIN-14
             Case{"4006-3813 3393-1", true},       // other characters are dropped
             Case{"7", false},                     // a single digit is no code
             Case{"", false},
             Case{"ISBN 3-499-13599-X", true},     // ISBN-10 with check value 10
             Case{"isbn 3-499-13599-x", true},
             Case{"ISBN 3-499-13598-X", false},
             Case{"ISBN 0-306-40615-2", true},
             Case{"ISBN 0-306-40615-3", false},
             Case{"ISBN 978-0-306-40615-7", true}, // ISBN-13 is an EAN-13
             Case{"ISBN 978-0-306-40615-8", false},
             Case{"0306406152X", false},           // X counts only after "isbn"
         }) {
        EXPECT_EQ(CheckEAN(QString::fromUtf8(c.code)), c.valid) << c.code;
    }
}

TEST(GeneralHelpers, PathEndings)
{
    // Either kind of slash counts as an ending. Empty text stays empty, as an added slash would
    // turn it into the root folder.
    EXPECT_EQ(WithBackSlash("C:/temp/"), "C:/temp/");
    EXPECT_EQ(WithBackSlash("C:\\temp\\"), "C:\\temp\\");
    EXPECT_EQ(WithBackSlash("/tmp"), "/tmp/");
    EXPECT_EQ(WithBackSlash(""), "");
    EXPECT_EQ(WithoutBackSlash("C:\\"), "C:");
    // Just one slash is removed per call, and the root "/" keeps its own.
    EXPECT_EQ(WithoutBackSlash("/tmp//"), "/tmp/");
    EXPECT_EQ(WithoutBackSlash("/tmp"), "/tmp");
    EXPECT_EQ(WithoutBackSlash("/"), "/");
    EXPECT_EQ(WithSlash("http://host"), "http://host/");
    EXPECT_EQ(WithSlash("http://host/"), "http://host/");
    EXPECT_EQ(WithSlash(""), "");
}

TEST(GeneralHelpers, FileCopyAndWriteTest)
{
    auto dir = MakeTestDir();
    const QString source = dir->filePath("a.bin");
    const QString target = dir->filePath("b.bin");
    QByteArray data(200000, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(300000, 'x')); // longer than the copy: must be cut
    }
    VERove::FileCopy(source, target);
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), data);

    // Onto itself, also through a link: the file stays whole.
    QFile::link(source, dir->filePath("link.bin"));
    // Opening the target for writing cuts it to zero length, so without a check for the same file
    // the source would be empty before it is read. Comparing the path texts would not notice the
    // link.
    VERove::FileCopy(source, dir->filePath("link.bin"));
    VERove::FileCopy(source, source);
    EXPECT_EQ(QFileInfo(source).size(), data.size());

    // The exception type tells which side failed: EFOpenError for the source, EFCreateError for
    // the target.
    EXPECT_THROW(VERove::FileCopy(dir->filePath("missing"), target), EFOpenError);
    EXPECT_THROW(VERove::FileCopy(source, dir->filePath("no/such/folder/x")), EFCreateError);

    EXPECT_TRUE(FileHasWritePermission(source));
    EXPECT_FALSE(FileHasWritePermission(dir->filePath("missing")));
    EXPECT_FALSE(QFile::exists(dir->filePath("missing"))) << "the test must not create the file";
    EXPECT_FALSE(FileHasWritePermission(dir->path()));
    EXPECT_FALSE(FileHasWritePermission(""));
    if (geteuid() != 0) { // root may write anything
        QFile::setPermissions(source, QFile::ReadOwner);
        EXPECT_FALSE(FileHasWritePermission(source));
    }

    EXPECT_TRUE(ZNForceDirectories(dir->filePath("x/y/z")));
    EXPECT_TRUE(QFileInfo(dir->filePath("x/y/z")).isDir());
    // A folder that exists already counts as success.
    EXPECT_TRUE(ZNForceDirectories(dir->filePath("x/y/z")));
    EXPECT_FALSE(ZNForceDirectories(source + "/sub")) << "below a file";
    EXPECT_FALSE(ZNForceDirectories(""));
}

TEST(GeneralHelpers, CommandLineParameters)
{
    TStringList list;
    // Must be gone afterwards: the list is replaced, not extended. The program name, argument 0,
    // is left out.
    list.Add("old");
    ParamStrToStrings(list);
    EXPECT_EQ(list.ToQStringList(), QCoreApplication::arguments().mid(1));
}

TEST(GeneralHelpers, Dates)
{
    struct Case { int month; int quarter; };
    // First and last months of the quarters, where a wrong rounding would show.
    for (const Case &c : {Case{1, 1}, Case{3, 1}, Case{4, 2}, Case{6, 2}, Case{7, 3}, Case{9, 3}, Case{10, 4}, Case{12, 4}})
        EXPECT_EQ(QuartalOf(QDate(2024, c.month, 15)), c.quarter) << c.month;
    EXPECT_EQ(QuartalOf(QDate()), 0);

    EXPECT_EQ(FltEndOfTheDay(QDateTime(QDate(2024, 2, 29), QTime(8, 30))),
              QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)));
    EXPECT_EQ(FltEndOfTheDay(QDate(2024, 12, 31)), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)));
    EXPECT_FALSE(FltEndOfTheDay(QDateTime()).isValid());
    EXPECT_FALSE(FltEndOfTheDay(QDate()).isValid());

    const QDateTime before = QDateTime::currentDateTime();
    // Clock readings on both sides enclose the value, so no exact time is needed; one cut to whole
    // seconds could fall below the first reading.
    const QDateTime now = TSNow();
    EXPECT_LE(before, now);
    EXPECT_LE(now, QDateTime::currentDateTime());
}
