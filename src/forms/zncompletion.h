#pragma once
// TZNCompletion: the completion list of a plain text editor, shared by the
// filter editor's SQL editor and the definition editors of the options.
// Ctrl+Space opens it for the word before the cursor and shows only the
// entries that start with that word (letter case ignored); Enter or Tab in
// the list replaces the word by the chosen entry. What belongs to a word is
// the editor's business: it gives the test for a word's characters.
//
//   FCompletion = new TZNCompletion(this, [](QChar c) { return c.isLetterOrNumber(); });
//   void keyPressEvent(QKeyEvent *e) override { if (!FCompletion->HandleKey(e)) QPlainTextEdit::keyPressEvent(e); }

#include <QObject>
#include <QStringList>
#include <functional>

class QCompleter;
class QKeyEvent;
class QPlainTextEdit;
class QStringListModel;

class TZNCompletion : public QObject {
public:
    using TWordChar = std::function<bool(QChar c)>;

    // Child of the editor; words are the runs of characters isWordChar accepts.
    TZNCompletion(QPlainTextEdit *editor, TWordChar isWordChar);

    void SetCompletions(const QStringList &words);
    QStringList Completions() const;
    QCompleter *Completer() const { return FCompleter; }

    // Opens the list for the word before the cursor, its first entry current.
    void ShowCompletions();
    QString WordBeforeCursor() const;
    // Ctrl+Space opens the list: true when the key was taken.
    bool HandleKey(QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InsertCompletion(const QString &word);

    QPlainTextEdit *FEditor;
    TWordChar FIsWordChar;
    QCompleter *FCompleter;
    QStringListModel *FModel;
};
