/*
 * Tests a control that works as a check box or as a radio button, covering its mark, its events
 * and its painting. Marks are changed through the program, the mouse, the keyboard or a caption
 * accelerator, and the tests compare the mark with the number of OnClick calls, since the two
 * don't always move together. Further tests follow the state to the cell it selects in an image
 * strip, and the caption and glyph to the size of the control. The local helpers swap the sound
 * output for counters, supply a strip with more styles and wait for a window to become active,
 * which the keyboard and focus tests need.
 */
#include "base/zdres.h"
#include "base/zdxputils.h"
#include "controls/zdcheckbox.h"
#include "controls/zdsound.h"
#include "gallery.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the sounds and beeps while it lives; nothing sounds.
class TBeepCounter {
public:
    TBeepCounter()
    {
        // Returning false tells the sound code that the file was not played, so it goes on to the
        // beep, which the second callback records. Both callbacks hold a pointer to this object.
        SetSoundOutput({[this](const QString &) { ++Sounds; return false; },
                        [this](TzdBeepKind kind) { Beeps.append(kind); return true; }});
    }
    // The output is shared by the whole program, so the callbacks must be dropped before the
    // object they point to is gone.
    ~TBeepCounter() { SetSoundOutput({}); }
    int Sounds = 0;
    QList<TzdBeepKind> Beeps;
};

// A box painted from the five-style XP radio strip.
class TXPRadio : public TzdCheckBox {
public:
    using TzdCheckBox::TzdCheckBox;
    // Swapping the strip is enough to widen the range of styles, because SetStyle checks its
    // argument against the strip in use.
    const QImage &GetDrawingBitmap() const override { return GetBmpRbt_XP(); }
};

void ShowActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    // Key and focus tests need an active window. A failed ASSERT leaves only this helper; the
    // calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace

TEST(CheckBox, RadioGroupKeepsOneChecked)
{
    QWidget panel;
    auto *first = new TzdCheckBox(&panel);
    auto *second = new TzdCheckBox(&panel);
    auto *otherGroup = new TzdCheckBox(&panel);
    for (TzdCheckBox *box : {first, second, otherGroup})
        box->SetCheckType(ctRadioButton);
    // Boxes exclude each other only within one group index under the same parent. The other two
    // stay in group 1, which a radio button gets by default.
    otherGroup->SetGroupIndex(2);
    EXPECT_EQ(first->GroupIndex(), 1);
    EXPECT_FALSE(first->AllowAllUp());
    int firstClicks = 0;
    int secondClicks = 0;
    first->OnClick = [&firstClicks](QObject *) { ++firstClicks; };
    first->SetChecked(true);
    otherGroup->SetChecked(true);
    EXPECT_EQ(firstClicks, 1); // setting the mark fires OnClick
    second->OnClick = [&secondClicks](QObject *) { ++secondClicks; };

    second->SetChecked(true);
    EXPECT_FALSE(first->Checked());
    EXPECT_EQ(firstClicks, 1); // cleared by the group without its event
    EXPECT_TRUE(otherGroup->Checked());
    EXPECT_EQ(secondClicks, 1);

    // Clicking the marked radio button can't clear it, because AllowAllUp is false, yet it still
    // fires OnClick: the count goes from 1 to 2.
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(second->Checked());
    EXPECT_EQ(secondClicks, 2);

    second->SetCheckType(ctCheckBox); // a check box leaves its group
    EXPECT_EQ(second->GroupIndex(), 0);
    // With group index 0 nothing holds the mark any more, so the same click that kept it above now
    // clears it.
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_FALSE(second->Checked());
}

TEST(CheckBox, ClicksKeysAndDoubleClicks)
{
    QWidget window;
    auto *box = new TzdCheckBox(&window);
    box->SetCaption(QStringLiteral("Aktiv"));
    int clicks = 0;
    box->OnClick = [&clicks](QObject *) { ++clicks; };
    ShowActive(window);
    box->setFocus();

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
    // Space toggles, while Plus only sets and Minus only clears. OnClick follows a change here, so
    // the count goes 2, 3, 3, 4 over the next three keys.
    QTest::keyClick(box, Qt::Key_Plus);
    EXPECT_TRUE(box->Checked());
    QTest::keyClick(box, Qt::Key_Plus, Qt::KeypadModifier); // already set: no event
    EXPECT_EQ(clicks, 3);
    QTest::keyClick(box, Qt::Key_Minus);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 4);

    // A double click as the window system delivers it: press, release,
    // press, double click, release; the double click is the second click.
    QTest::mouseClick(box, Qt::LeftButton);
    // This press and the double click that follows must count as one click together. The full
    // click before makes 5 and sets the mark; this one makes 6 and clears it again.
    QTest::mousePress(box, Qt::LeftButton);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &doubleClick);
    QTest::mouseRelease(box, Qt::LeftButton);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 6);
}

TEST(CheckBox, ReadOnlyBeepsAndKeepsTheMarkButStillClicks)
{
    TBeepCounter beeps;
    QWidget window;
    auto *box = new TzdCheckBox(&window);
    box->SetReadOnly(true);
    box->SetReadOnlyBeep(true);
    int clicks = 0;
    box->OnClick = [&clicks](QObject *) { ++clicks; };
    ShowActive(window);
    box->setFocus();
    // Read-only blocks the change of the mark but not the event: the box stays clear, OnClick
    // fires once and a warning beep is recorded. Plus below adds the second beep.
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(box, Qt::Key_Plus);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(beeps.Beeps, QList<TzdBeepKind>({bkWarning, bkWarning})); // the exclamation sound
    box->SetChecked(true); // the program may still set it
    EXPECT_TRUE(box->Checked());
}

