// The declared tables of the marketplace: eBay listings and their sales.
// Columns, keys, indices and structure versions as data, one block per table;
// schemadeclarations.cpp turns them into the TZNMetaTable objects of the meta connection.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// EBAYARTIKEL: one article listing on the eBay marketplace: listing kind, prices, quantities, shipping
// options, category and layout.
const TColumnDecl kEbayartikelColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT8"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "BT8", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "BT8", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT8", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT8", "Geändert von"},
    {"STATUS", Integer, Plain, vzNone, "BT8", "Status"},
    {"EBAYID", Varchar(19), NullIfEmpty, vzNone, "BT8", "EBay ID"},
    {"AUKTIONSART", Varchar(1), Plain, vzNone, "BT8", "Auktionsart", "(A)uktion, (F)estpreis, (S)hop"},
    {"ARTIKELLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"ARTIKELNR", Varchar(15), Plain, vzNone, "BT8", "Artikelnr."},
    {"ARTIKELBEZEICHNUNG", Varchar(55), Plain, vzNone, "BT8", "Artikelbezeichnung"},
    {"UNTERTITEL", Varchar(55), Plain, vzNone, "BT8", "Untertitel"},
    {"LAUFZEIT", Integer, Plain, vzNone, "BT8", "Laufzeit"},
    {"SOFORTUNDNEU", Varchar(1), YesNo, vzNone, "BT8", "Sofort und neu"},
    {"PRIVATELISTING", Varchar(1), YesNo, vzNone, "BT8", "Privatauktion"},
    {"NURPAYPAL", Varchar(1), YesNo, vzNone, "BT8", "Nur Paypal"},
    {"KATEGORIE1", Varchar(16), Plain, vzNone, "BT8", "Kategorie 1"},
    {"KATEGORIE2", Varchar(16), Plain, vzNone, "BT8", "Kategorie 2"},
    {"STARTPREIS", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "Startpreis"},
    {"SOFORTKAUFPREIS", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "Sofortkaufpreis"},
    {"MENGEALSPOSTEN", Varchar(1), YesNo, vzNone, "BT8", "Menge als Posten"},
    {"MENGE", Integer, Plain, vzNone, "BT8", "Menge"},
    {"MENGEPROPOSTEN", Integer, Plain, vzNone, "BT8", "Menge pro Posten"},
    {"ARTIKELBESCHREIBUNG", Memo, Plain, vzNone, "BT8", "Artikelbeschreibung"},
    {"VERSANDART", Varchar(1), Plain, vzNone, "BT8", "Versandart"},
    {"VERSANDLIEFERORT", Integer, Plain, vzNone, "BT8", "Versand Lieferort", "Binär, in eBay-API als Plaintext in Stringliste"},
    {"STANDORTLAND", Integer, Plain, vzNone, "BT8", "Standort Land", "Codes aus eBay-API (CountryCodeType)"},
    {"REGION", Integer, Plain, vzNone, "BT8", "Region", "Codes aus eBay-API Doku (s. 612), nicht in TLB"},
    {"STANDORTPLZ", Varchar(9), Plain, vzNone, "BT8", "Standort PLZ"},
    {"STANDORTTEXT", Varchar(20), Plain, vzNone, "BT8", "Standort Text"},
    {"STANDORTORTANGABE", Varchar(1), YesNo, vzNone, "BT8", "Standortort Angabe"},
    {"VIART1", Integer, Plain, vzNone, "BT8", "-", "Versandart Inland, Code aus eBay-API (ShippingServiceCodeType)"},
    {"VIART2", Integer, Plain, vzNone, "BT8", "-", "Versandart Inland, Code aus eBay-API (ShippingServiceCodeType)"},
    {"VIART3", Integer, Plain, vzNone, "BT8", "-", "Versandart Inland, Code aus eBay-API (ShippingServiceCodeType)"},
    {"VIPREIS1", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VIPREIS2", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VIPREIS3", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VIWAPREIS1", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VIWAPREIS2", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VIWAPREIS3", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VERSANDRABATT", Varchar(1), YesNo, vzNone, "BT8", "Versandrabatt"},
    {"VAART1", Integer, Plain, vzNone, "BT8", "-"},
    {"VAART2", Integer, Plain, vzNone, "BT8", "-"},
    {"VAART3", Integer, Plain, vzNone, "BT8", "-"},
    {"VAPREIS1", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VAPREIS2", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VAPREIS3", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VAWAPREIS1", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VAWAPREIS2", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VAWAPREIS3", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "-"},
    {"VAAN1", Integer, Plain, vzNone, "BT8", "-"},
    {"VAAN2", Integer, Plain, vzNone, "BT8", "-"},
    {"VAAN3", Integer, Plain, vzNone, "BT8", "-"},
    {"EINSTELLGEBUEHR", Decimal(15, 6), Plain, vzBTKVGPreis, "BT8", "Einstellgebühr"},
    {"ZAHLUNGSMETHODEN", Integer, Plain, vzNone, "BT8", "Zahlungsmethoden"},
    {"ZMPAYPAL", Varchar(80), Plain, vzNone, "BT8", "Paypal E-Mail"},
    {"ZAHLUNGSHINWEISE", Memo, Plain, vzNone, "BT8", "Zahlungshinweise"},
    {"GELDZURUECK", Varchar(1), YesNo, vzNone, "BT8", "Geld Zurück"},
    {"RUECKNAHMEANGABEN", Memo, Plain, vzNone, "BT8", "Rücknahmeangaben"},
    {"ATTRIBUT1", Memo, Plain, vzNone, "BT8", "-"},
    {"ATTRIBUT2", Memo, Plain, vzNone, "BT8", "-"},
    {"ZUSATZOPTIONEN", Integer, Plain, vzNone, "BT8", "Zusatzoptionen"},
    {"MENGEVERKAUFT", Integer, Plain, vzNone, "BT8", "Menge Verkauft"},
    {"MENGEBEZAHLT", Integer, Plain, vzNone, "BT8", "Menge Bezahlt"},
    {"MENGEZAHLUNGERHALTEN", Integer, Plain, vzNone, "BT8", "Menge Zahlung erhalten"},
    {"RESERVIERT", Varchar(1), YesNo, vzNone, "BT8", "Artikel Reserviert"},
    {"HITCOUNTER", Integer, Plain, vzNone, "BT8", "Zählertyp", "Codes aus eBay-API (HitCounterCodeType)"},
    {"STARTZEIT", Timestamp, NullIfEmpty, vzDateTime, "BT8", "Startzeit"},
    {"ENDZEIT", Timestamp, NullIfEmpty, vzDateTime, "BT8", "Endzeit"},
    {"BEMERKUNG", Memo, Plain, vzNone, "BT8", "Bemerkung"},
    {"EINSTELLENAM", Timestamp, Plain, vzDateTime, "BT8", "Einstellen am"},
    {"FEHLERTEXT", Memo, Plain, vzNone, "BT8", "Fehlertext"},
    {"THEMEGROUPID", Integer, Plain, vzNone, "BT8"},
    {"THEMEID", Integer, Plain, vzNone, "BT8"},
    {"LAYOUTID", Integer, Plain, vzNone, "BT8"},
    {"SHOPKATEGORIE1", Varchar(16), Plain, vzNone, "BT8"},
    {"SHOPKATEGORIE2", Varchar(16), Plain, vzNone, "BT8"},
};
// ARTIKELLFDNR ties a listing to its article. The set-null rule can only work because the column
// is not declared NotNull, and a null there is also what lets a listing exist without an article:
// SQL skips the foreign key check for null, while a 0 would have to match an ARTIKEL row with
// LFDNR 0. A listing whose reference was cleared still shows its article, since ARTIKELNR and
// ARTIKELBEZEICHNUNG are ordinary columns that no key touches. EBAYID is not part of a key, so
// these declarations do not stop two rows from carrying the same one.
const TKeyDecl kEbayartikelKeys[] = {
    {"EBAYARTIKEL_PK", ktPrimaryKey, "LFDNR"},
    {"EBAYARTIKEL_ARTIKELLFDNR_FK", ktForeignKey, "ARTIKELLFDNR", "ARTIKEL", "LFDNR", rrCascade, rrSetNull},
};

// EBAYVERKAEUFE: one sale of an eBay listing: buyer, quantity, price, payment, shipping, rating and the
// buyer's registered and delivery address.
const TColumnDecl kEbayverkaeufeColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
    {"EBAYARTIKELLFDNR", Integer, Plain},
    {"AUFTRAGLFDNR", Integer, NullIfEmpty},
    {"USERID", Varchar(64), Plain, vzNone, "", "Mitgliedsname"},
    {"MENGE", Integer, Plain, vzNone, "", "Menge"},
    {"EPREIS", Decimal(15, 6), Plain, vzBTKVGPreis, "", "E-Preis"},
    {"VERSANDKOSTEN", Decimal(15, 6), Plain, vzNone, "", "Versandkosten"},
    {"KAUFDATUM", Timestamp, Plain, vzDateTime, "", "Kaufdatum"},
    {"TRANSACTIONID", Varchar(19), Plain, vzNone, "", "Transaction-ID"},
    {"BEZAHLT", Varchar(1), YesNo, vzNone, "", "Bezahlt"},
    {"ZAHLUNGERHALTEN", Varchar(1), YesNo},
    {"VERSCHICKT", Varchar(1), YesNo, vzNone, "", "Verschickt"},
    {"BEWERTUNGERHALTEN", Varchar(1), YesNo, vzNone, "", "Bewertung erhalten"},
    {"BEWERTET", Varchar(1), YesNo, vzNone, "", "Bewertet"},
    {"RESERVIERT", Varchar(1), YesNo, vzNone, "", "Artikel Reserviert"},
    {"VERSANDART", Integer, Plain, vzNone, "", "Versandart"},
    {"EMAIL", Varchar(70), Plain, vzNone, "", "E-Mail"},
    {"REGADRLFDNR", Integer, NullIfEmpty},
    {"REGADRSTATUS", Integer, Plain, vzNone, "", "Regadr Status"},
    {"REGADRNAME", Varchar(80), Plain, vzNone, "", "Regadr Name"},
    {"REGADRCOMPANYNAME", Varchar(50), Plain, vzNone, "", "Regadr Firmenname"},
    {"REGADRSTRASSE", Varchar(40), Plain, vzNone, "", "Regadr Strasse"},
    {"REGADRLAND", Varchar(3), Plain, vzNone, "", "Regadr Land"},
    {"REGADRPLZ", Varchar(9), Plain, vzNone, "", "Regadr PLZ"},
    {"REGADRORT", Varchar(40), Plain, vzNone, "", "Regadr Ort"},
    {"REGADRTELEFON", Varchar(30), Plain, vzNone, "", "Regadr Telefon"},
    {"LFRADRLFDNR", Integer, NullIfEmpty},
    {"LFRADRSTATUS", Integer, Plain, vzNone, "", "Lfradr Status"},
    {"LFRADRNAME", Varchar(80), Plain, vzNone, "", "Lfradr Name"},
    {"LFRADRCOMPANYNAME", Varchar(50), Plain, vzNone, "", "Lfradr Firmenname"},
    {"LFRADRSTRASSE", Varchar(40), Plain, vzNone, "", "Lfradr Strasse"},
    {"LFRADRLAND", Varchar(3), Plain, vzNone, "", "Lfradr Land"},
    {"LFRADRPLZ", Varchar(9), Plain, vzNone, "", "Lfradr PLZ"},
    {"LFRADRORT", Varchar(40), Plain, vzNone, "", "Lfradr Ort"},
    {"LFRADRTELEFON", Varchar(30), Plain, vzNone, "", "Lfradr Telefon"},
    {"LETZTERSTATUS", Timestamp, Plain, vzDateTime, "", "Letzter Status"},
    {"BEMERKUNG", Memo, Plain, vzNone, "", "Bemerkung"},
    {"ZAHLWEISE", Integer, Plain, vzNone, "", "Zahlweise"},
    {"KONTOBUCHUNGENLFDNR", Integer, NullIfEmpty},
};
// A sale belongs to its listing, so both rules of that key are cascade: deleting listing 7 also
// deletes the sales with EBAYARTIKELLFDNR 7. The order, the two addresses and the booking are
// looser links. Their keys contain a set-null rule, so these four columns must stay nullable, and
// a sale keeps its own REGADR and LFRADR text fields when an address reference is cleared. Two
// constraint names depart from the table_column_FK pattern: EBAYARTLFDNR shortens the column name
// and KONTOBUCHUNGEN drops its LFDNR, so take the column from the third field, not from the name.
const TKeyDecl kEbayverkaeufeKeys[] = {
    {"EBAYVERKAEUFE_PK", ktPrimaryKey, "LFDNR"},
    {"EBAYVERKAEUFE_EBAYARTLFDNR_FK", ktForeignKey, "EBAYARTIKELLFDNR", "EBAYARTIKEL", "LFDNR", rrCascade, rrCascade},
    {"EBAYVERKAEUFE_AUFTRAGLFDNR_FK", ktForeignKey, "AUFTRAGLFDNR", "AUFTRAG", "LFDNR", rrCascade, rrSetNull},
    {"EBAYVERKAEUFE_REGADRLFDNR_FK", ktForeignKey, "REGADRLFDNR", "ADRESSEN", "LFDNR", rrCascade, rrSetNull},
    {"EBAYVERKAEUFE_LFRADRLFDNR_FK", ktForeignKey, "LFRADRLFDNR", "ADRESSEN", "LFDNR", rrCascade, rrSetNull},
    {"EBAYVERKAEUFE_KONTOBUCHUNGEN_FK", ktForeignKey, "KONTOBUCHUNGENLFDNR", "KONTOBUCHUNGEN", "LFDNR", rrCascade, rrSetNull},
};

