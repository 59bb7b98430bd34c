// provider_bench: how much the two access layers cost next to the bare
// Firebird client library.
//
// Each path gets a fresh embedded database in a temporary folder and does the
// same work: N single-row inserts of a small row (integer key, VARCHAR(40),
// NUMERIC(15,2), TIMESTAMP) with one prepared statement in one transaction,
// then one select that reads all rows back, every column touched (the
// texts are Windows-1252, one byte per character in every path; each path
// decodes them into text, as a program showing or comparing them must). The row
// values are made before the clock runs, so only binding, executing and
// reading are timed.
//
//   provider_bench [rows [path]]   rows default 100000; path "raw", "ibo",
//                                  "dbx" or "qt" runs that one alone (for a
//                                  profiler)
//
// The last line, Qt's Firebird driver used directly, is the floor under the
// DBExpress layer, which runs on that driver.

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

// What a full read must add up to: every column of every row.
struct TChecksum {
    qint64 Ids = 0, NameChars = 0, Cents = 0, Days = 0;
    bool operator==(const TChecksum &) const = default;
    void Add(qint64 id, qint64 nameChars, qint64 cents, qint64 day)
    {
        Ids += id;
        NameChars += nameChars;
        Cents += cents;
        Days += day;
    }
};

qint64 CentsOf(const TBcd &value)
{
    __int128 mantissa = value.Mantissa();
    for (int s = value.Scale(); s < 2; ++s)
        mantissa *= 10;
    for (int s = value.Scale(); s > 2; --s)
        mantissa /= 10;
    return qint64(mantissa);
}

struct TTimes {
    double Insert = 0, Fetch = 0;
    TChecksum Sum;
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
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

// ---- raw client library ------------------------------------------------------------

TTimes RunRaw(const QString &path, const std::vector<TRow> &rows)
{
    TTimes times;
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    const QByteArray file = QFile::encodeName(path);
    const char dpb[] = {isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A',
                        isc_dpb_lc_ctype, 9, 'I', 'S', 'O', '8', '8', '5', '9', '_', '1'};
    isc_attach_database(status, short(file.size()), file.constData(), &db, short(sizeof dpb), dpb);
    CheckIsc(status, "attach");

    isc_tr_handle tr = 0;
    const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
    const auto start = std::chrono::steady_clock::now();
    isc_start_transaction(status, &tr, 1, &db, short(sizeof tpb), tpb);
    CheckIsc(status, "start");
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(status, &db, &stmt);
    CheckIsc(status, "allocate");
    isc_dsql_prepare(status, &tr, &stmt, 0, kInsert, SQL_DIALECT_V6, nullptr);
    CheckIsc(status, "prepare insert");
    TRawDa in(4);
    isc_dsql_describe_bind(status, &stmt, SQL_DIALECT_V6, in.Area);
    CheckIsc(status, "describe bind");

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
        isc_dsql_execute(status, &tr, &stmt, SQL_DIALECT_V6, in.Area);
        CheckIsc(status, "execute insert");
    }
    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    isc_commit_transaction(status, &tr);
    CheckIsc(status, "commit");
    times.Insert = Seconds(start);

    const auto fetchStart = std::chrono::steady_clock::now();
    isc_start_transaction(status, &tr, 1, &db, short(sizeof tpb), tpb);
    CheckIsc(status, "start");
    isc_dsql_allocate_statement(status, &db, &stmt);
    TRawDa out(4);
    isc_dsql_prepare(status, &tr, &stmt, 0, kSelect, SQL_DIALECT_V6, out.Area);
    CheckIsc(status, "prepare select");
    qint64 buffers[4][8] = {};
    short nulls[4] = {};
    for (int i = 0; i < 4; ++i) {
        out.Area->sqlvar[i].sqldata = reinterpret_cast<char *>(buffers[i]);
        out.Area->sqlvar[i].sqlind = &nulls[i];
    }
    isc_dsql_execute(status, &tr, &stmt, SQL_DIALECT_V6, nullptr);
    CheckIsc(status, "execute select");
    while (isc_dsql_fetch(status, &stmt, SQL_DIALECT_V6, out.Area) == 0) {
        ISC_LONG rowId;
        short nameLength;
        ISC_INT64 rowCents;
        ISC_TIMESTAMP rowStamp;
        std::memcpy(&rowId, buffers[0], sizeof rowId);
        std::memcpy(&nameLength, buffers[1], sizeof nameLength);
        std::memcpy(&rowCents, buffers[2], sizeof rowCents);
        std::memcpy(&rowStamp, buffers[3], sizeof rowStamp);
        // The text as the providers hand it over: decoded from Windows-1252.
        const QString rowName = FromAnsi(reinterpret_cast<const char *>(buffers[1]) + sizeof nameLength, nameLength);
        const QDate day = QDate::fromJulianDay(rowStamp.timestamp_date + kIscDateBase);
        times.Sum.Add(rowId, rowName.size(), rowCents, day.day());
    }
    CheckIsc(status, "fetch");
    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    isc_commit_transaction(status, &tr);
    times.Fetch = Seconds(fetchStart);
    isc_detach_database(status, &db);
    return times;
}

// ---- the providers -------------------------------------------------------------------

