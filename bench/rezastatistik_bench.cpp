// rezastatistik_bench: the invoices and payments of a year by month, and
// the marking of that year's invoices, next to the bare client library.
//
// A company database is built through the open sequence and filled in one
// EXECUTE BLOCK with N invoices of 2025, N/2 of 2024, N/10 open items and
// N/2 payments of 2025. Then
//   - FillUmsatz(2025) through the statistics' data module on the native
//     connection (the user's twelve rows written, year totals, months of
//     both years, open items, payments, counts, the changes, the rows read
//     as the grids read them) beside the same aggregates run raw and
//     fetched, their shares computed;
//   - the marking of the 2025 invoices (the not yet marked invoices read,
//     one MARK row each with a new record number, commits paced as the
//     window paces them) beside a raw prepared insert of the same marks.
//     The marks are deleted before every run (untimed).
// The sides take turns over the rounds (benchrounds.h: medians, ratio,
// load); the twelve rows of both and the number of marks are compared.
//
//   rezastatistik_bench [invoices [rounds]]   invoices default 100000, rounds 5
//
// Goal: each within 2x of the raw path.

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/bcd.h"
#include "base/zdmsgboxscript.h"
#include "db/fbdatabase.h"
#include "db/fbsqlda.h"
#include "db/prgdata.h"
#include "db/zniboquery.h"
#include "schema/dmbtkv.h"
#include "statistics/rezastatistik.h"

#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Builds one company database, then times two jobs on it, each done once by hand-written client
// library calls and once by TdmReZaStatistik. FillCompany writes the data, and RawFillUmsatz and
// RawMarkieren are the raw sides. Both sides of a job put the same values in the same order into a
// digest, so a change to one side's digest needs the same change in the other. The aggregate and
// marking statements, like FillCompany, spell the years out as literals, so changing this constant
// alone would make the sides work on different years.
constexpr int Jahr = 2025;

// All values derive from the counter i, so each run with the same count gets the same data.
// Invoice 20 is dated 21 Jan 2025 but has MONAT 1 + mod(20, 12) = 9, because date and month are
// computed separately. It also gets an open item of 20 * 1.5 = 30 with ART 'a', and a payment of
// 20 * 2.25 = 45 in month 10.
void FillCompany(TZNDBProvider &provider, int invoices)
{
    // Every %1 takes the invoice count. Numbers up to it fall in 2025, the half after it in 2024.
    // Open items come from multiples of 10 and so land in odd months only, payments come from even
    // numbers and land in even months only. Every month therefore lacks one of the two, which
    // exercises the empty case.
    provider.ExecDDLSQL(QStringLiteral(
        "execute block as declare i integer = 1; declare j integer; begin "
        "while (i <= 100) do begin "
        "insert into ADRESSEN (LFDNR, NR, ART, NAME, SUCHBEGRIFF) values (1000000 + :i, 'K' || :i, 'K', "
        "'Kunde ' || :i, 'KUNDE' || :i); i = i + 1; end "
        "i = 1; while (i <= %1 + %1 / 2) do begin "
        "j = iif(:i <= %1, 2025, 2024); "
        "insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, AUFTRAGART, KUNDENLFDNR, DATUM, JAHR, MONAT, GEBUCHT, "
        "ERLEDIGT, ENDBETRAG0NETTO, ENDBETRAG1NETTO, ENDBETRAG2NETTO, ENDBETRAG3NETTO, ERTRAG) values "
        "(3000000 + :i, 'R' || :i, 'A', 4 + mod(:i, 3), 1000001 + mod(:i, 100), "
        "dateadd(mod(:i, 365) day to cast(:j || '-01-01' as date)), :j, 1 + mod(:i, 12), 'J', 'N', "
        "mod(:i, 5), 10 + mod(:i * 7, 1000) * 0.25, 0, 0, mod(:i * 3, 100) * 0.5); "
        "if (mod(:i, 10) = 0 and :i <= %1) then "
        "insert into OFFPOS (LFDNR, AUFTRAGLFDNR, KUNDENLFDNR, ART, OFFENERBETRAG, MONAT, JAHR) values "
        "(5000000 + :i, 3000000 + :i, 1000001 + mod(:i, 100), iif(mod(:i, 20) = 0, 'a', 'A'), "
        "mod(:i, 77) * 1.5, 1 + mod(:i, 12), 2025); "
        "if (mod(:i, 2) = 0 and :i <= %1) then "
        "insert into UMSATZ (LFDNR, AUFTRAGLFDNR, KUNDENLFDNR, ZAHLBETRAG, ZAHLMONAT, ZAHLJAHR) values "
        "(6000000 + :i, 3000000 + :i, 1000001 + mod(:i, 100), mod(:i, 91) * 2.25, 1 + mod(:i + 1, 12), 2025); "
        "i = i + 1; end end")
                            .arg(invoices));
}

