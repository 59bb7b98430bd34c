// The declared tables of addresses and contacts: addresses, contact persons, contact history, delivery-address
// links, countries, salutations, address groups and their assignments.
// Columns, keys, indices and structure versions as data, one block per table;
// schemadeclarations.cpp turns them into the TZNMetaTable objects of the meta connection.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// ADRESSEN: one address: customer, supplier, or staff member and sales representative (ART "K", "L", "M"),
// with number, names, postal and telephone data, terms, bank and accounting data, free fields and shop login
// data.
const TColumnDecl kAdressenColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT8", "-", "Wird vom Generator erzeugt"},
    {"NR", Varchar(8), NotNull, vzNone, "", "Nr.", "Nummer. Numerische Wert müssen rechtsbündig formatiert werden"},
    {"ART", Varchar(1), NotNull, vzNone, "BT8", "Art", "K / L / M"},
    {"LFDNRZWEITADRESSE", Integer, NullIfEmpty, vzNone, "", "-", "Nummer der Lieferadresse"},
    {"NRKTO", Varchar(8), Plain, vzNone, "BT8", "Kto. Nr.", "Debitore-KtoNr für Fibu (linksbündig unabhängig vom Inhalt)"},
    {"SUCHBEGRIFF", Varchar(40), Plain, vzNone, "BT8", "Suchbegriff", "Name/Name2 je nach Situation speichern"},
    {"ANREDE", Varchar(25), Plain, vzNone, "", "Anrede", "Herr, Frau, Firma, etc."},
    {"TITEL", Varchar(20), Plain, vzNone, "BT8", "Titel"},
    {"VORNAME", Varchar(30), Plain, vzNone, "", "Vorname"},
    {"NAME", Varchar(40), Plain, vzNone, "", "Name"},
    {"NAME2", Varchar(50), Plain, vzNone, "", "Name 2"},
    {"NAME3", Varchar(50), Plain, vzNone, "", "Name 3"},
    {"STRASSE", Varchar(40), Plain, vzNone, "", "Strasse"},
    {"LAND", Varchar(3), NullIfEmpty, vzNone, "", "Land"},
    {"PLZ", Varchar(9), NullIfEmpty, vzNone, "", "PLZ"},
    {"ORT", Varchar(40), NullIfEmpty, vzNone, "", "Ort"},
    {"TELEFON1", Varchar(30), Plain, vzNone, "", "Telefon 1"},
    {"TELEFON2", Varchar(30), Plain, vzNone, "", "Telefon 2"},
    {"TELEFON3", Varchar(30), Plain, vzNone, "", "Telefon 3"},
    {"FAX", Varchar(30), Plain, vzNone, "", "Fax"},
    {"TELEFONMATCHCODE", Varchar(85), Plain, vzNone, "BT8", "-", "Setzt sich aus ;Telefon1;Telefon2;Telefon3;Fax; zusammen, jedoch nur mit Nummern"},
    {"EMAIL", Varchar(70), Plain, vzNone, "", "E-Mail"},
    {"INTERNET", Varchar(50), Plain, vzNone, "", "Internet", "Homepage im Internet"},
    // the complete salutation line of a letter, with title and surname
    {"BRIEFANREDE", Varchar(45), Plain, vzNone, "", "Briefanrede"},
    {"GRUPPE", Varchar(80), Plain, vzNone, "", "Gruppe"},
    {"LETZTERECHNUNG", Timestamp, NullIfEmpty, vzDate, "", "Letzte Rechnung", "Wird automatisch aktualisiert beim Buchen einer RG"},
    {"LETZTERKONTAKT", Timestamp, NullIfEmpty, vzDate, "", "Letzter Kontakt"},
    {"VORLAGEAM", Timestamp, NullIfEmpty, vzDateTime, "", "Vorlage am"},
    {"VORLAGEFUER", Varchar(3), NullIfEmpty, vzNone, "", "Vorlage für", "Benutzerkürzel"},
    {"GEBURTSTAG", Timestamp, NullIfEmpty, vzDate, "", "Geburtstag"},
    {"STEUERINKL", Varchar(1), Plain, vzNone, "", "Steuer inkl.", "J=inkl, N=zzgl, 0 (Null)=ohne steuer"},
    {"PREISGRUPPE", Varchar(1), Plain, vzNone, "", "Preisgruppe", "1-4"},
    {"BANKEINZUG", Varchar(1), YesNo, vzNone, "", "Bankeinzug"},
    {"ZAHLUNGIN", Integer, Plain, vzNone, "", "Zahlung in"},
    {"SKONTO", Decimal(15, 6), Plain, vzNone, "", "Skonto", "Skonto in Prozent"},
    {"SKONTOTAGE", Integer, Plain, vzNone, "", "Skontotage"},
    {"MAHNTAGE1", Integer, Plain, vzNone, "", "Mahntage 1"},
    {"MAHNTAGE2", Integer, Plain, vzNone, "", "Mahntage 2"},
    {"MAHNTAGE3", Integer, Plain, vzNone, "", "Mahntage 3"},
    {"MAHNTAGE4", Integer, Plain, vzNone, "", "Mahntage 4"},
    {"MAHNSPERRE", Varchar(1), YesNo, vzNone, "", "Mahnsperre"},
    {"AUFTRAGSSPERRE", Varchar(1), YesNo, vzNone, "", "Auftragssperre"},
    {"SERIENBRIEFSPERRE", Varchar(1), YesNo, vzNone, "", "Serienbriefsperre", "J/N. Wird beim Datenexport berücksichtigt"},
    {"SERIENEMAILSPERRE", Varchar(1), YesNo, vzNone, "", "Serien-E-Mailsperre"},
    {"UMSATZ", Decimal(15, 6), Plain, vzBTKVPreis, "", "Umsatz"},
    {"BANK", Varchar(30), Plain, vzNone, "", "Bank"},
    {"BLZ", Varchar(9), Plain, vzNone, "", "BLZ"},
    {"BANKKTONR", Varchar(11), Plain, vzNone, "", "Bankktonr."},
    {"VERTRETERLFDNR", Integer, NullIfEmpty, vzNone, "", "-"},
    {"PROVISION", Decimal(15, 6), Plain, vzNone, "", "Provision"},
    {"FREIFELD1", Varchar(40), Plain, vzNone, "", "Freifeld 1"},
    {"FREIFELD2", Varchar(40), Plain, vzNone, "", "Freifeld 2"},
    {"FREIFELD3", Varchar(40), Plain, vzNone, "", "Freifeld 3"},
    {"FREIFELD4", Varchar(40), Plain, vzNone, "", "Freifeld 4"},
    {"FREIFELD5", Varchar(40), Plain, vzNone, "", "Freifeld 5"},
    {"FREIFELD6", Varchar(40), Plain, vzNone, "", "Freifeld 6"},
    {"FREIFELD7", Varchar(40), Plain, vzNone, "", "Freifeld 7"},
    {"FREIFELD8", Varchar(40), Plain, vzNone, "", "Freifeld 8"},
    {"FREIFELD9", Varchar(40), Plain, vzNone, "", "Freifeld 9"},
    {"FREIFELD10", Varchar(40), Plain, vzNone, "", "Freifeld 10"},
    {"USTIDNR", Varchar(15), Plain, vzNone, "", "UStIDNr."},
    {"STEUERNUMMER", Varchar(20), Plain, vzNone, "BT8", "Steuernummer"},
    {"RABATT", Decimal(15, 6), Plain, vzNone, "", "Rabatt", "In Prozent"},
    {"RABATTGR1", Decimal(15, 6), Plain, vzNone, "", "Rabattgruppe 1", "Gruppen, auf die Artikel.Rabattgruppe verweist"},
    {"RABATTGR2", Decimal(15, 6), Plain, vzNone, "", "Rabattgruppe 2"},
    {"RABATTGR3", Decimal(15, 6), Plain, vzNone, "", "Rabattgruppe 3"},
    {"RABATTGR4", Decimal(15, 6), Plain, vzNone, "", "Rabattgruppe 4"},
    {"RABATTGR5", Decimal(15, 6), Plain, vzNone, "", "Rabattgruppe 5"},
    {"RABATTGR6", Decimal(15, 6), Plain, vzNone, "", "Rabattgruppe 6"},
    {"RABATTGR7", Decimal(15, 6), Plain, vzNone, "", "Rabattgruppe 7"},
    {"RABATTGR8", Decimal(15, 6), Plain, vzNone, "", "Rabattgruppe 8"},
    {"RABATTGR9", Decimal(15, 6), Plain, vzNone, "", "Rabattgruppe 9"},
    {"RABATTGR10", Decimal(15, 6), Plain, vzNone, "", "Rabattgruppe 10"},
    {"ZAHLWEISE", Varchar(25), Plain, vzNone, "BT8", "Zahlweise"},
    {"ZAHLBEDINGUNGEN", Memo, Plain, vzNone, "", "Zahlbedingungen"},
    {"LIEFERART", Varchar(25), Plain, vzNone, "BT8", "Lieferart"},
    {"GEHAELTERANZAHL", Decimal(15, 6), Plain, vzNone, "", "Gehälteranzahl"},
    {"GEHALTPROMONAT", Decimal(15, 6), Plain, vzBTKVPreis, "", "Gehalt pro Monat"},
    {"STUNDENLOHN", Decimal(15, 6), Plain, vzBTKVPreis, "", "Stundenlohn"},
    {"WOCHENSTUNDEN", Decimal(15, 6), Plain, vzNone, "", "Wochenstunden"},
    {"URLAUBSTAGEIST", Decimal(15, 6), Plain, vzNone, "", "Urlaubstage ist"},
    {"URLAUBSTAGESOLL", Decimal(15, 6), Plain, vzNone, "", "Urlaubstage soll"},
    {"KRANKHEITSTAGE", Decimal(15, 6), Plain, vzNone, "", "Krankheitstage"},
    {"AUSTRITT", Timestamp, Plain, vzDate, "", "Austritt"},
    {"FIXUM", Decimal(15, 6), Plain, vzNone, "", "Fixum"},
    {"GEBIET", Varchar(15), Plain, vzNone, "", "Gebiet"},
    {"STEUERAUSWEISEN", Varchar(1), YesNo, vzNone, "", "Steuer ausweisen"},
    {"PROVISIONSBASIS", Varchar(1), Plain, vzNone, "", "Provisionsbasis"},
    {"ABRECHNUNGSART", Varchar(1), Plain, vzNone, "", "Abrechnungsart"},
    {"EIGENEKDNR", Varchar(12), Plain, vzNone, "", "Eigene Kdnr."},
    {"MINDESTBESTELLWERT", Decimal(15, 6), Plain, vzNone, "", "Mindestbestellwert"},
    {"MINDERMENGENZUSCHLAG", Decimal(15, 6), Plain, vzNone, "", "Mindermengenzuschlag"},
    {"BEMERKUNG", Memo, Plain, vzNone, "", "Bemerkung"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "BT8", "Angelegt Am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "BT8", "Angelegt von"},
    {"SERIENEMAILLETZTE", Timestamp, Plain, vzDate, "KV1", "Letzte Serien-E-Mail"},
    {"SERIENBRIEFLETZTER", Timestamp, Plain, vzDate, "KV1", "Letzter Serienbrief"},
    {"MARK", Varchar(1), Plain, vzNone, "", "Mark"},
    {"BILD", Blob, Plain, vzNone, "BT8", "Bild"},
    {"BILDANZEIGE", Integer, Plain, vzNone, "BT9", "Bild Zoom"},
    {"BIC", Varchar(11), Plain, vzNone, "BT8", "BIC"},
    {"IBAN", Varchar(34), Plain, vzNone, "BT8", "IBAN"},
    {"KONTOINHABER", Varchar(27), Plain, vzNone, "BT8", "Kontoinhaber"},
    {"TELEFONAKQUISESPERRE", Varchar(1), YesNo, vzNone, "BT9", "Telefonakquisesperre"},
    {"EBAYUSERNAME", Varchar(64), Plain, vzNone, "BT9", "eBay Mitgliedsname"},
    {"BEMERKUNGZEIGEN", Varchar(1), YesNo, vzNone, "BT9"},
    {"SHOPKUNDE", Varchar(1), YesNo, vzNone, "BT9", "Shop-Kunde"},
    {"EBAYKUNDE", Varchar(1), YesNo, vzNone, "BT9", "eBay-Kunde"},
    {"SKYPEUSERNAME", Varchar(64), Plain, vzNone, "BT9", "Skype Username"},
    {"XING", Varchar(60), Plain, vzNone, "BT9", "XING"},
    {"KREDITLIMIT", Decimal(15, 6), Plain, vzNone, "BT9", "Kreditlimit"},
    {"SHOPUSERNAME", Varchar(64), Plain, vzNone, "BT9", "Shop Username"},
    {"LIEFERZEITTAGE", Integer, Plain, vzNone, "BT9", "Lieferzeit in Tagen"},
    {"LIEFERZEITTEXT", Varchar(30), Plain, vzNone, "BT9", "Lieferzeit-Text"},
};
// The number is unique only together with ART, so number 10000 can stand once as "K" and once as
// "L", but not twice as "K". The comparison is one of text: "10" and "10" with leading blanks are
// two values, which is why NR has to be padded the same way wherever it is written. The two
// foreign keys point back into ADRESSEN itself, for the delivery address and for VERTRETERLFDNR.
// Both use rrSetNull, so both columns must stay nullable. An address without either has to store
// null, because any number in these columns must be the LFDNR of an existing row.
const TKeyDecl kAdressenKeys[] = {
    {"ADRESSEN_PK", ktPrimaryKey, "LFDNR"},
    {"ADRESSEN_UK", ktUnique, "NR, ART"},
    {"ADRESSEN_LFDNRZWEITADRESSE_FK", ktForeignKey, "LFDNRZWEITADRESSE", "ADRESSEN", "LFDNR", rrNone, rrSetNull},
    {"ADRESSEN_VERTRETERLFDNR_FK", ktForeignKey, "VERTRETERLFDNR", "ADRESSEN", "LFDNR", rrNone, rrSetNull},
};
// The values go by position: name, columns, direction, comment, expression. An ascending index
// with a comment therefore has to write false for the direction. An index with an expression
// serves only a query that uses the same expression: a search on upper(NAME) can use
// ADRESSEN_NAME_UPPER_IDX but not NAME_IDX, and sorting NR by another collation bypasses the ISO
// pair. LFDNR at the end settles ties: two rows named "Meyer" with LFDNR 12 and 40 come in that
// order, and as 40, 12 from the descending twin. A list's ORDER BY must name the same columns in
// the same order and direction to profit.
const TIndexDecl kAdressenIndices[] = {
    {"NR_IDX", "NR"},
    {"ADRESSEN_NR_ISO_IDX", "NR", false, "Die Reihenfolge der Adressliste", "NR collate ISO8859_1"},
    {"ADRESSEN_NR_ISO_DESC_IDX", "NR", SortDescending, "Die Adressliste von ihrem Ende her", "NR collate ISO8859_1"},
    // The lists sorted by a column take the record number behind it: the
    // indexes carry both, in both directions where a list is read from its end.
    {"NAME_IDX", "NAME, LFDNR"},
    {"ADRESSEN_NAME_DESC_IDX", "NAME, LFDNR", SortDescending, "Die Adressliste nach Namen, von ihrem Ende her"},
    {"ADRESSEN_NAME_UPPER_IDX", "NAME", false, "Die Suche nach einem Namen", "upper(NAME)"},
    {"ADRESSEN_LPLZORT_IDX", "LAND, PLZ, ORT, LFDNR", false, "Die Adressliste nach Land, PLZ und Ort"},
    {"ADRESSEN_LPLZORT_DESC_IDX", "LAND, PLZ, ORT, LFDNR", SortDescending, "Die Adressliste nach Land, PLZ und Ort, von ihrem Ende her"},
    {"NAME2_IDX", "NAME2, LFDNR"},
    {"SUCHBEGRIFF_IDX", "SUCHBEGRIFF, LFDNR"},
    {"ADRESSEN_BLZ_IDX", "BLZ"},
    {"ADRESSEN_BANKKTONR_IDX", "BANKKTONR"},
    {"ADRESSEN_KONTOINHABER_IDX", "KONTOINHABER"},
};
// Each entry pairs a column of ADRESSEN with the name of a database object it is tied to, one
// entry per column, so the same object appears twice here. Both sides are plain strings that the
// compiler does not check against kAdressenColumns: whoever renames NAME2 or NAME3 has to change
// the entry as well. ADRESSEN is the only table in kTables that passes such a list.
const TDependencyDecl kAdressenDependencies[] = {
    {"NAME2", "PRC_FILLAPPPRNTEMP"},
    {"NAME3", "PRC_FILLAPPPRNTEMP"},
};

