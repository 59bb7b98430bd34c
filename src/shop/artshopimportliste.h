#pragma once
// The import list of the shop exchange wizard: one row per article the shop
// sent, with its link to the master data, marked for the import or not.
//
//   const QList<TShopImportZeile> liste = ShopImportListe(shop.ArtikelList, slot, nurAktive);
//   ShopImportMarken(liste, TShopImportMarke::Verknuepfte);
//
// A tax key of one character gets a leading blank (" 7"), in the row and in
// the shop's article, as the program's tax keys are two characters wide.

#include "base/bcd.h"

#include <QList>
#include <QString>
#include <vector>

class TShopArtikelList;
struct TFieldDef;
class QVariant;

struct TShopImportZeile {
    int LFDNR = 0;       // position in the list, from 1
    QString MARK;        // "J" / "N"
    QString STAMMDATEN;  // "J" when an article of the master data is linked
    QString SHOPID;      // the shop's article key
    QString ARTIKELNR;
    QString BEZEICHNUNG;
    QString TEXT;        // with its HTML
    QString PLAINTEXT;   // without
    TBcd GEWICHT;
    TBcd PREIS;
    TBcd MENGE;
    QString STEUERSATZ;
    qint64 ARTIKELLFDNR = 0; // the linked article, 0 when none

    bool Markiert() const { return MARK == QLatin1String("J"); }
};

// The shop's description without the tags html, head, title, body, font, b,
// li and p, and with the common HTML entities decoded.
QString ShopPlainText(const QString &html);

// The rows of the shop's articles in list order; with nurAktive the
// articles of status 0 are left out (their positions stay counted).
QList<TShopImportZeile> ShopImportListe(TShopArtikelList &artikel, int slot, bool nurAktive);

enum class TShopImportMarke { Alle, Keine, Umkehren, Verknuepfte };
void ShopImportMarken(QList<TShopImportZeile> &liste, TShopImportMarke marke);

// The list as the grid shows it: the columns and one row of values per entry.
std::vector<TFieldDef> ShopImportFelder();
std::vector<QVariant> ShopImportWerte(const TShopImportZeile &zeile);
