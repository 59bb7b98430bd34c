// kunart_bench: the position lists of one customer and of one article next
// to the bare client library.
//
// A fresh embedded company gets P positions (default 100,000) of one
// customer in posted invoices of 100 lines over 500 articles, and P
// positions of one article in posted invoices of 1,000 customers, written
// in the engine by one block. Then side by side (benchrounds.h):
//   - the customer's article list (TfrmKunart, offscreen): the list loaded
//     with the window's filter, its rows fetched and the three footer sums
//     over all rows (hidden prices left out), next to the list object's own
//     select through the client library, every column of every row read;
//   - the customer's summary: the summary statement read into the summary
//     model, sorted by article number, next to the same statement and
//     parameters through the client library;
//   - the article's sales list (TfrmArtKun): loaded, fetched, summed, next
//     to its select through the client library.
// Goals: the lists within 2x, the summary within 1.5x.
//
//   kunart_bench [positions [rounds]]   rounds default 5

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "addresses/kunartfrm.h"
#include "addresses/kunartsumme.h"
#include "articles/artkunfrm.h"
#include "base/exceptions.h"
#include "db/prgdata.h"
#include "db/znprovider.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "schema/displaydata.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Keys the fixture and the windows share. The buyers of the one article take 710001 to 711000, so
// none of them coincides with this customer. The 500 articles start at kArtikel - 100000, which is
// 700001 too; that does no harm, because those keys belong to ARTIKEL and this one to ADRESSEN.
constexpr int kKunde = 700001;
constexpr int kArtikel = 800001;

// Each turn of the block's last loop writes two positions, one for the customer and one for the
// article, so both lists end up with exactly the given number of rows. A new pair of invoices
// starts whenever p is a multiple of 100. For p = 250 the pair dates from p = 200: b is 1000002,
// the customer's line is POS 51 with article 700251 ('A1250'), and the article's line goes to
// invoice 3000002 of customer 710003. Position keys count up from 5000000 and 6000000, so the two
// ranges stay apart up to 1,000,000 positions.
void FillPositions(const QString &file, int positions)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(
        QStringLiteral(
            "execute block as declare p integer = 0; declare b integer = 0; begin "
            "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (%2, 'K0', 'K', 'Kunde'); "
            "b = 1; while (b <= 1000) do begin "
            "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (710000 + :b, 'K' || :b, 'K', 'Kunde ' || :b); "
            "b = b + 1; end "
            "b = 0; while (b < 500) do begin "
            "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN) values (%3 + :b, 'A' || (1000 + :b), "
            "'Artikel ' || :b, 'N'); b = b + 1; end "
            "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN) values (%4, 'X1', 'Kabel', 'N'); "
            "while (p < %1) do begin "
            "if (mod(p, 100) = 0) then begin b = 1000000 + p / 100; "
            "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR, DATUM, GEBUCHT, RESERVIERT, ERLEDIGT) "
            "values (:b, 'A', 4, lpad(:b, 12), %2, dateadd(mod(:p / 100, 700) day to date '2024-01-01'), 'J', 'N', 'N'); "
            "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR, DATUM, GEBUCHT, RESERVIERT, ERLEDIGT) "
            "values (:b + 2000000, 'A', 4, lpad(:b + 2000000, 12), 710001 + mod(:p / 100, 1000), date '2025-01-01', "
            "'J', 'N', 'N'); end "
            "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, MENGE, EPREIS, "
            "GPREIS, GPREISNETTO, ERTRAG, JAHR, MONAT, POSITIONANZEIGEN, PREISANZEIGEN, STEUERSATZ) values "
            "(5000000 + :p, :b, mod(:p, 100) + 1, 'Pos', %3 + mod(:p, 500), 'A' || (1000 + mod(:p, 500)), 'Artikel', "
            "mod(:p, 7) + 1, 2.5, 10, 10, 1.25, 2024, 1, 'J', iif(mod(:p, 50) = 0, 'N', 'J'), ' 1'); "
            "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, MENGE, EPREIS, "
            "GPREIS, GPREISNETTO, ERTRAG, JAHR, MONAT, POSITIONANZEIGEN, PREISANZEIGEN, STEUERSATZ) values "
            "(6000000 + :p, :b + 2000000, mod(:p, 100) + 1, 'Pos', %4, 'X1', 'Kabel', 1, 3, 3, 3, 1, 2025, 1, 'J', "
            "iif(mod(:p, 50) = 0, 'N', 'J'), ' 1'); "
            "p = p + 1; end end")
            .arg(positions)
            .arg(kKunde)
            .arg(kArtikel - 100000)
            .arg(kArtikel)
            .toLatin1());
    // Other transactions see none of these rows before the commit, so it has to come before the
    // company is opened for the windows.
    raw.Commit();
}

