#pragma once
// The design of a list grid as data: its views and their columns with the
// user's arrangement (order, widths, sort, grouping, grid lines, group
// panel). A grid frame is designed by filling these, shows them through its
// Qt view and keeps them in step with what the user changes; the layout
// strings (zngridlayout.h) are written from and read into them.
//
// Column order is the order of TGridView::Columns: a column's index is its
// place there. A view's columns are bound to fields of the table object by
// FieldName; a column without a field (the mark column) shows what the frame
// gives it.

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

enum class TGridSortOrder { None, Ascending, Descending };

enum class TGridViewKind {
    TableView,       // plain or database table view
    BandedTableView, // columns in bands
    CardView,        // counts in the numbering of views, keeps no layout
};

struct TGridColumn {
    QString Name;      // component name: names the column's layout lines
    QString FieldName; // empty: bound to no field
    QString Caption;
    int Width = 64;
    bool Visible = true;
    // Hidden by design (the user cannot show it): made invisible on every load.
    bool Hidden = false;
    TGridSortOrder SortOrder = TGridSortOrder::None;
    int SortIndex = -1; // place in the view's sort, -1 when not sorted
    int GroupIndex = -1;
    int BandIndex = 0;    // banded views
    int BandPosition = 0; // banded views: position within the band row
    // Sum in the footer (decimal, exact).
    bool FooterSum = false;
    // Typed into in the grid: the frame writes the row through its table object.
    bool Editable = false;
    // The group rows of a grouped view show the sum of their rows in this
    // column, as this text with "%s" for the sum (empty: no sum).
    QString GroupSumFormat;
    // Decimals of the footer and group sums; -1: the field's.
    int SumDecimals = -1;
};

struct TGridView {
    QString Name;
    TGridViewKind Kind = TGridViewKind::TableView;
    std::vector<TGridColumn> Columns;
    bool HorzLines = true;
    bool VertLines = true;
    bool ShowGroupPanel = false;
    // Grid lines in the preview area (the older grids keep this flag).
    bool PreviewLines = true;
    // Filter criteria as the grid keeps them (written, never read back).
    QByteArray Filter;
    bool FilterActive = false;
    // The filter buttons in the column headers.
    bool ColumnFiltering = true;
    bool ShowFooter = false;
    // The view's own footer handler: where set, it gives the footer text of
    // every column with a footer sum and the frame's decimal sums are not used.
    std::function<QString(int column)> FooterSummary;
    // Typing in the grid searches the focused column (incremental search).
    bool IncSearch = true;

    bool IsTable() const { return Kind != TGridViewKind::CardView; }
    bool Banded() const { return Kind == TGridViewKind::BandedTableView; }
    // The column of that component name (case ignored), none when absent.
    TGridColumn *FindColumn(const QString &name);
    int IndexOf(const QString &name) const;
    // The columns in the order of their group indexes (grouped ones only).
    std::vector<int> GroupedColumns() const;
    // The first column in sort order, -1 when the view is not sorted.
    int FirstSortedColumn() const;
    // Clears every column's sort, then sorts this one alone.
    void SortBy(int column, TGridSortOrder order);
};
