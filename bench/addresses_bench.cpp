// addresses_bench: the address objects next to the bare client library.
//
// A fresh embedded company gets N customers (default 100000) through one raw
// prepared insert; one in a thousand carries the name "Dornfeld". Then, side
// by side and after a warm-up of each:
//   - full text: R rounds of a customer object searching "dornfeld" in all
//     its text columns and reading the first page (50 rows), against the raw
//     select with the same condition over the same columns of ADRESSEN,
//     prepared once and fetched 50 rows per round (goal: at most 2x);
//   - numbering: M new customers (default 10000) through GenerateNr of a
//     customer object (name set, then numbered and posted in one step) on
//     each of two connections in two
//     threads, against raw prepared inserts that draw the number from the
//     same generator, also from two connections in two threads (goal: at
//     most 1.5x). Afterwards no number may occur twice in one kind.
//
// The search trims every text column of every row through the trim UDFs,
// on both sides: at 100000 addresses one round takes minutes, so the rounds
// default to 3.
//
//   addresses_bench [addresses [new customers [rounds]]]   rounds 0: numbering only

#include "benchcompany.h"
#include "benchrawconnection.h"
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

// The output area of a select, with a buffer for each column it describes.
class TRawRow {
public:
    explicit TRawRow(int columns) : FArea(XSQLDA_LENGTH(columns)), FColumns(columns)
    {
        Sqlda()->version = SQLDA_VERSION1;
        Sqlda()->sqln = short(columns);
    }
    XSQLDA *Sqlda() { return reinterpret_cast<XSQLDA *>(FArea.data()); }
    // After the prepare: buffers for what the statement described.
    void Allocate()
    {
        XSQLDA *sqlda = Sqlda();
        if (sqlda->sqld > FColumns)
            throw std::runtime_error("more columns than expected");
        FBuffers.assign(size_t(sqlda->sqld), {});
        FNulls.assign(size_t(sqlda->sqld), 0);
        for (int i = 0; i < sqlda->sqld; ++i) {
            XSQLVAR &var = sqlda->sqlvar[i];
            FBuffers[size_t(i)].resize(size_t(var.sqllen) + 2);
            var.sqldata = FBuffers[size_t(i)].data();
            var.sqlind = &FNulls[size_t(i)];
        }
    }

private:
    std::vector<char> FArea;
    int FColumns;
    std::vector<std::vector<char>> FBuffers;
    std::vector<short> FNulls;
};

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

// The condition the full text builds: every text column, trimmed and in
// capitals, like the word.
QByteArray RawFullTextSelect(TZNDBProvider &provider, const QString &word)
{
    const QList<QVariant> columns =
        TBoundStatement(provider, QStringLiteral("select trim(RF.RDB$FIELD_NAME) from RDB$RELATION_FIELDS RF join "
                                                 "RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE where "
                                                 "RF.RDB$RELATION_NAME = 'ADRESSEN' and F.RDB$FIELD_TYPE = 37 and "
                                                 "F.RDB$FIELD_LENGTH >= :LAENGE"))
            .Column({{QStringLiteral("LAENGE"), int(word.size())}});
    QStringList terms;
    for (const QVariant &column : columns)
        terms << QStringLiteral("rtrim(ltrim(upper(%1))) like '%%2%'").arg(column.toString(), word.toUpper());
    return QStringLiteral("select * from ADRESSEN where ART='K' and (%1)").arg(terms.join(QStringLiteral(" or "))).toLatin1();
}

