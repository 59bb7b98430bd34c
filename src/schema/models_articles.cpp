// The query models of articles, prices, article groups, EAN codes, part lists, stock bookings, serial numbers,
// stores, stock per store and inventory lines.
// Tables, joins, fields in model order and calculated fields as data, one block per
// model; querymodels.cpp builds the TZNQuery objects from it.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// znqArtikel: table class TBaseArtikel, leaf class TArtikel.
const TModelTableDecl kArtikelTables[] = {
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Fields = "LFDNR, ARTIKELNR, BILD, BEMERKUNG, EKAUSLAND, EKEGOHNEID, EKEGMITID, EKKTO, ERLOESAUSLAND, "
       "ERLOESEGOHNEID, ERLOESEGMITID, ERLOESKTO, GEAENDERTAM, UMSATZMENGE, UMSATZ, PROVISION, GEWICHT, "
       "BESTELLMENGE, LETZTERVERKAUF, BESTANDDATUM, BESTANDMINDEST, BESTAND, VK4ABMENGE, VK3ABMENGE, "
       "VK2ABMENGE, VK4, VK3, VK2, VK1, VK1BRUTTO, EKPREIS, EKLETZTER, PREISEINHEIT, TEXT, BILDANZEIGE, "
       "RABATTGRUPPE, BEZEICHNUNG, STUECKLISTEGEWICHTUEBERN, STUECKLISTEVKUEBERN, STUECKLISTEEKUEBERN, "
       "PASSIVERARTIKEL, KTOVERWENDEN, GEAENDERTVON, STUECKLISTEBUCHEN, STUECKLISTEUEBERNEHMEN, STUECKLISTE, "
       "UMSATZFUEHREN, FREIFELD4, FREIFELD3, FREIFELD2, FREIFELD1, PROVISIONMOEGLICH, BESTANDFUEHREN, "
       "STEUERSATZ, MENGENEINHEIT, RESERVIERT, SERIENNRAKTIV, GARANTIEVERKAUFMONATE, GARANTIEEINKAUFMONATE, "
       "FREIFELD5, FREIFELD6, SHOPARTIKEL, TEXT2, TEXT3, TEXT4, LETZTEBESTELLUNGLFDNR, "
       "HAUPTARTIKELUEBERNEHMEN, HAUPTARTIKELPREISEUEBERN, STUECKLISTEPREISEUEBERN, LIEFERANTARTIKELNR, "
       "GRUPPELFDNR, LAGERLFDNR, SKONTIERBAR, VKGEAENDERTAM, BESTELLT, LIEFERANTLFDNR, ANGELEGTAM, "
       "ANGELEGTVON, MARK, KUNDENGRUPPELFDNR, SERNRGENMASKE, SERNRGENSTART, SERNRGENSTEP, EAN, EKMITTEL, "
       "SHOPID, VORLAGEAM, VORLAGEFUER, FREIFELD7, SUCHARTIKELNR, VK5, VK6, VK7, VK8, VK5ABMENGE, "
       "VK6ABMENGE, VK7ABMENGE, VK8ABMENGE, ART, LIEFERZEITTAGE, LIEFERZEITTEXT, VERPACKUNGSEINHEIT, "
       "BEZEICHNUNG2, BEZEICHNUNG3, BEZEICHNUNG4, SHOPREMOVE, SHOPREMOVED, SHOPHERSTELLERLINK, "
       "SHOPLIEFERSTATUS, SHOPSTARTSEITE, SHOPMETATITLE, SHOPMETADESCRIPTION, SHOPMETATAGS",
     .VirtualGetSet = "BESTAND"},
    {.TableName = "AUFTRAG",
     .Nickname = "Letzter Auftrag",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "LETZTEBESTELLUNGLFDNR", "AUFTRAG", "LFDNR"},
     .FillBack = 1,
     .Fields = "AUFTRAGNR, LFDNR",
     .Aliases = "AUFTRAGNR as LETZTEBESTELLUNGNR, LFDNR as ATRLFDNR"},
    {.TableName = "ARTGRUP",
     .Nickname = "Artikelgruppe",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "GRUPPELFDNR", "ARTGRUP", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, GRUPPE, ART",
     .Aliases = "LFDNR as GRPLFDNR, ART as GRPART"},
    {.TableName = "LAGER",
     .Nickname = "Lager",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "LAGERLFDNR", "LAGER", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, LAGER",
     .Aliases = "LFDNR as LGRLFDNR"},
    {.TableName = "ADRESSEN",
     .Nickname = "Lieferant",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "LIEFERANTLFDNR", "ADRESSEN", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR, SUCHBEGRIFF, NAME2",
     .Aliases = "LFDNR as LFRLFDNR, NR as LIEFERANTNR, SUCHBEGRIFF as LFRSUCHBEGRIFF, NAME2 as LFRNAME2"},
    {.TableName = "GRUPPEN",
     .Nickname = "Kundengruppe",
     .Prefix = "KGRP",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "KUNDENGRUPPELFDNR", "GRUPPEN", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, KURZBEZ"},
    {.TableName = "MARK",
     .Nickname = "Markierung",
     .Prefix = "MARK",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "LFDNR", "MARK", "MARTIKELLFDNR"},
     .JoinAddon = "MARK.BENUTZERKUERZEL=:MARKBENUTZERKUERZEL",
     .Fields = "LFDNR, BENUTZERKUERZEL, MARK, MARTIKELLFDNR"},
};
// Decimal(15, 6) leaves nine digits before the point, so the largest value is 999999999.999999.
// The entries are not uniform, and the differences count. Purpose is vzBTKVMenge for clcVERFUEGBAR
// and vzBTKVPreis for clcPLUS to clcPLUS4, while clcPLUS5 to clcPLUS8 set none and keep the
// default. Autonull is set from clcPLUS2 on, but not for clcVERFUEGBAR and clcPLUS. The first of
// the series has no number: it is clcPLUS and not clcPLUS1, so code that builds the names in a
// loop must treat 1 apart and append digits only for 2 to 8.
const TInternalFieldDecl kArtikelInternalFields[] = {
    {.FieldName = "clcVERFUEGBAR", .Type = Decimal(15, 6), .Purpose = vzBTKVMenge},
    {.FieldName = "clcPLUS", .Type = Decimal(15, 6), .Purpose = vzBTKVPreis},
    {.FieldName = "clcPLUS2", .Type = Decimal(15, 6), .Purpose = vzBTKVPreis, .Autonull = true},
    {.FieldName = "clcPLUS3", .Type = Decimal(15, 6), .Purpose = vzBTKVPreis, .Autonull = true},
    {.FieldName = "clcPLUS4", .Type = Decimal(15, 6), .Purpose = vzBTKVPreis, .Autonull = true},
    {.FieldName = "clcPLUS5", .Type = Decimal(15, 6), .Autonull = true},
    {.FieldName = "clcPLUS6", .Type = Decimal(15, 6), .Autonull = true},
    {.FieldName = "clcPLUS7", .Type = Decimal(15, 6), .Autonull = true},
    {.FieldName = "clcPLUS8", .Type = Decimal(15, 6), .Autonull = true},
};

