#pragma once
// TZNHTMLExport: one HTML table. The header row shows the column names; each
// cell carries the column's alignment. German letters and the characters
// HTML reserves become entities; an empty cell holds "&nbsp;" so that its
// frame is drawn. Title, author and description go into the head as given.

#include "forms/znexportstream.h"

class TZNHTMLExport : public TZNStreamExport {
public:
    QString Author;
    bool Border = false;
    int BorderSize = 0;
    int CellPadding = 0;
    bool ColLine = false;
    QString Description;
    int LineSize = 0;
    bool RowLine = false;
    QString Title;

    void Close() override;
    void ExportField(TZNExportBaseItem &item) override;
    void ExportRow() override;
    void ExportTitle() override;
    void ExportTitleField(TZNExportBaseItem &item) override;
    bool Open() override;

    static QString HTMLConv(const QString &text);

private:
    QString TableAttributes() const;
};
