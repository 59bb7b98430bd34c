#pragma once
// A small list for the export tests: an opened in-memory dataset of the
// given columns and rows behind a dataset pipe with one item per column.

#include "base/exceptions.h"
#include "db/memorydataset.h"
#include "forms/znexportpipe.h"

#include <QBuffer>
#include <gtest/gtest.h>

struct TExportTestList {
    TExportTestList(std::vector<TFieldDef> defs, std::vector<std::vector<QVariant>> rows, const QString &mark = {})
    {
        Data.SetFieldDefs(std::move(defs));
        for (auto &row : rows)
            Data.AddRow(std::move(row));
        Data.Open();
        Pipe.Set_Dataset(&Data);
        Pipe.AddDataset(&Data, mark);
    }
    TZNExportBaseItem &Item(const QString &name) { return *Pipe.FindItem(name); }
    // The bytes a stream export writes for the list.
    template <class T>
    QByteArray Run(T &exporter, bool expectGood = true)
    {
        exporter.ZNExportPipe = &Pipe;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_EQ(exporter.ExecuteStream(buffer), expectGood);
        return buffer.data();
    }

    TMemoryDataSet Data;
    TZNExportDatasetPipe Pipe;
};

// An item whose value fails on the given row (the dataset's RecNo).
class TFailingItem : public TZNExportBaseItem {
public:
    TFailingItem(TDataSet &data, int failingRow) : TZNExportBaseItem(QStringLiteral("KAPUTT"), efkText), FData(data), FRow(failingRow) {}
    QString Get_DisplayText() const override
    {
        if (FData.RecNo() == FRow)
            throw EConvertError(QStringLiteral("kein Wert"));
        return QStringLiteral("ok");
    }

private:
    TDataSet &FData;
    int FRow;
};
