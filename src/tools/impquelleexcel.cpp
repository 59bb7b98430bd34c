// The Excel reader of the master-data import: a workbook of Excel 97 to
// 2003 (.xls, a compound document) or of Excel 2007 and later (.xlsx, a
// zip), told apart by the file's first bytes rather than by its name, so a
// workbook saved under the other extension is read all the same.

#include "tools/impquelle.h"

#include <QFile>

namespace {

bool IsZip(const QString &datei)
{
    QFile file(datei);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x03\x04", 4);
}

} // namespace

QList<QVariantList> LeseExcelZeilen(const QString &datei, const QString &blatt)
{
    return IsZip(datei) ? LeseXlsxZeilen(datei, blatt) : LeseXlsZeilen(datei, blatt);
}

QStringList ExcelBlaetter(const QString &datei)
{
    return IsZip(datei) ? XlsxBlaetter(datei) : XlsBlaetter(datei);
}
