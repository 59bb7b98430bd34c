// The declared tables of the program's own tables: settings, record marks, users and rights, table versions,
// saved filters, statistics and work tables.
// Columns, keys, indices and structure versions as data, one block per table;
// schemadeclarations.cpp turns them into the TZNMetaTable objects of the meta connection.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// SETUP: one setting: user abbreviation (or the system abbreviation), key and value.
const TColumnDecl kSetupColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1", "", "Wird durch Generator erzeugt"},
    {"BENUTZERKUERZEL", Varchar(3), NotNull, vzNone, "BT1", "Benutzerkürzel"},
    {"SCHLUESSEL", Varchar(50), NotNull, vzNone, "BT1", "Schlüssel"},
    {"WERT", Varchar(100), Plain, vzNone, "BT1", "Wert"},
};
const TKeyDecl kSetupKeys[] = {
    {"SETUP_PK", ktPrimaryKey, "LFDNR"},
    {"SETUP_UK", ktUnique, "SCHLUESSEL, BENUTZERKUERZEL"},
};

// SETUPBIN: one long setting (grid layouts, definitions): user abbreviation, key and text.
const TColumnDecl kSetupbinColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1", "", "Wird durch Generator erzeugt"},
    {"BENUTZERKUERZEL", Varchar(3), NotNull, vzNone, "BT1", "Benutzerkürzel"},
    {"SCHLUESSEL", Varchar(50), NotNull, vzNone, "BT1", "Schlüssel"},
    {"BIN", Blob, Plain, vzNone, "BT8", "Bin"},
};
const TKeyDecl kSetupbinKeys[] = {
    {"SETUPBIN_PK", ktPrimaryKey, "LFDNR"},
    {"SETUPBIN_UK", ktUnique, "SCHLUESSEL, BENUTZERKUERZEL"},
};

// MARK: one record mark of one user: one nullable link column per markable table.
const TColumnDecl kMarkColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"BENUTZERKUERZEL", Varchar(3), NotNull, vzNone, "", "Benutzerkürzel"},
    {"MARK", Char(1), YesNo, vzNone, "", "Markierung"},
    {"MOFFPOSLFDNR", Integer, NullIfEmpty},
    {"MADRESSENLFDNR", Integer, NullIfEmpty},
    {"MARTIKELLFDNR", Integer, NullIfEmpty},
    {"MATRBSTLFDNR", Integer, NullIfEmpty},
    {"MFIBULFDNR", Integer, NullIfEmpty},
    {"MFIBUARCHIVLFDNR", Integer, NullIfEmpty},
    {"MKONTAKTELFDNR", Integer, NullIfEmpty},
    {"MANSPRECHLFDNR", Integer, NullIfEmpty},
    {"MGRUPPENLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"MGRUPPENEXCLLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"MARTGRUPLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
};
const TKeyDecl kMarkKeys[] = {
    {"MARK_PK", ktPrimaryKey, "LFDNR"},
    {"MARK_OFFPOSLFDNR_FK", ktForeignKey, "MOFFPOSLFDNR", "OFFPOS", "LFDNR", rrCascade, rrCascade},
    {"MARK_ADRESSENLFDNR_FK", ktForeignKey, "MADRESSENLFDNR", "ADRESSEN", "LFDNR", rrCascade, rrCascade},
    {"MARK_ARTIKELLFDNR_FK", ktForeignKey, "MARTIKELLFDNR", "ARTIKEL", "LFDNR", rrCascade, rrCascade},
    {"MARK_ATRBSTLFDNR_FK", ktForeignKey, "MATRBSTLFDNR", "AUFTRAG", "LFDNR", rrCascade, rrCascade},
    {"MARK_FIBULFDNR_FK", ktForeignKey, "MFIBULFDNR", "FIBU", "LFDNR", rrCascade, rrCascade},
    {"MARK_FIBUARCHIVELFDNR_FK", ktForeignKey, "MFIBUARCHIVLFDNR", "FIBUARCHIV", "LFDNR", rrCascade, rrCascade, "update MARK set MFIBUARCHIVLFDNR=NULL where not MFIBUARCHIVLFDNR is NULL and not MFIBUARCHIVLFDNR in (select LFDNR from FIBUARCHIV)"},
    {"MARK_KONTAKTELFDNR_FK", ktForeignKey, "MKONTAKTELFDNR", "KONTAKTE", "LFDNR", rrCascade, rrCascade},
    {"MARK_ANSPRECHLFDNR_FK", ktForeignKey, "MANSPRECHLFDNR", "ANSPRECH", "LFDNR", rrCascade, rrCascade},
    {"MARK_GRUPPENEXCLLFDNR_FK", ktForeignKey, "MGRUPPENEXCLLFDNR", "GRUPPEN", "LFDNR", rrCascade, rrCascade},
};

