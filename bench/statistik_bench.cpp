// statistik_bench: a year's sales evaluations next to their bare aggregates.
//
// A company database is built through the open sequence and filled in one
// EXECUTE BLOCK with 2,000 customers, 1,000 articles and N invoices (half
// of them in 2025, half in 2024) of four positions each. Then the customer
// and the article evaluation run for 2025 with the top 10, the others row
// and 2024 as comparison period, through the statistics engine on the
// native connection: work tables emptied, base totals, selection totals,
// top rows, rows and keys written, comparison totals and rows, the NULL
// fill, the differences and the percentage change, one commit, the result
// rows read as the result window reads them, the rows deleted. Beside it the
// bare client library runs the same aggregates (base totals, selection
// totals, top 10 rows, comparison base, totals and rows of the ten keys),
// fetches them and computes the others row. The two take turns over the
// rounds (benchrounds.h: medians, ratio, load); the rows of both are
// compared by key, period values and comparison values.
//
//   statistik_bench [invoices [rounds]]   invoices default 100000, rounds 7
//
// Goal: each evaluation within 2x of its bare aggregates.

#include "benchcompany.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/bcd.h"
#include "db/fbdatabase.h"
#include "db/fbsqlda.h"
#include "db/prgdata.h"
#include "db/zniboquery.h"
#include "schema/dmbtkv.h"
#include "statistics/statistik.h"

#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int TopN = 10;

// ---- the company ----------------------------------------------------------------------

void FillCompany(TZNDBProvider &provider, int invoices)
{
    provider.ExecDDLSQL(QStringLiteral(
        "execute block as declare i integer = 1; declare p integer; declare a integer; declare m integer; "
        "declare net numeric(15,4); declare pos numeric(15,4); begin "
        "while (i <= 2000) do begin "
        "insert into ADRESSEN (LFDNR, NR, ART, NAME, SUCHBEGRIFF) values (1000000 + :i, 'K' || :i, 'K', "
        "'Kunde ' || :i, 'KUNDE' || :i); i = i + 1; end "
        "i = 1; while (i <= 1000) do begin "
        "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (2000000 + :i, 'A' || :i, 'Artikel ' || :i); "
        "i = i + 1; end "
        "i = 1; while (i <= %1) do begin "
        "net = 0; p = 1; "
        "insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, AUFTRAGART, KUNDENLFDNR, DATUM, JAHR, MONAT, GEBUCHT, "
        "ERLEDIGT, ENDBETRAG0NETTO, ENDBETRAG1NETTO, ENDBETRAG2NETTO, ENDBETRAG3NETTO, ERTRAG) values "
        "(3000000 + :i, 'R' || :i, 'A', 4, 1000001 + mod(:i * 7, 2000), "
        "dateadd(mod(:i, 360) day to date '2024-01-01') + iif(mod(:i, 2) = 0, 366, 0), "
        "2024 + mod(:i, 2), 1, 'J', 'N', 0, 0, 0, 0, 0); "
        "while (p <= 4) do begin "
        "a = 1 + mod(:i * 13 + :p * 101, 1000); m = 1 + mod(:i + :p, 5); "
        "pos = m * (1 + a * 0.0375 + mod(:i, 7) * 0.01); net = net + pos; "
        "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ARTIKELLFDNR, MENGE, GPREISNETTO, ERTRAG, "
        "POSITIONANZEIGEN, PREISANZEIGEN) values (4000000 + :i * 4 + :p, 3000000 + :i, :p, 2000000 + :a, :m, "
        ":pos, :pos * 0.25, 'J', 'J'); p = p + 1; end "
        "update AUFTRAG set ENDBETRAG1NETTO = :net, ERTRAG = :net * 0.25, "
        "MONAT = extract(month from DATUM) where LFDNR = 3000000 + :i; "
        "i = i + 1; end end")
                            .arg(invoices));
}

// ---- the engine -------------------------------------------------------------------------

// The result window: reads the user's rows as the grid does, into the digest
// in the checking run.
class TBenchErgebnis : public IStatistikErgebnisFenster {
public:
    explicit TBenchErgebnis(TFBDatabase &database) : FQuery(&database)
    {
        FQuery.SQL().SetText(QStringLiteral(
            "select LFDNR_FK, Z0MENGE, Z0NETTO, Z0ERTRAG, Z0PROZENTN, Z1MENGE, Z1NETTO, Z1ERTRAG, Z1PROZENTN "
            "from STATISTIK where BENUTZERKUERZEL = :B order by POS"));
    }
    TBenchDigest *Digest = nullptr;
    void ShowModal(const TStatistikErgebnis &) override
    {
        FQuery.ParamByName(QStringLiteral("B")).SetValue(PrgData().BenutzerKuerzel);
        FQuery.Open();
        for (; !FQuery.Eof(); FQuery.Next()) {
            if (!Digest)
                continue;
            for (int i = 0; i < 9; ++i)
                Digest->Add(i == 0 ? QVariant(FQuery.Fields()[i].AsInteger())
                                   : QVariant::fromValue(FQuery.Fields()[i].AsBcd()));
            Digest->EndRow();
        }
        FQuery.Close();
    }

private:
    TZNIBOQuery FQuery;
};

