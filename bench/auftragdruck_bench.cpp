// auftragdruck_bench: the sales window's print run ("alle aufgelisteten
// Aufträge" printed as invoices) next to the bare postings on the same
// documents.
//
// A fresh embedded company holds N unposted invoices (default 1,000) of 100
// customers, each with two lines of two stock-keeping articles. Side by
// side, every run on the invoices unposted again (stock bookings, open
// items and stamps removed, stock reset):
//   - floor: for each invoice in one transaction of its own, the posting
//     engine's AtrArtBuchen and AtrOpoBuchen called directly;
//   - ours: TAuftragDruckLauf::DruckePos(4) with selection 2 over the list
//     object, the print dialog a recording fake: the run reads the list,
//     posts stock, dates, open item and printed flag of each invoice in a
//     transaction of its own and hands the keys over.
// Both give the posted invoices with their open items and the stock.
//
//   auftragdruck_bench [invoices [rounds]]   rounds default 3
//
// Goal: ours within 1.3x of the floor.

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "documents/atrbsteinstellungen.h"
#include "documents/auftragdruck.h"
#include "documents/druckenbeleg.h"
#include "forms/znformrights.h"
#include "model/btobj_documents.h"
#include "model/modelcontext.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "schema/boundstatement.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QScopeGuard>
#include <cstdio>

