// The text, fixed-length, XML and HTML exports: the bytes of small lists.

#include "base/bcd.h"
#include "base/exceptions.h"
#include "exporttestlist.h"
#include "forms/znexporthtml.h"
#include "forms/znexporttext.h"
#include "forms/znexportxml.h"
#include "common/testsupport.h"

#include <gtest/gtest.h>

namespace {


// Small in-memory lists go through the text, XML and HTML exporters, and the resulting bytes are
// compared with literals, so a changed separator, escape or line end shows up here. The helpers
// build column definitions and decimal values, a TExportTestList wraps them with the pipe the
// exporter reads, and Run hands back the bytes. Tests that call Execute or ExecuteStream directly
// have to set ZNExportPipe first. An exporter keeps its settings between runs, which several tests
// use by changing one option and running again.
TFieldDef FmtText(const char *name, int size = 20) { return {QString::fromLatin1(name), TFieldType::ftString, size}; }
TFieldDef FmtMemo(const char *name) { return {QString::fromLatin1(name), TFieldType::ftMemo}; }
TFieldDef FmtDecimal(const char *name) { return {QString::fromLatin1(name), TFieldType::ftFMTBcd, 2, 15}; }

// The text uses a decimal point whatever the output looks like: "1234.5" here is written as
// "1234,5" by the text export.
QVariant FmtBcd(const char *text) { return QVariant::fromValue(TBcd::Parse(QString::fromLatin1(text))); }

} // namespace

// ---- text ----------------------------------------------------------------------------------

TEST(TextExport, SeparatorsQuotesAndTitles)
{
    // Rows of the table are filled in by position, so a new member means touching each of them.
    // Feld and Satz take either literal text or a named placeholder: Tabulator becomes a tab,
    // Zeilenumbruch a CR LF pair.
    struct Case {
        const char *Name;
        const char *Feld, *Satz;
        bool Title, InDQuote, ConvertDQuote, NoCRLF, Trim;
        std::vector<std::vector<QVariant>> Rows;
        QByteArray Expected;
    };
    // An empty Satz lets rows run together, which is why the quoted title "B" is followed at once
    // by the first value. In the last case CR LF and a single LF each turn into one blank, while a
    // lone CR stays in the value.
    const std::vector<Case> cases = {
        {"between rows, none after the last", ";", "<Zeilenumbruch>", false, false, false, false, false,
         {{"1", "a"}, {"2", "b"}}, "1;a\r\n2;b"},
        {"title counts as a row", "<Tabulator>", "|", true, false, false, false, false, {{"1", "a"}}, "A\tB|1\ta"},
        {"a value holding the separator is quoted", ";", "<Zeilenumbruch>", false, false, false, false, false,
         {{"a;b", "x\"y;"}}, "\"a;b\";\"x\"\"y;\""},
        {"a tab inside a tab list", "<Tabulator>", "", false, false, false, false, false, {{"a\tb", "c"}},
         "\"a\tb\"\tc"},
        {"separator compared without case", "X", "", false, false, false, false, false, {{"axb", "c"}}, "\"axb\"Xc"},
        {"enclosing quotes double inner ones", ";", "", true, true, false, false, false, {{"a\"b", "c"}},
         "\"A\";\"B\"\"a\"\"b\";\"c\""},
        {"quotes converted, line breaks and blanks removed", ";", "", false, false, true, true, true,
         {{"  say \"hi\" ", "l1\r\nl2\nl3\rx "}}, "say 'hi';l1 l2 l3\rx"},
    };
    // A fresh list and exporter for each case keep one case's options out of the next.
    for (const Case &c : cases) {
        TExportTestList list({FmtText("A"), FmtText("B")}, c.Rows);
        TZNTextExport exporter;
        exporter.FeldTrenner = QString::fromLatin1(c.Feld);
        exporter.DatensatzTrenner = QString::fromLatin1(c.Satz);
        exporter.WithTitle = c.Title;
        exporter.InDQuote = c.InDQuote;
        exporter.ConvertDQuote = c.ConvertDQuote;
        exporter.NoCRLF = c.NoCRLF;
        exporter.Trim = c.Trim;
        EXPECT_EQ(list.Run(exporter), c.Expected) << c.Name;
    }
}

