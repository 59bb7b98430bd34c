// atrpos_bench: what the plain position object costs next to prepared
// statements on the same connection, for the editor's daily work on one
// large document.
//
// A company database is built once; each round gets a fresh document with
// 500 positions (written before the clock runs). Then, side by side in one
// run, each path does the same work in one transaction:
//   - load the document's positions in POS order (every column read);
//   - change every line (quantity, price, description) and write it;
//   - insert 500 further lines.
// The object path is TQAtrpos linked to the document, on the layer chosen;
// the floor is the bare client library on a connection of its own, with a
// select, an update and an insert prepared once. Through DBExpress a third
// side does the same with plain QSqlQuery statements on a Qt SQL connection
// of its own: the layer is printed against it too, as no path through Qt's
// driver gets below what the driver itself costs. The sides take turns over
// the rounds; the medians are printed per step (load, change, insert,
// commit) with the ratio of the totals (goal: within 2x of the floor on
// either layer). The commit waits for the disk and varies most from run to
// run. The result of a side is its document's positions afterwards
// (position, article, description, quantity, prices, tax rate).
//
//   atrpos_bench [rounds [IBObjects|DBExpress]]   rounds default 5

#include "benchcompany.h"
#include "benchqtsql.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"

#include "base/bcd.h"
#include "base/exceptions.h"
#include "base/verove.h"
#include "db/dataset.h"
#include "db/znprovider.h"
#include "model/btobj.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kLines = 500;

// A new sales document with kLines positions; its record number.
int NewDocument(TZNDBProvider &provider, int number)
{
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    auftrag->AutoTransaction = true;
    auftrag->OpenEmpty();
    auftrag->Insert();
    auftrag->Set_AUFTRAGNR(ToRight(QString::number(number), 12));
    auftrag->Post();
    const int lfdnr = auftrag->Get_LFDNR();
    std::unique_ptr<TZNDBQuery> insert = provider.GetZNDBQuery(
        QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELNR, BEZEICHNUNG, MENGE, EPREIS, "
                       "GPREIS, STEUERSATZ, POSITIONBUCHEN, POSITIONANZEIGEN, PREISANZEIGEN) values "
                       "(gen_id(GEN_LFDNR, 1), :AUFTRAGLFDNR, :POS, 'Pos', :ARTIKELNR, :BEZEICHNUNG, 1, 9.95, 9.95, "
                       "' 1', 'J', 'J', 'J')"),
        false);
    insert->Set_Prepared(true);
    provider.StartTransaction();
    for (int pos = 1; pos <= kLines; ++pos) {
        insert->Params().ParamByName(QStringLiteral("AUFTRAGLFDNR")).SetAsInteger(lfdnr);
        insert->Params().ParamByName(QStringLiteral("POS")).SetAsInteger(pos);
        insert->Params().ParamByName(QStringLiteral("ARTIKELNR")).SetAsString(QStringLiteral("A-%1").arg(pos));
        insert->Params().ParamByName(QStringLiteral("BEZEICHNUNG")).SetAsString(QStringLiteral("Artikel %1").arg(pos));
        insert->ExecSQL();
    }
    provider.Commit();
    return lfdnr;
}

// The statements of the floors, with positional parameters.
const char *const kSelectSQL = "select * from ATRPOS where AUFTRAGLFDNR = ? order by POS";
const char *const kUpdateSQL = "update ATRPOS set MENGE = ?, EPREIS = ?, BEZEICHNUNG = ? where LFDNR = ?";
const char *const kInsertSQL =
    "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELNR, BEZEICHNUNG, MENGE, EPREIS, STEUERSATZ, "
    "POSITIONBUCHEN, POSITIONANZEIGEN, PREISANZEIGEN) values (gen_id(GEN_LFDNR, 1), ?, ?, 'Pos', ?, ?, ?, ?, ' 1', "
    "'J', 'J', 'J')";

const TBcd kMenge = TBcd::Parse(QStringLiteral("2.5"));
const TBcd kPreis = TBcd::Parse(QStringLiteral("12.34"));

