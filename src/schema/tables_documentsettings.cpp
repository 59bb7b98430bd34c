// The declared tables of the small master tables of documents: tax rates, delivery and payment methods, print
// forms with their printer settings, text blocks and their groups.
// Columns, keys, indices and structure versions as data, one block per table;
// schemadeclarations.cpp turns them into the TZNMetaTable objects of the meta connection.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// STSATZ: one tax rate: rates for domestic, EU and other business, alternative rate with its start date, tax
// keys for the income/expense product and the revenue, cost and tax accounts.
const TColumnDecl kStsatzColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"STEUERSATZ", Varchar(2), NotNull, vzNone, "", "Steuersatz"},
    {"STEUERSATZEG", Varchar(2), Plain, vzNone, "", "Steuersatz EG"},
    {"STEUERSATZSONST", Varchar(2), Plain, vzNone, "", "Steuersatz sonst"},
    {"BEZEICHNUNG", Varchar(80), Plain, vzNone, "", "Bezeichnung"},
    {"STEUER", Decimal(15, 6), Plain, vzNone, "", "Steuer"},
    {"GUELTIGAB", Timestamp, NullIfEmpty, vzDate, "", "Gültig ab"},
    {"STEUERALT", Decimal(15, 6), Plain, vzNone, "", "Steuer alternativ"},
    {"STEUERALTGUELTIGAB", Timestamp, NullIfEmpty, vzDate, "", "Steuer alternativ gültig ab"},
    {"STEUERALT2", Decimal(15, 6), Plain, vzNone, "", "Steuer alternativ 2"},
    {"STSATZHALVEX", Varchar(2), Plain, vzNone, "", "STSATZHALVEX"},
    {"STSATZHALVEXALT", Varchar(2), Plain, vzNone, "", "STSATZHALVEXALT"},
    {"ERLOESKTO", Varchar(6), Plain, vzNone, "", "Erlöskto."},
    {"ERLOESKTOALT", Varchar(6), Plain, vzNone, "", "Erlöskto. alternativ"},
    {"KOSTENKTO", Varchar(6), Plain, vzNone, "", "Kostenkto."},
    {"KOSTENKTOALT", Varchar(6), Plain, vzNone, "", "Kostenkto. alternativ"},
    {"VORSTKTO", Varchar(6), Plain, vzNone, "", "Vorstkto"},
    {"VORSTKTOALT", Varchar(6), Plain, vzNone, "", "Vorstktoalt"},
    {"UMSSTKTO", Varchar(6), Plain, vzNone, "", "Umsstkto"},
    {"UMSSTKTOALT", Varchar(6), Plain, vzNone, "", "Umsstktoalt"},
    {"SKTVORSTKTO", Varchar(6), Plain, vzNone, "", "Sktvorstkto"},
    {"SKTVORSTKTOALT", Varchar(6), Plain, vzNone, "", "Sktvorstktoalt"},
    {"SKTUMSSTKTO", Varchar(6), Plain, vzNone, "", "Sktumsstkto"},
    {"SKTUMSSTKTOALT", Varchar(6), Plain, vzNone, "", "Sktumsstktoalt"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
};
const TKeyDecl kStsatzKeys[] = {
    {"STSATZ_PK", ktPrimaryKey, "LFDNR"},
    {"STSATZ_UK", ktUnique, "STEUERSATZ"},
};

// LIEFERART: one delivery method.
const TColumnDecl kLieferartColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1"},
    {"LIEFERART", Varchar(25), NotNull, vzNone, "BT1", "Lieferart"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT1", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT1", "Geändert von"},
};
const TKeyDecl kLieferartKeys[] = {
    {"LIEFERART_PK", ktPrimaryKey, "LFDNR"},
    {"LIEFERART_UK", ktUnique, "LIEFERART"},
};

// ZAHLWEISE: one payment method with its footer texts for sales and purchase documents.
const TColumnDecl kZahlweiseColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT1"},
    {"ZAHLWEISE", Varchar(25), NotNull, vzNone, "BT1", "Zahlweise"},
    {"ATRFUSSTEXT", Memo, Plain, vzNone, "BT1", "Fusstext Auftrag"},
    {"BSTFUSSTEXT", Memo, Plain, vzNone, "BT1", "Fusstext Bestellung"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT1", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT1", "Geändert von"},
};
const TKeyDecl kZahlweiseKeys[] = {
    {"ZAHLWEISE_PK", ktPrimaryKey, "LFDNR"},
    {"ZAHLWEISE_UK", ktUnique, "ZAHLWEISE"},
};

