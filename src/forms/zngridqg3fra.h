#pragma once
// TfraGridQG3: the grid frame of the older grid generation (the inventory
// count). Its grid is one set of columns (TDXGridDesign).
//
// What makes it this generation's frame:
//   - layout: the plain-grid lines of zngridlayout.h; a layout is written
//     only when it differs from the one last loaded, and applied only when
//     one is stored; a save reports columns whose field the rows lack in the
//     diagnosis log;
//   - sort: a header click cycles the column none, ascending, descending,
//     none (the column sorted before loses its sort); the table object
//     reads its rows in that order and the row that was current is sought
//     again for at most two seconds. A grid holding all rows sorts itself
//     and asks the database nothing;
//   - marks: a click on a mark cell marks the row it makes current;
//   - incremental search (FindNodeByText).

#include "forms/zngridbasefra.h"
#include "forms/zngridlayout.h"

class TfraGridQG3 : public TfraGridBase {
    Q_OBJECT
public:
    using TfraGridBase::TfraGridBase;
    ~TfraGridQG3() override;

    TDXGridDesign Design;
    // The designed option to hold all rows; switched off for an object that
    // fetches dynamically when the grid shows no footer.
    bool LoadAllRecords = true;
    // Seconds the row is sought again after a sort.
    int SortSeekSeconds = 2;
    // May change whether typing starts an incremental search (the view's
    // own switch is the answer it gets).
    std::function<void(QObject *sender, bool &autoSearch)> OnIsAutoSearch;

    void LoadGridSettings() override;
    void SaveGridSettings() override;
    // The next matching row from the current one (direction as
    // TZNGridModel::FindText), made current; false when none matches.
    bool FindNodeByText(int column, const QString &text, int direction);

protected:
    bool IsAutoSearch() const override;
    void GridColumnClick(int column) override;
    void MarkCellClicked(int row) override;

private:
    void CheckGridFields();
};
