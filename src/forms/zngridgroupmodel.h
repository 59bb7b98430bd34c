#pragma once
// TZNGridGroupModel: the rows of a grid model grouped by the view's grouped
// columns, as a tree for a QTreeView. Each level is one grouped column (in
// the order of the group indexes); a group row stands for one value of its
// column (the cell text) and holds the groups of the next level or, on the
// last level, the rows themselves. Groups follow their values in ascending
// order, rows within a group keep the order of the grid model (the server's
// sort). A grouping grid holds all rows, so the tree is complete.
//
// The tree is rebuilt as a whole whenever the grid model's rows or columns
// change; Rebuilding is true meanwhile (the frame's inLoadGroupList), and
// AfterRebuild runs after every rebuild of an active model, also one that
// failed.

#include <QAbstractItemModel>
#include <functional>
#include <map>
#include <QString>
#include <utility>
#include <vector>

class TZNGridModel;

class TZNGridGroupModel : public QAbstractItemModel {
public:
    TZNGridGroupModel(TZNGridModel &rows, QObject *parent = nullptr);
    ~TZNGridGroupModel() override;

    // Groups only while active (the frame shows the tree): an inactive model
    // is empty and costs nothing when the rows change.
    void SetActive(bool active);
    bool Active() const { return FActive; }
    // Reads the grouping of the rows' view anew.
    void Rebuild();
    bool Rebuilding() const { return FRebuilding > 0; }
    std::function<void()> AfterRebuild;

    // The grid model's row of a record row; -1 for a group row.
    int SourceRow(const QModelIndex &index) const;
    // The tree index of a grid-model row (invalid when there is none).
    QModelIndex IndexOfSourceRow(int row, int column = 0) const;
    bool IsGroup(const QModelIndex &index) const;
    // A group row that spans the whole width: one without sums.
    bool Spans(const QModelIndex &index) const;
    // The groups on the top level.
    int GroupCount() const;
    // The column whose cell shows a group row's caption and value: the
    // first one the tree shows (the grouped columns themselves are hidden).
    // Set before the rebuild that shows it.
    void SetCaptionColumn(int column);
    int CaptionColumn() const { return FCaptionColumn; }
    // The texts the group rows show in the column (caption or sum), each
    // with its row's level in the tree (0 on the top).
    std::vector<std::pair<QString, int>> GroupTexts(int column) const;
    // Every record row's grid-model row in the tree's display order (also
    // those inside collapsed groups).
    std::vector<int> SourceRowsInTreeOrder() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct TGroupNode {
        int Parent = -1;    // node number, -1 under the root
        int Place = 0;      // row within its parent
        int SourceRow = -1; // -1: a group row
        QString Text;       // group rows: caption and value
        std::vector<int> Children;
        std::map<int, QString> Sums; // group rows: the sum texts by column
    };
    void Build();
    void BuildLevel(int parent, const std::vector<int> &rows, const std::vector<int> &grouped, size_t level);
    int AddNode(int parent, int sourceRow, const QString &text);
    // The group sums of the view's columns over the group's rows.
    void AddSums(int node, const std::vector<int> &rows);
    const std::vector<int> &ChildrenOf(const QModelIndex &parent) const;

    TZNGridModel &FRows;
    std::vector<TGroupNode> FNodes;
    std::vector<int> FTop;
    // Grid-model row -> node number.
    std::vector<int> FNodeOfRow;
    int FRebuilding = 0;
    int FCaptionColumn = 0;
    bool FActive = false;
};
