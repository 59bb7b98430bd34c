#pragma once
// The article import of the shop exchange wizard, without its window: the
// marked rows of the import list become articles of the master data, or
// update the articles they are linked to, and every written article is
// linked to its shop article (SHOPID: slot digit and shop key).
//
//   TArtShopImport lauf(shop);
//   lauf.OnLog = [&](const QString &zeile) { log << zeile; };
//   lauf.Run(liste, optionen);
//
// A new article starts from the template article "0", in the main store
// when the template names none, numbered as the shop numbers it (digits
// right-aligned) with a counter added while that number is taken, or from
// the number range when the shop has no number. Only what the shop's answer
// carried is taken over: a text, free field or EAN the shop's script does
// not send keeps the article's value (the prices 2 to 4 too). An article
// that fails is logged and counted, its edit dropped and a new one it had
// begun removed again; the run goes on. A text longer than its column is
// cut to it, with a warning after the article's line. The summary ends every
// run.

#include "shop/artshopimportliste.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TBaseShop;
class TCustomArtikel;
class TShopArtikel;

struct TArtShopImportOptionen {
    int Slot = 1;
    bool Ueberschreiben = false; // linked articles are updated, else kept
    bool Brutto = true;          // the shop's prices are gross
    bool NeuMitMenge = true;     // a new article takes the shop's quantity
    bool MitBildern = true;
    bool ShopArtikelSetzen = true;
    bool BezText = true;         // an empty description becomes the article's description line
    int Textfeld = 2;            // gets the description with its HTML (0 none)
    int PlainTextfeld = 1;       // gets it without (0 none)
    int FFHersteller = 7;        // free fields (0 none) of manufacturer name and key,
    int FFHerstellerID = 0;      // picture file and category name
    int FFBildDatei = 0;
    int FFKategorie = 0;
};

class TArtShopImport {
public:
    explicit TArtShopImport(TBaseShop &shop);

    std::function<void(const QString &zeile)> OnLog;
    std::function<void(int position, int anzahl)> OnFortschritt;
    bool Abgebrochen = false;

    int Importiert = 0;
    int Aktualisiert = 0;
    int Fehler = 0;

    void Run(const QList<TShopImportZeile> &liste, const TArtShopImportOptionen &optionen);

private:
    void Zeile(TCustomArtikel &artikel, const TShopImportZeile &zeile, const TArtShopImportOptionen &o);
    void NeuerArtikel(TCustomArtikel &artikel, const TShopArtikel &shop);
    void Schreibe(TCustomArtikel &artikel, const TShopArtikel &shop, bool neu, const TArtShopImportOptionen &o);
    void Freifelder(TCustomArtikel &artikel, const TShopArtikel &shop, const TArtShopImportOptionen &o);
    void Eroeffnungsbestand(TCustomArtikel &artikel, const TBcd &menge);
    void VerwerfeNeuenArtikel(TCustomArtikel &artikel, qint64 lfdnr);
    void Log(const QString &zeile);
    void Zusammenfassung();

    TBaseShop &FShop;
    QStringList FGekuerzt; // the texts of the current article cut to their columns
};
