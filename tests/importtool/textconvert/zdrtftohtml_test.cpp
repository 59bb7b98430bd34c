#include "importtool/textconvert/zdrtftohtml.h"

#include "base/exceptions.h"
#include "common/testsupport.h"

#include <gtest/gtest.h>

namespace {

const std::string BodyTag = R"(<BODY TEXT="#000000" BGCOLOR="#FFFFFF" LINK="#3333FF" VLINK="#999999" ALINK="#FF0000">)";

// The lines between the BODY tag and "</BODY>", joined by "\n".
std::string Body(const QByteArray &rtf, const QStringList &options = {})
{
    const std::string html = Rtf2HtmlText(rtf, options).toStdString();
    const std::string head = "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n" + BodyTag + "\r\n";
    const std::string tail = "\r\n</BODY>\r\n</HTML>\r\n";
    if (html.rfind(head, 0) != 0 || html.size() < head.size() + tail.size() ||
        html.compare(html.size() - tail.size(), tail.size(), tail) != 0)
        return "frame broken: " + html;
    std::string body = html.substr(head.size(), html.size() - head.size() - tail.size());
    for (size_t at; (at = body.find("\r\n")) != std::string::npos;)
        body.replace(at, 2, "\n");
    return body;
}

struct TRtfCase {
    const char *Rtf;
    std::string Html;
};

void ExpectCases(std::initializer_list<TRtfCase> cases, const QStringList &options = {})
{
    for (const TRtfCase &c : cases)
        EXPECT_EQ(Body(c.Rtf, options), c.Html) << c.Rtf;
}

} // namespace

TEST(Rtf2Html, FrameParagraphsAndGroups)
{
    EXPECT_EQ(Rtf2HtmlText(R"({\rtf1 Hallo\par Welt})").toStdString(),
              "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n" + BodyTag + "\r\nHallo<BR>\r\nWelt\r\n</BODY>\r\n</HTML>\r\n");
    ExpectCases({
        {R"({\rtf1 {\b fett} normal})", "<B>fett</B> normal"},
        {"{\\rtf1 Zeile\r\neins\\line zwei\\page drei}", "Zeileeins<BR>\nzwei<BR>\n<HR><BR>\ndrei"},
        // The tail closes what is open.
        {R"({\rtf1 \qc\b Mitte)", "<CENTER><B>Mitte</B></CENTER>"},
    });
}

TEST(Rtf2Html, Characters)
{
    ExpectCases({
        {R"({\rtf1 \'e4\'f6\'fc\'c4\'d6\'dc\'df\'b7})", "&auml;&ouml;&uuml;&Auml;&Ouml;&Uuml;&szlig;&middot;"},
        {R"({\rtf1 \caps a\'e4\'f6\'fc\caps0 a})", "A&Auml;&Ouml;&Uuml;a"},
        // Only the lower-case codes get entities; any other code is its
        // character, escaped like the text's own.
        {R"({\rtf1 \'E4\'3c})", "\xE4&lt;"},
        {R"({\rtf1 a<b>&c \{x\} \\ \~\_\-z})", "a&lt;b&gt;&amp;c {x} \\ &nbsp;-z"},
        {R"({\rtf1 \tab x\emdash\endash\lquote\rquote\ldblquote\emspace\enspace})",
         "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;x---''\"&nbsp;&nbsp;&nbsp;"},
        {R"({\rtf1 a{\v versteckt\'e4\tab}b})", "ab"},
        // A "\'" without two hex digits is dropped, the text goes on.
        {R"({\rtf1 a\'zb\'4})", "azb4"},
        // The escaped line end is a paragraph end.
        {"{\\rtf1 a\\\r\nb}", "a<BR>\nb"},
        // Unicode letters: the byte where the code page has one, else the
        // reference (a surrogate pair as one); their stand-ins ("\ucN" of
        // the group, a "\'" code counting as one) are passed over.
        {R"({\rtf1 \u8364?\u228?<\u322?\u-10179?\u-8704?|})", "\x80\xE4&lt;&#322;&#128512;|"},
        {R"({\rtf1 {\uc2 \u321\'4c\'2ax}\u321?y\uc0\u8212 z})", "&#321;x&#321;y\x97z"},
    });
}

