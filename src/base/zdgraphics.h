#pragma once
// Colours and small drawing helpers shared by the library's controls and
// dialogs: colour names and palettes, colour arithmetic, line and text
// drawing, a banded gradient fill, the footer of the message box and JPEG
// pictures from the resources.
//
// A colour is a TColor, the 32-bit colour value the forms were designed with:
// 0x00BBGGRR for plain colours (red in the lowest byte), 0xFF0000nn for the
// system colour with index nn, clNone and clDefault. Keeping this value (and
// not a QColor) keeps the designed constants exact; ColorToQColor hands a
// colour to Qt. Functions that compute with channels first turn a system
// colour into its RGB value (ColorToRGB).

#include "base/controltypes.h"
#include "base/types.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

class QFont;
class QImage;
class QPainter;
class QPixmap;
class TImageList;

using TColor = quint32;
using TColorList = QList<TColor>;

constexpr TColor RGB(int red, int green, int blue)
{
    return TColor(quint8(red)) | (TColor(quint8(green)) << 8) | (TColor(quint8(blue)) << 16);
}
constexpr int GetRValue(TColor color) { return int(color & 0xFF); }
constexpr int GetGValue(TColor color) { return int((color >> 8) & 0xFF); }
constexpr int GetBValue(TColor color) { return int((color >> 16) & 0xFF); }

// Plain colours.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xFFC800;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;
inline constexpr TColor clDarkGreen = 0x003000;
inline constexpr TColor clDarkOlive = 0x003030;
inline constexpr TColor clBrown = 0x003090;
inline constexpr TColor clOrange = 0x0068FF;
inline constexpr TColor clLightOrange = 0x0098FF;
inline constexpr TColor clGold = 0x00C8FF;
inline constexpr TColor clNight = 0x303030;
inline constexpr TColor clDarkTeal = 0x603000;
inline constexpr TColor clPlum = 0x603090;
inline constexpr TColor clSeaGreen = 0x609830;
inline constexpr TColor clIndigo = 0x903030;
inline constexpr TColor clBlueGray = 0x906060;
inline constexpr TColor clMetal = 0x909090;
inline constexpr TColor clLightYellow = 0x90FFFF;
inline constexpr TColor clTan = 0xA0C8FF;
inline constexpr TColor clCream2 = 0xF4F9FD;
inline constexpr TColor clIslandGreen = 0x00CC99;
inline constexpr TColor clRose = 0xD098FF;
inline constexpr TColor clLightGreen = 0xD0FFD0;
inline constexpr TColor clLightBlue = 0xFF6830;
inline constexpr TColor clLavender = 0xFF98C0;
inline constexpr TColor clPaleBlue = 0xFFC890;
inline constexpr TColor clLightTurquoise = 0xFFFFC0;
inline constexpr TColor clSoftYellow = 0xE1FFFF;
inline constexpr TColor clGray80 = 0x333333;
inline constexpr TColor clGray50 = 0x808080;
inline constexpr TColor clGray40 = 0x999999;
inline constexpr TColor clGray25 = 0xC0C0C0;
inline constexpr TColor clAquaMarine = 0xCCCC33;

// System colours: 0xFF000000 plus the index of the colour in the system's
// colour table (see GetSysColor).
inline constexpr TColor clSystemColor = 0xFF000000;
inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clMenu = clSystemColor | 4;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowFrame = clSystemColor | 6;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clCaptionText = clSystemColor | 9;
inline constexpr TColor clActiveBorder = clSystemColor | 10;
inline constexpr TColor clInactiveBorder = clSystemColor | 11;
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;
inline constexpr TColor clHotLight = clSystemColor | 26;
inline constexpr TColor clGradientActiveCaption = clSystemColor | 27;
inline constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
inline constexpr TColor clMenuHighlight = clSystemColor | 29;
inline constexpr TColor clMenuBar = clSystemColor | 30;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The system colour table: the look of Windows XP in its blue scheme, fixed,
// as the program has no system colours to follow here. Indexes outside the
// table give black.
TColor GetSysColor(int index);
constexpr bool IsSystemColor(TColor color) { return (color & 0x80000000u) != 0; }
// A system colour becomes its RGB value; every other value stays as it is.
TColor ColorToRGB(TColor color);
// For Qt: clNone is transparent, clDefault the window colour, everything
// else its RGB value, opaque.
QColor ColorToQColor(TColor color);
// The RGB value of an opaque Qt colour (alpha is dropped).
TColor QColorToColor(const QColor &color);

// One entry of the colour table: the value, its identifier and its German
// display name.
struct TColorValues {
    TColor Value;
    const char *Identifier;
    const char *Name; // UTF-8
};
inline constexpr int ColorTableSize = 82;
// The 82 named colours in their fixed order; lookups take the first match,
// so a value that occurs twice (0x808080, 0xC0C0C0, clSkyBlue) has the name
// of its first entry.
const TColorValues *ColorTable();

// The display name of the first entry with exactly this value (system
// colours are not converted); else "$" and eight upper-case hex digits.
QString ColorToStringEx(TColor color);
// The value of the first entry whose identifier equals name without regard
// to case; else the name read as a number ("$1F", "0x1F", "31"). Raises
// EConvertError for anything else; display names are not accepted.
TColor StringToColor(const QString &name);

// Compares the RGB values: 0 when equal, -1 when a is smaller, else 1.
int CompareColors(TColor a, TColor b);
bool SameColors(TColor a, TColor b);

