#pragma once
// TfrmAdressen: the window the customer, supplier and staff windows share
// (kundenfrm.h, lieferantenfrm.h, mitarbeiterfrm.h). It is never opened by
// itself: a kind subclass hands it its kind index in the constructor and its
// parked list state (table object, document folder, grid frame) in
// TakePoolObject; everything else it reads from the kind's row of values
// (adressenarten.h).
//
// Pages: "&Kartei" (the card: the address fields, the sub-pages "Daten" and
// "Tessaro") and "L&iste" (search panel, letter tabs, the saved-filter tree
// beside the grid). Opened on a record number the window shows that address
// alone on the card; otherwise the list on the remembered record.
//
// The card's rules (model/adressenregeln.h) run when a field is left after a
// change; an address with a blank number is never saved. New, delete and
// the account, representative and print commands check their rights.
//
// Search texts reach the database only as parameters of the address
// object's filters.
//
// Main thread only.

#include "addresses/adressenarten.h"
#include "db/znpoolobject.h"
#include "forms/znbasemdifrm.h"
#include "model/adressenregeln.h"

#include <QHash>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QLineEdit;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QPushButton;
class QToolButton;
class TCustomAdressen;
class TFileDokumenter;
class TAnsprech;
class TKontakte;
class TMark;
class TSQLGenerator;
class TZNDBMemo;
class TZNFilterTree;
class TZNObjectDataSet;
class TZNwwDBComboBox;
class TZNwwDBEdit;
class TzdDBCheckBox;
class TzdDBRadioGroup;
class TzdDataSource;
class TzdSpeedButton;

