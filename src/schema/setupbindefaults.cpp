#include "schema/setupdefaults.h"

#include "schema/orderexportdefaults.h"

#include <QStringList>

// The long-text keys with their defaults, company-wide and per user. Values
// are texts; string lists are kept as their comma text.

namespace {

QStringList Series(const QString &prefix, int first, int last)
{
    QStringList keys;
    for (int number = first; number <= last; ++number)
        keys << prefix + QString::number(number);
    return keys;
}

void Texts(ISetupBinDefaults &setup, const QStringList &keys, const QString &value)
{
    for (const QString &key : keys)
        setup.ws(key, value);
}

// One name=value pair of a field mapping; Quoted pairs stand in double
// quotes in the stored comma text.
struct TMappingPair {
    const char *Name;
    const char *Value;
    bool Quoted;
};

// The mapping texts are written exactly as existing company databases hold
// them: the pairs holding a blank in quotes, as a list's comma text has them,
// and the text pair of the Datanorm mapping as well. Reading them as a comma
// text gives the same pairs either way.
template <size_t Count>
QString MappingCommaText(const TMappingPair (&pairs)[Count])
{
    QStringList items;
    for (const TMappingPair &pair : pairs) {
        const QString item = QString::fromUtf8(pair.Name) + '=' + QString::fromUtf8(pair.Value);
        Q_ASSERT(!item.contains('"'));
        items << (pair.Quoted ? '"' + item + '"' : item);
    }
    return items.join(',');
}

// Contact fields (by their German captions) to address columns.
const TMappingPair OLSMappingPairs[] = {
    {"Anrede", "ANREDE", false},
    {"E-Mail", "EMAIL", false},
    {"Fax geschäftl.", "FAX", true},
    {"Geburtstag", "GEBURTSTAG", false},
    {"Homepage geschäftlich", "INTERNET", true},
    {"Konto", "NRKTO", false},
    {"Kundennr.", "NR", false},
    {"Land/Region", "LAND", false},
    {"Mobiltelefon", "TELEFON3", false},
    {"Nachname", "NAME", false},
    {"Notizen", "BEMERKUNG", false},
    {"Ort", "ORT", false},
    {"PLZ", "PLZ", false},
    {"Straße", "STRASSE", false},
    {"Telefon geschäftlich", "TELEFON1", true},
    {"Telefon privat", "TELEFON2", true},
    {"Vorname", "VORNAME", false},
};

// Article columns to expressions over the fields of a Datanorm record.
const TMappingPair DatanormMappingPairs[] = {
    {"BEZEICHNUNG", "#Kurztext1", false},
    {"TEXT", "#Kurztext1#13#Kurztext2", true},
    {"MENGENEINHEIT", "#Mengeneinheit", false},
    {"GRUPPE", "#Hauptwarengruppe #Warengruppe", true},
    {"FREIFELD1", "#Matchcode", false},
    {"EAN", "#EANNummer", false},
    {"FREIFELD3", "#Rabattgruppe", false},
    {"FREIFELD4", "#AlternativNummer", false},
};

// The template with which the address window copies an address to the
// clipboard, one template line per address line.
QString AdrClpbdCopyTemplate()
{
    return QStringList{"[[#Anrede]]", "[#Vorname ]#Name", "[[#Name2]]", "[[#Name3]]",
                       "[[#Strasse]]", "[[#PLZ #Ort]]"}
        .join("\r\n");
}

void DefineSalesTexts(ISetupBinDefaults &setup)
{
    setup.ws("AtrFirmenlogoText", "");
    setup.ws("AtrANKopf", "Wir bieten Ihnen hiermit gemäß Ihrer Anfrage wie folgt an:");
    setup.ws("AtrABKopf", "Wir bestätigen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:");
    setup.ws("AtrLSKopf", "Wir liefern Ihnen hiermit gemäß Ihrer Bestellung wie folgt:");
    Texts(setup, {"AtrRGKopf", "AtrRBKopf"},
          "Wir berechnen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:");
    setup.ws("AtrGSKopf", "Sie erhalten hiermit folgendes gutgeschrieben:");
    setup.ws("AtrANFuss",
             "Wir hoffen, daß Ihnen unser Angebot zusagt und verbleiben mit freundlichen Grüßen.");
    Texts(setup, {"AtrABFuss", "AtrLSFuss", "AtrRGFuss", "AtrRBFuss"},
          "Wir danken für Ihren Auftrag und verbleiben mit freundlichen Grüßen.");
    setup.ws("AtrGSFuss", "");
}

// The five shop connections of the order import and the five order-export
// definitions.
void DefineOrderImportExport(ISetupBinDefaults &setup)
{
    setup.ws("AtrXMLImpURL", "");
    Texts(setup, Series("AtrXMLImpURL", 1, 5), "");
    setup.ws("AtrXMLImpFileDefFile", "");
    Texts(setup, Series("AtrXMLImpURLDefData", 1, 5), "");
    Texts(setup, Series("AtrExpVerzeichnis", 1, 5), "");
    setup.ws("AtrExpDefData1", OpenTransOrderDefinition());
    setup.ws("AtrExpDefData2", FixedColumnOrderDefinition());
    Texts(setup, Series("AtrExpDefData", 3, 5), "");
}

void DefinePurchaseTexts(ISetupBinDefaults &setup)
{
    Texts(setup, {"BstBAKopf", "BstBEKopf", "BstWEKopf", "BstSTKopf", "BstSOKopf"}, "");
    Texts(setup, {"BstBAFuss", "BstBEFuss", "BstWEFuss", "BstSTFuss", "BstSOFuss"}, "");
}

} // namespace

