// importtool_bench: mode 1 of the import tool over the old product's 26
// tables, scaled (the fixture generator of the tests), next to raw prepared
// inserts of the same rows through Qt SQL in the same batch sizes (one
// transaction per batch, as the steps apply them). The import runs twice,
// with the lookup cache and without; the raw side inserts the rows the
// cached run wrote into a fresh copy of the same company. Printed: both
// sides, the ratios, rows per table, the peak memory and the load.
//
// The raw side is the floor of the writes alone: it reads no Paradox table,
// looks nothing up and sets the few links of the second passes (further
// address, origin, continuation, last purchase order) not at all.
//
//   importtool_bench [addresses [articles [documents [positions]]]]
//   default 2000 2000 10000 4 (the full scale is 20000 20000 100000 4)

#include "benchcompany.h"
#include "benchqtsql.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "importtool/core/importrun.h"
#include "importtool/steps/importsteps.h"
#include "importtool/rizmontfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The tables the import writes, with the rows one of its batches holds.
const std::pair<const char *, int> kTargets[] = {
    {"GRUPPEN", 1},   {"ADRESSEN", 1},    {"ANSPRECH", 1},      {"GRZUORD", 1},  {"KONTAKTE", 100},
    {"ARTGRUP", 1},   {"LAGER", 1},       {"ARTIKEL", 1},       {"ARTIKELPREISE", 1}, {"ARTBUCH", 1},
    {"LAGERBESTAND", 1}, {"ARTSTLST", 1000}, {"AUFTRAG", 100}, {"ATRPOS", 400}, {"OFFPOS", 100},
    {"KUNLIEF", 100}, {"UMSATZ", 100},    {"FIBU", 1000},       {"FIBUARCHIV", 1000}, {"STSATZ", 1000},
    {"MAHNPARA", 5},
};
// Links the import sets in later passes: the raw side leaves them empty.
const char *const kLaterLinks[][2] = {{"ADRESSEN", "LFDNRZWEITADRESSE"},
                                      {"AUFTRAG", "URSPRUNGLFDNR"},
                                      {"AUFTRAG", "FORTGEFUEHRTLFDNR"},
                                      {"ARTIKEL", "LETZTEBESTELLUNGLFDNR"}};

// The time of each step, in the run's order, for the report.
using TStepTimes = std::vector<std::pair<QString, double>>;

