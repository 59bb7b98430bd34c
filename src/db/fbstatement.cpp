/*
 * Runs one SQL statement through the Firebird client library: prepare, bind, execute, then fetch
 * rows as values or packed records. Execute works in the default transaction if one is running,
 * else in an active read transaction, else in one of its own that ends with the statement or its
 * cursor. A cursor cannot outlive its transaction, so when the default one ends the unread rows
 * move to FPending, which FetchNext serves first. The statement is registered with its database,
 * whose events make it give up cursor and handle in time.
 */
#include "db/fbstatement.h"

#include "base/codepage.h"
#include "base/onerror.h"
#include "db/fberror.h"
#include "db/fbrowpacker.h"
#include "db/fbsqlda.h"
#include "db/fbtransaction.h"
#include "db/sqlsinglerowinsert.h"

#include <QSet>
#include <ibase.h>

static_assert(sizeof(isc_stmt_handle) == sizeof(unsigned int));

namespace {

const QString kPrepareFailed = QStringLiteral("Die SQL-Anweisung kann nicht vorbereitet werden");
const QString kExecuteFailed = QStringLiteral("Die SQL-Anweisung kann nicht ausgeführt werden");
const QString kFetchFailed = QStringLiteral("Die Datensätze können nicht gelesen werden");

TFBStatementType TypeFromInfo(long info)
{
    switch (info) {
    case isc_info_sql_stmt_select: return TFBStatementType::stSelect;
    case isc_info_sql_stmt_select_for_upd: return TFBStatementType::stSelectForUpdate;
    case isc_info_sql_stmt_insert: return TFBStatementType::stInsert;
    case isc_info_sql_stmt_update: return TFBStatementType::stUpdate;
    case isc_info_sql_stmt_delete: return TFBStatementType::stDelete;
    case isc_info_sql_stmt_ddl: return TFBStatementType::stDDL;
    case isc_info_sql_stmt_exec_procedure: return TFBStatementType::stExecProcedure;
    default: return TFBStatementType::stOther;
    }
}

// "NAME", "NAME_1", ...: a dataset finds each column by its name.
void MakeNamesUnique(std::vector<TFieldDef> &defs)
{
    QSet<QString> used;
    for (TFieldDef &def : defs) {
        QString name = def.Name;
        // Names are compared without regard to case and the first bearer keeps its name: ID, id,
        // ID become ID, id_1, ID_2.
        for (int n = 1; used.contains(name.toUpper()); ++n)
            name = def.Name + QStringLiteral("_%1").arg(n);
        used.insert(name.toUpper());
        def.Name = name;
    }
}

} // namespace

TFBStatement::TFBStatement(TFBDatabase *database)
    : FIn(std::make_unique<TFBSqlda>()), FOut(std::make_unique<TFBSqlda>())
{
    SetDatabase(database);
}

TFBStatement::~TFBStatement()
{
    // Unprepare still needs the database to free the handle; only then does the statement sign
    // off, so that no event reaches a destroyed object.
    Unprepare();
    if (FDatabase)
        FDatabase->RemoveClient(this);
}

void TFBStatement::SetDatabase(TFBDatabase *database)
{
    if (database == FDatabase)
        return;
    // The handle belongs to the old database's connection and has to be freed before FDatabase
    // changes.
    Unprepare();
    if (FDatabase)
        FDatabase->RemoveClient(this);
    FDatabase = database;
    if (FDatabase)
        FDatabase->AddClient(this);
}

TFBDatabase &TFBStatement::CheckDatabase() const
{
    if (!FDatabase)
        throw EDatabaseError(QStringLiteral("Der SQL-Anweisung ist keine Datenbank zugeordnet."));
    FDatabase->CheckConnected();
    return *FDatabase;
}

bool TFBStatement::ReturnsRows() const
{
    return FType == TFBStatementType::stSelect || FType == TFBStatementType::stSelectForUpdate;
}

// ---- preparing ----------------------------------------------------------------------

