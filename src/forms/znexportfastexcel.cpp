/*
 * Builds a workbook with libxlsxwriter and saves it through TSaveFile. Open prepares target,
 * workbook, sheet and formats; FRow and FCol then name the next cell, counted from 1, with each
 * field moving one column on and each title or row one line down. Nothing reaches the target until
 * Close, which turns the workbook into bytes, writes and commits them.
 */
#include "forms/znexportfastexcel.h"

#include "base/bcd.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/savefile.h"
#include "base/zdstr.h"
#include "forms/xlsxworkbook.h"
#include "forms/znexportitem.h"

#include <xlsxwriter.h>

namespace {

constexpr int FastExcelMaxText = 255;

[[noreturn]] void FastExcelFailed(const QString &fileName, const QString &cause)
{
    throw EWriteError(Format(QStringLiteral("Die Datei %s kann nicht geschrieben werden.\r\n%s"), {fileName, cause}));
}

} // namespace

TZNFastExcelExport::TZNFastExcelExport() = default;

TZNFastExcelExport::~TZNFastExcelExport() = default;

double TZNFastExcelExport::NumberOf(const QString &text)
{
    TBcd value;
    QString digits = text.trimmed();
    // Dots are dropped as thousands separators and the comma is the decimal sign: "1.234,56"
    // becomes "1234,56" and so 1234.56.
    digits.remove(u'.');
    return TBcd::TryParse(digits, value, u',') ? value.ToDouble() : 0.0;
}

bool TZNFastExcelExport::Open()
{
    auto target = std::make_unique<TSaveFile>(FileName);
    target->Open();
    auto workbook = std::make_unique<TXlsxWorkbook>();
    if (workbook->WorkFolderMissing())
        throw EFCreateError(Format(QStringLiteral("Die Datei %s kann nicht erstellt werden.\r\n%s"),
                                   {FileName, workbook->Error()}));
    if (!workbook->Book())
        throw EFCreateError(Format(QStringLiteral("Die Datei %s kann nicht erstellt werden."), {FileName}));
    // A null name makes libxlsxwriter choose the default sheet name.
    const QByteArray sheetName = WorksheetName().toUtf8();
    // Nothing of a book without its sheet is wanted: it goes with its object.
    FSheet = workbook_add_worksheet(workbook->Book(), sheetName.isEmpty() ? nullptr : sheetName.constData());
    if (!FSheet)
        throw EFCreateError(Format(QStringLiteral("Das Arbeitsblatt %s kann nicht angelegt werden."), {WorksheetName()}));
    // The position in this array is the alignment's integer value, by which AlignmentFormat picks
    // the format.
    const lxw_format_alignments horizontal[3] = {LXW_ALIGN_LEFT, LXW_ALIGN_RIGHT, LXW_ALIGN_CENTER};
    for (int i = 0; i < 3; ++i) {
        FFormats[i] = workbook_add_format(workbook->Book());
        format_set_align(FFormats[i], horizontal[i]);
        // Horizontal and vertical alignment are kept apart in a format, so this second call does
        // not undo the first.
        format_set_align(FFormats[i], LXW_ALIGN_VERTICAL_TOP);
    }
    // The members are set only when nothing above has thrown; Close takes an empty FWorkbook as
    // nothing to write.
    FTarget = std::move(target);
    FWorkbook = std::move(workbook);
    FRow = std::max(StartRow, 1);
    FCol = std::max(StartCol, 1);
    return TZNExport::Open();
}

void TZNFastExcelExport::Close()
{
    TZNExport::Close();
    if (!FWorkbook)
        return;
    // The sheet belongs to the workbook and must not be used once that is gone.
    FSheet = nullptr;
    // Both go with the run; a failed run's file is not put in place.
    const std::unique_ptr<TSaveFile> target = std::move(FTarget);
    const std::unique_ptr<TXlsxWorkbook> workbook = std::move(FWorkbook);
    if (RunFailed())
        return;
    QByteArray bytes;
    QString error;
    // A failure here throws before Write and Commit, so the target is not replaced.
    if (!workbook->Close(bytes, error))
        FastExcelFailed(FileName, error);
    target->Write(bytes);
    target->Commit();
}

lxw_format *TZNFastExcelExport::AlignmentFormat(int alignment) const
{
    return FFormats[alignment >= 0 && alignment < 3 ? alignment : 0];
}

void TZNFastExcelExport::CheckCell() const
{
    // The limits are counts and the position starts at 1, so row 1048576 and column 16384 are
    // still valid. The cast to the library's types with minus 1 comes after this check.
    if (FRow > int(LXW_ROW_MAX) || FCol > int(LXW_COL_MAX))
        throw ERangeError(Format(QStringLiteral("Die Zelle (%d, %d) liegt außerhalb des Arbeitsblatts."), {FRow, FCol}));
}

// With StartRow 3 the title stands in row 3 and the first data row in row 4; without a title the
// data begins in row 3.
void TZNFastExcelExport::ExportTitle()
{
    FCol = std::max(StartCol, 1);
    TZNExport::ExportTitle();
    ++FRow;
}

void TZNFastExcelExport::ExportTitleField(TZNExportBaseItem &item)
{
    CheckCell();
    worksheet_write_string(FSheet, lxw_row_t(FRow - 1), lxw_col_t(FCol - 1), item.Name.left(FastExcelMaxText).toUtf8().constData(),
                           AlignmentFormat(int(TZNExportAlignment::taCenter)));
    ++FCol;
    TZNExport::ExportTitleField(item);
}

void TZNFastExcelExport::ExportRow()
{
    FCol = std::max(StartCol, 1);
    TZNExport::ExportRow();
    ++FRow;
}

void TZNFastExcelExport::ExportField(TZNExportBaseItem &item)
{
    CheckCell();
    const lxw_row_t row = lxw_row_t(FRow - 1);
    const lxw_col_t col = lxw_col_t(FCol - 1);
    lxw_format *format = AlignmentFormat(int(item.Alignment));
    // Only efkNumeric gives a number cell. Integers, dates and booleans take the other branch and
    // are written as text.
    if (item.FieldKind == efkNumeric) {
        worksheet_write_number(FSheet, row, col, NumberOf(item.Get_AsString()), format);
    } else {
        QString text = ValueOf(item);
        // The member Trim hides the function of that name, hence the "::".
        if (Trim && item.FieldKind == efkText)
            text = ::Trim(text);
        worksheet_write_string(FSheet, row, col, text.left(FastExcelMaxText).toUtf8().constData(), format);
    }
    ++FCol;
    TZNExport::ExportField(item);
}
