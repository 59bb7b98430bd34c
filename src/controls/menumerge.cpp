/*
 * Fills one menu from another by mutual recursion: MergeMenus walks the entries, and AddMenu
 * shares a plain action, merges into a sub-menu already there, or copies the sub-menu and has
 * MergeMenus fill the copy. The target's current entries are looked at afresh for each entry, so
 * what was added before decides where the next one goes.
 */
#include "controls/menumerge.h"

#include <QAction>
#include <QMenu>
#include <QVariant>
#include <algorithm>

namespace {

void CopyDynamicProperties(const QObject &source, QObject &target)
{
    for (const QByteArray &name : source.dynamicPropertyNames())
        target.setProperty(name.constData(), source.property(name.constData()));
}

// The target's visible, non-empty sub-menu of that caption, or none.
QMenu *SameSubMenu(const QMenu &target, const QString &caption)
{
    // Captions must match exactly, mark included: "E&xtras" does not find "Extras".
    for (QAction *entry : target.actions())
        if (QMenu *menu = entry->menu(); menu && entry->isVisible() && !menu->actions().isEmpty()
                                         && entry->text() == caption)
            return menu;
    return nullptr;
}

QMenu *CopySubMenu(const QAction &item, QMenu &target)
{
    const QMenu &source = *item.menu();
    auto *copy = new QMenu(source.title(), &target);
    copy->setObjectName(source.objectName());
    copy->setIcon(source.icon());
    copy->setToolTipsVisible(source.toolTipsVisible());
    copy->setSeparatorsCollapsible(source.separatorsCollapsible());
    CopyDynamicProperties(source, *copy);
    // A menu's title and icon live in its menu action, so item's text and icon replace those set
    // above. All this is copied once; later changes to item do not reach the copy.
    QAction &entry = *copy->menuAction();
    entry.setObjectName(item.objectName());
    entry.setText(item.text());
    entry.setIcon(item.icon());
    entry.setEnabled(item.isEnabled());
    entry.setVisible(item.isVisible());
    entry.setToolTip(item.toolTip());
    entry.setStatusTip(item.statusTip());
    entry.setWhatsThis(item.whatsThis());
    entry.setData(item.data());
    CopyDynamicProperties(item, entry);
    return copy;
}

void Place(QAction *entry, QMenu &target, bool atFront)
{
    // An action already in the menu is moved, not doubled, since Qt takes it out before adding it
    // again. So a first entry is left alone: inserted before itself, it would land at the end.
    const QList<QAction *> present = target.actions();
    if (!atFront || present.isEmpty())
        target.addAction(entry);
    else if (present.constFirst() != entry)
        target.insertAction(present.constFirst(), entry);
}

} // namespace

void MergeMenus(QMenu *source, QMenu *target, bool reverse)
{
    if (!source || !target)
        return;
    QList<QAction *> entries = source->actions();
    // Each entry goes to the front, so A, B before X must run backwards: B X, then A B X.
    if (reverse)
        std::reverse(entries.begin(), entries.end());
    for (QAction *entry : entries)
        AddMenu(entry, target, reverse);
}

void AddMenu(QAction *item, QMenu *target, bool reverse)
{
    if (!item || !target)
        return;
    if (item->menu() && item->isVisible())
        if (QMenu *same = SameSubMenu(*target, item->text())) {
            MergeMenus(item->menu(), same, true);
            return;
        }
    if (!item->menu()) {
        Place(item, *target, reverse);
        return;
    }
    QMenu *copy = CopySubMenu(*item, *target);
    Place(copy->menuAction(), *target, reverse);
    MergeMenus(item->menu(), copy, reverse);
}
