#pragma once
// TfraGridQG5: the grid frame of nearly every list window. Its grid is a grid
// of views (TCXGridDesign): a derived frame designs the views and their
// columns, then calls InitGrid from its StartCreate with the view it shows.
//
// What makes it this generation's frame:
//   - layout: the view-grid lines of zngridlayout.h, written on every save,
//     applied on every load (an empty one too);
//   - sort: a header click sorts by that column ascending, a second click
//     descending; the table object takes the sort as its ORDER BY on the
//     server (the grid never sorts rows it does not hold);
//   - marks: a click on a mark cell marks the record number of the clicked
//     row.

#include "forms/zngridbasefra.h"
#include "forms/zngridlayout.h"

#include <utility>

class TfraGridQG5 : public TfraGridBase {
    Q_OBJECT
public:
    using TfraGridBase::TfraGridBase;
    ~TfraGridQG5() override;

    TCXGridDesign Design;

    void LoadGridSettings() override;
    void SaveGridSettings() override;
    // The user changed the sort of the view.
    virtual void GridSortingChanged();

protected:
    void GridColumnClick(int column) override;
    void MarkCellClicked(int row) override;

private:
    // The view's first sorted column (-1 for none) and its order.
    using TSortedBy = std::pair<int, TGridSortOrder>;
    TSortedBy SortedBy() const;
};
