#pragma once
// The visual style of the desktop: is a theme active, and which colour
// scheme of it. The library's controls choose frame, bevel and hint colours
// by the scheme number.
//
// Linux has no Windows theme library to ask. Its place takes a visual style
// of our own: by default a theme is active and it is Luna in its blue colour
// ("Luna.msstyles", "NormalColor"), so the controls show the Windows XP blue
// look they were designed in. SetVisualStyle changes it for the whole
// program (tests use TzdVisualStyleScope).

#include "base/zdgraphics.h"

#include <QString>

enum TzdWindowsScheme : quint8 {
    wsNone = 0, // no theme active, or a style we do not know
    wsLunaBlue = 1,
    wsLunaOlive = 2,
    wsLunaSilver = 3,
    wsAeroBlue = 4,
    wsAeroOlive = 5,
    wsAeroSilver = 6,
};
// The XP styles are 1 to 3, the Vista styles above 3.
constexpr bool IsLunaScheme(TzdWindowsScheme scheme) { return scheme >= wsLunaBlue && scheme <= wsLunaSilver; }

struct TzdVisualStyle {
    bool ThemeActive = true;
    QString ThemeFileName = QStringLiteral("Luna.msstyles"); // a folder before the name is ignored
    QString ColorName = QStringLiteral("NormalColor");
    QString SizeName = QStringLiteral("NormalSize");
};
const TzdVisualStyle &VisualStyle();
void SetVisualStyle(const TzdVisualStyle &style);
// The style that GetWindowsScheme answers scheme for; wsNone is the classic
// look without a theme.
TzdVisualStyle VisualStyleOfScheme(TzdWindowsScheme scheme);

// Sets a style for its lifetime and restores the one before.
class TzdVisualStyleScope {
public:
    explicit TzdVisualStyleScope(const TzdVisualStyle &style);
    explicit TzdVisualStyleScope(TzdWindowsScheme scheme);
    ~TzdVisualStyleScope();
    TzdVisualStyleScope(const TzdVisualStyleScope &) = delete;
    TzdVisualStyleScope &operator=(const TzdVisualStyleScope &) = delete;

private:
    TzdVisualStyle FPrevious;
};

// The theme library: always there.
bool LoadUXTheme();
bool InitUXTheme();
// The two theme functions the program asks.
bool IsThemeActive();
bool GetCurrentThemeName(QString &themeFileName, QString &colorName, QString &sizeName);

// True on XP and later with an active theme.
bool XPTheme();
// "Visual themes are on": controls draw themed parts and let the parent's
// background show through.
bool ThemesEnabled();
// The scheme number of the active style (wsNone without a theme).
TzdWindowsScheme GetWindowsScheme();
// Tells the scheme by the theme file's name (folder dropped) and the colour
// name, both compared by their upper-case hash.
TzdWindowsScheme SchemeOfThemeName(const QString &themeFileName, const QString &colorName);

// The import tool draws its frames and bevel shadows in the XP grey whatever
// the scheme (only the theme state counts there); it switches this on at its
// start.
void SetImportToolColours(bool on);
bool ImportToolColours();

// The frame and shadow colours the controls use under a colour scheme.
inline constexpr TColor clSchemeShadowLuna = 10263442;  // RGB(146, 155, 156)
inline constexpr TColor clSchemeShadowAero = 13743257;  // RGB(153, 180, 209)
