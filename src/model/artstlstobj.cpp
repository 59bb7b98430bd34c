/*
 * Works out purchase value, sales value, weight and profit for each part-list line from the joined
 * component article, and adds the lines up on request. cbCalcFields fills the line values;
 * BerechneSumme walks the rows and lets AddLine read those calculated fields, so the totals are
 * built from rounded line values. The rows are chosen by two filter items or by a link to a main
 * article.
 */
#include "model/artstlstobj.h"

#include "base/znbcd.h"
#include "db/vavoraror.h"
#include "model/artikelobj.h"
#include "model/preisgruppe.h"

#include <QScopeGuard>

void TCustomArtstlst::InitOnce()
{
    TBaseArtstlst::InitOnce();
    FFltArtikelLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("ARTIKELLFDNR"));
    FFltOArtikelLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("OARTIKELLFDNR"));
}

void TCustomArtstlst::Init()
{
    TBaseArtstlst::Init();
    OrderBy({FFldSORTIERUNG, FFldARTARTIKELNR}, false, QStringLiteral("ISO8859_1"));
    FLinkArtikel = nullptr;
}

void TCustomArtstlst::Set_FltOArtikelLfdnr(qint64 lfdnr) { FFltOArtikelLfdnr->Set_Value(lfdnr); }
void TCustomArtstlst::Set_FltArtikelLfdnr(qint64 lfdnr) { FFltArtikelLfdnr->Set_Value(lfdnr); }

void TCustomArtstlst::Set_LinkArtikel(const TCustomArtikel *artikel)
{
    // The master is not owned and has to outlive the link, since PrepareParameter reads its LFDNR
    // through this pointer.
    FLinkArtikel = artikel;
    MustGenQuery();
}

void TCustomArtstlst::PrepareFilterListe()
{
    TBaseArtstlst::PrepareFilterListe();
    // PrepareParameter tests the same pointer, so the parameter is set exactly when this condition
    // has put it into the select.
    if (FLinkArtikel)
        QuerySlave().AddFilter(MainTable(), QStringLiteral("OARTIKELLFDNR"), QStringLiteral("LINKOARTIKELLFDNR"));
}

void TCustomArtstlst::PrepareParameter(TParams &params)
{
    TBaseArtstlst::PrepareParameter(params);
    if (FLinkArtikel)
        params.ParamByName(QStringLiteral("LINKOARTIKELLFDNR")).SetAsInteger(FLinkArtikel->Get_LFDNR());
}

// ---- line values and totals ------------------------------------------------------------------

void TCustomArtstlst::cbCalcFields()
{
    TBaseArtstlst::cbCalcFields();
    // A price unit of 0 counts as 1, which keeps the divisions below from dividing by zero.
    TBcd preiseinheit = Get_BCD_ARTPREISEINHEIT();
    if (IsZero(preiseinheit))
        preiseinheit = TBcd(1);
    const TBcd menge = Get_BCD_MENGE();
    // 250 pieces at 12.00 per 100 give 250 * 12.00 / 100 = 30.00.
    Set_BCD_clcSUMEKPREIS(MyRoundPreis(menge * Get_BCD_ARTEKPREIS() / preiseinheit));
    Set_BCD_clcSUMVKPREIS(MyRoundPreis(menge * Get_BCD_ARTVK1() / preiseinheit));
    Set_BCD_clcSUMGEWICHT(MyRoundMenge(menge * Get_BCD_ARTGEWICHT() / preiseinheit));
    Set_BCD_clcSUMERTRAG(MyRoundPreis(Get_BCD_clcSUMVKPREIS() - Get_BCD_clcSUMEKPREIS()));
}

void TCustomArtstlst::AddLine()
{
    GesamtMenge = MyRoundMenge(GesamtMenge + Get_BCD_MENGE());
    GesamtEK = MyRoundPreis(GesamtEK + Get_BCD_clcSUMEKPREIS());
    GesamtVK = MyRoundPreis(GesamtVK + Get_BCD_clcSUMVKPREIS());
    GesamtGewicht = MyRoundMenge(GesamtGewicht + Get_BCD_clcSUMGEWICHT());
}

void TCustomArtstlst::BerechneSumme()
{
    // Cleared before the test for rows, so an empty list leaves 0 in the totals.
    GesamtErtrag = GesamtMenge = GesamtEK = GesamtVK = GesamtGewicht = GesamtErtragProzent = TBcd();
    if (!ExistsDS())
        return;
    const qint64 current = Get_LFDNR();
    DisableControls();
    {
        // Also after an error in the walk (a pending edit that cannot be
        // posted): the caller hears of that one, not of a second.
        const auto restore = qScopeGuard([this, current] {
            // The guard also runs while an exception is unwinding; a second one escaping from here
            // would end the program.
            try {
                FindLfdnr(current);
            } catch (const std::exception &e) {
                DGS().LogException(e, QStringLiteral("BerechneSumme: Zeile nicht wieder erreicht."));
            }
            EnableControls();
        });
        for (First(); !Eof(); Next())
            AddLine();
    }
    GesamtErtrag = GesamtVK - GesamtEK;
    // The percentage is based on the purchase value: 40 in and 50 out is a profit of 10, so 25.
    // Without a purchase value it stays 0.
    if (!IsZero(GesamtEK) && !IsZero(GesamtErtrag))
        GesamtErtragProzent = GesamtErtrag / GesamtEK * TBcd(100);
}

TBcd TCustomArtstlst::BCD_GetVKvonPreisgruppe(int preisgruppe) const
{
    switch (preisgruppe) {
    case 2: return Get_BCD_ARTVK2();
    case 3: return Get_BCD_ARTVK3();
    case 4: return Get_BCD_ARTVK4();
    case 5: return Get_BCD_ARTVK5();
    case 6: return Get_BCD_ARTVK6();
    case 7: return Get_BCD_ARTVK7();
    case 8: return Get_BCD_ARTVK8();
    default: return Get_BCD_ARTVK1();
    }
}

int TCustomArtstlst::GetPreisgruppefuerMenge(const TBcd &menge) const
{
    return PreisgruppeFuerMenge({Get_BCD_ARTVK2ABMENGE(), Get_BCD_ARTVK3ABMENGE(), Get_BCD_ARTVK4ABMENGE(),
                                 Get_BCD_ARTVK5ABMENGE(), Get_BCD_ARTVK6ABMENGE(), Get_BCD_ARTVK7ABMENGE(),
                                 Get_BCD_ARTVK8ABMENGE()},
                                menge);
}
