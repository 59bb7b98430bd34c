// scale_bench: the address list at 10,000, 100,000 and 300,000 rows, in one
// run on one table that grows between the steps.
//
// At each size:
//   - the first page: the list's grid (packets of 250) opened until its
//     first rows are painted, against the grid's very statement run through
//     the bare client library for one packet; with the plan, and the time
//     next to the same page at the first size (goal: within 1.5x, so the
//     list's order must come from an index, not from a sort of the table);
//   - the rows held: the grid gone to its last row (every row fetched), and
//     the address object opened without packets (every row at open); the
//     heap they take per row, and what of it is beyond the row's text (the
//     characters of its text columns, one byte each as stored) - goal: at
//     most 1.5 KB beyond the text; with the time next to the bare client
//     library reading the same rows;
//   - the full-text search ("contains", first page) of the address object,
//     against its very statement through the bare client library (goal: at
//     most 2x at the largest size).
// Timed lines take turns over the rounds (benchrounds.h); the rows held are
// measured once per size.
//
//   scale_bench [rounds [sizes...]]   rounds default 3, sizes 10000 100000 300000

#include "benchcompany.h"
#include "benchgrid.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "db/dataset.h"
#include "db/znprovider.h"
#include "forms/zngridmodel.h"
#include "model/btobj_addresses.h"

#include <QApplication>
#include <QTableView>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

constexpr int kPacket = 250;
constexpr double kHeldGoalBytes = 1536;

// Addresses first+1 .. last, with the texts an address list holds; every
// thousandth is a "Dornfeld".
void GrowAddresses(TZNDBProvider &provider, int first, int last)
{
    provider.ExecDDLMSQL(QStringLiteral(
        "execute block as declare i integer = %1; begin while (i < %2) do begin i = i + 1; "
        "insert into ADRESSEN (LFDNR, NR, ART, SUCHBEGRIFF, NAME, NAME2, STRASSE, LAND, PLZ, ORT, TELEFON1, EMAIL, "
        "KREDITLIMIT) values (:i, lpad(:i, 8), iif(mod(:i, 5) = 0, 'L', 'K'), 'KUNDE' || :i, "
        "iif(mod(:i, 1000) = 0, 'Dornfeld ', 'Name ') || lpad(mod(:i * 7919, 1000003), 7, '0'), "
        "'Filiale ' || mod(:i, 7), 'Hauptstraße ' || mod(:i, 300), 'D', lpad(mod(:i, 89999) + 10000, 5, '0'), "
        "iif(mod(:i, 3) = 0, 'Köln', 'Hamburg'), '0221 ' || :i, 'kunde' || :i || '@example.de', "
        "mod(:i, 5000) + 0.25); end end;\n")
                             .arg(first)
                             .arg(last));
}

// The heap the process has handed out, in bytes.
double HeapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// The characters of the text columns of every row the statement reads.
double TextBytes(TRawSelect &raw, const TRawStatement &statement)
{
    double bytes = 0;
    raw.Run(statement.Sql, statement.Values, {.OnRow = [&bytes](const XSQLDA &row) {
                for (short c = 0; c < row.sqld; ++c) {
                    const XSQLVAR &var = row.sqlvar[c];
                    if ((var.sqltype & 1) && *var.sqlind < 0)
                        continue;
                    if ((var.sqltype & ~1) == SQL_VARYING)
                        bytes += reinterpret_cast<const PARAMVARY *>(var.sqldata)->vary_length;
                    else if ((var.sqltype & ~1) == SQL_TEXT)
                        bytes += var.sqllen;
                }
            }});
    return bytes;
}

struct THeld {
    double Ms = 0;
    double Bytes = 0;
};

// What holding every row costs: the time and the heap taken.
THeld Hold(const std::function<void()> &open)
{
    const double before = HeapInUse();
    THeld held;
    held.Ms = Milliseconds(open);
    held.Bytes = HeapInUse() - before;
    return held;
}

