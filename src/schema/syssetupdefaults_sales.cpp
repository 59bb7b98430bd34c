// The company-wide keys of the company, the addresses, the articles and the
// sales documents.

#include "schema/syssetupdefaults_table.h"

#include "db/prgdata.h"

namespace {

using enum TSetupKind;

// Start-up and the reminders of backup and database check. LastBackup and
// LastGFix are read as date-times but defined as the integer 0: never.
void ProgramStart(ISetupDefaults &setup)
{
    setup.wb(QStringLiteral("FirstStart"), true);
    // Only the flag of the running product and version, if it has one.
    const QString versionFlag = FirstStartFlagKey(PrgData());
    if (!versionFlag.isEmpty())
        setup.wb(versionFlag, true);
    WriteSetupRows(setup, {
        {Integer, {"LastBackup", "NextBackup"}, {"0"}},
        {Integer, {"BackupIntervall"}, {"5"}},
        {Integer, {"LastGFix", "NextGFix"}, {"0"}},
        {Integer, {"GFixIntervall"}, {"8"}},
    });
}

// The company's own data; every print gets them as common fields.
void CompanyData(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"FirmaName", "FirmaStrasse", "FirmaLand", "FirmaPLZ", "FirmaOrt"}, {""}},
        {Text, {"FirmaTelefon", "FirmaTelefon2", "FirmaTelefax", "FirmaEMail", "FirmaInternet"}, {""}},
        {Text, {"FirmaUstIdNr", "FirmaSteuernr"}, {""}},
        {Text, {"FirmaHRNr", "FirmaGeschaeftsfuehrer", "FirmaGerichtsstand"}, {""}},
    });
}

// Captions of the free fields, one per field of each table that has them.
void FreeFieldCaptions(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"KunFreifeld1..10"},
         {"Freifeld 1", "Interessen", "Händler", "Kontakt über", "Kontakt-Art", "Branche", "Anzahl Mitarb.",
          "Freifeld 8", "Freifeld 9", "Freifeld 10"}},
        {Text, {"LfrFreifeld1..10"},
         {"Branche", "Lieferzeit", "Freifeld 3", "Freifeld 4", "Kontakt über", "Zuverlässig?", "Anzahl Mitarb.",
          "Freifeld 8", "Freifeld 9", "Freifeld 10"}},
        {Text, {"MabFreifeld1..10"},
         {"Freifeld 1", "Ledig", "Kinder", "Religionszugeh.", "Schulabschluß", "Ausbildung", "Freifeld 7",
          "Freifeld 8", "Freifeld 9", "Freifeld 10"}},
        {Text, {"ArtFreifeld1..7"},
         {"Größe", "Freifeld 2", "Freifeld 3", "Ersatzartikel", "Freifeld 5", "Freifeld 6", "Hersteller"}},
        {Text, {"AtrFreifeld1..6"},
         {"Vermerk", "Bestellart", "Bearbeiter", "Kommission", "Freifeld 5", "Freifeld 6"}},
        {Text, {"BstFreifeld1..6"},
         {"Bestellvermerk", "Bestellart", "freies Feld 3", "freies Feld 4", "freies Feld 5", "freies Feld 6"}},
        {Text, {"ArtsernrFreifeld1..2"}, {"Freifeld 1", "Freifeld 2"}},
        {Text, {"TaskFreifeld1..3"}, {"Freifeld 1", "Freifeld 2", "Freifeld 3"}},
    });
}

// Customers, suppliers and staff, with the way new customers and suppliers
// get their accounting account numbers ("K" from their own number, "A"
// counted up from KunFibuKtoNr/LfrFibuKtoNr, "S" one collective account).
void Addresses(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {JaNein, {"KunUmsatzAnzeigen", "KunRabattgruppenAnzeigen", "KunDublettenEMailCheck"}, {"J"}},
        {JaNein, {"KunNameToSuchbegriff", "LfrNameToSuchbegriff", "MabNameToSuchbegriff"}, {"N"}},
        {JaNein, {"KunName2ToSuchbegriff", "LfrName2ToSuchbegriff", "MabName2ToSuchbegriff"}, {"N"}},
        {Text, {"KunFibuKtoVorgArt"}, {"K"}},
        {Text, {"KunFibuKtoDifferenz", "KunFibuKtoDiffGrenze"}, {"10000"}},
        {Text, {"KunFibuKtoNr"}, {"10001"}},
        {Text, {"KunFibuKtoSamKtoNr"}, {"10000"}},
        {JaNein, {"KunFibuKtoDoppelte"}, {"J"}},
        {Text, {"KunFibuKtoVon", "KunFibuKtoBis"}, {"0", "7000000"}},
        {JaNein, {"KunFibuKtoAnz"}, {"J"}},
        {Text, {"LfrFibuKtoVorgArt"}, {"K"}},
        {Text, {"LfrFibuKtoDifferenz"}, {"0"}},
        {Text, {"LfrFibuKtoDiffGrenze"}, {"3333"}},
        {Text, {"LfrFibuKtoNr", "LfrFibuKtoSamKtoNr"}, {""}},
        {JaNein, {"LfrFibuKtoDoppelte"}, {"N"}},
        {Text, {"LfrFibuKtoVon", "LfrFibuKtoBis"}, {"0", "999999"}},
        {JaNein, {"LfrFibuKtoAnz"}, {"J"}},
    });
}