TEST(CheckBox, StateAndImageCells)
{
    QWidget window;
    window.resize(200, 100);
    auto *box = new TzdCheckBox(&window);
    box->move(50, 50); // away from the mouse, which would make it hot
    box->SetChecked(true);
    // The image cell follows state and look together. A checked box uses cell 1 normally, 3 when
    // disabled and 5 when hot.
    EXPECT_EQ(box->State(), cbsChecked);
    EXPECT_EQ(box->GetImageIndex(), 1);
    // Disabling makes State report grayed although the mark was set, and the cell is still the one
    // for a checked box.
    box->setEnabled(false);
    EXPECT_EQ(box->State(), cbsGrayed);
    EXPECT_EQ(box->GetImageIndex(), 3);
    box->setEnabled(true);
    box->SetState(cbsGrayed); // grayed clears the mark
    EXPECT_FALSE(box->Checked());
    // Toggling from grayed goes to checked, since grayed counts as not checked.
    box->Toggle();
    EXPECT_TRUE(box->Checked());

    // Focused without caption: the hot cell stands in for the focus frame.
    ShowActive(window);
    box->setFocus();
    EXPECT_EQ(box->GetImageIndex(), 5);
    box->SetCaption(QStringLiteral("Mit Text"));
    // With a caption there is text to carry the focus frame, so the box returns to its normal cell
    // although it still has the focus.
    EXPECT_EQ(box->GetImageIndex(), 1);
}

TEST(CheckBox, StyleOutsideTheStripBecomesOne)
{
    TzdCheckBox box;
    EXPECT_EQ(StripStyleCount(GetBmpCbx_Vista()), 4);
    box.SetStyle(4);
    EXPECT_EQ(box.Style(), 4);
    // The strip has 4 styles, so 5 is out of range. It falls back to 1 and isn't clamped to 4; 0
    // does the same.
    box.SetStyle(5);
    EXPECT_EQ(box.Style(), 1);
    box.SetStyle(0);
    EXPECT_EQ(box.Style(), 1);
    TXPRadio radio;
    // The same value 5 is kept here because this strip has five styles.
    radio.SetStyle(5);
    EXPECT_EQ(radio.Style(), 5);
}

TEST(CheckBox, AutoSizeFromBoxAndCaption)
{
    TzdCheckBox box;
    box.SetCaption(QStringLiteral("x"));
    box.SetCaption(QString());
    // Without a caption the control is just the box, 13 wide, with a minimum height of 17.
    EXPECT_EQ(box.size(), QSize(13, 17));
    box.SetCaption(QStringLiteral("Vorname"));
    // The width of 10000 keeps DT_WORDBREAK from wrapping the caption, so Right and Bottom come
    // back as the size of a single line.
    TRect text{0, 0, 10000, 0};
    CalcTextRect(box.font(), QStringLiteral("Vorname"), text, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    // The width is the 13 of the box, the text width and 4 more; the height is the larger of 17
    // and the text height plus 4.
    EXPECT_EQ(box.size(), QSize(13 + text.Right + 1 + 4, qMax(17, text.Bottom + 4)));

    QImage big(20, 24, QImage::Format_RGB32);
    big.fill(Qt::white);
    box.SetGlyphChecked(big);
    // A glyph replaces the 13 by its own width of 20, and its height of 24 now sets the height of
    // the control.
    EXPECT_EQ(box.size(), QSize(20 + text.Right + 1 + 4, 24));
}

TEST(CheckBox, PaintsTheStripCellOfItsState)
{
    // The classic scheme selects the strip that the expected picture is cut from below.
    TzdVisualStyleScope classic(wsNone);
    TzdCheckBox box;
    box.SetFlat(false);
    box.SetStyle(2);
    box.SetChecked(true);
    const QImage image = RenderWidget(box);
    const QImage &strip = GetBmpCbx();
    // Each style takes 6 cells of 14 pixels. Style 2, checked, is (2 - 1) * 6 + 1 = 7, so the cell
    // starts at x = 98.
    const int cell = (2 - 1) * 6 + 1;
    QImage expected(14, 14, QImage::Format_RGB32);
    expected.fill(ColorToQColor(clBtnFace));
    {
        // The inner block ends the painter before the picture is compared.
        QPainter painter(&expected);
        painter.drawImage(0, 0, strip.copy(cell * 14, 0, 14, 14));
    }
    EXPECT_EQ(image.copy(0, 2, 14, 14), expected);
}

TEST(CheckBox, AcceleratorFocusesAndToggles)
{
    QWidget window;
    auto *box = new TzdCheckBox(&window);
    box->SetCaption(QStringLiteral("&Bar"));
    auto *other = new TzdCheckBox(&window);
    other->move(0, 30);
    ShowActive(window);
    // The focus starts on the other box, so the check below proves that the accelerator moved it.
    // The key goes to the window and finds its box through the & in the caption.
    other->setFocus();
    QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(box->Checked());
}
