/*
 * Converts grid arrangements to name=value lines and back. The savers clear the list and write
 * flags, columns and grouping; the loaders change the given design in place. ReadColumns takes
 * widths and sort and collects the stored positions, and only when every column has one does
 * Rearrange apply the order. ReadGrouping follows where the format has grouping, because its
 * positions count columns in the restored order. View grids and plain grids share these steps but
 * number the sort directions differently, so each caller must pass the matching TLayoutSortCode.
 */
#include "forms/zngridlayout.h"

#include "base/stringlist.h"
#include "base/zdcoder.h"

#include <algorithm>

namespace {

QString LayoutYesNo(bool value)
{
    return value ? QStringLiteral("J") : QStringLiteral("N");
}

void LayoutAdd(TStringList &lines, const QString &name, const QString &value)
{
    lines.Add(name + u'=' + value);
}

void LayoutAdd(TStringList &lines, const QString &name, int value)
{
    LayoutAdd(lines, name, QString::number(value));
}

// The stored text of a line, none when the line is missing.
std::optional<QString> LayoutText(const TStringList &lines, const QString &name)
{
    const int index = lines.IndexOfName(name);
    if (index < 0)
        return std::nullopt;
    return lines.ValueFromIndex(index);
}

// A stored number; a missing line or a value that is no number is missing.
std::optional<int> LayoutNumber(const TStringList &lines, const QString &name)
{
    const std::optional<QString> text = LayoutText(lines, name);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    // Zero is a valid stored number, so failure is told apart by an empty optional and each caller
    // picks its own default.
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Only "J" is yes; a missing line keeps the current value.
bool LayoutFlag(const TStringList &lines, const QString &name, bool current)
{
    const std::optional<QString> text = LayoutText(lines, name);
    return text ? *text == QStringLiteral("J") : current;
}

// The two generations number the sort the other way round.
enum class TLayoutSortCode { AscendingFirst, DescendingFirst };

// Ascending becomes 1 in view grids and 2 in plain grids and trees; unsorted is 0 in both.
int SortCode(TGridSortOrder order, TLayoutSortCode code)
{
    switch (order) {
    case TGridSortOrder::None:
        return 0;
    case TGridSortOrder::Ascending:
        return code == TLayoutSortCode::AscendingFirst ? 1 : 2;
    case TGridSortOrder::Descending:
        return code == TLayoutSortCode::AscendingFirst ? 2 : 1;
    }
    return 0;
}

// The inverse of SortCode for the same code. Any number other than 0, 1 or 2 gives no order, and
// ReadColumns then keeps the one the column has.
std::optional<TGridSortOrder> SortOrderOf(int stored, TLayoutSortCode code)
{
    if (stored == 0)
        return TGridSortOrder::None;
    if (stored == 1)
        return code == TLayoutSortCode::AscendingFirst ? TGridSortOrder::Ascending : TGridSortOrder::Descending;
    if (stored == 2)
        return code == TLayoutSortCode::AscendingFirst ? TGridSortOrder::Descending : TGridSortOrder::Ascending;
    return std::nullopt;
}

void AddGroupLines(const TGridView &view, const QString &prefix, TStringList &lines)
{
    const std::vector<int> grouped = view.GroupedColumns();
    LayoutAdd(lines, prefix + QStringLiteral("GroupColumnCount"), int(grouped.size()));
    // Writes each level's column as its position in view.Columns, outermost level first;
    // ReadGrouping looks the columns up by the same positions.
    for (size_t k = 0; k < grouped.size(); ++k)
        LayoutAdd(lines, prefix + QStringLiteral("GroupColumns") + QString::number(k), grouped[k]);
}

// Sorted columns keep their place in the sort; newly sorted ones follow in
// column order; the places are numbered from 0 again.
void RenumberSort(TGridView &view)
{
    std::vector<int> sorted;
    for (size_t i = 0; i < view.Columns.size(); ++i)
        if (view.Columns[i].SortOrder != TGridSortOrder::None)
            sorted.push_back(int(i));
        else
            view.Columns[i].SortIndex = -1;
    std::stable_sort(sorted.begin(), sorted.end(), [&view](int a, int b) {
        const int sa = view.Columns[size_t(a)].SortIndex, sb = view.Columns[size_t(b)].SortIndex;
        // A negative index means newly sorted and counts as the largest number, so it goes last.
        // Three sorted columns with indexes 2, -1 and 0 end up with 1, 2 and 0.
        return (sa < 0 ? INT_MAX : sa) < (sb < 0 ? INT_MAX : sb);
    });
    for (size_t place = 0; place < sorted.size(); ++place)
        view.Columns[size_t(sorted[place])].SortIndex = int(place);
}

// What a loader read for one column.
struct TLayoutColumnRead {
    // -1 stands for a missing line. A negative stored position has the same effect, as
    // AllPositioned accepts only 0 and above.
    int Position = -1;
    int Band = -1;
};

// Widths, sort and hidden state of every column; the positions read.
std::vector<TLayoutColumnRead> ReadColumns(TGridView &view, const QString &prefix, const TStringList &lines,
                                           TLayoutSortCode code)
{
    // Entry i belongs to view.Columns[i], so the columns must not be reordered between this call
    // and Rearrange.
    std::vector<TLayoutColumnRead> read(view.Columns.size());
    for (size_t i = 0; i < view.Columns.size(); ++i) {
        TGridColumn &column = view.Columns[i];
        const QString name = prefix + column.Name;
        // A column hidden by design is made invisible whatever the stored lines say.
        if (column.Hidden)
            column.Visible = false;
        read[i].Position = LayoutNumber(lines, name + QStringLiteral(".Index")).value_or(-1);
        if (view.Banded())
            read[i].Band = LayoutNumber(lines, name + QStringLiteral(".BandIndex")).value_or(-1);
        // Without a usable stored width a column designed with 80 becomes 81.
        column.Width = LayoutNumber(lines, name + QStringLiteral(".Width")).value_or(column.Width + 1);
        if (const std::optional<int> sorted = LayoutNumber(lines, name + QStringLiteral(".Sorted")))
            column.SortOrder = SortOrderOf(*sorted, code).value_or(column.SortOrder);
    }
    // Runs once all sort orders are read, since places can only be numbered when it is known which
    // columns are sorted.
    RenumberSort(view);
    return read;
}

bool AllPositioned(const std::vector<TLayoutColumnRead> &read)
{
    // A single column without a position, such as one added to the design after the layout was
    // saved, makes this false and keeps the designed order. An empty list gives true.
    return std::all_of(read.begin(), read.end(), [](const TLayoutColumnRead &r) { return r.Position >= 0; });
}

// The columns taken in the order of their stored positions (equal ones in
// their present order).
std::vector<size_t> OrderByStored(const std::vector<TLayoutColumnRead> &read,
                                  int TLayoutColumnRead::*key)
{
    // Returns column numbers, not positions: stored positions 2, 0, 0 give the order 1, 2, 0. The
    // key selects whether positions or bands are compared.
    std::vector<size_t> order(read.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return read[a].*key < read[b].*key; });
    return order;
}

// Expects a position for every column, which callers check with AllPositioned. Banded views keep
// their column vector and only receive new band numbers and places, while other views get the
// vector itself reordered.
void Rearrange(TGridView &view, const std::vector<TLayoutColumnRead> &read)
{
    if (view.Banded()) {
        for (size_t i : OrderByStored(read, &TLayoutColumnRead::Band))
            if (read[i].Band >= 0)
                view.Columns[i].BandIndex = read[i].Band;
        for (size_t i : OrderByStored(read, &TLayoutColumnRead::Position))
            view.Columns[i].BandPosition = read[i].Position;
        return;
    }
    std::vector<TGridColumn> arranged;
    arranged.reserve(view.Columns.size());
    // Columns A, B, C with stored positions 2, 0, 1 become B, C, A. Column numbers taken before
    // this point no longer fit afterwards.
    for (size_t i : OrderByStored(read, &TLayoutColumnRead::Position))
        arranged.push_back(view.Columns[i]);
    view.Columns = std::move(arranged);
}

// Stored grouping, applied only to a view without grouping of its own. A
// stored position that names no column is skipped.
void ReadGrouping(TGridView &view, const QString &prefix, const TStringList &lines)
{
    const int count = LayoutNumber(lines, prefix + QStringLiteral("GroupColumnCount")).value_or(0);
    if (count <= 0 || !view.GroupedColumns().empty())
        return;
    int groupIndex = 0;
    for (int k = 0; k < count; ++k) {
        // A missing or unreadable line falls back to its own number, so level k takes column k.
        const int position = LayoutNumber(lines, prefix + QStringLiteral("GroupColumns") + QString::number(k)).value_or(k);
        // A column that already has a level is skipped too, so a position stored twice counts
        // once.
        if (position < 0 || position >= int(view.Columns.size()) || view.Columns[size_t(position)].GroupIndex >= 0)
            continue;
        // The level advances only when a column is taken, which leaves no gaps. With five columns,
        // the stored positions 3, 99, 3, 1 give column 3 level 0 and column 1 level 1.
        view.Columns[size_t(position)].GroupIndex = groupIndex++;
    }
}

QString ViewPrefix(size_t index)
{
    // The number is the view's place in the grid, counted from 0, so the second view gets "V1.".
    return index == 0 ? QString() : QStringLiteral("V%1.").arg(index);
}

void SaveCXView(const TGridView &view, const QString &prefix, TStringList &lines)
{
    // Both line directions share one flag, so a view with only horizontal lines is restored with
    // both.
    LayoutAdd(lines, prefix + QStringLiteral("ShowGrid"), LayoutYesNo(view.HorzLines || view.VertLines));
    LayoutAdd(lines, prefix + QStringLiteral("ShowGroupPanel"), LayoutYesNo(view.ShowGroupPanel));
    if (!view.Filter.isEmpty()) {
        LayoutAdd(lines, prefix + QStringLiteral("Filter"), B64Encode(view.Filter));
        LayoutAdd(lines, prefix + QStringLiteral("FilterActive"), LayoutYesNo(view.FilterActive));
    }
    if (view.Columns.empty())
        return;
    for (size_t i = 0; i < view.Columns.size(); ++i) {
        const TGridColumn &column = view.Columns[i];
        const QString name = prefix + column.Name;
        // In a banded view the order lies in the place within the band, elsewhere in the place in
        // the column vector; Rearrange restores each accordingly.
        LayoutAdd(lines, name + QStringLiteral(".Index"), view.Banded() ? column.BandPosition : int(i));
        if (view.Banded())
            LayoutAdd(lines, name + QStringLiteral(".BandIndex"), column.BandIndex);
        LayoutAdd(lines, name + QStringLiteral(".Width"), column.Width);
        LayoutAdd(lines, name + QStringLiteral(".Sorted"), SortCode(column.SortOrder, TLayoutSortCode::AscendingFirst));
        LayoutAdd(lines, name + QStringLiteral(".SortIndex"), column.SortIndex);
    }
    AddGroupLines(view, prefix, lines);
}

void LoadCXView(TGridView &view, const QString &prefix, const TStringList &lines)
{
    const bool gridLines = LayoutFlag(lines, prefix + QStringLiteral("ShowGrid"), view.HorzLines || view.VertLines);
    view.HorzLines = view.VertLines = gridLines;
    view.ShowGroupPanel = LayoutFlag(lines, prefix + QStringLiteral("ShowGroupPanel"), view.ShowGroupPanel);
    // Column filtering is switched off by every load, whatever the lines contain.
    view.ColumnFiltering = false;
    const std::vector<TLayoutColumnRead> read = ReadColumns(view, prefix, lines, TLayoutSortCode::AscendingFirst);
    // Flags, widths and sort are already applied here; only order, bands and grouping stay as
    // designed.
    if (!AllPositioned(read))
        return;
    Rearrange(view, read);
    ReadGrouping(view, prefix, lines);
}

void SaveDXColumns(const TGridView &view, TStringList &lines)
{
    for (size_t i = 0; i < view.Columns.size(); ++i) {
        const TGridColumn &column = view.Columns[i];
        LayoutAdd(lines, column.Name + QStringLiteral(".Index"), int(i));
        LayoutAdd(lines, column.Name + QStringLiteral(".Width"), column.Width);
        LayoutAdd(lines, column.Name + QStringLiteral(".Sorted"), SortCode(column.SortOrder, TLayoutSortCode::DescendingFirst));
    }
}

// Lines, columns and order of a plain grid or tree; whether every column
// had a stored position.
bool LoadDXColumns(TGridView &view, const TStringList &lines)
{
    view.HorzLines = view.VertLines = LayoutFlag(lines, QStringLiteral("ShowGrid"), view.HorzLines || view.VertLines);
    view.PreviewLines = LayoutFlag(lines, QStringLiteral("ShowPreviewGrid"), view.PreviewLines);
    const std::vector<TLayoutColumnRead> read = ReadColumns(view, QString(), lines, TLayoutSortCode::DescendingFirst);
    // The caller learns that the order was not applied, though lines, widths and sort already
    // were.
    if (!AllPositioned(read))
        return false;
    Rearrange(view, read);
    return true;
}

} // namespace

