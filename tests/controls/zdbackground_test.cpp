// The form background: gradient bands, tiled picture and animation, and the
// speed of the animation timer.

#include "base/imagelist.h"
#include "controls/zdbackground.h"

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Paints the widget (background first) into an image.
QImage Painted(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    // Magenta occurs in none of the expected colours, so a pixel that nobody painted cannot pass
    // for a painted one.
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// A window that paints its own mark over the background.
class TBackgroundTestForm : public QWidget {
public:
    // Counts the calls of paintEvent(), which shows whether the background lets the window paint
    // itself.
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++Paints;
        QPainter(this).fillRect(0, 0, 2, 2, Qt::green);
    }
};

} // namespace

TEST(BackGround, BandSizesFollowTheExtent)
{
    // With fsHorz the bands lie below one another and the height counts, with fsVert side by side
    // and the width counts. An extent of 100 gives 100 bands of one pixel, 300 gives 150 bands of
    // two and 256 gives 128 bands of two.
    const auto small = TzdBackGround::GradientBands(50, 100, clWhite, clBlack, fsHorz);
    ASSERT_EQ(small.size(), 100u);
    EXPECT_EQ(small[99].Rect, QRect(0, 99, 50, 1));
    const auto tall = TzdBackGround::GradientBands(50, 300, clWhite, clBlack, fsHorz);
    ASSERT_EQ(tall.size(), 150u);
    EXPECT_EQ(tall[0].Rect.height(), 2);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: the bands have to cover
    // the extent without a rest.
    EXPECT_EQ(tall.back().Rect.bottom() + 1, 300);
    const auto wide = TzdBackGround::GradientBands(256, 10, clWhite, clBlack, fsVert);
    ASSERT_EQ(wide.size(), 128u);
    EXPECT_EQ(wide[1].Rect, QRect(2, 0, 2, 10));
}

TEST(BackGround, DefaultGradientRunsFromPureBlueLinearlyToBlack)
{
    TBackgroundTestForm form;
    form.resize(256, 20);
    TzdBackGround background(&form);
    const auto bands = TzdBackGround::GradientBands(256, 20, background.BkColor().BeginColor(),
                                                    background.BkColor().EndColor(), background.BkColor().FillStyle());
    EXPECT_EQ(bands[0].Color, clBlue);
    // A TColor keeps blue in its high byte, so 0x7F0000 is a blue of 127. Band 64 starts at x =
    // 128.
    EXPECT_EQ(bands[64].Color, TColor(0x7F0000)); // 128 * (0 - 255) / 256 + 255 = 127.5, truncated
    EXPECT_EQ(bands[127].Color, TColor(0x010000)); // 254 * -255 / 256 + 255 = 1.99
    const QImage image = Painted(form);
    EXPECT_EQ(image.pixelColor(0, 10), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::green)); // the window's own painting follows
    EXPECT_EQ(form.Paints, 1);

    background.SetActive(false);
    const QImage off = Painted(form);
    // The bands are two pixels wide, so x = 100 lies in band 50.
    EXPECT_NE(off.pixelColor(100, 10), ColorToQColor(bands[50].Color));
    EXPECT_NE(off.pixelColor(1, 1), QColor(Qt::green));
    EXPECT_EQ(form.Paints, 1); // nor the window's own
}

TEST(BackGround, SpeedIsClampedAndFramesCycle)
{
    QWidget form;
    form.resize(8, 8);
    TzdBackGround background(&form);
    TzdBkAnimate &animate = background.BkAnimate();
    EXPECT_EQ(animate.Timer()->interval(), 301);
    const struct {
        // The speed is kept within 1 to 1000 and the interval is 1001 - speed: 700 gives 301, 5000
        // is stored as 1000 and gives 1.
        int Speed, Stored, Interval;
    } cases[] = {{0, 1, 1000}, {5000, 1000, 1}, {700, 700, 301}, {-3, 1, 1000}};
    for (const auto &c : cases) {
        animate.SetSpeed(c.Speed);
        EXPECT_EQ(animate.Speed(), c.Stored);
        EXPECT_EQ(animate.Timer()->interval(), c.Interval);
    }

    TImageList images(nullptr, 4, 4);
    for (const QColor color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        QImage frame(4, 4, QImage::Format_ARGB32);
        frame.fill(color);
        images.Add(frame);
    }
    animate.SetImageList(&images);
    QList<int> frames;
    // The frame is read before each step, so the fourth reading shows the wrap after three images.
    // The fourth step then leaves frame 1, the green one.
    for (int i = 0; i < 4; ++i) {
        frames << animate.Frame();
        animate.Animate();
    }
    EXPECT_EQ(frames, (QList<int>{0, 1, 2, 0}));
    EXPECT_EQ(Painted(form).pixelColor(6, 6), QColor(Qt::green)); // frame 1, tiled
}
