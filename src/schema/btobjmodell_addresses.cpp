/*
 * Binds the columns of the address, contact, group, assignment and event tables to typed
 * accessors. Each CreateFields lists pairs of column name and field member, and CreateTableFields
 * works through that list, so it has to run before an accessor can reach its column. After that an
 * accessor hands its member and the same column name to a helper chosen by type: text, integer,
 * TBcd, date-time, JN or blob. The text, integer and TBcd setters also pass KeepEmpty or
 * NullIfEmpty, and this choice differs between classes even for columns of the same name.
 * TBaseAdressen also has an Init that sets a sort order.
 */
#include "schema/btobjmodell_addresses.h"

#include "schema/tableclassfields.h"

// ---- TBaseAdressen ------------------------------------------------------------------------------

void TBaseAdressen::CreateFields()
{
    // Each entry pairs a column name with the address of the member that is to receive the field
    // object. The members share one slot type, so a name next to the wrong member compiles without
    // complaint and would swap two columns silently. The array is local and ends with this method,
    // so its use is limited to the call below. A new column needs an entry here as well as its Get
    // and Set pair, both with the same spelling.
    const TTableFieldSlot slots[] = {
        {"LFDNRZWEITADRESSE", &FFldLFDNRZWEITADRESSE},
        {"VERTRETERLFDNR", &FFldVERTRETERLFDNR},
        {"ANREDE", &FFldANREDE},
        {"VORNAME", &FFldVORNAME},
        {"NAME", &FFldNAME},
        {"NAME2", &FFldNAME2},
        {"NAME3", &FFldNAME3},
        {"STRASSE", &FFldSTRASSE},
        {"LAND", &FFldLAND},
        {"PLZ", &FFldPLZ},
        {"ORT", &FFldORT},
        {"TELEFON1", &FFldTELEFON1},
        {"TELEFON2", &FFldTELEFON2},
        {"TELEFON3", &FFldTELEFON3},
        {"FAX", &FFldFAX},
        {"EMAIL", &FFldEMAIL},
        {"INTERNET", &FFldINTERNET},
        {"BRIEFANREDE", &FFldBRIEFANREDE},
        {"GRUPPE", &FFldGRUPPE},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"LETZTERECHNUNG", &FFldLETZTERECHNUNG},
        {"LETZTERKONTAKT", &FFldLETZTERKONTAKT},
        {"VORLAGEAM", &FFldVORLAGEAM},
        {"VORLAGEFUER", &FFldVORLAGEFUER},
        {"GEBURTSTAG", &FFldGEBURTSTAG},
        {"STEUERINKL", &FFldSTEUERINKL},
        {"PREISGRUPPE", &FFldPREISGRUPPE},
        {"BANKEINZUG", &FFldBANKEINZUG},
        {"ZAHLUNGIN", &FFldZAHLUNGIN},
        {"SKONTO", &FFldSKONTO},
        {"SKONTOTAGE", &FFldSKONTOTAGE},
        {"MAHNTAGE1", &FFldMAHNTAGE1},
        {"MAHNTAGE2", &FFldMAHNTAGE2},
        {"MAHNTAGE3", &FFldMAHNTAGE3},
        {"MAHNTAGE4", &FFldMAHNTAGE4},
        {"MAHNSPERRE", &FFldMAHNSPERRE},
        {"AUFTRAGSSPERRE", &FFldAUFTRAGSSPERRE},
        {"SERIENBRIEFSPERRE", &FFldSERIENBRIEFSPERRE},
        {"SERIENEMAILSPERRE", &FFldSERIENEMAILSPERRE},
        {"UMSATZ", &FFldUMSATZ},
        {"BANK", &FFldBANK},
        {"BLZ", &FFldBLZ},
        {"BANKKTONR", &FFldBANKKTONR},
        {"PROVISION", &FFldPROVISION},
        {"FREIFELD1", &FFldFREIFELD1},
        {"FREIFELD2", &FFldFREIFELD2},
        {"FREIFELD3", &FFldFREIFELD3},
        {"FREIFELD4", &FFldFREIFELD4},
        {"FREIFELD5", &FFldFREIFELD5},
        {"FREIFELD6", &FFldFREIFELD6},
        {"FREIFELD7", &FFldFREIFELD7},
        {"FREIFELD8", &FFldFREIFELD8},
        {"FREIFELD9", &FFldFREIFELD9},
        {"FREIFELD10", &FFldFREIFELD10},
        {"USTIDNR", &FFldUSTIDNR},
        {"RABATT", &FFldRABATT},
        {"RABATTGR1", &FFldRABATTGR1},
        {"RABATTGR2", &FFldRABATTGR2},
        {"RABATTGR3", &FFldRABATTGR3},
        {"RABATTGR4", &FFldRABATTGR4},
        {"RABATTGR5", &FFldRABATTGR5},
        {"RABATTGR6", &FFldRABATTGR6},
        {"RABATTGR7", &FFldRABATTGR7},
        {"RABATTGR8", &FFldRABATTGR8},
        {"RABATTGR9", &FFldRABATTGR9},
        {"RABATTGR10", &FFldRABATTGR10},
        {"ZAHLBEDINGUNGEN", &FFldZAHLBEDINGUNGEN},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"NRKTO", &FFldNRKTO},
        {"ZAHLWEISE", &FFldZAHLWEISE},
        {"LIEFERART", &FFldLIEFERART},
        {"LFDNR", &FFldLFDNR},
        {"NR", &FFldNR},
        {"ART", &FFldART},
        {"TITEL", &FFldTITEL},
        {"STEUERNUMMER", &FFldSTEUERNUMMER},
        {"SUCHBEGRIFF", &FFldSUCHBEGRIFF},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"TELEFONMATCHCODE", &FFldTELEFONMATCHCODE},
        {"BILD", &FFldBILD},
        {"SERIENEMAILLETZTE", &FFldSERIENEMAILLETZTE},
        {"SERIENBRIEFLETZTER", &FFldSERIENBRIEFLETZTER},
        {"MARK", &FFldMARK},
        {"GEHAELTERANZAHL", &FFldGEHAELTERANZAHL},
        {"GEHALTPROMONAT", &FFldGEHALTPROMONAT},
        {"STUNDENLOHN", &FFldSTUNDENLOHN},
        {"WOCHENSTUNDEN", &FFldWOCHENSTUNDEN},
        {"URLAUBSTAGEIST", &FFldURLAUBSTAGEIST},
        {"URLAUBSTAGESOLL", &FFldURLAUBSTAGESOLL},
        {"KRANKHEITSTAGE", &FFldKRANKHEITSTAGE},
        {"EIGENEKDNR", &FFldEIGENEKDNR},
        {"AUSTRITT", &FFldAUSTRITT},
        {"FIXUM", &FFldFIXUM},
        {"GEBIET", &FFldGEBIET},
        {"STEUERAUSWEISEN", &FFldSTEUERAUSWEISEN},
        {"PROVISIONSBASIS", &FFldPROVISIONSBASIS},
        {"ABRECHNUNGSART", &FFldABRECHNUNGSART},
        {"MINDESTBESTELLWERT", &FFldMINDESTBESTELLWERT},
        {"MINDERMENGENZUSCHLAG", &FFldMINDERMENGENZUSCHLAG},
        {"BIC", &FFldBIC},
        {"IBAN", &FFldIBAN},
        {"KONTOINHABER", &FFldKONTOINHABER},
        {"TELEFONAKQUISESPERRE", &FFldTELEFONAKQUISESPERRE},
        {"EBAYUSERNAME", &FFldEBAYUSERNAME},
        {"BILDANZEIGE", &FFldBILDANZEIGE},
        {"BEMERKUNGZEIGEN", &FFldBEMERKUNGZEIGEN},
        {"SHOPKUNDE", &FFldSHOPKUNDE},
        {"EBAYKUNDE", &FFldEBAYKUNDE},
        {"SKYPEUSERNAME", &FFldSKYPEUSERNAME},
        {"XING", &FFldXING},
        {"KREDITLIMIT", &FFldKREDITLIMIT},
        {"SHOPUSERNAME", &FFldSHOPUSERNAME},
        {"LIEFERZEITTAGE", &FFldLIEFERZEITTAGE},
        {"LIEFERZEITTEXT", &FFldLIEFERZEITTEXT},
        {"NRZWEITADRESSE", &FFldNRZWEITADRESSE},
        {"LADRLFDNR", &FFldLADRLFDNR},
        {"LADRORT", &FFldLADRORT},
        {"LADRVORNAME", &FFldLADRVORNAME},
        {"LADRNAME", &FFldLADRNAME},
        {"LADRNAME2", &FFldLADRNAME2},
        {"LADRSTRASSE", &FFldLADRSTRASSE},
        {"LADRPLZ", &FFldLADRPLZ},
        {"LADRLAND", &FFldLADRLAND},
        {"VERTRETERNR", &FFldVERTRETERNR},
        {"LFDNR_1", &FFldLFDNR_1},
        {"MARKLFDNR", &FFldMARKLFDNR},
        {"MARKBENUTZERKUERZEL", &FFldMARKBENUTZERKUERZEL},
        {"MARKMARK", &FFldMARKMARK},
        {"MARKMADRESSENLFDNR", &FFldMARKMADRESSENLFDNR},
        {"clcLPLZORT", &FFldclcLPLZORT},
        {"clcVORNAMENAME", &FFldclcVORNAMENAME},
    };
    // The class passes its own name as text along with its query and dataset. The braces fill the
    // options by position, float before date-time, and the slots come last. The members may still
    // be null after this call where the open database lacks a column, which is why Init tests
    // FFldNR before using it.
    CreateTableFields(QStringLiteral("TBaseAdressen"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

void TBaseAdressen::Init()
{
    // The base part runs first, and the qualified name keeps the call from coming back to this
    // override. FFldNR is looked at only afterwards.
    TZNDBObject::Init();
    // Without a field for NR there is nothing to sort by, and the object then keeps whatever order
    // the base has set. With it, NR becomes the only sort column. NR is text (Get_NR returns a
    // QString), so the order is that of strings: "10" comes before "9".
    if (FFldNR)
        OrderBy({FFldNR}, false, QStringLiteral("ISO8859_1"));
}

// The member and the column name always travel together. The member can be null when the database
// does not have the column, and then the name still says which column was meant. The string cannot
// be checked against the member by the compiler, so both have to be changed together.
int TBaseAdressen::Get_LFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldLFDNRZWEITADRESSE, "LFDNRZWEITADRESSE");
}
// Passes NullIfEmpty because the column refers to another record: in SQL, NULL says that no record
// is referenced, while a stored number would be a value to look up. Which int counts as empty is
// settled in SetFieldInteger, not here.
void TBaseAdressen::Set_LFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldLFDNRZWEITADRESSE, "LFDNRZWEITADRESSE", value, NullIfEmpty);
}
// Reads the reference as a number. VERTRETERNR further down is a separate text column, and neither
// accessor derives its value from the other.
int TBaseAdressen::Get_VERTRETERLFDNR() const { return GetFieldInteger(FFldVERTRETERLFDNR, "VERTRETERLFDNR"); }
// A reference like LFDNRZWEITADRESSE, hence NullIfEmpty again. Writing it does not touch
// VERTRETERNR, so a caller that shows both has to see to it that they match.
void TBaseAdressen::Set_VERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldVERTRETERLFDNR, "VERTRETERLFDNR", value, NullIfEmpty);
}
// The text getters return a QString by value, so the result stays usable after the dataset has
// moved to another record.
QString TBaseAdressen::Get_ANREDE() const { return GetFieldText(FFldANREDE, "ANREDE"); }
// KeepEmpty leaves an empty string an empty string, in contrast to NullIfEmpty as used for LAND,
// PLZ and ORT below. A query that tests this column for NULL therefore does not find records
// cleared through this setter.
void TBaseAdressen::Set_ANREDE(const QString &value) { SetFieldText(FFldANREDE, "ANREDE", value, KeepEmpty); }
QString TBaseAdressen::Get_VORNAME() const { return GetFieldText(FFldVORNAME, "VORNAME"); }
// Writes VORNAME alone. The column clcVORNAMENAME has its own setter and is not recomputed here.
void TBaseAdressen::Set_VORNAME(const QString &value) { SetFieldText(FFldVORNAME, "VORNAME", value, KeepEmpty); }
QString TBaseAdressen::Get_NAME() const { return GetFieldText(FFldNAME, "NAME"); }
// NAME, NAME2 and NAME3 are three separate columns. The setter stores the text in the one named
// and does not spread a long text over the next.
void TBaseAdressen::Set_NAME(const QString &value) { SetFieldText(FFldNAME, "NAME", value, KeepEmpty); }
QString TBaseAdressen::Get_NAME2() const { return GetFieldText(FFldNAME2, "NAME2"); }
void TBaseAdressen::Set_NAME2(const QString &value) { SetFieldText(FFldNAME2, "NAME2", value, KeepEmpty); }
// Reads the third name column by itself; nothing in these getters joins the three name columns.
QString TBaseAdressen::Get_NAME3() const { return GetFieldText(FFldNAME3, "NAME3"); }
void TBaseAdressen::Set_NAME3(const QString &value) { SetFieldText(FFldNAME3, "NAME3", value, KeepEmpty); }
QString TBaseAdressen::Get_STRASSE() const { return GetFieldText(FFldSTRASSE, "STRASSE"); }
// The limit for the length of a text belongs to the field object, which is given the length the
// open database has. The setter itself passes the string on uncut.
void TBaseAdressen::Set_STRASSE(const QString &value) { SetFieldText(FFldSTRASSE, "STRASSE", value, KeepEmpty); }
QString TBaseAdressen::Get_LAND() const { return GetFieldText(FFldLAND, "LAND"); }
// NullIfEmpty, unlike the name and street columns around it. LAND, PLZ and ORT form a group in
// this respect: an empty string is to become NULL in each of the three.
void TBaseAdressen::Set_LAND(const QString &value) { SetFieldText(FFldLAND, "LAND", value, NullIfEmpty); }
QString TBaseAdressen::Get_PLZ() const { return GetFieldText(FFldPLZ, "PLZ"); }
// PLZ is text, so leading zeros survive: "01067" stays five characters, where an int would give
// 1067. An empty value is passed with NullIfEmpty like LAND and ORT.
void TBaseAdressen::Set_PLZ(const QString &value) { SetFieldText(FFldPLZ, "PLZ", value, NullIfEmpty); }
QString TBaseAdressen::Get_ORT() const { return GetFieldText(FFldORT, "ORT"); }
// Third of the group that asks for NULL. In SQL a comparison with an empty string does not match
// NULL, so filters on a cleared ORT have to test for NULL.
void TBaseAdressen::Set_ORT(const QString &value) { SetFieldText(FFldORT, "ORT", value, NullIfEmpty); }
QString TBaseAdressen::Get_TELEFON1() const { return GetFieldText(FFldTELEFON1, "TELEFON1"); }
// Stores the number as typed. TELEFONMATCHCODE is a column of its own with its own setter, so a
// change here leaves it as it was and the caller has to update it.
void TBaseAdressen::Set_TELEFON1(const QString &value) { SetFieldText(FFldTELEFON1, "TELEFON1", value, KeepEmpty); }
QString TBaseAdressen::Get_TELEFON2() const { return GetFieldText(FFldTELEFON2, "TELEFON2"); }
// Same rule as TELEFON1: only this column changes and an empty string is kept.
void TBaseAdressen::Set_TELEFON2(const QString &value) { SetFieldText(FFldTELEFON2, "TELEFON2", value, KeepEmpty); }
QString TBaseAdressen::Get_TELEFON3() const { return GetFieldText(FFldTELEFON3, "TELEFON3"); }
void TBaseAdressen::Set_TELEFON3(const QString &value) { SetFieldText(FFldTELEFON3, "TELEFON3", value, KeepEmpty); }
QString TBaseAdressen::Get_FAX() const { return GetFieldText(FFldFAX, "FAX"); }
void TBaseAdressen::Set_FAX(const QString &value) { SetFieldText(FFldFAX, "FAX", value, KeepEmpty); }
// Plain text; neither the getter nor the setter checks the form of the address, and several
// addresses in one string would pass through unchanged.
QString TBaseAdressen::Get_EMAIL() const { return GetFieldText(FFldEMAIL, "EMAIL"); }
void TBaseAdressen::Set_EMAIL(const QString &value) { SetFieldText(FFldEMAIL, "EMAIL", value, KeepEmpty); }
QString TBaseAdressen::Get_INTERNET() const { return GetFieldText(FFldINTERNET, "INTERNET"); }
void TBaseAdressen::Set_INTERNET(const QString &value) { SetFieldText(FFldINTERNET, "INTERNET", value, KeepEmpty); }
QString TBaseAdressen::Get_BRIEFANREDE() const { return GetFieldText(FFldBRIEFANREDE, "BRIEFANREDE"); }
// The value is stored as given and is not built from ANREDE or NAME here. Changing one of those
// leaves an older BRIEFANREDE in place.
void TBaseAdressen::Set_BRIEFANREDE(const QString &value)
{
    SetFieldText(FFldBRIEFANREDE, "BRIEFANREDE", value, KeepEmpty);
}
// GRUPPE is a single text column of the address. The links held by TBaseGrZuord are separate
// records with their own key columns, and this accessor does not consult them.
QString TBaseAdressen::Get_GRUPPE() const { return GetFieldText(FFldGRUPPE, "GRUPPE"); }
void TBaseAdressen::Set_GRUPPE(const QString &value) { SetFieldText(FFldGRUPPE, "GRUPPE", value, KeepEmpty); }
// Returns a full QDateTime. Compare with the same type when testing for equality, since a time
// part, if there is one, is part of the value.
QDateTime TBaseAdressen::Get_LETZTERECHNUNG() const { return GetFieldDateTime(FFldLETZTERECHNUNG, "LETZTERECHNUNG"); }
// The date-time setters take no KeepEmpty or NullIfEmpty, so there is no choice to make per
// column. A default-constructed QDateTime is invalid, and how that is stored is settled in
// SetFieldDateTime.
void TBaseAdressen::Set_LETZTERECHNUNG(const QDateTime &value)
{
    SetFieldDateTime(FFldLETZTERECHNUNG, "LETZTERECHNUNG", value);
}
QDateTime TBaseAdressen::Get_LETZTERKONTAKT() const { return GetFieldDateTime(FFldLETZTERKONTAKT, "LETZTERKONTAKT"); }
// Writes exactly the moment passed. It is not compared with the stored one, so a caller that wants
// the latest contact has to make sure that it does not write an earlier date over a later one.
void TBaseAdressen::Set_LETZTERKONTAKT(const QDateTime &value)
{
    SetFieldDateTime(FFldLETZTERKONTAKT, "LETZTERKONTAKT", value);
}
// VORLAGEAM and VORLAGEFUER are a date and a text that are read separately; a caller that needs
// both makes two calls.
QDateTime TBaseAdressen::Get_VORLAGEAM() const { return GetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM"); }
void TBaseAdressen::Set_VORLAGEAM(const QDateTime &value) { SetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM", value); }
QString TBaseAdressen::Get_VORLAGEFUER() const { return GetFieldText(FFldVORLAGEFUER, "VORLAGEFUER"); }
// NullIfEmpty here, although most text columns of this class keep an empty string. TBaseKontakte
// has a column of the same name and passes KeepEmpty, so the two must not be tested for emptiness
// in the same way in SQL.
void TBaseAdressen::Set_VORLAGEFUER(const QString &value)
{
    SetFieldText(FFldVORLAGEFUER, "VORLAGEFUER", value, NullIfEmpty);
}
QDateTime TBaseAdressen::Get_GEBURTSTAG() const { return GetFieldDateTime(FFldGEBURTSTAG, "GEBURTSTAG"); }
// The parameter is a QDateTime although only the day may be of interest. The time part is not cut
// off here, so pass midnight if comparisons by day are meant to work.
void TBaseAdressen::Set_GEBURTSTAG(const QDateTime &value) { SetFieldDateTime(FFldGEBURTSTAG, "GEBURTSTAG", value); }
// STEUERINKL is read as text and not through GetFieldJN, so the caller sees the stored string and
// has to interpret it itself.
QString TBaseAdressen::Get_STEUERINKL() const { return GetFieldText(FFldSTEUERINKL, "STEUERINKL"); }
// Because this is a text column, a bool cannot be passed. The neighbouring STEUERAUSWEISEN does go
// through the JN helpers, so the two need different handling in a form.
void TBaseAdressen::Set_STEUERINKL(const QString &value)
{
    SetFieldText(FFldSTEUERINKL, "STEUERINKL", value, KeepEmpty);
}
// A text, not a number: a caller that needs an index has to convert it and deal with an empty
// string.
QString TBaseAdressen::Get_PREISGRUPPE() const { return GetFieldText(FFldPREISGRUPPE, "PREISGRUPPE"); }
void TBaseAdressen::Set_PREISGRUPPE(const QString &value)
{
    SetFieldText(FFldPREISGRUPPE, "PREISGRUPPE", value, KeepEmpty);
}
// The JN helpers translate between bool and the stored form, so callers see true or false only. A
// bool has no third state, which means the getter alone cannot show whether the column was ever
// filled.
bool TBaseAdressen::Get_BANKEINZUG() const { return GetFieldJN(FFldBANKEINZUG, "BANKEINZUG"); }
// No flag for empty values is passed, since a bool is never empty. After this call the column no
// longer distinguishes between unset and false for a reader that goes through Get_BANKEINZUG.
void TBaseAdressen::Set_BANKEINZUG(bool value) { SetFieldJN(FFldBANKEINZUG, "BANKEINZUG", value); }
int TBaseAdressen::Get_ZAHLUNGIN() const { return GetFieldInteger(FFldZAHLUNGIN, "ZAHLUNGIN"); }
// KeepEmpty, in contrast to the reference columns at the top. ZAHLUNGIN is a plain number, and 0
// is meant to be kept as a value.
void TBaseAdressen::Set_ZAHLUNGIN(int value) { SetFieldInteger(FFldZAHLUNGIN, "ZAHLUNGIN", value, KeepEmpty); }
// TBcd holds decimal digits, so a value such as 2.5 or 0.1 does not pick up the rounding error a
// double would bring.
TBcd TBaseAdressen::Get_SKONTO() const { return GetFieldBcd(FFldSKONTO, "SKONTO"); }
void TBaseAdressen::Set_SKONTO(const TBcd &value) { SetFieldBcd(FFldSKONTO, "SKONTO", value, KeepEmpty); }
// Reads the same member and the same column through the same helper as Get_SKONTO, so both return
// equal values. The two names exist side by side and either may be used.
TBcd TBaseAdressen::Get_BCD_SKONTO() const { return GetFieldBcd(FFldSKONTO, "SKONTO"); }
// Writes to the field that Set_SKONTO writes to. When both are called, the later call wins; there
// is no second column behind the BCD name.
void TBaseAdressen::Set_BCD_SKONTO(const TBcd &value) { SetFieldBcd(FFldSKONTO, "SKONTO", value, KeepEmpty); }
int TBaseAdressen::Get_SKONTOTAGE() const { return GetFieldInteger(FFldSKONTOTAGE, "SKONTOTAGE"); }
// A number of days, kept apart from the SKONTO value. A caller that clears the one and not the
// other leaves a pair that does not belong together.
void TBaseAdressen::Set_SKONTOTAGE(int value) { SetFieldInteger(FFldSKONTOTAGE, "SKONTOTAGE", value, KeepEmpty); }
int TBaseAdressen::Get_MAHNTAGE1() const { return GetFieldInteger(FFldMAHNTAGE1, "MAHNTAGE1"); }
// MAHNTAGE1 to MAHNTAGE4 are four columns with a setter each. Writing one leaves the other three
// as they are, and no order between them is enforced here.
void TBaseAdressen::Set_MAHNTAGE1(int value) { SetFieldInteger(FFldMAHNTAGE1, "MAHNTAGE1", value, KeepEmpty); }
int TBaseAdressen::Get_MAHNTAGE2() const { return GetFieldInteger(FFldMAHNTAGE2, "MAHNTAGE2"); }
void TBaseAdressen::Set_MAHNTAGE2(int value) { SetFieldInteger(FFldMAHNTAGE2, "MAHNTAGE2", value, KeepEmpty); }
int TBaseAdressen::Get_MAHNTAGE3() const { return GetFieldInteger(FFldMAHNTAGE3, "MAHNTAGE3"); }
void TBaseAdressen::Set_MAHNTAGE3(int value) { SetFieldInteger(FFldMAHNTAGE3, "MAHNTAGE3", value, KeepEmpty); }
// The number is part of the identifier, so there is no access by index. A loop over the four has
// to be written out as four calls.
int TBaseAdressen::Get_MAHNTAGE4() const { return GetFieldInteger(FFldMAHNTAGE4, "MAHNTAGE4"); }
void TBaseAdressen::Set_MAHNTAGE4(int value) { SetFieldInteger(FFldMAHNTAGE4, "MAHNTAGE4", value, KeepEmpty); }
bool TBaseAdressen::Get_MAHNSPERRE() const { return GetFieldJN(FFldMAHNSPERRE, "MAHNSPERRE"); }
// Each of the SPERRE columns is a separate yes or no. Setting this one does not imply
// AUFTRAGSSPERRE, SERIENBRIEFSPERRE or SERIENEMAILSPERRE.
void TBaseAdressen::Set_MAHNSPERRE(bool value) { SetFieldJN(FFldMAHNSPERRE, "MAHNSPERRE", value); }
bool TBaseAdressen::Get_AUFTRAGSSPERRE() const { return GetFieldJN(FFldAUFTRAGSSPERRE, "AUFTRAGSSPERRE"); }
// Stores the flag and does nothing else; code that has to react to it must call Get_AUFTRAGSSPERRE
// itself.
void TBaseAdressen::Set_AUFTRAGSSPERRE(bool value) { SetFieldJN(FFldAUFTRAGSSPERRE, "AUFTRAGSSPERRE", value); }
bool TBaseAdressen::Get_SERIENBRIEFSPERRE() const { return GetFieldJN(FFldSERIENBRIEFSPERRE, "SERIENBRIEFSPERRE"); }
// Goes with SERIENBRIEFLETZTER, a date-time with its own setter. The flag does not clear the date,
// nor the other way round.
void TBaseAdressen::Set_SERIENBRIEFSPERRE(bool value)
{
    SetFieldJN(FFldSERIENBRIEFSPERRE, "SERIENBRIEFSPERRE", value);
}
bool TBaseAdressen::Get_SERIENEMAILSPERRE() const { return GetFieldJN(FFldSERIENEMAILSPERRE, "SERIENEMAILSPERRE"); }
// Counterpart of SERIENBRIEFSPERRE for the other kind of mailing. To block both, both setters have
// to be called.
void TBaseAdressen::Set_SERIENEMAILSPERRE(bool value)
{
    SetFieldJN(FFldSERIENEMAILSPERRE, "SERIENEMAILSPERRE", value);
}
TBcd TBaseAdressen::Get_UMSATZ() const { return GetFieldBcd(FFldUMSATZ, "UMSATZ"); }
// Replaces the stored amount by the one passed. To add a sale the caller has to read, add and
// write back, and two programs doing so at the same time could lose one of the sums.
void TBaseAdressen::Set_UMSATZ(const TBcd &value) { SetFieldBcd(FFldUMSATZ, "UMSATZ", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_UMSATZ() const { return GetFieldBcd(FFldUMSATZ, "UMSATZ"); }
// Alias for Set_UMSATZ on the same field, with KeepEmpty in both, so a zero amount is treated
// alike whichever name is used.
void TBaseAdressen::Set_BCD_UMSATZ(const TBcd &value) { SetFieldBcd(FFldUMSATZ, "UMSATZ", value, KeepEmpty); }
QString TBaseAdressen::Get_BANK() const { return GetFieldText(FFldBANK, "BANK"); }
void TBaseAdressen::Set_BANK(const QString &value) { SetFieldText(FFldBANK, "BANK", value, KeepEmpty); }
QString TBaseAdressen::Get_BLZ() const { return GetFieldText(FFldBLZ, "BLZ"); }
// BLZ is text and keeps leading zeros. BIC is another column, and no conversion between the two
// takes place in these setters.
void TBaseAdressen::Set_BLZ(const QString &value) { SetFieldText(FFldBLZ, "BLZ", value, KeepEmpty); }
QString TBaseAdressen::Get_BANKKTONR() const { return GetFieldText(FFldBANKKTONR, "BANKKTONR"); }
// BANK, BLZ, BANKKTONR and the later BIC, IBAN and KONTOINHABER are written one by one. When the
// account changes, the caller has to replace the whole set, since a setter not called leaves the
// old value standing.
void TBaseAdressen::Set_BANKKTONR(const QString &value)
{
    SetFieldText(FFldBANKKTONR, "BANKKTONR", value, KeepEmpty);
}
// Decimal like the other rates. PROVISIONSBASIS is a separate text column, and the rate returned
// here is not adjusted by it.
TBcd TBaseAdressen::Get_PROVISION() const { return GetFieldBcd(FFldPROVISION, "PROVISION"); }
void TBaseAdressen::Set_PROVISION(const TBcd &value) { SetFieldBcd(FFldPROVISION, "PROVISION", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_PROVISION() const { return GetFieldBcd(FFldPROVISION, "PROVISION"); }
// Same target as Set_PROVISION. Keep both in step if the empty flag is ever changed, or the result
// would depend on the name the caller happens to use.
void TBaseAdressen::Set_BCD_PROVISION(const TBcd &value)
{
    SetFieldBcd(FFldPROVISION, "PROVISION", value, KeepEmpty);
}
QString TBaseAdressen::Get_FREIFELD1() const { return GetFieldText(FFldFREIFELD1, "FREIFELD1"); }
// Ten FREIFELD columns follow with one pair each. The number appears in the method, in the member
// and in the string, and the three have to agree; a copied line with an old number in the string
// would still compile.
void TBaseAdressen::Set_FREIFELD1(const QString &value)
{
    SetFieldText(FFldFREIFELD1, "FREIFELD1", value, KeepEmpty);
}
QString TBaseAdressen::Get_FREIFELD2() const { return GetFieldText(FFldFREIFELD2, "FREIFELD2"); }
// Independent of FREIFELD1. Clearing this text stores an empty string and does not move the later
// ones up.
void TBaseAdressen::Set_FREIFELD2(const QString &value)
{
    SetFieldText(FFldFREIFELD2, "FREIFELD2", value, KeepEmpty);
}
QString TBaseAdressen::Get_FREIFELD3() const { return GetFieldText(FFldFREIFELD3, "FREIFELD3"); }
void TBaseAdressen::Set_FREIFELD3(const QString &value)
{
    SetFieldText(FFldFREIFELD3, "FREIFELD3", value, KeepEmpty);
}
QString TBaseAdressen::Get_FREIFELD4() const { return GetFieldText(FFldFREIFELD4, "FREIFELD4"); }
// In this class the FREIFELD columns are all text. TBaseGruppen differs: there FREIFELD1ZAHL and
// FREIFELD2ZAHL are decimal and only 3 and 4 are text.
void TBaseAdressen::Set_FREIFELD4(const QString &value)
{
    SetFieldText(FFldFREIFELD4, "FREIFELD4", value, KeepEmpty);
}
QString TBaseAdressen::Get_FREIFELD5() const { return GetFieldText(FFldFREIFELD5, "FREIFELD5"); }
void TBaseAdressen::Set_FREIFELD5(const QString &value)
{
    SetFieldText(FFldFREIFELD5, "FREIFELD5", value, KeepEmpty);
}
QString TBaseAdressen::Get_FREIFELD6() const { return GetFieldText(FFldFREIFELD6, "FREIFELD6"); }
void TBaseAdressen::Set_FREIFELD6(const QString &value)
{
    SetFieldText(FFldFREIFELD6, "FREIFELD6", value, KeepEmpty);
}
QString TBaseAdressen::Get_FREIFELD7() const { return GetFieldText(FFldFREIFELD7, "FREIFELD7"); }
// Numbers or dates placed in a free text column are stored as the string the caller made, so the
// reader has to parse them with the same format.
void TBaseAdressen::Set_FREIFELD7(const QString &value)
{
    SetFieldText(FFldFREIFELD7, "FREIFELD7", value, KeepEmpty);
}
QString TBaseAdressen::Get_FREIFELD8() const { return GetFieldText(FFldFREIFELD8, "FREIFELD8"); }
void TBaseAdressen::Set_FREIFELD8(const QString &value)
{
    SetFieldText(FFldFREIFELD8, "FREIFELD8", value, KeepEmpty);
}
QString TBaseAdressen::Get_FREIFELD9() const { return GetFieldText(FFldFREIFELD9, "FREIFELD9"); }
void TBaseAdressen::Set_FREIFELD9(const QString &value)
{
    SetFieldText(FFldFREIFELD9, "FREIFELD9", value, KeepEmpty);
}
QString TBaseAdressen::Get_FREIFELD10() const { return GetFieldText(FFldFREIFELD10, "FREIFELD10"); }
// The last of the series. An eleventh would need a column in the declaration, a member, a slot in
// CreateFields and a pair of accessors.
void TBaseAdressen::Set_FREIFELD10(const QString &value)
{
    SetFieldText(FFldFREIFELD10, "FREIFELD10", value, KeepEmpty);
}
QString TBaseAdressen::Get_USTIDNR() const { return GetFieldText(FFldUSTIDNR, "USTIDNR"); }
// Takes the text as it comes, including blanks; USTIDNR and STEUERNUMMER are different columns, so
// a value must not be expected to appear in both.
void TBaseAdressen::Set_USTIDNR(const QString &value) { SetFieldText(FFldUSTIDNR, "USTIDNR", value, KeepEmpty); }
TBcd TBaseAdressen::Get_RABATT() const { return GetFieldBcd(FFldRABATT, "RABATT"); }
// The general rate. RABATTGR1 to RABATTGR10 are stored beside it, and which of them applies to a
// sale is not decided in this class part.
void TBaseAdressen::Set_RABATT(const TBcd &value) { SetFieldBcd(FFldRABATT, "RABATT", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_RABATT() const { return GetFieldBcd(FFldRABATT, "RABATT"); }
void TBaseAdressen::Set_BCD_RABATT(const TBcd &value) { SetFieldBcd(FFldRABATT, "RABATT", value, KeepEmpty); }
TBcd TBaseAdressen::Get_RABATTGR1() const { return GetFieldBcd(FFldRABATTGR1, "RABATTGR1"); }
// First of ten numbered rates. KeepEmpty means that a rate of 0 is stored as 0 and can be told
// apart from a column that is NULL.
void TBaseAdressen::Set_RABATTGR1(const TBcd &value) { SetFieldBcd(FFldRABATTGR1, "RABATTGR1", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_RABATTGR1() const { return GetFieldBcd(FFldRABATTGR1, "RABATTGR1"); }
// Reaches the same column as Set_RABATTGR1, so a form bound to one name and code using the other
// see the same value.
void TBaseAdressen::Set_BCD_RABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGR1, "RABATTGR1", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_RABATTGR2() const { return GetFieldBcd(FFldRABATTGR2, "RABATTGR2"); }
// With ten rates and two names each, twenty setters lead to ten columns. The digits in the member
// and in the string decide which, not the order of the methods.
void TBaseAdressen::Set_RABATTGR2(const TBcd &value) { SetFieldBcd(FFldRABATTGR2, "RABATTGR2", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_RABATTGR2() const { return GetFieldBcd(FFldRABATTGR2, "RABATTGR2"); }
void TBaseAdressen::Set_BCD_RABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGR2, "RABATTGR2", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_RABATTGR3() const { return GetFieldBcd(FFldRABATTGR3, "RABATTGR3"); }
void TBaseAdressen::Set_RABATTGR3(const TBcd &value) { SetFieldBcd(FFldRABATTGR3, "RABATTGR3", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_RABATTGR3() const { return GetFieldBcd(FFldRABATTGR3, "RABATTGR3"); }
// As with the first rate, this is a second name and not a second value: Set_RABATTGR3(5) followed
// by this method with 7 leaves 7.
void TBaseAdressen::Set_BCD_RABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGR3, "RABATTGR3", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_RABATTGR4() const { return GetFieldBcd(FFldRABATTGR4, "RABATTGR4"); }
void TBaseAdressen::Set_RABATTGR4(const TBcd &value) { SetFieldBcd(FFldRABATTGR4, "RABATTGR4", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_RABATTGR4() const { return GetFieldBcd(FFldRABATTGR4, "RABATTGR4"); }
// Keeps the flag KeepEmpty like its twin above, which is what makes the two interchangeable.
void TBaseAdressen::Set_BCD_RABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGR4, "RABATTGR4", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_RABATTGR5() const { return GetFieldBcd(FFldRABATTGR5, "RABATTGR5"); }
void TBaseAdressen::Set_RABATTGR5(const TBcd &value) { SetFieldBcd(FFldRABATTGR5, "RABATTGR5", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_RABATTGR5() const { return GetFieldBcd(FFldRABATTGR5, "RABATTGR5"); }
void TBaseAdressen::Set_BCD_RABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGR5, "RABATTGR5", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_RABATTGR6() const { return GetFieldBcd(FFldRABATTGR6, "RABATTGR6"); }
// No range is enforced, so a negative rate or one above 100 is passed on as it is. A form that
// wants limits has to test the value first.
void TBaseAdressen::Set_RABATTGR6(const TBcd &value) { SetFieldBcd(FFldRABATTGR6, "RABATTGR6", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_RABATTGR6() const { return GetFieldBcd(FFldRABATTGR6, "RABATTGR6"); }
void TBaseAdressen::Set_BCD_RABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGR6, "RABATTGR6", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_RABATTGR7() const { return GetFieldBcd(FFldRABATTGR7, "RABATTGR7"); }
void TBaseAdressen::Set_RABATTGR7(const TBcd &value) { SetFieldBcd(FFldRABATTGR7, "RABATTGR7", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_RABATTGR7() const { return GetFieldBcd(FFldRABATTGR7, "RABATTGR7"); }
void TBaseAdressen::Set_BCD_RABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGR7, "RABATTGR7", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_RABATTGR8() const { return GetFieldBcd(FFldRABATTGR8, "RABATTGR8"); }
// Setting one rate does not fill gaps in the series; rates 1 to 7 may be NULL while this one has a
// value.
void TBaseAdressen::Set_RABATTGR8(const TBcd &value) { SetFieldBcd(FFldRABATTGR8, "RABATTGR8", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_RABATTGR8() const { return GetFieldBcd(FFldRABATTGR8, "RABATTGR8"); }
void TBaseAdressen::Set_BCD_RABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGR8, "RABATTGR8", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_RABATTGR9() const { return GetFieldBcd(FFldRABATTGR9, "RABATTGR9"); }
void TBaseAdressen::Set_RABATTGR9(const TBcd &value) { SetFieldBcd(FFldRABATTGR9, "RABATTGR9", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_RABATTGR9() const { return GetFieldBcd(FFldRABATTGR9, "RABATTGR9"); }
void TBaseAdressen::Set_BCD_RABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGR9, "RABATTGR9", value, KeepEmpty);
}
// GR10 is the only member of the series with two digits. Code that builds the name from a prefix
// and a number works for it as well, but sorting the names as text puts RABATTGR10 between
// RABATTGR1 and RABATTGR2.
TBcd TBaseAdressen::Get_RABATTGR10() const { return GetFieldBcd(FFldRABATTGR10, "RABATTGR10"); }
void TBaseAdressen::Set_RABATTGR10(const TBcd &value) { SetFieldBcd(FFldRABATTGR10, "RABATTGR10", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_RABATTGR10() const { return GetFieldBcd(FFldRABATTGR10, "RABATTGR10"); }
// End of the paired rates; the following accessors have one name per column until GEHAELTERANZAHL.
void TBaseAdressen::Set_BCD_RABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGR10, "RABATTGR10", value, KeepEmpty);
}
QString TBaseAdressen::Get_ZAHLBEDINGUNGEN() const { return GetFieldText(FFldZAHLBEDINGUNGEN, "ZAHLBEDINGUNGEN"); }
// Free text, kept even if empty. SKONTO and SKONTOTAGE are not read from it, so the wording and
// the numbers can differ if only one of them is changed.
void TBaseAdressen::Set_ZAHLBEDINGUNGEN(const QString &value)
{
    SetFieldText(FFldZAHLBEDINGUNGEN, "ZAHLBEDINGUNGEN", value, KeepEmpty);
}
QString TBaseAdressen::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
// Line breaks in the text are passed on unchanged. Whether the remark is to be shown is a separate
// flag, BEMERKUNGZEIGEN.
void TBaseAdressen::Set_BEMERKUNG(const QString &value)
{
    SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty);
}
// NRKTO is text and separate from NR. Init sorts by NR, so a change of NRKTO does not affect the
// order of the records.
QString TBaseAdressen::Get_NRKTO() const { return GetFieldText(FFldNRKTO, "NRKTO"); }
void TBaseAdressen::Set_NRKTO(const QString &value) { SetFieldText(FFldNRKTO, "NRKTO", value, KeepEmpty); }
QString TBaseAdressen::Get_ZAHLWEISE() const { return GetFieldText(FFldZAHLWEISE, "ZAHLWEISE"); }
// Stores the name of the choice as text. It is not checked against a list, so a spelling that
// differs in one letter counts as another value when compared.
void TBaseAdressen::Set_ZAHLWEISE(const QString &value)
{
    SetFieldText(FFldZAHLWEISE, "ZAHLWEISE", value, KeepEmpty);
}
QString TBaseAdressen::Get_LIEFERART() const { return GetFieldText(FFldLIEFERART, "LIEFERART"); }
void TBaseAdressen::Set_LIEFERART(const QString &value)
{
    SetFieldText(FFldLIEFERART, "LIEFERART", value, KeepEmpty);
}
// The column by which Init orders the records. It is text, so numbers of different length sort by
// characters: "100" comes before "20".
QString TBaseAdressen::Get_NR() const { return GetFieldText(FFldNR, "NR"); }
// Changing NR can move the record in the order set by Init once the data is read again. Uniqueness
// is not tested here; a duplicate would pass this setter.
void TBaseAdressen::Set_NR(const QString &value) { SetFieldText(FFldNR, "NR", value, KeepEmpty); }
QString TBaseAdressen::Get_ART() const { return GetFieldText(FFldART, "ART"); }
// ART is stored as text without a check of the allowed values. Code that selects records by ART
// depends on the exact string.
void TBaseAdressen::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
QString TBaseAdressen::Get_TITEL() const { return GetFieldText(FFldTITEL, "TITEL"); }
void TBaseAdressen::Set_TITEL(const QString &value) { SetFieldText(FFldTITEL, "TITEL", value, KeepEmpty); }
QString TBaseAdressen::Get_STEUERNUMMER() const { return GetFieldText(FFldSTEUERNUMMER, "STEUERNUMMER"); }
// Kept as text, so slashes and leading zeros remain. An int would lose both.
void TBaseAdressen::Set_STEUERNUMMER(const QString &value)
{
    SetFieldText(FFldSTEUERNUMMER, "STEUERNUMMER", value, KeepEmpty);
}
QString TBaseAdressen::Get_SUCHBEGRIFF() const { return GetFieldText(FFldSUCHBEGRIFF, "SUCHBEGRIFF"); }
// The search term is not formed from the name columns here. After a change of NAME the old term
// stays until this setter is called.
void TBaseAdressen::Set_SUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldSUCHBEGRIFF, "SUCHBEGRIFF", value, KeepEmpty);
}
// Returns what was last stored. To compare it with a dialled number, that number has to be brought
// into the same form first.
QString TBaseAdressen::Get_TELEFONMATCHCODE() const { return GetFieldText(FFldTELEFONMATCHCODE, "TELEFONMATCHCODE"); }
// Has to be written again by the caller when one of the TELEFON columns changes, since those
// setters leave it alone.
void TBaseAdressen::Set_TELEFONMATCHCODE(const QString &value)
{
    SetFieldText(FFldTELEFONMATCHCODE, "TELEFONMATCHCODE", value, KeepEmpty);
}
// Returns the raw bytes as a QByteArray. Zero bytes inside are no problem, because the array knows
// its length.
QByteArray TBaseAdressen::Get_BILD() const { return GetFieldBlob(FFldBILD, "BILD"); }
// Passes the bytes on without looking at their format. An empty array is handed over like any
// other value, and no flag for empty values exists for blobs.
void TBaseAdressen::Set_BILD(const QByteArray &value) { SetFieldBlob(FFldBILD, "BILD", value); }
QDateTime TBaseAdressen::Get_SERIENEMAILLETZTE() const
{
    return GetFieldDateTime(FFldSERIENEMAILLETZTE, "SERIENEMAILLETZTE");
}
// Records a moment; it is not set by the mailing flag SERIENEMAILSPERRE and does not change it.
void TBaseAdressen::Set_SERIENEMAILLETZTE(const QDateTime &value)
{
    SetFieldDateTime(FFldSERIENEMAILLETZTE, "SERIENEMAILLETZTE", value);
}
QDateTime TBaseAdressen::Get_SERIENBRIEFLETZTER() const
{
    return GetFieldDateTime(FFldSERIENBRIEFLETZTER, "SERIENBRIEFLETZTER");
}
// The string and the member differ from SERIENEMAILLETZTE in the middle and in the ending, so
// check both when copying lines between the two.
void TBaseAdressen::Set_SERIENBRIEFLETZTER(const QDateTime &value)
{
    SetFieldDateTime(FFldSERIENBRIEFLETZTER, "SERIENBRIEFLETZTER", value);
}
// Text in this class, while MARK in TBaseAnsprech and TBaseKontakte is a bool read through
// GetFieldJN. Code that handles several of these classes cannot treat the column alike.
QString TBaseAdressen::Get_MARK() const { return GetFieldText(FFldMARK, "MARK"); }
// A caller has to supply the string itself. MARKMARK below is a different column and takes a bool.
void TBaseAdressen::Set_MARK(const QString &value) { SetFieldText(FFldMARK, "MARK", value, KeepEmpty); }
TBcd TBaseAdressen::Get_GEHAELTERANZAHL() const { return GetFieldBcd(FFldGEHAELTERANZAHL, "GEHAELTERANZAHL"); }
// A TBcd and not an int although the name suggests a count, so a fraction such as 13.5 can be
// passed.
void TBaseAdressen::Set_GEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldGEHAELTERANZAHL, "GEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_BCD_GEHAELTERANZAHL() const { return GetFieldBcd(FFldGEHAELTERANZAHL, "GEHAELTERANZAHL"); }
// Alias on the same field; from here to KRANKHEITSTAGE each column has the plain and the BCD pair.
void TBaseAdressen::Set_BCD_GEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldGEHAELTERANZAHL, "GEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_GEHALTPROMONAT() const { return GetFieldBcd(FFldGEHALTPROMONAT, "GEHALTPROMONAT"); }
// Stored as given and not worked out from STUNDENLOHN and WOCHENSTUNDEN. A change of those two
// leaves the monthly amount untouched.
void TBaseAdressen::Set_GEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldGEHALTPROMONAT, "GEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_BCD_GEHALTPROMONAT() const { return GetFieldBcd(FFldGEHALTPROMONAT, "GEHALTPROMONAT"); }
void TBaseAdressen::Set_BCD_GEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldGEHALTPROMONAT, "GEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_STUNDENLOHN() const { return GetFieldBcd(FFldSTUNDENLOHN, "STUNDENLOHN"); }
// The counterpart to GEHALTPROMONAT. Both may be filled, and this class part does not say which
// one takes precedence.
void TBaseAdressen::Set_STUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldSTUNDENLOHN, "STUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_BCD_STUNDENLOHN() const { return GetFieldBcd(FFldSTUNDENLOHN, "STUNDENLOHN"); }
void TBaseAdressen::Set_BCD_STUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldSTUNDENLOHN, "STUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_WOCHENSTUNDEN() const { return GetFieldBcd(FFldWOCHENSTUNDEN, "WOCHENSTUNDEN"); }
// Decimal, so 38.5 can be held exactly. Rounding to whole hours would have to be done by the
// caller.
void TBaseAdressen::Set_WOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldWOCHENSTUNDEN, "WOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_BCD_WOCHENSTUNDEN() const { return GetFieldBcd(FFldWOCHENSTUNDEN, "WOCHENSTUNDEN"); }
void TBaseAdressen::Set_BCD_WOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldWOCHENSTUNDEN, "WOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_URLAUBSTAGEIST() const { return GetFieldBcd(FFldURLAUBSTAGEIST, "URLAUBSTAGEIST"); }
// URLAUBSTAGEIST and URLAUBSTAGESOLL are two independent values. With 30 in SOLL and 12.5 in IST,
// the difference of 17.5 has to be computed by the caller.
void TBaseAdressen::Set_URLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldURLAUBSTAGEIST, "URLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_BCD_URLAUBSTAGEIST() const { return GetFieldBcd(FFldURLAUBSTAGEIST, "URLAUBSTAGEIST"); }
void TBaseAdressen::Set_BCD_URLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldURLAUBSTAGEIST, "URLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_URLAUBSTAGESOLL() const { return GetFieldBcd(FFldURLAUBSTAGESOLL, "URLAUBSTAGESOLL"); }
// Half days are possible because of TBcd. Raising this value does not alter URLAUBSTAGEIST.
void TBaseAdressen::Set_URLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldURLAUBSTAGESOLL, "URLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_BCD_URLAUBSTAGESOLL() const { return GetFieldBcd(FFldURLAUBSTAGESOLL, "URLAUBSTAGESOLL"); }
// Same column as Set_URLAUBSTAGESOLL. IST and SOLL differ only in the last letters of the member
// and the string, which makes a mix-up easy when lines are copied.
void TBaseAdressen::Set_BCD_URLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldURLAUBSTAGESOLL, "URLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_KRANKHEITSTAGE() const { return GetFieldBcd(FFldKRANKHEITSTAGE, "KRANKHEITSTAGE"); }
// Overwrites the stored number and does not add to it: with 3 stored, recording 2 more days means
// writing 5.
void TBaseAdressen::Set_KRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldKRANKHEITSTAGE, "KRANKHEITSTAGE", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_BCD_KRANKHEITSTAGE() const { return GetFieldBcd(FFldKRANKHEITSTAGE, "KRANKHEITSTAGE"); }
// Last of the run of paired personnel columns; FIXUM below has a BCD pair again.
void TBaseAdressen::Set_BCD_KRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldKRANKHEITSTAGE, "KRANKHEITSTAGE", value, KeepEmpty);
}
QString TBaseAdressen::Get_EIGENEKDNR() const { return GetFieldText(FFldEIGENEKDNR, "EIGENEKDNR"); }
// Text, therefore free to hold letters and leading zeros. It is not related to NR by anything in
// this class part.
void TBaseAdressen::Set_EIGENEKDNR(const QString &value)
{
    SetFieldText(FFldEIGENEKDNR, "EIGENEKDNR", value, KeepEmpty);
}
QDateTime TBaseAdressen::Get_AUSTRITT() const { return GetFieldDateTime(FFldAUSTRITT, "AUSTRITT"); }
// Hands on the date without a comparison with the current day. A date in the future is stored like
// one in the past.
void TBaseAdressen::Set_AUSTRITT(const QDateTime &value) { SetFieldDateTime(FFldAUSTRITT, "AUSTRITT", value); }
TBcd TBaseAdressen::Get_FIXUM() const { return GetFieldBcd(FFldFIXUM, "FIXUM"); }
// A decimal amount kept apart from PROVISION; setting it leaves the commission columns unchanged.
void TBaseAdressen::Set_FIXUM(const TBcd &value) { SetFieldBcd(FFldFIXUM, "FIXUM", value, KeepEmpty); }
TBcd TBaseAdressen::Get_BCD_FIXUM() const { return GetFieldBcd(FFldFIXUM, "FIXUM"); }
// The BCD name writes the FIXUM column itself, so a later read through Get_FIXUM returns this
// value.
void TBaseAdressen::Set_BCD_FIXUM(const TBcd &value) { SetFieldBcd(FFldFIXUM, "FIXUM", value, KeepEmpty); }
QString TBaseAdressen::Get_GEBIET() const { return GetFieldText(FFldGEBIET, "GEBIET"); }
void TBaseAdressen::Set_GEBIET(const QString &value) { SetFieldText(FFldGEBIET, "GEBIET", value, KeepEmpty); }
bool TBaseAdressen::Get_STEUERAUSWEISEN() const { return GetFieldJN(FFldSTEUERAUSWEISEN, "STEUERAUSWEISEN"); }
// A real yes or no column, in contrast to STEUERINKL, which is text. Swapping the helpers between
// the two would read the stored text in the wrong way.
void TBaseAdressen::Set_STEUERAUSWEISEN(bool value) { SetFieldJN(FFldSTEUERAUSWEISEN, "STEUERAUSWEISEN", value); }
QString TBaseAdressen::Get_PROVISIONSBASIS() const { return GetFieldText(FFldPROVISIONSBASIS, "PROVISIONSBASIS"); }
// Says in text form what PROVISION refers to. The string is not checked, so code that compares it
// needs the exact spelling used when storing.
void TBaseAdressen::Set_PROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldPROVISIONSBASIS, "PROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseAdressen::Get_ABRECHNUNGSART() const { return GetFieldText(FFldABRECHNUNGSART, "ABRECHNUNGSART"); }
// Stored as text with an empty string allowed; code that branches on it should have a case for
// empty.
void TBaseAdressen::Set_ABRECHNUNGSART(const QString &value)
{
    SetFieldText(FFldABRECHNUNGSART, "ABRECHNUNGSART", value, KeepEmpty);
}
// A decimal amount. The comparison with the value of an order is left to the caller, as is the use
// of MINDERMENGENZUSCHLAG.
TBcd TBaseAdressen::Get_MINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldMINDESTBESTELLWERT, "MINDESTBESTELLWERT");
}
// With KeepEmpty, 0 is kept as the number 0 and is not asked to become NULL.
void TBaseAdressen::Set_MINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldMINDESTBESTELLWERT, "MINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_BCD_MINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldMINDESTBESTELLWERT, "MINDESTBESTELLWERT");
}
// Twin of Set_MINDESTBESTELLWERT on one field. The name is long and close to MINDERMENGENZUSCHLAG,
// so compare the strings letter by letter when editing.
void TBaseAdressen::Set_BCD_MINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldMINDESTBESTELLWERT, "MINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_MINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldMINDERMENGENZUSCHLAG, "MINDERMENGENZUSCHLAG");
}
// Belongs logically beside MINDESTBESTELLWERT but is written alone. Setting a surcharge does not
// create a minimum, and clearing the minimum does not remove the surcharge.
void TBaseAdressen::Set_MINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldMINDERMENGENZUSCHLAG, "MINDERMENGENZUSCHLAG", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_BCD_MINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldMINDERMENGENZUSCHLAG, "MINDERMENGENZUSCHLAG");
}
// Second name for the MINDERMENGENZUSCHLAG column, with the same flag as the plain setter.
void TBaseAdressen::Set_BCD_MINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldMINDERMENGENZUSCHLAG, "MINDERMENGENZUSCHLAG", value, KeepEmpty);
}
QString TBaseAdressen::Get_BIC() const { return GetFieldText(FFldBIC, "BIC"); }
// Takes the text unchanged. Blanks and lower-case letters are neither removed nor converted here,
// so equal codes in different spelling are different strings.
void TBaseAdressen::Set_BIC(const QString &value) { SetFieldText(FFldBIC, "BIC", value, KeepEmpty); }
QString TBaseAdressen::Get_IBAN() const { return GetFieldText(FFldIBAN, "IBAN"); }
// No check digit is computed and groups of four are not joined. "DE12 3456" and "DE123456" are
// stored as two different texts.
void TBaseAdressen::Set_IBAN(const QString &value) { SetFieldText(FFldIBAN, "IBAN", value, KeepEmpty); }
QString TBaseAdressen::Get_KONTOINHABER() const { return GetFieldText(FFldKONTOINHABER, "KONTOINHABER"); }
// Not filled from VORNAME and NAME when left empty; a caller that needs a name in that case has to
// choose one itself.
void TBaseAdressen::Set_KONTOINHABER(const QString &value)
{
    SetFieldText(FFldKONTOINHABER, "KONTOINHABER", value, KeepEmpty);
}
bool TBaseAdressen::Get_TELEFONAKQUISESPERRE() const
{
    return GetFieldJN(FFldTELEFONAKQUISESPERRE, "TELEFONAKQUISESPERRE");
}
// A third blocking flag for contact, separate from SERIENBRIEFSPERRE and SERIENEMAILSPERRE. Each
// has to be asked for on its own.
void TBaseAdressen::Set_TELEFONAKQUISESPERRE(bool value)
{
    SetFieldJN(FFldTELEFONAKQUISESPERRE, "TELEFONAKQUISESPERRE", value);
}
QString TBaseAdressen::Get_EBAYUSERNAME() const { return GetFieldText(FFldEBAYUSERNAME, "EBAYUSERNAME"); }
// Independent of the flag EBAYKUNDE: a user name can be present with the flag off, and the flag
// can be on without a name.
void TBaseAdressen::Set_EBAYUSERNAME(const QString &value)
{
    SetFieldText(FFldEBAYUSERNAME, "EBAYUSERNAME", value, KeepEmpty);
}
// An int, whereas BEMERKUNGZEIGEN next to it is a bool. More than two settings are therefore
// possible, and a test for not zero may be too coarse.
int TBaseAdressen::Get_BILDANZEIGE() const { return GetFieldInteger(FFldBILDANZEIGE, "BILDANZEIGE"); }
void TBaseAdressen::Set_BILDANZEIGE(int value) { SetFieldInteger(FFldBILDANZEIGE, "BILDANZEIGE", value, KeepEmpty); }
bool TBaseAdressen::Get_BEMERKUNGZEIGEN() const { return GetFieldJN(FFldBEMERKUNGZEIGEN, "BEMERKUNGZEIGEN"); }
// Controls nothing by itself; the text of BEMERKUNG stays in place when the flag is turned off.
void TBaseAdressen::Set_BEMERKUNGZEIGEN(bool value) { SetFieldJN(FFldBEMERKUNGZEIGEN, "BEMERKUNGZEIGEN", value); }
bool TBaseAdressen::Get_SHOPKUNDE() const { return GetFieldJN(FFldSHOPKUNDE, "SHOPKUNDE"); }
// Goes with SHOPUSERNAME in the same way as EBAYKUNDE with EBAYUSERNAME, and the two columns of
// each pair are written separately.
void TBaseAdressen::Set_SHOPKUNDE(bool value) { SetFieldJN(FFldSHOPKUNDE, "SHOPKUNDE", value); }
bool TBaseAdressen::Get_EBAYKUNDE() const { return GetFieldJN(FFldEBAYKUNDE, "EBAYKUNDE"); }
// Passes through the JN helper like the other flags, so no empty flag is given.
void TBaseAdressen::Set_EBAYKUNDE(bool value) { SetFieldJN(FFldEBAYKUNDE, "EBAYKUNDE", value); }
QString TBaseAdressen::Get_SKYPEUSERNAME() const { return GetFieldText(FFldSKYPEUSERNAME, "SKYPEUSERNAME"); }
// Plain text; the contact class TBaseAnsprech has a column of the same name for the person,
// besides ADRSKYPEUSERNAME for the address.
void TBaseAdressen::Set_SKYPEUSERNAME(const QString &value)
{
    SetFieldText(FFldSKYPEUSERNAME, "SKYPEUSERNAME", value, KeepEmpty);
}
QString TBaseAdressen::Get_XING() const { return GetFieldText(FFldXING, "XING"); }
void TBaseAdressen::Set_XING(const QString &value) { SetFieldText(FFldXING, "XING", value, KeepEmpty); }
TBcd TBaseAdressen::Get_KREDITLIMIT() const { return GetFieldBcd(FFldKREDITLIMIT, "KREDITLIMIT"); }
// 0 is kept as a number. A caller has to decide whether a limit of 0 means no credit or no limit,
// as the column makes no such difference.
void TBaseAdressen::Set_KREDITLIMIT(const TBcd &value)
{
    SetFieldBcd(FFldKREDITLIMIT, "KREDITLIMIT", value, KeepEmpty);
}
TBcd TBaseAdressen::Get_BCD_KREDITLIMIT() const { return GetFieldBcd(FFldKREDITLIMIT, "KREDITLIMIT"); }
// Last of the BCD twins in this class; the accessors after it have one name per column.
void TBaseAdressen::Set_BCD_KREDITLIMIT(const TBcd &value)
{
    SetFieldBcd(FFldKREDITLIMIT, "KREDITLIMIT", value, KeepEmpty);
}
QString TBaseAdressen::Get_SHOPUSERNAME() const { return GetFieldText(FFldSHOPUSERNAME, "SHOPUSERNAME"); }
// Keeps an empty string. Two customers without a shop name would therefore both hold the same
// empty value, which matters if the column is ever made unique.
void TBaseAdressen::Set_SHOPUSERNAME(const QString &value)
{
    SetFieldText(FFldSHOPUSERNAME, "SHOPUSERNAME", value, KeepEmpty);
}
int TBaseAdressen::Get_LIEFERZEITTAGE() const { return GetFieldInteger(FFldLIEFERZEITTAGE, "LIEFERZEITTAGE"); }
// A number of days, stored separately from the text in LIEFERZEITTEXT. The text is not rewritten
// when the number changes.
void TBaseAdressen::Set_LIEFERZEITTAGE(int value)
{
    SetFieldInteger(FFldLIEFERZEITTAGE, "LIEFERZEITTAGE", value, KeepEmpty);
}
QString TBaseAdressen::Get_LIEFERZEITTEXT() const { return GetFieldText(FFldLIEFERZEITTEXT, "LIEFERZEITTEXT"); }
// Free wording beside LIEFERZEITTAGE. A reader that calculates with the time needs the number,
// since this text is not parsed.
void TBaseAdressen::Set_LIEFERZEITTEXT(const QString &value)
{
    SetFieldText(FFldLIEFERZEITTEXT, "LIEFERZEITTEXT", value, KeepEmpty);
}
QString TBaseAdressen::Get_NRZWEITADRESSE() const { return GetFieldText(FFldNRZWEITADRESSE, "NRZWEITADRESSE"); }
// Text partner of the int LFDNRZWEITADRESSE. This setter passes KeepEmpty and the int one
// NullIfEmpty, so when the link is removed the two columns end up in different empty states.
void TBaseAdressen::Set_NRZWEITADRESSE(const QString &value)
{
    SetFieldText(FFldNRZWEITADRESSE, "NRZWEITADRESSE", value, KeepEmpty);
}
int TBaseAdressen::Get_LADRLFDNR() const { return GetFieldInteger(FFldLADRLFDNR, "LADRLFDNR"); }
// KeepEmpty, although the name ends in LFDNR like the reference columns above that pass
// NullIfEmpty. Do not infer the flag from the name; look at the setter.
void TBaseAdressen::Set_LADRLFDNR(int value) { SetFieldInteger(FFldLADRLFDNR, "LADRLFDNR", value, KeepEmpty); }
QString TBaseAdressen::Get_LADRORT() const { return GetFieldText(FFldLADRORT, "LADRORT"); }
// The LADR columns repeat the rule of the plain ones: ORT, PLZ and LAND with NullIfEmpty, the name
// and street columns with KeepEmpty.
void TBaseAdressen::Set_LADRORT(const QString &value) { SetFieldText(FFldLADRORT, "LADRORT", value, NullIfEmpty); }
QString TBaseAdressen::Get_LADRVORNAME() const { return GetFieldText(FFldLADRVORNAME, "LADRVORNAME"); }
// Writes the column LADRVORNAME only; VORNAME of the record itself is another member and stays as
// it is.
void TBaseAdressen::Set_LADRVORNAME(const QString &value)
{
    SetFieldText(FFldLADRVORNAME, "LADRVORNAME", value, KeepEmpty);
}
QString TBaseAdressen::Get_LADRNAME() const { return GetFieldText(FFldLADRNAME, "LADRNAME"); }
void TBaseAdressen::Set_LADRNAME(const QString &value) { SetFieldText(FFldLADRNAME, "LADRNAME", value, KeepEmpty); }
QString TBaseAdressen::Get_LADRNAME2() const { return GetFieldText(FFldLADRNAME2, "LADRNAME2"); }
// There is a LADRNAME and a LADRNAME2 but no third one among the slots, so NAME3 has no
// counterpart in this group.
void TBaseAdressen::Set_LADRNAME2(const QString &value)
{
    SetFieldText(FFldLADRNAME2, "LADRNAME2", value, KeepEmpty);
}
QString TBaseAdressen::Get_LADRSTRASSE() const { return GetFieldText(FFldLADRSTRASSE, "LADRSTRASSE"); }
// The street of the LADR group. It differs from STRASSE only by the prefix, both in the member and
// in the string.
void TBaseAdressen::Set_LADRSTRASSE(const QString &value)
{
    SetFieldText(FFldLADRSTRASSE, "LADRSTRASSE", value, KeepEmpty);
}
QString TBaseAdressen::Get_LADRPLZ() const { return GetFieldText(FFldLADRPLZ, "LADRPLZ"); }
// Text again, so that leading zeros are kept, and NullIfEmpty as for PLZ.
void TBaseAdressen::Set_LADRPLZ(const QString &value) { SetFieldText(FFldLADRPLZ, "LADRPLZ", value, NullIfEmpty); }
QString TBaseAdressen::Get_LADRLAND() const { return GetFieldText(FFldLADRLAND, "LADRLAND"); }
// Closes the LADR group with the same flag as LAND, so a test for NULL works for either column.
void TBaseAdressen::Set_LADRLAND(const QString &value) { SetFieldText(FFldLADRLAND, "LADRLAND", value, NullIfEmpty); }
QString TBaseAdressen::Get_VERTRETERNR() const { return GetFieldText(FFldVERTRETERNR, "VERTRETERNR"); }
// A text next to the int VERTRETERLFDNR. Setting the number here does not look up or change the
// reference.
void TBaseAdressen::Set_VERTRETERNR(const QString &value)
{
    SetFieldText(FFldVERTRETERNR, "VERTRETERNR", value, KeepEmpty);
}
// A column with the suffix _1, bound beside LFDNR. It has its own member, so reading it cannot
// return the key held in FFldLFDNR by mistake.
int TBaseAdressen::Get_LFDNR_1() const { return GetFieldInteger(FFldLFDNR_1, "LFDNR_1"); }
void TBaseAdressen::Set_LFDNR_1(int value) { SetFieldInteger(FFldLFDNR_1, "LFDNR_1", value, KeepEmpty); }
int TBaseAdressen::Get_MARKLFDNR() const { return GetFieldInteger(FFldMARKLFDNR, "MARKLFDNR"); }
// The MARK group has five slots: MARK as text, and MARKLFDNR, MARKBENUTZERKUERZEL, MARKMARK and
// MARKMADRESSENLFDNR with types of their own. Only the last of them passes NullIfEmpty.
void TBaseAdressen::Set_MARKLFDNR(int value) { SetFieldInteger(FFldMARKLFDNR, "MARKLFDNR", value, KeepEmpty); }
QString TBaseAdressen::Get_MARKBENUTZERKUERZEL() const
{
    return GetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL");
}
// Tells by text to whom a mark belongs. It is written separately from MARKMARK, so a caller that
// creates a mark has to set both.
void TBaseAdressen::Set_MARKBENUTZERKUERZEL(const QString &value)
{
    SetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL", value, KeepEmpty);
}
// A bool, while MARK without the prefix doubled is text. The difference of four letters changes
// the type the caller gets.
bool TBaseAdressen::Get_MARKMARK() const { return GetFieldJN(FFldMARKMARK, "MARKMARK"); }
void TBaseAdressen::Set_MARKMARK(bool value) { SetFieldJN(FFldMARKMARK, "MARKMARK", value); }
int TBaseAdressen::Get_MARKMADRESSENLFDNR() const
{
    return GetFieldInteger(FFldMARKMADRESSENLFDNR, "MARKMADRESSENLFDNR");
}
// Named after the table of this class; TBaseKontakte and TBaseGruppen have the same kind of column
// as MARKMKONTAKTELFDNR and MARKMGRUPPENLFDNR. All three pass NullIfEmpty.
void TBaseAdressen::Set_MARKMADRESSENLFDNR(int value)
{
    SetFieldInteger(FFldMARKMADRESSENLFDNR, "MARKMADRESSENLFDNR", value, NullIfEmpty);
}
// Read like a stored column although the name starts with clc. The text is not put together here
// from LAND, PLZ and ORT; the getter returns what the field holds.
QString TBaseAdressen::Get_clcLPLZORT() const { return GetFieldText(FFldclcLPLZORT, "clcLPLZORT"); }
// Sets the value of this field alone. LAND, PLZ and ORT are not taken apart from the text and
// written back.
void TBaseAdressen::Set_clcLPLZORT(const QString &value)
{
    SetFieldText(FFldclcLPLZORT, "clcLPLZORT", value, KeepEmpty);
}
QString TBaseAdressen::Get_clcVORNAMENAME() const { return GetFieldText(FFldclcVORNAMENAME, "clcVORNAMENAME"); }
// Sets the combined text without changing VORNAME or NAME. The mixed-case spelling of the string
// is the same as in the slot list and should stay so.
void TBaseAdressen::Set_clcVORNAMENAME(const QString &value)
{
    SetFieldText(FFldclcVORNAMENAME, "clcVORNAMENAME", value, KeepEmpty);
}

// ---- TBaseKunlief -------------------------------------------------------------------------------

void TBaseKunlief::CreateFields()
{
    // Three columns of its own table come first, LFDNR, KUNDENLFDNR and LFDNRZWEITADRESSE, then
    // the address columns under the prefix ADR, and clcLPLZORT at the end. The prefix is what
    // keeps ADRLFDNR apart from LFDNR and ADRLFDNRZWEITADRESSE apart from LFDNRZWEITADRESSE, so
    // leaving it out of one string would bind a different column. The address part is shorter than
    // in TBaseAnsprech: it stops at ADRBIC and ADRIBAN.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"KUNDENLFDNR", &FFldKUNDENLFDNR},
        {"LFDNRZWEITADRESSE", &FFldLFDNRZWEITADRESSE},
        {"ADRLFDNR", &FFldADRLFDNR},
        {"ADRNR", &FFldADRNR},
        {"ADRART", &FFldADRART},
        {"ADRLFDNRZWEITADRESSE", &FFldADRLFDNRZWEITADRESSE},
        {"ADRNRKTO", &FFldADRNRKTO},
        {"ADRANREDE", &FFldADRANREDE},
        {"ADRVORNAME", &FFldADRVORNAME},
        {"ADRNAME", &FFldADRNAME},
        {"ADRNAME2", &FFldADRNAME2},
        {"ADRNAME3", &FFldADRNAME3},
        {"ADRSTRASSE", &FFldADRSTRASSE},
        {"ADRLAND", &FFldADRLAND},
        {"ADRPLZ", &FFldADRPLZ},
        {"ADRORT", &FFldADRORT},
        {"ADRTELEFON1", &FFldADRTELEFON1},
        {"ADRTELEFON2", &FFldADRTELEFON2},
        {"ADRTELEFON3", &FFldADRTELEFON3},
        {"ADRFAX", &FFldADRFAX},
        {"ADREMAIL", &FFldADREMAIL},
        {"ADRINTERNET", &FFldADRINTERNET},
        {"ADRBRIEFANREDE", &FFldADRBRIEFANREDE},
        {"ADRGRUPPE", &FFldADRGRUPPE},
        {"ADRLETZTERECHNUNG", &FFldADRLETZTERECHNUNG},
        {"ADRLETZTERKONTAKT", &FFldADRLETZTERKONTAKT},
        {"ADRVORLAGEAM", &FFldADRVORLAGEAM},
        {"ADRVORLAGEFUER", &FFldADRVORLAGEFUER},
        {"ADRGEBURTSTAG", &FFldADRGEBURTSTAG},
        {"ADRSTEUERINKL", &FFldADRSTEUERINKL},
        {"ADRPREISGRUPPE", &FFldADRPREISGRUPPE},
        {"ADRBANKEINZUG", &FFldADRBANKEINZUG},
        {"ADRZAHLUNGIN", &FFldADRZAHLUNGIN},
        {"ADRSKONTO", &FFldADRSKONTO},
        {"ADRSKONTOTAGE", &FFldADRSKONTOTAGE},
        {"ADRMAHNTAGE1", &FFldADRMAHNTAGE1},
        {"ADRMAHNTAGE2", &FFldADRMAHNTAGE2},
        {"ADRMAHNTAGE3", &FFldADRMAHNTAGE3},
        {"ADRMAHNTAGE4", &FFldADRMAHNTAGE4},
        {"ADRMAHNSPERRE", &FFldADRMAHNSPERRE},
        {"ADRAUFTRAGSSPERRE", &FFldADRAUFTRAGSSPERRE},
        {"ADRSERIENBRIEFSPERRE", &FFldADRSERIENBRIEFSPERRE},
        {"ADRSERIENEMAILSPERRE", &FFldADRSERIENEMAILSPERRE},
        {"ADRUMSATZ", &FFldADRUMSATZ},
        {"ADRBANK", &FFldADRBANK},
        {"ADRBLZ", &FFldADRBLZ},
        {"ADRBANKKTONR", &FFldADRBANKKTONR},
        {"ADRVERTRETERLFDNR", &FFldADRVERTRETERLFDNR},
        {"ADRPROVISION", &FFldADRPROVISION},
        {"ADRFREIFELD1", &FFldADRFREIFELD1},
        {"ADRFREIFELD2", &FFldADRFREIFELD2},
        {"ADRFREIFELD3", &FFldADRFREIFELD3},
        {"ADRFREIFELD4", &FFldADRFREIFELD4},
        {"ADRFREIFELD5", &FFldADRFREIFELD5},
        {"ADRFREIFELD6", &FFldADRFREIFELD6},
        {"ADRFREIFELD7", &FFldADRFREIFELD7},
        {"ADRFREIFELD8", &FFldADRFREIFELD8},
        {"ADRFREIFELD9", &FFldADRFREIFELD9},
        {"ADRFREIFELD10", &FFldADRFREIFELD10},
        {"ADRUSTIDNR", &FFldADRUSTIDNR},
        {"ADRRABATT", &FFldADRRABATT},
        {"ADRRABATTGR1", &FFldADRRABATTGR1},
        {"ADRRABATTGR2", &FFldADRRABATTGR2},
        {"ADRRABATTGR3", &FFldADRRABATTGR3},
        {"ADRRABATTGR4", &FFldADRRABATTGR4},
        {"ADRRABATTGR5", &FFldADRRABATTGR5},
        {"ADRRABATTGR6", &FFldADRRABATTGR6},
        {"ADRRABATTGR7", &FFldADRRABATTGR7},
        {"ADRRABATTGR8", &FFldADRRABATTGR8},
        {"ADRRABATTGR9", &FFldADRRABATTGR9},
        {"ADRRABATTGR10", &FFldADRRABATTGR10},
        {"ADRZAHLWEISE", &FFldADRZAHLWEISE},
        {"ADRZAHLBEDINGUNGEN", &FFldADRZAHLBEDINGUNGEN},
        {"ADRLIEFERART", &FFldADRLIEFERART},
        {"ADRBEMERKUNG", &FFldADRBEMERKUNG},
        {"ADRGEAENDERTAM", &FFldADRGEAENDERTAM},
        {"ADRGEAENDERTVON", &FFldADRGEAENDERTVON},
        {"ADRTITEL", &FFldADRTITEL},
        {"ADRSTEUERNUMMER", &FFldADRSTEUERNUMMER},
        {"ADRSUCHBEGRIFF", &FFldADRSUCHBEGRIFF},
        {"ADRANGELEGTAM", &FFldADRANGELEGTAM},
        {"ADRANGELEGTVON", &FFldADRANGELEGTVON},
        {"ADRTELEFONMATCHCODE", &FFldADRTELEFONMATCHCODE},
        {"ADRBILD", &FFldADRBILD},
        {"ADRSERIENEMAILLETZTE", &FFldADRSERIENEMAILLETZTE},
        {"ADRSERIENBRIEFLETZTER", &FFldADRSERIENBRIEFLETZTER},
        {"ADRMARK", &FFldADRMARK},
        {"ADRGEHAELTERANZAHL", &FFldADRGEHAELTERANZAHL},
        {"ADRGEHALTPROMONAT", &FFldADRGEHALTPROMONAT},
        {"ADRSTUNDENLOHN", &FFldADRSTUNDENLOHN},
        {"ADRWOCHENSTUNDEN", &FFldADRWOCHENSTUNDEN},
        {"ADRURLAUBSTAGEIST", &FFldADRURLAUBSTAGEIST},
        {"ADRURLAUBSTAGESOLL", &FFldADRURLAUBSTAGESOLL},
        {"ADRKRANKHEITSTAGE", &FFldADRKRANKHEITSTAGE},
        {"ADREIGENEKDNR", &FFldADREIGENEKDNR},
        {"ADRAUSTRITT", &FFldADRAUSTRITT},
        {"ADRFIXUM", &FFldADRFIXUM},
        {"ADRGEBIET", &FFldADRGEBIET},
        {"ADRSTEUERAUSWEISEN", &FFldADRSTEUERAUSWEISEN},
        {"ADRPROVISIONSBASIS", &FFldADRPROVISIONSBASIS},
        {"ADRABRECHNUNGSART", &FFldADRABRECHNUNGSART},
        {"ADRMINDESTBESTELLWERT", &FFldADRMINDESTBESTELLWERT},
        {"ADRMINDERMENGENZUSCHLAG", &FFldADRMINDERMENGENZUSCHLAG},
        {"ADRBIC", &FFldADRBIC},
        {"ADRIBAN", &FFldADRIBAN},
        {"clcLPLZORT", &FFldclcLPLZORT},
    };
    // Same call as in TBaseAdressen with this class's name. Since the literal is not derived from
    // the class, a renamed class needs the string checked as well.
    CreateTableFields(QStringLiteral("TBaseKunlief"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

// The link to the customer as a plain int. How a NULL appears in the result is up to
// GetFieldInteger, so a test for a given number should allow for that.
int TBaseKunlief::Get_KUNDENLFDNR() const { return GetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR"); }
// KeepEmpty, so an empty number is not asked to become NULL, unlike ADRVERTRETERLFDNR below. A
// record of this class without a customer number is thus not marked by NULL through this setter.
void TBaseKunlief::Set_KUNDENLFDNR(int value) { SetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR", value, KeepEmpty); }
int TBaseKunlief::Get_LFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldLFDNRZWEITADRESSE, "LFDNRZWEITADRESSE");
}
// KeepEmpty here, while TBaseAdressen passes NullIfEmpty for a column of the same name, and
// ADRLFDNRZWEITADRESSE in this very class does too. Code that clears the link in several places
// ends up with different stored values.
void TBaseKunlief::Set_LFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldLFDNRZWEITADRESSE, "LFDNRZWEITADRESSE", value, KeepEmpty);
}
int TBaseKunlief::Get_ADRLFDNR() const { return GetFieldInteger(FFldADRLFDNR, "ADRLFDNR"); }
// Key of the joined address, written with KeepEmpty. It does not reload the other ADR columns,
// which go on showing the address read before.
void TBaseKunlief::Set_ADRLFDNR(int value) { SetFieldInteger(FFldADRLFDNR, "ADRLFDNR", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRNR() const { return GetFieldText(FFldADRNR, "ADRNR"); }
// NR of the address under the prefix ADR. It is text like TBaseAdressen::Get_NR, so a value can be
// passed from one to the other without conversion.
void TBaseKunlief::Set_ADRNR(const QString &value) { SetFieldText(FFldADRNR, "ADRNR", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRART() const { return GetFieldText(FFldADRART, "ADRART"); }
// Text as in TBaseAdressen; an assignment between the two classes needs no translation of the
// value.
void TBaseKunlief::Set_ADRART(const QString &value) { SetFieldText(FFldADRART, "ADRART", value, KeepEmpty); }
int TBaseKunlief::Get_ADRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE");
}
// The prefixed column does pass NullIfEmpty, matching LFDNRZWEITADRESSE in TBaseAdressen, whose
// value it carries, and not the column of that name in this class.
void TBaseKunlief::Set_ADRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseKunlief::Get_ADRNRKTO() const { return GetFieldText(FFldADRNRKTO, "ADRNRKTO"); }
// Kept apart from ADRNR: two texts, two members, and a change of one leaves the other.
void TBaseKunlief::Set_ADRNRKTO(const QString &value) { SetFieldText(FFldADRNRKTO, "ADRNRKTO", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRANREDE() const { return GetFieldText(FFldADRANREDE, "ADRANREDE"); }
// Keeps an empty string as TBaseAdressen does for ANREDE, so the flag does not change when the
// column is reached through this class.
void TBaseKunlief::Set_ADRANREDE(const QString &value) { SetFieldText(FFldADRANREDE, "ADRANREDE", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRVORNAME() const { return GetFieldText(FFldADRVORNAME, "ADRVORNAME"); }
void TBaseKunlief::Set_ADRVORNAME(const QString &value)
{
    SetFieldText(FFldADRVORNAME, "ADRVORNAME", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRNAME() const { return GetFieldText(FFldADRNAME, "ADRNAME"); }
// Sets the name column alone. ADRSUCHBEGRIFF and ADRBRIEFANREDE may contain the old name and are
// not adapted.
void TBaseKunlief::Set_ADRNAME(const QString &value) { SetFieldText(FFldADRNAME, "ADRNAME", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRNAME2() const { return GetFieldText(FFldADRNAME2, "ADRNAME2"); }
void TBaseKunlief::Set_ADRNAME2(const QString &value) { SetFieldText(FFldADRNAME2, "ADRNAME2", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRNAME3() const { return GetFieldText(FFldADRNAME3, "ADRNAME3"); }
// The third line of the name. The getters for the three lines are separate, so empty lines have to
// be skipped by the code that prints them.
void TBaseKunlief::Set_ADRNAME3(const QString &value) { SetFieldText(FFldADRNAME3, "ADRNAME3", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRSTRASSE() const { return GetFieldText(FFldADRSTRASSE, "ADRSTRASSE"); }
void TBaseKunlief::Set_ADRSTRASSE(const QString &value)
{
    SetFieldText(FFldADRSTRASSE, "ADRSTRASSE", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRLAND() const { return GetFieldText(FFldADRLAND, "ADRLAND"); }
// First of the three place columns. ADRLAND, ADRPLZ and ADRORT pass NullIfEmpty as their
// counterparts in TBaseAdressen do.
void TBaseKunlief::Set_ADRLAND(const QString &value) { SetFieldText(FFldADRLAND, "ADRLAND", value, NullIfEmpty); }
QString TBaseKunlief::Get_ADRPLZ() const { return GetFieldText(FFldADRPLZ, "ADRPLZ"); }
// A postal code with a leading zero stays whole because the value is a QString from end to end.
void TBaseKunlief::Set_ADRPLZ(const QString &value) { SetFieldText(FFldADRPLZ, "ADRPLZ", value, NullIfEmpty); }
QString TBaseKunlief::Get_ADRORT() const { return GetFieldText(FFldADRORT, "ADRORT"); }
// An empty place is to become NULL. In a sort or filter NULL behaves differently from an empty
// string, which is the visible effect of the flag.
void TBaseKunlief::Set_ADRORT(const QString &value) { SetFieldText(FFldADRORT, "ADRORT", value, NullIfEmpty); }
QString TBaseKunlief::Get_ADRTELEFON1() const { return GetFieldText(FFldADRTELEFON1, "ADRTELEFON1"); }
// The same text rule as TELEFON1 in TBaseAdressen. ADRTELEFONMATCHCODE has its own setter and is
// not renewed by a change of the number.
void TBaseKunlief::Set_ADRTELEFON1(const QString &value)
{
    SetFieldText(FFldADRTELEFON1, "ADRTELEFON1", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRTELEFON2() const { return GetFieldText(FFldADRTELEFON2, "ADRTELEFON2"); }
void TBaseKunlief::Set_ADRTELEFON2(const QString &value)
{
    SetFieldText(FFldADRTELEFON2, "ADRTELEFON2", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRTELEFON3() const { return GetFieldText(FFldADRTELEFON3, "ADRTELEFON3"); }
void TBaseKunlief::Set_ADRTELEFON3(const QString &value)
{
    SetFieldText(FFldADRTELEFON3, "ADRTELEFON3", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRFAX() const { return GetFieldText(FFldADRFAX, "ADRFAX"); }
void TBaseKunlief::Set_ADRFAX(const QString &value) { SetFieldText(FFldADRFAX, "ADRFAX", value, KeepEmpty); }
QString TBaseKunlief::Get_ADREMAIL() const { return GetFieldText(FFldADREMAIL, "ADREMAIL"); }
// The address is not checked for its form. A caller that splits several addresses has to do so on
// the returned text.
void TBaseKunlief::Set_ADREMAIL(const QString &value) { SetFieldText(FFldADREMAIL, "ADREMAIL", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRINTERNET() const { return GetFieldText(FFldADRINTERNET, "ADRINTERNET"); }
void TBaseKunlief::Set_ADRINTERNET(const QString &value)
{
    SetFieldText(FFldADRINTERNET, "ADRINTERNET", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRBRIEFANREDE() const { return GetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE"); }
// Independent of ADRANREDE; the greeting is stored as a finished text and not derived when read.
void TBaseKunlief::Set_ADRBRIEFANREDE(const QString &value)
{
    SetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRGRUPPE() const { return GetFieldText(FFldADRGRUPPE, "ADRGRUPPE"); }
void TBaseKunlief::Set_ADRGRUPPE(const QString &value) { SetFieldText(FFldADRGRUPPE, "ADRGRUPPE", value, KeepEmpty); }
QDateTime TBaseKunlief::Get_ADRLETZTERECHNUNG() const
{
    return GetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG");
}
// One of the two dates for the last event. The value passed replaces the stored one even if it is
// earlier.
void TBaseKunlief::Set_ADRLETZTERECHNUNG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG", value);
}
QDateTime TBaseKunlief::Get_ADRLETZTERKONTAKT() const
{
    return GetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT");
}
// No flag for empty values is given, as for the other dates. An invalid QDateTime is handed over
// as it is.
void TBaseKunlief::Set_ADRLETZTERKONTAKT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT", value);
}
QDateTime TBaseKunlief::Get_ADRVORLAGEAM() const { return GetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM"); }
// Writes the date only; the person belongs in ADRVORLAGEFUER, which needs a second call.
void TBaseKunlief::Set_ADRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM", value);
}
QString TBaseKunlief::Get_ADRVORLAGEFUER() const { return GetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER"); }
// NullIfEmpty as in TBaseAdressen. After clearing, the record is found with a test for NULL and
// not by comparing with an empty string.
void TBaseKunlief::Set_ADRVORLAGEFUER(const QString &value)
{
    SetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER", value, NullIfEmpty);
}
QDateTime TBaseKunlief::Get_ADRGEBURTSTAG() const { return GetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG"); }
// The time part is passed on with the day. Two values for the same day with different times do not
// compare equal.
void TBaseKunlief::Set_ADRGEBURTSTAG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG", value);
}
QString TBaseKunlief::Get_ADRSTEUERINKL() const { return GetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL"); }
// Text, not a bool, as in TBaseAdressen. ADRSTEUERAUSWEISEN is the one of the two that goes
// through the JN helper.
void TBaseKunlief::Set_ADRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRPREISGRUPPE() const { return GetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE"); }
// The name or code of the group as text. No price is looked up when it changes.
void TBaseKunlief::Set_ADRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE", value, KeepEmpty);
}
// A yes or no read through GetFieldJN, so the stored form does not reach the caller.
bool TBaseKunlief::Get_ADRBANKEINZUG() const { return GetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG"); }
void TBaseKunlief::Set_ADRBANKEINZUG(bool value) { SetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG", value); }
int TBaseKunlief::Get_ADRZAHLUNGIN() const { return GetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN"); }
// A number of its own with KeepEmpty; it is not linked to ADRSKONTOTAGE by any code here.
void TBaseKunlief::Set_ADRZAHLUNGIN(int value)
{
    SetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN", value, KeepEmpty);
}
// One pair per decimal column in this class. The BCD names that TBaseAdressen offers beside SKONTO
// have no counterpart here, but the type is TBcd just the same.
TBcd TBaseKunlief::Get_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
void TBaseKunlief::Set_ADRSKONTO(const TBcd &value) { SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty); }
int TBaseKunlief::Get_ADRSKONTOTAGE() const { return GetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE"); }
// Days for ADRSKONTO. Writing days without a rate, or a rate without days, is possible and has to
// be ruled out by the caller if it is unwanted.
void TBaseKunlief::Set_ADRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE", value, KeepEmpty);
}
int TBaseKunlief::Get_ADRMAHNTAGE1() const { return GetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1"); }
// Four day counts in four columns as in TBaseAdressen, each with KeepEmpty. They can be copied one
// by one, int to int.
void TBaseKunlief::Set_ADRMAHNTAGE1(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1", value, KeepEmpty);
}
int TBaseKunlief::Get_ADRMAHNTAGE2() const { return GetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2"); }
void TBaseKunlief::Set_ADRMAHNTAGE2(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2", value, KeepEmpty);
}
int TBaseKunlief::Get_ADRMAHNTAGE3() const { return GetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3"); }
void TBaseKunlief::Set_ADRMAHNTAGE3(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3", value, KeepEmpty);
}
int TBaseKunlief::Get_ADRMAHNTAGE4() const { return GetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4"); }
// The last of the four. Its value says nothing about the first three, which may still be unset.
void TBaseKunlief::Set_ADRMAHNTAGE4(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4", value, KeepEmpty);
}
bool TBaseKunlief::Get_ADRMAHNSPERRE() const { return GetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE"); }
// Affects this flag alone; the day counts above keep their values when the block is set, so they
// are there again when it is lifted.
void TBaseKunlief::Set_ADRMAHNSPERRE(bool value) { SetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE", value); }
bool TBaseKunlief::Get_ADRAUFTRAGSSPERRE() const { return GetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE"); }
// Stores the block for orders. Code that creates an order has to ask for it explicitly.
void TBaseKunlief::Set_ADRAUFTRAGSSPERRE(bool value)
{
    SetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE", value);
}
bool TBaseKunlief::Get_ADRSERIENBRIEFSPERRE() const
{
    return GetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE");
}
// Letter and e-mail have separate flags here as well, and the strings differ only in BRIEF and
// EMAIL.
void TBaseKunlief::Set_ADRSERIENBRIEFSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE", value);
}
bool TBaseKunlief::Get_ADRSERIENEMAILSPERRE() const
{
    return GetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE");
}
void TBaseKunlief::Set_ADRSERIENEMAILSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE", value);
}
TBcd TBaseKunlief::Get_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
// Overwrites the amount. It is the total carried by the joined address, so adding one sale needs
// the old value to be read first.
void TBaseKunlief::Set_ADRUMSATZ(const TBcd &value) { SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRBANK() const { return GetFieldText(FFldADRBANK, "ADRBANK"); }
void TBaseKunlief::Set_ADRBANK(const QString &value) { SetFieldText(FFldADRBANK, "ADRBANK", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRBLZ() const { return GetFieldText(FFldADRBLZ, "ADRBLZ"); }
void TBaseKunlief::Set_ADRBLZ(const QString &value) { SetFieldText(FFldADRBLZ, "ADRBLZ", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRBANKKTONR() const { return GetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR"); }
// Part of the old style bank data with ADRBANK and ADRBLZ. ADRBIC and ADRIBAN at the end of the
// class are separate and may disagree with it.
void TBaseKunlief::Set_ADRBANKKTONR(const QString &value)
{
    SetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR", value, KeepEmpty);
}
int TBaseKunlief::Get_ADRVERTRETERLFDNR() const
{
    return GetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR");
}
// A reference, hence NullIfEmpty. It keeps the rule of VERTRETERLFDNR in TBaseAdressen.
void TBaseKunlief::Set_ADRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR", value, NullIfEmpty);
}
TBcd TBaseKunlief::Get_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
// The rate as a decimal with KeepEmpty, so that 0 is stored as a rate and does not look like a
// column never filled.
void TBaseKunlief::Set_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRFREIFELD1() const { return GetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1"); }
// The ten free texts of the address appear here as ADRFREIFELD1 to ADRFREIFELD10. Number and
// prefix have to match in method, member and string.
void TBaseKunlief::Set_ADRFREIFELD1(const QString &value)
{
    SetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRFREIFELD2() const { return GetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2"); }
void TBaseKunlief::Set_ADRFREIFELD2(const QString &value)
{
    SetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRFREIFELD3() const { return GetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3"); }
void TBaseKunlief::Set_ADRFREIFELD3(const QString &value)
{
    SetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRFREIFELD4() const { return GetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4"); }
// Holds whatever text the caller gives. Its meaning is the same as FREIFELD4 of the address, since
// it is that column under the prefix.
void TBaseKunlief::Set_ADRFREIFELD4(const QString &value)
{
    SetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRFREIFELD5() const { return GetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5"); }
void TBaseKunlief::Set_ADRFREIFELD5(const QString &value)
{
    SetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRFREIFELD6() const { return GetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6"); }
void TBaseKunlief::Set_ADRFREIFELD6(const QString &value)
{
    SetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRFREIFELD7() const { return GetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7"); }
void TBaseKunlief::Set_ADRFREIFELD7(const QString &value)
{
    SetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRFREIFELD8() const { return GetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8"); }
// An empty string is kept, so the column can be cleared but is not set back to NULL by this call.
void TBaseKunlief::Set_ADRFREIFELD8(const QString &value)
{
    SetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRFREIFELD9() const { return GetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9"); }
void TBaseKunlief::Set_ADRFREIFELD9(const QString &value)
{
    SetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRFREIFELD10() const { return GetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10"); }
// Ends the series. As text, the name ADRFREIFELD10 sorts directly after ADRFREIFELD1 in an
// alphabetical list of columns.
void TBaseKunlief::Set_ADRFREIFELD10(const QString &value)
{
    SetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRUSTIDNR() const { return GetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR"); }
// Text with KeepEmpty; ADRSTEUERNUMMER is another column further down and is not filled from this
// one.
void TBaseKunlief::Set_ADRUSTIDNR(const QString &value)
{
    SetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
// The general rate of the address. The ten group rates below are separate values and do not fall
// back to this one when they are read.
void TBaseKunlief::Set_ADRRABATT(const TBcd &value) { SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty); }
TBcd TBaseKunlief::Get_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
// First of the ten group rates. Each has a single pair here, so ten setters lead to ten columns.
void TBaseKunlief::Set_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseKunlief::Set_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseKunlief::Set_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
// Decimal digits are kept as passed. A rate of 12.5 means passing 12.5 and not 0.125, provided the
// other rates are kept in the same way; the setter does not scale.
void TBaseKunlief::Set_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
void TBaseKunlief::Set_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseKunlief::Set_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
// Independent of its neighbours; there is no rule that a higher group number has a higher rate.
void TBaseKunlief::Set_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseKunlief::Set_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseKunlief::Set_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
// The tenth rate. A list of the rates by name in text order would put it second, so sort by number
// when showing them.
void TBaseKunlief::Set_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRZAHLWEISE() const { return GetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE"); }
// Text as in TBaseAdressen, without a check against the known ways of payment.
void TBaseKunlief::Set_ADRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRZAHLBEDINGUNGEN() const
{
    return GetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN");
}
// A longer text that may repeat what ADRSKONTO and ADRSKONTOTAGE say in numbers. It has to be
// changed together with them by the caller.
void TBaseKunlief::Set_ADRZAHLBEDINGUNGEN(const QString &value)
{
    SetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRLIEFERART() const { return GetFieldText(FFldADRLIEFERART, "ADRLIEFERART"); }
void TBaseKunlief::Set_ADRLIEFERART(const QString &value)
{
    SetFieldText(FFldADRLIEFERART, "ADRLIEFERART", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRBEMERKUNG() const { return GetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG"); }
// The remark of the address and not of the record in this class's own table, as the prefix shows.
void TBaseKunlief::Set_ADRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseKunlief::Get_ADRGEAENDERTAM() const { return GetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM"); }
// The stamps of the address are writable here, unlike those of TBaseAdressen, for which that class
// has slots but no pair among its accessors. Setting the stamp is an ordinary field write and
// happens only when it is called.
void TBaseKunlief::Set_ADRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM", value);
}
QString TBaseKunlief::Get_ADRGEAENDERTVON() const { return GetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON"); }
// Goes with ADRGEAENDERTAM. The two are separate calls, so a caller that writes the time should
// write the name as well.
void TBaseKunlief::Set_ADRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRTITEL() const { return GetFieldText(FFldADRTITEL, "ADRTITEL"); }
void TBaseKunlief::Set_ADRTITEL(const QString &value) { SetFieldText(FFldADRTITEL, "ADRTITEL", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRSTEUERNUMMER() const { return GetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER"); }
// Text, to keep separators and leading zeros.
void TBaseKunlief::Set_ADRSTEUERNUMMER(const QString &value)
{
    SetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRSUCHBEGRIFF() const { return GetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF"); }
// Has to be renewed by the caller after a change of ADRNAME, as nothing here builds it.
void TBaseKunlief::Set_ADRSUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF", value, KeepEmpty);
}
QDateTime TBaseKunlief::Get_ADRANGELEGTAM() const { return GetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM"); }
// The moment of creation. It can be overwritten like any other date, so a caller copying an
// address should decide whether to take it along.
void TBaseKunlief::Set_ADRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM", value);
}
QString TBaseKunlief::Get_ADRANGELEGTVON() const { return GetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON"); }
// Keeps an empty string if no name is known, which is not the same as NULL in a query.
void TBaseKunlief::Set_ADRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRTELEFONMATCHCODE() const
{
    return GetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE");
}
// A derived text that is stored and not computed when read, which makes it searchable in SQL but
// leaves it to the caller to keep it current.
void TBaseKunlief::Set_ADRTELEFONMATCHCODE(const QString &value)
{
    SetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE", value, KeepEmpty);
}
// Fetches the whole picture as bytes. The column belongs to the joined address, so the same
// picture can come up again with each record that refers to this address.
QByteArray TBaseKunlief::Get_ADRBILD() const { return GetFieldBlob(FFldADRBILD, "ADRBILD"); }
// Passes the bytes to the ADRBILD field unchanged; an empty array is a legal argument.
void TBaseKunlief::Set_ADRBILD(const QByteArray &value) { SetFieldBlob(FFldADRBILD, "ADRBILD", value); }
QDateTime TBaseKunlief::Get_ADRSERIENEMAILLETZTE() const
{
    return GetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE");
}
// A date-time without a flag for empty values. It is not reset when ADRSERIENEMAILSPERRE is
// switched on.
void TBaseKunlief::Set_ADRSERIENEMAILLETZTE(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE", value);
}
QDateTime TBaseKunlief::Get_ADRSERIENBRIEFLETZTER() const
{
    return GetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER");
}
void TBaseKunlief::Set_ADRSERIENBRIEFLETZTER(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER", value);
}
QString TBaseKunlief::Get_ADRMARK() const { return GetFieldText(FFldADRMARK, "ADRMARK"); }
// Text like MARK in TBaseAdressen, so a bool has to be turned into a string by the caller.
void TBaseKunlief::Set_ADRMARK(const QString &value) { SetFieldText(FFldADRMARK, "ADRMARK", value, KeepEmpty); }
TBcd TBaseKunlief::Get_ADRGEHAELTERANZAHL() const
{
    return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL");
}
// The personnel columns from here to ADRKRANKHEITSTAGE are decimals, including this count, so
// fractions are possible throughout.
void TBaseKunlief::Set_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRGEHALTPROMONAT() const { return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT"); }
// An amount of its own. It is not checked against the hourly rate in ADRSTUNDENLOHN.
void TBaseKunlief::Set_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
void TBaseKunlief::Set_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRWOCHENSTUNDEN() const { return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN"); }
// With 38.5 hours and a rate of 20.00 a week comes to 770.00, but this product is not formed here;
// each column is stored by itself.
void TBaseKunlief::Set_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRURLAUBSTAGEIST() const { return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST"); }
// The days taken. Only the caller can keep them at or below ADRURLAUBSTAGESOLL.
void TBaseKunlief::Set_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRURLAUBSTAGESOLL() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL");
}
// The days due. IST and SOLL need separate calls, and neither setter looks at the other column.
void TBaseKunlief::Set_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRKRANKHEITSTAGE() const { return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE"); }
// A total that is replaced by the call, not increased.
void TBaseKunlief::Set_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADREIGENEKDNR() const { return GetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR"); }
// Text for a number given by someone else, so letters and leading zeros are kept.
void TBaseKunlief::Set_ADREIGENEKDNR(const QString &value)
{
    SetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR", value, KeepEmpty);
}
QDateTime TBaseKunlief::Get_ADRAUSTRITT() const { return GetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT"); }
// Stores the date without any further effect on the record, such as a change of the blocking
// flags.
void TBaseKunlief::Set_ADRAUSTRITT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT", value);
}
TBcd TBaseKunlief::Get_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseKunlief::Set_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRGEBIET() const { return GetFieldText(FFldADRGEBIET, "ADRGEBIET"); }
void TBaseKunlief::Set_ADRGEBIET(const QString &value) { SetFieldText(FFldADRGEBIET, "ADRGEBIET", value, KeepEmpty); }
bool TBaseKunlief::Get_ADRSTEUERAUSWEISEN() const { return GetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN"); }
// The bool among the two tax columns; ADRSTEUERINKL above remains text.
void TBaseKunlief::Set_ADRSTEUERAUSWEISEN(bool value)
{
    SetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN", value);
}
QString TBaseKunlief::Get_ADRPROVISIONSBASIS() const
{
    return GetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS");
}
// Text that goes with the rate in ADRPROVISION. A change of the basis does not convert the rate.
void TBaseKunlief::Set_ADRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRABRECHNUNGSART() const
{
    return GetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART");
}
// Kept as a string. An empty one is possible and should be expected by code that reads it.
void TBaseKunlief::Set_ADRABRECHNUNGSART(const QString &value)
{
    SetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
// Decimal with KeepEmpty, so 0 is a stored number. The type is the same as in TBaseAdressen and
// values can be handed across directly.
void TBaseKunlief::Set_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseKunlief::Get_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
// The surcharge is stored whether or not ADRMINDESTBESTELLWERT has a value.
void TBaseKunlief::Set_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
QString TBaseKunlief::Get_ADRBIC() const { return GetFieldText(FFldADRBIC, "ADRBIC"); }
void TBaseKunlief::Set_ADRBIC(const QString &value) { SetFieldText(FFldADRBIC, "ADRBIC", value, KeepEmpty); }
QString TBaseKunlief::Get_ADRIBAN() const { return GetFieldText(FFldADRIBAN, "ADRIBAN"); }
// Stored as typed. Two spellings of one account number, with and without blanks, are different
// strings to a comparison.
void TBaseKunlief::Set_ADRIBAN(const QString &value) { SetFieldText(FFldADRIBAN, "ADRIBAN", value, KeepEmpty); }
QString TBaseKunlief::Get_clcLPLZORT() const { return GetFieldText(FFldclcLPLZORT, "clcLPLZORT"); }
// Sets the clc text without touching ADRLAND, ADRPLZ or ADRORT. The name carries no ADR although
// the place columns of this class do, so it cannot be formed by adding the prefix.
void TBaseKunlief::Set_clcLPLZORT(const QString &value)
{
    SetFieldText(FFldclcLPLZORT, "clcLPLZORT", value, KeepEmpty);
}

// ---- TBaseAnsprech ------------------------------------------------------------------------------

void TBaseAnsprech::CreateFields()
{
    // The first part holds the columns of the person, the second those of the address under the
    // prefix ADR. Many names occur in both, for example TELEFON1 and ADRTELEFON1 or BILD and
    // ADRBILD, so a forgotten prefix would still hit an existing member. The address part goes
    // further than in TBaseKunlief and includes ADRKONTOINHABER, the shop and delivery columns and
    // ADRKREDITLIMIT. The last slot is clcVORNAMENAME.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ART", &FFldART},
        {"ADRESSENLFDNR", &FFldADRESSENLFDNR},
        {"NAME", &FFldNAME},
        {"VORNAME", &FFldVORNAME},
        {"ANREDE", &FFldANREDE},
        {"TITEL", &FFldTITEL},
        {"ABTEILUNG", &FFldABTEILUNG},
        {"POS", &FFldPOS},
        {"TELEFON1", &FFldTELEFON1},
        {"TELEFON2", &FFldTELEFON2},
        {"FAX", &FFldFAX},
        {"TELEFONMATCHCODE", &FFldTELEFONMATCHCODE},
        {"EMAIL", &FFldEMAIL},
        {"BRIEFANREDE", &FFldBRIEFANREDE},
        {"GEBURTSTAG", &FFldGEBURTSTAG},
        {"FREIFELD1", &FFldFREIFELD1},
        {"SERIENBRIEFSPERRE", &FFldSERIENBRIEFSPERRE},
        {"SERIENEMAILSPERRE", &FFldSERIENEMAILSPERRE},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"BILD", &FFldBILD},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"MARK", &FFldMARK},
        {"SERIENBRIEFLETZTER", &FFldSERIENBRIEFLETZTER},
        {"SERIENEMAILLETZTE", &FFldSERIENEMAILLETZTE},
        {"LETZTERKONTAKT", &FFldLETZTERKONTAKT},
        {"SKYPEUSERNAME", &FFldSKYPEUSERNAME},
        {"XING", &FFldXING},
        {"ADRLFDNR", &FFldADRLFDNR},
        {"ADRNR", &FFldADRNR},
        {"ADRART", &FFldADRART},
        {"ADRLFDNRZWEITADRESSE", &FFldADRLFDNRZWEITADRESSE},
        {"ADRNRKTO", &FFldADRNRKTO},
        {"ADRSUCHBEGRIFF", &FFldADRSUCHBEGRIFF},
        {"ADRANREDE", &FFldADRANREDE},
        {"ADRTITEL", &FFldADRTITEL},
        {"ADRVORNAME", &FFldADRVORNAME},
        {"ADRNAME", &FFldADRNAME},
        {"ADRNAME2", &FFldADRNAME2},
        {"ADRNAME3", &FFldADRNAME3},
        {"ADRSTRASSE", &FFldADRSTRASSE},
        {"ADRLAND", &FFldADRLAND},
        {"ADRPLZ", &FFldADRPLZ},
        {"ADRORT", &FFldADRORT},
        {"ADRTELEFON1", &FFldADRTELEFON1},
        {"ADRTELEFON2", &FFldADRTELEFON2},
        {"ADRTELEFON3", &FFldADRTELEFON3},
        {"ADRFAX", &FFldADRFAX},
        {"ADRTELEFONMATCHCODE", &FFldADRTELEFONMATCHCODE},
        {"ADREMAIL", &FFldADREMAIL},
        {"ADRINTERNET", &FFldADRINTERNET},
        {"ADRBRIEFANREDE", &FFldADRBRIEFANREDE},
        {"ADRGRUPPE", &FFldADRGRUPPE},
        {"ADRLETZTERECHNUNG", &FFldADRLETZTERECHNUNG},
        {"ADRLETZTERKONTAKT", &FFldADRLETZTERKONTAKT},
        {"ADRVORLAGEAM", &FFldADRVORLAGEAM},
        {"ADRVORLAGEFUER", &FFldADRVORLAGEFUER},
        {"ADRGEBURTSTAG", &FFldADRGEBURTSTAG},
        {"ADRSTEUERINKL", &FFldADRSTEUERINKL},
        {"ADRPREISGRUPPE", &FFldADRPREISGRUPPE},
        {"ADRBANKEINZUG", &FFldADRBANKEINZUG},
        {"ADRZAHLUNGIN", &FFldADRZAHLUNGIN},
        {"ADRSKONTO", &FFldADRSKONTO},
        {"ADRSKONTOTAGE", &FFldADRSKONTOTAGE},
        {"ADRMAHNTAGE1", &FFldADRMAHNTAGE1},
        {"ADRMAHNTAGE2", &FFldADRMAHNTAGE2},
        {"ADRMAHNTAGE3", &FFldADRMAHNTAGE3},
        {"ADRMAHNTAGE4", &FFldADRMAHNTAGE4},
        {"ADRMAHNSPERRE", &FFldADRMAHNSPERRE},
        {"ADRAUFTRAGSSPERRE", &FFldADRAUFTRAGSSPERRE},
        {"ADRSERIENBRIEFSPERRE", &FFldADRSERIENBRIEFSPERRE},
        {"ADRSERIENEMAILSPERRE", &FFldADRSERIENEMAILSPERRE},
        {"ADRUMSATZ", &FFldADRUMSATZ},
        {"ADRBANK", &FFldADRBANK},
        {"ADRBLZ", &FFldADRBLZ},
        {"ADRBANKKTONR", &FFldADRBANKKTONR},
        {"ADRVERTRETERLFDNR", &FFldADRVERTRETERLFDNR},
        {"ADRPROVISION", &FFldADRPROVISION},
        {"ADRFREIFELD1", &FFldADRFREIFELD1},
        {"ADRFREIFELD2", &FFldADRFREIFELD2},
        {"ADRFREIFELD3", &FFldADRFREIFELD3},
        {"ADRFREIFELD4", &FFldADRFREIFELD4},
        {"ADRFREIFELD5", &FFldADRFREIFELD5},
        {"ADRFREIFELD6", &FFldADRFREIFELD6},
        {"ADRFREIFELD7", &FFldADRFREIFELD7},
        {"ADRFREIFELD8", &FFldADRFREIFELD8},
        {"ADRFREIFELD9", &FFldADRFREIFELD9},
        {"ADRFREIFELD10", &FFldADRFREIFELD10},
        {"ADRUSTIDNR", &FFldADRUSTIDNR},
        {"ADRSTEUERNUMMER", &FFldADRSTEUERNUMMER},
        {"ADRRABATT", &FFldADRRABATT},
        {"ADRRABATTGR1", &FFldADRRABATTGR1},
        {"ADRRABATTGR2", &FFldADRRABATTGR2},
        {"ADRRABATTGR3", &FFldADRRABATTGR3},
        {"ADRRABATTGR4", &FFldADRRABATTGR4},
        {"ADRRABATTGR5", &FFldADRRABATTGR5},
        {"ADRRABATTGR6", &FFldADRRABATTGR6},
        {"ADRRABATTGR7", &FFldADRRABATTGR7},
        {"ADRRABATTGR8", &FFldADRRABATTGR8},
        {"ADRRABATTGR9", &FFldADRRABATTGR9},
        {"ADRRABATTGR10", &FFldADRRABATTGR10},
        {"ADRZAHLWEISE", &FFldADRZAHLWEISE},
        {"ADRZAHLBEDINGUNGEN", &FFldADRZAHLBEDINGUNGEN},
        {"ADRLIEFERART", &FFldADRLIEFERART},
        {"ADRGEHAELTERANZAHL", &FFldADRGEHAELTERANZAHL},
        {"ADRGEHALTPROMONAT", &FFldADRGEHALTPROMONAT},
        {"ADRSTUNDENLOHN", &FFldADRSTUNDENLOHN},
        {"ADRWOCHENSTUNDEN", &FFldADRWOCHENSTUNDEN},
        {"ADRURLAUBSTAGEIST", &FFldADRURLAUBSTAGEIST},
        {"ADRURLAUBSTAGESOLL", &FFldADRURLAUBSTAGESOLL},
        {"ADRKRANKHEITSTAGE", &FFldADRKRANKHEITSTAGE},
        {"ADRAUSTRITT", &FFldADRAUSTRITT},
        {"ADRFIXUM", &FFldADRFIXUM},
        {"ADRGEBIET", &FFldADRGEBIET},
        {"ADRSTEUERAUSWEISEN", &FFldADRSTEUERAUSWEISEN},
        {"ADRPROVISIONSBASIS", &FFldADRPROVISIONSBASIS},
        {"ADRABRECHNUNGSART", &FFldADRABRECHNUNGSART},
        {"ADREIGENEKDNR", &FFldADREIGENEKDNR},
        {"ADRMINDESTBESTELLWERT", &FFldADRMINDESTBESTELLWERT},
        {"ADRMINDERMENGENZUSCHLAG", &FFldADRMINDERMENGENZUSCHLAG},
        {"ADRBEMERKUNG", &FFldADRBEMERKUNG},
        {"ADRGEAENDERTAM", &FFldADRGEAENDERTAM},
        {"ADRGEAENDERTVON", &FFldADRGEAENDERTVON},
        {"ADRANGELEGTAM", &FFldADRANGELEGTAM},
        {"ADRANGELEGTVON", &FFldADRANGELEGTVON},
        {"ADRSERIENEMAILLETZTE", &FFldADRSERIENEMAILLETZTE},
        {"ADRSERIENBRIEFLETZTER", &FFldADRSERIENBRIEFLETZTER},
        {"ADRMARK", &FFldADRMARK},
        {"ADRBILD", &FFldADRBILD},
        {"ADRBILDANZEIGE", &FFldADRBILDANZEIGE},
        {"ADRBIC", &FFldADRBIC},
        {"ADRIBAN", &FFldADRIBAN},
        {"ADRKONTOINHABER", &FFldADRKONTOINHABER},
        {"ADRTELEFONAKQUISESPERRE", &FFldADRTELEFONAKQUISESPERRE},
        {"ADREBAYUSERNAME", &FFldADREBAYUSERNAME},
        {"ADRBEMERKUNGZEIGEN", &FFldADRBEMERKUNGZEIGEN},
        {"ADRSHOPKUNDE", &FFldADRSHOPKUNDE},
        {"ADREBAYKUNDE", &FFldADREBAYKUNDE},
        {"ADRSKYPEUSERNAME", &FFldADRSKYPEUSERNAME},
        {"ADRXING", &FFldADRXING},
        {"ADRKREDITLIMIT", &FFldADRKREDITLIMIT},
        {"ADRSHOPUSERNAME", &FFldADRSHOPUSERNAME},
        {"ADRLIEFERZEITTAGE", &FFldADRLIEFERZEITTAGE},
        {"ADRLIEFERZEITTEXT", &FFldADRLIEFERZEITTEXT},
        {"clcVORNAMENAME", &FFldclcVORNAMENAME},
    };
    // Hands the local list to the common routine under the name of this class. Nothing is set up
    // after it here, so this class part adds no sort order of its own.
    CreateTableFields(QStringLiteral("TBaseAnsprech"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseAnsprech::Get_ART() const { return GetFieldText(FFldART, "ART"); }
// ART of the person. ADRART is a separate text that belongs to the address, and the two may
// differ.
void TBaseAnsprech::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
int TBaseAnsprech::Get_ADRESSENLFDNR() const { return GetFieldInteger(FFldADRESSENLFDNR, "ADRESSENLFDNR"); }
// The link from the person to the address. It passes KeepEmpty, whereas TBaseKontakte and
// TBaseAdressenZuord pass NullIfEmpty for their ADRESSENLFDNR. A person without an address is
// therefore not marked by NULL here.
void TBaseAnsprech::Set_ADRESSENLFDNR(int value)
{
    SetFieldInteger(FFldADRESSENLFDNR, "ADRESSENLFDNR", value, KeepEmpty);
}
QString TBaseAnsprech::Get_NAME() const { return GetFieldText(FFldNAME, "NAME"); }
// The name of the person, not of the firm; that one is ADRNAME. Both are text, so a mix-up would
// not show up when compiling.
void TBaseAnsprech::Set_NAME(const QString &value) { SetFieldText(FFldNAME, "NAME", value, KeepEmpty); }
QString TBaseAnsprech::Get_VORNAME() const { return GetFieldText(FFldVORNAME, "VORNAME"); }
// Leaves clcVORNAMENAME as it is. A display that uses the combined text needs it refreshed
// separately.
void TBaseAnsprech::Set_VORNAME(const QString &value) { SetFieldText(FFldVORNAME, "VORNAME", value, KeepEmpty); }
QString TBaseAnsprech::Get_ANREDE() const { return GetFieldText(FFldANREDE, "ANREDE"); }
void TBaseAnsprech::Set_ANREDE(const QString &value) { SetFieldText(FFldANREDE, "ANREDE", value, KeepEmpty); }
QString TBaseAnsprech::Get_TITEL() const { return GetFieldText(FFldTITEL, "TITEL"); }
// TITEL and ADRTITEL are two columns, one for the person and one for the address.
void TBaseAnsprech::Set_TITEL(const QString &value) { SetFieldText(FFldTITEL, "TITEL", value, KeepEmpty); }
QString TBaseAnsprech::Get_ABTEILUNG() const { return GetFieldText(FFldABTEILUNG, "ABTEILUNG"); }
// Free text without a list behind it, so two spellings of one department count as two values when
// records are grouped.
void TBaseAnsprech::Set_ABTEILUNG(const QString &value)
{
    SetFieldText(FFldABTEILUNG, "ABTEILUNG", value, KeepEmpty);
}
// POS is read as text and not as a number. A caller that wants to sort by it numerically has to
// convert the value.
QString TBaseAnsprech::Get_POS() const { return GetFieldText(FFldPOS, "POS"); }
// Accepts any string, including one that is not a number, and keeps an empty one.
void TBaseAnsprech::Set_POS(const QString &value) { SetFieldText(FFldPOS, "POS", value, KeepEmpty); }
QString TBaseAnsprech::Get_TELEFON1() const { return GetFieldText(FFldTELEFON1, "TELEFON1"); }
// The person has TELEFON1 and TELEFON2 and no third number; ADRTELEFON3 exists for the address
// only.
void TBaseAnsprech::Set_TELEFON1(const QString &value) { SetFieldText(FFldTELEFON1, "TELEFON1", value, KeepEmpty); }
QString TBaseAnsprech::Get_TELEFON2() const { return GetFieldText(FFldTELEFON2, "TELEFON2"); }
void TBaseAnsprech::Set_TELEFON2(const QString &value) { SetFieldText(FFldTELEFON2, "TELEFON2", value, KeepEmpty); }
QString TBaseAnsprech::Get_FAX() const { return GetFieldText(FFldFAX, "FAX"); }
void TBaseAnsprech::Set_FAX(const QString &value) { SetFieldText(FFldFAX, "FAX", value, KeepEmpty); }
QString TBaseAnsprech::Get_TELEFONMATCHCODE() const { return GetFieldText(FFldTELEFONMATCHCODE, "TELEFONMATCHCODE"); }
// The match text for the person's numbers. It is kept apart from ADRTELEFONMATCHCODE, so a search
// by number has to look at both columns.
void TBaseAnsprech::Set_TELEFONMATCHCODE(const QString &value)
{
    SetFieldText(FFldTELEFONMATCHCODE, "TELEFONMATCHCODE", value, KeepEmpty);
}
QString TBaseAnsprech::Get_EMAIL() const { return GetFieldText(FFldEMAIL, "EMAIL"); }
// The person's own address. When it is empty there is no fallback to ADREMAIL in the getter, and
// the caller has to make that choice.
void TBaseAnsprech::Set_EMAIL(const QString &value) { SetFieldText(FFldEMAIL, "EMAIL", value, KeepEmpty); }
QString TBaseAnsprech::Get_BRIEFANREDE() const { return GetFieldText(FFldBRIEFANREDE, "BRIEFANREDE"); }
// The greeting for the person, stored ready for use. A letter to the address would take
// ADRBRIEFANREDE instead.
void TBaseAnsprech::Set_BRIEFANREDE(const QString &value)
{
    SetFieldText(FFldBRIEFANREDE, "BRIEFANREDE", value, KeepEmpty);
}
QDateTime TBaseAnsprech::Get_GEBURTSTAG() const { return GetFieldDateTime(FFldGEBURTSTAG, "GEBURTSTAG"); }
// The birthday of the person. ADRGEBURTSTAG is the corresponding column of the address and is not
// changed with it.
void TBaseAnsprech::Set_GEBURTSTAG(const QDateTime &value) { SetFieldDateTime(FFldGEBURTSTAG, "GEBURTSTAG", value); }
QString TBaseAnsprech::Get_FREIFELD1() const { return GetFieldText(FFldFREIFELD1, "FREIFELD1"); }
// The person has this one free text, the address has ten under the prefix ADR. A number above 1
// without the prefix does not exist in this class.
void TBaseAnsprech::Set_FREIFELD1(const QString &value)
{
    SetFieldText(FFldFREIFELD1, "FREIFELD1", value, KeepEmpty);
}
bool TBaseAnsprech::Get_SERIENBRIEFSPERRE() const { return GetFieldJN(FFldSERIENBRIEFSPERRE, "SERIENBRIEFSPERRE"); }
// Blocks by person. ADRSERIENBRIEFSPERRE blocks by address, and a mailing that respects both has
// to ask both getters.
void TBaseAnsprech::Set_SERIENBRIEFSPERRE(bool value)
{
    SetFieldJN(FFldSERIENBRIEFSPERRE, "SERIENBRIEFSPERRE", value);
}
bool TBaseAnsprech::Get_SERIENEMAILSPERRE() const { return GetFieldJN(FFldSERIENEMAILSPERRE, "SERIENEMAILSPERRE"); }
// As for letters: person and address each have a flag, and setting the one does not set the other.
void TBaseAnsprech::Set_SERIENEMAILSPERRE(bool value)
{
    SetFieldJN(FFldSERIENEMAILSPERRE, "SERIENEMAILSPERRE", value);
}
QString TBaseAnsprech::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
// The remark on the person; ADRBEMERKUNG and its display flag ADRBEMERKUNGZEIGEN belong to the
// address.
void TBaseAnsprech::Set_BEMERKUNG(const QString &value)
{
    SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty);
}
QByteArray TBaseAnsprech::Get_BILD() const { return GetFieldBlob(FFldBILD, "BILD"); }
// The picture of the person. The bytes go to the blob helper unchanged, separately from ADRBILD.
void TBaseAnsprech::Set_BILD(const QByteArray &value) { SetFieldBlob(FFldBILD, "BILD", value); }
// A bool here, while ADRMARK in this class and MARK in TBaseAdressen are text. The helper has to
// fit the column, so do not copy the line from the address class.
bool TBaseAnsprech::Get_MARK() const { return GetFieldJN(FFldMARK, "MARK"); }
// Takes a bool and needs no flag for empty values. For ADRMARK the caller has to pass a string.
void TBaseAnsprech::Set_MARK(bool value) { SetFieldJN(FFldMARK, "MARK", value); }
QDateTime TBaseAnsprech::Get_SERIENBRIEFLETZTER() const
{
    return GetFieldDateTime(FFldSERIENBRIEFLETZTER, "SERIENBRIEFLETZTER");
}
// When the person last got a letter. The date of the address, ADRSERIENBRIEFLETZTER, is written by
// its own setter.
void TBaseAnsprech::Set_SERIENBRIEFLETZTER(const QDateTime &value)
{
    SetFieldDateTime(FFldSERIENBRIEFLETZTER, "SERIENBRIEFLETZTER", value);
}
QDateTime TBaseAnsprech::Get_SERIENEMAILLETZTE() const
{
    return GetFieldDateTime(FFldSERIENEMAILLETZTE, "SERIENEMAILLETZTE");
}
// Differs from SERIENBRIEFLETZTER in the ending as well, LETZTE against LETZTER; the strings have
// to follow the column names exactly.
void TBaseAnsprech::Set_SERIENEMAILLETZTE(const QDateTime &value)
{
    SetFieldDateTime(FFldSERIENEMAILLETZTE, "SERIENEMAILLETZTE", value);
}
QDateTime TBaseAnsprech::Get_LETZTERKONTAKT() const { return GetFieldDateTime(FFldLETZTERKONTAKT, "LETZTERKONTAKT"); }
// Contact with the person. A caller that records a contact for the firm too has to call
// Set_ADRLETZTERKONTAKT as well.
void TBaseAnsprech::Set_LETZTERKONTAKT(const QDateTime &value)
{
    SetFieldDateTime(FFldLETZTERKONTAKT, "LETZTERKONTAKT", value);
}
QString TBaseAnsprech::Get_SKYPEUSERNAME() const { return GetFieldText(FFldSKYPEUSERNAME, "SKYPEUSERNAME"); }
// The person's entry; the address has ADRSKYPEUSERNAME.
void TBaseAnsprech::Set_SKYPEUSERNAME(const QString &value)
{
    SetFieldText(FFldSKYPEUSERNAME, "SKYPEUSERNAME", value, KeepEmpty);
}
QString TBaseAnsprech::Get_XING() const { return GetFieldText(FFldXING, "XING"); }
void TBaseAnsprech::Set_XING(const QString &value) { SetFieldText(FFldXING, "XING", value, KeepEmpty); }
int TBaseAnsprech::Get_ADRLFDNR() const { return GetFieldInteger(FFldADRLFDNR, "ADRLFDNR"); }
// From here on the accessors deal with the joined address. Setting its key does not change
// ADRESSENLFDNR, the column by which the person refers to the address, so the two can differ until
// the record is read again.
void TBaseAnsprech::Set_ADRLFDNR(int value) { SetFieldInteger(FFldADRLFDNR, "ADRLFDNR", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRNR() const { return GetFieldText(FFldADRNR, "ADRNR"); }
void TBaseAnsprech::Set_ADRNR(const QString &value) { SetFieldText(FFldADRNR, "ADRNR", value, KeepEmpty); }
// Text of the address. A selection by ART without the prefix would test the person instead.
QString TBaseAnsprech::Get_ADRART() const { return GetFieldText(FFldADRART, "ADRART"); }
void TBaseAnsprech::Set_ADRART(const QString &value) { SetFieldText(FFldADRART, "ADRART", value, KeepEmpty); }
int TBaseAnsprech::Get_ADRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE");
}
// NullIfEmpty as in the other classes that carry this column under the prefix. ADRLFDNR just above
// passes KeepEmpty, so the rule differs between the two numbers of the address.
void TBaseAnsprech::Set_ADRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseAnsprech::Get_ADRNRKTO() const { return GetFieldText(FFldADRNRKTO, "ADRNRKTO"); }
void TBaseAnsprech::Set_ADRNRKTO(const QString &value) { SetFieldText(FFldADRNRKTO, "ADRNRKTO", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRSUCHBEGRIFF() const { return GetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF"); }
// Stored search text of the address; it does not follow a change of ADRNAME by itself.
void TBaseAnsprech::Set_ADRSUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRANREDE() const { return GetFieldText(FFldADRANREDE, "ADRANREDE"); }
// The form of address for the firm's record; ANREDE is the one for the person.
void TBaseAnsprech::Set_ADRANREDE(const QString &value)
{
    SetFieldText(FFldADRANREDE, "ADRANREDE", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRTITEL() const { return GetFieldText(FFldADRTITEL, "ADRTITEL"); }
void TBaseAnsprech::Set_ADRTITEL(const QString &value) { SetFieldText(FFldADRTITEL, "ADRTITEL", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRVORNAME() const { return GetFieldText(FFldADRVORNAME, "ADRVORNAME"); }
// The first name held in the address. It is easily confused with VORNAME, which has the same type
// and the same flag.
void TBaseAnsprech::Set_ADRVORNAME(const QString &value)
{
    SetFieldText(FFldADRVORNAME, "ADRVORNAME", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRNAME() const { return GetFieldText(FFldADRNAME, "ADRNAME"); }
void TBaseAnsprech::Set_ADRNAME(const QString &value) { SetFieldText(FFldADRNAME, "ADRNAME", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRNAME2() const { return GetFieldText(FFldADRNAME2, "ADRNAME2"); }
// One of the three name lines of the address; the person has a single NAME.
void TBaseAnsprech::Set_ADRNAME2(const QString &value) { SetFieldText(FFldADRNAME2, "ADRNAME2", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRNAME3() const { return GetFieldText(FFldADRNAME3, "ADRNAME3"); }
void TBaseAnsprech::Set_ADRNAME3(const QString &value) { SetFieldText(FFldADRNAME3, "ADRNAME3", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRSTRASSE() const { return GetFieldText(FFldADRSTRASSE, "ADRSTRASSE"); }
void TBaseAnsprech::Set_ADRSTRASSE(const QString &value)
{
    SetFieldText(FFldADRSTRASSE, "ADRSTRASSE", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRLAND() const { return GetFieldText(FFldADRLAND, "ADRLAND"); }
// With ADRPLZ and ADRORT the group that asks for NULL when empty. The person's own columns have no
// such group, as they hold no place.
void TBaseAnsprech::Set_ADRLAND(const QString &value) { SetFieldText(FFldADRLAND, "ADRLAND", value, NullIfEmpty); }
QString TBaseAnsprech::Get_ADRPLZ() const { return GetFieldText(FFldADRPLZ, "ADRPLZ"); }
// Text, so "01067" keeps its zero. An empty string is passed with NullIfEmpty.
void TBaseAnsprech::Set_ADRPLZ(const QString &value) { SetFieldText(FFldADRPLZ, "ADRPLZ", value, NullIfEmpty); }
QString TBaseAnsprech::Get_ADRORT() const { return GetFieldText(FFldADRORT, "ADRORT"); }
// Completes the place. To clear the place of an address, all three setters have to be called.
void TBaseAnsprech::Set_ADRORT(const QString &value) { SetFieldText(FFldADRORT, "ADRORT", value, NullIfEmpty); }
QString TBaseAnsprech::Get_ADRTELEFON1() const { return GetFieldText(FFldADRTELEFON1, "ADRTELEFON1"); }
// The number of the firm; TELEFON1 is that of the person. Neither getter falls back to the other.
void TBaseAnsprech::Set_ADRTELEFON1(const QString &value)
{
    SetFieldText(FFldADRTELEFON1, "ADRTELEFON1", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRTELEFON2() const { return GetFieldText(FFldADRTELEFON2, "ADRTELEFON2"); }
void TBaseAnsprech::Set_ADRTELEFON2(const QString &value)
{
    SetFieldText(FFldADRTELEFON2, "ADRTELEFON2", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRTELEFON3() const { return GetFieldText(FFldADRTELEFON3, "ADRTELEFON3"); }
// Third number, for which the person has no counterpart.
void TBaseAnsprech::Set_ADRTELEFON3(const QString &value)
{
    SetFieldText(FFldADRTELEFON3, "ADRTELEFON3", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRFAX() const { return GetFieldText(FFldADRFAX, "ADRFAX"); }
void TBaseAnsprech::Set_ADRFAX(const QString &value) { SetFieldText(FFldADRFAX, "ADRFAX", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRTELEFONMATCHCODE() const
{
    return GetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE");
}
// Kept current by the caller, just like TELEFONMATCHCODE for the person.
void TBaseAnsprech::Set_ADRTELEFONMATCHCODE(const QString &value)
{
    SetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADREMAIL() const { return GetFieldText(FFldADREMAIL, "ADREMAIL"); }
void TBaseAnsprech::Set_ADREMAIL(const QString &value) { SetFieldText(FFldADREMAIL, "ADREMAIL", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRINTERNET() const { return GetFieldText(FFldADRINTERNET, "ADRINTERNET"); }
// Only the address has this column. The text is passed on without adding or removing a leading
// protocol.
void TBaseAnsprech::Set_ADRINTERNET(const QString &value)
{
    SetFieldText(FFldADRINTERNET, "ADRINTERNET", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRBRIEFANREDE() const { return GetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE"); }
void TBaseAnsprech::Set_ADRBRIEFANREDE(const QString &value)
{
    SetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRGRUPPE() const { return GetFieldText(FFldADRGRUPPE, "ADRGRUPPE"); }
// The group text stored in the address itself, not a list of the links kept by the group
// assignment classes.
void TBaseAnsprech::Set_ADRGRUPPE(const QString &value)
{
    SetFieldText(FFldADRGRUPPE, "ADRGRUPPE", value, KeepEmpty);
}
QDateTime TBaseAnsprech::Get_ADRLETZTERECHNUNG() const
{
    return GetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG");
}
// The address keeps the date of the last invoice; the person has no such column.
void TBaseAnsprech::Set_ADRLETZTERECHNUNG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG", value);
}
QDateTime TBaseAnsprech::Get_ADRLETZTERKONTAKT() const
{
    return GetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT");
}
// Separate from LETZTERKONTAKT of the person. The later of the two is the last contact overall,
// and finding it is left to the caller.
void TBaseAnsprech::Set_ADRLETZTERKONTAKT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT", value);
}
QDateTime TBaseAnsprech::Get_ADRVORLAGEAM() const { return GetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM"); }
void TBaseAnsprech::Set_ADRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM", value);
}
QString TBaseAnsprech::Get_ADRVORLAGEFUER() const { return GetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER"); }
// NullIfEmpty, in line with VORLAGEFUER in TBaseAdressen and unlike the column of that name in
// TBaseKontakte.
void TBaseAnsprech::Set_ADRVORLAGEFUER(const QString &value)
{
    SetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER", value, NullIfEmpty);
}
QDateTime TBaseAnsprech::Get_ADRGEBURTSTAG() const { return GetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG"); }
void TBaseAnsprech::Set_ADRGEBURTSTAG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG", value);
}
QString TBaseAnsprech::Get_ADRSTEUERINKL() const { return GetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL"); }
// A string even though the name sounds like a yes or no. Pass the stored form, not a converted
// bool.
void TBaseAnsprech::Set_ADRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRPREISGRUPPE() const { return GetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE"); }
void TBaseAnsprech::Set_ADRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE", value, KeepEmpty);
}
bool TBaseAnsprech::Get_ADRBANKEINZUG() const { return GetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG"); }
// Bool by way of the JN helper. It does not check whether ADRIBAN or ADRBANKKTONR is filled.
void TBaseAnsprech::Set_ADRBANKEINZUG(bool value) { SetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG", value); }
int TBaseAnsprech::Get_ADRZAHLUNGIN() const { return GetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN"); }
void TBaseAnsprech::Set_ADRZAHLUNGIN(int value)
{
    SetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
// A decimal rate with one pair of accessors; the type fits TBaseAdressen::Get_SKONTO.
void TBaseAnsprech::Set_ADRSKONTO(const TBcd &value) { SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty); }
int TBaseAnsprech::Get_ADRSKONTOTAGE() const { return GetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE"); }
// Counts days and stays when the rate in ADRSKONTO is set to 0.
void TBaseAnsprech::Set_ADRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE", value, KeepEmpty);
}
int TBaseAnsprech::Get_ADRMAHNTAGE1() const { return GetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1"); }
// First of four day counts that are independent of each other. The calls can be made in any order.
void TBaseAnsprech::Set_ADRMAHNTAGE1(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1", value, KeepEmpty);
}
int TBaseAnsprech::Get_ADRMAHNTAGE2() const { return GetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2"); }
void TBaseAnsprech::Set_ADRMAHNTAGE2(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2", value, KeepEmpty);
}
int TBaseAnsprech::Get_ADRMAHNTAGE3() const { return GetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3"); }
void TBaseAnsprech::Set_ADRMAHNTAGE3(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3", value, KeepEmpty);
}
int TBaseAnsprech::Get_ADRMAHNTAGE4() const { return GetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4"); }
void TBaseAnsprech::Set_ADRMAHNTAGE4(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4", value, KeepEmpty);
}
bool TBaseAnsprech::Get_ADRMAHNSPERRE() const { return GetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE"); }
// A block that belongs to the address, so it holds for the firm and not just for the person in
// this record.
void TBaseAnsprech::Set_ADRMAHNSPERRE(bool value) { SetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE", value); }
bool TBaseAnsprech::Get_ADRAUFTRAGSSPERRE() const { return GetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE"); }
// Another flag of the address. As the join repeats the address for each of its persons, the same
// flag is seen from several records.
void TBaseAnsprech::Set_ADRAUFTRAGSSPERRE(bool value)
{
    SetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE", value);
}
bool TBaseAnsprech::Get_ADRSERIENBRIEFSPERRE() const
{
    return GetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE");
}
// The flag of the address beside SERIENBRIEFSPERRE of the person. The shorter name is contained in
// the longer one, so a text search for it finds both.
void TBaseAnsprech::Set_ADRSERIENBRIEFSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE", value);
}
bool TBaseAnsprech::Get_ADRSERIENEMAILSPERRE() const
{
    return GetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE");
}
// Same relation between address and person for e-mail.
void TBaseAnsprech::Set_ADRSERIENEMAILSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE", value);
}
TBcd TBaseAnsprech::Get_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
// The amount of the address as a whole. It must not be summed over persons, since each person of
// the same address shows the same figure.
void TBaseAnsprech::Set_ADRUMSATZ(const TBcd &value) { SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRBANK() const { return GetFieldText(FFldADRBANK, "ADRBANK"); }
void TBaseAnsprech::Set_ADRBANK(const QString &value) { SetFieldText(FFldADRBANK, "ADRBANK", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRBLZ() const { return GetFieldText(FFldADRBLZ, "ADRBLZ"); }
void TBaseAnsprech::Set_ADRBLZ(const QString &value) { SetFieldText(FFldADRBLZ, "ADRBLZ", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRBANKKTONR() const { return GetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR"); }
// With ADRBANK and ADRBLZ the older set of bank data, stored beside ADRBIC, ADRIBAN and
// ADRKONTOINHABER without any conversion.
void TBaseAnsprech::Set_ADRBANKKTONR(const QString &value)
{
    SetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR", value, KeepEmpty);
}
int TBaseAnsprech::Get_ADRVERTRETERLFDNR() const
{
    return GetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR");
}
// A reference with NullIfEmpty, as in the other classes with this column.
void TBaseAnsprech::Set_ADRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR", value, NullIfEmpty);
}
TBcd TBaseAnsprech::Get_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
// The decimal rate; ADRPROVISIONSBASIS tells in text what it applies to and is set separately.
void TBaseAnsprech::Set_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRFREIFELD1() const { return GetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1"); }
// Start of the ten free texts of the address. FREIFELD1 without the prefix is the person's and
// lies in another member.
void TBaseAnsprech::Set_ADRFREIFELD1(const QString &value)
{
    SetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRFREIFELD2() const { return GetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2"); }
void TBaseAnsprech::Set_ADRFREIFELD2(const QString &value)
{
    SetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRFREIFELD3() const { return GetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3"); }
void TBaseAnsprech::Set_ADRFREIFELD3(const QString &value)
{
    SetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRFREIFELD4() const { return GetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4"); }
void TBaseAnsprech::Set_ADRFREIFELD4(const QString &value)
{
    SetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRFREIFELD5() const { return GetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5"); }
void TBaseAnsprech::Set_ADRFREIFELD5(const QString &value)
{
    SetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRFREIFELD6() const { return GetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6"); }
// Text like the others in the series; the caller chooses a format if a number or date is stored in
// it.
void TBaseAnsprech::Set_ADRFREIFELD6(const QString &value)
{
    SetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRFREIFELD7() const { return GetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7"); }
void TBaseAnsprech::Set_ADRFREIFELD7(const QString &value)
{
    SetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRFREIFELD8() const { return GetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8"); }
void TBaseAnsprech::Set_ADRFREIFELD8(const QString &value)
{
    SetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRFREIFELD9() const { return GetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9"); }
void TBaseAnsprech::Set_ADRFREIFELD9(const QString &value)
{
    SetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRFREIFELD10() const { return GetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10"); }
// The series ends with ten, the same number as in TBaseAdressen, so the texts can be copied one to
// one.
void TBaseAnsprech::Set_ADRFREIFELD10(const QString &value)
{
    SetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRUSTIDNR() const { return GetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR"); }
void TBaseAnsprech::Set_ADRUSTIDNR(const QString &value)
{
    SetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRSTEUERNUMMER() const { return GetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER"); }
void TBaseAnsprech::Set_ADRSTEUERNUMMER(const QString &value)
{
    SetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
// The general rate beside ten group rates. Which one counts is decided by the code that prices,
// not by the accessor.
void TBaseAnsprech::Set_ADRRABATT(const TBcd &value) { SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty); }
TBcd TBaseAnsprech::Get_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
// The first of the group rates. KeepEmpty lets a rate of 0 stand as a number.
void TBaseAnsprech::Set_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseAnsprech::Set_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseAnsprech::Set_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseAnsprech::Set_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
// Stored without looking at the other rates or at ADRRABATT.
void TBaseAnsprech::Set_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseAnsprech::Set_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseAnsprech::Set_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseAnsprech::Set_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseAnsprech::Set_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
// Two digits at the end: in the string and in the member alike, or the rate would go to group 1.
void TBaseAnsprech::Set_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRZAHLWEISE() const { return GetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE"); }
void TBaseAnsprech::Set_ADRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRZAHLBEDINGUNGEN() const
{
    return GetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN");
}
// Text for print. A change in the numbers of ADRSKONTO or ADRSKONTOTAGE does not rewrite it.
void TBaseAnsprech::Set_ADRZAHLBEDINGUNGEN(const QString &value)
{
    SetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRLIEFERART() const { return GetFieldText(FFldADRLIEFERART, "ADRLIEFERART"); }
void TBaseAnsprech::Set_ADRLIEFERART(const QString &value)
{
    SetFieldText(FFldADRLIEFERART, "ADRLIEFERART", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRGEHAELTERANZAHL() const
{
    return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL");
}
// Start of the personnel figures of the address, all decimal. They concern the address record and
// not the person of TBaseAnsprech.
void TBaseAnsprech::Set_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRGEHALTPROMONAT() const { return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT"); }
void TBaseAnsprech::Set_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
// The hourly rate; the monthly amount in ADRGEHALTPROMONAT is stored independently.
void TBaseAnsprech::Set_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRWOCHENSTUNDEN() const { return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN"); }
void TBaseAnsprech::Set_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRURLAUBSTAGEIST() const { return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST"); }
// Written as a total. With 10 stored, taking 2.5 days more means passing 12.5.
void TBaseAnsprech::Set_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRURLAUBSTAGESOLL() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL");
}
// The entitlement. Subtracting IST from it is left to the caller, and both may be NULL in an
// address that is not an employee.
void TBaseAnsprech::Set_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRKRANKHEITSTAGE() const { return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE"); }
void TBaseAnsprech::Set_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
QDateTime TBaseAnsprech::Get_ADRAUSTRITT() const { return GetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT"); }
// A date in the address record; the person's record has no matching column.
void TBaseAnsprech::Set_ADRAUSTRITT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT", value);
}
TBcd TBaseAnsprech::Get_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseAnsprech::Set_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRGEBIET() const { return GetFieldText(FFldADRGEBIET, "ADRGEBIET"); }
void TBaseAnsprech::Set_ADRGEBIET(const QString &value)
{
    SetFieldText(FFldADRGEBIET, "ADRGEBIET", value, KeepEmpty);
}
bool TBaseAnsprech::Get_ADRSTEUERAUSWEISEN() const
{
    return GetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN");
}
// Goes through the JN helper, while ADRSTEUERINKL is handled as text.
void TBaseAnsprech::Set_ADRSTEUERAUSWEISEN(bool value)
{
    SetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN", value);
}
QString TBaseAnsprech::Get_ADRPROVISIONSBASIS() const
{
    return GetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS");
}
void TBaseAnsprech::Set_ADRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRABRECHNUNGSART() const
{
    return GetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART");
}
// Text with KeepEmpty, so the reader has to expect an empty string besides the known values.
void TBaseAnsprech::Set_ADRABRECHNUNGSART(const QString &value)
{
    SetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADREIGENEKDNR() const { return GetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR"); }
void TBaseAnsprech::Set_ADREIGENEKDNR(const QString &value)
{
    SetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
// The amount below which ADRMINDERMENGENZUSCHLAG may matter; the comparison is not made here.
void TBaseAnsprech::Set_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseAnsprech::Get_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
void TBaseAnsprech::Set_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRBEMERKUNG() const { return GetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG"); }
// Text of the address. Its display is governed by ADRBEMERKUNGZEIGEN, which keeps its value when
// the text is cleared.
void TBaseAnsprech::Set_ADRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseAnsprech::Get_ADRGEAENDERTAM() const { return GetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM"); }
// The stamps under ADR have setters, whereas the person's own GEAENDERTAM and GEAENDERTVON are
// bound as fields without a pair in this list. Use the prefix to tell whose change is recorded.
void TBaseAnsprech::Set_ADRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM", value);
}
QString TBaseAnsprech::Get_ADRGEAENDERTVON() const { return GetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON"); }
void TBaseAnsprech::Set_ADRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON", value, KeepEmpty);
}
QDateTime TBaseAnsprech::Get_ADRANGELEGTAM() const { return GetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM"); }
// Creation time of the address, not of the person's record.
void TBaseAnsprech::Set_ADRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM", value);
}
QString TBaseAnsprech::Get_ADRANGELEGTVON() const { return GetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON"); }
void TBaseAnsprech::Set_ADRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON", value, KeepEmpty);
}
QDateTime TBaseAnsprech::Get_ADRSERIENEMAILLETZTE() const
{
    return GetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE");
}
// The last mailing to the address. It is not moved forward by Set_SERIENEMAILLETZTE for the
// person.
void TBaseAnsprech::Set_ADRSERIENEMAILLETZTE(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE", value);
}
QDateTime TBaseAnsprech::Get_ADRSERIENBRIEFLETZTER() const
{
    return GetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER");
}
void TBaseAnsprech::Set_ADRSERIENBRIEFLETZTER(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER", value);
}
QString TBaseAnsprech::Get_ADRMARK() const { return GetFieldText(FFldADRMARK, "ADRMARK"); }
// Text, in contrast to MARK of the person, which takes a bool.
void TBaseAnsprech::Set_ADRMARK(const QString &value) { SetFieldText(FFldADRMARK, "ADRMARK", value, KeepEmpty); }
QByteArray TBaseAnsprech::Get_ADRBILD() const { return GetFieldBlob(FFldADRBILD, "ADRBILD"); }
// The address's picture. Reading it for each person of an address fetches the same bytes again, so
// ask for it only where it is shown.
void TBaseAnsprech::Set_ADRBILD(const QByteArray &value) { SetFieldBlob(FFldADRBILD, "ADRBILD", value); }
int TBaseAnsprech::Get_ADRBILDANZEIGE() const { return GetFieldInteger(FFldADRBILDANZEIGE, "ADRBILDANZEIGE"); }
// An int with room for more than two settings; it does not tell whether ADRBILD holds any bytes.
void TBaseAnsprech::Set_ADRBILDANZEIGE(int value)
{
    SetFieldInteger(FFldADRBILDANZEIGE, "ADRBILDANZEIGE", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRBIC() const { return GetFieldText(FFldADRBIC, "ADRBIC"); }
void TBaseAnsprech::Set_ADRBIC(const QString &value) { SetFieldText(FFldADRBIC, "ADRBIC", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRIBAN() const { return GetFieldText(FFldADRIBAN, "ADRIBAN"); }
void TBaseAnsprech::Set_ADRIBAN(const QString &value) { SetFieldText(FFldADRIBAN, "ADRIBAN", value, KeepEmpty); }
QString TBaseAnsprech::Get_ADRKONTOINHABER() const { return GetFieldText(FFldADRKONTOINHABER, "ADRKONTOINHABER"); }
// Left as it is when the name of the address changes. An empty text is kept and not replaced by
// ADRNAME.
void TBaseAnsprech::Set_ADRKONTOINHABER(const QString &value)
{
    SetFieldText(FFldADRKONTOINHABER, "ADRKONTOINHABER", value, KeepEmpty);
}
bool TBaseAnsprech::Get_ADRTELEFONAKQUISESPERRE() const
{
    return GetFieldJN(FFldADRTELEFONAKQUISESPERRE, "ADRTELEFONAKQUISESPERRE");
}
// Applies to the address. The person has flags for letters and e-mail only, so this one is the
// place to ask before calling.
void TBaseAnsprech::Set_ADRTELEFONAKQUISESPERRE(bool value)
{
    SetFieldJN(FFldADRTELEFONAKQUISESPERRE, "ADRTELEFONAKQUISESPERRE", value);
}
QString TBaseAnsprech::Get_ADREBAYUSERNAME() const { return GetFieldText(FFldADREBAYUSERNAME, "ADREBAYUSERNAME"); }
// The name on its own; ADREBAYKUNDE says separately whether the address counts as such a customer.
void TBaseAnsprech::Set_ADREBAYUSERNAME(const QString &value)
{
    SetFieldText(FFldADREBAYUSERNAME, "ADREBAYUSERNAME", value, KeepEmpty);
}
bool TBaseAnsprech::Get_ADRBEMERKUNGZEIGEN() const
{
    return GetFieldJN(FFldADRBEMERKUNGZEIGEN, "ADRBEMERKUNGZEIGEN");
}
// Stores whether the remark is to be shown; the remark itself is read with Get_ADRBEMERKUNG.
void TBaseAnsprech::Set_ADRBEMERKUNGZEIGEN(bool value)
{
    SetFieldJN(FFldADRBEMERKUNGZEIGEN, "ADRBEMERKUNGZEIGEN", value);
}
bool TBaseAnsprech::Get_ADRSHOPKUNDE() const { return GetFieldJN(FFldADRSHOPKUNDE, "ADRSHOPKUNDE"); }
// The flag and ADRSHOPUSERNAME are written by separate calls and may be filled independently of
// each other.
void TBaseAnsprech::Set_ADRSHOPKUNDE(bool value) { SetFieldJN(FFldADRSHOPKUNDE, "ADRSHOPKUNDE", value); }
bool TBaseAnsprech::Get_ADREBAYKUNDE() const { return GetFieldJN(FFldADREBAYKUNDE, "ADREBAYKUNDE"); }
void TBaseAnsprech::Set_ADREBAYKUNDE(bool value) { SetFieldJN(FFldADREBAYKUNDE, "ADREBAYKUNDE", value); }
QString TBaseAnsprech::Get_ADRSKYPEUSERNAME() const { return GetFieldText(FFldADRSKYPEUSERNAME, "ADRSKYPEUSERNAME"); }
void TBaseAnsprech::Set_ADRSKYPEUSERNAME(const QString &value)
{
    SetFieldText(FFldADRSKYPEUSERNAME, "ADRSKYPEUSERNAME", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRXING() const { return GetFieldText(FFldADRXING, "ADRXING"); }
void TBaseAnsprech::Set_ADRXING(const QString &value) { SetFieldText(FFldADRXING, "ADRXING", value, KeepEmpty); }
TBcd TBaseAnsprech::Get_ADRKREDITLIMIT() const { return GetFieldBcd(FFldADRKREDITLIMIT, "ADRKREDITLIMIT"); }
// The limit as a decimal. The open amount is not subtracted, so the value read is the limit and
// not what is left of it.
void TBaseAnsprech::Set_ADRKREDITLIMIT(const TBcd &value)
{
    SetFieldBcd(FFldADRKREDITLIMIT, "ADRKREDITLIMIT", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRSHOPUSERNAME() const { return GetFieldText(FFldADRSHOPUSERNAME, "ADRSHOPUSERNAME"); }
void TBaseAnsprech::Set_ADRSHOPUSERNAME(const QString &value)
{
    SetFieldText(FFldADRSHOPUSERNAME, "ADRSHOPUSERNAME", value, KeepEmpty);
}
int TBaseAnsprech::Get_ADRLIEFERZEITTAGE() const
{
    return GetFieldInteger(FFldADRLIEFERZEITTAGE, "ADRLIEFERZEITTAGE");
}
// Days as a number for calculation, beside the wording in ADRLIEFERZEITTEXT.
void TBaseAnsprech::Set_ADRLIEFERZEITTAGE(int value)
{
    SetFieldInteger(FFldADRLIEFERZEITTAGE, "ADRLIEFERZEITTAGE", value, KeepEmpty);
}
QString TBaseAnsprech::Get_ADRLIEFERZEITTEXT() const
{
    return GetFieldText(FFldADRLIEFERZEITTEXT, "ADRLIEFERZEITTEXT");
}
// Wording only. It may be empty while the number of days is set, and the reader then has to form a
// text from the number.
void TBaseAnsprech::Set_ADRLIEFERZEITTEXT(const QString &value)
{
    SetFieldText(FFldADRLIEFERZEITTEXT, "ADRLIEFERZEITTEXT", value, KeepEmpty);
}
QString TBaseAnsprech::Get_clcVORNAMENAME() const { return GetFieldText(FFldclcVORNAMENAME, "clcVORNAMENAME"); }
// The combined name refers to the person by its unprefixed form. Setting it leaves VORNAME and
// NAME unchanged.
void TBaseAnsprech::Set_clcVORNAMENAME(const QString &value)
{
    SetFieldText(FFldclcVORNAMENAME, "clcVORNAMENAME", value, KeepEmpty);
}

// ---- TBaseKontakte ------------------------------------------------------------------------------

void TBaseKontakte::CreateFields()
{
    // The record's own columns come first, followed by three of the joined order under ATR, a
    // choice of address columns under ADR, four columns that begin with MARK beside MARK itself,
    // and clcNAME. ART occurs as ART, ATRART and ADRART and LFDNR as LFDNR, ATRLFDNR and ADRLFDNR,
    // so the prefix decides which table is meant. The address part is short: place, names, number,
    // search text and art.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ART", &FFldART},
        {"ADRESSENLFDNR", &FFldADRESSENLFDNR},
        {"NAME", &FFldNAME},
        {"PRIORITAET", &FFldPRIORITAET},
        {"ERLEDIGT", &FFldERLEDIGT},
        {"AUFTRAGLFDNR", &FFldAUFTRAGLFDNR},
        {"DATUM", &FFldDATUM},
        {"VORLAGEAM", &FFldVORLAGEAM},
        {"MITARBEITER", &FFldMITARBEITER},
        {"DAUER", &FFldDAUER},
        {"KONTAKTMIT", &FFldKONTAKTMIT},
        {"KONTAKTART", &FFldKONTAKTART},
        {"EINGANGAUSGANG", &FFldEINGANGAUSGANG},
        {"ANLASS", &FFldANLASS},
        {"FREIFELD1", &FFldFREIFELD1},
        {"FREIFELD2", &FFldFREIFELD2},
        {"DOKUMENTLFDNR", &FFldDOKUMENTLFDNR},
        {"EMAILLFDNR", &FFldEMAILLFDNR},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"MARK", &FFldMARK},
        {"VORLAGEFUER", &FFldVORLAGEFUER},
        {"ATRLFDNR", &FFldATRLFDNR},
        {"ATRAUFTRAGNR", &FFldATRAUFTRAGNR},
        {"ATRART", &FFldATRART},
        {"ADRLFDNR", &FFldADRLFDNR},
        {"ADRNR", &FFldADRNR},
        {"ADRVORNAME", &FFldADRVORNAME},
        {"ADRNAME", &FFldADRNAME},
        {"ADRNAME2", &FFldADRNAME2},
        {"ADRORT", &FFldADRORT},
        {"ADRSUCHBEGRIFF", &FFldADRSUCHBEGRIFF},
        {"ADRLAND", &FFldADRLAND},
        {"ADRPLZ", &FFldADRPLZ},
        {"ADRART", &FFldADRART},
        {"MARKLFDNR", &FFldMARKLFDNR},
        {"MARKBENUTZERKUERZEL", &FFldMARKBENUTZERKUERZEL},
        {"MARKMARK", &FFldMARKMARK},
        {"MARKMKONTAKTELFDNR", &FFldMARKMKONTAKTELFDNR},
        {"clcNAME", &FFldclcNAME},
    };
    // Same routine and options as in the other classes; only the name and the list differ. Fields
    // that the database lacks stay null and are met by the helpers.
    CreateTableFields(QStringLiteral("TBaseKontakte"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseKontakte::Get_ART() const { return GetFieldText(FFldART, "ART"); }
// The kind of the contact record itself. ATRART and ADRART describe the order and the address.
void TBaseKontakte::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
int TBaseKontakte::Get_ADRESSENLFDNR() const { return GetFieldInteger(FFldADRESSENLFDNR, "ADRESSENLFDNR"); }
// NullIfEmpty: a contact can exist without an address, and NULL expresses that no address is
// referenced. TBaseAnsprech keeps the empty value for its column of the same name.
void TBaseKontakte::Set_ADRESSENLFDNR(int value)
{
    SetFieldInteger(FFldADRESSENLFDNR, "ADRESSENLFDNR", value, NullIfEmpty);
}
// A text in the contact record. ADRNAME and clcNAME are other columns, so this getter may return
// something different from the name shown for the address.
QString TBaseKontakte::Get_NAME() const { return GetFieldText(FFldNAME, "NAME"); }
void TBaseKontakte::Set_NAME(const QString &value) { SetFieldText(FFldNAME, "NAME", value, KeepEmpty); }
int TBaseKontakte::Get_PRIORITAET() const { return GetFieldInteger(FFldPRIORITAET, "PRIORITAET"); }
// Any int is accepted, and whether a low or a high number is more urgent is not expressed here.
void TBaseKontakte::Set_PRIORITAET(int value) { SetFieldInteger(FFldPRIORITAET, "PRIORITAET", value, KeepEmpty); }
bool TBaseKontakte::Get_ERLEDIGT() const { return GetFieldJN(FFldERLEDIGT, "ERLEDIGT"); }
// Marks the contact as done and does nothing else; VORLAGEAM stays set and has to be cleared by
// the caller if no reminder is wanted.
void TBaseKontakte::Set_ERLEDIGT(bool value) { SetFieldJN(FFldERLEDIGT, "ERLEDIGT", value); }
int TBaseKontakte::Get_AUFTRAGLFDNR() const { return GetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR"); }
// A contact need not belong to an order, hence NullIfEmpty. ATRLFDNR, the key of the joined order,
// passes KeepEmpty.
void TBaseKontakte::Set_AUFTRAGLFDNR(int value)
{
    SetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR", value, NullIfEmpty);
}
QDateTime TBaseKontakte::Get_DATUM() const { return GetFieldDateTime(FFldDATUM, "DATUM"); }
// The moment of the contact. DAUER is stored separately, so an end time has to be computed by the
// reader.
void TBaseKontakte::Set_DATUM(const QDateTime &value) { SetFieldDateTime(FFldDATUM, "DATUM", value); }
QDateTime TBaseKontakte::Get_VORLAGEAM() const { return GetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM"); }
// When the contact is to come up again. VORLAGEFUER says for whom, in a call of its own.
void TBaseKontakte::Set_VORLAGEAM(const QDateTime &value) { SetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM", value); }
QString TBaseKontakte::Get_MITARBEITER() const { return GetFieldText(FFldMITARBEITER, "MITARBEITER"); }
// A text and no reference; renaming a user elsewhere does not change the contacts already stored.
void TBaseKontakte::Set_MITARBEITER(const QString &value)
{
    SetFieldText(FFldMITARBEITER, "MITARBEITER", value, KeepEmpty);
}
TBcd TBaseKontakte::Get_DAUER() const { return GetFieldBcd(FFldDAUER, "DAUER"); }
// A decimal, so parts of a unit can be stored. The unit is not visible here, and reader and writer
// have to agree on it.
void TBaseKontakte::Set_DAUER(const TBcd &value) { SetFieldBcd(FFldDAUER, "DAUER", value, KeepEmpty); }
TBcd TBaseKontakte::Get_BCD_DAUER() const { return GetFieldBcd(FFldDAUER, "DAUER"); }
// The one BCD twin in this class. It writes DAUER itself, so the later of two calls decides.
void TBaseKontakte::Set_BCD_DAUER(const TBcd &value) { SetFieldBcd(FFldDAUER, "DAUER", value, KeepEmpty); }
QString TBaseKontakte::Get_KONTAKTMIT() const { return GetFieldText(FFldKONTAKTMIT, "KONTAKTMIT"); }
// Text for the person spoken to. It is not linked to a record of TBaseAnsprech by a key.
void TBaseKontakte::Set_KONTAKTMIT(const QString &value)
{
    SetFieldText(FFldKONTAKTMIT, "KONTAKTMIT", value, KeepEmpty);
}
QString TBaseKontakte::Get_KONTAKTART() const { return GetFieldText(FFldKONTAKTART, "KONTAKTART"); }
// Text, separate from ART. Both classify the contact, and a filter has to name the right one.
void TBaseKontakte::Set_KONTAKTART(const QString &value)
{
    SetFieldText(FFldKONTAKTART, "KONTAKTART", value, KeepEmpty);
}
QString TBaseKontakte::Get_EINGANGAUSGANG() const { return GetFieldText(FFldEINGANGAUSGANG, "EINGANGAUSGANG"); }
// Stored as a string and not as a bool, so the caller must use the same words when writing and
// when testing.
void TBaseKontakte::Set_EINGANGAUSGANG(const QString &value)
{
    SetFieldText(FFldEINGANGAUSGANG, "EINGANGAUSGANG", value, KeepEmpty);
}
QString TBaseKontakte::Get_ANLASS() const { return GetFieldText(FFldANLASS, "ANLASS"); }
void TBaseKontakte::Set_ANLASS(const QString &value) { SetFieldText(FFldANLASS, "ANLASS", value, KeepEmpty); }
QString TBaseKontakte::Get_FREIFELD1() const { return GetFieldText(FFldFREIFELD1, "FREIFELD1"); }
// Two free texts exist in this class, against ten in TBaseAdressen.
void TBaseKontakte::Set_FREIFELD1(const QString &value)
{
    SetFieldText(FFldFREIFELD1, "FREIFELD1", value, KeepEmpty);
}
QString TBaseKontakte::Get_FREIFELD2() const { return GetFieldText(FFldFREIFELD2, "FREIFELD2"); }
void TBaseKontakte::Set_FREIFELD2(const QString &value)
{
    SetFieldText(FFldFREIFELD2, "FREIFELD2", value, KeepEmpty);
}
int TBaseKontakte::Get_DOKUMENTLFDNR() const { return GetFieldInteger(FFldDOKUMENTLFDNR, "DOKUMENTLFDNR"); }
// Optional link to a document, with NULL for none. Clearing it does not delete the document, as
// only this column is written.
void TBaseKontakte::Set_DOKUMENTLFDNR(int value)
{
    SetFieldInteger(FFldDOKUMENTLFDNR, "DOKUMENTLFDNR", value, NullIfEmpty);
}
int TBaseKontakte::Get_EMAILLFDNR() const { return GetFieldInteger(FFldEMAILLFDNR, "EMAILLFDNR"); }
// Optional link like DOKUMENTLFDNR. Both may be set at once, since the one setter does not look at
// the other.
void TBaseKontakte::Set_EMAILLFDNR(int value) { SetFieldInteger(FFldEMAILLFDNR, "EMAILLFDNR", value, NullIfEmpty); }
QString TBaseKontakte::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
void TBaseKontakte::Set_BEMERKUNG(const QString &value)
{
    SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty);
}
bool TBaseKontakte::Get_MARK() const { return GetFieldJN(FFldMARK, "MARK"); }
// A yes or no like MARK in TBaseAnsprech; in TBaseAdressen and TBaseGruppen the column of this
// name is text.
void TBaseKontakte::Set_MARK(bool value) { SetFieldJN(FFldMARK, "MARK", value); }
QString TBaseKontakte::Get_VORLAGEFUER() const { return GetFieldText(FFldVORLAGEFUER, "VORLAGEFUER"); }
// KeepEmpty in this class, although the address classes pass NullIfEmpty for VORLAGEFUER and
// ADRVORLAGEFUER. A search for contacts assigned to nobody has to allow for an empty string as
// well as NULL.
void TBaseKontakte::Set_VORLAGEFUER(const QString &value)
{
    SetFieldText(FFldVORLAGEFUER, "VORLAGEFUER", value, KeepEmpty);
}
int TBaseKontakte::Get_ATRLFDNR() const { return GetFieldInteger(FFldATRLFDNR, "ATRLFDNR"); }
// Key of the joined order. The contact's own link is AUFTRAGLFDNR, and writing one does not move
// the other.
void TBaseKontakte::Set_ATRLFDNR(int value) { SetFieldInteger(FFldATRLFDNR, "ATRLFDNR", value, KeepEmpty); }
QString TBaseKontakte::Get_ATRAUFTRAGNR() const { return GetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR"); }
// The number of the order as text, read along with the contact so that no second query is needed
// to show it.
void TBaseKontakte::Set_ATRAUFTRAGNR(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR", value, KeepEmpty);
}
QString TBaseKontakte::Get_ATRART() const { return GetFieldText(FFldATRART, "ATRART"); }
void TBaseKontakte::Set_ATRART(const QString &value) { SetFieldText(FFldATRART, "ATRART", value, KeepEmpty); }
int TBaseKontakte::Get_ADRLFDNR() const { return GetFieldInteger(FFldADRLFDNR, "ADRLFDNR"); }
// Key of the joined address, whereas ADRESSENLFDNR is the link stored in the contact. After a new
// link the ADR columns still show the old address until the data is read again.
void TBaseKontakte::Set_ADRLFDNR(int value) { SetFieldInteger(FFldADRLFDNR, "ADRLFDNR", value, KeepEmpty); }
QString TBaseKontakte::Get_ADRNR() const { return GetFieldText(FFldADRNR, "ADRNR"); }
void TBaseKontakte::Set_ADRNR(const QString &value) { SetFieldText(FFldADRNR, "ADRNR", value, KeepEmpty); }
QString TBaseKontakte::Get_ADRVORNAME() const { return GetFieldText(FFldADRVORNAME, "ADRVORNAME"); }
void TBaseKontakte::Set_ADRVORNAME(const QString &value)
{
    SetFieldText(FFldADRVORNAME, "ADRVORNAME", value, KeepEmpty);
}
QString TBaseKontakte::Get_ADRNAME() const { return GetFieldText(FFldADRNAME, "ADRNAME"); }
// Name of the address for display. NAME in the contact record is independent of it.
void TBaseKontakte::Set_ADRNAME(const QString &value) { SetFieldText(FFldADRNAME, "ADRNAME", value, KeepEmpty); }
QString TBaseKontakte::Get_ADRNAME2() const { return GetFieldText(FFldADRNAME2, "ADRNAME2"); }
void TBaseKontakte::Set_ADRNAME2(const QString &value) { SetFieldText(FFldADRNAME2, "ADRNAME2", value, KeepEmpty); }
QString TBaseKontakte::Get_ADRORT() const { return GetFieldText(FFldADRORT, "ADRORT"); }
// ADRORT, ADRLAND and ADRPLZ pass NullIfEmpty here too, the same as in the other classes that
// carry them.
void TBaseKontakte::Set_ADRORT(const QString &value) { SetFieldText(FFldADRORT, "ADRORT", value, NullIfEmpty); }
QString TBaseKontakte::Get_ADRSUCHBEGRIFF() const { return GetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF"); }
void TBaseKontakte::Set_ADRSUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF", value, KeepEmpty);
}
QString TBaseKontakte::Get_ADRLAND() const { return GetFieldText(FFldADRLAND, "ADRLAND"); }
void TBaseKontakte::Set_ADRLAND(const QString &value) { SetFieldText(FFldADRLAND, "ADRLAND", value, NullIfEmpty); }
QString TBaseKontakte::Get_ADRPLZ() const { return GetFieldText(FFldADRPLZ, "ADRPLZ"); }
// Text with NullIfEmpty; a code with a leading zero is kept as typed.
void TBaseKontakte::Set_ADRPLZ(const QString &value) { SetFieldText(FFldADRPLZ, "ADRPLZ", value, NullIfEmpty); }
QString TBaseKontakte::Get_ADRART() const { return GetFieldText(FFldADRART, "ADRART"); }
void TBaseKontakte::Set_ADRART(const QString &value) { SetFieldText(FFldADRART, "ADRART", value, KeepEmpty); }
int TBaseKontakte::Get_MARKLFDNR() const { return GetFieldInteger(FFldMARKLFDNR, "MARKLFDNR"); }
// Key of the mark record, with KeepEmpty. MARKMKONTAKTELFDNR, the link from the mark to the
// contact, is the one that passes NullIfEmpty.
void TBaseKontakte::Set_MARKLFDNR(int value) { SetFieldInteger(FFldMARKLFDNR, "MARKLFDNR", value, KeepEmpty); }
QString TBaseKontakte::Get_MARKBENUTZERKUERZEL() const
{
    return GetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL");
}
// Names by text the user to whom the mark belongs, so one contact can be marked by one user and
// not by another.
void TBaseKontakte::Set_MARKBENUTZERKUERZEL(const QString &value)
{
    SetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL", value, KeepEmpty);
}
bool TBaseKontakte::Get_MARKMARK() const { return GetFieldJN(FFldMARKMARK, "MARKMARK"); }
// The mark itself as a bool. It is a different column from MARK in the contact record, and both
// are yes or no here.
void TBaseKontakte::Set_MARKMARK(bool value) { SetFieldJN(FFldMARKMARK, "MARKMARK", value); }
int TBaseKontakte::Get_MARKMKONTAKTELFDNR() const
{
    return GetFieldInteger(FFldMARKMKONTAKTELFDNR, "MARKMKONTAKTELFDNR");
}
// Ends in the name of this table, as in TBaseAdressen and TBaseGruppen. NULL fits a contact for
// which no mark has been made.
void TBaseKontakte::Set_MARKMKONTAKTELFDNR(int value)
{
    SetFieldInteger(FFldMARKMKONTAKTELFDNR, "MARKMKONTAKTELFDNR", value, NullIfEmpty);
}
QString TBaseKontakte::Get_clcNAME() const { return GetFieldText(FFldclcNAME, "clcNAME"); }
// Sets the displayed name only; ADRVORNAME, ADRNAME and NAME are not changed.
void TBaseKontakte::Set_clcNAME(const QString &value) { SetFieldText(FFldclcNAME, "clcNAME", value, KeepEmpty); }

// ---- TBaseLaender -------------------------------------------------------------------------------

void TBaseLaender::CreateFields()
{
    // A short table without joined columns. LAND is the name of the country here, next to
    // LANDESKUERZEL and LANDESVORWAHL, and the two GEAENDERT stamps complete the list.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"LANDESKUERZEL", &FFldLANDESKUERZEL},
        {"LANDESVORWAHL", &FFldLANDESVORWAHL},
        {"LAND", &FFldLAND},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
    };
    // The list has six entries and the call is the same as for classes with over a hundred; the
    // routine takes its length from the array.
    CreateTableFields(QStringLiteral("TBaseLaender"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseLaender::Get_LANDESKUERZEL() const { return GetFieldText(FFldLANDESKUERZEL, "LANDESKUERZEL"); }
// The code is stored as typed. Upper and lower case are not made equal, which matters when it is
// compared with a LAND column of an address.
void TBaseLaender::Set_LANDESKUERZEL(const QString &value)
{
    SetFieldText(FFldLANDESKUERZEL, "LANDESKUERZEL", value, KeepEmpty);
}
QString TBaseLaender::Get_LANDESVORWAHL() const { return GetFieldText(FFldLANDESVORWAHL, "LANDESVORWAHL"); }
// Text, so a leading plus sign or zeros such as "0049" are preserved.
void TBaseLaender::Set_LANDESVORWAHL(const QString &value)
{
    SetFieldText(FFldLANDESVORWAHL, "LANDESVORWAHL", value, KeepEmpty);
}
QString TBaseLaender::Get_LAND() const { return GetFieldText(FFldLAND, "LAND"); }
// KeepEmpty here, while LAND in TBaseAdressen passes NullIfEmpty. The columns share a name but
// belong to different tables.
void TBaseLaender::Set_LAND(const QString &value) { SetFieldText(FFldLAND, "LAND", value, KeepEmpty); }

// ---- TBaseBrAnrede ------------------------------------------------------------------------------

void TBaseBrAnrede::CreateFields()
{
    // A small lookup of two texts: for an ANREDE it holds the BRIEFANREDE. LFDNR is the key and is
    // bound without accessors in this group.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ANREDE", &FFldANREDE},
        {"BRIEFANREDE", &FFldBRIEFANREDE},
    };
    // Passes the three slots with the usual options. The options are handed over although the list
    // has neither a decimal nor a date column among its accessors.
    CreateTableFields(QStringLiteral("TBaseBrAnrede"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

// The text by which a matching greeting can be found. A search has to use the spelling stored
// here.
QString TBaseBrAnrede::Get_ANREDE() const { return GetFieldText(FFldANREDE, "ANREDE"); }
void TBaseBrAnrede::Set_ANREDE(const QString &value) { SetFieldText(FFldANREDE, "ANREDE", value, KeepEmpty); }
QString TBaseBrAnrede::Get_BRIEFANREDE() const { return GetFieldText(FFldBRIEFANREDE, "BRIEFANREDE"); }
// The greeting that belongs to ANREDE. Changing it here does not alter addresses that already hold
// a copy of the old text in their own BRIEFANREDE.
void TBaseBrAnrede::Set_BRIEFANREDE(const QString &value)
{
    SetFieldText(FFldBRIEFANREDE, "BRIEFANREDE", value, KeepEmpty);
}

// ---- TBaseGruppen -------------------------------------------------------------------------------

void TBaseGruppen::CreateFields()
{
    // The columns of the group itself, its four stamps, VATERLFDNR as the link to another group,
    // and the columns of the mark record at the end. FREIFELD1ZAHL and FREIFELD2ZAHL carry the
    // suffix ZAHL and are decimal, FREIFELD3 and FREIFELD4 are text, so the four cannot be handled
    // in one loop.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"KURZBEZ", &FFldKURZBEZ},
        {"SORTIERUNG", &FFldSORTIERUNG},
        {"BEZEICHNUNG", &FFldBEZEICHNUNG},
        {"ANZAHL", &FFldANZAHL},
        {"ANZAHLVONDATUM", &FFldANZAHLVONDATUM},
        {"UMSATZ", &FFldUMSATZ},
        {"FREIFELD1ZAHL", &FFldFREIFELD1ZAHL},
        {"FREIFELD2ZAHL", &FFldFREIFELD2ZAHL},
        {"FREIFELD3", &FFldFREIFELD3},
        {"FREIFELD4", &FFldFREIFELD4},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"MARK", &FFldMARK},
        {"VATERLFDNR", &FFldVATERLFDNR},
        {"MARKLFDNR", &FFldMARKLFDNR},
        {"MARKBENUTZERKUERZEL", &FFldMARKBENUTZERKUERZEL},
        {"MARKMARK", &FFldMARKMARK},
        {"MARKMGRUPPENLFDNR", &FFldMARKMGRUPPENLFDNR},
    };
    // Works as in the other classes. A group table without VATERLFDNR in an older database would
    // leave that member null, and the rest would still be bound.
    CreateTableFields(QStringLiteral("TBaseGruppen"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseGruppen::Get_KURZBEZ() const { return GetFieldText(FFldKURZBEZ, "KURZBEZ"); }
// The short name; the long one is BEZEICHNUNG. Neither is derived from the other.
void TBaseGruppen::Set_KURZBEZ(const QString &value) { SetFieldText(FFldKURZBEZ, "KURZBEZ", value, KeepEmpty); }
QString TBaseGruppen::Get_SORTIERUNG() const { return GetFieldText(FFldSORTIERUNG, "SORTIERUNG"); }
// The sort key is text: "10" is ordered before "2". Numbers used as keys should therefore have the
// same length, such as "02" and "10".
void TBaseGruppen::Set_SORTIERUNG(const QString &value)
{
    SetFieldText(FFldSORTIERUNG, "SORTIERUNG", value, KeepEmpty);
}
QString TBaseGruppen::Get_BEZEICHNUNG() const { return GetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG"); }
void TBaseGruppen::Set_BEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG", value, KeepEmpty);
}
int TBaseGruppen::Get_ANZAHL() const { return GetFieldInteger(FFldANZAHL, "ANZAHL"); }
// A stored count, not one taken from the assignments when read. It can be out of date, and
// ANZAHLVONDATUM has its own setter to say from when it is.
void TBaseGruppen::Set_ANZAHL(int value) { SetFieldInteger(FFldANZAHL, "ANZAHL", value, KeepEmpty); }
QDateTime TBaseGruppen::Get_ANZAHLVONDATUM() const { return GetFieldDateTime(FFldANZAHLVONDATUM, "ANZAHLVONDATUM"); }
// The date that belongs to ANZAHL. Both should be written together, since a new count with an old
// date would mislead the reader.
void TBaseGruppen::Set_ANZAHLVONDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldANZAHLVONDATUM, "ANZAHLVONDATUM", value);
}
TBcd TBaseGruppen::Get_UMSATZ() const { return GetFieldBcd(FFldUMSATZ, "UMSATZ"); }
// A stored total like ANZAHL; the call replaces it. There is one pair only, without the BCD twin
// that TBaseAdressen has for UMSATZ.
void TBaseGruppen::Set_UMSATZ(const TBcd &value) { SetFieldBcd(FFldUMSATZ, "UMSATZ", value, KeepEmpty); }
TBcd TBaseGruppen::Get_FREIFELD1ZAHL() const { return GetFieldBcd(FFldFREIFELD1ZAHL, "FREIFELD1ZAHL"); }
// Decimal although it is a free field, so the caller passes a number and not a formatted text.
void TBaseGruppen::Set_FREIFELD1ZAHL(const TBcd &value)
{
    SetFieldBcd(FFldFREIFELD1ZAHL, "FREIFELD1ZAHL", value, KeepEmpty);
}
TBcd TBaseGruppen::Get_FREIFELD2ZAHL() const { return GetFieldBcd(FFldFREIFELD2ZAHL, "FREIFELD2ZAHL"); }
// The second and last numeric free field; from number 3 on the type changes to text.
void TBaseGruppen::Set_FREIFELD2ZAHL(const TBcd &value)
{
    SetFieldBcd(FFldFREIFELD2ZAHL, "FREIFELD2ZAHL", value, KeepEmpty);
}
QString TBaseGruppen::Get_FREIFELD3() const { return GetFieldText(FFldFREIFELD3, "FREIFELD3"); }
// Text from here on, and the suffix ZAHL is gone from the name. The string has to follow that
// change.
void TBaseGruppen::Set_FREIFELD3(const QString &value) { SetFieldText(FFldFREIFELD3, "FREIFELD3", value, KeepEmpty); }
QString TBaseGruppen::Get_FREIFELD4() const { return GetFieldText(FFldFREIFELD4, "FREIFELD4"); }
void TBaseGruppen::Set_FREIFELD4(const QString &value) { SetFieldText(FFldFREIFELD4, "FREIFELD4", value, KeepEmpty); }
QString TBaseGruppen::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
// Remark on the group. In TBaseGrZuord the same text is reached as GRPBEMERKUNG.
void TBaseGruppen::Set_BEMERKUNG(const QString &value) { SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty); }
QString TBaseGruppen::Get_MARK() const { return GetFieldText(FFldMARK, "MARK"); }
// Text as in TBaseAdressen. MARKMARK below is the yes or no of the mark record.
void TBaseGruppen::Set_MARK(const QString &value) { SetFieldText(FFldMARK, "MARK", value, KeepEmpty); }
int TBaseGruppen::Get_VATERLFDNR() const { return GetFieldInteger(FFldVATERLFDNR, "VATERLFDNR"); }
// Link to the parent group; NULL stands for a group at the top. No check is made for loops, so a
// group could be made its own parent unless the caller prevents it.
void TBaseGruppen::Set_VATERLFDNR(int value) { SetFieldInteger(FFldVATERLFDNR, "VATERLFDNR", value, NullIfEmpty); }
int TBaseGruppen::Get_MARKLFDNR() const { return GetFieldInteger(FFldMARKLFDNR, "MARKLFDNR"); }
// Key of the mark record and not of the group, hence a member of its own next to LFDNR.
void TBaseGruppen::Set_MARKLFDNR(int value) { SetFieldInteger(FFldMARKLFDNR, "MARKLFDNR", value, KeepEmpty); }
QString TBaseGruppen::Get_MARKBENUTZERKUERZEL() const
{
    return GetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL");
}
// The user of the mark as text. It is needed together with MARKMARK to know whose mark it is.
void TBaseGruppen::Set_MARKBENUTZERKUERZEL(const QString &value)
{
    SetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL", value, KeepEmpty);
}
bool TBaseGruppen::Get_MARKMARK() const { return GetFieldJN(FFldMARKMARK, "MARKMARK"); }
// The yes or no in the mark record, written without touching MARK.
void TBaseGruppen::Set_MARKMARK(bool value) { SetFieldJN(FFldMARKMARK, "MARKMARK", value); }
int TBaseGruppen::Get_MARKMGRUPPENLFDNR() const
{
    return GetFieldInteger(FFldMARKMGRUPPENLFDNR, "MARKMGRUPPENLFDNR");
}
// Link from the mark to this group. It passes NullIfEmpty like the corresponding columns in
// TBaseAdressen and TBaseKontakte.
void TBaseGruppen::Set_MARKMGRUPPENLFDNR(int value)
{
    SetFieldInteger(FFldMARKMGRUPPENLFDNR, "MARKMGRUPPENLFDNR", value, NullIfEmpty);
}

// ---- TBaseGrZuord -------------------------------------------------------------------------------

void TBaseGrZuord::CreateFields()
{
    // A link record between a customer and a group: KUNDENLFDNR and GRUPPELFDNR name the two
    // sides, ZUORDNUNGSDATUM the time. The columns with GRP are those of the joined group and
    // repeat the list of TBaseGruppen without its mark record. TBaseGrZuordAdr has the same first
    // eight slots and joins the address instead.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"KUNDENLFDNR", &FFldKUNDENLFDNR},
        {"GRUPPELFDNR", &FFldGRUPPELFDNR},
        {"ZUORDNUNGSDATUM", &FFldZUORDNUNGSDATUM},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"GRPLFDNR", &FFldGRPLFDNR},
        {"GRPKURZBEZ", &FFldGRPKURZBEZ},
        {"GRPSORTIERUNG", &FFldGRPSORTIERUNG},
        {"GRPBEZEICHNUNG", &FFldGRPBEZEICHNUNG},
        {"GRPANZAHL", &FFldGRPANZAHL},
        {"GRPANZAHLVONDATUM", &FFldGRPANZAHLVONDATUM},
        {"GRPUMSATZ", &FFldGRPUMSATZ},
        {"GRPFREIFELD1ZAHL", &FFldGRPFREIFELD1ZAHL},
        {"GRPFREIFELD2ZAHL", &FFldGRPFREIFELD2ZAHL},
        {"GRPFREIFELD3", &FFldGRPFREIFELD3},
        {"GRPFREIFELD4", &FFldGRPFREIFELD4},
        {"GRPBEMERKUNG", &FFldGRPBEMERKUNG},
        {"GRPANGELEGTAM", &FFldGRPANGELEGTAM},
        {"GRPANGELEGTVON", &FFldGRPANGELEGTVON},
        {"GRPGEAENDERTAM", &FFldGRPGEAENDERTAM},
        {"GRPGEAENDERTVON", &FFldGRPGEAENDERTVON},
        {"GRPMARK", &FFldGRPMARK},
        {"GRPVATERLFDNR", &FFldGRPVATERLFDNR},
    };
    // The name passed is that of this class and not of TBaseGrZuordAdr or TBaseQGrZuord, which
    // begin with the same slots. The three are easy to confuse when lines are copied.
    CreateTableFields(QStringLiteral("TBaseGrZuord"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseGrZuord::Get_KUNDENLFDNR() const { return GetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR"); }
// One side of the link. KeepEmpty is passed, as a link without a customer has no meaning and NULL
// is not asked for.
void TBaseGrZuord::Set_KUNDENLFDNR(int value) { SetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR", value, KeepEmpty); }
int TBaseGrZuord::Get_GRUPPELFDNR() const { return GetFieldInteger(FFldGRUPPELFDNR, "GRUPPELFDNR"); }
// The other side, with the same flag. Whether the pair exists already is not tested, so a caller
// that adds links has to look for duplicates first.
void TBaseGrZuord::Set_GRUPPELFDNR(int value) { SetFieldInteger(FFldGRUPPELFDNR, "GRUPPELFDNR", value, KeepEmpty); }
QDateTime TBaseGrZuord::Get_ZUORDNUNGSDATUM() const
{
    return GetFieldDateTime(FFldZUORDNUNGSDATUM, "ZUORDNUNGSDATUM");
}
// Not set to the current time by itself; a caller that creates a link has to pass the date.
void TBaseGrZuord::Set_ZUORDNUNGSDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldZUORDNUNGSDATUM, "ZUORDNUNGSDATUM", value);
}
int TBaseGrZuord::Get_GRPLFDNR() const { return GetFieldInteger(FFldGRPLFDNR, "GRPLFDNR"); }
// Key of the joined group. For a consistent record it equals GRUPPELFDNR, but writing it here does
// not change that link.
void TBaseGrZuord::Set_GRPLFDNR(int value) { SetFieldInteger(FFldGRPLFDNR, "GRPLFDNR", value, KeepEmpty); }
QString TBaseGrZuord::Get_GRPKURZBEZ() const { return GetFieldText(FFldGRPKURZBEZ, "GRPKURZBEZ"); }
// The short name of the group, readable from the link without a second query. It is text, like
// KURZBEZ in TBaseGruppen.
void TBaseGrZuord::Set_GRPKURZBEZ(const QString &value)
{
    SetFieldText(FFldGRPKURZBEZ, "GRPKURZBEZ", value, KeepEmpty);
}
QString TBaseGrZuord::Get_GRPSORTIERUNG() const { return GetFieldText(FFldGRPSORTIERUNG, "GRPSORTIERUNG"); }
// Text key for sorting links by group. The remark on TBaseGruppen holds here as well: digits sort
// as characters.
void TBaseGrZuord::Set_GRPSORTIERUNG(const QString &value)
{
    SetFieldText(FFldGRPSORTIERUNG, "GRPSORTIERUNG", value, KeepEmpty);
}
QString TBaseGrZuord::Get_GRPBEZEICHNUNG() const { return GetFieldText(FFldGRPBEZEICHNUNG, "GRPBEZEICHNUNG"); }
// The long name of the group, kept in a separate column from GRPKURZBEZ.
void TBaseGrZuord::Set_GRPBEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldGRPBEZEICHNUNG, "GRPBEZEICHNUNG", value, KeepEmpty);
}
int TBaseGrZuord::Get_GRPANZAHL() const { return GetFieldInteger(FFldGRPANZAHL, "GRPANZAHL"); }
// The stored count of the group. It is not raised when a link is added, so the caller has to see
// to it.
void TBaseGrZuord::Set_GRPANZAHL(int value) { SetFieldInteger(FFldGRPANZAHL, "GRPANZAHL", value, KeepEmpty); }
QDateTime TBaseGrZuord::Get_GRPANZAHLVONDATUM() const
{
    return GetFieldDateTime(FFldGRPANZAHLVONDATUM, "GRPANZAHLVONDATUM");
}
// Says from when GRPANZAHL is and has to be written along with it.
void TBaseGrZuord::Set_GRPANZAHLVONDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldGRPANZAHLVONDATUM, "GRPANZAHLVONDATUM", value);
}
TBcd TBaseGrZuord::Get_GRPUMSATZ() const { return GetFieldBcd(FFldGRPUMSATZ, "GRPUMSATZ"); }
// The total of the group. As the join repeats the group for each of its links, adding this column
// up over the links would count it many times.
void TBaseGrZuord::Set_GRPUMSATZ(const TBcd &value) { SetFieldBcd(FFldGRPUMSATZ, "GRPUMSATZ", value, KeepEmpty); }
TBcd TBaseGrZuord::Get_GRPFREIFELD1ZAHL() const { return GetFieldBcd(FFldGRPFREIFELD1ZAHL, "GRPFREIFELD1ZAHL"); }
// Numeric free field of the group with TBcd, matching the type in TBaseGruppen.
void TBaseGrZuord::Set_GRPFREIFELD1ZAHL(const TBcd &value)
{
    SetFieldBcd(FFldGRPFREIFELD1ZAHL, "GRPFREIFELD1ZAHL", value, KeepEmpty);
}
TBcd TBaseGrZuord::Get_GRPFREIFELD2ZAHL() const { return GetFieldBcd(FFldGRPFREIFELD2ZAHL, "GRPFREIFELD2ZAHL"); }
void TBaseGrZuord::Set_GRPFREIFELD2ZAHL(const TBcd &value)
{
    SetFieldBcd(FFldGRPFREIFELD2ZAHL, "GRPFREIFELD2ZAHL", value, KeepEmpty);
}
QString TBaseGrZuord::Get_GRPFREIFELD3() const { return GetFieldText(FFldGRPFREIFELD3, "GRPFREIFELD3"); }
// The text part of the free fields begins here as in TBaseGruppen.
void TBaseGrZuord::Set_GRPFREIFELD3(const QString &value)
{
    SetFieldText(FFldGRPFREIFELD3, "GRPFREIFELD3", value, KeepEmpty);
}
QString TBaseGrZuord::Get_GRPFREIFELD4() const { return GetFieldText(FFldGRPFREIFELD4, "GRPFREIFELD4"); }
void TBaseGrZuord::Set_GRPFREIFELD4(const QString &value)
{
    SetFieldText(FFldGRPFREIFELD4, "GRPFREIFELD4", value, KeepEmpty);
}
QString TBaseGrZuord::Get_GRPBEMERKUNG() const { return GetFieldText(FFldGRPBEMERKUNG, "GRPBEMERKUNG"); }
// The remark on the group; the link record has no remark of its own among its slots.
void TBaseGrZuord::Set_GRPBEMERKUNG(const QString &value)
{
    SetFieldText(FFldGRPBEMERKUNG, "GRPBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseGrZuord::Get_GRPANGELEGTAM() const { return GetFieldDateTime(FFldGRPANGELEGTAM, "GRPANGELEGTAM"); }
// The stamps of the group do have accessors, while those of the link record are bound as fields
// only. The prefix GRP thus tells which record the time belongs to.
void TBaseGrZuord::Set_GRPANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldGRPANGELEGTAM, "GRPANGELEGTAM", value);
}
QString TBaseGrZuord::Get_GRPANGELEGTVON() const { return GetFieldText(FFldGRPANGELEGTVON, "GRPANGELEGTVON"); }
void TBaseGrZuord::Set_GRPANGELEGTVON(const QString &value)
{
    SetFieldText(FFldGRPANGELEGTVON, "GRPANGELEGTVON", value, KeepEmpty);
}
QDateTime TBaseGrZuord::Get_GRPGEAENDERTAM() const { return GetFieldDateTime(FFldGRPGEAENDERTAM, "GRPGEAENDERTAM"); }
// Time of the last change to the group. It is not set by the other GRP setters.
void TBaseGrZuord::Set_GRPGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldGRPGEAENDERTAM, "GRPGEAENDERTAM", value);
}
QString TBaseGrZuord::Get_GRPGEAENDERTVON() const { return GetFieldText(FFldGRPGEAENDERTVON, "GRPGEAENDERTVON"); }
// The name for GRPGEAENDERTAM, to be written in the same step by the caller.
void TBaseGrZuord::Set_GRPGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldGRPGEAENDERTVON, "GRPGEAENDERTVON", value, KeepEmpty);
}
QString TBaseGrZuord::Get_GRPMARK() const { return GetFieldText(FFldGRPMARK, "GRPMARK"); }
// Text as MARK in TBaseGruppen, so no JN helper is used.
void TBaseGrZuord::Set_GRPMARK(const QString &value) { SetFieldText(FFldGRPMARK, "GRPMARK", value, KeepEmpty); }
int TBaseGrZuord::Get_GRPVATERLFDNR() const { return GetFieldInteger(FFldGRPVATERLFDNR, "GRPVATERLFDNR"); }
// The parent of the joined group, with NullIfEmpty as in TBaseGruppen. It allows a reader to
// recognise a top group from the link record.
void TBaseGrZuord::Set_GRPVATERLFDNR(int value)
{
    SetFieldInteger(FFldGRPVATERLFDNR, "GRPVATERLFDNR", value, NullIfEmpty);
}

// ---- TBaseGrZuordAdr ----------------------------------------------------------------------------

void TBaseGrZuordAdr::CreateFields()
{
    // The same eight link columns as in TBaseGrZuord, then the address under ADR instead of the
    // group under GRP. GRUPPELFDNR therefore gives the group by key only, and its name has to be
    // read elsewhere. The address list goes up to ADRKONTOINHABER and ADRTELEFONAKQUISESPERRE,
    // which TBaseKunlief and TBaseAdressenZuord do not have, and ends without a clc column.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"KUNDENLFDNR", &FFldKUNDENLFDNR},
        {"GRUPPELFDNR", &FFldGRUPPELFDNR},
        {"ZUORDNUNGSDATUM", &FFldZUORDNUNGSDATUM},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"ADRLFDNR", &FFldADRLFDNR},
        {"ADRNR", &FFldADRNR},
        {"ADRART", &FFldADRART},
        {"ADRLFDNRZWEITADRESSE", &FFldADRLFDNRZWEITADRESSE},
        {"ADRNRKTO", &FFldADRNRKTO},
        {"ADRSUCHBEGRIFF", &FFldADRSUCHBEGRIFF},
        {"ADRANREDE", &FFldADRANREDE},
        {"ADRTITEL", &FFldADRTITEL},
        {"ADRVORNAME", &FFldADRVORNAME},
        {"ADRNAME", &FFldADRNAME},
        {"ADRNAME2", &FFldADRNAME2},
        {"ADRNAME3", &FFldADRNAME3},
        {"ADRSTRASSE", &FFldADRSTRASSE},
        {"ADRLAND", &FFldADRLAND},
        {"ADRPLZ", &FFldADRPLZ},
        {"ADRORT", &FFldADRORT},
        {"ADRTELEFON1", &FFldADRTELEFON1},
        {"ADRTELEFON2", &FFldADRTELEFON2},
        {"ADRTELEFON3", &FFldADRTELEFON3},
        {"ADRFAX", &FFldADRFAX},
        {"ADRTELEFONMATCHCODE", &FFldADRTELEFONMATCHCODE},
        {"ADREMAIL", &FFldADREMAIL},
        {"ADRINTERNET", &FFldADRINTERNET},
        {"ADRBRIEFANREDE", &FFldADRBRIEFANREDE},
        {"ADRGRUPPE", &FFldADRGRUPPE},
        {"ADRLETZTERECHNUNG", &FFldADRLETZTERECHNUNG},
        {"ADRLETZTERKONTAKT", &FFldADRLETZTERKONTAKT},
        {"ADRVORLAGEAM", &FFldADRVORLAGEAM},
        {"ADRVORLAGEFUER", &FFldADRVORLAGEFUER},
        {"ADRGEBURTSTAG", &FFldADRGEBURTSTAG},
        {"ADRSTEUERINKL", &FFldADRSTEUERINKL},
        {"ADRPREISGRUPPE", &FFldADRPREISGRUPPE},
        {"ADRBANKEINZUG", &FFldADRBANKEINZUG},
        {"ADRZAHLUNGIN", &FFldADRZAHLUNGIN},
        {"ADRSKONTO", &FFldADRSKONTO},
        {"ADRSKONTOTAGE", &FFldADRSKONTOTAGE},
        {"ADRMAHNTAGE1", &FFldADRMAHNTAGE1},
        {"ADRMAHNTAGE2", &FFldADRMAHNTAGE2},
        {"ADRMAHNTAGE3", &FFldADRMAHNTAGE3},
        {"ADRMAHNTAGE4", &FFldADRMAHNTAGE4},
        {"ADRMAHNSPERRE", &FFldADRMAHNSPERRE},
        {"ADRAUFTRAGSSPERRE", &FFldADRAUFTRAGSSPERRE},
        {"ADRSERIENBRIEFSPERRE", &FFldADRSERIENBRIEFSPERRE},
        {"ADRSERIENEMAILSPERRE", &FFldADRSERIENEMAILSPERRE},
        {"ADRUMSATZ", &FFldADRUMSATZ},
        {"ADRBANK", &FFldADRBANK},
        {"ADRBLZ", &FFldADRBLZ},
        {"ADRBANKKTONR", &FFldADRBANKKTONR},
        {"ADRVERTRETERLFDNR", &FFldADRVERTRETERLFDNR},
        {"ADRPROVISION", &FFldADRPROVISION},
        {"ADRFREIFELD1", &FFldADRFREIFELD1},
        {"ADRFREIFELD2", &FFldADRFREIFELD2},
        {"ADRFREIFELD3", &FFldADRFREIFELD3},
        {"ADRFREIFELD4", &FFldADRFREIFELD4},
        {"ADRFREIFELD5", &FFldADRFREIFELD5},
        {"ADRFREIFELD6", &FFldADRFREIFELD6},
        {"ADRFREIFELD7", &FFldADRFREIFELD7},
        {"ADRFREIFELD8", &FFldADRFREIFELD8},
        {"ADRFREIFELD9", &FFldADRFREIFELD9},
        {"ADRFREIFELD10", &FFldADRFREIFELD10},
        {"ADRUSTIDNR", &FFldADRUSTIDNR},
        {"ADRSTEUERNUMMER", &FFldADRSTEUERNUMMER},
        {"ADRRABATT", &FFldADRRABATT},
        {"ADRRABATTGR1", &FFldADRRABATTGR1},
        {"ADRRABATTGR2", &FFldADRRABATTGR2},
        {"ADRRABATTGR3", &FFldADRRABATTGR3},
        {"ADRRABATTGR4", &FFldADRRABATTGR4},
        {"ADRRABATTGR5", &FFldADRRABATTGR5},
        {"ADRRABATTGR6", &FFldADRRABATTGR6},
        {"ADRRABATTGR7", &FFldADRRABATTGR7},
        {"ADRRABATTGR8", &FFldADRRABATTGR8},
        {"ADRRABATTGR9", &FFldADRRABATTGR9},
        {"ADRRABATTGR10", &FFldADRRABATTGR10},
        {"ADRZAHLWEISE", &FFldADRZAHLWEISE},
        {"ADRZAHLBEDINGUNGEN", &FFldADRZAHLBEDINGUNGEN},
        {"ADRLIEFERART", &FFldADRLIEFERART},
        {"ADRBEMERKUNG", &FFldADRBEMERKUNG},
        {"ADRGEAENDERTAM", &FFldADRGEAENDERTAM},
        {"ADRGEAENDERTVON", &FFldADRGEAENDERTVON},
        {"ADRANGELEGTAM", &FFldADRANGELEGTAM},
        {"ADRANGELEGTVON", &FFldADRANGELEGTVON},
        {"ADRBILD", &FFldADRBILD},
        {"ADRGEHAELTERANZAHL", &FFldADRGEHAELTERANZAHL},
        {"ADRGEHALTPROMONAT", &FFldADRGEHALTPROMONAT},
        {"ADRSTUNDENLOHN", &FFldADRSTUNDENLOHN},
        {"ADRWOCHENSTUNDEN", &FFldADRWOCHENSTUNDEN},
        {"ADRURLAUBSTAGEIST", &FFldADRURLAUBSTAGEIST},
        {"ADRURLAUBSTAGESOLL", &FFldADRURLAUBSTAGESOLL},
        {"ADRKRANKHEITSTAGE", &FFldADRKRANKHEITSTAGE},
        {"ADRAUSTRITT", &FFldADRAUSTRITT},
        {"ADRFIXUM", &FFldADRFIXUM},
        {"ADRGEBIET", &FFldADRGEBIET},
        {"ADRSTEUERAUSWEISEN", &FFldADRSTEUERAUSWEISEN},
        {"ADRPROVISIONSBASIS", &FFldADRPROVISIONSBASIS},
        {"ADRABRECHNUNGSART", &FFldADRABRECHNUNGSART},
        {"ADREIGENEKDNR", &FFldADREIGENEKDNR},
        {"ADRMINDESTBESTELLWERT", &FFldADRMINDESTBESTELLWERT},
        {"ADRMINDERMENGENZUSCHLAG", &FFldADRMINDERMENGENZUSCHLAG},
        {"ADRSERIENEMAILLETZTE", &FFldADRSERIENEMAILLETZTE},
        {"ADRSERIENBRIEFLETZTER", &FFldADRSERIENBRIEFLETZTER},
        {"ADRMARK", &FFldADRMARK},
        {"ADRBIC", &FFldADRBIC},
        {"ADRIBAN", &FFldADRIBAN},
        {"ADRKONTOINHABER", &FFldADRKONTOINHABER},
        {"ADRTELEFONAKQUISESPERRE", &FFldADRTELEFONAKQUISESPERRE},
    };
    // Called with the longer class name. The long list is no reason for a different treatment;
    // columns that the database lacks are left out one by one.
    CreateTableFields(QStringLiteral("TBaseGrZuordAdr"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseGrZuordAdr::Get_KUNDENLFDNR() const { return GetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR"); }
// The customer side of the link, with KeepEmpty as in TBaseGrZuord.
void TBaseGrZuordAdr::Set_KUNDENLFDNR(int value)
{
    SetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR", value, KeepEmpty);
}
int TBaseGrZuordAdr::Get_GRUPPELFDNR() const { return GetFieldInteger(FFldGRUPPELFDNR, "GRUPPELFDNR"); }
// The group side. In this class it is the only information on the group.
void TBaseGrZuordAdr::Set_GRUPPELFDNR(int value)
{
    SetFieldInteger(FFldGRUPPELFDNR, "GRUPPELFDNR", value, KeepEmpty);
}
QDateTime TBaseGrZuordAdr::Get_ZUORDNUNGSDATUM() const
{
    return GetFieldDateTime(FFldZUORDNUNGSDATUM, "ZUORDNUNGSDATUM");
}
// The date of the link and not of the address, whose own dates carry the prefix.
void TBaseGrZuordAdr::Set_ZUORDNUNGSDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldZUORDNUNGSDATUM, "ZUORDNUNGSDATUM", value);
}
int TBaseGrZuordAdr::Get_ADRLFDNR() const { return GetFieldInteger(FFldADRLFDNR, "ADRLFDNR"); }
// Key of the joined address. It normally matches KUNDENLFDNR, but the two are separate members and
// writing one leaves the other.
void TBaseGrZuordAdr::Set_ADRLFDNR(int value) { SetFieldInteger(FFldADRLFDNR, "ADRLFDNR", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRNR() const { return GetFieldText(FFldADRNR, "ADRNR"); }
// The number of the address as text, so a list of group members sorted by it follows the order of
// characters.
void TBaseGrZuordAdr::Set_ADRNR(const QString &value) { SetFieldText(FFldADRNR, "ADRNR", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRART() const { return GetFieldText(FFldADRART, "ADRART"); }
// Kind of the address as text, useful to pick one kind of member out of a group.
void TBaseGrZuordAdr::Set_ADRART(const QString &value) { SetFieldText(FFldADRART, "ADRART", value, KeepEmpty); }
int TBaseGrZuordAdr::Get_ADRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE");
}
// Passes NullIfEmpty like the same column in TBaseKunlief and TBaseAnsprech.
void TBaseGrZuordAdr::Set_ADRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseGrZuordAdr::Get_ADRNRKTO() const { return GetFieldText(FFldADRNRKTO, "ADRNRKTO"); }
void TBaseGrZuordAdr::Set_ADRNRKTO(const QString &value) { SetFieldText(FFldADRNRKTO, "ADRNRKTO", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRSUCHBEGRIFF() const { return GetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF"); }
// Stored text that is not adapted when ADRNAME changes through this class.
void TBaseGrZuordAdr::Set_ADRSUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRANREDE() const { return GetFieldText(FFldADRANREDE, "ADRANREDE"); }
// Written to the address column only; ADRBRIEFANREDE keeps its old wording.
void TBaseGrZuordAdr::Set_ADRANREDE(const QString &value)
{
    SetFieldText(FFldADRANREDE, "ADRANREDE", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRTITEL() const { return GetFieldText(FFldADRTITEL, "ADRTITEL"); }
void TBaseGrZuordAdr::Set_ADRTITEL(const QString &value) { SetFieldText(FFldADRTITEL, "ADRTITEL", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRVORNAME() const { return GetFieldText(FFldADRVORNAME, "ADRVORNAME"); }
// First name of the address. There is no clc column in this class, so a full name has to be put
// together by the reader.
void TBaseGrZuordAdr::Set_ADRVORNAME(const QString &value)
{
    SetFieldText(FFldADRVORNAME, "ADRVORNAME", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRNAME() const { return GetFieldText(FFldADRNAME, "ADRNAME"); }
// Main name line. ADRNAME2 and ADRNAME3 follow as columns of their own.
void TBaseGrZuordAdr::Set_ADRNAME(const QString &value) { SetFieldText(FFldADRNAME, "ADRNAME", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRNAME2() const { return GetFieldText(FFldADRNAME2, "ADRNAME2"); }
void TBaseGrZuordAdr::Set_ADRNAME2(const QString &value) { SetFieldText(FFldADRNAME2, "ADRNAME2", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRNAME3() const { return GetFieldText(FFldADRNAME3, "ADRNAME3"); }
void TBaseGrZuordAdr::Set_ADRNAME3(const QString &value) { SetFieldText(FFldADRNAME3, "ADRNAME3", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRSTRASSE() const { return GetFieldText(FFldADRSTRASSE, "ADRSTRASSE"); }
void TBaseGrZuordAdr::Set_ADRSTRASSE(const QString &value)
{
    SetFieldText(FFldADRSTRASSE, "ADRSTRASSE", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRLAND() const { return GetFieldText(FFldADRLAND, "ADRLAND"); }
// The place group again, with NullIfEmpty for ADRLAND, ADRPLZ and ADRORT alike.
void TBaseGrZuordAdr::Set_ADRLAND(const QString &value) { SetFieldText(FFldADRLAND, "ADRLAND", value, NullIfEmpty); }
QString TBaseGrZuordAdr::Get_ADRPLZ() const { return GetFieldText(FFldADRPLZ, "ADRPLZ"); }
// Kept as text so that the number of digits is not changed.
void TBaseGrZuordAdr::Set_ADRPLZ(const QString &value) { SetFieldText(FFldADRPLZ, "ADRPLZ", value, NullIfEmpty); }
QString TBaseGrZuordAdr::Get_ADRORT() const { return GetFieldText(FFldADRORT, "ADRORT"); }
// Empty means NULL here, so a list of members without a place is found by testing for NULL.
void TBaseGrZuordAdr::Set_ADRORT(const QString &value) { SetFieldText(FFldADRORT, "ADRORT", value, NullIfEmpty); }
QString TBaseGrZuordAdr::Get_ADRTELEFON1() const { return GetFieldText(FFldADRTELEFON1, "ADRTELEFON1"); }
// The first of three numbers. When a mailing list is built from a group, an empty string has to be
// expected.
void TBaseGrZuordAdr::Set_ADRTELEFON1(const QString &value)
{
    SetFieldText(FFldADRTELEFON1, "ADRTELEFON1", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRTELEFON2() const { return GetFieldText(FFldADRTELEFON2, "ADRTELEFON2"); }
void TBaseGrZuordAdr::Set_ADRTELEFON2(const QString &value)
{
    SetFieldText(FFldADRTELEFON2, "ADRTELEFON2", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRTELEFON3() const { return GetFieldText(FFldADRTELEFON3, "ADRTELEFON3"); }
void TBaseGrZuordAdr::Set_ADRTELEFON3(const QString &value)
{
    SetFieldText(FFldADRTELEFON3, "ADRTELEFON3", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRFAX() const { return GetFieldText(FFldADRFAX, "ADRFAX"); }
void TBaseGrZuordAdr::Set_ADRFAX(const QString &value) { SetFieldText(FFldADRFAX, "ADRFAX", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRTELEFONMATCHCODE() const
{
    return GetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE");
}
// To be renewed with the numbers above, which do not do it themselves.
void TBaseGrZuordAdr::Set_ADRTELEFONMATCHCODE(const QString &value)
{
    SetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADREMAIL() const { return GetFieldText(FFldADREMAIL, "ADREMAIL"); }
// The address for mailings to the group. ADRSERIENEMAILSPERRE is a separate column and has to be
// asked before use.
void TBaseGrZuordAdr::Set_ADREMAIL(const QString &value) { SetFieldText(FFldADREMAIL, "ADREMAIL", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRINTERNET() const { return GetFieldText(FFldADRINTERNET, "ADRINTERNET"); }
void TBaseGrZuordAdr::Set_ADRINTERNET(const QString &value)
{
    SetFieldText(FFldADRINTERNET, "ADRINTERNET", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRBRIEFANREDE() const { return GetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE"); }
void TBaseGrZuordAdr::Set_ADRBRIEFANREDE(const QString &value)
{
    SetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRGRUPPE() const { return GetFieldText(FFldADRGRUPPE, "ADRGRUPPE"); }
// The text column of the address. It may name a group other than the one linked by GRUPPELFDNR, as
// the two are stored independently.
void TBaseGrZuordAdr::Set_ADRGRUPPE(const QString &value)
{
    SetFieldText(FFldADRGRUPPE, "ADRGRUPPE", value, KeepEmpty);
}
QDateTime TBaseGrZuordAdr::Get_ADRLETZTERECHNUNG() const
{
    return GetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG");
}
// Can be used to find members without recent invoices. The getter returns the stored value without
// comparing it with the current date.
void TBaseGrZuordAdr::Set_ADRLETZTERECHNUNG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG", value);
}
QDateTime TBaseGrZuordAdr::Get_ADRLETZTERKONTAKT() const
{
    return GetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT");
}
// Replaces the date without a test for which of the two is later.
void TBaseGrZuordAdr::Set_ADRLETZTERKONTAKT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT", value);
}
QDateTime TBaseGrZuordAdr::Get_ADRVORLAGEAM() const { return GetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM"); }
// The date of the reminder, to be written together with ADRVORLAGEFUER if it is meant for someone
// in particular.
void TBaseGrZuordAdr::Set_ADRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM", value);
}
QString TBaseGrZuordAdr::Get_ADRVORLAGEFUER() const { return GetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER"); }
// NullIfEmpty as in the other joined address parts, so nobody is expressed by NULL.
void TBaseGrZuordAdr::Set_ADRVORLAGEFUER(const QString &value)
{
    SetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER", value, NullIfEmpty);
}
QDateTime TBaseGrZuordAdr::Get_ADRGEBURTSTAG() const { return GetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG"); }
void TBaseGrZuordAdr::Set_ADRGEBURTSTAG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG", value);
}
QString TBaseGrZuordAdr::Get_ADRSTEUERINKL() const { return GetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL"); }
// Text, so it cannot be passed on as a bool to a setter such as Set_ADRSTEUERAUSWEISEN.
void TBaseGrZuordAdr::Set_ADRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRPREISGRUPPE() const { return GetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE"); }
void TBaseGrZuordAdr::Set_ADRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE", value, KeepEmpty);
}
bool TBaseGrZuordAdr::Get_ADRBANKEINZUG() const { return GetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG"); }
// Yes or no of the address. The bank data it needs is stored in other columns and is not checked.
void TBaseGrZuordAdr::Set_ADRBANKEINZUG(bool value) { SetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG", value); }
int TBaseGrZuordAdr::Get_ADRZAHLUNGIN() const { return GetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN"); }
void TBaseGrZuordAdr::Set_ADRZAHLUNGIN(int value)
{
    SetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
// A decimal rate. Since the address is shared by its links, a change concerns the address and not
// this one membership.
void TBaseGrZuordAdr::Set_ADRSKONTO(const TBcd &value) { SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty); }
int TBaseGrZuordAdr::Get_ADRSKONTOTAGE() const { return GetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE"); }
void TBaseGrZuordAdr::Set_ADRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE", value, KeepEmpty);
}
int TBaseGrZuordAdr::Get_ADRMAHNTAGE1() const { return GetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1"); }
// The first of the four day counts, each with its own member and KeepEmpty.
void TBaseGrZuordAdr::Set_ADRMAHNTAGE1(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1", value, KeepEmpty);
}
int TBaseGrZuordAdr::Get_ADRMAHNTAGE2() const { return GetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2"); }
void TBaseGrZuordAdr::Set_ADRMAHNTAGE2(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2", value, KeepEmpty);
}
int TBaseGrZuordAdr::Get_ADRMAHNTAGE3() const { return GetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3"); }
void TBaseGrZuordAdr::Set_ADRMAHNTAGE3(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3", value, KeepEmpty);
}
int TBaseGrZuordAdr::Get_ADRMAHNTAGE4() const { return GetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4"); }
void TBaseGrZuordAdr::Set_ADRMAHNTAGE4(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4", value, KeepEmpty);
}
bool TBaseGrZuordAdr::Get_ADRMAHNSPERRE() const { return GetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE"); }
// One flag per purpose: reminders here, then orders, letters and e-mails. None of them sets
// another.
void TBaseGrZuordAdr::Set_ADRMAHNSPERRE(bool value) { SetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE", value); }
bool TBaseGrZuordAdr::Get_ADRAUFTRAGSSPERRE() const { return GetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE"); }
void TBaseGrZuordAdr::Set_ADRAUFTRAGSSPERRE(bool value)
{
    SetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE", value);
}
bool TBaseGrZuordAdr::Get_ADRSERIENBRIEFSPERRE() const
{
    return GetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE");
}
// To be asked for each member when letters go to a whole group; the link record has no flag of its
// own.
void TBaseGrZuordAdr::Set_ADRSERIENBRIEFSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE", value);
}
bool TBaseGrZuordAdr::Get_ADRSERIENEMAILSPERRE() const
{
    return GetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE");
}
// The same for e-mails. ADREMAIL can be filled although the flag is on.
void TBaseGrZuordAdr::Set_ADRSERIENEMAILSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE", value);
}
TBcd TBaseGrZuordAdr::Get_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
// The total of one address. Adding it up over the links of one group counts each member once,
// provided that there is only one link for each.
void TBaseGrZuordAdr::Set_ADRUMSATZ(const TBcd &value) { SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRBANK() const { return GetFieldText(FFldADRBANK, "ADRBANK"); }
void TBaseGrZuordAdr::Set_ADRBANK(const QString &value) { SetFieldText(FFldADRBANK, "ADRBANK", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRBLZ() const { return GetFieldText(FFldADRBLZ, "ADRBLZ"); }
void TBaseGrZuordAdr::Set_ADRBLZ(const QString &value) { SetFieldText(FFldADRBLZ, "ADRBLZ", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRBANKKTONR() const { return GetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR"); }
// Old style account number as text, which keeps leading zeros.
void TBaseGrZuordAdr::Set_ADRBANKKTONR(const QString &value)
{
    SetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR", value, KeepEmpty);
}
int TBaseGrZuordAdr::Get_ADRVERTRETERLFDNR() const
{
    return GetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR");
}
// Reference to another address record, NULL if there is none.
void TBaseGrZuordAdr::Set_ADRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR", value, NullIfEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
void TBaseGrZuordAdr::Set_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRFREIFELD1() const { return GetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1"); }
// Free texts 1 to 10 of the address under their prefixed names, with the same types and flags as
// in TBaseKunlief and TBaseAnsprech.
void TBaseGrZuordAdr::Set_ADRFREIFELD1(const QString &value)
{
    SetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRFREIFELD2() const { return GetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2"); }
void TBaseGrZuordAdr::Set_ADRFREIFELD2(const QString &value)
{
    SetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRFREIFELD3() const { return GetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3"); }
void TBaseGrZuordAdr::Set_ADRFREIFELD3(const QString &value)
{
    SetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRFREIFELD4() const { return GetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4"); }
void TBaseGrZuordAdr::Set_ADRFREIFELD4(const QString &value)
{
    SetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRFREIFELD5() const { return GetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5"); }
void TBaseGrZuordAdr::Set_ADRFREIFELD5(const QString &value)
{
    SetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRFREIFELD6() const { return GetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6"); }
// Stored as given; a number formatted with a comma has to be read back with the same convention.
void TBaseGrZuordAdr::Set_ADRFREIFELD6(const QString &value)
{
    SetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRFREIFELD7() const { return GetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7"); }
void TBaseGrZuordAdr::Set_ADRFREIFELD7(const QString &value)
{
    SetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRFREIFELD8() const { return GetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8"); }
void TBaseGrZuordAdr::Set_ADRFREIFELD8(const QString &value)
{
    SetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRFREIFELD9() const { return GetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9"); }
void TBaseGrZuordAdr::Set_ADRFREIFELD9(const QString &value)
{
    SetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRFREIFELD10() const { return GetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10"); }
void TBaseGrZuordAdr::Set_ADRFREIFELD10(const QString &value)
{
    SetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRUSTIDNR() const { return GetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR"); }
// Separate from ADRSTEUERNUMMER, and neither is checked for its form.
void TBaseGrZuordAdr::Set_ADRUSTIDNR(const QString &value)
{
    SetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRSTEUERNUMMER() const { return GetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER"); }
void TBaseGrZuordAdr::Set_ADRSTEUERNUMMER(const QString &value)
{
    SetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
// General rate of the address; it is not a rate of the group to which the link leads.
void TBaseGrZuordAdr::Set_ADRRABATT(const TBcd &value) { SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty); }
TBcd TBaseGrZuordAdr::Get_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
// The digits in RABATTGR1 to RABATTGR10 count rates within the address and have nothing to do with
// the key in GRUPPELFDNR.
void TBaseGrZuordAdr::Set_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseGrZuordAdr::Set_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseGrZuordAdr::Set_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseGrZuordAdr::Set_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
// One of ten equal columns. The middle ones can be NULL while later ones are filled.
void TBaseGrZuordAdr::Set_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseGrZuordAdr::Set_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseGrZuordAdr::Set_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseGrZuordAdr::Set_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseGrZuordAdr::Set_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
// The tenth rate. Mind the two digits in the member and in the string.
void TBaseGrZuordAdr::Set_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRZAHLWEISE() const { return GetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE"); }
void TBaseGrZuordAdr::Set_ADRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRZAHLBEDINGUNGEN() const
{
    return GetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN");
}
// Printed wording, not evaluated here. The numbers are in ADRSKONTO and ADRSKONTOTAGE.
void TBaseGrZuordAdr::Set_ADRZAHLBEDINGUNGEN(const QString &value)
{
    SetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRLIEFERART() const { return GetFieldText(FFldADRLIEFERART, "ADRLIEFERART"); }
void TBaseGrZuordAdr::Set_ADRLIEFERART(const QString &value)
{
    SetFieldText(FFldADRLIEFERART, "ADRLIEFERART", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRBEMERKUNG() const { return GetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG"); }
void TBaseGrZuordAdr::Set_ADRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseGrZuordAdr::Get_ADRGEAENDERTAM() const
{
    return GetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM");
}
// Time of the last change to the address. The link's own GEAENDERTAM is a different member, bound
// without the prefix.
void TBaseGrZuordAdr::Set_ADRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM", value);
}
QString TBaseGrZuordAdr::Get_ADRGEAENDERTVON() const { return GetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON"); }
void TBaseGrZuordAdr::Set_ADRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON", value, KeepEmpty);
}
QDateTime TBaseGrZuordAdr::Get_ADRANGELEGTAM() const { return GetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM"); }
// Creation of the address and not of the link, so it is no measure for how long someone has been
// in the group.
void TBaseGrZuordAdr::Set_ADRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM", value);
}
QString TBaseGrZuordAdr::Get_ADRANGELEGTVON() const { return GetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON"); }
void TBaseGrZuordAdr::Set_ADRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON", value, KeepEmpty);
}
QByteArray TBaseGrZuordAdr::Get_ADRBILD() const { return GetFieldBlob(FFldADRBILD, "ADRBILD"); }
// Passes the bytes on unchanged. In lists of many members it is better not to read the picture for
// each row.
void TBaseGrZuordAdr::Set_ADRBILD(const QByteArray &value) { SetFieldBlob(FFldADRBILD, "ADRBILD", value); }
TBcd TBaseGrZuordAdr::Get_ADRGEHAELTERANZAHL() const
{
    return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL");
}
// A decimal like the other personnel figures, so it needs a TBcd even for a whole number.
void TBaseGrZuordAdr::Set_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRGEHALTPROMONAT() const
{
    return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT");
}
void TBaseGrZuordAdr::Set_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
void TBaseGrZuordAdr::Set_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRWOCHENSTUNDEN() const { return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN"); }
// Hours as a decimal; 38.5 is stored without rounding.
void TBaseGrZuordAdr::Set_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRURLAUBSTAGEIST() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST");
}
// Days taken, as a total. ADRURLAUBSTAGESOLL is not compared.
void TBaseGrZuordAdr::Set_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRURLAUBSTAGESOLL() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL");
}
// Days due. Both columns are needed to work out the rest, for example 30 less 12.5 gives 17.5.
void TBaseGrZuordAdr::Set_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRKRANKHEITSTAGE() const
{
    return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE");
}
void TBaseGrZuordAdr::Set_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
QDateTime TBaseGrZuordAdr::Get_ADRAUSTRITT() const { return GetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT"); }
// Leaving date of the address record. The link to the group is not ended by it.
void TBaseGrZuordAdr::Set_ADRAUSTRITT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT", value);
}
TBcd TBaseGrZuordAdr::Get_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseGrZuordAdr::Set_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRGEBIET() const { return GetFieldText(FFldADRGEBIET, "ADRGEBIET"); }
void TBaseGrZuordAdr::Set_ADRGEBIET(const QString &value)
{
    SetFieldText(FFldADRGEBIET, "ADRGEBIET", value, KeepEmpty);
}
bool TBaseGrZuordAdr::Get_ADRSTEUERAUSWEISEN() const
{
    return GetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN");
}
// Yes or no through the JN helper, unlike ADRSTEUERINKL.
void TBaseGrZuordAdr::Set_ADRSTEUERAUSWEISEN(bool value)
{
    SetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN", value);
}
QString TBaseGrZuordAdr::Get_ADRPROVISIONSBASIS() const
{
    return GetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS");
}
void TBaseGrZuordAdr::Set_ADRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADRABRECHNUNGSART() const
{
    return GetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART");
}
// A string without a check; an unknown value is stored like a known one.
void TBaseGrZuordAdr::Set_ADRABRECHNUNGSART(const QString &value)
{
    SetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART", value, KeepEmpty);
}
QString TBaseGrZuordAdr::Get_ADREIGENEKDNR() const { return GetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR"); }
void TBaseGrZuordAdr::Set_ADREIGENEKDNR(const QString &value)
{
    SetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
// The minimum as a decimal. 0 is kept as 0.
void TBaseGrZuordAdr::Set_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseGrZuordAdr::Get_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
// The surcharge beside the minimum, independent of whether that is set.
void TBaseGrZuordAdr::Set_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
QDateTime TBaseGrZuordAdr::Get_ADRSERIENEMAILLETZTE() const
{
    return GetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE");
}
// Time of the last e-mail to this address. After a mailing to the group it has to be written for
// each member, as nothing does so for the group as a whole.
void TBaseGrZuordAdr::Set_ADRSERIENEMAILLETZTE(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE", value);
}
QDateTime TBaseGrZuordAdr::Get_ADRSERIENBRIEFLETZTER() const
{
    return GetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER");
}
// The same for letters. The string ends in LETZTER here and in LETZTE for the e-mail column.
void TBaseGrZuordAdr::Set_ADRSERIENBRIEFLETZTER(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER", value);
}
QString TBaseGrZuordAdr::Get_ADRMARK() const { return GetFieldText(FFldADRMARK, "ADRMARK"); }
// Text mark of the address; the link record has none.
void TBaseGrZuordAdr::Set_ADRMARK(const QString &value) { SetFieldText(FFldADRMARK, "ADRMARK", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRBIC() const { return GetFieldText(FFldADRBIC, "ADRBIC"); }
void TBaseGrZuordAdr::Set_ADRBIC(const QString &value) { SetFieldText(FFldADRBIC, "ADRBIC", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRIBAN() const { return GetFieldText(FFldADRIBAN, "ADRIBAN"); }
// Stored without checking or regrouping the digits.
void TBaseGrZuordAdr::Set_ADRIBAN(const QString &value) { SetFieldText(FFldADRIBAN, "ADRIBAN", value, KeepEmpty); }
QString TBaseGrZuordAdr::Get_ADRKONTOINHABER() const { return GetFieldText(FFldADRKONTOINHABER, "ADRKONTOINHABER"); }
// The account holder, present in this class and in TBaseAnsprech among the joined address parts
// but not in TBaseKunlief. Code shared by these classes cannot rely on it.
void TBaseGrZuordAdr::Set_ADRKONTOINHABER(const QString &value)
{
    SetFieldText(FFldADRKONTOINHABER, "ADRKONTOINHABER", value, KeepEmpty);
}
bool TBaseGrZuordAdr::Get_ADRTELEFONAKQUISESPERRE() const
{
    return GetFieldJN(FFldADRTELEFONAKQUISESPERRE, "ADRTELEFONAKQUISESPERRE");
}
// Last accessor of this class. It blocks calls, separately from the flags for letters and e-mails.
void TBaseGrZuordAdr::Set_ADRTELEFONAKQUISESPERRE(bool value)
{
    SetFieldJN(FFldADRTELEFONAKQUISESPERRE, "ADRTELEFONAKQUISESPERRE", value);
}

// ---- TBaseQGrZuord ------------------------------------------------------------------------------

void TBaseQGrZuord::CreateFields()
{
    // The link columns alone: the same first eight slots as TBaseGrZuord and TBaseGrZuordAdr,
    // without a joined group or address. It suits work on the links themselves, where names and
    // numbers of either side are not needed.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"KUNDENLFDNR", &FFldKUNDENLFDNR},
        {"GRUPPELFDNR", &FFldGRUPPELFDNR},
        {"ZUORDNUNGSDATUM", &FFldZUORDNUNGSDATUM},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
    };
    // Uses the name TBaseQGrZuord, with the Q, although the list matches the beginning of
    // TBaseGrZuord entry by entry.
    CreateTableFields(QStringLiteral("TBaseQGrZuord"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseQGrZuord::Get_KUNDENLFDNR() const { return GetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR"); }
// Same flag as in the two larger link classes, so a link written through any of the three looks
// the same in the database.
void TBaseQGrZuord::Set_KUNDENLFDNR(int value) { SetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR", value, KeepEmpty); }
int TBaseQGrZuord::Get_GRUPPELFDNR() const { return GetFieldInteger(FFldGRUPPELFDNR, "GRUPPELFDNR"); }
// Together with KUNDENLFDNR it identifies the link by content. A second link with the same pair is
// not refused here.
void TBaseQGrZuord::Set_GRUPPELFDNR(int value) { SetFieldInteger(FFldGRUPPELFDNR, "GRUPPELFDNR", value, KeepEmpty); }
QDateTime TBaseQGrZuord::Get_ZUORDNUNGSDATUM() const
{
    return GetFieldDateTime(FFldZUORDNUNGSDATUM, "ZUORDNUNGSDATUM");
}
// The date has to be passed by the caller. Leaving out the call leaves the column as it was, not
// at the current time.
void TBaseQGrZuord::Set_ZUORDNUNGSDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldZUORDNUNGSDATUM, "ZUORDNUNGSDATUM", value);
}

// ---- TBaseAdressenZuord -------------------------------------------------------------------------

void TBaseAdressenZuord::CreateFields()
{
    // A link from an address to a target of variable kind: ZIELLFDNR gives the key and ZIELTYP
    // says to which kind of record it belongs. MASTER, TEXT and ANGELEGTAM complete the link, and
    // the rest is the joined address under ADR. Here the two clc columns carry the prefix as well,
    // as clcADRVORNAMENAME and clcADRLPLZORT, unlike clcLPLZORT in TBaseKunlief.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ADRESSENLFDNR", &FFldADRESSENLFDNR},
        {"ZIELLFDNR", &FFldZIELLFDNR},
        {"ZIELTYP", &FFldZIELTYP},
        {"MASTER", &FFldMASTER},
        {"TEXT", &FFldTEXT},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ADRLFDNR", &FFldADRLFDNR},
        {"ADRNR", &FFldADRNR},
        {"ADRART", &FFldADRART},
        {"ADRLFDNRZWEITADRESSE", &FFldADRLFDNRZWEITADRESSE},
        {"ADRNRKTO", &FFldADRNRKTO},
        {"ADRSUCHBEGRIFF", &FFldADRSUCHBEGRIFF},
        {"ADRANREDE", &FFldADRANREDE},
        {"ADRTITEL", &FFldADRTITEL},
        {"ADRVORNAME", &FFldADRVORNAME},
        {"ADRNAME", &FFldADRNAME},
        {"ADRNAME2", &FFldADRNAME2},
        {"ADRNAME3", &FFldADRNAME3},
        {"ADRSTRASSE", &FFldADRSTRASSE},
        {"ADRLAND", &FFldADRLAND},
        {"ADRPLZ", &FFldADRPLZ},
        {"ADRORT", &FFldADRORT},
        {"ADRTELEFON1", &FFldADRTELEFON1},
        {"ADRTELEFON2", &FFldADRTELEFON2},
        {"ADRTELEFON3", &FFldADRTELEFON3},
        {"ADRFAX", &FFldADRFAX},
        {"ADRTELEFONMATCHCODE", &FFldADRTELEFONMATCHCODE},
        {"ADREMAIL", &FFldADREMAIL},
        {"ADRINTERNET", &FFldADRINTERNET},
        {"ADRBRIEFANREDE", &FFldADRBRIEFANREDE},
        {"ADRGRUPPE", &FFldADRGRUPPE},
        {"ADRLETZTERECHNUNG", &FFldADRLETZTERECHNUNG},
        {"ADRLETZTERKONTAKT", &FFldADRLETZTERKONTAKT},
        {"ADRVORLAGEAM", &FFldADRVORLAGEAM},
        {"ADRVORLAGEFUER", &FFldADRVORLAGEFUER},
        {"ADRGEBURTSTAG", &FFldADRGEBURTSTAG},
        {"ADRSTEUERINKL", &FFldADRSTEUERINKL},
        {"ADRPREISGRUPPE", &FFldADRPREISGRUPPE},
        {"ADRBANKEINZUG", &FFldADRBANKEINZUG},
        {"ADRZAHLUNGIN", &FFldADRZAHLUNGIN},
        {"ADRSKONTO", &FFldADRSKONTO},
        {"ADRSKONTOTAGE", &FFldADRSKONTOTAGE},
        {"ADRMAHNTAGE1", &FFldADRMAHNTAGE1},
        {"ADRMAHNTAGE2", &FFldADRMAHNTAGE2},
        {"ADRMAHNTAGE3", &FFldADRMAHNTAGE3},
        {"ADRMAHNTAGE4", &FFldADRMAHNTAGE4},
        {"ADRMAHNSPERRE", &FFldADRMAHNSPERRE},
        {"ADRAUFTRAGSSPERRE", &FFldADRAUFTRAGSSPERRE},
        {"ADRSERIENBRIEFSPERRE", &FFldADRSERIENBRIEFSPERRE},
        {"ADRSERIENEMAILSPERRE", &FFldADRSERIENEMAILSPERRE},
        {"ADRUMSATZ", &FFldADRUMSATZ},
        {"ADRBANK", &FFldADRBANK},
        {"ADRBLZ", &FFldADRBLZ},
        {"ADRBANKKTONR", &FFldADRBANKKTONR},
        {"ADRVERTRETERLFDNR", &FFldADRVERTRETERLFDNR},
        {"ADRPROVISION", &FFldADRPROVISION},
        {"ADRFREIFELD1", &FFldADRFREIFELD1},
        {"ADRFREIFELD2", &FFldADRFREIFELD2},
        {"ADRFREIFELD3", &FFldADRFREIFELD3},
        {"ADRFREIFELD4", &FFldADRFREIFELD4},
        {"ADRFREIFELD5", &FFldADRFREIFELD5},
        {"ADRFREIFELD6", &FFldADRFREIFELD6},
        {"ADRFREIFELD7", &FFldADRFREIFELD7},
        {"ADRFREIFELD8", &FFldADRFREIFELD8},
        {"ADRFREIFELD9", &FFldADRFREIFELD9},
        {"ADRFREIFELD10", &FFldADRFREIFELD10},
        {"ADRUSTIDNR", &FFldADRUSTIDNR},
        {"ADRSTEUERNUMMER", &FFldADRSTEUERNUMMER},
        {"ADRRABATT", &FFldADRRABATT},
        {"ADRRABATTGR1", &FFldADRRABATTGR1},
        {"ADRRABATTGR2", &FFldADRRABATTGR2},
        {"ADRRABATTGR3", &FFldADRRABATTGR3},
        {"ADRRABATTGR4", &FFldADRRABATTGR4},
        {"ADRRABATTGR5", &FFldADRRABATTGR5},
        {"ADRRABATTGR6", &FFldADRRABATTGR6},
        {"ADRRABATTGR7", &FFldADRRABATTGR7},
        {"ADRRABATTGR8", &FFldADRRABATTGR8},
        {"ADRRABATTGR9", &FFldADRRABATTGR9},
        {"ADRRABATTGR10", &FFldADRRABATTGR10},
        {"ADRZAHLWEISE", &FFldADRZAHLWEISE},
        {"ADRZAHLBEDINGUNGEN", &FFldADRZAHLBEDINGUNGEN},
        {"ADRLIEFERART", &FFldADRLIEFERART},
        {"ADRGEHAELTERANZAHL", &FFldADRGEHAELTERANZAHL},
        {"ADRGEHALTPROMONAT", &FFldADRGEHALTPROMONAT},
        {"ADRSTUNDENLOHN", &FFldADRSTUNDENLOHN},
        {"ADRWOCHENSTUNDEN", &FFldADRWOCHENSTUNDEN},
        {"ADRURLAUBSTAGEIST", &FFldADRURLAUBSTAGEIST},
        {"ADRURLAUBSTAGESOLL", &FFldADRURLAUBSTAGESOLL},
        {"ADRKRANKHEITSTAGE", &FFldADRKRANKHEITSTAGE},
        {"ADRAUSTRITT", &FFldADRAUSTRITT},
        {"ADRFIXUM", &FFldADRFIXUM},
        {"ADRGEBIET", &FFldADRGEBIET},
        {"ADRSTEUERAUSWEISEN", &FFldADRSTEUERAUSWEISEN},
        {"ADRPROVISIONSBASIS", &FFldADRPROVISIONSBASIS},
        {"ADRABRECHNUNGSART", &FFldADRABRECHNUNGSART},
        {"ADREIGENEKDNR", &FFldADREIGENEKDNR},
        {"ADRMINDESTBESTELLWERT", &FFldADRMINDESTBESTELLWERT},
        {"ADRMINDERMENGENZUSCHLAG", &FFldADRMINDERMENGENZUSCHLAG},
        {"ADRBEMERKUNG", &FFldADRBEMERKUNG},
        {"ADRGEAENDERTAM", &FFldADRGEAENDERTAM},
        {"ADRGEAENDERTVON", &FFldADRGEAENDERTVON},
        {"ADRANGELEGTAM", &FFldADRANGELEGTAM},
        {"ADRANGELEGTVON", &FFldADRANGELEGTVON},
        {"ADRSERIENEMAILLETZTE", &FFldADRSERIENEMAILLETZTE},
        {"ADRSERIENBRIEFLETZTER", &FFldADRSERIENBRIEFLETZTER},
        {"ADRMARK", &FFldADRMARK},
        {"ADRBILD", &FFldADRBILD},
        {"ADRBIC", &FFldADRBIC},
        {"ADRIBAN", &FFldADRIBAN},
        {"clcADRVORNAMENAME", &FFldclcADRVORNAMENAME},
        {"clcADRLPLZORT", &FFldclcADRLPLZORT},
    };
    // Binds the list in the usual way. ADRKONTOINHABER and the shop columns of TBaseAnsprech are
    // not part of it, so code for this class has to do without them.
    CreateTableFields(QStringLiteral("TBaseAdressenZuord"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseAdressenZuord::Get_ADRESSENLFDNR() const { return GetFieldInteger(FFldADRESSENLFDNR, "ADRESSENLFDNR"); }
// The address side of the link with NullIfEmpty. The target side below passes the same flag, in
// contrast to the task and appointment links further down.
void TBaseAdressenZuord::Set_ADRESSENLFDNR(int value)
{
    SetFieldInteger(FFldADRESSENLFDNR, "ADRESSENLFDNR", value, NullIfEmpty);
}
// A key without a table: the same number can occur in several kinds of target, so it has a meaning
// only together with ZIELTYP.
int TBaseAdressenZuord::Get_ZIELLFDNR() const { return GetFieldInteger(FFldZIELLFDNR, "ZIELLFDNR"); }
// NullIfEmpty here, KeepEmpty in TBaseAufgabenZuord and TBaseTerminezuord. A query for links
// without a target therefore has to be written differently for this table.
void TBaseAdressenZuord::Set_ZIELLFDNR(int value) { SetFieldInteger(FFldZIELLFDNR, "ZIELLFDNR", value, NullIfEmpty); }
int TBaseAdressenZuord::Get_ZIELTYP() const { return GetFieldInteger(FFldZIELTYP, "ZIELTYP"); }
// Has to be set with ZIELLFDNR. Changing the kind alone would make the stored key point into
// another table.
void TBaseAdressenZuord::Set_ZIELTYP(int value) { SetFieldInteger(FFldZIELTYP, "ZIELTYP", value, KeepEmpty); }
int TBaseAdressenZuord::Get_MASTER() const { return GetFieldInteger(FFldMASTER, "MASTER"); }
// An int and not a JN column, so the caller passes a number. That only one link per target is the
// master is not ensured by this setter.
void TBaseAdressenZuord::Set_MASTER(int value) { SetFieldInteger(FFldMASTER, "MASTER", value, KeepEmpty); }
QString TBaseAdressenZuord::Get_TEXT() const { return GetFieldText(FFldTEXT, "TEXT"); }
// A text of the link itself, separate from the remark of the address.
void TBaseAdressenZuord::Set_TEXT(const QString &value) { SetFieldText(FFldTEXT, "TEXT", value, KeepEmpty); }
int TBaseAdressenZuord::Get_ADRLFDNR() const { return GetFieldInteger(FFldADRLFDNR, "ADRLFDNR"); }
// Key of the joined address with KeepEmpty, while the link column ADRESSENLFDNR passes
// NullIfEmpty. The two are not kept equal here.
void TBaseAdressenZuord::Set_ADRLFDNR(int value) { SetFieldInteger(FFldADRLFDNR, "ADRLFDNR", value, KeepEmpty); }
QString TBaseAdressenZuord::Get_ADRNR() const { return GetFieldText(FFldADRNR, "ADRNR"); }
// Number of the address for display beside the link.
void TBaseAdressenZuord::Set_ADRNR(const QString &value) { SetFieldText(FFldADRNR, "ADRNR", value, KeepEmpty); }
QString TBaseAdressenZuord::Get_ADRART() const { return GetFieldText(FFldADRART, "ADRART"); }
void TBaseAdressenZuord::Set_ADRART(const QString &value) { SetFieldText(FFldADRART, "ADRART", value, KeepEmpty); }
int TBaseAdressenZuord::Get_ADRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE");
}
// Same flag as in the other joined address parts.
void TBaseAdressenZuord::Set_ADRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseAdressenZuord::Get_ADRNRKTO() const { return GetFieldText(FFldADRNRKTO, "ADRNRKTO"); }
// Another number of the address as text; it can be empty while ADRNR is filled.
void TBaseAdressenZuord::Set_ADRNRKTO(const QString &value)
{
    SetFieldText(FFldADRNRKTO, "ADRNRKTO", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRSUCHBEGRIFF() const { return GetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF"); }
// Search text of the address, to be renewed by the caller.
void TBaseAdressenZuord::Set_ADRSUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRANREDE() const { return GetFieldText(FFldADRANREDE, "ADRANREDE"); }
void TBaseAdressenZuord::Set_ADRANREDE(const QString &value)
{
    SetFieldText(FFldADRANREDE, "ADRANREDE", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRTITEL() const { return GetFieldText(FFldADRTITEL, "ADRTITEL"); }
void TBaseAdressenZuord::Set_ADRTITEL(const QString &value)
{
    SetFieldText(FFldADRTITEL, "ADRTITEL", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRVORNAME() const { return GetFieldText(FFldADRVORNAME, "ADRVORNAME"); }
// Does not renew clcADRVORNAMENAME, which holds its own text.
void TBaseAdressenZuord::Set_ADRVORNAME(const QString &value)
{
    SetFieldText(FFldADRVORNAME, "ADRVORNAME", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRNAME() const { return GetFieldText(FFldADRNAME, "ADRNAME"); }
// As for the first name: a display that uses the clc column keeps the old text until that is set
// as well.
void TBaseAdressenZuord::Set_ADRNAME(const QString &value) { SetFieldText(FFldADRNAME, "ADRNAME", value, KeepEmpty); }
QString TBaseAdressenZuord::Get_ADRNAME2() const { return GetFieldText(FFldADRNAME2, "ADRNAME2"); }
void TBaseAdressenZuord::Set_ADRNAME2(const QString &value)
{
    SetFieldText(FFldADRNAME2, "ADRNAME2", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRNAME3() const { return GetFieldText(FFldADRNAME3, "ADRNAME3"); }
void TBaseAdressenZuord::Set_ADRNAME3(const QString &value)
{
    SetFieldText(FFldADRNAME3, "ADRNAME3", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRSTRASSE() const { return GetFieldText(FFldADRSTRASSE, "ADRSTRASSE"); }
void TBaseAdressenZuord::Set_ADRSTRASSE(const QString &value)
{
    SetFieldText(FFldADRSTRASSE, "ADRSTRASSE", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRLAND() const { return GetFieldText(FFldADRLAND, "ADRLAND"); }
// One of the three place columns with NullIfEmpty. clcADRLPLZORT is not rebuilt from them here.
void TBaseAdressenZuord::Set_ADRLAND(const QString &value)
{
    SetFieldText(FFldADRLAND, "ADRLAND", value, NullIfEmpty);
}
QString TBaseAdressenZuord::Get_ADRPLZ() const { return GetFieldText(FFldADRPLZ, "ADRPLZ"); }
// Text with leading zeros kept. An empty one is asked to become NULL.
void TBaseAdressenZuord::Set_ADRPLZ(const QString &value) { SetFieldText(FFldADRPLZ, "ADRPLZ", value, NullIfEmpty); }
QString TBaseAdressenZuord::Get_ADRORT() const { return GetFieldText(FFldADRORT, "ADRORT"); }
// The place, third in the group. All three have to be cleared to empty the whole.
void TBaseAdressenZuord::Set_ADRORT(const QString &value) { SetFieldText(FFldADRORT, "ADRORT", value, NullIfEmpty); }
QString TBaseAdressenZuord::Get_ADRTELEFON1() const { return GetFieldText(FFldADRTELEFON1, "ADRTELEFON1"); }
// Stores the number only, without the match text.
void TBaseAdressenZuord::Set_ADRTELEFON1(const QString &value)
{
    SetFieldText(FFldADRTELEFON1, "ADRTELEFON1", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRTELEFON2() const { return GetFieldText(FFldADRTELEFON2, "ADRTELEFON2"); }
void TBaseAdressenZuord::Set_ADRTELEFON2(const QString &value)
{
    SetFieldText(FFldADRTELEFON2, "ADRTELEFON2", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRTELEFON3() const { return GetFieldText(FFldADRTELEFON3, "ADRTELEFON3"); }
void TBaseAdressenZuord::Set_ADRTELEFON3(const QString &value)
{
    SetFieldText(FFldADRTELEFON3, "ADRTELEFON3", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRFAX() const { return GetFieldText(FFldADRFAX, "ADRFAX"); }
void TBaseAdressenZuord::Set_ADRFAX(const QString &value) { SetFieldText(FFldADRFAX, "ADRFAX", value, KeepEmpty); }
QString TBaseAdressenZuord::Get_ADRTELEFONMATCHCODE() const
{
    return GetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE");
}
// The form used for matching. Reader and writer have to strip the same characters from a number
// for a match to be found.
void TBaseAdressenZuord::Set_ADRTELEFONMATCHCODE(const QString &value)
{
    SetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADREMAIL() const { return GetFieldText(FFldADREMAIL, "ADREMAIL"); }
// The address's e-mail, without a check of its form and with an empty string kept.
void TBaseAdressenZuord::Set_ADREMAIL(const QString &value)
{
    SetFieldText(FFldADREMAIL, "ADREMAIL", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRINTERNET() const { return GetFieldText(FFldADRINTERNET, "ADRINTERNET"); }
void TBaseAdressenZuord::Set_ADRINTERNET(const QString &value)
{
    SetFieldText(FFldADRINTERNET, "ADRINTERNET", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRBRIEFANREDE() const { return GetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE"); }
// Finished greeting of the address, independent of ADRANREDE and ADRNAME.
void TBaseAdressenZuord::Set_ADRBRIEFANREDE(const QString &value)
{
    SetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRGRUPPE() const { return GetFieldText(FFldADRGRUPPE, "ADRGRUPPE"); }
void TBaseAdressenZuord::Set_ADRGRUPPE(const QString &value)
{
    SetFieldText(FFldADRGRUPPE, "ADRGRUPPE", value, KeepEmpty);
}
QDateTime TBaseAdressenZuord::Get_ADRLETZTERECHNUNG() const
{
    return GetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG");
}
// Date without a flag for empty values, as for the other dates of the class.
void TBaseAdressenZuord::Set_ADRLETZTERECHNUNG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG", value);
}
QDateTime TBaseAdressenZuord::Get_ADRLETZTERKONTAKT() const
{
    return GetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT");
}
void TBaseAdressenZuord::Set_ADRLETZTERKONTAKT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT", value);
}
QDateTime TBaseAdressenZuord::Get_ADRVORLAGEAM() const { return GetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM"); }
// Day on which the address is to come up again; it says nothing about the target of the link.
void TBaseAdressenZuord::Set_ADRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM", value);
}
QString TBaseAdressenZuord::Get_ADRVORLAGEFUER() const { return GetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER"); }
// Passes NullIfEmpty, so that an address assigned to nobody has NULL in this column.
void TBaseAdressenZuord::Set_ADRVORLAGEFUER(const QString &value)
{
    SetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER", value, NullIfEmpty);
}
QDateTime TBaseAdressenZuord::Get_ADRGEBURTSTAG() const
{
    return GetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG");
}
void TBaseAdressenZuord::Set_ADRGEBURTSTAG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG", value);
}
QString TBaseAdressenZuord::Get_ADRSTEUERINKL() const { return GetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL"); }
// String value as in the other address parts, not a bool.
void TBaseAdressenZuord::Set_ADRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRPREISGRUPPE() const { return GetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE"); }
void TBaseAdressenZuord::Set_ADRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE", value, KeepEmpty);
}
bool TBaseAdressenZuord::Get_ADRBANKEINZUG() const { return GetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG"); }
// Set through the JN helper; the caller never handles the stored characters.
void TBaseAdressenZuord::Set_ADRBANKEINZUG(bool value) { SetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG", value); }
int TBaseAdressenZuord::Get_ADRZAHLUNGIN() const { return GetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN"); }
void TBaseAdressenZuord::Set_ADRZAHLUNGIN(int value)
{
    SetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
// The rate as a decimal. It belongs to the address, so changing it from a link affects the address
// for its other links too.
void TBaseAdressenZuord::Set_ADRSKONTO(const TBcd &value)
{
    SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty);
}
int TBaseAdressenZuord::Get_ADRSKONTOTAGE() const { return GetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE"); }
void TBaseAdressenZuord::Set_ADRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE", value, KeepEmpty);
}
int TBaseAdressenZuord::Get_ADRMAHNTAGE1() const { return GetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1"); }
// Day counts 1 to 4 as four independent ints, all with KeepEmpty.
void TBaseAdressenZuord::Set_ADRMAHNTAGE1(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1", value, KeepEmpty);
}
int TBaseAdressenZuord::Get_ADRMAHNTAGE2() const { return GetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2"); }
void TBaseAdressenZuord::Set_ADRMAHNTAGE2(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2", value, KeepEmpty);
}
int TBaseAdressenZuord::Get_ADRMAHNTAGE3() const { return GetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3"); }
void TBaseAdressenZuord::Set_ADRMAHNTAGE3(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3", value, KeepEmpty);
}
int TBaseAdressenZuord::Get_ADRMAHNTAGE4() const { return GetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4"); }
void TBaseAdressenZuord::Set_ADRMAHNTAGE4(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4", value, KeepEmpty);
}
bool TBaseAdressenZuord::Get_ADRMAHNSPERRE() const { return GetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE"); }
// The flag is separate from the day counts, which remain stored.
void TBaseAdressenZuord::Set_ADRMAHNSPERRE(bool value) { SetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE", value); }
bool TBaseAdressenZuord::Get_ADRAUFTRAGSSPERRE() const
{
    return GetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE");
}
// Has to be asked by the code that creates orders; the link does not enforce it.
void TBaseAdressenZuord::Set_ADRAUFTRAGSSPERRE(bool value)
{
    SetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE", value);
}
bool TBaseAdressenZuord::Get_ADRSERIENBRIEFSPERRE() const
{
    return GetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE");
}
void TBaseAdressenZuord::Set_ADRSERIENBRIEFSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE", value);
}
bool TBaseAdressenZuord::Get_ADRSERIENEMAILSPERRE() const
{
    return GetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE");
}
void TBaseAdressenZuord::Set_ADRSERIENEMAILSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE", value);
}
TBcd TBaseAdressenZuord::Get_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
// Total of the address, replaced by each call. Several links to one address show the same amount.
void TBaseAdressenZuord::Set_ADRUMSATZ(const TBcd &value)
{
    SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRBANK() const { return GetFieldText(FFldADRBANK, "ADRBANK"); }
void TBaseAdressenZuord::Set_ADRBANK(const QString &value) { SetFieldText(FFldADRBANK, "ADRBANK", value, KeepEmpty); }
QString TBaseAdressenZuord::Get_ADRBLZ() const { return GetFieldText(FFldADRBLZ, "ADRBLZ"); }
void TBaseAdressenZuord::Set_ADRBLZ(const QString &value) { SetFieldText(FFldADRBLZ, "ADRBLZ", value, KeepEmpty); }
QString TBaseAdressenZuord::Get_ADRBANKKTONR() const { return GetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR"); }
// The bank columns of this class are ADRBANK, ADRBLZ, this one, ADRBIC and ADRIBAN. There is no
// column for the account holder, so the name has to come from the address itself.
void TBaseAdressenZuord::Set_ADRBANKKTONR(const QString &value)
{
    SetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR", value, KeepEmpty);
}
int TBaseAdressenZuord::Get_ADRVERTRETERLFDNR() const
{
    return GetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR");
}
// Reference with NullIfEmpty, like ADRESSENLFDNR and ZIELLFDNR at the top of this class.
void TBaseAdressenZuord::Set_ADRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR", value, NullIfEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
void TBaseAdressenZuord::Set_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRFREIFELD1() const { return GetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1"); }
// Ten free texts of the address again, with KeepEmpty throughout.
void TBaseAdressenZuord::Set_ADRFREIFELD1(const QString &value)
{
    SetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRFREIFELD2() const { return GetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2"); }
void TBaseAdressenZuord::Set_ADRFREIFELD2(const QString &value)
{
    SetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRFREIFELD3() const { return GetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3"); }
void TBaseAdressenZuord::Set_ADRFREIFELD3(const QString &value)
{
    SetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRFREIFELD4() const { return GetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4"); }
void TBaseAdressenZuord::Set_ADRFREIFELD4(const QString &value)
{
    SetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRFREIFELD5() const { return GetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5"); }
void TBaseAdressenZuord::Set_ADRFREIFELD5(const QString &value)
{
    SetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRFREIFELD6() const { return GetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6"); }
// One text among ten. Its meaning is fixed by the users of the address and not by this class.
void TBaseAdressenZuord::Set_ADRFREIFELD6(const QString &value)
{
    SetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRFREIFELD7() const { return GetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7"); }
void TBaseAdressenZuord::Set_ADRFREIFELD7(const QString &value)
{
    SetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRFREIFELD8() const { return GetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8"); }
void TBaseAdressenZuord::Set_ADRFREIFELD8(const QString &value)
{
    SetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRFREIFELD9() const { return GetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9"); }
void TBaseAdressenZuord::Set_ADRFREIFELD9(const QString &value)
{
    SetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRFREIFELD10() const { return GetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10"); }
// Tenth and last text; it sorts next to ADRFREIFELD1 by name.
void TBaseAdressenZuord::Set_ADRFREIFELD10(const QString &value)
{
    SetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRUSTIDNR() const { return GetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR"); }
void TBaseAdressenZuord::Set_ADRUSTIDNR(const QString &value)
{
    SetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRSTEUERNUMMER() const
{
    return GetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER");
}
// Text to preserve separators. ADRUSTIDNR is set by its own call.
void TBaseAdressenZuord::Set_ADRSTEUERNUMMER(const QString &value)
{
    SetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
// The general rate, stored next to ten group rates which do not replace it when set.
void TBaseAdressenZuord::Set_ADRRABATT(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
// Rates 1 to 10 follow the same scheme as in the other address parts, so they can be copied from
// one class to another number by number.
void TBaseAdressenZuord::Set_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseAdressenZuord::Set_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseAdressenZuord::Set_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseAdressenZuord::Set_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
void TBaseAdressenZuord::Set_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
// A value for this rate only. A caller that raises all rates has to make ten calls.
void TBaseAdressenZuord::Set_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseAdressenZuord::Set_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseAdressenZuord::Set_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseAdressenZuord::Set_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
// The tenth rate, with both digits in the member and in the string.
void TBaseAdressenZuord::Set_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRZAHLWEISE() const { return GetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE"); }
void TBaseAdressenZuord::Set_ADRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRZAHLBEDINGUNGEN() const
{
    return GetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN");
}
// Wording for print, kept apart from the numbers it may describe.
void TBaseAdressenZuord::Set_ADRZAHLBEDINGUNGEN(const QString &value)
{
    SetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRLIEFERART() const { return GetFieldText(FFldADRLIEFERART, "ADRLIEFERART"); }
void TBaseAdressenZuord::Set_ADRLIEFERART(const QString &value)
{
    SetFieldText(FFldADRLIEFERART, "ADRLIEFERART", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRGEHAELTERANZAHL() const
{
    return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL");
}
// Begins the personnel figures, which are decimals in each class that has them.
void TBaseAdressenZuord::Set_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRGEHALTPROMONAT() const
{
    return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT");
}
void TBaseAdressenZuord::Set_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
// Amount per hour; the sum for a month has its own column.
void TBaseAdressenZuord::Set_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRWOCHENSTUNDEN() const
{
    return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN");
}
void TBaseAdressenZuord::Set_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRURLAUBSTAGEIST() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST");
}
// Total of days taken. To add a day, read the value, add 1 and write it back.
void TBaseAdressenZuord::Set_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRURLAUBSTAGESOLL() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL");
}
// Days due in the same unit as IST, so that the two can be subtracted.
void TBaseAdressenZuord::Set_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRKRANKHEITSTAGE() const
{
    return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE");
}
void TBaseAdressenZuord::Set_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
QDateTime TBaseAdressenZuord::Get_ADRAUSTRITT() const { return GetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT"); }
// Date only by convention; the time part of the QDateTime goes along.
void TBaseAdressenZuord::Set_ADRAUSTRITT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT", value);
}
TBcd TBaseAdressenZuord::Get_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseAdressenZuord::Set_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
QString TBaseAdressenZuord::Get_ADRGEBIET() const { return GetFieldText(FFldADRGEBIET, "ADRGEBIET"); }
void TBaseAdressenZuord::Set_ADRGEBIET(const QString &value)
{
    SetFieldText(FFldADRGEBIET, "ADRGEBIET", value, KeepEmpty);
}
bool TBaseAdressenZuord::Get_ADRSTEUERAUSWEISEN() const
{
    return GetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN");
}
// Bool, through the same helper as the blocking flags.
void TBaseAdressenZuord::Set_ADRSTEUERAUSWEISEN(bool value)
{
    SetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN", value);
}
QString TBaseAdressenZuord::Get_ADRPROVISIONSBASIS() const
{
    return GetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS");
}
void TBaseAdressenZuord::Set_ADRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRABRECHNUNGSART() const
{
    return GetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART");
}
// Free string for the way of settlement. Compare it exactly as stored.
void TBaseAdressenZuord::Set_ADRABRECHNUNGSART(const QString &value)
{
    SetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADREIGENEKDNR() const { return GetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR"); }
void TBaseAdressenZuord::Set_ADREIGENEKDNR(const QString &value)
{
    SetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
// Minimum as a decimal amount; the surcharge below is stored on its own.
void TBaseAdressenZuord::Set_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseAdressenZuord::Get_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
void TBaseAdressenZuord::Set_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_ADRBEMERKUNG() const { return GetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG"); }
void TBaseAdressenZuord::Set_ADRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseAdressenZuord::Get_ADRGEAENDERTAM() const
{
    return GetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM");
}
// Stamp of the address. The link itself has ANGELEGTAM only, bound without an accessor pair in
// this list.
void TBaseAdressenZuord::Set_ADRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM", value);
}
QString TBaseAdressenZuord::Get_ADRGEAENDERTVON() const
{
    return GetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON");
}
void TBaseAdressenZuord::Set_ADRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON", value, KeepEmpty);
}
QDateTime TBaseAdressenZuord::Get_ADRANGELEGTAM() const
{
    return GetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM");
}
// Creation of the address, whereas ANGELEGTAM without the prefix is the creation of the link.
void TBaseAdressenZuord::Set_ADRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM", value);
}
QString TBaseAdressenZuord::Get_ADRANGELEGTVON() const { return GetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON"); }
void TBaseAdressenZuord::Set_ADRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON", value, KeepEmpty);
}
QDateTime TBaseAdressenZuord::Get_ADRSERIENEMAILLETZTE() const
{
    return GetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE");
}
// Written per address. A mailing that goes out by way of the links may meet the same address twice
// and should write it once.
void TBaseAdressenZuord::Set_ADRSERIENEMAILLETZTE(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE", value);
}
QDateTime TBaseAdressenZuord::Get_ADRSERIENBRIEFLETZTER() const
{
    return GetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER");
}
void TBaseAdressenZuord::Set_ADRSERIENBRIEFLETZTER(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER", value);
}
QString TBaseAdressenZuord::Get_ADRMARK() const { return GetFieldText(FFldADRMARK, "ADRMARK"); }
void TBaseAdressenZuord::Set_ADRMARK(const QString &value) { SetFieldText(FFldADRMARK, "ADRMARK", value, KeepEmpty); }
QByteArray TBaseAdressenZuord::Get_ADRBILD() const { return GetFieldBlob(FFldADRBILD, "ADRBILD"); }
// The picture as bytes, unchanged. An empty QByteArray is passed on like a full one.
void TBaseAdressenZuord::Set_ADRBILD(const QByteArray &value) { SetFieldBlob(FFldADRBILD, "ADRBILD", value); }
QString TBaseAdressenZuord::Get_ADRBIC() const { return GetFieldText(FFldADRBIC, "ADRBIC"); }
void TBaseAdressenZuord::Set_ADRBIC(const QString &value) { SetFieldText(FFldADRBIC, "ADRBIC", value, KeepEmpty); }
QString TBaseAdressenZuord::Get_ADRIBAN() const { return GetFieldText(FFldADRIBAN, "ADRIBAN"); }
// Account number as text without normalising.
void TBaseAdressenZuord::Set_ADRIBAN(const QString &value) { SetFieldText(FFldADRIBAN, "ADRIBAN", value, KeepEmpty); }
QString TBaseAdressenZuord::Get_clcADRVORNAMENAME() const
{
    return GetFieldText(FFldclcADRVORNAMENAME, "clcADRVORNAMENAME");
}
// Sets the combined name in its own field. The prefix stands behind clc, so the string is
// clcADRVORNAMENAME and not ADRclcVORNAMENAME.
void TBaseAdressenZuord::Set_clcADRVORNAMENAME(const QString &value)
{
    SetFieldText(FFldclcADRVORNAMENAME, "clcADRVORNAMENAME", value, KeepEmpty);
}
QString TBaseAdressenZuord::Get_clcADRLPLZORT() const { return GetFieldText(FFldclcADRLPLZORT, "clcADRLPLZORT"); }
// The same for the place. ADRLAND, ADRPLZ and ADRORT keep their values.
void TBaseAdressenZuord::Set_clcADRLPLZORT(const QString &value)
{
    SetFieldText(FFldclcADRLPLZORT, "clcADRLPLZORT", value, KeepEmpty);
}

// ---- TBaseAufgabenZuord -------------------------------------------------------------------------

void TBaseAufgabenZuord::CreateFields()
{
    // A link from a task to a target, built like TBaseAdressenZuord with AUFGABENLFDNR in place of
    // ADRESSENLFDNR. The columns with ED are those of the joined event record and correspond to
    // the list of TBaseEventDetails, in the same order. EDFREIFELD2 stands before EDFREIFELD1,
    // which does no harm because each slot is bound by name and not by position. clcEDSTATUS
    // closes the list.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"AUFGABENLFDNR", &FFldAUFGABENLFDNR},
        {"ZIELLFDNR", &FFldZIELLFDNR},
        {"ZIELTYP", &FFldZIELTYP},
        {"MASTER", &FFldMASTER},
        {"TEXT", &FFldTEXT},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"EDLFDNR", &FFldEDLFDNR},
        {"EDEVENTID", &FFldEDEVENTID},
        {"EDRESOURCEID", &FFldEDRESOURCEID},
        {"EDSUBJECT", &FFldEDSUBJECT},
        {"EDLOCATION", &FFldEDLOCATION},
        {"EDSTARTDATE", &FFldEDSTARTDATE},
        {"EDSTARTTIME", &FFldEDSTARTTIME},
        {"EDENDDATE", &FFldEDENDDATE},
        {"EDENDTIME", &FFldEDENDTIME},
        {"EDDUEDATE", &FFldEDDUEDATE},
        {"EDPRIVATE", &FFldEDPRIVATE},
        {"EDCREATEDBY", &FFldEDCREATEDBY},
        {"EDCREATEDON", &FFldEDCREATEDON},
        {"EDOWNEDBY", &FFldEDOWNEDBY},
        {"EDPERCENTCOMPLETE", &FFldEDPERCENTCOMPLETE},
        {"EDSTATUS", &FFldEDSTATUS},
        {"EDEVENTTYPENAME", &FFldEDEVENTTYPENAME},
        {"EDCONTACT", &FFldEDCONTACT},
        {"EDBACKCOLOR", &FFldEDBACKCOLOR},
        {"EDFONTCOLOR", &FFldEDFONTCOLOR},
        {"EDFONTSTYLE", &FFldEDFONTSTYLE},
        {"EDFONTSIZE", &FFldEDFONTSIZE},
        {"EDPRIORITY", &FFldEDPRIORITY},
        {"EDICONINDEX", &FFldEDICONINDEX},
        {"EDEVENTKIND", &FFldEDEVENTKIND},
        {"EDALARMFILENAME", &FFldEDALARMFILENAME},
        {"EDDONE", &FFldEDDONE},
        {"EDALARMLEADINDEX", &FFldEDALARMLEADINDEX},
        {"EDREMINDER", &FFldEDREMINDER},
        {"EDREMINDERTIME", &FFldEDREMINDERTIME},
        {"EDREMINDERDATE", &FFldEDREMINDERDATE},
        {"EDSHOWTIMEAS", &FFldEDSHOWTIMEAS},
        {"EDCATEGORYINDEX", &FFldEDCATEGORYINDEX},
        {"EDALLDAY", &FFldEDALLDAY},
        {"EDRECURRENCEID", &FFldEDRECURRENCEID},
        {"EDEXCEPTIONFIELDS", &FFldEDEXCEPTIONFIELDS},
        {"EDSHAREID", &FFldEDSHAREID},
        {"EDATTACHMENTS", &FFldEDATTACHMENTS},
        {"EDEVENTCODE", &FFldEDEVENTCODE},
        {"EDEXCLUSIVE", &FFldEDEXCLUSIVE},
        {"EDISMASTERRECUREVENT", &FFldEDISMASTERRECUREVENT},
        {"EDSTARTDATETIME", &FFldEDSTARTDATETIME},
        {"EDENDDATETIME", &FFldEDENDDATETIME},
        {"EDISHOLIDAY", &FFldEDISHOLIDAY},
        {"EDREADONLY", &FFldEDREADONLY},
        {"EDVISIBLE", &FFldEDVISIBLE},
        {"EDPLAYALARMFILE", &FFldEDPLAYALARMFILE},
        {"EDRUNFILENAME", &FFldEDRUNFILENAME},
        {"EDNOTESBACKCOLOR", &FFldEDNOTESBACKCOLOR},
        {"EDDURATIONMINUTES", &FFldEDDURATIONMINUTES},
        {"EDCONTACTID", &FFldEDCONTACTID},
        {"EDNOTES", &FFldEDNOTES},
        {"EDMULTIAPPTID", &FFldEDMULTIAPPTID},
        {"EDCHANGEDBY", &FFldEDCHANGEDBY},
        {"EDCHANGEDON", &FFldEDCHANGEDON},
        {"EDAP", &FFldEDAP},
        {"EDFREIFELD2", &FFldEDFREIFELD2},
        {"EDFREIFELD1", &FFldEDFREIFELD1},
        {"EDFREIFELD3", &FFldEDFREIFELD3},
        {"EDNAME", &FFldEDNAME},
        {"EDCATEGORY", &FFldEDCATEGORY},
        {"clcEDSTATUS", &FFldclcEDSTATUS},
    };
    // Apart from the class name this call is the same as in TBaseTerminezuord, whose list differs
    // in the second entry only. A change to the ED columns has to be made in both.
    CreateTableFields(QStringLiteral("TBaseAufgabenZuord"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseAufgabenZuord::Get_AUFGABENLFDNR() const { return GetFieldInteger(FFldAUFGABENLFDNR, "AUFGABENLFDNR"); }
// The task side of the link. KeepEmpty is passed, other than for ADRESSENLFDNR in
// TBaseAdressenZuord.
void TBaseAufgabenZuord::Set_AUFGABENLFDNR(int value)
{
    SetFieldInteger(FFldAUFGABENLFDNR, "AUFGABENLFDNR", value, KeepEmpty);
}
int TBaseAufgabenZuord::Get_ZIELLFDNR() const { return GetFieldInteger(FFldZIELLFDNR, "ZIELLFDNR"); }
// Key of the target, meaningful only with ZIELTYP. It passes KeepEmpty here, so an absent target
// is not marked by NULL as in the address links.
void TBaseAufgabenZuord::Set_ZIELLFDNR(int value) { SetFieldInteger(FFldZIELLFDNR, "ZIELLFDNR", value, KeepEmpty); }
int TBaseAufgabenZuord::Get_ZIELTYP() const { return GetFieldInteger(FFldZIELTYP, "ZIELTYP"); }
// Kind of the target as an int. Write it together with ZIELLFDNR, otherwise the key would be
// looked up in the wrong table.
void TBaseAufgabenZuord::Set_ZIELTYP(int value) { SetFieldInteger(FFldZIELTYP, "ZIELTYP", value, KeepEmpty); }
int TBaseAufgabenZuord::Get_MASTER() const { return GetFieldInteger(FFldMASTER, "MASTER"); }
// An int with no check for a second master among the links of the same target.
void TBaseAufgabenZuord::Set_MASTER(int value) { SetFieldInteger(FFldMASTER, "MASTER", value, KeepEmpty); }
QString TBaseAufgabenZuord::Get_TEXT() const { return GetFieldText(FFldTEXT, "TEXT"); }
// Text of the link. The subject and the notes of the task are EDSUBJECT and EDNOTES.
void TBaseAufgabenZuord::Set_TEXT(const QString &value) { SetFieldText(FFldTEXT, "TEXT", value, KeepEmpty); }
int TBaseAufgabenZuord::Get_EDLFDNR() const { return GetFieldInteger(FFldEDLFDNR, "EDLFDNR"); }
// Key of the joined event record. The link column is AUFGABENLFDNR, and setting one does not
// adjust the other.
void TBaseAufgabenZuord::Set_EDLFDNR(int value) { SetFieldInteger(FFldEDLFDNR, "EDLFDNR", value, KeepEmpty); }
QString TBaseAufgabenZuord::Get_EDEVENTID() const { return GetFieldText(FFldEDEVENTID, "EDEVENTID"); }
// A text identifier beside the numeric EDLFDNR. Uniqueness is not tested by the setter.
void TBaseAufgabenZuord::Set_EDEVENTID(const QString &value)
{
    SetFieldText(FFldEDEVENTID, "EDEVENTID", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDRESOURCEID() const { return GetFieldText(FFldEDRESOURCEID, "EDRESOURCEID"); }
// The one text column of this class that passes NullIfEmpty. RESOURCEID in TBaseEventDetails does
// the same, so an event without a resource has NULL whichever class wrote it.
void TBaseAufgabenZuord::Set_EDRESOURCEID(const QString &value)
{
    SetFieldText(FFldEDRESOURCEID, "EDRESOURCEID", value, NullIfEmpty);
}
QString TBaseAufgabenZuord::Get_EDSUBJECT() const { return GetFieldText(FFldEDSUBJECT, "EDSUBJECT"); }
// The heading of the task, stored as given and kept even when empty.
void TBaseAufgabenZuord::Set_EDSUBJECT(const QString &value)
{
    SetFieldText(FFldEDSUBJECT, "EDSUBJECT", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDLOCATION() const { return GetFieldText(FFldEDLOCATION, "EDLOCATION"); }
void TBaseAufgabenZuord::Set_EDLOCATION(const QString &value)
{
    SetFieldText(FFldEDLOCATION, "EDLOCATION", value, KeepEmpty);
}
QDateTime TBaseAufgabenZuord::Get_EDSTARTDATE() const { return GetFieldDateTime(FFldEDSTARTDATE, "EDSTARTDATE"); }
// The start is held three ways: EDSTARTDATE as a date-time, EDSTARTTIME as text and
// EDSTARTDATETIME as a date-time. Each setter writes its own column, so moving a task means
// updating all three.
void TBaseAufgabenZuord::Set_EDSTARTDATE(const QDateTime &value)
{
    SetFieldDateTime(FFldEDSTARTDATE, "EDSTARTDATE", value);
}
QString TBaseAufgabenZuord::Get_EDSTARTTIME() const { return GetFieldText(FFldEDSTARTTIME, "EDSTARTTIME"); }
// The time of day as text and not as a QTime. The format is the caller's affair, and the reader
// has to parse it with the same one.
void TBaseAufgabenZuord::Set_EDSTARTTIME(const QString &value)
{
    SetFieldText(FFldEDSTARTTIME, "EDSTARTTIME", value, KeepEmpty);
}
QDateTime TBaseAufgabenZuord::Get_EDENDDATE() const { return GetFieldDateTime(FFldEDENDDATE, "EDENDDATE"); }
// End of the task as a date. It is not compared with the start, so an end before the start is
// passed on.
void TBaseAufgabenZuord::Set_EDENDDATE(const QDateTime &value)
{
    SetFieldDateTime(FFldEDENDDATE, "EDENDDATE", value);
}
QString TBaseAufgabenZuord::Get_EDENDTIME() const { return GetFieldText(FFldEDENDTIME, "EDENDTIME"); }
// Text like EDSTARTTIME. Comparing two such times as strings works only if the hours have two
// digits: "09:00" is before "10:00", but "9:00" is not.
void TBaseAufgabenZuord::Set_EDENDTIME(const QString &value)
{
    SetFieldText(FFldEDENDTIME, "EDENDTIME", value, KeepEmpty);
}
QDateTime TBaseAufgabenZuord::Get_EDDUEDATE() const { return GetFieldDateTime(FFldEDDUEDATE, "EDDUEDATE"); }
// The due date is a column of its own beside the end date, and neither setter changes the other.
void TBaseAufgabenZuord::Set_EDDUEDATE(const QDateTime &value)
{
    SetFieldDateTime(FFldEDDUEDATE, "EDDUEDATE", value);
}
QString TBaseAufgabenZuord::Get_EDPRIVATE() const { return GetFieldText(FFldEDPRIVATE, "EDPRIVATE"); }
// Text, although the name suggests a yes or no. The ED columns use no JN helper at all, so flags
// such as EDPRIVATE, EDDONE or EDALLDAY are read and written as strings.
void TBaseAufgabenZuord::Set_EDPRIVATE(const QString &value)
{
    SetFieldText(FFldEDPRIVATE, "EDPRIVATE", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDCREATEDBY() const { return GetFieldText(FFldEDCREATEDBY, "EDCREATEDBY"); }
// User who created the event, as text. It is not filled in automatically here.
void TBaseAufgabenZuord::Set_EDCREATEDBY(const QString &value)
{
    SetFieldText(FFldEDCREATEDBY, "EDCREATEDBY", value, KeepEmpty);
}
QDateTime TBaseAufgabenZuord::Get_EDCREATEDON() const { return GetFieldDateTime(FFldEDCREATEDON, "EDCREATEDON"); }
// Creation time, to be written together with EDCREATEDBY.
void TBaseAufgabenZuord::Set_EDCREATEDON(const QDateTime &value)
{
    SetFieldDateTime(FFldEDCREATEDON, "EDCREATEDON", value);
}
QString TBaseAufgabenZuord::Get_EDOWNEDBY() const { return GetFieldText(FFldEDOWNEDBY, "EDOWNEDBY"); }
// The owner may be someone other than the creator; the two texts are independent.
void TBaseAufgabenZuord::Set_EDOWNEDBY(const QString &value)
{
    SetFieldText(FFldEDOWNEDBY, "EDOWNEDBY", value, KeepEmpty);
}
TBcd TBaseAufgabenZuord::Get_EDPERCENTCOMPLETE() const
{
    return GetFieldBcd(FFldEDPERCENTCOMPLETE, "EDPERCENTCOMPLETE");
}
// A decimal, and no range is enforced. 100 does not set EDDONE or EDSTATUS, so a caller that
// completes a task has to write those as well.
void TBaseAufgabenZuord::Set_EDPERCENTCOMPLETE(const TBcd &value)
{
    SetFieldBcd(FFldEDPERCENTCOMPLETE, "EDPERCENTCOMPLETE", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDSTATUS() const { return GetFieldText(FFldEDSTATUS, "EDSTATUS"); }
// The stored status as text. clcEDSTATUS is a separate field and is not changed by this call.
void TBaseAufgabenZuord::Set_EDSTATUS(const QString &value)
{
    SetFieldText(FFldEDSTATUS, "EDSTATUS", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDEVENTTYPENAME() const
{
    return GetFieldText(FFldEDEVENTTYPENAME, "EDEVENTTYPENAME");
}
// Name of the event type as text, in addition to the int in EDEVENTKIND. They are not derived from
// one another.
void TBaseAufgabenZuord::Set_EDEVENTTYPENAME(const QString &value)
{
    SetFieldText(FFldEDEVENTTYPENAME, "EDEVENTTYPENAME", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDCONTACT() const { return GetFieldText(FFldEDCONTACT, "EDCONTACT"); }
// Text for the contact. EDCONTACTID holds an identifier in a column of its own.
void TBaseAufgabenZuord::Set_EDCONTACT(const QString &value)
{
    SetFieldText(FFldEDCONTACT, "EDCONTACT", value, KeepEmpty);
}
int TBaseAufgabenZuord::Get_EDBACKCOLOR() const { return GetFieldInteger(FFldEDBACKCOLOR, "EDBACKCOLOR"); }
// A colour as a plain int with KeepEmpty, so 0 is kept as a value. The order of the colour parts
// in the number is not fixed here.
void TBaseAufgabenZuord::Set_EDBACKCOLOR(int value)
{
    SetFieldInteger(FFldEDBACKCOLOR, "EDBACKCOLOR", value, KeepEmpty);
}
int TBaseAufgabenZuord::Get_EDFONTCOLOR() const { return GetFieldInteger(FFldEDFONTCOLOR, "EDFONTCOLOR"); }
// Text colour, separate from the background. Choosing one that can be read on EDBACKCOLOR is left
// to the caller.
void TBaseAufgabenZuord::Set_EDFONTCOLOR(int value)
{
    SetFieldInteger(FFldEDFONTCOLOR, "EDFONTCOLOR", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDFONTSTYLE() const { return GetFieldText(FFldEDFONTSTYLE, "EDFONTSTYLE"); }
// A string, while size and colour of the font are ints.
void TBaseAufgabenZuord::Set_EDFONTSTYLE(const QString &value)
{
    SetFieldText(FFldEDFONTSTYLE, "EDFONTSTYLE", value, KeepEmpty);
}
int TBaseAufgabenZuord::Get_EDFONTSIZE() const { return GetFieldInteger(FFldEDFONTSIZE, "EDFONTSIZE"); }
// Any int is accepted, including 0 and negative numbers, so the drawing code has to guard against
// them.
void TBaseAufgabenZuord::Set_EDFONTSIZE(int value)
{
    SetFieldInteger(FFldEDFONTSIZE, "EDFONTSIZE", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDPRIORITY() const { return GetFieldText(FFldEDPRIORITY, "EDPRIORITY"); }
// The priority is text here. PRIORITAET in TBaseKontakte is an int, so the two cannot be compared
// directly.
void TBaseAufgabenZuord::Set_EDPRIORITY(const QString &value)
{
    SetFieldText(FFldEDPRIORITY, "EDPRIORITY", value, KeepEmpty);
}
int TBaseAufgabenZuord::Get_EDICONINDEX() const { return GetFieldInteger(FFldEDICONINDEX, "EDICONINDEX"); }
// Position in a list of icons. The setter does not know the length of that list and passes on any
// number.
void TBaseAufgabenZuord::Set_EDICONINDEX(int value)
{
    SetFieldInteger(FFldEDICONINDEX, "EDICONINDEX", value, KeepEmpty);
}
int TBaseAufgabenZuord::Get_EDEVENTKIND() const { return GetFieldInteger(FFldEDEVENTKIND, "EDEVENTKIND"); }
// Numeric kind of the event beside the text in EDEVENTTYPENAME.
void TBaseAufgabenZuord::Set_EDEVENTKIND(int value)
{
    SetFieldInteger(FFldEDEVENTKIND, "EDEVENTKIND", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDALARMFILENAME() const
{
    return GetFieldText(FFldEDALARMFILENAME, "EDALARMFILENAME");
}
// Path or name of a sound as text; whether the file exists is not tested. EDPLAYALARMFILE is the
// switch that goes with it.
void TBaseAufgabenZuord::Set_EDALARMFILENAME(const QString &value)
{
    SetFieldText(FFldEDALARMFILENAME, "EDALARMFILENAME", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDDONE() const { return GetFieldText(FFldEDDONE, "EDDONE"); }
// A text and not a bool. Use the same string for done that the other readers of this column
// expect.
void TBaseAufgabenZuord::Set_EDDONE(const QString &value) { SetFieldText(FFldEDDONE, "EDDONE", value, KeepEmpty); }
int TBaseAufgabenZuord::Get_EDALARMLEADINDEX() const
{
    return GetFieldInteger(FFldEDALARMLEADINDEX, "EDALARMLEADINDEX");
}
// An index and not a number of minutes, so it must not be subtracted from the start time directly.
void TBaseAufgabenZuord::Set_EDALARMLEADINDEX(int value)
{
    SetFieldInteger(FFldEDALARMLEADINDEX, "EDALARMLEADINDEX", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDREMINDER() const { return GetFieldText(FFldEDREMINDER, "EDREMINDER"); }
// Says in text form whether there is a reminder; date and time of it are in the next two columns.
void TBaseAufgabenZuord::Set_EDREMINDER(const QString &value)
{
    SetFieldText(FFldEDREMINDER, "EDREMINDER", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDREMINDERTIME() const { return GetFieldText(FFldEDREMINDERTIME, "EDREMINDERTIME"); }
// Time of day as text like EDSTARTTIME, to be combined with EDREMINDERDATE by the reader.
void TBaseAufgabenZuord::Set_EDREMINDERTIME(const QString &value)
{
    SetFieldText(FFldEDREMINDERTIME, "EDREMINDERTIME", value, KeepEmpty);
}
QDateTime TBaseAufgabenZuord::Get_EDREMINDERDATE() const
{
    return GetFieldDateTime(FFldEDREMINDERDATE, "EDREMINDERDATE");
}
// The day of the reminder. It is not moved when the start of the task changes, so the caller has
// to shift it along.
void TBaseAufgabenZuord::Set_EDREMINDERDATE(const QDateTime &value)
{
    SetFieldDateTime(FFldEDREMINDERDATE, "EDREMINDERDATE", value);
}
QString TBaseAufgabenZuord::Get_EDSHOWTIMEAS() const { return GetFieldText(FFldEDSHOWTIMEAS, "EDSHOWTIMEAS"); }
// Text value passed through unchanged, with an empty string kept.
void TBaseAufgabenZuord::Set_EDSHOWTIMEAS(const QString &value)
{
    SetFieldText(FFldEDSHOWTIMEAS, "EDSHOWTIMEAS", value, KeepEmpty);
}
int TBaseAufgabenZuord::Get_EDCATEGORYINDEX() const
{
    return GetFieldInteger(FFldEDCATEGORYINDEX, "EDCATEGORYINDEX");
}
// Index of the category; EDCATEGORY near the end holds a text. Both have to be written when the
// category changes.
void TBaseAufgabenZuord::Set_EDCATEGORYINDEX(int value)
{
    SetFieldInteger(FFldEDCATEGORYINDEX, "EDCATEGORYINDEX", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDALLDAY() const { return GetFieldText(FFldEDALLDAY, "EDALLDAY"); }
// A string flag. Setting it does not clear the times in EDSTARTTIME and EDENDTIME.
void TBaseAufgabenZuord::Set_EDALLDAY(const QString &value)
{
    SetFieldText(FFldEDALLDAY, "EDALLDAY", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDRECURRENCEID() const { return GetFieldText(FFldEDRECURRENCEID, "EDRECURRENCEID"); }
// Text that connects the events of a series. The setter writes it for this record alone and leaves
// the other events of the series as they are.
void TBaseAufgabenZuord::Set_EDRECURRENCEID(const QString &value)
{
    SetFieldText(FFldEDRECURRENCEID, "EDRECURRENCEID", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDEXCEPTIONFIELDS() const
{
    return GetFieldText(FFldEDEXCEPTIONFIELDS, "EDEXCEPTIONFIELDS");
}
// Passed on as an opaque text; its inner form is not looked at here.
void TBaseAufgabenZuord::Set_EDEXCEPTIONFIELDS(const QString &value)
{
    SetFieldText(FFldEDEXCEPTIONFIELDS, "EDEXCEPTIONFIELDS", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDSHAREID() const { return GetFieldText(FFldEDSHAREID, "EDSHAREID"); }
// An identifier as text, separate from EDEVENTID and EDRECURRENCEID.
void TBaseAufgabenZuord::Set_EDSHAREID(const QString &value)
{
    SetFieldText(FFldEDSHAREID, "EDSHAREID", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDATTACHMENTS() const { return GetFieldText(FFldEDATTACHMENTS, "EDATTACHMENTS"); }
// Text and not a blob, so it cannot take the bytes of a file.
void TBaseAufgabenZuord::Set_EDATTACHMENTS(const QString &value)
{
    SetFieldText(FFldEDATTACHMENTS, "EDATTACHMENTS", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDEVENTCODE() const { return GetFieldText(FFldEDEVENTCODE, "EDEVENTCODE"); }
// One more text column; it is independent of EDEVENTKIND and EDEVENTTYPENAME.
void TBaseAufgabenZuord::Set_EDEVENTCODE(const QString &value)
{
    SetFieldText(FFldEDEVENTCODE, "EDEVENTCODE", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDEXCLUSIVE() const { return GetFieldText(FFldEDEXCLUSIVE, "EDEXCLUSIVE"); }
// Flag held as text. Overlaps with other events are not searched for when it is set.
void TBaseAufgabenZuord::Set_EDEXCLUSIVE(const QString &value)
{
    SetFieldText(FFldEDEXCLUSIVE, "EDEXCLUSIVE", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDISMASTERRECUREVENT() const
{
    return GetFieldText(FFldEDISMASTERRECUREVENT, "EDISMASTERRECUREVENT");
}
// Tells the first record of a series from the others by a string. It belongs with EDRECURRENCEID
// and is written separately.
void TBaseAufgabenZuord::Set_EDISMASTERRECUREVENT(const QString &value)
{
    SetFieldText(FFldEDISMASTERRECUREVENT, "EDISMASTERRECUREVENT", value, KeepEmpty);
}
QDateTime TBaseAufgabenZuord::Get_EDSTARTDATETIME() const
{
    return GetFieldDateTime(FFldEDSTARTDATETIME, "EDSTARTDATETIME");
}
// Date and time in one value. It does not fill EDSTARTDATE and EDSTARTTIME: after moving a start
// from 9:00 to 10:00 here, the text column still says 9:00.
void TBaseAufgabenZuord::Set_EDSTARTDATETIME(const QDateTime &value)
{
    SetFieldDateTime(FFldEDSTARTDATETIME, "EDSTARTDATETIME", value);
}
QDateTime TBaseAufgabenZuord::Get_EDENDDATETIME() const
{
    return GetFieldDateTime(FFldEDENDDATETIME, "EDENDDATETIME");
}
// The end in one value, with the same relation to EDENDDATE and EDENDTIME.
void TBaseAufgabenZuord::Set_EDENDDATETIME(const QDateTime &value)
{
    SetFieldDateTime(FFldEDENDDATETIME, "EDENDDATETIME", value);
}
QString TBaseAufgabenZuord::Get_EDISHOLIDAY() const { return GetFieldText(FFldEDISHOLIDAY, "EDISHOLIDAY"); }
// Text flag, stored as given.
void TBaseAufgabenZuord::Set_EDISHOLIDAY(const QString &value)
{
    SetFieldText(FFldEDISHOLIDAY, "EDISHOLIDAY", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDREADONLY() const { return GetFieldText(FFldEDREADONLY, "EDREADONLY"); }
// Stores the flag but does not stop the other setters of this object from writing.
void TBaseAufgabenZuord::Set_EDREADONLY(const QString &value)
{
    SetFieldText(FFldEDREADONLY, "EDREADONLY", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDVISIBLE() const { return GetFieldText(FFldEDVISIBLE, "EDVISIBLE"); }
// Another string flag. Hidden events are still read by this class; leaving them out is the task of
// the query or the view.
void TBaseAufgabenZuord::Set_EDVISIBLE(const QString &value)
{
    SetFieldText(FFldEDVISIBLE, "EDVISIBLE", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDPLAYALARMFILE() const
{
    return GetFieldText(FFldEDPLAYALARMFILE, "EDPLAYALARMFILE");
}
// Switch for the sound in EDALARMFILENAME, held as text.
void TBaseAufgabenZuord::Set_EDPLAYALARMFILE(const QString &value)
{
    SetFieldText(FFldEDPLAYALARMFILE, "EDPLAYALARMFILE", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDRUNFILENAME() const { return GetFieldText(FFldEDRUNFILENAME, "EDRUNFILENAME"); }
// Stores a name only; nothing is started by reading or writing it.
void TBaseAufgabenZuord::Set_EDRUNFILENAME(const QString &value)
{
    SetFieldText(FFldEDRUNFILENAME, "EDRUNFILENAME", value, KeepEmpty);
}
int TBaseAufgabenZuord::Get_EDNOTESBACKCOLOR() const
{
    return GetFieldInteger(FFldEDNOTESBACKCOLOR, "EDNOTESBACKCOLOR");
}
// Background for the notes, separate from EDBACKCOLOR of the event.
void TBaseAufgabenZuord::Set_EDNOTESBACKCOLOR(int value)
{
    SetFieldInteger(FFldEDNOTESBACKCOLOR, "EDNOTESBACKCOLOR", value, KeepEmpty);
}
int TBaseAufgabenZuord::Get_EDDURATIONMINUTES() const
{
    return GetFieldInteger(FFldEDDURATIONMINUTES, "EDDURATIONMINUTES");
}
// The length is stored and not worked out. For 9:00 to 10:30 the caller has to pass 90, and to
// pass it anew when start or end moves.
void TBaseAufgabenZuord::Set_EDDURATIONMINUTES(int value)
{
    SetFieldInteger(FFldEDDURATIONMINUTES, "EDDURATIONMINUTES", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDCONTACTID() const { return GetFieldText(FFldEDCONTACTID, "EDCONTACTID"); }
// An identifier as text, unlike the LFDNR columns, which are ints.
void TBaseAufgabenZuord::Set_EDCONTACTID(const QString &value)
{
    SetFieldText(FFldEDCONTACTID, "EDCONTACTID", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDNOTES() const { return GetFieldText(FFldEDNOTES, "EDNOTES"); }
// The longer text of the task. TEXT without the prefix belongs to the link.
void TBaseAufgabenZuord::Set_EDNOTES(const QString &value) { SetFieldText(FFldEDNOTES, "EDNOTES", value, KeepEmpty); }
int TBaseAufgabenZuord::Get_EDMULTIAPPTID() const { return GetFieldInteger(FFldEDMULTIAPPTID, "EDMULTIAPPTID"); }
// A number that can join several events; KeepEmpty is passed, so 0 remains a value.
void TBaseAufgabenZuord::Set_EDMULTIAPPTID(int value)
{
    SetFieldInteger(FFldEDMULTIAPPTID, "EDMULTIAPPTID", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDCHANGEDBY() const { return GetFieldText(FFldEDCHANGEDBY, "EDCHANGEDBY"); }
// User of the last change, to be written with EDCHANGEDON.
void TBaseAufgabenZuord::Set_EDCHANGEDBY(const QString &value)
{
    SetFieldText(FFldEDCHANGEDBY, "EDCHANGEDBY", value, KeepEmpty);
}
QDateTime TBaseAufgabenZuord::Get_EDCHANGEDON() const { return GetFieldDateTime(FFldEDCHANGEDON, "EDCHANGEDON"); }
// Time of the last change. The other ED setters do not update it.
void TBaseAufgabenZuord::Set_EDCHANGEDON(const QDateTime &value)
{
    SetFieldDateTime(FFldEDCHANGEDON, "EDCHANGEDON", value);
}
QString TBaseAufgabenZuord::Get_EDAP() const { return GetFieldText(FFldEDAP, "EDAP"); }
// A short text column with KeepEmpty, handled like the other texts.
void TBaseAufgabenZuord::Set_EDAP(const QString &value) { SetFieldText(FFldEDAP, "EDAP", value, KeepEmpty); }
QString TBaseAufgabenZuord::Get_EDFREIFELD2() const { return GetFieldText(FFldEDFREIFELD2, "EDFREIFELD2"); }
// Number 2 comes before number 1 here as in the slot list. Do not take the position for the number
// when adding or copying accessors.
void TBaseAufgabenZuord::Set_EDFREIFELD2(const QString &value)
{
    SetFieldText(FFldEDFREIFELD2, "EDFREIFELD2", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDFREIFELD1() const { return GetFieldText(FFldEDFREIFELD1, "EDFREIFELD1"); }
// The free texts 1, 2 and 3 of the event are all strings, with KeepEmpty.
void TBaseAufgabenZuord::Set_EDFREIFELD1(const QString &value)
{
    SetFieldText(FFldEDFREIFELD1, "EDFREIFELD1", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDFREIFELD3() const { return GetFieldText(FFldEDFREIFELD3, "EDFREIFELD3"); }
void TBaseAufgabenZuord::Set_EDFREIFELD3(const QString &value)
{
    SetFieldText(FFldEDFREIFELD3, "EDFREIFELD3", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_EDNAME() const { return GetFieldText(FFldEDNAME, "EDNAME"); }
// Text of the event record; it is not the subject, which is EDSUBJECT.
void TBaseAufgabenZuord::Set_EDNAME(const QString &value) { SetFieldText(FFldEDNAME, "EDNAME", value, KeepEmpty); }
QString TBaseAufgabenZuord::Get_EDCATEGORY() const { return GetFieldText(FFldEDCATEGORY, "EDCATEGORY"); }
// Category as text beside the index in EDCATEGORYINDEX.
void TBaseAufgabenZuord::Set_EDCATEGORY(const QString &value)
{
    SetFieldText(FFldEDCATEGORY, "EDCATEGORY", value, KeepEmpty);
}
QString TBaseAufgabenZuord::Get_clcEDSTATUS() const { return GetFieldText(FFldclcEDSTATUS, "clcEDSTATUS"); }
// Changes the clc text alone. To change the status of the task, Set_EDSTATUS has to be called.
void TBaseAufgabenZuord::Set_clcEDSTATUS(const QString &value)
{
    SetFieldText(FFldclcEDSTATUS, "clcEDSTATUS", value, KeepEmpty);
}

// ---- TBaseTerminezuord --------------------------------------------------------------------------

void TBaseTerminezuord::CreateFields()
{
    // The counterpart of TBaseAufgabenZuord for appointments: TERMINELFDNR takes the place of
    // AUFGABENLFDNR, and the other slots are the same in name and order. Both join the event
    // record under ED, so tasks and appointments share these columns. The class name is written
    // with a small z, TBaseTerminezuord, unlike TBaseAufgabenZuord.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"TERMINELFDNR", &FFldTERMINELFDNR},
        {"ZIELLFDNR", &FFldZIELLFDNR},
        {"ZIELTYP", &FFldZIELTYP},
        {"MASTER", &FFldMASTER},
        {"TEXT", &FFldTEXT},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"EDLFDNR", &FFldEDLFDNR},
        {"EDEVENTID", &FFldEDEVENTID},
        {"EDRESOURCEID", &FFldEDRESOURCEID},
        {"EDSUBJECT", &FFldEDSUBJECT},
        {"EDLOCATION", &FFldEDLOCATION},
        {"EDSTARTDATE", &FFldEDSTARTDATE},
        {"EDSTARTTIME", &FFldEDSTARTTIME},
        {"EDENDDATE", &FFldEDENDDATE},
        {"EDENDTIME", &FFldEDENDTIME},
        {"EDDUEDATE", &FFldEDDUEDATE},
        {"EDPRIVATE", &FFldEDPRIVATE},
        {"EDCREATEDBY", &FFldEDCREATEDBY},
        {"EDCREATEDON", &FFldEDCREATEDON},
        {"EDOWNEDBY", &FFldEDOWNEDBY},
        {"EDPERCENTCOMPLETE", &FFldEDPERCENTCOMPLETE},
        {"EDSTATUS", &FFldEDSTATUS},
        {"EDEVENTTYPENAME", &FFldEDEVENTTYPENAME},
        {"EDCONTACT", &FFldEDCONTACT},
        {"EDBACKCOLOR", &FFldEDBACKCOLOR},
        {"EDFONTCOLOR", &FFldEDFONTCOLOR},
        {"EDFONTSTYLE", &FFldEDFONTSTYLE},
        {"EDFONTSIZE", &FFldEDFONTSIZE},
        {"EDPRIORITY", &FFldEDPRIORITY},
        {"EDICONINDEX", &FFldEDICONINDEX},
        {"EDEVENTKIND", &FFldEDEVENTKIND},
        {"EDALARMFILENAME", &FFldEDALARMFILENAME},
        {"EDDONE", &FFldEDDONE},
        {"EDALARMLEADINDEX", &FFldEDALARMLEADINDEX},
        {"EDREMINDER", &FFldEDREMINDER},
        {"EDREMINDERTIME", &FFldEDREMINDERTIME},
        {"EDREMINDERDATE", &FFldEDREMINDERDATE},
        {"EDSHOWTIMEAS", &FFldEDSHOWTIMEAS},
        {"EDCATEGORYINDEX", &FFldEDCATEGORYINDEX},
        {"EDALLDAY", &FFldEDALLDAY},
        {"EDRECURRENCEID", &FFldEDRECURRENCEID},
        {"EDEXCEPTIONFIELDS", &FFldEDEXCEPTIONFIELDS},
        {"EDSHAREID", &FFldEDSHAREID},
        {"EDATTACHMENTS", &FFldEDATTACHMENTS},
        {"EDEVENTCODE", &FFldEDEVENTCODE},
        {"EDEXCLUSIVE", &FFldEDEXCLUSIVE},
        {"EDISMASTERRECUREVENT", &FFldEDISMASTERRECUREVENT},
        {"EDSTARTDATETIME", &FFldEDSTARTDATETIME},
        {"EDENDDATETIME", &FFldEDENDDATETIME},
        {"EDISHOLIDAY", &FFldEDISHOLIDAY},
        {"EDREADONLY", &FFldEDREADONLY},
        {"EDVISIBLE", &FFldEDVISIBLE},
        {"EDPLAYALARMFILE", &FFldEDPLAYALARMFILE},
        {"EDRUNFILENAME", &FFldEDRUNFILENAME},
        {"EDNOTESBACKCOLOR", &FFldEDNOTESBACKCOLOR},
        {"EDDURATIONMINUTES", &FFldEDDURATIONMINUTES},
        {"EDCONTACTID", &FFldEDCONTACTID},
        {"EDNOTES", &FFldEDNOTES},
        {"EDMULTIAPPTID", &FFldEDMULTIAPPTID},
        {"EDCHANGEDBY", &FFldEDCHANGEDBY},
        {"EDCHANGEDON", &FFldEDCHANGEDON},
        {"EDAP", &FFldEDAP},
        {"EDFREIFELD2", &FFldEDFREIFELD2},
        {"EDFREIFELD1", &FFldEDFREIFELD1},
        {"EDFREIFELD3", &FFldEDFREIFELD3},
        {"EDNAME", &FFldEDNAME},
        {"EDCATEGORY", &FFldEDCATEGORY},
        {"clcEDSTATUS", &FFldclcEDSTATUS},
    };
    // The string follows the class name letter by letter, including the small z.
    CreateTableFields(QStringLiteral("TBaseTerminezuord"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseTerminezuord::Get_TERMINELFDNR() const { return GetFieldInteger(FFldTERMINELFDNR, "TERMINELFDNR"); }
// The appointment side of the link, with KeepEmpty like AUFGABENLFDNR.
void TBaseTerminezuord::Set_TERMINELFDNR(int value)
{
    SetFieldInteger(FFldTERMINELFDNR, "TERMINELFDNR", value, KeepEmpty);
}
int TBaseTerminezuord::Get_ZIELLFDNR() const { return GetFieldInteger(FFldZIELLFDNR, "ZIELLFDNR"); }
// Target key with KeepEmpty as for tasks, while the address links pass NullIfEmpty.
void TBaseTerminezuord::Set_ZIELLFDNR(int value) { SetFieldInteger(FFldZIELLFDNR, "ZIELLFDNR", value, KeepEmpty); }
int TBaseTerminezuord::Get_ZIELTYP() const { return GetFieldInteger(FFldZIELTYP, "ZIELTYP"); }
// Decides in which table ZIELLFDNR is to be looked up, so both belong in one step.
void TBaseTerminezuord::Set_ZIELTYP(int value) { SetFieldInteger(FFldZIELTYP, "ZIELTYP", value, KeepEmpty); }
int TBaseTerminezuord::Get_MASTER() const { return GetFieldInteger(FFldMASTER, "MASTER"); }
// Number, not bool. Making another link the master requires resetting the old one by a second call
// on its record.
void TBaseTerminezuord::Set_MASTER(int value) { SetFieldInteger(FFldMASTER, "MASTER", value, KeepEmpty); }
QString TBaseTerminezuord::Get_TEXT() const { return GetFieldText(FFldTEXT, "TEXT"); }
// Belongs to the link and not to the appointment.
void TBaseTerminezuord::Set_TEXT(const QString &value) { SetFieldText(FFldTEXT, "TEXT", value, KeepEmpty); }
int TBaseTerminezuord::Get_EDLFDNR() const { return GetFieldInteger(FFldEDLFDNR, "EDLFDNR"); }
// Key of the joined event; TERMINELFDNR is the column that links to it.
void TBaseTerminezuord::Set_EDLFDNR(int value) { SetFieldInteger(FFldEDLFDNR, "EDLFDNR", value, KeepEmpty); }
QString TBaseTerminezuord::Get_EDEVENTID() const { return GetFieldText(FFldEDEVENTID, "EDEVENTID"); }
void TBaseTerminezuord::Set_EDEVENTID(const QString &value)
{
    SetFieldText(FFldEDEVENTID, "EDEVENTID", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDRESOURCEID() const { return GetFieldText(FFldEDRESOURCEID, "EDRESOURCEID"); }
// NullIfEmpty, the one text of the ED part with this flag. An appointment without a resource thus
// has NULL.
void TBaseTerminezuord::Set_EDRESOURCEID(const QString &value)
{
    SetFieldText(FFldEDRESOURCEID, "EDRESOURCEID", value, NullIfEmpty);
}
QString TBaseTerminezuord::Get_EDSUBJECT() const { return GetFieldText(FFldEDSUBJECT, "EDSUBJECT"); }
// Heading of the appointment. TEXT of the link is not changed with it.
void TBaseTerminezuord::Set_EDSUBJECT(const QString &value)
{
    SetFieldText(FFldEDSUBJECT, "EDSUBJECT", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDLOCATION() const { return GetFieldText(FFldEDLOCATION, "EDLOCATION"); }
// Free text for the place, without a connection to an address record.
void TBaseTerminezuord::Set_EDLOCATION(const QString &value)
{
    SetFieldText(FFldEDLOCATION, "EDLOCATION", value, KeepEmpty);
}
QDateTime TBaseTerminezuord::Get_EDSTARTDATE() const { return GetFieldDateTime(FFldEDSTARTDATE, "EDSTARTDATE"); }
// Moves the date column only. EDSTARTTIME, EDSTARTDATETIME and EDDURATIONMINUTES have to be
// brought into line by the caller.
void TBaseTerminezuord::Set_EDSTARTDATE(const QDateTime &value)
{
    SetFieldDateTime(FFldEDSTARTDATE, "EDSTARTDATE", value);
}
QString TBaseTerminezuord::Get_EDSTARTTIME() const { return GetFieldText(FFldEDSTARTTIME, "EDSTARTTIME"); }
// Time as text. Use two digits for the hour if the strings are to be compared or sorted.
void TBaseTerminezuord::Set_EDSTARTTIME(const QString &value)
{
    SetFieldText(FFldEDSTARTTIME, "EDSTARTTIME", value, KeepEmpty);
}
QDateTime TBaseTerminezuord::Get_EDENDDATE() const { return GetFieldDateTime(FFldEDENDDATE, "EDENDDATE"); }
// May lie on a later day than the start, and the setter does not check the order of the two.
void TBaseTerminezuord::Set_EDENDDATE(const QDateTime &value) { SetFieldDateTime(FFldEDENDDATE, "EDENDDATE", value); }
QString TBaseTerminezuord::Get_EDENDTIME() const { return GetFieldText(FFldEDENDTIME, "EDENDTIME"); }
// Text partner of EDENDDATE; an empty string is kept.
void TBaseTerminezuord::Set_EDENDTIME(const QString &value)
{
    SetFieldText(FFldEDENDTIME, "EDENDTIME", value, KeepEmpty);
}
QDateTime TBaseTerminezuord::Get_EDDUEDATE() const { return GetFieldDateTime(FFldEDDUEDATE, "EDDUEDATE"); }
void TBaseTerminezuord::Set_EDDUEDATE(const QDateTime &value) { SetFieldDateTime(FFldEDDUEDATE, "EDDUEDATE", value); }
QString TBaseTerminezuord::Get_EDPRIVATE() const { return GetFieldText(FFldEDPRIVATE, "EDPRIVATE"); }
// Text flag as in the task links, not a JN column.
void TBaseTerminezuord::Set_EDPRIVATE(const QString &value)
{
    SetFieldText(FFldEDPRIVATE, "EDPRIVATE", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDCREATEDBY() const { return GetFieldText(FFldEDCREATEDBY, "EDCREATEDBY"); }
void TBaseTerminezuord::Set_EDCREATEDBY(const QString &value)
{
    SetFieldText(FFldEDCREATEDBY, "EDCREATEDBY", value, KeepEmpty);
}
QDateTime TBaseTerminezuord::Get_EDCREATEDON() const { return GetFieldDateTime(FFldEDCREATEDON, "EDCREATEDON"); }
// Has to be supplied by the caller when an appointment is created.
void TBaseTerminezuord::Set_EDCREATEDON(const QDateTime &value)
{
    SetFieldDateTime(FFldEDCREATEDON, "EDCREATEDON", value);
}
QString TBaseTerminezuord::Get_EDOWNEDBY() const { return GetFieldText(FFldEDOWNEDBY, "EDOWNEDBY"); }
void TBaseTerminezuord::Set_EDOWNEDBY(const QString &value)
{
    SetFieldText(FFldEDOWNEDBY, "EDOWNEDBY", value, KeepEmpty);
}
TBcd TBaseTerminezuord::Get_EDPERCENTCOMPLETE() const
{
    return GetFieldBcd(FFldEDPERCENTCOMPLETE, "EDPERCENTCOMPLETE");
}
// The same decimal as for tasks, since both read one event record; an appointment may leave it
// unused.
void TBaseTerminezuord::Set_EDPERCENTCOMPLETE(const TBcd &value)
{
    SetFieldBcd(FFldEDPERCENTCOMPLETE, "EDPERCENTCOMPLETE", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDSTATUS() const { return GetFieldText(FFldEDSTATUS, "EDSTATUS"); }
// Writes EDSTATUS and leaves clcEDSTATUS as it was.
void TBaseTerminezuord::Set_EDSTATUS(const QString &value)
{
    SetFieldText(FFldEDSTATUS, "EDSTATUS", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDEVENTTYPENAME() const
{
    return GetFieldText(FFldEDEVENTTYPENAME, "EDEVENTTYPENAME");
}
void TBaseTerminezuord::Set_EDEVENTTYPENAME(const QString &value)
{
    SetFieldText(FFldEDEVENTTYPENAME, "EDEVENTTYPENAME", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDCONTACT() const { return GetFieldText(FFldEDCONTACT, "EDCONTACT"); }
void TBaseTerminezuord::Set_EDCONTACT(const QString &value)
{
    SetFieldText(FFldEDCONTACT, "EDCONTACT", value, KeepEmpty);
}
int TBaseTerminezuord::Get_EDBACKCOLOR() const { return GetFieldInteger(FFldEDBACKCOLOR, "EDBACKCOLOR"); }
// Colour of the entry as an int. EDCATEGORYINDEX is independent, so a new category does not bring
// a new colour.
void TBaseTerminezuord::Set_EDBACKCOLOR(int value)
{
    SetFieldInteger(FFldEDBACKCOLOR, "EDBACKCOLOR", value, KeepEmpty);
}
int TBaseTerminezuord::Get_EDFONTCOLOR() const { return GetFieldInteger(FFldEDFONTCOLOR, "EDFONTCOLOR"); }
void TBaseTerminezuord::Set_EDFONTCOLOR(int value)
{
    SetFieldInteger(FFldEDFONTCOLOR, "EDFONTCOLOR", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDFONTSTYLE() const { return GetFieldText(FFldEDFONTSTYLE, "EDFONTSTYLE"); }
void TBaseTerminezuord::Set_EDFONTSTYLE(const QString &value)
{
    SetFieldText(FFldEDFONTSTYLE, "EDFONTSTYLE", value, KeepEmpty);
}
int TBaseTerminezuord::Get_EDFONTSIZE() const { return GetFieldInteger(FFldEDFONTSIZE, "EDFONTSIZE"); }
void TBaseTerminezuord::Set_EDFONTSIZE(int value) { SetFieldInteger(FFldEDFONTSIZE, "EDFONTSIZE", value, KeepEmpty); }
QString TBaseTerminezuord::Get_EDPRIORITY() const { return GetFieldText(FFldEDPRIORITY, "EDPRIORITY"); }
// String, in contrast to the int columns for icon and kind around it.
void TBaseTerminezuord::Set_EDPRIORITY(const QString &value)
{
    SetFieldText(FFldEDPRIORITY, "EDPRIORITY", value, KeepEmpty);
}
int TBaseTerminezuord::Get_EDICONINDEX() const { return GetFieldInteger(FFldEDICONINDEX, "EDICONINDEX"); }
void TBaseTerminezuord::Set_EDICONINDEX(int value)
{
    SetFieldInteger(FFldEDICONINDEX, "EDICONINDEX", value, KeepEmpty);
}
int TBaseTerminezuord::Get_EDEVENTKIND() const { return GetFieldInteger(FFldEDEVENTKIND, "EDEVENTKIND"); }
void TBaseTerminezuord::Set_EDEVENTKIND(int value)
{
    SetFieldInteger(FFldEDEVENTKIND, "EDEVENTKIND", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDALARMFILENAME() const
{
    return GetFieldText(FFldEDALARMFILENAME, "EDALARMFILENAME");
}
// File name without a check that it exists on the machine that will play it.
void TBaseTerminezuord::Set_EDALARMFILENAME(const QString &value)
{
    SetFieldText(FFldEDALARMFILENAME, "EDALARMFILENAME", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDDONE() const { return GetFieldText(FFldEDDONE, "EDDONE"); }
void TBaseTerminezuord::Set_EDDONE(const QString &value) { SetFieldText(FFldEDDONE, "EDDONE", value, KeepEmpty); }
int TBaseTerminezuord::Get_EDALARMLEADINDEX() const
{
    return GetFieldInteger(FFldEDALARMLEADINDEX, "EDALARMLEADINDEX");
}
// An index into a choice of lead times. The real time of the reminder is in EDREMINDERDATE and
// EDREMINDERTIME.
void TBaseTerminezuord::Set_EDALARMLEADINDEX(int value)
{
    SetFieldInteger(FFldEDALARMLEADINDEX, "EDALARMLEADINDEX", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDREMINDER() const { return GetFieldText(FFldEDREMINDER, "EDREMINDER"); }
// The switch for the reminder, as text. Turning it off does not clear date and time.
void TBaseTerminezuord::Set_EDREMINDER(const QString &value)
{
    SetFieldText(FFldEDREMINDER, "EDREMINDER", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDREMINDERTIME() const { return GetFieldText(FFldEDREMINDERTIME, "EDREMINDERTIME"); }
void TBaseTerminezuord::Set_EDREMINDERTIME(const QString &value)
{
    SetFieldText(FFldEDREMINDERTIME, "EDREMINDERTIME", value, KeepEmpty);
}
QDateTime TBaseTerminezuord::Get_EDREMINDERDATE() const
{
    return GetFieldDateTime(FFldEDREMINDERDATE, "EDREMINDERDATE");
}
// Does not follow a moved appointment: if the start goes from Monday to Tuesday, the reminder
// stays on the old day until this is called.
void TBaseTerminezuord::Set_EDREMINDERDATE(const QDateTime &value)
{
    SetFieldDateTime(FFldEDREMINDERDATE, "EDREMINDERDATE", value);
}
QString TBaseTerminezuord::Get_EDSHOWTIMEAS() const { return GetFieldText(FFldEDSHOWTIMEAS, "EDSHOWTIMEAS"); }
void TBaseTerminezuord::Set_EDSHOWTIMEAS(const QString &value)
{
    SetFieldText(FFldEDSHOWTIMEAS, "EDSHOWTIMEAS", value, KeepEmpty);
}
int TBaseTerminezuord::Get_EDCATEGORYINDEX() const { return GetFieldInteger(FFldEDCATEGORYINDEX, "EDCATEGORYINDEX"); }
void TBaseTerminezuord::Set_EDCATEGORYINDEX(int value)
{
    SetFieldInteger(FFldEDCATEGORYINDEX, "EDCATEGORYINDEX", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDALLDAY() const { return GetFieldText(FFldEDALLDAY, "EDALLDAY"); }
// Text flag. Start and end times remain stored and have to be ignored by the reader when it is on.
void TBaseTerminezuord::Set_EDALLDAY(const QString &value)
{
    SetFieldText(FFldEDALLDAY, "EDALLDAY", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDRECURRENCEID() const { return GetFieldText(FFldEDRECURRENCEID, "EDRECURRENCEID"); }
// Shared text of a series. Changing it takes this one record out of the series or puts it into
// another.
void TBaseTerminezuord::Set_EDRECURRENCEID(const QString &value)
{
    SetFieldText(FFldEDRECURRENCEID, "EDRECURRENCEID", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDEXCEPTIONFIELDS() const
{
    return GetFieldText(FFldEDEXCEPTIONFIELDS, "EDEXCEPTIONFIELDS");
}
// Stored without being interpreted, so it has to be written in the form its reader expects.
void TBaseTerminezuord::Set_EDEXCEPTIONFIELDS(const QString &value)
{
    SetFieldText(FFldEDEXCEPTIONFIELDS, "EDEXCEPTIONFIELDS", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDSHAREID() const { return GetFieldText(FFldEDSHAREID, "EDSHAREID"); }
void TBaseTerminezuord::Set_EDSHAREID(const QString &value)
{
    SetFieldText(FFldEDSHAREID, "EDSHAREID", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDATTACHMENTS() const { return GetFieldText(FFldEDATTACHMENTS, "EDATTACHMENTS"); }
void TBaseTerminezuord::Set_EDATTACHMENTS(const QString &value)
{
    SetFieldText(FFldEDATTACHMENTS, "EDATTACHMENTS", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDEVENTCODE() const { return GetFieldText(FFldEDEVENTCODE, "EDEVENTCODE"); }
void TBaseTerminezuord::Set_EDEVENTCODE(const QString &value)
{
    SetFieldText(FFldEDEVENTCODE, "EDEVENTCODE", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDEXCLUSIVE() const { return GetFieldText(FFldEDEXCLUSIVE, "EDEXCLUSIVE"); }
void TBaseTerminezuord::Set_EDEXCLUSIVE(const QString &value)
{
    SetFieldText(FFldEDEXCLUSIVE, "EDEXCLUSIVE", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDISMASTERRECUREVENT() const
{
    return GetFieldText(FFldEDISMASTERRECUREVENT, "EDISMASTERRECUREVENT");
}
// Marks the record from which a series is described, as a string and separately from
// EDRECURRENCEID.
void TBaseTerminezuord::Set_EDISMASTERRECUREVENT(const QString &value)
{
    SetFieldText(FFldEDISMASTERRECUREVENT, "EDISMASTERRECUREVENT", value, KeepEmpty);
}
QDateTime TBaseTerminezuord::Get_EDSTARTDATETIME() const
{
    return GetFieldDateTime(FFldEDSTARTDATETIME, "EDSTARTDATETIME");
}
// Start as one value, useful for comparisons in SQL, because the text time in EDSTARTTIME does not
// take part in date arithmetic.
void TBaseTerminezuord::Set_EDSTARTDATETIME(const QDateTime &value)
{
    SetFieldDateTime(FFldEDSTARTDATETIME, "EDSTARTDATETIME", value);
}
QDateTime TBaseTerminezuord::Get_EDENDDATETIME() const
{
    return GetFieldDateTime(FFldEDENDDATETIME, "EDENDDATETIME");
}
// End as one value. EDDURATIONMINUTES is not recalculated from the difference.
void TBaseTerminezuord::Set_EDENDDATETIME(const QDateTime &value)
{
    SetFieldDateTime(FFldEDENDDATETIME, "EDENDDATETIME", value);
}
QString TBaseTerminezuord::Get_EDISHOLIDAY() const { return GetFieldText(FFldEDISHOLIDAY, "EDISHOLIDAY"); }
void TBaseTerminezuord::Set_EDISHOLIDAY(const QString &value)
{
    SetFieldText(FFldEDISHOLIDAY, "EDISHOLIDAY", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDREADONLY() const { return GetFieldText(FFldEDREADONLY, "EDREADONLY"); }
// A stored wish and not a lock: the setters in this class ignore it.
void TBaseTerminezuord::Set_EDREADONLY(const QString &value)
{
    SetFieldText(FFldEDREADONLY, "EDREADONLY", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDVISIBLE() const { return GetFieldText(FFldEDVISIBLE, "EDVISIBLE"); }
void TBaseTerminezuord::Set_EDVISIBLE(const QString &value)
{
    SetFieldText(FFldEDVISIBLE, "EDVISIBLE", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDPLAYALARMFILE() const
{
    return GetFieldText(FFldEDPLAYALARMFILE, "EDPLAYALARMFILE");
}
void TBaseTerminezuord::Set_EDPLAYALARMFILE(const QString &value)
{
    SetFieldText(FFldEDPLAYALARMFILE, "EDPLAYALARMFILE", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDRUNFILENAME() const { return GetFieldText(FFldEDRUNFILENAME, "EDRUNFILENAME"); }
// Text only; running the file would be the work of the code that reads it.
void TBaseTerminezuord::Set_EDRUNFILENAME(const QString &value)
{
    SetFieldText(FFldEDRUNFILENAME, "EDRUNFILENAME", value, KeepEmpty);
}
int TBaseTerminezuord::Get_EDNOTESBACKCOLOR() const
{
    return GetFieldInteger(FFldEDNOTESBACKCOLOR, "EDNOTESBACKCOLOR");
}
void TBaseTerminezuord::Set_EDNOTESBACKCOLOR(int value)
{
    SetFieldInteger(FFldEDNOTESBACKCOLOR, "EDNOTESBACKCOLOR", value, KeepEmpty);
}
int TBaseTerminezuord::Get_EDDURATIONMINUTES() const
{
    return GetFieldInteger(FFldEDDURATIONMINUTES, "EDDURATIONMINUTES");
}
// Minutes between start and end as the caller worked them out. From 14:00 to 14:45 that is 45.
void TBaseTerminezuord::Set_EDDURATIONMINUTES(int value)
{
    SetFieldInteger(FFldEDDURATIONMINUTES, "EDDURATIONMINUTES", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDCONTACTID() const { return GetFieldText(FFldEDCONTACTID, "EDCONTACTID"); }
void TBaseTerminezuord::Set_EDCONTACTID(const QString &value)
{
    SetFieldText(FFldEDCONTACTID, "EDCONTACTID", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDNOTES() const { return GetFieldText(FFldEDNOTES, "EDNOTES"); }
// Notes of the appointment, kept as one text with its line breaks.
void TBaseTerminezuord::Set_EDNOTES(const QString &value) { SetFieldText(FFldEDNOTES, "EDNOTES", value, KeepEmpty); }
int TBaseTerminezuord::Get_EDMULTIAPPTID() const { return GetFieldInteger(FFldEDMULTIAPPTID, "EDMULTIAPPTID"); }
void TBaseTerminezuord::Set_EDMULTIAPPTID(int value)
{
    SetFieldInteger(FFldEDMULTIAPPTID, "EDMULTIAPPTID", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDCHANGEDBY() const { return GetFieldText(FFldEDCHANGEDBY, "EDCHANGEDBY"); }
// Text for the user; EDCHANGEDON needs its own call.
void TBaseTerminezuord::Set_EDCHANGEDBY(const QString &value)
{
    SetFieldText(FFldEDCHANGEDBY, "EDCHANGEDBY", value, KeepEmpty);
}
QDateTime TBaseTerminezuord::Get_EDCHANGEDON() const { return GetFieldDateTime(FFldEDCHANGEDON, "EDCHANGEDON"); }
void TBaseTerminezuord::Set_EDCHANGEDON(const QDateTime &value)
{
    SetFieldDateTime(FFldEDCHANGEDON, "EDCHANGEDON", value);
}
QString TBaseTerminezuord::Get_EDAP() const { return GetFieldText(FFldEDAP, "EDAP"); }
void TBaseTerminezuord::Set_EDAP(const QString &value) { SetFieldText(FFldEDAP, "EDAP", value, KeepEmpty); }
QString TBaseTerminezuord::Get_EDFREIFELD2() const { return GetFieldText(FFldEDFREIFELD2, "EDFREIFELD2"); }
// Placed before EDFREIFELD1 as in the slot list; the number in the name counts, not the place.
void TBaseTerminezuord::Set_EDFREIFELD2(const QString &value)
{
    SetFieldText(FFldEDFREIFELD2, "EDFREIFELD2", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDFREIFELD1() const { return GetFieldText(FFldEDFREIFELD1, "EDFREIFELD1"); }
void TBaseTerminezuord::Set_EDFREIFELD1(const QString &value)
{
    SetFieldText(FFldEDFREIFELD1, "EDFREIFELD1", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDFREIFELD3() const { return GetFieldText(FFldEDFREIFELD3, "EDFREIFELD3"); }
void TBaseTerminezuord::Set_EDFREIFELD3(const QString &value)
{
    SetFieldText(FFldEDFREIFELD3, "EDFREIFELD3", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_EDNAME() const { return GetFieldText(FFldEDNAME, "EDNAME"); }
void TBaseTerminezuord::Set_EDNAME(const QString &value) { SetFieldText(FFldEDNAME, "EDNAME", value, KeepEmpty); }
QString TBaseTerminezuord::Get_EDCATEGORY() const { return GetFieldText(FFldEDCATEGORY, "EDCATEGORY"); }
void TBaseTerminezuord::Set_EDCATEGORY(const QString &value)
{
    SetFieldText(FFldEDCATEGORY, "EDCATEGORY", value, KeepEmpty);
}
QString TBaseTerminezuord::Get_clcEDSTATUS() const { return GetFieldText(FFldclcEDSTATUS, "clcEDSTATUS"); }
// The text shown for the status. EDSTATUS itself is unaffected.
void TBaseTerminezuord::Set_clcEDSTATUS(const QString &value)
{
    SetFieldText(FFldclcEDSTATUS, "clcEDSTATUS", value, KeepEmpty);
}

// ---- TBaseEventDetails --------------------------------------------------------------------------

void TBaseEventDetails::CreateFields()
{
    // The event record on its own, without a link and without the prefix ED. The order of the
    // columns is that of the ED part in the two link classes, so the lists can be compared line by
    // line. There is no clc column for the status here, and the stamps are called CREATEDON,
    // CREATEDBY, CHANGEDON and CHANGEDBY.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"EVENTID", &FFldEVENTID},
        {"RESOURCEID", &FFldRESOURCEID},
        {"SUBJECT", &FFldSUBJECT},
        {"LOCATION", &FFldLOCATION},
        {"STARTDATE", &FFldSTARTDATE},
        {"STARTTIME", &FFldSTARTTIME},
        {"ENDDATE", &FFldENDDATE},
        {"ENDTIME", &FFldENDTIME},
        {"DUEDATE", &FFldDUEDATE},
        {"PRIVATE", &FFldPRIVATE},
        {"CREATEDBY", &FFldCREATEDBY},
        {"CREATEDON", &FFldCREATEDON},
        {"OWNEDBY", &FFldOWNEDBY},
        {"PERCENTCOMPLETE", &FFldPERCENTCOMPLETE},
        {"STATUS", &FFldSTATUS},
        {"EVENTTYPENAME", &FFldEVENTTYPENAME},
        {"CONTACT", &FFldCONTACT},
        {"BACKCOLOR", &FFldBACKCOLOR},
        {"FONTCOLOR", &FFldFONTCOLOR},
        {"FONTSTYLE", &FFldFONTSTYLE},
        {"FONTSIZE", &FFldFONTSIZE},
        {"PRIORITY", &FFldPRIORITY},
        {"ICONINDEX", &FFldICONINDEX},
        {"EVENTKIND", &FFldEVENTKIND},
        {"ALARMFILENAME", &FFldALARMFILENAME},
        {"DONE", &FFldDONE},
        {"ALARMLEADINDEX", &FFldALARMLEADINDEX},
        {"REMINDER", &FFldREMINDER},
        {"REMINDERTIME", &FFldREMINDERTIME},
        {"REMINDERDATE", &FFldREMINDERDATE},
        {"SHOWTIMEAS", &FFldSHOWTIMEAS},
        {"CATEGORYINDEX", &FFldCATEGORYINDEX},
        {"ALLDAY", &FFldALLDAY},
        {"RECURRENCEID", &FFldRECURRENCEID},
        {"EXCEPTIONFIELDS", &FFldEXCEPTIONFIELDS},
        {"SHAREID", &FFldSHAREID},
        {"ATTACHMENTS", &FFldATTACHMENTS},
        {"EVENTCODE", &FFldEVENTCODE},
        {"EXCLUSIVE", &FFldEXCLUSIVE},
        {"ISMASTERRECUREVENT", &FFldISMASTERRECUREVENT},
        {"STARTDATETIME", &FFldSTARTDATETIME},
        {"ENDDATETIME", &FFldENDDATETIME},
        {"ISHOLIDAY", &FFldISHOLIDAY},
        {"READONLY", &FFldREADONLY},
        {"VISIBLE", &FFldVISIBLE},
        {"PLAYALARMFILE", &FFldPLAYALARMFILE},
        {"RUNFILENAME", &FFldRUNFILENAME},
        {"NOTESBACKCOLOR", &FFldNOTESBACKCOLOR},
        {"DURATIONMINUTES", &FFldDURATIONMINUTES},
        {"CONTACTID", &FFldCONTACTID},
        {"NOTES", &FFldNOTES},
        {"MULTIAPPTID", &FFldMULTIAPPTID},
        {"CHANGEDBY", &FFldCHANGEDBY},
        {"CHANGEDON", &FFldCHANGEDON},
        {"AP", &FFldAP},
        {"FREIFELD2", &FFldFREIFELD2},
        {"FREIFELD1", &FFldFREIFELD1},
        {"FREIFELD3", &FFldFREIFELD3},
        {"NAME", &FFldNAME},
        {"CATEGORY", &FFldCATEGORY},
    };
    // Binds the event table directly. TBaseAufgabenZuord and TBaseTerminezuord reach the same
    // kinds of columns by a join, so a column added here is not seen there until it is added to
    // their lists.
    CreateTableFields(QStringLiteral("TBaseEventDetails"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseEventDetails::Get_EVENTID() const { return GetFieldText(FFldEVENTID, "EVENTID"); }
// Text identifier, kept apart from the numeric key LFDNR. The setter accepts one that is already
// in use.
void TBaseEventDetails::Set_EVENTID(const QString &value) { SetFieldText(FFldEVENTID, "EVENTID", value, KeepEmpty); }
QString TBaseEventDetails::Get_RESOURCEID() const { return GetFieldText(FFldRESOURCEID, "RESOURCEID"); }
// NullIfEmpty, the only setter of this class that passes it. An event that is assigned to no
// resource is found by a test for NULL.
void TBaseEventDetails::Set_RESOURCEID(const QString &value)
{
    SetFieldText(FFldRESOURCEID, "RESOURCEID", value, NullIfEmpty);
}
QString TBaseEventDetails::Get_SUBJECT() const { return GetFieldText(FFldSUBJECT, "SUBJECT"); }
// Subject as text; NAME and NOTES are different columns.
void TBaseEventDetails::Set_SUBJECT(const QString &value) { SetFieldText(FFldSUBJECT, "SUBJECT", value, KeepEmpty); }
QString TBaseEventDetails::Get_LOCATION() const { return GetFieldText(FFldLOCATION, "LOCATION"); }
void TBaseEventDetails::Set_LOCATION(const QString &value)
{
    SetFieldText(FFldLOCATION, "LOCATION", value, KeepEmpty);
}
QDateTime TBaseEventDetails::Get_STARTDATE() const { return GetFieldDateTime(FFldSTARTDATE, "STARTDATE"); }
// First of three columns for the start. STARTTIME and STARTDATETIME are not changed with it, so
// moving an event takes three calls.
void TBaseEventDetails::Set_STARTDATE(const QDateTime &value) { SetFieldDateTime(FFldSTARTDATE, "STARTDATE", value); }
QString TBaseEventDetails::Get_STARTTIME() const { return GetFieldText(FFldSTARTTIME, "STARTTIME"); }
// The time of day in text form. Writer and reader have to agree on one format, as nothing is
// parsed here.
void TBaseEventDetails::Set_STARTTIME(const QString &value)
{
    SetFieldText(FFldSTARTTIME, "STARTTIME", value, KeepEmpty);
}
QDateTime TBaseEventDetails::Get_ENDDATE() const { return GetFieldDateTime(FFldENDDATE, "ENDDATE"); }
// The end date, stored without a comparison with STARTDATE.
void TBaseEventDetails::Set_ENDDATE(const QDateTime &value) { SetFieldDateTime(FFldENDDATE, "ENDDATE", value); }
QString TBaseEventDetails::Get_ENDTIME() const { return GetFieldText(FFldENDTIME, "ENDTIME"); }
// Text, parallel to STARTTIME, and empty strings are kept.
void TBaseEventDetails::Set_ENDTIME(const QString &value) { SetFieldText(FFldENDTIME, "ENDTIME", value, KeepEmpty); }
QDateTime TBaseEventDetails::Get_DUEDATE() const { return GetFieldDateTime(FFldDUEDATE, "DUEDATE"); }
// Due date for tasks, separate from the end; both can be filled with different days.
void TBaseEventDetails::Set_DUEDATE(const QDateTime &value) { SetFieldDateTime(FFldDUEDATE, "DUEDATE", value); }
QString TBaseEventDetails::Get_PRIVATE() const { return GetFieldText(FFldPRIVATE, "PRIVATE"); }
// A string flag. Unlike the address classes, this class has no column that goes through the JN
// helpers.
void TBaseEventDetails::Set_PRIVATE(const QString &value) { SetFieldText(FFldPRIVATE, "PRIVATE", value, KeepEmpty); }
QString TBaseEventDetails::Get_CREATEDBY() const { return GetFieldText(FFldCREATEDBY, "CREATEDBY"); }
// Written by the caller on creation. A later change of the owner in OWNEDBY does not affect it.
void TBaseEventDetails::Set_CREATEDBY(const QString &value)
{
    SetFieldText(FFldCREATEDBY, "CREATEDBY", value, KeepEmpty);
}
QDateTime TBaseEventDetails::Get_CREATEDON() const { return GetFieldDateTime(FFldCREATEDON, "CREATEDON"); }
// The time for CREATEDBY. It is an ordinary column, so a copy of an event takes the old time along
// unless it is set anew.
void TBaseEventDetails::Set_CREATEDON(const QDateTime &value) { SetFieldDateTime(FFldCREATEDON, "CREATEDON", value); }
QString TBaseEventDetails::Get_OWNEDBY() const { return GetFieldText(FFldOWNEDBY, "OWNEDBY"); }
void TBaseEventDetails::Set_OWNEDBY(const QString &value) { SetFieldText(FFldOWNEDBY, "OWNEDBY", value, KeepEmpty); }
TBcd TBaseEventDetails::Get_PERCENTCOMPLETE() const { return GetFieldBcd(FFldPERCENTCOMPLETE, "PERCENTCOMPLETE"); }
// Decimal without limits in the setter. 100 neither changes STATUS nor DONE.
void TBaseEventDetails::Set_PERCENTCOMPLETE(const TBcd &value)
{
    SetFieldBcd(FFldPERCENTCOMPLETE, "PERCENTCOMPLETE", value, KeepEmpty);
}
QString TBaseEventDetails::Get_STATUS() const { return GetFieldText(FFldSTATUS, "STATUS"); }
// Status as text. The link classes have a clc field for it in addition; here the caller gets the
// stored value only.
void TBaseEventDetails::Set_STATUS(const QString &value) { SetFieldText(FFldSTATUS, "STATUS", value, KeepEmpty); }
QString TBaseEventDetails::Get_EVENTTYPENAME() const { return GetFieldText(FFldEVENTTYPENAME, "EVENTTYPENAME"); }
// Type by name, while EVENTKIND gives a number. Both are stored, and both have to be kept up to
// date.
void TBaseEventDetails::Set_EVENTTYPENAME(const QString &value)
{
    SetFieldText(FFldEVENTTYPENAME, "EVENTTYPENAME", value, KeepEmpty);
}
QString TBaseEventDetails::Get_CONTACT() const { return GetFieldText(FFldCONTACT, "CONTACT"); }
void TBaseEventDetails::Set_CONTACT(const QString &value) { SetFieldText(FFldCONTACT, "CONTACT", value, KeepEmpty); }
int TBaseEventDetails::Get_BACKCOLOR() const { return GetFieldInteger(FFldBACKCOLOR, "BACKCOLOR"); }
// Plain int for the colour, with KeepEmpty so that 0 counts as a colour.
void TBaseEventDetails::Set_BACKCOLOR(int value) { SetFieldInteger(FFldBACKCOLOR, "BACKCOLOR", value, KeepEmpty); }
int TBaseEventDetails::Get_FONTCOLOR() const { return GetFieldInteger(FFldFONTCOLOR, "FONTCOLOR"); }
void TBaseEventDetails::Set_FONTCOLOR(int value) { SetFieldInteger(FFldFONTCOLOR, "FONTCOLOR", value, KeepEmpty); }
QString TBaseEventDetails::Get_FONTSTYLE() const { return GetFieldText(FFldFONTSTYLE, "FONTSTYLE"); }
void TBaseEventDetails::Set_FONTSTYLE(const QString &value)
{
    SetFieldText(FFldFONTSTYLE, "FONTSTYLE", value, KeepEmpty);
}
int TBaseEventDetails::Get_FONTSIZE() const { return GetFieldInteger(FFldFONTSIZE, "FONTSIZE"); }
// Size as an int without a lower limit.
void TBaseEventDetails::Set_FONTSIZE(int value) { SetFieldInteger(FFldFONTSIZE, "FONTSIZE", value, KeepEmpty); }
QString TBaseEventDetails::Get_PRIORITY() const { return GetFieldText(FFldPRIORITY, "PRIORITY"); }
// Text here, so sorting by it follows letters and not a rank.
void TBaseEventDetails::Set_PRIORITY(const QString &value)
{
    SetFieldText(FFldPRIORITY, "PRIORITY", value, KeepEmpty);
}
int TBaseEventDetails::Get_ICONINDEX() const { return GetFieldInteger(FFldICONINDEX, "ICONINDEX"); }
// An index that has meaning only with the icon list of the program. Reordering that list changes
// the picture of stored events.
void TBaseEventDetails::Set_ICONINDEX(int value) { SetFieldInteger(FFldICONINDEX, "ICONINDEX", value, KeepEmpty); }
int TBaseEventDetails::Get_EVENTKIND() const { return GetFieldInteger(FFldEVENTKIND, "EVENTKIND"); }
// The numeric kind by which tasks and appointments in one table could be told apart. The values
// are not fixed in this class part.
void TBaseEventDetails::Set_EVENTKIND(int value) { SetFieldInteger(FFldEVENTKIND, "EVENTKIND", value, KeepEmpty); }
QString TBaseEventDetails::Get_ALARMFILENAME() const { return GetFieldText(FFldALARMFILENAME, "ALARMFILENAME"); }
// Name of the sound file; PLAYALARMFILE decides separately whether it is used.
void TBaseEventDetails::Set_ALARMFILENAME(const QString &value)
{
    SetFieldText(FFldALARMFILENAME, "ALARMFILENAME", value, KeepEmpty);
}
QString TBaseEventDetails::Get_DONE() const { return GetFieldText(FFldDONE, "DONE"); }
// Text value for done. PERCENTCOMPLETE stays where it was, for example at 50.
void TBaseEventDetails::Set_DONE(const QString &value) { SetFieldText(FFldDONE, "DONE", value, KeepEmpty); }
int TBaseEventDetails::Get_ALARMLEADINDEX() const { return GetFieldInteger(FFldALARMLEADINDEX, "ALARMLEADINDEX"); }
// Index and not minutes; a reader has to translate it before calculating.
void TBaseEventDetails::Set_ALARMLEADINDEX(int value)
{
    SetFieldInteger(FFldALARMLEADINDEX, "ALARMLEADINDEX", value, KeepEmpty);
}
QString TBaseEventDetails::Get_REMINDER() const { return GetFieldText(FFldREMINDER, "REMINDER"); }
// Text switch for the reminder. REMINDERDATE and REMINDERTIME keep their contents when it is off.
void TBaseEventDetails::Set_REMINDER(const QString &value)
{
    SetFieldText(FFldREMINDER, "REMINDER", value, KeepEmpty);
}
QString TBaseEventDetails::Get_REMINDERTIME() const { return GetFieldText(FFldREMINDERTIME, "REMINDERTIME"); }
// Time of the reminder as text, to be joined with REMINDERDATE.
void TBaseEventDetails::Set_REMINDERTIME(const QString &value)
{
    SetFieldText(FFldREMINDERTIME, "REMINDERTIME", value, KeepEmpty);
}
QDateTime TBaseEventDetails::Get_REMINDERDATE() const { return GetFieldDateTime(FFldREMINDERDATE, "REMINDERDATE"); }
// Day of the reminder, independent of STARTDATE. A moved event needs this column moved as well.
void TBaseEventDetails::Set_REMINDERDATE(const QDateTime &value)
{
    SetFieldDateTime(FFldREMINDERDATE, "REMINDERDATE", value);
}
QString TBaseEventDetails::Get_SHOWTIMEAS() const { return GetFieldText(FFldSHOWTIMEAS, "SHOWTIMEAS"); }
void TBaseEventDetails::Set_SHOWTIMEAS(const QString &value)
{
    SetFieldText(FFldSHOWTIMEAS, "SHOWTIMEAS", value, KeepEmpty);
}
int TBaseEventDetails::Get_CATEGORYINDEX() const { return GetFieldInteger(FFldCATEGORYINDEX, "CATEGORYINDEX"); }
// The number of the category. CATEGORY holds a text, and neither is looked up from the other.
void TBaseEventDetails::Set_CATEGORYINDEX(int value)
{
    SetFieldInteger(FFldCATEGORYINDEX, "CATEGORYINDEX", value, KeepEmpty);
}
QString TBaseEventDetails::Get_ALLDAY() const { return GetFieldText(FFldALLDAY, "ALLDAY"); }
// Flag as text. The times are left in place and are valid again when it is taken back.
void TBaseEventDetails::Set_ALLDAY(const QString &value) { SetFieldText(FFldALLDAY, "ALLDAY", value, KeepEmpty); }
QString TBaseEventDetails::Get_RECURRENCEID() const { return GetFieldText(FFldRECURRENCEID, "RECURRENCEID"); }
// Text common to the events of a series; it is written for one record at a time.
void TBaseEventDetails::Set_RECURRENCEID(const QString &value)
{
    SetFieldText(FFldRECURRENCEID, "RECURRENCEID", value, KeepEmpty);
}
QString TBaseEventDetails::Get_EXCEPTIONFIELDS() const
{
    return GetFieldText(FFldEXCEPTIONFIELDS, "EXCEPTIONFIELDS");
}
// Belongs to recurring events by its place in the list beside RECURRENCEID, and is passed on as an
// uninterpreted text.
void TBaseEventDetails::Set_EXCEPTIONFIELDS(const QString &value)
{
    SetFieldText(FFldEXCEPTIONFIELDS, "EXCEPTIONFIELDS", value, KeepEmpty);
}
QString TBaseEventDetails::Get_SHAREID() const { return GetFieldText(FFldSHAREID, "SHAREID"); }
void TBaseEventDetails::Set_SHAREID(const QString &value) { SetFieldText(FFldSHAREID, "SHAREID", value, KeepEmpty); }
QString TBaseEventDetails::Get_ATTACHMENTS() const { return GetFieldText(FFldATTACHMENTS, "ATTACHMENTS"); }
// Takes a QString, so it can hold names or references but not the bytes of a file.
void TBaseEventDetails::Set_ATTACHMENTS(const QString &value)
{
    SetFieldText(FFldATTACHMENTS, "ATTACHMENTS", value, KeepEmpty);
}
QString TBaseEventDetails::Get_EVENTCODE() const { return GetFieldText(FFldEVENTCODE, "EVENTCODE"); }
void TBaseEventDetails::Set_EVENTCODE(const QString &value)
{
    SetFieldText(FFldEVENTCODE, "EVENTCODE", value, KeepEmpty);
}
QString TBaseEventDetails::Get_EXCLUSIVE() const { return GetFieldText(FFldEXCLUSIVE, "EXCLUSIVE"); }
// Stores the flag without looking for events that overlap.
void TBaseEventDetails::Set_EXCLUSIVE(const QString &value)
{
    SetFieldText(FFldEXCLUSIVE, "EXCLUSIVE", value, KeepEmpty);
}
QString TBaseEventDetails::Get_ISMASTERRECUREVENT() const
{
    return GetFieldText(FFldISMASTERRECUREVENT, "ISMASTERRECUREVENT");
}
// Text mark for the main record of a series. That there is only one per RECURRENCEID has to be
// ensured by the caller.
void TBaseEventDetails::Set_ISMASTERRECUREVENT(const QString &value)
{
    SetFieldText(FFldISMASTERRECUREVENT, "ISMASTERRECUREVENT", value, KeepEmpty);
}
QDateTime TBaseEventDetails::Get_STARTDATETIME() const
{
    return GetFieldDateTime(FFldSTARTDATETIME, "STARTDATETIME");
}
// Start as one date-time. Written alone, it leaves STARTDATE and STARTTIME with the former start,
// and readers of those columns would see another time.
void TBaseEventDetails::Set_STARTDATETIME(const QDateTime &value)
{
    SetFieldDateTime(FFldSTARTDATETIME, "STARTDATETIME", value);
}
QDateTime TBaseEventDetails::Get_ENDDATETIME() const { return GetFieldDateTime(FFldENDDATETIME, "ENDDATETIME"); }
// The same for the end. Keep ENDDATE, ENDTIME and DURATIONMINUTES in step.
void TBaseEventDetails::Set_ENDDATETIME(const QDateTime &value)
{
    SetFieldDateTime(FFldENDDATETIME, "ENDDATETIME", value);
}
QString TBaseEventDetails::Get_ISHOLIDAY() const { return GetFieldText(FFldISHOLIDAY, "ISHOLIDAY"); }
void TBaseEventDetails::Set_ISHOLIDAY(const QString &value)
{
    SetFieldText(FFldISHOLIDAY, "ISHOLIDAY", value, KeepEmpty);
}
QString TBaseEventDetails::Get_READONLY() const { return GetFieldText(FFldREADONLY, "READONLY"); }
// A note for the user interface; the setters here do not test it before writing.
void TBaseEventDetails::Set_READONLY(const QString &value)
{
    SetFieldText(FFldREADONLY, "READONLY", value, KeepEmpty);
}
QString TBaseEventDetails::Get_VISIBLE() const { return GetFieldText(FFldVISIBLE, "VISIBLE"); }
// Text flag for display. It does not keep the record from being read.
void TBaseEventDetails::Set_VISIBLE(const QString &value) { SetFieldText(FFldVISIBLE, "VISIBLE", value, KeepEmpty); }
QString TBaseEventDetails::Get_PLAYALARMFILE() const { return GetFieldText(FFldPLAYALARMFILE, "PLAYALARMFILE"); }
void TBaseEventDetails::Set_PLAYALARMFILE(const QString &value)
{
    SetFieldText(FFldPLAYALARMFILE, "PLAYALARMFILE", value, KeepEmpty);
}
QString TBaseEventDetails::Get_RUNFILENAME() const { return GetFieldText(FFldRUNFILENAME, "RUNFILENAME"); }
// The name of a file as text. This class neither opens nor checks it.
void TBaseEventDetails::Set_RUNFILENAME(const QString &value)
{
    SetFieldText(FFldRUNFILENAME, "RUNFILENAME", value, KeepEmpty);
}
int TBaseEventDetails::Get_NOTESBACKCOLOR() const { return GetFieldInteger(FFldNOTESBACKCOLOR, "NOTESBACKCOLOR"); }
void TBaseEventDetails::Set_NOTESBACKCOLOR(int value)
{
    SetFieldInteger(FFldNOTESBACKCOLOR, "NOTESBACKCOLOR", value, KeepEmpty);
}
int TBaseEventDetails::Get_DURATIONMINUTES() const { return GetFieldInteger(FFldDURATIONMINUTES, "DURATIONMINUTES"); }
// Duration in minutes as stored by the caller: 8:00 to 9:15 is 75. It is not renewed when either
// end is changed.
void TBaseEventDetails::Set_DURATIONMINUTES(int value)
{
    SetFieldInteger(FFldDURATIONMINUTES, "DURATIONMINUTES", value, KeepEmpty);
}
QString TBaseEventDetails::Get_CONTACTID() const { return GetFieldText(FFldCONTACTID, "CONTACTID"); }
// Text key of the contact, to be written with CONTACT so that the name and the key refer to the
// same one.
void TBaseEventDetails::Set_CONTACTID(const QString &value)
{
    SetFieldText(FFldCONTACTID, "CONTACTID", value, KeepEmpty);
}
QString TBaseEventDetails::Get_NOTES() const { return GetFieldText(FFldNOTES, "NOTES"); }
// The long text of the event, passed on unchanged and kept when empty.
void TBaseEventDetails::Set_NOTES(const QString &value) { SetFieldText(FFldNOTES, "NOTES", value, KeepEmpty); }
int TBaseEventDetails::Get_MULTIAPPTID() const { return GetFieldInteger(FFldMULTIAPPTID, "MULTIAPPTID"); }
// Int that several events can have in common. A value is used as given, and no new number is drawn
// here.
void TBaseEventDetails::Set_MULTIAPPTID(int value)
{
    SetFieldInteger(FFldMULTIAPPTID, "MULTIAPPTID", value, KeepEmpty);
}
QString TBaseEventDetails::Get_CHANGEDBY() const { return GetFieldText(FFldCHANGEDBY, "CHANGEDBY"); }
// Names the user of the last change. None of the setters above calls it, so saving code has to do
// so.
void TBaseEventDetails::Set_CHANGEDBY(const QString &value)
{
    SetFieldText(FFldCHANGEDBY, "CHANGEDBY", value, KeepEmpty);
}
QDateTime TBaseEventDetails::Get_CHANGEDON() const { return GetFieldDateTime(FFldCHANGEDON, "CHANGEDON"); }
// The time that goes with CHANGEDBY, passed by the caller and not taken from the clock.
void TBaseEventDetails::Set_CHANGEDON(const QDateTime &value) { SetFieldDateTime(FFldCHANGEDON, "CHANGEDON", value); }
QString TBaseEventDetails::Get_AP() const { return GetFieldText(FFldAP, "AP"); }
// Handled like any other text of the class, with KeepEmpty.
void TBaseEventDetails::Set_AP(const QString &value) { SetFieldText(FFldAP, "AP", value, KeepEmpty); }
QString TBaseEventDetails::Get_FREIFELD2() const { return GetFieldText(FFldFREIFELD2, "FREIFELD2"); }
// The order 2, 1, 3 repeats the slot list. The number in the name is what selects the column.
void TBaseEventDetails::Set_FREIFELD2(const QString &value)
{
    SetFieldText(FFldFREIFELD2, "FREIFELD2", value, KeepEmpty);
}
QString TBaseEventDetails::Get_FREIFELD1() const { return GetFieldText(FFldFREIFELD1, "FREIFELD1"); }
// Bound after FREIFELD2. The member and the string both carry the 1, which is what counts.
void TBaseEventDetails::Set_FREIFELD1(const QString &value)
{
    SetFieldText(FFldFREIFELD1, "FREIFELD1", value, KeepEmpty);
}
QString TBaseEventDetails::Get_FREIFELD3() const { return GetFieldText(FFldFREIFELD3, "FREIFELD3"); }
void TBaseEventDetails::Set_FREIFELD3(const QString &value)
{
    SetFieldText(FFldFREIFELD3, "FREIFELD3", value, KeepEmpty);
}
QString TBaseEventDetails::Get_NAME() const { return GetFieldText(FFldNAME, "NAME"); }
// A text beside SUBJECT. The ED part of the link classes offers it as EDNAME with the same flag.
void TBaseEventDetails::Set_NAME(const QString &value) { SetFieldText(FFldNAME, "NAME", value, KeepEmpty); }
QString TBaseEventDetails::Get_CATEGORY() const { return GetFieldText(FFldCATEGORY, "CATEGORY"); }
// Category by text, the partner of CATEGORYINDEX. A caller that changes one should change the
// other in the same step.
void TBaseEventDetails::Set_CATEGORY(const QString &value)
{
    SetFieldText(FFldCATEGORY, "CATEGORY", value, KeepEmpty);
}