// znqQArtikel: table class TBaseQArtikel, leaf class TQArtikel.
const TModelTableDecl kQArtikelTables[] = {
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Fields = "LFDNR, ARTIKELNR, BEZEICHNUNG, TEXT, TEXT2, TEXT3, TEXT4, GRUPPELFDNR, MENGENEINHEIT, PREISEINHEIT, "
       "EKPREIS, EKLETZTER, EKMITTEL, VK1BRUTTO, VK1, VK2, VK3, VK4, VK2ABMENGE, VK3ABMENGE, VK4ABMENGE, "
       "STEUERSATZ, BESTAND, BESTANDMINDEST, BESTANDFUEHREN, BESTANDDATUM, LETZTEBESTELLUNGLFDNR, "
       "LETZTERVERKAUF, BESTELLMENGE, RABATTGRUPPE, LIEFERANTLFDNR, LIEFERANTARTIKELNR, GEWICHT, PROVISION, "
       "PROVISIONMOEGLICH, FREIFELD1, FREIFELD2, FREIFELD3, FREIFELD4, FREIFELD5, FREIFELD6, UMSATZ, "
       "UMSATZMENGE, UMSATZFUEHREN, KTOVERWENDEN, ERLOESKTO, ERLOESEGMITID, ERLOESEGOHNEID, ERLOESAUSLAND, "
       "EKKTO, EKEGMITID, EKEGOHNEID, EKAUSLAND, PASSIVERARTIKEL, BEMERKUNG, BILD, BILDANZEIGE, STUECKLISTE, "
       "HAUPTARTIKELUEBERNEHMEN, STUECKLISTEUEBERNEHMEN, STUECKLISTEBUCHEN, HAUPTARTIKELPREISEUEBERN, "
       "STUECKLISTEPREISEUEBERN, STUECKLISTEEKUEBERN, STUECKLISTEVKUEBERN, STUECKLISTEGEWICHTUEBERN, "
       "LAGERLFDNR, RESERVIERT, BESTELLT, SERIENNRAKTIV, GARANTIEVERKAUFMONATE, GARANTIEEINKAUFMONATE, "
       "KUNDENGRUPPELFDNR, SHOPARTIKEL, GEAENDERTAM, GEAENDERTVON, ANGELEGTAM, ANGELEGTVON, VKGEAENDERTAM, "
       "MARK, SKONTIERBAR, SERNRGENMASKE, SERNRGENSTART, SERNRGENSTEP, EAN, SHOPID, VORLAGEAM, VORLAGEFUER, "
       "FREIFELD7, SUCHARTIKELNR, VK5, VK6, VK7, VK8, VK5ABMENGE, VK6ABMENGE, VK7ABMENGE, VK8ABMENGE, ART, "
       "LIEFERZEITTAGE, LIEFERZEITTEXT, VERPACKUNGSEINHEIT, BEZEICHNUNG2, BEZEICHNUNG3, BEZEICHNUNG4, "
       "SHOPREMOVE, SHOPREMOVED, SHOPHERSTELLERLINK, SHOPLIEFERSTATUS, SHOPSTARTSEITE, SHOPMETATITLE, "
       "SHOPMETADESCRIPTION, SHOPMETATAGS"},
};
// These are the same nine names, types and Autonull settings as in kArtikelInternalFields, in the
// same order, but no entry sets a Purpose. The two arrays are independent, so a field that both
// models should offer must be added to both, and a changed precision must be changed twice.
// znqQArtikel reads ARTIKEL alone, without the joins of znqArtikel. Code shared by the two models
// can therefore rely on the article's own columns, such as BESTAND, RESERVIERT and VK1 to VK8, but
// not on joined ones such as LAGER, LIEFERANTNR or the KGRP and MARK fields.
const TInternalFieldDecl kQArtikelInternalFields[] = {
    {.FieldName = "clcVERFUEGBAR", .Type = Decimal(15, 6)},
    {.FieldName = "clcPLUS", .Type = Decimal(15, 6)},
    {.FieldName = "clcPLUS2", .Type = Decimal(15, 6), .Autonull = true},
    {.FieldName = "clcPLUS3", .Type = Decimal(15, 6), .Autonull = true},
    {.FieldName = "clcPLUS4", .Type = Decimal(15, 6), .Autonull = true},
    {.FieldName = "clcPLUS5", .Type = Decimal(15, 6), .Autonull = true},
    {.FieldName = "clcPLUS6", .Type = Decimal(15, 6), .Autonull = true},
    {.FieldName = "clcPLUS7", .Type = Decimal(15, 6), .Autonull = true},
    {.FieldName = "clcPLUS8", .Type = Decimal(15, 6), .Autonull = true},
};

