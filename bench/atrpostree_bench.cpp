// atrpostree_bench: the positions tree's totals and the posting of an
// invoice next to the bare client library.
//
// A fresh embedded company gets one invoice of N lines (default 500) at the
// keys " 1" (19 %) and " 2" (7 %), some with a discount, some not eligible
// for the cash discount, written in the engine. Then, side by side
// (benchrounds.h: turns rotated, medians, load, results compared):
//   - tree: LoadFromDB (every line read into the tree, the totals computed
//     without writing), SummenCalc(true) and the post of the document row;
//   - rows: ExtGPreisCalc over the rows of the positions object;
//   - raw: one aggregate select of the same sums per key and one update of
//     the document row through the client library, one transaction, the
//     amounts exact and rounded as the program rounds them.
// Each side starts from a document without totals and gives every total it
// wrote (the 14 columns). Goal: tree and rows within 2x of raw.
// Then the saving and stock posting of a 20-line invoice: 20 lines taken
// into the tree before the clock runs, then the document row and the lines
// saved and the document posted (BelegBuchen), against the statements that
// work runs (the lines inserted and the document updated; per line the
// article locked and written, its booking and its store stock written and
// the line updated; the document marked posted), written out by hand and
// run by the client library in one transaction. Each side gives of its
// invoice the posted state, the amount, the lines and the stock bookings.
// Last the same invoice of a customer posted with its open item and
// accounting lines (AtrOpoBuchen inside the posting's transaction, FibuAktiv
// "J", one line per position) against the same statements plus those of the
// open item, the address, the 20 accounting lines and the document's stamp.
// Goal: within 2x.
//
//   atrpostree_bench [lines [rounds]]   rounds default 5

#include "benchbeleg.h"
#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/bcd.h"
#include "base/codepage.h"
#include "base/decimalplaces.h"
#include "base/exceptions.h"
#include "db/prgdata.h"
#include "db/znprovider.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "posting/atrpostree.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "posting/postingservices.h"
#include "schema/boundstatement.h"
#include "schema/btsetupobj.h"
#include "schema/displaydata.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QHash>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kBeleg = 700000;
constexpr int kPostingLines = 20;
constexpr int kKunde = 900000;

// The columns of the document the totals go to, in the order the raw side
// writes them and the check reads them.
const char *const kTotalColumns[] = {
    "ENDBETRAG",       "ENDBETRAGSKONTIERBAR", "STEUER1",         "STEUER2",
    "ENDBETRAG0NETTO", "ENDBETRAG1NETTO",      "ENDBETRAG2NETTO", "ENDBETRAG3NETTO",
    "ENDBETRAG1NETTOSKONTIERBAR", "ENDBETRAG2NETTOSKONTIERBAR", "RABATTGESAMT", "GEWICHT",
    "PROVISIONSBETRAG", "ERTRAG"};

// The tax rate of each key at the document's date, and the company's
// decimals: what the program holds in memory before it adds, read once
// before the clock.
struct TRawRates {
    QHash<QByteArray, TBcd> Prozent;
    int Dez = 2;
};

TRawRates ReadRawRates(TRawSelect &select, int beleg)
{
    TRawRates rates;
    select.Run("select S.STEUERSATZ, iif(S.GUELTIGAB is null or A.DATUM >= S.GUELTIGAB, S.STEUER, S.STEUERALT) "
               "from STSATZ S, AUFTRAG A where A.LFDNR = " + QByteArray::number(beleg),
               {}, {.OnRow = [&rates](const XSQLDA &row) {
                   rates.Prozent.insert(ToAnsi(RawColumnText(row.sqlvar[0])), RawDecimal(row.sqlvar[1]));
               }});
    // The company keeps one figure for all three; the floor assumes it.
    const TDecimalPlaces &dez = DecimalPlaces();
    if (dez.DezStGPreis != dez.DezStPreis || dez.DezStGPreis != dez.DezStMenge)
        throw Exception(QStringLiteral("the raw totals assume one number of decimals"));
    rates.Dez = dez.DezStGPreis;
    return rates;
}

