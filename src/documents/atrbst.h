#pragma once
// TfrmAtrBst: the one editor of the documents of table AUFTRAG, sales ("A")
// and purchase ("B"). It is never opened by itself: the sales and the
// purchase window derive from it. A subclass, in its StartCreate before the
// editor's, sets FIsAuftrag and hands in its document object (SetAtrBst);
// the object stays the subclass's. The editor registers nothing.
//
// Pages: "&Kartei" (scrolling when the workspace is smaller) with the header
// (panKartei) and the inner pages
// "&Positionen" (the positions grid, the text memo and the totals),
// "Kopfdaten" and "Me&hr..."; "L&iste" with the filter panel and the
// place of the subclass's list grid.
//
// Showing a document (PrintData) computes its edit lock: finished and not
// editable by the settings, or posted and not editable (posted wins); the
// header controls are then read-only with the reason as their hint
// (SetEditSperren). Every command that writes asks CanEdit.
//
// Saving: the document row is written by its object; inside that write
// (cbAfterDBWrite, same transaction) the address changes of the header go
// back into the address master data (atrbstadresse.h) and the positions
// tree is written to ATRPOS. The totals of the row are those of the tree.
//
// Number change (edtAuftragnr) and date change (dtpDatum) run when the
// edit is left after a change (atrbstnummer.h, atrbstdatum.h).
//
// Other windows are reached through the module registry by class name
// (OpenAtrBstByLfdnr: the sales window "TfrmAuftrag", the purchase window
// "TfrmBestellung").
//
// Main thread only.

#include "base/bcd.h"
#include "db/znpoolobject.h"
#include "documents/atrbstadresse.h"
#include "documents/atrbstlistenfilter.h"
#include "documents/atrbsteinstellungen.h"
#include "documents/atrposgridhost.h"
#include "posting/belegaktion.h"
#include "forms/znbasemdifrm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QDate;
class TzdDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QPlainTextEdit;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QToolButton;
class TAdressen;
class TAPNode;
class TAPRootNode;
class TAtrposGrid;
struct TAtrposStelle;
class TCustomAtrBst;
class TMark;
class TQArtikel;
class TQAtrpos;
class TSplitterHoehen;
class TZNDBDateEdit;
class TZNObjectDataSet;
class TZNwwDBComboBox;
class TZNwwDBEdit;
class TzdDataSource;
class TzdSpeedButton;

class TfrmAtrBst : public TfrmZNBaseMDI, public IAtrposGridHost {
    Q_OBJECT
public:
    explicit TfrmAtrBst(QWidget *parent = nullptr);
    ~TfrmAtrBst() override;

    // ---- state --------------------------------------------------------------------------------
    TCustomAtrBst *AtrBst() const { return FAtrBst; }
    TAPRootNode *APRoot() const { return FAPRoot.get(); }
    TMark *Mark() const { return FMark.get(); }
    // Focuses the position with that ATRPOS (or BSTPOS) key in the positions
    // tree; the windows that jump to a position call it by name.
    Q_INVOKABLE void FindAtrpos(qint64 key);
    bool IsAuftrag() const { return FIsAuftrag; }
    bool EditSperre() const { return FEditSperre; }
    const QString &SperrText() const { return FSperrText; }
    const TAtrBstEinstellungen &Einstellungen() const { return FEinst; }
    TAdressRueckschreiben &Rueckschreiben() { return FRueck; }

    // Whether the current document may be changed; with showMessage the
    // refusal is shown in an error box; ignoreGebucht lets a posted
    // document pass.
    bool CanEdit(bool showMessage, bool ignoreGebucht);
    // Shows the document in the window of its side: this window when the
    // side is its own (the single record opened when it is not in the
    // list), else the other side's window from the module registry.
    // Nothing for 0 or a record that does not exist.
    void OpenAtrBstByLfdnr(qint64 lfdnr);
    // The totals line: "Endbetrag", "MwSt." (STEUER1 + STEUER2) and
    // "Nettobetrag" of the document row, then DoPrintSumme.
    void PrintSumme();
    // Posts, shows the card page's document when the card page is active,
    // enables "markiert" only on the card page.
    void MainPageChange();
    // The group text of an address.
    static QString GetGruppen(qint64 adressenLfdnr);

