#pragma once
// TfrmArtgrup ("Artikelgruppen"): the tree of article groups, the fields
// and picture of the chosen group, and below them the articles of that
// group (its direct members, read a moment after the choice settles).
//
// New and change open TfrmArtgrupedit (a new group starts below the chosen
// one, as a main group when none is chosen); "Fibu-&Konten" (right
// "Artikel Fibu") opens TfrmArtgrupFibuedit on the group. Deleting removes
// the group with all its subgroups and, when the user also answers yes to
// deleting their articles (right "Artikel löschen"), those articles: all
// in one transaction, so a failure leaves every group and article in place
// ("Die Artikel der Gruppe konnten nicht gelöscht werden!" with the error).
// Every change marks the group cache for reloading.
//
// In selection mode Enter or a double click in the tree hands the group
// object to the caller, which reads GRUPPE from it.

#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"

class QLabel;
class QLineEdit;
class TArtgrup;
class TArtikel;
class TCustomArtgrup;
class TZNDBTree;

class TfraGridQG5ArtgroupArtikel : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmArtgrup : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
    ~TfrmArtgrup() override;

    static int GetRightIdent() { return 54; }

    TCustomArtgrup &Gruppen() const;
    TArtikel &Artikel() const;

    void DoNew() override;
    bool DoEdit() override;
    // The group, its subgroups and perhaps their articles, after the questions.
    void Loeschen();
    // "Fibu-&Konten": the accounts dialog on the current group.
    void FibuKonten();
    // Goto: the article window on the article chosen in the grid.
    void ArtikelBearbeiten();

    TZNDBTree *tvGruppen = nullptr;
    TfraGridQG5ArtgroupArtikel *fraArtikel = nullptr;
    QLabel *imgBild = nullptr;
    QList<QLineEdit *> edtFelder;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintData() override;
    void DataRefreshTimer() override;

private:
    QWidget *CreateDetails();
    void CreateAktionen();
    void Bearbeiten();
    void GruppenGeaendert();
    qint64 AktuelleGruppe() const;

    TArtikel *FArtikel = nullptr;
    qint64 FAngezeigteGruppe = -1;
};
