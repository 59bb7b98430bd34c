// The declared tables of articles and stock: articles, prices, EAN codes, article groups, part lists, stores,
// stock per store, stock bookings, serial numbers and inventory lines.
// Columns, keys, indices and structure versions as data, one block per table;
// schemadeclarations.cpp turns them into the TZNMetaTable objects of the meta connection.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// ARTIKEL: one article: number, names and texts, group, units, purchase and sales prices VK1 to VK8 with their
// from-quantities, tax rate, stock fields, supplier, accounts, part-list and serial-number switches, shop
// fields and free fields.
const TColumnDecl kArtikelColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1", "-", "Eindeutige laufende Nummer, durch Generator ermittelt"},
    // varchar(20) from version 9.0 of this program
    {"ARTIKELNR", Varchar(15), NotNull, vzNone, "", "Artikelnr.", "Wird durch Counter skArtikelID erzeugt. Zahlen müssen rechtsbündig formatiert werden."},
    // varchar(55) from version 9.0 of this program
    {"BEZEICHNUNG", Varchar(40), Plain, vzNone, "", "Bezeichnung"},
    {"TEXT", Memo, Plain, vzNone, "", "Text"},
    {"TEXT2", Memo, Plain, vzNone, "BT1", "Text 2"},
    {"TEXT3", Memo, Plain, vzNone, "BT1", "Text 3"},
    {"TEXT4", Memo, Plain, vzNone, "BT1", "Text 4"},
    {"GRUPPELFDNR", Integer, NullIfEmpty, vzNone, "BT1", "-", "Verweist auf Artgrup.ArtgrupLfdnr. Ersetzt Gruppe"},
    {"MENGENEINHEIT", Varchar(8), Plain, vzNone, "", "Mengeneinheit", "Stück, Liter, Kg, ..."},
    {"PREISEINHEIT", Decimal(15, 6), Plain, vzNone, "", "Preiseinheit", "Menge, für die der Preis gilt. (Paletten, usw.)"},
    {"EKPREIS", Decimal(15, 6), Plain, vzBTKVPreis, "", "EK Preis", "Einkaufspreis"},
    {"EKLETZTER", Decimal(15, 6), Plain, vzBTKVPreis, "", "EK letzter", "Alter EK-Preis, der vor einer Änderung hier gesichert wird."},
    {"EKMITTEL", Decimal(15, 6), Plain, vzNone, "BT8", "EK mittel", "Durchschnittlicher EK-Preis"},
    {"VK1BRUTTO", Decimal(15, 6), Plain, vzBTKVPreis, "", "VK1 Brutto", "Verkaufspreis in Brutto"},
    {"VK1", Decimal(15, 6), Plain, vzBTKVPreis, "", "VK1", "Verkaufspreis in Netto"},
    {"VK2", Decimal(15, 6), NullIfEmpty, vzBTKVPreis, "", "VK2", "Verkaufspreis für 2. Mengenstaffel"},
    {"VK3", Decimal(15, 6), NullIfEmpty, vzBTKVPreis, "", "VK3", "Verkaufspreis für 3. Mengenstaffel"},
    {"VK4", Decimal(15, 6), NullIfEmpty, vzBTKVPreis, "", "VK4", "Verkaufspreis für 4. Mengenstaffel"},
    {"VK5", Decimal(15, 6), NullIfEmpty, vzBTKVPreis, "BT9", "VK5"},
    {"VK6", Decimal(15, 6), NullIfEmpty, vzBTKVPreis, "BT9", "VK6"},
    {"VK7", Decimal(15, 6), NullIfEmpty, vzBTKVPreis, "BT9", "VK7"},
    {"VK8", Decimal(15, 6), NullIfEmpty, vzBTKVPreis, "BT9", "VK8"},
    {"VK2ABMENGE", Decimal(15, 6), NullIfEmpty, vzBTKVMenge, "", "VK2 ab Menge", "Menge, ab der VK2 gültig ist"},
    {"VK3ABMENGE", Decimal(15, 6), NullIfEmpty, vzBTKVMenge, "", "VK3 ab Menge"},
    {"VK4ABMENGE", Decimal(15, 6), NullIfEmpty, vzBTKVMenge, "", "VK4 ab Menge"},
    {"VK5ABMENGE", Decimal(15, 6), NullIfEmpty, vzBTKVPreis, "BT9", "VK5 ab Menge"},
    {"VK6ABMENGE", Decimal(15, 6), NullIfEmpty, vzBTKVPreis, "BT9", "VK6 ab Menge"},
    {"VK7ABMENGE", Decimal(15, 6), NullIfEmpty, vzBTKVPreis, "BT9", "VK7 ab Menge"},
    {"VK8ABMENGE", Decimal(15, 6), NullIfEmpty, vzBTKVPreis, "BT9", "VK8 ab Menge"},
    {"STEUERSATZ", Varchar(2), Plain, vzNone, "", "Steuersatz", "Steuersatz von StSatz. Feld war in RZ7 nur einstellig"},
    {"BESTAND", Decimal(15, 6), Plain, vzBTKVMenge, "", "Bestand"},
    {"BESTANDMINDEST", Decimal(15, 6), Plain, vzNone, "", "Mindestbestand"},
    {"BESTANDFUEHREN", Varchar(1), YesNo, vzNone, "", "Bestand führen", "J/N. Flag, ob ein Bestand geführt werden soll"},
    {"BESTANDDATUM", Timestamp, NullIfEmpty, vzDate, "", "Bestanddatum", "Beim Buchen wird dieses Feld aktualisiert"},
    {"LETZTEBESTELLUNGLFDNR", Integer, NullIfEmpty, vzNone, "", "-", "Wird beim Buchen der Bestellung eingetragen, und zeigt auf Auftrag.Lfdnr"},
    {"LETZTERVERKAUF", Timestamp, NullIfEmpty, vzDate, "", "Letzter Verkauf", "Datum, an dem der Artikel das letzte mal verkauft wurde (LS/RG)"},
    {"BESTELLMENGE", Decimal(15, 6), Plain, vzNone, "", "Bestellmenge"},
    {"RABATTGRUPPE", Varchar(4), Plain, vzNone, "", "Rabattgruppe", "Verweist auf die Rabattgruppe, die in der Kundentabelle zu finden ist"},
    {"LIEFERANTLFDNR", Integer, NullIfEmpty, vzNone, "", "-", "Verweist auf ADRESSEN.LFDNR, wo auch die Lieferanten gespeichert sind"},
    {"LIEFERANTARTIKELNR", Varchar(30), Plain, vzNone, "", "Lieferantartikelnr", "Keine Referenz, da dies die Artikelnummer des externen Lieferanten ist"},
    {"GEWICHT", Decimal(15, 6), Plain, vzBTKVMenge, "", "Gewicht"},
    {"PROVISION", Decimal(15, 6), Plain, vzBTKVPreis, "", "Provision", "Provision in Prozent"},
    {"PROVISIONMOEGLICH", Varchar(1), YesNo, vzNone, "", "Provision möglich"},
    {"FREIFELD1", Varchar(25), Plain, vzNone, "", "Freifeld 1"},
    {"FREIFELD2", Varchar(25), Plain, vzNone, "", "Freifeld 2"},
    {"FREIFELD3", Varchar(25), Plain, vzNone, "", "Freifeld 3"},
    {"FREIFELD4", Varchar(25), Plain, vzNone, "", "Freifeld 4"},
    {"FREIFELD5", Varchar(25), Plain, vzNone, "BT1", "Freifeld 5"},
    {"FREIFELD6", Varchar(25), Plain, vzNone, "BT1", "Freifeld 6"},
    {"FREIFELD7", Varchar(25), Plain, vzNone, "BT8", "Freifeld 7"},
    {"UMSATZ", Decimal(15, 6), Plain, vzBTKVPreis, "", "Umsatz", "Umsatzfelder weden beim Buchen des Auftrags kummuliert"},
    {"UMSATZMENGE", Decimal(15, 6), Plain, vzBTKVMenge, "", "Umsatzmenge"},
    {"UMSATZFUEHREN", Varchar(1), YesNo, vzNone, "", "Umsatz führen"},
    {"KTOVERWENDEN", Varchar(1), Plain, vzNone, "", "Kto. verwenden", "U=Konten aus USt-Definition verwenden. / A=folgende Konten verwenden. / Vorgabewert: U"},
    {"ERLOESKTO", Varchar(6), Plain, vzNone, "", "Erlöskto."},
    {"ERLOESEGMITID", Varchar(6), Plain, vzNone, "", "Erlös EG mit ID"},
    {"ERLOESEGOHNEID", Varchar(6), Plain, vzNone, "", "Erlös EG ohne ID"},
    {"ERLOESAUSLAND", Varchar(6), Plain, vzNone, "", "Erlös Ausland"},
    {"EKKTO", Varchar(6), Plain, vzNone, "", "EK Kto."},
    {"EKEGMITID", Varchar(6), Plain, vzNone, "", "EK EG mit ID"},
    {"EKEGOHNEID", Varchar(6), Plain, vzNone, "", "Ek EG ohne ID"},
    {"EKAUSLAND", Varchar(6), Plain, vzNone, "", "EK Ausland"},
    {"PASSIVERARTIKEL", Varchar(1), YesNo, vzNone, "", "Passiver Artikel", "J/N. Falls J: keine Übernahme in Atr, Bst, Lagerbew. u. Stückliste möglich"},
    {"BEMERKUNG", Memo, Plain, vzNone, "", "Bemerkung"},
    {"BILD", Blob, Plain, vzNone, "", "Bild", "Grafik"},
    {"BILDANZEIGE", Integer, Plain, vzNone, "", "Bildanzeige", "Bild-Größe für Anzeige des Bildes: 25, 50, 100, 200, 400 Prozent, 99=Passend"},
    {"STUECKLISTE", Varchar(1), YesNo, vzNone, "", "Stückliste", "J/N. J, wenn dieser Artikel ein Hauptartikel einer Stückliste ist."},
    {"HAUPTARTIKELUEBERNEHMEN", Varchar(1), YesNo, vzNone, "BT1", "Hauptartikel übernehmen", "J/N. J, wenn dieser Hauptartikel in den Auftrag übernommen werden soll. (Nur für Hauptartikel)"},
    {"STUECKLISTEUEBERNEHMEN", Varchar(1), YesNo, vzNone, "", "Stückliste übernehmen", "J/N. J, Wenn zu diesem Hauptartikel auch die Unterartikel in den Auftrag übernommen werden sollen. (Nur für Hauptartikel)"},
    {"STUECKLISTEBUCHEN", Varchar(1), YesNo, vzNone, "", "Stückliste buchen", "J/N. J, wenn die Unterartikel dieses Hauptartikels mit gebucht werden sollen. (Nur fürt Haupartikel)"},
    {"HAUPTARTIKELPREISEUEBERN", Varchar(1), YesNo, vzNone, "BT1", "Hauptartikel Preise übernehmen", "J/N: J, wenn der Preis des Hauptartikels in den Auftrag eingetragen werden soll. (Nur für Hauptartikel)"},
    {"STUECKLISTEPREISEUEBERN", Varchar(1), YesNo, vzNone, "BT1", "Stückliste Preise übernehmen", "J/N: J, wenn die Preise der Unterartikel in den Auftrag übernommen werden soll. (Nur für Hauptartikel)"},
    {"STUECKLISTEEKUEBERN", Varchar(1), YesNo, vzNone, "", "Stückliste EK übernehmen", "J/N. J, wenn der errechnete EK-Preis der Stüclkliste in den Hauptartikel eingetragen werden soll. (Nur für Hauptartikel)"},
    {"STUECKLISTEVKUEBERN", Varchar(1), YesNo, vzNone, "", "Stückliste VK übernehmen", "J/N. J, wenn der errechnete VK-Preis der Stückliste in den Hauptartikel eingetragen werden soll. (Nur für Hauptartikel)"},
    {"STUECKLISTEGEWICHTUEBERN", Varchar(1), YesNo, vzNone, "", "Stückliste Gewicht übernehmen", "J/N. J, wenn das errechnete Gewicht der Stückliste in den Hauptartikel eingetragen werden soll. (Nur für Hauptartikel)"},
    {"LAGERLFDNR", Integer, NullIfEmpty, vzNone, "BT1", "-", "Verweist auf Lager.LagerLfdnr"},
    {"RESERVIERT", Decimal(15, 6), Plain, vzBTKVMenge, "BT1", "Reserviert", "wenn AG oder AB gedruckt wird: Atrpos.Menge wird hier addiert"},
    {"BESTELLT", Decimal(15, 6), Plain, vzBTKVMenge, "BT1", "Bestellt", "Bestellte Menge von diesem Artikel. Wird hinzuaddiert, wenn eine Bestellung reserviert wird"},
    {"SERIENNRAKTIV", Varchar(1), YesNo, vzNone, "BT1", "Seriennr. aktiv"},
    {"GARANTIEVERKAUFMONATE", Integer, Plain, vzNone, "BT1", "Garantieverkauf Monate"},
    {"GARANTIEEINKAUFMONATE", Integer, Plain, vzNone, "BT1", "Garantieeinkauf Monate"},
    {"KUNDENGRUPPELFDNR", Integer, NullIfEmpty, vzNone, "BT1", "-"},
    {"SHOPARTIKEL", Varchar(1), YesNo, vzNone, "BT1", "Shopartikel"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von", "Benutzerkürzel"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "BT8", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "BT8", "Angelegt von"},
    {"VKGEAENDERTAM", Timestamp, NullIfEmpty, vzDate, "BT8", "VK geändert am", "Wird gesetzt wenn ein VKx geändert wird"},
    {"MARK", Varchar(1), Plain, vzNone, "", "Mark"},
    {"SKONTIERBAR", Varchar(1), YesNo, vzNone, "BT8", "Skontierbar"},
    {"SERNRGENMASKE", Varchar(40), NullIfEmpty, vzNone, "BT8", "-"},
    {"SERNRGENSTART", Integer, Plain, vzNone, "BT8", "-"},
    {"SERNRGENSTEP", Integer, Plain, vzNone, "BT8", "-"},
    {"EAN", Varchar(30), Plain, vzNone, "BT8", "EAN"},
    {"SHOPID", Varchar(16), Plain, vzNone, "BT8", "Shop ID"},
    {"VORLAGEAM", Timestamp, NullIfEmpty, vzDateTime, "BT8", "Vorlage am"},
    {"VORLAGEFUER", Varchar(3), NullIfEmpty, vzNone, "BT8", "Vorlage für"},
    // filled with the built-in trim: the statement also runs when a new database is created, before the
    // external functions are declared
    // varchar(20) from version 9.0 of this program
    {"SUCHARTIKELNR", Varchar(15), Plain, vzNone, "BT8", "Suchartikelnr.", "", "", "update ARTIKEL set SUCHARTIKELNR=trim(upper(ARTIKELNR))"},
    {"ART", Varchar(1), Plain, vzNone, "BT9", "Art", "(M)aterial, (L)ohn, (S)onstige"},
    {"LIEFERZEITTAGE", Integer, Plain, vzNone, "BT9", "Lieferzeit in Tagen"},
    {"LIEFERZEITTEXT", Varchar(30), Plain, vzNone, "BT9", "Lieferzeit-Text"},
    {"VERPACKUNGSEINHEIT", Integer, Plain, vzNone, "BT9", "Verpackungseinheit"},
    {"BEZEICHNUNG2", Varchar(40), Plain, vzNone, "BT9", "Bezeichnung 2"},
    {"BEZEICHNUNG3", Varchar(40), Plain, vzNone, "BT9", "Bezeichnung 3"},
    {"BEZEICHNUNG4", Varchar(40), Plain, vzNone, "BT9", "Bezeichnung 4"},
    {"SHOPREMOVE", Varchar(1), YesNo, vzNone, "BT9"},
    {"SHOPREMOVED", Varchar(1), YesNo, vzNone, "BT9"},
    {"SHOPHERSTELLERLINK", Varchar(80), Plain, vzNone, "BT9"},
    {"SHOPLIEFERSTATUS", Integer, Plain, vzDate, "BT9", "", "", "", "update ARTIKEL set SHOPLIEFERSTATUS=1 where SHOPLIEFERSTATUS is NULL"},
    {"SHOPSTARTSEITE", Varchar(1), YesNo, vzNone, "BT9"},
    {"SHOPMETATITLE", Varchar(80), Plain, vzNone, "BT9"},
    {"SHOPMETADESCRIPTION", Memo, Plain, vzNone, "BT9"},
    {"SHOPMETATAGS", Memo, Plain, vzNone, "BT9"},
};
// Other tables point at LFDNR and never at ARTIKELNR, so an article can be renumbered without
// touching its prices, bookings or part lists; ARTIKEL_UK keeps the visible number unique all the
// same. The four columns whose key carries rrSetNull are nullable, and must stay so, because the
// database could not clear a NOT NULL column. They are also NullIfEmpty: an empty reference is
// stored as NULL, which a foreign key does not check, while a 0 would need a row with LFDNR 0.
// ARTGRUP and LAGER stand after ARTIKEL in kTables, so these keys cannot be created together with
// their table in list order.
const TKeyDecl kArtikelKeys[] = {
    {"ARTIKEL_PK", ktPrimaryKey, "LFDNR"},
    {"ARTIKEL_UK", ktUnique, "ARTIKELNR"},
    {"ARTIKEL_LETZTEBESTLFDNR_FK", ktForeignKey, "LETZTEBESTELLUNGLFDNR", "AUFTRAG", "LFDNR", rrNone, rrSetNull},
    {"ARTIKEL_LIEFERANTLFDNR_FK", ktForeignKey, "LIEFERANTLFDNR", "ADRESSEN", "LFDNR", rrNone, rrSetNull},
    {"ARTIKEL_ARTGRUPLFDNR_FK", ktForeignKey, "GRUPPELFDNR", "ARTGRUP", "LFDNR", rrNone, rrSetNull},
    {"ARTIKEL_LAGERLFDNR_FK", ktForeignKey, "LAGERLFDNR", "LAGER", "LFDNR"},
    {"ARTIKEL_KUNDENGRUPPELFDNR_FK", ktForeignKey, "KUNDENGRUPPELFDNR", "GRUPPEN", "LFDNR", rrCascade, rrSetNull},
};
// An index runs in one direction, so a list that is also read from its end needs a second,
// descending one. The fifth value is an expression; such an index helps a query that sorts by the
// same expression, so the collate text here and in the query must match. ARTIKELNR is text
// compared character by character: "10" would come before "9", but the right-aligned " 9" comes
// before "10", since a blank sorts below a digit. SUCHARTIKELNR is filled with
// trim(upper(ARTIKELNR)), so "  ab12" is found as "AB12" through its own index. The false only
// fills the direction's place so that a description can follow.
const TIndexDecl kArtikelIndices[] = {
    {"ARTIKELNR_IDX", "ARTIKELNR"},
    {"ARTIKELNR_DESCIDX", "ARTIKELNR", SortDescending},
    {"ARTIKELNR_ISO_IDX", "ARTIKELNR", false, "Die Reihenfolge der Artikelliste", "ARTIKELNR collate ISO8859_1"},
    {"ARTIKELNR_ISO_DESC_IDX", "ARTIKELNR", SortDescending, "Die Artikelliste von ihrem Ende her",
     "ARTIKELNR collate ISO8859_1"},
    {"ARTIKELBEZEICHNUNG_IDX", "BEZEICHNUNG", false, "Für schnelle Suche über Karteikarte"},
    {"ARTIKELBEZEICHNUNG_DESC_IDX", "BEZEICHNUNG", SortDescending, "Die Artikelliste nach Bezeichnung, von ihrem Ende her"},
    {"SUCHARTIKELNR_IDX", "SUCHARTIKELNR"},
};
// Each entry pairs a column with a database object that depends on it, here two triggers given by
// name. Firebird does not drop a column while a trigger still uses it, so a step that replaces
// ARTIKELNR has to deal with both triggers first. That matters for this column in particular, as
// its length differs between program versions (15 and 20 characters). ARTIKEL is the one table in
// kTables that hands over such a list. The names are plain text that the compiler cannot check, so
// a renamed trigger must be renamed here as well.
const TDependencyDecl kArtikelDependencies[] = {
    {"ARTIKELNR", "TRG_INSERTARTIKEL"},
    {"ARTIKELNR", "TRG_UPDATEARTIKEL"},
};

