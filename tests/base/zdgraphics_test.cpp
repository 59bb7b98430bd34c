/*
 * Checks colours held as numbers of the form 0x00BBGGRR, with red in the lowest byte, next to
 * system colours such as 0xFF00000A. Names and numbers are looked up in one fixed table, so its
 * order decides which name a value gets. System colours are resolved to RGB before they are
 * compared, lightened or darkened. The palette tests share one list across calls, which shows
 * whether a mode replaces, empties or keeps what it finds there.
 */
#include "base/exceptions.h"
#include "base/imagelist.h"
#include "base/zdgraphics.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(ColorNames, FirstEntryOfTheTableWinsAndOthersGiveHex)
{
    struct Case {
        TColor color;
        QString name;
    };
    const Case cases[] = {
        {0x808080, QStringLiteral("Grau")},       // not "Grau 50%"
        {0xC0C0C0, QStringLiteral("Silber")},     // not "Grau 25%"
        {0x0000CC99, QStringLiteral("Inselgrün")},
        {clCream2, QStringLiteral("Créme")},
        {clBtnFace, QStringLiteral("Farbe der 3D-Objekte")},
        {clNone, QStringLiteral("(undefiniert)")},
        {clDefault, QStringLiteral("Default")},
        {0x123456, QStringLiteral("$00123456")},
        {0xFF00FFAB, QStringLiteral("$FF00FFAB")}, // a system index outside the table
        {0x00ABCDEF, QStringLiteral("$00ABCDEF")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColorToStringEx(c.color), c.name) << c.color;
}

TEST(ColorNames, TableHasItsFixedOrder)
{
    EXPECT_STREQ(ColorTable()[0].Identifier, "clBlack");
    EXPECT_STREQ(ColorTable()[49].Identifier, "clAquaMarine");
    EXPECT_STREQ(ColorTable()[50].Identifier, "clActiveBorder");
    // The value of a system colour holds its index in the low byte, here 10, under a high byte of
    // 0xFF.
    EXPECT_EQ(ColorTable()[50].Value, 0xFF00000Au);
    EXPECT_STREQ(ColorTable()[ColorTableSize - 1].Identifier, "clWindowText");
}

TEST(ColorNames, StringToColorTakesIdentifiersAndNumbers)
{
    // Identifiers match in any letter case, and numbers may be hexadecimal with a leading $ or
    // plain decimal: 16777215 is 0xFFFFFF.
    EXPECT_EQ(StringToColor(QStringLiteral("CLSKYBLUE")), 0xFFC800u);
    EXPECT_EQ(StringToColor(QStringLiteral("clBtnFace")), clBtnFace);
    EXPECT_EQ(StringToColor(QStringLiteral("clnone")), clNone);
    EXPECT_EQ(StringToColor(QStringLiteral("$00123456")), 0x123456u);
    EXPECT_EQ(StringToColor(QStringLiteral("16777215")), clWhite);
    EXPECT_THROW(StringToColor(QStringLiteral("Schwarz")), EConvertError); // display names do not count
    EXPECT_THROW(StringToColor(QString()), EConvertError);
}

TEST(ColorConversion, SystemColoursBecomeTheirRgbValue)
{
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(236, 233, 216));
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456u);
    EXPECT_EQ(ColorToRGB(clNone), clNone); // not a system colour
    EXPECT_EQ(ColorToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColorToQColor(clNone).alpha(), 0);
    EXPECT_EQ(QColorToColor(QColor(1, 2, 3)), 0x030201u);
    // Both sides are resolved first, so a system colour equals the plain colour it currently
    // stands for.
    EXPECT_EQ(CompareColors(clWindow, clWhite), 0);
    EXPECT_TRUE(SameColors(clBtnHighlight, 0xFFFFFF));
    EXPECT_EQ(CompareColors(0x000001, 0x000002), -1);
    EXPECT_EQ(CompareColors(0xFF0000, 0x000002), 1);
}

