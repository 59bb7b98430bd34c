// schema_bench: what the start costs for an up-to-date company database.
//
// A fresh embedded company database is built once through the open sequence
// (every table created, default rows, number ranges). Then each round opens
// it again in four ways, side by side:
//   - the floor of the full check: a bare attach through the client library
//     that reads the catalog rows the check compares (domains, columns,
//     indices, keys and references, collations, external functions,
//     procedures and triggers with their sources, generators, roles and
//     grants, the table versions), each in one select, and detaches: what
//     the engine itself takes to hand these rows over;
//   - bare attach and detach alone;
//   - the data module's connect alone (both access layers set up, the
//     layer's connection opened);
//   - the whole open sequence with the full check of every table (the
//     default: equal versions are checked again at each start), the
//     external functions, procedures, triggers, grants and query models.
// The four take turns over the rounds; the medians are printed with the
// ratio to the floor. Each side's result is the structure it leaves
// (tables, columns, indices, triggers, procedures and the table versions,
// read after the open): an up-to-date database must come out unchanged.
//
//   schema_bench [rounds [IBObjects|DBExpress]]   rounds default 7
//
// Goal: the open with the full check within 1.5x of the bare attach reading
// the catalog (the bare attach alone takes a quarter of that).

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

// The catalog rows the full check compares, read as it reads them.
const char *const kCatalogReads[] = {
    "select f.RDB$FIELD_NAME, f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_PRECISION, "
    "f.RDB$FIELD_SCALE, f.RDB$CHARACTER_SET_ID, f.RDB$COLLATION_ID from RDB$FIELDS f where coalesce(f.RDB$SYSTEM_FLAG, "
    "0) <> 1",
    "select RDB$RELATION_NAME, RDB$FIELD_NAME, RDB$FIELD_SOURCE, RDB$QUERY_NAME, RDB$NULL_FLAG, RDB$COLLATION_ID from "
    "RDB$RELATION_FIELDS where coalesce(RDB$SYSTEM_FLAG, 0) <> 1 order by RDB$RELATION_NAME, RDB$FIELD_POSITION",
    "select i.RDB$INDEX_NAME, i.RDB$RELATION_NAME, i.RDB$INDEX_TYPE, s.RDB$FIELD_NAME, i.RDB$EXPRESSION_SOURCE from "
    "RDB$INDICES i left outer join RDB$INDEX_SEGMENTS s on i.RDB$INDEX_NAME = s.RDB$INDEX_NAME where "
    "coalesce(i.RDB$SYSTEM_FLAG, 0) <> 1 and i.RDB$INDEX_NAME not starting with 'RDB$' order by i.RDB$RELATION_NAME, "
    "i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION",
    "select c.RDB$CONSTRAINT_NAME, c.RDB$RELATION_NAME, c.RDB$CONSTRAINT_TYPE, s.RDB$FIELD_NAME, r.RDB$CONST_NAME_UQ, "
    "r.RDB$UPDATE_RULE, r.RDB$DELETE_RULE from RDB$RELATION_CONSTRAINTS c join RDB$INDEX_SEGMENTS s on "
    "c.RDB$INDEX_NAME = s.RDB$INDEX_NAME left join RDB$REF_CONSTRAINTS r on r.RDB$CONSTRAINT_NAME = "
    "c.RDB$CONSTRAINT_NAME order by c.RDB$RELATION_NAME, c.RDB$CONSTRAINT_NAME, s.RDB$FIELD_POSITION",
    "select RDB$CHARACTER_SET_ID, RDB$COLLATION_ID, RDB$COLLATION_NAME from RDB$COLLATIONS where RDB$CHARACTER_SET_ID "
    "in (0, 21)",
    "select RDB$FUNCTION_NAME, RDB$MODULE_NAME, RDB$ENTRYPOINT from RDB$FUNCTIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
    "select RDB$PROCEDURE_NAME, RDB$PROCEDURE_SOURCE from RDB$PROCEDURES where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
    "select RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SOURCE from RDB$TRIGGERS where "
    "coalesce(RDB$SYSTEM_FLAG, 0) = 0",
    "select RDB$GENERATOR_NAME from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
    "select RDB$ROLE_NAME from RDB$ROLES where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
    "select RDB$USER, RDB$RELATION_NAME, RDB$PRIVILEGE from RDB$USER_PRIVILEGES where RDB$FIELD_NAME is null",
    "select RDB$RELATION_NAME from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
    "select * from TABLEVERSIONS",
};

void BareAttachReadingCatalog(const QString &file)
{
    TRawSelect raw(file);
    for (const char *sql : kCatalogReads)
        raw.Run(sql, {});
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
            {{"bare attach reading the check's catalog rows",
              [&](TBenchRun &run) {
                  BareAttachReadingCatalog(file);
                  structure(run);
              }},
             {"bare attach + detach",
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
              1.5}});
        std::printf("  check and server objects alone: %.1f ms (goal: under 300 ms)\n", times[3].Total - times[2].Total);
        FreePrgData();
        return bench.ExitCode();
    });
}
