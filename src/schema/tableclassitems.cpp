// The items of the object modeller: which classes are built on which query model, as data beside the
// tables and the models. The object modeller (modeller/) writes the generated classes TBase<Name> and the
// leaf classes T<Name> from them at build time; tableclassregistry.cpp fills the data module's modeller
// component from them. A model without an item here has no table class in this program and no marks.
//
// A new table class: one line here, a hand-written TCustom<Name> in <name>obj.h (or HandWritten = false),
// and its subject's leaf header (btobj_<subject>.h) has it after the next build.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// The kinds on a shared model: each leaf class its own sub-pool, so that an idle customer object is
// never handed out as a supplier.
const TKindDecl kAdressenKinds[] = {{"Kunde", 1}, {"Mitarbeiter", 2}, {"Lieferant", 3}};
const TKindDecl kAtrBstKinds[] = {{"Auftrag", 1}, {"Bestellung", 2}};
const TKindDecl kOffposKinds[] = {{"OffposAtr", 1}, {"OffposBst", 2}};

const TTableClassDecl kItems[] = {
    // addresses and contacts
    {.Model = "znqAdressen", .Name = "Adressen", .BCDProperties = true, .OrderBy = "NR", .Kinds = kAdressenKinds},
    {.Model = "znqKunlief", .Name = "Kunlief"},
    {.Model = "znqAnsprech", .Name = "Ansprech"},
    {.Model = "znqKontakte", .Name = "Kontakte", .BCDProperties = true},
    {.Model = "znqLaender", .Name = "Laender"},
    {.Model = "znqBrAnrede", .Name = "BrAnrede"},
    {.Model = "znqGruppen", .Name = "Gruppen"},
    {.Model = "znqGrZuord", .Name = "GrZuord"},
    {.Model = "znqGrZuordAdr", .Name = "GrZuordAdr"},
    {.Model = "znqQGrZuord", .Name = "QGrZuord"},
    {.Model = "znqAdressenZuord", .Name = "AdressenZuord"},
    {.Model = "znqAufgabenZuord", .Name = "AufgabenZuord"},
    {.Model = "znqTerminezuord", .Name = "Terminezuord"},
    {.Model = "znqEventDetails", .Name = "EventDetails"},
    // articles and stock
    {.Model = "znqArtikel", .Name = "Artikel", .BCDProperties = true},
    {.Model = "znqQArtikel", .Name = "QArtikel", .BCDProperties = true},
    {.Model = "znqArtikelpreise", .Name = "Artikelpreise", .BCDProperties = true},
    {.Model = "znqArtgrup", .Name = "Artgrup"},
    {.Model = "znqArtEAN", .Name = "ArtEAN"},
    {.Model = "znqArtstlst", .Name = "Artstlst", .BCDProperties = true},
    {.Model = "znqArtstlstenth", .Name = "Artstlstenth"},
    {.Model = "znqArtbuch", .Name = "Artbuch", .BCDProperties = true},
    {.Model = "znqArtsernr", .Name = "Artsernr"},
    {.Model = "znqLager", .Name = "Lager"},
    {.Model = "znqLagerBestand", .Name = "LagerBestand", .BCDProperties = true},
    {.Model = "znqInventur", .Name = "Inventur", .BCDProperties = true},
    // documents, positions and document settings
    {.Model = "znqAuftrag", .Name = "AtrBst", .BCDProperties = true, .Kinds = kAtrBstKinds},
    {.Model = "znqAtrpos", .Name = "Atrpos", .BCDProperties = true},
    {.Model = "znqQAtrpos", .Name = "QAtrpos", .BCDProperties = true},
    {.Model = "znqKunArt", .Name = "KunArt"},
    {.Model = "znqAtrposRueckstand", .BCDProperties = true},
    {.Model = "znqQAtrposRueckstand", .BCDProperties = true},
    {.Model = "znqAtrposMitRueckstand", .BCDProperties = true},
    {.Model = "znqImpAuftrag", .BCDProperties = true},
    {.Model = "znqImpAuftragNoData", .Name = "ImpAuftragNoData", .BCDProperties = true},
    {.Model = "znqStSatz", .Name = "StSatz", .BCDProperties = true},
    {.Model = "znqLieferart", .Name = "Lieferart"},
    {.Model = "znqZahlweise", .Name = "Zahlweise", .BCDProperties = true},
    {.Model = "znqDruckformular", .Name = "Druckformular"},
    {.Model = "znqDruckformularPrinter", .Name = "DruckformularPrinter"},
    {.Model = "znqTBGrup", .Name = "TBGrup"},
    {.Model = "znqTextbaus", .Name = "Textbaus"},
    // open items, turnover and accounting
    {.Model = "znqOffpos", .Name = "Offpos", .BCDProperties = true, .Kinds = kOffposKinds},
    {.Model = "znqQOffpos", .Name = "QOffpos", .BCDProperties = true},
    {.Model = "znqMahnPara", .Name = "MahnPara", .BCDProperties = true},
    {.Model = "znqUmsatz", .Name = "Umsatz", .BCDProperties = true},
    {.Model = "znqQUmsatz", .Name = "QUmsatz", .BCDProperties = true},
    {.Model = "znqFibu", .Name = "Fibu", .BCDProperties = true},
    {.Model = "znqFibuArchiv", .Name = "FibuArchiv"},
    {.Model = "znqBankkonten", .BCDProperties = true},
    {.Model = "znqKontoBuchungen", .BCDProperties = true},
    {.Model = "znqKontoAuszugsZuord", .BCDProperties = true},
    // users, rights, table versions and saved filters
    {.Model = "znqBenutzer", .Name = "Benutzer"},
    {.Model = "znqBenrecht", .Name = "Benrecht"},
    {.Model = "znqTableVersions", .Name = "TableVersions"},
    {.Model = "znqFilterdata", .Name = "Filterdata"},
    // mail product
    {.Model = "znqEBayArtikel", .BCDProperties = true},
    {.Model = "znqEBayVerkaeufe", .BCDProperties = true},
};

const char *const kGlobalColumns[] = {"LFDNR", "GEAENDERTAM", "GEAENDERTVON", "ANGELEGTAM", "ANGELEGTVON"};

} // namespace

std::span<const TTableClassDecl> TableClassItems()
{
    return kItems;
}

std::span<const char *const> GlobalColumns()
{
    return kGlobalColumns;
}

} // namespace SchemaData