// ---- the bare aggregates ----------------------------------------------------------------

struct TRawArt {
    const char *From;   // tables, joins and position conditions
    const char *Net;
    const char *NetType;
    const char *Menge;
    const char *Key;
    const char *Columns; // the row columns after the sums, the key first
    const char *GroupBy;
};

const TRawArt kRawKunden{"FROM AUFTRAG AU,ADRESSEN AD WHERE AU.KUNDENLFDNR = AD.LFDNR",
                         "AU.ENDBETRAG1NETTO + AU.ENDBETRAG2NETTO + AU.ENDBETRAG0NETTO + AU.ENDBETRAG3NETTO",
                         "NUMERIC(18,4)", "COUNT(*)", "AD.LFDNR",
                         "AD.LFDNR, AD.NAME , AD.VORNAME ,AD.NR AS KUNDENNR, AD.SUCHBEGRIFF",
                         "AD.LFDNR, AD.NAME , AD.VORNAME, AD.NR, AD.SUCHBEGRIFF"};
const TRawArt kRawArtikel{"FROM ATRPOS AP, ARTIKEL A, AUFTRAG AU WHERE AP.ARTIKELLFDNR = A.LFDNR AND "
                          "AP.AUFTRAGLFDNR = AU.LFDNR AND AP.POSITIONANZEIGEN = 'J' AND AP.PREISANZEIGEN = 'J'",
                          "AP.GPREISNETTO", "NUMERIC(18,6)", "SUM(MENGE)", "A.LFDNR", "A.LFDNR,A.BEZEICHNUNG,A.ARTIKELNR",
                          "A.BEZEICHNUNG,A.LFDNR,A.ARTIKELNR"};

using TRawRow = std::vector<QVariant>;

std::vector<TRawRow> RawRows(TRawSelect &raw, const QString &sql)
{
    std::vector<TRawRow> rows;
    TRawRunOptions options;
    options.OnRow = [&](const XSQLDA &row) {
        TRawRow values;
        for (short i = 0; i < row.sqld; ++i) {
            const XSQLVAR &var = row.sqlvar[i];
            const bool null = (var.sqltype & 1) && var.sqlind && *var.sqlind < 0;
            values.push_back(null ? QVariant() : DecodeSqlValue(var, var.sqldata, nullptr));
        }
        rows.push_back(std::move(values));
    };
    raw.Run(sql.toLatin1(), {}, options);
    return rows;
}

TBcd Dec(const QVariant &value)
{
    if (!value.isValid())
        return TBcd();
    if (value.metaType() == QMetaType::fromType<TBcd>())
        return value.value<TBcd>();
    return TBcd(value.toLongLong());
}

// Quantity, net, yield, share.
using TWerte = std::array<TBcd, 4>;

TWerte WerteOf(const TRawRow &row)
{
    return {Dec(row[0]), Dec(row[1]), Dec(row[2]), Dec(row[3])};
}

void Subtract(TWerte &from, const TWerte &werte)
{
    for (size_t i = 0; i < 4; ++i)
        from[i] -= werte[i];
}

