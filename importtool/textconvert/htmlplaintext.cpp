/*
 * Turns HTML into plain text in one pass from left to right. THtmlToPlain splits the input into
 * tags, entities and characters and keeps the state of lists, table cells and <PRE>; TPlainWriter
 * receives the characters and breaks and decides which spaces and line ends survive. Unknown
 * entities and a "<" that starts no complete tag stay in the text as they are. The finished lines
 * are trimmed and joined only at the end.
 */
#include "importtool/textconvert/htmlplaintext.h"

#include <QStringList>

#include <cctype>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The entities of HTML 4 for the codes 160 to 255, in code order.
constexpr const char *Latin1Entities[96] = {
    "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "ordf", "laquo",
    "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot",
    "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc", "Atilde",
    "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute", "Icirc", "Iuml",
    "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times", "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde", "auml", "aring", "aelig", "ccedil",
    "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc", "iuml", "eth", "ntilde", "ograve", "oacute",
    "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave", "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml"};

// Codes outside 160 to 255. Names may differ by case alone, as "dagger" and "Dagger" do, so a
// lookup must not fold case.
constexpr std::pair<const char *, char32_t> OtherEntities[] = {
    {"quot", '"'}, {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"apos", '\''}, {"euro", 0x20AC},
    {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"sbquo", 0x201A},
    {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"hellip", 0x2026}, {"bull", 0x2022},
    {"trade", 0x2122}, {"dagger", 0x2020}, {"Dagger", 0x2021}, {"permil", 0x2030}, {"lsaquo", 0x2039},
    {"rsaquo", 0x203A}, {"OElig", 0x152}, {"oelig", 0x153}, {"Scaron", 0x160}, {"scaron", 0x161},
    {"Yuml", 0x178}, {"fnof", 0x192}, {"circ", 0x2C6}, {"tilde", 0x2DC}, {"ensp", 0x2002}, {"emsp", 0x2003},
    {"thinsp", 0x2009}};

// ASCII only, unlike QChar::isLetter: an umlaut ends a tag or entity name.
bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsAsciiAlnum(QChar c) { return IsAsciiLetter(c) || (c >= u'0' && c <= u'9'); }

// The code of a named entity (case matters); 0 when unknown.
char32_t NamedEntity(QStringView name)
{
    // The position gives the code, so the order of the table must not change: "Auml" at index 36
    // is 160 + 36 = 196.
    for (int i = 0; i < int(std::size(Latin1Entities)); ++i)
        if (name == QLatin1StringView(Latin1Entities[i]))
            return char32_t(160 + i);
    for (const auto &[entity, code] : OtherEntities)
        if (name == QLatin1StringView(entity))
            return code;
    return 0;
}

// The entity at text[at] ("&"): its code and its length; length 0 when
// there is none.
std::pair<char32_t, qsizetype> Entity(QStringView text, qsizetype at)
{
    qsizetype i = at + 1;
    if (i < text.size() && text[i] == u'#') {
        const bool hex = i + 1 < text.size() && (text[i + 1] == u'x' || text[i + 1] == u'X');
        i += hex ? 2 : 1;
        const qsizetype digits = i;
        // Eight digits at most keep the value within 32 bits, even for hex FFFFFFFF. The test for
        // codes below 128 must come first, since the ctype functions are undefined for values
        // beyond unsigned char.
        while (i < text.size() && i - digits < 8 && text[i].unicode() < 128 &&
               (hex ? std::isxdigit(text[i].unicode()) : std::isdigit(text[i].unicode())))
            ++i;
        if (i == digits)
            return {0, 0};
        char32_t code = text.sliced(digits, i - digits).toUInt(nullptr, hex ? 16 : 10);
        // The semicolon is optional after a number but counts towards the length: "&#228;" gives
        // code 228 and length 6.
        if (i < text.size() && text[i] == u';')
            ++i;
        // Zero, surrogates and values beyond Unicode are no characters; the replacement character
        // takes their place.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
        return {code, i - at};
    }
    // Reads up to ten characters of a name, more than the longest one in the tables. Unlike a
    // number, a name needs its semicolon, so "&copy 5" stays text.
    while (i < text.size() && i - at <= 10 && IsAsciiAlnum(text[i]))
        ++i;
    if (i >= text.size() || text[i] != u';')
        return {0, 0};
    const char32_t code = NamedEntity(text.sliced(at + 1, i - at - 1));
    return code ? std::pair{code, i + 1 - at} : std::pair<char32_t, qsizetype>{0, 0};
}

