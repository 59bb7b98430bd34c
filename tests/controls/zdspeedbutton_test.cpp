// The speed button and its descendants: groups, menus, the drop part,
// committing the focused edit before a click, action links, glyph counts, the colour
// mask, the caption colour and the auto-repeat of the fast button.

#include "base/imagelist.h"
#include "base/zdactionimage.h"
#include "controls/zdcolormaskbutton.h"
#include "controls/zdfastbutton.h"
#include "controls/zdspeedbutton.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Presses and releases the left button. The default point lies near the left edge, away from the
// drop part at the right.
void Click(QWidget *button, QPoint at = QPoint(5, 5))
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

TEST(ZdSpeedButton, ClickingTheDownButtonOfAGroupReleasesItOnlyWithAllowAllUp)
{
    for (const bool allowAllUp : {false, true}) {
        QWidget panel;
        // Buttons form a group when they share a group index, here as children of one panel.
        TzdSpeedButton first(&panel), second(&panel), third(&panel);
        for (TzdSpeedButton *button : {&first, &second, &third})
            button->SetGroupIndex(1);
        // Set on one button and read from another, so the value must reach the whole group.
        first.SetAllowAllUp(allowAllUp); // shared by the group
        EXPECT_EQ(third.AllowAllUp(), allowAllUp);
        int clicks = 0;
        second.OnClick = [&](QObject *) { ++clicks; };
        Click(&first);
        Click(&second);
        EXPECT_FALSE(first.Down());
        EXPECT_TRUE(second.Down());
        // The second click on a button that is down: it comes up only if the group may be all up,
        // but OnClick fires in both cases, hence two clicks.
        Click(&second);
        EXPECT_EQ(second.Down(), !allowAllUp) << allowAllUp;
        EXPECT_EQ(clicks, 2);
    }
    TzdSpeedButton single;
    single.SetDown(true);
    EXPECT_FALSE(single.Down()); // group 0 never stays down
}

TEST(ZdSpeedButton, AButtonWithAMenuOpensItInsteadOfClicking)
{
    QWidget panel;
    panel.resize(200, 100);
    TzdSpeedButton button(&panel);
    QMenu menu;
    menu.addAction(QStringLiteral("Drucken"));
    button.SetDropdownMenu(&menu);
    int clicks = 0, drops = 0;
    button.OnClick = [&](QObject *) { ++clicks; };
    button.OnDropMenuDown = [&](QObject *) { ++drops; };
    panel.show();
    Click(&button);
    EXPECT_EQ(clicks, 0);
    // The drop event takes the place of the click; a button with a menu does not report both.
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(menu.isVisible());
    // An open popup would catch the mouse input of later tests.
    menu.hide();
}

TEST(ZdSpeedButton, ADropDownButtonOpensItsMenuOnlyInItsRight15Pixels)
{
    QWidget panel;
    TzdSpeedButton button(&panel);
    button.resize(60, 22);
    button.SetButtonStyle(bstDropDown);
    QMenu menu;
    button.SetDropdownMenu(&menu);
    int clicks = 0, drops = 0;
    button.OnClick = [&](QObject *) { ++clicks; };
    button.OnDropMenuDown = [&](QObject *) { ++drops; };
    panel.show();
    // The button is 60 wide, so the drop part begins at 60 - 15 = 45 and ends at 59, while 44 is
    // still an ordinary click. Clicks and Drops are running totals, not counts for each case.
    struct TCase {
        int X;
        int Clicks;
        int Drops;
    };
    for (const TCase c : {TCase{44, 1, 0}, TCase{45, 1, 1}, TCase{59, 1, 2}, TCase{10, 2, 2}}) {
        Click(&button, QPoint(c.X, 10));
        // Closed after each round, or the open menu would swallow the next click.
        menu.hide();
        EXPECT_EQ(clicks, c.Clicks) << c.X;
        EXPECT_EQ(drops, c.Drops) << c.X;
    }
}

