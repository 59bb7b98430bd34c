#pragma once
// TZNFilterTree: the saved filters of the current user at the left edge of a
// list window, in folders. Each folder and filter is one row of FILTERDATA
// (TFilterdata), of the user BenutzerLfdnr and the list window FilterID. A
// saved filter holds two texts: the conditions of the free filter ZNFilter
// and the list window's own search settings, which the window produces and
// applies through OnData.
//
// The list window adds its fixed, write-protected entries in BeforeLoadTree
// (WDNode, WDSheet). Every change is written at once; a write that fails, or
// whose row another workstation deleted, is reported and the tree is loaded
// again, so it shows what is stored. A stored entry whose caption and kind
// repeat a fixed entry or a sibling is renamed to a free caption on loading
// (and logged), never deleted: a folder's row would take its subtree along.
//
// The administration entries of the menu (the protection bits) appear after
// Ctrl+Alt+Shift+A only for a user with the right to administer filters
// (filterrights.h).
//
// ZNFilter is not owned: whoever destroys the filter clears it here first.

#include "db/znpoolobject.h"
#include "forms/znfiltertreenode.h"

#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class TFilterdata;
class TZNFilter;

enum TZNFilterTreeOperation { ftoStoreToNode, ftoLoadFromNode, ftoOpen };

class TZNFilterTree;

// The tree view inside the control: drag and drop within itself, the
// context menu and the keys.
class TZNFilterTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TZNFilterTreeView(TZNFilterTree &owner);

protected:
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    TZNFilterTree &FOwner;
};

class TZNFilterTree : public QWidget {
    Q_OBJECT
public:
    using TDataEvent = std::function<void(TZNFilterTree &sender, TZNFilterTreeNode &node, TZNFilterTreeOperation)>;
    using TNotifyEvent = std::function<void(TZNFilterTree &sender)>;

    // Takes the table object of FILTERDATA from its pool.
    explicit TZNFilterTree(QWidget *parent = nullptr);
    ~TZNFilterTree() override;

    qint64 BenutzerLfdnr = 0;
    int FilterID = 0;
    TZNFilter *ZNFilter = nullptr;
    bool SingleClickOpen = false;
    bool TreeReadOnly = false;
    TDataEvent OnData;
    TNotifyEvent OnLoadedTree;
    TNotifyEvent BeforeLoadTree;

    void Execute() { LoadTree(); }
    void LoadTree();

    TZNFilterTreeNode *ActiveNode() const;
    void SetActiveNode(TZNFilterTreeNode *node);
    TZNFilterTreeNode *ParentNode(const TZNFilterTreeNode &node) const;
    QList<TZNFilterTreeNode *> Children(const TZNFilterTreeNode *parent) const;
    // The entry of that caption (case ignored) under the parent (none: top level).
    TZNFilterTreeNode *FindNode(const QString &caption, const TZNFilterTreeNode *parent = nullptr) const;

    // Fixed entries of the list window, not stored: a folder (MODUS 119) and
    // a filter (MODUS 30 + extra bits). An entry of the same caption and kind
    // under the parent is replaced (a stored one renamed), unless addAlways.
    TZNFilterTreeNode *WDNode(const QString &caption, TZNFilterTreeNode *parent);
    TZNFilterTreeNode *WDSheet(const QString &caption, TZNFilterTreeNode *parent, const QString &conditions,
                               const QString &settings, int extraBits, bool addAlways);

    void DoLoadFromNode(TZNFilterTreeNode &node);
    void DoStoreToNode(TZNFilterTreeNode &node);
    // Inserts or updates the node's row; false (reported, tree reloaded) when
    // that failed or the row was gone. A fixed entry is never written.
    bool WriteFilterdata(TZNFilterTreeNode &node);

    // ---- menu actions on the selected entry ------------------------------------------
    void NewFilter();
    void NewFolder(bool topLevel);
    void Rename();
    void Delete();
    void Open();
    void LoadIntoSettings();
    void StoreSettings();
    void EditConditions();
    // Inverts a bit of MODUS: the two transfer switches and the administration switches.
    void SwitchBit(int bit);
    // Drag and drop: the node moves into the folder (none: top level).
    bool CanMove(const TZNFilterTreeNode &node, const TZNFilterTreeNode *target) const;
    bool MoveNode(TZNFilterTreeNode &node, TZNFilterTreeNode *target);

    bool AdminMode() const { return FAdminMode; }
    // Ctrl+Alt+Shift+A: on for a user with the right, for as long as the control lives.
    void RequestAdminMode();

    QTreeWidget *Tree() const { return FTree; }
    QMenu *Menu() const { return FMenu; }
    // Sets the menu's entries for the selected entry (as it opens).
    void UpdateMenu();
    QAction *miNewFilter, *miNewFolder, *miNewMainFolder, *miDelete, *miRename, *miSepOpen, *miOpen, *miLoad,
        *miStore, *miEdit, *miSepTransfer, *miFilterTransfer, *miSettingsTransfer, *miSepAdmin, *miAdmRename,
        *miAdmDelete, *miAdmEdit, *miAdmMove, *miAdmNewFilter, *miAdmNewFolder, *miHelp;

private:
    friend class TZNFilterTreeView;
    void BuildMenu();
    void ClearTree();
    TZNFilterTreeNode &AddNode(std::unique_ptr<TZNFilterTreeNode> node, TZNFilterTreeNode *parent);
    void ShowNode(TZNFilterTreeNode &node, TZNFilterTreeNode *parent);
    TZNFilterTreeNode *NodeOf(const QTreeWidgetItem *item) const;
    void BuildLevel(std::vector<std::unique_ptr<TZNFilterTreeNode>> &loaded, TZNFilterTreeNode *parent);
    QString FreeCaption(const QString &caption, bool folder, const TZNFilterTreeNode *parent) const;
    TZNFilterTreeNode *FindSibling(const QString &caption, bool folder, const TZNFilterTreeNode *parent,
                                   const TZNFilterTreeNode *except = nullptr) const;
    void MakeRoomFor(const QString &caption, bool folder, TZNFilterTreeNode *parent);
    void RemoveNode(TZNFilterTreeNode &node);
    TZNFilterTreeNode *CreateNode(const QString &caption, int modus, TZNFilterTreeNode *parent);
    void RenameNode(TZNFilterTreeNode &node, const QString &caption);
    void ItemChanged(QTreeWidgetItem *item);
    void WriteFailed(const QString &message);

    TZNFilterTreeView *FTree;
    QMenu *FMenu;
    TZNObjHandle<TFilterdata> FFilters;
    std::vector<std::unique_ptr<TZNFilterTreeNode>> FNodes;
    bool FAdminMode = false;
    int FLoading = 0;
};
