#pragma once
// TfrmArtikelpreiseEdit: one special price, captioned by the kind of its
// address: a customer's ("Editieren des Preises für einen Kunden", with the
// discount group "Rab.Gr.") or a supplier's ("Editieren des Preises für
// einen Lieferanten", with the recommended sales price "VK Empfohlen").
// Leaving the price or the from-quantity rounds it (price and quantity
// decimals); OK stores an empty from-quantity as 0.

#include "forms/znbaseeditdlg.h"

class QLabel;
class TCustomArtikelpreise;
class TZNwwDBEdit;
class TzdDBCheckBox;

class TfrmArtikelpreiseEdit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    using TfrmZNBaseEditDialog::TfrmZNBaseEditDialog;

    TCustomArtikelpreise &Preis() const;
    void SetZNDBObject(TZNDBObject *object) override;

    QLabel *lblNummer = nullptr, *lblAdresse = nullptr, *lblArtikel = nullptr, *lblListenpreis = nullptr,
           *lblPreis = nullptr, *lblDritte = nullptr, *lblArtikelnrBei = nullptr;
    TZNwwDBEdit *dbedtPreis = nullptr, *dbedtAbMenge = nullptr, *dbedtRabattgruppe = nullptr,
                *dbedtVKEmpfohlen = nullptr, *dbedtRabatt = nullptr, *dbedtArtikelnrBei = nullptr,
                *dbedtBemerkung = nullptr, *dbedtGueltigAb = nullptr,
                *dbedtGueltigBis = nullptr;
    TzdDBCheckBox *cbxSperre = nullptr;

protected:
    void StartCreate() override;
    bool CanPost() override;

private:
    void Runden(TZNwwDBEdit *edit, bool preis);
};
