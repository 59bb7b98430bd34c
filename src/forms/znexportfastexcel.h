#pragma once
// TZNFastExcelExport: an Excel file (.xlsx) written directly. The title row
// shows the column names, centred; numeric columns become number cells (the
// text value read as a German number, 0 when empty or unreadable), all other
// columns text cells of at most 255 characters, aligned by their column and
// to the top. The first cell is (StartRow, StartCol), counted from 1.
//
// The target is opened before the first row, so a folder that cannot take
// the file fails the run before anything is written; the file is put in
// place (TSaveFile, base/savefile.h) when the run closes complete. After a
// failed row, or when the disk takes it only in part, the old file stays.

#include "forms/znexport.h"

#include <memory>

class TSaveFile;
class TXlsxWorkbook;
struct lxw_worksheet;
struct lxw_format;

class TZNFastExcelExport : public TZNExport {
public:
    TZNFastExcelExport();
    ~TZNFastExcelExport() override;

    QString FileName;
    int StartCol = 1;
    int StartRow = 1;
    bool Trim = false;

    bool Open() override;
    void Close() override;
    void ExportTitle() override;
    void ExportTitleField(TZNExportBaseItem &item) override;
    void ExportRow() override;
    void ExportField(TZNExportBaseItem &item) override;

    // A number as the lists show it ("1.234,56") or as its text value.
    static double NumberOf(const QString &text);

protected:
    // The worksheet's name; empty takes the default name.
    virtual QString WorksheetName() const { return {}; }

private:
    lxw_format *AlignmentFormat(int alignment) const;
    void CheckCell() const;

    std::unique_ptr<TSaveFile> FTarget;
    std::unique_ptr<TXlsxWorkbook> FWorkbook;
    lxw_worksheet *FSheet = nullptr;
    lxw_format *FFormats[3] = {};
    int FRow = 0;
    int FCol = 0;
};
