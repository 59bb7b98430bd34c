/*
 * Walks the main window's menu bar depth first and collects the caption path of each usable leaf
 * entry. AddPaths carries the path down and appends to one shared list, asking Skipped only about
 * leaves.
 */
#include "fensterwege.h"

#include "usersupport/screenreading.h"
#include "usersupport/userdriver.h"

#include "mainwindow/mainfrm.h"

#include <QMenu>
#include <QMenuBar>

namespace {

bool Skipped(const QString &path)
{
    // Matched as prefixes, so "Fenster" alone drops everything below that top-level menu.
    for (const char *prefix : {"Stammdaten > Benutzer abmelden", "Stammdaten > Beenden", "Fenster",
                               "Aktionen > Neuen Auftrag anlegen", "Aktionen > Neue Bestellung anlegen",
                               "Hilfe > Handbücher", "Hilfe > FAQ-Seiten im Internet",
                               // closes the company to put a backup in its place
                               "Extras > Datensicherung > zurückholen",
                               "Aktionen > Neuen Kunden", "Aktionen > Neuen Lieferanten",
                               "Aktionen > Neuen Vertreter", "Aktionen > Neuen Artikel"})
        if (path.startsWith(QString::fromUtf8(prefix)))
            return true;
    return false;
}

void AddPaths(QMenu *menu, const QString &path, QStringList &paths)
{
    // Emitted by hand because no menu really opens here; slots that fill or enable entries on this
    // signal must run before the actions are read.
    Q_EMIT menu->aboutToShow();
    for (QAction *entry : menu->actions()) {
        // A hidden or disabled submenu drops out with its whole subtree.
        if (!entry->isVisible() || entry->isSeparator() || !entry->isEnabled())
            continue;
        const QString here = path + QStringLiteral(" > ") + ReadableCaption(entry->text());
        if (entry->menu())
            AddPaths(entry->menu(), here, paths);
        else if (!Skipped(here))
            paths << here;
    }
}

} // namespace

QStringList WindowMenuPaths(TUserDriver &user)
{
    QStringList paths;
    // Bar items without a menu yield no path.
    for (QAction *item : user.Main().menuBar()->actions())
        if (item->isVisible() && item->menu())
            AddPaths(item->menu(), ReadableCaption(item->text()), paths);
    return paths;
}
