#include "model/artpreiscalc.h"

#include "base/decimalplaces.h"
#include "base/exceptionname.h"
#include "base/format.h"
#include "base/zdintlist.h"
#include "base/znbcd.h"
#include "model/artikelobj.h"
#include "model/artstlstobj.h"
#include "model/qartikelobj.h"
#include "model/btobj_articles.h"

#include <QSet>
#include <algorithm>
#include <vector>

// ---- arithmetic ------------------------------------------------------------------------------------

TBcd ArtPreisRunden(const TBcd &wert, TArtPreisRundung rundung)
{
    switch (rundung) {
    case TArtPreisRundung::Zehner: return MyRound(wert, 1);
    case TArtPreisRundung::VolleBetraege: return MyRound(wert, 0);
    case TArtPreisRundung::Zehnerbetraege: return MyRound(wert, -1);
    case TArtPreisRundung::Keine: break;
    }
    return MyRound(wert, DecimalPlaces().DezStPreis);
}

std::optional<TBcd> ArtPreisEingabe(const QString &text)
{
    TBcd wert;
    if (!TryStrToBcd(text.trimmed(), wert))
        return std::nullopt;
    return wert;
}

TArtPreisGlobal TArtPreisGlobal::Bereinigt() const
{
    TArtPreisGlobal ergebnis = *this;
    const bool ekAenderung = EKProzent || EKBetrag;
    bool plus = false;
    for (bool &faktor : ergebnis.PlusFaktor) {
        faktor = faktor && ekAenderung;
        plus = plus || faktor;
    }
    if (plus)
        for (TArtPreisVKAenderung &vk : ergebnis.VK)
            vk.Prozent = vk.Betrag = std::nullopt;
    return ergebnis;
}

namespace {

TBcd ArtPreisMitProzent(const TBcd &basis, const TBcd &prozent)
{
    return basis + basis * prozent / TBcd(100);
}

void ArtPreisEKRechnen(TCustomQArtikel &artikel, const TArtPreisGlobal &e)
{
    const TBcd ekVorher = artikel.Get_BCD_EKPREIS();
    if (e.EKProzent)
        artikel.EKPreisChangeValue(ArtPreisRunden(ArtPreisMitProzent(artikel.Get_BCD_EKPREIS(), *e.EKProzent), e.Rundung));
    if (e.EKBetrag)
        artikel.EKPreisChangeValue(ArtPreisRunden(artikel.Get_BCD_EKPREIS() + *e.EKBetrag, e.Rundung));
    if (ekVorher.IsZero())
        return;
    const TBcd ek = artikel.Get_BCD_EKPREIS();
    for (int n = 1; n <= 4; ++n) {
        const TBcd vk = artikel.Get_BCD_VK(n);
        if (!e.PlusFaktor[size_t(n - 1)] || vk.IsZero())
            continue;
        // The surcharge over the old purchase price, kept over the new one.
        const TBcd aufschlag = (vk / ekVorher * TBcd(100) - TBcd(100)) / TBcd(100);
        artikel.Set_BCD_VK(n, ArtPreisRunden(ek + ek * aufschlag, e.Rundung));
    }
}

void ArtPreisVKRechnen(TCustomQArtikel &artikel, const TArtPreisGlobal &e)
{
    for (int n = 1; n <= 4; ++n) {
        const TArtPreisVKAenderung &vk = e.VK[size_t(n - 1)];
        if (!vk.Prozent && !vk.Betrag)
            continue;
        const TBcd basis = vk.Basis == 0 ? artikel.Get_BCD_EKPREIS() : artikel.Get_BCD_VK(vk.Basis);
        // Both from the same base: the amount's result is the one that stays.
        if (vk.Prozent)
            artikel.Set_BCD_VK(n, ArtPreisRunden(ArtPreisMitProzent(basis, *vk.Prozent), e.Rundung));
        if (vk.Betrag)
            artikel.Set_BCD_VK(n, ArtPreisRunden(basis + *vk.Betrag, e.Rundung));
    }
}

bool EKAusStueckliste(const TCustomQArtikel &artikel)
{
    return artikel.Get_STUECKLISTE() && artikel.Get_STUECKLISTEEKUEBERN();
}

bool VK1AusStueckliste(const TCustomQArtikel &artikel)
{
    return artikel.Get_STUECKLISTE() && artikel.Get_STUECKLISTEVKUEBERN();
}

// A main article whose purchase price or VK1 is its part list's total takes
// the new total from its components' changes: changed here as well, it would
// be changed twice (or would stray from its part list).
TArtPreisGlobal OhneStuecklistenpreise(const TCustomQArtikel &artikel, TArtPreisGlobal e)
{
    if (EKAusStueckliste(artikel)) {
        e.EKProzent = e.EKBetrag = std::nullopt;
        e.PlusFaktor.fill(false);
    }
    if (VK1AusStueckliste(artikel))
        e.VK[0] = TArtPreisVKAenderung();
    return e;
}

} // namespace

void ArtPreisGlobalRechnen(TCustomQArtikel &artikel, const TArtPreisGlobal &eingaben)
{
    const TArtPreisGlobal e = OhneStuecklistenpreise(artikel, eingaben.Bereinigt());
    if (e.EKProzent || e.EKBetrag)
        ArtPreisEKRechnen(artikel, e);
    ArtPreisVKRechnen(artikel, e);
}

void ArtPreisSteuerRechnen(TCustomQArtikel &artikel, TArtPreisSteuer modus, const TBcd &steuerProz)
{
    // Net and gross of a VK1 from the part list follow its components.
    if (VK1AusStueckliste(artikel))
        return;
    const TBcd faktor = TBcd(1) + steuerProz / TBcd(100);
    if (modus == TArtPreisSteuer::NettoNeu)
        artikel.VK1ChangeValue(MyRoundPreis(artikel.Get_BCD_VK1BRUTTO() / faktor), false);
    else
        artikel.VK1BruttoChangeValue(MyRoundPreis(artikel.Get_BCD_VK1() * faktor), false);
}