// EBAYARTIKEL stands before EBAYVERKAEUFE, whose foreign key refers to it; a pass that creates
// tables together with their keys in array order needs the listing table first. Designated
// initialisers must follow the member order of TTableDecl, and members left out, such as Indices,
// take their default. Column and key names are plain strings and both tables use the same element
// types, so the compiler notices neither a misspelt key column nor a table paired with the other's
// arrays. The version numbers, 516 and 229, are counted per table, so a change to one table leaves
// the other's number alone.
const TTableDecl kTables[] = {
    {.Name = "EBAYARTIKEL", .MinorVersion = 516, .Columns = kEbayartikelColumns, .Keys = kEbayartikelKeys},
    {.Name = "EBAYVERKAEUFE", .MinorVersion = 229, .Columns = kEbayverkaeufeColumns, .Keys = kEbayverkaeufeKeys},
};

} // namespace

// Hands out a read-only view of the declarations, not a copy. The span holds a pointer and a
// length into kTables, which has static storage duration, so a caller may keep the span, or
// pointers to its elements, without owning or freeing anything. This function is the way in from
// other source files: kTables and the column and key arrays sit in an unnamed namespace, which
// also lets another file use the name kTables for its own list without a clash at link time.
std::span<const TTableDecl> MarketplaceTables()
{
    // The array converts to the span implicitly and its length comes from the array type, here 2.
    // A third entry in kTables therefore reaches the caller with no change here and no count to
    // maintain. This depends on kTables staying a real array at namespace scope: a bare pointer
    // would lose the length and no longer convert, and an array local to this function would be
    // gone by the time the caller reads the span.
    return kTables;
}

} // namespace SchemaData
