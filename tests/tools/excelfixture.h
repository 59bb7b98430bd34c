#pragma once
// Workbooks for the import's tests, written by independent writers: .xlsx
// by libxlsxwriter, .xls by python's xlwt. Each sheet is a list of rows of
// texts, numbers (double), dates (QDate, shown as "dd.mm.yyyy"), booleans
// or nulls (empty cells).
//
//   WriteXlsxFixture(path, {{"Kunden", {{"Nr", "Name"}, {12.0, "Bäcker"}}}});

#include <QList>
#include <QString>
#include <QVariant>

struct TExcelBlatt {
    QString Name;
    QList<QVariantList> Zeilen;
};

void WriteXlsxFixture(const QString &file, const QList<TExcelBlatt> &blaetter);
void WriteXlsFixture(const QString &file, const QList<TExcelBlatt> &blaetter);
