#pragma once
// Export pipes: the data source of an export. A pipe owns the export items
// (the columns, in export order) and walks the rows of its source: a dataset
// (TZNExportDatasetPipe) or a table object (TZNExportZNDBObjectPipe). The
// base pipe has no rows. A pipe does not own its source; whoever hands it in
// keeps it alive for the pipe's runs.

#include "forms/znexportitem.h"

#include <memory>
#include <vector>

class TDataSet;
class TField;
class TZNDBObject;
class TZNDBQuery;

class TZNExportPipe {
public:
    TZNExportPipe() = default;
    virtual ~TZNExportPipe() = default;
    TZNExportPipe(const TZNExportPipe &) = delete;
    TZNExportPipe &operator=(const TZNExportPipe &) = delete;

    virtual int Get_RecordCount() { return 0; }
    virtual void DisableControls() {}
    virtual void EnableControls() {}
    virtual bool EOF_() { return true; }
    virtual void First() {}
    virtual bool Init() { return true; }
    virtual void Next() {}
    // The run is over (however it ended): the pipe lets go of what it read
    // for it.
    virtual void EndRun() {}
    // The run leaves out unmarked rows, so it needs the mark columns even
    // where they are not written (set by the export before each run).
    bool FiltersMarks = false;

    // Takes the item; a name already in the list (case ignored) becomes
    // name_1, name_2 ... (name_10000 when all up to it are taken).
    TZNExportBaseItem *AddItem(std::unique_ptr<TZNExportBaseItem> item);
    void DeleteItem(TZNExportBaseItem *item);
    void DeleteFieldItem(TField *field);
    TZNExportBaseItem *FindItem(const QString &name) const;
    TZNExportFieldItem *FindFieldItem(TField *field) const;
    void MoveItem(TZNExportBaseItem *item, int newIndex);
    int IndexOf(const TZNExportBaseItem *item) const;
    int Count() const { return int(FItems.size()); }
    TZNExportBaseItem &Items(int index) const { return *FItems.at(size_t(index)); }

private:
    QString UniqueName(const QString &name) const;
    std::vector<std::unique_ptr<TZNExportBaseItem>> FItems;
};

class TZNExportDatasetPipe : public TZNExportPipe {
public:
    TDataSet *Dataset() const { return FDataset; }
    void Set_Dataset(TDataSet *dataset) { FDataset = dataset; }
    // Take the dataset's own row count instead of counting by stepping.
    bool TrueRecordCount = false;

    // One item per field, named by the field; the field named markFieldName
    // (case ignored, never when empty) is the record mark.
    void AddDataset(TDataSet *dataset, const QString &markFieldName);

    int Get_RecordCount() override;
    void DisableControls() override;
    void EnableControls() override;
    bool EOF_() override;
    void First() override;
    bool Init() override { return FDataset != nullptr; }
    void Next() override;

private:
    TDataSet *FDataset = nullptr;
};

// A closed object's rows are read beside it with only the columns the run
// needs (the exported, lock and mark columns): from First to EndRun those
// items read copies of the object's fields. When a needed column is not a
// plain column of the object (a calculated field, the group column), the
// object itself is opened and walked.
class TZNExportZNDBObjectPipe : public TZNExportPipe {
public:
    TZNExportZNDBObjectPipe();
    ~TZNExportZNDBObjectPipe() override;

    TZNDBObject *ZNDBObject() const { return FObject; }
    void Set_ZNDBObject(TZNDBObject *object);

    // The columns of the object's query model: every used field of the table
    // at tableIndex (-1: of every table), named by its field ID (without the
    // table's prefix when stripPrefix is set), behind namePrefix; then, with
    // internalFields, the model's calculated fields.
    void AddZNDBObj(TZNDBObject *object, int tableIndex, bool internalFields, const QString &namePrefix,
                    bool stripPrefix);

    int Get_RecordCount() override;
    void DisableControls() override;
    void EnableControls() override;
    bool EOF_() override;
    void First() override;
    bool Init() override;
    void Next() override;
    void EndRun() override;
    // Whether the rows of the run come from a read of their columns alone.
    bool ReadsColumns() const { return FColumns != nullptr; }

private:
    bool OpenColumns();
    void ReleaseColumns();

    TZNDBObject *FObject = nullptr;
    std::unique_ptr<TZNDBQuery> FColumns;
    // The items reading the copies, with the object's field each had.
    std::vector<std::pair<TZNExportFieldItem *, TField *>> FRebound;
};
