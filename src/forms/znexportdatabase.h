#pragma once
// TZNDatabaseExport: the exports that append one record per row to a
// destination table (dBase file, a database table). Each export names the
// destination column of every column at Init (DstName); at Open the
// destination tells its columns, and a column it lacks is deselected, for
// this and every later run of the pipe. Memo columns go over as text, all
// others as their typed value, so numbers, dates and booleans keep their type.

#include "forms/znexport.h"

#include <QStringList>
#include <QVariant>
#include <vector>

class TZNDatabaseExport : public TZNExport {
public:
    bool Init() override;
    bool Open() override;
    void Close() override;
    void ExportRow() override;
    void ExportField(TZNExportBaseItem &item) override;

protected:
    // Opens (or creates) the destination and returns its column names.
    virtual QStringList OpenDestination() = 0;
    virtual void AppendDestinationRow(const std::vector<QVariant> &values) = 0;
    virtual void CloseDestination() = 0;
    bool DestinationOpen() const { return FDestinationOpen; }

private:
    std::vector<QVariant> FRow;
    int FColumns = 0;
    bool FDestinationOpen = false;
};
