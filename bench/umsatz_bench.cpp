// umsatz_bench: "Umsatzfelder leeren" of the article window over the listed
// articles next to the bare client library.
//
// A fresh embedded company gets A articles (default 100,000), each with a
// turnover. The article object is opened over all of them and fetched, as
// the window's list holds them, with the window's edit switches on; the
// turnover is written back before every run (untimed). Then side by side:
//   - ours: ArtikelUmsatzLeeren (posting/artikelinventur.h): every row of
//     the object put into edit state, UMSATZ and UMSATZMENGE set to 0 and
//     posted, in one transaction;
//   - raw: the LFDNR of every article selected and one prepared update per
//     row through the bare client library, in one transaction.
// Both give the articles' turnover columns. Goal: ours within 2x. The sides
// take turns over the rounds (benchrounds.h: medians, load, the results
// compared).
//
//   umsatz_bench [articles [rounds]]   rounds default 3

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "db/prgdata.h"
#include "model/btobj.h"
#include "posting/artikelinventur.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <cstdio>
#include <vector>

namespace {

void FillArticles(TZNDBProvider &provider, int count)
{
    provider.ExecDDLSQL(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                       "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, BESTAND, "
                                       "UMSATZFUEHREN) values (gen_id(GEN_LFDNR, 1), 'U' || :i, 'Artikel ' || :i, "
                                       "' 1', 0, 'J'); i = i + 1; end end")
                            .arg(count));
}

// The LFDNR of every article, then one prepared update per row, in one transaction.
void RawLeeren(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    const std::vector<ISC_LONG> keys = raw.SelectKeys("select LFDNR from ARTIKEL order by ARTIKELNR");
    TRawDa in(1);
    isc_stmt_handle update = raw.Prepare("update ARTIKEL set UMSATZ=0, UMSATZMENGE=0 where LFDNR=?", nullptr);
    ISC_STATUS_ARRAY status{};
    isc_dsql_describe_bind(status, &update, SQL_DIALECT_V6, in.Area);
    CheckIsc(status, "describe bind");
    ISC_LONG value = 0;
    short noNull = 0;
    in.Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&value);
    in.Area->sqlvar[0].sqlind = &noNull;
    for (ISC_LONG key : keys) {
        value = key;
        raw.Execute(update, in.Area);
    }
    raw.Drop(update);
    raw.Commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("umsatz_bench");
    const int articles = IntArgument(argc, argv, 1, 100000);
    if (articles < 1) {
        std::fprintf(stderr, "usage: umsatz_bench [articles [rounds]]\n");
        return 2;
    }
    return RunBench("umsatz_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        FillArticles(module->ndpMain, articles);
        TZNDBProvider &provider = module->ndpMain;
        CreateSetupStores(provider, QStringLiteral("SYS"));
        const auto freeStores = qScopeGuard([] { FreeSetupStores(); });
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("umsatz_bench: %d articles listed\n", articles);

        TZNObjHandle<TArtikel> liste = TArtikel::GetObjHandle();
        // The window's edit switches (forms/formularpoolklassen.h).
        liste->AutoTransaction = liste->AutoLock = liste->AutoRefresh = true;
        TRawSelect reader(file);
        const auto umsatz = [&](TBenchRun &run) {
            if (run.Digest)
                reader.Run("select LFDNR, UMSATZ, UMSATZMENGE from ARTIKEL order by 1", {}, {.Digest = run.Digest});
        };
        const auto zurueck = [&] {
            provider.ExecDDLSQL(QStringLiteral("update ARTIKEL set UMSATZ=12.5, UMSATZMENGE=3"));
        };
        bench.Compare("the turnover of every listed article cleared:",
                      {{"raw select + prepared update per row",
                        [&](TBenchRun &run) {
                            RawLeeren(file);
                            umsatz(run);
                        },
                        zurueck},
                       {"ArtikelUmsatzLeeren",
                        [&](TBenchRun &run) {
                            ArtikelUmsatzLeeren(*liste);
                            umsatz(run);
                        },
                        [&] {
                            zurueck();
                            liste->Close();
                            liste->Open();
                            liste->Last();
                        },
                        2.0}});
        liste.reset();
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
