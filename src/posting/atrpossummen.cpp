// The document totals over the priced lines, and the subtotal lines.

#include "posting/atrpostree.h"

#include "base/decimalplaces.h"
#include "base/znbcd.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "posting/atrposfelder.h"
#include "schema/btglobalsmod.h"

#include <QHash>
#include <vector>

namespace {

const TBcd kSummenHundert(100);

// What one line adds.
struct TSummenZeile {
    QString Steuersatz;
    TBcd GPreis, GPreisNetto, Menge, EPreis, Preiseinheit, Rabatt, EKPreis, Ertrag, Provisionsbetrag, Gewicht;
    bool Skontierbar = false;
    // The net value outside tax-inclusive documents.
    TBcd Netto;
};

// What one line adds to a subtotal line.
struct TZwischenZeile {
    TBcd Menge, EPreis, GPreis, GPreisNetto, EKPreis, Ertrag, Gewicht;
};

// The seven sums of a subtotal line.
struct TZwischensumme {
    TBcd Menge, EPreis, GPreis, GPreisNetto, EKPreis, Ertrag, Gewicht;

    void Add(const TZwischenZeile &z)
    {
        Menge = MyRoundMenge(Menge + z.Menge);
        EPreis = MyRoundPreis(EPreis + z.EPreis);
        GPreis = MyRoundGPreis(GPreis + z.GPreis);
        GPreisNetto = MyRoundPreis(GPreisNetto + z.GPreisNetto);
        EKPreis = MyRoundPreis(EKPreis + z.EKPreis);
        Ertrag = MyRoundPreis(Ertrag + z.Ertrag);
        Gewicht = MyRoundMenge(Gewicht + z.Gewicht);
    }
};

// The pass over the lines of one document.
class TSummen {
public:
    explicit TSummen(const TCustomAtrBst &beleg)
    {
        const QString steuerinkl = beleg.Get_STEUERINKL();
        FInkl = steuerinkl == QLatin1String("J");
        FExkl = steuerinkl == QLatin1String("N");
        FDatum = beleg.Get_DATUM().isValid() ? beleg.Get_DATUM() : ModelToday();
        TBTGStSatz &stsatz = BTGStSatz();
        R1 = stsatz.BcdGetSteuerProz(QStringLiteral(" 1"), FDatum);
        R2 = stsatz.BcdGetSteuerProz(QStringLiteral(" 2"), FDatum);
        R3 = stsatz.BcdGetSteuerProz(QStringLiteral(" 3"), FDatum);
        FHatR3 = stsatz.FindSteuerSatz(QStringLiteral(" 3")) != nullptr;
        FR1Gerundet = R1.Round(2);
        FR2Gerundet = R2.Round(2);
        FR3Gerundet = R3.Round(2);
        const TDecimalPlaces &dez = DecimalPlaces();
        FDezGPreis = dez.DezStGPreis;
        FDezPreis = dez.DezStPreis;
        FDezMenge = dez.DezStMenge;
    }

    // Tax included ("J"), excluded ("N"); any other value adds no tax.
    bool Inkl() const { return FInkl; }
    bool Exkl() const { return FExkl; }

    // net: the line's own net value (the node's rule or the row's).
    void Add(const TSummenZeile &z)
    {
        const TSatz &satz = Prozent(z.Steuersatz);
        const TBcd &p = satz.Prozent;
        const TBcd gp = z.GPreis;
        const TBcd net = Inkl() ? GPreisGerundet(gp / (TBcd(1) + p / kSummenHundert)) : z.Netto;
        const int klasse = satz.Klasse;
        if (p.IsZero())
            N0 = GPreisGerundet(N0 + net);
        if (klasse > 0)
            N[klasse] = GPreisGerundet(N[klasse] + net);
        // The line's tax counts twice on a line eligible for the cash discount.
        const bool besteuert = klasse == 1 || klasse == 2;
        const TBcd steuer = besteuert ? Steuer(gp, klasse == 1 ? R1 : R2) : TBcd();
        if (besteuert) {
            T[klasse] += steuer;
            G[klasse] = GPreisGerundet(G[klasse] + gp);
        }
        S = GPreisGerundet(S + gp);
        if (z.Skontierbar) {
            if (besteuert) {
                TS[klasse] += steuer;
                NS[klasse] = GPreisGerundet(NS[klasse] + net);
                GS[klasse] = GPreisGerundet(GS[klasse] + gp);
            }
            SS = GPreisGerundet(SS + gp);
        }
        M = GPreisGerundet(M + z.Ertrag);
        P = GPreisGerundet(P + z.Provisionsbetrag);
        W = MyRound(W + z.Gewicht * z.Menge, FDezMenge);
        TBcd t = z.Menge * z.EPreis;
        if (z.Preiseinheit > TBcd(1))
            t = t / z.Preiseinheit;
        D = GPreisGerundet(D + MyRound(t * z.Rabatt / kSummenHundert, FDezPreis));
        FOffen.push_back({z.Menge, z.EPreis, z.GPreis, z.GPreisNetto, z.EKPreis, z.Ertrag, z.Gewicht});
    }

