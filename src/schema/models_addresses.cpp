// The query models of addresses, contact persons, contacts, countries, salutations, groups and the links of
// addresses.
// Tables, joins, fields in model order and calculated fields as data, one block per
// model; querymodels.cpp builds the TZNQuery objects from it.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// znqAdressen: table class TBaseAdressen, leaf classes TAdressen, TKunde (sub-pool 1), TMitarbeiter (sub-pool
// 2), TLieferant (sub-pool 3).
const TModelTableDecl kAdressenTables[] = {
    {.TableName = "ADRESSEN",
     .Aliasname = "K",
     .Fields = "LFDNRZWEITADRESSE, VERTRETERLFDNR, ANREDE, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT, "
       "TELEFON1, TELEFON2, TELEFON3, FAX, EMAIL, INTERNET, BRIEFANREDE, GRUPPE, GEAENDERTAM, GEAENDERTVON, "
       "LETZTERECHNUNG, LETZTERKONTAKT, VORLAGEAM, VORLAGEFUER, GEBURTSTAG, STEUERINKL, PREISGRUPPE, "
       "BANKEINZUG, ZAHLUNGIN, SKONTO, SKONTOTAGE, MAHNTAGE1, MAHNTAGE2, MAHNTAGE3, MAHNTAGE4, MAHNSPERRE, "
       "AUFTRAGSSPERRE, SERIENBRIEFSPERRE, SERIENEMAILSPERRE, UMSATZ, BANK, BLZ, BANKKTONR, PROVISION, "
       "FREIFELD1, FREIFELD2, FREIFELD3, FREIFELD4, FREIFELD5, FREIFELD6, FREIFELD7, FREIFELD8, FREIFELD9, "
       "FREIFELD10, USTIDNR, RABATT, RABATTGR1, RABATTGR2, RABATTGR3, RABATTGR4, RABATTGR5, RABATTGR6, "
       "RABATTGR7, RABATTGR8, RABATTGR9, RABATTGR10, ZAHLBEDINGUNGEN, BEMERKUNG, NRKTO, ZAHLWEISE, "
       "LIEFERART, LFDNR, NR, ART, TITEL, STEUERNUMMER, SUCHBEGRIFF, ANGELEGTAM, ANGELEGTVON, "
       "TELEFONMATCHCODE, BILD, SERIENEMAILLETZTE, SERIENBRIEFLETZTER, MARK, GEHAELTERANZAHL, "
       "GEHALTPROMONAT, STUNDENLOHN, WOCHENSTUNDEN, URLAUBSTAGEIST, URLAUBSTAGESOLL, KRANKHEITSTAGE, "
       "EIGENEKDNR, AUSTRITT, FIXUM, GEBIET, STEUERAUSWEISEN, PROVISIONSBASIS, ABRECHNUNGSART, "
       "MINDESTBESTELLWERT, MINDERMENGENZUSCHLAG, BIC, IBAN, KONTOINHABER, TELEFONAKQUISESPERRE, "
       "EBAYUSERNAME, BILDANZEIGE, BEMERKUNGZEIGEN, SHOPKUNDE, EBAYKUNDE, SKYPEUSERNAME, XING, KREDITLIMIT, "
       "SHOPUSERNAME, LIEFERZEITTAGE, LIEFERZEITTEXT"},
    {.TableName = "ADRESSEN",
     .Aliasname = "L",
     .Nickname = "Lieferadresse",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"K", "LFDNRZWEITADRESSE", "L", "LFDNR"},
     .FillBack = 1,
     .Fields = "NR, LFDNR, ORT, VORNAME, NAME, NAME2, STRASSE, PLZ, LAND",
     .Aliases = "NR as NRZWEITADRESSE, LFDNR as LADRLFDNR, ORT as LADRORT, VORNAME as LADRVORNAME, NAME as LADRNAME, "
       "NAME2 as LADRNAME2, STRASSE as LADRSTRASSE, PLZ as LADRPLZ, LAND as LADRLAND"},
    // LFDNR becomes LFDNR_1 (the same column selected again)
    {.TableName = "ADRESSEN",
     .Aliasname = "V",
     .Nickname = "Vertreteradresse",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"K", "VERTRETERLFDNR", "V", "LFDNR"},
     .FillBack = 1,
     .Fields = "NR, LFDNR",
     .Aliases = "NR as VERTRETERNR"},
    {.TableName = "MARK",
     .Nickname = "Markierung",
     .Prefix = "MARK",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"K", "LFDNR", "MARK", "MADRESSENLFDNR"},
     .JoinAddon = "MARK.BENUTZERKUERZEL=:MARKBENUTZERKUERZEL",
     .Fields = "LFDNR, BENUTZERKUERZEL, MARK, MADRESSENLFDNR"},
};
// Calculated fields have no column the database could sort by, so clcLPLZORT names real ones in
// OrderBy: LAND decides first, PLZ only among equal LAND, and ORT only among equal PLZ. The alias
// K must stay in front. ADRESSEN is in this model three times, as K, L and V, so a bare LAND would
// be ambiguous in SQL, and L.LAND would sort by the delivery address. clcVORNAMENAME names no sort
// columns. Renaming the alias K in kAdressenTables means changing this text, the joins On K and
// the TieOrder in kModels too.
const TInternalFieldDecl kAdressenInternalFields[] = {
    {.FieldName = "clcLPLZORT", .Type = Varchar(100),
     .OrderBy = "K.LAND, K.PLZ, K.ORT"},
    {.FieldName = "clcVORNAMENAME", .Type = Varchar(71)},
};