    // ---- handlers (public for the windows that derive and their tests) -----------------------------
    void cbxErledigtClick();
    void cbxMarkClick();
    void edtAuftragnrExit();
    void dtpDatumExit();
    void actMenMarkExecute();
    void actMenMarkAllExecute();
    void actMenUnmarkAllExecute();
    // The print preview of the shown document with its kind's form; needs
    // the side's print right, posts nothing.
    void actTBVorschauExecute();
    // The print module of a document kind of the side; other kinds take kind 1's.
    static QString VorschauModul(bool auftrag, int kind);
    // The text memo was left: its text into the focused position when that may be changed.
    void memTextExit();
    // A header field was left after a change: address lines (STRASSE,
    // LAND, PLZ, ORT) or name lines (ANREDE ... NAME3).
    void AdressfeldGeaendert(bool name);

    void DoPost() override;

    // ---- the list's filter panel, search, goto and document folders (atrbstliste.cpp) -----------
    // Empties the panel's texts, dates and status; the search kind stays.
    virtual void ClearFilter();
    // "Su&che beginnen": the search with its two retry questions.
    void actAtrSucheExecute();
    // "Suchen": the emptied panel on the list page, the number filter focused.
    void actTBLupeExecute();
    void actKLShowListExecute();
    // The linked document or address of the focused field or column.
    void actTBGotoExecute();
    // Files chosen into the document's folder: copied, or linked.
    void actMenDokumenteImportExecute();
    void actMenDokumenteLinkExecute();
    TAtrBstListenFilter &ListenFilter() { return FListenFilter; }
    void SetFilter() override;
    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;
    // The panel's values from and into its controls.
    TAtrBstListenFilter FilterAusControls() const;
    void FilterInControls();

    QWidget *panFilterFelder = nullptr;
    QComboBox *comFltArt = nullptr, *comFltStatus = nullptr;
    QLineEdit *edtFltAuftragnr = nullptr, *edtFltKundennr = nullptr, *edtFltName = nullptr, *edtFltName2 = nullptr,
              *edtFltSuchbegriff = nullptr, *edtFltFreifeld1 = nullptr, *edtFltVolltext = nullptr;
    TzdDateEdit *dtpFltDatumVon = nullptr, *dtpFltDatumBis = nullptr, *dtpFltGeaendertAmVon = nullptr,
              *dtpFltGeaendertAmBis = nullptr;
    QCheckBox *cbxFltVolltextPositionen = nullptr;
    QLabel *lblFltFreifeld1 = nullptr;
    QPushButton *btnSearch = nullptr;
    QAction *actMenDokumenteImport = nullptr, *actMenDokumenteLink = nullptr;

    // ---- takeover of addresses and picked records (atrbstuebernahme.cpp) -----------------------
    // Whether the customer (supplier) may be set or changed now; asks and
    // explains. A change of a set one is only made on Yes by a person.
    bool KundennrCanChange();
    // Takes the address into the header with its terms, after the checks of
    // its kind, order block and open items; nothing for 0. The serial numbers
    // of the positions follow the new customer when the document is saved.
    void AtrWriteKunde(qint64 adressenLfdnr);
    // "..." beside the customer number: the customer (supplier) window in
    // selection mode; the window, none when it did not open.
    TfrmZNBaseMDI *actKundenwahlExecute();
    // "..." beside name and first name: the contact persons of the
    // document's customer (supplier) in selection mode; refused with its
    // message while the document has none.
    void actAPExecute();
    // "Suche von Detaildaten" (Ctrl+F) for the focused field: the customer
    // choice on the number and the address lines, the contact person on
    // name and first name, the article window in the positions. The
    // windows add their own fields.
    virtual void actTBDetailsucheExecute();
    // The customer number edit was left after a change.
    void edtKundennrExit();
    // A picked article, address, staff member, contact person, delivery
    // address or document; the chosen object's class decides.
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;
    // The customer choice of a new document cancelled: the document, still
    // without customer and positions, is taken away again.
    void RcvAuswahlCancel(TfrmZNBaseMDI *sender) override;
    // The position a picked article goes into (0: the focused one).
    void SetArtikelZiel(qint64 atrposLfdnr) { FArtikelZiel = atrposLfdnr; }
    // Appends the positions of another document of the side.
    void ATPHinzufuegen(TCustomAtrBst &quelle);
    // "Positionen übernehmen": a second window of the side in selection mode.
    void actMenPositionenUebernehmenExecute();
    // Gives every eligible position the discount.
    void AtrChangeRabatt(const TBcd &prozent);
    // The shown document of that key, when it has a discount and is neither
    // finished nor posted, goes into edit mode without discount in its
    // header and positions (a sales document continued as purchase order).
    void RabattEntfernen(qint64 lfdnr);
    void edtRabattExit();
    // "f" -> "Frau", "h" -> "Herrn", "fi" -> "Firma" (any case).
    void dbedtAnredeExit();
    static QString AnredeLangform(const QString &anrede);
    // The not-found dialog; "&Anlegen" and "Artikel&liste" only while the
    // article window is part of the program.
    int ArtikelNichtGefunden(const QString &text) override;
    // The article window "TfrmArtikel" in selection mode for this editor:
    // a new article of the number, or its list searching the text.
    void Artikelfenster(bool neu, const QString &text) override;
    void PosGoto() override { actPosGotoExecute(); }
    void PosLoeschen() override { actPosDeleteExecute(); }

