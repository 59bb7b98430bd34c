/*
 * Turns a short table of fields into a grid view and marks columns of it for summing.
 * PositionsSumme finds its column by the name PositionsAnsicht gave it, so the view has to be
 * built first.
 */
#include "forms/positionsansicht.h"

TGridView PositionsAnsicht(const char *name, std::initializer_list<TPositionsSpalte> spalten)
{
    TGridView view;
    view.Name = QLatin1String(name);
    const auto spalte = [&view](const char *feld, const QString &caption, int breite) {
        TGridColumn column;
        column.Name = QStringLiteral("col") + QLatin1String(feld);
        column.FieldName = QLatin1String(feld);
        column.Caption = caption;
        // Width 90 gives a visible column of 90. Width 0 gives 50, invisible and Hidden; a
        // negative width gives 50, invisible but not Hidden.
        column.Width = breite > 0 ? breite : 50;
        column.Visible = breite > 0;
        column.Hidden = breite == 0;
        view.Columns.push_back(column);
    };
    for (const TPositionsSpalte &s : spalten)
        spalte(s.Feld, s.Breite > 0 ? QString::fromUtf8(s.Caption) : QLatin1String(s.Feld), s.Breite);
    spalte("LFDNR", QStringLiteral("LFDNR"), 0);
    return view;
}

void PositionsSumme(TGridView &view, const char *feld, int dezimalen, const QString &gruppenFormat)
{
    TGridColumn *column = view.FindColumn(QStringLiteral("col") + QLatin1String(feld));
    // A field without a column leaves the view as it was, footer included.
    if (!column)
        return;
    column->FooterSum = true;
    column->SumDecimals = dezimalen;
    column->GroupSumFormat = gruppenFormat;
    view.ShowFooter = true;
}
