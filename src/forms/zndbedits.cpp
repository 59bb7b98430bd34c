#include "forms/zndbedits.h"

#include "base/bcd.h"
#include "base/eingabefehler.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "controls/zdnumberdigits.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QScopeGuard>
#include <QTimer>

namespace {

QString DBEditFieldText(const TzdFieldDataLink &link)
{
    return link.Field() ? link.Field()->Text() : QString();
}

void DBEditWriteBack(TzdFieldDataLink &link, const QString &text)
{
    if (link.Field())
        link.Field()->SetText(text);
}

// A key that changes the text of an editable field: a character of any
// script, erasing, or one of the editing shortcuts (paste, cut, undo).
bool ChangesText(const QKeyEvent &event, bool lineBreaks)
{
    const QString typed = event.text();
    if (!typed.isEmpty() && typed.front().unicode() >= 32 && typed.front().unicode() != 127)
        return true;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete)
        return true;
    if (lineBreaks && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter))
        return true;
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
          QKeySequence::DeleteCompleteLine})
        if (event.matches(editing))
            return true;
    return false;
}

} // namespace

TZNDBMemo::TZNDBMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    FLink.OnDataChange = [this](QObject *) { LoadMemo(); };
    FLink.OnUpdateData = [this](QObject *) { DBEditWriteBack(FLink, toPlainText()); };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (hasFocus())
            TakeUserText();
    });
}

// Text that came in by a way no key announced (the context menu's paste, a
// drop, an input method) starts the row's edit after the fact: the text
// the start shows again gives way to the user's, caret and all.
void TZNDBMemo::TakeUserText()
{
    if (!FLink.Editing()) {
        const QString entered = toPlainText();
        const int anchor = textCursor().anchor(), position = textCursor().position();
        if (!FLink.Edit())
            return;
        if (toPlainText() != entered) {
            const QSignalBlocker quiet(this);
            setPlainText(entered);
            QTextCursor cursor(document());
            cursor.setPosition(anchor);
            cursor.setPosition(position, QTextCursor::KeepAnchor);
            setTextCursor(cursor);
        }
    }
    FLink.Modified();
}

void TZNDBMemo::LoadMemo()
{
    const QTextCursor kept = textCursor();
    const int anchor = kept.anchor(), position = kept.position();
    const auto restore = qScopeGuard([this, anchor, position] {
        QTextCursor cursor(document());
        const int end = int(toPlainText().size());
        cursor.setPosition(std::min(anchor, end));
        cursor.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    });
    const QSignalBlocker quiet(this);
    setPlainText(DBEditFieldText(FLink));
}

void TZNDBMemo::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::ShiftModifier;
    if (event->key() == Qt::Key_A && modifiers == Qt::ControlModifier) {
        selectAll();
        event->accept();
        return;
    }
    // The row's edit starts before the key changes the text: starting re-reads
    // and shows the row, which would otherwise replace the first typed key.
    if (ChangesText(*event, true) && !isReadOnly() && !FLink.Editing())
        FLink.Edit();
    QPlainTextEdit::keyPressEvent(event);
}

TZNwwDBEdit::TZNwwDBEdit(QWidget *parent) : QLineEdit(parent)
{
    FLink.OnDataChange = [this](QObject *) {
        LimitToField();
        setText(ShownText());
    };
    FLink.OnUpdateData = [this](QObject *) { WriteBack(); };
    connect(this, &QLineEdit::textEdited, this, [this] { TakeUserText(); });
    LimitNumberDigits(*this, [this] {
        const TzdField *field = FLink.Field();
        return field && field->Kind() == fkNumber ? TNumberDigits{field->IntegerDigits(), field->DecimalDigits()}
                                                  : TNumberDigits{};
    });
}

// Text that came in by a way no key announced (the context menu's paste, a
// drop, an input method) starts the row's edit after the fact: the text the
// start shows again gives way to the user's, caret included, and stays
// marked as the user's change.
void TZNwwDBEdit::TakeUserText()
{
    if (!FLink.Editing()) {
        const QString entered = text();
        const int caret = cursorPosition();
        if (!FLink.Edit())
            return;
        if (text() != entered) {
            setText(entered);
            setCursorPosition(caret);
        }
        setModified(true);
    }
    FLink.Modified();
}

