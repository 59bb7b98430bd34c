#pragma once
// "Schnittstelle" / "Fibu": which accounting interface is active (KEINE,
// Ledrano, Datev, Sonstige Fibu, Halvex) with the sub-page of the chosen
// one (the Ledrano client and batch, the DATEV target, the Halvex folder and
// accounts), and below it what bookings are handed over with which document
// number and text, the accounts and further switches. All keys are
// company-wide.
//
// The Ledrano client and batch are chosen in the accounting program through
// the module registry's Ledrano service (forms/ledranoauswahl.h); its folder
// comes from ServiceLedranoPfad. Without them the page keeps what is stored
// and the buttons do nothing.

#include "options/einstseite.h"

#include <array>

class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;
class TzdCheckBox;

namespace Options {

class TEinstFibu : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstFibu(TfrmEinstellungen &dialog);
    void LSFibu(bool load);

    // Shows the chosen interface's sub-page; Halvex hides the invoice and
    // purchase-order rows of "Datenübergabe".
    void comFibuAktivChange();
    void edtLedranoMandantNameCustomDlg();
    void edtLedranoStapelNameCustomDlg();
    // "finden": the Halvex folder from its installation's registry key.
    void btnPfadBuchhaltungSucheClick();

    // Positions of comFibuAktiv and of the sub-pages.
    enum { fbKeine, fbLedrano, fbDatev, fbSonstige, fbHalvex };

    QComboBox *comFibuAktiv;
    QStackedWidget *pgcFibuArt;
    QWidget *tsKeine, *tsLedrano, *tsDatev, *tsSonstige, *tsHalvex;
    QLineEdit *edtLedranoPfad, *edtLedranoMandantName, *edtLedranoMandantNr, *edtLedranoStapelName,
        *edtLedranoStapelNr;
    QLineEdit *edtDatevPfad;
    QComboBox *cbxDatevKLen;
    QLineEdit *edtPfadBuchhaltung, *edtErlKto, *edtErlKtoBar, *edtAufwKto;
    QPushButton *btnPfadBuchhaltungSuche;

    QTabWidget *pgcFibuDaten;
    // "Datenübergabe" in the rows RG, ZE, BE, ZA.
    struct TUebergabe {
        TzdCheckBox *chkUebergabe;
        QLineEdit *edtBeleg, *edtBuchtext;
        void SetVisible(bool visible) const;
    };
    std::array<TUebergabe, 4> Uebergabe;
    TEinstAuswahl rbtArchivierArt;
    TzdCheckBox *chkBuchZusammenfassen;
    QLineEdit *edtBelegMaxLaenge;
    QLineEdit *edtGeldKto, *edtGeldKtoBar, *edtAufwGeldKto;
    QLineEdit *edtKunKtoMahngebuehr, *edtLfrKtoMahngebuehr, *edtKunKtoMahnzinsen, *edtLfrKtoMahnzinsen;
    QPushButton *btnKonten;
    QList<TzdCheckBox *> Sonstiges;

private:
    QWidget *SubPage(const QString &group, QGridLayout *&grid);
    QWidget *TextPage(const QStringList &texts);
    // A tab of the lower page control: a group box with a grid in a column.
    QWidget *Tab(QGridLayout *&grid, QVBoxLayout *&column);
    void BuildLedrano();
    void BuildDatev();
    void BuildHalvex();
    QWidget *DatenuebergabeTab();
    QWidget *KontenTab();
    QWidget *SonstigesTab();
};

TEinstPage MakeEinstFibu(TfrmEinstellungen &dialog);

} // namespace Options