    // ---- the document's life cycle (atrbstlebenslauf.cpp) ------------------------------------------
    // Commands carry the kind as their tag (1-6 sales, 11-15 purchase, 9 the
    // collective invoice; posting/belegneu.h). Each ends silently when the
    // right is refused and shows the re-read document afterwards.
    //
    // A new document of the kind on the window's side for the address (0:
    // none yet), shown on the card page; its record number.
    qint64 NeuerAuftrag(int kind, qint64 adressenLfdnr);
    // The article as a new position at the end of the shown document
    // (atrbstartikel.cpp); false without an editable document or article.
    bool AddArtikel(qint64 artikelLfdnr);
    // "Neu" of a kind: a kind of the other side opens the other window (by
    // class name) and makes it there.
    void actAtrNeuExecute(int tag);
    void actAtrCPExecute(int tag);
    void actAtrFFExecute(int tag);
    // Whether "Fortführen als" the tag is offered for the shown document.
    bool FortfuehrenAktiv(int tag) const;
    void actMenAtrBuchenExecute();
    void actMenAtrStornierenExecute();
    void actTBOPExecute();
    // The New button: the shown document saved, then the kind menu with
    // its continue-as and copy submenus under the button.
    void actTBNewExecute();
    // Hands the deletion dialog (service AtrLoesch) the document's facts;
    // after OK the list stands on the current, else the next, else the
    // previous row. Hidden while no dialog is registered.
    void actAtrLoeschenExecute();
    // After an action: the row read again and shown with its positions.
    void NachAktion();
    // "Sammelrechnung erstellen": the collective-invoice wizard on this
    // window's document object (hidden while it is not part of the program).
    void actMenSamRGErstExecute();

    // ---- the command menu "Aktionen" and the New button's menu (atrbstbefehle.cpp) -------------
    // Enables the continue-as entries for the shown document (before a menu opens).
    void FortfuehrenVorbereiten();
    // The entries that work on the shown document are off without one
    // (before "Aktionen" opens); the collective invoice needs none.
    void AktionenVorbereiten();
    QMenu *menAktionen = nullptr, *menAtrNeu = nullptr, *menKopieren = nullptr, *menFortfuehren = nullptr,
          *menDokumente = nullptr;
    // The New button's menu: the kinds, then "&Fortführen" and "&Kopieren".
    QMenu *menAtrNeuPopup = nullptr;
    QAction *actMenAtrBuchen = nullptr, *actMenAtrStornieren = nullptr, *actMenPositionenUebernehmen = nullptr,
            *actMenSamRGErst = nullptr;
    // Tags 1-6 and 11-15 (9: the collective invoice among the new ones of the sales window).
    QList<QAction *> actAtrNeu, actAtrCP, actAtrFF;
    // The toolbar's open-item and document-folder buttons, signed by the button refresh.
    TzdSpeedButton *btnOP = nullptr, *btnDokumente = nullptr;

