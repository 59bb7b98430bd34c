/*
 * Checks the emulated visual style and the fonts the program brings along. The style is global: a
 * TzdVisualStyleScope replaces it for its own lifetime and the query functions read whatever is in
 * force. The font tests go from loading through the measured line height to the search over
 * several folders, and they compare with what Qt really uses.
 */
#include "base/zdfonts.h"
#include "base/zdxputils.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(VisualStyle, DefaultIsTheBlueXpLook)
{
    // This holds only while no scope is alive, so it also depends on other tests having restored
    // the style.
    EXPECT_TRUE(XPTheme());
    EXPECT_TRUE(ThemesEnabled());
    EXPECT_EQ(GetWindowsScheme(), wsLunaBlue);
}

TEST(VisualStyle, SchemeFollowsThemeFileAndColourName)
{
    struct Case {
        QString file;
        QString color;
        TzdWindowsScheme scheme;
    };
    // The folder and the case of the letters do not matter, but file and colour both have to be
    // known: Aero with "Royale" and Royale with "NormalColor" each end at wsNone.
    const Case cases[] = {
        {QStringLiteral("C:\\WINDOWS\\Resources\\Themes\\Luna\\Luna.msstyles"), QStringLiteral("NormalColor"), wsLunaBlue},
        {QStringLiteral("luna.msstyles"), QStringLiteral("homestead"), wsLunaOlive},
        {QStringLiteral("/themes/Luna.msstyles"), QStringLiteral("Metallic"), wsLunaSilver},
        {QStringLiteral("Aero.msstyles"), QStringLiteral("NormalColor"), wsAeroBlue},
        {QStringLiteral("Aero.msstyles"), QStringLiteral("HomeStead"), wsAeroOlive},
        {QStringLiteral("Aero.msstyles"), QStringLiteral("Metallic"), wsAeroSilver},
        {QStringLiteral("Aero.msstyles"), QStringLiteral("Royale"), wsNone},
        {QStringLiteral("Royale.msstyles"), QStringLiteral("NormalColor"), wsNone},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SchemeOfThemeName(c.file, c.color), c.scheme) << c.file.toStdString() << " " << c.color.toStdString();
        // Each pair is checked twice, by the direct translation and by installing it as the
        // current style. The scope ends with each pass, before the next style is set.
        TzdVisualStyle style;
        style.ThemeFileName = c.file;
        style.ColorName = c.color;
        TzdVisualStyleScope scope(style);
        EXPECT_EQ(GetWindowsScheme(), c.scheme);
    }
    EXPECT_EQ(GetWindowsScheme(), wsLunaBlue); // the scope put the default back
}

TEST(VisualStyle, WithoutThemeEverythingIsClassic)
{
    // A scope can also be built from a scheme alone; wsNone switches theming off, and then there
    // is no theme name to report.
    TzdVisualStyleScope classic{wsNone};
    EXPECT_FALSE(XPTheme());
    EXPECT_FALSE(ThemesEnabled());
    EXPECT_EQ(GetWindowsScheme(), wsNone);
    QString file, color, size;
    EXPECT_FALSE(GetCurrentThemeName(file, color, size));
}

TEST(VisualStyle, EveryScheme)
{
    // The loop relies on wsNone being the first and wsAeroSilver the last value, with no gaps
    // between. A scheme added outside this range would not be tested.
    for (int s = wsNone; s <= wsAeroSilver; ++s) {
        TzdVisualStyleScope scope{TzdWindowsScheme(s)};
        EXPECT_EQ(int(GetWindowsScheme()), s);
    }
}

TEST(ProgramFonts, TahomaOfElevenPixelsIsTheApplicationFont)
{
    ASSERT_TRUE(LoadProgramFonts()); // the test main loaded them already; a second call is harmless
    // QFontInfo reports the font that was actually matched, so a silent substitute for Tahoma
    // would be noticed here.
    EXPECT_EQ(QFontInfo(QGuiApplication::font()).family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(QGuiApplication::font().pixelSize(), 11);
    // This is a copy, so making it bold and resizing it does not touch the application font.
    QFont bold = ProgramFont();
    bold.setBold(true);
    EXPECT_EQ(QFontInfo(bold).family(), QStringLiteral("Tahoma"));
    SetFontHeight(bold, -16);
    EXPECT_EQ(FontHeight(bold), -16);
}

TEST(ProgramFonts, TextIsLaidOutWithTheDesignedMetricsOfTahomaEightPoint)
{
    // The free Tahoma's bitmaps claim an ascent of 9 and a line of 11, under
    // which the dots of "Ä" lie above the line; the windows were designed
    // for these metrics, and Qt measures the loaded fonts with them too.
    for (const bool bold : {false, true}) {
        QFont font = ProgramFont();
        font.setBold(bold);
        const TFontLineMetrics line = DesignedLineMetrics(font);
        EXPECT_EQ(line.Ascent, 11) << bold;
        EXPECT_EQ(line.Height(), 13) << bold;
        EXPECT_EQ(line.ExternalLeading, 0) << bold;
        // Both sources have to agree, or text placed by the designed metrics and text placed by Qt
        // would sit on different baselines. An ascent of 11 in a height of 13 leaves 2 pixels
        // below the baseline.
        const QFontMetrics qt(font);
        EXPECT_EQ(qt.ascent(), line.Ascent) << bold;
        EXPECT_EQ(qt.height(), line.Height()) << bold;
        // The top of the rectangle is negative above the baseline; negated, it is the height of
        // the glyph with its dots, which has to fit into the ascent.
        for (const QChar umlaut : {u'Ä', u'Ö', u'Ü'})
            EXPECT_LE(-qt.tightBoundingRect(umlaut).top(), qt.ascent()) << bold;
    }
}

TEST(ProgramFonts, AMissingOrDamagedFileIsNamedAndAGoodCopyInALaterFolderServes)
{
    QTemporaryDir damaged;
    QTemporaryDir good;
    QFile broken(damaged.filePath(QStringLiteral("tahoma.ttf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("kein TrueType");
    broken.close();
    QString font;
    // The first folder that holds the file wins. If none does, font stays empty and the copy below
    // stops the test.
    for (const QString &folder : ProgramFontFolders())
        if (font.isEmpty() && QFile::exists(folder + QStringLiteral("/tahoma.ttf")))
            font = folder + QStringLiteral("/tahoma.ttf");
    ASSERT_TRUE(QFile::copy(font, good.filePath(QStringLiteral("tahoma.ttf"))));

    // The result lists the files that could not be loaded, in the order asked for. A damaged file
    // is treated like a missing one.
    EXPECT_EQ(LoadFontFiles({damaged.path()}, {QStringLiteral("tahoma.ttf"), QStringLiteral("fehlt.ttf")}),
              QStringList({QStringLiteral("tahoma.ttf"), QStringLiteral("fehlt.ttf")}));
    // The broken copy comes first on purpose: the search has to go on to the next folder, and a
    // later success clears the failure.
    EXPECT_EQ(LoadFontFiles({damaged.path(), good.path()}, {QStringLiteral("tahoma.ttf")}), QStringList());
    EXPECT_TRUE(UnloadedProgramFontFiles().isEmpty()); // the program's own fonts are all there
}
