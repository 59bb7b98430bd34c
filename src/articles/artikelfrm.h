#pragma once
// TfrmArtikel ("Artikelverwaltung"): the list window of the article master
// data. It works on the parked state TFPOArtikel (article object, marks,
// document folder, grid frame), so a reopened window finds its list as it
// left it without reading it again.
//
// Pages: "&Kartei" (the card: number, description, the shown text, the
// price model, sub-pages "Daten", "Bestand", "Fibu", "Bild") and "L&iste"
// (search panel, letter tabs, the saved-filter tree with id 1 beside the
// grid). Opened on a record number the window shows that article alone.
//
// The files split by concept: artikelfrm.cpp the life cycle, list, search
// and selections received; artikelkarte.cpp the card and its field logic;
// artikelbefehle.cpp the commands. Price rules live in the article object
// (model/artikelregeln.h), stock keeping in posting/artikelinventur.h.
//
// Other windows call SearchArtikel (the article entry of the document
// editors), NewArtikel and MainPageChange; a window that asks with Auswahl
// gets the chosen article through its RcvAuswahl.
//
// Search texts reach the database only as parameters of the article
// object's filters. Main thread only.

#include "forms/znbasemdifrm.h"

#include "base/bcd.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QKeyEvent;
class QMouseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabBar;
class QTabWidget;
class QToolButton;
class TCustomArtikel;
class TFPOArtikel;
class TMark;
class TZNDBMemo;
class TZNFilterTree;
class TZNObjectDataSet;
class TZNwwDBEdit;
struct TNumberDigits;
class TfraGridQG5Artikel;
class TzdDataSource;
class TzdDBCheckBox;
class TzdSpeedButton;