TEST(Rtf2Html, Formats)
{
    ExpectCases({
        {R"({\rtf1 {\fs24 a}{\fs18 b}{\fs60 c}{\fs16 d}{\fs30 e}})",
         "<FONT SIZE=+0>a</FONT><FONT SIZE=-1>b</FONT><FONT SIZE=+4>c</FONT><FONT SIZE=-2>d</FONT>"
         "<FONT SIZE=+1>\ne</FONT>"},
        {R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl ;\red255\green0\blue0;}{\strike\super\sub\ul\i\b\cf1\f0\fs20 x}y})",
         R"(<B><I><U><SUB><SUP><S><FONT COLOR="#FF0000"><FONT FACE="Arial"><FONT SIZE=-1>x</FONT></FONT></FONT></S></SUP></SUB></U></I></B>)" "\ny"},
        {R"({\rtf1 \b\i a\plain b})", "<B><I>a</I></B>b"},
        {R"({\rtf1 \b a\b0\ul b\ulnone\up6 c\nosupersub\dn4 d\nosupersub\strike e\strike0 f})",
         "<B>a</B><U>b</U><SUP>c</SUP><SUB>d</SUB><S>e</S>f"},
        // Alignment takes effect at the next paragraph start.
        {R"({\rtf1 \qc Mitte\par\pard\qr Rechts\par\pard Links\qc\par})",
         "<CENTER>Mitte</CENTER><BR>\n<DIV ALIGN=right>Rechts</DIV><BR>\nLinks<BR>\n"},
    });
}

TEST(Rtf2Html, DocumentTables)
{
    // The first colour entry is empty; a number beyond the list is colour 0.
    ExpectCases({
        {R"({\rtf1{\colortbl ;\red255\green0\blue0;}\cf0 a\cf1 b\cf9 c})",
         R"(<FONT COLOR="#000000">a</FONT><FONT COLOR="#FF0000">b</FONT><FONT COLOR="#000000">c</FONT>)"},
        {R"({\rtf1{\colortbl;\red0\green128\blue255;}\cf1 x})", R"(<FONT COLOR="#0080FF">x</FONT>)"},
        // Nested font entries, a panose group, an alternative name, and a
        // number that is not in the table.
        {R"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman{\*\panose 02020603050405020304}Times New Roman;}{\f2 Foo{\*\falt Bar};}}\f1 x\f2 y\f7 z})",
         R"(<FONT FACE="Times New Roman">x</FONT><FONT FACE="Bar">y</FONT>z)"},
        // A face name carries no markup into its attribute.
        {R"({\rtf1{\fonttbl{\f4 A"<B>;}}\f4 x})", R"(<FONT FACE="A&quot;&lt;B&gt;">x</FONT>)"},
        // A table without inner groups.
        {R"({\rtf1{\fonttbl\f0\fnil Courier New;\f1\fnil Tahoma;}\f1 x})", R"(<FONT FACE="Tahoma">x</FONT>)"},
    });
    EXPECT_EQ(Body(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs24 x})", {"noFonts"}), "<FONT SIZE=+0>x</FONT>");
    // No face leaks from one conversion into the next.
    Body(R"({\rtf1{\fonttbl{\f3 Arial;}}\f3 x})");
    EXPECT_EQ(Body(R"({\rtf1\f3 x})"), "x");
}

TEST(Rtf2Html, StyleSheet)
{
    // Style references replay their control words; a table-of-contents
    // paragraph links to the heading of its level, the heading gets the
    // anchor.
    ExpectCases({
        {R"({\rtf1{\stylesheet{\s0\widctlpar Normal;}{\s1\sbasedon0\snext0\keepn\b\fs32 heading 1;}{\s2\sbasedon0 toc 1;}{\*\cs10 Default Paragraph Font;}}{\s2 Kapitel\par}\pard{\s1 Kapitel\par}})",
         "<A HREF=\"#1-1\">Kapitel</A><BR>\n<B><FONT SIZE=+2><A NAME=\"1-1\">K</A>apitel</FONT></B><BR>\n"},
        // A base style's words come first; an own indent replaces the base's.
        {R"({\rtf1{\stylesheet{\s1\i\li600 Basis;}{\s2\sbasedon1\b\li300 Abgeleitet;}}\s2 x})", "<UL><UL><B><I>x</I></B></UL></UL>"},
        // Numbers beyond the table are ignored.
        {R"({\rtf1{\stylesheet{\s400\b Gross;}}\s400 x})", "x"},
        // A style that names itself is not replayed again and again.
        {R"({\rtf1{\stylesheet{\s3\s3\b Selbst;}}\s3 x})", "<B>x</B>"},
    });
}

