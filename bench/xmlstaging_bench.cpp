// xmlstaging_bench [orders [positions [rounds]]]: a shop's order document of
// 2,000 orders of 5 positions (by default) staged into IMPAUFTRAG next to
// the raw work under it, in one run on a fresh embedded company:
//   - ours: TImpAuftragStaging: the engine reads the document, each order is
//     checked against the staged ones and written with its row in a
//     transaction of its own, the first with the whole document (XMLDATA)
//     and the definition (DEFDATA) for all;
//   - raw: the same rows (taken from a run of ours beforehand) through one
//     prepared insert of the bare client library, the memo columns a row
//     holds written as blobs, one transaction per order.
// Before each run the staged rows are deleted; both sides give the rows
// they wrote with the length of their memo columns (benchrounds.h: turns
// rotated, medians, load, results compared). Goal: within 3x.

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/stringlist.h"
#include "schema/boundstatement.h"
#include "shop/impauftragstaging.h"

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// Belongs to OrderDocument below: its paths, the attribute cid and the date and decimal formats
// must match what that function writes. The same text is handed to every staging in main, so a
// change here also changes the rows the raw side replays.
const char *const kDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDER_EXPORT>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR></Defines>
  <ORDER_INFO NewData="Auftrag">
    <ORDER_HEADER NewData="AuftragData"><ORDER_ID>#AUFTRAGNR</ORDER_ID><ORDER_DATE>#DATUM</ORDER_DATE>
      <COMMENTS>#BEMERKUNG</COMMENTS><TOTAL>#ENDBETRAG</TOTAL></ORDER_HEADER>
    <BILLING_ADDRESS NewData="KunAdresse" cid="#NR"><FIRSTNAME>#VORNAME</FIRSTNAME><LASTNAME>#NAME</LASTNAME>
      <STREET>#STRASSE</STREET><POSTCODE>#PLZ</POSTCODE><CITY>#ORT</CITY><COUNTRY>#LAND</COUNTRY>
      <EMAIL>#EMAIL</EMAIL><PHONE>#TELEFON1</PHONE></BILLING_ADDRESS>
    <DELIVERY_ADDRESS NewData="LfrAdresse"><NAME>#VORNAME_NAME</NAME><STREET>#STRASSE</STREET>
      <POSTCODE>#PLZ</POSTCODE><CITY>#ORT</CITY><COUNTRY>#LAND</COUNTRY></DELIVERY_ADDRESS>
    <ORDER_PRODUCTS><PRODUCT NewData="Atrpos"><PRODUCTS_MODEL>#ARTIKELNR</PRODUCTS_MODEL>
      <PRODUCTS_NAME>#BEZEICHNUNG</PRODUCTS_NAME><PRODUCTS_QUANTITY>#MENGE</PRODUCTS_QUANTITY>
      <PRODUCTS_PRICE>#EPREIS</PRODUCTS_PRICE></PRODUCT></ORDER_PRODUCTS>
  </ORDER_INFO>
</ORDER_EXPORT>
)";

// The ids start at 1000 and never repeat, which stage() in main relies on when it expects every
// order to be staged. Order 0 is dated the 01st with total 50.90 and cid 0. Days run from 01 to
// 28, padded to two digits, totals from 50.90 to 119.90 and cid from 0 to 996, each starting over
// on its own.
QString OrderDocument(int orders, int positions)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORDER_EXPORT>\n");
    for (int o = 0; o < orders; ++o) {
        text += QStringLiteral("<ORDER_INFO><ORDER_HEADER><ORDER_ID>%1</ORDER_ID><ORDER_DATE>2026-03-%2</ORDER_DATE>"
                               "<COMMENTS>Bitte bis Freitag liefern</COMMENTS><TOTAL>%3.90</TOTAL></ORDER_HEADER>"
                               "<BILLING_ADDRESS cid=\"%4\"><FIRSTNAME>Anna</FIRSTNAME><LASTNAME>Müller</LASTNAME>"
                               "<STREET>Hauptstraße %4</STREET><POSTCODE>10115</POSTCODE><CITY>Berlin</CITY>"
                               "<COUNTRY>Deutschland</COUNTRY><EMAIL>kunde%4@example.org</EMAIL>"
                               "<PHONE>030 %4</PHONE></BILLING_ADDRESS><DELIVERY_ADDRESS><NAME>Hans Peter Meier</NAME>"
                               "<STREET>Seeweg 2</STREET><POSTCODE>6900</POSTCODE><CITY>Bregenz</CITY>"
                               "<COUNTRY>Österreich</COUNTRY></DELIVERY_ADDRESS><ORDER_PRODUCTS>")
                    .arg(1000 + o)
                    .arg(o % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(50 + o % 70)
                    .arg(o % 997);
        // For p = 0 this gives A-1, quantity 1 at 10.95, for p = 5 A-6, quantity 2 at 25.95. With
        // 0 positions ORDER_PRODUCTS stays empty.
        for (int p = 0; p < positions; ++p)
            text += QStringLiteral("<PRODUCT><PRODUCTS_MODEL>A-%1</PRODUCTS_MODEL><PRODUCTS_NAME>Artikel %1</PRODUCTS_NAME>"
                                   "<PRODUCTS_QUANTITY>%2</PRODUCTS_QUANTITY><PRODUCTS_PRICE>%3.95</PRODUCTS_PRICE>"
                                   "</PRODUCT>")
                        .arg(p + 1)
                        .arg(p % 4 + 1)
                        .arg(p * 3 + 10);
        text += QStringLiteral("</ORDER_PRODUCTS></ORDER_INFO>\n");
    }
    return text + QStringLiteral("</ORDER_EXPORT>\n");
}

