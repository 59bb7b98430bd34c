/*
 * Maps the pipe's columns to those of a destination table and passes the rows on as value vectors.
 * Init gives every item a fresh TZNExportDBData, Open lets the subclass open its table and stores
 * each item's column index there, and ExportField uses that index to fill FRow, which ExportRow
 * clears before and hands over afterwards.
 */
#include "forms/znexportdatabase.h"

#include "forms/znexportpipe.h"

bool TZNDatabaseExport::Init()
{
    const bool ready = TZNExport::Init();
    if (ZNExportPipe)
        for (int i = 0; i < ZNExportPipe->Count(); ++i)
            ZNExportPipe->Items(i).SetZNExportData(std::make_unique<TZNExportDBData>());
    return ready;
}

bool TZNDatabaseExport::Open()
{
    if (!TZNExport::Open())
        return false;
    const QStringList columns = OpenDestination();
    FDestinationOpen = true;
    FColumns = int(columns.size());
    for (int i = 0; i < ZNExportPipe->Count(); ++i) {
        TZNExportBaseItem &item = ZNExportPipe->Items(i);
        if (!CanExportField(item))
            continue;
        // The first column equal but for case wins. An empty DstName matches none, so such an item
        // keeps -1 and is deselected.
        auto *data = item.DataAs<TZNExportDBData>();
        data->DstField = -1;
        for (int c = 0; c < FColumns && data->DstField < 0; ++c)
            if (!data->DstName.isEmpty() && columns[c].compare(data->DstName, Qt::CaseInsensitive) == 0)
                data->DstField = c;
        item.Selected = data->DstField >= 0;
    }
    return true;
}

void TZNDatabaseExport::Close()
{
    TZNExport::Close();
    if (FDestinationOpen) {
        // Cleared before the call, so a CloseDestination that throws is not run again by another
        // Close.
        FDestinationOpen = false;
        CloseDestination();
    }
}

void TZNDatabaseExport::ExportRow()
{
    FRow.assign(size_t(FColumns), QVariant());
    TZNExport::ExportRow();
    AppendDestinationRow(FRow);
}

void TZNDatabaseExport::ExportField(TZNExportBaseItem &item)
{
    TZNExport::ExportField(item);
    const auto *data = item.DataAs<TZNExportDBData>();
    if (!data || data->DstField < 0)
        return;
    FRow[size_t(data->DstField)] = item.FieldKind == efkMemo ? QVariant(item.Get_AsString()) : item.Get_Value();
}
