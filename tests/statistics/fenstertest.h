#pragma once
// What the window tests of the statistics share: the settings stores of the
// test user on the statistics company, the text of a printed page as
// pdftotext reads it, and the rows of a written .xlsx file.

#include "statistikdb.h"

#include "printing/lldisplaylist.h"

#include <QStringList>

class TStatistikFensterDatabase : public TStatistikDatabase {
public:
    TStatistikFensterDatabase();
    ~TStatistikFensterDatabase();
};

// The pages as a PDF, read back by pdftotext (empty when it is missing).
QString PdfText(const TLLPages &pages);
// The cells of the first sheet, one string per row, cells joined by "|"
// (shared strings resolved, numbers as written).
QStringList XlsxZeilen(const QString &file);