// Through the plain position object, as the positions tree does.
void ObjectPath(TBenchRun &run, int lfdnr)
{
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    if (!auftrag->OpenLfdnr(lfdnr))
        throw std::runtime_error("document missing");
    TZNObjHandle<TQAtrpos> positionen = TQAtrpos::GetObjHandle();
    positionen->Set_LinkAtrBst(auftrag.get());
    positionen->StartTransaction();
    positionen->Open();
    run.Lap("load");
    for (positionen->First(); !positionen->Eof(); positionen->Next()) {
        positionen->Edit();
        positionen->Set_BCD_MENGE(kMenge);
        positionen->Set_BCD_EPREIS(kPreis);
        positionen->Set_BEZEICHNUNG(positionen->Get_BEZEICHNUNG() + QStringLiteral(" neu"));
        positionen->Post();
    }
    run.Lap("change");
    for (int pos = kLines + 1; pos <= 2 * kLines; ++pos) {
        positionen->Insert();
        positionen->Set_AUFTRAGLFDNR(lfdnr);
        positionen->Set_POS(pos);
        positionen->Set_ARTIKELNR(QStringLiteral("B-%1").arg(pos));
        positionen->Set_BEZEICHNUNG(QStringLiteral("Zusatz %1").arg(pos));
        positionen->Set_BCD_MENGE(kMenge);
        positionen->Set_BCD_EPREIS(kPreis);
        positionen->Set_STEUERSATZ(QStringLiteral(" 1"));
        positionen->Post();
    }
    run.Lap("insert");
    positionen->Commit();
    run.Lap("commit");
}

// A parameter area of the client library with typed values bound by the caller.
class TRawParams {
public:
    explicit TRawParams(int count) : FDa(count) { FDa.Area->sqld = short(count); }
    XSQLDA *Area() const { return FDa.Area; }
    void Bind(int index, short type, short length, void *data, short scale = 0)
    {
        XSQLVAR &v = FDa.Area->sqlvar[index];
        v.sqltype = type;
        v.sqllen = length;
        v.sqlscale = scale;
        v.sqldata = static_cast<char *>(data);
    }

private:
    TRawDa FDa;
};

// A VARCHAR parameter's buffer.
struct TRawVarchar {
    short Length = 0;
    char Text[64] = {};
    void Set(const QByteArray &bytes)
    {
        Length = short(std::min<qsizetype>(bytes.size(), sizeof Text));
        std::memcpy(Text, bytes.constData(), size_t(Length));
    }
};

// The same work through the bare client library: its own connection, the
// statements prepared once.
class TRawPath {
public:
    explicit TRawPath(const QString &file) : FConnection(file)
    {
        FConnection.Start();
        FSelect = FConnection.Prepare(kSelectSQL, FColumns.Area);
        FColumnsRead = std::make_unique<TRawDa>(FColumns.Area->sqld);
        FConnection.Describe(FSelect, FColumnsRead->Area);
        FBuffers.resize(size_t(FColumnsRead->Area->sqld));
        FNulls.resize(FBuffers.size());
        for (size_t i = 0; i < FBuffers.size(); ++i) {
            XSQLVAR &v = FColumnsRead->Area->sqlvar[i];
            FBuffers[i].resize(size_t(v.sqllen) + 2);
            v.sqldata = FBuffers[i].data();
            v.sqlind = &FNulls[i];
            const QByteArray name(v.sqlname, v.sqlname_length);
            if (name == "LFDNR")
                FKeyColumn = int(i);
            else if (name == "BEZEICHNUNG")
                FTextColumn = int(i);
        }
        FSelectIn.Bind(0, SQL_LONG, 4, &FDocument);
        FUpdate = FConnection.Prepare(kUpdateSQL, nullptr);
        FUpdateIn.Bind(0, SQL_INT64, 8, &FMenge, -6);
        FUpdateIn.Bind(1, SQL_INT64, 8, &FPreis, -6);
        FUpdateIn.Bind(2, SQL_VARYING, sizeof FText.Text, &FText);
        FUpdateIn.Bind(3, SQL_LONG, 4, &FKey);
        FInsert = FConnection.Prepare(kInsertSQL, nullptr);
        FInsertIn.Bind(0, SQL_LONG, 4, &FDocument);
        FInsertIn.Bind(1, SQL_LONG, 4, &FPos);
        FInsertIn.Bind(2, SQL_VARYING, sizeof FArtikel.Text, &FArtikel);
        FInsertIn.Bind(3, SQL_VARYING, sizeof FText.Text, &FText);
        FInsertIn.Bind(4, SQL_INT64, 8, &FMenge, -6);
        FInsertIn.Bind(5, SQL_INT64, 8, &FPreis, -6);
        FConnection.Commit();
    }