// The sums per key and the document update through the client library,
// the amounts exact as the program computes them on a document without tax
// included: every line's amounts rounded to the company's decimals before
// they are added (its discount from quantity, price and percentage, price
// unit 1 as on every line here), the tax per rate class on the unrounded
// line totals and rounded once, the final amounts the rounded sums plus
// their tax. The keys' classes come from their rates (" 1" and " 2" set
// the first two; a key at 0 percent counts as tax-free; the document has no
// key of a third rate).
void RawTotals(TRawConnection &raw, const TRawRates &rates)
{
    raw.Start();
    const QByteArray dez = QByteArray::number(rates.Dez);
    constexpr int kColumns = 9;
    TRawDa out(kColumns);
    isc_stmt_handle select = raw.Prepare(
        "select STEUERSATZ, sum(GPREIS), sum(iif(SKONTIERBAR = 'J', GPREIS, 0)), sum(round(GPREIS, " + dez +
            ")), sum(iif(SKONTIERBAR = 'J', round(GPREIS, " + dez + "), 0)), sum(round(ERTRAG, " + dez +
            ")), sum(round(PROVISIONSBETRAG, " + dez + ")), sum(round(GEWICHTPROSTUECK * MENGE, " + dez +
            ")), sum(round(cast(MENGE * EPREIS as numeric(18, 6)) * cast(RABATT as numeric(18, 4)) / 100, " + dez +
            ")) from ATRPOS where AUFTRAGLFDNR = " + QByteArray::number(kBeleg) +
            " and PREISANZEIGEN = 'J' and POSITIONANZEIGEN = 'J' and coalesce(ART, 'Pos') not in ('ZS', 'ZSB', "
            "'AP') group by STEUERSATZ",
        out.Area);
    std::vector<std::vector<char>> buffers(kColumns, std::vector<char>(64));
    std::vector<short> nulls(kColumns);
    for (int i = 0; i < kColumns; ++i) {
        out.Area->sqlvar[i].sqldata = buffers[size_t(i)].data();
        out.Area->sqlvar[i].sqlind = &nulls[size_t(i)];
    }
    raw.Execute(select);
    const TBcd r1 = rates.Prozent.value(" 1"), r2 = rates.Prozent.value(" 2");
    const auto gleich = [](const TBcd &a, const TBcd &b) { return a.Round(2) == b.Round(2); };
    TBcd steuer[3], steuerSk[3], netto[4], nettoSk[3], summe, summeSk, ertrag, provision, gewicht, rabatt;
    while (raw.Fetch(select, out.Area)) {
        const auto sum = [&out](int i) { return RawDecimal(out.Area->sqlvar[i]); };
        const TBcd p = rates.Prozent.value(ToAnsi(RawColumnText(out.Area->sqlvar[0])));
        const int klasse = gleich(p, r1) ? 1 : gleich(p, r2) ? 2 : 0;
        if (p.IsZero())
            netto[0] += sum(3);
        if (klasse > 0) {
            netto[klasse] += sum(3);
            nettoSk[klasse] += sum(4);
            steuer[klasse] += sum(1) * p / TBcd(100);
            steuerSk[klasse] += sum(2) * p / TBcd(100);
        }
        summe += sum(3);
        summeSk += sum(4);
        ertrag += sum(5);
        provision += sum(6);
        gewicht += sum(7);
        rabatt += sum(8);
    }
    raw.Drop(select);
    for (int k : {1, 2}) {
        steuer[k] = steuer[k].Round(rates.Dez);
        steuerSk[k] = steuerSk[k].Round(rates.Dez);
    }
    const TBcd values[] = {summe + steuer[1] + steuer[2], summeSk + steuerSk[1] + steuerSk[2], steuer[1], steuer[2],
                           netto[0], netto[1], netto[2], netto[3], nettoSk[1], nettoSk[2], rabatt, gewicht,
                           provision, ertrag};
    QByteArray update = "update AUFTRAG set ";
    for (size_t i = 0; i < std::size(kTotalColumns); ++i)
        update += QByteArray(i ? ", " : "") + kTotalColumns[i] + " = " + values[i].ToString().toLatin1();
    raw.ExecImmediate(update + " where LFDNR = " + QByteArray::number(kBeleg));
    raw.Commit();
}

