#pragma once
// TfrmFibuExport ("Fibu Export"): the modal wizard that hands the waiting
// bookings of FIBU to an accounting target. The start page chooses the
// target, the bookings (all, a month of the current year, a span of days,
// or the bookings window's filter) and what becomes of a booking that went
// over (archive, delete, leave stamped); next prepares the target's page,
// whose "Übergeben" runs the transfer (the run frame: fibuexportlauf.h).
//
//   TfrmFibuExport::ShowDialog(filter);          // the bookings window's filter, may be none
//
// Targets are a check box on the start page, a page, and a prepare and a
// start step: Ledrano (fibuledrano.h), DATEV (fibudatev.h), the export file
// (fibutextdatei.h) and Halvex (fibuhalvex.h). The page's Ledrano program
// button stays hidden: there is no accounting program to start here.
// Shift+Alt+F shows "Fehler direkt anzeigen", which lets the library show
// its own errors. The export-file page's "Export" button, shown only under
// a debugger, hands the selection to the general export wizard unarchived.

#include "finance/fibuexportlauf.h"
#include "forms/znbasedlg.h"

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TCustomFibu;
class TCustomFibuArchiv;
class TZNFilter;

// The three counter panels and the progress bar of a target page.
struct TFibuFortschritt {
    QLabel *panDatensatz = nullptr;
    QLabel *panVon = nullptr;
    QLabel *panFehler = nullptr;
    QProgressBar *pbFortschritt = nullptr;
};

class TfrmFibuExport : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmFibuExport(QWidget *parent = nullptr);
    ~TfrmFibuExport() override;

    // Creates the wizard (rights checked), runs it modally and frees it.
    static void ShowDialog(const TZNFilter *filter);
    // Prepares the wizard for the caller's filter (may be none).
    void Init(const TZNFilter *filter);

    // The start page's choices as the run takes them.
    Finance::TFibuAuswahl Auswahl() const;
    // Next, back and cancel as the buttons do.
    void Weiter();
    void Zurueck();

    bool InitLedrano();
    bool StartLedrano();
    bool InitDatev();
    bool StartDatev();
    bool InitExportDatei();
    bool StartExportDatei();
    bool InitHalvex();
    bool StartHalvex();
    // The folder button of the DATEV page, the file button of the export-file page.
    void edtDAPfadCustomDlg();
    void edtEDNameCustomDlg();
    void btnExternalClick();

    // ---- controls ----
    QStackedWidget *pgcMain = nullptr;
    QWidget *tsStart = nullptr, *tsLedrano = nullptr, *tsDatev = nullptr, *tsExportDatei = nullptr,
            *tsHalvex = nullptr;
    QCheckBox *cbxLedrano = nullptr, *cbxDatev = nullptr, *cbxExportDatei = nullptr, *cbxHalvex = nullptr;
    QRadioButton *rbAlle = nullptr, *rbMonat = nullptr, *rbDatum = nullptr, *rbGefiltert = nullptr;
    QComboBox *comMonat = nullptr;
    QDateEdit *dtpVon = nullptr, *dtpBis = nullptr;
    QRadioButton *rbArchiv = nullptr, *rbLoeschen = nullptr, *rbBelassen = nullptr;
    QLineEdit *edtMandantName = nullptr, *edtMandantNr = nullptr, *edtStapelName = nullptr, *edtStapelNr = nullptr;
    QCheckBox *cbxFehlerZeigen = nullptr;
    QPushButton *btnLedranoAufrufen = nullptr;
    TFibuFortschritt Ledrano;
    QLineEdit *edtDAPfad = nullptr, *edtDABerater = nullptr, *edtDASachbearbeiter = nullptr,
              *edtDAMandant = nullptr, *edtDAAbrechnung = nullptr;
    QPushButton *btnDAPfad = nullptr;
    TFibuFortschritt Datev;
    QLineEdit *edtEDName = nullptr;
    QPushButton *btnEDName = nullptr, *btnExternal = nullptr;
    QComboBox *comEDTrenner = nullptr;
    QCheckBox *cbxEDTitel = nullptr;
    TFibuFortschritt ExportDatei;
    QLineEdit *edtHXMandant = nullptr, *edtHXJahr = nullptr;
    TFibuFortschritt Halvex;
    QPushButton *btnWeiter = nullptr, *btnZurueck = nullptr, *btnAbbruch = nullptr, *btnHilfe = nullptr;

protected:
    void StartCreate() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct TZiel {
        QCheckBox *Box = nullptr;
        QWidget *Seite = nullptr;
        std::function<bool()> Init;
        std::function<bool()> Start;
    };

    QWidget *MakeStartSeite();
    QWidget *MakeLedranoSeite();
    QWidget *MakeDatevSeite();
    QWidget *MakeExportDateiSeite();
    QWidget *MakeHalvexSeite();
    // A target's start: the run on the page's panels, the button set to "Schließen" when it ran.
    bool Gelaufen(bool gelaufen);
    QWidget *MakeFortschritt(QWidget *parent, TFibuFortschritt &fortschritt);
    // The run frame on the wizard's objects, its counters shown on the page's panels.
    Finance::TFibuExportLauf Lauf(const TFibuFortschritt &fortschritt);

    std::vector<TZiel> FZiele;
    const TZNFilter *FFilter = nullptr;
    TCustomFibu *FFibu = nullptr;
    TCustomFibuArchiv *FArchiv = nullptr;
};
