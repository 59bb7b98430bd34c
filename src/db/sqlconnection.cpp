/*
 * Opens one Qt SQL connection to Firebird from a list of login parameters and runs explicit
 * transactions and plain statements over it. The registered clients hear before a transaction
 * ends, before the attachment closes and before the object goes, so that they can let go of their
 * statements while the driver can still release them. A serial number rises at open, start,
 * commit, rollback and close; a statement prepared under another number is stale. Statement and
 * transaction failures pass through ErrorOf, which words and traces them. Open must come before
 * all that reaches the server, while Close and Rollback do nothing when there is nothing to end.
 */
#include "db/sqlconnection.h"

#include "base/dberror.h"
#include "base/zndb.h"
#include "db/enginewait.h"
#include "db/fbdatabase.h"
#include "db/fbinprocess.h"
#include "db/sqldescribe.h"
#include "db/sqlerror.h"
#include "db/sqlvalues.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <memory>

namespace {

const QString kDriver = QStringLiteral("QIBASE");

QString NextConnectionName()
{
    // Atomic, so that connections made on several threads get different names. The first is
    // TessaroDBX1, and a number is not used again after its connection has gone.
    static std::atomic<int> counter{0};
    return QStringLiteral("TessaroDBX%1").arg(++counter);
}

// Qt's driver attaches on the caller's thread, which a hung engine would hold
// for ever: in this process the engine first answers an attach of our own
// within its wait limit (db/enginewait.h). That connection stays until the
// driver's is made, which then finds the database open. Any other error of
// it is left to the driver's own attach to report.
std::unique_ptr<TFBDatabase> EngineAnswers(const QString &database, const QString &user)
{
    if (!AttachesInProcess(database))
        return nullptr;
    auto probe = std::make_unique<TFBDatabase>();
    // The probe gets no password, just as Open hands the driver an empty one for an attach in this
    // process.
    probe->SetDatabaseName(database);
    probe->SetUserName(user);
    try {
        probe->Connect();
    } catch (const EEngineNoAnswer &) {
        // Caught ahead of the general error, so that an engine that does not answer ends Open
        // here, before the driver's own attach could hang on it.
        throw;
    } catch (const EDatabaseError &) {
        return nullptr;
    }
    return probe;
}

QString IsolationName(TTransIsolationLevel level)
{
    switch (level) {
    case TTransIsolationLevel::xilREADCOMMITTED: return QStringLiteral("READ COMMITTED");
    case TTransIsolationLevel::xilREPEATABLEREAD: return QStringLiteral("REPEATABLE READ");
    case TTransIsolationLevel::xilDIRTYREAD: return QStringLiteral("DIRTY READ");
    case TTransIsolationLevel::xilCUSTOM: return QStringLiteral("CUSTOM");
    }
    return QString();
}

// For the trace only. TransactionID 1 with xilREADCOMMITTED gives "Transaktion 1 (angefordert:
// READ COMMITTED; ...)"; the driver's mode is fixed text because the requested level does not
// reach it.
QString DescText(const TTransactionDesc &desc)
{
    return QStringLiteral("Transaktion %1 (angefordert: %2; Treiber: CONCURRENCY, WAIT)")
        .arg(desc.TransactionID)
        .arg(IsolationName(desc.IsolationLevel));
}

} // namespace

QString TraceCategoryName(int category)
{
    // The order must follow the values of TTraceCategory, as the number is the index: 4 gives
    // "Connect", while -1 and 11 lie outside and give an empty text.
    static const char *const names[] = {"Prepare", "Execute", "Error", "STMT", "Connect", "Transact",
                                        "Blob", "Misc", "Vendor", "DataIn", "DataOut"};
    if (category < 0 || category >= int(std::size(names)))
        return {};
    return QString::fromLatin1(names[category]);
}

TSQLConnection::TSQLConnection() : FConnectionName(NextConnectionName()) {}