// The document's written totals, emptied before each side runs and read
// back into the digest after its checking run.
void ClearTotals(TRawConnection &raw, int beleg)
{
    QByteArray update = "update AUFTRAG set ";
    for (size_t i = 0; i < std::size(kTotalColumns); ++i)
        update += QByteArray(i ? ", " : "") + kTotalColumns[i] + " = null";
    raw.Start();
    raw.ExecImmediate(update + " where LFDNR = " + QByteArray::number(beleg));
    raw.Commit();
}

struct TTree {
    TZNObjHandle<TAtrBst> Beleg = TAtrBst::GetObjHandle();
    TZNObjHandle<TQAtrpos> Positionen = TQAtrpos::GetObjHandle();
    TAPRootNode Root;

    explicit TTree(int beleg)
    {
        Beleg->OpenLfdnr(beleg);
        Positionen->Set_FltAuftragLfdnr(beleg);
        Root.Bst = Beleg.get();
        Root.Atrpos = Positionen.get();
        Root.LoadSetupData();
    }
};

// ---- the 20-line invoice -----------------------------------------------------------------------------

void FillArticles(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                     "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, "
                                     "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV, STEUERSATZ, "
                                     "LAGERLFDNR, VK1) values (800000 + :i, 'P' || :i, 'Artikel ' || :i, 'J', 'N', 0, "
                                     "0, 0, 'N', ' 1', 600000, 10); i = i + 1; end end")
                          .arg(kPostingLines)
                          .toLatin1());
    raw.Commit();
}

int NewInvoice(TZNDBProvider &provider, int number)
{
    const int lfdnr = kBeleg + number;
    provider.ExecDDLSQL(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, "
                                       "GEBUCHT, RESERVIERT, ERLEDIGT) values (%1, 'A', 4, '%2', '2026-12-12', 'N', "
                                       "'N', 'N', 'N')")
                            .arg(lfdnr)
                            .arg(QString::number(number).rightJustified(12)));
    return lfdnr;
}

// Ours: 20 lines taken into the tree (before the clock, as the user enters
// them); the caller times the saving and posting.
std::unique_ptr<TTree> TreeInvoice(int beleg)
{
    auto tree = std::make_unique<TTree>(beleg);
    tree->Positionen->Open();
    tree->Root.LoadFromDB();
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    bool declined = false;
    TAPNode *line = tree->Root.FirstAPChild();
    for (int i = 1; i <= kPostingLines; ++i) {
        if (i > 1)
            line = tree->Root.AddAPChild(&tree->Root, true);
        artikel->OpenLfdnr(800000 + i);
        line->WriteArtikel(artikel.get(), false, declined, true);
    }
    return tree;
}

// Ours, timed by the caller: the document row and the lines saved, the
// document posted (with its open item and accounting lines when asked).
void PostTree(TTree &tree, bool offenerPosten)
{
    tree.Root.SummenCalc(true);
    tree.Beleg->Post();
    tree.Root.SaveToDB();
    TCustomAtrBst &b = *tree.Beleg;
    const auto op = [&b] { AtrOpoBuchen(b, true, false); };
    if (!BelegBuchen(b, QStringLiteral("B"), false, offenerPosten ? std::function<void()>(op) : nullptr))
        throw Exception(QStringLiteral("not posted"));
}

// Raw: the statements of the same work, prepared, in one transaction.
void RawOpenItem(TRawConnection &raw, const QByteArray &key);

