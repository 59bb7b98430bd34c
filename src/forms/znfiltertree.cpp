/*
 * Shows a user's stored filters as a tree of folders and filters and keeps tree items, node
 * objects and table rows in step. LoadTree reads the rows, BuildLevel hangs them below their
 * parents; FNodes owns the nodes, while the tree items carry plain pointers to them. An edit
 * changes node and item first and then goes through WriteFilterdata, which takes the parent from
 * the item's place in the tree; a deletion removes the row first. A failed write loads the tree
 * again, so a node pointer held across a write can be dead afterwards. Conditions travel through
 * ZNFilter, the other settings through the OnData callback.
 */
#include "forms/znfiltertree.h"

#include "base/diagnosissink.h"
#include "base/zdinputdlg.h"
#include "base/zdmsgbox.h"
#include "controls/zdhelpcontext.h"
#include "db/znfilter.h"
#include "forms/filterrights.h"
#include "schema/btobj_system.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kFilterTreeHelpContext = 1810;
// Item data slot that holds the address of the node; NodeOf reads it back. The item does not own
// the node, so both have to be removed together.
constexpr int kFilterTreeNodeRole = Qt::UserRole + 1;
constexpr int kFilterTreeCaptionLength = 50; // BEZEICHNUNG
// The two "no new" bits also stop moves into the folder (see CanMove). That matters because a
// child is written with its parent's Lfdnr, and a fixed folder's 0 would store it as a top-level
// entry.
constexpr int kFixedFolderModus = ftmFolder | ftmNoDelete | ftmNoRename | ftmNoMove | ftmNoNewFilter | ftmNoNewFolder;
// ftmLocked bars storing settings, editing conditions and the transfer switches. The entry can
// still be opened and loaded.
constexpr int kFixedSheetModus = ftmNoDelete | ftmNoRename | ftmLocked | ftmNoMove;

// Captions are compared without regard to case, but a folder and a filter of the same name may
// stand side by side.
bool SameEntry(const TZNFilterTreeNode &node, const QString &caption, bool folder)
{
    return node.IsFolder == folder && node.Caption.compare(caption, Qt::CaseInsensitive) == 0;
}

// Cancel and a blank answer both give an empty string, which the callers take as "do nothing". The
// value comes in by reference and is read only in the body, after the dialog call in the other
// argument has run, so the order in which the arguments are evaluated does not matter.
QString TrimmedAnswer(int result, const QString &value) { return result == mrOk ? value.trimmed() : QString(); }

} // namespace

// ---- the view ------------------------------------------------------------------------

TZNFilterTreeView::TZNFilterTreeView(TZNFilterTree &owner) : QTreeWidget(&owner), FOwner(owner)
{
    setHeaderHidden(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click is left out of the edit triggers because it opens the filter.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

void TZNFilterTreeView::dropEvent(QDropEvent *event)
{
    // The tree moves its entries itself, by the rules of the folders.
    TZNFilterTreeNode *node = FOwner.ActiveNode();
    // A drop on the empty area finds no item and gives a null target, which MoveNode takes as a
    // move to the top level.
    TZNFilterTreeNode *target = FOwner.NodeOf(itemAt(event->position().toPoint()));
    // With IgnoreAction the drag ends as "nothing moved", so the view does not remove the dragged
    // item on its own after MoveNode has already placed it.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (node)
        FOwner.MoveNode(*node, target);
}

void TZNFilterTreeView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    // Masking with the three modifiers lets further flags, such as that of the keypad, pass
    // without breaking the combination.
    if (event->key() == Qt::Key_A && (event->modifiers() & all) == all) {
        FOwner.RequestAdminMode();
        return;
    }
    // While a caption is being edited in place, Return is left to the base class and must not open
    // the filter.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier &&
        state() != QAbstractItemView::EditingState) {
        FOwner.Open();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TZNFilterTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu works on the entry under the mouse, not on the one selected before. On the empty
    // area the current item becomes null, and UpdateMenu then offers what is possible without an
    // entry.
    setCurrentItem(itemAt(event->pos()));
    if (!currentItem())
        clearSelection();
    FOwner.UpdateMenu();
    FOwner.Menu()->exec(event->globalPos());
}

// ---- the control ------------------------------------------------------------------------

TZNFilterTree::TZNFilterTree(QWidget *parent)
    : QWidget(parent), FTree(new TZNFilterTreeView(*this)), FMenu(new QMenu(this)),
      FFilters(TFilterdata::GetObjHandle())
{
    SetHelpContext(this, kFilterTreeHelpContext);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FTree);
    FFilters->AutoLock = true;
    FFilters->AutoRefresh = true;
    FFilters->AutoTransaction = true;
    BuildMenu();
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this] { Open(); });
    connect(FTree, &QTreeWidget::itemClicked, this, [this] {
        if (SingleClickOpen)
            Open();
    });
    // Edits made in the tree arrive here. Code that changes an item itself has to block the tree's
    // signals, as ShowNode and RenameNode do, or the change would be taken for a user's edit and
    // written.
    connect(FTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) { ItemChanged(item); });
}