// znqArtikelpreise: table class TBaseArtikelpreise, leaf class TArtikelpreise.
const TModelTableDecl kArtikelpreiseTables[] = {
    {.TableName = "ARTIKELPREISE"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Nickname = "Adresse",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTIKELPREISE", "KUNLFRLFDNR", "ADR", "LFDNR"},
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
       "WOCHENSTUNDEN, URLAUBSTAGEIST, URLAUBSTAGESOLL, KRANKHEITSTAGE, EIGENEKDNR, AUSTRITT, FIXUM, GEBIET, "
       "STEUERAUSWEISEN, PROVISIONSBASIS, ABRECHNUNGSART, MINDESTBESTELLWERT, MINDERMENGENZUSCHLAG, BIC, "
       "IBAN, LIEFERZEITTAGE, LIEFERZEITTEXT"},
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Nickname = "Artikel",
     .Prefix = "ART",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTIKELPREISE", "ARTIKELLFDNR", "ART", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, ARTIKELNR, BEZEICHNUNG, TEXT, TEXT2, TEXT3, TEXT4, GRUPPELFDNR, MENGENEINHEIT, PREISEINHEIT, "
       "EKLETZTER, EKPREIS, VK1BRUTTO, VK1, VK2, VK3, VK4, VK2ABMENGE, VK3ABMENGE, VK4ABMENGE, STEUERSATZ, "
       "BESTAND, BESTANDMINDEST, BESTANDFUEHREN, BESTANDDATUM, LETZTEBESTELLUNGLFDNR, LETZTERVERKAUF, "
       "BESTELLMENGE, RABATTGRUPPE, LIEFERANTLFDNR, LIEFERANTARTIKELNR, GEWICHT, PROVISION, "
       "PROVISIONMOEGLICH, FREIFELD1, FREIFELD2, FREIFELD3, FREIFELD4, FREIFELD5, FREIFELD6, UMSATZ, "
       "UMSATZMENGE, UMSATZFUEHREN, KTOVERWENDEN, ERLOESKTO, ERLOESEGMITID, ERLOESEGOHNEID, ERLOESAUSLAND, "
       "EKKTO, EKEGMITID, EKEGOHNEID, EKAUSLAND, PASSIVERARTIKEL, BEMERKUNG, BILD, BILDANZEIGE, STUECKLISTE, "
       "HAUPTARTIKELUEBERNEHMEN, STUECKLISTEUEBERNEHMEN, STUECKLISTEBUCHEN, HAUPTARTIKELPREISEUEBERN, "
       "STUECKLISTEPREISEUEBERN, STUECKLISTEEKUEBERN, STUECKLISTEVKUEBERN, STUECKLISTEGEWICHTUEBERN, "
       "LAGERLFDNR, RESERVIERT, BESTELLT, SERIENNRAKTIV, GARANTIEVERKAUFMONATE, GARANTIEEINKAUFMONATE, "
       "SHOPARTIKEL, GEAENDERTAM, GEAENDERTVON, VKGEAENDERTAM, SKONTIERBAR, ANGELEGTAM, ANGELEGTVON, MARK, "
       "KUNDENGRUPPELFDNR, SERNRGENMASKE, SERNRGENSTART, SERNRGENSTEP, EAN, EKMITTEL, SHOPID"},
    // LFDNR becomes LFDNR_1 (the same column selected again)
    {.TableName = "ADRESSEN",
     .Aliasname = "MAB",
     .Nickname = "Vertreter",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ADR", "VERTRETERLFDNR", "MAB", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR",
     .Aliases = "NR as VERTRETERNR"},
    {.TableName = "ARTGRUP",
     .Nickname = "Artikelgruppe",
     .Prefix = "AGRP",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "GRUPPELFDNR", "ARTGRUP", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, GRUPPE"},
};

