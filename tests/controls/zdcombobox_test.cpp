// The combo box: packed item values and their stored form, completion
// while typing, the MRU rows, clicks in the open list, scrolling, multi-line
// rows, outside clicks, and the list's placement.

#include "controls/zdcombobox.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

TEST(ZdComboBox, ItemsPackImageIndexAndMark)
{
    TzdComboBox combo;
    combo.SetItems({"a", "b"});
    // Mark and image share one number: (image index + 1) * 2, plus 1 when ticked. An empty slot
    // holds 0, which reads as image -1 and not ticked.
    EXPECT_EQ(combo.GetImageIndex(0), -1); // an empty slot
    EXPECT_FALSE(combo.GetChecked(0));
    combo.SetImageIndex(1, 5);
    combo.SetChecked(1, true);
    // Image 5 with a tick: (5 + 1) * 2 + 1 = 13.
    EXPECT_EQ(combo.ItemValue(1), 13);
    // Clearing the tick leaves 12, so the image index is still 5.
    combo.SetChecked(1, false);
    EXPECT_EQ(combo.GetImageIndex(1), 5);
    // An index past the last item reads as no image.
    EXPECT_EQ(combo.GetImageIndex(7), -1);
    // A negative value never counts as ticked, even an odd one such as -3.
    EXPECT_FALSE(TzdCustomComboBox::GetCheckedByInt(-3));
}

// The chart chooser as designed: six items, the first four ticked.
TEST(ZdComboBox, StoredMarksAndImagesApplyUntilTheValuesOrTheItemsRunOut)
{
    TzdComboBox combo;
    combo.SetItems({"1", "2", "3", "4", "5", "6"});
    combo.SetCheckedList({true, true, true, true, false, false});
    combo.SetImageIndexes({-1, -1, -1, -1, -1, -1, 7}); // one value too many: skipped
    EXPECT_EQ(combo.CheckedList(), QList<bool>({true, true, true, true, false, false}));
    EXPECT_EQ(combo.ImageIndexes(), QList<int>({-1, -1, -1, -1, -1, -1}));

    TzdComboBox shorter;
    shorter.SetItems({"1", "2", "3"});
    // One flag for three items: the items without a value keep their defaults, not ticked and
    // image -1.
    shorter.SetCheckedList({true});
    shorter.SetImageIndexes({4, 2});
    EXPECT_EQ(shorter.CheckedList(), QList<bool>({true, false, false}));
    EXPECT_EQ(shorter.ImageIndexes(), QList<int>({4, 2, -1}));
    // Image 4 with a tick gives (4 + 1) * 2 + 1 = 11. Applying the images after the marks must not
    // wipe the marks.
    EXPECT_EQ(shorter.ItemValue(0), 11); // both halves of one item
}

TEST(ZdComboBox, AutoSearchCompletesTheTypedTextAndSelectsTheTail)
{
    QWidget window;
    TzdComboBox combo(&window);
    combo.SetItems({"Netto", "Ertrag"});
    combo.SetAutoSearch(true);
    window.show();
    combo.Edit()->setFocus();
    // The match ignores case and the text takes the spelling of the item. The two typed letters
    // stay unselected, so the next key replaces only the tail.
    QTest::keyClicks(combo.Edit(), QStringLiteral("er"));
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.Text(), "Ertrag");
    EXPECT_EQ(combo.Edit()->selectedText(), "trag");
    // Deleting just the selected tail would bring the same completion back at once. Backspace
    // therefore shortens the typed part by one letter, from "Er" to "E", and the selection grows
    // to "rtrag".
    QTest::keyClick(combo.Edit(), Qt::Key_Backspace);
    EXPECT_EQ(combo.Text(), "Ertrag");
    EXPECT_EQ(combo.Edit()->selectedText(), "rtrag");

    combo.SetText(QString());
    // No item starts with x, so the text stays as typed and no item is chosen.
    QTest::keyClicks(combo.Edit(), QStringLiteral("x"));
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "x");

    combo.SetAutoSearch(false);
    combo.SetText(QString());
    // Without completion the item is still found once the typed text equals it.
    QTest::keyClicks(combo.Edit(), QStringLiteral("Netto"));
    EXPECT_EQ(combo.ItemIndex(), 0);
    EXPECT_EQ(combo.Text(), "Netto");
}

