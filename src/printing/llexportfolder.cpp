#include "printing/llexportfolder.h"

#include "db/prgfolders.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kExportPfad = QStringLiteral("DruckenExportPfad");

// Without the user's settings (a print before the login) the folder is
// kept for the run.
QString &LLLaufOrdner()
{
    static QString folder;
    return folder;
}

} // namespace

QString LLExportFolder()
{
    const QString last = SetupStoresExist() ? UserSetup().ReadStringDef(kExportPfad, QString()) : LLLaufOrdner();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return QDir::cleanPath(last);
    return PrgDokumentePfad();
}

bool LLMakeExportFolder(const QString &file)
{
    return QDir().mkpath(QFileInfo(file).absolutePath());
}

void RememberLLExportFolder(const QString &file)
{
    if (file.trimmed().isEmpty())
        return;
    const QString folder = QFileInfo(file).absolutePath();
    if (!SetupStoresExist())
        LLLaufOrdner() = folder;
    else if (folder.size() <= TSetup::kMaxValueLength) // the value column's width: a longer one is not kept
        UserSetup().WriteStringChg(kExportPfad, folder);
}

QString LLExportFileName(const QString &text, const QString &format)
{
    QString name = text.trimmed();
    for (QChar &c : name)
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'_';
    if (name.isEmpty())
        name = QStringLiteral("Ausdruck");
    return name + u'.' + format.toLower();
}
