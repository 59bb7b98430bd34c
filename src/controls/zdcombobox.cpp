/*
 * Runs a combo box that paints itself around an inner line edit and opens its list as a separate
 * popup object. The edit holds the keyboard focus and the current text in both styles. A key press
 * goes to HandleKey first and to the edit if it was not consumed; the release then reaches
 * EditKeyReleased, which compares the text with RememberedText to find out what typing changed.
 * FPopup doubles as the open state: DropDown creates it, CloseUp clears it, and SetItemIndex
 * consults it to decide whether a choice enters the MRU list.
 */
#include "controls/zdcombobox.h"

#include "base/zddrawedge.h"
#include "base/zdfonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

namespace {

constexpr int ButtonWidth = 16; // the system's vertical scroll bar width
QSize &TestScreenSize()
{
    // A default QSize is invalid, so ScreenSize uses the real screen until a test sets a size;
    // setting an invalid one goes back to the real screen.
    static QSize size;
    return size;
}

} // namespace

// ---- TValueEdit ------------------------------------------------------------------

TValueEdit::TValueEdit(TzdCustomComboBox *combo) : QLineEdit(combo), FCombo(combo)
{
    setFrame(false);
    move(2, 2);
}

void TValueEdit::keyPressEvent(QKeyEvent *event)
{
    if (FCombo->HandleKey(event))
        return;
    // What the combo left over, such as Up on the first item, is accepted here so that it does not
    // travel on to the parent widgets.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down: event->accept(); return;
    default: QLineEdit::keyPressEvent(event);
    }
}

void TValueEdit::keyReleaseEvent(QKeyEvent *event)
{
    // The edit handles the release first, so the combo compares the text as the edit leaves it.
    QLineEdit::keyReleaseEvent(event);
    FCombo->EditKeyReleased(event);
}

void TValueEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // The list is a popup: giving it the mouse does not count as leaving.
    if (event->reason() != Qt::PopupFocusReason && FCombo->DroppedDown())
        FCombo->CloseUp();
}

// ---- TzdCustomComboBox -------------------------------------------------------------

