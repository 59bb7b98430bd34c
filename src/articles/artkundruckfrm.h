#pragma once
// TfrmArtKunDruck and TfrmArtLfrDruck ("Drucken"), the print dialogs of an
// article's sales and purchases, opened as dialogs with the position list:
// the period "vom"/"bis" (empty: no bound; the whole "bis" day); "Drucken"
// hands the list's filter and order, the period and the article to the
// print data ("ArtKun" / "ArtLfr").

#include "forms/znbasemdifrm.h"

class TAtrpos;
class TZeitraumBox;

class TfrmArtKunDruckBasis : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    TfrmArtKunDruckBasis(bool einkauf, QWidget *parent);
    void Init(const TOrderByData &order, qint64 artikel, TAtrpos *positionen);
    void Drucken();

    TZeitraumBox *Zeitraum = nullptr;

protected:
    void StartCreate() override;

private:
    const bool FEinkauf;
    TOrderByData FOrder;
    qint64 FArtikel = 0;
    TAtrpos *FPositionen = nullptr;
};

class TfrmArtKunDruck : public TfrmArtKunDruckBasis {
    Q_OBJECT
public:
    explicit TfrmArtKunDruck(QWidget *parent = nullptr) : TfrmArtKunDruckBasis(false, parent) {}
};

class TfrmArtLfrDruck : public TfrmArtKunDruckBasis {
    Q_OBJECT
public:
    explicit TfrmArtLfrDruck(QWidget *parent = nullptr) : TfrmArtKunDruckBasis(true, parent) {}
};
