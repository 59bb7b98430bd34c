// Size grip, bevel, image and scroll box.

#include "base/imagelist.h"
#include "controls/zdbevel.h"
#include "controls/zdimage.h"
#include "controls/zdpanel.h"
#include "controls/zdscrollbox.h"
#include "controls/zdsizer.h"
#include "base/zdxputils.h"
#include "../base/pixels.h"

#include <QImage>
#include <QScrollBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Counts the calls of StartSizing and does not pass them on to the base class, so a click in the
// test sets off no real sizing.
class TCountingSizer : public TzdSizer {
public:
    using TzdSizer::TzdSizer;
    int Sizings = 0;

protected:
    bool StartSizing() override
    {
        ++Sizings;
        return true;
    }
};

// A group box of the library stands for any class derived from, or other
// than, the plain panel.
class TzdOtherPanel : public TzdPanel {
    Q_OBJECT
public:
    using TzdPanel::TzdPanel;
};

} // namespace

TEST(Sizer, SitsInTheCornerAndFollowsIt)
{
    QWidget other;
    other.resize(50, 40);
    QWidget form;
    form.resize(300, 200);
    // Made with new because the parent deletes it: at first the form, and after setParent the
    // other widget.
    TzdSizer &sizer = *new TzdSizer(&form);
    EXPECT_EQ(sizer.size(), QSize(11, 11));
    // The lower right corner: 300 - 11 = 289 and 200 - 11 = 189.
    EXPECT_EQ(sizer.geometry(), QRect(289, 189, 11, 11));
    EXPECT_EQ(sizer.cursor().shape(), Qt::SizeFDiagCursor);
    form.show();
    form.resize(400, 250);
    EXPECT_EQ(sizer.pos(), QPoint(389, 239));
    // The distance is taken off the corner position: 389 - 3 = 386 and 239 - 2 = 237.
    sizer.SetDistance(QPoint(3, 2));
    EXPECT_EQ(sizer.pos(), QPoint(386, 237));

    sizer.setParent(&other);
    // The new parent counts at once and the distance is kept: 50 - 11 - 3 = 36 and 40 - 11 - 2 =
    // 27.
    EXPECT_EQ(sizer.pos(), QPoint(36, 27));
}

TEST(Sizer, DotColourOnThePlainPanelFollowsTheScheme)
{
    {
        TzdPanel panel;
        // Declared after the panel so that it is destroyed first and leaves its parent; the other
        // way round, the panel would try to delete an object on the stack.
        TzdSizer sizer(&panel);
        EXPECT_EQ(sizer.DotColor(), TColor(10263442)); // blue XP scheme
    }
    {
        TzdVisualStyleScope aero{wsAeroBlue};
        TzdPanel panel;
        TzdSizer sizer;
        // The parent arrives only after construction here, and the colour has to follow all the
        // same.
        sizer.setParent(&panel);
        EXPECT_EQ(sizer.DotColor(), TColor(13743257));
    }
    {
        TzdVisualStyleScope classic{wsNone};
        TzdPanel panel;
        TzdSizer sizer(&panel);
        EXPECT_EQ(sizer.DotColor(), clBtnShadow);
    }
    // Only TzdPanel itself brings the scheme colour; on a class derived from it the dots keep
    // clBtnShadow.
    TzdOtherPanel derived;
    TzdSizer onDerived(&derived);
    EXPECT_EQ(onDerived.DotColor(), clBtnShadow);
    TzdPanel panel;
    TzdSizer chosen;
    // Chosen before the sizer gets its parent, so taking the scheme colour on the panel must not
    // overwrite it.
    chosen.SetDotColor(clRed);
    chosen.setParent(&panel);
    EXPECT_EQ(chosen.DotColor(), clRed); // a chosen colour stays
}

