#pragma once
// TfrmAtrBstSernrAuswahl ("Ser.Nr. Auswahl"): the serial numbers of one sales
// or purchase position. The window shows what TSernrZuordnung
// (posting/sernrzuordnung.h) does: the article's numbers of the position
// and the free ones on the document's side in one of two grids, the counts
// assigned and needed, the status line and the quantity "Artikelmenge"; its
// tool bar moves in the list and holds "Neu" (numbers from the generator)
// and "Löschen".
//
//   TSernrAuswahl auswahl{menge, anzahl, beleg, artikel, kunde, position, lager, true};
//   if (TfrmAtrBstSernrAuswahl::ShowDialog(auswahl))
//       ... auswahl.Anzahl, auswahl.Menge ...       // whatever button closed it
//
// Every assignment, release, new number and deletion is written at once;
// "&Ok" and closing only end the dialog. New numbers come from the
// serial-number generator of the articles module (the module registry's
// service ServiceArtsernrgen). Init is Prepare, the modal show and Finish,
// so a test can drive the window without its modal loop.

#include "forms/zngridqg5fra.h"
#include "forms/znbasedlg.h"
#include "posting/sernrzuordnung.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TfraGridQG5AtrBstSernrAtr : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5AtrBstSernrBst : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmAtrBstSernrAuswahl : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmAtrBstSernrAuswahl(QWidget *parent = nullptr);
    ~TfrmAtrBstSernrAuswahl() override;

    static constexpr int HelpContext = 2070;

    // Creates the window (rights check of its class), runs Init, frees it.
    // False when it was not created or the document or article is gone;
    // else the values are updated.
    static bool ShowDialog(TSernrAuswahl &auswahl);

    bool Init(TSernrAuswahl &auswahl);
    // False (nothing shown) when the document or the article is gone.
    bool Prepare(const TSernrAuswahl &auswahl);
    // Anzahl := the numbers assigned, Menge := the count required.
    void Finish(TSernrAuswahl &auswahl);

    // What the actions do, on the active grid's selected rows.
    void Zuordnen();
    void Aufheben();
    // Asks the generator for new numbers (proposed: the count missing).
    void Neu();
    // Asks "Ausgewählte Seriennummern wirklich löschen?" first.
    void Loeschen();
    // Counts and status line again.
    void UpdateData();

    TSernrZuordnung &Zuordnung() { return FZuordnung; }
    TfraGridQG5 *ActiveGrid() const { return FActiveGrid; }

    QAction *actZuordnen, *actAufheben, *actNew, *actDelete, *actFirst, *actPrior, *actNext, *actLast;
    QLabel *lblArtikelnr, *lblBezeichnung, *lblNummerTitel, *lblNummer, *lblZugeordnet, *lblBenoetigt, *lblStatus;
    QLineEdit *edtMenge;
    QTabWidget *pgcSeiten;
    TfraGridQG5AtrBstSernrAtr *fraGridAtr = nullptr;
    TfraGridQG5AtrBstSernrBst *fraGridBst = nullptr;

protected:
    void StartDestroy() override;

private:
    void BuildControls();
    QList<qint64> Auswahl();
    void NachAktion();

    TSernrZuordnung FZuordnung;
    TfraGridQG5 *FActiveGrid = nullptr;
    bool FVorbereitet = false;
};
