/*
 * Converts, strips and encodes small pieces of HTML by plain text search, without parsing the
 * markup. The three SimpleHtmlTo functions run the same single-pass ReplaceOnce with different
 * tables, for QString as well as for UTF-8 bytes. DelHTMLTags works on a copy and removes one tag
 * name after the other, while URI_Encode goes byte by byte over the Windows-1252 form of its text.
 */
#include "base/znhtml.h"

#include "base/codepage.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace {

// Both members are views that own nothing; the tables point them at string literals, which live as
// long as the program.
struct TReplacement {
    QStringView From;
    QStringView To;
};

// Entities and line breaks of SimpleHtmlToText, all matched with exact case.
constexpr TReplacement TextReplacements[] = {
    {u"&quot;", u"\""}, {u"&amp;", u"&"}, {u"&lt;", u"<"}, {u"&gt;", u">"}, {u"&nbsp;", u" "},
    {u"&auml;", u"ä"}, {u"&Auml;", u"Ä"}, {u"&uuml;", u"ü"}, {u"&Uuml;", u"Ü"}, {u"&ouml;", u"ö"},
    {u"&Ouml;", u"Ö"}, {u"&szlig;", u"ß"}, {u"&euro;", u"€"},
    {u"<br>", u"\r\n"}, {u"<br/>", u"\r\n"}, {u"<br />", u"\r\n"},
};

// Only ASCII on both sides: the same replacements serve UTF-8 bytes.
constexpr TReplacement XmlReplacements[] = {
    {u"&auml;", u"&#228;"}, {u"&Auml;", u"&#196;"}, {u"&uuml;", u"&#252;"}, {u"&Uuml;", u"&#220;"},
    {u"&ouml;", u"&#246;"}, {u"&Ouml;", u"&#214;"}, {u"&szlig;", u"&#223;"},
};

char16_t CodeOf(QChar c) { return c.unicode(); }
// Going through unsigned char keeps UTF-8 bytes above 7F from turning into large sign-extended
// codes: byte C3 becomes 0x00C3 and cannot match an ASCII character.
char16_t CodeOf(char c) { return static_cast<unsigned char>(c); }

// Whether the text at `at` starts with `from`: a QChar or a byte compared
// with the code of the (ASCII) character.
template <typename Char>
bool StartsWith(const Char *at, const Char *end, QStringView from)
{
    // Checked first so that the loop cannot read past the end: a text ending in "&am" is no match
    // for "&amp;".
    if (end - at < from.size())
        return false;
    for (qsizetype i = 0; i < from.size(); ++i)
        if (CodeOf(at[i]) != from[i].unicode())
            return false;
    return true;
}

void Append(QString &out, QStringView text) { out += text; }
// Lossless only while the replacement texts fit Latin-1, as those of XmlReplacements do; a "€"
// from the other table would be lost here.
void Append(QByteArray &out, QStringView text) { out += text.toLatin1(); }

// One pass from left to right: a replaced text is never looked at again.
// The runs between the characters a replacement starts with are copied
// whole, and a text without any such character (most values) is handed
// back uncopied.
template <typename Text, size_t N>
Text ReplaceOnce(const Text &text, const TReplacement (&table)[N])
{
    using Char = std::remove_cv_t<std::remove_pointer_t<decltype(text.constData())>>;
    // A "<" is worth stopping at only if the table has an entry starting with it. An entry that
    // began with a character other than "&" or "<" would never be found.
    const bool angle = std::any_of(std::begin(table), std::end(table), [](const TReplacement &r) {
        return r.From.front() == u'<';
    });
    const auto isMark = [angle](Char c) { return CodeOf(c) == u'&' || (angle && CodeOf(c) == u'<'); };
    const Char *const begin = text.constData();
    const Char *const end = begin + text.size();
    const Char *mark = std::find_if(begin, end, isMark);
    if (mark == end)
        return text;
    Text out;
    out.reserve(text.size());
    const Char *run = begin; // start of the text not yet copied
    while (mark != end) {
        const TReplacement *found = nullptr;
        // No entry is the beginning of another one in its table, so the order of the entries does
        // not affect the result.
        for (const TReplacement &r : table)
            if (StartsWith(mark, end, r.From)) {
                found = &r;
                break;
            }
        if (found) {
            out.append(run, mark - run);
            Append(out, found->To);
            // Continues behind the source text, not in the replacement: "&amp;lt;" gives "&", then
            // "lt;" is copied as ordinary text.
            run = mark + found->From.size();
            mark = std::find_if(run, end, isMark);
        } else {
            // An unmatched mark stays in the current run and is copied with it later; the search
            // moves on by one character.
            mark = std::find_if(mark + 1, end, isMark);
        }
    }
    out.append(run, end - run);
    return out;
}

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

void RemoveExactForms(QString &text, const QString &tag)
{
    for (const QString &form : {QStringLiteral("<%1>"), QStringLiteral("</%1>"), QStringLiteral("<%1/>"),
                                QStringLiteral("<%1 />")})
        text.remove(form.arg(tag), Qt::CaseInsensitive);
}

void RemoveTagsWithAttributes(QString &text, const QString &tag)
{
    // Matches opening tags only, so a closing tag with a blank before its ">" stays. Being a
    // prefix, "<a" also hits "<abbr>".
    const QString start = u'<' + tag;
    for (;;) {
        const qsizetype p = text.indexOf(start, 0, Qt::CaseInsensitive);
        if (p < 0)
            return;
        const qsizetype q = text.indexOf(u'>', p + start.size());
        // Without a closing ">" the rest of the text is kept. This exit also ends the loop, which
        // would otherwise find the same start again.
        if (q < 0)
            return;
        text.remove(p, q - p + 1);
    }
}

} // namespace

QString SimpleHtmlToText(const QString &text)
{
    return ReplaceOnce(text, TextReplacements);
}

QString SimpleHtmlToXML(const QString &text)
{
    return ReplaceOnce(text, XmlReplacements);
}

QByteArray SimpleHtmlToXML(const QByteArray &utf8)
{
    return ReplaceOnce(utf8, XmlReplacements);
}

QString URI_Encode(const QString &text)
{
    static const char Hex[] = "0123456789ABCDEF";
    QString out;
    for (const char byte : ToAnsi(text)) {
        const auto c = static_cast<unsigned char>(byte);
        if (IsUnreserved(c)) {
            out += QChar(c);
        } else {
            out += u'%';
            // The high half of the byte comes first: E4 gives index 14, "E", then index 4, "4".
            out += QChar(Hex[c >> 4]);
            out += QChar(Hex[c & 0xF]);
        }
    }
    return out;
}

QString DelHTMLTags(const QString &text, const QStringList &tags)
{
    QString result = text;
    for (const QString &tag : tags) {
        if (tag.isEmpty())
            continue;
        RemoveExactForms(result, tag);
        // As prefixes, "<b" and "<p" would also take <br>, <body> and <pre>. The price is that a
        // <p> with attributes stays.
        if (tag.compare(u"b", Qt::CaseInsensitive) != 0 && tag.compare(u"p", Qt::CaseInsensitive) != 0)
            RemoveTagsWithAttributes(result, tag);
    }
    return result;
}