TEST(Rtf2Html, ListsAndNumbering)
{
    ExpectCases({
        // Thresholds 0, 285 and 570 lie below 720: three lists.
        {R"({\rtf1 \li720 x})", "<UL><UL><UL>x</UL></UL></UL>"},
        {R"({\rtf1 \fi-360\li720 x})", "<UL><UL>x</UL></UL>"},
        // Lists closed and opened again at once vanish.
        {R"({\rtf1 \li300\pard x})", "x"},
        {R"({\rtf1 \li300 a\pard\li300 b})", "<UL><UL>ab</UL></UL>"},
        {R"({\rtf1 {\*\pn\pnlvlblt{\pntxtb\'b7}}Eins\par Zwei\par\pard Ende})",
         "<UL><LI type=disc>Eins</LI><LI type=disc>Zwei</LI></UL>Ende"},
        {R"({\rtf1 {\*\pn\pnlvlbody\pndec\pnstart3{\pntxta .}}Drei\par Vier\par\pard Ende})",
         "3.Drei<BR>\n4.Vier<BR>\nEnde"},
    });
}

TEST(Rtf2Html, Tables)
{
    ExpectCases({
        {R"({\rtf1 Vor\par\trowd\cellx1000\cellx2000\intbl A\cell {\b B}\cell\row\pard Nach\par})",
         "Vor<BR>\n<BR>\n<TABLE BORDER=2><TR><TD>A</TD><TD><B>B</B></TD></TR></TABLE><BR>\nNach<BR>\n"},
        // After a row, a second paragraph without "\intbl" ends the table;
        // the text after the first comes back as ordinary text.
        {R"({\rtf1\trowd A\cell\row\trowd B\cell\row\pard x\par\pard y})",
         "<BR>\n<TABLE BORDER=2><TR><TD>A</TD></TR><TR><TD>B</TD></TR></TABLE><BR>\nx<BR>\ny"},
        // "\intbl" after the first paragraph mark: the table goes on.
        {R"({\rtf1\trowd A\cell\row\pard\intbl B\cell\row\pard\pard C})",
         "<BR>\n<TABLE BORDER=2><TR><TD>A</TD></TR><TR><TD>B</TD></TR></TABLE><BR>\nC"},
        // A table cut off by the end of the input is closed.
        {R"({\rtf1\trowd A\cell B)", "<BR>\n<TABLE BORDER=2><TR><TD>A</TD><TD>B</TD></TR></TABLE><BR>\n"},
    });
}

TEST(Rtf2Html, SkippedDestinations)
{
    ExpectCases({
        {R"({\rtf1 a{\pict\wmetafile8\picw100 0123abcd{\*\blipuid 1}}b})", "a<P>\n[*** picture ***]<P>\nb"},
        {R"({\rtf1 a{\footnote Fu\'dfnote {\b fett}}b{\header Kopf}{\info{\title T}}c})", "abc"},
        // "\bin" skips its bytes, braces among them.
        {R"({\rtf1 a{\pict\bin4 }}{x}b})", "a<P>\n[*** picture ***]<P>\nb"},
        {R"({\rtf1 a\bin3 {}}b})", "ab"},
        {R"({\rtf1 a{\*\generator Foo;}{\*\shppict{\pict x}}b})", "ab"},
        {R"({\rtf1 a{\*\bkmkstart x}b{\*\bkmkend x}c})", "a<P>\nbc"},
    });
}

