// The company-wide keys of purchasing, print texts and units, the company's
// bank accounts, internet access, taxation countries, the accounting
// hand-over, banking files, the web update, the shop exchange and the
// bank-statement matching.

#include "schema/syssetupdefaults_table.h"

#include "schema/firmenvorlage.h"

#include "base/bcd.h"

namespace {

using enum TSetupKind;

// Purchase documents; the posting modes as for sales documents. The logo
// switches of the dunning letters sit here with those of purchasing.
void PurchaseDocuments(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"BstBAName", "BstBEName", "BstWEName", "BstSTName", "BstSOName"},
         {"Bestellanfrage", "Bestellung", "Wareneingang", "Bestell-Storno", "Sonstiges"}},
        {JaNein, {"BstLfrKontaktAktual", "BstNrReadOnly"}, {"N"}},
        {Text, {"BstBAMenBuchen", "BstBEMenBuchen", "BstWEMenBuchen", "BstSTMenBuchen", "BstSOMenBuchen"},
         {"N", "R", "B", "B", "B"}},
        {JaNein, {"BstBEOPBuchen", "BstWEOPBuchen", "BstSTOPBuchen", "BstSOOPBuchen"}, {"N", "J", "N", "N"}},
        {JaNein, {"BstSkontoArtikel", "BstRueckstandsverwaltung"}, {"N"}},
        {JaNein, {"BstBASernrEing", "BstBESernrEing", "BstWESernrEing", "BstSTSernrEing", "BstSOSernrEing"},
         {"N", "J", "J", "J", "J"}},
        {JaNein, {"BstBASernrBuch", "BstBESernrBuch", "BstWESernrBuch", "BstSTSernrBuch", "BstSOSernrBuch"},
         {"J"}},
        {JaNein, {"BstPrtSernrToText"}, {"J"}},
        {JaNein, {"BstFirmenlogoTextShow", "BstFirmenlogoGrafikShow"}, {"N"}},
        {Integer, {"BstExpBeiDruckenBA", "BstExpBeiDruckenBE"}, {"0"}},
        {JaNein, {"BstExpBeiDruckenSendDef"}, {"N"}},
        {JaNein, {"MahnFirmenlogoTextShow", "MahnFirmenlogoGrafikShow"}, {"N"}},
    });
}

// Print texts, decimal places and rounding.
void PrintTextsAndUnits(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"FensterAbsender"}, {kVorlageFensterAbsender}},
        {Text, {"BezSteuer"}, {"MwSt."}},
        {Text, {"Waehrung"}, {"Euro"}},
        {Integer, {"DezStMenge", "DezStPreis", "DezStGPreis"}, {"2"}},
        {Integer, {"DezStMengeDruck", "DezStPreisDruck", "DezStGPreisDruck"}, {"2"}},
        {Integer, {"DezStRound"}, {"2"}},
        {JaNein, {"RoundRappen"}, {"N"}},
    });
    // The fixed rate of the Deutsche Mark, exact.
    setup.wf(QStringLiteral("Eurokurs"), TBcd::FromScaled(195583, 5));
}

// The company's own three bank accounts: empty until the firm enters its
// own (a sample would go out on its documents).
void OwnBankAccounts(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"Bank1..3", "BLZ1..3", "KtoNr1..3", "BIC1..3", "IBAN1..3"}, {""}},
        {JaNein, {"CheckBLZ"}, {"J"}},
        {Integer, {"BLZStellen"}, {"8"}},
    });
}

// How the web update reaches the internet, and the proxies of FTP and HTTP
// transfers (the passwords are scrambled by the store).
void InternetAccess(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"skInternetConnect"}, {"PH"}},
        {JaNein, {"FTPPassive"}, {"N"}},
        {Text, {"FTPProxyHost", "FTPProxyUser", "FTPProxyPassword", "FTPProxyPort"}, {""}},
        {Text, {"HTTPProxyHost", "HTTPProxyUser", "HTTPProxyPassword", "HTTPProxyPort"}, {""}},
        // The update check's version file and the login of its server (the
        // password is scrambled by the store).
        {Text, {"WebUpdateURL"}, {"https://www.brelvik.de/updates/tessaro/version.json"}},
        {Text, {"WebUpdateUser"}, {""}},
        {Text, {"WebUpdatePassword"}, {"q2w9r3t7"}},
    });
}

