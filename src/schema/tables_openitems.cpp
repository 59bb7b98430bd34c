// The declared tables of open items, payments, dunning levels and the accounting records before and after the
// hand-over.
// Columns, keys, indices and structure versions as data, one block per table;
// schemadeclarations.cpp turns them into the TZNMetaTable objects of the meta connection.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// OFFPOS: one open item of a sales or purchase document: amounts, due dates, cash discount, dunning level and
// dates, payments.
const TColumnDecl kOffposColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"AUFTRAGLFDNR", Integer, NullIfEmpty},
    {"KUNDENLFDNR", Integer, NullIfEmpty},
    {"ART", Varchar(1), Plain, vzNone, "", "Art", "(A)uftrag / (B)estellung / Achtung: Art wird für MarkAll/UnmarkAll als Filter verwendet und muss daher gefüllt werden!"},
    {"BARRECHNUNG", Varchar(1), YesNo, vzNone, "", "Barrechnung"},
    {"AUFTRAGSWERT", Decimal(15, 6), Plain, vzBTKVPreis, "", "Auftragswert"},
    {"OFFENERBETRAG", Decimal(15, 6), Plain, vzBTKVPreis, "", "Offener Betrag"},
    {"RGDATUM", Timestamp, NullIfEmpty, vzDate, "", "RG Datum"},
    {"DATUM", Timestamp, NullIfEmpty, vzDate, "", "Datum"},
    {"WOCHE", Integer, Plain, vzNone, "", "Woche"},
    {"MONAT", Integer, Plain, vzNone, "", "Monat"},
    {"JAHR", Integer, Plain, vzNone, "", "Jahr"},
    {"QUARTAL", Integer, Plain, vzNone, "BT8", "Quartal"},
    {"BESTELLDATUM", Timestamp, NullIfEmpty, vzDate, "BT1", "Bestelldatum"},
    {"ZAHLBARBIS", Timestamp, NullIfEmpty, vzDate, "", "Zahlbar bis"},
    {"ZAHLUNGIN", Integer, Plain, vzNone, "", "Zahlung in"},
    {"FAELLIGAM", Timestamp, NullIfEmpty, vzDate, "", "Fällig am"},
    {"SKONTOBIS", Timestamp, NullIfEmpty, vzDate, "", "Skonto bis"},
    {"SKONTO", Decimal(15, 6), Plain, vzBTKVPreis, "", "Skonto"},
    {"SKONTOTAGE", Integer, Plain, vzNone, "", "Skontotage"},
    {"SKONTOBETRAG", Decimal(15, 6), Plain, vzBTKVPreis, "", "Skontobetrag"},
    {"MAHNGEBUEHR", Decimal(15, 6), Plain, vzBTKVPreis, "", "Mahngebühr"},
    {"MAHNZINSEN", Decimal(15, 6), Plain, vzBTKVPreis, "", "Mahnzinsen"},
    {"MAHNZINSTAGE", Integer, Plain, vzNone, "", "Mahnzinstage"},
    {"MAHNZINSBETRAG", Decimal(15, 6), Plain, vzBTKVPreis, "", "Mahnzinsbetrag"},
    {"MAHNZINSABDATUM", Timestamp, Plain, vzDate, "BT8", "Mahnzins ab Datum"},
    {"GEZAHLT", Decimal(15, 6), Plain, vzBTKVPreis, "", "Gezahlt"},
    {"GUTSCHRIFT", Decimal(15, 6), Plain, vzBTKVPreis, "", "Gutschrift"},
    {"EINGANG", Decimal(15, 6), Plain, vzBTKVPreis, "", "Eingang"},
    {"MAHNSTUFE", Integer, Plain, vzNone, "", "Mahnstufe"},
    {"LETZTEMAHNUNG", Timestamp, NullIfEmpty, vzDate, "", "Letzte Mahnung"},
    {"MAHNDATUM1", Timestamp, NullIfEmpty, vzDate, "", "Mahndatum 1"},
    {"MAHNDATUM2", Timestamp, NullIfEmpty, vzDate, "", "Mahndatum 2"},
    {"MAHNDATUM3", Timestamp, NullIfEmpty, vzDate, "", "Mahndatum 3"},
    {"MAHNDATUM4", Timestamp, NullIfEmpty, vzDate, "", "Mahndatum 4"},
    {"MAHNDATUM5", Timestamp, NullIfEmpty, vzDate, "", "Mahndatum 5"},
    {"UNEINBRINGLICH", Varchar(1), YesNo, vzNone, "", "Uneinbringlich"},
    {"BNKUEBERGAM", Timestamp, NullIfEmpty, vzDate, "", "Bankueberg. am"},
    {"FIBUAUSGEBUCHTAM", Timestamp, NullIfEmpty, vzDate, "", "Fibu ausgebucht am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"BEMERKUNG", Memo, Plain, vzNone, "", "Bemerkung"},
    {"MARK", Varchar(1), YesNo, vzNone, "", "Mark"},
    {"VORLAGEAM", Timestamp, Plain, vzDateTime, "BT8", "Vorlage am"},
    {"VORLAGEFUER", Varchar(3), Plain, vzNone, "BT8", "Vorlage für"},
    {"LASTSCHRIFTRETOUR", Varchar(1), YesNo, vzNone, "BT8", "Lastschriftretour"},
};
// The two references behave differently. The document key carries a set-null rule, which keeps the
// open item and clears AUFTRAGLFDNR, while the customer key carries a cascade, which takes the
// item along with its customer. Code that reads open items must therefore expect rows without a
// document. AUFTRAGLFDNR has no unique key, so the schema itself permits several open items for
// one document.
const TKeyDecl kOffposKeys[] = {
    {"OFFPOS_PK", ktPrimaryKey, "LFDNR"},
    {"OFFPOS_AUFTRAGLFDNR_FK", ktForeignKey, "AUFTRAGLFDNR", "AUFTRAG", "LFDNR", rrNone, rrSetNull},
    {"OFFPOS_KUNDENLFDNR_FK", ktForeignKey, "KUNDENLFDNR", "ADRESSEN", "LFDNR", rrNone, rrCascade},
};

