// impauftraguebernahme_bench [orders [positions [rounds]]]: a shop's 200
// staged orders of 5 positions (by default) taken over into invoices, next
// to the raw statements that write the same rows, in one run on a fresh
// embedded company whose customers and articles exist:
//   - ours: TImpAuftragUebernahme over every row, as "&Aufträge übernehmen"
//     runs it: the row parsed again, its customer found by number, the
//     invoice numbered and headed from the template, its positions built in
//     the positions tree (articles found by number, quantity and price set,
//     totals computed), the row marked; one transaction per order;
//   - raw: the batch's document run through the engine once, then per order
//     one transaction of prepared statements through the bare client
//     library: the document inserted from its staged row and customer, its
//     positions inserted from their articles at the imported quantity and
//     price, its total written and the row marked.
// Before every run (untimed) the documents go and the rows are staged
// afresh. Both sides give each document's number and customer and each
// line's article, quantity, price and total. Goal: within 3x.

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrounds.h"
#include "benchstagedtexts.h"
#include "benchsupport.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/stringlist.h"
#include "db/prgdata.h"
#include "db/znpoolobject.h"
#include "model/btobj_documents.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "shop/impauftragkunde.h"
#include "shop/impauftragparser.h"
#include "shop/impauftragstaging.h"
#include "shop/impauftraguebernahme.h"
#include "shop/xmlbags.h"

#include <QCoreApplication>
#include <cstdio>
#include <vector>

namespace {

// Each #NAME ties an element or attribute to the field of that name, and Raw reads the positions
// back under these same names (ARTIKELNR, MENGE, EPREIS). The date format and decimal separator
// must fit what OrderDocument writes, such as 2026-03-02 and 2.25.
const char *const kDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDERS>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR></Defines>
  <ORDER NewData="Auftrag">
    <HEAD NewData="AuftragData"><ID>#AUFTRAGNR</ID><DATE>#DATUM</DATE></HEAD>
    <CUSTOMER NewData="KunAdresse" nr="#NR"><NAME>#NAME</NAME><CITY>#ORT</CITY></CUSTOMER>
    <ITEM NewData="Atrpos"><SKU>#ARTIKELNR</SKU><QTY>#MENGE</QTY><PRICE>#EPREIS</PRICE></ITEM>
  </ORDER>
</ORDERS>
)";

// Builds the batch as one XML text whose keys must match the master data main inserts: customers
// 100 to 149 and articles B-1 to B-n. Customers repeat after 50 orders, so order 70000 and order
// 70050 both belong to customer 100.
QString OrderDocument(int orders, int positions)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORDERS>\n");
    for (int o = 0; o < orders; ++o) {
        text += QStringLiteral("<ORDER><HEAD><ID>%1</ID><DATE>2026-03-02</DATE></HEAD>"
                               "<CUSTOMER nr=\"%2\"><NAME>Kunde %2</NAME><CITY>Berlin</CITY></CUSTOMER>")
                    .arg(70000 + o)
                    .arg(100 + o % 50);
        // The position index gives article, quantity and price: p = 0 is 1 x B-1 at 2.25, p = 4 is
        // 2 x B-5 at 6.25.
        for (int p = 0; p < positions; ++p)
            text += QStringLiteral("<ITEM><SKU>B-%1</SKU><QTY>%2</QTY><PRICE>%3.25</PRICE></ITEM>")
                        .arg(p + 1)
                        .arg(p % 3 + 1)
                        .arg(p + 2);
        text += QStringLiteral("</ORDER>\n");
    }
    return text + QStringLiteral("</ORDERS>\n");
}

TZNDBProvider &Provider() { return *PrgData().Provider; }

// Puts the database back to the same starting point before a run of either side; customers and
// articles stay, so their record numbers are the same in every run.
void Stage(int orders, int positions)
{
    ExecBound(Provider(), QStringLiteral("delete from IMPAUFTRAG"));
    // Positions go before their documents, because the subselect finds them through the AUFTRAG
    // rows that the next statement deletes.
    ExecBound(Provider(), QStringLiteral("delete from ATRPOS where AUFTRAGLFDNR in (select LFDNR from AUFTRAG where "
                                         "HERKUNFT = 'S')"));
    ExecBound(Provider(), QStringLiteral("delete from AUFTRAG where HERKUNFT = 'S'"));
    TStringList log;
    TImpAuftragStaging staging(log);
    staging.Herkunft = QStringLiteral("S1");
    // A batch that is not staged completely stops the benchmark, since both sides would otherwise
    // be timed over fewer orders than reported.
    if (!staging.ImportToImpAuftrag(OrderDocument(orders, positions), QString::fromUtf8(kDefinition), QString())
        || staging.Importiert() != orders)
        throw Exception(QStringLiteral("the staging staged %1").arg(staging.Importiert()));
}

