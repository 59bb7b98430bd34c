#pragma once
// TfrmLieferprogramm ("Lieferprogramm des Lieferanten"): what one supplier
// delivers, on two pages: the articles whose main supplier he is
// ("Artikel") and his special purchase prices ("Artikelpreise"). The page
// shown is the active list. "Löschen" takes an article off his list (its
// supplier fields cleared, the article and its prices stay) or deletes a
// price row; the goto opens the article; "Artikel markieren" marks every
// listed article for the user; "Drucken" prints the page's list. A supplier
// that does not exist closes the window.
//
// Main thread only.

#include "addresses/adrnebenfrm.h"

class QTabWidget;
class TCustomArtikel;
class TCustomArtikelpreise;

class TfrmLieferprogramm : public TfrmAdrNebenfenster {
    Q_OBJECT
public:
    explicit TfrmLieferprogramm(QWidget *parent = nullptr);

    TCustomArtikel *Artikel() const { return FArtikel; }
    TCustomArtikelpreise *Preise() const { return FPreise; }
    void Loeschen();
    void ArtikelSuchen();
    void ArtikelBearbeiten();
    void ArtikelMarkieren();
    void Drucken();

    QTabWidget *pgcListen = nullptr;
    QWidget *tsArtikel = nullptr, *tsPreise = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void ListeOeffnen() override;

private:
    bool AufPreisen() const;
    // The article of the current row of the page shown.
    qint64 ZeilenArtikel() const;
    void SeiteGewechselt();
    TCustomArtikel *FArtikel = nullptr;
    TCustomArtikelpreise *FPreise = nullptr;
    TfraGridBase *FArtikelGrid = nullptr, *FPreiseGrid = nullptr;
};
