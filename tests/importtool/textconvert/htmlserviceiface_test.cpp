/*
 * Pins the conversions between plain text and HTML down to the exact characters. Text to HTML is
 * checked as a whole document and line by line; the way back is checked in memory, from file to
 * file and through a temporary file. The file conversions return 0 on success and 3 when the
 * source is missing or the target cannot be created.
 */
#include "importtool/textconvert/htmlserviceiface.h"

#include "importtool/textconvert/htmlplaintext.h"

#include "base/runtempfolder.h"
#include "common/testsupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Returns the converter's output parameter as a value, so that the case table can compare it in
// one expression.
QString HtmlLine(const QString &line)
{
    QString html;
    ConvertToHtmlLine(line, html);
    return html;
}

} // namespace

TEST(ConvertPlainStringToHtml, GermanTextByteForByte)
{
    QString html;
    // The input mixes "\r\n" and "\n", and both end a paragraph. The line end at the very end adds
    // no empty paragraph.
    EXPECT_EQ(ConvertPlainStringToHtml(QStringLiteral("Sehr geehrte Frau Müller,\r\n\r\nPreis:\t12,50 €\n  Grüße\r\n"),
                                       html, QStringLiteral("Brelvik Kuvara 3.0"), 10, QStringLiteral("Arial"),
                                       QStringLiteral("iso-8859-1")),
              0);
    // The character set name only goes into the META line. The euro sign becomes &#X80;, its
    // Windows-1252 code, although the name given is iso-8859-1. The tab turns into three &nbsp;
    // and a blank, and the empty line into a paragraph holding &nbsp;.
    EXPECT_EQ(html.toStdString(),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN//\">\r\n"
              "<HTML>\r\n"
              "<HEAD>\r\n"
              "<META HTTP-EQUIV=Content-Type CONTENT=\"text/html; CHARSET=iso-8859-1\">\r\n"
              "<META NAME=\"GENERATOR\" Content=\"Brelvik Kuvara 3.0\">\r\n"
              "<STYLE TYPE=\"text/css\">\r\n"
              "<!--\r\n"
              "p.Normal, div.Normal\r\n"
              "{\r\n"
              "  font-family: \"Arial\";\r\n"
              "  font-size:   10pt;\r\n"
              "  margin:      0cm;\r\n"
              "}\r\n"
              "//-->\r\n"
              "</STYLE>\r\n"
              "</HEAD>\r\n"
              "<BODY>\r\n"
              "<p class=Normal>Sehr geehrte Frau M&#Xfc;ller&#X2c;</p>\r\n"
              "<p class=Normal>&nbsp;</p>\r\n"
              "<p class=Normal>Preis&#X3a;&nbsp;&nbsp;&nbsp; 12&#X2c;50 &#X80;</p>\r\n"
              "<p class=Normal>&#XA0; Gr&#Xfc;&#Xdf;e</p>\r\n"
              "\r\n"
              "</BODY>\r\n"
              "</HTML>");
}

