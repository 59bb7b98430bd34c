/*
 * Binds four table objects to the fields of their query models and gives typed access to them.
 * Each class first runs CreateFields, which pairs field names with the addresses of its TField
 * pointers and hands that list to CreateTableFields. From then on the accessors work through those
 * pointers: a getter or setter passes its pointer and the field name to a shared helper for text,
 * integer, JN or date-time values. The classes hold no copies of the values, so the field pointers
 * are their only state here. Order matters, since the pointers are null until CreateFields has
 * run.
 */
#include "schema/btobjmodell_system.h"

#include "schema/tableclassfields.h"

// ---- TBaseBenutzer ------------------------------------------------------------------------------

void TBaseBenutzer::CreateFields()
{
    // Each entry holds the address of the pointer member, not its value, so that the member itself
    // can be filled through the list. Of the 23 entries, 18 point to members declared in this
    // class; LFDNR, GEAENDERTAM, GEAENDERTVON, ANGELEGTAM and ANGELEGTVON point to inherited ones,
    // which is why they have neither a declaration nor accessors at this level. A name paired with
    // the wrong member still compiles, because every entry has the same type.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"KUERZEL", &FFldKUERZEL},
        {"ISADMIN", &FFldISADMIN},
        {"VORNAME", &FFldVORNAME},
        {"NAME", &FFldNAME},
        {"ABTEILUNG", &FFldABTEILUNG},
        {"TELEFON", &FFldTELEFON},
        {"FAX", &FFldFAX},
        {"EMAIL", &FFldEMAIL},
        {"PASSWORT", &FFldPASSWORT},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"PROTOKOLL", &FFldPROTOKOLL},
        {"LOGINVERSUCHE", &FFldLOGINVERSUCHE},
        {"LOGOUT", &FFldLOGOUT},
        {"LOGIN", &FFldLOGIN},
        {"PROGRAMM", &FFldPROGRAMM},
        {"PRIVAT", &FFldPRIVAT},
        {"AKTIV", &FFldAKTIV},
        {"ClcLastChange", &FFldClcLastChange},
        {"ClcPassword", &FFldClcPassword},
    };
    // The class name is a plain literal and isn't derived from the type, so a copied CreateFields
    // needs it changed by hand. The two flags are asked for at the moment of the call, so whatever
    // decides them has to be settled before the fields are created. The slot list is a local array
    // and ends with this method, while the members it points to live as long as the object.
    CreateTableFields(QStringLiteral("TBaseBenutzer"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

// All accessors follow this pattern: pointer first, then the same name that stands in the slot
// list. While the pointer is still null, the name is the only thing that tells the helper which
// field was meant. Pointer and name must be changed together, as the compiler can't notice a pair
// that doesn't belong together.
QString TBaseBenutzer::Get_KUERZEL() const { return GetFieldText(FFldKUERZEL, "KUERZEL"); }
// The last argument picks how an empty value is treated. Every text and integer setter states it,
// and KeepEmpty is the choice everywhere except in TBaseFilterdata::Set_VATERLFDNR.
void TBaseBenutzer::Set_KUERZEL(const QString &value) { SetFieldText(FFldKUERZEL, "KUERZEL", value, KeepEmpty); }
// JN fields are bool on the outside and take no empty mode. The result has just two states, so a
// caller can't learn from it whether the field held a value at all.
bool TBaseBenutzer::Get_ISADMIN() const { return GetFieldJN(FFldISADMIN, "ISADMIN"); }
void TBaseBenutzer::Set_ISADMIN(bool value) { SetFieldJN(FFldISADMIN, "ISADMIN", value); }
QString TBaseBenutzer::Get_VORNAME() const { return GetFieldText(FFldVORNAME, "VORNAME"); }
void TBaseBenutzer::Set_VORNAME(const QString &value) { SetFieldText(FFldVORNAME, "VORNAME", value, KeepEmpty); }
QString TBaseBenutzer::Get_NAME() const { return GetFieldText(FFldNAME, "NAME"); }
void TBaseBenutzer::Set_NAME(const QString &value) { SetFieldText(FFldNAME, "NAME", value, KeepEmpty); }
QString TBaseBenutzer::Get_ABTEILUNG() const { return GetFieldText(FFldABTEILUNG, "ABTEILUNG"); }
void TBaseBenutzer::Set_ABTEILUNG(const QString &value)
{
    SetFieldText(FFldABTEILUNG, "ABTEILUNG", value, KeepEmpty);
}
QString TBaseBenutzer::Get_TELEFON() const { return GetFieldText(FFldTELEFON, "TELEFON"); }
void TBaseBenutzer::Set_TELEFON(const QString &value) { SetFieldText(FFldTELEFON, "TELEFON", value, KeepEmpty); }
QString TBaseBenutzer::Get_FAX() const { return GetFieldText(FFldFAX, "FAX"); }
void TBaseBenutzer::Set_FAX(const QString &value) { SetFieldText(FFldFAX, "FAX", value, KeepEmpty); }
QString TBaseBenutzer::Get_EMAIL() const { return GetFieldText(FFldEMAIL, "EMAIL"); }
void TBaseBenutzer::Set_EMAIL(const QString &value) { SetFieldText(FFldEMAIL, "EMAIL", value, KeepEmpty); }
QString TBaseBenutzer::Get_PASSWORT() const { return GetFieldText(FFldPASSWORT, "PASSWORT"); }
void TBaseBenutzer::Set_PASSWORT(const QString &value) { SetFieldText(FFldPASSWORT, "PASSWORT", value, KeepEmpty); }
bool TBaseBenutzer::Get_PROTOKOLL() const { return GetFieldJN(FFldPROTOKOLL, "PROTOKOLL"); }
void TBaseBenutzer::Set_PROTOKOLL(bool value) { SetFieldJN(FFldPROTOKOLL, "PROTOKOLL", value); }
int TBaseBenutzer::Get_LOGINVERSUCHE() const { return GetFieldInteger(FFldLOGINVERSUCHE, "LOGINVERSUCHE"); }
// Writes an absolute number and does not count. To go from 2 to 3, a caller reads 2 with the
// getter and passes 3 here.
void TBaseBenutzer::Set_LOGINVERSUCHE(int value)
{
    SetFieldInteger(FFldLOGINVERSUCHE, "LOGINVERSUCHE", value, KeepEmpty);
}
QDateTime TBaseBenutzer::Get_LOGOUT() const { return GetFieldDateTime(FFldLOGOUT, "LOGOUT"); }
// LOGOUT and LOGIN are written independently: setting one leaves the other as it was, and their
// order in time isn't compared here. Date-time setters take no empty mode.
void TBaseBenutzer::Set_LOGOUT(const QDateTime &value) { SetFieldDateTime(FFldLOGOUT, "LOGOUT", value); }
QDateTime TBaseBenutzer::Get_LOGIN() const { return GetFieldDateTime(FFldLOGIN, "LOGIN"); }
void TBaseBenutzer::Set_LOGIN(const QDateTime &value) { SetFieldDateTime(FFldLOGIN, "LOGIN", value); }
int TBaseBenutzer::Get_PROGRAMM() const { return GetFieldInteger(FFldPROGRAMM, "PROGRAMM"); }
void TBaseBenutzer::Set_PROGRAMM(int value) { SetFieldInteger(FFldPROGRAMM, "PROGRAMM", value, KeepEmpty); }
bool TBaseBenutzer::Get_PRIVAT() const { return GetFieldJN(FFldPRIVAT, "PRIVAT"); }
void TBaseBenutzer::Set_PRIVAT(bool value) { SetFieldJN(FFldPRIVAT, "PRIVAT", value); }
bool TBaseBenutzer::Get_AKTIV() const { return GetFieldJN(FFldAKTIV, "AKTIV"); }
void TBaseBenutzer::Set_AKTIV(bool value) { SetFieldJN(FFldAKTIV, "AKTIV", value); }
QString TBaseBenutzer::Get_ClcLastChange() const { return GetFieldText(FFldClcLastChange, "ClcLastChange"); }
void TBaseBenutzer::Set_ClcLastChange(const QString &value)
{
    SetFieldText(FFldClcLastChange, "ClcLastChange", value, KeepEmpty);
}
QString TBaseBenutzer::Get_ClcPassword() const { return GetFieldText(FFldClcPassword, "ClcPassword"); }
// Separate from PASSWORT: this writes to its own field object, and neither setter updates the
// other field.
void TBaseBenutzer::Set_ClcPassword(const QString &value)
{
    SetFieldText(FFldClcPassword, "ClcPassword", value, KeepEmpty);
}

// ---- TBaseBenrecht ------------------------------------------------------------------------------

void TBaseBenrecht::CreateFields()
{
    // Three of the 13 entries, LFDNR, GEAENDERTAM and GEAENDERTVON, fill inherited pointers.
    // Unlike TBaseBenutzer there are no ANGELEGTAM and ANGELEGTVON entries, so this method leaves
    // any inherited pointers of those names untouched.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"BENUTZERLFDNR", &FFldBENUTZERLFDNR},
        {"PROGRAMM", &FFldPROGRAMM},
        {"IDENT", &FFldIDENT},
        {"PASSWORT", &FFldPASSWORT},
        {"SPERRE", &FFldSPERRE},
        {"LETZTERAUFRUF", &FFldLETZTERAUFRUF},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"ClcDeclaration", &FFldClcDeclaration},
        {"ClcLastChange", &FFldClcLastChange},
        {"ClcModule", &FFldClcModule},
        {"ClcPassword", &FFldClcPassword},
    };
    CreateTableFields(QStringLiteral("TBaseBenrecht"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseBenrecht::Get_BENUTZERLFDNR() const { return GetFieldInteger(FFldBENUTZERLFDNR, "BENUTZERLFDNR"); }
// Takes the bare number; nothing at this level checks that a TBaseBenutzer row with that LFDNR
// exists.
void TBaseBenrecht::Set_BENUTZERLFDNR(int value)
{
    SetFieldInteger(FFldBENUTZERLFDNR, "BENUTZERLFDNR", value, KeepEmpty);
}
int TBaseBenrecht::Get_PROGRAMM() const { return GetFieldInteger(FFldPROGRAMM, "PROGRAMM"); }
// Same field name as in TBaseBenutzer, but a pointer of its own, so the two objects never share
// this value.
void TBaseBenrecht::Set_PROGRAMM(int value) { SetFieldInteger(FFldPROGRAMM, "PROGRAMM", value, KeepEmpty); }
int TBaseBenrecht::Get_IDENT() const { return GetFieldInteger(FFldIDENT, "IDENT"); }
void TBaseBenrecht::Set_IDENT(int value) { SetFieldInteger(FFldIDENT, "IDENT", value, KeepEmpty); }
QString TBaseBenrecht::Get_PASSWORT() const { return GetFieldText(FFldPASSWORT, "PASSWORT"); }
void TBaseBenrecht::Set_PASSWORT(const QString &value) { SetFieldText(FFldPASSWORT, "PASSWORT", value, KeepEmpty); }
bool TBaseBenrecht::Get_SPERRE() const { return GetFieldJN(FFldSPERRE, "SPERRE"); }
void TBaseBenrecht::Set_SPERRE(bool value) { SetFieldJN(FFldSPERRE, "SPERRE", value); }
QDateTime TBaseBenrecht::Get_LETZTERAUFRUF() const { return GetFieldDateTime(FFldLETZTERAUFRUF, "LETZTERAUFRUF"); }
void TBaseBenrecht::Set_LETZTERAUFRUF(const QDateTime &value)
{
    SetFieldDateTime(FFldLETZTERAUFRUF, "LETZTERAUFRUF", value);
}
QString TBaseBenrecht::Get_ClcDeclaration() const { return GetFieldText(FFldClcDeclaration, "ClcDeclaration"); }
// Calculated fields take the same route as table columns, with the same text helper and the same
// KeepEmpty mode; only the mixed-case names set them apart in this code.
void TBaseBenrecht::Set_ClcDeclaration(const QString &value)
{
    SetFieldText(FFldClcDeclaration, "ClcDeclaration", value, KeepEmpty);
}
QString TBaseBenrecht::Get_ClcLastChange() const { return GetFieldText(FFldClcLastChange, "ClcLastChange"); }
void TBaseBenrecht::Set_ClcLastChange(const QString &value)
{
    SetFieldText(FFldClcLastChange, "ClcLastChange", value, KeepEmpty);
}
QString TBaseBenrecht::Get_ClcModule() const { return GetFieldText(FFldClcModule, "ClcModule"); }
void TBaseBenrecht::Set_ClcModule(const QString &value)
{
    SetFieldText(FFldClcModule, "ClcModule", value, KeepEmpty);
}
QString TBaseBenrecht::Get_ClcPassword() const { return GetFieldText(FFldClcPassword, "ClcPassword"); }
void TBaseBenrecht::Set_ClcPassword(const QString &value)
{
    SetFieldText(FFldClcPassword, "ClcPassword", value, KeepEmpty);
}

// ---- TBaseTableVersions -------------------------------------------------------------------------

void TBaseTableVersions::CreateFields()
{
    // Only LFDNR fills an inherited pointer; the other five entries belong to this class. None of
    // the change or creation stamps of the other tables is listed.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"APPLICATION", &FFldAPPLICATION},
        {"TABLENAME", &FFldTABLENAME},
        {"VERMAJOR", &FFldVERMAJOR},
        {"VERMINOR", &FFldVERMINOR},
        {"DATUM", &FFldDATUM},
    };
    CreateTableFields(QStringLiteral("TBaseTableVersions"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseTableVersions::Get_APPLICATION() const { return GetFieldText(FFldAPPLICATION, "APPLICATION"); }
void TBaseTableVersions::Set_APPLICATION(const QString &value)
{
    SetFieldText(FFldAPPLICATION, "APPLICATION", value, KeepEmpty);
}
QString TBaseTableVersions::Get_TABLENAME() const { return GetFieldText(FFldTABLENAME, "TABLENAME"); }
void TBaseTableVersions::Set_TABLENAME(const QString &value)
{
    SetFieldText(FFldTABLENAME, "TABLENAME", value, KeepEmpty);
}
// The version is kept as two integers that are read and written separately. A version 3.12 is
// VERMAJOR 3 and VERMINOR 12, so comparing the parts as numbers puts it after 3.9, which a
// comparison as text or as a decimal fraction would not.
int TBaseTableVersions::Get_VERMAJOR() const { return GetFieldInteger(FFldVERMAJOR, "VERMAJOR"); }
void TBaseTableVersions::Set_VERMAJOR(int value) { SetFieldInteger(FFldVERMAJOR, "VERMAJOR", value, KeepEmpty); }
int TBaseTableVersions::Get_VERMINOR() const { return GetFieldInteger(FFldVERMINOR, "VERMINOR"); }
void TBaseTableVersions::Set_VERMINOR(int value) { SetFieldInteger(FFldVERMINOR, "VERMINOR", value, KeepEmpty); }
QDateTime TBaseTableVersions::Get_DATUM() const { return GetFieldDateTime(FFldDATUM, "DATUM"); }
// The field is handled as a date-time despite its name, so a time of day in the value is handed on
// as well.
void TBaseTableVersions::Set_DATUM(const QDateTime &value) { SetFieldDateTime(FFldDATUM, "DATUM", value); }

// ---- TBaseFilterdata ----------------------------------------------------------------------------

void TBaseFilterdata::CreateFields()
{
    // LFDNR is again the only inherited pointer among the eight entries. ZNFILTERDATA and
    // FILTERDATA are two different fields with nearly the same name, so take care which pointer
    // goes with which.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"VATERLFDNR", &FFldVATERLFDNR},
        {"BENUTZERLFDNR", &FFldBENUTZERLFDNR},
        {"FILTERID", &FFldFILTERID},
        {"BEZEICHNUNG", &FFldBEZEICHNUNG},
        {"MODUS", &FFldMODUS},
        {"ZNFILTERDATA", &FFldZNFILTERDATA},
        {"FILTERDATA", &FFldFILTERDATA},
    };
    CreateTableFields(QStringLiteral("TBaseFilterdata"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseFilterdata::Get_VATERLFDNR() const { return GetFieldInteger(FFldVATERLFDNR, "VATERLFDNR"); }
// The one setter here that passes NullIfEmpty. Set_VATERLFDNR(0) hands on 0 with that mode, while
// Set_BENUTZERLFDNR(0) hands on 0 with KeepEmpty, so the two calls are not equivalent. Switching
// this one to KeepEmpty would change how an entry without a VATERLFDNR is stored.
void TBaseFilterdata::Set_VATERLFDNR(int value) { SetFieldInteger(FFldVATERLFDNR, "VATERLFDNR", value, NullIfEmpty); }
int TBaseFilterdata::Get_BENUTZERLFDNR() const { return GetFieldInteger(FFldBENUTZERLFDNR, "BENUTZERLFDNR"); }
void TBaseFilterdata::Set_BENUTZERLFDNR(int value)
{
    SetFieldInteger(FFldBENUTZERLFDNR, "BENUTZERLFDNR", value, KeepEmpty);
}
int TBaseFilterdata::Get_FILTERID() const { return GetFieldInteger(FFldFILTERID, "FILTERID"); }
void TBaseFilterdata::Set_FILTERID(int value) { SetFieldInteger(FFldFILTERID, "FILTERID", value, KeepEmpty); }
QString TBaseFilterdata::Get_BEZEICHNUNG() const { return GetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG"); }
void TBaseFilterdata::Set_BEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG", value, KeepEmpty);
}
int TBaseFilterdata::Get_MODUS() const { return GetFieldInteger(FFldMODUS, "MODUS"); }
// The number goes through unchecked; this tier knows no list of permitted modes.
void TBaseFilterdata::Set_MODUS(int value) { SetFieldInteger(FFldMODUS, "MODUS", value, KeepEmpty); }
QString TBaseFilterdata::Get_ZNFILTERDATA() const { return GetFieldText(FFldZNFILTERDATA, "ZNFILTERDATA"); }
void TBaseFilterdata::Set_ZNFILTERDATA(const QString &value)
{
    SetFieldText(FFldZNFILTERDATA, "ZNFILTERDATA", value, KeepEmpty);
}
QString TBaseFilterdata::Get_FILTERDATA() const { return GetFieldText(FFldFILTERDATA, "FILTERDATA"); }
// Writes FILTERDATA alone. If ZNFILTERDATA has to change with it, the caller must set both.
void TBaseFilterdata::Set_FILTERDATA(const QString &value)
{
    SetFieldText(FFldFILTERDATA, "FILTERDATA", value, KeepEmpty);
}
