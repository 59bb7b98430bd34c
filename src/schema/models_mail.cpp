// The query models of the mail product, the calendar, the call log, campaigns and the marketplace.
// Tables, joins, fields in model order and calculated fields as data, one block per
// model; querymodels.cpp builds the TZNQuery objects from it.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// znqEMails: no table class in this program.
const TModelTableDecl kEMailsTables[] = {
    {.TableName = "EMAILS",
     .Fields = "BEMERKUNG, DATUMUMLEITUNG, DATUMWEITERLEITUNG, DATUMANTWORT, GEAENDERTAM, ANGELEGTAM, GESENDETAM, "
       "ANLAGEN, SENDENAM, FLAG, KOPFZEILEN, BCC, CC, AN, ANTWORTTEXTFARBE, MAILTYP, LFDNRUMLEITUNG, "
       "LFDNRWEITERLEITUNG, LFDNRANTWORT, LFDNRURSPRUNG, KONTOLFDNR, BENUTZERLFDNR, ORDNERLFDNR, LFDNR, "
       "SPEICHERNINORDNER, UIDLLFDNR, ORDNER, MESSAGEID, GESPERRT, PRIVAT, FEHLER, GEAENDERTVON, "
       "ANGELEGTVON, GELESEN, BESTAETIGUNG, FORMAT, VERTRAULICHKEIT, PRIORITAET, BETREFF, ANTWORTADRESSE, "
       "VON, INTERNSENDEN, SPAM, TEXT, TEXTALTERN, ANLAGENFLAG, STAMMLFDNR, ADRESSENFLAG, SORTAN, SORTCC, "
       "SORTBCC, WERBEAKTIONENLFDNR, JAHR, MONAT, WOCHE, INTERN, DAUER, ANLASS"},
};
// Six of the nine fields are integers and three are text, and none names a column for sorting.
// EMAILS is the only table of this model and holds just BENUTZERLFDNR for the user, so the values
// for clcBenutzerVornameName and clcBENUTZERKUERZEL are not in the row and need a lookup
// elsewhere; znqTexte, in contrast, joins BENUTZER. The names are plain strings, so after a rename
// the compiler will not point to code that still uses the old one.
const TInternalFieldDecl kEMailsInternalFields[] = {
    {.FieldName = "clcPRIORITY", .Type = Integer},
    {.FieldName = "clcMAILTYPE", .Type = Integer},
    {.FieldName = "clcMSGFLAG", .Type = Integer},
    {.FieldName = "clcATTACHMENTS", .Type = Integer},
    {.FieldName = "clcMEMO", .Type = Integer},
    {.FieldName = "clcADDRESS", .Type = Integer},
    {.FieldName = "clcTREE_ROOT", .Type = Varchar(255)},
    {.FieldName = "clcBenutzerVornameName", .Type = Varchar(61)},
    {.FieldName = "clcBENUTZERKUERZEL", .Type = Varchar(3)},
};

// znqEMailsLfdnr: no table class in this program.
const TModelTableDecl kEMailsLfdnrTables[] = {
    {.TableName = "EMAILS", .Fields = "LFDNR"},
};

// znqEMailsZuord: no table class in this program.
const TModelTableDecl kEMailsZuordTables[] = {
    {.TableName = "EMAILSZUORD"},
};

// znqMailID: no table class in this program.
const TModelTableDecl kMailIDTables[] = {
    {.TableName = "MAILID",
     .Fields = "ANGELEGTAM, LFDNR, BENUTZERLFDNR, UIDL, EINGANGSERVER, EINGANGKTONAME, NACHLADEN, LOESCHEN"},
};

// znqMailbaum: no table class in this program.
const TModelTableDecl kMailbaumTables[] = {
    {.TableName = "MAILBAUM"},
};
// MAILBAUM is read without a join, so no EMAILS row stands beside a folder from which the two
// counters could be read directly. clcTREESORT is text of at most 20 characters, and text compares
// character by character: a number placed in it sorts correctly only when padded to a fixed width,
// since "10" comes before "9" but "09" comes before "10". None of the four names a database column
// for sorting.
const TInternalFieldDecl kMailbaumInternalFields[] = {
    {.FieldName = "clcMAILSTOTAL", .Type = Integer},
    {.FieldName = "clcMAILSUNREAD", .Type = Integer},
    {.FieldName = "clcTREEIMAGE", .Type = Integer},
    {.FieldName = "clcTREESORT", .Type = Varchar(20)},
};

