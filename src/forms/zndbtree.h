#pragma once
// TZNDBTree: a tree of the rows of a table object, each row below the row
// its parent column names (VATERLFDNR by default), shown with
// the designed columns and fully expanded. A row whose parent is 0, names
// no row or lies on a cycle of parents stands at the top level, so every
// row is shown once.
//
// The tree follows the object: it reads the rows again when the object is
// opened, refreshed or changed as a whole, and keeps its current item on
// the object's current row. Choosing an item makes its row current in the
// object (not while the object is editing a row).
//
//   auto *baum = new TZNDBTree(this);
//   baum->SetColumns({{"GRUPPE", "Gruppe"}, {"BEZEICHNUNG", "Bezeichnung"}});
//   baum->SetDBObject(gruppen);
//   LoadTreeSettings(*baum, QStringLiteral("ArtgrupTree"));
//
// The object belongs to the window; the tree lets go of it when it is
// handed back to its pool.

#include "db/dataset.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QTreeView>
#include <functional>

class QStandardItem;
class QStandardItemModel;
class TZNDBObject;

class TZNDBTree : public QTreeView, private TDataLink {
    Q_OBJECT
public:
    explicit TZNDBTree(QWidget *parent = nullptr);
    ~TZNDBTree() override;

    // Field and caption of each column; the first column carries the tree.
    void SetColumns(const QList<QPair<QString, QString>> &spalten);
    // The object shown; none empties the tree.
    void SetDBObject(TZNDBObject *object);
    TZNDBObject *DBObject() const { return FObject; }

    QString ParentField = QStringLiteral("VATERLFDNR");

    // Reads all rows of the object again, expands them, widens the first
    // column to their names and selects the current row.
    void Reload();
    // The key of the current item, 0 without one.
    qint64 CurrentKey() const;
    // The key of the item at the point of the viewport, 0 where there is none.
    qint64 KeyAt(const QPoint &point) const;
    // Makes the item of the key current (and its row in the object); false when there is none.
    bool Locate(qint64 key);
    int ItemCount() const { return int(FItems.size()); }
    // The key of the item's parent in the tree, 0 at the top level.
    qint64 ParentKey(qint64 key) const;
    // Moves the current item in the order the tree shows its rows (and the
    // object with it): the first, the one above, the one below, the last.
    enum class TSchritt { Erster, Voriger, Naechster, Letzter };
    void Gehe(TSchritt schritt);

    // Lets the user rename a row in the first column (F2, or a click on the
    // chosen item): mayRename is asked first and refuses with false (after
    // saying why); renamed gets the new text, the caller stores it.
    void AllowRenaming(std::function<bool(qint64 key)> mayRename,
                       std::function<void(qint64 key, const QString &text)> renamed);

Q_SIGNALS:
    // The user or the object moved the current item.
    void CurrentKeyChanged(qint64 key);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    // F2 renames here rather than triggering the window's F2.
    bool event(QEvent *event) override;

private:
    void DataEvent(TDataEvent event, TField *field) override;
    void Detach();
    void FollowObject();
    void ItemChosen(const QModelIndex &current);
    QList<QPair<qint64, qint64>> ReadRows(QList<QList<QString>> &texte);
    void BuildItems(const QList<QPair<qint64, qint64>> &zeilen, const QList<QList<QString>> &texte);

    QStandardItemModel *FModel = nullptr;
    QList<QPair<QString, QString>> FSpalten;
    QHash<qint64, QStandardItem *> FItems;
    TZNDBObject *FObject = nullptr;
    TDataSet *FRows = nullptr;
    int FReturnListener = 0;
    bool FInReload = false;
    bool FFollowing = false;
    std::function<bool(qint64 key)> FMayRename;
    std::function<void(qint64 key, const QString &text)> FRenamed;
};

// The column widths of a tree kept per user under the key.
void LoadTreeSettings(QTreeView &tree, const QString &key);
void SaveTreeSettings(const QTreeView &tree, const QString &key);
