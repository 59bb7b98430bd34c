#include "base/zdmsgboxlayout.h"
#include "base/zdsysutils.h"

#include <gtest/gtest.h>

namespace {

TMsgBoxRequest LayoutRequest(TMsgBoxFlags flags)
{
    return TMsgBoxRequest::Modal(nullptr, QString(), QStringLiteral("Text"), QStringLiteral("Tessaro"), flags,
                                 TPoint{-1, -1}, 0);
}

TMsgBoxMeasures Measures(QSize text = QSize(100, 13))
{
    TMsgBoxMeasures m;
    m.Text = text;
    m.WorkArea = QSize(1024, 738);
    return m;
}

const TMsgBoxLook Modern{false, true, false, false};
const TMsgBoxLook Classic{false, false, false, false};
const TMsgBoxLook Flat{true, false, false, false};

QList<int> Lefts(const TMsgBoxLayout &l)
{
    QList<int> lefts;
    for (const QRect &r : l.Buttons)
        lefts << r.x();
    return lefts;
}

} // namespace

TEST(MsgBoxLayout, LookFollowsFlagsVersionAndScheme)
{
    const auto look = [](TMsgBoxFlags flags, int version, int scheme) {
        const TMsgBoxLook l = MsgBoxLookOf(flags, version, scheme);
        return QStringLiteral("%1%2%3%4").arg(l.Flat).arg(l.Modern).arg(l.Themed).arg(l.Christmas);
    };
    EXPECT_EQ(look(0, wvWinVista, 1), "0100");
    EXPECT_EQ(look(0, wvWinVista, 4), "0110");
    EXPECT_EQ(look(0, wvWinXP, 4), "0000");
    EXPECT_EQ(look(MB_FLAT, wvWinVista, 4), "1000");
    EXPECT_EQ(look(MB_CHRISTMAS, wvWinXP, 4), "0101"); // Christmas: modern, never themed
}

TEST(MsgBoxLayout, ButtonRowsRightAlignedWhenModernCentredOtherwise)
{
    // Two buttons in the 250-pixel box: a row of 160 pixels.
    EXPECT_EQ(Lefts(LayoutMsgBox(LayoutRequest(MB_YESNO), Modern, Measures())), QList<int>({70, 155}));
    EXPECT_EQ(Lefts(LayoutMsgBox(LayoutRequest(MB_YESNO), Classic, Measures())), QList<int>({45, 130}));
    // Four buttons widen the box to 410.
    const TMsgBoxLayout four = LayoutMsgBox(LayoutRequest(MB_YESALLNOCANCEL), Modern, Measures());
    EXPECT_EQ(four.Client.width(), 410);
    EXPECT_EQ(Lefts(four), QList<int>({60, 145, 230, 315}));
    // OK, Abbrechen and Hilfe.
    EXPECT_EQ(LayoutMsgBox(LayoutRequest(0x4001), Modern, Measures()).Buttons.size(), 3);
    for (const QRect &r : four.Buttons)
        EXPECT_EQ(r.size(), QSize(75, 22));
}

TEST(MsgBoxLayout, HeightsPictureTextAndCheckBox)
{
    // No picture: text at 10, 10; height at least 75, buttons 27 above the bottom.
    TMsgBoxLayout l = LayoutMsgBox(LayoutRequest(MB_OK), Modern, Measures());
    EXPECT_EQ(l.Text.topLeft(), QPoint(10, 10));
    EXPECT_EQ(l.Client, QSize(250, 75));
    EXPECT_EQ(l.ButtonTop, 48);
    EXPECT_EQ(l.BandHeight, 30);

    // A picture moves the text to 55; a headline pushes it down.
    TMsgBoxMeasures m = Measures(QSize(300, 26));
    m.Picture = QSize(32, 32);
    m.Headline = QSize(120, 26);
    l = LayoutMsgBox(TMsgBoxRequest::Modal(nullptr, QStringLiteral("Kopf"), QStringLiteral("T"), QString(), 0x24,
                                           TPoint{-1, -1}, 0),
                     Classic, m);
    EXPECT_EQ(l.Picture, QRect(10, 10, 32, 32));
    EXPECT_EQ(l.Headline.topLeft(), QPoint(55, 10));
    EXPECT_EQ(l.Text.topLeft(), QPoint(55, 36));
    EXPECT_EQ(l.Client, QSize(365, 102)); // text right 355 + 10; bottom 62 + 40
    EXPECT_EQ(l.BandHeight, 0);

    // The never-show-again box adds a row below the buttons, with a margin
    // below it as beside it.
    l = LayoutMsgBox(LayoutRequest(0xF0000004), Modern, Measures());
    EXPECT_EQ(l.ButtonTop, 48);
    EXPECT_EQ(l.Client.height(), 97);
    EXPECT_EQ(l.CheckBox, QRect(10, 74, 228, 17));
    EXPECT_TRUE(LayoutMsgBox(LayoutRequest(MB_YESNO), Modern, Measures()).CheckBox.isEmpty());

    // A caption wider than the designed 228 pixels widens the check box, and
    // the box so that the designed 12 pixels stay free at its right.
    TMsgBoxMeasures wide = Measures();
    wide.CheckBoxWidth = 245;
    l = LayoutMsgBox(LayoutRequest(0xF0000004), Modern, wide);
    EXPECT_EQ(l.CheckBox.width(), 245);
    EXPECT_EQ(l.Client.width(), 267);
}