class TfrmAdressen : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // The rows the list reads at a time unless the program's setting says otherwise.
    static constexpr int AdressenListenPaket = 250;

    explicit TfrmAdressen(int adrArt, QWidget *parent = nullptr);
    ~TfrmAdressen() override;

    // The window of the address's kind ("K", "L", "M", case ignored),
    // opened on it through the module registry; none for record 0, an
    // unknown kind or an unregistered window.
    static TfrmZNBaseMDI *SimpleOpen(TfrmZNBase *caller, qint64 lfdnr);

    const TAdressenArtWerte &Werte() const { return FWerte; }
    TCustomAdressen *Adresse() const { return FAdresse; }
    TAdressRegeln &Regeln() { return *FRegeln; }
    TMark *Mark() const { return FMark.get(); }
    // LFDNR of the current address; 0 without one.
    qint64 GetAdressenLfdnr() const;

    // ---- list page -------------------------------------------------------------------
    // Empties the search edits and the group choice; "Art" keeps its choice.
    void ClearFilter();
    // The number into the emptied panel, searched, the list shown.
    void SearchNr(const QString &nr);
    // A letter tab as if clicked (0 the empty tab, 1 "*", 2 "m", 3... "A"...).
    void LetterTab(int index);
    // "Su&che beginnen" with its two questions when nothing was found.
    void SucheBeginnen();
    // Saves a pending edit; the card shows the current record again.
    void MainPageChange();

    // ---- card commands ---------------------------------------------------------------
    void DoNew() override;
    void DoPost() override;
    void Loeschen();
    void cbxMarkClick();
    void EtikettAktuell();
    void EtikettenAlle();
    void ListeDrucken();
    void UmsatzfelderLeeren();
    // Opens the window of the class in selection mode for the representative.
    void VertreterWaehlen(const QString &fensterKlasse);
    void VertreterAufrufen();
    // The contact persons ("AP") and the contact history ("K&ontakte") of
    // the address, with Ctrl held a new person or contact; "Neuer Kontakt";
    // the mails linked to the address in the mail product ("E-Mails").
    void Ansprechpartner(bool neu);
    // The dialling window for the number (empty: the focused phone field's,
    // else the first the address has), offering the address's numbers and
    // those of its contact persons.
    void TelefonWahl(const QString &nummer);
    void Kontakte(bool neu);
    void EMails();
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;
    void RcvFormMessage(TfrmZNBase *sender, int code, qint64 data, const QString &text) override;
    // Which toolbar buttons are marked (by their actions' names).
    QStringList MarkierteButtons() const;

    // ---- clipboard and directory import (adressenzwischenablage.cpp, adressenklicktel.cpp) ----
    // The current address through the user's template (AdrClpbdCopy) onto
    // the clipboard, unsaved changes included.
    void InZwischenablage();
    // Directory entries (klickteleintrag.h) as new addresses of the window's
    // kind, after its right "Neu". An entry of the same name, first name and
    // street as the entry before (or without name) adds its number to the
    // address made before: a fax or mobile number replaces FAX or TELEFON3,
    // another fills the first empty of TELEFON1 to TELEFON3. Numbers that
    // found no free field are named in one message at the end. An error in
    // an entry asks whether to go on.
    void ImportKlicktel(const QString &xml);

    // ---- address commands (adressenbefehle.cpp) --------------------------------------
    // A copy of the current address under a new number, with its groups and,
    // after the question, its article prices; the copy is shown.
    void Kopieren();
    // The address into the kind ("K", "L", "M") after the question; it leaves the list.
    void Verschieben(const QString &art);
    // Deletes the marked addresses of the list after the right and both
    // questions; those the single delete would refuse are skipped and counted.
    void MarkierteLoeschen();
    // The group windows and the marking wizard.
    void AdrGruppen();
    void Gruppenzuordnung();
    void GruppenMarkieren();
    // Commands to the mail product.
    void AufgabenMarkierte();
    void NeuerTermin();
    void AufrufInKuvara();
    void VorlageAmKlick();
    // The internet address in the browser (http and https only), the mail address in the mail program.
    void Browser();
    void MailSenden();
    // The reverse lookup of a phone field (TELEFON1, TELEFON2, TELEFON3, FAX) at the service.
    void TelefonSuche(const QString &feld, int dienst);
    // The menu of the services; none for a number without digits.
    QMenu *TelefonSucheMenu(const QString &feld);
    // A picture file into BILD (the row left in edit); false for another file.
    bool BildLaden(const QString &datei);
    void BildEntfernen();
    void VerknuepfteKunden();
    // "alle markieren", "alle Markierungen aufheben": every listed address, after the question.
    void AlleMarkieren(bool markieren);
    // "Au&fgaben": the tasks and appointments of the address; with Ctrl held
    // a new task in the mail product.
    void Aufgaben(bool neu);
    // "Suche Seriennummer": the number asked, the serial-number search run on it.
    void SucheSeriennummerAbfragen();
    // "zur Adresse importieren", "mit Adresse verknüpfen": files into the address's document folder.
    void DokumenteImportieren(bool alsVerknuepfung);
    QAction *actSucheSeriennummer = nullptr, *actDokumenteLink = nullptr, *actDokumenteImport = nullptr;
    QAction *actKopieren = nullptr, *actMarkierteLoeschen = nullptr, *actGruppenMarkieren = nullptr,
            *actGruppenzuordnung = nullptr, *actAufgabeErstellen = nullptr, *actAufgabenMarkierte = nullptr,
            *actAufrufInKuvara = nullptr, *actBrowser = nullptr, *actMailSenden = nullptr, *actBildLaden = nullptr,
            *actBildEntfernen = nullptr, *actVerknuepfteKunden = nullptr;
    QAction *actVerschieben[3] = {};
    // The "..." buttons of the card: groups, country, contact persons (first
    // name and name), mail and browser.
    QToolButton *btnGruppe = nullptr, *btnLand = nullptr, *btnAnsprechVorname = nullptr, *btnAnsprechName = nullptr,
                *btnEMail = nullptr, *btnInternet = nullptr;
    // The picks of the card ("..." and Ctrl+F): a country, a contact person.
    void LandWaehlen();
    void AnsprechWaehlen();
    // Beside "Telefon", "Telefon 2", "Handy": dial; beside those and "Fax": the reverse lookup.
    QAction *actWaehlen[3] = {};
    QAction *actTelSuche[4] = {};

    // ---- controls --------------------------------------------------------------------
    TzdDataSource *dsAdresse = nullptr;
    QTabWidget *pgcMain = nullptr, *pgcKartei = nullptr;
    QWidget *tsKartei = nullptr, *tsListe = nullptr, *tsDaten = nullptr, *tsTessaro = nullptr;
    QLabel *lblNummer = nullptr, *lblVertreter = nullptr, *lblRecordCount = nullptr;
    TZNwwDBEdit *dbedtNr = nullptr, *dbedtAnrede = nullptr, *dbedtTitel = nullptr, *dbedtVorname = nullptr,
                *dbedtName = nullptr, *dbedtName2 = nullptr, *dbedtName3 = nullptr, *dbedtStrasse = nullptr,
                *dbedtLand = nullptr, *dbedtPLZ = nullptr, *dbedtOrt = nullptr, *dbedtTelefon1 = nullptr,
                *dbedtTelefon2 = nullptr, *dbedtTelefon3 = nullptr, *dbedtFax = nullptr, *dbedtEMail = nullptr,
                *dbedtInternet = nullptr, *dbedtBriefanrede = nullptr, *dbedtSuchbegriff = nullptr,
                *dbedtNrKto = nullptr, *dbedtBLZ = nullptr, *dbedtBank = nullptr, *dbedtVertreterNr = nullptr;
    TZNwwDBEdit *dbedtFreifeld[10] = {};
    QLabel *lblFreifeld[10] = {};
    TZNDBMemo *memBemerkung = nullptr;
    QCheckBox *cbxMark = nullptr;
    // "Kunde wählen", "Vertreter wählen", "Lieferant wählen" for the representative.
    QToolButton *btnVertreter = nullptr;
    QLineEdit *edtGruppe = nullptr;

    QWidget *panFilter = nullptr, *panListe = nullptr;
    QLineEdit *edtFltNr = nullptr, *edtFltName = nullptr, *edtFltVorname = nullptr, *edtFltOrt = nullptr,
              *edtFltPLZ = nullptr, *edtFltLand = nullptr, *edtFltNrKto = nullptr, *edtFltFreifeld1 = nullptr,
              *edtFltEMail = nullptr, *edtFltSuchbegriff = nullptr, *edtFltName2 = nullptr, *edtFltVolltext = nullptr;
    QComboBox *comFltGruppe = nullptr, *comFltArt = nullptr;
    // "Filter": the free filter's editor, red while the filter is on.
    QPushButton *btnFilter = nullptr;
    QTabBar *tcFlt = nullptr;
    TZNFilterTree *ncftMain = nullptr;

    QAction *actPrtEtikett = nullptr, *actPrtEtiketten = nullptr, *actPrtListe = nullptr,
            *actUmsatzfelderLeeren = nullptr, *actVertreterAufrufen = nullptr;

    // ---- the kinds' own card fields (adressenkarteart.cpp) ----------------------------
    // Customers: the delivery address with its pick and clear actions.
    TZNwwDBEdit *dbedtNrZweitadresse = nullptr;
    QToolButton *btnLieferadresse = nullptr;
    // Customers and suppliers: a new task in the mail product.
    QPushButton *btnNeueAufgabe = nullptr;
    QLabel *lblLieferadresse = nullptr, *lblWaehrung = nullptr, *lblUmsatz = nullptr, *lblVorlageAm = nullptr,
           *lblLetzterKontakt = nullptr, *imgBild = nullptr;
    QAction *actLieferadresseWaehlen = nullptr, *actKeineLieferadresse = nullptr;
    TZNwwDBComboBox *comUstIdNr = nullptr, *comZahlweise = nullptr, *comLieferart = nullptr,
                    *comVorlageFuer = nullptr;
    // Staff: commission basis and when it falls due, written at once.
    QRadioButton *rbUmsatz = nullptr, *rbErtrag = nullptr, *rbRechnung = nullptr, *rbBezahlung = nullptr;
    QWidget *tsBild = nullptr;
    // The kinds' edits by their column.
    TZNwwDBEdit *ArtFeldVon(const QString &feld) const { return FArtFelder.value(feld); }
    void LieferadresseWaehlen();
    void KeineLieferadresse();
    void LetzterKontaktKlick();
    void NeueAufgabe();
    // A window of the address (by class name) opened on it.
    void NebenfensterOeffnen(const QString &klasse);
    // "Suchen": the search panel emptied, the list shown, the number filter focused.
    void Suchen();
    // The list page (F3, F7).
    void ListeZeigen();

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
    // Back in front: contact persons or contacts made meanwhile show in the toolbar's marks.
    void FormActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The kind's parked list state, taken from the window-state pool.
    virtual TFormularPoolObject *TakePoolObject() = 0;
    // The kind's grid frame (the pool brought none).
    virtual TfraGridBase *CreateGrid(QWidget *parent) = 0;
    // The kind's document folder of the parked state.
    virtual TFileDokumenter *Dokumenter() const = 0;

