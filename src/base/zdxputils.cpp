/*
 * Keeps one program-wide visual style and answers the theme questions from it. GetWindowsScheme
 * checks that a theme is active, reads the style's names and lets SchemeOfThemeName turn them into
 * a scheme number; VisualStyleOfScheme goes the other way. The style and the import tool's colour
 * flag are separate function-local statics, so changing or restoring the style leaves the flag
 * alone.
 */
#include "base/zdxputils.h"

#include "base/zdstr.h"
#include "base/zdsysutils.h"

namespace {

TzdVisualStyle &CurrentStyle()
{
    static TzdVisualStyle style;
    return style;
}

// Hashes of the upper-case names the themes of Windows used.
constexpr quint32 kHashLunaStyles = 0x5C9D7BC7;  // LUNA.MSSTYLES
constexpr quint32 kHashAeroStyles = 0x54657BC7;  // AERO.MSSTYLES
constexpr quint32 kHashMetallic = 0x001617A7;    // METALLIC
constexpr quint32 kHashHomestead = 0x005E4710;   // HOMESTEAD
constexpr quint32 kHashNormalColor = 0x0598356E; // NORMALCOLOR

QString FileNameOnly(const QString &path)
{
    // The later of the two separators counts: in C:\Themes\Luna.msstyles it is at 9, so the name
    // starts at 10. With neither, both searches give -1 and the whole text is kept.
    const int separator = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

bool &ImportToolColoursFlag()
{
    static bool on = false;
    return on;
}

} // namespace

void SetImportToolColours(bool on)
{
    ImportToolColoursFlag() = on;
}

bool ImportToolColours()
{
    return ImportToolColoursFlag();
}

const TzdVisualStyle &VisualStyle()
{
    return CurrentStyle();
}

void SetVisualStyle(const TzdVisualStyle &style)
{
    CurrentStyle() = style;
}

TzdVisualStyle VisualStyleOfScheme(TzdWindowsScheme scheme)
{
    TzdVisualStyle style;
    // Only the active flag changes; the names keep their defaults, which GetCurrentThemeName does
    // not hand out while no theme is active.
    if (scheme == wsNone) {
        style.ThemeActive = false;
        return style;
    }
    style.ThemeFileName = IsLunaScheme(scheme) ? QStringLiteral("Luna.msstyles") : QStringLiteral("Aero.msstyles");
    switch (scheme) {
    case wsLunaOlive:
    case wsAeroOlive:
        style.ColorName = QStringLiteral("HomeStead");
        break;
    case wsLunaSilver:
    case wsAeroSilver:
        style.ColorName = QStringLiteral("Metallic");
        break;
    // Reached by the two blue schemes, whose colour name is the plain one.
    default:
        style.ColorName = QStringLiteral("NormalColor");
        break;
    }
    return style;
}

// FPrevious is a copy taken before the new style is set. Nested scopes must end in reverse order,
// or an outer style would be restored too early.
TzdVisualStyleScope::TzdVisualStyleScope(const TzdVisualStyle &style) : FPrevious(VisualStyle())
{
    SetVisualStyle(style);
}

TzdVisualStyleScope::TzdVisualStyleScope(TzdWindowsScheme scheme) : TzdVisualStyleScope(VisualStyleOfScheme(scheme))
{
}

TzdVisualStyleScope::~TzdVisualStyleScope()
{
    SetVisualStyle(FPrevious);
}

bool LoadUXTheme()
{
    return true;
}

bool InitUXTheme()
{
    return LoadUXTheme();
}

bool IsThemeActive()
{
    return VisualStyle().ThemeActive;
}

bool GetCurrentThemeName(QString &themeFileName, QString &colorName, QString &sizeName)
{
    // On false the three output strings are left as the caller passed them.
    if (!IsThemeActive())
        return false;
    themeFileName = VisualStyle().ThemeFileName;
    colorName = VisualStyle().ColorName;
    sizeName = VisualStyle().SizeName;
    return true;
}

bool XPTheme()
{
    return GetWindowsVersion() > wvWin2000 && InitUXTheme() && IsThemeActive();
}

bool ThemesEnabled()
{
    return XPTheme();
}

TzdWindowsScheme SchemeOfThemeName(const QString &themeFileName, const QString &colorName)
{
    const quint32 fileHash = HashOf(FileNameOnly(themeFileName).toUpper());
    // The file name picks the family and the colour name the member: Aero.msstyles with HomeStead
    // gives wsAeroOlive. An unknown file or colour gives wsNone, not the blue scheme.
    const bool luna = fileHash == kHashLunaStyles;
    if (!luna && fileHash != kHashAeroStyles)
        return wsNone;
    switch (HashOf(colorName.toUpper())) {
    case kHashMetallic:
        return luna ? wsLunaSilver : wsAeroSilver;
    case kHashHomestead:
        return luna ? wsLunaOlive : wsAeroOlive;
    case kHashNormalColor:
        return luna ? wsLunaBlue : wsAeroBlue;
    default:
        return wsNone;
    }
}

TzdWindowsScheme GetWindowsScheme()
{
    if (!XPTheme())
        return wsNone;
    QString themeFile;
    QString colorName;
    QString sizeName;
    if (!GetCurrentThemeName(themeFile, colorName, sizeName))
        return wsNone;
    return SchemeOfThemeName(themeFile, colorName);
}
