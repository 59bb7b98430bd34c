#pragma once
// TZNTextExport: delimited or fixed-length text lines. The separators are
// written as entered, except "<Tabulator>" (one TAB) and "<Zeilenumbruch>"
// (CR LF). The row separator stands between rows (the title counts as one)
// and never after the last. Without InDQuote a value that contains the field
// separator is put in double quotes with inner quotes doubled.
//
// Fixed length: before the title the export passes once over the rows and
// sizes each column by its kind (numbers FixedNumLen, dates 10, memos their
// declared size or with FixedMemo their longest value, the rest their size),
// raised to the title label's length with a title. A value longer than its
// column widens the column, so every line stays aligned and nothing is cut.

#include "forms/znexportstream.h"

class TZNTextExport : public TZNStreamExport {
public:
    bool ConvertDQuote = false;
    QString DatensatzTrenner;
    QString FeldTrenner;
    bool Fixed = false;
    bool FixedMemo = false;
    int FixedNumLen = 10;
    bool FixedTitle = false;
    bool InDQuote = false;
    bool MemoFilter = false;
    bool NoCRLF = false;
    bool Trim = false;

    bool CanExportField(TZNExportBaseItem &item) override;
    void ExportField(TZNExportBaseItem &item) override;
    void ExportRow() override;
    void ExportTitleField(TZNExportBaseItem &item) override;
    bool Init() override;
    bool Open() override;

    // The separator as it is written (the two named ones translated).
    static QString SeparatorText(const QString &separator);

protected:
    void WriteTrenner(const QString &separator) { WriteStream(SeparatorText(separator)); }

private:
    QString PreparedValue(const TZNExportBaseItem &item) const;
    static int WidthOf(const TZNExportBaseItem &item);
    void MeasureWidths();
    int KindWidth(const TZNExportBaseItem &item) const;
};