TEST(TextExport, FixedLengthWidths)
{
    // The three widths come from different sources: 10 for the decimal column, 40 for the memo and
    // the declared 3 for the short text. "1234,5" therefore gets four blanks and the five-letter
    // memo gets 35.
    TExportTestList list({FmtDecimal("BETRAG"), FmtMemo("NOTIZ"), FmtText("KURZ", 3)},
                     {{FmtBcd("1234.5"), QString(5, u'a'), "x"},
                      {FmtBcd("2"), QString(40, u'b'), "y"},
                      {QVariant(), QString(12, u'c'), "z"}});
    TZNTextExport exporter;
    exporter.Fixed = true;
    exporter.FixedMemo = true;
    exporter.FeldTrenner = QStringLiteral("|");
    exporter.DatensatzTrenner = QStringLiteral("<Zeilenumbruch>");
    // Splitting at LF leaves the CR on each line except the last, because the row separator stands
    // only between rows. That is the "\r" in the first expectation and the final 1 in the sum 10 +
    // 1 + 40 + 1 + 3 + 1 = 56.
    const QList<QByteArray> lines = list.Run(exporter).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "1234,5    |" + QByteArray(5, 'a') + QByteArray(35, ' ') + "|x  \r");
    EXPECT_EQ(lines[1].size(), 10 + 1 + 40 + 1 + 3 + 1);
    // A null decimal still fills its column with ten blanks, so the fields behind it keep their
    // place.
    EXPECT_EQ(lines[2], QByteArray(10, ' ') + '|' + QByteArray(12, 'c') + QByteArray(28, ' ') + "|z  ");

    // Without FixedMemo the memo takes its declared size (0 here): the longest value still widens it.
    exporter.FixedMemo = false;
    EXPECT_EQ(list.Run(exporter).split('\n')[0].size(), 10 + 1 + 40 + 1 + 3 + 1);
}

TEST(TextExport, FixedLengthNeverCutsAndKeepsLinesAligned)
{
    // "123456789,25" has 12 characters, two more than the usual 10, so the whole column widens to
    // 12 and "1234,5" is padded with six blanks instead of the long number being cut.
    TExportTestList list({FmtDecimal("BETRAG"), FmtText("NAME", 2)}, {{FmtBcd("1234.5"), "ab"}, {FmtBcd("123456789.25"), "c"}});
    TZNTextExport exporter;
    exporter.Fixed = true;
    exporter.WithTitle = true;
    exporter.FeldTrenner = QStringLiteral(";");
    exporter.DatensatzTrenner = QStringLiteral("<Zeilenumbruch>");
    // The title is not padded without FixedTitle; the label widens the second column to 4.
    EXPECT_EQ(list.Run(exporter), QByteArray("BETRAG;NAME\r\n1234,5      ;ab  \r\n123456789,25;c   "));
    exporter.FixedTitle = true;
    // With FixedTitle the label follows the same widths: BETRAG gets six blanks to reach 12, and
    // NAME already fills its 4.
    EXPECT_TRUE(list.Run(exporter).startsWith("BETRAG      ;NAME\r\n"));
}

TEST(TextExport, MemoFilterAndBinaryColumnsAreLeftOut)
{
    // The blob is missing from both runs, with or without MemoFilter. A column left out takes its
    // separator with it: the first result is "a;memo", not "a;memo;".
    TExportTestList list({FmtText("A"), FmtMemo("M"), {QStringLiteral("G"), TFieldType::ftBlob}},
                     {{"a", "memo", QByteArray("\x01\x02")}});
    TZNTextExport exporter;
    exporter.FeldTrenner = QStringLiteral(";");
    EXPECT_EQ(list.Run(exporter), QByteArray("a;memo"));
    exporter.MemoFilter = true;
    EXPECT_EQ(list.Run(exporter), QByteArray("a"));
}

TEST(TextExport, MachineReadableTakesTheTextValue)
{
    TExportTestList list({FmtDecimal("BETRAG")}, {{FmtBcd("1234567.5")}});
    // The display format adds grouping and two fixed decimals, and the ordinary export follows it.
    // MachineReadable goes round it but keeps the decimal comma, giving "1234567,5".
    list.Data.FieldByName(QStringLiteral("BETRAG")).SetDisplayFormat(QStringLiteral("#,##0.00"));
    TZNTextExport exporter;
    EXPECT_EQ(list.Run(exporter), QByteArray("1.234.567,50"));
    exporter.MachineReadable = true;
    EXPECT_EQ(list.Run(exporter), QByteArray("1234567,5"));
}