void PrintHeld(const char *what, const THeld &held, int rows, double textPerRow, double rawMs)
{
    const double perRow = held.Bytes / rows;
    std::printf("  %-40s %8.0f ms (bare all rows %.0f ms, %.2fx)  %6.0f bytes a row, %5.0f beyond its text "
                "(goal %.0f: %s)\n",
                what, held.Ms, rawMs, held.Ms / rawMs, perRow, perRow - textPerRow, kHeldGoalBytes,
                perRow - textPerRow <= kHeldGoalBytes ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("scale_bench");
    const int rounds = IntArgument(argc, argv, 1, 3);
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 100000, 300000};
    for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i] < 1000 || (i > 0 && sizes[i] <= sizes[i - 1])) {
            std::fprintf(stderr, "usage: scale_bench [rounds [sizes (growing, 1000 or more)...]]\n");
            return 2;
        }
    return RunBench("scale_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        TRawSelect raw(file);
        TBench bench(rounds);
        std::printf("scale_bench: the address list at");
        for (const int size : sizes)
            std::printf(" %d", size);
        std::printf(" rows\n");

        double firstPageAtFirstSize = 0;
        int filled = 0;
        for (const int size : sizes) {
            GrowAddresses(provider, filled, size);
            filled = size;
            std::printf("\n== %d addresses ==\n", size);

            // The first page through the list's grid.
            TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
            adressen->EnableFetchDynamic(kPacket);
            std::unique_ptr<TfraGridBenchList> frame(
                TfraGridBase::GetGridFrame<TfraGridBenchList>(nullptr, adressen.get()));
            frame->resize(640, 480);
            frame->show();
            frame->ChooseMode();
            const auto reopen = [&] {
                adressen->Close();
                adressen->Open();
                frame->GridControl()->viewport()->repaint();
            };
            reopen();
            const TRawStatement statement = RawStatementOf(*adressen);
            QByteArray plan;
            raw.Run(statement.Sql, statement.Values, {.Plan = &plan, .MaxRows = kPacket});
            const std::vector<TBenchTimes> page = bench.Compare(
                QStringLiteral("first page of the list (%1 rows), plan %2:").arg(kPacket).arg(QString::fromLatin1(plan)).toStdString(),
                {{"bare packet",
                  [&](TBenchRun &run) {
                      raw.Run(statement.Sql, statement.Values, {.MaxRows = kPacket, .Digest = run.Digest});
                  }},
                 {"grid",
                  [&](TBenchRun &run) {
                      reopen();
                      if (run.Digest)
                          for (adressen->First(); adressen->WorkDataset().RecNo() <= kPacket && !adressen->Eof();
                               adressen->Next())
                              DigestCurrentRow(adressen->WorkDataset(), *run.Digest);
                  },
                  {},
                  1.5}});
            if (firstPageAtFirstSize == 0)
                firstPageAtFirstSize = page[1].Total;
            const double growth = page[1].Total / firstPageAtFirstSize;
            std::printf("  the grid's first page next to the same at %d rows: %.2fx (goal 1.5x: %s)\n", sizes.front(),
                        growth, growth <= 1.5 ? "met" : "MISSED");

            // Every row held.
            const double textPerRow = TextBytes(raw, statement) / size;
            adressen->Close();
            const double rawAll = Milliseconds([&] { raw.Run(statement.Sql, statement.Values); });
            std::printf("rows held (%0.f characters of text a row):\n", textPerRow);
            const THeld grid = Hold([&] {
                reopen();
                frame->Last();
                frame->GridControl()->viewport()->repaint();
            });
            if (adressen->WorkDataset().RecordCount() != size)
                throw std::runtime_error("the grid does not hold every row");
            PrintHeld("grid gone to its last row", grid, size, textPerRow, rawAll);
            frame->DestroyStep();
            frame.reset();
            adressen->Close();
            adressen->DisableFetchDynamic();
            const THeld object = Hold([&] { adressen->Open(); });
            if (adressen->WorkDataset().RecordCount() != size)
                throw std::runtime_error("the object does not hold every row");
            PrintHeld("address object opened without packets", object, size, textPerRow, rawAll);
            adressen->Close();

            // The full-text search.
            CompareWithItsStatement(bench, QStringLiteral("full text \"dornfeld\", first page"), raw, *adressen,
                                    "address object",
                                    [&] {
                                        adressen->InitFilter();
                                        adressen->Set_Filterart(2);
                                        adressen->Set_FltVolltext(QStringLiteral("dornfeld"));
                                        adressen->Set_FltMaxRows(25);
                                        adressen->Open();
                                        return adressen->WorkDataset().RecordCount();
                                    },
                                    2.0);
        }
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
