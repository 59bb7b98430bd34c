#pragma once
// The editor of the order-import and order-export definitions: a plain text
// editor in a fixed-pitch font that colours XML (elements, attribute names,
// attribute values, text between the tags) and offers the definition's
// commands and field names in the completion list of the filter editor
// (forms/zncompletion.h). Ctrl+Space opens the list and so does a typed
// "."; blanks, tabs, "(", ")", "[", "]" and the ">" that closes a tag end a
// word, so "<NAME>#KUNADRESSE." narrows the list to the address fields.

#include <QPlainTextEdit>
#include <functional>
#include <QStringList>
#include <QSyntaxHighlighter>

class QCompleter;
class TZNCompletion;

class TEinstXMLHighlighter : public QSyntaxHighlighter {
public:
    explicit TEinstXMLHighlighter(QTextDocument *document);

    // The formats by what they colour.
    QTextCharFormat ElementFormat, AttributeFormat, ValueFormat, TextFormat;

protected:
    void highlightBlock(const QString &text) override;

private:
    // From the "<" at start: the tag's name, attributes and values; the
    // position after its ">" (the line's end when it has none).
    int HighlightTag(const QString &text, int start);
};

class TEinstXMLEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TEinstXMLEditor(QWidget *parent = nullptr);

    void SetCompletions(const QStringList &words);
    QStringList Completions() const;
    QCompleter *Completer() const;
    void ShowCompletions();
    TEinstXMLHighlighter *Highlighter() const { return FHighlighter; }

    // The lines shown (none for an empty editor) and setting them; setting
    // clears the changed flag.
    QStringList Lines() const;
    void SetLines(const QStringList &lines);
    // Changed since the lines were set or the flag was cleared.
    bool Modified() const;
    void SetModified(bool modified);

    // Left with the focus (the editor's exit).
    std::function<void()> OnExit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TEinstXMLHighlighter *FHighlighter;
    TZNCompletion *FCompletion;
};