// znqArtgrup: table class TBaseArtgrup, leaf class TArtgrup.
const TModelTableDecl kArtgrupTables[] = {
    {.TableName = "ARTGRUP"},
};

// znqArtEAN: table class TBaseArtEAN, leaf class TArtEAN.
const TModelTableDecl kArtEANTables[] = {
    {.TableName = "ARTEAN"},
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Nickname = "Artikel",
     .Prefix = "ART",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTEAN", "ARTIKELLFDNR", "ART", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, ARTIKELNR, BEZEICHNUNG"},
};
// The field belongs to the EAN row and not to the joined article, hence no ART in its name. Its
// type holds at most 20 characters, so a longer status text needs a larger length here first. The
// article is joined by a left outer join: a code whose ARTIKELLFDNR finds no article still
// appears, with null in the joined LFDNR, ARTIKELNR and BEZEICHNUNG. Code that derives the status
// has to handle that row as well. No OrderBy is given, so the declaration names no columns that
// could stand in for the field when sorting.
const TInternalFieldDecl kArtEANInternalFields[] = {
    {.FieldName = "clcSTATUS", .Type = Varchar(20)},
};

// znqArtstlst: table class TBaseArtstlst, leaf class TArtstlst.
const TModelTableDecl kArtstlstTables[] = {
    {.TableName = "ARTSTLST"},
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Nickname = "Artikel",
     .Prefix = "ART",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTSTLST", "ARTIKELLFDNR", "ART", "LFDNR"},
     .FillBack = 1,
     .Fields = "BILD, BEMERKUNG, EKAUSLAND, EKEGOHNEID, EKEGMITID, EKKTO, ERLOESAUSLAND, ERLOESEGOHNEID, "
       "ERLOESEGMITID, ERLOESKTO, GEAENDERTAM, UMSATZMENGE, UMSATZ, PROVISION, GEWICHT, BESTELLMENGE, "
       "LETZTERVERKAUF, BESTANDDATUM, BESTANDMINDEST, BESTAND, VK4ABMENGE, VK3ABMENGE, VK2ABMENGE, VK4, VK3, "
       "VK2, VK1, VK1BRUTTO, EKPREIS, EKLETZTER, PREISEINHEIT, TEXT, BILDANZEIGE, RABATTGRUPPE, BEZEICHNUNG, "
       "STUECKLISTEGEWICHTUEBERN, STUECKLISTEVKUEBERN, STUECKLISTEEKUEBERN, PASSIVERARTIKEL, KTOVERWENDEN, "
       "GEAENDERTVON, STUECKLISTEBUCHEN, STUECKLISTEUEBERNEHMEN, STUECKLISTE, UMSATZFUEHREN, FREIFELD4, "
       "FREIFELD3, FREIFELD2, FREIFELD1, PROVISIONMOEGLICH, BESTANDFUEHREN, STEUERSATZ, MENGENEINHEIT, "
       "ARTIKELNR, RESERVIERT, SERIENNRAKTIV, GARANTIEVERKAUFMONATE, GARANTIEEINKAUFMONATE, FREIFELD5, "
       "FREIFELD6, SHOPARTIKEL, TEXT2, TEXT3, TEXT4, LFDNR, LETZTEBESTELLUNGLFDNR, HAUPTARTIKELUEBERNEHMEN, "
       "HAUPTARTIKELPREISEUEBERN, STUECKLISTEPREISEUEBERN, LIEFERANTARTIKELNR, GRUPPELFDNR, LAGERLFDNR, "
       "SKONTIERBAR, VKGEAENDERTAM, LIEFERANTLFDNR, BESTELLT, ANGELEGTAM, ANGELEGTVON, MARK, "
       "KUNDENGRUPPELFDNR, SERNRGENMASKE, SERNRGENSTART, SERNRGENSTEP, EAN, EKMITTEL, SHOPID, VK5, VK6, VK7, "
       "VK8, VK5ABMENGE, VK6ABMENGE, VK7ABMENGE, VK8ABMENGE, ART"},
    {.TableName = "LAGER",
     .Aliasname = "LGR",
     .Nickname = "Lager",
     .Prefix = "LGR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "LAGERLFDNR", "LGR", "LFDNR"},
     .FillBack = 1},
    {.TableName = "ADRESSEN",
     .Aliasname = "LFR",
     .Nickname = "Lieferant",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "LIEFERANTLFDNR", "LFR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR",
     .Aliases = "LFDNR as LFRLFDNR, NR as LIEFERANTNR"},
};
// Three of the four carry vzBTKVPreis; clcSUMGEWICHT, third in the list, carries vzBTKVMenge, so
// the Purpose cannot be copied blindly to a new entry. No entry sets Autonull. The article's
// prices and its GEWICHT come from ART, which is left joined through ARTIKELLFDNR, so they are
// null when that article does not exist. The fields exist only in znqArtstlst. znqArtstlstenth
// reads the same table ARTSTLST but joins the article through OARTIKELLFDNR and declares no
// calculated fields, so code working with both models must not ask the second one for them.
const TInternalFieldDecl kArtstlstInternalFields[] = {
    {.FieldName = "clcSUMEKPREIS", .Type = Decimal(15, 6), .Purpose = vzBTKVPreis},
    {.FieldName = "clcSUMVKPREIS", .Type = Decimal(15, 6), .Purpose = vzBTKVPreis},
    {.FieldName = "clcSUMGEWICHT", .Type = Decimal(15, 6), .Purpose = vzBTKVMenge},
    {.FieldName = "clcSUMERTRAG", .Type = Decimal(15, 6), .Purpose = vzBTKVPreis},
};

