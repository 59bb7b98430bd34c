#include "forms/verborgenepositionen.h"

#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"

#include <QColor>

bool IstVerborgenePosition(const TZNGridModel &model, int row)
{
    const TGridView *view = model.View();
    if (!view)
        return false;
    const int preis = view->IndexOf(QStringLiteral("colPREISANZEIGEN"));
    const int position = view->IndexOf(QStringLiteral("colPOSITIONANZEIGEN"));
    if (preis < 0 || position < 0)
        return false;
    const QVariant p = model.Value(row, preis), z = model.Value(row, position);
    if (!p.isValid() || !z.isValid())
        return false;
    return p.toString().trimmed() != u"J" || z.toString().trimmed() != u"J";
}

void VerborgenePositionenGrau(TfraGridBase &frame)
{
    TZNGridModel &model = frame.Model();
    model.RowTextColor = [&model](int row) { return IstVerborgenePosition(model, row) ? QColor(Qt::gray) : QColor(); };
    model.RowOutOfSums = [&model](int row) { return IstVerborgenePosition(model, row); };
}