TTimes RunProvider(TZNDBProviderFactory &factory, const std::vector<TRow> &rows)
{
    TTimes times;
    const auto start = std::chrono::steady_clock::now();
    factory.StartTransaction();
    {
        std::unique_ptr<TZNDBQuery> insert = factory.GetZNDBQuery(QString::fromLatin1(kInsertNamed), false);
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
    factory.Commit();
    times.Insert = Seconds(start);

    const auto fetchStart = std::chrono::steady_clock::now();
    std::unique_ptr<TZNDBQuery> select = factory.GetZNDBQuery(QString::fromLatin1(kSelect), false);
    TDataSet &data = select->Dataset();
    data.Open();
    TField &id = data.FieldByName(QStringLiteral("ID"));
    TField &name = data.FieldByName(QStringLiteral("NAME"));
    TField &betrag = data.FieldByName(QStringLiteral("BETRAG"));
    TField &zeit = data.FieldByName(QStringLiteral("ZEIT"));
    for (; !data.Eof(); data.Next())
        times.Sum.Add(id.AsInteger(), name.AsString().size(), CentsOf(betrag.AsBcd()), zeit.AsSQLTimeStamp().Day);
    data.Close();
    times.Fetch = Seconds(fetchStart);
    return times;
}

TTimes RunIBObjects(const QString &path, const std::vector<TRow> &rows)
{
    TFBDatabase db;
    TZNDBIBOProviderFactory factory;
    factory.SetIBODatabase(&db);
    factory.Set_DBName(path);
    factory.Set_Username(QStringLiteral("SYSDBA"));
    factory.Open();
    return RunProvider(factory, rows);
}

TTimes RunDBExpress(const QString &path, const std::vector<TRow> &rows)
{
    TSQLConnection connection;
    TZNDBDBXProviderFactory factory;
    factory.SetSQLConnection(&connection);
    factory.Set_DBName(path);
    factory.Set_Username(QStringLiteral("SYSDBA"));
    factory.Open();
    return RunProvider(factory, rows);
}

// The bare Qt driver, used the way the DBExpress layer uses it: what is left
// between this and the DBExpress figures is the layer's own cost.
TTimes RunQtDirect(const QString &path, const std::vector<TRow> &rows)
{
    TTimes times;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("SYSDBA"));
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        const auto start = std::chrono::steady_clock::now();
        db.transaction();
        {
            QSqlQuery insert(db);
            if (!insert.prepare(QString::fromLatin1(kInsert)))
                throw std::runtime_error(insert.lastError().text().toStdString());
            for (const TRow &row : rows) {
                insert.bindValue(0, row.Id);
                insert.bindValue(1, QString::fromLatin1(row.NameAnsi));
                insert.bindValue(2, double(row.Cents) / 100);
                insert.bindValue(3, row.ZeitUtc);
                if (!insert.exec())
                    throw std::runtime_error(insert.lastError().text().toStdString());
            }
        }
        db.commit();
        times.Insert = Seconds(start);

        const auto fetchStart = std::chrono::steady_clock::now();
        {
            QSqlQuery select(db);
            select.setForwardOnly(true);
            if (!select.exec(QString::fromLatin1(kSelect)))
                throw std::runtime_error(select.lastError().text().toStdString());
            while (select.next())
                times.Sum.Add(select.value(0).toInt(), select.value(1).toString().size(),
                              std::llround(select.value(2).toDouble() * 100), select.value(3).toDateTime().date().day());
        }
        times.Fetch = Seconds(fetchStart);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return times;
}

void Print(const char *label, const TTimes &times, const TTimes &raw)
{
    std::printf("%-26s insert %8.3f s (%5.2fx)   fetch %8.3f s (%5.2fx)   total %8.3f s (%5.2fx)\n", label,
                times.Insert, times.Insert / raw.Insert, times.Fetch, times.Fetch / raw.Fetch,
                times.Insert + times.Fetch, (times.Insert + times.Fetch) / (raw.Insert + raw.Fetch));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("provider_bench");
    const int count = IntArgument(argc, argv, 1, 100000);
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (count <= 0) {
        std::fprintf(stderr, "usage: provider_bench [rows [raw|ibo|dbx|qt]]\n");
        return 2;
    }
    try {
        const TBenchFolder dir;
        const std::vector<TRow> rows = MakeRows(count);

        struct TPath {
            const char *Label;
            const char *Key;
            std::function<TTimes(const QString &, const std::vector<TRow> &)> Run;
        };
        const TPath paths[] = {{"raw libfbclient", "raw", RunRaw},
                               {"IBObjects (native)", "ibo", RunIBObjects},
                               {"DBExpress (Qt QIBASE)", "dbx", RunDBExpress},
                               {"bare Qt QIBASE (reference)", "qt", RunQtDirect}};
        std::vector<std::pair<const TPath *, TTimes>> results;
        for (const TPath &path : paths) {
            if (!only.isEmpty() && only != QLatin1String(path.Key))
                continue;
            const QString file = dir.FilePath(QStringLiteral("%1.fdb").arg(path.Key));
            CreateDatabase(file);
            results.emplace_back(&path, path.Run(file, rows));
        }
        std::printf("%d rows, one transaction; fetch = one select read to the end\n", count);
        for (const auto &[path, times] : results) {
            Print(path->Label, times, results.front().second);
            if (!(times.Sum == results.front().second.Sum))
                std::printf("  !! %s read other values than the raw path\n", path->Label);
        }
        // The DBExpress layer's own cost: next to the driver it runs on.
        const auto timesOf = [&results](const char *key) -> const TTimes * {
            for (const auto &[path, times] : results)
                if (std::strcmp(path->Key, key) == 0)
                    return &times;
            return nullptr;
        };
        if (const TTimes *dbx = timesOf("dbx"), *qt = timesOf("qt"); dbx && qt)
            std::printf("DBExpress next to bare Qt: insert %.2fx   fetch %.2fx\n", dbx->Insert / qt->Insert,
                        dbx->Fetch / qt->Fetch);
    } catch (const Exception &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
