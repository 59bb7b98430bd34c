/*
 * Maps database columns to typed C++ accessors for twelve table classes, from order headers and
 * their positions down to tax rates, print forms and text blocks. In each class CreateFields hands
 * CreateTableFields a table that pairs every column name with the address of its FFld member. The
 * Get_ and Set_ methods then work through that same member, passing it with the column name to a
 * helper chosen by type: text, integer, TBcd, date, JN flag or blob. The accessors hold no
 * business rules, so range checks, totals and matching columns are up to their callers.
 */
#include "schema/btobjmodell_documents.h"

#include "schema/tableclassfields.h"

// ---- TBaseAtrBst --------------------------------------------------------------------------------

void TBaseAtrBst::CreateFields()
{
    // Each slot joins a column name to the address of the member that stands for it. The compiler
    // checks the member but not the string, so a mistyped name still builds. The accessors below
    // repeat the string literally, so renaming GEWICHT means five edits: this slot, Get_GEWICHT,
    // Set_GEWICHT and the two BCD_ variants.
    const TTableFieldSlot slots[] = {
        {"KUNDENNR", &FFldKUNDENNR},
        {"KUNDENLFDNR", &FFldKUNDENLFDNR},
        {"LFDNRZWEITADRESSE", &FFldLFDNRZWEITADRESSE},
        {"VERTRETERLFDNR", &FFldVERTRETERLFDNR},
        {"FUSSTEXT", &FFldFUSSTEXT},
        {"KOPFTEXT", &FFldKOPFTEXT},
        {"GEWICHT", &FFldGEWICHT},
        {"PROVISIONSBETRAG", &FFldPROVISIONSBETRAG},
        {"FIBUUEBERGAM", &FFldFIBUUEBERGAM},
        {"BNKUEBERGAM", &FFldBNKUEBERGAM},
        {"STORNIERTAM", &FFldSTORNIERTAM},
        {"RABATT", &FFldRABATT},
        {"SKONTO", &FFldSKONTO},
        {"ERTRAG", &FFldERTRAG},
        {"ENDBETRAG2NETTO", &FFldENDBETRAG2NETTO},
        {"ENDBETRAG1NETTO", &FFldENDBETRAG1NETTO},
        {"ENDBETRAG", &FFldENDBETRAG},
        {"STEUER2", &FFldSTEUER2},
        {"STEUER1", &FFldSTEUER1},
        {"RABATTGESAMT", &FFldRABATTGESAMT},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"VORLAGEAM", &FFldVORLAGEAM},
        {"LIEFERTERMIN", &FFldLIEFERTERMIN},
        {"VALUTA", &FFldVALUTA},
        {"LSDATUM", &FFldLSDATUM},
        {"ABDATUM", &FFldABDATUM},
        {"RGDATUM", &FFldRGDATUM},
        {"DATUM", &FFldDATUM},
        {"FREIFELD5", &FFldFREIFELD5},
        {"FREIFELD3", &FFldFREIFELD3},
        {"FREIFELD2", &FFldFREIFELD2},
        {"FREIFELD1", &FFldFREIFELD1},
        {"SKONTOTAGE", &FFldSKONTOTAGE},
        {"ZAHLUNGIN", &FFldZAHLUNGIN},
        {"JAHR", &FFldJAHR},
        {"MONAT", &FFldMONAT},
        {"WOCHE", &FFldWOCHE},
        {"AUFTRAGNR", &FFldAUFTRAGNR},
        {"ATRTYP6", &FFldATRTYP6},
        {"ATRTYP5", &FFldATRTYP5},
        {"ATRTYP4", &FFldATRTYP4},
        {"ATRTYP3", &FFldATRTYP3},
        {"ATRTYP2", &FFldATRTYP2},
        {"ATRTYP1", &FFldATRTYP1},
        {"PROVISIONBEZAHLT", &FFldPROVISIONBEZAHLT},
        {"PROVISIONFEST", &FFldPROVISIONFEST},
        {"PROVISIONSBASIS", &FFldPROVISIONSBASIS},
        {"FIBUUEBERGVON", &FFldFIBUUEBERGVON},
        {"BNKUEBERGVON", &FFldBNKUEBERGVON},
        {"ALSBEZAHLTGEBUCHT", &FFldALSBEZAHLTGEBUCHT},
        {"OPANGELEGT", &FFldOPANGELEGT},
        {"GEBUCHT", &FFldGEBUCHT},
        {"PREISGRUPPE", &FFldPREISGRUPPE},
        {"STEUERINKL", &FFldSTEUERINKL},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"ERLEDIGT", &FFldERLEDIGT},
        {"SAMMELRECHNUNG", &FFldSAMMELRECHNUNG},
        {"AUFTRAGART", &FFldAUFTRAGART},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"VORNAME", &FFldVORNAME},
        {"NAME", &FFldNAME},
        {"NAME2", &FFldNAME2},
        {"NAME3", &FFldNAME3},
        {"STRASSE", &FFldSTRASSE},
        {"LAND", &FFldLAND},
        {"PLZ", &FFldPLZ},
        {"ORT", &FFldORT},
        {"ANDATUM", &FFldANDATUM},
        {"LFDNR", &FFldLFDNR},
        {"GEHOERTZU", &FFldGEHOERTZU},
        {"URSPRUNGLFDNR", &FFldURSPRUNGLFDNR},
        {"FORTGEFUEHRTLFDNR", &FFldFORTGEFUEHRTLFDNR},
        {"VERTRETERNR", &FFldVERTRETERNR},
        {"ZAHLWEISE", &FFldZAHLWEISE},
        {"LIEFERART", &FFldLIEFERART},
        {"RESERVIERT", &FFldRESERVIERT},
        {"ENDBETRAGSKONTIERBAR", &FFldENDBETRAGSKONTIERBAR},
        {"ART", &FFldART},
        {"BESTELLDATUM", &FFldBESTELLDATUM},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"ANREDE", &FFldANREDE},
        {"TITEL", &FFldTITEL},
        {"FREIFELD4", &FFldFREIFELD4},
        {"FREIFELD6", &FFldFREIFELD6},
        {"QUARTAL", &FFldQUARTAL},
        {"HERKUNFT", &FFldHERKUNFT},
        {"ENDBETRAG1NETTOSKONTIERBAR", &FFldENDBETRAG1NETTOSKONTIERBAR},
        {"ENDBETRAG2NETTOSKONTIERBAR", &FFldENDBETRAG2NETTOSKONTIERBAR},
        {"ENDBETRAG0NETTO", &FFldENDBETRAG0NETTO},
        {"ENDBETRAG3NETTO", &FFldENDBETRAG3NETTO},
        {"AUFTRAGNRAN", &FFldAUFTRAGNRAN},
        {"AUFTRAGNRAB", &FFldAUFTRAGNRAB},
        {"AUFTRAGNRLS", &FFldAUFTRAGNRLS},
        {"AUFTRAGNRRG", &FFldAUFTRAGNRRG},
        {"AUFTRAGNRGS", &FFldAUFTRAGNRGS},
        {"STEUER3", &FFldSTEUER3},
        {"VORLAGEFUER", &FFldVORLAGEFUER},
        {"ENDBETRAG3NETTOSKONTIERBAR", &FFldENDBETRAG3NETTOSKONTIERBAR},
        {"ZUGEORDNETERBETRAG", &FFldZUGEORDNETERBETRAG},
        {"FATRLFDNR", &FFldFATRLFDNR},
        {"FATRAUFTRAGNR", &FFldFATRAUFTRAGNR},
        {"FATRART", &FFldFATRART},
        {"UATRLFDNR", &FFldUATRLFDNR},
        {"UATRAUFTRAGNR", &FFldUATRAUFTRAGNR},
        {"LADRLFDNR", &FFldLADRLFDNR},
        {"LADRNR", &FFldLADRNR},
        {"LADRVORNAME", &FFldLADRVORNAME},
        {"LADRNAME", &FFldLADRNAME},
        {"LADRNAME2", &FFldLADRNAME2},
        {"LADRSTRASSE", &FFldLADRSTRASSE},
        {"LADRLAND", &FFldLADRLAND},
        {"LADRPLZ", &FFldLADRPLZ},
        {"LADRORT", &FFldLADRORT},
        {"MADRLFDNR", &FFldMADRLFDNR},
        {"MADRNR", &FFldMADRNR},
        {"MADRPROVISION", &FFldMADRPROVISION},
        {"MADRPROVISIONSBASIS", &FFldMADRPROVISIONSBASIS},
        {"MARKLFDNR", &FFldMARKLFDNR},
        {"MARKBENUTZERKUERZEL", &FFldMARKBENUTZERKUERZEL},
        {"MARKMARK", &FFldMARKMARK},
        {"MARKMATRBSTLFDNR", &FFldMARKMATRBSTLFDNR},
        {"KADRLFDNR", &FFldKADRLFDNR},
        {"KADRSUCHBEGRIFF", &FFldKADRSUCHBEGRIFF},
        {"KADRFREIFELD1", &FFldKADRFREIFELD1},
        {"KADRNR", &FFldKADRNR},
        {"KADRRABATTGR1", &FFldKADRRABATTGR1},
        {"KADRRABATTGR2", &FFldKADRRABATTGR2},
        {"KADRRABATTGR3", &FFldKADRRABATTGR3},
        {"KADRRABATTGR4", &FFldKADRRABATTGR4},
        {"KADRRABATTGR5", &FFldKADRRABATTGR5},
        {"KADRRABATTGR6", &FFldKADRRABATTGR6},
        {"KADRRABATTGR7", &FFldKADRRABATTGR7},
        {"KADRRABATTGR8", &FFldKADRRABATTGR8},
        {"KADRRABATTGR9", &FFldKADRRABATTGR9},
        {"KADRRABATTGR10", &FFldKADRRABATTGR10},
        {"KADRPROVISION", &FFldKADRPROVISION},
        {"KADRAUFTRAGSSPERRE", &FFldKADRAUFTRAGSSPERRE},
        {"KADRBEMERKUNG", &FFldKADRBEMERKUNG},
        {"KADRMINDESTBESTELLWERT", &FFldKADRMINDESTBESTELLWERT},
        {"KADREIGENEKDNR", &FFldKADREIGENEKDNR},
        {"KADRKREDITLIMIT", &FFldKADRKREDITLIMIT},
        {"clcART", &FFldclcART},
    };
    // The table is a local array and is gone when this method returns, while the names are string
    // literals and the targets are members, so both of those outlive it. The class name is passed
    // as plain text and has to be kept equal to the class by hand when this block is copied for a
    // new table. The two flags go by position, floats first and dates second.
    CreateTableFields(QStringLiteral("TBaseAtrBst"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

// Every accessor pair from here on has this shape: the getter gives the bound member and its
// column name to a Get helper, and the setter adds the value. No result is cached in the accessor,
// so each read goes through the helper again. LFDNR, GEAENDERTAM, GEAENDERTVON, ANGELEGTAM and
// ANGELEGTVON are bound in the slot table but have no pair in this section.
QString TBaseAtrBst::Get_KUNDENNR() const { return GetFieldText(FFldKUNDENNR, "KUNDENNR"); }
void TBaseAtrBst::Set_KUNDENNR(const QString &value) { SetFieldText(FFldKUNDENNR, "KUNDENNR", value, KeepEmpty); }
// KUNDENLFDNR is an integer while KUNDENNR is text, so the two are not interchangeable: a KUNDENNR
// of "007" keeps its zeros, an integer would read 7. Setting one leaves the other as it was, so
// code that changes the customer has to write both.
int TBaseAtrBst::Get_KUNDENLFDNR() const { return GetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR"); }
// NullIfEmpty asks the helper for NULL in place of an empty value, where KeepEmpty would store the
// empty value itself. The columns that refer to another record, such as this one, use it in this
// class with a few exceptions among the prefixed columns further down. Changing the mode changes
// what queries that test for NULL will find.
void TBaseAtrBst::Set_KUNDENLFDNR(int value) { SetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR", value, NullIfEmpty); }
int TBaseAtrBst::Get_LFDNRZWEITADRESSE() const { return GetFieldInteger(FFldLFDNRZWEITADRESSE, "LFDNRZWEITADRESSE"); }
// Uses the same NullIfEmpty mode as KUNDENLFDNR, so that no second address is stored as NULL and
// not as a number that could be taken for a record.
void TBaseAtrBst::Set_LFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldLFDNRZWEITADRESSE, "LFDNRZWEITADRESSE", value, NullIfEmpty);
}
int TBaseAtrBst::Get_VERTRETERLFDNR() const { return GetFieldInteger(FFldVERTRETERLFDNR, "VERTRETERLFDNR"); }
// VERTRETERLFDNR is the integer partner of the text column VERTRETERNR, which has its own setter
// much further down and uses KeepEmpty. Clearing both therefore asks for NULL here and for a
// stored empty text there.
void TBaseAtrBst::Set_VERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldVERTRETERLFDNR, "VERTRETERLFDNR", value, NullIfEmpty);
}
QString TBaseAtrBst::Get_FUSSTEXT() const { return GetFieldText(FFldFUSSTEXT, "FUSSTEXT"); }
// KeepEmpty is the usual mode for text in this class, so an empty string is kept as a value. The
// exceptions are VORLAGEFUER, LADRLAND, LADRPLZ and LADRORT, which pass NullIfEmpty.
void TBaseAtrBst::Set_FUSSTEXT(const QString &value) { SetFieldText(FFldFUSSTEXT, "FUSSTEXT", value, KeepEmpty); }
QString TBaseAtrBst::Get_KOPFTEXT() const { return GetFieldText(FFldKOPFTEXT, "KOPFTEXT"); }
void TBaseAtrBst::Set_KOPFTEXT(const QString &value) { SetFieldText(FFldKOPFTEXT, "KOPFTEXT", value, KeepEmpty); }
// Amounts, rates and weights travel as TBcd from the field to the caller. A decimal type can hold
// a value such as 0.10 exactly, which a double cannot, so converting to double in a caller brings
// rounding errors back into sums.
TBcd TBaseAtrBst::Get_GEWICHT() const { return GetFieldBcd(FFldGEWICHT, "GEWICHT"); }
void TBaseAtrBst::Set_GEWICHT(const TBcd &value) { SetFieldBcd(FFldGEWICHT, "GEWICHT", value, KeepEmpty); }
// The BCD_ pair is a second name for the same column: it passes the same member and the same
// string as Get_GEWICHT and Set_GEWICHT and returns the same type. A value written through either
// setter is therefore seen by both getters. Any change of helper or mode has to be made in both
// pairs, or the result would depend on which name the caller used.
TBcd TBaseAtrBst::Get_BCD_GEWICHT() const { return GetFieldBcd(FFldGEWICHT, "GEWICHT"); }
void TBaseAtrBst::Set_BCD_GEWICHT(const TBcd &value) { SetFieldBcd(FFldGEWICHT, "GEWICHT", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_PROVISIONSBETRAG() const { return GetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG"); }
// Stores the amount it is given. It does not look at PROVISIONSBASIS, PROVISIONFEST or
// PROVISIONBEZAHLT, so a caller that must respect those flags has to read them before it writes
// here.
void TBaseAtrBst::Set_PROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_PROVISIONSBETRAG() const { return GetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG"); }
void TBaseAtrBst::Set_BCD_PROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG", value, KeepEmpty);
}
QDateTime TBaseAtrBst::Get_FIBUUEBERGAM() const { return GetFieldDateTime(FFldFIBUUEBERGAM, "FIBUUEBERGAM"); }
// Date setters take no KeepEmpty or NullIfEmpty argument, so how an invalid QDateTime is stored is
// settled inside SetFieldDateTime for all date columns alike. FIBUUEBERGVON, the text column that
// goes with this one, is not touched and needs its own call.
void TBaseAtrBst::Set_FIBUUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldFIBUUEBERGAM, "FIBUUEBERGAM", value);
}
QDateTime TBaseAtrBst::Get_BNKUEBERGAM() const { return GetFieldDateTime(FFldBNKUEBERGAM, "BNKUEBERGAM"); }
// BNKUEBERGAM and BNKUEBERGVON form a second pair of date and text, separate from the FIBU pair.
// Writing one pair has no effect on the other.
void TBaseAtrBst::Set_BNKUEBERGAM(const QDateTime &value) { SetFieldDateTime(FFldBNKUEBERGAM, "BNKUEBERGAM", value); }
QDateTime TBaseAtrBst::Get_STORNIERTAM() const { return GetFieldDateTime(FFldSTORNIERTAM, "STORNIERTAM"); }
// Writes the date alone. ERLEDIGT, GEBUCHT and the other flags of the record keep their values, so
// cancelling a document through this setter needs further calls if those flags are to change too.
void TBaseAtrBst::Set_STORNIERTAM(const QDateTime &value) { SetFieldDateTime(FFldSTORNIERTAM, "STORNIERTAM", value); }
TBcd TBaseAtrBst::Get_RABATT() const { return GetFieldBcd(FFldRABATT, "RABATT"); }
// RABATT is the one TBcd column of this class whose setter passes NullIfEmpty; the other decimal
// columns pass KeepEmpty. Code that reads the column in SQL must therefore be ready for NULL here.
// TBaseAtrpos follows the same rule for its copy ATRRABATT, but not for the position's own RABATT.
void TBaseAtrBst::Set_RABATT(const TBcd &value) { SetFieldBcd(FFldRABATT, "RABATT", value, NullIfEmpty); }
TBcd TBaseAtrBst::Get_BCD_RABATT() const { return GetFieldBcd(FFldRABATT, "RABATT"); }
// Repeats the NullIfEmpty of Set_RABATT. With KeepEmpty here the same empty value would end up
// stored in two different ways, depending on the setter used.
void TBaseAtrBst::Set_BCD_RABATT(const TBcd &value) { SetFieldBcd(FFldRABATT, "RABATT", value, NullIfEmpty); }
TBcd TBaseAtrBst::Get_SKONTO() const { return GetFieldBcd(FFldSKONTO, "SKONTO"); }
// SKONTO keeps an empty value although RABATT next to it turns one into NULL. The two setters look
// alike, so check the last argument before copying either of them. The days that belong to this
// rate are in the integer column SKONTOTAGE, which is written separately.
void TBaseAtrBst::Set_SKONTO(const TBcd &value) { SetFieldBcd(FFldSKONTO, "SKONTO", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_BCD_SKONTO() const { return GetFieldBcd(FFldSKONTO, "SKONTO"); }
void TBaseAtrBst::Set_BCD_SKONTO(const TBcd &value) { SetFieldBcd(FFldSKONTO, "SKONTO", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_ERTRAG() const { return GetFieldBcd(FFldERTRAG, "ERTRAG"); }
// Stored as given and not worked out from the totals, so it goes stale when ENDBETRAG or the
// positions change and nobody writes it again.
void TBaseAtrBst::Set_ERTRAG(const TBcd &value) { SetFieldBcd(FFldERTRAG, "ERTRAG", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_BCD_ERTRAG() const { return GetFieldBcd(FFldERTRAG, "ERTRAG"); }
void TBaseAtrBst::Set_BCD_ERTRAG(const TBcd &value) { SetFieldBcd(FFldERTRAG, "ERTRAG", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_ENDBETRAG2NETTO() const { return GetFieldBcd(FFldENDBETRAG2NETTO, "ENDBETRAG2NETTO"); }
// The net totals exist once per number, here for 2, and the number is part of the column name, not
// an argument. Picking a rate at run time therefore needs a branch in the caller. The numbers 0 to
// 3 all exist, but 0 and 3 sit apart from 1 and 2, further down.
void TBaseAtrBst::Set_ENDBETRAG2NETTO(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG2NETTO, "ENDBETRAG2NETTO", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_ENDBETRAG2NETTO() const { return GetFieldBcd(FFldENDBETRAG2NETTO, "ENDBETRAG2NETTO"); }
void TBaseAtrBst::Set_BCD_ENDBETRAG2NETTO(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG2NETTO, "ENDBETRAG2NETTO", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_ENDBETRAG1NETTO() const { return GetFieldBcd(FFldENDBETRAG1NETTO, "ENDBETRAG1NETTO"); }
// The pair for number 1 comes after the pair for number 2 because the accessors follow the order
// of the slot table. The order has no effect on the lookup, which goes by member and name.
void TBaseAtrBst::Set_ENDBETRAG1NETTO(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG1NETTO, "ENDBETRAG1NETTO", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_ENDBETRAG1NETTO() const { return GetFieldBcd(FFldENDBETRAG1NETTO, "ENDBETRAG1NETTO"); }
void TBaseAtrBst::Set_BCD_ENDBETRAG1NETTO(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG1NETTO, "ENDBETRAG1NETTO", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_ENDBETRAG() const { return GetFieldBcd(FFldENDBETRAG, "ENDBETRAG"); }
// The final amount is not added up from the net and tax columns. If ENDBETRAG1NETTO is 100 and
// STEUER1 is 19, ENDBETRAG still holds its old value until a caller passes 119 to this setter.
void TBaseAtrBst::Set_ENDBETRAG(const TBcd &value) { SetFieldBcd(FFldENDBETRAG, "ENDBETRAG", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_BCD_ENDBETRAG() const { return GetFieldBcd(FFldENDBETRAG, "ENDBETRAG"); }
void TBaseAtrBst::Set_BCD_ENDBETRAG(const TBcd &value) { SetFieldBcd(FFldENDBETRAG, "ENDBETRAG", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_STEUER2() const { return GetFieldBcd(FFldSTEUER2, "STEUER2"); }
// Holds a tax amount of the document as TBcd. Like the net totals it is numbered, and STEUER1 and
// STEUER3 are separate columns with setters of their own. There is no STEUER0, although
// ENDBETRAG0NETTO exists.
void TBaseAtrBst::Set_STEUER2(const TBcd &value) { SetFieldBcd(FFldSTEUER2, "STEUER2", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_BCD_STEUER2() const { return GetFieldBcd(FFldSTEUER2, "STEUER2"); }
void TBaseAtrBst::Set_BCD_STEUER2(const TBcd &value) { SetFieldBcd(FFldSTEUER2, "STEUER2", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_STEUER1() const { return GetFieldBcd(FFldSTEUER1, "STEUER1"); }
// Writing the tax leaves ENDBETRAG1NETTO and ENDBETRAG alone. A caller that recalculates a
// document should write the whole group in one go, because nothing here notices a half-updated set
// of totals.
void TBaseAtrBst::Set_STEUER1(const TBcd &value) { SetFieldBcd(FFldSTEUER1, "STEUER1", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_BCD_STEUER1() const { return GetFieldBcd(FFldSTEUER1, "STEUER1"); }
void TBaseAtrBst::Set_BCD_STEUER1(const TBcd &value) { SetFieldBcd(FFldSTEUER1, "STEUER1", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_RABATTGESAMT() const { return GetFieldBcd(FFldRABATTGESAMT, "RABATTGESAMT"); }
// RABATTGESAMT is stored with KeepEmpty while RABATT uses NullIfEmpty, so after clearing both one
// can be NULL and the other an empty value. Comparing them in SQL needs to allow for that.
void TBaseAtrBst::Set_RABATTGESAMT(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGESAMT, "RABATTGESAMT", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_RABATTGESAMT() const { return GetFieldBcd(FFldRABATTGESAMT, "RABATTGESAMT"); }
void TBaseAtrBst::Set_BCD_RABATTGESAMT(const TBcd &value)
{
    SetFieldBcd(FFldRABATTGESAMT, "RABATTGESAMT", value, KeepEmpty);
}
QDateTime TBaseAtrBst::Get_VORLAGEAM() const { return GetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM"); }
// Goes together with the text column VORLAGEFUER, which is set by a method of its own. That one
// passes NullIfEmpty, so clearing a reminder takes two calls, one per column.
void TBaseAtrBst::Set_VORLAGEAM(const QDateTime &value) { SetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM", value); }
QDateTime TBaseAtrBst::Get_LIEFERTERMIN() const { return GetFieldDateTime(FFldLIEFERTERMIN, "LIEFERTERMIN"); }
// Accepts whatever QDateTime arrives, also one that lies before DATUM. The order of the document's
// dates is not checked in this class.
void TBaseAtrBst::Set_LIEFERTERMIN(const QDateTime &value)
{
    SetFieldDateTime(FFldLIEFERTERMIN, "LIEFERTERMIN", value);
}
QDateTime TBaseAtrBst::Get_VALUTA() const { return GetFieldDateTime(FFldVALUTA, "VALUTA"); }
void TBaseAtrBst::Set_VALUTA(const QDateTime &value) { SetFieldDateTime(FFldVALUTA, "VALUTA", value); }
QDateTime TBaseAtrBst::Get_LSDATUM() const { return GetFieldDateTime(FFldLSDATUM, "LSDATUM"); }
// LSDATUM, ABDATUM, RGDATUM and ANDATUM are dates of their own beside DATUM. Writing one does not
// copy it into DATUM, and the numbers AUFTRAGNRLS, AUFTRAGNRAB, AUFTRAGNRRG and AUFTRAGNRAN, which
// share their letters, are written separately too.
void TBaseAtrBst::Set_LSDATUM(const QDateTime &value) { SetFieldDateTime(FFldLSDATUM, "LSDATUM", value); }
QDateTime TBaseAtrBst::Get_ABDATUM() const { return GetFieldDateTime(FFldABDATUM, "ABDATUM"); }
void TBaseAtrBst::Set_ABDATUM(const QDateTime &value) { SetFieldDateTime(FFldABDATUM, "ABDATUM", value); }
QDateTime TBaseAtrBst::Get_RGDATUM() const { return GetFieldDateTime(FFldRGDATUM, "RGDATUM"); }
void TBaseAtrBst::Set_RGDATUM(const QDateTime &value) { SetFieldDateTime(FFldRGDATUM, "RGDATUM", value); }
QDateTime TBaseAtrBst::Get_DATUM() const { return GetFieldDateTime(FFldDATUM, "DATUM"); }
// Changing DATUM does not refresh JAHR, QUARTAL, MONAT or WOCHE. If the date moves from March to
// April, MONAT still returns 3 and QUARTAL still returns 1 until a caller sets them, so
// evaluations that group by those columns would count the document in the wrong period.
void TBaseAtrBst::Set_DATUM(const QDateTime &value) { SetFieldDateTime(FFldDATUM, "DATUM", value); }
QString TBaseAtrBst::Get_FREIFELD5() const { return GetFieldText(FFldFREIFELD5, "FREIFELD5"); }
// The six FREIFELD columns are plain text. They are not kept together: 5, 3, 2 and 1 stand here,
// while 4 and 6 follow near TITEL, in the order of the slot table. A change that should apply to
// all six has to be made in both places.
void TBaseAtrBst::Set_FREIFELD5(const QString &value) { SetFieldText(FFldFREIFELD5, "FREIFELD5", value, KeepEmpty); }
QString TBaseAtrBst::Get_FREIFELD3() const { return GetFieldText(FFldFREIFELD3, "FREIFELD3"); }
void TBaseAtrBst::Set_FREIFELD3(const QString &value) { SetFieldText(FFldFREIFELD3, "FREIFELD3", value, KeepEmpty); }
QString TBaseAtrBst::Get_FREIFELD2() const { return GetFieldText(FFldFREIFELD2, "FREIFELD2"); }
void TBaseAtrBst::Set_FREIFELD2(const QString &value) { SetFieldText(FFldFREIFELD2, "FREIFELD2", value, KeepEmpty); }
QString TBaseAtrBst::Get_FREIFELD1() const { return GetFieldText(FFldFREIFELD1, "FREIFELD1"); }
void TBaseAtrBst::Set_FREIFELD1(const QString &value) { SetFieldText(FFldFREIFELD1, "FREIFELD1", value, KeepEmpty); }
int TBaseAtrBst::Get_SKONTOTAGE() const { return GetFieldInteger(FFldSKONTOTAGE, "SKONTOTAGE"); }
// Passes KeepEmpty, so a value of 0 days is handed on as a real value and not asked to become
// NULL. That differs from the integer columns that refer to records.
void TBaseAtrBst::Set_SKONTOTAGE(int value) { SetFieldInteger(FFldSKONTOTAGE, "SKONTOTAGE", value, KeepEmpty); }
int TBaseAtrBst::Get_ZAHLUNGIN() const { return GetFieldInteger(FFldZAHLUNGIN, "ZAHLUNGIN"); }
// An ordinary number for this class, stored with KeepEmpty. VALUTA, the date column beside it, is
// not moved when this value changes.
void TBaseAtrBst::Set_ZAHLUNGIN(int value) { SetFieldInteger(FFldZAHLUNGIN, "ZAHLUNGIN", value, KeepEmpty); }
int TBaseAtrBst::Get_JAHR() const { return GetFieldInteger(FFldJAHR, "JAHR"); }
// JAHR, MONAT, WOCHE and QUARTAL are stored beside the date and are not computed when read. They
// are consistent with each other only as long as callers set them together.
void TBaseAtrBst::Set_JAHR(int value) { SetFieldInteger(FFldJAHR, "JAHR", value, KeepEmpty); }
int TBaseAtrBst::Get_MONAT() const { return GetFieldInteger(FFldMONAT, "MONAT"); }
// No range is checked: Set_MONAT(13) passes 13 on to SetFieldInteger just as it passes 3. The same
// holds for WOCHE and QUARTAL, so limits such as 1 to 12 have to be enforced before the call.
void TBaseAtrBst::Set_MONAT(int value) { SetFieldInteger(FFldMONAT, "MONAT", value, KeepEmpty); }
int TBaseAtrBst::Get_WOCHE() const { return GetFieldInteger(FFldWOCHE, "WOCHE"); }
// Week numbers do not always belong to the calendar year of their date, since the ISO week of
// early January can be the last one of the year before. The setter takes WOCHE as it comes and
// does not compare it with JAHR, so the caller decides on one way of counting and has to keep to
// it.
void TBaseAtrBst::Set_WOCHE(int value) { SetFieldInteger(FFldWOCHE, "WOCHE", value, KeepEmpty); }
QString TBaseAtrBst::Get_AUFTRAGNR() const { return GetFieldText(FFldAUFTRAGNR, "AUFTRAGNR"); }
// The document number is text, so leading zeros and letters survive. Uniqueness is not tested
// here, and the record is identified by LFDNR and not by this value.
void TBaseAtrBst::Set_AUFTRAGNR(const QString &value) { SetFieldText(FFldAUFTRAGNR, "AUFTRAGNR", value, KeepEmpty); }
// The ATRTYP flags are read and written through the JN helpers, which present the column as a
// bool. Each one is independent: setting ATRTYP6 does not clear the other five, so if a screen
// treats them as a choice of one, it has to reset the rest itself.
bool TBaseAtrBst::Get_ATRTYP6() const { return GetFieldJN(FFldATRTYP6, "ATRTYP6"); }
void TBaseAtrBst::Set_ATRTYP6(bool value) { SetFieldJN(FFldATRTYP6, "ATRTYP6", value); }
bool TBaseAtrBst::Get_ATRTYP5() const { return GetFieldJN(FFldATRTYP5, "ATRTYP5"); }
void TBaseAtrBst::Set_ATRTYP5(bool value) { SetFieldJN(FFldATRTYP5, "ATRTYP5", value); }
bool TBaseAtrBst::Get_ATRTYP4() const { return GetFieldJN(FFldATRTYP4, "ATRTYP4"); }
void TBaseAtrBst::Set_ATRTYP4(bool value) { SetFieldJN(FFldATRTYP4, "ATRTYP4", value); }
bool TBaseAtrBst::Get_ATRTYP3() const { return GetFieldJN(FFldATRTYP3, "ATRTYP3"); }
void TBaseAtrBst::Set_ATRTYP3(bool value) { SetFieldJN(FFldATRTYP3, "ATRTYP3", value); }
bool TBaseAtrBst::Get_ATRTYP2() const { return GetFieldJN(FFldATRTYP2, "ATRTYP2"); }
void TBaseAtrBst::Set_ATRTYP2(bool value) { SetFieldJN(FFldATRTYP2, "ATRTYP2", value); }
bool TBaseAtrBst::Get_ATRTYP1() const { return GetFieldJN(FFldATRTYP1, "ATRTYP1"); }
void TBaseAtrBst::Set_ATRTYP1(bool value) { SetFieldJN(FFldATRTYP1, "ATRTYP1", value); }
bool TBaseAtrBst::Get_PROVISIONBEZAHLT() const { return GetFieldJN(FFldPROVISIONBEZAHLT, "PROVISIONBEZAHLT"); }
// Marks the commission without touching PROVISIONSBETRAG. The amount can still be changed
// afterwards, since Set_PROVISIONSBETRAG does not read this flag.
void TBaseAtrBst::Set_PROVISIONBEZAHLT(bool value) { SetFieldJN(FFldPROVISIONBEZAHLT, "PROVISIONBEZAHLT", value); }
bool TBaseAtrBst::Get_PROVISIONFEST() const { return GetFieldJN(FFldPROVISIONFEST, "PROVISIONFEST"); }
// The flag is only recorded. Code that recalculates the commission has to read it first and skip
// its own write, because Set_PROVISIONSBETRAG overwrites the amount in either case.
void TBaseAtrBst::Set_PROVISIONFEST(bool value) { SetFieldJN(FFldPROVISIONFEST, "PROVISIONFEST", value); }
QString TBaseAtrBst::Get_PROVISIONSBASIS() const { return GetFieldText(FFldPROVISIONSBASIS, "PROVISIONSBASIS"); }
// A text column despite standing between commission flags and amounts, so it is compared as a
// string and not calculated with. MADRPROVISIONSBASIS is a different column with a similar name.
void TBaseAtrBst::Set_PROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldPROVISIONSBASIS, "PROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseAtrBst::Get_FIBUUEBERGVON() const { return GetFieldText(FFldFIBUUEBERGVON, "FIBUUEBERGVON"); }
// Completes the pair with FIBUUEBERGAM. The two are separate fields with separate setters, so a
// caller that undoes a transfer has to clear the date and this text, and the empty text is kept as
// a value because of KeepEmpty.
void TBaseAtrBst::Set_FIBUUEBERGVON(const QString &value)
{
    SetFieldText(FFldFIBUUEBERGVON, "FIBUUEBERGVON", value, KeepEmpty);
}
QString TBaseAtrBst::Get_BNKUEBERGVON() const { return GetFieldText(FFldBNKUEBERGVON, "BNKUEBERGVON"); }
// The name differs from BNKUEBERGAM only in its last letters, but this one takes text and the
// other a QDateTime, so the compiler catches a mix-up between the two setters.
void TBaseAtrBst::Set_BNKUEBERGVON(const QString &value)
{
    SetFieldText(FFldBNKUEBERGVON, "BNKUEBERGVON", value, KeepEmpty);
}
bool TBaseAtrBst::Get_ALSBEZAHLTGEBUCHT() const { return GetFieldJN(FFldALSBEZAHLTGEBUCHT, "ALSBEZAHLTGEBUCHT"); }
// ALSBEZAHLTGEBUCHT, OPANGELEGT and GEBUCHT are three separate flags with no order enforced
// between them. The class would accept a document with the first one set and the last one clear.
void TBaseAtrBst::Set_ALSBEZAHLTGEBUCHT(bool value) { SetFieldJN(FFldALSBEZAHLTGEBUCHT, "ALSBEZAHLTGEBUCHT", value); }
bool TBaseAtrBst::Get_OPANGELEGT() const { return GetFieldJN(FFldOPANGELEGT, "OPANGELEGT"); }
void TBaseAtrBst::Set_OPANGELEGT(bool value) { SetFieldJN(FFldOPANGELEGT, "OPANGELEGT", value); }
bool TBaseAtrBst::Get_GEBUCHT() const { return GetFieldJN(FFldGEBUCHT, "GEBUCHT"); }
// Sets the mark on the document record itself. Positions carry their own flag, ARTGEBUCHT, and
// that one is not changed from here.
void TBaseAtrBst::Set_GEBUCHT(bool value) { SetFieldJN(FFldGEBUCHT, "GEBUCHT", value); }
QString TBaseAtrBst::Get_PREISGRUPPE() const { return GetFieldText(FFldPREISGRUPPE, "PREISGRUPPE"); }
// Stored as text and with KeepEmpty, so an empty price group is a value that a comparison can
// match, not NULL.
void TBaseAtrBst::Set_PREISGRUPPE(const QString &value)
{
    SetFieldText(FFldPREISGRUPPE, "PREISGRUPPE", value, KeepEmpty);
}
QString TBaseAtrBst::Get_STEUERINKL() const { return GetFieldText(FFldSTEUERINKL, "STEUERINKL"); }
// Unlike the flags around it, this column goes through the text helper and not the JN helper.
// Callers get the raw string and have to compare it themselves; treating it like a bool does not
// compile.
void TBaseAtrBst::Set_STEUERINKL(const QString &value)
{
    SetFieldText(FFldSTEUERINKL, "STEUERINKL", value, KeepEmpty);
}
bool TBaseAtrBst::Get_ERLEDIGT() const { return GetFieldJN(FFldERLEDIGT, "ERLEDIGT"); }
// Records the state and nothing more. No date, amount or link is updated along with it, and a
// later call with false simply turns it back.
void TBaseAtrBst::Set_ERLEDIGT(bool value) { SetFieldJN(FFldERLEDIGT, "ERLEDIGT", value); }
bool TBaseAtrBst::Get_SAMMELRECHNUNG() const { return GetFieldJN(FFldSAMMELRECHNUNG, "SAMMELRECHNUNG"); }
// Like the other flags this takes no mode argument, as a bool has no empty value to be kept or
// turned into NULL.
void TBaseAtrBst::Set_SAMMELRECHNUNG(bool value) { SetFieldJN(FFldSAMMELRECHNUNG, "SAMMELRECHNUNG", value); }
int TBaseAtrBst::Get_AUFTRAGART() const { return GetFieldInteger(FFldAUFTRAGART, "AUFTRAGART"); }
// The order type is an integer here. TBaseAtrpos and TBaseKunArt carry a copy as ATRAUFTRAGART
// and, beside it, a text column clcAUFTRAGART, so code that wants readable text should not expect
// it from this class.
void TBaseAtrBst::Set_AUFTRAGART(int value) { SetFieldInteger(FFldAUFTRAGART, "AUFTRAGART", value, KeepEmpty); }
QString TBaseAtrBst::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
void TBaseAtrBst::Set_BEMERKUNG(const QString &value) { SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty); }
// The name and address columns from here to ORT belong to the document itself. The LADR and KADR
// columns further down hold values under other names, so writing NAME does not alter LADRNAME, and
// a changed address must be written to every column in which it should appear.
QString TBaseAtrBst::Get_VORNAME() const { return GetFieldText(FFldVORNAME, "VORNAME"); }
void TBaseAtrBst::Set_VORNAME(const QString &value) { SetFieldText(FFldVORNAME, "VORNAME", value, KeepEmpty); }
QString TBaseAtrBst::Get_NAME() const { return GetFieldText(FFldNAME, "NAME"); }
void TBaseAtrBst::Set_NAME(const QString &value) { SetFieldText(FFldNAME, "NAME", value, KeepEmpty); }
// NAME, NAME2 and NAME3 are three columns without any overflow between them. A text too long for
// one of them is not carried over into the next by these setters.
QString TBaseAtrBst::Get_NAME2() const { return GetFieldText(FFldNAME2, "NAME2"); }
void TBaseAtrBst::Set_NAME2(const QString &value) { SetFieldText(FFldNAME2, "NAME2", value, KeepEmpty); }
QString TBaseAtrBst::Get_NAME3() const { return GetFieldText(FFldNAME3, "NAME3"); }
void TBaseAtrBst::Set_NAME3(const QString &value) { SetFieldText(FFldNAME3, "NAME3", value, KeepEmpty); }
QString TBaseAtrBst::Get_STRASSE() const { return GetFieldText(FFldSTRASSE, "STRASSE"); }
void TBaseAtrBst::Set_STRASSE(const QString &value) { SetFieldText(FFldSTRASSE, "STRASSE", value, KeepEmpty); }
QString TBaseAtrBst::Get_LAND() const { return GetFieldText(FFldLAND, "LAND"); }
// LAND, PLZ and ORT keep an empty string, whereas LADRLAND, LADRPLZ and LADRORT ask for NULL.
// Copying an address from one group to the other through the setters therefore changes how its
// blanks are stored.
void TBaseAtrBst::Set_LAND(const QString &value) { SetFieldText(FFldLAND, "LAND", value, KeepEmpty); }
QString TBaseAtrBst::Get_PLZ() const { return GetFieldText(FFldPLZ, "PLZ"); }
// Held as text so that a postal code such as 01067 keeps its leading zero and foreign codes with
// letters fit.
void TBaseAtrBst::Set_PLZ(const QString &value) { SetFieldText(FFldPLZ, "PLZ", value, KeepEmpty); }
QString TBaseAtrBst::Get_ORT() const { return GetFieldText(FFldORT, "ORT"); }
void TBaseAtrBst::Set_ORT(const QString &value) { SetFieldText(FFldORT, "ORT", value, KeepEmpty); }
QDateTime TBaseAtrBst::Get_ANDATUM() const { return GetFieldDateTime(FFldANDATUM, "ANDATUM"); }
// Bound far from the other document dates in the slot table but handled just like them.
void TBaseAtrBst::Set_ANDATUM(const QDateTime &value) { SetFieldDateTime(FFldANDATUM, "ANDATUM", value); }
int TBaseAtrBst::Get_GEHOERTZU() const { return GetFieldInteger(FFldGEHOERTZU, "GEHOERTZU"); }
// GEHOERTZU, URSPRUNGLFDNR and FORTGEFUEHRTLFDNR are the three integer links between documents,
// and all three pass NullIfEmpty so that no link means NULL. The setter checks neither that the
// target exists nor that it differs from this record.
void TBaseAtrBst::Set_GEHOERTZU(int value) { SetFieldInteger(FFldGEHOERTZU, "GEHOERTZU", value, NullIfEmpty); }
int TBaseAtrBst::Get_URSPRUNGLFDNR() const { return GetFieldInteger(FFldURSPRUNGLFDNR, "URSPRUNGLFDNR"); }
// Independent of FORTGEFUEHRTLFDNR. Writing the link on one document does not write the opposite
// link on the other one, so a caller that joins two documents has to update both records.
void TBaseAtrBst::Set_URSPRUNGLFDNR(int value)
{
    SetFieldInteger(FFldURSPRUNGLFDNR, "URSPRUNGLFDNR", value, NullIfEmpty);
}
int TBaseAtrBst::Get_FORTGEFUEHRTLFDNR() const { return GetFieldInteger(FFldFORTGEFUEHRTLFDNR, "FORTGEFUEHRTLFDNR"); }
// The position classes hold a similar link under the name FORTGEFUEHRTID, also with NullIfEmpty.
// Carrying a document forward through these classes means setting the link at header and at
// position level.
void TBaseAtrBst::Set_FORTGEFUEHRTLFDNR(int value)
{
    SetFieldInteger(FFldFORTGEFUEHRTLFDNR, "FORTGEFUEHRTLFDNR", value, NullIfEmpty);
}
QString TBaseAtrBst::Get_VERTRETERNR() const { return GetFieldText(FFldVERTRETERNR, "VERTRETERNR"); }
// Text partner of the integer VERTRETERLFDNR. Only the calling code keeps the two in step.
void TBaseAtrBst::Set_VERTRETERNR(const QString &value)
{
    SetFieldText(FFldVERTRETERNR, "VERTRETERNR", value, KeepEmpty);
}
QString TBaseAtrBst::Get_ZAHLWEISE() const { return GetFieldText(FFldZAHLWEISE, "ZAHLWEISE"); }
// Holds the text itself and not a record number, so it is not bound to a row of TBaseZahlweise.
// Renaming a ZAHLWEISE there leaves the text in existing documents unchanged.
void TBaseAtrBst::Set_ZAHLWEISE(const QString &value) { SetFieldText(FFldZAHLWEISE, "ZAHLWEISE", value, KeepEmpty); }
QString TBaseAtrBst::Get_LIEFERART() const { return GetFieldText(FFldLIEFERART, "LIEFERART"); }
// Works like ZAHLWEISE: the text is stored in the document, and a later change to TBaseLieferart
// does not reach it.
void TBaseAtrBst::Set_LIEFERART(const QString &value) { SetFieldText(FFldLIEFERART, "LIEFERART", value, KeepEmpty); }
bool TBaseAtrBst::Get_RESERVIERT() const { return GetFieldJN(FFldRESERVIERT, "RESERVIERT"); }
// Flag of the whole document. Each position has ARTRESERVIERT for itself, so the two levels can
// disagree unless the caller updates both.
void TBaseAtrBst::Set_RESERVIERT(bool value) { SetFieldJN(FFldRESERVIERT, "RESERVIERT", value); }
// Reads the part of the total that is open to a discount. It is a stored column and not ENDBETRAG
// filtered on the fly, so it is as current as its last write.
TBcd TBaseAtrBst::Get_ENDBETRAGSKONTIERBAR() const
{
    return GetFieldBcd(FFldENDBETRAGSKONTIERBAR, "ENDBETRAGSKONTIERBAR");
}
// Has to be written again whenever the SKONTIERBAR flag or the price of a position changes,
// because the position classes do not reach back into the header.
void TBaseAtrBst::Set_ENDBETRAGSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAGSKONTIERBAR, "ENDBETRAGSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_ENDBETRAGSKONTIERBAR() const
{
    return GetFieldBcd(FFldENDBETRAGSKONTIERBAR, "ENDBETRAGSKONTIERBAR");
}
// Second setter for ENDBETRAGSKONTIERBAR. A breakpoint or check placed in one of the two setters
// misses writes made through the other, so put it in SetFieldBcd to catch both.
void TBaseAtrBst::Set_BCD_ENDBETRAGSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAGSKONTIERBAR, "ENDBETRAGSKONTIERBAR", value, KeepEmpty);
}
QString TBaseAtrBst::Get_ART() const { return GetFieldText(FFldART, "ART"); }
// The kind of document as text. It is not the same as clcART, which is bound as a column of its
// own at the end of the slot table, nor as the integer AUFTRAGART.
void TBaseAtrBst::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
QDateTime TBaseAtrBst::Get_BESTELLDATUM() const { return GetFieldDateTime(FFldBESTELLDATUM, "BESTELLDATUM"); }
// Separate from DATUM, so a document can carry both an order date and its own date without one
// replacing the other.
void TBaseAtrBst::Set_BESTELLDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldBESTELLDATUM, "BESTELLDATUM", value);
}
QString TBaseAtrBst::Get_ANREDE() const { return GetFieldText(FFldANREDE, "ANREDE"); }
// ANREDE and TITEL belong to the name block above but come after it because the accessors follow
// the slot table. A routine that copies an address has to include both of them; they are easy to
// miss when it is written from the block around NAME.
void TBaseAtrBst::Set_ANREDE(const QString &value) { SetFieldText(FFldANREDE, "ANREDE", value, KeepEmpty); }
QString TBaseAtrBst::Get_TITEL() const { return GetFieldText(FFldTITEL, "TITEL"); }
void TBaseAtrBst::Set_TITEL(const QString &value) { SetFieldText(FFldTITEL, "TITEL", value, KeepEmpty); }
QString TBaseAtrBst::Get_FREIFELD4() const { return GetFieldText(FFldFREIFELD4, "FREIFELD4"); }
// Completes the free text columns together with FREIFELD6 below; 1, 2, 3 and 5 stand further up.
void TBaseAtrBst::Set_FREIFELD4(const QString &value) { SetFieldText(FFldFREIFELD4, "FREIFELD4", value, KeepEmpty); }
QString TBaseAtrBst::Get_FREIFELD6() const { return GetFieldText(FFldFREIFELD6, "FREIFELD6"); }
void TBaseAtrBst::Set_FREIFELD6(const QString &value) { SetFieldText(FFldFREIFELD6, "FREIFELD6", value, KeepEmpty); }
int TBaseAtrBst::Get_QUARTAL() const { return GetFieldInteger(FFldQUARTAL, "QUARTAL"); }
// Stored on its own like MONAT, so the caller has to work it out. For month 5, for instance,
// integer division gives (5 + 2) / 3 = 2.
void TBaseAtrBst::Set_QUARTAL(int value) { SetFieldInteger(FFldQUARTAL, "QUARTAL", value, KeepEmpty); }
QString TBaseAtrBst::Get_HERKUNFT() const { return GetFieldText(FFldHERKUNFT, "HERKUNFT"); }
// Takes any text. TBaseImpAuftragNoData has a HERKUNFT column too, but nothing here links the two.
void TBaseAtrBst::Set_HERKUNFT(const QString &value) { SetFieldText(FFldHERKUNFT, "HERKUNFT", value, KeepEmpty); }
// The totals open to a discount are split by the same numbers as the net totals: this one belongs
// beside ENDBETRAG1NETTO. Numbers 1, 2 and 3 have such a column; for ENDBETRAG0NETTO there is none
// in this class.
TBcd TBaseAtrBst::Get_ENDBETRAG1NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldENDBETRAG1NETTOSKONTIERBAR, "ENDBETRAG1NETTOSKONTIERBAR");
}
// Does not check that the value stays within ENDBETRAG1NETTO. With a net total of 100, a share of
// 120 would be accepted and stored.
void TBaseAtrBst::Set_ENDBETRAG1NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG1NETTOSKONTIERBAR, "ENDBETRAG1NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_ENDBETRAG1NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldENDBETRAG1NETTOSKONTIERBAR, "ENDBETRAG1NETTOSKONTIERBAR");
}
void TBaseAtrBst::Set_BCD_ENDBETRAG1NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG1NETTOSKONTIERBAR, "ENDBETRAG1NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_ENDBETRAG2NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldENDBETRAG2NETTOSKONTIERBAR, "ENDBETRAG2NETTOSKONTIERBAR");
}
// The column name differs from its neighbours by one digit in the middle. Since both are TBcd,
// swapping 1 and 2 in the member or in the string compiles, so check the digit in the method name,
// the member and the literal when editing.
void TBaseAtrBst::Set_ENDBETRAG2NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG2NETTOSKONTIERBAR, "ENDBETRAG2NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_ENDBETRAG2NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldENDBETRAG2NETTOSKONTIERBAR, "ENDBETRAG2NETTOSKONTIERBAR");
}
void TBaseAtrBst::Set_BCD_ENDBETRAG2NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG2NETTOSKONTIERBAR, "ENDBETRAG2NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_ENDBETRAG0NETTO() const { return GetFieldBcd(FFldENDBETRAG0NETTO, "ENDBETRAG0NETTO"); }
// Number 0 has a net total but no STEUER0 column to go with it. A loop over the tax numbers
// therefore cannot treat 0 like 1 to 3.
void TBaseAtrBst::Set_ENDBETRAG0NETTO(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG0NETTO, "ENDBETRAG0NETTO", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_ENDBETRAG0NETTO() const { return GetFieldBcd(FFldENDBETRAG0NETTO, "ENDBETRAG0NETTO"); }
void TBaseAtrBst::Set_BCD_ENDBETRAG0NETTO(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG0NETTO, "ENDBETRAG0NETTO", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_ENDBETRAG3NETTO() const { return GetFieldBcd(FFldENDBETRAG3NETTO, "ENDBETRAG3NETTO"); }
// TBaseAtrpos copies many header columns with the prefix ATR, but not those for number 3 or number
// 0. Code that works on joined positions has to load the header to see these totals.
void TBaseAtrBst::Set_ENDBETRAG3NETTO(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG3NETTO, "ENDBETRAG3NETTO", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_ENDBETRAG3NETTO() const { return GetFieldBcd(FFldENDBETRAG3NETTO, "ENDBETRAG3NETTO"); }
void TBaseAtrBst::Set_BCD_ENDBETRAG3NETTO(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG3NETTO, "ENDBETRAG3NETTO", value, KeepEmpty);
}
QString TBaseAtrBst::Get_AUFTRAGNRAN() const { return GetFieldText(FFldAUFTRAGNRAN, "AUFTRAGNRAN"); }
// AUFTRAGNRAN, AUFTRAGNRAB, AUFTRAGNRLS, AUFTRAGNRRG and AUFTRAGNRGS hold further numbers beside
// AUFTRAGNR. They are five plain text columns, and writing one neither fills nor replaces
// AUFTRAGNR.
void TBaseAtrBst::Set_AUFTRAGNRAN(const QString &value)
{
    SetFieldText(FFldAUFTRAGNRAN, "AUFTRAGNRAN", value, KeepEmpty);
}
QString TBaseAtrBst::Get_AUFTRAGNRAB() const { return GetFieldText(FFldAUFTRAGNRAB, "AUFTRAGNRAB"); }
void TBaseAtrBst::Set_AUFTRAGNRAB(const QString &value)
{
    SetFieldText(FFldAUFTRAGNRAB, "AUFTRAGNRAB", value, KeepEmpty);
}
QString TBaseAtrBst::Get_AUFTRAGNRLS() const { return GetFieldText(FFldAUFTRAGNRLS, "AUFTRAGNRLS"); }
// Differs from its neighbours in the last two letters alone, and all five take a QString. A wrong
// choice is not caught by the compiler and would store the number under another document kind.
void TBaseAtrBst::Set_AUFTRAGNRLS(const QString &value)
{
    SetFieldText(FFldAUFTRAGNRLS, "AUFTRAGNRLS", value, KeepEmpty);
}
QString TBaseAtrBst::Get_AUFTRAGNRRG() const { return GetFieldText(FFldAUFTRAGNRRG, "AUFTRAGNRRG"); }
void TBaseAtrBst::Set_AUFTRAGNRRG(const QString &value)
{
    SetFieldText(FFldAUFTRAGNRRG, "AUFTRAGNRRG", value, KeepEmpty);
}
QString TBaseAtrBst::Get_AUFTRAGNRGS() const { return GetFieldText(FFldAUFTRAGNRGS, "AUFTRAGNRGS"); }
void TBaseAtrBst::Set_AUFTRAGNRGS(const QString &value)
{
    SetFieldText(FFldAUFTRAGNRGS, "AUFTRAGNRGS", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_STEUER3() const { return GetFieldBcd(FFldSTEUER3, "STEUER3"); }
// Third of the numbered tax amounts, bound well apart from STEUER1 and STEUER2. Summing the tax of
// a document means adding all three.
void TBaseAtrBst::Set_STEUER3(const TBcd &value) { SetFieldBcd(FFldSTEUER3, "STEUER3", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_BCD_STEUER3() const { return GetFieldBcd(FFldSTEUER3, "STEUER3"); }
void TBaseAtrBst::Set_BCD_STEUER3(const TBcd &value) { SetFieldBcd(FFldSTEUER3, "STEUER3", value, KeepEmpty); }
QString TBaseAtrBst::Get_VORLAGEFUER() const { return GetFieldText(FFldVORLAGEFUER, "VORLAGEFUER"); }
// One of the few text setters that pass NullIfEmpty, so a document with no entry here can be found
// by testing for NULL. A query for an empty string would be the wrong test for rows written
// through this setter.
void TBaseAtrBst::Set_VORLAGEFUER(const QString &value)
{
    SetFieldText(FFldVORLAGEFUER, "VORLAGEFUER", value, NullIfEmpty);
}
TBcd TBaseAtrBst::Get_ENDBETRAG3NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldENDBETRAG3NETTOSKONTIERBAR, "ENDBETRAG3NETTOSKONTIERBAR");
}
// The last of the numbered discountable totals. A recalculation that writes the totals for 1 and 2
// and leaves out this one keeps an old amount for number 3.
void TBaseAtrBst::Set_ENDBETRAG3NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG3NETTOSKONTIERBAR, "ENDBETRAG3NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_ENDBETRAG3NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldENDBETRAG3NETTOSKONTIERBAR, "ENDBETRAG3NETTOSKONTIERBAR");
}
void TBaseAtrBst::Set_BCD_ENDBETRAG3NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG3NETTOSKONTIERBAR, "ENDBETRAG3NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_ZUGEORDNETERBETRAG() const { return GetFieldBcd(FFldZUGEORDNETERBETRAG, "ZUGEORDNETERBETRAG"); }
// Replaces the stored amount and does not add to it. To assign a further 20 to a document that
// already has 50, the caller has to read 50, add, and write 70; two callers doing this at once can
// lose one of the amounts.
void TBaseAtrBst::Set_ZUGEORDNETERBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldZUGEORDNETERBETRAG, "ZUGEORDNETERBETRAG", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_ZUGEORDNETERBETRAG() const
{
    return GetFieldBcd(FFldZUGEORDNETERBETRAG, "ZUGEORDNETERBETRAG");
}
void TBaseAtrBst::Set_BCD_ZUGEORDNETERBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldZUGEORDNETERBETRAG, "ZUGEORDNETERBETRAG", value, KeepEmpty);
}
// Columns with the prefixes FATR, UATR, LADR, MADR, MARK and KADR form groups of their own next to
// the document's columns. Their names repeat endings such as LFDNR and AUFTRAGNR, so the prefix is
// what tells FATRLFDNR from the document's LFDNR.
int TBaseAtrBst::Get_FATRLFDNR() const { return GetFieldInteger(FFldFATRLFDNR, "FATRLFDNR"); }
// Passes KeepEmpty although it holds a record number, unlike KUNDENLFDNR or GEHOERTZU. The LFDNR
// columns of the prefixed groups share this mode, and MARKMATRBSTLFDNR is the exception among
// them.
void TBaseAtrBst::Set_FATRLFDNR(int value) { SetFieldInteger(FFldFATRLFDNR, "FATRLFDNR", value, KeepEmpty); }
QString TBaseAtrBst::Get_FATRAUFTRAGNR() const { return GetFieldText(FFldFATRAUFTRAGNR, "FATRAUFTRAGNR"); }
void TBaseAtrBst::Set_FATRAUFTRAGNR(const QString &value)
{
    SetFieldText(FFldFATRAUFTRAGNR, "FATRAUFTRAGNR", value, KeepEmpty);
}
QString TBaseAtrBst::Get_FATRART() const { return GetFieldText(FFldFATRART, "FATRART"); }
// Text like ART, but a separate column. Changing the kind of this document leaves FATRART as it
// is.
void TBaseAtrBst::Set_FATRART(const QString &value) { SetFieldText(FFldFATRART, "FATRART", value, KeepEmpty); }
int TBaseAtrBst::Get_UATRLFDNR() const { return GetFieldInteger(FFldUATRLFDNR, "UATRLFDNR"); }
// The UATR group has just two columns here, this number and UATRAUFTRAGNR. It has no counterpart
// to FATRART, so the kind of that document has to be loaded by its number.
void TBaseAtrBst::Set_UATRLFDNR(int value) { SetFieldInteger(FFldUATRLFDNR, "UATRLFDNR", value, KeepEmpty); }
QString TBaseAtrBst::Get_UATRAUFTRAGNR() const { return GetFieldText(FFldUATRAUFTRAGNR, "UATRAUFTRAGNR"); }
void TBaseAtrBst::Set_UATRAUFTRAGNR(const QString &value)
{
    SetFieldText(FFldUATRAUFTRAGNR, "UATRAUFTRAGNR", value, KeepEmpty);
}
int TBaseAtrBst::Get_LADRLFDNR() const { return GetFieldInteger(FFldLADRLFDNR, "LADRLFDNR"); }
// Belongs to the LADR address columns that follow. Writing a new number does not reload LADRNAME
// or the other columns from the record it names, so they go on showing the old address until they
// are written or fetched again.
void TBaseAtrBst::Set_LADRLFDNR(int value) { SetFieldInteger(FFldLADRLFDNR, "LADRLFDNR", value, KeepEmpty); }
QString TBaseAtrBst::Get_LADRNR() const { return GetFieldText(FFldLADRNR, "LADRNR"); }
void TBaseAtrBst::Set_LADRNR(const QString &value) { SetFieldText(FFldLADRNR, "LADRNR", value, KeepEmpty); }
QString TBaseAtrBst::Get_LADRVORNAME() const { return GetFieldText(FFldLADRVORNAME, "LADRVORNAME"); }
// There is no LADRNAME3 and no LADRANREDE in this group, so a copy from the document's own name
// block loses those parts.
void TBaseAtrBst::Set_LADRVORNAME(const QString &value)
{
    SetFieldText(FFldLADRVORNAME, "LADRVORNAME", value, KeepEmpty);
}
QString TBaseAtrBst::Get_LADRNAME() const { return GetFieldText(FFldLADRNAME, "LADRNAME"); }
void TBaseAtrBst::Set_LADRNAME(const QString &value) { SetFieldText(FFldLADRNAME, "LADRNAME", value, KeepEmpty); }
QString TBaseAtrBst::Get_LADRNAME2() const { return GetFieldText(FFldLADRNAME2, "LADRNAME2"); }
void TBaseAtrBst::Set_LADRNAME2(const QString &value) { SetFieldText(FFldLADRNAME2, "LADRNAME2", value, KeepEmpty); }
QString TBaseAtrBst::Get_LADRSTRASSE() const { return GetFieldText(FFldLADRSTRASSE, "LADRSTRASSE"); }
void TBaseAtrBst::Set_LADRSTRASSE(const QString &value)
{
    SetFieldText(FFldLADRSTRASSE, "LADRSTRASSE", value, KeepEmpty);
}
QString TBaseAtrBst::Get_LADRLAND() const { return GetFieldText(FFldLADRLAND, "LADRLAND"); }
// From here to LADRORT the mode changes to NullIfEmpty, while LADRSTRASSE and the name columns
// above use KeepEmpty. Within one address, blanks are thus stored in two ways; keep the modes as
// they are unless the queries that read these columns are adapted as well.
void TBaseAtrBst::Set_LADRLAND(const QString &value) { SetFieldText(FFldLADRLAND, "LADRLAND", value, NullIfEmpty); }
QString TBaseAtrBst::Get_LADRPLZ() const { return GetFieldText(FFldLADRPLZ, "LADRPLZ"); }
// Postal code as text, so a leading zero is kept. The mode differs from PLZ, which stores an empty
// string.
void TBaseAtrBst::Set_LADRPLZ(const QString &value) { SetFieldText(FFldLADRPLZ, "LADRPLZ", value, NullIfEmpty); }
QString TBaseAtrBst::Get_LADRORT() const { return GetFieldText(FFldLADRORT, "LADRORT"); }
void TBaseAtrBst::Set_LADRORT(const QString &value) { SetFieldText(FFldLADRORT, "LADRORT", value, NullIfEmpty); }
int TBaseAtrBst::Get_MADRLFDNR() const { return GetFieldInteger(FFldMADRLFDNR, "MADRLFDNR"); }
// Second group of address values, reduced to a number, a text number and two commission columns.
// No name is bound for it.
void TBaseAtrBst::Set_MADRLFDNR(int value) { SetFieldInteger(FFldMADRLFDNR, "MADRLFDNR", value, KeepEmpty); }
QString TBaseAtrBst::Get_MADRNR() const { return GetFieldText(FFldMADRNR, "MADRNR"); }
void TBaseAtrBst::Set_MADRNR(const QString &value) { SetFieldText(FFldMADRNR, "MADRNR", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_MADRPROVISION() const { return GetFieldBcd(FFldMADRPROVISION, "MADRPROVISION"); }
// A rate or amount from the MADR group, kept apart from the document's PROVISIONSBETRAG. Writing
// it does not recalculate that amount.
void TBaseAtrBst::Set_MADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldMADRPROVISION, "MADRPROVISION", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_MADRPROVISION() const { return GetFieldBcd(FFldMADRPROVISION, "MADRPROVISION"); }
void TBaseAtrBst::Set_BCD_MADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldMADRPROVISION, "MADRPROVISION", value, KeepEmpty);
}
QString TBaseAtrBst::Get_MADRPROVISIONSBASIS() const
{
    return GetFieldText(FFldMADRPROVISIONSBASIS, "MADRPROVISIONSBASIS");
}
// Text like PROVISIONSBASIS. The two differ by the prefix MADR alone and both take a QString, so
// the compiler will not notice if one is used for the other.
void TBaseAtrBst::Set_MADRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldMADRPROVISIONSBASIS, "MADRPROVISIONSBASIS", value, KeepEmpty);
}
int TBaseAtrBst::Get_MARKLFDNR() const { return GetFieldInteger(FFldMARKLFDNR, "MARKLFDNR"); }
// The MARK columns carry a mark together with the short user name in MARKBENUTZERKUERZEL.
// MARKLFDNR is the number of the mark record and not of the document, so it must not be used to
// load a document.
void TBaseAtrBst::Set_MARKLFDNR(int value) { SetFieldInteger(FFldMARKLFDNR, "MARKLFDNR", value, KeepEmpty); }
QString TBaseAtrBst::Get_MARKBENUTZERKUERZEL() const
{
    return GetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL");
}
void TBaseAtrBst::Set_MARKBENUTZERKUERZEL(const QString &value)
{
    SetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL", value, KeepEmpty);
}
bool TBaseAtrBst::Get_MARKMARK() const { return GetFieldJN(FFldMARKMARK, "MARKMARK"); }
// Sets the flag in the bound field. It does not create a mark record or fill in
// MARKBENUTZERKUERZEL or MARKMATRBSTLFDNR, which a new mark would also need.
void TBaseAtrBst::Set_MARKMARK(bool value) { SetFieldJN(FFldMARKMARK, "MARKMARK", value); }
int TBaseAtrBst::Get_MARKMATRBSTLFDNR() const { return GetFieldInteger(FFldMARKMATRBSTLFDNR, "MARKMATRBSTLFDNR"); }
// The name is built from the prefix MARK and a column MATRBSTLFDNR. It passes NullIfEmpty while
// MARKLFDNR passes KeepEmpty, so of these two integers this is the one where having no reference
// is asked to be NULL.
void TBaseAtrBst::Set_MARKMATRBSTLFDNR(int value)
{
    SetFieldInteger(FFldMARKMATRBSTLFDNR, "MARKMATRBSTLFDNR", value, NullIfEmpty);
}
int TBaseAtrBst::Get_KADRLFDNR() const { return GetFieldInteger(FFldKADRLFDNR, "KADRLFDNR"); }
// Begins the largest prefixed group. KADRLFDNR and KUNDENLFDNR are both integers but separate
// fields: assigning a customer through Set_KUNDENLFDNR does not change this value.
void TBaseAtrBst::Set_KADRLFDNR(int value) { SetFieldInteger(FFldKADRLFDNR, "KADRLFDNR", value, KeepEmpty); }
QString TBaseAtrBst::Get_KADRSUCHBEGRIFF() const { return GetFieldText(FFldKADRSUCHBEGRIFF, "KADRSUCHBEGRIFF"); }
void TBaseAtrBst::Set_KADRSUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldKADRSUCHBEGRIFF, "KADRSUCHBEGRIFF", value, KeepEmpty);
}
QString TBaseAtrBst::Get_KADRFREIFELD1() const { return GetFieldText(FFldKADRFREIFELD1, "KADRFREIFELD1"); }
// Only number 1 of the free text columns has a KADR counterpart in this class.
void TBaseAtrBst::Set_KADRFREIFELD1(const QString &value)
{
    SetFieldText(FFldKADRFREIFELD1, "KADRFREIFELD1", value, KeepEmpty);
}
QString TBaseAtrBst::Get_KADRNR() const { return GetFieldText(FFldKADRNR, "KADRNR"); }
void TBaseAtrBst::Set_KADRNR(const QString &value) { SetFieldText(FFldKADRNR, "KADRNR", value, KeepEmpty); }
TBcd TBaseAtrBst::Get_KADRRABATTGR1() const { return GetFieldBcd(FFldKADRRABATTGR1, "KADRRABATTGR1"); }
// The ten KADRRABATTGR columns are separate members, not an array, so choosing a group at run time
// takes a branch over ten getters. The position's RABATTGRUPPE is text, so its content has to be
// translated to a number from 1 to 10 before one of these can be picked.
void TBaseAtrBst::Set_KADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR1, "KADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRRABATTGR1() const { return GetFieldBcd(FFldKADRRABATTGR1, "KADRRABATTGR1"); }
// Each of the ten groups also has this second pair on the same field. One column therefore has
// four methods, and a new group 11 would need a slot, a member and four methods to match the
// others.
void TBaseAtrBst::Set_BCD_KADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR1, "KADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRRABATTGR2() const { return GetFieldBcd(FFldKADRRABATTGR2, "KADRRABATTGR2"); }
void TBaseAtrBst::Set_KADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR2, "KADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRRABATTGR2() const { return GetFieldBcd(FFldKADRRABATTGR2, "KADRRABATTGR2"); }
void TBaseAtrBst::Set_BCD_KADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR2, "KADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRRABATTGR3() const { return GetFieldBcd(FFldKADRRABATTGR3, "KADRRABATTGR3"); }
void TBaseAtrBst::Set_KADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR3, "KADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRRABATTGR3() const { return GetFieldBcd(FFldKADRRABATTGR3, "KADRRABATTGR3"); }
void TBaseAtrBst::Set_BCD_KADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR3, "KADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRRABATTGR4() const { return GetFieldBcd(FFldKADRRABATTGR4, "KADRRABATTGR4"); }
void TBaseAtrBst::Set_KADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR4, "KADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRRABATTGR4() const { return GetFieldBcd(FFldKADRRABATTGR4, "KADRRABATTGR4"); }
void TBaseAtrBst::Set_BCD_KADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR4, "KADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRRABATTGR5() const { return GetFieldBcd(FFldKADRRABATTGR5, "KADRRABATTGR5"); }
void TBaseAtrBst::Set_KADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR5, "KADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRRABATTGR5() const { return GetFieldBcd(FFldKADRRABATTGR5, "KADRRABATTGR5"); }
// Group numbers appear three times in each pair, in the method name, the member and the string.
// Because all ten fields have one type, a digit missed while copying builds cleanly and reads or
// writes the wrong group.
void TBaseAtrBst::Set_BCD_KADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR5, "KADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRRABATTGR6() const { return GetFieldBcd(FFldKADRRABATTGR6, "KADRRABATTGR6"); }
void TBaseAtrBst::Set_KADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR6, "KADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRRABATTGR6() const { return GetFieldBcd(FFldKADRRABATTGR6, "KADRRABATTGR6"); }
void TBaseAtrBst::Set_BCD_KADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR6, "KADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRRABATTGR7() const { return GetFieldBcd(FFldKADRRABATTGR7, "KADRRABATTGR7"); }
void TBaseAtrBst::Set_KADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR7, "KADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRRABATTGR7() const { return GetFieldBcd(FFldKADRRABATTGR7, "KADRRABATTGR7"); }
void TBaseAtrBst::Set_BCD_KADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR7, "KADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRRABATTGR8() const { return GetFieldBcd(FFldKADRRABATTGR8, "KADRRABATTGR8"); }
void TBaseAtrBst::Set_KADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR8, "KADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRRABATTGR8() const { return GetFieldBcd(FFldKADRRABATTGR8, "KADRRABATTGR8"); }
void TBaseAtrBst::Set_BCD_KADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR8, "KADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRRABATTGR9() const { return GetFieldBcd(FFldKADRRABATTGR9, "KADRRABATTGR9"); }
void TBaseAtrBst::Set_KADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR9, "KADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRRABATTGR9() const { return GetFieldBcd(FFldKADRRABATTGR9, "KADRRABATTGR9"); }
void TBaseAtrBst::Set_BCD_KADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR9, "KADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRRABATTGR10() const { return GetFieldBcd(FFldKADRRABATTGR10, "KADRRABATTGR10"); }
// Group 10 is the only one with a two-digit ending. Its name starts with that of group 1, so a
// text search for KADRRABATTGR1 finds both, and a plain search and replace on group 1 would damage
// this one.
void TBaseAtrBst::Set_KADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR10, "KADRRABATTGR10", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRRABATTGR10() const { return GetFieldBcd(FFldKADRRABATTGR10, "KADRRABATTGR10"); }
void TBaseAtrBst::Set_BCD_KADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldKADRRABATTGR10, "KADRRABATTGR10", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRPROVISION() const { return GetFieldBcd(FFldKADRPROVISION, "KADRPROVISION"); }
// Another commission value beside MADRPROVISION and PROVISIONSBETRAG. The class stores all three
// without deciding which one applies.
void TBaseAtrBst::Set_KADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldKADRPROVISION, "KADRPROVISION", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRPROVISION() const { return GetFieldBcd(FFldKADRPROVISION, "KADRPROVISION"); }
void TBaseAtrBst::Set_BCD_KADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldKADRPROVISION, "KADRPROVISION", value, KeepEmpty);
}
bool TBaseAtrBst::Get_KADRAUFTRAGSSPERRE() const { return GetFieldJN(FFldKADRAUFTRAGSSPERRE, "KADRAUFTRAGSSPERRE"); }
// The flag is information for the caller. None of the setters in this class reads it, so a blocked
// customer can still be assigned unless the calling code tests Get_KADRAUFTRAGSSPERRE first.
void TBaseAtrBst::Set_KADRAUFTRAGSSPERRE(bool value)
{
    SetFieldJN(FFldKADRAUFTRAGSSPERRE, "KADRAUFTRAGSSPERRE", value);
}
QString TBaseAtrBst::Get_KADRBEMERKUNG() const { return GetFieldText(FFldKADRBEMERKUNG, "KADRBEMERKUNG"); }
// Separate from BEMERKUNG, which belongs to the document. The two take the same type, so a mix-up
// is not caught when compiling.
void TBaseAtrBst::Set_KADRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldKADRBEMERKUNG, "KADRBEMERKUNG", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldKADRMINDESTBESTELLWERT, "KADRMINDESTBESTELLWERT");
}
// Holds a limit that nothing here compares with ENDBETRAG. If the minimum is 50 and the document
// total is 30, both values are stored side by side without complaint.
void TBaseAtrBst::Set_KADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldKADRMINDESTBESTELLWERT, "KADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldKADRMINDESTBESTELLWERT, "KADRMINDESTBESTELLWERT");
}
void TBaseAtrBst::Set_BCD_KADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldKADRMINDESTBESTELLWERT, "KADRMINDESTBESTELLWERT", value, KeepEmpty);
}
QString TBaseAtrBst::Get_KADREIGENEKDNR() const { return GetFieldText(FFldKADREIGENEKDNR, "KADREIGENEKDNR"); }
// Text like KADRNR but a different number; both can be filled at the same time.
void TBaseAtrBst::Set_KADREIGENEKDNR(const QString &value)
{
    SetFieldText(FFldKADREIGENEKDNR, "KADREIGENEKDNR", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_KADRKREDITLIMIT() const { return GetFieldBcd(FFldKADRKREDITLIMIT, "KADRKREDITLIMIT"); }
// Like the minimum order value this is a figure to compare against and not a check. A caller that
// wants to enforce it has to add the open amounts itself and compare before saving.
void TBaseAtrBst::Set_KADRKREDITLIMIT(const TBcd &value)
{
    SetFieldBcd(FFldKADRKREDITLIMIT, "KADRKREDITLIMIT", value, KeepEmpty);
}
TBcd TBaseAtrBst::Get_BCD_KADRKREDITLIMIT() const { return GetFieldBcd(FFldKADRKREDITLIMIT, "KADRKREDITLIMIT"); }
void TBaseAtrBst::Set_BCD_KADRKREDITLIMIT(const TBcd &value)
{
    SetFieldBcd(FFldKADRKREDITLIMIT, "KADRKREDITLIMIT", value, KeepEmpty);
}
// The prefix clc is part of the column name, in lower case, and has to be spelled that way in the
// string. The column is bound through the same slot table as the others, and this pair goes
// through the ordinary text helpers.
QString TBaseAtrBst::Get_clcART() const { return GetFieldText(FFldclcART, "clcART"); }
void TBaseAtrBst::Set_clcART(const QString &value) { SetFieldText(FFldclcART, "clcART", value, KeepEmpty); }

// ---- TBaseAtrpos --------------------------------------------------------------------------------

void TBaseAtrpos::CreateFields()
{
    // The table starts with the position's own 44 columns up to ARTIKELART. From ATRLFDNR on, ATR
    // is put in front of header column names, which gives ATRATRTYP1 for ATRTYP1. After that come
    // LGR, ADR and clc columns. One name breaks the rule: ATRPOSRUECKSTANDLFDNR starts with ATR
    // but belongs to the position, as TBaseQAtrpos shows by binding it without the header columns.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"AUFTRAGLFDNR", &FFldAUFTRAGLFDNR},
        {"POS", &FFldPOS},
        {"POSDRUCK", &FFldPOSDRUCK},
        {"WOCHE", &FFldWOCHE},
        {"MONAT", &FFldMONAT},
        {"JAHR", &FFldJAHR},
        {"ARTIKELLFDNR", &FFldARTIKELLFDNR},
        {"ARTIKELNR", &FFldARTIKELNR},
        {"BEZEICHNUNG", &FFldBEZEICHNUNG},
        {"TEXT", &FFldTEXT},
        {"MENGENEINHEIT", &FFldMENGENEINHEIT},
        {"PREISEINHEIT", &FFldPREISEINHEIT},
        {"MENGE", &FFldMENGE},
        {"EPREIS", &FFldEPREIS},
        {"GPREIS", &FFldGPREIS},
        {"GPREISNETTO", &FFldGPREISNETTO},
        {"STEUERSATZ", &FFldSTEUERSATZ},
        {"RABATT", &FFldRABATT},
        {"RABATTGRUPPE", &FFldRABATTGRUPPE},
        {"PROVISION", &FFldPROVISION},
        {"PROVISIONSBETRAG", &FFldPROVISIONSBETRAG},
        {"EKPREIS", &FFldEKPREIS},
        {"ERTRAG", &FFldERTRAG},
        {"GEWICHTPROSTUECK", &FFldGEWICHTPROSTUECK},
        {"ARTGEBUCHT", &FFldARTGEBUCHT},
        {"ERTRAGSKTO", &FFldERTRAGSKTO},
        {"ART", &FFldART},
        {"LAGERLFDNR", &FFldLAGERLFDNR},
        {"HAUPTARTATRPOSLFDNR", &FFldHAUPTARTATRPOSLFDNR},
        {"SKONTIERBAR", &FFldSKONTIERBAR},
        {"SERIENNRAKTIV", &FFldSERIENNRAKTIV},
        {"SERIENNRANZ", &FFldSERIENNRANZ},
        {"POSITIONBUCHEN", &FFldPOSITIONBUCHEN},
        {"POSITIONANZEIGEN", &FFldPOSITIONANZEIGEN},
        {"PREISANZEIGEN", &FFldPREISANZEIGEN},
        {"STUECKLISTEMENGE", &FFldSTUECKLISTEMENGE},
        {"ARTRESERVIERT", &FFldARTRESERVIERT},
        {"LIEFERANTARTIKELNR", &FFldLIEFERANTARTIKELNR},
        {"QUARTAL", &FFldQUARTAL},
        {"EAN", &FFldEAN},
        {"ATRPOSRUECKSTANDLFDNR", &FFldATRPOSRUECKSTANDLFDNR},
        {"FORTGEFUEHRTID", &FFldFORTGEFUEHRTID},
        {"ARTIKELART", &FFldARTIKELART},
        {"ATRLFDNR", &FFldATRLFDNR},
        {"ATRAUFTRAGNR", &FFldATRAUFTRAGNR},
        {"ATRART", &FFldATRART},
        {"ATRGEHOERTZU", &FFldATRGEHOERTZU},
        {"ATRURSPRUNGLFDNR", &FFldATRURSPRUNGLFDNR},
        {"ATRFORTGEFUEHRTLFDNR", &FFldATRFORTGEFUEHRTLFDNR},
        {"ATRKUNDENLFDNR", &FFldATRKUNDENLFDNR},
        {"ATRKUNDENNR", &FFldATRKUNDENNR},
        {"ATRLFDNRZWEITADRESSE", &FFldATRLFDNRZWEITADRESSE},
        {"ATRVORNAME", &FFldATRVORNAME},
        {"ATRNAME", &FFldATRNAME},
        {"ATRNAME2", &FFldATRNAME2},
        {"ATRNAME3", &FFldATRNAME3},
        {"ATRSTRASSE", &FFldATRSTRASSE},
        {"ATRLAND", &FFldATRLAND},
        {"ATRPLZ", &FFldATRPLZ},
        {"ATRORT", &FFldATRORT},
        {"ATRVERTRETERLFDNR", &FFldATRVERTRETERLFDNR},
        {"ATRVERTRETERNR", &FFldATRVERTRETERNR},
        {"ATRZAHLWEISE", &FFldATRZAHLWEISE},
        {"ATRLIEFERART", &FFldATRLIEFERART},
        {"ATRAUFTRAGART", &FFldATRAUFTRAGART},
        {"ATRSAMMELRECHNUNG", &FFldATRSAMMELRECHNUNG},
        {"ATRERLEDIGT", &FFldATRERLEDIGT},
        {"ATRDATUM", &FFldATRDATUM},
        {"ATRBESTELLDATUM", &FFldATRBESTELLDATUM},
        {"ATRWOCHE", &FFldATRWOCHE},
        {"ATRMONAT", &FFldATRMONAT},
        {"ATRJAHR", &FFldATRJAHR},
        {"ATRANDATUM", &FFldATRANDATUM},
        {"ATRABDATUM", &FFldATRABDATUM},
        {"ATRRGDATUM", &FFldATRRGDATUM},
        {"ATRLSDATUM", &FFldATRLSDATUM},
        {"ATRVALUTA", &FFldATRVALUTA},
        {"ATRLIEFERTERMIN", &FFldATRLIEFERTERMIN},
        {"ATRVORLAGEAM", &FFldATRVORLAGEAM},
        {"ATRRABATTGESAMT", &FFldATRRABATTGESAMT},
        {"ATRSTEUER1", &FFldATRSTEUER1},
        {"ATRSTEUER2", &FFldATRSTEUER2},
        {"ATRENDBETRAG", &FFldATRENDBETRAG},
        {"ATRENDBETRAG1NETTO", &FFldATRENDBETRAG1NETTO},
        {"ATRENDBETRAG2NETTO", &FFldATRENDBETRAG2NETTO},
        {"ATRERTRAG", &FFldATRERTRAG},
        {"ATRENDBETRAGSKONTIERBAR", &FFldATRENDBETRAGSKONTIERBAR},
        {"ATRSTEUERINKL", &FFldATRSTEUERINKL},
        {"ATRPREISGRUPPE", &FFldATRPREISGRUPPE},
        {"ATRZAHLUNGIN", &FFldATRZAHLUNGIN},
        {"ATRSKONTO", &FFldATRSKONTO},
        {"ATRSKONTOTAGE", &FFldATRSKONTOTAGE},
        {"ATRRABATT", &FFldATRRABATT},
        {"ATRGEBUCHT", &FFldATRGEBUCHT},
        {"ATRRESERVIERT", &FFldATRRESERVIERT},
        {"ATROPANGELEGT", &FFldATROPANGELEGT},
        {"ATRALSBEZAHLTGEBUCHT", &FFldATRALSBEZAHLTGEBUCHT},
        {"ATRSTORNIERTAM", &FFldATRSTORNIERTAM},
        {"ATRBNKUEBERGAM", &FFldATRBNKUEBERGAM},
        {"ATRBNKUEBERGVON", &FFldATRBNKUEBERGVON},
        {"ATRFIBUUEBERGAM", &FFldATRFIBUUEBERGAM},
        {"ATRFIBUUEBERGVON", &FFldATRFIBUUEBERGVON},
        {"ATRPROVISIONSBASIS", &FFldATRPROVISIONSBASIS},
        {"ATRPROVISIONSBETRAG", &FFldATRPROVISIONSBETRAG},
        {"ATRPROVISIONFEST", &FFldATRPROVISIONFEST},
        {"ATRPROVISIONBEZAHLT", &FFldATRPROVISIONBEZAHLT},
        {"ATRGEWICHT", &FFldATRGEWICHT},
        {"ATRKOPFTEXT", &FFldATRKOPFTEXT},
        {"ATRFUSSTEXT", &FFldATRFUSSTEXT},
        {"ATRATRTYP1", &FFldATRATRTYP1},
        {"ATRATRTYP2", &FFldATRATRTYP2},
        {"ATRATRTYP3", &FFldATRATRTYP3},
        {"ATRATRTYP4", &FFldATRATRTYP4},
        {"ATRATRTYP5", &FFldATRATRTYP5},
        {"ATRATRTYP6", &FFldATRATRTYP6},
        {"ATRFREIFELD1", &FFldATRFREIFELD1},
        {"ATRFREIFELD2", &FFldATRFREIFELD2},
        {"ATRFREIFELD3", &FFldATRFREIFELD3},
        {"ATRFREIFELD5", &FFldATRFREIFELD5},
        {"ATRGEAENDERTAM", &FFldATRGEAENDERTAM},
        {"ATRGEAENDERTVON", &FFldATRGEAENDERTVON},
        {"ATRBEMERKUNG", &FFldATRBEMERKUNG},
        {"ATRANGELEGTAM", &FFldATRANGELEGTAM},
        {"ATRANGELEGTVON", &FFldATRANGELEGTVON},
        {"ATRANREDE", &FFldATRANREDE},
        {"ATRTITEL", &FFldATRTITEL},
        {"ATRFREIFELD4", &FFldATRFREIFELD4},
        {"ATRFREIFELD6", &FFldATRFREIFELD6},
        {"ATRQUARTAL", &FFldATRQUARTAL},
        {"ATRHERKUNFT", &FFldATRHERKUNFT},
        {"ATRENDBETRAG1NETTOSKONTIERBAR", &FFldATRENDBETRAG1NETTOSKONTIERBAR},
        {"ATRENDBETRAG2NETTOSKONTIERBAR", &FFldATRENDBETRAG2NETTOSKONTIERBAR},
        {"LGRLFDNR", &FFldLGRLFDNR},
        {"LGRLAGER", &FFldLGRLAGER},
        {"ADRLFDNR", &FFldADRLFDNR},
        {"ADRGRUPPE", &FFldADRGRUPPE},
        {"ADRANGELEGTAM", &FFldADRANGELEGTAM},
        {"clcAUFTRAGART", &FFldclcAUFTRAGART},
        {"clcARTVORHANDEN", &FFldclcARTVORHANDEN},
    };
    // Passes the same kinds of argument in the same order as the other classes, with this class's
    // own name. A slot that is bound for this class does not serve TBaseQAtrpos or TBaseKunArt,
    // even where the names agree: each class has its own table, so a new position column may be
    // needed in three places.
    CreateTableFields(QStringLiteral("TBaseAtrpos"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseAtrpos::Get_AUFTRAGLFDNR() const { return GetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR"); }
// The link from a position to its document passes KeepEmpty, although most links in this class
// pass NullIfEmpty. An empty link is therefore not asked to become NULL here, and a search for
// positions without a document must not rely on NULL.
void TBaseAtrpos::Set_AUFTRAGLFDNR(int value) { SetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR", value, KeepEmpty); }
int TBaseAtrpos::Get_POS() const { return GetFieldInteger(FFldPOS, "POS"); }
// POS and POSDRUCK are independent integers. Inserting a position between 2 and 3 means
// renumbering the following rows in the caller, and the printed number in POSDRUCK has to be
// handled as well.
void TBaseAtrpos::Set_POS(int value) { SetFieldInteger(FFldPOS, "POS", value, KeepEmpty); }
int TBaseAtrpos::Get_POSDRUCK() const { return GetFieldInteger(FFldPOSDRUCK, "POSDRUCK"); }
void TBaseAtrpos::Set_POSDRUCK(int value) { SetFieldInteger(FFldPOSDRUCK, "POSDRUCK", value, KeepEmpty); }
int TBaseAtrpos::Get_WOCHE() const { return GetFieldInteger(FFldWOCHE, "WOCHE"); }
// The position keeps its own WOCHE, MONAT, JAHR and QUARTAL beside the header's ATRWOCHE,
// ATRMONAT, ATRJAHR and ATRQUARTAL. Changing the period in the header class does not carry over to
// these columns.
void TBaseAtrpos::Set_WOCHE(int value) { SetFieldInteger(FFldWOCHE, "WOCHE", value, KeepEmpty); }
int TBaseAtrpos::Get_MONAT() const { return GetFieldInteger(FFldMONAT, "MONAT"); }
void TBaseAtrpos::Set_MONAT(int value) { SetFieldInteger(FFldMONAT, "MONAT", value, KeepEmpty); }
int TBaseAtrpos::Get_JAHR() const { return GetFieldInteger(FFldJAHR, "JAHR"); }
void TBaseAtrpos::Set_JAHR(int value) { SetFieldInteger(FFldJAHR, "JAHR", value, KeepEmpty); }
int TBaseAtrpos::Get_ARTIKELLFDNR() const { return GetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR"); }
// Asks for NULL when empty, so a position without an article has no reference. ARTIKELNR and
// BEZEICHNUNG are stored separately in the position and can be filled all the same, which a free
// text position needs.
void TBaseAtrpos::Set_ARTIKELLFDNR(int value)
{
    SetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR", value, NullIfEmpty);
}
QString TBaseAtrpos::Get_ARTIKELNR() const { return GetFieldText(FFldARTIKELNR, "ARTIKELNR"); }
// A copy of the number as text. It is not fetched again when ARTIKELLFDNR changes, so replacing
// the article means writing number, description, unit and prices as well.
void TBaseAtrpos::Set_ARTIKELNR(const QString &value) { SetFieldText(FFldARTIKELNR, "ARTIKELNR", value, KeepEmpty); }
QString TBaseAtrpos::Get_BEZEICHNUNG() const { return GetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG"); }
void TBaseAtrpos::Set_BEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG", value, KeepEmpty);
}
QString TBaseAtrpos::Get_TEXT() const { return GetFieldText(FFldTEXT, "TEXT"); }
// Separate from BEZEICHNUNG. Neither is shortened or derived from the other.
void TBaseAtrpos::Set_TEXT(const QString &value) { SetFieldText(FFldTEXT, "TEXT", value, KeepEmpty); }
QString TBaseAtrpos::Get_MENGENEINHEIT() const { return GetFieldText(FFldMENGENEINHEIT, "MENGENEINHEIT"); }
// Text for the unit of quantity. PREISEINHEIT has a similar name but is a TBcd, so the two take
// different types.
void TBaseAtrpos::Set_MENGENEINHEIT(const QString &value)
{
    SetFieldText(FFldMENGENEINHEIT, "MENGENEINHEIT", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_PREISEINHEIT() const { return GetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT"); }
// Holds the number of units a price refers to as a decimal. The setter lets 0 through, so code
// that divides by this value has to guard against it.
void TBaseAtrpos::Set_PREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_PREISEINHEIT() const { return GetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT"); }
void TBaseAtrpos::Set_BCD_PREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_MENGE() const { return GetFieldBcd(FFldMENGE, "MENGE"); }
// Changes the quantity alone. With EPREIS at 10, going from 2 to 3 leaves GPREIS at 20 until the
// caller writes 30. SERIENNRANZ and STUECKLISTEMENGE are not adjusted either.
void TBaseAtrpos::Set_MENGE(const TBcd &value) { SetFieldBcd(FFldMENGE, "MENGE", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_MENGE() const { return GetFieldBcd(FFldMENGE, "MENGE"); }
void TBaseAtrpos::Set_BCD_MENGE(const TBcd &value) { SetFieldBcd(FFldMENGE, "MENGE", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_EPREIS() const { return GetFieldBcd(FFldEPREIS, "EPREIS"); }
// Single price as a decimal. The columns that depend on it, GPREIS, GPREISNETTO, ERTRAG and
// PROVISIONSBETRAG, keep their old values after this call and have to be written by the caller.
void TBaseAtrpos::Set_EPREIS(const TBcd &value) { SetFieldBcd(FFldEPREIS, "EPREIS", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_EPREIS() const { return GetFieldBcd(FFldEPREIS, "EPREIS"); }
void TBaseAtrpos::Set_BCD_EPREIS(const TBcd &value) { SetFieldBcd(FFldEPREIS, "EPREIS", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_GPREIS() const { return GetFieldBcd(FFldGPREIS, "GPREIS"); }
// Accepts a total that does not agree with MENGE, EPREIS, PREISEINHEIT and RABATT. This leaves
// rounding to the caller, who should apply one rule everywhere so that the sum of the positions
// matches the document total.
void TBaseAtrpos::Set_GPREIS(const TBcd &value) { SetFieldBcd(FFldGPREIS, "GPREIS", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_GPREIS() const { return GetFieldBcd(FFldGPREIS, "GPREIS"); }
void TBaseAtrpos::Set_BCD_GPREIS(const TBcd &value) { SetFieldBcd(FFldGPREIS, "GPREIS", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_GPREISNETTO() const { return GetFieldBcd(FFldGPREISNETTO, "GPREISNETTO"); }
// Net counterpart of GPREIS, also stored and not derived on reading. If the tax rate of a position
// changes, this column has to be written again.
void TBaseAtrpos::Set_GPREISNETTO(const TBcd &value)
{
    SetFieldBcd(FFldGPREISNETTO, "GPREISNETTO", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_GPREISNETTO() const { return GetFieldBcd(FFldGPREISNETTO, "GPREISNETTO"); }
void TBaseAtrpos::Set_BCD_GPREISNETTO(const TBcd &value)
{
    SetFieldBcd(FFldGPREISNETTO, "GPREISNETTO", value, KeepEmpty);
}
QString TBaseAtrpos::Get_STEUERSATZ() const { return GetFieldText(FFldSTEUERSATZ, "STEUERSATZ"); }
// The tax rate of a position is text, a key and not a percentage to calculate with. TBaseStSatz
// has a text column of the same name and keeps the numeric value beside it in STEUER.
void TBaseAtrpos::Set_STEUERSATZ(const QString &value)
{
    SetFieldText(FFldSTEUERSATZ, "STEUERSATZ", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_RABATT() const { return GetFieldBcd(FFldRABATT, "RABATT"); }
// Here RABATT uses KeepEmpty, while the header's RABATT and its copy ATRRABATT in this class use
// NullIfEmpty. The difference follows the column and not the type, so do not align the three
// without checking the queries that read them.
void TBaseAtrpos::Set_RABATT(const TBcd &value) { SetFieldBcd(FFldRABATT, "RABATT", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_RABATT() const { return GetFieldBcd(FFldRABATT, "RABATT"); }
void TBaseAtrpos::Set_BCD_RABATT(const TBcd &value) { SetFieldBcd(FFldRABATT, "RABATT", value, KeepEmpty); }
QString TBaseAtrpos::Get_RABATTGRUPPE() const { return GetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE"); }
// A text that can be matched to one of the KADRRABATTGR columns by the caller. Setting it does not
// look up a rate, so RABATT stays as it was.
void TBaseAtrpos::Set_RABATTGRUPPE(const QString &value)
{
    SetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_PROVISION() const { return GetFieldBcd(FFldPROVISION, "PROVISION"); }
// PROVISION and PROVISIONSBETRAG are two TBcd columns, and neither is computed from the other.
// Passing the rate to the setter for the amount compiles without a warning.
void TBaseAtrpos::Set_PROVISION(const TBcd &value) { SetFieldBcd(FFldPROVISION, "PROVISION", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_PROVISION() const { return GetFieldBcd(FFldPROVISION, "PROVISION"); }
void TBaseAtrpos::Set_BCD_PROVISION(const TBcd &value) { SetFieldBcd(FFldPROVISION, "PROVISION", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_PROVISIONSBETRAG() const { return GetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG"); }
void TBaseAtrpos::Set_PROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_PROVISIONSBETRAG() const { return GetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG"); }
void TBaseAtrpos::Set_BCD_PROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_EKPREIS() const { return GetFieldBcd(FFldEKPREIS, "EKPREIS"); }
// The purchase price is stored in the position, so a later change to the article does not alter
// what was recorded here. ERTRAG is not updated by this call.
void TBaseAtrpos::Set_EKPREIS(const TBcd &value) { SetFieldBcd(FFldEKPREIS, "EKPREIS", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_EKPREIS() const { return GetFieldBcd(FFldEKPREIS, "EKPREIS"); }
void TBaseAtrpos::Set_BCD_EKPREIS(const TBcd &value) { SetFieldBcd(FFldEKPREIS, "EKPREIS", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_ERTRAG() const { return GetFieldBcd(FFldERTRAG, "ERTRAG"); }
void TBaseAtrpos::Set_ERTRAG(const TBcd &value) { SetFieldBcd(FFldERTRAG, "ERTRAG", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_ERTRAG() const { return GetFieldBcd(FFldERTRAG, "ERTRAG"); }
void TBaseAtrpos::Set_BCD_ERTRAG(const TBcd &value) { SetFieldBcd(FFldERTRAG, "ERTRAG", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_GEWICHTPROSTUECK() const { return GetFieldBcd(FFldGEWICHTPROSTUECK, "GEWICHTPROSTUECK"); }
// Weight per piece. A total needs MENGE times this value, for example 4 times 0.25 gives 1, and
// that total would go into the header's GEWICHT by a separate write.
void TBaseAtrpos::Set_GEWICHTPROSTUECK(const TBcd &value)
{
    SetFieldBcd(FFldGEWICHTPROSTUECK, "GEWICHTPROSTUECK", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_GEWICHTPROSTUECK() const { return GetFieldBcd(FFldGEWICHTPROSTUECK, "GEWICHTPROSTUECK"); }
void TBaseAtrpos::Set_BCD_GEWICHTPROSTUECK(const TBcd &value)
{
    SetFieldBcd(FFldGEWICHTPROSTUECK, "GEWICHTPROSTUECK", value, KeepEmpty);
}
// ARTGEBUCHT and ATRGEBUCHT differ in the order of two letters and both are bool. This one belongs
// to the position; the one starting with ATR is the header's flag. A mix-up builds without a
// warning, so check the spelling. The same trap exists with ARTRESERVIERT and ATRRESERVIERT.
bool TBaseAtrpos::Get_ARTGEBUCHT() const { return GetFieldJN(FFldARTGEBUCHT, "ARTGEBUCHT"); }
void TBaseAtrpos::Set_ARTGEBUCHT(bool value) { SetFieldJN(FFldARTGEBUCHT, "ARTGEBUCHT", value); }
QString TBaseAtrpos::Get_ERTRAGSKTO() const { return GetFieldText(FFldERTRAGSKTO, "ERTRAGSKTO"); }
// An account number held as text, so that leading zeros are kept. It is not filled from ERLOESKTO
// of the tax rate when STEUERSATZ is set.
void TBaseAtrpos::Set_ERTRAGSKTO(const QString &value)
{
    SetFieldText(FFldERTRAGSKTO, "ERTRAGSKTO", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ART() const { return GetFieldText(FFldART, "ART"); }
// ART, ARTIKELART and ATRART are three text columns of this class: one of the position, one of the
// article and one copied from the header. All three setters take a QString.
void TBaseAtrpos::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
int TBaseAtrpos::Get_LAGERLFDNR() const { return GetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR"); }
// Passes NullIfEmpty, whereas LGRLFDNR, the number in the LGR group, passes KeepEmpty. To assign a
// store to the position this is the column to write; LGRLAGER does not follow by itself.
void TBaseAtrpos::Set_LAGERLFDNR(int value) { SetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR", value, NullIfEmpty); }
int TBaseAtrpos::Get_HAUPTARTATRPOSLFDNR() const
{
    return GetFieldInteger(FFldHAUPTARTATRPOSLFDNR, "HAUPTARTATRPOSLFDNR");
}
// Links the position to another position, and asks for NULL when there is none. It takes a
// position's LFDNR and not its POS, so the link survives renumbering. A position that points to
// itself is not rejected.
void TBaseAtrpos::Set_HAUPTARTATRPOSLFDNR(int value)
{
    SetFieldInteger(FFldHAUPTARTATRPOSLFDNR, "HAUPTARTATRPOSLFDNR", value, NullIfEmpty);
}
bool TBaseAtrpos::Get_SKONTIERBAR() const { return GetFieldJN(FFldSKONTIERBAR, "SKONTIERBAR"); }
// Decides for the caller whether the position counts towards the discountable totals. Changing it
// leaves ATRENDBETRAGSKONTIERBAR and the header's own total as they were.
void TBaseAtrpos::Set_SKONTIERBAR(bool value) { SetFieldJN(FFldSKONTIERBAR, "SKONTIERBAR", value); }
bool TBaseAtrpos::Get_SERIENNRAKTIV() const { return GetFieldJN(FFldSERIENNRAKTIV, "SERIENNRAKTIV"); }
void TBaseAtrpos::Set_SERIENNRAKTIV(bool value) { SetFieldJN(FFldSERIENNRAKTIV, "SERIENNRAKTIV", value); }
int TBaseAtrpos::Get_SERIENNRANZ() const { return GetFieldInteger(FFldSERIENNRANZ, "SERIENNRANZ"); }
// The count is not compared with MENGE or with SERIENNRAKTIV. A position over 5 pieces may record
// 3 serial numbers, which lets a caller detect that 2 are still to be entered.
void TBaseAtrpos::Set_SERIENNRANZ(int value) { SetFieldInteger(FFldSERIENNRANZ, "SERIENNRANZ", value, KeepEmpty); }
bool TBaseAtrpos::Get_POSITIONBUCHEN() const { return GetFieldJN(FFldPOSITIONBUCHEN, "POSITIONBUCHEN"); }
// POSITIONBUCHEN, POSITIONANZEIGEN and PREISANZEIGEN are three separate switches. Hiding a
// position does not keep it from being booked, and hiding its price does not hide the position.
void TBaseAtrpos::Set_POSITIONBUCHEN(bool value) { SetFieldJN(FFldPOSITIONBUCHEN, "POSITIONBUCHEN", value); }
bool TBaseAtrpos::Get_POSITIONANZEIGEN() const { return GetFieldJN(FFldPOSITIONANZEIGEN, "POSITIONANZEIGEN"); }
void TBaseAtrpos::Set_POSITIONANZEIGEN(bool value) { SetFieldJN(FFldPOSITIONANZEIGEN, "POSITIONANZEIGEN", value); }
bool TBaseAtrpos::Get_PREISANZEIGEN() const { return GetFieldJN(FFldPREISANZEIGEN, "PREISANZEIGEN"); }
void TBaseAtrpos::Set_PREISANZEIGEN(bool value) { SetFieldJN(FFldPREISANZEIGEN, "PREISANZEIGEN", value); }
TBcd TBaseAtrpos::Get_STUECKLISTEMENGE() const { return GetFieldBcd(FFldSTUECKLISTEMENGE, "STUECKLISTEMENGE"); }
// A second quantity beside MENGE. If the quantity of the main position doubles, both columns of
// the dependent positions stay the same until the caller recalculates them.
void TBaseAtrpos::Set_STUECKLISTEMENGE(const TBcd &value)
{
    SetFieldBcd(FFldSTUECKLISTEMENGE, "STUECKLISTEMENGE", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_STUECKLISTEMENGE() const { return GetFieldBcd(FFldSTUECKLISTEMENGE, "STUECKLISTEMENGE"); }
void TBaseAtrpos::Set_BCD_STUECKLISTEMENGE(const TBcd &value)
{
    SetFieldBcd(FFldSTUECKLISTEMENGE, "STUECKLISTEMENGE", value, KeepEmpty);
}
bool TBaseAtrpos::Get_ARTRESERVIERT() const { return GetFieldJN(FFldARTRESERVIERT, "ARTRESERVIERT"); }
// Flag of this position. Mind the letters: ATRRESERVIERT is the header's flag in the same class
// and has the same type.
void TBaseAtrpos::Set_ARTRESERVIERT(bool value) { SetFieldJN(FFldARTRESERVIERT, "ARTRESERVIERT", value); }
QString TBaseAtrpos::Get_LIEFERANTARTIKELNR() const
{
    return GetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR");
}
// Another article number, independent of ARTIKELNR. Both are text and both may be filled.
void TBaseAtrpos::Set_LIEFERANTARTIKELNR(const QString &value)
{
    SetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR", value, KeepEmpty);
}
int TBaseAtrpos::Get_QUARTAL() const { return GetFieldInteger(FFldQUARTAL, "QUARTAL"); }
void TBaseAtrpos::Set_QUARTAL(int value) { SetFieldInteger(FFldQUARTAL, "QUARTAL", value, KeepEmpty); }
QString TBaseAtrpos::Get_EAN() const { return GetFieldText(FFldEAN, "EAN"); }
// Text, so that a code starting with 0 keeps all its digits. The check digit is not tested here.
void TBaseAtrpos::Set_EAN(const QString &value) { SetFieldText(FFldEAN, "EAN", value, KeepEmpty); }
int TBaseAtrpos::Get_ATRPOSRUECKSTANDLFDNR() const
{
    return GetFieldInteger(FFldATRPOSRUECKSTANDLFDNR, "ATRPOSRUECKSTANDLFDNR");
}
// Despite its first three letters this is no copy of a header column but a link from the position
// to another one. It uses NullIfEmpty like HAUPTARTATRPOSLFDNR and FORTGEFUEHRTID.
void TBaseAtrpos::Set_ATRPOSRUECKSTANDLFDNR(int value)
{
    SetFieldInteger(FFldATRPOSRUECKSTANDLFDNR, "ATRPOSRUECKSTANDLFDNR", value, NullIfEmpty);
}
int TBaseAtrpos::Get_FORTGEFUEHRTID() const { return GetFieldInteger(FFldFORTGEFUEHRTID, "FORTGEFUEHRTID"); }
// Ends in ID and not in LFDNR, unlike the matching header link, but it is also an integer that
// asks for NULL when empty. ATRFORTGEFUEHRTLFDNR is the link of the document and must not be
// confused with this one.
void TBaseAtrpos::Set_FORTGEFUEHRTID(int value)
{
    SetFieldInteger(FFldFORTGEFUEHRTID, "FORTGEFUEHRTID", value, NullIfEmpty);
}
QString TBaseAtrpos::Get_ARTIKELART() const { return GetFieldText(FFldARTIKELART, "ARTIKELART"); }
void TBaseAtrpos::Set_ARTIKELART(const QString &value)
{
    SetFieldText(FFldARTIKELART, "ARTIKELART", value, KeepEmpty);
}
int TBaseAtrpos::Get_ATRLFDNR() const { return GetFieldInteger(FFldATRLFDNR, "ATRLFDNR"); }
// From here on the accessors cover the header copies. ATRLFDNR is bound beside AUFTRAGLFDNR, the
// position's own link, and both setters use KeepEmpty. Moving a position to another document is
// done through AUFTRAGLFDNR; writing ATRLFDNR alone leaves that link unchanged.
void TBaseAtrpos::Set_ATRLFDNR(int value) { SetFieldInteger(FFldATRLFDNR, "ATRLFDNR", value, KeepEmpty); }
QString TBaseAtrpos::Get_ATRAUFTRAGNR() const { return GetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR"); }
void TBaseAtrpos::Set_ATRAUFTRAGNR(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRART() const { return GetFieldText(FFldATRART, "ATRART"); }
void TBaseAtrpos::Set_ATRART(const QString &value) { SetFieldText(FFldATRART, "ATRART", value, KeepEmpty); }
int TBaseAtrpos::Get_ATRGEHOERTZU() const { return GetFieldInteger(FFldATRGEHOERTZU, "ATRGEHOERTZU"); }
// The header links keep the mode they have in TBaseAtrBst, so ATRGEHOERTZU, ATRURSPRUNGLFDNR and
// ATRFORTGEFUEHRTLFDNR pass NullIfEmpty too. If a mode is changed in one class, change it in the
// other to keep the copies alike.
void TBaseAtrpos::Set_ATRGEHOERTZU(int value)
{
    SetFieldInteger(FFldATRGEHOERTZU, "ATRGEHOERTZU", value, NullIfEmpty);
}
int TBaseAtrpos::Get_ATRURSPRUNGLFDNR() const { return GetFieldInteger(FFldATRURSPRUNGLFDNR, "ATRURSPRUNGLFDNR"); }
void TBaseAtrpos::Set_ATRURSPRUNGLFDNR(int value)
{
    SetFieldInteger(FFldATRURSPRUNGLFDNR, "ATRURSPRUNGLFDNR", value, NullIfEmpty);
}
int TBaseAtrpos::Get_ATRFORTGEFUEHRTLFDNR() const
{
    return GetFieldInteger(FFldATRFORTGEFUEHRTLFDNR, "ATRFORTGEFUEHRTLFDNR");
}
void TBaseAtrpos::Set_ATRFORTGEFUEHRTLFDNR(int value)
{
    SetFieldInteger(FFldATRFORTGEFUEHRTLFDNR, "ATRFORTGEFUEHRTLFDNR", value, NullIfEmpty);
}
int TBaseAtrpos::Get_ATRKUNDENLFDNR() const { return GetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR"); }
// Works like KUNDENLFDNR in the header class. These setters write to the fields of this class; a
// TBaseAtrBst object that holds the same document does not learn of the change.
void TBaseAtrpos::Set_ATRKUNDENLFDNR(int value)
{
    SetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR", value, NullIfEmpty);
}
QString TBaseAtrpos::Get_ATRKUNDENNR() const { return GetFieldText(FFldATRKUNDENNR, "ATRKUNDENNR"); }
void TBaseAtrpos::Set_ATRKUNDENNR(const QString &value)
{
    SetFieldText(FFldATRKUNDENNR, "ATRKUNDENNR", value, KeepEmpty);
}
int TBaseAtrpos::Get_ATRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldATRLFDNRZWEITADRESSE, "ATRLFDNRZWEITADRESSE");
}
// Built from ATR and LFDNRZWEITADRESSE, so LFDNR stands in the middle of the name. Searches for
// columns ending in LFDNR will miss it.
void TBaseAtrpos::Set_ATRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldATRLFDNRZWEITADRESSE, "ATRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseAtrpos::Get_ATRVORNAME() const { return GetFieldText(FFldATRVORNAME, "ATRVORNAME"); }
// The address block copies the one in the header class, with NAME to NAME3, street, country,
// postal code and town. ATRANREDE and ATRTITEL belong to it as well but come much later.
void TBaseAtrpos::Set_ATRVORNAME(const QString &value)
{
    SetFieldText(FFldATRVORNAME, "ATRVORNAME", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRNAME() const { return GetFieldText(FFldATRNAME, "ATRNAME"); }
void TBaseAtrpos::Set_ATRNAME(const QString &value) { SetFieldText(FFldATRNAME, "ATRNAME", value, KeepEmpty); }
QString TBaseAtrpos::Get_ATRNAME2() const { return GetFieldText(FFldATRNAME2, "ATRNAME2"); }
void TBaseAtrpos::Set_ATRNAME2(const QString &value) { SetFieldText(FFldATRNAME2, "ATRNAME2", value, KeepEmpty); }
QString TBaseAtrpos::Get_ATRNAME3() const { return GetFieldText(FFldATRNAME3, "ATRNAME3"); }
void TBaseAtrpos::Set_ATRNAME3(const QString &value) { SetFieldText(FFldATRNAME3, "ATRNAME3", value, KeepEmpty); }
QString TBaseAtrpos::Get_ATRSTRASSE() const { return GetFieldText(FFldATRSTRASSE, "ATRSTRASSE"); }
void TBaseAtrpos::Set_ATRSTRASSE(const QString &value)
{
    SetFieldText(FFldATRSTRASSE, "ATRSTRASSE", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRLAND() const { return GetFieldText(FFldATRLAND, "ATRLAND"); }
void TBaseAtrpos::Set_ATRLAND(const QString &value) { SetFieldText(FFldATRLAND, "ATRLAND", value, KeepEmpty); }
QString TBaseAtrpos::Get_ATRPLZ() const { return GetFieldText(FFldATRPLZ, "ATRPLZ"); }
void TBaseAtrpos::Set_ATRPLZ(const QString &value) { SetFieldText(FFldATRPLZ, "ATRPLZ", value, KeepEmpty); }
QString TBaseAtrpos::Get_ATRORT() const { return GetFieldText(FFldATRORT, "ATRORT"); }
void TBaseAtrpos::Set_ATRORT(const QString &value) { SetFieldText(FFldATRORT, "ATRORT", value, KeepEmpty); }
int TBaseAtrpos::Get_ATRVERTRETERLFDNR() const { return GetFieldInteger(FFldATRVERTRETERLFDNR, "ATRVERTRETERLFDNR"); }
// Number and text number of the representative are again two separate columns, with NullIfEmpty
// here and KeepEmpty for ATRVERTRETERNR below.
void TBaseAtrpos::Set_ATRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldATRVERTRETERLFDNR, "ATRVERTRETERLFDNR", value, NullIfEmpty);
}
QString TBaseAtrpos::Get_ATRVERTRETERNR() const { return GetFieldText(FFldATRVERTRETERNR, "ATRVERTRETERNR"); }
void TBaseAtrpos::Set_ATRVERTRETERNR(const QString &value)
{
    SetFieldText(FFldATRVERTRETERNR, "ATRVERTRETERNR", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRZAHLWEISE() const { return GetFieldText(FFldATRZAHLWEISE, "ATRZAHLWEISE"); }
void TBaseAtrpos::Set_ATRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldATRZAHLWEISE, "ATRZAHLWEISE", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRLIEFERART() const { return GetFieldText(FFldATRLIEFERART, "ATRLIEFERART"); }
void TBaseAtrpos::Set_ATRLIEFERART(const QString &value)
{
    SetFieldText(FFldATRLIEFERART, "ATRLIEFERART", value, KeepEmpty);
}
int TBaseAtrpos::Get_ATRAUFTRAGART() const { return GetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART"); }
// Integer form of the order type. clcAUFTRAGART near the end of the class is text and is not
// refreshed by this call, so the two can differ until the record is loaded again or the text is
// set.
void TBaseAtrpos::Set_ATRAUFTRAGART(int value)
{
    SetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART", value, KeepEmpty);
}
bool TBaseAtrpos::Get_ATRSAMMELRECHNUNG() const { return GetFieldJN(FFldATRSAMMELRECHNUNG, "ATRSAMMELRECHNUNG"); }
void TBaseAtrpos::Set_ATRSAMMELRECHNUNG(bool value) { SetFieldJN(FFldATRSAMMELRECHNUNG, "ATRSAMMELRECHNUNG", value); }
bool TBaseAtrpos::Get_ATRERLEDIGT() const { return GetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT"); }
// The flag concerns the whole document and not this position. Deciding whether a single position
// is finished needs other columns.
void TBaseAtrpos::Set_ATRERLEDIGT(bool value) { SetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT", value); }
QDateTime TBaseAtrpos::Get_ATRDATUM() const { return GetFieldDateTime(FFldATRDATUM, "ATRDATUM"); }
// As in the header class, a new date leaves the week, month, quarter and year columns unchanged,
// both the ones with ATR and the position's own.
void TBaseAtrpos::Set_ATRDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRDATUM, "ATRDATUM", value); }
QDateTime TBaseAtrpos::Get_ATRBESTELLDATUM() const
{
    return GetFieldDateTime(FFldATRBESTELLDATUM, "ATRBESTELLDATUM");
}
void TBaseAtrpos::Set_ATRBESTELLDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRBESTELLDATUM, "ATRBESTELLDATUM", value);
}
int TBaseAtrpos::Get_ATRWOCHE() const { return GetFieldInteger(FFldATRWOCHE, "ATRWOCHE"); }
// One letter group separates this from Set_WOCHE, which writes the week of the position. Both take
// an int, so the compiler accepts either one.
void TBaseAtrpos::Set_ATRWOCHE(int value) { SetFieldInteger(FFldATRWOCHE, "ATRWOCHE", value, KeepEmpty); }
int TBaseAtrpos::Get_ATRMONAT() const { return GetFieldInteger(FFldATRMONAT, "ATRMONAT"); }
void TBaseAtrpos::Set_ATRMONAT(int value) { SetFieldInteger(FFldATRMONAT, "ATRMONAT", value, KeepEmpty); }
int TBaseAtrpos::Get_ATRJAHR() const { return GetFieldInteger(FFldATRJAHR, "ATRJAHR"); }
void TBaseAtrpos::Set_ATRJAHR(int value) { SetFieldInteger(FFldATRJAHR, "ATRJAHR", value, KeepEmpty); }
QDateTime TBaseAtrpos::Get_ATRANDATUM() const { return GetFieldDateTime(FFldATRANDATUM, "ATRANDATUM"); }
void TBaseAtrpos::Set_ATRANDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRANDATUM, "ATRANDATUM", value); }
QDateTime TBaseAtrpos::Get_ATRABDATUM() const { return GetFieldDateTime(FFldATRABDATUM, "ATRABDATUM"); }
void TBaseAtrpos::Set_ATRABDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRABDATUM, "ATRABDATUM", value); }
QDateTime TBaseAtrpos::Get_ATRRGDATUM() const { return GetFieldDateTime(FFldATRRGDATUM, "ATRRGDATUM"); }
void TBaseAtrpos::Set_ATRRGDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRRGDATUM, "ATRRGDATUM", value); }
QDateTime TBaseAtrpos::Get_ATRLSDATUM() const { return GetFieldDateTime(FFldATRLSDATUM, "ATRLSDATUM"); }
void TBaseAtrpos::Set_ATRLSDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRLSDATUM, "ATRLSDATUM", value); }
QDateTime TBaseAtrpos::Get_ATRVALUTA() const { return GetFieldDateTime(FFldATRVALUTA, "ATRVALUTA"); }
void TBaseAtrpos::Set_ATRVALUTA(const QDateTime &value) { SetFieldDateTime(FFldATRVALUTA, "ATRVALUTA", value); }
QDateTime TBaseAtrpos::Get_ATRLIEFERTERMIN() const
{
    return GetFieldDateTime(FFldATRLIEFERTERMIN, "ATRLIEFERTERMIN");
}
// Date for the whole document. The position has no delivery date of its own among the columns
// bound here, so positions with different dates cannot be told apart by this class.
void TBaseAtrpos::Set_ATRLIEFERTERMIN(const QDateTime &value)
{
    SetFieldDateTime(FFldATRLIEFERTERMIN, "ATRLIEFERTERMIN", value);
}
QDateTime TBaseAtrpos::Get_ATRVORLAGEAM() const { return GetFieldDateTime(FFldATRVORLAGEAM, "ATRVORLAGEAM"); }
void TBaseAtrpos::Set_ATRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRVORLAGEAM, "ATRVORLAGEAM", value);
}
TBcd TBaseAtrpos::Get_ATRRABATTGESAMT() const { return GetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT"); }
// The header totals appear again on every position of a document. When evaluating a list of
// positions, do not add them up: three positions of a document with a total of 100 would give 300.
void TBaseAtrpos::Set_ATRRABATTGESAMT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_ATRRABATTGESAMT() const { return GetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT"); }
void TBaseAtrpos::Set_BCD_ATRRABATTGESAMT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_ATRSTEUER1() const { return GetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1"); }
// The header copies stop at number 2, with ATRSTEUER1 and ATRSTEUER2 and no column for STEUER3.
// Adding the tax from a joined position can therefore fall short of the document's tax if number 3
// is in use.
void TBaseAtrpos::Set_ATRSTEUER1(const TBcd &value) { SetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_ATRSTEUER1() const { return GetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1"); }
void TBaseAtrpos::Set_BCD_ATRSTEUER1(const TBcd &value)
{
    SetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_ATRSTEUER2() const { return GetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2"); }
void TBaseAtrpos::Set_ATRSTEUER2(const TBcd &value) { SetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_ATRSTEUER2() const { return GetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2"); }
void TBaseAtrpos::Set_BCD_ATRSTEUER2(const TBcd &value)
{
    SetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_ATRENDBETRAG() const { return GetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG"); }
// Writes the copy of the document total. GPREIS is the total of the position; the two have the
// same type but describe different levels.
void TBaseAtrpos::Set_ATRENDBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_ATRENDBETRAG() const { return GetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG"); }
void TBaseAtrpos::Set_BCD_ATRENDBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_ATRENDBETRAG1NETTO() const { return GetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO"); }
// The member and the string carry both the prefix ATR and the number 1. As in the header class, a
// wrong digit compiles, so compare the name, the member and the literal when copying this block.
void TBaseAtrpos::Set_ATRENDBETRAG1NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_ATRENDBETRAG1NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO");
}
void TBaseAtrpos::Set_BCD_ATRENDBETRAG1NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_ATRENDBETRAG2NETTO() const { return GetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO"); }
void TBaseAtrpos::Set_ATRENDBETRAG2NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_ATRENDBETRAG2NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO");
}
void TBaseAtrpos::Set_BCD_ATRENDBETRAG2NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_ATRERTRAG() const { return GetFieldBcd(FFldATRERTRAG, "ATRERTRAG"); }
// ERTRAG of the document, next to the position's own ERTRAG. Adding this one over the positions
// counts the same amount several times.
void TBaseAtrpos::Set_ATRERTRAG(const TBcd &value) { SetFieldBcd(FFldATRERTRAG, "ATRERTRAG", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_ATRERTRAG() const { return GetFieldBcd(FFldATRERTRAG, "ATRERTRAG"); }
void TBaseAtrpos::Set_BCD_ATRERTRAG(const TBcd &value) { SetFieldBcd(FFldATRERTRAG, "ATRERTRAG", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_ATRENDBETRAGSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR");
}
// Mirrors the header's ENDBETRAGSKONTIERBAR and is just as independent of the SKONTIERBAR flag of
// this position.
void TBaseAtrpos::Set_ATRENDBETRAGSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_ATRENDBETRAGSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR");
}
void TBaseAtrpos::Set_BCD_ATRENDBETRAGSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRSTEUERINKL() const { return GetFieldText(FFldATRSTEUERINKL, "ATRSTEUERINKL"); }
// Text, as in the header class, and not a JN flag. Callers that need to know whether prices
// include tax have to interpret the string themselves.
void TBaseAtrpos::Set_ATRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldATRSTEUERINKL, "ATRSTEUERINKL", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRPREISGRUPPE() const { return GetFieldText(FFldATRPREISGRUPPE, "ATRPREISGRUPPE"); }
void TBaseAtrpos::Set_ATRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldATRPREISGRUPPE, "ATRPREISGRUPPE", value, KeepEmpty);
}
int TBaseAtrpos::Get_ATRZAHLUNGIN() const { return GetFieldInteger(FFldATRZAHLUNGIN, "ATRZAHLUNGIN"); }
void TBaseAtrpos::Set_ATRZAHLUNGIN(int value) { SetFieldInteger(FFldATRZAHLUNGIN, "ATRZAHLUNGIN", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_ATRSKONTO() const { return GetFieldBcd(FFldATRSKONTO, "ATRSKONTO"); }
// Uses KeepEmpty, while ATRRABATT below uses NullIfEmpty. This repeats the difference between
// SKONTO and RABATT in the header class.
void TBaseAtrpos::Set_ATRSKONTO(const TBcd &value) { SetFieldBcd(FFldATRSKONTO, "ATRSKONTO", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_ATRSKONTO() const { return GetFieldBcd(FFldATRSKONTO, "ATRSKONTO"); }
void TBaseAtrpos::Set_BCD_ATRSKONTO(const TBcd &value) { SetFieldBcd(FFldATRSKONTO, "ATRSKONTO", value, KeepEmpty); }
int TBaseAtrpos::Get_ATRSKONTOTAGE() const { return GetFieldInteger(FFldATRSKONTOTAGE, "ATRSKONTOTAGE"); }
void TBaseAtrpos::Set_ATRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldATRSKONTOTAGE, "ATRSKONTOTAGE", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_ATRRABATT() const { return GetFieldBcd(FFldATRRABATT, "ATRRABATT"); }
// The one decimal column of this class that asks for NULL when empty, in this setter and in its
// BCD_ variant. An SQL sum or comparison on it has to allow for NULL, since in SQL 100 minus NULL
// is NULL and not 100.
void TBaseAtrpos::Set_ATRRABATT(const TBcd &value) { SetFieldBcd(FFldATRRABATT, "ATRRABATT", value, NullIfEmpty); }
TBcd TBaseAtrpos::Get_BCD_ATRRABATT() const { return GetFieldBcd(FFldATRRABATT, "ATRRABATT"); }
void TBaseAtrpos::Set_BCD_ATRRABATT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATT, "ATRRABATT", value, NullIfEmpty);
}
bool TBaseAtrpos::Get_ATRGEBUCHT() const { return GetFieldJN(FFldATRGEBUCHT, "ATRGEBUCHT"); }
// State of the document. ARTGEBUCHT, the position's flag, has almost the same spelling, and
// setting this one does not book or mark the position.
void TBaseAtrpos::Set_ATRGEBUCHT(bool value) { SetFieldJN(FFldATRGEBUCHT, "ATRGEBUCHT", value); }
bool TBaseAtrpos::Get_ATRRESERVIERT() const { return GetFieldJN(FFldATRRESERVIERT, "ATRRESERVIERT"); }
void TBaseAtrpos::Set_ATRRESERVIERT(bool value) { SetFieldJN(FFldATRRESERVIERT, "ATRRESERVIERT", value); }
bool TBaseAtrpos::Get_ATROPANGELEGT() const { return GetFieldJN(FFldATROPANGELEGT, "ATROPANGELEGT"); }
void TBaseAtrpos::Set_ATROPANGELEGT(bool value) { SetFieldJN(FFldATROPANGELEGT, "ATROPANGELEGT", value); }
bool TBaseAtrpos::Get_ATRALSBEZAHLTGEBUCHT() const
{
    return GetFieldJN(FFldATRALSBEZAHLTGEBUCHT, "ATRALSBEZAHLTGEBUCHT");
}
// Same three independent booking flags as in the header, with ATROPANGELEGT and ATRGEBUCHT. No
// setter looks at the other two.
void TBaseAtrpos::Set_ATRALSBEZAHLTGEBUCHT(bool value)
{
    SetFieldJN(FFldATRALSBEZAHLTGEBUCHT, "ATRALSBEZAHLTGEBUCHT", value);
}
QDateTime TBaseAtrpos::Get_ATRSTORNIERTAM() const { return GetFieldDateTime(FFldATRSTORNIERTAM, "ATRSTORNIERTAM"); }
// Filled when the whole document was cancelled. Lists of positions that should leave out cancelled
// documents have to test this column, because the position has no cancel date of its own here.
void TBaseAtrpos::Set_ATRSTORNIERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRSTORNIERTAM, "ATRSTORNIERTAM", value);
}
QDateTime TBaseAtrpos::Get_ATRBNKUEBERGAM() const { return GetFieldDateTime(FFldATRBNKUEBERGAM, "ATRBNKUEBERGAM"); }
// The date columns and the text columns of the two transfers are interleaved here in the order BNK
// date, BNK text, FIBU date, FIBU text. They are still four separate writes.
void TBaseAtrpos::Set_ATRBNKUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRBNKUEBERGAM, "ATRBNKUEBERGAM", value);
}
QString TBaseAtrpos::Get_ATRBNKUEBERGVON() const { return GetFieldText(FFldATRBNKUEBERGVON, "ATRBNKUEBERGVON"); }
void TBaseAtrpos::Set_ATRBNKUEBERGVON(const QString &value)
{
    SetFieldText(FFldATRBNKUEBERGVON, "ATRBNKUEBERGVON", value, KeepEmpty);
}
QDateTime TBaseAtrpos::Get_ATRFIBUUEBERGAM() const
{
    return GetFieldDateTime(FFldATRFIBUUEBERGAM, "ATRFIBUUEBERGAM");
}
void TBaseAtrpos::Set_ATRFIBUUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRFIBUUEBERGAM, "ATRFIBUUEBERGAM", value);
}
QString TBaseAtrpos::Get_ATRFIBUUEBERGVON() const { return GetFieldText(FFldATRFIBUUEBERGVON, "ATRFIBUUEBERGVON"); }
void TBaseAtrpos::Set_ATRFIBUUEBERGVON(const QString &value)
{
    SetFieldText(FFldATRFIBUUEBERGVON, "ATRFIBUUEBERGVON", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRPROVISIONSBASIS() const
{
    return GetFieldText(FFldATRPROVISIONSBASIS, "ATRPROVISIONSBASIS");
}
// Text copy of the header's PROVISIONSBASIS. The position itself has PROVISION and
// PROVISIONSBETRAG but no basis column, so this copy is where a caller that works on one position
// finds the rule.
void TBaseAtrpos::Set_ATRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldATRPROVISIONSBASIS, "ATRPROVISIONSBASIS", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_ATRPROVISIONSBETRAG() const
{
    return GetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG");
}
// Commission of the document. PROVISIONSBETRAG without the prefix is the amount of this position,
// and both exist in this class with the same type.
void TBaseAtrpos::Set_ATRPROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_ATRPROVISIONSBETRAG() const
{
    return GetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG");
}
void TBaseAtrpos::Set_BCD_ATRPROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG", value, KeepEmpty);
}
bool TBaseAtrpos::Get_ATRPROVISIONFEST() const { return GetFieldJN(FFldATRPROVISIONFEST, "ATRPROVISIONFEST"); }
// As in the header class this flag protects nothing by itself. Code that recalculates commissions
// from positions has to read it before writing.
void TBaseAtrpos::Set_ATRPROVISIONFEST(bool value) { SetFieldJN(FFldATRPROVISIONFEST, "ATRPROVISIONFEST", value); }
bool TBaseAtrpos::Get_ATRPROVISIONBEZAHLT() const
{
    return GetFieldJN(FFldATRPROVISIONBEZAHLT, "ATRPROVISIONBEZAHLT");
}
void TBaseAtrpos::Set_ATRPROVISIONBEZAHLT(bool value)
{
    SetFieldJN(FFldATRPROVISIONBEZAHLT, "ATRPROVISIONBEZAHLT", value);
}
TBcd TBaseAtrpos::Get_ATRGEWICHT() const { return GetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT"); }
// Weight of the whole document, not of the position. The position carries GEWICHTPROSTUECK, and
// the two must not be multiplied or added together.
void TBaseAtrpos::Set_ATRGEWICHT(const TBcd &value) { SetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT", value, KeepEmpty); }
TBcd TBaseAtrpos::Get_BCD_ATRGEWICHT() const { return GetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT"); }
void TBaseAtrpos::Set_BCD_ATRGEWICHT(const TBcd &value)
{
    SetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRKOPFTEXT() const { return GetFieldText(FFldATRKOPFTEXT, "ATRKOPFTEXT"); }
// Head and foot text come along with every position of the document. For long texts and many
// positions this means the same content is present once per row.
void TBaseAtrpos::Set_ATRKOPFTEXT(const QString &value)
{
    SetFieldText(FFldATRKOPFTEXT, "ATRKOPFTEXT", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRFUSSTEXT() const { return GetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT"); }
void TBaseAtrpos::Set_ATRFUSSTEXT(const QString &value)
{
    SetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT", value, KeepEmpty);
}
bool TBaseAtrpos::Get_ATRATRTYP1() const { return GetFieldJN(FFldATRATRTYP1, "ATRATRTYP1"); }
// The doubled ATR is right: the first is the prefix of the header copies, the second belongs to
// the column name ATRTYP1. Dropping one of them in the string would give a name that is not in
// this class's slot table.
void TBaseAtrpos::Set_ATRATRTYP1(bool value) { SetFieldJN(FFldATRATRTYP1, "ATRATRTYP1", value); }
bool TBaseAtrpos::Get_ATRATRTYP2() const { return GetFieldJN(FFldATRATRTYP2, "ATRATRTYP2"); }
void TBaseAtrpos::Set_ATRATRTYP2(bool value) { SetFieldJN(FFldATRATRTYP2, "ATRATRTYP2", value); }
bool TBaseAtrpos::Get_ATRATRTYP3() const { return GetFieldJN(FFldATRATRTYP3, "ATRATRTYP3"); }
void TBaseAtrpos::Set_ATRATRTYP3(bool value) { SetFieldJN(FFldATRATRTYP3, "ATRATRTYP3", value); }
bool TBaseAtrpos::Get_ATRATRTYP4() const { return GetFieldJN(FFldATRATRTYP4, "ATRATRTYP4"); }
void TBaseAtrpos::Set_ATRATRTYP4(bool value) { SetFieldJN(FFldATRATRTYP4, "ATRATRTYP4", value); }
bool TBaseAtrpos::Get_ATRATRTYP5() const { return GetFieldJN(FFldATRATRTYP5, "ATRATRTYP5"); }
void TBaseAtrpos::Set_ATRATRTYP5(bool value) { SetFieldJN(FFldATRATRTYP5, "ATRATRTYP5", value); }
bool TBaseAtrpos::Get_ATRATRTYP6() const { return GetFieldJN(FFldATRATRTYP6, "ATRATRTYP6"); }
void TBaseAtrpos::Set_ATRATRTYP6(bool value) { SetFieldJN(FFldATRATRTYP6, "ATRATRTYP6", value); }
QString TBaseAtrpos::Get_ATRFREIFELD1() const { return GetFieldText(FFldATRFREIFELD1, "ATRFREIFELD1"); }
// The free text columns 1, 2, 3 and 5 are here and 4 and 6 follow after ATRTITEL, the same split
// as in the header class though in ascending order.
void TBaseAtrpos::Set_ATRFREIFELD1(const QString &value)
{
    SetFieldText(FFldATRFREIFELD1, "ATRFREIFELD1", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRFREIFELD2() const { return GetFieldText(FFldATRFREIFELD2, "ATRFREIFELD2"); }
void TBaseAtrpos::Set_ATRFREIFELD2(const QString &value)
{
    SetFieldText(FFldATRFREIFELD2, "ATRFREIFELD2", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRFREIFELD3() const { return GetFieldText(FFldATRFREIFELD3, "ATRFREIFELD3"); }
void TBaseAtrpos::Set_ATRFREIFELD3(const QString &value)
{
    SetFieldText(FFldATRFREIFELD3, "ATRFREIFELD3", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRFREIFELD5() const { return GetFieldText(FFldATRFREIFELD5, "ATRFREIFELD5"); }
void TBaseAtrpos::Set_ATRFREIFELD5(const QString &value)
{
    SetFieldText(FFldATRFREIFELD5, "ATRFREIFELD5", value, KeepEmpty);
}
QDateTime TBaseAtrpos::Get_ATRGEAENDERTAM() const { return GetFieldDateTime(FFldATRGEAENDERTAM, "ATRGEAENDERTAM"); }
// The change stamps of the header can be written through this class, whereas TBaseAtrBst binds
// GEAENDERTAM without giving it a setter in its section. Writing them here bypasses whatever
// maintains the stamps for the document, so treat these setters with care.
void TBaseAtrpos::Set_ATRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRGEAENDERTAM, "ATRGEAENDERTAM", value);
}
QString TBaseAtrpos::Get_ATRGEAENDERTVON() const { return GetFieldText(FFldATRGEAENDERTVON, "ATRGEAENDERTVON"); }
void TBaseAtrpos::Set_ATRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldATRGEAENDERTVON, "ATRGEAENDERTVON", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRBEMERKUNG() const { return GetFieldText(FFldATRBEMERKUNG, "ATRBEMERKUNG"); }
void TBaseAtrpos::Set_ATRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldATRBEMERKUNG, "ATRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseAtrpos::Get_ATRANGELEGTAM() const { return GetFieldDateTime(FFldATRANGELEGTAM, "ATRANGELEGTAM"); }
// Creation stamp of the document. ADRANGELEGTAM further down is a similar date from another group,
// with the same type.
void TBaseAtrpos::Set_ATRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRANGELEGTAM, "ATRANGELEGTAM", value);
}
QString TBaseAtrpos::Get_ATRANGELEGTVON() const { return GetFieldText(FFldATRANGELEGTVON, "ATRANGELEGTVON"); }
void TBaseAtrpos::Set_ATRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldATRANGELEGTVON, "ATRANGELEGTVON", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRANREDE() const { return GetFieldText(FFldATRANREDE, "ATRANREDE"); }
void TBaseAtrpos::Set_ATRANREDE(const QString &value) { SetFieldText(FFldATRANREDE, "ATRANREDE", value, KeepEmpty); }
QString TBaseAtrpos::Get_ATRTITEL() const { return GetFieldText(FFldATRTITEL, "ATRTITEL"); }
void TBaseAtrpos::Set_ATRTITEL(const QString &value) { SetFieldText(FFldATRTITEL, "ATRTITEL", value, KeepEmpty); }
QString TBaseAtrpos::Get_ATRFREIFELD4() const { return GetFieldText(FFldATRFREIFELD4, "ATRFREIFELD4"); }
void TBaseAtrpos::Set_ATRFREIFELD4(const QString &value)
{
    SetFieldText(FFldATRFREIFELD4, "ATRFREIFELD4", value, KeepEmpty);
}
QString TBaseAtrpos::Get_ATRFREIFELD6() const { return GetFieldText(FFldATRFREIFELD6, "ATRFREIFELD6"); }
void TBaseAtrpos::Set_ATRFREIFELD6(const QString &value)
{
    SetFieldText(FFldATRFREIFELD6, "ATRFREIFELD6", value, KeepEmpty);
}
int TBaseAtrpos::Get_ATRQUARTAL() const { return GetFieldInteger(FFldATRQUARTAL, "ATRQUARTAL"); }
void TBaseAtrpos::Set_ATRQUARTAL(int value) { SetFieldInteger(FFldATRQUARTAL, "ATRQUARTAL", value, KeepEmpty); }
QString TBaseAtrpos::Get_ATRHERKUNFT() const { return GetFieldText(FFldATRHERKUNFT, "ATRHERKUNFT"); }
void TBaseAtrpos::Set_ATRHERKUNFT(const QString &value)
{
    SetFieldText(FFldATRHERKUNFT, "ATRHERKUNFT", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_ATRENDBETRAG1NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR");
}
// Counterpart of the header's ENDBETRAG1NETTOSKONTIERBAR. Numbers 1 and 2 are the ones copied to
// this class; number 3 exists in the header alone.
void TBaseAtrpos::Set_ATRENDBETRAG1NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_ATRENDBETRAG1NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR");
}
void TBaseAtrpos::Set_BCD_ATRENDBETRAG1NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_ATRENDBETRAG2NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR");
}
void TBaseAtrpos::Set_ATRENDBETRAG2NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_ATRENDBETRAG2NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR");
}
void TBaseAtrpos::Set_BCD_ATRENDBETRAG2NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR", value, KeepEmpty);
}
int TBaseAtrpos::Get_LGRLFDNR() const { return GetFieldInteger(FFldLGRLFDNR, "LGRLFDNR"); }
// Belongs to the LGR group with LGRLAGER. It mirrors what LAGERLFDNR points to but is a field of
// its own, so after changing LAGERLFDNR both LGR columns are out of date until the row is read
// again.
void TBaseAtrpos::Set_LGRLFDNR(int value) { SetFieldInteger(FFldLGRLFDNR, "LGRLFDNR", value, KeepEmpty); }
QString TBaseAtrpos::Get_LGRLAGER() const { return GetFieldText(FFldLGRLAGER, "LGRLAGER"); }
void TBaseAtrpos::Set_LGRLAGER(const QString &value) { SetFieldText(FFldLGRLAGER, "LGRLAGER", value, KeepEmpty); }
int TBaseAtrpos::Get_ADRLFDNR() const { return GetFieldInteger(FFldADRLFDNR, "ADRLFDNR"); }
// The ADR group consists of a number, a text group and a creation date. It has no name columns,
// because the address of the document is already present under ATR.
void TBaseAtrpos::Set_ADRLFDNR(int value) { SetFieldInteger(FFldADRLFDNR, "ADRLFDNR", value, KeepEmpty); }
QString TBaseAtrpos::Get_ADRGRUPPE() const { return GetFieldText(FFldADRGRUPPE, "ADRGRUPPE"); }
void TBaseAtrpos::Set_ADRGRUPPE(const QString &value) { SetFieldText(FFldADRGRUPPE, "ADRGRUPPE", value, KeepEmpty); }
QDateTime TBaseAtrpos::Get_ADRANGELEGTAM() const { return GetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM"); }
void TBaseAtrpos::Set_ADRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM", value);
}
QString TBaseAtrpos::Get_clcAUFTRAGART() const { return GetFieldText(FFldclcAUFTRAGART, "clcAUFTRAGART"); }
// Text beside the integer ATRAUFTRAGART. It is bound like the stored columns and has a setter, so
// it can be overwritten; a value written here does not change the integer.
void TBaseAtrpos::Set_clcAUFTRAGART(const QString &value)
{
    SetFieldText(FFldclcAUFTRAGART, "clcAUFTRAGART", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_clcARTVORHANDEN() const { return GetFieldBcd(FFldclcARTVORHANDEN, "clcARTVORHANDEN"); }
// Decimal like MENGE, so the two can be compared directly. With 3 in this column and a MENGE of 5,
// the caller finds 2 missing; the class makes no such comparison itself.
void TBaseAtrpos::Set_clcARTVORHANDEN(const TBcd &value)
{
    SetFieldBcd(FFldclcARTVORHANDEN, "clcARTVORHANDEN", value, KeepEmpty);
}
TBcd TBaseAtrpos::Get_BCD_clcARTVORHANDEN() const { return GetFieldBcd(FFldclcARTVORHANDEN, "clcARTVORHANDEN"); }
// Second setter on clcARTVORHANDEN. It shows that the BCD_ variants are given to the clc column as
// well and not just to stored amounts.
void TBaseAtrpos::Set_BCD_clcARTVORHANDEN(const TBcd &value)
{
    SetFieldBcd(FFldclcARTVORHANDEN, "clcARTVORHANDEN", value, KeepEmpty);
}

// ---- TBaseQAtrpos -------------------------------------------------------------------------------

void TBaseQAtrpos::CreateFields()
{
    // Binds the same 44 columns that TBaseAtrpos has as its own, in a different order and without
    // header, store or address copies. The order can differ because the accessors find their field
    // by member and name. A column added to the positions has to be entered here as well as in
    // TBaseAtrpos, and in TBaseKunArt if customer lists need it.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ART", &FFldART},
        {"AUFTRAGLFDNR", &FFldAUFTRAGLFDNR},
        {"POS", &FFldPOS},
        {"POSDRUCK", &FFldPOSDRUCK},
        {"WOCHE", &FFldWOCHE},
        {"MONAT", &FFldMONAT},
        {"JAHR", &FFldJAHR},
        {"QUARTAL", &FFldQUARTAL},
        {"ARTIKELLFDNR", &FFldARTIKELLFDNR},
        {"ARTIKELNR", &FFldARTIKELNR},
        {"BEZEICHNUNG", &FFldBEZEICHNUNG},
        {"TEXT", &FFldTEXT},
        {"LIEFERANTARTIKELNR", &FFldLIEFERANTARTIKELNR},
        {"MENGENEINHEIT", &FFldMENGENEINHEIT},
        {"PREISEINHEIT", &FFldPREISEINHEIT},
        {"POSITIONBUCHEN", &FFldPOSITIONBUCHEN},
        {"POSITIONANZEIGEN", &FFldPOSITIONANZEIGEN},
        {"PREISANZEIGEN", &FFldPREISANZEIGEN},
        {"LAGERLFDNR", &FFldLAGERLFDNR},
        {"SERIENNRAKTIV", &FFldSERIENNRAKTIV},
        {"SERIENNRANZ", &FFldSERIENNRANZ},
        {"HAUPTARTATRPOSLFDNR", &FFldHAUPTARTATRPOSLFDNR},
        {"MENGE", &FFldMENGE},
        {"STUECKLISTEMENGE", &FFldSTUECKLISTEMENGE},
        {"EPREIS", &FFldEPREIS},
        {"GPREIS", &FFldGPREIS},
        {"GPREISNETTO", &FFldGPREISNETTO},
        {"STEUERSATZ", &FFldSTEUERSATZ},
        {"RABATT", &FFldRABATT},
        {"RABATTGRUPPE", &FFldRABATTGRUPPE},
        {"PROVISION", &FFldPROVISION},
        {"PROVISIONSBETRAG", &FFldPROVISIONSBETRAG},
        {"EKPREIS", &FFldEKPREIS},
        {"ERTRAG", &FFldERTRAG},
        {"GEWICHTPROSTUECK", &FFldGEWICHTPROSTUECK},
        {"ARTGEBUCHT", &FFldARTGEBUCHT},
        {"ARTRESERVIERT", &FFldARTRESERVIERT},
        {"ERTRAGSKTO", &FFldERTRAGSKTO},
        {"SKONTIERBAR", &FFldSKONTIERBAR},
        {"EAN", &FFldEAN},
        {"ATRPOSRUECKSTANDLFDNR", &FFldATRPOSRUECKSTANDLFDNR},
        {"FORTGEFUEHRTID", &FFldFORTGEFUEHRTID},
        {"ARTIKELART", &FFldARTIKELART},
    };
    // Both flags are passed here too, although none of the 44 columns is read through the date
    // helper in this class. They come from methods of the object, so this call does not need
    // editing when a date column is added.
    CreateTableFields(QStringLiteral("TBaseQAtrpos"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

// The member names equal those in TBaseAtrpos, but each class binds its own FFld members, so an
// object of one class never shows values written through an object of the other. To copy a
// position between the two, transfer it column by column.
QString TBaseQAtrpos::Get_ART() const { return GetFieldText(FFldART, "ART"); }
void TBaseQAtrpos::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
int TBaseQAtrpos::Get_AUFTRAGLFDNR() const { return GetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR"); }
// Same KeepEmpty as in TBaseAtrpos. The modes of all position columns agree between the two
// classes, and they should stay that way because a difference would store one value in two forms.
void TBaseQAtrpos::Set_AUFTRAGLFDNR(int value)
{
    SetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR", value, KeepEmpty);
}
int TBaseQAtrpos::Get_POS() const { return GetFieldInteger(FFldPOS, "POS"); }
// As in TBaseAtrpos, there is no test for duplicate numbers. Two positions of a document can carry
// the same POS, and sorting by it is then not decisive between them.
void TBaseQAtrpos::Set_POS(int value) { SetFieldInteger(FFldPOS, "POS", value, KeepEmpty); }
int TBaseQAtrpos::Get_POSDRUCK() const { return GetFieldInteger(FFldPOSDRUCK, "POSDRUCK"); }
void TBaseQAtrpos::Set_POSDRUCK(int value) { SetFieldInteger(FFldPOSDRUCK, "POSDRUCK", value, KeepEmpty); }
int TBaseQAtrpos::Get_WOCHE() const { return GetFieldInteger(FFldWOCHE, "WOCHE"); }
void TBaseQAtrpos::Set_WOCHE(int value) { SetFieldInteger(FFldWOCHE, "WOCHE", value, KeepEmpty); }
int TBaseQAtrpos::Get_MONAT() const { return GetFieldInteger(FFldMONAT, "MONAT"); }
// Without a date column in this class the period cannot be checked against a date here. A caller
// has to bring the document date from somewhere else to fill WOCHE, MONAT, QUARTAL and JAHR.
void TBaseQAtrpos::Set_MONAT(int value) { SetFieldInteger(FFldMONAT, "MONAT", value, KeepEmpty); }
int TBaseQAtrpos::Get_JAHR() const { return GetFieldInteger(FFldJAHR, "JAHR"); }
void TBaseQAtrpos::Set_JAHR(int value) { SetFieldInteger(FFldJAHR, "JAHR", value, KeepEmpty); }
int TBaseQAtrpos::Get_QUARTAL() const { return GetFieldInteger(FFldQUARTAL, "QUARTAL"); }
void TBaseQAtrpos::Set_QUARTAL(int value) { SetFieldInteger(FFldQUARTAL, "QUARTAL", value, KeepEmpty); }
int TBaseQAtrpos::Get_ARTIKELLFDNR() const { return GetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR"); }
// One of the five links that pass NullIfEmpty in this class, with LAGERLFDNR, HAUPTARTATRPOSLFDNR,
// ATRPOSRUECKSTANDLFDNR and FORTGEFUEHRTID. AUFTRAGLFDNR is the link that does not.
void TBaseQAtrpos::Set_ARTIKELLFDNR(int value)
{
    SetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR", value, NullIfEmpty);
}
QString TBaseQAtrpos::Get_ARTIKELNR() const { return GetFieldText(FFldARTIKELNR, "ARTIKELNR"); }
void TBaseQAtrpos::Set_ARTIKELNR(const QString &value) { SetFieldText(FFldARTIKELNR, "ARTIKELNR", value, KeepEmpty); }
QString TBaseQAtrpos::Get_BEZEICHNUNG() const { return GetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG"); }
void TBaseQAtrpos::Set_BEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG", value, KeepEmpty);
}
QString TBaseQAtrpos::Get_TEXT() const { return GetFieldText(FFldTEXT, "TEXT"); }
void TBaseQAtrpos::Set_TEXT(const QString &value) { SetFieldText(FFldTEXT, "TEXT", value, KeepEmpty); }
QString TBaseQAtrpos::Get_LIEFERANTARTIKELNR() const
{
    return GetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR");
}
// Follows TEXT here while TBaseAtrpos has it near the end. When comparing the two classes, search
// by name and not by place.
void TBaseQAtrpos::Set_LIEFERANTARTIKELNR(const QString &value)
{
    SetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR", value, KeepEmpty);
}
QString TBaseQAtrpos::Get_MENGENEINHEIT() const { return GetFieldText(FFldMENGENEINHEIT, "MENGENEINHEIT"); }
void TBaseQAtrpos::Set_MENGENEINHEIT(const QString &value)
{
    SetFieldText(FFldMENGENEINHEIT, "MENGENEINHEIT", value, KeepEmpty);
}
TBcd TBaseQAtrpos::Get_PREISEINHEIT() const { return GetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT"); }
// A value of 100 would mean the price covers 100 units. At an EPREIS of 5 and a MENGE of 200 the
// caller then arrives at 200 / 100 * 5 = 10, and has to make sure the divisor is not 0.
void TBaseQAtrpos::Set_PREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseQAtrpos::Get_BCD_PREISEINHEIT() const { return GetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT"); }
void TBaseQAtrpos::Set_BCD_PREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT", value, KeepEmpty);
}
bool TBaseQAtrpos::Get_POSITIONBUCHEN() const { return GetFieldJN(FFldPOSITIONBUCHEN, "POSITIONBUCHEN"); }
// The three switches come before the quantities here. They are plain stored flags, and
// Set_ARTGEBUCHT does not look at POSITIONBUCHEN, so code that books has to read it first.
void TBaseQAtrpos::Set_POSITIONBUCHEN(bool value) { SetFieldJN(FFldPOSITIONBUCHEN, "POSITIONBUCHEN", value); }
bool TBaseQAtrpos::Get_POSITIONANZEIGEN() const { return GetFieldJN(FFldPOSITIONANZEIGEN, "POSITIONANZEIGEN"); }
void TBaseQAtrpos::Set_POSITIONANZEIGEN(bool value) { SetFieldJN(FFldPOSITIONANZEIGEN, "POSITIONANZEIGEN", value); }
bool TBaseQAtrpos::Get_PREISANZEIGEN() const { return GetFieldJN(FFldPREISANZEIGEN, "PREISANZEIGEN"); }
void TBaseQAtrpos::Set_PREISANZEIGEN(bool value) { SetFieldJN(FFldPREISANZEIGEN, "PREISANZEIGEN", value); }
int TBaseQAtrpos::Get_LAGERLFDNR() const { return GetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR"); }
// There is no LGRLAGER in this class, so the name of the store has to be looked up through this
// number.
void TBaseQAtrpos::Set_LAGERLFDNR(int value) { SetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR", value, NullIfEmpty); }
bool TBaseQAtrpos::Get_SERIENNRAKTIV() const { return GetFieldJN(FFldSERIENNRAKTIV, "SERIENNRAKTIV"); }
void TBaseQAtrpos::Set_SERIENNRAKTIV(bool value) { SetFieldJN(FFldSERIENNRAKTIV, "SERIENNRAKTIV", value); }
int TBaseQAtrpos::Get_SERIENNRANZ() const { return GetFieldInteger(FFldSERIENNRANZ, "SERIENNRANZ"); }
void TBaseQAtrpos::Set_SERIENNRANZ(int value) { SetFieldInteger(FFldSERIENNRANZ, "SERIENNRANZ", value, KeepEmpty); }
int TBaseQAtrpos::Get_HAUPTARTATRPOSLFDNR() const
{
    return GetFieldInteger(FFldHAUPTARTATRPOSLFDNR, "HAUPTARTATRPOSLFDNR");
}
// When positions are copied into another document, their new records get new numbers. This link
// has to be translated to the new main position, or the copies will still refer to the old one.
void TBaseQAtrpos::Set_HAUPTARTATRPOSLFDNR(int value)
{
    SetFieldInteger(FFldHAUPTARTATRPOSLFDNR, "HAUPTARTATRPOSLFDNR", value, NullIfEmpty);
}
TBcd TBaseQAtrpos::Get_MENGE() const { return GetFieldBcd(FFldMENGE, "MENGE"); }
// Writing the quantity does not update STUECKLISTEMENGE, GPREIS, GPREISNETTO or ERTRAG. The caller
// that changes it also owns the recalculation.
void TBaseQAtrpos::Set_MENGE(const TBcd &value) { SetFieldBcd(FFldMENGE, "MENGE", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_BCD_MENGE() const { return GetFieldBcd(FFldMENGE, "MENGE"); }
void TBaseQAtrpos::Set_BCD_MENGE(const TBcd &value) { SetFieldBcd(FFldMENGE, "MENGE", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_STUECKLISTEMENGE() const { return GetFieldBcd(FFldSTUECKLISTEMENGE, "STUECKLISTEMENGE"); }
void TBaseQAtrpos::Set_STUECKLISTEMENGE(const TBcd &value)
{
    SetFieldBcd(FFldSTUECKLISTEMENGE, "STUECKLISTEMENGE", value, KeepEmpty);
}
TBcd TBaseQAtrpos::Get_BCD_STUECKLISTEMENGE() const { return GetFieldBcd(FFldSTUECKLISTEMENGE, "STUECKLISTEMENGE"); }
void TBaseQAtrpos::Set_BCD_STUECKLISTEMENGE(const TBcd &value)
{
    SetFieldBcd(FFldSTUECKLISTEMENGE, "STUECKLISTEMENGE", value, KeepEmpty);
}
TBcd TBaseQAtrpos::Get_EPREIS() const { return GetFieldBcd(FFldEPREIS, "EPREIS"); }
void TBaseQAtrpos::Set_EPREIS(const TBcd &value) { SetFieldBcd(FFldEPREIS, "EPREIS", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_BCD_EPREIS() const { return GetFieldBcd(FFldEPREIS, "EPREIS"); }
void TBaseQAtrpos::Set_BCD_EPREIS(const TBcd &value) { SetFieldBcd(FFldEPREIS, "EPREIS", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_GPREIS() const { return GetFieldBcd(FFldGPREIS, "GPREIS"); }
// Total of the position as handed over by the caller. The setter does no rounding, so a value with
// more decimals than the column holds is left to SetFieldBcd and the field.
void TBaseQAtrpos::Set_GPREIS(const TBcd &value) { SetFieldBcd(FFldGPREIS, "GPREIS", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_BCD_GPREIS() const { return GetFieldBcd(FFldGPREIS, "GPREIS"); }
void TBaseQAtrpos::Set_BCD_GPREIS(const TBcd &value) { SetFieldBcd(FFldGPREIS, "GPREIS", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_GPREISNETTO() const { return GetFieldBcd(FFldGPREISNETTO, "GPREISNETTO"); }
void TBaseQAtrpos::Set_GPREISNETTO(const TBcd &value)
{
    SetFieldBcd(FFldGPREISNETTO, "GPREISNETTO", value, KeepEmpty);
}
TBcd TBaseQAtrpos::Get_BCD_GPREISNETTO() const { return GetFieldBcd(FFldGPREISNETTO, "GPREISNETTO"); }
void TBaseQAtrpos::Set_BCD_GPREISNETTO(const TBcd &value)
{
    SetFieldBcd(FFldGPREISNETTO, "GPREISNETTO", value, KeepEmpty);
}
QString TBaseQAtrpos::Get_STEUERSATZ() const { return GetFieldText(FFldSTEUERSATZ, "STEUERSATZ"); }
// Text key of the tax rate. Changing it does not change GPREISNETTO, although the net amount can
// depend on it.
void TBaseQAtrpos::Set_STEUERSATZ(const QString &value)
{
    SetFieldText(FFldSTEUERSATZ, "STEUERSATZ", value, KeepEmpty);
}
TBcd TBaseQAtrpos::Get_RABATT() const { return GetFieldBcd(FFldRABATT, "RABATT"); }
// KeepEmpty, as for the position's RABATT in TBaseAtrpos. Header discounts are not bound in this
// class, so the NullIfEmpty variant does not occur here for a decimal.
void TBaseQAtrpos::Set_RABATT(const TBcd &value) { SetFieldBcd(FFldRABATT, "RABATT", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_BCD_RABATT() const { return GetFieldBcd(FFldRABATT, "RABATT"); }
void TBaseQAtrpos::Set_BCD_RABATT(const TBcd &value) { SetFieldBcd(FFldRABATT, "RABATT", value, KeepEmpty); }
QString TBaseQAtrpos::Get_RABATTGRUPPE() const { return GetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE"); }
void TBaseQAtrpos::Set_RABATTGRUPPE(const QString &value)
{
    SetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE", value, KeepEmpty);
}
TBcd TBaseQAtrpos::Get_PROVISION() const { return GetFieldBcd(FFldPROVISION, "PROVISION"); }
void TBaseQAtrpos::Set_PROVISION(const TBcd &value) { SetFieldBcd(FFldPROVISION, "PROVISION", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_BCD_PROVISION() const { return GetFieldBcd(FFldPROVISION, "PROVISION"); }
void TBaseQAtrpos::Set_BCD_PROVISION(const TBcd &value) { SetFieldBcd(FFldPROVISION, "PROVISION", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_PROVISIONSBETRAG() const { return GetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG"); }
void TBaseQAtrpos::Set_PROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG", value, KeepEmpty);
}
TBcd TBaseQAtrpos::Get_BCD_PROVISIONSBETRAG() const { return GetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG"); }
void TBaseQAtrpos::Set_BCD_PROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG", value, KeepEmpty);
}
TBcd TBaseQAtrpos::Get_EKPREIS() const { return GetFieldBcd(FFldEKPREIS, "EKPREIS"); }
void TBaseQAtrpos::Set_EKPREIS(const TBcd &value) { SetFieldBcd(FFldEKPREIS, "EKPREIS", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_BCD_EKPREIS() const { return GetFieldBcd(FFldEKPREIS, "EKPREIS"); }
void TBaseQAtrpos::Set_BCD_EKPREIS(const TBcd &value) { SetFieldBcd(FFldEKPREIS, "EKPREIS", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_ERTRAG() const { return GetFieldBcd(FFldERTRAG, "ERTRAG"); }
void TBaseQAtrpos::Set_ERTRAG(const TBcd &value) { SetFieldBcd(FFldERTRAG, "ERTRAG", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_BCD_ERTRAG() const { return GetFieldBcd(FFldERTRAG, "ERTRAG"); }
void TBaseQAtrpos::Set_BCD_ERTRAG(const TBcd &value) { SetFieldBcd(FFldERTRAG, "ERTRAG", value, KeepEmpty); }
TBcd TBaseQAtrpos::Get_GEWICHTPROSTUECK() const { return GetFieldBcd(FFldGEWICHTPROSTUECK, "GEWICHTPROSTUECK"); }
void TBaseQAtrpos::Set_GEWICHTPROSTUECK(const TBcd &value)
{
    SetFieldBcd(FFldGEWICHTPROSTUECK, "GEWICHTPROSTUECK", value, KeepEmpty);
}
TBcd TBaseQAtrpos::Get_BCD_GEWICHTPROSTUECK() const { return GetFieldBcd(FFldGEWICHTPROSTUECK, "GEWICHTPROSTUECK"); }
void TBaseQAtrpos::Set_BCD_GEWICHTPROSTUECK(const TBcd &value)
{
    SetFieldBcd(FFldGEWICHTPROSTUECK, "GEWICHTPROSTUECK", value, KeepEmpty);
}
bool TBaseQAtrpos::Get_ARTGEBUCHT() const { return GetFieldJN(FFldARTGEBUCHT, "ARTGEBUCHT"); }
// In this class there is no ATRGEBUCHT to confuse it with, but code moved over from TBaseAtrpos
// may contain either spelling. The one starting with ATR will then fail to compile here.
void TBaseQAtrpos::Set_ARTGEBUCHT(bool value) { SetFieldJN(FFldARTGEBUCHT, "ARTGEBUCHT", value); }
bool TBaseQAtrpos::Get_ARTRESERVIERT() const { return GetFieldJN(FFldARTRESERVIERT, "ARTRESERVIERT"); }
void TBaseQAtrpos::Set_ARTRESERVIERT(bool value) { SetFieldJN(FFldARTRESERVIERT, "ARTRESERVIERT", value); }
QString TBaseQAtrpos::Get_ERTRAGSKTO() const { return GetFieldText(FFldERTRAGSKTO, "ERTRAGSKTO"); }
void TBaseQAtrpos::Set_ERTRAGSKTO(const QString &value)
{
    SetFieldText(FFldERTRAGSKTO, "ERTRAGSKTO", value, KeepEmpty);
}
bool TBaseQAtrpos::Get_SKONTIERBAR() const { return GetFieldJN(FFldSKONTIERBAR, "SKONTIERBAR"); }
void TBaseQAtrpos::Set_SKONTIERBAR(bool value) { SetFieldJN(FFldSKONTIERBAR, "SKONTIERBAR", value); }
QString TBaseQAtrpos::Get_EAN() const { return GetFieldText(FFldEAN, "EAN"); }
void TBaseQAtrpos::Set_EAN(const QString &value) { SetFieldText(FFldEAN, "EAN", value, KeepEmpty); }
int TBaseQAtrpos::Get_ATRPOSRUECKSTANDLFDNR() const
{
    return GetFieldInteger(FFldATRPOSRUECKSTANDLFDNR, "ATRPOSRUECKSTANDLFDNR");
}
// The only column of this class whose name starts with ATR. It is a link between positions and
// asks for NULL when it is empty.
void TBaseQAtrpos::Set_ATRPOSRUECKSTANDLFDNR(int value)
{
    SetFieldInteger(FFldATRPOSRUECKSTANDLFDNR, "ATRPOSRUECKSTANDLFDNR", value, NullIfEmpty);
}
int TBaseQAtrpos::Get_FORTGEFUEHRTID() const { return GetFieldInteger(FFldFORTGEFUEHRTID, "FORTGEFUEHRTID"); }
// To follow a position to its successor a caller reads this number. Nothing here clears it when
// the successor is deleted, so be prepared for a number that finds no record.
void TBaseQAtrpos::Set_FORTGEFUEHRTID(int value)
{
    SetFieldInteger(FFldFORTGEFUEHRTID, "FORTGEFUEHRTID", value, NullIfEmpty);
}
QString TBaseQAtrpos::Get_ARTIKELART() const { return GetFieldText(FFldARTIKELART, "ARTIKELART"); }
void TBaseQAtrpos::Set_ARTIKELART(const QString &value)
{
    SetFieldText(FFldARTIKELART, "ARTIKELART", value, KeepEmpty);
}

// ---- TBaseKunArt --------------------------------------------------------------------------------

void TBaseKunArt::CreateFields()
{
    // Joins 33 position columns with seven header copies and clcAUFTRAGART. Left out, compared
    // with TBaseQAtrpos, are the columns for store, serial numbers, parts lists, booking,
    // reservation and links between positions. Objects of this class therefore cannot serve where
    // a position is to be booked or copied completely.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ART", &FFldART},
        {"AUFTRAGLFDNR", &FFldAUFTRAGLFDNR},
        {"POS", &FFldPOS},
        {"WOCHE", &FFldWOCHE},
        {"MONAT", &FFldMONAT},
        {"JAHR", &FFldJAHR},
        {"ARTIKELNR", &FFldARTIKELNR},
        {"BEZEICHNUNG", &FFldBEZEICHNUNG},
        {"MENGE", &FFldMENGE},
        {"EPREIS", &FFldEPREIS},
        {"GPREIS", &FFldGPREIS},
        {"GPREISNETTO", &FFldGPREISNETTO},
        {"STEUERSATZ", &FFldSTEUERSATZ},
        {"RABATT", &FFldRABATT},
        {"RABATTGRUPPE", &FFldRABATTGRUPPE},
        {"PROVISION", &FFldPROVISION},
        {"PROVISIONSBETRAG", &FFldPROVISIONSBETRAG},
        {"EKPREIS", &FFldEKPREIS},
        {"ERTRAG", &FFldERTRAG},
        {"GEWICHTPROSTUECK", &FFldGEWICHTPROSTUECK},
        {"MENGENEINHEIT", &FFldMENGENEINHEIT},
        {"PREISEINHEIT", &FFldPREISEINHEIT},
        {"ARTIKELLFDNR", &FFldARTIKELLFDNR},
        {"TEXT", &FFldTEXT},
        {"POSDRUCK", &FFldPOSDRUCK},
        {"QUARTAL", &FFldQUARTAL},
        {"LIEFERANTARTIKELNR", &FFldLIEFERANTARTIKELNR},
        {"ERTRAGSKTO", &FFldERTRAGSKTO},
        {"SKONTIERBAR", &FFldSKONTIERBAR},
        {"EAN", &FFldEAN},
        {"POSITIONANZEIGEN", &FFldPOSITIONANZEIGEN},
        {"PREISANZEIGEN", &FFldPREISANZEIGEN},
        {"ATRLFDNR", &FFldATRLFDNR},
        {"ATRAUFTRAGNR", &FFldATRAUFTRAGNR},
        {"ATRKUNDENLFDNR", &FFldATRKUNDENLFDNR},
        {"ATRAUFTRAGART", &FFldATRAUFTRAGART},
        {"ATRERLEDIGT", &FFldATRERLEDIGT},
        {"ATRART", &FFldATRART},
        {"ATRDATUM", &FFldATRDATUM},
        {"clcAUFTRAGART", &FFldclcAUFTRAGART},
    };
    // The array and the class name follow the pattern used above. Columns bound here must also be
    // delivered by the query behind the object, so a slot and the select list have to be changed
    // together.
    CreateTableFields(QStringLiteral("TBaseKunArt"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

// Decimal columns in this class have one pair of accessors each, without BCD_ variants. Renaming
// such a column takes three edits, in the slot, the getter and the setter, where TBaseAtrpos needs
// five.
QString TBaseKunArt::Get_ART() const { return GetFieldText(FFldART, "ART"); }
void TBaseKunArt::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
int TBaseKunArt::Get_AUFTRAGLFDNR() const { return GetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR"); }
// Set next to ATRLFDNR further down, which is the number in the header copy. Both are integers
// with KeepEmpty, and neither setter updates the other.
void TBaseKunArt::Set_AUFTRAGLFDNR(int value) { SetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR", value, KeepEmpty); }
int TBaseKunArt::Get_POS() const { return GetFieldInteger(FFldPOS, "POS"); }
void TBaseKunArt::Set_POS(int value) { SetFieldInteger(FFldPOS, "POS", value, KeepEmpty); }
int TBaseKunArt::Get_WOCHE() const { return GetFieldInteger(FFldWOCHE, "WOCHE"); }
void TBaseKunArt::Set_WOCHE(int value) { SetFieldInteger(FFldWOCHE, "WOCHE", value, KeepEmpty); }
int TBaseKunArt::Get_MONAT() const { return GetFieldInteger(FFldMONAT, "MONAT"); }
void TBaseKunArt::Set_MONAT(int value) { SetFieldInteger(FFldMONAT, "MONAT", value, KeepEmpty); }
int TBaseKunArt::Get_JAHR() const { return GetFieldInteger(FFldJAHR, "JAHR"); }
void TBaseKunArt::Set_JAHR(int value) { SetFieldInteger(FFldJAHR, "JAHR", value, KeepEmpty); }
QString TBaseKunArt::Get_ARTIKELNR() const { return GetFieldText(FFldARTIKELNR, "ARTIKELNR"); }
// Text number beside the integer ARTIKELLFDNR, which stands much later in this class. Grouping a
// list by article should use one of them throughout, since free positions may have a text number
// and no reference.
void TBaseKunArt::Set_ARTIKELNR(const QString &value) { SetFieldText(FFldARTIKELNR, "ARTIKELNR", value, KeepEmpty); }
QString TBaseKunArt::Get_BEZEICHNUNG() const { return GetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG"); }
void TBaseKunArt::Set_BEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG", value, KeepEmpty);
}
TBcd TBaseKunArt::Get_MENGE() const { return GetFieldBcd(FFldMENGE, "MENGE"); }
// Quantities of several rows can be added as TBcd without loss, but MENGENEINHEIT has to be the
// same in all of them, which the class does not ensure.
void TBaseKunArt::Set_MENGE(const TBcd &value) { SetFieldBcd(FFldMENGE, "MENGE", value, KeepEmpty); }
TBcd TBaseKunArt::Get_EPREIS() const { return GetFieldBcd(FFldEPREIS, "EPREIS"); }
void TBaseKunArt::Set_EPREIS(const TBcd &value) { SetFieldBcd(FFldEPREIS, "EPREIS", value, KeepEmpty); }
TBcd TBaseKunArt::Get_GPREIS() const { return GetFieldBcd(FFldGPREIS, "GPREIS"); }
void TBaseKunArt::Set_GPREIS(const TBcd &value) { SetFieldBcd(FFldGPREIS, "GPREIS", value, KeepEmpty); }
TBcd TBaseKunArt::Get_GPREISNETTO() const { return GetFieldBcd(FFldGPREISNETTO, "GPREISNETTO"); }
// Net amount of the row. For sales per customer this can be added over the rows, in contrast to
// header totals, of which this class binds none.
void TBaseKunArt::Set_GPREISNETTO(const TBcd &value)
{
    SetFieldBcd(FFldGPREISNETTO, "GPREISNETTO", value, KeepEmpty);
}
QString TBaseKunArt::Get_STEUERSATZ() const { return GetFieldText(FFldSTEUERSATZ, "STEUERSATZ"); }
void TBaseKunArt::Set_STEUERSATZ(const QString &value)
{
    SetFieldText(FFldSTEUERSATZ, "STEUERSATZ", value, KeepEmpty);
}
TBcd TBaseKunArt::Get_RABATT() const { return GetFieldBcd(FFldRABATT, "RABATT"); }
// Keeps an empty value, as in the other two position classes.
void TBaseKunArt::Set_RABATT(const TBcd &value) { SetFieldBcd(FFldRABATT, "RABATT", value, KeepEmpty); }
QString TBaseKunArt::Get_RABATTGRUPPE() const { return GetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE"); }
void TBaseKunArt::Set_RABATTGRUPPE(const QString &value)
{
    SetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE", value, KeepEmpty);
}
TBcd TBaseKunArt::Get_PROVISION() const { return GetFieldBcd(FFldPROVISION, "PROVISION"); }
void TBaseKunArt::Set_PROVISION(const TBcd &value) { SetFieldBcd(FFldPROVISION, "PROVISION", value, KeepEmpty); }
TBcd TBaseKunArt::Get_PROVISIONSBETRAG() const { return GetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG"); }
void TBaseKunArt::Set_PROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldPROVISIONSBETRAG, "PROVISIONSBETRAG", value, KeepEmpty);
}
TBcd TBaseKunArt::Get_EKPREIS() const { return GetFieldBcd(FFldEKPREIS, "EKPREIS"); }
// Purchase price and ERTRAG are available in this class, so a list built on it can show margins.
// Whether a user may see them has to be decided by the caller, since the getters make no such
// check.
void TBaseKunArt::Set_EKPREIS(const TBcd &value) { SetFieldBcd(FFldEKPREIS, "EKPREIS", value, KeepEmpty); }
TBcd TBaseKunArt::Get_ERTRAG() const { return GetFieldBcd(FFldERTRAG, "ERTRAG"); }
void TBaseKunArt::Set_ERTRAG(const TBcd &value) { SetFieldBcd(FFldERTRAG, "ERTRAG", value, KeepEmpty); }
TBcd TBaseKunArt::Get_GEWICHTPROSTUECK() const { return GetFieldBcd(FFldGEWICHTPROSTUECK, "GEWICHTPROSTUECK"); }
void TBaseKunArt::Set_GEWICHTPROSTUECK(const TBcd &value)
{
    SetFieldBcd(FFldGEWICHTPROSTUECK, "GEWICHTPROSTUECK", value, KeepEmpty);
}
QString TBaseKunArt::Get_MENGENEINHEIT() const { return GetFieldText(FFldMENGENEINHEIT, "MENGENEINHEIT"); }
void TBaseKunArt::Set_MENGENEINHEIT(const QString &value)
{
    SetFieldText(FFldMENGENEINHEIT, "MENGENEINHEIT", value, KeepEmpty);
}
TBcd TBaseKunArt::Get_PREISEINHEIT() const { return GetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT"); }
void TBaseKunArt::Set_PREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT", value, KeepEmpty);
}
int TBaseKunArt::Get_ARTIKELLFDNR() const { return GetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR"); }
// Passes NullIfEmpty like its counterparts, so rows without an article reference are to be found
// by NULL.
void TBaseKunArt::Set_ARTIKELLFDNR(int value)
{
    SetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR", value, NullIfEmpty);
}
QString TBaseKunArt::Get_TEXT() const { return GetFieldText(FFldTEXT, "TEXT"); }
void TBaseKunArt::Set_TEXT(const QString &value) { SetFieldText(FFldTEXT, "TEXT", value, KeepEmpty); }
int TBaseKunArt::Get_POSDRUCK() const { return GetFieldInteger(FFldPOSDRUCK, "POSDRUCK"); }
// The printed number, apart from POS. In a list over several documents neither is unique; use
// LFDNR to tell rows apart.
void TBaseKunArt::Set_POSDRUCK(int value) { SetFieldInteger(FFldPOSDRUCK, "POSDRUCK", value, KeepEmpty); }
int TBaseKunArt::Get_QUARTAL() const { return GetFieldInteger(FFldQUARTAL, "QUARTAL"); }
void TBaseKunArt::Set_QUARTAL(int value) { SetFieldInteger(FFldQUARTAL, "QUARTAL", value, KeepEmpty); }
QString TBaseKunArt::Get_LIEFERANTARTIKELNR() const
{
    return GetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR");
}
void TBaseKunArt::Set_LIEFERANTARTIKELNR(const QString &value)
{
    SetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR", value, KeepEmpty);
}
QString TBaseKunArt::Get_ERTRAGSKTO() const { return GetFieldText(FFldERTRAGSKTO, "ERTRAGSKTO"); }
void TBaseKunArt::Set_ERTRAGSKTO(const QString &value)
{
    SetFieldText(FFldERTRAGSKTO, "ERTRAGSKTO", value, KeepEmpty);
}
bool TBaseKunArt::Get_SKONTIERBAR() const { return GetFieldJN(FFldSKONTIERBAR, "SKONTIERBAR"); }
void TBaseKunArt::Set_SKONTIERBAR(bool value) { SetFieldJN(FFldSKONTIERBAR, "SKONTIERBAR", value); }
QString TBaseKunArt::Get_EAN() const { return GetFieldText(FFldEAN, "EAN"); }
void TBaseKunArt::Set_EAN(const QString &value) { SetFieldText(FFldEAN, "EAN", value, KeepEmpty); }
bool TBaseKunArt::Get_POSITIONANZEIGEN() const { return GetFieldJN(FFldPOSITIONANZEIGEN, "POSITIONANZEIGEN"); }
// The two display flags are present, POSITIONBUCHEN is not. A list that should follow the printed
// document can test them, but it cannot tell from this class whether a position is meant to be
// booked.
void TBaseKunArt::Set_POSITIONANZEIGEN(bool value) { SetFieldJN(FFldPOSITIONANZEIGEN, "POSITIONANZEIGEN", value); }
bool TBaseKunArt::Get_PREISANZEIGEN() const { return GetFieldJN(FFldPREISANZEIGEN, "PREISANZEIGEN"); }
void TBaseKunArt::Set_PREISANZEIGEN(bool value) { SetFieldJN(FFldPREISANZEIGEN, "PREISANZEIGEN", value); }
int TBaseKunArt::Get_ATRLFDNR() const { return GetFieldInteger(FFldATRLFDNR, "ATRLFDNR"); }
// Begins the seven header columns. They carry the prefix ATR as in TBaseAtrpos and have the same
// types and modes there, so code that uses just these can be written alike for both classes.
void TBaseKunArt::Set_ATRLFDNR(int value) { SetFieldInteger(FFldATRLFDNR, "ATRLFDNR", value, KeepEmpty); }
QString TBaseKunArt::Get_ATRAUFTRAGNR() const { return GetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR"); }
void TBaseKunArt::Set_ATRAUFTRAGNR(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR", value, KeepEmpty);
}
int TBaseKunArt::Get_ATRKUNDENLFDNR() const { return GetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR"); }
// Reference to the customer, and the one header column here that passes NullIfEmpty. No customer
// name is bound, so it has to be looked up through this number.
void TBaseKunArt::Set_ATRKUNDENLFDNR(int value)
{
    SetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR", value, NullIfEmpty);
}
int TBaseKunArt::Get_ATRAUFTRAGART() const { return GetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART"); }
void TBaseKunArt::Set_ATRAUFTRAGART(int value)
{
    SetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART", value, KeepEmpty);
}
bool TBaseKunArt::Get_ATRERLEDIGT() const { return GetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT"); }
// State of the document to which the row belongs. All rows of one document share it, so setting it
// on a single object does not bring the others in line.
void TBaseKunArt::Set_ATRERLEDIGT(bool value) { SetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT", value); }
QString TBaseKunArt::Get_ATRART() const { return GetFieldText(FFldATRART, "ATRART"); }
void TBaseKunArt::Set_ATRART(const QString &value) { SetFieldText(FFldATRART, "ATRART", value, KeepEmpty); }
QDateTime TBaseKunArt::Get_ATRDATUM() const { return GetFieldDateTime(FFldATRDATUM, "ATRDATUM"); }
// The only date with accessors in this class. The position's JAHR, QUARTAL, MONAT and WOCHE are
// separate columns and are not refreshed from it.
void TBaseKunArt::Set_ATRDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRDATUM, "ATRDATUM", value); }
QString TBaseKunArt::Get_clcAUFTRAGART() const { return GetFieldText(FFldclcAUFTRAGART, "clcAUFTRAGART"); }
// Text beside the integer ATRAUFTRAGART, with the same name and mode as in TBaseAtrpos.
void TBaseKunArt::Set_clcAUFTRAGART(const QString &value)
{
    SetFieldText(FFldclcAUFTRAGART, "clcAUFTRAGART", value, KeepEmpty);
}

// ---- TBaseImpAuftragNoData ----------------------------------------------------------------------

void TBaseImpAuftragNoData::CreateFields()
{
    // Combines an imported order with several groups of address and reference columns. The plain
    // names NAME to ORT, the KUN block and the LFR block each hold an address; KADR, LADR and ATR
    // add numbers of records. The same person can thus appear in more than one block, and nothing
    // in this class makes the blocks agree.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ART", &FFldART},
        {"HERKUNFT", &FFldHERKUNFT},
        {"AUFTRAGNR", &FFldAUFTRAGNR},
        {"AUFTRAGID", &FFldAUFTRAGID},
        {"AUFTRAGLFDNR", &FFldAUFTRAGLFDNR},
        {"DATUM", &FFldDATUM},
        {"UEBERNOMMEN", &FFldUEBERNOMMEN},
        {"KUNDENNR", &FFldKUNDENNR},
        {"ANREDE", &FFldANREDE},
        {"TITEL", &FFldTITEL},
        {"VORNAME", &FFldVORNAME},
        {"NAME", &FFldNAME},
        {"NAME2", &FFldNAME2},
        {"NAME3", &FFldNAME3},
        {"STRASSE", &FFldSTRASSE},
        {"LAND", &FFldLAND},
        {"PLZ", &FFldPLZ},
        {"ORT", &FFldORT},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"ENDBETRAG", &FFldENDBETRAG},
        {"KUNLFDNR", &FFldKUNLFDNR},
        {"KUNNR", &FFldKUNNR},
        {"KUNANREDE", &FFldKUNANREDE},
        {"KUNTITEL", &FFldKUNTITEL},
        {"KUNVORNAME", &FFldKUNVORNAME},
        {"KUNNAME", &FFldKUNNAME},
        {"KUNNAME2", &FFldKUNNAME2},
        {"KUNNAME3", &FFldKUNNAME3},
        {"KUNSTRASSE", &FFldKUNSTRASSE},
        {"KUNLAND", &FFldKUNLAND},
        {"KUNPLZ", &FFldKUNPLZ},
        {"KUNORT", &FFldKUNORT},
        {"KUNTELEFON1", &FFldKUNTELEFON1},
        {"KUNTELEFON2", &FFldKUNTELEFON2},
        {"KUNTELEFON3", &FFldKUNTELEFON3},
        {"KUNFAX", &FFldKUNFAX},
        {"KUNEMAIL", &FFldKUNEMAIL},
        {"KUNINTERNET", &FFldKUNINTERNET},
        {"LFRLFDNR", &FFldLFRLFDNR},
        {"LFRNR", &FFldLFRNR},
        {"LFRANREDE", &FFldLFRANREDE},
        {"LFRTITEL", &FFldLFRTITEL},
        {"LFRVORNAME", &FFldLFRVORNAME},
        {"LFRNAME", &FFldLFRNAME},
        {"LFRNAME2", &FFldLFRNAME2},
        {"LFRNAME3", &FFldLFRNAME3},
        {"LFRSTRASSE", &FFldLFRSTRASSE},
        {"LFRLAND", &FFldLFRLAND},
        {"LFRPLZ", &FFldLFRPLZ},
        {"LFRORT", &FFldLFRORT},
        {"LFRTELEFON1", &FFldLFRTELEFON1},
        {"LFRTELEFON2", &FFldLFRTELEFON2},
        {"LFRTELEFON3", &FFldLFRTELEFON3},
        {"LFRFAX", &FFldLFRFAX},
        {"LFREMAIL", &FFldLFREMAIL},
        {"LFRINTERNET", &FFldLFRINTERNET},
        {"ATRPOSITIONEN", &FFldATRPOSITIONEN},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"AUFTRAGXMLPOS", &FFldAUFTRAGXMLPOS},
        {"XMLID", &FFldXMLID},
        {"KADRLFDNR", &FFldKADRLFDNR},
        {"KADRNR", &FFldKADRNR},
        {"LADRLFDNR", &FFldLADRLFDNR},
        {"LADRNR", &FFldLADRNR},
        {"ATRLFDNR", &FFldATRLFDNR},
        {"ATRAUFTRAGNR", &FFldATRAUFTRAGNR},
    };
    // Binds the stamps GEAENDERTAM, GEAENDERTVON, ANGELEGTAM and ANGELEGTVON along with the rest.
    // Like LFDNR they get no accessor pair in this section, so a caller cannot set them through
    // the methods below.
    CreateTableFields(QStringLiteral("TBaseImpAuftragNoData"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseImpAuftragNoData::Get_ART() const { return GetFieldText(FFldART, "ART"); }
void TBaseImpAuftragNoData::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_HERKUNFT() const { return GetFieldText(FFldHERKUNFT, "HERKUNFT"); }
void TBaseImpAuftragNoData::Set_HERKUNFT(const QString &value)
{
    SetFieldText(FFldHERKUNFT, "HERKUNFT", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_AUFTRAGNR() const { return GetFieldText(FFldAUFTRAGNR, "AUFTRAGNR"); }
void TBaseImpAuftragNoData::Set_AUFTRAGNR(const QString &value)
{
    SetFieldText(FFldAUFTRAGNR, "AUFTRAGNR", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_AUFTRAGID() const { return GetFieldText(FFldAUFTRAGID, "AUFTRAGID"); }
// AUFTRAGID is text and AUFTRAGLFDNR below is an integer, with AUFTRAGNR as a second text. The
// three identify an order in different ways, and since two of them are QString, a swap between
// AUFTRAGID and AUFTRAGNR goes unnoticed by the compiler.
void TBaseImpAuftragNoData::Set_AUFTRAGID(const QString &value)
{
    SetFieldText(FFldAUFTRAGID, "AUFTRAGID", value, KeepEmpty);
}
int TBaseImpAuftragNoData::Get_AUFTRAGLFDNR() const { return GetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR"); }
// Passes NullIfEmpty here, while the position classes use KeepEmpty for their column of the same
// name. An import without an order yet can so be found by NULL. Do not copy the setter from one
// class to the other without looking at the mode.
void TBaseImpAuftragNoData::Set_AUFTRAGLFDNR(int value)
{
    SetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR", value, NullIfEmpty);
}
QDateTime TBaseImpAuftragNoData::Get_DATUM() const { return GetFieldDateTime(FFldDATUM, "DATUM"); }
void TBaseImpAuftragNoData::Set_DATUM(const QDateTime &value) { SetFieldDateTime(FFldDATUM, "DATUM", value); }
bool TBaseImpAuftragNoData::Get_UEBERNOMMEN() const { return GetFieldJN(FFldUEBERNOMMEN, "UEBERNOMMEN"); }
// Only records that the import was taken over. It does not fill AUFTRAGLFDNR, so the caller should
// set both in the same step; otherwise a row could be marked as done without leading to an order,
// or be taken over twice.
void TBaseImpAuftragNoData::Set_UEBERNOMMEN(bool value) { SetFieldJN(FFldUEBERNOMMEN, "UEBERNOMMEN", value); }
QString TBaseImpAuftragNoData::Get_KUNDENNR() const { return GetFieldText(FFldKUNDENNR, "KUNDENNR"); }
// The number as it stands in the import. KUNNR and KADRNR are also text numbers in this class, and
// none of the three is copied to another by these setters.
void TBaseImpAuftragNoData::Set_KUNDENNR(const QString &value)
{
    SetFieldText(FFldKUNDENNR, "KUNDENNR", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_ANREDE() const { return GetFieldText(FFldANREDE, "ANREDE"); }
void TBaseImpAuftragNoData::Set_ANREDE(const QString &value) { SetFieldText(FFldANREDE, "ANREDE", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_TITEL() const { return GetFieldText(FFldTITEL, "TITEL"); }
void TBaseImpAuftragNoData::Set_TITEL(const QString &value) { SetFieldText(FFldTITEL, "TITEL", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_VORNAME() const { return GetFieldText(FFldVORNAME, "VORNAME"); }
// The plain address block of the row starts here with ANREDE and TITEL above. It has no phone or
// mail columns; those exist in the KUN and LFR blocks.
void TBaseImpAuftragNoData::Set_VORNAME(const QString &value)
{
    SetFieldText(FFldVORNAME, "VORNAME", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_NAME() const { return GetFieldText(FFldNAME, "NAME"); }
void TBaseImpAuftragNoData::Set_NAME(const QString &value) { SetFieldText(FFldNAME, "NAME", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_NAME2() const { return GetFieldText(FFldNAME2, "NAME2"); }
void TBaseImpAuftragNoData::Set_NAME2(const QString &value) { SetFieldText(FFldNAME2, "NAME2", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_NAME3() const { return GetFieldText(FFldNAME3, "NAME3"); }
void TBaseImpAuftragNoData::Set_NAME3(const QString &value) { SetFieldText(FFldNAME3, "NAME3", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_STRASSE() const { return GetFieldText(FFldSTRASSE, "STRASSE"); }
void TBaseImpAuftragNoData::Set_STRASSE(const QString &value)
{
    SetFieldText(FFldSTRASSE, "STRASSE", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LAND() const { return GetFieldText(FFldLAND, "LAND"); }
void TBaseImpAuftragNoData::Set_LAND(const QString &value) { SetFieldText(FFldLAND, "LAND", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_PLZ() const { return GetFieldText(FFldPLZ, "PLZ"); }
// Text in all three address blocks, so codes with a leading zero or letters survive the import
// unchanged.
void TBaseImpAuftragNoData::Set_PLZ(const QString &value) { SetFieldText(FFldPLZ, "PLZ", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_ORT() const { return GetFieldText(FFldORT, "ORT"); }
void TBaseImpAuftragNoData::Set_ORT(const QString &value) { SetFieldText(FFldORT, "ORT", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
void TBaseImpAuftragNoData::Set_BEMERKUNG(const QString &value)
{
    SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty);
}
TBcd TBaseImpAuftragNoData::Get_ENDBETRAG() const { return GetFieldBcd(FFldENDBETRAG, "ENDBETRAG"); }
// The single amount of this class and the only column with a BCD_ variant. It is taken over as
// delivered and is not checked against the positions, of which this class knows only the count
// ATRPOSITIONEN.
void TBaseImpAuftragNoData::Set_ENDBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG, "ENDBETRAG", value, KeepEmpty);
}
TBcd TBaseImpAuftragNoData::Get_BCD_ENDBETRAG() const { return GetFieldBcd(FFldENDBETRAG, "ENDBETRAG"); }
void TBaseImpAuftragNoData::Set_BCD_ENDBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldENDBETRAG, "ENDBETRAG", value, KeepEmpty);
}
int TBaseImpAuftragNoData::Get_KUNLFDNR() const { return GetFieldInteger(FFldKUNLFDNR, "KUNLFDNR"); }
// KUNLFDNR and LFRLFDNR ask for NULL when empty, but KADRLFDNR and LADRLFDNR at the end keep the
// empty value. When testing whether a row has been matched to a record, the test has to suit the
// column that is used.
void TBaseImpAuftragNoData::Set_KUNLFDNR(int value) { SetFieldInteger(FFldKUNLFDNR, "KUNLFDNR", value, NullIfEmpty); }
QString TBaseImpAuftragNoData::Get_KUNNR() const { return GetFieldText(FFldKUNNR, "KUNNR"); }
void TBaseImpAuftragNoData::Set_KUNNR(const QString &value) { SetFieldText(FFldKUNNR, "KUNNR", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_KUNANREDE() const { return GetFieldText(FFldKUNANREDE, "KUNANREDE"); }
void TBaseImpAuftragNoData::Set_KUNANREDE(const QString &value)
{
    SetFieldText(FFldKUNANREDE, "KUNANREDE", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNTITEL() const { return GetFieldText(FFldKUNTITEL, "KUNTITEL"); }
void TBaseImpAuftragNoData::Set_KUNTITEL(const QString &value)
{
    SetFieldText(FFldKUNTITEL, "KUNTITEL", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNVORNAME() const { return GetFieldText(FFldKUNVORNAME, "KUNVORNAME"); }
void TBaseImpAuftragNoData::Set_KUNVORNAME(const QString &value)
{
    SetFieldText(FFldKUNVORNAME, "KUNVORNAME", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNNAME() const { return GetFieldText(FFldKUNNAME, "KUNNAME"); }
// The block from KUNANREDE to KUNINTERNET repeats the plain address names with KUN in front.
// KUNNAME and KUNNR are text while KUNLFDNR is an integer, so only the reference is protected
// against mix-ups by its type.
void TBaseImpAuftragNoData::Set_KUNNAME(const QString &value)
{
    SetFieldText(FFldKUNNAME, "KUNNAME", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNNAME2() const { return GetFieldText(FFldKUNNAME2, "KUNNAME2"); }
void TBaseImpAuftragNoData::Set_KUNNAME2(const QString &value)
{
    SetFieldText(FFldKUNNAME2, "KUNNAME2", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNNAME3() const { return GetFieldText(FFldKUNNAME3, "KUNNAME3"); }
void TBaseImpAuftragNoData::Set_KUNNAME3(const QString &value)
{
    SetFieldText(FFldKUNNAME3, "KUNNAME3", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNSTRASSE() const { return GetFieldText(FFldKUNSTRASSE, "KUNSTRASSE"); }
void TBaseImpAuftragNoData::Set_KUNSTRASSE(const QString &value)
{
    SetFieldText(FFldKUNSTRASSE, "KUNSTRASSE", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNLAND() const { return GetFieldText(FFldKUNLAND, "KUNLAND"); }
void TBaseImpAuftragNoData::Set_KUNLAND(const QString &value)
{
    SetFieldText(FFldKUNLAND, "KUNLAND", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNPLZ() const { return GetFieldText(FFldKUNPLZ, "KUNPLZ"); }
void TBaseImpAuftragNoData::Set_KUNPLZ(const QString &value) { SetFieldText(FFldKUNPLZ, "KUNPLZ", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_KUNORT() const { return GetFieldText(FFldKUNORT, "KUNORT"); }
void TBaseImpAuftragNoData::Set_KUNORT(const QString &value) { SetFieldText(FFldKUNORT, "KUNORT", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_KUNTELEFON1() const { return GetFieldText(FFldKUNTELEFON1, "KUNTELEFON1"); }
// Three phone columns are kept as text and in the order delivered. An empty first number does not
// move the second one up.
void TBaseImpAuftragNoData::Set_KUNTELEFON1(const QString &value)
{
    SetFieldText(FFldKUNTELEFON1, "KUNTELEFON1", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNTELEFON2() const { return GetFieldText(FFldKUNTELEFON2, "KUNTELEFON2"); }
void TBaseImpAuftragNoData::Set_KUNTELEFON2(const QString &value)
{
    SetFieldText(FFldKUNTELEFON2, "KUNTELEFON2", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNTELEFON3() const { return GetFieldText(FFldKUNTELEFON3, "KUNTELEFON3"); }
void TBaseImpAuftragNoData::Set_KUNTELEFON3(const QString &value)
{
    SetFieldText(FFldKUNTELEFON3, "KUNTELEFON3", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNFAX() const { return GetFieldText(FFldKUNFAX, "KUNFAX"); }
void TBaseImpAuftragNoData::Set_KUNFAX(const QString &value) { SetFieldText(FFldKUNFAX, "KUNFAX", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_KUNEMAIL() const { return GetFieldText(FFldKUNEMAIL, "KUNEMAIL"); }
// Stored without any test of its form. Code that sends mail to this value has to check it first,
// as an import can contain anything that fits into the column.
void TBaseImpAuftragNoData::Set_KUNEMAIL(const QString &value)
{
    SetFieldText(FFldKUNEMAIL, "KUNEMAIL", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KUNINTERNET() const { return GetFieldText(FFldKUNINTERNET, "KUNINTERNET"); }
void TBaseImpAuftragNoData::Set_KUNINTERNET(const QString &value)
{
    SetFieldText(FFldKUNINTERNET, "KUNINTERNET", value, KeepEmpty);
}
int TBaseImpAuftragNoData::Get_LFRLFDNR() const { return GetFieldInteger(FFldLFRLFDNR, "LFRLFDNR"); }
// Starts the second full address block, LFR, which has the same columns as the KUN block. If the
// delivery address equals the customer's, the block is not filled by itself, so a caller has to
// decide how to read an empty one.
void TBaseImpAuftragNoData::Set_LFRLFDNR(int value) { SetFieldInteger(FFldLFRLFDNR, "LFRLFDNR", value, NullIfEmpty); }
QString TBaseImpAuftragNoData::Get_LFRNR() const { return GetFieldText(FFldLFRNR, "LFRNR"); }
void TBaseImpAuftragNoData::Set_LFRNR(const QString &value) { SetFieldText(FFldLFRNR, "LFRNR", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_LFRANREDE() const { return GetFieldText(FFldLFRANREDE, "LFRANREDE"); }
void TBaseImpAuftragNoData::Set_LFRANREDE(const QString &value)
{
    SetFieldText(FFldLFRANREDE, "LFRANREDE", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRTITEL() const { return GetFieldText(FFldLFRTITEL, "LFRTITEL"); }
void TBaseImpAuftragNoData::Set_LFRTITEL(const QString &value)
{
    SetFieldText(FFldLFRTITEL, "LFRTITEL", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRVORNAME() const { return GetFieldText(FFldLFRVORNAME, "LFRVORNAME"); }
void TBaseImpAuftragNoData::Set_LFRVORNAME(const QString &value)
{
    SetFieldText(FFldLFRVORNAME, "LFRVORNAME", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRNAME() const { return GetFieldText(FFldLFRNAME, "LFRNAME"); }
// Differs from the KUN setters by its prefix alone. Because each pair in one block has a partner
// of the same type in the other, a line copied and only half changed would write the customer's
// data into the delivery address without an error.
void TBaseImpAuftragNoData::Set_LFRNAME(const QString &value)
{
    SetFieldText(FFldLFRNAME, "LFRNAME", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRNAME2() const { return GetFieldText(FFldLFRNAME2, "LFRNAME2"); }
void TBaseImpAuftragNoData::Set_LFRNAME2(const QString &value)
{
    SetFieldText(FFldLFRNAME2, "LFRNAME2", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRNAME3() const { return GetFieldText(FFldLFRNAME3, "LFRNAME3"); }
void TBaseImpAuftragNoData::Set_LFRNAME3(const QString &value)
{
    SetFieldText(FFldLFRNAME3, "LFRNAME3", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRSTRASSE() const { return GetFieldText(FFldLFRSTRASSE, "LFRSTRASSE"); }
void TBaseImpAuftragNoData::Set_LFRSTRASSE(const QString &value)
{
    SetFieldText(FFldLFRSTRASSE, "LFRSTRASSE", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRLAND() const { return GetFieldText(FFldLFRLAND, "LFRLAND"); }
void TBaseImpAuftragNoData::Set_LFRLAND(const QString &value)
{
    SetFieldText(FFldLFRLAND, "LFRLAND", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRPLZ() const { return GetFieldText(FFldLFRPLZ, "LFRPLZ"); }
void TBaseImpAuftragNoData::Set_LFRPLZ(const QString &value) { SetFieldText(FFldLFRPLZ, "LFRPLZ", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_LFRORT() const { return GetFieldText(FFldLFRORT, "LFRORT"); }
void TBaseImpAuftragNoData::Set_LFRORT(const QString &value) { SetFieldText(FFldLFRORT, "LFRORT", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_LFRTELEFON1() const { return GetFieldText(FFldLFRTELEFON1, "LFRTELEFON1"); }
void TBaseImpAuftragNoData::Set_LFRTELEFON1(const QString &value)
{
    SetFieldText(FFldLFRTELEFON1, "LFRTELEFON1", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRTELEFON2() const { return GetFieldText(FFldLFRTELEFON2, "LFRTELEFON2"); }
void TBaseImpAuftragNoData::Set_LFRTELEFON2(const QString &value)
{
    SetFieldText(FFldLFRTELEFON2, "LFRTELEFON2", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRTELEFON3() const { return GetFieldText(FFldLFRTELEFON3, "LFRTELEFON3"); }
void TBaseImpAuftragNoData::Set_LFRTELEFON3(const QString &value)
{
    SetFieldText(FFldLFRTELEFON3, "LFRTELEFON3", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRFAX() const { return GetFieldText(FFldLFRFAX, "LFRFAX"); }
void TBaseImpAuftragNoData::Set_LFRFAX(const QString &value) { SetFieldText(FFldLFRFAX, "LFRFAX", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_LFREMAIL() const { return GetFieldText(FFldLFREMAIL, "LFREMAIL"); }
// Independent of KUNEMAIL. There is no fallback from one to the other in the getters, so an empty
// LFREMAIL comes back empty.
void TBaseImpAuftragNoData::Set_LFREMAIL(const QString &value)
{
    SetFieldText(FFldLFREMAIL, "LFREMAIL", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LFRINTERNET() const { return GetFieldText(FFldLFRINTERNET, "LFRINTERNET"); }
void TBaseImpAuftragNoData::Set_LFRINTERNET(const QString &value)
{
    SetFieldText(FFldLFRINTERNET, "LFRINTERNET", value, KeepEmpty);
}
int TBaseImpAuftragNoData::Get_ATRPOSITIONEN() const { return GetFieldInteger(FFldATRPOSITIONEN, "ATRPOSITIONEN"); }
// A count and not a link, so KeepEmpty fits: 0 positions is a meaningful value. It is not adjusted
// when positions are added or removed. The name starts with ATR but it does not belong to the
// header copies ATRLFDNR and ATRAUFTRAGNR below.
void TBaseImpAuftragNoData::Set_ATRPOSITIONEN(int value)
{
    SetFieldInteger(FFldATRPOSITIONEN, "ATRPOSITIONEN", value, KeepEmpty);
}
int TBaseImpAuftragNoData::Get_AUFTRAGXMLPOS() const { return GetFieldInteger(FFldAUFTRAGXMLPOS, "AUFTRAGXMLPOS"); }
// AUFTRAGXMLPOS and XMLID are both integers with KeepEmpty. Together with the text AUFTRAGID they
// are three different marks for the source of the row, so look at the column before using one as a
// key.
void TBaseImpAuftragNoData::Set_AUFTRAGXMLPOS(int value)
{
    SetFieldInteger(FFldAUFTRAGXMLPOS, "AUFTRAGXMLPOS", value, KeepEmpty);
}
int TBaseImpAuftragNoData::Get_XMLID() const { return GetFieldInteger(FFldXMLID, "XMLID"); }
void TBaseImpAuftragNoData::Set_XMLID(int value) { SetFieldInteger(FFldXMLID, "XMLID", value, KeepEmpty); }
int TBaseImpAuftragNoData::Get_KADRLFDNR() const { return GetFieldInteger(FFldKADRLFDNR, "KADRLFDNR"); }
// KADRLFDNR with KADRNR, LADRLFDNR with LADRNR and ATRLFDNR with ATRAUFTRAGNR form three pairs of
// integer and text. They keep empty values, unlike KUNLFDNR, LFRLFDNR and AUFTRAGLFDNR, whose
// names suggest the same records.
void TBaseImpAuftragNoData::Set_KADRLFDNR(int value)
{
    SetFieldInteger(FFldKADRLFDNR, "KADRLFDNR", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_KADRNR() const { return GetFieldText(FFldKADRNR, "KADRNR"); }
void TBaseImpAuftragNoData::Set_KADRNR(const QString &value) { SetFieldText(FFldKADRNR, "KADRNR", value, KeepEmpty); }
int TBaseImpAuftragNoData::Get_LADRLFDNR() const { return GetFieldInteger(FFldLADRLFDNR, "LADRLFDNR"); }
void TBaseImpAuftragNoData::Set_LADRLFDNR(int value)
{
    SetFieldInteger(FFldLADRLFDNR, "LADRLFDNR", value, KeepEmpty);
}
QString TBaseImpAuftragNoData::Get_LADRNR() const { return GetFieldText(FFldLADRNR, "LADRNR"); }
void TBaseImpAuftragNoData::Set_LADRNR(const QString &value) { SetFieldText(FFldLADRNR, "LADRNR", value, KeepEmpty); }
int TBaseImpAuftragNoData::Get_ATRLFDNR() const { return GetFieldInteger(FFldATRLFDNR, "ATRLFDNR"); }
// Stands beside AUFTRAGLFDNR, which is the column that asks for NULL when empty. After writing
// AUFTRAGLFDNR this pair still holds the earlier values until it is read again or set.
void TBaseImpAuftragNoData::Set_ATRLFDNR(int value) { SetFieldInteger(FFldATRLFDNR, "ATRLFDNR", value, KeepEmpty); }
QString TBaseImpAuftragNoData::Get_ATRAUFTRAGNR() const { return GetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR"); }
void TBaseImpAuftragNoData::Set_ATRAUFTRAGNR(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR", value, KeepEmpty);
}

// ---- TBaseStSatz --------------------------------------------------------------------------------

void TBaseStSatz::CreateFields()
{
    // Many columns come twice, once with the ending ALT and once without, so one row holds an
    // older and a current set of accounts, halves and rates. Two dates go with them,
    // STEUERALTGUELTIGAB and GUELTIGAB. STEUERALT2 is a further rate without account columns of
    // its own.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"STEUERSATZ", &FFldSTEUERSATZ},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"SKTUMSSTKTOALT", &FFldSKTUMSSTKTOALT},
        {"SKTUMSSTKTO", &FFldSKTUMSSTKTO},
        {"SKTVORSTKTOALT", &FFldSKTVORSTKTOALT},
        {"SKTVORSTKTO", &FFldSKTVORSTKTO},
        {"UMSSTKTOALT", &FFldUMSSTKTOALT},
        {"UMSSTKTO", &FFldUMSSTKTO},
        {"VORSTKTOALT", &FFldVORSTKTOALT},
        {"VORSTKTO", &FFldVORSTKTO},
        {"KOSTENKTOALT", &FFldKOSTENKTOALT},
        {"KOSTENKTO", &FFldKOSTENKTO},
        {"ERLOESKTOALT", &FFldERLOESKTOALT},
        {"ERLOESKTO", &FFldERLOESKTO},
        {"STEUERALTGUELTIGAB", &FFldSTEUERALTGUELTIGAB},
        {"GUELTIGAB", &FFldGUELTIGAB},
        {"STSATZHALVEXALT", &FFldSTSATZHALVEXALT},
        {"STSATZHALVEX", &FFldSTSATZHALVEX},
        {"STEUERALT2", &FFldSTEUERALT2},
        {"STEUERALT", &FFldSTEUERALT},
        {"STEUER", &FFldSTEUER},
        {"STEUERSATZSONST", &FFldSTEUERSATZSONST},
        {"STEUERSATZEG", &FFldSTEUERSATZEG},
        {"BEZEICHNUNG", &FFldBEZEICHNUNG},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
    };
    // Same call as for the larger tables. The stamps GEAENDERTAM and GEAENDERTVON and the LFDNR
    // are bound by it, but the accessors below leave them out.
    CreateTableFields(QStringLiteral("TBaseStSatz"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseStSatz::Get_STEUERSATZ() const { return GetFieldText(FFldSTEUERSATZ, "STEUERSATZ"); }
// The key that positions store in their own text column STEUERSATZ. The match is made by text, so
// changing a key here does not change positions that already use it, and they would no longer find
// their rate.
void TBaseStSatz::Set_STEUERSATZ(const QString &value)
{
    SetFieldText(FFldSTEUERSATZ, "STEUERSATZ", value, KeepEmpty);
}
QString TBaseStSatz::Get_SKTUMSSTKTOALT() const { return GetFieldText(FFldSKTUMSSTKTOALT, "SKTUMSSTKTOALT"); }
// The account columns are text in this class, so leading zeros are kept. Each older account is a
// separate column from its current one, and moving on to a new rate means copying the current
// value into the ALT column before overwriting it.
void TBaseStSatz::Set_SKTUMSSTKTOALT(const QString &value)
{
    SetFieldText(FFldSKTUMSSTKTOALT, "SKTUMSSTKTOALT", value, KeepEmpty);
}
QString TBaseStSatz::Get_SKTUMSSTKTO() const { return GetFieldText(FFldSKTUMSSTKTO, "SKTUMSSTKTO"); }
void TBaseStSatz::Set_SKTUMSSTKTO(const QString &value)
{
    SetFieldText(FFldSKTUMSSTKTO, "SKTUMSSTKTO", value, KeepEmpty);
}
QString TBaseStSatz::Get_SKTVORSTKTOALT() const { return GetFieldText(FFldSKTVORSTKTOALT, "SKTVORSTKTOALT"); }
// SKTVORSTKTO and SKTUMSSTKTO are easy to swap, as both are text and differ by three letters in
// the middle. An account stored in the wrong one is not detected here.
void TBaseStSatz::Set_SKTVORSTKTOALT(const QString &value)
{
    SetFieldText(FFldSKTVORSTKTOALT, "SKTVORSTKTOALT", value, KeepEmpty);
}
QString TBaseStSatz::Get_SKTVORSTKTO() const { return GetFieldText(FFldSKTVORSTKTO, "SKTVORSTKTO"); }
void TBaseStSatz::Set_SKTVORSTKTO(const QString &value)
{
    SetFieldText(FFldSKTVORSTKTO, "SKTVORSTKTO", value, KeepEmpty);
}
QString TBaseStSatz::Get_UMSSTKTOALT() const { return GetFieldText(FFldUMSSTKTOALT, "UMSSTKTOALT"); }
void TBaseStSatz::Set_UMSSTKTOALT(const QString &value)
{
    SetFieldText(FFldUMSSTKTOALT, "UMSSTKTOALT", value, KeepEmpty);
}
QString TBaseStSatz::Get_UMSSTKTO() const { return GetFieldText(FFldUMSSTKTO, "UMSSTKTO"); }
// Current account to UMSSTKTOALT. The setter does not save the previous value there, so the order
// of calls matters: first read the current account, then write it to the ALT column, then set the
// new one.
void TBaseStSatz::Set_UMSSTKTO(const QString &value) { SetFieldText(FFldUMSSTKTO, "UMSSTKTO", value, KeepEmpty); }
QString TBaseStSatz::Get_VORSTKTOALT() const { return GetFieldText(FFldVORSTKTOALT, "VORSTKTOALT"); }
void TBaseStSatz::Set_VORSTKTOALT(const QString &value)
{
    SetFieldText(FFldVORSTKTOALT, "VORSTKTOALT", value, KeepEmpty);
}
QString TBaseStSatz::Get_VORSTKTO() const { return GetFieldText(FFldVORSTKTO, "VORSTKTO"); }
void TBaseStSatz::Set_VORSTKTO(const QString &value) { SetFieldText(FFldVORSTKTO, "VORSTKTO", value, KeepEmpty); }
QString TBaseStSatz::Get_KOSTENKTOALT() const { return GetFieldText(FFldKOSTENKTOALT, "KOSTENKTOALT"); }
// KOSTENKTO and ERLOESKTO also exist in both forms. The getters return exactly the column they are
// named after and never pick between old and new by date.
void TBaseStSatz::Set_KOSTENKTOALT(const QString &value)
{
    SetFieldText(FFldKOSTENKTOALT, "KOSTENKTOALT", value, KeepEmpty);
}
QString TBaseStSatz::Get_KOSTENKTO() const { return GetFieldText(FFldKOSTENKTO, "KOSTENKTO"); }
void TBaseStSatz::Set_KOSTENKTO(const QString &value) { SetFieldText(FFldKOSTENKTO, "KOSTENKTO", value, KeepEmpty); }
QString TBaseStSatz::Get_ERLOESKTOALT() const { return GetFieldText(FFldERLOESKTOALT, "ERLOESKTOALT"); }
void TBaseStSatz::Set_ERLOESKTOALT(const QString &value)
{
    SetFieldText(FFldERLOESKTOALT, "ERLOESKTOALT", value, KeepEmpty);
}
QString TBaseStSatz::Get_ERLOESKTO() const { return GetFieldText(FFldERLOESKTO, "ERLOESKTO"); }
void TBaseStSatz::Set_ERLOESKTO(const QString &value) { SetFieldText(FFldERLOESKTO, "ERLOESKTO", value, KeepEmpty); }
QDateTime TBaseStSatz::Get_STEUERALTGUELTIGAB() const
{
    return GetFieldDateTime(FFldSTEUERALTGUELTIGAB, "STEUERALTGUELTIGAB");
}
// Beginning of the older rate, while GUELTIGAB marks the current one. A caller choosing a rate
// compares the document date with both: on or after GUELTIGAB take STEUER, otherwise STEUERALT if
// the date is not before this one. The class does not check that this date is the earlier of the
// two.
void TBaseStSatz::Set_STEUERALTGUELTIGAB(const QDateTime &value)
{
    SetFieldDateTime(FFldSTEUERALTGUELTIGAB, "STEUERALTGUELTIGAB", value);
}
QDateTime TBaseStSatz::Get_GUELTIGAB() const { return GetFieldDateTime(FFldGUELTIGAB, "GUELTIGAB"); }
// Moving this date changes which rate a caller will pick for documents near the border. Amounts
// already stored in documents stay as they are, because they are separate columns.
void TBaseStSatz::Set_GUELTIGAB(const QDateTime &value) { SetFieldDateTime(FFldGUELTIGAB, "GUELTIGAB", value); }
QString TBaseStSatz::Get_STSATZHALVEXALT() const { return GetFieldText(FFldSTSATZHALVEXALT, "STSATZHALVEXALT"); }
// A text and not a rate, despite standing close to the numeric STEUER columns. It goes with
// STSATZHALVEX in the same way as the accounts with their ALT columns.
void TBaseStSatz::Set_STSATZHALVEXALT(const QString &value)
{
    SetFieldText(FFldSTSATZHALVEXALT, "STSATZHALVEXALT", value, KeepEmpty);
}
QString TBaseStSatz::Get_STSATZHALVEX() const { return GetFieldText(FFldSTSATZHALVEX, "STSATZHALVEX"); }
void TBaseStSatz::Set_STSATZHALVEX(const QString &value)
{
    SetFieldText(FFldSTSATZHALVEX, "STSATZHALVEX", value, KeepEmpty);
}
TBcd TBaseStSatz::Get_STEUERALT2() const { return GetFieldBcd(FFldSTEUERALT2, "STEUERALT2"); }
// The rate before STEUERALT. There is no date column that carries the number 2, so this row does
// not say itself when STEUERALT2 was valid.
void TBaseStSatz::Set_STEUERALT2(const TBcd &value) { SetFieldBcd(FFldSTEUERALT2, "STEUERALT2", value, KeepEmpty); }
TBcd TBaseStSatz::Get_BCD_STEUERALT2() const { return GetFieldBcd(FFldSTEUERALT2, "STEUERALT2"); }
void TBaseStSatz::Set_BCD_STEUERALT2(const TBcd &value)
{
    SetFieldBcd(FFldSTEUERALT2, "STEUERALT2", value, KeepEmpty);
}
TBcd TBaseStSatz::Get_STEUERALT() const { return GetFieldBcd(FFldSTEUERALT, "STEUERALT"); }
void TBaseStSatz::Set_STEUERALT(const TBcd &value) { SetFieldBcd(FFldSTEUERALT, "STEUERALT", value, KeepEmpty); }
TBcd TBaseStSatz::Get_BCD_STEUERALT() const { return GetFieldBcd(FFldSTEUERALT, "STEUERALT"); }
void TBaseStSatz::Set_BCD_STEUERALT(const TBcd &value) { SetFieldBcd(FFldSTEUERALT, "STEUERALT", value, KeepEmpty); }
TBcd TBaseStSatz::Get_STEUER() const { return GetFieldBcd(FFldSTEUER, "STEUER"); }
// Numeric rate to the key in STEUERSATZ. For a rate of 19 and a net amount of 200 a caller
// computes 200 * 19 / 100 = 38; if it is stored as a percentage, the division by 100 is the
// caller's task.
void TBaseStSatz::Set_STEUER(const TBcd &value) { SetFieldBcd(FFldSTEUER, "STEUER", value, KeepEmpty); }
TBcd TBaseStSatz::Get_BCD_STEUER() const { return GetFieldBcd(FFldSTEUER, "STEUER"); }
void TBaseStSatz::Set_BCD_STEUER(const TBcd &value) { SetFieldBcd(FFldSTEUER, "STEUER", value, KeepEmpty); }
QString TBaseStSatz::Get_STEUERSATZSONST() const { return GetFieldText(FFldSTEUERSATZSONST, "STEUERSATZSONST"); }
// STEUERSATZSONST and STEUERSATZEG are text like STEUERSATZ, so they can hold the key of another
// row. Nothing here checks that such a row exists or that the reference does not lead back to this
// one.
void TBaseStSatz::Set_STEUERSATZSONST(const QString &value)
{
    SetFieldText(FFldSTEUERSATZSONST, "STEUERSATZSONST", value, KeepEmpty);
}
QString TBaseStSatz::Get_STEUERSATZEG() const { return GetFieldText(FFldSTEUERSATZEG, "STEUERSATZEG"); }
void TBaseStSatz::Set_STEUERSATZEG(const QString &value)
{
    SetFieldText(FFldSTEUERSATZEG, "STEUERSATZEG", value, KeepEmpty);
}
QString TBaseStSatz::Get_BEZEICHNUNG() const { return GetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG"); }
void TBaseStSatz::Set_BEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG", value, KeepEmpty);
}

// ---- TBaseLieferart -----------------------------------------------------------------------------

void TBaseLieferart::CreateFields()
{
    // The smallest set of columns with change stamps: one text beside LFDNR and the two GEAENDERT
    // columns. Documents store the LIEFERART text and have no number that points to this table.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"LIEFERART", &FFldLIEFERART},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
    };
    // The two flags are passed although no decimal or date accessor is defined for this class.
    // GEAENDERTAM is bound all the same, so the call is kept equal to the others.
    CreateTableFields(QStringLiteral("TBaseLieferart"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseLieferart::Get_LIEFERART() const { return GetFieldText(FFldLIEFERART, "LIEFERART"); }
// Changing the text affects new selections. Documents that were saved with the old text keep it
// and no longer match this row when compared by text.
void TBaseLieferart::Set_LIEFERART(const QString &value)
{
    SetFieldText(FFldLIEFERART, "LIEFERART", value, KeepEmpty);
}

// ---- TBaseZahlweise -----------------------------------------------------------------------------

void TBaseZahlweise::CreateFields()
{
    // Holds a payment method with two foot texts. The name ATRFUSSTEXT is also found in
    // TBaseAtrpos, where it is the copy of a document's FUSSTEXT; here it is a column of this
    // table and stands beside BSTFUSSTEXT.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ZAHLWEISE", &FFldZAHLWEISE},
        {"ATRFUSSTEXT", &FFldATRFUSSTEXT},
        {"BSTFUSSTEXT", &FFldBSTFUSSTEXT},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
    };
    // Binds six columns, of which three have accessors below. The rest, LFDNR and the change
    // stamps, are reached through their bound members.
    CreateTableFields(QStringLiteral("TBaseZahlweise"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseZahlweise::Get_ZAHLWEISE() const { return GetFieldText(FFldZAHLWEISE, "ZAHLWEISE"); }
// Stored in documents as text, as with LIEFERART. Two rows with the same text are not prevented
// here, and a lookup by text would then be ambiguous.
void TBaseZahlweise::Set_ZAHLWEISE(const QString &value)
{
    SetFieldText(FFldZAHLWEISE, "ZAHLWEISE", value, KeepEmpty);
}
QString TBaseZahlweise::Get_ATRFUSSTEXT() const { return GetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT"); }
// Taking this text over into the FUSSTEXT of a document is a copy made by the caller. A later
// change of the text here does not reach documents that already exist.
void TBaseZahlweise::Set_ATRFUSSTEXT(const QString &value)
{
    SetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT", value, KeepEmpty);
}
QString TBaseZahlweise::Get_BSTFUSSTEXT() const { return GetFieldText(FFldBSTFUSSTEXT, "BSTFUSSTEXT"); }
// The counterpart of ATRFUSSTEXT. Both are QString, so a caller has to choose the right one by the
// kind of document; an empty one does not fall back to the other.
void TBaseZahlweise::Set_BSTFUSSTEXT(const QString &value)
{
    SetFieldText(FFldBSTFUSSTEXT, "BSTFUSSTEXT", value, KeepEmpty);
}

// ---- TBaseDruckformular -------------------------------------------------------------------------

void TBaseDruckformular::CreateFields()
{
    // Describes a print form with its two blobs LLDATA and LLSKETCH, its output settings and a
    // template for sending it by mail. The settings that depend on a user and a printer driver are
    // not in this table but in TBaseDruckformularPrinter, which refers to a form through
    // DRUCKFORMULARLFDNR.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"MODUL", &FFldMODUL},
        {"TYP", &FFldTYP},
        {"SORTIERUNG", &FFldSORTIERUNG},
        {"BEZEICHNUNG", &FFldBEZEICHNUNG},
        {"AUSDRUCKE", &FFldAUSDRUCKE},
        {"AUSGABE", &FFldAUSGABE},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"LLDATA", &FFldLLDATA},
        {"LLSKETCH", &FFldLLSKETCH},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"READONLY", &FFldREADONLY},
        {"FORMULARLINK", &FFldFORMULARLINK},
        {"EMAILBETREFF", &FFldEMAILBETREFF},
        {"EMAILTEXT", &FFldEMAILTEXT},
        {"EMAILTO", &FFldEMAILTO},
        {"EMAILCC", &FFldEMAILCC},
        {"EMAILBCC", &FFldEMAILBCC},
        {"EMAILANLAGENAME", &FFldEMAILANLAGENAME},
        {"EMAILANLAGETYP", &FFldEMAILANLAGETYP},
        {"clcMODULTEXT", &FFldclcMODULTEXT},
    };
    // The creation and change stamps are bound here without a pair of accessors. With LLDATA and
    // LLSKETCH in the table, each record fetched may bring along the complete form, so a mere list
    // of forms is better read with fewer columns.
    CreateTableFields(QStringLiteral("TBaseDruckformular"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseDruckformular::Get_MODUL() const { return GetFieldText(FFldMODUL, "MODUL"); }
// MODUL and TYP are both text, as is the clc column clcMODULTEXT at the end. Setting MODUL leaves
// clcMODULTEXT with the text that belonged to the earlier value.
void TBaseDruckformular::Set_MODUL(const QString &value) { SetFieldText(FFldMODUL, "MODUL", value, KeepEmpty); }
QString TBaseDruckformular::Get_TYP() const { return GetFieldText(FFldTYP, "TYP"); }
void TBaseDruckformular::Set_TYP(const QString &value) { SetFieldText(FFldTYP, "TYP", value, KeepEmpty); }
QString TBaseDruckformular::Get_SORTIERUNG() const { return GetFieldText(FFldSORTIERUNG, "SORTIERUNG"); }
// The sort value is text, so "10" comes before "2" in a plain string comparison. Values of equal
// length such as "02" and "10" sort as expected.
void TBaseDruckformular::Set_SORTIERUNG(const QString &value)
{
    SetFieldText(FFldSORTIERUNG, "SORTIERUNG", value, KeepEmpty);
}
QString TBaseDruckformular::Get_BEZEICHNUNG() const { return GetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG"); }
void TBaseDruckformular::Set_BEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG", value, KeepEmpty);
}
int TBaseDruckformular::Get_AUSDRUCKE() const { return GetFieldInteger(FFldAUSDRUCKE, "AUSDRUCKE"); }
// Number of copies without a lower or upper limit. Zero and negative values are passed on, so the
// printing code has to decide what to do with them.
void TBaseDruckformular::Set_AUSDRUCKE(int value) { SetFieldInteger(FFldAUSDRUCKE, "AUSDRUCKE", value, KeepEmpty); }
QString TBaseDruckformular::Get_AUSGABE() const { return GetFieldText(FFldAUSGABE, "AUSGABE"); }
void TBaseDruckformular::Set_AUSGABE(const QString &value) { SetFieldText(FFldAUSGABE, "AUSGABE", value, KeepEmpty); }
QString TBaseDruckformular::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
void TBaseDruckformular::Set_BEMERKUNG(const QString &value)
{
    SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty);
}
QByteArray TBaseDruckformular::Get_LLDATA() const { return GetFieldBlob(FFldLLDATA, "LLDATA"); }
// Takes the whole form as a byte array and replaces the stored one. QByteArray keeps zero bytes
// and its length, so binary content passes through this setter unchanged, which it would not as
// text. Blob setters have no mode argument for empty values.
void TBaseDruckformular::Set_LLDATA(const QByteArray &value) { SetFieldBlob(FFldLLDATA, "LLDATA", value); }
QByteArray TBaseDruckformular::Get_LLSKETCH() const { return GetFieldBlob(FFldLLSKETCH, "LLSKETCH"); }
// Belongs to the same form as LLDATA but is written separately. After the form is changed, the
// sketch shows the old state until it is set again.
void TBaseDruckformular::Set_LLSKETCH(const QByteArray &value) { SetFieldBlob(FFldLLSKETCH, "LLSKETCH", value); }
bool TBaseDruckformular::Get_READONLY() const { return GetFieldJN(FFldREADONLY, "READONLY"); }
// The flag does not block anything here: Set_LLDATA and the other setters work in the same way
// when it is true. Editors have to test Get_READONLY before they offer a change.
void TBaseDruckformular::Set_READONLY(bool value) { SetFieldJN(FFldREADONLY, "READONLY", value); }
int TBaseDruckformular::Get_FORMULARLINK() const { return GetFieldInteger(FFldFORMULARLINK, "FORMULARLINK"); }
// The only integer link in this class, and it asks for NULL when empty. It takes a record number,
// so a caller that follows links from form to form should guard against a circle, as a form that
// points to itself is accepted.
void TBaseDruckformular::Set_FORMULARLINK(int value)
{
    SetFieldInteger(FFldFORMULARLINK, "FORMULARLINK", value, NullIfEmpty);
}
QString TBaseDruckformular::Get_EMAILBETREFF() const { return GetFieldText(FFldEMAILBETREFF, "EMAILBETREFF"); }
// The mail columns are a template kept with the form. They are returned exactly as stored, so if
// they contain placeholders, these have to be replaced by the code that sends the mail.
void TBaseDruckformular::Set_EMAILBETREFF(const QString &value)
{
    SetFieldText(FFldEMAILBETREFF, "EMAILBETREFF", value, KeepEmpty);
}
QString TBaseDruckformular::Get_EMAILTEXT() const { return GetFieldText(FFldEMAILTEXT, "EMAILTEXT"); }
void TBaseDruckformular::Set_EMAILTEXT(const QString &value)
{
    SetFieldText(FFldEMAILTEXT, "EMAILTEXT", value, KeepEmpty);
}
QString TBaseDruckformular::Get_EMAILTO() const { return GetFieldText(FFldEMAILTO, "EMAILTO"); }
// EMAILTO, EMAILCC and EMAILBCC are three texts with no shared check. Putting an address into the
// wrong one compiles, and with EMAILCC in place of EMAILBCC the recipients would be visible to
// each other.
void TBaseDruckformular::Set_EMAILTO(const QString &value) { SetFieldText(FFldEMAILTO, "EMAILTO", value, KeepEmpty); }
QString TBaseDruckformular::Get_EMAILCC() const { return GetFieldText(FFldEMAILCC, "EMAILCC"); }
void TBaseDruckformular::Set_EMAILCC(const QString &value) { SetFieldText(FFldEMAILCC, "EMAILCC", value, KeepEmpty); }
QString TBaseDruckformular::Get_EMAILBCC() const { return GetFieldText(FFldEMAILBCC, "EMAILBCC"); }
void TBaseDruckformular::Set_EMAILBCC(const QString &value)
{
    SetFieldText(FFldEMAILBCC, "EMAILBCC", value, KeepEmpty);
}
QString TBaseDruckformular::Get_EMAILANLAGENAME() const
{
    return GetFieldText(FFldEMAILANLAGENAME, "EMAILANLAGENAME");
}
// Name of the attachment, while EMAILANLAGETYP holds its kind. They are set independently, so a
// name with an ending that does not match the kind is possible and has to be avoided by the
// caller. It may also contain characters that are not allowed in file names.
void TBaseDruckformular::Set_EMAILANLAGENAME(const QString &value)
{
    SetFieldText(FFldEMAILANLAGENAME, "EMAILANLAGENAME", value, KeepEmpty);
}
QString TBaseDruckformular::Get_EMAILANLAGETYP() const { return GetFieldText(FFldEMAILANLAGETYP, "EMAILANLAGETYP"); }
void TBaseDruckformular::Set_EMAILANLAGETYP(const QString &value)
{
    SetFieldText(FFldEMAILANLAGETYP, "EMAILANLAGETYP", value, KeepEmpty);
}
QString TBaseDruckformular::Get_clcMODULTEXT() const { return GetFieldText(FFldclcMODULTEXT, "clcMODULTEXT"); }
// Text bound beside MODUL under a clc name. It has a setter like the other columns, but writing it
// has no effect on MODUL, which is the value to use for selecting forms.
void TBaseDruckformular::Set_clcMODULTEXT(const QString &value)
{
    SetFieldText(FFldclcMODULTEXT, "clcMODULTEXT", value, KeepEmpty);
}

// ---- TBaseDruckformularPrinter ------------------------------------------------------------------

void TBaseDruckformularPrinter::CreateFields()
{
    // Connects a print form, a user and a printer driver with one block of settings. The two
    // references and the driver name together say for whom the settings in LLPRINT apply.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"DRUCKFORMULARLFDNR", &FFldDRUCKFORMULARLFDNR},
        {"BENUTZERLFDNR", &FFldBENUTZERLFDNR},
        {"TREIBER", &FFldTREIBER},
        {"LLPRINT", &FFldLLPRINT},
    };
    // The table has neither change stamps nor clc columns, so LFDNR is the only one of its five
    // columns that has no accessor pair below.
    CreateTableFields(QStringLiteral("TBaseDruckformularPrinter"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseDruckformularPrinter::Get_DRUCKFORMULARLFDNR() const
{
    return GetFieldInteger(FFldDRUCKFORMULARLFDNR, "DRUCKFORMULARLFDNR");
}
// Takes the LFDNR of a TBaseDruckformular record. With NullIfEmpty a setting without a form asks
// for NULL. Nothing here removes the row when its form is deleted, so that has to happen in the
// database or the caller.
void TBaseDruckformularPrinter::Set_DRUCKFORMULARLFDNR(int value)
{
    SetFieldInteger(FFldDRUCKFORMULARLFDNR, "DRUCKFORMULARLFDNR", value, NullIfEmpty);
}
int TBaseDruckformularPrinter::Get_BENUTZERLFDNR() const
{
    return GetFieldInteger(FFldBENUTZERLFDNR, "BENUTZERLFDNR");
}
// An empty user number is asked to become NULL, so a search for a user's settings by equality does
// not return such rows, as NULL equals no number in SQL. If they are to serve as a default, the
// caller has to query for them separately.
void TBaseDruckformularPrinter::Set_BENUTZERLFDNR(int value)
{
    SetFieldInteger(FFldBENUTZERLFDNR, "BENUTZERLFDNR", value, NullIfEmpty);
}
QString TBaseDruckformularPrinter::Get_TREIBER() const { return GetFieldText(FFldTREIBER, "TREIBER"); }
// The driver name is compared as text. If a printer is renamed or its driver is replaced, the
// stored settings are no longer found under the new name, although the row still exists.
void TBaseDruckformularPrinter::Set_TREIBER(const QString &value)
{
    SetFieldText(FFldTREIBER, "TREIBER", value, KeepEmpty);
}
QByteArray TBaseDruckformularPrinter::Get_LLPRINT() const { return GetFieldBlob(FFldLLPRINT, "LLPRINT"); }
// Settings as binary data, replaced as a whole. They should be written together with TREIBER,
// since settings made for one driver need not suit another.
void TBaseDruckformularPrinter::Set_LLPRINT(const QByteArray &value) { SetFieldBlob(FFldLLPRINT, "LLPRINT", value); }

// ---- TBaseTBGrup --------------------------------------------------------------------------------

void TBaseTBGrup::CreateFields()
{
    // Three columns are enough to describe a group: its number, a second number in VATERLFDNR and
    // the text. Text blocks refer to a group by TBGRUPLFDNR in TBaseTextbaus.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"VATERLFDNR", &FFldVATERLFDNR},
        {"GRUPPE", &FFldGRUPPE},
    };
    // The name passed here is the short form TBaseTBGrup, which has to match the class and not the
    // column GRUPPE.
    CreateTableFields(QStringLiteral("TBaseTBGrup"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseTBGrup::Get_VATERLFDNR() const { return GetFieldInteger(FFldVATERLFDNR, "VATERLFDNR"); }
// A group without a value here asks for NULL, so top entries are found by testing for NULL and not
// for 0. A group that is given its own number, or that of one of its descendants, is not rejected;
// code that walks from entry to entry should stop when a number comes round again.
void TBaseTBGrup::Set_VATERLFDNR(int value) { SetFieldInteger(FFldVATERLFDNR, "VATERLFDNR", value, NullIfEmpty); }
QString TBaseTBGrup::Get_GRUPPE() const { return GetFieldText(FFldGRUPPE, "GRUPPE"); }
// The text of the group is not required to be unique or filled. Select a group by LFDNR, as two of
// them may have the same text under different VATERLFDNR values.
void TBaseTBGrup::Set_GRUPPE(const QString &value) { SetFieldText(FFldGRUPPE, "GRUPPE", value, KeepEmpty); }

// ---- TBaseTextbaus ------------------------------------------------------------------------------

void TBaseTextbaus::CreateFields()
{
    // A text block with its group, a hot key, a purpose and the text without formatting. The
    // column for the text is named TEXTUNFORMATIERT; a formatted version is not among the columns
    // bound here.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"TBGRUPLFDNR", &FFldTBGRUPLFDNR},
        {"HOTKEY", &FFldHOTKEY},
        {"ZWECK", &FFldZWECK},
        {"BEZEICHNUNG", &FFldBEZEICHNUNG},
        {"TEXTUNFORMATIERT", &FFldTEXTUNFORMATIERT},
    };
    // Last of the twelve calls of this kind. As in TBaseTBGrup no stamps are bound, so a change to
    // a text block leaves no trace in these columns of who made it or when.
    CreateTableFields(QStringLiteral("TBaseTextbaus"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseTextbaus::Get_TBGRUPLFDNR() const { return GetFieldInteger(FFldTBGRUPLFDNR, "TBGRUPLFDNR"); }
// Takes the LFDNR of a TBaseTBGrup record and asks for NULL if there is none. A text block without
// a group is therefore possible, and a view that lists blocks by group has to show these
// separately or they would never be seen.
void TBaseTextbaus::Set_TBGRUPLFDNR(int value)
{
    SetFieldInteger(FFldTBGRUPLFDNR, "TBGRUPLFDNR", value, NullIfEmpty);
}
QString TBaseTextbaus::Get_HOTKEY() const { return GetFieldText(FFldHOTKEY, "HOTKEY"); }
// Free text and not a key code, so the caller has to translate it. Two text blocks can hold the
// same hot key, and which one wins depends on the code that looks it up.
void TBaseTextbaus::Set_HOTKEY(const QString &value) { SetFieldText(FFldHOTKEY, "HOTKEY", value, KeepEmpty); }
QString TBaseTextbaus::Get_ZWECK() const { return GetFieldText(FFldZWECK, "ZWECK"); }
void TBaseTextbaus::Set_ZWECK(const QString &value) { SetFieldText(FFldZWECK, "ZWECK", value, KeepEmpty); }
QString TBaseTextbaus::Get_BEZEICHNUNG() const { return GetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG"); }
void TBaseTextbaus::Set_BEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG", value, KeepEmpty);
}
QString TBaseTextbaus::Get_TEXTUNFORMATIERT() const { return GetFieldText(FFldTEXTUNFORMATIERT, "TEXTUNFORMATIERT"); }
// Plain text with KeepEmpty, so an emptied block stays as an empty string. Inserting the block
// into a document copies the text, and later changes here do not alter documents in which it was
// used.
void TBaseTextbaus::Set_TEXTUNFORMATIERT(const QString &value)
{
    SetFieldText(FFldTEXTUNFORMATIERT, "TEXTUNFORMATIERT", value, KeepEmpty);
}
