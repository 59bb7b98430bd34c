#include "forms/znexportfastexcel.h"

#include "base/bcd.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/zdstr.h"
#include "forms/znexportitem.h"

#include <QFile>
#include <QSaveFile>
#include <xlsxwriter.h>

namespace {

constexpr int FastExcelMaxText = 255;
const QString FastExcelWorkName = QStringLiteral("export.xlsx");

[[noreturn]] void FastExcelFailed(const QString &fileName, const QString &cause)
{
    throw EWriteError(Format(QStringLiteral("Die Datei %s kann nicht geschrieben werden.\r\n%s"), {fileName, cause}));
}

} // namespace

TZNFastExcelExport::TZNFastExcelExport() = default;

TZNFastExcelExport::~TZNFastExcelExport()
{
    if (FBook)
        workbook_close(FBook);
}

double TZNFastExcelExport::NumberOf(const QString &text)
{
    TBcd value;
    QString digits = text.trimmed();
    digits.remove(u'.');
    return TBcd::TryParse(digits, value, u',') ? value.ToDouble() : 0.0;
}

bool TZNFastExcelExport::Open()
{
    auto target = std::make_unique<QSaveFile>(FileName);
    if (!target->open(QIODevice::WriteOnly))
        throw EFCreateError(Format(QStringLiteral("Die Datei %s kann nicht erstellt werden.\r\n%s"),
                                   {FileName, target->errorString()}));
    auto work = std::make_unique<QTemporaryDir>();
    if (!work->isValid())
        throw EFCreateError(Format(QStringLiteral("Die Datei %s kann nicht erstellt werden.\r\n%s"),
                                   {FileName, work->errorString()}));
    FBook = workbook_new(QFile::encodeName(work->filePath(FastExcelWorkName)).constData());
    if (!FBook)
        throw EFCreateError(Format(QStringLiteral("Die Datei %s kann nicht erstellt werden."), {FileName}));
    const QByteArray sheetName = WorksheetName().toUtf8();
    FSheet = workbook_add_worksheet(FBook, sheetName.isEmpty() ? nullptr : sheetName.constData());
    if (!FSheet) {
        // Nothing of the book is wanted: it goes with its work folder.
        lxw_workbook_free(std::exchange(FBook, nullptr));
        throw EFCreateError(Format(QStringLiteral("Das Arbeitsblatt %s kann nicht angelegt werden."), {WorksheetName()}));
    }
    const lxw_format_alignments horizontal[3] = {LXW_ALIGN_LEFT, LXW_ALIGN_RIGHT, LXW_ALIGN_CENTER};
    for (int i = 0; i < 3; ++i) {
        FFormats[i] = workbook_add_format(FBook);
        format_set_align(FFormats[i], horizontal[i]);
        format_set_align(FFormats[i], LXW_ALIGN_VERTICAL_TOP);
    }
    FTarget = std::move(target);
    FWork = std::move(work);
    FRow = std::max(StartRow, 1);
    FCol = std::max(StartCol, 1);
    return TZNExport::Open();
}

void TZNFastExcelExport::Close()
{
    TZNExport::Close();
    if (!FBook)
        return;
    const lxw_error closed = workbook_close(std::exchange(FBook, nullptr));
    FSheet = nullptr;
    std::unique_ptr<QSaveFile> target = std::move(FTarget);
    std::unique_ptr<QTemporaryDir> work = std::move(FWork);
    if (closed != LXW_NO_ERROR)
        FastExcelFailed(FileName, QString::fromUtf8(lxw_strerror(closed)));
    QFile written(work->filePath(FastExcelWorkName));
    if (!written.open(QIODevice::ReadOnly))
        FastExcelFailed(FileName, written.errorString());
    const QByteArray bytes = written.readAll();
    if (target->write(bytes) != bytes.size() || !target->commit())
        FastExcelFailed(FileName, target->errorString());
}

lxw_format *TZNFastExcelExport::AlignmentFormat(int alignment) const
{
    return FFormats[alignment >= 0 && alignment < 3 ? alignment : 0];
}

void TZNFastExcelExport::CheckCell() const
{
    if (FRow > int(LXW_ROW_MAX) || FCol > int(LXW_COL_MAX))
        throw ERangeError(Format(QStringLiteral("Die Zelle (%d, %d) liegt außerhalb des Arbeitsblatts."), {FRow, FCol}));
}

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
    if (item.FieldKind == efkNumeric) {
        worksheet_write_number(FSheet, row, col, NumberOf(item.Get_AsString()), format);
    } else {
        QString text = ValueOf(item);
        if (Trim && item.FieldKind == efkText)
            text = ::Trim(text);
        worksheet_write_string(FSheet, row, col, text.left(FastExcelMaxText).toUtf8().constData(), format);
    }
    ++FCol;
    TZNExport::ExportField(item);
}
