// lager_bench: the rebuild of all store stock rows (UpdateLagerBestand) next
// to the bare client library.
//
// A fresh embedded company gets A articles (default 2,000) in 10 stores
// with 10 stock bookings per article and store (200,000 bookings of 20,000
// pairs), written in the engine by one block. Then side by side, with the
// store stock rows emptied before every run:
//   - ours: UpdateLagerBestand on the program's connection (the select of
//     each pair's latest booking, the rows written through the posting's
//     store stock statements, a commit every 500 rows);
//   - raw: the very select through the bare client library and one prepared
//     upsert (MERGE) per pair, a commit every 500 rows.
// Both give the store stock rows they left. Goal: ours within 2x. For
// reference: a second rebuild that finds every row right already (nothing
// to write) next to the select alone. The sides take turns over the rounds
// (benchrounds.h: medians, load, the results compared).
//
//   lager_bench [articles [rounds]]   rounds default 5

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/exceptions.h"
#include "db/prgdata.h"
#include "posting/lagerbestand.h"
#include "schema/boundstatement.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <cstdio>
#include <vector>

namespace {

constexpr int kStores = 10;
constexpr int kBookings = 10;
constexpr int kBatch = 500;

// Articles, stores and their bookings, in the engine.
void FillBookings(const QString &file, int articles)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(
        QStringLiteral("execute block as declare a integer = 1; declare l integer; declare b integer; "
                       "declare s numeric(15,6); begin "
                       "l = 1; while (l <= %2) do begin "
                       "insert into LAGER (LFDNR, LAGER) values (900000 + :l, 'Lager ' || :l); l = l + 1; end "
                       "while (a <= %1) do begin "
                       "insert into ARTIKEL (LFDNR, ARTIKELNR, BESTANDFUEHREN) values (1000000 + :a, 'B' || :a, "
                       "'J'); l = 1; while (l <= %2) do begin s = 0; b = 1; while (b <= %3) do begin s = s + b; "
                       "insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BEWEGUNG, BESTANDNEU, "
                       "BESTANDLAGERNEU) values (gen_id(GEN_LFDNR, 1), 1000000 + :a, 900000 + :l, 'AZ', :b, :s, "
                       ":s); b = b + 1; end l = l + 1; end a = a + 1; end end")
            .arg(articles)
            .arg(kStores)
            .arg(kBookings)
            .toLatin1());
    raw.Commit();
}

const char *const kSelect =
    "select B.ARTIKELLFDNR, B.LAGERLFDNR, B.BESTANDLAGERNEU from (select max(LFDNR) as LFDNR from ARTBUCH group by "
    "ARTIKELLFDNR, LAGERLFDNR) M join ARTBUCH B on B.LFDNR=M.LFDNR order by B.LFDNR";

struct TRow {
    ISC_LONG Artikel, Lager;
    ISC_INT64 Bestand;
};

// The select of each pair's latest booking through the client library.
std::vector<TRow> RawSelect(TRawConnection &raw)
{
    std::vector<TRow> rows;
    TRawDa out(3);
    isc_stmt_handle select = raw.Prepare(kSelect, out.Area);
    TRow row{};
    short nulls[3] = {};
    char *data[3] = {reinterpret_cast<char *>(&row.Artikel), reinterpret_cast<char *>(&row.Lager),
                     reinterpret_cast<char *>(&row.Bestand)};
    for (int i = 0; i < 3; ++i) {
        out.Area->sqlvar[i].sqldata = data[i];
        out.Area->sqlvar[i].sqlind = &nulls[i];
    }
    raw.Execute(select);
    while (raw.Fetch(select, out.Area))
        if (nulls[0] == 0 && nulls[1] == 0)
            rows.push_back(row);
    raw.Drop(select);
    return rows;
}

