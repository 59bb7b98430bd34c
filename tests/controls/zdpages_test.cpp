// Notebook, page control and splitter.

#include "controls/verovecontrols.h"
#include "controls/zdnotebook.h"
#include "controls/zdpagecontrol.h"
#include "controls/zdsplitter.h"

#include <QTest>
#include <gtest/gtest.h>

// Pages register themselves with the notebook given to their constructor, so the order of the
// three new calls is the tab order that NextPage and the removals follow.
TEST(ZdNotebook, NextPageWrapsAndRemovingTheActivePageActivatesTheNext)
{
    TzdNotebook book;
    // With no pages there is nothing to wrap to, and the active page stays null.
    book.NextPage();
    EXPECT_EQ(book.ActivePage(), nullptr);
    auto *a = new TzdPage(&book);
    auto *b = new TzdPage(&book);
    auto *c = new TzdPage(&book);
    // c is last in the order, so the next step has to come round to a.
    book.SetActivePage(c);
    book.NextPage();
    EXPECT_EQ(book.ActivePage(), a);
    book.SetActivePage(b);
    // Deleting the page object is enough: the notebook must drop its pointer to b and move on to
    // c, the page behind it.
    delete b;
    EXPECT_EQ(book.ActivePage(), c);
    book.RemovePage(c); // the last one: the first follows
    EXPECT_EQ(book.ActivePage(), a);

    TzdNotebook other;
    auto *foreign = new TzdPage(&other);
    book.SetActivePage(foreign); // a page of another notebook: nothing
    EXPECT_EQ(book.ActivePage(), a);
}

