// The declared tables of banking: company bank accounts, fetched statement lines, their assignments and the
// bank directory.
// Columns, keys, indices and structure versions as data, one block per table;
// schemadeclarations.cpp turns them into the TZNMetaTable objects of the meta connection.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// BANKKONTEN: one bank account of the company for fetching statements, with the weights of the automatic
// matching.
const TColumnDecl kBankkontenColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANGELEGTAM", Timestamp, Plain},
    {"ANGELEGTVON", Varchar(3), Plain},
    {"GEAENDERTAM", Timestamp, Plain},
    {"GEAENDERTVON", Varchar(3), Plain},
    {"NAME", Varchar(40), Plain},
    {"KTONR", Varchar(11), Plain},
    {"BLZ", Varchar(8), Plain},
    {"BIC", Varchar(11), Plain},
    {"IBAN", Varchar(34), Plain},
    {"FIBUKTO", Varchar(8), Plain},
    {"BENUTZERID", Varchar(12), Plain},
    {"PIN", Varchar(25), Plain},
    {"URL", Varchar(80), Plain},
    {"GEWICHTARTNR", Integer, Plain},
    {"GEWICHTKDNR", Integer, Plain},
    {"GEWICHTNAME", Integer, Plain},
    {"GEWICHTBLZ", Integer, Plain},
    {"GEWICHTKTONR", Integer, Plain},
    {"GEWICHTKONTOINHABER", Integer, Plain},
    {"GEWICHTBETRAG", Integer, Plain},
    {"GEWICHTEBAY", Integer, Plain},
    {"GEWICHTEBAYNAME", Integer, Plain},
    {"GEWICHTEBAYARTNR", Integer, Plain},
    {"GEWICHTSHOPLOGINNAME", Integer, Plain},
    {"GEWICHTSHOPAUFTRAGSNR", Integer, Plain},
    {"GEWICHTZUORDNENAB", Integer, Plain},
    {"MINDESTGEWICHT", Integer, Plain},
    {"INAKTIV", Varchar(1), YesNo},
    {"PROTOKOLL", Integer, Plain},
    {"FINADMIN", Varchar(1), YesNo},
    {"FINADMINKONTAKTNAME", Varchar(50), Plain},
    {"BLZKTO", Varchar(8), Plain},
};
// LFDNR has to stay a key, because KONTOBUCHUNGEN points at it through BANKKONTENLFDNR and a
// foreign key needs a primary or unique key as its target. IBAN, KTONR and BLZ carry no key, so
// the database accepts two rows with the same account number.
const TKeyDecl kBankkontenKeys[] = {
    {"BANKKONTEN_PK", ktPrimaryKey, "LFDNR"},
};

// KONTOBUCHUNGEN: one fetched bank statement line and its matching state.
const TColumnDecl kKontobuchungenColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANGELEGTAM", Timestamp, Plain},
    {"ANGELEGTVON", Varchar(3), Plain},
    {"GEAENDERTAM", Timestamp, Plain},
    {"GEAENDERTVON", Varchar(3), Plain},
    {"BANKKONTENLFDNR", Integer, NullIfEmpty},
    {"DATUM", Timestamp, Plain, vzDate},
    {"DATUMWERT", Timestamp, Plain, vzDate},
    {"BETRAG", Decimal(15, 6), Plain},
    {"BLZ", Varchar(9), Plain},
    {"KTONR", Varchar(11), Plain},
    {"NAME1", Varchar(30), Plain},
    {"NAME2", Varchar(30), Plain},
    {"VERWENDUNGSZWECK", Varchar(420), Plain},
    {"SALDO", Decimal(15, 6), Plain},
    {"AUFTRAGLFDNR", Integer, NullIfEmpty},
    {"ADRESSENLFDNR", Integer, NullIfEmpty},
    {"EBAYVERKAEUFELFDNR", Integer, NullIfEmpty},
    {"ZUORDNUNGSART", Varchar(1), Plain},
    {"OPVORHANDEN", Varchar(1), Plain},
    {"FIBUVORHANDEN", Varchar(1), YesNo},
    {"NEUABGERUFEN", Varchar(1), YesNo},
    {"ZUGEORDNETERBETRAG", Decimal(15, 6), Plain},
    {"AUFTRAGNR", Varchar(12), Plain},
    {"KUNDE", Varchar(90), Plain},
    {"BEMERKUNG", Memo, Plain},
    {"PRIVAT", Varchar(1), YesNo},
};
// The reference to the account gives just one rule, cascade for a changed number, and leaves the
// rule for a deletion at its default. The other three add set null: when order 42 is deleted, a
// statement line holding 42 in AUFTRAGLFDNR stays and loses only that link. This needs columns
// that accept NULL, so they must not become NotNull. An unset link has to be stored as NULL, since
// a foreign key skips NULL but would look up a 0 in the target table.
const TKeyDecl kKontobuchungenKeys[] = {
    {"KONTOBUCHUNGEN_PK", ktPrimaryKey, "LFDNR"},
    {"KONTOBUCHUNGEN_BANKKONTEN_FK", ktForeignKey, "BANKKONTENLFDNR", "BANKKONTEN", "LFDNR", rrCascade},
    {"KONTOBUCHUNGEN_AUFTRAGLFDNR_FK", ktForeignKey, "AUFTRAGLFDNR", "AUFTRAG", "LFDNR", rrCascade, rrSetNull},
    {"KONTOBUCHUNGEN_ADRESSENLFDNR_FK", ktForeignKey, "ADRESSENLFDNR", "ADRESSEN", "LFDNR", rrCascade, rrSetNull},
    {"KONTOBUCHUNGEN_EBAYVERKAEUFE_FK", ktForeignKey, "EBAYVERKAEUFELFDNR", "EBAYVERKAEUFE", "LFDNR", rrCascade, rrSetNull},
};

