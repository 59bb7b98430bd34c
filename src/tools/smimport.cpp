/*
 * Runs the import wizard on an existing connection, opening it first if needed, and hands the
 * folder of the last definition file back through specDir.
 */
#include "tools/smimport.h"

#include "base/zdfilectrl.h"
#include "base/zdmsgbox.h"
#include "db/znprovider.h"
#include "tools/impart.h"
#include "tools/implog.h"
#include "tools/vqimpdlg.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

void ShowImpWiz(TZNDBProviderFactory *database, const QString &kindName, const QString &userKuerzel,
                const QString &specFile, QString &specDir)
{
    if (!database) {
        MsgBox(QStringLiteral("Connection is not assigned"));
        return;
    }
    TImpArt art = iaKunden;
    // An unknown name ends the call silently, before the connection is opened or a log created.
    if (!ImpArtOfMenuName(kindName, art))
        return;
    if (!database->Get_Connected())
        database->Open();
    TImpLog log(ImpLogFileNameAlt(QDateTime::currentDateTime()), true);
    TfrmVQImpDlg dlg(*database, art, userKuerzel, specDir, log);
    if (specFile.isEmpty())
        dlg.exec();
    else
        dlg.RunDefinition(QDir(ApplicationPath()).absoluteFilePath(specFile));
    const QString last = TfrmVQImpDlg::LastDefinitionFile();
    if (!last.isEmpty())
        specDir = QFileInfo(last).absolutePath();
}
