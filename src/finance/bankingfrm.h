#pragma once
// TfrmBanking: the window "Banking" that turns documents into a DTAUS file
// for the banking program (the run itself: bankinglauf.h). The sales window
// opens it for direct debits of invoices (mode 0) and for transfers of credit
// notes (mode 2), the purchase window for transfers to suppliers (mode 1),
// each as its dialog through the module registry's service ServiceBanking:
//
//   auto *banking = static_cast<TfrmBanking *>(GetMDIDialog(TFormClass::Of<TfrmBanking>(), caller, 0, 0));
//   banking->Init(bmLastschriften);
//
// Three pages of the same controls (LA, UB, GS) stand in a stack; Init shows
// the page of the mode, names the file of the day and shows where it goes:
// without an output folder in the settings the user's documents folder
// (made when missing) is used and said so, again after the options were
// opened. The start button runs the page's choices. The window keeps the
// class name the registry and the callers know, so it stands outside the
// namespace of its run.

#include "finance/bankinglauf.h"
#include "forms/znbasemdifrm.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The controls of one page; their object names carry the page's prefix
// ("chkLADatum", "btnUBStart").
struct TBankingSeite {
    QWidget *Seite = nullptr;
    QLabel *lblInfo = nullptr;
    QCheckBox *chkDatum = nullptr;
    QDateEdit *dtpDatum = nullptr;
    QLabel *lblLetzte = nullptr;
    QRadioButton *rbZahlweise = nullptr;
    QComboBox *cbZahlweise = nullptr;
    QRadioButton *rbMarkiert = nullptr;
    QCheckBox *chkMarkieren = nullptr;
    QCheckBox *chkGebucht = nullptr;
    QLabel *lblPfad = nullptr;
    QCheckBox *chkBanking = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnEinstellungen = nullptr;
};

class TfrmBanking : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmBanking(QWidget *parent = nullptr);

    // Prepares the window for mode 0, 1 or 2 (TBankingModus).
    void Init(int mode);
    // Determines the output folder and shows it in the page's folder text.
    void LoadPfad();
    // The run with the page's choices.
    void btnLAStartClick();
    // The program options, then the output folder again.
    void btnLAEinstellungenClick();

    int Modus() const { return FModus; }
    const QString &Dateiname() const { return FDateiname; }
    const QString &Ordner() const { return FOrdner; }
    // The page of the mode, and its choices as the run takes them.
    const TBankingSeite &Seite() const { return FSeiten[FModus]; }
    Finance::TBankingAuswahl Auswahl() const;
    // What the last run did.
    const Finance::TBankingErgebnis &LetztesErgebnis() const { return FErgebnis; }

    QStackedWidget *pgcMain = nullptr;

protected:
    void StartCreate() override;

private:
    TBankingSeite MakeSeite(int mode);

    std::array<TBankingSeite, 3> FSeiten;
    int FModus = Finance::bmLastschriften;
    QString FDateiname;
    QString FOrdner;
    Finance::TBankingErgebnis FErgebnis;
};
