/*
 * Shows a dataset's rows in a Qt view without moving the dataset's current row. A cell request
 * goes from data() to Text, which turns the view row into a dataset row with DataRow, finds the
 * field with ColumnField and reads it under a TDataSetPeek. FRows is the row count the view was
 * last told, so it changes only between a begin and an end call of the Qt model. FOrder holds the
 * in-memory sort and is empty when view and dataset rows agree. Changes in the dataset arrive at
 * DataEvent, which resets the model or has SyncRowCount insert the new rows.
 */
#include "forms/zngridmodel.h"

#include "base/germansort.h"
#include "base/zdstr.h"
#include "schema/markobj.h"

#include <QScopeGuard>
#include <algorithm>

QString TGridFooterSum::Text(int decimals) const
{
    // Failed outranks Sum, which still holds whatever was added before and after the failure.
    if (Failed)
        return QStringLiteral("#Fehler");
    return Sum.ToFormatted(decimals, u',', u'.');
}

TZNGridModel::TZNGridModel(QObject *parent) : QAbstractTableModel(parent) {}

TZNGridModel::~TZNGridModel()
{
    if (FDataSet)
        FDataSet->RemoveDataLink(this);
}

void TZNGridModel::SetDataSet(TDataSet *dataSet)
{
    // The same dataset again does nothing, not even a re-read; after reopening it, call Reload.
    if (FDataSet == dataSet)
        return;
    if (FDataSet)
        FDataSet->RemoveDataLink(this);
    FDataSet = dataSet;
    if (FDataSet)
        FDataSet->AddDataLink(this);
    Reload();
}

void TZNGridModel::SetView(TGridView *view)
{
    if (view != FView) {
        FView = view;
        // The remembered sort is an index into the old view's columns and would name some other
        // column in the new one.
        FSortColumn = -1;
    }
    Reload();
}

void TZNGridModel::SetHoldAllRows(bool all)
{
    FHoldAll = all;
    Reload();
}

void TZNGridModel::SetMarks(std::function<TMark *()> marks, const QString &markColumn)
{
    FMarks = std::move(marks);
    FMarkColumn = markColumn;
    // Each cached entry holds whether its column is the mark column, judged by the old name.
    // Emptied, the cache no longer matches the view's column count, so the next Lookup builds it
    // again.
    FLookups.clear();
}

bool TZNGridModel::Usable() const
{
    return FDataSet && FDataSet->Active() && FView;
}

int TZNGridModel::DataRowCount() const
{
    return FDataSet && FDataSet->Active() ? FDataSet->RecordCount() : 0;
}

void TZNGridModel::FetchEverything()
{
    if (FDataSet && FDataSet->Active() && !FDataSet->Unidirectional() && !FDataSet->AllFetched())
        FDataSet->FetchAll();
}

void TZNGridModel::Reload()
{
    if (FResetting)
        return;
    // Notices raised while rows are fetched come back through DataEvent, which drops them while
    // this flag is set; otherwise a second reset would start inside this one. The guard clears the
    // flag on a throw too, since a flag left set would make later calls of Reload and DataEvent
    // return at once.
    FResetting = true;
    const auto done = qScopeGuard([this] { FResetting = false; });
    beginResetModel();
    if (FHoldAll)
        FetchEverything();
    // Counted after the fetch, and before the sort, because SortLocally sizes its keys and its
    // order by FRows.
    FRows = DataRowCount();
    FOrder.clear();
    if (FSortColumn >= 0 && FHoldAll)
        SortLocally(FSortColumn, FSortOrder);
    endResetModel();
}

void TZNGridModel::ResetRows()
{
    Reload();
}

void TZNGridModel::SyncRowCount()
{
    const int now = DataRowCount();
    // A sorted model has no place in FOrder for new rows, and a smaller count does not tell which
    // rows went. Both need a full reset, which also sorts again.
    if (!FOrder.empty() || now < FRows) {
        ResetRows();
        return;
    }
    if (now == FRows)
        return;
    // Read from its end, the list grows at the top.
    const bool front = FDataSet->FromEnd();
    // Qt wants the first and last new row, both inclusive. Going from 100 to 150 rows announces
    // 100 to 149 at the end, or 0 to 49 when the list grows at the top.
    beginInsertRows(QModelIndex(), front ? 0 : FRows, front ? now - FRows - 1 : now - 1);
    FRows = now;
    endInsertRows();
}

