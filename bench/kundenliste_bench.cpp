// kundenliste_bench: the customer list of the address window after its
// letter tab "*" and the answer "Ja" to the question about the many rows,
// next to the bare client library reading the same rows.
//
// A fresh embedded company gets N customers (default 50000) in one
// statement. The customer window's grid frame over its customer object,
// searching as the tab "*" does ("Teilweise am Anfang", every field empty),
// then times, the sides taking turns over the rounds (benchrounds.h):
//   - the list as the window reads it, in packets: the object opened and
//     the grid's first rows painted, against the object's very statement
//     run through the bare client library for one packet (goal: at most 2x);
//   - the same list holding every row at once (the window before it read in
//     packets): the object opened, every row held and the first rows
//     painted, against the bare read of all rows; this line shows what the
//     user waited for before, its ratio is not a goal.
// The result of a side is the rows it holds.
//
//   kundenliste_bench [customers [rounds]]   rounds default 5

#include "benchcompany.h"
#include "benchgrid.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "addresses/adressenfrm.h"
#include "addresses/adressengrid.h"
#include "db/dataset.h"
#include "db/znprovider.h"
#include "forms/zngridmodel.h"
#include "model/btobj_addresses.h"

#include <QApplication>
#include <QTableView>
#include <cstdio>
#include <stdexcept>

namespace {

void FillCustomers(TZNDBProvider &provider, int count)
{
    provider.ExecDDLMSQL(QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into ADRESSEN (LFDNR, NR, ART, NAME, VORNAME, STRASSE, PLZ, ORT, TELEFON1) values "
        "(:i, lpad(:i, 8), 'K', 'Kunde ' || lpad(mod(:i * 7919, %1), 7, '0'), 'Vorname', 'Weg ' || :i, "
        "lpad(mod(:i, 90000) + 10000, 5), 'Ort ' || mod(:i, 500), '030 ' || :i); i = i + 1; end end;\n")
                             .arg(count));
}

// The search of the letter tab "*".
void LetterTabStar(TKunde &kunde)
{
    kunde.InitFilter();
    kunde.Set_Filterart(1);
}

struct TListBench {
    TBench &Bench;
    TKunde &Kunde;
    TfraGridBase &Frame;
    TRawSelect &Raw;

    void OpenAndPaint()
    {
        Kunde.Close();
        LetterTabStar(Kunde);
        Kunde.Open();
        Frame.GridControl()->viewport()->repaint();
    }

    void Line(const char *title, int heldRows, double goal)
    {
        OpenAndPaint();
        const TRawStatement statement = RawStatementOf(Kunde);
        const int floorRows = heldRows;
        Bench.Compare(title, {{"bare client library",
                               [this, statement, floorRows](TBenchRun &run) {
                                   Raw.Run(statement.Sql, statement.Values, {.MaxRows = floorRows, .Digest = run.Digest});
                               }},
                              {"customer list",
                               [this, heldRows](TBenchRun &run) {
                                   OpenAndPaint();
                                   if (run.Digest)
                                       DigestHeldRows(Kunde.WorkDataset(), heldRows, *run.Digest);
                               },
                               {},
                               goal}});
    }
};

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("kundenliste_bench");
    const int count = IntArgument(argc, argv, 1, 50000);
    const int rounds = IntArgument(argc, argv, 2, 5);
    if (count < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: kundenliste_bench [customers [rounds]]\n");
        return 2;
    }
    return RunBench("kundenliste_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        {
            std::unique_ptr<TdmBTKV> built = BuildCompany();
            FillCustomers(built->ndpMain, count);
        }
        // The grid reads the company's captions of the free fields.
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows();
        TBench bench(rounds);
        const int packet = TfrmAdressen::AdressenListenPaket;
        std::printf("kundenliste_bench: %d customers, letter tab \"*\", packets of %d\n", count, packet);
        TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
        kunde->EnableFetchDynamic(packet);
        TRawSelect raw(file);
        {
            std::unique_ptr<TfraGridQG5Kunden> frame(TfraGridBase::GetGridFrame<TfraGridQG5Kunden>(nullptr, kunde.get()));
            frame->resize(1200, 700);
            frame->show();
            TListBench list{bench, *kunde, *frame, raw};
            list.OpenAndPaint();
            if (frame->Model().rowCount() != std::min(count, packet))
                throw std::runtime_error("the list did not open with one packet");
            list.Line("after \"Ja\", until the first rows are painted:", std::min(count, packet), 2.0);
            frame->DestroyStep();
        }
        {
            kunde->Close();
            kunde->DisableFetchDynamic();
            std::unique_ptr<TfraGridQG5Kunden> frame(TfraGridBase::GetGridFrame<TfraGridQG5Kunden>(nullptr, kunde.get()));
            frame->resize(1200, 700);
            frame->show();
            TListBench list{bench, *kunde, *frame, raw};
            list.Line("the same holding every row at once (before):", -1, 0);
            frame->DestroyStep();
        }
        DestroyCompanyObjects();
        FreeSetupStores();
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
