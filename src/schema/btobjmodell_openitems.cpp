#include "schema/btobjmodell_openitems.h"

#include "schema/tableclassfields.h"

// ---- TBaseOffpos --------------------------------------------------------------------------------

void TBaseOffpos::CreateFields()
{
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"AUFTRAGLFDNR", &FFldAUFTRAGLFDNR},
        {"BARRECHNUNG", &FFldBARRECHNUNG},
        {"AUFTRAGSWERT", &FFldAUFTRAGSWERT},
        {"OFFENERBETRAG", &FFldOFFENERBETRAG},
        {"RGDATUM", &FFldRGDATUM},
        {"DATUM", &FFldDATUM},
        {"ZAHLBARBIS", &FFldZAHLBARBIS},
        {"ZAHLUNGIN", &FFldZAHLUNGIN},
        {"FAELLIGAM", &FFldFAELLIGAM},
        {"SKONTOBIS", &FFldSKONTOBIS},
        {"SKONTO", &FFldSKONTO},
        {"SKONTOTAGE", &FFldSKONTOTAGE},
        {"SKONTOBETRAG", &FFldSKONTOBETRAG},
        {"MAHNGEBUEHR", &FFldMAHNGEBUEHR},
        {"MAHNZINSEN", &FFldMAHNZINSEN},
        {"MAHNZINSTAGE", &FFldMAHNZINSTAGE},
        {"MAHNZINSBETRAG", &FFldMAHNZINSBETRAG},
        {"GEZAHLT", &FFldGEZAHLT},
        {"GUTSCHRIFT", &FFldGUTSCHRIFT},
        {"MAHNSTUFE", &FFldMAHNSTUFE},
        {"MAHNDATUM1", &FFldMAHNDATUM1},
        {"MAHNDATUM2", &FFldMAHNDATUM2},
        {"MAHNDATUM3", &FFldMAHNDATUM3},
        {"MAHNDATUM4", &FFldMAHNDATUM4},
        {"MAHNDATUM5", &FFldMAHNDATUM5},
        {"UNEINBRINGLICH", &FFldUNEINBRINGLICH},
        {"BNKUEBERGAM", &FFldBNKUEBERGAM},
        {"FIBUAUSGEBUCHTAM", &FFldFIBUAUSGEBUCHTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"BESTELLDATUM", &FFldBESTELLDATUM},
        {"LETZTEMAHNUNG", &FFldLETZTEMAHNUNG},
        {"KUNDENLFDNR", &FFldKUNDENLFDNR},
        {"ART", &FFldART},
        {"MAHNZINSABDATUM", &FFldMAHNZINSABDATUM},
        {"MARK", &FFldMARK},
        {"WOCHE", &FFldWOCHE},
        {"MONAT", &FFldMONAT},
        {"JAHR", &FFldJAHR},
        {"QUARTAL", &FFldQUARTAL},
        {"EINGANG", &FFldEINGANG},
        {"VORLAGEAM", &FFldVORLAGEAM},
        {"VORLAGEFUER", &FFldVORLAGEFUER},
        {"LASTSCHRIFTRETOUR", &FFldLASTSCHRIFTRETOUR},
        {"ATRLFDNR", &FFldATRLFDNR},
        {"ATRAUFTRAGNR", &FFldATRAUFTRAGNR},
        {"ATRKUNDENNR", &FFldATRKUNDENNR},
        {"ATRKUNDENLFDNR", &FFldATRKUNDENLFDNR},
        {"ATRLFDNRZWEITADRESSE", &FFldATRLFDNRZWEITADRESSE},
        {"ATRVERTRETERLFDNR", &FFldATRVERTRETERLFDNR},
        {"ATRFUSSTEXT", &FFldATRFUSSTEXT},
        {"ATRKOPFTEXT", &FFldATRKOPFTEXT},
        {"ATRGEWICHT", &FFldATRGEWICHT},
        {"ATRPROVISIONSBETRAG", &FFldATRPROVISIONSBETRAG},
        {"ATRFIBUUEBERGAM", &FFldATRFIBUUEBERGAM},
        {"ATRBNKUEBERGAM", &FFldATRBNKUEBERGAM},
        {"ATRSTORNIERTAM", &FFldATRSTORNIERTAM},
        {"ATRRABATT", &FFldATRRABATT},
        {"ATRSKONTO", &FFldATRSKONTO},
        {"ATRERTRAG", &FFldATRERTRAG},
        {"ATRENDBETRAG2NETTO", &FFldATRENDBETRAG2NETTO},
        {"ATRENDBETRAG1NETTO", &FFldATRENDBETRAG1NETTO},
        {"ATRENDBETRAG", &FFldATRENDBETRAG},
        {"ATRSTEUER2", &FFldATRSTEUER2},
        {"ATRSTEUER1", &FFldATRSTEUER1},
        {"ATRRABATTGESAMT", &FFldATRRABATTGESAMT},
        {"ATRGEAENDERTAM", &FFldATRGEAENDERTAM},
        {"ATRVORLAGEAM", &FFldATRVORLAGEAM},
        {"ATRLIEFERTERMIN", &FFldATRLIEFERTERMIN},
        {"ATRVALUTA", &FFldATRVALUTA},
        {"ATRLSDATUM", &FFldATRLSDATUM},
        {"ATRABDATUM", &FFldATRABDATUM},
        {"ATRRGDATUM", &FFldATRRGDATUM},
        {"ATRDATUM", &FFldATRDATUM},
        {"ATRFREIFELD5", &FFldATRFREIFELD5},
        {"ATRFREIFELD3", &FFldATRFREIFELD3},
        {"ATRFREIFELD2", &FFldATRFREIFELD2},
        {"ATRFREIFELD1", &FFldATRFREIFELD1},
        {"ATRSKONTOTAGE", &FFldATRSKONTOTAGE},
        {"ATRZAHLUNGIN", &FFldATRZAHLUNGIN},
        {"ATRJAHR", &FFldATRJAHR},
        {"ATRMONAT", &FFldATRMONAT},
        {"ATRWOCHE", &FFldATRWOCHE},
        {"ATRATRTYP6", &FFldATRATRTYP6},
        {"ATRATRTYP5", &FFldATRATRTYP5},
        {"ATRATRTYP4", &FFldATRATRTYP4},
        {"ATRATRTYP3", &FFldATRATRTYP3},
        {"ATRATRTYP2", &FFldATRATRTYP2},
        {"ATRATRTYP1", &FFldATRATRTYP1},
        {"ATRPROVISIONBEZAHLT", &FFldATRPROVISIONBEZAHLT},
        {"ATRPROVISIONFEST", &FFldATRPROVISIONFEST},
        {"ATRPROVISIONSBASIS", &FFldATRPROVISIONSBASIS},
        {"ATRFIBUUEBERGVON", &FFldATRFIBUUEBERGVON},
        {"ATRBNKUEBERGVON", &FFldATRBNKUEBERGVON},
        {"ATRALSBEZAHLTGEBUCHT", &FFldATRALSBEZAHLTGEBUCHT},
        {"ATROPANGELEGT", &FFldATROPANGELEGT},
        {"ATRGEBUCHT", &FFldATRGEBUCHT},
        {"ATRPREISGRUPPE", &FFldATRPREISGRUPPE},
        {"ATRSTEUERINKL", &FFldATRSTEUERINKL},
        {"ATRGEAENDERTVON", &FFldATRGEAENDERTVON},
        {"ATRERLEDIGT", &FFldATRERLEDIGT},
        {"ATRSAMMELRECHNUNG", &FFldATRSAMMELRECHNUNG},
        {"ATRAUFTRAGART", &FFldATRAUFTRAGART},
        {"ATRBEMERKUNG", &FFldATRBEMERKUNG},
        {"ATRVORNAME", &FFldATRVORNAME},
        {"ATRNAME", &FFldATRNAME},
        {"ATRNAME2", &FFldATRNAME2},
        {"ATRNAME3", &FFldATRNAME3},
        {"ATRSTRASSE", &FFldATRSTRASSE},
        {"ATRLAND", &FFldATRLAND},
        {"ATRPLZ", &FFldATRPLZ},
        {"ATRORT", &FFldATRORT},
        {"ATRANDATUM", &FFldATRANDATUM},
        {"ATRGEHOERTZU", &FFldATRGEHOERTZU},
        {"ATRURSPRUNGLFDNR", &FFldATRURSPRUNGLFDNR},
        {"ATRFORTGEFUEHRTLFDNR", &FFldATRFORTGEFUEHRTLFDNR},
        {"ATRVERTRETERNR", &FFldATRVERTRETERNR},
        {"ATRZAHLWEISE", &FFldATRZAHLWEISE},
        {"ATRLIEFERART", &FFldATRLIEFERART},
        {"ATRART", &FFldATRART},
        {"ATRENDBETRAGSKONTIERBAR", &FFldATRENDBETRAGSKONTIERBAR},
        {"ATRRESERVIERT", &FFldATRRESERVIERT},
        {"ATRBESTELLDATUM", &FFldATRBESTELLDATUM},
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
        {"ATRENDBETRAG0NETTO", &FFldATRENDBETRAG0NETTO},
        {"ATRENDBETRAG3NETTO", &FFldATRENDBETRAG3NETTO},
        {"ATRAUFTRAGNRAN", &FFldATRAUFTRAGNRAN},
        {"ATRAUFTRAGNRAB", &FFldATRAUFTRAGNRAB},
        {"ATRAUFTRAGNRLS", &FFldATRAUFTRAGNRLS},
        {"ATRAUFTRAGNRRG", &FFldATRAUFTRAGNRRG},
        {"ATRAUFTRAGNRGS", &FFldATRAUFTRAGNRGS},
        {"ATRSTEUER3", &FFldATRSTEUER3},
        {"ATRENDBETRAG3NETTOSKONTIERBAR", &FFldATRENDBETRAG3NETTOSKONTIERBAR},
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
        {"ADRAUSTRITT", &FFldADRAUSTRITT},
        {"ADRFIXUM", &FFldADRFIXUM},
        {"ADRGEBIET", &FFldADRGEBIET},
        {"ADRSTEUERAUSWEISEN", &FFldADRSTEUERAUSWEISEN},
        {"ADRPROVISIONSBASIS", &FFldADRPROVISIONSBASIS},
        {"ADRABRECHNUNGSART", &FFldADRABRECHNUNGSART},
        {"ADREIGENEKDNR", &FFldADREIGENEKDNR},
        {"ADRMINDESTBESTELLWERT", &FFldADRMINDESTBESTELLWERT},
        {"ADRMINDERMENGENZUSCHLAG", &FFldADRMINDERMENGENZUSCHLAG},
        {"ADRBIC", &FFldADRBIC},
        {"ADRIBAN", &FFldADRIBAN},
        {"MARKLFDNR", &FFldMARKLFDNR},
        {"MARKBENUTZERKUERZEL", &FFldMARKBENUTZERKUERZEL},
        {"MARKMARK", &FFldMARKMARK},
        {"MARKMOFFPOSLFDNR", &FFldMARKMOFFPOSLFDNR},
        {"clcKUNDENNR", &FFldclcKUNDENNR},
        {"clcANREDE", &FFldclcANREDE},
        {"clcTITEL", &FFldclcTITEL},
        {"clcVORNAME", &FFldclcVORNAME},
        {"clcNAME", &FFldclcNAME},
        {"clcNAME2", &FFldclcNAME2},
        {"clcNAME3", &FFldclcNAME3},
        {"clcSTRASSE", &FFldclcSTRASSE},
        {"clcLAND", &FFldclcLAND},
        {"clcPLZ", &FFldclcPLZ},
        {"clcORT", &FFldclcORT},
        {"clcATRART", &FFldclcATRART},
        {"clcSTATUS", &FFldclcSTATUS},
    };
    CreateTableFields(QStringLiteral("TBaseOffpos"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseOffpos::Get_AUFTRAGLFDNR() const { return GetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR"); }
void TBaseOffpos::Set_AUFTRAGLFDNR(int value)
{
    SetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR", value, NullIfEmpty);
}
bool TBaseOffpos::Get_BARRECHNUNG() const { return GetFieldJN(FFldBARRECHNUNG, "BARRECHNUNG"); }
void TBaseOffpos::Set_BARRECHNUNG(bool value) { SetFieldJN(FFldBARRECHNUNG, "BARRECHNUNG", value); }
TBcd TBaseOffpos::Get_AUFTRAGSWERT() const { return GetFieldBcd(FFldAUFTRAGSWERT, "AUFTRAGSWERT"); }
void TBaseOffpos::Set_AUFTRAGSWERT(const TBcd &value)
{
    SetFieldBcd(FFldAUFTRAGSWERT, "AUFTRAGSWERT", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_AUFTRAGSWERT() const { return GetFieldBcd(FFldAUFTRAGSWERT, "AUFTRAGSWERT"); }
void TBaseOffpos::Set_BCD_AUFTRAGSWERT(const TBcd &value)
{
    SetFieldBcd(FFldAUFTRAGSWERT, "AUFTRAGSWERT", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_OFFENERBETRAG() const { return GetFieldBcd(FFldOFFENERBETRAG, "OFFENERBETRAG"); }
void TBaseOffpos::Set_OFFENERBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldOFFENERBETRAG, "OFFENERBETRAG", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_OFFENERBETRAG() const { return GetFieldBcd(FFldOFFENERBETRAG, "OFFENERBETRAG"); }
void TBaseOffpos::Set_BCD_OFFENERBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldOFFENERBETRAG, "OFFENERBETRAG", value, KeepEmpty);
}
QDateTime TBaseOffpos::Get_RGDATUM() const { return GetFieldDateTime(FFldRGDATUM, "RGDATUM"); }
void TBaseOffpos::Set_RGDATUM(const QDateTime &value) { SetFieldDateTime(FFldRGDATUM, "RGDATUM", value); }
QDateTime TBaseOffpos::Get_DATUM() const { return GetFieldDateTime(FFldDATUM, "DATUM"); }
void TBaseOffpos::Set_DATUM(const QDateTime &value) { SetFieldDateTime(FFldDATUM, "DATUM", value); }
QDateTime TBaseOffpos::Get_ZAHLBARBIS() const { return GetFieldDateTime(FFldZAHLBARBIS, "ZAHLBARBIS"); }
void TBaseOffpos::Set_ZAHLBARBIS(const QDateTime &value) { SetFieldDateTime(FFldZAHLBARBIS, "ZAHLBARBIS", value); }
int TBaseOffpos::Get_ZAHLUNGIN() const { return GetFieldInteger(FFldZAHLUNGIN, "ZAHLUNGIN"); }
void TBaseOffpos::Set_ZAHLUNGIN(int value) { SetFieldInteger(FFldZAHLUNGIN, "ZAHLUNGIN", value, KeepEmpty); }
QDateTime TBaseOffpos::Get_FAELLIGAM() const { return GetFieldDateTime(FFldFAELLIGAM, "FAELLIGAM"); }
void TBaseOffpos::Set_FAELLIGAM(const QDateTime &value) { SetFieldDateTime(FFldFAELLIGAM, "FAELLIGAM", value); }
QDateTime TBaseOffpos::Get_SKONTOBIS() const { return GetFieldDateTime(FFldSKONTOBIS, "SKONTOBIS"); }
void TBaseOffpos::Set_SKONTOBIS(const QDateTime &value) { SetFieldDateTime(FFldSKONTOBIS, "SKONTOBIS", value); }
TBcd TBaseOffpos::Get_SKONTO() const { return GetFieldBcd(FFldSKONTO, "SKONTO"); }
void TBaseOffpos::Set_SKONTO(const TBcd &value) { SetFieldBcd(FFldSKONTO, "SKONTO", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_SKONTO() const { return GetFieldBcd(FFldSKONTO, "SKONTO"); }
void TBaseOffpos::Set_BCD_SKONTO(const TBcd &value) { SetFieldBcd(FFldSKONTO, "SKONTO", value, KeepEmpty); }
int TBaseOffpos::Get_SKONTOTAGE() const { return GetFieldInteger(FFldSKONTOTAGE, "SKONTOTAGE"); }
void TBaseOffpos::Set_SKONTOTAGE(int value) { SetFieldInteger(FFldSKONTOTAGE, "SKONTOTAGE", value, KeepEmpty); }
TBcd TBaseOffpos::Get_SKONTOBETRAG() const { return GetFieldBcd(FFldSKONTOBETRAG, "SKONTOBETRAG"); }
void TBaseOffpos::Set_SKONTOBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldSKONTOBETRAG, "SKONTOBETRAG", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_SKONTOBETRAG() const { return GetFieldBcd(FFldSKONTOBETRAG, "SKONTOBETRAG"); }
void TBaseOffpos::Set_BCD_SKONTOBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldSKONTOBETRAG, "SKONTOBETRAG", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_MAHNGEBUEHR() const { return GetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR"); }
void TBaseOffpos::Set_MAHNGEBUEHR(const TBcd &value)
{
    SetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_MAHNGEBUEHR() const { return GetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR"); }
void TBaseOffpos::Set_BCD_MAHNGEBUEHR(const TBcd &value)
{
    SetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_MAHNZINSEN() const { return GetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN"); }
void TBaseOffpos::Set_MAHNZINSEN(const TBcd &value) { SetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_MAHNZINSEN() const { return GetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN"); }
void TBaseOffpos::Set_BCD_MAHNZINSEN(const TBcd &value)
{
    SetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN", value, KeepEmpty);
}
int TBaseOffpos::Get_MAHNZINSTAGE() const { return GetFieldInteger(FFldMAHNZINSTAGE, "MAHNZINSTAGE"); }
void TBaseOffpos::Set_MAHNZINSTAGE(int value) { SetFieldInteger(FFldMAHNZINSTAGE, "MAHNZINSTAGE", value, KeepEmpty); }
TBcd TBaseOffpos::Get_MAHNZINSBETRAG() const { return GetFieldBcd(FFldMAHNZINSBETRAG, "MAHNZINSBETRAG"); }
void TBaseOffpos::Set_MAHNZINSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldMAHNZINSBETRAG, "MAHNZINSBETRAG", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_MAHNZINSBETRAG() const { return GetFieldBcd(FFldMAHNZINSBETRAG, "MAHNZINSBETRAG"); }
void TBaseOffpos::Set_BCD_MAHNZINSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldMAHNZINSBETRAG, "MAHNZINSBETRAG", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_GEZAHLT() const { return GetFieldBcd(FFldGEZAHLT, "GEZAHLT"); }
void TBaseOffpos::Set_GEZAHLT(const TBcd &value) { SetFieldBcd(FFldGEZAHLT, "GEZAHLT", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_GEZAHLT() const { return GetFieldBcd(FFldGEZAHLT, "GEZAHLT"); }
void TBaseOffpos::Set_BCD_GEZAHLT(const TBcd &value) { SetFieldBcd(FFldGEZAHLT, "GEZAHLT", value, KeepEmpty); }
TBcd TBaseOffpos::Get_GUTSCHRIFT() const { return GetFieldBcd(FFldGUTSCHRIFT, "GUTSCHRIFT"); }
void TBaseOffpos::Set_GUTSCHRIFT(const TBcd &value) { SetFieldBcd(FFldGUTSCHRIFT, "GUTSCHRIFT", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_GUTSCHRIFT() const { return GetFieldBcd(FFldGUTSCHRIFT, "GUTSCHRIFT"); }
void TBaseOffpos::Set_BCD_GUTSCHRIFT(const TBcd &value)
{
    SetFieldBcd(FFldGUTSCHRIFT, "GUTSCHRIFT", value, KeepEmpty);
}
int TBaseOffpos::Get_MAHNSTUFE() const { return GetFieldInteger(FFldMAHNSTUFE, "MAHNSTUFE"); }
void TBaseOffpos::Set_MAHNSTUFE(int value) { SetFieldInteger(FFldMAHNSTUFE, "MAHNSTUFE", value, KeepEmpty); }
QDateTime TBaseOffpos::Get_MAHNDATUM1() const { return GetFieldDateTime(FFldMAHNDATUM1, "MAHNDATUM1"); }
void TBaseOffpos::Set_MAHNDATUM1(const QDateTime &value) { SetFieldDateTime(FFldMAHNDATUM1, "MAHNDATUM1", value); }
QDateTime TBaseOffpos::Get_MAHNDATUM2() const { return GetFieldDateTime(FFldMAHNDATUM2, "MAHNDATUM2"); }
void TBaseOffpos::Set_MAHNDATUM2(const QDateTime &value) { SetFieldDateTime(FFldMAHNDATUM2, "MAHNDATUM2", value); }
QDateTime TBaseOffpos::Get_MAHNDATUM3() const { return GetFieldDateTime(FFldMAHNDATUM3, "MAHNDATUM3"); }
void TBaseOffpos::Set_MAHNDATUM3(const QDateTime &value) { SetFieldDateTime(FFldMAHNDATUM3, "MAHNDATUM3", value); }
QDateTime TBaseOffpos::Get_MAHNDATUM4() const { return GetFieldDateTime(FFldMAHNDATUM4, "MAHNDATUM4"); }
void TBaseOffpos::Set_MAHNDATUM4(const QDateTime &value) { SetFieldDateTime(FFldMAHNDATUM4, "MAHNDATUM4", value); }
QDateTime TBaseOffpos::Get_MAHNDATUM5() const { return GetFieldDateTime(FFldMAHNDATUM5, "MAHNDATUM5"); }
void TBaseOffpos::Set_MAHNDATUM5(const QDateTime &value) { SetFieldDateTime(FFldMAHNDATUM5, "MAHNDATUM5", value); }
bool TBaseOffpos::Get_UNEINBRINGLICH() const { return GetFieldJN(FFldUNEINBRINGLICH, "UNEINBRINGLICH"); }
void TBaseOffpos::Set_UNEINBRINGLICH(bool value) { SetFieldJN(FFldUNEINBRINGLICH, "UNEINBRINGLICH", value); }
QDateTime TBaseOffpos::Get_BNKUEBERGAM() const { return GetFieldDateTime(FFldBNKUEBERGAM, "BNKUEBERGAM"); }
void TBaseOffpos::Set_BNKUEBERGAM(const QDateTime &value) { SetFieldDateTime(FFldBNKUEBERGAM, "BNKUEBERGAM", value); }
QDateTime TBaseOffpos::Get_FIBUAUSGEBUCHTAM() const
{
    return GetFieldDateTime(FFldFIBUAUSGEBUCHTAM, "FIBUAUSGEBUCHTAM");
}
void TBaseOffpos::Set_FIBUAUSGEBUCHTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldFIBUAUSGEBUCHTAM, "FIBUAUSGEBUCHTAM", value);
}
QString TBaseOffpos::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
void TBaseOffpos::Set_BEMERKUNG(const QString &value) { SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty); }
QDateTime TBaseOffpos::Get_BESTELLDATUM() const { return GetFieldDateTime(FFldBESTELLDATUM, "BESTELLDATUM"); }
void TBaseOffpos::Set_BESTELLDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldBESTELLDATUM, "BESTELLDATUM", value);
}
QDateTime TBaseOffpos::Get_LETZTEMAHNUNG() const { return GetFieldDateTime(FFldLETZTEMAHNUNG, "LETZTEMAHNUNG"); }
void TBaseOffpos::Set_LETZTEMAHNUNG(const QDateTime &value)
{
    SetFieldDateTime(FFldLETZTEMAHNUNG, "LETZTEMAHNUNG", value);
}
int TBaseOffpos::Get_KUNDENLFDNR() const { return GetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR"); }
void TBaseOffpos::Set_KUNDENLFDNR(int value) { SetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR", value, NullIfEmpty); }
QString TBaseOffpos::Get_ART() const { return GetFieldText(FFldART, "ART"); }
void TBaseOffpos::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
QDateTime TBaseOffpos::Get_MAHNZINSABDATUM() const
{
    return GetFieldDateTime(FFldMAHNZINSABDATUM, "MAHNZINSABDATUM");
}
void TBaseOffpos::Set_MAHNZINSABDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldMAHNZINSABDATUM, "MAHNZINSABDATUM", value);
}
bool TBaseOffpos::Get_MARK() const { return GetFieldJN(FFldMARK, "MARK"); }
void TBaseOffpos::Set_MARK(bool value) { SetFieldJN(FFldMARK, "MARK", value); }
int TBaseOffpos::Get_WOCHE() const { return GetFieldInteger(FFldWOCHE, "WOCHE"); }
void TBaseOffpos::Set_WOCHE(int value) { SetFieldInteger(FFldWOCHE, "WOCHE", value, KeepEmpty); }
int TBaseOffpos::Get_MONAT() const { return GetFieldInteger(FFldMONAT, "MONAT"); }
void TBaseOffpos::Set_MONAT(int value) { SetFieldInteger(FFldMONAT, "MONAT", value, KeepEmpty); }
int TBaseOffpos::Get_JAHR() const { return GetFieldInteger(FFldJAHR, "JAHR"); }
void TBaseOffpos::Set_JAHR(int value) { SetFieldInteger(FFldJAHR, "JAHR", value, KeepEmpty); }
int TBaseOffpos::Get_QUARTAL() const { return GetFieldInteger(FFldQUARTAL, "QUARTAL"); }
void TBaseOffpos::Set_QUARTAL(int value) { SetFieldInteger(FFldQUARTAL, "QUARTAL", value, KeepEmpty); }
TBcd TBaseOffpos::Get_EINGANG() const { return GetFieldBcd(FFldEINGANG, "EINGANG"); }
void TBaseOffpos::Set_EINGANG(const TBcd &value) { SetFieldBcd(FFldEINGANG, "EINGANG", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_EINGANG() const { return GetFieldBcd(FFldEINGANG, "EINGANG"); }
void TBaseOffpos::Set_BCD_EINGANG(const TBcd &value) { SetFieldBcd(FFldEINGANG, "EINGANG", value, KeepEmpty); }
QDateTime TBaseOffpos::Get_VORLAGEAM() const { return GetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM"); }
void TBaseOffpos::Set_VORLAGEAM(const QDateTime &value) { SetFieldDateTime(FFldVORLAGEAM, "VORLAGEAM", value); }
QString TBaseOffpos::Get_VORLAGEFUER() const { return GetFieldText(FFldVORLAGEFUER, "VORLAGEFUER"); }
void TBaseOffpos::Set_VORLAGEFUER(const QString &value)
{
    SetFieldText(FFldVORLAGEFUER, "VORLAGEFUER", value, KeepEmpty);
}
bool TBaseOffpos::Get_LASTSCHRIFTRETOUR() const { return GetFieldJN(FFldLASTSCHRIFTRETOUR, "LASTSCHRIFTRETOUR"); }
void TBaseOffpos::Set_LASTSCHRIFTRETOUR(bool value) { SetFieldJN(FFldLASTSCHRIFTRETOUR, "LASTSCHRIFTRETOUR", value); }
int TBaseOffpos::Get_ATRLFDNR() const { return GetFieldInteger(FFldATRLFDNR, "ATRLFDNR"); }
void TBaseOffpos::Set_ATRLFDNR(int value) { SetFieldInteger(FFldATRLFDNR, "ATRLFDNR", value, KeepEmpty); }
QString TBaseOffpos::Get_ATRAUFTRAGNR() const { return GetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR"); }
void TBaseOffpos::Set_ATRAUFTRAGNR(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRKUNDENNR() const { return GetFieldText(FFldATRKUNDENNR, "ATRKUNDENNR"); }
void TBaseOffpos::Set_ATRKUNDENNR(const QString &value)
{
    SetFieldText(FFldATRKUNDENNR, "ATRKUNDENNR", value, KeepEmpty);
}
int TBaseOffpos::Get_ATRKUNDENLFDNR() const { return GetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR"); }
void TBaseOffpos::Set_ATRKUNDENLFDNR(int value)
{
    SetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR", value, NullIfEmpty);
}
int TBaseOffpos::Get_ATRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldATRLFDNRZWEITADRESSE, "ATRLFDNRZWEITADRESSE");
}
void TBaseOffpos::Set_ATRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldATRLFDNRZWEITADRESSE, "ATRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
int TBaseOffpos::Get_ATRVERTRETERLFDNR() const { return GetFieldInteger(FFldATRVERTRETERLFDNR, "ATRVERTRETERLFDNR"); }
void TBaseOffpos::Set_ATRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldATRVERTRETERLFDNR, "ATRVERTRETERLFDNR", value, NullIfEmpty);
}
QString TBaseOffpos::Get_ATRFUSSTEXT() const { return GetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT"); }
void TBaseOffpos::Set_ATRFUSSTEXT(const QString &value)
{
    SetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRKOPFTEXT() const { return GetFieldText(FFldATRKOPFTEXT, "ATRKOPFTEXT"); }
void TBaseOffpos::Set_ATRKOPFTEXT(const QString &value)
{
    SetFieldText(FFldATRKOPFTEXT, "ATRKOPFTEXT", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRGEWICHT() const { return GetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT"); }
void TBaseOffpos::Set_ATRGEWICHT(const TBcd &value) { SetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_ATRGEWICHT() const { return GetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT"); }
void TBaseOffpos::Set_BCD_ATRGEWICHT(const TBcd &value)
{
    SetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRPROVISIONSBETRAG() const
{
    return GetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG");
}
void TBaseOffpos::Set_ATRPROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ATRPROVISIONSBETRAG() const
{
    return GetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG");
}
void TBaseOffpos::Set_BCD_ATRPROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG", value, KeepEmpty);
}
QDateTime TBaseOffpos::Get_ATRFIBUUEBERGAM() const
{
    return GetFieldDateTime(FFldATRFIBUUEBERGAM, "ATRFIBUUEBERGAM");
}
void TBaseOffpos::Set_ATRFIBUUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRFIBUUEBERGAM, "ATRFIBUUEBERGAM", value);
}
QDateTime TBaseOffpos::Get_ATRBNKUEBERGAM() const { return GetFieldDateTime(FFldATRBNKUEBERGAM, "ATRBNKUEBERGAM"); }
void TBaseOffpos::Set_ATRBNKUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRBNKUEBERGAM, "ATRBNKUEBERGAM", value);
}
QDateTime TBaseOffpos::Get_ATRSTORNIERTAM() const { return GetFieldDateTime(FFldATRSTORNIERTAM, "ATRSTORNIERTAM"); }
void TBaseOffpos::Set_ATRSTORNIERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRSTORNIERTAM, "ATRSTORNIERTAM", value);
}
TBcd TBaseOffpos::Get_ATRRABATT() const { return GetFieldBcd(FFldATRRABATT, "ATRRABATT"); }
void TBaseOffpos::Set_ATRRABATT(const TBcd &value) { SetFieldBcd(FFldATRRABATT, "ATRRABATT", value, NullIfEmpty); }
TBcd TBaseOffpos::Get_BCD_ATRRABATT() const { return GetFieldBcd(FFldATRRABATT, "ATRRABATT"); }
void TBaseOffpos::Set_BCD_ATRRABATT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATT, "ATRRABATT", value, NullIfEmpty);
}
TBcd TBaseOffpos::Get_ATRSKONTO() const { return GetFieldBcd(FFldATRSKONTO, "ATRSKONTO"); }
void TBaseOffpos::Set_ATRSKONTO(const TBcd &value) { SetFieldBcd(FFldATRSKONTO, "ATRSKONTO", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_ATRSKONTO() const { return GetFieldBcd(FFldATRSKONTO, "ATRSKONTO"); }
void TBaseOffpos::Set_BCD_ATRSKONTO(const TBcd &value) { SetFieldBcd(FFldATRSKONTO, "ATRSKONTO", value, KeepEmpty); }
TBcd TBaseOffpos::Get_ATRERTRAG() const { return GetFieldBcd(FFldATRERTRAG, "ATRERTRAG"); }
void TBaseOffpos::Set_ATRERTRAG(const TBcd &value) { SetFieldBcd(FFldATRERTRAG, "ATRERTRAG", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_ATRERTRAG() const { return GetFieldBcd(FFldATRERTRAG, "ATRERTRAG"); }
void TBaseOffpos::Set_BCD_ATRERTRAG(const TBcd &value) { SetFieldBcd(FFldATRERTRAG, "ATRERTRAG", value, KeepEmpty); }
TBcd TBaseOffpos::Get_ATRENDBETRAG2NETTO() const { return GetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO"); }
void TBaseOffpos::Set_ATRENDBETRAG2NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ATRENDBETRAG2NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO");
}
void TBaseOffpos::Set_BCD_ATRENDBETRAG2NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRENDBETRAG1NETTO() const { return GetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO"); }
void TBaseOffpos::Set_ATRENDBETRAG1NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ATRENDBETRAG1NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO");
}
void TBaseOffpos::Set_BCD_ATRENDBETRAG1NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRENDBETRAG() const { return GetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG"); }
void TBaseOffpos::Set_ATRENDBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ATRENDBETRAG() const { return GetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG"); }
void TBaseOffpos::Set_BCD_ATRENDBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRSTEUER2() const { return GetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2"); }
void TBaseOffpos::Set_ATRSTEUER2(const TBcd &value) { SetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_ATRSTEUER2() const { return GetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2"); }
void TBaseOffpos::Set_BCD_ATRSTEUER2(const TBcd &value)
{
    SetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRSTEUER1() const { return GetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1"); }
void TBaseOffpos::Set_ATRSTEUER1(const TBcd &value) { SetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_ATRSTEUER1() const { return GetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1"); }
void TBaseOffpos::Set_BCD_ATRSTEUER1(const TBcd &value)
{
    SetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRRABATTGESAMT() const { return GetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT"); }
void TBaseOffpos::Set_ATRRABATTGESAMT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ATRRABATTGESAMT() const { return GetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT"); }
void TBaseOffpos::Set_BCD_ATRRABATTGESAMT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT", value, KeepEmpty);
}
QDateTime TBaseOffpos::Get_ATRGEAENDERTAM() const { return GetFieldDateTime(FFldATRGEAENDERTAM, "ATRGEAENDERTAM"); }
void TBaseOffpos::Set_ATRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRGEAENDERTAM, "ATRGEAENDERTAM", value);
}
QDateTime TBaseOffpos::Get_ATRVORLAGEAM() const { return GetFieldDateTime(FFldATRVORLAGEAM, "ATRVORLAGEAM"); }
void TBaseOffpos::Set_ATRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRVORLAGEAM, "ATRVORLAGEAM", value);
}
QDateTime TBaseOffpos::Get_ATRLIEFERTERMIN() const
{
    return GetFieldDateTime(FFldATRLIEFERTERMIN, "ATRLIEFERTERMIN");
}
void TBaseOffpos::Set_ATRLIEFERTERMIN(const QDateTime &value)
{
    SetFieldDateTime(FFldATRLIEFERTERMIN, "ATRLIEFERTERMIN", value);
}
QDateTime TBaseOffpos::Get_ATRVALUTA() const { return GetFieldDateTime(FFldATRVALUTA, "ATRVALUTA"); }
void TBaseOffpos::Set_ATRVALUTA(const QDateTime &value) { SetFieldDateTime(FFldATRVALUTA, "ATRVALUTA", value); }
QDateTime TBaseOffpos::Get_ATRLSDATUM() const { return GetFieldDateTime(FFldATRLSDATUM, "ATRLSDATUM"); }
void TBaseOffpos::Set_ATRLSDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRLSDATUM, "ATRLSDATUM", value); }
QDateTime TBaseOffpos::Get_ATRABDATUM() const { return GetFieldDateTime(FFldATRABDATUM, "ATRABDATUM"); }
void TBaseOffpos::Set_ATRABDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRABDATUM, "ATRABDATUM", value); }
QDateTime TBaseOffpos::Get_ATRRGDATUM() const { return GetFieldDateTime(FFldATRRGDATUM, "ATRRGDATUM"); }
void TBaseOffpos::Set_ATRRGDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRRGDATUM, "ATRRGDATUM", value); }
QDateTime TBaseOffpos::Get_ATRDATUM() const { return GetFieldDateTime(FFldATRDATUM, "ATRDATUM"); }
void TBaseOffpos::Set_ATRDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRDATUM, "ATRDATUM", value); }
QString TBaseOffpos::Get_ATRFREIFELD5() const { return GetFieldText(FFldATRFREIFELD5, "ATRFREIFELD5"); }
void TBaseOffpos::Set_ATRFREIFELD5(const QString &value)
{
    SetFieldText(FFldATRFREIFELD5, "ATRFREIFELD5", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRFREIFELD3() const { return GetFieldText(FFldATRFREIFELD3, "ATRFREIFELD3"); }
void TBaseOffpos::Set_ATRFREIFELD3(const QString &value)
{
    SetFieldText(FFldATRFREIFELD3, "ATRFREIFELD3", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRFREIFELD2() const { return GetFieldText(FFldATRFREIFELD2, "ATRFREIFELD2"); }
void TBaseOffpos::Set_ATRFREIFELD2(const QString &value)
{
    SetFieldText(FFldATRFREIFELD2, "ATRFREIFELD2", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRFREIFELD1() const { return GetFieldText(FFldATRFREIFELD1, "ATRFREIFELD1"); }
void TBaseOffpos::Set_ATRFREIFELD1(const QString &value)
{
    SetFieldText(FFldATRFREIFELD1, "ATRFREIFELD1", value, KeepEmpty);
}
int TBaseOffpos::Get_ATRSKONTOTAGE() const { return GetFieldInteger(FFldATRSKONTOTAGE, "ATRSKONTOTAGE"); }
void TBaseOffpos::Set_ATRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldATRSKONTOTAGE, "ATRSKONTOTAGE", value, KeepEmpty);
}
int TBaseOffpos::Get_ATRZAHLUNGIN() const { return GetFieldInteger(FFldATRZAHLUNGIN, "ATRZAHLUNGIN"); }
void TBaseOffpos::Set_ATRZAHLUNGIN(int value) { SetFieldInteger(FFldATRZAHLUNGIN, "ATRZAHLUNGIN", value, KeepEmpty); }
int TBaseOffpos::Get_ATRJAHR() const { return GetFieldInteger(FFldATRJAHR, "ATRJAHR"); }
void TBaseOffpos::Set_ATRJAHR(int value) { SetFieldInteger(FFldATRJAHR, "ATRJAHR", value, KeepEmpty); }
int TBaseOffpos::Get_ATRMONAT() const { return GetFieldInteger(FFldATRMONAT, "ATRMONAT"); }
void TBaseOffpos::Set_ATRMONAT(int value) { SetFieldInteger(FFldATRMONAT, "ATRMONAT", value, KeepEmpty); }
int TBaseOffpos::Get_ATRWOCHE() const { return GetFieldInteger(FFldATRWOCHE, "ATRWOCHE"); }
void TBaseOffpos::Set_ATRWOCHE(int value) { SetFieldInteger(FFldATRWOCHE, "ATRWOCHE", value, KeepEmpty); }
bool TBaseOffpos::Get_ATRATRTYP6() const { return GetFieldJN(FFldATRATRTYP6, "ATRATRTYP6"); }
void TBaseOffpos::Set_ATRATRTYP6(bool value) { SetFieldJN(FFldATRATRTYP6, "ATRATRTYP6", value); }
bool TBaseOffpos::Get_ATRATRTYP5() const { return GetFieldJN(FFldATRATRTYP5, "ATRATRTYP5"); }
void TBaseOffpos::Set_ATRATRTYP5(bool value) { SetFieldJN(FFldATRATRTYP5, "ATRATRTYP5", value); }
bool TBaseOffpos::Get_ATRATRTYP4() const { return GetFieldJN(FFldATRATRTYP4, "ATRATRTYP4"); }
void TBaseOffpos::Set_ATRATRTYP4(bool value) { SetFieldJN(FFldATRATRTYP4, "ATRATRTYP4", value); }
bool TBaseOffpos::Get_ATRATRTYP3() const { return GetFieldJN(FFldATRATRTYP3, "ATRATRTYP3"); }
void TBaseOffpos::Set_ATRATRTYP3(bool value) { SetFieldJN(FFldATRATRTYP3, "ATRATRTYP3", value); }
bool TBaseOffpos::Get_ATRATRTYP2() const { return GetFieldJN(FFldATRATRTYP2, "ATRATRTYP2"); }
void TBaseOffpos::Set_ATRATRTYP2(bool value) { SetFieldJN(FFldATRATRTYP2, "ATRATRTYP2", value); }
bool TBaseOffpos::Get_ATRATRTYP1() const { return GetFieldJN(FFldATRATRTYP1, "ATRATRTYP1"); }
void TBaseOffpos::Set_ATRATRTYP1(bool value) { SetFieldJN(FFldATRATRTYP1, "ATRATRTYP1", value); }
bool TBaseOffpos::Get_ATRPROVISIONBEZAHLT() const
{
    return GetFieldJN(FFldATRPROVISIONBEZAHLT, "ATRPROVISIONBEZAHLT");
}
void TBaseOffpos::Set_ATRPROVISIONBEZAHLT(bool value)
{
    SetFieldJN(FFldATRPROVISIONBEZAHLT, "ATRPROVISIONBEZAHLT", value);
}
bool TBaseOffpos::Get_ATRPROVISIONFEST() const { return GetFieldJN(FFldATRPROVISIONFEST, "ATRPROVISIONFEST"); }
void TBaseOffpos::Set_ATRPROVISIONFEST(bool value) { SetFieldJN(FFldATRPROVISIONFEST, "ATRPROVISIONFEST", value); }
QString TBaseOffpos::Get_ATRPROVISIONSBASIS() const
{
    return GetFieldText(FFldATRPROVISIONSBASIS, "ATRPROVISIONSBASIS");
}
void TBaseOffpos::Set_ATRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldATRPROVISIONSBASIS, "ATRPROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRFIBUUEBERGVON() const { return GetFieldText(FFldATRFIBUUEBERGVON, "ATRFIBUUEBERGVON"); }
void TBaseOffpos::Set_ATRFIBUUEBERGVON(const QString &value)
{
    SetFieldText(FFldATRFIBUUEBERGVON, "ATRFIBUUEBERGVON", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRBNKUEBERGVON() const { return GetFieldText(FFldATRBNKUEBERGVON, "ATRBNKUEBERGVON"); }
void TBaseOffpos::Set_ATRBNKUEBERGVON(const QString &value)
{
    SetFieldText(FFldATRBNKUEBERGVON, "ATRBNKUEBERGVON", value, KeepEmpty);
}
bool TBaseOffpos::Get_ATRALSBEZAHLTGEBUCHT() const
{
    return GetFieldJN(FFldATRALSBEZAHLTGEBUCHT, "ATRALSBEZAHLTGEBUCHT");
}
void TBaseOffpos::Set_ATRALSBEZAHLTGEBUCHT(bool value)
{
    SetFieldJN(FFldATRALSBEZAHLTGEBUCHT, "ATRALSBEZAHLTGEBUCHT", value);
}
bool TBaseOffpos::Get_ATROPANGELEGT() const { return GetFieldJN(FFldATROPANGELEGT, "ATROPANGELEGT"); }
void TBaseOffpos::Set_ATROPANGELEGT(bool value) { SetFieldJN(FFldATROPANGELEGT, "ATROPANGELEGT", value); }
bool TBaseOffpos::Get_ATRGEBUCHT() const { return GetFieldJN(FFldATRGEBUCHT, "ATRGEBUCHT"); }
void TBaseOffpos::Set_ATRGEBUCHT(bool value) { SetFieldJN(FFldATRGEBUCHT, "ATRGEBUCHT", value); }
QString TBaseOffpos::Get_ATRPREISGRUPPE() const { return GetFieldText(FFldATRPREISGRUPPE, "ATRPREISGRUPPE"); }
void TBaseOffpos::Set_ATRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldATRPREISGRUPPE, "ATRPREISGRUPPE", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRSTEUERINKL() const { return GetFieldText(FFldATRSTEUERINKL, "ATRSTEUERINKL"); }
void TBaseOffpos::Set_ATRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldATRSTEUERINKL, "ATRSTEUERINKL", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRGEAENDERTVON() const { return GetFieldText(FFldATRGEAENDERTVON, "ATRGEAENDERTVON"); }
void TBaseOffpos::Set_ATRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldATRGEAENDERTVON, "ATRGEAENDERTVON", value, KeepEmpty);
}
bool TBaseOffpos::Get_ATRERLEDIGT() const { return GetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT"); }
void TBaseOffpos::Set_ATRERLEDIGT(bool value) { SetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT", value); }
bool TBaseOffpos::Get_ATRSAMMELRECHNUNG() const { return GetFieldJN(FFldATRSAMMELRECHNUNG, "ATRSAMMELRECHNUNG"); }
void TBaseOffpos::Set_ATRSAMMELRECHNUNG(bool value) { SetFieldJN(FFldATRSAMMELRECHNUNG, "ATRSAMMELRECHNUNG", value); }
int TBaseOffpos::Get_ATRAUFTRAGART() const { return GetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART"); }
void TBaseOffpos::Set_ATRAUFTRAGART(int value)
{
    SetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRBEMERKUNG() const { return GetFieldText(FFldATRBEMERKUNG, "ATRBEMERKUNG"); }
void TBaseOffpos::Set_ATRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldATRBEMERKUNG, "ATRBEMERKUNG", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRVORNAME() const { return GetFieldText(FFldATRVORNAME, "ATRVORNAME"); }
void TBaseOffpos::Set_ATRVORNAME(const QString &value)
{
    SetFieldText(FFldATRVORNAME, "ATRVORNAME", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRNAME() const { return GetFieldText(FFldATRNAME, "ATRNAME"); }
void TBaseOffpos::Set_ATRNAME(const QString &value) { SetFieldText(FFldATRNAME, "ATRNAME", value, KeepEmpty); }
QString TBaseOffpos::Get_ATRNAME2() const { return GetFieldText(FFldATRNAME2, "ATRNAME2"); }
void TBaseOffpos::Set_ATRNAME2(const QString &value) { SetFieldText(FFldATRNAME2, "ATRNAME2", value, KeepEmpty); }
QString TBaseOffpos::Get_ATRNAME3() const { return GetFieldText(FFldATRNAME3, "ATRNAME3"); }
void TBaseOffpos::Set_ATRNAME3(const QString &value) { SetFieldText(FFldATRNAME3, "ATRNAME3", value, KeepEmpty); }
QString TBaseOffpos::Get_ATRSTRASSE() const { return GetFieldText(FFldATRSTRASSE, "ATRSTRASSE"); }
void TBaseOffpos::Set_ATRSTRASSE(const QString &value)
{
    SetFieldText(FFldATRSTRASSE, "ATRSTRASSE", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRLAND() const { return GetFieldText(FFldATRLAND, "ATRLAND"); }
void TBaseOffpos::Set_ATRLAND(const QString &value) { SetFieldText(FFldATRLAND, "ATRLAND", value, KeepEmpty); }
QString TBaseOffpos::Get_ATRPLZ() const { return GetFieldText(FFldATRPLZ, "ATRPLZ"); }
void TBaseOffpos::Set_ATRPLZ(const QString &value) { SetFieldText(FFldATRPLZ, "ATRPLZ", value, KeepEmpty); }
QString TBaseOffpos::Get_ATRORT() const { return GetFieldText(FFldATRORT, "ATRORT"); }
void TBaseOffpos::Set_ATRORT(const QString &value) { SetFieldText(FFldATRORT, "ATRORT", value, KeepEmpty); }
QDateTime TBaseOffpos::Get_ATRANDATUM() const { return GetFieldDateTime(FFldATRANDATUM, "ATRANDATUM"); }
void TBaseOffpos::Set_ATRANDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRANDATUM, "ATRANDATUM", value); }
int TBaseOffpos::Get_ATRGEHOERTZU() const { return GetFieldInteger(FFldATRGEHOERTZU, "ATRGEHOERTZU"); }
void TBaseOffpos::Set_ATRGEHOERTZU(int value)
{
    SetFieldInteger(FFldATRGEHOERTZU, "ATRGEHOERTZU", value, NullIfEmpty);
}
int TBaseOffpos::Get_ATRURSPRUNGLFDNR() const { return GetFieldInteger(FFldATRURSPRUNGLFDNR, "ATRURSPRUNGLFDNR"); }
void TBaseOffpos::Set_ATRURSPRUNGLFDNR(int value)
{
    SetFieldInteger(FFldATRURSPRUNGLFDNR, "ATRURSPRUNGLFDNR", value, NullIfEmpty);
}
int TBaseOffpos::Get_ATRFORTGEFUEHRTLFDNR() const
{
    return GetFieldInteger(FFldATRFORTGEFUEHRTLFDNR, "ATRFORTGEFUEHRTLFDNR");
}
void TBaseOffpos::Set_ATRFORTGEFUEHRTLFDNR(int value)
{
    SetFieldInteger(FFldATRFORTGEFUEHRTLFDNR, "ATRFORTGEFUEHRTLFDNR", value, NullIfEmpty);
}
QString TBaseOffpos::Get_ATRVERTRETERNR() const { return GetFieldText(FFldATRVERTRETERNR, "ATRVERTRETERNR"); }
void TBaseOffpos::Set_ATRVERTRETERNR(const QString &value)
{
    SetFieldText(FFldATRVERTRETERNR, "ATRVERTRETERNR", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRZAHLWEISE() const { return GetFieldText(FFldATRZAHLWEISE, "ATRZAHLWEISE"); }
void TBaseOffpos::Set_ATRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldATRZAHLWEISE, "ATRZAHLWEISE", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRLIEFERART() const { return GetFieldText(FFldATRLIEFERART, "ATRLIEFERART"); }
void TBaseOffpos::Set_ATRLIEFERART(const QString &value)
{
    SetFieldText(FFldATRLIEFERART, "ATRLIEFERART", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRART() const { return GetFieldText(FFldATRART, "ATRART"); }
void TBaseOffpos::Set_ATRART(const QString &value) { SetFieldText(FFldATRART, "ATRART", value, KeepEmpty); }
TBcd TBaseOffpos::Get_ATRENDBETRAGSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR");
}
void TBaseOffpos::Set_ATRENDBETRAGSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ATRENDBETRAGSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR");
}
void TBaseOffpos::Set_BCD_ATRENDBETRAGSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR", value, KeepEmpty);
}
bool TBaseOffpos::Get_ATRRESERVIERT() const { return GetFieldJN(FFldATRRESERVIERT, "ATRRESERVIERT"); }
void TBaseOffpos::Set_ATRRESERVIERT(bool value) { SetFieldJN(FFldATRRESERVIERT, "ATRRESERVIERT", value); }
QDateTime TBaseOffpos::Get_ATRBESTELLDATUM() const
{
    return GetFieldDateTime(FFldATRBESTELLDATUM, "ATRBESTELLDATUM");
}
void TBaseOffpos::Set_ATRBESTELLDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRBESTELLDATUM, "ATRBESTELLDATUM", value);
}
QDateTime TBaseOffpos::Get_ATRANGELEGTAM() const { return GetFieldDateTime(FFldATRANGELEGTAM, "ATRANGELEGTAM"); }
void TBaseOffpos::Set_ATRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRANGELEGTAM, "ATRANGELEGTAM", value);
}
QString TBaseOffpos::Get_ATRANGELEGTVON() const { return GetFieldText(FFldATRANGELEGTVON, "ATRANGELEGTVON"); }
void TBaseOffpos::Set_ATRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldATRANGELEGTVON, "ATRANGELEGTVON", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRANREDE() const { return GetFieldText(FFldATRANREDE, "ATRANREDE"); }
void TBaseOffpos::Set_ATRANREDE(const QString &value) { SetFieldText(FFldATRANREDE, "ATRANREDE", value, KeepEmpty); }
QString TBaseOffpos::Get_ATRTITEL() const { return GetFieldText(FFldATRTITEL, "ATRTITEL"); }
void TBaseOffpos::Set_ATRTITEL(const QString &value) { SetFieldText(FFldATRTITEL, "ATRTITEL", value, KeepEmpty); }
QString TBaseOffpos::Get_ATRFREIFELD4() const { return GetFieldText(FFldATRFREIFELD4, "ATRFREIFELD4"); }
void TBaseOffpos::Set_ATRFREIFELD4(const QString &value)
{
    SetFieldText(FFldATRFREIFELD4, "ATRFREIFELD4", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRFREIFELD6() const { return GetFieldText(FFldATRFREIFELD6, "ATRFREIFELD6"); }
void TBaseOffpos::Set_ATRFREIFELD6(const QString &value)
{
    SetFieldText(FFldATRFREIFELD6, "ATRFREIFELD6", value, KeepEmpty);
}
int TBaseOffpos::Get_ATRQUARTAL() const { return GetFieldInteger(FFldATRQUARTAL, "ATRQUARTAL"); }
void TBaseOffpos::Set_ATRQUARTAL(int value) { SetFieldInteger(FFldATRQUARTAL, "ATRQUARTAL", value, KeepEmpty); }
QString TBaseOffpos::Get_ATRHERKUNFT() const { return GetFieldText(FFldATRHERKUNFT, "ATRHERKUNFT"); }
void TBaseOffpos::Set_ATRHERKUNFT(const QString &value)
{
    SetFieldText(FFldATRHERKUNFT, "ATRHERKUNFT", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRENDBETRAG1NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR");
}
void TBaseOffpos::Set_ATRENDBETRAG1NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ATRENDBETRAG1NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR");
}
void TBaseOffpos::Set_BCD_ATRENDBETRAG1NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRENDBETRAG2NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR");
}
void TBaseOffpos::Set_ATRENDBETRAG2NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ATRENDBETRAG2NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR");
}
void TBaseOffpos::Set_BCD_ATRENDBETRAG2NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRENDBETRAG0NETTO() const { return GetFieldBcd(FFldATRENDBETRAG0NETTO, "ATRENDBETRAG0NETTO"); }
void TBaseOffpos::Set_ATRENDBETRAG0NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG0NETTO, "ATRENDBETRAG0NETTO", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ATRENDBETRAG0NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG0NETTO, "ATRENDBETRAG0NETTO");
}
void TBaseOffpos::Set_BCD_ATRENDBETRAG0NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG0NETTO, "ATRENDBETRAG0NETTO", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRENDBETRAG3NETTO() const { return GetFieldBcd(FFldATRENDBETRAG3NETTO, "ATRENDBETRAG3NETTO"); }
void TBaseOffpos::Set_ATRENDBETRAG3NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG3NETTO, "ATRENDBETRAG3NETTO", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ATRENDBETRAG3NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG3NETTO, "ATRENDBETRAG3NETTO");
}
void TBaseOffpos::Set_BCD_ATRENDBETRAG3NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG3NETTO, "ATRENDBETRAG3NETTO", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRAUFTRAGNRAN() const { return GetFieldText(FFldATRAUFTRAGNRAN, "ATRAUFTRAGNRAN"); }
void TBaseOffpos::Set_ATRAUFTRAGNRAN(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNRAN, "ATRAUFTRAGNRAN", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRAUFTRAGNRAB() const { return GetFieldText(FFldATRAUFTRAGNRAB, "ATRAUFTRAGNRAB"); }
void TBaseOffpos::Set_ATRAUFTRAGNRAB(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNRAB, "ATRAUFTRAGNRAB", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRAUFTRAGNRLS() const { return GetFieldText(FFldATRAUFTRAGNRLS, "ATRAUFTRAGNRLS"); }
void TBaseOffpos::Set_ATRAUFTRAGNRLS(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNRLS, "ATRAUFTRAGNRLS", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRAUFTRAGNRRG() const { return GetFieldText(FFldATRAUFTRAGNRRG, "ATRAUFTRAGNRRG"); }
void TBaseOffpos::Set_ATRAUFTRAGNRRG(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNRRG, "ATRAUFTRAGNRRG", value, KeepEmpty);
}
QString TBaseOffpos::Get_ATRAUFTRAGNRGS() const { return GetFieldText(FFldATRAUFTRAGNRGS, "ATRAUFTRAGNRGS"); }
void TBaseOffpos::Set_ATRAUFTRAGNRGS(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNRGS, "ATRAUFTRAGNRGS", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRSTEUER3() const { return GetFieldBcd(FFldATRSTEUER3, "ATRSTEUER3"); }
void TBaseOffpos::Set_ATRSTEUER3(const TBcd &value) { SetFieldBcd(FFldATRSTEUER3, "ATRSTEUER3", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_ATRSTEUER3() const { return GetFieldBcd(FFldATRSTEUER3, "ATRSTEUER3"); }
void TBaseOffpos::Set_BCD_ATRSTEUER3(const TBcd &value)
{
    SetFieldBcd(FFldATRSTEUER3, "ATRSTEUER3", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ATRENDBETRAG3NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG3NETTOSKONTIERBAR, "ATRENDBETRAG3NETTOSKONTIERBAR");
}
void TBaseOffpos::Set_ATRENDBETRAG3NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG3NETTOSKONTIERBAR, "ATRENDBETRAG3NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ATRENDBETRAG3NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG3NETTOSKONTIERBAR, "ATRENDBETRAG3NETTOSKONTIERBAR");
}
void TBaseOffpos::Set_BCD_ATRENDBETRAG3NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG3NETTOSKONTIERBAR, "ATRENDBETRAG3NETTOSKONTIERBAR", value, KeepEmpty);
}
int TBaseOffpos::Get_ADRLFDNR() const { return GetFieldInteger(FFldADRLFDNR, "ADRLFDNR"); }
void TBaseOffpos::Set_ADRLFDNR(int value) { SetFieldInteger(FFldADRLFDNR, "ADRLFDNR", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRNR() const { return GetFieldText(FFldADRNR, "ADRNR"); }
void TBaseOffpos::Set_ADRNR(const QString &value) { SetFieldText(FFldADRNR, "ADRNR", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRART() const { return GetFieldText(FFldADRART, "ADRART"); }
void TBaseOffpos::Set_ADRART(const QString &value) { SetFieldText(FFldADRART, "ADRART", value, KeepEmpty); }
int TBaseOffpos::Get_ADRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE");
}
void TBaseOffpos::Set_ADRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseOffpos::Get_ADRNRKTO() const { return GetFieldText(FFldADRNRKTO, "ADRNRKTO"); }
void TBaseOffpos::Set_ADRNRKTO(const QString &value) { SetFieldText(FFldADRNRKTO, "ADRNRKTO", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRSUCHBEGRIFF() const { return GetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF"); }
void TBaseOffpos::Set_ADRSUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRANREDE() const { return GetFieldText(FFldADRANREDE, "ADRANREDE"); }
void TBaseOffpos::Set_ADRANREDE(const QString &value) { SetFieldText(FFldADRANREDE, "ADRANREDE", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRTITEL() const { return GetFieldText(FFldADRTITEL, "ADRTITEL"); }
void TBaseOffpos::Set_ADRTITEL(const QString &value) { SetFieldText(FFldADRTITEL, "ADRTITEL", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRVORNAME() const { return GetFieldText(FFldADRVORNAME, "ADRVORNAME"); }
void TBaseOffpos::Set_ADRVORNAME(const QString &value)
{
    SetFieldText(FFldADRVORNAME, "ADRVORNAME", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRNAME() const { return GetFieldText(FFldADRNAME, "ADRNAME"); }
void TBaseOffpos::Set_ADRNAME(const QString &value) { SetFieldText(FFldADRNAME, "ADRNAME", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRNAME2() const { return GetFieldText(FFldADRNAME2, "ADRNAME2"); }
void TBaseOffpos::Set_ADRNAME2(const QString &value) { SetFieldText(FFldADRNAME2, "ADRNAME2", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRNAME3() const { return GetFieldText(FFldADRNAME3, "ADRNAME3"); }
void TBaseOffpos::Set_ADRNAME3(const QString &value) { SetFieldText(FFldADRNAME3, "ADRNAME3", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRSTRASSE() const { return GetFieldText(FFldADRSTRASSE, "ADRSTRASSE"); }
void TBaseOffpos::Set_ADRSTRASSE(const QString &value)
{
    SetFieldText(FFldADRSTRASSE, "ADRSTRASSE", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRLAND() const { return GetFieldText(FFldADRLAND, "ADRLAND"); }
void TBaseOffpos::Set_ADRLAND(const QString &value) { SetFieldText(FFldADRLAND, "ADRLAND", value, NullIfEmpty); }
QString TBaseOffpos::Get_ADRPLZ() const { return GetFieldText(FFldADRPLZ, "ADRPLZ"); }
void TBaseOffpos::Set_ADRPLZ(const QString &value) { SetFieldText(FFldADRPLZ, "ADRPLZ", value, NullIfEmpty); }
QString TBaseOffpos::Get_ADRORT() const { return GetFieldText(FFldADRORT, "ADRORT"); }
void TBaseOffpos::Set_ADRORT(const QString &value) { SetFieldText(FFldADRORT, "ADRORT", value, NullIfEmpty); }
QString TBaseOffpos::Get_ADRTELEFON1() const { return GetFieldText(FFldADRTELEFON1, "ADRTELEFON1"); }
void TBaseOffpos::Set_ADRTELEFON1(const QString &value)
{
    SetFieldText(FFldADRTELEFON1, "ADRTELEFON1", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRTELEFON2() const { return GetFieldText(FFldADRTELEFON2, "ADRTELEFON2"); }
void TBaseOffpos::Set_ADRTELEFON2(const QString &value)
{
    SetFieldText(FFldADRTELEFON2, "ADRTELEFON2", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRTELEFON3() const { return GetFieldText(FFldADRTELEFON3, "ADRTELEFON3"); }
void TBaseOffpos::Set_ADRTELEFON3(const QString &value)
{
    SetFieldText(FFldADRTELEFON3, "ADRTELEFON3", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRFAX() const { return GetFieldText(FFldADRFAX, "ADRFAX"); }
void TBaseOffpos::Set_ADRFAX(const QString &value) { SetFieldText(FFldADRFAX, "ADRFAX", value, KeepEmpty); }
QString TBaseOffpos::Get_ADREMAIL() const { return GetFieldText(FFldADREMAIL, "ADREMAIL"); }
void TBaseOffpos::Set_ADREMAIL(const QString &value) { SetFieldText(FFldADREMAIL, "ADREMAIL", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRINTERNET() const { return GetFieldText(FFldADRINTERNET, "ADRINTERNET"); }
void TBaseOffpos::Set_ADRINTERNET(const QString &value)
{
    SetFieldText(FFldADRINTERNET, "ADRINTERNET", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRBRIEFANREDE() const { return GetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE"); }
void TBaseOffpos::Set_ADRBRIEFANREDE(const QString &value)
{
    SetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRGRUPPE() const { return GetFieldText(FFldADRGRUPPE, "ADRGRUPPE"); }
void TBaseOffpos::Set_ADRGRUPPE(const QString &value) { SetFieldText(FFldADRGRUPPE, "ADRGRUPPE", value, KeepEmpty); }
QDateTime TBaseOffpos::Get_ADRLETZTERECHNUNG() const
{
    return GetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG");
}
void TBaseOffpos::Set_ADRLETZTERECHNUNG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG", value);
}
QDateTime TBaseOffpos::Get_ADRLETZTERKONTAKT() const
{
    return GetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT");
}
void TBaseOffpos::Set_ADRLETZTERKONTAKT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT", value);
}
QDateTime TBaseOffpos::Get_ADRVORLAGEAM() const { return GetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM"); }
void TBaseOffpos::Set_ADRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM", value);
}
QString TBaseOffpos::Get_ADRVORLAGEFUER() const { return GetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER"); }
void TBaseOffpos::Set_ADRVORLAGEFUER(const QString &value)
{
    SetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER", value, NullIfEmpty);
}
QDateTime TBaseOffpos::Get_ADRGEBURTSTAG() const { return GetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG"); }
void TBaseOffpos::Set_ADRGEBURTSTAG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG", value);
}
QString TBaseOffpos::Get_ADRSTEUERINKL() const { return GetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL"); }
void TBaseOffpos::Set_ADRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRPREISGRUPPE() const { return GetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE"); }
void TBaseOffpos::Set_ADRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE", value, KeepEmpty);
}
bool TBaseOffpos::Get_ADRBANKEINZUG() const { return GetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG"); }
void TBaseOffpos::Set_ADRBANKEINZUG(bool value) { SetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG", value); }
int TBaseOffpos::Get_ADRZAHLUNGIN() const { return GetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN"); }
void TBaseOffpos::Set_ADRZAHLUNGIN(int value) { SetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN", value, KeepEmpty); }
TBcd TBaseOffpos::Get_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
void TBaseOffpos::Set_ADRSKONTO(const TBcd &value) { SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
void TBaseOffpos::Set_BCD_ADRSKONTO(const TBcd &value) { SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty); }
int TBaseOffpos::Get_ADRSKONTOTAGE() const { return GetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE"); }
void TBaseOffpos::Set_ADRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE", value, KeepEmpty);
}
int TBaseOffpos::Get_ADRMAHNTAGE1() const { return GetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1"); }
void TBaseOffpos::Set_ADRMAHNTAGE1(int value) { SetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1", value, KeepEmpty); }
int TBaseOffpos::Get_ADRMAHNTAGE2() const { return GetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2"); }
void TBaseOffpos::Set_ADRMAHNTAGE2(int value) { SetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2", value, KeepEmpty); }
int TBaseOffpos::Get_ADRMAHNTAGE3() const { return GetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3"); }
void TBaseOffpos::Set_ADRMAHNTAGE3(int value) { SetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3", value, KeepEmpty); }
int TBaseOffpos::Get_ADRMAHNTAGE4() const { return GetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4"); }
void TBaseOffpos::Set_ADRMAHNTAGE4(int value) { SetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4", value, KeepEmpty); }
bool TBaseOffpos::Get_ADRMAHNSPERRE() const { return GetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE"); }
void TBaseOffpos::Set_ADRMAHNSPERRE(bool value) { SetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE", value); }
bool TBaseOffpos::Get_ADRAUFTRAGSSPERRE() const { return GetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE"); }
void TBaseOffpos::Set_ADRAUFTRAGSSPERRE(bool value) { SetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE", value); }
bool TBaseOffpos::Get_ADRSERIENBRIEFSPERRE() const
{
    return GetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE");
}
void TBaseOffpos::Set_ADRSERIENBRIEFSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE", value);
}
bool TBaseOffpos::Get_ADRSERIENEMAILSPERRE() const
{
    return GetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE");
}
void TBaseOffpos::Set_ADRSERIENEMAILSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE", value);
}
TBcd TBaseOffpos::Get_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
void TBaseOffpos::Set_ADRUMSATZ(const TBcd &value) { SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
void TBaseOffpos::Set_BCD_ADRUMSATZ(const TBcd &value) { SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRBANK() const { return GetFieldText(FFldADRBANK, "ADRBANK"); }
void TBaseOffpos::Set_ADRBANK(const QString &value) { SetFieldText(FFldADRBANK, "ADRBANK", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRBLZ() const { return GetFieldText(FFldADRBLZ, "ADRBLZ"); }
void TBaseOffpos::Set_ADRBLZ(const QString &value) { SetFieldText(FFldADRBLZ, "ADRBLZ", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRBANKKTONR() const { return GetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR"); }
void TBaseOffpos::Set_ADRBANKKTONR(const QString &value)
{
    SetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR", value, KeepEmpty);
}
int TBaseOffpos::Get_ADRVERTRETERLFDNR() const { return GetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR"); }
void TBaseOffpos::Set_ADRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR", value, NullIfEmpty);
}
TBcd TBaseOffpos::Get_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
void TBaseOffpos::Set_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
void TBaseOffpos::Set_BCD_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRFREIFELD1() const { return GetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1"); }
void TBaseOffpos::Set_ADRFREIFELD1(const QString &value)
{
    SetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRFREIFELD2() const { return GetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2"); }
void TBaseOffpos::Set_ADRFREIFELD2(const QString &value)
{
    SetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRFREIFELD3() const { return GetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3"); }
void TBaseOffpos::Set_ADRFREIFELD3(const QString &value)
{
    SetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRFREIFELD4() const { return GetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4"); }
void TBaseOffpos::Set_ADRFREIFELD4(const QString &value)
{
    SetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRFREIFELD5() const { return GetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5"); }
void TBaseOffpos::Set_ADRFREIFELD5(const QString &value)
{
    SetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRFREIFELD6() const { return GetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6"); }
void TBaseOffpos::Set_ADRFREIFELD6(const QString &value)
{
    SetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRFREIFELD7() const { return GetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7"); }
void TBaseOffpos::Set_ADRFREIFELD7(const QString &value)
{
    SetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRFREIFELD8() const { return GetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8"); }
void TBaseOffpos::Set_ADRFREIFELD8(const QString &value)
{
    SetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRFREIFELD9() const { return GetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9"); }
void TBaseOffpos::Set_ADRFREIFELD9(const QString &value)
{
    SetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRFREIFELD10() const { return GetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10"); }
void TBaseOffpos::Set_ADRFREIFELD10(const QString &value)
{
    SetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRUSTIDNR() const { return GetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR"); }
void TBaseOffpos::Set_ADRUSTIDNR(const QString &value)
{
    SetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRSTEUERNUMMER() const { return GetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER"); }
void TBaseOffpos::Set_ADRSTEUERNUMMER(const QString &value)
{
    SetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
void TBaseOffpos::Set_ADRRABATT(const TBcd &value) { SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
void TBaseOffpos::Set_BCD_ADRRABATT(const TBcd &value) { SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty); }
TBcd TBaseOffpos::Get_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
void TBaseOffpos::Set_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
void TBaseOffpos::Set_BCD_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseOffpos::Set_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseOffpos::Set_BCD_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseOffpos::Set_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseOffpos::Set_BCD_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseOffpos::Set_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseOffpos::Set_BCD_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
void TBaseOffpos::Set_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
void TBaseOffpos::Set_BCD_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseOffpos::Set_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseOffpos::Set_BCD_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseOffpos::Set_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseOffpos::Set_BCD_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseOffpos::Set_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseOffpos::Set_BCD_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseOffpos::Set_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseOffpos::Set_BCD_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
void TBaseOffpos::Set_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
void TBaseOffpos::Set_BCD_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRZAHLWEISE() const { return GetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE"); }
void TBaseOffpos::Set_ADRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRZAHLBEDINGUNGEN() const
{
    return GetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN");
}
void TBaseOffpos::Set_ADRZAHLBEDINGUNGEN(const QString &value)
{
    SetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRLIEFERART() const { return GetFieldText(FFldADRLIEFERART, "ADRLIEFERART"); }
void TBaseOffpos::Set_ADRLIEFERART(const QString &value)
{
    SetFieldText(FFldADRLIEFERART, "ADRLIEFERART", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRBEMERKUNG() const { return GetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG"); }
void TBaseOffpos::Set_ADRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseOffpos::Get_ADRGEAENDERTAM() const { return GetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM"); }
void TBaseOffpos::Set_ADRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM", value);
}
QString TBaseOffpos::Get_ADRGEAENDERTVON() const { return GetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON"); }
void TBaseOffpos::Set_ADRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON", value, KeepEmpty);
}
QDateTime TBaseOffpos::Get_ADRANGELEGTAM() const { return GetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM"); }
void TBaseOffpos::Set_ADRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM", value);
}
QString TBaseOffpos::Get_ADRANGELEGTVON() const { return GetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON"); }
void TBaseOffpos::Set_ADRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRTELEFONMATCHCODE() const
{
    return GetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE");
}
void TBaseOffpos::Set_ADRTELEFONMATCHCODE(const QString &value)
{
    SetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE", value, KeepEmpty);
}
QByteArray TBaseOffpos::Get_ADRBILD() const { return GetFieldBlob(FFldADRBILD, "ADRBILD"); }
void TBaseOffpos::Set_ADRBILD(const QByteArray &value) { SetFieldBlob(FFldADRBILD, "ADRBILD", value); }
QDateTime TBaseOffpos::Get_ADRSERIENEMAILLETZTE() const
{
    return GetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE");
}
void TBaseOffpos::Set_ADRSERIENEMAILLETZTE(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE", value);
}
QDateTime TBaseOffpos::Get_ADRSERIENBRIEFLETZTER() const
{
    return GetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER");
}
void TBaseOffpos::Set_ADRSERIENBRIEFLETZTER(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER", value);
}
QString TBaseOffpos::Get_ADRMARK() const { return GetFieldText(FFldADRMARK, "ADRMARK"); }
void TBaseOffpos::Set_ADRMARK(const QString &value) { SetFieldText(FFldADRMARK, "ADRMARK", value, KeepEmpty); }
TBcd TBaseOffpos::Get_ADRGEHAELTERANZAHL() const { return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL"); }
void TBaseOffpos::Set_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRGEHAELTERANZAHL() const
{
    return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL");
}
void TBaseOffpos::Set_BCD_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRGEHALTPROMONAT() const { return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT"); }
void TBaseOffpos::Set_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRGEHALTPROMONAT() const
{
    return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT");
}
void TBaseOffpos::Set_BCD_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
void TBaseOffpos::Set_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
void TBaseOffpos::Set_BCD_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRWOCHENSTUNDEN() const { return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN"); }
void TBaseOffpos::Set_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRWOCHENSTUNDEN() const { return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN"); }
void TBaseOffpos::Set_BCD_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRURLAUBSTAGEIST() const { return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST"); }
void TBaseOffpos::Set_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRURLAUBSTAGEIST() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST");
}
void TBaseOffpos::Set_BCD_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRURLAUBSTAGESOLL() const { return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL"); }
void TBaseOffpos::Set_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRURLAUBSTAGESOLL() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL");
}
void TBaseOffpos::Set_BCD_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRKRANKHEITSTAGE() const { return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE"); }
void TBaseOffpos::Set_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRKRANKHEITSTAGE() const
{
    return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE");
}
void TBaseOffpos::Set_BCD_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
QDateTime TBaseOffpos::Get_ADRAUSTRITT() const { return GetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT"); }
void TBaseOffpos::Set_ADRAUSTRITT(const QDateTime &value) { SetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT", value); }
TBcd TBaseOffpos::Get_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseOffpos::Set_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
TBcd TBaseOffpos::Get_BCD_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseOffpos::Set_BCD_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRGEBIET() const { return GetFieldText(FFldADRGEBIET, "ADRGEBIET"); }
void TBaseOffpos::Set_ADRGEBIET(const QString &value) { SetFieldText(FFldADRGEBIET, "ADRGEBIET", value, KeepEmpty); }
bool TBaseOffpos::Get_ADRSTEUERAUSWEISEN() const { return GetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN"); }
void TBaseOffpos::Set_ADRSTEUERAUSWEISEN(bool value)
{
    SetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN", value);
}
QString TBaseOffpos::Get_ADRPROVISIONSBASIS() const
{
    return GetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS");
}
void TBaseOffpos::Set_ADRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRABRECHNUNGSART() const
{
    return GetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART");
}
void TBaseOffpos::Set_ADRABRECHNUNGSART(const QString &value)
{
    SetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADREIGENEKDNR() const { return GetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR"); }
void TBaseOffpos::Set_ADREIGENEKDNR(const QString &value)
{
    SetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
void TBaseOffpos::Set_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
void TBaseOffpos::Set_BCD_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
void TBaseOffpos::Set_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
TBcd TBaseOffpos::Get_BCD_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
void TBaseOffpos::Set_BCD_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
QString TBaseOffpos::Get_ADRBIC() const { return GetFieldText(FFldADRBIC, "ADRBIC"); }
void TBaseOffpos::Set_ADRBIC(const QString &value) { SetFieldText(FFldADRBIC, "ADRBIC", value, KeepEmpty); }
QString TBaseOffpos::Get_ADRIBAN() const { return GetFieldText(FFldADRIBAN, "ADRIBAN"); }
void TBaseOffpos::Set_ADRIBAN(const QString &value) { SetFieldText(FFldADRIBAN, "ADRIBAN", value, KeepEmpty); }
int TBaseOffpos::Get_MARKLFDNR() const { return GetFieldInteger(FFldMARKLFDNR, "MARKLFDNR"); }
void TBaseOffpos::Set_MARKLFDNR(int value) { SetFieldInteger(FFldMARKLFDNR, "MARKLFDNR", value, KeepEmpty); }
QString TBaseOffpos::Get_MARKBENUTZERKUERZEL() const
{
    return GetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL");
}
void TBaseOffpos::Set_MARKBENUTZERKUERZEL(const QString &value)
{
    SetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL", value, KeepEmpty);
}
bool TBaseOffpos::Get_MARKMARK() const { return GetFieldJN(FFldMARKMARK, "MARKMARK"); }
void TBaseOffpos::Set_MARKMARK(bool value) { SetFieldJN(FFldMARKMARK, "MARKMARK", value); }
int TBaseOffpos::Get_MARKMOFFPOSLFDNR() const { return GetFieldInteger(FFldMARKMOFFPOSLFDNR, "MARKMOFFPOSLFDNR"); }
void TBaseOffpos::Set_MARKMOFFPOSLFDNR(int value)
{
    SetFieldInteger(FFldMARKMOFFPOSLFDNR, "MARKMOFFPOSLFDNR", value, NullIfEmpty);
}
QString TBaseOffpos::Get_clcKUNDENNR() const { return GetFieldText(FFldclcKUNDENNR, "clcKUNDENNR"); }
void TBaseOffpos::Set_clcKUNDENNR(const QString &value)
{
    SetFieldText(FFldclcKUNDENNR, "clcKUNDENNR", value, KeepEmpty);
}
QString TBaseOffpos::Get_clcANREDE() const { return GetFieldText(FFldclcANREDE, "clcANREDE"); }
void TBaseOffpos::Set_clcANREDE(const QString &value) { SetFieldText(FFldclcANREDE, "clcANREDE", value, KeepEmpty); }
QString TBaseOffpos::Get_clcTITEL() const { return GetFieldText(FFldclcTITEL, "clcTITEL"); }
void TBaseOffpos::Set_clcTITEL(const QString &value) { SetFieldText(FFldclcTITEL, "clcTITEL", value, KeepEmpty); }
QString TBaseOffpos::Get_clcVORNAME() const { return GetFieldText(FFldclcVORNAME, "clcVORNAME"); }
void TBaseOffpos::Set_clcVORNAME(const QString &value)
{
    SetFieldText(FFldclcVORNAME, "clcVORNAME", value, KeepEmpty);
}
QString TBaseOffpos::Get_clcNAME() const { return GetFieldText(FFldclcNAME, "clcNAME"); }
void TBaseOffpos::Set_clcNAME(const QString &value) { SetFieldText(FFldclcNAME, "clcNAME", value, KeepEmpty); }
QString TBaseOffpos::Get_clcNAME2() const { return GetFieldText(FFldclcNAME2, "clcNAME2"); }
void TBaseOffpos::Set_clcNAME2(const QString &value) { SetFieldText(FFldclcNAME2, "clcNAME2", value, KeepEmpty); }
QString TBaseOffpos::Get_clcNAME3() const { return GetFieldText(FFldclcNAME3, "clcNAME3"); }
void TBaseOffpos::Set_clcNAME3(const QString &value) { SetFieldText(FFldclcNAME3, "clcNAME3", value, KeepEmpty); }
QString TBaseOffpos::Get_clcSTRASSE() const { return GetFieldText(FFldclcSTRASSE, "clcSTRASSE"); }
void TBaseOffpos::Set_clcSTRASSE(const QString &value)
{
    SetFieldText(FFldclcSTRASSE, "clcSTRASSE", value, KeepEmpty);
}
QString TBaseOffpos::Get_clcLAND() const { return GetFieldText(FFldclcLAND, "clcLAND"); }
void TBaseOffpos::Set_clcLAND(const QString &value) { SetFieldText(FFldclcLAND, "clcLAND", value, KeepEmpty); }
QString TBaseOffpos::Get_clcPLZ() const { return GetFieldText(FFldclcPLZ, "clcPLZ"); }
void TBaseOffpos::Set_clcPLZ(const QString &value) { SetFieldText(FFldclcPLZ, "clcPLZ", value, KeepEmpty); }
QString TBaseOffpos::Get_clcORT() const { return GetFieldText(FFldclcORT, "clcORT"); }
void TBaseOffpos::Set_clcORT(const QString &value) { SetFieldText(FFldclcORT, "clcORT", value, KeepEmpty); }
QString TBaseOffpos::Get_clcATRART() const { return GetFieldText(FFldclcATRART, "clcATRART"); }
void TBaseOffpos::Set_clcATRART(const QString &value) { SetFieldText(FFldclcATRART, "clcATRART", value, KeepEmpty); }
int TBaseOffpos::Get_clcSTATUS() const { return GetFieldInteger(FFldclcSTATUS, "clcSTATUS"); }
void TBaseOffpos::Set_clcSTATUS(int value) { SetFieldInteger(FFldclcSTATUS, "clcSTATUS", value, KeepEmpty); }

// ---- TBaseQOffpos -------------------------------------------------------------------------------

void TBaseQOffpos::CreateFields()
{
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"AUFTRAGLFDNR", &FFldAUFTRAGLFDNR},
        {"KUNDENLFDNR", &FFldKUNDENLFDNR},
        {"ART", &FFldART},
        {"BARRECHNUNG", &FFldBARRECHNUNG},
        {"AUFTRAGSWERT", &FFldAUFTRAGSWERT},
        {"OFFENERBETRAG", &FFldOFFENERBETRAG},
        {"RGDATUM", &FFldRGDATUM},
        {"DATUM", &FFldDATUM},
        {"WOCHE", &FFldWOCHE},
        {"MONAT", &FFldMONAT},
        {"JAHR", &FFldJAHR},
        {"QUARTAL", &FFldQUARTAL},
        {"BESTELLDATUM", &FFldBESTELLDATUM},
        {"ZAHLBARBIS", &FFldZAHLBARBIS},
        {"ZAHLUNGIN", &FFldZAHLUNGIN},
        {"FAELLIGAM", &FFldFAELLIGAM},
        {"SKONTOBIS", &FFldSKONTOBIS},
        {"SKONTO", &FFldSKONTO},
        {"SKONTOTAGE", &FFldSKONTOTAGE},
        {"SKONTOBETRAG", &FFldSKONTOBETRAG},
        {"MAHNGEBUEHR", &FFldMAHNGEBUEHR},
        {"MAHNZINSEN", &FFldMAHNZINSEN},
        {"MAHNZINSTAGE", &FFldMAHNZINSTAGE},
        {"MAHNZINSBETRAG", &FFldMAHNZINSBETRAG},
        {"MAHNZINSABDATUM", &FFldMAHNZINSABDATUM},
        {"GEZAHLT", &FFldGEZAHLT},
        {"GUTSCHRIFT", &FFldGUTSCHRIFT},
        {"MAHNSTUFE", &FFldMAHNSTUFE},
        {"LETZTEMAHNUNG", &FFldLETZTEMAHNUNG},
        {"MAHNDATUM1", &FFldMAHNDATUM1},
        {"MAHNDATUM2", &FFldMAHNDATUM2},
        {"MAHNDATUM3", &FFldMAHNDATUM3},
        {"MAHNDATUM4", &FFldMAHNDATUM4},
        {"MAHNDATUM5", &FFldMAHNDATUM5},
        {"UNEINBRINGLICH", &FFldUNEINBRINGLICH},
        {"BNKUEBERGAM", &FFldBNKUEBERGAM},
        {"FIBUAUSGEBUCHTAM", &FFldFIBUAUSGEBUCHTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"BEMERKUNG", &FFldBEMERKUNG},
        {"MARK", &FFldMARK},
        {"LASTSCHRIFTRETOUR", &FFldLASTSCHRIFTRETOUR},
    };
    CreateTableFields(QStringLiteral("TBaseQOffpos"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseQOffpos::Get_AUFTRAGLFDNR() const { return GetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR"); }
void TBaseQOffpos::Set_AUFTRAGLFDNR(int value)
{
    SetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR", value, NullIfEmpty);
}
int TBaseQOffpos::Get_KUNDENLFDNR() const { return GetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR"); }
void TBaseQOffpos::Set_KUNDENLFDNR(int value) { SetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR", value, NullIfEmpty); }
QString TBaseQOffpos::Get_ART() const { return GetFieldText(FFldART, "ART"); }
void TBaseQOffpos::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
bool TBaseQOffpos::Get_BARRECHNUNG() const { return GetFieldJN(FFldBARRECHNUNG, "BARRECHNUNG"); }
void TBaseQOffpos::Set_BARRECHNUNG(bool value) { SetFieldJN(FFldBARRECHNUNG, "BARRECHNUNG", value); }
TBcd TBaseQOffpos::Get_AUFTRAGSWERT() const { return GetFieldBcd(FFldAUFTRAGSWERT, "AUFTRAGSWERT"); }
void TBaseQOffpos::Set_AUFTRAGSWERT(const TBcd &value)
{
    SetFieldBcd(FFldAUFTRAGSWERT, "AUFTRAGSWERT", value, KeepEmpty);
}
TBcd TBaseQOffpos::Get_BCD_AUFTRAGSWERT() const { return GetFieldBcd(FFldAUFTRAGSWERT, "AUFTRAGSWERT"); }
void TBaseQOffpos::Set_BCD_AUFTRAGSWERT(const TBcd &value)
{
    SetFieldBcd(FFldAUFTRAGSWERT, "AUFTRAGSWERT", value, KeepEmpty);
}
TBcd TBaseQOffpos::Get_OFFENERBETRAG() const { return GetFieldBcd(FFldOFFENERBETRAG, "OFFENERBETRAG"); }
void TBaseQOffpos::Set_OFFENERBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldOFFENERBETRAG, "OFFENERBETRAG", value, KeepEmpty);
}
TBcd TBaseQOffpos::Get_BCD_OFFENERBETRAG() const { return GetFieldBcd(FFldOFFENERBETRAG, "OFFENERBETRAG"); }
void TBaseQOffpos::Set_BCD_OFFENERBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldOFFENERBETRAG, "OFFENERBETRAG", value, KeepEmpty);
}
QDateTime TBaseQOffpos::Get_RGDATUM() const { return GetFieldDateTime(FFldRGDATUM, "RGDATUM"); }
void TBaseQOffpos::Set_RGDATUM(const QDateTime &value) { SetFieldDateTime(FFldRGDATUM, "RGDATUM", value); }
QDateTime TBaseQOffpos::Get_DATUM() const { return GetFieldDateTime(FFldDATUM, "DATUM"); }
void TBaseQOffpos::Set_DATUM(const QDateTime &value) { SetFieldDateTime(FFldDATUM, "DATUM", value); }
int TBaseQOffpos::Get_WOCHE() const { return GetFieldInteger(FFldWOCHE, "WOCHE"); }
void TBaseQOffpos::Set_WOCHE(int value) { SetFieldInteger(FFldWOCHE, "WOCHE", value, KeepEmpty); }
int TBaseQOffpos::Get_MONAT() const { return GetFieldInteger(FFldMONAT, "MONAT"); }
void TBaseQOffpos::Set_MONAT(int value) { SetFieldInteger(FFldMONAT, "MONAT", value, KeepEmpty); }
int TBaseQOffpos::Get_JAHR() const { return GetFieldInteger(FFldJAHR, "JAHR"); }
void TBaseQOffpos::Set_JAHR(int value) { SetFieldInteger(FFldJAHR, "JAHR", value, KeepEmpty); }
int TBaseQOffpos::Get_QUARTAL() const { return GetFieldInteger(FFldQUARTAL, "QUARTAL"); }
void TBaseQOffpos::Set_QUARTAL(int value) { SetFieldInteger(FFldQUARTAL, "QUARTAL", value, KeepEmpty); }
QDateTime TBaseQOffpos::Get_BESTELLDATUM() const { return GetFieldDateTime(FFldBESTELLDATUM, "BESTELLDATUM"); }
void TBaseQOffpos::Set_BESTELLDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldBESTELLDATUM, "BESTELLDATUM", value);
}
QDateTime TBaseQOffpos::Get_ZAHLBARBIS() const { return GetFieldDateTime(FFldZAHLBARBIS, "ZAHLBARBIS"); }
void TBaseQOffpos::Set_ZAHLBARBIS(const QDateTime &value) { SetFieldDateTime(FFldZAHLBARBIS, "ZAHLBARBIS", value); }
int TBaseQOffpos::Get_ZAHLUNGIN() const { return GetFieldInteger(FFldZAHLUNGIN, "ZAHLUNGIN"); }
void TBaseQOffpos::Set_ZAHLUNGIN(int value) { SetFieldInteger(FFldZAHLUNGIN, "ZAHLUNGIN", value, KeepEmpty); }
QDateTime TBaseQOffpos::Get_FAELLIGAM() const { return GetFieldDateTime(FFldFAELLIGAM, "FAELLIGAM"); }
void TBaseQOffpos::Set_FAELLIGAM(const QDateTime &value) { SetFieldDateTime(FFldFAELLIGAM, "FAELLIGAM", value); }
QDateTime TBaseQOffpos::Get_SKONTOBIS() const { return GetFieldDateTime(FFldSKONTOBIS, "SKONTOBIS"); }
void TBaseQOffpos::Set_SKONTOBIS(const QDateTime &value) { SetFieldDateTime(FFldSKONTOBIS, "SKONTOBIS", value); }
TBcd TBaseQOffpos::Get_SKONTO() const { return GetFieldBcd(FFldSKONTO, "SKONTO"); }
void TBaseQOffpos::Set_SKONTO(const TBcd &value) { SetFieldBcd(FFldSKONTO, "SKONTO", value, KeepEmpty); }
TBcd TBaseQOffpos::Get_BCD_SKONTO() const { return GetFieldBcd(FFldSKONTO, "SKONTO"); }
void TBaseQOffpos::Set_BCD_SKONTO(const TBcd &value) { SetFieldBcd(FFldSKONTO, "SKONTO", value, KeepEmpty); }
int TBaseQOffpos::Get_SKONTOTAGE() const { return GetFieldInteger(FFldSKONTOTAGE, "SKONTOTAGE"); }
void TBaseQOffpos::Set_SKONTOTAGE(int value) { SetFieldInteger(FFldSKONTOTAGE, "SKONTOTAGE", value, KeepEmpty); }
TBcd TBaseQOffpos::Get_SKONTOBETRAG() const { return GetFieldBcd(FFldSKONTOBETRAG, "SKONTOBETRAG"); }
void TBaseQOffpos::Set_SKONTOBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldSKONTOBETRAG, "SKONTOBETRAG", value, KeepEmpty);
}
TBcd TBaseQOffpos::Get_BCD_SKONTOBETRAG() const { return GetFieldBcd(FFldSKONTOBETRAG, "SKONTOBETRAG"); }
void TBaseQOffpos::Set_BCD_SKONTOBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldSKONTOBETRAG, "SKONTOBETRAG", value, KeepEmpty);
}
TBcd TBaseQOffpos::Get_MAHNGEBUEHR() const { return GetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR"); }
void TBaseQOffpos::Set_MAHNGEBUEHR(const TBcd &value)
{
    SetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR", value, KeepEmpty);
}
TBcd TBaseQOffpos::Get_BCD_MAHNGEBUEHR() const { return GetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR"); }
void TBaseQOffpos::Set_BCD_MAHNGEBUEHR(const TBcd &value)
{
    SetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR", value, KeepEmpty);
}
TBcd TBaseQOffpos::Get_MAHNZINSEN() const { return GetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN"); }
void TBaseQOffpos::Set_MAHNZINSEN(const TBcd &value) { SetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN", value, KeepEmpty); }
TBcd TBaseQOffpos::Get_BCD_MAHNZINSEN() const { return GetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN"); }
void TBaseQOffpos::Set_BCD_MAHNZINSEN(const TBcd &value)
{
    SetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN", value, KeepEmpty);
}
int TBaseQOffpos::Get_MAHNZINSTAGE() const { return GetFieldInteger(FFldMAHNZINSTAGE, "MAHNZINSTAGE"); }
void TBaseQOffpos::Set_MAHNZINSTAGE(int value)
{
    SetFieldInteger(FFldMAHNZINSTAGE, "MAHNZINSTAGE", value, KeepEmpty);
}
TBcd TBaseQOffpos::Get_MAHNZINSBETRAG() const { return GetFieldBcd(FFldMAHNZINSBETRAG, "MAHNZINSBETRAG"); }
void TBaseQOffpos::Set_MAHNZINSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldMAHNZINSBETRAG, "MAHNZINSBETRAG", value, KeepEmpty);
}
TBcd TBaseQOffpos::Get_BCD_MAHNZINSBETRAG() const { return GetFieldBcd(FFldMAHNZINSBETRAG, "MAHNZINSBETRAG"); }
void TBaseQOffpos::Set_BCD_MAHNZINSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldMAHNZINSBETRAG, "MAHNZINSBETRAG", value, KeepEmpty);
}
QDateTime TBaseQOffpos::Get_MAHNZINSABDATUM() const
{
    return GetFieldDateTime(FFldMAHNZINSABDATUM, "MAHNZINSABDATUM");
}
void TBaseQOffpos::Set_MAHNZINSABDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldMAHNZINSABDATUM, "MAHNZINSABDATUM", value);
}
TBcd TBaseQOffpos::Get_GEZAHLT() const { return GetFieldBcd(FFldGEZAHLT, "GEZAHLT"); }
void TBaseQOffpos::Set_GEZAHLT(const TBcd &value) { SetFieldBcd(FFldGEZAHLT, "GEZAHLT", value, KeepEmpty); }
TBcd TBaseQOffpos::Get_BCD_GEZAHLT() const { return GetFieldBcd(FFldGEZAHLT, "GEZAHLT"); }
void TBaseQOffpos::Set_BCD_GEZAHLT(const TBcd &value) { SetFieldBcd(FFldGEZAHLT, "GEZAHLT", value, KeepEmpty); }
TBcd TBaseQOffpos::Get_GUTSCHRIFT() const { return GetFieldBcd(FFldGUTSCHRIFT, "GUTSCHRIFT"); }
void TBaseQOffpos::Set_GUTSCHRIFT(const TBcd &value) { SetFieldBcd(FFldGUTSCHRIFT, "GUTSCHRIFT", value, KeepEmpty); }
TBcd TBaseQOffpos::Get_BCD_GUTSCHRIFT() const { return GetFieldBcd(FFldGUTSCHRIFT, "GUTSCHRIFT"); }
void TBaseQOffpos::Set_BCD_GUTSCHRIFT(const TBcd &value)
{
    SetFieldBcd(FFldGUTSCHRIFT, "GUTSCHRIFT", value, KeepEmpty);
}
int TBaseQOffpos::Get_MAHNSTUFE() const { return GetFieldInteger(FFldMAHNSTUFE, "MAHNSTUFE"); }
void TBaseQOffpos::Set_MAHNSTUFE(int value) { SetFieldInteger(FFldMAHNSTUFE, "MAHNSTUFE", value, KeepEmpty); }
QDateTime TBaseQOffpos::Get_LETZTEMAHNUNG() const { return GetFieldDateTime(FFldLETZTEMAHNUNG, "LETZTEMAHNUNG"); }
void TBaseQOffpos::Set_LETZTEMAHNUNG(const QDateTime &value)
{
    SetFieldDateTime(FFldLETZTEMAHNUNG, "LETZTEMAHNUNG", value);
}
QDateTime TBaseQOffpos::Get_MAHNDATUM1() const { return GetFieldDateTime(FFldMAHNDATUM1, "MAHNDATUM1"); }
void TBaseQOffpos::Set_MAHNDATUM1(const QDateTime &value) { SetFieldDateTime(FFldMAHNDATUM1, "MAHNDATUM1", value); }
QDateTime TBaseQOffpos::Get_MAHNDATUM2() const { return GetFieldDateTime(FFldMAHNDATUM2, "MAHNDATUM2"); }
void TBaseQOffpos::Set_MAHNDATUM2(const QDateTime &value) { SetFieldDateTime(FFldMAHNDATUM2, "MAHNDATUM2", value); }
QDateTime TBaseQOffpos::Get_MAHNDATUM3() const { return GetFieldDateTime(FFldMAHNDATUM3, "MAHNDATUM3"); }
void TBaseQOffpos::Set_MAHNDATUM3(const QDateTime &value) { SetFieldDateTime(FFldMAHNDATUM3, "MAHNDATUM3", value); }
QDateTime TBaseQOffpos::Get_MAHNDATUM4() const { return GetFieldDateTime(FFldMAHNDATUM4, "MAHNDATUM4"); }
void TBaseQOffpos::Set_MAHNDATUM4(const QDateTime &value) { SetFieldDateTime(FFldMAHNDATUM4, "MAHNDATUM4", value); }
QDateTime TBaseQOffpos::Get_MAHNDATUM5() const { return GetFieldDateTime(FFldMAHNDATUM5, "MAHNDATUM5"); }
void TBaseQOffpos::Set_MAHNDATUM5(const QDateTime &value) { SetFieldDateTime(FFldMAHNDATUM5, "MAHNDATUM5", value); }
bool TBaseQOffpos::Get_UNEINBRINGLICH() const { return GetFieldJN(FFldUNEINBRINGLICH, "UNEINBRINGLICH"); }
void TBaseQOffpos::Set_UNEINBRINGLICH(bool value) { SetFieldJN(FFldUNEINBRINGLICH, "UNEINBRINGLICH", value); }
QDateTime TBaseQOffpos::Get_BNKUEBERGAM() const { return GetFieldDateTime(FFldBNKUEBERGAM, "BNKUEBERGAM"); }
void TBaseQOffpos::Set_BNKUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldBNKUEBERGAM, "BNKUEBERGAM", value);
}
QDateTime TBaseQOffpos::Get_FIBUAUSGEBUCHTAM() const
{
    return GetFieldDateTime(FFldFIBUAUSGEBUCHTAM, "FIBUAUSGEBUCHTAM");
}
void TBaseQOffpos::Set_FIBUAUSGEBUCHTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldFIBUAUSGEBUCHTAM, "FIBUAUSGEBUCHTAM", value);
}
QString TBaseQOffpos::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
void TBaseQOffpos::Set_BEMERKUNG(const QString &value) { SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty); }
bool TBaseQOffpos::Get_MARK() const { return GetFieldJN(FFldMARK, "MARK"); }
void TBaseQOffpos::Set_MARK(bool value) { SetFieldJN(FFldMARK, "MARK", value); }
bool TBaseQOffpos::Get_LASTSCHRIFTRETOUR() const { return GetFieldJN(FFldLASTSCHRIFTRETOUR, "LASTSCHRIFTRETOUR"); }
void TBaseQOffpos::Set_LASTSCHRIFTRETOUR(bool value)
{
    SetFieldJN(FFldLASTSCHRIFTRETOUR, "LASTSCHRIFTRETOUR", value);
}

// ---- TBaseMahnPara ------------------------------------------------------------------------------

void TBaseMahnPara::CreateFields()
{
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"MAHNTITEL", &FFldMAHNTITEL},
        {"MAHNTEXT", &FFldMAHNTEXT},
        {"MAHNGEBUEHR", &FFldMAHNGEBUEHR},
        {"MAHNZINSEN", &FFldMAHNZINSEN},
        {"ZAHLFRIST", &FFldZAHLFRIST},
        {"MINDESTBETRAG", &FFldMINDESTBETRAG},
        {"NR", &FFldNR},
    };
    CreateTableFields(QStringLiteral("TBaseMahnPara"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QString TBaseMahnPara::Get_MAHNTITEL() const { return GetFieldText(FFldMAHNTITEL, "MAHNTITEL"); }
void TBaseMahnPara::Set_MAHNTITEL(const QString &value)
{
    SetFieldText(FFldMAHNTITEL, "MAHNTITEL", value, KeepEmpty);
}
QString TBaseMahnPara::Get_MAHNTEXT() const { return GetFieldText(FFldMAHNTEXT, "MAHNTEXT"); }
void TBaseMahnPara::Set_MAHNTEXT(const QString &value) { SetFieldText(FFldMAHNTEXT, "MAHNTEXT", value, KeepEmpty); }
TBcd TBaseMahnPara::Get_MAHNGEBUEHR() const { return GetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR"); }
void TBaseMahnPara::Set_MAHNGEBUEHR(const TBcd &value)
{
    SetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR", value, KeepEmpty);
}
TBcd TBaseMahnPara::Get_BCD_MAHNGEBUEHR() const { return GetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR"); }
void TBaseMahnPara::Set_BCD_MAHNGEBUEHR(const TBcd &value)
{
    SetFieldBcd(FFldMAHNGEBUEHR, "MAHNGEBUEHR", value, KeepEmpty);
}
TBcd TBaseMahnPara::Get_MAHNZINSEN() const { return GetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN"); }
void TBaseMahnPara::Set_MAHNZINSEN(const TBcd &value) { SetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN", value, KeepEmpty); }
TBcd TBaseMahnPara::Get_BCD_MAHNZINSEN() const { return GetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN"); }
void TBaseMahnPara::Set_BCD_MAHNZINSEN(const TBcd &value)
{
    SetFieldBcd(FFldMAHNZINSEN, "MAHNZINSEN", value, KeepEmpty);
}
int TBaseMahnPara::Get_ZAHLFRIST() const { return GetFieldInteger(FFldZAHLFRIST, "ZAHLFRIST"); }
void TBaseMahnPara::Set_ZAHLFRIST(int value) { SetFieldInteger(FFldZAHLFRIST, "ZAHLFRIST", value, KeepEmpty); }
TBcd TBaseMahnPara::Get_MINDESTBETRAG() const { return GetFieldBcd(FFldMINDESTBETRAG, "MINDESTBETRAG"); }
void TBaseMahnPara::Set_MINDESTBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldMINDESTBETRAG, "MINDESTBETRAG", value, KeepEmpty);
}
TBcd TBaseMahnPara::Get_BCD_MINDESTBETRAG() const { return GetFieldBcd(FFldMINDESTBETRAG, "MINDESTBETRAG"); }
void TBaseMahnPara::Set_BCD_MINDESTBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldMINDESTBETRAG, "MINDESTBETRAG", value, KeepEmpty);
}
int TBaseMahnPara::Get_NR() const { return GetFieldInteger(FFldNR, "NR"); }
void TBaseMahnPara::Set_NR(int value) { SetFieldInteger(FFldNR, "NR", value, KeepEmpty); }

// ---- TBaseUmsatz --------------------------------------------------------------------------------

void TBaseUmsatz::CreateFields()
{
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"AUFTRAGLFDNR", &FFldAUFTRAGLFDNR},
        {"ZAHLNR", &FFldZAHLNR},
        {"ZAHLBETRAG", &FFldZAHLBETRAG},
        {"ZAHLDATUM", &FFldZAHLDATUM},
        {"ZAHLMONAT", &FFldZAHLMONAT},
        {"ZAHLJAHR", &FFldZAHLJAHR},
        {"BELEG", &FFldBELEG},
        {"ERLOESKTO", &FFldERLOESKTO},
        {"GELDKTO", &FFldGELDKTO},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"KUNDENLFDNR", &FFldKUNDENLFDNR},
        {"ART", &FFldART},
        {"ZAHLWOCHE", &FFldZAHLWOCHE},
        {"ZAHLQUARTAL", &FFldZAHLQUARTAL},
        {"ATRLFDNR", &FFldATRLFDNR},
        {"ATRAUFTRAGNR", &FFldATRAUFTRAGNR},
        {"ATRKUNDENNR", &FFldATRKUNDENNR},
        {"ATRKUNDENLFDNR", &FFldATRKUNDENLFDNR},
        {"ATRLFDNRZWEITADRESSE", &FFldATRLFDNRZWEITADRESSE},
        {"ATRVERTRETERLFDNR", &FFldATRVERTRETERLFDNR},
        {"ATRFUSSTEXT", &FFldATRFUSSTEXT},
        {"ATRKOPFTEXT", &FFldATRKOPFTEXT},
        {"ATRGEWICHT", &FFldATRGEWICHT},
        {"ATRPROVISIONSBETRAG", &FFldATRPROVISIONSBETRAG},
        {"ATRFIBUUEBERGAM", &FFldATRFIBUUEBERGAM},
        {"ATRBNKUEBERGAM", &FFldATRBNKUEBERGAM},
        {"ATRSTORNIERTAM", &FFldATRSTORNIERTAM},
        {"ATRRABATT", &FFldATRRABATT},
        {"ATRSKONTO", &FFldATRSKONTO},
        {"ATRERTRAG", &FFldATRERTRAG},
        {"ATRENDBETRAG2NETTO", &FFldATRENDBETRAG2NETTO},
        {"ATRENDBETRAG1NETTO", &FFldATRENDBETRAG1NETTO},
        {"ATRENDBETRAG", &FFldATRENDBETRAG},
        {"ATRSTEUER2", &FFldATRSTEUER2},
        {"ATRSTEUER1", &FFldATRSTEUER1},
        {"ATRRABATTGESAMT", &FFldATRRABATTGESAMT},
        {"ATRGEAENDERTAM", &FFldATRGEAENDERTAM},
        {"ATRVORLAGEAM", &FFldATRVORLAGEAM},
        {"ATRLIEFERTERMIN", &FFldATRLIEFERTERMIN},
        {"ATRVALUTA", &FFldATRVALUTA},
        {"ATRLSDATUM", &FFldATRLSDATUM},
        {"ATRABDATUM", &FFldATRABDATUM},
        {"ATRRGDATUM", &FFldATRRGDATUM},
        {"ATRDATUM", &FFldATRDATUM},
        {"ATRFREIFELD5", &FFldATRFREIFELD5},
        {"ATRFREIFELD3", &FFldATRFREIFELD3},
        {"ATRFREIFELD2", &FFldATRFREIFELD2},
        {"ATRFREIFELD1", &FFldATRFREIFELD1},
        {"ATRSKONTOTAGE", &FFldATRSKONTOTAGE},
        {"ATRZAHLUNGIN", &FFldATRZAHLUNGIN},
        {"ATRJAHR", &FFldATRJAHR},
        {"ATRMONAT", &FFldATRMONAT},
        {"ATRWOCHE", &FFldATRWOCHE},
        {"ATRATRTYP6", &FFldATRATRTYP6},
        {"ATRATRTYP5", &FFldATRATRTYP5},
        {"ATRATRTYP4", &FFldATRATRTYP4},
        {"ATRATRTYP3", &FFldATRATRTYP3},
        {"ATRATRTYP2", &FFldATRATRTYP2},
        {"ATRATRTYP1", &FFldATRATRTYP1},
        {"ATRPROVISIONBEZAHLT", &FFldATRPROVISIONBEZAHLT},
        {"ATRPROVISIONFEST", &FFldATRPROVISIONFEST},
        {"ATRPROVISIONSBASIS", &FFldATRPROVISIONSBASIS},
        {"ATRFIBUUEBERGVON", &FFldATRFIBUUEBERGVON},
        {"ATRBNKUEBERGVON", &FFldATRBNKUEBERGVON},
        {"ATRALSBEZAHLTGEBUCHT", &FFldATRALSBEZAHLTGEBUCHT},
        {"ATROPANGELEGT", &FFldATROPANGELEGT},
        {"ATRGEBUCHT", &FFldATRGEBUCHT},
        {"ATRPREISGRUPPE", &FFldATRPREISGRUPPE},
        {"ATRSTEUERINKL", &FFldATRSTEUERINKL},
        {"ATRGEAENDERTVON", &FFldATRGEAENDERTVON},
        {"ATRERLEDIGT", &FFldATRERLEDIGT},
        {"ATRSAMMELRECHNUNG", &FFldATRSAMMELRECHNUNG},
        {"ATRAUFTRAGART", &FFldATRAUFTRAGART},
        {"ATRBEMERKUNG", &FFldATRBEMERKUNG},
        {"ATRVORNAME", &FFldATRVORNAME},
        {"ATRNAME", &FFldATRNAME},
        {"ATRNAME2", &FFldATRNAME2},
        {"ATRNAME3", &FFldATRNAME3},
        {"ATRSTRASSE", &FFldATRSTRASSE},
        {"ATRLAND", &FFldATRLAND},
        {"ATRPLZ", &FFldATRPLZ},
        {"ATRORT", &FFldATRORT},
        {"ATRANDATUM", &FFldATRANDATUM},
        {"ATRGEHOERTZU", &FFldATRGEHOERTZU},
        {"ATRURSPRUNGLFDNR", &FFldATRURSPRUNGLFDNR},
        {"ATRFORTGEFUEHRTLFDNR", &FFldATRFORTGEFUEHRTLFDNR},
        {"ATRVERTRETERNR", &FFldATRVERTRETERNR},
        {"ATRZAHLWEISE", &FFldATRZAHLWEISE},
        {"ATRLIEFERART", &FFldATRLIEFERART},
        {"ATRART", &FFldATRART},
        {"ATRENDBETRAGSKONTIERBAR", &FFldATRENDBETRAGSKONTIERBAR},
        {"ATRRESERVIERT", &FFldATRRESERVIERT},
        {"ATRBESTELLDATUM", &FFldATRBESTELLDATUM},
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
        {"ADRAUSTRITT", &FFldADRAUSTRITT},
        {"ADRFIXUM", &FFldADRFIXUM},
        {"ADRGEBIET", &FFldADRGEBIET},
        {"ADRSTEUERAUSWEISEN", &FFldADRSTEUERAUSWEISEN},
        {"ADRPROVISIONSBASIS", &FFldADRPROVISIONSBASIS},
        {"ADRABRECHNUNGSART", &FFldADRABRECHNUNGSART},
        {"ADREIGENEKDNR", &FFldADREIGENEKDNR},
        {"ADRMINDESTBESTELLWERT", &FFldADRMINDESTBESTELLWERT},
        {"ADRMINDERMENGENZUSCHLAG", &FFldADRMINDERMENGENZUSCHLAG},
        {"ADRBIC", &FFldADRBIC},
        {"ADRIBAN", &FFldADRIBAN},
    };
    CreateTableFields(QStringLiteral("TBaseUmsatz"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseUmsatz::Get_AUFTRAGLFDNR() const { return GetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR"); }
void TBaseUmsatz::Set_AUFTRAGLFDNR(int value)
{
    SetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR", value, NullIfEmpty);
}
int TBaseUmsatz::Get_ZAHLNR() const { return GetFieldInteger(FFldZAHLNR, "ZAHLNR"); }
void TBaseUmsatz::Set_ZAHLNR(int value) { SetFieldInteger(FFldZAHLNR, "ZAHLNR", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_ZAHLBETRAG() const { return GetFieldBcd(FFldZAHLBETRAG, "ZAHLBETRAG"); }
void TBaseUmsatz::Set_ZAHLBETRAG(const TBcd &value) { SetFieldBcd(FFldZAHLBETRAG, "ZAHLBETRAG", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_BCD_ZAHLBETRAG() const { return GetFieldBcd(FFldZAHLBETRAG, "ZAHLBETRAG"); }
void TBaseUmsatz::Set_BCD_ZAHLBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldZAHLBETRAG, "ZAHLBETRAG", value, KeepEmpty);
}
QDateTime TBaseUmsatz::Get_ZAHLDATUM() const { return GetFieldDateTime(FFldZAHLDATUM, "ZAHLDATUM"); }
void TBaseUmsatz::Set_ZAHLDATUM(const QDateTime &value) { SetFieldDateTime(FFldZAHLDATUM, "ZAHLDATUM", value); }
int TBaseUmsatz::Get_ZAHLMONAT() const { return GetFieldInteger(FFldZAHLMONAT, "ZAHLMONAT"); }
void TBaseUmsatz::Set_ZAHLMONAT(int value) { SetFieldInteger(FFldZAHLMONAT, "ZAHLMONAT", value, KeepEmpty); }
int TBaseUmsatz::Get_ZAHLJAHR() const { return GetFieldInteger(FFldZAHLJAHR, "ZAHLJAHR"); }
void TBaseUmsatz::Set_ZAHLJAHR(int value) { SetFieldInteger(FFldZAHLJAHR, "ZAHLJAHR", value, KeepEmpty); }
QString TBaseUmsatz::Get_BELEG() const { return GetFieldText(FFldBELEG, "BELEG"); }
void TBaseUmsatz::Set_BELEG(const QString &value) { SetFieldText(FFldBELEG, "BELEG", value, KeepEmpty); }
QString TBaseUmsatz::Get_ERLOESKTO() const { return GetFieldText(FFldERLOESKTO, "ERLOESKTO"); }
void TBaseUmsatz::Set_ERLOESKTO(const QString &value) { SetFieldText(FFldERLOESKTO, "ERLOESKTO", value, KeepEmpty); }
QString TBaseUmsatz::Get_GELDKTO() const { return GetFieldText(FFldGELDKTO, "GELDKTO"); }
void TBaseUmsatz::Set_GELDKTO(const QString &value) { SetFieldText(FFldGELDKTO, "GELDKTO", value, KeepEmpty); }
int TBaseUmsatz::Get_KUNDENLFDNR() const { return GetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR"); }
void TBaseUmsatz::Set_KUNDENLFDNR(int value) { SetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR", value, NullIfEmpty); }
QString TBaseUmsatz::Get_ART() const { return GetFieldText(FFldART, "ART"); }
void TBaseUmsatz::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
int TBaseUmsatz::Get_ZAHLWOCHE() const { return GetFieldInteger(FFldZAHLWOCHE, "ZAHLWOCHE"); }
void TBaseUmsatz::Set_ZAHLWOCHE(int value) { SetFieldInteger(FFldZAHLWOCHE, "ZAHLWOCHE", value, KeepEmpty); }
int TBaseUmsatz::Get_ZAHLQUARTAL() const { return GetFieldInteger(FFldZAHLQUARTAL, "ZAHLQUARTAL"); }
void TBaseUmsatz::Set_ZAHLQUARTAL(int value) { SetFieldInteger(FFldZAHLQUARTAL, "ZAHLQUARTAL", value, KeepEmpty); }
int TBaseUmsatz::Get_ATRLFDNR() const { return GetFieldInteger(FFldATRLFDNR, "ATRLFDNR"); }
void TBaseUmsatz::Set_ATRLFDNR(int value) { SetFieldInteger(FFldATRLFDNR, "ATRLFDNR", value, KeepEmpty); }
QString TBaseUmsatz::Get_ATRAUFTRAGNR() const { return GetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR"); }
void TBaseUmsatz::Set_ATRAUFTRAGNR(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRKUNDENNR() const { return GetFieldText(FFldATRKUNDENNR, "ATRKUNDENNR"); }
void TBaseUmsatz::Set_ATRKUNDENNR(const QString &value)
{
    SetFieldText(FFldATRKUNDENNR, "ATRKUNDENNR", value, KeepEmpty);
}
int TBaseUmsatz::Get_ATRKUNDENLFDNR() const { return GetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR"); }
void TBaseUmsatz::Set_ATRKUNDENLFDNR(int value)
{
    SetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR", value, NullIfEmpty);
}
int TBaseUmsatz::Get_ATRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldATRLFDNRZWEITADRESSE, "ATRLFDNRZWEITADRESSE");
}
void TBaseUmsatz::Set_ATRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldATRLFDNRZWEITADRESSE, "ATRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
int TBaseUmsatz::Get_ATRVERTRETERLFDNR() const { return GetFieldInteger(FFldATRVERTRETERLFDNR, "ATRVERTRETERLFDNR"); }
void TBaseUmsatz::Set_ATRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldATRVERTRETERLFDNR, "ATRVERTRETERLFDNR", value, NullIfEmpty);
}
QString TBaseUmsatz::Get_ATRFUSSTEXT() const { return GetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT"); }
void TBaseUmsatz::Set_ATRFUSSTEXT(const QString &value)
{
    SetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRKOPFTEXT() const { return GetFieldText(FFldATRKOPFTEXT, "ATRKOPFTEXT"); }
void TBaseUmsatz::Set_ATRKOPFTEXT(const QString &value)
{
    SetFieldText(FFldATRKOPFTEXT, "ATRKOPFTEXT", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ATRGEWICHT() const { return GetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT"); }
void TBaseUmsatz::Set_ATRGEWICHT(const TBcd &value) { SetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_BCD_ATRGEWICHT() const { return GetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT"); }
void TBaseUmsatz::Set_BCD_ATRGEWICHT(const TBcd &value)
{
    SetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ATRPROVISIONSBETRAG() const
{
    return GetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG");
}
void TBaseUmsatz::Set_ATRPROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ATRPROVISIONSBETRAG() const
{
    return GetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG");
}
void TBaseUmsatz::Set_BCD_ATRPROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG", value, KeepEmpty);
}
QDateTime TBaseUmsatz::Get_ATRFIBUUEBERGAM() const
{
    return GetFieldDateTime(FFldATRFIBUUEBERGAM, "ATRFIBUUEBERGAM");
}
void TBaseUmsatz::Set_ATRFIBUUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRFIBUUEBERGAM, "ATRFIBUUEBERGAM", value);
}
QDateTime TBaseUmsatz::Get_ATRBNKUEBERGAM() const { return GetFieldDateTime(FFldATRBNKUEBERGAM, "ATRBNKUEBERGAM"); }
void TBaseUmsatz::Set_ATRBNKUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRBNKUEBERGAM, "ATRBNKUEBERGAM", value);
}
QDateTime TBaseUmsatz::Get_ATRSTORNIERTAM() const { return GetFieldDateTime(FFldATRSTORNIERTAM, "ATRSTORNIERTAM"); }
void TBaseUmsatz::Set_ATRSTORNIERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRSTORNIERTAM, "ATRSTORNIERTAM", value);
}
TBcd TBaseUmsatz::Get_ATRRABATT() const { return GetFieldBcd(FFldATRRABATT, "ATRRABATT"); }
void TBaseUmsatz::Set_ATRRABATT(const TBcd &value) { SetFieldBcd(FFldATRRABATT, "ATRRABATT", value, NullIfEmpty); }
TBcd TBaseUmsatz::Get_BCD_ATRRABATT() const { return GetFieldBcd(FFldATRRABATT, "ATRRABATT"); }
void TBaseUmsatz::Set_BCD_ATRRABATT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATT, "ATRRABATT", value, NullIfEmpty);
}
TBcd TBaseUmsatz::Get_ATRSKONTO() const { return GetFieldBcd(FFldATRSKONTO, "ATRSKONTO"); }
void TBaseUmsatz::Set_ATRSKONTO(const TBcd &value) { SetFieldBcd(FFldATRSKONTO, "ATRSKONTO", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_BCD_ATRSKONTO() const { return GetFieldBcd(FFldATRSKONTO, "ATRSKONTO"); }
void TBaseUmsatz::Set_BCD_ATRSKONTO(const TBcd &value) { SetFieldBcd(FFldATRSKONTO, "ATRSKONTO", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_ATRERTRAG() const { return GetFieldBcd(FFldATRERTRAG, "ATRERTRAG"); }
void TBaseUmsatz::Set_ATRERTRAG(const TBcd &value) { SetFieldBcd(FFldATRERTRAG, "ATRERTRAG", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_BCD_ATRERTRAG() const { return GetFieldBcd(FFldATRERTRAG, "ATRERTRAG"); }
void TBaseUmsatz::Set_BCD_ATRERTRAG(const TBcd &value) { SetFieldBcd(FFldATRERTRAG, "ATRERTRAG", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_ATRENDBETRAG2NETTO() const { return GetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO"); }
void TBaseUmsatz::Set_ATRENDBETRAG2NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ATRENDBETRAG2NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO");
}
void TBaseUmsatz::Set_BCD_ATRENDBETRAG2NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ATRENDBETRAG1NETTO() const { return GetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO"); }
void TBaseUmsatz::Set_ATRENDBETRAG1NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ATRENDBETRAG1NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO");
}
void TBaseUmsatz::Set_BCD_ATRENDBETRAG1NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ATRENDBETRAG() const { return GetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG"); }
void TBaseUmsatz::Set_ATRENDBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ATRENDBETRAG() const { return GetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG"); }
void TBaseUmsatz::Set_BCD_ATRENDBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ATRSTEUER2() const { return GetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2"); }
void TBaseUmsatz::Set_ATRSTEUER2(const TBcd &value) { SetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_BCD_ATRSTEUER2() const { return GetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2"); }
void TBaseUmsatz::Set_BCD_ATRSTEUER2(const TBcd &value)
{
    SetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ATRSTEUER1() const { return GetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1"); }
void TBaseUmsatz::Set_ATRSTEUER1(const TBcd &value) { SetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_BCD_ATRSTEUER1() const { return GetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1"); }
void TBaseUmsatz::Set_BCD_ATRSTEUER1(const TBcd &value)
{
    SetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ATRRABATTGESAMT() const { return GetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT"); }
void TBaseUmsatz::Set_ATRRABATTGESAMT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ATRRABATTGESAMT() const { return GetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT"); }
void TBaseUmsatz::Set_BCD_ATRRABATTGESAMT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT", value, KeepEmpty);
}
QDateTime TBaseUmsatz::Get_ATRGEAENDERTAM() const { return GetFieldDateTime(FFldATRGEAENDERTAM, "ATRGEAENDERTAM"); }
void TBaseUmsatz::Set_ATRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRGEAENDERTAM, "ATRGEAENDERTAM", value);
}
QDateTime TBaseUmsatz::Get_ATRVORLAGEAM() const { return GetFieldDateTime(FFldATRVORLAGEAM, "ATRVORLAGEAM"); }
void TBaseUmsatz::Set_ATRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRVORLAGEAM, "ATRVORLAGEAM", value);
}
QDateTime TBaseUmsatz::Get_ATRLIEFERTERMIN() const
{
    return GetFieldDateTime(FFldATRLIEFERTERMIN, "ATRLIEFERTERMIN");
}
void TBaseUmsatz::Set_ATRLIEFERTERMIN(const QDateTime &value)
{
    SetFieldDateTime(FFldATRLIEFERTERMIN, "ATRLIEFERTERMIN", value);
}
QDateTime TBaseUmsatz::Get_ATRVALUTA() const { return GetFieldDateTime(FFldATRVALUTA, "ATRVALUTA"); }
void TBaseUmsatz::Set_ATRVALUTA(const QDateTime &value) { SetFieldDateTime(FFldATRVALUTA, "ATRVALUTA", value); }
QDateTime TBaseUmsatz::Get_ATRLSDATUM() const { return GetFieldDateTime(FFldATRLSDATUM, "ATRLSDATUM"); }
void TBaseUmsatz::Set_ATRLSDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRLSDATUM, "ATRLSDATUM", value); }
QDateTime TBaseUmsatz::Get_ATRABDATUM() const { return GetFieldDateTime(FFldATRABDATUM, "ATRABDATUM"); }
void TBaseUmsatz::Set_ATRABDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRABDATUM, "ATRABDATUM", value); }
QDateTime TBaseUmsatz::Get_ATRRGDATUM() const { return GetFieldDateTime(FFldATRRGDATUM, "ATRRGDATUM"); }
void TBaseUmsatz::Set_ATRRGDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRRGDATUM, "ATRRGDATUM", value); }
QDateTime TBaseUmsatz::Get_ATRDATUM() const { return GetFieldDateTime(FFldATRDATUM, "ATRDATUM"); }
void TBaseUmsatz::Set_ATRDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRDATUM, "ATRDATUM", value); }
QString TBaseUmsatz::Get_ATRFREIFELD5() const { return GetFieldText(FFldATRFREIFELD5, "ATRFREIFELD5"); }
void TBaseUmsatz::Set_ATRFREIFELD5(const QString &value)
{
    SetFieldText(FFldATRFREIFELD5, "ATRFREIFELD5", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRFREIFELD3() const { return GetFieldText(FFldATRFREIFELD3, "ATRFREIFELD3"); }
void TBaseUmsatz::Set_ATRFREIFELD3(const QString &value)
{
    SetFieldText(FFldATRFREIFELD3, "ATRFREIFELD3", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRFREIFELD2() const { return GetFieldText(FFldATRFREIFELD2, "ATRFREIFELD2"); }
void TBaseUmsatz::Set_ATRFREIFELD2(const QString &value)
{
    SetFieldText(FFldATRFREIFELD2, "ATRFREIFELD2", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRFREIFELD1() const { return GetFieldText(FFldATRFREIFELD1, "ATRFREIFELD1"); }
void TBaseUmsatz::Set_ATRFREIFELD1(const QString &value)
{
    SetFieldText(FFldATRFREIFELD1, "ATRFREIFELD1", value, KeepEmpty);
}
int TBaseUmsatz::Get_ATRSKONTOTAGE() const { return GetFieldInteger(FFldATRSKONTOTAGE, "ATRSKONTOTAGE"); }
void TBaseUmsatz::Set_ATRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldATRSKONTOTAGE, "ATRSKONTOTAGE", value, KeepEmpty);
}
int TBaseUmsatz::Get_ATRZAHLUNGIN() const { return GetFieldInteger(FFldATRZAHLUNGIN, "ATRZAHLUNGIN"); }
void TBaseUmsatz::Set_ATRZAHLUNGIN(int value) { SetFieldInteger(FFldATRZAHLUNGIN, "ATRZAHLUNGIN", value, KeepEmpty); }
int TBaseUmsatz::Get_ATRJAHR() const { return GetFieldInteger(FFldATRJAHR, "ATRJAHR"); }
void TBaseUmsatz::Set_ATRJAHR(int value) { SetFieldInteger(FFldATRJAHR, "ATRJAHR", value, KeepEmpty); }
int TBaseUmsatz::Get_ATRMONAT() const { return GetFieldInteger(FFldATRMONAT, "ATRMONAT"); }
void TBaseUmsatz::Set_ATRMONAT(int value) { SetFieldInteger(FFldATRMONAT, "ATRMONAT", value, KeepEmpty); }
int TBaseUmsatz::Get_ATRWOCHE() const { return GetFieldInteger(FFldATRWOCHE, "ATRWOCHE"); }
void TBaseUmsatz::Set_ATRWOCHE(int value) { SetFieldInteger(FFldATRWOCHE, "ATRWOCHE", value, KeepEmpty); }
bool TBaseUmsatz::Get_ATRATRTYP6() const { return GetFieldJN(FFldATRATRTYP6, "ATRATRTYP6"); }
void TBaseUmsatz::Set_ATRATRTYP6(bool value) { SetFieldJN(FFldATRATRTYP6, "ATRATRTYP6", value); }
bool TBaseUmsatz::Get_ATRATRTYP5() const { return GetFieldJN(FFldATRATRTYP5, "ATRATRTYP5"); }
void TBaseUmsatz::Set_ATRATRTYP5(bool value) { SetFieldJN(FFldATRATRTYP5, "ATRATRTYP5", value); }
bool TBaseUmsatz::Get_ATRATRTYP4() const { return GetFieldJN(FFldATRATRTYP4, "ATRATRTYP4"); }
void TBaseUmsatz::Set_ATRATRTYP4(bool value) { SetFieldJN(FFldATRATRTYP4, "ATRATRTYP4", value); }
bool TBaseUmsatz::Get_ATRATRTYP3() const { return GetFieldJN(FFldATRATRTYP3, "ATRATRTYP3"); }
void TBaseUmsatz::Set_ATRATRTYP3(bool value) { SetFieldJN(FFldATRATRTYP3, "ATRATRTYP3", value); }
bool TBaseUmsatz::Get_ATRATRTYP2() const { return GetFieldJN(FFldATRATRTYP2, "ATRATRTYP2"); }
void TBaseUmsatz::Set_ATRATRTYP2(bool value) { SetFieldJN(FFldATRATRTYP2, "ATRATRTYP2", value); }
bool TBaseUmsatz::Get_ATRATRTYP1() const { return GetFieldJN(FFldATRATRTYP1, "ATRATRTYP1"); }
void TBaseUmsatz::Set_ATRATRTYP1(bool value) { SetFieldJN(FFldATRATRTYP1, "ATRATRTYP1", value); }
bool TBaseUmsatz::Get_ATRPROVISIONBEZAHLT() const
{
    return GetFieldJN(FFldATRPROVISIONBEZAHLT, "ATRPROVISIONBEZAHLT");
}
void TBaseUmsatz::Set_ATRPROVISIONBEZAHLT(bool value)
{
    SetFieldJN(FFldATRPROVISIONBEZAHLT, "ATRPROVISIONBEZAHLT", value);
}
bool TBaseUmsatz::Get_ATRPROVISIONFEST() const { return GetFieldJN(FFldATRPROVISIONFEST, "ATRPROVISIONFEST"); }
void TBaseUmsatz::Set_ATRPROVISIONFEST(bool value) { SetFieldJN(FFldATRPROVISIONFEST, "ATRPROVISIONFEST", value); }
QString TBaseUmsatz::Get_ATRPROVISIONSBASIS() const
{
    return GetFieldText(FFldATRPROVISIONSBASIS, "ATRPROVISIONSBASIS");
}
void TBaseUmsatz::Set_ATRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldATRPROVISIONSBASIS, "ATRPROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRFIBUUEBERGVON() const { return GetFieldText(FFldATRFIBUUEBERGVON, "ATRFIBUUEBERGVON"); }
void TBaseUmsatz::Set_ATRFIBUUEBERGVON(const QString &value)
{
    SetFieldText(FFldATRFIBUUEBERGVON, "ATRFIBUUEBERGVON", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRBNKUEBERGVON() const { return GetFieldText(FFldATRBNKUEBERGVON, "ATRBNKUEBERGVON"); }
void TBaseUmsatz::Set_ATRBNKUEBERGVON(const QString &value)
{
    SetFieldText(FFldATRBNKUEBERGVON, "ATRBNKUEBERGVON", value, KeepEmpty);
}
bool TBaseUmsatz::Get_ATRALSBEZAHLTGEBUCHT() const
{
    return GetFieldJN(FFldATRALSBEZAHLTGEBUCHT, "ATRALSBEZAHLTGEBUCHT");
}
void TBaseUmsatz::Set_ATRALSBEZAHLTGEBUCHT(bool value)
{
    SetFieldJN(FFldATRALSBEZAHLTGEBUCHT, "ATRALSBEZAHLTGEBUCHT", value);
}
bool TBaseUmsatz::Get_ATROPANGELEGT() const { return GetFieldJN(FFldATROPANGELEGT, "ATROPANGELEGT"); }
void TBaseUmsatz::Set_ATROPANGELEGT(bool value) { SetFieldJN(FFldATROPANGELEGT, "ATROPANGELEGT", value); }
bool TBaseUmsatz::Get_ATRGEBUCHT() const { return GetFieldJN(FFldATRGEBUCHT, "ATRGEBUCHT"); }
void TBaseUmsatz::Set_ATRGEBUCHT(bool value) { SetFieldJN(FFldATRGEBUCHT, "ATRGEBUCHT", value); }
QString TBaseUmsatz::Get_ATRPREISGRUPPE() const { return GetFieldText(FFldATRPREISGRUPPE, "ATRPREISGRUPPE"); }
void TBaseUmsatz::Set_ATRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldATRPREISGRUPPE, "ATRPREISGRUPPE", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRSTEUERINKL() const { return GetFieldText(FFldATRSTEUERINKL, "ATRSTEUERINKL"); }
void TBaseUmsatz::Set_ATRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldATRSTEUERINKL, "ATRSTEUERINKL", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRGEAENDERTVON() const { return GetFieldText(FFldATRGEAENDERTVON, "ATRGEAENDERTVON"); }
void TBaseUmsatz::Set_ATRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldATRGEAENDERTVON, "ATRGEAENDERTVON", value, KeepEmpty);
}
bool TBaseUmsatz::Get_ATRERLEDIGT() const { return GetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT"); }
void TBaseUmsatz::Set_ATRERLEDIGT(bool value) { SetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT", value); }
bool TBaseUmsatz::Get_ATRSAMMELRECHNUNG() const { return GetFieldJN(FFldATRSAMMELRECHNUNG, "ATRSAMMELRECHNUNG"); }
void TBaseUmsatz::Set_ATRSAMMELRECHNUNG(bool value) { SetFieldJN(FFldATRSAMMELRECHNUNG, "ATRSAMMELRECHNUNG", value); }
int TBaseUmsatz::Get_ATRAUFTRAGART() const { return GetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART"); }
void TBaseUmsatz::Set_ATRAUFTRAGART(int value)
{
    SetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRBEMERKUNG() const { return GetFieldText(FFldATRBEMERKUNG, "ATRBEMERKUNG"); }
void TBaseUmsatz::Set_ATRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldATRBEMERKUNG, "ATRBEMERKUNG", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRVORNAME() const { return GetFieldText(FFldATRVORNAME, "ATRVORNAME"); }
void TBaseUmsatz::Set_ATRVORNAME(const QString &value)
{
    SetFieldText(FFldATRVORNAME, "ATRVORNAME", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRNAME() const { return GetFieldText(FFldATRNAME, "ATRNAME"); }
void TBaseUmsatz::Set_ATRNAME(const QString &value) { SetFieldText(FFldATRNAME, "ATRNAME", value, KeepEmpty); }
QString TBaseUmsatz::Get_ATRNAME2() const { return GetFieldText(FFldATRNAME2, "ATRNAME2"); }
void TBaseUmsatz::Set_ATRNAME2(const QString &value) { SetFieldText(FFldATRNAME2, "ATRNAME2", value, KeepEmpty); }
QString TBaseUmsatz::Get_ATRNAME3() const { return GetFieldText(FFldATRNAME3, "ATRNAME3"); }
void TBaseUmsatz::Set_ATRNAME3(const QString &value) { SetFieldText(FFldATRNAME3, "ATRNAME3", value, KeepEmpty); }
QString TBaseUmsatz::Get_ATRSTRASSE() const { return GetFieldText(FFldATRSTRASSE, "ATRSTRASSE"); }
void TBaseUmsatz::Set_ATRSTRASSE(const QString &value)
{
    SetFieldText(FFldATRSTRASSE, "ATRSTRASSE", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRLAND() const { return GetFieldText(FFldATRLAND, "ATRLAND"); }
void TBaseUmsatz::Set_ATRLAND(const QString &value) { SetFieldText(FFldATRLAND, "ATRLAND", value, KeepEmpty); }
QString TBaseUmsatz::Get_ATRPLZ() const { return GetFieldText(FFldATRPLZ, "ATRPLZ"); }
void TBaseUmsatz::Set_ATRPLZ(const QString &value) { SetFieldText(FFldATRPLZ, "ATRPLZ", value, KeepEmpty); }
QString TBaseUmsatz::Get_ATRORT() const { return GetFieldText(FFldATRORT, "ATRORT"); }
void TBaseUmsatz::Set_ATRORT(const QString &value) { SetFieldText(FFldATRORT, "ATRORT", value, KeepEmpty); }
QDateTime TBaseUmsatz::Get_ATRANDATUM() const { return GetFieldDateTime(FFldATRANDATUM, "ATRANDATUM"); }
void TBaseUmsatz::Set_ATRANDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRANDATUM, "ATRANDATUM", value); }
int TBaseUmsatz::Get_ATRGEHOERTZU() const { return GetFieldInteger(FFldATRGEHOERTZU, "ATRGEHOERTZU"); }
void TBaseUmsatz::Set_ATRGEHOERTZU(int value)
{
    SetFieldInteger(FFldATRGEHOERTZU, "ATRGEHOERTZU", value, NullIfEmpty);
}
int TBaseUmsatz::Get_ATRURSPRUNGLFDNR() const { return GetFieldInteger(FFldATRURSPRUNGLFDNR, "ATRURSPRUNGLFDNR"); }
void TBaseUmsatz::Set_ATRURSPRUNGLFDNR(int value)
{
    SetFieldInteger(FFldATRURSPRUNGLFDNR, "ATRURSPRUNGLFDNR", value, NullIfEmpty);
}
int TBaseUmsatz::Get_ATRFORTGEFUEHRTLFDNR() const
{
    return GetFieldInteger(FFldATRFORTGEFUEHRTLFDNR, "ATRFORTGEFUEHRTLFDNR");
}
void TBaseUmsatz::Set_ATRFORTGEFUEHRTLFDNR(int value)
{
    SetFieldInteger(FFldATRFORTGEFUEHRTLFDNR, "ATRFORTGEFUEHRTLFDNR", value, NullIfEmpty);
}
QString TBaseUmsatz::Get_ATRVERTRETERNR() const { return GetFieldText(FFldATRVERTRETERNR, "ATRVERTRETERNR"); }
void TBaseUmsatz::Set_ATRVERTRETERNR(const QString &value)
{
    SetFieldText(FFldATRVERTRETERNR, "ATRVERTRETERNR", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRZAHLWEISE() const { return GetFieldText(FFldATRZAHLWEISE, "ATRZAHLWEISE"); }
void TBaseUmsatz::Set_ATRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldATRZAHLWEISE, "ATRZAHLWEISE", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRLIEFERART() const { return GetFieldText(FFldATRLIEFERART, "ATRLIEFERART"); }
void TBaseUmsatz::Set_ATRLIEFERART(const QString &value)
{
    SetFieldText(FFldATRLIEFERART, "ATRLIEFERART", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRART() const { return GetFieldText(FFldATRART, "ATRART"); }
void TBaseUmsatz::Set_ATRART(const QString &value) { SetFieldText(FFldATRART, "ATRART", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_ATRENDBETRAGSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR");
}
void TBaseUmsatz::Set_ATRENDBETRAGSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ATRENDBETRAGSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR");
}
void TBaseUmsatz::Set_BCD_ATRENDBETRAGSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR", value, KeepEmpty);
}
bool TBaseUmsatz::Get_ATRRESERVIERT() const { return GetFieldJN(FFldATRRESERVIERT, "ATRRESERVIERT"); }
void TBaseUmsatz::Set_ATRRESERVIERT(bool value) { SetFieldJN(FFldATRRESERVIERT, "ATRRESERVIERT", value); }
QDateTime TBaseUmsatz::Get_ATRBESTELLDATUM() const
{
    return GetFieldDateTime(FFldATRBESTELLDATUM, "ATRBESTELLDATUM");
}
void TBaseUmsatz::Set_ATRBESTELLDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRBESTELLDATUM, "ATRBESTELLDATUM", value);
}
QDateTime TBaseUmsatz::Get_ATRANGELEGTAM() const { return GetFieldDateTime(FFldATRANGELEGTAM, "ATRANGELEGTAM"); }
void TBaseUmsatz::Set_ATRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRANGELEGTAM, "ATRANGELEGTAM", value);
}
QString TBaseUmsatz::Get_ATRANGELEGTVON() const { return GetFieldText(FFldATRANGELEGTVON, "ATRANGELEGTVON"); }
void TBaseUmsatz::Set_ATRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldATRANGELEGTVON, "ATRANGELEGTVON", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRANREDE() const { return GetFieldText(FFldATRANREDE, "ATRANREDE"); }
void TBaseUmsatz::Set_ATRANREDE(const QString &value) { SetFieldText(FFldATRANREDE, "ATRANREDE", value, KeepEmpty); }
QString TBaseUmsatz::Get_ATRTITEL() const { return GetFieldText(FFldATRTITEL, "ATRTITEL"); }
void TBaseUmsatz::Set_ATRTITEL(const QString &value) { SetFieldText(FFldATRTITEL, "ATRTITEL", value, KeepEmpty); }
QString TBaseUmsatz::Get_ATRFREIFELD4() const { return GetFieldText(FFldATRFREIFELD4, "ATRFREIFELD4"); }
void TBaseUmsatz::Set_ATRFREIFELD4(const QString &value)
{
    SetFieldText(FFldATRFREIFELD4, "ATRFREIFELD4", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ATRFREIFELD6() const { return GetFieldText(FFldATRFREIFELD6, "ATRFREIFELD6"); }
void TBaseUmsatz::Set_ATRFREIFELD6(const QString &value)
{
    SetFieldText(FFldATRFREIFELD6, "ATRFREIFELD6", value, KeepEmpty);
}
int TBaseUmsatz::Get_ATRQUARTAL() const { return GetFieldInteger(FFldATRQUARTAL, "ATRQUARTAL"); }
void TBaseUmsatz::Set_ATRQUARTAL(int value) { SetFieldInteger(FFldATRQUARTAL, "ATRQUARTAL", value, KeepEmpty); }
QString TBaseUmsatz::Get_ATRHERKUNFT() const { return GetFieldText(FFldATRHERKUNFT, "ATRHERKUNFT"); }
void TBaseUmsatz::Set_ATRHERKUNFT(const QString &value)
{
    SetFieldText(FFldATRHERKUNFT, "ATRHERKUNFT", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ATRENDBETRAG1NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR");
}
void TBaseUmsatz::Set_ATRENDBETRAG1NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ATRENDBETRAG1NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR");
}
void TBaseUmsatz::Set_BCD_ATRENDBETRAG1NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ATRENDBETRAG2NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR");
}
void TBaseUmsatz::Set_ATRENDBETRAG2NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ATRENDBETRAG2NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR");
}
void TBaseUmsatz::Set_BCD_ATRENDBETRAG2NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR", value, KeepEmpty);
}
int TBaseUmsatz::Get_ADRLFDNR() const { return GetFieldInteger(FFldADRLFDNR, "ADRLFDNR"); }
void TBaseUmsatz::Set_ADRLFDNR(int value) { SetFieldInteger(FFldADRLFDNR, "ADRLFDNR", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRNR() const { return GetFieldText(FFldADRNR, "ADRNR"); }
void TBaseUmsatz::Set_ADRNR(const QString &value) { SetFieldText(FFldADRNR, "ADRNR", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRART() const { return GetFieldText(FFldADRART, "ADRART"); }
void TBaseUmsatz::Set_ADRART(const QString &value) { SetFieldText(FFldADRART, "ADRART", value, KeepEmpty); }
int TBaseUmsatz::Get_ADRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE");
}
void TBaseUmsatz::Set_ADRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseUmsatz::Get_ADRNRKTO() const { return GetFieldText(FFldADRNRKTO, "ADRNRKTO"); }
void TBaseUmsatz::Set_ADRNRKTO(const QString &value) { SetFieldText(FFldADRNRKTO, "ADRNRKTO", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRANREDE() const { return GetFieldText(FFldADRANREDE, "ADRANREDE"); }
void TBaseUmsatz::Set_ADRANREDE(const QString &value) { SetFieldText(FFldADRANREDE, "ADRANREDE", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRVORNAME() const { return GetFieldText(FFldADRVORNAME, "ADRVORNAME"); }
void TBaseUmsatz::Set_ADRVORNAME(const QString &value)
{
    SetFieldText(FFldADRVORNAME, "ADRVORNAME", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRNAME() const { return GetFieldText(FFldADRNAME, "ADRNAME"); }
void TBaseUmsatz::Set_ADRNAME(const QString &value) { SetFieldText(FFldADRNAME, "ADRNAME", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRNAME2() const { return GetFieldText(FFldADRNAME2, "ADRNAME2"); }
void TBaseUmsatz::Set_ADRNAME2(const QString &value) { SetFieldText(FFldADRNAME2, "ADRNAME2", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRNAME3() const { return GetFieldText(FFldADRNAME3, "ADRNAME3"); }
void TBaseUmsatz::Set_ADRNAME3(const QString &value) { SetFieldText(FFldADRNAME3, "ADRNAME3", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRSTRASSE() const { return GetFieldText(FFldADRSTRASSE, "ADRSTRASSE"); }
void TBaseUmsatz::Set_ADRSTRASSE(const QString &value)
{
    SetFieldText(FFldADRSTRASSE, "ADRSTRASSE", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRLAND() const { return GetFieldText(FFldADRLAND, "ADRLAND"); }
void TBaseUmsatz::Set_ADRLAND(const QString &value) { SetFieldText(FFldADRLAND, "ADRLAND", value, NullIfEmpty); }
QString TBaseUmsatz::Get_ADRPLZ() const { return GetFieldText(FFldADRPLZ, "ADRPLZ"); }
void TBaseUmsatz::Set_ADRPLZ(const QString &value) { SetFieldText(FFldADRPLZ, "ADRPLZ", value, NullIfEmpty); }
QString TBaseUmsatz::Get_ADRORT() const { return GetFieldText(FFldADRORT, "ADRORT"); }
void TBaseUmsatz::Set_ADRORT(const QString &value) { SetFieldText(FFldADRORT, "ADRORT", value, NullIfEmpty); }
QString TBaseUmsatz::Get_ADRTELEFON1() const { return GetFieldText(FFldADRTELEFON1, "ADRTELEFON1"); }
void TBaseUmsatz::Set_ADRTELEFON1(const QString &value)
{
    SetFieldText(FFldADRTELEFON1, "ADRTELEFON1", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRTELEFON2() const { return GetFieldText(FFldADRTELEFON2, "ADRTELEFON2"); }
void TBaseUmsatz::Set_ADRTELEFON2(const QString &value)
{
    SetFieldText(FFldADRTELEFON2, "ADRTELEFON2", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRTELEFON3() const { return GetFieldText(FFldADRTELEFON3, "ADRTELEFON3"); }
void TBaseUmsatz::Set_ADRTELEFON3(const QString &value)
{
    SetFieldText(FFldADRTELEFON3, "ADRTELEFON3", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRFAX() const { return GetFieldText(FFldADRFAX, "ADRFAX"); }
void TBaseUmsatz::Set_ADRFAX(const QString &value) { SetFieldText(FFldADRFAX, "ADRFAX", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADREMAIL() const { return GetFieldText(FFldADREMAIL, "ADREMAIL"); }
void TBaseUmsatz::Set_ADREMAIL(const QString &value) { SetFieldText(FFldADREMAIL, "ADREMAIL", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRINTERNET() const { return GetFieldText(FFldADRINTERNET, "ADRINTERNET"); }
void TBaseUmsatz::Set_ADRINTERNET(const QString &value)
{
    SetFieldText(FFldADRINTERNET, "ADRINTERNET", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRBRIEFANREDE() const { return GetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE"); }
void TBaseUmsatz::Set_ADRBRIEFANREDE(const QString &value)
{
    SetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRGRUPPE() const { return GetFieldText(FFldADRGRUPPE, "ADRGRUPPE"); }
void TBaseUmsatz::Set_ADRGRUPPE(const QString &value) { SetFieldText(FFldADRGRUPPE, "ADRGRUPPE", value, KeepEmpty); }
QDateTime TBaseUmsatz::Get_ADRLETZTERECHNUNG() const
{
    return GetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG");
}
void TBaseUmsatz::Set_ADRLETZTERECHNUNG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG", value);
}
QDateTime TBaseUmsatz::Get_ADRLETZTERKONTAKT() const
{
    return GetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT");
}
void TBaseUmsatz::Set_ADRLETZTERKONTAKT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT", value);
}
QDateTime TBaseUmsatz::Get_ADRVORLAGEAM() const { return GetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM"); }
void TBaseUmsatz::Set_ADRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM", value);
}
QString TBaseUmsatz::Get_ADRVORLAGEFUER() const { return GetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER"); }
void TBaseUmsatz::Set_ADRVORLAGEFUER(const QString &value)
{
    SetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER", value, NullIfEmpty);
}
QDateTime TBaseUmsatz::Get_ADRGEBURTSTAG() const { return GetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG"); }
void TBaseUmsatz::Set_ADRGEBURTSTAG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG", value);
}
QString TBaseUmsatz::Get_ADRSTEUERINKL() const { return GetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL"); }
void TBaseUmsatz::Set_ADRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRPREISGRUPPE() const { return GetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE"); }
void TBaseUmsatz::Set_ADRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE", value, KeepEmpty);
}
bool TBaseUmsatz::Get_ADRBANKEINZUG() const { return GetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG"); }
void TBaseUmsatz::Set_ADRBANKEINZUG(bool value) { SetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG", value); }
int TBaseUmsatz::Get_ADRZAHLUNGIN() const { return GetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN"); }
void TBaseUmsatz::Set_ADRZAHLUNGIN(int value) { SetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
void TBaseUmsatz::Set_ADRSKONTO(const TBcd &value) { SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_BCD_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
void TBaseUmsatz::Set_BCD_ADRSKONTO(const TBcd &value) { SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty); }
int TBaseUmsatz::Get_ADRSKONTOTAGE() const { return GetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE"); }
void TBaseUmsatz::Set_ADRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE", value, KeepEmpty);
}
int TBaseUmsatz::Get_ADRMAHNTAGE1() const { return GetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1"); }
void TBaseUmsatz::Set_ADRMAHNTAGE1(int value) { SetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1", value, KeepEmpty); }
int TBaseUmsatz::Get_ADRMAHNTAGE2() const { return GetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2"); }
void TBaseUmsatz::Set_ADRMAHNTAGE2(int value) { SetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2", value, KeepEmpty); }
int TBaseUmsatz::Get_ADRMAHNTAGE3() const { return GetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3"); }
void TBaseUmsatz::Set_ADRMAHNTAGE3(int value) { SetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3", value, KeepEmpty); }
int TBaseUmsatz::Get_ADRMAHNTAGE4() const { return GetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4"); }
void TBaseUmsatz::Set_ADRMAHNTAGE4(int value) { SetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4", value, KeepEmpty); }
bool TBaseUmsatz::Get_ADRMAHNSPERRE() const { return GetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE"); }
void TBaseUmsatz::Set_ADRMAHNSPERRE(bool value) { SetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE", value); }
bool TBaseUmsatz::Get_ADRAUFTRAGSSPERRE() const { return GetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE"); }
void TBaseUmsatz::Set_ADRAUFTRAGSSPERRE(bool value) { SetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE", value); }
bool TBaseUmsatz::Get_ADRSERIENBRIEFSPERRE() const
{
    return GetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE");
}
void TBaseUmsatz::Set_ADRSERIENBRIEFSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE", value);
}
bool TBaseUmsatz::Get_ADRSERIENEMAILSPERRE() const
{
    return GetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE");
}
void TBaseUmsatz::Set_ADRSERIENEMAILSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE", value);
}
TBcd TBaseUmsatz::Get_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
void TBaseUmsatz::Set_ADRUMSATZ(const TBcd &value) { SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_BCD_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
void TBaseUmsatz::Set_BCD_ADRUMSATZ(const TBcd &value) { SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRBANK() const { return GetFieldText(FFldADRBANK, "ADRBANK"); }
void TBaseUmsatz::Set_ADRBANK(const QString &value) { SetFieldText(FFldADRBANK, "ADRBANK", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRBLZ() const { return GetFieldText(FFldADRBLZ, "ADRBLZ"); }
void TBaseUmsatz::Set_ADRBLZ(const QString &value) { SetFieldText(FFldADRBLZ, "ADRBLZ", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRBANKKTONR() const { return GetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR"); }
void TBaseUmsatz::Set_ADRBANKKTONR(const QString &value)
{
    SetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR", value, KeepEmpty);
}
int TBaseUmsatz::Get_ADRVERTRETERLFDNR() const { return GetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR"); }
void TBaseUmsatz::Set_ADRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR", value, NullIfEmpty);
}
TBcd TBaseUmsatz::Get_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
void TBaseUmsatz::Set_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
void TBaseUmsatz::Set_BCD_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRFREIFELD1() const { return GetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1"); }
void TBaseUmsatz::Set_ADRFREIFELD1(const QString &value)
{
    SetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRFREIFELD2() const { return GetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2"); }
void TBaseUmsatz::Set_ADRFREIFELD2(const QString &value)
{
    SetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRFREIFELD3() const { return GetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3"); }
void TBaseUmsatz::Set_ADRFREIFELD3(const QString &value)
{
    SetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRFREIFELD4() const { return GetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4"); }
void TBaseUmsatz::Set_ADRFREIFELD4(const QString &value)
{
    SetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRFREIFELD5() const { return GetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5"); }
void TBaseUmsatz::Set_ADRFREIFELD5(const QString &value)
{
    SetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRFREIFELD6() const { return GetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6"); }
void TBaseUmsatz::Set_ADRFREIFELD6(const QString &value)
{
    SetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRFREIFELD7() const { return GetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7"); }
void TBaseUmsatz::Set_ADRFREIFELD7(const QString &value)
{
    SetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRFREIFELD8() const { return GetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8"); }
void TBaseUmsatz::Set_ADRFREIFELD8(const QString &value)
{
    SetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRFREIFELD9() const { return GetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9"); }
void TBaseUmsatz::Set_ADRFREIFELD9(const QString &value)
{
    SetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRFREIFELD10() const { return GetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10"); }
void TBaseUmsatz::Set_ADRFREIFELD10(const QString &value)
{
    SetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRUSTIDNR() const { return GetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR"); }
void TBaseUmsatz::Set_ADRUSTIDNR(const QString &value)
{
    SetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
void TBaseUmsatz::Set_ADRRABATT(const TBcd &value) { SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_BCD_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
void TBaseUmsatz::Set_BCD_ADRRABATT(const TBcd &value) { SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
void TBaseUmsatz::Set_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
void TBaseUmsatz::Set_BCD_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseUmsatz::Set_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseUmsatz::Set_BCD_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseUmsatz::Set_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseUmsatz::Set_BCD_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseUmsatz::Set_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseUmsatz::Set_BCD_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
void TBaseUmsatz::Set_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
void TBaseUmsatz::Set_BCD_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseUmsatz::Set_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseUmsatz::Set_BCD_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseUmsatz::Set_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseUmsatz::Set_BCD_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseUmsatz::Set_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseUmsatz::Set_BCD_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseUmsatz::Set_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseUmsatz::Set_BCD_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
void TBaseUmsatz::Set_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
void TBaseUmsatz::Set_BCD_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRZAHLWEISE() const { return GetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE"); }
void TBaseUmsatz::Set_ADRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRZAHLBEDINGUNGEN() const
{
    return GetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN");
}
void TBaseUmsatz::Set_ADRZAHLBEDINGUNGEN(const QString &value)
{
    SetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRLIEFERART() const { return GetFieldText(FFldADRLIEFERART, "ADRLIEFERART"); }
void TBaseUmsatz::Set_ADRLIEFERART(const QString &value)
{
    SetFieldText(FFldADRLIEFERART, "ADRLIEFERART", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRBEMERKUNG() const { return GetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG"); }
void TBaseUmsatz::Set_ADRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseUmsatz::Get_ADRGEAENDERTAM() const { return GetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM"); }
void TBaseUmsatz::Set_ADRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM", value);
}
QString TBaseUmsatz::Get_ADRGEAENDERTVON() const { return GetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON"); }
void TBaseUmsatz::Set_ADRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRTITEL() const { return GetFieldText(FFldADRTITEL, "ADRTITEL"); }
void TBaseUmsatz::Set_ADRTITEL(const QString &value) { SetFieldText(FFldADRTITEL, "ADRTITEL", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRSTEUERNUMMER() const { return GetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER"); }
void TBaseUmsatz::Set_ADRSTEUERNUMMER(const QString &value)
{
    SetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRSUCHBEGRIFF() const { return GetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF"); }
void TBaseUmsatz::Set_ADRSUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF", value, KeepEmpty);
}
QDateTime TBaseUmsatz::Get_ADRANGELEGTAM() const { return GetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM"); }
void TBaseUmsatz::Set_ADRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM", value);
}
QString TBaseUmsatz::Get_ADRANGELEGTVON() const { return GetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON"); }
void TBaseUmsatz::Set_ADRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRTELEFONMATCHCODE() const
{
    return GetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE");
}
void TBaseUmsatz::Set_ADRTELEFONMATCHCODE(const QString &value)
{
    SetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE", value, KeepEmpty);
}
QByteArray TBaseUmsatz::Get_ADRBILD() const { return GetFieldBlob(FFldADRBILD, "ADRBILD"); }
void TBaseUmsatz::Set_ADRBILD(const QByteArray &value) { SetFieldBlob(FFldADRBILD, "ADRBILD", value); }
QDateTime TBaseUmsatz::Get_ADRSERIENEMAILLETZTE() const
{
    return GetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE");
}
void TBaseUmsatz::Set_ADRSERIENEMAILLETZTE(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE", value);
}
QDateTime TBaseUmsatz::Get_ADRSERIENBRIEFLETZTER() const
{
    return GetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER");
}
void TBaseUmsatz::Set_ADRSERIENBRIEFLETZTER(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER", value);
}
QString TBaseUmsatz::Get_ADRMARK() const { return GetFieldText(FFldADRMARK, "ADRMARK"); }
void TBaseUmsatz::Set_ADRMARK(const QString &value) { SetFieldText(FFldADRMARK, "ADRMARK", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_ADRGEHAELTERANZAHL() const { return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL"); }
void TBaseUmsatz::Set_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRGEHAELTERANZAHL() const
{
    return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL");
}
void TBaseUmsatz::Set_BCD_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRGEHALTPROMONAT() const { return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT"); }
void TBaseUmsatz::Set_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRGEHALTPROMONAT() const
{
    return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT");
}
void TBaseUmsatz::Set_BCD_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
void TBaseUmsatz::Set_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
void TBaseUmsatz::Set_BCD_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRWOCHENSTUNDEN() const { return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN"); }
void TBaseUmsatz::Set_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRWOCHENSTUNDEN() const { return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN"); }
void TBaseUmsatz::Set_BCD_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRURLAUBSTAGEIST() const { return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST"); }
void TBaseUmsatz::Set_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRURLAUBSTAGEIST() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST");
}
void TBaseUmsatz::Set_BCD_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRURLAUBSTAGESOLL() const { return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL"); }
void TBaseUmsatz::Set_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRURLAUBSTAGESOLL() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL");
}
void TBaseUmsatz::Set_BCD_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRKRANKHEITSTAGE() const { return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE"); }
void TBaseUmsatz::Set_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRKRANKHEITSTAGE() const
{
    return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE");
}
void TBaseUmsatz::Set_BCD_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
QDateTime TBaseUmsatz::Get_ADRAUSTRITT() const { return GetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT"); }
void TBaseUmsatz::Set_ADRAUSTRITT(const QDateTime &value) { SetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT", value); }
TBcd TBaseUmsatz::Get_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseUmsatz::Set_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
TBcd TBaseUmsatz::Get_BCD_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseUmsatz::Set_BCD_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRGEBIET() const { return GetFieldText(FFldADRGEBIET, "ADRGEBIET"); }
void TBaseUmsatz::Set_ADRGEBIET(const QString &value) { SetFieldText(FFldADRGEBIET, "ADRGEBIET", value, KeepEmpty); }
bool TBaseUmsatz::Get_ADRSTEUERAUSWEISEN() const { return GetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN"); }
void TBaseUmsatz::Set_ADRSTEUERAUSWEISEN(bool value)
{
    SetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN", value);
}
QString TBaseUmsatz::Get_ADRPROVISIONSBASIS() const
{
    return GetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS");
}
void TBaseUmsatz::Set_ADRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRABRECHNUNGSART() const
{
    return GetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART");
}
void TBaseUmsatz::Set_ADRABRECHNUNGSART(const QString &value)
{
    SetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADREIGENEKDNR() const { return GetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR"); }
void TBaseUmsatz::Set_ADREIGENEKDNR(const QString &value)
{
    SetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
void TBaseUmsatz::Set_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
void TBaseUmsatz::Set_BCD_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
void TBaseUmsatz::Set_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
TBcd TBaseUmsatz::Get_BCD_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
void TBaseUmsatz::Set_BCD_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
QString TBaseUmsatz::Get_ADRBIC() const { return GetFieldText(FFldADRBIC, "ADRBIC"); }
void TBaseUmsatz::Set_ADRBIC(const QString &value) { SetFieldText(FFldADRBIC, "ADRBIC", value, KeepEmpty); }
QString TBaseUmsatz::Get_ADRIBAN() const { return GetFieldText(FFldADRIBAN, "ADRIBAN"); }
void TBaseUmsatz::Set_ADRIBAN(const QString &value) { SetFieldText(FFldADRIBAN, "ADRIBAN", value, KeepEmpty); }

// ---- TBaseQUmsatz -------------------------------------------------------------------------------

void TBaseQUmsatz::CreateFields()
{
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"AUFTRAGLFDNR", &FFldAUFTRAGLFDNR},
        {"KUNDENLFDNR", &FFldKUNDENLFDNR},
        {"ART", &FFldART},
        {"ZAHLNR", &FFldZAHLNR},
        {"ZAHLBETRAG", &FFldZAHLBETRAG},
        {"ZAHLDATUM", &FFldZAHLDATUM},
        {"ZAHLMONAT", &FFldZAHLMONAT},
        {"ZAHLWOCHE", &FFldZAHLWOCHE},
        {"ZAHLQUARTAL", &FFldZAHLQUARTAL},
        {"ZAHLJAHR", &FFldZAHLJAHR},
        {"BELEG", &FFldBELEG},
        {"ERLOESKTO", &FFldERLOESKTO},
        {"GELDKTO", &FFldGELDKTO},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"ANGELEGTAM", &FFldANGELEGTAM},
    };
    CreateTableFields(QStringLiteral("TBaseQUmsatz"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

int TBaseQUmsatz::Get_AUFTRAGLFDNR() const { return GetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR"); }
void TBaseQUmsatz::Set_AUFTRAGLFDNR(int value)
{
    SetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR", value, NullIfEmpty);
}
int TBaseQUmsatz::Get_KUNDENLFDNR() const { return GetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR"); }
void TBaseQUmsatz::Set_KUNDENLFDNR(int value) { SetFieldInteger(FFldKUNDENLFDNR, "KUNDENLFDNR", value, NullIfEmpty); }
QString TBaseQUmsatz::Get_ART() const { return GetFieldText(FFldART, "ART"); }
void TBaseQUmsatz::Set_ART(const QString &value) { SetFieldText(FFldART, "ART", value, KeepEmpty); }
int TBaseQUmsatz::Get_ZAHLNR() const { return GetFieldInteger(FFldZAHLNR, "ZAHLNR"); }
void TBaseQUmsatz::Set_ZAHLNR(int value) { SetFieldInteger(FFldZAHLNR, "ZAHLNR", value, KeepEmpty); }
TBcd TBaseQUmsatz::Get_ZAHLBETRAG() const { return GetFieldBcd(FFldZAHLBETRAG, "ZAHLBETRAG"); }
void TBaseQUmsatz::Set_ZAHLBETRAG(const TBcd &value) { SetFieldBcd(FFldZAHLBETRAG, "ZAHLBETRAG", value, KeepEmpty); }
TBcd TBaseQUmsatz::Get_BCD_ZAHLBETRAG() const { return GetFieldBcd(FFldZAHLBETRAG, "ZAHLBETRAG"); }
void TBaseQUmsatz::Set_BCD_ZAHLBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldZAHLBETRAG, "ZAHLBETRAG", value, KeepEmpty);
}
QDateTime TBaseQUmsatz::Get_ZAHLDATUM() const { return GetFieldDateTime(FFldZAHLDATUM, "ZAHLDATUM"); }
void TBaseQUmsatz::Set_ZAHLDATUM(const QDateTime &value) { SetFieldDateTime(FFldZAHLDATUM, "ZAHLDATUM", value); }
int TBaseQUmsatz::Get_ZAHLMONAT() const { return GetFieldInteger(FFldZAHLMONAT, "ZAHLMONAT"); }
void TBaseQUmsatz::Set_ZAHLMONAT(int value) { SetFieldInteger(FFldZAHLMONAT, "ZAHLMONAT", value, KeepEmpty); }
int TBaseQUmsatz::Get_ZAHLWOCHE() const { return GetFieldInteger(FFldZAHLWOCHE, "ZAHLWOCHE"); }
void TBaseQUmsatz::Set_ZAHLWOCHE(int value) { SetFieldInteger(FFldZAHLWOCHE, "ZAHLWOCHE", value, KeepEmpty); }
int TBaseQUmsatz::Get_ZAHLQUARTAL() const { return GetFieldInteger(FFldZAHLQUARTAL, "ZAHLQUARTAL"); }
void TBaseQUmsatz::Set_ZAHLQUARTAL(int value) { SetFieldInteger(FFldZAHLQUARTAL, "ZAHLQUARTAL", value, KeepEmpty); }
int TBaseQUmsatz::Get_ZAHLJAHR() const { return GetFieldInteger(FFldZAHLJAHR, "ZAHLJAHR"); }
void TBaseQUmsatz::Set_ZAHLJAHR(int value) { SetFieldInteger(FFldZAHLJAHR, "ZAHLJAHR", value, KeepEmpty); }
QString TBaseQUmsatz::Get_BELEG() const { return GetFieldText(FFldBELEG, "BELEG"); }
void TBaseQUmsatz::Set_BELEG(const QString &value) { SetFieldText(FFldBELEG, "BELEG", value, KeepEmpty); }
QString TBaseQUmsatz::Get_ERLOESKTO() const { return GetFieldText(FFldERLOESKTO, "ERLOESKTO"); }
void TBaseQUmsatz::Set_ERLOESKTO(const QString &value) { SetFieldText(FFldERLOESKTO, "ERLOESKTO", value, KeepEmpty); }
QString TBaseQUmsatz::Get_GELDKTO() const { return GetFieldText(FFldGELDKTO, "GELDKTO"); }
void TBaseQUmsatz::Set_GELDKTO(const QString &value) { SetFieldText(FFldGELDKTO, "GELDKTO", value, KeepEmpty); }

// ---- TBaseFibu ----------------------------------------------------------------------------------

void TBaseFibu::CreateFields()
{
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"DATUM", &FFldDATUM},
        {"AUFTRAGLFDNR", &FFldAUFTRAGLFDNR},
        {"BUCHART", &FFldBUCHART},
        {"BELEG", &FFldBELEG},
        {"BUCHUNGSTEXT", &FFldBUCHUNGSTEXT},
        {"SOLLKTO", &FFldSOLLKTO},
        {"HABENKTO", &FFldHABENKTO},
        {"SOLLKTOART", &FFldSOLLKTOART},
        {"HABENKTOART", &FFldHABENKTOART},
        {"STEUERSATZ", &FFldSTEUERSATZ},
        {"STEUERPROZENT", &FFldSTEUERPROZENT},
        {"STEUERBETRAG", &FFldSTEUERBETRAG},
        {"NETTO", &FFldNETTO},
        {"BRUTTO", &FFldBRUTTO},
        {"SKONTOPROZENT", &FFldSKONTOPROZENT},
        {"SKONTO", &FFldSKONTO},
        {"FAELLIG", &FFldFAELLIG},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"FIBUTRANSAM", &FFldFIBUTRANSAM},
        {"FIBUTRANSVON", &FFldFIBUTRANSVON},
        {"FEHLERTEXT", &FFldFEHLERTEXT},
        {"BEMERKUNG", &FFldBEMERKUNG},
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
        {"ADRAUSTRITT", &FFldADRAUSTRITT},
        {"ADRFIXUM", &FFldADRFIXUM},
        {"ADRGEBIET", &FFldADRGEBIET},
        {"ADRSTEUERAUSWEISEN", &FFldADRSTEUERAUSWEISEN},
        {"ADRPROVISIONSBASIS", &FFldADRPROVISIONSBASIS},
        {"ADRABRECHNUNGSART", &FFldADRABRECHNUNGSART},
        {"ADREIGENEKDNR", &FFldADREIGENEKDNR},
        {"ADRMINDESTBESTELLWERT", &FFldADRMINDESTBESTELLWERT},
        {"ADRMINDERMENGENZUSCHLAG", &FFldADRMINDERMENGENZUSCHLAG},
        {"ADRBIC", &FFldADRBIC},
        {"ADRIBAN", &FFldADRIBAN},
        {"MARKLFDNR", &FFldMARKLFDNR},
        {"MARKBENUTZERKUERZEL", &FFldMARKBENUTZERKUERZEL},
        {"MARKMARK", &FFldMARKMARK},
    };
    CreateTableFields(QStringLiteral("TBaseFibu"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QDateTime TBaseFibu::Get_DATUM() const { return GetFieldDateTime(FFldDATUM, "DATUM"); }
void TBaseFibu::Set_DATUM(const QDateTime &value) { SetFieldDateTime(FFldDATUM, "DATUM", value); }
int TBaseFibu::Get_AUFTRAGLFDNR() const { return GetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR"); }
void TBaseFibu::Set_AUFTRAGLFDNR(int value) { SetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR", value, NullIfEmpty); }
QString TBaseFibu::Get_BUCHART() const { return GetFieldText(FFldBUCHART, "BUCHART"); }
void TBaseFibu::Set_BUCHART(const QString &value) { SetFieldText(FFldBUCHART, "BUCHART", value, KeepEmpty); }
QString TBaseFibu::Get_BELEG() const { return GetFieldText(FFldBELEG, "BELEG"); }
void TBaseFibu::Set_BELEG(const QString &value) { SetFieldText(FFldBELEG, "BELEG", value, KeepEmpty); }
QString TBaseFibu::Get_BUCHUNGSTEXT() const { return GetFieldText(FFldBUCHUNGSTEXT, "BUCHUNGSTEXT"); }
void TBaseFibu::Set_BUCHUNGSTEXT(const QString &value)
{
    SetFieldText(FFldBUCHUNGSTEXT, "BUCHUNGSTEXT", value, KeepEmpty);
}
QString TBaseFibu::Get_SOLLKTO() const { return GetFieldText(FFldSOLLKTO, "SOLLKTO"); }
void TBaseFibu::Set_SOLLKTO(const QString &value) { SetFieldText(FFldSOLLKTO, "SOLLKTO", value, KeepEmpty); }
QString TBaseFibu::Get_HABENKTO() const { return GetFieldText(FFldHABENKTO, "HABENKTO"); }
void TBaseFibu::Set_HABENKTO(const QString &value) { SetFieldText(FFldHABENKTO, "HABENKTO", value, KeepEmpty); }
QString TBaseFibu::Get_SOLLKTOART() const { return GetFieldText(FFldSOLLKTOART, "SOLLKTOART"); }
void TBaseFibu::Set_SOLLKTOART(const QString &value) { SetFieldText(FFldSOLLKTOART, "SOLLKTOART", value, KeepEmpty); }
QString TBaseFibu::Get_HABENKTOART() const { return GetFieldText(FFldHABENKTOART, "HABENKTOART"); }
void TBaseFibu::Set_HABENKTOART(const QString &value)
{
    SetFieldText(FFldHABENKTOART, "HABENKTOART", value, KeepEmpty);
}
QString TBaseFibu::Get_STEUERSATZ() const { return GetFieldText(FFldSTEUERSATZ, "STEUERSATZ"); }
void TBaseFibu::Set_STEUERSATZ(const QString &value) { SetFieldText(FFldSTEUERSATZ, "STEUERSATZ", value, KeepEmpty); }
TBcd TBaseFibu::Get_STEUERPROZENT() const { return GetFieldBcd(FFldSTEUERPROZENT, "STEUERPROZENT"); }
void TBaseFibu::Set_STEUERPROZENT(const TBcd &value)
{
    SetFieldBcd(FFldSTEUERPROZENT, "STEUERPROZENT", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_STEUERPROZENT() const { return GetFieldBcd(FFldSTEUERPROZENT, "STEUERPROZENT"); }
void TBaseFibu::Set_BCD_STEUERPROZENT(const TBcd &value)
{
    SetFieldBcd(FFldSTEUERPROZENT, "STEUERPROZENT", value, KeepEmpty);
}
TBcd TBaseFibu::Get_STEUERBETRAG() const { return GetFieldBcd(FFldSTEUERBETRAG, "STEUERBETRAG"); }
void TBaseFibu::Set_STEUERBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldSTEUERBETRAG, "STEUERBETRAG", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_STEUERBETRAG() const { return GetFieldBcd(FFldSTEUERBETRAG, "STEUERBETRAG"); }
void TBaseFibu::Set_BCD_STEUERBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldSTEUERBETRAG, "STEUERBETRAG", value, KeepEmpty);
}
TBcd TBaseFibu::Get_NETTO() const { return GetFieldBcd(FFldNETTO, "NETTO"); }
void TBaseFibu::Set_NETTO(const TBcd &value) { SetFieldBcd(FFldNETTO, "NETTO", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_NETTO() const { return GetFieldBcd(FFldNETTO, "NETTO"); }
void TBaseFibu::Set_BCD_NETTO(const TBcd &value) { SetFieldBcd(FFldNETTO, "NETTO", value, KeepEmpty); }
TBcd TBaseFibu::Get_BRUTTO() const { return GetFieldBcd(FFldBRUTTO, "BRUTTO"); }
void TBaseFibu::Set_BRUTTO(const TBcd &value) { SetFieldBcd(FFldBRUTTO, "BRUTTO", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_BRUTTO() const { return GetFieldBcd(FFldBRUTTO, "BRUTTO"); }
void TBaseFibu::Set_BCD_BRUTTO(const TBcd &value) { SetFieldBcd(FFldBRUTTO, "BRUTTO", value, KeepEmpty); }
TBcd TBaseFibu::Get_SKONTOPROZENT() const { return GetFieldBcd(FFldSKONTOPROZENT, "SKONTOPROZENT"); }
void TBaseFibu::Set_SKONTOPROZENT(const TBcd &value)
{
    SetFieldBcd(FFldSKONTOPROZENT, "SKONTOPROZENT", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_SKONTOPROZENT() const { return GetFieldBcd(FFldSKONTOPROZENT, "SKONTOPROZENT"); }
void TBaseFibu::Set_BCD_SKONTOPROZENT(const TBcd &value)
{
    SetFieldBcd(FFldSKONTOPROZENT, "SKONTOPROZENT", value, KeepEmpty);
}
TBcd TBaseFibu::Get_SKONTO() const { return GetFieldBcd(FFldSKONTO, "SKONTO"); }
void TBaseFibu::Set_SKONTO(const TBcd &value) { SetFieldBcd(FFldSKONTO, "SKONTO", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_SKONTO() const { return GetFieldBcd(FFldSKONTO, "SKONTO"); }
void TBaseFibu::Set_BCD_SKONTO(const TBcd &value) { SetFieldBcd(FFldSKONTO, "SKONTO", value, KeepEmpty); }
QDateTime TBaseFibu::Get_FAELLIG() const { return GetFieldDateTime(FFldFAELLIG, "FAELLIG"); }
void TBaseFibu::Set_FAELLIG(const QDateTime &value) { SetFieldDateTime(FFldFAELLIG, "FAELLIG", value); }
QDateTime TBaseFibu::Get_FIBUTRANSAM() const { return GetFieldDateTime(FFldFIBUTRANSAM, "FIBUTRANSAM"); }
void TBaseFibu::Set_FIBUTRANSAM(const QDateTime &value) { SetFieldDateTime(FFldFIBUTRANSAM, "FIBUTRANSAM", value); }
QString TBaseFibu::Get_FIBUTRANSVON() const { return GetFieldText(FFldFIBUTRANSVON, "FIBUTRANSVON"); }
void TBaseFibu::Set_FIBUTRANSVON(const QString &value)
{
    SetFieldText(FFldFIBUTRANSVON, "FIBUTRANSVON", value, KeepEmpty);
}
QString TBaseFibu::Get_FEHLERTEXT() const { return GetFieldText(FFldFEHLERTEXT, "FEHLERTEXT"); }
void TBaseFibu::Set_FEHLERTEXT(const QString &value) { SetFieldText(FFldFEHLERTEXT, "FEHLERTEXT", value, KeepEmpty); }
QString TBaseFibu::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
void TBaseFibu::Set_BEMERKUNG(const QString &value) { SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty); }
int TBaseFibu::Get_ATRLFDNR() const { return GetFieldInteger(FFldATRLFDNR, "ATRLFDNR"); }
void TBaseFibu::Set_ATRLFDNR(int value) { SetFieldInteger(FFldATRLFDNR, "ATRLFDNR", value, KeepEmpty); }
QString TBaseFibu::Get_ATRAUFTRAGNR() const { return GetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR"); }
void TBaseFibu::Set_ATRAUFTRAGNR(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRART() const { return GetFieldText(FFldATRART, "ATRART"); }
void TBaseFibu::Set_ATRART(const QString &value) { SetFieldText(FFldATRART, "ATRART", value, KeepEmpty); }
int TBaseFibu::Get_ATRGEHOERTZU() const { return GetFieldInteger(FFldATRGEHOERTZU, "ATRGEHOERTZU"); }
void TBaseFibu::Set_ATRGEHOERTZU(int value) { SetFieldInteger(FFldATRGEHOERTZU, "ATRGEHOERTZU", value, NullIfEmpty); }
int TBaseFibu::Get_ATRURSPRUNGLFDNR() const { return GetFieldInteger(FFldATRURSPRUNGLFDNR, "ATRURSPRUNGLFDNR"); }
void TBaseFibu::Set_ATRURSPRUNGLFDNR(int value)
{
    SetFieldInteger(FFldATRURSPRUNGLFDNR, "ATRURSPRUNGLFDNR", value, NullIfEmpty);
}
int TBaseFibu::Get_ATRFORTGEFUEHRTLFDNR() const
{
    return GetFieldInteger(FFldATRFORTGEFUEHRTLFDNR, "ATRFORTGEFUEHRTLFDNR");
}
void TBaseFibu::Set_ATRFORTGEFUEHRTLFDNR(int value)
{
    SetFieldInteger(FFldATRFORTGEFUEHRTLFDNR, "ATRFORTGEFUEHRTLFDNR", value, NullIfEmpty);
}
int TBaseFibu::Get_ATRKUNDENLFDNR() const { return GetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR"); }
void TBaseFibu::Set_ATRKUNDENLFDNR(int value)
{
    SetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR", value, NullIfEmpty);
}
QString TBaseFibu::Get_ATRKUNDENNR() const { return GetFieldText(FFldATRKUNDENNR, "ATRKUNDENNR"); }
void TBaseFibu::Set_ATRKUNDENNR(const QString &value)
{
    SetFieldText(FFldATRKUNDENNR, "ATRKUNDENNR", value, KeepEmpty);
}
int TBaseFibu::Get_ATRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldATRLFDNRZWEITADRESSE, "ATRLFDNRZWEITADRESSE");
}
void TBaseFibu::Set_ATRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldATRLFDNRZWEITADRESSE, "ATRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseFibu::Get_ATRVORNAME() const { return GetFieldText(FFldATRVORNAME, "ATRVORNAME"); }
void TBaseFibu::Set_ATRVORNAME(const QString &value) { SetFieldText(FFldATRVORNAME, "ATRVORNAME", value, KeepEmpty); }
QString TBaseFibu::Get_ATRNAME() const { return GetFieldText(FFldATRNAME, "ATRNAME"); }
void TBaseFibu::Set_ATRNAME(const QString &value) { SetFieldText(FFldATRNAME, "ATRNAME", value, KeepEmpty); }
QString TBaseFibu::Get_ATRNAME2() const { return GetFieldText(FFldATRNAME2, "ATRNAME2"); }
void TBaseFibu::Set_ATRNAME2(const QString &value) { SetFieldText(FFldATRNAME2, "ATRNAME2", value, KeepEmpty); }
QString TBaseFibu::Get_ATRNAME3() const { return GetFieldText(FFldATRNAME3, "ATRNAME3"); }
void TBaseFibu::Set_ATRNAME3(const QString &value) { SetFieldText(FFldATRNAME3, "ATRNAME3", value, KeepEmpty); }
QString TBaseFibu::Get_ATRSTRASSE() const { return GetFieldText(FFldATRSTRASSE, "ATRSTRASSE"); }
void TBaseFibu::Set_ATRSTRASSE(const QString &value) { SetFieldText(FFldATRSTRASSE, "ATRSTRASSE", value, KeepEmpty); }
QString TBaseFibu::Get_ATRLAND() const { return GetFieldText(FFldATRLAND, "ATRLAND"); }
void TBaseFibu::Set_ATRLAND(const QString &value) { SetFieldText(FFldATRLAND, "ATRLAND", value, KeepEmpty); }
QString TBaseFibu::Get_ATRPLZ() const { return GetFieldText(FFldATRPLZ, "ATRPLZ"); }
void TBaseFibu::Set_ATRPLZ(const QString &value) { SetFieldText(FFldATRPLZ, "ATRPLZ", value, KeepEmpty); }
QString TBaseFibu::Get_ATRORT() const { return GetFieldText(FFldATRORT, "ATRORT"); }
void TBaseFibu::Set_ATRORT(const QString &value) { SetFieldText(FFldATRORT, "ATRORT", value, KeepEmpty); }
int TBaseFibu::Get_ATRVERTRETERLFDNR() const { return GetFieldInteger(FFldATRVERTRETERLFDNR, "ATRVERTRETERLFDNR"); }
void TBaseFibu::Set_ATRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldATRVERTRETERLFDNR, "ATRVERTRETERLFDNR", value, NullIfEmpty);
}
QString TBaseFibu::Get_ATRVERTRETERNR() const { return GetFieldText(FFldATRVERTRETERNR, "ATRVERTRETERNR"); }
void TBaseFibu::Set_ATRVERTRETERNR(const QString &value)
{
    SetFieldText(FFldATRVERTRETERNR, "ATRVERTRETERNR", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRZAHLWEISE() const { return GetFieldText(FFldATRZAHLWEISE, "ATRZAHLWEISE"); }
void TBaseFibu::Set_ATRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldATRZAHLWEISE, "ATRZAHLWEISE", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRLIEFERART() const { return GetFieldText(FFldATRLIEFERART, "ATRLIEFERART"); }
void TBaseFibu::Set_ATRLIEFERART(const QString &value)
{
    SetFieldText(FFldATRLIEFERART, "ATRLIEFERART", value, KeepEmpty);
}
int TBaseFibu::Get_ATRAUFTRAGART() const { return GetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART"); }
void TBaseFibu::Set_ATRAUFTRAGART(int value)
{
    SetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART", value, KeepEmpty);
}
bool TBaseFibu::Get_ATRSAMMELRECHNUNG() const { return GetFieldJN(FFldATRSAMMELRECHNUNG, "ATRSAMMELRECHNUNG"); }
void TBaseFibu::Set_ATRSAMMELRECHNUNG(bool value) { SetFieldJN(FFldATRSAMMELRECHNUNG, "ATRSAMMELRECHNUNG", value); }
bool TBaseFibu::Get_ATRERLEDIGT() const { return GetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT"); }
void TBaseFibu::Set_ATRERLEDIGT(bool value) { SetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT", value); }
QDateTime TBaseFibu::Get_ATRDATUM() const { return GetFieldDateTime(FFldATRDATUM, "ATRDATUM"); }
void TBaseFibu::Set_ATRDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRDATUM, "ATRDATUM", value); }
QDateTime TBaseFibu::Get_ATRBESTELLDATUM() const { return GetFieldDateTime(FFldATRBESTELLDATUM, "ATRBESTELLDATUM"); }
void TBaseFibu::Set_ATRBESTELLDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRBESTELLDATUM, "ATRBESTELLDATUM", value);
}
int TBaseFibu::Get_ATRWOCHE() const { return GetFieldInteger(FFldATRWOCHE, "ATRWOCHE"); }
void TBaseFibu::Set_ATRWOCHE(int value) { SetFieldInteger(FFldATRWOCHE, "ATRWOCHE", value, KeepEmpty); }
int TBaseFibu::Get_ATRMONAT() const { return GetFieldInteger(FFldATRMONAT, "ATRMONAT"); }
void TBaseFibu::Set_ATRMONAT(int value) { SetFieldInteger(FFldATRMONAT, "ATRMONAT", value, KeepEmpty); }
int TBaseFibu::Get_ATRJAHR() const { return GetFieldInteger(FFldATRJAHR, "ATRJAHR"); }
void TBaseFibu::Set_ATRJAHR(int value) { SetFieldInteger(FFldATRJAHR, "ATRJAHR", value, KeepEmpty); }
QDateTime TBaseFibu::Get_ATRANDATUM() const { return GetFieldDateTime(FFldATRANDATUM, "ATRANDATUM"); }
void TBaseFibu::Set_ATRANDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRANDATUM, "ATRANDATUM", value); }
QDateTime TBaseFibu::Get_ATRABDATUM() const { return GetFieldDateTime(FFldATRABDATUM, "ATRABDATUM"); }
void TBaseFibu::Set_ATRABDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRABDATUM, "ATRABDATUM", value); }
QDateTime TBaseFibu::Get_ATRRGDATUM() const { return GetFieldDateTime(FFldATRRGDATUM, "ATRRGDATUM"); }
void TBaseFibu::Set_ATRRGDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRRGDATUM, "ATRRGDATUM", value); }
QDateTime TBaseFibu::Get_ATRLSDATUM() const { return GetFieldDateTime(FFldATRLSDATUM, "ATRLSDATUM"); }
void TBaseFibu::Set_ATRLSDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRLSDATUM, "ATRLSDATUM", value); }
QDateTime TBaseFibu::Get_ATRVALUTA() const { return GetFieldDateTime(FFldATRVALUTA, "ATRVALUTA"); }
void TBaseFibu::Set_ATRVALUTA(const QDateTime &value) { SetFieldDateTime(FFldATRVALUTA, "ATRVALUTA", value); }
QDateTime TBaseFibu::Get_ATRLIEFERTERMIN() const { return GetFieldDateTime(FFldATRLIEFERTERMIN, "ATRLIEFERTERMIN"); }
void TBaseFibu::Set_ATRLIEFERTERMIN(const QDateTime &value)
{
    SetFieldDateTime(FFldATRLIEFERTERMIN, "ATRLIEFERTERMIN", value);
}
QDateTime TBaseFibu::Get_ATRVORLAGEAM() const { return GetFieldDateTime(FFldATRVORLAGEAM, "ATRVORLAGEAM"); }
void TBaseFibu::Set_ATRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRVORLAGEAM, "ATRVORLAGEAM", value);
}
TBcd TBaseFibu::Get_ATRRABATTGESAMT() const { return GetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT"); }
void TBaseFibu::Set_ATRRABATTGESAMT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ATRRABATTGESAMT() const { return GetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT"); }
void TBaseFibu::Set_BCD_ATRRABATTGESAMT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ATRSTEUER1() const { return GetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1"); }
void TBaseFibu::Set_ATRSTEUER1(const TBcd &value) { SetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_ATRSTEUER1() const { return GetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1"); }
void TBaseFibu::Set_BCD_ATRSTEUER1(const TBcd &value) { SetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1", value, KeepEmpty); }
TBcd TBaseFibu::Get_ATRSTEUER2() const { return GetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2"); }
void TBaseFibu::Set_ATRSTEUER2(const TBcd &value) { SetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_ATRSTEUER2() const { return GetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2"); }
void TBaseFibu::Set_BCD_ATRSTEUER2(const TBcd &value) { SetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2", value, KeepEmpty); }
TBcd TBaseFibu::Get_ATRENDBETRAG() const { return GetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG"); }
void TBaseFibu::Set_ATRENDBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ATRENDBETRAG() const { return GetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG"); }
void TBaseFibu::Set_BCD_ATRENDBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ATRENDBETRAG1NETTO() const { return GetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO"); }
void TBaseFibu::Set_ATRENDBETRAG1NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ATRENDBETRAG1NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO");
}
void TBaseFibu::Set_BCD_ATRENDBETRAG1NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ATRENDBETRAG2NETTO() const { return GetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO"); }
void TBaseFibu::Set_ATRENDBETRAG2NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ATRENDBETRAG2NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO");
}
void TBaseFibu::Set_BCD_ATRENDBETRAG2NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ATRERTRAG() const { return GetFieldBcd(FFldATRERTRAG, "ATRERTRAG"); }
void TBaseFibu::Set_ATRERTRAG(const TBcd &value) { SetFieldBcd(FFldATRERTRAG, "ATRERTRAG", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_ATRERTRAG() const { return GetFieldBcd(FFldATRERTRAG, "ATRERTRAG"); }
void TBaseFibu::Set_BCD_ATRERTRAG(const TBcd &value) { SetFieldBcd(FFldATRERTRAG, "ATRERTRAG", value, KeepEmpty); }
TBcd TBaseFibu::Get_ATRENDBETRAGSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR");
}
void TBaseFibu::Set_ATRENDBETRAGSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ATRENDBETRAGSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR");
}
void TBaseFibu::Set_BCD_ATRENDBETRAGSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRSTEUERINKL() const { return GetFieldText(FFldATRSTEUERINKL, "ATRSTEUERINKL"); }
void TBaseFibu::Set_ATRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldATRSTEUERINKL, "ATRSTEUERINKL", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRPREISGRUPPE() const { return GetFieldText(FFldATRPREISGRUPPE, "ATRPREISGRUPPE"); }
void TBaseFibu::Set_ATRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldATRPREISGRUPPE, "ATRPREISGRUPPE", value, KeepEmpty);
}
int TBaseFibu::Get_ATRZAHLUNGIN() const { return GetFieldInteger(FFldATRZAHLUNGIN, "ATRZAHLUNGIN"); }
void TBaseFibu::Set_ATRZAHLUNGIN(int value) { SetFieldInteger(FFldATRZAHLUNGIN, "ATRZAHLUNGIN", value, KeepEmpty); }
TBcd TBaseFibu::Get_ATRSKONTO() const { return GetFieldBcd(FFldATRSKONTO, "ATRSKONTO"); }
void TBaseFibu::Set_ATRSKONTO(const TBcd &value) { SetFieldBcd(FFldATRSKONTO, "ATRSKONTO", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_ATRSKONTO() const { return GetFieldBcd(FFldATRSKONTO, "ATRSKONTO"); }
void TBaseFibu::Set_BCD_ATRSKONTO(const TBcd &value) { SetFieldBcd(FFldATRSKONTO, "ATRSKONTO", value, KeepEmpty); }
int TBaseFibu::Get_ATRSKONTOTAGE() const { return GetFieldInteger(FFldATRSKONTOTAGE, "ATRSKONTOTAGE"); }
void TBaseFibu::Set_ATRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldATRSKONTOTAGE, "ATRSKONTOTAGE", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ATRRABATT() const { return GetFieldBcd(FFldATRRABATT, "ATRRABATT"); }
void TBaseFibu::Set_ATRRABATT(const TBcd &value) { SetFieldBcd(FFldATRRABATT, "ATRRABATT", value, NullIfEmpty); }
TBcd TBaseFibu::Get_BCD_ATRRABATT() const { return GetFieldBcd(FFldATRRABATT, "ATRRABATT"); }
void TBaseFibu::Set_BCD_ATRRABATT(const TBcd &value) { SetFieldBcd(FFldATRRABATT, "ATRRABATT", value, NullIfEmpty); }
bool TBaseFibu::Get_ATRGEBUCHT() const { return GetFieldJN(FFldATRGEBUCHT, "ATRGEBUCHT"); }
void TBaseFibu::Set_ATRGEBUCHT(bool value) { SetFieldJN(FFldATRGEBUCHT, "ATRGEBUCHT", value); }
bool TBaseFibu::Get_ATRRESERVIERT() const { return GetFieldJN(FFldATRRESERVIERT, "ATRRESERVIERT"); }
void TBaseFibu::Set_ATRRESERVIERT(bool value) { SetFieldJN(FFldATRRESERVIERT, "ATRRESERVIERT", value); }
bool TBaseFibu::Get_ATROPANGELEGT() const { return GetFieldJN(FFldATROPANGELEGT, "ATROPANGELEGT"); }
void TBaseFibu::Set_ATROPANGELEGT(bool value) { SetFieldJN(FFldATROPANGELEGT, "ATROPANGELEGT", value); }
bool TBaseFibu::Get_ATRALSBEZAHLTGEBUCHT() const
{
    return GetFieldJN(FFldATRALSBEZAHLTGEBUCHT, "ATRALSBEZAHLTGEBUCHT");
}
void TBaseFibu::Set_ATRALSBEZAHLTGEBUCHT(bool value)
{
    SetFieldJN(FFldATRALSBEZAHLTGEBUCHT, "ATRALSBEZAHLTGEBUCHT", value);
}
QDateTime TBaseFibu::Get_ATRSTORNIERTAM() const { return GetFieldDateTime(FFldATRSTORNIERTAM, "ATRSTORNIERTAM"); }
void TBaseFibu::Set_ATRSTORNIERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRSTORNIERTAM, "ATRSTORNIERTAM", value);
}
QDateTime TBaseFibu::Get_ATRBNKUEBERGAM() const { return GetFieldDateTime(FFldATRBNKUEBERGAM, "ATRBNKUEBERGAM"); }
void TBaseFibu::Set_ATRBNKUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRBNKUEBERGAM, "ATRBNKUEBERGAM", value);
}
QString TBaseFibu::Get_ATRBNKUEBERGVON() const { return GetFieldText(FFldATRBNKUEBERGVON, "ATRBNKUEBERGVON"); }
void TBaseFibu::Set_ATRBNKUEBERGVON(const QString &value)
{
    SetFieldText(FFldATRBNKUEBERGVON, "ATRBNKUEBERGVON", value, KeepEmpty);
}
QDateTime TBaseFibu::Get_ATRFIBUUEBERGAM() const { return GetFieldDateTime(FFldATRFIBUUEBERGAM, "ATRFIBUUEBERGAM"); }
void TBaseFibu::Set_ATRFIBUUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRFIBUUEBERGAM, "ATRFIBUUEBERGAM", value);
}
QString TBaseFibu::Get_ATRFIBUUEBERGVON() const { return GetFieldText(FFldATRFIBUUEBERGVON, "ATRFIBUUEBERGVON"); }
void TBaseFibu::Set_ATRFIBUUEBERGVON(const QString &value)
{
    SetFieldText(FFldATRFIBUUEBERGVON, "ATRFIBUUEBERGVON", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRPROVISIONSBASIS() const
{
    return GetFieldText(FFldATRPROVISIONSBASIS, "ATRPROVISIONSBASIS");
}
void TBaseFibu::Set_ATRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldATRPROVISIONSBASIS, "ATRPROVISIONSBASIS", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ATRPROVISIONSBETRAG() const
{
    return GetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG");
}
void TBaseFibu::Set_ATRPROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ATRPROVISIONSBETRAG() const
{
    return GetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG");
}
void TBaseFibu::Set_BCD_ATRPROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG", value, KeepEmpty);
}
bool TBaseFibu::Get_ATRPROVISIONFEST() const { return GetFieldJN(FFldATRPROVISIONFEST, "ATRPROVISIONFEST"); }
void TBaseFibu::Set_ATRPROVISIONFEST(bool value) { SetFieldJN(FFldATRPROVISIONFEST, "ATRPROVISIONFEST", value); }
bool TBaseFibu::Get_ATRPROVISIONBEZAHLT() const { return GetFieldJN(FFldATRPROVISIONBEZAHLT, "ATRPROVISIONBEZAHLT"); }
void TBaseFibu::Set_ATRPROVISIONBEZAHLT(bool value)
{
    SetFieldJN(FFldATRPROVISIONBEZAHLT, "ATRPROVISIONBEZAHLT", value);
}
TBcd TBaseFibu::Get_ATRGEWICHT() const { return GetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT"); }
void TBaseFibu::Set_ATRGEWICHT(const TBcd &value) { SetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_ATRGEWICHT() const { return GetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT"); }
void TBaseFibu::Set_BCD_ATRGEWICHT(const TBcd &value) { SetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT", value, KeepEmpty); }
QString TBaseFibu::Get_ATRKOPFTEXT() const { return GetFieldText(FFldATRKOPFTEXT, "ATRKOPFTEXT"); }
void TBaseFibu::Set_ATRKOPFTEXT(const QString &value)
{
    SetFieldText(FFldATRKOPFTEXT, "ATRKOPFTEXT", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRFUSSTEXT() const { return GetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT"); }
void TBaseFibu::Set_ATRFUSSTEXT(const QString &value)
{
    SetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT", value, KeepEmpty);
}
bool TBaseFibu::Get_ATRATRTYP1() const { return GetFieldJN(FFldATRATRTYP1, "ATRATRTYP1"); }
void TBaseFibu::Set_ATRATRTYP1(bool value) { SetFieldJN(FFldATRATRTYP1, "ATRATRTYP1", value); }
bool TBaseFibu::Get_ATRATRTYP2() const { return GetFieldJN(FFldATRATRTYP2, "ATRATRTYP2"); }
void TBaseFibu::Set_ATRATRTYP2(bool value) { SetFieldJN(FFldATRATRTYP2, "ATRATRTYP2", value); }
bool TBaseFibu::Get_ATRATRTYP3() const { return GetFieldJN(FFldATRATRTYP3, "ATRATRTYP3"); }
void TBaseFibu::Set_ATRATRTYP3(bool value) { SetFieldJN(FFldATRATRTYP3, "ATRATRTYP3", value); }
bool TBaseFibu::Get_ATRATRTYP4() const { return GetFieldJN(FFldATRATRTYP4, "ATRATRTYP4"); }
void TBaseFibu::Set_ATRATRTYP4(bool value) { SetFieldJN(FFldATRATRTYP4, "ATRATRTYP4", value); }
bool TBaseFibu::Get_ATRATRTYP5() const { return GetFieldJN(FFldATRATRTYP5, "ATRATRTYP5"); }
void TBaseFibu::Set_ATRATRTYP5(bool value) { SetFieldJN(FFldATRATRTYP5, "ATRATRTYP5", value); }
bool TBaseFibu::Get_ATRATRTYP6() const { return GetFieldJN(FFldATRATRTYP6, "ATRATRTYP6"); }
void TBaseFibu::Set_ATRATRTYP6(bool value) { SetFieldJN(FFldATRATRTYP6, "ATRATRTYP6", value); }
QString TBaseFibu::Get_ATRFREIFELD1() const { return GetFieldText(FFldATRFREIFELD1, "ATRFREIFELD1"); }
void TBaseFibu::Set_ATRFREIFELD1(const QString &value)
{
    SetFieldText(FFldATRFREIFELD1, "ATRFREIFELD1", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRFREIFELD2() const { return GetFieldText(FFldATRFREIFELD2, "ATRFREIFELD2"); }
void TBaseFibu::Set_ATRFREIFELD2(const QString &value)
{
    SetFieldText(FFldATRFREIFELD2, "ATRFREIFELD2", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRFREIFELD3() const { return GetFieldText(FFldATRFREIFELD3, "ATRFREIFELD3"); }
void TBaseFibu::Set_ATRFREIFELD3(const QString &value)
{
    SetFieldText(FFldATRFREIFELD3, "ATRFREIFELD3", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRFREIFELD5() const { return GetFieldText(FFldATRFREIFELD5, "ATRFREIFELD5"); }
void TBaseFibu::Set_ATRFREIFELD5(const QString &value)
{
    SetFieldText(FFldATRFREIFELD5, "ATRFREIFELD5", value, KeepEmpty);
}
QDateTime TBaseFibu::Get_ATRGEAENDERTAM() const { return GetFieldDateTime(FFldATRGEAENDERTAM, "ATRGEAENDERTAM"); }
void TBaseFibu::Set_ATRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRGEAENDERTAM, "ATRGEAENDERTAM", value);
}
QString TBaseFibu::Get_ATRGEAENDERTVON() const { return GetFieldText(FFldATRGEAENDERTVON, "ATRGEAENDERTVON"); }
void TBaseFibu::Set_ATRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldATRGEAENDERTVON, "ATRGEAENDERTVON", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRBEMERKUNG() const { return GetFieldText(FFldATRBEMERKUNG, "ATRBEMERKUNG"); }
void TBaseFibu::Set_ATRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldATRBEMERKUNG, "ATRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseFibu::Get_ATRANGELEGTAM() const { return GetFieldDateTime(FFldATRANGELEGTAM, "ATRANGELEGTAM"); }
void TBaseFibu::Set_ATRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRANGELEGTAM, "ATRANGELEGTAM", value);
}
QString TBaseFibu::Get_ATRANGELEGTVON() const { return GetFieldText(FFldATRANGELEGTVON, "ATRANGELEGTVON"); }
void TBaseFibu::Set_ATRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldATRANGELEGTVON, "ATRANGELEGTVON", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRANREDE() const { return GetFieldText(FFldATRANREDE, "ATRANREDE"); }
void TBaseFibu::Set_ATRANREDE(const QString &value) { SetFieldText(FFldATRANREDE, "ATRANREDE", value, KeepEmpty); }
QString TBaseFibu::Get_ATRTITEL() const { return GetFieldText(FFldATRTITEL, "ATRTITEL"); }
void TBaseFibu::Set_ATRTITEL(const QString &value) { SetFieldText(FFldATRTITEL, "ATRTITEL", value, KeepEmpty); }
QString TBaseFibu::Get_ATRFREIFELD4() const { return GetFieldText(FFldATRFREIFELD4, "ATRFREIFELD4"); }
void TBaseFibu::Set_ATRFREIFELD4(const QString &value)
{
    SetFieldText(FFldATRFREIFELD4, "ATRFREIFELD4", value, KeepEmpty);
}
QString TBaseFibu::Get_ATRFREIFELD6() const { return GetFieldText(FFldATRFREIFELD6, "ATRFREIFELD6"); }
void TBaseFibu::Set_ATRFREIFELD6(const QString &value)
{
    SetFieldText(FFldATRFREIFELD6, "ATRFREIFELD6", value, KeepEmpty);
}
int TBaseFibu::Get_ATRQUARTAL() const { return GetFieldInteger(FFldATRQUARTAL, "ATRQUARTAL"); }
void TBaseFibu::Set_ATRQUARTAL(int value) { SetFieldInteger(FFldATRQUARTAL, "ATRQUARTAL", value, KeepEmpty); }
QString TBaseFibu::Get_ATRHERKUNFT() const { return GetFieldText(FFldATRHERKUNFT, "ATRHERKUNFT"); }
void TBaseFibu::Set_ATRHERKUNFT(const QString &value)
{
    SetFieldText(FFldATRHERKUNFT, "ATRHERKUNFT", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ATRENDBETRAG1NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR");
}
void TBaseFibu::Set_ATRENDBETRAG1NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ATRENDBETRAG1NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR");
}
void TBaseFibu::Set_BCD_ATRENDBETRAG1NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ATRENDBETRAG2NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR");
}
void TBaseFibu::Set_ATRENDBETRAG2NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ATRENDBETRAG2NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR");
}
void TBaseFibu::Set_BCD_ATRENDBETRAG2NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR", value, KeepEmpty);
}
int TBaseFibu::Get_ADRLFDNR() const { return GetFieldInteger(FFldADRLFDNR, "ADRLFDNR"); }
void TBaseFibu::Set_ADRLFDNR(int value) { SetFieldInteger(FFldADRLFDNR, "ADRLFDNR", value, KeepEmpty); }
QString TBaseFibu::Get_ADRNR() const { return GetFieldText(FFldADRNR, "ADRNR"); }
void TBaseFibu::Set_ADRNR(const QString &value) { SetFieldText(FFldADRNR, "ADRNR", value, KeepEmpty); }
QString TBaseFibu::Get_ADRART() const { return GetFieldText(FFldADRART, "ADRART"); }
void TBaseFibu::Set_ADRART(const QString &value) { SetFieldText(FFldADRART, "ADRART", value, KeepEmpty); }
int TBaseFibu::Get_ADRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE");
}
void TBaseFibu::Set_ADRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseFibu::Get_ADRNRKTO() const { return GetFieldText(FFldADRNRKTO, "ADRNRKTO"); }
void TBaseFibu::Set_ADRNRKTO(const QString &value) { SetFieldText(FFldADRNRKTO, "ADRNRKTO", value, KeepEmpty); }
QString TBaseFibu::Get_ADRSUCHBEGRIFF() const { return GetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF"); }
void TBaseFibu::Set_ADRSUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRANREDE() const { return GetFieldText(FFldADRANREDE, "ADRANREDE"); }
void TBaseFibu::Set_ADRANREDE(const QString &value) { SetFieldText(FFldADRANREDE, "ADRANREDE", value, KeepEmpty); }
QString TBaseFibu::Get_ADRTITEL() const { return GetFieldText(FFldADRTITEL, "ADRTITEL"); }
void TBaseFibu::Set_ADRTITEL(const QString &value) { SetFieldText(FFldADRTITEL, "ADRTITEL", value, KeepEmpty); }
QString TBaseFibu::Get_ADRVORNAME() const { return GetFieldText(FFldADRVORNAME, "ADRVORNAME"); }
void TBaseFibu::Set_ADRVORNAME(const QString &value) { SetFieldText(FFldADRVORNAME, "ADRVORNAME", value, KeepEmpty); }
QString TBaseFibu::Get_ADRNAME() const { return GetFieldText(FFldADRNAME, "ADRNAME"); }
void TBaseFibu::Set_ADRNAME(const QString &value) { SetFieldText(FFldADRNAME, "ADRNAME", value, KeepEmpty); }
QString TBaseFibu::Get_ADRNAME2() const { return GetFieldText(FFldADRNAME2, "ADRNAME2"); }
void TBaseFibu::Set_ADRNAME2(const QString &value) { SetFieldText(FFldADRNAME2, "ADRNAME2", value, KeepEmpty); }
QString TBaseFibu::Get_ADRNAME3() const { return GetFieldText(FFldADRNAME3, "ADRNAME3"); }
void TBaseFibu::Set_ADRNAME3(const QString &value) { SetFieldText(FFldADRNAME3, "ADRNAME3", value, KeepEmpty); }
QString TBaseFibu::Get_ADRSTRASSE() const { return GetFieldText(FFldADRSTRASSE, "ADRSTRASSE"); }
void TBaseFibu::Set_ADRSTRASSE(const QString &value) { SetFieldText(FFldADRSTRASSE, "ADRSTRASSE", value, KeepEmpty); }
QString TBaseFibu::Get_ADRLAND() const { return GetFieldText(FFldADRLAND, "ADRLAND"); }
void TBaseFibu::Set_ADRLAND(const QString &value) { SetFieldText(FFldADRLAND, "ADRLAND", value, NullIfEmpty); }
QString TBaseFibu::Get_ADRPLZ() const { return GetFieldText(FFldADRPLZ, "ADRPLZ"); }
void TBaseFibu::Set_ADRPLZ(const QString &value) { SetFieldText(FFldADRPLZ, "ADRPLZ", value, NullIfEmpty); }
QString TBaseFibu::Get_ADRORT() const { return GetFieldText(FFldADRORT, "ADRORT"); }
void TBaseFibu::Set_ADRORT(const QString &value) { SetFieldText(FFldADRORT, "ADRORT", value, NullIfEmpty); }
QString TBaseFibu::Get_ADRTELEFON1() const { return GetFieldText(FFldADRTELEFON1, "ADRTELEFON1"); }
void TBaseFibu::Set_ADRTELEFON1(const QString &value)
{
    SetFieldText(FFldADRTELEFON1, "ADRTELEFON1", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRTELEFON2() const { return GetFieldText(FFldADRTELEFON2, "ADRTELEFON2"); }
void TBaseFibu::Set_ADRTELEFON2(const QString &value)
{
    SetFieldText(FFldADRTELEFON2, "ADRTELEFON2", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRTELEFON3() const { return GetFieldText(FFldADRTELEFON3, "ADRTELEFON3"); }
void TBaseFibu::Set_ADRTELEFON3(const QString &value)
{
    SetFieldText(FFldADRTELEFON3, "ADRTELEFON3", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRFAX() const { return GetFieldText(FFldADRFAX, "ADRFAX"); }
void TBaseFibu::Set_ADRFAX(const QString &value) { SetFieldText(FFldADRFAX, "ADRFAX", value, KeepEmpty); }
QString TBaseFibu::Get_ADREMAIL() const { return GetFieldText(FFldADREMAIL, "ADREMAIL"); }
void TBaseFibu::Set_ADREMAIL(const QString &value) { SetFieldText(FFldADREMAIL, "ADREMAIL", value, KeepEmpty); }
QString TBaseFibu::Get_ADRINTERNET() const { return GetFieldText(FFldADRINTERNET, "ADRINTERNET"); }
void TBaseFibu::Set_ADRINTERNET(const QString &value)
{
    SetFieldText(FFldADRINTERNET, "ADRINTERNET", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRBRIEFANREDE() const { return GetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE"); }
void TBaseFibu::Set_ADRBRIEFANREDE(const QString &value)
{
    SetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRGRUPPE() const { return GetFieldText(FFldADRGRUPPE, "ADRGRUPPE"); }
void TBaseFibu::Set_ADRGRUPPE(const QString &value) { SetFieldText(FFldADRGRUPPE, "ADRGRUPPE", value, KeepEmpty); }
QDateTime TBaseFibu::Get_ADRLETZTERECHNUNG() const
{
    return GetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG");
}
void TBaseFibu::Set_ADRLETZTERECHNUNG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG", value);
}
QDateTime TBaseFibu::Get_ADRLETZTERKONTAKT() const
{
    return GetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT");
}
void TBaseFibu::Set_ADRLETZTERKONTAKT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT", value);
}
QDateTime TBaseFibu::Get_ADRVORLAGEAM() const { return GetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM"); }
void TBaseFibu::Set_ADRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM", value);
}
QString TBaseFibu::Get_ADRVORLAGEFUER() const { return GetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER"); }
void TBaseFibu::Set_ADRVORLAGEFUER(const QString &value)
{
    SetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER", value, NullIfEmpty);
}
QDateTime TBaseFibu::Get_ADRGEBURTSTAG() const { return GetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG"); }
void TBaseFibu::Set_ADRGEBURTSTAG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG", value);
}
QString TBaseFibu::Get_ADRSTEUERINKL() const { return GetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL"); }
void TBaseFibu::Set_ADRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRPREISGRUPPE() const { return GetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE"); }
void TBaseFibu::Set_ADRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE", value, KeepEmpty);
}
bool TBaseFibu::Get_ADRBANKEINZUG() const { return GetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG"); }
void TBaseFibu::Set_ADRBANKEINZUG(bool value) { SetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG", value); }
int TBaseFibu::Get_ADRZAHLUNGIN() const { return GetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN"); }
void TBaseFibu::Set_ADRZAHLUNGIN(int value) { SetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN", value, KeepEmpty); }
TBcd TBaseFibu::Get_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
void TBaseFibu::Set_ADRSKONTO(const TBcd &value) { SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
void TBaseFibu::Set_BCD_ADRSKONTO(const TBcd &value) { SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty); }
int TBaseFibu::Get_ADRSKONTOTAGE() const { return GetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE"); }
void TBaseFibu::Set_ADRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE", value, KeepEmpty);
}
int TBaseFibu::Get_ADRMAHNTAGE1() const { return GetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1"); }
void TBaseFibu::Set_ADRMAHNTAGE1(int value) { SetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1", value, KeepEmpty); }
int TBaseFibu::Get_ADRMAHNTAGE2() const { return GetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2"); }
void TBaseFibu::Set_ADRMAHNTAGE2(int value) { SetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2", value, KeepEmpty); }
int TBaseFibu::Get_ADRMAHNTAGE3() const { return GetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3"); }
void TBaseFibu::Set_ADRMAHNTAGE3(int value) { SetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3", value, KeepEmpty); }
int TBaseFibu::Get_ADRMAHNTAGE4() const { return GetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4"); }
void TBaseFibu::Set_ADRMAHNTAGE4(int value) { SetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4", value, KeepEmpty); }
bool TBaseFibu::Get_ADRMAHNSPERRE() const { return GetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE"); }
void TBaseFibu::Set_ADRMAHNSPERRE(bool value) { SetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE", value); }
bool TBaseFibu::Get_ADRAUFTRAGSSPERRE() const { return GetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE"); }
void TBaseFibu::Set_ADRAUFTRAGSSPERRE(bool value) { SetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE", value); }
bool TBaseFibu::Get_ADRSERIENBRIEFSPERRE() const
{
    return GetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE");
}
void TBaseFibu::Set_ADRSERIENBRIEFSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE", value);
}
bool TBaseFibu::Get_ADRSERIENEMAILSPERRE() const
{
    return GetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE");
}
void TBaseFibu::Set_ADRSERIENEMAILSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE", value);
}
TBcd TBaseFibu::Get_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
void TBaseFibu::Set_ADRUMSATZ(const TBcd &value) { SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
void TBaseFibu::Set_BCD_ADRUMSATZ(const TBcd &value) { SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty); }
QString TBaseFibu::Get_ADRBANK() const { return GetFieldText(FFldADRBANK, "ADRBANK"); }
void TBaseFibu::Set_ADRBANK(const QString &value) { SetFieldText(FFldADRBANK, "ADRBANK", value, KeepEmpty); }
QString TBaseFibu::Get_ADRBLZ() const { return GetFieldText(FFldADRBLZ, "ADRBLZ"); }
void TBaseFibu::Set_ADRBLZ(const QString &value) { SetFieldText(FFldADRBLZ, "ADRBLZ", value, KeepEmpty); }
QString TBaseFibu::Get_ADRBANKKTONR() const { return GetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR"); }
void TBaseFibu::Set_ADRBANKKTONR(const QString &value)
{
    SetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR", value, KeepEmpty);
}
int TBaseFibu::Get_ADRVERTRETERLFDNR() const { return GetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR"); }
void TBaseFibu::Set_ADRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR", value, NullIfEmpty);
}
TBcd TBaseFibu::Get_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
void TBaseFibu::Set_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
void TBaseFibu::Set_BCD_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRFREIFELD1() const { return GetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1"); }
void TBaseFibu::Set_ADRFREIFELD1(const QString &value)
{
    SetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRFREIFELD2() const { return GetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2"); }
void TBaseFibu::Set_ADRFREIFELD2(const QString &value)
{
    SetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRFREIFELD3() const { return GetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3"); }
void TBaseFibu::Set_ADRFREIFELD3(const QString &value)
{
    SetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRFREIFELD4() const { return GetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4"); }
void TBaseFibu::Set_ADRFREIFELD4(const QString &value)
{
    SetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRFREIFELD5() const { return GetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5"); }
void TBaseFibu::Set_ADRFREIFELD5(const QString &value)
{
    SetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRFREIFELD6() const { return GetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6"); }
void TBaseFibu::Set_ADRFREIFELD6(const QString &value)
{
    SetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRFREIFELD7() const { return GetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7"); }
void TBaseFibu::Set_ADRFREIFELD7(const QString &value)
{
    SetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRFREIFELD8() const { return GetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8"); }
void TBaseFibu::Set_ADRFREIFELD8(const QString &value)
{
    SetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRFREIFELD9() const { return GetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9"); }
void TBaseFibu::Set_ADRFREIFELD9(const QString &value)
{
    SetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRFREIFELD10() const { return GetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10"); }
void TBaseFibu::Set_ADRFREIFELD10(const QString &value)
{
    SetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRUSTIDNR() const { return GetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR"); }
void TBaseFibu::Set_ADRUSTIDNR(const QString &value) { SetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR", value, KeepEmpty); }
QString TBaseFibu::Get_ADRSTEUERNUMMER() const { return GetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER"); }
void TBaseFibu::Set_ADRSTEUERNUMMER(const QString &value)
{
    SetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
void TBaseFibu::Set_ADRRABATT(const TBcd &value) { SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
void TBaseFibu::Set_BCD_ADRRABATT(const TBcd &value) { SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty); }
TBcd TBaseFibu::Get_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
void TBaseFibu::Set_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
void TBaseFibu::Set_BCD_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseFibu::Set_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseFibu::Set_BCD_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseFibu::Set_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseFibu::Set_BCD_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseFibu::Set_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseFibu::Set_BCD_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
void TBaseFibu::Set_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
void TBaseFibu::Set_BCD_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseFibu::Set_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseFibu::Set_BCD_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseFibu::Set_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseFibu::Set_BCD_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseFibu::Set_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseFibu::Set_BCD_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseFibu::Set_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseFibu::Set_BCD_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
void TBaseFibu::Set_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
void TBaseFibu::Set_BCD_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRZAHLWEISE() const { return GetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE"); }
void TBaseFibu::Set_ADRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRZAHLBEDINGUNGEN() const
{
    return GetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN");
}
void TBaseFibu::Set_ADRZAHLBEDINGUNGEN(const QString &value)
{
    SetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRLIEFERART() const { return GetFieldText(FFldADRLIEFERART, "ADRLIEFERART"); }
void TBaseFibu::Set_ADRLIEFERART(const QString &value)
{
    SetFieldText(FFldADRLIEFERART, "ADRLIEFERART", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRBEMERKUNG() const { return GetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG"); }
void TBaseFibu::Set_ADRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseFibu::Get_ADRGEAENDERTAM() const { return GetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM"); }
void TBaseFibu::Set_ADRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM", value);
}
QString TBaseFibu::Get_ADRGEAENDERTVON() const { return GetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON"); }
void TBaseFibu::Set_ADRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON", value, KeepEmpty);
}
QDateTime TBaseFibu::Get_ADRANGELEGTAM() const { return GetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM"); }
void TBaseFibu::Set_ADRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM", value);
}
QString TBaseFibu::Get_ADRANGELEGTVON() const { return GetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON"); }
void TBaseFibu::Set_ADRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRTELEFONMATCHCODE() const
{
    return GetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE");
}
void TBaseFibu::Set_ADRTELEFONMATCHCODE(const QString &value)
{
    SetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE", value, KeepEmpty);
}
QByteArray TBaseFibu::Get_ADRBILD() const { return GetFieldBlob(FFldADRBILD, "ADRBILD"); }
void TBaseFibu::Set_ADRBILD(const QByteArray &value) { SetFieldBlob(FFldADRBILD, "ADRBILD", value); }
QDateTime TBaseFibu::Get_ADRSERIENEMAILLETZTE() const
{
    return GetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE");
}
void TBaseFibu::Set_ADRSERIENEMAILLETZTE(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE", value);
}
QDateTime TBaseFibu::Get_ADRSERIENBRIEFLETZTER() const
{
    return GetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER");
}
void TBaseFibu::Set_ADRSERIENBRIEFLETZTER(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER", value);
}
QString TBaseFibu::Get_ADRMARK() const { return GetFieldText(FFldADRMARK, "ADRMARK"); }
void TBaseFibu::Set_ADRMARK(const QString &value) { SetFieldText(FFldADRMARK, "ADRMARK", value, KeepEmpty); }
TBcd TBaseFibu::Get_ADRGEHAELTERANZAHL() const { return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL"); }
void TBaseFibu::Set_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRGEHAELTERANZAHL() const
{
    return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL");
}
void TBaseFibu::Set_BCD_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRGEHALTPROMONAT() const { return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT"); }
void TBaseFibu::Set_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRGEHALTPROMONAT() const { return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT"); }
void TBaseFibu::Set_BCD_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
void TBaseFibu::Set_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
void TBaseFibu::Set_BCD_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRWOCHENSTUNDEN() const { return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN"); }
void TBaseFibu::Set_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRWOCHENSTUNDEN() const { return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN"); }
void TBaseFibu::Set_BCD_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRURLAUBSTAGEIST() const { return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST"); }
void TBaseFibu::Set_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRURLAUBSTAGEIST() const { return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST"); }
void TBaseFibu::Set_BCD_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRURLAUBSTAGESOLL() const { return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL"); }
void TBaseFibu::Set_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRURLAUBSTAGESOLL() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL");
}
void TBaseFibu::Set_BCD_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRKRANKHEITSTAGE() const { return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE"); }
void TBaseFibu::Set_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRKRANKHEITSTAGE() const { return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE"); }
void TBaseFibu::Set_BCD_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
QDateTime TBaseFibu::Get_ADRAUSTRITT() const { return GetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT"); }
void TBaseFibu::Set_ADRAUSTRITT(const QDateTime &value) { SetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT", value); }
TBcd TBaseFibu::Get_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseFibu::Set_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
TBcd TBaseFibu::Get_BCD_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseFibu::Set_BCD_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
QString TBaseFibu::Get_ADRGEBIET() const { return GetFieldText(FFldADRGEBIET, "ADRGEBIET"); }
void TBaseFibu::Set_ADRGEBIET(const QString &value) { SetFieldText(FFldADRGEBIET, "ADRGEBIET", value, KeepEmpty); }
bool TBaseFibu::Get_ADRSTEUERAUSWEISEN() const { return GetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN"); }
void TBaseFibu::Set_ADRSTEUERAUSWEISEN(bool value)
{
    SetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN", value);
}
QString TBaseFibu::Get_ADRPROVISIONSBASIS() const
{
    return GetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS");
}
void TBaseFibu::Set_ADRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRABRECHNUNGSART() const { return GetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART"); }
void TBaseFibu::Set_ADRABRECHNUNGSART(const QString &value)
{
    SetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART", value, KeepEmpty);
}
QString TBaseFibu::Get_ADREIGENEKDNR() const { return GetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR"); }
void TBaseFibu::Set_ADREIGENEKDNR(const QString &value)
{
    SetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
void TBaseFibu::Set_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
void TBaseFibu::Set_BCD_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseFibu::Get_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
void TBaseFibu::Set_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
TBcd TBaseFibu::Get_BCD_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
void TBaseFibu::Set_BCD_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
QString TBaseFibu::Get_ADRBIC() const { return GetFieldText(FFldADRBIC, "ADRBIC"); }
void TBaseFibu::Set_ADRBIC(const QString &value) { SetFieldText(FFldADRBIC, "ADRBIC", value, KeepEmpty); }
QString TBaseFibu::Get_ADRIBAN() const { return GetFieldText(FFldADRIBAN, "ADRIBAN"); }
void TBaseFibu::Set_ADRIBAN(const QString &value) { SetFieldText(FFldADRIBAN, "ADRIBAN", value, KeepEmpty); }
int TBaseFibu::Get_MARKLFDNR() const { return GetFieldInteger(FFldMARKLFDNR, "MARKLFDNR"); }
void TBaseFibu::Set_MARKLFDNR(int value) { SetFieldInteger(FFldMARKLFDNR, "MARKLFDNR", value, KeepEmpty); }
QString TBaseFibu::Get_MARKBENUTZERKUERZEL() const
{
    return GetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL");
}
void TBaseFibu::Set_MARKBENUTZERKUERZEL(const QString &value)
{
    SetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL", value, KeepEmpty);
}
bool TBaseFibu::Get_MARKMARK() const { return GetFieldJN(FFldMARKMARK, "MARKMARK"); }
void TBaseFibu::Set_MARKMARK(bool value) { SetFieldJN(FFldMARKMARK, "MARKMARK", value); }

// ---- TBaseFibuArchiv ----------------------------------------------------------------------------

void TBaseFibuArchiv::CreateFields()
{
    const TTableFieldSlot slots[] = {
        {"LFDNR", &FFldLFDNR},
        {"DATUM", &FFldDATUM},
        {"AUFTRAGLFDNR", &FFldAUFTRAGLFDNR},
        {"BUCHART", &FFldBUCHART},
        {"BELEG", &FFldBELEG},
        {"BUCHUNGSTEXT", &FFldBUCHUNGSTEXT},
        {"SOLLKTO", &FFldSOLLKTO},
        {"HABENKTO", &FFldHABENKTO},
        {"SOLLKTOART", &FFldSOLLKTOART},
        {"HABENKTOART", &FFldHABENKTOART},
        {"STEUERSATZ", &FFldSTEUERSATZ},
        {"STEUERPROZENT", &FFldSTEUERPROZENT},
        {"STEUERBETRAG", &FFldSTEUERBETRAG},
        {"NETTO", &FFldNETTO},
        {"BRUTTO", &FFldBRUTTO},
        {"SKONTOPROZENT", &FFldSKONTOPROZENT},
        {"SKONTO", &FFldSKONTO},
        {"FAELLIG", &FFldFAELLIG},
        {"ANGELEGTAM", &FFldANGELEGTAM},
        {"ANGELEGTVON", &FFldANGELEGTVON},
        {"GEAENDERTAM", &FFldGEAENDERTAM},
        {"GEAENDERTVON", &FFldGEAENDERTVON},
        {"FIBUTRANSAM", &FFldFIBUTRANSAM},
        {"FIBUTRANSVON", &FFldFIBUTRANSVON},
        {"FEHLERTEXT", &FFldFEHLERTEXT},
        {"BEMERKUNG", &FFldBEMERKUNG},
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
        {"ADRAUSTRITT", &FFldADRAUSTRITT},
        {"ADRFIXUM", &FFldADRFIXUM},
        {"ADRGEBIET", &FFldADRGEBIET},
        {"ADRSTEUERAUSWEISEN", &FFldADRSTEUERAUSWEISEN},
        {"ADRPROVISIONSBASIS", &FFldADRPROVISIONSBASIS},
        {"ADRABRECHNUNGSART", &FFldADRABRECHNUNGSART},
        {"ADREIGENEKDNR", &FFldADREIGENEKDNR},
        {"ADRMINDESTBESTELLWERT", &FFldADRMINDESTBESTELLWERT},
        {"ADRMINDERMENGENZUSCHLAG", &FFldADRMINDERMENGENZUSCHLAG},
        {"ADRBIC", &FFldADRBIC},
        {"ADRIBAN", &FFldADRIBAN},
        {"MARKLFDNR", &FFldMARKLFDNR},
        {"MARKBENUTZERKUERZEL", &FFldMARKBENUTZERKUERZEL},
        {"MARKMARK", &FFldMARKMARK},
    };
    CreateTableFields(QStringLiteral("TBaseFibuArchiv"), ZNQuery(), WorkDataset(),
                      {UsesFloatFields(), UsesDateTimeFields()}, slots);
}

QDateTime TBaseFibuArchiv::Get_DATUM() const { return GetFieldDateTime(FFldDATUM, "DATUM"); }
void TBaseFibuArchiv::Set_DATUM(const QDateTime &value) { SetFieldDateTime(FFldDATUM, "DATUM", value); }
int TBaseFibuArchiv::Get_AUFTRAGLFDNR() const { return GetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR"); }
void TBaseFibuArchiv::Set_AUFTRAGLFDNR(int value)
{
    SetFieldInteger(FFldAUFTRAGLFDNR, "AUFTRAGLFDNR", value, NullIfEmpty);
}
QString TBaseFibuArchiv::Get_BUCHART() const { return GetFieldText(FFldBUCHART, "BUCHART"); }
void TBaseFibuArchiv::Set_BUCHART(const QString &value) { SetFieldText(FFldBUCHART, "BUCHART", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_BELEG() const { return GetFieldText(FFldBELEG, "BELEG"); }
void TBaseFibuArchiv::Set_BELEG(const QString &value) { SetFieldText(FFldBELEG, "BELEG", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_BUCHUNGSTEXT() const { return GetFieldText(FFldBUCHUNGSTEXT, "BUCHUNGSTEXT"); }
void TBaseFibuArchiv::Set_BUCHUNGSTEXT(const QString &value)
{
    SetFieldText(FFldBUCHUNGSTEXT, "BUCHUNGSTEXT", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_SOLLKTO() const { return GetFieldText(FFldSOLLKTO, "SOLLKTO"); }
void TBaseFibuArchiv::Set_SOLLKTO(const QString &value) { SetFieldText(FFldSOLLKTO, "SOLLKTO", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_HABENKTO() const { return GetFieldText(FFldHABENKTO, "HABENKTO"); }
void TBaseFibuArchiv::Set_HABENKTO(const QString &value) { SetFieldText(FFldHABENKTO, "HABENKTO", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_SOLLKTOART() const { return GetFieldText(FFldSOLLKTOART, "SOLLKTOART"); }
void TBaseFibuArchiv::Set_SOLLKTOART(const QString &value)
{
    SetFieldText(FFldSOLLKTOART, "SOLLKTOART", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_HABENKTOART() const { return GetFieldText(FFldHABENKTOART, "HABENKTOART"); }
void TBaseFibuArchiv::Set_HABENKTOART(const QString &value)
{
    SetFieldText(FFldHABENKTOART, "HABENKTOART", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_STEUERSATZ() const { return GetFieldText(FFldSTEUERSATZ, "STEUERSATZ"); }
void TBaseFibuArchiv::Set_STEUERSATZ(const QString &value)
{
    SetFieldText(FFldSTEUERSATZ, "STEUERSATZ", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_STEUERPROZENT() const { return GetFieldBcd(FFldSTEUERPROZENT, "STEUERPROZENT"); }
void TBaseFibuArchiv::Set_STEUERPROZENT(const TBcd &value)
{
    SetFieldBcd(FFldSTEUERPROZENT, "STEUERPROZENT", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_STEUERBETRAG() const { return GetFieldBcd(FFldSTEUERBETRAG, "STEUERBETRAG"); }
void TBaseFibuArchiv::Set_STEUERBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldSTEUERBETRAG, "STEUERBETRAG", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_NETTO() const { return GetFieldBcd(FFldNETTO, "NETTO"); }
void TBaseFibuArchiv::Set_NETTO(const TBcd &value) { SetFieldBcd(FFldNETTO, "NETTO", value, KeepEmpty); }
TBcd TBaseFibuArchiv::Get_BRUTTO() const { return GetFieldBcd(FFldBRUTTO, "BRUTTO"); }
void TBaseFibuArchiv::Set_BRUTTO(const TBcd &value) { SetFieldBcd(FFldBRUTTO, "BRUTTO", value, KeepEmpty); }
TBcd TBaseFibuArchiv::Get_SKONTOPROZENT() const { return GetFieldBcd(FFldSKONTOPROZENT, "SKONTOPROZENT"); }
void TBaseFibuArchiv::Set_SKONTOPROZENT(const TBcd &value)
{
    SetFieldBcd(FFldSKONTOPROZENT, "SKONTOPROZENT", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_SKONTO() const { return GetFieldBcd(FFldSKONTO, "SKONTO"); }
void TBaseFibuArchiv::Set_SKONTO(const TBcd &value) { SetFieldBcd(FFldSKONTO, "SKONTO", value, KeepEmpty); }
QDateTime TBaseFibuArchiv::Get_FAELLIG() const { return GetFieldDateTime(FFldFAELLIG, "FAELLIG"); }
void TBaseFibuArchiv::Set_FAELLIG(const QDateTime &value) { SetFieldDateTime(FFldFAELLIG, "FAELLIG", value); }
QDateTime TBaseFibuArchiv::Get_FIBUTRANSAM() const { return GetFieldDateTime(FFldFIBUTRANSAM, "FIBUTRANSAM"); }
void TBaseFibuArchiv::Set_FIBUTRANSAM(const QDateTime &value)
{
    SetFieldDateTime(FFldFIBUTRANSAM, "FIBUTRANSAM", value);
}
QString TBaseFibuArchiv::Get_FIBUTRANSVON() const { return GetFieldText(FFldFIBUTRANSVON, "FIBUTRANSVON"); }
void TBaseFibuArchiv::Set_FIBUTRANSVON(const QString &value)
{
    SetFieldText(FFldFIBUTRANSVON, "FIBUTRANSVON", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_FEHLERTEXT() const { return GetFieldText(FFldFEHLERTEXT, "FEHLERTEXT"); }
void TBaseFibuArchiv::Set_FEHLERTEXT(const QString &value)
{
    SetFieldText(FFldFEHLERTEXT, "FEHLERTEXT", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_BEMERKUNG() const { return GetFieldText(FFldBEMERKUNG, "BEMERKUNG"); }
void TBaseFibuArchiv::Set_BEMERKUNG(const QString &value)
{
    SetFieldText(FFldBEMERKUNG, "BEMERKUNG", value, KeepEmpty);
}
int TBaseFibuArchiv::Get_ATRLFDNR() const { return GetFieldInteger(FFldATRLFDNR, "ATRLFDNR"); }
void TBaseFibuArchiv::Set_ATRLFDNR(int value) { SetFieldInteger(FFldATRLFDNR, "ATRLFDNR", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ATRAUFTRAGNR() const { return GetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR"); }
void TBaseFibuArchiv::Set_ATRAUFTRAGNR(const QString &value)
{
    SetFieldText(FFldATRAUFTRAGNR, "ATRAUFTRAGNR", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRART() const { return GetFieldText(FFldATRART, "ATRART"); }
void TBaseFibuArchiv::Set_ATRART(const QString &value) { SetFieldText(FFldATRART, "ATRART", value, KeepEmpty); }
int TBaseFibuArchiv::Get_ATRGEHOERTZU() const { return GetFieldInteger(FFldATRGEHOERTZU, "ATRGEHOERTZU"); }
void TBaseFibuArchiv::Set_ATRGEHOERTZU(int value)
{
    SetFieldInteger(FFldATRGEHOERTZU, "ATRGEHOERTZU", value, NullIfEmpty);
}
int TBaseFibuArchiv::Get_ATRURSPRUNGLFDNR() const
{
    return GetFieldInteger(FFldATRURSPRUNGLFDNR, "ATRURSPRUNGLFDNR");
}
void TBaseFibuArchiv::Set_ATRURSPRUNGLFDNR(int value)
{
    SetFieldInteger(FFldATRURSPRUNGLFDNR, "ATRURSPRUNGLFDNR", value, NullIfEmpty);
}
int TBaseFibuArchiv::Get_ATRFORTGEFUEHRTLFDNR() const
{
    return GetFieldInteger(FFldATRFORTGEFUEHRTLFDNR, "ATRFORTGEFUEHRTLFDNR");
}
void TBaseFibuArchiv::Set_ATRFORTGEFUEHRTLFDNR(int value)
{
    SetFieldInteger(FFldATRFORTGEFUEHRTLFDNR, "ATRFORTGEFUEHRTLFDNR", value, NullIfEmpty);
}
int TBaseFibuArchiv::Get_ATRKUNDENLFDNR() const { return GetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR"); }
void TBaseFibuArchiv::Set_ATRKUNDENLFDNR(int value)
{
    SetFieldInteger(FFldATRKUNDENLFDNR, "ATRKUNDENLFDNR", value, NullIfEmpty);
}
QString TBaseFibuArchiv::Get_ATRKUNDENNR() const { return GetFieldText(FFldATRKUNDENNR, "ATRKUNDENNR"); }
void TBaseFibuArchiv::Set_ATRKUNDENNR(const QString &value)
{
    SetFieldText(FFldATRKUNDENNR, "ATRKUNDENNR", value, KeepEmpty);
}
int TBaseFibuArchiv::Get_ATRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldATRLFDNRZWEITADRESSE, "ATRLFDNRZWEITADRESSE");
}
void TBaseFibuArchiv::Set_ATRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldATRLFDNRZWEITADRESSE, "ATRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseFibuArchiv::Get_ATRVORNAME() const { return GetFieldText(FFldATRVORNAME, "ATRVORNAME"); }
void TBaseFibuArchiv::Set_ATRVORNAME(const QString &value)
{
    SetFieldText(FFldATRVORNAME, "ATRVORNAME", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRNAME() const { return GetFieldText(FFldATRNAME, "ATRNAME"); }
void TBaseFibuArchiv::Set_ATRNAME(const QString &value) { SetFieldText(FFldATRNAME, "ATRNAME", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ATRNAME2() const { return GetFieldText(FFldATRNAME2, "ATRNAME2"); }
void TBaseFibuArchiv::Set_ATRNAME2(const QString &value) { SetFieldText(FFldATRNAME2, "ATRNAME2", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ATRNAME3() const { return GetFieldText(FFldATRNAME3, "ATRNAME3"); }
void TBaseFibuArchiv::Set_ATRNAME3(const QString &value) { SetFieldText(FFldATRNAME3, "ATRNAME3", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ATRSTRASSE() const { return GetFieldText(FFldATRSTRASSE, "ATRSTRASSE"); }
void TBaseFibuArchiv::Set_ATRSTRASSE(const QString &value)
{
    SetFieldText(FFldATRSTRASSE, "ATRSTRASSE", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRLAND() const { return GetFieldText(FFldATRLAND, "ATRLAND"); }
void TBaseFibuArchiv::Set_ATRLAND(const QString &value) { SetFieldText(FFldATRLAND, "ATRLAND", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ATRPLZ() const { return GetFieldText(FFldATRPLZ, "ATRPLZ"); }
void TBaseFibuArchiv::Set_ATRPLZ(const QString &value) { SetFieldText(FFldATRPLZ, "ATRPLZ", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ATRORT() const { return GetFieldText(FFldATRORT, "ATRORT"); }
void TBaseFibuArchiv::Set_ATRORT(const QString &value) { SetFieldText(FFldATRORT, "ATRORT", value, KeepEmpty); }
int TBaseFibuArchiv::Get_ATRVERTRETERLFDNR() const
{
    return GetFieldInteger(FFldATRVERTRETERLFDNR, "ATRVERTRETERLFDNR");
}
void TBaseFibuArchiv::Set_ATRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldATRVERTRETERLFDNR, "ATRVERTRETERLFDNR", value, NullIfEmpty);
}
QString TBaseFibuArchiv::Get_ATRVERTRETERNR() const { return GetFieldText(FFldATRVERTRETERNR, "ATRVERTRETERNR"); }
void TBaseFibuArchiv::Set_ATRVERTRETERNR(const QString &value)
{
    SetFieldText(FFldATRVERTRETERNR, "ATRVERTRETERNR", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRZAHLWEISE() const { return GetFieldText(FFldATRZAHLWEISE, "ATRZAHLWEISE"); }
void TBaseFibuArchiv::Set_ATRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldATRZAHLWEISE, "ATRZAHLWEISE", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRLIEFERART() const { return GetFieldText(FFldATRLIEFERART, "ATRLIEFERART"); }
void TBaseFibuArchiv::Set_ATRLIEFERART(const QString &value)
{
    SetFieldText(FFldATRLIEFERART, "ATRLIEFERART", value, KeepEmpty);
}
int TBaseFibuArchiv::Get_ATRAUFTRAGART() const { return GetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART"); }
void TBaseFibuArchiv::Set_ATRAUFTRAGART(int value)
{
    SetFieldInteger(FFldATRAUFTRAGART, "ATRAUFTRAGART", value, KeepEmpty);
}
bool TBaseFibuArchiv::Get_ATRSAMMELRECHNUNG() const { return GetFieldJN(FFldATRSAMMELRECHNUNG, "ATRSAMMELRECHNUNG"); }
void TBaseFibuArchiv::Set_ATRSAMMELRECHNUNG(bool value)
{
    SetFieldJN(FFldATRSAMMELRECHNUNG, "ATRSAMMELRECHNUNG", value);
}
bool TBaseFibuArchiv::Get_ATRERLEDIGT() const { return GetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT"); }
void TBaseFibuArchiv::Set_ATRERLEDIGT(bool value) { SetFieldJN(FFldATRERLEDIGT, "ATRERLEDIGT", value); }
QDateTime TBaseFibuArchiv::Get_ATRDATUM() const { return GetFieldDateTime(FFldATRDATUM, "ATRDATUM"); }
void TBaseFibuArchiv::Set_ATRDATUM(const QDateTime &value) { SetFieldDateTime(FFldATRDATUM, "ATRDATUM", value); }
QDateTime TBaseFibuArchiv::Get_ATRBESTELLDATUM() const
{
    return GetFieldDateTime(FFldATRBESTELLDATUM, "ATRBESTELLDATUM");
}
void TBaseFibuArchiv::Set_ATRBESTELLDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRBESTELLDATUM, "ATRBESTELLDATUM", value);
}
int TBaseFibuArchiv::Get_ATRWOCHE() const { return GetFieldInteger(FFldATRWOCHE, "ATRWOCHE"); }
void TBaseFibuArchiv::Set_ATRWOCHE(int value) { SetFieldInteger(FFldATRWOCHE, "ATRWOCHE", value, KeepEmpty); }
int TBaseFibuArchiv::Get_ATRMONAT() const { return GetFieldInteger(FFldATRMONAT, "ATRMONAT"); }
void TBaseFibuArchiv::Set_ATRMONAT(int value) { SetFieldInteger(FFldATRMONAT, "ATRMONAT", value, KeepEmpty); }
int TBaseFibuArchiv::Get_ATRJAHR() const { return GetFieldInteger(FFldATRJAHR, "ATRJAHR"); }
void TBaseFibuArchiv::Set_ATRJAHR(int value) { SetFieldInteger(FFldATRJAHR, "ATRJAHR", value, KeepEmpty); }
QDateTime TBaseFibuArchiv::Get_ATRANDATUM() const { return GetFieldDateTime(FFldATRANDATUM, "ATRANDATUM"); }
void TBaseFibuArchiv::Set_ATRANDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRANDATUM, "ATRANDATUM", value);
}
QDateTime TBaseFibuArchiv::Get_ATRABDATUM() const { return GetFieldDateTime(FFldATRABDATUM, "ATRABDATUM"); }
void TBaseFibuArchiv::Set_ATRABDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRABDATUM, "ATRABDATUM", value);
}
QDateTime TBaseFibuArchiv::Get_ATRRGDATUM() const { return GetFieldDateTime(FFldATRRGDATUM, "ATRRGDATUM"); }
void TBaseFibuArchiv::Set_ATRRGDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRRGDATUM, "ATRRGDATUM", value);
}
QDateTime TBaseFibuArchiv::Get_ATRLSDATUM() const { return GetFieldDateTime(FFldATRLSDATUM, "ATRLSDATUM"); }
void TBaseFibuArchiv::Set_ATRLSDATUM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRLSDATUM, "ATRLSDATUM", value);
}
QDateTime TBaseFibuArchiv::Get_ATRVALUTA() const { return GetFieldDateTime(FFldATRVALUTA, "ATRVALUTA"); }
void TBaseFibuArchiv::Set_ATRVALUTA(const QDateTime &value) { SetFieldDateTime(FFldATRVALUTA, "ATRVALUTA", value); }
QDateTime TBaseFibuArchiv::Get_ATRLIEFERTERMIN() const
{
    return GetFieldDateTime(FFldATRLIEFERTERMIN, "ATRLIEFERTERMIN");
}
void TBaseFibuArchiv::Set_ATRLIEFERTERMIN(const QDateTime &value)
{
    SetFieldDateTime(FFldATRLIEFERTERMIN, "ATRLIEFERTERMIN", value);
}
QDateTime TBaseFibuArchiv::Get_ATRVORLAGEAM() const { return GetFieldDateTime(FFldATRVORLAGEAM, "ATRVORLAGEAM"); }
void TBaseFibuArchiv::Set_ATRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRVORLAGEAM, "ATRVORLAGEAM", value);
}
TBcd TBaseFibuArchiv::Get_ATRRABATTGESAMT() const { return GetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT"); }
void TBaseFibuArchiv::Set_ATRRABATTGESAMT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATTGESAMT, "ATRRABATTGESAMT", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ATRSTEUER1() const { return GetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1"); }
void TBaseFibuArchiv::Set_ATRSTEUER1(const TBcd &value)
{
    SetFieldBcd(FFldATRSTEUER1, "ATRSTEUER1", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ATRSTEUER2() const { return GetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2"); }
void TBaseFibuArchiv::Set_ATRSTEUER2(const TBcd &value)
{
    SetFieldBcd(FFldATRSTEUER2, "ATRSTEUER2", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ATRENDBETRAG() const { return GetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG"); }
void TBaseFibuArchiv::Set_ATRENDBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG, "ATRENDBETRAG", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ATRENDBETRAG1NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO");
}
void TBaseFibuArchiv::Set_ATRENDBETRAG1NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTO, "ATRENDBETRAG1NETTO", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ATRENDBETRAG2NETTO() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO");
}
void TBaseFibuArchiv::Set_ATRENDBETRAG2NETTO(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTO, "ATRENDBETRAG2NETTO", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ATRERTRAG() const { return GetFieldBcd(FFldATRERTRAG, "ATRERTRAG"); }
void TBaseFibuArchiv::Set_ATRERTRAG(const TBcd &value) { SetFieldBcd(FFldATRERTRAG, "ATRERTRAG", value, KeepEmpty); }
TBcd TBaseFibuArchiv::Get_ATRENDBETRAGSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR");
}
void TBaseFibuArchiv::Set_ATRENDBETRAGSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAGSKONTIERBAR, "ATRENDBETRAGSKONTIERBAR", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRSTEUERINKL() const { return GetFieldText(FFldATRSTEUERINKL, "ATRSTEUERINKL"); }
void TBaseFibuArchiv::Set_ATRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldATRSTEUERINKL, "ATRSTEUERINKL", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRPREISGRUPPE() const { return GetFieldText(FFldATRPREISGRUPPE, "ATRPREISGRUPPE"); }
void TBaseFibuArchiv::Set_ATRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldATRPREISGRUPPE, "ATRPREISGRUPPE", value, KeepEmpty);
}
int TBaseFibuArchiv::Get_ATRZAHLUNGIN() const { return GetFieldInteger(FFldATRZAHLUNGIN, "ATRZAHLUNGIN"); }
void TBaseFibuArchiv::Set_ATRZAHLUNGIN(int value)
{
    SetFieldInteger(FFldATRZAHLUNGIN, "ATRZAHLUNGIN", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ATRSKONTO() const { return GetFieldBcd(FFldATRSKONTO, "ATRSKONTO"); }
void TBaseFibuArchiv::Set_ATRSKONTO(const TBcd &value) { SetFieldBcd(FFldATRSKONTO, "ATRSKONTO", value, KeepEmpty); }
int TBaseFibuArchiv::Get_ATRSKONTOTAGE() const { return GetFieldInteger(FFldATRSKONTOTAGE, "ATRSKONTOTAGE"); }
void TBaseFibuArchiv::Set_ATRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldATRSKONTOTAGE, "ATRSKONTOTAGE", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ATRRABATT() const { return GetFieldBcd(FFldATRRABATT, "ATRRABATT"); }
void TBaseFibuArchiv::Set_ATRRABATT(const TBcd &value)
{
    SetFieldBcd(FFldATRRABATT, "ATRRABATT", value, NullIfEmpty);
}
bool TBaseFibuArchiv::Get_ATRGEBUCHT() const { return GetFieldJN(FFldATRGEBUCHT, "ATRGEBUCHT"); }
void TBaseFibuArchiv::Set_ATRGEBUCHT(bool value) { SetFieldJN(FFldATRGEBUCHT, "ATRGEBUCHT", value); }
bool TBaseFibuArchiv::Get_ATRRESERVIERT() const { return GetFieldJN(FFldATRRESERVIERT, "ATRRESERVIERT"); }
void TBaseFibuArchiv::Set_ATRRESERVIERT(bool value) { SetFieldJN(FFldATRRESERVIERT, "ATRRESERVIERT", value); }
bool TBaseFibuArchiv::Get_ATROPANGELEGT() const { return GetFieldJN(FFldATROPANGELEGT, "ATROPANGELEGT"); }
void TBaseFibuArchiv::Set_ATROPANGELEGT(bool value) { SetFieldJN(FFldATROPANGELEGT, "ATROPANGELEGT", value); }
bool TBaseFibuArchiv::Get_ATRALSBEZAHLTGEBUCHT() const
{
    return GetFieldJN(FFldATRALSBEZAHLTGEBUCHT, "ATRALSBEZAHLTGEBUCHT");
}
void TBaseFibuArchiv::Set_ATRALSBEZAHLTGEBUCHT(bool value)
{
    SetFieldJN(FFldATRALSBEZAHLTGEBUCHT, "ATRALSBEZAHLTGEBUCHT", value);
}
QDateTime TBaseFibuArchiv::Get_ATRSTORNIERTAM() const
{
    return GetFieldDateTime(FFldATRSTORNIERTAM, "ATRSTORNIERTAM");
}
void TBaseFibuArchiv::Set_ATRSTORNIERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRSTORNIERTAM, "ATRSTORNIERTAM", value);
}
QDateTime TBaseFibuArchiv::Get_ATRBNKUEBERGAM() const
{
    return GetFieldDateTime(FFldATRBNKUEBERGAM, "ATRBNKUEBERGAM");
}
void TBaseFibuArchiv::Set_ATRBNKUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRBNKUEBERGAM, "ATRBNKUEBERGAM", value);
}
QString TBaseFibuArchiv::Get_ATRBNKUEBERGVON() const { return GetFieldText(FFldATRBNKUEBERGVON, "ATRBNKUEBERGVON"); }
void TBaseFibuArchiv::Set_ATRBNKUEBERGVON(const QString &value)
{
    SetFieldText(FFldATRBNKUEBERGVON, "ATRBNKUEBERGVON", value, KeepEmpty);
}
QDateTime TBaseFibuArchiv::Get_ATRFIBUUEBERGAM() const
{
    return GetFieldDateTime(FFldATRFIBUUEBERGAM, "ATRFIBUUEBERGAM");
}
void TBaseFibuArchiv::Set_ATRFIBUUEBERGAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRFIBUUEBERGAM, "ATRFIBUUEBERGAM", value);
}
QString TBaseFibuArchiv::Get_ATRFIBUUEBERGVON() const
{
    return GetFieldText(FFldATRFIBUUEBERGVON, "ATRFIBUUEBERGVON");
}
void TBaseFibuArchiv::Set_ATRFIBUUEBERGVON(const QString &value)
{
    SetFieldText(FFldATRFIBUUEBERGVON, "ATRFIBUUEBERGVON", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRPROVISIONSBASIS() const
{
    return GetFieldText(FFldATRPROVISIONSBASIS, "ATRPROVISIONSBASIS");
}
void TBaseFibuArchiv::Set_ATRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldATRPROVISIONSBASIS, "ATRPROVISIONSBASIS", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ATRPROVISIONSBETRAG() const
{
    return GetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG");
}
void TBaseFibuArchiv::Set_ATRPROVISIONSBETRAG(const TBcd &value)
{
    SetFieldBcd(FFldATRPROVISIONSBETRAG, "ATRPROVISIONSBETRAG", value, KeepEmpty);
}
bool TBaseFibuArchiv::Get_ATRPROVISIONFEST() const { return GetFieldJN(FFldATRPROVISIONFEST, "ATRPROVISIONFEST"); }
void TBaseFibuArchiv::Set_ATRPROVISIONFEST(bool value)
{
    SetFieldJN(FFldATRPROVISIONFEST, "ATRPROVISIONFEST", value);
}
bool TBaseFibuArchiv::Get_ATRPROVISIONBEZAHLT() const
{
    return GetFieldJN(FFldATRPROVISIONBEZAHLT, "ATRPROVISIONBEZAHLT");
}
void TBaseFibuArchiv::Set_ATRPROVISIONBEZAHLT(bool value)
{
    SetFieldJN(FFldATRPROVISIONBEZAHLT, "ATRPROVISIONBEZAHLT", value);
}
TBcd TBaseFibuArchiv::Get_ATRGEWICHT() const { return GetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT"); }
void TBaseFibuArchiv::Set_ATRGEWICHT(const TBcd &value)
{
    SetFieldBcd(FFldATRGEWICHT, "ATRGEWICHT", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRKOPFTEXT() const { return GetFieldText(FFldATRKOPFTEXT, "ATRKOPFTEXT"); }
void TBaseFibuArchiv::Set_ATRKOPFTEXT(const QString &value)
{
    SetFieldText(FFldATRKOPFTEXT, "ATRKOPFTEXT", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRFUSSTEXT() const { return GetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT"); }
void TBaseFibuArchiv::Set_ATRFUSSTEXT(const QString &value)
{
    SetFieldText(FFldATRFUSSTEXT, "ATRFUSSTEXT", value, KeepEmpty);
}
bool TBaseFibuArchiv::Get_ATRATRTYP1() const { return GetFieldJN(FFldATRATRTYP1, "ATRATRTYP1"); }
void TBaseFibuArchiv::Set_ATRATRTYP1(bool value) { SetFieldJN(FFldATRATRTYP1, "ATRATRTYP1", value); }
bool TBaseFibuArchiv::Get_ATRATRTYP2() const { return GetFieldJN(FFldATRATRTYP2, "ATRATRTYP2"); }
void TBaseFibuArchiv::Set_ATRATRTYP2(bool value) { SetFieldJN(FFldATRATRTYP2, "ATRATRTYP2", value); }
bool TBaseFibuArchiv::Get_ATRATRTYP3() const { return GetFieldJN(FFldATRATRTYP3, "ATRATRTYP3"); }
void TBaseFibuArchiv::Set_ATRATRTYP3(bool value) { SetFieldJN(FFldATRATRTYP3, "ATRATRTYP3", value); }
bool TBaseFibuArchiv::Get_ATRATRTYP4() const { return GetFieldJN(FFldATRATRTYP4, "ATRATRTYP4"); }
void TBaseFibuArchiv::Set_ATRATRTYP4(bool value) { SetFieldJN(FFldATRATRTYP4, "ATRATRTYP4", value); }
bool TBaseFibuArchiv::Get_ATRATRTYP5() const { return GetFieldJN(FFldATRATRTYP5, "ATRATRTYP5"); }
void TBaseFibuArchiv::Set_ATRATRTYP5(bool value) { SetFieldJN(FFldATRATRTYP5, "ATRATRTYP5", value); }
bool TBaseFibuArchiv::Get_ATRATRTYP6() const { return GetFieldJN(FFldATRATRTYP6, "ATRATRTYP6"); }
void TBaseFibuArchiv::Set_ATRATRTYP6(bool value) { SetFieldJN(FFldATRATRTYP6, "ATRATRTYP6", value); }
QString TBaseFibuArchiv::Get_ATRFREIFELD1() const { return GetFieldText(FFldATRFREIFELD1, "ATRFREIFELD1"); }
void TBaseFibuArchiv::Set_ATRFREIFELD1(const QString &value)
{
    SetFieldText(FFldATRFREIFELD1, "ATRFREIFELD1", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRFREIFELD2() const { return GetFieldText(FFldATRFREIFELD2, "ATRFREIFELD2"); }
void TBaseFibuArchiv::Set_ATRFREIFELD2(const QString &value)
{
    SetFieldText(FFldATRFREIFELD2, "ATRFREIFELD2", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRFREIFELD3() const { return GetFieldText(FFldATRFREIFELD3, "ATRFREIFELD3"); }
void TBaseFibuArchiv::Set_ATRFREIFELD3(const QString &value)
{
    SetFieldText(FFldATRFREIFELD3, "ATRFREIFELD3", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRFREIFELD5() const { return GetFieldText(FFldATRFREIFELD5, "ATRFREIFELD5"); }
void TBaseFibuArchiv::Set_ATRFREIFELD5(const QString &value)
{
    SetFieldText(FFldATRFREIFELD5, "ATRFREIFELD5", value, KeepEmpty);
}
QDateTime TBaseFibuArchiv::Get_ATRGEAENDERTAM() const
{
    return GetFieldDateTime(FFldATRGEAENDERTAM, "ATRGEAENDERTAM");
}
void TBaseFibuArchiv::Set_ATRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRGEAENDERTAM, "ATRGEAENDERTAM", value);
}
QString TBaseFibuArchiv::Get_ATRGEAENDERTVON() const { return GetFieldText(FFldATRGEAENDERTVON, "ATRGEAENDERTVON"); }
void TBaseFibuArchiv::Set_ATRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldATRGEAENDERTVON, "ATRGEAENDERTVON", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRBEMERKUNG() const { return GetFieldText(FFldATRBEMERKUNG, "ATRBEMERKUNG"); }
void TBaseFibuArchiv::Set_ATRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldATRBEMERKUNG, "ATRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseFibuArchiv::Get_ATRANGELEGTAM() const { return GetFieldDateTime(FFldATRANGELEGTAM, "ATRANGELEGTAM"); }
void TBaseFibuArchiv::Set_ATRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldATRANGELEGTAM, "ATRANGELEGTAM", value);
}
QString TBaseFibuArchiv::Get_ATRANGELEGTVON() const { return GetFieldText(FFldATRANGELEGTVON, "ATRANGELEGTVON"); }
void TBaseFibuArchiv::Set_ATRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldATRANGELEGTVON, "ATRANGELEGTVON", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRANREDE() const { return GetFieldText(FFldATRANREDE, "ATRANREDE"); }
void TBaseFibuArchiv::Set_ATRANREDE(const QString &value)
{
    SetFieldText(FFldATRANREDE, "ATRANREDE", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRTITEL() const { return GetFieldText(FFldATRTITEL, "ATRTITEL"); }
void TBaseFibuArchiv::Set_ATRTITEL(const QString &value) { SetFieldText(FFldATRTITEL, "ATRTITEL", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ATRFREIFELD4() const { return GetFieldText(FFldATRFREIFELD4, "ATRFREIFELD4"); }
void TBaseFibuArchiv::Set_ATRFREIFELD4(const QString &value)
{
    SetFieldText(FFldATRFREIFELD4, "ATRFREIFELD4", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ATRFREIFELD6() const { return GetFieldText(FFldATRFREIFELD6, "ATRFREIFELD6"); }
void TBaseFibuArchiv::Set_ATRFREIFELD6(const QString &value)
{
    SetFieldText(FFldATRFREIFELD6, "ATRFREIFELD6", value, KeepEmpty);
}
int TBaseFibuArchiv::Get_ATRQUARTAL() const { return GetFieldInteger(FFldATRQUARTAL, "ATRQUARTAL"); }
void TBaseFibuArchiv::Set_ATRQUARTAL(int value) { SetFieldInteger(FFldATRQUARTAL, "ATRQUARTAL", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ATRHERKUNFT() const { return GetFieldText(FFldATRHERKUNFT, "ATRHERKUNFT"); }
void TBaseFibuArchiv::Set_ATRHERKUNFT(const QString &value)
{
    SetFieldText(FFldATRHERKUNFT, "ATRHERKUNFT", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ATRENDBETRAG1NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR");
}
void TBaseFibuArchiv::Set_ATRENDBETRAG1NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG1NETTOSKONTIERBAR, "ATRENDBETRAG1NETTOSKONTIERBAR", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ATRENDBETRAG2NETTOSKONTIERBAR() const
{
    return GetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR");
}
void TBaseFibuArchiv::Set_ATRENDBETRAG2NETTOSKONTIERBAR(const TBcd &value)
{
    SetFieldBcd(FFldATRENDBETRAG2NETTOSKONTIERBAR, "ATRENDBETRAG2NETTOSKONTIERBAR", value, KeepEmpty);
}
int TBaseFibuArchiv::Get_ADRLFDNR() const { return GetFieldInteger(FFldADRLFDNR, "ADRLFDNR"); }
void TBaseFibuArchiv::Set_ADRLFDNR(int value) { SetFieldInteger(FFldADRLFDNR, "ADRLFDNR", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRNR() const { return GetFieldText(FFldADRNR, "ADRNR"); }
void TBaseFibuArchiv::Set_ADRNR(const QString &value) { SetFieldText(FFldADRNR, "ADRNR", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRART() const { return GetFieldText(FFldADRART, "ADRART"); }
void TBaseFibuArchiv::Set_ADRART(const QString &value) { SetFieldText(FFldADRART, "ADRART", value, KeepEmpty); }
int TBaseFibuArchiv::Get_ADRLFDNRZWEITADRESSE() const
{
    return GetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE");
}
void TBaseFibuArchiv::Set_ADRLFDNRZWEITADRESSE(int value)
{
    SetFieldInteger(FFldADRLFDNRZWEITADRESSE, "ADRLFDNRZWEITADRESSE", value, NullIfEmpty);
}
QString TBaseFibuArchiv::Get_ADRNRKTO() const { return GetFieldText(FFldADRNRKTO, "ADRNRKTO"); }
void TBaseFibuArchiv::Set_ADRNRKTO(const QString &value) { SetFieldText(FFldADRNRKTO, "ADRNRKTO", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRSUCHBEGRIFF() const { return GetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF"); }
void TBaseFibuArchiv::Set_ADRSUCHBEGRIFF(const QString &value)
{
    SetFieldText(FFldADRSUCHBEGRIFF, "ADRSUCHBEGRIFF", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRANREDE() const { return GetFieldText(FFldADRANREDE, "ADRANREDE"); }
void TBaseFibuArchiv::Set_ADRANREDE(const QString &value)
{
    SetFieldText(FFldADRANREDE, "ADRANREDE", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRTITEL() const { return GetFieldText(FFldADRTITEL, "ADRTITEL"); }
void TBaseFibuArchiv::Set_ADRTITEL(const QString &value) { SetFieldText(FFldADRTITEL, "ADRTITEL", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRVORNAME() const { return GetFieldText(FFldADRVORNAME, "ADRVORNAME"); }
void TBaseFibuArchiv::Set_ADRVORNAME(const QString &value)
{
    SetFieldText(FFldADRVORNAME, "ADRVORNAME", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRNAME() const { return GetFieldText(FFldADRNAME, "ADRNAME"); }
void TBaseFibuArchiv::Set_ADRNAME(const QString &value) { SetFieldText(FFldADRNAME, "ADRNAME", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRNAME2() const { return GetFieldText(FFldADRNAME2, "ADRNAME2"); }
void TBaseFibuArchiv::Set_ADRNAME2(const QString &value) { SetFieldText(FFldADRNAME2, "ADRNAME2", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRNAME3() const { return GetFieldText(FFldADRNAME3, "ADRNAME3"); }
void TBaseFibuArchiv::Set_ADRNAME3(const QString &value) { SetFieldText(FFldADRNAME3, "ADRNAME3", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRSTRASSE() const { return GetFieldText(FFldADRSTRASSE, "ADRSTRASSE"); }
void TBaseFibuArchiv::Set_ADRSTRASSE(const QString &value)
{
    SetFieldText(FFldADRSTRASSE, "ADRSTRASSE", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRLAND() const { return GetFieldText(FFldADRLAND, "ADRLAND"); }
void TBaseFibuArchiv::Set_ADRLAND(const QString &value) { SetFieldText(FFldADRLAND, "ADRLAND", value, NullIfEmpty); }
QString TBaseFibuArchiv::Get_ADRPLZ() const { return GetFieldText(FFldADRPLZ, "ADRPLZ"); }
void TBaseFibuArchiv::Set_ADRPLZ(const QString &value) { SetFieldText(FFldADRPLZ, "ADRPLZ", value, NullIfEmpty); }
QString TBaseFibuArchiv::Get_ADRORT() const { return GetFieldText(FFldADRORT, "ADRORT"); }
void TBaseFibuArchiv::Set_ADRORT(const QString &value) { SetFieldText(FFldADRORT, "ADRORT", value, NullIfEmpty); }
QString TBaseFibuArchiv::Get_ADRTELEFON1() const { return GetFieldText(FFldADRTELEFON1, "ADRTELEFON1"); }
void TBaseFibuArchiv::Set_ADRTELEFON1(const QString &value)
{
    SetFieldText(FFldADRTELEFON1, "ADRTELEFON1", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRTELEFON2() const { return GetFieldText(FFldADRTELEFON2, "ADRTELEFON2"); }
void TBaseFibuArchiv::Set_ADRTELEFON2(const QString &value)
{
    SetFieldText(FFldADRTELEFON2, "ADRTELEFON2", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRTELEFON3() const { return GetFieldText(FFldADRTELEFON3, "ADRTELEFON3"); }
void TBaseFibuArchiv::Set_ADRTELEFON3(const QString &value)
{
    SetFieldText(FFldADRTELEFON3, "ADRTELEFON3", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRFAX() const { return GetFieldText(FFldADRFAX, "ADRFAX"); }
void TBaseFibuArchiv::Set_ADRFAX(const QString &value) { SetFieldText(FFldADRFAX, "ADRFAX", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADREMAIL() const { return GetFieldText(FFldADREMAIL, "ADREMAIL"); }
void TBaseFibuArchiv::Set_ADREMAIL(const QString &value) { SetFieldText(FFldADREMAIL, "ADREMAIL", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRINTERNET() const { return GetFieldText(FFldADRINTERNET, "ADRINTERNET"); }
void TBaseFibuArchiv::Set_ADRINTERNET(const QString &value)
{
    SetFieldText(FFldADRINTERNET, "ADRINTERNET", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRBRIEFANREDE() const { return GetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE"); }
void TBaseFibuArchiv::Set_ADRBRIEFANREDE(const QString &value)
{
    SetFieldText(FFldADRBRIEFANREDE, "ADRBRIEFANREDE", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRGRUPPE() const { return GetFieldText(FFldADRGRUPPE, "ADRGRUPPE"); }
void TBaseFibuArchiv::Set_ADRGRUPPE(const QString &value)
{
    SetFieldText(FFldADRGRUPPE, "ADRGRUPPE", value, KeepEmpty);
}
QDateTime TBaseFibuArchiv::Get_ADRLETZTERECHNUNG() const
{
    return GetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG");
}
void TBaseFibuArchiv::Set_ADRLETZTERECHNUNG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERECHNUNG, "ADRLETZTERECHNUNG", value);
}
QDateTime TBaseFibuArchiv::Get_ADRLETZTERKONTAKT() const
{
    return GetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT");
}
void TBaseFibuArchiv::Set_ADRLETZTERKONTAKT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRLETZTERKONTAKT, "ADRLETZTERKONTAKT", value);
}
QDateTime TBaseFibuArchiv::Get_ADRVORLAGEAM() const { return GetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM"); }
void TBaseFibuArchiv::Set_ADRVORLAGEAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRVORLAGEAM, "ADRVORLAGEAM", value);
}
QString TBaseFibuArchiv::Get_ADRVORLAGEFUER() const { return GetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER"); }
void TBaseFibuArchiv::Set_ADRVORLAGEFUER(const QString &value)
{
    SetFieldText(FFldADRVORLAGEFUER, "ADRVORLAGEFUER", value, NullIfEmpty);
}
QDateTime TBaseFibuArchiv::Get_ADRGEBURTSTAG() const { return GetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG"); }
void TBaseFibuArchiv::Set_ADRGEBURTSTAG(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEBURTSTAG, "ADRGEBURTSTAG", value);
}
QString TBaseFibuArchiv::Get_ADRSTEUERINKL() const { return GetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL"); }
void TBaseFibuArchiv::Set_ADRSTEUERINKL(const QString &value)
{
    SetFieldText(FFldADRSTEUERINKL, "ADRSTEUERINKL", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRPREISGRUPPE() const { return GetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE"); }
void TBaseFibuArchiv::Set_ADRPREISGRUPPE(const QString &value)
{
    SetFieldText(FFldADRPREISGRUPPE, "ADRPREISGRUPPE", value, KeepEmpty);
}
bool TBaseFibuArchiv::Get_ADRBANKEINZUG() const { return GetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG"); }
void TBaseFibuArchiv::Set_ADRBANKEINZUG(bool value) { SetFieldJN(FFldADRBANKEINZUG, "ADRBANKEINZUG", value); }
int TBaseFibuArchiv::Get_ADRZAHLUNGIN() const { return GetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN"); }
void TBaseFibuArchiv::Set_ADRZAHLUNGIN(int value)
{
    SetFieldInteger(FFldADRZAHLUNGIN, "ADRZAHLUNGIN", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRSKONTO() const { return GetFieldBcd(FFldADRSKONTO, "ADRSKONTO"); }
void TBaseFibuArchiv::Set_ADRSKONTO(const TBcd &value) { SetFieldBcd(FFldADRSKONTO, "ADRSKONTO", value, KeepEmpty); }
int TBaseFibuArchiv::Get_ADRSKONTOTAGE() const { return GetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE"); }
void TBaseFibuArchiv::Set_ADRSKONTOTAGE(int value)
{
    SetFieldInteger(FFldADRSKONTOTAGE, "ADRSKONTOTAGE", value, KeepEmpty);
}
int TBaseFibuArchiv::Get_ADRMAHNTAGE1() const { return GetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1"); }
void TBaseFibuArchiv::Set_ADRMAHNTAGE1(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE1, "ADRMAHNTAGE1", value, KeepEmpty);
}
int TBaseFibuArchiv::Get_ADRMAHNTAGE2() const { return GetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2"); }
void TBaseFibuArchiv::Set_ADRMAHNTAGE2(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE2, "ADRMAHNTAGE2", value, KeepEmpty);
}
int TBaseFibuArchiv::Get_ADRMAHNTAGE3() const { return GetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3"); }
void TBaseFibuArchiv::Set_ADRMAHNTAGE3(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE3, "ADRMAHNTAGE3", value, KeepEmpty);
}
int TBaseFibuArchiv::Get_ADRMAHNTAGE4() const { return GetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4"); }
void TBaseFibuArchiv::Set_ADRMAHNTAGE4(int value)
{
    SetFieldInteger(FFldADRMAHNTAGE4, "ADRMAHNTAGE4", value, KeepEmpty);
}
bool TBaseFibuArchiv::Get_ADRMAHNSPERRE() const { return GetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE"); }
void TBaseFibuArchiv::Set_ADRMAHNSPERRE(bool value) { SetFieldJN(FFldADRMAHNSPERRE, "ADRMAHNSPERRE", value); }
bool TBaseFibuArchiv::Get_ADRAUFTRAGSSPERRE() const { return GetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE"); }
void TBaseFibuArchiv::Set_ADRAUFTRAGSSPERRE(bool value)
{
    SetFieldJN(FFldADRAUFTRAGSSPERRE, "ADRAUFTRAGSSPERRE", value);
}
bool TBaseFibuArchiv::Get_ADRSERIENBRIEFSPERRE() const
{
    return GetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE");
}
void TBaseFibuArchiv::Set_ADRSERIENBRIEFSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENBRIEFSPERRE, "ADRSERIENBRIEFSPERRE", value);
}
bool TBaseFibuArchiv::Get_ADRSERIENEMAILSPERRE() const
{
    return GetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE");
}
void TBaseFibuArchiv::Set_ADRSERIENEMAILSPERRE(bool value)
{
    SetFieldJN(FFldADRSERIENEMAILSPERRE, "ADRSERIENEMAILSPERRE", value);
}
TBcd TBaseFibuArchiv::Get_ADRUMSATZ() const { return GetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ"); }
void TBaseFibuArchiv::Set_ADRUMSATZ(const TBcd &value) { SetFieldBcd(FFldADRUMSATZ, "ADRUMSATZ", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRBANK() const { return GetFieldText(FFldADRBANK, "ADRBANK"); }
void TBaseFibuArchiv::Set_ADRBANK(const QString &value) { SetFieldText(FFldADRBANK, "ADRBANK", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRBLZ() const { return GetFieldText(FFldADRBLZ, "ADRBLZ"); }
void TBaseFibuArchiv::Set_ADRBLZ(const QString &value) { SetFieldText(FFldADRBLZ, "ADRBLZ", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRBANKKTONR() const { return GetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR"); }
void TBaseFibuArchiv::Set_ADRBANKKTONR(const QString &value)
{
    SetFieldText(FFldADRBANKKTONR, "ADRBANKKTONR", value, KeepEmpty);
}
int TBaseFibuArchiv::Get_ADRVERTRETERLFDNR() const
{
    return GetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR");
}
void TBaseFibuArchiv::Set_ADRVERTRETERLFDNR(int value)
{
    SetFieldInteger(FFldADRVERTRETERLFDNR, "ADRVERTRETERLFDNR", value, NullIfEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRPROVISION() const { return GetFieldBcd(FFldADRPROVISION, "ADRPROVISION"); }
void TBaseFibuArchiv::Set_ADRPROVISION(const TBcd &value)
{
    SetFieldBcd(FFldADRPROVISION, "ADRPROVISION", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRFREIFELD1() const { return GetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1"); }
void TBaseFibuArchiv::Set_ADRFREIFELD1(const QString &value)
{
    SetFieldText(FFldADRFREIFELD1, "ADRFREIFELD1", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRFREIFELD2() const { return GetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2"); }
void TBaseFibuArchiv::Set_ADRFREIFELD2(const QString &value)
{
    SetFieldText(FFldADRFREIFELD2, "ADRFREIFELD2", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRFREIFELD3() const { return GetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3"); }
void TBaseFibuArchiv::Set_ADRFREIFELD3(const QString &value)
{
    SetFieldText(FFldADRFREIFELD3, "ADRFREIFELD3", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRFREIFELD4() const { return GetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4"); }
void TBaseFibuArchiv::Set_ADRFREIFELD4(const QString &value)
{
    SetFieldText(FFldADRFREIFELD4, "ADRFREIFELD4", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRFREIFELD5() const { return GetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5"); }
void TBaseFibuArchiv::Set_ADRFREIFELD5(const QString &value)
{
    SetFieldText(FFldADRFREIFELD5, "ADRFREIFELD5", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRFREIFELD6() const { return GetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6"); }
void TBaseFibuArchiv::Set_ADRFREIFELD6(const QString &value)
{
    SetFieldText(FFldADRFREIFELD6, "ADRFREIFELD6", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRFREIFELD7() const { return GetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7"); }
void TBaseFibuArchiv::Set_ADRFREIFELD7(const QString &value)
{
    SetFieldText(FFldADRFREIFELD7, "ADRFREIFELD7", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRFREIFELD8() const { return GetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8"); }
void TBaseFibuArchiv::Set_ADRFREIFELD8(const QString &value)
{
    SetFieldText(FFldADRFREIFELD8, "ADRFREIFELD8", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRFREIFELD9() const { return GetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9"); }
void TBaseFibuArchiv::Set_ADRFREIFELD9(const QString &value)
{
    SetFieldText(FFldADRFREIFELD9, "ADRFREIFELD9", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRFREIFELD10() const { return GetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10"); }
void TBaseFibuArchiv::Set_ADRFREIFELD10(const QString &value)
{
    SetFieldText(FFldADRFREIFELD10, "ADRFREIFELD10", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRUSTIDNR() const { return GetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR"); }
void TBaseFibuArchiv::Set_ADRUSTIDNR(const QString &value)
{
    SetFieldText(FFldADRUSTIDNR, "ADRUSTIDNR", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRSTEUERNUMMER() const { return GetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER"); }
void TBaseFibuArchiv::Set_ADRSTEUERNUMMER(const QString &value)
{
    SetFieldText(FFldADRSTEUERNUMMER, "ADRSTEUERNUMMER", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRRABATT() const { return GetFieldBcd(FFldADRRABATT, "ADRRABATT"); }
void TBaseFibuArchiv::Set_ADRRABATT(const TBcd &value) { SetFieldBcd(FFldADRRABATT, "ADRRABATT", value, KeepEmpty); }
TBcd TBaseFibuArchiv::Get_ADRRABATTGR1() const { return GetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1"); }
void TBaseFibuArchiv::Set_ADRRABATTGR1(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR1, "ADRRABATTGR1", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRRABATTGR2() const { return GetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2"); }
void TBaseFibuArchiv::Set_ADRRABATTGR2(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR2, "ADRRABATTGR2", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRRABATTGR3() const { return GetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3"); }
void TBaseFibuArchiv::Set_ADRRABATTGR3(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR3, "ADRRABATTGR3", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRRABATTGR4() const { return GetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4"); }
void TBaseFibuArchiv::Set_ADRRABATTGR4(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR4, "ADRRABATTGR4", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRRABATTGR5() const { return GetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5"); }
void TBaseFibuArchiv::Set_ADRRABATTGR5(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR5, "ADRRABATTGR5", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRRABATTGR6() const { return GetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6"); }
void TBaseFibuArchiv::Set_ADRRABATTGR6(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR6, "ADRRABATTGR6", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRRABATTGR7() const { return GetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7"); }
void TBaseFibuArchiv::Set_ADRRABATTGR7(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR7, "ADRRABATTGR7", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRRABATTGR8() const { return GetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8"); }
void TBaseFibuArchiv::Set_ADRRABATTGR8(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR8, "ADRRABATTGR8", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRRABATTGR9() const { return GetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9"); }
void TBaseFibuArchiv::Set_ADRRABATTGR9(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR9, "ADRRABATTGR9", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRRABATTGR10() const { return GetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10"); }
void TBaseFibuArchiv::Set_ADRRABATTGR10(const TBcd &value)
{
    SetFieldBcd(FFldADRRABATTGR10, "ADRRABATTGR10", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRZAHLWEISE() const { return GetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE"); }
void TBaseFibuArchiv::Set_ADRZAHLWEISE(const QString &value)
{
    SetFieldText(FFldADRZAHLWEISE, "ADRZAHLWEISE", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRZAHLBEDINGUNGEN() const
{
    return GetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN");
}
void TBaseFibuArchiv::Set_ADRZAHLBEDINGUNGEN(const QString &value)
{
    SetFieldText(FFldADRZAHLBEDINGUNGEN, "ADRZAHLBEDINGUNGEN", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRLIEFERART() const { return GetFieldText(FFldADRLIEFERART, "ADRLIEFERART"); }
void TBaseFibuArchiv::Set_ADRLIEFERART(const QString &value)
{
    SetFieldText(FFldADRLIEFERART, "ADRLIEFERART", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRBEMERKUNG() const { return GetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG"); }
void TBaseFibuArchiv::Set_ADRBEMERKUNG(const QString &value)
{
    SetFieldText(FFldADRBEMERKUNG, "ADRBEMERKUNG", value, KeepEmpty);
}
QDateTime TBaseFibuArchiv::Get_ADRGEAENDERTAM() const
{
    return GetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM");
}
void TBaseFibuArchiv::Set_ADRGEAENDERTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRGEAENDERTAM, "ADRGEAENDERTAM", value);
}
QString TBaseFibuArchiv::Get_ADRGEAENDERTVON() const { return GetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON"); }
void TBaseFibuArchiv::Set_ADRGEAENDERTVON(const QString &value)
{
    SetFieldText(FFldADRGEAENDERTVON, "ADRGEAENDERTVON", value, KeepEmpty);
}
QDateTime TBaseFibuArchiv::Get_ADRANGELEGTAM() const { return GetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM"); }
void TBaseFibuArchiv::Set_ADRANGELEGTAM(const QDateTime &value)
{
    SetFieldDateTime(FFldADRANGELEGTAM, "ADRANGELEGTAM", value);
}
QString TBaseFibuArchiv::Get_ADRANGELEGTVON() const { return GetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON"); }
void TBaseFibuArchiv::Set_ADRANGELEGTVON(const QString &value)
{
    SetFieldText(FFldADRANGELEGTVON, "ADRANGELEGTVON", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRTELEFONMATCHCODE() const
{
    return GetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE");
}
void TBaseFibuArchiv::Set_ADRTELEFONMATCHCODE(const QString &value)
{
    SetFieldText(FFldADRTELEFONMATCHCODE, "ADRTELEFONMATCHCODE", value, KeepEmpty);
}
QByteArray TBaseFibuArchiv::Get_ADRBILD() const { return GetFieldBlob(FFldADRBILD, "ADRBILD"); }
void TBaseFibuArchiv::Set_ADRBILD(const QByteArray &value) { SetFieldBlob(FFldADRBILD, "ADRBILD", value); }
QDateTime TBaseFibuArchiv::Get_ADRSERIENEMAILLETZTE() const
{
    return GetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE");
}
void TBaseFibuArchiv::Set_ADRSERIENEMAILLETZTE(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENEMAILLETZTE, "ADRSERIENEMAILLETZTE", value);
}
QDateTime TBaseFibuArchiv::Get_ADRSERIENBRIEFLETZTER() const
{
    return GetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER");
}
void TBaseFibuArchiv::Set_ADRSERIENBRIEFLETZTER(const QDateTime &value)
{
    SetFieldDateTime(FFldADRSERIENBRIEFLETZTER, "ADRSERIENBRIEFLETZTER", value);
}
QString TBaseFibuArchiv::Get_ADRMARK() const { return GetFieldText(FFldADRMARK, "ADRMARK"); }
void TBaseFibuArchiv::Set_ADRMARK(const QString &value) { SetFieldText(FFldADRMARK, "ADRMARK", value, KeepEmpty); }
TBcd TBaseFibuArchiv::Get_ADRGEHAELTERANZAHL() const
{
    return GetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL");
}
void TBaseFibuArchiv::Set_ADRGEHAELTERANZAHL(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHAELTERANZAHL, "ADRGEHAELTERANZAHL", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRGEHALTPROMONAT() const
{
    return GetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT");
}
void TBaseFibuArchiv::Set_ADRGEHALTPROMONAT(const TBcd &value)
{
    SetFieldBcd(FFldADRGEHALTPROMONAT, "ADRGEHALTPROMONAT", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRSTUNDENLOHN() const { return GetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN"); }
void TBaseFibuArchiv::Set_ADRSTUNDENLOHN(const TBcd &value)
{
    SetFieldBcd(FFldADRSTUNDENLOHN, "ADRSTUNDENLOHN", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRWOCHENSTUNDEN() const { return GetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN"); }
void TBaseFibuArchiv::Set_ADRWOCHENSTUNDEN(const TBcd &value)
{
    SetFieldBcd(FFldADRWOCHENSTUNDEN, "ADRWOCHENSTUNDEN", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRURLAUBSTAGEIST() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST");
}
void TBaseFibuArchiv::Set_ADRURLAUBSTAGEIST(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGEIST, "ADRURLAUBSTAGEIST", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRURLAUBSTAGESOLL() const
{
    return GetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL");
}
void TBaseFibuArchiv::Set_ADRURLAUBSTAGESOLL(const TBcd &value)
{
    SetFieldBcd(FFldADRURLAUBSTAGESOLL, "ADRURLAUBSTAGESOLL", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRKRANKHEITSTAGE() const
{
    return GetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE");
}
void TBaseFibuArchiv::Set_ADRKRANKHEITSTAGE(const TBcd &value)
{
    SetFieldBcd(FFldADRKRANKHEITSTAGE, "ADRKRANKHEITSTAGE", value, KeepEmpty);
}
QDateTime TBaseFibuArchiv::Get_ADRAUSTRITT() const { return GetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT"); }
void TBaseFibuArchiv::Set_ADRAUSTRITT(const QDateTime &value)
{
    SetFieldDateTime(FFldADRAUSTRITT, "ADRAUSTRITT", value);
}
TBcd TBaseFibuArchiv::Get_ADRFIXUM() const { return GetFieldBcd(FFldADRFIXUM, "ADRFIXUM"); }
void TBaseFibuArchiv::Set_ADRFIXUM(const TBcd &value) { SetFieldBcd(FFldADRFIXUM, "ADRFIXUM", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRGEBIET() const { return GetFieldText(FFldADRGEBIET, "ADRGEBIET"); }
void TBaseFibuArchiv::Set_ADRGEBIET(const QString &value)
{
    SetFieldText(FFldADRGEBIET, "ADRGEBIET", value, KeepEmpty);
}
bool TBaseFibuArchiv::Get_ADRSTEUERAUSWEISEN() const
{
    return GetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN");
}
void TBaseFibuArchiv::Set_ADRSTEUERAUSWEISEN(bool value)
{
    SetFieldJN(FFldADRSTEUERAUSWEISEN, "ADRSTEUERAUSWEISEN", value);
}
QString TBaseFibuArchiv::Get_ADRPROVISIONSBASIS() const
{
    return GetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS");
}
void TBaseFibuArchiv::Set_ADRPROVISIONSBASIS(const QString &value)
{
    SetFieldText(FFldADRPROVISIONSBASIS, "ADRPROVISIONSBASIS", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRABRECHNUNGSART() const
{
    return GetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART");
}
void TBaseFibuArchiv::Set_ADRABRECHNUNGSART(const QString &value)
{
    SetFieldText(FFldADRABRECHNUNGSART, "ADRABRECHNUNGSART", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADREIGENEKDNR() const { return GetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR"); }
void TBaseFibuArchiv::Set_ADREIGENEKDNR(const QString &value)
{
    SetFieldText(FFldADREIGENEKDNR, "ADREIGENEKDNR", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRMINDESTBESTELLWERT() const
{
    return GetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT");
}
void TBaseFibuArchiv::Set_ADRMINDESTBESTELLWERT(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDESTBESTELLWERT, "ADRMINDESTBESTELLWERT", value, KeepEmpty);
}
TBcd TBaseFibuArchiv::Get_ADRMINDERMENGENZUSCHLAG() const
{
    return GetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG");
}
void TBaseFibuArchiv::Set_ADRMINDERMENGENZUSCHLAG(const TBcd &value)
{
    SetFieldBcd(FFldADRMINDERMENGENZUSCHLAG, "ADRMINDERMENGENZUSCHLAG", value, KeepEmpty);
}
QString TBaseFibuArchiv::Get_ADRBIC() const { return GetFieldText(FFldADRBIC, "ADRBIC"); }
void TBaseFibuArchiv::Set_ADRBIC(const QString &value) { SetFieldText(FFldADRBIC, "ADRBIC", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_ADRIBAN() const { return GetFieldText(FFldADRIBAN, "ADRIBAN"); }
void TBaseFibuArchiv::Set_ADRIBAN(const QString &value) { SetFieldText(FFldADRIBAN, "ADRIBAN", value, KeepEmpty); }
int TBaseFibuArchiv::Get_MARKLFDNR() const { return GetFieldInteger(FFldMARKLFDNR, "MARKLFDNR"); }
void TBaseFibuArchiv::Set_MARKLFDNR(int value) { SetFieldInteger(FFldMARKLFDNR, "MARKLFDNR", value, KeepEmpty); }
QString TBaseFibuArchiv::Get_MARKBENUTZERKUERZEL() const
{
    return GetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL");
}
void TBaseFibuArchiv::Set_MARKBENUTZERKUERZEL(const QString &value)
{
    SetFieldText(FFldMARKBENUTZERKUERZEL, "MARKBENUTZERKUERZEL", value, KeepEmpty);
}
bool TBaseFibuArchiv::Get_MARKMARK() const { return GetFieldJN(FFldMARKMARK, "MARKMARK"); }
void TBaseFibuArchiv::Set_MARKMARK(bool value) { SetFieldJN(FFldMARKMARK, "MARKMARK", value); }
