// finance_bench: the open-item object and the document numbering next to the
// bare client library.
//
// A fresh embedded company gets 1,000 customers, N invoices (default 100000)
// and an open item for each (due dates spread over 1,000 days), written in
// the engine by one block. Then, the sides taking turns over the rounds
// (benchrounds.h: medians, load, results compared):
//   - open items: TOffpos filtered by customer and due date, and by due date
//     alone (half the items), each as its first page (25 rows) and fetched in
//     full with every field read, against the very statement the object ran
//     (the same joins of document, address and mark) run through the bare
//     client library (goal: within 2x); the result is the rows read;
//   - numbering: M invoices (default 10000) numbered by GenerateAuftragnr and
//     posted, half on each of two connections in two threads, against a bare
//     prepared insert drawing its number from a generator in the engine, also
//     from two connections; the result is the number of documents each
//     side added; afterwards no number may occur twice on a side and none
//     may be missing.
//
//   finance_bench [open items [numbers [rounds]]]   rounds default 5

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/exceptions.h"
#include "db/sqlgenerator.h"
#include "db/znconnectionset.h"
#include "model/atrnummer.h"
#include "model/btobj_documents.h"
#include "model/btobj_openitems.h"
#include "schema/boundstatement.h"

#include <QCoreApplication>
#include <QDate>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr int kCustomers = 1000;
constexpr int kDueDays = 1000;
constexpr int kPageRows = 25;
const QDate kFirstDue(2020, 1, 1);

// Customers, then one invoice and one open item per number, in the engine.
void FillOpenItems(const QString &file, int count)
{
    TRawConnection raw(file);
    raw.Start();
    // Record numbers and document numbers above what the company holds and
    // what the numbering below draws.
    const int base = 1000000;
    raw.ExecImmediate(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "  insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (%5 + :i, 'K', lpad(10000 + :i, 8), 'Kunde ' || :i, "
        "    'Ort ' || mod(:i, 50)); i = i + 1; end "
        "i = 1; "
        "while (i <= %2) do begin "
        "  insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR, NAME) values (%5 + %1 + :i, 'A', 4, "
        "    lpad(%5 + :i, 12), %5 + 1 + mod(:i, %1), 'Kunde ' || (1 + mod(:i, %1))); "
        "  insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, DATUM, ZAHLBARBIS, AUFTRAGSWERT, GEZAHLT, "
        "    MAHNSTUFE) values (%5 + %1 + %2 + :i, 'A', %5 + %1 + :i, %5 + 1 + mod(:i, %1), "
        "    date '%3' + mod(:i, %4) - 14, date '%3' + mod(:i, %4), 100 + mod(:i, 997) / 100.0, 0, 0); "
        "  i = i + 1; end "
        "end")
                          .arg(kCustomers)
                          .arg(count)
                          .arg(kFirstDue.toString(Qt::ISODate))
                          .arg(kDueDays)
                          .arg(base)
                          .toLatin1());
    raw.ExecImmediate(
        QStringLiteral("set generator GEN_LFDNR to %1").arg(base + kCustomers + 2 * count + 1).toLatin1());
    raw.Commit();
}

// Reads every field of every row of the open object; the number of rows.
int ReadAll(TZNDBObject &object)
{
    int rows = 0;
    for (object.First(); !object.Eof(); object.Next()) {
        ++rows;
        for (const auto &field : object.WorkDataset().Fields())
            (void)field->AsVariant();
    }
    return rows;
}

struct TOpenItemCase {
    const char *Name;
    int MaxRows; // 0: every row
    std::function<void(TOffpos &)> Filter;
};

int OpenItems(TOffpos &op, const TOpenItemCase &c)
{
    op.InitFilter();
    c.Filter(op);
    op.Set_FltMaxRows(c.MaxRows);
    op.Set_FltStartRow(0);
    op.Open();
    return ReadAll(op);
}

void RunOpenItemCase(TBench &bench, TOffpos &op, TRawSelect &raw, const TOpenItemCase &c)
{
    CompareWithItsStatement(bench, QLatin1String(c.Name), raw, op, "TOffpos", [&] { return OpenItems(op, c); }, 2.0);
}

// ---- numbering from two connections ----------------------------------------------------------

void NumberByObject(const QString &file, int count)
{
    TZNConnectionSet connection;
    TZNConnectionLogin login;
    login.Database = file;
    connection.Configure(login);
    connection.Activate(QStringLiteral("IBObjects"));
    connection.Provider().Open();
    TAtrBstThreadCounters counters(connection.Provider());
    TSQLGenerator lfdnr(&connection.Provider(), QStringLiteral("GEN_LFDNR"));
    TAuftrag *auftrag = TAuftrag::GetThreadObj(&connection.Provider(), &lfdnr);
    auftrag->OpenEmpty();
    for (int i = 0; i < count; ++i) {
        auftrag->Insert();
        auftrag->Set_AUFTRAGART(2);
        GenerateAuftragnr(*auftrag);
        auftrag->Post();
    }
    DropPool(auftrag);
}

