// artikelmarkieren_bench: "Artikel markieren" of a supplier's programme next
// to the bare client library.
//
// A fresh embedded company gets one supplier with A articles (default
// 100,000) whose main supplier he is. The supplier programme
// (TfrmLieferprogramm) is opened on him once, offscreen, its article list
// fetched; between the runs the user's marks are deleted (untimed). Then
// side by side (benchrounds.h):
//   - raw: the LFDNR of the supplier's articles selected, then one prepared
//     insert into MARK per article, each in a transaction of its own (a
//     cancel keeps what was marked, so each mark is committed at once);
//   - ours: "Artikel markieren" answered Yes: the marks loaded, the list
//     walked under the progress, one mark per article, the list refreshed
//     back to its row.
// Both give the user's marked article numbers. Goal: within 2x.
//
//   artikelmarkieren_bench [articles [rounds]]   rounds default 3

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "addresses/lieferprogrammfrm.h"
#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "db/znprovider.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "schema/displaydata.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kLieferant = 900001;

void FillProgramme(const QString &file, int articles)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(QStringLiteral("execute block as declare a integer = 1; begin "
                                     "insert into ADRESSEN (LFDNR, NR, ART, NAME) values (%2, 'L1', 'L', 'Lieferant'); "
                                     "while (a <= %1) do begin "
                                     "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, LIEFERANTLFDNR) values "
                                     "(1000000 + :a, 'M' || :a, 'Artikel ' || :a, %2); a = a + 1; end end")
                          .arg(articles)
                          .arg(kLieferant)
                          .toLatin1());
    raw.Commit();
}

// The supplier's articles, then one committed insert per mark.
void RawMarkieren(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    const std::vector<ISC_LONG> keys =
        raw.SelectKeys(QByteArray("select LFDNR from ARTIKEL where LIEFERANTLFDNR = ") + QByteArray::number(kLieferant));
    raw.Commit();
    raw.ExecutePerKey(
        "insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MARTIKELLFDNR) values (gen_id(GEN_LFDNR, 1), 'TST', 'J', ?)",
        keys);
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("artikelmarkieren_bench");
    const int articles = IntArgument(argc, argv, 1, 100000);
    if (articles < 1) {
        std::fprintf(stderr, "usage: artikelmarkieren_bench [articles [rounds]]\n");
        return 2;
    }
    return RunBench("artikelmarkieren_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillProgramme(file, articles);
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows();
        TZNDBProvider &provider = module->ndpMain;
        SetFormRightCheck([](int) { return true; });
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("artikelmarkieren_bench: a supplier with %d articles\n", articles);

        auto *window = GetMDIForm<TfrmLieferprogramm>(nullptr, 0, kLieferant, false);
        if (!window)
            throw Exception(QStringLiteral("the supplier programme could not be opened"));
        window->Artikel()->Last();
        TScriptedAnswerer answers;
        TRawSelect reader(file);
        const auto marken = [&](TBenchRun &run) {
            if (run.Digest)
                reader.Run("select MARTIKELLFDNR from MARK where BENUTZERKUERZEL = 'TST' and MARTIKELLFDNR is not "
                           "null order by 1",
                           {}, {.Digest = run.Digest});
        };
        const auto loeschen = [&] { provider.ExecDDLSQL(QStringLiteral("delete from MARK")); };
        bench.Compare(QStringLiteral("%1 articles of the supplier marked:").arg(articles).toStdString(),
                      {{"raw select + one committed insert per article",
                        [&](TBenchRun &run) {
                            RawMarkieren(file);
                            marken(run);
                        },
                        loeschen},
                       {"Artikel markieren",
                        [&](TBenchRun &run) {
                            answers.Answer(mrYes, QStringLiteral("Sollen jetzt alle angezeigten Artikel markiert"));
                            window->ArtikelMarkieren();
                            marken(run);
                        },
                        loeschen, 2.0}});
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
