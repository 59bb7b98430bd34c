// The declared tables of the calendar: appointments and tasks, their occurrences and recurrences, resources,
// time blocks, holidays and view settings.
// Columns, keys, indices and structure versions as data, one block per table;
// schemadeclarations.cpp turns them into the TZNMetaTable objects of the meta connection.

#include "schema/schemadata.h"

namespace SchemaData {
namespace {

// EVENTDETAILS: one appointment or task of the calendar, with times, owner, status, reminder and display
// settings.
const TColumnDecl kEventdetailsColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"EVENTID", Varchar(36), NotNull},
    {"RESOURCEID", Varchar(36), NullIfEmpty},
    {"SUBJECT", Varchar(75), Plain},
    {"LOCATION", Varchar(75), Plain},
    {"STARTDATE", Timestamp, Plain, vzDate},
    {"STARTTIME", Varchar(10), Plain},
    {"ENDDATE", Timestamp, Plain, vzDate},
    {"ENDTIME", Varchar(10), Plain},
    {"DUEDATE", Timestamp, Plain},
    {"PRIVATE", Varchar(1), Plain},
    {"CREATEDBY", Varchar(15), Plain},
    {"CREATEDON", Timestamp, Plain},
    {"OWNEDBY", Varchar(50), Plain},
    {"PERCENTCOMPLETE", Decimal(15, 10), Plain},
    {"STATUS", Varchar(20), Plain, vzNone, "", "", "nb = nicht begonnen, ib = in Bearbeitung, e  = erledigt, z  = zurückgestellt"},
    {"EVENTTYPENAME", Varchar(32), Plain},
    {"CONTACT", Varchar(25), Plain},
    {"BACKCOLOR", Integer, Plain},
    {"FONTCOLOR", Integer, Plain},
    {"FONTSTYLE", Varchar(10), Plain},
    {"FONTSIZE", Integer, Plain},
    {"PRIORITY", Varchar(15), Plain, vzNone, "", "", "1 = Hoch, 2 = Mittel, 3 = Niedrig"},
    {"ICONINDEX", Integer, Plain},
    {"EVENTKIND", Integer, Plain, vzNone, "", "", "0 = Termin; 1 = Aufgabe"},
    {"ALARMFILENAME", Varchar(50), Plain},
    {"DONE", Varchar(1), Plain},
    {"ALARMLEADINDEX", Integer, Plain},
    {"REMINDER", Varchar(1), Plain},
    {"REMINDERTIME", Varchar(8), Plain},
    {"REMINDERDATE", Timestamp, Plain},
    {"SHOWTIMEAS", Varchar(15), Plain},
    {"CATEGORYINDEX", Integer, Plain},
    {"ALLDAY", Varchar(1), Plain, vzNone, "", "", "T= Zeitloser Termin (oben im Kalender) F= mit Zeit"},
    {"RECURRENCEID", Varchar(36), Plain},
    {"EXCEPTIONFIELDS", Memo, Plain},
    {"SHAREID", Varchar(36), Plain},
    {"ATTACHMENTS", Memo, Plain},
    {"EVENTCODE", Varchar(25), Plain},
    {"EXCLUSIVE", Varchar(1), Plain},
    {"ISMASTERRECUREVENT", Varchar(10), Plain},
    {"STARTDATETIME", Timestamp, Plain},
    {"ENDDATETIME", Timestamp, Plain},
    {"ISHOLIDAY", Varchar(1), Plain},
    {"READONLY", Varchar(1), Plain},
    {"VISIBLE", Varchar(1), Plain},
    {"PLAYALARMFILE", Varchar(1), Plain},
    {"RUNFILENAME", Varchar(1), Plain},
    {"NOTESBACKCOLOR", Integer, Plain},
    {"DURATIONMINUTES", Integer, Plain},
    {"CONTACTID", Varchar(36), Plain},
    {"NOTES", Memo, Plain},
    {"MULTIAPPTID", Integer, Plain},
    {"CHANGEDBY", Varchar(15), Plain},
    {"CHANGEDON", Timestamp, Plain},
    {"AP", Varchar(60), Plain},
    {"FREIFELD2", Varchar(20), Plain},
    {"FREIFELD1", Varchar(20), Plain},
    {"FREIFELD3", Varchar(20), Plain},
    {"NAME", Varchar(60), Plain},
    {"CATEGORY", Varchar(60), Plain},
};
// EVENTID is unique besides the primary key because EVENTITEMS refers to it instead of LFDNR.
// Deleting a resource deletes its appointments, while an appointment with a NULL RESOURCEID
// belongs to none and stays. The three user columns hold a KUERZEL and are set to NULL when that
// user is deleted. Their last argument is a repair statement: a foreign key cannot be created
// while rows name an unknown user, so it clears those values. With users AB and CD, a CREATEDBY of
// XY becomes NULL, and an existing NULL is left as it is.
const TKeyDecl kEventdetailsKeys[] = {
    {"EVENTDETAILS_PK", ktPrimaryKey, "LFDNR"},
    {"EVENTDETAILS_EVENTID_UK", ktUnique, "EVENTID"},
    {"EVENTDETAILS_RESID_FK", ktForeignKey, "RESOURCEID", "RESOURCES", "RESOURCEID", rrCascade, rrCascade},
    {"EVENTDETAILS_CREATEDBY_FK", ktForeignKey, "CREATEDBY", "BENUTZER", "KUERZEL", rrCascade, rrSetNull, "update EVENTDETAILS set CREATEDBY=NULL where CREATEDBY not in (select KUERZEL from BENUTZER)"},
    {"EVENTDETAILS_OWNEDBY_FK", ktForeignKey, "OWNEDBY", "BENUTZER", "KUERZEL", rrCascade, rrSetNull, "update EVENTDETAILS set OWNEDBY=NULL where OWNEDBY not in (select KUERZEL from BENUTZER)"},
    {"EVENTDETAILS_CHANGEDBY_FK", ktForeignKey, "CHANGEDBY", "BENUTZER", "KUERZEL", rrCascade, rrSetNull, "update EVENTDETAILS set CHANGEDBY=NULL where CHANGEDBY not in (select KUERZEL from BENUTZER)"},
};
// The columns of an index form one comma-separated string, and their order matters.
// EVENTDETAILS_IDX_DATETIME helps a search that restricts STARTDATE, its leading column, but not
// one that restricts ENDTIME alone. In the same way EVENTDETAILS_IDX_CREATED serves CREATEDBY, or
// CREATEDBY with OWNEDBY.
const TIndexDecl kEventdetailsIndices[] = {
    {"EVENTDETAILS_IDX_CREATED", "CREATEDBY, OWNEDBY"},
    {"EVENTDETAILS_IDX_DATETIME", "STARTDATE, STARTTIME, ENDDATE, ENDTIME, ENDDATETIME, STARTDATETIME"},
    {"EVENTDETAILS_IDX1_SUBJECT", "SUBJECT"},
    {"EVENTDETAILS_IDX1_APPTTYPE", "EVENTTYPENAME"},
};