double ImportRun(const QString &company, const QString &data, const QString &forms, bool cache, TStepTimes &steps)
{
    TImportDB db;
    TDBConnect connect;
    connect.Mode = 1;
    connect.User = QStringLiteral("SYSDBA");
    connect.SetDBName(company);
    db.Configure(connect);
    TImportRun run(db);
    InstallImportSteps(run);
    run.Mode = 1;
    run.Paths.Data = data;
    run.Paths.Form = forms;
    run.UseCache = cache;
    if (!run.DoBeforeImport())
        throw std::runtime_error("the run was declined");
    QElapsedTimer timer;
    timer.start();
    for (const QString &name : run.StepsFor(1)) {
        TImportStep *step = run.FindStep(name);
        QElapsedTimer one;
        one.start();
        step->Run(run, *step);
        steps.push_back({name, double(one.nsecsElapsed()) / 1e6});
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    run.DoAfterImport();
    db.Close();
    return ms;
}

void Check(QSqlQuery &query, bool ok)
{
    if (!ok)
        throw std::runtime_error(query.lastError().text().toStdString());
}

// Inserts the rows of each table of `source` into `target` with one
// prepared statement per table and one transaction per batch; the time of
// the inserts alone.
double RawInserts(const QString &source, const QString &target, std::map<QString, int> &rows)
{
    QSqlDatabase from = OpenBareQtSql(QStringLiteral("from"), source, kLayerConnectOptions);
    QSqlDatabase to = OpenBareQtSql(QStringLiteral("to"), target, kLayerConnectOptions);
    double ms = 0;
    {
        to.transaction();
        QSqlQuery clear(to);
        for (const auto &[table, batch] : kTargets)
            Check(clear, clear.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
        Check(clear, clear.exec(QStringLiteral("DELETE FROM SETUP WHERE BENUTZERKUERZEL = 'SYS'")));
        to.commit();
    }
    std::vector<std::pair<QString, int>> tables;
    for (const auto &[table, batch] : kTargets)
        tables.push_back({QLatin1String(table), batch});
    tables.push_back({QStringLiteral("SETUP"), 1000});
    for (const auto &[table, batch] : tables) {
        QSqlQuery read(from);
        read.setForwardOnly(true);
        const QString where = table == QLatin1String("SETUP") ? QStringLiteral(" WHERE BENUTZERKUERZEL = 'SYS'") : QString();
        Check(read, read.exec(QStringLiteral("SELECT * FROM %1%2 ORDER BY LFDNR").arg(table, where)));
        const QSqlRecord record = read.record();
        QStringList columns, params;
        for (int i = 0; i < record.count(); ++i) {
            columns << record.fieldName(i);
            params << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, columns.join(QLatin1Char(',')), params.join(QLatin1Char(',')));
        std::vector<QVariantList> pending;
        // Qt's Firebird driver binds a prepared statement to the transaction
        // it was prepared in: each batch prepares it in its own.
        auto flush = [&] {
            if (pending.empty())
                return;
            QElapsedTimer timer;
            timer.start();
            to.transaction();
            QSqlQuery insert(to);
            Check(insert, insert.prepare(sql));
            for (const QVariantList &values : pending) {
                for (int i = 0; i < int(values.size()); ++i)
                    insert.bindValue(i, values.at(i));
                Check(insert, insert.exec());
            }
            to.commit();
            ms += double(timer.nsecsElapsed()) / 1e6;
            pending.clear();
        };
        int count = 0;
        while (read.next()) {
            QVariantList values;
            for (int i = 0; i < record.count(); ++i) {
                bool later = false;
                for (const auto &link : kLaterLinks)
                    later = later || (table == QLatin1String(link[0])
                                      && record.fieldName(i).compare(QLatin1String(link[1]), Qt::CaseInsensitive) == 0);
                values << (later ? QVariant(record.field(i).metaType()) : read.value(i));
            }
            pending.push_back(std::move(values));
            ++count;
            if (int(pending.size()) >= batch)
                flush();
        }
        flush();
        rows[table] = count;
    }
    from.close();
    to.close();
    return ms;
}

// Writes what the kernel still holds for the disk before a side is timed:
// the Paradox tables just written and the copied companies would otherwise
// be written back during the first timed side and slow its commits.
void SettleDisk()
{
    ::sync();
}

long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("Tessaro");
    TRizmontOptions options;
    options.Scale.Addresses = IntArgument(argc, argv, 1, 2000);
    options.Scale.Articles = IntArgument(argc, argv, 2, 2000);
    options.Scale.Documents = IntArgument(argc, argv, 3, 10000);
    options.Scale.PositionsPerDocument = IntArgument(argc, argv, 4, 4);
    if (options.Scale.Addresses < 1 || options.Scale.Articles < 1 || options.Scale.Documents < 1) {
        std::fprintf(stderr, "usage: importtool_bench [addresses [articles [documents [positions]]]]\n");
        return 2;
    }
    return RunBench("importtool_bench", [&] {
        TBenchFolder dir;
        const QString empty = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        {
            auto module = BuildCompany();
            module.reset();
            PrgData().Provider = nullptr;
        }
        const QString data = dir.FilePath(QStringLiteral("daten"));
        const QString forms = dir.FilePath(QStringLiteral("formulare"));
        QElapsedTimer written;
        written.start();
        WriteRizmontTables(data, forms, options);
        std::printf("importtool_bench: %d addresses, %d articles, %d documents with %d positions each "
                    "(tables written in %.0f ms), %s\n",
                    options.Scale.Addresses, options.Scale.Articles, options.Scale.Documents,
                    options.Scale.PositionsPerDocument, double(written.elapsed()), BenchLoadText().c_str());
        std::fflush(stdout);
        const auto copy = [&](const QString &name) {
            const QString file = dir.FilePath(name);
            if (!QFile::copy(empty, file))
                throw std::runtime_error("the company could not be copied");
            return file;
        };
        const QString cached = copy(QStringLiteral("cache.fdb"));
        const QString uncached = copy(QStringLiteral("ohne.fdb"));
        const QString raw = copy(QStringLiteral("raw.fdb"));
        TStepTimes cachedSteps, uncachedSteps;
        SettleDisk();
        const double withCache = ImportRun(cached, data, forms, true, cachedSteps);
        std::printf("  import, cache on:   %10.0f ms (peak memory %ld MB)\n", withCache, PeakMegabytes());
        std::fflush(stdout);
        SettleDisk();
        const double withoutCache = ImportRun(uncached, data, forms, false, uncachedSteps);
        std::printf("  import, cache off:  %10.0f ms\n", withoutCache);
        std::printf("  steps (ms, cache on / off):");
        for (size_t i = 0; i < cachedSteps.size() && i < uncachedSteps.size(); ++i)
            std::printf(" %s %.0f/%.0f", cachedSteps[i].first.toLatin1().constData(), cachedSteps[i].second,
                        uncachedSteps[i].second);
        std::printf("\n");
        std::map<QString, int> rows;
        SettleDisk();
        const double inserts = RawInserts(cached, raw, rows);
        std::printf("  raw prepared inserts: %8.0f ms\n", inserts);
        std::printf("  ratio cache on / raw:  %.2f\n  ratio cache off / raw: %.2f\n", withCache / inserts,
                    withoutCache / inserts);
        std::printf("  rows:");
        for (const auto &[table, count] : rows)
            std::printf(" %s %d", table.toLatin1().constData(), count);
        std::printf("\n  %s\n", BenchLoadText().c_str());
        return 0;
    });
}