TZNFilterTree::~TZNFilterTree() = default;

void TZNFilterTree::BuildMenu()
{
    auto add = [this](const QString &text, auto slot) {
        QAction *action = FMenu->addAction(text);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Each switch stands for a bit that forbids something, while its caption names what is
    // allowed. The check mark is therefore the inverse of the bit; UpdateMenu sets it afresh
    // before the menu is shown.
    auto addSwitch = [this](const QString &text, int bit) {
        QAction *action = FMenu->addAction(text);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, bit] { SwitchBit(bit); });
        return action;
    };
    miNewFilter = add(QStringLiteral("Neuen &Filter anlegen"), [this] { NewFilter(); });
    miNewFolder = add(QStringLiteral("Neuen &Ordner anlegen"), [this] { NewFolder(false); });
    miNewMainFolder = add(QStringLiteral("Neuen &Hauptordner anlegen"), [this] { NewFolder(true); });
    miDelete = add(QStringLiteral("&Löschen"), [this] { Delete(); });
    miRename = add(QStringLiteral("&Umbenennen"), [this] { Rename(); });
    miSepOpen = FMenu->addSeparator();
    miOpen = add(QStringLiteral("Mit gewählten Filter neu öffnen"), [this] { Open(); });
    miLoad = add(QStringLiteral("Filter in die Sucheinstellungen laden"), [this] { LoadIntoSettings(); });
    miStore = add(QStringLiteral("Sucheinstellungen in den Filter speichern"), [this] { StoreSettings(); });
    miEdit = add(QStringLiteral("Filter ändern"), [this] { EditConditions(); });
    miSepTransfer = FMenu->addSeparator();
    miFilterTransfer = addSwitch(QStringLiteral("Filter wird übertragen"), ftmNoFilterTransfer);
    miSettingsTransfer = addSwitch(QStringLiteral("Sucheingaben werden übertragen"), ftmNoSettingsTransfer);
    miSepAdmin = FMenu->addSeparator();
    miAdmRename = addSwitch(QStringLiteral("Umbenennen"), ftmNoRename);
    miAdmDelete = addSwitch(QStringLiteral("Löschen"), ftmNoDelete);
    miAdmEdit = addSwitch(QStringLiteral("Filter Ändern"), ftmLocked);
    miAdmMove = addSwitch(QStringLiteral("Verschieben"), ftmNoMove);
    miAdmNewFilter = addSwitch(QStringLiteral("Neuer Filter"), ftmNoNewFilter);
    miAdmNewFolder = addSwitch(QStringLiteral("Neuer Knoten"), ftmNoNewFolder);
    FMenu->addSeparator();
    miHelp = add(QStringLiteral("Hilfe"), [this] {
        FTree->setFocus();
        ShowHelpContext(kFilterTreeHelpContext);
    });
}

// ---- loading -----------------------------------------------------------------------------

void TZNFilterTree::ClearTree()
{
    // The items go first because they point to the nodes; the other order would leave items with
    // dead pointers for a moment.
    FTree->clear();
    FNodes.clear();
}

