/*
 * Colours SQL text block by block and offers each key press to a completion helper before the text
 * editor gets it. The highlighter compares upper-cased words with a fixed keyword set and a
 * replaceable name set, so case in the text does not matter. The editor creates both helpers and
 * forwards its completion calls.
 */
#include "forms/znsqleditor.h"

#include "forms/zncompletion.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QRegularExpression>

namespace {

const QSet<QString> &SqlKeywords()
{
    // Entries must be upper case, because highlightBlock looks words up in that form.
    static const QSet<QString> words{
        "SELECT", "FROM",    "WHERE", "AND",   "OR",       "NOT",     "NULL",    "IS",       "LIKE",
        "IN",     "BETWEEN", "EXISTS", "UPPER", "LOWER",   "TRIM",    "LTRIM",   "RTRIM",    "CAST",
        "AS",     "CASE",    "WHEN",  "THEN",  "ELSE",     "END",     "JOIN",    "LEFT",     "INNER",
        "ON",     "ORDER",   "BY",    "GROUP", "HAVING",   "DISTINCT", "CONTAINING", "STARTING", "WITH",
        "CURRENT_DATE", "CURRENT_TIMESTAMP", "COUNT", "SUM", "MIN", "MAX", "SUBSTRING", "COALESCE"};
    return words;
}

// A word of a name may hold letters, digits, "_", "$" and the "." of a
// qualified name.
bool IsSqlWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'.'; }

} // namespace

TZNSQLHighlighter::TZNSQLHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

void TZNSQLHighlighter::SetTableNames(const QStringList &names)
{
    FNames.clear();
    for (const QString &name : names)
        FNames.insert(name.toUpper());
    // Text already on screen keeps its old colours until it is highlighted again.
    rehighlight();
}

void TZNSQLHighlighter::highlightBlock(const QString &text)
{
    QTextCharFormat keyword;
    keyword.setFontWeight(QFont::Bold);
    QTextCharFormat name;
    name.setForeground(Qt::darkBlue);
    QTextCharFormat literal;
    literal.setForeground(Qt::darkRed);
    // A dot ends a word, so in ART.NAME both parts are looked up separately. The quoted
    // alternative swallows keywords inside a literal, and its optional closing quote colours an
    // unfinished literal to the end of the block.
    static const QRegularExpression words(QStringLiteral("[A-Za-z_$][A-Za-z0-9_$]*|'[^']*'?"));
    for (auto it = words.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString word = match.captured();
        if (word.startsWith(u'\''))
            setFormat(int(match.capturedStart()), int(match.capturedLength()), literal);
        else if (SqlKeywords().contains(word.toUpper()))
            setFormat(int(match.capturedStart()), int(match.capturedLength()), keyword);
        else if (FNames.contains(word.toUpper()))
            setFormat(int(match.capturedStart()), int(match.capturedLength()), name);
    }
}

TZNSQLEditor::TZNSQLEditor(QWidget *parent)
    : QPlainTextEdit(parent), FHighlighter(new TZNSQLHighlighter(document())),
      FCompletion(new TZNCompletion(this, IsSqlWordChar))
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TZNSQLEditor::SetCompletions(const QStringList &words) { FCompletion->SetCompletions(words); }

QStringList TZNSQLEditor::Completions() const { return FCompletion->Completions(); }

QCompleter *TZNSQLEditor::Completer() const { return FCompletion->Completer(); }

void TZNSQLEditor::ShowCompletions() { FCompletion->ShowCompletions(); }

void TZNSQLEditor::keyPressEvent(QKeyEvent *event)
{
    // A key the completion has used must not reach the base class, or it would act on the text as
    // well.
    if (!FCompletion->HandleKey(event))
        QPlainTextEdit::keyPressEvent(event);
}
