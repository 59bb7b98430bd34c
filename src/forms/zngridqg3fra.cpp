/*
 * Keeps layout, sort, marks and search of a grid in step between Design, the model and the table
 * object. Design is the middle: loading and header clicks write to it and ApplyView then shows it,
 * while saving first calls TakeArrangement and then writes it out. Rows from the model are view
 * rows counted from 0, so they go through DataRow and gain 1 before SetRecNo.
 */
#include "forms/zngridqg3fra.h"

#include "base/stringlist.h"
#include "db/vavoraror.h"
#include "db/zndbobject.h"
#include "forms/zngridmodel.h"
#include "schema/btsetupbinobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"

#include <QTableView>

namespace {

TGridSortOrder NextGridSortOrder(TGridSortOrder order)
{
    switch (order) {
    case TGridSortOrder::None:
        return TGridSortOrder::Ascending;
    case TGridSortOrder::Ascending:
        return TGridSortOrder::Descending;
    case TGridSortOrder::Descending:
        return TGridSortOrder::None;
    }
    return TGridSortOrder::None;
}

} // namespace

// The design goes before the grid that shows it.
TfraGridQG3::~TfraGridQG3()
{
    DetachView();
}

void TfraGridQG3::LoadGridSettings()
{
    if (Design.View.Columns.empty())
        return;
    const bool dynamic = DBObject && DBObject->WorkDataset().PacketRecords() > 0;
    // Only ever switched off here; a later load does not turn it on again.
    if (dynamic && !Design.View.ShowFooter)
        LoadAllRecords = false;
    // Comes before the stored layout is looked for, so it also takes effect when there is none.
    Model().SetHoldAllRows(LoadAllRecords);
    TStringList lines;
    UserSetupBin().ReadStringsDef(LayoutKey(), lines);
    if (lines.IsEmpty())
        return;
    TakeArrangement();
    LoadDXGridFromStrings(Design, lines);
    ApplyView();
}

void TfraGridQG3::SaveGridSettings()
{
    TakeArrangement();
    // The comparison needs the present arrangement, hence TakeArrangement first. A design without
    // IsZNdxDBGrid is written at each save, changed or not.
    if (Design.View.Columns.empty() || (Design.IsZNdxDBGrid && Design.SameCacheValues()))
        return;
    TStringList lines;
    SaveDXGridToStrings(Design, lines);
    UserSetupBin().WriteStrings(LayoutKey(), lines);
    CheckGridFields();
}

// A layout whose columns name fields the rows do not have is a design fault;
// it is noted in the diagnosis log and the save goes on.
void TfraGridQG3::CheckGridFields()
{
    const QString fullName = window()->objectName() + u'.' + objectName() + u'.' + GridName();
    auto report = [&fullName](const QString &value) {
        DGS().LogXML(QStringLiteral("SaveGridSettings"), XMLLogAttribute(QStringLiteral("Name"), fullName),
                     XMLLogText(value));
    };
    TDataSet *rows = Model().DataSet();
    if (!rows) {
        report(QStringLiteral("Fehler: Hat kein Dataset"));
        return;
    }
    // Without fields each bound column would be reported as missing.
    if (rows->FieldCount() == 0)
        return;
    for (const TGridColumn &column : Design.View.Columns)
        if (!column.FieldName.isEmpty() && !rows->FindField(column.FieldName))
            report(QStringLiteral("Fehler: Feld ") + column.FieldName + u'(' + column.Caption
                   + QStringLiteral(") nicht gefunden"));
}

void TfraGridQG3::GridColumnClick(int column)
{
    TGridView &view = Design.View;
    if (column < 0 || column >= int(view.Columns.size()) || Model().IsMarkColumn(column))
        return;
    // Worked out before SortBy, which overwrites the order it is derived from.
    const TGridSortOrder next = NextGridSortOrder(view.Columns[size_t(column)].SortOrder);
    view.SortBy(column, next);
    if (Model().HoldAllRows() || !DBObject) {
        Model().SortLocally(column, next);
        ApplyView();
        return;
    }
    // The record number is taken before OrderByGrid has the rows read in the new order, as the
    // current row may be another one afterwards. 0 means there was none to seek.
    const qint64 lfdnr = DBObject->Get_Active() && DBObject->ExistsDS() ? DBObject->Get_LFDNR() : 0;
    OrderByGrid(DBObject);
    ApplyView();
    if (lfdnr != 0)
        DBObject->FindLfdnrTimeOut(lfdnr, SortSeekSeconds);
}

void TfraGridQG3::MarkCellClicked(int row)
{
    TZNDBObject *bound = Mark ? Mark->BoundObject : nullptr;
    if (!bound || !bound->ExistsDS() || Model().RowLfdnr(row) == 0)
        return;
    // The clicked row must become current first, because the mark is set for the bound object's
    // current record. In a sorted grid view row 0 may be dataset row 7, which is record 8.
    if (TDataSet *rows = Model().DataSet(); rows && Model().DataRow(row) >= 0)
        rows->SetRecNo(Model().DataRow(row) + 1);
    ToggleMark(bound->Get_LFDNR());
}

bool TfraGridQG3::IsAutoSearch() const
{
    bool autoSearch = TfraGridBase::IsAutoSearch();
    if (OnIsAutoSearch)
        OnIsAutoSearch(GridControl(), autoSearch);
    return autoSearch;
}

bool TfraGridQG3::FindNodeByText(int column, const QString &text, int direction)
{
    // With no current row the search starts at row 0.
    const int found = FindRow(column, text, std::max(CurrentRow(), 0), direction);
    if (found < 0)
        return false;
    if (TDataSet *rows = Model().DataSet(); rows && Model().DataRow(found) >= 0)
        rows->SetRecNo(Model().DataRow(found) + 1);
    return true;
}
