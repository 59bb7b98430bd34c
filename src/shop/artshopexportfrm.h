#pragma once
// TfrmArtShopExport ("Export und Import von Artikeln zu einem Webshop"): the
// wizard that sends the program's articles to a web shop or takes the shop's
// articles into the master data, through the script the program carries.
//
// Pages: "Start" (shop choice, note, "Einstellungen"), "Upload" (the FTP
// upload of the script, or saving it into a folder), "Export" and
// "ExportKategorien" (data set, modes, the shop's category tree), "Import"
// and "Importartikel" (modes, field choices, the list of the shop's articles
// to mark), "Log" (the run's protocol). "&Weiter" leaves "Start" only after
// the shop check (artshoppruefung.h); a failed check opens "Upload". The
// runs themselves are widget-free (artshopexport.h, artshopimport.h); the
// window shows their log and progress and their cancel button.
//
// The main menu opens it (an open one is reused) and calls InitExport or
// InitImport; the export with the article window active also calls
// CopyArtikelFilter with that window's article object, which enables the
// data set "alle zuvor aufgelisteten Artikel".
//
// The wizard's choices, the chosen shop and the selected category are
// company-wide settings, stored when the window closes.

#include "forms/znbasemdifrm.h"
#include "model/artikelobj.h"
#include "db/znpoolobject.h"
#include "shop/artshopimportliste.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class TArtikel;
class TfraGridQG5ShopImportArtikel;
class ToscScriptShop;

class TfrmArtShopExport : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmArtShopExport(QWidget *parent = nullptr);
    ~TfrmArtShopExport() override;

    static int GetRightIdent() { return 0; }

    void InitExport();
    void InitImport();
    // Keeps a copy of the article window's filter for the data set "F";
    // raises EFilterCopyMismatch for an object that is no article object.
    void CopyArtikelFilter(const TZNDBObject &artikel);

    void btnWeiterClick();
    void btnZurueckClick();
    void btnAusfuehrenClick();
    void btnAbbrechenClick();
    void ScriptSpeichern();
    void Markieren(TShopImportMarke marke);
    // The shop choice's list closed: the next step checks the shop again.
    void ShopGewechselt();

    bool ExportModus() const { return FExport; }
    bool LaeuftGerade() const { return FLaeuft; }
    int Slot() const;
    ToscScriptShop &Shop() const { return *FShop; }
    const QList<TShopImportZeile> &ImportListe() const { return FListe; }
    // The log of the last run, line by line.
    const QStringList &Protokoll() const { return FProtokoll; }

    QStackedWidget *pgcMain = nullptr;
    QWidget *tsStart = nullptr, *tsUpload = nullptr, *tsExport = nullptr, *tsExportKategorien = nullptr,
            *tsImport = nullptr, *tsImportArtikel = nullptr, *tsLog = nullptr;
    // Start
    QComboBox *cbShop = nullptr;
    QPushButton *btnEinstellungen = nullptr;
    // Upload
    QLineEdit *edtHost = nullptr, *edtUser = nullptr, *edtPassword = nullptr, *edtPfad = nullptr;
    QLabel *lblUploadInfo = nullptr;
    QPushButton *btnScriptSpeichern = nullptr;
    // Export
    QRadioButton *rbExpAlle = nullptr, *rbExpMarkiert = nullptr, *rbExpShop = nullptr, *rbExpVerknuepft = nullptr,
                 *rbExpGelistet = nullptr;
    QRadioButton *rbOverwriteN = nullptr, *rbOverwriteJ = nullptr, *rbOverwriteP = nullptr, *rbOverwriteB = nullptr,
                 *rbOverwritePB = nullptr;
    QCheckBox *chkExpBilder = nullptr, *chkExpKategorieBild = nullptr, *chkExpShopArtikel = nullptr;
    QRadioButton *rbExpBrutto = nullptr, *rbExpNetto = nullptr;
    QComboBox *cbExpTextfeld = nullptr, *cbExpFFHersteller = nullptr;
    // ExportKategorien
    QRadioButton *rbKatGruppe = nullptr, *rbKatAuswahl = nullptr, *rbKatPfad = nullptr, *rbKatOberste = nullptr;
    QTreeWidget *tvKategorien = nullptr;
    // Import
    QRadioButton *rbImpBehalten = nullptr, *rbImpUeberschreiben = nullptr, *rbImpBrutto = nullptr,
                 *rbImpNetto = nullptr, *rbImpAlle = nullptr, *rbImpAktive = nullptr;
    QCheckBox *chkImpMenge = nullptr, *chkImpBilder = nullptr, *chkImpShopArtikel = nullptr;
    QComboBox *cbImpTextfeld = nullptr, *cbImpPlainTextfeld = nullptr, *cbImpFFHersteller = nullptr,
              *cbImpFFHerstellerID = nullptr, *cbImpFFBildDatei = nullptr, *cbImpFFKategorie = nullptr;
    // Importartikel
    TfraGridQG5ShopImportArtikel *fraImportArtikel = nullptr;
    QTabWidget *pgcTexte = nullptr;
    QPlainTextEdit *memText = nullptr, *memPlainText = nullptr;
    QPushButton *btnAlleMarkieren = nullptr, *btnMarkierungenAufheben = nullptr, *btnMarkierungenUmkehren = nullptr,
                *btnVerknuepfteMarkieren = nullptr;
    // Log
    QPlainTextEdit *memLog = nullptr;
    QProgressBar *pbFortschritt = nullptr;
    // Buttons
    QPushButton *btnZurueck = nullptr, *btnWeiter = nullptr, *btnAusfuehren = nullptr, *btnAbbrechen = nullptr,
                *btnSchliessen = nullptr, *btnHilfe = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void closeEvent(QCloseEvent *event) override;

private:
    // ---- pages (artshopexportfrm.cpp)
    QWidget *MakeStartPage();
    QWidget *MakeUploadPage();
    QWidget *MakeExportPage();
    QWidget *MakeKategorienPage();
    QWidget *MakeImportPage();
    QWidget *MakeImportArtikelPage();
    QWidget *MakeLogPage();
    void ShowPage(QWidget *page);
    void FillChoices();
    void ZeigeTexte();

    // ---- settings (artshopexporteinst.cpp)
    void LoadSettings();
    void SaveSettings();

    // ---- steps (artshopexportschritte.cpp)
    bool ShopGeprueft();
    void Upload();
    bool KategorienLaden();
    void FillKategorien();
    bool HerstellerLaden();
    void ImportListeLaden();
    void Exportieren();
    void Importieren();
    void LaufStarten(int anzahl);
    void LaufEnde();
    void Fortschritt(int position, int anzahl);
    void Protokolliere(const QString &zeile);

    std::unique_ptr<ToscScriptShop> FShop;
    TZNObjHandle<TArtikel> FFilterArtikel;
    QList<TShopImportZeile> FListe;
    QStringList FProtokoll;
    bool FExport = true;
    bool FGeprueft = false;
    bool FKategorienGeladen = false;
    bool FLaeuft = false;
    bool FAbbrechen = false;
    bool *FAbbruchFlag = nullptr;
};
