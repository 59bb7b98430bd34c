/*
 * Offers word completion in a plain text editor and puts the chosen entry into the text. The word
 * left of the cursor is worked out afresh from the text each time, once to filter the list and
 * again to know what to replace, so no word is remembered in between. A choice arrives either by
 * the completer's signal or by the popup's event filter, and both end in the same insertion.
 */
#include "forms/zncompletion.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QTextBlock>

TZNCompletion::TZNCompletion(QPlainTextEdit *editor, TWordChar isWordChar)
    : QObject(editor), FEditor(editor), FIsWordChar(std::move(isWordChar)), FCompleter(new QCompleter(editor)),
      FModel(new QStringListModel(this))
{
    FCompleter->setModel(FModel);
    FCompleter->setWidget(editor);
    FCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    FCompleter->setCompletionMode(QCompleter::PopupCompletion);
    // Serves choices the filter below does not take, such as a mouse click; a key the filter
    // swallows never gets to the completer, so no word goes in twice.
    connect(FCompleter, qOverload<const QString &>(&QCompleter::activated), this,
            [this](const QString &word) { InsertCompletion(word); });
    // Enter and Tab in the list are taken here, before the completer passes
    // them on to the editor, where they would break the line or indent.
    FCompleter->popup()->installEventFilter(this);
}

void TZNCompletion::SetCompletions(const QStringList &words) { FModel->setStringList(words); }

QStringList TZNCompletion::Completions() const { return FModel->stringList(); }

// Looks only leftwards within the current line: with letters as word characters and the cursor
// after "na" in "x name", it returns "na". At a line's start it is empty.
QString TZNCompletion::WordBeforeCursor() const
{
    const QTextCursor cursor = FEditor->textCursor();
    const QString line = cursor.block().text();
    int start = cursor.positionInBlock();
    while (start > 0 && FIsWordChar(line.at(start - 1)))
        --start;
    return line.mid(start, cursor.positionInBlock() - start);
}

void TZNCompletion::ShowCompletions()
{
    // The prefix comes first, since the width below is measured on the filtered entries; an empty
    // prefix lets all of them through.
    FCompleter->setCompletionPrefix(WordBeforeCursor());
    QRect place = FEditor->cursorRect();
    place.setWidth(FCompleter->popup()->sizeHintForColumn(0) + 24);
    FCompleter->complete(place);
    FCompleter->popup()->setCurrentIndex(FCompleter->completionModel()->index(0, 0));
}

bool TZNCompletion::HandleKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && (event->modifiers() & Qt::ControlModifier)) {
        ShowCompletions();
        return true;
    }
    return false;
}

void TZNCompletion::InsertCompletion(const QString &word)
{
    QTextCursor cursor = FEditor->textCursor();
    // Selects the typed part so that inserting overwrites it: "sel" becomes "SELECT" in the
    // entry's own letter case. Text right of the cursor stays.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, int(WordBeforeCursor().size()));
    cursor.insertText(word);
    FEditor->setTextCursor(cursor);
}

bool TZNCompletion::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FCompleter->popup() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            const QModelIndex current = FCompleter->popup()->currentIndex();
            FCompleter->popup()->hide();
            if (current.isValid())
                InsertCompletion(current.data().toString());
            // Taken even with no current entry: the key then just closes the list.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