namespace {

// FillInvoices spreads the invoices over these customers with mod(:i, kCustomers). Raising the
// number past 990 would push customer ids, which start at kBase + 11, into the invoice ids, which
// start at kBase + 1001.
constexpr int kCustomers = 100;
// All fixed LFDNR values count up from here: the store at kBase, the articles at + 1 and + 2,
// customers from + 11, invoices from + 1001, and the lines after the last invoice. With 1,000
// invoices these run from 1001001 to 1002000 and their lines from 1002002 to 1004001, so no two
// ranges meet.
constexpr int kBase = 1000000;

// Writes the test data over a bare connection, past the document objects, so invoices start with
// GEBUCHT 'N' and no posting rows. The tables must already exist and count must be at least 1.
void FillInvoices(const QString &file, int count)
{
    TRawConnection raw(file);
    raw.Start();
    // One block runs the loops inside the engine instead of sending a statement per row. %1 is the
    // customer count, %2 the invoice count and %3 kBase. Customer number and key must move
    // together: invoice 1 gets key kBase + 12 and number 10002, both customer 2, while invoice 100
    // wraps round to customer 1. The amounts agree as well: 1 x 10 plus 2 x 5 is 20 net, 19 % of
    // that is 3.80, which gives 23.80.
    raw.ExecImmediate(QStringLiteral(
                          "execute block as declare i integer = 1; begin "
                          "insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                          "(gen_id(GEN_LFDNR, 1), ' 1', 19, 16, '2007-01-01'); "
                          "insert into LAGER (LFDNR, LAGER) values (%3, 'Hauptlager'); "
                          "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, "
                          "RESERVIERT, BESTELLT, SERIENNRAKTIV, STEUERSATZ, EKPREIS, VK1, LAGERLFDNR) values "
                          "(%3 + 1, 'A1', 'Artikel 1', 'J', 'J', 0, 0, 0, 'N', ' 1', 6, 10, %3); "
                          "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, "
                          "RESERVIERT, BESTELLT, SERIENNRAKTIV, STEUERSATZ, EKPREIS, VK1, LAGERLFDNR) values "
                          "(%3 + 2, 'A2', 'Artikel 2', 'J', 'J', 0, 0, 0, 'N', ' 1', 3, 5, %3); "
                          "while (i <= %1) do begin "
                          "  insert into ADRESSEN (LFDNR, ART, NR, NAME) values (%3 + 10 + :i, 'K', lpad(10000 + :i, "
                          "    8), 'Kunde ' || :i); i = i + 1; end "
                          "i = 1; "
                          "while (i <= %2) do begin "
                          "  insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR, KUNDENNR, NAME, DATUM, "
                          "    STEUERINKL, ENDBETRAG, STEUER1, STEUER2, ENDBETRAG1NETTO, ENDBETRAGSKONTIERBAR, ZAHLUNGIN, "
                          "    GEBUCHT, RESERVIERT, ERLEDIGT) values (%3 + 1000 + :i, 'A', 4, lpad(:i, 12), %3 + 11 + "
                          "    mod(:i, %1), lpad(10001 + mod(:i, %1), 8), 'Kunde', '2026-03-01', 'N', 23.80, 3.80, 0, "
                          "    20, 23.80, 14, 'N', 'N', 'N'); "
                          "  insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, "
                          "    MENGE, EPREIS, GPREIS, GPREISNETTO, PREISEINHEIT, RABATT, STEUERSATZ, POSITIONBUCHEN, "
                          "    ARTGEBUCHT, ARTRESERVIERT, SERIENNRAKTIV, LAGERLFDNR, PREISANZEIGEN, POSITIONANZEIGEN) "
                          "    values (%3 + 1000 + %2 + 2 * :i, %3 + 1000 + :i, 100, 'Pos', %3 + 1, 'A1', 'Artikel 1', 1, "
                          "    10, 10, 10, 1, 0, ' 1', 'J', 'N', 'N', 'N', %3, 'J', 'J'); "
                          "  insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, "
                          "    MENGE, EPREIS, GPREIS, GPREISNETTO, PREISEINHEIT, RABATT, STEUERSATZ, POSITIONBUCHEN, "
                          "    ARTGEBUCHT, ARTRESERVIERT, SERIENNRAKTIV, LAGERLFDNR, PREISANZEIGEN, POSITIONANZEIGEN) "
                          "    values (%3 + 1001 + %2 + 2 * :i, %3 + 1000 + :i, 200, 'Pos', %3 + 2, 'A2', 'Artikel 2', "
                          "    2, 5, 10, 10, 1, 0, ' 1', 'J', 'N', 'N', 'N', %3, 'J', 'J'); "
                          "  i = i + 1; end "
                          "end")
                          .arg(kCustomers)
                          .arg(count)
                          .arg(kBase)
                          .toLatin1());
    // The rows above carry fixed ids, so the generator has to be moved past them or later inserts
    // drawing from it could hit a taken key. The highest line id is kBase + 1001 + 3 * count; for
    // 1,000 invoices that is 1004001, and the generator is set to 1004010.
    raw.ExecImmediate(QStringLiteral("set generator GEN_LFDNR to %1").arg(kBase + 1000 + 3 * count + 10).toLatin1());
    // The module that main opens afterwards sees the rows only once they are committed.
    raw.Commit();
}

// Every invoice unposted again: postings, open items, stamps and stock gone.
void Unpost(TZNDBProvider &provider)
{
    // No statement has a where clause, because the company holds nothing but the bench documents.
    // The four emptied tables get no rows from FillInvoices either, so empty is their starting
    // state. A further table or column changed by posting must be reset here too, or later rounds
    // would start from different data.
    for (const char *sql :
         {"delete from OFFPOS", "delete from FIBU", "delete from ARTBUCH", "delete from LAGERBESTAND",
          "update ATRPOS set ARTGEBUCHT = 'N', ARTRESERVIERT = 'N'",
          "update ARTIKEL set BESTAND = 0, RESERVIERT = 0, UMSATZ = 0",
          "update AUFTRAG set GEBUCHT = 'N', RESERVIERT = 'N', ERLEDIGT = 'N', OPANGELEGT = 'N', ATRTYP4 = 'N', "
          "RGDATUM = null"})
        provider.ExecDDLSQL(QLatin1String(sql));
}

// Feeds the outcome of a run into the digest by which the two sides are compared. Both queries are
// ordered, so equal data gives equal row sequences.
void DigestPostings(TRawSelect &check, TBenchDigest &digest)
{
    // The inner join drops an invoice without an open item and repeats one that has two, so either
    // case changes the digest. The open item's own LFDNR is not selected, since each run creates
    // those rows anew.
    check.Run("select A.LFDNR, A.GEBUCHT, O.AUFTRAGSWERT from AUFTRAG A join OFFPOS O on O.AUFTRAGLFDNR = A.LFDNR "
              "order by A.LFDNR",
              {}, {.Digest = &digest});
    check.Run("select LFDNR, BESTAND from ARTIKEL order by LFDNR", {}, {.Digest = &digest});
}

} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so this call has to come
    // before it.
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("auftragdruck_bench");
    const int invoices = IntArgument(argc, argv, 1, 1000);
    // Checked before RunBench, so a bad count ends the program before a company is built.
    if (invoices < 1) {
        std::fprintf(stderr, "usage: auftragdruck_bench [invoices [rounds]]\n");
        return 2;
    }
    return RunBench("auftragdruck_bench", [&] {
        // Declared first and therefore destroyed last: the folder outlives the module and the
        // check connection that use the database file in it.
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        // The module that built the company is already destroyed at the end of its block, and the
        // next one opens the database only after this fill has committed.
        FillInvoices(file, invoices);
        std::unique_ptr<TdmBTKV> module = MakeModule();
        module->OpenDatabaseByPrgData();
        module->CheckExistsTables();
        TZNDBProvider &provider = module->ndpMain;
        PrgData().BenutzerKuerzel = QStringLiteral("BEN");
        CreateSetupStores(provider, QStringLiteral("BEN"));
        CreateCompanyObjects(provider);
        // Declared after module, so it also runs before module is destroyed, while the provider
        // still exists. It covers the exception path too, such as the throw for a wrong print
        // count.
        const auto frei = qScopeGuard([] {
            DestroyCompanyObjects();
            FreeSetupStores();
        });
        // Serial numbers are not checked: the lines have none.
        SysSetup().WriteString(QStringLiteral("AtrRGSernrBuch"), QStringLiteral("N"));
        // Grants every form right, so the result does not depend on rights data. The previous
        // check is kept and put back by the guard below.
        const TFormRightCheck vorher = SetFormRightCheck([](int) { return true; });
        const auto rechte = qScopeGuard([vorher] { SetFormRightCheck(vorher); });
        TAuftragEinstellungen einstellungen;
        // Loaded after the setup value above is written, and once for all rounds, outside both
        // measured bodies.
        einstellungen.Load(SysSetup(), UserSetup());
        TAtrBstNamen namen;
        namen.Load();
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("auftragdruck_bench: %d invoices of %d customers, two lines each\n", invoices, kCustomers);

        // Opened on the file instead of the provider, so the digest is read independently of the
        // objects being measured.
        TRawSelect check(file);
        const auto fresh = [&provider] { Unpost(provider); };
        bench.Compare("all listed invoices printed as RG (stock, open item, flags):",
                      {{"AtrArtBuchen + AtrOpoBuchen per invoice",
                        [&](TBenchRun &r) {
                            TZNObjHandle<TAuftrag> beleg = TAuftrag::GetObjHandle();
                            beleg->Open();
                            // AtrOpoBuchen is handed to BelegBuchen as a callable instead of
                            // following it, which keeps the stock and the open item of an invoice
                            // in one transaction. The lambda refers to beleg itself and so works
                            // on the invoice the loop stands on.
                            for (beleg->First(); !beleg->Eof(); beleg->Next())
                                BelegBuchen(*beleg, QStringLiteral("B"), false,
                                            [&] { AtrOpoBuchen(*beleg, true, false); });
                            if (r.Digest)
                                DigestPostings(check, *r.Digest);
                        },
                        fresh},
                       {"DruckePos(4), alle aufgelisteten",
                        [&](TBenchRun &r) {
                            TZNObjHandle<TAuftrag> liste = TAuftrag::GetObjHandle();
                            liste->Open();
                            // The run holds only a plain pointer to the list, so liste is declared
                            // first and outlives it.
                            TAuftragDruckLauf lauf(einstellungen, namen);
                            lauf.Liste = liste.get();
                            lauf.PrintSelektion = 2;
                            int gedruckt = 0;
                            // The fake owns the job it is given and frees it on return; only the
                            // number of keys is kept. The count is assigned, not added up.
                            lauf.Drucken = [&gedruckt](const QString &, std::unique_ptr<TDruckenAuftrag> d, bool) {
                                gedruckt = d->LfdnrListe.GetCount();
                            };
                            lauf.DruckePos(4, false);
                            // A run that skipped invoices would look fast, so it must fail here.
                            // Since the last hand-over counts, all keys have to arrive together:
                            // two jobs of 500 for 1,000 invoices would leave 500 and throw.
                            if (gedruckt != invoices)
                                throw Exception(QStringLiteral("the run printed %1").arg(gedruckt));
                            if (r.Digest)
                                DigestPostings(check, *r.Digest);
                        },
                        fresh, 1.3}});
        return bench.ExitCode();
    });
}