TEST(ColorArithmetic, NewColorLightensWithTiesToEven)
{
    EXPECT_EQ(NewColor(0x000080, 50), 0x8080C0u); // 128 + Round(63.5) = 192, Round(127.5) = 128
    EXPECT_EQ(NewColor(0x010101, 50), 0x808080u); // Round(127.0)
    EXPECT_EQ(NewColor(0x030303, 50), 0x818181u); // 3 + Round(126.0)
    // Percentages above 100 count as 100, where each channel gains its whole distance to 255.
    EXPECT_EQ(NewColor(0x123456, 150), NewColor(0x123456, 100));
    EXPECT_EQ(NewColor(0x123456, 100), clWhite);
    EXPECT_EQ(NewColor(0x123456, 0), 0x123456u);
    EXPECT_EQ(NewColor(clBtnFace, 0), RGB(236, 233, 216));
    // White has no distance left to 255, so even a negative percentage adds 0. Black would go to 0
    // + Round(-127.5), which is outside a byte and raises.
    EXPECT_EQ(NewColor(0xFFFFFF, -50), RGB(255, 255, 255));
    EXPECT_THROW(NewColor(0x000000, -50), ERangeError);
}

TEST(ColorArithmetic, ShadeColorDarkensGreenByTwoLess)
{
    // At 10, red and blue drop from 255 to 245, but green drops by only 8, to 247.
    EXPECT_EQ(ShadeColor(0xFFFFFF, 10), RGB(245, 247, 245));
    EXPECT_EQ(ShadeColor(0, 10), clBlack);
    EXPECT_EQ(ShadeColor(0xFFFFFF, -10), clWhite); // clamped
    // With 0, green would rise by 2 to 257; the clamp keeps it at 255.
    EXPECT_EQ(ShadeColor(clWindow, 0), RGB(255, 255, 255));
}

TEST(Palettes, ModesFillOrKeepTheList)
{
    TColorList list;
    GetColorList(cm16, list);
    ASSERT_EQ(list.size(), 16);
    EXPECT_EQ(list[1], 0x000080u);
    EXPECT_EQ(list[15], 0xFFFFFFu);

    GetColorList(cm40, list);
    ASSERT_EQ(list.size(), 40);
    EXPECT_EQ(list[1], 0x003090u);
    EXPECT_EQ(list[39], 0xFFFFFFu);

    GetColorList(cm216, list);
    ASSERT_EQ(list.size(), 216);
    EXPECT_EQ(list[0], 0x000000u);
    EXPECT_EQ(list[1], RGB(0, 0, 0x33));       // blue fastest
    EXPECT_EQ(list[36], RGB(0x33, 0, 0));      // red slowest
    // The index is 36 * red + 6 * green + blue, with each step worth 0x33: steps 2, 3 and 4 give
    // 0x66, 0x99 and 0xCC at index 94.
    EXPECT_EQ(list[36 * 2 + 6 * 3 + 4], RGB(0x66, 0x99, 0xCC));
    EXPECT_EQ(list[215], 0xFFFFFFu);

    GetColorList(cmNeon, list);
    EXPECT_EQ(list, (TColorList{0x0098FF, 0x00FF00, 0xFF0000}));

    for (TColorMode mode : {cm48, cmWindows, cmPastel}) {
        TColorList kept{1, 2, 3};
        GetColorList(mode, kept);
        EXPECT_EQ(kept, (TColorList{1, 2, 3}));
    }
    // The list still holds the three neon colours here, so an empty result shows that cmNone
    // clears it.
    GetColorList(cmNone, list);
    EXPECT_TRUE(list.isEmpty());
}

TEST(Palettes, FillColorImageListMakesOneSolidImagePerColour)
{
    TImageList images(nullptr, 14, 14);
    // An image already in the list must vanish: two colours leave two images, not three.
    images.Add(QImage(14, 14, QImage::Format_ARGB32));
    FillColorImageList(&images, {clRed, clBtnFace});
    ASSERT_EQ(images.Count(), 2);
    EXPECT_EQ(images.Image(0).size(), QSize(14, 14));
    EXPECT_EQ(images.Image(0).pixelColor(13, 13), QColor(255, 0, 0));
    EXPECT_EQ(images.Image(1).pixelColor(0, 0), QColor(236, 233, 216));

    FillColorImageList(&images, {}); // no colours: the list stays
    EXPECT_EQ(images.Count(), 2);
    // Null targets are accepted; these two calls only have to return.
    FillColorImageList(nullptr, {clRed});
    PaintColorBitmap(static_cast<QImage *>(nullptr), clRed);
}