// The first page of the full-text search, object against raw select.
void BenchFullText(TdmBTKV &module, const QString &file, int addresses, int rounds)
{
    const int expected = std::min(kPageRows, addresses / 1000);
    int objectRows = 0;
    auto searchObject = [&] {
        for (int r = 0; r < rounds; ++r) {
            TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
            kunde->Set_Filterart(2);
            kunde->Set_FltVolltext(QStringLiteral("dornfeld"));
            kunde->Open();
            int rows = 0;
            for (kunde->First(); !kunde->Eof() && rows < kPageRows; kunde->Next())
                ++rows;
            objectRows += rows;
        }
    };
    const QByteArray rawSql = RawFullTextSelect(module.ndpMain, QStringLiteral("dornfeld"));
    int rawRows = 0;
    TRawConnection reader(file);
    reader.Start();
    TRawRow row(200);
    isc_stmt_handle select = reader.Prepare(rawSql, row.Sqlda());
    row.Allocate();
    auto searchRaw = [&] {
        for (int r = 0; r < rounds; ++r) {
            reader.Execute(select);
            int rows = 0;
            while (rows < kPageRows && reader.Fetch(select, row.Sqlda()))
                ++rows;
            reader.Close(select);
            rawRows += rows;
        }
    };
    searchObject();
    searchRaw();
    objectRows = rawRows = 0;
    const double objectSearch = Milliseconds(searchObject);
    const double rawSearch = Milliseconds(searchRaw);
    reader.Drop(select);
    if (objectRows != rounds * expected || rawRows != rounds * expected)
        throw std::runtime_error("the searches did not find the Dornfelds");
    std::printf("full text \"dornfeld\" over %d addresses, first page (%d rows), %d rounds:\n", addresses,
                expected, rounds);
    std::printf("  %-38s %9.1f ms  %8.2f ms each\n", "raw select", rawSearch, rawSearch / rounds);
    std::printf("  %-38s %9.1f ms  %8.2f ms each  %.2fx (goal: at most 2x)\n", "TKunde", objectSearch,
                objectSearch / rounds, objectSearch / rawSearch);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetUpBenchApplication("addresses_bench");
    const int addresses = IntArgument(argc, argv, 1, 100000);
    const int newCustomers = IntArgument(argc, argv, 2, 10000);
    const int rounds = IntArgument(argc, argv, 3, 3);
    if (addresses < 1 || newCustomers < 2 || rounds < 0) {
        std::fprintf(stderr, "usage: addresses_bench [addresses [new customers [rounds]]]\n");
        return 2;
    }
    try {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TScriptedAnswerer strict; // no question may come up while the clock runs
        FillAddresses(file, addresses);

        if (rounds > 0)
            BenchFullText(*module, file, addresses, rounds);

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
            TRawRow none(1);
            isc_stmt_handle insert =
                raw.Prepare("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (gen_id(GEN_LFDNR, 1), 'L', "
                            "lpad(gen_id(GEN_LFRNR, 1), 8), 'Neulieferant')",
                            none.Sqlda());
            raw.Commit();
            for (int i = 0; i < count; ++i) {
                raw.Start();
                raw.Execute(insert);
                raw.Commit();
            }
            raw.Start();
            raw.Drop(insert);
        };
        TwoThreads(200, numberByObject); // warm-up
        TwoThreads(200, numberRaw);
        const double objectNumbering = Milliseconds([&] { TwoThreads(newCustomers, numberByObject); });
        const double rawNumbering = Milliseconds([&] { TwoThreads(newCustomers, numberRaw); });
        const int doubles = SelectValue(module->ndpMain,
                                        QStringLiteral("select count(*) from (select ART, NR from ADRESSEN group by "
                                                       "ART, NR having count(*) > 1)"))
                                .toInt();
        if (doubles != 0)
            throw std::runtime_error("a number occurs twice in one kind");
        std::printf("%d new addresses from two connections in two threads, each in its own transaction:\n",
                    newCustomers);
        std::printf("  %-38s %9.1f ms  %8.3f ms each\n", "raw prepared insert", rawNumbering,
                    rawNumbering / newCustomers);
        std::printf("  %-38s %9.1f ms  %8.3f ms each  %.2fx (goal: at most 1.5x)\n", "TKunde GenerateNr",
                    objectNumbering, objectNumbering / newCustomers, objectNumbering / rawNumbering);
        std::printf("  no number twice in one kind\n");
        module.reset();
        FreePrgData();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "addresses_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
