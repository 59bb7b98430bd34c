/*
 * Checks a panel's defaults, the room it leaves for children, its bevels, caption and gradient,
 * and its mouse and resize events. The painting tests set up a panel, turn it into an image with
 * Render and then read single pixels with PixelAt or look for text with InkRows; kUnder is the
 * colour found where the panel painted nothing. Under themes a panel leaves its inside to the
 * parent, so tests of the fill switch ParentBackground off first. The expected greys depend on the
 * Windows scheme, which TzdVisualStyleScope changes for a block, and on the import tool switch,
 * which has to be set back by hand.
 */
#include "base/zdfonts.h"
#include "controls/zdpanel.h"
#include "base/zdxputils.h"
#include "../base/pixels.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Rows that hold dark (text) pixels.
QPair<int, int> InkRows(const QImage &image)
{
    // Both stay -1 when no row holds ink, which the callers use to tell that no caption was drawn.
    int first = -1;
    int last = -1;
    // Two columns at either side are left out, so the vertical bevel lines cannot count as text.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (first < 0)
                    first = y;
                last = y;
                // One dark pixel settles the row, so the search goes on with the next one.
                break;
            }
    return {first, last};
}

} // namespace

TEST(Panel, Defaults)
{
    TzdPanel panel;
    // This size gives the coordinates used further down: the last column is 184 and the last row
    // 40.
    EXPECT_EQ(panel.size(), QSize(185, 41));
    EXPECT_EQ(panel.BevelOuter(), bvLowered);
    EXPECT_EQ(panel.BevelInner(), bvNone);
    EXPECT_EQ(panel.BevelWidth(), 1);
    EXPECT_EQ(panel.BorderWidth(), 0);
    EXPECT_EQ(panel.Color(), clBtnFace);
    EXPECT_EQ(panel.Alignment(), taCenter);
    EXPECT_EQ(panel.BevelEdges(), AllBevelEdges);
    EXPECT_TRUE(panel.ParentBackground()); // themes are on
    EXPECT_FALSE(panel.Gradient().Active());
    EXPECT_EQ(panel.Gradient().Orientation(), orHorizontal);
    EXPECT_EQ(panel.Gradient().BeginColor(), RGB(221, 234, 251));
    EXPECT_EQ(panel.Gradient().EndColor(), RGB(143, 185, 241));
    EXPECT_EQ(panel.BevelColors().LoweredColor(), clNone);

    // The scope has to begin before the second panel is built, since the default of
    // ParentBackground is checked on a panel that was never changed.
    TzdVisualStyleScope classic{wsNone};
    TzdPanel classicPanel;
    EXPECT_FALSE(classicPanel.ParentBackground());
}

TEST(Panel, ChildrenGoInsideBorderAndBevels)
{
    TzdPanel panel;
    panel.resize(100, 60);
    auto *layout = new QVBoxLayout(&panel);
    // The layout's own margins are set to zero so that each offset of the child comes from the
    // panel alone.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *child = new QWidget;
    layout->addWidget(child);

    panel.SetBevelOuter(bvNone);
    panel.SetBorderWidth(5);
    // Applies the new margins at once instead of waiting for a layout event.
    layout->activate();
    // A border of 5 on all sides leaves 100 - 10 = 90 by 60 - 10 = 50.
    EXPECT_EQ(child->geometry(), QRect(5, 5, 90, 50));

    panel.SetBorderWidth(0);
    panel.SetBevelOuter(bvLowered);
    panel.SetBevelInner(bvRaised);
    panel.SetBevelWidth(2);
    panel.SetBevelEdges(beTop);
    layout->activate();
    EXPECT_EQ(child->geometry(), QRect(0, 4, 100, 56)); // two bevels of 2 on the top only

    // Both bevels are still set, but without an edge to stand on they take no room.
    panel.SetBevelEdges({});
    layout->activate();
    EXPECT_EQ(child->geometry(), QRect(0, 0, 100, 60));
}

TEST(Panel, BevelColoursFollowTheScheme)
{
    // The classic scheme expects the system colour itself, while the XP schemes share one fixed
    // shadow and the Aero schemes another.
    struct Case {
        TzdWindowsScheme scheme;
        TColor shadow;
    };
    for (const Case &c : {Case{wsNone, clBtnShadow}, Case{wsLunaBlue, 10263442}, Case{wsLunaSilver, 10263442},
                          Case{wsAeroBlue, 13743257}, Case{wsAeroSilver, 13743257}}) {
        // Lives for one round of the loop, so the schemes do not pile up.
        TzdVisualStyleScope scope{c.scheme};
        TzdPanel panel;
        TColor top = 0;
        TColor bottom = 0;
        // A lowered bevel is dark at the top and light at the bottom; a raised one swaps the two.
        panel.AdjustColors(bvLowered, top, bottom);
        EXPECT_EQ(top, c.shadow) << int(c.scheme);
        EXPECT_EQ(bottom, clBtnHighlight);
        panel.AdjustColors(bvRaised, top, bottom);
        EXPECT_EQ(top, clBtnHighlight);
        EXPECT_EQ(bottom, c.shadow);
        panel.AdjustColors(bvSpace, top, bottom); // any other bevel is drawn as raised
        EXPECT_EQ(bottom, c.shadow);
    }
}