TEST(Rtf2Html, OutputLinesLinksAndCleaning)
{
    ExpectCases({
        {R"({\rtf1 Siehe http://www.example.de/seite, danke})",
         R"(Siehe <A HREF="http://www.example.de/seite">http://www.example.de/seite</A>, danke)"},
        {R"({\rtf1 \b a\b0\b b})", "<B>a</B><B>b</B>"},
    });
    // A rest longer than 100 characters that ends with a tag is a line (the
    // long cases above break there too).
    EXPECT_EQ(Body("{\\rtf1 " + QByteArray(101, 'x') + "{\\b y}z}"), std::string(101, 'x') + "<B>\ny</B>z");

    const char *fonts = R"({\rtf1{\fonttbl{\f0 Arial;}}\f0 a\b{\v x}\b0 y{\b\i\i0 z}})";
    EXPECT_EQ(Body(fonts),
              R"(<FONT FACE="Arial">a</FONT><B><FONT FACE="Arial"></FONT></B><FONT FACE="Arial">y</FONT><B><FONT FACE="Arial">)" "\nz</FONT></B>");
    EXPECT_EQ(Body(fonts, {"optimize"}), R"(<FONT FACE="Arial">ay</FONT><B><FONT FACE="Arial">z</FONT></B>)");
    EXPECT_EQ(Body(fonts, {"optimize", "onlyDefiniteOpt"}),
              R"(<FONT FACE="Arial">a</FONT><FONT FACE="Arial">y</FONT><B><FONT FACE="Arial">z</FONT></B>)");
    EXPECT_EQ(Body(R"({\rtf1 \b a\b0\b b})", {"optimize"}), "<B>ab</B>");
}

TEST(Rtf2Html, BadInputEndsWithTheInput)
{
    ExpectCases({
        {R"({\rtf1 {\b a)", "<B>a</B>"},
        {"}}}x{", "x"},
        {R"({\rtf1 a\bin999 xyz)", "a"},
        {"Hallo <Welt>", "Hallo &lt;Welt&gt;"},
        {"", ""},
        {"{\\rtf1 a\\", "a"},
    });
    EXPECT_EQ(Body(QByteArray(200000, '{') + "x"), "x");
    // Every cut of a rich document still gives a complete frame.
    const QByteArray rich =
        R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s1\b heading 1;}})"
        R"({\*\pn\pnlvlblt}\li720\s1\cf1 a\'e4\par\trowd\intbl x\cell\row\pard{\pict\bin5 }}}}}b})";
    for (qsizetype n = 0; n <= rich.size(); ++n)
        EXPECT_EQ(Body(rich.left(n)).rfind("frame broken", 0), std::string::npos) << n;
}

TEST(Rtf2Html, ConvertsFiles)
{
    const auto dir = MakeTestDir();
    const QString rtf = dir->filePath(QStringLiteral("RTF1.rtf"));
    const QString html = dir->filePath(QStringLiteral("RTF1.HTM"));
    // A mail body as the mail product saved it.
    WriteAll(rtf, "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                  "{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
                  "{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
                  "\\viewkind4\\uc1\\pard\\f0\\fs20 Sehr geehrter Herr M\\'fcller,\\par\r\n"
                  "\\par\r\n"
                  "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}"
                  "\\fi-720\\li720 erstens\\par\r\n"
                  "{\\pntext\\f1\\'b7\\tab}zweitens\\par\r\n"
                  "\\pard\\cf1\\b Gr\\'fc\\'dfe\\cf0\\b0\\par\r\n"
                  "}\r\n");
    Rtf2Html(rtf, html, {QString()});
    EXPECT_EQ(ReadAll(html).toStdString(),
              "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n" + BodyTag + "\r\n" +
                  R"(<FONT FACE="Arial"><FONT SIZE=-1>Sehr geehrter Herr M&uuml;ller,</FONT></FONT><BR>)" "\r\n"
                  R"(<BR>)" "\r\n"
                  R"(<UL><LI type=disc><FONT FACE="Arial"><FONT SIZE=-1>erstens</FONT></FONT></LI><LI type=disc><FONT FACE="Arial">)" "\r\n"
                  R"(<FONT SIZE=-1>zweitens</FONT></FONT></LI></UL><B><FONT COLOR="#0000FF"><FONT FACE="Arial"><FONT SIZE=-1>)" "\r\n"
                  R"(Gr&uuml;&szlig;e</FONT></FONT></FONT></B><BR>)" "\r\n"
                  "\r\n</BODY>\r\n</HTML>\r\n");

    EXPECT_THROW(Rtf2Html(dir->filePath(QStringLiteral("fehlt.rtf")), html), EFOpenError);
    EXPECT_THROW(Rtf2Html(rtf, dir->filePath(QStringLiteral("fehlt/RTF1.HTM"))), EFCreateError);
}