// UMSATZ: one payment booked against a document, with amount, date, voucher and accounts.
const TColumnDecl kUmsatzColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"AUFTRAGLFDNR", Integer, NullIfEmpty},
    {"KUNDENLFDNR", Integer, NullIfEmpty},
    {"ART", Varchar(4), Plain, vzNone, "", "Art"},
    {"ZAHLNR", Integer, Plain, vzNone, "", "Zahlnr."},
    {"ZAHLBETRAG", Decimal(15, 6), Plain, vzNone, "", "Zahlbetrag"},
    {"ZAHLDATUM", Timestamp, NullIfEmpty, vzDate, "", "Zahldatum"},
    {"ZAHLMONAT", Integer, Plain, vzNone, "", "Zahlmonat"},
    {"ZAHLWOCHE", Integer, Plain, vzNone, "BT8", "Zahlwoche"},
    {"ZAHLQUARTAL", Integer, Plain, vzNone, "BT8", "Zahlquartal"},
    {"ZAHLJAHR", Integer, Plain, vzNone, "", "Zahljahr"},
    {"BELEG", Varchar(8), Plain, vzNone, "", "Beleg"},
    {"ERLOESKTO", Varchar(6), Plain, vzNone, "", "Erlöskto."},
    {"GELDKTO", Varchar(6), Plain, vzNone, "", "Geldkto."},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "", "Angelegt von"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "Angelegt am"},
};
// These are the same rule pairs as in OFFPOS, so the open item and the payments of one document
// react alike when that document or its customer goes; changing the rules in one table alone would
// leave rows behind in the other. No key links a payment to an open item directly. What the two
// tables share is the document and customer number.
const TKeyDecl kUmsatzKeys[] = {
    {"UMSATZ_PK", ktPrimaryKey, "LFDNR"},
    {"UMSATZ_AUFTRAGLFDNR_FK", ktForeignKey, "AUFTRAGLFDNR", "AUFTRAG", "LFDNR", rrNone, rrSetNull},
    {"UMSATZ_KUNDENLFDNR_FK", ktForeignKey, "KUNDENLFDNR", "ADRESSEN", "LFDNR", rrNone, rrCascade},
};