TEST(MsgBoxLayout, FlatLookHasTitleLineAndNoButtonRowWithoutButtons)
{
    TMsgBoxMeasures m = Measures();
    m.Title = QSize(60, 13);
    const TMsgBoxLayout status =
        LayoutMsgBox(TMsgBoxRequest::Status(nullptr, QString(), QStringLiteral("Bitte warten"), QString(), 0), Flat, m);
    EXPECT_EQ(status.Title, QRect(10, 4, 230, 13));
    EXPECT_EQ(status.TopLine, QRect(1, 20, 248, 1));
    EXPECT_EQ(status.Text.topLeft(), QPoint(10, 27));
    EXPECT_TRUE(status.Buttons.isEmpty());
    EXPECT_EQ(status.Client.height(), 80 - 22); // text bottom 40 + 40, no button row

    const TMsgBoxLayout flat = LayoutMsgBox(LayoutRequest(0xF0000001), Flat, m);
    EXPECT_EQ(flat.ButtonTop, flat.Client.height() - 19 - 29);
    EXPECT_EQ(flat.CheckBox.y(), flat.Client.height() - 17 - 6);
    EXPECT_EQ(flat.CheckBox.y() - flat.ButtonTop, 25); // the designed row below the buttons
}

TEST(MsgBoxLayout, TextsTooLargeForTheScreenScroll)
{
    // 200 lines of 13 pixels do not fit into a work area 738 pixels high.
    const TMsgBoxLayout l = LayoutMsgBox(LayoutRequest(MB_OK), Modern, Measures(QSize(300, 2600)));
    ASSERT_TRUE(l.Scrolls);
    EXPECT_EQ(l.Client, QSize(337, 668)); // width 320 plus 17 for the scroll bar; 738 - 70
    EXPECT_EQ(l.ScrollBox, QRect(10, 10, 317, 668 - 10 - 37));
    EXPECT_EQ(l.Text.topLeft(), QPoint(0, 0));
    EXPECT_EQ(l.ButtonTop, 668 - 27);

    // Too wide: the box is cut to the work area less 20.
    const TMsgBoxLayout wide = LayoutMsgBox(LayoutRequest(MB_OK), Classic, Measures(QSize(1500, 13)));
    ASSERT_TRUE(wide.Scrolls);
    EXPECT_EQ(wide.Client.width(), 1004);
    EXPECT_EQ(wide.ScrollBox.height(), wide.Client.height() - 10 - 32);

    EXPECT_FALSE(LayoutMsgBox(LayoutRequest(MB_OK), Modern, Measures(QSize(300, 700))).Scrolls);
}

TEST(MsgBoxLayout, TwoColumnsSideBySideWithAGap)
{
    TMsgBoxMeasures m = Measures(QSize(40, 26));
    m.SecondColumn = QSize(50, 26);
    m.ColumnGap = 3;
    TMsgBoxLayout l = LayoutMsgBox(LayoutRequest(MB_TWOCOLUMNS), Modern, m);
    EXPECT_EQ(l.SecondColumn, QRect(53, 10, 50, 26));
    m.WorkArea = QSize(80, 600); // too narrow: both scroll, the gap stays
    l = LayoutMsgBox(LayoutRequest(MB_TWOCOLUMNS), Modern, m);
    ASSERT_TRUE(l.Scrolls);
    EXPECT_EQ(l.SecondColumn, QRect(43, 0, 50, 26));
}