void TZNFilterTree::LoadTree()
{
    // While this counter is above zero, WriteFailed only reports. A reload from within BuildLevel
    // would destroy the nodes it is working on.
    ++FLoading;
    const QSignalBlocker blocker(FTree);
    FTree->setUpdatesEnabled(false);
    // The guard is declared after the signal blocker and so runs before it is released: the top
    // level is expanded with signals still blocked. It also runs when a callback or the table
    // throws, so updates and the counter come back in that case too.
    const auto done = qScopeGuard([this] {
        for (int i = 0; i < FTree->topLevelItemCount(); ++i)
            FTree->topLevelItem(i)->setExpanded(true);
        FTree->setUpdatesEnabled(true);
        --FLoading;
    });
    ClearTree();
    // Entries added by this callback are in the tree before the stored ones, so they keep their
    // captions and a stored entry of the same name and kind is the one renamed.
    if (BeforeLoadTree)
        BeforeLoadTree(*this);
    FFilters->Set_FltBenutzerLfdnr(BenutzerLfdnr);
    FFilters->Set_FltFilterID(FilterID);
    FFilters->Set_FltVaterLfdnr(0);
    FFilters->Open();
    // The rows are copied completely before the tree is built, because BuildLevel may write a
    // renamed entry, and that moves the table's cursor.
    std::vector<std::unique_ptr<TZNFilterTreeNode>> loaded;
    for (FFilters->First(); !FFilters->Eof(); FFilters->Next()) {
        auto node = std::make_unique<TZNFilterTreeNode>();
        node->Lfdnr = FFilters->Get_LFDNR();
        node->VaterLfdnr = FFilters->Get_VATERLFDNR();
        node->Caption = FFilters->Get_BEZEICHNUNG();
        node->SetModus(FFilters->Get_MODUS());
        node->ZNFilterData = FFilters->Get_ZNFILTERDATA();
        node->FilterData = FFilters->Get_FILTERDATA();
        loaded.push_back(std::move(node));
    }
    // Rows whose parent is not reached from the top level stay in the list and are dropped with
    // it; they are not shown.
    BuildLevel(loaded, nullptr);
    if (OnLoadedTree)
        OnLoadedTree(*this);
}

// Takes the children of one parent out of the list and calls itself for each of them. Used slots
// become null but the list keeps its size, so the loops of the outer calls stay valid while the
// inner ones take their entries.
void TZNFilterTree::BuildLevel(std::vector<std::unique_ptr<TZNFilterTreeNode>> &loaded, TZNFilterTreeNode *parent)
{
    const qint64 parentLfdnr = parent ? parent->Lfdnr : 0;
    // The number 0 also marks the top level, so a parent without a number of its own would claim
    // the top-level rows as its children.
    if (parent && !parent->Stored())
        return; // a fixed folder has no stored children
    for (auto &slot : loaded) {
        if (!slot || slot->VaterLfdnr != parentLfdnr)
            continue;
        std::unique_ptr<TZNFilterTreeNode> node = std::move(slot);
        // Asked before AddNode, since afterwards the entry would find itself. The first of several
        // equal entries keeps its caption; with "Kunden" present, a stored "kunden" of the same
        // kind becomes "kunden (2)".
        const bool duplicate = FindSibling(node->Caption, node->IsFolder, parent) != nullptr;
        const QString caption = node->Caption;
        if (duplicate)
            node->Caption = FreeCaption(caption, node->IsFolder, parent);
        TZNFilterTreeNode &added = AddNode(std::move(node), parent);
        if (duplicate) {
            WriteDiagnosis(QStringLiteral("Filterbaum"),
                           QStringLiteral("Gespeicherter Eintrag %1 (LFDNR %2) doppelt, umbenannt in %3")
                               .arg(caption)
                               .arg(added.Lfdnr)
                               .arg(added.Caption));
            // Saves the new caption so that the next load finds no duplicate. A failure here is
            // reported, and loading goes on.
            WriteFilterdata(added);
        }
        BuildLevel(loaded, &added);
        if (added.Expanded)
            added.TreeNode->setExpanded(true);
    }
}

// Counts up from 2 until no sibling of the same kind has the caption. The result stays within 50
// characters because the caption is cut, not the suffix: " (2)" takes 4 and leaves 46, " (10)"
// takes 5 and leaves 45.
QString TZNFilterTree::FreeCaption(const QString &caption, bool folder, const TZNFilterTreeNode *parent) const
{
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        const QString candidate = caption.left(kFilterTreeCaptionLength - int(suffix.size())) + suffix;
        if (!FindSibling(candidate, folder, parent))
            return candidate;
    }
}

