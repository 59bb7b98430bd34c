/*
 * Turns the flat rows of a grid model into a tree held in one node array, where an index's
 * internalId is the node's number in FNodes. Rebuild empties the arrays inside a model reset and
 * lets Build fill them level by level through BuildLevel, AddNode and AddSums. Record nodes keep
 * only their source row and pass data and flags on to the grid model, while group nodes answer
 * from their stored caption and sums. Node numbers last only until the next rebuild, which makes
 * every older index invalid.
 */
#include "forms/zngridgroupmodel.h"

#include "forms/zngridmodel.h"

#include <QScopeGuard>
#include <algorithm>
#include <map>

TZNGridGroupModel::TZNGridGroupModel(TZNGridModel &rows, QObject *parent) : QAbstractItemModel(parent), FRows(rows)
{
    connect(&FRows, &QAbstractItemModel::modelReset, this, [this] { Rebuild(); });
    connect(&FRows, &QAbstractItemModel::rowsInserted, this, [this] { Rebuild(); });
    connect(&FRows, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        // Neighbouring grid rows may lie in different groups, so one source range cannot be passed
        // on as one tree range; each row is signalled by itself.
        for (int row = from.row(); row <= to.row(); ++row) {
            // While the model is inactive the row map is empty, the index comes back invalid and
            // nothing is signalled.
            const QModelIndex first = IndexOfSourceRow(row, from.column());
            if (first.isValid())
                Q_EMIT dataChanged(first, first.siblingAtColumn(to.column()));
        }
    });
}

TZNGridGroupModel::~TZNGridGroupModel() = default;

void TZNGridGroupModel::SetActive(bool active)
{
    FActive = active;
    Rebuild();
}

void TZNGridGroupModel::Rebuild()
{
    // Only a model that is both inactive and already empty skips the reset. One just switched off
    // still has nodes and must go on to drop them.
    if (!FActive && FNodes.empty())
        return;
    ++FRebuilding;
    const bool notify = FActive;
    // Guards run in reverse order of declaration, also when Build throws: first the reset ends,
    // then the counter falls, then AfterRebuild runs. The callback thus sees a finished tree and,
    // unless rebuilds are nested, Rebuilding() false.
    const auto done = qScopeGuard([this, notify] {
        --FRebuilding;
        if (notify && AfterRebuild)
            AfterRebuild();
    });
    beginResetModel();
    const auto reset = qScopeGuard([this] { endResetModel(); });
    FNodes.clear();
    FTop.clear();
    FNodeOfRow.clear();
    if (FActive)
        Build();
}

void TZNGridGroupModel::Build()
{
    const TGridView *view = FRows.View();
    if (!view)
        return;
    const std::vector<int> grouped = view->GroupedColumns();
    // Every row starts without a node, so IndexOfSourceRow gives an invalid index for rows a
    // broken-off build never reached.
    FNodeOfRow.assign(size_t(FRows.rowCount()), -1);
    std::vector<int> rows(FNodeOfRow.size());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = int(i);
    // Without grouped columns the recursion ends at once and all records become top-level rows.
    BuildLevel(-1, rows, grouped, 0);
}

void TZNGridGroupModel::BuildLevel(int parent, const std::vector<int> &rows, const std::vector<int> &grouped,
                                   size_t level)
{
    // Past the last grouped column the rows themselves become leaves, and the row map learns their
    // node numbers.
    if (level >= grouped.size()) {
        for (int row : rows)
            FNodeOfRow[size_t(row)] = AddNode(parent, row, QString());
        return;
    }
    const int column = grouped[level];
    // The groups in order of their values; each keeps its rows in grid order.
    std::vector<std::pair<int, std::vector<int>>> groups; // first row, rows
    // Maps a cell text to its place in groups. Texts B, A, B in rows 0 to 2 give B with rows 0 and
    // 2, then A with row 1.
    std::map<QString, size_t> byText;
    for (int row : rows) {
        const QString text = FRows.Text(row, column);
        const auto [it, added] = byText.try_emplace(text, groups.size());
        if (added)
            groups.push_back({row, {}});
        groups[it->second].second.push_back(row);
    }
    // Groups are formed by text but ordered by the value in their first row; equal values keep
    // their order of appearance. The sort must come before AddNode, which fixes each node's place
    // among its siblings.
    std::stable_sort(groups.begin(), groups.end(), [this, column](const auto &a, const auto &b) {
        return TZNGridModel::CompareValues(FRows.Value(a.first, column), FRows.Value(b.first, column)) < 0;
    });
    const QString caption = FRows.headerData(column, Qt::Horizontal).toString();
    for (const auto &[first, members] : groups) {
        const int node = AddNode(parent, -1, caption + QStringLiteral(" : ") + FRows.Text(first, column));
        // The members are all records below this group, nested groups included, so an outer
        // group's sum covers its inner ones.
        AddSums(node, members);
        BuildLevel(node, members, grouped, level + 1);
    }
}

void TZNGridGroupModel::AddSums(int node, const std::vector<int> &rows)
{
    const TGridView *view = FRows.View();
    for (size_t column = 0; column < view->Columns.size(); ++column) {
        const QString &format = view->Columns[column].GroupSumFormat;
        // A column without a format gets no entry at all. Spans relies on this, since an empty map
        // means the group row takes the full width.
        if (!format.isEmpty())
            FNodes[size_t(node)].Sums[int(column)] =
                QString(format).replace(QStringLiteral("%s"),
                                        FRows.FooterSum(int(column), rows).Text(FRows.SumDecimals(int(column))));
    }
}

