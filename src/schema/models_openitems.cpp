// The query models of open items, dunning levels, payments, accounting records and banking.
// Tables, joins, fields in model order and calculated fields as data, one block per
// model; querymodels.cpp builds the TZNQuery objects from it.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// znqOffpos: table class TBaseOffpos, leaf classes TOffpos, TOffposAtr (sub-pool 1), TOffposBst (sub-pool 2).
// The joined document and address are written back, because besides the open-item window the payment functions
// of the document processing use it; the calculated address fields show the document's address, or the
// address's own data when the open item has no document.
const TModelTableDecl kOffposTables[] = {
    {.TableName = "OFFPOS",
     .Fields = "LFDNR, AUFTRAGLFDNR, BARRECHNUNG, AUFTRAGSWERT, OFFENERBETRAG, RGDATUM, DATUM, ZAHLBARBIS, "
       "ZAHLUNGIN, FAELLIGAM, SKONTOBIS, SKONTO, SKONTOTAGE, SKONTOBETRAG, MAHNGEBUEHR, MAHNZINSEN, "
       "MAHNZINSTAGE, MAHNZINSBETRAG, GEZAHLT, GUTSCHRIFT, MAHNSTUFE, MAHNDATUM1, MAHNDATUM2, MAHNDATUM3, "
       "MAHNDATUM4, MAHNDATUM5, UNEINBRINGLICH, BNKUEBERGAM, FIBUAUSGEBUCHTAM, GEAENDERTVON, GEAENDERTAM, "
       "BEMERKUNG, BESTELLDATUM, LETZTEMAHNUNG, KUNDENLFDNR, ART, MAHNZINSABDATUM, MARK, WOCHE, MONAT, JAHR, "
       "QUARTAL, EINGANG, VORLAGEAM, VORLAGEFUER, LASTSCHRIFTRETOUR"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Nickname = "Auftrag",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"OFFPOS", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .WriteBack = true,
     .Fields = "LFDNR, AUFTRAGNR, KUNDENNR, KUNDENLFDNR, LFDNRZWEITADRESSE, VERTRETERLFDNR, FUSSTEXT, KOPFTEXT, "
       "GEWICHT, PROVISIONSBETRAG, FIBUUEBERGAM, BNKUEBERGAM, STORNIERTAM, RABATT, SKONTO, ERTRAG, "
       "ENDBETRAG2NETTO, ENDBETRAG1NETTO, ENDBETRAG, STEUER2, STEUER1, RABATTGESAMT, GEAENDERTAM, VORLAGEAM, "
       "LIEFERTERMIN, VALUTA, LSDATUM, ABDATUM, RGDATUM, DATUM, FREIFELD5, FREIFELD3, FREIFELD2, FREIFELD1, "
       "SKONTOTAGE, ZAHLUNGIN, JAHR, MONAT, WOCHE, ATRTYP6, ATRTYP5, ATRTYP4, ATRTYP3, ATRTYP2, ATRTYP1, "
       "PROVISIONBEZAHLT, PROVISIONFEST, PROVISIONSBASIS, FIBUUEBERGVON, BNKUEBERGVON, ALSBEZAHLTGEBUCHT, "
       "OPANGELEGT, GEBUCHT, PREISGRUPPE, STEUERINKL, GEAENDERTVON, ERLEDIGT, SAMMELRECHNUNG, AUFTRAGART, "
       "BEMERKUNG, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT, ANDATUM, GEHOERTZU, URSPRUNGLFDNR, "
       "FORTGEFUEHRTLFDNR, VERTRETERNR, ZAHLWEISE, LIEFERART, ART, ENDBETRAGSKONTIERBAR, RESERVIERT, "
       "BESTELLDATUM, ANGELEGTAM, ANGELEGTVON, ANREDE, TITEL, FREIFELD4, FREIFELD6, QUARTAL, HERKUNFT, "
       "ENDBETRAG1NETTOSKONTIERBAR, ENDBETRAG2NETTOSKONTIERBAR, ENDBETRAG0NETTO, ENDBETRAG3NETTO, "
       "AUFTRAGNRAN, AUFTRAGNRAB, AUFTRAGNRLS, AUFTRAGNRRG, AUFTRAGNRGS, STEUER3, ENDBETRAG3NETTOSKONTIERBAR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Nickname = "Adresse",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"OFFPOS", "KUNDENLFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .WriteBack = true,
     .Fields = "LFDNR, NR, ART, LFDNRZWEITADRESSE, NRKTO, SUCHBEGRIFF, ANREDE, TITEL, VORNAME, NAME, NAME2, NAME3, "
       "STRASSE, LAND, PLZ, ORT, TELEFON1, TELEFON2, TELEFON3, FAX, EMAIL, INTERNET, BRIEFANREDE, GRUPPE, "
       "LETZTERECHNUNG, LETZTERKONTAKT, VORLAGEAM, VORLAGEFUER, GEBURTSTAG, STEUERINKL, PREISGRUPPE, "
       "BANKEINZUG, ZAHLUNGIN, SKONTO, SKONTOTAGE, MAHNTAGE1, MAHNTAGE2, MAHNTAGE3, MAHNTAGE4, MAHNSPERRE, "
       "AUFTRAGSSPERRE, SERIENBRIEFSPERRE, SERIENEMAILSPERRE, UMSATZ, BANK, BLZ, BANKKTONR, VERTRETERLFDNR, "
       "PROVISION, FREIFELD1, FREIFELD2, FREIFELD3, FREIFELD4, FREIFELD5, FREIFELD6, FREIFELD7, FREIFELD8, "
       "FREIFELD9, FREIFELD10, USTIDNR, STEUERNUMMER, RABATT, RABATTGR1, RABATTGR2, RABATTGR3, RABATTGR4, "
       "RABATTGR5, RABATTGR6, RABATTGR7, RABATTGR8, RABATTGR9, RABATTGR10, ZAHLWEISE, ZAHLBEDINGUNGEN, "
       "LIEFERART, BEMERKUNG, GEAENDERTAM, GEAENDERTVON, ANGELEGTAM, ANGELEGTVON, TELEFONMATCHCODE, BILD, "
       "SERIENEMAILLETZTE, SERIENBRIEFLETZTER, MARK, GEHAELTERANZAHL, GEHALTPROMONAT, STUNDENLOHN, "
       "WOCHENSTUNDEN, URLAUBSTAGEIST, URLAUBSTAGESOLL, KRANKHEITSTAGE, AUSTRITT, FIXUM, GEBIET, "
       "STEUERAUSWEISEN, PROVISIONSBASIS, ABRECHNUNGSART, EIGENEKDNR, MINDESTBESTELLWERT, "
       "MINDERMENGENZUSCHLAG, BIC, IBAN"},
    {.TableName = "MARK",
     .Nickname = "Markierung",
     .Prefix = "MARK",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"OFFPOS", "LFDNR", "MARK", "MOFFPOSLFDNR"},
     .JoinAddon = "MARK.BENUTZERKUERZEL=:MARKBENUTZERKUERZEL",
     .Fields = "LFDNR, BENUTZERKUERZEL, MARK, MOFFPOSLFDNR"},
};
// Calculated fields of znqOffpos; OrderBy is the SQL that stands in for a name the database
// doesn't know, so it must use the aliases ATR and OFFPOS exactly as kOffposTables declares them.
// clcKUNDENNR sorts as text, with "100" before "20". The last expression credits an overpayment
// against fee plus interest: -10 with fee 5 and interest 2 gives -10 + min(10, 7) = -3, while -4
// gives -4 + min(4, 7) = 0, so it never turns positive. Positive amounts stay unchanged and null
// counts as 0. The inner coalesce is needed because Firebird's minvalue and maxvalue return null
// once one argument is null.
const TInternalFieldDecl kOffposInternalFields[] = {
    {.FieldName = "clcKUNDENNR", .Type = Varchar(8), .OrderBy = "ATR.KUNDENNR collate ISO8859_1"},
    {.FieldName = "clcANREDE", .Type = Varchar(25), .OrderBy = "ATR.ANREDE"},
    {.FieldName = "clcTITEL", .Type = Varchar(20), .OrderBy = "ATR.TITEL"},
    {.FieldName = "clcVORNAME", .Type = Varchar(30), .OrderBy = "ATR.VORNAME"},
    {.FieldName = "clcNAME", .Type = Varchar(40), .OrderBy = "ATR.NAME"},
    {.FieldName = "clcNAME2", .Type = Varchar(40), .OrderBy = "ATR.NAME2"},
    {.FieldName = "clcNAME3", .Type = Varchar(40), .OrderBy = "ATR.NAME3"},
    {.FieldName = "clcSTRASSE", .Type = Varchar(40), .OrderBy = "ATR.STRASSE"},
    {.FieldName = "clcLAND", .Type = Varchar(3), .OrderBy = "ATR.LAND"},
    {.FieldName = "clcPLZ", .Type = Varchar(9), .OrderBy = "ATR.PLZ"},
    // as wide as the town of documents and addresses
    {.FieldName = "clcORT", .Type = Varchar(40), .OrderBy = "ATR.ORT"},
    {.FieldName = "clcATRART", .Type = Varchar(2)},
    {.FieldName = "clcSTATUS", .Type = Integer, .Label = "Status"},
    // The open amount as the customer's account stands: beyond the invoice his
    // payments first paid the dunning fee and interest (TOpMahnkosten).
    {.FieldName = "clcOFFENERBETRAG",
     .Type = Decimal(15, 6),
     .Purpose = vzBTKVPreis,
     .OrderBy = "coalesce(OFFPOS.OFFENERBETRAG, 0) + case when OFFPOS.OFFENERBETRAG < 0 then "
                "minvalue(-OFFPOS.OFFENERBETRAG, maxvalue(coalesce(OFFPOS.MAHNGEBUEHR, 0), 0) + "
                "maxvalue(coalesce(OFFPOS.MAHNZINSBETRAG, 0), 0)) else 0 end",
     .Label = "Offener Betrag"},
};