// znqArtstlstenth: table class TBaseArtstlstenth, leaf class TArtstlstenth.
const TModelTableDecl kArtstlstenthTables[] = {
    {.TableName = "ARTSTLST"},
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Nickname = "Artikel",
     .Prefix = "ART",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTSTLST", "OARTIKELLFDNR", "ART", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, ARTIKELNR, BILD, BEMERKUNG, EKAUSLAND, EKEGOHNEID, EKEGMITID, EKKTO, ERLOESAUSLAND, "
       "ERLOESEGOHNEID, ERLOESEGMITID, ERLOESKTO, GEAENDERTAM, UMSATZMENGE, UMSATZ, PROVISION, GEWICHT, "
       "BESTELLMENGE, LETZTERVERKAUF, BESTANDDATUM, BESTANDMINDEST, BESTAND, VK4ABMENGE, VK3ABMENGE, "
       "VK2ABMENGE, VK4, VK3, VK2, VK1, VK1BRUTTO, EKPREIS, EKLETZTER, PREISEINHEIT, TEXT, BILDANZEIGE, "
       "RABATTGRUPPE, BEZEICHNUNG, STUECKLISTEGEWICHTUEBERN, STUECKLISTEVKUEBERN, STUECKLISTEEKUEBERN, "
       "PASSIVERARTIKEL, KTOVERWENDEN, GEAENDERTVON, STUECKLISTEBUCHEN, STUECKLISTEUEBERNEHMEN, STUECKLISTE, "
       "UMSATZFUEHREN, FREIFELD4, FREIFELD3, FREIFELD2, FREIFELD1, PROVISIONMOEGLICH, BESTANDFUEHREN, "
       "STEUERSATZ, MENGENEINHEIT, RESERVIERT, SERIENNRAKTIV, GARANTIEVERKAUFMONATE, GARANTIEEINKAUFMONATE, "
       "FREIFELD5, FREIFELD6, SHOPARTIKEL, TEXT2, TEXT3, TEXT4, LETZTEBESTELLUNGLFDNR, "
       "HAUPTARTIKELUEBERNEHMEN, HAUPTARTIKELPREISEUEBERN, STUECKLISTEPREISEUEBERN, LIEFERANTARTIKELNR, "
       "GRUPPELFDNR, LAGERLFDNR, SKONTIERBAR, VKGEAENDERTAM, LIEFERANTLFDNR, BESTELLT, ANGELEGTAM, "
       "ANGELEGTVON, MARK, KUNDENGRUPPELFDNR, SERNRGENMASKE, SERNRGENSTART, SERNRGENSTEP, EAN, EKMITTEL, "
       "SHOPID, VK5, VK6, VK7, VK8, VK5ABMENGE, VK6ABMENGE, VK7ABMENGE, VK8ABMENGE, ART"},
    {.TableName = "LAGER",
     .Aliasname = "LGR",
     .Nickname = "Lager",
     .Prefix = "LGR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "LAGERLFDNR", "LGR", "LFDNR"},
     .FillBack = 1},
    {.TableName = "ADRESSEN",
     .Aliasname = "LFR",
     .Nickname = "Lieferant",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "LIEFERANTLFDNR", "LFR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR",
     .Aliases = "LFDNR as LFRLFDNR, NR as LIEFERANTNR"},
};

