/*
 * Checks how a button bitmap is split into state images, how those images are recoloured and kept
 * in lists, and where glyph and caption are placed. The tests build small bitmaps in memory, pass
 * them to SetGlyph, let CreateButtonGlyph return an index and read the finished image from
 * GlyphList at that index. Glyphs of equal size share one list through the global GlyphCache, so
 * the lifetime test depends on no other glyph being alive.
 */
#include "base/zdbuttonglyph.h"

#include <QApplication>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The default fill is olive, which the disabled tests expect to turn transparent. RGB32 has no
// alpha of its own, so alpha 0 in a result must come from the glyph code.
QImage Strip(int width, int height, QRgb fill = qRgb(128, 128, 0))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

} // namespace

TEST(ButtonGlyph, NumberOfGlyphsFollowsTheBitmapShape)
{
    TButtonGlyph glyph;
    glyph.SetGlyph(Strip(64, 16));
    EXPECT_EQ(glyph.NumGlyphs(), 4);
    glyph.SetGlyph(Strip(80, 16)); // five images are not a strip of states
    EXPECT_EQ(glyph.NumGlyphs(), 1);
    glyph.SetGlyph(Strip(32, 16));
    // 50 is no multiple of 16, so the 2 from the bitmap before is kept and each image becomes 50 /
    // 2 = 25 pixels wide.
    glyph.SetGlyph(Strip(50, 16)); // no multiple: the number stays
    EXPECT_EQ(glyph.NumGlyphs(), 2);
    EXPECT_EQ(glyph.GlyphSize(), QSize(25, 16));
}

TEST(ButtonGlyph, DisabledSingleGlyphIsALightGrey)
{
    TButtonGlyph glyph;
    QImage bitmap = Strip(16, 16); // olive: the transparent colour
    // White, black and blue check the grey formula at both ends and in between: white gives 255 /
    // 2 + 96 = 223 in whole numbers, black gives 0 + 96.
    bitmap.setPixel(0, 0, qRgb(255, 255, 255));
    bitmap.setPixel(1, 0, qRgb(0, 0, 0));
    bitmap.setPixel(2, 0, qRgb(0, 0, 200));
    glyph.SetGlyph(bitmap);
    const int index = glyph.CreateButtonGlyph(stDisabled);
    ASSERT_GE(index, 0);
    const QImage image = glyph.GlyphList()->Image(index);
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(223, 223, 223));
    EXPECT_EQ(QColor(image.pixel(1, 0)), QColor(96, 96, 96));
    EXPECT_EQ(QColor(image.pixel(2, 0)), QColor(129, 129, 129)); // (200 / 3) / 2 + 96
    EXPECT_EQ(qAlpha(image.pixel(5, 15)), 0);                     // the olive background is gone
}