// ---- FillUmsatz ----------------------------------------------------------------------------------

// The twelve rows into the digest: month, net and yield of both years,
// open items, payments (the changes and shares follow from them).
void DigestStatistik(TZNIBOQuery &rows, TBenchDigest &digest)
{
    // The order is that of TMonat::Werte: net then yield of 2025, net then yield of 2024, open
    // items, payments.
    static const char *const spalten[] = {"NETTOUMSATZT0", "ERTRAGT0", "NETTOUMSATZT1", "ERTRAGT1", "SUMOP",
                                          "SUMZAHLUNGEN"};
    // First rewinds the dataset, so the digest covers all rows wherever the cursor stood before.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        digest.AddNumber(rows.FieldByName(QStringLiteral("POS")).AsInteger());
        for (const char *spalte : spalten) {
            TField &field = rows.FieldByName(QLatin1String(spalte));
            // NULL goes in as an invalid variant and stays distinct from a zero amount; the raw
            // side marks its empty values the same way.
            digest.Add(field.IsNull() ? QVariant() : QVariant::fromValue(field.AsBcd()));
        }
        digest.AddNumber(rows.FieldByName(QStringLiteral("ANZOP")).AsInteger());
        digest.AddNumber(rows.FieldByName(QStringLiteral("ANZZAHLUNGEN")).AsInteger());
        digest.EndRow();
    }
}

// One month of the raw result. Values that no query fills stay invalid and the counts stay zero,
// which is how a month without rows reaches the digest.
struct TMonat {
    std::array<QVariant, 6> Werte; // as spalten above
    qint64 AnzOP = 0, AnzZahlungen = 0;
};

// Rows of a statement: each column as an exact decimal (NULL: invalid).
std::vector<std::vector<QVariant>> Raw(TRawSelect &raw, const char *sql)
{
    std::vector<std::vector<QVariant>> rows;
    TRawRunOptions options;
    // The callback writes into the local vector by reference, so it may only be called while Run
    // is working.
    options.OnRow = [&rows](const XSQLDA &row) {
        std::vector<QVariant> values;
        for (short i = 0; i < row.sqld; ++i) {
            const XSQLVAR &v = row.sqlvar[i];
            // The lowest bit of sqltype says that the column can be NULL. Only then is the
            // indicator read, where a negative value means NULL, and a NULL value is not decoded.
            values.push_back((v.sqltype & 1) && *v.sqlind < 0 ? QVariant() : QVariant::fromValue(RawDecimal(v)));
        }
        rows.push_back(std::move(values));
    };
    raw.Run(sql, {}, options);
    return rows;
}

TBcd Bcd(const QVariant &value)
{
    // A sum over no rows is NULL. Turning it into a default TBcd lets the callers calculate
    // without checking for it, for example with a count of 1, which gives no invoices for 2024.
    return value.isValid() ? value.value<TBcd>() : TBcd();
}