TEST(Panel, ImportToolShadowIsAlwaysTheXpGrey)
{
    SetImportToolColours(true);
    // Without the switch these two schemes give different shadows, clBtnShadow and 13743257, so
    // equal results show that the scheme is ignored.
    for (TzdWindowsScheme scheme : {wsNone, wsAeroBlue}) {
        TzdVisualStyleScope scope{scheme};
        EXPECT_EQ(TzdCustomPanel::SchemeShadowColor(), TColor(10263442));
    }
    // The switch is global and would change the colours in later tests. The checks above are
    // EXPECT, not ASSERT, so this line is reached even when one of them fails.
    SetImportToolColours(false);
}

TEST(Panel, LoweredBevelOnTheTopEdgeOnly)
{
    TzdPanel panel;
    panel.SetParentBackground(false);
    panel.SetBevelEdges(beTop);
    const QImage image = Render(panel);
    EXPECT_EQ(PixelAt(image, 0, 0), TColor(10263442));
    EXPECT_EQ(PixelAt(image, 100, 0), TColor(10263442));
    // Columns 0 and 184 and row 40 would belong to the left, right and bottom edges; they show the
    // plain fill because only beTop is set.
    EXPECT_EQ(PixelAt(image, 0, 20), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, 184, 20), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, 100, 40), ColorToRGB(clBtnFace));
}

TEST(Panel, SetBevelColourDrawsAOneColourFrame)
{
    TzdPanel panel;
    panel.SetParentBackground(false);
    // A colour other than clNone replaces both the shadow and the highlight, so all four sides
    // come out alike.
    panel.BevelColors().SetLoweredColor(clRed);
    const QImage image = Render(panel);
    // The four corners and a point on each side; one pixel further in, the fill must begin again.
    for (QPoint p : {QPoint(0, 0), QPoint(0, 40), QPoint(184, 0), QPoint(184, 40), QPoint(90, 0), QPoint(90, 40),
                     QPoint(0, 20), QPoint(184, 20)})
        EXPECT_EQ(PixelAt(image, p.x(), p.y()), clRed) << p.x() << "," << p.y();
    EXPECT_EQ(PixelAt(image, 1, 1), ColorToRGB(clBtnFace));
}

TEST(Panel, RaisedOuterAndLoweredInnerBevelsWithBorder)
{
    TzdPanel panel;
    panel.SetParentBackground(false);
    panel.SetColor(clWhite);
    panel.SetBevelOuter(bvRaised);
    panel.SetBevelInner(bvLowered);
    // From the left: outer bevel in column 0, border in columns 1 and 2, inner bevel in column 3.
    // Mirrored on the right, the inner bevel lies in column 184 - 3 = 181.
    panel.SetBorderWidth(2);
    const QImage image = Render(panel);
    EXPECT_EQ(PixelAt(image, 0, 10), ColorToRGB(clBtnHighlight)); // outer: raised, left edge light
    EXPECT_EQ(PixelAt(image, 184, 10), TColor(10263442));         // right edge shadow
    EXPECT_EQ(PixelAt(image, 1, 10), clWhite);                     // border in Color
    EXPECT_EQ(PixelAt(image, 3, 10), TColor(10263442));            // inner: lowered, left edge shadow
    EXPECT_EQ(PixelAt(image, 181, 10), ColorToRGB(clBtnHighlight));
}

TEST(Panel, ThemedParentBackgroundLeavesTheInsideUnpainted)
{
    TzdPanel panel; // ParentBackground under themes
    const QImage image = Render(panel);
    // The middle keeps the colour that was there before the panel was drawn.
    EXPECT_EQ(PixelAt(image, 90, 20), kUnder);
    EXPECT_EQ(PixelAt(image, 0, 0), TColor(10263442)); // the bevel is drawn all the same

    panel.SetParentBackground(false);
    EXPECT_EQ(PixelAt(Render(panel), 90, 20), ColorToRGB(clBtnFace));
}