// The columns a staged row carries besides its key, batch and stamps, and its three memo columns.
const char *const kTextColumns[] = {
    "ART", "HERKUNFT", "AUFTRAGNR", "AUFTRAGID", "DATUM", "UEBERNOMMEN", "KUNDENNR", "ANREDE", "TITEL", "VORNAME",
    "NAME", "NAME2", "NAME3", "STRASSE", "LAND", "PLZ", "ORT", "ENDBETRAG", "KUNNR", "KUNANREDE", "KUNTITEL",
    "KUNVORNAME", "KUNNAME", "KUNNAME2", "KUNNAME3", "KUNSTRASSE", "KUNLAND", "KUNPLZ", "KUNORT", "KUNTELEFON1",
    "KUNTELEFON2", "KUNTELEFON3", "KUNFAX", "KUNEMAIL", "KUNINTERNET", "LFRNR", "LFRANREDE", "LFRTITEL", "LFRVORNAME",
    "LFRNAME", "LFRNAME2", "LFRNAME3", "LFRSTRASSE", "LFRLAND", "LFRPLZ", "LFRORT", "LFRTELEFON1", "LFRTELEFON2",
    "LFRTELEFON3", "LFRFAX", "LFREMAIL", "LFRINTERNET", "ATRPOSITIONEN", "AUFTRAGXMLPOS", "ANGELEGTVON",
};
// These follow the text columns in the select of ReadRows and in the parameters of RawInsert, so
// entry i here is column kTextCount + i: after the 55 text columns BEMERKUNG has index 55 and
// DEFDATA 57. A column added to either list moves along by itself, as the SQL and the counts are
// built from the arrays.
const char *const kMemoColumns[] = {"BEMERKUNG", "XMLDATA", "DEFDATA"};
constexpr int kTextCount = int(std::size(kTextColumns));
constexpr int kMemoCount = int(std::size(kMemoColumns));

// One staged row as the raw side writes it: every value as Windows-1252 text (null: none).
struct TRow {
    // Texts and Nulls run parallel to kTextColumns, Memos and MemoNulls to kMemoColumns. The flags
    // are kept apart because a null value turns into an empty text, and RawInsert has to write the
    // one as null and the other as an empty string.
    std::vector<QByteArray> Texts;
    std::vector<bool> Nulls;
    std::vector<QByteArray> Memos;
    std::vector<bool> MemoNulls;
};

// Puts each column name in the place of %1 in wrap and joins the pieces into one SQL expression.
// With "char_length(%1)" the columns BEMERKUNG and XMLDATA become char_length(BEMERKUNG) || '|' ||
// char_length(XMLDATA). The bar keeps neighbouring values apart: 1 and 23 do not read like 12 and
// 3.
QString Concat(const char *const *columns, int count, const char *wrap)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::fromLatin1(wrap).arg(QLatin1String(columns[i]));
    return parts.join(QStringLiteral(" || '|' || "));
}

