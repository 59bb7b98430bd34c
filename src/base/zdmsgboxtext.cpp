/*
 * Renders a message-box request as plain text. GetFormText draws the whole box around the message
 * from GetLabelText, which in turn lays out two-column text from the parts GetListText cuts out.
 * Widths count QString characters, so columns and frame line up only in a fixed-width font.
 */
#include "base/zdmsgboxtext.h"

#include "base/stringlist.h"
#include "base/zdstr.h"
#include "base/zdtaggedtext.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Lines split the way the string list splits text (CR, LF or CR LF; a final
// line end adds no empty line).
QStringList SplitLines(const QString &text)
{
    TStringList lines;
    lines.SetText(text);
    QStringList result;
    for (int i = 0; i < lines.Count(); ++i)
        result << lines[i];
    return result;
}

int LongestLine(const QString &text)
{
    int longest = 0;
    for (const QString &line : SplitLines(text))
        longest = qMax(longest, int(line.size()));
    return longest;
}

// The column is cut out before its tags are removed, so GetLabelText pads by the visible
// characters and not by the markup.
QString ColumnText(const TMsgBoxRequest &request, int column)
{
    const QString text = GetListText(request.Text, column);
    return request.IsTaggedText() ? TaggedTextToPlain(text) : text;
}

QString ButtonLine(const TMsgBoxRequest &request)
{
    QStringList parts;
    // The caption is copied because remove changes the string in place; "&Ja" becomes "[Ja]".
    for (const TMsgBoxButton &b : request.Buttons)
        parts << QStringLiteral("[%1]").arg(QString(b.Caption).remove(u'&'));
    return parts.join(QStringLiteral("   "));
}

} // namespace

QString GetListText(const QString &text, int column)
{
    QStringList parts;
    for (const QString &line : SplitLines(text)) {
        // Only the first tab separates: "a\tb\tc" gives "a" and "b\tc". A line without a tab still
        // adds an empty entry to column 1, which keeps the rows of both columns paired.
        const qsizetype tab = line.indexOf(u'\t');
        if (column == 0)
            parts << (tab < 0 ? line : line.left(tab));
        else
            parts << (tab < 0 ? QString() : line.mid(tab + 1));
    }
    return parts.join(CrLf);
}

QString GetLabelText(const TMsgBoxRequest &request)
{
    if (!request.IsTwoColumn())
        return request.IsTaggedText() ? TaggedTextToPlain(request.Text) : request.Text;
    const QStringList left = SplitLines(ColumnText(request, 0));
    const QStringList right = SplitLines(ColumnText(request, 1));
    int width = 0;
    for (const QString &l : left)
        width = qMax(width, int(l.size()));
    QStringList lines;
    // value(i) yields an empty string past the end, so columns of unequal length are fine. With
    // "a" and "bcd" on the left, both are padded to 4 characters.
    for (int i = 0; i < qMax(left.size(), right.size()); ++i)
        lines << left.value(i).leftJustified(width + 1, u' ') + right.value(i);
    return TrimRight(lines.join(CrLf));
}

QString GetFormText(const TMsgBoxRequest &request)
{
    // The headline label carries an empty line below the headline.
    const QString headline = request.Headline.isEmpty() ? QString() : request.Headline + CrLf;
    const QString message = GetLabelText(request);
    const QString checkBox = request.ShowNeverShowAgain ? NeverShowAgainCaption() : QString();
    const QString buttons = ButtonLine(request);
    // The widest part sets the frame: caption "Frage" (5), message "Löschen?" (8) and buttons
    // "[Ja]   [Nein]" (13) give 13. The headline already ends in CR LF, so it is measured by line,
    // not by size.
    const int w = qMax(qMax(int(request.Caption.size()), LongestLine(headline)),
                       qMax(qMax(LongestLine(message), LongestLine(checkBox)), int(buttons.size())));

    QString out = QString(w, u'=') + CrLf + request.Caption + CrLf + QString(w, u'-') + CrLf;
    // This second line end produces the empty line below the headline.
    if (!headline.isEmpty())
        out += headline + CrLf;
    if (!message.isEmpty())
        out += message + CrLf;
    if (!buttons.isEmpty())
        out += CrLf + buttons.rightJustified(w, u' ') + CrLf;
    if (!checkBox.isEmpty())
        out += checkBox + CrLf;
    return out + QString(w, u'=') + CrLf;
}