void RawInvoice(TRawConnection &raw, int beleg, bool offenerPosten = false)
{
    raw.Start();
    TRawDa lockOut(1);
    char lockValue[8] = {};
    short lockNull = 0;
    const QByteArray key = QByteArray::number(beleg);
    for (int i = 1; i <= kPostingLines; ++i) {
        const QByteArray a = QByteArray::number(800000 + i);
        raw.ExecImmediate("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, "
                          "MENGE, EPREIS, GPREIS, GPREISNETTO, PREISEINHEIT, STEUERSATZ, POSITIONBUCHEN, "
                          "POSITIONANZEIGEN, PREISANZEIGEN, LAGERLFDNR, SKONTIERBAR) values (gen_id(GEN_LFDNR, 1), " +
                          key + ", " + QByteArray::number(i * 100) + ", 'Pos', " + a + ", 'P', 'Artikel', 1, 10, 10, "
                          "10, 1, ' 1', 'J', 'J', 'J', 600000, 'J')");
    }
    raw.ExecImmediate("update AUFTRAG set ENDBETRAG = 238, STEUER1 = 38, ENDBETRAG1NETTO = 200 where LFDNR = " + key);
    for (int i = 1; i <= kPostingLines; ++i) {
        const QByteArray a = QByteArray::number(800000 + i);
        isc_stmt_handle lock = raw.Prepare("select LFDNR from ARTIKEL where LFDNR = " + a + " with lock", lockOut.Area);
        lockOut.Area->sqlvar[0].sqldata = lockValue;
        lockOut.Area->sqlvar[0].sqlind = &lockNull;
        raw.Execute(lock);
        while (raw.Fetch(lock, lockOut.Area)) {
        }
        raw.Drop(lock);
        raw.ExecImmediate("update ARTIKEL set BESTAND = BESTAND - 1, LETZTERVERKAUF = current_date where LFDNR = " + a);
        raw.ExecImmediate("insert into ARTBUCH (LFDNR, ARTIKELLFDNR, ATRBSTLFDNR, BUCHUNGSART, BUCHUNGSDATUM, "
                          "BEWEGUNG, BESTANDNEU, BESTANDLAGERNEU, LAGERLFDNR) values (gen_id(GEN_LFDNR, 1), " +
                          a + ", " + key + ", 'AZ', current_date, -1, -1, -1, 600000)");
        raw.ExecImmediate("update or insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, "
                          "BESTANDMINDEST) values (gen_id(GEN_LFDNR, 1), " +
                          a + ", 600000, -1, 0) matching (ARTIKELLFDNR, LAGERLFDNR)");
        raw.ExecImmediate("update ATRPOS set ARTGEBUCHT = 'J', MONAT = 12, JAHR = 2026 where AUFTRAGLFDNR = " + key +
                          " and ARTIKELLFDNR = " + a);
    }
    raw.ExecImmediate("update AUFTRAG set GEBUCHT = 'J', RESERVIERT = 'N' where LFDNR = " + key);
    if (offenerPosten)
        RawOpenItem(raw, key);
    raw.Commit();
}

// What the two lines compare: the document's written totals, and of a
// posted invoice its lines, its state, its amount and its stock bookings.
void DigestTotals(TRawSelect &check, int beleg, TBenchDigest &digest)
{
    QByteArray select = "select ";
    for (size_t i = 0; i < std::size(kTotalColumns); ++i)
        select += QByteArray(i ? ", " : "") + kTotalColumns[i];
    check.Run(select + " from AUFTRAG where LFDNR = " + QByteArray::number(beleg), {}, {.Digest = &digest});
}

void DigestPosted(TRawSelect &check, int beleg, TBenchDigest &digest)
{
    const QByteArray key = QByteArray::number(beleg);
    check.Run("select GEBUCHT, ENDBETRAG, (select count(*) from ATRPOS where AUFTRAGLFDNR = A.LFDNR), (select "
              "count(*) from ARTBUCH where ATRBSTLFDNR = A.LFDNR), (select count(*) from OFFPOS where AUFTRAGLFDNR = "
              "A.LFDNR), (select count(*) from FIBU where AUFTRAGLFDNR = A.LFDNR) from AUFTRAG A where LFDNR = " + key,
              {}, {.Digest = &digest});
}