void Articles(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {JaNein, {"ArtNrGross"}, {"N"}},
        {JaNein, {"ArtBezText"}, {"J"}},
        {JaNein, {"ArtVKNeuberechnen", "ArtBestDivPreiseinheit"}, {"N"}},
        {Text, {"ArtText1..4"}, {"Text 1", "Text 2", "Text 3", "Text 4"}},
        {JaNein, {"ArtMultiBezeichnung"}, {"N"}},
    });
}

// Sales documents: names, numbering and posting. Stock posting "B" post,
// "R" reserve, "N" none; open items "J" create, "N" none, "B" create and book
// the payment at once.
void SalesDocuments(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"AtrANName", "AtrABName", "AtrLSName", "AtrRGName", "AtrRBName", "AtrGSName", "AtrSRName"},
         {"Angebot", "Auftragsbest.", "Lieferschein", "Rechnung", "Barrechnung", "Gutschrift", "Sammelrg."}},
        {JaNein, {"AtrKunKontaktAktual"}, {"J"}},
        {JaNein, {"AtrNrReadOnly"}, {"N"}},
        {Text, {"AtrANMenBuchen", "AtrABMenBuchen", "AtrLSMenBuchen", "AtrRGMenBuchen", "AtrRBMenBuchen",
                "AtrGSMenBuchen"},
         {"N", "N", "B", "B", "B", "B"}},
        {JaNein, {"AtrABOPBuchen", "AtrLSOPBuchen"}, {"N"}},
        {Text, {"AtrRGOPBuchen", "AtrRBOPBuchen", "AtrGSOPBuchen"}, {"J", "B", "J"}},
        {JaNein, {"AtrOPVorhandenHinweis", "AtrHoehereAtrDrucken"}, {"J"}},
        {JaNein, {"AtrSkontoArtikel", "AtrRueckstandsverwaltung"}, {"N"}},
        {Integer, {"AtrAutomSperre"}, {"0"}},
        {JaNein, {"AtrANSernrEing", "AtrABSernrEing", "AtrLSSernrEing", "AtrRGSernrEing", "AtrRBSernrEing",
                  "AtrGSSernrEing"},
         {"N", "N", "N", "J", "J", "N"}},
        {JaNein, {"AtrANSernrBuch", "AtrABSernrBuch", "AtrLSSernrBuch", "AtrRGSernrBuch", "AtrRBSernrBuch",
                  "AtrGSSernrBuch"},
         {"N", "N", "N", "J", "J", "N"}},
        {JaNein, {"AtrPrtSernrToText"}, {"J"}},
        {JaNein, {"AtrGedrTypenAnzeigen"}, {"N"}},
        {JaNein, {"AtrVertreterNrAnzeigen"}, {"J"}},
        {JaNein, {"AtrFirmenlogoTextShow", "AtrFirmenlogoGrafikShow"}, {"N"}},
    });
}