TEST(TextExport, WindowsCodePageBytes)
{
    TExportTestList list({FmtText("A")}, {{QStringLiteral("Größe 5 €")}});
    TZNTextExport exporter;
    // The literal is split after \xDF because a hex escape takes in as many hex digits as follow,
    // and the "e" would be one of them. The euro sign as 0x80 tells the Windows code page from
    // Latin-1, which has no euro sign.
    EXPECT_EQ(list.Run(exporter), QByteArray("Gr\xF6\xDF" "e 5 \x80"));
}

TEST(TextExport, FileTargets)
{
    const auto dir = MakeTestDir();
    TExportTestList list({FmtText("A")}, {{"x"}, {"y"}});
    TZNTextExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.DatensatzTrenner = QStringLiteral("<Zeilenumbruch>");
    exporter.FileName = dir->filePath(QStringLiteral("liste.txt"));
    // The target exists beforehand, so the run has to replace the old content, neither adding to
    // it nor refusing.
    WriteAll(exporter.FileName, "alt");
    EXPECT_TRUE(exporter.Execute());
    EXPECT_EQ(ReadAll(exporter.FileName), QByteArray("x\r\ny"));

    // A folder that does not exist: the creation error reaches the caller.
    exporter.FileName = dir->filePath(QStringLiteral("fehlt/liste.txt"));
    EXPECT_THROW(exporter.Execute(), EFCreateError);
}

// Output goes out in blocks: a long list arrives whole, and a stream that
// refuses the bytes fails the run with the engine's message.
TEST(TextExport, LongListsAndRefusedWrites)
{
    std::vector<std::vector<QVariant>> rows;
    QByteArray expected;
    for (int i = 0; i < 5000; ++i) {
        rows.push_back({QStringLiteral("Zeile %1 mit Ä").arg(i)});
        // The separator goes before each row but the first, matching an export that writes none
        // after the last. Ä counts as the single byte 0xC4.
        expected += (i > 0 ? "\r\n" : "") + QByteArray("Zeile ") + QByteArray::number(i) + " mit \xC4";
    }
    TExportTestList list({FmtText("A", 30)}, std::move(rows));
    TZNTextExport exporter;
    exporter.DatensatzTrenner = QStringLiteral("<Zeilenumbruch>");
    // Guards the sample itself: the 5000 rows give 88,888 bytes, and anyone shortening the list
    // must stay above 65,536 for the test to keep its point.
    ASSERT_GT(expected.size(), 64 * 1024);
    EXPECT_EQ(list.Run(exporter), expected);

    exporter.ZNExportPipe = &list.Pipe;
    // With ExceptionDialog off, the failure comes back as a false result and its details stay in
    // the LastError values checked below.
    exporter.ExceptionDialog = false;
    QBuffer readOnly;
    // A buffer opened only for reading turns down each write, which gives a failing stream without
    // needing a full disk.
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(exporter.ExecuteStream(readOnly));
    EXPECT_EQ(exporter.LastErrorText(), QStringLiteral("Fehler beim Exportieren aufgetreten."));
    EXPECT_EQ(exporter.LastErrorClass(), QStringLiteral("EWriteError"));
    EXPECT_TRUE(exporter.LastErrorMessage().startsWith(QStringLiteral("Der Datenstrom kann nicht geschrieben werden.")))
        << exporter.LastErrorMessage().toStdString();
}

// ---- XML -----------------------------------------------------------------------------------

