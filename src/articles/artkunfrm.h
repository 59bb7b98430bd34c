#pragma once
// The sales and purchases of one article, opened from the article window
// ("K&unden", "Ei&nkauf") with its record number:
//
//   TfrmArtKun ("Artikelverkäufe an Kunden"): its positions in sales
//   documents; hidden positions in grey and out of the sums.
//   TfrmArtLfr ("Artikeleinkäufe bei Lieferanten"): its positions in
//   purchase documents.
//
// The kind, booking and done boxes filter (no year, no position-kind
// filter); the filter is saved per user under "ArtKunFilter" /
// "ArtLfrFilter". The goto opens the document on the position from its
// number column, else the address of the document; "Ser.&Nr. zu Position"
// the document's serial numbers on the position; "Suche Ser.Nr." (sales)
// the serial-number search; "Drucken" the print dialog with its period
// ("ArtKun" / "ArtLfr"). A record number that finds no article closes the
// window.
//
// Main thread only.

#include "articles/artkundruckfrm.h"
#include "forms/znbasemdifrm.h"

#include <QPointer>

class QLabel;
class TArtikel;
class TAtrpos;
class TBelegFilterBoxen;
class TPositionsText;

class TfrmArtKunBasis : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    TfrmArtKunBasis(bool einkauf, QWidget *parent);

    bool Einkauf() const { return FEinkauf; }
    TArtikel *Artikel() const { return FArtikel; }
    TAtrpos *Positionen() const { return FPositionen; }
    bool HatArtikel() const;

    void ListeLaden();
    void GeheZu();
    void SernrZuPosition();
    void SucheSernr();
    void Drucken();

    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;

    TBelegFilterBoxen *Boxen = nullptr;
    QLabel *lblArtikel = nullptr;
    TPositionsText *panText = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintData() override;

private:
    QString FilterKey() const;
    void CreateControls();
    void CreateAktionen();
    bool HatPosition() const;

    const bool FEinkauf;
    TArtikel *FArtikel = nullptr;
    TAtrpos *FPositionen = nullptr;
    QPointer<TfrmArtKunDruckBasis> FDruckDialog;
    bool FStart = true;
};

class TfrmArtKun : public TfrmArtKunBasis {
    Q_OBJECT
public:
    explicit TfrmArtKun(QWidget *parent = nullptr) : TfrmArtKunBasis(false, parent) {}
};

class TfrmArtLfr : public TfrmArtKunBasis {
    Q_OBJECT
public:
    explicit TfrmArtLfr(QWidget *parent = nullptr) : TfrmArtKunBasis(true, parent) {}
};