int TZNGridGroupModel::AddNode(int parent, int sourceRow, const QString &text)
{
    std::vector<int> &siblings = parent < 0 ? FTop : FNodes[size_t(parent)].Children;
    TGroupNode node;
    node.Parent = parent;
    // The number of siblings so far is the new node's row: the third child gets 2.
    // IndexOfSourceRow and parent() build their indexes from it.
    node.Place = int(siblings.size());
    node.SourceRow = sourceRow;
    node.Text = text;
    FNodes.push_back(std::move(node));
    // The vector may have moved: look the siblings up again.
    (parent < 0 ? FTop : FNodes[size_t(parent)].Children).push_back(int(FNodes.size()) - 1);
    return int(FNodes.size()) - 1;
}

const std::vector<int> &TZNGridGroupModel::ChildrenOf(const QModelIndex &parent) const
{
    return parent.isValid() ? FNodes[size_t(parent.internalId())].Children : FTop;
}

std::vector<int> TZNGridGroupModel::SourceRowsInTreeOrder() const
{
    std::vector<int> rows;
    rows.reserve(FNodeOfRow.size());
    // Depth-first walk with a stack instead of recursion. Children are pushed in reverse so that
    // the first is taken first: with top nodes 0 and 3 and children 1 and 2 under 0, the visit
    // runs 0, 1, 2, 3.
    std::vector<int> pending(FTop.rbegin(), FTop.rend());
    while (!pending.empty()) {
        const TGroupNode &node = FNodes[size_t(pending.back())];
        pending.pop_back();
        if (node.SourceRow >= 0)
            rows.push_back(node.SourceRow);
        pending.insert(pending.end(), node.Children.rbegin(), node.Children.rend());
    }
    return rows;
}

int TZNGridGroupModel::SourceRow(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this ? FNodes[size_t(index.internalId())].SourceRow : -1;
}

QModelIndex TZNGridGroupModel::IndexOfSourceRow(int row, int column) const
{
    if (row < 0 || row >= int(FNodeOfRow.size()) || FNodeOfRow[size_t(row)] < 0)
        return {};
    const int node = FNodeOfRow[size_t(row)];
    return createIndex(FNodes[size_t(node)].Place, column, quintptr(node));
}

bool TZNGridGroupModel::IsGroup(const QModelIndex &index) const
{
    return index.isValid() && SourceRow(index) < 0;
}

bool TZNGridGroupModel::Spans(const QModelIndex &index) const
{
    return IsGroup(index) && FNodes[size_t(index.internalId())].Sums.empty();
}

int TZNGridGroupModel::GroupCount() const
{
    // Zero when nothing is grouped, as the top level then holds records.
    return int(std::count_if(FTop.begin(), FTop.end(), [this](int node) { return FNodes[size_t(node)].SourceRow < 0; }));
}

void TZNGridGroupModel::SetCaptionColumn(int column)
{
    FCaptionColumn = column;
}

std::vector<std::pair<QString, int>> TZNGridGroupModel::GroupTexts(int column) const
{
    std::vector<std::pair<QString, int>> texts;
    // BuildLevel adds a parent before its children, so the texts come out in display order from
    // top to bottom.
    for (const TGroupNode &node : FNodes) {
        if (node.SourceRow >= 0)
            continue;
        const auto sum = node.Sums.find(column);
        // A sum wins over the caption in the same cell, as in data(), so both report the same
        // text.
        const QString text = sum != node.Sums.end() ? sum->second : column == FCaptionColumn ? node.Text : QString();
        if (text.isEmpty())
            continue;
        int level = 0;
        // Counts the ancestors up to the root; a group directly below a top group gets level 1.
        for (int parent = node.Parent; parent >= 0; parent = FNodes[size_t(parent)].Parent)
            ++level;
        texts.emplace_back(text, level);
    }
    return texts;
}

QModelIndex TZNGridGroupModel::index(int row, int column, const QModelIndex &parent) const
{
    const std::vector<int> &children = ChildrenOf(parent);
    if (row < 0 || row >= int(children.size()) || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column, quintptr(children[size_t(row)]));
}

QModelIndex TZNGridGroupModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    const int parent = FNodes[size_t(child.internalId())].Parent;
    // The parent index is in column 0, the only column for which rowCount reports children.
    return parent < 0 ? QModelIndex() : createIndex(FNodes[size_t(parent)].Place, 0, quintptr(parent));
}

int TZNGridGroupModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return int(ChildrenOf(parent).size());
}

int TZNGridGroupModel::columnCount(const QModelIndex &) const
{
    return FRows.columnCount();
}

QVariant TZNGridGroupModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const TGroupNode &node = FNodes[size_t(index.internalId())];
    if (node.SourceRow >= 0)
        return FRows.data(FRows.index(node.SourceRow, index.column()), role);
    if (role != Qt::DisplayRole)
        return {};
    const auto sum = node.Sums.find(index.column());
    if (sum != node.Sums.end())
        return sum->second;
    return index.column() == FCaptionColumn ? QVariant(node.Text) : QVariant();
}

QVariant TZNGridGroupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return FRows.headerData(section, orientation, role);
}

Qt::ItemFlags TZNGridGroupModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const TGroupNode &node = FNodes[size_t(index.internalId())];
    return node.SourceRow >= 0 ? FRows.flags(FRows.index(node.SourceRow, index.column()))
                               : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
