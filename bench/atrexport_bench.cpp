// atrexport_bench: the order export next to the floor under it.
//
// A company database is built through the open sequence and filled with N
// sales documents of ten positions each, their customers and articles.
// Side by side in one run:
//   - the order export with the company's first default definition
//     (openTRANS) over every document into one file;
//   - the floor: keyed selects of the same rows through the bare client
//     library (the list of documents, then per document its row, its
//     customer, its positions and each position's article, every column
//     fetched, each statement prepared once) plus a bare write of the bytes
//     the export wrote.
// Each line is the median of the rounds.
//
//   atrexport_bench [documents [IBObjects|DBExpress [rounds]]]   documents
//                   default 1000, rounds 3
//
// Goal: the export within 3x of the floor.

#include "benchcompany.h"
#include "benchsupport.h"

#include "base/stringlist.h"
#include "db/znprovider.h"
#include "forms/atrexportmod.h"
#include "schema/orderexportdefaults.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kPositions = 10;

void InsertDocuments(TZNDBProvider &provider, int count)
{
    provider.ExecSQLWithTransaction(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= 100) do begin "
        "insert into ADRESSEN (LFDNR, ART, NR, VORNAME, NAME, NAME2, STRASSE, PLZ, ORT, LAND, TELEFON1, FAX, BANK, "
        "BLZ, BANKKTONR) values (:i, 'K', 10000 + :i, 'Anna', 'Müller ' || :i, 'Müller & Söhne GmbH', "
        "'Hauptstraße ' || :i, '50667', 'Köln', 'D', '0221 12345', '0221 12346', 'Bank & Co', '37050198', "
        "'123456'); i = i + 1; end "
        "i = 1; while (i <= 50) do begin "
        "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, MENGENEINHEIT) values (1000 + :i, 'A-' || :i, "
        "'Schraube <M' || :i || '>', 'Stück'); i = i + 1; end end"));
    provider.ExecSQLWithTransaction(
        QStringLiteral(
            "execute block as declare i integer = 1; declare p integer; begin "
            "while (i <= %1) do begin "
            "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, KUNDENLFDNR, KUNDENNR, VORNAME, NAME, "
            "NAME2, STRASSE, PLZ, ORT, LAND) values (10000 + :i, 'A', 4, lpad(4000 + :i, 12), "
            "dateadd(mod(:i, 300) day to date '2026-01-01'), mod(:i, 100) + 1, 10000 + mod(:i, 100) + 1, 'Hans', "
            "'Müller', 'Müller & Söhne', 'Weg <7>', '50667', 'Köln', 'D'); "
            "p = 1; while (p <= %2) do begin "
            "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, "
            "LIEFERANTARTIKELNR, MENGE, MENGENEINHEIT, EPREIS) values (100000 + :i * 100 + :p, 10000 + :i, :p, "
            "'Pos', 1000 + mod(:i + :p, 50) + 1, 'A-' || (mod(:i + :p, 50) + 1), 'Schraube & Mutter', 'L-' || :p, "
            "2.5, 'Stück', 12.5); p = p + 1; end "
            "i = i + 1; end end")
            .arg(count)
            .arg(kPositions));
}

// Statements of the bare client library, prepared once, each run for one
// key with every row and column fetched.
class TRawKeyedReader {
public:
    explicit TRawKeyedReader(const QString &file)
    {
        RawAttach(file, FStatus, FDb);
        const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                            isc_tpb_nowait};
        isc_start_transaction(FStatus, &FTr, 1, &FDb, short(sizeof tpb), tpb);
        CheckIsc(FStatus, "start");
    }
    ~TRawKeyedReader()
    {
        for (TStatement &statement : FStatements)
            isc_dsql_free_statement(FStatus, &statement.Handle, DSQL_drop);
        isc_commit_transaction(FStatus, &FTr);
        isc_detach_database(FStatus, &FDb);
    }
    TRawKeyedReader(const TRawKeyedReader &) = delete;
    TRawKeyedReader &operator=(const TRawKeyedReader &) = delete;

    // A statement with one integer parameter, or none; its number.
    int Prepare(const char *sql)
    {
        FStatements.emplace_back();
        TStatement &statement = FStatements.back();
        isc_dsql_allocate_statement(FStatus, &FDb, &statement.Handle);
        TRawDa probe(1);
        isc_dsql_prepare(FStatus, &FTr, &statement.Handle, 0, sql, SQL_DIALECT_V6, probe.Area);
        CheckIsc(FStatus, "prepare");
        statement.Columns = std::make_unique<TRawDa>(std::max<int>(1, probe.Area->sqld));
        isc_dsql_describe(FStatus, &statement.Handle, SQL_DIALECT_V6, statement.Columns->Area);
        CheckIsc(FStatus, "describe");
        XSQLDA &columns = *statement.Columns->Area;
        statement.Buffers.resize(size_t(columns.sqld));
        statement.Nulls.resize(size_t(columns.sqld));
        for (short i = 0; i < columns.sqld; ++i) {
            XSQLVAR &v = columns.sqlvar[i];
            statement.Buffers[size_t(i)].resize(size_t(v.sqllen) + 2);
            v.sqldata = statement.Buffers[size_t(i)].data();
            v.sqlind = &statement.Nulls[size_t(i)];
        }
        statement.Key = std::make_unique<TRawDa>(1);
        XSQLVAR &key = statement.Key->Area->sqlvar[0];
        statement.Key->Area->sqld = 1;
        key.sqltype = SQL_INT64;
        key.sqllen = sizeof(ISC_INT64);
        return int(FStatements.size()) - 1;
    }

    // Fetches the rows; the first column of each (an integer key) goes to keys.
    void Run(int number, qint64 key, std::vector<qint64> *keys = nullptr)
    {
        TStatement &statement = FStatements[size_t(number)];
        statement.KeyValue = key;
        // Here, not at preparing: the statements move while the list grows.
        statement.Key->Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&statement.KeyValue);
        isc_dsql_execute(FStatus, &FTr, &statement.Handle, SQL_DIALECT_V6, key != 0 ? statement.Key->Area : nullptr);
        CheckIsc(FStatus, "execute");
        XSQLDA &columns = *statement.Columns->Area;
        ISC_STATUS fetched = 0;
        while ((fetched = isc_dsql_fetch(FStatus, &statement.Handle, SQL_DIALECT_V6, &columns)) == 0)
            if (keys)
                keys->push_back(statement.Nulls[0] != 0 ? 0 : FirstInteger(columns.sqlvar[0]));
        if (fetched != 100)
            CheckIsc(FStatus, "fetch");
        isc_dsql_free_statement(FStatus, &statement.Handle, DSQL_close);
    }