// ANSPRECH: one contact person of an address.
const TColumnDecl kAnsprechColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1"},
    {"ART", Varchar(1), Plain, vzNone, "", "Art"},
    {"ADRESSENLFDNR", Integer, NotNull, vzNone, "BT1"},
    {"NAME", Varchar(40), Plain, vzNone, "", "Name"},
    {"VORNAME", Varchar(30), Plain, vzNone, "", "Vorname"},
    {"ANREDE", Varchar(25), Plain, vzNone, "", "Anrede"},
    {"TITEL", Varchar(20), Plain, vzNone, "BT1", "Titel"},
    {"ABTEILUNG", Varchar(40), Plain, vzNone, "", "Abteilung"},
    {"POS", Varchar(30), Plain, vzNone, "BT1", "Position"},
    {"TELEFON1", Varchar(30), Plain, vzNone, "", "Telefon 1"},
    {"TELEFON2", Varchar(30), Plain, vzNone, "", "Telefon 2"},
    {"FAX", Varchar(30), Plain, vzNone, "", "FAX"},
    {"TELEFONMATCHCODE", Varchar(64), Plain, vzNone, "BT1", "-"},
    {"EMAIL", Varchar(60), Plain, vzNone, "", "E-Mail"},
    {"BRIEFANREDE", Varchar(45), Plain, vzNone, "", "Briefanrede"},
    {"GEBURTSTAG", Timestamp, Plain, vzDate, "", "Geburtstag"},
    {"FREIFELD1", Varchar(30), Plain, vzNone, "", "Freifeld 1"},
    {"SERIENBRIEFSPERRE", Varchar(1), YesNo, vzNone, "", "Serienbriefsperre"},
    {"SERIENEMAILSPERRE", Varchar(1), YesNo, vzNone, "", "Serien-E-Mailsperre"},
    {"BEMERKUNG", Memo, Plain, vzNone, "", "Bemerkung"},
    {"MARK", Varchar(1), YesNo, vzNone, "", "Mark"},
    {"BILD", Blob, Plain, vzNone, "BT1", "Bild"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "BT1", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "BT1", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT1", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT1", "Geändert von"},
    {"SERIENBRIEFLETZTER", Timestamp, NullIfEmpty, vzDate, "BT8", "Letzter Serienbrief"},
    {"SERIENEMAILLETZTE", Timestamp, NullIfEmpty, vzDate, "BT8", "Letzte Serien-E-Mail"},
    {"LETZTERKONTAKT", Timestamp, Plain, vzDateTime, "BT8", "Letzter Kontakt"},
    {"SKYPEUSERNAME", Varchar(64), Plain, vzNone, "BT8", "Skype Username"},
    {"XING", Varchar(60), Plain, vzNone, "BT8", "XING"},
};
// A contact person cannot exist without an address: ADRESSENLFDNR is NotNull, so rrSetNull would
// have nothing valid to write, and both rules are rrCascade. Deleting address 7 with three contact
// persons deletes those three rows as well, and a changed LFDNR of the address is carried into
// them. The address row has to be there before its first contact person is inserted. Apart from
// LFDNR nothing is unique, so one address may have two persons of the same name.
const TKeyDecl kAnsprechKeys[] = {
    {"ANSPRECH_PK", ktPrimaryKey, "LFDNR"},
    {"ANSPRECH_ADRESSENLFDNR_FK", ktForeignKey, "ADRESSENLFDNR", "ADRESSEN", "LFDNR", rrCascade, rrCascade},
};