// ARTIKELPREISE: a customer price or a supplier price of an article, with from-quantity, validity and
// discount.
const TColumnDecl kArtikelpreiseColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1", "-", "Wird durch Generator erzeugt"},
    {"KUNLFRLFDNR", Integer, NotNull, vzNone, "BT1", "-", "Verweist auf ADRESSEN.LFDNR"},
    {"ARTIKELLFDNR", Integer, NotNull, vzNone, "", "-", "Verweist auf Artikel.ArtikelLfdnr"},
    {"ABMEN", Decimal(15, 6), NotNull, vzBTKVMenge, "BT1", "Ab Menge"},
    {"PREIS", Decimal(15, 6), Plain, vzBTKVPreis, "BT1", "Preis", "Kundenpreis / EK-Preis bei Lieferant"},
    {"VKEMPFOHLEN", Decimal(15, 6), Plain, vzBTKVPreis, "", "VK empfohlen", "nur bei Lieferanten"},
    {"RABATT", Decimal(15, 6), Plain, vzBTKVPreis, "BT1", "Rabatt", "zusätzlicher Rabatt auf VK und EK in %"},
    {"RABATTFAEHIG", Varchar(1), YesNo, vzNone, "BT1", "Rabattfähig"},
    {"RABATTGRUPPE", Varchar(2), Plain, vzNone, "", "Rabattgruppe", "nur für Kundenpreis"},
    {"GUELTIGAB", Timestamp, NullIfEmpty, vzDate, "BT1", "Gültig ab"},
    {"GUELTIGBIS", Timestamp, NullIfEmpty, vzDate, "BT1", "Gültig bis"},
    {"ARTIKELSPERRE", Varchar(1), YesNo, vzNone, "", "Artikelsperre"},
    {"LIEFERANTARTIKELNR", Varchar(30), Plain, vzNone, "BT1", "Lieferantartikelnr", "Artikelnummer des Lieferanten als String"},
    {"BEMERKUNG", Varchar(30), Plain, vzNone, "BT1", "Bemerkung"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
};
// Only LFDNR is unique, so one article and one address may have several price rows, for instance
// one with ABMEN 1 and another with ABMEN 100, or two with different validity periods. Picking the
// row that applies is therefore left to the code that reads the prices. KUNLFRLFDNR points at
// ADRESSEN for customers and suppliers alike, so the key itself does not tell which kind of price
// a row holds. Both references are NOT NULL, which rules out rrSetNull; they use rrCascade because
// a price means nothing without its article and its address.
const TKeyDecl kArtikelpreiseKeys[] = {
    {"ARTIKELPREIS_PK", ktPrimaryKey, "LFDNR"},
    {"ARTIKELPREIS_ARTIKELLFDNR_FK", ktForeignKey, "ARTIKELLFDNR", "ARTIKEL", "LFDNR", rrNone, rrCascade},
    {"ARTIKELPREIS_KUNLFRLFDNR_FK", ktForeignKey, "KUNLFRLFDNR", "ADRESSEN", "LFDNR", rrNone, rrCascade},
};

