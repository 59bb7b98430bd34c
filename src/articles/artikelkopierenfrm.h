#pragma once
// TfrmArtikelKopieren ("Artikel kopieren"): completes a new article from the
// article the article window showed. The window has made the new row already
// (a number of the range, the template's values) and hands its article
// object, positioned on it, as the dialog's object and the source's record
// number as parameter. The user may change the new number and chooses what
// is copied (model/artikelkopieren.h); the choices are kept per user.
//
// "&OK" copies in one transaction and shows the new article (or the source
// again) in the article window; "&Abbruch", and closing the dialog in any
// other way, deletes the new article again, so no half-made article stays.

#include "forms/znbasemdifrm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TArtikel;
class TCustomArtikel;
struct TArtikelKopierOptionen;

class TfrmArtikelKopieren : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
    ~TfrmArtikelKopieren() override;

    void Ok();
    // "&Neue Artikelnummer" left after a change.
    void NummerGeaendert();

    TArtikelKopierOptionen Optionen() const;

    QLineEdit *edtQuelleNr = nullptr, *edtQuelleBezeichnung = nullptr, *edtNeueNr = nullptr;
    QCheckBox *cbxAlle = nullptr, *cbxStueckliste = nullptr, *cbxKunPreise = nullptr, *cbxLfrPreise = nullptr,
              *cbxBild = nullptr, *cbxAufruf = nullptr;
    QPushButton *btnOk = nullptr, *btnAbbruch = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIDialog(qint64 lfdnr) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    TCustomArtikel *Neu() const;
    // Deletes the new article and shows the source again (once).
    void Verwerfen();
    bool VerworfenOderErledigt();
    // The choices into the user's settings, as the dialog closes.
    void OptionenSpeichern() const;
    // The article window shows the article again.
    void Zeige(qint64 lfdnr);

    TArtikel *FQuelle = nullptr;
    qint64 FQuelleLfdnr = 0;
    QString FGemerkt;
    bool FErledigt = false;
};
