// stammimport_bench [rows [rounds]]: the master-data import of customers
// from a text file in the mode "add and update" - 100,000 rows, half of
// whose numbers exist - through the import loop (lookup, bound update or
// insert, one transaction per row, on the native connection, as the wizard
// runs it) next to the bare Qt driver doing the same with prepared
// statements of its own: the lookup, the update or the insert, a commit per
// row. Both sides leave the same customers behind (number, name, town,
// discount, compared). Goal: within 2 times the bare time.

#include "benchcompany.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/verove.h"
#include "db/fbforcedwrites.h"
#include "tools/implauf.h"
#include "tools/implog.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

// Row i: number i + 1, every second number already a customer.
TImpQuelle Source(int rows)
{
    TImpQuelle quelle;
    quelle.Spalten = {QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("Rabatt")};
    quelle.ErsteZeile = 2;
    for (int i = 0; i < rows; ++i)
        quelle.Zeilen << QVariantList{QString::number(i + 1), QStringLiteral("Kunde %1").arg(i + 1),
                                      QStringLiteral("Ort %1").arg(i % 100), QStringLiteral("%1,25").arg(i % 10)};
    return quelle;
}

void Check(const QSqlQuery &query, bool ok)
{
    if (!ok)
        throw std::runtime_error((query.lastQuery() + u' ' + query.lastError().text()).toStdString());
}

// The bare path: prepared lookup, update or insert, a commit per row. The
// Qt driver ties a statement to the transaction it was prepared in, so the
// statements run in its own mode of one committed transaction each, which
// keeps them prepared once.
void RawImport(const QSqlDatabase &db, const TImpQuelle &quelle)
{
    QSqlQuery lookup(db), update(db), insert(db);
    for (QSqlQuery *query : {&lookup, &update, &insert})
        query->setForwardOnly(true);
    Check(lookup, lookup.prepare(QStringLiteral("SELECT LFDNR FROM ADRESSEN WHERE ART = 'K' AND NR = ?")));
    Check(update, update.prepare(QStringLiteral("UPDATE ADRESSEN SET GEAENDERTAM = ?, GEAENDERTVON = ?, NAME = ?, "
                                                "ORT = ?, RABATT = ? WHERE LFDNR = ?")));
    Check(insert, insert.prepare(QStringLiteral("INSERT INTO ADRESSEN (LFDNR, ART, NR, NAME, ORT, RABATT) "
                                                "VALUES (GEN_ID(GEN_LFDNR, 1), 'K', ?, ?, ?, ?)")));
    for (const QVariantList &row : quelle.Zeilen) {
        const QString nr = NumRight(row.at(0).toString(), 8);
        const QString rabatt = row.at(3).toString().replace(u',', u'.');
        lookup.bindValue(0, nr);
        Check(lookup, lookup.exec());
        if (lookup.next()) {
            const QVariant lfdnr = lookup.value(0);
            lookup.finish();
            update.bindValue(0, QDateTime::currentDateTime());
            update.bindValue(1, QStringLiteral("IMP"));
            update.bindValue(2, row.at(1));
            update.bindValue(3, row.at(2));
            update.bindValue(4, rabatt);
            update.bindValue(5, lfdnr);
            Check(update, update.exec());
        } else {
            lookup.finish();
            insert.bindValue(0, nr);
            insert.bindValue(1, row.at(1));
            insert.bindValue(2, row.at(2));
            insert.bindValue(3, rabatt);
            Check(insert, insert.exec());
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("stammimport_bench");
    const int rows = IntArgument(argc, argv, 1, 100000);
    return RunBench("stammimport_bench", [&] {
        TBench bench(IntArgument(argc, argv, 2, 3));
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("DBExpress"));
        // Forced writes off: a flush per commit would swamp what is measured on both sides.
        SetForcedWrites(file, QStringLiteral("SYSDBA"), false);
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        const TImpQuelle quelle = Source(rows);
        module->ndpfIBO.Open();
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("raw"));
        raw.setDatabaseName(file);
        raw.setUserName(QStringLiteral("SYSDBA"));
        raw.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=ISO8859_1"));
        if (!raw.open())
            throw std::runtime_error(raw.lastError().text().toStdString());
        // Before each run: the odd numbers exist, nothing else.
        const auto reset = [&] {
            raw.transaction();
            QSqlQuery clear(raw), insert(raw);
            Check(clear, clear.exec(QStringLiteral("DELETE FROM ADRESSEN WHERE ART = 'K'")));
            Check(insert, insert.prepare(QStringLiteral("INSERT INTO ADRESSEN (LFDNR, ART, NR, NAME) "
                                                        "VALUES (GEN_ID(GEN_LFDNR, 1), 'K', ?, 'Alt')")));
            for (int i = 1; i <= rows; i += 2) {
                insert.bindValue(0, NumRight(QString::number(i), 8));
                Check(insert, insert.exec());
            }
            raw.commit();
        };
        const auto digest = [&](TBenchRun &run) {
            if (!run.Digest)
                return;
            QSqlQuery read(raw);
            read.setForwardOnly(true);
            Check(read, read.exec(QStringLiteral("SELECT NR, NAME, ORT, CAST(RABATT AS VARCHAR(20)) FROM ADRESSEN "
                                                 "WHERE ART = 'K' ORDER BY NR")));
            while (read.next()) {
                for (int i = 0; i < 4; ++i)
                    run.Digest->Add(read.value(i).toString());
                run.Digest->EndRow();
            }
        };
        const QStringList map{QStringLiteral("NR=Nr"), QStringLiteral("NAME=Name"), QStringLiteral("ORT=Ort"),
                              QStringLiteral("RABATT=Rabatt")};
        std::printf("stammimport_bench: %d customer rows, half of them existing\n", rows);
        bench.Compare("customers added and updated from a text file:",
                      {{"bare Qt driver, prepared, commit per row",
                        [&](TBenchRun &run) {
                            RawImport(raw, quelle);
                            digest(run);
                        },
                        reset},
                       {"master-data import loop",
                        [&](TBenchRun &run) {
                            TImpLog log(dir.FilePath(QStringLiteral("Import.txt")));
                            TImpLauf lauf(module->ndpfIBO, iaKunden, QStringLiteral("TST"), log);
                            const TImpZaehler z = lauf.Run(quelle, map, imAppendUpdate);
                            if (z.Fehler != 0)
                                throw std::runtime_error("rows failed");
                            digest(run);
                        },
                        reset,
                        2.0}});
        raw.close();
        return bench.ExitCode();
    });
}
