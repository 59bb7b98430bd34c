// The declared tables of campaigns, the telephone call log, the document store, intranet messages and mini
// queries.
// Columns, keys, indices and structure versions as data, one block per table;
// schemadeclarations.cpp turns them into the TZNMetaTable objects of the meta connection.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// WERBEAKTIONEN: one marketing campaign of the mail product.
const TColumnDecl kWerbeaktionenColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"BEZEICHNUNG", Varchar(80), Plain},
    {"PROGRAMMAKTION", Integer, Plain},
    {"ART", Varchar(60), Plain},
    {"ANLASS", Varchar(60), Plain},
    {"ZIELGRUPPE", Varchar(80), Plain},
    {"BENUTZERLFDNR", Integer, NullIfEmpty},
    {"MEDIACODE", Varchar(60), Plain},
    {"OPTIONEN", Memo, Plain},
    {"EMAILLFDNR", Integer, NullIfEmpty},
    {"DOKUMENT", Varchar(255), Plain},
    {"ANGELEGTAM", Timestamp, Plain},
    {"ANGELEGTVON", Varchar(3), Plain},
    {"GEAENDERTAM", Timestamp, Plain},
    {"GEAENDERTVON", Varchar(3), Plain},
    {"BEMERKUNG", Memo, Plain},
    {"INTERVALL", Varchar(5), Plain},
    {"VORLAGEAM", Timestamp, Plain, vzDate},
    {"VORLAGEFUER", Varchar(3), Plain},
    {"ZULETZTAUSGEFUEHRTAM", Timestamp, Plain, vzDate},
    {"ZULETZTAUSGEFUEHRTVON", Varchar(3), Plain},
};
// User and e-mail are optional references. Deleting either sets the column to NULL and keeps the
// campaign with its runs, so both columns must go on accepting NULL. VORLAGEFUER and
// ZULETZTAUSGEFUEHRTVON hold text of up to three characters without a foreign key and are left
// unchanged when a user is deleted.
const TKeyDecl kWerbeaktionenKeys[] = {
    {"WERBEAKTIONEN_PK", ktPrimaryKey, "LFDNR"},
    {"WERBEAKTIONEN_BENUTZERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrSetNull},
    {"WERBEAKTIONEN_EMAILLFDNR_FK", ktForeignKey, "EMAILLFDNR", "EMAILS", "LFDNR", rrCascade, rrSetNull},
};

// WERBESESSIONS: one run of a marketing campaign with its counters.
const TColumnDecl kWerbesessionsColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"WERBEAKTIONENLFDNR", Integer, Plain},
    {"ANZAHLEMPFAENGER", Integer, Plain},
    {"ANZAHLRESPONSE", Integer, Plain},
    {"ANZAHLAUFTRAEGE", Integer, Plain},
    {"ANZAHLRETOUREN", Integer, Plain},
    {"BEURTEILUNG", Integer, Plain},
    {"ANGELEGTAM", Timestamp, Plain},
    {"ANGELEGTVON", Varchar(3), Plain},
    {"GEAENDERTAM", Timestamp, Plain},
    {"GEAENDERTVON", Varchar(3), Plain},
    {"BEMERKUNG", Memo, Plain},
};
// Runs belong to their campaign and are deleted with it. The cascade continues into
// WERBEADRESSPROTOKOLL: a campaign with two runs of 500 recipients each takes 2 rows here and 1000
// rows there with it. Changing this rule to set null would keep runs that no campaign leads to.
const TKeyDecl kWerbesessionsKeys[] = {
    {"WERBESESSIONS_PK", ktPrimaryKey, "LFDNR"},
    {"WERBESESSIONS_WERBEAKT_FK", ktForeignKey, "WERBEAKTIONENLFDNR", "WERBEAKTIONEN", "LFDNR", rrCascade, rrCascade},
};
// The order is descending, which suits lists that show the latest change first; a Firebird index
// is read in one direction, so an ascending sort gains nothing from it. The index name and the
// column name are spelt differently, and only the second string has to match a column.
const TIndexDecl kWerbesessionsIndices[] = {
    {"WERBESESSIONS_GEANDERTAM_IDX", "GEAENDERTAM", SortDescending},
};

