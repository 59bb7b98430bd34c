/*
 * Feeds a client dataset from a source dataset and offers the client's changed rows to a handler.
 * OpenSource fixes the column list and decides whether rows can travel as packed records,
 * GetRecords then moves the source forward packet by packet, and CloseSource ends the pass.
 * FAllRead and FOpenedSource carry the state between these calls, so GetRecords delivers nothing
 * until OpenSource has run.
 */
#include "db/datasetprovider.h"

#include "base/dberror.h"
#include "db/datamodule.h"
#include "db/memorydataset.h"
#include "db/packedrecordformat.h"

#include <cstring>

TDataSetProvider *TDataModule::FindProvider(const QString &name) const
{
    // Names are compared at lookup time, so a renamed provider is found under its new name at
    // once; of two equal names the first in the list wins.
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
    // Decided once per opening, from the columns just bound; one calculated, missing or reordered
    // column makes every row travel as values.
    FFormat = ColumnsAreSourceRecord(source) ? source.RecordFormat() : nullptr;
    FAllRead = false;
}

// Whether column i reads what the source's packed records hold at i: a
// field the source reads from its record, bound to that very column.
bool TDataSetProvider::ColumnsAreSourceRecord(const TDataSet &source) const
{
    const TPackedRecordFormat *format = source.RecordFormat();
    if (!format || format->ColumnCount() != int(FColumns.size()))
        return false;
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (!FColumns[i] || FColumns[i]->Calculated() || FColumns[i]->FieldNo() != int(i))
            return false;
    return true;
}

int TDataSetProvider::GetRecords(int count, TProviderPacket &packet)
{
    TDataSet &source = Source();
    int delivered = 0;
    while (!FAllRead && (count < 0 || delivered < count)) {
        // The end is noticed only when a further row is wanted. With 3 rows and count 3, the first
        // call returns 3 and leaves FAllRead false; the next returns 0 and sets it.
        if (!source.Active() || source.Eof()) {
            FAllRead = true;
            break;
        }
        TProviderPacket::TRow row;
        const char *record = FFormat && source.RecordFormat() == FFormat ? source.CurrentRecord() : nullptr;
        if (record) {
            const size_t size = FFormat->RecordSize(record);
            // Copied before Next() moves the source on; row.Record points into packet.Records and
            // lives no longer than that arena.
            char *copy = packet.Records.Allocate(size, 1);
            std::memcpy(copy, record, size);
            row.Record = copy;
        } else {
            row.Values.reserve(FColumns.size());
            for (TField *field : FColumns)
                row.Values.push_back(field ? source.GetFieldValue(*field) : QVariant());
        }
        packet.Rows.push_back(std::move(row));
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
    // GetRecords can come here while returning the last rows, so RecordFormat() may already be
    // nullptr when they arrive.
    FFormat = nullptr;
}

bool TDataSetProvider::ApplyRecord(TUpdateKind kind, const std::vector<TFieldDef> &defs,
                                   const std::vector<QVariant> &values)
{
    if (!BeforeUpdateRecord)
        return false;
    TMemoryDataSet delta;
    delta.SetFieldDefs(defs);
    // Values beyond the column definitions are cut off: 5 values for 3 columns give a row of 3.
    std::vector<QVariant> row(values.begin(), values.begin() + std::min(values.size(), defs.size()));
    delta.AddRow(std::move(row));
    delta.Open();
    bool applied = false;
    BeforeUpdateRecord(*this, Source(), delta, kind, applied);
    return applied;
}