    // ---- serial numbers of positions (atrbstpositionsbefehle.cpp) ---------------------------------
    // The position or one of its part-list components takes serial numbers.
    static bool CheckExistsSernr(const TAPNode *node);
    // Releases the serial numbers of the position and its components
    // (components first) at once, by the window's side.
    void DeleteSernr(TAPNode *node);
    // "Seriennummern w&ählen": for a focused article position that takes
    // serial numbers; the document saved first, the quantity read-only.
    bool actPosSeriennummernUpdate() const;
    void actPosSeriennummernExecute();
    // Deleting the focused position (with its components): empty ones and
    // subtotals without a question, else asked; assigned serial numbers are
    // asked about and released on Yes.
    void actPosDeleteExecute();
    // The serial-number check before posting on the saved document; false
    // when the user cancelled. The positions are shown again afterwards.
    bool SernrCheck();
    QAction *actPosSeriennummern = nullptr, *actPosDelete = nullptr;

    // ---- commands on whole positions (atrbstpositionen.cpp) ------------------------------------------
    // A new position of the kind-menu tag artTag (1 "Pos", 2 "AP", 3 "Text",
    // 4 "Bem", 5 "ZS", 6 "ZSB") after (menuTag 1, "new") or before (2,
    // "insert") the focused position's top-level position, or the only one.
    void actApNeuPosExecute(int menuTag, int artTag);
    // Swaps the focused position with its neighbour and numbers all 100, 200, ...
    void actPosupExecute();
    void actPosdownExecute();
    void actPosFirstExecute();
    void actPosPriorExecute();
    void actPosNextExecute();
    void actPosLastExecute();
    // "Artikelstammdaten aufrufen": the article window on the position's article.
    void actPosGotoExecute();
    // "Artikel aus Artikelverwaltung eintragen": the article window in
    // selection mode for the focused (or only) position.
    void actPosGetArtikelExecute();
    // The two commands that open the article window show only while it is
    // part of the program.
    void ArtikelBefehleZeigen();
    void actPosConvertToNormalExecute();
    void actPosConvertToAltExecute();
    // Shows only the conversion that fits the focused position.
    void menAtrposPopup();
    // "S&ortieren": the sort dialog, then Sortieren.
    void actPosSortierenExecute();
    // Sorts the top-level positions (kind 0 group, 1 number, 2 description,
    // 3 store), numbers them and shows them again.
    void Sortieren(int art, const QString &titel, bool zwischensummen);
    // A click on a tax-mode box: refused once a position is filled.
    void actSteuerExecute(QRadioButton *box);
    // "Details": the detail dialog of the focused position.
    void actPosDetailsExecute();
    QAction *actPosNew = nullptr, *actPosInsert = nullptr, *actPosGetArtikel = nullptr, *actPosGoto = nullptr,
            *actPosup = nullptr, *actPosdown = nullptr, *actPosDetails = nullptr, *actPosSortieren = nullptr,
            *actPosConvertToNormal = nullptr, *actPosConvertToAlt = nullptr, *actPosFirst = nullptr,
            *actPosPrior = nullptr, *actPosNext = nullptr, *actPosLast = nullptr;
    QMenu *menAtrposNeu = nullptr;
    // The positions' tool bar above the grid.
    QToolBar *tbPositionen = nullptr;
    // The document in edit mode and the position in the tree then.
    TAPNode *ImBearbeiten(const TAtrposStelle &stelle);

    // ---- what the positions grid asks of its document (atrposgridhost.h) ---------------------------
    QString Seite() const override;
    bool HatBeleg() const override;
    // With its message; a posted document refuses unless posted ones stay editable.
    bool CanEdit() override;
    void BelegEdit() override;
    bool Gebucht() const override;
    bool Reserviert() const override;
    bool GebuchteAenderbar() const override;
    bool SernrEing() const override;
    void SummenAnzeigen() override;
    void PositionenSpeichern() override;
    bool SernrAuswahl(TSernrAuswahl &auswahl) override;
    void PositionFokussiert(TAPNode *node) override;

    // ---- controls ----------------------------------------------------------------------------------
    TzdDataSource *dsAuftrag = nullptr;
    QTabWidget *pgcMain = nullptr;
    QWidget *tsKartei = nullptr, *tsListe = nullptr;
    QWidget *panKartei = nullptr;
    QTabWidget *pgcPos = nullptr;
    QWidget *tsPositionen = nullptr, *tsKopfdaten = nullptr, *tsMehr = nullptr;
    QWidget *panFilter = nullptr, *panListe = nullptr;
    // The positions grid (atrposgrid.h) over the tree, with its in-place editor.
    QWidget *panPositionen = nullptr;
    TAtrposGrid *vstAtrpos = nullptr;
    QWidget *panPositionFuss = nullptr, *panSumme = nullptr;
    QPlainTextEdit *memText = nullptr;
    QLabel *lblNettobetrag = nullptr, *lblMwSt = nullptr, *lblEndbetrag = nullptr;