TEST(Sizer, PaintsRaisedDotsAndStartsSizingWithTheLeftButton)
{
    TCountingSizer sizer;
    sizer.SetDotColor(clBlack);
    // The sizer is 11 by 11, so r and b are 11. The corner's white square covers pixels 9 and 10
    // each way and the black dot pixels 8 and 9, so the dot lies on top at (9, 9).
    QImage image = Render(sizer);
    EXPECT_EQ(PixelAt(image, 10, 10), clWhite); // white square at (r - 2, b - 2)
    EXPECT_EQ(PixelAt(image, 8, 8), clBlack);   // dot one up and left
    EXPECT_EQ(PixelAt(image, 9, 9), clBlack);
    EXPECT_EQ(PixelAt(image, 1, 8), clBlack);   // dot of (r - 10, b - 2)
    EXPECT_EQ(PixelAt(image, 0, 0), kUnder);    // transparent
    EXPECT_EQ(PixelAt(image, 1, 1), kUnder);    // outside the triangle
    sizer.SetTransparent(false);
    EXPECT_EQ(PixelAt(Render(sizer), 0, 0), ColorToRGB(clBtnFace));

    // Only the left button may start the sizing; the counter must not move for the right one.
    QTest::mouseClick(&sizer, Qt::RightButton);
    EXPECT_EQ(sizer.Sizings, 0);
    QTest::mouseClick(&sizer, Qt::LeftButton);
    EXPECT_EQ(sizer.Sizings, 1);
}

TEST(Bevel, ShapesAndSchemeColours)
{
    TzdBevel bevel;
    // The last column is 9 and the last row 7, which the right and bottom edges below refer to.
    bevel.resize(10, 8);
    EXPECT_EQ(bevel.Shape(), bsBox);
    EXPECT_EQ(bevel.Style(), bsLowered);
    const TColor shadow = 10263442;
    const TColor light = ColorToRGB(clBtnHighlight);

    QImage image = Render(bevel); // box: left/top shadow, right/bottom highlight
    EXPECT_EQ(PixelAt(image, 0, 4), shadow);
    EXPECT_EQ(PixelAt(image, 5, 0), shadow);
    EXPECT_EQ(PixelAt(image, 9, 4), light);
    EXPECT_EQ(PixelAt(image, 5, 7), light);
    EXPECT_EQ(PixelAt(image, 0, 7), shadow); // the bottom edge stops short of the left corner
    EXPECT_EQ(PixelAt(image, 4, 4), kUnder);

    // A line is two pixels thick: shadow in column 0 and highlight in column 1 while the style is
    // lowered.
    bevel.SetShape(bsLeftLine);
    image = Render(bevel);
    EXPECT_EQ(PixelAt(image, 0, 7), shadow);
    EXPECT_EQ(PixelAt(image, 1, 0), light);
    EXPECT_EQ(PixelAt(image, 2, 4), kUnder);

    bevel.SetShape(bsTopLine);
    // Raised swaps the pair, so the light row comes first.
    bevel.SetStyle(bsRaised);
    image = Render(bevel);
    EXPECT_EQ(PixelAt(image, 9, 0), light);
    EXPECT_EQ(PixelAt(image, 9, 1), shadow);

    bevel.SetShape(bsBottomLine);
    image = Render(bevel);
    // At the bottom the pair takes the last two rows, 8 - 2 = 6 and 7.
    EXPECT_EQ(PixelAt(image, 3, 6), light);
    EXPECT_EQ(PixelAt(image, 3, 7), shadow);

    bevel.SetShape(bsRightLine);
    bevel.SetStyle(bsLowered);
    bevel.SetThemesEnabled(false); // the classic shadow
    image = Render(bevel);
    EXPECT_EQ(PixelAt(image, 8, 3), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(image, 9, 3), light);

    bevel.SetShape(bsFrame);
    bevel.SetThemesEnabled(true);
    image = Render(bevel); // an outer shadow frame over an inner light one
    EXPECT_EQ(PixelAt(image, 0, 0), shadow);
    // The shadow frame ends one column before the edge, at 8, because the light frame is shifted
    // by one pixel and ends at (9, 7).
    EXPECT_EQ(PixelAt(image, 8, 3), shadow);
    EXPECT_EQ(PixelAt(image, 1, 1), light);
    EXPECT_EQ(PixelAt(image, 9, 7), light);

    // A spacer only takes up room and paints nothing.
    bevel.SetShape(bsSpacer);
    EXPECT_EQ(PixelAt(Render(bevel), 0, 0), kUnder);

    // Stays in force to the end of the test, so the import tool checks below run under an Aero
    // scheme.
    TzdVisualStyleScope aero{wsAeroOlive};
    TColor c1 = 0;
    TColor c2 = 0;
    bevel.BevelColors(c1, c2);
    EXPECT_EQ(c1, TColor(13743257));

    SetImportToolColours(true); // the import tool: XP grey while themes are on
    bevel.BevelColors(c1, c2);
    EXPECT_EQ(c1, TColor(10263442));
    // The bevel's own setting comes first: without themes it is the classic shadow even for the
    // import tool.
    bevel.SetThemesEnabled(false);
    bevel.BevelColors(c1, c2);
    EXPECT_EQ(c1, clBtnShadow);
    SetImportToolColours(false);
}

