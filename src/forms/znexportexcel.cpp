/*
 * Runs the Excel-file export against a generated file name and passes the finished file to the
 * desktop.
 */
#include "forms/znexportexcel.h"

#include "base/exceptions.h"
#include "base/runtempfolder.h"
#include "base/zdshellapi.h"

#include <QUuid>

bool TZNExcelExport::Open()
{
    const QString folder = RunTempFolder();
    if (folder.isEmpty())
        throw EFCreateError(QStringLiteral("Der temporäre Ordner kann nicht angelegt werden."));
    // Set before the base Open, which opens its target by this name.
    FileName = folder + QStringLiteral("Export-") + QUuid::createUuid().toString(QUuid::Id128).left(12) +
               QStringLiteral(".xlsx");
    FOpened = TZNFastExcelExport::Open();
    return FOpened;
}

void TZNExcelExport::Close()
{
    // The base Close puts the file in place, so it must come before the shell call.
    TZNFastExcelExport::Close();
    // A failed run made no file: its message was shown.
    if (std::exchange(FOpened, false) && !RunFailed())
        HandleShellExec(nullptr, QStringLiteral("open"), FileName);
}
