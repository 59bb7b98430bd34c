// inventur_bench: the stock-taking's take-over and "alle &buchen" next to
// the bare client library running the same statements.
//
// A fresh embedded company gets A stock-keeping articles (default 10,000)
// and 2 stores, each article with a receipt in each store and its store
// stock rows, written in the engine by one block. Side by side
// (benchrounds.h: medians, load, the results compared):
//   - take-over: InventurArtikelUebernehmen (posting/inventuruebernahme.h)
//     for "- (Alle)" stores with the count taken from the stock, A x 2 rows
//     appended through the window's counting object, a transaction per 50
//     articles; raw: the articles' and the existing rows' select, then per
//     article and store the store's current stock and a prepared insert.
//   - booking: InventurAlleBuchen (posting/inventurbuchung.h) over those
//     rows, counted 1 below the stock on the reference date; raw: the store
//     stock rebuild (latest booking per article and store, an update each),
//     then per row the same reads (the current stock, the stock at the
//     count date and at the difference's date from the movements dated
//     later), the store stock, the two bookings, the article and the
//     counting row, a transaction per row.
// Each run starts from the same rows (restored untimed). Goal: within 2x.
//
// Booking commits once per row, as the program does: a run over all rows
// is bound by the disk's flushes on both sides; the third argument books
// the rows of that many articles only.
//
//   inventur_bench [articles [rounds [booked articles]]]   rounds default 3

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "db/prgdata.h"
#include "model/btobj_articles.h"
#include "model/inventurobj.h"
#include "model/modelclock.h"
#include "model/modelcontext.h"
#include "posting/inventurbuchung.h"
#include "posting/inventuruebernahme.h"
#include "schema/btglobalsmod.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QHash>
#include <QScopeGuard>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The article stock of 20 (2 x 10), set in FillCompany and again before each booking run, is
// written out for two stores, so a change here has to change those figures too.
constexpr int kStores = 2;

// Fixed numbers let later code address the rows: the stores are 900001 and 900002, the articles
// 1000001 upwards. An article's receipts run its total up in BESTANDNEU, 10 after the first store
// and 20 after the second, while BESTANDLAGERNEU is 10 in each. That agrees with ARTIKEL and
// LAGERBESTAND, which the sums of the booking rely on.
void FillCompany(TZNDBProvider &provider, int articles)
{
    // l goes back to 1 for each article: the loop over the stores leaves it at 3, and without the
    // reset no article would get a receipt or a stock row.
    provider.ExecDDLSQL(
        QStringLiteral("execute block as declare a integer = 1; declare l integer; begin "
                       "l = 1; while (l <= %2) do begin "
                       "insert into LAGER (LFDNR, LAGER) values (900000 + :l, 'Lager ' || :l); l = l + 1; end "
                       "while (a <= %1) do begin "
                       "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, BESTANDFUEHREN, BESTAND, "
                       "EKPREIS, LAGERLFDNR) values (1000000 + :a, 'I' || :a, 'Artikel ' || :a, ' 1', 'J', 20, 2.5, "
                       "900001); l = 1; while (l <= %2) do begin "
                       "insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BUCHUNGSDATUM, BEWEGUNG, "
                       "BESTANDNEU, BESTANDLAGERNEU) values (gen_id(GEN_LFDNR, 1), 1000000 + :a, 900000 + :l, 'AZ', "
                       "'2025-12-01', 10, 10 * :l, 10); "
                       "insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, BESTANDMINDEST) values "
                       "(gen_id(GEN_LFDNR, 1), 1000000 + :a, 900000 + :l, 10, 0); l = l + 1; end a = a + 1; end end")
            .arg(articles)
            .arg(kStores));
}