// znqAnlagen: no table class in this program.
const TModelTableDecl kAnlagenTables[] = {
    {.TableName = "ANLAGEN", .Fields = "DATEN, TYP, LFDNR, SPEICHERUNG, DATEINAME, PSUM"},
};

// znqAnlagenzuord: no table class in this program.
const TModelTableDecl kAnlagenzuordTables[] = {
    {.TableName = "ANLAGENZUORD"},
    {.TableName = "ANLAGEN",
     .Prefix = "ANL",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"ANLAGENZUORD", "ANLAGELFDNR", "ANLAGEN", "LFDNR"},
     .FillBack = 1,
     .Fields = "DATEN, TYP, LFDNR, SPEICHERUNG, DATEINAME, PSUM"},
};

// znqQAnlagenZuord: no table class in this program.
const TModelTableDecl kQAnlagenZuordTables[] = {
    {.TableName = "ANLAGENZUORD"},
};

// znqMailKonten: no table class in this program.
const TModelTableDecl kMailKontenTables[] = {
    {.TableName = "MAILKONTEN",
     .Fields = "LFDNR, BENUTZERLFDNR, KONTONAME, STANDARD, AKTIV, LFDNRORDNEREINGANG, NAME, EMAILADRESSE, "
       "ANTWORTADRESSE, EINGANGSERVER, EINGANGKTONAME, EINGANGPASSWORT, EINGANGAUTHTYP, EINGANGTYP, "
       "EINGANGANSCHLUSSNR, AUSGANGSERVER, AUSGANGKTONAME, AUSGANGPASSWORT, AUSGANGAUTHTYP, "
       "AUSGANGANSCHLUSSNR, VERBINDUNG, MAXDOWNLOADGROESSE, MAXDOWNLOADPRUEFEN, LESEKOPFWENNZUGROSS, "
       "LOESCHEZUGROSSEMAIL, NACHDOWNLOADLOESCHEN, NURKOPFZEILEN, DOWNLOADAM, DOWNLOADVON, "
       "DOWNLOADZAEHLERSESSIONS, DOWNLOADZAEHLEREMAILS, INTERNSENDEN, ZEITLIMIT, NICHTERNEUTLADEN, PRIVAT, "
       "POS, EINGANGSSLMODUS, EINGANGSSLVERIFYMETH, AUSGANGSSLMODUS, AUSGANGSSLVERIFYMETH"},
};

