// The declared tables of the mail product: e-mails, message identifiers, folders and their sharing,
// attachments, accounts, rules, spam list and text templates.
// Columns, keys, indices and structure versions as data, one block per table;
// schemadeclarations.cpp turns them into the TZNMetaTable objects of the meta connection.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// EMAILS: one e-mail of the mail product: folder, user, header fields, body, flags and links to related mails.
const TColumnDecl kEmailsColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"MESSAGEID", Varchar(80), Plain, vzNone, "", "Message-ID"},
    {"UIDLLFDNR", Integer, NullIfEmpty},
    {"ORDNERLFDNR", Integer, NullIfEmpty},
    {"ORDNER", Varchar(80), Plain, vzNone, "", "Ordner"},
    {"BENUTZERLFDNR", Integer, NullIfEmpty},
    {"VON", Varchar(255), Plain, vzNone, "", "Von"},
    {"ANTWORTADRESSE", Varchar(255), Plain, vzNone, "", "Antwortadresse"},
    {"AN", Memo, NullIfEmpty, vzNone, "", "An"},
    {"CC", Memo, NullIfEmpty, vzNone, "", "CC"},
    {"BCC", Memo, NullIfEmpty, vzNone, "", "BCC"},
    {"BETREFF", Varchar(255), Plain, vzNone, "", "Betreff"},
    {"PRIORITAET", Varchar(1), Plain, vzNone, "", "Priorität"},
    {"VERTRAULICHKEIT", Varchar(1), Plain, vzNone, "", "Vertraulichkeit"},
    {"KOPFZEILEN", Memo, Plain, vzNone, "", "Kopfzeilen"},
    {"FORMAT", Varchar(3), Plain, vzNone, "", "Format"},
    {"TEXT", Memo, Plain, vzNone, "", "Text"},
    {"TEXTALTERN", Memo, Plain, vzNone, "", "Alternativtext"},
    {"FLAG", Varchar(30), Plain, vzNone, "", "Flag"},
    {"BESTAETIGUNG", Varchar(1), YesNo, vzNone, "", "Bestätigung"},
    {"SENDENAM", Timestamp, Plain, vzDateTime, "", "Senden am"},
    {"GELESEN", Varchar(1), Plain, vzNone, "", "Gelesen"},
    {"ANLAGEN", Memo, NullIfEmpty, vzNone, "", "Anlagen"},
    {"ANLAGENFLAG", Varchar(1), YesNo, vzNone, "", "Anlagenflag"},
    {"KONTOLFDNR", Integer, NullIfEmpty},
    {"SPEICHERNINORDNER", Integer, NullIfEmpty, vzNone, "", "Speicherninordner"},
    {"GESENDETAM", Timestamp, Plain, vzDateTime, "", "Gesendet am"},
    {"ANGELEGTAM", Timestamp, Plain, vzDateTime, "", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "", "Angelegt von"},
    {"GEAENDERTAM", Timestamp, Plain, vzDateTime, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
    {"LFDNRURSPRUNG", Integer, NullIfEmpty},
    {"LFDNRANTWORT", Integer, NullIfEmpty},
    {"DATUMANTWORT", Timestamp, Plain, vzDateTime, "", "Datum Antwort"},
    {"LFDNRWEITERLEITUNG", Integer, NullIfEmpty},
    {"DATUMWEITERLEITUNG", Timestamp, Plain, vzDateTime, "", "Datum Weiterleitung"},
    {"LFDNRUMLEITUNG", Integer, NullIfEmpty},
    {"DATUMUMLEITUNG", Timestamp, Plain, vzDateTime, "", "Datum Umleitung"},
    {"BEMERKUNG", Memo, Plain, vzNone, "", "Bemerkung"},
    {"FEHLER", Varchar(255), Plain, vzNone, "", "Fehler"},
    {"PRIVAT", Varchar(1), Plain, vzNone, "", "Privat"},
    {"MAILTYP", Integer, Plain, vzNone, "", "Mailtyp"},
    {"GESPERRT", Varchar(1), Plain, vzNone, "", "Gesperrt"},
    {"ANTWORTTEXTFARBE", Integer, Plain, vzNone, "", "Antworttextfarbe"},
    {"INTERNSENDEN", Varchar(1), YesNo, vzNone, "", "Intern senden"},
    {"SPAM", Varchar(1), YesNo, vzNone, "", "Spam"},
    {"ADRESSENFLAG", Varchar(1), YesNo, vzNone, "", "Adressenflag"},
    {"STAMMLFDNR", Integer, NullIfEmpty},
    {"SORTAN", Varchar(80), Plain, vzNone, "", "Sort an"},
    {"SORTCC", Varchar(80), Plain, vzNone, "", "Sort CC"},
    {"SORTBCC", Varchar(80), Plain, vzNone, "", "Sort BCC"},
    // created, with its key, only from version 3.5 of the mail product
    {"WERBEAKTIONENLFDNR", Integer, NullIfEmpty},
    {"JAHR", Integer, Plain, vzNone, "", "Jahr"},
    {"MONAT", Integer, Plain, vzNone, "", "Monat"},
    {"WOCHE", Integer, Plain, vzNone, "", "Woche"},
    {"INTERN", Varchar(1), YesNo, vzNone, "", "Intern"},
    {"DAUER", Decimal(15, 6), Plain, vzNone, "", "Dauer"},
    {"ANLASS", Varchar(40), Plain, vzNone, "", "Anlass"},
};
// Every reference out of EMAILS is paired with rrSetNull: the mail row stays and only its link
// becomes NULL. That works only while the linking columns stay nullable, so none of them may be
// declared NotNull. Four keys point back at EMAILS itself and join a mail to its origin, reply,
// forward and redirect. The trailing SQL text clears rows the key would reject. With no user 7, a
// mail with BENUTZERLFDNR 7 is deleted, while one with NULL stays as long as BENUTZER has rows,
// because the comparison is then unknown. For KONTOLFDNR the mail is kept and the link emptied.
const TKeyDecl kEmailsKeys[] = {
    {"EMAILS_PK", ktPrimaryKey, "LFDNR"},
    {"EMAILS_BENUZTERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrSetNull, "DELETE FROM EMAILS WHERE NOT BENUTZERLFDNR IN (SELECT LFDNR FROM BENUTZER)"},
    {"EMAILS_UIDLLFDNR_FK", ktForeignKey, "UIDLLFDNR", "MAILID", "LFDNR", rrCascade, rrSetNull},
    {"EMAILS_MAILBAUMLFDNR_FK", ktForeignKey, "ORDNERLFDNR", "MAILBAUM", "LFDNR", rrCascade, rrSetNull, "DELETE FROM EMAILS WHERE NOT ORDNERLFDNR IN (SELECT LFDNR FROM MAILBAUM)"},
    {"EMAILS_LFDNRWEITERLEITUNG_FK", ktForeignKey, "LFDNRWEITERLEITUNG", "EMAILS", "LFDNR", rrCascade, rrSetNull},
    {"EMAILS_LFDNRUMLEITUNG_FK", ktForeignKey, "LFDNRUMLEITUNG", "EMAILS", "LFDNR", rrCascade, rrSetNull},
    {"EMAILS_LFDNRURSPRUNG_FK", ktForeignKey, "LFDNRURSPRUNG", "EMAILS", "LFDNR", rrCascade, rrSetNull},
    {"EMAILS_LFDNRANTWORT_FK", ktForeignKey, "LFDNRANTWORT", "EMAILS", "LFDNR", rrCascade, rrSetNull},
    {"EMAILS_KONTOLFDNR_FK", ktForeignKey, "KONTOLFDNR", "MAILKONTEN", "LFDNR", rrCascade, rrSetNull, "UPDATE EMAILS SET KONTOLFDNR = NULL WHERE NOT KONTOLFDNR IS NULL AND NOT KONTOLFDNR IN (SELECT LFDNR FROM MAILKONTEN)"},
    // only from version 3.5 of the mail product
    {"EMAILS_WERBEAKTIONENLFDNR_FK", ktForeignKey, "WERBEAKTIONENLFDNR", "WERBEAKTIONEN", "LFDNR", rrCascade, rrSetNull},
};
// Column order decides what a combined index can serve. EMAILS_CLC02_IDX finds the mails of folder
// 12, user 4 by GELESEN, but a search by folder and GELESEN without a user cannot use its third
// column directly, which is what EMAILS_CLC03_IDX covers. EMAILS_CLC04_IDX repeats the pattern
// with STAMMLFDNR in front. AN, CC and BCC are Memo columns, so the indices are on the Varchar(80)
// columns SORTAN, SORTCC and SORTBCC instead. The two descending indices match lists that show the
// newest mail first. None of these makes MESSAGEID unique, so one message may be stored in several
// rows.
const TIndexDecl kEmailsIndices[] = {
    {"IDX_EMAILS_ANGELEGTAM_DESC", "ANGELEGTAM", SortDescending},
    {"IDX_EMAILS_GESENDETAM_DESC", "GESENDETAM", SortDescending},
    {"EMAILS_GELESEN_IDX", "GELESEN"},
    {"EMAILS_SORTAN_IDX", "SORTAN"},
    {"EMAILS_SORTCC_IDX", "SORTCC"},
    {"EMAILS_SORTBCC_IDX", "SORTBCC"},
    {"EMAILS_PRIVAT_IDX", "PRIVAT"},
    {"EMAILS_STAMMLFDNR_IDX", "STAMMLFDNR"},
    {"EMAILS_CLC01_IDX", "ORDNERLFDNR, BENUTZERLFDNR"},
    {"EMAILS_CLC02_IDX", "ORDNERLFDNR, BENUTZERLFDNR, GELESEN"},
    {"EMAILS_CLC03_IDX", "ORDNERLFDNR, GELESEN"},
    {"EMAILS_MESSAGEID_IDX", "MESSAGEID"},
    {"EMAILS_ADRESSENFLAG_IDX", "ADRESSENFLAG"},
    {"EMAILS_CLC04_IDX", "STAMMLFDNR, BENUTZERLFDNR, GELESEN"},
};

// MAILID: one message identifier already fetched from a mail server for a user, for duplicate detection.
const TColumnDecl kMailidColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"BENUTZERLFDNR", Integer, Plain},
    {"UIDL", Varchar(80), NotNull, vzNone, "", "UIDL"},
    {"EINGANGSERVER", Varchar(80), Plain, vzNone, "", "Eingang Server"},
    {"EINGANGKTONAME", Varchar(80), Plain, vzNone, "", "Eingang Ktoname"},
    {"NACHLADEN", Varchar(1), YesNo, vzNone, "", "Nachladen"},
    {"LOESCHEN", Varchar(1), YesNo, vzNone, "", "Löschen"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "Angelegt am"},
};
// Removing a user takes that user's identifiers along, whereas a mail that points here through
// EMAILS.UIDLLFDNR is tied with rrSetNull and does not go with the identifier. No unique key
// covers UIDL: the same value may be stored for user 3 and user 5, so the database itself rejects
// no duplicate and the check rests on a lookup. A row whose BENUTZERLFDNR is NULL passes the
// foreign key and is not removed with any user.
const TKeyDecl kMailidKeys[] = {
    {"MAILID_PK", ktPrimaryKey, "LFDNR"},
    {"MAILID_BENUZTERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};
// Serves the lookup by identifier. UIDL alone does not single out a row, because user, server and
// account name are separate columns; a query that means one mailbox has to filter on those as
// well.
const TIndexDecl kMailidIndices[] = {
    {"MAILID_UIDL_IDX", "UIDL"},
};

// MAILBAUM: one mail folder in a user's folder tree.
const TColumnDecl kMailbaumColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"VATERLFDNR", Integer, NullIfEmpty},
    {"BENUTZERLFDNR", Integer, NullIfEmpty},
    {"BEZEICHNUNG", Varchar(80), Plain, vzNone, "", "Bezeichnung"},
    {"MAXTAGEANZ", Integer, Plain, vzNone, "", "Max. Tageanzeige"},
    {"STAMMLFDNR", Integer, NullIfEmpty},
    {"OEFFENTLICH", Varchar(1), YesNo, vzNone, "", "Öffentlich"},
};
// The key on VATERLFDNR points at the same table and cascades, so removing a folder removes the
// whole branch below it: with 1 as parent of 2 and 2 as parent of 3, deleting 1 deletes all three.
// Mails in these folders are not deleted with them, since EMAILS refers to MAILBAUM with
// rrSetNull. A top folder needs NULL as its parent, because a number such as 0 would have to exist
// as a folder. STAMMLFDNR has no key, so its value is not checked by the database.
const TKeyDecl kMailbaumKeys[] = {
    {"MAILBAUM_PK", ktPrimaryKey, "LFDNR"},
    {"MAILBAUM_VATERLFDNR_FK", ktForeignKey, "VATERLFDNR", "MAILBAUM", "LFDNR", rrCascade, rrCascade},
    {"MAILBAUM_BENUTZERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};
// Lets public folders be found across the trees of all users without reading each tree.
// OEFFENTLICH is a yes/no column, so the index narrows a search well only for the rarer of its
// values.
const TIndexDecl kMailbaumIndices[] = {
    {"MAILBAUM_OEFFENTLICH_IDX", "OEFFENTLICH"},
};

// MAILBAUMFREIGABE: the sharing of a mail folder with another user.
const TColumnDecl kMailbaumfreigabeColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "KV3"},
    {"MAILBAUMLFDNR", Integer, NotNull, vzNone, "KV3"},
    {"BENUTZERLFDNR", Integer, NotNull, vzNone, "KV3"},
    {"EIGENTUEMERLFDNR", Integer, NotNull, vzNone, "KV3"},
};
// The table refers to BENUTZER twice, once for the user who gets access and once for the owner; a
// share ends when the folder or either of the two users is removed. The unique key allows folder
// 12, user 4, owner 9 once, while folder 12, user 5, owner 9 is a further row. All three columns
// are NotNull, so no NULL can slip past that rule. The keys check that the owner exists as a user,
// not that it equals MAILBAUM.BENUTZERLFDNR.
const TKeyDecl kMailbaumfreigabeKeys[] = {
    {"MAILBAUMFREIGABE_PK", ktPrimaryKey, "LFDNR"},
    {"MAILBAUMFREIGABE_UK", ktUnique, "MAILBAUMLFDNR, BENUTZERLFDNR, EIGENTUEMERLFDNR"},
    {"MAILBAUMFREIGABE_MAILBAUM_FK", ktForeignKey, "MAILBAUMLFDNR", "MAILBAUM", "LFDNR", rrCascade, rrCascade},
    {"MAILBAUMFREIGABE_BENUTZER_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
    {"MAILBAUMFREIGABE_EIGENTUEMER_FK", ktForeignKey, "EIGENTUEMERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};
// Ties the column to the database object PRC_MAILBAUMSETPRIVATEPUBLIC, so a change to
// EIGENTUEMERLFDNR concerns that object too. Both names are plain strings: the compiler does not
// notice when the column or the object is renamed and this entry is not.
const TDependencyDecl kMailbaumfreigabeDependencies[] = {
    {"EIGENTUEMERLFDNR", "PRC_MAILBAUMSETPRIVATEPUBLIC"},
};

// MAILFREIGABE: the sharing of one e-mail with another user.
const TColumnDecl kMailfreigabeColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "KV3"},
    {"EMAILLFDNR", Integer, NotNull, vzNone, "KV3", "", "Referenz auf Tabelle EMAIL"},
    {"BENUTZERLFDNR", Integer, NotNull, vzNone, "KV3", "", "Referenz auf Tabelle BENUTZER"},
};
// BENUTZERLFDNR leads the unique key, so an index behind it favours the question which mails are
// shared with a given user; in MAILBAUMFREIGABE the folder leads instead. Sharing mail 20 with
// user 4 a second time is rejected. The share goes when the mail or the user goes. The table holds
// only the receiving user; the mail's own user is found through EMAILS.BENUTZERLFDNR. The column
// is spelled EMAILLFDNR, but the table it refers to is EMAILS.
const TKeyDecl kMailfreigabeKeys[] = {
    {"MAILFREIGABE_PK", ktPrimaryKey, "LFDNR"},
    {"MAILFREIGABE_UK", ktUnique, "BENUTZERLFDNR, EMAILLFDNR"},
    {"MAILFREIGABE_EMAILLFDNR_FK", ktForeignKey, "EMAILLFDNR", "EMAILS", "LFDNR", rrCascade, rrCascade},
    {"MAILFREIGABE_BENUTZERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};

// ANLAGEN: one stored mail attachment.
const TColumnDecl kAnlagenColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"DATEN", Blob, NotNull},
    {"TYP", Integer, NotNull},
    {"SPEICHERUNG", Integer, Plain},
    {"DATEINAME", Varchar(255), NotNull},
    {"PSUM", Varchar(32), Plain},
};
// An attachment carries no reference to a mail. The connection is made by rows of ANLAGENZUORD,
// which lets several mails share one stored DATEN value. Code that replaces or deletes a row here
// therefore affects every mail assigned to it.
const TKeyDecl kAnlagenKeys[] = {
    {"ANLAGEN_PK", ktPrimaryKey, "LFDNR"},
};
// Finds rows by PSUM without reading the Blob in DATEN. PSUM may be NULL and the index is not
// unique, so a search can return several rows or miss those with no value.
const TIndexDecl kAnlagenIndices[] = {
    {"ANLAGEN_PSUM_IDX", "PSUM"},
};

// ANLAGENZUORD: assignment of an attachment to an e-mail.
const TColumnDecl kAnlagenzuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"EMAILLFDNR", Integer, NotNull | NullIfEmpty},
    {"ANLAGELFDNR", Integer, NotNull | NullIfEmpty},
};
// The pair is unique: attachment 9 can be assigned to mail 5 once, and to mail 6 by another row.
// Removing a mail cascades to its assignments only; the cascade ends there and does not reach the
// row in ANLAGEN.
const TKeyDecl kAnlagenzuordKeys[] = {
    {"ANLAGENZUORD_PK", ktPrimaryKey, "LFDNR"},
    {"ANLAGENZUORD_UK", ktUnique, "EMAILLFDNR, ANLAGELFDNR"},
    {"ANLAGENZUORD_EMAILLFDNR_FK", ktForeignKey, "EMAILLFDNR", "EMAILS", "LFDNR", rrCascade, rrCascade},
};