// EVENTITEMS: one occurrence of an appointment for a resource.
const TColumnDecl kEventitemsColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"EVENTID", Varchar(36), NotNull},
    {"RESOURCEID", Varchar(36), NullIfEmpty},
    {"EVENTDATE", Timestamp, Plain},
    {"ENDDATE", Timestamp, Plain},
    {"ISRECURRING", Varchar(1), Plain},
};
// The empty strings and rrNone values fill the reference arguments, which a primary key does not
// use, so that the repair statement lands in its own position. It numbers rows without LFDNR, as a
// primary key accepts no NULL. gen_id advances the generator for each row: with GEN_LFDNR at 100,
// three such rows get 101, 102 and 103. Both foreign keys cascade, so occurrences disappear with
// their appointment or their resource.
const TKeyDecl kEventitemsKeys[] = {
    {"EVENTITEMS_PK", ktPrimaryKey, "LFDNR", "", "", rrNone, rrNone, "update EVENTITEMS set LFDNR=gen_id(GEN_LFDNR,1) where LFDNR is NULL"},
    {"EVENTITEMS_DETAILS_FK", ktForeignKey, "EVENTID", "EVENTDETAILS", "EVENTID", rrCascade, rrCascade},
    {"EVENTITEMS_RESID_FK", ktForeignKey, "RESOURCEID", "RESOURCES", "RESOURCEID", rrCascade, rrCascade},
};
// ENDDATE leads the first index, which suits a search for occurrences ending on or after a given
// day, with EVENTDATE narrowing the result further. The second index finds the occurrences of one
// appointment.
const TIndexDecl kEventitemsIndices[] = {
    {"EVENTITEMS_IDX_DATETIME", "ENDDATE, EVENTDATE"},
    {"EVENTITEMS_IDX1_EVENTID", "EVENTID"},
};