// Import of shop orders and order files: what the import creates, how it
// finds addresses, and the five shop connections with their number offsets.
void OrderImport(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Integer, {"AtrXMLImpAtrArt"}, {"4"}},
        {JaNein, {"AtrXMLImpAuftragnrUebern"}, {"N"}},
        {JaNein, {"AtrXMLImpKunAdrNrUebern"}, {"J"}},
        {Text, {"AtrXMLImpKunAdrNrArt", "AtrXMLImpKunAdrNrModus"}, {"N", "J"}},
        {JaNein, {"AtrXMLImpKunAdrReadOnly"}, {"N"}},
        {JaNein, {"AtrXMLImpLfrAdrNrUebern"}, {"J"}},
        {Text, {"AtrXMLImpLfrAdrNrArt", "AtrXMLImpLfrAdrNrModus"}, {"N", "J"}},
        {JaNein, {"AtrXMLImpLfrAdrReadOnly"}, {"N"}},
        {JaNein, {"AtrXMLImpArtikelNeu", "AtrXMLImpArtikelExists"}, {"N"}},
        {JaNein, {"AtrXMLImpAdrSuchen", "AtrXMLImpAdrSuchenPLZ", "AtrXMLImpAdrSuchenEMail"}, {"J"}},
        {JaNein, {"AtrXMLImpAdrSuchenStrasse", "AtrXMLImpAdrSuchenVorname", "AtrXMLImpAdrSuchenName",
                  "AtrXMLImpAdrSuchenFirma"},
         {"J"}},
        {Integer, {"AtrXMLImpAdrSuchenStrassez", "AtrXMLImpAdrSuchenVornamez", "AtrXMLImpAdrSuchenNamez",
                   "AtrXMLImpAdrSuchenFirmaz"},
         {"0"}},
        {JaNein, {"AtrXMLImpAtrAdrFromKunde", "AtrXMLImpAdrNummernkreis", "AtrXMLImpAtrNummernkreis"}, {"N"}},
        {Integer, {"AtrXMLImpURLNr"}, {"1"}},
        {JaNein, {"AtrXMLImpURLToFile"}, {"J"}},
        {Text, {"AtrXMLImpURLToFileDir"}, {""}},
        {Text, {"AtrXMLImpFileMode"}, {"A"}},
        {Text, {"AtrXMLImpFileDir", "AtrXMLImpFileArchivDir"}, {""}},
        {Integer, {"AtrXMLImpFileAtrNrOffset", "AtrXMLImpFileKunNrOffset", "AtrXMLImpFileLfrNrOffset"}, {"0"}},
        {Text, {"AtrXMLImpURLName1..5", "AtrXMLImpURLTyp1..5", "AtrXMLImpURLUser1..5"}, {""}},
        // Kept as entered; the store scrambles them.
        {Text, {"AtrXMLImpURLPassword1..5"}, {""}},
        // The key of the shop script installed in the slot; kept scrambled too.
        {Text, {"AtrXMLImpURLScriptKey1..5"}, {""}},
        {Integer, {"AtrXMLImpURLAtrNrOffset1..5"}, {"5000", "5200", "5400", "5600", "5800"}},
        {Integer, {"AtrXMLImpURLKunNrOffset1..5"}, {"2000", "2200", "2400", "2600", "2800"}},
        {Integer, {"AtrXMLImpURLLfrNrOffset1..5"}, {"4000", "4200", "4400", "4600", "4800"}},
        {Integer, {"AtrXMLImpURLAbAuftragID1..5"}, {"0"}},
        {Integer, {"AtrXMLImpAmazonAtrID"}, {"1"}},
    });
}

// Export of invoices after printing: five export definitions (their scripts
// and folders are long texts elsewhere).
void OrderExport(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {JaNein, {"AtrExpBeiDrucken"}, {"N"}},
        {Integer, {"AtrExpBeiDruckenNoMailDef", "AtrExpBeiDruckenDef"}, {"0"}},
        {JaNein, {"AtrExpBeiDruckenSendDef"}, {"J"}},
        {Text, {"AtrExpName1..5"}, {"openTRANS", "Edi4All", "", "", ""}},
        {Text, {"AtrExpTyp1..5"}, {"X", "A", "A", "A", "A"}},
        {Text, {"AtrExpDateiname1..5"}, {"RG #Auftrag.Auftragnr.xml", "RG #Auftrag.Auftragnr.asc", "", "", ""}},
        {Text, {"AtrExpAppStart1..5"}, {""}},
        {Text, {"AtrExpAppParam1..5"}, {"", "/file #exportdatei", "", "", ""}},
    });
}

// The line a collective invoice inserts for each delivery note it takes over.
void CollectiveInvoice(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"AtrSamRGTextZeile"}, {"Lieferschein Nr. [#AUFTRAGNR] vom #DATUM"}},
    });
}

} // namespace

void DefineSysCompanySalesDefaults(ISetupDefaults &setup)
{
    ProgramStart(setup);
    CompanyData(setup);
    FreeFieldCaptions(setup);
    Addresses(setup);
    Articles(setup);
    SalesDocuments(setup);
    OrderImport(setup);
    OrderExport(setup);
    CollectiveInvoice(setup);
}
