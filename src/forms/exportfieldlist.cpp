/*
 * Shows export columns as rows of a tree widget and hands drops from the partner list on to a
 * callback. FItems runs parallel to the rows: row i shows FItems[i], which is how highlighted rows
 * are turned back into columns. The widget never changes its rows on a drop; the owner changes the
 * data in OnDropped and calls Fill again.
 */
#include "forms/exportfieldlist.h"

#include "forms/znexportitem.h"

#include <QDropEvent>
#include <algorithm>

TExportFieldList::TExportFieldList(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(3);
    setHeaderLabels({QStringLiteral("Feldname"), QStringLiteral("Feldtyp"), QStringLiteral("Größe")});
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // A copy: the lists are rebuilt from the pipe, the source removes nothing.
    setDefaultDropAction(Qt::CopyAction);
}

void TExportFieldList::Fill(const std::vector<TZNExportBaseItem *> &items)
{
    FItems = items;
    clear();
    for (const TZNExportBaseItem *item : items)
        addTopLevelItem(new QTreeWidgetItem(
            QStringList{item->ShownCaption(), ZNExportFieldKindName(item->FieldKind), QString::number(item->Size)}));
}

std::vector<TZNExportBaseItem *> TExportFieldList::Highlighted() const
{
    // Walks the rows from top to bottom, because selectedItems() promises no row order and the
    // move operations depend on it.
    std::vector<TZNExportBaseItem *> items;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            items.push_back(FItems[size_t(i)]);
    return items;
}

void TExportFieldList::Highlight(const std::vector<TZNExportBaseItem *> &items)
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->setSelected(std::find(items.begin(), items.end(), FItems[size_t(i)]) != items.end());
}

void TExportFieldList::dragEnterEvent(QDragEnterEvent *event)
{
    // The source is null for a drag from another program, so without the second test a list with
    // no partner would accept it.
    if (event->source() == Partner && Partner)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TExportFieldList::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() == Partner && Partner)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TExportFieldList::dropEvent(QDropEvent *event)
{
    if (event->source() != Partner || !Partner) {
        event->ignore();
        return;
    }
    // The row is read before OnDropped runs, since the callback may refill the list and make the
    // index invalid.
    const QModelIndex at = indexAt(event->position().toPoint());
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (OnDropped)
        OnDropped(at.isValid() ? at.row() : -1);
}
