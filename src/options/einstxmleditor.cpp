/*
 * Colours XML line by line and connects the editor to its completion list. Each text block is
 * scanned alone with no state carried over, so the rest of a tag that runs past the line's end is
 * coloured as plain text on the next line. Keys go to the completion helper first and reach the
 * plain text editor only when the helper has not used them.
 */
#include "options/einstxmleditor.h"

#include "forms/zncompletion.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFontDatabase>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

// "<", "." and "#" are missing here on purpose: they stay part of the word that the completion
// list is matched against.
bool EndsDefinitionWord(QChar c)
{
    return c.isSpace() || c == u'(' || c == u')' || c == u'[' || c == u']' || c == u'>';
}

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.' || c == u':'; }

} // namespace

TEinstXMLHighlighter::TEinstXMLHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    ElementFormat.setForeground(Qt::darkBlue);
    ElementFormat.setFontWeight(QFont::Bold);
    AttributeFormat.setForeground(Qt::darkRed);
    ValueFormat.setForeground(Qt::blue);
    TextFormat.setForeground(Qt::black);
}

void TEinstXMLHighlighter::highlightBlock(const QString &text)
{
    int i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'<', i);
        const int textEnd = open < 0 ? int(text.size()) : int(open);
        if (textEnd > i)
            setFormat(i, textEnd - i, TextFormat);
        if (open < 0)
            return;
        i = HighlightTag(text, int(open));
    }
}

// In <a b="c"> the element format covers 0-1, the attribute format 3, the value format 5-7 with
// both quotes and the element format again 8; the result is 9. It lies beyond start in every case,
// which keeps the loop in highlightBlock() moving.
int TEinstXMLHighlighter::HighlightTag(const QString &text, int start)
{
    int i = start + 1;
    while (i < text.size() && (text[i] == u'/' || text[i] == u'?' || text[i] == u'!'))
        ++i;
    while (i < text.size() && IsNameChar(text[i]))
        ++i;
    setFormat(start, i - start, ElementFormat);
    while (i < text.size() && text[i] != u'>') {
        if (text[i] == u'"' || text[i] == u'\'') {
            // Jumping to the matching quote keeps a ">" inside a value from ending the tag.
            // Without a closing quote the value takes the rest of the line.
            const qsizetype close = text.indexOf(text[i], i + 1);
            const int end = close < 0 ? int(text.size()) : int(close) + 1;
            setFormat(i, end - i, ValueFormat);
            i = end;
        } else if (IsNameChar(text[i])) {
            const int nameStart = i;
            while (i < text.size() && IsNameChar(text[i]))
                ++i;
            setFormat(nameStart, i - nameStart, AttributeFormat);
        } else {
            ++i;
        }
    }
    if (i < text.size()) {
        setFormat(i, 1, ElementFormat);
        ++i;
    }
    return i;
}

TEinstXMLEditor::TEinstXMLEditor(QWidget *parent)
    : QPlainTextEdit(parent), FHighlighter(new TEinstXMLHighlighter(document())),
      FCompletion(new TZNCompletion(this, [](QChar c) { return !EndsDefinitionWord(c); }))
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TEinstXMLEditor::SetCompletions(const QStringList &words) { FCompletion->SetCompletions(words); }

QStringList TEinstXMLEditor::Completions() const { return FCompletion->Completions(); }

QCompleter *TEinstXMLEditor::Completer() const { return FCompletion->Completer(); }

void TEinstXMLEditor::ShowCompletions() { FCompletion->ShowCompletions(); }

QStringList TEinstXMLEditor::Lines() const
{
    // Splitting an empty text would give one empty line instead of none.
    if (document()->isEmpty())
        return {};
    return toPlainText().split(u'\n');
}

void TEinstXMLEditor::SetLines(const QStringList &lines)
{
    setPlainText(lines.join(u'\n'));
    SetModified(false);
}

bool TEinstXMLEditor::Modified() const { return document()->isModified(); }

void TEinstXMLEditor::SetModified(bool modified) { document()->setModified(modified); }

void TEinstXMLEditor::keyPressEvent(QKeyEvent *event)
{
    if (FCompletion->HandleKey(event))
        return;
    QPlainTextEdit::keyPressEvent(event);
    // Asked after the base class has handled the key, so the typed "." is already in the text when
    // the list opens.
    if (event->text() == QLatin1String("."))
        ShowCompletions();
}

void TEinstXMLEditor::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // The completion list takes the focus while it is open: that is no exit.
    if (event->reason() == Qt::PopupFocusReason || Completer()->popup()->isVisible())
        return;
    if (OnExit)
        OnExit();
}