// The open item, the address's last invoice, one accounting line per
// position with its revenue account, the document's stamp.
void RawOpenItem(TRawConnection &raw, const QByteArray &key)
{
    const QByteArray kunde = QByteArray::number(kKunde);
    raw.ExecImmediate("insert into OFFPOS (LFDNR, AUFTRAGLFDNR, KUNDENLFDNR, ART, BARRECHNUNG, AUFTRAGSWERT, SKONTO, "
                      "SKONTOBETRAG, SKONTOBIS, SKONTOTAGE, OFFENERBETRAG, GEZAHLT, GUTSCHRIFT, DATUM, RGDATUM, "
                      "ZAHLBARBIS, ZAHLUNGIN, JAHR, MONAT, WOCHE, QUARTAL) values (gen_id(GEN_LFDNR, 1), " + key +
                      ", " + kunde + ", 'A', 'N', 238, 2, 4.76, '2026-12-22', 10, 233.24, 0, 0, current_date, "
                      "'2026-12-12', '2027-01-11', 30, 2026, 12, 50, 4)");
    raw.ExecImmediate("update AUFTRAG set OPANGELEGT = 'J' where LFDNR = " + key);
    raw.ExecImmediate("update ADRESSEN set LETZTERECHNUNG = '2026-12-12' where LFDNR = " + kunde);
    for (int i = 1; i <= kPostingLines; ++i) {
        const QByteArray a = QByteArray::number(800000 + i);
        raw.ExecImmediate("insert into FIBU (LFDNR, DATUM, AUFTRAGLFDNR, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, "
                          "HABENKTO, SOLLKTOART, HABENKTOART, STEUERSATZ, STEUERPROZENT, STEUERBETRAG, NETTO, BRUTTO, "
                          "SKONTOPROZENT, FAELLIG, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON) values "
                          "(gen_id(GEN_LFDNR, 1), '2026-12-12', " + key + ", 'KD-RG', 'AR1', 'RG 1 vom 12.12.2026', "
                          "'19000', '8400', 'D', 'S', ' 1', 19, 1.9, 10, 11.9, 0, '2027-01-11', current_timestamp, "
                          "'TST', current_timestamp, 'TST')");
        raw.ExecImmediate("update ATRPOS set ERTRAGSKTO = '8400' where AUFTRAGLFDNR = " + key +
                          " and ARTIKELLFDNR = " + a);
    }
    raw.ExecImmediate("update AUFTRAG set FIBUUEBERGAM = current_timestamp, FIBUUEBERGVON = 'TST' where LFDNR = " +
                      key);
}

// The customer the open items are made for, the revenue account of the key.
void FillCustomer(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NRKTO, LAND) values (%1, '9000', 'K', "
                                     "'19000', 'D')")
                          .arg(kKunde)
                          .toLatin1());
    raw.ExecImmediate("update STSATZ set ERLOESKTO = '8400'");
    raw.Commit();
}

