// Colours: the system colour table, the named colour table, colour
// arithmetic and the palettes.

#include "base/zdgraphics.h"

#include "base/exceptions.h"
#include "base/imagelist.h"
#include "base/zdstr.h"

#include <QImage>
#include <QPixmap>
#include <array>
#include <cmath>

namespace {

// Windows XP, blue scheme.
constexpr std::array<TColor, 31> kSystemColors = {
    RGB(212, 208, 200), // 0 scroll bar
    RGB(0, 78, 152),    // 1 desktop
    RGB(0, 84, 227),    // 2 active caption
    RGB(122, 150, 223), // 3 inactive caption
    RGB(255, 255, 255), // 4 menu
    RGB(255, 255, 255), // 5 window
    RGB(0, 0, 0),       // 6 window frame
    RGB(0, 0, 0),       // 7 menu text
    RGB(0, 0, 0),       // 8 window text
    RGB(255, 255, 255), // 9 caption text
    RGB(212, 208, 200), // 10 active border
    RGB(212, 208, 200), // 11 inactive border
    RGB(128, 128, 128), // 12 application work space
    RGB(49, 106, 197),  // 13 highlight
    RGB(255, 255, 255), // 14 highlight text
    RGB(236, 233, 216), // 15 button face
    RGB(172, 168, 153), // 16 button shadow
    RGB(172, 168, 153), // 17 grey text
    RGB(0, 0, 0),       // 18 button text
    RGB(216, 228, 248), // 19 inactive caption text
    RGB(255, 255, 255), // 20 button highlight
    RGB(113, 111, 100), // 21 3-D dark shadow
    RGB(241, 239, 226), // 22 3-D light
    RGB(0, 0, 0),       // 23 tooltip text
    RGB(255, 255, 225), // 24 tooltip background
    RGB(181, 181, 181), // 25 (unused by the system)
    RGB(0, 102, 204),   // 26 hot-tracked item
    RGB(61, 149, 255),  // 27 gradient of the active caption
    RGB(157, 185, 235), // 28 gradient of the inactive caption
    RGB(49, 106, 197),  // 29 highlighted menu item
    RGB(236, 233, 216), // 30 menu bar
};

// The order matters to lookups by value: clGray stands before clGray50, so 0x808080 is always
// called "Grau". Display names are not unique ("Dunkelgrün" is both clGreen and clDarkGreen), so
// they cannot be turned back into a value. ColorTableSize must follow the number of entries: one
// too many does not compile, one too few leaves a last entry with null pointers.
constexpr std::array<TColorValues, ColorTableSize> kColorTable = {{
    {clBlack, "clBlack", "Schwarz"},
    {clMaroon, "clMaroon", "Dunkelrot"},
    {clGreen, "clGreen", "Dunkelgrün"},
    {clOlive, "clOlive", "Oliv"},
    {clNavy, "clNavy", "Marineblau"},
    {clPurple, "clPurple", "Violett"},
    {clTeal, "clTeal", "Blaugrün"},
    {clGray, "clGray", "Grau"},
    {clSilver, "clSilver", "Silber"},
    {clRed, "clRed", "Rot"},
    {clLime, "clLime", "Grün"},
    {clYellow, "clYellow", "Gelb"},
    {clBlue, "clBlue", "Blau"},
    {clFuchsia, "clFuchsia", "Magenta"},
    {clAqua, "clAqua", "Zyan"},
    {clWhite, "clWhite", "Weiß"},
    {clMoneyGreen, "clMoneyGreen", "Inselgrün"},
    {clSkyBlue, "clSkyBlue", "Himmelblau"},
    {clCream, "clCream", "Créme"},
    {clMedGray, "clMedGray", "Mittelgrau"},
    {clDarkGreen, "clDarkGreen", "Dunkelgrün"},
    {clDarkOlive, "clDarkOlive", "Dunkeloliv"},
    {clBrown, "clBrown", "Braun"},
    {clOrange, "clOrange", "Orange"},
    {clLightOrange, "clLightOrange", "Hellorange"},
    {clGold, "clGold", "Gold"},
    {clNight, "clNight", "Nachtblau"},
    {clDarkTeal, "clDarkTeal", "Dunkelblaugrün"},
    {clPlum, "clPlum", "Pflaume"},
    {clSeaGreen, "clSeaGreen", "Seegrün"},
    {clIndigo, "clIndigo", "Indigo"},
    {clBlueGray, "clBlueGray", "Blaugrau"},
    {clMetal, "clMetal", "Stahlblau"},
    {clLightYellow, "clLightYellow", "Hellgelb"},
    {clTan, "clTan", "Hellbraun"},
    {clCream2, "clCream2", "Créme"},
    {clIslandGreen, "clIslandGreen", "Inselgrün"},
    {clRose, "clRose", "Rosa"},
    {clLightGreen, "clLightGreen", "Hellgrün"},
    {clLightBlue, "clLightBlue", "Hellblau"},
    {clLavender, "clLavender", "Lavendel"},
    {clSkyBlue, "clSkyBlue", "Himmelblau"},
    {clPaleBlue, "clPaleBlue", "Blassblau"},
    {clLightTurquoise, "clLightTurquoise", "Helltürkis"},
    {clSoftYellow, "clSoftYellow", "Blassgelb"},
    {clGray80, "clGray80", "Grau 80%"},
    {clGray50, "clGray50", "Grau 50%"},
    {clGray40, "clGray40", "Grau 40%"},
    {clGray25, "clGray25", "Grau 25%"},
    {clAquaMarine, "clAquaMarine", "Aquamarin"},
    {clActiveBorder, "clActiveBorder", "Rahmenfarbe des aktiven Fensters"},
    {clActiveCaption, "clActiveCaption", "Farbe der Titelleiste des aktiven Fensters"},
    {clAppWorkSpace, "clAppWorkSpace", "Hintergrundfarbe der Anwendung"},
    {clBackground, "clBackground", "Desktop Hintergrundfarbe"},
    {clBtnFace, "clBtnFace", "Farbe der 3D-Objekte"},
    {clBtnHighlight, "clBtnHighlight", "BtnHighlight"},
    {clBtnShadow, "clBtnShadow", "BtnShadow"},
    {clBtnText, "clBtnText", "BtnText"},
    {clCaptionText, "clCaptionText", "CaptionText"},
    {clDefault, "clDefault", "Default"},
    {clGradientActiveCaption, "clGradientActiveCaption", "GradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption", "GradientInactiveCaption"},
    {clGrayText, "clGrayText", "GrayText"},
    {clHighlight, "clHighlight", "Highlight"},
    {clHighlightText, "clHighlightText", "HighlightText"},
    {clHotLight, "clHotLight", "HotLight"},
    {clInactiveBorder, "clInactiveBorder", "InactiveBorder"},
    {clInactiveCaption, "clInactiveCaption", "InactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText", "InactiveCaptionText"},
    {clInfoBk, "clInfoBk", "Infohintergrundfarbe"},
    {clInfoText, "clInfoText", "Infotextfarbe"},
    {clMenu, "clMenu", "Menüfarbe"},
    {clMenuBar, "clMenuBar", "MenuBar"},
    {clMenuHighlight, "clMenuHighlight", "MenuHighlight"},
    {clMenuText, "clMenuText", "Menütextfarbe"},
    {clNone, "clNone", "(undefiniert)"},
    {clScrollBar, "clScrollBar", "ScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow", "3DDkShadow"},
    {cl3DLight, "cl3DLight", "3DLight"},
    {clWindow, "clWindow", "Farbe des Fensters"},
    {clWindowFrame, "clWindowFrame", "WindowFrame"},
    {clWindowText, "clWindowText", "Fenstertextfarbe"},
}};

// The same values in the same order as the first sixteen entries of kColorTable. The literals have
// blue in the highest byte, so 0x000080 is dark red and 0x800000 navy.
constexpr std::array<TColor, 16> kPalette16 = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// Five rows of eight, as the colour picker lays them out.
constexpr std::array<TColor, 40> kPalette40 = {
    0x000000, 0x003090, 0x003030, 0x003000, 0x603000, 0x800000, 0x903030, 0x333333,
    0x000080, 0x0068FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x906060, 0x808080,
    0x0000FF, 0x0098FF, 0x00CC99, 0x609830, 0xCCCC33, 0xFF6830, 0x800080, 0x999999,
    0xFF00FF, 0x00C8FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFC800, 0x603090, 0xC0C0C0,
    0xD098FF, 0xA0C8FF, 0x90FFFF, 0xD0FFD0, 0xFFFFC0, 0xFFC890, 0xFF98C0, 0xFFFFFF,
};

// Orange, green and blue, again with red in the lowest byte.
constexpr std::array<TColor, 3> kPaletteNeon = {0x0098FF, 0x00FF00, 0xFF0000};

TColorList ListOf(const auto &palette)
{
    return TColorList(palette.begin(), palette.end());
}

// All 6 * 6 * 6 = 216 combinations of the steps. Blue changes fastest and red slowest, so the
// steps r, g, b (0 to 5 each) stand at index 36 * r + 6 * g + b: index 1 is RGB(0, 0, 0x33), index
// 36 is RGB(0x33, 0, 0).
TColorList WebSafePalette()
{
    static constexpr std::array<int, 6> steps = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
    TColorList list;
    list.reserve(216);
    for (int r : steps)
        for (int g : steps)
            for (int b : steps)
                list.append(RGB(r, g, b));
    return list;
}

// Moves the channel by percent of its distance to 255. At 50 percent, 128 gains 63.5, rounded to
// 64, and 130 gains 62.5, rounded to 62; both end at 192.
int LightenedChannel(int channel, int percent)
{
    // nearbyint rounds ties to even; the halves it meets are exact in double.
    const int result = channel + int(std::nearbyint(double((255 - channel) * percent) / 100.0));
    // NewColor caps percent at 100, so from there only a negative percentage can fail, and only
    // when the channel drops below 0: at -100, 200 becomes 145, but 100 would become -55.
    if (result < 0 || result > 255)
        throw ERangeError(QStringLiteral("Fehler bei Bereichsprüfung"));
    return result;
}

// Needed before RGB, which keeps just the low eight bits of a channel: -5 would come out as 251,
// nearly full brightness instead of none.
int Clamped(int channel)
{
    return qBound(0, channel, 255);
}

} // namespace