// znqTexte: no table class in this program.
const TModelTableDecl kTexteTables[] = {
    {.TableName = "TEXTE",
     .Fields = "LFDNR, BENUTZERLFDNR, BETREFF, BEZEICHNUNG, ORDNER, NURLESEN, PRIVAT, TEXTUNFORMATIERT, "
       "TEXTFORMATIERT, ANLAGEN, GEAENDERTVON, GEAENDERTAM, VERWENDET, ZULETZTVERWENDET, ANGELEGTAM, "
       "ANGELEGTVON"},
    {.TableName = "BENUTZER",
     .Prefix = "BEN",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"TEXTE", "BENUTZERLFDNR", "BENUTZER", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, KUERZEL, ISADMIN, VORNAME, NAME"},
};
// ClcTreeRoot is the only field in this file with an OrderBy: the database sorts by the stored
// ORDNER in its place. ORDNER carries no table name, which works while just one table of the query
// has such a column; joining another that has it would make the name ambiguous, and it would have
// to become TEXTE.ORDNER. VORNAME and NAME of the user come with the BEN join, but are null when
// BENUTZERLFDNR finds no user. Note the capital C, and the spelling clcTREE_ROOT in znqEMails.
const TInternalFieldDecl kTexteInternalFields[] = {
    {.FieldName = "clcATTACHMENTS", .Type = Integer},
    {.FieldName = "clcBPTYPE", .Type = Integer},
    {.FieldName = "clcBenutzerVornameName", .Type = Varchar(61)},
    {.FieldName = "ClcTreeRoot", .Type = Varchar(255), .OrderBy = "ORDNER"},
};

// znqTextlist: no table class in this program.
const TModelTableDecl kTextlistTables[] = {
    {.TableName = "TEXTLIST"},
};

// znqSpamlist: no table class in this program.
const TModelTableDecl kSpamlistTables[] = {
    {.TableName = "SPAMLIST"},
};

// znqMailregeln: no table class in this program.
const TModelTableDecl kMailregelnTables[] = {
    {.TableName = "MAILREGELN"},
};
// One text of up to 120 characters per rule, so whatever composes it has to keep within that
// length. The filter rows are not joined to the rule: MAILREGELFLT has a model of its own, with
// REGELLFDNR and POS among its columns. A join here would return a rule with three matching filter
// rows three times. As MAILREGELN is given without a field list, its columns cannot be read off
// this block.
const TInternalFieldDecl kMailregelnInternalFields[] = {
    {.FieldName = "ClcAction", .Type = Varchar(120)},
};

// znqMailregelFlt: no table class in this program.
const TModelTableDecl kMailregelFltTables[] = {
    {.TableName = "MAILREGELFLT",
     .Fields = "LFDNR, REGELLFDNR, SCHLUESSEL, WERT, POS, VERKNUEPFUNG, GEAENDERTAM, GEAENDERTVON, VERGLEICH"},
};
// Both texts exist beside the stored SCHLUESSEL, WERT and VERGLEICH and do not replace them, so
// conditions in SQL have to use the stored columns; the database does not know the Clc names. The
// limits differ, 60 characters for the first and 80 for the second. These two names have an
// underscore after the prefix, which the other calculated fields in this file do not, so copy the
// spelling exactly.
const TInternalFieldDecl kMailregelFltInternalFields[] = {
    {.FieldName = "Clc_Keys", .Type = Varchar(60)},
    {.FieldName = "Clc_Values", .Type = Varchar(80)},
};

// znqSXPProtokoll: no table class in this program.
const TModelTableDecl kSXPProtokollTables[] = {
    {.TableName = "SXPPROTOKOLL",
     .Fields = "LFDNR, ANRUFART, TELEFONNUMMER, ZUGEORDNET, ANGENOMMEN, WEITERGELEITET, ADRESSENLFDNR, "
       "ANSPRECHLFDNR, ANGELEGTAM, ANGELEGTVON, DAUER, BENUTZERLFDNR, DATUM"},
    {.TableName = "ADRESSEN",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"SXPPROTOKOLL", "ADRESSENLFDNR", "ADRESSEN", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR"},
};

// znqEventItems: no table class in this program.
const TModelTableDecl kEventItemsTables[] = {
    {.TableName = "EVENTITEMS"},
    {.TableName = "EVENTDETAILS",
     .Aliasname = "EVD",
     .Prefix = "EVD",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"EVENTITEMS", "EVENTID", "EVD", "EVENTID"},
     .FillBack = 1,
     .Key = "EVENTID",
     .Fields = "EVENTID, RESOURCEID, SUBJECT, LOCATION, STARTDATE, STARTTIME, ENDDATE, ENDTIME, DUEDATE, PRIVATE, "
       "CREATEDBY, CREATEDON, OWNEDBY, PERCENTCOMPLETE, STATUS, EVENTTYPENAME, CONTACT, BACKCOLOR, "
       "FONTCOLOR, FONTSTYLE, FONTSIZE, PRIORITY, ICONINDEX, EVENTKIND, ALARMFILENAME, DONE, ALARMLEADINDEX, "
       "REMINDER, REMINDERTIME, REMINDERDATE, SHOWTIMEAS, CATEGORYINDEX, ALLDAY, RECURRENCEID, "
       "EXCEPTIONFIELDS, SHAREID, ATTACHMENTS, EVENTCODE, EXCLUSIVE, ISMASTERRECUREVENT, STARTDATETIME, "
       "ENDDATETIME, ISHOLIDAY, READONLY, VISIBLE, PLAYALARMFILE, RUNFILENAME, NOTESBACKCOLOR, "
       "DURATIONMINUTES, CONTACTID, NOTES, MULTIAPPTID, CHANGEDBY, CHANGEDON, AP, FREIFELD2, FREIFELD1, "
       "FREIFELD3, NAME, CATEGORY, LFDNR"},
};

// znqResources: no table class in this program.
const TModelTableDecl kResourcesTables[] = {
    {.TableName = "RESOURCES"},
};

// znqRecurDefs: no table class in this program.
const TModelTableDecl kRecurDefsTables[] = {
    {.TableName = "RECURDEFS_32"},
};

// znqTimeBlocks: no table class in this program.
const TModelTableDecl kTimeBlocksTables[] = {
    {.TableName = "TIMEBLOCKS", .Key = "TIMEBLOCKID"},
};

// znqKalenderzuord: no table class in this program.
const TModelTableDecl kKalenderzuordTables[] = {
    {.TableName = "KALENDERZUORD",
     .Fields = "RESOURCEID, BENUTZERLFDNR, KALANWENDGRPID, NURLESEN, ANGELEGTAM, GEAENDERTAM, ERINNERUNG, "
       "OFFHRSCOLOR, DAYHRSCOLOR, TITLECOLOR, APPTCOLOR, ANGELEGTVONLFDNR, LFDNR"},
    {.TableName = "RESOURCES",
     .Aliasname = "RES",
     .Prefix = "RES",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"KALENDERZUORD", "RESOURCEID", "RES", "RESOURCEID"},
     .FillBack = 1,
     .Key = "RESOURCEID",
     .Except = "LFDNR"},
};