void TZNwwDBEdit::WriteBack()
{
    TzdField *field = FLink.Field();
    if (!field)
        return;
    if (!ChecksValue()) {
        field->SetText(text());
        return;
    }
    try {
        field->SetText(text());
    } catch (const EConvertError &) {
        RefuseValue();
        throw EAbort(QString());
    }
}

bool TZNwwDBEdit::ChecksValue() const
{
    switch (FLink.Field() ? FLink.Field()->Kind() : fkText) {
    case fkNumber:
    case fkDate:
    case fkDateTime:
    case fkTimeStamp:
        return true;
    default:
        return false;
    }
}

// A number or date typed that its field would not take.
bool TZNwwDBEdit::TypedValueRefused() const
{
    return ChecksValue() && FLink.IsModified() && !FieldTakesText();
}

bool TZNwwDBEdit::FieldTakesText() const
{
    try {
        FLink.Field()->CheckText(text());
        return true;
    } catch (const EConvertError &) {
        return false;
    }
}

// Said at the field, which keeps what was typed for the user to mend.
void TZNwwDBEdit::RefuseValue()
{
    ++FRefusals;
    const QString typed = text().trimmed();
    QString caption = ControlCaption(this);
    if (caption.isEmpty() && FLink.Field())
        caption = FLink.Field()->DisplayLabel();
    QString message;
    if (FLink.Field()->Kind() != fkNumber) {
        message = KeinGueltigesDatum(typed, caption);
    } else {
        TBcd value;
        const bool number =
            TBcd::TryParse(typed, value, FormatSettings().DecimalSeparator) || TBcd::TryParse(typed, value, u'.');
        message = number ? Format(QStringLiteral("Der Wert %s passt nicht in das Feld \"%s\"."), {typed, caption})
                         : KeineGueltigeZahl(typed, caption);
    }
    MsgBox(this, message, MB_OK | MB_ICONWARNING);
    setFocus();
    selectAll();
}

void TZNwwDBEdit::keyPressEvent(QKeyEvent *event)
{
    // A typed character up to code 255 or Backspace: what would have changed
    // the text, were the edit not read-only. Moving keys and Delete are not.
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed.front().unicode() >= 32 && typed.front().unicode() <= 255
                           && event->key() != Qt::Key_Delete;
    if (isReadOnly() && (character || event->key() == Qt::Key_Backspace) && OnEditReadOnly)
        OnEditReadOnly(*this);
    if (ChangesText(*event, false) && !isReadOnly() && !FLink.Editing())
        BeginEditKeepingSelection();
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Down && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && OnCustomDlg)
        OnCustomDlg(*this);
}

// No more characters than the column holds (the database would refuse the
// row), nor than the window allows.
void TZNwwDBEdit::LimitToField()
{
    const int laenge = FLink.Field() ? FLink.Field()->MaxLength() : 0;
    if (laenge > 0 && laenge < maxLength())
        setMaxLength(laenge);
}

bool TZNwwDBEdit::ShowsNumber() const
{
    return FLink.Field() && FLink.Field()->Kind() == fkNumber;
}

// Formatted unless the user types into it.
QString TZNwwDBEdit::ShownText() const
{
    if (ShowsNumber() && !(hasFocus() && !isReadOnly()))
        return FLink.Field()->DisplayText();
    return DBEditFieldText(FLink);
}

void TZNwwDBEdit::focusInEvent(QFocusEvent *event)
{
    // Before the base selects the text the focus arrived with.
    if (ShowsNumber() && !isReadOnly() && !FLink.IsModified())
        setText(DBEditFieldText(FLink));
    QLineEdit::focusInEvent(event);
}

void TZNwwDBEdit::focusOutEvent(QFocusEvent *event)
{
    // The window's own handler of the leaving may write the value and say so.
    const int refusals = FRefusals;
    QLineEdit::focusOutEvent(event);
    // A typed value not yet in the row stays as typed.
    if (ShowsNumber() && !FLink.IsModified() && !isModified())
        setText(FLink.Field()->DisplayText());
    if (FRefusals == refusals)
        RefuseWhenLeft(event->reason());
}

