/*
 * Looks up and arranges the columns of a view in the design data alone, without touching a widget.
 * Columns are passed around as indexes into Columns, with -1 for none.
 */
#include "forms/zngridview.h"

#include <algorithm>

// The pointer goes into the Columns vector, so it is valid only until columns are added, removed
// or moved.
TGridColumn *TGridView::FindColumn(const QString &name)
{
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &Columns[size_t(index)];
}

int TGridView::IndexOf(const QString &name) const
{
    for (size_t i = 0; i < Columns.size(); ++i)
        if (Columns[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

std::vector<int> TGridView::GroupedColumns() const
{
    std::vector<int> grouped;
    for (size_t i = 0; i < Columns.size(); ++i)
        if (Columns[i].GroupIndex >= 0)
            grouped.push_back(int(i));
    // Stable, so columns with the same group index keep their order in the view. Group indexes 1,
    // -1, 0 in columns 0 to 2 give {2, 0}.
    std::stable_sort(grouped.begin(), grouped.end(), [this](int a, int b) {
        return Columns[size_t(a)].GroupIndex < Columns[size_t(b)].GroupIndex;
    });
    return grouped;
}

int TGridView::FirstSortedColumn() const
{
    int first = -1;
    for (size_t i = 0; i < Columns.size(); ++i) {
        const TGridColumn &column = Columns[i];
        if (column.SortOrder == TGridSortOrder::None)
            continue;
        // The strict comparison leaves a tie in SortIndex to the column further left.
        if (first < 0 || column.SortIndex < Columns[size_t(first)].SortIndex)
            first = int(i);
    }
    return first;
}

void TGridView::SortBy(int column, TGridSortOrder order)
{
    for (TGridColumn &each : Columns) {
        each.SortOrder = TGridSortOrder::None;
        each.SortIndex = -1;
    }
    // Comes after the clearing, so an invalid column or the order None leaves the view unsorted.
    if (column < 0 || column >= int(Columns.size()) || order == TGridSortOrder::None)
        return;
    Columns[size_t(column)].SortOrder = order;
    Columns[size_t(column)].SortIndex = 0;
}