// BENUTZER: one program user: short code, administrator flag, names, password, log-in state and protocol
// switch.
const TColumnDecl kBenutzerColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"KUERZEL", Varchar(3), NotNull, vzNone, "", "Kürzel"},
    {"ISADMIN", Varchar(1), YesNo, vzNone, "", "Ist Admin"},
    {"VORNAME", Varchar(30), Plain, vzNone, "", "Vorname"},
    {"NAME", Varchar(30), NotNull, vzNone, "", "Name"},
    {"ABTEILUNG", Varchar(60), Plain, vzNone, "", "Abteilung"},
    {"TELEFON", Varchar(30), Plain, vzNone, "", "Telefon"},
    {"FAX", Varchar(30), Plain, vzNone, "", "FAX"},
    {"EMAIL", Varchar(60), Plain, vzNone, "", "E-Mail"},
    // Wide enough for the salted hash form of the password (userpassword.h).
    {"PASSWORT", Varchar(100), Plain, vzNone, "", "-", "Kein Displaylabel für Passwort, damit dieses nicht in einem Grid als dynamische Spalte angezeigt werden kann"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "", "Angelegt von"},
    {"PROTOKOLL", Varchar(1), YesNo, vzNone, "", "Protokoll"},
    {"LOGINVERSUCHE", Integer, Plain, vzNone, "", "Loginversuche"},
    {"LOGOUT", Timestamp, Plain, vzDate, "", "Logout"},
    {"LOGIN", Timestamp, Plain, vzDate, "", "Login"},
    {"PROGRAMM", Integer, Plain, vzNone, "", "Programm"},
    {"PRIVAT", Varchar(1), YesNo, vzNone, "BT8", "Privat"},
    {"AKTIV", Varchar(1), YesNo, vzNone, "BT8", "", "", "", "update BENUTZER set AKTIV='J'"},
};
const TKeyDecl kBenutzerKeys[] = {
    {"BENUTZER_PK", ktPrimaryKey, "LFDNR"},
    {"BENUTZER_UK", ktUnique, "KUERZEL"},
};
const TIndexDecl kBenutzerIndices[] = {
    {"BENUTZER_KUERZEL_IDX", "KUERZEL"},
};

// BENRECHT: one right of one user: program, right identifier, password, bar and last use.
const TColumnDecl kBenrechtColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"BENUTZERLFDNR", Integer, NotNull},
    {"PROGRAMM", Integer, Plain, vzNone, "", "Programm"},
    {"IDENT", Integer, NotNull, vzNone, "", "Ident"},
    // Wide enough for the salted hash form of the password (userpassword.h).
    {"PASSWORT", Varchar(100), Plain, vzNone, "", "Passwort"},
    {"SPERRE", Varchar(1), YesNo, vzNone, "", "Sperre"},
    {"LETZTERAUFRUF", Timestamp, Plain, vzDate, "", "Letzter Aufruf"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
};
const TKeyDecl kBenrechtKeys[] = {
    {"BENRECHT_PK", ktPrimaryKey, "LFDNR"},
    {"BENRECHT_UK", ktUnique, "BENUTZERLFDNR, IDENT"},
    {"BENRECHT_BENUTZERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade, "delete from BENRECHT where BENUTZERLFDNR not in (select LFDNR from BENUTZER)"},
};

// TABLEVERSIONS: the applied structure version of one table or SQL object for one application code.
const TColumnDecl kTableversionsColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT8"},
    {"APPLICATION", Varchar(12), Plain, vzNone, "BT8"},
    {"TABLENAME", Varchar(31), Plain, vzNone, "BT8"},
    {"VERMAJOR", Integer, Plain, vzNone, "BT8"},
    {"VERMINOR", Integer, Plain, vzNone, "BT8"},
    {"DATUM", Timestamp, Plain, vzNone, "BT8"},
};
const TKeyDecl kTableversionsKeys[] = {
    {"TABLEVERSIONS_PK", ktPrimaryKey, "LFDNR"},
};

