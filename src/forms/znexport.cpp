/*
 * Drives an export from the pipe's rows to the write operations a format overrides. Execute
 * prepares the pipe, opens the destination, fixes the items to write, then sends title and rows
 * through ExportTitle and ExportRow. The inherited write operations only count, and the row limit
 * works on those counts. A failure while writing is recorded before Close, so that a format can
 * tell there whether to keep its result.
 */
#include "forms/znexport.h"

#include "base/exceptionname.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "forms/znexportpipe.h"

#include <QScopeGuard>


bool TZNExport::CanExportField(TZNExportBaseItem &item)
{
    return item.Selected;
}

bool TZNExport::CanExportRow()
{
    static const QString yes = QStringLiteral("J");
    for (const TZNExportBaseItem *item : FRowChecks) {
        // A lock refuses the row even if it is marked.
        if (item->IsLock && item->Get_AsString().toUpper() == yes)
            return false;
        if (item->IsMark && MarkedOnly && item->Get_AsString().toUpper() != yes)
            return false;
    }
    return true;
}

// Needs the items as Init and Open left them; the pointers belong to the pipe.
void TZNExport::CollectRunItems()
{
    FRunItems.clear();
    FRowChecks.clear();
    for (int i = 0; i < ZNExportPipe->Count(); ++i) {
        TZNExportBaseItem &item = ZNExportPipe->Items(i);
        if (CanExportField(item))
            FRunItems.push_back(&item);
        if (item.IsLock || item.IsMark)
            FRowChecks.push_back(&item);
    }
}

void TZNExport::ExportField(TZNExportBaseItem &)
{
    ++FWrittenFields;
}

void TZNExport::ExportRow()
{
    // Starts again for each row, so after a run the count is that of the last row written.
    FWrittenFields = 0;
    for (TZNExportBaseItem *item : FRunItems)
        ExportField(*item);
    ++FWrittenRows;
    if (OnExportedRow)
        OnExportedRow(*this);
}

void TZNExport::ExportTitle()
{
    for (TZNExportBaseItem *item : FRunItems)
        ExportTitleField(*item);
    ++FWrittenRows;
}

void TZNExport::ExportTitleField(TZNExportBaseItem &)
{
    ++FWrittenFields;
}

bool TZNExport::Init()
{
    FLastErrorClass.clear();
    FLastErrorMessage.clear();
    FLastErrorText.clear();
    FCancel = false;
    FRunFailed = false;
    FExportedRows = FWrittenRows = FWrittenFields = 0;
    if (!ZNExportPipe || ZNExportPipe->Count() == 0)
        return false;
    // The pipe has to know the filter before its own Init.
    ZNExportPipe->FiltersMarks = MarkedOnly;
    const bool ready = ZNExportPipe->Init();
    FRecordCount = ZNExportPipe->Get_RecordCount();
    return ready;
}

bool TZNExport::ExportCurrentRow()
{
    if (!CanExportRow())
        return false;
    ExportRow();
    ++FExportedRows;
    return true;
}

void TZNExport::RunRows()
{
    if (SingleRow) {
        ExportCurrentRow();
        return;
    }
    for (ZNExportPipe->First(); !ZNExportPipe->EOF_() && !FCancel;) {
        ExportCurrentRow();
        // Refused rows do not count. With ExportMax 10 and a title, the title is the first written
        // row, so nine data rows follow.
        if (ExportMax > 0 && FWrittenRows >= ExportMax)
            return;
        ZNExportPipe->Next();
        // Called once the pipe has moved on; a cancel set here is seen by the loop condition
        // before another row is written.
        if (onNext)
            onNext(*this, FCancel);
    }
}

bool TZNExport::Execute()
{
    if (!Init())
        return false;
    // Whatever the pipe read for the run is let go of when it ends.
    const auto endRun = qScopeGuard([this] {
        if (ZNExportPipe)
            ZNExportPipe->EndRun();
    });
    if (!Open())
        return false;
    CollectRunItems();
    // Close may fail itself (a file that cannot be finished), so it runs
    // outside any guard whose destructor could not pass that on.
    bool good = true;
    try {
        if (WithTitle)
            ExportTitle();
        RunRows();
        EndRows();
    } catch (const std::exception &error) {
        // Set before Close, which reads it through RunFailed.
        FRunFailed = true;
        EPrint(QStringLiteral("Fehler beim Exportieren aufgetreten."), error);
        good = false;
    }
    Close();
    return good;
}

void TZNExport::EPrint(const QString &text, const std::exception &error)
{
    FCancel = false;
    FLastErrorClass = ExceptionClassName(error);
    FLastErrorMessage = ExceptionText(error);
    FLastErrorText = text;
    if (ExceptionDialog)
        MsgBox(text + Format(QStringLiteral("\r\n(%s: %s)"), {FLastErrorClass, FLastErrorMessage}));
}

QString TZNExport::RemoveCRLF(const QString &text)
{
    QString out = text;
    // The pair goes first so that it becomes one blank: "a\r\nb\nc" gives "a b c".
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(u'\n', u' ');
    return out;
}

QString TZNExport::ValueOf(const TZNExportBaseItem &item) const
{
    return item.ValueText(MachineReadable);
}
