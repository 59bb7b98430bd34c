/*
 * Stores a form's printer choice as a magic line and a small JSON object, and reads it back.
 * Loading gives up at the first step that fails: opening, the magic, or JSON that is no object.
 * Saving goes through QSaveFile, so an existing file stays as it was until the commit.
 */
#include "printing/llprinterfile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QByteArray kPrinterFileMagic = QByteArrayLiteral("TESSARO-LLP 1\n");

} // namespace

bool LoadLLPrinterFile(const QString &fileName, TLLPrinterSettings &settings)
{
    // Reset before the first check, so that a caller holds the defaults and not old values after a
    // false.
    settings = TLLPrinterSettings();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(kPrinterFileMagic))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.mid(kPrinterFileMagic.size()));
    if (!document.isObject())
        return false;
    const QJsonObject root = document.object();
    settings.Printer = root.value(QLatin1String("printer")).toString();
    const QString orientation = root.value(QLatin1String("orientation")).toString();
    // Any other word, such as the empty one saved for FormOrientation, keeps the default.
    if (orientation == QLatin1String("portrait"))
        settings.Orientation = TLLPrinterSettings::Portrait;
    else if (orientation == QLatin1String("landscape"))
        settings.Orientation = TLLPrinterSettings::Landscape;
    return true;
}

bool SaveLLPrinterFile(const QString &fileName, const TLLPrinterSettings &settings)
{
    // Indexed by TOrientation, so the order must follow the enum: Landscape is 2.
    static const char *const names[] = {"", "portrait", "landscape"};
    const QJsonObject root{{QStringLiteral("printer"), settings.Printer},
                           {QStringLiteral("orientation"), QLatin1String(names[settings.Orientation])}};
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(kPrinterFileMagic + QJsonDocument(root).toJson());
    return file.commit();
}