// Which addresses count as domestic and which as other EU countries.
void TaxCountries(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"LandInland"}, {"D"}},
        // Every other member state of the EU, by the codes of the country table
        // (BG, CR, FIN, GR, H, IRL, M, P, RO, SE) and, where that table has
        // none, the usual one (SLO); the older codes stay, addresses may use them.
        {Text, {"LandEUAusland"}, {"A,L,NL,B,FR,F,E,I,DK,EE,LV,LT,MT,PL,SK,SL,CZ,HU,CY,BG,CR,FIN,GR,H,IRL,M,P,RO,SE,SLO"}},
    });
}

// The hand-over to accounting: the chosen interface, Ledrano and DATEV
// details, booking patterns and accounts. The Halvex data folder comes from
// the product's own installation when there is one.
void AccountingHandOver(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"FibuAktiv"}, {"N"}},
        {Integer, {"LedranoMandantNr"}, {"0"}},
        {Text, {"LedranoMandantName"}, {""}},
        {Integer, {"LedranoStapelNr"}, {"0"}},
        {Text, {"LedranoStapelName"}, {""}},
        {JaNein, {"LedranoKtoAutomAnlegen", "LedranoKtoAutomAktual"}, {"J"}},
        {Integer, {"LedranoZahlZielNr"}, {"1"}},
        {Integer, {"FibuBelegMaxLaenge"}, {"8"}},
        {JaNein, {"FibuRGUebergabe", "FibuZEUebergabe", "FibuBEUebergabe", "FibuZAUebergabe"}, {"J"}},
        {Text, {"FibuRGBeleg", "FibuZEBeleg", "FibuBEBeleg", "FibuZABeleg"}, {"AR[#AUFTRAGNR]"}},
        {Text, {"FibuRGBuchtext", "FibuZEBuchtext", "FibuBEBuchtext", "FibuZABuchtext"},
         {"RG #RGNR vom #RGDATUM #KDNNR #ARTIKELNR"}},
        {Text, {"FibuArchivierArt"}, {"A"}},
        {JaNein, {"FibuBuchZusammenfassen"}, {"N"}},
        {Text, {"Bu_ErlKto", "Bu_ErlKtoBar"}, {"8400", "8100"}},
        {Text, {"Bu_AufwKto"}, {"4000"}},
        {Text, {"Bu_GeldKto", "Bu_GeldKtoBar", "Bu_AufwGeldKto"}, {""}},
        {Text, {"FibuKunKtoMahngebuehr", "FibuKunKtoMahnzinsen", "FibuLfrKtoMahngebuehr", "FibuLfrKtoMahnzinsen"},
         {""}},
        {JaNein, {"FibuDebitKreditKtoAutom", "FibuBucheSkonto", "FibuBucheUstSkonti"}, {"J"}},
        {Text, {"DatevPfad"}, {""}},
        {Integer, {"DatevKLen"}, {"4"}},
        {Text, {"DatevBeraternr", "DatevMandantnr", "DatevAbrechnungsnr", "DatevSachbearbeiter"},
         {"1", "2", "3", "4"}},
    });
    setup.ws(QStringLiteral("PfadBuchhaltung"), HalvexDatenPfad());
}

// Files for the banking program: direct debits (LA), transfers (UB) and
// transfers for credit notes (UBGS).
void BankingFiles(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"BKProgramm"}, {""}},
        {JaNein, {"BKAktiv"}, {"J"}},
        {Text, {"BKLAAusgabePfad", "BKUBAusgabePfad"}, {""}},
        {Text, {"BKLAVerwendungszweck1..2"}, {"RgNr #AUFTRAGNR vom #RGDATUM", "KdNr [#KUNDENNR]"}},
        {Text, {"BKUBVerwendungszweck1..2"}, {"RgNr #AUFTRAGNR vom #RGDATUM", "KdNr [#KUNDENNR]"}},
        {Text, {"BKUBGSVerwendungszweck1..2"}, {"Gutschrift #AUFTRAGNR vom #DATUM", "KdNr [#KUNDENNR]"}},
        {Text, {"BKLAAuftraggeber", "BKLAKtoNr", "BKLABLZ", "BKUBAuftraggeber", "BKUBKtoNr", "BKUBBLZ"}, {""}},
        {Integer, {"BKUBZahlungstermin"}, {"2"}},
        {DateTime, {"BKLALetztesDatum", "BKUBLetztesDatum", "BKUBGSLetztesDatum"}, {"0"}},
    });
}

// The web update's counters and the start of its subscription, taken as the
// moment the keys are first defined.
void WebUpdate(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Integer, {"WebUpdCounter", "WebUpdKV3Counter"}, {"0"}},
    });
    setup.wd(QStringLiteral("WebUpdAboStart"), QDateTime::currentDateTime());
}