// MAILKONTEN: one mail account of a user: incoming and outgoing server settings and download options.
const TColumnDecl kMailkontenColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"BENUTZERLFDNR", Integer, NullIfEmpty},
    {"KONTONAME", Varchar(50), NotNull, vzNone, "", "Kontoname"},
    {"STANDARD", Varchar(1), YesNo, vzNone, "", "Standard"},
    {"AKTIV", Varchar(1), YesNo, vzNone, "", "Aktiv"},
    {"LFDNRORDNEREINGANG", Integer, NullIfEmpty, vzNone, "KV3"},
    {"NAME", Varchar(50), Plain, vzNone, "", "Name"},
    {"EMAILADRESSE", Varchar(80), Plain, vzNone, "", "E-Mailadresse"},
    {"ANTWORTADRESSE", Varchar(80), Plain, vzNone, "", "Antwortadresse"},
    {"EINGANGSERVER", Varchar(80), Plain, vzNone, "", "Eingang Server"},
    {"EINGANGKTONAME", Varchar(80), Plain, vzNone, "", "Eingang Ktoname"},
    {"EINGANGPASSWORT", Varchar(155), Plain, vzNone, "", "Eingang Passwort", "Kann ein max. 50 Zeichen langes verschlüsseltes Passwort aufnehmen"},
    {"EINGANGAUTHTYP", Smallint, Plain, vzNone, "KV3", "Eingang Authtyp", "Authentifizierungstypen: / 0:  amPlain / 1:  amAuthLogin / 2:  amAPOP / 3:  amCRAM_MD5 / 4:  amCRAM_SHA1 / 5:  amDIGEST_MD5"},
    {"EINGANGTYP", Varchar(4), Plain, vzNone, "KV3", "Eingangtyp", "POP3, IMAP"},
    {"EINGANGSSLMODUS", Integer, Plain, vzNone, "", "Eingang SSL-Modus", "", "", "UPDATE MAILKONTEN SET EINGANGSSLMODUS = 0"},
    {"EINGANGSSLVERIFYMETH", Integer, Plain, vzNone, "", "Eingang SSL-Verifymeth", "", "", "UPDATE MAILKONTEN SET EINGANGSSLVERIFYMETH = 0"},
    {"EINGANGANSCHLUSSNR", Integer, Plain, vzNone, "", "Eingang Anschlussnr"},
    {"AUSGANGSERVER", Varchar(50), Plain, vzNone, "", "Ausgang Server"},
    {"AUSGANGKTONAME", Varchar(80), Plain, vzNone, "", "Ausgang Ktoname"},
    {"AUSGANGPASSWORT", Varchar(155), Plain, vzNone, "", "Ausgang Passwort", "Kann ein max. 50 Zeichen langes verschlüsseltes Passwort aufnehmen"},
    {"AUSGANGAUTHTYP", Smallint, Plain, vzNone, "KV3", "Ausgang Authtyp"},
    {"AUSGANGSSLMODUS", Integer, Plain, vzNone, "", "Ausgang SSL-Modus", "", "", "UPDATE MAILKONTEN SET AUSGANGSSLMODUS = 0"},
    {"AUSGANGSSLVERIFYMETH", Integer, Plain, vzNone, "", "Ausgang SSL-Verifymeth", "", "", "UPDATE MAILKONTEN SET AUSGANGSSLVERIFYMETH = 0"},
    {"AUSGANGANSCHLUSSNR", Integer, Plain, vzNone, "", "Ausgang Anschlussnr"},
    {"VERBINDUNG", Varchar(6), Plain, vzNone, "", "Verbindung"},
    {"MAXDOWNLOADGROESSE", Integer, Plain, vzNone, "", "Max. Downloadgrösse"},
    {"MAXDOWNLOADPRUEFEN", Varchar(1), YesNo, vzNone, "", "Max. Downloadprüfen"},
    {"LESEKOPFWENNZUGROSS", Varchar(1), YesNo, vzNone, "", "Lese Kopf wenn zu gross"},
    {"LOESCHEZUGROSSEMAIL", Varchar(1), YesNo, vzNone, "", "Lösche zu grosse E-Mail"},
    {"NACHDOWNLOADLOESCHEN", Varchar(1), YesNo, vzNone, "", "Nach Download löschen"},
    {"NURKOPFZEILEN", Varchar(1), YesNo, vzNone, "KV3", "Nur Kopfzeilen", "Nur Kopfzeilen vom Server laden"},
    {"DOWNLOADAM", Timestamp, Plain, vzNone, "", "Download am"},
    {"DOWNLOADVON", Varchar(3), Plain, vzNone, "", "Download von"},
    {"DOWNLOADZAEHLERSESSIONS", Integer, Plain, vzNone, "", "Downloadzähler Sessions"},
    {"DOWNLOADZAEHLEREMAILS", Integer, Plain, vzNone, "", "Downloadzähler E-Mails"},
    {"INTERNSENDEN", Varchar(1), YesNo, vzNone, "", "Intern senden"},
    {"ZEITLIMIT", Integer, Plain, vzNone, "", "Zeitlimit"},
    {"NICHTERNEUTLADEN", Varchar(1), YesNo, vzNone, "KV3", "Nich terneut laden", "Empfangene E-Mails nicht erneut vom Server laden"},
    {"PRIVAT", Varchar(1), Plain, vzNone, "", "Privat"},
    {"POS", Integer, Plain, vzNone, "", "Position", "", "", "UPDATE MAILKONTEN SET POS = LFDNR"},
};
// Both references use rrSetNull, so an account is not deleted along with its user or its incoming
// folder; it stays with an empty link, and code reading accounts has to expect NULL in both
// columns. Neither may become NotNull while this rule stands. Nothing here makes KONTONAME unique
// or limits a user to one account marked STANDARD, so the database accepts several of either.
const TKeyDecl kMailkontenKeys[] = {
    {"MAILKONTEN_PK", ktPrimaryKey, "LFDNR"},
    {"MAILKONTEN_BENUTZERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrSetNull},
    {"MAILKONTEN_LFDNRORDNEREING_FK", ktForeignKey, "LFDNRORDNEREINGANG", "MAILBAUM", "LFDNR", rrCascade, rrSetNull},
};
// Supports reading accounts in POS order. The statement declared with the column sets POS to
// LFDNR, so account 7 gets position 7 and the starting values are distinct. The index does not
// keep them distinct afterwards; equal positions are accepted and their relative order is then
// undefined unless a query adds a second sort column.
const TIndexDecl kMailkontenIndices[] = {
    {"Mailkonten_POS_IDX", "POS"},
};

// MAILREGELN: one mail rule of a user with its actions.
const TColumnDecl kMailregelnColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"BEZEICHNUNG", Varchar(80), NotNull, vzNone, "", "Bezeichnung"},
    {"BENUTZERLFDNR", Integer, Plain},
    {"HEADERFLAG", Varchar(1), Plain, vzNone, "", "Headerflag"},
    {"POS", Integer, Plain, vzNone, "", "Position"},
    {"AKTION1", Integer, Plain, vzNone, "", "Aktion 1"},
    {"AKTION2", Memo, Plain, vzNone, "", "Aktion 2"},
    {"AUSSPRUNG", Varchar(1), YesNo, vzNone, "", "Aussprung"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
};
// Starts a chain of two cascades: removing a user removes the user's rules, and each removed rule
// takes its conditions in MAILREGELFLT along. BENUTZERLFDNR may be NULL, and such a rule is bound
// to no user and outlives them all. POS is not unique, so two rules of one user can hold the same
// position.
const TKeyDecl kMailregelnKeys[] = {
    {"MAILREGELN_PK", ktPrimaryKey, "LFDNR"},
    {"MAILREGELN_BENUTZERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};

// MAILREGELFLT: one condition of a mail rule.
const TColumnDecl kMailregelfltColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"REGELLFDNR", Integer, NotNull},
    {"SCHLUESSEL", Integer, Plain, vzNone, "", "Schlüssel"},
    {"WERT", Varchar(255), Plain, vzNone, "", "Wert"},
    {"VERGLEICH", Integer, Plain, vzNone, "", "Vergleich"},
    {"POS", Integer, Plain, vzNone, "", "Position"},
    {"VERKNUEPFUNG", Varchar(1), Plain, vzNone, "", "Verknüpfung"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
};
// REGELLFDNR is NotNull and cascades, so a condition cannot exist without its rule: the rule has
// to be inserted first, and deleting it clears its conditions without a separate statement. The
// order of conditions within a rule lies in POS, which no key protects against repeated values.
const TKeyDecl kMailregelfltKeys[] = {
    {"MAILREGELFLT_PK", ktPrimaryKey, "LFDNR"},
    {"MAILREGELFLT_REGELLFDNR_FK", ktForeignKey, "REGELLFDNR", "MAILREGELN", "LFDNR", rrCascade, rrCascade},
};

// SPAMLIST: one entry of the spam black or white list: domain or address.
const TColumnDecl kSpamlistColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "KV3"},
    {"SUCHBEGRIFF", Varchar(80), NotNull, vzNone, "KV3", "Suchbegriff"},
    {"TYP", Varchar(1), Plain, vzNone, "KV3", "Typ", "1=Suchbegriff ist Domain / 2=Suchbegriff ist E-Mail-Adresse"},
    {"BW", Varchar(1), Plain, vzNone, "", "BW"},
};
// The unique key covers SUCHBEGRIFF alone, with no other column in it. A term can thus be entered
// once in the whole table: if example.com is present with TYP 1, inserting it again with TYP 2
// fails, and the existing row has to be updated instead.
const TKeyDecl kSpamlistKeys[] = {
    {"SPAMLIST_PK", ktPrimaryKey, "LFDNR"},
    {"SPAMLIST_UK", ktUnique, "SUCHBEGRIFF"},
};

