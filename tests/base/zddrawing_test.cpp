/*
 * Checks the drawing helpers by painting into small memory images and reading single pixels back,
 * and the text functions by comparing rectangles with Qt's font metrics. The rules under test are
 * those of the Windows GDI: lines leave out their end point, rectangles leave out their right and
 * bottom edge, and DT_CALCRECT measures without drawing. Painters are closed, by a block or by
 * end(), before the pixels are examined.
 */
#include "base/exceptions.h"
#include "base/zdfonts.h"
#include "base/zdgraphics.h"
#include "pixels.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The default white ground lets a test tell untouched pixels from drawn ones.
QImage Canvas(int width, int height, TColor color = clWhite)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ColorToQColor(color));
    return image;
}

// The rows (or columns) where the colour changes, with the colour from there.
QList<QPair<int, TColor>> Runs(const QImage &image, bool vertical)
{
    QList<QPair<int, TColor>> runs;
    const int extent = vertical ? image.height() : image.width();
    for (int i = 0; i < extent; ++i) {
        const TColor color = vertical ? PixelAt(image, 0, i) : PixelAt(image, i, 0);
        if (runs.isEmpty() || runs.last().second != color)
            runs.append({i, color});
    }
    return runs;
}

} // namespace

TEST(MulDiv, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(MulDiv(10, 1, 4), 3);  // 2.5
    EXPECT_EQ(MulDiv(-10, 1, 4), -3);
    EXPECT_EQ(MulDiv(9, 1, 4), 2);   // 2.25
    EXPECT_EQ(MulDiv(255, 2, 2), 255);
    // Division by zero is answered with -1 and not with a crash.
    EXPECT_EQ(MulDiv(1, 2, 0), -1);
}

TEST(Lines, EndPointIsNotDrawn)
{
    QImage image = Canvas(12, 12);
    {
        QPainter painter(&image);
        // The corner (6, 1) is left out as the end of the first segment but drawn as the start of
        // the second, so only (6, 6) stays white.
        Polyline(painter, clRed, {QPoint(1, 1), QPoint(6, 1), QPoint(6, 6)});
        // Polyline gets its colour as an argument, while DrawLine uses the pen of the painter.
        painter.setPen(ColorToQColor(clBlue));
        DrawLine(painter, 1, 10, 2, 10); // one pixel long
        DrawLine(painter, 8, 8, 8, 8);   // nothing
    }
    for (int x = 1; x <= 6; ++x)
        EXPECT_EQ(PixelAt(image, x, 1), clRed) << x;
    EXPECT_EQ(PixelAt(image, 6, 5), clRed);
    EXPECT_EQ(PixelAt(image, 6, 6), clWhite); // the polyline's last point
    EXPECT_EQ(PixelAt(image, 1, 10), clBlue);
    EXPECT_EQ(PixelAt(image, 2, 10), clWhite);
    EXPECT_EQ(PixelAt(image, 8, 8), clWhite);
}

TEST(GradientFill, BandsAndRemainder)
{
    // 10 pixels high, 3 bands: three 3-pixel bands, then 1 pixel in the end colour.
    QImage image = Canvas(4, 10);
    {
        QPainter painter(&image);
        GradientFillRect(painter, {0, 0, 4, 10}, RGB(0, 0, 0), RGB(200, 100, 50), gdTopToBottom, 3);
    }
    // band colours 0, MulDiv(delta, 1, 2), delta; row 9 is the remainder
    EXPECT_EQ(Runs(image, true),
              (QList<QPair<int, TColor>>{{0, RGB(0, 0, 0)}, {3, RGB(100, 50, 25)}, {6, RGB(200, 100, 50)}}));
}

TEST(GradientFill, ReversedDirectionsStartFromTheEndColour)
{
    QImage image = Canvas(10, 2);
    {
        QPainter painter(&image);
        // base = end colour at the left, the remainder (1 pixel) in the start colour at the right
        GradientFillRect(painter, {0, 0, 10, 2}, clWhite, clBlack, gdRightToLeft, 3);
    }
    EXPECT_EQ(Runs(image, false),
              (QList<QPair<int, TColor>>{{0, clBlack}, {3, RGB(128, 128, 128)}, {6, clWhite}}));
}

