// The declared schema: its totals, a sample of every table, the rules that
// decide which tables a product creates, the product rules applied before a
// check, and the widened town column of documents.

#include "db/znmetaconnection.h"
#include "db/znmetatable.h"
#include "schema/querymodels.h"
#include "schema/schemadeclarations.h"
#include "schema/schemagenerators.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Each test builds its own copy of the declaration, so Skip, Ignore and Size values changed by one
// test cannot reach another. The tests on it read the declaration alone and open no database.
struct TDeclaredSchema {
    // The constructor body may use Connection although it is declared last, because members are
    // constructed before the body runs.
    TDeclaredSchema() { CreateSchemaTables(Connection); }
    // Gives a reference into Connection, so it is valid only as long as this object lives. A
    // misspelt or dropped name throws, which ends the running test with the name in the message
    // instead of dereferencing null.
    TZNMetaTable &Table(const char *name)
    {
        TZNMetaTable *table = Connection.FindTable(QString::fromLatin1(name));
        if (!table)
            throw Exception(QStringLiteral("Tabelle %1 fehlt").arg(QLatin1String(name)));
        return *table;
    }
    TZNMetaConnection Connection;
};

// A column as one line: type, flags, default, display format, version tag, caption.
QString Signature(const TZNField &field)
{
    // The order of the parts is fixed, and the expected texts of the table cases rely on it. A
    // timestamp with autonull, the usage Date, the tag BT1 and a caption gives: timestamp, null
    // for empty, Date, BT1, "Gültig ab". A property that is not set leaves no gap.
    QStringList parts{field.GetSQLType()};
    if (field.isNotNull)
        parts << QStringLiteral("not null");
    if (field.isBoolean)
        parts << QStringLiteral("J/N");
    if (field.autonull)
        parts << QStringLiteral("null for empty");
    // The default stands before the usage, so the column ANGELEGTAM of EMAILSZUORD reads:
    // timestamp, default CURRENT_TIMESTAMP, Date.
    if (!field.DefaultValue.isEmpty())
        parts << QStringLiteral("default ") + field.DefaultValue;
    // Usage and version tag are both written as bare words, the usage first. In "decimal(15,6),
    // null for empty, BTKVPreis, BT9" the usage is BTKVPreis and the tag is BT9.
    if (field.Verwendungszweck != vzNone)
        parts << VerwendungszweckName(field.Verwendungszweck);
    if (!field.ver.isEmpty())
        parts << field.ver;
    // The quotes set the caption apart from the bare words before it, and keep a caption such as
    // "-" recognisable.
    if (!field.Displaylabel.isEmpty())
        parts << u'"' + field.Displaylabel + u'"';
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Counts over the whole declaration catch a change in a column, key or index that the per-table
// samples do not look at. One more varchar column, for example, must raise columns to 1757 and the
// varchar count to 764, and also the column number of its table in the next test.
TEST(SchemaDeclarations, TotalsOfTheDeclaration)
{
    TDeclaredSchema schema;
    // Ties the constant to the tables really declared. The per-table test compares its list of
    // cases with the same constant.
    ASSERT_EQ(schema.Connection.Get_ZNMetaTableCount(), DeclaredTableCount);
    int columns = 0, yesNo = 0, nullForEmpty = 0, notNull = 0, defaults = 0, afterCreate = 0;
    int keys = 0, beforeCreate = 0, indices = 0, descending = 0;
    // Counting goes through operator[], which starts an unseen type at 0. A type that no column
    // uses therefore has no entry in the map.
    QMap<TZNFieldTypes, int> types;
    QMap<TZNKeyTypes, int> keyTypes;
    for (int i = 0; i < schema.Connection.Get_ZNMetaTableCount(); ++i) {
        const TZNMetaTable &table = *schema.Connection.Get_ZNMetaTables(i);
        for (const TZNField &field : table.Fields) {
            ++columns;
            ++types[field.Fieldtype];
            // The flags are bool and add 0 or 1. One column can count in several of these sums, so
            // they need not add up to the number of columns.
            yesNo += field.isBoolean;
            nullForEmpty += field.autonull;
            notNull += field.isNotNull;
            defaults += !field.DefaultValue.isEmpty();
            afterCreate += !field.AfterCreateSQL.isEmpty();
        }
        for (const TZNKey &key : table.Keys) {
            ++keys;
            ++keyTypes[key.KeyType];
            // Counts the keys that bring their own preparing statement, such as
            // EVENTDETAILS_OWNEDBY_FK, which is checked in full further down.
            beforeCreate += !key.BeforeCreateSQL.isEmpty();
        }
        for (const TZNIndex &index : table.Indices) {
            ++indices;
            descending += index.Descending;
        }
    }
    EXPECT_EQ(columns, 1756);
    // The three kinds must add up to this total: 88 primary, 37 unique and 152 foreign keys make
    // 277. A key of a further kind would raise the total without raising one of the three.
    EXPECT_EQ(keys, 277);
    EXPECT_EQ(keyTypes[ktPrimaryKey], 88);
    EXPECT_EQ(keyTypes[ktUnique], 37);
    EXPECT_EQ(keyTypes[ktForeignKey], 152);
    EXPECT_EQ(indices, 67);
    EXPECT_EQ(descending, 10);
    EXPECT_EQ(yesNo, 118);
    EXPECT_EQ(nullForEmpty, 198);
    EXPECT_EQ(notNull, 226);
    EXPECT_EQ(defaults, 11);
    EXPECT_EQ(afterCreate, 9);
    EXPECT_EQ(beforeCreate, 12);
    // The counts by type add up to the 1756 columns above. Whoever changes a column's type has to
    // move one from the old type to the new one, while the total stays.
    const QMap<TZNFieldTypes, int> expectedTypes{
        {znftBlob, 10},       {znftChar, 4},     {znftDate, 4},       {znftDecimal, 197},     {znftInteger, 501},
        {znftMemo, 73},       {znftSmallint, 2}, {znftTime, 5},       {znftTimestamp, 197},   {znftVarchar, 763}};
    // Compares the whole map, so a column of a type not listed here fails the test too, because it
    // adds a key to the counted map.
    EXPECT_EQ(types, expectedTypes);

    // Generators and query models do not hang on the tables, so the loop above does not see them
    // and their numbers are compared on their own.
    EXPECT_EQ(int(SchemaGenerators().size()), DeclaredGeneratorCount);
    EXPECT_EQ(QueryModelNames().size(), DeclaredQueryModelCount);
}

// Goes through cases and declared tables side by side by position. The sizes show that something
// was added or removed, and the two signatures show how a column is declared.
TEST(SchemaDeclarations, EveryTableAsDeclared)
{
    struct TCase {
        const char *Table;
        // Major and minor number as text, not as a decimal number: "1.10" of LAGER is minor
        // version 10, while "1.1" of FIBUUEBERGABE is minor version 1. Raising a table's version
        // means changing its case here as well.
        const char *Version;
        int Columns, Keys, Indices;
        const char *Column;
        // The member has the same name as the function Signature. The two do not clash, because
        // the member is reached only through a case, as c.Signature, and the plain call below
        // finds the function.
        const char *Signature;
        // Together with the number of columns, the last column shows whether a new one was put at
        // the end or further up. In a few small tables, such as STATAUSWAHL with 3 columns, the
        // two samples cover most of the table.
        const char *LastColumn;
        const char *LastSignature;
    };
    // One case per table in declaration order: its version and sizes, its
    // most telling column and its last column.
    const TCase cases[] = {
    {"ARTIKEL", "1.518", 113, 7, 7, "VK5", "decimal(15,6), null for empty, BTKVPreis, BT9, \"VK5\"", "SHOPMETATAGS", "blob sub_type 1, BT9"},
    {"STSATZ", "1.51", 26, 2, 0, "GUELTIGAB", "timestamp, null for empty, Date, \"Gültig ab\"", "GEAENDERTVON", "varchar(3), \"Geändert von\""},
    {"ARTSTLST", "1.22", 5, 3, 0, "SORTIERUNG", "varchar(3), \"Sortierung\"", "MENGE", "decimal(15,6), BTKVMenge, \"Menge\""},
    {"ADRESSEN", "1.473", 116, 4, 13, "LETZTERECHNUNG", "timestamp, null for empty, Date, \"Letzte Rechnung\"", "LIEFERZEITTEXT", "varchar(30), BT9, \"Lieferzeit-Text\""},
    {"ARTIKELPREISE", "1.73", 16, 3, 0, "GUELTIGAB", "timestamp, null for empty, Date, BT1, \"Gültig ab\"", "GEAENDERTVON", "varchar(3), \"Geändert von\""},
    {"AUFTRAG", "1.407", 100, 5, 11, "BESTELLDATUM", "timestamp, null for empty, Date, BT8, \"Bestelldatum\"", "ZUGEORDNETERBETRAG", "decimal(15,6), BT8"},
    {"ATRPOS", "1.149", 44, 5, 3, "POSITIONBUCHEN", "varchar(1), J/N, BT1, \"Position buchen\"", "ARTIKELART", "varchar(1), BT8"},
    {"KUNLIEF", "1.13", 3, 4, 0, "KUNDENLFDNR", "integer, not null", "LFDNRZWEITADRESSE", "integer, not null"},
    {"OFFPOS", "1.128", 46, 3, 0, "BESTELLDATUM", "timestamp, null for empty, Date, BT1, \"Bestelldatum\"", "LASTSCHRIFTRETOUR", "varchar(1), J/N, BT8, \"Lastschriftretour\""},
    {"UMSATZ", "1.39", 16, 3, 0, "ZAHLDATUM", "timestamp, null for empty, Date, \"Zahldatum\"", "ANGELEGTAM", "timestamp, \"Angelegt am\""},
    {"LAGER", "1.10", 5, 2, 0, "GEAENDERTAM", "timestamp, BT1, \"Geändert am\"", "GEAENDERTVON", "varchar(3), BT1, \"Geändert von\""},
    {"ARTBUCH", "1.62", 16, 4, 0, "BUCHUNGSDATUM", "timestamp, null for empty, Date, \"Buchungsdatum\"", "RESERVIERTNEU", "decimal(15,6), BT8, \"Neue Reservierungsmenge\""},
    {"ARTSERNR", "1.108", 17, 8, 0, "DATUMVERKAUF", "timestamp, null for empty, Date, \"Verkaufsdatum\"", "GEAENDERTVON", "varchar(3), \"Geändert von\""},
    {"ARTGRUP", "1.65", 17, 2, 0, "VATERLFDNR", "integer, null for empty, BT1", "BEZEICHNUNG4", "varchar(60), BT8, \"Bezeichnung 4\""},
    {"LAENDER", "1.18", 6, 2, 0, "GEAENDERTAM", "timestamp, BT1, \"Geändert am\"", "GEAENDERTVON", "varchar(3), BT1, \"Geändert von\""},
    {"SETUP", "1.13", 4, 2, 0, "BENUTZERKUERZEL", "varchar(3), not null, BT1, \"Benutzerkürzel\"", "WERT", "varchar(100), BT1, \"Wert\""},
    {"LIEFERART", "1.21", 4, 2, 0, "LIEFERART", "varchar(25), not null, BT1, \"Lieferart\"", "GEAENDERTVON", "varchar(3), BT1, \"Geändert von\""},
    {"ZAHLWEISE", "1.27", 6, 2, 0, "ZAHLWEISE", "varchar(25), not null, BT1, \"Zahlweise\"", "GEAENDERTVON", "varchar(3), BT1, \"Geändert von\""},
    {"MARK", "1.122", 14, 10, 0, "MARK", "char(1), J/N, \"Markierung\"", "MARTGRUPLFDNR", "integer, null for empty, BT8"},
    {"FIBU", "1.97", 27, 1, 0, "DATUM", "timestamp, Date, BT1, \"Datum\"", "UMSATZLFDNR", "integer, null for empty, BT8"},
    {"FIBUARCHIV", "1.97", 27, 1, 0, "DATUM", "timestamp, Date, BT1, \"Datum\"", "UMSATZLFDNR", "integer, null for empty, BT8"},
    {"FIBUUEBERGABE", "1.1", 10, 1, 1, "ZIEL", "varchar(2), BT8, \"Ziel\"", "BEGONNENVON", "varchar(3), BT8, \"Begonnen von\""},
    {"MAHNPARA", "1.34", 8, 1, 0, "NR", "integer, not null, BT8, \"Nr.\"", "MINDESTBETRAG", "decimal(15,6), \"Mindestbetrag\""},
    {"GRUPPEN", "1.78", 18, 2, 0, "ANZAHLVONDATUM", "timestamp, Date, \"Anzahl von Datum\"", "VATERLFDNR", "integer, null for empty, BT8"},
    {"GRZUORD", "1.59", 8, 4, 0, "ZUORDNUNGSDATUM", "timestamp, Date, \"Zuordnungsdatum\"", "GEAENDERTVON", "varchar(3), BT1, \"Geändert von\""},
    {"ANSPRECH", "1.164", 31, 2, 0, "SERIENBRIEFLETZTER", "timestamp, null for empty, Date, BT8, \"Letzter Serienbrief\"", "XING", "varchar(60), BT8, \"XING\""},
    {"KONTAKTE", "1.140", 26, 3, 0, "ADRESSENLFDNR", "integer, null for empty, BT8", "VORLAGEFUER", "varchar(3), BT8, \"Vorlage für\""},
    {"BENUTZER", "1.22", 21, 2, 1, "PRIVAT", "varchar(1), J/N, BT8, \"Privat\"", "AKTIV", "varchar(1), J/N, BT8"},
    {"DRUCKFORMULAR", "1.145", 23, 2, 0, "READONLY", "varchar(1), J/N, BT8, \"Readonly\"", "EMAILANLAGETYP", "varchar(8), BT8, \"E-Mail Anlagetyp\""},
    {"SETUPBIN", "1.22", 4, 2, 0, "BENUTZERKUERZEL", "varchar(3), not null, BT1, \"Benutzerkürzel\"", "BIN", "blob, BT8, \"Bin\""},
    {"BENRECHT", "1.14", 9, 3, 0, "SPERRE", "varchar(1), J/N, \"Sperre\"", "GEAENDERTVON", "varchar(3), \"Geändert von\""},
    {"DRUCKFORMULARPRINTER", "1.37", 5, 3, 0, "DRUCKFORMULARLFDNR", "integer, null for empty, BT8", "LLPRINT", "blob, BT8, \"-\""},
    {"TBGRUP", "1.27", 3, 2, 0, "VATERLFDNR", "integer, null for empty, BT8", "GRUPPE", "varchar(25), BT8"},
    {"TEXTBAUS", "1.30", 6, 2, 0, "TBGRUPLFDNR", "integer, null for empty, BT8", "TEXTUNFORMATIERT", "blob sub_type 1, BT8, \"Text unformatiert\""},
    {"TABLEVERSIONS", "1.20", 6, 1, 0, "APPLICATION", "varchar(12), BT8", "DATUM", "timestamp, BT8"},
    {"ARTEAN", "1.26", 3, 3, 0, "ARTIKELLFDNR", "integer, not null, BT8", "EAN", "varchar(30), not null, BT8, \"EAN-Code\""},
    {"IMPAUFTRAG", "1.332", 66, 4, 0, "DATUM", "timestamp, Date, BT8, \"Datum\"", "DEFDATA", "blob sub_type 1, BT8, \"-\""},
    {"EMAILS", "1.245", 58, 10, 14, "AN", "blob sub_type 1, null for empty, \"An\"", "ANLASS", "varchar(40), \"Anlass\""},
    {"MAILID", "1.8", 8, 2, 1, "NACHLADEN", "varchar(1), J/N, \"Nachladen\"", "ANGELEGTAM", "timestamp, \"Angelegt am\""},
    {"MAILBAUM", "1.19", 7, 3, 1, "VATERLFDNR", "integer, null for empty", "OEFFENTLICH", "varchar(1), J/N, \"Öffentlich\""},
    {"ANLAGENZUORD", "1.2", 3, 3, 0, "EMAILLFDNR", "integer, not null, null for empty", "ANLAGELFDNR", "integer, not null, null for empty"},
    {"ANLAGEN", "1.11", 6, 1, 1, "DATEN", "blob, not null", "PSUM", "varchar(32)"},
    {"BRANREDE", "1.18", 3, 2, 0, "ANREDE", "varchar(25), not null, \"Anrede\"", "BRIEFANREDE", "varchar(60), \"Briefanrede\""},
    {"MAILKONTEN", "1.227", 40, 3, 1, "NURKOPFZEILEN", "varchar(1), J/N, KV3, \"Nur Kopfzeilen\"", "POS", "integer, \"Position\""},
    {"MAILFREIGABE", "1.5", 3, 4, 0, "EMAILLFDNR", "integer, not null, KV3", "BENUTZERLFDNR", "integer, not null, KV3"},
    {"TEXTLIST", "1.30", 6, 1, 2, "TABELLE", "varchar(31), KV3, \"Tabelle\"", "TEXT", "varchar(250), KV3, \"Text\""},
    {"SPAMLIST", "1.25", 4, 2, 0, "SUCHBEGRIFF", "varchar(80), not null, KV3, \"Suchbegriff\"", "BW", "varchar(1), \"BW\""},
    {"TEXTE", "1.46", 16, 2, 0, "NURLESEN", "varchar(1), J/N, \"Nur lesen\"", "ANGELEGTVON", "varchar(3), \"Angelegt von\""},
    {"SXPPROTOKOLL", "1.74", 13, 4, 0, "ZUGEORDNET", "varchar(1), J/N, \"Zugeordnet\"", "BENUTZERLFDNR", "integer, null for empty"},
    {"EVENTITEMS", "1.11", 6, 3, 2, "RESOURCEID", "varchar(36), null for empty", "ISRECURRING", "varchar(1)"},
    {"EVENTDETAILS", "1.57", 61, 6, 4, "RESOURCEID", "varchar(36), null for empty", "CATEGORY", "varchar(60)"},
    {"KALENDERZUORD", "1.29", 13, 4, 2, "RESOURCEID", "varchar(36), not null", "ANGELEGTVONLFDNR", "integer, not null"},
    {"RECURDEFS_32", "1.8", 16, 1, 0, "RCR_RECURRENCEID", "varchar(36)", "RCR_RECURDEATES", "blob sub_type 1"},
    {"TIMEBLOCKS", "1.3", 18, 0, 0, "STARTTIME", "timestamp, DateTime", "FONT", "integer"},
    {"FEIERTAGE", "1.1", 10, 1, 0, "TYP", "varchar(2)", "ISO_LAND", "integer, not null"},
    {"FEIERTAG_IN", "1.1", 2, 1, 0, "FEIERTAG_LFDNR", "integer, not null", "BUNDESLAND_LFDNR", "integer, not null"},
    {"LASTSETTINGS", "1.5", 21, 1, 0, "BENUTZERLFDNR", "integer, not null", "LASTACTIVERESLFDNR", "integer"},
    {"LASTRES", "1.6", 2, 2, 1, "BENUTZERLFDNR", "integer, not null", "RESID", "varchar(36), not null"},
    {"RESOURCES", "1.12", 16, 4, 0, "RESOURCEID", "varchar(36), not null", "CAPTION", "varchar(32), not null"},
    {"AUFGABENZUORD", "1.16", 7, 3, 0, "AUFGABENLFDNR", "integer, not null", "ANGELEGTAM", "timestamp, default CURRENT_TIMESTAMP"},
    {"ADRESSENZUORD", "1.18", 7, 3, 0, "ADRESSENLFDNR", "integer, not null, null for empty", "ANGELEGTAM", "timestamp, default CURRENT_TIMESTAMP"},
    {"ANSPRECHZUORD", "1.19", 7, 3, 0, "ANSPRECHLFDNR", "integer, not null, null for empty", "ANGELEGTAM", "timestamp, default CURRENT_TIMESTAMP"},
    {"EMAILSZUORD", "1.20", 7, 3, 0, "EMAILSLFDNR", "integer, not null, null for empty", "ANGELEGTAM", "timestamp, default CURRENT_TIMESTAMP, Date"},
    {"ARTIKELZUORD", "1.19", 7, 3, 0, "ARTIKELLFDNR", "integer, not null, null for empty", "ANGELEGTAM", "timestamp, default CURRENT_TIMESTAMP"},
    {"TERMINEZUORD", "1.16", 7, 3, 0, "TERMINELFDNR", "integer, not null", "ANGELEGTAM", "timestamp, default CURRENT_TIMESTAMP"},
    {"TEXTEZUORD", "1.22", 7, 3, 0, "TEXTELFDNR", "integer, not null", "ANGELEGTAM", "timestamp, default CURRENT_TIMESTAMP"},
    {"OFFPOSZUORD", "1.15", 7, 3, 0, "OFFPOSLFDNR", "integer, not null", "ANGELEGTAM", "timestamp, default CURRENT_TIMESTAMP"},
    {"KONTAKTEZUORD", "1.17", 7, 3, 0, "KONTAKTELFDNR", "integer, not null", "ANGELEGTAM", "timestamp, default CURRENT_TIMESTAMP"},
    {"AUFTRAGZUORD", "1.17", 7, 3, 0, "AUFTRAGLFDNR", "integer, not null", "ANGELEGTAM", "timestamp, default CURRENT_TIMESTAMP"},
    {"UMSATZZUORD", "1.16", 7, 3, 0, "UMSATZLFDNR", "integer, not null", "ANGELEGTAM", "timestamp, default CURRENT_TIMESTAMP"},
    {"REZASTATISTIK", "1.0", 18, 0, 0, "BENUTZERKUERZEL", "varchar(3)", "ANTEILZAHLUNGEN", "decimal(15,4)"},
    {"STATISTIK", "1.58", 26, 0, 0, "Z0MENGE", "decimal(15,4)", "DIFFPROZMENGE", "decimal(15,6)"},
    {"STATAUSWAHL", "1.1", 3, 0, 1, "BENUTZERKUERZEL", "varchar(3)", "ART", "varchar(80)"},
    {"FILTERDATA", "1.64", 8, 3, 0, "VATERLFDNR", "integer, null for empty", "FILTERDATA", "blob sub_type 1"},
    {"TEMP_PRINTAPP", "1.45", 16, 0, 0, "SESSION", "integer, not null", "NR", "varchar(8)"},
    {"MAILREGELN", "1.42", 10, 2, 0, "AUSSPRUNG", "varchar(1), J/N, \"Aussprung\"", "GEAENDERTVON", "varchar(3), \"Geändert von\""},
    {"MAILREGELFLT", "1.41", 9, 2, 0, "SCHLUESSEL", "integer, \"Schlüssel\"", "GEAENDERTVON", "varchar(3), \"Geändert von\""},
    {"LAGERBESTAND", "1.47", 9, 4, 0, "BESTAND", "decimal(15,6), \"Bestand\"", "GEAENDERTVON", "varchar(3), \"Geändert von\""},
    {"INVENTUR", "1.118", 14, 4, 0, "STICHTAG", "timestamp, not null, Date, \"Stichtag\"", "ERFASSTAM", "timestamp, \"Erfasst am\""},
    {"DOKUMENTE", "1.85", 7, 1, 0, "ANGELEGTAM", "timestamp, BT8, \"Angelegt am\"", "MD5", "varchar(32), BT8, \"-\""},
    {"DOKUMENTLISTE", "1.130", 16, 6, 0, "VATERLFDNR", "integer, null for empty", "BEZEICHNUNG", "varchar(40), \"Bezeichnung\""},
    {"MAILBAUMFREIGABE", "1.45", 4, 5, 0, "MAILBAUMLFDNR", "integer, not null, KV3", "EIGENTUEMERLFDNR", "integer, not null, KV3"},
    {"EBAYARTIKEL", "1.516", 77, 2, 0, "STARTZEIT", "timestamp, null for empty, DateTime, BT8, \"Startzeit\"", "SHOPKATEGORIE2", "varchar(16), BT8"},
    {"EBAYVERKAEUFE", "1.229", 43, 6, 0, "EPREIS", "decimal(15,6), BTKVGPreis, \"E-Preis\"", "KONTOBUCHUNGENLFDNR", "integer, null for empty"},
    {"ATRPOSRUECKSTAND", "1.69", 15, 3, 0, "LIEFERTERMIN", "timestamp, Date, \"Liefertermin\"", "PRIORITAET", "integer, \"Priorität\""},
    {"WERBEAKTIONEN", "1.91", 21, 3, 0, "BENUTZERLFDNR", "integer, null for empty", "ZULETZTAUSGEFUEHRTVON", "varchar(3)"},
    {"WERBEADRESSPROTOKOLL", "1.125", 26, 4, 0, "ADRESSELFDNR", "integer, null for empty", "POSTANSCHRIFT", "blob sub_type 1"},
    {"WERBESESSIONS", "1.37", 12, 2, 1, "WERBEAKTIONENLFDNR", "integer", "BEMERKUNG", "blob sub_type 1"},
    {"KONTOBUCHUNGEN", "1.115", 27, 5, 0, "BANKKONTENLFDNR", "integer, null for empty", "PRIVAT", "varchar(1), J/N"},
    {"KONTOAUSZUGSZUORD", "1.86", 20, 7, 0, "AUFTRAGLFDNR", "integer, null for empty", "TEILBETRAG", "decimal(15,6)"},
    {"BANKKONTEN", "1.78", 33, 1, 0, "INAKTIV", "varchar(1), J/N", "BLZKTO", "varchar(8)"},
    {"INTRANETMSG", "1.45", 12, 3, 0, "URSPRUNGMSG", "integer, null for empty", "ABLAUFTAGE", "integer, Date"},
    {"INTRANETMSGGELESEN", "1.28", 8, 3, 0, "ANGELEGTAM", "timestamp", "GELESENAM", "timestamp, null for empty, DateTime"},
    {"BANKEN", "1.22", 15, 1, 0, "ANGELEGTAM", "timestamp", "LETZTEAENDERUNG", "timestamp"},
    {"MINIQUERIES", "1.39", 14, 2, 0, "BENUTZERLFDNR", "integer, null for empty", "PROGRAMMID", "integer"},
    {"MINIQUERYDISPLAY", "1.25", 9, 3, 0, "ANGELEGTAM", "timestamp", "POS", "integer"},
    };
    TDeclaredSchema schema;
    // Stops before the loop, which uses one index for both the cases and the declared tables. With
    // a case too many it would ask the connection for a table beyond the last one. std::size gives
    // a size_t, hence the conversion of the constant.
    ASSERT_EQ(std::size(cases), size_t(DeclaredTableCount));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TCase &c = cases[i];
        // The same lines run for each table, so a failure would not tell which one it belongs to
        // without this trace.
        SCOPED_TRACE(c.Table);
        // Fetched by position, not by name, so that the order is tested as well. A table declared
        // in the middle without a case at the same place shifts the tables after it, and their
        // names then fail too.
        const TZNMetaTable &table = *schema.Connection.Get_ZNMetaTables(int(i));
        EXPECT_EQ(table.TableName, QLatin1String(c.Table)); // declaration order
        // Puts the two numbers together as in the cases: major 1 and minor 518 give "1.518".
        EXPECT_EQ(QStringLiteral("%1.%2").arg(table.MajorVersion).arg(table.MinorVersion), QLatin1String(c.Version));
        EXPECT_EQ(table.Fields.Count(), c.Columns);
        EXPECT_EQ(table.Keys.Count(), c.Keys);
        EXPECT_EQ(table.Indices.Count(), c.Indices);
        // The texts of the cases hold umlauts, as in "Gültig ab", so the signatures must be read
        // as UTF-8. Read as Latin-1, each umlaut would turn into two characters and the comparison
        // would fail. The table names are plain ASCII, where both readings agree.
        const TZNField *column = table.Fields.Find(QString::fromUtf8(c.Column));
        // Leaves the whole test, not just this round, so the tables after a missing sample column
        // are not compared in that run. The checks above only report and go on.
        ASSERT_TRUE(column);
        EXPECT_EQ(Signature(*column), QString::fromUtf8(c.Signature));
        // The sample column was found, so the table has at least one field and the index cannot be
        // -1.
        const TZNField &last = table.Fields[table.Fields.Count() - 1];
        EXPECT_EQ(last.Fieldname(), QLatin1String(c.LastColumn));
        EXPECT_EQ(Signature(last), QString::fromUtf8(c.LastSignature));
    }
}