    // The running subtotal (A) or that of the block (B) up to here.
    const TZwischensumme &Zwischensumme(bool block)
    {
        Nachtragen();
        return block ? B : A;
    }
    void BlockEnde() { B = {}; }

    // Into the document row, which is in edit.
    void Schreiben(TCustomAtrBst &beleg, bool roundRappen)
    {
        for (int k : {1, 2}) {
            T[k] = MyRoundGPreis(T[k]);
            TS[k] = MyRoundGPreis(TS[k]);
            // Prices that include tax: the tax of a rate is its gross total
            // less its net total, the lines' rounded net values. Net and
            // tax then add up to the total, as the accounting records of
            // the lines do, and the net the document prints is the sum of
            // its net column.
            if (Inkl()) {
                T[k] = MyRoundGPreis(G[k] - N[k]);
                TS[k] = MyRoundGPreis(GS[k] - NS[k]);
            }
        }
        if (Exkl()) {
            S = MyRoundGPreis(S + (T[1] + T[2]));
            SS = MyRoundGPreis(SS + (TS[1] + TS[2]));
        }
        if (roundRappen) {
            S = MyRoundRappen(S);
            SS = MyRoundRappen(SS);
        }
        beleg.Set_BCD_ENDBETRAG(MyRoundGPreis(S));
        beleg.Set_BCD_ENDBETRAGSKONTIERBAR(MyRoundGPreis(SS));
        beleg.Set_BCD_STEUER1(T[1]);
        beleg.Set_BCD_STEUER2(T[2]);
        beleg.Set_BCD_ENDBETRAG0NETTO(MyRoundGPreis(N0));
        beleg.Set_BCD_ENDBETRAG1NETTO(MyRoundGPreis(N[1]));
        beleg.Set_BCD_ENDBETRAG2NETTO(MyRoundGPreis(N[2]));
        beleg.Set_BCD_ENDBETRAG3NETTO(MyRoundGPreis(N[3]));
        beleg.Set_BCD_ENDBETRAG1NETTOSKONTIERBAR(MyRoundGPreis(NS[1]));
        beleg.Set_BCD_ENDBETRAG2NETTOSKONTIERBAR(MyRoundGPreis(NS[2]));
        beleg.Set_BCD_RABATTGESAMT(MyRoundGPreis(D));
        beleg.Set_BCD_GEWICHT(MyRoundMenge(W));
        if (!beleg.Get_PROVISIONFEST())
            beleg.Set_BCD_PROVISIONSBETRAG(MyRoundGPreis(P));
        beleg.Set_BCD_ERTRAG(MyRoundGPreis(M));
    }

private:
    // A rate and its class: the first, second or third rate it equals to
    // two places, 0 for none.
    struct TSatz {
        TBcd Prozent;
        int Klasse = 0;
    };
    // The rate of a key at the document's date, looked up once per pass.
    const TSatz &Prozent(const QString &key)
    {
        const auto it = FProzente.constFind(key);
        if (it != FProzente.cend())
            return *it;
        const TBcd p = BTGStSatz().BcdGetSteuerProz(key, FDatum);
        return *FProzente.insert(key, {p, Klasse(p.Round(2))});
    }
    int Klasse(const TBcd &gerundet) const
    {
        if (gerundet == FR1Gerundet)
            return 1;
        if (gerundet == FR2Gerundet)
            return 2;
        return FHatR3 && gerundet == FR3Gerundet ? 3 : 0;
    }
    // The company's decimals, read once per pass: every line rounds a dozen sums.
    TBcd GPreisGerundet(const TBcd &value) const { return MyRound(value, FDezGPreis); }
    // The lines since the last subtotal line go into the subtotals only when
    // one asks for them, in their order: most documents have no subtotal
    // line, and each line rounds fourteen sums there.
    void Nachtragen()
    {
        for (const TZwischenZeile &z : FOffen) {
            A.Add(z);
            B.Add(z);
        }
        FOffen.clear();
    }
    TBcd Steuer(const TBcd &gp, const TBcd &rate) const
    {
        if (Inkl())
            return gp - gp / (TBcd(1) + rate / kSummenHundert);
        if (Exkl())
            return gp * rate / kSummenHundert;
        return {};
    }

