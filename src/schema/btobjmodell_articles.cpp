/*
 * Binds article, price, stock and inventory table columns to typed C++ properties, one class per
 * table or joined row set. Each CreateFields lists column names beside the addresses of that
 * class's FFld members and hands the list to CreateTableFields together with the query and the
 * work dataset. The accessors then reach a column through its FFld member and a repeat of its
 * name, using the helper for its type: text, integer, decimal, date-time, JN flag or blob.
 * CreateFields therefore has to run before the accessors can find their fields. The setters only
 * forward the value with, for some types, a rule for empty input; derived columns and related
 * columns are not recalculated here.
 */
#include "schema/btobjmodell_articles.h"

#include "schema/tableclassfields.h"

// ---- TBaseArtikel -------------------------------------------------------------------------------

void TBaseArtikel::CreateFields()
{
    // Each entry pairs a column name with the address of a member pointer, so that
    // CreateTableFields can fill the pointer in place. The 139 entries fall into three runs: 113
    // article columns up to SHOPMETATAGS, 17 further columns from LETZTEBESTELLUNGNR to
    // MARKMARTIKELLFDNR, and 9 clc columns. A mistyped FFld member fails to compile, but a
    // mistyped name in quotes does not, so check the strings by eye.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ARTIKELNR", &FFldARTIKELNR},
        {"BILD", &FFldBILD},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"EKAUSLAND", &FFldEKAUSLAND},
        {"EKEGOHNEID", &FFldEKEGOHNEID},
        {"EKEGMITID", &FFldEKEGMITID},
        {"EKKTO", &FFldEKKTO},
        {"ERLOESAUSLAND", &FFldERLOESAUSLAND},
        {"ERLOESEGOHNEID", &FFldERLOESEGOHNEID},
        {"ERLOESEGMITID", &FFldERLOESEGMITID},
        {"ERLOESKTO", &FFldERLOESKTO},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"UMSATZMENGE", &FFldUMSATZMENGE},
        {"UMSATZ", &FFldUMSATZ},
        {"PROVISION", &FFldPROVISION},
        {"GEWICHT", &FFldGEWICHT},
        {"BESTELLMENGE", &FFldBESTELLMENGE},
        {"LETZTERVERKAUF", &FFldLETZTERVERKAUF},
        {"BESTANDDATUM", &FFldBESTANDDATUM},
        {"BESTANDMINDEST", &FFldBESTANDMINDEST},
        {"BESTAND", &FFldBESTAND},
        {"VK4ABMENGE", &FFldVK4ABMENGE},
        {"VK3ABMENGE", &FFldVK3ABMENGE},
        {"VK2ABMENGE", &FFldVK2ABMENGE},
        {"VK4", &FFldVK4},
        {"VK3", &FFldVK3},
        {"VK2", &FFldVK2},
        {"VK1", &FFldVK1},
        {"VK1BRUTTO", &FFldVK1BRUTTO},
        {"EKPREIS", &FFldEKPREIS},
        {"EKLETZTER", &FFldEKLETZTER},
        {"PREISEINHEIT", &FFldPREISEINHEIT},
        {"TEXT", &FFldTEXT},
        {"BILDANZEIGE", &FFldBILDANZEIGE},
        {"RABATTGRUPPE", &FFldRABATTGRUPPE},
        {"BEZEICHNUNG", &FFldBEZEICHNUNG},
        {"STUECKLISTEGEWICHTUEBERN", &FFldSTUECKLISTEGEWICHTUEBERN},
        {"STUECKLISTEVKUEBERN", &FFldSTUECKLISTEVKUEBERN},
        {"STUECKLISTEEKUEBERN", &FFldSTUECKLISTEEKUEBERN},
        {"PASSIVERARTIKEL", &FFldPASSIVERARTIKEL},
        {"KTOVERWENDEN", &FFldKTOVERWENDEN},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"STUECKLISTEBUCHEN", &FFldSTUECKLISTEBUCHEN},
        {"STUECKLISTEUEBERNEHMEN", &FFldSTUECKLISTEUEBERNEHMEN},
        {"STUECKLISTE", &FFldSTUECKLISTE},
        {"UMSATZFUEHREN", &FFldUMSATZFUEHREN},
        {"FREIFELD4", &FFldFREIFELD4},
        {"FREIFELD3", &FFldFREIFELD3},
        {"FREIFELD2", &FFldFREIFELD2},
        {"FREIFELD1", &FFldFREIFELD1},
        {"PROVISIONMOEGLICH", &FFldPROVISIONMOEGLICH},
        {"BESTANDFUEHREN", &FFldBESTANDFUEHREN},
        {"STEUERSATZ", &FFldSTEUERSATZ},
        {"MENGENEINHEIT", &FFldMENGENEINHEIT},
        {"RESERVIERT", &FFldRESERVIERT},
        {"SERIENNRAKTIV", &FFldSERIENNRAKTIV},
        {"GARANTIEVERKAUFMONATE", &FFldGARANTIEVERKAUFMONATE},
        {"GARANTIEEINKAUFMONATE", &FFldGARANTIEEINKAUFMONATE},
        {"FREIFELD5", &FFldFREIFELD5},
        {"FREIFELD6", &FFldFREIFELD6},
        {"SHOPARTIKEL", &FFldSHOPARTIKEL},
        {"TEXT2", &FFldTEXT2},
        {"TEXT3", &FFldTEXT3},
        {"TEXT4", &FFldTEXT4},
        {"LETZTEBESTELLUNGLFDNR", &FFldLETZTEBESTELLUNGLFDNR},
        {"HAUPTARTIKELUEBERNEHMEN", &FFldHAUPTARTIKELUEBERNEHMEN},
        {"HAUPTARTIKELPREISEUEBERN", &FFldHAUPTARTIKELPREISEUEBERN},
        {"STUECKLISTEPREISEUEBERN", &FFldSTUECKLISTEPREISEUEBERN},
        {"LIEFERANTARTIKELNR", &FFldLIEFERANTARTIKELNR},
        {"GRUPPELFDNR", &FFldGRUPPELFDNR},
        {"LAGERLFDNR", &FFldLAGERLFDNR},
        {"SKONTIERBAR", &FFldSKONTIERBAR},
        {"VKGEAENDERTAM", &FFldVKGEAENDERTAM},
        {"BESTELLT", &FFldBESTELLT},
        {"LIEFERANTLFDNR", &FFldLIEFERANTLFDNR},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"MARK", &FFldMARK},
        {"KUNDENGRUPPELFDNR", &FFldKUNDENGRUPPELFDNR},
        {"SERNRGENMASKE", &FFldSERNRGENMASKE},
        {"SERNRGENSTART", &FFldSERNRGENSTART},
        {"SERNRGENSTEP", &FFldSERNRGENSTEP},
        {"EAN", &FFldEAN},
        {"EKMITTEL", &FFldEKMITTEL},
        {"SHOPID", &FFldSHOPID},
        {"VORLAGEAM", &FFldVORLAGEAM},
        {"VORLAGEFUER", &FFldVORLAGEFUER},
        {"FREIFELD7", &FFldFREIFELD7},
        {"SUCHARTIKELNR", &FFldSUCHARTIKELNR},
        {"VK5", &FFldVK5},
        {"VK6", &FFldVK6},
        {"VK7", &FFldVK7},
        {"VK8", &FFldVK8},
        {"VK5ABMENGE", &FFldVK5ABMENGE},
        {"VK6ABMENGE", &FFldVK6ABMENGE},
        {"VK7ABMENGE", &FFldVK7ABMENGE},
        {"VK8ABMENGE", &FFldVK8ABMENGE},
        {"ART", &FFldART},
        {"LIEFERZEITTAGE", &FFldLIEFERZEITTAGE},
        {"LIEFERZEITTEXT", &FFldLIEFERZEITTEXT},
        {"VERPACKUNGSEINHEIT", &FFldVERPACKUNGSEINHEIT},
        {"BEZEICHNUNG2", &FFldBEZEICHNUNG2},
        {"BEZEICHNUNG3", &FFldBEZEICHNUNG3},
        {"BEZEICHNUNG4", &FFldBEZEICHNUNG4},
        {"SHOPREMOVE", &FFldSHOPREMOVE},
        {"SHOPREMOVED", &FFldSHOPREMOVED},
        {"SHOPHERSTELLERLINK", &FFldSHOPHERSTELLERLINK},
        {"SHOPLIEFERSTATUS", &FFldSHOPLIEFERSTATUS},
        {"SHOPSTARTSEITE", &FFldSHOPSTARTSEITE},
        {"SHOPMETATITLE", &FFldSHOPMETATITLE},
        {"SHOPMETADESCRIPTION", &FFldSHOPMETADESCRIPTION},
        {"SHOPMETATAGS", &FFldSHOPMETATAGS},
        {"LETZTEBESTELLUNGNR", &FFldLETZTEBESTELLUNGNR},
        {"ATRLFDNR", &FFldATRLFDNR},
        {"GRPLFDNR", &FFldGRPLFDNR},
        {"GRUPPE", &FFldGRUPPE},
        {"GRPART", &FFldGRPART},
        {"LGRLFDNR", &FFldLGRLFDNR},
        {"LAGER", &FFldLAGER},
        {"LFRLFDNR", &FFldLFRLFDNR},
        {"LIEFERANTNR", &FFldLIEFERANTNR},
        {"LFRSUCHBEGRIFF", &FFldLFRSUCHBEGRIFF},
        {"LFRNAME2", &FFldLFRNAME2},
        {"KGRPLFDNR", &FFldKGRPLFDNR},
        {"KGRPKURZBEZ", &FFldKGRPKURZBEZ},
        {"MARKLFDNR", &FFldMARKLFDNR},
        {"MARKBENUTZERKUERZEL", &FFldMARKBENUTZERKUERZEL},
        {"MARKMARK", &FFldMARKMARK},
        {"MARKMARTIKELLFDNR", &FFldMARKMARTIKELLFDNR},
        {"clcVERFUEGBAR", &FFldclcVERFUEGBAR},
        {"clcPLUS", &FFldclcPLUS},
        {"clcPLUS2", &FFldclcPLUS2},
        {"clcPLUS3", &FFldclcPLUS3},
        {"clcPLUS4", &FFldclcPLUS4},
        {"clcPLUS5", &FFldclcPLUS5},
        {"clcPLUS6", &FFldclcPLUS6},
        {"clcPLUS7", &FFldclcPLUS7},
        {"clcPLUS8", &FFldclcPLUS8},
    };
    // The class name is passed as a literal and has to be kept in step by hand if the class is
    // renamed. The braces carry the float setting first and the date-time setting second, and that
    // order matters because position alone tells them apart. The slot table is a local array and
    // dies on return; what lasts are the member pointers it points to.
    CreateTableFields(QStringLiteral("TBaseArtikel"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

// The text getters work alike: they pass the bound field and the column name to GetFieldText and
// return its QString by value. The quoted name repeats the one in the slot table, so renaming a
// column means changing it in three places: the slot, the getter and the setter.
QString TBaseArtikel::Get_ARTIKELNR() const { return GetFieldText(FFldARTIKELNR, "ARTIKELNR"); }
// KeepEmpty is the instruction for an empty string and asks for it to stay an empty string.
// Columns where an empty value should become NULL pass NullIfEmpty instead, so this last argument
// is a choice made column by column and should not be changed as a matter of style.
void TBaseArtikel::Set_ARTIKELNR(const QString &value) { SetFieldText(FFldARTIKELNR, "ARTIKELNR", value, KeepEmpty); }
// Image data travels as a QByteArray, which carries its own length, so zero bytes inside the
// picture do not cut it short as they would in a C string.
QByteArray TBaseArtikel::Get_BILD() const { return GetFieldBlob(FFldBILD, "BILD"); }
// SetFieldBlob takes no KeepEmpty or NullIfEmpty argument, so how an empty array is stored is
// decided inside the helper and cannot be chosen per column from here.
void TBaseArtikel::Set_BILD(const QByteArray &value) { SetFieldBlob(FFldBILD, "BILD", value); }
QString TBaseArtikel::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
void TBaseArtikel::Set_BEMERKUNG(const QString &value) { SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty); }
// The four EK account columns are text, not numbers. An account such as 0840 would come back as
// 840 if it were held as an int, so keep the QString type even where the contents look numeric.
QString TBaseArtikel::Get_EKAUSLAND() const { return GetFieldText(FFldEKAUSLAND, "EKAUSLAND"); }
void TBaseArtikel::Set_EKAUSLAND(const QString &value) { SetFieldText(FFldEKAUSLAND, "EKAUSLAND", value, KeepEmpty); }
// EKEGOHNEID and EKEGMITID differ only in the middle of the name and have the same type, so
// exchanging them in a getter or setter would compile and quietly mix two accounts. The member and
// the literal on each line must name the same column.
QString TBaseArtikel::Get_EKEGOHNEID() const { return GetFieldText(FFldEKEGOHNEID, "EKEGOHNEID"); }
void TBaseArtikel::Set_EKEGOHNEID(const QString &value)
{
    SetFieldText(FFldEKEGOHNEID, "EKEGOHNEID", value, KeepEmpty);
}
QString TBaseArtikel::Get_EKEGMITID() const { return GetFieldText(FFldEKEGMITID, "EKEGMITID"); }
void TBaseArtikel::Set_EKEGMITID(const QString &value) { SetFieldText(FFldEKEGMITID, "EKEGMITID", value, KeepEmpty); }
QString TBaseArtikel::Get_EKKTO() const { return GetFieldText(FFldEKKTO, "EKKTO"); }
void TBaseArtikel::Set_EKKTO(const QString &value) { SetFieldText(FFldEKKTO, "EKKTO", value, KeepEmpty); }
// The ERLOES columns repeat the EK layout: AUSLAND, EGOHNEID, EGMITID and KTO, as text with
// KeepEmpty. The two families are independent, and writing one account does not fill in its
// counterpart.
QString TBaseArtikel::Get_ERLOESAUSLAND() const { return GetFieldText(FFldERLOESAUSLAND, "ERLOESAUSLAND"); }
void TBaseArtikel::Set_ERLOESAUSLAND(const QString &value)
{
    SetFieldText(FFldERLOESAUSLAND, "ERLOESAUSLAND", value, KeepEmpty);
}
QString TBaseArtikel::Get_ERLOESEGOHNEID() const { return GetFieldText(FFldERLOESEGOHNEID, "ERLOESEGOHNEID"); }
void TBaseArtikel::Set_ERLOESEGOHNEID(const QString &value)
{
    SetFieldText(FFldERLOESEGOHNEID, "ERLOESEGOHNEID", value, KeepEmpty);
}
QString TBaseArtikel::Get_ERLOESEGMITID() const { return GetFieldText(FFldERLOESEGMITID, "ERLOESEGMITID"); }
void TBaseArtikel::Set_ERLOESEGMITID(const QString &value)
{
    SetFieldText(FFldERLOESEGMITID, "ERLOESEGMITID", value, KeepEmpty);
}
QString TBaseArtikel::Get_ERLOESKTO() const { return GetFieldText(FFldERLOESKTO, "ERLOESKTO"); }
void TBaseArtikel::Set_ERLOESKTO(const QString &value) { SetFieldText(FFldERLOESKTO, "ERLOESKTO", value, KeepEmpty); }
// Decimal columns are read as TBcd and are not turned into a double on the way, so quantities and
// prices keep their decimal digits. A value like 0.10 has no exact binary form, which is why a
// double in between would be a risk.
TBcd TBaseArtikel::Get_UMSATZMENGE() const { return GetFieldBcd(FFldUMSATZMENGE, "UMSATZMENGE"); }
// Decimal columns of this class have two setters, this one and Set_BCD_UMSATZMENGE, which write
// the same field with the same empty rule. Change both together, or the stored result will depend
// on which name a caller happens to use.
void TBaseArtikel::Set_UMSATZMENGE(const TBcd &value)
{
    SetFieldBcd(FFldUMSATZMENGE, "UMSATZMENGE", value, KeepEmpty);
}
// Returns exactly what Get_UMSATZMENGE returns, from the same field and in the same type. The BCD
// in the name marks no difference in precision here, so callers can use either.
TBcd TBaseArtikel::Get_BCD_UMSATZMENGE() const { return GetFieldBcd(FFldUMSATZMENGE, "UMSATZMENGE"); }
void TBaseArtikel::Set_BCD_UMSATZMENGE(const TBcd &value)
{
    SetFieldBcd(FFldUMSATZMENGE, "UMSATZMENGE", value, KeepEmpty);
}
TBcd TBaseArtikel::Get_UMSATZ() const { return GetFieldBcd(FFldUMSATZ, "UMSATZ"); }
// Turnover value and turnover quantity are separate columns. Writing UMSATZ leaves UMSATZMENGE as
// it was, so code that books a sale has to set both.
void TBaseArtikel::Set_UMSATZ(const TBcd &value) { SetFieldBcd(FFldUMSATZ, "UMSATZ", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_UMSATZ() const { return GetFieldBcd(FFldUMSATZ, "UMSATZ"); }
void TBaseArtikel::Set_BCD_UMSATZ(const TBcd &value) { SetFieldBcd(FFldUMSATZ, "UMSATZ", value, KeepEmpty); }
TBcd TBaseArtikel::Get_PROVISION() const { return GetFieldBcd(FFldPROVISION, "PROVISION"); }
// PROVISION holds the decimal figure, while PROVISIONMOEGLICH further down is a flag. This setter
// does not look at the flag, so a figure can be stored while the flag is off.
void TBaseArtikel::Set_PROVISION(const TBcd &value) { SetFieldBcd(FFldPROVISION, "PROVISION", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_PROVISION() const { return GetFieldBcd(FFldPROVISION, "PROVISION"); }
void TBaseArtikel::Set_BCD_PROVISION(const TBcd &value) { SetFieldBcd(FFldPROVISION, "PROVISION", value, KeepEmpty); }
TBcd TBaseArtikel::Get_GEWICHT() const { return GetFieldBcd(FFldGEWICHT, "GEWICHT"); }
void TBaseArtikel::Set_GEWICHT(const TBcd &value) { SetFieldBcd(FFldGEWICHT, "GEWICHT", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_GEWICHT() const { return GetFieldBcd(FFldGEWICHT, "GEWICHT"); }
void TBaseArtikel::Set_BCD_GEWICHT(const TBcd &value) { SetFieldBcd(FFldGEWICHT, "GEWICHT", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BESTELLMENGE() const { return GetFieldBcd(FFldBESTELLMENGE, "BESTELLMENGE"); }
// BESTELLMENGE and BESTELLT are two different decimal columns with similar names. This pair
// touches BESTELLMENGE; the other has its own accessors further down.
void TBaseArtikel::Set_BESTELLMENGE(const TBcd &value)
{
    SetFieldBcd(FFldBESTELLMENGE, "BESTELLMENGE", value, KeepEmpty);
}
TBcd TBaseArtikel::Get_BCD_BESTELLMENGE() const { return GetFieldBcd(FFldBESTELLMENGE, "BESTELLMENGE"); }
void TBaseArtikel::Set_BCD_BESTELLMENGE(const TBcd &value)
{
    SetFieldBcd(FFldBESTELLMENGE, "BESTELLMENGE", value, KeepEmpty);
}
// The return type can express the lack of a date: a QDateTime may be invalid. Callers should test
// isValid before formatting or comparing the result.
QDateTime TBaseArtikel::Get_LETZTERVERKAUF() const { return GetFieldDateTime(FFldLETZTERVERKAUF, "LETZTERVERKAUF"); }
void TBaseArtikel::Set_LETZTERVERKAUF(const QDateTime &value)
{
    // Date-time setters have no empty rule to choose. An invalid QDateTime is passed on as it is,
    // and the helper decides what that means for the column.
    SetFieldDateTime(FFldLETZTERVERKAUF, "LETZTERVERKAUF", value);
}
QDateTime TBaseArtikel::Get_BESTANDDATUM() const { return GetFieldDateTime(FFldBESTANDDATUM, "BESTANDDATUM"); }
void TBaseArtikel::Set_BESTANDDATUM(const QDateTime &value)
{
    // BESTANDDATUM is written only when this setter is called. Set_BESTAND does not move it, so
    // code that changes the stock figure and wants the date to follow must set both.
    SetFieldDateTime(FFldBESTANDDATUM, "BESTANDDATUM", value);
}
TBcd TBaseArtikel::Get_BESTANDMINDEST() const { return GetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST"); }
void TBaseArtikel::Set_BESTANDMINDEST(const TBcd &value)
{
    // The minimum stock is stored as given, with no comparison against BESTAND and no lower limit,
    // so a negative or oversized value passes through.
    SetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST", value, KeepEmpty);
}
TBcd TBaseArtikel::Get_BCD_BESTANDMINDEST() const { return GetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST"); }
void TBaseArtikel::Set_BCD_BESTANDMINDEST(const TBcd &value)
{
    SetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST", value, KeepEmpty);
}
TBcd TBaseArtikel::Get_BESTAND() const { return GetFieldBcd(FFldBESTAND, "BESTAND"); }
// Overwrites the stock figure with an absolute value; it does not add to it. To book 5 pieces in
// on a stock of 12, the caller has to read 12, add 5 and pass 17.
void TBaseArtikel::Set_BESTAND(const TBcd &value) { SetFieldBcd(FFldBESTAND, "BESTAND", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_BESTAND() const { return GetFieldBcd(FFldBESTAND, "BESTAND"); }
void TBaseArtikel::Set_BCD_BESTAND(const TBcd &value) { SetFieldBcd(FFldBESTAND, "BESTAND", value, KeepEmpty); }
TBcd TBaseArtikel::Get_VK4ABMENGE() const { return GetFieldBcd(FFldVK4ABMENGE, "VK4ABMENGE"); }
void TBaseArtikel::Set_VK4ABMENGE(const TBcd &value)
{
    // NullIfEmpty asks for NULL in place of an empty threshold, which keeps an unused price step
    // apart from one that was filled in. The threshold columns VK2ABMENGE to VK8ABMENGE share this
    // rule, and VK1 has no threshold column in the slot table.
    SetFieldBcd(FFldVK4ABMENGE, "VK4ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_BCD_VK4ABMENGE() const { return GetFieldBcd(FFldVK4ABMENGE, "VK4ABMENGE"); }
void TBaseArtikel::Set_BCD_VK4ABMENGE(const TBcd &value)
{
    // The BCD twin repeats NullIfEmpty on purpose of consistency: with KeepEmpty here, the same
    // unused step would be stored in two different ways depending on the setter.
    SetFieldBcd(FFldVK4ABMENGE, "VK4ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_VK3ABMENGE() const { return GetFieldBcd(FFldVK3ABMENGE, "VK3ABMENGE"); }
void TBaseArtikel::Set_VK3ABMENGE(const TBcd &value)
{
    // Thresholds are not checked against each other. Nothing here stops VK3ABMENGE from being
    // lower than VK2ABMENGE, so any rising order has to be kept by the caller.
    SetFieldBcd(FFldVK3ABMENGE, "VK3ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_BCD_VK3ABMENGE() const { return GetFieldBcd(FFldVK3ABMENGE, "VK3ABMENGE"); }
void TBaseArtikel::Set_BCD_VK3ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK3ABMENGE, "VK3ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_VK2ABMENGE() const { return GetFieldBcd(FFldVK2ABMENGE, "VK2ABMENGE"); }
void TBaseArtikel::Set_VK2ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK2ABMENGE, "VK2ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_BCD_VK2ABMENGE() const { return GetFieldBcd(FFldVK2ABMENGE, "VK2ABMENGE"); }
void TBaseArtikel::Set_BCD_VK2ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK2ABMENGE, "VK2ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_VK4() const { return GetFieldBcd(FFldVK4, "VK4"); }
// VK2 to VK8 follow the rule of their thresholds and pass NullIfEmpty. A price and its threshold
// are still two separate writes, so clearing a step means emptying both VK4 and VK4ABMENGE.
void TBaseArtikel::Set_VK4(const TBcd &value) { SetFieldBcd(FFldVK4, "VK4", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_VK4() const { return GetFieldBcd(FFldVK4, "VK4"); }
void TBaseArtikel::Set_BCD_VK4(const TBcd &value) { SetFieldBcd(FFldVK4, "VK4", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_VK3() const { return GetFieldBcd(FFldVK3, "VK3"); }
void TBaseArtikel::Set_VK3(const TBcd &value) { SetFieldBcd(FFldVK3, "VK3", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_VK3() const { return GetFieldBcd(FFldVK3, "VK3"); }
void TBaseArtikel::Set_BCD_VK3(const TBcd &value) { SetFieldBcd(FFldVK3, "VK3", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_VK2() const { return GetFieldBcd(FFldVK2, "VK2"); }
void TBaseArtikel::Set_VK2(const TBcd &value) { SetFieldBcd(FFldVK2, "VK2", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_VK2() const { return GetFieldBcd(FFldVK2, "VK2"); }
void TBaseArtikel::Set_BCD_VK2(const TBcd &value) { SetFieldBcd(FFldVK2, "VK2", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_VK1() const { return GetFieldBcd(FFldVK1, "VK1"); }
// VK1 is the exception among the VK prices: it passes KeepEmpty where VK2 to VK8 pass NullIfEmpty.
// An empty base price therefore stays a value, while an empty higher step is to be treated as not
// there. Do not level this out.
void TBaseArtikel::Set_VK1(const TBcd &value) { SetFieldBcd(FFldVK1, "VK1", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_VK1() const { return GetFieldBcd(FFldVK1, "VK1"); }
void TBaseArtikel::Set_BCD_VK1(const TBcd &value) { SetFieldBcd(FFldVK1, "VK1", value, KeepEmpty); }
TBcd TBaseArtikel::Get_VK1BRUTTO() const { return GetFieldBcd(FFldVK1BRUTTO, "VK1BRUTTO"); }
// VK1BRUTTO is stored beside VK1 and not derived from it. Changing VK1 or STEUERSATZ leaves this
// column untouched: with VK1 raised from 100 to 110, a stored gross of 119 stays 119 until this
// setter is called.
void TBaseArtikel::Set_VK1BRUTTO(const TBcd &value) { SetFieldBcd(FFldVK1BRUTTO, "VK1BRUTTO", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_VK1BRUTTO() const { return GetFieldBcd(FFldVK1BRUTTO, "VK1BRUTTO"); }
void TBaseArtikel::Set_BCD_VK1BRUTTO(const TBcd &value) { SetFieldBcd(FFldVK1BRUTTO, "VK1BRUTTO", value, KeepEmpty); }
TBcd TBaseArtikel::Get_EKPREIS() const { return GetFieldBcd(FFldEKPREIS, "EKPREIS"); }
// EKPREIS, EKLETZTER and EKMITTEL are three stored figures. Writing the purchase price here
// neither shifts the old one into EKLETZTER nor updates EKMITTEL.
void TBaseArtikel::Set_EKPREIS(const TBcd &value) { SetFieldBcd(FFldEKPREIS, "EKPREIS", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_EKPREIS() const { return GetFieldBcd(FFldEKPREIS, "EKPREIS"); }
void TBaseArtikel::Set_BCD_EKPREIS(const TBcd &value) { SetFieldBcd(FFldEKPREIS, "EKPREIS", value, KeepEmpty); }
TBcd TBaseArtikel::Get_EKLETZTER() const { return GetFieldBcd(FFldEKLETZTER, "EKLETZTER"); }
void TBaseArtikel::Set_EKLETZTER(const TBcd &value) { SetFieldBcd(FFldEKLETZTER, "EKLETZTER", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_EKLETZTER() const { return GetFieldBcd(FFldEKLETZTER, "EKLETZTER"); }
void TBaseArtikel::Set_BCD_EKLETZTER(const TBcd &value) { SetFieldBcd(FFldEKLETZTER, "EKLETZTER", value, KeepEmpty); }
// PREISEINHEIT is read as a decimal, unlike VERPACKUNGSEINHEIT, which is an int. A caller that
// divides by it must allow for zero, as the setter passes zero on without a check.
TBcd TBaseArtikel::Get_PREISEINHEIT() const { return GetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT"); }
void TBaseArtikel::Set_PREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseArtikel::Get_BCD_PREISEINHEIT() const { return GetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT"); }
void TBaseArtikel::Set_BCD_PREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT", value, KeepEmpty);
}
QString TBaseArtikel::Get_TEXT() const { return GetFieldText(FFldTEXT, "TEXT"); }
void TBaseArtikel::Set_TEXT(const QString &value) { SetFieldText(FFldTEXT, "TEXT", value, KeepEmpty); }
// Despite sitting next to flag-like columns this one is an int, so it goes through the integer
// helpers and may hold more than two states. The int return also has no room for a separate "no
// value" answer.
int TBaseArtikel::Get_BILDANZEIGE() const { return GetFieldInteger(FFldBILDANZEIGE, "BILDANZEIGE"); }
void TBaseArtikel::Set_BILDANZEIGE(int value) { SetFieldInteger(FFldBILDANZEIGE, "BILDANZEIGE", value, KeepEmpty); }
QString TBaseArtikel::Get_RABATTGRUPPE() const { return GetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE"); }
void TBaseArtikel::Set_RABATTGRUPPE(const QString &value)
{
    // RABATTGRUPPE is free text as far as this class is concerned; no list of known groups is
    // consulted before the value is written.
    SetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE", value, KeepEmpty);
}
QString TBaseArtikel::Get_BEZEICHNUNG() const { return GetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG"); }
void TBaseArtikel::Set_BEZEICHNUNG(const QString &value)
{
    // BEZEICHNUNG and the numbered columns BEZEICHNUNG2 to BEZEICHNUNG4 are separate fields with
    // separate setters. Text too long for one is not carried over into the next.
    SetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG", value, KeepEmpty);
}
bool TBaseArtikel::Get_STUECKLISTEGEWICHTUEBERN() const
{
    // Flags go through the JN helpers, which turn the column's contents into a bool. A caller sees
    // just true or false, so an unset column cannot be told apart from a set one by the return
    // value.
    return GetFieldJN(FFldSTUECKLISTEGEWICHTUEBERN, "STUECKLISTEGEWICHTUEBERN");
}
void TBaseArtikel::Set_STUECKLISTEGEWICHTUEBERN(bool value)
{
    // SetFieldJN needs no empty rule, because a bool is one of two values and cannot be empty.
    // Once this setter has been used, the column holds a definite answer.
    SetFieldJN(FFldSTUECKLISTEGEWICHTUEBERN, "STUECKLISTEGEWICHTUEBERN", value);
}
bool TBaseArtikel::Get_STUECKLISTEVKUEBERN() const
{
    // STUECKLISTEVKUEBERN and STUECKLISTEEKUEBERN differ by two letters and are both bool, so a
    // mix-up between them would compile. Member and literal have to match on each line.
    return GetFieldJN(FFldSTUECKLISTEVKUEBERN, "STUECKLISTEVKUEBERN");
}
void TBaseArtikel::Set_STUECKLISTEVKUEBERN(bool value)
{
    SetFieldJN(FFldSTUECKLISTEVKUEBERN, "STUECKLISTEVKUEBERN", value);
}
bool TBaseArtikel::Get_STUECKLISTEEKUEBERN() const
{
    return GetFieldJN(FFldSTUECKLISTEEKUEBERN, "STUECKLISTEEKUEBERN");
}
void TBaseArtikel::Set_STUECKLISTEEKUEBERN(bool value)
{
    SetFieldJN(FFldSTUECKLISTEEKUEBERN, "STUECKLISTEEKUEBERN", value);
}
bool TBaseArtikel::Get_PASSIVERARTIKEL() const { return GetFieldJN(FFldPASSIVERARTIKEL, "PASSIVERARTIKEL"); }
// Sets the flag alone. Stock, prices and shop flags of the article stay as they are, so anything
// that should follow from a passive article is up to the caller.
void TBaseArtikel::Set_PASSIVERARTIKEL(bool value) { SetFieldJN(FFldPASSIVERARTIKEL, "PASSIVERARTIKEL", value); }
QString TBaseArtikel::Get_KTOVERWENDEN() const { return GetFieldText(FFldKTOVERWENDEN, "KTOVERWENDEN"); }
void TBaseArtikel::Set_KTOVERWENDEN(const QString &value)
{
    // KTOVERWENDEN reads like a yes-or-no column but is bound as text, so it does not use the JN
    // helpers. Passing it through GetFieldJN would lose any value beyond two states.
    SetFieldText(FFldKTOVERWENDEN, "KTOVERWENDEN", value, KeepEmpty);
}
bool TBaseArtikel::Get_STUECKLISTEBUCHEN() const { return GetFieldJN(FFldSTUECKLISTEBUCHEN, "STUECKLISTEBUCHEN"); }
void TBaseArtikel::Set_STUECKLISTEBUCHEN(bool value)
{
    // The STUECKLISTE flags are independent of one another. Setting STUECKLISTE to false does not
    // clear STUECKLISTEBUCHEN or the UEBERN flags, so their old values return to view if the main
    // flag is set again.
    SetFieldJN(FFldSTUECKLISTEBUCHEN, "STUECKLISTEBUCHEN", value);
}
bool TBaseArtikel::Get_STUECKLISTEUEBERNEHMEN() const
{
    return GetFieldJN(FFldSTUECKLISTEUEBERNEHMEN, "STUECKLISTEUEBERNEHMEN");
}
void TBaseArtikel::Set_STUECKLISTEUEBERNEHMEN(bool value)
{
    SetFieldJN(FFldSTUECKLISTEUEBERNEHMEN, "STUECKLISTEUEBERNEHMEN", value);
}
bool TBaseArtikel::Get_STUECKLISTE() const { return GetFieldJN(FFldSTUECKLISTE, "STUECKLISTE"); }
void TBaseArtikel::Set_STUECKLISTE(bool value) { SetFieldJN(FFldSTUECKLISTE, "STUECKLISTE", value); }
bool TBaseArtikel::Get_UMSATZFUEHREN() const { return GetFieldJN(FFldUMSATZFUEHREN, "UMSATZFUEHREN"); }
// UMSATZFUEHREN is not consulted by Set_UMSATZ or Set_UMSATZMENGE. Code that wants the flag to be
// respected has to test it before writing the figures.
void TBaseArtikel::Set_UMSATZFUEHREN(bool value) { SetFieldJN(FFldUMSATZFUEHREN, "UMSATZFUEHREN", value); }
QString TBaseArtikel::Get_FREIFELD4() const { return GetFieldText(FFldFREIFELD4, "FREIFELD4"); }
// FREIFELD4 to FREIFELD1 are listed in falling order, with 5 and 6 and then 7 further down, the
// same sequence as in the slot table. When adding or checking one of these columns, look in all
// three places.
void TBaseArtikel::Set_FREIFELD4(const QString &value) { SetFieldText(FFldFREIFELD4, "FREIFELD4", value, KeepEmpty); }
QString TBaseArtikel::Get_FREIFELD3() const { return GetFieldText(FFldFREIFELD3, "FREIFELD3"); }
void TBaseArtikel::Set_FREIFELD3(const QString &value) { SetFieldText(FFldFREIFELD3, "FREIFELD3", value, KeepEmpty); }
QString TBaseArtikel::Get_FREIFELD2() const { return GetFieldText(FFldFREIFELD2, "FREIFELD2"); }
void TBaseArtikel::Set_FREIFELD2(const QString &value) { SetFieldText(FFldFREIFELD2, "FREIFELD2", value, KeepEmpty); }
QString TBaseArtikel::Get_FREIFELD1() const { return GetFieldText(FFldFREIFELD1, "FREIFELD1"); }
void TBaseArtikel::Set_FREIFELD1(const QString &value) { SetFieldText(FFldFREIFELD1, "FREIFELD1", value, KeepEmpty); }
bool TBaseArtikel::Get_PROVISIONMOEGLICH() const { return GetFieldJN(FFldPROVISIONMOEGLICH, "PROVISIONMOEGLICH"); }
void TBaseArtikel::Set_PROVISIONMOEGLICH(bool value)
{
    SetFieldJN(FFldPROVISIONMOEGLICH, "PROVISIONMOEGLICH", value);
}
bool TBaseArtikel::Get_BESTANDFUEHREN() const { return GetFieldJN(FFldBESTANDFUEHREN, "BESTANDFUEHREN"); }
// BESTANDFUEHREN does not guard the stock columns: Set_BESTAND writes even while this flag is
// false.
void TBaseArtikel::Set_BESTANDFUEHREN(bool value) { SetFieldJN(FFldBESTANDFUEHREN, "BESTANDFUEHREN", value); }
QString TBaseArtikel::Get_STEUERSATZ() const { return GetFieldText(FFldSTEUERSATZ, "STEUERSATZ"); }
void TBaseArtikel::Set_STEUERSATZ(const QString &value)
{
    // The tax rate column is text. It has to be parsed or looked up before it can enter a
    // calculation with TBcd prices, and the setter does not check that the text is a number.
    SetFieldText(FFldSTEUERSATZ, "STEUERSATZ", value, KeepEmpty);
}
QString TBaseArtikel::Get_MENGENEINHEIT() const { return GetFieldText(FFldMENGENEINHEIT, "MENGENEINHEIT"); }
void TBaseArtikel::Set_MENGENEINHEIT(const QString &value)
{
    SetFieldText(FFldMENGENEINHEIT, "MENGENEINHEIT", value, KeepEmpty);
}
TBcd TBaseArtikel::Get_RESERVIERT() const { return GetFieldBcd(FFldRESERVIERT, "RESERVIERT"); }
// RESERVIERT is a running figure that is replaced as a whole. It is neither compared with BESTAND
// nor subtracted from it here, so more can be reserved than is in stock.
void TBaseArtikel::Set_RESERVIERT(const TBcd &value) { SetFieldBcd(FFldRESERVIERT, "RESERVIERT", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_RESERVIERT() const { return GetFieldBcd(FFldRESERVIERT, "RESERVIERT"); }
void TBaseArtikel::Set_BCD_RESERVIERT(const TBcd &value)
{
    SetFieldBcd(FFldRESERVIERT, "RESERVIERT", value, KeepEmpty);
}
bool TBaseArtikel::Get_SERIENNRAKTIV() const { return GetFieldJN(FFldSERIENNRAKTIV, "SERIENNRAKTIV"); }
// Switching serial numbers on does not require a mask, a start or a step; the SERNRGEN columns are
// separate and may still be empty at this point.
void TBaseArtikel::Set_SERIENNRAKTIV(bool value) { SetFieldJN(FFldSERIENNRAKTIV, "SERIENNRAKTIV", value); }
int TBaseArtikel::Get_GARANTIEVERKAUFMONATE() const
{
    return GetFieldInteger(FFldGARANTIEVERKAUFMONATE, "GARANTIEVERKAUFMONATE");
}
void TBaseArtikel::Set_GARANTIEVERKAUFMONATE(int value)
{
    // Zero and negative months are passed on without a check. The sale and purchase periods are
    // two columns, so setting one leaves the other unchanged.
    SetFieldInteger(FFldGARANTIEVERKAUFMONATE, "GARANTIEVERKAUFMONATE", value, KeepEmpty);
}
int TBaseArtikel::Get_GARANTIEEINKAUFMONATE() const
{
    return GetFieldInteger(FFldGARANTIEEINKAUFMONATE, "GARANTIEEINKAUFMONATE");
}
void TBaseArtikel::Set_GARANTIEEINKAUFMONATE(int value)
{
    SetFieldInteger(FFldGARANTIEEINKAUFMONATE, "GARANTIEEINKAUFMONATE", value, KeepEmpty);
}
QString TBaseArtikel::Get_FREIFELD5() const { return GetFieldText(FFldFREIFELD5, "FREIFELD5"); }
void TBaseArtikel::Set_FREIFELD5(const QString &value) { SetFieldText(FFldFREIFELD5, "FREIFELD5", value, KeepEmpty); }
QString TBaseArtikel::Get_FREIFELD6() const { return GetFieldText(FFldFREIFELD6, "FREIFELD6"); }
void TBaseArtikel::Set_FREIFELD6(const QString &value) { SetFieldText(FFldFREIFELD6, "FREIFELD6", value, KeepEmpty); }
bool TBaseArtikel::Get_SHOPARTIKEL() const { return GetFieldJN(FFldSHOPARTIKEL, "SHOPARTIKEL"); }
void TBaseArtikel::Set_SHOPARTIKEL(bool value) { SetFieldJN(FFldSHOPARTIKEL, "SHOPARTIKEL", value); }
QString TBaseArtikel::Get_TEXT2() const { return GetFieldText(FFldTEXT2, "TEXT2"); }
// TEXT, TEXT2, TEXT3 and TEXT4 are four independent columns. The first has no digit in its name,
// so a loop that builds names from 1 to 4 would ask for TEXT1, which is not in the slot table.
void TBaseArtikel::Set_TEXT2(const QString &value) { SetFieldText(FFldTEXT2, "TEXT2", value, KeepEmpty); }
QString TBaseArtikel::Get_TEXT3() const { return GetFieldText(FFldTEXT3, "TEXT3"); }
void TBaseArtikel::Set_TEXT3(const QString &value) { SetFieldText(FFldTEXT3, "TEXT3", value, KeepEmpty); }
QString TBaseArtikel::Get_TEXT4() const { return GetFieldText(FFldTEXT4, "TEXT4"); }
void TBaseArtikel::Set_TEXT4(const QString &value) { SetFieldText(FFldTEXT4, "TEXT4", value, KeepEmpty); }
int TBaseArtikel::Get_LETZTEBESTELLUNGLFDNR() const
{
    return GetFieldInteger(FFldLETZTEBESTELLUNGLFDNR, "LETZTEBESTELLUNGLFDNR");
}
void TBaseArtikel::Set_LETZTEBESTELLUNGLFDNR(int value)
{
    // References to other rows in this class mostly pass NullIfEmpty, as here. An article without
    // a last order should hold no reference at all, since a stored placeholder number would point
    // at a row that need not exist.
    SetFieldInteger(FFldLETZTEBESTELLUNGLFDNR, "LETZTEBESTELLUNGLFDNR", value, NullIfEmpty);
}
bool TBaseArtikel::Get_HAUPTARTIKELUEBERNEHMEN() const
{
    return GetFieldJN(FFldHAUPTARTIKELUEBERNEHMEN, "HAUPTARTIKELUEBERNEHMEN");
}
void TBaseArtikel::Set_HAUPTARTIKELUEBERNEHMEN(bool value)
{
    // HAUPTARTIKELUEBERNEHMEN and HAUPTARTIKELPREISEUEBERN are set one by one. Turning the first
    // off leaves the second at its old value.
    SetFieldJN(FFldHAUPTARTIKELUEBERNEHMEN, "HAUPTARTIKELUEBERNEHMEN", value);
}
bool TBaseArtikel::Get_HAUPTARTIKELPREISEUEBERN() const
{
    return GetFieldJN(FFldHAUPTARTIKELPREISEUEBERN, "HAUPTARTIKELPREISEUEBERN");
}
void TBaseArtikel::Set_HAUPTARTIKELPREISEUEBERN(bool value)
{
    SetFieldJN(FFldHAUPTARTIKELPREISEUEBERN, "HAUPTARTIKELPREISEUEBERN", value);
}
bool TBaseArtikel::Get_STUECKLISTEPREISEUEBERN() const
{
    return GetFieldJN(FFldSTUECKLISTEPREISEUEBERN, "STUECKLISTEPREISEUEBERN");
}
void TBaseArtikel::Set_STUECKLISTEPREISEUEBERN(bool value)
{
    // STUECKLISTEPREISEUEBERN stands beside the narrower EK, VK and GEWICHT flags and does not set
    // or clear them, so contradictory combinations can be stored.
    SetFieldJN(FFldSTUECKLISTEPREISEUEBERN, "STUECKLISTEPREISEUEBERN", value);
}
QString TBaseArtikel::Get_LIEFERANTARTIKELNR() const
{
    return GetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR");
}
void TBaseArtikel::Set_LIEFERANTARTIKELNR(const QString &value)
{
    // Three supplier columns are easy to confuse: LIEFERANTARTIKELNR and LIEFERANTNR are text,
    // LIEFERANTLFDNR is the integer reference. Changing the reference does not refresh either
    // text.
    SetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR", value, KeepEmpty);
}
int TBaseArtikel::Get_GRUPPELFDNR() const { return GetFieldInteger(FFldGRUPPELFDNR, "GRUPPELFDNR"); }
// GRUPPELFDNR is the article's own reference and may become NULL. The similar GRPLFDNR further
// down is a different slot and passes KeepEmpty, so use this one to move an article to another
// group.
void TBaseArtikel::Set_GRUPPELFDNR(int value) { SetFieldInteger(FFldGRUPPELFDNR, "GRUPPELFDNR", value, NullIfEmpty); }
int TBaseArtikel::Get_LAGERLFDNR() const { return GetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR"); }
// The same split applies to storage places: LAGERLFDNR is the nullable reference on the article,
// LGRLFDNR the separate column with KeepEmpty. Writing this one does not update LGRLFDNR or LAGER.
void TBaseArtikel::Set_LAGERLFDNR(int value) { SetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR", value, NullIfEmpty); }
bool TBaseArtikel::Get_SKONTIERBAR() const { return GetFieldJN(FFldSKONTIERBAR, "SKONTIERBAR"); }
void TBaseArtikel::Set_SKONTIERBAR(bool value) { SetFieldJN(FFldSKONTIERBAR, "SKONTIERBAR", value); }
QDateTime TBaseArtikel::Get_VKGEAENDERTAM() const { return GetFieldDateTime(FFldVKGEAENDERTAM, "VKGEAENDERTAM"); }
void TBaseArtikel::Set_VKGEAENDERTAM(const QDateTime &value)
{
    // The VK setters do not stamp this date. After a price change the caller has to set
    // VKGEAENDERTAM itself, or the column keeps showing the previous change.
    SetFieldDateTime(FFldVKGEAENDERTAM, "VKGEAENDERTAM", value);
}
TBcd TBaseArtikel::Get_BESTELLT() const { return GetFieldBcd(FFldBESTELLT, "BESTELLT"); }
// BESTELLT takes the new total and not a difference. If 20 are on order and 8 arrive, the value to
// pass is 12.
void TBaseArtikel::Set_BESTELLT(const TBcd &value) { SetFieldBcd(FFldBESTELLT, "BESTELLT", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_BESTELLT() const { return GetFieldBcd(FFldBESTELLT, "BESTELLT"); }
void TBaseArtikel::Set_BCD_BESTELLT(const TBcd &value) { SetFieldBcd(FFldBESTELLT, "BESTELLT", value, KeepEmpty); }
int TBaseArtikel::Get_LIEFERANTLFDNR() const { return GetFieldInteger(FFldLIEFERANTLFDNR, "LIEFERANTLFDNR"); }
void TBaseArtikel::Set_LIEFERANTLFDNR(int value)
{
    SetFieldInteger(FFldLIEFERANTLFDNR, "LIEFERANTLFDNR", value, NullIfEmpty);
}
QString TBaseArtikel::Get_MARK() const { return GetFieldText(FFldMARK, "MARK"); }
// MARK is a text column, whereas MARKMARK further down is a JN flag. They are two slots with two
// types, so setting one does not change what the other returns.
void TBaseArtikel::Set_MARK(const QString &value) { SetFieldText(FFldMARK, "MARK", value, KeepEmpty); }
int TBaseArtikel::Get_KUNDENGRUPPELFDNR() const
{
    return GetFieldInteger(FFldKUNDENGRUPPELFDNR, "KUNDENGRUPPELFDNR");
}
void TBaseArtikel::Set_KUNDENGRUPPELFDNR(int value)
{
    // KUNDENGRUPPELFDNR follows the nullable rule for references. An article tied to no customer
    // group should hold NULL here, while KGRPLFDNR is the separate column that keeps empty values.
    SetFieldInteger(FFldKUNDENGRUPPELFDNR, "KUNDENGRUPPELFDNR", value, NullIfEmpty);
}
QString TBaseArtikel::Get_SERNRGENMASKE() const { return GetFieldText(FFldSERNRGENMASKE, "SERNRGENMASKE"); }
void TBaseArtikel::Set_SERNRGENMASKE(const QString &value)
{
    // The mask is one of the few text columns in this class with NullIfEmpty; VORLAGEFUER is the
    // other. An empty mask is to be stored as NULL, so queries should look for NULL and not for an
    // empty string.
    SetFieldText(FFldSERNRGENMASKE, "SERNRGENMASKE", value, NullIfEmpty);
}
int TBaseArtikel::Get_SERNRGENSTART() const { return GetFieldInteger(FFldSERNRGENSTART, "SERNRGENSTART"); }
void TBaseArtikel::Set_SERNRGENSTART(int value)
{
    // Start and step pass KeepEmpty although the mask passes NullIfEmpty. Clearing the mask
    // therefore leaves both numbers in place, ready to be used again if a new mask is entered.
    SetFieldInteger(FFldSERNRGENSTART, "SERNRGENSTART", value, KeepEmpty);
}
int TBaseArtikel::Get_SERNRGENSTEP() const { return GetFieldInteger(FFldSERNRGENSTEP, "SERNRGENSTEP"); }
void TBaseArtikel::Set_SERNRGENSTEP(int value)
{
    // A step of zero is not rejected. Code that counts upwards with this value has to guard
    // against it, because adding zero would give the same number again.
    SetFieldInteger(FFldSERNRGENSTEP, "SERNRGENSTEP", value, KeepEmpty);
}
QString TBaseArtikel::Get_EAN() const { return GetFieldText(FFldEAN, "EAN"); }
// The code is kept as text because a 13-digit EAN does not fit into an int, whose largest value is
// 2147483647, and because a leading zero has to survive. Neither the length nor the check digit is
// tested here.
void TBaseArtikel::Set_EAN(const QString &value) { SetFieldText(FFldEAN, "EAN", value, KeepEmpty); }
TBcd TBaseArtikel::Get_EKMITTEL() const { return GetFieldBcd(FFldEKMITTEL, "EKMITTEL"); }
// The mean purchase price is stored as handed in. No averaging takes place: 10 pieces at 2.00 and
// 10 at 3.00 become 2.50 only if the caller works that out.
void TBaseArtikel::Set_EKMITTEL(const TBcd &value) { SetFieldBcd(FFldEKMITTEL, "EKMITTEL", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_EKMITTEL() const { return GetFieldBcd(FFldEKMITTEL, "EKMITTEL"); }
void TBaseArtikel::Set_BCD_EKMITTEL(const TBcd &value) { SetFieldBcd(FFldEKMITTEL, "EKMITTEL", value, KeepEmpty); }
QString TBaseArtikel::Get_SHOPID() const { return GetFieldText(FFldSHOPID, "SHOPID"); }
void TBaseArtikel::Set_SHOPID(const QString &value) { SetFieldText(FFldSHOPID, "SHOPID", value, KeepEmpty); }
QDateTime TBaseArtikel::Get_VORLAGEAM() const { return GetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM"); }
// VORLAGEAM and VORLAGEFUER are written by separate calls. Clearing one does not clear the other,
// so finishing an entry takes both setters.
void TBaseArtikel::Set_VORLAGEAM(const QDateTime &value) { SetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM", value); }
QString TBaseArtikel::Get_VORLAGEFUER() const { return GetFieldText(FFldVORLAGEFUER, "VORLAGEFUER"); }
void TBaseArtikel::Set_VORLAGEFUER(const QString &value)
{
    // NullIfEmpty makes "for nobody" a NULL. A filter for open entries can then test the column
    // for NULL instead of comparing with an empty string.
    SetFieldText(FFldVORLAGEFUER, "VORLAGEFUER", value, NullIfEmpty);
}
QString TBaseArtikel::Get_FREIFELD7() const { return GetFieldText(FFldFREIFELD7, "FREIFELD7"); }
void TBaseArtikel::Set_FREIFELD7(const QString &value) { SetFieldText(FFldFREIFELD7, "FREIFELD7", value, KeepEmpty); }
QString TBaseArtikel::Get_SUCHARTIKELNR() const { return GetFieldText(FFldSUCHARTIKELNR, "SUCHARTIKELNR"); }
void TBaseArtikel::Set_SUCHARTIKELNR(const QString &value)
{
    // The search number is an ordinary stored column. It is not rebuilt when ARTIKELNR changes, so
    // a caller that renames an article must write both.
    SetFieldText(FFldSUCHARTIKELNR, "SUCHARTIKELNR", value, KeepEmpty);
}
TBcd TBaseArtikel::Get_VK5() const { return GetFieldBcd(FFldVK5, "VK5"); }
// VK5 to VK8 come later in the slot table than VK1 to VK4 but obey the same rule as VK2 to VK4,
// including NullIfEmpty in both setters. A change to the price steps has to cover both blocks.
void TBaseArtikel::Set_VK5(const TBcd &value) { SetFieldBcd(FFldVK5, "VK5", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_VK5() const { return GetFieldBcd(FFldVK5, "VK5"); }
void TBaseArtikel::Set_BCD_VK5(const TBcd &value) { SetFieldBcd(FFldVK5, "VK5", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_VK6() const { return GetFieldBcd(FFldVK6, "VK6"); }
void TBaseArtikel::Set_VK6(const TBcd &value) { SetFieldBcd(FFldVK6, "VK6", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_VK6() const { return GetFieldBcd(FFldVK6, "VK6"); }
void TBaseArtikel::Set_BCD_VK6(const TBcd &value) { SetFieldBcd(FFldVK6, "VK6", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_VK7() const { return GetFieldBcd(FFldVK7, "VK7"); }
void TBaseArtikel::Set_VK7(const TBcd &value) { SetFieldBcd(FFldVK7, "VK7", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_VK7() const { return GetFieldBcd(FFldVK7, "VK7"); }
void TBaseArtikel::Set_BCD_VK7(const TBcd &value) { SetFieldBcd(FFldVK7, "VK7", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_VK8() const { return GetFieldBcd(FFldVK8, "VK8"); }
void TBaseArtikel::Set_VK8(const TBcd &value) { SetFieldBcd(FFldVK8, "VK8", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_VK8() const { return GetFieldBcd(FFldVK8, "VK8"); }
void TBaseArtikel::Set_BCD_VK8(const TBcd &value) { SetFieldBcd(FFldVK8, "VK8", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_VK5ABMENGE() const { return GetFieldBcd(FFldVK5ABMENGE, "VK5ABMENGE"); }
void TBaseArtikel::Set_VK5ABMENGE(const TBcd &value)
{
    // The upper thresholds repeat the treatment of VK2ABMENGE to VK4ABMENGE. With these, the
    // article has eight prices and seven thresholds.
    SetFieldBcd(FFldVK5ABMENGE, "VK5ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_BCD_VK5ABMENGE() const { return GetFieldBcd(FFldVK5ABMENGE, "VK5ABMENGE"); }
void TBaseArtikel::Set_BCD_VK5ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK5ABMENGE, "VK5ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_VK6ABMENGE() const { return GetFieldBcd(FFldVK6ABMENGE, "VK6ABMENGE"); }
void TBaseArtikel::Set_VK6ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK6ABMENGE, "VK6ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_BCD_VK6ABMENGE() const { return GetFieldBcd(FFldVK6ABMENGE, "VK6ABMENGE"); }
void TBaseArtikel::Set_BCD_VK6ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK6ABMENGE, "VK6ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_VK7ABMENGE() const { return GetFieldBcd(FFldVK7ABMENGE, "VK7ABMENGE"); }
void TBaseArtikel::Set_VK7ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK7ABMENGE, "VK7ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_BCD_VK7ABMENGE() const { return GetFieldBcd(FFldVK7ABMENGE, "VK7ABMENGE"); }
void TBaseArtikel::Set_BCD_VK7ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK7ABMENGE, "VK7ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_VK8ABMENGE() const { return GetFieldBcd(FFldVK8ABMENGE, "VK8ABMENGE"); }
void TBaseArtikel::Set_VK8ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK8ABMENGE, "VK8ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikel::Get_BCD_VK8ABMENGE() const { return GetFieldBcd(FFldVK8ABMENGE, "VK8ABMENGE"); }
void TBaseArtikel::Set_BCD_VK8ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK8ABMENGE, "VK8ABMENGE", value, NullIfEmpty);
}
QString TBaseArtikel::Get_ART() const { return GetFieldText(FFldART, "ART"); }
// ART is the article's own column, while GRPART below is another slot. Both are text, so a mix-up
// would not be caught by the compiler.
void TBaseArtikel::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
int TBaseArtikel::Get_LIEFERZEITTAGE() const { return GetFieldInteger(FFldLIEFERZEITTAGE, "LIEFERZEITTAGE"); }
void TBaseArtikel::Set_LIEFERZEITTAGE(int value)
{
    // The number of days and the text LIEFERZEITTEXT are independent. Setting 14 days does not
    // produce a matching phrase, so a display that shows both can contradict itself unless both
    // are written.
    SetFieldInteger(FFldLIEFERZEITTAGE, "LIEFERZEITTAGE", value, KeepEmpty);
}
QString TBaseArtikel::Get_LIEFERZEITTEXT() const { return GetFieldText(FFldLIEFERZEITTEXT, "LIEFERZEITTEXT"); }
void TBaseArtikel::Set_LIEFERZEITTEXT(const QString &value)
{
    SetFieldText(FFldLIEFERZEITTEXT, "LIEFERZEITTEXT", value, KeepEmpty);
}
int TBaseArtikel::Get_VERPACKUNGSEINHEIT() const
{
    return GetFieldInteger(FFldVERPACKUNGSEINHEIT, "VERPACKUNGSEINHEIT");
}
void TBaseArtikel::Set_VERPACKUNGSEINHEIT(int value)
{
    // Whole numbers only: the parameter is an int, so a fractional pack size is cut off by the
    // usual C++ conversion before it gets here, for example 2.5 to 2. PREISEINHEIT is the one that
    // takes decimals.
    SetFieldInteger(FFldVERPACKUNGSEINHEIT, "VERPACKUNGSEINHEIT", value, KeepEmpty);
}
QString TBaseArtikel::Get_BEZEICHNUNG2() const { return GetFieldText(FFldBEZEICHNUNG2, "BEZEICHNUNG2"); }
void TBaseArtikel::Set_BEZEICHNUNG2(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG2, "BEZEICHNUNG2", value, KeepEmpty);
}
QString TBaseArtikel::Get_BEZEICHNUNG3() const { return GetFieldText(FFldBEZEICHNUNG3, "BEZEICHNUNG3"); }
void TBaseArtikel::Set_BEZEICHNUNG3(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG3, "BEZEICHNUNG3", value, KeepEmpty);
}
QString TBaseArtikel::Get_BEZEICHNUNG4() const { return GetFieldText(FFldBEZEICHNUNG4, "BEZEICHNUNG4"); }
void TBaseArtikel::Set_BEZEICHNUNG4(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG4, "BEZEICHNUNG4", value, KeepEmpty);
}
bool TBaseArtikel::Get_SHOPREMOVE() const { return GetFieldJN(FFldSHOPREMOVE, "SHOPREMOVE"); }
// SHOPREMOVE and SHOPREMOVED differ by one letter and are both bool, yet they are two columns.
// This setter leaves SHOPREMOVED alone, so a step that goes from one state to the other has to
// write each.
void TBaseArtikel::Set_SHOPREMOVE(bool value) { SetFieldJN(FFldSHOPREMOVE, "SHOPREMOVE", value); }
bool TBaseArtikel::Get_SHOPREMOVED() const { return GetFieldJN(FFldSHOPREMOVED, "SHOPREMOVED"); }
void TBaseArtikel::Set_SHOPREMOVED(bool value) { SetFieldJN(FFldSHOPREMOVED, "SHOPREMOVED", value); }
QString TBaseArtikel::Get_SHOPHERSTELLERLINK() const
{
    return GetFieldText(FFldSHOPHERSTELLERLINK, "SHOPHERSTELLERLINK");
}
void TBaseArtikel::Set_SHOPHERSTELLERLINK(const QString &value)
{
    // The link is stored as plain text. No QUrl is involved, so malformed input is neither noticed
    // nor tidied up.
    SetFieldText(FFldSHOPHERSTELLERLINK, "SHOPHERSTELLERLINK", value, KeepEmpty);
}
int TBaseArtikel::Get_SHOPLIEFERSTATUS() const { return GetFieldInteger(FFldSHOPLIEFERSTATUS, "SHOPLIEFERSTATUS"); }
void TBaseArtikel::Set_SHOPLIEFERSTATUS(int value)
{
    // This is an integer code, not a flag, and no range is checked. Callers must keep to the
    // values that the readers of this column understand.
    SetFieldInteger(FFldSHOPLIEFERSTATUS, "SHOPLIEFERSTATUS", value, KeepEmpty);
}
bool TBaseArtikel::Get_SHOPSTARTSEITE() const { return GetFieldJN(FFldSHOPSTARTSEITE, "SHOPSTARTSEITE"); }
// The start page flag can be set without SHOPARTIKEL being true, since the setter looks at no
// other column.
void TBaseArtikel::Set_SHOPSTARTSEITE(bool value) { SetFieldJN(FFldSHOPSTARTSEITE, "SHOPSTARTSEITE", value); }
QString TBaseArtikel::Get_SHOPMETATITLE() const { return GetFieldText(FFldSHOPMETATITLE, "SHOPMETATITLE"); }
void TBaseArtikel::Set_SHOPMETATITLE(const QString &value)
{
    SetFieldText(FFldSHOPMETATITLE, "SHOPMETATITLE", value, KeepEmpty);
}
QString TBaseArtikel::Get_SHOPMETADESCRIPTION() const
{
    return GetFieldText(FFldSHOPMETADESCRIPTION, "SHOPMETADESCRIPTION");
}
void TBaseArtikel::Set_SHOPMETADESCRIPTION(const QString &value)
{
    SetFieldText(FFldSHOPMETADESCRIPTION, "SHOPMETADESCRIPTION", value, KeepEmpty);
}
QString TBaseArtikel::Get_SHOPMETATAGS() const { return GetFieldText(FFldSHOPMETATAGS, "SHOPMETATAGS"); }
void TBaseArtikel::Set_SHOPMETATAGS(const QString &value)
{
    // Title, description and tags are three text columns with no length limit applied here. Text
    // that is too long for the column only meets its limit further down the line.
    SetFieldText(FFldSHOPMETATAGS, "SHOPMETATAGS", value, KeepEmpty);
}
QString TBaseArtikel::Get_LETZTEBESTELLUNGNR() const
{
    // The text number and the integer LETZTEBESTELLUNGLFDNR are separate slots. A change of the
    // integer reference does not bring this text up to date within the accessor.
    return GetFieldText(FFldLETZTEBESTELLUNGNR, "LETZTEBESTELLUNGNR");
}
void TBaseArtikel::Set_LETZTEBESTELLUNGNR(const QString &value)
{
    SetFieldText(FFldLETZTEBESTELLUNGNR, "LETZTEBESTELLUNGNR", value, KeepEmpty);
}
int TBaseArtikel::Get_ATRLFDNR() const { return GetFieldInteger(FFldATRLFDNR, "ATRLFDNR"); }
// ATRLFDNR is spelled with TR, not RT. In other classes of this group ARTLFDNR exists as well, so
// read the letters closely before copying a line. It passes KeepEmpty, unlike the references of
// the article itself.
void TBaseArtikel::Set_ATRLFDNR(int value) { SetFieldInteger(FFldATRLFDNR, "ATRLFDNR", value, KeepEmpty); }
int TBaseArtikel::Get_GRPLFDNR() const { return GetFieldInteger(FFldGRPLFDNR, "GRPLFDNR"); }
void TBaseArtikel::Set_GRPLFDNR(int value) { SetFieldInteger(FFldGRPLFDNR, "GRPLFDNR", value, KeepEmpty); }
QString TBaseArtikel::Get_GRUPPE() const { return GetFieldText(FFldGRUPPE, "GRUPPE"); }
// GRUPPE is a text beside the number GRPLFDNR. Writing it changes this row's field and does not
// choose another group; that is done through GRUPPELFDNR.
void TBaseArtikel::Set_GRUPPE(const QString &value) { SetFieldText(FFldGRUPPE, "GRUPPE", value, KeepEmpty); }
QString TBaseArtikel::Get_GRPART() const { return GetFieldText(FFldGRPART, "GRPART"); }
void TBaseArtikel::Set_GRPART(const QString &value) { SetFieldText(FFldGRPART, "GRPART", value, KeepEmpty); }
int TBaseArtikel::Get_LGRLFDNR() const { return GetFieldInteger(FFldLGRLFDNR, "LGRLFDNR"); }
void TBaseArtikel::Set_LGRLFDNR(int value) { SetFieldInteger(FFldLGRLFDNR, "LGRLFDNR", value, KeepEmpty); }
QString TBaseArtikel::Get_LAGER() const { return GetFieldText(FFldLAGER, "LAGER"); }
void TBaseArtikel::Set_LAGER(const QString &value) { SetFieldText(FFldLAGER, "LAGER", value, KeepEmpty); }
int TBaseArtikel::Get_LFRLFDNR() const { return GetFieldInteger(FFldLFRLFDNR, "LFRLFDNR"); }
// LFRLFDNR keeps empty values and LIEFERANTLFDNR turns them into NULL. The two setters are
// therefore not interchangeable, even where both columns hold the same number.
void TBaseArtikel::Set_LFRLFDNR(int value) { SetFieldInteger(FFldLFRLFDNR, "LFRLFDNR", value, KeepEmpty); }
QString TBaseArtikel::Get_LIEFERANTNR() const { return GetFieldText(FFldLIEFERANTNR, "LIEFERANTNR"); }
void TBaseArtikel::Set_LIEFERANTNR(const QString &value)
{
    SetFieldText(FFldLIEFERANTNR, "LIEFERANTNR", value, KeepEmpty);
}
QString TBaseArtikel::Get_LFRSUCHBEGRIFF() const { return GetFieldText(FFldLFRSUCHBEGRIFF, "LFRSUCHBEGRIFF"); }
void TBaseArtikel::Set_LFRSUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldLFRSUCHBEGRIFF, "LFRSUCHBEGRIFF", value, KeepEmpty);
}
QString TBaseArtikel::Get_LFRNAME2() const { return GetFieldText(FFldLFRNAME2, "LFRNAME2"); }
void TBaseArtikel::Set_LFRNAME2(const QString &value) { SetFieldText(FFldLFRNAME2, "LFRNAME2", value, KeepEmpty); }
int TBaseArtikel::Get_KGRPLFDNR() const { return GetFieldInteger(FFldKGRPLFDNR, "KGRPLFDNR"); }
// The KGRP pair follows the GRP, LGR and LFR columns: a number with KeepEmpty and a text, written
// separately. The nullable counterpart on the article is KUNDENGRUPPELFDNR.
void TBaseArtikel::Set_KGRPLFDNR(int value) { SetFieldInteger(FFldKGRPLFDNR, "KGRPLFDNR", value, KeepEmpty); }
QString TBaseArtikel::Get_KGRPKURZBEZ() const { return GetFieldText(FFldKGRPKURZBEZ, "KGRPKURZBEZ"); }
void TBaseArtikel::Set_KGRPKURZBEZ(const QString &value)
{
    SetFieldText(FFldKGRPKURZBEZ, "KGRPKURZBEZ", value, KeepEmpty);
}
int TBaseArtikel::Get_MARKLFDNR() const { return GetFieldInteger(FFldMARKLFDNR, "MARKLFDNR"); }
void TBaseArtikel::Set_MARKLFDNR(int value) { SetFieldInteger(FFldMARKLFDNR, "MARKLFDNR", value, KeepEmpty); }
QString TBaseArtikel::Get_MARKBENUTZERKUERZEL() const
{
    return GetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL");
}
void TBaseArtikel::Set_MARKBENUTZERKUERZEL(const QString &value)
{
    SetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL", value, KeepEmpty);
}
bool TBaseArtikel::Get_MARKMARK() const { return GetFieldJN(FFldMARKMARK, "MARKMARK"); }
// The one JN column among the MARK group. The user short code and the two numbers beside it keep
// their values when the flag is switched off.
void TBaseArtikel::Set_MARKMARK(bool value) { SetFieldJN(FFldMARKMARK, "MARKMARK", value); }
int TBaseArtikel::Get_MARKMARTIKELLFDNR() const
{
    return GetFieldInteger(FFldMARKMARTIKELLFDNR, "MARKMARTIKELLFDNR");
}
void TBaseArtikel::Set_MARKMARTIKELLFDNR(int value)
{
    // Within the MARK group this number passes NullIfEmpty while MARKLFDNR passes KeepEmpty. The
    // difference follows the column, so do not copy the mode from the neighbour.
    SetFieldInteger(FFldMARKMARTIKELLFDNR, "MARKMARTIKELLFDNR", value, NullIfEmpty);
}
// The clc columns are read like stored ones. The accessor contains no formula, so the result is as
// current as the field itself and does not react on its own to a new BESTAND or RESERVIERT.
TBcd TBaseArtikel::Get_clcVERFUEGBAR() const { return GetFieldBcd(FFldclcVERFUEGBAR, "clcVERFUEGBAR"); }
void TBaseArtikel::Set_clcVERFUEGBAR(const TBcd &value)
{
    SetFieldBcd(FFldclcVERFUEGBAR, "clcVERFUEGBAR", value, KeepEmpty);
}
TBcd TBaseArtikel::Get_BCD_clcVERFUEGBAR() const { return GetFieldBcd(FFldclcVERFUEGBAR, "clcVERFUEGBAR"); }
void TBaseArtikel::Set_BCD_clcVERFUEGBAR(const TBcd &value)
{
    SetFieldBcd(FFldclcVERFUEGBAR, "clcVERFUEGBAR", value, KeepEmpty);
}
TBcd TBaseArtikel::Get_clcPLUS() const { return GetFieldBcd(FFldclcPLUS, "clcPLUS"); }
// clcPLUS passes KeepEmpty while clcPLUS2 to clcPLUS8 pass NullIfEmpty, the same split as between
// VK1 and VK2 to VK8. The eight clcPLUS columns thus match the eight prices in number and in empty
// rule.
void TBaseArtikel::Set_clcPLUS(const TBcd &value) { SetFieldBcd(FFldclcPLUS, "clcPLUS", value, KeepEmpty); }
TBcd TBaseArtikel::Get_BCD_clcPLUS() const { return GetFieldBcd(FFldclcPLUS, "clcPLUS"); }
void TBaseArtikel::Set_BCD_clcPLUS(const TBcd &value) { SetFieldBcd(FFldclcPLUS, "clcPLUS", value, KeepEmpty); }
TBcd TBaseArtikel::Get_clcPLUS2() const { return GetFieldBcd(FFldclcPLUS2, "clcPLUS2"); }
// NullIfEmpty begins here and holds up to clcPLUS8. When a price step is NULL, its clcPLUS partner
// can be left NULL too, so that an unused step does not show up as a figure of zero.
void TBaseArtikel::Set_clcPLUS2(const TBcd &value) { SetFieldBcd(FFldclcPLUS2, "clcPLUS2", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_clcPLUS2() const { return GetFieldBcd(FFldclcPLUS2, "clcPLUS2"); }
void TBaseArtikel::Set_BCD_clcPLUS2(const TBcd &value) { SetFieldBcd(FFldclcPLUS2, "clcPLUS2", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_clcPLUS3() const { return GetFieldBcd(FFldclcPLUS3, "clcPLUS3"); }
void TBaseArtikel::Set_clcPLUS3(const TBcd &value) { SetFieldBcd(FFldclcPLUS3, "clcPLUS3", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_clcPLUS3() const { return GetFieldBcd(FFldclcPLUS3, "clcPLUS3"); }
void TBaseArtikel::Set_BCD_clcPLUS3(const TBcd &value) { SetFieldBcd(FFldclcPLUS3, "clcPLUS3", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_clcPLUS4() const { return GetFieldBcd(FFldclcPLUS4, "clcPLUS4"); }
void TBaseArtikel::Set_clcPLUS4(const TBcd &value) { SetFieldBcd(FFldclcPLUS4, "clcPLUS4", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_clcPLUS4() const { return GetFieldBcd(FFldclcPLUS4, "clcPLUS4"); }
void TBaseArtikel::Set_BCD_clcPLUS4(const TBcd &value) { SetFieldBcd(FFldclcPLUS4, "clcPLUS4", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_clcPLUS5() const { return GetFieldBcd(FFldclcPLUS5, "clcPLUS5"); }
void TBaseArtikel::Set_clcPLUS5(const TBcd &value) { SetFieldBcd(FFldclcPLUS5, "clcPLUS5", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_clcPLUS5() const { return GetFieldBcd(FFldclcPLUS5, "clcPLUS5"); }
void TBaseArtikel::Set_BCD_clcPLUS5(const TBcd &value) { SetFieldBcd(FFldclcPLUS5, "clcPLUS5", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_clcPLUS6() const { return GetFieldBcd(FFldclcPLUS6, "clcPLUS6"); }
void TBaseArtikel::Set_clcPLUS6(const TBcd &value) { SetFieldBcd(FFldclcPLUS6, "clcPLUS6", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_clcPLUS6() const { return GetFieldBcd(FFldclcPLUS6, "clcPLUS6"); }
void TBaseArtikel::Set_BCD_clcPLUS6(const TBcd &value) { SetFieldBcd(FFldclcPLUS6, "clcPLUS6", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_clcPLUS7() const { return GetFieldBcd(FFldclcPLUS7, "clcPLUS7"); }
void TBaseArtikel::Set_clcPLUS7(const TBcd &value) { SetFieldBcd(FFldclcPLUS7, "clcPLUS7", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_clcPLUS7() const { return GetFieldBcd(FFldclcPLUS7, "clcPLUS7"); }
void TBaseArtikel::Set_BCD_clcPLUS7(const TBcd &value) { SetFieldBcd(FFldclcPLUS7, "clcPLUS7", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_clcPLUS8() const { return GetFieldBcd(FFldclcPLUS8, "clcPLUS8"); }
void TBaseArtikel::Set_clcPLUS8(const TBcd &value) { SetFieldBcd(FFldclcPLUS8, "clcPLUS8", value, NullIfEmpty); }
TBcd TBaseArtikel::Get_BCD_clcPLUS8() const { return GetFieldBcd(FFldclcPLUS8, "clcPLUS8"); }
void TBaseArtikel::Set_BCD_clcPLUS8(const TBcd &value) { SetFieldBcd(FFldclcPLUS8, "clcPLUS8", value, NullIfEmpty); }

// ---- TBaseQArtikel ------------------------------------------------------------------------------

void TBaseQArtikel::CreateFields()
{
    // These 122 entries are the same 113 article columns as in TBaseArtikel plus the same 9 clc
    // columns. The 17 columns from LETZTEBESTELLUNGNR to MARKMARTIKELLFDNR are not part of this
    // class. The order differs between the two tables, so compare them by name and not line by
    // line.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ARTIKELNR", &FFldARTIKELNR},
        {"BEZEICHNUNG", &FFldBEZEICHNUNG},
        {"TEXT", &FFldTEXT},
        {"TEXT2", &FFldTEXT2},
        {"TEXT3", &FFldTEXT3},
        {"TEXT4", &FFldTEXT4},
        {"GRUPPELFDNR", &FFldGRUPPELFDNR},
        {"MENGENEINHEIT", &FFldMENGENEINHEIT},
        {"PREISEINHEIT", &FFldPREISEINHEIT},
        {"EKPREIS", &FFldEKPREIS},
        {"EKLETZTER", &FFldEKLETZTER},
        {"EKMITTEL", &FFldEKMITTEL},
        {"VK1BRUTTO", &FFldVK1BRUTTO},
        {"VK1", &FFldVK1},
        {"VK2", &FFldVK2},
        {"VK3", &FFldVK3},
        {"VK4", &FFldVK4},
        {"VK2ABMENGE", &FFldVK2ABMENGE},
        {"VK3ABMENGE", &FFldVK3ABMENGE},
        {"VK4ABMENGE", &FFldVK4ABMENGE},
        {"STEUERSATZ", &FFldSTEUERSATZ},
        {"BESTAND", &FFldBESTAND},
        {"BESTANDMINDEST", &FFldBESTANDMINDEST},
        {"BESTANDFUEHREN", &FFldBESTANDFUEHREN},
        {"BESTANDDATUM", &FFldBESTANDDATUM},
        {"LETZTEBESTELLUNGLFDNR", &FFldLETZTEBESTELLUNGLFDNR},
        {"LETZTERVERKAUF", &FFldLETZTERVERKAUF},
        {"BESTELLMENGE", &FFldBESTELLMENGE},
        {"RABATTGRUPPE", &FFldRABATTGRUPPE},
        {"LIEFERANTLFDNR", &FFldLIEFERANTLFDNR},
        {"LIEFERANTARTIKELNR", &FFldLIEFERANTARTIKELNR},
        {"GEWICHT", &FFldGEWICHT},
        {"PROVISION", &FFldPROVISION},
        {"PROVISIONMOEGLICH", &FFldPROVISIONMOEGLICH},
        {"FREIFELD1", &FFldFREIFELD1},
        {"FREIFELD2", &FFldFREIFELD2},
        {"FREIFELD3", &FFldFREIFELD3},
        {"FREIFELD4", &FFldFREIFELD4},
        {"FREIFELD5", &FFldFREIFELD5},
        {"FREIFELD6", &FFldFREIFELD6},
        {"UMSATZ", &FFldUMSATZ},
        {"UMSATZMENGE", &FFldUMSATZMENGE},
        {"UMSATZFUEHREN", &FFldUMSATZFUEHREN},
        {"KTOVERWENDEN", &FFldKTOVERWENDEN},
        {"ERLOESKTO", &FFldERLOESKTO},
        {"ERLOESEGMITID", &FFldERLOESEGMITID},
        {"ERLOESEGOHNEID", &FFldERLOESEGOHNEID},
        {"ERLOESAUSLAND", &FFldERLOESAUSLAND},
        {"EKKTO", &FFldEKKTO},
        {"EKEGMITID", &FFldEKEGMITID},
        {"EKEGOHNEID", &FFldEKEGOHNEID},
        {"EKAUSLAND", &FFldEKAUSLAND},
        {"PASSIVERARTIKEL", &FFldPASSIVERARTIKEL},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"BILD", &FFldBILD},
        {"BILDANZEIGE", &FFldBILDANZEIGE},
        {"STUECKLISTE", &FFldSTUECKLISTE},
        {"HAUPTARTIKELUEBERNEHMEN", &FFldHAUPTARTIKELUEBERNEHMEN},
        {"STUECKLISTEUEBERNEHMEN", &FFldSTUECKLISTEUEBERNEHMEN},
        {"STUECKLISTEBUCHEN", &FFldSTUECKLISTEBUCHEN},
        {"HAUPTARTIKELPREISEUEBERN", &FFldHAUPTARTIKELPREISEUEBERN},
        {"STUECKLISTEPREISEUEBERN", &FFldSTUECKLISTEPREISEUEBERN},
        {"STUECKLISTEEKUEBERN", &FFldSTUECKLISTEEKUEBERN},
        {"STUECKLISTEVKUEBERN", &FFldSTUECKLISTEVKUEBERN},
        {"STUECKLISTEGEWICHTUEBERN", &FFldSTUECKLISTEGEWICHTUEBERN},
        {"LAGERLFDNR", &FFldLAGERLFDNR},
        {"RESERVIERT", &FFldRESERVIERT},
        {"BESTELLT", &FFldBESTELLT},
        {"SERIENNRAKTIV", &FFldSERIENNRAKTIV},
        {"GARANTIEVERKAUFMONATE", &FFldGARANTIEVERKAUFMONATE},
        {"GARANTIEEINKAUFMONATE", &FFldGARANTIEEINKAUFMONATE},
        {"KUNDENGRUPPELFDNR", &FFldKUNDENGRUPPELFDNR},
        {"SHOPARTIKEL", &FFldSHOPARTIKEL},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"VKGEAENDERTAM", &FFldVKGEAENDERTAM},
        {"MARK", &FFldMARK},
        {"SKONTIERBAR", &FFldSKONTIERBAR},
        {"SERNRGENMASKE", &FFldSERNRGENMASKE},
        {"SERNRGENSTART", &FFldSERNRGENSTART},
        {"SERNRGENSTEP", &FFldSERNRGENSTEP},
        {"EAN", &FFldEAN},
        {"SHOPID", &FFldSHOPID},
        {"VORLAGEAM", &FFldVORLAGEAM},
        {"VORLAGEFUER", &FFldVORLAGEFUER},
        {"FREIFELD7", &FFldFREIFELD7},
        {"SUCHARTIKELNR", &FFldSUCHARTIKELNR},
        {"VK5", &FFldVK5},
        {"VK6", &FFldVK6},
        {"VK7", &FFldVK7},
        {"VK8", &FFldVK8},
        {"VK5ABMENGE", &FFldVK5ABMENGE},
        {"VK6ABMENGE", &FFldVK6ABMENGE},
        {"VK7ABMENGE", &FFldVK7ABMENGE},
        {"VK8ABMENGE", &FFldVK8ABMENGE},
        {"ART", &FFldART},
        {"LIEFERZEITTAGE", &FFldLIEFERZEITTAGE},
        {"LIEFERZEITTEXT", &FFldLIEFERZEITTEXT},
        {"VERPACKUNGSEINHEIT", &FFldVERPACKUNGSEINHEIT},
        {"BEZEICHNUNG2", &FFldBEZEICHNUNG2},
        {"BEZEICHNUNG3", &FFldBEZEICHNUNG3},
        {"BEZEICHNUNG4", &FFldBEZEICHNUNG4},
        {"SHOPREMOVE", &FFldSHOPREMOVE},
        {"SHOPREMOVED", &FFldSHOPREMOVED},
        {"SHOPHERSTELLERLINK", &FFldSHOPHERSTELLERLINK},
        {"SHOPLIEFERSTATUS", &FFldSHOPLIEFERSTATUS},
        {"SHOPSTARTSEITE", &FFldSHOPSTARTSEITE},
        {"SHOPMETATITLE", &FFldSHOPMETATITLE},
        {"SHOPMETADESCRIPTION", &FFldSHOPMETADESCRIPTION},
        {"SHOPMETATAGS", &FFldSHOPMETATAGS},
        {"clcVERFUEGBAR", &FFldclcVERFUEGBAR},
        {"clcPLUS", &FFldclcPLUS},
        {"clcPLUS2", &FFldclcPLUS2},
        {"clcPLUS3", &FFldclcPLUS3},
        {"clcPLUS4", &FFldclcPLUS4},
        {"clcPLUS5", &FFldclcPLUS5},
        {"clcPLUS6", &FFldclcPLUS6},
        {"clcPLUS7", &FFldclcPLUS7},
        {"clcPLUS8", &FFldclcPLUS8},
    };
    // Apart from the class name the call matches the one in TBaseArtikel. The literal must say
    // TBaseQArtikel; copied over unchanged it would announce the fields of this class under the
    // other one's name.
    CreateTableFields(QStringLiteral("TBaseQArtikel"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

// Method names and bodies match TBaseArtikel, but the code is separate and works on this object's
// own FFld members. A changed column type or empty rule has to be made in both classes to keep
// them alike.
QString TBaseQArtikel::Get_ARTIKELNR() const { return GetFieldText(FFldARTIKELNR, "ARTIKELNR"); }
void TBaseQArtikel::Set_ARTIKELNR(const QString &value)
{
    SetFieldText(FFldARTIKELNR, "ARTIKELNR", value, KeepEmpty);
}
QString TBaseQArtikel::Get_BEZEICHNUNG() const { return GetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG"); }
void TBaseQArtikel::Set_BEZEICHNUNG(const QString &value)
{
    // The four designation columns are spread out here as in the slot table: this one near the
    // top, BEZEICHNUNG2 to BEZEICHNUNG4 near the end.
    SetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG", value, KeepEmpty);
}
QString TBaseQArtikel::Get_TEXT() const { return GetFieldText(FFldTEXT, "TEXT"); }
void TBaseQArtikel::Set_TEXT(const QString &value) { SetFieldText(FFldTEXT, "TEXT", value, KeepEmpty); }
QString TBaseQArtikel::Get_TEXT2() const { return GetFieldText(FFldTEXT2, "TEXT2"); }
void TBaseQArtikel::Set_TEXT2(const QString &value) { SetFieldText(FFldTEXT2, "TEXT2", value, KeepEmpty); }
QString TBaseQArtikel::Get_TEXT3() const { return GetFieldText(FFldTEXT3, "TEXT3"); }
void TBaseQArtikel::Set_TEXT3(const QString &value) { SetFieldText(FFldTEXT3, "TEXT3", value, KeepEmpty); }
QString TBaseQArtikel::Get_TEXT4() const { return GetFieldText(FFldTEXT4, "TEXT4"); }
void TBaseQArtikel::Set_TEXT4(const QString &value) { SetFieldText(FFldTEXT4, "TEXT4", value, KeepEmpty); }
int TBaseQArtikel::Get_GRUPPELFDNR() const { return GetFieldInteger(FFldGRUPPELFDNR, "GRUPPELFDNR"); }
void TBaseQArtikel::Set_GRUPPELFDNR(int value)
{
    // Here GRUPPELFDNR is the sole group column, since GRPLFDNR and GRUPPE do not belong to this
    // class. The group's text has to be fetched by other means, using this number.
    SetFieldInteger(FFldGRUPPELFDNR, "GRUPPELFDNR", value, NullIfEmpty);
}
QString TBaseQArtikel::Get_MENGENEINHEIT() const { return GetFieldText(FFldMENGENEINHEIT, "MENGENEINHEIT"); }
void TBaseQArtikel::Set_MENGENEINHEIT(const QString &value)
{
    SetFieldText(FFldMENGENEINHEIT, "MENGENEINHEIT", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_PREISEINHEIT() const { return GetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT"); }
void TBaseQArtikel::Set_PREISEINHEIT(const TBcd &value)
{
    // A price unit of zero is accepted, so a unit price worked out from EKPREIS or VK1 needs a
    // check before the division. At a price of 50 and a unit of 100, one piece costs 0.50.
    SetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_BCD_PREISEINHEIT() const { return GetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT"); }
void TBaseQArtikel::Set_BCD_PREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldPREISEINHEIT, "PREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_EKPREIS() const { return GetFieldBcd(FFldEKPREIS, "EKPREIS"); }
// As a plain write this leaves EKLETZTER and EKMITTEL below unchanged. Code that records a
// purchase decides for itself which of the three to move.
void TBaseQArtikel::Set_EKPREIS(const TBcd &value) { SetFieldBcd(FFldEKPREIS, "EKPREIS", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_EKPREIS() const { return GetFieldBcd(FFldEKPREIS, "EKPREIS"); }
void TBaseQArtikel::Set_BCD_EKPREIS(const TBcd &value) { SetFieldBcd(FFldEKPREIS, "EKPREIS", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_EKLETZTER() const { return GetFieldBcd(FFldEKLETZTER, "EKLETZTER"); }
void TBaseQArtikel::Set_EKLETZTER(const TBcd &value) { SetFieldBcd(FFldEKLETZTER, "EKLETZTER", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_EKLETZTER() const { return GetFieldBcd(FFldEKLETZTER, "EKLETZTER"); }
void TBaseQArtikel::Set_BCD_EKLETZTER(const TBcd &value)
{
    SetFieldBcd(FFldEKLETZTER, "EKLETZTER", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_EKMITTEL() const { return GetFieldBcd(FFldEKMITTEL, "EKMITTEL"); }
void TBaseQArtikel::Set_EKMITTEL(const TBcd &value) { SetFieldBcd(FFldEKMITTEL, "EKMITTEL", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_EKMITTEL() const { return GetFieldBcd(FFldEKMITTEL, "EKMITTEL"); }
void TBaseQArtikel::Set_BCD_EKMITTEL(const TBcd &value) { SetFieldBcd(FFldEKMITTEL, "EKMITTEL", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_VK1BRUTTO() const { return GetFieldBcd(FFldVK1BRUTTO, "VK1BRUTTO"); }
// The gross price comes before the net price here and is written independently of it. Whoever
// changes VK1 has to work out and store the new VK1BRUTTO.
void TBaseQArtikel::Set_VK1BRUTTO(const TBcd &value) { SetFieldBcd(FFldVK1BRUTTO, "VK1BRUTTO", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_VK1BRUTTO() const { return GetFieldBcd(FFldVK1BRUTTO, "VK1BRUTTO"); }
void TBaseQArtikel::Set_BCD_VK1BRUTTO(const TBcd &value)
{
    SetFieldBcd(FFldVK1BRUTTO, "VK1BRUTTO", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_VK1() const { return GetFieldBcd(FFldVK1, "VK1"); }
// The base price keeps an empty value, in contrast to VK2 on the lines that follow. Both setters
// of VK1 agree on this.
void TBaseQArtikel::Set_VK1(const TBcd &value) { SetFieldBcd(FFldVK1, "VK1", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_VK1() const { return GetFieldBcd(FFldVK1, "VK1"); }
void TBaseQArtikel::Set_BCD_VK1(const TBcd &value) { SetFieldBcd(FFldVK1, "VK1", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_VK2() const { return GetFieldBcd(FFldVK2, "VK2"); }
// From here on the higher prices ask for NULL when empty. The rule has to agree with TBaseArtikel,
// or the same article would be stored differently depending on the class used to edit it.
void TBaseQArtikel::Set_VK2(const TBcd &value) { SetFieldBcd(FFldVK2, "VK2", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_VK2() const { return GetFieldBcd(FFldVK2, "VK2"); }
void TBaseQArtikel::Set_BCD_VK2(const TBcd &value) { SetFieldBcd(FFldVK2, "VK2", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_VK3() const { return GetFieldBcd(FFldVK3, "VK3"); }
void TBaseQArtikel::Set_VK3(const TBcd &value) { SetFieldBcd(FFldVK3, "VK3", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_VK3() const { return GetFieldBcd(FFldVK3, "VK3"); }
void TBaseQArtikel::Set_BCD_VK3(const TBcd &value) { SetFieldBcd(FFldVK3, "VK3", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_VK4() const { return GetFieldBcd(FFldVK4, "VK4"); }
void TBaseQArtikel::Set_VK4(const TBcd &value) { SetFieldBcd(FFldVK4, "VK4", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_VK4() const { return GetFieldBcd(FFldVK4, "VK4"); }
void TBaseQArtikel::Set_BCD_VK4(const TBcd &value) { SetFieldBcd(FFldVK4, "VK4", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_VK2ABMENGE() const { return GetFieldBcd(FFldVK2ABMENGE, "VK2ABMENGE"); }
void TBaseQArtikel::Set_VK2ABMENGE(const TBcd &value)
{
    // In this class the thresholds follow their prices in rising order, 2 to 4, while TBaseArtikel
    // lists them in falling order. The rule is the same in both.
    SetFieldBcd(FFldVK2ABMENGE, "VK2ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_BCD_VK2ABMENGE() const { return GetFieldBcd(FFldVK2ABMENGE, "VK2ABMENGE"); }
void TBaseQArtikel::Set_BCD_VK2ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK2ABMENGE, "VK2ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_VK3ABMENGE() const { return GetFieldBcd(FFldVK3ABMENGE, "VK3ABMENGE"); }
void TBaseQArtikel::Set_VK3ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK3ABMENGE, "VK3ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_BCD_VK3ABMENGE() const { return GetFieldBcd(FFldVK3ABMENGE, "VK3ABMENGE"); }
void TBaseQArtikel::Set_BCD_VK3ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK3ABMENGE, "VK3ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_VK4ABMENGE() const { return GetFieldBcd(FFldVK4ABMENGE, "VK4ABMENGE"); }
void TBaseQArtikel::Set_VK4ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK4ABMENGE, "VK4ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_BCD_VK4ABMENGE() const { return GetFieldBcd(FFldVK4ABMENGE, "VK4ABMENGE"); }
void TBaseQArtikel::Set_BCD_VK4ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK4ABMENGE, "VK4ABMENGE", value, NullIfEmpty);
}
QString TBaseQArtikel::Get_STEUERSATZ() const { return GetFieldText(FFldSTEUERSATZ, "STEUERSATZ"); }
void TBaseQArtikel::Set_STEUERSATZ(const QString &value)
{
    // Text again and not a decimal, as in TBaseArtikel, so the two classes can exchange the value
    // without conversion.
    SetFieldText(FFldSTEUERSATZ, "STEUERSATZ", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_BESTAND() const { return GetFieldBcd(FFldBESTAND, "BESTAND"); }
// Sets the article's stock figure. The stock per storage place is kept in the class
// TBaseLagerBestand and does not move with it.
void TBaseQArtikel::Set_BESTAND(const TBcd &value) { SetFieldBcd(FFldBESTAND, "BESTAND", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_BESTAND() const { return GetFieldBcd(FFldBESTAND, "BESTAND"); }
void TBaseQArtikel::Set_BCD_BESTAND(const TBcd &value) { SetFieldBcd(FFldBESTAND, "BESTAND", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BESTANDMINDEST() const { return GetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST"); }
void TBaseQArtikel::Set_BESTANDMINDEST(const TBcd &value)
{
    SetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_BCD_BESTANDMINDEST() const { return GetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST"); }
void TBaseQArtikel::Set_BCD_BESTANDMINDEST(const TBcd &value)
{
    SetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST", value, KeepEmpty);
}
bool TBaseQArtikel::Get_BESTANDFUEHREN() const { return GetFieldJN(FFldBESTANDFUEHREN, "BESTANDFUEHREN"); }
// Sits between the stock figures but does not act on them: BESTAND and BESTANDMINDEST keep their
// values when stock keeping is switched off.
void TBaseQArtikel::Set_BESTANDFUEHREN(bool value) { SetFieldJN(FFldBESTANDFUEHREN, "BESTANDFUEHREN", value); }
QDateTime TBaseQArtikel::Get_BESTANDDATUM() const { return GetFieldDateTime(FFldBESTANDDATUM, "BESTANDDATUM"); }
void TBaseQArtikel::Set_BESTANDDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldBESTANDDATUM, "BESTANDDATUM", value);
}
int TBaseQArtikel::Get_LETZTEBESTELLUNGLFDNR() const
{
    return GetFieldInteger(FFldLETZTEBESTELLUNGLFDNR, "LETZTEBESTELLUNGLFDNR");
}
void TBaseQArtikel::Set_LETZTEBESTELLUNGLFDNR(int value)
{
    // NullIfEmpty as in TBaseArtikel. The readable order number LETZTEBESTELLUNGNR is not a column
    // of this class, so this reference is the way to find the last order.
    SetFieldInteger(FFldLETZTEBESTELLUNGLFDNR, "LETZTEBESTELLUNGLFDNR", value, NullIfEmpty);
}
QDateTime TBaseQArtikel::Get_LETZTERVERKAUF() const { return GetFieldDateTime(FFldLETZTERVERKAUF, "LETZTERVERKAUF"); }
void TBaseQArtikel::Set_LETZTERVERKAUF(const QDateTime &value)
{
    // A sale does not reach this column through the UMSATZ setters; the date needs its own call.
    SetFieldDateTime(FFldLETZTERVERKAUF, "LETZTERVERKAUF", value);
}
TBcd TBaseQArtikel::Get_BESTELLMENGE() const { return GetFieldBcd(FFldBESTELLMENGE, "BESTELLMENGE"); }
void TBaseQArtikel::Set_BESTELLMENGE(const TBcd &value)
{
    SetFieldBcd(FFldBESTELLMENGE, "BESTELLMENGE", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_BCD_BESTELLMENGE() const { return GetFieldBcd(FFldBESTELLMENGE, "BESTELLMENGE"); }
void TBaseQArtikel::Set_BCD_BESTELLMENGE(const TBcd &value)
{
    SetFieldBcd(FFldBESTELLMENGE, "BESTELLMENGE", value, KeepEmpty);
}
QString TBaseQArtikel::Get_RABATTGRUPPE() const { return GetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE"); }
void TBaseQArtikel::Set_RABATTGRUPPE(const QString &value)
{
    // Free text with KeepEmpty. An article outside any discount group is therefore marked by an
    // empty string, and a search for NULL alone would miss it.
    SetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE", value, KeepEmpty);
}
int TBaseQArtikel::Get_LIEFERANTLFDNR() const { return GetFieldInteger(FFldLIEFERANTLFDNR, "LIEFERANTLFDNR"); }
void TBaseQArtikel::Set_LIEFERANTLFDNR(int value)
{
    // The nullable supplier reference. Removing the supplier does not empty LIEFERANTARTIKELNR,
    // which would then still carry the former supplier's number.
    SetFieldInteger(FFldLIEFERANTLFDNR, "LIEFERANTLFDNR", value, NullIfEmpty);
}
QString TBaseQArtikel::Get_LIEFERANTARTIKELNR() const
{
    return GetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR");
}
void TBaseQArtikel::Set_LIEFERANTARTIKELNR(const QString &value)
{
    SetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_GEWICHT() const { return GetFieldBcd(FFldGEWICHT, "GEWICHT"); }
// The weight is passed on as a bare number, with no unit attached and no check for negative
// values. Callers have to agree on the unit among themselves.
void TBaseQArtikel::Set_GEWICHT(const TBcd &value) { SetFieldBcd(FFldGEWICHT, "GEWICHT", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_GEWICHT() const { return GetFieldBcd(FFldGEWICHT, "GEWICHT"); }
void TBaseQArtikel::Set_BCD_GEWICHT(const TBcd &value) { SetFieldBcd(FFldGEWICHT, "GEWICHT", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_PROVISION() const { return GetFieldBcd(FFldPROVISION, "PROVISION"); }
void TBaseQArtikel::Set_PROVISION(const TBcd &value) { SetFieldBcd(FFldPROVISION, "PROVISION", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_PROVISION() const { return GetFieldBcd(FFldPROVISION, "PROVISION"); }
void TBaseQArtikel::Set_BCD_PROVISION(const TBcd &value)
{
    SetFieldBcd(FFldPROVISION, "PROVISION", value, KeepEmpty);
}
bool TBaseQArtikel::Get_PROVISIONMOEGLICH() const { return GetFieldJN(FFldPROVISIONMOEGLICH, "PROVISIONMOEGLICH"); }
void TBaseQArtikel::Set_PROVISIONMOEGLICH(bool value)
{
    // Allowing or forbidding commission leaves the figure in PROVISION as it is, so it is
    // available again when the flag is turned back on.
    SetFieldJN(FFldPROVISIONMOEGLICH, "PROVISIONMOEGLICH", value);
}
QString TBaseQArtikel::Get_FREIFELD1() const { return GetFieldText(FFldFREIFELD1, "FREIFELD1"); }
void TBaseQArtikel::Set_FREIFELD1(const QString &value)
{
    // FREIFELD1 to FREIFELD6 run in rising order here, and FREIFELD7 follows much later beside
    // SUCHARTIKELNR. TBaseArtikel spreads them differently, so search by name when comparing.
    SetFieldText(FFldFREIFELD1, "FREIFELD1", value, KeepEmpty);
}
QString TBaseQArtikel::Get_FREIFELD2() const { return GetFieldText(FFldFREIFELD2, "FREIFELD2"); }
void TBaseQArtikel::Set_FREIFELD2(const QString &value)
{
    SetFieldText(FFldFREIFELD2, "FREIFELD2", value, KeepEmpty);
}
QString TBaseQArtikel::Get_FREIFELD3() const { return GetFieldText(FFldFREIFELD3, "FREIFELD3"); }
void TBaseQArtikel::Set_FREIFELD3(const QString &value)
{
    SetFieldText(FFldFREIFELD3, "FREIFELD3", value, KeepEmpty);
}
QString TBaseQArtikel::Get_FREIFELD4() const { return GetFieldText(FFldFREIFELD4, "FREIFELD4"); }
void TBaseQArtikel::Set_FREIFELD4(const QString &value)
{
    SetFieldText(FFldFREIFELD4, "FREIFELD4", value, KeepEmpty);
}
QString TBaseQArtikel::Get_FREIFELD5() const { return GetFieldText(FFldFREIFELD5, "FREIFELD5"); }
void TBaseQArtikel::Set_FREIFELD5(const QString &value)
{
    SetFieldText(FFldFREIFELD5, "FREIFELD5", value, KeepEmpty);
}
QString TBaseQArtikel::Get_FREIFELD6() const { return GetFieldText(FFldFREIFELD6, "FREIFELD6"); }
void TBaseQArtikel::Set_FREIFELD6(const QString &value)
{
    SetFieldText(FFldFREIFELD6, "FREIFELD6", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_UMSATZ() const { return GetFieldBcd(FFldUMSATZ, "UMSATZ"); }
void TBaseQArtikel::Set_UMSATZ(const TBcd &value) { SetFieldBcd(FFldUMSATZ, "UMSATZ", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_UMSATZ() const { return GetFieldBcd(FFldUMSATZ, "UMSATZ"); }
void TBaseQArtikel::Set_BCD_UMSATZ(const TBcd &value) { SetFieldBcd(FFldUMSATZ, "UMSATZ", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_UMSATZMENGE() const { return GetFieldBcd(FFldUMSATZMENGE, "UMSATZMENGE"); }
void TBaseQArtikel::Set_UMSATZMENGE(const TBcd &value)
{
    // The quantity twin of UMSATZ. An average selling price would be UMSATZ divided by this, which
    // needs a guard while the quantity is still zero.
    SetFieldBcd(FFldUMSATZMENGE, "UMSATZMENGE", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_BCD_UMSATZMENGE() const { return GetFieldBcd(FFldUMSATZMENGE, "UMSATZMENGE"); }
void TBaseQArtikel::Set_BCD_UMSATZMENGE(const TBcd &value)
{
    SetFieldBcd(FFldUMSATZMENGE, "UMSATZMENGE", value, KeepEmpty);
}
bool TBaseQArtikel::Get_UMSATZFUEHREN() const { return GetFieldJN(FFldUMSATZFUEHREN, "UMSATZFUEHREN"); }
void TBaseQArtikel::Set_UMSATZFUEHREN(bool value) { SetFieldJN(FFldUMSATZFUEHREN, "UMSATZFUEHREN", value); }
QString TBaseQArtikel::Get_KTOVERWENDEN() const { return GetFieldText(FFldKTOVERWENDEN, "KTOVERWENDEN"); }
void TBaseQArtikel::Set_KTOVERWENDEN(const QString &value)
{
    // Text here too, so callers compare strings and not bools.
    SetFieldText(FFldKTOVERWENDEN, "KTOVERWENDEN", value, KeepEmpty);
}
QString TBaseQArtikel::Get_ERLOESKTO() const { return GetFieldText(FFldERLOESKTO, "ERLOESKTO"); }
void TBaseQArtikel::Set_ERLOESKTO(const QString &value)
{
    SetFieldText(FFldERLOESKTO, "ERLOESKTO", value, KeepEmpty);
}
QString TBaseQArtikel::Get_ERLOESEGMITID() const { return GetFieldText(FFldERLOESEGMITID, "ERLOESEGMITID"); }
void TBaseQArtikel::Set_ERLOESEGMITID(const QString &value)
{
    // The accounts appear as KTO, EGMITID, EGOHNEID, AUSLAND in this class and in the reverse
    // order in TBaseArtikel. A block copied across by position would link accounts to the wrong
    // members.
    SetFieldText(FFldERLOESEGMITID, "ERLOESEGMITID", value, KeepEmpty);
}
QString TBaseQArtikel::Get_ERLOESEGOHNEID() const { return GetFieldText(FFldERLOESEGOHNEID, "ERLOESEGOHNEID"); }
void TBaseQArtikel::Set_ERLOESEGOHNEID(const QString &value)
{
    SetFieldText(FFldERLOESEGOHNEID, "ERLOESEGOHNEID", value, KeepEmpty);
}
QString TBaseQArtikel::Get_ERLOESAUSLAND() const { return GetFieldText(FFldERLOESAUSLAND, "ERLOESAUSLAND"); }
void TBaseQArtikel::Set_ERLOESAUSLAND(const QString &value)
{
    SetFieldText(FFldERLOESAUSLAND, "ERLOESAUSLAND", value, KeepEmpty);
}
QString TBaseQArtikel::Get_EKKTO() const { return GetFieldText(FFldEKKTO, "EKKTO"); }
void TBaseQArtikel::Set_EKKTO(const QString &value) { SetFieldText(FFldEKKTO, "EKKTO", value, KeepEmpty); }
QString TBaseQArtikel::Get_EKEGMITID() const { return GetFieldText(FFldEKEGMITID, "EKEGMITID"); }
void TBaseQArtikel::Set_EKEGMITID(const QString &value)
{
    SetFieldText(FFldEKEGMITID, "EKEGMITID", value, KeepEmpty);
}
QString TBaseQArtikel::Get_EKEGOHNEID() const { return GetFieldText(FFldEKEGOHNEID, "EKEGOHNEID"); }
void TBaseQArtikel::Set_EKEGOHNEID(const QString &value)
{
    SetFieldText(FFldEKEGOHNEID, "EKEGOHNEID", value, KeepEmpty);
}
QString TBaseQArtikel::Get_EKAUSLAND() const { return GetFieldText(FFldEKAUSLAND, "EKAUSLAND"); }
void TBaseQArtikel::Set_EKAUSLAND(const QString &value)
{
    SetFieldText(FFldEKAUSLAND, "EKAUSLAND", value, KeepEmpty);
}
bool TBaseQArtikel::Get_PASSIVERARTIKEL() const { return GetFieldJN(FFldPASSIVERARTIKEL, "PASSIVERARTIKEL"); }
void TBaseQArtikel::Set_PASSIVERARTIKEL(bool value) { SetFieldJN(FFldPASSIVERARTIKEL, "PASSIVERARTIKEL", value); }
QString TBaseQArtikel::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
void TBaseQArtikel::Set_BEMERKUNG(const QString &value)
{
    SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty);
}
QByteArray TBaseQArtikel::Get_BILD() const { return GetFieldBlob(FFldBILD, "BILD"); }
// The bytes go to the helper in one piece and in whatever image format the caller has. No decoding
// takes place, so data that is not a picture is noticed only when it is displayed.
void TBaseQArtikel::Set_BILD(const QByteArray &value) { SetFieldBlob(FFldBILD, "BILD", value); }
int TBaseQArtikel::Get_BILDANZEIGE() const { return GetFieldInteger(FFldBILDANZEIGE, "BILDANZEIGE"); }
// An int with KeepEmpty, so zero is a value like any other. Do not replace it by a JN flag on
// account of its name alone.
void TBaseQArtikel::Set_BILDANZEIGE(int value) { SetFieldInteger(FFldBILDANZEIGE, "BILDANZEIGE", value, KeepEmpty); }
bool TBaseQArtikel::Get_STUECKLISTE() const { return GetFieldJN(FFldSTUECKLISTE, "STUECKLISTE"); }
void TBaseQArtikel::Set_STUECKLISTE(bool value) { SetFieldJN(FFldSTUECKLISTE, "STUECKLISTE", value); }
bool TBaseQArtikel::Get_HAUPTARTIKELUEBERNEHMEN() const
{
    return GetFieldJN(FFldHAUPTARTIKELUEBERNEHMEN, "HAUPTARTIKELUEBERNEHMEN");
}
void TBaseQArtikel::Set_HAUPTARTIKELUEBERNEHMEN(bool value)
{
    // The six flags from here to STUECKLISTEPREISEUEBERN and beyond are stored separately. No
    // order of calls is needed among them, since none reads another.
    SetFieldJN(FFldHAUPTARTIKELUEBERNEHMEN, "HAUPTARTIKELUEBERNEHMEN", value);
}
bool TBaseQArtikel::Get_STUECKLISTEUEBERNEHMEN() const
{
    return GetFieldJN(FFldSTUECKLISTEUEBERNEHMEN, "STUECKLISTEUEBERNEHMEN");
}
void TBaseQArtikel::Set_STUECKLISTEUEBERNEHMEN(bool value)
{
    SetFieldJN(FFldSTUECKLISTEUEBERNEHMEN, "STUECKLISTEUEBERNEHMEN", value);
}
bool TBaseQArtikel::Get_STUECKLISTEBUCHEN() const { return GetFieldJN(FFldSTUECKLISTEBUCHEN, "STUECKLISTEBUCHEN"); }
void TBaseQArtikel::Set_STUECKLISTEBUCHEN(bool value)
{
    SetFieldJN(FFldSTUECKLISTEBUCHEN, "STUECKLISTEBUCHEN", value);
}
bool TBaseQArtikel::Get_HAUPTARTIKELPREISEUEBERN() const
{
    // HAUPTARTIKELPREISEUEBERN and STUECKLISTEPREISEUEBERN are both plain bools that can be true
    // at once. Code reading them has to decide what such a combination means.
    return GetFieldJN(FFldHAUPTARTIKELPREISEUEBERN, "HAUPTARTIKELPREISEUEBERN");
}
void TBaseQArtikel::Set_HAUPTARTIKELPREISEUEBERN(bool value)
{
    SetFieldJN(FFldHAUPTARTIKELPREISEUEBERN, "HAUPTARTIKELPREISEUEBERN", value);
}
bool TBaseQArtikel::Get_STUECKLISTEPREISEUEBERN() const
{
    return GetFieldJN(FFldSTUECKLISTEPREISEUEBERN, "STUECKLISTEPREISEUEBERN");
}
void TBaseQArtikel::Set_STUECKLISTEPREISEUEBERN(bool value)
{
    SetFieldJN(FFldSTUECKLISTEPREISEUEBERN, "STUECKLISTEPREISEUEBERN", value);
}
bool TBaseQArtikel::Get_STUECKLISTEEKUEBERN() const
{
    return GetFieldJN(FFldSTUECKLISTEEKUEBERN, "STUECKLISTEEKUEBERN");
}
void TBaseQArtikel::Set_STUECKLISTEEKUEBERN(bool value)
{
    // The EK, VK and GEWICHT flags narrow down what is taken over, but they are not tied to
    // STUECKLISTEUEBERNEHMEN: switching that off leaves these three as they were.
    SetFieldJN(FFldSTUECKLISTEEKUEBERN, "STUECKLISTEEKUEBERN", value);
}
bool TBaseQArtikel::Get_STUECKLISTEVKUEBERN() const
{
    return GetFieldJN(FFldSTUECKLISTEVKUEBERN, "STUECKLISTEVKUEBERN");
}
void TBaseQArtikel::Set_STUECKLISTEVKUEBERN(bool value)
{
    SetFieldJN(FFldSTUECKLISTEVKUEBERN, "STUECKLISTEVKUEBERN", value);
}
bool TBaseQArtikel::Get_STUECKLISTEGEWICHTUEBERN() const
{
    return GetFieldJN(FFldSTUECKLISTEGEWICHTUEBERN, "STUECKLISTEGEWICHTUEBERN");
}
void TBaseQArtikel::Set_STUECKLISTEGEWICHTUEBERN(bool value)
{
    SetFieldJN(FFldSTUECKLISTEGEWICHTUEBERN, "STUECKLISTEGEWICHTUEBERN", value);
}
int TBaseQArtikel::Get_LAGERLFDNR() const { return GetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR"); }
// This is the article's storage place. LGRLFDNR and LAGER are not in this class, so the name of
// the place has to be looked up with this number.
void TBaseQArtikel::Set_LAGERLFDNR(int value) { SetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_RESERVIERT() const { return GetFieldBcd(FFldRESERVIERT, "RESERVIERT"); }
// A new total, as with BESTAND. Two users who each read 3, add 1 and write 4 would lose one
// reservation, so the reading and the writing belong in one transaction.
void TBaseQArtikel::Set_RESERVIERT(const TBcd &value) { SetFieldBcd(FFldRESERVIERT, "RESERVIERT", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_RESERVIERT() const { return GetFieldBcd(FFldRESERVIERT, "RESERVIERT"); }
void TBaseQArtikel::Set_BCD_RESERVIERT(const TBcd &value)
{
    SetFieldBcd(FFldRESERVIERT, "RESERVIERT", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_BESTELLT() const { return GetFieldBcd(FFldBESTELLT, "BESTELLT"); }
void TBaseQArtikel::Set_BESTELLT(const TBcd &value) { SetFieldBcd(FFldBESTELLT, "BESTELLT", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_BESTELLT() const { return GetFieldBcd(FFldBESTELLT, "BESTELLT"); }
void TBaseQArtikel::Set_BCD_BESTELLT(const TBcd &value) { SetFieldBcd(FFldBESTELLT, "BESTELLT", value, KeepEmpty); }
bool TBaseQArtikel::Get_SERIENNRAKTIV() const { return GetFieldJN(FFldSERIENNRAKTIV, "SERIENNRAKTIV"); }
void TBaseQArtikel::Set_SERIENNRAKTIV(bool value) { SetFieldJN(FFldSERIENNRAKTIV, "SERIENNRAKTIV", value); }
int TBaseQArtikel::Get_GARANTIEVERKAUFMONATE() const
{
    return GetFieldInteger(FFldGARANTIEVERKAUFMONATE, "GARANTIEVERKAUFMONATE");
}
void TBaseQArtikel::Set_GARANTIEVERKAUFMONATE(int value)
{
    // Held in months, going by the plain number the caller passes; no date is worked out from it.
    // The dates for single pieces are kept in TBaseArtsernr.
    SetFieldInteger(FFldGARANTIEVERKAUFMONATE, "GARANTIEVERKAUFMONATE", value, KeepEmpty);
}
int TBaseQArtikel::Get_GARANTIEEINKAUFMONATE() const
{
    return GetFieldInteger(FFldGARANTIEEINKAUFMONATE, "GARANTIEEINKAUFMONATE");
}
void TBaseQArtikel::Set_GARANTIEEINKAUFMONATE(int value)
{
    SetFieldInteger(FFldGARANTIEEINKAUFMONATE, "GARANTIEEINKAUFMONATE", value, KeepEmpty);
}
int TBaseQArtikel::Get_KUNDENGRUPPELFDNR() const
{
    return GetFieldInteger(FFldKUNDENGRUPPELFDNR, "KUNDENGRUPPELFDNR");
}
void TBaseQArtikel::Set_KUNDENGRUPPELFDNR(int value)
{
    // NullIfEmpty, as with the other references of this class: GRUPPELFDNR, LETZTEBESTELLUNGLFDNR,
    // LIEFERANTLFDNR and LAGERLFDNR. Keep a new reference column in line with these.
    SetFieldInteger(FFldKUNDENGRUPPELFDNR, "KUNDENGRUPPELFDNR", value, NullIfEmpty);
}
bool TBaseQArtikel::Get_SHOPARTIKEL() const { return GetFieldJN(FFldSHOPARTIKEL, "SHOPARTIKEL"); }
// Taking an article out of the shop by this flag does not set SHOPREMOVE or SHOPREMOVED. The three
// flags are written one at a time.
void TBaseQArtikel::Set_SHOPARTIKEL(bool value) { SetFieldJN(FFldSHOPARTIKEL, "SHOPARTIKEL", value); }
QDateTime TBaseQArtikel::Get_VKGEAENDERTAM() const { return GetFieldDateTime(FFldVKGEAENDERTAM, "VKGEAENDERTAM"); }
void TBaseQArtikel::Set_VKGEAENDERTAM(const QDateTime &value)
{
    // A separate date for price changes, to be stamped by the caller. Writing several prices in a
    // row needs just one call here at the end.
    SetFieldDateTime(FFldVKGEAENDERTAM, "VKGEAENDERTAM", value);
}
QString TBaseQArtikel::Get_MARK() const { return GetFieldText(FFldMARK, "MARK"); }
// Here MARK is the sole marking column, as the MARK group of TBaseArtikel is not part of this
// class. It is text, so test it as a string.
void TBaseQArtikel::Set_MARK(const QString &value) { SetFieldText(FFldMARK, "MARK", value, KeepEmpty); }
bool TBaseQArtikel::Get_SKONTIERBAR() const { return GetFieldJN(FFldSKONTIERBAR, "SKONTIERBAR"); }
void TBaseQArtikel::Set_SKONTIERBAR(bool value) { SetFieldJN(FFldSKONTIERBAR, "SKONTIERBAR", value); }
QString TBaseQArtikel::Get_SERNRGENMASKE() const { return GetFieldText(FFldSERNRGENMASKE, "SERNRGENMASKE"); }
void TBaseQArtikel::Set_SERNRGENMASKE(const QString &value)
{
    // The mask may turn into NULL while the start value and the step below keep theirs, the same
    // mixture as in TBaseArtikel.
    SetFieldText(FFldSERNRGENMASKE, "SERNRGENMASKE", value, NullIfEmpty);
}
int TBaseQArtikel::Get_SERNRGENSTART() const { return GetFieldInteger(FFldSERNRGENSTART, "SERNRGENSTART"); }
void TBaseQArtikel::Set_SERNRGENSTART(int value)
{
    // The start value is an int, so numbering through this column ends at 2147483647. Longer
    // serial numbers have to get their remaining digits from the mask.
    SetFieldInteger(FFldSERNRGENSTART, "SERNRGENSTART", value, KeepEmpty);
}
int TBaseQArtikel::Get_SERNRGENSTEP() const { return GetFieldInteger(FFldSERNRGENSTEP, "SERNRGENSTEP"); }
void TBaseQArtikel::Set_SERNRGENSTEP(int value)
{
    SetFieldInteger(FFldSERNRGENSTEP, "SERNRGENSTEP", value, KeepEmpty);
}
QString TBaseQArtikel::Get_EAN() const { return GetFieldText(FFldEAN, "EAN"); }
// Holds one code on the article itself. Further codes for the same article fit into TBaseArtEAN,
// which pairs a code with an article number.
void TBaseQArtikel::Set_EAN(const QString &value) { SetFieldText(FFldEAN, "EAN", value, KeepEmpty); }
QString TBaseQArtikel::Get_SHOPID() const { return GetFieldText(FFldSHOPID, "SHOPID"); }
// Text with KeepEmpty, so an article not yet known to the shop has an empty string here and not
// NULL.
void TBaseQArtikel::Set_SHOPID(const QString &value) { SetFieldText(FFldSHOPID, "SHOPID", value, KeepEmpty); }
QDateTime TBaseQArtikel::Get_VORLAGEAM() const { return GetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM"); }
// A date-time without an empty rule, next to a person column that has one. An invalid date goes
// through the helper's own treatment, an empty name becomes NULL.
void TBaseQArtikel::Set_VORLAGEAM(const QDateTime &value) { SetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM", value); }
QString TBaseQArtikel::Get_VORLAGEFUER() const { return GetFieldText(FFldVORLAGEFUER, "VORLAGEFUER"); }
void TBaseQArtikel::Set_VORLAGEFUER(const QString &value)
{
    SetFieldText(FFldVORLAGEFUER, "VORLAGEFUER", value, NullIfEmpty);
}
QString TBaseQArtikel::Get_FREIFELD7() const { return GetFieldText(FFldFREIFELD7, "FREIFELD7"); }
void TBaseQArtikel::Set_FREIFELD7(const QString &value)
{
    SetFieldText(FFldFREIFELD7, "FREIFELD7", value, KeepEmpty);
}
QString TBaseQArtikel::Get_SUCHARTIKELNR() const { return GetFieldText(FFldSUCHARTIKELNR, "SUCHARTIKELNR"); }
void TBaseQArtikel::Set_SUCHARTIKELNR(const QString &value)
{
    // Stored separately from ARTIKELNR and not normalised here: spaces, dashes and upper or lower
    // case stay as the caller wrote them.
    SetFieldText(FFldSUCHARTIKELNR, "SUCHARTIKELNR", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_VK5() const { return GetFieldBcd(FFldVK5, "VK5"); }
// The second block of prices, with the rule of the first. Checks that go through the price steps
// have to visit VK2 to VK4 above and these four.
void TBaseQArtikel::Set_VK5(const TBcd &value) { SetFieldBcd(FFldVK5, "VK5", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_VK5() const { return GetFieldBcd(FFldVK5, "VK5"); }
void TBaseQArtikel::Set_BCD_VK5(const TBcd &value) { SetFieldBcd(FFldVK5, "VK5", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_VK6() const { return GetFieldBcd(FFldVK6, "VK6"); }
void TBaseQArtikel::Set_VK6(const TBcd &value) { SetFieldBcd(FFldVK6, "VK6", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_VK6() const { return GetFieldBcd(FFldVK6, "VK6"); }
void TBaseQArtikel::Set_BCD_VK6(const TBcd &value) { SetFieldBcd(FFldVK6, "VK6", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_VK7() const { return GetFieldBcd(FFldVK7, "VK7"); }
void TBaseQArtikel::Set_VK7(const TBcd &value) { SetFieldBcd(FFldVK7, "VK7", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_VK7() const { return GetFieldBcd(FFldVK7, "VK7"); }
void TBaseQArtikel::Set_BCD_VK7(const TBcd &value) { SetFieldBcd(FFldVK7, "VK7", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_VK8() const { return GetFieldBcd(FFldVK8, "VK8"); }
void TBaseQArtikel::Set_VK8(const TBcd &value) { SetFieldBcd(FFldVK8, "VK8", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_VK8() const { return GetFieldBcd(FFldVK8, "VK8"); }
void TBaseQArtikel::Set_BCD_VK8(const TBcd &value) { SetFieldBcd(FFldVK8, "VK8", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_VK5ABMENGE() const { return GetFieldBcd(FFldVK5ABMENGE, "VK5ABMENGE"); }
void TBaseQArtikel::Set_VK5ABMENGE(const TBcd &value)
{
    // The threshold for VK5. An empty one is to become NULL, so comparisons in SQL need IS NULL,
    // because a test such as quantity >= NULL is never true.
    SetFieldBcd(FFldVK5ABMENGE, "VK5ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_BCD_VK5ABMENGE() const { return GetFieldBcd(FFldVK5ABMENGE, "VK5ABMENGE"); }
void TBaseQArtikel::Set_BCD_VK5ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK5ABMENGE, "VK5ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_VK6ABMENGE() const { return GetFieldBcd(FFldVK6ABMENGE, "VK6ABMENGE"); }
void TBaseQArtikel::Set_VK6ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK6ABMENGE, "VK6ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_BCD_VK6ABMENGE() const { return GetFieldBcd(FFldVK6ABMENGE, "VK6ABMENGE"); }
void TBaseQArtikel::Set_BCD_VK6ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK6ABMENGE, "VK6ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_VK7ABMENGE() const { return GetFieldBcd(FFldVK7ABMENGE, "VK7ABMENGE"); }
void TBaseQArtikel::Set_VK7ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK7ABMENGE, "VK7ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_BCD_VK7ABMENGE() const { return GetFieldBcd(FFldVK7ABMENGE, "VK7ABMENGE"); }
void TBaseQArtikel::Set_BCD_VK7ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK7ABMENGE, "VK7ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_VK8ABMENGE() const { return GetFieldBcd(FFldVK8ABMENGE, "VK8ABMENGE"); }
void TBaseQArtikel::Set_VK8ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK8ABMENGE, "VK8ABMENGE", value, NullIfEmpty);
}
TBcd TBaseQArtikel::Get_BCD_VK8ABMENGE() const { return GetFieldBcd(FFldVK8ABMENGE, "VK8ABMENGE"); }
void TBaseQArtikel::Set_BCD_VK8ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldVK8ABMENGE, "VK8ABMENGE", value, NullIfEmpty);
}
QString TBaseQArtikel::Get_ART() const { return GetFieldText(FFldART, "ART"); }
void TBaseQArtikel::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
int TBaseQArtikel::Get_LIEFERZEITTAGE() const { return GetFieldInteger(FFldLIEFERZEITTAGE, "LIEFERZEITTAGE"); }
void TBaseQArtikel::Set_LIEFERZEITTAGE(int value)
{
    // Zero days is a valid entry and stays distinct from a text-only delivery time only if the
    // caller treats it so, as KeepEmpty does not turn it into NULL.
    SetFieldInteger(FFldLIEFERZEITTAGE, "LIEFERZEITTAGE", value, KeepEmpty);
}
QString TBaseQArtikel::Get_LIEFERZEITTEXT() const { return GetFieldText(FFldLIEFERZEITTEXT, "LIEFERZEITTEXT"); }
void TBaseQArtikel::Set_LIEFERZEITTEXT(const QString &value)
{
    SetFieldText(FFldLIEFERZEITTEXT, "LIEFERZEITTEXT", value, KeepEmpty);
}
int TBaseQArtikel::Get_VERPACKUNGSEINHEIT() const
{
    return GetFieldInteger(FFldVERPACKUNGSEINHEIT, "VERPACKUNGSEINHEIT");
}
void TBaseQArtikel::Set_VERPACKUNGSEINHEIT(int value)
{
    // An int like in TBaseArtikel. Rounding an order of 25 up to packs of 10 gives 30, but that
    // sum and the guard against a pack size of zero belong to the caller.
    SetFieldInteger(FFldVERPACKUNGSEINHEIT, "VERPACKUNGSEINHEIT", value, KeepEmpty);
}
QString TBaseQArtikel::Get_BEZEICHNUNG2() const { return GetFieldText(FFldBEZEICHNUNG2, "BEZEICHNUNG2"); }
void TBaseQArtikel::Set_BEZEICHNUNG2(const QString &value)
{
    // The numbered designations are not linked to a language or a line in this code; each is an
    // independent text column.
    SetFieldText(FFldBEZEICHNUNG2, "BEZEICHNUNG2", value, KeepEmpty);
}
QString TBaseQArtikel::Get_BEZEICHNUNG3() const { return GetFieldText(FFldBEZEICHNUNG3, "BEZEICHNUNG3"); }
void TBaseQArtikel::Set_BEZEICHNUNG3(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG3, "BEZEICHNUNG3", value, KeepEmpty);
}
QString TBaseQArtikel::Get_BEZEICHNUNG4() const { return GetFieldText(FFldBEZEICHNUNG4, "BEZEICHNUNG4"); }
void TBaseQArtikel::Set_BEZEICHNUNG4(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG4, "BEZEICHNUNG4", value, KeepEmpty);
}
bool TBaseQArtikel::Get_SHOPREMOVE() const { return GetFieldJN(FFldSHOPREMOVE, "SHOPREMOVE"); }
// Watch the last letter when copying: the line for SHOPREMOVED looks almost the same and writes
// another column.
void TBaseQArtikel::Set_SHOPREMOVE(bool value) { SetFieldJN(FFldSHOPREMOVE, "SHOPREMOVE", value); }
bool TBaseQArtikel::Get_SHOPREMOVED() const { return GetFieldJN(FFldSHOPREMOVED, "SHOPREMOVED"); }
void TBaseQArtikel::Set_SHOPREMOVED(bool value) { SetFieldJN(FFldSHOPREMOVED, "SHOPREMOVED", value); }
QString TBaseQArtikel::Get_SHOPHERSTELLERLINK() const
{
    return GetFieldText(FFldSHOPHERSTELLERLINK, "SHOPHERSTELLERLINK");
}
void TBaseQArtikel::Set_SHOPHERSTELLERLINK(const QString &value)
{
    SetFieldText(FFldSHOPHERSTELLERLINK, "SHOPHERSTELLERLINK", value, KeepEmpty);
}
int TBaseQArtikel::Get_SHOPLIEFERSTATUS() const { return GetFieldInteger(FFldSHOPLIEFERSTATUS, "SHOPLIEFERSTATUS"); }
void TBaseQArtikel::Set_SHOPLIEFERSTATUS(int value)
{
    // No link to BESTAND exists here. A delivery status that should follow the stock has to be set
    // again after the stock changes.
    SetFieldInteger(FFldSHOPLIEFERSTATUS, "SHOPLIEFERSTATUS", value, KeepEmpty);
}
bool TBaseQArtikel::Get_SHOPSTARTSEITE() const { return GetFieldJN(FFldSHOPSTARTSEITE, "SHOPSTARTSEITE"); }
void TBaseQArtikel::Set_SHOPSTARTSEITE(bool value) { SetFieldJN(FFldSHOPSTARTSEITE, "SHOPSTARTSEITE", value); }
QString TBaseQArtikel::Get_SHOPMETATITLE() const { return GetFieldText(FFldSHOPMETATITLE, "SHOPMETATITLE"); }
void TBaseQArtikel::Set_SHOPMETATITLE(const QString &value)
{
    // An empty title stays an empty string. A page generator that wants to fall back on
    // BEZEICHNUNG must test for an empty text and not for NULL.
    SetFieldText(FFldSHOPMETATITLE, "SHOPMETATITLE", value, KeepEmpty);
}
QString TBaseQArtikel::Get_SHOPMETADESCRIPTION() const
{
    return GetFieldText(FFldSHOPMETADESCRIPTION, "SHOPMETADESCRIPTION");
}
void TBaseQArtikel::Set_SHOPMETADESCRIPTION(const QString &value)
{
    SetFieldText(FFldSHOPMETADESCRIPTION, "SHOPMETADESCRIPTION", value, KeepEmpty);
}
QString TBaseQArtikel::Get_SHOPMETATAGS() const { return GetFieldText(FFldSHOPMETATAGS, "SHOPMETATAGS"); }
void TBaseQArtikel::Set_SHOPMETATAGS(const QString &value)
{
    SetFieldText(FFldSHOPMETATAGS, "SHOPMETATAGS", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_clcVERFUEGBAR() const { return GetFieldBcd(FFldclcVERFUEGBAR, "clcVERFUEGBAR"); }
void TBaseQArtikel::Set_clcVERFUEGBAR(const TBcd &value)
{
    // The setter is there so that code which works out the figure can put it into the field. It
    // accepts whatever it is given and does not compare it with BESTAND or RESERVIERT.
    SetFieldBcd(FFldclcVERFUEGBAR, "clcVERFUEGBAR", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_BCD_clcVERFUEGBAR() const { return GetFieldBcd(FFldclcVERFUEGBAR, "clcVERFUEGBAR"); }
void TBaseQArtikel::Set_BCD_clcVERFUEGBAR(const TBcd &value)
{
    SetFieldBcd(FFldclcVERFUEGBAR, "clcVERFUEGBAR", value, KeepEmpty);
}
TBcd TBaseQArtikel::Get_clcPLUS() const { return GetFieldBcd(FFldclcPLUS, "clcPLUS"); }
// As in TBaseArtikel the first clcPLUS keeps empty values, in line with VK1.
void TBaseQArtikel::Set_clcPLUS(const TBcd &value) { SetFieldBcd(FFldclcPLUS, "clcPLUS", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_BCD_clcPLUS() const { return GetFieldBcd(FFldclcPLUS, "clcPLUS"); }
void TBaseQArtikel::Set_BCD_clcPLUS(const TBcd &value) { SetFieldBcd(FFldclcPLUS, "clcPLUS", value, KeepEmpty); }
TBcd TBaseQArtikel::Get_clcPLUS2() const { return GetFieldBcd(FFldclcPLUS2, "clcPLUS2"); }
// The seven columns from here follow the optional prices and may be NULL. A report that adds them
// up has to allow for that.
void TBaseQArtikel::Set_clcPLUS2(const TBcd &value) { SetFieldBcd(FFldclcPLUS2, "clcPLUS2", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_clcPLUS2() const { return GetFieldBcd(FFldclcPLUS2, "clcPLUS2"); }
void TBaseQArtikel::Set_BCD_clcPLUS2(const TBcd &value) { SetFieldBcd(FFldclcPLUS2, "clcPLUS2", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_clcPLUS3() const { return GetFieldBcd(FFldclcPLUS3, "clcPLUS3"); }
void TBaseQArtikel::Set_clcPLUS3(const TBcd &value) { SetFieldBcd(FFldclcPLUS3, "clcPLUS3", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_clcPLUS3() const { return GetFieldBcd(FFldclcPLUS3, "clcPLUS3"); }
void TBaseQArtikel::Set_BCD_clcPLUS3(const TBcd &value) { SetFieldBcd(FFldclcPLUS3, "clcPLUS3", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_clcPLUS4() const { return GetFieldBcd(FFldclcPLUS4, "clcPLUS4"); }
void TBaseQArtikel::Set_clcPLUS4(const TBcd &value) { SetFieldBcd(FFldclcPLUS4, "clcPLUS4", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_clcPLUS4() const { return GetFieldBcd(FFldclcPLUS4, "clcPLUS4"); }
void TBaseQArtikel::Set_BCD_clcPLUS4(const TBcd &value) { SetFieldBcd(FFldclcPLUS4, "clcPLUS4", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_clcPLUS5() const { return GetFieldBcd(FFldclcPLUS5, "clcPLUS5"); }
void TBaseQArtikel::Set_clcPLUS5(const TBcd &value) { SetFieldBcd(FFldclcPLUS5, "clcPLUS5", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_clcPLUS5() const { return GetFieldBcd(FFldclcPLUS5, "clcPLUS5"); }
void TBaseQArtikel::Set_BCD_clcPLUS5(const TBcd &value) { SetFieldBcd(FFldclcPLUS5, "clcPLUS5", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_clcPLUS6() const { return GetFieldBcd(FFldclcPLUS6, "clcPLUS6"); }
void TBaseQArtikel::Set_clcPLUS6(const TBcd &value) { SetFieldBcd(FFldclcPLUS6, "clcPLUS6", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_clcPLUS6() const { return GetFieldBcd(FFldclcPLUS6, "clcPLUS6"); }
void TBaseQArtikel::Set_BCD_clcPLUS6(const TBcd &value) { SetFieldBcd(FFldclcPLUS6, "clcPLUS6", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_clcPLUS7() const { return GetFieldBcd(FFldclcPLUS7, "clcPLUS7"); }
void TBaseQArtikel::Set_clcPLUS7(const TBcd &value) { SetFieldBcd(FFldclcPLUS7, "clcPLUS7", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_clcPLUS7() const { return GetFieldBcd(FFldclcPLUS7, "clcPLUS7"); }
void TBaseQArtikel::Set_BCD_clcPLUS7(const TBcd &value) { SetFieldBcd(FFldclcPLUS7, "clcPLUS7", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_clcPLUS8() const { return GetFieldBcd(FFldclcPLUS8, "clcPLUS8"); }
void TBaseQArtikel::Set_clcPLUS8(const TBcd &value) { SetFieldBcd(FFldclcPLUS8, "clcPLUS8", value, NullIfEmpty); }
TBcd TBaseQArtikel::Get_BCD_clcPLUS8() const { return GetFieldBcd(FFldclcPLUS8, "clcPLUS8"); }
void TBaseQArtikel::Set_BCD_clcPLUS8(const TBcd &value) { SetFieldBcd(FFldclcPLUS8, "clcPLUS8", value, NullIfEmpty); }

// ---- TBaseArtikelpreise -------------------------------------------------------------------------

void TBaseArtikelpreise::CreateFields()
{
    // The 211 entries describe one price row together with the rows it refers to. The first 16 are
    // the price row's own columns, followed by 105 with the prefix ADR, 86 with the prefix ART,
    // and finally LFDNR_1, VERTRETERNR, AGRPLFDNR and AGRPGRUPPE. The prefixes are needed because
    // several parts have columns of the same name, for instance RABATT and ADRRABATT.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"KUNLFRLFDNR", &FFldKUNLFRLFDNR},
        {"ARTIKELLFDNR", &FFldARTIKELLFDNR},
        {"ABMEN", &FFldABMEN},
        {"PREIS", &FFldPREIS},
        {"VKEMPFOHLEN", &FFldVKEMPFOHLEN},
        {"RABATT", &FFldRABATT},
        {"RABATTFAEHIG", &FFldRABATTFAEHIG},
        {"RABATTGRUPPE", &FFldRABATTGRUPPE},
        {"GUELTIGAB", &FFldGUELTIGAB},
        {"GUELTIGBIS", &FFldGUELTIGBIS},
        {"ARTIKELSPERRE", &FFldARTIKELSPERRE},
        {"LIEFERANTARTIKELNR", &FFldLIEFERANTARTIKELNR},
        {"BEMERKUNG", &FFldBEMERKUNG},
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
        {"ADRLIEFERZEITTAGE", &FFldADRLIEFERZEITTAGE},
        {"ADRLIEFERZEITTEXT", &FFldADRLIEFERZEITTEXT},
        {"ARTLFDNR", &FFldARTLFDNR},
        {"ARTARTIKELNR", &FFldARTARTIKELNR},
        {"ARTBEZEICHNUNG", &FFldARTBEZEICHNUNG},
        {"ARTTEXT", &FFldARTTEXT},
        {"ARTTEXT2", &FFldARTTEXT2},
        {"ARTTEXT3", &FFldARTTEXT3},
        {"ARTTEXT4", &FFldARTTEXT4},
        {"ARTGRUPPELFDNR", &FFldARTGRUPPELFDNR},
        {"ARTMENGENEINHEIT", &FFldARTMENGENEINHEIT},
        {"ARTPREISEINHEIT", &FFldARTPREISEINHEIT},
        {"ARTEKLETZTER", &FFldARTEKLETZTER},
        {"ARTEKPREIS", &FFldARTEKPREIS},
        {"ARTVK1BRUTTO", &FFldARTVK1BRUTTO},
        {"ARTVK1", &FFldARTVK1},
        {"ARTVK2", &FFldARTVK2},
        {"ARTVK3", &FFldARTVK3},
        {"ARTVK4", &FFldARTVK4},
        {"ARTVK2ABMENGE", &FFldARTVK2ABMENGE},
        {"ARTVK3ABMENGE", &FFldARTVK3ABMENGE},
        {"ARTVK4ABMENGE", &FFldARTVK4ABMENGE},
        {"ARTSTEUERSATZ", &FFldARTSTEUERSATZ},
        {"ARTBESTAND", &FFldARTBESTAND},
        {"ARTBESTANDMINDEST", &FFldARTBESTANDMINDEST},
        {"ARTBESTANDFUEHREN", &FFldARTBESTANDFUEHREN},
        {"ARTBESTANDDATUM", &FFldARTBESTANDDATUM},
        {"ARTLETZTEBESTELLUNGLFDNR", &FFldARTLETZTEBESTELLUNGLFDNR},
        {"ARTLETZTERVERKAUF", &FFldARTLETZTERVERKAUF},
        {"ARTBESTELLMENGE", &FFldARTBESTELLMENGE},
        {"ARTRABATTGRUPPE", &FFldARTRABATTGRUPPE},
        {"ARTLIEFERANTLFDNR", &FFldARTLIEFERANTLFDNR},
        {"ARTLIEFERANTARTIKELNR", &FFldARTLIEFERANTARTIKELNR},
        {"ARTGEWICHT", &FFldARTGEWICHT},
        {"ARTPROVISION", &FFldARTPROVISION},
        {"ARTPROVISIONMOEGLICH", &FFldARTPROVISIONMOEGLICH},
        {"ARTFREIFELD1", &FFldARTFREIFELD1},
        {"ARTFREIFELD2", &FFldARTFREIFELD2},
        {"ARTFREIFELD3", &FFldARTFREIFELD3},
        {"ARTFREIFELD4", &FFldARTFREIFELD4},
        {"ARTFREIFELD5", &FFldARTFREIFELD5},
        {"ARTFREIFELD6", &FFldARTFREIFELD6},
        {"ARTUMSATZ", &FFldARTUMSATZ},
        {"ARTUMSATZMENGE", &FFldARTUMSATZMENGE},
        {"ARTUMSATZFUEHREN", &FFldARTUMSATZFUEHREN},
        {"ARTKTOVERWENDEN", &FFldARTKTOVERWENDEN},
        {"ARTERLOESKTO", &FFldARTERLOESKTO},
        {"ARTERLOESEGMITID", &FFldARTERLOESEGMITID},
        {"ARTERLOESEGOHNEID", &FFldARTERLOESEGOHNEID},
        {"ARTERLOESAUSLAND", &FFldARTERLOESAUSLAND},
        {"ARTEKKTO", &FFldARTEKKTO},
        {"ARTEKEGMITID", &FFldARTEKEGMITID},
        {"ARTEKEGOHNEID", &FFldARTEKEGOHNEID},
        {"ARTEKAUSLAND", &FFldARTEKAUSLAND},
        {"ARTPASSIVERARTIKEL", &FFldARTPASSIVERARTIKEL},
        {"ARTBEMERKUNG", &FFldARTBEMERKUNG},
        {"ARTBILD", &FFldARTBILD},
        {"ARTBILDANZEIGE", &FFldARTBILDANZEIGE},
        {"ARTSTUECKLISTE", &FFldARTSTUECKLISTE},
        {"ARTHAUPTARTIKELUEBERNEHMEN", &FFldARTHAUPTARTIKELUEBERNEHMEN},
        {"ARTSTUECKLISTEUEBERNEHMEN", &FFldARTSTUECKLISTEUEBERNEHMEN},
        {"ARTSTUECKLISTEBUCHEN", &FFldARTSTUECKLISTEBUCHEN},
        {"ARTHAUPTARTIKELPREISEUEBERN", &FFldARTHAUPTARTIKELPREISEUEBERN},
        {"ARTSTUECKLISTEPREISEUEBERN", &FFldARTSTUECKLISTEPREISEUEBERN},
        {"ARTSTUECKLISTEEKUEBERN", &FFldARTSTUECKLISTEEKUEBERN},
        {"ARTSTUECKLISTEVKUEBERN", &FFldARTSTUECKLISTEVKUEBERN},
        {"ARTSTUECKLISTEGEWICHTUEBERN", &FFldARTSTUECKLISTEGEWICHTUEBERN},
        {"ARTLAGERLFDNR", &FFldARTLAGERLFDNR},
        {"ARTRESERVIERT", &FFldARTRESERVIERT},
        {"ARTBESTELLT", &FFldARTBESTELLT},
        {"ARTSERIENNRAKTIV", &FFldARTSERIENNRAKTIV},
        {"ARTGARANTIEVERKAUFMONATE", &FFldARTGARANTIEVERKAUFMONATE},
        {"ARTGARANTIEEINKAUFMONATE", &FFldARTGARANTIEEINKAUFMONATE},
        {"ARTSHOPARTIKEL", &FFldARTSHOPARTIKEL},
        {"ARTGEAENDERTAM", &FFldARTGEAENDERTAM},
        {"ARTGEAENDERTVON", &FFldARTGEAENDERTVON},
        {"ARTVKGEAENDERTAM", &FFldARTVKGEAENDERTAM},
        {"ARTSKONTIERBAR", &FFldARTSKONTIERBAR},
        {"ARTANGELEGTAM", &FFldARTANGELEGTAM},
        {"ARTANGELEGTVON", &FFldARTANGELEGTVON},
        {"ARTMARK", &FFldARTMARK},
        {"ARTKUNDENGRUPPELFDNR", &FFldARTKUNDENGRUPPELFDNR},
        {"ARTSERNRGENMASKE", &FFldARTSERNRGENMASKE},
        {"ARTSERNRGENSTART", &FFldARTSERNRGENSTART},
        {"ARTSERNRGENSTEP", &FFldARTSERNRGENSTEP},
        {"ARTEAN", &FFldARTEAN},
        {"ARTEKMITTEL", &FFldARTEKMITTEL},
        {"ARTSHOPID", &FFldARTSHOPID},
        {"LFDNR_1", &FFldLFDNR_1},
        {"VERTRETERNR", &FFldVERTRETERNR},
        {"AGRPLFDNR", &FFldAGRPLFDNR},
        {"AGRPGRUPPE", &FFldAGRPGRUPPE},
    };
    // One call binds all parts of the joined row, so the query behind WorkDataset has to supply
    // its columns under exactly these prefixed names. A column left without its alias would not
    // match the slot.
    CreateTableFields(QStringLiteral("TBaseArtikelpreise"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseArtikelpreise::Get_KUNLFRLFDNR() const { return GetFieldInteger(FFldKUNLFRLFDNR, "KUNLFRLFDNR"); }
void TBaseArtikelpreise::Set_KUNLFRLFDNR(int value)
{
    // The partner reference passes KeepEmpty, unlike the nullable references in TBaseArtikel. A
    // price row belongs to a partner and an article by its nature, so no NULL is asked for when
    // one of them is empty.
    SetFieldInteger(FFldKUNLFRLFDNR, "KUNLFRLFDNR", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ARTIKELLFDNR() const { return GetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR"); }
void TBaseArtikelpreise::Set_ARTIKELLFDNR(int value)
{
    // ARTIKELLFDNR belongs to the price row and says which article it is for. ARTLFDNR further
    // down is the number in the article part, so a new assignment is made here and the ART columns
    // still describe the old article until the row is read again.
    SetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ABMEN() const { return GetFieldBcd(FFldABMEN, "ABMEN"); }
// The quantity from which the price applies. With rows for 1 and 10 pieces, an order of 12 should
// find the row with 10, but that choice is made by the reader of the rows and not here.
void TBaseArtikelpreise::Set_ABMEN(const TBcd &value) { SetFieldBcd(FFldABMEN, "ABMEN", value, KeepEmpty); }
TBcd TBaseArtikelpreise::Get_BCD_ABMEN() const { return GetFieldBcd(FFldABMEN, "ABMEN"); }
void TBaseArtikelpreise::Set_BCD_ABMEN(const TBcd &value) { SetFieldBcd(FFldABMEN, "ABMEN", value, KeepEmpty); }
TBcd TBaseArtikelpreise::Get_PREIS() const { return GetFieldBcd(FFldPREIS, "PREIS"); }
// The price is stored beside RABATT and not reduced by it. With a price of 80 and a discount of
// 10, the column still holds 80, and any net of 72 has to be worked out by the caller.
void TBaseArtikelpreise::Set_PREIS(const TBcd &value) { SetFieldBcd(FFldPREIS, "PREIS", value, KeepEmpty); }
TBcd TBaseArtikelpreise::Get_BCD_PREIS() const { return GetFieldBcd(FFldPREIS, "PREIS"); }
void TBaseArtikelpreise::Set_BCD_PREIS(const TBcd &value) { SetFieldBcd(FFldPREIS, "PREIS", value, KeepEmpty); }
TBcd TBaseArtikelpreise::Get_VKEMPFOHLEN() const { return GetFieldBcd(FFldVKEMPFOHLEN, "VKEMPFOHLEN"); }
void TBaseArtikelpreise::Set_VKEMPFOHLEN(const TBcd &value)
{
    // The recommended price does not limit PREIS. A PREIS above it can be stored without
    // objection.
    SetFieldBcd(FFldVKEMPFOHLEN, "VKEMPFOHLEN", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_VKEMPFOHLEN() const { return GetFieldBcd(FFldVKEMPFOHLEN, "VKEMPFOHLEN"); }
void TBaseArtikelpreise::Set_BCD_VKEMPFOHLEN(const TBcd &value)
{
    SetFieldBcd(FFldVKEMPFOHLEN, "VKEMPFOHLEN", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_RABATT() const { return GetFieldBcd(FFldRABATT, "RABATT"); }
// There are three kinds of discount in this row: RABATT on the price itself, ADRRABATT on the
// address, and ADRRABATTGR1 to ADRRABATTGR10 by group. This setter changes the first and leaves
// the others.
void TBaseArtikelpreise::Set_RABATT(const TBcd &value) { SetFieldBcd(FFldRABATT, "RABATT", value, KeepEmpty); }
TBcd TBaseArtikelpreise::Get_BCD_RABATT() const { return GetFieldBcd(FFldRABATT, "RABATT"); }
void TBaseArtikelpreise::Set_BCD_RABATT(const TBcd &value) { SetFieldBcd(FFldRABATT, "RABATT", value, KeepEmpty); }
bool TBaseArtikelpreise::Get_RABATTFAEHIG() const { return GetFieldJN(FFldRABATTFAEHIG, "RABATTFAEHIG"); }
// The flag does not clear RABATT when it is set to false, so a reader must test RABATTFAEHIG
// before applying the discount.
void TBaseArtikelpreise::Set_RABATTFAEHIG(bool value) { SetFieldJN(FFldRABATTFAEHIG, "RABATTFAEHIG", value); }
QString TBaseArtikelpreise::Get_RABATTGRUPPE() const { return GetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE"); }
void TBaseArtikelpreise::Set_RABATTGRUPPE(const QString &value)
{
    // RABATTGRUPPE of the price row and ARTRABATTGRUPPE of the article are separate texts. Writing
    // this one makes them differ until someone brings them together.
    SetFieldText(FFldRABATTGRUPPE, "RABATTGRUPPE", value, KeepEmpty);
}
QDateTime TBaseArtikelpreise::Get_GUELTIGAB() const { return GetFieldDateTime(FFldGUELTIGAB, "GUELTIGAB"); }
void TBaseArtikelpreise::Set_GUELTIGAB(const QDateTime &value)
{
    // Start and end of validity are written by separate calls and are not compared. A row with
    // GUELTIGAB later than GUELTIGBIS can be stored and would then match no day.
    SetFieldDateTime(FFldGUELTIGAB, "GUELTIGAB", value);
}
QDateTime TBaseArtikelpreise::Get_GUELTIGBIS() const { return GetFieldDateTime(FFldGUELTIGBIS, "GUELTIGBIS"); }
void TBaseArtikelpreise::Set_GUELTIGBIS(const QDateTime &value)
{
    // The value includes a time of day. An end date passed as midnight ends at the start of that
    // day, so a comparison with the current time would already fail at noon; the caller has to
    // compare dates or pass the end of the day.
    SetFieldDateTime(FFldGUELTIGBIS, "GUELTIGBIS", value);
}
bool TBaseArtikelpreise::Get_ARTIKELSPERRE() const { return GetFieldJN(FFldARTIKELSPERRE, "ARTIKELSPERRE"); }
// Blocks the article for this partner by flag alone. Price and validity stay in the row, so
// lifting the block brings them back.
void TBaseArtikelpreise::Set_ARTIKELSPERRE(bool value) { SetFieldJN(FFldARTIKELSPERRE, "ARTIKELSPERRE", value); }
QString TBaseArtikelpreise::Get_LIEFERANTARTIKELNR() const
{
    return GetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR");
}
void TBaseArtikelpreise::Set_LIEFERANTARTIKELNR(const QString &value)
{
    // The supplier's number for the article as kept in this price row. ARTLIEFERANTARTIKELNR is
    // the one on the article, and the two may differ because one article can have several
    // suppliers.
    SetFieldText(FFldLIEFERANTARTIKELNR, "LIEFERANTARTIKELNR", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
void TBaseArtikelpreise::Set_BEMERKUNG(const QString &value)
{
    // The remark belongs to the price row. ADRBEMERKUNG and ARTBEMERKUNG are the remarks of the
    // address and the article and have their own setters.
    SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ADRLFDNR() const { return GetFieldInteger(FFldADRLFDNR, "ADRLFDNR"); }
// First of the ADR columns. Unlike the price row's own GEAENDERTAM and LFDNR, nearly everything in
// this part has a public setter, but these setters change fields of the joined row and say nothing
// about whether the address table receives them.
void TBaseArtikelpreise::Set_ADRLFDNR(int value) { SetFieldInteger(FFldADRLFDNR, "ADRLFDNR", value, KeepEmpty); }
QString TBaseArtikelpreise::Get_ADRNR() const { return GetFieldText(FFldADRNR, "ADRNR"); }
// The address number is text, while ADRLFDNR is the integer key. Use the integer for links and
// this one for display, since a text number may contain letters or leading zeros.
void TBaseArtikelpreise::Set_ADRNR(const QString &value) { SetFieldText(FFldADRNR, "ADRNR", value, KeepEmpty); }
QString TBaseArtikelpreise::Get_ADRART() const { return GetFieldText(FFldADRART, "ADRART"); }
void TBaseArtikelpreise::Set_ADRART(const QString &value) { SetFieldText(FFldADRART, "ADRART", value, KeepEmpty); }
int TBaseArtikelpreise::Get_ADRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE");
}
void TBaseArtikelpreise::Set_ADRLFDNRZWEITADRESSE(int value)
{
    // The second address is optional and may be NULL, whereas ADRLFDNR keeps empty values. Readers
    // should fall back on the main address when there is none.
    SetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseArtikelpreise::Get_ADRNRKTO() const { return GetFieldText(FFldADRNRKTO, "ADRNRKTO"); }
void TBaseArtikelpreise::Set_ADRNRKTO(const QString &value)
{
    // ADRNRKTO and ADRNR are both text and close in spelling, so a slip between them compiles.
    // They are separate columns and may hold different numbers.
    SetFieldText(FFldADRNRKTO, "ADRNRKTO", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRSUCHBEGRIFF() const { return GetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF"); }
void TBaseArtikelpreise::Set_ADRSUCHBEGRIFF(const QString &value)
{
    // The search term is not built from the name columns. A changed ADRNAME leaves the old term in
    // place until it is written too.
    SetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRANREDE() const { return GetFieldText(FFldADRANREDE, "ADRANREDE"); }
void TBaseArtikelpreise::Set_ADRANREDE(const QString &value)
{
    SetFieldText(FFldADRANREDE, "ADRANREDE", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRTITEL() const { return GetFieldText(FFldADRTITEL, "ADRTITEL"); }
void TBaseArtikelpreise::Set_ADRTITEL(const QString &value)
{
    SetFieldText(FFldADRTITEL, "ADRTITEL", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRVORNAME() const { return GetFieldText(FFldADRVORNAME, "ADRVORNAME"); }
void TBaseArtikelpreise::Set_ADRVORNAME(const QString &value)
{
    SetFieldText(FFldADRVORNAME, "ADRVORNAME", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRNAME() const { return GetFieldText(FFldADRNAME, "ADRNAME"); }
// ADRNAME, ADRNAME2 and ADRNAME3 are separate lines. As with the text columns, the first has no
// digit, so there is no ADRNAME1 to ask for.
void TBaseArtikelpreise::Set_ADRNAME(const QString &value) { SetFieldText(FFldADRNAME, "ADRNAME", value, KeepEmpty); }
QString TBaseArtikelpreise::Get_ADRNAME2() const { return GetFieldText(FFldADRNAME2, "ADRNAME2"); }
void TBaseArtikelpreise::Set_ADRNAME2(const QString &value)
{
    SetFieldText(FFldADRNAME2, "ADRNAME2", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRNAME3() const { return GetFieldText(FFldADRNAME3, "ADRNAME3"); }
void TBaseArtikelpreise::Set_ADRNAME3(const QString &value)
{
    SetFieldText(FFldADRNAME3, "ADRNAME3", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRSTRASSE() const { return GetFieldText(FFldADRSTRASSE, "ADRSTRASSE"); }
void TBaseArtikelpreise::Set_ADRSTRASSE(const QString &value)
{
    // The street keeps an empty string, while country, postcode and town below ask for NULL. An
    // address search has to treat an empty street differently from an empty town.
    SetFieldText(FFldADRSTRASSE, "ADRSTRASSE", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRLAND() const { return GetFieldText(FFldADRLAND, "ADRLAND"); }
void TBaseArtikelpreise::Set_ADRLAND(const QString &value)
{
    // Country, postcode and town are the three address texts with NullIfEmpty. Comparing them with
    // an empty string in SQL will not find the unset ones, as NULL equals nothing.
    SetFieldText(FFldADRLAND, "ADRLAND", value, NullIfEmpty);
}
QString TBaseArtikelpreise::Get_ADRPLZ() const { return GetFieldText(FFldADRPLZ, "ADRPLZ"); }
// Postcodes are text so that a leading zero survives: 01234 held as an int would print as 1234.
void TBaseArtikelpreise::Set_ADRPLZ(const QString &value) { SetFieldText(FFldADRPLZ, "ADRPLZ", value, NullIfEmpty); }
QString TBaseArtikelpreise::Get_ADRORT() const { return GetFieldText(FFldADRORT, "ADRORT"); }
// The town is not checked against the postcode, so changing one of the two without the other can
// leave a pair that does not fit.
void TBaseArtikelpreise::Set_ADRORT(const QString &value) { SetFieldText(FFldADRORT, "ADRORT", value, NullIfEmpty); }
QString TBaseArtikelpreise::Get_ADRTELEFON1() const { return GetFieldText(FFldADRTELEFON1, "ADRTELEFON1"); }
void TBaseArtikelpreise::Set_ADRTELEFON1(const QString &value)
{
    // The phone numbers are stored as typed. ADRTELEFONMATCHCODE further down is a separate column
    // and is not refreshed by any of the three setters.
    SetFieldText(FFldADRTELEFON1, "ADRTELEFON1", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRTELEFON2() const { return GetFieldText(FFldADRTELEFON2, "ADRTELEFON2"); }
void TBaseArtikelpreise::Set_ADRTELEFON2(const QString &value)
{
    SetFieldText(FFldADRTELEFON2, "ADRTELEFON2", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRTELEFON3() const { return GetFieldText(FFldADRTELEFON3, "ADRTELEFON3"); }
void TBaseArtikelpreise::Set_ADRTELEFON3(const QString &value)
{
    SetFieldText(FFldADRTELEFON3, "ADRTELEFON3", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRFAX() const { return GetFieldText(FFldADRFAX, "ADRFAX"); }
void TBaseArtikelpreise::Set_ADRFAX(const QString &value) { SetFieldText(FFldADRFAX, "ADRFAX", value, KeepEmpty); }
QString TBaseArtikelpreise::Get_ADREMAIL() const { return GetFieldText(FFldADREMAIL, "ADREMAIL"); }
void TBaseArtikelpreise::Set_ADREMAIL(const QString &value)
{
    // No check for an address format is made, and ADRSERIENEMAILSPERRE is not consulted. Code that
    // sends mail has to test the block itself.
    SetFieldText(FFldADREMAIL, "ADREMAIL", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRINTERNET() const { return GetFieldText(FFldADRINTERNET, "ADRINTERNET"); }
void TBaseArtikelpreise::Set_ADRINTERNET(const QString &value)
{
    SetFieldText(FFldADRINTERNET, "ADRINTERNET", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRBRIEFANREDE() const { return GetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE"); }
void TBaseArtikelpreise::Set_ADRBRIEFANREDE(const QString &value)
{
    // The letter salutation is stored in full and is not put together from ADRANREDE, ADRTITEL and
    // ADRNAME. After a change of name it has to be written again.
    SetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRGRUPPE() const { return GetFieldText(FFldADRGRUPPE, "ADRGRUPPE"); }
void TBaseArtikelpreise::Set_ADRGRUPPE(const QString &value)
{
    SetFieldText(FFldADRGRUPPE, "ADRGRUPPE", value, KeepEmpty);
}
QDateTime TBaseArtikelpreise::Get_ADRLETZTERECHNUNG() const
{
    return GetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG");
}
void TBaseArtikelpreise::Set_ADRLETZTERECHNUNG(const QDateTime &value)
{
    // Last invoice and last contact are two dates. Recording an invoice does not count as a
    // contact unless the caller sets both.
    SetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG", value);
}
QDateTime TBaseArtikelpreise::Get_ADRLETZTERKONTAKT() const
{
    return GetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT");
}
void TBaseArtikelpreise::Set_ADRLETZTERKONTAKT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT", value);
}
QDateTime TBaseArtikelpreise::Get_ADRVORLAGEAM() const { return GetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM"); }
void TBaseArtikelpreise::Set_ADRVORLAGEAM(const QDateTime &value)
{
    // The same pair as on the article: a date here and a recipient in ADRVORLAGEFUER, written by
    // separate calls.
    SetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM", value);
}
QString TBaseArtikelpreise::Get_ADRVORLAGEFUER() const { return GetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER"); }
void TBaseArtikelpreise::Set_ADRVORLAGEFUER(const QString &value)
{
    // An empty recipient is to become NULL, matching VORLAGEFUER in the article classes, so both
    // lists can be filtered in the same way.
    SetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER", value, NullIfEmpty);
}
QDateTime TBaseArtikelpreise::Get_ADRGEBURTSTAG() const
{
    return GetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG");
}
void TBaseArtikelpreise::Set_ADRGEBURTSTAG(const QDateTime &value)
{
    // Bound as a date-time although a birthday has no time of day. Compare the date part,
    // otherwise a stray time would make equal days look different.
    SetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG", value);
}
QString TBaseArtikelpreise::Get_ADRSTEUERINKL() const { return GetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL"); }
void TBaseArtikelpreise::Set_ADRSTEUERINKL(const QString &value)
{
    // ADRSTEUERINKL is text while ADRSTEUERAUSWEISEN is a bool. Both concern tax, but they need
    // different tests, so do not treat this one as a flag.
    SetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRPREISGRUPPE() const { return GetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE"); }
void TBaseArtikelpreise::Set_ADRPREISGRUPPE(const QString &value)
{
    // The price group is text. To pick one of the VK columns with it the caller has to map the
    // text, and must allow for an empty or unknown one.
    SetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE", value, KeepEmpty);
}
bool TBaseArtikelpreise::Get_ADRBANKEINZUG() const { return GetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG"); }
// The direct debit flag can be set while the bank columns below are still empty; they are not
// checked.
void TBaseArtikelpreise::Set_ADRBANKEINZUG(bool value) { SetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG", value); }
int TBaseArtikelpreise::Get_ADRZAHLUNGIN() const { return GetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN"); }
void TBaseArtikelpreise::Set_ADRZAHLUNGIN(int value)
{
    // A plain count with KeepEmpty. The due date is not worked out here, so changing the term does
    // not move dates that were already set.
    SetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
void TBaseArtikelpreise::Set_ADRSKONTO(const TBcd &value)
{
    // The discount rate and its days in ADRSKONTOTAGE form a pair but are stored one by one.
    // Clearing the rate leaves the days behind.
    SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
void TBaseArtikelpreise::Set_BCD_ADRSKONTO(const TBcd &value)
{
    SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ADRSKONTOTAGE() const { return GetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE"); }
void TBaseArtikelpreise::Set_ADRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ADRMAHNTAGE1() const { return GetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1"); }
void TBaseArtikelpreise::Set_ADRMAHNTAGE1(int value)
{
    // The four reminder periods are independent numbers. Nothing demands that they rise or fall,
    // and whether they count from the due date or from the previous reminder is left to the code
    // that reads them.
    SetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ADRMAHNTAGE2() const { return GetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2"); }
void TBaseArtikelpreise::Set_ADRMAHNTAGE2(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ADRMAHNTAGE3() const { return GetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3"); }
void TBaseArtikelpreise::Set_ADRMAHNTAGE3(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ADRMAHNTAGE4() const { return GetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4"); }
void TBaseArtikelpreise::Set_ADRMAHNTAGE4(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4", value, KeepEmpty);
}
bool TBaseArtikelpreise::Get_ADRMAHNSPERRE() const { return GetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE"); }
// The block flag leaves the reminder periods alone, so they apply again once it is lifted.
void TBaseArtikelpreise::Set_ADRMAHNSPERRE(bool value) { SetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE", value); }
bool TBaseArtikelpreise::Get_ADRAUFTRAGSSPERRE() const
{
    return GetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE");
}
void TBaseArtikelpreise::Set_ADRAUFTRAGSSPERRE(bool value)
{
    // Order block, letter block and mail block are three flags beside the reminder block. There is
    // no general switch in this row, so a full stop for a customer needs each of them set.
    SetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE", value);
}
bool TBaseArtikelpreise::Get_ADRSERIENBRIEFSPERRE() const
{
    return GetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE");
}
void TBaseArtikelpreise::Set_ADRSERIENBRIEFSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE", value);
}
bool TBaseArtikelpreise::Get_ADRSERIENEMAILSPERRE() const
{
    return GetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE");
}
void TBaseArtikelpreise::Set_ADRSERIENEMAILSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE", value);
}
TBcd TBaseArtikelpreise::Get_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
void TBaseArtikelpreise::Set_ADRUMSATZ(const TBcd &value)
{
    // ADRUMSATZ belongs to the address and ARTUMSATZ to the article. Both appear in the same row,
    // so several price rows for one customer repeat the same figure and must not be added up.
    SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
void TBaseArtikelpreise::Set_BCD_ADRUMSATZ(const TBcd &value)
{
    SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRBANK() const { return GetFieldText(FFldADRBANK, "ADRBANK"); }
void TBaseArtikelpreise::Set_ADRBANK(const QString &value) { SetFieldText(FFldADRBANK, "ADRBANK", value, KeepEmpty); }
QString TBaseArtikelpreise::Get_ADRBLZ() const { return GetFieldText(FFldADRBLZ, "ADRBLZ"); }
void TBaseArtikelpreise::Set_ADRBLZ(const QString &value) { SetFieldText(FFldADRBLZ, "ADRBLZ", value, KeepEmpty); }
QString TBaseArtikelpreise::Get_ADRBANKKTONR() const { return GetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR"); }
void TBaseArtikelpreise::Set_ADRBANKKTONR(const QString &value)
{
    // The account number is text for two reasons: leading zeros have to stay, and a ten-digit
    // number can be larger than 2147483647, the limit of an int.
    SetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ADRVERTRETERLFDNR() const
{
    return GetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR");
}
void TBaseArtikelpreise::Set_ADRVERTRETERLFDNR(int value)
{
    // The representative is optional, so an empty reference is to become NULL. VERTRETERNR at the
    // end of the class is the text number and has to be refreshed separately.
    SetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR", value, NullIfEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
void TBaseArtikelpreise::Set_ADRPROVISION(const TBcd &value)
{
    // There are two commission figures in this row, this one and ARTPROVISION. Which of them wins
    // is not settled here.
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
void TBaseArtikelpreise::Set_BCD_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRFREIFELD1() const { return GetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1"); }
void TBaseArtikelpreise::Set_ADRFREIFELD1(const QString &value)
{
    // The address has ten free fields where the article part of this class has six. A loop written
    // for one prefix must not simply be reused for the other.
    SetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRFREIFELD2() const { return GetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2"); }
void TBaseArtikelpreise::Set_ADRFREIFELD2(const QString &value)
{
    SetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRFREIFELD3() const { return GetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3"); }
void TBaseArtikelpreise::Set_ADRFREIFELD3(const QString &value)
{
    SetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRFREIFELD4() const { return GetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4"); }
void TBaseArtikelpreise::Set_ADRFREIFELD4(const QString &value)
{
    SetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRFREIFELD5() const { return GetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5"); }
void TBaseArtikelpreise::Set_ADRFREIFELD5(const QString &value)
{
    SetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRFREIFELD6() const { return GetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6"); }
void TBaseArtikelpreise::Set_ADRFREIFELD6(const QString &value)
{
    SetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRFREIFELD7() const { return GetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7"); }
void TBaseArtikelpreise::Set_ADRFREIFELD7(const QString &value)
{
    SetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRFREIFELD8() const { return GetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8"); }
void TBaseArtikelpreise::Set_ADRFREIFELD8(const QString &value)
{
    SetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRFREIFELD9() const { return GetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9"); }
void TBaseArtikelpreise::Set_ADRFREIFELD9(const QString &value)
{
    SetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRFREIFELD10() const { return GetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10"); }
void TBaseArtikelpreise::Set_ADRFREIFELD10(const QString &value)
{
    // With ten fields, sorting the names as text would put ADRFREIFELD10 right after ADRFREIFELD1.
    // Access by member avoids the question.
    SetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRUSTIDNR() const { return GetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR"); }
void TBaseArtikelpreise::Set_ADRUSTIDNR(const QString &value)
{
    // ADRUSTIDNR and ADRSTEUERNUMMER are different numbers and both text. The first normally
    // starts with a country prefix, so it could not be held as an int.
    SetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRSTEUERNUMMER() const
{
    return GetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER");
}
void TBaseArtikelpreise::Set_ADRSTEUERNUMMER(const QString &value)
{
    SetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
void TBaseArtikelpreise::Set_ADRRABATT(const TBcd &value)
{
    // The general discount of the address. The ten group discounts below do not replace or inherit
    // it here; a fallback from an empty group rate to this one has to be coded by the reader.
    SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
void TBaseArtikelpreise::Set_BCD_ADRRABATT(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
void TBaseArtikelpreise::Set_ADRRABATTGR1(const TBcd &value)
{
    // The ten group discounts are separate columns and not an array, so choosing one by the
    // article's group needs a mapping in the caller, for instance group 3 to ADRRABATTGR3. Zero
    // passes with KeepEmpty and stays a real rate of zero.
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
void TBaseArtikelpreise::Set_BCD_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseArtikelpreise::Set_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseArtikelpreise::Set_BCD_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseArtikelpreise::Set_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseArtikelpreise::Set_BCD_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseArtikelpreise::Set_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseArtikelpreise::Set_BCD_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
void TBaseArtikelpreise::Set_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
void TBaseArtikelpreise::Set_BCD_ADRRABATTGR5(const TBcd &value)
{
    // Both setters of each group rate use KeepEmpty. This differs from the optional VK prices,
    // which use NullIfEmpty, so an unused group rate cannot be recognised by NULL.
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseArtikelpreise::Set_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseArtikelpreise::Set_BCD_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseArtikelpreise::Set_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseArtikelpreise::Set_BCD_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseArtikelpreise::Set_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseArtikelpreise::Set_BCD_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseArtikelpreise::Set_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseArtikelpreise::Set_BCD_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
void TBaseArtikelpreise::Set_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
void TBaseArtikelpreise::Set_BCD_ADRRABATTGR10(const TBcd &value)
{
    // ADRRABATTGR10 is the last group rate. An eleventh would need a new slot, a getter and setter
    // in both spellings, and an extended mapping wherever a group is chosen.
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRZAHLWEISE() const { return GetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE"); }
void TBaseArtikelpreise::Set_ADRZAHLWEISE(const QString &value)
{
    // The way of paying is text, independent of ADRBANKEINZUG. One can be changed to something
    // that contradicts the other.
    SetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRZAHLBEDINGUNGEN() const
{
    return GetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN");
}
void TBaseArtikelpreise::Set_ADRZAHLBEDINGUNGEN(const QString &value)
{
    // The terms are stored as finished text. Changing ADRSKONTO or ADRZAHLUNGIN does not rewrite
    // the wording, so the figures quoted in it can go out of date.
    SetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRLIEFERART() const { return GetFieldText(FFldADRLIEFERART, "ADRLIEFERART"); }
void TBaseArtikelpreise::Set_ADRLIEFERART(const QString &value)
{
    SetFieldText(FFldADRLIEFERART, "ADRLIEFERART", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRBEMERKUNG() const { return GetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG"); }
void TBaseArtikelpreise::Set_ADRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseArtikelpreise::Get_ADRGEAENDERTAM() const
{
    return GetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM");
}
void TBaseArtikelpreise::Set_ADRGEAENDERTAM(const QDateTime &value)
{
    // The change stamp of the address has an ordinary setter here, because from this row's point
    // of view it is just another joined column. It is not the price row's own GEAENDERTAM, which
    // has a slot of its own at the top.
    SetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM", value);
}
QString TBaseArtikelpreise::Get_ADRGEAENDERTVON() const
{
    return GetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON");
}
void TBaseArtikelpreise::Set_ADRGEAENDERTVON(const QString &value)
{
    // Name and time of a change are written separately, so both calls are needed for a stamp that
    // fits together.
    SetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON", value, KeepEmpty);
}
QDateTime TBaseArtikelpreise::Get_ADRANGELEGTAM() const
{
    return GetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM");
}
void TBaseArtikelpreise::Set_ADRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM", value);
}
QString TBaseArtikelpreise::Get_ADRANGELEGTVON() const { return GetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON"); }
void TBaseArtikelpreise::Set_ADRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRTELEFONMATCHCODE() const
{
    return GetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE");
}
void TBaseArtikelpreise::Set_ADRTELEFONMATCHCODE(const QString &value)
{
    // Stored as given. For it to be of use in a search, the caller has to build it by the same
    // rule as the search term and renew it whenever a phone number changes.
    SetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE", value, KeepEmpty);
}
QByteArray TBaseArtikelpreise::Get_ADRBILD() const { return GetFieldBlob(FFldADRBILD, "ADRBILD"); }
// The address picture and the article picture ARTBILD can both be in one row. Rows with many of
// them are heavy, as each getter returns the data as a QByteArray.
void TBaseArtikelpreise::Set_ADRBILD(const QByteArray &value) { SetFieldBlob(FFldADRBILD, "ADRBILD", value); }
QDateTime TBaseArtikelpreise::Get_ADRSERIENEMAILLETZTE() const
{
    return GetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE");
}
void TBaseArtikelpreise::Set_ADRSERIENEMAILLETZTE(const QDateTime &value)
{
    // The dates of the last serial mail and the last serial letter are separate. Sending code has
    // to set the right one, and setting it does not alter the block flags.
    SetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE", value);
}
QDateTime TBaseArtikelpreise::Get_ADRSERIENBRIEFLETZTER() const
{
    return GetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER");
}
void TBaseArtikelpreise::Set_ADRSERIENBRIEFLETZTER(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER", value);
}
QString TBaseArtikelpreise::Get_ADRMARK() const { return GetFieldText(FFldADRMARK, "ADRMARK"); }
// Text, like ARTMARK below. The two mark different things in the same row, the address and the
// article.
void TBaseArtikelpreise::Set_ADRMARK(const QString &value) { SetFieldText(FFldADRMARK, "ADRMARK", value, KeepEmpty); }
TBcd TBaseArtikelpreise::Get_ADRGEHAELTERANZAHL() const
{
    return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL");
}
void TBaseArtikelpreise::Set_ADRGEHAELTERANZAHL(const TBcd &value)
{
    // A decimal although it counts salaries, which allows part values such as 13.5 for a year.
    // Multiplying it with ADRGEHALTPROMONAT is left to the caller.
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRGEHAELTERANZAHL() const
{
    return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL");
}
void TBaseArtikelpreise::Set_BCD_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRGEHALTPROMONAT() const
{
    return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT");
}
void TBaseArtikelpreise::Set_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRGEHALTPROMONAT() const
{
    return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT");
}
void TBaseArtikelpreise::Set_BCD_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
void TBaseArtikelpreise::Set_ADRSTUNDENLOHN(const TBcd &value)
{
    // Hourly wage and monthly salary are stored side by side, and neither is worked out from the
    // other or from ADRWOCHENSTUNDEN.
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
void TBaseArtikelpreise::Set_BCD_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRWOCHENSTUNDEN() const
{
    return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN");
}
void TBaseArtikelpreise::Set_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRWOCHENSTUNDEN() const
{
    return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN");
}
void TBaseArtikelpreise::Set_BCD_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRURLAUBSTAGEIST() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST");
}
void TBaseArtikelpreise::Set_ADRURLAUBSTAGEIST(const TBcd &value)
{
    // IST and SOLL are two figures with no subtraction in between. Days are decimal, so half days
    // can be booked: 30 less 12.5 leaves 17.5, to be worked out by the caller.
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRURLAUBSTAGEIST() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST");
}
void TBaseArtikelpreise::Set_BCD_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRURLAUBSTAGESOLL() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL");
}
void TBaseArtikelpreise::Set_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRURLAUBSTAGESOLL() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL");
}
void TBaseArtikelpreise::Set_BCD_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRKRANKHEITSTAGE() const
{
    return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE");
}
void TBaseArtikelpreise::Set_ADRKRANKHEITSTAGE(const TBcd &value)
{
    // Decimal like the holiday columns, so half days are possible. The total is replaced and not
    // increased, so adding a day means reading it first.
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRKRANKHEITSTAGE() const
{
    return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE");
}
void TBaseArtikelpreise::Set_BCD_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADREIGENEKDNR() const { return GetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR"); }
void TBaseArtikelpreise::Set_ADREIGENEKDNR(const QString &value)
{
    SetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR", value, KeepEmpty);
}
QDateTime TBaseArtikelpreise::Get_ADRAUSTRITT() const { return GetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT"); }
void TBaseArtikelpreise::Set_ADRAUSTRITT(const QDateTime &value)
{
    // A leaving date does not block anything by itself; the order and mail flags of the address
    // stay as they were.
    SetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT", value);
}
TBcd TBaseArtikelpreise::Get_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseArtikelpreise::Set_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
TBcd TBaseArtikelpreise::Get_BCD_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseArtikelpreise::Set_BCD_ADRFIXUM(const TBcd &value)
{
    // The fixed amount is kept beside ADRPROVISION and ADRPROVISIONSBASIS. The three are written
    // singly and may be incomplete between the calls.
    SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRGEBIET() const { return GetFieldText(FFldADRGEBIET, "ADRGEBIET"); }
void TBaseArtikelpreise::Set_ADRGEBIET(const QString &value)
{
    SetFieldText(FFldADRGEBIET, "ADRGEBIET", value, KeepEmpty);
}
bool TBaseArtikelpreise::Get_ADRSTEUERAUSWEISEN() const
{
    return GetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN");
}
void TBaseArtikelpreise::Set_ADRSTEUERAUSWEISEN(bool value)
{
    // A real flag in the tax group, handled by the JN helpers, whereas ADRSTEUERINKL above is
    // text.
    SetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN", value);
}
QString TBaseArtikelpreise::Get_ADRPROVISIONSBASIS() const
{
    return GetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS");
}
void TBaseArtikelpreise::Set_ADRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRABRECHNUNGSART() const
{
    return GetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART");
}
void TBaseArtikelpreise::Set_ADRABRECHNUNGSART(const QString &value)
{
    // The settlement type is text without a check against known types, so readers need a branch
    // for unknown values.
    SetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
void TBaseArtikelpreise::Set_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    // The minimum order value and ADRMINDERMENGENZUSCHLAG belong together in use but not in
    // storage. A surcharge applied below a limit needs both to be filled: with a minimum of 50, an
    // order of 42 would fall under it.
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
void TBaseArtikelpreise::Set_BCD_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
void TBaseArtikelpreise::Set_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    // Kept as a bare decimal. The column does not say whether it is an amount or a percentage, so
    // reader and writer have to agree.
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
void TBaseArtikelpreise::Set_BCD_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRBIC() const { return GetFieldText(FFldADRBIC, "ADRBIC"); }
void TBaseArtikelpreise::Set_ADRBIC(const QString &value) { SetFieldText(FFldADRBIC, "ADRBIC", value, KeepEmpty); }
QString TBaseArtikelpreise::Get_ADRIBAN() const { return GetFieldText(FFldADRIBAN, "ADRIBAN"); }
// An IBAN holds letters and up to 34 characters, so text is the only fitting type. Spaces are not
// removed and the check digits are not tested here.
void TBaseArtikelpreise::Set_ADRIBAN(const QString &value) { SetFieldText(FFldADRIBAN, "ADRIBAN", value, KeepEmpty); }
int TBaseArtikelpreise::Get_ADRLIEFERZEITTAGE() const
{
    return GetFieldInteger(FFldADRLIEFERZEITTAGE, "ADRLIEFERZEITTAGE");
}
void TBaseArtikelpreise::Set_ADRLIEFERZEITTAGE(int value)
{
    // The delivery time of the partner, in whole days. It does not overrule or fill in any
    // delivery time on the article.
    SetFieldInteger(FFldADRLIEFERZEITTAGE, "ADRLIEFERZEITTAGE", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ADRLIEFERZEITTEXT() const
{
    return GetFieldText(FFldADRLIEFERZEITTEXT, "ADRLIEFERZEITTEXT");
}
void TBaseArtikelpreise::Set_ADRLIEFERZEITTEXT(const QString &value)
{
    SetFieldText(FFldADRLIEFERZEITTEXT, "ADRLIEFERZEITTEXT", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ARTLFDNR() const { return GetFieldInteger(FFldARTLFDNR, "ARTLFDNR"); }
// Start of the article part. ARTLFDNR keeps empty values and does not decide which article the
// price row refers to; ARTIKELLFDNR at the top of the class does.
void TBaseArtikelpreise::Set_ARTLFDNR(int value) { SetFieldInteger(FFldARTLFDNR, "ARTLFDNR", value, KeepEmpty); }
QString TBaseArtikelpreise::Get_ARTARTIKELNR() const { return GetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR"); }
void TBaseArtikelpreise::Set_ARTARTIKELNR(const QString &value)
{
    // The doubled ART in the name is the prefix followed by the column ARTIKELNR. Removing one as
    // a supposed typing error would break the match with the slot name.
    SetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTBEZEICHNUNG() const { return GetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG"); }
void TBaseArtikelpreise::Set_ARTBEZEICHNUNG(const QString &value)
{
    // Follows the prefix rule: the article's BEZEICHNUNG appears as ARTBEZEICHNUNG. The numbered
    // designations 2 to 4 are not among the columns of this row.
    SetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTTEXT() const { return GetFieldText(FFldARTTEXT, "ARTTEXT"); }
void TBaseArtikelpreise::Set_ARTTEXT(const QString &value) { SetFieldText(FFldARTTEXT, "ARTTEXT", value, KeepEmpty); }
QString TBaseArtikelpreise::Get_ARTTEXT2() const { return GetFieldText(FFldARTTEXT2, "ARTTEXT2"); }
void TBaseArtikelpreise::Set_ARTTEXT2(const QString &value)
{
    SetFieldText(FFldARTTEXT2, "ARTTEXT2", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTTEXT3() const { return GetFieldText(FFldARTTEXT3, "ARTTEXT3"); }
void TBaseArtikelpreise::Set_ARTTEXT3(const QString &value)
{
    SetFieldText(FFldARTTEXT3, "ARTTEXT3", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTTEXT4() const { return GetFieldText(FFldARTTEXT4, "ARTTEXT4"); }
void TBaseArtikelpreise::Set_ARTTEXT4(const QString &value)
{
    SetFieldText(FFldARTTEXT4, "ARTTEXT4", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ARTGRUPPELFDNR() const { return GetFieldInteger(FFldARTGRUPPELFDNR, "ARTGRUPPELFDNR"); }
void TBaseArtikelpreise::Set_ARTGRUPPELFDNR(int value)
{
    // The joined copy of GRUPPELFDNR keeps that column's NullIfEmpty. AGRPLFDNR near the end is
    // the number of the group part and passes KeepEmpty.
    SetFieldInteger(FFldARTGRUPPELFDNR, "ARTGRUPPELFDNR", value, NullIfEmpty);
}
QString TBaseArtikelpreise::Get_ARTMENGENEINHEIT() const
{
    return GetFieldText(FFldARTMENGENEINHEIT, "ARTMENGENEINHEIT");
}
void TBaseArtikelpreise::Set_ARTMENGENEINHEIT(const QString &value)
{
    SetFieldText(FFldARTMENGENEINHEIT, "ARTMENGENEINHEIT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTPREISEINHEIT() const { return GetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT"); }
void TBaseArtikelpreise::Set_ARTPREISEINHEIT(const TBcd &value)
{
    // The unit belongs to the article, so it also has to be applied to PREIS in this row if that
    // price is quoted per unit. Guard against zero before dividing.
    SetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTPREISEINHEIT() const
{
    return GetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT");
}
void TBaseArtikelpreise::Set_BCD_ARTPREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTEKLETZTER() const { return GetFieldBcd(FFldARTEKLETZTER, "ARTEKLETZTER"); }
void TBaseArtikelpreise::Set_ARTEKLETZTER(const TBcd &value)
{
    // Three purchase figures are in the article part too: ARTEKLETZTER, ARTEKPREIS and, much
    // further down, ARTEKMITTEL. PREIS at the top of the class is separate from them.
    SetFieldBcd(FFldARTEKLETZTER, "ARTEKLETZTER", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTEKLETZTER() const { return GetFieldBcd(FFldARTEKLETZTER, "ARTEKLETZTER"); }
void TBaseArtikelpreise::Set_BCD_ARTEKLETZTER(const TBcd &value)
{
    SetFieldBcd(FFldARTEKLETZTER, "ARTEKLETZTER", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTEKPREIS() const { return GetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS"); }
void TBaseArtikelpreise::Set_ARTEKPREIS(const TBcd &value)
{
    SetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTEKPREIS() const { return GetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS"); }
void TBaseArtikelpreise::Set_BCD_ARTEKPREIS(const TBcd &value)
{
    SetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTVK1BRUTTO() const { return GetFieldBcd(FFldARTVK1BRUTTO, "ARTVK1BRUTTO"); }
void TBaseArtikelpreise::Set_ARTVK1BRUTTO(const TBcd &value)
{
    // The article's gross price is a stored copy like in TBaseArtikel and does not follow a change
    // of ARTVK1.
    SetFieldBcd(FFldARTVK1BRUTTO, "ARTVK1BRUTTO", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTVK1BRUTTO() const { return GetFieldBcd(FFldARTVK1BRUTTO, "ARTVK1BRUTTO"); }
void TBaseArtikelpreise::Set_BCD_ARTVK1BRUTTO(const TBcd &value)
{
    SetFieldBcd(FFldARTVK1BRUTTO, "ARTVK1BRUTTO", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTVK1() const { return GetFieldBcd(FFldARTVK1, "ARTVK1"); }
// KeepEmpty, as for VK1 in the article classes; the prefix changes the name and not the rule.
void TBaseArtikelpreise::Set_ARTVK1(const TBcd &value) { SetFieldBcd(FFldARTVK1, "ARTVK1", value, KeepEmpty); }
TBcd TBaseArtikelpreise::Get_BCD_ARTVK1() const { return GetFieldBcd(FFldARTVK1, "ARTVK1"); }
void TBaseArtikelpreise::Set_BCD_ARTVK1(const TBcd &value) { SetFieldBcd(FFldARTVK1, "ARTVK1", value, KeepEmpty); }
TBcd TBaseArtikelpreise::Get_ARTVK2() const { return GetFieldBcd(FFldARTVK2, "ARTVK2"); }
// The optional prices stop at ARTVK4 in this class. Code that handles eight steps in TBaseArtikel
// must not expect ARTVK5 to ARTVK8 here.
void TBaseArtikelpreise::Set_ARTVK2(const TBcd &value) { SetFieldBcd(FFldARTVK2, "ARTVK2", value, NullIfEmpty); }
TBcd TBaseArtikelpreise::Get_BCD_ARTVK2() const { return GetFieldBcd(FFldARTVK2, "ARTVK2"); }
void TBaseArtikelpreise::Set_BCD_ARTVK2(const TBcd &value) { SetFieldBcd(FFldARTVK2, "ARTVK2", value, NullIfEmpty); }
TBcd TBaseArtikelpreise::Get_ARTVK3() const { return GetFieldBcd(FFldARTVK3, "ARTVK3"); }
void TBaseArtikelpreise::Set_ARTVK3(const TBcd &value) { SetFieldBcd(FFldARTVK3, "ARTVK3", value, NullIfEmpty); }
TBcd TBaseArtikelpreise::Get_BCD_ARTVK3() const { return GetFieldBcd(FFldARTVK3, "ARTVK3"); }
void TBaseArtikelpreise::Set_BCD_ARTVK3(const TBcd &value) { SetFieldBcd(FFldARTVK3, "ARTVK3", value, NullIfEmpty); }
TBcd TBaseArtikelpreise::Get_ARTVK4() const { return GetFieldBcd(FFldARTVK4, "ARTVK4"); }
void TBaseArtikelpreise::Set_ARTVK4(const TBcd &value) { SetFieldBcd(FFldARTVK4, "ARTVK4", value, NullIfEmpty); }
TBcd TBaseArtikelpreise::Get_BCD_ARTVK4() const { return GetFieldBcd(FFldARTVK4, "ARTVK4"); }
void TBaseArtikelpreise::Set_BCD_ARTVK4(const TBcd &value) { SetFieldBcd(FFldARTVK4, "ARTVK4", value, NullIfEmpty); }
TBcd TBaseArtikelpreise::Get_ARTVK2ABMENGE() const { return GetFieldBcd(FFldARTVK2ABMENGE, "ARTVK2ABMENGE"); }
void TBaseArtikelpreise::Set_ARTVK2ABMENGE(const TBcd &value)
{
    // Thresholds of the article's own price steps. ABMEN at the top is the threshold of this
    // special price, so both kinds can apply to the same order quantity.
    SetFieldBcd(FFldARTVK2ABMENGE, "ARTVK2ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTVK2ABMENGE() const { return GetFieldBcd(FFldARTVK2ABMENGE, "ARTVK2ABMENGE"); }
void TBaseArtikelpreise::Set_BCD_ARTVK2ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK2ABMENGE, "ARTVK2ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTVK3ABMENGE() const { return GetFieldBcd(FFldARTVK3ABMENGE, "ARTVK3ABMENGE"); }
void TBaseArtikelpreise::Set_ARTVK3ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK3ABMENGE, "ARTVK3ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTVK3ABMENGE() const { return GetFieldBcd(FFldARTVK3ABMENGE, "ARTVK3ABMENGE"); }
void TBaseArtikelpreise::Set_BCD_ARTVK3ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK3ABMENGE, "ARTVK3ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTVK4ABMENGE() const { return GetFieldBcd(FFldARTVK4ABMENGE, "ARTVK4ABMENGE"); }
void TBaseArtikelpreise::Set_ARTVK4ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK4ABMENGE, "ARTVK4ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTVK4ABMENGE() const { return GetFieldBcd(FFldARTVK4ABMENGE, "ARTVK4ABMENGE"); }
void TBaseArtikelpreise::Set_BCD_ARTVK4ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK4ABMENGE, "ARTVK4ABMENGE", value, NullIfEmpty);
}
QString TBaseArtikelpreise::Get_ARTSTEUERSATZ() const { return GetFieldText(FFldARTSTEUERSATZ, "ARTSTEUERSATZ"); }
void TBaseArtikelpreise::Set_ARTSTEUERSATZ(const QString &value)
{
    // The tax rate comes from the article and is text, so PREIS can be turned into a gross price
    // only after it has been looked up or parsed.
    SetFieldText(FFldARTSTEUERSATZ, "ARTSTEUERSATZ", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTBESTAND() const { return GetFieldBcd(FFldARTBESTAND, "ARTBESTAND"); }
void TBaseArtikelpreise::Set_ARTBESTAND(const TBcd &value)
{
    // The stock is repeated in every price row of the article. Adding it up over several rows
    // would multiply the true figure by the number of rows.
    SetFieldBcd(FFldARTBESTAND, "ARTBESTAND", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTBESTAND() const { return GetFieldBcd(FFldARTBESTAND, "ARTBESTAND"); }
void TBaseArtikelpreise::Set_BCD_ARTBESTAND(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTAND, "ARTBESTAND", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTBESTANDMINDEST() const
{
    return GetFieldBcd(FFldARTBESTANDMINDEST, "ARTBESTANDMINDEST");
}
void TBaseArtikelpreise::Set_ARTBESTANDMINDEST(const TBcd &value)
{
    // The minimum stock of the article, without a comparison to ARTBESTAND. A reader that warns
    // about low stock has to make that comparison.
    SetFieldBcd(FFldARTBESTANDMINDEST, "ARTBESTANDMINDEST", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTBESTANDMINDEST() const
{
    return GetFieldBcd(FFldARTBESTANDMINDEST, "ARTBESTANDMINDEST");
}
void TBaseArtikelpreise::Set_BCD_ARTBESTANDMINDEST(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTANDMINDEST, "ARTBESTANDMINDEST", value, KeepEmpty);
}
bool TBaseArtikelpreise::Get_ARTBESTANDFUEHREN() const
{
    return GetFieldJN(FFldARTBESTANDFUEHREN, "ARTBESTANDFUEHREN");
}
void TBaseArtikelpreise::Set_ARTBESTANDFUEHREN(bool value)
{
    // Test this flag before using the stock figures of the row, since they are delivered whatever
    // its value is.
    SetFieldJN(FFldARTBESTANDFUEHREN, "ARTBESTANDFUEHREN", value);
}
QDateTime TBaseArtikelpreise::Get_ARTBESTANDDATUM() const
{
    return GetFieldDateTime(FFldARTBESTANDDATUM, "ARTBESTANDDATUM");
}
void TBaseArtikelpreise::Set_ARTBESTANDDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldARTBESTANDDATUM, "ARTBESTANDDATUM", value);
}
int TBaseArtikelpreise::Get_ARTLETZTEBESTELLUNGLFDNR() const
{
    return GetFieldInteger(FFldARTLETZTEBESTELLUNGLFDNR, "ARTLETZTEBESTELLUNGLFDNR");
}
void TBaseArtikelpreise::Set_ARTLETZTEBESTELLUNGLFDNR(int value)
{
    // Nullable, as on the article itself. The prefix sits in front of the whole column name, which
    // is why LETZTEBESTELLUNGLFDNR stays recognisable in it.
    SetFieldInteger(FFldARTLETZTEBESTELLUNGLFDNR, "ARTLETZTEBESTELLUNGLFDNR", value, NullIfEmpty);
}
QDateTime TBaseArtikelpreise::Get_ARTLETZTERVERKAUF() const
{
    return GetFieldDateTime(FFldARTLETZTERVERKAUF, "ARTLETZTERVERKAUF");
}
void TBaseArtikelpreise::Set_ARTLETZTERVERKAUF(const QDateTime &value)
{
    SetFieldDateTime(FFldARTLETZTERVERKAUF, "ARTLETZTERVERKAUF", value);
}
TBcd TBaseArtikelpreise::Get_ARTBESTELLMENGE() const { return GetFieldBcd(FFldARTBESTELLMENGE, "ARTBESTELLMENGE"); }
void TBaseArtikelpreise::Set_ARTBESTELLMENGE(const TBcd &value)
{
    // The order quantity of the article, not tied to ADRMINDESTBESTELLWERT of the supplier in the
    // same row. A proposal that meets both has to combine them.
    SetFieldBcd(FFldARTBESTELLMENGE, "ARTBESTELLMENGE", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTBESTELLMENGE() const
{
    return GetFieldBcd(FFldARTBESTELLMENGE, "ARTBESTELLMENGE");
}
void TBaseArtikelpreise::Set_BCD_ARTBESTELLMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTELLMENGE, "ARTBESTELLMENGE", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTRABATTGRUPPE() const
{
    return GetFieldText(FFldARTRABATTGRUPPE, "ARTRABATTGRUPPE");
}
void TBaseArtikelpreise::Set_ARTRABATTGRUPPE(const QString &value)
{
    SetFieldText(FFldARTRABATTGRUPPE, "ARTRABATTGRUPPE", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ARTLIEFERANTLFDNR() const
{
    return GetFieldInteger(FFldARTLIEFERANTLFDNR, "ARTLIEFERANTLFDNR");
}
void TBaseArtikelpreise::Set_ARTLIEFERANTLFDNR(int value)
{
    // The article's own supplier may be another one than the partner in KUNLFRLFDNR. Compare the
    // two numbers to find out whether this row is the main supplier's price.
    SetFieldInteger(FFldARTLIEFERANTLFDNR, "ARTLIEFERANTLFDNR", value, NullIfEmpty);
}
QString TBaseArtikelpreise::Get_ARTLIEFERANTARTIKELNR() const
{
    return GetFieldText(FFldARTLIEFERANTARTIKELNR, "ARTLIEFERANTARTIKELNR");
}
void TBaseArtikelpreise::Set_ARTLIEFERANTARTIKELNR(const QString &value)
{
    // The number on the article, to be used when LIEFERANTARTIKELNR of the price row is empty.
    // That fallback is not built in.
    SetFieldText(FFldARTLIEFERANTARTIKELNR, "ARTLIEFERANTARTIKELNR", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTGEWICHT() const { return GetFieldBcd(FFldARTGEWICHT, "ARTGEWICHT"); }
void TBaseArtikelpreise::Set_ARTGEWICHT(const TBcd &value)
{
    SetFieldBcd(FFldARTGEWICHT, "ARTGEWICHT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTGEWICHT() const { return GetFieldBcd(FFldARTGEWICHT, "ARTGEWICHT"); }
void TBaseArtikelpreise::Set_BCD_ARTGEWICHT(const TBcd &value)
{
    SetFieldBcd(FFldARTGEWICHT, "ARTGEWICHT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTPROVISION() const { return GetFieldBcd(FFldARTPROVISION, "ARTPROVISION"); }
void TBaseArtikelpreise::Set_ARTPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldARTPROVISION, "ARTPROVISION", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTPROVISION() const { return GetFieldBcd(FFldARTPROVISION, "ARTPROVISION"); }
void TBaseArtikelpreise::Set_BCD_ARTPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldARTPROVISION, "ARTPROVISION", value, KeepEmpty);
}
bool TBaseArtikelpreise::Get_ARTPROVISIONMOEGLICH() const
{
    return GetFieldJN(FFldARTPROVISIONMOEGLICH, "ARTPROVISIONMOEGLICH");
}
void TBaseArtikelpreise::Set_ARTPROVISIONMOEGLICH(bool value)
{
    // Belongs to ARTPROVISION in the way PROVISIONMOEGLICH belongs to PROVISION on the article: a
    // flag that the figure's setter does not look at.
    SetFieldJN(FFldARTPROVISIONMOEGLICH, "ARTPROVISIONMOEGLICH", value);
}
QString TBaseArtikelpreise::Get_ARTFREIFELD1() const { return GetFieldText(FFldARTFREIFELD1, "ARTFREIFELD1"); }
void TBaseArtikelpreise::Set_ARTFREIFELD1(const QString &value)
{
    // Six free fields here, since FREIFELD7 of the article is not part of this row.
    SetFieldText(FFldARTFREIFELD1, "ARTFREIFELD1", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTFREIFELD2() const { return GetFieldText(FFldARTFREIFELD2, "ARTFREIFELD2"); }
void TBaseArtikelpreise::Set_ARTFREIFELD2(const QString &value)
{
    SetFieldText(FFldARTFREIFELD2, "ARTFREIFELD2", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTFREIFELD3() const { return GetFieldText(FFldARTFREIFELD3, "ARTFREIFELD3"); }
void TBaseArtikelpreise::Set_ARTFREIFELD3(const QString &value)
{
    SetFieldText(FFldARTFREIFELD3, "ARTFREIFELD3", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTFREIFELD4() const { return GetFieldText(FFldARTFREIFELD4, "ARTFREIFELD4"); }
void TBaseArtikelpreise::Set_ARTFREIFELD4(const QString &value)
{
    SetFieldText(FFldARTFREIFELD4, "ARTFREIFELD4", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTFREIFELD5() const { return GetFieldText(FFldARTFREIFELD5, "ARTFREIFELD5"); }
void TBaseArtikelpreise::Set_ARTFREIFELD5(const QString &value)
{
    SetFieldText(FFldARTFREIFELD5, "ARTFREIFELD5", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTFREIFELD6() const { return GetFieldText(FFldARTFREIFELD6, "ARTFREIFELD6"); }
void TBaseArtikelpreise::Set_ARTFREIFELD6(const QString &value)
{
    SetFieldText(FFldARTFREIFELD6, "ARTFREIFELD6", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTUMSATZ() const { return GetFieldBcd(FFldARTUMSATZ, "ARTUMSATZ"); }
void TBaseArtikelpreise::Set_ARTUMSATZ(const TBcd &value)
{
    // Turnover of the article over all customers as stored on the article, not the turnover with
    // the partner in this row.
    SetFieldBcd(FFldARTUMSATZ, "ARTUMSATZ", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTUMSATZ() const { return GetFieldBcd(FFldARTUMSATZ, "ARTUMSATZ"); }
void TBaseArtikelpreise::Set_BCD_ARTUMSATZ(const TBcd &value)
{
    SetFieldBcd(FFldARTUMSATZ, "ARTUMSATZ", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTUMSATZMENGE() const { return GetFieldBcd(FFldARTUMSATZMENGE, "ARTUMSATZMENGE"); }
void TBaseArtikelpreise::Set_ARTUMSATZMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTUMSATZMENGE, "ARTUMSATZMENGE", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTUMSATZMENGE() const { return GetFieldBcd(FFldARTUMSATZMENGE, "ARTUMSATZMENGE"); }
void TBaseArtikelpreise::Set_BCD_ARTUMSATZMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTUMSATZMENGE, "ARTUMSATZMENGE", value, KeepEmpty);
}
bool TBaseArtikelpreise::Get_ARTUMSATZFUEHREN() const { return GetFieldJN(FFldARTUMSATZFUEHREN, "ARTUMSATZFUEHREN"); }
void TBaseArtikelpreise::Set_ARTUMSATZFUEHREN(bool value)
{
    // The flag has no effect on the two turnover setters above, which write whatever they are
    // given.
    SetFieldJN(FFldARTUMSATZFUEHREN, "ARTUMSATZFUEHREN", value);
}
QString TBaseArtikelpreise::Get_ARTKTOVERWENDEN() const
{
    return GetFieldText(FFldARTKTOVERWENDEN, "ARTKTOVERWENDEN");
}
void TBaseArtikelpreise::Set_ARTKTOVERWENDEN(const QString &value)
{
    // Text with the ART prefix, to be read as a string like KTOVERWENDEN on the article.
    SetFieldText(FFldARTKTOVERWENDEN, "ARTKTOVERWENDEN", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTERLOESKTO() const { return GetFieldText(FFldARTERLOESKTO, "ARTERLOESKTO"); }
void TBaseArtikelpreise::Set_ARTERLOESKTO(const QString &value)
{
    SetFieldText(FFldARTERLOESKTO, "ARTERLOESKTO", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTERLOESEGMITID() const
{
    return GetFieldText(FFldARTERLOESEGMITID, "ARTERLOESEGMITID");
}
void TBaseArtikelpreise::Set_ARTERLOESEGMITID(const QString &value)
{
    // The four revenue accounts appear in the order KTO, EGMITID, EGOHNEID, AUSLAND. They are text
    // throughout, so leading zeros are kept and a mix-up is not noticed by the compiler.
    SetFieldText(FFldARTERLOESEGMITID, "ARTERLOESEGMITID", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTERLOESEGOHNEID() const
{
    return GetFieldText(FFldARTERLOESEGOHNEID, "ARTERLOESEGOHNEID");
}
void TBaseArtikelpreise::Set_ARTERLOESEGOHNEID(const QString &value)
{
    SetFieldText(FFldARTERLOESEGOHNEID, "ARTERLOESEGOHNEID", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTERLOESAUSLAND() const
{
    return GetFieldText(FFldARTERLOESAUSLAND, "ARTERLOESAUSLAND");
}
void TBaseArtikelpreise::Set_ARTERLOESAUSLAND(const QString &value)
{
    SetFieldText(FFldARTERLOESAUSLAND, "ARTERLOESAUSLAND", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTEKKTO() const { return GetFieldText(FFldARTEKKTO, "ARTEKKTO"); }
void TBaseArtikelpreise::Set_ARTEKKTO(const QString &value)
{
    SetFieldText(FFldARTEKKTO, "ARTEKKTO", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTEKEGMITID() const { return GetFieldText(FFldARTEKEGMITID, "ARTEKEGMITID"); }
void TBaseArtikelpreise::Set_ARTEKEGMITID(const QString &value)
{
    // The purchase accounts repeat the same four endings. When an account kind is added, both
    // families and the slot table need it.
    SetFieldText(FFldARTEKEGMITID, "ARTEKEGMITID", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTEKEGOHNEID() const { return GetFieldText(FFldARTEKEGOHNEID, "ARTEKEGOHNEID"); }
void TBaseArtikelpreise::Set_ARTEKEGOHNEID(const QString &value)
{
    SetFieldText(FFldARTEKEGOHNEID, "ARTEKEGOHNEID", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTEKAUSLAND() const { return GetFieldText(FFldARTEKAUSLAND, "ARTEKAUSLAND"); }
void TBaseArtikelpreise::Set_ARTEKAUSLAND(const QString &value)
{
    SetFieldText(FFldARTEKAUSLAND, "ARTEKAUSLAND", value, KeepEmpty);
}
bool TBaseArtikelpreise::Get_ARTPASSIVERARTIKEL() const
{
    return GetFieldJN(FFldARTPASSIVERARTIKEL, "ARTPASSIVERARTIKEL");
}
void TBaseArtikelpreise::Set_ARTPASSIVERARTIKEL(bool value)
{
    // A price row can exist for a passive article. Price searches should test this flag, because
    // neither PREIS nor ARTIKELSPERRE reflects it.
    SetFieldJN(FFldARTPASSIVERARTIKEL, "ARTPASSIVERARTIKEL", value);
}
QString TBaseArtikelpreise::Get_ARTBEMERKUNG() const { return GetFieldText(FFldARTBEMERKUNG, "ARTBEMERKUNG"); }
void TBaseArtikelpreise::Set_ARTBEMERKUNG(const QString &value)
{
    SetFieldText(FFldARTBEMERKUNG, "ARTBEMERKUNG", value, KeepEmpty);
}
QByteArray TBaseArtikelpreise::Get_ARTBILD() const { return GetFieldBlob(FFldARTBILD, "ARTBILD"); }
// Reading this for a long price list fetches the same picture once per row of an article. Use it
// for single rows where possible.
void TBaseArtikelpreise::Set_ARTBILD(const QByteArray &value) { SetFieldBlob(FFldARTBILD, "ARTBILD", value); }
int TBaseArtikelpreise::Get_ARTBILDANZEIGE() const { return GetFieldInteger(FFldARTBILDANZEIGE, "ARTBILDANZEIGE"); }
void TBaseArtikelpreise::Set_ARTBILDANZEIGE(int value)
{
    SetFieldInteger(FFldARTBILDANZEIGE, "ARTBILDANZEIGE", value, KeepEmpty);
}
bool TBaseArtikelpreise::Get_ARTSTUECKLISTE() const { return GetFieldJN(FFldARTSTUECKLISTE, "ARTSTUECKLISTE"); }
void TBaseArtikelpreise::Set_ARTSTUECKLISTE(bool value) { SetFieldJN(FFldARTSTUECKLISTE, "ARTSTUECKLISTE", value); }
bool TBaseArtikelpreise::Get_ARTHAUPTARTIKELUEBERNEHMEN() const
{
    return GetFieldJN(FFldARTHAUPTARTIKELUEBERNEHMEN, "ARTHAUPTARTIKELUEBERNEHMEN");
}
void TBaseArtikelpreise::Set_ARTHAUPTARTIKELUEBERNEHMEN(bool value)
{
    // The list flags are carried over from the article with their prefix. They describe the
    // article and have no bearing on the special price in PREIS.
    SetFieldJN(FFldARTHAUPTARTIKELUEBERNEHMEN, "ARTHAUPTARTIKELUEBERNEHMEN", value);
}
bool TBaseArtikelpreise::Get_ARTSTUECKLISTEUEBERNEHMEN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEUEBERNEHMEN, "ARTSTUECKLISTEUEBERNEHMEN");
}
void TBaseArtikelpreise::Set_ARTSTUECKLISTEUEBERNEHMEN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEUEBERNEHMEN, "ARTSTUECKLISTEUEBERNEHMEN", value);
}
bool TBaseArtikelpreise::Get_ARTSTUECKLISTEBUCHEN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEBUCHEN, "ARTSTUECKLISTEBUCHEN");
}
void TBaseArtikelpreise::Set_ARTSTUECKLISTEBUCHEN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEBUCHEN, "ARTSTUECKLISTEBUCHEN", value);
}
bool TBaseArtikelpreise::Get_ARTHAUPTARTIKELPREISEUEBERN() const
{
    return GetFieldJN(FFldARTHAUPTARTIKELPREISEUEBERN, "ARTHAUPTARTIKELPREISEUEBERN");
}
void TBaseArtikelpreise::Set_ARTHAUPTARTIKELPREISEUEBERN(bool value)
{
    SetFieldJN(FFldARTHAUPTARTIKELPREISEUEBERN, "ARTHAUPTARTIKELPREISEUEBERN", value);
}
bool TBaseArtikelpreise::Get_ARTSTUECKLISTEPREISEUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEPREISEUEBERN, "ARTSTUECKLISTEPREISEUEBERN");
}
void TBaseArtikelpreise::Set_ARTSTUECKLISTEPREISEUEBERN(bool value)
{
    // The price takeover flag and the EK, VK and GEWICHT flags below are stored singly, the same
    // as on the article.
    SetFieldJN(FFldARTSTUECKLISTEPREISEUEBERN, "ARTSTUECKLISTEPREISEUEBERN", value);
}
bool TBaseArtikelpreise::Get_ARTSTUECKLISTEEKUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEEKUEBERN, "ARTSTUECKLISTEEKUEBERN");
}
void TBaseArtikelpreise::Set_ARTSTUECKLISTEEKUEBERN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEEKUEBERN, "ARTSTUECKLISTEEKUEBERN", value);
}
bool TBaseArtikelpreise::Get_ARTSTUECKLISTEVKUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEVKUEBERN, "ARTSTUECKLISTEVKUEBERN");
}
void TBaseArtikelpreise::Set_ARTSTUECKLISTEVKUEBERN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEVKUEBERN, "ARTSTUECKLISTEVKUEBERN", value);
}
bool TBaseArtikelpreise::Get_ARTSTUECKLISTEGEWICHTUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEGEWICHTUEBERN, "ARTSTUECKLISTEGEWICHTUEBERN");
}
void TBaseArtikelpreise::Set_ARTSTUECKLISTEGEWICHTUEBERN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEGEWICHTUEBERN, "ARTSTUECKLISTEGEWICHTUEBERN", value);
}
int TBaseArtikelpreise::Get_ARTLAGERLFDNR() const { return GetFieldInteger(FFldARTLAGERLFDNR, "ARTLAGERLFDNR"); }
void TBaseArtikelpreise::Set_ARTLAGERLFDNR(int value)
{
    // The storage place of the article as a nullable number. Its name is not among the columns of
    // this row and has to be looked up.
    SetFieldInteger(FFldARTLAGERLFDNR, "ARTLAGERLFDNR", value, NullIfEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTRESERVIERT() const { return GetFieldBcd(FFldARTRESERVIERT, "ARTRESERVIERT"); }
void TBaseArtikelpreise::Set_ARTRESERVIERT(const TBcd &value)
{
    // Available stock would be ARTBESTAND less ARTRESERVIERT, for example 10 less 4 leaves 6, but
    // this class has no clc column for it.
    SetFieldBcd(FFldARTRESERVIERT, "ARTRESERVIERT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTRESERVIERT() const { return GetFieldBcd(FFldARTRESERVIERT, "ARTRESERVIERT"); }
void TBaseArtikelpreise::Set_BCD_ARTRESERVIERT(const TBcd &value)
{
    SetFieldBcd(FFldARTRESERVIERT, "ARTRESERVIERT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_ARTBESTELLT() const { return GetFieldBcd(FFldARTBESTELLT, "ARTBESTELLT"); }
void TBaseArtikelpreise::Set_ARTBESTELLT(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTELLT, "ARTBESTELLT", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTBESTELLT() const { return GetFieldBcd(FFldARTBESTELLT, "ARTBESTELLT"); }
void TBaseArtikelpreise::Set_BCD_ARTBESTELLT(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTELLT, "ARTBESTELLT", value, KeepEmpty);
}
bool TBaseArtikelpreise::Get_ARTSERIENNRAKTIV() const { return GetFieldJN(FFldARTSERIENNRAKTIV, "ARTSERIENNRAKTIV"); }
void TBaseArtikelpreise::Set_ARTSERIENNRAKTIV(bool value)
{
    SetFieldJN(FFldARTSERIENNRAKTIV, "ARTSERIENNRAKTIV", value);
}
int TBaseArtikelpreise::Get_ARTGARANTIEVERKAUFMONATE() const
{
    return GetFieldInteger(FFldARTGARANTIEVERKAUFMONATE, "ARTGARANTIEVERKAUFMONATE");
}
void TBaseArtikelpreise::Set_ARTGARANTIEVERKAUFMONATE(int value)
{
    // The article's general periods in months. They come with the price row unchanged, whoever the
    // partner is.
    SetFieldInteger(FFldARTGARANTIEVERKAUFMONATE, "ARTGARANTIEVERKAUFMONATE", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ARTGARANTIEEINKAUFMONATE() const
{
    return GetFieldInteger(FFldARTGARANTIEEINKAUFMONATE, "ARTGARANTIEEINKAUFMONATE");
}
void TBaseArtikelpreise::Set_ARTGARANTIEEINKAUFMONATE(int value)
{
    SetFieldInteger(FFldARTGARANTIEEINKAUFMONATE, "ARTGARANTIEEINKAUFMONATE", value, KeepEmpty);
}
bool TBaseArtikelpreise::Get_ARTSHOPARTIKEL() const { return GetFieldJN(FFldARTSHOPARTIKEL, "ARTSHOPARTIKEL"); }
void TBaseArtikelpreise::Set_ARTSHOPARTIKEL(bool value) { SetFieldJN(FFldARTSHOPARTIKEL, "ARTSHOPARTIKEL", value); }
QDateTime TBaseArtikelpreise::Get_ARTGEAENDERTAM() const
{
    return GetFieldDateTime(FFldARTGEAENDERTAM, "ARTGEAENDERTAM");
}
void TBaseArtikelpreise::Set_ARTGEAENDERTAM(const QDateTime &value)
{
    // The change time of the article. Together with ADRGEAENDERTAM and GEAENDERTAM this row has
    // three such stamps, and a change to one part does not move the others.
    SetFieldDateTime(FFldARTGEAENDERTAM, "ARTGEAENDERTAM", value);
}
QString TBaseArtikelpreise::Get_ARTGEAENDERTVON() const
{
    return GetFieldText(FFldARTGEAENDERTVON, "ARTGEAENDERTVON");
}
void TBaseArtikelpreise::Set_ARTGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldARTGEAENDERTVON, "ARTGEAENDERTVON", value, KeepEmpty);
}
QDateTime TBaseArtikelpreise::Get_ARTVKGEAENDERTAM() const
{
    return GetFieldDateTime(FFldARTVKGEAENDERTAM, "ARTVKGEAENDERTAM");
}
void TBaseArtikelpreise::Set_ARTVKGEAENDERTAM(const QDateTime &value)
{
    // The date refers to the article's selling prices. A new PREIS in this row is not a reason to
    // stamp it.
    SetFieldDateTime(FFldARTVKGEAENDERTAM, "ARTVKGEAENDERTAM", value);
}
bool TBaseArtikelpreise::Get_ARTSKONTIERBAR() const { return GetFieldJN(FFldARTSKONTIERBAR, "ARTSKONTIERBAR"); }
// Cash discount needs both sides: this flag of the article and the rate in ADRSKONTO. Neither
// setter looks at the other column.
void TBaseArtikelpreise::Set_ARTSKONTIERBAR(bool value) { SetFieldJN(FFldARTSKONTIERBAR, "ARTSKONTIERBAR", value); }
QDateTime TBaseArtikelpreise::Get_ARTANGELEGTAM() const
{
    return GetFieldDateTime(FFldARTANGELEGTAM, "ARTANGELEGTAM");
}
void TBaseArtikelpreise::Set_ARTANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldARTANGELEGTAM, "ARTANGELEGTAM", value);
}
QString TBaseArtikelpreise::Get_ARTANGELEGTVON() const { return GetFieldText(FFldARTANGELEGTVON, "ARTANGELEGTVON"); }
void TBaseArtikelpreise::Set_ARTANGELEGTVON(const QString &value)
{
    SetFieldText(FFldARTANGELEGTVON, "ARTANGELEGTVON", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTMARK() const { return GetFieldText(FFldARTMARK, "ARTMARK"); }
void TBaseArtikelpreise::Set_ARTMARK(const QString &value) { SetFieldText(FFldARTMARK, "ARTMARK", value, KeepEmpty); }
int TBaseArtikelpreise::Get_ARTKUNDENGRUPPELFDNR() const
{
    return GetFieldInteger(FFldARTKUNDENGRUPPELFDNR, "ARTKUNDENGRUPPELFDNR");
}
void TBaseArtikelpreise::Set_ARTKUNDENGRUPPELFDNR(int value)
{
    // Nullable like its original. An article limited to a customer group would have to be compared
    // with the partner's own group by the caller.
    SetFieldInteger(FFldARTKUNDENGRUPPELFDNR, "ARTKUNDENGRUPPELFDNR", value, NullIfEmpty);
}
QString TBaseArtikelpreise::Get_ARTSERNRGENMASKE() const
{
    return GetFieldText(FFldARTSERNRGENMASKE, "ARTSERNRGENMASKE");
}
void TBaseArtikelpreise::Set_ARTSERNRGENMASKE(const QString &value)
{
    // The mask becomes NULL when empty and the two numbers below do not, the same split as on the
    // article.
    SetFieldText(FFldARTSERNRGENMASKE, "ARTSERNRGENMASKE", value, NullIfEmpty);
}
int TBaseArtikelpreise::Get_ARTSERNRGENSTART() const
{
    return GetFieldInteger(FFldARTSERNRGENSTART, "ARTSERNRGENSTART");
}
void TBaseArtikelpreise::Set_ARTSERNRGENSTART(int value)
{
    SetFieldInteger(FFldARTSERNRGENSTART, "ARTSERNRGENSTART", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_ARTSERNRGENSTEP() const
{
    return GetFieldInteger(FFldARTSERNRGENSTEP, "ARTSERNRGENSTEP");
}
void TBaseArtikelpreise::Set_ARTSERNRGENSTEP(int value)
{
    SetFieldInteger(FFldARTSERNRGENSTEP, "ARTSERNRGENSTEP", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTEAN() const { return GetFieldText(FFldARTEAN, "ARTEAN"); }
// The code stored on the article itself. Codes kept in TBaseArtEAN are not part of this row, so a
// search by barcode here can miss them.
void TBaseArtikelpreise::Set_ARTEAN(const QString &value) { SetFieldText(FFldARTEAN, "ARTEAN", value, KeepEmpty); }
TBcd TBaseArtikelpreise::Get_ARTEKMITTEL() const { return GetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL"); }
void TBaseArtikelpreise::Set_ARTEKMITTEL(const TBcd &value)
{
    SetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL", value, KeepEmpty);
}
TBcd TBaseArtikelpreise::Get_BCD_ARTEKMITTEL() const { return GetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL"); }
void TBaseArtikelpreise::Set_BCD_ARTEKMITTEL(const TBcd &value)
{
    SetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL", value, KeepEmpty);
}
QString TBaseArtikelpreise::Get_ARTSHOPID() const { return GetFieldText(FFldARTSHOPID, "ARTSHOPID"); }
void TBaseArtikelpreise::Set_ARTSHOPID(const QString &value)
{
    // The last of the ART columns in the slot table. What follows belongs to other parts of the
    // row and no longer carries the prefix.
    SetFieldText(FFldARTSHOPID, "ARTSHOPID", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_LFDNR_1() const { return GetFieldInteger(FFldLFDNR_1, "LFDNR_1"); }
// LFDNR_1 is a second number column that needs its suffix because LFDNR at the top is already
// taken by the price row. The name has to match the dataset exactly, so do not tidy up the suffix.
void TBaseArtikelpreise::Set_LFDNR_1(int value) { SetFieldInteger(FFldLFDNR_1, "LFDNR_1", value, KeepEmpty); }
QString TBaseArtikelpreise::Get_VERTRETERNR() const { return GetFieldText(FFldVERTRETERNR, "VERTRETERNR"); }
void TBaseArtikelpreise::Set_VERTRETERNR(const QString &value)
{
    // Text that goes with the number in LFDNR_1 in the slot table, while ADRVERTRETERLFDNR is the
    // reference held on the address. Changing that reference does not refresh this text.
    SetFieldText(FFldVERTRETERNR, "VERTRETERNR", value, KeepEmpty);
}
int TBaseArtikelpreise::Get_AGRPLFDNR() const { return GetFieldInteger(FFldAGRPLFDNR, "AGRPLFDNR"); }
// The number of the group part with KeepEmpty. To move the article to another group the nullable
// ARTGRUPPELFDNR is the column to look at.
void TBaseArtikelpreise::Set_AGRPLFDNR(int value) { SetFieldInteger(FFldAGRPLFDNR, "AGRPLFDNR", value, KeepEmpty); }
QString TBaseArtikelpreise::Get_AGRPGRUPPE() const { return GetFieldText(FFldAGRPGRUPPE, "AGRPGRUPPE"); }
void TBaseArtikelpreise::Set_AGRPGRUPPE(const QString &value)
{
    // Group text as delivered with the row. It is written like a normal column and does not rename
    // the group for other articles by itself.
    SetFieldText(FFldAGRPGRUPPE, "AGRPGRUPPE", value, KeepEmpty);
}

// ---- TBaseArtgrup -------------------------------------------------------------------------------

void TBaseArtgrup::CreateFields()
{
    // Seventeen columns describe one group. VATERLFDNR next to LFDNR lets rows of the same table
    // refer to each other and so form a tree.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"VATERLFDNR", &FFldVATERLFDNR},
        {"GRUPPE", &FFldGRUPPE},
        {"BEZEICHNUNG", &FFldBEZEICHNUNG},
        {"ERLOESKTO", &FFldERLOESKTO},
        {"ERLOESEGMITID", &FFldERLOESEGMITID},
        {"ERLOESEGOHNEID", &FFldERLOESEGOHNEID},
        {"ERLOESAUSLAND", &FFldERLOESAUSLAND},
        {"EKKTO", &FFldEKKTO},
        {"EKEGMITID", &FFldEKEGMITID},
        {"EKEGOHNEID", &FFldEKEGOHNEID},
        {"EKAUSLAND", &FFldEKAUSLAND},
        {"BILD", &FFldBILD},
        {"ART", &FFldART},
        {"BEZEICHNUNG2", &FFldBEZEICHNUNG2},
        {"BEZEICHNUNG3", &FFldBEZEICHNUNG3},
        {"BEZEICHNUNG4", &FFldBEZEICHNUNG4},
    };
    // The dataset must deliver the columns under their bare names here, as this class takes in no
    // joined part and needs no prefixes.
    CreateTableFields(QStringLiteral("TBaseArtgrup"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseArtgrup::Get_VATERLFDNR() const { return GetFieldInteger(FFldVATERLFDNR, "VATERLFDNR"); }
// A group at the top has no parent, and NullIfEmpty stores that as NULL. There is no check against
// loops: a group could be made its own parent, and code that climbs the tree has to be able to
// stop in that case.
void TBaseArtgrup::Set_VATERLFDNR(int value) { SetFieldInteger(FFldVATERLFDNR, "VATERLFDNR", value, NullIfEmpty); }
QString TBaseArtgrup::Get_GRUPPE() const { return GetFieldText(FFldGRUPPE, "GRUPPE"); }
// GRUPPE and BEZEICHNUNG are two texts of the group. Both keep empty strings, so a group without a
// name can be stored.
void TBaseArtgrup::Set_GRUPPE(const QString &value) { SetFieldText(FFldGRUPPE, "GRUPPE", value, KeepEmpty); }
QString TBaseArtgrup::Get_BEZEICHNUNG() const { return GetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG"); }
void TBaseArtgrup::Set_BEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG, "BEZEICHNUNG", value, KeepEmpty);
}
QString TBaseArtgrup::Get_ERLOESKTO() const { return GetFieldText(FFldERLOESKTO, "ERLOESKTO"); }
// The group carries the same eight accounts as an article. They are not copied to the articles of
// the group here; a fallback from an empty article account to the group's has to be made where the
// account is needed.
void TBaseArtgrup::Set_ERLOESKTO(const QString &value) { SetFieldText(FFldERLOESKTO, "ERLOESKTO", value, KeepEmpty); }
QString TBaseArtgrup::Get_ERLOESEGMITID() const { return GetFieldText(FFldERLOESEGMITID, "ERLOESEGMITID"); }
void TBaseArtgrup::Set_ERLOESEGMITID(const QString &value)
{
    SetFieldText(FFldERLOESEGMITID, "ERLOESEGMITID", value, KeepEmpty);
}
QString TBaseArtgrup::Get_ERLOESEGOHNEID() const { return GetFieldText(FFldERLOESEGOHNEID, "ERLOESEGOHNEID"); }
void TBaseArtgrup::Set_ERLOESEGOHNEID(const QString &value)
{
    SetFieldText(FFldERLOESEGOHNEID, "ERLOESEGOHNEID", value, KeepEmpty);
}
QString TBaseArtgrup::Get_ERLOESAUSLAND() const { return GetFieldText(FFldERLOESAUSLAND, "ERLOESAUSLAND"); }
void TBaseArtgrup::Set_ERLOESAUSLAND(const QString &value)
{
    SetFieldText(FFldERLOESAUSLAND, "ERLOESAUSLAND", value, KeepEmpty);
}
QString TBaseArtgrup::Get_EKKTO() const { return GetFieldText(FFldEKKTO, "EKKTO"); }
// As with the revenue accounts, an empty text is kept. A test for "no account given" has to look
// for an empty string.
void TBaseArtgrup::Set_EKKTO(const QString &value) { SetFieldText(FFldEKKTO, "EKKTO", value, KeepEmpty); }
QString TBaseArtgrup::Get_EKEGMITID() const { return GetFieldText(FFldEKEGMITID, "EKEGMITID"); }
void TBaseArtgrup::Set_EKEGMITID(const QString &value) { SetFieldText(FFldEKEGMITID, "EKEGMITID", value, KeepEmpty); }
QString TBaseArtgrup::Get_EKEGOHNEID() const { return GetFieldText(FFldEKEGOHNEID, "EKEGOHNEID"); }
void TBaseArtgrup::Set_EKEGOHNEID(const QString &value)
{
    SetFieldText(FFldEKEGOHNEID, "EKEGOHNEID", value, KeepEmpty);
}
QString TBaseArtgrup::Get_EKAUSLAND() const { return GetFieldText(FFldEKAUSLAND, "EKAUSLAND"); }
void TBaseArtgrup::Set_EKAUSLAND(const QString &value) { SetFieldText(FFldEKAUSLAND, "EKAUSLAND", value, KeepEmpty); }
QByteArray TBaseArtgrup::Get_BILD() const { return GetFieldBlob(FFldBILD, "BILD"); }
// One picture per group, passed on as raw bytes. A parent's picture is not inherited by its child
// groups here.
void TBaseArtgrup::Set_BILD(const QByteArray &value) { SetFieldBlob(FFldBILD, "BILD", value); }
QString TBaseArtgrup::Get_ART() const { return GetFieldText(FFldART, "ART"); }
// ART is text in the group as it is in the article, so the two can be compared directly as
// strings.
void TBaseArtgrup::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
QString TBaseArtgrup::Get_BEZEICHNUNG2() const { return GetFieldText(FFldBEZEICHNUNG2, "BEZEICHNUNG2"); }
void TBaseArtgrup::Set_BEZEICHNUNG2(const QString &value)
{
    // The designations 2 to 4 mirror those of the article, and their order in the slot table is
    // the same. They are independent of BEZEICHNUNG above.
    SetFieldText(FFldBEZEICHNUNG2, "BEZEICHNUNG2", value, KeepEmpty);
}
QString TBaseArtgrup::Get_BEZEICHNUNG3() const { return GetFieldText(FFldBEZEICHNUNG3, "BEZEICHNUNG3"); }
void TBaseArtgrup::Set_BEZEICHNUNG3(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG3, "BEZEICHNUNG3", value, KeepEmpty);
}
QString TBaseArtgrup::Get_BEZEICHNUNG4() const { return GetFieldText(FFldBEZEICHNUNG4, "BEZEICHNUNG4"); }
void TBaseArtgrup::Set_BEZEICHNUNG4(const QString &value)
{
    SetFieldText(FFldBEZEICHNUNG4, "BEZEICHNUNG4", value, KeepEmpty);
}

// ---- TBaseArtEAN --------------------------------------------------------------------------------

void TBaseArtEAN::CreateFields()
{
    // A small link table: ARTIKELLFDNR and EAN assign one more code to an article, the three ART
    // columns describe that article, and clcSTATUS is an extra text. One article can have several
    // such rows.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ARTIKELLFDNR", &FFldARTIKELLFDNR},
        {"EAN", &FFldEAN},
        {"ARTLFDNR", &FFldARTLFDNR},
        {"ARTARTIKELNR", &FFldARTARTIKELNR},
        {"ARTBEZEICHNUNG", &FFldARTBEZEICHNUNG},
        {"clcSTATUS", &FFldclcSTATUS},
    };
    // The same two settings are passed as elsewhere although the seven columns have just integer
    // and text accessors. This keeps the call uniform, and a decimal or date column could be added
    // without touching it.
    CreateTableFields(QStringLiteral("TBaseArtEAN"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseArtEAN::Get_ARTIKELLFDNR() const { return GetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR"); }
// KeepEmpty, since a code without an article makes no sense and no NULL is asked for. The caller
// must set this number before the row is stored.
void TBaseArtEAN::Set_ARTIKELLFDNR(int value) { SetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR", value, KeepEmpty); }
QString TBaseArtEAN::Get_EAN() const { return GetFieldText(FFldEAN, "EAN"); }
// No check for duplicates takes place here. If the same code is stored for two articles, a search
// by code finds both, so uniqueness has to be ensured elsewhere.
void TBaseArtEAN::Set_EAN(const QString &value) { SetFieldText(FFldEAN, "EAN", value, KeepEmpty); }
int TBaseArtEAN::Get_ARTLFDNR() const { return GetFieldInteger(FFldARTLFDNR, "ARTLFDNR"); }
// The number from the article part. It normally repeats ARTIKELLFDNR, but assigning another
// article through that column leaves this one unchanged until the row is read again.
void TBaseArtEAN::Set_ARTLFDNR(int value) { SetFieldInteger(FFldARTLFDNR, "ARTLFDNR", value, KeepEmpty); }
QString TBaseArtEAN::Get_ARTARTIKELNR() const { return GetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR"); }
void TBaseArtEAN::Set_ARTARTIKELNR(const QString &value)
{
    SetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR", value, KeepEmpty);
}
QString TBaseArtEAN::Get_ARTBEZEICHNUNG() const { return GetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG"); }
void TBaseArtEAN::Set_ARTBEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG", value, KeepEmpty);
}
QString TBaseArtEAN::Get_clcSTATUS() const { return GetFieldText(FFldclcSTATUS, "clcSTATUS"); }
// A text that code working on the rows can fill, for instance to report a result per row. It is
// not derived from the code or the article in this class.
void TBaseArtEAN::Set_clcSTATUS(const QString &value) { SetFieldText(FFldclcSTATUS, "clcSTATUS", value, KeepEmpty); }

// ---- TBaseArtstlst ------------------------------------------------------------------------------

void TBaseArtstlst::CreateFields()
{
    // One row is one component of a parts list. The 111 entries are five columns of the row
    // itself, the article's columns with the prefix ART, the storage place with LGR, two supplier
    // columns, and four clcSUM figures at the end. OARTIKELLFDNR and ARTIKELLFDNR are the two ends
    // of the link.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"OARTIKELLFDNR", &FFldOARTIKELLFDNR},
        {"SORTIERUNG", &FFldSORTIERUNG},
        {"ARTIKELLFDNR", &FFldARTIKELLFDNR},
        {"MENGE", &FFldMENGE},
        {"ARTBILD", &FFldARTBILD},
        {"ARTBEMERKUNG", &FFldARTBEMERKUNG},
        {"ARTEKAUSLAND", &FFldARTEKAUSLAND},
        {"ARTEKEGOHNEID", &FFldARTEKEGOHNEID},
        {"ARTEKEGMITID", &FFldARTEKEGMITID},
        {"ARTEKKTO", &FFldARTEKKTO},
        {"ARTERLOESAUSLAND", &FFldARTERLOESAUSLAND},
        {"ARTERLOESEGOHNEID", &FFldARTERLOESEGOHNEID},
        {"ARTERLOESEGMITID", &FFldARTERLOESEGMITID},
        {"ARTERLOESKTO", &FFldARTERLOESKTO},
        {"ARTGEAENDERTAM", &FFldARTGEAENDERTAM},
        {"ARTUMSATZMENGE", &FFldARTUMSATZMENGE},
        {"ARTUMSATZ", &FFldARTUMSATZ},
        {"ARTPROVISION", &FFldARTPROVISION},
        {"ARTGEWICHT", &FFldARTGEWICHT},
        {"ARTBESTELLMENGE", &FFldARTBESTELLMENGE},
        {"ARTLETZTERVERKAUF", &FFldARTLETZTERVERKAUF},
        {"ARTBESTANDDATUM", &FFldARTBESTANDDATUM},
        {"ARTBESTANDMINDEST", &FFldARTBESTANDMINDEST},
        {"ARTBESTAND", &FFldARTBESTAND},
        {"ARTVK4ABMENGE", &FFldARTVK4ABMENGE},
        {"ARTVK3ABMENGE", &FFldARTVK3ABMENGE},
        {"ARTVK2ABMENGE", &FFldARTVK2ABMENGE},
        {"ARTVK4", &FFldARTVK4},
        {"ARTVK3", &FFldARTVK3},
        {"ARTVK2", &FFldARTVK2},
        {"ARTVK1", &FFldARTVK1},
        {"ARTVK1BRUTTO", &FFldARTVK1BRUTTO},
        {"ARTEKPREIS", &FFldARTEKPREIS},
        {"ARTEKLETZTER", &FFldARTEKLETZTER},
        {"ARTPREISEINHEIT", &FFldARTPREISEINHEIT},
        {"ARTTEXT", &FFldARTTEXT},
        {"ARTBILDANZEIGE", &FFldARTBILDANZEIGE},
        {"ARTRABATTGRUPPE", &FFldARTRABATTGRUPPE},
        {"ARTBEZEICHNUNG", &FFldARTBEZEICHNUNG},
        {"ARTSTUECKLISTEGEWICHTUEBERN", &FFldARTSTUECKLISTEGEWICHTUEBERN},
        {"ARTSTUECKLISTEVKUEBERN", &FFldARTSTUECKLISTEVKUEBERN},
        {"ARTSTUECKLISTEEKUEBERN", &FFldARTSTUECKLISTEEKUEBERN},
        {"ARTPASSIVERARTIKEL", &FFldARTPASSIVERARTIKEL},
        {"ARTKTOVERWENDEN", &FFldARTKTOVERWENDEN},
        {"ARTGEAENDERTVON", &FFldARTGEAENDERTVON},
        {"ARTSTUECKLISTEBUCHEN", &FFldARTSTUECKLISTEBUCHEN},
        {"ARTSTUECKLISTEUEBERNEHMEN", &FFldARTSTUECKLISTEUEBERNEHMEN},
        {"ARTSTUECKLISTE", &FFldARTSTUECKLISTE},
        {"ARTUMSATZFUEHREN", &FFldARTUMSATZFUEHREN},
        {"ARTFREIFELD4", &FFldARTFREIFELD4},
        {"ARTFREIFELD3", &FFldARTFREIFELD3},
        {"ARTFREIFELD2", &FFldARTFREIFELD2},
        {"ARTFREIFELD1", &FFldARTFREIFELD1},
        {"ARTPROVISIONMOEGLICH", &FFldARTPROVISIONMOEGLICH},
        {"ARTBESTANDFUEHREN", &FFldARTBESTANDFUEHREN},
        {"ARTSTEUERSATZ", &FFldARTSTEUERSATZ},
        {"ARTMENGENEINHEIT", &FFldARTMENGENEINHEIT},
        {"ARTARTIKELNR", &FFldARTARTIKELNR},
        {"ARTRESERVIERT", &FFldARTRESERVIERT},
        {"ARTSERIENNRAKTIV", &FFldARTSERIENNRAKTIV},
        {"ARTGARANTIEVERKAUFMONATE", &FFldARTGARANTIEVERKAUFMONATE},
        {"ARTGARANTIEEINKAUFMONATE", &FFldARTGARANTIEEINKAUFMONATE},
        {"ARTFREIFELD5", &FFldARTFREIFELD5},
        {"ARTFREIFELD6", &FFldARTFREIFELD6},
        {"ARTSHOPARTIKEL", &FFldARTSHOPARTIKEL},
        {"ARTTEXT2", &FFldARTTEXT2},
        {"ARTTEXT3", &FFldARTTEXT3},
        {"ARTTEXT4", &FFldARTTEXT4},
        {"ARTLFDNR", &FFldARTLFDNR},
        {"ARTLETZTEBESTELLUNGLFDNR", &FFldARTLETZTEBESTELLUNGLFDNR},
        {"ARTHAUPTARTIKELUEBERNEHMEN", &FFldARTHAUPTARTIKELUEBERNEHMEN},
        {"ARTHAUPTARTIKELPREISEUEBERN", &FFldARTHAUPTARTIKELPREISEUEBERN},
        {"ARTSTUECKLISTEPREISEUEBERN", &FFldARTSTUECKLISTEPREISEUEBERN},
        {"ARTLIEFERANTARTIKELNR", &FFldARTLIEFERANTARTIKELNR},
        {"ARTGRUPPELFDNR", &FFldARTGRUPPELFDNR},
        {"ARTLAGERLFDNR", &FFldARTLAGERLFDNR},
        {"ARTSKONTIERBAR", &FFldARTSKONTIERBAR},
        {"ARTVKGEAENDERTAM", &FFldARTVKGEAENDERTAM},
        {"ARTLIEFERANTLFDNR", &FFldARTLIEFERANTLFDNR},
        {"ARTBESTELLT", &FFldARTBESTELLT},
        {"ARTANGELEGTAM", &FFldARTANGELEGTAM},
        {"ARTANGELEGTVON", &FFldARTANGELEGTVON},
        {"ARTMARK", &FFldARTMARK},
        {"ARTKUNDENGRUPPELFDNR", &FFldARTKUNDENGRUPPELFDNR},
        {"ARTSERNRGENMASKE", &FFldARTSERNRGENMASKE},
        {"ARTSERNRGENSTART", &FFldARTSERNRGENSTART},
        {"ARTSERNRGENSTEP", &FFldARTSERNRGENSTEP},
        {"ARTEAN", &FFldARTEAN},
        {"ARTEKMITTEL", &FFldARTEKMITTEL},
        {"ARTSHOPID", &FFldARTSHOPID},
        {"ARTVK5", &FFldARTVK5},
        {"ARTVK6", &FFldARTVK6},
        {"ARTVK7", &FFldARTVK7},
        {"ARTVK8", &FFldARTVK8},
        {"ARTVK5ABMENGE", &FFldARTVK5ABMENGE},
        {"ARTVK6ABMENGE", &FFldARTVK6ABMENGE},
        {"ARTVK7ABMENGE", &FFldARTVK7ABMENGE},
        {"ARTVK8ABMENGE", &FFldARTVK8ABMENGE},
        {"ARTART", &FFldARTART},
        {"LGRLFDNR", &FFldLGRLFDNR},
        {"LGRLAGER", &FFldLGRLAGER},
        {"LGRBEMERKUNG", &FFldLGRBEMERKUNG},
        {"LGRGEAENDERTAM", &FFldLGRGEAENDERTAM},
        {"LGRGEAENDERTVON", &FFldLGRGEAENDERTVON},
        {"LFRLFDNR", &FFldLFRLFDNR},
        {"LIEFERANTNR", &FFldLIEFERANTNR},
        {"clcSUMEKPREIS", &FFldclcSUMEKPREIS},
        {"clcSUMVKPREIS", &FFldclcSUMVKPREIS},
        {"clcSUMGEWICHT", &FFldclcSUMGEWICHT},
        {"clcSUMERTRAG", &FFldclcSUMERTRAG},
    };
    // Two article numbers and a joined article meet in this class, so the query has to give the
    // article's columns their ART prefix before the fields can be bound by name.
    CreateTableFields(QStringLiteral("TBaseArtstlst"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseArtstlst::Get_OARTIKELLFDNR() const { return GetFieldInteger(FFldOARTIKELLFDNR, "OARTIKELLFDNR"); }
void TBaseArtstlst::Set_OARTIKELLFDNR(int value)
{
    // The O makes the difference: this is one article number of the link, ARTIKELLFDNR the other,
    // and the ART columns go with the latter by name. Exchanging the two would turn the list
    // upside down, and both are int, so the compiler will not notice.
    SetFieldInteger(FFldOARTIKELLFDNR, "OARTIKELLFDNR", value, KeepEmpty);
}
QString TBaseArtstlst::Get_SORTIERUNG() const { return GetFieldText(FFldSORTIERUNG, "SORTIERUNG"); }
void TBaseArtstlst::Set_SORTIERUNG(const QString &value)
{
    // The sort key is text. As strings, "10" comes before "2", so numbers should be padded, for
    // example 002 and 010, if the list is to follow their value.
    SetFieldText(FFldSORTIERUNG, "SORTIERUNG", value, KeepEmpty);
}
int TBaseArtstlst::Get_ARTIKELLFDNR() const { return GetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR"); }
void TBaseArtstlst::Set_ARTIKELLFDNR(int value)
{
    // An article could be entered as its own component, because the number is not compared with
    // OARTIKELLFDNR. Code that resolves lists level by level has to guard against such loops.
    SetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_MENGE() const { return GetFieldBcd(FFldMENGE, "MENGE"); }
// The quantity is decimal, so 0.5 of a component is possible. The clcSUM columns are not
// recalculated by this write.
void TBaseArtstlst::Set_MENGE(const TBcd &value) { SetFieldBcd(FFldMENGE, "MENGE", value, KeepEmpty); }
TBcd TBaseArtstlst::Get_BCD_MENGE() const { return GetFieldBcd(FFldMENGE, "MENGE"); }
void TBaseArtstlst::Set_BCD_MENGE(const TBcd &value) { SetFieldBcd(FFldMENGE, "MENGE", value, KeepEmpty); }
QByteArray TBaseArtstlst::Get_ARTBILD() const { return GetFieldBlob(FFldARTBILD, "ARTBILD"); }
// The picture of the component. With long lists it is read once per row and should not be fetched
// without need.
void TBaseArtstlst::Set_ARTBILD(const QByteArray &value) { SetFieldBlob(FFldARTBILD, "ARTBILD", value); }
QString TBaseArtstlst::Get_ARTBEMERKUNG() const { return GetFieldText(FFldARTBEMERKUNG, "ARTBEMERKUNG"); }
void TBaseArtstlst::Set_ARTBEMERKUNG(const QString &value)
{
    SetFieldText(FFldARTBEMERKUNG, "ARTBEMERKUNG", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTEKAUSLAND() const { return GetFieldText(FFldARTEKAUSLAND, "ARTEKAUSLAND"); }
void TBaseArtstlst::Set_ARTEKAUSLAND(const QString &value)
{
    // The article columns come in the falling order of TBaseArtikel, AUSLAND first and KTO last,
    // while TBaseArtikelpreise has them the other way round.
    SetFieldText(FFldARTEKAUSLAND, "ARTEKAUSLAND", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTEKEGOHNEID() const { return GetFieldText(FFldARTEKEGOHNEID, "ARTEKEGOHNEID"); }
void TBaseArtstlst::Set_ARTEKEGOHNEID(const QString &value)
{
    SetFieldText(FFldARTEKEGOHNEID, "ARTEKEGOHNEID", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTEKEGMITID() const { return GetFieldText(FFldARTEKEGMITID, "ARTEKEGMITID"); }
void TBaseArtstlst::Set_ARTEKEGMITID(const QString &value)
{
    SetFieldText(FFldARTEKEGMITID, "ARTEKEGMITID", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTEKKTO() const { return GetFieldText(FFldARTEKKTO, "ARTEKKTO"); }
void TBaseArtstlst::Set_ARTEKKTO(const QString &value) { SetFieldText(FFldARTEKKTO, "ARTEKKTO", value, KeepEmpty); }
QString TBaseArtstlst::Get_ARTERLOESAUSLAND() const { return GetFieldText(FFldARTERLOESAUSLAND, "ARTERLOESAUSLAND"); }
void TBaseArtstlst::Set_ARTERLOESAUSLAND(const QString &value)
{
    SetFieldText(FFldARTERLOESAUSLAND, "ARTERLOESAUSLAND", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTERLOESEGOHNEID() const
{
    return GetFieldText(FFldARTERLOESEGOHNEID, "ARTERLOESEGOHNEID");
}
void TBaseArtstlst::Set_ARTERLOESEGOHNEID(const QString &value)
{
    SetFieldText(FFldARTERLOESEGOHNEID, "ARTERLOESEGOHNEID", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTERLOESEGMITID() const { return GetFieldText(FFldARTERLOESEGMITID, "ARTERLOESEGMITID"); }
void TBaseArtstlst::Set_ARTERLOESEGMITID(const QString &value)
{
    SetFieldText(FFldARTERLOESEGMITID, "ARTERLOESEGMITID", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTERLOESKTO() const { return GetFieldText(FFldARTERLOESKTO, "ARTERLOESKTO"); }
void TBaseArtstlst::Set_ARTERLOESKTO(const QString &value)
{
    SetFieldText(FFldARTERLOESKTO, "ARTERLOESKTO", value, KeepEmpty);
}
QDateTime TBaseArtstlst::Get_ARTGEAENDERTAM() const { return GetFieldDateTime(FFldARTGEAENDERTAM, "ARTGEAENDERTAM"); }
void TBaseArtstlst::Set_ARTGEAENDERTAM(const QDateTime &value)
{
    // The change time of the article part, with an ordinary setter. It moves independently of any
    // change to the list row itself.
    SetFieldDateTime(FFldARTGEAENDERTAM, "ARTGEAENDERTAM", value);
}
TBcd TBaseArtstlst::Get_ARTUMSATZMENGE() const { return GetFieldBcd(FFldARTUMSATZMENGE, "ARTUMSATZMENGE"); }
void TBaseArtstlst::Set_ARTUMSATZMENGE(const TBcd &value)
{
    // A figure of the component over all its sales and not of its use in this list, so it must not
    // be multiplied by MENGE.
    SetFieldBcd(FFldARTUMSATZMENGE, "ARTUMSATZMENGE", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTUMSATZMENGE() const { return GetFieldBcd(FFldARTUMSATZMENGE, "ARTUMSATZMENGE"); }
void TBaseArtstlst::Set_BCD_ARTUMSATZMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTUMSATZMENGE, "ARTUMSATZMENGE", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_ARTUMSATZ() const { return GetFieldBcd(FFldARTUMSATZ, "ARTUMSATZ"); }
void TBaseArtstlst::Set_ARTUMSATZ(const TBcd &value) { SetFieldBcd(FFldARTUMSATZ, "ARTUMSATZ", value, KeepEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTUMSATZ() const { return GetFieldBcd(FFldARTUMSATZ, "ARTUMSATZ"); }
void TBaseArtstlst::Set_BCD_ARTUMSATZ(const TBcd &value)
{
    SetFieldBcd(FFldARTUMSATZ, "ARTUMSATZ", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_ARTPROVISION() const { return GetFieldBcd(FFldARTPROVISION, "ARTPROVISION"); }
void TBaseArtstlst::Set_ARTPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldARTPROVISION, "ARTPROVISION", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTPROVISION() const { return GetFieldBcd(FFldARTPROVISION, "ARTPROVISION"); }
void TBaseArtstlst::Set_BCD_ARTPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldARTPROVISION, "ARTPROVISION", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_ARTGEWICHT() const { return GetFieldBcd(FFldARTGEWICHT, "ARTGEWICHT"); }
void TBaseArtstlst::Set_ARTGEWICHT(const TBcd &value) { SetFieldBcd(FFldARTGEWICHT, "ARTGEWICHT", value, KeepEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTGEWICHT() const { return GetFieldBcd(FFldARTGEWICHT, "ARTGEWICHT"); }
void TBaseArtstlst::Set_BCD_ARTGEWICHT(const TBcd &value)
{
    SetFieldBcd(FFldARTGEWICHT, "ARTGEWICHT", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_ARTBESTELLMENGE() const { return GetFieldBcd(FFldARTBESTELLMENGE, "ARTBESTELLMENGE"); }
void TBaseArtstlst::Set_ARTBESTELLMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTELLMENGE, "ARTBESTELLMENGE", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTBESTELLMENGE() const { return GetFieldBcd(FFldARTBESTELLMENGE, "ARTBESTELLMENGE"); }
void TBaseArtstlst::Set_BCD_ARTBESTELLMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTELLMENGE, "ARTBESTELLMENGE", value, KeepEmpty);
}
QDateTime TBaseArtstlst::Get_ARTLETZTERVERKAUF() const
{
    return GetFieldDateTime(FFldARTLETZTERVERKAUF, "ARTLETZTERVERKAUF");
}
void TBaseArtstlst::Set_ARTLETZTERVERKAUF(const QDateTime &value)
{
    // Last sale of the component as an article. Selling the parent article does not reach this
    // column through any setter here.
    SetFieldDateTime(FFldARTLETZTERVERKAUF, "ARTLETZTERVERKAUF", value);
}
QDateTime TBaseArtstlst::Get_ARTBESTANDDATUM() const
{
    return GetFieldDateTime(FFldARTBESTANDDATUM, "ARTBESTANDDATUM");
}
void TBaseArtstlst::Set_ARTBESTANDDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldARTBESTANDDATUM, "ARTBESTANDDATUM", value);
}
TBcd TBaseArtstlst::Get_ARTBESTANDMINDEST() const { return GetFieldBcd(FFldARTBESTANDMINDEST, "ARTBESTANDMINDEST"); }
void TBaseArtstlst::Set_ARTBESTANDMINDEST(const TBcd &value)
{
    // The component's own minimum. How many parents can be built depends on ARTBESTAND and MENGE
    // and is not part of this figure.
    SetFieldBcd(FFldARTBESTANDMINDEST, "ARTBESTANDMINDEST", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTBESTANDMINDEST() const
{
    return GetFieldBcd(FFldARTBESTANDMINDEST, "ARTBESTANDMINDEST");
}
void TBaseArtstlst::Set_BCD_ARTBESTANDMINDEST(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTANDMINDEST, "ARTBESTANDMINDEST", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_ARTBESTAND() const { return GetFieldBcd(FFldARTBESTAND, "ARTBESTAND"); }
// With 25 in stock and 4 needed per parent, 6 parents can be built and 1 piece is left over. That
// division is up to the caller, who must guard against a MENGE of zero.
void TBaseArtstlst::Set_ARTBESTAND(const TBcd &value) { SetFieldBcd(FFldARTBESTAND, "ARTBESTAND", value, KeepEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTBESTAND() const { return GetFieldBcd(FFldARTBESTAND, "ARTBESTAND"); }
void TBaseArtstlst::Set_BCD_ARTBESTAND(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTAND, "ARTBESTAND", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_ARTVK4ABMENGE() const { return GetFieldBcd(FFldARTVK4ABMENGE, "ARTVK4ABMENGE"); }
void TBaseArtstlst::Set_ARTVK4ABMENGE(const TBcd &value)
{
    // The thresholds keep the NullIfEmpty rule of the article, in both setters. They relate to the
    // ordered quantity of the component, which is the number of parents times MENGE.
    SetFieldBcd(FFldARTVK4ABMENGE, "ARTVK4ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTVK4ABMENGE() const { return GetFieldBcd(FFldARTVK4ABMENGE, "ARTVK4ABMENGE"); }
void TBaseArtstlst::Set_BCD_ARTVK4ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK4ABMENGE, "ARTVK4ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_ARTVK3ABMENGE() const { return GetFieldBcd(FFldARTVK3ABMENGE, "ARTVK3ABMENGE"); }
void TBaseArtstlst::Set_ARTVK3ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK3ABMENGE, "ARTVK3ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTVK3ABMENGE() const { return GetFieldBcd(FFldARTVK3ABMENGE, "ARTVK3ABMENGE"); }
void TBaseArtstlst::Set_BCD_ARTVK3ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK3ABMENGE, "ARTVK3ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_ARTVK2ABMENGE() const { return GetFieldBcd(FFldARTVK2ABMENGE, "ARTVK2ABMENGE"); }
void TBaseArtstlst::Set_ARTVK2ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK2ABMENGE, "ARTVK2ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTVK2ABMENGE() const { return GetFieldBcd(FFldARTVK2ABMENGE, "ARTVK2ABMENGE"); }
void TBaseArtstlst::Set_BCD_ARTVK2ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK2ABMENGE, "ARTVK2ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_ARTVK4() const { return GetFieldBcd(FFldARTVK4, "ARTVK4"); }
// Optional price steps 4 to 2 in falling order, followed by the base price. Steps 5 to 8 exist in
// this class too, but stand much further down.
void TBaseArtstlst::Set_ARTVK4(const TBcd &value) { SetFieldBcd(FFldARTVK4, "ARTVK4", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTVK4() const { return GetFieldBcd(FFldARTVK4, "ARTVK4"); }
void TBaseArtstlst::Set_BCD_ARTVK4(const TBcd &value) { SetFieldBcd(FFldARTVK4, "ARTVK4", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_ARTVK3() const { return GetFieldBcd(FFldARTVK3, "ARTVK3"); }
void TBaseArtstlst::Set_ARTVK3(const TBcd &value) { SetFieldBcd(FFldARTVK3, "ARTVK3", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTVK3() const { return GetFieldBcd(FFldARTVK3, "ARTVK3"); }
void TBaseArtstlst::Set_BCD_ARTVK3(const TBcd &value) { SetFieldBcd(FFldARTVK3, "ARTVK3", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_ARTVK2() const { return GetFieldBcd(FFldARTVK2, "ARTVK2"); }
void TBaseArtstlst::Set_ARTVK2(const TBcd &value) { SetFieldBcd(FFldARTVK2, "ARTVK2", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTVK2() const { return GetFieldBcd(FFldARTVK2, "ARTVK2"); }
void TBaseArtstlst::Set_BCD_ARTVK2(const TBcd &value) { SetFieldBcd(FFldARTVK2, "ARTVK2", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_ARTVK1() const { return GetFieldBcd(FFldARTVK1, "ARTVK1"); }
// KeepEmpty for the base price, as in the other article classes. A component without a price then
// counts as a value and not as NULL.
void TBaseArtstlst::Set_ARTVK1(const TBcd &value) { SetFieldBcd(FFldARTVK1, "ARTVK1", value, KeepEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTVK1() const { return GetFieldBcd(FFldARTVK1, "ARTVK1"); }
void TBaseArtstlst::Set_BCD_ARTVK1(const TBcd &value) { SetFieldBcd(FFldARTVK1, "ARTVK1", value, KeepEmpty); }
TBcd TBaseArtstlst::Get_ARTVK1BRUTTO() const { return GetFieldBcd(FFldARTVK1BRUTTO, "ARTVK1BRUTTO"); }
void TBaseArtstlst::Set_ARTVK1BRUTTO(const TBcd &value)
{
    // Gross and net price of the component are separate copies. A sum over the list should use one
    // of the two throughout.
    SetFieldBcd(FFldARTVK1BRUTTO, "ARTVK1BRUTTO", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTVK1BRUTTO() const { return GetFieldBcd(FFldARTVK1BRUTTO, "ARTVK1BRUTTO"); }
void TBaseArtstlst::Set_BCD_ARTVK1BRUTTO(const TBcd &value)
{
    SetFieldBcd(FFldARTVK1BRUTTO, "ARTVK1BRUTTO", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_ARTEKPREIS() const { return GetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS"); }
// Multiplied by MENGE and divided by ARTPREISEINHEIT this gives the cost of the row: 200 pieces at
// 5.00 per 100 come to 10.00. Neither step happens in the setter.
void TBaseArtstlst::Set_ARTEKPREIS(const TBcd &value) { SetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS", value, KeepEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTEKPREIS() const { return GetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS"); }
void TBaseArtstlst::Set_BCD_ARTEKPREIS(const TBcd &value)
{
    SetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_ARTEKLETZTER() const { return GetFieldBcd(FFldARTEKLETZTER, "ARTEKLETZTER"); }
void TBaseArtstlst::Set_ARTEKLETZTER(const TBcd &value)
{
    SetFieldBcd(FFldARTEKLETZTER, "ARTEKLETZTER", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTEKLETZTER() const { return GetFieldBcd(FFldARTEKLETZTER, "ARTEKLETZTER"); }
void TBaseArtstlst::Set_BCD_ARTEKLETZTER(const TBcd &value)
{
    SetFieldBcd(FFldARTEKLETZTER, "ARTEKLETZTER", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_ARTPREISEINHEIT() const { return GetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT"); }
void TBaseArtstlst::Set_ARTPREISEINHEIT(const TBcd &value)
{
    // A unit of zero would break the cost calculation of the row, and it is accepted here.
    // Treating zero as one is something the caller would have to decide.
    SetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTPREISEINHEIT() const { return GetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT"); }
void TBaseArtstlst::Set_BCD_ARTPREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTTEXT() const { return GetFieldText(FFldARTTEXT, "ARTTEXT"); }
void TBaseArtstlst::Set_ARTTEXT(const QString &value) { SetFieldText(FFldARTTEXT, "ARTTEXT", value, KeepEmpty); }
int TBaseArtstlst::Get_ARTBILDANZEIGE() const { return GetFieldInteger(FFldARTBILDANZEIGE, "ARTBILDANZEIGE"); }
void TBaseArtstlst::Set_ARTBILDANZEIGE(int value)
{
    // An int with KeepEmpty, as on the article, and not a flag.
    SetFieldInteger(FFldARTBILDANZEIGE, "ARTBILDANZEIGE", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTRABATTGRUPPE() const { return GetFieldText(FFldARTRABATTGRUPPE, "ARTRABATTGRUPPE"); }
void TBaseArtstlst::Set_ARTRABATTGRUPPE(const QString &value)
{
    SetFieldText(FFldARTRABATTGRUPPE, "ARTRABATTGRUPPE", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTBEZEICHNUNG() const { return GetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG"); }
void TBaseArtstlst::Set_ARTBEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG", value, KeepEmpty);
}
bool TBaseArtstlst::Get_ARTSTUECKLISTEGEWICHTUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEGEWICHTUEBERN, "ARTSTUECKLISTEGEWICHTUEBERN");
}
void TBaseArtstlst::Set_ARTSTUECKLISTEGEWICHTUEBERN(bool value)
{
    // These flags belong to the component article. If it is a parts list of its own, they describe
    // how its sub-list is handled and not the list this row is part of.
    SetFieldJN(FFldARTSTUECKLISTEGEWICHTUEBERN, "ARTSTUECKLISTEGEWICHTUEBERN", value);
}
bool TBaseArtstlst::Get_ARTSTUECKLISTEVKUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEVKUEBERN, "ARTSTUECKLISTEVKUEBERN");
}
void TBaseArtstlst::Set_ARTSTUECKLISTEVKUEBERN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEVKUEBERN, "ARTSTUECKLISTEVKUEBERN", value);
}
bool TBaseArtstlst::Get_ARTSTUECKLISTEEKUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEEKUEBERN, "ARTSTUECKLISTEEKUEBERN");
}
void TBaseArtstlst::Set_ARTSTUECKLISTEEKUEBERN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEEKUEBERN, "ARTSTUECKLISTEEKUEBERN", value);
}
bool TBaseArtstlst::Get_ARTPASSIVERARTIKEL() const
{
    return GetFieldJN(FFldARTPASSIVERARTIKEL, "ARTPASSIVERARTIKEL");
}
void TBaseArtstlst::Set_ARTPASSIVERARTIKEL(bool value)
{
    // A component can become passive while lists still use it. The row stays valid as far as this
    // class is concerned, so a check has to be made by the reader.
    SetFieldJN(FFldARTPASSIVERARTIKEL, "ARTPASSIVERARTIKEL", value);
}
QString TBaseArtstlst::Get_ARTKTOVERWENDEN() const { return GetFieldText(FFldARTKTOVERWENDEN, "ARTKTOVERWENDEN"); }
void TBaseArtstlst::Set_ARTKTOVERWENDEN(const QString &value)
{
    SetFieldText(FFldARTKTOVERWENDEN, "ARTKTOVERWENDEN", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTGEAENDERTVON() const { return GetFieldText(FFldARTGEAENDERTVON, "ARTGEAENDERTVON"); }
void TBaseArtstlst::Set_ARTGEAENDERTVON(const QString &value)
{
    // The user text of the article's change stamp, separate from its time ARTGEAENDERTAM.
    SetFieldText(FFldARTGEAENDERTVON, "ARTGEAENDERTVON", value, KeepEmpty);
}
bool TBaseArtstlst::Get_ARTSTUECKLISTEBUCHEN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEBUCHEN, "ARTSTUECKLISTEBUCHEN");
}
void TBaseArtstlst::Set_ARTSTUECKLISTEBUCHEN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEBUCHEN, "ARTSTUECKLISTEBUCHEN", value);
}
bool TBaseArtstlst::Get_ARTSTUECKLISTEUEBERNEHMEN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEUEBERNEHMEN, "ARTSTUECKLISTEUEBERNEHMEN");
}
void TBaseArtstlst::Set_ARTSTUECKLISTEUEBERNEHMEN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEUEBERNEHMEN, "ARTSTUECKLISTEUEBERNEHMEN", value);
}
bool TBaseArtstlst::Get_ARTSTUECKLISTE() const { return GetFieldJN(FFldARTSTUECKLISTE, "ARTSTUECKLISTE"); }
// True means that the component is itself marked as having a list. Code that expands lists can use
// this to decide whether to go one level deeper.
void TBaseArtstlst::Set_ARTSTUECKLISTE(bool value) { SetFieldJN(FFldARTSTUECKLISTE, "ARTSTUECKLISTE", value); }
bool TBaseArtstlst::Get_ARTUMSATZFUEHREN() const { return GetFieldJN(FFldARTUMSATZFUEHREN, "ARTUMSATZFUEHREN"); }
void TBaseArtstlst::Set_ARTUMSATZFUEHREN(bool value) { SetFieldJN(FFldARTUMSATZFUEHREN, "ARTUMSATZFUEHREN", value); }
QString TBaseArtstlst::Get_ARTFREIFELD4() const { return GetFieldText(FFldARTFREIFELD4, "ARTFREIFELD4"); }
void TBaseArtstlst::Set_ARTFREIFELD4(const QString &value)
{
    // The free fields follow the falling order 4 to 1 of TBaseArtikel, with 5 and 6 further down.
    // FREIFELD7 is not part of this row.
    SetFieldText(FFldARTFREIFELD4, "ARTFREIFELD4", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTFREIFELD3() const { return GetFieldText(FFldARTFREIFELD3, "ARTFREIFELD3"); }
void TBaseArtstlst::Set_ARTFREIFELD3(const QString &value)
{
    SetFieldText(FFldARTFREIFELD3, "ARTFREIFELD3", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTFREIFELD2() const { return GetFieldText(FFldARTFREIFELD2, "ARTFREIFELD2"); }
void TBaseArtstlst::Set_ARTFREIFELD2(const QString &value)
{
    SetFieldText(FFldARTFREIFELD2, "ARTFREIFELD2", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTFREIFELD1() const { return GetFieldText(FFldARTFREIFELD1, "ARTFREIFELD1"); }
void TBaseArtstlst::Set_ARTFREIFELD1(const QString &value)
{
    SetFieldText(FFldARTFREIFELD1, "ARTFREIFELD1", value, KeepEmpty);
}
bool TBaseArtstlst::Get_ARTPROVISIONMOEGLICH() const
{
    return GetFieldJN(FFldARTPROVISIONMOEGLICH, "ARTPROVISIONMOEGLICH");
}
void TBaseArtstlst::Set_ARTPROVISIONMOEGLICH(bool value)
{
    SetFieldJN(FFldARTPROVISIONMOEGLICH, "ARTPROVISIONMOEGLICH", value);
}
bool TBaseArtstlst::Get_ARTBESTANDFUEHREN() const { return GetFieldJN(FFldARTBESTANDFUEHREN, "ARTBESTANDFUEHREN"); }
void TBaseArtstlst::Set_ARTBESTANDFUEHREN(bool value)
{
    // If this flag is false, the component's stock should not limit how many parents can be built.
    // The stock columns themselves are delivered either way.
    SetFieldJN(FFldARTBESTANDFUEHREN, "ARTBESTANDFUEHREN", value);
}
QString TBaseArtstlst::Get_ARTSTEUERSATZ() const { return GetFieldText(FFldARTSTEUERSATZ, "ARTSTEUERSATZ"); }
void TBaseArtstlst::Set_ARTSTEUERSATZ(const QString &value)
{
    // Components may have different tax rates from one another and from the parent, and the rate
    // is text here. A gross total cannot be had by applying one rate to the sum without checking
    // them.
    SetFieldText(FFldARTSTEUERSATZ, "ARTSTEUERSATZ", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTMENGENEINHEIT() const { return GetFieldText(FFldARTMENGENEINHEIT, "ARTMENGENEINHEIT"); }
void TBaseArtstlst::Set_ARTMENGENEINHEIT(const QString &value)
{
    // The unit text belongs to the component and gives meaning to MENGE. It is not converted when
    // the quantity changes.
    SetFieldText(FFldARTMENGENEINHEIT, "ARTMENGENEINHEIT", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTARTIKELNR() const { return GetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR"); }
void TBaseArtstlst::Set_ARTARTIKELNR(const QString &value)
{
    // Changing this text does not exchange the component; ARTIKELLFDNR does that.
    SetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_ARTRESERVIERT() const { return GetFieldBcd(FFldARTRESERVIERT, "ARTRESERVIERT"); }
void TBaseArtstlst::Set_ARTRESERVIERT(const TBcd &value)
{
    // Reserving a parent article should reserve its components as well, but the setters handle one
    // column of one row, so such a booking has to go through the rows itself.
    SetFieldBcd(FFldARTRESERVIERT, "ARTRESERVIERT", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTRESERVIERT() const { return GetFieldBcd(FFldARTRESERVIERT, "ARTRESERVIERT"); }
void TBaseArtstlst::Set_BCD_ARTRESERVIERT(const TBcd &value)
{
    SetFieldBcd(FFldARTRESERVIERT, "ARTRESERVIERT", value, KeepEmpty);
}
bool TBaseArtstlst::Get_ARTSERIENNRAKTIV() const { return GetFieldJN(FFldARTSERIENNRAKTIV, "ARTSERIENNRAKTIV"); }
// If serial numbers are active for a component, each piece counted in MENGE needs its own number.
// A fractional quantity would not fit that, and it is not prevented here.
void TBaseArtstlst::Set_ARTSERIENNRAKTIV(bool value) { SetFieldJN(FFldARTSERIENNRAKTIV, "ARTSERIENNRAKTIV", value); }
int TBaseArtstlst::Get_ARTGARANTIEVERKAUFMONATE() const
{
    return GetFieldInteger(FFldARTGARANTIEVERKAUFMONATE, "ARTGARANTIEVERKAUFMONATE");
}
void TBaseArtstlst::Set_ARTGARANTIEVERKAUFMONATE(int value)
{
    // Warranty periods of components may differ from the parent's. They are delivered singly, and
    // no shortest period is worked out.
    SetFieldInteger(FFldARTGARANTIEVERKAUFMONATE, "ARTGARANTIEVERKAUFMONATE", value, KeepEmpty);
}
int TBaseArtstlst::Get_ARTGARANTIEEINKAUFMONATE() const
{
    return GetFieldInteger(FFldARTGARANTIEEINKAUFMONATE, "ARTGARANTIEEINKAUFMONATE");
}
void TBaseArtstlst::Set_ARTGARANTIEEINKAUFMONATE(int value)
{
    SetFieldInteger(FFldARTGARANTIEEINKAUFMONATE, "ARTGARANTIEEINKAUFMONATE", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTFREIFELD5() const { return GetFieldText(FFldARTFREIFELD5, "ARTFREIFELD5"); }
void TBaseArtstlst::Set_ARTFREIFELD5(const QString &value)
{
    SetFieldText(FFldARTFREIFELD5, "ARTFREIFELD5", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTFREIFELD6() const { return GetFieldText(FFldARTFREIFELD6, "ARTFREIFELD6"); }
void TBaseArtstlst::Set_ARTFREIFELD6(const QString &value)
{
    SetFieldText(FFldARTFREIFELD6, "ARTFREIFELD6", value, KeepEmpty);
}
bool TBaseArtstlst::Get_ARTSHOPARTIKEL() const { return GetFieldJN(FFldARTSHOPARTIKEL, "ARTSHOPARTIKEL"); }
void TBaseArtstlst::Set_ARTSHOPARTIKEL(bool value) { SetFieldJN(FFldARTSHOPARTIKEL, "ARTSHOPARTIKEL", value); }
QString TBaseArtstlst::Get_ARTTEXT2() const { return GetFieldText(FFldARTTEXT2, "ARTTEXT2"); }
void TBaseArtstlst::Set_ARTTEXT2(const QString &value) { SetFieldText(FFldARTTEXT2, "ARTTEXT2", value, KeepEmpty); }
QString TBaseArtstlst::Get_ARTTEXT3() const { return GetFieldText(FFldARTTEXT3, "ARTTEXT3"); }
void TBaseArtstlst::Set_ARTTEXT3(const QString &value) { SetFieldText(FFldARTTEXT3, "ARTTEXT3", value, KeepEmpty); }
QString TBaseArtstlst::Get_ARTTEXT4() const { return GetFieldText(FFldARTTEXT4, "ARTTEXT4"); }
void TBaseArtstlst::Set_ARTTEXT4(const QString &value) { SetFieldText(FFldARTTEXT4, "ARTTEXT4", value, KeepEmpty); }
int TBaseArtstlst::Get_ARTLFDNR() const { return GetFieldInteger(FFldARTLFDNR, "ARTLFDNR"); }
void TBaseArtstlst::Set_ARTLFDNR(int value) { SetFieldInteger(FFldARTLFDNR, "ARTLFDNR", value, KeepEmpty); }
int TBaseArtstlst::Get_ARTLETZTEBESTELLUNGLFDNR() const
{
    return GetFieldInteger(FFldARTLETZTEBESTELLUNGLFDNR, "ARTLETZTEBESTELLUNGLFDNR");
}
void TBaseArtstlst::Set_ARTLETZTEBESTELLUNGLFDNR(int value)
{
    // The last order of the component, nullable as on the article.
    SetFieldInteger(FFldARTLETZTEBESTELLUNGLFDNR, "ARTLETZTEBESTELLUNGLFDNR", value, NullIfEmpty);
}
bool TBaseArtstlst::Get_ARTHAUPTARTIKELUEBERNEHMEN() const
{
    return GetFieldJN(FFldARTHAUPTARTIKELUEBERNEHMEN, "ARTHAUPTARTIKELUEBERNEHMEN");
}
void TBaseArtstlst::Set_ARTHAUPTARTIKELUEBERNEHMEN(bool value)
{
    SetFieldJN(FFldARTHAUPTARTIKELUEBERNEHMEN, "ARTHAUPTARTIKELUEBERNEHMEN", value);
}
bool TBaseArtstlst::Get_ARTHAUPTARTIKELPREISEUEBERN() const
{
    return GetFieldJN(FFldARTHAUPTARTIKELPREISEUEBERN, "ARTHAUPTARTIKELPREISEUEBERN");
}
void TBaseArtstlst::Set_ARTHAUPTARTIKELPREISEUEBERN(bool value)
{
    SetFieldJN(FFldARTHAUPTARTIKELPREISEUEBERN, "ARTHAUPTARTIKELPREISEUEBERN", value);
}
bool TBaseArtstlst::Get_ARTSTUECKLISTEPREISEUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEPREISEUEBERN, "ARTSTUECKLISTEPREISEUEBERN");
}
void TBaseArtstlst::Set_ARTSTUECKLISTEPREISEUEBERN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEPREISEUEBERN, "ARTSTUECKLISTEPREISEUEBERN", value);
}
QString TBaseArtstlst::Get_ARTLIEFERANTARTIKELNR() const
{
    return GetFieldText(FFldARTLIEFERANTARTIKELNR, "ARTLIEFERANTARTIKELNR");
}
void TBaseArtstlst::Set_ARTLIEFERANTARTIKELNR(const QString &value)
{
    // The supplier's number on the component article. LIEFERANTNR near the end is the number of
    // the supplier and not of the article.
    SetFieldText(FFldARTLIEFERANTARTIKELNR, "ARTLIEFERANTARTIKELNR", value, KeepEmpty);
}
int TBaseArtstlst::Get_ARTGRUPPELFDNR() const { return GetFieldInteger(FFldARTGRUPPELFDNR, "ARTGRUPPELFDNR"); }
void TBaseArtstlst::Set_ARTGRUPPELFDNR(int value)
{
    // Nullable reference to the group. The name of the group is not part of this row.
    SetFieldInteger(FFldARTGRUPPELFDNR, "ARTGRUPPELFDNR", value, NullIfEmpty);
}
int TBaseArtstlst::Get_ARTLAGERLFDNR() const { return GetFieldInteger(FFldARTLAGERLFDNR, "ARTLAGERLFDNR"); }
void TBaseArtstlst::Set_ARTLAGERLFDNR(int value)
{
    // ARTLAGERLFDNR is nullable, LGRLFDNR of the storage part keeps empty values. When the place
    // changes, LGRLAGER still shows the old name until the row is read again.
    SetFieldInteger(FFldARTLAGERLFDNR, "ARTLAGERLFDNR", value, NullIfEmpty);
}
bool TBaseArtstlst::Get_ARTSKONTIERBAR() const { return GetFieldJN(FFldARTSKONTIERBAR, "ARTSKONTIERBAR"); }
void TBaseArtstlst::Set_ARTSKONTIERBAR(bool value) { SetFieldJN(FFldARTSKONTIERBAR, "ARTSKONTIERBAR", value); }
QDateTime TBaseArtstlst::Get_ARTVKGEAENDERTAM() const
{
    return GetFieldDateTime(FFldARTVKGEAENDERTAM, "ARTVKGEAENDERTAM");
}
void TBaseArtstlst::Set_ARTVKGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldARTVKGEAENDERTAM, "ARTVKGEAENDERTAM", value);
}
int TBaseArtstlst::Get_ARTLIEFERANTLFDNR() const
{
    return GetFieldInteger(FFldARTLIEFERANTLFDNR, "ARTLIEFERANTLFDNR");
}
void TBaseArtstlst::Set_ARTLIEFERANTLFDNR(int value)
{
    // The nullable reference to the supplier. LFRLFDNR and LIEFERANTNR near the end belong to the
    // supplier part and are written separately.
    SetFieldInteger(FFldARTLIEFERANTLFDNR, "ARTLIEFERANTLFDNR", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_ARTBESTELLT() const { return GetFieldBcd(FFldARTBESTELLT, "ARTBESTELLT"); }
void TBaseArtstlst::Set_ARTBESTELLT(const TBcd &value)
{
    // The amount on order for the component as a whole. It cannot be attributed to a single parent
    // from this row.
    SetFieldBcd(FFldARTBESTELLT, "ARTBESTELLT", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTBESTELLT() const { return GetFieldBcd(FFldARTBESTELLT, "ARTBESTELLT"); }
void TBaseArtstlst::Set_BCD_ARTBESTELLT(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTELLT, "ARTBESTELLT", value, KeepEmpty);
}
QDateTime TBaseArtstlst::Get_ARTANGELEGTAM() const { return GetFieldDateTime(FFldARTANGELEGTAM, "ARTANGELEGTAM"); }
void TBaseArtstlst::Set_ARTANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldARTANGELEGTAM, "ARTANGELEGTAM", value);
}
QString TBaseArtstlst::Get_ARTANGELEGTVON() const { return GetFieldText(FFldARTANGELEGTVON, "ARTANGELEGTVON"); }
void TBaseArtstlst::Set_ARTANGELEGTVON(const QString &value)
{
    SetFieldText(FFldARTANGELEGTVON, "ARTANGELEGTVON", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTMARK() const { return GetFieldText(FFldARTMARK, "ARTMARK"); }
void TBaseArtstlst::Set_ARTMARK(const QString &value) { SetFieldText(FFldARTMARK, "ARTMARK", value, KeepEmpty); }
int TBaseArtstlst::Get_ARTKUNDENGRUPPELFDNR() const
{
    return GetFieldInteger(FFldARTKUNDENGRUPPELFDNR, "ARTKUNDENGRUPPELFDNR");
}
void TBaseArtstlst::Set_ARTKUNDENGRUPPELFDNR(int value)
{
    // Nullable, in line with the other references in the ART part of this class except ARTLFDNR,
    // which keeps empty values.
    SetFieldInteger(FFldARTKUNDENGRUPPELFDNR, "ARTKUNDENGRUPPELFDNR", value, NullIfEmpty);
}
QString TBaseArtstlst::Get_ARTSERNRGENMASKE() const { return GetFieldText(FFldARTSERNRGENMASKE, "ARTSERNRGENMASKE"); }
void TBaseArtstlst::Set_ARTSERNRGENMASKE(const QString &value)
{
    // NULL for an empty mask, while start and step below stay as they are. The rule is the same
    // wherever these three columns occur in this group of classes.
    SetFieldText(FFldARTSERNRGENMASKE, "ARTSERNRGENMASKE", value, NullIfEmpty);
}
int TBaseArtstlst::Get_ARTSERNRGENSTART() const { return GetFieldInteger(FFldARTSERNRGENSTART, "ARTSERNRGENSTART"); }
void TBaseArtstlst::Set_ARTSERNRGENSTART(int value)
{
    SetFieldInteger(FFldARTSERNRGENSTART, "ARTSERNRGENSTART", value, KeepEmpty);
}
int TBaseArtstlst::Get_ARTSERNRGENSTEP() const { return GetFieldInteger(FFldARTSERNRGENSTEP, "ARTSERNRGENSTEP"); }
void TBaseArtstlst::Set_ARTSERNRGENSTEP(int value)
{
    SetFieldInteger(FFldARTSERNRGENSTEP, "ARTSERNRGENSTEP", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTEAN() const { return GetFieldText(FFldARTEAN, "ARTEAN"); }
void TBaseArtstlst::Set_ARTEAN(const QString &value) { SetFieldText(FFldARTEAN, "ARTEAN", value, KeepEmpty); }
TBcd TBaseArtstlst::Get_ARTEKMITTEL() const { return GetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL"); }
void TBaseArtstlst::Set_ARTEKMITTEL(const TBcd &value)
{
    // The mean purchase price gives another cost for the same row than ARTEKPREIS. Reports have to
    // choose one of them for every row, or the total mixes two methods.
    SetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTEKMITTEL() const { return GetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL"); }
void TBaseArtstlst::Set_BCD_ARTEKMITTEL(const TBcd &value)
{
    SetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL", value, KeepEmpty);
}
QString TBaseArtstlst::Get_ARTSHOPID() const { return GetFieldText(FFldARTSHOPID, "ARTSHOPID"); }
void TBaseArtstlst::Set_ARTSHOPID(const QString &value)
{
    SetFieldText(FFldARTSHOPID, "ARTSHOPID", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_ARTVK5() const { return GetFieldBcd(FFldARTVK5, "ARTVK5"); }
// The second block of optional prices, with the same rule as ARTVK2 to ARTVK4. Unlike the price
// row class this one covers the full eight steps.
void TBaseArtstlst::Set_ARTVK5(const TBcd &value) { SetFieldBcd(FFldARTVK5, "ARTVK5", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTVK5() const { return GetFieldBcd(FFldARTVK5, "ARTVK5"); }
void TBaseArtstlst::Set_BCD_ARTVK5(const TBcd &value) { SetFieldBcd(FFldARTVK5, "ARTVK5", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_ARTVK6() const { return GetFieldBcd(FFldARTVK6, "ARTVK6"); }
void TBaseArtstlst::Set_ARTVK6(const TBcd &value) { SetFieldBcd(FFldARTVK6, "ARTVK6", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTVK6() const { return GetFieldBcd(FFldARTVK6, "ARTVK6"); }
void TBaseArtstlst::Set_BCD_ARTVK6(const TBcd &value) { SetFieldBcd(FFldARTVK6, "ARTVK6", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_ARTVK7() const { return GetFieldBcd(FFldARTVK7, "ARTVK7"); }
void TBaseArtstlst::Set_ARTVK7(const TBcd &value) { SetFieldBcd(FFldARTVK7, "ARTVK7", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTVK7() const { return GetFieldBcd(FFldARTVK7, "ARTVK7"); }
void TBaseArtstlst::Set_BCD_ARTVK7(const TBcd &value) { SetFieldBcd(FFldARTVK7, "ARTVK7", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_ARTVK8() const { return GetFieldBcd(FFldARTVK8, "ARTVK8"); }
void TBaseArtstlst::Set_ARTVK8(const TBcd &value) { SetFieldBcd(FFldARTVK8, "ARTVK8", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_BCD_ARTVK8() const { return GetFieldBcd(FFldARTVK8, "ARTVK8"); }
void TBaseArtstlst::Set_BCD_ARTVK8(const TBcd &value) { SetFieldBcd(FFldARTVK8, "ARTVK8", value, NullIfEmpty); }
TBcd TBaseArtstlst::Get_ARTVK5ABMENGE() const { return GetFieldBcd(FFldARTVK5ABMENGE, "ARTVK5ABMENGE"); }
void TBaseArtstlst::Set_ARTVK5ABMENGE(const TBcd &value)
{
    // The thresholds for steps 5 to 8 come after the four prices and not next to them, so a price
    // and its threshold have to be matched by number.
    SetFieldBcd(FFldARTVK5ABMENGE, "ARTVK5ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTVK5ABMENGE() const { return GetFieldBcd(FFldARTVK5ABMENGE, "ARTVK5ABMENGE"); }
void TBaseArtstlst::Set_BCD_ARTVK5ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK5ABMENGE, "ARTVK5ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_ARTVK6ABMENGE() const { return GetFieldBcd(FFldARTVK6ABMENGE, "ARTVK6ABMENGE"); }
void TBaseArtstlst::Set_ARTVK6ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK6ABMENGE, "ARTVK6ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTVK6ABMENGE() const { return GetFieldBcd(FFldARTVK6ABMENGE, "ARTVK6ABMENGE"); }
void TBaseArtstlst::Set_BCD_ARTVK6ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK6ABMENGE, "ARTVK6ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_ARTVK7ABMENGE() const { return GetFieldBcd(FFldARTVK7ABMENGE, "ARTVK7ABMENGE"); }
void TBaseArtstlst::Set_ARTVK7ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK7ABMENGE, "ARTVK7ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTVK7ABMENGE() const { return GetFieldBcd(FFldARTVK7ABMENGE, "ARTVK7ABMENGE"); }
void TBaseArtstlst::Set_BCD_ARTVK7ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK7ABMENGE, "ARTVK7ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_ARTVK8ABMENGE() const { return GetFieldBcd(FFldARTVK8ABMENGE, "ARTVK8ABMENGE"); }
void TBaseArtstlst::Set_ARTVK8ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK8ABMENGE, "ARTVK8ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlst::Get_BCD_ARTVK8ABMENGE() const { return GetFieldBcd(FFldARTVK8ABMENGE, "ARTVK8ABMENGE"); }
void TBaseArtstlst::Set_BCD_ARTVK8ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK8ABMENGE, "ARTVK8ABMENGE", value, NullIfEmpty);
}
QString TBaseArtstlst::Get_ARTART() const { return GetFieldText(FFldARTART, "ARTART"); }
// The doubled ART is the prefix plus the column name ART. It looks like a slip but must stay as it
// is to match the slot.
void TBaseArtstlst::Set_ARTART(const QString &value) { SetFieldText(FFldARTART, "ARTART", value, KeepEmpty); }
int TBaseArtstlst::Get_LGRLFDNR() const { return GetFieldInteger(FFldLGRLFDNR, "LGRLFDNR"); }
void TBaseArtstlst::Set_LGRLFDNR(int value) { SetFieldInteger(FFldLGRLFDNR, "LGRLFDNR", value, KeepEmpty); }
QString TBaseArtstlst::Get_LGRLAGER() const { return GetFieldText(FFldLGRLAGER, "LGRLAGER"); }
// The place's name in this row is LGRLAGER, while TBaseArtikel delivers it as LAGER. Code shared
// between the two has to allow for both names.
void TBaseArtstlst::Set_LGRLAGER(const QString &value) { SetFieldText(FFldLGRLAGER, "LGRLAGER", value, KeepEmpty); }
QString TBaseArtstlst::Get_LGRBEMERKUNG() const { return GetFieldText(FFldLGRBEMERKUNG, "LGRBEMERKUNG"); }
void TBaseArtstlst::Set_LGRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldLGRBEMERKUNG, "LGRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseArtstlst::Get_LGRGEAENDERTAM() const { return GetFieldDateTime(FFldLGRGEAENDERTAM, "LGRGEAENDERTAM"); }
void TBaseArtstlst::Set_LGRGEAENDERTAM(const QDateTime &value)
{
    // The change stamp of the storage place, the second one in the row after the article's.
    // Neither moves when the list row is changed.
    SetFieldDateTime(FFldLGRGEAENDERTAM, "LGRGEAENDERTAM", value);
}
QString TBaseArtstlst::Get_LGRGEAENDERTVON() const { return GetFieldText(FFldLGRGEAENDERTVON, "LGRGEAENDERTVON"); }
void TBaseArtstlst::Set_LGRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldLGRGEAENDERTVON, "LGRGEAENDERTVON", value, KeepEmpty);
}
int TBaseArtstlst::Get_LFRLFDNR() const { return GetFieldInteger(FFldLFRLFDNR, "LFRLFDNR"); }
// KeepEmpty, as for the other joined numbers ARTLFDNR and LGRLFDNR. The nullable counterpart is
// ARTLIEFERANTLFDNR.
void TBaseArtstlst::Set_LFRLFDNR(int value) { SetFieldInteger(FFldLFRLFDNR, "LFRLFDNR", value, KeepEmpty); }
QString TBaseArtstlst::Get_LIEFERANTNR() const { return GetFieldText(FFldLIEFERANTNR, "LIEFERANTNR"); }
void TBaseArtstlst::Set_LIEFERANTNR(const QString &value)
{
    SetFieldText(FFldLIEFERANTNR, "LIEFERANTNR", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_clcSUMEKPREIS() const { return GetFieldBcd(FFldclcSUMEKPREIS, "clcSUMEKPREIS"); }
void TBaseArtstlst::Set_clcSUMEKPREIS(const TBcd &value)
{
    // Holds a result that other code has worked out. After a change of MENGE or ARTEKPREIS the
    // figure is out of date until it is written again.
    SetFieldBcd(FFldclcSUMEKPREIS, "clcSUMEKPREIS", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_clcSUMEKPREIS() const { return GetFieldBcd(FFldclcSUMEKPREIS, "clcSUMEKPREIS"); }
void TBaseArtstlst::Set_BCD_clcSUMEKPREIS(const TBcd &value)
{
    SetFieldBcd(FFldclcSUMEKPREIS, "clcSUMEKPREIS", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_clcSUMVKPREIS() const { return GetFieldBcd(FFldclcSUMVKPREIS, "clcSUMVKPREIS"); }
void TBaseArtstlst::Set_clcSUMVKPREIS(const TBcd &value)
{
    // Like the purchase sum, but for the selling side. Which of the eight price steps goes into it
    // is decided where it is worked out.
    SetFieldBcd(FFldclcSUMVKPREIS, "clcSUMVKPREIS", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_clcSUMVKPREIS() const { return GetFieldBcd(FFldclcSUMVKPREIS, "clcSUMVKPREIS"); }
void TBaseArtstlst::Set_BCD_clcSUMVKPREIS(const TBcd &value)
{
    SetFieldBcd(FFldclcSUMVKPREIS, "clcSUMVKPREIS", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_clcSUMGEWICHT() const { return GetFieldBcd(FFldclcSUMGEWICHT, "clcSUMGEWICHT"); }
void TBaseArtstlst::Set_clcSUMGEWICHT(const TBcd &value)
{
    // Weight sum of the row. Rows whose ARTGEWICHT is empty should count as zero there, or the
    // total of the list becomes unknown.
    SetFieldBcd(FFldclcSUMGEWICHT, "clcSUMGEWICHT", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_clcSUMGEWICHT() const { return GetFieldBcd(FFldclcSUMGEWICHT, "clcSUMGEWICHT"); }
void TBaseArtstlst::Set_BCD_clcSUMGEWICHT(const TBcd &value)
{
    SetFieldBcd(FFldclcSUMGEWICHT, "clcSUMGEWICHT", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_clcSUMERTRAG() const { return GetFieldBcd(FFldclcSUMERTRAG, "clcSUMERTRAG"); }
void TBaseArtstlst::Set_clcSUMERTRAG(const TBcd &value)
{
    // The yield would be the selling sum less the purchase sum, for example 15.00 less 10.00 gives
    // 5.00. As it is written on its own, it has to be renewed after the other two.
    SetFieldBcd(FFldclcSUMERTRAG, "clcSUMERTRAG", value, KeepEmpty);
}
TBcd TBaseArtstlst::Get_BCD_clcSUMERTRAG() const { return GetFieldBcd(FFldclcSUMERTRAG, "clcSUMERTRAG"); }
void TBaseArtstlst::Set_BCD_clcSUMERTRAG(const TBcd &value)
{
    SetFieldBcd(FFldclcSUMERTRAG, "clcSUMERTRAG", value, KeepEmpty);
}

// ---- TBaseArtstlstenth --------------------------------------------------------------------------

void TBaseArtstlstenth::CreateFields()
{
    // The 107 entries are the columns of TBaseArtstlst without its four clcSUM figures. ARTLFDNR
    // and ARTARTIKELNR stand right after the row's own columns here, and the rest follows the same
    // order, so a column added to one class will usually be wanted in the other.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"OARTIKELLFDNR", &FFldOARTIKELLFDNR},
        {"SORTIERUNG", &FFldSORTIERUNG},
        {"ARTIKELLFDNR", &FFldARTIKELLFDNR},
        {"MENGE", &FFldMENGE},
        {"ARTLFDNR", &FFldARTLFDNR},
        {"ARTARTIKELNR", &FFldARTARTIKELNR},
        {"ARTBILD", &FFldARTBILD},
        {"ARTBEMERKUNG", &FFldARTBEMERKUNG},
        {"ARTEKAUSLAND", &FFldARTEKAUSLAND},
        {"ARTEKEGOHNEID", &FFldARTEKEGOHNEID},
        {"ARTEKEGMITID", &FFldARTEKEGMITID},
        {"ARTEKKTO", &FFldARTEKKTO},
        {"ARTERLOESAUSLAND", &FFldARTERLOESAUSLAND},
        {"ARTERLOESEGOHNEID", &FFldARTERLOESEGOHNEID},
        {"ARTERLOESEGMITID", &FFldARTERLOESEGMITID},
        {"ARTERLOESKTO", &FFldARTERLOESKTO},
        {"ARTGEAENDERTAM", &FFldARTGEAENDERTAM},
        {"ARTUMSATZMENGE", &FFldARTUMSATZMENGE},
        {"ARTUMSATZ", &FFldARTUMSATZ},
        {"ARTPROVISION", &FFldARTPROVISION},
        {"ARTGEWICHT", &FFldARTGEWICHT},
        {"ARTBESTELLMENGE", &FFldARTBESTELLMENGE},
        {"ARTLETZTERVERKAUF", &FFldARTLETZTERVERKAUF},
        {"ARTBESTANDDATUM", &FFldARTBESTANDDATUM},
        {"ARTBESTANDMINDEST", &FFldARTBESTANDMINDEST},
        {"ARTBESTAND", &FFldARTBESTAND},
        {"ARTVK4ABMENGE", &FFldARTVK4ABMENGE},
        {"ARTVK3ABMENGE", &FFldARTVK3ABMENGE},
        {"ARTVK2ABMENGE", &FFldARTVK2ABMENGE},
        {"ARTVK4", &FFldARTVK4},
        {"ARTVK3", &FFldARTVK3},
        {"ARTVK2", &FFldARTVK2},
        {"ARTVK1", &FFldARTVK1},
        {"ARTVK1BRUTTO", &FFldARTVK1BRUTTO},
        {"ARTEKPREIS", &FFldARTEKPREIS},
        {"ARTEKLETZTER", &FFldARTEKLETZTER},
        {"ARTPREISEINHEIT", &FFldARTPREISEINHEIT},
        {"ARTTEXT", &FFldARTTEXT},
        {"ARTBILDANZEIGE", &FFldARTBILDANZEIGE},
        {"ARTRABATTGRUPPE", &FFldARTRABATTGRUPPE},
        {"ARTBEZEICHNUNG", &FFldARTBEZEICHNUNG},
        {"ARTSTUECKLISTEGEWICHTUEBERN", &FFldARTSTUECKLISTEGEWICHTUEBERN},
        {"ARTSTUECKLISTEVKUEBERN", &FFldARTSTUECKLISTEVKUEBERN},
        {"ARTSTUECKLISTEEKUEBERN", &FFldARTSTUECKLISTEEKUEBERN},
        {"ARTPASSIVERARTIKEL", &FFldARTPASSIVERARTIKEL},
        {"ARTKTOVERWENDEN", &FFldARTKTOVERWENDEN},
        {"ARTGEAENDERTVON", &FFldARTGEAENDERTVON},
        {"ARTSTUECKLISTEBUCHEN", &FFldARTSTUECKLISTEBUCHEN},
        {"ARTSTUECKLISTEUEBERNEHMEN", &FFldARTSTUECKLISTEUEBERNEHMEN},
        {"ARTSTUECKLISTE", &FFldARTSTUECKLISTE},
        {"ARTUMSATZFUEHREN", &FFldARTUMSATZFUEHREN},
        {"ARTFREIFELD4", &FFldARTFREIFELD4},
        {"ARTFREIFELD3", &FFldARTFREIFELD3},
        {"ARTFREIFELD2", &FFldARTFREIFELD2},
        {"ARTFREIFELD1", &FFldARTFREIFELD1},
        {"ARTPROVISIONMOEGLICH", &FFldARTPROVISIONMOEGLICH},
        {"ARTBESTANDFUEHREN", &FFldARTBESTANDFUEHREN},
        {"ARTSTEUERSATZ", &FFldARTSTEUERSATZ},
        {"ARTMENGENEINHEIT", &FFldARTMENGENEINHEIT},
        {"ARTRESERVIERT", &FFldARTRESERVIERT},
        {"ARTSERIENNRAKTIV", &FFldARTSERIENNRAKTIV},
        {"ARTGARANTIEVERKAUFMONATE", &FFldARTGARANTIEVERKAUFMONATE},
        {"ARTGARANTIEEINKAUFMONATE", &FFldARTGARANTIEEINKAUFMONATE},
        {"ARTFREIFELD5", &FFldARTFREIFELD5},
        {"ARTFREIFELD6", &FFldARTFREIFELD6},
        {"ARTSHOPARTIKEL", &FFldARTSHOPARTIKEL},
        {"ARTTEXT2", &FFldARTTEXT2},
        {"ARTTEXT3", &FFldARTTEXT3},
        {"ARTTEXT4", &FFldARTTEXT4},
        {"ARTLETZTEBESTELLUNGLFDNR", &FFldARTLETZTEBESTELLUNGLFDNR},
        {"ARTHAUPTARTIKELUEBERNEHMEN", &FFldARTHAUPTARTIKELUEBERNEHMEN},
        {"ARTHAUPTARTIKELPREISEUEBERN", &FFldARTHAUPTARTIKELPREISEUEBERN},
        {"ARTSTUECKLISTEPREISEUEBERN", &FFldARTSTUECKLISTEPREISEUEBERN},
        {"ARTLIEFERANTARTIKELNR", &FFldARTLIEFERANTARTIKELNR},
        {"ARTGRUPPELFDNR", &FFldARTGRUPPELFDNR},
        {"ARTLAGERLFDNR", &FFldARTLAGERLFDNR},
        {"ARTSKONTIERBAR", &FFldARTSKONTIERBAR},
        {"ARTVKGEAENDERTAM", &FFldARTVKGEAENDERTAM},
        {"ARTLIEFERANTLFDNR", &FFldARTLIEFERANTLFDNR},
        {"ARTBESTELLT", &FFldARTBESTELLT},
        {"ARTANGELEGTAM", &FFldARTANGELEGTAM},
        {"ARTANGELEGTVON", &FFldARTANGELEGTVON},
        {"ARTMARK", &FFldARTMARK},
        {"ARTKUNDENGRUPPELFDNR", &FFldARTKUNDENGRUPPELFDNR},
        {"ARTSERNRGENMASKE", &FFldARTSERNRGENMASKE},
        {"ARTSERNRGENSTART", &FFldARTSERNRGENSTART},
        {"ARTSERNRGENSTEP", &FFldARTSERNRGENSTEP},
        {"ARTEAN", &FFldARTEAN},
        {"ARTEKMITTEL", &FFldARTEKMITTEL},
        {"ARTSHOPID", &FFldARTSHOPID},
        {"ARTVK5", &FFldARTVK5},
        {"ARTVK6", &FFldARTVK6},
        {"ARTVK7", &FFldARTVK7},
        {"ARTVK8", &FFldARTVK8},
        {"ARTVK5ABMENGE", &FFldARTVK5ABMENGE},
        {"ARTVK6ABMENGE", &FFldARTVK6ABMENGE},
        {"ARTVK7ABMENGE", &FFldARTVK7ABMENGE},
        {"ARTVK8ABMENGE", &FFldARTVK8ABMENGE},
        {"ARTART", &FFldARTART},
        {"LGRLFDNR", &FFldLGRLFDNR},
        {"LGRLAGER", &FFldLGRLAGER},
        {"LGRBEMERKUNG", &FFldLGRBEMERKUNG},
        {"LGRGEAENDERTAM", &FFldLGRGEAENDERTAM},
        {"LGRGEAENDERTVON", &FFldLGRGEAENDERTVON},
        {"LFRLFDNR", &FFldLFRLFDNR},
        {"LIEFERANTNR", &FFldLIEFERANTNR},
    };
    // The name literal differs from TBaseArtstlst by its ending alone. Check it after copying, as
    // the wrong one would still compile.
    CreateTableFields(QStringLiteral("TBaseArtstlstenth"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseArtstlstenth::Get_OARTIKELLFDNR() const { return GetFieldInteger(FFldOARTIKELLFDNR, "OARTIKELLFDNR"); }
void TBaseArtstlstenth::Set_OARTIKELLFDNR(int value)
{
    // The same two ends of the link as in TBaseArtstlst, with the same types and rules. Which of
    // the two a query filters on decides whether it lists the parts of an article or the lists
    // that contain it.
    SetFieldInteger(FFldOARTIKELLFDNR, "OARTIKELLFDNR", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_SORTIERUNG() const { return GetFieldText(FFldSORTIERUNG, "SORTIERUNG"); }
void TBaseArtstlstenth::Set_SORTIERUNG(const QString &value)
{
    // Text sorting applies here as well, so keys need the same padding as in TBaseArtstlst to give
    // the same order.
    SetFieldText(FFldSORTIERUNG, "SORTIERUNG", value, KeepEmpty);
}
int TBaseArtstlstenth::Get_ARTIKELLFDNR() const { return GetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR"); }
void TBaseArtstlstenth::Set_ARTIKELLFDNR(int value)
{
    SetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_MENGE() const { return GetFieldBcd(FFldMENGE, "MENGE"); }
// Decimal columns of this class are reached through one pair of accessors, without the BCD twins
// of TBaseArtstlst. Code moved from there replaces Set_BCD_MENGE by Set_MENGE and loses nothing,
// since both take a TBcd.
void TBaseArtstlstenth::Set_MENGE(const TBcd &value) { SetFieldBcd(FFldMENGE, "MENGE", value, KeepEmpty); }
int TBaseArtstlstenth::Get_ARTLFDNR() const { return GetFieldInteger(FFldARTLFDNR, "ARTLFDNR"); }
// The number in the article part, with KeepEmpty. The link itself is held in ARTIKELLFDNR and
// OARTIKELLFDNR.
void TBaseArtstlstenth::Set_ARTLFDNR(int value) { SetFieldInteger(FFldARTLFDNR, "ARTLFDNR", value, KeepEmpty); }
QString TBaseArtstlstenth::Get_ARTARTIKELNR() const { return GetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR"); }
void TBaseArtstlstenth::Set_ARTARTIKELNR(const QString &value)
{
    SetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR", value, KeepEmpty);
}
QByteArray TBaseArtstlstenth::Get_ARTBILD() const { return GetFieldBlob(FFldARTBILD, "ARTBILD"); }
// The raw bytes of the joined article's picture. A list of places where an article is used rarely
// needs them, so leave the getter aside when just texts are shown.
void TBaseArtstlstenth::Set_ARTBILD(const QByteArray &value) { SetFieldBlob(FFldARTBILD, "ARTBILD", value); }
QString TBaseArtstlstenth::Get_ARTBEMERKUNG() const { return GetFieldText(FFldARTBEMERKUNG, "ARTBEMERKUNG"); }
void TBaseArtstlstenth::Set_ARTBEMERKUNG(const QString &value)
{
    SetFieldText(FFldARTBEMERKUNG, "ARTBEMERKUNG", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTEKAUSLAND() const { return GetFieldText(FFldARTEKAUSLAND, "ARTEKAUSLAND"); }
void TBaseArtstlstenth::Set_ARTEKAUSLAND(const QString &value)
{
    // The accounts are text with KeepEmpty, the same as in the other classes, so their values can
    // be compared or copied without conversion.
    SetFieldText(FFldARTEKAUSLAND, "ARTEKAUSLAND", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTEKEGOHNEID() const { return GetFieldText(FFldARTEKEGOHNEID, "ARTEKEGOHNEID"); }
void TBaseArtstlstenth::Set_ARTEKEGOHNEID(const QString &value)
{
    SetFieldText(FFldARTEKEGOHNEID, "ARTEKEGOHNEID", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTEKEGMITID() const { return GetFieldText(FFldARTEKEGMITID, "ARTEKEGMITID"); }
void TBaseArtstlstenth::Set_ARTEKEGMITID(const QString &value)
{
    SetFieldText(FFldARTEKEGMITID, "ARTEKEGMITID", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTEKKTO() const { return GetFieldText(FFldARTEKKTO, "ARTEKKTO"); }
void TBaseArtstlstenth::Set_ARTEKKTO(const QString &value)
{
    SetFieldText(FFldARTEKKTO, "ARTEKKTO", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTERLOESAUSLAND() const
{
    return GetFieldText(FFldARTERLOESAUSLAND, "ARTERLOESAUSLAND");
}
void TBaseArtstlstenth::Set_ARTERLOESAUSLAND(const QString &value)
{
    SetFieldText(FFldARTERLOESAUSLAND, "ARTERLOESAUSLAND", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTERLOESEGOHNEID() const
{
    return GetFieldText(FFldARTERLOESEGOHNEID, "ARTERLOESEGOHNEID");
}
void TBaseArtstlstenth::Set_ARTERLOESEGOHNEID(const QString &value)
{
    SetFieldText(FFldARTERLOESEGOHNEID, "ARTERLOESEGOHNEID", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTERLOESEGMITID() const
{
    return GetFieldText(FFldARTERLOESEGMITID, "ARTERLOESEGMITID");
}
void TBaseArtstlstenth::Set_ARTERLOESEGMITID(const QString &value)
{
    SetFieldText(FFldARTERLOESEGMITID, "ARTERLOESEGMITID", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTERLOESKTO() const { return GetFieldText(FFldARTERLOESKTO, "ARTERLOESKTO"); }
void TBaseArtstlstenth::Set_ARTERLOESKTO(const QString &value)
{
    SetFieldText(FFldARTERLOESKTO, "ARTERLOESKTO", value, KeepEmpty);
}
QDateTime TBaseArtstlstenth::Get_ARTGEAENDERTAM() const
{
    return GetFieldDateTime(FFldARTGEAENDERTAM, "ARTGEAENDERTAM");
}
void TBaseArtstlstenth::Set_ARTGEAENDERTAM(const QDateTime &value)
{
    // A stamp of the joined article. Changing MENGE in this row does not renew it.
    SetFieldDateTime(FFldARTGEAENDERTAM, "ARTGEAENDERTAM", value);
}
TBcd TBaseArtstlstenth::Get_ARTUMSATZMENGE() const { return GetFieldBcd(FFldARTUMSATZMENGE, "ARTUMSATZMENGE"); }
void TBaseArtstlstenth::Set_ARTUMSATZMENGE(const TBcd &value)
{
    // With no second setter for this column, the empty rule stands in one place and cannot drift
    // apart as it might in classes with twins.
    SetFieldBcd(FFldARTUMSATZMENGE, "ARTUMSATZMENGE", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTUMSATZ() const { return GetFieldBcd(FFldARTUMSATZ, "ARTUMSATZ"); }
void TBaseArtstlstenth::Set_ARTUMSATZ(const TBcd &value)
{
    SetFieldBcd(FFldARTUMSATZ, "ARTUMSATZ", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTPROVISION() const { return GetFieldBcd(FFldARTPROVISION, "ARTPROVISION"); }
void TBaseArtstlstenth::Set_ARTPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldARTPROVISION, "ARTPROVISION", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTGEWICHT() const { return GetFieldBcd(FFldARTGEWICHT, "ARTGEWICHT"); }
void TBaseArtstlstenth::Set_ARTGEWICHT(const TBcd &value)
{
    // The weight of a single piece. This class has no column for the sum over MENGE, so a total
    // has to be kept outside the row.
    SetFieldBcd(FFldARTGEWICHT, "ARTGEWICHT", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTBESTELLMENGE() const { return GetFieldBcd(FFldARTBESTELLMENGE, "ARTBESTELLMENGE"); }
void TBaseArtstlstenth::Set_ARTBESTELLMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTELLMENGE, "ARTBESTELLMENGE", value, KeepEmpty);
}
QDateTime TBaseArtstlstenth::Get_ARTLETZTERVERKAUF() const
{
    return GetFieldDateTime(FFldARTLETZTERVERKAUF, "ARTLETZTERVERKAUF");
}
void TBaseArtstlstenth::Set_ARTLETZTERVERKAUF(const QDateTime &value)
{
    SetFieldDateTime(FFldARTLETZTERVERKAUF, "ARTLETZTERVERKAUF", value);
}
QDateTime TBaseArtstlstenth::Get_ARTBESTANDDATUM() const
{
    return GetFieldDateTime(FFldARTBESTANDDATUM, "ARTBESTANDDATUM");
}
void TBaseArtstlstenth::Set_ARTBESTANDDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldARTBESTANDDATUM, "ARTBESTANDDATUM", value);
}
TBcd TBaseArtstlstenth::Get_ARTBESTANDMINDEST() const
{
    return GetFieldBcd(FFldARTBESTANDMINDEST, "ARTBESTANDMINDEST");
}
void TBaseArtstlstenth::Set_ARTBESTANDMINDEST(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTANDMINDEST, "ARTBESTANDMINDEST", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTBESTAND() const { return GetFieldBcd(FFldARTBESTAND, "ARTBESTAND"); }
void TBaseArtstlstenth::Set_ARTBESTAND(const TBcd &value)
{
    // The article's stock repeats in each row that refers to the same article, so it must not be
    // added up over the result.
    SetFieldBcd(FFldARTBESTAND, "ARTBESTAND", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTVK4ABMENGE() const { return GetFieldBcd(FFldARTVK4ABMENGE, "ARTVK4ABMENGE"); }
void TBaseArtstlstenth::Set_ARTVK4ABMENGE(const TBcd &value)
{
    // The thresholds keep NullIfEmpty here too. As there is no twin, this is the single line that
    // decides how an empty step is stored.
    SetFieldBcd(FFldARTVK4ABMENGE, "ARTVK4ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTVK3ABMENGE() const { return GetFieldBcd(FFldARTVK3ABMENGE, "ARTVK3ABMENGE"); }
void TBaseArtstlstenth::Set_ARTVK3ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK3ABMENGE, "ARTVK3ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTVK2ABMENGE() const { return GetFieldBcd(FFldARTVK2ABMENGE, "ARTVK2ABMENGE"); }
void TBaseArtstlstenth::Set_ARTVK2ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK2ABMENGE, "ARTVK2ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTVK4() const { return GetFieldBcd(FFldARTVK4, "ARTVK4"); }
// Optional price with NullIfEmpty. The rule has to stay equal to that in TBaseArtstlst, because
// both classes describe the same columns.
void TBaseArtstlstenth::Set_ARTVK4(const TBcd &value) { SetFieldBcd(FFldARTVK4, "ARTVK4", value, NullIfEmpty); }
TBcd TBaseArtstlstenth::Get_ARTVK3() const { return GetFieldBcd(FFldARTVK3, "ARTVK3"); }
void TBaseArtstlstenth::Set_ARTVK3(const TBcd &value) { SetFieldBcd(FFldARTVK3, "ARTVK3", value, NullIfEmpty); }
TBcd TBaseArtstlstenth::Get_ARTVK2() const { return GetFieldBcd(FFldARTVK2, "ARTVK2"); }
void TBaseArtstlstenth::Set_ARTVK2(const TBcd &value) { SetFieldBcd(FFldARTVK2, "ARTVK2", value, NullIfEmpty); }
TBcd TBaseArtstlstenth::Get_ARTVK1() const { return GetFieldBcd(FFldARTVK1, "ARTVK1"); }
// The base price keeps empty values, as everywhere in this group of classes.
void TBaseArtstlstenth::Set_ARTVK1(const TBcd &value) { SetFieldBcd(FFldARTVK1, "ARTVK1", value, KeepEmpty); }
TBcd TBaseArtstlstenth::Get_ARTVK1BRUTTO() const { return GetFieldBcd(FFldARTVK1BRUTTO, "ARTVK1BRUTTO"); }
void TBaseArtstlstenth::Set_ARTVK1BRUTTO(const TBcd &value)
{
    SetFieldBcd(FFldARTVK1BRUTTO, "ARTVK1BRUTTO", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTEKPREIS() const { return GetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS"); }
void TBaseArtstlstenth::Set_ARTEKPREIS(const TBcd &value)
{
    // Cost and unit have to be read together: ARTEKPREIS applies to ARTPREISEINHEIT pieces and not
    // necessarily to one.
    SetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTEKLETZTER() const { return GetFieldBcd(FFldARTEKLETZTER, "ARTEKLETZTER"); }
void TBaseArtstlstenth::Set_ARTEKLETZTER(const TBcd &value)
{
    SetFieldBcd(FFldARTEKLETZTER, "ARTEKLETZTER", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTPREISEINHEIT() const { return GetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT"); }
void TBaseArtstlstenth::Set_ARTPREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTTEXT() const { return GetFieldText(FFldARTTEXT, "ARTTEXT"); }
void TBaseArtstlstenth::Set_ARTTEXT(const QString &value) { SetFieldText(FFldARTTEXT, "ARTTEXT", value, KeepEmpty); }
int TBaseArtstlstenth::Get_ARTBILDANZEIGE() const { return GetFieldInteger(FFldARTBILDANZEIGE, "ARTBILDANZEIGE"); }
void TBaseArtstlstenth::Set_ARTBILDANZEIGE(int value)
{
    SetFieldInteger(FFldARTBILDANZEIGE, "ARTBILDANZEIGE", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTRABATTGRUPPE() const
{
    return GetFieldText(FFldARTRABATTGRUPPE, "ARTRABATTGRUPPE");
}
void TBaseArtstlstenth::Set_ARTRABATTGRUPPE(const QString &value)
{
    // The discount group of the article as text, empty when there is none and not NULL.
    SetFieldText(FFldARTRABATTGRUPPE, "ARTRABATTGRUPPE", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTBEZEICHNUNG() const { return GetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG"); }
void TBaseArtstlstenth::Set_ARTBEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG", value, KeepEmpty);
}
bool TBaseArtstlstenth::Get_ARTSTUECKLISTEGEWICHTUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEGEWICHTUEBERN, "ARTSTUECKLISTEGEWICHTUEBERN");
}
void TBaseArtstlstenth::Set_ARTSTUECKLISTEGEWICHTUEBERN(bool value)
{
    // The takeover flags are bound as on the article. Here too they are plain values, and changing
    // one has no effect on MENGE or the link.
    SetFieldJN(FFldARTSTUECKLISTEGEWICHTUEBERN, "ARTSTUECKLISTEGEWICHTUEBERN", value);
}
bool TBaseArtstlstenth::Get_ARTSTUECKLISTEVKUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEVKUEBERN, "ARTSTUECKLISTEVKUEBERN");
}
void TBaseArtstlstenth::Set_ARTSTUECKLISTEVKUEBERN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEVKUEBERN, "ARTSTUECKLISTEVKUEBERN", value);
}
bool TBaseArtstlstenth::Get_ARTSTUECKLISTEEKUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEEKUEBERN, "ARTSTUECKLISTEEKUEBERN");
}
void TBaseArtstlstenth::Set_ARTSTUECKLISTEEKUEBERN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEEKUEBERN, "ARTSTUECKLISTEEKUEBERN", value);
}
bool TBaseArtstlstenth::Get_ARTPASSIVERARTIKEL() const
{
    return GetFieldJN(FFldARTPASSIVERARTIKEL, "ARTPASSIVERARTIKEL");
}
void TBaseArtstlstenth::Set_ARTPASSIVERARTIKEL(bool value)
{
    // Lists containing a passive article can be found by this flag, which makes it useful when an
    // article is to be withdrawn.
    SetFieldJN(FFldARTPASSIVERARTIKEL, "ARTPASSIVERARTIKEL", value);
}
QString TBaseArtstlstenth::Get_ARTKTOVERWENDEN() const
{
    return GetFieldText(FFldARTKTOVERWENDEN, "ARTKTOVERWENDEN");
}
void TBaseArtstlstenth::Set_ARTKTOVERWENDEN(const QString &value)
{
    SetFieldText(FFldARTKTOVERWENDEN, "ARTKTOVERWENDEN", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTGEAENDERTVON() const
{
    return GetFieldText(FFldARTGEAENDERTVON, "ARTGEAENDERTVON");
}
void TBaseArtstlstenth::Set_ARTGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldARTGEAENDERTVON, "ARTGEAENDERTVON", value, KeepEmpty);
}
bool TBaseArtstlstenth::Get_ARTSTUECKLISTEBUCHEN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEBUCHEN, "ARTSTUECKLISTEBUCHEN");
}
void TBaseArtstlstenth::Set_ARTSTUECKLISTEBUCHEN(bool value)
{
    // The three flags for booking, takeover and being a list at all are stored apart. A reader
    // should test ARTSTUECKLISTE first, because the others may still hold old values.
    SetFieldJN(FFldARTSTUECKLISTEBUCHEN, "ARTSTUECKLISTEBUCHEN", value);
}
bool TBaseArtstlstenth::Get_ARTSTUECKLISTEUEBERNEHMEN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEUEBERNEHMEN, "ARTSTUECKLISTEUEBERNEHMEN");
}
void TBaseArtstlstenth::Set_ARTSTUECKLISTEUEBERNEHMEN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEUEBERNEHMEN, "ARTSTUECKLISTEUEBERNEHMEN", value);
}
bool TBaseArtstlstenth::Get_ARTSTUECKLISTE() const { return GetFieldJN(FFldARTSTUECKLISTE, "ARTSTUECKLISTE"); }
void TBaseArtstlstenth::Set_ARTSTUECKLISTE(bool value) { SetFieldJN(FFldARTSTUECKLISTE, "ARTSTUECKLISTE", value); }
bool TBaseArtstlstenth::Get_ARTUMSATZFUEHREN() const { return GetFieldJN(FFldARTUMSATZFUEHREN, "ARTUMSATZFUEHREN"); }
void TBaseArtstlstenth::Set_ARTUMSATZFUEHREN(bool value)
{
    SetFieldJN(FFldARTUMSATZFUEHREN, "ARTUMSATZFUEHREN", value);
}
QString TBaseArtstlstenth::Get_ARTFREIFELD4() const { return GetFieldText(FFldARTFREIFELD4, "ARTFREIFELD4"); }
void TBaseArtstlstenth::Set_ARTFREIFELD4(const QString &value)
{
    // Falling order again, with ARTFREIFELD5 and ARTFREIFELD6 after the warranty columns.
    SetFieldText(FFldARTFREIFELD4, "ARTFREIFELD4", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTFREIFELD3() const { return GetFieldText(FFldARTFREIFELD3, "ARTFREIFELD3"); }
void TBaseArtstlstenth::Set_ARTFREIFELD3(const QString &value)
{
    SetFieldText(FFldARTFREIFELD3, "ARTFREIFELD3", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTFREIFELD2() const { return GetFieldText(FFldARTFREIFELD2, "ARTFREIFELD2"); }
void TBaseArtstlstenth::Set_ARTFREIFELD2(const QString &value)
{
    SetFieldText(FFldARTFREIFELD2, "ARTFREIFELD2", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTFREIFELD1() const { return GetFieldText(FFldARTFREIFELD1, "ARTFREIFELD1"); }
void TBaseArtstlstenth::Set_ARTFREIFELD1(const QString &value)
{
    SetFieldText(FFldARTFREIFELD1, "ARTFREIFELD1", value, KeepEmpty);
}
bool TBaseArtstlstenth::Get_ARTPROVISIONMOEGLICH() const
{
    return GetFieldJN(FFldARTPROVISIONMOEGLICH, "ARTPROVISIONMOEGLICH");
}
void TBaseArtstlstenth::Set_ARTPROVISIONMOEGLICH(bool value)
{
    SetFieldJN(FFldARTPROVISIONMOEGLICH, "ARTPROVISIONMOEGLICH", value);
}
bool TBaseArtstlstenth::Get_ARTBESTANDFUEHREN() const
{
    return GetFieldJN(FFldARTBESTANDFUEHREN, "ARTBESTANDFUEHREN");
}
void TBaseArtstlstenth::Set_ARTBESTANDFUEHREN(bool value)
{
    // Without stock keeping the figures in ARTBESTAND and ARTRESERVIERT carry no meaning, though
    // they are still returned.
    SetFieldJN(FFldARTBESTANDFUEHREN, "ARTBESTANDFUEHREN", value);
}
QString TBaseArtstlstenth::Get_ARTSTEUERSATZ() const { return GetFieldText(FFldARTSTEUERSATZ, "ARTSTEUERSATZ"); }
void TBaseArtstlstenth::Set_ARTSTEUERSATZ(const QString &value)
{
    // As text the rate can be shown directly. For arithmetic it has to be converted, with a plan
    // for an empty string.
    SetFieldText(FFldARTSTEUERSATZ, "ARTSTEUERSATZ", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTMENGENEINHEIT() const
{
    return GetFieldText(FFldARTMENGENEINHEIT, "ARTMENGENEINHEIT");
}
void TBaseArtstlstenth::Set_ARTMENGENEINHEIT(const QString &value)
{
    SetFieldText(FFldARTMENGENEINHEIT, "ARTMENGENEINHEIT", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTRESERVIERT() const { return GetFieldBcd(FFldARTRESERVIERT, "ARTRESERVIERT"); }
void TBaseArtstlstenth::Set_ARTRESERVIERT(const TBcd &value)
{
    // The reserved amount of the article as a total. What part of it stems from a given list
    // cannot be seen here.
    SetFieldBcd(FFldARTRESERVIERT, "ARTRESERVIERT", value, KeepEmpty);
}
bool TBaseArtstlstenth::Get_ARTSERIENNRAKTIV() const { return GetFieldJN(FFldARTSERIENNRAKTIV, "ARTSERIENNRAKTIV"); }
void TBaseArtstlstenth::Set_ARTSERIENNRAKTIV(bool value)
{
    SetFieldJN(FFldARTSERIENNRAKTIV, "ARTSERIENNRAKTIV", value);
}
int TBaseArtstlstenth::Get_ARTGARANTIEVERKAUFMONATE() const
{
    return GetFieldInteger(FFldARTGARANTIEVERKAUFMONATE, "ARTGARANTIEVERKAUFMONATE");
}
void TBaseArtstlstenth::Set_ARTGARANTIEVERKAUFMONATE(int value)
{
    SetFieldInteger(FFldARTGARANTIEVERKAUFMONATE, "ARTGARANTIEVERKAUFMONATE", value, KeepEmpty);
}
int TBaseArtstlstenth::Get_ARTGARANTIEEINKAUFMONATE() const
{
    return GetFieldInteger(FFldARTGARANTIEEINKAUFMONATE, "ARTGARANTIEEINKAUFMONATE");
}
void TBaseArtstlstenth::Set_ARTGARANTIEEINKAUFMONATE(int value)
{
    // Months as a plain int. A NULL in the column cannot be told from a number by the getter's
    // return type, so zero should be treated as "no period" with care.
    SetFieldInteger(FFldARTGARANTIEEINKAUFMONATE, "ARTGARANTIEEINKAUFMONATE", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTFREIFELD5() const { return GetFieldText(FFldARTFREIFELD5, "ARTFREIFELD5"); }
void TBaseArtstlstenth::Set_ARTFREIFELD5(const QString &value)
{
    SetFieldText(FFldARTFREIFELD5, "ARTFREIFELD5", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTFREIFELD6() const { return GetFieldText(FFldARTFREIFELD6, "ARTFREIFELD6"); }
void TBaseArtstlstenth::Set_ARTFREIFELD6(const QString &value)
{
    SetFieldText(FFldARTFREIFELD6, "ARTFREIFELD6", value, KeepEmpty);
}
bool TBaseArtstlstenth::Get_ARTSHOPARTIKEL() const { return GetFieldJN(FFldARTSHOPARTIKEL, "ARTSHOPARTIKEL"); }
void TBaseArtstlstenth::Set_ARTSHOPARTIKEL(bool value) { SetFieldJN(FFldARTSHOPARTIKEL, "ARTSHOPARTIKEL", value); }
QString TBaseArtstlstenth::Get_ARTTEXT2() const { return GetFieldText(FFldARTTEXT2, "ARTTEXT2"); }
void TBaseArtstlstenth::Set_ARTTEXT2(const QString &value)
{
    SetFieldText(FFldARTTEXT2, "ARTTEXT2", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTTEXT3() const { return GetFieldText(FFldARTTEXT3, "ARTTEXT3"); }
void TBaseArtstlstenth::Set_ARTTEXT3(const QString &value)
{
    SetFieldText(FFldARTTEXT3, "ARTTEXT3", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTTEXT4() const { return GetFieldText(FFldARTTEXT4, "ARTTEXT4"); }
void TBaseArtstlstenth::Set_ARTTEXT4(const QString &value)
{
    SetFieldText(FFldARTTEXT4, "ARTTEXT4", value, KeepEmpty);
}
int TBaseArtstlstenth::Get_ARTLETZTEBESTELLUNGLFDNR() const
{
    return GetFieldInteger(FFldARTLETZTEBESTELLUNGLFDNR, "ARTLETZTEBESTELLUNGLFDNR");
}
void TBaseArtstlstenth::Set_ARTLETZTEBESTELLUNGLFDNR(int value)
{
    // Keeps the nullable rule of the article for its last order.
    SetFieldInteger(FFldARTLETZTEBESTELLUNGLFDNR, "ARTLETZTEBESTELLUNGLFDNR", value, NullIfEmpty);
}
bool TBaseArtstlstenth::Get_ARTHAUPTARTIKELUEBERNEHMEN() const
{
    return GetFieldJN(FFldARTHAUPTARTIKELUEBERNEHMEN, "ARTHAUPTARTIKELUEBERNEHMEN");
}
void TBaseArtstlstenth::Set_ARTHAUPTARTIKELUEBERNEHMEN(bool value)
{
    SetFieldJN(FFldARTHAUPTARTIKELUEBERNEHMEN, "ARTHAUPTARTIKELUEBERNEHMEN", value);
}
bool TBaseArtstlstenth::Get_ARTHAUPTARTIKELPREISEUEBERN() const
{
    return GetFieldJN(FFldARTHAUPTARTIKELPREISEUEBERN, "ARTHAUPTARTIKELPREISEUEBERN");
}
void TBaseArtstlstenth::Set_ARTHAUPTARTIKELPREISEUEBERN(bool value)
{
    // Main article and list each have a price flag, and both can be on. The row does not say which
    // price then counts.
    SetFieldJN(FFldARTHAUPTARTIKELPREISEUEBERN, "ARTHAUPTARTIKELPREISEUEBERN", value);
}
bool TBaseArtstlstenth::Get_ARTSTUECKLISTEPREISEUEBERN() const
{
    return GetFieldJN(FFldARTSTUECKLISTEPREISEUEBERN, "ARTSTUECKLISTEPREISEUEBERN");
}
void TBaseArtstlstenth::Set_ARTSTUECKLISTEPREISEUEBERN(bool value)
{
    SetFieldJN(FFldARTSTUECKLISTEPREISEUEBERN, "ARTSTUECKLISTEPREISEUEBERN", value);
}
QString TBaseArtstlstenth::Get_ARTLIEFERANTARTIKELNR() const
{
    return GetFieldText(FFldARTLIEFERANTARTIKELNR, "ARTLIEFERANTARTIKELNR");
}
void TBaseArtstlstenth::Set_ARTLIEFERANTARTIKELNR(const QString &value)
{
    SetFieldText(FFldARTLIEFERANTARTIKELNR, "ARTLIEFERANTARTIKELNR", value, KeepEmpty);
}
int TBaseArtstlstenth::Get_ARTGRUPPELFDNR() const { return GetFieldInteger(FFldARTGRUPPELFDNR, "ARTGRUPPELFDNR"); }
void TBaseArtstlstenth::Set_ARTGRUPPELFDNR(int value)
{
    // One of the nullable references in this class, together with the last order, storage place,
    // supplier and customer group. The joined numbers ARTLFDNR, LGRLFDNR and LFRLFDNR keep empty
    // values.
    SetFieldInteger(FFldARTGRUPPELFDNR, "ARTGRUPPELFDNR", value, NullIfEmpty);
}
int TBaseArtstlstenth::Get_ARTLAGERLFDNR() const { return GetFieldInteger(FFldARTLAGERLFDNR, "ARTLAGERLFDNR"); }
void TBaseArtstlstenth::Set_ARTLAGERLFDNR(int value)
{
    SetFieldInteger(FFldARTLAGERLFDNR, "ARTLAGERLFDNR", value, NullIfEmpty);
}
bool TBaseArtstlstenth::Get_ARTSKONTIERBAR() const { return GetFieldJN(FFldARTSKONTIERBAR, "ARTSKONTIERBAR"); }
void TBaseArtstlstenth::Set_ARTSKONTIERBAR(bool value) { SetFieldJN(FFldARTSKONTIERBAR, "ARTSKONTIERBAR", value); }
QDateTime TBaseArtstlstenth::Get_ARTVKGEAENDERTAM() const
{
    return GetFieldDateTime(FFldARTVKGEAENDERTAM, "ARTVKGEAENDERTAM");
}
void TBaseArtstlstenth::Set_ARTVKGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldARTVKGEAENDERTAM, "ARTVKGEAENDERTAM", value);
}
int TBaseArtstlstenth::Get_ARTLIEFERANTLFDNR() const
{
    return GetFieldInteger(FFldARTLIEFERANTLFDNR, "ARTLIEFERANTLFDNR");
}
void TBaseArtstlstenth::Set_ARTLIEFERANTLFDNR(int value)
{
    // Clearing it asks for NULL. LFRLFDNR and LIEFERANTNR at the end keep the former supplier
    // until they are written or read again.
    SetFieldInteger(FFldARTLIEFERANTLFDNR, "ARTLIEFERANTLFDNR", value, NullIfEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTBESTELLT() const { return GetFieldBcd(FFldARTBESTELLT, "ARTBESTELLT"); }
void TBaseArtstlstenth::Set_ARTBESTELLT(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTELLT, "ARTBESTELLT", value, KeepEmpty);
}
QDateTime TBaseArtstlstenth::Get_ARTANGELEGTAM() const
{
    return GetFieldDateTime(FFldARTANGELEGTAM, "ARTANGELEGTAM");
}
void TBaseArtstlstenth::Set_ARTANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldARTANGELEGTAM, "ARTANGELEGTAM", value);
}
QString TBaseArtstlstenth::Get_ARTANGELEGTVON() const { return GetFieldText(FFldARTANGELEGTVON, "ARTANGELEGTVON"); }
void TBaseArtstlstenth::Set_ARTANGELEGTVON(const QString &value)
{
    SetFieldText(FFldARTANGELEGTVON, "ARTANGELEGTVON", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTMARK() const { return GetFieldText(FFldARTMARK, "ARTMARK"); }
void TBaseArtstlstenth::Set_ARTMARK(const QString &value) { SetFieldText(FFldARTMARK, "ARTMARK", value, KeepEmpty); }
int TBaseArtstlstenth::Get_ARTKUNDENGRUPPELFDNR() const
{
    return GetFieldInteger(FFldARTKUNDENGRUPPELFDNR, "ARTKUNDENGRUPPELFDNR");
}
void TBaseArtstlstenth::Set_ARTKUNDENGRUPPELFDNR(int value)
{
    // A NULL here means no customer group. Since the getter returns an int, the caller cannot see
    // from the result alone that the column was NULL.
    SetFieldInteger(FFldARTKUNDENGRUPPELFDNR, "ARTKUNDENGRUPPELFDNR", value, NullIfEmpty);
}
QString TBaseArtstlstenth::Get_ARTSERNRGENMASKE() const
{
    return GetFieldText(FFldARTSERNRGENMASKE, "ARTSERNRGENMASKE");
}
void TBaseArtstlstenth::Set_ARTSERNRGENMASKE(const QString &value)
{
    // NullIfEmpty for the mask, KeepEmpty for start and step, as in the classes above.
    SetFieldText(FFldARTSERNRGENMASKE, "ARTSERNRGENMASKE", value, NullIfEmpty);
}
int TBaseArtstlstenth::Get_ARTSERNRGENSTART() const
{
    return GetFieldInteger(FFldARTSERNRGENSTART, "ARTSERNRGENSTART");
}
void TBaseArtstlstenth::Set_ARTSERNRGENSTART(int value)
{
    SetFieldInteger(FFldARTSERNRGENSTART, "ARTSERNRGENSTART", value, KeepEmpty);
}
int TBaseArtstlstenth::Get_ARTSERNRGENSTEP() const { return GetFieldInteger(FFldARTSERNRGENSTEP, "ARTSERNRGENSTEP"); }
void TBaseArtstlstenth::Set_ARTSERNRGENSTEP(int value)
{
    SetFieldInteger(FFldARTSERNRGENSTEP, "ARTSERNRGENSTEP", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTEAN() const { return GetFieldText(FFldARTEAN, "ARTEAN"); }
void TBaseArtstlstenth::Set_ARTEAN(const QString &value) { SetFieldText(FFldARTEAN, "ARTEAN", value, KeepEmpty); }
TBcd TBaseArtstlstenth::Get_ARTEKMITTEL() const { return GetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL"); }
void TBaseArtstlstenth::Set_ARTEKMITTEL(const TBcd &value)
{
    // Stored mean value of the article. A purchase recorded elsewhere does not change the copy
    // already loaded in this row.
    SetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_ARTSHOPID() const { return GetFieldText(FFldARTSHOPID, "ARTSHOPID"); }
void TBaseArtstlstenth::Set_ARTSHOPID(const QString &value)
{
    SetFieldText(FFldARTSHOPID, "ARTSHOPID", value, KeepEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTVK5() const { return GetFieldBcd(FFldARTVK5, "ARTVK5"); }
// Steps 5 to 8 are covered in this class as well, with one setter each and NullIfEmpty throughout.
void TBaseArtstlstenth::Set_ARTVK5(const TBcd &value) { SetFieldBcd(FFldARTVK5, "ARTVK5", value, NullIfEmpty); }
TBcd TBaseArtstlstenth::Get_ARTVK6() const { return GetFieldBcd(FFldARTVK6, "ARTVK6"); }
void TBaseArtstlstenth::Set_ARTVK6(const TBcd &value) { SetFieldBcd(FFldARTVK6, "ARTVK6", value, NullIfEmpty); }
TBcd TBaseArtstlstenth::Get_ARTVK7() const { return GetFieldBcd(FFldARTVK7, "ARTVK7"); }
void TBaseArtstlstenth::Set_ARTVK7(const TBcd &value) { SetFieldBcd(FFldARTVK7, "ARTVK7", value, NullIfEmpty); }
TBcd TBaseArtstlstenth::Get_ARTVK8() const { return GetFieldBcd(FFldARTVK8, "ARTVK8"); }
void TBaseArtstlstenth::Set_ARTVK8(const TBcd &value) { SetFieldBcd(FFldARTVK8, "ARTVK8", value, NullIfEmpty); }
TBcd TBaseArtstlstenth::Get_ARTVK5ABMENGE() const { return GetFieldBcd(FFldARTVK5ABMENGE, "ARTVK5ABMENGE"); }
void TBaseArtstlstenth::Set_ARTVK5ABMENGE(const TBcd &value)
{
    // Each threshold belongs to the price with the same digit. An empty threshold with a filled
    // price leaves a step that has no starting quantity, and the setters do not prevent that.
    SetFieldBcd(FFldARTVK5ABMENGE, "ARTVK5ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTVK6ABMENGE() const { return GetFieldBcd(FFldARTVK6ABMENGE, "ARTVK6ABMENGE"); }
void TBaseArtstlstenth::Set_ARTVK6ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK6ABMENGE, "ARTVK6ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTVK7ABMENGE() const { return GetFieldBcd(FFldARTVK7ABMENGE, "ARTVK7ABMENGE"); }
void TBaseArtstlstenth::Set_ARTVK7ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK7ABMENGE, "ARTVK7ABMENGE", value, NullIfEmpty);
}
TBcd TBaseArtstlstenth::Get_ARTVK8ABMENGE() const { return GetFieldBcd(FFldARTVK8ABMENGE, "ARTVK8ABMENGE"); }
void TBaseArtstlstenth::Set_ARTVK8ABMENGE(const TBcd &value)
{
    SetFieldBcd(FFldARTVK8ABMENGE, "ARTVK8ABMENGE", value, NullIfEmpty);
}
QString TBaseArtstlstenth::Get_ARTART() const { return GetFieldText(FFldARTART, "ARTART"); }
// Prefix plus column name, like ARTART in TBaseArtstlst, and not a typing error.
void TBaseArtstlstenth::Set_ARTART(const QString &value) { SetFieldText(FFldARTART, "ARTART", value, KeepEmpty); }
int TBaseArtstlstenth::Get_LGRLFDNR() const { return GetFieldInteger(FFldLGRLFDNR, "LGRLFDNR"); }
void TBaseArtstlstenth::Set_LGRLFDNR(int value) { SetFieldInteger(FFldLGRLFDNR, "LGRLFDNR", value, KeepEmpty); }
QString TBaseArtstlstenth::Get_LGRLAGER() const { return GetFieldText(FFldLGRLAGER, "LGRLAGER"); }
void TBaseArtstlstenth::Set_LGRLAGER(const QString &value)
{
    // The name of the storage place, to be read together with LGRLFDNR. Writing it does not move
    // the article to another place.
    SetFieldText(FFldLGRLAGER, "LGRLAGER", value, KeepEmpty);
}
QString TBaseArtstlstenth::Get_LGRBEMERKUNG() const { return GetFieldText(FFldLGRBEMERKUNG, "LGRBEMERKUNG"); }
void TBaseArtstlstenth::Set_LGRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldLGRBEMERKUNG, "LGRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseArtstlstenth::Get_LGRGEAENDERTAM() const
{
    return GetFieldDateTime(FFldLGRGEAENDERTAM, "LGRGEAENDERTAM");
}
void TBaseArtstlstenth::Set_LGRGEAENDERTAM(const QDateTime &value)
{
    // The stamp of the storage place has an ordinary setter and belongs to the joined part, not to
    // the list row.
    SetFieldDateTime(FFldLGRGEAENDERTAM, "LGRGEAENDERTAM", value);
}
QString TBaseArtstlstenth::Get_LGRGEAENDERTVON() const
{
    return GetFieldText(FFldLGRGEAENDERTVON, "LGRGEAENDERTVON");
}
void TBaseArtstlstenth::Set_LGRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldLGRGEAENDERTVON, "LGRGEAENDERTVON", value, KeepEmpty);
}
int TBaseArtstlstenth::Get_LFRLFDNR() const { return GetFieldInteger(FFldLFRLFDNR, "LFRLFDNR"); }
void TBaseArtstlstenth::Set_LFRLFDNR(int value) { SetFieldInteger(FFldLFRLFDNR, "LFRLFDNR", value, KeepEmpty); }
QString TBaseArtstlstenth::Get_LIEFERANTNR() const { return GetFieldText(FFldLIEFERANTNR, "LIEFERANTNR"); }
void TBaseArtstlstenth::Set_LIEFERANTNR(const QString &value)
{
    // The supplier's number is the last column of this class, as text. The clcSUM columns that
    // follow it in TBaseArtstlst have no counterpart here.
    SetFieldText(FFldLIEFERANTNR, "LIEFERANTNR", value, KeepEmpty);
}

// ---- TBaseArtbuch -------------------------------------------------------------------------------

void TBaseArtbuch::CreateFields()
{
    // One row is one stock movement: the change in BEWEGUNG, the resulting totals in the columns
    // ending in NEU, and the storage places involved. Two places can take part, which is why
    // LFDNR_1 with LAGER and LFDNR_2 with LAGERUMBUCHUNG both appear after the row's own columns.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ARTIKELLFDNR", &FFldARTIKELLFDNR},
        {"BUCHUNGSART", &FFldBUCHUNGSART},
        {"BUCHUNGSDATUM", &FFldBUCHUNGSDATUM},
        {"BEWEGUNG", &FFldBEWEGUNG},
        {"BESTANDNEU", &FFldBESTANDNEU},
        {"BESTANDLAGERNEU", &FFldBESTANDLAGERNEU},
        {"EKPREIS", &FFldEKPREIS},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"LAGERLFDNR", &FFldLAGERLFDNR},
        {"LAGERLFDNRUMBUCHUNG", &FFldLAGERLFDNRUMBUCHUNG},
        {"ATRBSTLFDNR", &FFldATRBSTLFDNR},
        {"RESERVIERUNGSBEWEGUNG", &FFldRESERVIERUNGSBEWEGUNG},
        {"RESERVIERTNEU", &FFldRESERVIERTNEU},
        {"LFDNR_1", &FFldLFDNR_1},
        {"LAGER", &FFldLAGER},
        {"LFDNR_2", &FFldLFDNR_2},
        {"LAGERUMBUCHUNG", &FFldLAGERUMBUCHUNG},
    };
    // LFDNR, LFDNR_1 and LFDNR_2 have to arrive in the dataset under just these names. If the
    // query changes the order or the naming of its joined parts, the two storage places could be
    // exchanged without any error.
    CreateTableFields(QStringLiteral("TBaseArtbuch"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseArtbuch::Get_ARTIKELLFDNR() const { return GetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR"); }
void TBaseArtbuch::Set_ARTIKELLFDNR(int value)
{
    // Here the article reference is nullable, in contrast to the price, EAN, parts list, serial
    // number, stock and inventory classes, where ARTIKELLFDNR passes KeepEmpty. A movement can
    // therefore remain without an article, and readers have to allow for that.
    SetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR", value, NullIfEmpty);
}
QString TBaseArtbuch::Get_BUCHUNGSART() const { return GetFieldText(FFldBUCHUNGSART, "BUCHUNGSART"); }
void TBaseArtbuch::Set_BUCHUNGSART(const QString &value)
{
    // The kind of booking is text and is not checked against BEWEGUNG. A kind that stands for
    // goods going out can be stored together with a positive amount.
    SetFieldText(FFldBUCHUNGSART, "BUCHUNGSART", value, KeepEmpty);
}
QDateTime TBaseArtbuch::Get_BUCHUNGSDATUM() const { return GetFieldDateTime(FFldBUCHUNGSDATUM, "BUCHUNGSDATUM"); }
void TBaseArtbuch::Set_BUCHUNGSDATUM(const QDateTime &value)
{
    // The booking date is set by the caller and is independent of ANGELEGTAM, which has its own
    // slot. A movement entered today can so be dated to an earlier day.
    SetFieldDateTime(FFldBUCHUNGSDATUM, "BUCHUNGSDATUM", value);
}
TBcd TBaseArtbuch::Get_BEWEGUNG() const { return GetFieldBcd(FFldBEWEGUNG, "BEWEGUNG"); }
// The amount of the change, which may be negative because the setter applies no limit. It does not
// alter any stock: the article's BESTAND and the new totals in this row are written separately.
void TBaseArtbuch::Set_BEWEGUNG(const TBcd &value) { SetFieldBcd(FFldBEWEGUNG, "BEWEGUNG", value, KeepEmpty); }
TBcd TBaseArtbuch::Get_BCD_BEWEGUNG() const { return GetFieldBcd(FFldBEWEGUNG, "BEWEGUNG"); }
void TBaseArtbuch::Set_BCD_BEWEGUNG(const TBcd &value) { SetFieldBcd(FFldBEWEGUNG, "BEWEGUNG", value, KeepEmpty); }
TBcd TBaseArtbuch::Get_BESTANDNEU() const { return GetFieldBcd(FFldBESTANDNEU, "BESTANDNEU"); }
// The total after the movement. With 12 before and a movement of -5 the value to store is 7. It is
// recorded as it was at that time, so it does not follow later bookings.
void TBaseArtbuch::Set_BESTANDNEU(const TBcd &value) { SetFieldBcd(FFldBESTANDNEU, "BESTANDNEU", value, KeepEmpty); }
TBcd TBaseArtbuch::Get_BCD_BESTANDNEU() const { return GetFieldBcd(FFldBESTANDNEU, "BESTANDNEU"); }
void TBaseArtbuch::Set_BCD_BESTANDNEU(const TBcd &value)
{
    SetFieldBcd(FFldBESTANDNEU, "BESTANDNEU", value, KeepEmpty);
}
TBcd TBaseArtbuch::Get_BESTANDLAGERNEU() const { return GetFieldBcd(FFldBESTANDLAGERNEU, "BESTANDLAGERNEU"); }
void TBaseArtbuch::Set_BESTANDLAGERNEU(const TBcd &value)
{
    // The new total of the one storage place, while BESTANDNEU is that of the article. With 7
    // pieces left in all, this place may hold just 3 of them.
    SetFieldBcd(FFldBESTANDLAGERNEU, "BESTANDLAGERNEU", value, KeepEmpty);
}
TBcd TBaseArtbuch::Get_BCD_BESTANDLAGERNEU() const { return GetFieldBcd(FFldBESTANDLAGERNEU, "BESTANDLAGERNEU"); }
void TBaseArtbuch::Set_BCD_BESTANDLAGERNEU(const TBcd &value)
{
    SetFieldBcd(FFldBESTANDLAGERNEU, "BESTANDLAGERNEU", value, KeepEmpty);
}
TBcd TBaseArtbuch::Get_EKPREIS() const { return GetFieldBcd(FFldEKPREIS, "EKPREIS"); }
// The price that applied to this movement. It is a copy in the row, so a later change of the
// article's EKPREIS leaves the history as it was.
void TBaseArtbuch::Set_EKPREIS(const TBcd &value) { SetFieldBcd(FFldEKPREIS, "EKPREIS", value, KeepEmpty); }
TBcd TBaseArtbuch::Get_BCD_EKPREIS() const { return GetFieldBcd(FFldEKPREIS, "EKPREIS"); }
void TBaseArtbuch::Set_BCD_EKPREIS(const TBcd &value) { SetFieldBcd(FFldEKPREIS, "EKPREIS", value, KeepEmpty); }
QString TBaseArtbuch::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
// A free remark on the movement, kept as an empty string when there is none.
void TBaseArtbuch::Set_BEMERKUNG(const QString &value) { SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty); }
int TBaseArtbuch::Get_LAGERLFDNR() const { return GetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR"); }
// NullIfEmpty, because a movement need not name a storage place. TBaseLagerBestand treats the same
// column name with KeepEmpty, as a stock row without a place would be meaningless.
void TBaseArtbuch::Set_LAGERLFDNR(int value) { SetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR", value, NullIfEmpty); }
int TBaseArtbuch::Get_LAGERLFDNRUMBUCHUNG() const
{
    return GetFieldInteger(FFldLAGERLFDNRUMBUCHUNG, "LAGERLFDNRUMBUCHUNG");
}
void TBaseArtbuch::Set_LAGERLFDNRUMBUCHUNG(int value)
{
    // The second place is needed for a transfer and is NULL for other movements. A transfer to the
    // same place is not rejected, since the number is not compared with LAGERLFDNR.
    SetFieldInteger(FFldLAGERLFDNRUMBUCHUNG, "LAGERLFDNRUMBUCHUNG", value, NullIfEmpty);
}
int TBaseArtbuch::Get_ATRBSTLFDNR() const { return GetFieldInteger(FFldATRBSTLFDNR, "ATRBSTLFDNR"); }
// One nullable number with the letters of both ATR and BST in its name. The column does not say by
// itself which kind of row it points to, so the reader needs BUCHUNGSART or another hint.
void TBaseArtbuch::Set_ATRBSTLFDNR(int value) { SetFieldInteger(FFldATRBSTLFDNR, "ATRBSTLFDNR", value, NullIfEmpty); }
TBcd TBaseArtbuch::Get_RESERVIERUNGSBEWEGUNG() const
{
    return GetFieldBcd(FFldRESERVIERUNGSBEWEGUNG, "RESERVIERUNGSBEWEGUNG");
}
void TBaseArtbuch::Set_RESERVIERUNGSBEWEGUNG(const TBcd &value)
{
    // The change of the reserved amount, the counterpart of BEWEGUNG. A row can have one of them
    // at zero, for instance when goods are reserved and not yet moved.
    SetFieldBcd(FFldRESERVIERUNGSBEWEGUNG, "RESERVIERUNGSBEWEGUNG", value, KeepEmpty);
}
TBcd TBaseArtbuch::Get_BCD_RESERVIERUNGSBEWEGUNG() const
{
    return GetFieldBcd(FFldRESERVIERUNGSBEWEGUNG, "RESERVIERUNGSBEWEGUNG");
}
void TBaseArtbuch::Set_BCD_RESERVIERUNGSBEWEGUNG(const TBcd &value)
{
    SetFieldBcd(FFldRESERVIERUNGSBEWEGUNG, "RESERVIERUNGSBEWEGUNG", value, KeepEmpty);
}
TBcd TBaseArtbuch::Get_RESERVIERTNEU() const { return GetFieldBcd(FFldRESERVIERTNEU, "RESERVIERTNEU"); }
void TBaseArtbuch::Set_RESERVIERTNEU(const TBcd &value)
{
    // The reserved total after the movement, stored like BESTANDNEU. If 4 were reserved and 2 more
    // are added, this holds 6.
    SetFieldBcd(FFldRESERVIERTNEU, "RESERVIERTNEU", value, KeepEmpty);
}
TBcd TBaseArtbuch::Get_BCD_RESERVIERTNEU() const { return GetFieldBcd(FFldRESERVIERTNEU, "RESERVIERTNEU"); }
void TBaseArtbuch::Set_BCD_RESERVIERTNEU(const TBcd &value)
{
    SetFieldBcd(FFldRESERVIERTNEU, "RESERVIERTNEU", value, KeepEmpty);
}
int TBaseArtbuch::Get_LFDNR_1() const { return GetFieldInteger(FFldLFDNR_1, "LFDNR_1"); }
// The number belonging to LAGER in the slot table. It keeps empty values, while the movement's own
// reference LAGERLFDNR asks for NULL.
void TBaseArtbuch::Set_LFDNR_1(int value) { SetFieldInteger(FFldLFDNR_1, "LFDNR_1", value, KeepEmpty); }
QString TBaseArtbuch::Get_LAGER() const { return GetFieldText(FFldLAGER, "LAGER"); }
void TBaseArtbuch::Set_LAGER(const QString &value) { SetFieldText(FFldLAGER, "LAGER", value, KeepEmpty); }
int TBaseArtbuch::Get_LFDNR_2() const { return GetFieldInteger(FFldLFDNR_2, "LFDNR_2"); }
// The number belonging to LAGERUMBUCHUNG, the second place. For a movement without a transfer
// there is no such place, and an int return cannot show that on its own.
void TBaseArtbuch::Set_LFDNR_2(int value) { SetFieldInteger(FFldLFDNR_2, "LFDNR_2", value, KeepEmpty); }
QString TBaseArtbuch::Get_LAGERUMBUCHUNG() const { return GetFieldText(FFldLAGERUMBUCHUNG, "LAGERUMBUCHUNG"); }
void TBaseArtbuch::Set_LAGERUMBUCHUNG(const QString &value)
{
    // The name of the second place as text. It is not the reference; that is LAGERLFDNRUMBUCHUNG,
    // and the two names are easy to confuse.
    SetFieldText(FFldLAGERUMBUCHUNG, "LAGERUMBUCHUNG", value, KeepEmpty);
}

// ---- TBaseArtsernr ------------------------------------------------------------------------------

void TBaseArtsernr::CreateFields()
{
    // One row follows a single serial number through purchase and sale. The 45 entries start with
    // the row's own columns and references, then come customer columns with KUN, three article
    // columns, order positions with APOS and BPOS, the orders with ATR and BST, the supplier with
    // LFR and the storage place with LGR.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ARTIKELLFDNR", &FFldARTIKELLFDNR},
        {"SERIENNR", &FFldSERIENNR},
        {"ATRPOSLFDNR", &FFldATRPOSLFDNR},
        {"DATUMVERKAUF", &FFldDATUMVERKAUF},
        {"DATUMEINKAUF", &FFldDATUMEINKAUF},
        {"FREIFELD1", &FFldFREIFELD1},
        {"FREIFELD2", &FFldFREIFELD2},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"GARANTIEVERKAUF", &FFldGARANTIEVERKAUF},
        {"GARANTIEEINKAUF", &FFldGARANTIEEINKAUF},
        {"ARTBUCHLFDNR", &FFldARTBUCHLFDNR},
        {"KUNDENLFDNR", &FFldKUNDENLFDNR},
        {"LIEFERANTENLFDNR", &FFldLIEFERANTENLFDNR},
        {"BSTPOSLFDNR", &FFldBSTPOSLFDNR},
        {"LAGERLFDNR", &FFldLAGERLFDNR},
        {"KUNLFDNR", &FFldKUNLFDNR},
        {"KUNVORNAME", &FFldKUNVORNAME},
        {"KUNNAME", &FFldKUNNAME},
        {"KUNNR", &FFldKUNNR},
        {"KUNNAME2", &FFldKUNNAME2},
        {"KUNLAND", &FFldKUNLAND},
        {"KUNPLZ", &FFldKUNPLZ},
        {"KUNORT", &FFldKUNORT},
        {"KUNSTRASSE", &FFldKUNSTRASSE},
        {"ARTBEZEICHNUNG", &FFldARTBEZEICHNUNG},
        {"ARTLFDNR", &FFldARTLFDNR},
        {"ARTARTIKELNR", &FFldARTARTIKELNR},
        {"APOSLFDNR", &FFldAPOSLFDNR},
        {"APOSAUFTRAGLFDNR", &FFldAPOSAUFTRAGLFDNR},
        {"APOSLAGERLFDNR", &FFldAPOSLAGERLFDNR},
        {"ATRLFDNR", &FFldATRLFDNR},
        {"ATRAUFTRAGNR", &FFldATRAUFTRAGNR},
        {"LFRLFDNR", &FFldLFRLFDNR},
        {"LFRVORNAME", &FFldLFRVORNAME},
        {"LFRNAME", &FFldLFRNAME},
        {"LIEFERANTNR", &FFldLIEFERANTNR},
        {"LFRNAME2", &FFldLFRNAME2},
        {"BPOSLFDNR", &FFldBPOSLFDNR},
        {"BPOSAUFTRAGLFDNR", &FFldBPOSAUFTRAGLFDNR},
        {"BSTLFDNR", &FFldBSTLFDNR},
        {"BSTAUFTRAGNR", &FFldBSTAUFTRAGNR},
        {"LGRLFDNR", &FFldLGRLFDNR},
        {"LGRLAGER", &FFldLGRLAGER},
    };
    // Many joined parts share this row, and most of them may be absent for a given piece, for
    // instance the sale while it is still in stock. The fields are bound whether or not a part has
    // data.
    CreateTableFields(QStringLiteral("TBaseArtsernr"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseArtsernr::Get_ARTIKELLFDNR() const { return GetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR"); }
void TBaseArtsernr::Set_ARTIKELLFDNR(int value)
{
    // The article is required by its nature and passes KeepEmpty, while the six references to
    // orders, bookings, partners and place in this row pass NullIfEmpty.
    SetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR", value, KeepEmpty);
}
QString TBaseArtsernr::Get_SERIENNR() const { return GetFieldText(FFldSERIENNR, "SERIENNR"); }
// Text, so letters and leading zeros are allowed. No test for duplicates is made, and the same
// number may well occur for two different articles.
void TBaseArtsernr::Set_SERIENNR(const QString &value) { SetFieldText(FFldSERIENNR, "SERIENNR", value, KeepEmpty); }
int TBaseArtsernr::Get_ATRPOSLFDNR() const { return GetFieldInteger(FFldATRPOSLFDNR, "ATRPOSLFDNR"); }
void TBaseArtsernr::Set_ATRPOSLFDNR(int value)
{
    // The position on the selling side. NULL means that the piece is not assigned to one, which
    // together with DATUMVERKAUF tells sold pieces from those in stock.
    SetFieldInteger(FFldATRPOSLFDNR, "ATRPOSLFDNR", value, NullIfEmpty);
}
QDateTime TBaseArtsernr::Get_DATUMVERKAUF() const { return GetFieldDateTime(FFldDATUMVERKAUF, "DATUMVERKAUF"); }
void TBaseArtsernr::Set_DATUMVERKAUF(const QDateTime &value)
{
    // Sale and purchase date are independent, and their order is not checked, so a sale before the
    // purchase can be stored.
    SetFieldDateTime(FFldDATUMVERKAUF, "DATUMVERKAUF", value);
}
QDateTime TBaseArtsernr::Get_DATUMEINKAUF() const { return GetFieldDateTime(FFldDATUMEINKAUF, "DATUMEINKAUF"); }
void TBaseArtsernr::Set_DATUMEINKAUF(const QDateTime &value)
{
    SetFieldDateTime(FFldDATUMEINKAUF, "DATUMEINKAUF", value);
}
QString TBaseArtsernr::Get_FREIFELD1() const { return GetFieldText(FFldFREIFELD1, "FREIFELD1"); }
void TBaseArtsernr::Set_FREIFELD1(const QString &value)
{
    // Just two free fields belong to a serial number. They are those of the piece and not of the
    // article, although the names are the same.
    SetFieldText(FFldFREIFELD1, "FREIFELD1", value, KeepEmpty);
}
QString TBaseArtsernr::Get_FREIFELD2() const { return GetFieldText(FFldFREIFELD2, "FREIFELD2"); }
void TBaseArtsernr::Set_FREIFELD2(const QString &value)
{
    SetFieldText(FFldFREIFELD2, "FREIFELD2", value, KeepEmpty);
}
QDateTime TBaseArtsernr::Get_GARANTIEVERKAUF() const
{
    return GetFieldDateTime(FFldGARANTIEVERKAUF, "GARANTIEVERKAUF");
}
void TBaseArtsernr::Set_GARANTIEVERKAUF(const QDateTime &value)
{
    // The end of the warranty is a finished date, not a number of months. With a sale on 15 March
    // and 24 months on the article, the caller has to work out 15 March two years later and store
    // it.
    SetFieldDateTime(FFldGARANTIEVERKAUF, "GARANTIEVERKAUF", value);
}
QDateTime TBaseArtsernr::Get_GARANTIEEINKAUF() const
{
    return GetFieldDateTime(FFldGARANTIEEINKAUF, "GARANTIEEINKAUF");
}
void TBaseArtsernr::Set_GARANTIEEINKAUF(const QDateTime &value)
{
    // The supplier's warranty runs from the purchase and so usually ends on another day than the
    // customer's. Changing DATUMEINKAUF does not move it.
    SetFieldDateTime(FFldGARANTIEEINKAUF, "GARANTIEEINKAUF", value);
}
int TBaseArtsernr::Get_ARTBUCHLFDNR() const { return GetFieldInteger(FFldARTBUCHLFDNR, "ARTBUCHLFDNR"); }
void TBaseArtsernr::Set_ARTBUCHLFDNR(int value)
{
    // Link to a stock movement, nullable because a number can exist before or without one. The
    // name begins with ART but is a reference of this row and not a joined article column.
    SetFieldInteger(FFldARTBUCHLFDNR, "ARTBUCHLFDNR", value, NullIfEmpty);
}
int TBaseArtsernr::Get_KUNDENLFDNR() const { return GetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR"); }
void TBaseArtsernr::Set_KUNDENLFDNR(int value)
{
    // The row's own reference to the customer. KUNLFDNR below is the number in the customer part
    // and keeps empty values; the two names differ by three letters.
    SetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR", value, NullIfEmpty);
}
int TBaseArtsernr::Get_LIEFERANTENLFDNR() const { return GetFieldInteger(FFldLIEFERANTENLFDNR, "LIEFERANTENLFDNR"); }
void TBaseArtsernr::Set_LIEFERANTENLFDNR(int value)
{
    // The supplier reference of the piece, spelled LIEFERANTENLFDNR, where the article classes
    // have LIEFERANTLFDNR. Keep the spelling, as the name is matched against the dataset.
    SetFieldInteger(FFldLIEFERANTENLFDNR, "LIEFERANTENLFDNR", value, NullIfEmpty);
}
int TBaseArtsernr::Get_BSTPOSLFDNR() const { return GetFieldInteger(FFldBSTPOSLFDNR, "BSTPOSLFDNR"); }
void TBaseArtsernr::Set_BSTPOSLFDNR(int value)
{
    // The position on the ordering side, the counterpart of ATRPOSLFDNR. A piece bought and sold
    // has both.
    SetFieldInteger(FFldBSTPOSLFDNR, "BSTPOSLFDNR", value, NullIfEmpty);
}
int TBaseArtsernr::Get_LAGERLFDNR() const { return GetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR"); }
// Nullable, since a piece that has left the house is at no storage place. The setter does not look
// at DATUMVERKAUF, so the caller has to clear it on a sale.
void TBaseArtsernr::Set_LAGERLFDNR(int value) { SetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR", value, NullIfEmpty); }
int TBaseArtsernr::Get_KUNLFDNR() const { return GetFieldInteger(FFldKUNLFDNR, "KUNLFDNR"); }
// First column of the customer part, filled from the customer and not used to choose one. Assign
// another customer through KUNDENLFDNR.
void TBaseArtsernr::Set_KUNLFDNR(int value) { SetFieldInteger(FFldKUNLFDNR, "KUNLFDNR", value, KeepEmpty); }
QString TBaseArtsernr::Get_KUNVORNAME() const { return GetFieldText(FFldKUNVORNAME, "KUNVORNAME"); }
void TBaseArtsernr::Set_KUNVORNAME(const QString &value)
{
    SetFieldText(FFldKUNVORNAME, "KUNVORNAME", value, KeepEmpty);
}
QString TBaseArtsernr::Get_KUNNAME() const { return GetFieldText(FFldKUNNAME, "KUNNAME"); }
void TBaseArtsernr::Set_KUNNAME(const QString &value) { SetFieldText(FFldKUNNAME, "KUNNAME", value, KeepEmpty); }
QString TBaseArtsernr::Get_KUNNR() const { return GetFieldText(FFldKUNNR, "KUNNR"); }
// The customer's number as text, next to the integer KUNLFDNR. A new reference in KUNDENLFDNR
// leaves this text unchanged.
void TBaseArtsernr::Set_KUNNR(const QString &value) { SetFieldText(FFldKUNNR, "KUNNR", value, KeepEmpty); }
QString TBaseArtsernr::Get_KUNNAME2() const { return GetFieldText(FFldKUNNAME2, "KUNNAME2"); }
void TBaseArtsernr::Set_KUNNAME2(const QString &value) { SetFieldText(FFldKUNNAME2, "KUNNAME2", value, KeepEmpty); }
QString TBaseArtsernr::Get_KUNLAND() const { return GetFieldText(FFldKUNLAND, "KUNLAND"); }
// Country, postcode and town use NullIfEmpty, the same three as in the address part of
// TBaseArtikelpreise. The names and the street keep empty strings.
void TBaseArtsernr::Set_KUNLAND(const QString &value) { SetFieldText(FFldKUNLAND, "KUNLAND", value, NullIfEmpty); }
QString TBaseArtsernr::Get_KUNPLZ() const { return GetFieldText(FFldKUNPLZ, "KUNPLZ"); }
void TBaseArtsernr::Set_KUNPLZ(const QString &value) { SetFieldText(FFldKUNPLZ, "KUNPLZ", value, NullIfEmpty); }
QString TBaseArtsernr::Get_KUNORT() const { return GetFieldText(FFldKUNORT, "KUNORT"); }
void TBaseArtsernr::Set_KUNORT(const QString &value) { SetFieldText(FFldKUNORT, "KUNORT", value, NullIfEmpty); }
QString TBaseArtsernr::Get_KUNSTRASSE() const { return GetFieldText(FFldKUNSTRASSE, "KUNSTRASSE"); }
void TBaseArtsernr::Set_KUNSTRASSE(const QString &value)
{
    // The street keeps an empty string, so an address without any details mixes NULL and empty
    // text. Code that builds address lines has to skip both.
    SetFieldText(FFldKUNSTRASSE, "KUNSTRASSE", value, KeepEmpty);
}
QString TBaseArtsernr::Get_ARTBEZEICHNUNG() const { return GetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG"); }
void TBaseArtsernr::Set_ARTBEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG", value, KeepEmpty);
}
int TBaseArtsernr::Get_ARTLFDNR() const { return GetFieldInteger(FFldARTLFDNR, "ARTLFDNR"); }
// ARTLFDNR and ATRLFDNR both exist in this class and differ by two swapped letters. This one
// belongs to the article part, the other stands beside ATRAUFTRAGNR.
void TBaseArtsernr::Set_ARTLFDNR(int value) { SetFieldInteger(FFldARTLFDNR, "ARTLFDNR", value, KeepEmpty); }
QString TBaseArtsernr::Get_ARTARTIKELNR() const { return GetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR"); }
void TBaseArtsernr::Set_ARTARTIKELNR(const QString &value)
{
    SetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR", value, KeepEmpty);
}
int TBaseArtsernr::Get_APOSLFDNR() const { return GetFieldInteger(FFldAPOSLFDNR, "APOSLFDNR"); }
// The number in the position part that goes with ATRPOSLFDNR. It keeps empty values, the reference
// does not.
void TBaseArtsernr::Set_APOSLFDNR(int value) { SetFieldInteger(FFldAPOSLFDNR, "APOSLFDNR", value, KeepEmpty); }
int TBaseArtsernr::Get_APOSAUFTRAGLFDNR() const { return GetFieldInteger(FFldAPOSAUFTRAGLFDNR, "APOSAUFTRAGLFDNR"); }
void TBaseArtsernr::Set_APOSAUFTRAGLFDNR(int value)
{
    // Leads from the position to its order. It should agree with ATRLFDNR below, but they are
    // separate fields and are not compared.
    SetFieldInteger(FFldAPOSAUFTRAGLFDNR, "APOSAUFTRAGLFDNR", value, KeepEmpty);
}
int TBaseArtsernr::Get_APOSLAGERLFDNR() const { return GetFieldInteger(FFldAPOSLAGERLFDNR, "APOSLAGERLFDNR"); }
void TBaseArtsernr::Set_APOSLAGERLFDNR(int value)
{
    // The only number among the APOS and BPOS columns with NullIfEmpty, as a position need not
    // name a storage place. It may differ from LAGERLFDNR of the piece itself.
    SetFieldInteger(FFldAPOSLAGERLFDNR, "APOSLAGERLFDNR", value, NullIfEmpty);
}
int TBaseArtsernr::Get_ATRLFDNR() const { return GetFieldInteger(FFldATRLFDNR, "ATRLFDNR"); }
// Mind the letters: ATR and not ART. Both setters take an int with KeepEmpty, so a swapped name
// would pass the compiler and put an order number into the article field.
void TBaseArtsernr::Set_ATRLFDNR(int value) { SetFieldInteger(FFldATRLFDNR, "ATRLFDNR", value, KeepEmpty); }
QString TBaseArtsernr::Get_ATRAUFTRAGNR() const { return GetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR"); }
void TBaseArtsernr::Set_ATRAUFTRAGNR(const QString &value)
{
    // The order number as text for display. ATRLFDNR is the one to use for links.
    SetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR", value, KeepEmpty);
}
int TBaseArtsernr::Get_LFRLFDNR() const { return GetFieldInteger(FFldLFRLFDNR, "LFRLFDNR"); }
// The number in the supplier part. The nullable LIEFERANTENLFDNR is the reference that decides
// which supplier is meant.
void TBaseArtsernr::Set_LFRLFDNR(int value) { SetFieldInteger(FFldLFRLFDNR, "LFRLFDNR", value, KeepEmpty); }
QString TBaseArtsernr::Get_LFRVORNAME() const { return GetFieldText(FFldLFRVORNAME, "LFRVORNAME"); }
void TBaseArtsernr::Set_LFRVORNAME(const QString &value)
{
    SetFieldText(FFldLFRVORNAME, "LFRVORNAME", value, KeepEmpty);
}
QString TBaseArtsernr::Get_LFRNAME() const { return GetFieldText(FFldLFRNAME, "LFRNAME"); }
// Names of the supplier are delivered in the same form as those of the customer, but without an
// address, so a letter to the supplier needs further data.
void TBaseArtsernr::Set_LFRNAME(const QString &value) { SetFieldText(FFldLFRNAME, "LFRNAME", value, KeepEmpty); }
QString TBaseArtsernr::Get_LIEFERANTNR() const { return GetFieldText(FFldLIEFERANTNR, "LIEFERANTNR"); }
void TBaseArtsernr::Set_LIEFERANTNR(const QString &value)
{
    SetFieldText(FFldLIEFERANTNR, "LIEFERANTNR", value, KeepEmpty);
}
QString TBaseArtsernr::Get_LFRNAME2() const { return GetFieldText(FFldLFRNAME2, "LFRNAME2"); }
void TBaseArtsernr::Set_LFRNAME2(const QString &value) { SetFieldText(FFldLFRNAME2, "LFRNAME2", value, KeepEmpty); }
int TBaseArtsernr::Get_BPOSLFDNR() const { return GetFieldInteger(FFldBPOSLFDNR, "BPOSLFDNR"); }
// BPOS and BST repeat on the purchase side what APOS and ATR do on the sales side: a position, its
// order and the order's text number. There is no BPOS column for a storage place.
void TBaseArtsernr::Set_BPOSLFDNR(int value) { SetFieldInteger(FFldBPOSLFDNR, "BPOSLFDNR", value, KeepEmpty); }
int TBaseArtsernr::Get_BPOSAUFTRAGLFDNR() const { return GetFieldInteger(FFldBPOSAUFTRAGLFDNR, "BPOSAUFTRAGLFDNR"); }
void TBaseArtsernr::Set_BPOSAUFTRAGLFDNR(int value)
{
    SetFieldInteger(FFldBPOSAUFTRAGLFDNR, "BPOSAUFTRAGLFDNR", value, KeepEmpty);
}
int TBaseArtsernr::Get_BSTLFDNR() const { return GetFieldInteger(FFldBSTLFDNR, "BSTLFDNR"); }
void TBaseArtsernr::Set_BSTLFDNR(int value) { SetFieldInteger(FFldBSTLFDNR, "BSTLFDNR", value, KeepEmpty); }
QString TBaseArtsernr::Get_BSTAUFTRAGNR() const { return GetFieldText(FFldBSTAUFTRAGNR, "BSTAUFTRAGNR"); }
void TBaseArtsernr::Set_BSTAUFTRAGNR(const QString &value)
{
    // BSTAUFTRAGNR and ATRAUFTRAGNR are both text and name two different orders. Reports on a
    // piece should say clearly which of them they show.
    SetFieldText(FFldBSTAUFTRAGNR, "BSTAUFTRAGNR", value, KeepEmpty);
}
int TBaseArtsernr::Get_LGRLFDNR() const { return GetFieldInteger(FFldLGRLFDNR, "LGRLFDNR"); }
// The number in the storage part, with KeepEmpty. To move the piece, write the nullable
// LAGERLFDNR.
void TBaseArtsernr::Set_LGRLFDNR(int value) { SetFieldInteger(FFldLGRLFDNR, "LGRLFDNR", value, KeepEmpty); }
QString TBaseArtsernr::Get_LGRLAGER() const { return GetFieldText(FFldLGRLAGER, "LGRLAGER"); }
void TBaseArtsernr::Set_LGRLAGER(const QString &value) { SetFieldText(FFldLGRLAGER, "LGRLAGER", value, KeepEmpty); }

// ---- TBaseLager ---------------------------------------------------------------------------------

void TBaseLager::CreateFields()
{
    // A plain master table with five columns. Other classes refer to its rows through LAGERLFDNR
    // and show them with the prefix LGR.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"LAGER", &FFldLAGER},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
    };
    // The same call as for the large classes, with a table of five entries. No count is passed, so
    // the number of entries has to come from the array itself; it must stay an array and not decay
    // into a bare pointer.
    CreateTableFields(QStringLiteral("TBaseLager"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseLager::Get_LAGER() const { return GetFieldText(FFldLAGER, "LAGER"); }
// The name can be changed freely because other tables refer to a place by number. An empty or
// doubled name is not rejected here.
void TBaseLager::Set_LAGER(const QString &value) { SetFieldText(FFldLAGER, "LAGER", value, KeepEmpty); }
QString TBaseLager::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
// Together with the name this is the content a user can edit through these accessors. The change
// stamps are bound in the slot table and are not touched by either setter.
void TBaseLager::Set_BEMERKUNG(const QString &value) { SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty); }

// ---- TBaseLagerBestand --------------------------------------------------------------------------

void TBaseLagerBestand::CreateFields()
{
    // One row holds the stock of one article at one place, so ARTIKELLFDNR and LAGERLFDNR together
    // identify it. Some article columns with prices, the place's name and clcWARENWERT complete
    // the row for display.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"ARTIKELLFDNR", &FFldARTIKELLFDNR},
        {"LAGERLFDNR", &FFldLAGERLFDNR},
        {"BESTAND", &FFldBESTAND},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"BESTANDMINDEST", &FFldBESTANDMINDEST},
        {"ARTLFDNR", &FFldARTLFDNR},
        {"ARTARTIKELNR", &FFldARTARTIKELNR},
        {"ARTBEZEICHNUNG", &FFldARTBEZEICHNUNG},
        {"ARTEKPREIS", &FFldARTEKPREIS},
        {"ARTEKMITTEL", &FFldARTEKMITTEL},
        {"ARTPREISEINHEIT", &FFldARTPREISEINHEIT},
        {"ARTSUCHARTIKELNR", &FFldARTSUCHARTIKELNR},
        {"LGRLFDNR", &FFldLGRLFDNR},
        {"LGRLAGER", &FFldLGRLAGER},
        {"clcWARENWERT", &FFldclcWARENWERT},
    };
    // Article and storage place are joined with their prefixes, which keeps ARTLFDNR and LGRLFDNR
    // apart from the row's own LFDNR.
    CreateTableFields(QStringLiteral("TBaseLagerBestand"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseLagerBestand::Get_ARTIKELLFDNR() const { return GetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR"); }
void TBaseLagerBestand::Set_ARTIKELLFDNR(int value)
{
    // KeepEmpty, as both halves of the key are expected to be filled. Moving a row to another
    // article by this setter would take its stock along, which is rarely what is wanted.
    SetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR", value, KeepEmpty);
}
int TBaseLagerBestand::Get_LAGERLFDNR() const { return GetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR"); }
// In contrast to the article, movement and serial number classes the storage place is not nullable
// here. A second row for the same article and place is not prevented by the setter.
void TBaseLagerBestand::Set_LAGERLFDNR(int value) { SetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR", value, KeepEmpty); }
TBcd TBaseLagerBestand::Get_BESTAND() const { return GetFieldBcd(FFldBESTAND, "BESTAND"); }
// The stock at this place, given as a new total. The article's own BESTAND should be the sum over
// its places, for example 3 and 4 make 7, but it has to be updated separately.
void TBaseLagerBestand::Set_BESTAND(const TBcd &value) { SetFieldBcd(FFldBESTAND, "BESTAND", value, KeepEmpty); }
TBcd TBaseLagerBestand::Get_BCD_BESTAND() const { return GetFieldBcd(FFldBESTAND, "BESTAND"); }
void TBaseLagerBestand::Set_BCD_BESTAND(const TBcd &value) { SetFieldBcd(FFldBESTAND, "BESTAND", value, KeepEmpty); }
TBcd TBaseLagerBestand::Get_BESTANDMINDEST() const { return GetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST"); }
void TBaseLagerBestand::Set_BESTANDMINDEST(const TBcd &value)
{
    // A minimum per place, beside the one on the article. Both can be set, and the reader decides
    // which of them triggers an order.
    SetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST", value, KeepEmpty);
}
TBcd TBaseLagerBestand::Get_BCD_BESTANDMINDEST() const { return GetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST"); }
void TBaseLagerBestand::Set_BCD_BESTANDMINDEST(const TBcd &value)
{
    SetFieldBcd(FFldBESTANDMINDEST, "BESTANDMINDEST", value, KeepEmpty);
}
int TBaseLagerBestand::Get_ARTLFDNR() const { return GetFieldInteger(FFldARTLFDNR, "ARTLFDNR"); }
// The article number from the joined part. Together with ARTARTIKELNR it serves for display and
// further lookup, not for assigning the row.
void TBaseLagerBestand::Set_ARTLFDNR(int value) { SetFieldInteger(FFldARTLFDNR, "ARTLFDNR", value, KeepEmpty); }
QString TBaseLagerBestand::Get_ARTARTIKELNR() const { return GetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR"); }
void TBaseLagerBestand::Set_ARTARTIKELNR(const QString &value)
{
    SetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR", value, KeepEmpty);
}
QString TBaseLagerBestand::Get_ARTBEZEICHNUNG() const { return GetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG"); }
void TBaseLagerBestand::Set_ARTBEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG", value, KeepEmpty);
}
TBcd TBaseLagerBestand::Get_ARTEKPREIS() const { return GetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS"); }
void TBaseLagerBestand::Set_ARTEKPREIS(const TBcd &value)
{
    // Purchase price of the article, the same in the rows of all its places. It is quoted per
    // ARTPREISEINHEIT, which matters as soon as a value is worked out.
    SetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS", value, KeepEmpty);
}
TBcd TBaseLagerBestand::Get_BCD_ARTEKPREIS() const { return GetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS"); }
void TBaseLagerBestand::Set_BCD_ARTEKPREIS(const TBcd &value)
{
    SetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS", value, KeepEmpty);
}
TBcd TBaseLagerBestand::Get_ARTEKMITTEL() const { return GetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL"); }
void TBaseLagerBestand::Set_ARTEKMITTEL(const TBcd &value)
{
    // The mean price is an alternative basis for valuing stock. Using ARTEKPREIS in one report and
    // this in another gives totals that do not agree.
    SetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL", value, KeepEmpty);
}
TBcd TBaseLagerBestand::Get_BCD_ARTEKMITTEL() const { return GetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL"); }
void TBaseLagerBestand::Set_BCD_ARTEKMITTEL(const TBcd &value)
{
    SetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL", value, KeepEmpty);
}
TBcd TBaseLagerBestand::Get_ARTPREISEINHEIT() const { return GetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT"); }
void TBaseLagerBestand::Set_ARTPREISEINHEIT(const TBcd &value)
{
    // The divisor for both purchase prices of the row. It is not checked for zero, so the
    // valuation needs its own guard.
    SetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseLagerBestand::Get_BCD_ARTPREISEINHEIT() const
{
    return GetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT");
}
void TBaseLagerBestand::Set_BCD_ARTPREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT", value, KeepEmpty);
}
QString TBaseLagerBestand::Get_ARTSUCHARTIKELNR() const
{
    return GetFieldText(FFldARTSUCHARTIKELNR, "ARTSUCHARTIKELNR");
}
void TBaseLagerBestand::Set_ARTSUCHARTIKELNR(const QString &value)
{
    // ART prefix plus SUCHARTIKELNR, not to be mixed up with ARTARTIKELNR above. Both are text and
    // both describe the same article.
    SetFieldText(FFldARTSUCHARTIKELNR, "ARTSUCHARTIKELNR", value, KeepEmpty);
}
int TBaseLagerBestand::Get_LGRLFDNR() const { return GetFieldInteger(FFldLGRLFDNR, "LGRLFDNR"); }
void TBaseLagerBestand::Set_LGRLFDNR(int value) { SetFieldInteger(FFldLGRLFDNR, "LGRLFDNR", value, KeepEmpty); }
QString TBaseLagerBestand::Get_LGRLAGER() const { return GetFieldText(FFldLGRLAGER, "LGRLAGER"); }
void TBaseLagerBestand::Set_LGRLAGER(const QString &value)
{
    // The name of the place, to be shown with the stock. LAGERLFDNR is the column that decides
    // which place it is.
    SetFieldText(FFldLGRLAGER, "LGRLAGER", value, KeepEmpty);
}
TBcd TBaseLagerBestand::Get_clcWARENWERT() const { return GetFieldBcd(FFldclcWARENWERT, "clcWARENWERT"); }
void TBaseLagerBestand::Set_clcWARENWERT(const TBcd &value)
{
    // Receives a value worked out elsewhere, such as 250 pieces at 4.00 per 100, which makes
    // 10.00. It is not renewed by Set_BESTAND or by a new price, so it has to be written again
    // after either.
    SetFieldBcd(FFldclcWARENWERT, "clcWARENWERT", value, KeepEmpty);
}
TBcd TBaseLagerBestand::Get_BCD_clcWARENWERT() const { return GetFieldBcd(FFldclcWARENWERT, "clcWARENWERT"); }
void TBaseLagerBestand::Set_BCD_clcWARENWERT(const TBcd &value)
{
    SetFieldBcd(FFldclcWARENWERT, "clcWARENWERT", value, KeepEmpty);
}

// ---- TBaseInventur ------------------------------------------------------------------------------

void TBaseInventur::CreateFields()
{
    // One row is the count of one article at one place for a given STICHTAG. The row's own columns
    // hold the counted and the expected stock, the ART, AGRP and LGR columns describe what was
    // counted, and the two clc columns take the difference and the value.
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"STICHTAG", &FFldSTICHTAG},
        {"GEBUCHT", &FFldGEBUCHT},
        {"ZAEHLDATUM", &FFldZAEHLDATUM},
        {"ARTIKELLFDNR", &FFldARTIKELLFDNR},
        {"LAGERLFDNR", &FFldLAGERLFDNR},
        {"BESTANDINVENTUR", &FFldBESTANDINVENTUR},
        {"BESTANDSOLL", &FFldBESTANDSOLL},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"ERFASSTVON", &FFldERFASSTVON},
        {"ERFASSTAM", &FFldERFASSTAM},
        {"ARTLFDNR", &FFldARTLFDNR},
        {"ARTARTIKELNR", &FFldARTARTIKELNR},
        {"ARTBEZEICHNUNG", &FFldARTBEZEICHNUNG},
        {"ARTGRUPPELFDNR", &FFldARTGRUPPELFDNR},
        {"ARTEAN", &FFldARTEAN},
        {"ARTBESTAND", &FFldARTBESTAND},
        {"ARTEKPREIS", &FFldARTEKPREIS},
        {"ARTSUCHARTIKELNR", &FFldARTSUCHARTIKELNR},
        {"ARTPREISEINHEIT", &FFldARTPREISEINHEIT},
        {"ARTEKMITTEL", &FFldARTEKMITTEL},
        {"AGRPLFDNR", &FFldAGRPLFDNR},
        {"AGRPGRUPPE", &FFldAGRPGRUPPE},
        {"LGRLFDNR", &FFldLGRLFDNR},
        {"LGRLAGER", &FFldLGRLAGER},
        {"clcDIFFERENZ", &FFldclcDIFFERENZ},
        {"clcWARENWERT", &FFldclcWARENWERT},
    };
    // Article, group and storage place are joined here, so three number columns stand beside the
    // row's own LFDNR, each under its own prefix.
    CreateTableFields(QStringLiteral("TBaseInventur"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QDateTime TBaseInventur::Get_STICHTAG() const { return GetFieldDateTime(FFldSTICHTAG, "STICHTAG"); }
// The reference date of the inventory. ZAEHLDATUM is the day of the count, which may be earlier or
// later; movements between the two have to be allowed for by the caller.
void TBaseInventur::Set_STICHTAG(const QDateTime &value) { SetFieldDateTime(FFldSTICHTAG, "STICHTAG", value); }
bool TBaseInventur::Get_GEBUCHT() const { return GetFieldJN(FFldGEBUCHT, "GEBUCHT"); }
// Marks the row as booked and does nothing more: no stock is changed. The other setters do not
// test it either, so code has to refuse changes to a booked row on its own.
void TBaseInventur::Set_GEBUCHT(bool value) { SetFieldJN(FFldGEBUCHT, "GEBUCHT", value); }
QDateTime TBaseInventur::Get_ZAEHLDATUM() const { return GetFieldDateTime(FFldZAEHLDATUM, "ZAEHLDATUM"); }
void TBaseInventur::Set_ZAEHLDATUM(const QDateTime &value) { SetFieldDateTime(FFldZAEHLDATUM, "ZAEHLDATUM", value); }
int TBaseInventur::Get_ARTIKELLFDNR() const { return GetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR"); }
void TBaseInventur::Set_ARTIKELLFDNR(int value)
{
    // KeepEmpty like in the stock class, since a count without an article would be of no use.
    SetFieldInteger(FFldARTIKELLFDNR, "ARTIKELLFDNR", value, KeepEmpty);
}
int TBaseInventur::Get_LAGERLFDNR() const { return GetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR"); }
// Article and place have to match those of a row in TBaseLagerBestand if the result is to be
// booked there. The setter does not check that such a row exists.
void TBaseInventur::Set_LAGERLFDNR(int value) { SetFieldInteger(FFldLAGERLFDNR, "LAGERLFDNR", value, KeepEmpty); }
TBcd TBaseInventur::Get_BESTANDINVENTUR() const { return GetFieldBcd(FFldBESTANDINVENTUR, "BESTANDINVENTUR"); }
void TBaseInventur::Set_BESTANDINVENTUR(const TBcd &value)
{
    // A count of zero is a valid result and has to stay distinct from a row that has not been
    // counted yet. As the getter cannot show NULL, ERFASSTAM is the better sign that a count was
    // made.
    SetFieldBcd(FFldBESTANDINVENTUR, "BESTANDINVENTUR", value, KeepEmpty);
}
TBcd TBaseInventur::Get_BCD_BESTANDINVENTUR() const { return GetFieldBcd(FFldBESTANDINVENTUR, "BESTANDINVENTUR"); }
void TBaseInventur::Set_BCD_BESTANDINVENTUR(const TBcd &value)
{
    SetFieldBcd(FFldBESTANDINVENTUR, "BESTANDINVENTUR", value, KeepEmpty);
}
TBcd TBaseInventur::Get_BESTANDSOLL() const { return GetFieldBcd(FFldBESTANDSOLL, "BESTANDSOLL"); }
void TBaseInventur::Set_BESTANDSOLL(const TBcd &value)
{
    // The expected stock is a copy taken for the comparison. It does not follow later changes in
    // ARTBESTAND, which keeps the difference stable while goods go on moving.
    SetFieldBcd(FFldBESTANDSOLL, "BESTANDSOLL", value, KeepEmpty);
}
TBcd TBaseInventur::Get_BCD_BESTANDSOLL() const { return GetFieldBcd(FFldBESTANDSOLL, "BESTANDSOLL"); }
void TBaseInventur::Set_BCD_BESTANDSOLL(const TBcd &value)
{
    SetFieldBcd(FFldBESTANDSOLL, "BESTANDSOLL", value, KeepEmpty);
}
QString TBaseInventur::Get_ERFASSTVON() const { return GetFieldText(FFldERFASSTVON, "ERFASSTVON"); }
void TBaseInventur::Set_ERFASSTVON(const QString &value)
{
    // Who entered the count, separate from ANGELEGTVON and GEAENDERTVON, which have slots of their
    // own. The setter for the counted stock does not fill it.
    SetFieldText(FFldERFASSTVON, "ERFASSTVON", value, KeepEmpty);
}
QDateTime TBaseInventur::Get_ERFASSTAM() const { return GetFieldDateTime(FFldERFASSTAM, "ERFASSTAM"); }
// Belongs with ERFASSTVON and is written separately, so both calls are needed to record who
// counted and when.
void TBaseInventur::Set_ERFASSTAM(const QDateTime &value) { SetFieldDateTime(FFldERFASSTAM, "ERFASSTAM", value); }
int TBaseInventur::Get_ARTLFDNR() const { return GetFieldInteger(FFldARTLFDNR, "ARTLFDNR"); }
void TBaseInventur::Set_ARTLFDNR(int value) { SetFieldInteger(FFldARTLFDNR, "ARTLFDNR", value, KeepEmpty); }
QString TBaseInventur::Get_ARTARTIKELNR() const { return GetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR"); }
void TBaseInventur::Set_ARTARTIKELNR(const QString &value)
{
    // Display number of the counted article. Exchanging the article is done through ARTIKELLFDNR,
    // after which this text is out of date.
    SetFieldText(FFldARTARTIKELNR, "ARTARTIKELNR", value, KeepEmpty);
}
QString TBaseInventur::Get_ARTBEZEICHNUNG() const { return GetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG"); }
void TBaseInventur::Set_ARTBEZEICHNUNG(const QString &value)
{
    SetFieldText(FFldARTBEZEICHNUNG, "ARTBEZEICHNUNG", value, KeepEmpty);
}
int TBaseInventur::Get_ARTGRUPPELFDNR() const { return GetFieldInteger(FFldARTGRUPPELFDNR, "ARTGRUPPELFDNR"); }
void TBaseInventur::Set_ARTGRUPPELFDNR(int value)
{
    // The article's nullable reference to its group, the one number in this class with
    // NullIfEmpty. AGRPLFDNR below is the joined number and keeps empty values.
    SetFieldInteger(FFldARTGRUPPELFDNR, "ARTGRUPPELFDNR", value, NullIfEmpty);
}
QString TBaseInventur::Get_ARTEAN() const { return GetFieldText(FFldARTEAN, "ARTEAN"); }
// Allows an article to be found by scanning during the count. Just the code on the article is in
// this row, so further codes from TBaseArtEAN have to be looked up separately.
void TBaseInventur::Set_ARTEAN(const QString &value) { SetFieldText(FFldARTEAN, "ARTEAN", value, KeepEmpty); }
TBcd TBaseInventur::Get_ARTBESTAND() const { return GetFieldBcd(FFldARTBESTAND, "ARTBESTAND"); }
// The stock of the article over all places, whereas BESTANDSOLL is what was expected in this row.
// For an article kept at two places the two figures differ without anything being wrong.
void TBaseInventur::Set_ARTBESTAND(const TBcd &value) { SetFieldBcd(FFldARTBESTAND, "ARTBESTAND", value, KeepEmpty); }
TBcd TBaseInventur::Get_BCD_ARTBESTAND() const { return GetFieldBcd(FFldARTBESTAND, "ARTBESTAND"); }
void TBaseInventur::Set_BCD_ARTBESTAND(const TBcd &value)
{
    SetFieldBcd(FFldARTBESTAND, "ARTBESTAND", value, KeepEmpty);
}
TBcd TBaseInventur::Get_ARTEKPREIS() const { return GetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS"); }
// A price of the article and not of the count, so valuing an old inventory with it gives the
// result at today's price.
void TBaseInventur::Set_ARTEKPREIS(const TBcd &value) { SetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS", value, KeepEmpty); }
TBcd TBaseInventur::Get_BCD_ARTEKPREIS() const { return GetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS"); }
void TBaseInventur::Set_BCD_ARTEKPREIS(const TBcd &value)
{
    SetFieldBcd(FFldARTEKPREIS, "ARTEKPREIS", value, KeepEmpty);
}
QString TBaseInventur::Get_ARTSUCHARTIKELNR() const { return GetFieldText(FFldARTSUCHARTIKELNR, "ARTSUCHARTIKELNR"); }
void TBaseInventur::Set_ARTSUCHARTIKELNR(const QString &value)
{
    // The second text number of the article, useful for finding it in a count list. It is not
    // derived from ARTARTIKELNR.
    SetFieldText(FFldARTSUCHARTIKELNR, "ARTSUCHARTIKELNR", value, KeepEmpty);
}
TBcd TBaseInventur::Get_ARTPREISEINHEIT() const { return GetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT"); }
void TBaseInventur::Set_ARTPREISEINHEIT(const TBcd &value)
{
    // Needed to turn a count into a value, as in the stock class. Zero passes without a check.
    SetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseInventur::Get_BCD_ARTPREISEINHEIT() const { return GetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT"); }
void TBaseInventur::Set_BCD_ARTPREISEINHEIT(const TBcd &value)
{
    SetFieldBcd(FFldARTPREISEINHEIT, "ARTPREISEINHEIT", value, KeepEmpty);
}
TBcd TBaseInventur::Get_ARTEKMITTEL() const { return GetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL"); }
void TBaseInventur::Set_ARTEKMITTEL(const TBcd &value)
{
    // The mean price as an alternative to ARTEKPREIS. One inventory should be valued with one of
    // them from start to end.
    SetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL", value, KeepEmpty);
}
TBcd TBaseInventur::Get_BCD_ARTEKMITTEL() const { return GetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL"); }
void TBaseInventur::Set_BCD_ARTEKMITTEL(const TBcd &value)
{
    SetFieldBcd(FFldARTEKMITTEL, "ARTEKMITTEL", value, KeepEmpty);
}
int TBaseInventur::Get_AGRPLFDNR() const { return GetFieldInteger(FFldAGRPLFDNR, "AGRPLFDNR"); }
// Number and text of the group let the count list be arranged by group. Both are plain columns,
// and writing them does not regroup the article.
void TBaseInventur::Set_AGRPLFDNR(int value) { SetFieldInteger(FFldAGRPLFDNR, "AGRPLFDNR", value, KeepEmpty); }
QString TBaseInventur::Get_AGRPGRUPPE() const { return GetFieldText(FFldAGRPGRUPPE, "AGRPGRUPPE"); }
void TBaseInventur::Set_AGRPGRUPPE(const QString &value)
{
    SetFieldText(FFldAGRPGRUPPE, "AGRPGRUPPE", value, KeepEmpty);
}
int TBaseInventur::Get_LGRLFDNR() const { return GetFieldInteger(FFldLGRLFDNR, "LGRLFDNR"); }
void TBaseInventur::Set_LGRLFDNR(int value) { SetFieldInteger(FFldLGRLFDNR, "LGRLFDNR", value, KeepEmpty); }
QString TBaseInventur::Get_LGRLAGER() const { return GetFieldText(FFldLGRLAGER, "LGRLAGER"); }
// The place's name beside LGRLFDNR. Counting lists are usually walked through place by place, so
// this and the group are natural sort columns.
void TBaseInventur::Set_LGRLAGER(const QString &value) { SetFieldText(FFldLGRLAGER, "LGRLAGER", value, KeepEmpty); }
TBcd TBaseInventur::Get_clcDIFFERENZ() const { return GetFieldBcd(FFldclcDIFFERENZ, "clcDIFFERENZ"); }
void TBaseInventur::Set_clcDIFFERENZ(const TBcd &value)
{
    // The result would be counted less expected stock: 48 counted against 50 expected gives -2.
    // The sign is not fixed by this class, so the code that fills the field and the code that
    // reads it must agree.
    SetFieldBcd(FFldclcDIFFERENZ, "clcDIFFERENZ", value, KeepEmpty);
}
TBcd TBaseInventur::Get_BCD_clcDIFFERENZ() const { return GetFieldBcd(FFldclcDIFFERENZ, "clcDIFFERENZ"); }
void TBaseInventur::Set_BCD_clcDIFFERENZ(const TBcd &value)
{
    SetFieldBcd(FFldclcDIFFERENZ, "clcDIFFERENZ", value, KeepEmpty);
}
TBcd TBaseInventur::Get_clcWARENWERT() const { return GetFieldBcd(FFldclcWARENWERT, "clcWARENWERT"); }
void TBaseInventur::Set_clcWARENWERT(const TBcd &value)
{
    // The value of the counted goods as worked out elsewhere. It depends on BESTANDINVENTUR, the
    // chosen purchase price and ARTPREISEINHEIT, and a change to any of them leaves the old figure
    // in the field.
    SetFieldBcd(FFldclcWARENWERT, "clcWARENWERT", value, KeepEmpty);
}
TBcd TBaseInventur::Get_BCD_clcWARENWERT() const { return GetFieldBcd(FFldclcWARENWERT, "clcWARENWERT"); }
void TBaseInventur::Set_BCD_clcWARENWERT(const TBcd &value)
{
    // Same field and same empty rule as the setter above, so the twins stay interchangeable to the
    // last column of the class.
    SetFieldBcd(FFldclcWARENWERT, "clcWARENWERT", value, KeepEmpty);
}
