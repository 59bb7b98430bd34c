/*
 * Filters the pipe's columns into lists of item pointers, and changes the column choice by setting
 * Selected flags and moving items inside the pipe. The operations that move or add columns first
 * call ExportOrderAsListed, so that row i of the left list and index i of the pipe mean the same
 * column; only then can list rows serve as targets for MoveItem. The lists are snapshots, so they
 * have to be fetched again after a change.
 */
#include "forms/exportcolumnchoice.h"

#include "base/germansort.h"
#include "forms/znexportpipe.h"

#include <algorithm>

namespace {

// The pointers lead to the pipe's own items, so a write through them changes the pipe.
TExportItemList ExportItemsWhere(const TZNExportPipe &pipe, bool (*keep)(const TZNExportBaseItem &))
{
    TExportItemList items;
    for (int i = 0; i < pipe.Count(); ++i)
        if (TZNExportBaseItem &item = pipe.Items(i); keep(item))
            items.push_back(&item);
    return items;
}

void ExportSortByCaption(TExportItemList &items)
{
    std::stable_sort(items.begin(), items.end(), [](const TZNExportBaseItem *a, const TZNExportBaseItem *b) {
        return CompareGerman(a->ShownCaption(), b->ShownCaption()) < 0;
    });
}

int ExportListIndex(const TExportItemList &listed, const TZNExportBaseItem *item)
{
    const auto found = std::find(listed.begin(), listed.end(), item);
    return found == listed.end() ? -1 : int(found - listed.begin());
}

// Also keeps front() and back() of the callers away from an empty list.
bool ExportCanShift(const TExportItemList &listed, const TExportItemList &highlighted)
{
    return !highlighted.empty() && highlighted.size() < listed.size();
}

} // namespace

TExportItemList ExportSelectedItems(const TZNExportPipe &pipe)
{
    return ExportItemsWhere(pipe, [](const TZNExportBaseItem &item) { return item.Selected; });
}

TExportItemList ExportUnselectedItems(const TZNExportPipe &pipe)
{
    TExportItemList items = ExportItemsWhere(pipe, [](const TZNExportBaseItem &item) { return !item.Selected; });
    ExportSortByCaption(items);
    return items;
}

TExportItemList ExportItemsByCaption(const TZNExportPipe &pipe)
{
    TExportItemList items = ExportItemsWhere(pipe, [](const TZNExportBaseItem &) { return true; });
    ExportSortByCaption(items);
    return items;
}

void ExportOrderAsListed(TZNExportPipe &pipe, const TExportItemList &listed)
{
    for (int i = 0; i < int(listed.size()); ++i)
        pipe.MoveItem(listed[size_t(i)], i);
}

void ExportMoveUp(TZNExportPipe &pipe, const TExportItemList &listed, const TExportItemList &highlighted)
{
    if (!ExportCanShift(listed, highlighted))
        return;
    ExportOrderAsListed(pipe, listed);
    const int start = std::max(0, ExportListIndex(listed, highlighted.front()) - 1);
    // Front to back, so that a placed column is not pushed on by the next: with A B C D and B, D
    // highlighted, start is 0, and the moves give B A C D, then B D A C.
    for (int k = 0; k < int(highlighted.size()); ++k)
        pipe.MoveItem(highlighted[size_t(k)], start + k);
}

void ExportMoveDown(TZNExportPipe &pipe, const TExportItemList &listed, const TExportItemList &highlighted)
{
    if (!ExportCanShift(listed, highlighted))
        return;
    ExportOrderAsListed(pipe, listed);
    const int end = std::min(int(listed.size()) - 1, ExportListIndex(listed, highlighted.back()) + 1);
    const int start = end - int(highlighted.size()) + 1;
    // Back to front for the same reason: with A B C D and A, C highlighted, end is 3 and start 2,
    // and the moves give A B D C, then B D A C.
    for (int k = int(highlighted.size()) - 1; k >= 0; --k)
        pipe.MoveItem(highlighted[size_t(k)], start + k);
}

void ExportAddItems(TZNExportPipe &pipe, const TExportItemList &listed, const TExportItemList &highlighted)
{
    ExportOrderAsListed(pipe, listed);
    for (TZNExportBaseItem *item : highlighted)
        item->Selected = true;
}

void ExportInsertItems(TZNExportPipe &pipe, const TExportItemList &listed, const TExportItemList &highlighted,
                       int row)
{
    ExportOrderAsListed(pipe, listed);
    // A row equal to the list's size is valid and means the place behind the last chosen column.
    if (row < 0 || row > int(listed.size()))
        row = int(listed.size());
    for (int k = 0; k < int(highlighted.size()); ++k) {
        highlighted[size_t(k)]->Selected = true;
        pipe.MoveItem(highlighted[size_t(k)], row + k);
    }
}

void ExportRemoveItems(const TExportItemList &highlighted)
{
    for (TZNExportBaseItem *item : highlighted)
        item->Selected = false;
}

void ExportRemoveAll(TZNExportPipe &pipe)
{
    for (int i = 0; i < pipe.Count(); ++i)
        pipe.Items(i).Selected = false;
}