// The same select and one prepared upsert per pair through the client library.
void RawRebuild(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    const std::vector<TRow> rows = RawSelect(raw);
    TRawDa in(3);
    isc_stmt_handle upsert = raw.Prepare(
        "merge into LAGERBESTAND L using (select cast(? as integer) as A, cast(? as integer) as G, "
        "cast(? as numeric(15,6)) as B from RDB$DATABASE) S on L.ARTIKELLFDNR = S.A and L.LAGERLFDNR = S.G "
        "when matched then update set BESTAND = S.B when not matched then insert (LFDNR, ARTIKELLFDNR, LAGERLFDNR, "
        "BESTAND, BESTANDMINDEST) values (gen_id(GEN_LFDNR, 1), S.A, S.G, S.B, 0)",
        nullptr);
    ISC_STATUS_ARRAY status{};
    isc_dsql_describe_bind(status, &upsert, SQL_DIALECT_V6, in.Area);
    CheckIsc(status, "describe bind");
    TRow value{};
    char *params[3] = {reinterpret_cast<char *>(&value.Artikel), reinterpret_cast<char *>(&value.Lager),
                       reinterpret_cast<char *>(&value.Bestand)};
    short noNull = 0;
    for (int i = 0; i < 3; ++i) {
        in.Area->sqlvar[i].sqldata = params[i];
        in.Area->sqlvar[i].sqlind = &noNull;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        value = rows[i];
        raw.Execute(upsert, in.Area);
        if ((i + 1) % kBatch == 0) {
            raw.Commit();
            raw.Start();
        }
    }
    raw.Drop(upsert);
    raw.Commit();
}

int StoreRows(TZNDBProvider &provider)
{
    return SelectValue(provider, QStringLiteral("select count(*) from LAGERBESTAND")).toInt();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("lager_bench");
    const int articles = IntArgument(argc, argv, 1, 2000);
    if (articles < 1) {
        std::fprintf(stderr, "usage: lager_bench [articles [rounds]]\n");
        return 2;
    }
    return RunBench("lager_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillBookings(file, articles);
        std::unique_ptr<TdmBTKV> module = MakeModule();
        module->OpenDatabaseByPrgData();
        module->CheckExistsTables();
        TZNDBProvider &provider = module->ndpMain;
        CreateSetupStores(provider, QStringLiteral("SYS"));
        const auto freeStores = qScopeGuard([] { FreeSetupStores(); });
        TBench bench(IntArgument(argc, argv, 2, 5));
        const int pairs = articles * kStores;
        std::printf("lager_bench: %d bookings of %d article-store pairs\n", pairs * kBookings, pairs);

        TRawSelect reader(file);
        // The store stock rows a side left.
        const auto storeRows = [&](TBenchRun &run) {
            if (run.Digest)
                reader.Run("select ARTIKELLFDNR, LAGERLFDNR, BESTAND from LAGERBESTAND order by 1, 2", {},
                           {.Digest = run.Digest});
        };
        const auto empty = [&provider] { provider.ExecDDLSQL(QStringLiteral("delete from LAGERBESTAND")); };
        bench.Compare("all store stock rows rebuilt from the bookings:",
                      {{"raw select + upsert",
                        [&](TBenchRun &run) {
                            RawRebuild(file);
                            storeRows(run);
                        },
                        empty},
                       {"UpdateLagerBestand",
                        [&](TBenchRun &run) {
                            UpdateLagerBestand();
                            storeRows(run);
                        },
                        empty,
                        2.0}});
        if (StoreRows(provider) != pairs)
            throw Exception(QStringLiteral("the rebuild wrote %1 rows").arg(StoreRows(provider)));
        TRawConnection raw(file);
        bench.Compare("  for reference, a rebuild that finds every row right already, and the select alone:",
                      {{"raw select",
                        [&](TBenchRun &run) {
                            raw.Start();
                            const std::vector<TRow> rows = RawSelect(raw);
                            raw.Commit();
                            if (run.Digest)
                                run.Digest->AddNumber(qint64(rows.size()));
                        }},
                       {"UpdateLagerBestand, nothing to write",
                        [&](TBenchRun &run) {
                            UpdateLagerBestand();
                            if (run.Digest)
                                run.Digest->AddNumber(StoreRows(provider));
                        }}});
        return bench.ExitCode();
    });
}