// Purchase orders of the other side, numbered by their range in the engine.
void NumberRaw(const QString &file, int count)
{
    TRawConnection raw(file);
    raw.Start();
    TRawDa none(1);
    isc_stmt_handle insert = raw.Prepare("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR) values "
                                         "(gen_id(GEN_LFDNR, 1), 'B', 2, lpad(gen_id(GEN_BSTBENR, 1), 12))",
                                         none.Area);
    raw.Commit();
    for (int i = 0; i < count; ++i) {
        raw.Start();
        raw.Execute(insert);
        raw.Commit();
    }
    raw.Start();
    raw.Drop(insert);
}

void BenchNumbers(TBench &bench, TdmBTKV &module, const QString &file, int count)
{
    // The bare inserts draw from a range the program creates on first use.
    module.FindGenerator(QStringLiteral("sgenBstBENr"))->PrepareGenerator();
    const auto value = [&module](const char *sql) {
        return SelectValue(module.ndpMain, QString::fromLatin1(sql)).toInt();
    };
    // Each side's result: how many documents of its kind it added.
    const auto added = [&](const char *kindCount, const std::function<void(const QString &, int)> &work) {
        return [&, kindCount, work](TBenchRun &run) {
            const int before = run.Digest ? value(kindCount) : 0;
            TwoThreads(count, [&](int, int n) { work(file, n); });
            if (run.Digest)
                run.Digest->AddNumber(value(kindCount) - before);
        };
    };
    bench.Compare(QStringLiteral("%1 document numbers from two connections in two threads, each posted in its own "
                                 "transaction:")
                      .arg(count)
                      .toStdString(),
                  {{"bare prepared insert", added("select count(*) from AUFTRAG where ART = 'B'", NumberRaw)},
                   {"GenerateAuftragnr and post",
                    added("select count(*) from AUFTRAG where AUFTRAGART = 2 and ART = 'A'", NumberByObject)}});
    const int doubles = value("select count(*) from (select ART, AUFTRAGNR from AUFTRAG group by ART, AUFTRAGNR "
                              "having count(*) > 1)");
    const int orders = value("select count(*) from AUFTRAG where AUFTRAGART = 2 and ART = 'A'");
    const int span = value("select max(cast(AUFTRAGNR as integer)) - min(cast(AUFTRAGNR as integer)) + 1 from "
                           "AUFTRAG where AUFTRAGART = 2 and ART = 'A'");
    std::printf("  numbers twice on a side: %d; %d order confirmations over %d numbers (none missing: %s)\n", doubles,
                orders, span, orders == span ? "yes" : "no");
    if (doubles != 0 || orders != span)
        throw std::runtime_error("a document number was drawn twice or lost");
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("finance_bench");
    const int items = IntArgument(argc, argv, 1, 100000);
    const int numbers = IntArgument(argc, argv, 2, 10000);
    const int rounds = IntArgument(argc, argv, 3, 5);
    if (items < kCustomers || numbers < 2 || rounds < 1) {
        std::fprintf(stderr, "usage: finance_bench [open items (>= %d) [numbers [rounds]]]\n", kCustomers);
        return 2;
    }
    return RunBench("finance_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TScriptedAnswerer strict; // no question may come up while the clock runs
        FillOpenItems(file, items);

        const QDateTime halfway(kFirstDue.addDays(kDueDays / 2), QTime(0, 0));
        const auto byCustomerAndDue = [halfway](TOffpos &op) {
            op.Set_FltKundenLfdnr(1000000 + kCustomers / 2);
            op.Set_FltZahlbarbisBis(halfway);
        };
        const auto byDue = [halfway](TOffpos &op) { op.Set_FltZahlbarbisBis(halfway); };
        const std::vector<TOpenItemCase> cases = {
            {"customer and due date, first page", kPageRows, byCustomerAndDue},
            {"customer and due date, every row", 0, byCustomerAndDue},
            {"due date, first page", kPageRows, byDue},
            {"due date, every row", 0, byDue},
        };
        TBench bench(rounds);
        std::printf("finance_bench: %d open items of %d customers\n", items, kCustomers);
        {
            TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
            TRawSelect raw(file);
            for (const TOpenItemCase &c : cases)
                RunOpenItemCase(bench, *op, raw, c);
        }
        BenchNumbers(bench, *module, file, numbers);
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