// KONTAKTE: one entry of the contact history of an address (call, letter, visit), optionally tied to a
// document.
const TColumnDecl kKontakteColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT8"},
    {"ART", Varchar(1), Plain, vzNone, "", "Art"},
    {"ADRESSENLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"NAME", Varchar(60), Plain, vzNone, "", "Name"},
    {"PRIORITAET", Integer, Plain, vzNone, "", "Prioritäet", "1=Hoch, 2=Normal, 3=Niedrig"},
    {"ERLEDIGT", Varchar(1), YesNo, vzNone, "", "Erledigt"},
    {"AUFTRAGLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"DATUM", Timestamp, Plain, vzDate, "", "Datum"},
    {"VORLAGEAM", Timestamp, Plain, vzDateTime, "", "Vorlage am"},
    {"MITARBEITER", Varchar(3), Plain, vzNone, "", "Mitarbeiter"},
    {"DAUER", Decimal(15, 6), Plain, vzNone, "", "Dauer"},
    {"KONTAKTMIT", Varchar(20), Plain, vzNone, "", "Kontakt mit"},
    {"KONTAKTART", Varchar(20), Plain, vzNone, "", "Kontaktart"},
    {"EINGANGAUSGANG", Varchar(1), Plain, vzNone, "", "Eingangausgang", "E/A"},
    {"ANLASS", Varchar(40), Plain, vzNone, "", "Anlass"},
    {"FREIFELD1", Varchar(20), Plain, vzNone, "", "Freifeld 1"},
    {"FREIFELD2", Varchar(20), Plain, vzNone, "", "Freifeld 2"},
    {"DOKUMENTLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"EMAILLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "BT8", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "BT8", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
    {"MARK", Varchar(1), YesNo, vzNone, "", "-"},
    {"BEMERKUNG", Memo, Plain, vzNone, "", "Bemerkung"},
    {"VORLAGEFUER", Varchar(3), Plain, vzNone, "BT8", "Vorlage für"},
};
// Unlike a contact person, a history entry may stand alone: ADRESSENLFDNR and AUFTRAGLFDNR are
// both NullIfEmpty, and the database checks a foreign key only where the column has a value. The
// rrSetNull in each key depends on this, so neither column can become NotNull without another
// rule. An entry with address 7 and no document is valid as long as row 7 exists in ADRESSEN. The
// second key refers to AUFTRAG, which is not one of the tables in kTables below, so it can be
// created only once that table exists, whatever the order of this list.
const TKeyDecl kKontakteKeys[] = {
    {"KONTAKTE_PK", ktPrimaryKey, "LFDNR"},
    {"KONTAKTE_ADRESSENLFDNR_FK", ktForeignKey, "ADRESSENLFDNR", "ADRESSEN", "LFDNR", rrCascade, rrSetNull},
    {"KONTAKTE_AUFTRAGLFDNR_FK", ktForeignKey, "AUFTRAGLFDNR", "AUFTRAG", "LFDNR", rrCascade, rrSetNull},
};

// KUNLIEF: one delivery address of a customer: the customer row and the address row that serves as its
// delivery address.
const TColumnDecl kKunliefColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"KUNDENLFDNR", Integer, NotNull},
    {"LFDNRZWEITADRESSE", Integer, NotNull},
};
// The table links ADRESSEN with itself, many to many, while the column LFDNRZWEITADRESSE in
// ADRESSEN holds one delivery address at most. The unique key covers the pair: address 20 may
// serve customers 5 and 6, and customer 5 may also use address 21, but a second row with 20 and 5
// is refused. Both columns are NotNull, so the keys use rrCascade rather than rrSetNull: a link
// that lost one of its sides would say nothing. The cascade takes away the link row only, and the
// address on the other side stays.
const TKeyDecl kKunliefKeys[] = {
    {"KUNLIEF_PK", ktPrimaryKey, "LFDNR"},
    {"KUNLIEF_UK", ktUnique, "LFDNRZWEITADRESSE, KUNDENLFDNR"},
    {"KUNLIEF_KUNDENLFDNR_FK", ktForeignKey, "KUNDENLFDNR", "ADRESSEN", "LFDNR", rrNone, rrCascade},
    {"KUNLIEF_LFDNRZWEITADRESSE_FK", ktForeignKey, "LFDNRZWEITADRESSE", "ADRESSEN", "LFDNR", rrNone, rrCascade},
};