// ARTEAN: one further EAN code of an article.
const TColumnDecl kArteanColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT8"},
    {"ARTIKELLFDNR", Integer, NotNull, vzNone, "BT8"},
    {"EAN", Varchar(30), NotNull, vzNone, "BT8", "EAN-Code"},
};
// EAN is unique over the whole table and not per article, so a code leads to at most one row and
// through it to one article. If a code is stored for article 5, entering it for article 8 fails
// with a key violation, and the writing code has to expect that. The constraint covers this table
// alone: the EAN column of ARTIKEL is a separate field that takes no part in it. A code cannot
// exist without its article, as ARTIKELLFDNR is NOT NULL and the key cascades.
const TKeyDecl kArteanKeys[] = {
    {"ARTEAN_PK", ktPrimaryKey, "LFDNR"},
    {"ARTEAN_EAN_UK", ktUnique, "EAN"},
    {"ARTEAN_ARTIKELLFDNR_FK", ktForeignKey, "ARTIKELLFDNR", "ARTIKEL", "LFDNR", rrCascade, rrCascade},
};

// ARTGRUP: one article group in the group tree, with its revenue and purchase accounts.
const TColumnDecl kArtgrupColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1", "", "Wird durch Generator erzeugt"},
    {"VATERLFDNR", Integer, NullIfEmpty, vzNone, "BT1", "", "Laufende Nummer des Vaters im Baum"},
    // varchar(32) from version 9.0 of this program
    {"GRUPPE", Varchar(25), NotNull, vzNone, "", "Gruppe", "Name der Gruppe"},
    {"BEZEICHNUNG", Varchar(60), Plain, vzNone, "", "Bezeichnung"},
    {"ERLOESKTO", Varchar(6), Plain, vzNone, "7.0", "Erlöskto."},
    {"ERLOESEGMITID", Varchar(6), Plain, vzNone, "7.0", "Erlös EG mit ID"},
    {"ERLOESEGOHNEID", Varchar(6), Plain, vzNone, "7.0", "Erlös eg ohne ID"},
    {"ERLOESAUSLAND", Varchar(6), Plain, vzNone, "7.0", "Erlös Ausland"},
    {"EKKTO", Varchar(6), Plain, vzNone, "7.0", "EK Kto."},
    {"EKEGMITID", Varchar(6), Plain, vzNone, "7.0", "EK EG mit ID"},
    {"EKEGOHNEID", Varchar(6), Plain, vzNone, "7.0", "EK EG ohne ID"},
    {"EKAUSLAND", Varchar(6), Plain, vzNone, "7.0", "EK Ausland"},
    {"BILD", Blob, Plain, vzNone, "BT8", "Bild"},
    {"ART", Varchar(1), Plain, vzNone, "BT8", "Art", "(M)aterial, (L)ohn, (S)onstige", "", "update ARTGRUP set ART='M' where ART is NULL"},
    {"BEZEICHNUNG2", Varchar(60), Plain, vzNone, "BT8", "Bezeichnung 2"},
    {"BEZEICHNUNG3", Varchar(60), Plain, vzNone, "BT8", "Bezeichnung 3"},
    {"BEZEICHNUNG4", Varchar(60), Plain, vzNone, "BT8", "Bezeichnung 4"},
};
// GRUPPE is unique across the whole tree and not just below one father, so two branches cannot
// both have a group of the same name. The tree itself hangs on VATERLFDNR, which holds the LFDNR
// of another row of this table but has no foreign key. The database therefore does not follow the
// link, and code that deletes or moves a group has to take care of the groups below it. An empty
// father is stored as NULL, not as 0. Articles refer to LFDNR, so renaming a group leaves their
// assignment intact.
const TKeyDecl kArtgrupKeys[] = {
    {"ARTGRUP_PK", ktPrimaryKey, "LFDNR"},
    {"ARTGRUP_UK", ktUnique, "GRUPPE"},
};