void TFBStatement::Prepare(const QString &sql)
{
    TFBDatabase &database = CheckDatabase();
    Unprepare();
    // FSQL survives Unprepare and a closed connection, so Execute can prepare from it again.
    FSQL = sql;
    if (sql.trimmed().isEmpty())
        throw EDatabaseError(kPrepareFailed + QStringLiteral(": Die SQL-Anweisung ist leer."));

    ISC_STATUS_ARRAY status{};
    if (isc_dsql_allocate_statement(status, database.Handle(), &FHandle)) {
        FHandle = 0;
        RaiseFBError(status, kPrepareFailed);
    }
    // Preparing needs a transaction: the running one, or a short one of its own.
    TFBTransaction shortTransaction(database);
    TFBTransaction *transaction = &database.DefaultTransaction();
    // From here on an exception frees the handle, so no half-described statement is left behind.
    // Declared after shortTransaction, the guard runs before that transaction is destroyed.
    TOnError dropHandle([this] { DropHandle(); });
    if (!database.InTransaction()) {
        shortTransaction.Start(true);
        transaction = &shortTransaction;
    }
    const QByteArray text = ToAnsi(sql);
    FOut->Reserve(8);
    if (isc_dsql_prepare(status, transaction->Handle(), &FHandle, 0, text.constData(),
                         static_cast<unsigned short>(database.SQLDialect()), FOut->Get()))
        RaiseFBError(status, kPrepareFailed);
    Describe();
    ReadStatementType();
    FSingleRowInsert = FType == TFBStatementType::stInsert && IsSingleRowInsert(sql);
    // The prepared handle belongs to the connection, not to the transaction it was prepared in,
    // and stays usable after this commit.
    shortTransaction.Commit();
}

void TFBStatement::Describe()
{
    ISC_STATUS_ARRAY status{};
    const auto dialect = static_cast<unsigned short>(FDatabase->SQLDialect());
    // The prepare fills only the entries it has room for but counts them all: 20 columns against 8
    // entries call for a larger area and a second describe.
    if (FOut->Count() > FOut->Capacity()) {
        FOut->Reserve(FOut->Count());
        if (isc_dsql_describe(status, &FHandle, dialect, FOut->Get()))
            RaiseFBError(status, kPrepareFailed);
    }
    FColumns.clear();
    for (int i = 0; i < FOut->Count(); ++i)
        FColumns.push_back(DescribeColumn(FOut->Var(i)));
    MakeNamesUnique(FColumns);
    FOut->AllocateOutputBuffers();

    FIn->Reserve(8);
    if (isc_dsql_describe_bind(status, &FHandle, dialect, FIn->Get()))
        RaiseFBError(status, kPrepareFailed);
    if (FIn->Count() > FIn->Capacity()) {
        FIn->Reserve(FIn->Count());
        if (isc_dsql_describe_bind(status, &FHandle, dialect, FIn->Get()))
            RaiseFBError(status, kPrepareFailed);
    }
    FIn->RememberDeclaredTypes();
    FParamDefs.clear();
    for (int i = 0; i < FIn->Count(); ++i)
        FParamDefs.push_back(DescribeParam(FIn->Var(i)));
}

void TFBStatement::ReadStatementType()
{
    const char items[] = {isc_info_sql_stmt_type};
    char buffer[16] = {};
    ISC_STATUS_ARRAY status{};
    if (isc_dsql_sql_info(status, &FHandle, sizeof items, items, sizeof buffer, buffer))
        RaiseFBError(status, kPrepareFailed);
    FType = TFBStatementType::stOther;
    // The answer is a tag byte, a two-byte length and the number, all little-endian; with another
    // tag the type stays stOther.
    if (buffer[0] == isc_info_sql_stmt_type) {
        const short length = short(isc_vax_integer(buffer + 1, 2));
        FType = TypeFromInfo(isc_vax_integer(buffer + 3, length));
    }
}

QString TFBStatement::Plan() const
{
    const char items[] = {isc_info_sql_get_plan};
    std::vector<char> buffer(16384);
    ISC_STATUS_ARRAY status{};
    // The call wants a writable handle while this method is const, so it works on a copy.
    isc_stmt_handle handle = FHandle;
    if (isc_dsql_sql_info(status, &handle, sizeof items, items, short(buffer.size()), buffer.data()))
        RaiseFBError(status, kPrepareFailed);
    if (buffer[0] != isc_info_sql_get_plan)
        return {};
    const int length = int(isc_vax_integer(buffer.data() + 1, 2));
    // The stated length is capped at what fits behind the three bytes of tag and length: 16384 - 3
    // = 16381.
    return QString::fromLatin1(buffer.data() + 3, std::min(length, int(buffer.size()) - 3)).trimmed();
}

void TFBStatement::Unprepare()
{
    // The cursor has to go before the handle it was opened on.
    CloseCursor();
    DropHandle();
    FColumns.clear();
    FParamDefs.clear();
    FOutputs.clear();
    FType = TFBStatementType::stUnknown;
    FSingleRowInsert = false;
}

