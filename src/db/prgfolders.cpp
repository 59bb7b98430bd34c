/*
 * Answers each folder question afresh from the one TPrgFolders that SetPrgFolders replaces: a
 * configured entry wins, an empty one falls back to the system's folder. No result is cached, so a
 * change shows at the next call. PrgDokumentePfad builds on these getters and on PrgCanWrite to
 * choose a folder that exists or could be made.
 */
#include "db/prgfolders.h"

#include "base/verove.h"
#include "base/zdfilectrl.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

TPrgFolders &Configured()
{
    static TPrgFolders folders;
    return folders;
}

QString OrDefault(const QString &configured, const QString &system)
{
    return WithBackSlash(configured.isEmpty() ? system : configured);
}

} // namespace

void SetPrgFolders(const TPrgFolders &folders)
{
    Configured() = folders;
}

QString PrgProgrammPfad()
{
    return OrDefault(Configured().ProgrammPfad, ApplicationPath());
}

QString PrgDatenPfad()
{
    return OrDefault(Configured().DatenPfad, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString PrgConfigPfad()
{
    return OrDefault(Configured().ConfigPfad, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString PrgCommonDocumentsPfad()
{
    return OrDefault(Configured().CommonDocuments, GetShellFolder(24));
}

QString PrgPersonalPfad()
{
    return OrDefault(Configured().PersonalDocuments, GetShellFolder(7));
}

QString PrgDokumentePfad()
{
    if (PrgPersonalPfad().isEmpty())
        return QDir::homePath();
    const QString personal = QDir::cleanPath(PrgPersonalPfad());
    if (QFileInfo(personal).isDir())
        return personal;
    // A missing folder can be made where the nearest folder above it takes new entries.
    QFileInfo above(personal);
    // Climbs at least once, then until something exists or the root is reached: with
    // "/home/a/x/Docs" and "x" missing, it stops at "/home/a".
    do
        above.setFile(above.absolutePath());
    while (!above.exists() && !above.isRoot());
    return above.isDir() && PrgCanWrite(above.absoluteFilePath()) ? personal : QDir::homePath();
}

QString PrgDateiDialogOrdner()
{
    const QString dokumente = PrgDokumentePfad();
    // PrgDokumentePfad may name a folder still to be made, which a dialog could not open.
    return QFileInfo(dokumente).isDir() ? dokumente : QDir::homePath();
}

bool PrgCanWrite(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    const QFileInfo info(fileName);
    // A missing file is judged by its folder, so CanWrite is asked about "/a" for a new
    // "/a/x.ini".
    const QString target = info.exists() ? fileName : info.absolutePath();
    if (Configured().CanWrite)
        return Configured().CanWrite(target);
    if (info.exists())
        return info.isDir() ? info.isWritable() : FileHasWritePermission(fileName);
    // Only the direct parent counts; when that is missing too, the answer is false.
    return QFileInfo(target).isDir() && QFileInfo(target).isWritable();
}

QString OwnCompanyFolder()
{
    return PrgDatenPfad() + QStringLiteral("Firma/");
}

QString DefaultCompanyDatabase()
{
    // Only builds the name: data folder "/d/" gives "/d/Firma/tessaro.fdb", whether or not it
    // exists.
    return OwnCompanyFolder() + QStringLiteral("tessaro.fdb");
}