// Lightens towards white: every channel c becomes
// c + Round((255 - c) * percent / 100), ties to even; percent above 100 is
// 100. A channel outside 0..255 (negative percentages) raises ERangeError.
TColor NewColor(TColor color, int percent);
// Darkens: red and blue lose amount, green two less; clamped to 0..255.
TColor ShadeColor(TColor color, int amount);

enum TColorMode { cmNone, cm16, cm40, cm48, cm216, cmWindows, cmPastel, cmNeon };
// Fills list with the palette of mode; cm48, cmWindows and cmPastel have no
// palette and leave the list exactly as it came.
void GetColorList(TColorMode mode, TColorList &list);
// Replaces the images of the list by one solid image per colour, in list
// order; nothing without a list or colours.
void FillColorImageList(TImageList *imageList, const TColorList &colors);
// The whole bitmap in one colour; nothing without a bitmap.
void PaintColorBitmap(QImage *bitmap, TColor color);
void PaintColorBitmap(QPixmap *bitmap, TColor color);

// Drawing. Lines follow the rule of the system the forms were made on: the
// end point of a line is not drawn.

// Sets the pen colour, then draws the lines through the points.
void Polyline(QPainter &painter, TColor color, const QList<QPoint> &points);
// A line from (x1, y1) to (x2, y2) with the current pen, end point excluded.
void DrawLine(QPainter &painter, int x1, int y1, int x2, int y2);

// The edge frame of panels, splitters and bevels: width times a one-pixel
// frame, its left and top edges in topColor, right and bottom edges in
// bottomColor, each edge only when it is in edges; every round shrinks the
// rectangle by one pixel on all sides, drawn edge or not. rect becomes the
// rectangle inside the frame.
void Frame3D(QPainter &painter, TBevelEdges edges, TRect &rect, TColor topColor, TColor bottomColor, int width);

// Flags of DrawText.
inline constexpr quint32 DT_TOP = 0x0;
inline constexpr quint32 DT_LEFT = 0x0;
inline constexpr quint32 DT_CENTER = 0x1;
inline constexpr quint32 DT_RIGHT = 0x2;
inline constexpr quint32 DT_VCENTER = 0x4;        // single lines only
inline constexpr quint32 DT_BOTTOM = 0x8;         // single lines only
inline constexpr quint32 DT_WORDBREAK = 0x10;
inline constexpr quint32 DT_SINGLELINE = 0x20;
inline constexpr quint32 DT_EXPANDTABS = 0x40;    // tab stops every eight average characters
inline constexpr quint32 DT_TABSTOP = 0x80;       // accepted, the stops stay at eight characters
inline constexpr quint32 DT_NOCLIP = 0x100;
inline constexpr quint32 DT_EXTERNALLEADING = 0x200;
inline constexpr quint32 DT_CALCRECT = 0x400;
inline constexpr quint32 DT_NOPREFIX = 0x800;
inline constexpr quint32 DT_INTERNAL = 0x1000;    // accepted, no meaning here
inline constexpr quint32 DT_EDITCONTROL = 0x2000; // with DT_WORDBREAK: words too long for a line are broken
inline constexpr quint32 DT_PATH_ELLIPSIS = 0x4000;
inline constexpr quint32 DT_END_ELLIPSIS = 0x8000;
inline constexpr quint32 DT_MODIFYSTRING = 0x10000; // ignored: the text is never written to
inline constexpr quint32 DT_RTLREADING = 0x20000;   // accepted, texts run left to right here
inline constexpr quint32 DT_WORD_ELLIPSIS = 0x40000;
inline constexpr quint32 DT_HIDEPREFIX = 0x100000;  // "&" is taken out but nothing is underlined
inline constexpr quint32 DT_PREFIXONLY = 0x200000;  // only the underline is drawn

// The system's text drawing with the painter's font and pen colour, on a
// transparent background: "&x" underlines x and "&&" gives "&" unless
// DT_NOPREFIX; CR LF, LF or CR start a new line unless DT_SINGLELINE;
// DT_WORDBREAK wraps at blanks within rect's width. count is the number of
// characters to take (-1: all). With DT_CALCRECT nothing is drawn and rect's
// right and bottom edges are set to the text's extent (an empty text has
// none). Answers the text's height; with DT_VCENTER or DT_BOTTOM the offset
// from rect's top to the bottom of the text.
int DrawText(QPainter &painter, const QString &text, int count, TRect &rect, quint32 flags);
int DrawText(QPainter &painter, const QString &text, TRect &rect, quint32 flags);
// Measuring without a painter: DrawText with DT_CALCRECT in this font.
int CalcTextRect(const QFont &font, const QString &text, TRect &rect, quint32 flags);

enum TzdGradientDirection { gdTopToBottom, gdBottomToTop, gdLeftToRight, gdRightToLeft };
// Fills rect with colors bands of colour from start to end colour (see
// zdgradientfill.cpp); fewer than two bands or equal colours fill solid.
void GradientFillRect(QPainter &painter, const TRect &rect, TColor startColor, TColor endColor,
                      TzdGradientDirection direction, int colors);
// The light-blue button footer of the message box with its separator lines
// above; rect is the dialog's client area.
void PaintVistaThemeDialog(QPainter &painter, const TRect &rect, int footerHeight);

// The program's picture resource ":/JPEG/<name>", else ":/JPG/<name>".
// Raises EResNotFound when neither exists, EInvalidGraphic when it cannot
// be read.
QImage GetJPEGResource(const QString &name);

// Windows' MulDiv: a * b / c rounded to the nearest integer (halves away
// from zero); -1 when c is 0.
int MulDiv(int a, int b, int c);
// The TRect as a Qt rectangle and back (Right and Bottom are outside).
QRect ToQRect(const TRect &rect);
TRect ToTRect(const QRect &rect);