// LAENDER: one country: country code, telephone prefix and name.
const TColumnDecl kLaenderColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"LANDESKUERZEL", Varchar(5), NotNull, vzNone, "", "Landeskürzel"},
    {"LANDESVORWAHL", Varchar(8), Plain, vzNone, "", "Landesvorwahl"},
    {"LAND", Varchar(40), Plain, vzNone, "", "Land"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT1", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT1", "Geändert von"},
};
// The country code identifies a country for people, LFDNR for the program. A second row with the
// code "D" is refused, while two rows may carry the same name in LAND or the same telephone
// prefix. None of the foreign keys declared for the tables here refers to LAENDER, so the database
// does not tie the LAND column of ADRESSEN to a row of this table, and deleting a country changes
// no address.
const TKeyDecl kLaenderKeys[] = {
    {"LAENDER_PK", ktPrimaryKey, "LFDNR"},
    {"LAENDER_UK", ktUnique, "LANDESKUERZEL"},
};

// BRANREDE: one salutation with its letter salutation line.
const TColumnDecl kBranredeColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ANREDE", Varchar(25), NotNull, vzNone, "", "Anrede"},
    {"BRIEFANREDE", Varchar(60), Plain, vzNone, "", "Briefanrede"},
};
// Each salutation can be entered once, so looking up an ANREDE finds one letter salutation at
// most. ADRESSEN and ANSPRECH have an ANREDE column of their own with the same 25 characters and
// no foreign key to this table. Their texts stay as they are when a row here is renamed or
// deleted. Keep the three widths equal, so that a salutation that fits here also fits there.
const TKeyDecl kBranredeKeys[] = {
    {"BRANREDE_PK", ktPrimaryKey, "LFDNR"},
    {"BRANREDE_ANREDE_UK", ktUnique, "ANREDE"},
};

