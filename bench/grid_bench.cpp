// grid_bench: what the list grid costs next to the database under it, on an
// address table of N rows shown through the grid frame of the list windows
// (a table view over the address object, fetching in packets).
//
// Side by side in one run, each line prints the grid's time, the floor's
// time and the ratio:
//   - opening until the first rows are painted (the object opened, the
//     grid's rows read and its viewport painted) against the object's very
//     statement run through the bare client library for one packet, and
//     the object's open alone against the same;
//   - opening and going to the last row (every row fetched into the grid,
//     the last one current and painted) against the bare fetch of all rows;
//   - a click on the name header (the object reopened in name order on the
//     server, the first rows painted) against the sorted statement's first
//     packet;
//   - a frame with a footer sum on the credit limit: opening it (all rows
//     held, the sum added exactly) against the bare fetch of all rows, and
//     the sum alone over the held rows against the bare select of that
//     column; the sum is checked against the database's own SUM, digit for
//     digit.
// Each timed line is the median of the rounds.
//
//   grid_bench [rows [packet [rounds]]]   rows default 100000, packet 250,
//                                          rounds 7
//
// Goals: each within 2x of the floor; the footer equal to the database's sum.

#include "benchcompany.h"
#include "benchrawselect.h"
#include "benchsupport.h"

#include "base/bcd.h"
#include "base/exceptions.h"
#include "db/dataset.h"
#include "db/znprovider.h"
#include "db/znquery.h"
#include "forms/zngridmodel.h"
#include "forms/zngridqg5fra.h"
#include "model/btobj_addresses.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kGridBenchNameColumn = 2;
constexpr int kGridBenchLimitColumn = 4;

TGridColumn GridBenchColumn(const char *name, const char *field, int width)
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

// N addresses in one statement: names in no particular order, credit limits
// with tenths that add up exactly only in decimals, a null now and then.
void FillAddresses(TZNDBProvider &provider, int count)
{
    provider.ExecDDLMSQL(QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into ADRESSEN (LFDNR, NR, ART, NAME, ORT, KREDITLIMIT) values (:i, :i, 'K', "
        "'Name ' || lpad(mod(:i * 7919, %1), 7, '0'), iif(mod(:i, 3) = 0, 'Köln', 'Hamburg'), "
        "iif(mod(:i, 97) = 0, null, mod(:i, 5000) + 0.1 * mod(:i, 3))); i = i + 1; end end;\n")
                             .arg(count));
}

TBcd DatabaseSum(TZNDBProvider &provider)
{
    std::unique_ptr<TZNDBQuery> query =
        provider.GetZNDBQuery(QStringLiteral("select cast(sum(KREDITLIMIT) as varchar(40)) from ADRESSEN"), false);
    TDataSet &rows = query->Dataset();
    rows.Open();
    const QString text = rows.Fields()[0].AsString();
    rows.Close();
    return TBcd::Parse(text.trimmed());
}

void PrintGridLine(const char *name, double grid, const char *floorName, double floor)
{
    std::printf("  %-48s grid %9.1f ms  %-14s %9.1f ms  %5.2fx\n", name, grid, floorName, floor, grid / floor);
}

struct TGridBench {
    TAdressen &Object;
    TfraGridBenchList &Frame;
    TRawSelect &Raw;
    int Packet;
    int Rounds;

    void Paint() { Frame.GridControl()->viewport()->repaint(); }

    void Reopen()
    {
        Object.Close();
        Object.Open();
        Paint();
    }

    void Unsorted()
    {
        Frame.View()->SortBy(-1, TGridSortOrder::None);
        Frame.OrderByGrid(&Object);
        Frame.ApplyView();
    }

    // The grid's work and the floor, alternating, medians printed.
    void Line(const char *name, const std::function<void()> &before, const std::function<void()> &grid,
              const char *floorName, const std::function<void()> &floor)
    {
        std::vector<double> grids, floors;
        for (int i = 0; i < Rounds; ++i) {
            before();
            grids.push_back(Milliseconds(grid));
            floors.push_back(Milliseconds(floor));
        }
        PrintGridLine(name, Median(grids), floorName, Median(floors));
    }