TEST(ZdSpeedButton, VirtualUnfocusSendsExitAndEnterToTheFocusedEditBeforeOnClick)
{
    // The edit records the focus events it gets.
    class TRecordingEdit : public QLineEdit {
    public:
        using QLineEdit::QLineEdit;
        // Must be set before the edit gets its first focus event, because the handlers write to it
        // without asking.
        QStringList *Log = nullptr;

    protected:
        void focusOutEvent(QFocusEvent *event) override
        {
            *Log << QStringLiteral("exit");
            QLineEdit::focusOutEvent(event);
        }
        void focusInEvent(QFocusEvent *event) override
        {
            *Log << QStringLiteral("enter");
            QLineEdit::focusInEvent(event);
        }
    };
    for (const bool virtualUnfocus : {true, false}) {
        QStringList log;
        QWidget window;
        TRecordingEdit edit(&window);
        edit.Log = &log;
        TzdSpeedButton button(&window);
        button.move(0, 30);
        button.SetVirtualUnfocus(virtualUnfocus);
        button.OnClick = [&](QObject *) { log << QStringLiteral("click"); };
        window.show();
        window.activateWindow();
        edit.setFocus();
        // The focus arrives only once the window has become active, which may take a while.
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }));
        // Drops the entry made by the first focus, so the log holds only what the click causes.
        log.clear();
        Click(&button);
        // The pair of exit and enter lets the edit commit its text before OnClick runs, although
        // it has the real focus before and after. Without the setting it hears nothing of the
        // click.
        EXPECT_EQ(log, virtualUnfocus ? QStringList({"exit", "enter", "click"}) : QStringList({"click"}));
        EXPECT_TRUE(edit.hasFocus());
    }
}

TEST(ZdSpeedButton, ALinkedActionGivesTextStateAndImageAndIsTriggeredByAClick)
{
    QWidget panel;
    TImageList images(nullptr, 16, 16);
    // Three images, so that index 1 and later index 2 are both valid.
    for (const TColor colour : {clRed, clLime, clBlue}) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(ColorToQColor(colour));
        images.Add(image);
    }
    QAction action(QStringLiteral("&Weiter"));
    action.setToolTip(QStringLiteral("Nächster Datensatz"));
    SetActionImage(&action, &images, 1);
    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
    TzdSpeedButton button(&panel);
    button.SetAction(&action);
    EXPECT_EQ(button.Caption(), "&Weiter");
    EXPECT_EQ(button.toolTip(), "Nächster Datensatz");
    EXPECT_EQ(button.ImageList(), &images);
    EXPECT_EQ(button.ImageIndex(), 1);
    SetActionImage(&action, &images, 2); // the linked image follows
    EXPECT_EQ(button.ImageIndex(), 2);
    // The button takes its enabled state from the action, so the action has to be enabled again
    // before the click below can trigger it.
    action.setEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    action.setEnabled(true);
    button.click();
    EXPECT_EQ(triggered, 1);
    button.OnClick = [](QObject *) {}; // an own handler replaces the action
    button.click();
    EXPECT_EQ(triggered, 1);

    // A button with a glyph of its own keeps it unless UseButtonGlyph is off.
    TzdSpeedButton own(&panel);
    QImage glyph(16, 16, QImage::Format_ARGB32);
    glyph.fill(Qt::black);
    // The glyph is set before the action is linked, so the link finds a picture already there and
    // leaves it alone.
    own.SetGlyph(glyph);
    own.SetAction(&action);
    EXPECT_EQ(own.ImageList(), nullptr);
    // Takes effect at once, without linking the action again.
    own.SetUseButtonGlyph(false);
    EXPECT_EQ(own.ImageList(), &images);
}

TEST(ZdSpeedButton, AGroupedButtonFollowsTheCheckedStateOfItsAction)
{
    QWidget panel;
    QAction action;
    action.setCheckable(true);
    TzdSpeedButton button(&panel), other(&panel);
    for (TzdSpeedButton *b : {&button, &other})
        b->SetGroupIndex(1);
    // Needed because unchecking the action leaves the whole group up.
    button.SetAllowAllUp(true);
    button.SetAction(&action);
    action.setChecked(true);
    EXPECT_TRUE(button.Down());
    // Pressing a neighbour releases the button like any other member of the group.
    other.SetDown(true);
    EXPECT_FALSE(button.Down());
    // The button is already up and stays up. The action has to be unchecked here because Qt
    // reports setChecked only when the state changes.
    action.setChecked(false);
    EXPECT_FALSE(button.Down());
    action.setChecked(true);
    EXPECT_TRUE(button.Down());
    EXPECT_FALSE(other.Down());

    // With group index 0 a button cannot stay down, so a checked action does not press it either.
    TzdSpeedButton ungrouped(&panel);
    ungrouped.SetAction(&action);
    action.setChecked(true);
    EXPECT_FALSE(ungrouped.Down());
}

TEST(ZdSpeedButton, NumGlyphsAndMarginKeepTheirLimits)
{
    TzdSpeedButton button;
    // Too many glyphs are cut down to the limit: 7 becomes 4.
    button.SetNumGlyphs(7);
    EXPECT_EQ(button.NumGlyphs(), 4);
    button.SetMargin(3);
    // A margin of -5 is refused rather than limited, so the old value 3 remains.
    button.SetMargin(-5);
    EXPECT_EQ(button.Margin(), 3);
}