    void Run(TBenchRun &run, int lfdnr)
    {
        FConnection.Start();
        FDocument = lfdnr;
        FConnection.Execute(FSelect, FSelectIn.Area());
        std::vector<std::pair<ISC_LONG, QByteArray>> lines;
        while (FConnection.Fetch(FSelect, FColumnsRead->Area)) {
            ISC_LONG key = 0;
            std::memcpy(&key, FBuffers[size_t(FKeyColumn)].data(), sizeof key);
            short length = 0;
            const char *text = FBuffers[size_t(FTextColumn)].data();
            std::memcpy(&length, text, sizeof length);
            lines.emplace_back(key, FNulls[size_t(FTextColumn)] < 0 ? QByteArray() : QByteArray(text + 2, length));
        }
        FConnection.Close(FSelect);
        run.Lap("load");
        FMenge = kMengeScaled;
        FPreis = kPreisScaled;
        for (const auto &[key, text] : lines) {
            FKey = key;
            FText.Set(text + " neu");
            FConnection.Execute(FUpdate, FUpdateIn.Area());
        }
        run.Lap("change");
        for (int pos = kLines + 1; pos <= 2 * kLines; ++pos) {
            FPos = pos;
            FArtikel.Set("B-" + QByteArray::number(pos));
            FText.Set("Zusatz " + QByteArray::number(pos));
            FConnection.Execute(FInsert, FInsertIn.Area());
        }
        run.Lap("insert");
        FConnection.Commit();
        run.Lap("commit");
    }

private:
    static constexpr ISC_INT64 kMengeScaled = 2500000;   // 2.5 at scale 6
    static constexpr ISC_INT64 kPreisScaled = 12340000;  // 12.34 at scale 6

    TRawConnection FConnection;
    TRawDa FColumns{1};
    std::unique_ptr<TRawDa> FColumnsRead;
    std::vector<std::vector<char>> FBuffers;
    std::vector<short> FNulls;
    int FKeyColumn = -1, FTextColumn = -1;
    isc_stmt_handle FSelect = 0, FUpdate = 0, FInsert = 0;
    TRawParams FSelectIn{1}, FUpdateIn{4}, FInsertIn{6};
    ISC_LONG FDocument = 0, FKey = 0, FPos = 0;
    ISC_INT64 FMenge = 0, FPreis = 0;
    TRawVarchar FText, FArtikel;
};

// The same work through Qt SQL's Firebird driver alone: a connection of its
// own set up as the DBExpress layer sets up its one, plain QSqlQuery
// statements prepared in each run's transaction (the driver's statement
// holds the transaction it was first run in: it cannot outlive it), every
// column of every row read. What the DBExpress layer costs above the
// cheapest path through the same driver.
class TQtSqlPath {
public:
    explicit TQtSqlPath(const QString &file)
    {
        QSqlDatabase db = OpenBareQtSql(kConnection, file, kLayerConnectOptions);
        db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    }
    ~TQtSqlPath()
    {
        QSqlDatabase::database(kConnection, false).close();
        QSqlDatabase::removeDatabase(kConnection);
    }
    TQtSqlPath(const TQtSqlPath &) = delete;
    TQtSqlPath &operator=(const TQtSqlPath &) = delete;

    void Run(TBenchRun &run, int lfdnr)
    {
        QSqlDatabase db = QSqlDatabase::database(kConnection, false);
        if (!db.transaction())
            throw std::runtime_error(db.lastError().text().toStdString());
        {
            const std::vector<std::pair<int, QString>> lines = Load(db, lfdnr);
            run.Lap("load");
            Change(db, lines);
            run.Lap("change");
            Insert(db, lfdnr);
            run.Lap("insert");
        }
        if (!db.commit())
            throw std::runtime_error(db.lastError().text().toStdString());
        run.Lap("commit");
    }

private:
    static inline const QString kConnection = QStringLiteral("atrpos_qtsql");