int NewCustomerInvoice(TZNDBProvider &provider, int number)
{
    const int lfdnr = NewInvoice(provider, number);
    provider.ExecDDLSQL(QStringLiteral("update AUFTRAG set KUNDENLFDNR = %1, KUNDENNR = '9000', SKONTO = 2, "
                                       "SKONTOTAGE = 10, ZAHLUNGIN = 30 where LFDNR = %2")
                            .arg(kKunde)
                            .arg(lfdnr));
    return lfdnr;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("atrpostree_bench");
    const int lines = IntArgument(argc, argv, 1, 500);
    if (lines < 1) {
        std::fprintf(stderr, "usage: atrpostree_bench [lines [rounds]]\n");
        return 2;
    }
    return RunBench("atrpostree_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillDocument(file, lines, kBeleg);
        FillArticles(file);
        FillCustomer(file);
        std::unique_ptr<TdmBTKV> module = MakeModule();
        module->OpenDatabaseByPrgData();
        module->CheckExistsTables();
        TZNDBProvider &provider = module->ndpMain;
        CreateSetupStores(provider, QStringLiteral("TST"));
        CreateCompanyObjects(provider);
        LoadDisplayData();
        TBench bench(IntArgument(argc, argv, 2, 5));
        std::printf("atrpostree_bench: one invoice of %d lines\n", lines);

        TRawConnection rawConnection(file);
        TRawSelect check(file);
        const TRawRates rates = ReadRawRates(check, kBeleg);
        std::unique_ptr<TTree> tree;
        const auto freshTree = [&] {
            tree.reset();
            ClearTotals(rawConnection, kBeleg);
            tree = std::make_unique<TTree>(kBeleg);
        };
        const auto checkTotals = [&](TBenchRun &run) {
            if (run.Digest)
                DigestTotals(check, kBeleg, *run.Digest);
        };
        bench.Compare(
            QStringLiteral("the totals of %1 lines computed and written to the document:").arg(lines).toStdString(),
            {{"raw aggregate select + update",
              [&](TBenchRun &run) {
                  RawTotals(rawConnection, rates);
                  checkTotals(run);
              },
              [&] { ClearTotals(rawConnection, kBeleg); }},
             {"LoadFromDB + SummenCalc(true) + post",
              [&](TBenchRun &run) {
                  tree->Positionen->Open();
                  tree->Root.LoadFromDB();
                  tree->Root.SummenCalc(true);
                  tree->Beleg->Post();
                  if (tree->Root.ChildCount() != lines)
                      throw Exception(QStringLiteral("the tree holds %1 lines").arg(tree->Root.ChildCount()));
                  checkTotals(run);
              },
              freshTree, 2.0},
             {"ExtGPreisCalc",
              [&](TBenchRun &run) {
                  tree->Positionen->Open();
                  ExtGPreisCalc(*tree->Beleg, *tree->Positionen, false);
                  checkTotals(run);
              },
              freshTree, 2.0}});
        tree.reset();

        // Each run a new invoice: the tree takes its 20 lines before the
        // clock, as the user enters them; the raw side's invoice is empty.
        // The articles keep stock and have none: the user keeps the
        // quantities the stock check asks about, as in the document editor.
        PostingServices().BestandPruefen = [](qint64, const TBcd &) { return true; };
        int number = 10;
        const auto comparePosting = [&](const std::string &title, bool offenerPosten) {
            const auto newInvoice = [&] {
                return offenerPosten ? NewCustomerInvoice(provider, number++) : NewInvoice(provider, number++);
            };
            int beleg = 0;
            std::unique_ptr<TTree> invoice;
            const auto checkPosted = [&](TBenchRun &run) {
                if (run.Digest)
                    DigestPosted(check, beleg, *run.Digest);
            };
            bench.Compare(title, {{"its statements run raw in one transaction",
                                   [&](TBenchRun &run) {
                                       RawInvoice(rawConnection, beleg, offenerPosten);
                                       checkPosted(run);
                                   },
                                   [&] { beleg = newInvoice(); }},
                                  {"through the tree, saved and posted",
                                   [&](TBenchRun &run) {
                                       PostTree(*invoice, offenerPosten);
                                       checkPosted(run);
                                   },
                                   [&] {
                                       invoice.reset();
                                       beleg = newInvoice();
                                       invoice = TreeInvoice(beleg);
                                   },
                                   2.0}});
        };
        comparePosting(QStringLiteral("a %1-line invoice saved and posted:").arg(kPostingLines).toStdString(), false);
        // The same invoice of a customer, posted with its open item and its
        // accounting lines.
        SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("J"));
        comparePosting("the same posted with open item and accounting lines:", true);
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
