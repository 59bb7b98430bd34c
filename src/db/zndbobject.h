#pragma once
// TZNDBObject: the active-record base of every table object. Windows,
// reports, posting and imports read and write all data through such objects.
//
// An object is built on one query model (TZNQuery) and owns a query wrapper
// on its provider, its SQL builder (TZNQuerySlave), its search fields (the
// filter list and the free filter), an optional client-dataset cache and an
// observer list. Everything reads and edits WorkDataset(): the client dataset
// when the object is cached, the wrapper's dataset when it reads forward only
// (Unidirectional). The object writes to the database itself, from the
// dataset's before-post notification, with the statements of its model; the
// dataset layers' own apply step only merges the cache.
//
// Objects are expensive to build and are recycled through the pool of their
// model (znpoolobject.h): take one with GetPoolObject (or a leaf class's
// GetObj), give it back with DropPool or hold it in a TZNObjHandle.
//
// Subclasses follow three tiers:
//   TBase<Table>   CreateFields: the persistent fields of the model's columns
//                  (AddDecimalField, AddTimeStampField, AddTimeField and the
//                  plain field classes), named by the model fields' FieldIDs,
//                  and the standard fields FldLFDNR ... FldANGELEGTVON.
//   TCustom<Name>  InitOnce: search items after the inherited call; Init:
//                  the default order after the inherited call;
//                  PrepareFilterListe/PrepareParameter: own conditions after
//                  the inherited call; InitFilter/CopyFilter: own members.
//   T<Name>        CloneObj/CloneAsUDObj and the factories GetObj, GetUDObj,
//                  GetThreadObj, GetThreadUDObj with the class's pool kind.
//
// One object is used by one thread. Objects of background threads are made
// in thread mode on a provider of their own and never show the hourglass.

#include "db/dataset.h"
#include "db/observer.h"
#include "db/znfilteritems.h"
#include "db/znpoolitem.h"
#include "db/znqueryfilterlist.h"
#include "db/znqueryslave.h"
#include "db/znvolltextsuche.h"

#include <QDateTime>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>

class TDataModule;
class TDataSetProvider;
class TSQLGenerator;
class TSQLSingleDS;
class TZNClientDataSet;
class TZNReadOnlySelect;
class TzdIntegerList;

// Program-wide counters of what table objects did; the main window shows
// them in its diagnosis status panel.
struct TZNDBObjectCounters {
    std::atomic<int> Opens{0};
    std::atomic<int> KeyOpens{0};
    std::atomic<int> EmptyOpens{0};
    std::atomic<int> Inserts{0};
    std::atomic<int> Updates{0};
    std::atomic<int> Deletes{0};
    std::atomic<int> Inits{0};
};
TZNDBObjectCounters &ZNDBObjectCounters();

// An insert whose new LFDNR kept colliding with existing rows.
TESSARO_EXCEPTION(EZNKeyCollision, Exception)

class TZNDBObject : public IZNPoolItem {
public:
    using TNotifyEvent = std::function<void(TZNDBObject &sender)>;

    // How many times an insert that violates the primary key is retried
    // with the generator moved behind the table's largest LFDNR.
    static constexpr int MaxKeyCollisionRetries = 10;

    // Builds an object of class T (the virtual constructor): the object is
    // made, then its virtual creation steps run (fields, statements, display
    // formats, event wiring, InitOnce, Init). Normally reached through the
    // pool (GetPoolObject).
    template <class T>
    static std::unique_ptr<T> Create(TZNQuery &model, TZNDBProvider *provider, TSQLGenerator *generator,
                                     bool unidirectional)
    {
        std::unique_ptr<T> object(new T(model, provider, generator, unidirectional));
        static_cast<TZNDBObject *>(object.get())->AfterConstruction();
        return object;
    }

    ~TZNDBObject() override;
    TZNDBObject(const TZNDBObject &) = delete;
    TZNDBObject &operator=(const TZNDBObject &) = delete;

