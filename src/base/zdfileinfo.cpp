/*
 * Answers version queries about a file from tables in memory, without opening the file itself.
 * CreateFileInfo finds the table by canonical name: a registered table comes first, then the
 * running program's own table is built, and other files give null. The text and fixed-info readers
 * both start from that block. The low-level getters raise Exception, which GetStringFileInfoEx
 * turns into empty text.
 */
#include "base/zdfileinfo.h"

#include "base/exceptions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <cstring>

namespace {

// Mutex guards Tables; both the writer and the reader hold it for their whole access.
struct TRegisteredTables {
    QMutex Mutex;
    QHash<QString, TzdVersionInfo> Tables; // canonical file name -> table
};

TRegisteredTables &Registered()
{
    static TRegisteredTables tables;
    return tables;
}

// Links to one file share a key. A missing file has no canonical path, so its absolute path is
// used; register a file reached through a link only once it exists, or the later lookup uses
// another key.
QString CanonicalName(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The low word (language) comes first, each word padded to four digits: 0x04E40407 gives
// "040704E4".
QString TranslationKey(quint32 translation)
{
    return QStringLiteral("%1%2")
        .arg(translation & 0xFFFF, 4, 16, QLatin1Char('0'))
        .arg(translation >> 16, 4, 16, QLatin1Char('0'))
        .toUpper();
}

// Major 2 and minor 5 give 0x00020005. Each part has 16 bits; higher bits are lost.
quint32 PackVersion(quint32 high, quint32 low)
{
    return (high << 16) | (low & 0xFFFF);
}

} // namespace

// Does not add the translation to Translations. The caller must list it there, because
// GetStringFileInfoEx gives empty text for a table without translations.
void TzdVersionInfo::SetString(quint32 translation, const QString &entry, const QString &text)
{
    Strings.insert(TranslationKey(translation) + u'\\' + entry, text);
}

void TzdVersionInfo::SetFixedInfo(const TVSFixedFileInfo &info)
{
    FixedInfo = QByteArray(reinterpret_cast<const char *>(&info), sizeof(info));
}

void RegisterVersionInfo(const QString &fileName, const TzdVersionInfo &info)
{
    TRegisteredTables &registered = Registered();
    QMutexLocker locker(&registered.Mutex);
    // Removing the running program's table brings back the one from ProgramVersionInfo.
    const bool empty = info.Translations.isEmpty() && info.Strings.isEmpty() && info.FixedInfo.isEmpty();
    if (empty)
        registered.Tables.remove(CanonicalName(fileName));
    else
        registered.Tables.insert(CanonicalName(fileName), info);
}

// Built anew on each call, so it follows the application name and version set at that moment.
TzdVersionInfo ProgramVersionInfo()
{
    const quint32 germanAnsi = 0x04E40407;
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    TzdVersionInfo info;
    info.Translations = {germanAnsi};
    info.SetString(germanAnsi, QStringLiteral("CompanyName"), QCoreApplication::organizationName());
    info.SetString(germanAnsi, QStringLiteral("FileDescription"), name);
    info.SetString(germanAnsi, QStringLiteral("FileVersion"), version);
    info.SetString(germanAnsi, QStringLiteral("InternalName"), name);
    info.SetString(germanAnsi, QStringLiteral("OriginalFilename"),
                   QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    info.SetString(germanAnsi, QStringLiteral("ProductName"), name);
    info.SetString(germanAnsi, QStringLiteral("ProductVersion"), version);
    const QStringList parts = version.split(u'.');
    // Missing or non-numeric parts count as 0: "3.1.4" gives 0x00030001 and 0x00040000.
    const auto part = [&parts](int i) { return i < parts.size() ? parts[i].toUInt() : 0u; };
    TVSFixedFileInfo fixed;
    fixed.FileVersionMS = fixed.ProductVersionMS = PackVersion(part(0), part(1));
    fixed.FileVersionLS = fixed.ProductVersionLS = PackVersion(part(2), part(3));
    info.SetFixedInfo(fixed);
    return info;
}

TzdFileInfoBlock CreateFileInfo(const QString &fileName)
{
    // A registered table is not enough: the file must exist at the time of the query.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return nullptr;
    const QString canonical = CanonicalName(fileName);
    {
        TRegisteredTables &registered = Registered();
        QMutexLocker locker(&registered.Mutex);
        const auto it = registered.Tables.constFind(canonical);
        // The table is copied while the lock is held, so the block stays valid and unchanged when
        // the registration is replaced or removed later.
        if (it != registered.Tables.constEnd())
            return std::make_shared<const TzdVersionInfo>(it.value());
    }
    if (canonical == CanonicalName(QCoreApplication::applicationFilePath()))
        return std::make_shared<const TzdVersionInfo>(ProgramVersionInfo());
    return nullptr;
}

int GetTranslationCount(const TzdFileInfoBlock &block)
{
    return block ? int(block->Translations.size()) : 0;
}

quint32 GetTranslation(const TzdFileInfoBlock &block, int index)
{
    // This check also catches a null block, which counts 0 translations, before it is dereferenced
    // below.
    if (GetTranslationCount(block) == 0)
        throw Exception(QStringLiteral("Spracheinformationen stehen nicht zur Verfügung."));
    if (index < 0 || index >= GetTranslationCount(block))
        throw Exception(QStringLiteral("Bestimmte Sprachinformation steht nicht zur Verfügung."));
    return block->Translations[index];
}

quint32 GetDefaultTranslation()
{
    return 0x04E40409;
}

QString GetFileInfoString(const TzdFileInfoBlock &block, quint32 translation, const QString &entry)
{
    const QString key = TranslationKey(translation) + u'\\' + entry;
    // Testing for the key keeps an entry with empty text, which is returned, apart from a missing
    // one, which raises.
    if (!block || !block->Strings.contains(key))
        throw Exception(QStringLiteral("Bestimmte Dateiinformation ist nicht verfügbar."));
    return block->Strings.value(key);
}

QString StringFileInfoName(int kind)
{
    static const char *const names[] = {"Comments",        "CompanyName",     "FileDescription", "FileVersion",
                                        "InternalName",    "LegalCopyright",  "LegalTradeMarks", "OriginalFilename",
                                        "ProductName",     "ProductVersion",  "SpecialBuild",    "PrivateBuild"};
    // The limit 12 must match the number of names above.
    return kind >= 0 && kind < 12 ? QString::fromLatin1(names[kind]) : QString();
}

QString GetStringFileInfo(const QString &fileName, int kind)
{
    const QString entry = StringFileInfoName(kind);
    return entry.isEmpty() ? QString() : GetStringFileInfoEx(fileName, entry);
}

// Looks under the file's first translation, then under the default one. For the running program's
// own table "Comments" is in neither, so both lookups raise and the result is empty.
QString GetStringFileInfoEx(const QString &fileName, const QString &entryName)
{
    const TzdFileInfoBlock block = CreateFileInfo(fileName);
    if (GetTranslationCount(block) == 0)
        return QString();
    QString text;
    try {
        text = GetFileInfoString(block, GetTranslation(block, 0), entryName);
    } catch (const Exception &) {
        try {
            text = GetFileInfoString(block, GetDefaultTranslation(), entryName);
        } catch (const Exception &) {
            return QString();
        }
    }
    // Drops one stored terminating zero, so that comparisons and concatenation see only the text.
    if (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

bool VersionFixedFileInfo(const QString &fileName, TVSFixedFileInfo &info)
{
    const TzdFileInfoBlock block = CreateFileInfo(fileName);
    // On false, info keeps what the caller had in it.
    if (!block || block->FixedInfo.size() != qsizetype(sizeof(info)))
        return false;
    memcpy(&info, block->FixedInfo.constData(), sizeof(info));
    return true;
}