// znqQOffpos: table class TBaseQOffpos, leaf class TQOffpos.
const TModelTableDecl kQOffposTables[] = {
    {.TableName = "OFFPOS", .Except = "EINGANG, VORLAGEAM, VORLAGEFUER"},
};

// znqMahnPara: table class TBaseMahnPara, leaf class TMahnPara.
const TModelTableDecl kMahnParaTables[] = {
    {.TableName = "MAHNPARA",
     .Fields = "LFDNR, MAHNTITEL, MAHNTEXT, MAHNGEBUEHR, MAHNZINSEN, ZAHLFRIST, MINDESTBETRAG, NR"},
};

// znqUmsatz: table class TBaseUmsatz, leaf class TUmsatz.
const TModelTableDecl kUmsatzTables[] = {
    {.TableName = "UMSATZ",
     .Fields = "LFDNR, AUFTRAGLFDNR, ZAHLNR, ZAHLBETRAG, ZAHLDATUM, ZAHLMONAT, ZAHLJAHR, BELEG, ERLOESKTO, GELDKTO, "
       "ANGELEGTVON, ANGELEGTAM, KUNDENLFDNR, ART, ZAHLWOCHE, ZAHLQUARTAL"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Nickname = "Auftrag",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"UMSATZ", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR, KUNDENNR, KUNDENLFDNR, LFDNRZWEITADRESSE, VERTRETERLFDNR, FUSSTEXT, KOPFTEXT, "
       "GEWICHT, PROVISIONSBETRAG, FIBUUEBERGAM, BNKUEBERGAM, STORNIERTAM, RABATT, SKONTO, ERTRAG, "
       "ENDBETRAG2NETTO, ENDBETRAG1NETTO, ENDBETRAG, STEUER2, STEUER1, RABATTGESAMT, GEAENDERTAM, VORLAGEAM, "
       "LIEFERTERMIN, VALUTA, LSDATUM, ABDATUM, RGDATUM, DATUM, FREIFELD5, FREIFELD3, FREIFELD2, FREIFELD1, "
       "SKONTOTAGE, ZAHLUNGIN, JAHR, MONAT, WOCHE, ATRTYP6, ATRTYP5, ATRTYP4, ATRTYP3, ATRTYP2, ATRTYP1, "
       "PROVISIONBEZAHLT, PROVISIONFEST, PROVISIONSBASIS, FIBUUEBERGVON, BNKUEBERGVON, ALSBEZAHLTGEBUCHT, "
       "OPANGELEGT, GEBUCHT, PREISGRUPPE, STEUERINKL, GEAENDERTVON, ERLEDIGT, SAMMELRECHNUNG, AUFTRAGART, "
       "BEMERKUNG, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT, ANDATUM, GEHOERTZU, URSPRUNGLFDNR, "
       "FORTGEFUEHRTLFDNR, VERTRETERNR, ZAHLWEISE, LIEFERART, ART, ENDBETRAGSKONTIERBAR, RESERVIERT, "
       "BESTELLDATUM, ANGELEGTAM, ANGELEGTVON, ANREDE, TITEL, FREIFELD4, FREIFELD6, QUARTAL, HERKUNFT, "
       "ENDBETRAG1NETTOSKONTIERBAR, ENDBETRAG2NETTOSKONTIERBAR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Nickname = "Adresse",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"UMSATZ", "KUNDENLFDNR", "ADR", "LFDNR"},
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
       "AUSTRITT, FIXUM, GEBIET, STEUERAUSWEISEN, PROVISIONSBASIS, ABRECHNUNGSART, EIGENEKDNR, "
       "MINDESTBESTELLWERT, MINDERMENGENZUSCHLAG, BIC, IBAN"},
};