// A switch refused by OnChanging leaves the old page shown and the one
// asked for hidden.
TEST(ZdNotebook, ARefusedSwitchLeavesTheOldPageShown)
{
    TzdNotebook book;
    auto *note = new TzdPage(&book);
    auto *rights = new TzdPage(&book);
    book.SetActivePage(note);
    book.show();
    int changes = 0;
    // Counts completed switches only, so a refused one must leave it at 0.
    book.OnChange = [&](QObject *) { ++changes; };
    book.OnChanging = [](QObject *, int, bool &allow) { allow = false; };
    book.SetActivePage(rights);
    EXPECT_EQ(book.ActivePage(), note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(rights->isVisible());
    EXPECT_EQ(changes, 0);
    // With the refusing handler gone, the same call goes through and is counted once.
    book.OnChanging = nullptr;
    book.SetActivePage(rights);
    EXPECT_TRUE(rights->isVisible());
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(changes, 1);
}

TEST(ZdPageControl, AltWithTheAcceleratorSelectsAVisibleTabAndFiresOnChange)
{
    QWidget window;
    TzdPageControl pages(&window);
    pages.resize(300, 200);
    auto *list = new TTabSheet;
    list->SetCaption(QStringLiteral("L&iste"));
    auto *card = new TTabSheet;
    card->SetCaption(QStringLiteral("&Kartei"));
    auto *hidden = new TTabSheet;
    hidden->SetCaption(QStringLiteral("&Notizen"));
    hidden->SetTabVisible(false);
    // The first sheet added becomes the active one without a call of SetActivePage, which the
    // check after the plain K relies on.
    for (TTabSheet *sheet : {list, card, hidden})
        pages.AddPage(sheet);
    int changes = 0;
    pages.OnChange = [&](QObject *) { ++changes; };
    window.show();
    window.activateWindow();
    // Keyboard shortcuts need an active window, so the test stops here if the window does not get
    // the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // K without Alt is ordinary input and must not switch the tab.
    QTest::keyClick(&window, Qt::Key_K);
    EXPECT_EQ(pages.ActivePage(), list);
    QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(pages.ActivePage(), card);
    EXPECT_EQ(changes, 1);
    // The third sheet owns the accelerator N, but its tab is invisible, so the key does nothing.
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(pages.ActivePage(), card);
    pages.SetActivePage(list); // in code: no OnChange
    EXPECT_EQ(changes, 1);

    // Code may activate a sheet whose tab is hidden, and hiding the whole tab bar afterwards keeps
    // that sheet active.
    pages.SetActivePage(hidden);
    HideTabs(&pages);
    EXPECT_EQ(pages.ActivePage(), hidden);
    EXPECT_FALSE(pages.tabBar()->isVisible());
}

namespace {

// A parent 300 wide with a left-aligned control of 100 and its splitter.
struct TSplitFixture {
    // Declared first because the two children take its address when they are built; it also
    // deletes them.
    QWidget Parent;
    QWidget *Control = new QWidget(&Parent);
    TzdSplitter *Splitter = new TzdSplitter(&Parent);
    int Moved = 0;
    TSplitFixture()
    {
        Parent.resize(300, 100);
        Control->setGeometry(0, 0, 100, 100);
        SetControlAlign(Control, alLeft);
        Splitter->setGeometry(100, 0, 3, 100);
        Splitter->OnMoved = [this](QObject *) { ++Moved; };
        Parent.show();
    }
    // Presses at x = 1 and moves to 1 + dx, so dx is the distance travelled. With release false
    // the drag stays open and the caller can look at the state in the middle of it.
    void Drag(int dx, bool release = true)
    {
        QTest::mousePress(Splitter, Qt::LeftButton, Qt::NoModifier, QPoint(1, 50));
        // Built by hand so that the event reports the left button as held, while the move itself,
        // as usual in Qt, names no button.
        QMouseEvent move(QEvent::MouseMove, QPointF(1 + dx, 50), Splitter->mapToGlobal(QPointF(1 + dx, 50)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Splitter, &move);
        if (release)
            QTest::mouseRelease(Splitter, Qt::LeftButton, Qt::NoModifier, QPoint(1 + dx, 50));
    }
};

} // namespace

TEST(ZdSplitter, KeepsMinSizeOnBothSidesAndSnapsWithAutoSnap)
{
    // The control starts 100 wide. 100 + 50 gives 150, 100 - 90 = 10 is raised to 30, and 500 is
    // cut to 267. With AutoSnap, 100 - 70 = 30 already closes the control to 0, while 40 stays.
    struct TCase {
        int Dx;
        bool AutoSnap;
        int Width;
    };
    // 300 - 30 - 3 (the splitter) = 267 at most.
    for (const TCase c : {TCase{50, false, 150}, TCase{-90, false, 30}, TCase{400, false, 267}, TCase{-70, true, 0},
                          TCase{-60, true, 40}}) {
        TSplitFixture f;
        f.Splitter->SetAutoSnap(c.AutoSnap);
        f.Drag(c.Dx);
        EXPECT_EQ(f.Control->width(), c.Width) << c.Dx << c.AutoSnap;
        // The control begins at x = 0, so the splitter sits exactly at its width, even when that
        // is 0.
        EXPECT_EQ(f.Splitter->x(), c.Width) << c.Dx;
    }
}

TEST(ZdSplitter, EscDuringALineDragLeavesTheControlAndStillFiresOnMoved)
{
    TSplitFixture f;
    f.Splitter->SetResizeStyle(rsLine);
    f.Drag(40, false);
    EXPECT_TRUE(f.Splitter->LineVisible());
    EXPECT_EQ(f.Control->width(), 100); // rsLine resizes only at the release
    // The key goes to the parent window, not to the splitter, and must still end the drag.
    QTest::keyClick(&f.Parent, Qt::Key_Escape);
    EXPECT_FALSE(f.Splitter->LineVisible());
    EXPECT_FALSE(f.Splitter->Sizing());
    EXPECT_EQ(f.Moved, 1);
    // The button comes up after the cancel; this late release must not apply the 40 pixels.
    QTest::mouseRelease(f.Splitter, Qt::LeftButton, Qt::NoModifier, QPoint(41, 50));
    EXPECT_EQ(f.Control->width(), 100);

    TSplitFixture update; // rsUpdate resizes while dragging
    update.Drag(40, false);
    EXPECT_EQ(update.Control->width(), 140);
    QTest::mouseRelease(update.Splitter, Qt::LeftButton, Qt::NoModifier, QPoint(41, 50));
}
