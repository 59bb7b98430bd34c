/*
 * Decides whether an export may write to a given file name, asking the user where a decision is
 * needed. CheckExportFile tests in a fixed order: first the name, then the folder, and last the
 * existing file, so that each question is asked only when the earlier ones are settled.
 */
#include "forms/exportfilecheck.h"

#include "base/format.h"
#include "base/verove.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A name without a slash has no folder part to test and passes at once. A folder just made is
// looked up again, so success is reported only when it is really there.
bool ExportFolderReady(QWidget *owner, const QString &fileName)
{
    const QString folder = QFileInfo(fileName).path();
    if (!fileName.contains(u'/') || QDir(folder).exists())
        return true;
    if (MsgBox(owner, Format(QStringLiteral("Das Verzeichnis %s existiert nicht.\r\nSoll es angelegt werden?"), {folder}),
               QStringLiteral("Verzeichnis anlegen"), MB_YESNO | MB_ICONQUESTION) != mrYes)
        return false;
    if (ZNForceDirectories(folder) && QDir(folder).exists())
        return true;
    MsgBox(owner, Format(QStringLiteral("Das Verzeichnis %s konnte nicht angelegt werden."), {folder}), MB_OK);
    return false;
}

} // namespace

// With the extension "txt", "liste" becomes "liste.txt" while "liste.csv" stays. An empty name
// stays empty, so a later test can still see that it is missing.
QString ExportFileNameWithExt(const QString &fileName, const QString &extension)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + u'.' + extension;
}

bool CheckExportFile(QWidget *owner, const QString &fileName, bool askOverwrite)
{
    if (TrimLength(fileName) == 0) {
        MsgBox(owner, QStringLiteral("Bitte geben Sie einen Dateinamen ein."), MB_OK);
        return false;
    }
    if (!ExportFolderReady(owner, fileName))
        return false;
    if (!askOverwrite || !QFileInfo::exists(fileName))
        return true;
    // Yes only lets the run replace the file when it completes.
    return MsgBoxKeepingData(owner,
                             Format(QStringLiteral("Die Datei %s existiert bereits.\r\nSoll sie überschrieben werden?"),
                                    {fileName}),
                             QStringLiteral("Datei bereits vorhanden"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                             mrNo) == mrYes;
}
