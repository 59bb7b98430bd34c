/*
 * Keeps mail headers as a list of "Name: value" lines and finds them by name, whatever the case.
 * Reading a value joins its continuation lines, be they items of their own or line breaks inside
 * one item. Writing replaces the first line of that name or adds one, and with FoldLines set
 * stores the folded value as a single item. GetValue and SetValue work on the first match, while
 * ValuesFromText can gather the values of repeated headers.
 */
#include "importtool/mail/zdheaders.h"

namespace {

bool IsContinuation(const QString &line)
{
    return !line.isEmpty() && (line[0] == u'\t' || line[0] == u' ');
}

bool IsBreakChar(QChar c)
{
    switch (c.unicode()) {
    case u'\t':
    case u' ':
    case u')':
    case u',':
    case u'/':
    case u';':
    case u'>':
    case u'\\':
    case u']':
        return true;
    default:
        return false;
    }
}

// A continuation line of a value: a leading tab is the fold and goes, a
// leading blank belongs to the value.
QString Unfolded(const QString &line)
{
    return line.startsWith(u'\t') ? line.mid(1) : line;
}

} // namespace

TzdHeaders::TzdHeaders(const QString &text) : TzdHashedStringList()
{
    // Headers such as "Received" occur several times in one mail, so equal lines must be kept.
    SetDuplicates(TDuplicates::dupAccept);
    SetNameValueSeparator(u':');
    if (!text.isEmpty())
        SetText(text);
}

QString TzdHeaders::GetNameFromLine(int index) const
{
    if (index < 0 || index >= Count())
        return QString();
    const QString &line = Strings(index);
    const qsizetype colon = line.indexOf(u':');
    return colon < 0 ? QString() : line.left(colon);
}

int TzdHeaders::IndexOfName(const QString &name, int skip) const
{
    // A continuation line that holds a colon, like "\tid: 5", yields a name with its leading tab
    // and so does not match "id".
    for (int i = 0; i < Count(); ++i)
        if (i != skip && GetNameFromLine(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TzdHeaders::GetValueFromLine(int index) const
{
    // The -1 of IndexOfName for a missing header ends here as an empty value, so GetValue need not
    // check it.
    if (index < 0 || index >= Count())
        return QString();
    const QString &line = Strings(index);
    const qsizetype colon = line.indexOf(u':');
    QString value = colon < 0 ? QString() : line.mid(colon + 1);
    if (Unfold) {
        // A value folded into its own item unfolds like one spread over
        // several items, so what SetValue folded reads back unchanged.
        const QStringList folds = value.split(QStringLiteral("\r\n"));
        value = folds.first();
        for (qsizetype i = 1; i < folds.size(); ++i)
            value += Unfolded(folds[i]);
        // Empty items in between are passed over; the first line without a leading blank or tab
        // ends the value.
        for (int i = index + 1; i < Count(); ++i) {
            const QString &next = Strings(i);
            if (next.isEmpty())
                continue;
            if (!IsContinuation(next))
                break;
            value += Unfolded(next);
        }
    }
    value = value.trimmed();
    while (value.contains(QStringLiteral("  ")))
        value.replace(QStringLiteral("  "), QStringLiteral(" "));
    return value;
}

QString TzdHeaders::GetValue(const QString &name) const
{
    return GetValueFromLine(IndexOfName(name, -1));
}

void TzdHeaders::DeleteFoldedLines(int index)
{
    // The item after the header is deleted again and again, since the later ones move up into its
    // place.
    while (index + 1 < Count() && IsContinuation(Strings(index + 1)))
        Delete(index + 1);
}

void TzdHeaders::SetValue(const QString &name, const QString &value)
{
    int index = IndexOfName(name, -1);
    if (value.isEmpty()) {
        if (index < 0)
            return;
        // The continuation lines go before their header; left behind, they would read as part of
        // the header above.
        if (FoldLines)
            DeleteFoldedLines(index);
        Delete(index);
        return;
    }
    const QString line = name + QStringLiteral(": ") + value;
    if (index < 0) {
        Add(FoldLines ? FoldLine(line) : line);
        return;
    }
    if (FoldLines) {
        DeleteFoldedLines(index);
        Put(index, FoldLine(line));
    } else {
        Put(index, line);
    }
}

QString TzdHeaders::FoldLine(const QString &text) const
{
    // A limit of 0 or 1 leaves no room for text beside the leading tab, so 78 is taken instead.
    const qsizetype limit = FoldLength > 1 ? FoldLength : 78;
    QString folded;
    QString rest = text;
    while (rest.size() > limit) {
        // The last break character before the limit outside quotes; quotes
        // are tracked from the start of the line being cut.
        qsizetype cut = -1;
        QChar quote;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QChar c = rest[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (IsBreakChar(c) && i > 0 && i + 1 < rest.size()) {
                // The first character is no place to cut, as it may be the tab of a continued line
                // and cutting there would never shorten the rest. The last is none either, or a
                // line with just a tab would follow.
                cut = i;
            }
            // Without a break so far the search runs on past the limit and takes the first one it
            // meets. With the limit 78 a cut at index 77 gives a line of 78 characters.
            if (i >= limit - 1 && cut >= 0)
                break;
        }
        if (cut < 0)
            break; // no place to break: the rest stays one long line
        folded += rest.left(cut + 1) + QStringLiteral("\r\n");
        // The break character stays at the end of the upper line and the tab is all that is added,
        // so Unfolded gives back the text as it was: "a " and "\tb" join to "a b".
        rest = u'\t' + rest.mid(cut + 1);
    }
    return folded + rest;
}

void TzdHeaders::FoldAndInsert(const QString &text, int index)
{
    Insert(index, FoldLine(text));
}

QString TzdHeaders::ValuesFromText(const QString &text, const QStringList &names)
{
    const TzdHeaders headers(text);
    // A single name gives the plain value of its first header; several names give a comma text, in
    // the order of the names.
    if (names.size() <= 1)
        return names.isEmpty() ? QString() : headers.GetValue(names.first());
    TStringList values;
    // Values that differ only in case both stay; exact repeats are dropped below.
    values.SetCaseSensitive(true);
    for (const QString &name : names)
        for (int i = 0; i < headers.Count(); ++i) {
            if (headers.GetNameFromLine(i).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const QString value = headers.GetValueFromLine(i);
            if (values.IndexOf(value) < 0)
                values.Add(value);
        }
    return values.CommaText();
}