bool TDXGridDesign::SameCacheValues() const
{
    if (!Cache)
        return false;
    const TGridView &cached = *Cache;
    // The column counts are compared before the loop, which indexes both lists with the same
    // number.
    if (View.HorzLines != cached.HorzLines || View.VertLines != cached.VertLines
        || View.PreviewLines != cached.PreviewLines || View.ShowGroupPanel != cached.ShowGroupPanel
        || View.GroupedColumns().size() != cached.GroupedColumns().size()
        || View.Columns.size() != cached.Columns.size())
        return false;
    for (size_t i = 0; i < View.Columns.size(); ++i) {
        const TGridColumn &a = View.Columns[i], &b = cached.Columns[i];
        // Columns are compared place by place, so a moved column shows up as a different name.
        if (a.Name != b.Name || a.Visible != b.Visible || a.Width != b.Width || a.SortOrder != b.SortOrder)
            return false;
    }
    return true;
}

void SaveCXGridToStrings(const TCXGridDesign &grid, TStringList &lines)
{
    // The list is emptied before the early return, so a grid without views leaves no lines of an
    // earlier save behind.
    lines.Clear();
    if (grid.Views.empty())
        return;
    if (grid.IsZNcxGrid)
        LayoutAdd(lines, QStringLiteral("ShowHyperLink"), LayoutYesNo(grid.ShowHyperLink));
    // The number comes from the position among all views, so the sequence table, card, table uses
    // no prefix and then "V2.". The loader counts in the same way.
    for (size_t i = 0; i < grid.Views.size(); ++i)
        if (grid.Views[i].IsTable())
            SaveCXView(grid.Views[i], ViewPrefix(i), lines);
}