// ---- the run ---------------------------------------------------------------------------------------

namespace {

// The record numbers of the filter (all articles without one), in its order,
// as they are when the run begins.
std::vector<qint64> ArtPreisLaufListe(const TZNDBObject *filterVon)
{
    TZNObjHandle<TArtikel> liste = TArtikel::GetObjHandle();
    liste->InitFilter();
    if (filterVon) {
        liste->CopyFilter(*filterVon);
        // The window's page is no part of the choice.
        liste->Set_FltMaxRows(0);
        liste->Set_FltStartRow(0);
    }
    TzdIntegerList lfdnrs;
    liste->GetLfdnrList(lfdnrs);
    return {lfdnrs.Items().begin(), lfdnrs.Items().end()};
}

QSet<qint64> ArtPreisKomponenten()
{
    TZNObjHandle<TArtstlst> zeilen = TArtstlst::GetObjHandle();
    TzdIntegerList lfdnrs;
    zeilen->GetLfdnrList(lfdnrs, QStringLiteral("ARTIKELLFDNR"));
    return {lfdnrs.Items().begin(), lfdnrs.Items().end()};
}

bool ArtPreisGeeignet(const TCustomQArtikel &artikel, const QString &steuerkuerzel)
{
    const QString nummer = artikel.Get_ARTIKELNR().trimmed();
    if (nummer.isEmpty() || nummer == QLatin1String("0"))
        return false;
    return steuerkuerzel.isEmpty() || artikel.Get_STEUERSATZ().trimmed() == steuerkuerzel;
}

class TArtPreisLauf {
public:
    TArtPreisLauf(const TArtPreisLaufAuftrag &auftrag, const TArtPreisLaufHooks &hooks)
        : FAuftrag(auftrag), FHooks(hooks), FArtikel(TQArtikel::GetObjHandle())
    {
        FArtikel->AutoLock = FArtikel->AutoRefresh = FArtikel->AutoTransaction = true;
        // A new purchase price stores the old one and leaves the sales prices to the run.
        FArtikel->VKNeuberechnen = 2;
        // A page is read by its record numbers and walked in the list's order: an order in the
        // select would let the engine walk the whole number index for every page.
        FArtikel->QuerySlave().OrderByText.clear();
        FArtikel->MustGenQuery();
    }

    int Ausfuehren()
    {
        const std::vector<qint64> liste = ArtPreisLaufListe(FAuftrag.FilterVon);
        FKomponenten = ArtPreisKomponenten();
        if (FHooks.Beginn)
            FHooks.Beginn(int(liste.size()) / ArtPreisSeitengroesse + 1);
        for (size_t start = 0; start < liste.size() && !FAbbruch; start += ArtPreisSeitengroesse) {
            if (FHooks.Seite && !FHooks.Seite())
                break;
            const auto ende = liste.begin() + qint64(std::min(liste.size(), start + ArtPreisSeitengroesse));
            Seite({liste.begin() + qint64(start), ende});
        }
        FArtikel->Close();
        return FGeaendert;
    }

private:
    void Seite(const std::vector<qint64> &lfdnrs)
    {
        FArtikel->InitFilter();
        FArtikel->Set_FltLfdnrListe(lfdnrs);
        FArtikel->Open();
        for (const qint64 lfdnr : lfdnrs) {
            // An article deleted since the list was read is passed over.
            if (FAbbruch || !FArtikel->FindLfdnr(lfdnr))
                continue;
            if (ArtPreisGeeignet(*FArtikel, FAuftrag.Steuerkuerzel) && Bestaetigt())
                Rechnen();
        }
    }

    bool Bestaetigt()
    {
        if (!FHooks.Frage)
            return true;
        switch (FHooks.Frage(*FArtikel)) {
        case TArtPreisAntwort::Ja: return true;
        case TArtPreisAntwort::Nein:
            if (FHooks.Abgelehnt)
                FHooks.Abgelehnt(FArtikel->Get_LFDNR());
            return false;
        case TArtPreisAntwort::Abbrechen: break;
        }
        FAbbruch = true;
        return false;
    }

    void Rechnen()
    {
        try {
            FArtikel->Edit();
            FAuftrag.Rechnen(*FArtikel);
            // An article in no part list has no main article whose totals follow it.
            if (!FKomponenten.contains(FArtikel->Get_LFDNR()))
                FArtikel->HauptartikelAktualisieren = false;
            FArtikel->Post();
            ++FGeaendert;
        } catch (const std::exception &e) {
            if (FArtikel->State() != TDataSetState::dsBrowse)
                FArtikel->Cancel();
            if (FHooks.Fehler)
                FHooks.Fehler(Format(QStringLiteral("Fehler bei Berechnung von Artikel \"%s\":\r\n%s.%s\r\n"),
                                     {FArtikel->Get_ARTIKELNR().trimmed(), ExceptionClassName(e), ExceptionText(e)}));
        }
    }

    const TArtPreisLaufAuftrag &FAuftrag;
    const TArtPreisLaufHooks &FHooks;
    TZNObjHandle<TQArtikel> FArtikel;
    // The articles that are components of a part list.
    QSet<qint64> FKomponenten;
    int FGeaendert = 0;
    bool FAbbruch = false;
};

} // namespace

int ArtPreisCalcLauf(const TArtPreisLaufAuftrag &auftrag, const TArtPreisLaufHooks &hooks)
{
    return TArtPreisLauf(auftrag, hooks).Ausfuehren();
}
