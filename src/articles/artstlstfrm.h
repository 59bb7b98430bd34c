#pragma once
// TfrmArtstlst ("Artikelstückliste"): the part list of one article (page
// "Stückliste") and the part lists the article is itself part of (page
// "enthalten in Stücklisten").
//
// The main article takes what the window shows: its purchase price, sales
// price and weight either typed in or, with "von Stückliste übernehmen",
// the part list's sums, and the six take-over boxes. It is written after
// every added, changed or deleted component and when the window closes
// with components; each write tells the open article windows (form message
// 102 with the article's record number).
//
// A component is refused when it is passive, the main article itself,
// already in the list, or when its own part lists lead back to the main
// article (which would make bookings and sums run in a circle).

#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TArtikel;
class TArtstlst;
class TArtstlstenth;
struct TStuecklisteWerte;

class TfraGridQG5Artstlst : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5ArtstlstEnth : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmArtstlst : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
    ~TfrmArtstlst() override;

    TArtikel &Artikel() const { return *FArtikel; }
    TArtstlst &Stueckliste() const { return *FStueckliste; }
    TArtstlstenth &Enthalten() const { return *FEnthalten; }

    // "Neu": the article window chooses the component.
    void DoNew() override;
    bool DoEdit() override;
    void Loeschen();
    void GeheZu();
    void Drucken();
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;
    // 102 with the main article's number (its window saved it): the main
    // article read again, its prices and data shown anew.
    void RcvFormMessage(TfrmZNBase *sender, int code, qint64 lfdnr, const QString &text) override;
    // Takes the article in as a component with quantity 1, after the checks.
    void Aufnehmen(qint64 artikel, bool passiv);
    // The sums, the box captions and the margin.
    void ZeigeSummen();
    // Writes the main article from the window and tells the article windows.
    void HauptartikelSchreiben();
    // The enable states of the value fields and of the dependent boxes.
    void BoxenRegeln();

    QTabWidget *pgcMain = nullptr;
    QWidget *tsStueckliste = nullptr, *tsEnthalten = nullptr;
    QList<QLabel *> lblArtikelnr, lblBezeichnung, lblText;
    QLineEdit *edtEKPreis = nullptr, *edtVKPreis = nullptr, *edtGewicht = nullptr;
    QCheckBox *cbxEKUebern = nullptr, *cbxVKUebern = nullptr, *cbxGewichtUebern = nullptr;
    QCheckBox *cbxHauptartikelUebernehmen = nullptr, *cbxStuecklisteUebernehmen = nullptr;
    QCheckBox *cbxHauptartikelPreise = nullptr, *cbxStuecklistePreise = nullptr;
    QCheckBox *cbxBestandFuehren = nullptr, *cbxStuecklisteBuchen = nullptr;
    QLabel *lblErtrag = nullptr;
    TfraGridQG5Artstlst *fraStueckliste = nullptr;
    TfraGridQG5ArtstlstEnth *fraEnthalten = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void OpenMDIForm(qint64 lfdnr) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *CreateStuecklistenSeite();
    QWidget *CreateEnthaltenSeite();
    QWidget *CreateArtikelFelder(const QString &suffix);
    QWidget *CreateWerte();
    QWidget *CreateBoxen();
    void CreateAktionen();
    void SeiteGewechselt();
    void ZeigeArtikel();
    void ZeigeWert(QLineEdit *edit) const;
    TStuecklisteWerte Werte() const;
    bool HatArtikel() const;

    TArtikel *FArtikel = nullptr;
    TArtstlst *FStueckliste = nullptr;
    TArtstlstenth *FEnthalten = nullptr;
};