// znqQAdressen: no table class in this program.
const TModelTableDecl kQAdressenTables[] = {
    {.TableName = "ADRESSEN", .Fields = "LFDNR, NR, ART, VORLAGEAM, GEAENDERTAM"},
};

// znqAdressenDubletten: no table class in this program.
// Duplicate check among addresses of the same kind.
const TModelTableDecl kAdressenDublettenTables[] = {
    {.TableName = "ADRESSEN",
     .Aliasname = "A",
     .Fields = "LFDNR, NR, ART, VORNAME, NAME, NAME2, STRASSE, LAND, PLZ, ORT, TELEFON1, EMAIL, INTERNET, "
       "LETZTERECHNUNG, LETZTERKONTAKT, GEBURTSTAG, UMSATZ"},
    {.TableName = "ADRESSEN",
     .Aliasname = "B",
     .Nickname = "Adresse-B",
     .Prefix = "B",
     .Fields = "LFDNR",
     .Inactive = "LFDNR"},
};

// znqKunlief: table class TBaseKunlief, leaf class TKunlief.
// The model lists the addresses linked to one address, so the joined address is the one named by
// LFDNRZWEITADRESSE.
const TModelTableDecl kKunliefTables[] = {
    {.TableName = "KUNLIEF"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Nickname = "Adresse",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KUNLIEF", "LFDNRZWEITADRESSE", "ADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR, ART, LFDNRZWEITADRESSE, NRKTO, ANREDE, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, "
       "ORT, TELEFON1, TELEFON2, TELEFON3, FAX, EMAIL, INTERNET, BRIEFANREDE, GRUPPE, LETZTERECHNUNG, "
       "LETZTERKONTAKT, VORLAGEAM, VORLAGEFUER, GEBURTSTAG, STEUERINKL, PREISGRUPPE, BANKEINZUG, ZAHLUNGIN, "
       "SKONTO, SKONTOTAGE, MAHNTAGE1, MAHNTAGE2, MAHNTAGE3, MAHNTAGE4, MAHNSPERRE, AUFTRAGSSPERRE, "
       "SERIENBRIEFSPERRE, SERIENEMAILSPERRE, UMSATZ, BANK, BLZ, BANKKTONR, VERTRETERLFDNR, PROVISION, "
       "FREIFELD1, FREIFELD2, FREIFELD3, FREIFELD4, FREIFELD5, FREIFELD6, FREIFELD7, FREIFELD8, FREIFELD9, "
       "FREIFELD10, USTIDNR, RABATT, RABATTGR1, RABATTGR2, RABATTGR3, RABATTGR4, RABATTGR5, RABATTGR6, "
       "RABATTGR7, RABATTGR8, RABATTGR9, RABATTGR10, ZAHLWEISE, ZAHLBEDINGUNGEN, LIEFERART, BEMERKUNG, "
       "GEAENDERTAM, GEAENDERTVON, TITEL, STEUERNUMMER, SUCHBEGRIFF, ANGELEGTAM, ANGELEGTVON, "
       "TELEFONMATCHCODE, BILD, SERIENEMAILLETZTE, SERIENBRIEFLETZTER, MARK, GEHAELTERANZAHL, "
       "GEHALTPROMONAT, STUNDENLOHN, WOCHENSTUNDEN, URLAUBSTAGEIST, URLAUBSTAGESOLL, KRANKHEITSTAGE, "
       "EIGENEKDNR, AUSTRITT, FIXUM, GEBIET, STEUERAUSWEISEN, PROVISIONSBASIS, ABRECHNUNGSART, "
       "MINDESTBESTELLWERT, MINDERMENGENZUSCHLAG, BIC, IBAN"},
};
// The field has the same name and type as in kAdressenInternalFields, but its sort columns carry
// the alias ADR, because the address is the joined table here and the main table is KUNLIEF.
// Copying the entry between the two models without changing the alias would name a table the query
// does not have. The join is a left outer one, so a KUNLIEF row whose LFDNRZWEITADRESSE finds no
// address stays in the result with null in LAND, PLZ and ORT, and such rows sort together at one
// end.
const TInternalFieldDecl kKunliefInternalFields[] = {
    {.FieldName = "clcLPLZORT", .Type = Varchar(100),
     .OrderBy = "ADR.LAND, ADR.PLZ, ADR.ORT"},
};