private:
    void CreateControls();
    QWidget *CreateKarte();
    QWidget *LandPlzOrt();
    void KarteTabFolge();
    QWidget *CreateListe();
    void ZeigeNurMitHandler(QAction *action, TzdSpeedButton *button);
    // A new row of the detail object in the registered dialog class, with the address as master.
    void NeuInDialog(const char *dialogKlasse, TZNDBObject &detail);
    void CreateToolbar();
    void ConnectHandlers();
    void ConnectFeld(TZNwwDBEdit *edit, void (TfrmAdressen::*rule)());
    void ReplaceAction(QAction *action, void (TfrmAdressen::*handler)());
    TZNwwDBEdit *DBEdit(const QString &name, const QString &field);
    // The search edits by their names in the saved filter lists.
    std::vector<std::pair<const char *, QLineEdit *>> FilterListTexte() const;
    void FillGruppen();
    void ShowGroupText();
    bool HatAdresse() const;
    bool Drucken(const QString &druckTyp, qint64 key);
    // Posts; false without an address or the print right.
    bool DruckVorbereiten();
    void AuswahlOeffnen(const QString &fensterKlasse);

    // Rules bound to the card's fields.
    void NrExit();
    void AnredeExit();
    void NameExit();
    void Name2Exit();
    void BriefanredeExit();
    void BriefanredeGetippt();
    void SuchbegriffExit();
    void VornameExit();
    void StrasseExit();
    void OrtExit();
    void Telefon1Exit();
    void PLZExit();
    void EMailExit();
    void InternetExit();
    void BLZExit();
    void NrKtoExit();
    void VertreterExit();
    void GruppeExit();

    // The kinds' own card fields (adressenkarteart.cpp).
    void CreateArtFelder();
    void CreateArtTessaro();
    void CreateArtSonstiges();
    void CreateArtBild();
    QList<std::pair<QString, QWidget *>> ArtBankFelder();
    TZNwwDBEdit *ArtFeld(const char *feld);
    TzdDBCheckBox *ArtSchalter(const QString &caption, const char *feld);
    TzdDBRadioGroup *ArtAuswahl(const char *feld, const QStringList &texte, const QStringList &werte);
    TZNwwDBComboBox *ArtListe(const char *feld, bool frei);
    void LoadArtAuswahl();
    void PrintArtDaten();
    void ConnectArtHandlers();
    void CreateBefehle();
    void CreateMenus();
    void ConnectBefehle();
    QAction *BefehlAction(const char *name, const char *caption, void (TfrmAdressen::*handler)());
    bool ArtEvent(QObject *watched, QEvent *event);
    void GeburtstagExit();
    void ProvisionKlick();
    TfrmAdressen *VertreterFenster();
    QHash<QString, TZNwwDBEdit *> FArtFelder;
    bool FProvisionAnzeigen = false;

    const TAdressenArtWerte &FWerte;
    TCustomAdressen *FAdresse = nullptr;
    std::unique_ptr<TZNObjectDataSet> FAdresseRows;
    std::unique_ptr<TMark> FMark;
    std::unique_ptr<TAdressRegeln> FRegeln;
    std::unique_ptr<TSQLGenerator> FNrGenerator;
    // The new contact persons' and contacts' objects of the dialogs, kept until the window closes.
    TZNObjHandle<TAnsprech> FAnsprech;
    TZNObjHandle<TKontakte> FKontakte;
    QString FCursorKey;
    QString FSuchIndexZiel = QStringLiteral("N");
    bool FLetzterKontaktOnPrtEtikett = false;
    bool FFilterNurMarkierte = false;
    bool FEMailsVorhanden = false;
    QList<std::pair<TzdSpeedButton *, QAction *>> FZaehlButtons;
    QStringList FMarkiert;
    int FStartKartei = 0, FStartUKartei = 0;
};