// Feeds the documents now in the database to the digest, in the order of order number and
// position. The documents' and lines' own record numbers are left out because they come from a
// running generator and differ from run to run. A null digest skips the reading.
void DigestDocuments(TBenchDigest *digest)
{
    if (!digest)
        return;
    TBoundStatement select(Provider(),
                           QStringLiteral("select trim(A.AUFTRAGNR), A.KUNDENLFDNR, trim(P.ARTIKELNR), P.MENGE, "
                                          "P.EPREIS, P.GPREIS from AUFTRAG A join ATRPOS P on P.AUFTRAGLFDNR = A.LFDNR "
                                          "where A.HERKUNFT = 'S' order by A.AUFTRAGNR, P.POS"));
    for (const QList<QVariant> &row : select.Rows()) {
        for (int i = 0; i < 3; ++i)
            digest->Add(row[i].toString());
        // Quantity, price and total enter as decimals, the first three columns as text.
        for (int i = 3; i < 6; ++i)
            digest->Add(QVariant::fromValue(BcdOf(row[i])));
        digest->EndRow();
    }
}

// Parser, customer matching and log are created anew for every run, so no counts or messages carry
// over from the previous one.
void Ours(TBenchDigest *digest)
{
    TStringList log;
    TImpAuftragParser parser;
    TImpAuftragKunde abgleich(log);
    TZNObjHandle<TImpAuftragNoData> rows = TImpAuftragNoData::GetObjHandle();
    rows->AutoLock = rows->AutoRefresh = rows->AutoTransaction = true;
    // The same order in which Raw walks the staged rows.
    rows->OrderBy({&rows->FieldByName(QStringLiteral("LFDNR"))}, false);
    rows->Open();
    TImpAuftragUebernahme uebernahme(*rows, parser, abgleich, log);
    // UebernehmeAuftrag takes no argument: it was given the row object itself and works on the row
    // the loop stands on.
    for (rows->First(); !rows->Eof(); rows->Next())
        uebernahme.UebernehmeAuftrag();
    // Failures are counted while the loop goes on, so they are checked once at the end, with the
    // collected log as the message.
    if (abgleich.Zaehler.Fehler != 0)
        throw Exception(log.Text());
    DigestDocuments(digest);
}

// A prepared statement whose parameters are all 64-bit integers: record
// numbers, and decimals scaled by 10^6 where the statement casts to scale 6.
struct TRawStatement {
    // The descriptor keeps addresses inside Values and of NoNull, so the object must stay where it
    // was built and Values must keep its size. The scale is left as described by the server:
    // behind a cast to numeric(18,6) a quantity of 2 has to arrive as 2000000, behind a cast to
    // integer as 2.
    TRawStatement(TRawConnection &raw, const QByteArray &sql, int count) : Raw(raw), In(count), Values(size_t(count))
    {
        Handle = raw.Prepare(sql, nullptr);
        ISC_STATUS_ARRAY status{};
        isc_dsql_describe_bind(status, &Handle, SQL_DIALECT_V6, In.Area);
        CheckIsc(status, "describe bind");
        for (int i = 0; i < count; ++i) {
            In.Area->sqlvar[i].sqltype = SQL_INT64;
            In.Area->sqlvar[i].sqldata = reinterpret_cast<char *>(&Values[size_t(i)]);
            In.Area->sqlvar[i].sqlind = &NoNull;
        }
    }
    // Takes the values in the order of the question marks, exactly as many as the constructor's
    // count; a shorter list would send the rest from the previous run again.
    void Run(std::initializer_list<ISC_INT64> values)
    {
        size_t i = 0;
        for (const ISC_INT64 v : values)
            Values[i++] = v;
        Raw.Execute(Handle, In.Area);
    }
    TRawConnection &Raw;
    TRawDa In;
    std::vector<ISC_INT64> Values;
    short NoNull = 0;
    isc_stmt_handle Handle = 0;
};