// Samples for what the counts cannot show: the targets and rules of keys, the order of columns
// within keys and indices, and the SQL statements that go with columns and keys.
TEST(SchemaDeclarations, KeysIndicesAndStatementsOfSomeTables)
{
    TDeclaredSchema schema;
    // A key of ADRESSEN onto itself: an address names another address in VERTRETERLFDNR. With
    // rrSetNull, deleting the address referred to empties the column in the rows that name it, and
    // those rows stay.
    const TZNKey *fk = schema.Table("ADRESSEN").Keys.Find(QStringLiteral("ADRESSEN_VERTRETERLFDNR_FK"));
    ASSERT_TRUE(fk);
    EXPECT_EQ(fk->KeyType, ktForeignKey);
    EXPECT_EQ(fk->Fields, QStringList{QStringLiteral("VERTRETERLFDNR")});
    EXPECT_EQ(fk->Desttable, "ADRESSEN");
    EXPECT_EQ(fk->Destfields, QStringList{QStringLiteral("LFDNR")});
    EXPECT_EQ(fk->OnUpdate, rrNone);
    EXPECT_EQ(fk->OnDelete, rrSetNull);

    const TZNKey *unique = schema.Table("ADRESSENZUORD").Keys.Find(QStringLiteral("ADRESSENZUORD_UK"));
    ASSERT_TRUE(unique);
    // The list comparison also fails on a different order. The three columns together are unique,
    // so one address can be linked to the same target only once, but to several targets.
    EXPECT_EQ(unique->Fields, QStringList({QStringLiteral("ZIELTYP"), QStringLiteral("ZIELLFDNR"),
                                           QStringLiteral("ADRESSENLFDNR")}));
    // The target table is EVENTDETAILS, which the name of the key does not tell. With cascade on
    // delete, the link row goes together with the row it refers to, unlike the address above,
    // where only the column is emptied.
    const TZNKey *link = schema.Table("TERMINEZUORD").Keys.Find(QStringLiteral("TERMINEZUORD_TERMINELFDNR_FK"));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Desttable, "EVENTDETAILS");
    EXPECT_EQ(link->OnUpdate, rrCascade);
    EXPECT_EQ(link->OnDelete, rrCascade);

    const TZNKey *user = schema.Table("EVENTDETAILS").Keys.Find(QStringLiteral("EVENTDETAILS_OWNEDBY_FK"));
    ASSERT_TRUE(user);
    // This key refers to the user's KUERZEL, not to LFDNR as the key of ADRESSEN does.
    EXPECT_EQ(user->Destfields, QStringList{QStringLiteral("KUERZEL")});
    // Empties values that have no user in BENUTZER. The database refuses a foreign key while such
    // rows exist, but accepts NULL in the column.
    EXPECT_EQ(user->BeforeCreateSQL,
              "update EVENTDETAILS set OWNEDBY=NULL where OWNEDBY not in (select KUERZEL from BENUTZER)");

    // The direction is part of the declaration. In the database it appears as RDB$INDEX_TYPE = 1,
    // which the test on a real database asks for under the same index name.
    const TZNIndex *descending = schema.Table("ARTIKEL").Indices.Find(QStringLiteral("ARTIKELNR_DESCIDX"));
    ASSERT_TRUE(descending);
    EXPECT_TRUE(descending->Descending);
    const TZNIndex *several = schema.Table("AUFTRAG").Indices.Find(QStringLiteral("IDX_Auftrag_KDAA"));
    ASSERT_TRUE(several);
    // The order of the columns matters, since such an index helps a search only from its first
    // column onwards: by KUNDENLFDNR, then by DATUM within it, and so on. The comparison therefore
    // fails if they are swapped.
    EXPECT_EQ(several->Fields, QStringList({QStringLiteral("KUNDENLFDNR"), QStringLiteral("DATUM"),
                                            QStringLiteral("ART"), QStringLiteral("AUFTRAGART")}));

    // Fills the search column from the article number in rows that already exist, without outer
    // blanks and in capitals: ' ab-12 ' becomes 'AB-12'.
    EXPECT_EQ(schema.Table("ARTIKEL").Fields.Find(QStringLiteral("SUCHARTIKELNR"))->AfterCreateSQL,
              "update ARTIKEL set SUCHARTIKELNR=trim(upper(ARTIKELNR))");
    // Both entries have ARTIKELNR on the left side, so the list has to keep equal names side by
    // side. The text has one entry a line, with a line end after the last one too.
    EXPECT_EQ(schema.Table("ARTIKEL").STPBlacklist.Text(),
              "ARTIKELNR=TRG_INSERTARTIKEL\r\nARTIKELNR=TRG_UPDATEARTIKEL\r\n");
    EXPECT_EQ(schema.Table("ADRESSEN").DBNickname, "Adressen");
    // Shows that the nickname is declared separately: for ARTGRUP it is a different word, not the
    // table name in other letters.
    EXPECT_EQ(schema.Table("ARTGRUP").DBNickname, "Artikelgruppe");
    // The caption of the Halvex keys is the column name itself.
    EXPECT_EQ(schema.Table("STSATZ").Fields.Find(QStringLiteral("STSATZHALVEX"))->Displaylabel, "STSATZHALVEX");
}