// Article exchange with a web shop, as the shop window last left it.
void ShopArticleExchange(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {Text, {"ArtXMLImpExpShop"}, {"1"}},
        {Text, {"ArtXMLExpDatenmenge", "ArtXMLExpOverwrite", "ArtXMLExpPreisart"}, {"S", "N", "B"}},
        {JaNein, {"ArtXMLExpWithImages", "ArtXMLExpSetShopArtikelFlag"}, {"J"}},
        {Text, {"ArtXMLExpTextfeld"}, {"1"}},
        {Integer, {"ArtXMLExpFFHersteller"}, {"7"}},
        {Text, {"ArtXMLExpKategorie", "ArtXMLExpKategorieTessaro"}, {"F", "B"}},
        {Integer, {"ArtXMLExpDefaultCategorie"}, {"0"}},
        {Text, {"ArtXMLImpDatenmenge", "ArtXMLImpOverwrite", "ArtXMLImpPreisart"}, {"A", "N", "B"}},
        {JaNein, {"ArtXMLImpNeuMitMenge", "ArtXMLImpWithImages", "ArtXMLImpSetShopArtikelFlag"}, {"J"}},
        {Text, {"ArtXMLImpTextfeld", "ArtXMLImpPlainTextfeld"}, {"2", "1"}},
        {Integer, {"ArtXMLImpFFHersteller", "ArtXMLImpFFHerstellerID", "ArtXMLImpFFBildDatei", "ArtXMLImpFFKategorie"},
         {"7", "0", "0", "0"}},
    });
}

// An eBay connection and the matching of bank statements to open items. No
// function of this program reads them; their names and defaults stay fixed
// all the same.
void EBayAndStatementMatching(ISetupDefaults &setup)
{
    WriteSetupRows(setup, {
        {JaNein, {"EBayUsePE", "EBayUsingPE"}, {"J"}},
        {Text, {"EBayLastLand"}, {"D"}},
        {Integer, {"EBayDataLastCheck"}, {"0"}},
        {Integer, {"EBayAktualisierungsIntervall"}, {"1"}},
        {Text, {"EBayCategoryVersion", "EBayCategory2CSVersion", "EBayAttributesVersion", "EBayAttributesXSLVersion"},
         {""}},
        {Integer, {"EBayTemplatesModifedTime"}, {"0"}},
        {Text, {"EBayFTPHost", "EBayFTPUsername", "EBayFTPPassword"}, {""}},
        {Integer, {"HBCIGewichtAtrNr", "HBCIGewichtKdNr", "HBCIGewichtName", "HBCIGewichtBLZ", "HBCIGewichtKtoNr",
                   "HBCIGewichtKontoinhaber", "HBCIGewichtBetrag"},
         {"4", "2", "1", "1", "1", "1", "3"}},
        {Integer, {"HBCIGewichtEbay", "HBCIGewichtEbayName", "HBCIGewichtEbayArtNr", "HBCIGewichtShopLoginName",
                   "HBCIGewichtShopAuftragsNr"},
         {"0"}},
        {Integer, {"HBCIGewichtVorname", "HBCIGewichtName2", "HBCIGewichtName3"}, {"1"}},
        {Integer, {"HBCIGewichtZuordnenAb"}, {"7"}},
        {Integer, {"HBCIMindestgewicht"}, {"3"}},
        {Integer, {"HBCIAnzahlTage"}, {"365"}},
        {JaNein, {"HBCINichtErledigt"}, {"N"}},
        {Integer, {"HBCIAnzahlVorschlaege"}, {"10"}},
        {JaNein, {"skHBCIBetragNotwendig"}, {"J"}},
        {Integer, {"skHBCIMaxAbweichungBetrag"}, {"0"}},
        {JaNein, {"HBCIWorteIgnorieren"}, {"J"}},
        {Text, {"HBCIWorteIgnoreList"}, {"GMBH,HERR,FRAU"}},
        {Integer, {"HBCIWortlaengeVergleich"}, {"4"}},
        {DateTime, {"HBCIVersionBankliste"}, {"0"}},
    });
}

} // namespace

void DefineSysPurchaseFinanceDefaults(ISetupDefaults &setup)
{
    PurchaseDocuments(setup);
    PrintTextsAndUnits(setup);
    OwnBankAccounts(setup);
    InternetAccess(setup);
    TaxCountries(setup);
    AccountingHandOver(setup);
    BankingFiles(setup);
    WebUpdate(setup);
    ShopArticleExchange(setup);
    EBayAndStatementMatching(setup);
}