// znqQUmsatz: table class TBaseQUmsatz, leaf class TQUmsatz.
const TModelTableDecl kQUmsatzTables[] = {
    {.TableName = "UMSATZ"},
};

// znqFibu: table class TBaseFibu, leaf class TFibu.
const TModelTableDecl kFibuTables[] = {
    {.TableName = "FIBU"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Nickname = "Auftrag",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"FIBU", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR, ART, GEHOERTZU, URSPRUNGLFDNR, FORTGEFUEHRTLFDNR, KUNDENLFDNR, KUNDENNR, "
       "LFDNRZWEITADRESSE, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT, VERTRETERLFDNR, "
       "VERTRETERNR, ZAHLWEISE, LIEFERART, AUFTRAGART, SAMMELRECHNUNG, ERLEDIGT, DATUM, BESTELLDATUM, WOCHE, "
       "MONAT, JAHR, ANDATUM, ABDATUM, RGDATUM, LSDATUM, VALUTA, LIEFERTERMIN, VORLAGEAM, RABATTGESAMT, "
       "STEUER1, STEUER2, ENDBETRAG, ENDBETRAG1NETTO, ENDBETRAG2NETTO, ERTRAG, ENDBETRAGSKONTIERBAR, "
       "STEUERINKL, PREISGRUPPE, ZAHLUNGIN, SKONTO, SKONTOTAGE, RABATT, GEBUCHT, RESERVIERT, OPANGELEGT, "
       "ALSBEZAHLTGEBUCHT, STORNIERTAM, BNKUEBERGAM, BNKUEBERGVON, FIBUUEBERGAM, FIBUUEBERGVON, "
       "PROVISIONSBASIS, PROVISIONSBETRAG, PROVISIONFEST, PROVISIONBEZAHLT, GEWICHT, KOPFTEXT, FUSSTEXT, "
       "ATRTYP1, ATRTYP2, ATRTYP3, ATRTYP4, ATRTYP5, ATRTYP6, FREIFELD1, FREIFELD2, FREIFELD3, FREIFELD5, "
       "GEAENDERTAM, GEAENDERTVON, BEMERKUNG, ANGELEGTAM, ANGELEGTVON, ANREDE, TITEL, FREIFELD4, FREIFELD6, "
       "QUARTAL, HERKUNFT, ENDBETRAG1NETTOSKONTIERBAR, ENDBETRAG2NETTOSKONTIERBAR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Nickname = "Adresse",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "KUNDENLFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR, ART, LFDNRZWEITADRESSE, NRKTO, SUCHBEGRIFF, ANREDE, TITEL, VORNAME, NAME, NAME2, NAME3, "
       "STRASSE, LAND, PLZ, ORT, TELEFON1, TELEFON2, TELEFON3, FAX, EMAIL, INTERNET, BRIEFANREDE, GRUPPE, "
       "LETZTERECHNUNG, LETZTERKONTAKT, VORLAGEAM, VORLAGEFUER, GEBURTSTAG, STEUERINKL, PREISGRUPPE, "
       "BANKEINZUG, ZAHLUNGIN, SKONTO, SKONTOTAGE, MAHNTAGE1, MAHNTAGE2, MAHNTAGE3, MAHNTAGE4, MAHNSPERRE, "
       "AUFTRAGSSPERRE, SERIENBRIEFSPERRE, SERIENEMAILSPERRE, UMSATZ, BANK, BLZ, BANKKTONR, VERTRETERLFDNR, "
       "PROVISION, FREIFELD1, FREIFELD2, FREIFELD3, FREIFELD4, FREIFELD5, FREIFELD6, FREIFELD7, FREIFELD8, "
       "FREIFELD9, FREIFELD10, USTIDNR, STEUERNUMMER, RABATT, RABATTGR1, RABATTGR2, RABATTGR3, RABATTGR4, "
       "RABATTGR5, RABATTGR6, RABATTGR7, RABATTGR8, RABATTGR9, RABATTGR10, ZAHLWEISE, ZAHLBEDINGUNGEN, "
       "LIEFERART, BEMERKUNG, GEAENDERTAM, GEAENDERTVON, ANGELEGTAM, ANGELEGTVON, TELEFONMATCHCODE, BILD, "
       "SERIENEMAILLETZTE, SERIENBRIEFLETZTER, MARK, GEHAELTERANZAHL, GEHALTPROMONAT, STUNDENLOHN, "
       "WOCHENSTUNDEN, URLAUBSTAGEIST, URLAUBSTAGESOLL, KRANKHEITSTAGE, AUSTRITT, FIXUM, GEBIET, "
       "STEUERAUSWEISEN, PROVISIONSBASIS, ABRECHNUNGSART, EIGENEKDNR, MINDESTBESTELLWERT, "
       "MINDERMENGENZUSCHLAG, BIC, IBAN"},
    {.TableName = "MARK",
     .Nickname = "Markierung",
     .Prefix = "MARK",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"FIBU", "LFDNR", "MARK", "MFIBULFDNR"},
     .JoinAddon = "MARK.BENUTZERKUERZEL=:MARKBENUTZERKUERZEL",
     .Fields = "LFDNR, BENUTZERKUERZEL, MARK"},
};

