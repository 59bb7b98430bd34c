#pragma once
// The rules of an article row, shared by both table objects on ARTIKEL: the
// article object TCustomArtikel (lists, with joins) and the article query
// object TCustomQArtikel (single-table reads of business code). TBase is the
// generated class of either; the rules use only accessors both have.
//
// What the rules keep:
//   - defaults of a new article, the surcharges clcPLUS ... clcPLUS8 of the
//     sales prices over the purchase price and the available quantity;
//   - price changes: a new purchase price recalculates the sales prices from
//     their surcharges (VKNeuberechnen 1) or leaves them (2); net and gross
//     price of group 1 follow each other at the tax percentage of the row's
//     key (DefaultStSatz); every formula rounds once, with MyRoundPreis;
//   - the moving average purchase price, the price group of a quantity;
//   - numbering: new article numbers from GEN_ARTNR, right-aligned, a taken
//     number answered by the next one (bounded);
//   - the template article (number "0") copied into a new row;
//   - after a write that changed purchase price, VK1 or weight: the main
//     articles whose part lists contain the article take the part lists' new
//     totals where their flags ask for it, climbing through nested part lists
//     and stopping at an article already on the way up (a cycle);
//   - deletion: the prices and weight are zeroed and written before the row
//     goes.
// A write and the main-article updates it causes, and the zeroing write with
// the delete, are each one transaction (objecttransaction.h).
//
// All operations work on the current row and expect it to be in edit or
// insert state when they write; none posts it unless said so.

#include "base/bcd.h"
#include "db/params.h"

#include <QDateTime>
#include <QString>
#include <vector>

class TField;
class TSQLGenerator;
class TZNQueryFilterBoolItem;
class TZNQueryFilterStringItem;

template <class TBase>
class TArtikelRegeln : public TBase {
public:
    using TBase::TBase;

    // How many numbers of the range WriteUniqueArtikelnr tries before it gives up.
    static constexpr int MaxArtikelnrVersuche = 100;

    // What a new purchase price does to the sales prices: 0 not set (after
    // every Init; a purchase-price change then raises), 1 recalculate them,
    // 2 keep them. The caller sets it after taking the object.
    int VKNeuberechnen = 0;
    // Purchase price, VK1 or weight changed since the last write of the row.
    bool HauptartikelAktualisieren = false;
    // The range of InsertWithArtikelnr (ArtnrGenerator(), set by Init).
    TSQLGenerator *Artnrgenerator = nullptr;

    // ---- search items (the empty text removes a condition) ----------------------------------
    // The number, trimmed and in capitals, against the search column SUCHARTIKELNR.
    void Set_FltArtikelnr(const QString &value);
    void Set_FltBezeichnung(const QString &value);
    void Set_FltEAN(const QString &value);
    // 0 any, 1 "J", 2 "N".
    void Set_FltBestandFuehren(int value);
    void Set_FltFreifeld1(const QString &value);
    // Only the articles with these record numbers (a page of a list read
    // before); an empty list removes the condition.
    void Set_FltLfdnrListe(const std::vector<qint64> &lfdnrs);

    // ---- prices -------------------------------------------------------------------------------
    // Raises EAssertionFailed "VKNeuberechnen nicht gesetzt" in mode 0 before
    // anything is written.
    void EKPreisChangeValue(const TBcd &ekPreis);
    void VK1ChangeValue(const TBcd &vk1, bool bruttoNeu);
    void VK1BruttoChangeValue(const TBcd &brutto, bool nettoNeu);
    // Group 2 to 8; zero stores NULL.
    void VKChangeValue(int gruppe, const TBcd &vk);
    void VK2ChangeValue(const TBcd &vk) { VKChangeValue(2, vk); }
    void VK3ChangeValue(const TBcd &vk) { VKChangeValue(3, vk); }
    void VK4ChangeValue(const TBcd &vk) { VKChangeValue(4, vk); }
    void VK5ChangeValue(const TBcd &vk) { VKChangeValue(5, vk); }
    void VK6ChangeValue(const TBcd &vk) { VKChangeValue(6, vk); }
    void VK7ChangeValue(const TBcd &vk) { VKChangeValue(7, vk); }
    void VK8ChangeValue(const TBcd &vk) { VKChangeValue(8, vk); }
    void SteuersatzChangeValue(const QString &steuersatz);
    void GewichtChangeValue(const TBcd &gewicht);
    // A commission other than zero makes commission possible.
    void ProvisionChangeValue(const TBcd &provision);
    // VK2 ... VK8 for groups 2 to 8, VK1 for every other number.
    TBcd Get_BCD_VK(int gruppe) const;
    // VK2ChangeValue ... VK8ChangeValue, or VK1ChangeValue with the gross price.
    void Set_BCD_VK(int gruppe, const TBcd &vk);
    // The gross price of a net price at the row's tax key; the price itself
    // with an empty key.
    TBcd BruttoVon(const TBcd &netto) const;
    TBcd NettoVon(const TBcd &brutto) const;

    int GetPreisgruppefuerMenge(const TBcd &menge) const;
    // A receipt of menge at preis (before BESTAND is raised by it).
    void CalcEKMittel(const TBcd &menge, const TBcd &preis);

    // ---- calculated fields ---------------------------------------------------------------------
    virtual void CalcPlus();

    // ---- new articles ---------------------------------------------------------------------------
    // Insert, the template copied when asked, then WriteUniqueArtikelnr.
    void InsertWithArtikelnr(bool vorlageKopieren);
    // The next free number of the range, written; the row is in edit state
    // afterwards. Raises ENoFreeArticleNumber after MaxArtikelnrVersuche taken
    // numbers; other errors pass with the row still unwritten.
    void WriteUniqueArtikelnr();
    // Copies the article numbered "0" into the row; its LFDNR, 0 without one.
    virtual qint64 CopyNumberZero();
    // The source's row, except LFDNR, ARTIKELNR, ANGELEGTAM and ANGELEGTVON.
    void SmallAssign(const TArtikelRegeln &source);
    // A copy starts without the history of the article it was made from:
    // stock, reserved, ordered, turnover, last sale, stock date, last
    // purchase order, EAN code and shop id are cleared.
    void ResetMovementFigures();

    // The main articles whose part lists contain this article take their
    // part lists' totals (runs after each write).
    void UpdateHauptartikel();

    // ---- writing ----------------------------------------------------------------------------------
    void Post() override;
    void Delete() override;
    void Init() override;
    void InitFilter() override;
    void EnableSingleDS() override;

protected:
    void InitOnce() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;
    void cbOnNewRecord() override;
    void cbCalcFields() override;
    void DoAfterDBWrite() override;

    TBcd SteuerProz() const;
    TBcd VK(int gruppe) const;
    void SetVK(int gruppe, const TBcd &vk);
    TBcd Plus(int gruppe) const;
    TField *PlusField(int gruppe) const;

    TZNQueryFilterStringItem *FFltArtikelnr = nullptr;
    TZNQueryFilterBoolItem *FFltBestandFuehren = nullptr;
    TZNQueryFilterStringItem *FFltBezeichnung = nullptr;
    TZNQueryFilterStringItem *FFltEAN = nullptr;
    TZNQueryFilterStringItem *FFltFreifeld1 = nullptr;
    std::vector<qint64> FFltLfdnrListe;

private:
    void UpdateOneHauptartikel(qint64 hauptartikel);
};
