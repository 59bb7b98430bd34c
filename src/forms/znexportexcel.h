#pragma once
// TZNExcelExport ("Excel (direkt eintragen)"): the rows put into a new
// spreadsheet that the desktop's spreadsheet program shows at once. There is
// no running spreadsheet program to fill here, so the export writes an Excel
// file into the program's private folder of this run (with a new worksheet
// of the given name when NewSheet is set) and hands it to the desktop; the
// user saves it where they want. Cells are those of the Excel-file export.
// A run that failed opens nothing (its message was shown).

#include "forms/znexportfastexcel.h"

class TZNExcelExport : public TZNFastExcelExport {
public:
    bool NewSheet = false;
    QString SheetName;

    bool Open() override;
    void Close() override;

protected:
    QString WorksheetName() const override { return NewSheet ? SheetName : QString(); }

private:
    bool FOpened = false;
};