// ARTSTLST: one line of a part list: a sub-article and its quantity below a main article.
const TColumnDecl kArtstlstColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1", "", "Wird durch Generator erzeugt"},
    {"OARTIKELLFDNR", Integer, NotNull, vzNone, "", "", "Hauptartikel"},
    {"SORTIERUNG", Varchar(3), Plain, vzNone, "", "Sortierung", "Zur Sortierung im Grid"},
    {"ARTIKELLFDNR", Integer, NotNull, vzNone, "", "", "Unterartikel zu einem Hauptartikel"},
    {"MENGE", Decimal(15, 6), Plain, vzBTKVMenge, "", "Menge"},
};
// Both foreign keys lead to ARTIKEL: OARTIKELLFDNR is the main article, ARTIKELLFDNR the part
// below it. Swapping the two would turn the list upside down without the database noticing. An
// article may be a part in one line and a main article in another, so lists can nest: if 10
// contains 2 of article 11, and 11 contains 3 of article 12, then 10 needs 6 of 12. The keys set
// no limit on depth or loops, and they allow the same part twice below one main article. A line
// cascades with either of its articles.
const TKeyDecl kArtstlstKeys[] = {
    {"ARTSTLST_PK", ktPrimaryKey, "LFDNR"},
    {"ARTSTLST_OARTIKELLFDNR_FK", ktForeignKey, "OARTIKELLFDNR", "ARTIKEL", "LFDNR", rrNone, rrCascade},
    {"ARTSTLST_ARTIKELLFDNR_FK", ktForeignKey, "ARTIKELLFDNR", "ARTIKEL", "LFDNR", rrNone, rrCascade},
};

