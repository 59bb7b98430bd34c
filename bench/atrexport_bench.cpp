// atrexport_bench: the order export next to the floor under it.
//
// A company database is built through the open sequence and filled with N
// sales documents of ten positions each, their customers and articles.
// Side by side in one run:
//   - the order export with the company's first default definition
//     (openTRANS) over every document into one file;
//   - the floor: keyed selects of the same rows through the bare client
//     library in one read-committed transaction (the list of documents,
//     then per document its row, its customer, its positions and each
//     position's article, every column fetched; the statements prepared
//     once before the clock, on an attachment made before it, as the
//     export's connection is) plus a bare write of the bytes the export
//     wrote.
// Both sides give per document its number and its count of positions (the
// export's as its file shows them); the sides take turns over the rounds
// (benchrounds.h: medians, load, the results compared).
//
//   atrexport_bench [documents [IBObjects|DBExpress [rounds]]]   documents
//                   default 1000, rounds 3
//
// Goal: the export within 3x of the floor.

#include "benchcompany.h"
#include "benchrounds.h"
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

// Statements of the bare client library on one attachment, prepared once,
// each run for one key in the reader's transaction with every row and
// column fetched.
class TRawKeyedReader {
public:
    explicit TRawKeyedReader(const QString &file) { RawAttach(file, FStatus, FDb); }
    ~TRawKeyedReader()
    {
        for (TStatement &statement : FStatements)
            isc_dsql_free_statement(FStatus, &statement.Handle, DSQL_drop);
        if (FTr)
            isc_rollback_transaction(FStatus, &FTr);
        isc_detach_database(FStatus, &FDb);
    }
    TRawKeyedReader(const TRawKeyedReader &) = delete;
    TRawKeyedReader &operator=(const TRawKeyedReader &) = delete;

    void Start()
    {
        const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                            isc_tpb_nowait};
        isc_start_transaction(FStatus, &FTr, 1, &FDb, short(sizeof tpb), tpb);
        CheckIsc(FStatus, "start");
    }
    void Commit()
    {
        isc_commit_transaction(FStatus, &FTr);
        CheckIsc(FStatus, "commit");
    }

    // A statement with one integer parameter, or none; its number. Inside
    // a transaction (Start).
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

    // Fetches the rows; per row onRow sees the fetched columns. The number of rows.
    int Run(int number, qint64 key, const std::function<void(const XSQLDA &row)> &onRow = {})
    {
        TStatement &statement = FStatements[size_t(number)];
        statement.KeyValue = key;
        // Here, not at preparing: the statements move while the list grows.
        statement.Key->Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&statement.KeyValue);
        isc_dsql_execute(FStatus, &FTr, &statement.Handle, SQL_DIALECT_V6, key != 0 ? statement.Key->Area : nullptr);
        CheckIsc(FStatus, "execute");
        XSQLDA &columns = *statement.Columns->Area;
        ISC_STATUS fetched = 0;
        int rows = 0;
        while ((fetched = isc_dsql_fetch(FStatus, &statement.Handle, SQL_DIALECT_V6, &columns)) == 0) {
            ++rows;
            if (onRow)
                onRow(columns);
        }
        if (fetched != 100)
            CheckIsc(FStatus, "fetch");
        isc_dsql_free_statement(FStatus, &statement.Handle, DSQL_close);
        return rows;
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

    ISC_STATUS_ARRAY FStatus{};
    isc_db_handle FDb = 0;
    isc_tr_handle FTr = 0;
    std::vector<TStatement> FStatements;
};

qint64 RawInteger(const XSQLVAR &v)
{
    if (v.sqlind && *v.sqlind < 0)
        return 0;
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
    default: throw std::runtime_error("the column is no integer");
    }
}

QByteArray RawTrimmedText(const XSQLVAR &v)
{
    if (v.sqlind && *v.sqlind < 0)
        return {};
    switch (v.sqltype & ~1) {
    case SQL_TEXT: return QByteArray(v.sqldata, v.sqllen).trimmed();
    case SQL_VARYING: {
        short length;
        std::memcpy(&length, v.sqldata, sizeof length);
        return QByteArray(v.sqldata + sizeof length, length).trimmed();
    }
    default: throw std::runtime_error("the column is no text");
    }
}

