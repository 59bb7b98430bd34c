// artgrup_bench: the accounts of an article group carried into its
// articles next to the bare client library.
//
// A fresh embedded company gets one group with A articles (default 10,000)
// and a few articles of another group. Side by side:
//   - raw: the group's article keys selected, then per article one
//     prepared update of the eight account columns, each in a transaction
//     of its own (the update locks the row);
//   - ours: ArtgrupKontenEintragen (model/artgrupregeln.h), as the accounts
//     dialog runs it: the article object filtered to the group, every row
//     locked, re-read and written with the eight accounts, each in a
//     transaction of its own.
// Both give the accounts of every article. Goal: ours within 2x. The sides
// take turns over the rounds (benchrounds.h: medians, load, the results
// compared).
//
//   artgrup_bench [articles [rounds]]   rounds default 3

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "db/prgdata.h"
#include "model/artgrupregeln.h"
#include "model/btobj.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <cstdio>
#include <vector>

namespace {

constexpr int kGruppe = 900001;

void FillGroup(TZNDBProvider &provider, int count)
{
    provider.ExecDDLSQL(QStringLiteral("execute block as declare i integer = 1; begin "
                                       "insert into ARTGRUP (LFDNR, GRUPPE) values (%2, 'Bench'); "
                                       "insert into ARTGRUP (LFDNR, GRUPPE) values (%2 + 1, 'Andere'); "
                                       "while (i <= %1 + 50) do begin "
                                       "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, BESTAND, "
                                       "GRUPPELFDNR) values (gen_id(GEN_LFDNR, 1), 'G' || :i, 'Artikel ' || :i, "
                                       "' 1', 0, iif(:i <= %1, %2, %2 + 1)); i = i + 1; end end")
                            .arg(count)
                            .arg(kGruppe));
}

const TArtgrupKonten kKonten = {QStringLiteral("8400"), QStringLiteral("8125"), QStringLiteral("8336"),
                                QStringLiteral("8338"), QStringLiteral("3400"), QStringLiteral("3425"),
                                QStringLiteral("3435"), QStringLiteral("3560")};

// The group's keys, then per article one prepared update in a transaction of its own.
void RawEintragen(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    const std::vector<ISC_LONG> keys = raw.SelectKeys(
        QStringLiteral("select LFDNR from ARTIKEL where GRUPPELFDNR=%1 order by ARTIKELNR").arg(kGruppe).toLatin1());
    raw.Commit();
    raw.ExecutePerKey("update ARTIKEL set ERLOESKTO='8400', ERLOESEGMITID='8125', ERLOESEGOHNEID='8336', "
                      "ERLOESAUSLAND='8338', EKKTO='3400', EKEGMITID='3425', EKEGOHNEID='3435', EKAUSLAND='3560' "
                      "where LFDNR=?",
                      keys);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("artgrup_bench");
    const int articles = IntArgument(argc, argv, 1, 10000);
    if (articles < 1) {
        std::fprintf(stderr, "usage: artgrup_bench [articles [rounds]]\n");
        return 2;
    }
    return RunBench("artgrup_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        FillGroup(provider, articles);
        CreateSetupStores(provider, QStringLiteral("SYS"));
        const auto freeStores = qScopeGuard([] { FreeSetupStores(); });
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("artgrup_bench: %d articles in the group\n", articles);

        TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
        TRawSelect reader(file);
        const auto konten = [&](TBenchRun &run) {
            if (run.Digest)
                reader.Run("select LFDNR, ERLOESKTO, ERLOESEGMITID, ERLOESEGOHNEID, ERLOESAUSLAND, EKKTO, EKEGMITID, "
                           "EKEGOHNEID, EKAUSLAND from ARTIKEL order by 1",
                           {}, {.Digest = run.Digest});
        };
        const auto zurueck = [&] {
            provider.ExecDDLSQL(QStringLiteral("update ARTIKEL set ERLOESKTO=null, ERLOESEGMITID=null, "
                                               "ERLOESEGOHNEID=null, ERLOESAUSLAND=null, EKKTO=null, EKEGMITID=null, "
                                               "EKEGOHNEID=null, EKAUSLAND=null"));
        };
        bench.Compare("the eight accounts of a group carried into its articles:",
                      {{"raw select + prepared update per article, one transaction each",
                        [&](TBenchRun &run) {
                            RawEintragen(file);
                            konten(run);
                        },
                        zurueck},
                       {"ArtgrupKontenEintragen",
                        [&](TBenchRun &run) {
                            if (ArtgrupKontenEintragen(*artikel, kGruppe, kKonten) != articles)
                                throw Exception(QStringLiteral("not every article of the group was written"));
                            konten(run);
                        },
                        zurueck, 2.0}});
        artikel.reset();
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