// WERBEADRESSPROTOKOLL: one recipient address of a campaign run, as it was at the run.
const TColumnDecl kWerbeadressprotokollColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"WERBESESSIONSLFDNR", Integer, Plain},
    {"ADRESSELFDNR", Integer, NullIfEmpty},
    {"ANSPRECHLFDNR", Integer, NullIfEmpty},
    {"ART", Varchar(1), Plain},
    {"ANREDE", Varchar(25), Plain},
    {"TITEL", Varchar(25), Plain},
    {"VORNAME", Varchar(30), Plain},
    {"NAME", Varchar(40), Plain},
    {"NAME2", Varchar(50), Plain},
    {"NAME3", Varchar(50), Plain},
    {"STRASSE", Varchar(40), Plain},
    {"LAND", Varchar(3), Plain},
    {"PLZ", Varchar(9), Plain},
    {"ORT", Varchar(40), Plain},
    {"EMAIL", Varchar(70), Plain},
    {"TELEFON1", Varchar(30), Plain},
    {"TELEFON2", Varchar(30), Plain},
    {"TELEFON3", Varchar(30), Plain},
    {"FAX", Varchar(30), Plain},
    {"UMSATZ", Decimal(15, 6), Plain},
    {"SERIENEMAILSPERRE", Varchar(1), YesNo},
    {"SERIENBRIEFSPERRE", Varchar(1), YesNo},
    {"AUFTRAGSSPERRE", Varchar(1), YesNo},
    {"TELEFONAKQUISESPERRE", Varchar(1), YesNo},
    {"POSTANSCHRIFT", Memo, Plain},
};
// The run owns its recipient rows, hence cascade on WERBESESSIONSLFDNR. Address and contact person
// are only links and become NULL when their target is deleted. The row keeps its own copy of name,
// street, town and telephone numbers, so the record of who was contacted stays readable after
// that. Code that joins to ADRESSEN therefore needs an outer join to see every recipient.
const TKeyDecl kWerbeadressprotokollKeys[] = {
    {"WERBEADRESSPROTOKOLL_PK", ktPrimaryKey, "LFDNR"},
    {"WERBEADRESSPROTOKOLL_ADR_FK", ktForeignKey, "ADRESSELFDNR", "ADRESSEN", "LFDNR", rrCascade, rrSetNull},
    {"WERBEADRESSPROTOKOLL_ANSPR_FK", ktForeignKey, "ANSPRECHLFDNR", "ANSPRECH", "LFDNR", rrCascade, rrSetNull},
    {"WERBEADRESSPROTOKOLL_WSES_FK", ktForeignKey, "WERBESESSIONSLFDNR", "WERBESESSIONS", "LFDNR", rrCascade, rrCascade},
};

// SXPPROTOKOLL: one telephone call logged by the telephone-reporting product: kind, number, state, duration
// and the address, contact person and user it was assigned to.
const TColumnDecl kSxpprotokollColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANRUFART", Varchar(1), Plain, vzNone, "", "Anrufart"},
    {"TELEFONNUMMER", Varchar(25), Plain, vzNone, "", "Telefonnummer"},
    {"ZUGEORDNET", Varchar(1), YesNo, vzNone, "", "Zugeordnet"},
    {"ANGENOMMEN", Varchar(1), YesNo, vzNone, "", "Angenommen"},
    {"WEITERGELEITET", Varchar(1), YesNo, vzNone, "", "Weitergeleitet"},
    {"ADRESSENLFDNR", Integer, NullIfEmpty},
    {"ANSPRECHLFDNR", Integer, NullIfEmpty},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "", "Angelegt von"},
    {"DATUM", Timestamp, Plain, vzDateTime, "", "Datum"},
    {"DAUER", Timestamp, Plain, vzTime, "", "Dauer"},
    {"BENUTZERLFDNR", Integer, NullIfEmpty},
};
// A call stays in the log when its address, contact person or user is deleted; just the link
// becomes NULL. Calls from unknown numbers have no address from the start, so NULL is a normal
// value in these columns. ZUGEORDNET is a separate column that the foreign keys do not touch, and
// it keeps its value when a link is cleared.
const TKeyDecl kSxpprotokollKeys[] = {
    {"SXPPROTOKOLL_PK", ktPrimaryKey, "LFDNR"},
    {"SXPPROTOKOLL_ADRESSENLFDNR_FK", ktForeignKey, "ADRESSENLFDNR", "ADRESSEN", "LFDNR", rrCascade, rrSetNull},
    {"SXPPROTOKOLL_ANSPRECHLFDNR_FK", ktForeignKey, "ANSPRECHLFDNR", "ANSPRECH", "LFDNR", rrCascade, rrSetNull},
    {"SXPPROTOKOLL_BENUTZERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrSetNull},
};

// DOKUMENTE: one stored document: the file contents as a blob with their MD5 hash.
const TColumnDecl kDokumenteColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT8"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "BT8", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "BT8", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT8", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT8", "Geändert von"},
    {"DATEN", Blob, Plain, vzNone, "BT8", "Daten"},
    {"MD5", Varchar(32), Plain, vzNone, "BT8", "-", "Hashwert (MD5)"},
};
// MD5 is neither unique nor indexed here, so the database accepts the same contents twice, and
// finding a document by its hash means reading the table. DOKUMENTLISTE names these rows in
// DOKUMENTELFDNR.
const TKeyDecl kDokumenteKeys[] = {
    {"DOKUMENTE_PK", ktPrimaryKey, "LFDNR"},
};