// GRUPPEN: one address group (short name, name, sort order, counters, free fields), optionally below a parent
// group.
const TColumnDecl kGruppenColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1"},
    {"KURZBEZ", Varchar(25), NotNull, vzNone, "", "Kurzbezeichung"},
    {"SORTIERUNG", Varchar(25), Plain, vzNone, "", "Sortierung"},
    {"BEZEICHNUNG", Varchar(60), Plain, vzNone, "", "Bezeichnung"},
    {"ANZAHL", Integer, Plain, vzNone, "", "Anzahl"},
    {"ANZAHLVONDATUM", Timestamp, Plain, vzDate, "", "Anzahl von Datum"},
    {"UMSATZ", Decimal(15, 6), Plain, vzNone, "", "Umsatz"},
    {"FREIFELD1ZAHL", Decimal(15, 6), Plain, vzNone, "", "Freifeld 1 Zahl"},
    {"FREIFELD2ZAHL", Decimal(15, 6), Plain, vzNone, "", "Freifeld 2 Zahl"},
    {"FREIFELD3", Varchar(40), Plain, vzNone, "", "Freifeld 3"},
    {"FREIFELD4", Varchar(40), Plain, vzNone, "", "Freifeld 4"},
    {"BEMERKUNG", Memo, Plain, vzNone, "", "Bemerkung"},
    {"MARK", Varchar(1), Plain, vzNone, "", "-"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "BT1", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "BT1", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT1", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT1", "Geändert von"},
    {"VATERLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
};
// VATERLFDNR makes the groups a tree inside one table: null marks a group at the top, and a value
// must be the LFDNR of an existing group. Group 12 below group 3 can be stored only after group 3,
// so a copy or an import has to write parents first. rrSetNull needs the column to stay nullable.
// The key checks no more than that the parent row exists. KURZBEZ is required but not unique, so a
// group has to be identified by LFDNR and not by its short name.
const TKeyDecl kGruppenKeys[] = {
    {"GRUPPEN_PK", ktPrimaryKey, "LFDNR"},
    {"GRUPPEN_VATERLFDNR_FK", ktForeignKey, "VATERLFDNR", "GRUPPEN", "LFDNR", rrCascade, rrSetNull},
};

