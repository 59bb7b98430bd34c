#include "base/zdfonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

const QString kFontFamily = QStringLiteral("Tahoma");

bool AddFont(const QString &fileName)
{
    for (const QString &folder : ProgramFontFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
            return true;
    }
    return false;
}

} // namespace

QStringList ProgramFontFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"), QStringLiteral("/usr/share/wine/fonts")};
}

bool LoadProgramFonts()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    static const bool loaded = [] {
        const bool regular = AddFont(QStringLiteral("tahoma.ttf"));
        const bool bold = AddFont(QStringLiteral("tahomabd.ttf"));
        return regular && bold;
    }();
    if (loaded)
        QGuiApplication::setFont(ProgramFont());
    return loaded;
}

QFont ProgramFont()
{
    QFont font(kFontFamily);
    font.setPixelSize(ProgramFontPixelSize);
    return font;
}

void SetFontHeight(QFont &font, int height)
{
    if (height == 0)
        return;
    font.setPixelSize(qAbs(height));
}

int FontHeight(const QFont &font)
{
    if (font.pixelSize() > 0)
        return -font.pixelSize();
    return -qRound(font.pointSizeF() * 96.0 / 72.0); // the forms' 96 dots per inch
}
