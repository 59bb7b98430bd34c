// export_bench: the export family next to the floor under it, on an address
// table of N rows.
//
// A company database is built through the open sequence and N addresses are
// inserted by one statement. Side by side in one run:
//   - the table-object pipe of the address object with the columns NR, NAME,
//     PLZ and ORT selected, exported to a ";"-separated text file, against a
//     hand-written reader: a raw select of the same columns in the list's
//     order (its ORDER BY) through the bare client library that writes the
//     very same bytes;
//   - for reference, the statement the pipe runs, read raw, plus a bare
//     write of the pipe's bytes;
//   - the same rows exported to an Excel file, against the ordered raw
//     select writing the same cells straight through libxlsxwriter;
//   - for reference, the object's own open of all its columns and walk over
//     the rows (what the pipe saves by reading only its columns) against
//     that statement run raw.
// The sides take turns over the rounds (benchrounds.h: medians, load); the
// result of a text export is its file's bytes, of an Excel export the rows
// it wrote, of a read the rows read.
//
//   export_bench [rows [IBObjects|DBExpress [rounds]]]   rows default 100000,
//                rounds 3
//
// Goal: each export within 2x of the hand-written reader.

#include "benchcompany.h"
#include "benchrawselect.h"
#include "benchrounds.h"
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
// The columns in the pipe's order, the rows in the list's.
const QByteArray kOrderedSelect = "select NAME, PLZ, ORT, NR from ADRESSEN K order by K.NR collate ISO8859_1";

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

// A text cell of the workbook from the program's 8-bit text.
void WriteXlsxCell(lxw_worksheet *sheet, qsizetype row, qsizetype column, QByteArrayView text)
{
    const QByteArray utf8 = FromAnsi(text.toByteArray()).toUtf8();
    worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(), nullptr);
}

// The text of a VARCHAR column of a fetched row, empty for NULL.
QByteArrayView RawText(const XSQLVAR &column)
{
    if ((column.sqltype & ~1) != SQL_VARYING)
        throw std::runtime_error("the raw reader expects text columns");
    if (*column.sqlind != 0)
        return {};
    const auto *text = reinterpret_cast<const PARAMVARY *>(column.sqldata);
    return QByteArrayView(reinterpret_cast<const char *>(text->vary_string), text->vary_length);
}

// A hand-written reader of the list: the ordered select, each row's fields
// joined by ";", the rows by CR LF, the file written in one go.
void RawCsv(TRawSelect &raw, const QString &file)
{
    QByteArray bytes;
    bool first = true;
    raw.Run(kOrderedSelect, {}, {.OnRow = [&](const XSQLDA &row) {
                if (!first)
                    bytes += "\r\n";
                first = false;
                for (short c = 0; c < row.sqld; ++c) {
                    if (c > 0)
                        bytes += ';';
                    bytes += RawText(row.sqlvar[c]);
                }
            }});
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw std::runtime_error("raw write failed");
}

// The same reader writing the cells straight through libxlsxwriter; the
// rows written.
qsizetype RawXlsx(TRawSelect &raw, const QString &file)
{
    lxw_workbook *book = workbook_new(QFile::encodeName(file).constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    qsizetype r = 0;
    raw.Run(kOrderedSelect, {}, {.OnRow = [&](const XSQLDA &row) {
                for (short c = 0; c < row.sqld; ++c)
                    WriteXlsxCell(sheet, r, c, RawText(row.sqlvar[c]));
                ++r;
            }});
    workbook_close(book);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("export_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "export_bench", "rows", 100000, args))
        return 2;
    return RunBench("export_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, args.Layer);
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        InsertAddresses(module->ndpMain, args.Count);
        TBench bench(IntArgument(argc, argv, 3, 3));
        std::printf("export_bench: %d addresses through %s\n", args.Count, qPrintable(args.Layer));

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
        std::printf("  the pipe's statement: %s\n", pipeStatement.Sql.trimmed().constData());
        std::printf("  the hand-written reader's: %s\n", kOrderedSelect.constData());

        const QString rawCsv = dir.FilePath(QStringLiteral("raw.csv"));
        const auto fileBytes = [](TBenchRun &run, const QString &name) {
            if (run.Digest)
                run.Digest->AddBytes(ReadBenchFile(name));
        };
        const auto rowsWritten = [](TBenchRun &run, qint64 rows) {
            if (run.Digest)
                run.Digest->AddNumber(rows);
        };
        bench.Compare("the address list to a text file:",
                      {{"ordered select, same bytes written",
                        [&](TBenchRun &run) {
                            RawCsv(raw, rawCsv);
                            fileBytes(run, rawCsv);
                        }},
                       {"table-object pipe to CSV",
                        [&](TBenchRun &run) {
                            csv.Execute();
                            fileBytes(run, csv.FileName);
                        },
                        [&] { adressen->Close(); },
                        2.0}});
        // For reference: the pipe's own statement read raw, and the file
        // written in one go.
        const QByteArray bytes = ReadBenchFile(csv.FileName);
        bench.Compare("  for reference, the pipe's statement and a bare write:",
                      {{"its statement raw + write",
                        [&](TBenchRun &run) {
                            const int rows = raw.Run(pipeStatement.Sql, pipeStatement.Values);
                            BareWrite(dir.FilePath(QStringLiteral("bare.csv")), bytes);
                            rowsWritten(run, rows);
                        }},
                       {"table-object pipe to CSV",
                        [&](TBenchRun &run) {
                            csv.Execute();
                            rowsWritten(run, csv.ExportedRows());
                        },
                        [&] { adressen->Close(); }}});
        bench.Compare("the address list to an Excel file:",
                      {{"ordered select, same cells written",
                        [&](TBenchRun &run) {
                            rowsWritten(run, RawXlsx(raw, dir.FilePath(QStringLiteral("raw.xlsx"))));
                        }},
                       {"table-object pipe to XLSX",
                        [&](TBenchRun &run) {
                            xlsx.Execute();
                            rowsWritten(run, xlsx.ExportedRows());
                        },
                        [&] { adressen->Close(); },
                        2.0}});
        // For reference: what the pipe saves by reading only its columns -
        // the object opened on all of them and walked to its end.
        CompareWithItsStatement(bench, QStringLiteral("  for reference, the object's open and walk over every row"), raw,
                                *adressen, "address object open and walk", [&] {
                                    adressen->Close();
                                    adressen->Open();
                                    int rows = 0;
                                    for (adressen->First(); !adressen->Eof(); adressen->Next())
                                        ++rows;
                                    return rows;
                                }, 0);
        return bench.ExitCode();
    });
}
