// druckbeleg_bench: an invoice printed from the database next to the same
// rows printed from memory.
//
// A company database is built through the open sequence and holds one
// invoice of N positions, each with two serial numbers. Side by side in one
// run, both to PDF through the report engine with the standard invoice form:
//   - ours: TDruckenAuftrag over the stored invoice (document, addresses,
//     positions, serial numbers, the running totals and texts it computes);
//   - the floor: print data over the same positions read by one raw select
//     (the serial numbers joined in), offering the same names with the
//     values already in place.
// Both sides give the pages of their PDF and the texts laid out on each
// (benchrounds.h: turns rotated, medians, load, results compared).
//
//   druckbeleg_bench [positions [rounds]]   positions default 300, rounds 3
//
// Goal: ours within 2x of the floor.

#include "benchcompany.h"
#include "benchprint.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "documents/druckenbeleg.h"
#include "model/modelcontext.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printwindows/standardformulare/standardformulare.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <cstdio>

namespace {

void InsertInvoice(TZNDBProvider &provider, int positions)
{
    provider.ExecSQLWithTransaction(
        QStringLiteral(
            "execute block as declare p integer = 1; begin "
            "insert into ADRESSEN (LFDNR, ART, NR, NAME, STRASSE, PLZ, ORT, LAND) values (1, 'K', '10001', "
            "'Meier Bau', 'Gartenweg 5', '54321', 'Beispielstadt', 'D'); "
            "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, KUNDENLFDNR, KUNDENNR, NAME, STRASSE, PLZ, "
            "ORT, LAND, STEUERINKL, ZAHLUNGIN) values (10, 'A', 4, lpad('4711', 12), date '2026-12-12', 1, '10001', "
            "'Meier Bau', 'Gartenweg 5', '54321', 'Beispielstadt', 'D', 'N', 14); "
            "while (p <= %1) do begin "
            "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELNR, BEZEICHNUNG, TEXT, MENGE, "
            "MENGENEINHEIT, EPREIS, GPREIS, PREISEINHEIT, RABATT, STEUERSATZ, POSITIONANZEIGEN, PREISANZEIGEN, "
            "SERIENNRAKTIV) values (1000 + :p, 10, :p, 'Pos', 'A-' || :p, 'Router Modell ' || :p, "
            "iif(mod(:p, 5) = 0, 'Farbe: blau', ''), 2, 'Stk', 12.5, 25, 1, 0, ' 1', 'J', 'J', 'J'); "
            "insert into ARTSERNR (LFDNR, SERIENNR, ATRPOSLFDNR) values (100000 + :p * 2, "
            "'S' || :p || 'A', 1000 + :p); "
            "insert into ARTSERNR (LFDNR, SERIENNR, ATRPOSLFDNR) values (100001 + :p * 2, "
            "'S' || :p || 'B', 1000 + :p); "
            "p = p + 1; end end")
            .arg(positions));
}

// The positions with their serial numbers, every value as text (the
// number, the memo and the list of serial numbers cast by the engine).
const char *const kFloorSelect =
    "select cast(P.POS as varchar(12)), P.ARTIKELNR, P.BEZEICHNUNG, cast(P.TEXT as varchar(4000)), "
    "cast(P.MENGE as varchar(32)), P.MENGENEINHEIT, cast(P.EPREIS as varchar(32)), cast(P.GPREIS as varchar(32)), "
    "P.STEUERSATZ, cast((select list(S.SERIENNR, ', ') from ARTSERNR S where S.ATRPOSLFDNR = P.LFDNR) as "
    "varchar(4000)) from ATRPOS P where P.AUFTRAGLFDNR = 10 order by P.POS";

// Every name the document's print data offers, as constants; the rows set
// the values the form shows of a position.
class TFloorDrucken : public TCustomDrucken {
public:
    TFloorDrucken(const TCustomDrucken &names, std::vector<QStringList> rows)
        : TCustomDrucken(QStringLiteral("L")), FRows(std::move(rows))
    {
        SingleMaster = true;
        for (const auto &item : names.Items()) {
            if (dynamic_cast<const TLLGrafikItem *>(item.get())) {
                Add<TLLGrafikItem>(item->IsVariable, item->IsField, item->Name, nullptr);
                continue;
            }
            TLLConstItem *copy = Add<TLLConstItem>(item->IsVariable, item->IsField, item->Name, item->Get_TEXT(),
                                                   item->LLType ? item->LLType : LL_TEXT);
            copy->HasWae = item->HasWae;
            copy->HasBarcode = item->HasBarcode;
            FByName[item->Name.toUpper()] = copy;
        }
    }
    // The engine may open the rows more than once: the running total starts anew each time.
    void OpenDetail() override
    {
        FSumme = TBcd();
        Zeile(0);
    }
    void NextDetail() override { Zeile(FRow + 1); }
    bool EOFDetail() override { return FRow >= int(FRows.size()); }
    int RecordCountDetail() override { return int(FRows.size()); }

private:
    void Set(const char *name, const QString &value)
    {
        if (TLLConstItem *item = FByName.value(QString::fromUtf8(name).toUpper()))
            item->Value = value;
    }
    void Zeile(int row)
    {
        FRow = row;
        if (EOFDetail())
            return;
        QStringList r = FRows[size_t(row)];
        FSumme += TBcd::Parse(r[7]);
        Set("PosDruck", r[0]);
        Set("ARTIKELNR", r[1]);
        Set("Bezeichnung", r[2]);
        const QString serien = QStringLiteral("Serien-Nr.: ") + r[9];
        Set("Text", r[3].isEmpty() ? serien : r[3] + QChar(0xB6) + serien);
        Set("MENGE", r[4].replace(u'.', u','));
        Set("MENGENEINHEIT", r[5]);
        Set("EPreis_Netto", r[6].replace(u'.', u','));
        Set("GPreis_Netto", r[7].replace(u'.', u','));
        Set("EPREIS", r[6]);
        Set("GPREIS", r[7]);
        Set("STEUERSATZ", r[8]);
        Set("TextPos", QStringLiteral("false"));
        Set("Übertrag", FSumme.ToString(-1, u','));
        Set("ÜbertragBlock", FSumme.ToString(-1, u','));
        Set("Übertrag_Netto", FSumme.ToString(-1, u','));
        Set("ÜbertragBlock_Netto", FSumme.ToString(-1, u','));
    }