// Ties two columns in different tables together, which no key or type in the declaration does.
TEST(SchemaDeclarations, DocumentTownHoldsEveryAddressTown)
{
    TDeclaredSchema schema;
    const TZNField *documentTown = schema.Table("AUFTRAG").Fields.Find(QStringLiteral("ORT"));
    const TZNField *addressTown = schema.Table("ADRESSEN").Fields.Find(QStringLiteral("ORT"));
    // Both pointers are dereferenced below, so a missing column must end the test here.
    ASSERT_TRUE(documentTown && addressTown);
    // A town copied from an address into a document has to fit. The database rejects a text longer
    // than its varchar column, so widening the town of ADRESSEN calls for widening this one too.
    EXPECT_GE(documentTown->Size, addressTown->Size);
    // The exact width is fixed as well, because the comparison above would also pass with both
    // columns narrower. The test on the real database expects the same 40 characters.
    EXPECT_EQ(documentTown->GetSQLType(), "varchar(40)");
    // raised by one step so that existing databases widen the column
    EXPECT_EQ(schema.Table("AUFTRAG").MinorVersion, 407);
}

// Works on table names alone and needs no connection: the product's kind, version and switches go
// in, and the list of tables to create comes out.
TEST(SchemaDeclarations, TablesEachProductCreates)
{
    TSchemaProduct program; // 8.5 as the main window sets it up
    program.WithImpAuftrag = true;
    program.WithSXPProtokoll = true;
    const QStringList ours = TablesOfProduct(program);
    // The 43 tables created in any case plus one for each of the two switches, IMPAUFTRAG and
    // SXPPROTOKOLL.
    EXPECT_EQ(ours.size(), 45);
    int always = 0;
    // Counts the rule itself instead of a resulting list, so that the 43 is confirmed
    // independently of TablesOfProduct. The comparison adds 0 or 1.
    for (const QString &name : SchemaTableNames())
        always += TableCreation(name) == TTableCreation::Always;
    EXPECT_EQ(always, 43); // and the call log, created by every product that uses it
    EXPECT_TRUE(ours.contains(QStringLiteral("IMPAUFTRAG")));
    EXPECT_TRUE(ours.contains(QStringLiteral("SXPPROTOKOLL")));
    EXPECT_FALSE(ours.contains(QStringLiteral("EMAILS")));
    EXPECT_FALSE(ours.contains(QStringLiteral("EVENTDETAILS")));
    EXPECT_FALSE(ours.contains(QStringLiteral("BANKKONTEN")));

    // With both switches left at their default, just the 43 tables with the rule Always remain.
    TSchemaProduct bare;
    EXPECT_EQ(TablesOfProduct(bare).size(), 43);

    // A copy of program, so both switches stay on and only the version differs. Version 9.0 adds
    // 13 tables to the 45, which makes 58.
    TSchemaProduct program90 = program;
    program90.VersionMajor = 9;
    program90.VersionMinor = 0;
    const QStringList later = TablesOfProduct(program90);
    EXPECT_EQ(later.size(), 45 + 13);
    EXPECT_TRUE(later.contains(QStringLiteral("MINIQUERIES")));
    // The newer version alone does not bring this table; the mail product gets it from 3.5 on, as
    // tested below.
    EXPECT_FALSE(later.contains(QStringLiteral("WERBEAKTIONEN")));

    // Neither switch is set here. The call log is in the list all the same, while IMPAUFTRAG is
    // not, so the kind of product decides on the call log here.
    TSchemaProduct mail;
    mail.Product = TSchemaProduct::MailProduct;
    mail.VersionMajor = 3;
    mail.VersionMinor = 4;
    const QStringList mail34 = TablesOfProduct(mail);
    EXPECT_TRUE(mail34.contains(QStringLiteral("EMAILS")));
    EXPECT_TRUE(mail34.contains(QStringLiteral("EVENTDETAILS")));
    EXPECT_TRUE(mail34.contains(QStringLiteral("SXPPROTOKOLL")));
    EXPECT_FALSE(mail34.contains(QStringLiteral("IMPAUFTRAG")));
    EXPECT_FALSE(mail34.contains(QStringLiteral("WERBEAKTIONEN")));
    EXPECT_FALSE(mail34.contains(QStringLiteral("INTRANETMSG")));
    // The same object is used again with only the minor version changed. The list for 3.4 was made
    // before and is not affected. The step from 3.4 to 3.5 brings WERBEAKTIONEN and INTRANETMSG,
    // but not BANKKONTEN.
    mail.VersionMinor = 5;
    const QStringList mail35 = TablesOfProduct(mail);
    EXPECT_TRUE(mail35.contains(QStringLiteral("WERBEAKTIONEN")));
    EXPECT_TRUE(mail35.contains(QStringLiteral("INTRANETMSG")));
    EXPECT_FALSE(mail35.contains(QStringLiteral("BANKKONTEN")));
}

