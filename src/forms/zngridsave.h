#pragma once
// The grid saves: a grid's rows as HTML, Excel (.xlsx) or XML files. Each
// file is written completely under a temporary name and only then takes the
// place of the chosen file, so a failed write leaves an existing file as it
// was; the failure is raised as EGridSaveError.

#include "base/exceptions.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

TESSARO_EXCEPTION(EGridSaveError, Exception)

// What a save writes: the captions of the visible columns in grid order and
// every row's values (texts as shown; numbers as TBcd, int or double so
// that a spreadsheet keeps them numbers).
struct TGridTable {
    QStringList Captions;
    std::vector<QVariantList> Rows;
};

void SaveGridTableToHTML(const TGridTable &table, const QString &fileName);
void SaveGridTableToXML(const TGridTable &table, const QString &fileName);
void SaveGridTableToXLSX(const TGridTable &table, const QString &fileName);
