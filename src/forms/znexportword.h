#pragma once
// TZNWordExport: the rows as a word-processor document (.docx), written into
// the program's private folder of this run and handed to the desktop's
// program for it; the user saves it where they want. As a table (AsTable)
// every field is a cell, with at most 63 columns: columns after the 63rd are
// deselected. As text, fields are separated by FeldTrenner (TAB by default)
// and rows by ZeilenTrenner: CR or CR LF start a new paragraph, any other
// text is typed between the rows.

#include "forms/znexport.h"

class TZNWordExport : public TZNExport {
public:
    static constexpr int MaxTableColumns = 63;

    bool AsTable = false;
    QString FeldTrenner = QStringLiteral("\t");
    bool NoCRLF = false;
    bool Trim = false;
    QString ZeilenTrenner = QStringLiteral("\r");

    // The document of the last run (empty before one was written).
    const QString &DocumentFileName() const { return FDocumentFileName; }

    bool Open() override;
    void Close() override;
    void ExportRow() override;
    void ExportField(TZNExportBaseItem &item) override;
    void ExportTitleField(TZNExportBaseItem &item) override;

private:
    void Separator();
    void Type(const QString &text);
    void EndParagraph();
    void FinishTableRow();
    QString DocumentXml() const;

    QString FBody;        // finished paragraphs and table rows
    QString FParagraph;   // runs of the paragraph or cell being typed
    QString FTableRow;    // cells of the table row being typed
    bool FOpen = false;
    QString FDocumentFileName;
};
