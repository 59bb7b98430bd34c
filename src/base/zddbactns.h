#pragma once
// The data-set actions: menu items, tool buttons and shortcuts bound to a
// data source that move through, insert, edit, post or refresh its rows,
// and a modify action for a window's own commands on the current row.
//
//   auto *next = new TzdDataSetNext(window);
//   next->SetDataSource(users);
//   toolBar->addAction(next);
//
// Each action enables itself from its data set's state after every change
// of it, and keeps apart the state the program asked for: a window that sets
// Enabled false keeps the action off through every later change, and
// setting it true again enables it only where the data set allows it. A
// data source without data set, or a closed one, disables the actions.

#include "base/controltypes.h"
#include "base/zddataset.h"

#include <QAction>
#include <QPointer>

class TzdDataSetAction : public QAction {
public:
    explicit TzdDataSetAction(QObject *owner = nullptr);
    ~TzdDataSetAction() override;

    TzdDataSource *DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TzdDataSource *value);
    // The target's data set; none without target.
    static TzdDataSet *GetDataSet(TzdDataSource *target);
    bool HandlesTarget(TzdDataSource *target) const;
    virtual void UpdateTarget(TzdDataSource *target) { Q_UNUSED(target) }
    virtual void ExecuteTarget(TzdDataSource *target) { Q_UNUSED(target) }

    // Called by the link on every change of the data set.
    virtual void DataSetStateChanged() { UpdateTarget(DataSource()); }

private:
    TzdCallbackDataLink FLink;
};

class TzdDataSetActionEx : public TzdDataSetAction {
public:
    explicit TzdDataSetActionEx(QObject *owner = nullptr);

    bool Enabled() const { return isEnabled(); }
    // The wanted state; the actual one also needs the data set's consent.
    void SetEnabled(bool value);
    bool WantedEnabled() const { return FWantedEnabled; }
    virtual bool GetCanEnabled(TzdDataSet *dataSet) const;
    void UpdateTarget(TzdDataSource *target) override;

private:
    bool FWantedEnabled = true;
};

class TzdDataSetFirst : public TzdDataSetActionEx {
public:
    using TzdDataSetActionEx::TzdDataSetActionEx;
    bool GetCanEnabled(TzdDataSet *dataSet) const override;
    void ExecuteTarget(TzdDataSource *target) override;
};

class TzdDataSetPrior : public TzdDataSetFirst {
public:
    using TzdDataSetFirst::TzdDataSetFirst;
    void ExecuteTarget(TzdDataSource *target) override;
};

class TzdDataSetLast : public TzdDataSetActionEx {
public:
    using TzdDataSetActionEx::TzdDataSetActionEx;
    bool GetCanEnabled(TzdDataSet *dataSet) const override;
    void ExecuteTarget(TzdDataSource *target) override;
};

class TzdDataSetNext : public TzdDataSetLast {
public:
    using TzdDataSetLast::TzdDataSetLast;
    void ExecuteTarget(TzdDataSource *target) override;
};

class TzdDataSetInsert : public TzdDataSetActionEx {
public:
    using TzdDataSetActionEx::TzdDataSetActionEx;
    bool GetCanEnabled(TzdDataSet *dataSet) const override;
    void ExecuteTarget(TzdDataSource *target) override;
};

class TzdDataSetEdit : public TzdDataSetActionEx {
public:
    using TzdDataSetActionEx::TzdDataSetActionEx;
    bool GetCanEnabled(TzdDataSet *dataSet) const override;
    void ExecuteTarget(TzdDataSource *target) override;
};

class TzdDataSetPost : public TzdDataSetActionEx {
public:
    using TzdDataSetActionEx::TzdDataSetActionEx;
    bool GetCanEnabled(TzdDataSet *dataSet) const override;
    void ExecuteTarget(TzdDataSource *target) override;
};

class TzdDataSetRefresh : public TzdDataSetActionEx {
public:
    using TzdDataSetActionEx::TzdDataSetActionEx;
    bool GetCanEnabled(TzdDataSet *dataSet) const override;
    void ExecuteTarget(TzdDataSource *target) override;
};

// A window's own command on the current row: its OnExecute does the work.
class TzdDBActnModify : public TzdDataSetActionEx {
public:
    using TzdDataSetActionEx::TzdDataSetActionEx;
    bool GetCanEnabled(TzdDataSet *dataSet) const override;
    TNotifyEvent OnExecute;
    void ExecuteTarget(TzdDataSource *) override
    {
        if (OnExecute)
            OnExecute(this);
    }
};