TEST(GradientFill, SolidEmptyAndClipped)
{
    QImage image = Canvas(10, 10, clBlack);
    {
        QPainter painter(&image);
        // Right and bottom are exclusive, so this covers 2 to 4 in both directions and meets the
        // next rectangle at (5, 5) without overlap.
        GradientFillRect(painter, {2, 2, 5, 5}, clRed, clBlue, gdLeftToRight, 1);     // one band: solid
        GradientFillRect(painter, {5, 5, 8, 8}, clBtnFace, clBtnFace, gdTopToBottom, 50); // equal: solid
        GradientFillRect(painter, {8, 0, 8, 10}, clRed, clBlue, gdLeftToRight, 5);    // empty: nothing
    }
    EXPECT_EQ(PixelAt(image, 4, 4), clRed);
    // clBtnFace is a system colour and must be resolved before painting.
    EXPECT_EQ(PixelAt(image, 7, 7), RGB(236, 233, 216));
    EXPECT_EQ(PixelAt(image, 8, 8), clBlack);
    EXPECT_EQ(PixelAt(image, 1, 1), clBlack); // nothing outside the rectangle
    EXPECT_EQ(PixelAt(image, 5, 4), clBlack);
}

TEST(GradientFill, MoreBandsThanPixelsGiveOneBandPerPixel)
{
    QImage image = Canvas(5, 1);
    {
        QPainter painter(&image);
        // The 255 bands are cut to the 5 pixels available. Four steps lead from 0 to 100, hence 25
        // for each pixel.
        GradientFillRect(painter, {0, 0, 5, 1}, RGB(0, 0, 0), RGB(100, 0, 0), gdLeftToRight, 255);
    }
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(PixelAt(image, x, 0), RGB(25 * x, 0, 0)) << x;
}

TEST(VistaFooter, LinesFooterAndRightEdge)
{
    QImage image = Canvas(100, 60, clBlack);
    {
        QPainter painter(&image);
        // The footer takes the lowest 20 of 60 rows and begins at 40. The five rows above it, 35
        // to 39, hold the separator and the gradient lines.
        PaintVistaThemeDialog(painter, {0, 0, 100, 60}, 20);
    }
    EXPECT_EQ(PixelAt(image, 0, 34), clBlack);                 // above the lines
    // The constants have blue in the high byte and red in the low byte, so this is red 0x95, green
    // 0xB1, blue 0xC3.
    EXPECT_EQ(PixelAt(image, 50, 35), TColor(0xC3B195));       // the separator
    EXPECT_EQ(PixelAt(image, 0, 36), TColor(0xE8DED0));        // gradient lines start left
    EXPECT_EQ(PixelAt(image, 0, 40), TColor(0xFFFDF9));        // footer
    EXPECT_EQ(PixelAt(image, 99, 40), TColor(0xF2DFC5));       // right edge, top
    // The right edge runs from its outer colour to the middle and back, so rows 49 and 50, the two
    // middle rows of 40 to 59, are equal.
    EXPECT_EQ(PixelAt(image, 99, 49), TColor(0xF9EFE3));       // middle
    EXPECT_EQ(PixelAt(image, 99, 50), TColor(0xF9EFE3));
    EXPECT_EQ(PixelAt(image, 99, 59), TColor(0xF2DFC5));       // bottom
    EXPECT_EQ(PixelAt(image, 99, 39), TColor(0xE8D1B6));       // corner pixels upwards
    EXPECT_EQ(PixelAt(image, 99, 36), TColor(0xDABFA0));
    EXPECT_EQ(PixelAt(image, 99, 35), TColor(0xC3B195));
}

TEST(JpegResource, MissingResourceRaises)
{
    // A missing resource must raise, so that a caller does not go on with an empty picture.
    EXPECT_THROW(GetJPEGResource(QStringLiteral("GIBTESNICHT")), EResNotFound);
}

