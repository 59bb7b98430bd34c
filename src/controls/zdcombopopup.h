#pragma once
// TPopupWindow: the drop-down list of TzdComboBox. A popup window (it never
// takes activation; a click anywhere else closes it and is swallowed) with
// the MRU rows above the full item list, an image, a check box and the text
// in every row, and a strip with a size grip and a close button on the side
// away from the combo box. Rows follow the mouse; a click on a row's check
// box toggles its mark and keeps the list open, a click on its text selects
// the item and closes the list. Rows that do not fit scroll (scroll bar,
// wheel, and the current row is always scrolled into view).
//
// Placement (GetPopupRect) and the grip's corner (GetCornerForRects) are
// free functions over rectangles, so that they can be checked for every
// screen position.

#include "base/zdgraphics.h"

#include <QList>
#include <QRect>
#include <QWidget>

class QScrollBar;
class TzdCustomComboBox;

// Where the list goes for the combo at origin (its top-left corner on the
// screen) with the wanted size: below the combo, else above it, shortened
// where neither fits, shifted left to stay on the screen.
QRect GetPopupRect(const QPoint &origin, const QSize &size, int comboHeight, const QSize &screen);
// 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right: bit 1 set when the
// list lies below the combo (strip at the bottom), bit 0 when the grip is at
// the right; a list against the screen's right edge has its grip at the left.
int GetCornerForRects(const QRect &comboRect, const QRect &popupRect, int screenWidth);

// A list of rectangles that grows on demand (the check boxes of the rows).
class TzdRectsList {
public:
    void SetRect(int index, const QRect &rect);
    // The empty rectangle beyond the end.
    QRect GetRect(int index) const { return FRects.value(index); }
    void Clear() { FRects.clear(); }
    int Count() const { return int(FRects.size()); }

private:
    QList<QRect> FRects;
};

class TPopupWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int StripHeight = 19;

    explicit TPopupWindow(TzdCustomComboBox *combo);
    ~TPopupWindow() override;

    // The item shown in a row (MRU rows first).
    int GetItemIndex(int row) const;
    int RowCount() const;
    int MRURowCount() const;
    int CurrentRow() const { return FCurrentRow; }
    void SetCurrentRow(int row);
    int RowHeight(int row) const;
    QRect RowRect(int row) const;
    int RowAt(const QPoint &pos) const;
    // The first row shown; rows above it are scrolled away.
    int TopRow() const { return FTopRow; }
    void SetTopRow(int row);
    // The largest first row: from it on the last rows fill the list.
    int MaxTopRow() const;
    // The area the rows are drawn in (without strip and scroll bar).
    QRect RowsArea() const;
    QScrollBar *ScrollBar() const { return FScrollBar; }
    int Corner() const { return FCorner; }
    void SetCorner(int corner);
    QRect CloseButtonRect() const;
    QRect GripRect() const;
    // The other row of the item (its full-list row for an MRU row, its
    // first MRU row for a full-list row; -1 when none).
    int OtherRowOfItem(int row) const;
    void ToggleRow(int row);
    // The open list of the program (one at a time).
    static TPopupWindow *OpenList();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QRect ListArea() const;
    void UpdateScrollBar();
    void ScrollIntoView(int row);
    void DrawRow(QPainter &painter, int row);
    void DrawStrip(QPainter &painter);

    TzdCustomComboBox *FCombo;
    int FCurrentRow = -1;
    int FTopRow = 0;
    QScrollBar *FScrollBar;
    int FCorner = 3;
    bool FSizing = false;
    QPoint FSizeStart;
    QRect FGeometryAtStart;
};
