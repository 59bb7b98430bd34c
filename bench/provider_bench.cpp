// provider_bench: how much the two access layers cost next to the bare
// Firebird client library.
//
// Two lines, each side on its own embedded database in a temporary folder:
//   - inserts: N single-row inserts of a small row (integer key, VARCHAR(40),
//     NUMERIC(15,2), TIMESTAMP) with one prepared statement in one
//     transaction, committed; each run starts on a fresh database, attached
//     before the clock runs. What each side wrote is read back and compared.
//   - fetch: one select that reads all rows back, every column touched (the
//     texts are Windows-1252, one byte per character in every path; each
//     path decodes them into text, as a program showing or comparing them
//     must), from a database filled once; prepare, execute and fetch are
//     timed, the attach is not. What each side read is compared.
// The row values are made before the clock runs, so only binding, executing
// and reading are timed. The bare Qt driver is the floor under the DBExpress
// layer, which runs on it: both ratios are printed.
//
//   provider_bench [rows [rounds]]   rows default 100000, rounds 5
//
// Goals: the native layer within 1.3x of the client library, the Qt layer
// within 1.2x of the bare Qt driver.

#include "benchqtsql.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/bcd.h"
#include "base/codepage.h"
#include "base/exceptions.h"
#include "db/fbdatabase.h"
#include "db/fbembedded.h"
#include "db/fbstatement.h"
#include "db/sqlconnection.h"
#include "db/sqltimestamp.h"
#include "db/znprovider.h"
#include "db/znproviderdbx.h"
#include "db/znprovideribo.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ibase.h>
#include <stdexcept>
#include <vector>

namespace {

const char *const kCreateTable = "CREATE TABLE BENCH (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), "
                                 "BETRAG NUMERIC(15,2), ZEIT TIMESTAMP)";
const char *const kInsert = "INSERT INTO BENCH (ID, NAME, BETRAG, ZEIT) VALUES (?, ?, ?, ?)";
const char *const kInsertNamed = "INSERT INTO BENCH (ID, NAME, BETRAG, ZEIT) VALUES (:ID, :NAME, :BETRAG, :ZEIT)";
const char *const kSelect = "SELECT ID, NAME, BETRAG, ZEIT FROM BENCH";

// ISC_DATE counts days from 17 Nov 1858 (Julian day 2400001).
constexpr qint64 kIscDateBase = 2400001;

struct TRow {
    int Id;
    QByteArray NameAnsi;  // for the raw path
    QString Name;         // for the providers
    qint64 Cents;         // the scaled integer of BETRAG
    TBcd Betrag;
    ISC_TIMESTAMP Stamp;
    TSQLTimeStamp Zeit;
    QDateTime ZeitUtc;    // for the bare Qt driver
};

std::vector<TRow> MakeRows(int count)
{
    std::vector<TRow> rows;
    rows.reserve(size_t(count));
    const QDate start(2024, 1, 1);
    for (int i = 1; i <= count; ++i) {
        TRow row;
        row.Id = i;
        row.Name = QStringLiteral("Artikel %1 Größe €").arg(i);
        row.NameAnsi = ToAnsi(row.Name);
        row.Cents = qint64(i) * 137 % 10000000 - 5000000;
        row.Betrag = TBcd::FromScaled(row.Cents, 2);
        const int seconds = 8 * 3600 + i;
        const QDate day = start.addDays(seconds / 86400);
        const int inDay = seconds % 86400;
        row.Stamp.timestamp_date = ISC_DATE(day.toJulianDay() - kIscDateBase);
        row.Stamp.timestamp_time = ISC_TIME(inDay) * 10000;
        row.Zeit = TSQLTimeStamp{day.year(), day.month(), day.day(), inDay / 3600, inDay / 60 % 60, inDay % 60, 0};
        row.ZeitUtc = QDateTime(day, QTime::fromMSecsSinceStartOfDay(inDay * 1000), QTimeZone::utc());
        rows.push_back(std::move(row));
    }
    return rows;
}

qint64 CentsOf(const TBcd &value)
{
    __int128 mantissa = value.Mantissa();
    for (int s = value.Scale(); s < 2; ++s)
        mantissa *= 10;
    for (int s = value.Scale(); s > 2; --s)
        mantissa /= 10;
    return qint64(mantissa);
}

// Forced writes off: the disk's flushes would swamp what is measured.
void CreateDatabase(const QString &path)
{
    QByteArray dpb(1, char(isc_dpb_version1));
    const auto add = [&dpb](char tag, const QByteArray &value) {
        dpb += tag;
        dpb += char(value.size());
        dpb += value;
    };
    add(isc_dpb_user_name, "SYSDBA");
    add(isc_dpb_set_db_charset, "ISO8859_1");
    add(isc_dpb_page_size, QByteArray("\x00\x20\x00\x00", 4)); // 8192, little-endian
    add(isc_dpb_force_write, QByteArray(1, '\0'));
    add(isc_dpb_sql_dialect, QByteArray("\x03\x00\x00\x00", 4));
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    const QByteArray file = QFile::encodeName(path);
    isc_create_database(status, short(file.size()), file.constData(), &db, short(dpb.size()), dpb.constData(), 0);
    CheckIsc(status, "create database");
    isc_detach_database(status, &db);

    TFBDatabase fb;
    fb.SetDatabaseName(path);
    fb.SetUserName(QStringLiteral("SYSDBA"));
    fb.Connect();
    fb.StartTransaction();
    TFBStatement table(&fb);
    table.Prepare(QString::fromLatin1(kCreateTable));
    table.Execute({});
    fb.Commit();
}

// ---- the sides -----------------------------------------------------------------------

// One side's connection to its database, made before the clock runs.
class TBenchPath {
public:
    virtual ~TBenchPath() = default;
    virtual void Attach(const QString &file) = 0;
    virtual void Detach() = 0;
    virtual void Insert(const std::vector<TRow> &rows) = 0;
    // Reads every row; with a digest, adds what it read.
    virtual void Fetch(TBenchDigest *digest) = 0;
};

void AddRow(TBenchDigest &digest, int id, const QString &name, const TBcd &betrag, const QVariant &zeit)
{
    digest.Add(id);
    digest.Add(name);
    digest.Add(QVariant::fromValue(betrag));
    digest.Add(zeit);
    digest.EndRow();
}

class TRawPath : public TBenchPath {
public:
    ~TRawPath() override { TRawPath::Detach(); }

