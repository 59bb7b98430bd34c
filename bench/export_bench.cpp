// export_bench: the export family next to the floor under it, on an address
// table of N rows.
//
// A company database is built through the open sequence and N addresses are
// inserted by one statement. Side by side in one run:
//   - the table-object pipe of the address object with the columns NR, NAME,
//     PLZ and ORT selected, exported to a ";"-separated text file, against a
//     raw select of the same columns through the bare client library plus a
//     bare write of the same bytes; and against the statement the pipe runs
//     (the object's joins and order, only these columns) raw plus the same
//     write, which is the work any reader of the list in its order does;
//   - for the reading, the object's own open and walk over the rows against
//     the raw select;
//   - the same rows exported to an Excel file, against the same raw select
//     plus the same cells written straight through libxlsxwriter.
// Each line is the median of the rounds.
//
//   export_bench [rows [IBObjects|DBExpress [rounds]]]   rows default 100000,
//                rounds 3
//
// Goal: each export within 2x of its floor.

#include "benchcompany.h"
#include "benchrawselect.h"
#include "benchsupport.h"

#include "db/znprovider.h"
#include "forms/znexportfastexcel.h"
#include "forms/znexportpipe.h"
#include "forms/znexporttext.h"
#include "model/btobj_addresses.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <xlsxwriter.h>

namespace {

const QStringList kExportColumns = {QStringLiteral("NR"), QStringLiteral("NAME"), QStringLiteral("PLZ"),
                                    QStringLiteral("ORT")};
const QByteArray kRawSelect = "select NR, NAME, PLZ, ORT from ADRESSEN";

void InsertAddresses(TZNDBProvider &provider, int count)
{
    provider.ExecSQLWithTransaction(
        QStringLiteral("execute block as declare i integer = 0; begin "
                       "while (i < %1) do begin "
                       "insert into ADRESSEN (LFDNR, NR, ART, NAME, PLZ, ORT) values "
                       "(:i + 1, :i + 100000, 'K', 'Müller ' || :i, mod(:i, 89999) + 10000, "
                       "iif(mod(:i, 3) = 0, 'Köln', 'Hamburg')); i = i + 1; end end")
            .arg(count));
}

void SelectExportColumns(TZNExportPipe &pipe)
{
    for (int i = 0; i < pipe.Count(); ++i)
        pipe.Items(i).Selected = kExportColumns.contains(pipe.Items(i).Name);
}

double BareWrite(const QString &file, const QByteArray &bytes)
{
    return Milliseconds([&] {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            throw std::runtime_error("bare write failed");
    });
}

// The same cells straight through libxlsxwriter: every line of the text
// export split into its four fields.
double BareXlsx(const QString &file, const QList<QByteArray> &lines)
{
    return Milliseconds([&] {
        lxw_workbook *book = workbook_new(QFile::encodeName(file).constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        for (qsizetype r = 0; r < lines.size(); ++r) {
            const QList<QByteArray> fields = lines[r].split(';');
            for (qsizetype c = 0; c < fields.size(); ++c) {
                const QByteArray text = FromAnsi(fields[c].trimmed()).toUtf8();
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), text.constData(), nullptr);
            }
        }
        workbook_close(book);
    });
}

void PrintLine(const char *name, double ours, const char *floorName, double floor)
{
    std::printf("  %-34s export %9.1f ms  %-26s %9.1f ms  %5.2fx\n", name, ours, floorName, floor, ours / floor);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    NameBenchApplication("export_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "export_bench", "rows", 100000, args))
        return 2;
    const int rounds = IntArgument(argc, argv, 3, 3);
    try {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, args.Layer);
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        InsertAddresses(module->ndpMain, args.Count);
        std::printf("%d addresses through %s; medians of %d rounds:\n", args.Count, qPrintable(args.Layer), rounds);

        TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
        TZNExportZNDBObjectPipe pipe;
        pipe.AddZNDBObj(adressen.get(), -1, true, QString(), true);
        SelectExportColumns(pipe);
        TZNTextExport csv;
        csv.ZNExportPipe = &pipe;
        csv.FeldTrenner = QStringLiteral(";");
        csv.DatensatzTrenner = QStringLiteral("<Zeilenumbruch>");
        csv.FileName = dir.FilePath(QStringLiteral("export.csv"));
        TZNFastExcelExport xlsx;
        xlsx.ZNExportPipe = &pipe;
        xlsx.FileName = dir.FilePath(QStringLiteral("export.xlsx"));
        TRawSelect raw(file);
        // The statement the pipe reads its rows with.
        std::vector<TField *> columnFields;
        for (int i = 0; i < pipe.Count(); ++i)
            if (auto *item = dynamic_cast<TZNExportFieldItem *>(&pipe.Items(i)); item && item->Selected)
                columnFields.push_back(item->Field());
        const TRawStatement pipeStatement = RawStatementOf(*adressen->OpenColumns(columnFields));

        std::vector<double> ourCsv, ourXlsx, rawSelect, pipeSelect, bareWrite, bareXlsx, objectWalk;
        for (int i = 0; i < rounds; ++i) {
            // What the object alone costs: open and step over every row.
            objectWalk.push_back(Milliseconds([&] {
                adressen->Close();
                adressen->Open();
                for (adressen->First(); !adressen->Eof(); adressen->Next()) {
                }
            }));
            adressen->Close();
            ourCsv.push_back(Milliseconds([&] { csv.Execute(); }));
            adressen->Close();
            ourXlsx.push_back(Milliseconds([&] { xlsx.Execute(); }));
            rawSelect.push_back(Milliseconds([&] { raw.Run(kRawSelect, {}); }));
            pipeSelect.push_back(Milliseconds([&] { raw.Run(pipeStatement.Sql, pipeStatement.Values); }));
            QFile written(csv.FileName);
            written.open(QIODevice::ReadOnly);
            const QByteArray bytes = written.readAll();
            bareWrite.push_back(BareWrite(dir.FilePath(QStringLiteral("bare.csv")), bytes));
            bareXlsx.push_back(BareXlsx(dir.FilePath(QStringLiteral("bare.xlsx")), bytes.split('\n')));
        }
        if (csv.ExportedRows() != args.Count || xlsx.ExportedRows() != args.Count)
            throw std::runtime_error("the exports wrote a different number of rows");
        PrintLine("table-object pipe to CSV", Median(ourCsv), "raw select + bare write", Median(rawSelect) + Median(bareWrite));
        PrintLine("table-object pipe to CSV", Median(ourCsv), "its statement raw + write",
                  Median(pipeSelect) + Median(bareWrite));
        PrintLine("(the object's open and walk)", Median(objectWalk), "raw select", Median(rawSelect));
        PrintLine("table-object pipe to XLSX", Median(ourXlsx), "raw select + libxlsxwriter",
                  Median(rawSelect) + Median(bareXlsx));
        PrintLine("table-object pipe to XLSX", Median(ourXlsx), "its statement + libxlsxwriter",
                  Median(pipeSelect) + Median(bareXlsx));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "export_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