TEST(XmlExport, ElementsAttributesAndReferences)
{
    // NR is marked as an XML tag and so becomes an attribute of the record element, while NAME
    // becomes a child element. ORT is deselected and its text appears nowhere. Characters outside
    // ASCII are written as hexadecimal references, ä as &#xe4;.
    TExportTestList list({FmtText("NR"), FmtText("NAME"), FmtText("ORT")}, {{"1", "Bäcker & Söhne", "<Köln>"}, {"2", "\"A\"", "B'"}});
    list.Item("NR").IsXMLTag = true;
    list.Item("ORT").Selected = false;
    TZNXMLExport exporter;
    exporter.Topname = QStringLiteral("Adressen");
    exporter.Levelname = QStringLiteral("Record");
    exporter.WithTitle = true; // writes nothing
    EXPECT_EQ(list.Run(exporter),
              QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\" standalone=\"yes\"?>\r\n"
                         "<Adressen>\r\n"
                         "  <Record NR=\"1\" >\r\n"
                         "    <NAME>B&#xe4;cker &amp; S&#xf6;hne</NAME>\r\n"
                         "  </Record>\r\n"
                         "  <Record NR=\"2\" >\r\n"
                         "    <NAME>&quot;A&quot;</NAME>\r\n"
                         "  </Record>\r\n"
                         "</Adressen>\r\n"));
    // The count is one higher than the two records in the list, so it can't be taken as the number
    // of record elements.
    EXPECT_EQ(exporter.WrittenRows(), 3);

    // With no column selected, each row still writes its record element, now without attributes
    // and without the blank before the closing bracket. A list with no rows writes just the XML
    // declaration and the top element's opening and closing tags.
    list.Item("NR").Selected = false;
    list.Item("NAME").Selected = false;
    TExportTestList empty({FmtText("NR")}, {});
    EXPECT_TRUE(list.Run(exporter).contains("  <Record>\r\n  </Record>\r\n"));
    EXPECT_EQ(empty.Run(exporter), QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\" standalone=\"yes\"?>\r\n"
                                              "<Adressen>\r\n</Adressen>\r\n"));
}

// ---- HTML ----------------------------------------------------------------------------------

TEST(HtmlExport, TableWithTheWizardDefaults)
{
    // The second row checks empty cells: a name made only of a blank and a no-break space, and a
    // null amount, both come out as &nbsp;. The null amount keeps the right alignment of its
    // column.
    TExportTestList list({FmtText("NAME"), FmtDecimal("BETRAG")}, {{"Müller & \"Söhne\"", FmtBcd("12.5")}, {" \u00a0", QVariant()}});
    TZNHTMLExport exporter;
    // Row and column lines together give rules=all. BorderSize supplies the border value and
    // LineSize the cellspacing.
    exporter.Border = exporter.RowLine = exporter.ColLine = true;
    exporter.BorderSize = exporter.LineSize = 2;
    exporter.WithTitle = true;
    exporter.Title = QStringLiteral("Liste");
    EXPECT_EQ(list.Run(exporter), QByteArray("<html>\r\n<head>\r\n<title>Liste</title>\r\n</head>\r\n<body>\r\n"
                                             "<table border=2 cellspacing=2 rules=all width=100%>\r\n"
                                             "<thead><tr>\r\n<th>NAME</th>\r\n<th>BETRAG</th>\r\n</tr></thead>\r\n"
                                             "<tr valign=top>\r\n"
                                             "<td>M&uuml;ller &amp; &quot;S&ouml;hne&quot;</td>\r\n"
                                             "<td align=right>12,5</td>\r\n</tr>\r\n"
                                             "<tr valign=top>\r\n<td>&nbsp;</td>\r\n<td align=right>&nbsp;</td>\r\n"
                                             "</tr>\r\n</table>\r\n</body>\r\n</html>\r\n"));
}

TEST(HtmlExport, TableAttributes)
{
    // Without a border the tag says frame=void and the BorderSize of 1 is not used. The
    // cellspacing appears only when row or column lines are on, and a padding of 0 leaves out
    // cellpadding altogether.
    struct Case {
        bool Border, RowLine, ColLine;
        int Padding;
        const char *Expected;
    };
    for (const Case &c : std::vector<Case>{{false, false, false, 0, "<table frame=void rules=none width=100%>"},
                                           {true, true, false, 3, "<table border=1 cellspacing=4 rules=rows cellpadding=3 width=100%>"},
                                           {false, false, true, 0, "<table frame=void cellspacing=4 rules=cols width=100%>"}}) {
        // No rows and no title mean the table closes right after its opening tag, so the check
        // below can pin the whole tag by adding the closing one.
        TExportTestList list({FmtText("A")}, {});
        TZNHTMLExport exporter;
        exporter.Border = c.Border;
        exporter.BorderSize = 1;
        exporter.RowLine = c.RowLine;
        exporter.ColLine = c.ColLine;
        exporter.LineSize = 4;
        exporter.CellPadding = c.Padding;
        exporter.Author = QStringLiteral("ich");
        const QByteArray html = list.Run(exporter);
        EXPECT_TRUE(html.contains(QByteArray(c.Expected) + "\r\n</table>")) << html.constData();
        EXPECT_TRUE(html.contains("<meta name=\"author\" content=\"ich\">\r\n"));
    }
}