// znqAnsprech: table class TBaseAnsprech, leaf class TAnsprech.
const TModelTableDecl kAnsprechTables[] = {
    {.TableName = "ANSPRECH",
     .Fields = "LFDNR, ART, ADRESSENLFDNR, NAME, VORNAME, ANREDE, TITEL, ABTEILUNG, POS, TELEFON1, TELEFON2, FAX, "
       "TELEFONMATCHCODE, EMAIL, BRIEFANREDE, GEBURTSTAG, FREIFELD1, SERIENBRIEFSPERRE, SERIENEMAILSPERRE, "
       "BEMERKUNG, BILD, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, MARK, SERIENBRIEFLETZTER, "
       "SERIENEMAILLETZTE, LETZTERKONTAKT, SKYPEUSERNAME, XING"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ANSPRECH", "ADRESSENLFDNR", "ADR", "LFDNR"}},
};
// ANSPRECH and the joined ADRESSEN both have VORNAME and NAME. The main table's columns keep their
// plain names, while the joined ones are set apart by the prefix ADR, so code that fills this
// field has to pick the right pair. The entry holds only a name and a type, no expression and no
// sort columns. Name and type match the field of the same name in kAdressenInternalFields;
// changing the length in one place leaves the other at 71.
const TInternalFieldDecl kAnsprechInternalFields[] = {
    {.FieldName = "clcVORNAMENAME", .Type = Varchar(71)},
};

// znqKontakte: table class TBaseKontakte, leaf class TKontakte.
const TModelTableDecl kKontakteTables[] = {
    {.TableName = "KONTAKTE",
     .Fields = "LFDNR, ART, ADRESSENLFDNR, NAME, PRIORITAET, ERLEDIGT, AUFTRAGLFDNR, DATUM, VORLAGEAM, MITARBEITER, "
       "DAUER, KONTAKTMIT, KONTAKTART, EINGANGAUSGANG, ANLASS, FREIFELD1, FREIFELD2, DOKUMENTLFDNR, "
       "EMAILLFDNR, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, BEMERKUNG, MARK, VORLAGEFUER"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Nickname = "Auftrag",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTAKTE", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR, ART"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Nickname = "Adresse",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTAKTE", "ADRESSENLFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR, VORNAME, NAME, NAME2, ORT, SUCHBEGRIFF, LAND, PLZ, ART"},
    {.TableName = "MARK",
     .Nickname = "Markierung",
     .Prefix = "MARK",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTAKTE", "LFDNR", "MARK", "MKONTAKTELFDNR"},
     .JoinAddon = "MARK.BENUTZERKUERZEL=:MARKBENUTZERKUERZEL",
     .Fields = "LFDNR, BENUTZERKUERZEL, MARK, MKONTAKTELFDNR"},
};
// KONTAKTE has a NAME column of its own and the joined address brings NAME and NAME2, so the clc
// in front keeps this calculated field apart from the selected ones. Both joins that could supply
// further data, ATR and ADR, are left outer joins: a contact without an order or an address still
// yields a row, and its ATR or ADR fields are then null. Code that computes clcNAME must allow for
// that. No OrderBy is given, so the declaration offers no columns to sort by.
const TInternalFieldDecl kKontakteInternalFields[] = {
    {.FieldName = "clcNAME", .Type = Varchar(60)},
};

// znqQKontakte: no table class in this program.
const TModelTableDecl kQKontakteTables[] = {
    {.TableName = "KONTAKTE"},
};

// znqLaender: table class TBaseLaender, leaf class TLaender.
const TModelTableDecl kLaenderTables[] = {
    {.TableName = "LAENDER"},
};

// znqBrAnrede: table class TBaseBrAnrede, leaf class TBrAnrede.
const TModelTableDecl kBrAnredeTables[] = {
    {.TableName = "BRANREDE"},
};

// znqGruppen: table class TBaseGruppen, leaf class TGruppen.
const TModelTableDecl kGruppenTables[] = {
    {.TableName = "GRUPPEN",
     .Fields = "LFDNR, KURZBEZ, SORTIERUNG, BEZEICHNUNG, ANZAHL, ANZAHLVONDATUM, UMSATZ, FREIFELD1ZAHL, "
       "FREIFELD2ZAHL, FREIFELD3, FREIFELD4, BEMERKUNG, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, "
       "MARK, VATERLFDNR"},
    {.TableName = "MARK",
     .Nickname = "Markierung",
     .Prefix = "MARK",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"GRUPPEN", "LFDNR", "MARK", "MGRUPPENLFDNR"},
     .JoinAddon = "MARK.BENUTZERKUERZEL=:MARKBENUTZERKUERZEL",
     .Fields = "LFDNR, BENUTZERKUERZEL, MARK, MGRUPPENLFDNR"},
};

// znqGrZuord: table class TBaseGrZuord, leaf class TGrZuord.
const TModelTableDecl kGrZuordTables[] = {
    {.TableName = "GRZUORD"},
    {.TableName = "GRUPPEN",
     .Aliasname = "GRP",
     .Nickname = "Gruppe",
     .Prefix = "GRP",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"GRZUORD", "GRUPPELFDNR", "GRP", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, KURZBEZ, SORTIERUNG, BEZEICHNUNG, ANZAHL, ANZAHLVONDATUM, UMSATZ, FREIFELD1ZAHL, "
       "FREIFELD2ZAHL, FREIFELD3, FREIFELD4, BEMERKUNG, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, "
       "MARK, VATERLFDNR"},
};

// znqGrZuordAdr: table class TBaseGrZuordAdr, leaf class TGrZuordAdr.
// The joined address is written back, because a change must reach all addresses of a group and loading each
// address by itself would be too slow.
const TModelTableDecl kGrZuordAdrTables[] = {
    {.TableName = "GRZUORD"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Nickname = "Adresse",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"GRZUORD", "KUNDENLFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .WriteBack = true,
     .Fields = "LFDNR, NR, ART, LFDNRZWEITADRESSE, NRKTO, SUCHBEGRIFF, ANREDE, TITEL, VORNAME, NAME, NAME2, NAME3, "
       "STRASSE, LAND, PLZ, ORT, TELEFON1, TELEFON2, TELEFON3, FAX, TELEFONMATCHCODE, EMAIL, INTERNET, "
       "BRIEFANREDE, GRUPPE, LETZTERECHNUNG, LETZTERKONTAKT, VORLAGEAM, VORLAGEFUER, GEBURTSTAG, STEUERINKL, "
       "PREISGRUPPE, BANKEINZUG, ZAHLUNGIN, SKONTO, SKONTOTAGE, MAHNTAGE1, MAHNTAGE2, MAHNTAGE3, MAHNTAGE4, "
       "MAHNSPERRE, AUFTRAGSSPERRE, SERIENBRIEFSPERRE, SERIENEMAILSPERRE, UMSATZ, BANK, BLZ, BANKKTONR, "
       "VERTRETERLFDNR, PROVISION, FREIFELD1, FREIFELD2, FREIFELD3, FREIFELD4, FREIFELD5, FREIFELD6, "
       "FREIFELD7, FREIFELD8, FREIFELD9, FREIFELD10, USTIDNR, STEUERNUMMER, RABATT, RABATTGR1, RABATTGR2, "
       "RABATTGR3, RABATTGR4, RABATTGR5, RABATTGR6, RABATTGR7, RABATTGR8, RABATTGR9, RABATTGR10, ZAHLWEISE, "
       "ZAHLBEDINGUNGEN, LIEFERART, BEMERKUNG, GEAENDERTAM, GEAENDERTVON, ANGELEGTAM, ANGELEGTVON, BILD, "
       "GEHAELTERANZAHL, GEHALTPROMONAT, STUNDENLOHN, WOCHENSTUNDEN, URLAUBSTAGEIST, URLAUBSTAGESOLL, "
       "KRANKHEITSTAGE, AUSTRITT, FIXUM, GEBIET, STEUERAUSWEISEN, PROVISIONSBASIS, ABRECHNUNGSART, "
       "EIGENEKDNR, MINDESTBESTELLWERT, MINDERMENGENZUSCHLAG, SERIENEMAILLETZTE, SERIENBRIEFLETZTER, MARK, "
       "BIC, IBAN, KONTOINHABER, TELEFONAKQUISESPERRE"},
};

// znqQGrZuord: table class TBaseQGrZuord, leaf class TQGrZuord.
const TModelTableDecl kQGrZuordTables[] = {
    {.TableName = "GRZUORD"},
};

// znqAdressenZuord: table class TBaseAdressenZuord, leaf class TAdressenZuord.
const TModelTableDecl kAdressenZuordTables[] = {
    {.TableName = "ADRESSENZUORD"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ADRESSENZUORD", "ADRESSENLFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .Except = "BILDANZEIGE, KONTOINHABER, TELEFONAKQUISESPERRE, EBAYUSERNAME, BEMERKUNGZEIGEN, SHOPKUNDE, "
       "EBAYKUNDE, SKYPEUSERNAME, XING, KREDITLIMIT, SHOPUSERNAME, LIEFERZEITTAGE, LIEFERZEITTEXT"},
};
// Both names carry ADR, unlike clcVORNAMENAME and clcLPLZORT in the address model, so a lookup by
// the shorter names finds nothing here; znqKunlief, which also joins its address, uses the short
// form. Types and sort order are the same as there, with ADR in place of K. The joined ADRESSEN is
// limited by Except instead of Fields, which lists what to leave out. LAND, PLZ and ORT are not in
// that list, so the columns named in OrderBy are also part of the selected fields.
const TInternalFieldDecl kAdressenZuordInternalFields[] = {
    {.FieldName = "clcADRVORNAMENAME", .Type = Varchar(71)},
    {.FieldName = "clcADRLPLZORT", .Type = Varchar(100),
     .OrderBy = "ADR.LAND, ADR.PLZ, ADR.ORT"},
};

// znqAufgabenZuord: table class TBaseAufgabenZuord, leaf class TAufgabenZuord.
const TModelTableDecl kAufgabenZuordTables[] = {
    {.TableName = "AUFGABENZUORD"},
    {.TableName = "EVENTDETAILS",
     .Prefix = "ED",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"AUFGABENZUORD", "AUFGABENLFDNR", "EVENTDETAILS", "LFDNR"},
     .FillBack = 1},
};
// ED is only the field prefix of the joined table. EVENTDETAILS has no alias in this model, so SQL
// text such as the On above uses the full table name, and an OrderBy added here would have to say
// EVENTDETAILS and not ED. When AUFGABENLFDNR matches no event, the left outer join still returns
// the row with null in the joined columns, so the code that fills the status must cope with null.
const TInternalFieldDecl kAufgabenZuordInternalFields[] = {
    {.FieldName = "clcEDSTATUS", .Type = Varchar(20)},
};

