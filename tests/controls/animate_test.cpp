// The file-copy animation: idle it shows its stop frame, playing it moves
// through its frames and draws each one differently.

#include "controls/animate.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QImage AnimateShot(TAnimate &animate) { return animate.grab().toImage(); }

} // namespace

TEST(Animate, PlaysThroughItsFramesAndRestsOnTheStopFrame)
{
    TAnimate animate;
    animate.resize(324, 50);
    animate.Play();
    EXPECT_FALSE(animate.Active()) << "nothing to play without a picture";

    animate.SetCommonAVI(TCommonAVI::aviCopyFile);
    animate.SetStopFrame(26);
    EXPECT_EQ(animate.CurrentFrame(), 26);
    const QImage resting = AnimateShot(animate);

    animate.Play();
    ASSERT_TRUE(animate.Active());
    EXPECT_TRUE(QTest::qWaitFor([&animate] { return animate.CurrentFrame() != 26; }, 2000));
    for (int frame = animate.CurrentFrame(); frame != 0; frame = animate.CurrentFrame())
        animate.Step();
    const QImage first = AnimateShot(animate);
    animate.Step();
    EXPECT_EQ(animate.CurrentFrame(), 1);
    EXPECT_NE(AnimateShot(animate), first);
    EXPECT_NE(first, resting);

    animate.Stop();
    EXPECT_FALSE(animate.Active());
    EXPECT_EQ(animate.CurrentFrame(), 26);
    EXPECT_EQ(AnimateShot(animate), resting);

    // A stop frame beyond the picture's frames rests on its last one.
    animate.SetStopFrame(99);
    EXPECT_EQ(animate.CurrentFrame(), TAnimate::kCopyFileFrames - 1);
}