// LAGER: one store (stock location).
const TColumnDecl kLagerColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1", "", "Wird durch Generator erzeugt"},
    {"LAGER", Varchar(30), NotNull, vzNone, "", "Lager"},
    {"BEMERKUNG", Memo, Plain, vzNone, "", "Bemerkung"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT1", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT1", "Geändert von"},
};
// The name is unique, but references use LFDNR, so a store can be renamed freely. Five tables here
// point at it, and they treat it differently. ARTSERNR has rrSetNull and so can lose its store but
// keep the row; INVENTUR has rrCascade in both places; ARTIKEL and ARTBUCH name no rule at all and
// so take the defaults of TKeyDecl. Whoever changes how stores are removed or renumbered has to
// look at all of these keys, since the effect on each table follows from its own declaration and
// not from this one.
const TKeyDecl kLagerKeys[] = {
    {"LAGER_PK", ktPrimaryKey, "LFDNR"},
    {"LAGER_UK", ktUnique, "LAGER"},
};

// LAGERBESTAND: stock and minimum stock of one article in one store.
const TColumnDecl kLagerbestandColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"ARTIKELLFDNR", Integer, NotNull},
    {"LAGERLFDNR", Integer, NotNull},
    {"BESTAND", Decimal(15, 6), Plain, vzNone, "", "Bestand"},
    {"BESTANDMINDEST", Decimal(15, 6), Plain, vzNone, "", "Mindestbestand"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
};
// The columns of a combined key stand in one string, separated by a comma. The pair makes sure
// there is one stock row per article and store: article 7 may have rows for stores 1 and 2, but a
// second row for 7 and 1 is refused, so booking code has to update an existing row instead of
// adding another. Both columns are NOT NULL, which closes the gap that NULL values would leave in
// a unique key. The article key cascades in both places, whereas the store key names just the
// first rule and leaves the second to its default.
const TKeyDecl kLagerbestandKeys[] = {
    {"LAGERBESTAND_PK", ktPrimaryKey, "LFDNR"},
    {"LAGERBESTAND_UK", ktUnique, "ARTIKELLFDNR, LAGERLFDNR"},
    {"LAGERBESTAND_ARTIKELLFDNR_FK", ktForeignKey, "ARTIKELLFDNR", "ARTIKEL", "LFDNR", rrCascade, rrCascade},
    {"LAGERBESTAND_LAGERLFDNR_FK", ktForeignKey, "LAGERLFDNR", "LAGER", "LFDNR", rrCascade},
};