void TFBStatement::DropHandle()
{
    if (FHandle == 0)
        return;
    ISC_STATUS_ARRAY status{};
    // Without a connection there is nothing left to free on the server, so the handle is only
    // forgotten.
    if (FDatabase && FDatabase->Connected())
        isc_dsql_free_statement(status, &FHandle, DSQL_drop);
    FHandle = 0;
}

// ---- executing --------------------------------------------------------------------------

void TFBStatement::Execute(const QVariantList &params, const QStringList &names)
{
    TFBDatabase &database = CheckDatabase();
    if (!Prepared())
        Prepare(FSQL);
    // The former result ends before the parameters are counted, so a call with a wrong count loses
    // the old cursor too.
    CloseCursor();
    FRowsAffected = 0;
    FOutputs.clear();
    if (params.size() != FIn->Count())
        throw EDatabaseError(kExecuteFailed + QStringLiteral(": Die Anweisung erwartet %1 Parameter, übergeben "
                                                             "wurden %2.")
                                                  .arg(FIn->Count())
                                                  .arg(params.size()));
    TFBTransaction *transaction = &database.DefaultTransaction();
    if (!database.InTransaction() && FReadTransaction && FReadTransaction->Active()) {
        transaction = FReadTransaction;
    } else if (!database.InTransaction()) {
        FOwnTransaction = std::make_unique<TFBTransaction>(database);
        const bool readOnly = FType == TFBStatementType::stSelect && !FForceReadWrite;
        FOwnTransaction->Start(readOnly);
        transaction = FOwnTransaction.get();
        if (readOnly) {
            // A SELECT can still write, for example through a selectable procedure, and a
            // read-only transaction refuses that. The parameters are kept so that ReopenReadWrite
            // can execute once more.
            FReadWriteRetry = true;
            FRetryParams = params;
            FRetryNames = names;
        }
    }
    {
        // Covers binding as well as executing, since a blob parameter is already written while it
        // is bound. Only an own transaction is rolled back; a borrowed one is left to its owner.
        // The block ends before the commit, whose failure EndOwnTransaction handles itself.
        TOnError endTransaction([this] { EndOwnTransaction(false); });
        const TFBBlobContext context{database.Handle(), transaction->Handle()};
        for (int i = 0; i < FIn->Count(); ++i)
            FIn->SetParam(i, params[i], context, names.value(i));
        XSQLDA *in = FIn->Count() > 0 ? FIn->Get() : nullptr;
        const auto dialect = static_cast<unsigned short>(database.SQLDialect());
        ISC_STATUS_ARRAY status{};
        if (FType == TFBStatementType::stExecProcedure) {
            XSQLDA *out = FOut->Count() > 0 ? FOut->Get() : nullptr;
            if (isc_dsql_execute2(status, transaction->Handle(), &FHandle, dialect, in, out))
                RaiseFBError(status, kExecuteFailed);
            // Read before the transaction ends, because output blobs are read through it.
            ReadRow(FOutputs, *transaction);
        } else if (isc_dsql_execute(status, transaction->Handle(), &FHandle, dialect, in)) {
            RaiseFBError(status, kExecuteFailed);
        }
        if (ReturnsRows()) {
            // The transaction has to live as long as the cursor, so it is not ended here; the
            // fetch that finds no more rows does it, or CloseCursor.
            FCursorOpen = true;
            FCursorTransaction = transaction;
            return;
        }
        FRowsAffected = FSingleRowInsert ? 1 : ReadRowsAffected();
    }
    EndOwnTransaction(true);
    // The outputs are queued as a row as well, so a caller can fetch them like the result of a
    // select.
    if (FType == TFBStatementType::stExecProcedure && !FOutputs.empty())
        FPending.push_back(FOutputs);
}

int TFBStatement::ReadRowsAffected()
{
    const char items[] = {isc_info_sql_records};
    char buffer[64] = {};
    ISC_STATUS_ARRAY status{};
    if (isc_dsql_sql_info(status, &FHandle, sizeof items, items, sizeof buffer, buffer))
        RaiseFBError(status, kExecuteFailed);
    if (buffer[0] != isc_info_sql_records)
        return 0;
    // Behind tag and length follow entries of an item byte, a two-byte length and a number.
    // Inserts, updates and deletes are added up and other counts skipped: 2 inserts and 3 updates
    // give 5.
    const char *p = buffer + 3;
    const char *end = p + isc_vax_integer(buffer + 1, 2);
    qint64 count = 0;
    while (p < end && *p != isc_info_end) {
        const char item = *p++;
        const short length = short(isc_vax_integer(p, 2));
        p += 2;
        const qint64 value = isc_vax_integer(p, length);
        p += length;
        if (item == isc_info_req_insert_count || item == isc_info_req_update_count
            || item == isc_info_req_delete_count)
            count += value;
    }
    return int(count);
}