// RECURDEFS_32: the recurrence rule of a recurring appointment.
const TColumnDecl kRecurdefs32Columns[] = {
    {"LFDNR", Integer, NotNull},
    {"RCR_RECURRENCEID", Varchar(36), Plain},
    {"RCR_EVENTID", Varchar(36), Plain},
    {"RCR_RULE", Integer, Plain},
    {"RCR_RULETYPE", Integer, Plain},
    {"RCR_INTERVAL", Integer, Plain},
    {"RCR_MODIFIER", Varchar(20), Plain},
    {"RCR_STARTDATE", Timestamp, Plain},
    {"RCR_ENDDATE", Timestamp, Plain},
    {"RCR_DURATION", Integer, Plain},
    {"RCR_OCCURSPECIFIER", Varchar(10), Plain},
    {"RCR_STARTOFWEEK", Integer, Plain},
    {"RCR_RECURENDTYPE", Integer, Plain},
    {"RCR_WEEKENDMOVE", Integer, Plain},
    {"RCR_EXCEPTDATES", Memo, Plain},
    {"RCR_RECURDEATES", Memo, Plain},
};
// RCR_EVENTID has the same type as EVENTID in EVENTDETAILS, but no foreign key joins them. The
// database therefore neither checks the value nor removes a rule together with its appointment;
// code that deletes recurring appointments has to handle both tables.
const TKeyDecl kRecurdefs32Keys[] = {
    {"RECURDEFS_32_PK", ktPrimaryKey, "LFDNR"},
};