    // ---- identity ----------------------------------------------------------------
    int LogID() const { return FLogID; }
    QString CreatedBy;  // the window that took the object
    int PoolKind = 0;   // 0..4: separates classes that share one model in its pool
    bool Unidirectional() const { return FUnidirectional; }
    bool ThreadMode() const { return FThreadMode; }
    // The provider given at creation (thread mode), else none.
    TZNDBProvider *ThreadProvider() const { return FThreadMode ? FProvider : nullptr; }
    TZNDBProvider &ZNDBProvider() const { return *FProvider; }
    TSQLGenerator *Generator() const { return FGenerator; }
    TZNQuery &ZNQuery() const { return FModel; }
    // The object's class as the diagnostic texts name it ("TAdressen").
    QString ClassName() const;

    // ---- data access -------------------------------------------------------------
    TZNDBQuery &ZNDBQuery() const { return *FZNDBQuery; }
    TZNClientDataSet *ClientDataSet() const { return FClientDataSet; }
    TDataSetProvider *DataSetProvider() const { return FDataSetProvider; }
    TDataSet &WorkDataset() const { return *FWorkDataset; }
    TZNQuerySlave &QuerySlave() const { return *FQuerySlave; }
    TSQLSingleDS *SingleDS() const { return FSingleDS.get(); }
    // Alias (or name) and table name of the model's first table.
    const QString &MainTable() const { return FMainTable; }
    const QString &MainTableName() const { return FMainTableName; }

    // ---- behaviour options (reset by Init) ---------------------------------------------
    bool AutoTransaction = false; // editing runs in a transaction of its own
    bool AutoLock = false;        // editing locks the row first
    bool AutoRefresh = false;     // editing re-reads the row first
    bool NoChangeStamp = false;   // a post leaves GEAENDERTAM/-VON alone
    bool ShowHourglass = true;
    bool CheckRefreshAge = true;
    bool WarnPostWithoutTransaction = true;
    // Set by subclasses whose select joins the per-user marks.
    bool MarkByUser = false;

    // ---- events of the using window (reset by Init) --------------------------------------
    TNotifyEvent OnNewRecord, OnCalcFields, OnData, OnBeforeEdit, OnAfterEdit, OnBeforePost, OnAfterDBWrite;
    // Observers get the codes 1 OnData, 2 new row, 3 calculated fields, 4
    // before edit, 5 after edit, 6 before post, 7 after the write, 8 a row
    // left the rows (deleted), 9 a new row joined them (its insert posted).
    TObservable &Observable() { return FObservable; }
    void DisableObservable() { ++FObservableDisabled; }
    void EnableObservable();
    // Reports the current row to OnData and the observers (code 1), as an
    // open does; a window that shows an object opened elsewhere calls it.
    void DoOnData();

    // ---- lifecycle -------------------------------------------------------------------------
    // Reset for a new use (each hand-out from the pool).
    virtual void Init();
    // Ends a use: cancels a pending edit, rolls back a transaction the
    // object still owns (reported, never committed), closes.
    void Release();
    // Init for an object taken from the pool; the order Init set becomes the default.
    void InitFromPool();

    // ---- filters ---------------------------------------------------------------------------
    TZNQueryFilterList &FilterList() { return FFilterList; }
    const TZNQueryFilterList &FilterList() const { return FFilterList; }
    const TFilterItems &FilterItems() const { return FFilterItems; }
    TFilterItems &FilterItems() { return FFilterItems; }
    TZNQueryFilterStringItem *FltGEAENDERTVON() const { return FFltGEAENDERTVON; }
    TZNQueryFilterBoolItem *FltMark() const { return FFltMark; }

