#pragma once
// TfrmArtikelpreise ("Artikelpreise"): the special prices of one article
// (its customer prices and its supplier prices, each on a tab) or of one
// address (mode 3: the prices of that customer or supplier, each row an
// article). Rows are added through a chooser (customers, suppliers or
// articles) as a 0-row (from quantity 0, not blocked) and edited at once
// in TfrmArtikelpreiseEdit.
//
// "mark. Kunden eintragen" (article mode) gives every customer the user
// has marked a 0-row of the article, unless the customer has one; it
// always works on the customer prices, also when the supplier tab is shown,
// so that no customer gets a second 0-row. It is disabled in address mode.
//
// In selection mode on the supplier tab "Aus&wahl" hands the supplier
// price row to the article card; FindKunLfr puts that tab on the card's
// supplier first.

#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"

class QLabel;
class QStackedWidget;
class QTabWidget;
class TAdressen;
class TArtikel;
class TArtikelpreise;

// The four grids differ only in their columns.
class TfraGridQG5APArtKun : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5APArtLfr : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5APKunde : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5APLieferant : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmArtikelpreise : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
    ~TfrmArtikelpreise() override;

    bool Adressmodus() const { return Mode() == 3; }
    TArtikel &Artikel() const { return *FArtikel; }
    TAdressen &Adresse() const { return *FAdresse; }
    // Customer prices of the article, or all prices of the address.
    TArtikelpreise &P1() const { return *FP1; }
    // Supplier prices of the article.
    TArtikelpreise &P2() const { return *FP2; }
    TArtikelpreise &Preise() const;

    // The supplier tab, its grid focused, on the row of the supplier.
    bool FindKunLfr(qint64 lfdnr);
    // Shows the customer (false) or supplier (true) tab of the article mode.
    void ZeigeLieferanten(bool lieferanten);

    void DoNew() override;
    bool DoEdit() override;
    void Loeschen();
    void EintragBearbeiten();
    void MarkierteKundenEintragen();
    // "Aus&wahl": the supplier price row to the asking window, on the supplier tab only.
    void LieferantenpreisWaehlen();
    void Drucken();
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;
    // A 0-row of the address and article in the current price object, in
    // its dialog; the dialog's OK writes it, "Abbruch" leaves none.
    void Eintragen(qint64 adresse, qint64 artikel);

    QAction *actMarkKunden = nullptr;
    QLabel *lblKopf = nullptr;
    QStackedWidget *pgcMain = nullptr, *pgcAdresse = nullptr;
    QTabWidget *pgcArtikel = nullptr;
    TfraGridQG5APArtKun *fraArtKun = nullptr;
    TfraGridQG5APArtLfr *fraArtLfr = nullptr;
    TfraGridQG5APKunde *fraKunde = nullptr;
    TfraGridQG5APLieferant *fraLieferant = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void OpenMDIForm(qint64 lfdnr) override;

private:
    void CreateAktionen();
    void CreateSeiten();
    void SeiteGewechselt();
    void ArtikelPreiseLaden();
    void AdressPreiseLaden();
    bool HatZeile() const;
    // The edit dialog on the current price row (in edit or insert).
    void PreisBearbeiten();
    QList<TfraGridBase *> Grids() const;

    TArtikel *FArtikel = nullptr;
    TAdressen *FAdresse = nullptr;
    TArtikelpreise *FP1 = nullptr;
    TArtikelpreise *FP2 = nullptr;
};
