// The colour picker button and its palette: layout, keys, the choices and
// the custom colours of the full dialog.

#include "base/zdmsgboxscript.h"
#include "controls/zdcolorpicker.h"

#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Runs what to do with the palette once it is open, then clicks the button.
struct TPickerRun {
    TzdColorPickerSpeedButton Button;
    QList<TColor> Changes;

    TPickerRun()
    {
        // Set before the handler is attached; red is the colour the tests compare with to see
        // whether a choice was made.
        Button.SetPaintColor(clRed);
        Button.OnChangeColor = [this](QObject *, TColor color) { Changes << color; };
    }

    // The button's click returns only after the palette has closed, so the action runs from inside
    // it. Each action must close the palette by a choice, a cancel or hiding it, or the click
    // would not come back.
    void Click(std::function<void(TfrmColorPicker &)> action)
    {
        // Must be queued before the click: the zero timer fires in the event loop that runs while
        // the palette is open.
        QTimer::singleShot(0, [action] {
            TfrmColorPicker *picker = ActiveColorPicker();
            ASSERT_NE(picker, nullptr);
            action(*picker);
        });
        Button.click();
        // The palette must be gone by now, whichever way the action closed it.
        EXPECT_EQ(ActiveColorPicker(), nullptr);
    }
};

} // namespace

TEST(ColorPicker, ResetButtonOnlyWithADefaultColourAndTheAdvancedButtonThenFullWidth)
{
    TfrmColorPicker picker;
    picker.SetColorMode(cm40);
    picker.SetShowAdvancedBtn(true);
    const QRect bar = picker.ColorBarRect();
    EXPECT_EQ(picker.SquareCount(), 40);
    // The 40 squares lie in 5 rows of 8, so the bar is five squares high.
    EXPECT_EQ(bar.height(), 5 * picker.Square(0)->height());
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row under the
    // bar. The button there is 22 high, and the 2 in the next checks is the margin of the palette.
    EXPECT_EQ(picker.AdvancedButton()->geometry(), QRect(bar.left(), bar.bottom() + 1, bar.width(), 22));
    EXPECT_EQ(picker.height(), bar.bottom() + 1 + 22 + 2);
    EXPECT_EQ(picker.width(), bar.right() + 1 + 2);
    picker.SetShowResetBtn(true);
    // With both buttons shown each takes half of the bar, Advanced on the left and Reset starting
    // at the middle.
    EXPECT_EQ(picker.AdvancedButton()->width(), bar.width() / 2);
    EXPECT_EQ(picker.ResetButton()->x(), bar.left() + bar.width() / 2);
    picker.SetCaption(QStringLiteral("Startfarbe"));
    EXPECT_EQ(picker.Caption(), QStringLiteral("Startfarbe"));

    TPickerRun run;
    // No default colour has been set on this button, so its palette hides Reset and gives Advanced
    // the full width again.
    run.Click([](TfrmColorPicker &open) {
        EXPECT_TRUE(open.ResetButton()->isHidden());
        EXPECT_EQ(open.AdvancedButton()->width(), open.ColorBarRect().width());
        open.Cancel();
    });
}

TEST(ColorPicker, KeysMoveThePressedSquareAndOnlyEnterChooses)
{
    // Squares count from 0 in rows of 8, so 19 is row 2, column 3. Home and End go to the ends of
    // that row, 16 and 23; Page Up and Page Down go to the first and last row in the same column,
    // 3 and 4 * 8 + 3 = 35. A step that would leave the grid gives -1 instead of wrapping.
    const struct {
        int Key, From, To;
    } moves[] = {{Qt::Key_Home, 19, 16},   {Qt::Key_PageDown, 19, 35}, {Qt::Key_End, 19, 23}, {Qt::Key_PageUp, 19, 3},
                 {Qt::Key_Up, 3, -1},       {Qt::Key_Left, 0, -1},      {Qt::Key_Right, 39, -1}, {Qt::Key_Down, 35, -1},
                 {Qt::Key_Down, 19, 27}};
    for (const auto &m : moves)
        EXPECT_EQ(TfrmColorPicker::NavigateSquare(m.Key, m.From, 8, 40), m.To) << m.Key << " from " << m.From;

    TPickerRun run;
    run.Click([](TfrmColorPicker &picker) {
        picker.PressSquare(19); // the middle of the third row
        QTest::keyClick(&picker, Qt::Key_Home);
        EXPECT_EQ(picker.PressedSquare(), 16);
        // A result of 0 means the palette is still open: moving the pressed square chooses
        // nothing.
        EXPECT_EQ(picker.ModalResult(), 0);
        picker.PressSquare(19);
        QTest::keyClick(&picker, Qt::Key_PageDown);
        EXPECT_EQ(picker.PressedSquare(), 35);
        QTest::keyClick(&picker, Qt::Key_Return);
    });
    // One change for the whole visit shows that the moves by Home and Page Down were not reported,
    // only the choice by Return.
    ASSERT_EQ(run.Changes.size(), 1);
    EXPECT_EQ(run.Button.PaintColor(), run.Changes[0]);
    EXPECT_NE(run.Changes[0], clRed);
}

