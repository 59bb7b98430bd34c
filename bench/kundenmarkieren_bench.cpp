// kundenmarkieren_bench: "alle markieren" and "alle Markierungen aufheben"
// of the customer window next to the bare client library.
//
// A fresh embedded company gets N customers (default 50,000, then 300,000
// in the same run). The customer window (TfrmKunden) is opened on it once,
// offscreen, its list showing all customers ("*"); before each run the
// user's marks are deleted, or set (untimed). Then side by side
// (benchrounds.h):
//   - raw: the same mark rows written by one insert ... select over the
//     customers in a transaction of its own; for removing, one delete and
//     then the user's marks read as the window reads them to show them (the
//     engine collects the deleted rows' old versions on the first read after
//     the delete: without that read the raw side would leave this work to
//     the untimed preparation of its next round);
//   - ours: "alle markieren" answered Yes and its report OK: one statement
//     over the list's filter, the number of listed customers, the marks
//     loaded again, the grid redrawn (likewise for removing).
// Both give the user's marked customer numbers. Goal: within 2x.
//
//   kundenmarkieren_bench [customers [more customers [rounds]]]   rounds default 3

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "addresses/kundenfrm.h"
#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "db/znprovider.h"
#include "forms/btpoolmod.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

// Customers from..to more, numbered on.
void FillCustomers(const QString &file, int from, int to)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(QStringLiteral("execute block as declare i integer = %1; begin while (i <= %2) do begin "
                                     "insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (2000000 + :i, 'K', "
                                     "lpad(:i, 8), 'Kunde ' || :i, 'Ulm'); i = i + 1; end end")
                          .arg(from)
                          .arg(to)
                          .toLatin1());
    raw.Commit();
}

void RawStatement(const QString &file, const char *sql)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(QByteArray(sql));
    raw.Commit();
}

constexpr const char *kRawMark = "insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MADRESSENLFDNR) select "
                                 "gen_id(GEN_LFDNR, 1), 'TST', 'J', LFDNR from ADRESSEN where ART = 'K'";
constexpr const char *kRawUnmark = "delete from MARK where BENUTZERKUERZEL = 'TST' and MADRESSENLFDNR is not null";

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("kundenmarkieren_bench");
    const int first = IntArgument(argc, argv, 1, 50000);
    const int second = IntArgument(argc, argv, 2, 300000);
    if (first < 1 || second < first) {
        std::fprintf(stderr, "usage: kundenmarkieren_bench [customers [more customers [rounds]]]\n");
        return 2;
    }
    return RunBench("kundenmarkieren_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows();
        TZNDBProvider &provider = module->ndpMain;
        SetFormRightCheck([](int) { return true; });
        TBench bench(IntArgument(argc, argv, 3, 3));
        TScriptedAnswerer answers;
        TRawSelect reader(file);
        const auto markenLesen = [&](TBenchRun &run) {
            reader.Run("select MADRESSENLFDNR from MARK where BENUTZERKUERZEL = 'TST' and MADRESSENLFDNR is not "
                       "null order by 1",
                       {}, {.Digest = run.Digest});
        };
        const auto marken = [&](TBenchRun &run) {
            if (run.Digest)
                markenLesen(run);
        };
        const auto loeschen = [&] { provider.ExecDDLSQL(QString::fromLatin1(kRawUnmark)); };
        const auto setzen = [&] {
            loeschen();
            provider.ExecDDLSQL(QString::fromLatin1(kRawMark));
        };

        TfrmKunden *window = nullptr;
        int filled = 0;
        for (const int customers : {first, second}) {
            FillCustomers(file, filled + 1, customers);
            filled = customers;
            std::printf("kundenmarkieren_bench: %d customers\n", customers);
            // Opening and "*" ask before they list so many.
            answers.Answer(mrYes, QStringLiteral("Einträge gefunden"));
            if (!window) {
                window = GetMDIForm<TfrmKunden>(nullptr, 0, 0, false);
                if (!window)
                    throw Exception(QStringLiteral("the customer window could not be opened"));
                answers.Answer(mrYes, QStringLiteral("Einträge gefunden"));
            }
            window->LetterTab(1);
            bench.Compare(QStringLiteral("%1 customers marked:").arg(customers).toStdString(),
                          {{"raw insert ... select of the mark rows",
                            [&](TBenchRun &run) {
                                RawStatement(file, kRawMark);
                                marken(run);
                            },
                            loeschen},
                           {"alle markieren",
                            [&](TBenchRun &run) {
                                answers.Answer(mrYes, QStringLiteral("Markierungen gesetzt"));
                                answers.Answer(mrOk, QStringLiteral("neue Markierungen wurden gesetzt"));
                                window->AlleMarkieren(true);
                                marken(run);
                            },
                            loeschen, 2.0}});
            bench.Compare(QStringLiteral("%1 customers unmarked:").arg(customers).toStdString(),
                          {{"raw delete of the mark rows",
                            [&](TBenchRun &run) {
                                RawStatement(file, kRawUnmark);
                                markenLesen(run);
                            },
                            setzen},
                           {"alle Markierungen aufheben",
                            [&](TBenchRun &run) {
                                answers.Answer(mrYes, QStringLiteral("Markierungen entfernt werden"));
                                answers.Answer(mrOk, QStringLiteral("Markierungen entfernt."));
                                window->AlleMarkieren(false);
                                marken(run);
                            },
                            setzen, 2.0}});
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The closed window parked its list for the next one: freed while
        // the application still runs, as the main window frees it when the
        // company closes.
        FreeBTPool();
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