// DOKUMENTLISTE: one node of the document tree of an article, address, document or eBay listing.
const TColumnDecl kDokumentlisteColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
    {"VATERLFDNR", Integer, NullIfEmpty},
    {"DOKUMENTELFDNR", Integer, NotNull},
    {"ARTIKELLFDNR", Integer, NullIfEmpty},
    {"ADRESSENLFDNR", Integer, NullIfEmpty},
    {"AUFTRAGLFDNR", Integer, NullIfEmpty},
    {"EBAYARTIKELLFDNR", Integer, NullIfEmpty},
    {"POS", Integer, Plain, vzNone, "", "Pos"},
    {"FLAGS", Memo, Plain, vzNone, "", "Flags"},
    {"TYP", Integer, Plain, vzNone, "", "Typ", "1=Allgemein, 2=Image, 3=HTML-Text, 4=RTF-Text, 5=ASCII-Text, 6=Internet-URL"},
    {"SPEICHERART", Integer, Plain, vzNone, "", "Speicherart", "1=Binär (in BINDATA), 2=Filename (in Quelle), 3=URL (in Quelle)"},
    {"BEZEICHNUNG", Varchar(40), Plain, vzNone, "", "Bezeichnung", "Für Knotennamen"},
};
// A node can hang on an article, an address, an order or an eBay listing and is deleted with it.
// VATERLFDNR refers to the same table and builds the tree: if node 3 lies under 2 and 2 under 1,
// deleting 1 removes all three. A root has NULL there, since a 0 would be looked up as a node.
// DOKUMENTELFDNR has no foreign key, so these cascades end at the nodes and leave the stored
// contents in DOKUMENTE.
const TKeyDecl kDokumentlisteKeys[] = {
    {"DOKUMENTLISTE_PK", ktPrimaryKey, "LFDNR"},
    {"DOKUMENTLISTE_ARTIKELLFDNR_FK", ktForeignKey, "ARTIKELLFDNR", "ARTIKEL", "LFDNR", rrCascade, rrCascade},
    {"DOKUMENTLISTE_ADRESSENLFDNR_FK", ktForeignKey, "ADRESSENLFDNR", "ADRESSEN", "LFDNR", rrCascade, rrCascade},
    {"DOKUMENTLISTE_AUFTRAGLFDNR_FK", ktForeignKey, "AUFTRAGLFDNR", "AUFTRAG", "LFDNR", rrCascade, rrCascade},
    {"DOKUMENTLISTE_EBAYARTLFDNR_FK", ktForeignKey, "EBAYARTIKELLFDNR", "EBAYARTIKEL", "LFDNR", rrCascade, rrCascade},
    {"DOKUMENTLISTE_VATERLFDNR_FK", ktForeignKey, "VATERLFDNR", "DOKUMENTLISTE", "LFDNR", rrCascade, rrCascade},
};

