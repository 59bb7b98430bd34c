#pragma once
// The shop's categories and manufacturers as the article export needs them:
// found by name in the lists the shop sent, or written into the shop when
// missing (and then kept in the list, so that the next article finds them).
//
//   TShopGruppenKategorien kategorien(shop, provider, true);   // whole group path
//   artikel.KategorieID = kategorien.Kategorie(gruppeLfdnr, gruppeName);
//   artikel.HerstellerID = ShopHerstellerID(shop, freifeld);
//
// Groups come from ARTGRUP, read once: name (BEZEICHNUNG, or GRUPPE when
// that is blank), parent (VATERLFDNR) and picture (BILD).

#include <QByteArray>
#include <QHash>
#include <QString>

class TBaseShop;
class TZNDBProvider;

// A shop with no category gets "Hauptkategorie" on the top level; false
// when writing it failed (the list is empty again).
bool ShopHauptkategorieAnlegen(TBaseShop &shop);

// The manufacturer of that name (trimmed; case ignored), written into the
// shop when missing; 0 for a blank name or a write that failed.
qint32 ShopHerstellerID(TBaseShop &shop, const QString &name);

// The categories of the shop's tree below a parent, in list order (the
// indices into the shop's category list).
QList<int> ShopKategorieKinder(const TBaseShop &shop, qint32 parentId);

class TShopGruppenKategorien {
public:
    // pfad: the whole group path ("B"); else the group on the top level ("H").
    TShopGruppenKategorien(TBaseShop &shop, TZNDBProvider &provider, bool pfad);

    // The category of an article of the group (0: none found or written).
    qint32 Kategorie(qint64 gruppeLfdnr, const QString &artikelGruppe);

private:
    struct TGruppe {
        QString Name;
        qint64 Vater = 0;
        QByteArray Bild;
    };
    qint32 Oberste(qint64 gruppeLfdnr, const QString &artikelGruppe);
    qint32 Pfad(qint64 gruppeLfdnr);
    // The category of the name below the parent, written when missing.
    qint32 Finde(const QString &name, qint32 parentId, const TGruppe *gruppe);

    TBaseShop &FShop;
    bool FPfad;
    QHash<qint64, TGruppe> FGruppen;
};