TZNFilterTreeNode *TZNFilterTree::FindSibling(const QString &caption, bool folder, const TZNFilterTreeNode *parent,
                                              const TZNFilterTreeNode *except) const
{
    for (TZNFilterTreeNode *node : Children(parent))
        if (node != except && SameEntry(*node, caption, folder))
            return node;
    return nullptr;
}

TZNFilterTreeNode &TZNFilterTree::AddNode(std::unique_ptr<TZNFilterTreeNode> node, TZNFilterTreeNode *parent)
{
    // The vector holds pointers, so references to nodes stay valid when it grows. They end only
    // when RemoveNode or ClearTree drops the node.
    FNodes.push_back(std::move(node));
    TZNFilterTreeNode &added = *FNodes.back();
    ShowNode(added, parent);
    return added;
}

void TZNFilterTree::ShowNode(TZNFilterTreeNode &node, TZNFilterTreeNode *parent)
{
    const QSignalBlocker blocker(FTree);
    auto *item = parent ? new QTreeWidgetItem(parent->TreeNode, QStringList{node.Caption})
                        : new QTreeWidgetItem(FTree, QStringList{node.Caption});
    item->setData(0, kFilterTreeNodeRole, QVariant::fromValue<void *>(&node));
    item->setIcon(0, style()->standardIcon(node.IsFolder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
    // The flags follow the bits as they are when the item is made. ItemChanged and CanMove test
    // the bits again, so the flags alone do not decide.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!node.NoMove)
        flags |= Qt::ItemIsDragEnabled;
    if (node.IsFolder)
        flags |= Qt::ItemIsDropEnabled;
    if (!node.NoRename && !TreeReadOnly)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    node.TreeNode = item;
}

TZNFilterTreeNode *TZNFilterTree::NodeOf(const QTreeWidgetItem *item) const
{
    return item ? static_cast<TZNFilterTreeNode *>(item->data(0, kFilterTreeNodeRole).value<void *>()) : nullptr;
}

TZNFilterTreeNode *TZNFilterTree::ActiveNode() const
{
    const QTreeWidgetItem *item = FTree->currentItem();
    // The current item alone is not enough: the view can keep one after the selection was cleared,
    // and actions must not hit an entry that is not highlighted.
    return item && item->isSelected() ? NodeOf(item) : nullptr;
}

void TZNFilterTree::SetActiveNode(TZNFilterTreeNode *node)
{
    FTree->setCurrentItem(node ? node->TreeNode : nullptr);
    if (!node)
        FTree->clearSelection();
}

TZNFilterTreeNode *TZNFilterTree::ParentNode(const TZNFilterTreeNode &node) const
{
    // A top-level item has no parent item, so the answer is null, which elsewhere in this class
    // means the top level too.
    return NodeOf(node.TreeNode->parent());
}

QList<TZNFilterTreeNode *> TZNFilterTree::Children(const TZNFilterTreeNode *parent) const
{
    QList<TZNFilterTreeNode *> children;
    const int count = parent ? parent->TreeNode->childCount() : FTree->topLevelItemCount();
    for (int i = 0; i < count; ++i)
        children << NodeOf(parent ? parent->TreeNode->child(i) : FTree->topLevelItem(i));
    return children;
}

// Unlike FindSibling this ignores the kind: a folder and a filter of the same name both match, and
// the upper one is returned.
TZNFilterTreeNode *TZNFilterTree::FindNode(const QString &caption, const TZNFilterTreeNode *parent) const
{
    for (TZNFilterTreeNode *node : Children(parent))
        if (node->Caption.compare(caption, Qt::CaseInsensitive) == 0)
            return node;
    return nullptr;
}

// ---- fixed entries ------------------------------------------------------------------------

void TZNFilterTree::MakeRoomFor(const QString &caption, bool folder, TZNFilterTreeNode *parent)
{
    TZNFilterTreeNode *existing = FindSibling(caption, folder, parent);
    if (!existing)
        return;
    // A fixed entry is replaced, and everything below it goes with it, so pointers to the old
    // entry must not be used after this. A stored one belongs to the user and is kept under a free
    // name, for example "Alle (2)" for "Alle".
    if (!existing->Stored()) {
        RemoveNode(*existing);
        return;
    }
    RenameNode(*existing, FreeCaption(caption, folder, parent));
}

TZNFilterTreeNode *TZNFilterTree::WDNode(const QString &caption, TZNFilterTreeNode *parent)
{
    MakeRoomFor(caption, true, parent);
    auto node = std::make_unique<TZNFilterTreeNode>();
    node->Caption = caption;
    node->SetModus(kFixedFolderModus);
    return &AddNode(std::move(node), parent);
}

TZNFilterTreeNode *TZNFilterTree::WDSheet(const QString &caption, TZNFilterTreeNode *parent, const QString &conditions,
                                          const QString &settings, int extraBits, bool addAlways)
{
    // With addAlways the entry is added even beside one of the same name, and no stored entry is
    // renamed.
    if (!addAlways)
        MakeRoomFor(caption, false, parent);
    auto node = std::make_unique<TZNFilterTreeNode>();
    node->Caption = caption;
    // The bits are added, not or-ed, so extraBits must not repeat a bit of kFixedSheetModus; the
    // carry would change other bits.
    node->SetModus(extraBits + kFixedSheetModus);
    node->ZNFilterData = conditions;
    node->FilterData = settings;
    return &AddNode(std::move(node), parent);
}

// ---- transfer and writing -------------------------------------------------------------------

void TZNFilterTree::DoStoreToNode(TZNFilterTreeNode &node)
{
    if (node.IsFolder)
        return;
    if (ZNFilter && !node.NoFilterTransfer)
        node.ZNFilterData = ZNFilter->FilterItems().Data();
    if (!node.NoSettingsTransfer && OnData)
        OnData(*this, node, ftoStoreToNode);
}

void TZNFilterTree::DoLoadFromNode(TZNFilterTreeNode &node)
{
    if (node.IsFolder)
        return;
    if (ZNFilter && !node.NoFilterTransfer) {
        try {
            ZNFilter->FilterItems().SetData(node.ZNFilterData);
        } catch (const Exception &e) {
            // Unreadable conditions do not end the loading: the other settings are still handed
            // over below.
            MsgError(this, e.Message()); // the free filter stays as it was
        }
    }
    if (!node.NoSettingsTransfer && OnData)
        OnData(*this, node, ftoLoadFromNode);
}

// Writes the node as a new row or over its existing one. The node must already have its item in
// place, as the parent is read from there. A fixed entry gives false without a message. After any
// other false outside of loading the tree has been rebuilt, and the node passed in no longer
// exists.
bool TZNFilterTree::WriteFilterdata(TZNFilterTreeNode &node)
{
    if (!node.New && node.Lfdnr == 0)
        return false; // a fixed entry of the list window
    try {
        TZNFilterTreeNode *parent = ParentNode(node);
        if (node.New) {
            FFilters->Insert();
        } else {
            // The row is looked up and read afresh before editing, so a row deleted elsewhere in
            // the meantime is reported instead of being edited.
            if (!FFilters->FindLfdnr(node.Lfdnr) || !FFilters->RefreshRow()) {
                WriteFailed(QStringLiteral("Der Eintrag \"%1\" wurde inzwischen an einem anderen Arbeitsplatz "
                                           "gelöscht.")
                                .arg(node.Caption));
                return false;
            }
            FFilters->Edit();
        }
        FFilters->Set_BENUTZERLFDNR(int(BenutzerLfdnr));
        FFilters->Set_FILTERID(FilterID);
        FFilters->Set_VATERLFDNR(parent ? int(parent->Lfdnr) : 0);
        FFilters->Set_BEZEICHNUNG(node.Caption);
        FFilters->Set_MODUS(node.Modus());
        FFilters->Set_ZNFILTERDATA(node.ZNFilterData);
        FFilters->Set_FILTERDATA(node.FilterData);
        FFilters->Post();
        // A new entry gets its number from the row only now; children and later writes need it to
        // refer to this entry.
        node.Lfdnr = FFilters->Get_LFDNR();
        node.VaterLfdnr = parent ? parent->Lfdnr : 0;
        node.New = false;
        return true;
    } catch (const std::exception &e) {
        // An insert or edit left open by the exception is taken back, so that the reload in
        // WriteFailed starts from a table in browse state.
        if (FFilters->State() != TDataSetState::dsBrowse && FFilters->Get_Active())
            FFilters->Cancel();
        WriteFailed(QStringLiteral("Der Eintrag \"%1\" konnte nicht gespeichert werden.\n%2")
                        .arg(node.Caption, QString::fromUtf8(e.what())));
        return false;
    }
}

void TZNFilterTree::WriteFailed(const QString &message)
{
    MsgError(this, message);
    if (FLoading == 0)
        LoadTree(); // show what is stored
}

// ---- menu actions ------------------------------------------------------------------------------

TZNFilterTreeNode *TZNFilterTree::CreateNode(const QString &caption, int modus, TZNFilterTreeNode *parent)
{
    auto created = std::make_unique<TZNFilterTreeNode>();
    created->Caption = caption;
    created->SetModus(modus);
    created->New = true;
    // The node is put into the tree before it is written because WriteFilterdata finds the parent
    // through the item. If the write fails, the reload removes the node again.
    TZNFilterTreeNode &node = AddNode(std::move(created), parent);
    DoStoreToNode(node);
    if (!WriteFilterdata(node))
        return nullptr; // the tree was loaded again
    if (parent)
        parent->TreeNode->setExpanded(true);
    SetActiveNode(&node);
    return &node;
}

void TZNFilterTree::NewFilter()
{
    TZNFilterTreeNode *folder = ActiveNode();
    // With a filter selected, the new one is created beside it, in the same folder. Without a
    // folder nothing happens, as filters are not kept at the top level.
    if (folder && !folder->IsFolder)
        folder = ParentNode(*folder);
    if (!folder || folder->NoNewFilter)
        return;
    QString name;
    name = TrimmedAnswer(InputQryEx(this, QStringLiteral("Neuen Filter erstellen"), QStringLiteral("Filtername"), 0, name,
                                    kFilterTreeCaptionLength),
                         name);
    if (!name.isEmpty())
        CreateNode(name, 0, folder);
}

void TZNFilterTree::NewFolder(bool topLevel)
{
    TZNFilterTreeNode *parent = topLevel ? nullptr : ActiveNode();
    if (parent && (!parent->IsFolder || parent->NoNewFolder))
        return;
    QString name;
    const QString title = topLevel ? QStringLiteral("Neuen Hauptordner erstellen") : QStringLiteral("Neuen Ordner erstellen");
    name = TrimmedAnswer(InputQryEx(this, title, QStringLiteral("Ordnername"), 0, name, kFilterTreeCaptionLength),
                         name);
    if (!name.isEmpty())
        CreateNode(name, ftmFolder, parent);
}

void TZNFilterTree::RenameNode(TZNFilterTreeNode &node, const QString &caption)
{
    node.Caption = caption;
    {
        // Without the blocker, setText would trigger ItemChanged, which calls this method again.
        const QSignalBlocker blocker(FTree);
        node.TreeNode->setText(0, caption);
    }
    WriteFilterdata(node);
}

void TZNFilterTree::Rename()
{
    TZNFilterTreeNode *node = ActiveNode();
    if (!node || node->NoRename)
        return;
    QString name;
    name = TrimmedAnswer(
        InputQryEx(this, QStringLiteral("Umbenennen von %1").arg(node->Caption), QStringLiteral("Neuer Name"), 0, name,
                   kFilterTreeCaptionLength),
        name);
    if (!name.isEmpty())
        RenameNode(*node, name);
}

void TZNFilterTree::ItemChanged(QTreeWidgetItem *item)
{
    TZNFilterTreeNode *node = NodeOf(item);
    if (!node)
        return;
    const QString caption = item->text(0).trimmed();
    // A refused or blank edit puts the old caption back, since the view has already taken over the
    // typed text.
    if (caption.isEmpty() || node->NoRename || TreeReadOnly) {
        const QSignalBlocker blocker(FTree);
        item->setText(0, node->Caption);
        return;
    }
    RenameNode(*node, caption);
}

void TZNFilterTree::RemoveNode(TZNFilterTreeNode &node)
{
    // The list grows while the loop runs over it: each entry appends its children, until the whole
    // subtree is collected. This has to happen before the item is deleted, because Children reads
    // the tree items.
    QList<TZNFilterTreeNode *> below{&node};
    for (int i = 0; i < below.size(); ++i)
        below << Children(below[i]);
    delete node.TreeNode; // with the entries below it
    std::erase_if(FNodes, [&below](const std::unique_ptr<TZNFilterTreeNode> &n) { return below.contains(n.get()); });
}

void TZNFilterTree::Delete()
{
    TZNFilterTreeNode *node = ActiveNode();
    if (!node || node->NoDelete)
        return;
    const QString question = node->IsFolder ? QStringLiteral("Möchten Sie den Ordner wirklich löschen?\r\nAlle Filter "
                                                             "und Unterordner werden ebenfalls entfernt.")
                                            : QStringLiteral("Möchten Sie den Filter wirklich löschen?");
    if (MsgBoxKeepingData(this, question, MB_YESNOCANCEL | MB_ICONQUESTION, mrNo) != mrYes)
        return;
    // The row goes before the node, so a failed deletion leaves nothing removed from the table,
    // and the reload shows the entry again. If the row is already gone, only the node is removed.
    if (node->Stored()) {
        try {
            if (FFilters->FindLfdnr(node->Lfdnr))
                FFilters->Delete(); // the rows below a folder go with it (cascading key)
        } catch (const std::exception &e) {
            WriteFailed(QStringLiteral("Der Eintrag \"%1\" konnte nicht gelöscht werden.\n%2")
                            .arg(node->Caption, QString::fromUtf8(e.what())));
            return;
        }
    }
    RemoveNode(*node);
}

void TZNFilterTree::Open()
{
    TZNFilterTreeNode *node = ActiveNode();
    if (!node || node->IsFolder)
        return;
    // The settings are loaded first, so the ftoOpen handler finds the filter's conditions already
    // in ZNFilter.
    DoLoadFromNode(*node);
    if (OnData)
        OnData(*this, *node, ftoOpen);
}

void TZNFilterTree::LoadIntoSettings()
{
    if (TZNFilterTreeNode *node = ActiveNode(); node && !node->IsFolder)
        DoLoadFromNode(*node);
}

void TZNFilterTree::StoreSettings()
{
    TZNFilterTreeNode *node = ActiveNode();
    if (!node || node->IsFolder || node->Locked)
        return;
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Soll wirklich der Filter durch die aktuellen Filtereinstellungen "
                                         "überschrieben werden?"),
                          MB_YESNOCANCEL | MB_ICONQUESTION, mrNo) != mrYes)
        return;
    DoStoreToNode(*node);
    WriteFilterdata(*node);
}

