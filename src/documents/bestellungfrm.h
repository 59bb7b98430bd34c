#pragma once
// TfrmBestellung ("Bestellungen"): the list and card of purchase documents
// on the shared editor (atrbst.h). It adds the purchase head data, the
// supplier remark (edited on the supplier's address), the delivery address,
// the kind boxes and saved filters of the list, and printing: a print of
// documents posts them first by the printed kind's modes (bestellungdruck.h),
// labels and the document list print what the list shows.
//
// Its document object, the grid frame and the paging come from the parked
// state TFPOBestellung, so a reopened window shows its list at once. Windows
// of other subjects (supplier, customer and staff lists, banking) are
// reached through the module registry; their menu entries are hidden while
// nothing is registered under their names.
//
// The settings, filters and the print run live in widget-free classes
// (bestellungsetup.h, bestellungfilter.h, bestellungkarte.h,
// bestellungdruck.h); the window binds them to its controls.

#include "documents/atrbst.h"
#include "documents/bestellungdruck.h"
#include "documents/bestellungfilter.h"
#include "documents/bestellungsetup.h"

#include <QPointer>
#include <array>
#include <memory>

class QAbstractButton;
class QMenu;
class QPushButton;
class QSplitter;
class TfraGridQG5Bestellung;
class TFPOBestellung;
class TSplitterHoehen;
class TZNDBMemo;
class TZNFilterTree;
class TzdDBCheckBox;

class TfrmBestellung : public TfrmAtrBst {
    Q_OBJECT
public:
    explicit TfrmBestellung(QWidget *parent = nullptr);
    ~TfrmBestellung() override;

    static int GetRightIdent() { return 24; }

    // 0 the current document, 1 the marked ones, 2 all listed.
    int PrintSelektion() const { return FDruckLauf->PrintSelektion; }
    TBestellungDruckLauf &DruckLauf() { return *FDruckLauf; }
    const TBestellungEinstellungen &BstEinstellungen() const { return FBstEinst; }
    TfraGridQG5Bestellung *Grid() const;
    TFPOBestellung *PoolObjekt() const;

    // ---- handlers (public for the tests) ----------------------------------------------------
    void SetPrintSelektion(int selektion);
    // The print menu's kind items: the selection posted and printed as kind 1 to 5.
    void actMenDruckeBstExecute(int kind);
    void actTBDruckenExecute();
    void actTBSendMailExecute();
    void actMenDruckeEtikettAdrExecute();
    void actMenDruckeEtikettArtExecute();
    void actMenDruckeEtikettSonstigesExecute();
    void actMenDruckeListeExecute();
    void actMenUeberweisungenExecute();
    void actMenKunLieferExecute();
    // "Suche von Detaildaten" in the delivery-address number: "Kunde wählen".
    void actTBDetailsucheExecute() override;
    void actMenMabLieferExecute();
    void actMenLfrLieferExecute();
    void actMenClearLieferExecute();
    void edtLAdrNrCustomDlg();
    void memKunLfrBemerkungExit();
    void ClearFilter() override;

    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;

    // ---- controls ---------------------------------------------------------------------------
    QWidget *panKopfdaten = nullptr;
    TZNwwDBEdit *dbedtBestelldatum = nullptr, *dbedtRgDatum = nullptr, *dbedtVorlageAm = nullptr,
                *dbedtBnkUebergAm = nullptr, *dbedtFibuUebergAm = nullptr;
    TZNwwDBComboBox *comVorlageFuer = nullptr;
    TZNDBMemo *memKopftext = nullptr, *memFusstext = nullptr;
    TzdDBCheckBox *cbxGebucht = nullptr, *cbxOPAngelegt = nullptr, *cbxAlsBezahlt = nullptr;
    QCheckBox *cbxUeberweisung = nullptr, *cbxFibu = nullptr;
    std::array<TzdDBCheckBox *, 5> cbxAtrTyp{};
    QLineEdit *edtLAdrNr = nullptr;
    QToolButton *btnLAdrNr = nullptr;
    QLabel *lblLAdrHinweis = nullptr;
    QWidget *panBemerkung = nullptr;
    // The four panels whose heights the window keeps: the position footer,
    // the head and foot texts and the supplier remark.
    QWidget *panKopftext = nullptr, *panFusstext = nullptr;
    QSplitter *splKopfdaten = nullptr;
    QLabel *lblKunLfrBemerkung = nullptr;
    QPlainTextEdit *memKunLfrBemerkung = nullptr;
    std::array<QCheckBox *, 5> cbxArt{};
    QPushButton *btnFilter = nullptr;
    TZNFilterTree *znftMain = nullptr;
    QMenu *mnuDrucken = nullptr, *mnuSelektion = nullptr, *mnuLieferadresse = nullptr;
    std::array<QAction *, 5> actMenDruckeBst{};
    QAction *actMenDruckeBstAktuell = nullptr, *actMenDruckeBstMarkierte = nullptr, *actMenDruckeBstAlle = nullptr,
            *actMenDruckeEtikettAdr = nullptr, *actMenDruckeEtikettArt = nullptr,
            *actMenDruckeEtikettSonstiges = nullptr, *actMenDruckeListe = nullptr, *actMenUeberweisungen = nullptr,
            *actMenKunLiefer = nullptr, *actMenMabLiefer = nullptr, *actMenLfrLiefer = nullptr,
            *actMenClearLiefer = nullptr;

protected:
    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void PrintData() override;
    void SetFilter() override;
    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;
    void ButtonRefreshTimer() override;
    void DoPrintSumme(const TBcd &) override {}
    void SetEditSperren() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateBestellungControls();
    QWidget *CreateBestellKopf();
    QWidget *CreateSummen();
    QWidget *CreateFilterPanel();
    void CreateMenus();
    void PlaceGrid();
    bool HatBelegAngezeigt() const;
    // Runs an action on the window's print run, the pending edit posted first.
    void Drucke(const std::function<void()> &lauf);
    void LieferadresseWaehlen(const QString &fensterKlasse);
    void SimpleDruck(const QString &klasse, const QString &modul, const QString &druckTyp, qint64 key);

    TBestellungEinstellungen FBstEinst;
    TBestellungFensterStand FFensterStand;
    TBestellungArtFilter FArtFilter;
    std::unique_ptr<TBestellungDruckLauf> FDruckLauf;
    TSplitterHoehen *FHoehenKopfdaten = nullptr;
    bool FLieferAuswahl = false;
    QAction *FSelektionItem = nullptr;
};

// The window class, its parked state and the remote commands "OpenBst",
// "NewBstBA" ... "NewBstSO" and "NewKonBstBA" ... "NewKonBstSO".
void RegisterBestellungFenster();
