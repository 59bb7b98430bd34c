#include "base/znhtml.h"

#include "base/codepage.h"

namespace {

struct TReplacement {
    const char16_t *From;
    const char16_t *To;
};

// Entities and line breaks of SimpleHtmlToText, all matched with exact case.
const TReplacement TextReplacements[] = {
    {u"&quot;", u"\""}, {u"&amp;", u"&"}, {u"&lt;", u"<"}, {u"&gt;", u">"}, {u"&nbsp;", u" "},
    {u"&auml;", u"ä"}, {u"&Auml;", u"Ä"}, {u"&uuml;", u"ü"}, {u"&Uuml;", u"Ü"}, {u"&ouml;", u"ö"},
    {u"&Ouml;", u"Ö"}, {u"&szlig;", u"ß"}, {u"&euro;", u"€"},
    {u"<br>", u"\r\n"}, {u"<br/>", u"\r\n"}, {u"<br />", u"\r\n"},
};

const TReplacement XmlReplacements[] = {
    {u"&auml;", u"&#228;"}, {u"&Auml;", u"&#196;"}, {u"&uuml;", u"&#252;"}, {u"&Uuml;", u"&#220;"},
    {u"&ouml;", u"&#246;"}, {u"&Ouml;", u"&#214;"}, {u"&szlig;", u"&#223;"},
};

// One pass from left to right: a replaced text is never looked at again.
template <size_t N>
QString ReplaceOnce(const QString &text, const TReplacement (&table)[N])
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        bool replaced = false;
        if (text[i] == u'&' || text[i] == u'<') {
            for (const TReplacement &r : table) {
                const QStringView from(r.From);
                if (QStringView(text).mid(i).startsWith(from)) {
                    out += QStringView(r.To);
                    i += from.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += text[i++];
    }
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
    const QString start = u'<' + tag;
    for (;;) {
        const qsizetype p = text.indexOf(start, 0, Qt::CaseInsensitive);
        if (p < 0)
            return;
        const qsizetype q = text.indexOf(u'>', p + start.size());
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
        if (tag.compare(u"b", Qt::CaseInsensitive) != 0 && tag.compare(u"p", Qt::CaseInsensitive) != 0)
            RemoveTagsWithAttributes(result, tag);
    }
    return result;
}
