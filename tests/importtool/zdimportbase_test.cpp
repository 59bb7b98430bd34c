// The import tool's base functions, one table per family.

#include "importtool/core/zdimportbase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Compares the results of the import helpers with fixed expected values. The string and file tests
// build a table whose rows already hold finished results, then walk it once; the date test keeps
// only the inputs in its table and makes the call inside the loop. An exception from a call in a
// result table would end that test before any row is compared, so the throwing HexToInt call
// stands apart. The tests share no state and need no order.
TEST(ImportBase, StringFunctions)
{
    // Positions count from 1 in FindFirstOf, with 0 for no hit: in "abcd,fgh;j" the comma is the
    // fifth character. AnsiCompareWith counts from 0, with -1 for no hit: "b" finds "B" at 1 when
    // case is ignored and "b" at 2 when it counts. One second is 1000 ms, hex 3E8, filled to seven
    // digits. WrapText keeps a quoted part whole even when it is longer than the width.
    struct Case {
        // Numbers are turned into text too, so that functions with different result types fit one
        // table.
        QString Got, Expected;
    } cases[] = {
        {QString::number(SOrd("")), "-1"},
        {QString::number(SOrd("ab")), "-1"},
        {QString::number(SOrd("A")), "65"},
        {StrFillToRight("12", ' ', 5), "   12"},
        {StrFillToRight("123456", '0', 5), "123456"},
        {AddFirstChar("", "."), ""},
        {AddFirstChar("txt", "."), ".txt"},
        {AddFirstChar(".txt", "."), ".txt"},
        {CutOnEnd(".DB", "Kunden.db", false), "Kunden"},
        {CutOnEnd(".DB", "Kunden.db", true), "Kunden.db"},
        {QString::number(FindFirstOf(";,", "abcd,fgh;j")), "5"},
        {QString::number(FindFirstOf(";,", "abc")), "0"},
        {QString::number(FindFirstNotOf(" ", "  x")), "3"},
        {QString::number(FindFirstNotOf("", "abc")), "1"},
        {QString::number(FindFirstNotOf("a", "")), "0"},
        {QString::number(FindFirstNotOf("a", "aaa")), "0"},
        {QString::number(HexToInt("$1F")), "31"},
        {QString::number(HexToInt("ff")), "255"},
        {QString::number(FormatStrToInt("1.234.567")), "1234567"},
        {QString::number(FormatStrToInt("zwölf")), "0"},
        {QString::number(IsHexNumeric("09afAF")), "1"},
        {QString::number(IsHexNumeric("")), "0"},
        {QString::number(IsHexNumeric("0x1")), "0"},
        {QString::number(AnsiCompareWith("b", {"a", "B", "b"}, false)), "1"},
        {QString::number(AnsiCompareWith("b", {"a", "B", "b"}, true)), "2"},
        {QString::number(AnsiCompareWith("c", {"a"}, true)), "-1"},
        {TimeString(QTime(9, 5, 3, 7)), "090503007"},
        {TimeStringHex(QTime(0, 0, 1, 0)), "00003E8"},
        {ExtractValue("Content-Type: text/plain; CHARSET=\"iso-8859-1\"; x=1", "charset", '=', ';'), "iso-8859-1"},
        {ExtractValue("a=1; name = x ;b=2", "NAME ", '=', ';'), "x"},
        {ExtractValue("a=1", "b", '=', ';'), ""},
        {QString::number(PosInBrackets("f(a, b)", 4, 0)), "1"},
        {QString::number(PosInBrackets("f(a) b", 6, 0)), "0"},
        {QString::number(PosInBrackets("(a) [b (c", 9, 0)), "1"},
        {QString::number(PosInBrackets("x /* y */ z /* w", 16, 4)), "1"},
        {QString::number(PosInBrackets("x (* y *) z", 11, 5)), "0"},
        {WrapText("eins zwei drei vier", "\r\n", " ", 10), "eins zwei \r\ndrei vier"},
        {WrapText("a 'b c d e f' g", "|", " ", 6), "a |'b c d e f' |g"},
        {WrapText("eins zwei\r\ndrei vier fünf\r\n", "\r\n", " ", 10), "eins zwei\r\ndrei vier \r\nfünf"},
        {WrapText("kurz", "\r\n", " ", 10), "kurz"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.Got, c.Expected);
    // Unlike FormatStrToInt, which gives 0 for "zwölf", HexToInt reports unreadable text by
    // throwing.
    EXPECT_THROW(HexToInt("xyz"), EConvertError);
    EXPECT_TRUE(IsDateTime("24.11.2006"));
    // The pattern is right but February has no 31st, so the calendar must be checked as well.
    EXPECT_FALSE(IsDateTime("31.02.2006"));
}

TEST(ImportBase, FileFunctions)
{
    // A dot in a directory name does not start an extension: "a.b/Kunden" gains ".ini" and keeps
    // "a.b".
    struct Case {
        QString Got, Expected;
    } cases[] = {
        {ReplaceExt("Kunden", "ini"), "Kunden.ini"},
        {ReplaceExt("Kunden.db", " .MB "), "Kunden.MB"},
        {ReplaceExt("", "ini"), ""},
        {ReplaceExt("Kunden.db", ""), "Kunden.db"},
        {ReplaceExt("a.b/Kunden", "ini"), "a.b/Kunden.ini"},
        {CutExtension("C:\\Daten\\Kunden.DB"), "C:\\Daten\\Kunden"},
        {CutExtension("Kunden"), "Kunden"},
        {AddToBasename(" brief.rtf ", "-1"), "brief-1.rtf"},
        {AddToBasename("brief", "-1"), "brief-1"},
        {GetExtByContentType("Text/HTML; charset=iso-8859-1"), ".htm"},
        {GetExtByContentType("application/pdf"), ".pdf"},
        {GetExtByContentType("application/x-unbekannt"), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.Got, c.Expected);

    QTemporaryDir dir;
    // The mixed case is deliberate: "LST" must find it on a case-sensitive file system too.
    QFile form(dir.filePath("RECHNUNG.LsT"));
    ASSERT_TRUE(form.open(QIODevice::WriteOnly));
    form.close();
    EXPECT_TRUE(AnyFileExists(dir.path(), {"LBL", "LSV", "LST"}));
    EXPECT_FALSE(AnyFileExists(dir.path(), {"LBL", "LSV"}));
    // QDir takes an empty path as the current directory; here it must find nothing.
    EXPECT_FALSE(AnyFileExists("", {"LST"}));
}

TEST(ImportBase, DateFunctions)
{
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 has one. Years
    // run from 1 to 9999, although QDate itself accepts 10000.
    struct Case {
        int Year, Month, Day;
        bool Valid;
    } cases[] = {
        {2023, 2, 29, false}, {2024, 2, 29, true}, {1900, 2, 29, false}, {2000, 2, 29, true},
        {2006, 11, 24, true}, {2006, 13, 1, false}, {2006, 4, 31, false}, {0, 1, 1, false},
        {9999, 12, 31, true}, {10000, 1, 1, false}, {2006, 1, 0, false},
    };
    for (const Case &c : cases) {
        if (c.Valid) {
            EXPECT_EQ(EncodeDate(c.Year, c.Month, c.Day), QDate(c.Year, c.Month, c.Day));
        } else {
            // Caught by hand because the message is compared as well as the type.
            try {
                EncodeDate(c.Year, c.Month, c.Day);
                // Reached only when EncodeDate accepted the bad date; the text names the row.
                ADD_FAILURE() << c.Year << "-" << c.Month << "-" << c.Day;
            } catch (const EImportDateError &e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8("Ungültiges Datum"));
            }
        }
    }
    EXPECT_EQ(EncodedDateToStr(2006, 11, 24), "24.11.2006");
    // The short form is a number, so 2006 gives 6 without a leading zero.
    EXPECT_EQ(YearOfDate(false, QDate(2006, 1, 1)), 6);
    EXPECT_EQ(YearOfDate(true, QDate(2006, 1, 1)), 2006);
}

} // namespace
