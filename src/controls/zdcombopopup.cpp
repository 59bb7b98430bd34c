/*
 * Lays out, scrolls, paints and handles input for a combo box's drop-down list. Only view state is
 * kept here (top row, current row, corner, resize start); items, MRU list, check marks and check
 * box rectangles are reached through the combo. Rows count the MRU entries first, and GetItemIndex
 * turns a row into an item index before the combo is asked about it. Painting and hit testing both
 * add up RowHeight from FTopRow, so they agree while heights stay the same. Scrolling goes through
 * SetTopRow, which clamps to MaxTopRow. A choice reaches the combo by SetItemIndex, followed by
 * CloseUp.
 */
#include "controls/zdcombopopup.h"

#include "base/zddrawedge.h"
#include "base/zdfonts.h"
#include "base/zdres.h"
#include "controls/zdcombobox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace {

QPointer<TPopupWindow> &OpenListRef()
{
    // One pointer for the whole program; as a QPointer it turns null by itself when the list is
    // destroyed.
    static QPointer<TPopupWindow> list;
    return list;
}

// Side of the drawn check box; with 3 pixels on either side it takes 19 pixels of a row's width.
constexpr int CheckSize = 13;

} // namespace

QRect GetPopupRect(const QPoint &origin, const QSize &size, int comboHeight, const QSize &screen)
{
    QRect r(QPoint(origin.x(), origin.y() + comboHeight), size);
    // With a screen 1080 high, a combo at y 1000 of height 21 and a list 200 high, 1021 + 200
    // passes the edge, so the list moves up to 800..999, ending just above the combo.
    if (r.top() + r.height() > screen.height()) {
        r.moveTop(origin.y() - size.height());
        if (r.top() < 0) {
            // Neither side fits, so the larger one wins. Screen 500, combo at 300 of height 20,
            // list 400: 180 pixels below against 300 above, so the list is cut to 0..299.
            if (screen.height() - comboHeight - origin.y() < origin.y())
                r.setTop(0); // shortened above the combo
            else
                r = QRect(QPoint(origin.x(), origin.y() + comboHeight), QPoint(r.right(), screen.height() - 1));
            if (r.bottom() >= origin.y() && r.top() == 0)
                r.setBottom(origin.y() - 1);
        }
    }
    if (r.left() + r.width() > screen.width())
        r.moveLeft(screen.width() - r.width());
    // Comes after the right-edge shift, so a list wider than the screen starts at 0 and runs over
    // on the right.
    if (r.left() < 0)
        r.moveLeft(0);
    return r;
}

int GetCornerForRects(const QRect &comboRect, const QRect &popupRect, int screenWidth)
{
    const int below = comboRect.top() + comboRect.height() < popupRect.top() + popupRect.height() ? 1 : 0;
    const int right = popupRect.left() + popupRect.width() > comboRect.left() ? 1 : 0;
    // A combo at y 100 of height 21 with its list at 121 gives below = 1, and normally right = 1,
    // so 3; when the list touches the screen's right edge the code drops to 2.
    int code = 2 * below + right;
    if (popupRect.left() + popupRect.width() == screenWidth && (code & 1))
        code -= 1; // against the screen's right edge the grip goes left
    return code;
}

void TzdRectsList::SetRect(int index, const QRect &rect)
{
    // Skipped indexes get the same rectangle as a filler until SetRect is called for them.
    while (FRects.size() < index + 1)
        FRects.append(rect);
    FRects[index] = rect;
}

// ---- TPopupWindow ------------------------------------------------------------------

TPopupWindow::TPopupWindow(TzdCustomComboBox *combo)
    : QWidget(combo, Qt::Popup), FCombo(combo), FScrollBar(new QScrollBar(Qt::Vertical, this))
{
    setAttribute(Qt::WA_NoMouseReplay); // the click that closes the list reaches nothing else
    setMouseTracking(true);
    // Hidden explicitly because RowsArea tests isHidden(), which, unlike isVisible(), also tells
    // the bar's state before the window is shown.
    FScrollBar->hide();
    connect(FScrollBar, &QScrollBar::valueChanged, this, [this](int value) { SetTopRow(value); });
    // The list that was open closes up before this one takes its place in the reference.
    if (OpenListRef() && OpenListRef() != this)
        OpenListRef()->FCombo->CloseUp();
    OpenListRef() = this;
}

