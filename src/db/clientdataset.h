#pragma once
// Client datasets: rows in memory taken from a TDataSetProvider, all at once
// or in packets of PacketRecords as the reader moves on (the provider's source
// stays open meanwhile), edited in memory with a change log that ApplyUpdates
// hands back to the provider. The rows are kept packed: as the provider's
// source packed them where the columns are that source's own
// (packedrecordformat.h), else from their values (valuerowpacker.h).
//
// TClientDataSet is the platform's class; TZNClientDataSet adds the twelve
// object hooks of a table object and logs a failed packet fetch.

#include "db/dataset.h"
#include "db/querystop.h"
#include "db/znobjecthooks.h"
#include "db/datasetprovider.h"
#include "db/packedrecordformat.h"
#include "db/valuerowpacker.h"

#include <memory>

class TDataModule;

class TClientDataSet : public TDataSet {
public:
    // The provider is looked up by ProviderName in `owner` at each opening.
    explicit TClientDataSet(TDataModule *owner = nullptr);
    ~TClientDataSet() override;

    const QString &ProviderName() const { return FProviderName; }
    void SetProviderName(const QString &name) { FProviderName = name; }
    // A provider given directly, where there is no module to look in.
    void SetProvider(TDataSetProvider *provider) { FProvider = provider; }
    // The provider the dataset reads through; raises when there is none.
    TDataSetProvider &Provider() const;
    // Passed along with every packet request (for the diagnosis log).
    const QString &CommandText() const { return FCommandText; }
    void SetCommandText(const QString &text) { FCommandText = text; }
    // The source's format its records were copied in; none when they were
    // packed from values.
    const TPackedRecordFormat *DirectFormat() const override { return FFormat.get(); }
    // With a cancel, opening and each packet are reads the user can stop
    // (querystop.h); none (the default) reads as any statement does.
    void SetReadCancel(IQueryCancel *cancel) { FReadCancel = cancel; }

protected:
    void InternalOpen(std::vector<TFieldDef> &defs) override;
    bool FetchRow(std::vector<QVariant> &values) override;
    bool FetchRecord(TRecordArena &arena, const char *&record, std::vector<QVariant> &values) override;
    QVariant RecordValue(const char *record, int column) const override;
    bool RecordDirect(const char *record, int column, TDirectValue &value) const override;
    void InternalClose() override;
    void DoUpdateRecord(TUpdateKind kind, const std::vector<QVariant> &values, bool &applied) override;

    // Fetches one packet: `count` rows (all with -1) into `rows`; `recsOut`
    // counts the rows delivered so far, also when the fetch fails.
    virtual void DoGetRecords(int count, int &recsOut, int options, const QString &commandText,
                              TProviderPacket &packet);

private:
    // The next row of the packet, fetching one when it is empty; nullptr
    // after the last.
    TProviderPacket::TRow *NextPacketRow();

    TDataModule *FOwner;
    QString FProviderName;
    TDataSetProvider *FProvider = nullptr; // given directly
    TDataSetProvider *FActive = nullptr;   // read through while open
    IQueryCancel *FReadCancel = nullptr;
    QString FCommandText;
    TProviderPacket FPacket;
    bool FFirstPacket = true;
    // The records of the last opening: the source's format (a copy), or packed from values.
    std::unique_ptr<TPackedRecordFormat> FFormat;
    std::unique_ptr<TValueRowPacker> FPacker;
};

class TZNClientDataSet : public TZNObjectHooks<TClientDataSet> {
public:
    using TZNObjectHooks<TClientDataSet>::TZNObjectHooks;

protected:
    // A failed fetch goes to the diagnosis log ("DoGetRecordsException") and on.
    void DoGetRecords(int count, int &recsOut, int options, const QString &commandText,
                      TProviderPacket &packet) override;
};