// The customer or article evaluation of 2025 against 2024 with the top 10 and the others row.
void RawEvaluation(TRawSelect &raw, const TRawArt &art, TBenchDigest *digest)
{
    const QString basis = QStringLiteral(" AND AU.ART = 'A' AND AU.AUFTRAGART > 3 AND AU.GEBUCHT='J'");
    auto where = [&](int jahr) { return QLatin1String(art.From) + QStringLiteral(" AND AU.JAHR = %1").arg(jahr) + basis; };
    auto sums = [&](const TBcd &total) {
        return QLatin1String(art.Menge) + QStringLiteral(", SUM(") + QLatin1String(art.Net) + QStringLiteral("), ")
               + (QLatin1String(art.Menge) == QLatin1String("COUNT(*)") ? QStringLiteral("SUM(AU.ERTRAG)")
                                                                         : QStringLiteral("SUM(AP.ERTRAG)"))
               + QStringLiteral(", SUM((") + QLatin1String(art.Net) + QStringLiteral(") * 100 / CAST(")
               + total.ToString() + QStringLiteral(" AS ") + QLatin1String(art.NetType) + QStringLiteral("))");
    };
    auto total = [&](int jahr) {
        return Dec(RawRows(raw, QStringLiteral("SELECT SUM(") + QLatin1String(art.Net) + QStringLiteral(") ")
                                    + where(jahr)).front()[0]);
    };
    const TBcd t0 = total(2025);
    TWerte sonstige = WerteOf(RawRows(raw, QStringLiteral("SELECT ") + sums(t0) + u' ' + where(2025)).front());
    const std::vector<TRawRow> top =
        RawRows(raw, QStringLiteral("SELECT FIRST %1 ").arg(TopN) + sums(t0) + QStringLiteral(", ")
                         + QLatin1String(art.Columns) + u' ' + where(2025) + QStringLiteral(" GROUP BY ")
                         + QLatin1String(art.GroupBy) + QStringLiteral(" ORDER BY 2 DESC"));
    QStringList keys;
    for (const TRawRow &row : top) {
        Subtract(sonstige, WerteOf(row));
        keys << row[4].toString();
    }
    const TBcd t1 = total(2024);
    TWerte verglSonstige = WerteOf(RawRows(raw, QStringLiteral("SELECT ") + sums(t1) + u' ' + where(2024)).front());
    std::map<int, TWerte> vergl;
    for (const TRawRow &row :
         RawRows(raw, QStringLiteral("SELECT ") + sums(t1) + QStringLiteral(", ") + QLatin1String(art.Columns) + u' '
                          + where(2024) + QStringLiteral(" AND ") + QLatin1String(art.Key) + QStringLiteral(" IN (")
                          + keys.join(u',') + QStringLiteral(") GROUP BY ") + QLatin1String(art.GroupBy)
                          + QStringLiteral(" ORDER BY 2 DESC"))) {
        vergl[row[4].toInt()] = WerteOf(row);
        Subtract(verglSonstige, WerteOf(row));
    }
    if (!digest)
        return;
    auto add = [&](int key, const TWerte &z0, const TWerte &z1) {
        digest->Add(key);
        for (const TWerte *werte : {&z0, &z1})
            for (const TBcd &wert : *werte)
                digest->Add(QVariant::fromValue(wert.Round(4)));
        digest->EndRow();
    };
    for (const TRawRow &row : top)
        add(row[4].toInt(), WerteOf(row), vergl.count(row[4].toInt()) ? vergl[row[4].toInt()] : TWerte{});
    add(0, sonstige, verglSonstige);
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("statistik_bench");
    const int invoices = IntArgument(argc, argv, 1, 100000);
    const int rounds = IntArgument(argc, argv, 2, 7);
    if (invoices <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: statistik_bench [invoices [rounds]]\n");
        return 2;
    }
    return RunBench("statistik_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        PrgData().BenutzerKuerzel = QStringLiteral("BEN");
        const double fill = Milliseconds([&] { FillCompany(module->ndpMain, invoices); });
        std::printf("statistik_bench: %d invoices with %d positions written in %.0f ms\n", invoices, invoices * 4,
                    fill);
        TBenchErgebnis fenster(module->ibodMain);
        TStatistik statistik(module->ibodMain, fenster);
        TStatistikEinstellungen &e = statistik.Einstellungen;
        e.Zeitraum.Art = e.Vergleichszeitraum.Art = TZeitraumArt::Jahr;
        e.Zeitraum.Jahr = 2025, e.Vergleichszeitraum.Jahr = 2024;
        e.Vergleich = e.ZeigeDie = e.MitSonstigen = true;
        e.Anzahl = TopN;
        TRawSelect raw(file);
        TBench bench(rounds);
        struct TLine {
            const char *Title;
            TStatistikOption Option;
            const TRawArt *Raw;
        };
        for (const TLine &line : {TLine{"customers of 2025 against 2024, top 10 with others", TStatistikOption::Kunden,
                                        &kRawKunden},
                                  TLine{"articles of 2025 against 2024, top 10 with others", TStatistikOption::Artikel,
                                        &kRawArtikel}})
            bench.Compare(line.Title,
                          {{"bare aggregates fetched",
                            [&](TBenchRun &run) { RawEvaluation(raw, *line.Raw, run.Digest); }},
                           {"statistics engine",
                            [&](TBenchRun &run) {
                                fenster.Digest = run.Digest;
                                e.Option = line.Option;
                                statistik.Auswerten();
                            },
                            {}, 2.0}});
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
