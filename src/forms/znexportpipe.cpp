/*
 * Keeps the columns of an export under unique names and walks the rows they read from. A run goes
 * through Init, First, then Next until EOF_, and ends with EndRun. The dataset pipe steps its
 * dataset directly. The table-object pipe has two ways: a separate read of the needed columns, to
 * which the items are rebound for the time being, or the object itself. Whether FColumns is set
 * decides between them, so rebinding the items and setting or clearing FColumns belong together.
 */
#include "forms/znexportpipe.h"

#include "db/dataset.h"
#include "db/zndbobject.h"
#include "db/znprovider.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"

#include <algorithm>

// ---- items ---------------------------------------------------------------------------------

QString TZNExportPipe::UniqueName(const QString &name) const
{
    if (!FindItem(name))
        return name;
    // With "Ort" in the list, a new "ORT" becomes "ORT_1" and keeps its own case. The loop tries 1
    // to 9999; the last number is returned without a look-up, which bounds the search.
    constexpr int lastNumber = 10000;
    for (int number = 1; number < lastNumber; ++number) {
        const QString candidate = name + u'_' + QString::number(number);
        if (!FindItem(candidate))
            return candidate;
    }
    return name + u'_' + QString::number(lastNumber);
}

TZNExportBaseItem *TZNExportPipe::AddItem(std::unique_ptr<TZNExportBaseItem> item)
{
    // The name is settled before the item joins the list, otherwise the item would find itself and
    // be renamed. The returned pointer survives later additions, since the vector moves the owning
    // pointers and not the items.
    item->Name = UniqueName(item->Name);
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

int TZNExportPipe::IndexOf(const TZNExportBaseItem *item) const
{
    const auto found = std::find_if(FItems.begin(), FItems.end(), [item](const auto &own) { return own.get() == item; });
    return found == FItems.end() ? -1 : int(found - FItems.begin());
}

void TZNExportPipe::DeleteItem(TZNExportBaseItem *item)
{
    // An item that is not in this pipe, or null, gives -1 and is ignored. Erasing destroys the
    // item, so pointers to it end here.
    if (const int index = IndexOf(item); index >= 0)
        FItems.erase(FItems.begin() + index);
}

void TZNExportPipe::DeleteFieldItem(TField *field)
{
    if (TZNExportFieldItem *item = FindFieldItem(field))
        DeleteItem(item);
}

TZNExportBaseItem *TZNExportPipe::FindItem(const QString &name) const
{
    for (const auto &item : FItems)
        if (item->Name.compare(name, Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}

// Compares with the field bound at the moment: while a run reads copies, a rebound item is not
// found by the object's own field. A null field matches the first field item that has none.
TZNExportFieldItem *TZNExportPipe::FindFieldItem(TField *field) const
{
    for (const auto &item : FItems)
        if (auto *fieldItem = dynamic_cast<TZNExportFieldItem *>(item.get()); fieldItem && fieldItem->Field() == field)
            return fieldItem;
    return nullptr;
}

void TZNExportPipe::MoveItem(TZNExportBaseItem *item, int newIndex)
{
    const int index = IndexOf(item);
    if (index < 0 || newIndex < 0 || newIndex >= Count())
        return;
    // The new index counts in the finished list. Moving A to 2 in A B C D leaves B C D after the
    // erase, and the insert gives B C A D.
    std::unique_ptr<TZNExportBaseItem> moving = std::move(FItems[size_t(index)]);
    FItems.erase(FItems.begin() + index);
    FItems.insert(FItems.begin() + newIndex, std::move(moving));
}

// ---- dataset pipe --------------------------------------------------------------------------

void TZNExportDatasetPipe::AddDataset(TDataSet *dataset, const QString &markFieldName)
{
    // Adds columns but does not choose the rows to walk; that is done by Set_Dataset. The kind
    // efkNone makes the item take its kind, size and label from the field.
    for (int i = 0; i < dataset->FieldCount(); ++i) {
        TField *field = &dataset->Fields()[i];
        TZNExportBaseItem *item = AddItem(std::make_unique<TZNExportFieldItem>(field->FieldName(), efkNone, field));
        item->IsMark = !markFieldName.isEmpty() && field->FieldName().compare(markFieldName, Qt::CaseInsensitive) == 0;
    }
}

int TZNExportDatasetPipe::Get_RecordCount()
{
    if (!FDataset)
        return 0;
    if (TrueRecordCount) {
        FDataset->FetchAll();
        return FDataset->RecordCount();
    }
    // Counting steps through the rows; the pipe then goes back to the row it
    // was on, so that a single-row export still finds its row.
    const int current = FDataset->Active() ? FDataset->RecNo() : 0;
    // Closed, the dataset yields 0 for current, is opened by First and ends on its first row.
    // Standing on row 3 of 5, it counts 5 and returns to 3. A one-way dataset cannot jump back, so
    // it starts over.
    int count = 0;
    for (First(); !EOF_(); Next())
        ++count;
    if (current > 0 && !FDataset->Unidirectional())
        FDataset->SetRecNo(current);
    else
        First();
    return count;
}

void TZNExportDatasetPipe::DisableControls()
{
    if (FDataset)
        FDataset->DisableControls();
}

void TZNExportDatasetPipe::EnableControls()
{
    if (FDataset)
        FDataset->EnableControls();
}

bool TZNExportDatasetPipe::EOF_()
{
    return !FDataset || FDataset->Eof();
}

void TZNExportDatasetPipe::First()
{
    // Needs a dataset; Init returns false without one, so it has to be asked before the rows are
    // walked.
    if (!FDataset->Active())
        FDataset->Open();
    FDataset->First();
}

void TZNExportDatasetPipe::Next()
{
    FDataset->Next();
}

// ---- table-object pipe ---------------------------------------------------------------------

TZNExportZNDBObjectPipe::TZNExportZNDBObjectPipe() = default;

TZNExportZNDBObjectPipe::~TZNExportZNDBObjectPipe()
{
    ReleaseColumns();
}

void TZNExportZNDBObjectPipe::Set_ZNDBObject(TZNDBObject *object)
{
    // The items go back to the old object's fields before the object changes. The items themselves
    // stay in the list, so a second AddZNDBObj appends to them.
    ReleaseColumns();
    FObject = object;
}

void TZNExportZNDBObjectPipe::AddZNDBObj(TZNDBObject *object, int tableIndex, bool internalFields,
                                         const QString &namePrefix, bool stripPrefix)
{
    Set_ZNDBObject(object);
    const TZNQuery &model = object->ZNQuery();
    for (int t = 0; t < model.Tables().Count(); ++t) {
        if (tableIndex >= 0 && t != tableIndex)
            continue;
        const TZNQueryTable &table = model.Tables()[t];
        for (int f = 0; f < table.Fields().Count(); ++f) {
            const TZNQueryField &field = table.Fields()[f];
            if (field.NotUse())
                continue;
            const QString id = field.FieldID();
            QString name = id;
            // With the table prefix "ADR", the ID "ADRNAME" and the namePrefix "K_" the column is
            // named "K_NAME". The field look-up and the mark test below use the full ID, so
            // stripping affects the name alone. Names that become equal through it are numbered by
            // AddItem.
            if (stripPrefix && !table.Prefix.isEmpty() && name.startsWith(table.Prefix))
                name.remove(0, table.Prefix.size());
            TZNExportBaseItem *item =
                AddItem(std::make_unique<TZNExportFieldItem>(namePrefix + name, efkNone, object->FindField(id)));
            item->IsMark = id.compare(QLatin1String("MARKMARK"), Qt::CaseInsensitive) == 0;
        }
    }
    if (!internalFields)
        return;
    // The calculated fields belong to the model and not to one table, so they are added whatever
    // tableIndex says, and their names are not stripped.
    for (int i = 0; i < model.InternalFields().Count(); ++i) {
        const QString &name = model.InternalFields()[i].FieldName;
        AddItem(std::make_unique<TZNExportFieldItem>(namePrefix + name, efkNone, object->FindField(name)));
    }
}

bool TZNExportZNDBObjectPipe::Init()
{
    ReleaseColumns();
    if (!FObject)
        return false;
    // A closed object's rows are read once for the run, up front: the read
    // gives the count as well, without a count statement of its own.
    if (!FObject->Get_Active())
        OpenColumns();
    // A failed OpenColumns does not fail the run: First tries once more and then opens and walks
    // the object itself.
    return true;
}

int TZNExportZNDBObjectPipe::Get_RecordCount()
{
    if (FColumns)
        return FColumns->Dataset().RecordCount();
    return FObject ? FObject->GetCount() : 0;
}

void TZNExportZNDBObjectPipe::DisableControls()
{
    if (FObject)
        FObject->DisableControls();
}

void TZNExportZNDBObjectPipe::EnableControls()
{
    if (FObject)
        FObject->EnableControls();
}

bool TZNExportZNDBObjectPipe::EOF_()
{
    if (FColumns)
        return FColumns->Dataset().Eof();
    return !FObject || FObject->Eof();
}

void TZNExportZNDBObjectPipe::First()
{
    // A second pass of the run (the width pass went first) reads the same rows again.
    if (FColumns && !FColumns->Dataset().Unidirectional()) {
        FColumns->Dataset().First();
        return;
    }
    // Reached without a column read or with a one-way one, which cannot be rewound and is dropped
    // here to be read anew.
    ReleaseColumns();
    if (!FObject->Get_Active()) {
        // Returning without a First call relies on a new read standing on its first row.
        if (OpenColumns())
            return;
        FObject->Open();
    }
    FObject->First();
}

void TZNExportZNDBObjectPipe::Next()
{
    if (FColumns)
        FColumns->Dataset().Next();
    else
        FObject->Next();
}

void TZNExportZNDBObjectPipe::EndRun()
{
    ReleaseColumns();
}

// Expects that nothing is rebound yet, so callers run ReleaseColumns first; otherwise the fields
// noted here would be copies and not the object's own. All checks come before the first rebinding,
// so a false leaves the items as they were.
bool TZNExportZNDBObjectPipe::OpenColumns()
{
    std::vector<TZNExportFieldItem *> items;
    std::vector<TField *> fields;
    for (int i = 0; i < Count(); ++i) {
        TZNExportBaseItem &item = Items(i);
        if (!item.Selected && !item.IsLock && !(item.IsMark && FiltersMarks))
            continue;
        auto *fieldItem = dynamic_cast<TZNExportFieldItem *>(&item);
        if (!fieldItem)
            return false; // the group column reads the object's current row
        if (!fieldItem->Field())
            continue;
        items.push_back(fieldItem);
        // Items sharing a field share one column: items on f1, f2, f1 give the list f1, f2 and the
        // columns 0, 1, 0. The rebinding below relies on the read returning its fields in the
        // order of this list.
        if (std::find(fields.begin(), fields.end(), fieldItem->Field()) == fields.end())
            fields.push_back(fieldItem->Field());
    }
    FColumns = fields.empty() ? nullptr : FObject->OpenColumns(fields);
    if (!FColumns)
        return false;
    for (TZNExportFieldItem *item : items) {
        const auto column = std::find(fields.begin(), fields.end(), item->Field()) - fields.begin();
        // The old field is noted before Set_Field replaces it. The pair holds plain pointers, so
        // the item has to stay in the pipe until ReleaseColumns.
        FRebound.emplace_back(item, item->Field());
        item->Set_Field(&FColumns->Dataset().Fields()[int(column)]);
    }
    return true;
}

void TZNExportZNDBObjectPipe::ReleaseColumns()
{
    // The items leave the copies before the read that owns them is destroyed. With nothing rebound
    // this does nothing, so it can be called repeatedly.
    for (const auto &[item, field] : FRebound)
        item->Set_Field(field);
    FRebound.clear();
    FColumns.reset();
}
