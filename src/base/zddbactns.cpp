#include "base/zddbactns.h"

#include "base/zdappexception.h"

// ---- TzdDataSetAction ------------------------------------------------------------

TzdDataSetAction::TzdDataSetAction(QObject *owner) : QAction(owner)
{
    FLink.OnActiveChange = FLink.OnEditingChange = FLink.OnDataChange = [this] { DataSetStateChanged(); };
    connect(this, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { ExecuteTarget(DataSource()); }); });
}

TzdDataSetAction::~TzdDataSetAction()
{
    FLink.Forget();
}

void TzdDataSetAction::SetDataSource(TzdDataSource *value)
{
    if (value == DataSource())
        return;
    FLink.SetDataSource(value); // a data source that goes detaches its links
    DataSetStateChanged();
}

TzdDataSet *TzdDataSetAction::GetDataSet(TzdDataSource *target)
{
    return target ? target->DataSet() : nullptr;
}

bool TzdDataSetAction::HandlesTarget(TzdDataSource *target) const
{
    return target && target == DataSource() && target->DataSet();
}

// ---- TzdDataSetActionEx ------------------------------------------------------------

TzdDataSetActionEx::TzdDataSetActionEx(QObject *owner) : TzdDataSetAction(owner)
{
    setEnabled(false);
}

void TzdDataSetActionEx::SetEnabled(bool value)
{
    FWantedEnabled = value;
    setEnabled(value && HandlesTarget(DataSource()) && GetCanEnabled(GetDataSet(DataSource())));
}

bool TzdDataSetActionEx::GetCanEnabled(TzdDataSet *dataSet) const
{
    return dataSet && DataSource() && DataSource()->State() != dsInactive;
}

void TzdDataSetActionEx::UpdateTarget(TzdDataSource *target)
{
    const bool can = GetCanEnabled(GetDataSet(target));
    if (!can)
        setEnabled(false);
    else if (FWantedEnabled)
        setEnabled(true);
}

// ---- concrete actions ------------------------------------------------------------

bool TzdDataSetFirst::GetCanEnabled(TzdDataSet *dataSet) const
{
    return TzdDataSetActionEx::GetCanEnabled(dataSet) && !dataSet->Bof();
}

void TzdDataSetFirst::ExecuteTarget(TzdDataSource *target)
{
    GetDataSet(target)->First();
}

void TzdDataSetPrior::ExecuteTarget(TzdDataSource *target)
{
    GetDataSet(target)->Prior();
}

bool TzdDataSetLast::GetCanEnabled(TzdDataSet *dataSet) const
{
    return TzdDataSetActionEx::GetCanEnabled(dataSet) && !dataSet->Eof();
}

void TzdDataSetLast::ExecuteTarget(TzdDataSource *target)
{
    GetDataSet(target)->Last();
}

void TzdDataSetNext::ExecuteTarget(TzdDataSource *target)
{
    GetDataSet(target)->Next();
}

bool TzdDataSetInsert::GetCanEnabled(TzdDataSet *dataSet) const
{
    return TzdDataSetActionEx::GetCanEnabled(dataSet) && dataSet->CanModify();
}

void TzdDataSetInsert::ExecuteTarget(TzdDataSource *target)
{
    GetDataSet(target)->Insert();
}

bool TzdDataSetEdit::GetCanEnabled(TzdDataSet *dataSet) const
{
    return TzdDataSetActionEx::GetCanEnabled(dataSet) && dataSet->CanModify() && !dataSet->Editing();
}

void TzdDataSetEdit::ExecuteTarget(TzdDataSource *target)
{
    GetDataSet(target)->Edit();
}

bool TzdDataSetPost::GetCanEnabled(TzdDataSet *dataSet) const
{
    return TzdDataSetActionEx::GetCanEnabled(dataSet) && dataSet->CanModify() && dataSet->Editing();
}

void TzdDataSetPost::ExecuteTarget(TzdDataSource *target)
{
    GetDataSet(target)->Post();
}

bool TzdDataSetRefresh::GetCanEnabled(TzdDataSet *dataSet) const
{
    return TzdDataSetActionEx::GetCanEnabled(dataSet) && dataSet->CanModify();
}

void TzdDataSetRefresh::ExecuteTarget(TzdDataSource *target)
{
    GetDataSet(target)->Refresh();
}

bool TzdDBActnModify::GetCanEnabled(TzdDataSet *dataSet) const
{
    return TzdDataSetActionEx::GetCanEnabled(dataSet) && dataSet->CanModify() && !IsEmpty(*dataSet);
}
