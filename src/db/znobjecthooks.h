#pragma once
// The object hooks of the program's datasets: a table object follows every
// notification of its working dataset through these, while the dataset's
// ordinary events stay free for windows. Each hook runs after the
// notification's own event.

#include "db/dataset.h"

struct TZNObjectHookSet {
    virtual ~TZNObjectHookSet() = default;
    TDataSet::TNotify ObjAfterOpen, ObjBeforeInsert, ObjBeforeEdit, ObjAfterEdit, ObjBeforePost, ObjAfterPost;
    TDataSet::TNotify ObjBeforeCancel, ObjAfterCancel, ObjBeforeDelete, ObjAfterScroll, ObjOnNewRecord,
        ObjOnCalcFields;
};

// Adds the hooks to a dataset class.
template <typename TBase>
class TZNObjectHooks : public TBase, public TZNObjectHookSet {
public:
    using TBase::TBase;

protected:
    void DoAfterOpen() override { TBase::DoAfterOpen(); Run(ObjAfterOpen); }
    void DoBeforeInsert() override { TBase::DoBeforeInsert(); Run(ObjBeforeInsert); }
    void DoBeforeEdit() override { TBase::DoBeforeEdit(); Run(ObjBeforeEdit); }
    void DoAfterEdit() override { TBase::DoAfterEdit(); Run(ObjAfterEdit); }
    void DoBeforePost() override { TBase::DoBeforePost(); Run(ObjBeforePost); }
    void DoAfterPost() override { TBase::DoAfterPost(); Run(ObjAfterPost); }
    void DoBeforeCancel() override { TBase::DoBeforeCancel(); Run(ObjBeforeCancel); }
    void DoAfterCancel() override { TBase::DoAfterCancel(); Run(ObjAfterCancel); }
    void DoBeforeDelete() override { TBase::DoBeforeDelete(); Run(ObjBeforeDelete); }
    void DoAfterScroll() override { TBase::DoAfterScroll(); Run(ObjAfterScroll); }
    void DoOnNewRecord() override { TBase::DoOnNewRecord(); Run(ObjOnNewRecord); }
    void DoOnCalcFields() override { TBase::DoOnCalcFields(); Run(ObjOnCalcFields); }

private:
    void Run(const TDataSet::TNotify &hook)
    {
        if (hook)
            hook(*this);
    }
};