void TZNFilterTree::EditConditions()
{
    TZNFilterTreeNode *node = ActiveNode();
    if (!node || node->IsFolder || node->Locked || !ZNFilter)
        return;
    // The editor works on the shared free filter, so its conditions are set aside and put back on
    // every way out: unreadable conditions, Cancel or OK. The edited conditions end up only in the
    // node.
    const TFilterItems kept = ZNFilter->FilterItems();
    const auto restore = qScopeGuard([this, &kept] { ZNFilter->FilterItems().Assign(kept); });
    try {
        ZNFilter->FilterItems().SetData(node->ZNFilterData);
    } catch (const Exception &e) {
        MsgError(this, e.Message());
        return;
    }
    if (!ZNFilter->Execute(false))
        return;
    node->ZNFilterData = ZNFilter->FilterItems().Data();
    WriteFilterdata(*node);
}

void TZNFilterTree::SwitchBit(int bit)
{
    TZNFilterTreeNode *node = ActiveNode();
    if (!node)
        return;
    // The transfer switches are open to everyone on an unlocked filter. The other bits need admin
    // mode, but can then be changed on locked entries too, which is how a lock is taken off.
    const bool transferSwitch = bit == ftmNoFilterTransfer || bit == ftmNoSettingsTransfer;
    if (transferSwitch && (node->IsFolder || node->Locked))
        return;
    if (!transferSwitch && !FAdminMode)
        return;
    // The exclusive or flips just this bit: a set ftmNoRename is cleared, a cleared one set. On a
    // fixed entry nothing is written, so the change lasts until the next load.
    node->SetModus(node->Modus() ^ bit);
    WriteFilterdata(*node);
}