TEST(ColorPicker, EscapeAndAClickOutsideChangeNothingResetTakesTheDefault)
{
    TPickerRun run;
    run.Click([](TfrmColorPicker &picker) { QTest::keyClick(&picker, Qt::Key_Escape); });
    run.Click([](TfrmColorPicker &picker) { picker.hide(); }); // as a click elsewhere closes the popup
    EXPECT_TRUE(run.Changes.isEmpty());
    EXPECT_EQ(run.Button.PaintColor(), clRed);

    // A default colour is what makes Reset appear in the palette. Choosing it is reported as a
    // change like any square.
    run.Button.DefaultColor = clWhite;
    run.Click([](TfrmColorPicker &picker) {
        EXPECT_FALSE(picker.ResetButton()->isHidden());
        picker.ResetButton()->click();
    });
    EXPECT_EQ(run.Changes, QList<TColor>{clWhite});
    EXPECT_EQ(run.Button.PaintColor(), clWhite);

    // OnClick replaces the palette.
    int clicks = 0;
    run.Button.OnClick = [&clicks](QObject *) { ++clicks; };
    // Clicked directly, without the Click helper, because no palette opens now and the helper's
    // action would find none.
    run.Button.click();
    EXPECT_EQ(clicks, 1);
}

TEST(ColorPicker, FullDialogStartsWithThePressedColourAndItsCustomColoursAreKeptAfterACancel)
{
    TScriptedAnswerer answers;
    TPickerRun run;
    // Setting the colour from the program does not call OnChangeColor; the list at the end of the
    // test holds only the colour from the dialog.
    run.Button.SetPaintColor(clNavy);
    // The answer must be ready before the palette opens, as the Advanced button asks the full
    // dialog at once.
    answers.AnswerColor(0x123456);
    run.Click([](TfrmColorPicker &picker) {
        // The colour is compared only when a square is pressed; without one the -1 makes the check
        // fail. Navy is among the squares, so the palette starts on it.
        EXPECT_EQ(picker.PressedSquare() >= 0 ? picker.DefaultResult() : -1, qint64(clNavy));
        picker.AdvancedButton()->click();
    });
    EXPECT_EQ(run.Button.PaintColor(), TColor(0x123456));
    EXPECT_EQ(answers.Asked().last().Kind, TAskedQuestion::ColorDialog);

    run.Click([](TfrmColorPicker &picker) {
        TStringList customs;
        customs.Add(QStringLiteral("ColorA=FF8000"));
        picker.ColorDialog().SetCustomColors(customs); // defined in the full dialog
        // Cancelling gives up the choice but still hands the custom colours back to the button, so
        // the list of changes stays at one entry.
        picker.Cancel();
    });
    EXPECT_EQ(run.Button.CustomColors().Values(QStringLiteral("ColorA")), QStringLiteral("FF8000"));
    EXPECT_EQ(run.Changes, QList<TColor>{0x123456});
}

// The button looks pressed while its palette is open, which sits fixed under
// it; a centred palette can be dragged by its title.
TEST(ColorPicker, ButtonPressedWhileOpenAndOnlyACentredPaletteMoves)
{
    TPickerRun run;
    run.Button.move(50, 50); // the palette opens at the button, not centred
    // Capturing by reference is fine here, since Click returns only after the action has run.
    run.Click([&run](TfrmColorPicker &picker) {
        EXPECT_EQ(run.Button.State(), stDown);
        EXPECT_FALSE(picker.Movable());
        picker.Cancel();
    });
    EXPECT_EQ(run.Button.State(), stUp);

    TfrmColorPicker centred;
    // The point (0, 0) stands for a centred palette, which is why the button above was first moved
    // away from it.
    centred.SetPosition(QPoint(0, 0));
    EXPECT_TRUE(centred.Movable());
}
