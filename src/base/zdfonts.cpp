/*
 * Loads the program's font files, builds the program and report fonts, converts between font
 * heights and pixel sizes, and takes line metrics from a font's own tables. LoadProgramFonts needs
 * a QGuiApplication and reads the files once per process. Call it before text is measured, because
 * DesignedLineMetrics keeps its first result for each font key.
 */
#include "base/zdfonts.h"

#include "base/zdfontstrikes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>

namespace {

const QString kFontFamily = QStringLiteral("Tahoma");

const QStringList kProgramFontFiles = {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")};

QStringList &UnloadedProgramFonts()
{
    static QStringList unloaded;
    return unloaded;
}

// The caller must have checked that the table holds two bytes at offset.
quint16 Unsigned16(const QByteArray &table, int offset)
{
    return qFromBigEndian<quint16>(table.constData() + offset);
}

qint16 Signed16(const QByteArray &table, int offset)
{
    return qFromBigEndian<qint16>(table.constData() + offset);
}

TFontLineMetrics QtLineMetrics(const QFont &font)
{
    const QFontMetrics metrics(font);
    return {metrics.ascent(), metrics.descent(), qMax(0, metrics.leading())};
}

// As Windows computes a TrueType font's text metrics: the OS/2 table's
// ascent and descent for Windows, and the external leading the horizontal
// header leaves beyond them.
TFontLineMetrics TableLineMetrics(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.isValid() ? raw.fontTable("head") : QByteArray();
    const QByteArray hhea = raw.isValid() ? raw.fontTable("hhea") : QByteArray();
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    // Each minimum size covers the last field read below, such as offset 76 plus 2 bytes in OS/2.
    // An invalid raw font leaves the tables empty and also ends here; a zero at offset 18 would be
    // a division by zero.
    if (head.size() < 20 || hhea.size() < 10 || os2.size() < 78 || Unsigned16(head, 18) == 0)
        return QtLineMetrics(font);
    const double scale = raw.pixelSize() / Unsigned16(head, 18);
    const int winAscent = Unsigned16(os2, 74);
    const int winDescent = Unsigned16(os2, 76);
    const int hheaHeight = Signed16(hhea, 4) - Signed16(hhea, 6);
    // The hhea descent is negative, so subtracting it adds its depth. With 1900 and -500 the
    // height is 2400; a gap of 100 and Windows values of 1950 and 520 leave 100 - (2470 - 2400) =
    // 30.
    const int lineGap = Signed16(hhea, 8) - (winAscent + winDescent - hheaHeight);
    return {qRound(winAscent * scale), qRound(winDescent * scale), qMax(0, qRound(lineGap * scale))};
}

} // namespace

TFontLineMetrics DesignedLineMetrics(const QFont &font)
{
    // Text is measured and drawn often; the tables are read once per font.
    thread_local QHash<QString, TFontLineMetrics> known;
    const QString key = font.key();
    auto found = known.constFind(key);
    if (found == known.constEnd())
        found = known.insert(key, TableLineMetrics(font));
    return *found;
}

QStringList ProgramFontFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"), QStringLiteral("/usr/share/wine/fonts")};
}

// Folders are tried in order and the search stops at the first that yields a usable font; only
// names that fail in all folders are returned.
QStringList LoadFontFiles(const QStringList &folders, const QStringList &fileNames)
{
    QStringList unloaded;
    for (const QString &fileName : fileNames) {
        // A damaged file in the first folder does not hide a good one in the next.
        const bool added = std::any_of(folders.begin(), folders.end(), [&](const QString &folder) {
            QFile file(QDir(folder).filePath(fileName));
            return file.open(QIODevice::ReadOnly) &&
                   QFontDatabase::addApplicationFontFromData(WithWindowsStrikeMetrics(file.readAll())) >= 0;
        });
        if (!added)
            unloaded.append(fileName);
    }
    return unloaded;
}

QStringList UnloadedProgramFontFiles()
{
    return UnloadedProgramFonts();
}

bool LoadProgramFonts()
{
    // Returning before the static below is initialised lets a later call, made once the
    // application object exists, still load the fonts.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    // Runs once; a failed load is not retried. One missing file is enough for false, and the
    // application font then stays as it was.
    static const bool loaded = [] {
        UnloadedProgramFonts() = LoadFontFiles(ProgramFontFolders(), kProgramFontFiles);
        return UnloadedProgramFonts().isEmpty();
    }();
    if (loaded)
        QGuiApplication::setFont(ProgramFont());
    return loaded;
}

QFont ProgramFont()
{
    QFont font(kFontFamily);
    font.setPixelSize(ProgramFontPixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont ReportFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    // Steers the substitute to a monospaced font when the family is not installed.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(ProgramFontPixelSize + 1);
    return font;
}

// The sign is dropped, so a value from FontHeight sets the same pixel size again: -11 gives 11
// pixels. Zero leaves the font alone.
void SetFontHeight(QFont &font, int height)
{
    if (height == 0)
        return;
    font.setPixelSize(qAbs(height));
}

int FontHeight(const QFont &font)
{
    // A font sized in points has pixel size -1 and is converted below: 8.25 points give 8.25 * 96
    // / 72 = 11, returned as -11.
    if (font.pixelSize() > 0)
        return -font.pixelSize();
    return -qRound(font.pointSizeF() * 96.0 / 72.0); // the forms' 96 dots per inch
}
