/*
 * Presents the position tree to Qt views. An index holds its row, its column and the node as
 * internal pointer, so index() and parent() go straight to the tree and no line is copied. The
 * tree reports its changes in pairs of calls placed around the change to the child list; while a
 * reset is open, the signals for single rows are held back. Open state, selection and focus are
 * kept as bare node pointers, which NodeForgotten must drop before a node is freed.
 */
#include "posting/atrposmodel.h"

TAtrposTreeModel::TAtrposTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

void TAtrposTreeModel::SetRoot(TAPRootNode *root)
{
    beginResetModel();
    FRoot = root;
    FExpanded.clear();
    FSelected.clear();
    FFocused = nullptr;
    endResetModel();
}

TAPNode *TAtrposTreeModel::Node(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<TAPNode *>(index.internalPointer()) : nullptr;
}

const TAPNode *TAtrposTreeModel::Parent(const QModelIndex &index) const
{
    return index.isValid() ? Node(index) : FRoot;
}

QModelIndex TAtrposTreeModel::IndexOf(const TAPNode *node, int column) const
{
    // The root has no index of its own: the invalid index stands for it, so a top-level line gets
    // that one as its parent.
    if (!node || node == FRoot || !node->ParentNode())
        return {};
    return createIndex(node->Index(), column, const_cast<TAPNode *>(node));
}

QModelIndex TAtrposTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, static_cast<const TAPNode *>(Parent(parent))->APChild(row));
}

QModelIndex TAtrposTreeModel::parent(const QModelIndex &child) const
{
    const TAPNode *node = Node(child);
    if (!node)
        return {};
    return IndexOf(node->APParent());
}

int TAtrposTreeModel::rowCount(const QModelIndex &parent) const
{
    // During a reset the child lists are changing, so no rows are reported and hasIndex() refuses
    // every index. Children hang below column 0 only.
    if (FResets > 0 || (parent.isValid() && parent.column() != 0))
        return 0;
    const TAPNode *node = Parent(parent);
    return node && node->VNode ? node->ChildCount() : 0;
}

int TAtrposTreeModel::columnCount(const QModelIndex &) const { return ColumnCount; }

QVariant TAtrposTreeModel::data(const QModelIndex &index, int role) const
{
    const TAPNode *node = Node(index);
    if (!node || role != Qt::DisplayRole)
        return {};
    return node->GetText(index.column());
}

void TAtrposTreeModel::BeginReset()
{
    // Resets nest: two calls take FResets to 2, and only the EndReset that brings it back to 0
    // tells the views.
    if (FResets++ == 0)
        beginResetModel();
}

void TAtrposTreeModel::EndReset()
{
    if (--FResets == 0)
        endResetModel();
}

void TAtrposTreeModel::NodeInserting(TAPNode *parent, int row)
{
    if (FResets == 0)
        beginInsertRows(IndexOf(parent), row, row);
}

void TAtrposTreeModel::NodeInserted()
{
    if (FResets == 0)
        endInsertRows();
}

void TAtrposTreeModel::NodeRemoving(TAPNode *parent, int row)
{
    if (FResets == 0)
        beginRemoveRows(IndexOf(parent), row, row);
}

void TAtrposTreeModel::NodeRemoved()
{
    if (FResets == 0)
        endRemoveRows();
}

void TAtrposTreeModel::NodeForgotten(TAPNode *node)
{
    FExpanded.remove(node);
    FSelected.remove(node);
    if (FFocused == node)
        FFocused = nullptr;
}

void TAtrposTreeModel::SetExpanded(TAPNode *node, bool expanded)
{
    if (expanded)
        FExpanded.insert(node);
    else
        FExpanded.remove(node);
}

void TAtrposTreeModel::SetSelected(TAPNode *node, bool selected)
{
    if (selected)
        FSelected.insert(node);
    else
        FSelected.remove(node);
}

bool TAtrposTreeModel::IsSelected(const TAPNode *node) const { return FSelected.contains(node); }

void TAtrposTreeModel::SetFocus(TAPNode *node) { FFocused = node; }
