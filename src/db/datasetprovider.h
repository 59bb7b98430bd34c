#pragma once
// TDataSetProvider: hands the rows of a source dataset (any TDataSet: the
// driver layer's forward-only dataset, the native query, a memory dataset)
// to a client dataset, packet by packet, and takes its changes back.
//
// The provider writes nothing to a database itself: the program's table
// objects write their own SQL. A change counts as applied only when the
// BeforeUpdateRecord handler marks it so; any other change stays in the
// client's change log and counts as an error of ApplyUpdates.

#include "db/dataset.h"
#include "db/recordarena.h"

#include <QString>
#include <deque>
#include <functional>

class TDataModule;
class TPackedRecordFormat;

// Rows on their way from a provider to its client dataset, in order: each as
// values, or as a copy of the source's packed record where the client reads
// the source's format (TDataSetProvider::RecordFormat).
struct TProviderPacket {
    struct TRow {
        const char *Record = nullptr; // in Records
        std::vector<QVariant> Values;
    };
    std::deque<TRow> Rows;
    TRecordArena Records;
};

enum TProviderOption : unsigned {
    poRetainServerOrder = 0x01, // keep the rows in the order the source delivers them
};

// Options of a packet request, as the client dataset passes them.
enum TGetRecordOption : int {
    grMetaData = 0x01, // the first packet after opening: the columns come along
};

class TDataSetProvider {
public:
    using TBeforeUpdateRecordEvent = std::function<void(TDataSetProvider &sender, TDataSet &sourceDS,
                                                        TDataSet &deltaDS, TUpdateKind kind, bool &applied)>;

    // Registers with `owner`, where client datasets find it by its name.
    explicit TDataSetProvider(TDataModule *owner = nullptr, const QString &name = QString());
    ~TDataSetProvider();
    TDataSetProvider(const TDataSetProvider &) = delete;
    TDataSetProvider &operator=(const TDataSetProvider &) = delete;

    const QString &Name() const { return FName; }
    void SetName(const QString &name) { FName = name; }
    TDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet *dataSet) { FDataSet = dataSet; }
    unsigned Options() const { return FOptions; }
    void SetOptions(unsigned options) { FOptions = options; }

    TBeforeUpdateRecordEvent BeforeUpdateRecord;

    // ---- used by the client dataset ----------------------------------------
    // Opens the source (or rewinds one that was open) and gives its columns.
    void OpenSource(std::vector<TFieldDef> &defs);
    // The format of the source's packed records while the columns are the
    // source's own data fields in their order: the rows then come as those
    // records (those the source holds as values come as values). nullptr:
    // every row comes as values.
    const TPackedRecordFormat *RecordFormat() const { return FFormat; }
    // Appends up to `count` rows (all with count < 0) in column order; the
    // source closes after its last row when the provider opened it.
    int GetRecords(int count, TProviderPacket &packet);
    bool AllRecordsRead() const { return FAllRead; }
    // Closes the source if the provider opened it.
    void CloseSource();
    // Offers one changed row to BeforeUpdateRecord; true when it was applied.
    bool ApplyRecord(TUpdateKind kind, const std::vector<TFieldDef> &defs, const std::vector<QVariant> &values);

private:
    TDataSet &Source() const;
    bool ColumnsAreSourceRecord(const TDataSet &source) const;

    TDataModule *FOwner;
    QString FName;
    TDataSet *FDataSet = nullptr;
    unsigned FOptions = 0;
    bool FOpenedSource = false;
    bool FAllRead = true;
    std::vector<TField *> FColumns; // source field of each column, or none
    const TPackedRecordFormat *FFormat = nullptr;
};