// znqTerminezuord: table class TBaseTerminezuord, leaf class TTerminezuord.
const TModelTableDecl kTerminezuordTables[] = {
    {.TableName = "TERMINEZUORD"},
    {.TableName = "EVENTDETAILS",
     .Prefix = "ED",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"TERMINEZUORD", "TERMINELFDNR", "EVENTDETAILS", "LFDNR"},
     .FillBack = 1},
};
// This is the same declaration as for znqAufgabenZuord, because both models join EVENTDETAILS with
// the prefix ED. They differ in the key, TERMINELFDNR here and AUFGABENLFDNR there. Each model
// refers to its own array, so a change to the length of 20 in one does not reach the other.
const TInternalFieldDecl kTerminezuordInternalFields[] = {
    {.FieldName = "clcEDSTATUS", .Type = Varchar(20)},
};

// znqKontakteZuord: no table class in this program.
const TModelTableDecl kKontakteZuordTables[] = {
    {.TableName = "KONTAKTEZUORD"},
    {.TableName = "KONTAKTE",
     .Aliasname = "KON",
     .Nickname = "Kontakte",
     .Prefix = "KON",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTAKTEZUORD", "KONTAKTELFDNR", "KON", "LFDNR"},
     .FillBack = 1},
};

// znqEventDetails: table class TBaseEventDetails, leaf class TEventDetails.
const TModelTableDecl kEventDetailsTables[] = {
    {.TableName = "EVENTDETAILS"},
};