    qint64 FltLFdnr() const { return FFltLFdnr; }
    void Set_FltLFdnr(qint64 value);
    qint64 FltInvLfdnr() const { return FFltInvLfdnr; }
    void Set_FltInvLfdnr(qint64 value);
    bool FltEmpty() const { return FFltEmpty; }
    const QDateTime &FltGeaendertAmVon() const { return FFltGeaendertAmVon; }
    void Set_FltGeaendertAmVon(const QDateTime &value);
    const QDateTime &FltGeaendertAmBis() const { return FFltGeaendertAmBis; }
    void Set_FltGeaendertAmBis(const QDateTime &value);
    const QDateTime &FltAngelegtAmVon() const { return FFltAngelegtAmVon; }
    void Set_FltAngelegtAmVon(const QDateTime &value);
    const QDateTime &FltAngelegtAmBis() const { return FFltAngelegtAmBis; }
    void Set_FltAngelegtAmBis(const QDateTime &value);
    qint64 FltMaxRows() const { return FFltMaxRows; }
    void Set_FltMaxRows(qint64 value);
    qint64 FltStartRow() const { return FFltStartRow; }
    void Set_FltStartRow(qint64 value);
    // The page (FltMaxRows rows from FltStartRow) read from the list's end:
    // its `rows` rows (fewer than FltMaxRows on the last page) that stand
    // `behind` rows before the end. The select turns the order round and
    // skips only the rows behind the page, so a page near the end costs no
    // walk through every row before it; the page opens on its first row.
    // A new start or size of the page reads forward again, as does an
    // object that cannot turn its order round (no order, SQL text of the
    // user, no cache of its rows).
    void Set_FltPageFromEnd(qint64 rows, qint64 behind);
    // A free SQL condition. It is SQL text by design: a select that carries
    // it runs only in a read-only transaction (znreadonlyselect.h).
    const QString &FltFilter() const { return FFltFilter; }
    void Set_FltFilter(const QString &condition);
    // Full-text search over the model's columns; the text travels as parameters.
    const QString &FltVolltext() const { return FFltVolltext; }
    void Set_FltVolltext(const QString &text);
    void Set_FilterItems(const TFilterItems &items);
    // 0 equal, 1 starts with, 2 contains, 3 ends with.
    int Get_Filterart() const;
    void Set_Filterart(int kind);
    // An integer field of a master object whose value filters this object's LFDNR.
    TField *Linkfield() const { return FLinkfield; }
    void Set_Linkfield(TField *field);
    // 0 any, 1 marked, 2 not marked.
    void Set_FltMark(int value);
    // Change hooks: the select is generated again at the next open.
    void MustGenQuery() { FFilterList.SetChanged(true); }
    void Gen(TField *) { MustGenQuery(); }
    void GenS(TField *) { MustGenQuery(); }
    void GenLink(TField *) { MustGenQuery(); }
    bool OpenedByKey() const { return FOpenedByKey; }
    // The select carries SQL text a user wrote (FltFilter, or a raw
    // condition of the active free filter).
    bool HasRawSQL() const;
    // That text, each condition as the user wrote it (FltFilter, then each
    // raw condition of the free filter), before the select wraps it in
    // brackets of its own: it is checked on what it is; empty without such
    // text.
    QStringList RawSQLConditions() const;
    // The conditions of FltFilter and the free filter as the select carries them.
    QStringList UserConditions() const;

    virtual void InitFilter();
    virtual void CopyFilter(const TZNDBObject &source);
    // 1 for true, 2 for false.
    static int BoolToFltBoolean(bool value) { return value ? 1 : 2; }
    // 1 when text equals yesText, 2 when it equals noText (case ignored), else 0.
    static int SetFltBoolean(const QString &text, const QString &yesText, const QString &noText);

    // Filter settings as name=value lines (locale-independent; the old
    // German forms are still read).
    virtual void WriteToFilterList(TStringList &lines) const;
    // Clears the filters, then reads every key. Lines that cannot be read
    // are reported in a message box and leave the object unfiltered; the
    // result is false then.
    virtual bool ReadFromFilterList(const TStringList &lines);
    // A ".flt" file into the free filter; a file that cannot be read is
    // reported and leaves the free filter empty (false).
    bool LoadFilterItemsFromFile(const QString &fileName);