void LoadCXGridFromStrings(TCXGridDesign &grid, const TStringList &lines)
{
    if (grid.Views.empty())
        return;
    if (grid.IsZNcxGrid)
        grid.ShowHyperLink = LayoutFlag(lines, QStringLiteral("ShowHyperLink"), grid.ShowHyperLink);
    // Tables without columns are left untouched, flags included.
    for (size_t i = 0; i < grid.Views.size(); ++i)
        if (grid.Views[i].IsTable() && !grid.Views[i].Columns.empty())
            LoadCXView(grid.Views[i], ViewPrefix(i), lines);
}

void SaveDXGridToStrings(const TDXGridDesign &grid, TStringList &lines)
{
    lines.Clear();
    const TGridView &view = grid.View;
    if (view.Columns.empty())
        return;
    LayoutAdd(lines, QStringLiteral("ShowGrid"), LayoutYesNo(view.HorzLines || view.VertLines));
    LayoutAdd(lines, QStringLiteral("ShowPreviewGrid"), LayoutYesNo(view.PreviewLines));
    LayoutAdd(lines, QStringLiteral("ShowGroupPanel"), LayoutYesNo(view.ShowGroupPanel));
    SaveDXColumns(view, lines);
    // The group lines go without a prefix here, because a plain grid has just one view.
    AddGroupLines(view, QString(), lines);
}