// A table or field array takes effect only through its row here; one that no row names is never
// handed out. Members left out of a row keep their defaults, and designated initialisers must
// follow the order in which TModelDecl declares its members. TieOrder settles rows that are equal
// under the chosen sort: two addresses with the same LAND, PLZ and ORT would otherwise come in no
// fixed order. Distinct matters for the duplicate check: if address 5 matches 7 and 9, the pairing
// gives 5 twice, and the two rows collapse only while B.LFDNR is not selected.
const TModelDecl kModels[] = {
    {.Name = "znqAdressen", .PrepareOnLoad = true, .Tables = kAdressenTables,
     .InternalFields = kAdressenInternalFields, .TieOrder = "K.LFDNR", .UniqueFields = "NR, LFDNR"},
    {.Name = "znqQAdressen", .Tables = kQAdressenTables},
    {.Name = "znqAdressenDubletten", .Distinct = true, .Tables = kAdressenDublettenTables},
    {.Name = "znqKunlief", .Tables = kKunliefTables, .InternalFields = kKunliefInternalFields},
    {.Name = "znqAnsprech", .Tables = kAnsprechTables, .InternalFields = kAnsprechInternalFields},
    {.Name = "znqKontakte", .Tables = kKontakteTables, .InternalFields = kKontakteInternalFields},
    {.Name = "znqQKontakte", .Tables = kQKontakteTables},
    {.Name = "znqLaender", .Tables = kLaenderTables},
    {.Name = "znqBrAnrede", .Tables = kBrAnredeTables},
    {.Name = "znqGruppen", .Tables = kGruppenTables},
    {.Name = "znqGrZuord", .Tables = kGrZuordTables},
    {.Name = "znqGrZuordAdr", .Tables = kGrZuordAdrTables},
    {.Name = "znqQGrZuord", .Tables = kQGrZuordTables},
    {.Name = "znqAdressenZuord", .Tables = kAdressenZuordTables, .InternalFields = kAdressenZuordInternalFields},
    {.Name = "znqAufgabenZuord", .Tables = kAufgabenZuordTables, .InternalFields = kAufgabenZuordInternalFields},
    {.Name = "znqTerminezuord", .Tables = kTerminezuordTables, .InternalFields = kTerminezuordInternalFields},
    {.Name = "znqKontakteZuord", .Tables = kKontakteZuordTables},
    {.Name = "znqEventDetails", .Tables = kEventDetailsTables},
};

} // namespace

// The caller gets a read-only view and owns nothing: kModels has static storage duration, so the
// span and the elements it refers to stay valid until the program ends and must not be freed. The
// array itself has internal linkage through the unnamed namespace, which is why the article models
// can have a kModels too and why this function is the way to reach it from other files.
std::span<const TModelDecl> AddressModels()
{
    // The array converts to the span implicitly and brings its length along, 18 rows at present. A
    // row added to kModels is therefore counted without a change here, and no element is copied.
    return kModels;
}

} // namespace SchemaData