// znqArtbuch: table class TBaseArtbuch, leaf class TArtbuch.
const TModelTableDecl kArtbuchTables[] = {
    {.TableName = "ARTBUCH",
     .Fields = "LFDNR, ARTIKELLFDNR, BUCHUNGSART, BUCHUNGSDATUM, BEWEGUNG, BESTANDNEU, BESTANDLAGERNEU, EKPREIS, "
       "ANGELEGTAM, ANGELEGTVON, BEMERKUNG, LAGERLFDNR, LAGERLFDNRUMBUCHUNG, ATRBSTLFDNR, "
       "RESERVIERUNGSBEWEGUNG, RESERVIERTNEU"},
    // LFDNR becomes LFDNR_1 (the same column selected again)
    {.TableName = "LAGER",
     .Aliasname = "L",
     .Nickname = "Lager",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTBUCH", "LAGERLFDNR", "L", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, LAGER"},
    // LFDNR becomes LFDNR_2 (the same column selected again)
    {.TableName = "LAGER",
     .Aliasname = "LU",
     .Nickname = "Umbuchungslager",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTBUCH", "LAGERLFDNRUMBUCHUNG", "LU", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, LAGER",
     .Aliases = "LAGER as LAGERUMBUCHUNG"},
};

// znqArtsernr: table class TBaseArtsernr, leaf class TArtsernr.
// The conditions that select the serial numbers for each situation are added by the table class.
const TModelTableDecl kArtsernrTables[] = {
    {.TableName = "ARTSERNR",
     .Fields = "LFDNR, ARTIKELLFDNR, SERIENNR, ATRPOSLFDNR, DATUMVERKAUF, DATUMEINKAUF, FREIFELD1, FREIFELD2, "
       "GEAENDERTAM, GEAENDERTVON, GARANTIEVERKAUF, GARANTIEEINKAUF, ARTBUCHLFDNR, KUNDENLFDNR, "
       "LIEFERANTENLFDNR, BSTPOSLFDNR, LAGERLFDNR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "KUN",
     .Nickname = "Kunde",
     .Prefix = "KUN",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTSERNR", "KUNDENLFDNR", "KUN", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, VORNAME, NAME, NR, NAME2, LAND, PLZ, ORT, STRASSE"},
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Nickname = "Artikel",
     .Prefix = "ART",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTSERNR", "ARTIKELLFDNR", "ART", "LFDNR"},
     .FillBack = 1,
     .Fields = "BEZEICHNUNG, LFDNR, ARTIKELNR"},
    {.TableName = "ATRPOS",
     .Aliasname = "APOS",
     .Nickname = "Auftragsposition",
     .Prefix = "APOS",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTSERNR", "ATRPOSLFDNR", "APOS", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGLFDNR, LAGERLFDNR"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Nickname = "Auftrag",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"APOS", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "LFR",
     .Nickname = "Lieferant",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTSERNR", "LIEFERANTENLFDNR", "LFR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, VORNAME, NAME, NR, NAME2",
     .Aliases = "LFDNR as LFRLFDNR, VORNAME as LFRVORNAME, NAME as LFRNAME, NR as LIEFERANTNR, NAME2 as LFRNAME2"},
    {.TableName = "ATRPOS",
     .Aliasname = "BPOS",
     .Nickname = "Bestellposition",
     .Prefix = "BPOS",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTSERNR", "BSTPOSLFDNR", "BPOS", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGLFDNR"},
    {.TableName = "AUFTRAG",
     .Aliasname = "BST",
     .Nickname = "Bestellung",
     .Prefix = "BST",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"BPOS", "AUFTRAGLFDNR", "BST", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR"},
    {.TableName = "LAGER",
     .Aliasname = "LGR",
     .Nickname = "Lager",
     .Prefix = "LGR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ARTSERNR", "LAGERLFDNR", "LGR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, LAGER"},
};

