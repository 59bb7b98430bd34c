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
// The three take turns over the rounds; the medians are printed with the
// ratio to the bare attach. Each side's result is the structure it leaves
// (tables, columns, indices, triggers, procedures and the table versions,
// read after the open): an up-to-date database must come out unchanged.
//
//   schema_bench [rounds [IBObjects|DBExpress]]   rounds default 7
//
// Goal: the open with the full check within 4x of the bare attach.

#include "benchcompany.h"
#include "benchrawselect.h"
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

// What the open may not change: the structure of the company database.
void DigestStructure(const QString &file, TBenchDigest &digest)
{
    TRawSelect raw(file);
    for (const char *sql :
         {"select RDB$RELATION_NAME, RDB$FIELD_NAME, RDB$FIELD_SOURCE, RDB$NULL_FLAG from RDB$RELATION_FIELDS "
          "order by 1, 2",
          "select RDB$INDEX_NAME, RDB$RELATION_NAME, RDB$UNIQUE_FLAG, RDB$INDEX_INACTIVE from RDB$INDICES order by 1",
          "select RDB$TRIGGER_NAME, RDB$TRIGGER_SOURCE from RDB$TRIGGERS order by 1",
          "select RDB$PROCEDURE_NAME, RDB$PROCEDURE_SOURCE from RDB$PROCEDURES order by 1",
          "select * from TABLEVERSIONS order by 1"})
        raw.Run(sql, {}, {.Digest = &digest});
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("schema_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "schema_bench", "rounds", 7, args))
        return 2;
    return RunBench("schema_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, args.Layer);
        const double build = Milliseconds([] { BuildCompany(); });
        std::printf("schema_bench: company database built in %.0f ms; through %s\n", build, qPrintable(args.Layer));
        const auto structure = [&file](TBenchRun &run) {
            if (run.Digest)
                DigestStructure(file, *run.Digest);
        };
        TBench bench(args.Count);
        const std::vector<TBenchTimes> times = bench.Compare(
            "opening the up-to-date company database:",
            {{"bare attach + detach",
              [&](TBenchRun &run) {
                  BareAttach(file);
                  structure(run);
              }},
             {"data module connect",
              [&](TBenchRun &run) {
                  ModuleConnect();
                  structure(run);
              }},
             {"open with full check of every table",
              [&](TBenchRun &run) {
                  ModuleOpenWithCheck();
                  structure(run);
              },
              {},
              4.0}});
        std::printf("  check and server objects alone: %.1f ms (goal: under 300 ms)\n", times[2].Total - times[1].Total);
        FreePrgData();
        return bench.ExitCode();
    });
}
