/*
 * Fetches the stored document of an order row in up to two queries: first by record number, then
 * by batch number. The second runs only when the first finds nothing and there is a batch.
 */
#include "shop/impauftragdokument.h"

#include "schema/boundstatement.h"

namespace {

TImpAuftragDokument DokumentAusZeile(const QList<QVariant> &row)
{
    // value() gives an empty QVariant past the end, so an empty row yields empty texts.
    return {row.value(0).toString(), row.value(1).toString()};
}

} // namespace

TImpAuftragDokumentLeser::TImpAuftragDokumentLeser(TZNDBProvider &provider) : FProvider(provider) {}

TImpAuftragDokumentLeser::~TImpAuftragDokumentLeser() = default;

TImpAuftragDokument TImpAuftragDokumentLeser::Lesen(qint64 lfdnr, qint64 xmlid)
{
    // The row's own copy, else the batch's row of that number: two lookups
    // by key.
    if (!FDirekt)
        FDirekt = std::make_unique<TBoundStatement>(
            FProvider, QStringLiteral("select first 1 XMLDATA, DEFDATA from IMPAUFTRAG where LFDNR in (:LFDNR, :XMLID) "
                                      "and XMLDATA is not null order by iif(LFDNR = :LFDNR, 0, 1)"));
    // Row 12 of batch 10 looks at records 12 and 10, and 12 wins if both hold a document. Without
    // a batch the own number is passed twice.
    const QList<QVariant> direkt =
        FDirekt->Row({{QStringLiteral("LFDNR"), lfdnr}, {QStringLiteral("XMLID"), xmlid != 0 ? xmlid : lfdnr}});
    if (!direkt.isEmpty() || xmlid == 0)
        return DokumentAusZeile(direkt);
    // Handed on when the row that kept it was deleted.
    if (!FImStapel)
        FImStapel = std::make_unique<TBoundStatement>(
            FProvider, QStringLiteral("select first 1 XMLDATA, DEFDATA from IMPAUFTRAG where XMLID = :XMLID and "
                                      "XMLDATA is not null order by LFDNR"));
    return DokumentAusZeile(FImStapel->Row({{QStringLiteral("XMLID"), xmlid}}));
}