class DrawTextTest : public ::testing::Test {
protected:
    // The font must stay declared before metrics and lineHeight, since members are initialised in
    // this order and both read it.
    QFont font = ProgramFont();
    QFontMetrics metrics{font};
    int lineHeight = DesignedLineMetrics(font).Height();

    // Measures text from the corner (10, 20) in a rectangle without height, so any height in the
    // result comes from the text. The tests subtract 10 and 20 again to get sizes. Each call also
    // checks that the returned height agrees with the rectangle.
    TRect Calc(const QString &text, quint32 flags, int width = 1000)
    {
        TRect rect{10, 20, 10 + width, 20};
        const int height = CalcTextRect(font, text, rect, flags | DT_CALCRECT);
        EXPECT_EQ(height, rect.Bottom - rect.Top);
        return rect;
    }
};

TEST_F(DrawTextTest, MeasuresLinesAndPrefixes)
{
    const TRect one = Calc(QStringLiteral("&Datei"), DT_LEFT);
    EXPECT_EQ(one.Left, 10);
    EXPECT_EQ(one.Right - one.Left, metrics.horizontalAdvance(QStringLiteral("Datei")));
    EXPECT_EQ(one.Bottom - one.Top, lineHeight);

    const TRect noPrefix = Calc(QStringLiteral("&Datei"), DT_NOPREFIX);
    EXPECT_EQ(noPrefix.Right - noPrefix.Left, metrics.horizontalAdvance(QStringLiteral("&Datei")));
    // A doubled ampersand stands for one visible character, while a single one only marks the next
    // letter and takes no width.
    EXPECT_EQ(Calc(QStringLiteral("A && B"), 0).Right - 10, metrics.horizontalAdvance(QStringLiteral("A & B")));

    const TRect lines = Calc(QStringLiteral("Zeile eins\r\nzwei\nund drei"), 0);
    // A CR LF pair counts as one line break; three line heights would become four if each
    // character broke the line.
    EXPECT_EQ(lines.Bottom - lines.Top, 3 * lineHeight);
    EXPECT_EQ(lines.Right - lines.Left, metrics.horizontalAdvance(QStringLiteral("Zeile eins")));

    // DT_SINGLELINE ignores line breaks, so the height stays that of one line.
    EXPECT_EQ(Calc(QStringLiteral("a\r\nb"), DT_SINGLELINE).Bottom - 20, lineHeight);

    // An empty text gives no height at all, whereas a single blank already takes a full line.
    const TRect empty = Calc(QString(), 0);
    EXPECT_EQ(empty.Bottom, 20);
    EXPECT_EQ(empty.Right, 10);
    EXPECT_EQ(Calc(QStringLiteral(" "), 0).Bottom - 20, lineHeight);
}

TEST_F(DrawTextTest, WordBreakWrapsAtBlanksAndLongWordsWiden)
{
    const QString text = QStringLiteral("eins zwei drei");
    // There is room for two words and one pixel more, so "drei" has to wrap. The blank at the
    // break does not count towards the measured width.
    const int width = metrics.horizontalAdvance(QStringLiteral("eins zwei")) + 1;
    const TRect wrapped = Calc(text, DT_WORDBREAK, width);
    EXPECT_EQ(wrapped.Bottom - wrapped.Top, 2 * lineHeight);
    EXPECT_EQ(wrapped.Right - wrapped.Left, metrics.horizontalAdvance(QStringLiteral("eins zwei")));

    // A word wider than the rectangle is not cut. It widens the rectangle from 10 pixels to its
    // own width, and "ab" moves to the second line.
    const TRect narrow = Calc(QStringLiteral("Donaudampfschiff ab"), DT_WORDBREAK, 10);
    EXPECT_EQ(narrow.Bottom - narrow.Top, 2 * lineHeight);
    EXPECT_EQ(narrow.Right - narrow.Left, metrics.horizontalAdvance(QStringLiteral("Donaudampfschiff")));

    // DT_EDITCONTROL also allows a break inside a word: "Don" fills the first line and "au" goes
    // to the next.
    const TRect broken = Calc(QStringLiteral("Donau"), DT_WORDBREAK | DT_EDITCONTROL,
                              metrics.horizontalAdvance(QStringLiteral("Don")));
    EXPECT_EQ(broken.Bottom - broken.Top, 2 * lineHeight);
}

