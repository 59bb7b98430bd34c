/*
 * Tests whether a grid row is a hidden position and hangs that test into the model's colour and
 * sum hooks, so both follow the same rule.
 */
#include "forms/verborgenepositionen.h"

#include "db/dataset.h"
#include "db/field.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"

#include <QColor>

// Read through the dataset's fields in one peek: the footer asks it for
// every row of every summed column.
bool IstVerborgenePosition(const TZNGridModel &model, int row)
{
    TDataSet *data = model.DataSet();
    const int dataRow = model.DataRow(row);
    if (!data || dataRow < 0)
        return false;
    static const QString kPreis = QStringLiteral("PREISANZEIGEN"), kPosition = QStringLiteral("POSITIONANZEIGEN");
    const TField *preis = data->FindField(kPreis);
    const TField *position = data->FindField(kPosition);
    if (!preis || !position)
        return false;
    // AsVariant takes no row, so the peek must be in place before the values are read.
    TDataSetPeek peek(*data, dataRow);
    const QVariant p = preis->AsVariant(), z = position->AsVariant();
    if (!p.isValid() || !z.isValid())
        return false;
    // One column other than "J" is enough: "J" with "N" hides the row, " J " with "J" does not,
    // and a present but empty text counts as hidden.
    return p.toString().trimmed() != u"J" || z.toString().trimmed() != u"J";
}

void VerborgenePositionenGrau(TfraGridBase &frame)
{
    TZNGridModel &model = frame.Model();
    model.RowTextColor = [&model](int row) { return IstVerborgenePosition(model, row) ? QColor(Qt::gray) : QColor(); };
    model.RowOutOfSums = [&model](int row) { return IstVerborgenePosition(model, row); };
}