// The rows the export reads, by key: the documents in number order, then per
// document its row, its customer, its positions and their articles. Per
// document its number and count of positions into the digest.
class TRawExportReader {
public:
    explicit TRawExportReader(const QString &file) : FRaw(file)
    {
        FRaw.Start();
        FList = FRaw.Prepare("select LFDNR, KUNDENLFDNR, AUFTRAGNR from AUFTRAG order by AUFTRAGNR");
        FDocument = FRaw.Prepare("select AUFTRAG.* from AUFTRAG where LFDNR=?");
        FAddress = FRaw.Prepare("select ADRESSEN.* from ADRESSEN where LFDNR=?");
        FPositions = FRaw.Prepare("select ARTIKELLFDNR, ATRPOS.* from ATRPOS where AUFTRAGLFDNR=? order by POS");
        FArticle = FRaw.Prepare("select ARTIKEL.* from ARTIKEL where LFDNR=?");
        FRaw.Commit();
    }

    void Read(TBenchDigest *digest)
    {
        struct TDocument {
            qint64 Key, Customer;
            QByteArray Number;
        };
        FRaw.Start();
        std::vector<TDocument> documents;
        FRaw.Run(FList, 0, [&](const XSQLDA &row) {
            documents.push_back({RawInteger(row.sqlvar[0]), RawInteger(row.sqlvar[1]), RawTrimmedText(row.sqlvar[2])});
        });
        std::vector<qint64> articles;
        for (const TDocument &document : documents) {
            FRaw.Run(FDocument, document.Key);
            FRaw.Run(FAddress, document.Customer);
            articles.clear();
            FRaw.Run(FPositions, document.Key, [&](const XSQLDA &row) { articles.push_back(RawInteger(row.sqlvar[0])); });
            for (const qint64 article : articles)
                FRaw.Run(FArticle, article);
            if (digest) {
                digest->AddBytes(document.Number);
                digest->AddNumber(qint64(articles.size()));
                digest->EndRow();
            }
        }
        FRaw.Commit();
    }

private:
    TRawKeyedReader FRaw;
    int FList = 0, FDocument = 0, FAddress = 0, FPositions = 0, FArticle = 0;
};

// Per document of the export's file its number (ORDER_ID) and its count of
// positions (ORDER_ITEM) into the digest.
void DigestExportFile(const QByteArray &bytes, TBenchDigest &digest)
{
    // The element may carry attributes: its text starts after the tag's ">".
    const QByteArray open = "<ORDER_ID", close = "</ORDER_ID>", item = "<ORDER_ITEM ";
    qsizetype at = bytes.indexOf(open);
    while (at >= 0) {
        const qsizetype start = bytes.indexOf('>', at) + 1;
        const qsizetype end = bytes.indexOf(close, start);
        if (start <= 0 || end < 0)
            throw std::runtime_error("the export's file ends inside an ORDER_ID");
        const qsizetype next = bytes.indexOf(open, end);
        const QByteArray document = bytes.mid(end, (next < 0 ? bytes.size() : next) - end);
        digest.AddBytes(bytes.mid(start, end - start).trimmed());
        digest.AddNumber(document.count(item));
        digest.EndRow();
        at = next;
    }
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv); // the export shows its progress window
    SetUpBenchApplication("atrexport_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "atrexport_bench", "documents", 1000, args))
        return 2;
    return RunBench("atrexport_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, args.Layer);
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        InsertDocuments(module->ndpMain, args.Count);
        TBench bench(IntArgument(argc, argv, 3, 3));
        std::printf("atrexport_bench: %d documents of %d positions through %s\n", args.Count, kPositions,
                    qPrintable(args.Layer));

        TAtrExport exporter;
        exporter.DefData.SetCommaText(OpenTransOrderDefinition());
        exporter.CopyFilter(nullptr, {});
        exporter.FilePattern = dir.FilePath(QStringLiteral("export.xml"));
        TRawExportReader raw(file);
        const QString bare = dir.FilePath(QStringLiteral("bare.xml"));
        if (!exporter.Execute())
            throw std::runtime_error("the export did not run to its end");
        QByteArray bytes = ReadBenchFile(exporter.FilePattern);
        bench.Compare("the documents to one openTRANS file:",
                      {{"keyed raw selects + bare write",
                        [&](TBenchRun &run) {
                            raw.Read(run.Digest);
                            BareWrite(bare, bytes);
                        }},
                       {"order export",
                        [&](TBenchRun &run) {
                            if (!exporter.Execute())
                                throw std::runtime_error("the export did not run to its end");
                            if (run.Digest) {
                                bytes = ReadBenchFile(exporter.FilePattern);
                                DigestExportFile(bytes, *run.Digest);
                            }
                        },
                        [&] { QFile::remove(exporter.FilePattern); },
                        3.0}});
        return bench.ExitCode();
    });
}