TPopupWindow::~TPopupWindow() = default;

TPopupWindow *TPopupWindow::OpenList()
{
    return OpenListRef();
}

int TPopupWindow::MRURowCount() const
{
    return int(FCombo->MRUList().size());
}

int TPopupWindow::RowCount() const
{
    return MRURowCount() + int(FCombo->Items().size());
}

// The row must lie below RowCount(); only negative rows are caught. With the MRU list {7, 2, 5},
// row 0 is item 7 and row 3 is item 0, the first of the full list.
int TPopupWindow::GetItemIndex(int row) const
{
    if (row < 0)
        return -1;
    return row < MRURowCount() ? FCombo->MRUList()[row] : row - MRURowCount();
}

// With the MRU list {7, 2, 5}, row 0 holds item 7 and its partner is row 10; asked for row 10,
// indexOf(7) leads back to row 0.
int TPopupWindow::OtherRowOfItem(int row) const
{
    const int item = GetItemIndex(row);
    if (row < MRURowCount())
        return item + MRURowCount();
    return int(FCombo->MRUList().indexOf(item));
}

void TPopupWindow::SetCurrentRow(int row)
{
    // An empty list gives the range -1..-1, so the current row becomes -1, which ScrollIntoView
    // ignores.
    FCurrentRow = qBound(-1, row, RowCount() - 1);
    ScrollIntoView(FCurrentRow);
    update();
}

// ---- scrolling -----------------------------------------------------------------------

int TPopupWindow::MaxTopRow() const
{
    // Measured with ListArea, not RowsArea, so the result does not depend on whether the scroll
    // bar it decides about is showing.
    int room = ListArea().height();
    int row = RowCount();
    // Counts back from the last row while whole rows fit: 10 rows of 16 pixels in 100 leave room
    // for 6, so the largest top row is 4.
    while (row > 0 && RowHeight(row - 1) <= room)
        room -= RowHeight(--row);
    // If even the last row is taller than the room, row still equals RowCount() and is pulled back
    // to the last row; an empty list gives 0.
    return qMin(row, qMax(0, RowCount() - 1));
}

void TPopupWindow::SetTopRow(int row)
{
    row = qBound(0, row, MaxTopRow());
    if (row == FTopRow)
        return;
    // Stored before the scroll bar is told: setValue comes back here through valueChanged, and the
    // equality test then ends the round.
    FTopRow = row;
    FScrollBar->setValue(row);
    update();
}

void TPopupWindow::ScrollIntoView(int row)
{
    if (row < 0)
        return;
    if (row < FTopRow) {
        SetTopRow(row);
        return;
    }
    int top = FTopRow;
    // Moves down one row at a time because heights differ. It stops at the latest when the row
    // itself is on top, so a row taller than the area shows its beginning.
    while (top < row && RowRect(row).bottom() > RowsArea().bottom()) {
        SetTopRow(++top);
        // SetTopRow clamped the value, so no further scrolling is possible.
        if (FTopRow != top)
            break;
    }
}

void TPopupWindow::UpdateScrollBar()
{
    const int maximum = MaxTopRow();
    FScrollBar->setRange(0, maximum);
    // The page is the number of rows on the last screenful: 10 rows with a maximum of 4 give 6.
    FScrollBar->setPageStep(qMax(1, RowCount() - maximum));
    const QRect area = ListArea();
    const int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    FScrollBar->setGeometry(area.right() - width + 1, area.top(), width, area.height());
    FScrollBar->setVisible(maximum > 0);
    // Clamps the old top row to the new maximum, for instance after the list has grown taller.
    SetTopRow(FTopRow);
}

void TPopupWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateScrollBar();
    ScrollIntoView(FCurrentRow);
}

void TPopupWindow::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y() / 120;
    // Qt reports 120 units for one notch of a usual wheel; turning it up gives +120 and moves the
    // top row back by 3.
    SetTopRow(FTopRow - 3 * steps);
    event->accept();
}

void TPopupWindow::SetCorner(int corner)
{
    FCorner = corner;
    // The strip changes sides with bit 1, which moves ListArea and so the scroll bar.
    UpdateScrollBar();
    update();
}

QRect TPopupWindow::ListArea() const
{
    const bool stripAtBottom = FCorner & 2;
    // Leaves one pixel of frame on each side. A window 200 high with the strip at the bottom has
    // rows in 1..179, the strip in 180..198 and the frame at 199.
    return QRect(1, stripAtBottom ? 1 : StripHeight + 1, width() - 2, height() - StripHeight - 2);
}

int TPopupWindow::RowHeight(int row) const
{
    int height = DesignedLineMetrics(font()).Height();
    if (FCombo->ShowCheckBoxes())
        height += 4;
    if (FCombo->Images())
        height = qMax(height, FCombo->Images()->Height() + 2);
    const bool lastMRU = row == MRURowCount() - 1;
    // Room for the double line under the last MRU row; DrawRow takes the same 3 pixels off again
    // before placing the row's contents.
    if (lastMRU)
        height += 3;
    // Runs last, with check box, image and separator already counted. Scrolling, painting and hit
    // testing each measure anew, so the handler is called often and must give the same height for
    // the same row.
    if (FCombo->OnMeasureItem)
        FCombo->OnMeasureItem(FCombo, GetItemIndex(row), row < MRURowCount(), lastMRU, height);
    return height;
}

QRect TPopupWindow::RowsArea() const
{
    QRect area = ListArea();
    if (!FScrollBar->isHidden())
        area.setRight(FScrollBar->x() - 1);
    return area;
}

QRect TPopupWindow::RowRect(int row) const
{
    // Rows above the top row get positions above the area: with 16-pixel rows, top row 2 and an
    // area starting at 1, row 4 lies at 33 and row 0 at -31.
    int top = RowsArea().top();
    for (int i = FTopRow; i < row; ++i)
        top += RowHeight(i);
    for (int i = row; i < FTopRow; ++i)
        top -= RowHeight(i);
    return QRect(RowsArea().left(), top, RowsArea().width(), RowHeight(row));
}

int TPopupWindow::RowAt(const QPoint &pos) const
{
    const QRect area = RowsArea();
    // Excludes strip, frame and a shown scroll bar, so pointing there counts as no row.
    if (!area.contains(pos))
        return -1;
    for (int row = FTopRow, top = area.top(); row < RowCount() && top <= area.bottom(); ++row) {
        const int height = RowHeight(row);
        if (pos.y() < top + height)
            return row;
        top += height;
    }
    return -1;
}

QRect TPopupWindow::CloseButtonRect() const
{
    const bool stripAtBottom = FCorner & 2;
    const int top = stripAtBottom ? height() - StripHeight : 0;
    const int size = StripHeight - 1;
    const bool gripRight = FCorner & 1;
    // Sits at the end of the strip opposite the grip.
    return QRect(gripRight ? 1 : width() - 1 - size, top + (stripAtBottom ? 0 : 1), size, size);
}

QRect TPopupWindow::GripRect() const
{
    // An empty rectangle contains no point and is not drawn, so this one test turns off both the
    // grip and resizing.
    if (!FCombo->ResizePopup())
        return {};
    const bool stripAtBottom = FCorner & 2;
    const bool gripRight = FCorner & 1;
    const int size = StripHeight - 2;
    return QRect(gripRight ? width() - 1 - size : 1, stripAtBottom ? height() - 1 - size : 1, size, size);
}