// TEXTE: one mail text template of the mail product.
const TColumnDecl kTexteColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "KV3"},
    {"BENUTZERLFDNR", Integer, NullIfEmpty},
    {"BETREFF", Varchar(255), Plain, vzNone, "", "Betreff"},
    {"BEZEICHNUNG", Varchar(150), NotNull, vzNone, "", "Bezeichnung"},
    {"ORDNER", Varchar(300), Plain, vzNone, "", "Ordner"},
    {"NURLESEN", Varchar(1), YesNo, vzNone, "", "Nur lesen"},
    {"PRIVAT", Varchar(1), YesNo, vzNone, "", "Privat"},
    {"TEXTUNFORMATIERT", Memo, Plain, vzNone, "", "Text unformatiert"},
    {"TEXTFORMATIERT", Memo, Plain, vzNone, "", "Text formatiert"},
    {"ANLAGEN", Memo, Plain, vzNone, "", "Anlagen"},
    {"VERWENDET", Integer, Plain, vzNone, "", "Verwendet"},
    {"ZULETZTVERWENDET", Timestamp, Plain, vzDate, "", "Zuletzt verwendet"},
    {"GEAENDERTVON", Varchar(3), Plain, vzNone, "", "Geändert von"},
    {"GEAENDERTAM", Timestamp, Plain, vzNone, "", "Geändert am"},
    {"ANGELEGTAM", Timestamp, Plain, vzNone, "", "Angelegt am"},
    {"ANGELEGTVON", Varchar(3), Plain, vzNone, "", "Angelegt von"},
};
// With rrSetNull a template remains when its user is removed and then belongs to nobody, unlike
// mail rules, which go with the user. Links to a template are kept in TEXTEZUORD, whose key on
// TEXTELFDNR cascades, so deleting a template also deletes its links. BEZEICHNUNG is required but
// not unique; templates must be told apart by LFDNR.
const TKeyDecl kTexteKeys[] = {
    {"TEXTE_PK", ktPrimaryKey, "LFDNR"},
    {"TEXTE_BENUTZERLFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrSetNull},
};

// TEXTLIST: one entry of a pick list of texts for a table column, with hot key.
const TColumnDecl kTextlistColumns[] = {
    {"LFDNR", Integer, NotNull, vzNone, "KV3"},
    {"TABELLE", Varchar(31), Plain, vzNone, "KV3", "Tabelle"},
    {"FELD", Varchar(31), Plain, vzNone, "", "Feld"},
    {"SORTIERUNG", Integer, Plain, vzNone, "KV3", "Sortierung"},
    {"HOTKEY", Varchar(1), Plain, vzNone, "KV3", "Hotkey"},
    {"TEXT", Varchar(250), Plain, vzNone, "KV3", "Text"},
};
// TABELLE and FELD hold names as text and are no foreign keys. Renaming a table or column
// elsewhere in the schema leaves the entries here under the old name, and they have to be updated
// separately. Two entries for the same column may also share a HOTKEY, since only LFDNR is unique.
const TKeyDecl kTextlistKeys[] = {
    {"TEXTLIST_PK", ktPrimaryKey, "LFDNR"},
};
// The same column is indexed in both directions, so a list can be read from either end and the
// highest SORTIERUNG is as quick to find as the lowest. The names carry no table prefix, so they
// take up general names where a database requires index names to be unique across all tables.
const TIndexDecl kTextlistIndices[] = {
    {"SORTIERUNG_IDX", "SORTIERUNG"},
    {"SORTIERUNG_DESC_IDX", "SORTIERUNG", SortDescending},
};

// A table declared above takes effect only when it is listed here. The order is not one of
// dependency: EMAILS comes first although its keys need MAILID, MAILBAUM and MAILKONTEN, so
// foreign keys cannot simply be created table by table in this order. Keys also point at BENUTZER
// and WERBEAKTIONEN, which are not in this list. Parts left out, such as .Indices for SPAMLIST,
// take their default value. The designators have to follow the member order of TTableDecl, which
// is why .Remark stands before .Columns. MinorVersion counts per table: 245 for EMAILS, 2 for
// ANLAGENZUORD.
const TTableDecl kTables[] = {
    {.Name = "EMAILS", .MinorVersion = 245,
     .Columns = kEmailsColumns, .Keys = kEmailsKeys, .Indices = kEmailsIndices},
    {.Name = "MAILID", .MinorVersion = 8,
     .Columns = kMailidColumns, .Keys = kMailidKeys, .Indices = kMailidIndices},
    {.Name = "MAILBAUM", .MinorVersion = 19,
     .Columns = kMailbaumColumns, .Keys = kMailbaumKeys, .Indices = kMailbaumIndices},
    {.Name = "MAILBAUMFREIGABE", .MinorVersion = 45,
     .Columns = kMailbaumfreigabeColumns, .Keys = kMailbaumfreigabeKeys, .Dependencies = kMailbaumfreigabeDependencies},
    {.Name = "MAILFREIGABE", .MinorVersion = 5, .Columns = kMailfreigabeColumns, .Keys = kMailfreigabeKeys},
    {.Name = "ANLAGEN", .MinorVersion = 11,
     .Columns = kAnlagenColumns, .Keys = kAnlagenKeys, .Indices = kAnlagenIndices},
    {.Name = "ANLAGENZUORD", .MinorVersion = 2, .Columns = kAnlagenzuordColumns, .Keys = kAnlagenzuordKeys},
    {.Name = "MAILKONTEN", .MinorVersion = 227,
     .Columns = kMailkontenColumns, .Keys = kMailkontenKeys, .Indices = kMailkontenIndices},
    {.Name = "MAILREGELN", .MinorVersion = 42, .Columns = kMailregelnColumns, .Keys = kMailregelnKeys},
    {.Name = "MAILREGELFLT", .MinorVersion = 41, .Columns = kMailregelfltColumns, .Keys = kMailregelfltKeys},
    {.Name = "SPAMLIST", .MinorVersion = 25,
     .Remark = "Blacklist: Domains und E-Mail-Adressen von Spamversendern", .Columns = kSpamlistColumns, .Keys = kSpamlistKeys},
    {.Name = "TEXTE", .MinorVersion = 46, .Columns = kTexteColumns, .Keys = kTexteKeys},
    {.Name = "TEXTLIST", .MinorVersion = 30,
     .Columns = kTextlistColumns, .Keys = kTextlistKeys, .Indices = kTextlistIndices},
};

} // namespace

// The way out of the unnamed namespace for this data: the arrays above have internal linkage, so
// other source files reach them only through this function. For the same reason kTables can exist
// here and in tables_links.cpp without a clash.
std::span<const TTableDecl> MailTables()
{
    // The span takes its length from the array, so a new row in kTables needs no count adjusted.
    // It is a view and copies nothing; it stays valid after the call because kTables has static
    // storage duration, and callers neither own nor change the entries.
    return kTables;
}

} // namespace SchemaData
