#pragma once
// TfrmArtbuch ("Artikelbuchung"): the stock bookings of one article,
// filtered by store ("Alle Lager" or one) and kind ("Alle Arten", "Abgang
// oder Zugang", "Inventurbuchung", "Umbuchung zwischen 2 Lagern"), newest
// row current; for an article with serial numbers the numbers entered with
// the current booking below. "Neu" opens the booking dialog on the
// window's article, goto the document that made the booking. The two
// filter texts are kept per user (ArtbuchFltLager, ArtbuchFltArt).
//
// Opened on an article's record number; the window closes when there is no
// such article.

#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"

class QComboBox;
class QSplitter;
class TArtbuch;
class TArtikel;
class TArtsernr;
class TfraNavigatorPanel;

class TfraGridQG5ABArtbuch : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5ABArtsernr : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmArtbuch : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
    ~TfrmArtbuch() override;

    TArtikel &Artikel() const { return *FArtikel; }
    TArtbuch &Buchungen() const { return *FBuchungen; }
    TArtsernr &Seriennummern() const { return *FSeriennummern; }

    // The bookings again by the two filters, the newest current.
    void ListeOeffnen();
    // "Neu": the booking dialog on the window's article.
    void NeueBuchung();
    // Goto: the sales or purchase window on the booking's document.
    void GeheZuBeleg();
    // The booking kind of a filter index (0: none).
    static QString BuchungsartFilter(int index);

    QComboBox *cbxLager = nullptr, *cbxArt = nullptr;
    TfraGridQG5ABArtbuch *fraGrid = nullptr;
    TfraGridQG5ABArtsernr *fraGridSernr = nullptr;
    TfraNavigatorPanel *fraNavigator = nullptr;
    QWidget *panSeriennummern = nullptr;
    QSplitter *splitter = nullptr;

    void RcvClose(TfrmZNBaseMDI *sender) override;
    void FormActivate() override;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintData() override;
    void PrintMasterData() override;

private:
    void FuelleLager();
    bool HatArtikel() const;

    TArtikel *FArtikel = nullptr;
    TArtbuch *FBuchungen = nullptr;
    TArtsernr *FSeriennummern = nullptr;
};
