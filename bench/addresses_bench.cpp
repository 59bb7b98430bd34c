// addresses_bench: the address objects next to the bare client library.
//
// A fresh embedded company gets N customers (default 100000) through one raw
// prepared insert; one in a thousand carries the name "Dornfeld". Then, the
// sides taking turns over the rounds (benchrounds.h):
//   - full text: a customer object searching "dornfeld" in all its text
//     columns ("contains") and reading the first page (50 rows), against the
//     very statement it ran (the same conditions, trimmed in the engine)
//     through the bare client library (goal: at most 2x); the result is the
//     rows found;
//   - numbering: M new customers (default 10000) through GenerateNr of a
//     customer object (name set, then numbered and posted in one step) on
//     each of two connections in two threads, against raw prepared inserts
//     that draw the number from the same generator, also from two
//     connections in two threads (goal: at most 1.5x); the result is the
//     number of rows each side added. Afterwards no number may occur twice
//     in one kind.
//
//   addresses_bench [addresses [new customers [rounds]]]   rounds default 3

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "db/sqlgenerator.h"
#include "db/znconnectionset.h"
#include "model/btobj_addresses.h"
#include "schema/boundstatement.h"

#include <QApplication>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <functional>
#include <ibase.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr int kPageRows = 50;

// N customers in one transaction; every thousandth is a "Dornfeld".
void FillAddresses(const QString &file, int count)
{
    TRawConnection raw(file);
    raw.Start();
    for (int i = 1; i <= count; ++i) {
        const QString name = i % 1000 == 0 ? QStringLiteral("Dornfeld %1").arg(i) : QStringLiteral("Kunde %1").arg(i);
        raw.ExecImmediate(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, STRASSE, PLZ, ORT) values "
                                         "(gen_id(GEN_LFDNR, 1), 'K', '%1', '%2', 'Weg %3', '%4', 'Ort %5')")
                              .arg(QString::number(i).rightJustified(8, u' '), name)
                              .arg(i)
                              .arg(10000 + i % 90000)
                              .arg(i % 500)
                              .toLatin1());
    }
    raw.Commit();
}

// The first page of the full-text search, object against its statement.
void BenchFullText(TBench &bench, const QString &file, int addresses)
{
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    const auto search = [&] {
        kunde->InitFilter();
        kunde->Set_Filterart(2);
        kunde->Set_FltVolltext(QStringLiteral("dornfeld"));
        kunde->Set_FltMaxRows(kPageRows);
        kunde->Open();
        int rows = 0;
        for (kunde->First(); !kunde->Eof(); kunde->Next())
            ++rows;
        return rows;
    };
    if (search() != std::min(kPageRows, addresses / 1000))
        throw std::runtime_error("the search did not find the Dornfelds");
    TRawSelect raw(file);
    CompareWithItsStatement(bench, QStringLiteral("full text \"dornfeld\" over %1 addresses, first page").arg(addresses),
                            raw, *kunde, "TKunde", search, 2.0);
}

// How many addresses have the name.
int CountNamed(TZNDBProvider &provider, const char *name)
{
    return SelectValue(provider, QStringLiteral("select count(*) from ADRESSEN where NAME = '%1'").arg(QLatin1String(name)))
        .toInt();
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("addresses_bench");
    const int addresses = IntArgument(argc, argv, 1, 100000);
    const int newCustomers = IntArgument(argc, argv, 2, 10000);
    const int rounds = IntArgument(argc, argv, 3, 3);
    if (addresses < 1 || newCustomers < 2 || rounds < 1) {
        std::fprintf(stderr, "usage: addresses_bench [addresses [new customers [rounds]]]\n");
        return 2;
    }
    return RunBench("addresses_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TScriptedAnswerer strict; // no question may come up while the clock runs
        FillAddresses(file, addresses);
        TBench bench(rounds);
        std::printf("addresses_bench: %d addresses\n", addresses);
        BenchFullText(bench, file, addresses);

        // ---- numbering from two connections ----
        TZNConnectionLogin login;
        login.Database = file;
        auto numberByObject = [&](int, int count) {
            TZNConnectionSet connection;
            connection.Configure(login);
            connection.Activate(QStringLiteral("IBObjects"));
            connection.Provider().Open();
            TSQLGenerator lfdnr(&connection.Provider(), QStringLiteral("GEN_LFDNR"));
            TSQLGenerator kunnr(&connection.Provider(), QStringLiteral("GEN_KUNNR"));
            TKunde *kunde = TKunde::GetThreadObj(&connection.Provider(), &lfdnr);
            kunde->OpenEmpty();
            for (int i = 0; i < count; ++i) {
                kunde->Insert();
                kunde->Set_NAME(QStringLiteral("Neukunde"));
                kunde->GenerateNr(kunnr);
            }
            DropPool(kunde);
        };
        auto numberRaw = [&](int, int count) {
            TRawConnection raw(file);
            raw.Start();
            TRawDa none(1);
            isc_stmt_handle insert =
                raw.Prepare("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (gen_id(GEN_LFDNR, 1), 'L', "
                            "lpad(gen_id(GEN_LFRNR, 1), 8), 'Neulieferant')",
                            none.Area);
            raw.Commit();
            for (int i = 0; i < count; ++i) {
                raw.Start();
                raw.Execute(insert);
                raw.Commit();
            }
            raw.Start();
            raw.Drop(insert);
        };
        // Each side's result: how many addresses it added.
        const auto added = [&](const char *name, const std::function<void(int, int)> &work) {
            return [&, name, work](TBenchRun &run) {
                const int before = run.Digest ? CountNamed(module->ndpMain, name) : 0;
                TwoThreads(newCustomers, work);
                if (run.Digest)
                    run.Digest->AddNumber(CountNamed(module->ndpMain, name) - before);
            };
        };
        bench.Compare(QStringLiteral("%1 new addresses from two connections in two threads, each in its own "
                                     "transaction:")
                          .arg(newCustomers)
                          .toStdString(),
                      {{"raw prepared insert", added("Neulieferant", numberRaw)},
                       {"TKunde GenerateNr", added("Neukunde", numberByObject), {}, 1.5}});
        const int doubles = SelectValue(module->ndpMain,
                                        QStringLiteral("select count(*) from (select ART, NR from ADRESSEN group by "
                                                       "ART, NR having count(*) > 1)"))
                                .toInt();
        if (doubles != 0)
            throw std::runtime_error("a number occurs twice in one kind");
        std::printf("  no number twice in one kind\n");
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
