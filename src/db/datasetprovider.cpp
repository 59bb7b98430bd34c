#include "db/datasetprovider.h"

#include "base/dberror.h"
#include "db/datamodule.h"
#include "db/memorydataset.h"

TDataSetProvider *TDataModule::FindProvider(const QString &name) const
{
    for (TDataSetProvider *provider : FProviders)
        if (provider->Name().compare(name, Qt::CaseInsensitive) == 0)
            return provider;
    return nullptr;
}

TDataSetProvider::TDataSetProvider(TDataModule *owner, const QString &name) : FOwner(owner), FName(name)
{
    if (FOwner)
        FOwner->RegisterProvider(this);
}

TDataSetProvider::~TDataSetProvider()
{
    if (FOwner)
        FOwner->UnregisterProvider(this);
}

TDataSet &TDataSetProvider::Source() const
{
    if (!FDataSet)
        throw EDatabaseError(QStringLiteral("Dem Provider '%1' ist keine Datenmenge zugeordnet").arg(FName));
    return *FDataSet;
}

void TDataSetProvider::OpenSource(std::vector<TFieldDef> &defs)
{
    TDataSet &source = Source();
    if (source.Active()) {
        FOpenedSource = false;
        if (!source.Unidirectional())
            source.First(); // a forward-only source is read from where it stands
    } else {
        source.Open();
        FOpenedSource = true;
    }
    defs = source.FieldDefs();
    FColumns.clear();
    for (const TFieldDef &def : defs)
        FColumns.push_back(source.FindField(def.Name));
    FAllRead = false;
}

int TDataSetProvider::GetRecords(int count, std::vector<std::vector<QVariant>> &rows)
{
    TDataSet &source = Source();
    int delivered = 0;
    while (!FAllRead && (count < 0 || delivered < count)) {
        if (!source.Active() || source.Eof()) {
            FAllRead = true;
            break;
        }
        std::vector<QVariant> values;
        values.reserve(FColumns.size());
        for (TField *field : FColumns)
            values.push_back(field ? source.GetFieldValue(*field) : QVariant());
        rows.push_back(std::move(values));
        ++delivered;
        source.Next();
    }
    if (FAllRead && FOpenedSource)
        CloseSource();
    return delivered;
}

void TDataSetProvider::CloseSource()
{
    if (FOpenedSource && FDataSet)
        FDataSet->Close();
    FOpenedSource = false;
    FAllRead = true;
}

bool TDataSetProvider::ApplyRecord(TUpdateKind kind, const std::vector<TFieldDef> &defs,
                                   const std::vector<QVariant> &values)
{
    if (!BeforeUpdateRecord)
        return false;
    TMemoryDataSet delta;
    delta.SetFieldDefs(defs);
    std::vector<QVariant> row(values.begin(), values.begin() + std::min(values.size(), defs.size()));
    delta.AddRow(std::move(row));
    delta.Open();
    bool applied = false;
    BeforeUpdateRecord(*this, Source(), delta, kind, applied);
    return applied;
}