// GRZUORD: assignment of an address to an address group.
const TColumnDecl kGrzuordColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1"},
    {"KUNDENLFDNR", Integer, NotNull, vzNone, "BT1"},
    {"GRUPPELFDNR", Integer, NotNull, vzNone, "BT1"},
    {"ZUORDNUNGSDATUM", Timestamp, Plain, vzDate, "", "Zuordnungsdatum"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "BT1", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "BT1", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT1", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT1", "Geändert von"},
};
// An address belongs to a group once or not at all: address 5 may be in groups 1 and 2, but a
// second row for 5 and 1 is refused, even with another ZUORDNUNGSDATUM, since the date is not part
// of the unique key. Code that assigns a whole selection has to skip the pairs already there.
// KUNDENLFDNR refers to ADRESSEN without regard to ART, so suppliers and staff can be assigned as
// well as customers. Deleting an address or a group removes its assignments through rrCascade and
// leaves the other side alone.
const TKeyDecl kGrzuordKeys[] = {
    {"GRZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"GRZUORD_UK", ktUnique, "KUNDENLFDNR, GRUPPELFDNR"},
    {"GRZUORD_KUNDENLFDNR_FK", ktForeignKey, "KUNDENLFDNR", "ADRESSEN", "LFDNR", rrCascade, rrCascade},
    {"GRZUORD_GRUPPELFDNR_FK", ktForeignKey, "GRUPPELFDNR", "GRUPPEN", "LFDNR", rrCascade, rrCascade},
};

// An array above takes effect only through its entry here: a new index list for ANSPRECH, say,
// does nothing until the entry names it with .Indices. Members left out keep their defaults, as
// .Indices and .Dependencies do for every table but ADRESSEN. The designators have to follow the
// order in which TTableDecl declares its members, or the code does not compile. Each table has a
// MinorVersion of its own. Tables that others refer to stand before those others, ADRESSEN before
// ANSPRECH and GRUPPEN before GRZUORD; keep to that when adding one.
const TTableDecl kTables[] = {
    {.Name = "ADRESSEN", .MinorVersion = 473,
     .Nickname = "Adressen", .Columns = kAdressenColumns, .Keys = kAdressenKeys, .Indices = kAdressenIndices, .Dependencies = kAdressenDependencies},
    {.Name = "ANSPRECH", .MinorVersion = 164, .Columns = kAnsprechColumns, .Keys = kAnsprechKeys},
    {.Name = "KONTAKTE", .MinorVersion = 140, .Columns = kKontakteColumns, .Keys = kKontakteKeys},
    {.Name = "KUNLIEF", .MinorVersion = 13, .Columns = kKunliefColumns, .Keys = kKunliefKeys},
    {.Name = "LAENDER", .MinorVersion = 18, .Columns = kLaenderColumns, .Keys = kLaenderKeys},
    {.Name = "BRANREDE", .MinorVersion = 18, .Columns = kBranredeColumns, .Keys = kBranredeKeys},
    {.Name = "GRUPPEN", .MinorVersion = 78, .Columns = kGruppenColumns, .Keys = kGruppenKeys},
    {.Name = "GRZUORD", .MinorVersion = 59, .Columns = kGrzuordColumns, .Keys = kGrzuordKeys},
};

} // namespace

// The one way into this unit from outside, since all the arrays sit in the unnamed namespace. The
// caller gets a view and not a copy: it owns nothing, must not free anything and cannot change the
// entries. The view stays valid for as long as the program runs, because kTables has static
// storage, so pointers to single entries may be kept too. The function needs no preparation and
// returns the same view on each call.
std::span<const TTableDecl> AddressTables()
{
    // The span takes its length from the array type, eight tables at present, so a table added to
    // kTables is passed on without a count to adjust. This works only while kTables is a real
    // array: a plain pointer carries no length and would not convert.
    return kTables;
}

} // namespace SchemaData
