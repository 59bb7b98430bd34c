#pragma once
// TZNGridModel: the rows of a dataset (a table object's WorkDataset) as a Qt
// item model, columns as a grid view designs them.
//
// The model never moves the dataset to paint: it peeks each row
// (TDataSet::BeginPeek). In grid mode it shows the rows fetched so far and
// fetches the next packet when the view scrolls to the end (fetchMore), so a
// list of 100,000 rows opens with its first packet. Holding all rows (a grid
// that groups, sums in its footer or sorts itself) it fetches everything at
// once and may sort its rows in memory without asking the database.
//
// The mark column shows the marks of a TMark from its cache: no query per
// cell. Row numbers here are the view's rows; DataRow maps them to the
// dataset's rows (they differ only while the model sorts itself).

#include "base/bcd.h"
#include "db/dataset.h"
#include "forms/zngridview.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <functional>
#include <optional>
#include <vector>

class TMark;

// The exact sum of a footer column: nulls skipped; Failed when an addition
// could not be done (the footer then shows an error mark, never a short sum).
struct TGridFooterSum {
    TBcd Sum;
    bool Failed = false;
    int Count = 0;
    QString Text(int decimals) const;
};

class TZNGridModel : public QAbstractTableModel, private TDataLink {
    Q_OBJECT
public:
    explicit TZNGridModel(QObject *parent = nullptr);
    ~TZNGridModel() override;

    // The dataset shown; none shows no rows. Not owned; detach it (nullptr)
    // before it goes.
    void SetDataSet(TDataSet *dataSet);
    TDataSet *DataSet() const { return FDataSet; }
    // The designed columns (not owned); the model follows their order. The
    // same view again: its columns changed, an in-memory sort stays.
    void SetView(TGridView *view);
    TGridView *View() const { return FView; }
    // Grid mode off: all rows are fetched and held.
    void SetHoldAllRows(bool all);
    bool HoldAllRows() const { return FHoldAll; }
    // The mark column and where its store is found (the window hands its
    // store to the frame after the frame is made).
    void SetMarks(std::function<TMark *()> marks, const QString &markColumn);
    QString LfdnrField = QStringLiteral("LFDNR");
    // The dataset was reopened or changed as a whole: rows read anew.
    void Reload();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    // A list read from its end (TDataSet::FromEnd) has its unread rows
    // before the first row shown: the next packet goes in at the top.
    bool CanFetchFront() const;
    void FetchFront();

    // The dataset row of a view row, and back (-1 when none).
    int DataRow(int row) const;
    int ViewRow(int dataRow) const;
    // The field of a column, none for an unbound column.
    TField *ColumnField(int column) const;
    // A cell's value and text without moving the dataset.
    QVariant Value(int row, int column) const;
    QString Text(int row, int column) const;
    // The record number of a row: 0 when the row has none or it is no number.
    qint64 RowLfdnr(int row) const;
    bool IsMarkColumn(int column) const;

    // The order of two cell values as the grid sorts them: nulls first,
    // decimals exactly, texts in German as the database sorts them (whatever
    // the desktop's locale), -1, 0 or 1.
    static int CompareValues(const QVariant &a, const QVariant &b);
    // Sorts the held rows in memory by one column (None: dataset order).
    void SortLocally(int column, TGridSortOrder order);
    // Exact sum of a column over all rows, or over the rows given.
    TGridFooterSum FooterSum(int column) const;
    TGridFooterSum FooterSum(int column, const std::vector<int> &rows) const;
    // The decimals the column's sums show (the column's SumDecimals, else the field's).
    int SumDecimals(int column) const;

    // The text colour of a row; an invalid colour (or none set) keeps the
    // grid's, and a selected row keeps the selection's colours.
    std::function<QColor(int row)> RowTextColor;
    // Rows that count in no footer or group sum (hidden positions shown in
    // grey); none set: every row counts.
    std::function<bool(int row)> RowOutOfSums;
    // A picture shown in a cell in place of its text (a priority, a state);
    // a null icon or none set: the cell shows its text.
    std::function<QIcon(int row, int column)> CellPicture;
    // The text of a column bound to no field (a value looked up elsewhere);
    // none set: such columns stay empty.
    std::function<QString(int row, int column)> UnboundText;
    // Columns whose unbound text shows as a box, ticked for "J" (a yes/no
    // the window looks up, such as a group's assignment).
    std::vector<int> TickColumns;
    // A text typed into an editable column; true when the row was written.
    std::function<bool(int row, int column, const QString &text)> CellEdited;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Incremental search: a row whose text in the column, trimmed and cut to
    // the length of text, equals text without regard to case. direction 0
    // starts at from itself, 1 walks backwards from the row before, any
    // other value forwards from the row after; the walk wraps once and stops
    // on reaching from again. -1 when nothing matches. With an order the
    // walk follows those rows (a grouped tree's display order) instead of
    // the model's.
    int FindText(int column, const QString &text, int from, int direction, const std::vector<int> *order = nullptr);

Q_SIGNALS:
    // The dataset moved to another row (its current row as a view row).
    void CurrentRowChanged(int row);

private:
    void DataEvent(TDataEvent event, TField *field) override;
    void SyncRowCount();
    void ResetRows();
    void FetchEverything();
    bool Usable() const;
    int DataRowCount() const;
    QVariant SortKey(int dataRow, TField &field) const;
    // A column's field and whether it is the mark column, looked up once:
    // the grid asks for them in every cell it paints.
    struct TColumnLookup {
        QString FieldName;
        QString Name;
        TField *Field = nullptr;
        bool Mark = false;
    };
    const TColumnLookup *Lookup(int column) const;

    TDataSet *FDataSet = nullptr;
    TGridView *FView = nullptr;
    std::function<TMark *()> FMarks;
    QString FMarkColumn;
    bool FHoldAll = false;
    int FRows = 0;
    // View row -> dataset row while sorted in memory; empty otherwise.
    std::vector<int> FOrder;
    int FSortColumn = -1;
    TGridSortOrder FSortOrder = TGridSortOrder::None;
    bool FResetting = false;
    // Valid for the dataset's fields of one generation (TFields::Generation).
    mutable std::vector<TColumnLookup> FLookups;
    mutable const TDataSet *FLookupsOf = nullptr;
    mutable quint64 FLookupsGeneration = 0;
};