    // ---- opening ---------------------------------------------------------------------------
    virtual void Open();
    // Opens the one row with the key; false for key 0 (nothing happens then)
    // and when the row does not exist.
    virtual bool OpenLfdnr(qint64 key);
    virtual void OpenEmpty();
    // Opens the list at its end: its last packet of rows is read first (the
    // order turned round, through a descending index where there is one) and
    // the earlier ones as the user moves up; the object stands on the last
    // row. An object that reads all its rows at once, or a page of them,
    // opens and goes to its last row. The next Open reads from the start
    // again.
    void OpenAtEnd();
    bool OpenedAtEnd() const;
    // OpenAtEnd reads only the last packet: the object reads its rows in
    // packets, all of them (no page), and can turn its order round.
    bool OpensAtEndByPacket() const;
    virtual void SetDefaults();
    // Posts a pending edit (a failed post is logged, keeps the edit and
    // passes on), then closes the dataset.
    void Close();
    int GetCount();
    // The rows of the filter when there are at most limit of them, else
    // limit + 1: as much as deciding "more than limit?" needs to read.
    qint64 CountUpTo(qint64 limit);
    // The values of a column of the main table for the rows of the filter,
    // in the object's order (distinct unless the column is LFDNR).
    void GetLfdnrList(TzdIntegerList &list, const QString &fieldName = QStringLiteral("LFDNR"), bool append = false);
    // One writing statement over the rows the filter in force selects: the
    // statement is made from the select of their distinct keyField values
    // (a sub-select with the filter's parameters, which the statement must
    // not add to) and run once; the rows it changed. A filter that carries a
    // user's SQL text never runs inside a writing statement: then nothing
    // runs and the answer is -1 (read the keys with GetLfdnrList instead).
    // With a condition, only over the rows of the filter that meet it too.
    qint64 ExecOnFilteredKeys(const QString &keyField, const std::function<QString(const QString &keySelect)> &statement,
                              const QString &andCondition = QString());
    // The number of distinct keyField values the filter in force selects
    // (and the condition, when there is one).
    qint64 CountFilteredKeys(const QString &keyField, const QString &andCondition = QString());
    // Their number, the smallest and the largest (an integer column), in one
    // statement: the bounds a run over them in parts divides.
    struct TKeyRange {
        qint64 Count = 0;
        qint64 First = 0;
        qint64 Last = 0;
    };
    TKeyRange FilteredKeyRange(const QString &keyField);
    // Whether the row of the key is among those the filter in force selects,
    // or in the main table at all: one look by the key, nothing read on.
    bool ListHoldsLfdnr(qint64 key);
    bool TableHoldsLfdnr(qint64 key);
    // Reading a few columns: a query of its own over the rows of the filter
    // and page in the object's order, reading only the columns of the given
    // fields of the object, opened; its dataset has a copy of each field
    // (same class, name, size, formats and label, in the given order), so its
    // values and texts are the object's. The object is neither opened nor
    // moved. None when a field is calculated or no column of the model's
    // tables, or when the filter holds SQL text a user wrote (that is read
    // only through the object).
    std::unique_ptr<TZNDBQuery> OpenColumns(const std::vector<TField *> &fields);
    bool Get_CanPaging() const;
    // Sets the page size; the number of the last page counted from 0.
    qint64 EnablePaging(qint64 pageSize);
    void SetPage(qint64 page);
    void DisableFetchDynamic();
    void EnableFetchDynamic(int packetSize);
    // The reads of a user's list (opening it, its packets, its count and
    // keys) can be stopped by the user (querystop.h); off by default.
    void SetStoppable(bool stoppable);
    bool Stoppable() const { return FStoppable; }
    // How often the select was generated (for the diagnosis and its tests).
    int SelectGenerations() const { return FSelectGenerations; }
    // The statements of GetCount and GetLfdnrList, none before their first use.
    TZNDBQuery *CountQuery() const { return FCountQuery.get(); }
    TZNDBQuery *ListQuery() const { return FListQuery.get(); }

    // ---- order --------------------------------------------------------------------------------
    // An empty list restores the order Init established. Reopens an open
    // object whose order changed.
    // Without a collation each text column sorts as the order Init
    // established sorts it, or else in its own (German) collation.
    void OrderBy(const std::vector<TField *> &fields, bool descending, const QString &collate = QString());
    void OrderBy(const TOrderByData &items, const QString &collate = QString());
    static TOrderByFieldData OrderByFieldData(const QString &name, bool descending) { return {name, descending}; }
    const QString &DefaultOrderBy() const { return FDefaultOrderBy; }

