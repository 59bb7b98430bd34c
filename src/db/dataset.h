#pragma once
// TDataSet: rows of a query with a current row, navigation, editing and the
// notifications that table objects and windows hook into.
//
// The rows live in memory. A subclass supplies them from its source (a
// database cursor, another dataset) through FetchRow, all at open or in
// packets as the reader moves on. A source may instead pack its rows into
// the dataset's record arena (FetchRecord) and convert a value only when it
// is read (RecordValue, or RecordDirect without a QVariant): a row then
// costs one copy, not one value object per column; it gets values of its
// own once it is edited or calculated. Edits stay in the rows and in a
// change log until ApplyUpdates merges them; nothing here writes to a
// database: the table objects write their own SQL from the before-post
// notification.

#include "base/dberror.h"
#include "db/compactvalues.h"
#include "db/directvalue.h"
#include "db/field.h"
#include "db/recordarena.h"

class TPackedRecordFormat;

#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };
enum class TDataAction { daFail, daAbort, daRetry };
enum class TUpdateStatus : quint8 { usUnmodified, usModified, usInserted, usDeleted };
enum class TUpdateKind { ukModify, ukInsert, ukDelete };
// deUpdateRecord: the controls write the values typed into them and not yet
// in the row (sent before a post, as long as the controls are not disabled).
enum class TDataEvent {
    deFieldChange,
    deRecordChange,
    deDataSetChange,
    deDataSetScroll,
    deUpdateState,
    deLayoutChange,
    deUpdateRecord
};

struct TLocateOptions {
    bool CaseInsensitive = false;
    bool PartialKey = false;
};

using TBookmark = quint64; // 0 = none

// A window or grid that follows a dataset.
class TDataLink {
public:
    virtual ~TDataLink() = default;
    virtual void DataEvent(TDataEvent event, TField *field) = 0;
};

