#pragma once
// What the window tests of the statistics share: the settings stores of the
// test user on the statistics company, the text of a printed page as
// pdftotext reads it, and the rows of a written .xlsx file.

#include "statistikdb.h"

#include "printing/lldisplaylist.h"
#include "printing/llenginehooks.h"

#include <QStringList>

class TStatistikFensterDatabase : public TStatistikDatabase {
public:
    TStatistikFensterDatabase();
    ~TStatistikFensterDatabase();
};

// The pages as a PDF, read back by pdftotext (empty when it is missing).
QString PdfText(const TLLPages &pages);
// The cells of the first sheet, one string per row, cells joined by "|"
// (shared strings resolved, numbers as written; an empty cell is not in the
// sheet and so not in the row).
QStringList XlsxZeilen(const QString &file);

// The preview in force while it lives: keeps the pages of each print (or
// answers the result given, without keeping anything).
class TVorschauFaenger {
public:
    explicit TVorschauFaenger(int result = 0);
    TLLPages Seiten;

private:
    TLLEngineHooksGuard FGuard;
};
