/*
 * Shows the rows of a table object as a tree and keeps the current item and the object's current
 * row in step. Reload reads the rows as a flat list, builds items for each and hangs them below
 * their parents; FItems finds the first-column item of a key until the next rebuild. Dataset
 * events come in through DataEvent, a chosen item goes out to the object through ItemChosen. Two
 * flags stop the echo between them: FInReload during a rebuild, FFollowing while the tree moves to
 * the object's row.
 */
#include "forms/zndbtree.h"

#include "base/stringlist.h"
#include "db/zndbobject.h"
#include "db/znpoolobject.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QSet>
#include <QStandardItemModel>

namespace {

constexpr int KeyRole = Qt::UserRole + 1;

// True when the parents above key lead back to it: such a row would hang
// below itself and never be shown.
bool AufKreis(const QHash<qint64, qint64> &vater, qint64 key)
{
    // Ends the walk when it enters a cycle that key itself is not on. If 1 has parent 2, 2 has
    // parent 1 and 3 has parent 1, the walk from 3 passes 1 and 2, meets 1 again and gives false,
    // so 3 may hang below 1; 1 and 2 each meet themselves.
    QSet<qint64> gesehen;
    for (qint64 ahn = vater.value(key); ahn != 0 && vater.contains(ahn); ahn = vater.value(ahn)) {
        if (ahn == key)
            return true;
        if (gesehen.contains(ahn))
            return false;
        gesehen.insert(ahn);
    }
    return false;
}

} // namespace

TZNDBTree::TZNDBTree(QWidget *parent) : QTreeView(parent), FModel(new QStandardItemModel(this))
{
    setModel(FModel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setUniformRowHeights(true);
    // setModel installs the selection model this connects to, so it has to come first.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { ItemChosen(current); });
    connect(FModel, &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) {
        if (!FInReload && FRenamed && item->column() == 0)
            FRenamed(item->data(KeyRole).toLongLong(), item->text());
    });
}

void TZNDBTree::AllowRenaming(std::function<bool(qint64 key)> mayRename,
                              std::function<void(qint64 key, const QString &text)> renamed)
{
    FMayRename = std::move(mayRename);
    FRenamed = std::move(renamed);
    // An empty mayRename switches the triggers off again and so ends renaming.
    setEditTriggers(FMayRename ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                               : QAbstractItemView::NoEditTriggers);
}

bool TZNDBTree::event(QEvent *event)
{
    // Accepting the override makes Qt deliver F2 to the tree as an ordinary key press instead of
    // firing a shortcut.
    if (event->type() == QEvent::ShortcutOverride && FMayRename) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QTreeView::event(event);
}

bool TZNDBTree::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The view also comes here for clicks whose trigger is not enabled. mayRename may show a
    // message, so it is asked only for an enabled trigger and while no editor is open.
    // AllEditTriggers is what a direct edit(index) call passes.
    const bool asked = trigger == QAbstractItemView::AllEditTriggers || (editTriggers() & trigger);
    if (!asked || !FMayRename || index.column() != 0 || state() == QAbstractItemView::EditingState)
        return QTreeView::edit(index, trigger, event);
    if (!FMayRename(index.data(KeyRole).toLongLong()))
        return false;
    return QTreeView::edit(index, trigger, event);
}

TZNDBTree::~TZNDBTree()
{
    Detach();
}

void TZNDBTree::SetColumns(const QList<QPair<QString, QString>> &spalten)
{
    FSpalten = spalten;
    QStringList captions;
    for (const auto &spalte : spalten)
        captions << spalte.second;
    FModel->setHorizontalHeaderLabels(captions);
    Reload();
}

void TZNDBTree::SetDBObject(TZNDBObject *object)
{
    // The former object's link and listener go before the new object's are set.
    Detach();
    FObject = object;
    if (FObject) {
        FRows = &FObject->WorkDataset();
        FRows->AddDataLink(this);
        FReturnListener = AddReturnListener(FObject, [this](TZNDBObject &) {
            // This listener is being called right now; with its number cleared, Detach does not
            // remove it in the middle of its own call.
            FReturnListener = 0;
            Detach();
        });
    }
    Reload();
}

// Can be called repeatedly, since each handle is cleared once released. The items stay as they
// are; SetDBObject reloads afterwards.
void TZNDBTree::Detach()
{
    if (FReturnListener != 0)
        RemoveReturnListener(FReturnListener);
    FReturnListener = 0;
    if (FRows)
        FRows->RemoveDataLink(this);
    FRows = nullptr;
    FObject = nullptr;
}

