#include "base/znhtml.h"

#include <gtest/gtest.h>

TEST(ZNHtml, SimpleHtmlToTextDecodesEachEntityOnce)
{
    struct Case { const char *html; const char *text; };
    const Case cases[] = {
        {"&amp;lt;", "&lt;"}, // decoded once: the result is not decoded again
        {"&amp;amp;", "&amp;"},
        {"&quot;A&quot; &lt;b&gt; &amp; c&nbsp;d", "\"A\" <b> & c d"},
        {"&auml;&Auml;&uuml;&Uuml;&ouml;&Ouml;&szlig; 5&euro;", "äÄüÜöÖß 5€"},
        {"&AUML; &Amp; <BR>", "&AUML; &Amp; <BR>"}, // other letter case stays
        {"a<br>b<br/>c<br />d", "a\r\nb\r\nc\r\nd"},
        {"&amp &lt &; & <br", "&amp &lt &; & <br"}, // malformed: unchanged
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SimpleHtmlToText(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;
}

TEST(ZNHtml, SimpleHtmlToXMLOnlyRewritesUmlautsInTextAndInUtf8Bytes)
{
    struct Case { const char *html; const char *xml; };
    const Case cases[] = {
        {"Gr&ouml;&szlig;e &Auml;&auml;&Uuml;&uuml;&Ouml; &amp; &euro; &OUML;",
         "Gr&#246;&#223;e &#196;&#228;&#220;&#252;&#214; &amp; &euro; &OUML;"},
        {"<a>Größe €</a>", "<a>Größe €</a>"},      // nothing to replace: the text as it is
        {"&ouml;<br>&", "&#246;<br>&"},             // no line break here, a lone "&" at the end
        {"M&uuml", "M&uuml"},                       // cut off before its ";"
        {"", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SimpleHtmlToXML(QString::fromUtf8(c.html)), QString::fromUtf8(c.xml)) << c.html;
        EXPECT_EQ(SimpleHtmlToXML(QByteArray(c.html)), QByteArray(c.xml)) << c.html;
    }
}

TEST(ZNHtml, URI_EncodeKeepsOnlyUnreservedCharacters)
{
    struct Case { const char *text; const char *encoded; };
    const Case cases[] = {
        {"a b&c", "a%20b%26c"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"?=/+#%:;,'!*()[]@$\"<>", "%3F%3D%2F%2B%23%25%3A%3B%2C%27%21%2A%28%29%5B%5D%40%24%22%3C%3E"},
        {"Größe 10€", "Gr%F6%DFe%2010%80"}, // Windows-1252 bytes, as the ISO-8859-1 shops read them
        {"\t\r\n\x7f", "%09%0D%0A%7F"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(URI_Encode(QString::fromUtf8(c.text)), QString::fromUtf8(c.encoded)) << c.text;
}

TEST(ZNHtml, DelHTMLTags)
{
    struct Case { const char *html; QStringList tags; const char *text; };
    const Case cases[] = {
        {"<font color=\"#ff0000\">rot</FONT> <Font>x</font><font/>", {"font"}, "rot x"},
        {"<b>fett</B><br><BR/><b/><b />", {"b"}, "fett<br><BR/>"},
        {"<b class=x>y</b>", {"b"}, "<b class=x>y"}, // b and p: only the exact forms
        {"<p>a</p><pre>b</pre><P align=left>c", {"p"}, "a<pre>b</pre><P align=left>c"},
        {"<li>eins</li><link rel=x>", {"li"}, "eins"}, // a longer name beginning with the tag goes too
        {"<html><head><title>T</title></head><body>Text</body></html>", {"html", "head", "title", "body"}, "TText"},
        {"a <font color=red b", {"font"}, "a <font color=red b"}, // no closing ">": unchanged
        {"<x>", {""}, "<x>"},
        {"", {"font"}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DelHTMLTags(QString::fromUtf8(c.html), c.tags), QString::fromUtf8(c.text)) << c.html;
}