// ApplyProductRules changes the declared tables in place: Skip on tables, Ignore on columns and
// keys, and Size on some columns. Each product therefore starts from a freshly declared schema.
TEST(SchemaDeclarations, ProductRulesBeforeACheck)
{
    TDeclaredSchema schema;
    TSchemaProduct program;
    program.WithImpAuftrag = true;
    // Set by hand to show that the rules write the mark in both directions and do not merely add
    // it. Otherwise a table skipped once would be left out of later checks on the same connection.
    schema.Table("ARTIKEL").Skip = true; // a mark of an earlier check does not stay
    ApplyProductRules(schema.Connection, program);
    EXPECT_FALSE(schema.Table("ARTIKEL").Skip);
    EXPECT_FALSE(schema.Table("IMPAUFTRAG").Skip);
    // WithSXPProtokoll is off in this product, while WithImpAuftrag is on, so the two optional
    // tables end up with opposite marks.
    EXPECT_TRUE(schema.Table("SXPPROTOKOLL").Skip);
    EXPECT_TRUE(schema.Table("EMAILS").Skip);
    EXPECT_TRUE(schema.Table("ATRPOSRUECKSTAND").Skip);
    // ATRPOS itself is created, but its link to the skipped table ATRPOSRUECKSTAND is left out.
    // Column and key must be ignored together, because a key cannot be made on a column that is
    // not there.
    EXPECT_TRUE(schema.Table("ATRPOS").Fields.Find(QStringLiteral("ATRPOSRUECKSTANDLFDNR"))->Ignore);
    EXPECT_TRUE(schema.Table("ATRPOS").Keys.Find(QStringLiteral("ATRPOS_ATRPOSRUECKSTANDLFDNR_FK"))->Ignore);
    // The table EMAILS is skipped as a whole for this product, and its columns are not marked in
    // addition. The mail product below shows the case where the table is created without this
    // column.
    EXPECT_FALSE(schema.Table("EMAILS").Fields.Find(QStringLiteral("WERBEAKTIONENLFDNR"))->Ignore);
    // The width before version 9; the same column has 20 characters in the schema below.
    EXPECT_EQ(schema.Table("ARTIKEL").Fields.Find(QStringLiteral("ARTIKELNR"))->Size, 15);

    // Only the major version is set, and the minor keeps its default. The table ATRPOSRUECKSTAND
    // is now created, so the column that links to it takes part again.
    TDeclaredSchema later;
    TSchemaProduct program90;
    program90.VersionMajor = 9;
    ApplyProductRules(later.Connection, program90);
    EXPECT_FALSE(later.Table("ATRPOSRUECKSTAND").Skip);
    EXPECT_FALSE(later.Table("ATRPOS").Fields.Find(QStringLiteral("ATRPOSRUECKSTANDLFDNR"))->Ignore);
    EXPECT_EQ(later.Table("ARTIKEL").Fields.Find(QStringLiteral("ARTIKELNR"))->Size, 20);
    // SUCHARTIKELNR is filled from ARTIKELNR, and ATRPOS has an article number of its own. All
    // three grow from the same rule, so that a number of 20 characters fits in each of them.
    EXPECT_EQ(later.Table("ARTIKEL").Fields.Find(QStringLiteral("SUCHARTIKELNR"))->Size, 20);
    EXPECT_EQ(later.Table("ATRPOS").Fields.Find(QStringLiteral("ARTIKELNR"))->Size, 20);
    EXPECT_EQ(later.Table("ARTIKEL").Fields.Find(QStringLiteral("BEZEICHNUNG"))->Size, 55);
    // The description follows the same pattern: ARTIKEL and ATRPOS have the same width, 55, so a
    // text that fits in one fits in the other.
    EXPECT_EQ(later.Table("ATRPOS").Fields.Find(QStringLiteral("BEZEICHNUNG"))->Size, 55);
    EXPECT_EQ(later.Table("ARTGRUP").Fields.Find(QStringLiteral("GRUPPE"))->Size, 32);

    TDeclaredSchema mailProduct;
    TSchemaProduct mail34;
    mail34.Product = TSchemaProduct::MailProduct;
    mail34.VersionMajor = 3;
    mail34.VersionMinor = 4;
    ApplyProductRules(mailProduct.Connection, mail34);
    EXPECT_FALSE(mailProduct.Table("EMAILS").Skip);
    // Version 3.4 creates EMAILS but not yet WERBEAKTIONEN, which comes with 3.5. The column and
    // its key are therefore left out, as with ATRPOS above.
    EXPECT_TRUE(mailProduct.Table("EMAILS").Fields.Find(QStringLiteral("WERBEAKTIONENLFDNR"))->Ignore);
    EXPECT_TRUE(mailProduct.Table("EMAILS").Keys.Find(QStringLiteral("EMAILS_WERBEAKTIONENLFDNR_FK"))->Ignore);
    EXPECT_TRUE(mailProduct.Table("ATRPOS").Fields.Find(QStringLiteral("ATRPOSRUECKSTANDLFDNR"))->Ignore);
}