// INTRANETMSG: one intranet message between users.
const TColumnDecl kIntranetmsgColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANGELEGTAM", Timestamp, Plain},
    {"ANGELEGTVON", Varchar(3), Plain},
    {"GEAENDERTAM", Timestamp, Plain},
    {"GEAENDERTVON", Varchar(3), Plain},
    {"BETREFF", Varchar(60), Plain},
    {"TEXT", Memo, Plain},
    {"PRIORITAET", Integer, Plain, vzNone, "", "", "1=hoch, 2=normal, 3=niedrig"},
    {"URSPRUNGMSG", Integer, NullIfEmpty},
    {"URSPRUNGROOTMSG", Integer, NullIfEmpty},
    {"KOMMENTARE", Memo, Plain},
    {"ABLAUFTAGE", Integer, Plain, vzDate},
};
// Both links refer to this same table and use set null, so deleting a message does not delete the
// replies to it. Suppose message 12 holds 11 in URSPRUNGMSG and 10 in URSPRUNGROOTMSG. Deleting 11
// clears the first link only, and 12 can still be found through 10. Code that follows the links
// has to accept NULL in either column, even for a message that began as a reply.
const TKeyDecl kIntranetmsgKeys[] = {
    {"INTRANETMSG_PK", ktPrimaryKey, "LFDNR"},
    {"INTRANETMSG_URSPRUNGMSG_FK", ktForeignKey, "URSPRUNGMSG", "INTRANETMSG", "LFDNR", rrCascade, rrSetNull},
    {"INTRANETMSG_URSPRUNGROOTMSG_FK", ktForeignKey, "URSPRUNGROOTMSG", "INTRANETMSG", "LFDNR", rrCascade, rrSetNull},
};

