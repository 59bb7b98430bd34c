/*
 * Tests the measuring and drawing of text with simple markup, first through free functions that
 * work on a painter, then through the label. Expected widths are computed with QFontMetrics from
 * the painter's or label's own font, so they hold for whichever font is installed. Colours and
 * positions are checked by drawing into an image and looking at its pixels.
 */
#include "base/zdfonts.h"
#include "controls/zdhtmllabel.h"
#include "base/zdhtmltext.h"
#include "gallery.h"
#include "../base/pixels.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

// Counts the pixels of one colour in the columns [left, right).
int CountColour(const QImage &image, QRgb colour, int left, int right)
{
    // The comparison counts 1 for an exact match, so blended edge pixels are left out. RGB32
    // images report full opacity, which agrees with the colours made by qRgb.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x < right && x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace

TEST(HtmlText, BoldRunIsMeasuredBoldAndPlainTextLosesTheTags)
{
    // One pixel is enough here, since the painter is needed for its font and for measuring, not
    // for the picture.
    QImage device(1, 1, QImage::Format_ARGB32);
    QPainter painter(&device);
    painter.setFont(QApplication::font());
    const QFontMetrics normal(painter.font());
    const QFontMetrics bold(Bold(painter.font()));
    int width = 0;
    QString plain;
    ItemHtDrawEx(&painter, TRect{0, 0, 200, 20}, {}, true, width, plain, 10, false,
                 QStringLiteral("Feld <b>Letzter Aufruf</B> ist"));
    EXPECT_EQ(plain, "Feld Letzter Aufruf ist");
    // Each run is measured in its own weight and the parts are added, plus 2 pixels that each
    // measured width in these tests contains. "</B>" closes "<b>", so case does not matter.
    EXPECT_EQ(width, normal.horizontalAdvance(QStringLiteral("Feld ")) + bold.horizontalAdvance(QStringLiteral("Letzter Aufruf"))
                         + normal.horizontalAdvance(QStringLiteral(" ist")) + 2);
    EXPECT_FALSE(painter.font().bold()); // the canvas gets its style back

    // Styles add up as a set: a second bold tag is undone by one closing tag.
    EXPECT_EQ(ItemHtWidth(&painter, TRect{}, {}, 10, false, QStringLiteral("<B><B>x</B>y")),
              bold.horizontalAdvance(u'x') + normal.horizontalAdvance(u'y') + 2);
    // An unknown tag is text.
    ItemHtDrawEx(&painter, TRect{}, {}, true, width, plain, 10, false, QStringLiteral("<a href=x>Link</a>"));
    EXPECT_EQ(plain, "<a href=x>Link</a>");
    EXPECT_EQ(width, normal.horizontalAdvance(plain) + 2);
    // Without a canvas only the plain text comes back.
    ItemHtDrawEx(nullptr, TRect{}, {}, false, width, plain, 10, false, QStringLiteral("a\t<u>b</u>\r\nc"));
    // Tab, tags and line break all vanish from the plain text, without a blank in their place.
    EXPECT_EQ(plain, "abc");
}

TEST(HtmlText, TabStopsCountFromTheCanvasOrigin)
{
    QImage device(1, 1, QImage::Format_ARGB32);
    QPainter painter(&device);
    painter.setFont(QApplication::font());
    const int x = QFontMetrics(painter.font()).horizontalAdvance(u'X');
    // Tab stops lie every 10 pixels, so one tab reaches 10 and two reach 20. With the rectangle
    // starting at 5, the stop is still at 10 and the tab takes only 5 pixels.
    EXPECT_EQ(ItemHtWidth(&painter, TRect{0, 0, 0, 0}, {}, 10, false, QStringLiteral("\tX")), 10 + x + 2);
    EXPECT_EQ(ItemHtWidth(&painter, TRect{0, 0, 0, 0}, {}, 10, false, QStringLiteral("\t\tX")), 20 + x + 2);
    EXPECT_EQ(ItemHtWidth(&painter, TRect{5, 0, 0, 0}, {}, 10, false, QStringLiteral("\tX")), 10 - 5 + x + 2);
}

TEST(HtmlText, ColourTagsTakeNamesWithOrWithoutPrefixAndHexValues)
{
    const QRgb red = qRgb(255, 0, 0);
    const QRgb black = qRgb(0, 0, 0);
    // The hexadecimal form has red in its lowest byte, so $0000FF is the same red as clRed; two
    // more leading zeros change nothing.
    for (const char *tag : {"<c:clRed>", "<C:red>", "<c:$0000FF>", "<c:$000000FF>"}) {
        QImage image(120, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(CrispFont());
        painter.setPen(Qt::black);
        const QString text = QString::fromUtf8(tag) + QStringLiteral("MMMM</c>MMMM");
        ItemHtDraw(&painter, TRect{0, 0, 120, 20}, {}, 10, false, text);
        // Painting has to be finished before the pixels are read.
        painter.end();
        // The x position where the coloured half ends: left of it there must be red and no black,
        // right of it some black.
        const int split = QFontMetrics(CrispFont()).horizontalAdvance(QStringLiteral("MMMM"));
        EXPECT_GT(CountColour(image, red, 0, split), 0) << tag;
        EXPECT_EQ(CountColour(image, black, 0, split), 0) << tag;
        EXPECT_GT(CountColour(image, black, split, 120), 0) << tag; // "</C>" restores the start colour
    }
    // A decimal number becomes a colour name that does not exist: no change;
    // a selected row keeps its colours unless told to hide them.
    for (const bool selected : {false, true}) {
        QImage image(60, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(CrispFont());
        painter.setPen(Qt::black);
        const QString text = selected ? QStringLiteral("<c:clRed>MMMM") : QStringLiteral("<c:255>MMMM");
        ItemHtDraw(&painter, TRect{0, 0, 60, 20}, selected ? TOwnerDrawState(odSelected) : TOwnerDrawState(), 10, false, text);
        painter.end();
        // Holds for both cases: "255" is not accepted as a number for red, and clRed is ignored in
        // the selected row.
        EXPECT_EQ(CountColour(image, red, 0, 60), 0);
        EXPECT_GT(CountColour(image, black, 0, 60), 0);
    }
}

TEST(HtmlLabel, LinesFollowTheLayout)
{
    TzdHtmlLabel label;
    label.setFont(CrispFont());
    // Automatic sizing would shrink the label to its text, leaving no spare height in which the
    // bottom layout could show.
    label.SetAutoSize(false);
    label.resize(120, 80);
    label.SetTransparent(false);
    label.SetColor(clWhite);
    label.SetLayout(tlBottom);
    label.SetCaption(QStringLiteral("eins\r\nzwei\r\ndrei"));
    const QImage image = RenderWidget(label);
    // Rows are scanned from the top and later matches overwrite earlier ones, so this ends as the
    // lowest black row. It stays -1 if nothing was drawn, and the check then fails.
    int lowest = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0))
                lowest = y;
    const int lineHeight = DesignedLineMetrics(CrispFont()).Height();
    // With a line height of 16, the last line covers rows 64 to 79. Text placed at the top would
    // end above row 48 and fail.
    EXPECT_GE(lowest, 80 - lineHeight); // the last line sits on the bottom edge
}

TEST(HtmlLabel, AutoSizeMeasuresLinesAndRightAlignedGrowsToTheLeft)
{
    TzdHtmlLabel label;
    const QFontMetrics metrics(label.font());
    const QFontMetrics bold(Bold(label.font()));
    // Set before the caption, because the resize that the caption triggers depends on the
    // alignment.
    label.SetAlignment(taRightJustify);
    label.setGeometry(100, 10, 40, 17);
    label.SetCaption(QStringLiteral("kurz\r\n<b>eine längere Zeile</b>"));
    EXPECT_EQ(label.height(), 2 * DesignedLineMetrics(label.font()).Height());
    EXPECT_EQ(label.width(), bold.horizontalAdvance(QStringLiteral("eine längere Zeile")) + 2);
    // The right edge was 100 + 40 = 140 and has to stay there; the extra width moves the left edge
    // instead.
    EXPECT_EQ(label.x() + label.width(), 140);

    QString plain;
    // A tag without its closing ">" is kept as ordinary text.
    label.SetCaption(QStringLiteral("Hinweis <c:red"));
    label.GetPlainText(plain);
    EXPECT_EQ(plain, "Hinweis <c:red");
}

TEST(HtmlText, CalcHtmTextAnswersWidthAndHeight)
{
    QImage device(1, 1, QImage::Format_ARGB32);
    QPainter painter(&device);
    painter.setFont(QApplication::font());
    const QFontMetrics metrics(painter.font());
    // The rectangle is both input and result: it brings the position and the available width of
    // 100, and is overwritten by the call.
    TRect rect{10, 20, 100, 0};
    CalcHtmText(painter, QStringLiteral("ab\nabcd\r\nc"), rect, 10, taLeftJustify);
    const int width = metrics.horizontalAdvance(QStringLiteral("abcd")) + 2;
    // The last two fields come back as plain width and height, without Left and Top added. The
    // widest line, "abcd", decides the width.
    EXPECT_EQ(rect, (TRect{10, 20, width, 3 * DesignedLineMetrics(painter.font()).Height()}));
    rect = {10, 20, 100, 0};
    CalcHtmText(painter, QStringLiteral("abcd"), rect, 10, taRightJustify);
    // The text is moved to the right end of the available width: a width of 30 would give Left =
    // 80.
    EXPECT_EQ(rect.Left, 10 + 100 - width);
}