TzdCustomComboBox::TzdCustomComboBox(QWidget *parent) : QWidget(parent), FEdit(new TValueEdit(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the combo lands in the edit, also in dcsDropDownList, where the edit has no
    // visible area.
    setFocusProxy(FEdit);
    resize(145, 21);
    AdjustHeight();
    // textChanged also follows changes made by code, so SetItemIndex, SetText and SetItems call
    // OnChange too whenever the text really differs.
    connect(FEdit, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

TzdCustomComboBox::~TzdCustomComboBox()
{
    // CloseUp clears FPopup and hands the list to deleteLater, so this deletes a list that is
    // still open; otherwise the pointer is null and nothing happens.
    delete FPopup;
}

QSize TzdCustomComboBox::ScreenSize()
{
    if (TestScreenSize().isValid())
        return TestScreenSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

void TzdCustomComboBox::SetScreenSizeForTests(const QSize &size)
{
    TestScreenSize() = size;
}

void TzdCustomComboBox::SetItems(const QStringList &items)
{
    FItems = items;
    // The value 0 unpacks to image -1 and no tick (0 / 2 - 1 = -1), so images and ticks have to be
    // set again after the items.
    FValues = QList<qint32>(items.size(), 0);
    if (FItemIndex >= FItems.size())
        SetItemIndex(-1);
    else if (FItemIndex >= 0)
        FEdit->setText(FItems[FItemIndex]);
    update();
}

int TzdCustomComboBox::GetImageIndex(int index) const
{
    return index >= 0 && index < FItems.size() ? GetImageIndexByInt(FValues[index]) : -1;
}

void TzdCustomComboBox::SetImageIndex(int index, int imageIndex)
{
    // Both halves share one integer, so the tick is read back and packed again with the new image.
    // Image 2 with a tick is (2 + 1) * 2 + 1 = 7; changing the image to 0 gives (0 + 1) * 2 + 1 =
    // 3, still ticked.
    if (index >= 0 && index < FItems.size())
        FValues[index] = GetInt(GetChecked(index), imageIndex);
}

bool TzdCustomComboBox::GetChecked(int index) const
{
    return index >= 0 && index < FItems.size() && GetCheckedByInt(FValues[index]);
}

void TzdCustomComboBox::SetChecked(int index, bool checked)
{
    if (index >= 0 && index < FItems.size())
        FValues[index] = GetInt(checked, GetImageIndex(index));
}

QList<int> TzdCustomComboBox::ImageIndexes() const
{
    QList<int> values;
    for (int i = 0; i < FItems.size(); ++i)
        values << GetImageIndex(i);
    return values;
}

void TzdCustomComboBox::SetImageIndexes(const QList<int> &values)
{
    for (int i = 0; i < qMin(values.size(), FItems.size()); ++i)
        SetImageIndex(i, values[i]);
    update();
}

QList<bool> TzdCustomComboBox::CheckedList() const
{
    QList<bool> values;
    for (int i = 0; i < FItems.size(); ++i)
        values << GetChecked(i);
    return values;
}

void TzdCustomComboBox::SetCheckedList(const QList<bool> &values)
{
    for (int i = 0; i < qMin(values.size(), FItems.size()); ++i)
        SetChecked(i, values[i]);
    update();
}

void TzdCustomComboBox::SetMultiLineText(bool value)
{
    if (value == FMultiLineText)
        return;
    FMultiLineText = value;
    UpdateEditBounds();
    update();
}

void TzdCustomComboBox::SetItemIndex(int value)
{
    if (value >= FItems.size())
        return;
    // The index is set before the text, because changing the text calls OnChange, whose handler
    // may read ItemIndex.
    FItemIndex = value;
    if (value < 0) {
        FEdit->clear();
    } else {
        FEdit->setText(FItems[value]);
        if (DroppedDown()) {
            // Removing the item before putting it in front keeps it from appearing twice: choosing
            // 0 with the list 2, 0 gives 0, 2.
            FMRUList.removeAll(value);
            FMRUList.prepend(value);
        }
    }
    // Remembering the text here keeps the next key release from taking this change for typing.
    FEdit->RememberedText = FEdit->text();
    update();
}

QString TzdCustomComboBox::Text() const
{
    return FEdit->text();
}

void TzdCustomComboBox::SetText(const QString &value)
{
    // The first match wins, and SetItemIndex then shows the item's own spelling: "umsatz" selects
    // and displays "Umsatz".
    int index = -1;
    for (int i = 0; i < FItems.size() && index < 0; ++i)
        if (FItems[i].compare(value, Qt::CaseInsensitive) == 0)
            index = i;
    if (index >= 0) {
        SetItemIndex(index);
        return;
    }
    FItemIndex = -1;
    FEdit->setText(value);
    FEdit->RememberedText = value;
    update();
}

int TzdCustomComboBox::FindNearestItemByText(const QString &text) const
{
    if (text.isEmpty())
        return -1;
    const QString upper = text.toUpper();
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems[i].length() >= text.length() && FItems[i].left(text.length()).toUpper() == upper)
            return i;
    return -1;
}

int TzdCustomComboBox::FindItemByText(const QString &text) const
{
    return int(FItems.indexOf(text));
}

void TzdCustomComboBox::SetStyle(TzdComboBoxStyle value)
{
    FStyle = value;
    // The edit stays in use in dcsDropDownList as the holder of text and focus; read-only stops
    // typing from altering the text directly.
    FEdit->setReadOnly(value == dcsDropDownList);
    UpdateEditBounds();
    update();
}

void TzdCustomComboBox::SetImages(TImageList *value)
{
    FImages = value;
    UpdateEditBounds();
    update();
}

void TzdCustomComboBox::SetPopupWidth(int value)
{
    // A width below the minimum is ignored, not raised to it, so the previous width stays.
    if (value >= FMinPopupWidth)
        FPopupWidth = value;
}

void TzdCustomComboBox::SetPopupHeight(int value)
{
    if (value >= FMinPopupHeight)
        FPopupHeight = value;
}

void TzdCustomComboBox::SetMinPopupWidth(int value)
{
    if (value < 0)
        return;
    FMinPopupWidth = value;
    // Raising the minimum pulls a smaller current width up with it; lowering it leaves the width
    // alone.
    FPopupWidth = qMax(FPopupWidth, value);
}

void TzdCustomComboBox::SetMinPopupHeight(int value)
{
    if (value < 0)
        return;
    FMinPopupHeight = value;
    FPopupHeight = qMax(FPopupHeight, value);
}

void TzdCustomComboBox::SetColor(TColor value)
{
    FColor = value;
    update();
}

// ---- the list ------------------------------------------------------------------

void TzdCustomComboBox::DropDown()
{
    if (DroppedDown())
        return;
    // The handler runs before the popup exists and before sizes and MRU list are read, so what it
    // sets takes effect in this opening. An item it selects does not count as an MRU choice, as
    // the list is not open yet.
    if (OnDropDown)
        OnDropDown(this);
    FEdit->setFocus();
    while (FMRUList.size() > FMRUListCount)
        FMRUList.removeLast();
    FPopup = new TPopupWindow(this);
    FPopup->setFont(font());
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    FPopupRect = GetPopupRect(origin, QSize(FPopupWidth, FPopupHeight), height(), ScreenSize());
    FPopup->SetCorner(GetCornerForRects(QRect(origin, size()), FPopupRect, ScreenSize().width()));
    // The size GetPopupRect settled on replaces the requested one and is the starting size next
    // time.
    FPopupWidth = FPopupRect.width();
    FPopupHeight = FPopupRect.height();
    FPopup->setGeometry(FPopupRect);
    // MRU rows come before the full list. With the MRU list 3, 1 shown as two rows, item 1 is
    // marked in row 1, while item 0, not among them, is marked in row 0 + 2 = 2.
    const int mruRow = int(FMRUList.indexOf(FItemIndex));
    FPopup->SetCurrentRow(FItemIndex < 0 ? -1 : (mruRow >= 0 ? mruRow : FItemIndex + FPopup->MRURowCount()));
    FPopup->show();
    update();
}

void TzdCustomComboBox::CloseUp()
{
    if (!FPopup)
        return;
    // Clearing FPopup first makes a nested CloseUp return at once and DroppedDown report false
    // during the steps below. deleteLater keeps the object alive until the event loop runs again,
    // so a caller still inside the popup's code can return.
    TPopupWindow *popup = std::exchange(FPopup, nullptr);
    // The user's resize is kept, below the minimum too.
    FPopupWidth = popup->width();
    FPopupHeight = popup->height();
    popup->hide();
    popup->deleteLater();
    if (OnCloseUp) {
        // The handler gets the text by reference, and whatever it leaves there goes into the edit.
        // ItemIndex is not looked up again for a changed text.
        QString value = FEdit->text();
        OnCloseUp(this, value);
        FEdit->setText(value);
        FEdit->RememberedText = value;
    }
    FEdit->setFocus();
    FButtonPressed = false;
    update();
}

void TzdCustomComboBox::ToggleItemOfRow(int row)
{
    if (!FPopup)
        return;
    // A row can belong to the MRU part or the full list; both lead to the item's single packed
    // value, so the tick is the same in either place.
    const int item = FPopup->GetItemIndex(row);
    SetChecked(item, !GetChecked(item));
    FPopup->update();
}

// ---- geometry and painting -------------------------------------------------------

QRect TzdCustomComboBox::ButtonRect() const
{
    // The corners are inclusive. At a width of 145 the button covers x 127 to 142, 16 pixels wide,
    // leaving two pixels for the frame on the right, and likewise above and below.
    return QRect(QPoint(width() - 4 - ButtonWidth, 0), QPoint(width() - 5, height() - 5)).translated(2, 2);
}

QRect TzdCustomComboBox::ImageRect() const
{
    // Without this check an image list of height 0 would divide by zero below.
    if (!FImages || FImages->Height() <= 0)
        return {};
    // Images higher than the control less 8 are scaled down in proportion: 32 x 32 in a height of
    // 21 becomes 13 x 13.
    const int h = qMin(FImages->Height(), height() - 8);
    const int w = h * FImages->Width() / FImages->Height();
    return QRect(2, (height() - h) / 2 - 2, w, h).translated(2, 2);
}

QRect TzdCustomComboBox::TextRect() const
{
    const int editHeight = DesignedLineMetrics(font()).Height() + 2;
    const int top = (height() - editHeight - 6) / 2 + 2;
    // An empty ImageRect has right() = -1, so an image list without height gives 2, the same left
    // edge as no image list.
    const int left = FImages ? ImageRect().right() + 3 : 2;
    return QRect(QPoint(left + 2, top + 2), QPoint(width() - ButtonWidth - 6 + 1, top + editHeight + 1));
}

void TzdCustomComboBox::UpdateEditBounds()
{
    if (FStyle == dcsDropDownList)
        FEdit->setGeometry(0, 0, 0, 0);
    else
        FEdit->setGeometry(TextRect());
}

void TzdCustomComboBox::AdjustHeight()
{
    // This is the inverse of TextRect: with a line height of 13 the control is 21 high, the edit
    // 15, and (21 - 15 - 6) / 2 leaves no extra offset.
    resize(width(), DesignedLineMetrics(font()).Height() + 8);
    UpdateEditBounds();
}

void TzdCustomComboBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateEditBounds();
}

void TzdCustomComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.fillRect(rect(), ColorToQColor(FColor));
    TRect frame{0, 0, width(), height()};
    DrawEdge(painter, frame, hasFocus() || FEdit->hasFocus() ? EDGE_SUNKEN : BDR_SUNKENOUTER, BF_RECT);
    const QRect button = ButtonRect();
    TRect buttonEdge = ToTRect(button);
    DrawEdge(painter, buttonEdge, FButtonPressed ? BDR_SUNKENOUTER : EDGE_RAISED, BF_RECT | BF_MIDDLE);
    const QPoint c = button.center() + (FButtonPressed ? QPoint(1, 1) : QPoint(0, 0));
    painter.setPen(ColorToQColor(isEnabled() ? clBtnText : clGrayText));
    // Four lines of 7, 5, 3 and 1 pixels form the downward arrow.
    for (int i = 0; i < 4; ++i)
        painter.drawLine(c.x() - 3 + i, c.y() - 1 + i, c.x() + 3 - i, c.y() - 1 + i);
    if (FImages && FItemIndex >= 0 && GetImageIndex(FItemIndex) >= 0)
        painter.drawImage(ImageRect(), FImages->Image(GetImageIndex(FItemIndex)));
    if (FStyle != dcsDropDownList)
        return;
    QRect field = TextRect();
    if (FMultiLineText)
        field.setCoords(field.left(), 2, field.right(), height() - 5);
    const QRect text = field.adjusted(-1, -1, 1, -1);
    // The highlight is dropped while the list is open, although the edit still has the focus.
    const bool focused = (hasFocus() || FEdit->hasFocus()) && !DroppedDown();
    painter.fillRect(text, ColorToQColor(focused ? clHighlight : FColor));
    painter.setPen(ColorToQColor(focused ? clHighlightText : clWindowText));
    if (FMultiLineText) {
        TRect inner = ToTRect(field.adjusted(2, 2, -2, -2));
        DrawText(painter, FEdit->text(), inner, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX | DT_EXPANDTABS);
    } else {
        TRect inner = ToTRect(text.adjusted(1, 1, 0, 0));
        DrawText(painter, FEdit->text(), inner, DT_SINGLELINE | DT_NOPREFIX);
    }
    if (focused)
        DrawFocusRect(painter, ToTRect(text));
}

// ---- mouse and keys --------------------------------------------------------------

void TzdCustomComboBox::mousePressEvent(QMouseEvent *event)
{
    FEdit->setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    const bool onButton = ButtonRect().contains(event->position().toPoint());
    // In dcsDropDown a click beside the button just sets the focus; in dcsDropDownList the whole
    // field opens and closes the list.
    if (FStyle == dcsDropDown && !onButton)
        return;
    if (onButton) {
        FButtonPressed = true;
        // repaint draws at once, so the button looks pressed before DropDown runs the OnDropDown
        // handler. CloseUp releases it again.
        repaint();
    }
    if (DroppedDown())
        CloseUp();
    else
        DropDown();
}

void TzdCustomComboBox::keyPressEvent(QKeyEvent *event)
{
    if (!HandleKey(event))
        QWidget::keyPressEvent(event);
}

void TzdCustomComboBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void TzdCustomComboBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool TzdCustomComboBox::HandleKey(QKeyEvent *event)
{
    const int key = event->key();
    const bool alt = event->modifiers() & Qt::AltModifier;
    // F4 counts without modifiers only, which leaves Alt+F4 to the window system.
    if ((alt && (key == Qt::Key_Up || key == Qt::Key_Down)) || (key == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)) {
        DroppedDown() ? CloseUp() : DropDown();
        return true;
    }
    if (DroppedDown()) {
        if (key == Qt::Key_Escape) {
            CloseUp();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_PageUp || key == Qt::Key_PageDown
            || key == Qt::Key_Up || key == Qt::Key_Down) {
            // The popup gets a copy with key and modifiers but no text, delivered before sendEvent
            // returns.
            QKeyEvent copy(event->type(), key, event->modifiers());
            QCoreApplication::sendEvent(FPopup, &copy);
            return true;
        }
        // In dcsDropDown Space is not taken, as it belongs to the typed text.
        if (key == Qt::Key_Space && FStyle == dcsDropDownList && event->modifiers() == Qt::NoModifier) {
            ToggleItemOfRow(FPopup->CurrentRow());
            return true;
        }
        // Other keys go on to the edit while the list is open, so typing continues and
        // EditKeyReleased moves the marked row.
        return false;
    }
    // With nothing selected the index is -1, so Down picks item 0; in an empty list -1 < -1 fails
    // and the key is not consumed.
    if (key == Qt::Key_Down && FItemIndex < FItems.size() - 1) {
        SetItemIndex(FItemIndex + 1);
        return true;
    }
    if (key == Qt::Key_Up && FItemIndex > 0) {
        SetItemIndex(FItemIndex - 1);
        return true;
    }
    return false;
}

void TzdCustomComboBox::CompleteTo(int item, const QString &typed)
{
    // The whole item text, its completed tail selected, the caret after
    // what was typed.
    SetItemIndex(item);
    const int length = int(FEdit->text().length());
    // The negative length selects backwards from the end, which puts the caret at the start of the
    // tail. For "Um" and "Umsatz" this is setSelection(6, -4): "satz" is selected, the caret
    // stands after "Um", and the next character replaces the tail.
    FEdit->setSelection(length, -(length - int(typed.length())));
}

void TzdCustomComboBox::EditKeyReleased(QKeyEvent *event)
{
    const int key = event->key();
    // Enter accepts a completion: the tail loses its selection, so further typing appends instead
    // of overwriting it.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !DroppedDown()) {
        FEdit->deselect();
        FEdit->end(false);
    }
    if (FStyle == dcsDropDownList && !event->text().isEmpty() && event->text()[0].isPrint()) {
        // The search uses this one character, not a collected prefix, so pressing the same letter
        // again finds the same first item.
        const int hit = FindNearestItemByText(event->text());
        if (hit >= 0) {
            if (DroppedDown())
                FPopup->SetCurrentRow(hit + FPopup->MRURowCount());
            else
                SetItemIndex(hit);
        }
    }
    QString text = FEdit->text();
    // Changes are noticed at a key release, so text pasted with the mouse is searched for when the
    // next key is released.
    if (text != FEdit->RememberedText && FStyle == dcsDropDown) {
        if (FAutoSearch) {
            // Backspace on a completed text removes just the selected tail, and the search would
            // add it again at once. With "Um" typed and "satz" selected, "Um" remains; cutting one
            // more character gives "U", which completes to "Umsatz" with "msatz" selected.
            if (key == Qt::Key_Backspace && FEdit->RememberedSelLength > 0 && !text.isEmpty()) {
                text.chop(1);
                SetText(text);
            }
            // After Delete an exact match is required, otherwise the tail just deleted would be
            // completed again.
            const int hit = key == Qt::Key_Delete ? FindItemByText(text) : FindNearestItemByText(text);
            if (hit < 0) {
                FItemIndex = -1;
                update();
            } else if (DroppedDown()) {
                // An open list just moves its marked row, past the MRU rows; the typed text and
                // FItemIndex stay as they are.
                FPopup->SetCurrentRow(hit + FPopup->MRURowCount());
            } else {
                CompleteTo(hit, text);
            }
        } else {
            // Without AutoSearch the text is left alone and the index follows exact matches, case
            // included: typing "umsatz" gives -1 where SetText would select "Umsatz".
            FItemIndex = FindItemByText(text);
            update();
        }
    }
    // Both values describe the state after this key and are what the next release is compared
    // with; the selection length tells a later Backspace whether a tail was selected.
    FEdit->RememberedText = FEdit->text();
    FEdit->RememberedSelLength = int(FEdit->selectedText().length());
}