void DefineSysSetupBinDefaults(ISetupBinDefaults &setup)
{
    DefineSalesTexts(setup);
    DefineOrderImportExport(setup);
    DefinePurchaseTexts(setup);
    // Data of an eBay connection; this program reads none of them.
    Texts(setup,
          {"EBayCategories", "EBayCategory2CS", "EBaySiteWideCS", "EBayAttributes",
           "EBayAttributesXSL", "EBayTemplates", "EBayThemeGroups", "EBayFTPPfad", "EBayFTPUrl"},
          "");
}

void DefineUserSetupBinDefaults(ISetupBinDefaults &setup)
{
    setup.ws("AdrClpbdCopy", AdrClpbdCopyTemplate());

    // Filter settings of the list windows: comma texts of name=value pairs.
    setup.ws("ArtFilter", "Art=1,Bezeichnung=A");
    Texts(setup, {"KunFilter", "LfrFilter", "MabFilter"}, "Art=1,Name=A");
    setup.ws("AtrFilter", "Art=1,AN=J,AB=J,LS=J,RG=J,RB=J,GS=J");
    setup.ws("BstFilter", "Art=1,BA=J,BE=J,WE=J,ST=J,SO=J");
    Texts(setup, {"OPAtrFilter", "OPBstFilter"}, "Art=1");
    setup.ws("AtrXMLImpFilter", "Status=A");
    Texts(setup, {"KunArtFilter", "ArtKunFilter"},
          "RG=J,RB=J,GS=J,Gebucht=J,Ungebucht=J,Erledigt=J,Unerledigt=J");
    Texts(setup, {"LfrArtFilter", "ArtLfrFilter"},
          "ST=J,SO=J,Gebucht=J,Ungebucht=J,Erledigt=J,Unerledigt=J");
    Texts(setup, {"LagerBestandFilter", "InventurFilter", "KontaktlisteFlt"}, "");

    // The free filters of the list windows.
    Texts(setup,
          {"ArtZNFilter", "KunZNFilter", "LfrZNFilter", "MabZNFilter", "AtrZNFilter",
           "BstZNFilter", "OPAtrZNFilter", "OPBstZNFilter", "FibuZNFilter", "AtrXMLImpZNFilter",
           "InventurZNFilter", "KontaktlisteZNFilter", "KontakteZNFilter"},
          "");
    setup.ws("FibuArchivZNFilter", "");

    // Base folders of the document folders; empty means the documents folder.
    Texts(setup,
          {"DokumentePfadKun", "DokumentePfadLfr", "DokumentePfadMab", "DokumentePfadArt",
           "DokumentePfadAtr", "DokumentePfadBst", "DokumentePfadOPAtr", "DokumentePfadOPBst"},
          "");

    setup.ws("AdrDublettenFilter", "Standard=J,DblName2=J,DblPLZ=J");
    Texts(setup,
          {"EBayToken", "EBayVGZahlungshinweise", "EBayVGRuecknahmeAngaben", "EBayShopCategories"},
          "");
    Texts(setup, {"SXPCapiMSN", "SXPMSNMapping", "SXPBlackoutList", "SXPBlackinList"}, "");
    // Number prefixes the dialler asks about before dialling (expensive
    // services); edited in the options dialog, an emptied list stays empty.
    setup.ws("TelDangerousTel", "0900,0190,0180,11884,11885");

    setup.ws("OLSMapping", MappingCommaText(OLSMappingPairs));
    setup.ws("OLSUserFields", "");
    setup.ws("DatanormMapping", MappingCommaText(DatanormMappingPairs));
    Texts(setup, {"DlgFavorites", "SaveAttachHistory"}, "");
}