class TDataSet {
public:
    using TNotify = std::function<void(TDataSet &)>;
    using TErrorNotify = std::function<void(TDataSet &, EDatabaseError &, TDataAction &)>;

    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet &) = delete;
    TDataSet &operator=(const TDataSet &) = delete;

    // ---- fields -----------------------------------------------------------
    const std::vector<TFieldDef> &FieldDefs() const { return FFieldDefs; }
    const TFields &Fields() const { return FFields; }
    int FieldCount() const { return FFields.Count(); }
    TField *FindField(const QString &name) const { return FFields.FindField(name); }
    TField &FieldByName(const QString &name) const { return FFields.FieldByName(name); }
    // A persistent field, created before the dataset opens; the dataset owns it.
    TField &AddField(std::unique_ptr<TField> field);
    template <typename T, typename... Args>
    T &AddField(Args &&...args)
    {
        return static_cast<T &>(AddField(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    void ClearFields();

    // ---- opening ----------------------------------------------------------
    void Open();
    void Close();
    bool Active() const { return FState != TDataSetState::dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return FState; }
    // Reads the rows from the source again, keeping the position by row number.
    void Refresh();
    // Rows fetched per packet; -1 fetches everything at open.
    int PacketRecords() const { return FPacketRecords; }
    void SetPacketRecords(int count) { FPacketRecords = count; }
    bool FetchOnDemand() const { return FFetchOnDemand; }
    void SetFetchOnDemand(bool onDemand) { FFetchOnDemand = onDemand; }
    // Forward only: keeps just the current row; no Prior, Locate or bookmarks.
    bool Unidirectional() const { return FUnidirectional; }
    void SetUnidirectional(bool value) { FUnidirectional = value; }
    // A dataset opened again and again on the same columns (a row re-read by
    // key) keeps its default fields over a close when the next open brings
    // the same columns, instead of building them anew each time.
    bool KeepDefaultFields() const { return FKeepDefaultFields; }
    void SetKeepDefaultFields(bool value) { FKeepDefaultFields = value; }
    void FetchAll();
    bool AllFetched() const { return FSourceExhausted; }
    // The source delivers the rows from the last one backwards (a list
    // opened at its end): each row read goes in front of those held, the
    // dataset opens on its last row, Last reads nothing and First reads
    // what is left, as Last does the other way round. The rows keep the
    // list's order; what is not read yet lies before the first row held.
    bool FromEnd() const { return FFromEnd; }
    void SetFromEnd(bool value) { FFromEnd = value; }
    // Reads the next packet of rows from the source without moving; false
    // when the source had none left (a grid fetching as it scrolls).
    bool FetchNextPacket();

    // Reading a row without moving to it: while a row is peeked, the fields
    // read that fetched row (0-based; calculated fields computed for it) and
    // no scroll or change notice goes out. A grid paints its cells this way.
    // The current row while it is edited reads its edit buffer as usual.
    void BeginPeek(int index);
    void EndPeek();
    bool Peeking() const { return FPeek >= 0; }

    // ---- navigation -------------------------------------------------------
    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int distance);
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    bool IsEmpty() const { return FRows.empty(); }
    int RecordCount() const { return int(FRows.size()); }
    int RecNo() const;           // 1-based, 0 when there is no row
    void SetRecNo(int recNo);
    bool Locate(const QString &keyFields, const QVariantList &values, TLocateOptions options = {});
    bool Locate(const QString &keyField, const QVariant &value, TLocateOptions options = {})
    {
        return Locate(keyField, QVariantList{value}, options);
    }
    TBookmark Bookmark() const;
    bool BookmarkValid(TBookmark bookmark) const;
    void GotoBookmark(TBookmark bookmark);

    // ---- editing ----------------------------------------------------------
    virtual bool CanModify() const { return !FReadOnly; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    void Edit();
    void Insert();
    void Append();
    // The controls write what was typed into them first (UpdateRecord), so
    // that every post takes the whole edit along, whoever calls it.
    void Post();
    void Cancel();
    void Delete();
    // Asks the controls to write their pending values into the row.
    void UpdateRecord();
    // Posts a pending edit.
    void CheckBrowseMode();
    TUpdateStatus UpdateStatus() const;
    // Cached changes: rows changed since open or the last merge.
    int ChangeCount() const;
    // Applies the change log through OnUpdateRecord (a row counts as applied
    // when no handler is set); returns the number of errors.
    int ApplyUpdates(int maxErrors);
    void MergeChangeLog();
    void CancelUpdates();
    std::function<void(TDataSet &, TUpdateKind, bool &applied)> OnUpdateRecord;

    // ---- controls ---------------------------------------------------------
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }
    void AddDataLink(TDataLink *link);
    void RemoveDataLink(TDataLink *link);

    // ---- events of the window -----------------------------------------------
    TNotify BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TNotify BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TNotify BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TNotify BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TNotify OnNewRecord, OnCalcFields;
    TErrorNotify OnPostError, OnDeleteError, OnEditError;

    // ---- field value access (used by TField) ----------------------------------
    QVariant GetFieldValue(const TField &field) const;
    QVariant GetOldFieldValue(const TField &field) const;
    // The row's value in the kind `value` asks for, without a QVariant
    // copied: from its packed record or its own values; false when the
    // field reads otherwise (edit buffer, values kept compact, another
    // column kind): then GetFieldValue.
    bool ReadFieldDirect(const TField &field, TDirectValue &value) const;
    // The same with the record CurrentRecord gave (nullptr: false), for
    // many fields of one row.
    bool ReadFieldDirect(const char *record, const TField &field, TDirectValue &value) const;
    void SetFieldValue(TField &field, const QVariant &value);

    // ---- packed rows, for a provider that hands them on ------------------------
    // How this dataset's packed records read; nullptr when it packs none.
    virtual const TPackedRecordFormat *RecordFormat() const { return nullptr; }
    // The format ReadFieldDirect reads the records of CurrentRecord through,
    // for a reader of many fields of every row that calls it directly;
    // nullptr when it reads them another way. Its columns are the data
    // fields' numbers below DataSlots.
    virtual const TPackedRecordFormat *DirectFormat() const { return nullptr; }
    int DataSlots() const { return FDataSlots; }
    // The packed record the data fields of the current row read, as it came
    // from the source; nullptr when they read values instead (the row
    // edited or delivered as values, or being edited).
    const char *CurrentRecord() const;

protected:
    // The source: describe the columns, deliver rows in FieldDefs order.
    virtual void InternalOpen(std::vector<TFieldDef> &defs) = 0;
    virtual bool FetchRow(std::vector<QVariant> &values) = 0;
    // The next row, packed into `arena` (`record`, read through RecordValue)
    // or as `values` (`record` nullptr); false when the source has no more.
    // The default delivers values through FetchRow.
    virtual bool FetchRecord(TRecordArena &arena, const char *&record, std::vector<QVariant> &values);
    // Up to `capacity` next rows packed into `arena`, their records into
    // `records`, `count` of them (set also when the source raises after
    // some); fewer only at the source's end, none when the next row comes
    // through FetchRecord. A read of many rows asks here first. The default
    // packs none.
    virtual void FetchRecords(TRecordArena &arena, const char **records, int capacity, int &count);
    // The value of column `column` (FieldDefs order) of a packed record.
    virtual QVariant RecordValue(const char *record, int column) const;
    // A packed record's value for ReadFieldDirect; the default declines.
    virtual bool RecordDirect(const char *record, int column, TDirectValue &value) const;
    virtual void InternalClose() {}

    // Notifications in the order of the platform's datasets; each fires the
    // event of the same name. Subclasses add their own hooks behind them.
    virtual void DoBeforeOpen() { Fire(BeforeOpen); }
    virtual void DoAfterOpen() { Fire(AfterOpen); }
    virtual void DoBeforeClose() { Fire(BeforeClose); }
    virtual void DoAfterClose() { Fire(AfterClose); }
    virtual void DoBeforeInsert() { Fire(BeforeInsert); }
    virtual void DoAfterInsert() { Fire(AfterInsert); }
    virtual void DoBeforeEdit() { Fire(BeforeEdit); }
    virtual void DoAfterEdit() { Fire(AfterEdit); }
    virtual void DoBeforePost() { Fire(BeforePost); }
    virtual void DoAfterPost() { Fire(AfterPost); }
    virtual void DoBeforeCancel() { Fire(BeforeCancel); }
    virtual void DoAfterCancel() { Fire(AfterCancel); }
    virtual void DoBeforeDelete() { Fire(BeforeDelete); }
    virtual void DoAfterDelete() { Fire(AfterDelete); }
    virtual void DoBeforeScroll() { Fire(BeforeScroll); }
    virtual void DoAfterScroll() { Fire(AfterScroll); }
    virtual void DoOnNewRecord() { Fire(OnNewRecord); }
    virtual void DoOnCalcFields() { Fire(OnCalcFields); }
    // One row of ApplyUpdates; `values` are the row's values (the old ones of
    // a deleted row). The default asks OnUpdateRecord; without a handler the
    // row counts as applied.
    virtual void DoUpdateRecord(TUpdateKind kind, const std::vector<QVariant> &values, bool &applied);

    void Fire(const TNotify &event) { if (event) event(*this); }
    [[noreturn]] void Error(const QString &message) const;

private:
    // A row's values once it has its own (edited, calculated, or delivered
    // as values by its source).
    struct TOwnValues {
        std::vector<QVariant> Values; // all slots; empty while the row is compact
        TCompactValues Compact;       // a settled row's values, until it is changed again
        std::unique_ptr<std::vector<QVariant>> Original; // values before the first change
    };
    // Small (24 bytes): a dataset holds many thousands of them, written once
    // each as the rows come.
    struct TRow {
        const char *Record = nullptr;      // the source's packed values, read while Own is empty
        std::unique_ptr<TOwnValues> Own;
        TBookmark Id : 56 = 0;             // rows are counted long before 2^56
        TUpdateStatus Status = TUpdateStatus::usUnmodified;
    };

    void CheckActive() const;
    void CheckBidirectional(const char *operation) const;
    void BindFields();
    bool FetchPacket();
    bool FetchOneRow(bool replace);
    int FetchRows(int count);
    void AddRecords(const char *const *records, int count);
    // Where a row read from the source goes: behind the rows held, or in
    // front of them when the source reads from the end (the current row
    // moves along).
    int FetchPosition();
    void EnsureRow(int index);
    TRow &AddRow(int position);
    TRow &PlaceRow(int position, TRow &&from);
    void RemoveRow(std::deque<TRow *>::iterator at);
    QVariant RowValue(const TRow &row, int slot) const;
    static bool HasOwnValues(const TRow &row) { return row.Own && !row.Own->Values.empty(); }
    const TRow *DataRowOf(const TField &field) const;
    std::vector<QVariant> &Materialize(TRow &row);
    static void RestoreOriginal(TRow &row);
    void SetState(TDataSetState state);
    void SetCurrent(int index);
    void InsertRowAt(int position);
    void Scrolled();
    void DropRows();
    bool OnlyCurrentRowLogged() const;
    void Unlog(TRow &row);
    void Settle(TRow &row);
    void TakeSpareValues(std::vector<QVariant> &values);
    void CalculateFields();
    void CalculatePendingFields();
    void CalculatePeekedFields();
    const TRow *ActiveRow() const;
    const TRow *RowAt(int index) const;
    void RowsChanged()
    {
        FReadIndex = -1;
        FReadRow = nullptr;
    }
    std::vector<QVariant> *CalculatedValues();
    void DropDefaultFields();
    bool KeptFieldsFit() const;
    bool ReadsEditBuffer() const;
    bool EditsRow(int index) const;
    void Notify(TDataEvent event, TField *field = nullptr);
    template <typename Op>
    void CheckOperation(Op operation, const TErrorNotify &handler);
    bool RowMatches(const TRow &row, const std::vector<TField *> &fields, const QVariantList &values,
                    TLocateOptions options) const;

    std::vector<TFieldDef> FFieldDefs;
    TFields FFields;
    bool FPersistentFields = false;
    bool FKeepDefaultFields = false;
    std::vector<std::unique_ptr<TField>> FKeptFields; // default fields of the last open, while closed
    int FDataSlots = 0;
    int FSlots = 0;

    TDataSetState FState = TDataSetState::dsInactive;
    // A deque: a new row goes in before the current one, which is the front
    // when rows are inserted one after the other into an empty dataset. The
    // rows themselves lie in FRecords.
    std::deque<TRow *> FRows;
    TRecordArena FRecords;      // the rows of FRows and their packed records
    TRecordArena FSpareRecords; // a forward-only dataset's next row, until it replaces the current one
    // Value storage a row gave back (a forward-only dataset's dropped row, a
    // settled row), for the next row or edit buffer.
    std::vector<QVariant> FSpareValues;
    int FLoggedRows = 0;             // rows of FRows inserted or modified since the last merge
    std::vector<TRow> FDeletedRows;  // deleted rows still in the change log (with values of their own)
    int FCurrent = -1;
    // The row of FRows the fields read last, by its index (-1: none): every
    // field of a row reads it, and a deque finds an index only through its
    // blocks. Forgotten whenever FRows changes.
    mutable int FReadIndex = -1;
    mutable const TRow *FReadRow = nullptr;
    bool FBof = true;
    bool FEof = true;
    std::vector<QVariant> FEditBuffer;
    TBookmark FInsertedRow = 0;
    TBookmark FNextId = 1;
    bool FSourceExhausted = true;
    int FPacketRecords = -1;
    bool FFromEnd = false;
    bool FFetchOnDemand = true;
    bool FUnidirectional = false;
    bool FReadOnly = false;
    int FDisableCount = 0;
    bool FPendingChange = false;
    std::vector<TDataLink *> FLinks;
    bool FCalculating = false;
    // The calculated values of a row without values of its own (packed, or
    // settled compact): kept beside it while it is current, or peeked, and
    // computed again when it becomes so - a walk over many rows must not
    // give each of them a full value vector. Slots as in a row's values.
    struct TCalcSlots {
        const TRow *Row = nullptr;
        std::vector<QVariant> Values;
    };
    TCalcSlots FCurrentCalc, FPeekCalc;
    // A field of the edit buffer was set since its calculated fields were
    // last computed: they are computed when one is read or the row is posted,
    // not once per field set (a new row sets dozens of fields).
    bool FCalcPending = false;
    bool FPeekCalcPending = false;
    int FPeek = -1;
};

// Peeks one row for its lifetime (TDataSet::BeginPeek).
class TDataSetPeek {
public:
    TDataSetPeek(TDataSet &dataSet, int index) : FDataSet(dataSet) { FDataSet.BeginPeek(index); }
    ~TDataSetPeek() { FDataSet.EndPeek(); }
    TDataSetPeek(const TDataSetPeek &) = delete;
    TDataSetPeek &operator=(const TDataSetPeek &) = delete;

private:
    TDataSet &FDataSet;
};
