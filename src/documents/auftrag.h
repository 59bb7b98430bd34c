#pragma once
// TfrmAuftrag ("Aufträge"): the window of the sales documents (offer, order
// confirmation, delivery note, invoice, cash invoice, credit note; AUFTRAG
// rows with ART "A"), the document editor TfrmAtrBst made concrete for the
// sales side. What it adds:
//   - the sales settings (auftragsetup.h), read at creation and on form
//     message 1;
//   - the list: grid TfraGridQG5Auftrag, the six kind boxes "AN" ... "GS"
//     and the saved-filter tree (filter id 8) with its fixed entries
//     (auftragfilter.h); filters kept per user under "AtrFilter" and
//     "AtrZNFilter";
//   - header extras (auftragkopf.cpp): price group (refused once positions
//     exist), commission basis (asks before recomputing), the customer's
//     remark, delivery address and representative, the margin below the
//     positions;
//   - the menu "Aktionen" with new, copy and continue-as of every kind,
//     posting, cancelling and deleting, and the toolbar's "OP" and
//     "Dokumente", signed by the button refresh when the document has open
//     items or files;
//   - printing with posting (auftragdruck.h), labels, the document list and
//     commission statement, the bank files (the banking service, hidden
//     while it is not registered) and the order export.
//
// The list state (document object, document folder, grid frame) is the
// parked TFPOAuftrag (pool slot 5): taken when the window opens, parked
// again when it closes, so reopening reads no rows again.
//
// Rights: window 22, new/change/delete 49152/49153/49154, post 49159,
// cancel 49165, list export 49166.

#include "documents/atrbst.h"
#include "documents/auftragdruck.h"
#include "documents/auftragfilter.h"
#include "documents/auftragsetup.h"
#include "forms/zngridqg5fra.h"

#include <array>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class TCustomBTDrucken;
class TFPOAuftrag;
class TZNDBMemo;
class TZNFilterTree;
class TZNwwDBComboBox;
class TZNwwDBEdit;
class TzdDBCheckBox;

class TfraGridQG5Auftrag : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmAuftrag : public TfrmAtrBst {
    Q_OBJECT
public:
    explicit TfrmAuftrag(QWidget *parent = nullptr);
    ~TfrmAuftrag() override;

    static int GetRightIdent() { return 22; }

    const TAuftragEinstellungen &AuftragEinstellungen() const { return FEinstA; }
    TAuftragArtFilter &ArtFilter() { return FArtFilter; }
    TFPOAuftrag *PoolObjekt() const { return FFPO; }

    // ---- handlers of the header extras (auftragkopf.cpp) ----------------------------------
    void cbxPreisgruppeClick(int gruppe);
    void rbtProvisionClick();
    void memKunBemerkungExit();
    void actVertreterExecute();
    void actKeinVertreterExecute();
    void actLieferadresseWaehlenExecute();
    void actKeineLieferadresseExecute();
    void ShowVertreterAdresse();
    // A click on one of the three margin labels hides them; a click on the
    // totals panel at the height of the "Ertrag" caption (panel coordinate
    // y) shows or hides the caption with both values.
    void lblErtragClick();
    void panSummeClick(int y);
    void ButtonRefreshTimer() override;
    // After the editor's: the delivery-address and the representative field pick.
    void actTBDetailsucheExecute() override;