// MAHNPARA: one dunning level: title, text, fee, interest, period and minimum amount.
const TColumnDecl kMahnparaColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"NR", Integer, NotNull, vzNone, "BT8", "Nr.", "Nötig, da freie Sortierung später bei Synchronisation Probleme macht"},
    {"MAHNTITEL", Varchar(60), Plain, vzNone, "", "Mahntitel"},
    {"MAHNTEXT", Memo, Plain, vzNone, "", "Mahntext"},
    {"MAHNGEBUEHR", Decimal(15, 6), Plain, vzNone, "", "Mahngebühr"},
    {"MAHNZINSEN", Decimal(15, 6), Plain, vzNone, "", "Mahnzinsen"},
    {"ZAHLFRIST", Integer, Plain, vzNone, "", "Zahlfrist"},
    {"MINDESTBETRAG", Decimal(15, 6), Plain, vzNone, "", "Mindestbetrag"},
};
// The key covers LFDNR alone. NR must be filled but is not guarded against duplicates here, so two
// levels with the same NR would be accepted. OFFPOS keeps its MAHNSTUFE as a plain integer without
// a foreign key to this table, so deleting a level is neither blocked by open items nor passed on
// to them.
const TKeyDecl kMahnparaKeys[] = {
    {"MAHNPARA_PK", ktPrimaryKey, "LFDNR"},
};

// FIBU: one accounting record prepared for the hand-over to accounting.
const TColumnDecl kFibuColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1"},
    {"DATUM", Timestamp, Plain, vzDate, "BT1", "Datum"},
    {"AUFTRAGLFDNR", Integer, NullIfEmpty, vzNone, "BT1"},
    {"BUCHART", Varchar(15), Plain, vzNone, "BT1", "Buchart"},
    {"BELEG", Varchar(10), Plain, vzNone, "BT1", "Beleg"},
    {"BUCHUNGSTEXT", Varchar(60), Plain, vzNone, "BT1", "Buchungstext"},
    {"SOLLKTO", Varchar(8), Plain, vzNone, "BT1", "Sollkto."},
    {"HABENKTO", Varchar(8), Plain, vzNone, "BT1", "Habenkto."},
    {"SOLLKTOART", Varchar(2), Plain, vzNone, "BT1", "Sollktoart"},
    {"HABENKTOART", Varchar(2), Plain, vzNone, "BT1", "Habenktoart"},
    {"STEUERSATZ", Varchar(2), Plain, vzNone, "BT1", "Steuersatz"},
    {"STEUERPROZENT", Decimal(15, 6), Plain, vzNone, "BT1", "Steuerprozent"},
    {"STEUERBETRAG", Decimal(15, 6), Plain, vzNone, "BT1", "Steuerbetrag"},
    {"NETTO", Decimal(15, 6), Plain, vzNone, "BT1", "Netto"},
    {"BRUTTO", Decimal(15, 6), Plain, vzNone, "BT1", "Brutto"},
    {"SKONTOPROZENT", Decimal(15, 6), Plain, vzNone, "BT1", "Skontoprozent"},
    {"SKONTO", Decimal(15, 6), Plain, vzNone, "BT1", "Skonto"},
    {"FAELLIG", Timestamp, Plain, vzDate, "BT1", "Fällig"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "BT1", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "BT1", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT1", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT1", "Geändert von"},
    {"FIBUTRANSAM", Timestamp, Plain, vzDate, "BT1", "Fibutransfer am"},
    {"FIBUTRANSVON", Varchar(3), Plain, vzNone, "BT1", "Fibutransfer von"},
    {"FEHLERTEXT", Memo, Plain, vzNone, "BT1", "Fehlertext"},
    {"BEMERKUNG", Memo, Plain, vzNone, "BT1", "Bemerkung"},
    {"UMSATZLFDNR", Integer, NullIfEmpty, vzNone, "BT8", "", "Die Zahlung (UMSATZ), zu der die Buchung gehört"},
};
// AUFTRAGLFDNR and UMSATZLFDNR are bare numbers without foreign keys, unlike the references in
// UMSATZ. An accounting record thus outlives the document or payment it came from: if payment 40
// is deleted, a record with UMSATZLFDNR 40 stays and keeps the 40. A join from here must cope with
// finding no match.
const TKeyDecl kFibuKeys[] = {
    {"FIBU_PK", ktPrimaryKey, "LFDNR"},
};