// Writes the value with six decimals and drops the point: 2.25 becomes "2.250000" and then
// 2250000.
ISC_INT64 Scaled6(const TBcd &value) { return value.Round(6).ToString(6).remove(u'.').toLongLong(); }

// Writes the documents that Ours produces using four prepared statements per batch. Connection and
// engine belong to main and are reused by each run, so the statements prepared here are dropped
// here as well.
void Raw(TRawConnection &raw, TXMLAtrImport &engine, TBenchDigest *digest)
{
    raw.Start();
    const std::vector<ISC_LONG> rows = raw.SelectKeys("select LFDNR from IMPAUFTRAG order by LFDNR");
    // Read in the same order as the record numbers, so that rows[r] and indexes[r] describe the
    // same staged row.
    const std::vector<ISC_LONG> indexes = raw.SelectKeys("select AUFTRAGXMLPOS from IMPAUFTRAG order by LFDNR");
    const TStagedTexts staged = ReadFirstStagedTexts(raw);
    const QString &document = staged.Document;
    const QString &definition = staged.Definition;
    // Record numbers for every document and line, drawn at once.
    const std::vector<ISC_LONG> last = raw.SelectKeys(
        "select cast(gen_id(GEN_LFDNR, " + QByteArray::number(qint64(rows.size()) * 20) + ") as integer) from RDB$DATABASE");
    // The generator returns the last number of the block, so the block's start is computed back.
    // With 200 orders 4000 numbers are drawn; if 14000 comes back, counting starts from 10000 and
    // the first document gets 10001. Twenty per order are enough for the document and at most 19
    // positions, the limit main enforces.
    ISC_INT64 lfdnr = ISC_INT64(last.at(0)) - ISC_INT64(rows.size()) * 20;
    // The casts give the parameters in the select list a type, which the server could not infer
    // there. The document's own number is passed twice, for LFDNR and URSPRUNGLFDNR.
    TRawStatement beleg(raw,
                        "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, KUNDENLFDNR, KUNDENNR, NAME, "
                        "STEUERINKL, GEBUCHT, RESERVIERT, ERLEDIGT, URSPRUNGLFDNR, HERKUNFT) select cast(? as integer), "
                        "'A', 4, I.AUFTRAGNR, current_date, K.LFDNR, K.NR, K.NAME, 'N', 'N', 'N', 'N', cast(? as integer), "
                        "'S' from IMPAUFTRAG I join ADRESSEN K on K.NR = I.KUNNR and K.ART = 'K' where I.LFDNR = "
                        "cast(? as integer)",
                        3);
    // Only integers can be bound, so the article is passed as its bare number and the statement
    // puts the "B-" in front.
    TRawStatement position(raw,
                           "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, "
                           "MENGE, EPREIS, GPREIS, STEUERSATZ, SKONTIERBAR, POSITIONBUCHEN, POSITIONANZEIGEN, "
                           "PREISANZEIGEN) select cast(? as integer), cast(? as integer), cast(? as integer), 'Pos', "
                           "A.LFDNR, A.ARTIKELNR, A.BEZEICHNUNG, cast(? as numeric(18,6)), cast(? as "
                           "numeric(18,6)), cast(? as numeric(18,6)), A.STEUERSATZ, 'J', 'J', 'J', "
                           "'J' from ARTIKEL A where A.SUCHARTIKELNR = 'B-' || cast(? as integer)",
                           7);
    TRawStatement summe(raw,
                        "update AUFTRAG set ENDBETRAG1NETTO = cast(? as numeric(18,6)), ENDBETRAG = "
                        "cast(? as numeric(18,6)) where LFDNR = cast(? as integer)",
                        3);
    TRawStatement markiert(raw,
                           "update IMPAUFTRAG set UEBERNOMMEN = 'J', AUFTRAGLFDNR = cast(? as integer), KUNLFDNR = "
                           "(select LFDNR from ADRESSEN K where K.NR = KUNNR and K.ART = 'K') where LFDNR = "
                           "cast(? as integer)",
                           2);
    // Prepared statements belong to the connection and outlive this commit, so the loop can run
    // them in a new transaction per order.
    raw.Commit();
    if (!engine.Start(document, definition))
        throw Exception(QStringLiteral("the raw side's document did not parse"));
    for (size_t r = 0; r < rows.size(); ++r) {
        // The order is looked up by its stored place in the document, not by the loop counter.
        const TXMLAuftrag &auftrag = engine.Auftrag(int(indexes[r]));
        raw.Start();
        // The document takes the next number and its positions the ones after it.
        const ISC_INT64 belegLfdnr = ++lfdnr;
        beleg.Run({belegLfdnr, belegLfdnr, rows[r]});
        TBcd netto;
        for (int p = 0; p < auftrag.AtrposCount(); ++p) {
            const TXMLAtrpos &bag = auftrag.Atrpos(p);
            const TBcd menge = bag.Get_Bcds(QStringLiteral("MENGE")), preis = bag.Get_Bcds(QStringLiteral("EPREIS"));
            // Each line is rounded before it is added, so the net total is the sum of the stored
            // line totals.
            const TBcd gesamt = (menge * preis).Round(2);
            netto += gesamt;
            // "B-3" becomes 3, the form the position statement expects.
            const ISC_INT64 nr = bag.GetValue(QStringLiteral("ARTIKELNR")).mid(2).toLongLong();
            position.Run({++lfdnr, belegLfdnr, p + 1, Scaled6(menge), Scaled6(preis), Scaled6(gesamt), nr});
        }
        // Gross is net plus the 19 percent of the tax row. Five positions give 2.25 + 6.50 + 12.75
        // + 5.25 + 12.50 = 39.25 net and, from 46.7075, 46.71 gross.
        summe.Run({Scaled6(netto), Scaled6((netto * TBcd::Parse(QStringLiteral("1.19"))).Round(2)), belegLfdnr});
        markiert.Run({belegLfdnr, rows[r]});
        raw.Commit();
    }
    raw.Start();
    for (isc_stmt_handle *handle : {&beleg.Handle, &position.Handle, &summe.Handle, &markiert.Handle})
        raw.Drop(*handle);
    raw.Commit();
    // The digest reads through the provider's connection, not this one, so it has to follow the
    // last commit.
    DigestDocuments(digest);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("impauftraguebernahme_bench");
    const int orders = IntArgument(argc, argv, 1, 200);
    const int positions = IntArgument(argc, argv, 2, 5);
    // More than 19 positions would overrun the 20 record numbers Raw reserves per order.
    if (orders < 1 || positions < 1 || positions > 19) {
        std::fprintf(stderr, "usage: impauftraguebernahme_bench [orders [positions (1-19) [rounds]]]\n");
        return 2;
    }
    return RunBench("impauftraguebernahme_bench", [&] {
        // Declared first and so destroyed last, after the module and the raw connection that use
        // the company file in it.
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows(true);
        std::printf("impauftraguebernahme_bench: %d staged orders of %d positions\n", orders, positions);
        // The 50 customers OrderDocument refers to, their numbers right-aligned to eight
        // characters.
        for (int k = 100; k < 150; ++k)
            ExecBound(Provider(), QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values "
                                                 "(gen_id(GEN_LFDNR, 1), 'K', '%1', 'Kunde %2', 'Berlin')")
                                      .arg(QString::number(k).rightJustified(8), QString::number(k)));
        // The key the positions default to, as every company has it.
        if (SelectValue(Provider(), QStringLiteral("select count(*) from STSATZ where STEUERSATZ = ' 1'")).toInt() == 0)
            ExecBound(Provider(), QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) "
                                                 "values (gen_id(GEN_LFDNR, 1), ' 1', 19, 19, '1983-01-01')"));
        BTGlobalsMustReload();
        // The list price of 9 differs from every ordered price, as those end in .25, so a line
        // that kept the article's price would change the digest.
        for (int p = 1; p <= positions; ++p)
            ExecBound(Provider(), QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, "
                                                 "BESTANDFUEHREN, STEUERSATZ, SKONTIERBAR) values (gen_id(GEN_LFDNR, 1), "
                                                 "'B-%1', 'Artikel %1', 9, 'N', ' 1', 'J')")
                                      .arg(p));
        // Connecting happens once, outside the measured runs.
        TRawConnection raw(file);
        TXMLAtrImport engine;
        TBench bench(IntArgument(argc, argv, 3, 3));
        // Needed before each run, because a run leaves its rows marked and its documents written.
        const auto stage = [&] { Stage(orders, positions); };
        bench.Compare("staged orders taken over into invoices, a transaction per order:",
                      {{"raw: one engine run, prepared inserts per order", [&](TBenchRun &r) { Raw(raw, engine, r.Digest); },
                        stage},
                       {"TImpAuftragUebernahme", [&](TBenchRun &r) { Ours(r.Digest); }, stage, 3}});
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