// KONTOAUSZUGSZUORD: one proposed or made assignment of a statement line to a document, address, open item or
// eBay sale.
const TColumnDecl kKontoauszugszuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANGELEGTAM", Timestamp, Plain},
    {"ANGELEGTVON", Varchar(3), Plain},
    {"GEAENDERTAM", Timestamp, Plain},
    {"GEAENDERTVON", Varchar(3), Plain},
    {"KONTOBUCHUNGLFDNR", Integer, Plain},
    {"AUFTRAGLFDNR", Integer, NullIfEmpty},
    {"ADRESSENLFDNR", Integer, NullIfEmpty},
    {"OFFPOSLFDNR", Integer, NullIfEmpty},
    {"EBAYVERKAEUFELFDNR", Integer, NullIfEmpty},
    {"ART", Varchar(1), Plain},
    {"GEWICHTUNG", Integer, Plain},
    {"BETRAG", Decimal(15, 6), Plain},
    {"NAME", Varchar(40), Plain},
    {"NAME2", Varchar(50), Plain},
    {"VORNAME", Varchar(30), Plain},
    {"ORT", Varchar(40), Plain},
    {"OFFENERBETRAG", Decimal(15, 6), Plain},
    {"AUFTRAGURSPRUNGLFDNR", Integer, NullIfEmpty},
    {"TEILBETRAG", Decimal(15, 6), Plain},
};
const TKeyDecl kKontoauszugszuordKeys[] = {
    {"KONTOAUSZUGSZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"KONTOAUSZUGSZUORD_KONTOBUCH_FK", ktForeignKey, "KONTOBUCHUNGLFDNR", "KONTOBUCHUNGEN", "LFDNR", rrCascade, rrCascade},
    {"KONTOAUSZUGSZUORD_AUFTRAG_FK", ktForeignKey, "AUFTRAGLFDNR", "AUFTRAG", "LFDNR", rrCascade, rrSetNull},
    {"KONTOAUSZUGSZUORD_ADRESSEN_FK", ktForeignKey, "ADRESSENLFDNR", "ADRESSEN", "LFDNR", rrCascade, rrSetNull},
    {"KONTOAUSZUGSZUORD_OFFPOS_FK", ktForeignKey, "OFFPOSLFDNR", "OFFPOS", "LFDNR", rrCascade, rrSetNull},
    {"KONTOAUSZUGSZUORD_EBAYVERK_FK", ktForeignKey, "EBAYVERKAEUFELFDNR", "EBAYVERKAEUFE", "LFDNR", rrCascade, rrSetNull},
    {"KONTOAUSZUGSZUORD_ATRURSPR_FK", ktForeignKey, "AUFTRAGURSPRUNGLFDNR", "AUFTRAG", "LFDNR", rrCascade, rrSetNull},
};

// BANKEN: one bank with its online-banking access data.
const TColumnDecl kBankenColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANGELEGTAM", Timestamp, Plain},
    {"ANGELEGTVON", Varchar(3), Plain},
    {"GEAENDERTAM", Timestamp, Plain},
    {"GEAENDERTVON", Varchar(3), Plain},
    {"NR", Integer, Plain},
    {"BLZ", Varchar(8), Plain},
    {"INSTITUT", Varchar(60), Plain},
    {"ORT", Varchar(40), Plain},
    {"HBCIDNS", Varchar(25), Plain},
    {"HBCIIP", Varchar(15), Plain},
    {"HBCIVERSION", Integer, Plain},
    {"PINTANURL", Varchar(60), Plain},
    {"PINTANVERSION", Integer, Plain},
    {"LETZTEAENDERUNG", Timestamp, Plain},
};
// BANKKONTEN and KONTOBUCHUNGEN hold a BLZ too, but no foreign key ties them to this table. Rows
// here can therefore be replaced without touching accounts or statement lines. BLZ is not unique
// either, so a lookup by bank code must be ready for several rows or none.
const TKeyDecl kBankenKeys[] = {
    {"BANKEN_PK", ktPrimaryKey, "LFDNR"},
};

// A table is reachable from outside only through its entry here; column and key arrays without an
// entry have no effect. The members are designated initialisers, which C++ requires in the order
// of their declaration, so Keys cannot move before Columns. BANKKONTEN precedes KONTOBUCHUNGEN,
// and that precedes KONTOAUSZUGSZUORD, so within this list a referenced table comes before the
// table that refers to it. MinorVersion counts per table: 78 and 22 are unrelated numbers.
const TTableDecl kTables[] = {
    {.Name = "BANKKONTEN", .MinorVersion = 78, .Columns = kBankkontenColumns, .Keys = kBankkontenKeys},
    {.Name = "KONTOBUCHUNGEN", .MinorVersion = 115, .Columns = kKontobuchungenColumns, .Keys = kKontobuchungenKeys},
    {.Name = "KONTOAUSZUGSZUORD", .MinorVersion = 86,
     .Columns = kKontoauszugszuordColumns, .Keys = kKontoauszugszuordKeys},
    {.Name = "BANKEN", .MinorVersion = 22, .Columns = kBankenColumns, .Keys = kBankenKeys},
};

} // namespace

// This function stands outside the unnamed namespace because it is the file's one entry point; the
// arrays stay private, which lets the sibling files use the name kTables as well.
std::span<const TTableDecl> BankingTables()
{
    // The array converts to a span that takes its length, four, from the type, so a new entry
    // needs no count to be adjusted. Nothing is copied, and the view stays valid until the program
    // ends because kTables has static storage.
    return kTables;
}

} // namespace SchemaData
