#pragma once
// The SQL editor of the filter editor: a plain text editor with word wrap in
// a fixed-pitch font, SQL highlighting (keywords, and the table and field
// names it is given) and a completion list of field names: Ctrl+Space opens
// it, showing only the names that start with the word before the cursor;
// Enter or Tab inserts the chosen name.

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>

class QCompleter;
class TZNCompletion;

class TZNSQLHighlighter : public QSyntaxHighlighter {
public:
    explicit TZNSQLHighlighter(QTextDocument *document);
    // Table and field names shown like the keywords' second colour.
    void SetTableNames(const QStringList &names);

protected:
    void highlightBlock(const QString &text) override;

private:
    QSet<QString> FNames;
};

class TZNSQLEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TZNSQLEditor(QWidget *parent = nullptr);

    TZNSQLHighlighter *Highlighter() const { return FHighlighter; }
    void SetCompletions(const QStringList &words);
    QStringList Completions() const;
    QCompleter *Completer() const;
    // Opens the completion list for the word before the cursor.
    void ShowCompletions();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TZNSQLHighlighter *FHighlighter;
    TZNCompletion *FCompletion;
};
