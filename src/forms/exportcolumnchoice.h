#pragma once
// The column choice of the export wizard as operations on the pipe. The
// wizard lists the selected columns in pipe order on the left ("listed") and
// the others by name on the right; each operation first puts the pipe into
// the left list's order, then changes selection and order, and the wizard
// rebuilds both lists from the pipe. Highlighted columns are given in their
// list order. The lists name each column as the user reads it
// (TZNExportBaseItem::ShownCaption) and sort by that name; the file keeps
// the column's own name where its format needs one.

#include <vector>

class TZNExportBaseItem;
class TZNExportPipe;

using TExportItemList = std::vector<TZNExportBaseItem *>;

// The selected columns in pipe order (the left list).
TExportItemList ExportSelectedItems(const TZNExportPipe &pipe);
// The other columns, sorted by the name shown (the right list).
TExportItemList ExportUnselectedItems(const TZNExportPipe &pipe);
// Every column, sorted by the name shown (the lock and tag lists).
TExportItemList ExportItemsByCaption(const TZNExportPipe &pipe);

// Each listed column moved to its list index.
void ExportOrderAsListed(TZNExportPipe &pipe, const TExportItemList &listed);
// The highlighted columns form one block one place above (below) the first
// (last) of them; nothing when none or all listed columns are highlighted.
void ExportMoveUp(TZNExportPipe &pipe, const TExportItemList &listed, const TExportItemList &highlighted);
void ExportMoveDown(TZNExportPipe &pipe, const TExportItemList &listed, const TExportItemList &highlighted);
// Selects the highlighted columns of the right list; they follow the chosen
// ones in their pipe order.
void ExportAddItems(TZNExportPipe &pipe, const TExportItemList &listed, const TExportItemList &highlighted);
// Selects the highlighted columns of the right list and puts them at row of
// the left list (row < 0 or beyond it: at its end), in their list order.
void ExportInsertItems(TZNExportPipe &pipe, const TExportItemList &listed, const TExportItemList &highlighted,
                       int row);
void ExportRemoveItems(const TExportItemList &highlighted);
void ExportRemoveAll(TZNExportPipe &pipe);
