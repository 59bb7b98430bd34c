// banking_bench: a direct-debit run over N invoices (default 5000) next to
// the raw work under it.
//
// A fresh embedded company gets 1,000 customers with bank data and N posted
// invoices paid by "Lastschrift", each with its open item, written in the
// engine by one block. Then, side by side:
//   - ours: TBankingLauf in mode 0 by payment method: the invoices through
//     the document object, their addresses and open items, the check pass,
//     the DTAUS file and the stamps of documents and open items in one
//     transaction;
//   - raw: the same invoices with their addresses and first open items in
//     one select through the bare client library, then one prepared update
//     of each document's and each open item's stamp in one transaction,
//     and a bare write of the file the run wrote.
// Before each run the stamps are taken off again; both sides give the
// documents and open items they stamped (benchrounds.h: turns rotated,
// medians, load, results compared). Goal: within 3x.
//
//   banking_bench [invoices [rounds]]   rounds default 5

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/exceptions.h"
#include "db/prgdata.h"
#include "finance/bankinglauf.h"
#include "model/modelcontext.h"
#include "schema/boundstatement.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kCustomers = 1000;

void FillInvoices(const QString &file, int count)
{
    TRawConnection raw(file);
    raw.Start();
    const int base = 1000000;
    raw.ExecImmediate(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "  insert into ADRESSEN (LFDNR, ART, NR, NAME, VORNAME, BLZ, BANKKTONR) values (%3 + :i, 'K', "
        "    lpad(10000 + :i, 8), 'Kunde ' || :i, 'Vorname', 10020030 + :i, '12-' || (1000 + :i)); i = i + 1; end "
        "i = 1; "
        "while (i <= %2) do begin "
        "  insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR, KUNDENNR, NAME, DATUM, RGDATUM, "
        "    ENDBETRAG, SKONTO, ZAHLWEISE, GEBUCHT) values (%3 + %1 + :i, 'A', 4, lpad(%3 + :i, 12), "
        "    %3 + 1 + mod(:i, %1), lpad(10001 + mod(:i, %1), 8), 'Kunde ' || (1 + mod(:i, %1)), '2026-03-01', "
        "    '2026-03-01', 100 + mod(:i, 997) / 100.0, mod(:i, 3), 'Lastschrift', 'J'); "
        "  insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, DATUM, ZAHLBARBIS, AUFTRAGSWERT, GEZAHLT, "
        "    MAHNSTUFE) values (%3 + %1 + %2 + :i, 'A', %3 + %1 + :i, %3 + 1 + mod(:i, %1), '2026-03-01', "
        "    '2026-03-31', 100, 0, 0); "
        "  i = i + 1; end "
        "end")
                          .arg(kCustomers)
                          .arg(count)
                          .arg(base)
                          .toLatin1());
    raw.ExecImmediate(
        QStringLiteral("set generator GEN_LFDNR to %1").arg(base + kCustomers + 2 * count + 1).toLatin1());
    raw.Commit();
}

const char *const kRawSelect =
    "select A.LFDNR, A.AUFTRAGNR, A.KUNDENLFDNR, A.NAME, A.NAME2, A.VORNAME, A.DATUM, A.RGDATUM, A.STORNIERTAM, "
    "A.BNKUEBERGAM, A.BNKUEBERGVON, A.SKONTOTAGE, A.SKONTO, A.ENDBETRAG, A.ENDBETRAGSKONTIERBAR, A.KUNDENNR, K.NR, "
    "K.KONTOINHABER, K.BANKKTONR, K.BLZ, (select first 1 O.LFDNR from OFFPOS O where O.AUFTRAGLFDNR = A.LFDNR order "
    "by O.LFDNR) from AUFTRAG A left join ADRESSEN K on K.LFDNR = A.KUNDENLFDNR where A.ART = 'A' and A.AUFTRAGART "
    "= 4 and upper(A.ZAHLWEISE) = 'LASTSCHRIFT' order by A.AUFTRAGNR";

qint32 IntColumn(const XSQLDA &row, int column)
{
    return *reinterpret_cast<const ISC_LONG *>(row.sqlvar[column].sqldata);
}