// INTRANETMSGGELESEN: the read mark of an intranet message for one user.
const TColumnDecl kIntranetmsggelesenColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANGELEGTAM", Timestamp, Plain},
    {"ANGELEGTVON", Varchar(3), Plain},
    {"GEAENDERTAM", Timestamp, Plain},
    {"GEAENDERTVON", Varchar(3), Plain},
    {"INTRANETMSGLFDNR", Integer, NotNull},
    {"BENUTZERLFDNR", Integer, NotNull},
    {"GELESENAM", Timestamp, NullIfEmpty, vzDateTime},
};
// The mark has no meaning without its message and its user, so both references cascade; their
// columns are NotNull and could not be cleared. GELESENAM may be NULL, which means that an
// existing row alone does not prove a message was read. The constraint names shorten the table
// name to INETMSGGELESEN: the longer one has 31 characters, the limit for identifiers in older
// Firebird servers.
const TKeyDecl kIntranetmsggelesenKeys[] = {
    {"INTRANETMSGGELESEN_PK", ktPrimaryKey, "LFDNR"},
    {"INETMSGGELESEN_INETMSGLFDNR_FK", ktForeignKey, "INTRANETMSGLFDNR", "INTRANETMSG", "LFDNR", rrCascade, rrCascade},
    {"INETMSGGELESEN_BENUTZERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};

// MINIQUERIES: one user-defined mini query (query text, fields, from clause, filter).
const TColumnDecl kMiniqueriesColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANGELEGTAM", Timestamp, Plain},
    {"ANGELEGTVON", Varchar(3), Plain},
    {"GEAENDERTAM", Timestamp, Plain},
    {"GEAENDERTVON", Varchar(3), Plain},
    {"BENUTZERLFDNR", Integer, NullIfEmpty},
    {"VORGABEID", Integer, Plain, vzNone, "", "", "Spezielle ID für Vorgabedatensätze"},
    {"QUERYTEXT", Memo, Plain},
    {"SQLFIELDS", Memo, Plain},
    {"SQLFROM", Memo, Plain},
    {"SQLFILTER", Memo, Plain},
    {"RUBRIK", Varchar(40), Plain},
    {"DEFAULTDISPLAYMODE", Integer, Plain},
    {"PROGRAMMID", Integer, Plain},
};
// Deleting a user deletes the queries that carry the user's number, and through MINIQUERYDISPLAY
// the display rows that other users have for them. A query with NULL in BENUTZERLFDNR belongs to
// no user and is untouched by this. VORGABEID is not unique for the database, so code looking for
// a default query by it cannot rely on a single hit.
const TKeyDecl kMiniqueriesKeys[] = {
    {"MINIQUERIES_PK", ktPrimaryKey, "LFDNR"},
    {"MINIQUERIES_BENUTZERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};

// MINIQUERYDISPLAY: the display mode and position of a mini query for one user.
const TColumnDecl kMiniquerydisplayColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANGELEGTAM", Timestamp, Plain},
    {"ANGELEGTVON", Varchar(3), Plain},
    {"GEAENDERTAM", Timestamp, Plain},
    {"GEAENDERTVON", Varchar(3), Plain},
    {"MINIQUERIESLFDNR", Integer, NotNull},
    {"BENUTZERLFDNR", Integer, NotNull},
    {"DISPLAYMODE", Integer, Plain},
    {"POS", Integer, Plain},
};
// Each row joins one query to one user, and it disappears with either of them. If user 4 has
// display rows for queries 20 and 21, deleting query 20 removes one row and deleting user 4
// removes both. The queries themselves stay unless they belong to that user. POS is not unique, so
// equal positions are possible and need a second sort column for a stable order.
const TKeyDecl kMiniquerydisplayKeys[] = {
    {"MINIQUERYDISPLAY_PK", ktPrimaryKey, "LFDNR"},
    {"MINIQUERYDISPLAY_MQLFDNR_FK", ktForeignKey, "MINIQUERIESLFDNR", "MINIQUERIES", "LFDNR", rrCascade, rrCascade},
    {"MINIQUERYDISPLAY_BENLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};

// Within this list a referenced table stands before the tables that refer to it, for example
// WERBEAKTIONEN, WERBESESSIONS and WERBEADRESSPROTOKOLL; new entries should keep to that. Other
// targets such as ADRESSEN, ANSPRECH, EMAILS and BENUTZER are declared elsewhere and must exist
// before the foreign keys are created. Each entry pairs arrays by hand, and the compiler accepts
// the keys of another table just as well, so check Name, Columns and Keys together when copying an
// entry.
const TTableDecl kTables[] = {
    {.Name = "WERBEAKTIONEN", .MinorVersion = 91, .Columns = kWerbeaktionenColumns, .Keys = kWerbeaktionenKeys},
    {.Name = "WERBESESSIONS", .MinorVersion = 37,
     .Columns = kWerbesessionsColumns, .Keys = kWerbesessionsKeys, .Indices = kWerbesessionsIndices},
    {.Name = "WERBEADRESSPROTOKOLL", .MinorVersion = 125,
     .Columns = kWerbeadressprotokollColumns, .Keys = kWerbeadressprotokollKeys},
    {.Name = "SXPPROTOKOLL", .MinorVersion = 74, .Columns = kSxpprotokollColumns, .Keys = kSxpprotokollKeys},
    {.Name = "DOKUMENTE", .MinorVersion = 85, .Columns = kDokumenteColumns, .Keys = kDokumenteKeys},
    {.Name = "DOKUMENTLISTE", .MinorVersion = 130, .Columns = kDokumentlisteColumns, .Keys = kDokumentlisteKeys},
    {.Name = "INTRANETMSG", .MinorVersion = 45, .Columns = kIntranetmsgColumns, .Keys = kIntranetmsgKeys},
    {.Name = "INTRANETMSGGELESEN", .MinorVersion = 28,
     .Columns = kIntranetmsggelesenColumns, .Keys = kIntranetmsggelesenKeys},
    {.Name = "MINIQUERIES", .MinorVersion = 39, .Columns = kMiniqueriesColumns, .Keys = kMiniqueriesKeys},
    {.Name = "MINIQUERYDISPLAY", .MinorVersion = 25,
     .Columns = kMiniquerydisplayColumns, .Keys = kMiniquerydisplayKeys},
};

} // namespace

// Gives other files their only access to these declarations, as the arrays are in the unnamed
// namespace. The elements are const, so a caller that needs a changed declaration has to work on
// its own copy.
std::span<const TTableDecl> ExtraTables()
{
    // The span refers directly to kTables, whose static storage keeps it valid for the whole run.
    // Its length of ten follows from the array type and grows with each added entry.
    return kTables;
}

} // namespace SchemaData