    void Attach(const QString &file) override
    {
        Detach();
        RawAttach(file, FStatus, FDb);
    }
    void Detach() override
    {
        if (FDb)
            isc_detach_database(FStatus, &FDb);
        FDb = 0;
    }

    void Insert(const std::vector<TRow> &rows) override
    {
        Start();
        isc_stmt_handle stmt = 0;
        isc_dsql_allocate_statement(FStatus, &FDb, &stmt);
        CheckIsc(FStatus, "allocate");
        isc_dsql_prepare(FStatus, &FTr, &stmt, 0, kInsert, SQL_DIALECT_V6, nullptr);
        CheckIsc(FStatus, "prepare insert");
        TRawDa in(4);
        isc_dsql_describe_bind(FStatus, &stmt, SQL_DIALECT_V6, in.Area);
        CheckIsc(FStatus, "describe bind");
        ISC_LONG id = 0;
        struct {
            short Length;
            char Text[40];
        } name{};
        ISC_INT64 cents = 0;
        ISC_TIMESTAMP stamp{};
        XSQLVAR *v = in.Area->sqlvar;
        v[0].sqltype = SQL_LONG, v[0].sqllen = 4, v[0].sqlscale = 0, v[0].sqldata = reinterpret_cast<char *>(&id);
        v[1].sqltype = SQL_VARYING, v[1].sqllen = 40, v[1].sqldata = reinterpret_cast<char *>(&name);
        v[2].sqltype = SQL_INT64, v[2].sqllen = 8, v[2].sqlscale = -2, v[2].sqldata = reinterpret_cast<char *>(&cents);
        v[3].sqltype = SQL_TIMESTAMP, v[3].sqllen = 8, v[3].sqldata = reinterpret_cast<char *>(&stamp);
        for (const TRow &row : rows) {
            id = row.Id;
            name.Length = short(row.NameAnsi.size());
            std::memcpy(name.Text, row.NameAnsi.constData(), size_t(name.Length));
            cents = row.Cents;
            stamp = row.Stamp;
            isc_dsql_execute(FStatus, &FTr, &stmt, SQL_DIALECT_V6, in.Area);
            CheckIsc(FStatus, "execute insert");
        }
        isc_dsql_free_statement(FStatus, &stmt, DSQL_drop);
        Commit();
    }