TEST(Panel, CaptionOfSeveralLinesIsCentredAsOneBlock)
{
    TzdPanel panel;
    panel.SetParentBackground(false);
    panel.SetColor(clWhite);
    panel.resize(185, 80);
    panel.SetCaption(QStringLiteral("Erste Zeile\nZweite Zeile"));
    const QImage image = Render(panel);
    const int lineHeight = QFontMetrics(panel.font()).height();
    // measured inside the bevel (top 1): top = (80 - (1 + 2 lines)) / 2 + bevel width
    const int top = (80 - (1 + 2 * lineHeight)) / 2 + 1;
    const auto [first, last] = InkRows(image);
    EXPECT_GE(first, top);
    EXPECT_LT(last, top + 2 * lineHeight);
    // Ink spread over more than one line height cannot come from a single line, so the line break
    // was kept.
    EXPECT_GT(last - first, lineHeight); // two lines
}

TEST(Panel, CaptionAlignmentAndPrefix)
{
    TzdPanel panel;
    panel.SetParentBackground(false);
    panel.SetColor(clWhite);
    panel.SetCaption(QStringLiteral("Links"));
    panel.SetAlignment(taLeftJustify);
    QImage image = Render(panel);
    // Starts beyond the last column, so a caption that is not drawn at all fails the upper limit
    // below.
    int leftmost = panel.width();
    // The ranges leave out the bevel, which runs along the outermost pixels.
    for (int y = 2; y < 39; ++y)
        for (int x = 1; x < 184; ++x)
            if (qGray(image.pixel(x, y)) < 100)
                leftmost = qMin(leftmost, x);
    EXPECT_GE(leftmost, 5); // 4 + one bevel
    // Two pixels of play, since a letter need not begin right at its text position.
    EXPECT_LE(leftmost, 7);

    // Without ShowAccelChar "&" is a character of its own.
    panel.SetCaption(QStringLiteral("&"));
    // Ink in some row is proof enough that the character was drawn.
    EXPECT_NE(InkRows(Render(panel)).first, -1);
    panel.SetShowAccelChar(true); // now a lone "&" shows nothing
    EXPECT_EQ(InkRows(Render(panel)).first, -1);
}

TEST(Panel, GradientFills)
{
    TzdPanel panel;
    panel.SetParentBackground(false);
    panel.SetBevelOuter(bvNone);
    // Odd sizes give an exact middle, column 50 and row 25.
    panel.resize(101, 51);
    panel.Gradient().SetActive(true);
    panel.Gradient().SetBeginColor(clBlack);
    panel.Gradient().SetEndColor(RGB(200, 100, 50));

    panel.Gradient().SetOrientation(orVertical); // left to right
    QImage image = Render(panel);
    EXPECT_EQ(PixelAt(image, 0, 25), clBlack);
    EXPECT_EQ(PixelAt(image, 50, 25), RGB(99, 49, 24)); // 200 * 50 / 101 truncated
    // The last column is position 100 of 101, so the end colour is nearly but not quite reached:
    // 200 * 100 / 101 = 198.
    EXPECT_EQ(PixelAt(image, 100, 0), RGB(198, 99, 49));

    panel.Gradient().SetOrientation(orHorizontal); // top to bottom
    image = Render(panel);
    EXPECT_EQ(PixelAt(image, 50, 0), clBlack);
    // 200 * 50 / 51 = 196, 100 * 50 / 51 = 98 and 50 * 50 / 51 = 49, each truncated.
    EXPECT_EQ(PixelAt(image, 50, 50), RGB(196, 98, 49)); // pos 50 of 51

    panel.Gradient().SetPaintStyle(gpsFluently); // begin, end in the middle, begin again
    image = Render(panel);
    EXPECT_EQ(PixelAt(image, 50, 0), clBlack);
    // In this style the middle row takes the end colour exactly, unlike the last row of the plain
    // gradient.
    EXPECT_EQ(PixelAt(image, 50, 25), RGB(200, 100, 50));
    // The way back ends close to black; only a limit is checked, not the exact step.
    EXPECT_LT(GetRValue(PixelAt(image, 50, 50)), 20);

    panel.Gradient().SetEndColor(clBlack); // equal colours: solid
    image = Render(panel);
    EXPECT_EQ(PixelAt(image, 50, 25), clBlack);

    // ParentBackground wins over the gradient, although that is still active.
    panel.SetParentBackground(true); // themed: the parent shows through
    EXPECT_EQ(PixelAt(Render(panel), 50, 25), kUnder);
}

TEST(Panel, GradientColourGuardsAnEmptyRange)
{
    // 255 * 1 / 2 = 127.5 is truncated to 127.
    EXPECT_EQ(GradientColor(clBlack, clWhite, 1, 2), RGB(127, 127, 127));
    // Downwards from white: 255 - 255 * 1 / 3 = 255 - 85 = 170.
    EXPECT_EQ(GradientColor(clWhite, clBlack, 1, 3), RGB(170, 170, 170));
    // A range of 0 would mean a division by zero; the begin colour comes back whatever the
    // position is.
    EXPECT_EQ(GradientColor(clRed, clBlue, 5, 0), clRed);
}

