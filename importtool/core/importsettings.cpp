/*
 * Keeps the import tool's settings in an INI file and finds and checks the folders an import reads
 * from. Loading fills one history list per section; saving pushes the current field texts onto
 * those lists and then rewrites the sections with the same numbered keys, so the two must agree on
 * the key format. Path discovery goes from a registry value to a folder and from there to an INI
 * file in it, and returns what it has when a step finds nothing. The check works on the caller's
 * paths and database name in place and stops at the first failure.
 */
#include "importtool/core/importsettings.h"

#include "base/zdinifiles.h"
#include "base/zdregistry.h"
#include "base/zdstr.h"
#include "db/prgfolders.h"
#include "base/pdxtable.h"
#include "importtool/core/zdimportbase.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Each name is at once the INI section, the key in Histories and the key looked up in the caller's
// fields, so a changed spelling here loses both the stored list and the current text.
const char *const kHistorySections[] = {"DataPath", "MailDataPath", "UserPath", "FormPath", "DBServer", "DBName"};

// Two upper-case hexadecimal digits: index 9 gives "09", index 10 gives "0A".
QString HistoryKey(int index)
{
    return QStringLiteral("%1").arg(index, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString ImportSettingsFile()
{
    return PrgConfigPfad() + QStringLiteral("import-von-rz7.ini");
}

TImportSettings LoadImportSettings(const QString &fileName)
{
    TImportSettings settings;
    try {
        TzdIniFile ini(fileName);
        settings.DebugKvImport = ini.ReadBool(QStringLiteral("Main"), QStringLiteral("DebugKvImport"), false);
        settings.Debug = ini.ReadBool(QStringLiteral("Main"), QStringLiteral("Debug"), false);
        settings.UseCache = ini.ReadBool(QStringLiteral("Main"), QStringLiteral("UseCache"), true);
        for (const char *section : kHistorySections) {
            QStringList &history = settings.Histories[QLatin1String(section)];
            for (int i = 0; i < kMaxHistory; ++i) {
                const QString key = HistoryKey(i);
                // A default that no user types tells a missing key apart from one stored with an
                // empty value.
                const QString missing = QStringLiteral("\x01");
                const QString value = ini.ReadString(QLatin1String(section), key, missing);
                // The first missing key ends the list, so entries behind a gap are not read: with
                // 00, 01 and 03 stored, two are loaded.
                if (value == missing)
                    break;
                // A repeated value keeps its earlier, newer place.
                if (!history.contains(value))
                    history.append(value);
            }
        }
    } catch (const Exception &) {
        // Values read before the exception are dropped too, so the caller never gets half a file.
        return TImportSettings();
    }
    return settings;
}

// Blank text leaves the list alone. Other text is stored untrimmed and compared exactly, so two
// spellings that differ in case are two entries.
void PushHistory(QStringList &history, const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    history.removeAll(text);
    history.prepend(text);
    while (history.size() > kMaxHistory)
        history.removeLast();
}

// Also changes the caller's settings: the histories in memory end up as they are written. A
// section absent from fields gives an empty text, which adds nothing to its history.
void SaveImportSettings(const QString &fileName, TImportSettings &settings, const QMap<QString, QString> &fields)
{
    // The folder has to exist before the INI file in it can be written.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    TzdIniFile ini(fileName);
    ini.WriteBool(QStringLiteral("Main"), QStringLiteral("UseCache"), settings.UseCache);
    for (const char *section : kHistorySections) {
        QStringList &history = settings.Histories[QLatin1String(section)];
        PushHistory(history, fields.value(QLatin1String(section)));
        // Old keys must go first. If five entries were stored and three are written now, 03 and 04
        // would otherwise remain and be loaded again, since loading runs on to the first missing
        // key.
        ini.EraseSection(QLatin1String(section));
        for (int i = 0; i < history.size() && i < kMaxHistory; ++i)
            ini.WriteString(QLatin1String(section), HistoryKey(i), history.at(i));
    }
}

// ---- sources --------------------------------------------------------------

TImportPaths DiscoverPaths(int mode)
{
    TImportPaths paths;
    // Any mode but 1 takes the Kuvara key, file and entries.
    const bool rizmont = mode == 1;
    TzdRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // The order of the two tests matters: the value is looked up once the key is open.
    if (!registry.OpenKeyReadOnly(rizmont ? QStringLiteral("Software\\Brelvik\\Rizmont\\7.0")
                                          : QStringLiteral("Software\\Brelvik\\Kuvara\\2.0"))
        || !registry.ValueExists(QStringLiteral("Pfad")))
        return paths;
    const QString folder = UnixPath(registry.ReadString(QStringLiteral("Pfad")));
    if (folder.trimmed().isEmpty() || !QDir(folder).exists())
        return paths;
    const QString ini = FindFileNoCase(folder, rizmont ? QStringLiteral("Rizmo.ini") : QStringLiteral("Kuvara.ini"));
    if (ini.isEmpty())
        return paths;
    try {
        TzdIniFile file(ini);
        if (rizmont) {
            paths.Data = file.ReadString(QStringLiteral("Pfade"), QStringLiteral("PfadDaten"));
            paths.Form = file.ReadString(QStringLiteral("Pfade"), QStringLiteral("PfadFormulare"));
        } else {
            paths.Data = file.ReadString(QStringLiteral("Path"), QStringLiteral("Data"));
            // Mail data is read on this branch alone; with mode 1 it stays empty, and User is
            // filled on neither.
            paths.MailData = file.ReadString(QStringLiteral("BVCPath"), QStringLiteral("Data"));
            paths.Form = file.ReadString(QStringLiteral("Path"), QStringLiteral("Forms"));
        }
    } catch (const Exception &) {
        // A path read before the failure is not handed out.
        return TImportPaths();
    }
    return paths;
}

namespace {

QString SourceName(int mode)
{
    return mode == 1 ? QStringLiteral("Rizmont 7.0")
                     : (mode == 16 ? QStringLiteral("Brelvik Kuvara 2.0") : QStringLiteral("Rizmont 7.0/Brelvik Kuvara 2.0"));
}

QString TargetName(int mode)
{
    return mode == 1 ? QStringLiteral("Brelvik Tessaro 8.0")
                     : (mode == 16 ? QStringLiteral("Brelvik Kuvara 3.0") : QStringLiteral("Brelvik Tessaro 8.0/Kuvara 3.0"));
}

bool FolderExists(const QString &path)
{
    // The test for an empty path is needed because QDir takes an empty path as the current
    // directory, which would pass as existing.
    return !path.isEmpty() && QDir(UnixPath(path)).exists();
}

} // namespace

// The trimmed paths and name stay with the caller even when a later check fails. User is not
// checked.
TCheckResult CheckSources(int mode, TImportPaths &paths, const QString &server, QString &dbName)
{
    const QString source = SourceName(mode);
    paths.Data = CutLastDirSeparator(paths.Data.trimmed());
    if (!FolderExists(paths.Data))
        return {TCheckField::Data,
                QStringLiteral("Das Datenverzeichnis von %1 ist nicht vorhanden: \"%2\".").arg(source, paths.Data)};
    // The customer table marks a data folder; its name may be in any case.
    if (FindFileNoCase(paths.Data, QStringLiteral("Kunden.DB")).isEmpty())
        return {TCheckField::Data,
                QStringLiteral("\"%1\" ist kein gültiges Datenverzeichnis von %2.").arg(paths.Data, source)};
    if (mode != 1) {
        paths.MailData = CutLastDirSeparator(paths.MailData.trimmed());
        if (!FolderExists(paths.MailData))
            return {TCheckField::MailData,
                    QStringLiteral("Das Maildatenverzeichnis von Brelvik Kuvara 2.0 ist nicht vorhanden: \"%1\".")
                        .arg(paths.MailData)};
        if (FindFileNoCase(paths.MailData, QStringLiteral("MailEingang.DB")).isEmpty())
            return {TCheckField::MailData,
                    QStringLiteral("\"%1\" ist kein gültiges Maildatenverzeichnis von Brelvik Kuvara 2.0.")
                        .arg(paths.MailData)};
    }
    // The form folder is optional: a blank one passes, a named one must exist and hold at least
    // one file with one of the three extensions.
    if (!paths.Form.trimmed().isEmpty()) {
        paths.Form = CutLastDirSeparator(paths.Form.trimmed());
        if (!FolderExists(paths.Form))
            return {TCheckField::Form,
                    QStringLiteral("Das Formularverzeichnis von %1 ist nicht vorhanden: \"%2\".").arg(source, paths.Form)};
        if (!AnyFileExists(UnixPath(paths.Form), {QStringLiteral("LBL"), QStringLiteral("LSV"), QStringLiteral("LST")}))
            return {TCheckField::Form,
                    QStringLiteral("\"%1\" ist kein gültiges Formularverzeichnis von %2.").arg(paths.Form, source)};
    }
    dbName = dbName.trimmed();
    if (dbName.isEmpty())
        return {TCheckField::DBName, QStringLiteral("Der Datenbankname von %1 ist nicht vorhanden.").arg(TargetName(mode))};
    const QString prefix = server.trimmed() + QLatin1Char(':');
    // With server "srv1", the name "SRV1:daten" becomes "daten"; a prefix naming another server
    // stays. A blank server is left out because its prefix would be a bare colon.
    if (!server.trimmed().isEmpty() && dbName.startsWith(prefix, Qt::CaseInsensitive))
        dbName = dbName.mid(prefix.size());
    return {};
}
