#pragma once
// The lines of part lists (ARTSTLST with the component article, its store
// and its supplier joined): which component, and how many of it, one main
// article is made of. Each line shows its purchase value, sales value,
// weight and profit (clcSUM...: quantity times the component's price or
// weight, divided by its price unit); BerechneSumme adds up the lines the
// object holds, one level deep.
//
//   TZNObjHandle<TArtstlst> stueckliste = TArtstlst::GetObjHandle();
//   stueckliste->Set_FltOArtikelLfdnr(hauptartikel);
//   stueckliste->Open();
//   stueckliste->BerechneSumme();             // GesamtEK, GesamtVK, GesamtGewicht ...
//
// Init sorts by the sort key (text: "1", "10", "2") and the component's number.

#include "model/btobjmodell_articles.h"

class TCustomArtikel;

class TCustomArtstlst : public TBaseArtstlst {
public:
    using TBaseArtstlst::TBaseArtstlst;

    // Totals of the last BerechneSumme.
    TBcd GesamtErtrag, GesamtMenge, GesamtEK, GesamtVK, GesamtGewicht, GesamtErtragProzent;

    // The part list of one main article; 0 removes the condition.
    void Set_FltOArtikelLfdnr(qint64 lfdnr);
    // The lines in which one article is a component; 0 removes the condition.
    void Set_FltArtikelLfdnr(qint64 lfdnr);
    // The part list of the master's current row at each Open. None removes it.
    void Set_LinkArtikel(const TCustomArtikel *artikel);

    // Sums the lines from first to last; the current row is current again afterwards.
    void BerechneSumme();
    // The component's VK2 ... VK8 for groups 2 to 8, VK1 for every other number.
    TBcd BCD_GetVKvonPreisgruppe(int preisgruppe) const;
    int GetPreisgruppefuerMenge(const TBcd &menge) const;

    void Init() override;

protected:
    void InitOnce() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;
    void cbCalcFields() override;

private:
    void AddLine();

    TZNQueryFilterIntItem *FFltArtikelLfdnr = nullptr;
    TZNQueryFilterIntItem *FFltOArtikelLfdnr = nullptr;
    const TCustomArtikel *FLinkArtikel = nullptr;
};
