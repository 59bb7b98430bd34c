#include "db/clientdataset.h"

#include "base/dberror.h"
#include "db/datamodule.h"
#include "db/vavoraror.h"

#include <QScopeGuard>

// ---- TClientDataSet ---------------------------------------------------------------

TClientDataSet::TClientDataSet(TDataModule *owner) : FOwner(owner) {}

TClientDataSet::~TClientDataSet()
{
    // The provider may outlive this dataset with its source still open.
    if (FActive)
        FActive->CloseSource();
}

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
    FPacket.clear();
    FFirstPacket = true;
    provider.OpenSource(defs);
    FActive = &provider;
    FPacker = std::make_unique<TValueRowPacker>(defs);
}

bool TClientDataSet::FetchRow(std::vector<QVariant> &values)
{
    if (FPacket.empty()) {
        if (!FActive || FActive->AllRecordsRead())
            return false;
        // A read of every row still asks the provider a slice at a time:
        // the whole result as variants at once, beside the packed records,
        // would cost more in allocation than the values themselves.
        constexpr int kSlice = 256;
        const int count = PacketRecords() > 0 ? PacketRecords() : kSlice;
        std::vector<std::vector<QVariant>> rows;
        int recsOut = 0;
        const int options = FFirstPacket ? grMetaData : 0;
        FFirstPacket = false;
        DoGetRecords(count, recsOut, options, FCommandText, rows);
        for (auto &row : rows)
            FPacket.push_back(std::move(row));
        if (FPacket.empty())
            return false;
    }
    values = std::move(FPacket.front());
    FPacket.pop_front();
    return true;
}

bool TClientDataSet::FetchRecord(TRecordArena &arena, const char *&record, std::vector<QVariant> &values)
{
    record = nullptr;
    if (!FetchRow(values))
        return false;
    if (FPacker) {
        record = FPacker->Pack(values, arena);
        if (record)
            values.clear();
    }
    return true;
}

QVariant TClientDataSet::RecordValue(const char *record, int column) const
{
    return FPacker ? FPacker->Value(record, column) : QVariant();
}

bool TClientDataSet::RecordDirect(const char *record, int column, TDirectValue &value) const
{
    return FPacker && FPacker->Direct(record, column, value);
}

void TClientDataSet::DoGetRecords(int count, int &recsOut, int, const QString &,
                                  std::vector<std::vector<QVariant>> &rows)
{
    const size_t before = rows.size();
    const auto delivered = qScopeGuard([&] { recsOut = int(rows.size() - before); });
    FActive->GetRecords(count, rows);
}

void TClientDataSet::InternalClose()
{
    FPacket.clear();
    if (FActive)
        FActive->CloseSource();
    FActive = nullptr;
}

void TClientDataSet::DoUpdateRecord(TUpdateKind kind, const std::vector<QVariant> &values, bool &applied)
{
    if (OnUpdateRecord) {
        TDataSet::DoUpdateRecord(kind, values, applied);
        return;
    }
    applied = Provider().ApplyRecord(kind, FieldDefs(), values);
}

// ---- TZNClientDataSet ---------------------------------------------------------------


void TZNClientDataSet::DoGetRecords(int count, int &recsOut, int options, const QString &commandText,
                                    std::vector<std::vector<QVariant>> &rows)
{
    try {
        TClientDataSet::DoGetRecords(count, recsOut, options, commandText, rows);
    } catch (const std::exception &e) {
        TVavoraror &log = DGS();
        const QStringList entries{
            log.MakeXML(QStringLiteral("Count"), QString(), QString::number(count)),
            log.MakeXML(QStringLiteral("RecsOut"), QString(), QString::number(recsOut)),
            log.MakeXML(QStringLiteral("Options"), QString(), QString::number(options)),
            log.MakeXML(QStringLiteral("CommandText"), QString(), XMLLogText(commandText)),
        };
        log.LogExceptionEx(e, QStringLiteral("DoGetRecordsException"), QString(), entries.join(QStringLiteral("\r\n")));
        throw;
    }
}