// Gives key and parent key of each row and fills texte under the same index, which BuildItems
// relies on. A missing or closed object gives no rows.
QList<QPair<qint64, qint64>> TZNDBTree::ReadRows(QList<QList<QString>> &texte)
{
    QList<QPair<qint64, qint64>> zeilen;
    if (!FObject || !FObject->Get_Active())
        return zeilen;
    // Reading moves the object through all its rows, so the current key is remembered and sought
    // again, also when reading throws. This happens before EnableControls, so that the controls
    // wake up on the old row.
    const qint64 current = FObject->ExistsDS() ? FObject->Get_LFDNR() : 0;
    FObject->DisableControls();
    const auto restore = qScopeGuard([this, current] {
        if (current != 0)
            FObject->FindLfdnr(current);
        FObject->EnableControls();
    });
    TField *vater = FObject->WorkDataset().FindField(ParentField);
    for (FObject->First(); !FObject->Eof(); FObject->Next()) {
        // A NULL parent or a missing ParentField column counts as 0, the top level.
        zeilen.append({FObject->Get_LFDNR(), vater && !vater->IsNull() ? qint64(vater->AsInteger()) : 0});
        QList<QString> zeile;
        for (const auto &spalte : FSpalten) {
            TField *field = FObject->WorkDataset().FindField(spalte.first);
            zeile << (field ? field->DisplayText() : QString());
        }
        texte << zeile;
    }
    return zeilen;
}

// Works in two passes, because a parent's items must exist before a child can be appended. With
// (key, parent) rows (1,0), (2,1), (3,9), (4,5), (5,4), row 2 goes below 1; 3 stands at the top
// because there is no 9, and 4 and 5 because they name each other.
void TZNDBTree::BuildItems(const QList<QPair<qint64, qint64>> &zeilen, const QList<QList<QString>> &texte)
{
    QHash<qint64, qint64> vater;
    QHash<qint64, QList<QStandardItem *>> reihen;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        vater.insert(zeilen[i].first, zeilen[i].second);
        QList<QStandardItem *> reihe;
        for (const QString &text : texte[i]) {
            auto *item = new QStandardItem(text);
            item->setData(zeilen[i].first, KeyRole);
            reihe << item;
        }
        // Without columns a row still needs one item to carry its key.
        if (reihe.isEmpty())
            reihe << new QStandardItem;
        reihe.first()->setData(zeilen[i].first, KeyRole);
        reihen.insert(zeilen[i].first, reihe);
        FItems.insert(zeilen[i].first, reihe.first());
    }
    // In the object's order; a child may come before its parent.
    for (const auto &[key, parent] : zeilen) {
        const bool oben = parent == 0 || parent == key || !FItems.contains(parent) || AufKreis(vater, key);
        if (oben)
            FModel->appendRow(reihen.value(key));
        else
            FItems.value(parent)->appendRow(reihen.value(key));
    }
}

void TZNDBTree::Reload()
{
    // While a row is being edited or inserted the tree keeps what it shows.
    if (FInReload || (FObject && FObject->Get_Active() && FObject->State() != TDataSetState::dsBrowse))
        return;
    FInReload = true;
    const auto done = qScopeGuard([this] { FInReload = false; });
    // Removing the rows keeps the header captions, which clearing the model would drop. It deletes
    // the items, so the pointers in FItems must go too.
    FModel->removeRows(0, FModel->rowCount());
    FItems.clear();
    QList<QList<QString>> texte;
    const QList<QPair<qint64, qint64>> zeilen = ReadRows(texte);
    BuildItems(zeilen, texte);
    expandAll();
    // The names of the deepest rows whole: the first column only ever grows.
    setColumnWidth(0, qMax(columnWidth(0), sizeHintForColumn(0)));
    // FInReload is still set here, so ItemChosen neither moves the object nor emits
    // CurrentKeyChanged.
    FollowObject();
}

qint64 TZNDBTree::CurrentKey() const
{
    const QModelIndex index = currentIndex();
    // Any column of the row may be current; the first one is asked because FItems and the renaming
    // work with it too.
    return index.isValid() ? index.siblingAtColumn(0).data(KeyRole).toLongLong() : 0;
}