    QLineEdit *edtAuftragnr = nullptr;
    QLabel *lblAtrBstArt = nullptr;
    TZNDBDateEdit *dtpDatum = nullptr;
    QLineEdit *edtKundennr = nullptr;
    QToolButton *btnKundennr = nullptr, *btnName = nullptr, *btnVorname = nullptr;
    TZNwwDBEdit *dbedtAnrede = nullptr, *dbedtTitel = nullptr, *dbedtVorname = nullptr, *dbedtName = nullptr,
                *dbedtName2 = nullptr, *dbedtName3 = nullptr, *dbedtStrasse = nullptr, *dbedtLand = nullptr,
                *dbedtPLZ = nullptr, *dbedtOrt = nullptr, *dbedtKAdrFreifeld1 = nullptr;
    QLineEdit *edtGruppe = nullptr;
    // Captioned by the address side's free field 1 ("Kun" or "Lfr" settings).
    QLabel *lblKAdrFreifeld1 = nullptr;
    QRadioButton *rbtStIncl = nullptr, *rbtStzzgl = nullptr, *rbtStohne = nullptr;
    QCheckBox *cbxErledigt = nullptr, *cbxMark = nullptr;
    QLabel *lblGebRes = nullptr, *lblStorniertAm = nullptr;
    TzdDateEdit *dtpStorniertAm = nullptr;

    QLineEdit *edtRabatt = nullptr;
    TZNwwDBEdit *dbedtSkonto = nullptr, *dbedtSkontotage = nullptr, *dbedtZahlbarin = nullptr;
    TZNDBDateEdit *dtpLiefertermin = nullptr;
    TZNwwDBComboBox *comLieferart = nullptr, *comZahlweise = nullptr;
    TZNwwDBEdit *dbedtAtrFreifeld[6] = {};