void TFBStatement::EndOwnTransaction(bool commit)
{
    if (!FOwnTransaction)
        return;
    // The member is emptied before anything can throw, so even after a failure the next call finds
    // no transaction to end.
    std::unique_ptr<TFBTransaction> transaction = std::move(FOwnTransaction);
    if (!commit) {
        try {
            transaction->Rollback();
        } catch (const EDatabaseError &) {
            // the error that led here is the one to report
        }
        return;
    }
    TOnError rollback([&transaction] { transaction->Rollback(); });
    transaction->Commit();
}

// ---- the cursor ------------------------------------------------------------------------

void TFBStatement::ReadRow(std::vector<QVariant> &values, TFBTransaction &transaction)
{
    const TFBBlobContext context{FDatabase->Handle(), transaction.Handle()};
    values.clear();
    values.reserve(size_t(FOut->Count()));
    // Blobs are read in full here, so the values need neither cursor nor transaction afterwards.
    for (int i = 0; i < FOut->Count(); ++i)
        values.push_back(FOut->Value(i, context));
}

// Moves the cursor one row on into FOut's buffers and answers false at the end, which
// isc_dsql_fetch reports as 100. With abandonOnError a failure also closes the cursor and rolls
// back an own transaction; without it the caller has to do the cleaning up.
bool TFBStatement::FetchCursorRow(bool abandonOnError)
{
    static_assert(sizeof FFetchStatus == sizeof(ISC_STATUS_ARRAY));
    ISC_STATUS *status = FFetchStatus;
    const auto dialect = static_cast<unsigned short>(FDatabase->SQLDialect());
    ISC_STATUS result = isc_dsql_fetch(status, &FHandle, dialect, FOut->Get());
    // A successful reopening leaves a fresh cursor, so the second fetch reads the first row.
    if (result != 0 && result != 100 && ReopenReadWrite(status))
        result = isc_dsql_fetch(status, &FHandle, dialect, FOut->Get());
    // The first fetch uses up the chance to repeat, whatever its outcome: a later repetition would
    // deliver rows twice.
    if (FReadWriteRetry) {
        FReadWriteRetry = false;
        FRetryParams.clear();
        FRetryNames.clear();
    }
    if (result == 100)
        return false;
    if (result != 0) {
        if (abandonOnError)
            AbandonCursor();
        // The status still holds the error of the fetch, because ReleaseCursor closes the cursor
        // with a vector of its own.
        RaiseFBError(status, kFetchFailed);
    }
    return true;
}

// Before the first row only, and only for the refusal of a read-only
// transaction: nothing has been read or written yet.
bool TFBStatement::ReopenReadWrite(const intptr_t *status)
{
    if (!FReadWriteRetry || !FOwnTransaction || !FBHasCode(status, isc_read_only_trans))
        return false;
    const QVariantList params = std::move(FRetryParams);
    const QStringList names = std::move(FRetryNames);
    ReleaseCursor();
    EndOwnTransaction(false);
    // Makes Execute start its transaction read-write and keeps it from arming the retry again, so
    // the statement is repeated once at most.
    FForceReadWrite = true;
    TOnError reset([this] { FForceReadWrite = false; });
    Execute(params, names);
    FForceReadWrite = false;
    return true;
}

// A cursor that failed is given up, and the transaction it ran in alone.
void TFBStatement::AbandonCursor()
{
    ReleaseCursor();
    EndOwnTransaction(false);
}

bool TFBStatement::FetchFromCursor(std::vector<QVariant> &values)
{
    if (!FetchCursorRow(false))
        return false;
    ReadRow(values, *FCursorTransaction);
    return true;
}

std::unique_ptr<TFBRowPacker> TFBStatement::MakeRowPacker() const
{
    // Null tells the caller that these columns cannot be packed and the rows have to be fetched as
    // values.
    return TFBRowPacker::CanPack(*FOut) ? std::make_unique<TFBRowPacker>(*FOut) : nullptr;
}

bool TFBStatement::Fetch(std::vector<QVariant> &values)
{
    const char *record = nullptr;
    return FetchNext(nullptr, nullptr, record, values);
}

bool TFBStatement::FetchPacked(const TFBRowPacker &packer, TRecordArena &arena, const char *&record,
                               std::vector<QVariant> &values)
{
    return FetchNext(&packer, &arena, record, values);
}