void TPopupWindow::ToggleRow(int row)
{
    const int item = GetItemIndex(row);
    FCombo->SetChecked(item, !FCombo->GetChecked(item));
    update(RowRect(row));
    // An item in the MRU list shows its mark in two rows, and both need repainting.
    const int other = OtherRowOfItem(row);
    if (other >= 0)
        update(RowRect(other));
}

// ---- painting ------------------------------------------------------------------------

void TPopupWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.fillRect(rect(), ColorToQColor(FCombo->Color()));
    const QRect area = RowsArea();
    // Keeps a partly visible last row from painting over the strip.
    painter.setClipRect(area);
    for (int row = FTopRow, top = area.top(); row < RowCount() && top <= area.bottom(); ++row) {
        DrawRow(painter, row);
        top += RowHeight(row);
    }
    painter.setClipping(false);
    DrawStrip(painter);
    painter.setPen(ColorToQColor(clWindowFrame));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges just outside the given rectangle, hence the
    // shrinking by 1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TPopupWindow::DrawRow(QPainter &painter, int row)
{
    const QRect r = RowRect(row);
    const int item = GetItemIndex(row);
    const bool mru = row < MRURowCount();
    const bool lastMRU = row == MRURowCount() - 1;
    const int h = r.height() - (lastMRU ? 3 : 0);
    const bool selected = row == FCurrentRow;
    TColor colour = mru ? FCombo->MRUListColor() : FCombo->Color();
    if (selected)
        colour = clHighlight;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), h), ColorToQColor(colour));
    int t = 0;
    if (TImageList *images = FCombo->Images()) {
        t = images->Width();
        const int image = FCombo->GetImageIndex(item);
        // Without a valid image the place stays blank, but t still counts its width, so the texts
        // line up.
        if (image >= 0 && image < images->Count())
            images->Draw(painter, r.left() + 1, r.top() + (h - images->Height()) / 2, image);
    }
    if (FCombo->ShowCheckBoxes()) {
        const QRect box(r.left() + t + 3, r.top() + (h - CheckSize) / 2, CheckSize, CheckSize);
        const QImage &strip = GetBmpCbx_XP();
        const int cell = FCombo->GetChecked(item) ? 1 : 0;
        // The strip holds square cells side by side, unchecked first; the chosen cell is scaled
        // into the box.
        painter.drawImage(box, strip, QRect(cell * strip.height(), 0, strip.height(), strip.height()));
        // Recorded in window coordinates for mouseReleaseEvent, which tells a click on the box
        // from one on the text by it.
        FCombo->CheckBoxRects().SetRect(row, box);
        // With 16-pixel images the box starts 19 pixels from the left, t becomes 35 and the text
        // starts at 38.
        t += CheckSize + 6;
    }
    painter.setPen(ColorToQColor(selected ? clHighlightText : clWindowText));
    if (FCombo->MultiLineText()) {
        TRect text{r.left() + t + 3, r.top() + 2, r.right() - 1, r.top() + h - 2};
        DrawText(painter, FCombo->Items().value(item), text,
                 DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX | DT_EXPANDTABS);
    } else {
        TRect text{r.left() + t + 3, r.top(), r.right() - 1, r.top() + h};
        DrawText(painter, FCombo->Items().value(item), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (lastMRU) {
        painter.setPen(Qt::black);
        painter.drawLine(r.left(), r.top() + h, r.right(), r.top() + h);
        painter.drawLine(r.left(), r.top() + h + 2, r.right(), r.top() + h + 2);
    }
}

void TPopupWindow::DrawStrip(QPainter &painter)
{
    const bool stripAtBottom = FCorner & 2;
    const QRect strip(1, stripAtBottom ? height() - StripHeight - 1 : 1, width() - 2, StripHeight);
    painter.fillRect(strip, ColorToQColor(clBtnFace));
    painter.setPen(ColorToQColor(clWindowFrame));
    const int line = stripAtBottom ? strip.top() : strip.bottom();
    painter.drawLine(strip.left(), line, strip.right(), line);
    const QRect grip = GripRect();
    if (!grip.isEmpty()) {
        painter.setPen(ColorToQColor(clBtnShadow));
        // In the 17-pixel grip this draws four diagonals, at 3, 7, 11 and 15.
        for (int i = 3; i < grip.width(); i += 4)
            painter.drawLine(grip.left() + i, grip.bottom(), grip.right(), grip.top() + i);
    }
    const QRect close = CloseButtonRect();
    painter.setPen(ColorToQColor(clBtnText));
    painter.drawLine(close.adjusted(5, 5, -5, -5).topLeft(), close.adjusted(5, 5, -5, -5).bottomRight());
    painter.drawLine(close.adjusted(5, 5, -5, -5).topRight(), close.adjusted(5, 5, -5, -5).bottomLeft());
}

// ---- mouse and keys ------------------------------------------------------------------

void TPopupWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (FSizing) {
        // Measured from the press and in screen coordinates, since the window's own origin moves
        // when its left or top edge is dragged.
        const QPoint delta = event->globalPosition().toPoint() - FSizeStart;
        QRect r = FGeometryAtStart;
        if (FCorner & 1)
            r.setRight(r.right() + delta.x());
        else
            r.setLeft(r.left() + delta.x());
        if (FCorner & 2)
            r.setBottom(r.bottom() + delta.y());
        else
            r.setTop(r.top() + delta.y());
        // A size below either minimum is not applied; as the next move starts again from
        // FGeometryAtStart, no error builds up.
        if (r.width() >= FCombo->MinPopupWidth() && r.height() >= FCombo->MinPopupHeight())
            setGeometry(r);
        return;
    }
    const int row = RowAt(pos);
    // Off the rows the current row stays as it was.
    if (row >= 0 && row != FCurrentRow)
        SetCurrentRow(row);
}