// znqFibuArchiv: table class TBaseFibuArchiv, leaf class TFibuArchiv.
const TModelTableDecl kFibuArchivTables[] = {
    {.TableName = "FIBUARCHIV"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Nickname = "Auftrag",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"FIBUARCHIV", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR, ART, GEHOERTZU, URSPRUNGLFDNR, FORTGEFUEHRTLFDNR, KUNDENLFDNR, KUNDENNR, "
       "LFDNRZWEITADRESSE, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT, VERTRETERLFDNR, "
       "VERTRETERNR, ZAHLWEISE, LIEFERART, AUFTRAGART, SAMMELRECHNUNG, ERLEDIGT, DATUM, BESTELLDATUM, WOCHE, "
       "MONAT, JAHR, ANDATUM, ABDATUM, RGDATUM, LSDATUM, VALUTA, LIEFERTERMIN, VORLAGEAM, RABATTGESAMT, "
       "STEUER1, STEUER2, ENDBETRAG, ENDBETRAG1NETTO, ENDBETRAG2NETTO, ERTRAG, ENDBETRAGSKONTIERBAR, "
       "STEUERINKL, PREISGRUPPE, ZAHLUNGIN, SKONTO, SKONTOTAGE, RABATT, GEBUCHT, RESERVIERT, OPANGELEGT, "
       "ALSBEZAHLTGEBUCHT, STORNIERTAM, BNKUEBERGAM, BNKUEBERGVON, FIBUUEBERGAM, FIBUUEBERGVON, "
       "PROVISIONSBASIS, PROVISIONSBETRAG, PROVISIONFEST, PROVISIONBEZAHLT, GEWICHT, KOPFTEXT, FUSSTEXT, "
       "ATRTYP1, ATRTYP2, ATRTYP3, ATRTYP4, ATRTYP5, ATRTYP6, FREIFELD1, FREIFELD2, FREIFELD3, FREIFELD5, "
       "GEAENDERTAM, GEAENDERTVON, BEMERKUNG, ANGELEGTAM, ANGELEGTVON, ANREDE, TITEL, FREIFELD4, FREIFELD6, "
       "QUARTAL, HERKUNFT, ENDBETRAG1NETTOSKONTIERBAR, ENDBETRAG2NETTOSKONTIERBAR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Nickname = "Adresse",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "KUNDENLFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR, ART, LFDNRZWEITADRESSE, NRKTO, SUCHBEGRIFF, ANREDE, TITEL, VORNAME, NAME, NAME2, NAME3, "
       "STRASSE, LAND, PLZ, ORT, TELEFON1, TELEFON2, TELEFON3, FAX, EMAIL, INTERNET, BRIEFANREDE, GRUPPE, "
       "LETZTERECHNUNG, LETZTERKONTAKT, VORLAGEAM, VORLAGEFUER, GEBURTSTAG, STEUERINKL, PREISGRUPPE, "
       "BANKEINZUG, ZAHLUNGIN, SKONTO, SKONTOTAGE, MAHNTAGE1, MAHNTAGE2, MAHNTAGE3, MAHNTAGE4, MAHNSPERRE, "
       "AUFTRAGSSPERRE, SERIENBRIEFSPERRE, SERIENEMAILSPERRE, UMSATZ, BANK, BLZ, BANKKTONR, VERTRETERLFDNR, "
       "PROVISION, FREIFELD1, FREIFELD2, FREIFELD3, FREIFELD4, FREIFELD5, FREIFELD6, FREIFELD7, FREIFELD8, "
       "FREIFELD9, FREIFELD10, USTIDNR, STEUERNUMMER, RABATT, RABATTGR1, RABATTGR2, RABATTGR3, RABATTGR4, "
       "RABATTGR5, RABATTGR6, RABATTGR7, RABATTGR8, RABATTGR9, RABATTGR10, ZAHLWEISE, ZAHLBEDINGUNGEN, "
       "LIEFERART, BEMERKUNG, GEAENDERTAM, GEAENDERTVON, ANGELEGTAM, ANGELEGTVON, TELEFONMATCHCODE, BILD, "
       "SERIENEMAILLETZTE, SERIENBRIEFLETZTER, MARK, GEHAELTERANZAHL, GEHALTPROMONAT, STUNDENLOHN, "
       "WOCHENSTUNDEN, URLAUBSTAGEIST, URLAUBSTAGESOLL, KRANKHEITSTAGE, AUSTRITT, FIXUM, GEBIET, "
       "STEUERAUSWEISEN, PROVISIONSBASIS, ABRECHNUNGSART, EIGENEKDNR, MINDESTBESTELLWERT, "
       "MINDERMENGENZUSCHLAG, BIC, IBAN"},
    {.TableName = "MARK",
     .Nickname = "Markierung",
     .Prefix = "MARK",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"FIBUARCHIV", "LFDNR", "MARK", "MFIBUARCHIVLFDNR"},
     .JoinAddon = "MARK.BENUTZERKUERZEL=:MARKBENUTZERKUERZEL",
     .Fields = "LFDNR, BENUTZERKUERZEL, MARK"},
};