// ARTBUCH: one stock booking of an article (receipt or issue, inventory booking, transfer between stores,
// reservation change).
const TColumnDecl kArtbuchColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1", "", "Wird durch Generator erzeugt"},
    {"LAGERLFDNR", Integer, NullIfEmpty, vzNone, "BT1", "", "Referenz auf Lager.LagerLfdnr"},
    {"ARTIKELLFDNR", Integer, NullIfEmpty, vzNone, "", "", "Gebuchter Artikel"},
    {"ATRBSTLFDNR", Integer, NullIfEmpty, vzNone, "BT1", "", "Wird beim Buchen zugewiesen"},
    {"BUCHUNGSART", Varchar(4), Plain, vzNone, "", "Buchungsart", "AZ=Abgang oder Zugang, Inv=Inventurbuchung (legt neuen Bestand fest), Umb=Umbuchung zwischen 2 Lagern"},
    {"BUCHUNGSDATUM", Timestamp, NullIfEmpty, vzDate, "", "Buchungsdatum", "Das Datum wird aus den Auftragsdaten übernommen"},
    {"BEWEGUNG", Decimal(15, 6), Plain, vzNone, "", "Bewegung"},
    {"BESTANDNEU", Decimal(15, 6), Plain, vzNone, "", "Neuer Bestand", "Neuer Gesamt-Bestand zum Anlage-Zeitpunkt der Artikelbuchung"},
    {"BESTANDLAGERNEU", Decimal(15, 6), Plain, vzNone, "", "Neuer Lagerbestand", "Neuer Bestand in dem zugeordneten Lager. Die erste Lager-Buchung eines Artikels gibt sozusagen den Anfangsbestand in dem Lager wieder"},
    {"EKPREIS", Decimal(15, 6), Plain, vzNone, "", "EK-Preis", "(für später... evtl. Berechnung mittlerer EK)"},
    {"LAGERLFDNRUMBUCHUNG", Integer, NullIfEmpty, vzNone, "", "", "Referenz auf Lager.LagerLfdnr. Wird nur bei Buchungsart Umb als Ziel-Lager gebraucht"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "Angelegt Am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "", "Angelegt Von"},
    {"BEMERKUNG", Varchar(70), Plain, vzNone, "", "Bemerkung", "wird teilweise autom. gefüllt z.B. RG 1234"},
    {"RESERVIERUNGSBEWEGUNG", Decimal(15, 6), Plain, vzNone, "BT8", "Reservierungsbewegung"},
    {"RESERVIERTNEU", Decimal(15, 6), Plain, vzNone, "BT8", "Neue Reservierungsmenge"},
};
// A booking can name two stores, so there are two keys to LAGER: LAGERLFDNR is the store booked,
// and LAGERLFDNRUMBUCHUNG is the target of a transfer. A transfer from store 1 to store 2 fills
// both; for the other booking kinds the target stays NULL, which the foreign key lets pass. The
// store keys name no rules, while the article key has rrCascade, so the bookings are tied to the
// life of their article. ATRBSTLFDNR has no key here, so the database does not check that the row
// it refers to exists.
const TKeyDecl kArtbuchKeys[] = {
    {"ARTBUCH_PK", ktPrimaryKey, "LFDNR"},
    {"ARTBUCH_ARTIKELLFDNR_FK", ktForeignKey, "ARTIKELLFDNR", "ARTIKEL", "LFDNR", rrNone, rrCascade},
    {"ARTBUCH_LAGERLFDNR_FK", ktForeignKey, "LAGERLFDNR", "LAGER", "LFDNR"},
    {"ARTBUCH_LAGERLFDNRUMBUCHUNG_FK", ktForeignKey, "LAGERLFDNRUMBUCHUNG", "LAGER", "LFDNR"},
};