    // ---- controls --------------------------------------------------------------------------
    std::array<QCheckBox *, 6> cbxArt{};
    std::array<QCheckBox *, 4> cbxPreisgruppe{};
    QPushButton *btnFilter = nullptr;
    TZNFilterTree *ftvFilter = nullptr;
    QLabel *lblKunBemerkung = nullptr, *lblVertreter = nullptr, *lblErtrag = nullptr, *lblErtragWert = nullptr,
           *lblErtragProz = nullptr;
    QPlainTextEdit *memKunBemerkung = nullptr;
    QLineEdit *edtLieferadresse = nullptr, *edtVertreter = nullptr;
    QToolButton *btnVertreter = nullptr, *btnLieferadresse = nullptr;
    QAction *actLieferadresseWaehlen = nullptr, *actKeineLieferadresse = nullptr, *actKeinVertreter = nullptr;
    QRadioButton *rbtProvUmsatz = nullptr, *rbtProvErtrag = nullptr;
    // Page "Mehr": the posting and hand-over state, and the sums with the commission.
    TzdDBCheckBox *cbxGebucht = nullptr, *cbxOPAngelegt = nullptr, *cbxAlsBezahlt = nullptr,
                  *cbxSammelrechnung = nullptr, *cbxProvisionFest = nullptr, *cbxProvisionBezahlt = nullptr;
    QCheckBox *cbxLastschrift = nullptr, *cbxFibu = nullptr;
    TZNwwDBEdit *dbedtBnkUebergAm = nullptr, *dbedtBnkUebergVon = nullptr, *dbedtFibuUebergAm = nullptr,
                *dbedtFibuUebergVon = nullptr, *dbedtProvisionsbetrag = nullptr;
    // "gedruckt als" AN ... GS (ATRTYP1 ... ATRTYP6) on the card, shown by the settings.
    QWidget *panGedrucktAls = nullptr;
    std::array<TzdDBCheckBox *, 6> cbxAtrTyp{};
    // The dates "Angebot", "Auftragsbest.", "Lieferschein", "Rechnung"
    // (ANDATUM ... RGDATUM); each hidden on a document of its own kind.
    std::array<TZNwwDBEdit *, 4> dbedtArtDatum{};
    std::array<QLabel *, 4> lblArtDatum{};
    TZNwwDBEdit *dbedtValuta = nullptr, *dbedtVorlageAm = nullptr;
    TZNwwDBComboBox *comVorlageFuer = nullptr;
    TZNDBMemo *memBemerkung = nullptr, *memKopftext = nullptr, *memFusstext = nullptr;
    // The panels whose heights the window keeps besides the editor's two.
    QWidget *panBemerkung = nullptr, *panKopftext = nullptr, *panFusstext = nullptr;
    QSplitter *splKopfdaten = nullptr;

    // ---- printing with posting, labels, lists, bank files, export (auftragfrmdruck.cpp) ------
    // 0 the current document, 1 the marked ones, 2 all listed.
    int PrintSelektion() const { return FDruckLauf->PrintSelektion; }
    TAuftragDruckLauf &DruckLauf() { return *FDruckLauf; }
    void SetPrintSelektion(int selektion);
    // The print menu's kind items: the selection posted and printed as kind 1 to 6.
    void actMenDruckeAtrExecute(int kind);
    void actTBDruckenExecute();
    void actTBSendMailExecute();
    void actMenDruckeProvAbrExecute();
    void actMenDruckeListeExecute();
    void actMenDruckeEtikettAdrExecute();
    void actMenDruckeEtikettArtExecute();
    void actMenDruckeEtikettSonstigesExecute();
    void actMenLastschriftenExecute();
    void actMenUeberweisungenExecute();
    void actMenExportAktuellExecute();
    void actMenExportListeExecute();
    QMenu *mnuDrucken = nullptr, *mnuSelektion = nullptr, *mnuExtras = nullptr, *mnuExport = nullptr;
    std::array<QAction *, 6> actMenDruckeAtr{};
    QAction *actMenDruckeAtrAktuell = nullptr, *actMenDruckeAtrMarkierte = nullptr, *actMenDruckeAtrAlle = nullptr,
            *actMenDruckeProvAbr = nullptr, *actMenDruckeListe = nullptr, *actMenDruckeEtikettAdr = nullptr,
            *actMenDruckeEtikettArt = nullptr, *actMenDruckeEtikettSonstiges = nullptr,
            *actMenLastschriften = nullptr, *actMenUeberweisungen = nullptr, *actMenExportAktuell = nullptr,
            *actMenExportListe = nullptr;

    // The kind boxes ticked again besides the editor's panel.
    void ClearFilter() override;
    // The kind boxes join the list filter and its saved form.
    void SetFilter() override;
    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;

protected:
    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void PrintData() override;
    void SetEditSperren() override;
    void DoPrintSumme(const TBcd &nettobetrag) override;
    TBelegAktionEinst AktionEinst() const override;
    QWidget *RGDatumControl() const override;
    QWidget *CreateKopfdatenExtras();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateListe();
    void CreateKopfExtras();
    QWidget *CreateGedrucktAls();
    QWidget *CreateMehrStatus();
    QWidget *CreateMehrSummen();
    void CreateToolbar();
    void ConnectKopfExtras();
    void PrintKopfExtras();
    void CreateDruckMenus();
    void Drucke(const std::function<void()> &lauf);
    void ListeDruckDialog(const QString &modul, bool provision);
    void EtikettDrucken(std::unique_ptr<TCustomBTDrucken> drucken, const QString &modul);
    void ExportOeffnen(qint64 lfdnr);

    TFPOAuftrag *FFPO = nullptr;
    TSplitterHoehen *FHoehenKopfdaten = nullptr;
    TAuftragEinstellungen FEinstA;
    TAuftragArtFilter FArtFilter;
    std::unique_ptr<TAuftragDruckLauf> FDruckLauf;
    QAction *FSelektionItem = nullptr;
    int FKartei = 0, FPKartei = 0;
};
