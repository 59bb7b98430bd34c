// atrpostree_bench: the positions tree's totals and the posting of an
// invoice next to the bare client library.
//
// A fresh embedded company gets one invoice of N lines (default 500) at the
// keys " 1" (19 %) and " 2" (7 %), written in the engine. Then, side by side
// and after a warm-up of each, medians of the rounds:
//   - tree: LoadFromDB (every line read into the tree, the totals computed
//     without writing), SummenCalc(true) and the post of the document row;
//   - rows: ExtGPreisCalc over the rows of the positions object;
//   - raw: one aggregate select of the same sums per key and one update of
//     the document row through the client library, one transaction.
// Goal: tree and rows within 2x of raw.
// Then the saving and stock posting of a 20-line invoice: 20 lines taken
// into the tree before the clock runs, then the document row and the lines
// saved and the document posted (BelegBuchen), against the statements that
// work runs (the lines inserted and the document updated; per line the
// article locked and written, its booking and its store stock written and
// the line updated; the document marked posted), written out by hand and
// run by the client library in one transaction. Goal: within 2x.
// Last the same invoice of a customer posted with its open item and
// accounting lines (AtrOpoBuchen inside the posting's transaction, FibuAktiv
// "J", one line per position) against the same statements plus those of the
// open item, the address, the 20 accounting lines and the document's stamp.
// Goal: within 2x.
//
//   atrpostree_bench [lines [rounds]]   rounds default 5

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchsupport.h"

#include "base/bcd.h"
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
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kBeleg = 700000;
constexpr int kPostingLines = 20;
constexpr int kKunde = 900000;

void FillDocument(const QString &file, int lines)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(QStringLiteral(
                          "execute block as declare i integer = 1; begin "
                          "insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                          "(gen_id(GEN_LFDNR, 1), ' 1', 19, 16, '2007-01-01'); "
                          "insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                          "(gen_id(GEN_LFDNR, 1), ' 2', 7, 7, '1983-01-01'); "
                          "insert into LAGER (LFDNR, LAGER) values (600000, 'Hauptlager'); "
                          "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                          "RESERVIERT, ERLEDIGT) values (%2, 'A', 4, '           1', '2026-12-12', 'N', 'N', 'N', "
                          "'N'); "
                          "while (i <= %1) do begin "
                          "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELNR, BEZEICHNUNG, MENGE, EPREIS, "
                          "GPREIS, GPREISNETTO, RABATT, PREISEINHEIT, STEUERSATZ, PREISANZEIGEN, POSITIONANZEIGEN, "
                          "POSITIONBUCHEN, SKONTIERBAR, EKPREIS, ERTRAG, PROVISIONSBETRAG, GEWICHTPROSTUECK) values "
                          "(gen_id(GEN_LFDNR, 1), %2, :i * 100, 'Pos', 'A' || :i, 'Zeile ' || :i, mod(:i, 7) + 1, "
                          "1.25 * :i, (mod(:i, 7) + 1) * 1.25 * :i, (mod(:i, 7) + 1) * 1.25 * :i, 0, 1, "
                          "iif(mod(:i, 2) = 0, ' 1', ' 2'), 'J', 'J', 'J', 'J', 1, 0.5, 0.1, 0.2); "
                          "i = i + 1; end end")
                          .arg(lines)
                          .arg(kBeleg)
                          .toLatin1());
    raw.Commit();
}