TEST(Image, ProportionalCentredPicture)
{
    TzdImage image;
    image.resize(100, 100);
    // The picture is never filled, as only its size matters for DestRect.
    image.SetPicture(QImage(400, 200, QImage::Format_RGB32));
    EXPECT_EQ(image.DestRect(), QRect(0, 0, 400, 200)); // neither stretched nor proportional
    image.SetProportional(true);
    image.SetCenter(true);
    // 400 shrinks to 100, a quarter, so 200 becomes 50, and (100 - 50) / 2 = 25 centres it.
    EXPECT_EQ(image.DestRect(), QRect(0, 25, 100, 50));

    image.SetPicture(QImage(50, 200, QImage::Format_RGB32)); // higher than wide
    // Now the height decides: 200 to 100 is a half, 50 becomes 25, and (100 - 25) / 2 = 37.5 is
    // cut to 37.
    EXPECT_EQ(image.DestRect(), QRect(37, 0, 25, 100));

    image.SetPicture(QImage(20, 10, QImage::Format_RGB32)); // small: kept unless stretched
    // Proportional alone only shrinks. The picture keeps its size and is centred at (100 - 20) / 2
    // = 40 and (100 - 10) / 2 = 45.
    EXPECT_EQ(image.DestRect(), QRect(40, 45, 20, 10));
    image.SetStretch(true);
    // Together with Stretch it also grows, here five times, to 100 by 50.
    EXPECT_EQ(image.DestRect(), QRect(0, 25, 100, 50));
    image.SetProportional(false);
    // Stretch alone fills the control and gives up the proportions.
    EXPECT_EQ(image.DestRect(), QRect(0, 0, 100, 100));
}

TEST(Image, DrawsThePictureWhereItBelongs)
{
    TzdImage image;
    image.resize(100, 100);
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    image.SetPicture(picture);
    image.SetProportional(true);
    image.SetCenter(true);
    const QImage shown = Render(image);
    // The picture covers rows 25 to 74, so rows 24 and 75 are the nearest ones that must stay
    // unpainted.
    EXPECT_EQ(PixelAt(shown, 50, 24), kUnder);
    EXPECT_EQ(PixelAt(shown, 50, 25), clBlue);
    EXPECT_EQ(PixelAt(shown, 99, 74), clBlue);
    EXPECT_EQ(PixelAt(shown, 50, 75), kUnder);

    image.SetAutoSize(true);
    image.SetPicture(QImage(30, 20, QImage::Format_RGB32));
    EXPECT_EQ(image.size(), QSize(30, 20));
}

