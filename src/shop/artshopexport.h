#pragma once
// The article export of the shop exchange wizard, without its window: the
// articles of the chosen data set go to the shop one by one with category,
// manufacturer, prices, stock and picture; an article the shop took in for
// the first time keeps the shop's key in SHOPID (slot digit and key).
//
//   TArtShopExport lauf(shop);
//   lauf.OnLog = [&](const QString &zeile) { log << zeile; };
//   lauf.Run(optionen);            // the log ends with the counts
//
// The template article "0" and passive articles are never sent. A shop
// answer that fails goes to the log and is counted; the run goes on. An
// exception ends the run after the summary lines, and passes on.

#include "base/bcd.h"

#include <QString>
#include <functional>

class TBaseShop;
class TCustomArtikel;
class TShopGruppenKategorien;

struct TArtShopExportOptionen {
    int Slot = 1;
    // "A" all, "M" marked, "S" shop articles, "E" linked to this shop, "F"
    // the article window's list (FilterArtikel).
    QString Datenmenge = QStringLiteral("S");
    int ExportModus = 1;           // TShopExportModus
    bool Brutto = true;            // gross prices, else net
    bool MitBildern = true;
    bool KategorieBild = false;    // the group's picture for an article without one
    bool ShopArtikelSetzen = true; // SHOPARTIKEL on every exported article
    bool GruppeAlsKategorie = true; // else all into Kategorie
    bool GruppenPfad = true;       // the whole path, else the group on the top level
    int Textfeld = 1;              // the article text sent as the description
    int FFHersteller = 7;          // the free field of the manufacturer, 0 none
    qint32 Kategorie = 0;          // the category chosen in the tree
    const TCustomArtikel *FilterArtikel = nullptr;
};

// "%s Artikel neu im Shop eingetragen\r\n%s Artikel im Shop aktualisiert" and
// the like: a count with thousands separators.
QString ShopAnzahl(qint64 anzahl);

class TArtShopExport {
public:
    explicit TArtShopExport(TBaseShop &shop);

    std::function<void(const QString &zeile)> OnLog;
    // Before the first article (position 0) and after every article; the
    // window shows the progress and handles its events here.
    std::function<void(int position, int anzahl)> OnFortschritt;
    // Set from outside (the window's cancel button): the run stops before the
    // next article.
    bool Abgebrochen = false;

    int Neu = 0;
    int Aktualisiert = 0;
    int Fehler = 0;

    void Run(const TArtShopExportOptionen &optionen);

private:
    void ExportiereArtikel(TCustomArtikel &artikel, const TArtShopExportOptionen &optionen,
                           TShopGruppenKategorien *kategorien);
    void Log(const QString &zeile);
    void Zusammenfassung();
    QByteArray GruppenBild(qint64 gruppeLfdnr) const;

    TBaseShop &FShop;
};