class TfrmArtikel : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmArtikel(QWidget *parent = nullptr);
    ~TfrmArtikel() override;

    static int GetRightIdent() { return 20; }

    TCustomArtikel *Artikel() const { return FArtikel; }
    TMark *Mark() const;
    TFPOArtikel *Pool() const { return FPool; }
    // An article is shown (active object on a row).
    bool HatArtikel() const;
    qint64 GetArtikelLfdnr() const;

    // ---- entry points of other windows --------------------------------------------------------
    // The two texts into the emptied number and description filters, kind
    // "Teilweise am Anfang", the list shown and searched.
    Q_INVOKABLE void SearchArtikel(const QString &artikelnr, const QString &bezeichnung);
    // The card with a new, unposted row: the template article copied, the
    // number given, the main store when the row has none.
    Q_INVOKABLE void NewArtikel(const QString &artikelnr);
    // Posts a pending edit; the card shows the current article again.
    void MainPageChange();

    // ---- list page ----------------------------------------------------------------------------
    void ClearFilter();
    // A letter tab as if chosen (0 the empty tab, 1 "*", 2 "m", 3... "A"...).
    void LetterTab(int index);
    // "Su&che beginnen" with its two questions when nothing was found.
    void SucheBeginnen();
    // "Suchen" (Ctrl+S): emptied filters, the list, the cursor in the number filter.
    void Suchen();

    // ---- card ---------------------------------------------------------------------------------
    void DoNew() override;
    // "Änd&ern" (F2): the card with the article in edit state (the
    // description focused unless a bound field has it); while editing, saves.
    void Aendern();
    void DoPost() override;
    bool DoEdit() override;
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;
    void RcvClose(TfrmZNBaseMDI *sender) override;
    void RcvFormMessage(TfrmZNBase *sender, int code, qint64 wert, const QString &text) override;
    // Field logic, run when a field is left after a change.
    void EKPreisExit();
    void PlusExit(int gruppe);
    void VKExit(int gruppe);
    void BruttoExit();
    void SteuerChange();
    void ArtikelnrExit();
    void BezeichnungExit();
    void GruppeExit();
    void LagerChange();
    void KundengruppeChange();
    void ProvisionExit();
    void TextButton(int nummer);
    void BestandFuehrenClick();
    void BestandExit();
    void cbxMarkClick();
    void KeinenLieferanten();
    // The Ledrano account lookup for the account column.
    void KontoSuchen(const QString &spalte);
    void BildLaden();
    void BildEntfernen();
    void ZoomChange();
    // Opens a window of the class in selection mode for the card (the group
    // chooser, the supplier prices) or the group filter.
    void GruppeWaehlen(bool fuerFilter);
    void LieferantWaehlen();
    void EANOeffnen();
    // The main code's check-digit mark beside it, as the EAN window marks the further codes.
    void ZeigeEANStatus(const QString &code);
    // "Suche von Detaildaten" (Ctrl+F): the lookup of the focused field.
    void Detailsuche();
    // Ctrl+Shift+Alt and a click on a protected field ("- Reserviert",
    // "+ Bestellt", "Ø"): editable after a question, read-only again without.
    void SchutzUmschalten(TZNwwDBEdit *feld);

    // ---- commands -----------------------------------------------------------------------------
    void Kopieren();
    void Loeschen();
    void MarkierteLoeschen();
    void AlleMarkieren(bool markieren);
    void BeimLieferantenBestellen();
    // "Lagerbewegung anlegen": the new-booking dialog, at the first store for
    // an article without one. The card's buttons want a store chosen first.
    void Lagerbewegung();
    void LagerbewegungKarte();
    void LagerOeffnen();
    void EtikettAktuell();
    void EtikettenAlle();
    void ListeDrucken();
    void EKNachEKMittel();
    void UmsatzfelderLeeren();
    // "Preiskalkulation": the global price recalculation over this window's articles.
    void Preiskalkulation();
    void Seriennummern();
    // "Suche Seriennummer": the number asked, the serial-number search run on it.
    void SucheSeriennummer();
    // "Info &Lagerbestand": the stock window on this article's stock per store.
    void InfoLagerbestand();
    // "zum Artikel importieren" (copies) and "mit Artikel verknüpfen" (links).
    void DokumenteImportieren(bool alsVerknuepfung);
    void Websuche(int nummer);
    // Opens a registered window of another subject for the shown article
    // (none when the class is not part of the program); right 0: none asked.
    TfrmZNBaseMDI *FensterOeffnen(const QString &klasse, int recht, qint64 lfdnr);
    // Which toolbar buttons are marked (by their actions' names).
    QStringList MarkierteButtons() const { return FMarkiert; }

    // ---- controls -----------------------------------------------------------------------------
    TzdDataSource *dsArtikel = nullptr;
    QTabWidget *pgcMain = nullptr, *pgcKartei = nullptr;
    QWidget *tsKartei = nullptr, *tsListe = nullptr, *tsDaten = nullptr, *tsBestand = nullptr, *tsFibu = nullptr,
            *tsBild = nullptr;
    QLabel *lblRecordCount = nullptr, *lblText = nullptr, *lblVerfuegbar = nullptr, *lblBild = nullptr,
           *lblPreiseinheit = nullptr, *lblWaehrung = nullptr;
    TZNwwDBEdit *dbedtArtikelnr = nullptr, *dbedtBezeichnung = nullptr, *dbedtEinheit = nullptr,
                *dbedtEKLetzter = nullptr, *dbedtEKMittel = nullptr, *dbedtReserviert = nullptr,
                *dbedtBestellt = nullptr, *dbedtPreiseinheit = nullptr, *dbedtProvision = nullptr,
                *dbedtLieferantNr = nullptr, *dbedtLfrSuchbegriff = nullptr;
    TZNwwDBEdit *dbedtFreifeld[7] = {};
    QLabel *lblFreifeld[7] = {};
    // Fibu accounts: ERLOESKTO, ERLOESEGMITID, ERLOESEGOHNEID, ERLOESAUSLAND, EKKTO, EKEGMITID, EKEGOHNEID, EKAUSLAND.
    TZNwwDBEdit *dbedtKonto[8] = {};
    QToolButton *btnKonto[8] = {};
    TZNDBMemo *memText = nullptr, *memBemerkung = nullptr;
    QPushButton *btnText[4] = {};
    // Unbound: purchase price, surcharges 1-4, net prices 1-4, gross price, group, stock.
    QLineEdit *edtEKPreis = nullptr, *edtPlus[4] = {}, *edtVK[4] = {}, *edtBrutto = nullptr, *edtGruppe = nullptr,
              *edtBestand = nullptr;
    QComboBox *comSteuer = nullptr, *comLager = nullptr, *comKundengruppe = nullptr, *comVorlageFuer = nullptr,
              *comZoom = nullptr;
    QCheckBox *cbxMark = nullptr, *cbxBestandFuehren = nullptr;
    // Lookup buttons of the card: purchase price and supplier (special prices), group, stock.
    TZNwwDBEdit *dbedtEAN = nullptr;
    QLabel *lblEANStatus = nullptr;
    TzdDBCheckBox *dbchkSeriennrAktiv = nullptr;
    QToolButton *btnEAN = nullptr, *btnEKPreis = nullptr, *btnLieferant = nullptr, *btnGruppe = nullptr, *btnBestand = nullptr;
    QPushButton *btnBuchen = nullptr, *btnSeriennummern = nullptr, *btnLagerbestand = nullptr;
    QAction *actLieferantWaehlen = nullptr, *actKeinenLieferanten = nullptr;

    QWidget *panFilter = nullptr, *panListe = nullptr;
    QLineEdit *edtFltArtikelnr = nullptr, *edtFltBezeichnung = nullptr, *edtFltGruppe = nullptr,
              *edtFltFreifeld1 = nullptr, *edtFltVolltext = nullptr;
    QComboBox *comFltArt = nullptr;
    QTabBar *tcFlt = nullptr;
    TZNFilterTree *ncftMain = nullptr;
    TfraGridQG5Artikel *Grid() const;

    QAction *actMarkierteLoeschen = nullptr, *actMarkAll = nullptr, *actUnmarkAll = nullptr, *actBestellen = nullptr,
            *actLagerbewegung = nullptr, *actPrtEtikett = nullptr, *actPrtEtiketten = nullptr,
            *actPrtListe = nullptr, *actEKMittel = nullptr, *actUmsatzLeeren = nullptr, *actLager = nullptr,
            *actInventur = nullptr, *actPreiskalkulation = nullptr, *actWebsuche = nullptr,
            *actSucheSeriennummer = nullptr, *actDokumenteLink = nullptr, *actDokumenteImport = nullptr;
    QMenu *mnuWebsuche = nullptr, *mnuDokumente = nullptr;