// A prepared statement of the bare client library whose values are bound
// as text and whose columns are read as text.
class TRawPrepared {
public:
    // columns is the number of selected columns, 0 for a statement that returns none; the output
    // area still gets one slot then. The input area takes up to 16 parameters; the longest
    // statement here has 10.
    TRawPrepared(TRawConnection &raw, const QByteArray &sql, int columns = 0)
        : FRaw(raw), FOut(std::max(columns, 1)), FIn(16)
    {
        FStatement = raw.Prepare(sql, FOut.Area);
        ISC_STATUS_ARRAY status{};
        isc_dsql_describe_bind(status, &FStatement, SQL_DIALECT_V6, FIn.Area);
        CheckIsc(status, "describe bind");
        FBuffers.resize(size_t(columns));
        FNulls.resize(size_t(columns));
        for (int i = 0; i < columns; ++i) {
            XSQLVAR &v = FOut.Area->sqlvar[i];
            // Asking for VARYING makes the client library convert numbers and dates to text. The
            // odd type code marks the column as nullable, so that NULL is reported through sqlind.
            // The 70 bytes below hold the two-byte length, up to 64 bytes of text and some spare.
            v.sqltype = SQL_VARYING + 1;
            v.sqllen = 64;
            FBuffers[size_t(i)].resize(70);
            v.sqldata = FBuffers[size_t(i)].data();
            v.sqlind = &FNulls[size_t(i)];
        }
    }
    // Dropping needs the connection, which therefore has to outlive this object; both raw
    // functions declare it before their statements.
    ~TRawPrepared() { FRaw.Drop(FStatement); }

    // The values go to the ? marks in order, and their number must match the statement. No
    // indicator is set, so a parameter cannot be NULL: an empty value arrives as an empty string.
    void Bind(const std::vector<QByteArray> &values)
    {
        FValues = values;
        for (size_t i = 0; i < FValues.size(); ++i) {
            XSQLVAR &v = FIn.Area->sqlvar[i];
            v.sqltype = SQL_TEXT;
            v.sqllen = short(FValues[i].size());
            v.sqldata = FValues[i].data();
            v.sqlind = nullptr;
        }
    }
    void Exec(const std::vector<QByteArray> &values = {})
    {
        Bind(values);
        FRaw.Execute(FStatement, values.empty() ? nullptr : FIn.Area);
    }
    // The rows' columns as text (NULL empty).
    std::vector<std::vector<QByteArray>> Rows(const std::vector<QByteArray> &values = {})
    {
        Exec(values);
        std::vector<std::vector<QByteArray>> rows;
        // Every row is fetched before the caller sees the first, so a caller may run other
        // statements or commit while it loops over the result.
        while (FRaw.Fetch(FStatement, FOut.Area)) {
            std::vector<QByteArray> row;
            for (size_t i = 0; i < FBuffers.size(); ++i) {
                // A VARYING buffer starts with its two-byte length; the text follows at offset 2
                // without a terminating zero. A negative indicator means NULL.
                const auto length = *reinterpret_cast<const short *>(FBuffers[i].data());
                row.push_back(FNulls[i] < 0 ? QByteArray() : QByteArray(FBuffers[i].data() + 2, length).trimmed());
            }
            rows.push_back(std::move(row));
        }
        // Closes the cursor only: the statement stays prepared and can be executed again, which it
        // could not be with its cursor open.
        FRaw.Close(FStatement);
        return rows;
    }
    // The first column of the first row, empty both for no row and for NULL. The statement needs
    // at least one column.
    QByteArray Value(const std::vector<QByteArray> &values = {})
    {
        const auto rows = Rows(values);
        return rows.empty() ? QByteArray() : rows.front().front();
    }

private:
    TRawConnection &FRaw;
    TRawDa FOut, FIn;
    isc_stmt_handle FStatement = 0;
    // Sized once in the constructor, as is FNulls: FOut points into both, so resizing either later
    // would leave it with stale addresses.
    std::vector<std::vector<char>> FBuffers;
    std::vector<short> FNulls;
    // Own copies of the bound values, since FIn points at their bytes until the statement has run.
    std::vector<QByteArray> FValues;
};

// NULL is read as an empty text, which is no number; "0" takes its place so that the value can be
// bound to a numeric column again.
QByteArray Dezimal(const QByteArray &text)
{
    return text.isEmpty() ? QByteArrayLiteral("0") : text;
}