// Runs the aggregates one after the other and merges them by month in memory. The yearly totals
// have to come before the monthly rows, since the shares divide by them.
void RawFillUmsatz(TRawSelect &raw, TBenchDigest *digest)
{
    std::array<TMonat, 12> monate;
    // Index 0 is 2025 and index 1 is 2024, here and in the monthly statements. The loop below
    // relies on it for netto0 and for the position in Werte.
    const char *const summen[2] = {
        "select sum(ERTRAG), sum(ENDBETRAG1NETTO + ENDBETRAG2NETTO + ENDBETRAG0NETTO + ENDBETRAG3NETTO) from "
        "AUFTRAG where AUFTRAGART >= 4 and ART = 'A' and GEBUCHT = 'J' and JAHR = 2025",
        "select sum(ERTRAG), sum(ENDBETRAG1NETTO + ENDBETRAG2NETTO + ENDBETRAG0NETTO + ENDBETRAG3NETTO) from "
        "AUFTRAG where AUFTRAGART >= 4 and ART = 'A' and GEBUCHT = 'J' and JAHR = 2024"};
    const char *const monatlich[2] = {
        "select MONAT, sum(ERTRAG), sum(ENDBETRAG1NETTO + ENDBETRAG2NETTO + ENDBETRAG0NETTO + ENDBETRAG3NETTO) "
        "from AUFTRAG where AUFTRAGART >= 4 and ART = 'A' and GEBUCHT = 'J' and JAHR = 2025 group by MONAT",
        "select MONAT, sum(ERTRAG), sum(ENDBETRAG1NETTO + ENDBETRAG2NETTO + ENDBETRAG0NETTO + ENDBETRAG3NETTO) "
        "from AUFTRAG where AUFTRAGART >= 4 and ART = 'A' and GEBUCHT = 'J' and JAHR = 2024 group by MONAT"};
    TBcd netto0, anteil;
    for (int jahr = 0; jahr < 2; ++jahr) {
        // An aggregate without GROUP BY returns exactly one row even when nothing matches, so
        // front() has a row to return.
        const std::vector<QVariant> gesamt = Raw(raw, summen[jahr]).front();
        const TBcd ertrag = Bcd(gesamt[0]), netto = Bcd(gesamt[1]);
        if (jahr == 0)
            netto0 = netto;
        for (const auto &row : Raw(raw, monatlich[jahr])) {
            // Months 1 to 12 map to indexes 0 to 11. The index is not checked, so MONAT has to
            // stay in that range, as FillCompany writes it.
            TMonat &m = monate[size_t(Bcd(row[0]).ToInt64() - 1)];
            const TBcd e = Bcd(row[1]), n = Bcd(row[2]);
            // The columns arrive as month, yield, net, but Werte holds net before yield. For 2024
            // (jahr 1) net goes to index 2 and yield to index 3. A zero sum is stored as invalid,
            // which matches a NULL column on the other side and not a zero.
            m.Werte[size_t(jahr * 2)] = n.IsZero() ? QVariant() : QVariant::fromValue(n.Round(4));
            m.Werte[size_t(jahr * 2 + 1)] = e.IsZero() ? QVariant() : QVariant::fromValue(e.Round(4));
            // The shares, as the window computes them.
            anteil += netto.IsZero() ? TBcd() : (n * TBcd(100) / netto).Round(4);
            // The check avoids dividing by a zero total. A month of 25 in a year of 300 gives 25 *
            // 100 / 300, rounded to 8.3333.
            anteil += ertrag.IsZero() ? TBcd() : (e * TBcd(100) / ertrag).Round(4);
        }
    }
    for (const auto &row : Raw(raw, "select MONAT, count(*), sum(OFFENERBETRAG) from OFFPOS where JAHR = 2025 "
                                    "and (ART = 'A' or ART = 'a') group by MONAT")) {
        TMonat &m = monate[size_t(Bcd(row[0]).ToInt64() - 1)];
        m.AnzOP = Bcd(row[1]).ToInt64();
        m.Werte[4] = row[2];
        // Open items are set against the net total of 2025, which the first pass of the loop above
        // kept in netto0.
        anteil += netto0.IsZero() ? TBcd() : (Bcd(row[2]) * TBcd(100) / netto0).Round(4);
    }
    for (const auto &row : Raw(raw, "select ZAHLMONAT, count(*), sum(ZAHLBETRAG) from UMSATZ where ZAHLJAHR = 2025 "
                                    "and AUFTRAGLFDNR is not null group by ZAHLMONAT")) {
        TMonat &m = monate[size_t(Bcd(row[0]).ToInt64() - 1)];
        m.AnzZahlungen = Bcd(row[1]).ToInt64();
        m.Werte[5] = row[2];
    }
    // These counts are run for their cost alone; their results are dropped.
    for (const char *sql : {"select count(*) from AUFTRAG where AUFTRAGART >= 4 and ART = 'A' and GEBUCHT = 'J' and "
                            "JAHR = 2025",
                            "select count(*) from AUFTRAG where AUFTRAGART >= 4 and ART = 'A' and GEBUCHT = 'J' and "
                            "JAHR = 2024"})
        Raw(raw, sql);
    // The queries and shares above run with or without a digest, so asking for one adds only the
    // output below.
    if (!digest)
        return;
    for (size_t i = 0; i < monate.size(); ++i) {
        digest->AddNumber(qint64(i + 1));
        for (const QVariant &wert : monate[i].Werte)
            digest->Add(wert);
        digest->AddNumber(monate[i].AnzOP);
        digest->AddNumber(monate[i].AnzZahlungen);
        digest->EndRow();
    }
}