TEST(ButtonGlyph, DisabledImageOfAStripIsRecoloured)
{
    TButtonGlyph glyph;
    QImage bitmap = Strip(32, 16);
    // A 32 x 16 bitmap holds two images, so x = 16 is column 0 of the disabled one and is read
    // back as pixel (0, 0).
    bitmap.setPixel(16, 0, qRgb(255, 255, 255)); // in the second (disabled) image
    bitmap.setPixel(17, 0, qRgb(128, 128, 128));
    bitmap.setPixel(18, 0, qRgb(0, 0, 255));
    glyph.SetGlyph(bitmap);
    const int index = glyph.CreateButtonGlyph(stDisabled);
    const QImage image = glyph.GlyphList()->Image(index);
    // Both sides are brought to plain RGB first, because clBtnHighlight names a system colour and
    // not a fixed value.
    EXPECT_EQ(QColorToColor(QColor(image.pixel(0, 0))), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(QColorToColor(QColor(image.pixel(1, 0))), ColorToRGB(clBtnShadow));
    EXPECT_EQ(QColor(image.pixel(2, 0)), QColor(0, 0, 255));
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
}

TEST(ButtonGlyph, DownStateNeedsThreeImages)
{
    TButtonGlyph glyph;
    glyph.SetGlyph(Strip(32, 16));
    // Two images hold no picture for the down state, so it falls back to the index of the up
    // state. Asking again must also give the same index, not a new slot.
    EXPECT_EQ(glyph.CreateButtonGlyph(stDown), glyph.CreateButtonGlyph(stUp));
    glyph.SetGlyph(Strip(48, 16));
    EXPECT_NE(glyph.CreateButtonGlyph(stDown), glyph.CreateButtonGlyph(stUp));
    glyph.SetGlyph(QImage());
    EXPECT_EQ(glyph.CreateButtonGlyph(stUp), -1);
}

TEST(ButtonGlyph, GlyphsOfOneSizeShareAListThatGoesWithTheLastOfThem)
{
    {
        // Held by pointer so that the test can end the two lifetimes one at a time.
        auto first = std::make_unique<TButtonGlyph>();
        auto second = std::make_unique<TButtonGlyph>();
        first->SetGlyph(Strip(16, 16));
        // The other fill colour shows that size alone decides about sharing.
        second->SetGlyph(Strip(16, 16, qRgb(255, 0, 255)));
        first->CreateButtonGlyph(stUp);
        second->CreateButtonGlyph(stUp);
        EXPECT_EQ(first->GlyphList(), second->GlyphList());
        EXPECT_EQ(first->GlyphList()->UsedCount(), 2);
        ASSERT_NE(GlyphCache(), nullptr);
        first.reset();
        EXPECT_FALSE(GlyphCache()->Empty());
        second.reset();
    }
    // The cache itself goes with its last list. This holds because the other tests keep their
    // glyphs as locals, which are gone by now.
    EXPECT_EQ(GlyphCache(), nullptr);
}

TEST(ButtonGlyph, FreedSlotsAreReused)
{
    TGlyphList list(16, 16);
    EXPECT_EQ(list.AllocateIndex(), 0);
    EXPECT_EQ(list.AllocateIndex(), 1);
    list.Delete(0);
    // Slot 0 is handed out again before the list grows, so the count stays at 2 and index 1
    // remains valid.
    EXPECT_EQ(list.AllocateIndex(), 0);
    EXPECT_EQ(list.Count(), 2);
}

TEST(ButtonGlyph, LayoutSharesFreeSpaceOutAsMarginAndSpacing)
{
    TButtonGlyph glyph;
    glyph.SetGlyph(Strip(16, 16));
    // One pixel is enough, as the painter only supplies font metrics here. Its font must be set
    // before measuring, or textWidth and the layout could differ.
    QImage device(1, 1, QImage::Format_ARGB32);
    QPainter painter(&device);
    painter.setFont(QApplication::font());
    const QString caption = QStringLiteral("Weiter");
    const int textWidth = painter.fontMetrics().horizontalAdvance(caption);
    const int clientWidth = 16 + textWidth + 19; // 19 free pixels: margin and spacing 6 each

    // A margin or spacing of -1 asks for a computed value. With both open, the 19 free pixels are
    // divided by three, giving 6; with one given, the rest is halved.
    const struct {
        TzdButtonLayout layout;
        int margin, spacing;
        int glyphX, textLeft;
    } cases[] = {
        {blGlyphLeft, -1, -1, 6, 6 + 16 + 6},
        {blGlyphLeft, -1, 4, 8, 8 + 16 + 4},                                   // (19 - 4 + 1) div 2
        {blGlyphLeft, 2, -1, 2, 2 + 16 + 8},                                   // (19 - 2) div 2
        {blGlyphRight, 3, 4, clientWidth - 3 - 16, clientWidth - 3 - 16 - 4 - textWidth},
    };
    for (const auto &c : cases) {
        const auto placed = glyph.CalcButtonLayout(painter, TRect{0, 0, clientWidth, 23}, QPoint(), caption, c.layout,
                                                   c.margin, c.spacing, 0, tlCenter);
        EXPECT_EQ(placed.GlyphPos.x(), c.glyphX) << c.layout << c.margin << c.spacing;
        EXPECT_EQ(placed.TextBounds.Left, c.textLeft) << c.layout << c.margin << c.spacing;
        EXPECT_EQ(placed.TextBounds.Right - placed.TextBounds.Left, textWidth);
    }
    // Client corner and offset move everything; the cross axis is centred.
    const auto moved = glyph.CalcButtonLayout(painter, TRect{10, 20, 10 + clientWidth, 43}, QPoint(1, 1), caption,
                                              blGlyphLeft, -1, -1, 0, tlCenter);
    // Across the layout direction the free height is 23 - 16 = 7, rounded up to 4 when halved, so
    // y is 20 + 4 + 1 = 25.
    EXPECT_EQ(moved.GlyphPos, QPoint(10 + 6 + 1, 20 + (23 - 16 + 1) / 2 + 1));
}

TEST(ButtonGlyph, KindPicturesExistForCancelHelpAndClose)
{
    for (TBitBtnKind kind : {bkCancel, bkAbort, bkHelp, bkClose})
        EXPECT_EQ(GetBitBtnGlyph(kind).size(), QSize(16, 16)) << kind;
    for (TBitBtnKind kind : {bkCustom, bkOK, bkYes, bkNo, bkRetry, bkIgnore, bkAll})
        EXPECT_TRUE(GetBitBtnGlyph(kind).isNull()) << kind;
    // Comparing addresses shows that both kinds return the same image object, not two equal
    // copies.
    EXPECT_EQ(&GetBitBtnGlyph(bkCancel), &GetBitBtnGlyph(bkAbort));
}