// znqBankkonten: no table class in this program.
const TModelTableDecl kBankkontenTables[] = {
    {.TableName = "BANKKONTEN"},
};
// Calculated fields of znqBankkonten, declared with name and type only. There is no OrderBy, so
// unlike most fields of kOffposInternalFields they bring no SQL expression to sort by, and nothing
// in this table says how their values come about. The clc prefix keeps clcNAME apart from the real
// column NAME, which BANKKONTEN also has, as the BKTN join of znqKontoBuchungen shows. Keep the
// prefix when adding a field, or the two names would collide within one query.
const TInternalFieldDecl kBankkontenInternalFields[] = {
    {.FieldName = "clcNAME", .Type = Varchar(40)},
    {.FieldName = "clcGESAMTGEWICHT", .Type = Integer},
};

// znqKontoBuchungen: no table class in this program.
const TModelTableDecl kKontoBuchungenTables[] = {
    {.TableName = "KONTOBUCHUNGEN",
     .Fields = "LFDNR, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, DATUM, DATUMWERT, BETRAG, BLZ, KTONR, "
       "NAME1, NAME2, VERWENDUNGSZWECK, SALDO, BANKKONTENLFDNR, AUFTRAGLFDNR, ADRESSENLFDNR, ZUORDNUNGSART, "
       "OPVORHANDEN, FIBUVORHANDEN, NEUABGERUFEN, EBAYVERKAEUFELFDNR, ZUGEORDNETERBETRAG, AUFTRAGNR, KUNDE, "
       "BEMERKUNG, PRIVAT"},
    {.TableName = "BANKKONTEN",
     .Aliasname = "BKTN",
     .Prefix = "BKTN",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTOBUCHUNGEN", "BANKKONTENLFDNR", "BKTN", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, NAME, KTONR, BLZ, BIC, IBAN, FIBUKTO, "
       "BENUTZERID, PIN, URL"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTOBUCHUNGEN", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR, ART, KUNDENNR, ANREDE, TITEL, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTOBUCHUNGEN", "ADRESSENLFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR, ART, ANREDE, TITEL, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT"},
    {.TableName = "EBAYVERKAEUFE",
     .Aliasname = "EBV",
     .Prefix = "EBV",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTOBUCHUNGEN", "EBAYVERKAEUFELFDNR", "EBV", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, EBAYARTIKELLFDNR"},
    {.TableName = "EBAYARTIKEL",
     .Aliasname = "EBA",
     .Prefix = "EBA",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"EBV", "EBAYARTIKELLFDNR", "EBA", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, EBAYID"},
};
// Calculated fields of znqKontoBuchungen, again without a sort expression. The widths are upper
// limits for whatever text is put in: a German bank code of 8 digits and an account number of 10
// digits take 18 of the 20 characters of clcBLZKTONR, which leaves two for separators, whereas an
// IBAN of 22 characters would not fit. The document, address and sale tables of this model are all
// left joined, so a booking without an assignment still yields a row, with null in the joined
// columns; code that derives a value from them has to cope with that.
const TInternalFieldDecl kKontoBuchungenInternalFields[] = {
    {.FieldName = "clcKUNDELIEFERANT", .Type = Varchar(135)},
    {.FieldName = "clcBLZKTONR", .Type = Varchar(20)},
};

// znqKontoAuszugsZuord: no table class in this program.
const TModelTableDecl kKontoAuszugsZuordTables[] = {
    {.TableName = "KONTOAUSZUGSZUORD"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTOAUSZUGSZUORD", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR, NAME, NAME2, ART, KUNDENNR, AUFTRAGART, DATUM, ERLEDIGT, ZUGEORDNETERBETRAG, "
       "ALSBEZAHLTGEBUCHT"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTOAUSZUGSZUORD", "ADRESSENLFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR, NAME, NAME2, ART"},
    {.TableName = "EBAYVERKAEUFE",
     .Aliasname = "EBV",
     .Prefix = "EBV",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTOAUSZUGSZUORD", "EBAYVERKAEUFELFDNR", "EBV", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, EBAYARTIKELLFDNR, REGADRNAME, REGADRCOMPANYNAME"},
    {.TableName = "EBAYARTIKEL",
     .Aliasname = "EBA",
     .Prefix = "EBA",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"EBV", "EBAYARTIKELLFDNR", "EBA", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, EBAYID"},
    {.TableName = "KONTOBUCHUNGEN",
     .Aliasname = "KB",
     .Prefix = "KB",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTOAUSZUGSZUORD", "KONTOBUCHUNGLFDNR", "KB", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, BLZ, KTONR"},
    {.TableName = "OFFPOS",
     .Aliasname = "OP",
     .Prefix = "OP",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KONTOAUSZUGSZUORD", "OFFPOSLFDNR", "OP", "LFDNR"},
     .Fields = "LFDNR, OFFENERBETRAG, MAHNGEBUEHR, MAHNZINSBETRAG"},
};
// Calculated fields of znqKontoAuszugsZuord. An assignment row can reach names through ATR, ADR or
// EBV, and as all three are left joins, some or all of them may be null for a given row. The two
// amounts use Decimal(15, 6), the same type as clcOFFENERBETRAG in znqOffpos, so amounts of both
// models can be compared without a difference in scale. The OP join supplies the open amount,
// dunning fee and dunning interest, the same three columns that the sort expression of
// clcOFFENERBETRAG combines. No field here has an OrderBy.
const TInternalFieldDecl kKontoAuszugsZuordInternalFields[] = {
    {.FieldName = "clcNAME", .Type = Varchar(40)},
    {.FieldName = "clcNAME2", .Type = Varchar(50)},
    {.FieldName = "clcOPZAHLBETRAG", .Type = Decimal(15, 6)},
    {.FieldName = "clcFehlendeZuordnung", .Type = Decimal(15, 6)},
};

// znqBanken: no table class in this program.
const TModelTableDecl kBankenTables[] = {
    {.TableName = "BANKEN"},
};

// Ties each model name to its arrays; an array above that is not entered here is unreachable,
// since all of them are local to this file. In each table list the first entry is the base table,
// without On or SelectType, and later entries are joined to it or to an alias declared before
// them. Keep that order: in znqFibu the address hangs on ATR.KUNDENLFDNR, so ADR must follow ATR,
// and in the banking models EBA must follow EBV. Models without calculated fields leave
// InternalFields at its default. Designated initialisers must also follow the member order of the
// struct.
const TModelDecl kModels[] = {
    {.Name = "znqOffpos", .Tables = kOffposTables, .InternalFields = kOffposInternalFields},
    {.Name = "znqQOffpos", .Tables = kQOffposTables},
    {.Name = "znqMahnPara", .Tables = kMahnParaTables},
    {.Name = "znqUmsatz", .Tables = kUmsatzTables},
    {.Name = "znqQUmsatz", .Tables = kQUmsatzTables},
    {.Name = "znqFibu", .Tables = kFibuTables},
    {.Name = "znqFibuArchiv", .Tables = kFibuArchivTables},
    {.Name = "znqBankkonten", .Tables = kBankkontenTables, .InternalFields = kBankkontenInternalFields},
    {.Name = "znqKontoBuchungen", .Tables = kKontoBuchungenTables, .InternalFields = kKontoBuchungenInternalFields},
    {.Name = "znqKontoAuszugsZuord", .Tables = kKontoAuszugsZuordTables,
     .InternalFields = kKontoAuszugsZuordInternalFields},
    {.Name = "znqBanken", .Tables = kBankenTables},
};

} // namespace

// The only way into this file's data from outside. The result is a view and not a copy: the caller
// owns nothing, must not free anything, and may keep the span as long as the program runs, because
// the array behind it has static storage. The elements are const, so a caller that wants to vary a
// model has to work on its own copy. Models are best found by Name, as the position shifts when an
// entry is inserted. Queries built from znqOffpos, znqFibu and znqFibuArchiv carry the parameter
// MARKBENUTZERKUERZEL, which limits the joined marks to one user's and needs a value before
// opening.
std::span<const TModelDecl> OpenItemModels()
{
    // The array converts to the span implicitly and its length comes from the array type, so a new
    // entry in kModels is included without a count to adjust here. This works only while kModels
    // remains a real array at namespace scope; a local array in this function would leave the
    // caller with a dangling view.
    return kModels;
}

} // namespace SchemaData