private:
    struct TStatement {
        isc_stmt_handle Handle = 0;
        std::unique_ptr<TRawDa> Columns;
        std::unique_ptr<TRawDa> Key;
        ISC_INT64 KeyValue = 0;
        std::vector<std::vector<char>> Buffers;
        std::vector<short> Nulls;
    };

    static qint64 FirstInteger(const XSQLVAR &v)
    {
        switch (v.sqltype & ~1) {
        case SQL_LONG: {
            ISC_LONG value;
            std::memcpy(&value, v.sqldata, sizeof value);
            return value;
        }
        case SQL_INT64: {
            ISC_INT64 value;
            std::memcpy(&value, v.sqldata, sizeof value);
            return value;
        }
        default: throw std::runtime_error("the first column is no integer");
        }
    }

    ISC_STATUS_ARRAY FStatus{};
    isc_db_handle FDb = 0;
    isc_tr_handle FTr = 0;
    std::vector<TStatement> FStatements;
};

// The rows the export reads, by key: the documents in number order, then per
// document its row, its customer, its positions and their articles.
double RawKeyedSelects(const QString &file)
{
    return Milliseconds([&] {
        TRawKeyedReader raw(file);
        const int list = raw.Prepare("select LFDNR, KUNDENLFDNR from AUFTRAG order by AUFTRAGNR");
        const int document = raw.Prepare("select KUNDENLFDNR, AUFTRAG.* from AUFTRAG where LFDNR=?");
        const int address = raw.Prepare("select LFDNR, ADRESSEN.* from ADRESSEN where LFDNR=?");
        const int positions = raw.Prepare("select ARTIKELLFDNR, ATRPOS.* from ATRPOS where AUFTRAGLFDNR=? order by POS");
        const int article = raw.Prepare("select LFDNR, ARTIKEL.* from ARTIKEL where LFDNR=?");
        std::vector<qint64> documents;
        raw.Run(list, 0, &documents);
        for (const qint64 key : documents) {
            std::vector<qint64> customer, articles;
            raw.Run(document, key, &customer);
            raw.Run(address, customer.at(0));
            raw.Run(positions, key, &articles);
            for (const qint64 artikel : articles)
                raw.Run(article, artikel);
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the export shows its progress window
    SetUpBenchApplication("atrexport_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "atrexport_bench", "documents", 1000, args))
        return 2;
    const int rounds = IntArgument(argc, argv, 3, 3);
    try {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, args.Layer);
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        InsertDocuments(module->ndpMain, args.Count);
        std::printf("%d documents of %d positions through %s; medians of %d rounds:\n", args.Count, kPositions,
                    qPrintable(args.Layer), rounds);

        TAtrExport exporter;
        exporter.DefData.SetCommaText(OpenTransOrderDefinition());
        exporter.CopyFilter(nullptr, {});
        exporter.FilePattern = dir.FilePath(QStringLiteral("export.xml"));
        std::vector<double> ours, floor;
        for (int i = 0; i < rounds; ++i) {
            QFile::remove(exporter.FilePattern);
            ours.push_back(Milliseconds([&] {
                if (!exporter.Execute())
                    throw std::runtime_error("the export did not run to its end");
            }));
            const QByteArray bytes = ReadBenchFile(exporter.FilePattern);
            if (bytes.count("<ORDER_ITEM ") != qsizetype(args.Count) * kPositions)
                throw std::runtime_error("the export wrote another number of positions");
            floor.push_back(RawKeyedSelects(file) + BareWrite(dir.FilePath(QStringLiteral("bare.xml")), bytes));
        }
        std::printf("  %-34s %9.1f ms  %-32s %9.1f ms  %5.2fx\n", "order export (openTRANS, one file)",
                    Median(ours), "keyed raw selects + bare write", Median(floor), Median(ours) / Median(floor));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "atrexport_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