// Turns dataset notices into model signals. A change of the whole set or its layout resets, a
// scroll only looks for more rows, and a change in one record repaints that row. Those that get
// past the first test end by reporting the current row, if there is one.
void TZNGridModel::DataEvent(TDataEvent event, TField *)
{
    // The grid holds nothing typed that is not in the row.
    if (FResetting || event == TDataEvent::deUpdateRecord)
        return;
    switch (event) {
    case TDataEvent::deDataSetChange:
    case TDataEvent::deLayoutChange:
        ResetRows();
        break;
    case TDataEvent::deDataSetScroll:
        // Moving on may have fetched further packets.
        SyncRowCount();
        break;
    case TDataEvent::deRecordChange:
    case TDataEvent::deFieldChange: {
        SyncRowCount();
        // RecNo counts from 1, rows from 0; with no current record this asks for row -1 and gets
        // -1 back. It must follow SyncRowCount, which may have sorted anew and moved the row.
        const int row = ViewRow(FDataSet->RecNo() - 1);
        if (row >= 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
        break;
    }
    case TDataEvent::deUpdateState:
    case TDataEvent::deUpdateRecord:
        break;
    }
    if (FDataSet && FDataSet->Active() && FDataSet->RecNo() > 0)
        Q_EMIT CurrentRowChanged(ViewRow(FDataSet->RecNo() - 1));
}

int TZNGridModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets 0. Without a view the answer is 0 as well,
    // though FRows may already hold the dataset's count.
    return parent.isValid() || !Usable() ? 0 : FRows;
}

int TZNGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !FView ? 0 : int(FView->Columns.size());
}

int TZNGridModel::DataRow(int row) const
{
    if (row < 0 || row >= FRows)
        return -1;
    return FOrder.empty() ? row : FOrder[size_t(row)];
}

// While sorted this searches FOrder from the start, so its cost grows with the row count; DataRow,
// used for each painted cell, is a plain index.
int TZNGridModel::ViewRow(int dataRow) const
{
    if (dataRow < 0 || dataRow >= FRows)
        return -1;
    if (FOrder.empty())
        return dataRow;
    const auto it = std::find(FOrder.begin(), FOrder.end(), dataRow);
    return it == FOrder.end() ? -1 : int(it - FOrder.begin());
}