// RESOURCES: one calendar resource (a user's calendar) with its display settings.
const TColumnDecl kResourcesColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"RESOURCEID", Varchar(36), NotNull},
    {"TITLECOLOR", Integer, Plain},
    {"IMAGEINDEX", Integer, Plain},
    {"TIMEBLOCKLINKS", Memo, Plain},
    {"READONLY", Varchar(19), Plain},
    {"CONFLICTINGAPPT", Integer, Plain, vzNone, "", "", "0 Erlauben, 1 nicht erlauben, 2 fragen"},
    {"APPTBUFFERTIME", Integer, Plain},
    {"RESOURCEDATEFORMAT", Varchar(25), Plain},
    {"VISIBLE", Varchar(1), Plain},
    {"OFFHRSCOLOR", Integer, Plain},
    {"DAYHRSCOLOR", Integer, Plain},
    {"BENUTZER_LFDNR", Integer, NotNull},
    {"DAYBEGIN", Time, Plain},
    {"DAYEND", Time, Plain},
    {"CAPTION", Varchar(32), NotNull},
};
// RESOURCEID must remain unique, as EVENTDETAILS, EVENTITEMS, KALENDERZUORD and LASTRES all refer
// to it. CAPTION is unique across all users, so a second calendar with an existing caption is
// rejected even for another user. The cascade from BENUTZER reaches far: deleting a user deletes
// the user's resources, and with them their appointments, occurrences, access rows and last-shown
// marks.
const TKeyDecl kResourcesKeys[] = {
    {"RESOURCES_PK", ktPrimaryKey, "LFDNR"},
    {"RESOURCES_RESOURCEID_UK", ktUnique, "RESOURCEID"},
    {"RESOURCES_CAPTION_UK", ktUnique, "CAPTION"},
    {"RESOURCES_BENLFDNR_FK", ktForeignKey, "BENUTZER_LFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};

// KALENDERZUORD: access of a user to a calendar resource (read only, reminders, colours).
const TColumnDecl kKalenderzuordColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"RESOURCEID", Varchar(36), NotNull},
    {"BENUTZERLFDNR", Integer, NotNull},
    {"KALANWENDGRPID", Integer, Plain},
    {"NURLESEN", Varchar(1), NotNull},
    {"ANGELEGTAM", Timestamp, Plain},
    {"GEAENDERTAM", Timestamp, Plain},
    {"ERINNERUNG", Varchar(1), NotNull},
    {"OFFHRSCOLOR", Integer, Plain},
    {"DAYHRSCOLOR", Integer, Plain},
    {"TITLECOLOR", Integer, Plain},
    {"APPTCOLOR", Integer, Plain},
    {"ANGELEGTVONLFDNR", Integer, NotNull},
};
// The primary key brings a statement that numbers rows without LFDNR, as for EVENTITEMS. Two keys
// lead to BENUTZER and both cascade: BENUTZERLFDNR is the user who has access, ANGELEGTVONLFDNR
// the one who created the row. If user 5 gave user 7 access, deleting either of them removes the
// row. Set null is no alternative here, because both columns are NotNull.
const TKeyDecl kKalenderzuordKeys[] = {
    {"KALENDERZUORD_PK", ktPrimaryKey, "LFDNR", "", "", rrNone, rrNone, "update KALENDERZUORD set LFDNR=gen_ID(GEN_LFDNR,1) where LFDNR is NULL"},
    {"KALENDERZUORD_BEN_LFDNR_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
    {"KALENDERZUORD_RESOURCES_FK", ktForeignKey, "RESOURCEID", "RESOURCES", "RESOURCEID", rrCascade, rrCascade},
    {"KALENDERZUORD_FK", ktForeignKey, "ANGELEGTVONLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};
// These serve the two lookups, the calendars of a user and the users of a calendar. The first
// index covers BENUTZERLFDNR, whatever its name suggests; the second string decides, and it has to
// match declared columns.
const TIndexDecl kKalenderzuordIndices[] = {
    {"KALZUORD_KUERZEL_IDX", "BENUTZERLFDNR"},
    {"KALZUORD_RESID_IDX", "RESOURCEID"},
};

// TIMEBLOCKS: one blocked or coloured time block of the calendar.
const TColumnDecl kTimeblocksColumns[] = {
    {"TIMEBLOCKID", Varchar(50), NotNull},
    {"ACTIVEDATES", Memo, Plain},
    {"Activ", Varchar(1), Plain},
    {"RECURRENCEID", Varchar(36), Plain},
    {"COLOR", Integer, Plain},
    {"CAPTION", Varchar(75), Plain},
    {"STARTTIME", Timestamp, Plain, vzDateTime},
    {"ENDTIME", Timestamp, Plain, vzDateTime},
    {"LOCK", Varchar(1), Plain},
    {"DURATION", Integer, Plain},
    {"RECURPATTERN", Integer, Plain},
    {"ALLRESOURCES", Varchar(1), Plain},
    {"BRUSHSTYLE", Integer, Plain},
    {"ICONINDEX", Integer, Plain},
    {"FONTCOLOR", Integer, Plain},
    {"FONTSTYLE", Varchar(10), Plain},
    {"FONTSIZE", Integer, Plain},
    {"FONT", Integer, Plain},
};

// FEIERTAGE: one holiday rule (fixed date or relative to a base day) per country.
const TColumnDecl kFeiertageColumns[] = {
    {"ZAEHLER", Integer, Plain},
    {"TYP", Varchar(2), Plain},
    {"BASIS", Varchar(1), Plain},
    {"WOCHENTAG", Integer, Plain},
    {"LFDNR", Integer, NotNull},
    {"TEXT", Varchar(60), NotNull},
    {"TAG", Integer, Plain},
    {"MONAT", Integer, Plain},
    {"FIX", Varchar(1), NotNull},
    {"ISO_LAND", Integer, NotNull},
};
// FEIERTAG_IN refers to this key, so LFDNR identifies a holiday rule for its regions. ISO_LAND and
// TEXT are not unique, and the same holiday can be entered once for each country.
const TKeyDecl kFeiertageKeys[] = {
    {"FEIERTAGE_PK", ktPrimaryKey, "LFDNR"},
};

// FEIERTAG_IN: assignment of a holiday to a region.
const TColumnDecl kFeiertagInColumns[] = {
    {"FEIERTAG_LFDNR", Integer, NotNull},
    {"BUNDESLAND_LFDNR", Integer, NotNull},
};
// A holiday valid in three regions takes three rows, and deleting the holiday removes all three.
// Only the holiday side is checked by the database; BUNDESLAND_LFDNR has no foreign key, so its
// value is the responsibility of whoever writes the row.
const TKeyDecl kFeiertagInKeys[] = {
    {"FEIERTAG_IN_FEIERTAGE_FK", ktForeignKey, "FEIERTAG_LFDNR", "FEIERTAGE", "LFDNR", rrCascade, rrCascade},
};

// LASTSETTINGS: the last calendar view settings of a user.
const TColumnDecl kLastsettingsColumns[] = {
    {"SHOWHINTS", Varchar(1), Plain},
    {"BENUTZERLFDNR", Integer, NotNull},
    {"MAXVISRESCNT", Integer, Plain},
    {"ANSICHT", Integer, NotNull},
    {"LETZTERTAG", Date, Plain},
    {"SHOWALLTIMEBARS", Char(1), Plain},
    {"HIDEOFFHRS", Char(1), Plain},
    {"MMCOL", Integer, Plain},
    {"HOLIDAYCOLOR", Integer, Plain},
    {"SPECIALDAYCOLOR", Integer, Plain},
    {"SHOWHOLIDAY", Varchar(1), Plain},
    {"SHOWSPECIALDAY", Varchar(1), Plain},
    {"SHOWLASTDATE", Varchar(1), Plain},
    {"FEIERTAG_LAND_LFDNR", Integer, Plain},
    {"SHOWWEEKNUM", Varchar(1), Plain},
    {"DAYBEGIN", Time, Plain},
    {"DAYEND", Time, Plain},
    {"RANGEVON", Date, Plain},
    {"RANGEBIS", Date, Plain},
    {"DAYS", Integer, Plain},
    {"LASTACTIVERESLFDNR", Integer, Plain},
};
// The settings go when their user is deleted; cascade is needed because BENUTZERLFDNR is NotNull
// and could not be cleared. LASTACTIVERESLFDNR and FEIERTAG_LAND_LFDNR have no foreign key, so a
// reader must expect numbers whose target no longer exists.
const TKeyDecl kLastsettingsKeys[] = {
    {"LASTSETTINGS_BE_LFD_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
};

// LASTRES: the last shown resource of a user.
const TColumnDecl kLastresColumns[] = {
    {"BENUTZERLFDNR", Integer, NotNull},
    {"RESID", Varchar(36), NotNull},
};
// RESID refers to RESOURCES.RESOURCEID, the text key, and not to its LFDNR. The row disappears
// with the user or with the resource, so a stored RESID cannot point at a deleted calendar, but a
// user may have no row at all.
const TKeyDecl kLastresKeys[] = {
    {"LASTRES_BEN_LFD_FK", ktForeignKey, "BENUTZERLFDNR", "BENUTZER", "LFDNR", rrCascade, rrCascade},
    {"LASTRES_RESID_FK", ktForeignKey, "RESID", "RESOURCES", "RESOURCEID", rrCascade, rrCascade},
};
// The index is for finding the rows of one user; as in KALENDERZUORD, the indexed column is
// BENUTZERLFDNR and not a KUERZEL.
const TIndexDecl kLastresIndices[] = {
    {"LASTRES_KUERZEL_IDX", "BENUTZERLFDNR"},
};

// The order of this list is no order of dependence: EVENTDETAILS comes first, yet its foreign key
// needs RESOURCES, the fourth entry. Foreign keys can therefore be created only once the tables
// they point at exist, BENUTZER included, which is declared elsewhere. A member left out takes its
// default, so TIMEBLOCKS declares neither keys nor indices, and FEIERTAGE keys but no indices.
// Where Indices is given it has to follow Keys, because designated initialisers keep the order of
// declaration.
const TTableDecl kTables[] = {
    {.Name = "EVENTDETAILS", .MinorVersion = 57,
     .Columns = kEventdetailsColumns, .Keys = kEventdetailsKeys, .Indices = kEventdetailsIndices},
    {.Name = "EVENTITEMS", .MinorVersion = 11,
     .Columns = kEventitemsColumns, .Keys = kEventitemsKeys, .Indices = kEventitemsIndices},
    {.Name = "RECURDEFS_32", .MinorVersion = 8, .Columns = kRecurdefs32Columns, .Keys = kRecurdefs32Keys},
    {.Name = "RESOURCES", .MinorVersion = 12, .Columns = kResourcesColumns, .Keys = kResourcesKeys},
    {.Name = "KALENDERZUORD", .MinorVersion = 29,
     .Columns = kKalenderzuordColumns, .Keys = kKalenderzuordKeys, .Indices = kKalenderzuordIndices},
    {.Name = "TIMEBLOCKS", .MinorVersion = 3, .Columns = kTimeblocksColumns},
    {.Name = "FEIERTAGE", .MinorVersion = 1, .Columns = kFeiertageColumns, .Keys = kFeiertageKeys},
    {.Name = "FEIERTAG_IN", .MinorVersion = 1, .Columns = kFeiertagInColumns, .Keys = kFeiertagInKeys},
    {.Name = "LASTSETTINGS", .MinorVersion = 5, .Columns = kLastsettingsColumns, .Keys = kLastsettingsKeys},
    {.Name = "LASTRES", .MinorVersion = 6,
     .Columns = kLastresColumns, .Keys = kLastresKeys, .Indices = kLastresIndices},
};

} // namespace

// The only name of this file with external linkage. It can be called any number of times and
// yields the same entries, since the declarations are constant.
std::span<const TTableDecl> CalendarTables()
{
    // The span covers the ten entries of kTables and owns nothing; callers must neither free it
    // nor expect a private copy to change.
    return kTables;
}

} // namespace SchemaData