// The take-over with the same statements.
void RawUebernehmen(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    std::vector<QByteArray> artikel, lager;
    {
        TRawPrepared select(raw, "select LFDNR from ARTIKEL where BESTANDFUEHREN='J' order by ARTIKELNR", 1);
        for (const auto &row : select.Rows())
            artikel.push_back(row[0]);
        TRawPrepared stores(raw, "select LFDNR from LAGER order by LAGER", 1);
        for (const auto &row : stores.Rows())
            lager.push_back(row[0]);
        TRawPrepared existing(raw, "select ARTIKELLFDNR, LAGERLFDNR from INVENTUR where STICHTAG>=? and STICHTAG<?", 2);
        // Read for the cost of the select alone: the result is dropped and no pair is skipped,
        // which works because INVENTUR is emptied before the run.
        existing.Rows({"2025-12-31", "2026-01-01"});
    }
    // LFDNR is drawn from a generator, so the highest one marks the latest booking of the article
    // in the store.
    TRawPrepared stand(raw, "select LFDNR, BESTANDLAGERNEU, BESTANDNEU from ARTBUCH where LFDNR=(select max(LFDNR) "
                            "from ARTBUCH where ARTIKELLFDNR=? and LAGERLFDNR=?)", 3);
    TRawPrepared insert(raw, "insert into INVENTUR (LFDNR, STICHTAG, GEBUCHT, ARTIKELLFDNR, LAGERLFDNR, "
                             "BESTANDINVENTUR, BESTANDSOLL, ERFASSTVON, ERFASSTAM) values (gen_id(GEN_LFDNR, 1), "
                             "'2025-12-31', 'N', ?, ?, ?, ?, 'TST', current_timestamp)");
    for (size_t i = 0; i < artikel.size(); ++i) {
        for (const QByteArray &l : lager) {
            const auto rows = stand.Rows({artikel[i], l});
            const QByteArray bestand = rows.empty() ? QByteArrayLiteral("0") : rows.front()[1];
            insert.Exec({artikel[i], l, bestand, bestand});
        }
        // The prepared statements are used on after the commit. With 120 articles the commits fall
        // after 50 and 100, and the one below the loop writes the last 20.
        if ((i + 1) % 50 == 0) {
            raw.Commit();
            raw.Start();
        }
    }
    raw.Commit();
}