// Collects the lines: white space collapsed outside <PRE>, breaks that
// start a new line only after some content.
class TPlainWriter {
public:
    void Char(char32_t c, bool pre)
    {
        // A CR LF pair inside <PRE> thus makes one break, made by the LF.
        if (c == '\r' && pre)
            return;
        if (c == '\n' && pre) {
            HardBreak();
            return;
        }
        if (!pre && (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f')) {
            // The space is only noted here and written before the next character. White space at
            // the start of a line is dropped, a run of it becomes one space, and a space before a
            // break vanishes.
            FSpace = FContent;
            return;
        }
        if (FSpace)
            FLine += u' ';
        FSpace = false;
        FContent = true;
        // A no-break space becomes a plain one, but only after the white space test, so it is not
        // collapsed and counts as content. "<p>&nbsp;</p>" between two paragraphs therefore leaves
        // a blank line.
        FLine += c == 0xA0 ? QString(u' ') : QString::fromUcs4(&c, 1);
    }
    void Text(QStringView text)
    {
        // Runs through Char, so the space at the end of a list marker stays pending and merges
        // with white space that follows the tag.
        for (const QChar c : text)
            Char(c.unicode(), false);
    }
    void Tab()
    {
        FLine += u'\t';
        // White space between two cells is dropped in favour of the tab.
        FSpace = false;
        FContent = true;
    }
    void SoftBreak()
    {
        // Adjoining block tags such as "</p><p>" make one break, not two.
        if (FContent)
            HardBreak();
        FSpace = false;
    }
    void HardBreak()
    {
        // Adds the line even when it is empty, so "<br><br>" after text gives a blank line.
        FLines << FLine;
        FLine.clear();
        FContent = FSpace = false;
    }
    QString Result()
    {
        // Moves the last unfinished line into FLines.
        SoftBreak();
        for (QString &line : FLines) {
            qsizetype end = line.size();
            while (end > 0 && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
                --end;
            line.truncate(end);
        }
        // Has to follow the trimming, so that lines of mere spaces or tabs count as empty here.
        while (!FLines.isEmpty() && FLines.first().isEmpty())
            FLines.removeFirst();
        while (!FLines.isEmpty() && FLines.last().isEmpty())
            FLines.removeLast();
        return FLines.join(QStringLiteral("\r\n"));
    }

private:
    QStringList FLines;
    QString FLine;
    // FContent: the current line has received a character or tab. FSpace: a collapsed space waits
    // to be written.
    bool FContent = false, FSpace = false;
};

// Expects the name in lower case, as Tag passes it on.
bool IsBlockTag(QStringView name)
{
    static const char *const blocks[] = {"p", "div", "h1", "h2", "h3", "h4", "h5", "h6", "tr", "table",
                                         "ul", "ol", "li", "blockquote", "pre", "hr", "center", "dl", "dt",
                                         "dd", "address", "form", "body", "html", "caption", "fieldset"};
    for (const char *block : blocks)
        if (name == QLatin1StringView(block))
            return true;
    return false;
}

// Reads from a view, so the HTML must outlive the object. The state is not reset, so one object
// serves one Run.
class THtmlToPlain {
public:
    explicit THtmlToPlain(QStringView html) : FHtml(html) {}

    QString Run()
    {
        qsizetype at = 0;
        while (at < FHtml.size()) {
            const QChar c = FHtml[at];
            if (c == u'<') {
                at = Tag(at);
            } else if (c == u'&') {
                const auto [code, length] = Entity(FHtml, at);
                // A decoded character goes straight to the writer and is not read as markup again:
                // "&lt;b&gt;" comes out as the text "<b>". With length 0 only the "&" is written,
                // and what follows is read as usual.
                FOut.Char(length ? code : U'&', FPre > 0);
                at += length ? length : 1;
            } else {
                FOut.Char(c.unicode(), FPre > 0);
                ++at;
            }
        }
        return FOut.Result();
    }

private:
    QStringView FHtml;
    TPlainWriter FOut;
    int FPre = 0;
    struct TList {
        bool Numbered;
        int Count;
    };
    // The open lists, innermost last; each keeps its own count, so an outer numbered list goes on
    // after a nested one ends.
    std::vector<TList> FLists;
    int FCell = 0;

    qsizetype IndexOf(QStringView what, qsizetype from) const
    {
        return FHtml.indexOf(what, from, Qt::CaseInsensitive);
    }

    // The markup at html[at] ("<"); answers where the text goes on.
    qsizetype Tag(qsizetype at)
    {
        if (FHtml.sliced(at).startsWith(u"<!--")) {
            const qsizetype end = IndexOf(u"-->", at + 4);
            // An unclosed comment swallows the rest of the input.
            return end < 0 ? FHtml.size() : end + 3;
        }
        qsizetype i = at + 1;
        if (i < FHtml.size() && (FHtml[i] == u'!' || FHtml[i] == u'?')) {
            const qsizetype end = FHtml.indexOf(u'>', i);
            return end < 0 ? FHtml.size() : end + 1;
        }
        const bool closing = i < FHtml.size() && FHtml[i] == u'/';
        if (closing)
            ++i;
        const qsizetype nameStart = i;
        while (i < FHtml.size() && IsAsciiAlnum(FHtml[i]))
            ++i;
        // In "a < b" or "<3" the sign is text, and reading goes on right after it.
        if (i == nameStart || !IsAsciiLetter(FHtml[nameStart])) {
            FOut.Char('<', FPre > 0); // a "<" that opens no tag
            return at + 1;
        }
        const QString name = FHtml.sliced(nameStart, i - nameStart).toString().toLower();
        // The tag ends at the first ">" outside quotes.
        QChar quote;
        // Skips the attributes; in <a title="x>y"> the first ">" is inside quotes and does not end
        // the tag.
        for (; i < FHtml.size(); ++i) {
            const QChar c = FHtml[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'')
                quote = c;
            else if (c == u'>')
                break;
        }
        // No end was found, so the "<" is text and the rest is read again from the next character.
        if (i >= FHtml.size()) {
            FOut.Char('<', FPre > 0);
            return at + 1;
        }
        const qsizetype after = i + 1;
        if (!closing && (name == u"head" || name == u"script" || name == u"style" || name == u"title")) {
            // The content of these elements is skipped up to and including the closing tag.
            // Without a closing tag only the opening one is dropped, and the text after it is
            // kept.
            const qsizetype end = IndexOf(QStringLiteral("</") + name, after);
            if (end >= 0) {
                const qsizetype close = FHtml.indexOf(u'>', end);
                return close < 0 ? FHtml.size() : close + 1;
            }
            return after;
        }
        Element(name, closing);
        return after;
    }

    void Element(const QString &name, bool closing)
    {
        if (name == u"br") {
            FOut.HardBreak();
            return;
        }
        if (name == u"td" || name == u"th") {
            // Tabs stand between cells, not before the first: FCell is 0 at the first cell of a
            // row and above 0 from the second on.
            if (!closing && FCell++ > 0)
                FOut.Tab();
            return;
        }
        // Other tags, such as <b> or <a>, leave no trace; their text runs on in the same line.
        if (!IsBlockTag(name))
            return;
        FOut.SoftBreak();
        if (name == u"tr")
            FCell = 0;
        else if (name == u"pre")
            FPre = closing ? std::max(0, FPre - 1) : FPre + 1;
        else if (name == u"ul" || name == u"ol") {
            if (!closing)
                FLists.push_back({name == u"ol", 0});
            else if (!FLists.empty())
                FLists.pop_back();
        } else if (name == u"li" && !closing) {
            // The count rises before use, so items start at "1. ". An item outside any list gets
            // the dash.
            if (!FLists.empty() && FLists.back().Numbered)
                FOut.Text(QString::number(++FLists.back().Count) + QStringLiteral(". "));
            else
                FOut.Text(u"- ");
        }
    }
};

} // namespace

QString HtmlToPlainText(QStringView html)
{
    return THtmlToPlain(html).Run();
}