// DRUCKFORMULAR: one print form: module, kind, report-engine project and sketch data, output and e-mail
// settings, and a link to a further form.
const TColumnDecl kDruckformularColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT8"},
    {"MODUL", Varchar(15), NotNull, vzNone, "", "Modul", "Kun, Atr, ..."},
    {"TYP", Varchar(1), NotNull, vzNone, "BT8", "Typ", "(L)iste, (E)tikett, (K)arteikarte"},
    {"SORTIERUNG", Varchar(2), Plain, vzNone, "", "Sortierung"},
    {"BEZEICHNUNG", Varchar(60), Plain, vzNone, "", "Bezeichnung"},
    {"AUSDRUCKE", Integer, Plain, vzNone, "", "Ausdrucke"},
    {"AUSGABE", Varchar(1), Plain, vzNone, "BT8", "Ausgabe", "War EtikettListe: S=Standarddrucker, F=Formulardrucker, E=E-Mail"},
    {"BEMERKUNG", Varchar(60), Plain, vzNone, "", "Bemerkung"},
    {"READONLY", Varchar(1), YesNo, vzNone, "BT8", "Readonly"},
    {"LLDATA", Blob, Plain, vzNone, "BT8", "-"},
    {"LLSKETCH", Blob, Plain, vzNone, "BT8", "-"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "BT8", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "BT8", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "BT8", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "BT8", "Geändert von"},
    {"FORMULARLINK", Integer, NullIfEmpty, vzNone, "BT8", "-", "Verkettung zu einem weiteren Formular"},
    {"EMAILBETREFF", Varchar(200), Plain, vzNone, "BT8", "E-Mail Betreff", "Betreffzeile der E-Mail"},
    {"EMAILTEXT", Memo, Plain, vzNone, "BT8", "E-Mail Text", "Text in der E-Mail"},
    {"EMAILTO", Varchar(80), Plain, vzNone, "BT8", "E-Mail To", "Empfänger"},
    {"EMAILCC", Varchar(80), Plain, vzNone, "BT8", "E-Mail CC"},
    {"EMAILBCC", Varchar(80), Plain, vzNone, "BT8", "E-Mail BCC"},
    {"EMAILANLAGENAME", Varchar(60), Plain, vzNone, "BT8", "E-Mail Anlagename"},
    {"EMAILANLAGETYP", Varchar(8), Plain, vzNone, "BT8", "E-Mail Anlagetyp"},
};
const TKeyDecl kDruckformularKeys[] = {
    {"DRUCKFORMULAR_PK", ktPrimaryKey, "LFDNR"},
    {"DRUCKFORMULAR_FORMULARLINK_FK", ktForeignKey, "FORMULARLINK", "DRUCKFORMULAR", "LFDNR", rrCascade, rrSetNull},
};

// DRUCKFORMULARPRINTER: the printer settings of one print form for one user.
const TColumnDecl kDruckformularprinterColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT8"},
    {"DRUCKFORMULARLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"BENUTZERLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"TREIBER", Varchar(50), Plain, vzNone, "BT8", "Treiber"},
    {"LLPRINT", Blob, Plain, vzNone, "BT8", "-"},
};
const TKeyDecl kDruckformularprinterKeys[] = {
    {"DRUCKFORMULARPRINTER_PK", ktPrimaryKey, "LFDNR"},
    {"DRUCKFORMULARPRINTER_DFLFDNR_FK", ktForeignKey, "DRUCKFORMULARLFDNR", "DRUCKFORMULAR", "LFDNR", rrCascade, rrCascade},
    {"DRUCKFORMULARPRINTER_BNLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};

// TBGRUP: one text-block group in the group tree.
const TColumnDecl kTbgrupColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT8"},
    {"VATERLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"GRUPPE", Varchar(25), Plain, vzNone, "BT8"},
};
const TKeyDecl kTbgrupKeys[] = {
    {"TBGRUP_PK", ktPrimaryKey, "LFDNR"},
    {"TBGRUP_VATERLFDNR_FK", ktForeignKey, "VATERLFDNR", "TBGRUP", "LFDNR", rrCascade, rrCascade},
};

// TEXTBAUS: one text block with hot key, purpose, name and text.
const TColumnDecl kTextbausColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "BT8"},
    {"TBGRUPLFDNR", Integer, NullIfEmpty, vzNone, "BT8"},
    {"HOTKEY", Varchar(1), Plain, vzNone, "BT8", "Hotkey"},
    {"ZWECK", Varchar(20), Plain, vzNone, "BT8", "Zweck"},
    {"BEZEICHNUNG", Varchar(120), Plain, vzNone, "BT8", "Bezeichnung"},
    {"TEXTUNFORMATIERT", Memo, Plain, vzNone, "BT8", "Text unformatiert"},
};
const TKeyDecl kTextbausKeys[] = {
    {"TEXTBAUS_PK", ktPrimaryKey, "LFDNR"},
    {"TEXTBAUS_TBGRUPLFDNR_FK", ktForeignKey, "TBGRUPLFDNR", "TBGRUP", "LFDNR", rrCascade, rrCascade},
};

const TTableDecl kTables[] = {
    {.Name = "STSATZ", .MinorVersion = 51, .Columns = kStsatzColumns, .Keys = kStsatzKeys},
    {.Name = "LIEFERART", .MinorVersion = 21,
     .Remark = "Für Auftrag/Bestellung", .Columns = kLieferartColumns, .Keys = kLieferartKeys},
    {.Name = "ZAHLWEISE", .MinorVersion = 27,
     .Remark = "Für Auftrag/Bestellung", .Columns = kZahlweiseColumns, .Keys = kZahlweiseKeys},
    {.Name = "DRUCKFORMULAR", .MinorVersion = 145, .Columns = kDruckformularColumns, .Keys = kDruckformularKeys},
    {.Name = "DRUCKFORMULARPRINTER", .MinorVersion = 37,
     .Columns = kDruckformularprinterColumns, .Keys = kDruckformularprinterKeys},
    {.Name = "TBGRUP", .MinorVersion = 27, .Columns = kTbgrupColumns, .Keys = kTbgrupKeys},
    {.Name = "TEXTBAUS", .MinorVersion = 30, .Columns = kTextbausColumns, .Keys = kTextbausKeys},
};

} // namespace

std::span<const TTableDecl> DocumentSettingTables()
{
    return kTables;
}

} // namespace SchemaData