    std::vector<QStringList> FRows;
    QHash<QString, TLLConstItem *> FByName;
    int FRow = 0;
    TBcd FSumme;
};

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("druckbeleg_bench");
    const int positions = IntArgument(argc, argv, 1, 300);
    if (positions < 1) {
        std::fprintf(stderr, "usage: druckbeleg_bench [positions [rounds]]\n");
        return 2;
    }
    return RunBench("druckbeleg_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        InsertInvoice(provider, positions);
        CreateSetupStores(provider, QStringLiteral("SYS"));
        CreateCompanyObjects(provider);

        TBriefFormular rechnung;
        for (const TBriefFormular &formular : StandardFormulare())
            if (formular.Modul == QLatin1String("AtrLRG"))
                rechnung = formular;
        TBenchPdfPrint printer(dir, QStringLiteral("AtrLRG"), BriefProjekt(rechnung));
        const QString pdf = printer.PdfFile();
        auto print = [&printer](TCustomDrucken &drucken) { printer.Print(drucken); };
        // The names the floor offers, with the document's values: those of
        // the document's own print data after a print.
        TDruckenAuftrag names;
        names.LfdnrListe.Add(10);
        names.ExtInit(4);
        print(names);
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("druckbeleg_bench: an invoice of %d positions with 2 serial numbers each to PDF\n", positions);
        bench.Compare("the invoice printed to PDF:",
                      {{"raw select + rows from memory",
                        [&](TBenchRun &run) {
                            std::vector<QStringList> rows;
                            TRawSelect raw(file);
                            raw.Run(kFloorSelect, {}, {.OnRow = [&rows](const XSQLDA &row) {
                                        QStringList values;
                                        for (int i = 0; i < row.sqld; ++i)
                                            values << RawColumnText(row.sqlvar[i]);
                                        rows.push_back(values);
                                    }});
                            TFloorDrucken floorDrucken(names, std::move(rows));
                            print(floorDrucken);
                            if (run.Digest)
                                DigestPages(pdf, printer.Pages(), *run.Digest);
                        },
                        [&] { QFile::remove(pdf); }},
                       {"TDruckenAuftrag from the database",
                        [&](TBenchRun &run) {
                            TDruckenAuftrag drucken;
                            drucken.LfdnrListe.Add(10);
                            drucken.ExtInit(4);
                            print(drucken);
                            if (run.Digest)
                                DigestPages(pdf, printer.Pages(), *run.Digest);
                        },
                        [&] { QFile::remove(pdf); }, 2.0}});
        return bench.ExitCode();
    });
}