    bool FInkl = false, FExkl = false;
    int FDezGPreis = 0, FDezPreis = 0, FDezMenge = 0;
    QDateTime FDatum;
    QHash<QString, TSatz> FProzente;
    bool FHatR3 = false;
    TBcd R1, R2, R3;
    TBcd FR1Gerundet, FR2Gerundet, FR3Gerundet;
    TZwischensumme A, B;
    std::vector<TZwischenZeile> FOffen;
    TBcd N0, S, SS, M, P, W, D;
    // G and GS: the gross totals of the two taxed rates (of all lines, of
    // those eligible for the cash discount).
    TBcd N[4], T[3], TS[3], NS[3], G[3], GS[3];
};

template <class TSetter>
void SetzeZwischensumme(const TZwischensumme &s, TSetter &&set)
{
    set(s.Menge, s.EPreis, s.GPreis, s.GPreisNetto, s.EKPreis, s.Ertrag, s.Gewicht);
}

TSummenZeile ZeileVon(const TAPNode &n)
{
    return {n.STEUERSATZ, n.GPREIS,  n.GPREISNETTO, n.MENGE,  n.EPREIS, n.PREISEINHEIT,
            n.RABATT,     n.EKPREIS, n.ERTRAG,      n.PROVISIONSBETRAG, n.GEWICHTPROSTUECK, n.SKONTIERBAR, n.GPREIS};
}

TSummenZeile ZeileVon(const TTableRow &row, const TAtrposFelder &f)
{
    TSummenZeile z{row.Text(f.STEUERSATZ),        row.Bcd(f.GPREIS),  row.Bcd(f.GPREISNETTO),
                   row.Bcd(f.MENGE),              row.Bcd(f.EPREIS),  row.Bcd(f.PREISEINHEIT),
                   row.Bcd(f.RABATT),             row.Bcd(f.EKPREIS), row.Bcd(f.ERTRAG),
                   row.Bcd(f.PROVISIONSBETRAG),   row.Bcd(f.GEWICHTPROSTUECK), row.JN(f.SKONTIERBAR), {}};
    z.Netto = z.GPreisNetto;
    return z;
}

} // namespace

void TAPRootNode::SummenCalc(bool write)
{
    if (!Bst || !Bst->ExistsDS())
        return;
    // A pass that writes nothing only fills the subtotal lines: without one
    // it would change nothing (a loaded document is added up again anyway
    // when its totals are written).
    if (!write && !HatZwischensummen())
        return;
    TSummen summen(*Bst);
    ForEachDescendant([&summen](TZNTreeNode *child) {
        auto *node = static_cast<TAPNode *>(child);
        if (node->HatPreise(false))
            summen.Add(ZeileVon(*node));
        if (node->isZwischensumme() || node->isZwischensummeblock()) {
            SetzeZwischensumme(summen.Zwischensumme(!node->isZwischensumme()),
                               [node](auto m, auto e, auto g, auto gn, auto ek, auto er, auto gw) {
                                   node->MENGE = m;
                                   node->EPREIS = e;
                                   node->GPREIS = g;
                                   node->GPREISNETTO = gn;
                                   node->EKPREIS = ek;
                                   node->ERTRAG = er;
                                   node->GEWICHTPROSTUECK = gw;
                                   node->Changed = true;
                               });
            if (node->isZwischensummeblock())
                summen.BlockEnde();
        }
    });
    if (!write)
        return;
    Bst->BeginEdit();
    summen.Schreiben(*Bst, RoundRappen);
}

bool TAPRootNode::HatZwischensummen() const
{
    bool gefunden = false;
    ForEachDescendant([&gefunden](const TZNTreeNode *child) {
        const auto *node = static_cast<const TAPNode *>(child);
        gefunden = gefunden || node->isZwischensumme() || node->isZwischensummeblock();
    });
    return gefunden;
}

void ExtGPreisCalc(TCustomAtrBst &beleg, TCustomQAtrpos &positionen, bool roundRappen)
{
    TSummen summen(beleg);
    const TAtrposFelder felder(positionen);
    for (positionen.First(); !positionen.Eof(); positionen.Next()) {
        const TTableRow row(positionen);
        // The kind read once per row: each test of the object reads it anew.
        const QString art = row.Text(felder.ART);
        if (AtrposHatPreise(art, row.JN(felder.PREISANZEIGEN), row.JN(felder.POSITIONANZEIGEN), false))
            summen.Add(ZeileVon(row, felder));
        const bool zs = art == QLatin1String("ZS");
        if (zs || art == QLatin1String("ZSB")) {
            positionen.Edit();
            SetzeZwischensumme(summen.Zwischensumme(!zs), [&positionen](auto m, auto e, auto g, auto gn, auto ek,
                                                                       auto er, auto gw) {
                positionen.Set_BCD_MENGE(m);
                positionen.Set_BCD_EPREIS(e);
                positionen.Set_BCD_GPREIS(g);
                positionen.Set_BCD_GPREISNETTO(gn);
                positionen.Set_BCD_EKPREIS(ek);
                positionen.Set_BCD_ERTRAG(er);
                positionen.Set_BCD_GEWICHTPROSTUECK(gw);
            });
            positionen.Post();
            if (!zs)
                summen.BlockEnde();
        }
    }
    const bool warEdit = beleg.BeginEdit();
    summen.Schreiben(beleg, roundRappen);
    beleg.EndEdit(warEdit);
}