// The booking of every counting row with the same statements.
void RawBuchen(const QString &file)
{
    TRawConnection raw(file);
    raw.Start();
    {
        // The rebuild's two selects; a store stock row is written where it differs.
        TRawPrepared latest(raw, "select B.ARTIKELLFDNR, B.LAGERLFDNR, B.BESTANDLAGERNEU from (select max(LFDNR) as "
                                 "LFDNR from ARTBUCH group by ARTIKELLFDNR, LAGERLFDNR) M join ARTBUCH B on "
                                 "B.LFDNR=M.LFDNR order by B.LFDNR", 3);
        TRawPrepared rows(raw, "select ARTIKELLFDNR, LAGERLFDNR, BESTAND from LAGERBESTAND", 3);
        QHash<QByteArray, double> bestand;
        for (const auto &row : rows.Rows())
            bestand.insert(row[0] + '/' + row[1], row[2].toDouble());
        TRawPrepared update(raw, "update LAGERBESTAND set BESTAND=? where ARTIKELLFDNR=? and LAGERLFDNR=?");
        // Bookings without a store are left out. A pair without a stock row yields -1, so even a
        // stock of 0 counts as different, and its update then matches no row. With the bench's
        // rows both values are 10 and nothing is written.
        for (const auto &row : latest.Rows())
            if (!row[1].isEmpty() && bestand.value(row[0] + '/' + row[1], -1) != row[2].toDouble())
                update.Exec({row[2], row[0], row[1]});
    }
    raw.Commit();
    raw.Start();
    std::vector<std::vector<QByteArray>> zeilen;
    {
        TRawPrepared liste(raw, "select LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTANDINVENTUR from INVENTUR where "
                                "GEBUCHT='N' order by LFDNR", 4);
        // Read in full before the loop, since the commit after each row would close a cursor still
        // open on the list. In the loop z[0] is the counting row, z[1] the article, z[2] the store
        // and z[3] the counted stock.
        zeilen = liste.Rows();
    }
    TRawPrepared ohne(raw, "delete from ARTBUCH where ARTIKELLFDNR=? and LAGERLFDNR is NULL");
    // RDB$DATABASE holds a single row, so a result row comes back even when the article has no
    // booking in the store; coalesce turns that case into 0.
    TRawPrepared neueste(raw, "select coalesce((select BESTANDLAGERNEU from ARTBUCH where LFDNR=(select max(LFDNR) "
                              "from ARTBUCH where ARTIKELLFDNR=? and LAGERLFDNR=?)), 0) from RDB$DATABASE", 1);
    // The current store stock less the movements dated after the day, in the store and in all stores.
    TRawPrepared amTag(raw, "select coalesce((select BESTANDLAGERNEU from ARTBUCH where LFDNR=(select max(LFDNR) from "
                            "ARTBUCH where ARTIKELLFDNR=? and LAGERLFDNR=?)), 0), (select coalesce(sum(BEWEGUNG), 0) "
                            "from ARTBUCH where ARTIKELLFDNR=? and LAGERLFDNR=? and BUCHUNGSDATUM>?), (select count(*) "
                            "from ARTBUCH where ARTIKELLFDNR=? and LAGERLFDNR=? and BUCHUNGSDATUM>?), (select "
                            "coalesce(sum(BEWEGUNG), 0) from ARTBUCH where ARTIKELLFDNR=? and LAGERLFDNR is not null "
                            "and BUCHUNGSDATUM>?) from RDB$DATABASE", 4);
    TRawPrepared lagerZeile(raw, "select LFDNR, BESTAND, BESTANDMINDEST from LAGERBESTAND where ARTIKELLFDNR=? and "
                                 "LAGERLFDNR=?", 3);
    TRawPrepared lagerSetzen(raw, "update LAGERBESTAND set BESTAND=?, GEAENDERTAM=current_timestamp, "
                                  "GEAENDERTVON='TST' where LFDNR=?");
    TRawPrepared summe(raw, "select BESTAND from LAGERBESTAND where ARTIKELLFDNR=?", 1);
    TRawPrepared ekPreis(raw, "select EKPREIS from ARTIKEL where LFDNR=?", 1);
    TRawPrepared buchung(raw, "insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BUCHUNGSDATUM, "
                              "BEWEGUNG, BESTANDNEU, BESTANDLAGERNEU, EKPREIS, BEMERKUNG) values (gen_id(GEN_LFDNR, "
                              "1), ?, ?, 'Inv', ?, ?, ?, ?, ?, ?)");
    TRawPrepared artikel(raw, "update ARTIKEL set BESTAND=? where LFDNR=?");
    TRawPrepared zeile(raw, "update INVENTUR set BESTANDSOLL=?, GEBUCHT='J', GEAENDERTAM=current_timestamp, "
                            "GEAENDERTVON='TST' where LFDNR=?");
    for (const auto &z : zeilen) {
        ohne.Exec({z[1]});
        // Summed before lagerSetzen changes the store's row: the totals at both days are worked
        // back from the stock as it was before this booking.
        double vorher = 0;
        for (const auto &row : summe.Rows({z[1]}))
            vorher += row[0].toDouble();
        const double jetzt = neueste.Value({z[1], z[2]}).toDouble();
        // The ten values follow the marks of amTag: article and store for the current stock,
        // article, store and day for the sum and again for the count, article and day for the sum
        // over all stores. The count is read but not used below.
        const auto stand = [&](const QByteArray &tag) {
            return amTag.Rows({z[1], z[2], z[1], z[2], tag, z[1], z[2], tag, z[1], tag}).front();
        };
        // The end of the day is passed, so a booking dated on the day itself still belongs to its
        // stock and only later ones are taken off.
        const auto zt = stand("2025-12-31 23:59:59");
        const auto rt = stand("2026-03-15 23:59:59");
        const double sz = zt[0].toDouble() - zt[1].toDouble();
        // In an article's first row vorher is 10 + 10 = 20 and nothing is dated later, so sz is
        // 10, tz 20 and delta 9 - 10 = -1. In its second row vorher is 19, but the -1 booked for
        // the other store on 2026-03-15 lies after the reference date, so tz is 19 - (-1) = 20
        // again, while tr is 19.
        const double tz = vorher - zt[3].toDouble();
        const double sr = rt[0].toDouble() - rt[1].toDouble();
        const double tr = vorher - rt[3].toDouble();
        const double delta = z[3].toDouble() - sz;
        const auto lz = lagerZeile.Rows({z[1], z[2]});
        // The difference is added to the current stock instead of the count replacing it, so
        // movements after the reference date are kept: 10 - 1 = 9.
        lagerSetzen.Exec({QByteArray::number(jetzt + delta), lz.empty() ? "0" : lz.front()[0]});
        // Summed again after the update for the article's own stock: 9 + 10 = 19 after its first
        // row, 9 + 9 = 18 after its second.
        double gesamt = 0;
        for (const auto &row : summe.Rows({z[1]}))
            gesamt += row[0].toDouble();
        const QByteArray ek = Dezimal(ekPreis.Value({z[1]}));
        // This booking moves nothing and records the counted stock on the reference date; the next
        // one carries the difference, so it enters the sums once. Their order matters: the later
        // insert gets the higher LFDNR and is read as the store's current stock from then on.
        buchung.Exec({z[1], z[2], "2025-12-31", "0", QByteArray::number(tz + delta), z[3], ek,
                      "Inventurbestand vom 31.12.2025, Stichtag 31.12.2025"});
        buchung.Exec({z[1], z[2], "2026-03-15", QByteArray::number(delta), QByteArray::number(tr + delta),
                      QByteArray::number(sr + delta), ek, "Berechneter Bestand nach Inventur vom 31.12.2025."});
        artikel.Exec({QByteArray::number(gesamt), z[1]});
        zeile.Exec({QByteArray::number(sz), z[0]});
        raw.Commit();
        raw.Start();
    }
    raw.Commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("inventur_bench");
    const int articles = IntArgument(argc, argv, 1, 10000);
    if (articles < 1) {
        std::fprintf(stderr, "usage: inventur_bench [articles [rounds [booked articles]]]\n");
        return 2;
    }
    return RunBench("inventur_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        FillCompany(provider, articles);
        PrgData().BenutzerKuerzel = QStringLiteral("TST");
        CreateSetupStores(provider, QStringLiteral("TST"));
        CreateCompanyObjects(provider);
        // Runs when the lambda is left, by return or by exception, and before module, declared
        // earlier, is destroyed, so the company objects go while their database module still
        // exists.
        const auto frei = qScopeGuard([] {
            DestroyCompanyObjects();
            FreeSetupStores();
        });
        BTGLager().MustReload();
        // The day must match the 2026-03-15 written out in RawBuchen, because BUCHUNGSDATUM is
        // part of the compared result.
        TModelClockScope uhr([] { return QDateTime(QDate(2026, 3, 15), QTime(10, 30)); });
        TBench bench(IntArgument(argc, argv, 2, 3));
        const int rows = articles * kStores;
        // Kept between 1 and articles: 0 becomes 1, and 50000 with 10000 articles becomes 10000.
        // The take-over is not limited by it.
        const int gebuchteArtikel = std::clamp(IntArgument(argc, argv, 3, articles), 1, articles);
        const int buchungen = gebuchteArtikel * kStores;
        std::printf("inventur_bench: %d articles in %d stores, %d counting rows\n", articles, kStores, rows);

        TZNObjHandle<TInventur> liste = TInventur::GetObjHandle();
        liste->AutoLock = liste->AutoRefresh = liste->AutoTransaction = true;
        liste->DisableFetchDynamic();
        liste->Set_FltStichtag(QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
        TRawSelect reader(file);
        // With a digest the rows' contents are compared, otherwise only their number is checked,
        // 20000 for 10000 articles. LFDNR stays out of the digest and the sort is by article and
        // store, since the generator runs on and numbers the rows differently in each run.
        const auto inventur = [&](TBenchRun &run) {
            if (run.Digest)
                reader.Run("select ARTIKELLFDNR, LAGERLFDNR, BESTANDINVENTUR, BESTANDSOLL, GEBUCHT from INVENTUR "
                           "order by 1, 2",
                           {}, {.Digest = run.Digest});
            else if (reader.Run("select LFDNR from INVENTUR", {}) != rows)
                throw Exception(QStringLiteral("not every counting row"));
        };
        // The rows are deleted by SQL, past the list object, so it is closed and opened again to
        // start from the empty table.
        const auto leeren = [&] {
            provider.ExecDDLSQL(QStringLiteral("delete from INVENTUR"));
            liste->Close();
            liste->Open();
        };
        TInventurUebernahme auftrag;
        // The day and the count taken from the stock have to agree with what RawUebernehmen
        // inserts, and the day also with the filter set on liste.
        auftrag.Stichtag = QDateTime(QDate(2025, 12, 31), QTime(0, 0));
        auftrag.BestandUebernehmen = true;
        bench.Compare(QStringLiteral("take-over of %1 articles for 2 stores:").arg(articles).toStdString(),
                      {{"raw selects + prepared insert per row",
                        [&](TBenchRun &run) {
                            RawUebernehmen(file);
                            inventur(run);
                        },
                        leeren},
                       {"InventurArtikelUebernehmen",
                        [&](TBenchRun &run) {
                            InventurArtikelUebernehmen(auftrag, *liste);
                            inventur(run);
                        },
                        leeren, 2.0}});

        // The counts: 1 below the stock, on the reference date; each run starts from them unbooked.
        const auto offen = [&] {
            // With these bookings gone the receipt is again the latest booking of each pair, at
            // 10; left in place, they would start the next run from 9.
            provider.ExecDDLSQL(QStringLiteral("delete from ARTBUCH where BUCHUNGSART='Inv'"));
            provider.ExecDDLSQL(QStringLiteral("delete from INVENTUR"));
            // The fixed article numbers set the limit: 50 booked articles end at 1000050, which
            // gives 100 rows in two stores.
            provider.ExecDDLSQL(QStringLiteral(
                "insert into INVENTUR (LFDNR, STICHTAG, GEBUCHT, ZAEHLDATUM, ARTIKELLFDNR, LAGERLFDNR, BESTANDINVENTUR, "
                "BESTANDSOLL, ERFASSTVON, ERFASSTAM) select gen_id(GEN_LFDNR, 1), '2025-12-31', 'N', '2025-12-31', "
                "A.LFDNR, L.LFDNR, 9, 0, 'TST', '2026-01-02' from ARTIKEL A cross join LAGER L where A.LFDNR<=%1")
                                    .arg(1000000 + gebuchteArtikel));
            // Back to FillCompany's figures: a run leaves 9 in each booked store and 18 for the
            // article.
            provider.ExecDDLSQL(QStringLiteral("update LAGERBESTAND set BESTAND=10"));
            provider.ExecDDLSQL(QStringLiteral("update ARTIKEL set BESTAND=20"));
            liste->Close();
            // The same order as in RawBuchen, and it shows in the result: the store booked first
            // gets an article total of 19 in BESTANDNEU on the later date, the second 18.
            liste->OrderBy({&liste->FieldByName(QStringLiteral("LFDNR"))}, false);
            liste->Open();
        };
        const auto gebucht = [&](TBenchRun &run) {
            if (run.Digest)
                reader.Run("select ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSDATUM, BEWEGUNG, BESTANDNEU, BESTANDLAGERNEU from "
                           "ARTBUCH where BUCHUNGSART='Inv' order by 1, 2, 3",
                           {}, {.Digest = run.Digest});
        };
        bench.Compare(QStringLiteral("\"alle buchen\" of %1 counting rows:").arg(buchungen).toStdString(),
                      {{"raw rebuild + per row reads, bookings, updates", [&](TBenchRun &run) {
                            RawBuchen(file);
                            gebucht(run);
                        },
                        offen},
                       {"InventurAlleBuchen",
                        [&](TBenchRun &run) {
                            const TInventurBuchungErgebnis ergebnis = InventurAlleBuchen(*liste);
                            // Keeps a run that left rows unbooked from passing as a fast one, also
                            // when no digest is taken.
                            if (ergebnis.Gebucht != buchungen)
                                throw Exception(QStringLiteral("%1 rows booked").arg(ergebnis.Gebucht));
                            gebucht(run);
                        },
                        offen, 2.0}});
        // The list is released while the company objects still exist; frei destroys them as the
        // lambda ends.
        liste.reset();
        return bench.ExitCode();
    });
}
