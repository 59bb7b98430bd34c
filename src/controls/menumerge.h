#pragma once
// Copying the entries of one menu into another, for the list windows that
// offer the main window's "Aktionen" and "E&xtras" entries in their own
// menus of those names:
//
//   MergeMenus(MainMenuAktionen, mnuAktionen, false);
//
// An entry is a QAction. A plain entry is not copied but shared: the same
// action then stands in both menus, so its text, state, shortcut and handler
// stay one (two actions with one shortcut in a window would cancel each other
// out in Qt). A sub-menu is copied: a new menu owned by the target with the
// source's caption, icon, state, name, tool tips and dynamic properties (the
// main menus' "GroupIndex"), filled by merging the source's entries into it.
//
// A visible sub-menu whose caption the target already has as a visible,
// non-empty sub-menu is merged into that one instead: its entries go in
// front of that menu's own, in their order.

class QAction;
class QMenu;

// AddMenu for each entry of the source, in order; with reverse, from the
// last to the first, each put at the front, so the order stays the source's.
// Nothing when either menu is missing.
void MergeMenus(QMenu *source, QMenu *target, bool reverse);
// Puts one entry into the target (at the front with reverse, else at the
// end), or merges a sub-menu into the target's one of the same caption.
// Nothing when either is missing.
void AddMenu(QAction *item, QMenu *target, bool reverse);