namespace {

// The same text object: a column whose name was given anew is looked up again.
bool SameTextObject(const QString &a, const QString &b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

} // namespace

// Fills the cache column by column as cells ask. The whole cache is dropped when the dataset, the
// generation of its fields or the number of columns changes, because the TField pointers in it may
// then be stale. The result points into FLookups and must not be kept across a later call that
// could rebuild it.
const TZNGridModel::TColumnLookup *TZNGridModel::Lookup(int column) const
{
    if (!FView || column < 0 || column >= int(FView->Columns.size()))
        return nullptr;
    const quint64 generation = FDataSet ? FDataSet->Fields().Generation() : 0;
    if (FLookupsOf != FDataSet || FLookupsGeneration != generation || FLookups.size() != FView->Columns.size()) {
        FLookups.assign(FView->Columns.size(), TColumnLookup());
        FLookupsOf = FDataSet;
        FLookupsGeneration = generation;
    }
    const TGridColumn &designed = FView->Columns[size_t(column)];
    TColumnLookup &lookup = FLookups[size_t(column)];
    // Comparing addresses is enough because the cache holds its own shared copy of the string: the
    // old text stays alive, so its address cannot be used again for a new name, and a write to the
    // designed name moves that one to new storage.
    if (!SameTextObject(lookup.FieldName, designed.FieldName) || lookup.FieldName.isNull()) {
        lookup.FieldName = designed.FieldName;
        lookup.Field = FDataSet && !designed.FieldName.isEmpty() ? FDataSet->FindField(designed.FieldName) : nullptr;
    }
    if (!SameTextObject(lookup.Name, designed.Name) || lookup.Name.isNull()) {
        lookup.Name = designed.Name;
        lookup.Mark = !FMarkColumn.isEmpty() && designed.Name.compare(FMarkColumn, Qt::CaseInsensitive) == 0;
    }
    return &lookup;
}

TField *TZNGridModel::ColumnField(int column) const
{
    const TColumnLookup *lookup = FDataSet ? Lookup(column) : nullptr;
    return lookup ? lookup->Field : nullptr;
}

QVariant TZNGridModel::Value(int row, int column) const
{
    TField *field = ColumnField(column);
    const int dataRow = DataRow(row);
    if (!field || dataRow < 0)
        return {};
    // The field reads from dataRow as long as peek lives. The return value is made before peek is
    // destroyed, so it belongs to the peeked row.
    TDataSetPeek peek(*FDataSet, dataRow);
    return field->AsVariant();
}

QString TZNGridModel::Text(int row, int column) const
{
    TField *field = ColumnField(column);
    const int dataRow = DataRow(row);
    if (dataRow < 0)
        return {};
    // UnboundText is given the view row, not the dataset row. The mark column stays without text
    // even when it has no field, as its box is drawn from the check state.
    if (!field)
        return UnboundText && !IsMarkColumn(column) ? UnboundText(row, column) : QString();
    TDataSetPeek peek(*FDataSet, dataRow);
    return field->DisplayText();
}

qint64 TZNGridModel::RowLfdnr(int row) const
{
    const int dataRow = DataRow(row);
    TField *field = FDataSet ? FDataSet->FindField(LfdnrField) : nullptr;
    if (!field || dataRow < 0)
        return 0;
    TDataSetPeek peek(*FDataSet, dataRow);
    bool ok = false;
    // Read through text, so any field type that prints as a whole number will do: " 12 " gives 12,
    // while "A12" or an empty text gives 0.
    const qint64 lfdnr = field->AsString().trimmed().toLongLong(&ok);
    return ok ? lfdnr : 0;
}

bool TZNGridModel::IsMarkColumn(int column) const
{
    const TColumnLookup *lookup = Lookup(column);
    return lookup && lookup->Mark;
}

// The order of the tests decides what a cell is: mark box, tick box, picture, then text. Mark and
// tick columns return early for all roles but the check state, so they show no text, picture or
// row colour.
QVariant TZNGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !Usable())
        return {};
    if (IsMarkColumn(index.column())) {
        // Asked for at each call, since the store may be handed over after the model was set up;
        // until then the column shows no boxes.
        TMark *marks = FMarks ? FMarks() : nullptr;
        if (role != Qt::CheckStateRole || !marks)
            return {};
        return marks->isMark(RowLfdnr(index.row())) ? Qt::Checked : Qt::Unchecked;
    }
    if (std::find(TickColumns.begin(), TickColumns.end(), index.column()) != TickColumns.end()) {
        if (role != Qt::CheckStateRole)
            return {};
        return UnboundText && UnboundText(index.row(), index.column()) == u"J" ? Qt::Checked : Qt::Unchecked;
    }
    if (CellPicture && (role == Qt::DisplayRole || role == Qt::DecorationRole)) {
        const QIcon picture = CellPicture(index.row(), index.column());
        // The display role answers with nothing here, or the text would stand beside the picture.
        // The edit role is not caught and still gets the text.
        if (!picture.isNull())
            return role == Qt::DecorationRole ? QVariant(picture) : QVariant();
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Text(index.row(), index.column());
    if (role == Qt::ForegroundRole && RowTextColor) {
        const QColor color = RowTextColor(index.row());
        if (color.isValid())
            return color;
    }
    if (role == Qt::TextAlignmentRole) {
        TField *field = ColumnField(index.column());
        if (field && field->IsNumeric())
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant TZNGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !FView || section < 0
        || section >= int(FView->Columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    return FView->Columns[size_t(section)].Caption;
}

Qt::ItemFlags TZNGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The flag lets the view show the box as usable, but setData passes the check state on to the
    // base class, which refuses it; marks are toggled by the frame's MarkCellClicked.
    if (IsMarkColumn(index.column()))
        flags |= Qt::ItemIsUserCheckable;
    else if (FView && index.column() >= 0 && index.column() < int(FView->Columns.size())
             && FView->Columns[size_t(index.column())].Editable && ColumnField(index.column()) && CellEdited)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TZNGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return QAbstractTableModel::setData(index, value, role);
    // CellEdited can be called untested because flags() grants editing only when it is set.
    if (!CellEdited(index.row(), index.column(), value.toString()))
        return false;
    // The whole row is repainted, since a write can also change its other cells, its colour or its
    // pictures.
    Q_EMIT dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    return true;
}

// Qt's fetchMore is for rows added at the end, so a list read from its end says no here and uses
// CanFetchFront; the two are never true together.
bool TZNGridModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && Usable() && !FDataSet->Unidirectional() && !FDataSet->AllFetched()
           && !FDataSet->FromEnd();
}