    void Fetch(TBenchDigest *digest) override
    {
        Start(true);
        isc_stmt_handle stmt = 0;
        isc_dsql_allocate_statement(FStatus, &FDb, &stmt);
        TRawDa out(4);
        isc_dsql_prepare(FStatus, &FTr, &stmt, 0, kSelect, SQL_DIALECT_V6, out.Area);
        CheckIsc(FStatus, "prepare select");
        qint64 buffers[4][8] = {};
        short nulls[4] = {};
        for (int i = 0; i < 4; ++i) {
            out.Area->sqlvar[i].sqldata = reinterpret_cast<char *>(buffers[i]);
            out.Area->sqlvar[i].sqlind = &nulls[i];
        }
        isc_dsql_execute(FStatus, &FTr, &stmt, SQL_DIALECT_V6, nullptr);
        CheckIsc(FStatus, "execute select");
        while (isc_dsql_fetch(FStatus, &stmt, SQL_DIALECT_V6, out.Area) == 0) {
            ISC_LONG rowId;
            short nameLength;
            ISC_INT64 rowCents;
            ISC_TIMESTAMP rowStamp;
            std::memcpy(&rowId, buffers[0], sizeof rowId);
            std::memcpy(&nameLength, buffers[1], sizeof nameLength);
            std::memcpy(&rowCents, buffers[2], sizeof rowCents);
            std::memcpy(&rowStamp, buffers[3], sizeof rowStamp);
            // The text as the providers hand it over: decoded from Windows-1252.
            const QString rowName =
                FromAnsi(reinterpret_cast<const char *>(buffers[1]) + sizeof nameLength, nameLength);
            const QDate day = QDate::fromJulianDay(rowStamp.timestamp_date + kIscDateBase);
            FTouched += rowId + rowName.size() + rowCents + day.day();
            if (digest)
                AddRow(*digest, rowId, rowName, TBcd::FromScaled(rowCents, 2),
                       QDateTime(day, QTime::fromMSecsSinceStartOfDay(int(rowStamp.timestamp_time / 10))));
        }
        CheckIsc(FStatus, "fetch");
        isc_dsql_free_statement(FStatus, &stmt, DSQL_drop);
        Commit();
    }

private:
    // The select reads in a read-only transaction, as the native layer's
    // select outside a transaction does: both sides ask the engine alike.
    void Start(bool readOnly = false)
    {
        const char tpb[] = {isc_tpb_version3, char(readOnly ? isc_tpb_read : isc_tpb_write), isc_tpb_read_committed,
                            isc_tpb_rec_version, isc_tpb_nowait};
        isc_start_transaction(FStatus, &FTr, 1, &FDb, short(sizeof tpb), tpb);
        CheckIsc(FStatus, "start");
    }
    void Commit()
    {
        isc_commit_transaction(FStatus, &FTr);
        CheckIsc(FStatus, "commit");
    }

    ISC_STATUS_ARRAY FStatus{};
    isc_db_handle FDb = 0;
    isc_tr_handle FTr = 0;
    qint64 FTouched = 0;
};

// A provider of either layer, used the way the program uses it.
class TProviderPath : public TBenchPath {
public:
    explicit TProviderPath(bool native) : FNative(native) {}

    void Attach(const QString &file) override
    {
        Detach();
        if (FNative) {
            FDatabase = std::make_unique<TFBDatabase>();
            auto factory = std::make_unique<TZNDBIBOProviderFactory>();
            factory->SetIBODatabase(FDatabase.get());
            FFactory = std::move(factory);
        } else {
            FConnection = std::make_unique<TSQLConnection>();
            auto factory = std::make_unique<TZNDBDBXProviderFactory>();
            factory->SetSQLConnection(FConnection.get());
            FFactory = std::move(factory);
        }
        FFactory->Set_DBName(file);
        FFactory->Set_Username(QStringLiteral("SYSDBA"));
        FFactory->Open();
    }
    void Detach() override
    {
        FFactory.reset();
        FDatabase.reset();
        FConnection.reset();
    }