// znqLager: table class TBaseLager, leaf class TLager.
const TModelTableDecl kLagerTables[] = {
    {.TableName = "LAGER"},
};

// znqLagerBestand: table class TBaseLagerBestand, leaf class TLagerBestand.
const TModelTableDecl kLagerBestandTables[] = {
    {.TableName = "LAGERBESTAND",
     .Fields = "LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, "
       "BESTANDMINDEST"},
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Nickname = "Artikel",
     .Prefix = "ART",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"LAGERBESTAND", "ARTIKELLFDNR", "ART", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, ARTIKELNR, BEZEICHNUNG, EKPREIS, EKMITTEL, PREISEINHEIT, SUCHARTIKELNR"},
    {.TableName = "LAGER",
     .Aliasname = "LGR",
     .Nickname = "Lager",
     .Prefix = "LGR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"LAGERBESTAND", "LAGERLFDNR", "LGR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, LAGER"},
};
// The model has the stock of one store in LAGERBESTAND.BESTAND, while EKPREIS, EKMITTEL and
// PREISEINHEIT come from the joined article. If ARTIKELLFDNR finds no article, the left outer join
// leaves these three null although BESTAND is there, so a calculation has to decide what such a
// row is worth. Decimal(15, 6) keeps six decimals and ends at 999999999.999999; a value of one
// thousand million no longer fits. znqInventur declares a field of the same name and type in its
// own array, and a change of precision here does not carry over to it.
const TInternalFieldDecl kLagerBestandInternalFields[] = {
    {.FieldName = "clcWARENWERT", .Type = Decimal(15, 6)},
};

// znqInventur: table class TBaseInventur, leaf class TInventur.
const TModelTableDecl kInventurTables[] = {
    {.TableName = "INVENTUR"},
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Nickname = "Artikel",
     .Prefix = "ART",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"INVENTUR", "ARTIKELLFDNR", "ART", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, ARTIKELNR, BEZEICHNUNG, GRUPPELFDNR, EAN, BESTAND, EKPREIS, SUCHARTIKELNR, PREISEINHEIT, "
       "EKMITTEL"},
    {.TableName = "ARTGRUP",
     .Aliasname = "AGRP",
     .Nickname = "Artikelgruppe",
     .Prefix = "AGRP",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ART", "GRUPPELFDNR", "AGRP", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, GRUPPE"},
    {.TableName = "LAGER",
     .Aliasname = "LGR",
     .Nickname = "Lager",
     .Prefix = "LGR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"INVENTUR", "LAGERLFDNR", "LGR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, LAGER"},
};
// clcDIFFERENZ needs a signed type, since a difference can fall on either side of zero, and
// Decimal provides one. clcWARENWERT has the name and type of the field in
// kLagerBestandInternalFields, but its row has other sources: here the main table is INVENTUR, and
// ART.BESTAND is the article's stock and not that of the store in LAGERLFDNR. Neither entry sets a
// Purpose, Autonull or OrderBy. The article is left joined, so its BESTAND, EKPREIS, EKMITTEL and
// PREISEINHEIT are null for a line without a matching article.
const TInternalFieldDecl kInventurInternalFields[] = {
    {.FieldName = "clcDIFFERENZ", .Type = Decimal(15, 6)},
    {.FieldName = "clcWARENWERT", .Type = Decimal(15, 6)},
};

// Table order inside the referenced arrays matters. A join may use only aliases that come before
// it: in znqArtsernr, ATR needs APOS and BST needs BPOS. In znqArtbuch the order also decides
// which store gets LFDNR_1 and which LFDNR_2, so swapping L and LU would silently exchange them.
// In znqArtikel, the user condition on MARK belongs to the join: if users AB and CD both marked
// article 12, AB sees it once, and unmarked articles stay in the result. As a WHERE condition it
// would drop them. The parameter MARKBENUTZERKUERZEL needs a value before the query is opened.
const TModelDecl kModels[] = {
    {.Name = "znqArtikel", .PrepareOnLoad = true, .Tables = kArtikelTables,
     .InternalFields = kArtikelInternalFields},
    {.Name = "znqQArtikel", .Tables = kQArtikelTables, .InternalFields = kQArtikelInternalFields},
    {.Name = "znqArtikelpreise", .Tables = kArtikelpreiseTables},
    {.Name = "znqArtgrup", .Tables = kArtgrupTables},
    {.Name = "znqArtEAN", .Tables = kArtEANTables, .InternalFields = kArtEANInternalFields},
    {.Name = "znqArtstlst", .Tables = kArtstlstTables, .InternalFields = kArtstlstInternalFields},
    {.Name = "znqArtstlstenth", .Tables = kArtstlstenthTables},
    {.Name = "znqArtbuch", .Tables = kArtbuchTables},
    {.Name = "znqArtsernr", .Tables = kArtsernrTables},
    {.Name = "znqLager", .Tables = kLagerTables},
    {.Name = "znqLagerBestand", .Tables = kLagerBestandTables, .InternalFields = kLagerBestandInternalFields},
    {.Name = "znqInventur", .Tables = kInventurTables, .InternalFields = kInventurInternalFields},
};

} // namespace

// This is the counterpart of AddressModels for the article side and the only access to this
// kModels, which the unnamed namespace hides from other files. The span points at constant data
// that lives as long as the program, so a caller may keep it, or keep pointers to single models,
// without copying. The elements are const, so settings that change at run time belong in the
// objects built from them and not in this table. A call from the static initialiser of another
// file would depend on initialisation order unless the table is constant-initialised.
std::span<const TModelDecl> ArticleModels()
{
    // The span takes its length from the array type, 12 models here, so there is no separate count
    // to maintain when a row is added or removed. This works because kModels is declared as an
    // array in this file; a plain pointer would not carry the length. The array lies at namespace
    // scope, so the returned view does not dangle. Moved into the function as an ordinary local
    // variable, it would be gone on return.
    return kModels;
}

} // namespace SchemaData