// A number or date that the field cannot take is said when the field is
// left, and the focus comes back. Not when the window merely lost the focus
// to another window or a menu. Tab and shortcuts say it at once; a click
// elsewhere, or the program moving the focus (a save), once the mouse
// button is up again and what the click set off has run: a post has said
// it by then.
void TZNwwDBEdit::RefuseWhenLeft(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        if (TypedValueRefused())
            RefuseValue();
        return;
    default:
        RefuseWhenSettled(FRefusals);
    }
}

void TZNwwDBEdit::RefuseWhenSettled(int refusals)
{
    const bool pressed = QGuiApplication::mouseButtons() != Qt::NoButton;
    QTimer::singleShot(pressed ? 20 : 0, this, [this, pressed, refusals] {
        if (pressed)
            return RefuseWhenSettled(refusals);
        if (FRefusals == refusals && TypedValueRefused())
            RefuseValue();
    });
}

// The row's edit starts before the key changes the text: starting may re-read
// and show the row, which would otherwise replace the typed key and the
// selection it was meant to overwrite. When the text stayed, so do the
// caret and the selection.
void TZNwwDBEdit::BeginEditKeepingSelection()
{
    const QString before = text();
    const int start = selectionStart();
    const int length = int(selectedText().size());
    const int caret = cursorPosition();
    FLink.Edit();
    if (text() != before)
        return;
    if (length > 0)
        setSelection(start, length);
    else
        setCursorPosition(caret);
}

TZNwwDBComboBox::TZNwwDBComboBox(QWidget *parent) : QComboBox(parent)
{
    FLink.OnDataChange = [this](QObject *) { ShowField(); };
    FLink.OnUpdateData = [this](QObject *) { DBEditWriteBack(FLink, StoredValue()); };
    connect(this, &QComboBox::activated, this, [this] { TakeUserValue(); });
    // Typing only: a text set by the program leaves the line unmodified.
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (lineEdit() && lineEdit()->isModified())
            TakeUserValue();
    });
}

void TZNwwDBComboBox::SetValues(const QStringList &values)
{
    FValues = values;
    ShowField();
}

void TZNwwDBComboBox::SetItems(const QStringList &texts)
{
    const QSignalBlocker quiet(this);
    clear();
    addItems(texts);
    ShowField();
}

QString TZNwwDBComboBox::StoredValue() const
{
    if (FValues.isEmpty())
        return currentText();
    const int index = currentIndex();
    return index >= 0 && index < FValues.size() ? FValues[index] : DBEditFieldText(FLink);
}

void TZNwwDBComboBox::ShowField()
{
    // Typed text no longer than the column holds.
    if (const int laenge = FLink.Field() ? FLink.Field()->MaxLength() : 0; laenge > 0 && lineEdit()
        && laenge < lineEdit()->maxLength())
        lineEdit()->setMaxLength(laenge);
    const QString text = DBEditFieldText(FLink);
    if (!FValues.isEmpty())
        setCurrentIndex(int(FValues.indexOf(text)));
    else if (isEditable())
        setCurrentText(text);
    else // a value none of the items reads shows empty, not the item shown before
        setCurrentIndex(findText(text));
}

// Starting the edit may re-read the row and show the stored value again: the
// user's value is put back, caret included, before it is marked changed.
void TZNwwDBComboBox::TakeUserValue()
{
    if (!FLink.Field())
        return;
    const int index = currentIndex();
    const QString text = currentText();
    const int caret = lineEdit() ? lineEdit()->cursorPosition() : 0;
    if (!FLink.Edit()) {
        ShowField();
        return;
    }
    if (currentIndex() != index)
        setCurrentIndex(index);
    if (lineEdit() && currentText() != text) {
        setEditText(text);
        lineEdit()->setCursorPosition(caret);
    }
    if (lineEdit())
        lineEdit()->setModified(true);
    FLink.Modified();
    Q_EMIT ValueChanged();
}

bool TZNwwDBComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab && WantTabs) {
        event->accept();
        return true;
    }
    return QComboBox::event(event);
}

TZNwwDBEdit *NewDBEdit(QWidget *parent, TzdDataSource *source, const QString &name, const QString &field)
{
    auto *edit = new TZNwwDBEdit(parent);
    edit->setObjectName(name);
    edit->SetDataSource(source);
    edit->SetDataField(field);
    return edit;
}