bool TZNFilterTree::CanMove(const TZNFilterTreeNode &node, const TZNFilterTreeNode *target) const
{
    if (node.NoMove)
        return false;
    if (!target)
        return node.IsFolder; // a filter always lives in a folder
    if (!target->IsFolder || (node.IsFolder ? target->NoNewFolder : target->NoNewFilter))
        return false;
    // Walks from the target up to the top level. With A containing B and B containing C, moving A
    // onto C meets C, B and then A, and is refused; dropping an entry onto itself is caught in the
    // first step.
    for (const TZNFilterTreeNode *up = target; up; up = ParentNode(*up))
        if (up == &node)
            return false; // into itself or its own subtree
    return true;
}

bool TZNFilterTree::MoveNode(TZNFilterTreeNode &node, TZNFilterTreeNode *target)
{
    if (!CanMove(node, target))
        return false;
    {
        const QSignalBlocker blocker(FTree);
        QTreeWidgetItem *item = node.TreeNode;
        // Taking the item out keeps it and its children alive, so the TreeNode pointers of the
        // whole subtree stay valid at the new place.
        if (QTreeWidgetItem *parent = item->parent())
            parent->takeChild(parent->indexOfChild(item));
        else
            FTree->takeTopLevelItem(FTree->indexOfTopLevelItem(item));
        if (target)
            target->TreeNode->addChild(item);
        else
            FTree->addTopLevelItem(item);
        FTree->setCurrentItem(item);
    }
    // Only the moved entry is written, since the entries below it still refer to its unchanged
    // number.
    return WriteFilterdata(node);
}