TSQLConnection::~TSQLConnection()
{
    // An exception leaving a destructor would end the program.
    try {
        Close();
    } catch (const std::exception &) {
        // a connection that cannot close cleanly is dropped all the same
    }
    // A copy is walked, since a client may call RemoveClient from within the call and so change
    // FClients under the loop.
    const std::vector<TSQLConnectionClient *> clients = FClients;
    for (TSQLConnectionClient *client : clients)
        client->ConnectionDestroying(*this);
    FClients.clear();
    if (FDatabase.isValid()) {
        // Qt wants no handle left on a connection when its name is removed, so the member is
        // emptied first.
        FDatabase = QSqlDatabase();
        QSqlDatabase::removeDatabase(FConnectionName);
    }
}

bool TSQLConnection::Connected() const
{
    return FDatabase.isValid() && FDatabase.isOpen();
}

void TSQLConnection::CheckConnected() const
{
    if (!Connected())
        throw EDatabaseError(QStringLiteral("Die Verbindung zur Datenbank ist nicht geöffnet"));
}

void TSQLConnection::Open()
{
    // Changed parameters have no effect on an open connection; they count from the next Open after
    // a Close.
    if (Connected())
        return;
    const QString database = DatabaseName();
    if (database.isEmpty())
        throw EDatabaseError(QStringLiteral("Es ist keine Datenbank angegeben"));
    // The registration with Qt outlives Close and a failed attach, so a later Open uses it again
    // under the same name.
    if (!FDatabase.isValid()) {
        FDatabase = QSqlDatabase::addDatabase(kDriver, FConnectionName);
        if (!FDatabase.isValid()) {
            // Qt registers the name even when the driver is missing; it is taken out again so that
            // the next Open starts afresh.
            FDatabase = QSqlDatabase();
            QSqlDatabase::removeDatabase(FConnectionName);
            throw EDatabaseError(QStringLiteral("Der Firebird-Treiber von Qt SQL (QIBASE) ist nicht installiert"));
        }
    }
    const QString user = FParams.Values(QStringLiteral("User_Name"));
    FDatabase.setDatabaseName(database);
    FDatabase.setUserName(user);
    FDatabase.setPassword(AttachesInProcess(database) ? QString() : FParams.Values(QStringLiteral("Password")));
    // Qt 6.4 attaches with UTF8 whatever this option says; the text
    // conversion of sqlvalues.h makes up for it.
    QString options = QStringLiteral("ISC_DPB_LC_CTYPE=ISO8859_1");
    const QString role = FParams.Values(QStringLiteral("RoleName"));
    if (!role.isEmpty())
        options += QStringLiteral(";ISC_DPB_SQL_ROLE_NAME=") + role;
    FDatabase.setConnectOptions(options);
    // Decimals arrive as double and are made exact by sqlvalues.h.
    FDatabase.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    Trace(TTraceCategory::traceCONNECT, QStringLiteral("Verbinden mit %1 als %2").arg(database, user));
    // Held in a variable until Open returns: as a temporary it would detach at once, and the
    // driver would no longer find the database open.
    const auto answered = EngineAnswers(database, user);
    if (!FDatabase.open()) {
        const EDatabaseError error =
            DatabaseErrorOf(FDatabase.lastError(), QStringLiteral("Verbindung zur Datenbank %1 fehlgeschlagen").arg(database));
        Trace(TTraceCategory::traceERROR, error.Message());
        throw error;
    }
    FInTransaction = false;
    // Statements from an earlier attachment become stale, and the remembered precisions go too, as
    // the parameters may now name another database.
    ++FTransactionSerial;
    FPrecisions.clear();
}