TEST(ConvertPlainStringToHtml, LinesAndCharacters)
{
    QString html;
    // Empty text still gives one paragraph.
    ConvertPlainStringToHtml(QString(), html, QStringLiteral("G"), 12, QStringLiteral("Tahoma"), QStringLiteral("x"));
    EXPECT_TRUE(html.endsWith(QStringLiteral("<BODY>\r\n<p class=Normal>&nbsp;</p>\r\n\r\n</BODY>\r\n</HTML>")));
    // A lone "\r" ends a line just as "\n" does, and a line of a single blank is treated like an
    // empty one.
    ConvertPlainStringToHtml(QStringLiteral("a\rb\n \nc"), html, QStringLiteral("G"), 12, QStringLiteral("T"),
                             QStringLiteral("x"));
    EXPECT_TRUE(html.contains(QStringLiteral("<p class=Normal>a</p>\r\n<p class=Normal>b</p>\r\n"
                                             "<p class=Normal>&nbsp;</p>\r\n<p class=Normal>c</p>\r\n")));

    // A pair of blanks becomes &#XA0; and a blank. With three blanks the first pass leaves a blank
    // next to the third one, and that new pair is replaced in turn. The last case shows that "@"
    // stays as it is, while "<" and a control character become two-digit hex references.
    const struct {
        QString Line;
        QString Html;
    } cases[] = {
        {QStringLiteral("a  b"), QStringLiteral("a&#XA0; b")},
        // The pairs are replaced until none is left, so every blank stays
        // visible.
        {QStringLiteral("a   b"), QStringLiteral("a&#XA0;&#XA0; b")},
        {QStringLiteral("100%"), QStringLiteral("100&#X25;")},
        {QStringLiteral("\tx"), QStringLiteral("&nbsp;&nbsp;&nbsp; x")},
        {QStringLiteral("ä@Z<\x01"), QStringLiteral("&#Xe4;@Z&#X3c;&#X01;")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HtmlLine(c.Line), c.Html) << c.Line.toStdString();
}

TEST(HtmlToPlainText, SampleMail)
{
    // Holds list items without end tags, a comment and a script that both contain a paragraph tag,
    // and blanks inside and outside of pre.
    const QString html = QStringLiteral(
        "<html><head><title>Betreff</title><style>p { color: red }</style></head>\r\n"
        "<body><!-- Kommentar <p>nicht</p> --><p>Sehr geehrte&nbsp;Damen und Herren,</p>\r\n"
        "<P ALIGN=\"right\">anbei   die\r\n  Liste:</P><ul><li>Erstens &amp; zweitens</li>"
        "<li>Gr&uuml;&szlig;e &#228; &#xE4; &euro;</li></ul>\r\n"
        "<ol><li>eins<li>zwei</ol>\r\n"
        "<table><tr><td>Artikel</td><td>Preis</td></tr><tr><td>Stuhl</td><td>12,50</td></tr></table>\r\n"
        "Zeile1<br>Zeile2<br><br>Zeile4<script>alert(\"<p>x\")</script><p>&nbsp;</p><pre>a  b\n c</pre></body></html>");
    // Runs of blanks and line ends shrink to one blank except in pre. Cells are parted by tabs and
    // rows by line ends, ol items are numbered, and the paragraph with only &nbsp; leaves an empty
    // line before the pre text.
    EXPECT_EQ(HtmlToPlainText(html),
              QStringLiteral("Sehr geehrte Damen und Herren,\r\nanbei die Liste:\r\n- Erstens & zweitens\r\n"
                             "- Grüße ä ä €\r\n1. eins\r\n2. zwei\r\nArtikel\tPreis\r\nStuhl\t12,50\r\n"
                             "Zeile1\r\nZeile2\r\n\r\nZeile4\r\n\r\na  b\r\n c"));
}

TEST(HtmlToPlainText, MalformedHtmlGivesItsText)
{
    // What cannot be read as a tag or entity stays as text: "<" before a blank, an unknown name,
    // "&amp" without its semicolon, a tag without ">". An open comment swallows the rest, an open
    // head loses only its title, and ">" inside a quoted attribute does not end the tag.
    const struct {
        QString Html;
        QString Text;
    } cases[] = {
        {QStringLiteral("a < b <b>fett</i> &bogus; &amp x &#; <p unclosed"),
         QStringLiteral("a < b fett &bogus; &amp x &#; <p unclosed")},
        {QStringLiteral("<head><title>T</title>ohne Ende"), QStringLiteral("ohne Ende")},
        {QStringLiteral("<p>a<!-- offen"), QStringLiteral("a")},
        {QStringLiteral("<td title=\"a>b\">x</td><td>y"), QStringLiteral("x\ty")},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HtmlToPlainText(c.Html), c.Text) << c.Html.toStdString();
}

TEST(ConvertHtmlFileToPlain, TargetSourceAndFailures)
{
    const auto dir = MakeTestDir();
    const QString source = dir->filePath(QStringLiteral("mail.htm"));
    const QString target = dir->filePath(QStringLiteral("mail.txt"));
    // The literal is split before the "e", which would otherwise be read as a further digit of the
    // hex escape.
    WriteAll(source, "<p>Gr\xFC\xDF" "e</p><p>Zeile &euro;</p>");
    EXPECT_EQ(ConvertHtmlFileToPlain(source, target), 0);
    // Without a declared character set the bytes are taken and written as Windows-1252, so &euro;
    // ends up as the single byte 80.
    EXPECT_EQ(ReadAll(target), QByteArray("Gr\xFC\xDF" "e\r\nZeile \x80"));
    EXPECT_EQ(ReadAll(source), QByteArray("<p>Gr\xFC\xDF" "e</p><p>Zeile &euro;</p>"));
    // An empty target overwrites the source.
    EXPECT_EQ(ConvertHtmlFileToPlain(source, QString()), 0);
    EXPECT_EQ(ReadAll(source), QByteArray("Gr\xFC\xDF" "e\r\nZeile \x80"));
    // A document in UTF-8 stays UTF-8.
    WriteAll(source, "<meta charset=\"UTF-8\"><p>\xE2\x80\x9E" "Gr\xC3\xBC\xC3\x9F" "e\xE2\x80\x9C</p>");
    EXPECT_EQ(ConvertHtmlFileToPlain(source, QString()), 0);
    // The quotation marks and umlauts come back only if the file was both read and written as
    // UTF-8.
    EXPECT_EQ(QString::fromUtf8(ReadAll(source)), QStringLiteral("„Grüße“"));

    EXPECT_EQ(ConvertHtmlFileToPlain(dir->filePath(QStringLiteral("fehlt.htm")), target), 3);
    // The missing folder is not created for the target.
    EXPECT_EQ(ConvertHtmlFileToPlain(source, dir->filePath(QStringLiteral("fehlt/mail.txt"))), 3);
    EXPECT_FALSE(QFile::exists(dir->filePath(QStringLiteral("fehlt/mail.txt"))));
}

TEST(ConvertHtmlStringToPlain, ThroughATemporaryFileThatIsRemoved)
{
    const QDir temp(RunTempFolder());
    // Listed before the conversions, so that the comparison at the end shows a file left behind by
    // either of the two calls.
    const QStringList before = temp.entryList(QDir::Files);
    // Starts with old content to show that the result replaces it and is not appended.
    QString plain = QStringLiteral("alt");
    EXPECT_EQ(ConvertHtmlStringToPlain(QStringLiteral("<p>„Grüße“ &amp; mehr</p><p>Zeile 2"), plain), 0);
    EXPECT_EQ(plain, QStringLiteral("„Grüße“ & mehr\r\nZeile 2"));
    GetPlainFromHtml(QStringLiteral("<b>x</b>"), plain);
    EXPECT_EQ(plain, QStringLiteral("x"));
    EXPECT_EQ(temp.entryList(QDir::Files), before);
}
