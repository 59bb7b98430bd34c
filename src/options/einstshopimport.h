#pragma once
// The pages of the shop orders in the options dialog: "Aufträge" /
// "Shopimport Allgemein" (how imported orders and their addresses are taken
// over) and "Schnittstelle" / "Webshop" (the five shops the orders are
// fetched from: type, name, address, login, number offsets, the first
// order id still to fetch). All keys are company-wide; the shop addresses
// live in SysSetupBin.

#include "options/einstseite.h"

#include <QList>
#include <array>

class QComboBox;
class QLineEdit;
class QTabWidget;
class TzdCheckBox;
class TzdHotLabel;

namespace Options {

class TEinstShopimport : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstShopimport(TfrmEinstellungen &dialog);
    void LSAtrXMLImpAllgemein(bool load);
    // "Adressdaten nicht überschreiben" is enabled exactly while "Ja, immer"
    // of its group is ticked.
    void KunAdrNrModusJaClick();
    void LfrAdrNrModusJaClick();

    QComboBox *cbxAtrArt;
    TzdCheckBox *chkAuftragnrUebern;
    TzdCheckBox *chkKunAdrNrUebern, *chkKunAdrReadOnly, *chkLfrAdrNrUebern, *chkLfrAdrReadOnly;
    TEinstAuswahl rbtKunAdrNrArt, rbtKunAdrNrModus, rbtLfrAdrNrArt, rbtLfrAdrNrModus;
    TzdCheckBox *chkArtikelNeu, *chkArtikelExists;
    TzdCheckBox *chkSuchenPLZ, *chkSuchenStrasse, *chkSuchenVorname, *chkSuchenName, *chkSuchenFirma;
    TzdCheckBox *chkSuchenEMail;
    QLineEdit *edtSuchenStrassez, *edtSuchenVornamez, *edtSuchenNamez, *edtSuchenFirmaz;
    TzdCheckBox *chkAdrSuchen, *chkAtrAdrFromKunde, *chkAdrNummernkreis, *chkAtrNummernkreis;
    QPushButton *btnWebshop;

private:
    // A check box, "(", an edit of the characters compared and ") Zeichen".
    TzdCheckBox *Suchfeld(QGridLayout *grid, const QString &caption, QLineEdit *&zeichen);
};

class TEinstWebshops : public TEinstSeite {
    Q_OBJECT
public:
    static constexpr int Anzahl = 5;

    explicit TEinstWebshops(TfrmEinstellungen &dialog);
    void LSWebshops(bool load);
    // Leaving URL edit index (0 ... 4): a changed address without
    // "http://" or "https://" may get "http://" in front.
    void edtAtrXMLImpURLExit(int index);
    // "Importdefinitionen anzeigen" of shop index (0 ... 4).
    void lblShowAtrImpDefDataClick(int index);

    struct TShop {
        QComboBox *cbxTyp;
        QLineEdit *edtName, *edtURL, *edtUser, *edtPassword;
        QLineEdit *edtAtrNrOffset, *edtAbAuftragID, *edtKunNrOffset, *edtLfrNrOffset;
        TzdHotLabel *lblShowAtrImpDefData;
    };
    QTabWidget *pgcShops;
    std::array<TShop, Anzahl> Shops;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *ShopTab(int index);
    void LSShop(bool load, int index);

    // The URL texts as last checked (or loaded): leaving an edit unchanged
    // asks nothing.
    std::array<QString, Anzahl> FUrlGeprueft;
};

TEinstPage MakeEinstShopimport(TfrmEinstellungen &dialog);
TEinstPage MakeEinstWebshops(TfrmEinstellungen &dialog);
TEinstPage MakeEinstImportDefinitionen(TfrmEinstellungen &dialog);

} // namespace Options