void TSQLConnection::Close()
{
    if (!Connected())
        return;
    if (FInTransaction) {
        try {
            // An empty descriptor is enough, because Rollback uses it for the trace text alone.
            Rollback(TTransactionDesc{});
        } catch (const EDatabaseError &) {
            // the server drops the transaction with the attachment
        }
    }
    // Statements still open keep the attachment busy; they go first.
    const std::vector<TSQLConnectionClient *> clients = FClients;
    for (TSQLConnectionClient *client : clients)
        client->ConnectionClosing(*this);
    // The driver detaches on the thread it is called on: in this process,
    // on one of its own, within the engine's wait limit.
    if (AttachesInProcess(DatabaseName()))
        EndUnlessEngineAnswers(QStringLiteral("das Schließen der Datenbank %1").arg(DatabaseName()),
                               [database = FDatabase]() mutable { database.close(); });
    else
        FDatabase.close();
    FInTransaction = false;
    // With a transaction open the serial rises twice, say from 7 to 8 in Rollback and to 9 here.
    // Only the difference counts, not its size.
    ++FTransactionSerial;
    Trace(TTraceCategory::traceCONNECT, QStringLiteral("Verbindung zu %1 getrennt").arg(DatabaseName()));
}

void TSQLConnection::StartTransaction(const TTransactionDesc &desc)
{
    CheckConnected();
    if (FInTransaction)
        throw EDatabaseError(QStringLiteral("Es ist bereits eine Transaktion aktiv"));
    Trace(TTraceCategory::traceTRANSACT, QStringLiteral("Start ") + DescText(desc));
    if (!FDatabase.transaction())
        throw ErrorOf(FDatabase.lastError(), QStringLiteral("Die Transaktion konnte nicht gestartet werden"));
    // Set only after the driver has agreed; a failed start leaves the flag and the serial as they
    // were.
    FInTransaction = true;
    ++FTransactionSerial;
}

void TSQLConnection::Commit(const TTransactionDesc &desc)
{
    CheckConnected();
    if (!FInTransaction)
        throw EDatabaseError(QStringLiteral("Es ist keine Transaktion aktiv"));
    Trace(TTraceCategory::traceTRANSACT, QStringLiteral("Commit ") + DescText(desc));
    // The clients are told while the transaction still lives, so that they can deal with cursors
    // the server is about to close.
    NotifyTransactionEnding();
    // The driver lets go of the transaction whether or not the server agrees.
    FInTransaction = false;
    ++FTransactionSerial;
    if (!FDatabase.commit()) {
        EDatabaseError error = ErrorOf(FDatabase.lastError(), QStringLiteral("Die Transaktion konnte nicht bestätigt werden"));
        // Marks the error as raised by the commit itself; the errors of StartTransaction and
        // Rollback do not carry this mark.
        error.SetAtCommit(true);
        throw error;
    }
}

// Unlike Commit, this returns quietly without a transaction, so clean-up code may call it without
// asking first.
void TSQLConnection::Rollback(const TTransactionDesc &desc)
{
    if (!Connected() || !FInTransaction)
        return; // nothing to take back
    Trace(TTraceCategory::traceTRANSACT, QStringLiteral("Rollback ") + DescText(desc));
    NotifyTransactionEnding();
    FInTransaction = false;
    ++FTransactionSerial;
    if (!FDatabase.rollback())
        throw ErrorOf(FDatabase.lastError(), QStringLiteral("Die Transaktion konnte nicht zurückgenommen werden"));
}

int TSQLConnection::ExecuteDirect(const QString &sql)
{
    CheckConnected();
    QSqlQuery query(FDatabase);
    query.setForwardOnly(true);
    Trace(TTraceCategory::traceQEXECUTE, TraceText(sql));
    // exec(text) hands the text to the server as it stands; prepare() would
    // turn ":NAME" inside procedure bodies into placeholders.
    if (!query.exec(ToDriverText(sql)))
        throw ErrorOf(query.lastError(), QStringLiteral("Fehler beim Ausführen der SQL-Anweisung"));
    // Only these kinds report a count. Qt gives -1 when it cannot tell the number, which becomes
    // 0; three updated rows give 3.
    switch (StatementKind(query)) {
    case TSQLStatementKind::skInsert:
    case TSQLStatementKind::skUpdate:
    case TSQLStatementKind::skDelete:
    case TSQLStatementKind::skExecProcedure:
        return std::max(0, query.numRowsAffected());
    default:
        return 0;
    }
}