    void Run()
    {
        Reopen();
        const TRawStatement plain = RawStatementOf(Object);
        if (Frame.Model().rowCount() != Packet)
            throw std::runtime_error("the grid did not open with one packet");
        if (qEnvironmentVariableIsSet("GRID_BENCH_SQL"))
            std::printf("    sql: %s\n", plain.Sql.constData());
        Line("open until the first rows are painted", [] {}, [this] { Reopen(); }, "bare packet",
             [&] { Raw.Run(plain.Sql, plain.Values, nullptr, Packet); });
        // The object's own share: the same open with the grid let go.
        Line("  of which the object's open (no grid)", [this] { Frame.SetDataSource(nullptr); },
             [this] {
                 Object.Close();
                 Object.Open();
             },
             "bare packet", [&] { Raw.Run(plain.Sql, plain.Values, nullptr, Packet); });
        Frame.SetDataSource(&Object);

        int all = 0;
        Line("open and go to the last row (all rows)", [] {},
             [this] {
                 Reopen();
                 Frame.Last();
                 Paint();
             },
             "bare all rows", [&] { all = Raw.Run(plain.Sql, plain.Values); });
        if (Frame.Model().rowCount() != all)
            throw std::runtime_error("the grid holds other rows than the bare select read");

        QHeaderView *header = Frame.GridControl()->horizontalHeader();
        header->sectionClicked(kGridBenchNameColumn);
        const TRawStatement sorted = RawStatementOf(Object);
        Line("name header clicked, first rows painted", [this] { Unsorted(); },
             [&] {
                 header->sectionClicked(kGridBenchNameColumn);
                 Paint();
             },
             "bare sorted", [&] { Raw.Run(sorted.Sql, sorted.Values, nullptr, Packet); });
        Unsorted();
    }
};

void RunFooter(TAdressen &object, TZNDBProvider &provider, TRawSelect &raw, int rounds)
{
    object.Close();
    object.Open();
    const TRawStatement plain = RawStatementOf(object);
    TfraGridBenchList::WithFooter = true;
    std::unique_ptr<TfraGridBenchList> frame(TfraGridBase::GetGridFrame<TfraGridBenchList>(nullptr, &object));
    TfraGridBenchList::WithFooter = false;
    frame->resize(640, 480);
    frame->show();
    frame->ChooseMode();
    const QByteArray column = "select KREDITLIMIT from ADRESSEN";
    std::vector<double> opens, sums, floors, alls;
    TGridFooterSum sum;
    for (int i = 0; i < rounds; ++i) {
        opens.push_back(Milliseconds([&] {
            object.Close();
            object.Open();
            frame->GridControl()->viewport()->repaint();
            (void)frame->FooterText(kGridBenchLimitColumn);
        }));
        sums.push_back(Milliseconds([&] { sum = frame->Model().FooterSum(kGridBenchLimitColumn); }));
        floors.push_back(Milliseconds([&] { raw.Run(column, {}); }));
        alls.push_back(Milliseconds([&] { raw.Run(plain.Sql, plain.Values); }));
    }
    PrintGridLine("footer frame opened, all rows held and summed", Median(opens), "bare all rows", Median(alls));
    PrintGridLine("footer sum over the held rows", Median(sums), "bare column", Median(floors));
    const TBcd database = DatabaseSum(provider);
    std::printf("  footer sum %s (%d values), database SUM %s: %s\n", qPrintable(sum.Sum.ToString()), sum.Count,
                qPrintable(database.ToString()),
                !sum.Failed && sum.Sum.Compare(database) == 0 ? "equal" : "DIFFERENT");
    frame->DestroyStep();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpBenchApplication("grid_bench");
    const int count = IntArgument(argc, argv, 1, 100000);
    const int packet = IntArgument(argc, argv, 2, 250);
    const int rounds = IntArgument(argc, argv, 3, 7);
    if (count < 1 || packet < 20 || rounds < 1) {
        std::fprintf(stderr, "usage: grid_bench [rows [packet (20 or more) [rounds]]]\n");
        return 2;
    }
    try {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        FillAddresses(provider, count);
        std::printf("%d addresses in a grid fetching packets of %d; medians of %d rounds:\n", count, packet, rounds);

        TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
        adressen->EnableFetchDynamic(packet);
        TRawSelect raw(file);
        {
            std::unique_ptr<TfraGridBenchList> frame(
                TfraGridBase::GetGridFrame<TfraGridBenchList>(nullptr, adressen.get()));
            frame->resize(640, 480);
            frame->show();
            frame->ChooseMode();
            TGridBench{*adressen, *frame, raw, packet, rounds}.Run();
            frame->DestroyStep();
        }
        RunFooter(*adressen, provider, raw, rounds);
        adressen = {};
        module.reset();
        FreePrgData();
    } catch (const Exception &error) {
        std::fprintf(stderr, "grid_bench: %s\n", qPrintable(error.Message()));
        return 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "grid_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
