// briefanreden_bench: the bulk update of the letter salutations
// ("Alle Briefanreden aktualisieren") next to the bare client library.
//
// A fresh embedded company gets N addresses (default 100,000), each "Herr
// Name<i>", customers and suppliers by turns with their numbers repeated
// across both. Before every run (untimed) one address in ten holds an old
// letter salutation and the others the one the program builds. Side by side
// (benchrounds.h):
//   - raw: one select of LFDNR, the six name fields and BRIEFANREDE, the
//     letter salutation built by the same cached salutation list, and a
//     prepared update of each differing row, each in its own transaction;
//   - program: BriefanredenAktualisieren, pages of 50 addresses by record
//     number through the address object, each differing address posted in
//     its own transaction.
// The result is the number of rows written and every address's letter
// salutation afterwards. Goal: within 2x.
//
//   briefanreden_bench [addresses [rounds]]   rounds default 3

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "model/modelcontext.h"
#include "options/briefanredenlauf.h"
#include "schema/btglobalsmod.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <ibase.h>
#include <memory>
#include <vector>

namespace {

void FillAddresses(const QString &file, int addresses)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(
        QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into ADRESSEN (LFDNR, ART, NR, ANREDE, NAME) values (1000000 + :i, "
                       "iif(mod(:i, 2) = 0, 'K', 'L'), lpad(:i / 2 + 1, 8), 'Herr', 'Name' || :i); "
                       "i = i + 1; end end")
            .arg(addresses)
            .toLatin1());
    raw.Commit();
}

// One address in ten with an old letter salutation, the others with the built one.
void ResetSalutations(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate("update ADRESSEN set BRIEFANREDE = iif(mod(LFDNR, 10) = 0, 'Alt', "
                      "'Sehr geehrter Herr ' || NAME) where LFDNR >= 1000000");
    raw.Commit();
}

struct TToDo {
    int Lfdnr;
    QByteArray Briefanrede;
};

// The floor: one read, the salutations built, each differing row updated in its own transaction.
int RawUpdate(const QString &file)
{
    std::vector<TToDo> todo;
    TRawSelect select(file);
    TRawRunOptions options;
    options.OnRow = [&todo](const XSQLDA &row) {
        const QString soll = BTGBrAnrede().GenerateBriefAnrede(
            RawColumnText(row.sqlvar[1]), RawColumnText(row.sqlvar[2]), RawColumnText(row.sqlvar[3]),
            RawColumnText(row.sqlvar[4]), RawColumnText(row.sqlvar[5]), RawColumnText(row.sqlvar[6]));
        if (soll == RawColumnText(row.sqlvar[7]))
            return;
        int lfdnr = 0;
        std::memcpy(&lfdnr, row.sqlvar[0].sqldata, sizeof lfdnr);
        todo.push_back({lfdnr, ToAnsi(soll)});
    };
    select.Run("select LFDNR, ANREDE, TITEL, VORNAME, NAME, NAME2, NAME3, BRIEFANREDE from ADRESSEN", {}, options);
    TRawConnection raw(file);
    raw.Start();
    isc_stmt_handle update = raw.Prepare("update ADRESSEN set BRIEFANREDE = ?, GEAENDERTAM = current_timestamp, "
                                         "GEAENDERTVON = 'TST' where LFDNR = ?",
                                         nullptr);
    raw.Commit();
    TRawDa in(2);
    in.Area->sqld = 2;
    short notNull = 0;
    for (TToDo &row : todo) {
        XSQLVAR &text = in.Area->sqlvar[0];
        text.sqltype = SQL_TEXT;
        text.sqllen = short(row.Briefanrede.size());
        text.sqldata = row.Briefanrede.data();
        text.sqlind = &notNull;
        XSQLVAR &key = in.Area->sqlvar[1];
        key.sqltype = SQL_LONG;
        key.sqllen = sizeof row.Lfdnr;
        key.sqldata = reinterpret_cast<char *>(&row.Lfdnr);
        key.sqlind = &notNull;
        raw.Start();
        raw.Execute(update, in.Area);
        raw.Commit();
    }
    raw.Start();
    raw.Drop(update);
    raw.Commit();
    return int(todo.size());
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("briefanreden_bench");
    const int addresses = IntArgument(argc, argv, 1, 100000);
    if (addresses < 1) {
        std::fprintf(stderr, "usage: briefanreden_bench [addresses [rounds]]\n");
        return 2;
    }
    return RunBench("briefanreden_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillAddresses(file, addresses);
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows(false);
        TScriptedAnswerer strict; // no question may come up while the clock runs
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("briefanreden_bench: %d addresses, one in ten to rewrite\n", addresses);
        // Each side's result: the rows it wrote, then every letter salutation.
        const auto result = [&file, addresses](TBenchRun &run, int written) {
            if (written != addresses / 10)
                throw Exception(QStringLiteral("%1 addresses written").arg(written));
            if (!run.Digest)
                return;
            run.Digest->AddNumber(written);
            TRawSelect check(file);
            TRawRunOptions options;
            options.Digest = run.Digest;
            check.Run("select LFDNR, BRIEFANREDE from ADRESSEN order by LFDNR", {}, options);
        };
        bench.Compare(QStringLiteral("%1 addresses, %2 letter salutations rewritten:")
                          .arg(addresses)
                          .arg(addresses / 10)
                          .toStdString(),
                      {{"raw select of the names, prepared update of each differing row",
                        [&](TBenchRun &run) { result(run, RawUpdate(file)); }, [&file] { ResetSalutations(file); }},
                       {"BriefanredenAktualisieren, pages of 50",
                        [&](TBenchRun &run) {
                            result(run, BriefanredenAktualisieren([](int) {}, [] { return true; }));
                        },
                        [&file] { ResetSalutations(file); }, 2.0}});
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