void TSQLConnection::NotifyTransactionEnding()
{
    const std::vector<TSQLConnectionClient *> clients = FClients;
    for (TSQLConnectionClient *client : clients)
        client->TransactionEnding(*this);
}

// The pointer is not owned, and adding it twice still means one call per event. A client must
// remove itself before it is destroyed.
void TSQLConnection::AddClient(TSQLConnectionClient *client)
{
    if (std::find(FClients.begin(), FClients.end(), client) == FClients.end())
        FClients.push_back(client);
}

void TSQLConnection::RemoveClient(TSQLConnectionClient *client)
{
    FClients.erase(std::remove(FClients.begin(), FClients.end(), client), FClients.end());
}

QSqlDatabase TSQLConnection::Database() const
{
    CheckConnected();
    // The copy shares the same Qt connection, so holders must drop theirs by ConnectionDestroying,
    // before the name is removed.
    return FDatabase;
}

void TSQLConnection::Trace(TTraceCategory category, const QString &text) const
{
    if (OnTrace)
        OnTrace(category, text);
}

QString TSQLConnection::TraceText(const QString &sql)
{
    // CREATE/ALTER USER ... PASSWORD '...': the monitor writes into the diagnosis log.
    static const QRegularExpression password(QStringLiteral("(\\bPASSWORD\\s+)'(?:[^']|'')*'"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString text = sql;
    // A doubled quote belongs to the literal: PASSWORD 'a''b' becomes PASSWORD '***', with the
    // keyword and its spacing kept by the first group. The statement that runs is not touched.
    text.replace(password, QStringLiteral("\\1'***'"));
    return text;
}

EDatabaseError TSQLConnection::ErrorOf(const QSqlError &error, const QString &context) const
{
    EDatabaseError result = DatabaseErrorOf(error, context);
    // A lost connection matters more than the statement that noticed it, so the error is built
    // again from the same Qt error with the database's name as its context. The caller throws the
    // result.
    if (IsConnectionLostException(result))
        result = DatabaseErrorOf(error, QStringLiteral("Die Verbindung zur Datenbank %1 ist unterbrochen").arg(DatabaseName()));
    Trace(TTraceCategory::traceERROR, result.Message());
    return result;
}

int TSQLConnection::ColumnPrecision(const QString &relation, const QString &field)
{
    if (relation.isEmpty() || field.isEmpty() || !Connected())
        return 0;
    // The names must be spelled as the system tables store them, since the query compares them
    // exactly.
    const QString key = relation + u'.' + field;
    const auto cached = FPrecisions.constFind(key);
    if (cached != FPrecisions.constEnd())
        return *cached;
    QSqlQuery query(FDatabase);
    query.setForwardOnly(true);
    int precision = 0;
    if (query.prepare(QStringLiteral("select f.RDB$FIELD_PRECISION from RDB$RELATION_FIELDS r "
                                     "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                                     "where r.RDB$RELATION_NAME = ? and r.RDB$FIELD_NAME = ?"))) {
        query.addBindValue(relation);
        query.addBindValue(field);
        if (query.exec() && query.next())
            precision = query.value(0).toInt();
    }
    // A 0 is remembered as well, so a column without a declared precision costs one query per
    // attachment and not one per use.
    FPrecisions.insert(key, precision);
    return precision;
}

unsigned int TSQLConnection::EngineHandle() const
{
    if (!FDatabase.isValid() || !FDatabase.driver())
        return 0;
    // Qt's Firebird driver hands its isc_db_handle over as an unsigned integer.
    return FDatabase.driver()->handle().toUInt();
}
