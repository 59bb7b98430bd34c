// lagerbestand_bench: the stock window over many store stock rows next to
// the bare client library.
//
// A fresh embedded company gets A articles (default 10,000) in 10 stores,
// one LAGERBESTAND row per article and store (100,000 rows), written in the
// engine by one block. The stock window (TfrmLagerBestand) is made once,
// offscreen, and shows side by side (benchrounds.h):
//   - raw: the stock object's own select of those rows through the client
//     library, every column of every row read;
//   - list: "Su&che beginnen" on the list view (the rows counted up to the
//     window's threshold, the question before a large list answered Yes),
//     the rows fetched, the red
//     rows, the footer sums "Bestand" and "Warenwert" over all rows, the
//     first layout;
//   - by store: the same in "Gliederung nach &Lager": the group tree of the
//     stores with their sums, the first layout.
// Both window sides digest the rows they hold. Goal: within 2x.
//
//   lagerbestand_bench [articles [rounds]]   rounds default 5

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "articles/lagerbestandfrm.h"
#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "db/znprovider.h"
#include "forms/zngridgroupmodel.h"
#include "forms/zngridmodel.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "schema/displaydata.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QTreeView>
#include <QTableView>
#include <cstdio>
#include <memory>

namespace {

constexpr int kStores = 10;

void FillStock(const QString &file, int articles)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(
        QStringLiteral("execute block as declare a integer = 1; declare l integer; begin "
                       "l = 1; while (l <= %2) do begin "
                       "insert into LAGER (LFDNR, LAGER) values (900000 + :l, 'Lager ' || :l); l = l + 1; end "
                       "while (a <= %1) do begin "
                       "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, EKPREIS, EKMITTEL, "
                       "PREISEINHEIT) values (1000000 + :a, 'B' || :a, 'Artikel ' || :a, 'J', 2.5, mod(:a, 3), 1); "
                       "l = 1; while (l <= %2) do begin "
                       "insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, BESTANDMINDEST) values "
                       "(gen_id(GEN_LFDNR, 1), 1000000 + :a, 900000 + :l, mod(:a * :l, 17), mod(:a, 11)); "
                       "l = l + 1; end a = a + 1; end end")
            .arg(articles)
            .arg(kStores)
            .toLatin1());
    raw.Commit();
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("lagerbestand_bench");
    const int articles = IntArgument(argc, argv, 1, 10000);
    if (articles < 1) {
        std::fprintf(stderr, "usage: lagerbestand_bench [articles [rounds]]\n");
        return 2;
    }
    return RunBench("lagerbestand_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillStock(file, articles);
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows();
        TBench bench(IntArgument(argc, argv, 2, 5));
        const int rows = articles * kStores;
        std::printf("lagerbestand_bench: the stock window over %d store stock rows\n", rows);

        TFormPtr<TfrmLagerBestand> window = MakeBaseForm<TfrmLagerBestand>();
        if (!window)
            throw Exception(QStringLiteral("the stock window could not be made"));
        // The user's way: the count stops above the window's threshold, and
        // the question before a large list is answered Yes.
        TScriptedAnswerer answers;
        window->resize(1000, 700);
        window->show();
        answers.Answer(mrYes);
        window->Suche();
        const TRawStatement statement = RawStatementOf(window->Bestand());
        TRawSelect raw(file);
        const auto zeige = [&](TBenchRun &run, int tab) {
            window->Ansicht(tab);
            answers.Answer(mrYes, QStringLiteral("Soll das Ergebnis wirklich angezeigt werden?"));
            window->Suche();
            run.Lap("rows, sums");
            (tab == 0 ? static_cast<QWidget *>(window->fraGrid->GridControl())
                      : static_cast<QWidget *>(window->fraGrid->GroupTree()))
                ->grab();
            run.Lap("first layout");
            if (window->fraGrid->Model().rowCount() != rows)
                throw Exception(QStringLiteral("the window holds %1 rows").arg(window->fraGrid->Model().rowCount()));
            if (tab == 1 && window->fraGrid->GroupModel().GroupCount() != kStores)
                throw Exception(QStringLiteral("the stores are not grouped"));
            if (run.Digest)
                DigestRows(window->Bestand().WorkDataset(), *run.Digest);
        };
        bench.Compare(QStringLiteral("%1 store stock rows in the stock window:").arg(rows).toStdString(),
                      {{"raw select of its LAGERBESTAND rows",
                        [&](TBenchRun &run) {
                            TRawRunOptions options;
                            options.Digest = run.Digest;
                            if (raw.Run(statement.Sql, statement.Values, options) != rows)
                                throw Exception(QStringLiteral("the raw select missed rows"));
                        }},
                       {"list: rows, red rows, footer sums, first layout", [&](TBenchRun &run) { zeige(run, 0); },
                        {}, 2.0},
                       {"Gliederung nach Lager: group tree with sums, first layout",
                        [&](TBenchRun &run) { zeige(run, 1); }, {}, 2.0}});
        window.reset();
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
