// schema_bench: what the start costs for an up-to-date company database.
//
// A fresh embedded company database is built once through the open sequence
// (every table created, default rows, number ranges). Then each round opens
// it again in three ways, side by side:
//   - bare attach and detach through the client library;
//   - the data module's connect alone (both access layers set up, the
//     layer's connection opened);
//   - the whole open sequence with the full check of every table (the
//     default: equal versions are checked again at each start), the
//     external functions, procedures, triggers, grants and query models.
// The engine is warmed up before the clock runs; the median of the rounds
// is printed with the ratio to the bare attach.
//
//   schema_bench [rounds [IBObjects|DBExpress]]   rounds default 7

#include "benchcompany.h"
#include "benchsupport.h"

#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "db/fbdatabase.h"
#include "db/fbembedded.h"
#include "db/prgdata.h"
#include "schema/dmbtkv.h"
#include "schema/opendatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <ibase.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

void ModuleConnect()
{
    std::unique_ptr<TdmBTKV> module = MakeModule();
    module->OpenDatabaseByPrgData();
    module->CloseDatabase();
}

void ModuleOpenWithCheck()
{
    TScriptedAnswerer answers; // an up-to-date database asks nothing
    std::unique_ptr<TdmBTKV> module = MakeModule();
    if (OpenDatabaseWithCheck(*module) != TOpenDatabaseResult::Opened)
        throw std::runtime_error("the open sequence failed");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("schema_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "schema_bench", "rounds", 7, args))
        return 2;
    const int rounds = args.Count;
    const QString &layer = args.Layer;
    try {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, layer);
        const double build = Milliseconds([] { BuildCompany(); });

        BareAttach(file); // warm-up: the engine and the file cache
        ModuleOpenWithCheck();

        std::vector<double> bare, connect, full;
        for (int i = 0; i < rounds; ++i) {
            bare.push_back(Milliseconds([&] { BareAttach(file); }));
            connect.push_back(Milliseconds(ModuleConnect));
            full.push_back(Milliseconds(ModuleOpenWithCheck));
        }
        const double base = Median(bare);
        std::printf("company database built in %.0f ms; %d rounds through %s, medians:\n", build, rounds,
                    qPrintable(layer));
        std::printf("  %-40s %8.1f ms  1.0x\n", "bare attach + detach", base);
        std::printf("  %-40s %8.1f ms  %.1fx\n", "data module connect", Median(connect), Median(connect) / base);
        std::printf("  %-40s %8.1f ms  %.1fx\n", "open with full check of every table", Median(full),
                    Median(full) / base);
        std::printf("  check and server objects alone: %.1f ms (goal: under 300 ms)\n",
                    Median(full) - Median(connect));
        FreePrgData();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "schema_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