    // A new object of the same class with the same filters and order.
    TZNDBObject *Clone();
    virtual TZNDBObject *CloneObj() = 0;
    virtual TZNDBObject *CloneAsUDObj() = 0;

    // ---- editing ------------------------------------------------------------------------------
    // Edit, or Insert when the object holds no row; nothing while editing.
    virtual void Edit();
    virtual void Insert();
    void Append();
    // Writes the row; a text with letters the database's character set
    // lacks raises EUserMessage first (storabletext.h) and the edit stays.
    virtual void Post();
    void Cancel();
    virtual void Delete();
    // Removes the current row from the result without deleting it.
    void KickOut();
    // The counterpart of KickOut: the stored row of the key joins the result
    // beside the rows its search found, read from the database and written
    // nowhere, and becomes the current row (a row the result holds already
    // just becomes current). False, with the result as it was, when no row
    // of the key exists, the object is not open, edits or shows one record.
    bool TakeIn(qint64 key);
    // True when already editing; starts an edit otherwise.
    bool BeginEdit();
    void EndEdit(bool wasEditing);
    void DisableDBWrite() { ++FDBWriteDisabled; }
    void EnableDBWrite();
    bool DBWriteEnabled() const { return FDBWriteDisabled == 0; }

    // ---- locks and re-reading -----------------------------------------------------------------
    // Locks every written table of the current row until the transaction
    // ends. False when the main table's row is gone (another user deleted
    // it meanwhile): nothing is locked then, and no error says so.
    bool Lock();
    // Locks the main table's row of the key; false when there is none.
    bool QLock(qint64 key);
    void RefreshJoins();
    // Re-reads the current row from the database; false when it is gone.
    bool RefreshRow();
    bool RefreshARow(qint64 key);
    void Refresh(bool keepPosition);
    const QDateTime &LastRefresh() const { return FLastRefresh; }

    // ---- transactions -------------------------------------------------------------------------
    void StartTransaction();
    void Commit();
    void Rollback();
    bool OwnTransaction() const { return FOwnTransaction; }
    bool AutoStarted() const { return FAutoStarted; }
    // The object that started the provider's running transaction: class
    // name and "(" + LogID + ")"; empty when none is running.
    static QString TransactionOwner(const TZNDBProvider &provider);

    // ---- rows and navigation ------------------------------------------------------------------
    bool ExistsDS() const;
    bool IsEmpty() const;
    TDataSetState State() const;
    bool Get_Active() const;
    int Get_FieldCount() const;
    TField *FindField(const QString &name) const;
    TField &FieldByName(const QString &name) const;
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const;
    bool BookmarkValid(TBookmark bookmark) const;
    void GotoBookmark(TBookmark bookmark);
    bool Get_inOnData() const { return FInOnData > 0; }
    int FindPrefix(const QString &prefix) const;
    void First();
    void Next();
    void Prior();
    void Last();
    // EOF and BOF of the design (EOF is a macro of the C library).
    bool Eof() const;
    bool Bof() const;
    bool FindLfdnr(qint64 key);
    bool QFindLfdnr(qint64 key);
    // 0 found, 1 not found, 2 time limit reached.
    int FindLfdnrTimeOut(qint64 key, int seconds);
    // Makes the row of the key current when it is among the rows read so
    // far; reads no further row (a list read in packets holds its first ones
    // only, or the last ones after OpenAtEnd). False, and nothing moves, when
    // it is not among them.
    bool FindLfdnrInRowsRead(qint64 key);
    // Single-record mode: the object holds one row and moves by key.
    virtual void EnableSingleDS();

    // ---- standard columns ------------------------------------------------------------------------
    int Get_LFDNR() const;
    void Set_LFDNR(int value);
    QDateTime Get_GEAENDERTAM() const;
    void Set_GEAENDERTAM(const QDateTime &value);
    QDateTime Get_ANGELEGTAM() const;
    void Set_ANGELEGTAM(const QDateTime &value);
    QString Get_GEAENDERTVON() const;
    void Set_GEAENDERTVON(const QString &value);
    QString Get_ANGELEGTVON() const;
    void Set_ANGELEGTVON(const QString &value);
    TField *FldLFDNR() const { return FFldLFDNR; }

