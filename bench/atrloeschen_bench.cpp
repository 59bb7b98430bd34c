// atrloeschen_bench: deleting all documents of the sales side without
// reversal (the deletion dialog's "alle Aufträge") next to the bare client
// library.
//
// A fresh embedded company gets D unposted sales documents (default 10,000),
// each with two positions; they are written anew before every run
// (untimed). Then side by side, each in one transaction:
//   - ours: AtrLoeschListe and AtrLoeschen (posting/atrloeschen.h): every
//     document locked, read, asked about open items, its serial numbers
//     released, logged and deleted through the document object;
//   - raw: the LFDNR of every sales document selected, then per document
//     one prepared delete of its positions and one of its row.
// Both leave no document and no position. Goal: ours within 2x. The sides
// take turns over the rounds (benchrounds.h: medians, load, the results
// compared).
//
//   atrloeschen_bench [documents [rounds]]   rounds default 3

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "db/prgdata.h"
#include "model/btobj.h"
#include "posting/atrloeschen.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <cstdio>
#include <vector>

namespace {

void FillDocuments(TZNDBProvider &provider, int count)
{
    provider.ExecDDLSQL(QStringLiteral(
        "execute block as declare i integer = 1; declare a integer; begin while (i <= %1) do begin "
        "a = gen_id(GEN_LFDNR, 1); "
        "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, RESERVIERT, ERLEDIGT) "
        "values (:a, 'A', 1, lpad(:i, 12), '2026-03-02', 'N', 'N', 'N', 'N'); "
        "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, MENGE, EPREIS, STEUERSATZ) values "
        "(gen_id(GEN_LFDNR, 1), :a, 100, 'Pos', 1, 10, ' 1'); "
        "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, MENGE, EPREIS, STEUERSATZ) values "
        "(gen_id(GEN_LFDNR, 1), :a, 200, 'Pos', 2, 5, ' 1'); "
        "i = i + 1; end end")
                            .arg(count));
}

// Every sales document's key, then its positions and its row deleted, in one transaction.
void RawLoeschen(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    const std::vector<ISC_LONG> keys = raw.SelectKeys("select LFDNR from AUFTRAG where ART='A' order by AUFTRAGNR");
    ISC_LONG value = 0;
    short noNull = 0;
    std::vector<isc_stmt_handle> deletes;
    TRawDa in1(1), in2(1);
    for (auto [sql, in] : {std::pair{"delete from ATRPOS where AUFTRAGLFDNR=?", &in1},
                           std::pair{"delete from AUFTRAG where LFDNR=?", &in2}}) {
        isc_stmt_handle statement = raw.Prepare(sql, nullptr);
        ISC_STATUS_ARRAY status{};
        isc_dsql_describe_bind(status, &statement, SQL_DIALECT_V6, in->Area);
        CheckIsc(status, "describe bind");
        in->Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&value);
        in->Area->sqlvar[0].sqlind = &noNull;
        deletes.push_back(statement);
    }
    for (ISC_LONG key : keys) {
        value = key;
        raw.Execute(deletes[0], in1.Area);
        raw.Execute(deletes[1], in2.Area);
    }
    for (isc_stmt_handle statement : deletes)
        raw.Drop(statement);
    raw.Commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("atrloeschen_bench");
    const int documents = IntArgument(argc, argv, 1, 10000);
    if (documents < 1) {
        std::fprintf(stderr, "usage: atrloeschen_bench [documents [rounds]]\n");
        return 2;
    }
    return RunBench("atrloeschen_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        CreateSetupStores(provider, QStringLiteral("SYS"));
        const auto freeStores = qScopeGuard([] { FreeSetupStores(); });
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("atrloeschen_bench: %d documents with 2 positions each\n", documents);

        TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
        TRawSelect reader(file);
        const auto rest = [&](TBenchRun &run) {
            if (run.Digest)
                reader.Run("select (select count(*) from AUFTRAG), (select count(*) from ATRPOS) from RDB$DATABASE",
                           {}, {.Digest = run.Digest});
        };
        const auto neu = [&] { FillDocuments(provider, documents); };
        bench.Compare("all sales documents deleted without reversal:",
                      {{"raw select + prepared deletes per document",
                        [&](TBenchRun &run) {
                            RawLoeschen(file);
                            rest(run);
                        },
                        neu},
                       {"AtrLoeschListe + AtrLoeschen",
                        [&](TBenchRun &run) {
                            const QList<qint64> liste =
                                AtrLoeschListe(provider, true, TAtrLoeschUmfang::Alle, 0);
                            AtrLoeschen(*auftrag, true, liste, {}, false);
                            rest(run);
                        },
                        neu, 2.0}});
        auftrag.reset();
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
