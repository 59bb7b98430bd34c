#pragma once
// TAtrposTreeModel: the positions tree as an item model, for the grid of
// the document editor (vstAtrpos). Each index carries its position node;
// the 14 columns show GetText of the node (0 mark, 1 position number ...
// 13 tax key). The model is the tree's grid (TAPRootNode::Tree): nodes
// created, freed or sorted by the tree are announced to the views as
// inserts, removals and resets, so that views and proxies stay consistent.
//
//   TAtrposTreeModel model;
//   root.Tree = &model;  model.SetRoot(&root);
//   root.LoadFromDB();                 // one reset
//   view->setModel(&model);
//
// Open state, selection and focus of the design's grid are kept here per
// node; a view may mirror them. Main thread only.

#include "posting/atrpostree.h"

#include <QAbstractItemModel>
#include <QSet>

class TAtrposTreeModel : public QAbstractItemModel, public IAtrposTreeView {
public:
    static constexpr int ColumnCount = 14;

    explicit TAtrposTreeModel(QObject *parent = nullptr);

    void SetRoot(TAPRootNode *root);
    TAPRootNode *Root() const { return FRoot; }
    // The node of an index; none for the invalid index.
    TAPNode *Node(const QModelIndex &index) const;
    QModelIndex IndexOf(const TAPNode *node, int column = 0) const;
    bool IsExpanded(const TAPNode *node) const { return FExpanded.contains(node); }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void BeginReset() override;
    void EndReset() override;
    void NodeInserting(TAPNode *parent, int row) override;
    void NodeInserted() override;
    void NodeRemoving(TAPNode *parent, int row) override;
    void NodeRemoved() override;
    void NodeForgotten(TAPNode *node) override;
    void SetExpanded(TAPNode *node, bool expanded) override;
    void SetSelected(TAPNode *node, bool selected) override;
    bool IsSelected(const TAPNode *node) const override;
    void SetFocus(TAPNode *node) override;
    TAPNode *Focused() const override { return FFocused; }

private:
    const TAPNode *Parent(const QModelIndex &index) const;

    TAPRootNode *FRoot = nullptr;
    int FResets = 0;
    QSet<const TAPNode *> FExpanded, FSelected;
    TAPNode *FFocused = nullptr;
};
