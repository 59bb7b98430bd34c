#pragma once
// TfrmKunArtDruck ("Artikelkäufe des Kunden drucken"): the print dialog of
// the articles bought per address, opened as a dialog by TfrmKunart and
// TfrmLfrart with their position list. It keeps a list of articles (each
// once, chosen in the article window's selection mode by "Neu", removed by
// "Löschen"), whether they are the ones to print or the ones to leave out
// (preset), and an optional period; "Drucken" hands the position list's
// filter, the grid's order, the articles, the period (up to the end of the
// "bis" day) and the address to the print data ("KunArt" for customers,
// "LfrArtPos" for suppliers).

#include "db/znqueryslave.h"
#include "forms/znbasemdifrm.h"


class QRadioButton;
class QTreeWidget;
class TKunArt;
class TZeitraumBox;

class TfrmKunArtDruck : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmKunArtDruck(QWidget *parent = nullptr);

    void Init(bool lieferant, const TOrderByData &order, qint64 adresse, TKunArt *positionen);
    void Neu();
    void Loeschen();
    void Drucken();
    // Adds the article unless the list holds it already.
    void ArtikelHinzufuegen(qint64 lfdnr, const QString &artikelnr, const QString &bezeichnung);
    QList<qint64> Artikel() const;
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;

    QTreeWidget *lvArtikel = nullptr;
    QRadioButton *rbZuDrucken = nullptr, *rbNichtZuDrucken = nullptr;
    TZeitraumBox *Zeitraum = nullptr;

protected:
    void StartCreate() override;

private:
    bool FLieferant = false;
    TOrderByData FOrder;
    qint64 FAdresse = 0;
    TKunArt *FPositionen = nullptr;
};
