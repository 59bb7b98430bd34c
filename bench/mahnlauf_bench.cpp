// mahnlauf_bench: the dunning run next to the bare select of its items.
//
// A company database is built through the open sequence and holds N open
// sales items (default 20000) of N/4 customers (four each, every one due
// for its second letter, so that every item is dunned). Side by side in one
// run (benchrounds.h: turns, medians, load, results compared):
//   - ours: MahnlaufErstellen, the run's two passes over the sales items
//     with their document and address, the parameters, the due test, the
//     customers' minimum and the fee and interest of every row;
//   - the floor: one raw select of the same items with the address columns
//     the run reads, every column of every row read.
// Each side fingerprints the keys of the items it listed, sorted.
//
//   mahnlauf_bench [items [rounds]]   rounds default 3
//
// Goal: ours within 3x of the floor.

#include "benchcompany.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "db/prgdata.h"
#include "model/modelcontext.h"
#include "posting/mahnlauf.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace {

void InsertItems(TZNDBProvider &provider, int items)
{
    provider.ExecSQLWithTransaction(
        QStringLiteral(
            "execute block as declare p integer = 1; begin "
            "while (p <= %1) do begin "
            "if (mod(p, 4) = 1) then "
            "insert into ADRESSEN (LFDNR, ART, NR, NAME, MAHNTAGE1, MAHNTAGE2, MAHNTAGE3, MAHNTAGE4, MAHNSPERRE) "
            "values (:p, 'K', 10000 + :p, 'Kunde ' || :p, 10, 14, 14, 14, 'N'); "
            "insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, DATUM, RGDATUM, ZAHLBARBIS, ZAHLUNGIN, AUFTRAGSWERT, "
            "GEZAHLT, GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, MAHNSTUFE, MAHNGEBUEHR, MAHNDATUM1, UNEINBRINGLICH, "
            "LASTSCHRIFTRETOUR) values (1000000 + :p, 'A', :p - mod(:p - 1, 4), current_date - 90, "
            "current_date - 90, current_date - 60, 30, 100 + mod(:p, 50), 0, 0, 0, 100 + mod(:p, 50), 1, 0, "
            "current_date - 30, 'N', 'N'); "
            "p = p + 1; end end")
            .arg(items));
}

const char *const kFloorSelect =
    "select O.LFDNR, O.AUFTRAGLFDNR, O.KUNDENLFDNR, O.RGDATUM, O.ZAHLBARBIS, O.ZAHLUNGIN, O.OFFENERBETRAG, "
    "O.MAHNGEBUEHR, O.MAHNZINSBETRAG, O.SKONTOBETRAG, O.UNEINBRINGLICH, O.MAHNDATUM1, O.MAHNDATUM2, O.MAHNDATUM3, "
    "O.MAHNDATUM4, O.MAHNDATUM5, A.NR, A.NAME, A.VORNAME, A.NAME2, A.MAHNSPERRE, A.MAHNTAGE1, A.MAHNTAGE2, "
    "A.MAHNTAGE3, A.MAHNTAGE4 from OFFPOS O left join ADRESSEN A on A.LFDNR = O.KUNDENLFDNR "
    "where O.ART = 'A' order by A.NR, O.RGDATUM";

void DigestKeys(std::vector<qint64> keys, TBenchDigest &digest)
{
    std::sort(keys.begin(), keys.end());
    for (qint64 key : keys) {
        digest.Add(key);
        digest.EndRow();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("mahnlauf_bench");
    const int items = IntArgument(argc, argv, 1, 20000);
    const int rounds = IntArgument(argc, argv, 2, 3);
    if (items < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: mahnlauf_bench [items [rounds]]\n");
        return 1;
    }
    try {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        InsertItems(provider, items);
        CreateSetupStores(provider, QStringLiteral("SYS"));
        CreateCompanyObjects(provider);
        PrgData().BenutzerKuerzel = QStringLiteral("BEN");
        // The parameter rows exist before the timing starts.
        MahnParaLesen();

        std::printf("mahnlauf_bench: the dunning run over %d open items of %d customers:\n", items, (items + 3) / 4);
        TBench bench(rounds);
        bench.Compare("dunning run",
                      {{"raw select of the items with their address",
                        [&](TBenchRun &run) {
                            std::vector<qint64> keys;
                            TRawSelect raw(file);
                            TRawRunOptions options;
                            // Every column decoded as the native layer decodes it.
                            options.OnRow = [&keys](const XSQLDA &row) {
                                for (short i = 0; i < row.sqld; ++i) {
                                    const XSQLVAR &var = row.sqlvar[i];
                                    const bool null = (var.sqltype & 1) && var.sqlind && *var.sqlind < 0;
                                    const QVariant value = null ? QVariant() : DecodeSqlValue(var, var.sqldata, nullptr);
                                    if (i == 0)
                                        keys.push_back(value.toLongLong());
                                }
                            };
                            raw.Run(kFloorSelect, {}, options);
                            if (run.Digest)
                                DigestKeys(keys, *run.Digest);
                        }},
                       {"MahnlaufErstellen",
                        [&](TBenchRun &run) {
                            std::vector<TMahnlaufZeile> liste;
                            // The phases by the run's progress: the open, then each pass.
                            int schritte = 0, gemacht = 0;
                            TMahnlaufFortschritt fortschritt;
                            fortschritt.Start = [&](int anzahl) {
                                schritte = anzahl;
                                run.Lap("open");
                            };
                            fortschritt.Schritt = [&] {
                                if (++gemacht == schritte / 2)
                                    run.Lap("first pass");
                            };
                            MahnlaufErstellen(liste, fortschritt);
                            run.Lap("second pass");
                            if (!run.Digest)
                                return;
                            std::vector<qint64> keys;
                            for (const TMahnlaufZeile &zeile : liste)
                                keys.push_back(zeile.OffposLfdnr);
                            DigestKeys(keys, *run.Digest);
                        },
                        {},
                        3.0}});
        return bench.ExitCode();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mahnlauf_bench: %s\n", e.what());
        return 1;
    }
}
