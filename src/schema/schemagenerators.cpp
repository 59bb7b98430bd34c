#include "schema/schemagenerators.h"

#include "db/sqlgenerator.h"

const std::vector<TSchemaGenerator> &SchemaGenerators()
{
    // Goods receipts start at 4000 and cancellations at 3000, although their
    // kinds are numbered 3 and 4: existing number ranges depend on it.
    static const std::vector<TSchemaGenerator> generators = {
        {QStringLiteral("sgenLfdnr"), QStringLiteral("GEN_LFDNR"), 0}, // record numbers (LFDNR) of every table
        {QStringLiteral("sgenKunnr"), QStringLiteral("GEN_KUNNR"), 0}, // customer numbers
        {QStringLiteral("sgenLfrnr"), QStringLiteral("GEN_LFRNR"), 0}, // supplier numbers
        {QStringLiteral("sgenMabnr"), QStringLiteral("GEN_MABNR"), 0}, // staff numbers
        {QStringLiteral("sgenArtnr"), QStringLiteral("GEN_ARTNR"), 0}, // article numbers
        {QStringLiteral("sgenAtrANNr"), QStringLiteral("GEN_ATRANNR"), 1000}, // offers (AN)
        {QStringLiteral("sgenAtrABNr"), QStringLiteral("GEN_ATRABNR"), 2000}, // order confirmations (AB)
        {QStringLiteral("sgenAtrLSNr"), QStringLiteral("GEN_ATRLSNR"), 3000}, // delivery notes (LS)
        {QStringLiteral("sgenAtrRGNr"), QStringLiteral("GEN_ATRRGNR"), 4000}, // invoices (RG)
        {QStringLiteral("sgenAtrRBNr"), QStringLiteral("GEN_ATRRBNR"), 8000}, // cash invoices (RB)
        {QStringLiteral("sgenAtrGSNr"), QStringLiteral("GEN_ATRGSNR"), 9000}, // credit notes (GS)
        {QStringLiteral("sgenBstBANr"), QStringLiteral("GEN_BSTBANR"), 1000}, // purchase requests (BA)
        {QStringLiteral("sgenBstBENr"), QStringLiteral("GEN_BSTBENR"), 2000}, // purchase orders (BE)
        {QStringLiteral("sgenBstWENr"), QStringLiteral("GEN_BSTWENR"), 4000}, // goods receipts (WE)
        {QStringLiteral("sgenBstSTNr"), QStringLiteral("GEN_BSTSTNR"), 3000}, // purchase cancellations (ST)
        {QStringLiteral("sgenBstSONr"), QStringLiteral("GEN_BSTSONR"), 5000}, // other purchase documents (SO)
    };
    return generators;
}

void ConfigureSchemaGenerator(TSQLGenerator &generator, const TSchemaGenerator &declared, TZNDBProvider *provider)
{
    generator.SetGeneratorname(declared.Generatorname);
    generator.SetZNDBProvider(provider);
    generator.CanChange = true;
    // A number range that is created now starts at its first number; one
    // that exists keeps the numbers it has handed out.
    if (declared.FirstNumber > 0)
        generator.FirstID = declared.FirstNumber;
}