    // Copies the values of another object field by field (same layout).
    void Assign(const TZNDBObject &other);
    void LoadDisplayFormat() override;

    // ---- diagnostics --------------------------------------------------------------------------
    // Name, ID, PID, TR, ST, AT, AL, AR as XML attributes.
    QString MakeXMLObjAtr() const;
    // Logs the message and shows it (unless message boxes are suppressed and
    // force is off, or the caller is not the main thread).
    void MsgDebug(const QString &message, bool force) const;
    // The message of e with prefix and the object's context.
    QString ObjException(const std::exception &e, const QString &prefix) const;

    // Only the first half of the creation: objects are made with Create (or
    // taken from the pool), which also runs the virtual steps.
    TZNDBObject(TZNQuery &model, TZNDBProvider *provider, TSQLGenerator *generator, bool unidirectional);

protected:
    // The creation steps that call virtual operations.
    void AfterConstruction();

    // ---- for subclasses' CreateFields ---------------------------------------------------------
    // The fields belong to WorkDataset, which frees them with itself.
    virtual void CreateFields() {}
    TField &AddDecimalField(const QString &name, int scale, int precision = 15);
    TField &AddTimeStampField(const QString &name);
    TField &AddTimeField(const QString &name);
    template <typename T, typename... Args>
    T &AddField(Args &&...args)
    {
        return WorkDataset().AddField<T>(std::forward<Args>(args)...);
    }
    // Whether decimal columns are read as floating point: never. Money and
    // quantities stay exact decimals whatever the wrapper or the program
    // INI's "UseFloatField" says (the key is read and noted in the diagnosis
    // log, nothing more).
    bool UsesFloatFields() const;
    // Whether time-stamp columns are read as plain date-time (the wrapper's
    // wish or the program setting).
    bool UsesDateTimeFields() const;
    TField *FFldLFDNR = nullptr;
    TField *FFldGEAENDERTAM = nullptr;
    TField *FFldGEAENDERTVON = nullptr;
    TField *FFldANGELEGTAM = nullptr;
    TField *FFldANGELEGTVON = nullptr;

    // ---- the virtual steps ----------------------------------------------------------------------
    virtual void InitOnce();
    // Builds the WHERE text; overrides call the inherited one first.
    virtual void PrepareFilterListe();
    // Fills the parameters; overrides call the inherited one first.
    virtual void PrepareParameter(TParams &params);
    // The full-text condition of FltVolltext.
    virtual TZNVolltextsuche GenVolltextsuche();
    virtual void cbOnNewRecord();
    virtual void cbCalcFields();
    virtual void DoBeforePost();
    virtual void DoAfterDBWrite();

private:
    void WireDatasetEvents();
    void CheckInheritedFilterListe();
    void PrepareOpen();
    void GenerateSelect();
    void RunSelectParameters(TParams &params);
    void OpenWorkDataset(const QString &errorPrefix);
    void OpenReadOnly();
    // The select can turn its order round and the cache take the rows from
    // the end (OpenAtEnd, Set_FltPageFromEnd).
    bool CanReadFromEnd() const;
    bool ReadsPageFromEnd() const;
    // GetCount and CountUpTo: the statement made from the FROM and WHERE text
    // of the filter in force, its first column.
    qint64 RunCount(const std::function<QString(const QString &fromWhere)> &statement);
    qint64 CountOnce(const QString &sql, const QString &errorPrefix);
    // The FROM text and the WHERE clause of the filter in force, with a
    // further condition when there is one.
    QString FromWhere(const QString &andCondition = QString()) const;
    void ReorderIfChanged(const QString &before);
    void PrepareSideFilter();
    void PrepareSideQuery(std::unique_ptr<TZNDBQuery> &query, const QString &sql, const QString &errorPrefix);
    void OpenSideQuery(TZNDBQuery &query, const QString &errorPrefix, const std::function<void(TDataSet &)> &read);
    void LogActive(const QString &name, const QString &content = QString()) const;
    void LogEdit(const QString &name) const;
    void LogException(const std::exception &e, const QString &where) const;
    void ShowHourglassCursor();
    void RestoreCursor();
    void ScanForLfdnr(qint64 key, const QDateTime &deadline, int &result);
    // Raises e again (same kind) with its message extended by ObjException
    // and, when given, the statement.
    [[noreturn]] void RethrowWithContext(const std::exception &e, const QString &prefix,
                                         const QString &statement = QString()) const;
    [[noreturn]] static void RethrowWithMessage(const std::exception &e, const QString &text);
    void NotifyObservers(int code);

