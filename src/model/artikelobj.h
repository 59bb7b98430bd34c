#pragma once
// The article object on znqArtikel (ARTIKEL with the last purchase order,
// the article group, the store, the main supplier, the customer group and
// the user's mark): the lists of the article window, the shop and the
// prints. The price, numbering, template, main-article and delete rules are
// those of every article row (artikelregeln.h).
//
//   TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
//   artikel->VKNeuberechnen = 1;              // before any purchase-price change
//   artikel->Set_FltArtikelnr(QStringLiteral("  a12 "));   // finds "A12"
//   artikel->Open();
//
// Init sorts by ARTIKELNR and binds the mark join to the logged-in user.

#include "model/adressenobj.h"
#include "model/artikelregeln.h"
#include "model/btobjmodell_articles.h"

class TCustomArtikel : public TArtikelRegeln<TBaseArtikel> {
public:
    using TArtikelRegeln::TArtikelRegeln;

    // The name of the article group (ARTGRUP.GRUPPE), in capitals.
    void Set_FltGruppe(const QString &value);
    void Set_FltGruppeLfdnr(qint64 value);
    void Set_FltLieferantLfdnr(qint64 value);
    // 0 any, 1 "J", 2 "N".
    void Set_FltShopArtikel(int value);
    void Set_FltShopID(const QString &value);
    // Only articles that have a row of stock per store.
    void Set_FltInLagerBestand(bool value);
    bool Get_FltInLagerBestand() const { return FFltInLagerBestand; }
    // Only the articles of the supplier that is the master's current row at
    // each Open (its LFDNR is all that is read). None removes the link.
    void Set_LinkLieferant(const TCustomLieferant *lieferant);

    // VK1 (with its gross price) or VK2 ... VK4 from the purchase price and a surcharge in percent.
    void clcPlusChangeValue(const TBcd &aufschlag);
    void clcPlus2ChangeValue(const TBcd &aufschlag) { PlusChangeValue(2, aufschlag); }
    void clcPlus3ChangeValue(const TBcd &aufschlag) { PlusChangeValue(3, aufschlag); }
    void clcPlus4ChangeValue(const TBcd &aufschlag) { PlusChangeValue(4, aufschlag); }

    // FREIFELD1 ... FREIFELD7; another number reads empty and writes nothing.
    QString Get_Freifeld(int nummer) const;
    void Set_Freifeld(int nummer, const QString &text);
    // TEXT2 ... TEXT4 for 2 to 4, TEXT for every other number.
    QString Get_TextFrom(int nummer) const;
    void Set_TextFrom(int nummer, const QString &text);

    void Init() override;
    void InitFilter() override;
    // Raises EFilterCopyMismatch for a source that is no article object.
    void CopyFilter(const TZNDBObject &source) override;

protected:
    void InitOnce() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    void PlusChangeValue(int gruppe, const TBcd &aufschlag);
    TField *FreifeldField(int nummer) const;

    TZNQueryFilterStringItem *FFltGruppe = nullptr;
    TZNQueryFilterIntItem *FFltGruppeLfdnr = nullptr;
    TZNQueryFilterIntItem *FFltLieferantLfdnr = nullptr;
    TZNQueryFilterBoolItem *FFltShopArtikel = nullptr;
    TZNQueryFilterStringItem *FFltShopID = nullptr;
    bool FFltInLagerBestand = false;
    const TCustomLieferant *FLinkLieferant = nullptr;
};