TEST(Image, ImageFromTheList)
{
    TImageList list(nullptr, 8, 8);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage masked = red;
    // One corner pixel in the mask colour is enough to tell AddMasked from Add.
    masked.setPixelColor(0, 0, ColorToQColor(clFuchsia));
    list.Add(red);
    list.AddMasked(masked, clFuchsia);

    TzdImage image;
    image.SetImageList(&list);
    EXPECT_TRUE(image.Picture().isNull()); // index -1
    image.SetImageIndex(1);
    // Stops the test if the picture is missing, since the pixel checks below would then say
    // nothing.
    ASSERT_EQ(image.Picture().size(), QSize(8, 8));
    EXPECT_EQ(image.Picture().pixelColor(0, 0).alpha(), 0); // fuchsia is the transparent colour
    EXPECT_EQ(image.Picture().pixelColor(4, 4), QColor(Qt::red));

    // The list holds two images, so valid indexes are 0 and 1, and Count() is the first one beyond
    // them.
    image.SetImageIndex(list.Count()); // one past the end: nothing
    EXPECT_TRUE(image.Picture().isNull());

    image.SetImageIndex(0);
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(Qt::green);
    list.Replace(0, green); // the list's change shows at once
    EXPECT_EQ(image.Picture().pixelColor(4, 4), QColor(Qt::green));

    {
        // Destroyed at the end of the block while the image still uses it; the image must forget
        // the pointer instead of keeping it.
        TImageList shortLived(nullptr, 8, 8);
        shortLived.Add(red);
        image.SetImageList(&shortLived);
        EXPECT_FALSE(image.Picture().isNull());
    }
    EXPECT_EQ(image.ImageList(), nullptr); // the list's end clears the image
    EXPECT_TRUE(image.Picture().isNull());
}

TEST(ScrollBox, DefaultsBorderAndScrollRange)
{
    TzdScrollBox box;
    EXPECT_EQ(box.size(), QSize(185, 41));
    EXPECT_EQ(box.BorderStyle(), bsNone);
    EXPECT_EQ(box.frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(box.AutoScroll());
    box.SetBorderStyle(bsSingle);
    EXPECT_EQ(box.frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(box.frameShadow(), QFrame::Sunken);
    // Without the frame the viewport has the full width again for the scroll checks.
    box.SetBorderStyle(bsNone);

    box.show();
    // Children belong in Content(), the widget that is scrolled, not in the box itself.
    auto *far = new QWidget(box.Content());
    far->setGeometry(300, 10, 20, 20);
    far->show();
    // Lets pending events run first, so that the content has its new size when it is checked.
    QCoreApplication::processEvents();
    // The child's right edge is 300 + 20 = 320, well beyond the box's 185.
    EXPECT_GE(box.Content()->width(), 320);
    EXPECT_TRUE(box.horizontalScrollBar()->isVisible());
    EXPECT_GT(box.horizontalScrollBar()->maximum(), 0);

    far->move(10, 10);
    QCoreApplication::processEvents();
    // With the child back inside, the content shrinks to the viewport and there is nothing left to
    // scroll.
    EXPECT_EQ(box.Content()->width(), box.viewport()->width());
    EXPECT_FALSE(box.horizontalScrollBar()->isVisible());

    // From now on a child outside the visible part no longer widens the range.
    box.SetAutoScroll(false);
    far->move(500, 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.horizontalScrollBar()->maximum(), 0);
}

TEST(ScrollBox, ColourAndMouseInside)
{
    TzdScrollBox box;
    box.SetColor(clWhite);
    EXPECT_EQ(PixelAt(box.grab().toImage(), 50, 20), clWhite);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // Sent without showing or activating the box; MouseInside follows the enter and leave events
    // themselves.
    QCoreApplication::sendEvent(&box, &enter);
    EXPECT_TRUE(box.MouseInside());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&box, &leave);
    EXPECT_FALSE(box.MouseInside());
}

#include "zdsmallcontrols_test.moc"
