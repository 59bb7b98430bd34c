#include "base/zddataset.h"

#include <QScopeGuard>

// ---- TzdDataSet -----------------------------------------------------------

TzdDataSet::~TzdDataSet()
{
    const QList<TzdDataSource *> sources = FSources;
    for (TzdDataSource *source : sources)
        source->SetDataSet(nullptr);
}

void TzdDataSet::DataEvent(TzdDataEvent event, TzdField *field)
{
    const QList<TzdDataSource *> sources = FSources;
    for (TzdDataSource *source : sources)
        if (FSources.contains(source))
            source->DataEvent(event, field);
}

// ---- TzdDataSource --------------------------------------------------------

TzdDataSource::TzdDataSource(QObject *owner) : QObject(owner) {}

TzdDataSource::~TzdDataSource()
{
    SetDataSet(nullptr);
    const QList<TzdDataLink *> links = FLinks;
    for (TzdDataLink *link : links)
        link->SetDataSource(nullptr);
}

void TzdDataSource::SetDataSet(TzdDataSet *dataSet)
{
    if (dataSet == FDataSet)
        return;
    if (FDataSet)
        FDataSet->FSources.removeAll(this);
    FDataSet = dataSet;
    if (FDataSet)
        FDataSet->FSources.append(this);
    DataEvent(deUpdateState);
    DataEvent(deLayoutChange);
}

void TzdDataSource::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    DataEvent(deUpdateState);
}

TzdDataSetState TzdDataSource::State() const
{
    return FDataSet && FEnabled ? FDataSet->State() : dsInactive;
}

void TzdDataSource::DataEvent(TzdDataEvent event, TzdField *field)
{
    const QList<TzdDataLink *> links = FLinks;
    for (TzdDataLink *link : links)
        if (FLinks.contains(link))
            link->DataEvent(event, field);
}

void TzdDataSource::AddLink(TzdDataLink *link)
{
    if (!FLinks.contains(link))
        FLinks.append(link);
}

void TzdDataSource::RemoveLink(TzdDataLink *link)
{
    FLinks.removeAll(link);
}

// ---- TzdDataLink ----------------------------------------------------------

TzdDataLink::~TzdDataLink()
{
    if (FDataSource)
        FDataSource->RemoveLink(this);
}

void TzdDataLink::SetDataSource(TzdDataSource *source)
{
    if (source == FDataSource)
        return;
    if (FDataSource)
        FDataSource->RemoveLink(this);
    FDataSource = source;
    if (FDataSource)
        FDataSource->AddLink(this);
    UpdateState();
}

TzdDataSet *TzdDataLink::DataSet() const
{
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

void TzdDataLink::SetReadOnly(bool value)
{
    FReadOnly = value;
    UpdateState();
}

bool TzdDataLink::Edit()
{
    if (!FReadOnly && FActive && !FEditing && DataSet()->CanModify())
        DataSet()->Edit();
    return FEditing;
}

void TzdDataLink::UpdateRecord()
{
    FUpdating = true;
    auto done = qScopeGuard([this] { FUpdating = false; });
    UpdateData();
}

void TzdDataLink::UpdateState()
{
    const TzdDataSetState state = FDataSource ? FDataSource->State() : dsInactive;
    const bool active = state != dsInactive;
    const bool editing = active && !FReadOnly && (state == dsEdit || state == dsInsert || state == dsSetKey);
    if (active != FActive) {
        FActive = active;
        ActiveChanged();
    }
    if (editing != FEditing) {
        FEditing = editing;
        EditingChanged();
    }
}

void TzdDataLink::DataEvent(TzdDataEvent event, TzdField *field)
{
    UpdateState();
    switch (event) {
    case deFieldChange:
    case deRecordChange: RecordChanged(field); break;
    case deDataSetChange:
    case deDataSetScroll: DataSetChanged(); break;
    case deLayoutChange: LayoutChanged(); break;
    case deUpdateRecord:
        if (!FUpdating)
            UpdateData();
        break;
    case deUpdateState: break;
    }
}