// Row by row; a memo equal to the row before's shares its bytes.
std::vector<TRow> ReadRows(TZNDBProvider &provider)
{
    // The positions are listed first, then each row is fetched by its AUFTRAGXMLPOS alone. That
    // needs every position to occur once in the table, so it is called while a single staged batch
    // is in it.
    std::vector<TRow> rows;
    TBoundStatement positions(provider, QStringLiteral("select AUFTRAGXMLPOS from IMPAUFTRAG order by AUFTRAGXMLPOS"));
    TBoundStatement select(provider, QStringLiteral("select %1, %2 from IMPAUFTRAG where AUFTRAGXMLPOS = :POS")
                                         .arg(QStringList([] {
                                                  // The cast brings every column, whatever its type,
                                                  // to text of at most 100 characters, the form in
                                                  // which RawInsert hands it back. Firebird raises an
                                                  // error when a longer value would lose characters in
                                                  // the cast, so a row is not shortened silently.
                                                  QStringList names;
                                                  for (const char *c : kTextColumns)
                                                      names << QStringLiteral("cast(%1 as varchar(100))").arg(QLatin1String(c));
                                                  return names;
                                              }())
                                                  .join(u','),
                                              QStringLiteral("BEMERKUNG, XMLDATA, DEFDATA")));
    for (const QVariant &position : positions.Column()) {
        const QList<QVariant> values = select.Row({{QStringLiteral("POS"), position}});
        TRow row;
        for (int i = 0; i < kTextCount; ++i) {
            row.Texts.push_back(ToAnsi(values[i].toString()));
            row.Nulls.push_back(!values[i].isValid() || values[i].isNull());
        }
        for (int i = 0; i < kMemoCount; ++i) {
            const QVariant &value = values[kTextCount + i];
            QByteArray memo = ToAnsi(value.toString());
            if (!rows.empty() && rows.back().Memos[size_t(i)] == memo)
                memo = rows.back().Memos[size_t(i)];
            row.Memos.push_back(memo);
            row.MemoNulls.push_back(!value.isValid() || value.isNull());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Opens a connection of its own for each call, so connecting and preparing are part of the raw
// side's run. The rows must stay unchanged during the call, because the parameters point straight
// into their bytes.
void RawInsert(const QString &file, const std::vector<TRow> &rows, int xmlid)
{
    TRawConnection raw(file);
    QStringList names, marks;
    for (const char *c : kTextColumns)
        names << QLatin1String(c), marks << QStringLiteral("?");
    for (const char *c : kMemoColumns)
        names << QLatin1String(c), marks << QStringLiteral("?");
    // The names and the question marks are built in the same order, texts before memos, and the
    // loops below fill the parameters in that order. LFDNR comes from the generator for every row,
    // and xmlid stands in the text as a constant because it is the same for the whole batch.
    const QByteArray sql = QStringLiteral("insert into IMPAUFTRAG (LFDNR, XMLID, ANGELEGTAM, %1) values "
                                          "(gen_id(GEN_LFDNR, 1), %2, current_timestamp, %3)")
                               .arg(names.join(u','))
                               .arg(xmlid)
                               .arg(marks.join(u','))
                               .toLatin1();
    TRawDa in(kTextCount + kMemoCount);
    // The parameters are not described by the server here; the loops below set type, length and
    // pointers themselves, so the number of entries in use has to be set by hand.
    in.Area->sqld = short(kTextCount + kMemoCount);
    // Both vectors get their full size before the loop, since sqlind and sqldata point into them;
    // growing them later would leave those pointers dangling.
    std::vector<short> nulls(static_cast<size_t>(kTextCount + kMemoCount));
    std::vector<ISC_QUAD> blobs(static_cast<size_t>(kMemoCount));
    // Preparing needs a running transaction, but the prepared statement outlives it. So it is
    // prepared once in a short transaction and executed in those of the orders.
    raw.Start();
    isc_stmt_handle insert = raw.Prepare(sql, nullptr);
    raw.Commit();
    for (const TRow &row : rows) {
        raw.Start();
        for (int i = 0; i < kTextCount; ++i) {
            XSQLVAR &v = in.Area->sqlvar[i];
            // The added 1 marks the type as nullable, which makes the client library look at
            // sqlind, where -1 means null. SQL_TEXT takes its length from sqllen, so each row sets
            // it anew and no terminating zero is needed. The const_cast only serves the C
            // interface: input values are read, not written.
            v.sqltype = SQL_TEXT + 1;
            v.sqllen = short(row.Texts[size_t(i)].size());
            v.sqldata = const_cast<char *>(row.Texts[size_t(i)].constData());
            nulls[size_t(i)] = row.Nulls[size_t(i)] ? -1 : 0;
            v.sqlind = &nulls[size_t(i)];
        }
        for (int i = 0; i < kMemoCount; ++i) {
            const bool null = row.MemoNulls[size_t(i)];
            // The blob is written first and the insert stores just its id. Until a row holds it, a
            // new blob belongs to the transaction that made it, so PutBlob has to run between the
            // Start and the Execute of the same order.
            blobs[size_t(i)] = null ? ISC_QUAD{} : raw.PutBlob(row.Memos[size_t(i)]);
            XSQLVAR &v = in.Area->sqlvar[kTextCount + i];
            v.sqltype = SQL_BLOB + 1;
            v.sqllen = sizeof(ISC_QUAD);
            v.sqldata = reinterpret_cast<char *>(&blobs[size_t(i)]);
            nulls[size_t(kTextCount + i)] = null ? -1 : 0;
            v.sqlind = &nulls[size_t(kTextCount + i)];
        }
        raw.Execute(insert, in.Area);
        raw.Commit();
    }
    raw.Drop(insert);
}

// Reads the table itself after either side's run, so both go through the same statement. LFDNR and
// the creation stamp are left out because a new insert gives them new values.
void DigestRows(TZNDBProvider &provider, TBenchDigest &digest)
{
    TBoundStatement select(provider, QStringLiteral("select %1 || '|' || %2 from IMPAUFTRAG order by AUFTRAGXMLPOS")
                                         .arg(Concat(kTextColumns, kTextCount, "coalesce(cast(%1 as varchar(100)), '-')"),
                                              Concat(kMemoColumns, kMemoCount, "char_length(%1)")));
    for (const QVariant &row : select.Column()) {
        digest.Add(row);
        digest.EndRow();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("xmlstaging_bench");
    const int orders = IntArgument(argc, argv, 1, 2000);
    const int positions = IntArgument(argc, argv, 2, 5);
    // Zero positions are allowed and give orders without a PRODUCT element; fewer than one order
    // would leave nothing to stage.
    if (orders < 1 || positions < 0) {
        std::fprintf(stderr, "usage: xmlstaging_bench [orders [positions [rounds]]]\n");
        return 2;
    }
    return RunBench("xmlstaging_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        // The block above releases the module that built the company at its closing brace, before
        // the company is opened here for the work.
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows(false);
        TZNDBProvider &provider = module->ndpMain;
        const QString document = OrderDocument(orders, positions);
        const QString definition = QString::fromUtf8(kDefinition);
        std::printf("xmlstaging_bench: %d orders of %d positions (%.2f MB document)\n", orders, positions,
                    double(document.size()) / 1e6);
        // Declared before the staging object built on it, so it is destroyed after that object.
        TStringList log;
        TImpAuftragStaging staging(log);
        const auto stage = [&] {
            // The log is emptied so that messages do not pile up over the rounds. A run that
            // staged fewer orders than the document holds would have done less work and look
            // faster, hence the exact count and the exception.
            log.Clear();
            if (!staging.ImportToImpAuftrag(document, definition, QString()) || staging.Importiert() != orders)
                throw Exception(QStringLiteral("the staging staged %1").arg(staging.Importiert()));
        };
        const auto fresh = [&] { ExecBound(provider, QStringLiteral("delete from IMPAUFTRAG")); };
        // The first staging runs on the fresh company's table and supplies the rows and the batch
        // number that the raw side writes again. Both are taken before Compare, whose step before
        // each run deletes the rows.
        stage();
        const std::vector<TRow> rows = ReadRows(provider);
        const int xmlid = staging.XMLID();
        TBench bench(IntArgument(argc, argv, 3, 3));
        bench.Compare("a document staged (rows, and the document and definition once):",
                      {{"raw prepared insert with blobs, a transaction per order",
                        [&](TBenchRun &r) {
                            RawInsert(file, rows, xmlid);
                            if (r.Digest)
                                DigestRows(provider, *r.Digest);
                        },
                        fresh},
                       {"TImpAuftragStaging",
                        [&](TBenchRun &r) {
                            stage();
                            if (r.Digest)
                                DigestRows(provider, *r.Digest);
                        },
                        fresh, 3.0}});
        fresh();
        // The shared objects are released while the module is still open; it is a local and closes
        // only when the lambda returns.
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
