#pragma once
// TImportDB: the import's two connections to the target and what every step
// does with them.
//
// Appends and direct statements go through Qt SQL (the "DBExpress" layer);
// lookups, counts and generators through the native layer, which is the
// provider's active one. Both only get their parameters in Configure and
// connect on first use.
//
// Rows are appended through TImportAppendSet (OpenDSEmpty): the step calls
// DefInsert, sets columns (TransferFields), posts; FreeDB writes the pending
// rows. The number mapping turns the old products' numbers into the LFDNR of
// the rows the import wrote: from a cache (with UseCache; only the steps
// that write rows fill it, never a lookup's answer) or by a query.

#include "base/zdstr.h"
#include "db/dataset.h"
#include "db/sqlgenerator.h"
#include "db/znconnectionset.h"
#include "db/znreadtransaction.h"
#include "importtool/core/dbconnect.h"

#include <QHash>
#include <QScopeGuard>
#include <QStringList>
#include <memory>
#include <vector>

// A table of the target opened to append rows: its columns, no rows; posted
// rows are written as INSERTs when the changes are applied. A text wider
// than its column is cut to the column when the row is posted (the old
// tables had wider columns than some of the new ones) and reported, so one
// long name cannot end the whole run.
class TImportAppendSet : public TDataSet {
public:
    // Told of each text cut: the table, the column, its width and the text as it came.
    using TTextCut = std::function<void(const QString &table, const QString &column, int width, const QString &text)>;

    TImportAppendSet(TZNDBProviderFactory &writer, const QString &table, std::vector<TFieldDef> defs,
                     TTextCut onTextCut = {});
    const QString &TableName() const { return FTable; }

protected:
    void DoBeforePost() override;
    void InternalOpen(std::vector<TFieldDef> &defs) override { defs = FDefs; }
    bool FetchRow(std::vector<QVariant> &) override { return false; }
    void DoUpdateRecord(TUpdateKind kind, const std::vector<QVariant> &values, bool &applied) override;

private:
    TZNDBProviderFactory &FWriter;
    QString FTable;
    std::vector<TFieldDef> FDefs;
    TTextCut FOnTextCut;
    // One prepared INSERT per set of filled columns: a step's rows mostly
    // fill the same columns, so each statement is prepared once.
    QHash<QString, std::shared_ptr<TZNDBQuery>> FInserts;
};

// Runs work in a transaction of the connection (the native provider or the
// Qt SQL one) unless one runs already: committed when the work returns,
// rolled back when it raises.
template <class TConnection, class TWork>
void InTransaction(TConnection &connection, TWork work)
{
    const bool own = !connection.Get_InTransaction();
    if (own)
        connection.StartTransaction();
    auto rollback = qScopeGuard([&] {
        if (own)
            connection.Rollback();
    });
    work();
    rollback.dismiss();
    if (own)
        connection.Commit();
}

// Keys to LFDNR, matched without regard to case as the database's UPPER
// matches them ("Straße" is not "STRASSE").
class TLfdnrCache {
public:
    void Add(const QString &key, int lfdnr) { FItems.insert(Latin1Upper(key), lfdnr); }
    int Find(const QString &key) const { return FItems.value(Latin1Upper(key), 0); }
    bool Contains(const QString &key) const { return FItems.contains(Latin1Upper(key)); }
    void Reserve(int count) { FItems.reserve(count); }
    int Count() const { return int(FItems.size()); }

private:
    QHash<QString, int> FItems;
};

enum class TLookup { Artikel, Auftrag, Bestellung, Kunde, Mitarbeiter, Lieferant, Gruppe };
inline constexpr int kLookupCount = 7;

class TImportDB {
public:
    TImportDB();
    ~TImportDB();
    TImportDB(const TImportDB &) = delete;
    TImportDB &operator=(const TImportDB &) = delete;

    // Parameters of both connections; nothing connects yet.
    void Configure(const TDBConnect &connect);
    TZNConnectionSet &Connections() { return FSet; }
    // The native layer: lookups, counts, generators.
    TZNDBProvider &Provider() { return FSet.Provider(); }
    // Qt SQL: appends and statements.
    TZNDBProviderFactory &Writer() { return FSet.DBXFactory(); }
    // Told of each text an append set cuts to its column (the run logs it).
    TImportAppendSet::TTextCut OnTextCut;
    void Close();