TColor GetSysColor(int index)
{
    if (index < 0 || index >= int(kSystemColors.size()))
        return clBlack;
    return kSystemColors[size_t(index)];
}

TColor ColorToRGB(TColor color)
{
    // The low byte is the index: clWindow, 0xFF000005, reads entry 5. clNone and clDefault have
    // the top bit clear and pass through unchanged, so callers that give them a meaning must test
    // for them first.
    return IsSystemColor(color) ? GetSysColor(int(color & 0xFF)) : color;
}

QColor ColorToQColor(TColor color)
{
    // Both special values have to be caught before the channels are read: clNone would otherwise
    // come out as white (all channels 0xFF) and clDefault as black.
    if (color == clNone)
        return QColor(Qt::transparent);
    if (color == clDefault)
        color = clWindow;
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// Not a full inverse of ColorToQColor: a system colour returns as its plain RGB value, and clNone,
// made transparent there, returns as black.
TColor QColorToColor(const QColor &color)
{
    return RGB(color.red(), color.green(), color.blue());
}

// The table has no end marker; callers must stop after ColorTableSize entries.
const TColorValues *ColorTable()
{
    return kColorTable.data();
}

QString ColorToStringEx(TColor color)
{
    // Compares the raw value, so clWindow gets its own name "Farbe des Fensters" although it looks
    // the same as clWhite.
    for (const TColorValues &entry : kColorTable)
        if (entry.Value == color)
            return QString::fromUtf8(entry.Name);
    // Padded with zeros to eight digits: 0x123456 gives "$00123456", a form StringToColor reads
    // back, unlike the display names above.
    return QStringLiteral("$%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

TColor StringToColor(const QString &name)
{
    // Identifiers are tried before numbers. The doubled clSkyBlue does no harm, as both entries
    // carry the same value.
    for (const TColorValues &entry : kColorTable)
        if (name.compare(QLatin1String(entry.Identifier), Qt::CaseInsensitive) == 0)
            return entry.Value;
    return TColor(StrToInt(name));
}

int CompareColors(TColor a, TColor b)
{
    // System colours are resolved first, so clWindow equals clWhite. clDefault is not resolved and
    // differs from clWindow. Blue is the highest byte and weighs most: clRed (0x0000FF) is smaller
    // than clBlue (0xFF0000).
    const auto rgbA = qint32(ColorToRGB(a));
    const auto rgbB = qint32(ColorToRGB(b));
    if (rgbA == rgbB)
        return 0;
    return rgbA < rgbB ? -1 : 1;
}

bool SameColors(TColor a, TColor b)
{
    // True for different constants that look alike, such as clWindow and clMenu, both white; use
    // == where the identity of a system colour counts.
    return CompareColors(a, b) == 0;
}

TColor NewColor(TColor color, int percent)
{
    percent = qMin(percent, 100);
    // The result is always a plain RGB value, so a lightened system colour no longer carries its
    // index. 0 percent keeps the channels and 100 gives white.
    const TColor rgb = ColorToRGB(color);
    return RGB(LightenedChannel(GetRValue(rgb), percent), LightenedChannel(GetGValue(rgb), percent),
               LightenedChannel(GetBValue(rgb), percent));
}

TColor ShadeColor(TColor color, int amount)
{
    const TColor rgb = ColorToRGB(color);
    // With amount 20, clBtnFace (236, 233, 216) becomes (216, 215, 196). Amount 0 still raises
    // green by 2, up to 255.
    return RGB(Clamped(GetRValue(rgb) - amount), Clamped(GetGValue(rgb) - amount + 2),
               Clamped(GetBValue(rgb) - amount));
}

void GetColorList(TColorMode mode, TColorList &list)
{
    // There is no default branch, so compilers that check enum switches can warn when a new mode
    // is left out.
    switch (mode) {
    case cmNone:
        list.clear();
        break;
    case cm16:
        list = ListOf(kPalette16);
        break;
    case cm40:
        list = ListOf(kPalette40);
        break;
    case cm216:
        list = WebSafePalette();
        break;
    case cmNeon:
        list = ListOf(kPaletteNeon);
        break;
    case cm48:
    case cmWindows:
    case cmPastel:
        break; // these modes never got a palette
    }
}

void PaintColorBitmap(QImage *bitmap, TColor color)
{
    // clNone fills with transparent black, which shows as plain black in an image without an alpha
    // channel.
    if (bitmap)
        bitmap->fill(ColorToQColor(color));
}

void PaintColorBitmap(QPixmap *bitmap, TColor color)
{
    if (bitmap)
        bitmap->fill(ColorToQColor(color));
}

void FillColorImageList(TImageList *imageList, const TColorList &colors)
{
    // Returns before Clear, so an empty colour list, as cmNone produces, leaves the earlier images
    // in place instead of emptying the image list.
    if (!imageList || colors.isEmpty())
        return;
    imageList->Clear();
    for (TColor color : colors) {
        // Each image takes the list's own size and one is added per colour, duplicates included,
        // so an image's index is also the index of its colour in colors.
        QImage bitmap(imageList->Width(), imageList->Height(), QImage::Format_RGB32);
        PaintColorBitmap(&bitmap, color);
        imageList->Add(bitmap);
    }
}