// znqWerbeAktionen: no table class in this program.
const TModelTableDecl kWerbeAktionenTables[] = {
    {.TableName = "WERBEAKTIONEN",
     .Fields = "LFDNR, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, BEZEICHNUNG, PROGRAMMAKTION, ZIELGRUPPE, "
       "BENUTZERLFDNR, MEDIACODE, BEMERKUNG, OPTIONEN, EMAILLFDNR, DOKUMENT, ART, ANLASS, INTERVALL, "
       "VORLAGEAM, VORLAGEFUER, ZULETZTAUSGEFUEHRTAM, ZULETZTAUSGEFUEHRTVON"},
};

// znqWerbeAdressProtokoll: no table class in this program.
const TModelTableDecl kWerbeAdressProtokollTables[] = {
    {.TableName = "WERBEADRESSPROTOKOLL",
     .Fields = "LFDNR, ADRESSELFDNR, ANSPRECHLFDNR, VORNAME, NAME, EMAIL, SERIENEMAILSPERRE, SERIENBRIEFSPERRE, "
       "AUFTRAGSSPERRE, TELEFONAKQUISESPERRE, ART, ANREDE, TITEL, NAME2, NAME3, STRASSE, LAND, PLZ, ORT, "
       "TELEFON1, TELEFON2, TELEFON3, FAX, UMSATZ, POSTANSCHRIFT, WERBESESSIONSLFDNR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "ADR",
     .Prefix = "ADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"WERBEADRESSPROTOKOLL", "ADRESSELFDNR", "ADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR"},
};

// znqWerbeSessions: no table class in this program.
const TModelTableDecl kWerbeSessionsTables[] = {
    {.TableName = "WERBESESSIONS"},
};

// znqEBayArtikel: no table class in this program.
const TModelTableDecl kEBayArtikelTables[] = {
    {.TableName = "EBAYARTIKEL",
     .Fields = "LFDNR, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, AUKTIONSART, ARTIKELLFDNR, ARTIKELNR, "
       "ARTIKELBEZEICHNUNG, UNTERTITEL, LAUFZEIT, SOFORTUNDNEU, PRIVATELISTING, NURPAYPAL, KATEGORIE1, "
       "KATEGORIE2, STARTPREIS, SOFORTKAUFPREIS, MENGE, MENGEPROPOSTEN, ARTIKELBESCHREIBUNG, VIART1, VIART2, "
       "VIART3, VIPREIS1, VIPREIS2, VIPREIS3, VIWAPREIS1, VIWAPREIS2, VIWAPREIS3, VAART1, VAART2, VAART3, "
       "VAPREIS1, VAPREIS2, VAPREIS3, VAWAPREIS1, VAWAPREIS2, VAWAPREIS3, VAAN1, VAAN2, VAAN3, "
       "EINSTELLGEBUEHR, MENGEALSPOSTEN, VERSANDRABATT, ZAHLUNGSHINWEISE, RUECKNAHMEANGABEN, "
       "ZAHLUNGSMETHODEN, ZMPAYPAL, VERSANDART, VERSANDLIEFERORT, GELDZURUECK, STANDORTLAND, STANDORTPLZ, "
       "STANDORTTEXT, STANDORTORTANGABE, ATTRIBUT1, ZUSATZOPTIONEN, MENGEVERKAUFT, HITCOUNTER, REGION, "
       "EBAYID, STARTZEIT, ENDZEIT, MENGEBEZAHLT, RESERVIERT, ATTRIBUT2, STATUS, BEMERKUNG, EINSTELLENAM, "
       "FEHLERTEXT, MENGEZAHLUNGERHALTEN, THEMEID, LAYOUTID, THEMEGROUPID, SHOPKATEGORIE1, SHOPKATEGORIE2"},
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Prefix = "ART",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"EBAYARTIKEL", "ARTIKELLFDNR", "ART", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, ARTIKELNR, BEZEICHNUNG, EKPREIS, EKMITTEL, VK1BRUTTO, VK1, SUCHARTIKELNR"},
};
// STATUS and AUKTIONSART are also stored columns of EBAYARTIKEL, and the clc prefix is what keeps
// the text fields from having the same names as these. clcRESTZEIT has no stored counterpart in
// the list; the row offers STARTZEIT and ENDZEIT. All three are text without an OrderBy, so
// sorting belongs on the stored columns. ARTIKELNR exists in both joined tables, and the prefix
// ART tells the article's own number from the one kept with the listing.
const TInternalFieldDecl kEBayArtikelInternalFields[] = {
    {.FieldName = "clcSTATUS", .Type = Varchar(25)},
    {.FieldName = "clcRESTZEIT", .Type = Varchar(30)},
    {.FieldName = "clcAUKTIONSART", .Type = Varchar(15)},
};

// znqEBayVerkaeufe: no table class in this program.
const TModelTableDecl kEBayVerkaeufeTables[] = {
    {.TableName = "EBAYVERKAEUFE",
     .Fields = "LFDNR, ANGELEGTAM, ANGELEGTVON, GEAENDERTAM, GEAENDERTVON, EBAYARTIKELLFDNR, AUFTRAGLFDNR, MENGE, "
       "USERID, EPREIS, KAUFDATUM, TRANSACTIONID, BEZAHLT, REGADRNAME, REGADRSTRASSE, REGADRLAND, REGADRPLZ, "
       "REGADRORT, LFRADRNAME, LFRADRSTRASSE, LFRADRLAND, LFRADRPLZ, LFRADRORT, LETZTERSTATUS, EMAIL, "
       "REGADRTELEFON, LFRADRTELEFON, REGADRLFDNR, LFRADRLFDNR, VERSANDKOSTEN, RESERVIERT, VERSANDART, "
       "REGADRCOMPANYNAME, LFRADRCOMPANYNAME, VERSCHICKT, BEWERTUNGERHALTEN, BEWERTET, BEMERKUNG, ZAHLWEISE, "
       "REGADRSTATUS, LFRADRSTATUS, ZAHLUNGERHALTEN, KONTOBUCHUNGENLFDNR"},
    {.TableName = "AUFTRAG",
     .Aliasname = "ATR",
     .Prefix = "ATR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"EBAYVERKAEUFE", "AUFTRAGLFDNR", "ATR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, AUFTRAGNR, ERLEDIGT"},
    {.TableName = "ADRESSEN",
     .Aliasname = "KADR",
     .Prefix = "KADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"EBAYVERKAEUFE", "REGADRLFDNR", "KADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR"},
    {.TableName = "ADRESSEN",
     .Aliasname = "LADR",
     .Prefix = "LADR",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"EBAYVERKAEUFE", "LFRADRLFDNR", "LADR", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, NR"},
    {.TableName = "EBAYARTIKEL",
     .Aliasname = "EART",
     .Prefix = "EART",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"EBAYVERKAEUFE", "EBAYARTIKELLFDNR", "EART", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, EBAYID, ARTIKELLFDNR, ARTIKELBEZEICHNUNG, UNTERTITEL, MENGEALSPOSTEN, MENGEPROPOSTEN"},
    {.TableName = "ARTIKEL",
     .Aliasname = "ART",
     .Prefix = "ART",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"EART", "ARTIKELLFDNR", "ART", "LFDNR"},
     .FillBack = 1,
     .Fields = "LFDNR, ARTIKELNR, BEZEICHNUNG, SUCHARTIKELNR"},
};
// Only names and types are fixed here; how clcGPREISFULL is worked out is not part of the
// declaration. The two status texts stand beside the stored REGADRSTATUS and LFRADRSTATUS. The ART
// join goes through EART, not through the sale, so EART has to be listed first. If
// EBAYARTIKELLFDNR is empty, EART finds no row, its ARTIKELLFDNR is null and ART stays null as
// well, yet the sale is still returned. ADRESSEN is joined twice, as KADR and LADR, each by its
// own number.
const TInternalFieldDecl kEBayVerkaeufeInternalFields[] = {
    {.FieldName = "clcGPREISFULL", .Type = Decimal(15, 6)},
    {.FieldName = "clcREGADRSTATUS", .Type = Varchar(20)},
    {.FieldName = "clcLFRADRSTATUS", .Type = Varchar(20)},
};

// Of the 25 models seven have calculated fields, and none sets PrepareOnLoad. Some tables are
// offered in two widths: znqEMailsLfdnr reads just the record number of EMAILS, and
// znqQAnlagenZuord reads the assignments without the ANLAGEN join, through which znqAnlagenzuord
// also fetches the DATEN column. Mind the spelling of these two, one with a small z and one with a
// capital. Where a table block gives a Key, such as TIMEBLOCKID for TIMEBLOCKS, it names a column
// other than LFDNR; the other blocks leave Key at its default.
const TModelDecl kModels[] = {
    {.Name = "znqEMails", .Tables = kEMailsTables, .InternalFields = kEMailsInternalFields},
    {.Name = "znqEMailsLfdnr", .Tables = kEMailsLfdnrTables},
    {.Name = "znqEMailsZuord", .Tables = kEMailsZuordTables},
    {.Name = "znqMailID", .Tables = kMailIDTables},
    {.Name = "znqMailbaum", .Tables = kMailbaumTables, .InternalFields = kMailbaumInternalFields},
    {.Name = "znqAnlagen", .Tables = kAnlagenTables},
    {.Name = "znqAnlagenzuord", .Tables = kAnlagenzuordTables},
    {.Name = "znqQAnlagenZuord", .Tables = kQAnlagenZuordTables},
    {.Name = "znqMailKonten", .Tables = kMailKontenTables},
    {.Name = "znqTexte", .Tables = kTexteTables, .InternalFields = kTexteInternalFields},
    {.Name = "znqTextlist", .Tables = kTextlistTables},
    {.Name = "znqSpamlist", .Tables = kSpamlistTables},
    {.Name = "znqMailregeln", .Tables = kMailregelnTables, .InternalFields = kMailregelnInternalFields},
    {.Name = "znqMailregelFlt", .Tables = kMailregelFltTables, .InternalFields = kMailregelFltInternalFields},
    {.Name = "znqSXPProtokoll", .Tables = kSXPProtokollTables},
    {.Name = "znqEventItems", .Tables = kEventItemsTables},
    {.Name = "znqResources", .Tables = kResourcesTables},
    {.Name = "znqRecurDefs", .Tables = kRecurDefsTables},
    {.Name = "znqTimeBlocks", .Tables = kTimeBlocksTables},
    {.Name = "znqKalenderzuord", .Tables = kKalenderzuordTables},
    {.Name = "znqWerbeAktionen", .Tables = kWerbeAktionenTables},
    {.Name = "znqWerbeAdressProtokoll", .Tables = kWerbeAdressProtokollTables},
    {.Name = "znqWerbeSessions", .Tables = kWerbeSessionsTables},
    {.Name = "znqEBayArtikel", .Tables = kEBayArtikelTables, .InternalFields = kEBayArtikelInternalFields},
    {.Name = "znqEBayVerkaeufe", .Tables = kEBayVerkaeufeTables, .InternalFields = kEBayVerkaeufeInternalFields},
};

} // namespace

// The counterpart of DocumentModels() with the same contract: a read-only view of static data that
// the caller neither owns nor frees. The entries keep the order of the array. Callers that need
// the whole schema have to ask for both lists, as neither function includes the other's models.
// The same limit applies as there: do not call it from the constructor of a static object in
// another file, because the array might not be filled yet.
std::span<const TModelDecl> MailModels()
{
    // No element is copied; the span takes the address of the first entry and the length, 25 now,
    // from the array's type. That is possible only because kModels is a namespace-level array: a
    // local, non-static one would be gone on return and leave the caller with a dangling view.
    // Keep this in mind if the list is ever built at run time instead of being written out as
    // data.
    return kModels;
}

} // namespace SchemaData