// Serves queued rows first, then a stored error, then the open cursor, so rows saved from an
// ending transaction arrive in order before the failure that cut them short. When it answers true,
// a non-null record is a packed row; otherwise the row is in values.
bool TFBStatement::FetchNext(const TFBRowPacker *packer, TRecordArena *arena, const char *&record,
                             std::vector<QVariant> &values)
{
    record = nullptr;
    if (!FPending.empty()) {
        values = std::move(FPending.front());
        FPending.pop_front();
        return true;
    }
    if (FPendingError) {
        // Copied before the reset destroys it. The error is thrown once; with the cursor already
        // released, the next call answers false.
        const EDatabaseError error = *FPendingError;
        FPendingError.reset();
        throw error;
    }
    if (!FCursorOpen)
        return false;
    // No guard around every row of a packed read: the fetch gives up the
    // cursor itself when it fails, and packing only copies bytes.
    if (!FetchCursorRow(true)) {
        ReleaseCursor();
        EndCursorTransaction();
        return false;
    }
    const TFBBlobContext context{FDatabase->Handle(), FCursorTransaction->Handle()};
    if (packer && !packer->ReadsBlobs()) {
        record = packer->Pack(*FOut, *arena, context);
        return true;
    }
    // Reading the values may read blobs, which can fail.
    TOnError end([this] { AbandonCursor(); });
    // A row too large to pack comes as values.
    if (packer && (record = packer->Pack(*FOut, *arena, context)))
        return true;
    ReadRow(values, *FCursorTransaction);
    return true;
}

// A read of many rows packs them here in one loop, not one call through
// FetchNext per row. Without blobs a row packs whole (CanPack) and cannot fail.
void TFBStatement::FetchPackedRows(const TFBRowPacker &packer, TRecordArena &arena, const char **records,
                                   int capacity, int &count)
{
    count = 0;
    // Zero rows need not mean the end: with queued rows, a stored error or blob columns this loop
    // steps aside, and FetchNext has to deliver.
    if (!FPending.empty() || FPendingError || !FCursorOpen || packer.ReadsBlobs())
        return;
    while (count < capacity) {
        // At the end, count holds the rows packed so far: with 10 rows left and a capacity of 64
        // it is 10.
        if (!FetchCursorRow(true)) {
            ReleaseCursor();
            EndCursorTransaction();
            return;
        }
        records[count++] = packer.Pack(*FOut, arena, {FDatabase->Handle(), FCursorTransaction->Handle()});
    }
}

void TFBStatement::ReleaseCursor()
{
    if (!FCursorOpen)
        return;
    // The state is cleared first and the call's result ignored, so the cursor counts as closed in
    // any case. DSQL_close ends the cursor alone; the statement stays prepared for the next
    // Execute.
    FCursorOpen = false;
    FCursorTransaction = nullptr;
    ISC_STATUS_ARRAY status{};
    if (FDatabase && FDatabase->Connected())
        isc_dsql_free_statement(status, &FHandle, DSQL_close);
}

void TFBStatement::EndCursorTransaction()
{
    // The cursor's rows are read; a failing commit (a dead connection) has
    // nothing left to lose.
    try {
        EndOwnTransaction(true);
    } catch (const EDatabaseError &) {
    }
}

void TFBStatement::CloseCursor()
{
    FPending.clear();
    FPendingError.reset();
    ReleaseCursor();
    EndCursorTransaction();
}

// ---- events of the database ---------------------------------------------------------

void TFBStatement::DefaultTransactionEnding()
{
    // A cursor in an own or a separate read transaction is not touched by the end of the default
    // one.
    if (!FCursorOpen || FCursorTransaction != &FDatabase->DefaultTransaction())
        return;
    // The server closes the cursor with its transaction: read the rest now.
    for (;;) {
        std::vector<QVariant> row;
        try {
            if (!FetchFromCursor(row))
                break;
        } catch (const EDatabaseError &e) {
            // Kept instead of thrown, so that the transaction can end; FetchNext raises it after
            // the rows saved here.
            FPendingError = e;
            break;
        }
        FPending.push_back(std::move(row));
    }
    ReleaseCursor();
}

// Unlike Unprepare this keeps the descriptions of columns and parameters; the next Execute
// prepares again from FSQL.
void TFBStatement::ConnectionClosing()
{
    CloseCursor();
    DropHandle();
}

void TFBStatement::DatabaseDestroyed()
{
    ConnectionClosing();
    FHandle = 0;
    // With the pointer cleared, the destructor no longer tries to sign off from a database that is
    // gone.
    FDatabase = nullptr;
}