TEST(ZdComboBox, OnlyChoicesInTheOpenListGoIntoTheMRURows)
{
    QWidget window;
    window.resize(300, 300);
    TzdComboBox combo(&window);
    QStringList items;
    for (int i = 0; i < 8; ++i)
        items << QStringLiteral("Eintrag %1").arg(i);
    combo.SetItems(items);
    combo.SetMRUListCount(2);
    window.show();
    combo.SetItemIndex(6); // closed: no MRU entry
    // The newest choice comes first: 5 is taken, then 3, so the rows show 3 and then 5.
    for (const int item : {5, 3}) {
        combo.DropDown();
        combo.SetItemIndex(item);
        combo.CloseUp();
    }
    combo.DropDown();
    TPopupWindow *list = combo.Popup();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->MRURowCount(), 2);
    EXPECT_EQ(list->GetItemIndex(0), 3);
    EXPECT_EQ(list->GetItemIndex(1), 5);
    // The full list follows the MRU rows, so row 2 is item 0 and there are 2 + 8 = 10 rows. Items
    // 3 and 5 appear twice.
    EXPECT_EQ(list->GetItemIndex(2), 0);
    EXPECT_EQ(list->RowCount(), 10);
    EXPECT_EQ(list->OtherRowOfItem(0), 3 + 2); // ticking in the MRU row repaints the full-list row
    combo.CloseUp();
}

TEST(ZdComboBox, ACheckBoxClickKeepsTheListOpenATextClickClosesIt)
{
    QWidget window;
    window.resize(300, 300);
    TzdComboBox combo(&window);
    combo.SetItems({"Umsatz", "Ertrag", "Menge"});
    combo.SetShowCheckBoxes(true);
    window.show();
    combo.DropDown();
    TPopupWindow *list = combo.Popup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    list->repaint(); // the check-box rectangles come from painting
    // The rectangle is looked up by item and is empty until that row has been painted.
    const QRect box = combo.CheckBoxRects().GetRect(1);
    ASSERT_FALSE(box.isEmpty());
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_TRUE(combo.GetChecked(1));
    EXPECT_TRUE(combo.DroppedDown());
    // The offset of 40 pixels keeps the click on the text, away from the check box at the start of
    // the row.
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->RowRect(2).center() + QPoint(40, 0));
    EXPECT_FALSE(combo.DroppedDown());
    EXPECT_EQ(combo.ItemIndex(), 2);
}

TEST(ZdComboBox, ALongListScrollsAndKeepsTheCurrentRowInView)
{
    QWidget window;
    window.resize(300, 300);
    TzdComboBox combo(&window);
    QStringList items;
    for (int i = 0; i < 40; ++i)
        items << QStringLiteral("Eintrag %1").arg(i);
    combo.SetItems(items);
    // Chosen while the list is closed, so that opening it has to scroll down to row 30.
    combo.SetItemIndex(30);
    window.show();
    combo.DropDown();
    TPopupWindow *list = combo.Popup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    EXPECT_TRUE(list->ScrollBar()->isVisible());
    const QRect area = list->RowsArea();
    EXPECT_LE(list->RowRect(30).bottom(), area.bottom()); // the chosen row is shown
    EXPECT_GT(list->TopRow(), 0);
    // RowAt must undo RowRect in a scrolled list too, or clicks would hit the wrong item.
    EXPECT_EQ(list->RowAt(list->RowRect(30).center()), 30);

    // The keys go to the edit field, which keeps the focus while the list is open. Down moves to
    // row 31, and Page Down stops at the last row, 39.
    QTest::keyClick(combo.Edit(), Qt::Key_Down);
    QTest::keyClick(combo.Edit(), Qt::Key_PageDown);
    EXPECT_EQ(list->CurrentRow(), 39);
    EXPECT_EQ(list->TopRow(), list->MaxTopRow());
    EXPECT_LE(list->RowRect(39).bottom(), area.bottom());
    // The value of the scroll bar is the top row itself, so 0 shows the first item at the top
    // again.
    list->ScrollBar()->setValue(0);
    EXPECT_EQ(list->TopRow(), 0);
    EXPECT_EQ(list->RowAt(area.topLeft() + QPoint(5, 1)), 0);
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->RowRect(2).center());
    EXPECT_EQ(combo.ItemIndex(), 2);

    combo.SetItems({"a", "b"}); // few rows: no scroll bar
    combo.DropDown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(combo.Popup()));
    EXPECT_FALSE(combo.Popup()->ScrollBar()->isVisible());
    EXPECT_EQ(combo.Popup()->MaxTopRow(), 0);
    combo.CloseUp();
}

