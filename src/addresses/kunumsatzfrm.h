#pragma once
// TfrmKunUmsatz: the turnover overview of one address, opened from the
// address windows' "$" with its record number: "Kunden-Umsatzübersicht"
// (help 1200) lists a customer's invoices, cash invoices and credit notes,
// "Lieferanten-Umsatzübersicht" (help 1330) a supplier's purchase orders and
// cancellations; beside them the address's open items and payments, below
// them the positions of the chosen document.
//
// Filter: the year field (a number from 1900 to 2500; anything else means
// every year and is cleared on leaving the field) for documents, open items
// and payments; the status "alle", "gebuchte" (preset), "reservierte" for
// the documents. Every search opens the three lists on their last rows.
// The positions follow the chosen document lazily: a document change closes
// them and shows "<number> (bitte warten)", and they are read when the
// document has stayed chosen for 5 timer ticks, so scrolling through the
// list reads only the one the user stops on.
//
// Goto by the focused grid: the document window (also for the positions
// grid, then on the position), the open-item window of the item's side (by
// its document); nothing for payments. Prints, with a chosen document only:
// the document list ("AtrLAL" / "BstLBL"), the open items ("OpoLAtr" /
// "OpoLBst"), the payments ("Zahlungseingang" / "Zahlungsausgang"). Delete
// takes the chosen payment back (zahlungruecknahme.h) after
// "Zahlung wirklich löschen?", from the toolbar's "Zahlung löschen" or Ctrl+Del.
//
// The navigator panel on top shows the address and steps through the
// addresses of its kind; the lists follow each step. "Eintrag bearbeiten"
// is there where the main program is (installed, or running here).
//
// The year text and three panel sizes are kept per user.
//
// Main thread only.

#include "addresses/adrnebenfrm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSplitter;
class TAtrBst;
class TOffpos;
class TQAtrpos;
class TUmsatz;
class TfraNavigatorPanel;

class TfrmKunUmsatz : public TfrmAdrNebenfenster {
    Q_OBJECT
public:
    explicit TfrmKunUmsatz(QWidget *parent = nullptr);

    bool Lieferant() const { return FLieferant; }
    // The year of the field, 0 (every year) outside 1900 ... 2500.
    int Jahr() const;
    void Suche();
    void StatusGewechselt();
    void JahrVerlassen();
    void GeheZu();
    void DruckeRechnungen();
    void DruckeOffenePosten();
    void DruckeZahlungen();
    void ZahlungLoeschen();
    // How often the positions were read (each read is one query).
    int PositionenGelesen() const { return FPositionenGelesen; }

    TAtrBst *Belege() const { return FBelege; }
    TQAtrpos *Positionen() const { return FPositionen; }
    TOffpos *OffenePosten() const { return FOffenePosten; }
    TUmsatz *Zahlungen() const { return FZahlungen; }

    TfraGridBase *fraRG = nullptr, *fraOP = nullptr, *fraZ = nullptr, *fraPos = nullptr;
    // The grid the goto follows (the last one that held the focus).
    TfraGridBase *FokusGrid = nullptr;
    QLabel *lblRechnungen = nullptr, *lblRGAnzahl = nullptr, *lblOPAnzahl = nullptr, *lblZAnzahl = nullptr,
           *lblPositionen = nullptr, *lblPosBeleg = nullptr;
    QComboBox *cbxStatus = nullptr;
    QLineEdit *edtJahr = nullptr;
    QAction *actRechnungsliste = nullptr, *actOPListe = nullptr, *actZahlungsliste = nullptr;
    QSplitter *splRG = nullptr, *splZA = nullptr, *splPos = nullptr;
    TfraNavigatorPanel *fraNavigator = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void ListeOeffnen() override;
    void PrintData() override;
    void PrintMasterData() override;
    void DataRefreshTimer() override;

private:
    void CreateControls();
    void CreateAktionen();
    void FilterSetzen();
    void ZeigeAnzahl();
    void ListeDrucken(const QString &modul, TZNDBObject *liste, TfraGridBase *grid);
    bool HatBeleg() const;
    void FokusGewechselt(QWidget *jetzt);
    void ZeigeArt();

    bool FLieferant = false;
    // The address the lists were opened for (-1: none).
    qint64 FGezeigteAdresse = 0;
    TAtrBst *FBelege = nullptr;
    TQAtrpos *FPositionen = nullptr;
    TOffpos *FOffenePosten = nullptr;
    TUmsatz *FZahlungen = nullptr;
    qint64 FPositionenBeleg = -1;
    int FPositionenGelesen = 0;
};