bool TZNGridModel::CanFetchFront() const
{
    return Usable() && FDataSet->FromEnd() && !FDataSet->AllFetched();
}

void TZNGridModel::FetchFront()
{
    if (!CanFetchFront())
        return;
    FDataSet->FetchNextPacket();
    SyncRowCount();
}

void TZNGridModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    FDataSet->FetchNextPacket();
    // If a notice during the fetch has already announced the rows, this finds the counts equal and
    // does nothing.
    SyncRowCount();
}

// Takes a dataset row, because FOrder is still being built when the keys are read. Text is turned
// into its German key once per row, which spares the many comparisons of the sort that work. A
// null date or text becomes an invalid value, which CompareValues puts first.
QVariant TZNGridModel::SortKey(int dataRow, TField &field) const
{
    TDataSetPeek peek(*FDataSet, dataRow);
    switch (field.DataType()) {
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp:
        return field.IsNull() ? QVariant() : QVariant(field.AsDateTime());
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftMemo:
        return field.IsNull() ? QVariant() : QVariant(GermanSortKey(field.AsString()));
    default:
        return field.AsVariant();
    }
}

int TZNGridModel::CompareValues(const QVariant &a, const QVariant &b)
{
    // With only a invalid this is 0 - 1 = -1, so nulls come first; two nulls are equal.
    if (!a.isValid() || !b.isValid())
        return int(a.isValid()) - int(b.isValid());
    if (a.metaType() == QMetaType::fromType<TBcd>() && b.metaType() == QMetaType::fromType<TBcd>())
        return a.value<TBcd>().Compare(b.value<TBcd>());
    if (a.typeId() == QMetaType::QByteArray && b.typeId() == QMetaType::QByteArray) {
        const int c = a.toByteArray().compare(b.toByteArray());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QString)
        return CompareGerman(a.toString(), b.toString());
    const QPartialOrdering order = QVariant::compare(a, b);
    // Values that cannot be ordered count as equal and keep their dataset order in the stable
    // sort.
    return order == QPartialOrdering::Less ? -1 : (order == QPartialOrdering::Greater ? 1 : 0);
}

void TZNGridModel::SortLocally(int column, TGridSortOrder order)
{
    // Reload calls this inside its own reset, and Qt resets must not be nested.
    const bool inReset = FResetting;
    if (!inReset)
        beginResetModel();
    // Remembered even when the rows are not all held. FOrder then stays empty, and a later Reload
    // with all rows held carries the sort out.
    FSortColumn = order == TGridSortOrder::None ? -1 : column;
    FSortOrder = order;
    FOrder.clear();
    TField *field = ColumnField(column);
    if (FSortColumn >= 0 && field && FHoldAll) {
        std::vector<QVariant> keys(static_cast<size_t>(FRows));
        for (int i = 0; i < FRows; ++i)
            keys[size_t(i)] = SortKey(i, *field);
        FOrder.resize(size_t(FRows));
        for (int i = 0; i < FRows; ++i)
            FOrder[size_t(i)] = i;
        const bool descending = order == TGridSortOrder::Descending;
        // FOrder lists dataset rows, which also index keys. Descending turns the test round
        // instead of reversing the result, so equal rows keep dataset order both ways: keys 5, 3,
        // 5 give 1, 0, 2 ascending and 0, 2, 1 descending.
        std::stable_sort(FOrder.begin(), FOrder.end(), [&](int a, int b) {
            const int c = CompareValues(keys[size_t(a)], keys[size_t(b)]);
            return descending ? c > 0 : c < 0;
        });
    }
    if (!inReset)
        endResetModel();
}