TEST(ZdComboBox, MultiLineRowsWrapTheirTextWithinTheMeasuredHeight)
{
    QWidget window;
    window.resize(300, 300);
    TzdComboBox combo(&window);
    combo.SetItems({QStringLiteral("Umsatz nach Monaten und Warengruppen im Vergleich zum Vorjahr"), "kurz"});
    combo.SetMultiLineText(true);
    // The handler gets the default height by reference and changes it in place; tripling it makes
    // room for three lines of text.
    combo.OnMeasureItem = [](QObject *, int, bool, bool, int &height) { height *= 3; };
    window.show();
    combo.DropDown();
    TPopupWindow *list = combo.Popup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    const QImage image = list->grab().toImage();
    const QRect first = list->RowRect(0);
    // Ink in the first and the second line of the first row.
    auto inkInBand = [&](int top, int bottom) {
        // A pixel counts as ink when its grey value is below 100. The scan starts 3 pixels inside
        // the left edge of the row.
        for (int y = top; y < bottom; ++y)
            for (int x = first.left() + 3; x < first.right(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    // The row was measured at three times the normal height, so a third of it is one line.
    const int line = first.height() / 3;
    EXPECT_TRUE(inkInBand(first.top() + 2, first.top() + line));
    // Ink in the second band shows that the text went on to a new line instead of being cut off.
    EXPECT_TRUE(inkInBand(first.top() + line + 2, first.top() + 2 * line));
    combo.CloseUp();
}

TEST(ZdComboBox, AnOutsideClickClosesTheListAndReachesNothingElse)
{
    QWidget window;
    window.resize(400, 300);
    TzdComboBox combo(&window);
    combo.SetItems({"a", "b"});
    TzdComboBox other(&window);
    // Placed well below the first box, so the open list of two rows doesn't cover the spot that is
    // clicked.
    other.move(0, 250);
    other.SetItems({"x"});
    other.SetStyle(dcsDropDownList);
    window.show();
    combo.DropDown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(combo.Popup()));
    // Through the window system, as a real click comes, so that the open
    // list sees it first.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, other.mapTo(&window, QPoint(5, 5)));
    // The click is used up by closing the list. If it were passed on, the other box would drop its
    // own list.
    EXPECT_FALSE(combo.DroppedDown());
    EXPECT_FALSE(other.DroppedDown()); // the click did not open the other list
}

TEST(ZdComboBox, ThePlacementAndTheGripCornerFollowTheScreenEdges)
{
    const QSize screen(1000, 800);
    struct TCase {
        QPoint Origin;
        QSize Size;
        QRect Expected;
        int Corner;
    };
    // The control is 21 high on a screen of 1000 by 800. From y = 700 the list would end at 721 +
    // 150 = 871, so it goes above, to 700 - 150 = 550. From x = 900 it is moved left to 1000 - 150
    // = 850. When 700 fits on neither side, the larger one wins: 800 - 321 = 479 below against 300
    // above, then 500 above against 279 below.
    const TCase cases[] = {
        {{100, 100}, {150, 150}, QRect(100, 121, 150, 150), 3},  // below, grip bottom-right
        {{100, 700}, {150, 150}, QRect(100, 550, 150, 150), 1},  // above, strip on top, grip top-right
        {{900, 100}, {150, 150}, QRect(850, 121, 150, 150), 2},  // against the right edge: grip left
        {{100, 300}, {150, 700}, QRect(100, 321, 150, 479), 3},  // more room below: shortened there
        {{100, 500}, {150, 700}, QRect(100, 0, 150, 500), 1},    // more room above: shortened above
    };
    for (const TCase &c : cases) {
        const QRect placed = GetPopupRect(c.Origin, c.Size, 21, screen);
        EXPECT_EQ(placed, c.Expected) << c.Origin.x() << "," << c.Origin.y();
        // The corner is worked out from where the list really landed, so the grip sits on the side
        // that can still be dragged.
        EXPECT_EQ(GetCornerForRects(QRect(c.Origin, QSize(145, 21)), placed, screen.width()), c.Corner)
            << c.Origin.x() << "," << c.Origin.y();
    }
}
