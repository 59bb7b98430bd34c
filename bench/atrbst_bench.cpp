// atrbst_bench: opening a large document in the document editor next to the
// bare client library.
//
// A fresh embedded company gets one invoice of N lines (default 1,000) and
// an empty one. An editor window (a plain subclass of TfrmAtrBst on the
// sales document object) is made once; then, side by side (benchrounds.h):
//   - editor: the window shows the large invoice: the document row, its
//     positions object opened, the positions tree loaded, the tree's model
//     reset for the view, the totals line, and the positions view's first
//     layout and paint, offscreen;
//   - raw: the positions object's own select of the invoice's ATRPOS rows
//     through the client library, every column of every row read.
// Before each run the window shows the empty invoice. Both sides digest the
// rows they read. Goal: within 3x.
//
//   atrbst_bench [lines [rounds]]   rounds default 5

#include "benchbeleg.h"
#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/exceptions.h"
#include "db/znprovider.h"
#include "documents/atrbst.h"
#include "documents/atrposgrid.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "posting/atrpostree.h"
#include "schema/displaydata.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

constexpr int kBeleg = 700000;
constexpr int kLeer = 700001;

// The large invoice and an empty one.
void FillDocuments(const QString &file, int lines)
{
    FillDocument(file, lines, kBeleg);
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, "
                                     "GEBUCHT, RESERVIERT, ERLEDIGT) values (%1, 'A', 4, '           2', "
                                     "'2026-12-12', 'N', 'N', 'N', 'N')")
                          .arg(kLeer)
                          .toLatin1());
    raw.Commit();
}

// The sales side of the editor with no figures of its own.
class TfrmBenchAuftrag : public TfrmAtrBst {
public:
    TCustomQAtrpos &Positionen() const { return *FPositionen; }

protected:
    void StartCreate() override
    {
        FIsAuftrag = true;
        FAuftrag = TAuftrag::GetObjHandle();
        SetAtrBst(FAuftrag.get());
        TfrmAtrBst::StartCreate();
    }
    void AfterCreate() override
    {
        TfrmAtrBst::AfterCreate();
        FPositionen = APRoot()->Atrpos;
    }
    void DoPrintSumme(const TBcd &) override {}

private:
    TZNObjHandle<TAuftrag> FAuftrag;
    TCustomQAtrpos *FPositionen = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("atrbst_bench");
    const int lines = IntArgument(argc, argv, 1, 1000);
    if (lines < 1) {
        std::fprintf(stderr, "usage: atrbst_bench [lines [rounds]]\n");
        return 2;
    }
    return RunBench("atrbst_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillDocuments(file, lines);
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows();
        TBench bench(IntArgument(argc, argv, 2, 5));
        std::printf("atrbst_bench: one invoice of %d lines opened in the document editor\n", lines);

        TFormPtr<TfrmBenchAuftrag> window = MakeBaseForm<TfrmBenchAuftrag>();
        if (!window)
            throw Exception(QStringLiteral("the editor window could not be made"));
        window->resize(1000, 700);
        window->show();
        window->OpenAtrBstByLfdnr(kBeleg);
        const TRawStatement statement = RawStatementOf(window->Positionen().ZNDBQuery());
        TRawSelect raw(file);

        bench.Compare(
            QStringLiteral("a document of %1 positions opened:").arg(lines).toStdString(),
            {{"raw select of its ATRPOS rows",
              [&](TBenchRun &run) {
                  TRawRunOptions options;
                  options.Digest = run.Digest;
                  if (raw.Run(statement.Sql, statement.Values, options) != lines)
                      throw Exception(QStringLiteral("the raw select missed rows"));
              }},
             {"editor: row, positions, tree, model, first layout",
              [&](TBenchRun &run) {
                  window->OpenAtrBstByLfdnr(kBeleg);
                  run.Lap("tree loaded");
                  window->vstAtrpos->grab();
                  run.Lap("first layout");
                  if (window->APRoot()->ChildCount() != lines)
                      throw Exception(QStringLiteral("the tree holds %1 lines").arg(window->APRoot()->ChildCount()));
                  if (run.Digest)
                      DigestRows(window->Positionen().WorkDataset(), *run.Digest);
              },
              [&] { window->OpenAtrBstByLfdnr(kLeer); }, 3.0}});
        window.reset();
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