// Compares the first numbers by name, so the order of the list matters only for its first entry.
TEST(SchemaDeclarations, GeneratorsAndTheirFirstNumbers)
{
    // Inserting a name a second time replaces the earlier entry. Two generators with the same name
    // would thus make the map smaller than the list, and the count of 16 would fail.
    QMap<QString, int> first;
    for (const TSchemaGenerator &generator : SchemaGenerators())
        first.insert(generator.Generatorname, generator.FirstNumber);
    EXPECT_EQ(first.size(), 16);
    // Read from the list itself, since the map sorts by name and no longer knows the order of
    // declaration. The name is a UTF-16 constant and has to be converted before comparing.
    EXPECT_EQ(SchemaGenerators().front().Generatorname, QString::fromUtf16(LfdnrGeneratorName));
    EXPECT_EQ(first.value(QStringLiteral("GEN_LFDNR")), 0);
    EXPECT_EQ(first.value(QStringLiteral("GEN_ARTNR")), 0);
    // The document numbers start in separate ranges, but a first number need not be unique:
    // GEN_ATRRGNR and GEN_BSTWENR both have 4000, and each generator counts on its own.
    EXPECT_EQ(first.value(QStringLiteral("GEN_ATRANNR")), 1000);
    EXPECT_EQ(first.value(QStringLiteral("GEN_ATRRGNR")), 4000);
    EXPECT_EQ(first.value(QStringLiteral("GEN_ATRGSNR")), 9000);
    EXPECT_EQ(first.value(QStringLiteral("GEN_BSTBENR")), 2000);
    EXPECT_EQ(first.value(QStringLiteral("GEN_BSTWENR")), 4000);
    EXPECT_EQ(first.value(QStringLiteral("GEN_BSTSTNR")), 3000);
}