// Covers the FRows rows known to the model, which are the whole list only once everything is
// fetched.
TGridFooterSum TZNGridModel::FooterSum(int column) const
{
    std::vector<int> rows(size_t(std::max(FRows, 0)));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = int(i);
    return FooterSum(column, rows);
}

namespace {

// The decimals a number format (",0.00") shows; -1 for none.
int FormatDecimals(const QString &format)
{
    const qsizetype point = format.indexOf(u'.');
    if (format.isEmpty())
        return -1;
    if (point < 0)
        return 0;
    int decimals = 0;
    // Counting stops at the first other character, so ",0.00;-,0.00" gives 2 from its first part.
    for (qsizetype i = point + 1; i < format.size() && (format[i] == u'0' || format[i] == u'#'); ++i)
        ++decimals;
    return decimals;
}

} // namespace

// The column's own count, else as many as its cells show (the company's
// price or quantity decimals), else the column's scale.
int TZNGridModel::SumDecimals(int column) const
{
    // A negative SumDecimals means the column sets none of its own.
    if (FView && column >= 0 && column < int(FView->Columns.size()) && FView->Columns[size_t(column)].SumDecimals >= 0)
        return FView->Columns[size_t(column)].SumDecimals;
    TField *field = ColumnField(column);
    if (!field)
        return 2;
    if (const int shown = FormatDecimals(field->DisplayFormat()); shown >= 0 && field->IsNumeric())
        return shown;
    return std::max(field->Size(), 0);
}

TGridFooterSum TZNGridModel::FooterSum(int column, const std::vector<int> &rows) const
{
    TGridFooterSum sum;
    TField *field = ColumnField(column);
    if (!field || !Usable())
        return sum;
    for (int row : rows) {
        // Tested before the value is read, so a row left out can neither add to the sum nor make
        // it fail.
        if (RowOutOfSums && RowOutOfSums(row))
            continue;
        const QVariant value = Value(row, column);
        if (!value.isValid())
            continue;
        try {
            TBcd item;
            if (value.metaType() == QMetaType::fromType<TBcd>())
                item = value.value<TBcd>();
            else
                item = TBcd::Parse(value.toString());
            // Count rises only after the addition succeeded. A value that is no number, or an
            // addition that throws, sets Failed and the loop goes on.
            sum.Sum += item;
            ++sum.Count;
        } catch (const std::exception &) {
            sum.Failed = true;
        }
    }
    return sum;
}

int TZNGridModel::FindText(int column, const QString &text, int from, int direction, const std::vector<int> *order)
{
    if (text.isEmpty() || !Usable() || FRows == 0 || (order && order->empty()))
        return -1;
    const QString wanted = AnsiUpperCase(text);
    // Positions in the walk: model rows, or places in the given order.
    const auto rowAt = [&](int place) { return order ? (*order)[size_t(place)] : place; };
    const auto count = [&] { return order ? int(order->size()) : FRows; };
    auto matches = [&](int place) {
        return AnsiUpperCase(Text(rowAt(place), column).trimmed().left(wanted.size())) == wanted;
    };
    // A start outside the rows is moved to the nearest one. If the given order does not contain
    // it, the walk starts at the order's first place.
    int start = std::clamp(from, 0, FRows - 1);
    if (order) {
        const auto found = std::find(order->begin(), order->end(), start);
        start = found == order->end() ? 0 : int(found - order->begin());
    }
    if (direction == 0 && matches(start))
        return rowAt(start);
    const int step = direction == 1 ? -1 : 1;
    int place = start;
    for (;;) {
        place += step;
        // A forward walk that runs off the fetched rows gets the next packet before it wraps, so
        // the search reaches unread rows too. That is why count() reads FRows afresh. A backward
        // walk wraps to the last row fetched so far.
        if (!order && place >= FRows && canFetchMore(QModelIndex()))
            fetchMore(QModelIndex());
        if (place >= count())
            place = 0;
        else if (place < 0)
            place = count() - 1;
        // Back at the start: with 3 rows and a forward walk from 2, places 0 and 1 are tried, then
        // the search gives up. The start row itself is tested only for direction 0.
        if (place == start)
            return -1;
        if (matches(place))
            return rowAt(place);
    }
}