// ARTSERNR: one serial number of an article with its purchase and sale, guarantee dates and store.
const TColumnDecl kArtsernrColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "", "", "Wird durch Generator erzeugt"},
    {"ARTIKELLFDNR", Integer, Plain, vzNone, "", "", "Artikel, zu der die Seriennummer gehört. Seriennummern gehören immer zu einem Artikel, auf dem sie schließlich steht"},
    {"SERIENNR", Varchar(40), Plain, vzNone, "", "Seriennr."},
    {"KUNDENLFDNR", Integer, NullIfEmpty},
    {"LIEFERANTENLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    // the sales position that the serial number went out with
    {"ATRPOSLFDNR", Integer, NullIfEmpty},
    {"BSTPOSLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"ARTBUCHLFDNR", Integer, NullIfEmpty, vzNone, "", "", "Verweist auf die Lagerbewegung, bei der die Seriennummer angelegt wurde"},
    {"LAGERLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"DATUMVERKAUF", Timestamp, NullIfEmpty, vzDate, "", "Verkaufsdatum", "Auftrag.RGDatum"},
    {"DATUMEINKAUF", Timestamp, NullIfEmpty, vzDate, "", "Einkaufsdatum", "Datum aus Lieferantenrechnung"},
    {"GARANTIEVERKAUF", Timestamp, NullIfEmpty, vzDate, "", "Verkaufsgarantie", "= Auftrag.RGDatum+Artikel.GarantieVerkaufMonate"},
    {"GARANTIEEINKAUF", Timestamp, NullIfEmpty, vzDate, "", "Einkaufsgarantie", "= Bestellung.LieferantRGDatum+Artikel.GarantieEinkaufMonate"},
    {"FREIFELD1", Varchar(80), Plain, vzNone, "", "Freifeld 1"},
    {"FREIFELD2", Varchar(80), Plain, vzNone, "", "Freifeld 2"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
};
// Of the seven foreign keys, only the one to ARTIKEL ends in rrCascade; the other six end in
// rrSetNull, so a serial number can lose its customer, supplier, positions, booking or store and
// still remain with its article. Their columns must therefore stay nullable. Both ATRPOSLFDNR and
// BSTPOSLFDNR point at ATRPOS, so the sales and the purchase position are told apart by the column
// alone. Referenced rows have to be saved first, the booking in ARTBUCH as well as the positions,
// or the insert fails. SERIENNR is not unique: the same number may occur more than once, even
// under one article.
const TKeyDecl kArtsernrKeys[] = {
    {"ARTSERNR_PK", ktPrimaryKey, "LFDNR"},
    {"ARTSERNR_ARTIKELLFDNR_FK", ktForeignKey, "ARTIKELLFDNR", "ARTIKEL", "LFDNR", rrNone, rrCascade},
    {"ARTSERNR_KUNDENLFDNR_FK", ktForeignKey, "KUNDENLFDNR", "ADRESSEN", "LFDNR", rrNone, rrSetNull},
    {"ARTSERNR_LIEFERANTENLFDNR_FK", ktForeignKey, "LIEFERANTENLFDNR", "ADRESSEN", "LFDNR", rrNone, rrSetNull},
    {"ARTSERNR_ATRPOSLFDNR_FK", ktForeignKey, "ATRPOSLFDNR", "ATRPOS", "LFDNR", rrNone, rrSetNull, "", "Vor der Seriennummernzuordnung müssen die Positionen unbedingt gespeichert werden!"},
    {"ARTSERNR_BSTPOSLFDNR_FK", ktForeignKey, "BSTPOSLFDNR", "ATRPOS", "LFDNR", rrNone, rrSetNull},
    {"ARTSERNR_ARTBUCHLFDNR_FK", ktForeignKey, "ARTBUCHLFDNR", "ARTBUCH", "LFDNR", rrCascade, rrSetNull},
    {"ARTSERNR_LAGERLFDNR_FK", ktForeignKey, "LAGERLFDNR", "LAGER", "LFDNR", rrNone, rrSetNull},
};

// INVENTUR: one inventory count line: article, store, key date, counted and expected stock.
const TColumnDecl kInventurColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"STICHTAG", Timestamp, NotNull, vzDate, "", "Stichtag"},
    {"GEBUCHT", Varchar(1), YesNo, vzNone, "", "Gebucht"},
    {"ZAEHLDATUM", Timestamp, Plain, vzNone, "", "Zähldatum"},
    {"ARTIKELLFDNR", Integer, NotNull},
    {"LAGERLFDNR", Integer, NotNull},
    // no null-for-empty: zero is a counted stock, NULL means not yet counted
    {"BESTANDINVENTUR", Decimal(15, 6), Plain, vzNone, "", "Bestand Inventur"},
    {"BESTANDSOLL", Decimal(15, 6), Plain, vzNone, "", "Bestand soll"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
    {"ERFASSTVON", Varchar(3), Plain, vzNone, "", "Erfasst von"},
    {"ERFASSTAM", Timestamp, Plain, vzNone, "", "Erfasst am"},
};
// The three columns together allow one count line per key date, article and store. GEBUCHT is not
// part of the key, so a line that is already booked still blocks a second one for the same
// combination. STICHTAG is a timestamp, and the key compares its time of day too: the same day at
// 00:00 and at 08:15 gives two different values, and both lines would be accepted. Code that
// creates count lines therefore has to write one identical time for a whole inventory. Both
// foreign keys cascade in both places, so count lines follow their article and their store.
const TKeyDecl kInventurKeys[] = {
    {"INVENTUR_PK", ktPrimaryKey, "LFDNR"},
    {"INVENTUR_UK", ktUnique, "STICHTAG, ARTIKELLFDNR, LAGERLFDNR"},
    {"INVENTUR_ARTIKELLFDNR_FK", ktForeignKey, "ARTIKELLFDNR", "ARTIKEL", "LFDNR", rrCascade, rrCascade},
    {"INVENTUR_LAGERLFDNR_FK", ktForeignKey, "LAGERLFDNR", "LAGER", "LFDNR", rrCascade, rrCascade},
};

// The arrays above are private to the unnamed namespace, so a block takes effect only through its
// entry here; a new table needs its columns, its keys and a line in this list. The designated
// initializers must follow the order of the members in TTableDecl, and members left out, such as
// Indices or Nickname for most tables, get their defaults. MinorVersion is the structure version
// of that one table and is counted for each table separately, so the numbers cannot be compared
// with one another. It has to be kept in step with the block it belongs to.
const TTableDecl kTables[] = {
    {.Name = "ARTIKEL", .MinorVersion = 518,
     .Columns = kArtikelColumns, .Keys = kArtikelKeys, .Indices = kArtikelIndices, .Dependencies = kArtikelDependencies},
    {.Name = "ARTIKELPREISE", .MinorVersion = 73, .Columns = kArtikelpreiseColumns, .Keys = kArtikelpreiseKeys},
    {.Name = "ARTEAN", .MinorVersion = 26, .Columns = kArteanColumns, .Keys = kArteanKeys},
    {.Name = "ARTGRUP", .MinorVersion = 65,
     .Nickname = "Artikelgruppe", .Columns = kArtgrupColumns, .Keys = kArtgrupKeys},
    {.Name = "ARTSTLST", .MinorVersion = 22, .Columns = kArtstlstColumns, .Keys = kArtstlstKeys},
    {.Name = "LAGER", .MinorVersion = 10, .Columns = kLagerColumns, .Keys = kLagerKeys},
    {.Name = "LAGERBESTAND", .MinorVersion = 47, .Columns = kLagerbestandColumns, .Keys = kLagerbestandKeys},
    {.Name = "ARTBUCH", .MinorVersion = 62, .Columns = kArtbuchColumns, .Keys = kArtbuchKeys},
    {.Name = "ARTSERNR", .MinorVersion = 108, .Columns = kArtsernrColumns, .Keys = kArtsernrKeys},
    {.Name = "INVENTUR", .MinorVersion = 118, .Columns = kInventurColumns, .Keys = kInventurKeys},
};

} // namespace

// This is the single way out of the unnamed namespace, so callers see the tables through it and
// cannot reach the arrays by name. The span is a view and owns nothing, but the arrays have static
// storage and last until the program ends, so a caller may keep the span without copying.
// Everything behind it is const: code that wants a different structure has to build its own
// objects from these declarations and cannot adjust them in place.
std::span<const TTableDecl> ArticleTables()
{
    // The array converts to a span implicitly, and its length is taken from the array type, at
    // present ten tables. An entry added to kTables is thus passed on without a count to maintain.
    // Entries arrive in the order in which they are written above, starting with ARTIKEL.
    return kTables;
}

} // namespace SchemaData
