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
// The grid and the floor take turns over the rounds (benchrounds.h); the
// result of a side is the rows it holds (the packet, or all of them) or the
// sum it made.
//
//   grid_bench [rows [packet [rounds]]]   rows default 100000, packet 250,
//                                          rounds 5
//
// Goals: each within 2x of the floor; the footer equal to the database's sum.

#include "benchcompany.h"
#include "benchgrid.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/bcd.h"
#include "base/exceptions.h"
#include "db/dataset.h"
#include "db/znprovider.h"
#include "db/znquery.h"
#include "forms/zngridmodel.h"
#include "model/btobj_addresses.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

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

struct TGridBench {
    TBench &Bench;
    TAdressen &Object;
    TfraGridBenchList &Frame;
    TRawSelect &Raw;
    int Packet;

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

    TBenchSide Floor(const char *name, const TRawStatement &statement, int maxRows)
    {
        return {name, [this, statement, maxRows](TBenchRun &run) {
                    Raw.Run(statement.Sql, statement.Values, {.MaxRows = maxRows, .Digest = run.Digest});
                }};
    }

    // The grid's side: its work, then (checking) the rows it holds.
    TBenchSide Grid(const char *name, const std::function<void()> &work, int heldRows,
                    const std::function<void()> &before = {})
    {
        return {name,
                [this, work, heldRows](TBenchRun &run) {
                    work();
                    if (run.Digest)
                        DigestHeldRows(Object.WorkDataset(), heldRows, *run.Digest);
                },
                before, 2.0};
    }

    void Run()
    {
        Reopen();
        const TRawStatement plain = RawStatementOf(Object);
        if (Frame.Model().rowCount() != Packet)
            throw std::runtime_error("the grid did not open with one packet");
        if (qEnvironmentVariableIsSet("BENCH_SQL"))
            std::printf("    sql: %s\n", plain.Sql.constData());
        Bench.Compare("open until the first rows are painted:",
                      {Floor("bare packet", plain, Packet), Grid("grid", [this] { Reopen(); }, Packet)});
        // The object's own share: the same open with the grid let go.
        Frame.SetDataSource(nullptr);
        Bench.Compare("  of which the object's open (no grid):", {Floor("bare packet", plain, Packet),
                                                                   Grid("address object", [this] {
                                                                       Object.Close();
                                                                       Object.Open();
                                                                   }, Packet)});
        Frame.SetDataSource(&Object);

        Bench.Compare("open and go to the last row (all rows):",
                      {Floor("bare all rows", plain, -1), Grid("grid", [this] {
                           Reopen();
                           Frame.Last();
                           Paint();
                       }, -1)});

        QHeaderView *header = Frame.GridControl()->horizontalHeader();
        header->sectionClicked(kGridBenchNameColumn);
        const TRawStatement sorted = RawStatementOf(Object);
        Bench.Compare("name header clicked, first rows painted:",
                      {Floor("bare sorted packet", sorted, Packet), Grid("grid", [header, this] {
                           header->sectionClicked(kGridBenchNameColumn);
                           Paint();
                       }, Packet, [this] { Unsorted(); })});
        Unsorted();
    }
};

// The credit limits of all rows added up exactly.
void DigestSum(const TBcd &sum, int count, TBenchDigest &digest)
{
    digest.Add(QVariant::fromValue(sum));
    digest.AddNumber(count);
}

void RunFooter(TBench &bench, TAdressen &object, TRawSelect &raw)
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
    const TRawStatement column{"select KREDITLIMIT from ADRESSEN", {}};
    // The bare side adds up what it reads, as the footer does.
    const auto rawSum = [&](TBenchRun &run, const TRawStatement &statement) {
        TBcd sum;
        int count = 0;
        short limit = -1;
        raw.Run(statement.Sql, statement.Values, {.OnRow = [&](const XSQLDA &row) {
                    for (short c = 0; limit < 0 && c < row.sqld; ++c)
                        if (QByteArray(row.sqlvar[c].sqlname, row.sqlvar[c].sqlname_length) == "KREDITLIMIT")
                            limit = c;
                    const XSQLVAR &var = row.sqlvar[limit];
                    if (*var.sqlind < 0)
                        return;
                    ISC_INT64 scaled = 0;
                    std::memcpy(&scaled, var.sqldata, sizeof scaled);
                    sum += TBcd::FromScaled(scaled, -var.sqlscale);
                    ++count;
                }});
        if (run.Digest)
            DigestSum(sum, count, *run.Digest);
    };
    const auto footerSum = [&](TBenchRun &run) {
        const TGridFooterSum sum = frame->Model().FooterSum(kGridBenchLimitColumn);
        if (sum.Failed)
            throw std::runtime_error("the footer could not add up the column");
        if (run.Digest)
            DigestSum(sum.Sum, sum.Count, *run.Digest);
    };
    bench.Compare("footer frame opened, all rows held and summed:",
                  {{"bare all rows, summed", [&](TBenchRun &run) { rawSum(run, plain); }},
                   {"grid with footer",
                    [&](TBenchRun &run) {
                        object.Close();
                        object.Open();
                        frame->GridControl()->viewport()->repaint();
                        (void)frame->FooterText(kGridBenchLimitColumn);
                        footerSum(run);
                    },
                    {},
                    2.0}});
    bench.Compare("footer sum over the held rows:", {{"bare column, summed", [&](TBenchRun &run) { rawSum(run, column); }},
                                                   {"footer sum", footerSum, {}, 2.0}});
    frame->DestroyStep();
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("grid_bench");
    const int count = IntArgument(argc, argv, 1, 100000);
    const int packet = IntArgument(argc, argv, 2, 250);
    const int rounds = IntArgument(argc, argv, 3, 5);
    if (count < 1 || packet < 20 || rounds < 1) {
        std::fprintf(stderr, "usage: grid_bench [rows [packet (20 or more) [rounds]]]\n");
        return 2;
    }
    return RunBench("grid_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        FillAddresses(provider, count);
        TBench bench(rounds);
        std::printf("grid_bench: %d addresses in a grid fetching packets of %d\n", count, packet);

        TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
        adressen->EnableFetchDynamic(packet);
        TRawSelect raw(file);
        {
            std::unique_ptr<TfraGridBenchList> frame(
                TfraGridBase::GetGridFrame<TfraGridBenchList>(nullptr, adressen.get()));
            frame->resize(640, 480);
            frame->show();
            frame->ChooseMode();
            TGridBench{bench, *adressen, *frame, raw, packet}.Run();
            frame->DestroyStep();
        }
        RunFooter(bench, *adressen, raw);
        adressen = {};
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