TEST(ZdSpeedButton, AutoSizeFitsTheCaption)
{
    TzdSpeedButton button;
    button.SetCaption(QStringLiteral("Speichern"));
    button.SetAutoSize(true);
    TRect extent{};
    // DT_CALCRECT only measures. The rectangle starts at 0, so Right is the width of the text.
    CalcTextRect(button.font(), QStringLiteral("Speichern"), extent, DT_SINGLELINE | DT_CALCRECT);
    // 4 pixels before the text and 3 after it, but at least 23: a text of 50 gives 57, while one
    // of 10 would give 17 and is raised to 23.
    EXPECT_EQ(button.width(), qMax(23, 4 + extent.Right + 3));
}

// A button marked for attention shows its caption red, flat or raised; a
// disabled one stays grey.
TEST(ZdSpeedButton, TheCaptionTakesTheFontColourWhileEnabled)
{
    // Counts pure red only. Smoothed letter edges are mixed colours and do not count, so the check
    // below asks for more than 10 pixels and not for an exact number.
    const auto redPixels = [](TzdSpeedButton &button) {
        const QImage image = button.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(Qt::red))
                    ++count;
        return count;
    };
    for (const bool flat : {false, true}) {
        SCOPED_TRACE(flat);
        TzdSpeedButton button;
        button.SetFlat(flat);
        button.SetCaption(QStringLiteral("Filter"));
        button.resize(80, 22);
        EXPECT_EQ(button.FontColor(), clBtnText);
        EXPECT_EQ(redPixels(button), 0);
        button.SetFontColor(clRed);
        EXPECT_GT(redPixels(button), 10);
        // The font colour is still red, but a disabled caption must not use it.
        button.setEnabled(false);
        EXPECT_EQ(redPixels(button), 0);
    }
}

TEST(ZdColorMaskSpeedButton, PaintsOnlyTheMaskColour)
{
    QImage glyph(4, 2, QImage::Format_RGB32);
    glyph.fill(QColor(0xF9, 0xF9, 0xF9));
    glyph.setPixelColor(1, 0, Qt::blue);
    // One step away from the mask colour in a single channel, to show that near matches are left
    // alone.
    glyph.setPixelColor(2, 1, QColor(0xF9, 0xF9, 0xF8));
    TzdColorMaskSpeedButton button;
    button.SetGlyph(glyph);
    EXPECT_EQ(button.PaintedGlyph(), glyph); // clNone: exactly as set
    // All three channels are equal, so the byte order of TColor makes no difference.
    button.SetMaskedColor(0xF9F9F9);
    button.SetPaintColor(clRed);
    const QImage painted = button.PaintedGlyph();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool masked = glyph.pixel(x, y) == QColor(0xF9, 0xF9, 0xF9).rgb();
            EXPECT_EQ(painted.pixel(x, y), masked ? QColor(Qt::red).rgb() : glyph.pixel(x, y)) << x << "," << y;
        }
    // Painting works on a copy; the glyph that was set keeps its mask colour.
    EXPECT_EQ(button.GetGlyph(), glyph);
}

TEST(ZdFastButton, AHeldButtonClicksAfterTheDelayThenAtTheIntervalAndOnceOnRelease)
{
    TzdFastButton button;
    button.RepeatInterval().InitialDelay = 250;
    button.RepeatInterval().Interval = 25;
    button.show();
    int clicks = 0;
    button.OnClick = [&](QObject *) { ++clicks; };
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Well below the delay of 250 ms, so the press itself must not have clicked yet.
    QTest::qWait(150);
    EXPECT_EQ(clicks, 0);
    // About 550 ms in all: after the first click at 250, the remaining 300 ms hold up to 12 more.
    // Only 4 are asked for, which leaves room for a slow machine.
    QTest::qWait(400); // 250 ms, then every 25 ms: well over three more
    // Kept because the exact number depends on timing; the release has to add exactly one to it.
    const int held = clicks;
    EXPECT_GE(held, 4);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks, held + 1);
    // Four intervals long, so a repeat still running would show.
    QTest::qWait(100);
    EXPECT_EQ(clicks, held + 1); // the release stopped the repeat

    // Released before the delay: only the release's click.
    clicks = 0;
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::qWait(100);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The press was 400 ms ago by the end of this wait, so a delay of 250 ms that was not
    // cancelled would have clicked by then.
    QTest::qWait(300);
    EXPECT_EQ(clicks, 1);
}
