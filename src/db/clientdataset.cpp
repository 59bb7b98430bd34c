/*
 * Reads rows from a provider in packets and hands them to the dataset one at a time, either as
 * values or as packed records. InternalOpen opens the source and settles the record layout;
 * FetchRow and FetchRecord then take rows from the front of FPacket, which NextPacketRow refills
 * through DoGetRecords. FActive is the provider whose source is open, and it stays in use until
 * InternalClose. TZNClientDataSet adds logging of failed reads.
 */
#include "db/clientdataset.h"

#include "base/dberror.h"
#include "db/datamodule.h"
#include "db/vavoraror.h"

#include <QScopeGuard>
#include <cstring>

// ---- TClientDataSet ---------------------------------------------------------------

TClientDataSet::TClientDataSet(TDataModule *owner) : FOwner(owner) {}

TClientDataSet::~TClientDataSet()
{
    // The provider may outlive this dataset with its source still open.
    if (FActive)
        FActive->CloseSource();
}

// The open provider comes first, so changing the provider or its name while open does not redirect
// updates. After it come the directly assigned one and then the owner's provider of that name.
TDataSetProvider &TClientDataSet::Provider() const
{
    if (FActive)
        return *FActive;
    if (FProvider)
        return *FProvider;
    if (FOwner)
        if (TDataSetProvider *found = FOwner->FindProvider(FProviderName))
            return *found;
    throw EDatabaseError(QStringLiteral("Der Provider '%1' der Datenmenge wurde nicht gefunden").arg(FProviderName));
}

void TClientDataSet::InternalOpen(std::vector<TFieldDef> &defs)
{
    TDataSetProvider &provider = Provider();
    FPacket.Rows.clear();
    FPacket.Records.Reset();
    FFirstPacket = true;
    RunStoppable(FReadCancel, [&] { provider.OpenSource(defs); });
    // Set only after OpenSource has returned, so a source that failed to open is not recorded as
    // the active one.
    FActive = &provider;
    // Rows the source holds as values come as values then: packed from them
    // they would be records of another layout among the source's.
    FFormat = provider.RecordFormat() ? provider.RecordFormat()->Clone() : nullptr;
    // Exactly one of FFormat and FPacker is set after opening, and RecordValue and RecordDirect
    // choose by that.
    FPacker = FFormat ? nullptr : std::make_unique<TValueRowPacker>(defs);
}

// Returns the front row without removing it; the pointer holds until the caller pops that row.
// Null means the end of the data.
TProviderPacket::TRow *TClientDataSet::NextPacketRow()
{
    if (FPacket.Rows.empty()) {
        if (!FActive || FActive->AllRecordsRead())
            return nullptr;
        // A read of every row still asks the provider a slice at a time:
        // the whole result as variants at once, beside the packed records,
        // would cost more in allocation than the values themselves.
        constexpr int kSlice = 256;
        const int count = PacketRecords() > 0 ? PacketRecords() : kSlice;
        // Packed rows point into this arena, so it may be reset only now that the queue is empty.
        FPacket.Records.Reset();
        int recsOut = 0;
        const int options = FFirstPacket ? grMetaData : 0;
        FFirstPacket = false;
        DoGetRecords(count, recsOut, options, FCommandText, FPacket);
        if (FPacket.Rows.empty())
            return nullptr;
    }
    return &FPacket.Rows.front();
}

bool TClientDataSet::FetchRow(std::vector<QVariant> &values)
{
    TProviderPacket::TRow *row = NextPacketRow();
    if (!row)
        return false;
    if (row->Record) {
        values.resize(size_t(FFormat->ColumnCount()));
        for (int i = 0; i < FFormat->ColumnCount(); ++i)
            values[size_t(i)] = FFormat->Value(row->Record, i);
    } else {
        values = std::move(row->Values);
    }
    FPacket.Rows.pop_front();
    return true;
}

// Returns false at the end of the data. Otherwise the row comes back either in record, with its
// bytes in the caller's arena, or, if record stays null, in values.
bool TClientDataSet::FetchRecord(TRecordArena &arena, const char *&record, std::vector<QVariant> &values)
{
    record = nullptr;
    TProviderPacket::TRow *row = NextPacketRow();
    if (!row)
        return false;
    if (row->Record) {
        const size_t size = FFormat->RecordSize(row->Record);
        // The row's bytes belong to the packet, whose arena is reset for the next one, so a record
        // that is to last needs its own copy.
        char *copy = arena.Allocate(size, 1);
        std::memcpy(copy, row->Record, size);
        record = copy;
    } else {
        values = std::move(row->Values);
        if (FPacker)
            record = FPacker->Pack(values, arena);
        // Once packed, the values would only be a second copy of the row.
        if (record)
            values.clear();
    }
    FPacket.Rows.pop_front();
    return true;
}

QVariant TClientDataSet::RecordValue(const char *record, int column) const
{
    if (FFormat)
        return FFormat->Value(record, column);
    return FPacker ? FPacker->Value(record, column) : QVariant();
}

bool TClientDataSet::RecordDirect(const char *record, int column, TDirectValue &value) const
{
    if (FFormat)
        return FFormat->Direct(record, column, value);
    return FPacker && FPacker->Direct(record, column, value);
}

void TClientDataSet::DoGetRecords(int count, int &recsOut, int, const QString &, TProviderPacket &packet)
{
    const size_t before = packet.Rows.size();
    // The guard also runs when GetRecords throws, so recsOut tells how many rows had arrived by
    // then. The log entry in TZNClientDataSet relies on that.
    const auto delivered = qScopeGuard([&] { recsOut = int(packet.Rows.size() - before); });
    TDataSetProvider *provider = FActive;
    RunStoppable(FReadCancel, [&] { provider->GetRecords(count, packet); });
}

void TClientDataSet::InternalClose()
{
    // The rows go before the arena they point into.
    FPacket.Rows.clear();
    FPacket.Records.Reset();
    if (FActive)
        FActive->CloseSource();
    FActive = nullptr;
}

void TClientDataSet::DoUpdateRecord(TUpdateKind kind, const std::vector<QVariant> &values, bool &applied)
{
    // An assigned handler takes over the update completely; the provider is asked only when there
    // is none.
    if (OnUpdateRecord) {
        TDataSet::DoUpdateRecord(kind, values, applied);
        return;
    }
    applied = Provider().ApplyRecord(kind, FieldDefs(), values);
}

// ---- TZNClientDataSet ---------------------------------------------------------------


void TZNClientDataSet::DoGetRecords(int count, int &recsOut, int options, const QString &commandText,
                                    TProviderPacket &packet)
{
    try {
        TClientDataSet::DoGetRecords(count, recsOut, options, commandText, packet);
    } catch (const std::exception &e) {
        TVavoraror &log = DGS();
        const QStringList entries{
            log.MakeXML(QStringLiteral("Count"), QString(), QString::number(count)),
            log.MakeXML(QStringLiteral("RecsOut"), QString(), QString::number(recsOut)),
            log.MakeXML(QStringLiteral("Options"), QString(), QString::number(options)),
            log.MakeXML(QStringLiteral("CommandText"), QString(), XMLLogText(commandText)),
        };
        log.LogExceptionEx(e, QStringLiteral("DoGetRecordsException"), QString(), entries.join(QStringLiteral("\r\n")));
        // Logging does not replace the error: the caller still receives the original exception.
        throw;
    }
}
