// export_bench: the export family next to the floor under it, on an address
// table of N rows.
//
// A company database is built through the open sequence and N addresses are
// inserted by one statement. Side by side in one run:
//   - the table-object pipe of the address object with the columns NR, NAME,
//     PLZ and ORT selected, exported to a ";"-separated text file, against a
//     hand-written reader: a raw select of the same columns in the list's
//     order (its ORDER BY) through the bare client library that writes the
//     very same bytes (checked: the run fails when the files differ);
//   - for reference, the raw select without ORDER BY plus a bare write of
//     the pipe's bytes, and the statement the pipe runs raw plus that write;
//   - for the reading, the object's own open and walk over the rows against
//     the raw select;
//   - the same rows exported to an Excel file, against the ordered raw
//     select writing the same cells straight through libxlsxwriter (and, for
//     reference, the unordered select plus those cells).
// Each line is the median of the rounds.
//
//   export_bench [rows [IBObjects|DBExpress [rounds]]]   rows default 100000,
//                rounds 3
//
// Goal: each export within 2x of the hand-written reader.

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

// The same cells straight through libxlsxwriter: every line of the text
// export split into its four fields.
double BareXlsx(const QString &file, const QList<QByteArray> &lines)
{
    return Milliseconds([&] {
        lxw_workbook *book = workbook_new(QFile::encodeName(file).constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        for (qsizetype r = 0; r < lines.size(); ++r) {
            const QList<QByteArray> fields = lines[r].split(';');
            for (qsizetype c = 0; c < fields.size(); ++c)
                WriteXlsxCell(sheet, r, c, fields[c].trimmed());
        }
        workbook_close(book);
    });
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
double RawCsv(TRawSelect &raw, const QString &file)
{
    return Milliseconds([&] {
        QByteArray bytes;
        bool first = true;
        raw.Run(kOrderedSelect, {}, nullptr, -1, [&](const XSQLDA &row) {
            if (!first)
                bytes += "\r\n";
            first = false;
            for (short c = 0; c < row.sqld; ++c) {
                if (c > 0)
                    bytes += ';';
                bytes += RawText(row.sqlvar[c]);
            }
        });
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            throw std::runtime_error("raw write failed");
    });
}

// The same reader writing the cells straight through libxlsxwriter.
double RawXlsx(TRawSelect &raw, const QString &file)
{
    return Milliseconds([&] {
        lxw_workbook *book = workbook_new(QFile::encodeName(file).constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        qsizetype r = 0;
        raw.Run(kOrderedSelect, {}, nullptr, -1, [&](const XSQLDA &row) {
            for (short c = 0; c < row.sqld; ++c)
                WriteXlsxCell(sheet, r, c, RawText(row.sqlvar[c]));
            ++r;
        });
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
    SetUpBenchApplication("export_bench");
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
        std::printf("  the pipe's statement: %s\n", pipeStatement.Sql.trimmed().constData());
        std::printf("  the hand-written reader's: %s\n", kOrderedSelect.constData());

        std::vector<double> ourCsv, ourXlsx, rawCsv, rawXlsx, rawSelect, pipeSelect, bareWrite, bareXlsx, objectWalk;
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
            const QString rawFile = dir.FilePath(QStringLiteral("raw.csv"));
            rawCsv.push_back(RawCsv(raw, rawFile));
            rawXlsx.push_back(RawXlsx(raw, dir.FilePath(QStringLiteral("raw.xlsx"))));
            const QByteArray bytes = ReadBenchFile(csv.FileName);
            if (ReadBenchFile(rawFile) != bytes)
                throw std::runtime_error("the hand-written reader wrote other bytes than the pipe");
            bareWrite.push_back(BareWrite(dir.FilePath(QStringLiteral("bare.csv")), bytes));
            bareXlsx.push_back(BareXlsx(dir.FilePath(QStringLiteral("bare.xlsx")), bytes.split('\n')));
        }
        if (csv.ExportedRows() != args.Count || xlsx.ExportedRows() != args.Count)
            throw std::runtime_error("the exports wrote a different number of rows");
        PrintLine("table-object pipe to CSV", Median(ourCsv), "ordered select, same bytes", Median(rawCsv));
        PrintLine("(reference)", Median(ourCsv), "unordered select + write", Median(rawSelect) + Median(bareWrite));
        PrintLine("(reference)", Median(ourCsv), "its statement raw + write", Median(pipeSelect) + Median(bareWrite));
        PrintLine("(the object's open and walk)", Median(objectWalk), "raw select", Median(rawSelect));
        PrintLine("table-object pipe to XLSX", Median(ourXlsx), "ordered select, same cells", Median(rawXlsx));
        PrintLine("(reference)", Median(ourXlsx), "unordered select + cells", Median(rawSelect) + Median(bareXlsx));
        PrintLine("(reference)", Median(ourXlsx), "its statement + cells", Median(pipeSelect) + Median(bareXlsx));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "export_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