// The footer texts of the summed columns: what the list shows under them.
QString Fussleiste(TfraGridBase &grid)
{
    // A space follows each summed column, so the result is empty only when no column carries a
    // footer sum; a sum with a blank text would still count. Callers rely on this for their "no
    // footer sums" check.
    QString texte;
    for (size_t c = 0; c < grid.View()->Columns.size(); ++c)
        if (grid.View()->Columns[c].FooterSum)
            texte += grid.FooterText(int(c)) + u' ';
    return texte;
}

// A summary row into the digest as both sides give it: number, sums.
void DigestSumme(const QString &artikelnr, const std::vector<TBcd> &summen, TBenchDigest &digest)
{
    // The number goes in first, then the sums in the order given, so both callers must pass them
    // in the same order.
    digest.Add(artikelnr);
    for (const TBcd &summe : summen)
        digest.Add(QVariant::fromValue(summe));
    digest.EndRow();
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("kunart_bench");
    const int positions = IntArgument(argc, argv, 1, 100000);
    // With 100 positions each side has one full invoice. A count that is no multiple of 100 is
    // accepted and leaves the last pair of invoices short: 150 gives a second pair of 50 lines.
    if (positions < 100) {
        std::fprintf(stderr, "usage: kunart_bench [positions (100 or more) [rounds]]\n");
        return 2;
    }
    return RunBench("kunart_bench", [&] {
        // Declared first and so destroyed last, after the raw connection and the module that work
        // on the file in it.
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillPositions(file, positions);
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows();
        TZNDBProvider &provider = module->ndpMain;
        TBench bench(IntArgument(argc, argv, 2, 5));
        std::printf("kunart_bench: %d positions of a customer and of an article\n", positions);
        TRawSelect raw(file);

        auto *kunart = GetMDIForm<TfrmKunart>(nullptr, 0, kKunde, false);
        // The window must hold every generated position before anything is timed; a filter that
        // dropped some rows would make the comparison meaningless.
        if (!kunart || kunart->ActiveGridFrame->Model().rowCount() != positions)
            throw Exception(QStringLiteral("the customer's list is not complete"));
        // Taken once from the open list and reused in every round, so the window's filter must not
        // change between here and the end of the comparison.
        const TRawStatement liste = RawStatementOf(*kunart->Positionen());
        // One timed run of the window. Loading and footer texts get a lap each, and the row count
        // is checked after both, so a short list ends the benchmark instead of passing as a fast
        // one.
        const auto lade = [&](TfrmKunArtBasis &w, TBenchRun &run, const char *was) {
            w.ListeLaden();
            run.Lap("rows");
            if (Fussleiste(*w.ActiveGridFrame).isEmpty())
                throw Exception(QStringLiteral("no footer sums"));
            run.Lap("footer sums");
            if (w.ActiveGridFrame->Model().rowCount() != positions)
                throw Exception(QStringLiteral("%1 holds %2 rows").arg(QLatin1String(was)).arg(w.ActiveGridFrame->Model().rowCount()));
            if (run.Digest)
                DigestRows(w.Positionen()->WorkDataset(), *run.Digest);
        };
        bench.Compare(QStringLiteral("the customer's %1 positions:").arg(positions).toStdString(),
                      {{"raw select of the list's statement",
                        [&](TBenchRun &run) { raw.Run(liste.Sql, liste.Values, {.Digest = run.Digest}); }},
                       {"TfrmKunart: list, footer sums", [&](TBenchRun &run) { lade(*kunart, run, "the list"); }, {},
                        2.0}});

        const TKunArtSummenFilter filter = kunart->SummenFilter();
        QStringList summeNamen;
        // The raw side binds by place: the values follow in the order KunArtSummenParameter lists
        // them, which must be the order of the markers in the statement. They are passed as whole
        // numbers, so a parameter holding text would arrive as 0.
        const QByteArray summeSql = ToAnsi(Positional(KunArtSummenSQL(filter), summeNamen));
        std::vector<QByteArray> summeWerte;
        for (const auto &[name, wert] : KunArtSummenParameter(filter))
            summeWerte.push_back(QByteArray::number(wert.toLongLong()));
        TKunArtSummen summen;
        bench.Compare(
            "the customer's summary statement:",
            {{"raw select of the summary statement",
              [&](TBenchRun &run) {
                  // Created anew in each run, so rows do not pile up over the rounds.
                  std::vector<std::pair<QString, std::vector<TBcd>>> zeilen;
                  TRawRunOptions options;
                  // Column 0 is the article number, all further columns are decimals. The values
                  // are copied out here because the next fetch overwrites the row's buffers.
                  options.OnRow = [&](const XSQLDA &row) {
                      std::vector<TBcd> werte;
                      for (short i = 1; i < row.sqld; ++i)
                          werte.push_back(RawDecimal(row.sqlvar[i]));
                      zeilen.emplace_back(RawColumnText(row.sqlvar[0]), std::move(werte));
                  };
                  // No digest is handed to Run here, unlike for the lists: the rows come in the
                  // statement's order and are digested only after sorting.
                  raw.Run(summeSql, summeWerte, options);
                  // The sort belongs to the timed work, since the model on the other side delivers
                  // its rows sorted too. Numbers run from A1000 to A1499, all of one length, so
                  // text order is also numeric order.
                  std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto &a, const auto &b) {
                      return QString::localeAwareCompare(a.first, b.first) < 0;
                  });
                  if (run.Digest)
                      for (const auto &[nr, werte] : zeilen)
                          DigestSumme(nr, werte, *run.Digest);
              }},
             {"TKunArtSummen: statement, model sorted by number",
              [&](TBenchRun &run) {
                  summen.Lesen(provider, filter);
                  if (summen.rowCount() == 0)
                      throw Exception(QStringLiteral("the summary is empty"));
                  if (run.Digest)
                      for (int i = 0; i < summen.rowCount(); ++i) {
                          const TKunArtSummen::TZeile &z = summen.Zeile(i);
                          // This order must match the statement's columns after the article
                          // number, because the raw side digests them as they come.
                          DigestSumme(z.Artikelnr, {z.Menge, z.GPreisNetto, z.Ertrag, z.EPreis}, *run.Digest);
                      }
              },
              {},
              1.5}});
        kunart->close();

        auto *artkun = GetMDIForm<TfrmArtKun>(nullptr, 0, kArtikel, false);
        // The same count as for the customer, since the block writes one position of this article
        // per turn, spread over the invoices of up to 1,000 customers.
        if (!artkun || artkun->ActiveGridFrame->Model().rowCount() != positions)
            throw Exception(QStringLiteral("the article's list is not complete"));
        const TRawStatement artikelListe = RawStatementOf(*artkun->Positionen());
        bench.Compare(QStringLiteral("the article's %1 sales positions:").arg(positions).toStdString(),
                      {{"raw select of the list's statement",
                        [&](TBenchRun &run) {
                            raw.Run(artikelListe.Sql, artikelListe.Values, {.Digest = run.Digest});
                        }},
                       {"TfrmArtKun: list, footer sums",
                        [&](TBenchRun &run) {
                            artkun->ListeLaden();
                            run.Lap("rows");
                            if (Fussleiste(*artkun->ActiveGridFrame).isEmpty())
                                throw Exception(QStringLiteral("no footer sums"));
                            run.Lap("footer sums");
                            if (run.Digest)
                                DigestRows(artkun->Positionen()->WorkDataset(), *run.Digest);
                        },
                        {},
                        2.0}});
        artkun->close();
        // No event loop runs in this program, so deletions posted by closing the windows would
        // stay pending. They are carried out here, before the company objects the windows work
        // with are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
