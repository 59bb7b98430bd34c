#include "forms/znsqleditor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStringListModel>

namespace {

const QSet<QString> &SqlKeywords()
{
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
    : QPlainTextEdit(parent), FHighlighter(new TZNSQLHighlighter(document())), FCompleter(new QCompleter(this)),
      FModel(new QStringListModel(this))
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FCompleter->setModel(FModel);
    FCompleter->setWidget(this);
    FCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    FCompleter->setCompletionMode(QCompleter::PopupCompletion);
    connect(FCompleter, qOverload<const QString &>(&QCompleter::activated), this,
            [this](const QString &word) { InsertCompletion(word); });
    // Enter and Tab in the list are taken here, before the completer passes
    // them on to the editor, where they would break the line or indent.
    FCompleter->popup()->installEventFilter(this);
}

void TZNSQLEditor::SetCompletions(const QStringList &words) { FModel->setStringList(words); }

QStringList TZNSQLEditor::Completions() const { return FModel->stringList(); }

QString TZNSQLEditor::WordBeforeCursor() const
{
    const QTextCursor cursor = textCursor();
    const QString line = cursor.block().text();
    int start = cursor.positionInBlock();
    while (start > 0 && IsSqlWordChar(line.at(start - 1)))
        --start;
    return line.mid(start, cursor.positionInBlock() - start);
}

void TZNSQLEditor::ShowCompletions()
{
    FCompleter->setCompletionPrefix(WordBeforeCursor());
    QRect place = cursorRect();
    place.setWidth(FCompleter->popup()->sizeHintForColumn(0) + 24);
    FCompleter->complete(place);
    FCompleter->popup()->setCurrentIndex(FCompleter->completionModel()->index(0, 0));
}

void TZNSQLEditor::InsertCompletion(const QString &word)
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, int(WordBeforeCursor().size()));
    cursor.insertText(word);
    setTextCursor(cursor);
}

void TZNSQLEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && (event->modifiers() & Qt::ControlModifier)) {
        ShowCompletions();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TZNSQLEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FCompleter->popup() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            const QModelIndex current = FCompleter->popup()->currentIndex();
            FCompleter->popup()->hide();
            if (current.isValid())
                InsertCompletion(current.data().toString());
            return true;
        }
    }
    return QPlainTextEdit::eventFilter(watched, event);
}
