#include "base/secrettext.h"

namespace {

bool SecretKeyChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$';
}

// A key may start after one of these (or at the start of the text).
bool SecretKeyLead(QChar c)
{
    return c.isSpace() || c == u',' || c == u';' || c == u'"' || c == u'/' || c == u'&' || c == u'?';
}

bool SecretValueEnd(QChar c)
{
    return c.isSpace() || c == u',' || c == u';' || c == u'&' || c == u'"';
}

// The end of a quoted run that opened before `from`: the index of its
// closing quote (a doubled quote is part of it), or the text's size.
qsizetype SecretClosingQuote(const QString &text, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size()) {
        if (text[i] != u'"') {
            ++i;
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
            i += 2;
        } else {
            return i;
        }
    }
    return i;
}

// Whether the key starting at `start` opens a quoted item ("PASS=..." or "/PASS=...").
bool SecretInsideQuotedItem(const QString &text, qsizetype start)
{
    qsizetype before = start - 1;
    if (before >= 0 && text[before] == u'/')
        --before;
    return before >= 0 && text[before] == u'"';
}

} // namespace

bool IsSecretName(const QString &name)
{
    for (const char *part : {"pass", "pwd", "kennwort", "secret"})
        if (name.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    return false;
}

QString MaskSecrets(const QString &text)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const bool keyMayStart = SecretKeyChar(text[i]) && (i == 0 || SecretKeyLead(text[i - 1]));
        if (!keyMayStart) {
            result += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && SecretKeyChar(text[end]))
            ++end;
        const QString key = text.mid(i, end - i);
        result += key;
        if (end >= text.size() || text[end] != u'=' || !IsSecretName(key)) {
            i = end;
            continue;
        }
        result += u'=';
        qsizetype value = end + 1;
        qsizetype valueEnd;
        if (SecretInsideQuotedItem(text, i)) {
            valueEnd = SecretClosingQuote(text, value);
        } else if (value < text.size() && text[value] == u'"') {
            valueEnd = qMin(SecretClosingQuote(text, value + 1) + 1, text.size());
        } else {
            valueEnd = value;
            while (valueEnd < text.size() && !SecretValueEnd(text[valueEnd]))
                ++valueEnd;
        }
        result += QLatin1String(MaskedSecret);
        i = valueEnd;
    }
    return result;
}
