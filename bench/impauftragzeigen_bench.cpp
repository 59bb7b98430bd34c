// impauftragzeigen_bench [orders [positions [rounds]]]: every staged row of a
// shop's document of 500 orders of 5 positions (by default) shown as the
// imported-orders window shows it, its order parsed again and its position
// lines made, next to the raw work under it, in one run on a fresh embedded
// company:
//   - ours: TImpAuftragNoData walked row by row, each row parsed by
//     TImpAuftragParser (the document read once for the batch, its orders
//     reused for the other rows) and its lines' totals made;
//   - raw: the rows' order indexes through the bare client library, the
//     document and definition of the batch read once as blobs and run
//     through the engine once, the same lines made per row.
// Both sides give each line's article number and total (benchrounds.h:
// turns rotated, medians, load, results compared). Goal: within 2.5x: ours
// reads the whole rows with their three joins, as the list needs them, the
// floor only the order index; the parse itself is the same single run.

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrounds.h"
#include "benchstagedtexts.h"
#include "benchsupport.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/stringlist.h"
#include "db/znpoolobject.h"
#include "model/btobj_documents.h"
#include "schema/boundstatement.h"
#include "shop/impauftragparser.h"
#include "shop/impauftragstaging.h"
#include "shop/xmlbags.h"

#include <QCoreApplication>
#include <cstdio>
#include <vector>

namespace {

const char *const kDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDERS>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR></Defines>
  <ORDER NewData="Auftrag">
    <HEAD NewData="AuftragData"><ID>#AUFTRAGNR</ID><DATE>#DATUM</DATE><SHIP>#LIEFERART</SHIP></HEAD>
    <CUSTOMER NewData="KunAdresse" nr="#NR"><NAME>#NAME</NAME><CITY>#ORT</CITY></CUSTOMER>
    <ITEM NewData="Atrpos"><SKU>#ARTIKELNR</SKU><NAME>#BEZEICHNUNG</NAME><QTY>#MENGE</QTY><PRICE>#EPREIS</PRICE>
      <UNIT>#PREISEINHEIT</UNIT></ITEM>
  </ORDER>
</ORDERS>
)";

QString OrderDocument(int orders, int positions)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORDERS>\n");
    for (int o = 0; o < orders; ++o) {
        text += QStringLiteral("<ORDER><HEAD><ID>%1</ID><DATE>2026-03-02</DATE><SHIP>Paket</SHIP></HEAD>"
                               "<CUSTOMER nr=\"%2\"><NAME>Müller %2</NAME><CITY>Berlin</CITY></CUSTOMER>")
                    .arg(1000 + o)
                    .arg(o % 997);
        for (int p = 0; p < positions; ++p)
            text += QStringLiteral("<ITEM><SKU>A-%1</SKU><NAME>Artikel %1</NAME><QTY>%2</QTY><PRICE>%3.95</PRICE>"
                                   "<UNIT>%4</UNIT></ITEM>")
                        .arg(p + 1)
                        .arg(p % 4 + 1)
                        .arg(p * 3 + 10)
                        .arg(p % 2 == 0 ? 1 : 100);
        text += QStringLiteral("</ORDER>\n");
    }
    return text + QStringLiteral("</ORDERS>\n");
}

// The lines of one order as the positions grid gets them.
void DigestLines(const TXMLAuftrag &auftrag, TBenchDigest *digest)
{
    for (int i = 0; i < auftrag.AtrposCount(); ++i) {
        const TBcd gesamt = ImpAuftragGesamtpreis(auftrag.Atrpos(i));
        if (!digest)
            continue;
        digest->Add(auftrag.Atrpos(i).GetValue(QStringLiteral("ARTIKELNR")));
        digest->Add(QVariant::fromValue(gesamt));
        digest->EndRow();
    }
}

void Ours(TImpAuftragParser &parser, TBenchDigest *digest)
{
    parser.Clear();
    TZNObjHandle<TImpAuftragNoData> rows = TImpAuftragNoData::GetObjHandle();
    rows->OrderBy({&rows->FieldByName(QStringLiteral("LFDNR"))}, false);
    rows->Open();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (!parser.ParseXML(*rows, true, nullptr))
            throw Exception(QStringLiteral("row %1 did not parse").arg(rows->Get_LFDNR()));
        DigestLines(*parser.Auftrag(), digest);
    }
}

void Raw(TRawConnection &raw, TXMLAtrImport &engine, TBenchDigest *digest)
{
    raw.Start();
    const std::vector<ISC_LONG> indexes = raw.SelectKeys("select AUFTRAGXMLPOS from IMPAUFTRAG order by LFDNR");
    const TStagedTexts staged = ReadFirstStagedTexts(raw);
    const QString &document = staged.Document;
    const QString &definition = staged.Definition;
    raw.Commit();
    if (!engine.Start(document, definition))
        throw Exception(QStringLiteral("the raw side's document did not parse"));
    for (const ISC_LONG index : indexes)
        DigestLines(engine.Auftrag(int(index)), digest);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("impauftragzeigen_bench");
    const int orders = IntArgument(argc, argv, 1, 500);
    const int positions = IntArgument(argc, argv, 2, 5);
    if (orders < 1 || positions < 0) {
        std::fprintf(stderr, "usage: impauftragzeigen_bench [orders [positions [rounds]]]\n");
        return 2;
    }
    return RunBench("impauftragzeigen_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows(false);
        std::printf("impauftragzeigen_bench: %d staged orders of %d positions\n", orders, positions);
        TStringList log;
        {
            TImpAuftragStaging staging(log);
            if (!staging.ImportToImpAuftrag(OrderDocument(orders, positions), QString::fromUtf8(kDefinition), QString())
                || staging.Importiert() != orders)
                throw Exception(QStringLiteral("the staging staged %1").arg(staging.Importiert()));
        }
        // Both sides keep their attachment and engine between the runs.
        TImpAuftragParser parser;
        TRawConnection raw(file);
        TXMLAtrImport engine;
        TBench bench(IntArgument(argc, argv, 3, 3));
        bench.Compare("every staged row shown (order parsed, position lines made):",
                      {{"raw: rows' indexes, the batch's texts as blobs, one engine run",
                        [&](TBenchRun &r) { Raw(raw, engine, r.Digest); }},
                       {"TImpAuftragNoData + TImpAuftragParser",
                        [&](TBenchRun &r) { Ours(parser, r.Digest); }, {}, 2.5}});
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