    static QSqlQuery Prepared(const QSqlDatabase &db, const char *sql)
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.prepare(QString::fromLatin1(sql)))
            throw std::runtime_error(query.lastError().text().toStdString());
        return query;
    }
    static void Exec(QSqlQuery &query)
    {
        if (!query.exec())
            throw std::runtime_error(query.lastError().text().toStdString());
    }

    // Every column of the positions read; the key and the description kept.
    static std::vector<std::pair<int, QString>> Load(const QSqlDatabase &db, int lfdnr)
    {
        QSqlQuery select = Prepared(db, kSelectSQL);
        select.bindValue(0, lfdnr);
        Exec(select);
        const QSqlRecord record = select.record();
        const int key = record.indexOf(QStringLiteral("LFDNR"));
        const int text = record.indexOf(QStringLiteral("BEZEICHNUNG"));
        std::vector<std::pair<int, QString>> lines;
        std::vector<QVariant> row(size_t(record.count()));
        while (select.next()) {
            for (int i = 0; i < record.count(); ++i)
                row[size_t(i)] = select.value(i);
            lines.emplace_back(row[size_t(key)].toInt(), row[size_t(text)].toString());
        }
        return lines;
    }

    static void Change(const QSqlDatabase &db, const std::vector<std::pair<int, QString>> &lines)
    {
        QSqlQuery update = Prepared(db, kUpdateSQL);
        for (const auto &[key, text] : lines) {
            update.bindValue(0, kMenge.ToDouble());
            update.bindValue(1, kPreis.ToDouble());
            update.bindValue(2, text + QStringLiteral(" neu"));
            update.bindValue(3, key);
            Exec(update);
        }
    }

    static void Insert(const QSqlDatabase &db, int lfdnr)
    {
        QSqlQuery insert = Prepared(db, kInsertSQL);
        for (int pos = kLines + 1; pos <= 2 * kLines; ++pos) {
            insert.bindValue(0, lfdnr);
            insert.bindValue(1, pos);
            insert.bindValue(2, QStringLiteral("B-%1").arg(pos));
            insert.bindValue(3, QStringLiteral("Zusatz %1").arg(pos));
            insert.bindValue(4, kMenge.ToDouble());
            insert.bindValue(5, kPreis.ToDouble());
            Exec(insert);
        }
    }
};

// A side's result: its document's positions as they stand.
void DigestPositions(TRawSelect &raw, int lfdnr, TBenchDigest &digest)
{
    raw.Run("select POS, ARTIKELNR, BEZEICHNUNG, MENGE, EPREIS, GPREIS, STEUERSATZ from ATRPOS where AUFTRAGLFDNR = ? "
            "order by POS",
            {QByteArray::number(lfdnr)}, {.Digest = &digest});
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("atrpos_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "atrpos_bench", "rounds", 5, args))
        return 2;
    return RunBench("atrpos_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, args.Layer);
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        TRawPath raw(file);
        TRawSelect reader(file);
        int number = 0;
        TBench bench(args.Count);
        std::printf("atrpos_bench: through %s\n", qPrintable(args.Layer));
        const auto side = [&](const char *name, const std::function<void(TBenchRun &, int)> &work, double goal) {
            auto document = std::make_shared<int>(0);
            return TBenchSide{name,
                              [&reader, work, document](TBenchRun &run) {
                                  work(run, *document);
                                  if (run.Digest)
                                      DigestPositions(reader, *document, *run.Digest);
                              },
                              [&provider, &number, document] { *document = NewDocument(provider, ++number); }, goal};
        };
        std::vector<TBenchSide> sides{
            side("bare client library, prepared statements", [&](TBenchRun &run, int lfdnr) { raw.Run(run, lfdnr); },
                 0),
            side("TQAtrpos (link, POS order)", ObjectPath, 2.0)};
        // Over the Qt driver the layer is also set beside the driver alone.
        std::unique_ptr<TQtSqlPath> qtSql;
        if (args.Layer == QStringLiteral("DBExpress")) {
            qtSql = std::make_unique<TQtSqlPath>(file);
            sides.insert(sides.begin() + 1, side("bare Qt SQL (QIBASE), prepared statements",
                                                 [&](TBenchRun &run, int lfdnr) { qtSql->Run(run, lfdnr); }, 0));
        }
        const std::vector<TBenchTimes> times =
            bench.Compare(QStringLiteral("%1 positions loaded, changed and posted, %1 inserted, one transaction:")
                              .arg(kLines)
                              .toStdString(),
                          sides);
        if (qtSql && times.back().Total > 0)
            PrintRatios(sides.back().Name, times.back(), sides[1].Name, times[1]);
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
