#include "schema/setupdefaults.h"

#include <QStringList>
#include <initializer_list>

// The per-user keys with their defaults. Every user gets his own copy of
// each key on the first required read that misses one. A row lists the keys
// of one pattern with one common default or with their defaults in order.

namespace {

constexpr bool J = true;
constexpr bool N = false;

// Colour value of the system colour "window text": the high byte marks a
// system colour index, 8 is the index of window text.
constexpr int clWindowText = -16777208;

// prefix1 .. prefixN, as the numbered series of the key vocabulary.
QStringList KeySeries(const QString &prefix, int first, int last)
{
    QStringList keys;
    for (int number = first; number <= last; ++number)
        keys << prefix + QString::number(number);
    return keys;
}

// Writes rows of keys of one type through the store's default definitions.
class TUserKeyRows {
public:
    explicit TUserKeyRows(ISetupDefaults &setup) : FSetup(setup) {}

    void Text(const QStringList &keys, const QString &value)
    {
        for (const QString &key : keys)
            FSetup.ws(key, value);
    }
    void Integer(const QStringList &keys, int value)
    {
        for (const QString &key : keys)
            FSetup.wi(key, value);
    }
    void Integers(const QStringList &keys, std::initializer_list<int> values)
    {
        Q_ASSERT(qsizetype(values.size()) == keys.size());
        auto value = values.begin();
        for (const QString &key : keys)
            FSetup.wi(key, *value++);
    }
    void JN(const QStringList &keys, bool value)
    {
        for (const QString &key : keys)
            FSetup.wb(key, value);
    }
    void JNs(const QStringList &keys, std::initializer_list<bool> values)
    {
        Q_ASSERT(qsizetype(values.size()) == keys.size());
        auto value = values.begin();
        for (const QString &key : keys)
            FSetup.wb(key, *value++);
    }
    void DateTime(const QStringList &keys, const QDateTime &value)
    {
        for (const QString &key : keys)
            FSetup.wd(key, value);
    }

private:
    ISetupDefaults &FSetup;
};

void DefineDesktop(TUserKeyRows &rows)
{
    // A first-start flag of the same name exists company-wide as well.
    rows.JN({"FirstStart"}, J);

    rows.Text({"DesktopRestore"}, "M");
    rows.JN({"TaskbarHide"}, N);
    rows.Text({"TaskbarPosition"}, "B");
    rows.JN({"TaskbarFlat"}, J);
    rows.JN({"FelderMitMessage"}, J);
    rows.JN({"AnzahlDatenZeigen"}, J);
    rows.JN({"ShowSidebarBT8"}, J);
    // The options dialog resets these four by deleting and re-reading them.
    rows.Integers({"SidebarBeginColorBT8", "SidebarEndColorBT8", "SidebarTextColorBT8"},
                  {159, 737266, 16777215});
    rows.Integer({"SidebarFillStyleBT8"}, 2);
    // The one never-show-again answer defined in advance.
    rows.JN({"Msg.QryCloseAppBT"}, J);
}

void DefineAddresses(TUserKeyRows &rows)
{
    rows.JN({"AdrBrAnredeAbfrage"}, J);
    rows.JN({"AdrLetzterKontaktOnChange"}, N);
    rows.JN({"AdrLetzterKontaktOnPrtEtikett"}, N);
    rows.JN({"AdrLetzterKontaktOnKontakt"}, J);
    rows.Text({"AdrDublettenCheck"}, "K");
    rows.JNs({"AdrDublettenCheckStdVorname", "AdrDublettenCheckStdStrasse",
              "AdrDublettenCheckStdTelefon1", "AdrDublettenCheckStdName",
              "AdrDublettenCheckStdPLZ", "AdrDublettenCheckStdGeburtstag",
              "AdrDublettenCheckStdName2", "AdrDublettenCheckStdOrt"},
             {N, N, N, N, J, N, J, N});
    rows.Text({"KunSuchIndexZiel", "LfrSuchIndexZiel", "MabSuchIndexZiel"}, "N");
    rows.Integer({"KunFltMaxQuestion", "LfrFltMaxQuestion", "MabFltMaxQuestion"}, 200);
    rows.Integer({"KunKartei", "LfrKartei", "MabKartei"}, 0);
    rows.JN({"MabProvFltBezahlt", "MabProvFltUnbezahlt"}, N);
    rows.Integer({"KontaktlisteCursor"}, 0);
    rows.JN({"GruppenShowAdressen"}, N);
}

void DefineArticles(TUserKeyRows &rows)
{
    rows.Integer({"ArtKartei"}, 0);
    rows.Integer({"ArtTextbutton"}, 1);
    rows.Integer({"ArtFltMaxQuestion"}, 200);
    rows.JN({"ArtPreiseinheitAnzeigen"}, N);
    rows.JN({"ArtUmsatzAnzeigen"}, J);
    rows.JN({"ArtBemerkungAnzeigen"}, N);
    // The article copy dialog remembers its choices.
    rows.JNs({"ArtCopyAlle", "ArtCopyStlst", "ArtCopyKunPreis", "ArtCopyLfrPreis",
              "ArtCopyBild", "ArtCopyAufruf"},
             {J, J, N, N, N, J});
    rows.Text({"ArtbuchFltLager"}, "Alle Lager");
    rows.Text({"ArtbuchFltArt"}, "Alle Arten");
    rows.Integer({"ArtbuchArt"}, 0);
}

// Sales and purchase documents: most keys come as a sales and purchase pair.
void DefineDocuments(TUserKeyRows &rows)
{
    rows.Integer({"AtrKartei", "BstKartei", "OPAtrKartei", "OPBstKartei"}, 0);
    rows.JN({"AtrErtragAnzeigen", "AtrErtragProzAnzeigen"}, J);
    rows.JN({"AtrKunBemerkungAnzeigen", "BstLfrBemerkungAnzeigen"}, N);
    rows.JN({"AtrposAenderungAnzeigen", "BstposAenderungAnzeigen"}, J);
    rows.JN({"AtrposLagerAnzeigen", "BstposLagerAnzeigen"}, J);
    rows.JN({"AtrposSeriennrAnzeigen", "BstposSeriennrAnzeigen"}, J);
    rows.JNs({"AtrposEANAnzeigen", "BstposEANAnzeigen"}, {N, J});
    rows.Integer({"AtrFltMaxQuestion", "BstFltMaxQuestion"}, 200);
    rows.Integers(KeySeries("AtrGeaendertAmTage", 1, 2) + KeySeries("BstGeaendertAmTage", 1, 2),
                  {5, 30, 5, 30});
    rows.JN({"AtrErledigteAenderbar", "BstErledigteAenderbar"}, N);
    rows.JN({"AtrGebuchteAenderbar", "BstGebuchteAenderbar"}, N);
    rows.Text({"AtrZahlBedUebernehmen", "BstZahlBedUebernehmen"}, "F");
    rows.JN({"AtrOPKunWarnung"}, N);
    rows.JN({"AtrKunSteuerWarnung", "BstLfrSteuerWarnung"}, J);
    // "Exits" is the stored spelling of the purchase key.
    rows.JN({"AtrArtNotExistsHinweis", "BstArtNotExitsHinweis"}, J);
    rows.JN({"AtrArtikelpreiseAbfrage", "BstArtikelpreiseAbfrage"}, J);
    rows.JN({"AtrPreisgruppeFirst"}, N);
    rows.JN({"AtrVKPreisAbfrage", "BstEKPreisAbfrage"}, J);
    rows.JN({"AtrVKToArtikelstamm", "BstEKToArtikelstamm"}, J);
    rows.JN({"AtrVKToArtikelpreise", "BstEKToArtikelpreise"}, N);
    rows.JN({"AtrDruckArtEtikNachMenge", "BstDruckArtEtikNachMenge"}, J);
    rows.JN({"AtrDruckBemerkungpos", "BstDruckBemerkungpos"}, N);
    rows.JN({"AtrKunEditierbar", "BstLfrEditierbar"}, J);
    rows.Integer({"AtrKunDSEintragen", "BstLfrDSEintragen"}, 0);
    rows.Text({"AtrArtDefStSatz", "BstArtDefStSatz"}, "1");
    rows.JN({"BstArtLfrHinweis"}, N);
    rows.JN({"BstArtLfrUebernehmen"}, N);
    rows.Integer({"AtrArtsuchemax", "BstArtsuchemax"}, 50);
    rows.Integer({"AtrArtnrsuche", "AtrArtbezsuche", "AtrArtEANSuche", "BstArtnrsuche",
                  "BstArtbezsuche", "BstArtEANSuche"},
                 1);
    // The positions-sorting dialog.
    rows.Text({"AtrSortAtrposSortierung", "BstSortAtrposSortierung"}, "AG");
    rows.JN({"AtrSortAtrposInsertTitle", "BstSortAtrposInsertTitle"}, N);
    rows.Text({"AtrSortAtrposTitle", "BstSortAtrposTitle"}, "Artikelgruppe: #Artikelgruppe");
    rows.JN({"AtrSortAtrposZwischensumme", "BstSortAtrposZwischensumme"}, N);
}

void DefinePrinting(TUserKeyRows &rows)
{
    // Empty: the program's private folder of the run (files of the moment).
    rows.Text({"EMailAnlagenPfad"}, "");
    rows.JN({"DruckenAutoClose", "DruckenMitOptionen", "DruckenMAPIDialog"}, N);
    rows.JN({"DruckenSMPTText"}, J);
    rows.Text({"DokumenteMainView", "DokumenteExtraView"}, "D");
    rows.Text({"LabelFontName", "EditFontName"}, "tahoma");
    rows.Integer({"LabelFontSize", "EditFontSize"}, 8);
    rows.JN({"LabelFontBold", "LabelFontItalic", "LabelFontUnderline", "LabelFontStrikeout",
             "EditFontBold", "EditFontItalic", "EditFontUnderline", "EditFontStrikeout"},
            N);
    rows.Integer({"LabelFontColor", "EditFontColor"}, clWindowText);
    rows.JN({"SeriesLetterDefaults.Unicode"}, J);
}

// The statistics window remembers its choices.
void DefineStatistics(TUserKeyRows &rows)
{
    rows.Integer({"vqStatisikOpt"}, 2);
    rows.Integer({"vqStatistikTopTenIdx"}, 0);
    rows.Integer({"vqStatistikTopTenCnt"}, 10);
    rows.Integer({"vqStatistikNach"}, 0);
    rows.Integer({"vqStatistikZeitraum", "vqStatistikVerglZeitraum"}, 0);
    rows.Integer({"vqStatistikAuswahl"}, 0);
}

void DefineTelephonyAndWebUpdate(TUserKeyRows &rows)
{
    rows.Text({"SXPTapiDevice"}, "");
    rows.Text({"TelAmtskennziffer"}, "");
    rows.JN({"TelTimeout"}, J);
    rows.Integer({"TelTimeoutValue"}, 60);
    rows.JN({"TelDetailedStatus"}, N);
    // The number that is dialled without the confirmation of expensive
    // numbers (empty: none), and the program that dials (empty: the
    // desktop's "tel:" handler).
    rows.Text({"TelHotline", "TelWaehlbefehl"}, "");
    rows.JN({"SondrixStart"}, N);
    rows.JN({"SondrixStop"}, N);
    // Taken when the definitions run: a new user counts as just updated.
    rows.DateTime({"skWebUpdLastUpdate"}, QDateTime::currentDateTime());
}

// Keys of the sibling products and of later functions: this program reads
// none of them, but every user carries them with their defaults.
void DefineSiblingProducts(TUserKeyRows &rows)
{
    rows.Integer({"ShowSidebarBT9", "ShowSidebarKV35"}, 2);
    rows.JN({"ShowNBAufgabenBT9", "ShowNBAufgabenKV35", "AutoShowBTStartseite",
             "AutoShowKVStartseite", "ShowSidebarKV3", "StartAufgabenErinnern", "ReminderStart",
             "Msg.QryCloseAppKV"},
            J);
    rows.Integers({"SidebarBeginColorKV3", "SidebarEndColorKV3", "SidebarTextColorKV3"},
                  {8388608, 16777215, 16777215});
    rows.Integer({"SidebarFillStyleKV3"}, 2);
    rows.Integer({"StartWindow"}, 0);
    rows.JN({"AdrLetzterKontaktOnSendLetter", "AdrLetzterKontaktOnSendMail",
             "AdrLetzterKontaktOnRcvMail"},
            N);
    rows.JN({"ArtVerpackungseinheitAnzeigen"}, N);
    rows.JN({"ArtEKPreisAnzeigen"}, J);
    rows.JN({"AtrKreditlimitWarnung", "AtrKreditlimitSperre"}, N);
    rows.Text({"DruckenLoadSavePfad", "DruckenMAPIClient"}, "");
    rows.JN({"skWebUpdAutom"}, J);
    rows.Integer({"skWebUpdTage"}, 5);

    rows.Text({"EBayUserID", "EBayVGStandortPLZ", "EBayVGStandortText", "EBayVGZMPaypal"}, "");
    rows.Integer({"EBayTokenAngelegtAm", "EBayBezeichnungFromTextNr", "EBayVGRegion",
                  "EBayVGZahlungsMethoden"},
                 0);
    rows.Integer({"EBayVGLaufzeit", "EBayVGStandortland"}, 7);
    rows.JN({"EBayVGStandortOrtAngabeOrt"}, J);
    rows.Integer(KeySeries("EBayVGVIArt", 1, 3), 15);
    rows.Text(KeySeries("EBayVGVIPreis", 1, 3) + KeySeries("EBayVGVIWAPreis", 1, 3), "");
    rows.JN({"EBayVGVersandRabatt", "EBayVGGeldZurueck"}, N);

    // Date 0: never exported, no series action yet.
    rows.DateTime({"LastExport", "LastSeriesAction"}, QDateTime());

    rows.JN({"SXPSymbol", "SXPAutoClose", "SXPAutoCloseCon", "SXPAutoCloseConOut",
             "SXPAnrufProtokoll", "SXPUseCapi", "SXPTrimNull", "SXPAddNull", "SXPBlackinFilter",
             "SXPBlackoutFilter"},
            N);
    rows.JN({"SXPAskOnClose", "SXPAutopopup", "SXPSwitchIncoming", "SXPSwitchConnect",
             "SXPSwitchBack"},
            J);
    rows.Integer({"SXPTimeForProtokoll"}, 10);
    rows.Text({"SXPOrtskennzahl"}, "");
    rows.Text({"SXPLandesvorwahl"}, "49");
    rows.Integer({"SXPFuehrendeNummer", "SXPAbweichung", "SXPFltAnrufart"}, 0);

    rows.Integers({"HBCIColorZuordVoll", "HBCIColorZuordZuviel", "HBCIColorZuordZuwenig",
                   "HBCIColorZuordKeine"},
                  {14737632, 13165051, 13685230, 16777215});
    rows.Integer({"HBCIMaxZeilen"}, 2);
}

} // namespace

void DefineUserSetupDefaults(ISetupDefaults &setup)
{
    TUserKeyRows rows(setup);
    DefineDesktop(rows);
    DefineAddresses(rows);
    DefineArticles(rows);
    DefineDocuments(rows);
    DefinePrinting(rows);
    DefineStatistics(rows);
    DefineTelephonyAndWebUpdate(rows);
    DefineSiblingProducts(rows);
}