    void Insert(const std::vector<TRow> &rows) override
    {
        FFactory->StartTransaction();
        {
            std::unique_ptr<TZNDBQuery> insert = FFactory->GetZNDBQuery(QString::fromLatin1(kInsertNamed), false);
            insert->Set_Prepared(true);
            TParams &params = insert->Params();
            TParam &id = params.ParamByName(QStringLiteral("ID"));
            TParam &name = params.ParamByName(QStringLiteral("NAME"));
            TParam &betrag = params.ParamByName(QStringLiteral("BETRAG"));
            TParam &zeit = params.ParamByName(QStringLiteral("ZEIT"));
            for (const TRow &row : rows) {
                id.SetAsInteger(row.Id);
                name.SetAsString(row.Name);
                betrag.SetAsBcd(row.Betrag);
                zeit.SetAsSQLTimeStamp(row.Zeit);
                if (insert->ExecSQL() != 1)
                    throw std::runtime_error("insert did not write one row");
            }
        }
        FFactory->Commit();
    }

    void Fetch(TBenchDigest *digest) override
    {
        std::unique_ptr<TZNDBQuery> select = FFactory->GetZNDBQuery(QString::fromLatin1(kSelect), false);
        TDataSet &data = select->Dataset();
        data.Open();
        TField &id = data.FieldByName(QStringLiteral("ID"));
        TField &name = data.FieldByName(QStringLiteral("NAME"));
        TField &betrag = data.FieldByName(QStringLiteral("BETRAG"));
        TField &zeit = data.FieldByName(QStringLiteral("ZEIT"));
        for (; !data.Eof(); data.Next()) {
            const int rowId = id.AsInteger();
            const QString rowName = name.AsString();
            const TBcd rowBetrag = betrag.AsBcd();
            const TSQLTimeStamp rowZeit = zeit.AsSQLTimeStamp();
            FTouched += rowId + rowName.size() + CentsOf(rowBetrag) + rowZeit.Day;
            if (digest)
                AddRow(*digest, rowId, rowName, rowBetrag, QVariant::fromValue(rowZeit));
        }
        data.Close();
    }

private:
    bool FNative;
    std::unique_ptr<TFBDatabase> FDatabase;
    std::unique_ptr<TSQLConnection> FConnection;
    std::unique_ptr<TZNDBProviderFactory> FFactory;
    qint64 FTouched = 0;
};

// The bare Qt driver, used the way the DBExpress layer uses it: what is left
// between this and the DBExpress figures is the layer's own cost.
class TQtPath : public TBenchPath {
public:
    ~TQtPath() override { TQtPath::Detach(); }

    void Attach(const QString &file) override
    {
        Detach();
        OpenBareQtSql(kConnection, file);
    }

    void Insert(const std::vector<TRow> &rows) override
    {
        QSqlDatabase db = QSqlDatabase::database(kConnection, false);
        db.transaction();
        {
            QSqlQuery insert(db);
            if (!insert.prepare(QString::fromLatin1(kInsert)))
                throw std::runtime_error(insert.lastError().text().toStdString());
            for (const TRow &row : rows) {
                insert.bindValue(0, row.Id);
                // The driver passes characters up to 255 as they are: the
                // Windows-1252 bytes, as the DBExpress layer sends them.
                insert.bindValue(1, QString::fromLatin1(row.NameAnsi));
                insert.bindValue(2, double(row.Cents) / 100);
                insert.bindValue(3, row.ZeitUtc);
                if (!insert.exec())
                    throw std::runtime_error(insert.lastError().text().toStdString());
            }
        }
        db.commit();
    }

    void Fetch(TBenchDigest *digest) override
    {
        QSqlQuery select(QSqlDatabase::database(kConnection, false));
        select.setForwardOnly(true);
        if (!select.exec(QString::fromLatin1(kSelect)))
            throw std::runtime_error(select.lastError().text().toStdString());
        while (select.next()) {
            const int rowId = select.value(0).toInt();
            const QString rowName = select.value(1).toString();
            const qint64 cents = std::llround(select.value(2).toDouble() * 100);
            const QDateTime zeit = select.value(3).toDateTime();
            FTouched += rowId + rowName.size() + cents + zeit.date().day();
            if (digest)
                AddRow(*digest, rowId, FromAnsi(rowName.toLatin1()), TBcd::FromScaled(cents, 2),
                       QDateTime(zeit.date(), zeit.time()));
        }
    }

