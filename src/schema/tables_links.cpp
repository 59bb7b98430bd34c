// The declared tables of links: each links a row of its source table with a row of any other table, whose kind
// ZIELTYP gives.
// Columns, keys, indices and structure versions as data, one block per table;
// schemadeclarations.cpp turns them into the TZNMetaTable objects of the meta connection.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// ADRESSENZUORD: link of an address to a row of another table.
const TColumnDecl kAdressenzuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ADRESSENLFDNR", Integer, NotNull | NullIfEmpty},
    {"ZIELLFDNR", Integer, NotNull | NullIfEmpty},
    {"ZIELTYP", Integer, NotNull},
    {"MASTER", Integer, NotNull},
    {"TEXT", Varchar(80), Plain},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "", "", "CURRENT_TIMESTAMP"},
};
const TKeyDecl kAdressenzuordKeys[] = {
    {"ADRESSENZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"ADRESSENZUORD_UK", ktUnique, "ZIELTYP, ZIELLFDNR, ADRESSENLFDNR"},
    {"ADRESSENZUORD_ADRESSENLFDNR_FK", ktForeignKey, "ADRESSENLFDNR", "ADRESSEN", "LFDNR", rrCascade, rrCascade},
};

// ANSPRECHZUORD: link of a contact person to a row of another table.
const TColumnDecl kAnsprechzuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANSPRECHLFDNR", Integer, NotNull | NullIfEmpty},
    {"ZIELLFDNR", Integer, NotNull | NullIfEmpty},
    {"ZIELTYP", Integer, NotNull},
    {"MASTER", Integer, NotNull},
    {"TEXT", Varchar(80), Plain},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "", "", "CURRENT_TIMESTAMP"},
};
const TKeyDecl kAnsprechzuordKeys[] = {
    {"ANSPRECHZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"ANSPRECHZUORD_UK", ktUnique, "ZIELTYP, ZIELLFDNR, ANSPRECHLFDNR"},
    {"ANSPRECHZUORD_ANSPRECHLFDNR_FK", ktForeignKey, "ANSPRECHLFDNR", "ANSPRECH", "LFDNR", rrCascade, rrCascade},
};

// ARTIKELZUORD: link of an article to a row of another table.
const TColumnDecl kArtikelzuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ARTIKELLFDNR", Integer, NotNull | NullIfEmpty},
    {"ZIELLFDNR", Integer, NotNull | NullIfEmpty},
    {"ZIELTYP", Integer, NotNull},
    {"MASTER", Integer, NotNull},
    {"TEXT", Varchar(80), Plain},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "", "", "CURRENT_TIMESTAMP"},
};
const TKeyDecl kArtikelzuordKeys[] = {
    {"ARTIKELZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"ARTIKELZUORD_UK", ktUnique, "ZIELTYP, ZIELLFDNR, ARTIKELLFDNR"},
    {"ARTIKELZUORD_ARTIKELLFDNR_FK", ktForeignKey, "ARTIKELLFDNR", "ARTIKEL", "LFDNR", rrCascade, rrCascade},
};

// AUFTRAGZUORD: link of a document to a row of another table.
const TColumnDecl kAuftragzuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"AUFTRAGLFDNR", Integer, NotNull},
    {"ZIELLFDNR", Integer, NotNull},
    {"ZIELTYP", Integer, NotNull},
    {"MASTER", Integer, NotNull},
    {"TEXT", Varchar(80), Plain},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "", "", "CURRENT_TIMESTAMP"},
};
const TKeyDecl kAuftragzuordKeys[] = {
    {"AUFTRAGZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"AUFTRAGZUORD_UK", ktUnique, "ZIELTYP, ZIELLFDNR, AUFTRAGLFDNR"},
    {"AUFTRAGZUORD_AUFTRAGLFDNR_FK", ktForeignKey, "AUFTRAGLFDNR", "AUFTRAG", "LFDNR", rrCascade, rrCascade},
};

// AUFGABENZUORD: link of a task to a row of another table.
const TColumnDecl kAufgabenzuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"AUFGABENLFDNR", Integer, NotNull},
    {"ZIELLFDNR", Integer, NotNull},
    {"ZIELTYP", Integer, NotNull},
    {"MASTER", Integer, NotNull},
    {"TEXT", Varchar(80), Plain},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "", "", "CURRENT_TIMESTAMP"},
};
const TKeyDecl kAufgabenzuordKeys[] = {
    {"AUFGABENZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"AUFGABENZUORD_UK", ktUnique, "ZIELTYP, ZIELLFDNR, AUFGABENLFDNR"},
    {"AUFGABENZUORD_AUFGABENLFDNR_FK", ktForeignKey, "AUFGABENLFDNR", "EVENTDETAILS", "LFDNR", rrCascade, rrCascade},
};

// EMAILSZUORD: link of an e-mail to a row of another table.
const TColumnDecl kEmailszuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"EMAILSLFDNR", Integer, NotNull | NullIfEmpty},
    {"ZIELLFDNR", Integer, NotNull | NullIfEmpty},
    {"ZIELTYP", Integer, NotNull},
    {"MASTER", Integer, NotNull},
    {"TEXT", Varchar(80), Plain},
    {"ANGELEGTAM", Timestamp, Plain, vzDate, "", "", "", "CURRENT_TIMESTAMP"},
};
const TKeyDecl kEmailszuordKeys[] = {
    {"EMAILSZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"EMAILSZUORD_UK", ktUnique, "ZIELTYP, ZIELLFDNR, EMAILSLFDNR"},
    {"EMAILSZUORD_EMAILSLFDNR_FK", ktForeignKey, "EMAILSLFDNR", "EMAILS", "LFDNR", rrCascade, rrCascade},
};

// KONTAKTEZUORD: link of a contact-history entry to a row of another table.
const TColumnDecl kKontaktezuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"KONTAKTELFDNR", Integer, NotNull},
    {"ZIELLFDNR", Integer, NotNull},
    {"ZIELTYP", Integer, NotNull},
    {"MASTER", Integer, NotNull},
    {"TEXT", Varchar(80), Plain},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "", "", "CURRENT_TIMESTAMP"},
};
const TKeyDecl kKontaktezuordKeys[] = {
    {"KONTAKTEZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"KONTAKTEZUORD_UK", ktUnique, "ZIELTYP, ZIELLFDNR, KONTAKTELFDNR"},
    {"KONTAKTEZUORD_KONTAKTELFDNR_FK", ktForeignKey, "KONTAKTELFDNR", "KONTAKTE", "LFDNR", rrCascade, rrCascade},
};

// OFFPOSZUORD: link of an open item to a row of another table.
const TColumnDecl kOffposzuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"OFFPOSLFDNR", Integer, NotNull},
    {"ZIELLFDNR", Integer, NotNull},
    {"ZIELTYP", Integer, NotNull},
    {"MASTER", Integer, NotNull},
    {"TEXT", Varchar(80), Plain},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "", "", "CURRENT_TIMESTAMP"},
};
const TKeyDecl kOffposzuordKeys[] = {
    {"OFFPOSZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"OFFPOSZUORD_UK", ktUnique, "ZIELTYP, ZIELLFDNR, OFFPOSLFDNR"},
    {"OFFPOSZUORD_OFFPOSLFDNR_FK", ktForeignKey, "OFFPOSLFDNR", "OFFPOS", "LFDNR", rrCascade, rrCascade},
};

// TERMINEZUORD: link of an appointment to a row of another table.
const TColumnDecl kTerminezuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"TERMINELFDNR", Integer, NotNull},
    {"ZIELLFDNR", Integer, NotNull},
    {"ZIELTYP", Integer, NotNull},
    {"MASTER", Integer, NotNull},
    {"TEXT", Varchar(80), Plain},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "", "", "CURRENT_TIMESTAMP"},
};
const TKeyDecl kTerminezuordKeys[] = {
    {"TERMINEZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"TERMINEZUORD_UK", ktUnique, "ZIELTYP, ZIELLFDNR, TERMINELFDNR"},
    {"TERMINEZUORD_TERMINELFDNR_FK", ktForeignKey, "TERMINELFDNR", "EVENTDETAILS", "LFDNR", rrCascade, rrCascade},
};

// TEXTEZUORD: link of a mail text template to a row of another table.
const TColumnDecl kTextezuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"TEXTELFDNR", Integer, NotNull},
    {"ZIELLFDNR", Integer, NotNull},
    {"ZIELTYP", Integer, NotNull},
    {"MASTER", Integer, NotNull},
    {"TEXT", Varchar(80), Plain},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "", "", "CURRENT_TIMESTAMP"},
};
const TKeyDecl kTextezuordKeys[] = {
    {"TEXTEZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"TEXTEZUORD_UK", ktUnique, "ZIELTYP, ZIELLFDNR, TEXTELFDNR"},
    {"TEXTEZUORD_TEXTELFDNR_FK", ktForeignKey, "TEXTELFDNR", "TEXTE", "LFDNR", rrCascade, rrCascade},
};

// UMSATZZUORD: link of a payment to a row of another table.
const TColumnDecl kUmsatzzuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"UMSATZLFDNR", Integer, NotNull},
    {"ZIELLFDNR", Integer, NotNull},
    {"ZIELTYP", Integer, NotNull},
    {"MASTER", Integer, NotNull},
    {"TEXT", Varchar(80), Plain},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "", "", "CURRENT_TIMESTAMP"},
};
const TKeyDecl kUmsatzzuordKeys[] = {
    {"UMSATZZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"UMSATZZUORD_UK", ktUnique, "ZIELTYP, ZIELLFDNR, UMSATZLFDNR"},
    {"UMSATZZUORD_UMSATZLFDNR_FK", ktForeignKey, "UMSATZLFDNR", "UMSATZ", "LFDNR", rrCascade, rrCascade},
};

const TTableDecl kTables[] = {
    {.Name = "ADRESSENZUORD", .MinorVersion = 18, .Columns = kAdressenzuordColumns, .Keys = kAdressenzuordKeys},
    {.Name = "ANSPRECHZUORD", .MinorVersion = 19, .Columns = kAnsprechzuordColumns, .Keys = kAnsprechzuordKeys},
    {.Name = "ARTIKELZUORD", .MinorVersion = 19, .Columns = kArtikelzuordColumns, .Keys = kArtikelzuordKeys},
    {.Name = "AUFTRAGZUORD", .MinorVersion = 17, .Columns = kAuftragzuordColumns, .Keys = kAuftragzuordKeys},
    {.Name = "AUFGABENZUORD", .MinorVersion = 16, .Columns = kAufgabenzuordColumns, .Keys = kAufgabenzuordKeys},
    {.Name = "EMAILSZUORD", .MinorVersion = 20, .Columns = kEmailszuordColumns, .Keys = kEmailszuordKeys},
    {.Name = "KONTAKTEZUORD", .MinorVersion = 17, .Columns = kKontaktezuordColumns, .Keys = kKontaktezuordKeys},
    {.Name = "OFFPOSZUORD", .MinorVersion = 15, .Columns = kOffposzuordColumns, .Keys = kOffposzuordKeys},
    {.Name = "TERMINEZUORD", .MinorVersion = 16, .Columns = kTerminezuordColumns, .Keys = kTerminezuordKeys},
    {.Name = "TEXTEZUORD", .MinorVersion = 22, .Columns = kTextezuordColumns, .Keys = kTextezuordKeys},
    {.Name = "UMSATZZUORD", .MinorVersion = 16, .Columns = kUmsatzzuordColumns, .Keys = kUmsatzzuordKeys},
};

} // namespace

std::span<const TTableDecl> LinkTables()
{
    return kTables;
}

} // namespace SchemaData