TEST_F(DrawTextTest, TabsExpandToEightAverageCharacters)
{
    // A tab leads to the next stop and does not add a fixed width, so "b" starts at the stop
    // however wide "a" is.
    const int tab = 8 * metrics.averageCharWidth();
    EXPECT_EQ(Calc(QStringLiteral("a\tb"), DT_EXPANDTABS).Right - 10, tab + metrics.horizontalAdvance(QLatin1Char('b')));
}

TEST_F(DrawTextTest, EllipsisKeepsTheTextInsideTheWidth)
{
    // Only an upper bound is checked, because where the text is cut depends on the widths in the
    // font.
    const int width = metrics.horizontalAdvance(QStringLiteral("Ein lan..."));
    EXPECT_LE(Calc(QStringLiteral("Ein langer Text"), DT_END_ELLIPSIS | DT_SINGLELINE, width).Right - 10, width);
    EXPECT_LE(Calc(QStringLiteral("/home/daten/ordner/Datei.txt"), DT_PATH_ELLIPSIS, 80).Right - 10, 80);
}

TEST_F(DrawTextTest, DrawsAlignedUnderlinedAndClipped)
{
    QImage image = Canvas(200, 40);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    TRect rect{0, 0, 200, 40};
    const int offset = DrawText(painter, QStringLiteral("&Rechts"), rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    // The result is the distance from the top of the rectangle to the bottom of the text, so it
    // includes the space above the centred line.
    EXPECT_EQ(offset, (40 - lineHeight) / 2 + lineHeight);
    painter.end();

    int leftmost = 200;
    int rightmost = -1;
    int underlineRow = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                leftmost = qMin(leftmost, x);
                rightmost = qMax(rightmost, x);
                // No letter of "Rechts" reaches below the baseline, so the lowest dark row is the
                // underline.
                underlineRow = qMax(underlineRow, y);
            }
    const int width = metrics.horizontalAdvance(QStringLiteral("Rechts"));
    // One pixel of tolerance is left for a glyph that begins slightly before its nominal position.
    EXPECT_GE(leftmost, 200 - width - 1);
    EXPECT_GE(rightmost, 195);
    // The underline of "R" lies below the baseline, under the first letter only.
    const int top = (40 - lineHeight) / 2;
    EXPECT_GT(underlineRow, top + metrics.ascent());
    EXPECT_LT(qGray(image.pixel(leftmost + 1, underlineRow)), 128);
    // At the right end this row must be pure white, or the line would run under more than the
    // first letter.
    EXPECT_EQ(qGray(image.pixel(rightmost - 1, underlineRow)), 255);

    QImage clipped = Canvas(100, 20);
    QPainter clipPainter(&clipped);
    clipPainter.setFont(font);
    // The text is far wider than 10 pixels, and without DT_NOCLIP nothing may appear from x = 10
    // on.
    TRect small{0, 0, 10, 20};
    DrawText(clipPainter, QStringLiteral("WWWWWW"), small, DT_LEFT);
    clipPainter.end();
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 100; ++x)
            ASSERT_EQ(qGray(clipped.pixel(x, y)), 255) << x << "," << y;
}

TEST_F(DrawTextTest, CountLimitsTheText)
{
    TRect rect{0, 0, 1000, 0};
    // The canvas may be smaller than the text, since DT_CALCRECT only measures.
    QImage image = Canvas(10, 10);
    QPainter painter(&image);
    painter.setFont(font);
    // The count 5 cuts the text after "Hallo", so the blank and the second word add nothing to the
    // width.
    DrawText(painter, QStringLiteral("Hallo Welt"), 5, rect, DT_CALCRECT | DT_MODIFYSTRING);
    EXPECT_EQ(rect.Right, metrics.horizontalAdvance(QStringLiteral("Hallo")));
}