    void Detach() override
    {
        if (QSqlDatabase::contains(kConnection)) {
            QSqlDatabase::database(kConnection, false).close();
            QSqlDatabase::removeDatabase(kConnection);
        }
    }

private:
    static inline const QString kConnection = QStringLiteral("bench");
    qint64 FTouched = 0;
};

struct TPathCase {
    const char *Label;
    const char *Key;
    std::function<std::unique_ptr<TBenchPath>()> Make;
    double Goal; // next to the client library; 0: none
};

// What a side wrote, read back through the client library.
void DigestTable(const QString &file, TBenchDigest &digest)
{
    TRawPath reader;
    reader.Attach(file);
    reader.Fetch(&digest);
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("provider_bench");
    const int count = IntArgument(argc, argv, 1, 100000);
    const int rounds = IntArgument(argc, argv, 2, 5);
    if (count <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: provider_bench [rows [rounds]]\n");
        return 2;
    }
    return RunBench("provider_bench", [&] {
        const TBenchFolder dir;
        const std::vector<TRow> rows = MakeRows(count);
        const TPathCase cases[] = {
            {"raw libfbclient", "raw", [] { return std::make_unique<TRawPath>(); }, 0},
            {"IBObjects (native)", "ibo", [] { return std::make_unique<TProviderPath>(true); }, 1.3},
            {"DBExpress (Qt QIBASE)", "dbx", [] { return std::make_unique<TProviderPath>(false); }, 0},
            {"bare Qt QIBASE", "qt", [] { return std::make_unique<TQtPath>(); }, 0},
        };
        std::vector<std::unique_ptr<TBenchPath>> paths;
        for (const TPathCase &c : cases)
            paths.push_back(c.Make());
        TBench bench(rounds);
        std::printf("provider_bench: %d rows, %d rounds\n", count, bench.Rounds());

        // Inserts: every run into a fresh database of its own.
        std::vector<TBenchSide> inserts;
        for (size_t i = 0; i < paths.size(); ++i) {
            TBenchPath *path = paths[i].get();
            const QString file = dir.FilePath(QStringLiteral("%1-insert.fdb").arg(QLatin1String(cases[i].Key)));
            inserts.push_back({cases[i].Label,
                               [path, file, &rows](TBenchRun &run) {
                                   path->Insert(rows);
                                   if (run.Digest)
                                       DigestTable(file, *run.Digest);
                               },
                               [path, file] {
                                   path->Detach();
                                   QFile::remove(file);
                                   CreateDatabase(file);
                                   path->Attach(file);
                               },
                               cases[i].Goal});
        }
        const std::vector<TBenchTimes> inserted =
            bench.Compare(QStringLiteral("%1 inserts, one prepared statement, committed:").arg(count).toStdString(),
                          inserts);
        for (const auto &path : paths)
            path->Detach();

        // Fetch: every side reads the same database, filled once.
        const QString filled = dir.FilePath(QStringLiteral("fetch.fdb"));
        CreateDatabase(filled);
        {
            TRawPath writer;
            writer.Attach(filled);
            writer.Insert(rows);
        }
        std::vector<TBenchSide> fetches;
        for (size_t i = 0; i < paths.size(); ++i) {
            TBenchPath *path = paths[i].get();
            path->Attach(filled);
            fetches.push_back({cases[i].Label, [path](TBenchRun &run) { path->Fetch(run.Digest); }, {},
                               cases[i].Goal});
        }
        const std::vector<TBenchTimes> fetched = bench.Compare(
            QStringLiteral("one select of %1 rows read to the end, every column:").arg(count).toStdString(), fetches);
        paths.clear();

        // The Qt layer's own cost: next to the driver it runs on.
        const double insertRatio = inserted[2].Total / inserted[3].Total;
        const double fetchRatio = fetched[2].Total / fetched[3].Total;
        std::printf("DBExpress next to the bare Qt driver: insert %.2fx, fetch %.2fx (goal 1.2x: %s)\n", insertRatio,
                    fetchRatio, insertRatio <= 1.2 && fetchRatio <= 1.2 ? "met" : "MISSED");
        return bench.ExitCode();
    });
}