TEST(Gradient, RepaintsOnlyWhenTheChangeShows)
{
    QWidget owner;
    TzdGradient gradient(&owner);
    int repaints = 0;
    // The callback stands in for the repaint, so each call is one repaint asked for.
    gradient.OnRepaint = [&repaints] { ++repaints; };

    gradient.SetBeginColor(clRed); // inactive: nothing to show
    gradient.SetOrientation(orVertical);
    EXPECT_EQ(repaints, 0);
    gradient.SetActive(true);
    EXPECT_EQ(repaints, 1);
    gradient.SetEndColor(clBlue);
    EXPECT_EQ(repaints, 2);

    // Three visible changes inside the update are held back and come out as a single repaint at
    // EndUpdate.
    gradient.BeginUpdate();
    gradient.SetBeginColor(clGreen);
    gradient.SetPaintStyle(gpsFluently);
    gradient.SetOrientation(orHorizontal);
    EXPECT_EQ(repaints, 2);
    gradient.EndUpdate();
    EXPECT_EQ(repaints, 3);
    // An EndUpdate without its BeginUpdate still repaints once, but the counter must stay at zero,
    // or later changes would be held back.
    gradient.EndUpdate(); // never below zero
    EXPECT_EQ(repaints, 4);

    TzdGradient inactive;
    // Assign takes over the other gradient's settings, including that it is off. The repaint still
    // has to come, as the old gradient is on the screen.
    gradient.Assign(inactive); // switched off inside the update: it must vanish
    EXPECT_FALSE(gradient.Active());
    EXPECT_EQ(gradient.BeginColor(), TzdGradient::DefaultBeginColor);
    EXPECT_EQ(repaints, 5);

    TzdGradient ownerless;
    ownerless.SetActive(true); // no owner, no repaint, no crash
}

TEST(Panel, MouseEnterOnlyWhileTheProgramIsActive)
{
    TzdPanel panel;
    int enters = 0;
    int leaves = 0;
    panel.OnMouseEnter = [&enters](QObject *) { ++enters; };
    panel.OnMouseLeave = [&leaves](QObject *) { ++leaves; };
    // The events are sent directly to the panel, so the test does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QEvent leave(QEvent::Leave);

    // The first check means something only while no window of the program is active; a window left
    // open by another test would spoil it.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QCoreApplication::sendEvent(&panel, &enter);
    EXPECT_EQ(enters, 0);

    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QCoreApplication::sendEvent(&panel, &enter);
    // The panel remembers that the mouse is inside, so a repeated enter, and likewise a repeated
    // leave below, is not reported again.
    QCoreApplication::sendEvent(&panel, &enter); // already inside
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(panel.MouseInside());
    QCoreApplication::sendEvent(&panel, &leave);
    QCoreApplication::sendEvent(&panel, &leave);
    EXPECT_EQ(leaves, 1);

    // The mouse has left by now, so it is the disabled state and not the remembered flag that
    // keeps this enter from being reported.
    panel.setEnabled(false);
    QCoreApplication::sendEvent(&panel, &enter);
    EXPECT_EQ(enters, 1);
}

TEST(Panel, ClickAndResizeEvents)
{
    TzdPanel panel;
    int clicks = 0;
    int resizes = 0;
    panel.OnClick = [&clicks](QObject *) { ++clicks; };
    panel.OnResize = [&resizes](QObject *) { ++resizes; };
    QTest::mouseClick(&panel, Qt::LeftButton);
    QTest::mouseClick(&panel, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    panel.show(); // a hidden control hears of its size when it is shown
    // Showing the panel may already have reported a size, so the count starts again here.
    resizes = 0;
    panel.resize(300, 50);
    EXPECT_GE(resizes, 1);
}

TEST(TransparentPanel, PaintsOnlyItsFrames)
{
    TzdCustomTransparentPanel panel;
    // While Transparent is off, the class fills its inside and draws its caption like a plain
    // panel.
    panel.SetParentBackground(false);
    panel.SetCaption(QStringLiteral("Nicht zu sehen"));
    EXPECT_EQ(PixelAt(Render(panel), 10, 20), ColorToRGB(clBtnFace));
    EXPECT_NE(InkRows(Render(panel)).first, -1);
    // From here on only the bevel remains: the fill and the caption are both left out.
    panel.SetTransparent(true);
    const QImage image = Render(panel);
    EXPECT_EQ(PixelAt(image, 10, 20), kUnder);
    EXPECT_EQ(InkRows(image).first, -1); // no caption
    EXPECT_EQ(PixelAt(image, 0, 0), TColor(10263442));
}