void TZNFilterTree::RequestAdminMode()
{
    // A refusal is silent and leaves the mode as it was.
    if (MayAdministerFilters())
        FAdminMode = true;
}

void TZNFilterTree::UpdateMenu()
{
    TZNFilterTreeNode *node = ActiveNode();
    const bool filter = node && !node->IsFolder;
    const bool folder = node && node->IsFolder;
    // For a folder this stays null, so that "new filter" is judged by the folder itself and not by
    // the one above it.
    TZNFilterTreeNode *parent = filter ? ParentNode(*node) : nullptr;
    miNewFilter->setEnabled((folder && !node->NoNewFilter) || (parent && !parent->NoNewFilter));
    miNewFolder->setVisible(!node || folder);
    miNewFolder->setEnabled(!node || !node->NoNewFolder);
    miRename->setEnabled(node && !node->NoRename);
    miDelete->setEnabled(node && !node->NoDelete);
    // The filter commands disappear on a folder; without a selection they stay visible but
    // disabled.
    for (QAction *action : {miSepOpen, miOpen, miLoad, miStore})
        action->setVisible(!node || filter);
    miOpen->setEnabled(filter);
    miLoad->setEnabled(filter);
    miStore->setEnabled(filter && !node->Locked);
    for (QAction *action : {miEdit, miSepTransfer, miFilterTransfer, miSettingsTransfer}) {
        action->setVisible(!node || filter);
        action->setEnabled(filter && !node->Locked);
    }
    miFilterTransfer->setChecked(filter && !node->NoFilterTransfer);
    miSettingsTransfer->setChecked(filter && !node->NoSettingsTransfer);
    const std::pair<QAction *, int> adminEntries[] = {{miAdmRename, ftmNoRename}, {miAdmDelete, ftmNoDelete},
                                                      {miAdmEdit, ftmLocked},     {miAdmMove, ftmNoMove},
                                                      {miAdmNewFilter, ftmNoNewFilter}, {miAdmNewFolder, ftmNoNewFolder}};
    miSepAdmin->setVisible(node && FAdminMode);
    for (const auto &[action, bit] : adminEntries) {
        action->setVisible(node && FAdminMode);
        // A check mark means "allowed", so it is set when the forbidding bit is clear.
        action->setChecked(node && (node->Modus() & bit) == 0);
    }
}