    QAction *actMenMark = nullptr;
    // The positions over their footer, and the card's pages over the
    // customer's (supplier's) remark: the windows keep both panel heights.
    QSplitter *splPositionFuss = nullptr, *splBemerkung = nullptr;

protected:
    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    // Closing by the window's X or the program's end, and by Escape (which
    // ends the window in done() without a close event).
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    void LoadSetupData() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintData() override;
    void PrintDetailData() override;
    void CanReturnForNextCtrl(QWidget *control, bool &allow) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Back in front: what other windows did meanwhile (an open item, a
    // file in the document's folder) shows in the toolbar's marks.
    void FormActivate() override;

    // The subclass's document object; call in StartCreate before the editor's.
    void SetAtrBst(TCustomAtrBst *beleg);
    // Applies FEditSperre and FSperrText to the header controls; the
    // subclasses add their own controls.
    virtual void SetEditSperren();
    // The subclass shows its own figures beside the totals line.
    virtual void DoPrintSumme(const TBcd &nettobetrag) = 0;
    // The posting settings of the shown document's kind; here from the
    // company settings of its side.
    virtual TBelegAktionEinst AktionEinst() const;
    // The run-time toolbar of both windows, left to right: navigation,
    // refresh, new, delete, change, search, goto, print, preview, e-mail,
    // "OP", "Dokumente", close, help. The subclass calls it once its print
    // actions are connected.
    void CreateBelegToolbar();
    // Puts the positions and their footer, and the card's pages and the
    // remark panel below them, into the two kept splitters.
    void KarteiSplitter(QWidget *bemerkung);
    TSplitterHoehen *FHoehenPositionFuss = nullptr, *FHoehenBemerkung = nullptr;
    // An edit bound to the document row's field.
    TZNwwDBEdit *DBEdit(const QString &name, const QString &field);
    // The free-field captions from the company settings: the address's
    // ("Kun" or "Lfr") on the card, the document's ("Atr" or "Bst") on the
    // terms page and the filter panel.
    void FreifelderBeschriften();
    // The invoice-date control the posting focuses when a purchase document lacks its date.
    virtual QWidget *RGDatumControl() const { return nullptr; }

    bool FIsAuftrag = true;
    // The next picked address is a delivery address (the purchase window's choices).
    bool FLieferadresseWaehlen = false;
    // The side's takeover settings (the sales window reads them from its own).
    bool FOPKunWarnung = false;
    bool FKunSteuerWarnung = true;
    QString FZahlBedUebernehmen = QStringLiteral("F");

private:
    void CreateControls();
    // The command menu, the New button's menu and their handlers.
    void CreateBefehle();
    // The kind entries named by the settings' kind names.
    void ArtenBeschriften();
    QWidget *CreateKopf();
    QWidget *CreateKopfdaten();
    QWidget *CreateMehr();
    QWidget *CreatePositionen();
    // The grid's context menu of the position commands.
    void PositionsAktionen();
    QWidget *CreateListe();
    QList<QWidget *> SperrControls() const;
    void ConnectHandlers();
    // The document row's write: the address write-back, then the positions.
    void cbAfterDBWrite();
    void MarkAll(bool mark);
    void ShowTextOf(const QString &text);
    // The document into edit mode at the first key typed into an unbound
    // field, the typed text kept.
    void EditBehaeltEingabe(QLineEdit *edit);
    void EditBehaeltEingabe(QPlainTextEdit *memo);
    void LeereAnzeige();
    // The document's date in its picker; a null date shows it empty.
    void ShowDatum(const QDate &datum);

    // The new document waiting for its customer (supplier) choice, the
    // choice's window and the document shown before it.
    struct TNeuerBelegWartet {
        qint64 Lfdnr = 0, Vorher = 0;
        QPointer<TfrmZNBaseMDI> Wahl;
    } FNeuWartet;
    void NeuenBelegVerwerfen(const TNeuerBelegWartet &neu);
    // The document this window made new last. Left without positions - the
    // window closed, also at the program's end, or the next new document
    // made - it is deleted and its number given back, as when its customer
    // choice is cancelled: at once when it is as it was made (no customer
    // or supplier), after asking when it has one.
    qint64 FNeuLfdnr = 0;
    void VerlassenenNeuenBelegVerwerfen();
    bool OhnePositionenBehalten(qint64 lfdnr);

    TCustomAtrBst *FAtrBst = nullptr;
    std::unique_ptr<TZNObjectDataSet> FAuftragRows;
    TZNObjHandle<TQAtrpos> FAtrpos;
    TZNObjHandle<TQArtikel> FArtikel;
    TZNObjHandle<TAdressen> FAdressen;
    std::unique_ptr<TAPRootNode> FAPRoot;
    std::unique_ptr<TMark> FMark;
    TAtrBstEinstellungen FEinst;
    TAdressRueckschreiben FRueck;
    bool FEditSperre = true;
    QString FSperrText;
    // The document the toolbar's "OP" and "Dokumente" are signed for
    // (0 none, -1 not yet signed).
    qint64 FZeichenBeleg = -1;
    // Another document shown: its marks are cleared and counted anew shortly.
    void ZeichenFuerBeleg(qint64 lfdnr);
    QWidget *CreateFilterFelder();
    // The document object a folder command works on, its pending edit saved; none without a document.
    bool DokumentOrdnerBereit();
    TAtrBstListenFilter FListenFilter;
    qint64 FArtikelZiel = 0;
    // The document whose positions' serial numbers follow its new partner at its next save.
    qint64 FSernrPartnerNeu = 0;
    void ArtikelUebernehmen(TZNDBObject &artikel);
    // The article window in selection mode, the chosen article going into the position of the key.
    TfrmZNBaseMDI *ArtikelAuswahl(qint64 ziel);
    void PositionVerschieben(bool nachOben);
    // 0 first, 1 previous, 2 next, 3 last visible row.
    void PositionAnsteuern(int richtung);
    void PositionUmwandeln(bool zurAlternative);
    // The kind menu under the command's button; its tag says new (1) or insert (2).
    void KindMenue(int menuTag);
    int FNeuMenuTag = 1;
    void VertreterUebernehmen(TZNDBObject &mitarbeiter);
    void TakeKunlief(TZNDBObject &kunlief);
    void SernrPartnerSchreiben();
    int FAnzeigeZaehler = 0;
    int FSchreibt = 0;
};