// FIBUARCHIV: one accounting record after the hand-over; same columns as FIBU.
const TColumnDecl kFibuarchivColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1"},
    {"DATUM", Timestamp, Plain, vzDate, "BT1", "Datum"},
    {"AUFTRAGLFDNR", Integer, NullIfEmpty, vzNone, "BT1"},
    {"BUCHART", Varchar(15), Plain, vzNone, "BT1", "Buchart"},
    {"BELEG", Varchar(10), Plain, vzNone, "BT1", "Beleg"},
    {"BUCHUNGSTEXT", Varchar(60), Plain, vzNone, "BT1", "Buchungstext"},
    {"SOLLKTO", Varchar(8), Plain, vzNone, "BT1", "Sollkto."},
    {"HABENKTO", Varchar(8), Plain, vzNone, "BT1", "Habenkto."},
    {"SOLLKTOART", Varchar(2), Plain, vzNone, "BT1", "Sollktoart"},
    {"HABENKTOART", Varchar(2), Plain, vzNone, "BT1", "Habenktoart"},
    {"STEUERSATZ", Varchar(2), Plain, vzNone, "BT1", "Steuersatz"},
    {"STEUERPROZENT", Decimal(15, 6), Plain, vzNone, "BT1", "Steuerprozent"},
    {"STEUERBETRAG", Decimal(15, 6), Plain, vzNone, "BT1", "Steuerbetrag"},
    {"NETTO", Decimal(15, 6), Plain, vzNone, "BT1", "Netto"},
    {"BRUTTO", Decimal(15, 6), Plain, vzNone, "BT1", "Brutto"},
    {"SKONTOPROZENT", Decimal(15, 6), Plain, vzNone, "BT1", "Skontoprozent"},
    {"SKONTO", Decimal(15, 6), Plain, vzNone, "BT1", "Skonto"},
    {"FAELLIG", Timestamp, Plain, vzDate, "BT1", "Fällig"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "BT1", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "BT1", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT1", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT1", "Geändert von"},
    {"FIBUTRANSAM", Timestamp, Plain, vzDate, "BT1", "Fibutransfer am"},
    {"FIBUTRANSVON", Varchar(3), Plain, vzNone, "BT1", "Fibutransfer von"},
    {"FEHLERTEXT", Memo, Plain, vzNone, "BT1", "Fehlertext"},
    {"BEMERKUNG", Memo, Plain, vzNone, "BT1", "Bemerkung"},
    {"UMSATZLFDNR", Integer, NullIfEmpty, vzNone, "BT8", "", "Die Zahlung (UMSATZ), zu der die Buchung gehört"},
};
// As in FIBU, the primary key is the sole constraint, so archived records do not hold on to
// documents or payments. LFDNR is unique within this table only; the database does not compare it
// with the numbers in FIBU. The column lists of both tables match in name, type and order, and a
// column added to one has to be added to the other to keep them so.
const TKeyDecl kFibuarchivKeys[] = {
    {"FIBUARCHIV_PK", ktPrimaryKey, "LFDNR"},
};