// The raw work: the select, then the stamps by prepared updates in one transaction.
int RawRun(const QString &file, TRawSelect &select)
{
    std::vector<std::pair<QByteArray, QByteArray>> keys;
    select.Run(kRawSelect, {}, {.OnRow = [&keys](const XSQLDA &row) {
                   keys.emplace_back(QByteArray::number(IntColumn(row, 0)), QByteArray::number(IntColumn(row, 20)));
               }});
    TRawConnection raw(file);
    raw.Start();
    TRawDa in(3);
    isc_stmt_handle beleg = raw.Prepare(
        "update AUFTRAG set BNKUEBERGAM = cast(? as timestamp), BNKUEBERGVON = cast(? as varchar(3)) where LFDNR = "
        "cast(? as integer)",
        nullptr);
    isc_stmt_handle offpos =
        raw.Prepare("update OFFPOS set BNKUEBERGAM = cast(? as timestamp) where LFDNR = cast(? as integer)", nullptr);
    const QByteArray jetzt("2026-03-15 10:30:00"), von("BEN");
    short noNull = 0;
    const auto bind = [&in, &noNull](std::initializer_list<const QByteArray *> values) {
        in.Area->sqld = short(values.size());
        int i = 0;
        for (const QByteArray *value : values) {
            XSQLVAR &v = in.Area->sqlvar[i++];
            v.sqltype = SQL_TEXT + 1;
            v.sqllen = short(value->size());
            v.sqldata = const_cast<char *>(value->constData());
            v.sqlind = &noNull;
        }
    };
    for (const auto &key : keys) {
        bind({&jetzt, &von, &key.first});
        raw.Execute(beleg, in.Area);
        bind({&jetzt, &key.second});
        raw.Execute(offpos, in.Area);
    }
    raw.Drop(beleg);
    raw.Drop(offpos);
    raw.Commit();
    return int(keys.size());
}

void Unstamp(TZNDBProvider &provider)
{
    ExecBound(provider, QStringLiteral("update AUFTRAG set BNKUEBERGAM = null, BNKUEBERGVON = null"));
    ExecBound(provider, QStringLiteral("update OFFPOS set BNKUEBERGAM = null"));
}

// What both sides leave behind: every stamped document with its first open
// item and who stamped it.
void DigestStamps(TRawSelect &check, TBenchDigest &digest)
{
    check.Run("select A.LFDNR, A.BNKUEBERGVON, O.LFDNR from AUFTRAG A join OFFPOS O on O.AUFTRAGLFDNR = A.LFDNR "
              "where A.BNKUEBERGAM is not null and O.BNKUEBERGAM is not null order by A.LFDNR, O.LFDNR",
              {}, {.Digest = &digest});
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("banking_bench");
    const int invoices = IntArgument(argc, argv, 1, 5000);
    if (invoices < 1) {
        std::fprintf(stderr, "usage: banking_bench [invoices [rounds]]\n");
        return 2;
    }
    return RunBench("banking_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillInvoices(file, invoices);
        std::unique_ptr<TdmBTKV> module = MakeModule();
        module->OpenDatabaseByPrgData();
        module->CheckExistsTables();
        TZNDBProvider &provider = module->ndpMain;
        PrgData().BenutzerKuerzel = QStringLiteral("BEN");
        CreateSetupStores(provider, QStringLiteral("BEN"));
        CreateCompanyObjects(provider);
        SysSetup().WriteString(QStringLiteral("BKLABLZ"), QStringLiteral("37040044"));
        SysSetup().WriteString(QStringLiteral("BKLAKtoNr"), QStringLiteral("532013000"));
        SysSetup().WriteString(QStringLiteral("BKLAAuftraggeber"), QStringLiteral("Bench GmbH"));
        const QString dta = QStringLiteral("dtausLA.DTA");
        Finance::TBankingAuswahl auswahl;
        auswahl.Zahlweise = QStringLiteral("Lastschrift");
        TBench bench(IntArgument(argc, argv, 2, 5));
        std::printf("banking_bench: %d invoices of %d customers\n", invoices, kCustomers);

        const auto run = [&] {
            TScriptedAnswerer answers;
            answers.Answer(mrOk, QStringLiteral("Lastschriften erstellt."));
            const Finance::TBankingErgebnis ergebnis = Finance::TBankingLauf(Finance::bmLastschriften)
                                                           .Ausfuehren(auswahl, dir.FilePath(QString()), dta, nullptr);
            if (ergebnis.Anzahl != invoices)
                throw Exception(QStringLiteral("the run paid %1").arg(ergebnis.Anzahl));
        };
        const auto fresh = [&] {
            Unstamp(provider);
            QFile::remove(dir.FilePath(dta));
        };
        // The file the run writes, written in one go on the raw side.
        fresh();
        run();
        const QByteArray bytes = ReadBenchFile(dir.FilePath(dta));
        TRawSelect select(file), check(file);
        bench.Compare("the direct-debit run (file, stamps of documents and open items):",
                      {{"raw select + prepared stamp updates + bare write",
                        [&](TBenchRun &r) {
                            if (RawRun(file, select) != invoices)
                                throw std::runtime_error("the raw path missed invoices");
                            BareWrite(dir.FilePath(QStringLiteral("bare.DTA")), bytes);
                            if (r.Digest)
                                DigestStamps(check, *r.Digest);
                        },
                        fresh},
                       {"direct-debit run",
                        [&](TBenchRun &r) {
                            run();
                            if (r.Digest)
                                DigestStamps(check, *r.Digest);
                        },
                        fresh, 3.0}});
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