void LoadDXGridFromStrings(TDXGridDesign &grid, const TStringList &lines)
{
    TGridView &view = grid.View;
    if (view.Columns.empty())
        return;
    view.ShowGroupPanel = LayoutFlag(lines, QStringLiteral("ShowGroupPanel"), view.ShowGroupPanel);
    // Completeness decides two things below: whether grouping may be read and whether the cache
    // can be kept.
    const bool complete = LoadDXColumns(view, lines);
    if (complete)
        ReadGrouping(view, QString(), lines);
    if (!grid.IsZNdxDBGrid)
        return;
    if (complete)
        grid.SaveToCache();
    else
        grid.RemoveCache();
}

void SaveDXTreeToStrings(const TDXGridDesign &tree, TStringList &lines)
{
    lines.Clear();
    const TGridView &view = tree.View;
    if (view.Columns.empty())
        return;
    LayoutAdd(lines, QStringLiteral("ShowGrid"), LayoutYesNo(view.HorzLines || view.VertLines));
    LayoutAdd(lines, QStringLiteral("ShowPreviewGrid"), LayoutYesNo(view.PreviewLines));
    SaveDXColumns(view, lines);
}

void LoadDXTreeFromStrings(TDXGridDesign &tree, const TStringList &lines)
{
    // The result is not needed: a tree restores no grouping, and its cache is left alone.
    if (!tree.View.Columns.empty())
        LoadDXColumns(tree.View, lines);
}