// FIBUUEBERGABE: the bookings of FIBU on their way to accounting. A run
// marks a booking (QUITTUNG "N", committed on its own by PRC_FIBUUEBERGABE)
// before the target gets it (a file target: with the file and what
// identifies it, VORHER), and the commit that archives, deletes or
// stamps it, or writes its error text, adds the receipt (QUITTUNG "J", same
// FIBULFDNR and LAUF). A mark without its receipt whose booking no run holds
// locked was left by a run that ended before it knew; the next run settles
// it. Settled pairs are deleted.
const TColumnDecl kFibuuebergabeColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT8"},
    {"FIBULFDNR", Integer, NotNull, vzNone, "BT8", "", "LFDNR der Buchung in FIBU"},
    {"LAUF", Integer, NotNull, vzNone, "BT8", "", "Der Lauf, der sie übergibt"},
    {"QUITTUNG", Varchar(1), YesNo, vzNone, "BT8", "", "N: unterwegs; J: der Lauf hat sie abgeschlossen"},
    {"ZIEL", Varchar(2), Plain, vzNone, "BT8", "Ziel", "E Ledrano, D Datev, T Export-Datei, HX Halvex"},
    {"DATEI", Varchar(1000), Plain, vzNone, "BT8", "Datei", "Die Datei, in die das Ziel schreibt; leer: unbekannt"},
    {"VORHER", Varchar(40), Plain, vzNone, "BT8", "", "Was die abgelegte Datei ausweist (Inode und Größe); leer: unbekannt"},
    {"ARCHIVART", Varchar(1), Plain, vzNone, "BT8", "Archivart"},
    {"BEGONNENAM", Timestamp, Plain, vzDateTime, "BT8", "Begonnen am"},
    {"BEGONNENVON", Varchar(3), Plain, vzNone, "BT8", "Begonnen von"},
};
// LFDNR has to be the key because a mark and its receipt agree in FIBULFDNR and LAUF. Booking 17
// in run 3 may have row 101 with QUITTUNG "N" and row 102 with "J"; a unique key over booking and
// run would reject the second. There is deliberately room for FIBULFDNR to outlive its booking:
// the commit that writes the receipt may delete that booking from FIBU, which a restricting
// foreign key would block and a cascading one would answer by removing the mark.
const TKeyDecl kFibuuebergabeKeys[] = {
    {"FIBUUEBERGABE_PK", ktPrimaryKey, "LFDNR"},
};
// Finds the rows of one booking without scanning the table. The index must not become unique,
// since mark and receipt carry the same FIBULFDNR; a lookup can return both, and LAUF and QUITTUNG
// tell them apart. LFDNR needs no entry here, as the database backs a primary key with an index of
// its own.
const TIndexDecl kFibuuebergabeIndices[] = {
    {"FIBUUEBERGABE_FIBULFDNR", "FIBULFDNR"},
};

// No foreign key in this list points to another table of the list; the targets are AUFTRAG and
// ADRESSEN, so the order of entries carries no dependency among them. FIBU and FIBUARCHIV both
// stand at 97, in step with their equal columns. FIBUUEBERGABE alone sets Indices, which must come
// after Keys because designated initialisers follow member order.
const TTableDecl kTables[] = {
    {.Name = "OFFPOS", .MinorVersion = 128, .Columns = kOffposColumns, .Keys = kOffposKeys},
    {.Name = "UMSATZ", .MinorVersion = 39, .Columns = kUmsatzColumns, .Keys = kUmsatzKeys},
    {.Name = "MAHNPARA", .MinorVersion = 34, .Columns = kMahnparaColumns, .Keys = kMahnparaKeys},
    {.Name = "FIBU", .MinorVersion = 97, .Columns = kFibuColumns, .Keys = kFibuKeys},
    {.Name = "FIBUARCHIV", .MinorVersion = 97, .Columns = kFibuarchivColumns, .Keys = kFibuarchivKeys},
    {.Name = "FIBUUEBERGABE", .MinorVersion = 1, .Columns = kFibuuebergabeColumns, .Keys = kFibuuebergabeKeys,
     .Indices = kFibuuebergabeIndices},
};

} // namespace

// Gives other source files read access to the list, which the unnamed namespace otherwise hides.
// The caller gets a view into static data, so there is nothing to free and the span stays usable
// after the call.
std::span<const TTableDecl> OpenItemTables()
{
    // The length, here 6, is taken from the array type, so a new table needs its entry in kTables
    // and nothing more at this point.
    return kTables;
}

} // namespace SchemaData
