#pragma once
// TZNObjectDataSet: a table object served to the base library's data-aware
// controls, navigator and actions (base/zddataset.h). Moving and editing go
// through the object (so its own write, transaction and refresh rules
// apply); the object's dataset events reach the controls.
//
//   TZNObjectDataSet rows(kunde);          // kunde: a TZNDBObject handed out
//   TzdDataSource source;
//   source.SetDataSet(&rows);
//   navigator->SetDataSource(&source);
//   ...
//   rows.DropObject();                     // controls go inactive, then DropPool
//
// A closed object shows as inactive. An object given back to its pool
// while the adapter holds it (DropPool elsewhere, or DropObject here)
// detaches the adapter first: the controls go inactive and no control keeps
// a pointer to an object that went back to its pool. An object freed
// without its pool must outlive the adapter.

#include "base/zddataset.h"
#include "db/dataset.h"

#include <map>
#include <memory>

class TZNDBObject;

class TZNObjectDataSet : public TzdDataSet, private TDataLink {
public:
    explicit TZNObjectDataSet(TZNDBObject &object);
    ~TZNObjectDataSet() override;

    // None after DropObject.
    TZNDBObject *Object() const { return FObject; }
    // Detaches from the object (the controls go inactive) and gives it back
    // to its pool.
    void DropObject();
    // Detaches without giving the object back.
    void Detach();

    TzdDataSetState State() const override;
    bool Bof() const override;
    bool Eof() const override;
    bool CanModify() const override;
    TzdField *FindField(const QString &name) const override;

    void First() override;
    void Prior() override;
    void Next() override;
    void Last() override;
    void Insert() override;
    void Edit() override;
    void Post() override;
    void Cancel() override;
    void Delete() override;
    void Refresh() override;

private:
    void DataEvent(TDataEvent event, TField *field) override;
    TDataSet &Rows() const;
    TZNDBObject &CheckedObject() const;

    TZNDBObject *FObject;
    int FReturnListener = 0;
    mutable std::map<TField *, std::unique_ptr<TzdField>> FFields;
};
