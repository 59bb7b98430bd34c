#pragma once
// The articles bought per address, opened with the address's record number
// from the address windows' "A&rtikel":
//
//   TfrmKunart ("Artikelkäufe des Kunden"): the positions of the customer's
//   sales documents, only lines shown to him; hidden prices in grey and out
//   of the sums.
//   TfrmLfrart ("Artikelkäufe beim Lieferanten"): the positions of the
//   supplier's purchase documents.
//
// Page "Liste" (Ctrl+1) lists normal positions ("Pos" or no kind) by the
// kind, booking, done and year filters (the year on the position's JAHR;
// a text that is no number filters no year). Page "Zusammenfassung"
// (Ctrl+2) sums per article number by its own statement (kunartsumme.h),
// built when first shown and again after each list load; an error there is
// shown and leaves the list usable. The goto opens the article (customers:
// the document unless the article number or description column is focused;
// on the summary the article of that number, none when it is gone);
// "Ser.Nr. zu &Position" the document's serial numbers on the position;
// "Suche Ser.Nr." the serial-number search; "Drucken" the print dialog
// (kunartdruckfrm.h). The filter is saved per user under "KunArtFilter" /
// "LfrArtFilter".
//
// Main thread only.

#include "addresses/adrnebenfrm.h"
#include "addresses/kunartdruckfrm.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class TBelegFilterBoxen;
class TGridFooterBar;
class TKunArt;
class TKunArtSummen;
class TPositionsText;
struct TKunArtSummenFilter;

class TfrmKunArtBasis : public TfrmAdrNebenfenster {
    Q_OBJECT
public:
    TfrmKunArtBasis(bool lieferant, QWidget *parent);

    bool Lieferant() const { return FLieferant; }
    TKunArt *Positionen() const { return FPositionen; }
    TKunArtSummen &Summen() const { return *FSummen; }
    // The year of the year field; 0 when empty or no number.
    int Jahr() const;
    TKunArtSummenFilter SummenFilter() const;

    void ListeLaden();
    void SummeAufbauen();
    void ZeigeListe();
    void ZeigeZusammenfassung();
    void GeheZu();
    void SernrZuPosition();
    void SucheSernr();
    void Drucken();

    TBelegFilterBoxen *Boxen = nullptr;
    QLineEdit *edtJahr = nullptr;
    QTabWidget *pgcMain = nullptr;
    QWidget *tsListe = nullptr, *tsSumme = nullptr;
    QTableView *grdSumme = nullptr;
    TGridFooterBar *fraSummeFooter = nullptr;
    QLabel *lblSummeAnzahl = nullptr;
    TPositionsText *panText = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void ListeOeffnen() override;
    void PrintData() override;
    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;

private:
    QString FilterKey() const;
    void CreateControls();
    void CreateAktionen();
    void SeiteGewechselt();
    void ZeigeSummenFooter();
    bool HatPosition() const;

    const bool FLieferant;
    TKunArt *FPositionen = nullptr;
    TKunArtSummen *FSummen = nullptr;
    QPointer<TfrmKunArtDruck> FDruckDialog;
    bool FStart = true;
};

class TfrmKunart : public TfrmKunArtBasis {
    Q_OBJECT
public:
    explicit TfrmKunart(QWidget *parent = nullptr) : TfrmKunArtBasis(false, parent) {}
};

class TfrmLfrart : public TfrmKunArtBasis {
    Q_OBJECT
public:
    explicit TfrmLfrart(QWidget *parent = nullptr) : TfrmKunArtBasis(true, parent) {}
};
