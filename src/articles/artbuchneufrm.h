#pragma once
// TfrmArtbuchneu ("Neue Artikelbuchung"): one stock booking of an article
// made by hand, a receipt or issue, an inventory booking or a transfer
// between two stores. The dialog shows the figures of the booking as they
// change (posting/artbuchneu.h) and books on "&Ok"; the article windows
// then re-read the article (form message 102). It opens as a dialog on the
// caller's article object (or on an article's record number) and closes
// at once when there is no store. The kind last chosen is kept per user
// (ArtbuchArt).

#include "forms/znbasemdifrm.h"
#include "posting/artbuchneu.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

class TfrmArtbuchneu : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;

    qint64 ArtikelLfdnr() const { return FArtikelLfdnr; }
    TArtbuchArt Art() const;
    void SetArt(TArtbuchArt art);
    // The figures again (a kind, a store or the entered value changed).
    void Rechnen();
    // "&Ok": books; closes unless the booking was refused or failed.
    void Ok();

    QComboBox *cbxLager = nullptr, *cbxZiellager = nullptr;
    QRadioButton *rbZugang = nullptr, *rbInventur = nullptr, *rbUmbuchung = nullptr;
    QWidget *panZiellager = nullptr;
    QLabel *lblErstes = nullptr, *lblZweites = nullptr, *lblDrittes = nullptr;
    QLineEdit *edtErstes = nullptr, *edtZweites = nullptr, *edtDrittes = nullptr, *edtGesamt = nullptr,
              *edtBemerkung = nullptr;
    QDateEdit *edtDatum = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIDialog(qint64 lfdnr) override;
    void OpenMDIForm(qint64 lfdnr) override;

private:
    void Oeffnen(qint64 artikelLfdnr);
    void FuelleLager(QComboBox *combo, qint64 lagerLfdnr);
    void ArtGewechselt();
    qint64 LagerOf(const QComboBox *combo) const;

    qint64 FArtikelLfdnr = 0;
};
