#pragma once
// TfrmArtsernr ("Seriennummern-Verwaltung"): the serial numbers of one
// article, searched by a part of the number. "Neu" asks the generator for
// one number (more may be typed) and enters them with the article's store;
// a number sold or bought on a document cannot be deleted. Goto opens the
// sales or purchase document of the focused column, else the customer;
// "Kunde &zuordnen" gives the selected numbers the customer chosen in the
// customer window. "Drucken" prints them as the list "ArtSernr".
//
// Opened on an article's record number; the window closes when there is no
// such article.

#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"

class QLineEdit;
class TArtikel;
class TArtsernr;
class TfraNavigatorPanel;

class TfraGridQG5ArtSernr : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmArtsernr : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
    ~TfrmArtsernr() override;

    TArtikel &Artikel() const { return *FArtikel; }
    TArtsernr &Seriennummern() const { return *FSeriennummern; }

    // "Su&che beginnen": the article's numbers containing the search text.
    void Suche();
    void DoNew() override;
    bool DoEdit() override;
    void Loeschen();
    void GeheZu();
    // "Kunde &zuordnen": the customer window in selection mode.
    void KundeZuordnen();
    // The selected numbers get the customer.
    void KundeSetzen(qint64 kundenLfdnr);
    void Drucken();
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;

    QLineEdit *edtSeriennr = nullptr;
    TfraGridQG5ArtSernr *fraGrid = nullptr;
    TfraNavigatorPanel *fraNavigator = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintMasterData() override;

private:
    bool HatArtikel() const;
    bool HatSeriennummer() const;
    void ZeigeBeleg(const QString &fenster, qint64 beleg, qint64 position);

    TArtikel *FArtikel = nullptr;
    TArtsernr *FSeriennummern = nullptr;
};