// FILTERDATA: one saved filter or filter folder of a user, in a tree.
const TColumnDecl kFilterdataColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"VATERLFDNR", Integer, NullIfEmpty},
    {"BENUTZERLFDNR", Integer, Plain},
    {"FILTERID", Integer, Plain},
    {"BEZEICHNUNG", Varchar(50), Plain},
    {"MODUS", Integer, Plain},
    {"ZNFILTERDATA", Memo, Plain},
    {"FILTERDATA", Memo, Plain},
};
const TKeyDecl kFilterdataKeys[] = {
    {"FILTERDATA_PK", ktPrimaryKey, "LFDNR"},
    {"FILTERDATA_VATERLFDNR_FK", ktForeignKey, "VATERLFDNR", "FILTERDATA", "LFDNR", rrCascade, rrCascade},
    {"FILTERDATA_BENUTZERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};

// STATISTIK: one result line of the sales statistics of one user (period and comparison period).
const TColumnDecl kStatistikColumns[] = {
    {"LFDNR_FK", Integer, NotNull},
    {"Z0MENGE", Decimal(15, 4), Plain},
    {"Z0NETTO", Decimal(15, 4), Plain},
    {"Z0BRUTTO", Decimal(15, 4), Plain},
    {"Z0ERTRAG", Decimal(15, 4), Plain},
    {"Z0PROZENTM", Decimal(15, 4), Plain},
    {"Z0PROZENTN", Decimal(15, 4), Plain},
    {"Z0PROZENTB", Decimal(15, 4), Plain},
    {"Z0PROZENTE", Decimal(15, 4), Plain},
    {"Z1MENGE", Decimal(15, 4), Plain},
    {"Z1NETTO", Decimal(15, 4), Plain},
    {"Z1BRUTTO", Decimal(15, 4), Plain},
    {"Z1ERTRAG", Decimal(15, 4), Plain},
    {"Z1PROZENTM", Decimal(15, 4), Plain},
    {"Z1PROZENTN", Decimal(15, 4), Plain},
    {"Z1PROZENTB", Decimal(15, 4), Plain},
    {"Z1PROZENTE", Decimal(15, 4), Plain},
    {"BEZEICHNUNG", Varchar(120), Plain},
    {"BENUTZERKUERZEL", Varchar(3), NotNull},
    {"DIFFMENGE", Decimal(15, 4), Plain},
    {"DIFFNETTO", Decimal(15, 4), Plain},
    {"POS", Integer, Plain},
    {"DIFFERTRAG", Decimal(15, 4), Plain},
    {"DIFFPROZ", Decimal(15, 4), Plain},
    {"INTERNENR", Varchar(15), Plain},
    {"DIFFPROZMENGE", Decimal(15, 6), Plain},
};

// STATAUSWAHL: one selected row (article, group, customer) for the sales statistics of one user.
const TColumnDecl kStatauswahlColumns[] = {
    {"LFDNR", Integer, Plain},
    {"BENUTZERKUERZEL", Varchar(3), Plain},
    {"ART", Varchar(80), Plain},
};
const TIndexDecl kStatauswahlIndices[] = {
    {"STATAUSWAHL_IDX", "LFDNR"},
};

// REZASTATISTIK: one result line of the invoice and payment statistics of one user.
const TColumnDecl kRezastatistikColumns[] = {
    {"POS", Integer, NotNull},
    {"BENUTZERKUERZEL", Varchar(3), Plain},
    {"NETTOUMSATZT0", Decimal(15, 4), Plain},
    {"NETTOUMSATZT0PROZ", Decimal(15, 4), Plain},
    {"ERTRAGT0", Decimal(15, 4), Plain},
    {"ERTRAGT0PROZ", Decimal(15, 4), Plain},
    {"DIFFNETTOPROZ", Decimal(15, 4), Plain},
    {"DIFFERTRAGPROZ", Decimal(15, 4), Plain},
    {"NETTOUMSATZT1", Decimal(15, 4), Plain},
    {"NETTOUMSATZT1PROZ", Decimal(15, 4), Plain},
    {"ERTRAGT1", Decimal(15, 4), Plain},
    {"ERTRAGT1PROZ", Decimal(15, 4), Plain},
    {"ANZOP", Integer, Plain},
    {"SUMOP", Decimal(15, 6), Plain},
    {"ANTEILOP", Decimal(15, 4), Plain},
    {"ANZZAHLUNGEN", Integer, Plain},
    {"SUMZAHLUNGEN", Decimal(15, 4), Plain},
    {"ANTEILZAHLUNGEN", Decimal(15, 4), Plain},
};

// TEMP_PRINTAPP: work rows of one user for printing appointments, grouped by run.
const TColumnDecl kTempPrintappColumns[] = {
    {"BENLFDNR", Integer, NotNull},
    {"SESSION", Integer, NotNull},
    {"STARTDATUM", Date, Plain},
    {"STARTZEIT", Time, Plain},
    {"DAUER", Integer, Plain},
    {"BETREFF", Varchar(75), Plain},
    {"KALENDER", Varchar(32), Plain},
    {"NAME", Varchar(40), Plain},
    {"VORNAME", Varchar(40), Plain},
    {"STRASSE", Varchar(40), Plain},
    {"PLZ", Varchar(9), Plain},
    {"ORT", Varchar(40), Plain},
    {"AP", Varchar(40), Plain},
    {"ITEMID", Integer, NotNull},
    {"SORTI", Integer, Plain},
    {"NR", Varchar(8), Plain},
};

const TTableDecl kTables[] = {
    {.Name = "SETUP", .MinorVersion = 13, .Columns = kSetupColumns, .Keys = kSetupKeys},
    {.Name = "SETUPBIN", .MinorVersion = 22, .Columns = kSetupbinColumns, .Keys = kSetupbinKeys},
    {.Name = "MARK", .MinorVersion = 122, .Columns = kMarkColumns, .Keys = kMarkKeys},
    {.Name = "BENUTZER", .MinorVersion = 22,
     .Columns = kBenutzerColumns, .Keys = kBenutzerKeys, .Indices = kBenutzerIndices},
    {.Name = "BENRECHT", .MinorVersion = 14, .Columns = kBenrechtColumns, .Keys = kBenrechtKeys},
    {.Name = "TABLEVERSIONS", .MinorVersion = 20, .Columns = kTableversionsColumns, .Keys = kTableversionsKeys},
    {.Name = "FILTERDATA", .MinorVersion = 64, .Columns = kFilterdataColumns, .Keys = kFilterdataKeys},
    {.Name = "STATISTIK", .MinorVersion = 58, .Columns = kStatistikColumns},
    {.Name = "STATAUSWAHL", .MinorVersion = 1, .Columns = kStatauswahlColumns, .Indices = kStatauswahlIndices},
    {.Name = "REZASTATISTIK", .MinorVersion = 0, .Columns = kRezastatistikColumns},
    {.Name = "TEMP_PRINTAPP", .MinorVersion = 45, .Columns = kTempPrintappColumns},
};

} // namespace

std::span<const TTableDecl> SystemTables()
{
    return kTables;
}

} // namespace SchemaData
