/*
 * Loads, saves and applies the layout and sort of a grid whose design is read from and written to
 * stored lines. A new sort goes into the view first; GridSortingChanged then reads it from there
 * and has either the table object or the model put the rows in that order.
 */
#include "forms/zngridqg5fra.h"

#include "base/stringlist.h"
#include "forms/zngridmodel.h"
#include "schema/btsetupbinobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"
#include "db/zndbobject.h"

// The design goes before the grid that shows it.
TfraGridQG5::~TfraGridQG5()
{
    DetachView();
}

void TfraGridQG5::LoadGridSettings()
{
    ChooseGridMode();
    TStringList lines;
    UserSetupBin().ReadStringsDef(LayoutKey(), lines);
    TakeArrangement();
    // Must be read before the stored lines overwrite the design. Only a sort that differs from it
    // makes the rows be ordered again, which saves a second read when the layout brings nothing
    // new.
    const TSortedBy designed = SortedBy();
    LoadCXGridFromStrings(Design, lines);
    ApplyView();
    // The order the user chose last time is the rows' order too, not only
    // the mark on its column title.
    if (SortedBy() != designed)
        GridSortingChanged();
}

TfraGridQG5::TSortedBy TfraGridQG5::SortedBy() const
{
    const TGridView *view = View();
    const int column = view ? view->FirstSortedColumn() : -1;
    // Unsorted is always column -1 with None, so two unsorted states compare equal.
    return {column, column < 0 ? TGridSortOrder::None : view->Columns[size_t(column)].SortOrder};
}

void TfraGridQG5::SaveGridSettings()
{
    TakeArrangement();
    TStringList lines;
    SaveCXGridToStrings(Design, lines);
    UserSetupBin().WriteStrings(LayoutKey(), lines);
}

void TfraGridQG5::GridColumnClick(int column)
{
    if (!FView || column < 0 || column >= int(FView->Columns.size()) || Model().IsMarkColumn(column))
        return;
    // A click never leads back to unsorted: none and descending become ascending, ascending
    // becomes descending.
    const bool ascending = FView->Columns[size_t(column)].SortOrder == TGridSortOrder::Ascending;
    FView->SortBy(column, ascending ? TGridSortOrder::Descending : TGridSortOrder::Ascending);
    GridSortingChanged();
    ApplyView();
}

void TfraGridQG5::GridSortingChanged()
{
    if (DBObject) {
        OrderByGrid(DBObject);
        return;
    }
    const int column = FView->FirstSortedColumn();
    // With no sorted column this passes None, which puts the model back in dataset order.
    Model().SortLocally(column, column < 0 ? TGridSortOrder::None : FView->Columns[size_t(column)].SortOrder);
}

void TfraGridQG5::MarkCellClicked(int row)
{
    if (Mark && Mark->BoundObject && Mark->BoundObject->ExistsDS())
        ToggleMark(Model().RowLfdnr(row));
}