protected:
    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintData() override;
    void SaveValues() override;
    void WritePendingValues() override;
    void SetFilter() override;
    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;
    void ButtonRefreshTimer() override;
    void FormActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // artikelfrm.cpp
    void CreateControls();
    QWidget *CreateListe();
    void CreateToolbar();
    void ConnectListe();
    void Run(QAction *action, void (TfrmArtikel::*handler)());
    // The window's own action runs the handler, logged for the diagnosis when switched on.
    void Ausfuehren(QAction *action, std::function<void()> handler);
    // artikelkarte.cpp
    QWidget *CreateKarte();
    QWidget *CreateKopf();
    // Tab through the upper panel row by row, "markiert" last, then down the
    // columns of the page "Daten".
    void KarteTabFolge();
    QWidget *FKopf = nullptr;
    // "Filter": the free filter's editor, red while the filter is on.
    QPushButton *btnFilter = nullptr;
    QWidget *CreateDaten();
    QWidget *CreateBestand();
    void CreateBestandRechts(QGridLayout *grid);
    QWidget *CreateFibu();
    QWidget *CreateBild();
    void ConnectKarte();
    void ConnectKnoepfe();
    // Keys and clicks of the card's fields (Alt+Down lookups, Ctrl+F on the
    // stock, the unlocking click); true when handled.
    bool KarteTaste(QObject *watched, const QKeyEvent &key);
    // The key is one of the card's own there (kept from the window's shortcuts).
    bool KarteTasteFrei(QObject *watched, const QKeyEvent &key);
    std::function<void()> KarteTastenBefehl(QObject *watched, const QKeyEvent &key);
    // The lookup a field offers (its button, the detail search); none for other controls.
    std::function<void()> Nachschlagen(QObject *feld);
    bool KarteKlick(QObject *watched, const QMouseEvent &klick);
    void FillLookups();
    void LoadTextButtons();
    void PrintPreise();
    void PrintBild();
    TZNwwDBEdit *DBEdit(const QString &name, const QString &field);
    // A read-only edit of the field (dates and names the program writes).
    TZNwwDBEdit *DBAnzeige(const QString &name, const QString &field);
    TzdDBCheckBox *DBSchalter(const QString &name, const QString &caption, const QString &field);
    // Shown only while a window of the class is part of the program.
    void NurMitFenster(QWidget *control, const char *klasse);
    // A decimal typed into the edit (empty: 0); false after a message when
    // it is no number (the shown value then stays).
    bool ZahlLesen(QLineEdit *edit, TBcd &wert);
    // The digits the article's column of the field holds (for the price edits).
    TNumberDigits SpaltenStellen(const char *feld) const;
    // Edit state, holding what the card's fields were given; false when
    // refused (right, lock).
    bool Bearbeiten();
    // Edit state, the change, joined columns refreshed, posted, shown again.
    void Speichern(const std::function<void(TCustomArtikel &)> &aenderung);
    // artikelbefehle.cpp
    void CreateAktionen();
    bool Drucken(const QString &druckTyp, qint64 key, int recht);
    void AuswahlOeffnen(const QString &klasse, qint64 lfdnr, const QString &zweck);

    TFPOArtikel *FPool = nullptr;
    TCustomArtikel *FArtikel = nullptr;
    std::unique_ptr<TZNObjectDataSet> FArtikelRows;
    QList<std::pair<TzdSpeedButton *, QAction *>> FZaehlButtons;
    QStringList FMarkiert;
    QString FAuswahlZweck;
    // Remembered when editing begins and after each price change.
    QString FMemArtikelnr;
    TBcd FMemBestand, FMemEKPreis;
    bool FFilterNurMarkierte = false;
    bool FBildGeladen = false;
    // The text the card's text field shows (1 ... 4).
    int FTextNummer = 1;
    bool FArtNrGross = false;
    int FStartKartei = 0, FStartUKartei = 0;
};