    // ---- dataset callbacks (wired at creation) ---------------------------------------------
    void cbBeforeInsert();
    void cbBeforeEdit();
    void cbAfterEdit();
    void cbBeforePost();
    void cbAfterPost();
    void cbBeforeCancel();
    void cbAfterCancel();
    void cbBeforeDelete();
    void cbAfterOpen();
    void cbAfterScroll();
    void WriteRow();
    void InsertWithKeyRepair();
    void MoveGeneratorBehindLargestKey();
    bool AutoOwnTransaction() const { return AutoTransaction && FOwnTransaction && FAutoStarted; }
    void IntStartTransaction();
    void IntCommit();
    void IntRollback();
    void BeginTransaction(const QString &logName, bool automatic);
    void EndTransaction(const QString &logName, bool commit);
    void LogTransaction(const QString &name, const QString &status) const;

    TZNQuery &FModel;
    TZNDBProvider *FProvider;
    TSQLGenerator *FGenerator;
    bool FThreadMode;
    bool FStoppable = false;
    bool FUnidirectional;
    int FLogID;
    TObservable FObservable;
    TZNQueryFilterList FFilterList;
    TFilterItems FFilterItems;
    std::unique_ptr<TZNDBQuery> FZNDBQuery;
    std::unique_ptr<TDataModule> FCacheModule;
    TDataSetProvider *FDataSetProvider = nullptr; // owned by the cache module
    TZNClientDataSet *FClientDataSet = nullptr;   // owned by the cache module
    TDataSet *FWorkDataset = nullptr;
    std::unique_ptr<TZNQuerySlave> FQuerySlave;
    std::unique_ptr<TSQLSingleDS> FSingleDS;
    std::unique_ptr<TZNDBQuery> FCountQuery;
    std::unique_ptr<TZNDBQuery> FListQuery;
    QString FMainTable;
    QString FMainTableName;

    TZNQueryFilterStringItem *FFltGEAENDERTVON = nullptr;
    TZNQueryFilterBoolItem *FFltMark = nullptr;
    qint64 FFltLFdnr = 0;
    qint64 FFltInvLfdnr = 0;
    bool FFltEmpty = false;
    QDateTime FFltGeaendertAmVon, FFltGeaendertAmBis, FFltAngelegtAmVon, FFltAngelegtAmBis;
    qint64 FFltMaxRows = 0;
    qint64 FFltStartRow = 0;
    qint64 FFltPageRowsFromEnd = 0;
    qint64 FFltRowsBehindPage = -1; // -1: the page is read forward
    bool FOpeningAtEnd = false;
    QString FFltVolltext;
    QString FFltFilter;
    TField *FLinkfield = nullptr;
    TZNVolltextsuche FVolltext; // the condition of the last PrepareFilterListe with its values
    QString FDefaultOrderBy;
    bool FOpenedByKey = false;
    int FSelectGenerations = 0;

    int FObservableDisabled = 0;
    int FDBWriteDisabled = 0;
    int FOnDataSuppressed = 0;
    int FInOnData = 0;
    QDateTime FLastRefresh;
    bool FRefreshingRow = false;
    // The post under way writes a new row (code 9 once it is done).
    bool FPostingInsert = false;
    bool FOwnTransaction = false;
    bool FAutoStarted = false;
    bool FFilterListeInherited = false;
    bool FParameterInherited = false;
    bool FCursorShown = false;
};
