#include "forms/zndbedits.h"

#include "base/bcd.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "controls/zdnumberdigits.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QScopeGuard>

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

} // namespace

TZNDBMemo::TZNDBMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    FLink.OnDataChange = [this](QObject *) { LoadMemo(); };
    FLink.OnUpdateData = [this](QObject *) { DBEditWriteBack(FLink, toPlainText()); };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (hasFocus() && FLink.Edit())
            FLink.Modified();
    });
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
    const QString typed = event->text();
    const bool changing = (!typed.isEmpty() && typed.front().unicode() >= 32 && event->key() != Qt::Key_Delete)
                          || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
                          || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (changing && !isReadOnly() && !FLink.Editing())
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
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (FLink.Edit())
            FLink.Modified();
    });
    LimitNumberDigits(*this, [this] {
        const TzdField *field = FLink.Field();
        return field && field->Kind() == fkNumber ? TNumberDigits{field->IntegerDigits(), field->DecimalDigits()}
                                                  : TNumberDigits{};
    });
}

void TZNwwDBEdit::WriteBack()
{
    TzdField *field = FLink.Field();
    if (!field)
        return;
    if (!ShowsNumber()) {
        field->SetText(text());
        return;
    }
    try {
        field->SetText(text());
    } catch (const EConvertError &) {
        RefuseNumber();
    }
}

// Said at the field, which keeps what was typed for the user to mend; the
// post that wrote it ends without a second message.
void TZNwwDBEdit::RefuseNumber()
{
    const QString typed = text().trimmed();
    TBcd value;
    const bool number =
        TBcd::TryParse(typed, value, FormatSettings().DecimalSeparator) || TBcd::TryParse(typed, value, u'.');
    QString caption = ControlCaption(this);
    if (caption.isEmpty() && FLink.Field())
        caption = FLink.Field()->DisplayLabel();
    MsgBox(this,
           number ? Format(QStringLiteral("Der Wert %s passt nicht in das Feld \"%s\"."), {typed, caption})
                  : Format(QStringLiteral("\"%s\" ist keine gültige Zahl."), {typed}),
           MB_OK | MB_ICONWARNING);
    setFocus();
    selectAll();
    throw EAbort(QString());
}

void TZNwwDBEdit::keyPressEvent(QKeyEvent *event)
{
    // A typed character, Backspace or Enter: what would have changed the
    // text, were the edit not read-only. Moving keys and Delete are not.
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed.front().unicode() >= 32 && typed.front().unicode() <= 255
                           && event->key() != Qt::Key_Delete;
    const bool changing = character || event->key() == Qt::Key_Backspace;
    if (isReadOnly() && changing && OnEditReadOnly)
        OnEditReadOnly(*this);
    if ((changing || event->key() == Qt::Key_Delete) && !isReadOnly() && !FLink.Editing())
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
    QLineEdit::focusOutEvent(event);
    // A typed value not yet in the row stays as typed.
    if (ShowsNumber() && !FLink.IsModified() && !isModified())
        setText(FLink.Field()->DisplayText());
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