// The sums per key and the document update through the client library.
void RawTotals(TRawConnection &raw)
{
    raw.Start();
    TRawDa out(6);
    isc_stmt_handle select = raw.Prepare(
        "select STEUERSATZ, sum(GPREIS), sum(ERTRAG), sum(PROVISIONSBETRAG), sum(GEWICHTPROSTUECK * MENGE), "
        "sum(MENGE * EPREIS * RABATT / 100) from ATRPOS where AUFTRAGLFDNR = 700000 and PREISANZEIGEN = 'J' and "
        "POSITIONANZEIGEN = 'J' and ART in ('Pos', 'Text', 'Bem') group by STEUERSATZ",
        out.Area);
    std::vector<std::vector<char>> buffers(6, std::vector<char>(64));
    std::vector<short> nulls(6);
    for (int i = 0; i < 6; ++i) {
        out.Area->sqlvar[i].sqldata = buffers[size_t(i)].data();
        out.Area->sqlvar[i].sqlind = &nulls[size_t(i)];
    }
    raw.Execute(select);
    ISC_INT64 netto1 = 0, netto2 = 0;
    while (raw.Fetch(select, out.Area)) {
        const ISC_INT64 value = *reinterpret_cast<ISC_INT64 *>(buffers[1].data());
        (buffers[0][1] == '1' ? netto1 : netto2) = value;
    }
    raw.Drop(select);
    const double n1 = double(netto1) / 1e6, n2 = double(netto2) / 1e6;
    raw.ExecImmediate(QStringLiteral("update AUFTRAG set ENDBETRAG = %1, STEUER1 = %2, STEUER2 = %3, "
                                     "ENDBETRAG1NETTO = %4, ENDBETRAG2NETTO = %5 where LFDNR = 700000")
                          .arg(n1 * 1.19 + n2 * 1.07, 0, 'f', 2)
                          .arg(n1 * 0.19, 0, 'f', 2)
                          .arg(n2 * 0.07, 0, 'f', 2)
                          .arg(n1, 0, 'f', 2)
                          .arg(n2, 0, 'f', 2)
                          .toLatin1());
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
// them), then timed: the document row and the lines saved, the document posted.
double TreeInvoice(int beleg, bool offenerPosten = false)
{
    TTree tree(beleg);
    tree.Positionen->Open();
    tree.Root.LoadFromDB();
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    bool declined = false;
    TAPNode *line = tree.Root.FirstAPChild();
    for (int i = 1; i <= kPostingLines; ++i) {
        if (i > 1)
            line = tree.Root.AddAPChild(&tree.Root, true);
        artikel->OpenLfdnr(800000 + i);
        line->WriteArtikel(artikel.get(), false, declined, true);
    }
    return Milliseconds([&tree, offenerPosten] {
        tree.Root.SummenCalc(true);
        tree.Beleg->Post();
        tree.Root.SaveToDB();
        TCustomAtrBst &b = *tree.Beleg;
        const auto op = [&b] { AtrOpoBuchen(b, true, false); };
        if (!BelegBuchen(b, QStringLiteral("B"), false, offenerPosten ? std::function<void()>(op) : nullptr))
            throw Exception(QStringLiteral("not posted"));
    });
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

// The rows of a table that belong to the document: the bench checks that
// our side did the work it is timed for.
int Count(TZNDBProvider &provider, const char *table, int beleg)
{
    return SelectValue(provider,
                       QStringLiteral("select count(*) from %1 where AUFTRAGLFDNR = %2").arg(QLatin1String(table)).arg(beleg))
        .toInt();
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
    const int rounds = IntArgument(argc, argv, 2, 5);
    if (lines < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: atrpostree_bench [lines [rounds]]\n");
        return 1;
    }
    try {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillDocument(file, lines);
        FillArticles(file);
        FillCustomer(file);
        std::unique_ptr<TdmBTKV> module = MakeModule();
        module->OpenDatabaseByPrgData();
        module->CheckExistsTables();
        TZNDBProvider &provider = module->ndpMain;
        CreateSetupStores(provider, QStringLiteral("TST"));
        CreateCompanyObjects(provider);
        LoadDisplayData();
        std::printf("atrpostree_bench: one invoice of %d lines, %d rounds\n", lines, rounds);

        TRawConnection rawConnection(file);
        std::vector<double> tree, rows, raw;
        for (int round = 0; round <= rounds; ++round) {
            TTree t(kBeleg);
            const double o = Milliseconds([&t] {
                t.Positionen->Open();
                t.Root.LoadFromDB();
                t.Root.SummenCalc(true);
                t.Beleg->Post();
            });
            if (t.Root.ChildCount() != lines)
                throw Exception(QStringLiteral("the tree holds %1 lines").arg(t.Root.ChildCount()));
            const double e = Milliseconds([&t] {
                t.Positionen->Open();
                ExtGPreisCalc(*t.Beleg, *t.Positionen, false);
            });
            const double r = Milliseconds([&rawConnection] { RawTotals(rawConnection); });
            if (round == 0)
                continue; // warm-up
            tree.push_back(o);
            rows.push_back(e);
            raw.push_back(r);
        }
        const double o = Median(tree), e = Median(rows), r = Median(raw);
        std::printf("  LoadFromDB + SummenCalc(true) + post  %8.1f ms   ratio %5.2f\n"
                    "  ExtGPreisCalc                          %8.1f ms   ratio %5.2f\n"
                    "  raw aggregate select + update          %8.1f ms   (goal: within 2x)\n",
                    o, o / r, e, e / r, r);

        // The articles keep stock and have none: the user keeps the quantities
        // the stock check asks about, as in the document editor.
        PostingServices().BestandPruefen = [](qint64, const TBcd &) { return true; };
        std::vector<double> invoice, replay;
        for (int round = 0; round <= rounds; ++round) {
            const int ours = NewInvoice(provider, 2 * round + 10);
            const int theirs = NewInvoice(provider, 2 * round + 11);
            const double o2 = TreeInvoice(ours);
            if (Count(provider, "ATRPOS", ours) != kPostingLines)
                throw Exception(QStringLiteral("the tree saved no lines"));
            const double r2 = Milliseconds([&rawConnection, theirs] { RawInvoice(rawConnection, theirs); });
            if (round == 0)
                continue;
            invoice.push_back(o2);
            replay.push_back(r2);
        }
        const double o2 = Median(invoice), r2 = Median(replay);
        std::printf("  20-line invoice through the tree, saved and posted  %8.1f ms\n"
                    "  its statements run raw in one transaction           %8.1f ms\n"
                    "  ratio                                               %8.2f  (goal: within 2x)\n",
                    o2, r2, o2 / r2);

        SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("J"));
        std::vector<double> withItem, withItemRaw;
        for (int round = 0; round <= rounds; ++round) {
            const int ours = NewCustomerInvoice(provider, 2 * round + 100);
            const int theirs = NewCustomerInvoice(provider, 2 * round + 101);
            const double o3 = TreeInvoice(ours, true);
            if (Count(provider, "FIBU", ours) != kPostingLines || Count(provider, "OFFPOS", ours) != 1)
                throw Exception(QStringLiteral("the open item or its accounting lines are missing"));
            const double r3 = Milliseconds([&rawConnection, theirs] { RawInvoice(rawConnection, theirs, true); });
            if (round == 0)
                continue;
            withItem.push_back(o3);
            withItemRaw.push_back(r3);
        }
        const double o3 = Median(withItem), r3 = Median(withItemRaw);
        std::printf("  the same posted with open item and accounting lines  %8.1f ms\n"
                    "  its statements run raw in one transaction           %8.1f ms\n"
                    "  ratio                                               %8.2f  (goal: within 2x)\n",
                    o3, r3, o3 / r3);
        DestroyCompanyObjects();
        FreeSetupStores();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "atrpostree_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
