#pragma once
// The address list's grid as the list windows show it, for the benchmarks
// that time a grid: a QuantumGrid-5 frame with the record number hidden,
// number, name, place and credit limit; with a footer, the credit limit is
// summed. And the rows a grid holds, for the checking run.

#include "benchrawselect.h"

#include "forms/zngridqg5fra.h"

#include <QString>

// The first `count` rows of an open dataset (all with -1) into the digest:
// what a grid holds.
inline void DigestHeldRows(TDataSet &data, int count, TBenchDigest &digest)
{
    int rows = 0;
    for (data.First(); !data.Eof() && (count < 0 || rows < count); data.Next(), ++rows)
        DigestCurrentRow(data, digest);
}

inline constexpr int kGridBenchNameColumn = 2;
inline constexpr int kGridBenchLimitColumn = 4;

inline TGridColumn GridBenchColumn(const char *name, const char *field, int width)
{
    TGridColumn column;
    column.Name = QString::fromLatin1(name);
    column.FieldName = QString::fromLatin1(field);
    column.Caption = column.FieldName;
    column.Width = width;
    return column;
}

// The address list's grid: record number hidden, number, name, place and
// credit limit; with a footer, the credit limit is summed.
class TfraGridBenchList : public TfraGridQG5 {
public:
    using TfraGridQG5::TfraGridQG5;
    static inline bool WithFooter = false;
    void ChooseMode() { ChooseGridMode(); }

protected:
    void StartCreate() override
    {
        TfraGridQG5::StartCreate();
        TGridView view;
        view.Name = QStringLiteral("grdAdressen");
        view.Columns = {GridBenchColumn("colLFDNR", "LFDNR", 40), GridBenchColumn("colNR", "NR", 60),
                        GridBenchColumn("colNAME", "NAME", 160), GridBenchColumn("colORT", "ORT", 100),
                        GridBenchColumn("colKREDITLIMIT", "KREDITLIMIT", 90)};
        view.Columns[0].Visible = false;
        view.ShowFooter = WithFooter;
        view.Columns[kGridBenchLimitColumn].FooterSum = WithFooter;
        Design.Views = {view};
        InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    }
};