qint64 TZNDBTree::KeyAt(const QPoint &point) const
{
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.siblingAtColumn(0).data(KeyRole).toLongLong() : 0;
}

qint64 TZNDBTree::ParentKey(qint64 key) const
{
    QStandardItem *item = FItems.value(key);
    return item && item->parent() ? item->parent()->data(KeyRole).toLongLong() : 0;
}

bool TZNDBTree::Locate(qint64 key)
{
    QStandardItem *item = FItems.value(key);
    if (!item)
        return false;
    // The change of the current item runs through ItemChosen, which moves the object.
    setCurrentIndex(item->index());
    return true;
}

void TZNDBTree::Gehe(TSchritt schritt)
{
    if (FModel->rowCount() == 0)
        return;
    QModelIndex ziel;
    switch (schritt) {
    case TSchritt::Erster:
        ziel = FModel->index(0, 0);
        break;
    case TSchritt::Voriger:
        // Above the first row, or without a current item, the index is invalid and the tree stays
        // where it is.
        ziel = indexAbove(currentIndex().siblingAtColumn(0));
        break;
    case TSchritt::Naechster:
        ziel = indexBelow(currentIndex().siblingAtColumn(0));
        break;
    case TSchritt::Letzter:
        // The last row shown: the deepest last child of the last top-level row.
        ziel = FModel->index(FModel->rowCount() - 1, 0);
        while (FModel->rowCount(ziel) > 0)
            ziel = FModel->index(FModel->rowCount(ziel) - 1, 0, ziel);
        break;
    }
    if (ziel.isValid())
        setCurrentIndex(ziel);
}

void TZNDBTree::FollowObject()
{
    // No object, a closed one or one without a row gives key 0, which clears the current item
    // below.
    const qint64 key = FObject && FObject->Get_Active() && FObject->ExistsDS() ? FObject->Get_LFDNR() : 0;
    if (key == CurrentKey())
        return;
    // Keeps ItemChosen from sending the object to the row it has just reached; CurrentKeyChanged
    // still goes out.
    FFollowing = true;
    const auto done = qScopeGuard([this] { FFollowing = false; });
    if (QStandardItem *item = FItems.value(key)) {
        setCurrentIndex(item->index());
        scrollTo(item->index());
    } else {
        selectionModel()->clearCurrentIndex();
    }
}

void TZNDBTree::ItemChosen(const QModelIndex &current)
{
    const qint64 key = current.isValid() ? current.siblingAtColumn(0).data(KeyRole).toLongLong() : 0;
    // Outside dsBrowse the object stays on the row being edited, though the signal is emitted all
    // the same. A scroll event coming back from FindLfdnr finds both keys equal and ends in
    // FollowObject.
    if (!FFollowing && !FInReload && key != 0 && FObject && FObject->Get_Active()
        && FObject->State() == TDataSetState::dsBrowse && FObject->Get_LFDNR() != key)
        FObject->FindLfdnr(key);
    if (!FInReload)
        Q_EMIT CurrentKeyChanged(key);
}

void TZNDBTree::DataEvent(TDataEvent event, TField *)
{
    // ReadRows moves the object itself, and events from that must not start another rebuild.
    if (FInReload)
        return;
    if (event == TDataEvent::deDataSetChange || event == TDataEvent::deLayoutChange)
        Reload();
    else if (event == TDataEvent::deDataSetScroll)
        FollowObject();
}

// ---- stored layout -------------------------------------------------------------------------------

void LoadTreeSettings(QTreeView &tree, const QString &key)
{
    if (!SetupStoresExist())
        return;
    TStringList lines;
    UserSetupBin().ReadStringsDef(key, lines);
    // Goes by the columns the header has now, so SetColumns has to come first. An entry that is
    // missing, not a number or not above 0 leaves the column's width alone.
    for (int column = 0; column < tree.header()->count(); ++column) {
        bool ok = false;
        const int breite = lines.Values(QStringLiteral("Breite%1").arg(column)).toInt(&ok);
        if (ok && breite > 0)
            tree.setColumnWidth(column, breite);
    }
}

void SaveTreeSettings(const QTreeView &tree, const QString &key)
{
    if (!SetupStoresExist())
        return;
    TStringList lines;
    for (int column = 0; column < tree.header()->count(); ++column)
        lines.SetValues(QStringLiteral("Breite%1").arg(column), QString::number(tree.columnWidth(column)));
    UserSetupBin().WriteStrings(key, lines);
}
