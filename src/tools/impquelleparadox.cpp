// The Paradox reader of the master-data import: the table as the base
// library's reader gives it (whole, in the order of its primary index).

#include "tools/impquelle.h"

#include "base/pdxtable.h"

#include <QFileInfo>

TImpQuelle LeseParadoxQuelle(const QString &datei)
{
    const QFileInfo info(datei);
    TPdxTable table;
    table.Open(info.absolutePath(), info.fileName());
    TImpQuelle quelle;
    for (int i = 0; i < table.FieldCount(); ++i)
        quelle.Spalten << table.FieldName(i);
    for (table.First(); !table.Eof(); table.Next()) {
        QVariantList row;
        for (int i = 0; i < table.FieldCount(); ++i)
            row << table.Value(i);
        quelle.Zeilen << row;
    }
    return quelle;
}
