#pragma once
// TfrmLagerBestand ("Lagerbestand"): the stock of the articles per store,
// filtered by article number (in the chosen search kind), description,
// store and stock below the minimum, in three views: "L&iste",
// "Gliederung nach &Lager" and "Gliederung nach &Artikel" (grouped, with
// the group sums "Bestand: %s" and "Warenwert: %s"). Rows whose minimum is
// above their stock are red; the minimum is typed into the grid.
// "&Bestand neu berechnen" rebuilds every store stock from the bookings.
// The filter is kept per user under LagerBestandFilter.
//
// Opened with a number the window shows that tab; opened in mode 4 its
// caller sets the filter: ZeigeArtikel (the article window, by the article
// number) or ZeigeLager (the store list, by the store's name), both
// invokable by name.

#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabBar;
class TLagerBestand;

class TfraGridQG5LagerBestand : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

    // "Ansicht": the tab 0, 1 or 2.
    void UserCommand(const QString &command, qint64 value) override;
    // Red: a minimum above the stock (both present).
    bool UnterMindestbestand(int row) const;

protected:
    void StartCreate() override;
};

class TfrmLagerBestand : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;

    TLagerBestand &Bestand() const;

    Q_INVOKABLE void ZeigeArtikel(const QString &artikelnr);
    Q_INVOKABLE void ZeigeLager(const QString &lager);
    // "Su&che beginnen".
    void Suche();
    // The magnifier: the filter fields emptied, the focus in the article number.
    void FilterLeeren();
    // The tab as if clicked.
    void Ansicht(int tab);
    // "&Bestand neu berechnen" with its question.
    void BestandNeuBerechnen();
    // Goto: the article window on the row's article.
    void GeheZuArtikel();
    // "Drucken" by the tab's module.
    void Drucken();
    static QString DruckModul(int tab);

    QLineEdit *edtArtikelnr = nullptr, *edtBezeichnung = nullptr;
    QComboBox *cbxSuchart = nullptr, *cbxLager = nullptr;
    QCheckBox *chkMindestbestand = nullptr;
    QLabel *lblAnzahl = nullptr;
    QTabBar *tcAnsicht = nullptr;
    TfraGridQG5LagerBestand *fraGrid = nullptr;
    QAction *actBestandNeu = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void SetFilter() override;
    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *CreateFilterPanel();
    void ZeigeAnzahl();
    void FilterFelderLeeren();
};