void TPopupWindow::mousePressEvent(QMouseEvent *event)
{
    if (!rect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event); // outside: Qt closes the popup
        return;
    }
    if (GripRect().contains(event->position().toPoint())) {
        FSizing = true;
        FSizeStart = event->globalPosition().toPoint();
        FGeometryAtStart = geometry();
    }
}

void TPopupWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Comes first, so letting go of the grip over a row or the close button triggers neither.
    if (FSizing) {
        FSizing = false;
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (CloseButtonRect().contains(pos)) {
        FCombo->CloseUp();
        return;
    }
    const int row = RowAt(pos);
    if (row < 0)
        return;
    if (FCombo->ShowCheckBoxes() && FCombo->CheckBoxRects().GetRect(row).contains(pos)) {
        ToggleRow(row);
        return;
    }
    FCombo->SetItemIndex(GetItemIndex(row));
    FCombo->CloseUp();
}

void TPopupWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FCurrentRow >= 0)
            FCombo->SetItemIndex(GetItemIndex(FCurrentRow));
        FCombo->CloseUp();
        // Puts the cursor behind the text with nothing selected. FCombo is read after CloseUp, so
        // closing must not destroy this window at once.
        FCombo->Edit()->end(false);
        break;
    case Qt::Key_Escape: FCombo->CloseUp(); break;
    // Stops at row 0 and never goes back to no selection, except in an empty list, where
    // SetCurrentRow gives -1.
    case Qt::Key_Up: SetCurrentRow(qMax(0, FCurrentRow - 1)); break;
    case Qt::Key_Down: SetCurrentRow(FCurrentRow + 1); break;
    case Qt::Key_PageUp: SetCurrentRow(qMax(0, FCurrentRow - 10)); break;
    case Qt::Key_PageDown: SetCurrentRow(FCurrentRow + 10); break;
    default:
        // Typing goes on in the combo's edit.
        QCoreApplication::sendEvent(FCombo->Edit(), event);
        // Leaves the event accepted or ignored as the edit decided.
        return;
    }
    event->accept();
}

void TPopupWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A newer list may already be registered, and its entry must stay.
    if (OpenListRef() == this)
        OpenListRef() = nullptr;
    // Closed by Qt after an outside click: the combo closes up too.
    if (FCombo->Popup() == this)
        FCombo->CloseUp();
}