// ---- marking -----------------------------------------------------------------------------------------

void RawMarkieren(TRawConnection &raw, TZNIBOQuery &count, TBenchDigest *digest)
{
    // The invoice numbers are all read before the first insert. A commit closes open cursors, so
    // the paced commits below would cut off a select still being fetched, and the select itself
    // looks at MARK, which the inserts change.
    raw.Start();
    TRawDa columns(1);
    isc_stmt_handle select = raw.Prepare(
        "select LFDNR from AUFTRAG where AUFTRAGART >= 4 and ART = 'A' and GEBUCHT = 'J' and JAHR = 2025 and not "
        "exists (select 1 from MARK M where M.BENUTZERKUERZEL = 'BEN' and M.MATRBSTLFDNR = AUFTRAG.LFDNR)",
        columns.Area);
    ISC_LONG lfdnr = 0;
    short nullFlag = 0;
    // The added 1 marks the column as nullable, so the library needs the indicator set below.
    // These fields are set after Prepare, which is given the same area for the column description.
    // Each fetch overwrites lfdnr, so the loop copies it out.
    columns.Area->sqlvar[0].sqltype = SQL_LONG + 1;
    columns.Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&lfdnr);
    columns.Area->sqlvar[0].sqlind = &nullFlag;
    raw.Execute(select);
    std::vector<ISC_LONG> rechnungen;
    while (raw.Fetch(select, columns.Area))
        rechnungen.push_back(lfdnr);
    raw.Drop(select);
    TRawDa in(1);
    isc_stmt_handle insert = raw.Prepare("insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MATRBSTLFDNR) values "
                                         "(gen_id(GEN_LFDNR, 1), 'BEN', 'J', ?)",
                                         nullptr);
    ISC_LONG wert = 0;
    // The single parameter is described by hand. Its buffer is bound once, and each pass only
    // changes wert before executing.
    in.Area->sqld = 1;
    in.Area->sqlvar[0].sqltype = SQL_LONG;
    in.Area->sqlvar[0].sqllen = sizeof wert;
    in.Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&wert);
    int anzahl = 0;
    for (ISC_LONG rechnung : rechnungen) {
        wert = rechnung;
        raw.Execute(insert, in.Area);
        ++anzahl;
        // Commits fall after step + 1 marks and then after every further step: with a step of 100,
        // after 101, 201 and 301. The first condition is needed because at one mark the remainder
        // is also zero, which would commit straight away.
        if (anzahl > TdmReZaStatistik::MarkCommitStep && (anzahl - TdmReZaStatistik::MarkCommitStep - 1) %
                                                                  TdmReZaStatistik::MarkCommitStep == 0) {
            raw.Commit();
            // A prepared statement outlives the commit, but the next execute needs a running
            // transaction.
            raw.Start();
        }
    }
    raw.Drop(insert);
    // Commits the marks written since the last paced commit. It has to come before the count,
    // which runs on another connection and sees only committed rows.
    raw.Commit();
    if (digest) {
        count.Open();
        // Only the number of marks is compared. Their record numbers come from a generator that
        // moves on with every run, so they would never match.
        digest->AddNumber(count.Fields()[0].AsInteger());
        digest->EndRow();
        count.Close();
    }
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("rezastatistik_bench");
    const int invoices = IntArgument(argc, argv, 1, 100000);
    const int rounds = IntArgument(argc, argv, 2, 5);
    // Leaves before a database is built.
    if (invoices <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: rezastatistik_bench [invoices [rounds]]\n");
        return 2;
    }
    return RunBench("rezastatistik_bench", [&] {
        // Declared first and so destroyed last, after the objects that use the file in it.
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        // The same value stands as a literal in the MARK statements below and in RawMarkieren, so
        // they have to change together.
        PrgData().BenutzerKuerzel = QStringLiteral("BEN");
        const double fill = Milliseconds([&] { FillCompany(module->ndpMain, invoices); });
        std::printf("rezastatistik_bench: %d invoices of %d (and %d of the year before) written in %.0f ms\n",
                    invoices, Jahr, invoices / 2, fill);
        // More than 500 invoices: the marking asks; the bench answers yes.
        TScriptedAnswerer answers;
        TdmReZaStatistik data(module->ibodMain);
        TRawSelect raw(file);
        TZNIBOQuery count(&module->ibodMain);
        count.SQL().SetText(QStringLiteral("select count(*) from MARK where BENUTZERKUERZEL = 'BEN'"));
        TZNIBOQuery clear(&module->ibodMain);
        clear.SQL().SetText(QStringLiteral("delete from MARK where BENUTZERKUERZEL = 'BEN'"));
        // Runs before both marking sides. Without it the select for unmarked invoices would find
        // none after the first run, and that run would time no inserts. The delete is committed so
        // that the raw connection sees it too.
        auto ohneMarken = [&] {
            module->ibodMain.StartTransaction();
            clear.ExecSQL();
            module->ibodMain.Commit();
        };
        TBench bench(rounds);
        bench.Compare("FillUmsatz of 2025 (twelve months, previous year, open items, payments)",
                      {{"bare aggregates fetched", [&](TBenchRun &run) { RawFillUmsatz(raw, run.Digest); }},
                       {"TdmReZaStatistik::FillUmsatz",
                        [&](TBenchRun &run) {
                            data.FillUmsatz(Jahr);
                            if (run.Digest)
                                DigestStatistik(*data.qryStatistik, *run.Digest);
                        },
                        {}, 2.0}});
        data.FillUmsatz(Jahr);
        {
            // The block ends the raw connection's life before the cleanup below.
            TRawConnection rawWrite(file);
            bench.Compare("marking the invoices of 2025",
                          {{"bare prepared insert of the marks",
                            [&](TBenchRun &run) { RawMarkieren(rawWrite, count, run.Digest); }, ohneMarken},
                           {"TdmReZaStatistik::MarkAuftr",
                            [&](TBenchRun &run) {
                                // The answer has to be waiting before the call, because the
                                // question comes up while MarkAuftr runs. Each run supplies its
                                // own.
                                answers.Answer(mrYes);
                                data.MarkAuftr(Jahr);
                                if (run.Digest) {
                                    // Gives the digest the same shape as RawMarkieren does, one
                                    // number in one row. Closing the query makes the next Open
                                    // count again.
                                    count.Open();
                                    run.Digest->AddNumber(count.Fields()[0].AsInteger());
                                    run.Digest->EndRow();
                                    count.Close();
                                }
                            },
                            ohneMarken, 2.0}});
        }
        // Has to come before the module is released, since the statistics work on the module's
        // connection.
        data.DelStatistik();
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
