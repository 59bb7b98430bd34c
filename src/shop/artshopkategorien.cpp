/*
 * Finds categories and manufacturers in the lists of the shop client and writes the missing ones
 * into the shop. Both go through ShopNeuesItem, which leaves an entry in the list only if the shop
 * returned a key, so a later search by name finds real entries. TShopGruppenKategorien loads the
 * article groups once in its constructor and maps a group either to one top-level category or to a
 * chain of nested ones.
 */
#include "shop/artshopkategorien.h"

#include "schema/boundstatement.h"
#include "shop/baseshop.h"

#include <QList>

namespace {

// Adds the item to the list, writes it and keeps it only when the shop gave it a key.
template <class TList, class TItem, class TWrite>
TItem *ShopNeuesItem(TList &liste, TWrite schreiben, const std::function<void(TItem &)> &fuellen)
{
    TItem *item = liste.Add();
    fuellen(*item);
    // Cleared after filling, so that a key above 0 can only come from the write.
    item->ID = 0;
    if (schreiben(*item) && item->ID > 0)
        return item;
    liste.Delete(liste.IndexOf(item));
    return nullptr;
}

} // namespace

// Failure empties the whole category list, not just the new entry, so call this only while the
// list is empty.
bool ShopHauptkategorieAnlegen(TBaseShop &shop)
{
    try {
        TShopKategorie *kategorie = shop.KategorieList.Add();
        kategorie->Name = QStringLiteral("Hauptkategorie");
        kategorie->ParentID = 0;
        if (shop.WriteNewKategorie(*kategorie) && kategorie->ID > 0)
            return true;
    } catch (...) {
        shop.KategorieList.Clear();
        throw;
    }
    shop.KategorieList.Clear();
    return false;
}

qint32 ShopHerstellerID(TBaseShop &shop, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return 0;
    if (const TShopHersteller *vorhanden = shop.HerstellerList.FindName(trimmed))
        return vorhanden->ID;
    const TShopHersteller *neu = ShopNeuesItem<TShopHerstellerList, TShopHersteller>(
        shop.HerstellerList, [&shop](TShopHersteller &h) { return shop.WriteNewHersteller(h); },
        [&trimmed](TShopHersteller &h) { h.Name = trimmed; });
    return neu ? neu->ID : 0;
}

// Returns positions in KategorieList, not keys; they no longer fit once an entry is deleted or the
// list is cleared.
QList<int> ShopKategorieKinder(const TBaseShop &shop, qint32 parentId)
{
    QList<int> kinder;
    for (int i = 0; i < shop.KategorieList.count(); ++i)
        if (shop.KategorieList.Get_Items(i)->ParentID == parentId)
            kinder << i;
    return kinder;
}

TShopGruppenKategorien::TShopGruppenKategorien(TBaseShop &shop, TZNDBProvider &provider, bool pfad)
    : FShop(shop), FPfad(pfad)
{
    TBoundStatement gruppen(provider, QStringLiteral("select LFDNR, GRUPPE, BEZEICHNUNG, VATERLFDNR, BILD from ARTGRUP"));
    for (const QList<QVariant> &zeile : gruppen.Rows()) {
        TGruppe gruppe;
        const QString bezeichnung = zeile.value(2).toString();
        gruppe.Name = bezeichnung.trimmed().isEmpty() ? zeile.value(1).toString() : bezeichnung;
        gruppe.Vater = zeile.value(3).toLongLong();
        gruppe.Bild = zeile.value(4).toByteArray();
        FGruppen.insert(zeile.value(0).toLongLong(), gruppe);
    }
}

qint32 TShopGruppenKategorien::Kategorie(qint64 gruppeLfdnr, const QString &artikelGruppe)
{
    return FPfad ? Pfad(gruppeLfdnr) : Oberste(gruppeLfdnr, artikelGruppe);
}

// An unknown group, or one with a blank name, falls back on the group name of the article; the
// unknown one is written without a picture.
qint32 TShopGruppenKategorien::Oberste(qint64 gruppeLfdnr, const QString &artikelGruppe)
{
    const auto gruppe = FGruppen.constFind(gruppeLfdnr);
    const bool gefunden = gruppe != FGruppen.constEnd();
    QString name = gefunden ? gruppe->Name : QString();
    if (name.trimmed().isEmpty())
        name = artikelGruppe;
    return Finde(name, 0, gefunden ? &*gruppe : nullptr);
}

qint32 TShopGruppenKategorien::Pfad(qint64 gruppeLfdnr)
{
    // From the group up to the top (a cycle ends where it closes), then down again.
    QList<const TGruppe *> pfad;
    // Group 7 with parent 3, itself without a parent, gives the path 3, 7. The pointers stay valid
    // because FGruppen is not changed after the constructor.
    for (qint64 lfdnr = gruppeLfdnr; lfdnr != 0;) {
        const auto gruppe = FGruppen.constFind(lfdnr);
        if (gruppe == FGruppen.constEnd() || pfad.contains(&*gruppe))
            break;
        pfad.prepend(&*gruppe);
        lfdnr = gruppe->Vater;
    }
    qint32 parent = 0;
    for (const TGruppe *gruppe : pfad) {
        parent = Finde(gruppe->Name, parent, gruppe);
        // Without a key for this level the next one would have no parent to hang on, so the
        // article gets no category. An unknown group has an empty path and also ends with 0.
        if (parent <= 0)
            return 0;
    }
    return parent;
}

qint32 TShopGruppenKategorien::Finde(const QString &name, qint32 parentId, const TGruppe *gruppe)
{
    if (const TShopKategorie *vorhanden = FShop.KategorieList.FindName(name, parentId))
        return vorhanden->ID;
    const TShopKategorie *neu = ShopNeuesItem<TShopKategorieList, TShopKategorie>(
        FShop.KategorieList, [this](TShopKategorie &k) { return FShop.WriteNewKategorie(k); },
        [&](TShopKategorie &k) {
            k.Name = name;
            k.ParentID = parentId;
            if (gruppe)
                k.ImageFromString(gruppe->Bild);
        });
    return neu ? neu->ID : 0;
}
