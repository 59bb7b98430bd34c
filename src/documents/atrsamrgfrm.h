#pragma once
// TfrmAtrSamRG ("Sammelrechnungen"): the collective-invoice wizard the
// sales window opens with "Sammelrechnung erstellen" (GetMDIDialog with its
// document object, on which the invoices are then made). Three pages of a
// stacked widget: the criteria (tsEingabe), the delivery notes found, where
// the user unticks what shall stay out (tsListe, grouped by customer), and
// the run with progress and log (tsProgress). The search and the building
// of the invoices are the posting layer's (posting/sammelrechnung.h).
//
// The text-line template is the company setting AtrSamRGTextZeile, read
// when the wizard opens and written when it closes. The run's closing
// message names the invoices that could not be made; "Sammelrechnung wurde
// erstellt." stands only for a run without failures.

#include "forms/znbasemdifrm.h"
#include "posting/sammelrechnung.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;

class TfrmAtrSamRG : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmAtrSamRG(QWidget *parent = nullptr);
    ~TfrmAtrSamRG() override;
    static int GetRightIdent() { return 49164; }

    // The caller's document object, on which the invoices are made.
    TCustomAtrBst *Beleg() const;
    // Enables what the chosen options allow (never re-entrant).
    void StartEingabe();
    // "&Weiter": the search; the list page, or the criteria page with its message.
    void StartListe();
    // "&Ausführen": the invoices of the ticked delivery notes.
    void StartProgress();
    void actWizardBack();
    TSamRGKriterien Kriterien() const;
    TSamRGOptionen Optionen() const;
    // The ticked delivery notes in list order.
    QList<qint64> Auswahl() const;
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;
    const TSamRGErgebnis &Ergebnis() const { return FErgebnis; }

    QStackedWidget *pgcWizard = nullptr;
    QWidget *tsEingabe = nullptr, *tsListe = nullptr, *tsProgress = nullptr;
    QRadioButton *rbtEinKunde = nullptr, *rbtAlleKunden = nullptr, *rbtAllePos = nullptr, *rbtArtikelSum = nullptr,
                 *rbtAtrPos = nullptr;
    QLineEdit *edtKundennr = nullptr, *edtTextzeile = nullptr;
    QToolButton *btnKundennr = nullptr;
    QCheckBox *cbxKunZusammen = nullptr, *cbxVonBis = nullptr, *cbxMark = nullptr, *cbxGebucht = nullptr,
              *cbxUngebucht = nullptr, *cbxLeerzeile = nullptr, *cbxTextzeile = nullptr, *cbxMarkSamRG = nullptr;
    QDateEdit *dtpVon = nullptr, *dtpBis = nullptr;
    QTreeWidget *lstLieferscheine = nullptr;
    QProgressBar *pbFortschritt = nullptr;
    QPlainTextEdit *memProtokoll = nullptr;
    QPushButton *btnZurueck = nullptr, *btnWeiter = nullptr, *btnAusfuehren = nullptr, *btnSchliessen = nullptr,
                *btnHilfe = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIDialog(qint64 lfdnr) override;

private:
    QWidget *CreateEingabe();
    QWidget *CreateListe();
    QWidget *CreateProgress();
    void ListeFuellen(const QList<TSamRGZeile> &zeilen);
    void Abschluss();

    bool FInEingabe = false;
    TSamRGErgebnis FErgebnis;
};

void RegisterAtrSamRG();