    // ---- data sets and statements ----------------------------------------
    // Every row of the table (through Qt SQL).
    std::unique_ptr<TZNDBQuery> OpenDS(const QString &table);
    // The table's columns, ready for appending.
    std::unique_ptr<TImportAppendSet> OpenDSEmpty(const QString &table);
    // Each statement in order on the Qt SQL connection; an error propagates.
    void ExecSQL(const QStringList &statements);
    int GetSQLCount(const QString &table);
    // Writes the pending rows of each set, in one transaction per set, and
    // closes it (no error tolerated).
    void FreeDB(const std::vector<TDataSet *> &sets);
    // Writes the pending rows of the set in one transaction and drops them
    // from its local copy; the set stays open for more rows.
    void ApplyBatch(TDataSet &set);
    // A statement with bound parameters on the Qt SQL connection (prepared
    // once per text); the number of rows it changed.
    int Exec(const QString &sql, const QVariantMap &params);
    // The first row of a query with bound parameters on the native layer
    // (prepared once per text); empty when there is none.
    QVariantList Row(const QString &sql, const QVariantMap &params);
    // Appends a row with LFDNR from GEN_LFDNR and, where the table has them,
    // the audit columns (now, "ADM").
    void DefInsert(TDataSet &ds);
    // The next record number of GEN_LFDNR. The numbers are drawn in blocks:
    // a round trip of its own per row (its own transaction, a disk write)
    // would cost more than the row's insert. The rest of the last block stays
    // unused, as numbers of a rolled-back insert do.
    int NextLfdnr();

    // ---- number mapping ----------------------------------------------------
    void InitDSLfdnr(bool useCache);
    void FreeDSLfdnr();
    bool Prepared() const { return FPrepared; }
    // The cache of a lookup; nullptr without caches.
    TLfdnrCache *Cache(TLookup lookup);
    int Width(TLookup lookup) const;
    int FindLfdnr(const QString &key, TLookup lookup);
    // The number's right-aligned form (NumRight), then its trimmed form.
    int FindArtLfdnr(const QString &key) { return FindNumber(key, TLookup::Artikel); }
    int FindAtrLfdnr(const QString &key) { return FindNumber(key, TLookup::Auftrag); }
    int FindBstLfdnr(const QString &key) { return FindNumber(key, TLookup::Bestellung); }
    int FindKunLfdnr(const QString &key) { return FindNumber(key, TLookup::Kunde); }
    int FindLfrLfdnr(const QString &key) { return FindNumber(key, TLookup::Lieferant); }
    int FindMabLfdnr(const QString &key) { return FindNumber(key, TLookup::Mitarbeiter); }
    int FindGroupLfdnr(const QString &name);
    bool FindGrZuord(int address, int group);
    bool FindKunLief(int customer, int secondAddress);
    // How many lookups asked the database (for the tests of the caches).
    int QueryCount() const { return FQueryCount; }

    // ---- backup --------------------------------------------------------------
    // Backs the target up into "Backup" beside the database, named
    // "vor-Import-yyyyMMddhhmmss.fbk" ("-2" … when that file exists); the file's path. Raises on failure.
    QString BackupTarget(const QDateTime &now);

private:
    // Opens both connections when they are not open yet.
    void Ready();
    TSQLGenerator &LfdnrGenerator();
    // Writes the set's pending rows in one transaction (unless one runs).
    void WritePending(TDataSet &set);
    // A lookup query prepared once, reading in the run's read transaction.
    std::unique_ptr<TZNDBQuery> LookupQuery(const QString &sql);
    int FindNumber(const QString &key, TLookup lookup);
    // Whether the query (prepared on first use) finds a row for both keys.
    bool PairExists(std::unique_ptr<TZNDBQuery> &query, const QString &sql, const QString &first, int a,
                    const QString &second, int b);
    TZNDBQuery &Lookup(TLookup lookup);
    int ColumnWidth(const QString &table, const QString &column);

    TZNConnectionSet FSet;
    TDBConnect FConnect;
    std::unique_ptr<TSQLGenerator> FLfdnr;
    bool FPrepared = false;
    // The lookups of a run read in one read-only transaction rather than a
    // short one each, which would write to the disk per lookup (declared
    // before the queries: it ends after them).
    std::unique_ptr<TZNReadTransaction> FReads;
    std::unique_ptr<TZNDBQuery> FLookups[kLookupCount];
    std::unique_ptr<TZNDBQuery> FGrZuord, FKunLief;
    std::unique_ptr<TLfdnrCache> FCaches[kLookupCount];
    int FWidthNr = 0, FWidthArtikelNr = 0, FWidthAuftragNr = 0, FWidthKurzbez = 0;
    int FQueryCount = 0;
    QHash<QString, std::shared_ptr<TZNDBQuery>> FStatements, FRowQueries;
    int FBlockNext = 0, FBlockEnd = -1; // the numbers drawn and not yet handed out
    int FBlockSize = 0;                 // of the last block drawn
};
