// The query models of sales and purchase documents, their positions and backlog, imported orders, tax rates,
// delivery and payment methods, print forms and text blocks.
// Tables, joins, fields in model order and calculated fields as data, one block per
// model; querymodels.cpp builds the TZNQuery objects from it.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// znqAuftrag: table class TBaseAtrBst, leaf classes TAtrBst, TAuftrag (sub-pool 1), TBestellung (sub-pool 2).
const TModelTableDecl kAuftragTables[] = {
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Fields = "KUNDENNR, KUNDENLFDNR, LFDNRZWEITADRESSE, VERTRETERLFDNR, FUSSTEXT, KOPFTEXT, GEWICHT, "
       "PROVISIONSBETRAG, FIBUUEBERGAM, BNKUEBERGAM, STORNIERTAM, RABATT, SKONTO, ERTRAG, ENDBETRAG2NETTO, "
       "ENDBETRAG1NETTO, ENDBETRAG, STEUER2, STEUER1, RABATTGESAMT, GEAENDERTAM, VORLAGEAM, LIEFERTERMIN, "
       "VALUTA, LSDATUM, ABDATUM, RGDATUM, DATUM, FREIFELD5, FREIFELD3, FREIFELD2, FREIFELD1, SKONTOTAGE, "
       "ZAHLUNGIN, JAHR, MONAT, WOCHE, AUFTRAGNR, ATRTYP6, ATRTYP5, ATRTYP4, ATRTYP3, ATRTYP2, ATRTYP1, "
       "PROVISIONBEZAHLT, PROVISIONFEST, PROVISIONSBASIS, FIBUUEBERGVON, BNKUEBERGVON, ALSBEZAHLTGEBUCHT, "
       "OPANGELEGT, GEBUCHT, PREISGRUPPE, STEUERINKL, GEAENDERTVON, ERLEDIGT, SAMMELRECHNUNG, AUFTRAGART, "
       "BEMERKUNG, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT, ANDATUM, LFDNR, GEHOERTZU, "
       "URSPRUNGLFDNR, FORTGEFUEHRTLFDNR, VERTRETERNR, ZAHLWEISE, LIEFERART, RESERVIERT, "
       "ENDBETRAGSKONTIERBAR, ART, BESTELLDATUM, ANGELEGTAM, ANGELEGTVON, ANREDE, TITEL, FREIFELD4, "
       "FREIFELD6, QUARTAL, HERKUNFT, ENDBETRAG1NETTOSKONTIERBAR, ENDBETRAG2NETTOSKONTIERBAR, "
       "ENDBETRAG0NETTO, ENDBETRAG3NETTO, AUFTRAGNRAN, AUFTRAGNRAB, AUFTRAGNRLS, AUFTRAGNRRG, AUFTRAGNRGS, "
       "STEUER3, VORLAGEFUER, ENDBETRAG3NETTOSKONTIERBAR, ZUGEORDNETERBETRAG"},
    {.TableName = "AUFTRAG",
     .Aliasname = "FATR",
     .Nickname = "Fortgeführt",
     .Prefix = "FATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "FORTGEFUEHRTLFDNR", "FATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR, ART"},
    {.TableName = "AUFTRAG",
     .Aliasname = "UATR",
     .Nickname = "Ursprung",
     .Prefix = "UATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "URSPRUNGLFDNR", "UATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "LADR",
     .Nickname = "Lieferadresse",
     .Prefix = "LADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "LFDNRZWEITADRESSE", "LADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR, VORNAME, NAME, NAME2, STRASSE, LAND, PLZ, ORT"},
    {.TableName = "ADRESSEN",
     .Aliasname = "MADR",
     .Nickname = "Vertreter",
     .Prefix = "MADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "VERTRETERLFDNR", "MADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR, PROVISION, PROVISIONSBASIS"},
    {.TableName = "MARK",
     .Nickname = "Markierung",
     .Prefix = "MARK",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "LFDNR", "MARK", "MATRBSTLFDNR"},
     .JoinAddon = "MARK.BENUTZERKUERZEL=:MARKBENUTZERKUERZEL",
     .Fields = "LFDNR, BENUTZERKUERZEL, MARK, MATRBSTLFDNR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "KADR",
     .Nickname = "Adresse",
     .Prefix = "KADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "KUNDENLFDNR", "KADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, SUCHBEGRIFF, FREIFELD1, NR, RABATTGR1, RABATTGR2, RABATTGR3, RABATTGR4, RABATTGR5, RABATTGR6, "
       "RABATTGR7, RABATTGR8, RABATTGR9, RABATTGR10, PROVISION, AUFTRAGSSPERRE, BEMERKUNG, "
       "MINDESTBESTELLWERT, EIGENEKDNR, KREDITLIMIT"},
};
// clcART is not a column of AUFTRAG but a calculated field of at most two characters, declared
// here by name and type. Since the database has no such column, sorting on it needs a real one,
// and OrderBy names ATR.AUFTRAGART, not the ART column that the same table also has. The alias is
// required: AUFTRAG takes part three times in this model, as ATR, FATR and UATR, so the bare table
// name would not say which row is meant. Whoever renames the alias ATR must change this string and
// the On entries of the joins too, as the compiler checks none of them.
const TInternalFieldDecl kAuftragInternalFields[] = {
    {.FieldName = "clcART", .Type = Varchar(2), .OrderBy = "ATR.AUFTRAGART"},
};

// znqQAtrBst: no table class in this program.
const TModelTableDecl kQAtrBstTables[] = {
    {.TableName = "AUFTRAG", .Fields = "LFDNR, AUFTRAGNR, ART, VORLAGEAM, GEAENDERTAM, AUFTRAGART"},
};

// znqAtrpos: table class TBaseAtrpos, leaf class TAtrpos.
const TModelTableDecl kAtrposTables[] = {
    {.TableName = "ATRPOS",
     .Fields = "LFDNR, AUFTRAGLFDNR, POS, POSDRUCK, WOCHE, MONAT, JAHR, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, TEXT, "
       "MENGENEINHEIT, PREISEINHEIT, MENGE, EPREIS, GPREIS, GPREISNETTO, STEUERSATZ, RABATT, RABATTGRUPPE, "
       "PROVISION, PROVISIONSBETRAG, EKPREIS, ERTRAG, GEWICHTPROSTUECK, ARTGEBUCHT, ERTRAGSKTO, ART, "
       "LAGERLFDNR, HAUPTARTATRPOSLFDNR, SKONTIERBAR, SERIENNRAKTIV, SERIENNRANZ, POSITIONBUCHEN, "
       "POSITIONANZEIGEN, PREISANZEIGEN, STUECKLISTEMENGE, ARTRESERVIERT, LIEFERANTARTIKELNR, QUARTAL, EAN, "
       "ATRPOSRUECKSTANDLFDNR, FORTGEFUEHRTID, ARTIKELART"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Nickname = "Auftrag",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATRPOS", "AUFTRAGLFDNR", "ATR", "LFDNR"},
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
    {.TableName = "LAGER",
     .Aliasname = "LGR",
     .Nickname = "Lager",
     .Prefix = "LGR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATRPOS", "LAGERLFDNR", "LGR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, LAGER"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Nickname = "Adresse",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "KUNDENLFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, GRUPPE, ANGELEGTAM"},
};
// Both fields exist only in the model, and neither gives an OrderBy, so no database column is
// named for sorting on them. Decimal(15, 6) means 15 digits in total with 6 behind the point,
// which leaves 9 before it: 999999999.999999 is the largest value. ARTIKEL is not joined in this
// model, so clcARTVORHANDEN has no BESTAND column beside it, unlike in znqAtrposRueckstand. The
// order of the tables above matters: ADR is joined through ATR.KUNDENLFDNR, so the ATR entry has
// to come before it. LFDNR occurs in all four tables, and the prefixes keep the joined ones apart
// from the position's own.
const TInternalFieldDecl kAtrposInternalFields[] = {
    {.FieldName = "clcAUFTRAGART", .Type = Varchar(2)},
    {.FieldName = "clcARTVORHANDEN", .Type = Decimal(15, 6)},
};

// znqQAtrpos: table class TBaseQAtrpos, leaf class TQAtrpos.
const TModelTableDecl kQAtrposTables[] = {
    {.TableName = "ATRPOS"},
};

// znqKunArt: table class TBaseKunArt, leaf class TKunArt.
const TModelTableDecl kKunArtTables[] = {
    {.TableName = "ATRPOS",
     .Fields = "LFDNR, ART, AUFTRAGLFDNR, POS, WOCHE, MONAT, JAHR, ARTIKELNR, BEZEICHNUNG, MENGE, EPREIS, GPREIS, "
       "GPREISNETTO, STEUERSATZ, RABATT, RABATTGRUPPE, PROVISION, PROVISIONSBETRAG, EKPREIS, ERTRAG, "
       "GEWICHTPROSTUECK, MENGENEINHEIT, PREISEINHEIT, ARTIKELLFDNR, TEXT, POSDRUCK, QUARTAL, "
       "LIEFERANTARTIKELNR, ERTRAGSKTO, SKONTIERBAR, EAN, POSITIONANZEIGEN, PREISANZEIGEN"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Prefix = "ATR",
     .SelectType = TSelectType::stInnerJoin,
     .On = {"ATRPOS", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .Fields = "LFDNR, AUFTRAGNR, KUNDENLFDNR, AUFTRAGART, ERLEDIGT, ART, DATUM"},
};
// The two-character type matches the field of the same name in znqAtrpos and
// znqAtrposMitRueckstand, so keep the three alike. What differs is the join beneath it. ATR is an
// inner join here, the only one in this file, so a position whose AUFTRAGLFDNR finds no AUFTRAG
// row is missing from the result. Take a position with AUFTRAGLFDNR 7 and no AUFTRAG with LFDNR 7:
// znqAtrpos still returns it with empty ATR columns, while this model leaves it out. Each row that
// does arrive therefore has an order behind it, and changing the join type would end that.
const TInternalFieldDecl kKunArtInternalFields[] = {
    {.FieldName = "clcAUFTRAGART", .Type = Varchar(2)},
};

// znqAtrposRueckstand: no table class in this program.
const TModelTableDecl kAtrposRueckstandTables[] = {
    {.TableName = "ATRPOSRUECKSTAND",
     .Fields = "LFDNR, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, RUECKSTAND, LIEFERTERMIN, LIEFERJAHR, "
       "LIEFERWOCHE, TEXT, BEMERKUNG, UATRPOSLFDNR, GELIEFERT, BESTELLUNGLFDNR, PRIORITAET"},
    {.TableName = "ATRPOS",
     .Aliasname = "UAPOS",
     .Prefix = "UAPOS",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATRPOSRUECKSTAND", "UATRPOSLFDNR", "UAPOS", "LFDNR"},
     .FillBack = 1,
     .Except = "FORTGEFUEHRTID, ARTIKELART"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"UAPOS", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR, ART, KUNDENLFDNR, KUNDENNR, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT, "
       "DATUM, ERLEDIGT"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "KUNDENLFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT"},
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Prefix = "ART",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"UAPOS", "ARTIKELLFDNR", "ART", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, BESTAND, RESERVIERT"},
};
// Unlike in znqAtrpos, the article's BESTAND and RESERVIERT are in the row here, through the ART
// join. That join hangs on a chain: the backlog row leads by UATRPOSLFDNR to UAPOS, UAPOS leads to
// both ATR and ART, and ATR leads to ADR. With an empty UATRPOSLFDNR the first step finds nothing,
// and a null never matches in SQL, so all four joined tables come back null while the backlog row
// itself stays. Whatever fills clcARTVORHANDEN has to cope with null article columns. Each entry
// must stand after the alias that its On refers to.
const TInternalFieldDecl kAtrposRueckstandInternalFields[] = {
    {.FieldName = "clcARTVORHANDEN", .Type = Decimal(15, 6)},
};

// znqQAtrposRueckstand: no table class in this program.
const TModelTableDecl kQAtrposRueckstandTables[] = {
    {.TableName = "ATRPOSRUECKSTAND",
     .Fields = "LFDNR, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, RUECKSTAND, LIEFERTERMIN, LIEFERJAHR, "
       "LIEFERWOCHE, TEXT, BEMERKUNG, UATRPOSLFDNR, GELIEFERT, BESTELLUNGLFDNR, PRIORITAET"},
};

// znqAtrposMitRueckstand: no table class in this program.
// The positions are the main table and the backlog rows are joined to them, so that no record number occurs
// twice in a grid.
const TModelTableDecl kAtrposMitRueckstandTables[] = {
    {.TableName = "ATRPOS"},
    {.TableName = "ATRPOSRUECKSTAND",
     .Aliasname = "APR",
     .Prefix = "APR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATRPOS", "ATRPOSRUECKSTANDLFDNR", "APR", "LFDNR"},
     .FillBack = 1},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATRPOS", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR, ART, KUNDENLFDNR, KUNDENNR, NAME, NAME2, NAME3, DATUM, AUFTRAGART, ERLEDIGT, "
       "URSPRUNGLFDNR, FORTGEFUEHRTLFDNR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "KUNDENLFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR, VORNAME, NAME, NAME2, NAME3"},
    {.TableName = "ARTIKEL",
     .Aliasname = "ARTKL",
     .Prefix = "ARTKL",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATRPOS", "ARTIKELLFDNR", "ARTKL", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, ARTIKELNR, BEZEICHNUNG, BESTAND, BESTANDMINDEST, RESERVIERT"},
    {.TableName = "AUFTRAG",
     .Aliasname = "BST",
     .Prefix = "BST",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"APR", "BESTELLUNGLFDNR", "BST", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR"},
    {.TableName = "AUFTRAG",
     .Aliasname = "FATR",
     .Prefix = "FATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "FORTGEFUEHRTLFDNR", "FATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR"},
    {.TableName = "AUFTRAG",
     .Aliasname = "UATR",
     .Prefix = "UATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ATR", "URSPRUNGLFDNR", "UATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR"},
};
// Each position points by ATRPOSRUECKSTANDLFDNR to one backlog row, so as long as LFDNR is unique
// there, it appears once. Joining the other way, by the backlog's UATRPOSLFDNR, would list a
// position with two backlog rows twice. clcATRURSPRUNGNR sorts by UATR.AUFTRAGNR, so the UATR join
// must stay while this entry does. AUFTRAG is joined four times, as ATR, BST, FATR and UATR, which
// is why the alias is spelled out. clcAPRLIEFERTERMIN is text, not a date, and names no sort
// column. The article's prefix is ARTKL here but ART in znqAtrposRueckstand, so prefixed column
// names do not carry over between the two.
const TInternalFieldDecl kAtrposMitRueckstandInternalFields[] = {
    {.FieldName = "clcAUFTRAGART", .Type = Varchar(2)},
    {.FieldName = "clcARTVORHANDEN", .Type = Decimal(15, 6)},
    {.FieldName = "clcAPRLIEFERTERMIN", .Type = Varchar(15)},
    {.FieldName = "clcATRURSPRUNGNR", .Type = Varchar(12), .OrderBy = "UATR.AUFTRAGNR"},
};

// znqImpAuftrag: no table class in this program.
const TModelTableDecl kImpAuftragTables[] = {
    {.TableName = "IMPAUFTRAG",
     .Fields = "LFDNR, ART, AUFTRAGLFDNR, KUNDENNR, VORNAME, NAME, NAME2, NAME3, STRASSE, LAND, PLZ, ORT, KUNLFDNR, "
       "KUNNR, KUNVORNAME, KUNNAME, KUNNAME2, KUNNAME3, KUNSTRASSE, KUNLAND, KUNPLZ, KUNORT, LFRLFDNR, "
       "LFRNR, LFRVORNAME, LFRNAME, LFRNAME2, LFRNAME3, LFRSTRASSE, LFRLAND, LFRPLZ, LFRORT, GEAENDERTAM, "
       "GEAENDERTVON, ANGELEGTAM, ANGELEGTVON, XMLDATA, DEFDATA, UEBERNOMMEN, DATUM, ATRPOSITIONEN, ANREDE, "
       "TITEL, KUNANREDE, KUNTITEL, KUNTELEFON1, KUNTELEFON2, KUNTELEFON3, KUNFAX, KUNEMAIL, KUNINTERNET, "
       "LFRANREDE, LFRTITEL, LFRTELEFON1, LFRTELEFON2, LFRTELEFON3, LFRFAX, LFREMAIL, LFRINTERNET, "
       "AUFTRAGNR, AUFTRAGXMLPOS, XMLID, HERKUNFT, AUFTRAGID, BEMERKUNG, ENDBETRAG"},
    {.TableName = "ADRESSEN",
     .Aliasname = "KADR",
     .Nickname = "Kundenadresse",
     .Prefix = "KADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"IMPAUFTRAG", "KUNLFDNR", "KADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "LADR",
     .Nickname = "Lieferadresse",
     .Prefix = "LADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"IMPAUFTRAG", "LFRLFDNR", "LADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Nickname = "Auftrag",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"IMPAUFTRAG", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR"},
};

// znqImpAuftragNoData: table class TBaseImpAuftragNoData, leaf class TImpAuftragNoData.
const TModelTableDecl kImpAuftragNoDataTables[] = {
    {.TableName = "IMPAUFTRAG", .Except = "XMLDATA, DEFDATA"},
    {.TableName = "ADRESSEN",
     .Aliasname = "KADR",
     .Prefix = "KADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"IMPAUFTRAG", "KUNLFDNR", "KADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "LADR",
     .Prefix = "LADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"IMPAUFTRAG", "LFRLFDNR", "LADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"IMPAUFTRAG", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR"},
};

// znqStSatz: table class TBaseStSatz, leaf class TStSatz.
const TModelTableDecl kStSatzTables[] = {
    {.TableName = "STSATZ",
     .Fields = "LFDNR, STEUERSATZ, GEAENDERTAM, SKTUMSSTKTOALT, SKTUMSSTKTO, SKTVORSTKTOALT, SKTVORSTKTO, "
       "UMSSTKTOALT, UMSSTKTO, VORSTKTOALT, VORSTKTO, KOSTENKTOALT, KOSTENKTO, ERLOESKTOALT, ERLOESKTO, "
       "STEUERALTGUELTIGAB, GUELTIGAB, STSATZHALVEXALT, STSATZHALVEX, STEUERALT2, STEUERALT, STEUER, "
       "STEUERSATZSONST, STEUERSATZEG, BEZEICHNUNG, GEAENDERTVON"},
};

// znqLieferart: table class TBaseLieferart, leaf class TLieferart.
const TModelTableDecl kLieferartTables[] = {
    {.TableName = "LIEFERART"},
};

// znqZahlweise: table class TBaseZahlweise, leaf class TZahlweise.
const TModelTableDecl kZahlweiseTables[] = {
    {.TableName = "ZAHLWEISE"},
};

// znqDruckformular: table class TBaseDruckformular, leaf class TDruckformular.
const TModelTableDecl kDruckformularTables[] = {
    {.TableName = "DRUCKFORMULAR",
     .Fields = "LFDNR, MODUL, TYP, SORTIERUNG, BEZEICHNUNG, AUSDRUCKE, AUSGABE, BEMERKUNG, LLDATA, LLSKETCH, "
       "ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, READONLY, FORMULARLINK, EMAILBETREFF, EMAILTEXT, "
       "EMAILTO, EMAILCC, EMAILBCC, EMAILANLAGENAME, EMAILANLAGETYP"},
};
// clcMODULTEXT holds up to 50 characters next to the stored MODUL column and names no column for
// sorting. The Fields list above it is one string, written as adjacent literals that the compiler
// joins without adding anything. Each piece but the last must therefore end in a comma and a
// space: without them after EMAILTEXT, the next piece would make the single name EMAILTEXTEMAILTO,
// and the compiler would accept it. The same holds for the other long lists. Where a table entry
// gives neither Fields nor Except, as with LIEFERART, no column names are written down here at
// all.
const TInternalFieldDecl kDruckformularInternalFields[] = {
    {.FieldName = "clcMODULTEXT", .Type = Varchar(50)},
};

// znqDruckformularPrinter: table class TBaseDruckformularPrinter, leaf class TDruckformularPrinter.
const TModelTableDecl kDruckformularPrinterTables[] = {
    {.TableName = "DRUCKFORMULARPRINTER"},
};

// znqTBGrup: table class TBaseTBGrup, leaf class TTBGrup.
const TModelTableDecl kTBGrupTables[] = {
    {.TableName = "TBGRUP"},
};

// znqTextbaus: table class TBaseTextbaus, leaf class TTextbaus.
const TModelTableDecl kTextbausTables[] = {
    {.TableName = "TEXTBAUS"},
};

// A block above takes effect only through its entry here, because its arrays are local to this
// file and DocumentModels() hands out nothing else. An entry must also name its InternalFields
// array, otherwise the calculated fields are simply absent and the code still compiles. Of the 17
// models six have such fields, and only znqAuftrag and znqAtrpos set PrepareOnLoad; the others
// keep the default of the struct. znqImpAuftrag and znqImpAuftragNoData read the same table with
// the same three joins, but the second leaves out XMLDATA and DEFDATA, so a change to a join
// usually belongs in both.
const TModelDecl kModels[] = {
    {.Name = "znqAuftrag", .PrepareOnLoad = true, .Tables = kAuftragTables,
     .InternalFields = kAuftragInternalFields},
    {.Name = "znqQAtrBst", .Tables = kQAtrBstTables},
    {.Name = "znqAtrpos", .PrepareOnLoad = true, .Tables = kAtrposTables, .InternalFields = kAtrposInternalFields},
    {.Name = "znqQAtrpos", .Tables = kQAtrposTables},
    {.Name = "znqKunArt", .Tables = kKunArtTables, .InternalFields = kKunArtInternalFields},
    {.Name = "znqAtrposRueckstand", .Tables = kAtrposRueckstandTables,
     .InternalFields = kAtrposRueckstandInternalFields},
    {.Name = "znqQAtrposRueckstand", .Tables = kQAtrposRueckstandTables},
    {.Name = "znqAtrposMitRueckstand", .Tables = kAtrposMitRueckstandTables,
     .InternalFields = kAtrposMitRueckstandInternalFields},
    {.Name = "znqImpAuftrag", .Tables = kImpAuftragTables},
    {.Name = "znqImpAuftragNoData", .Tables = kImpAuftragNoDataTables},
    {.Name = "znqStSatz", .Tables = kStSatzTables},
    {.Name = "znqLieferart", .Tables = kLieferartTables},
    {.Name = "znqZahlweise", .Tables = kZahlweiseTables},
    {.Name = "znqDruckformular", .Tables = kDruckformularTables, .InternalFields = kDruckformularInternalFields},
    {.Name = "znqDruckformularPrinter", .Tables = kDruckformularPrinterTables},
    {.Name = "znqTBGrup", .Tables = kTBGrupTables},
    {.Name = "znqTextbaus", .Tables = kTextbausTables},
};

} // namespace

// This is the one name the file offers to the rest of the program. The caller gets a view, not a
// copy: it owns nothing, must not free anything, and cannot change the entries, as they are const.
// The view stays valid while the program runs, since the array behind it has static storage. The
// arrays are const rather than constexpr, so nothing here forces them to be filled at compile
// time; code that runs while other files' static objects are being constructed should therefore
// not rely on this list being ready. Repeated calls return the same entries in the same order.
std::span<const TModelDecl> DocumentModels()
{
    // The array turns into a span by itself, and the length comes from its type, 17 at present, so
    // a new entry needs no count to be adjusted. Only a pointer and a length are passed on. The
    // name kModels means the array of this file: models_mail.cpp has one with the same name, and
    // the two do not clash because each sits in the unnamed namespace of its own translation unit.
    // If both files were compiled as one unit, by including one in the other, the second
    // definition would be an error.
    return kModels;
}

} // namespace SchemaData
