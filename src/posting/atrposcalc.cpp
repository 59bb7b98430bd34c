// The calculation of one line: totals, net values, margin, commission and
// the handlers of edited values.

#include "posting/atrpostree.h"

#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "model/prglib.h"
#include "schema/btglobalsmod.h"

#include <QScopeGuard>

namespace {

const TBcd kHundert(100);

// "U" bases commission on the line's turnover; any other value bases it on the margin.
bool UmsatzBasis(const TCustomAtrBst &beleg) { return beleg.Get_PROVISIONSBASIS() == QLatin1String("U"); }

// The line's GPREIS, GPREISNETTO and commission amount; shared by the node
// and the rows without a tree.
struct TGPreis {
    TBcd GPreis, GPreisNetto, Provisionsbetrag;
};

// Works on plain values so that tree nodes and database rows come to the same figures; the caller
// supplies the tax removal as a function. Quantity 250 at 12 per 100 gives 30, and 10 percent
// discount leaves 27.
TGPreis GPreisVon(const TBcd &menge, const TBcd &epreis, const TBcd &preiseinheit, const TBcd &rabatt,
                  const TBcd &provision, const TBcd &ertrag, bool inkl, bool umsatz,
                  const std::function<TBcd(const TBcd &)> &net)
{
    TBcd g = menge * epreis;
    if (preiseinheit > TBcd(1))
        g = g / preiseinheit;
    TGPreis r;
    r.GPreis = MyRoundGPreis(g - g * (rabatt / kHundert));
    // With gross prices the net total is taken from the already rounded gross total, so the two
    // figures of a line belong together.
    r.GPreisNetto = inkl ? MyRoundGPreis(net(r.GPreis)) : r.GPreis;
    TBcd c;
    if (umsatz) {
        // Turnover commission is worked out on the discounted line and then freed of tax. At 19
        // percent tax, 5 percent of 119 is 5.95, which gives 5 net.
        c = r.GPreis * provision / kHundert;
        if (inkl)
            c = MyRoundGPreis(net(c));
    } else {
        c = ertrag * provision / kHundert;
    }
    r.Provisionsbetrag = MyRoundGPreis(c);
    return r;
}

// Guards the divisions by the price unit against an empty field.
TBcd PeOderEins(const TBcd &pe) { return pe.IsZero() ? TBcd(1) : pe; }

} // namespace

// The discount lowers only the sales side. Purchase 6, sale 10, quantity 3 and 10 percent discount
// give 27 - 18 = 9. The result is not rounded; the callers do that.
TBcd ErtragCalc(const TBcd &ek, const TBcd &vk, const TBcd &menge, const TBcd &rabatt, const TBcd &preiseinheit)
{
    TBcd e = ek, v = vk;
    if (preiseinheit > TBcd(1)) {
        e = e / preiseinheit;
        v = v / preiseinheit;
    }
    return v * menge * (TBcd(1) - rabatt / kHundert) - e * menge;
}

// Also rewrites PROVISIONSBETRAG from PROVISION and ERTRAG, so the handlers below must have both
// up to date before they call it.
void TAPNode::GPreisCalc()
{
    const TCustomAtrBst &beleg = Beleg();
    const TGPreis r = GPreisVon(MENGE, EPREIS, PREISEINHEIT, RABATT, PROVISION, ERTRAG, Inkl(), UmsatzBasis(beleg),
                                [this](const TBcd &v) { return NetOf(v); });
    GPREIS = r.GPreis;
    GPREISNETTO = r.GPreisNetto;
    PROVISIONSBETRAG = r.Provisionsbetrag;
    Changed = true;
}

// The order matters: the discount amount needs clcGPreis, and the margin percentage needs both.
void TAPNode::InternalCalc()
{
    clcGPreisCalc();
    RabattBetragCalc();
    ErtragProzentCalc();
    clcERNPreisCalc();
}

void TAPNode::clcGPreisCalc() { clcGPreis = MENGE * EPREIS / PeOderEins(PREISEINHEIT); }

void TAPNode::RabattBetragCalc()
{
    clcRabattbetrag = RABATT.IsZero() ? TBcd() : MyRoundPreis(clcGPreis * RABATT / kHundert);
}

// Reverse of RabattBetragCalc: 20 off 80 is 25 percent. A line worth nothing gets no discount
// instead of a division by zero.
void TAPNode::RabattCalc() { RABATT = clcGPreis.IsZero() ? TBcd() : (clcRabattbetrag / clcGPreis * kHundert).Round(4); }

void TAPNode::ErtragProzentCalc()
{
    // Without a tree, a document or a line value there is no base for a percentage, so it is zero.
    if (clcGPreis.IsZero() || !RootNode || !RootNode->Bst) {
        clcErtragProzent = TBcd();
        return;
    }
    TBcd b = clcGPreis - clcRabattbetrag;
    if (Inkl())
        b = NetOf(b).Round(4);
    // The margin is related to the net value after discount: 9 on 27 gives 33.3333.
    clcErtragProzent = b.IsZero() ? TBcd() : (ERTRAG / b * kHundert).Round(4);
}

void TAPNode::clcERNPreisCalc()
{
    // Net unit price after discount, for display beside EPREIS; the discount comes off first, then
    // the tax.
    clcERNPreis = MyRoundPreis(EPREIS - EPREIS * (RABATT / kHundert));
    if (Inkl())
        clcERNPreis = MyRoundPreis(NetOf(clcERNPreis));
}

// Takes the discount as a percentage from RABATT, whereas ErtragCalcAbs takes the amount in
// clcRabattbetrag. The purchase price is net, so a gross EPREIS is freed of tax first.
void TAPNode::ErtragCalc()
{
    TBcd v = EPREIS;
    if (Inkl() && !STEUERSATZ.isEmpty())
        v = NetOf(EPREIS).Round(4);
    ERTRAG = MyRoundPreis(::ErtragCalc(EKPREIS, v, MENGE, RABATT, PREISEINHEIT));
}

// Needs a current clcRabattbetrag. Quantity 3 at 10 less 3 discount, bought at 6, gives 27 - 18 =
// 9.
void TAPNode::ErtragCalcAbs()
{
    TBcd v = EPREIS, d = clcRabattbetrag;
    if (Inkl()) {
        v = NetOf(EPREIS).Round(4);
        d = MyRoundPreis(NetOf(clcRabattbetrag));
    }
    const TBcd pe = PeOderEins(PREISEINHEIT);
    ERTRAG = MyRoundPreis((MENGE * v / pe - d) - MENGE * EKPREIS / pe);
}

void TAPNode::ErtragCalcProz()
{
    if (clcErtragProzent.IsZero() && ERTRAG.IsZero())
        return;
    ERTRAG = MyRoundPreis((clcGPreis - clcRabattbetrag) * clcErtragProzent / kHundert);
}

void TAPNode::ProvisionsBetragCalc()
{
    TBcd betrag;
    if (UmsatzBasis(Beleg())) {
        TBcd b = clcGPreis - clcRabattbetrag;
        if (Inkl())
            b = MyRoundPreis(NetOf(b));
        betrag = b * PROVISION / kHundert;
    } else {
        betrag = ERTRAG * PROVISION / kHundert;
    }
    PROVISIONSBETRAG = MyRoundPreis(betrag);
}

void TAPNode::ProvisionCalc()
{
    if (UmsatzBasis(Beleg())) {
        const TBcd b = clcGPreis - clcRabattbetrag;
        PROVISION = b.IsZero() ? TBcd() : PROVISIONSBETRAG / b * kHundert;
    } else {
        PROVISION = ERTRAG.IsZero() ? PROVISIONSBETRAG * kHundert : PROVISIONSBETRAG / ERTRAG * kHundert;
    }
    PROVISION = PROVISION.Round(4);
}

// The margin has to be renewed first, as its percentage and a margin-based commission both depend
// on it.
void TAPNode::EKPreisChangeValue(const TBcd &value)
{
    EKPREIS = MyRoundPreis(value);
    ErtragCalcAbs();
    ErtragProzentCalc();
    ProvisionsBetragCalc();
    GPreisCalc();
}

// The typed amount is turned into a percentage rounded to four places, and GPreisCalc then derives
// the stored amount from that percentage again.
void TAPNode::ProvisionsBetragChangeValue(const TBcd &value)
{
    PROVISIONSBETRAG = value;
    ProvisionCalc();
    GPreisCalc();
}

// RabattCalc brings RABATT into line with the typed amount; otherwise GPreisCalc would total the
// line with the old discount.
void TAPNode::clcRabattbetragChangeValue(const TBcd &value)
{
    clcRabattbetrag = value;
    RabattCalc();
    ErtragCalcAbs();
    ProvisionsBetragCalc();
    ErtragProzentCalc();
    GPreisCalc();
}

void TAPNode::ErtragChangeValue(const TBcd &value)
{
    ERTRAG = MyRoundPreis(value);
    ProvisionsBetragCalc();
    GPreisCalc();
    ErtragProzentCalc();
}

void TAPNode::clcErtragProzentChangeValue(const TBcd &value)
{
    clcErtragProzent = value;
    ErtragCalcProz();
    GPreisCalc();
}

void TAPNode::ProvisionChangeValue(const TBcd &value)
{
    PROVISION = value;
    ProvisionsBetragCalc();
    GPreisCalc();
}

void TAPNode::RabattChangeValue(const TBcd &value)
{
    RunEdit([this, value] {
        // The posting is taken back while the old discount still stands.
        NeuBuchen(true, nullptr, MENGE);
        {
            // Posts again when the inner block ends, with the new discount and margin in place and
            // also if the block is left early. GPreisCalc therefore runs after the reposting.
            const auto wieder = qScopeGuard([this] { NeuBuchen(false, nullptr, MENGE); });
            RABATT = value;
            RabattBetragCalc();
            ErtragCalcAbs();
            ProvisionsBetragCalc();
            ErtragProzentCalc();
            InternalCalc();
        }
        GPreisCalc();
        return true;
    });
}

void TAPNode::PreiseinheitChangeValue(const TBcd &value)
{
    PREISEINHEIT = value;
    RabattBetragCalc();
    ProvisionsBetragCalc();
    ErtragCalcAbs();
    GPreisCalc();
}

void TAPNode::GewichtChangeValue(const TBcd &value)
{
    GEWICHTPROSTUECK = MyRoundMenge(value);
    GPreisCalc();
}

void TAPNode::SteuersatzChangeValue(const QString &value)
{
    QString k = value.trimmed();
    if (k.size() == 1)
        k = QLatin1Char(' ') + k;
    const QString alt = STEUERSATZ;
    bool fehler = false;
    // An empty entry means tax-free and is stored as "0" without a lookup. An unknown key leaves
    // the old one standing.
    if (k.isEmpty()) {
        STEUERSATZ = QStringLiteral("0");
    } else if (!BTGStSatz().FindSteuerSatz(k)) {
        STEUERSATZ = alt;
        fehler = true;
    } else {
        STEUERSATZ = k;
    }
    ErtragCalc();
    GPreisCalc();
    // The message waits until the line has been recalculated, so the position is consistent while
    // the box is open.
    if (fehler)
        MsgBoxFmt(nullptr, QStringLiteral("Das Steuerkürzel %s ist nicht vorhanden!"), {k}, MB_OK | MB_ICONERROR);
}

void TAPNode::FillSteuersatzWhenEmpty()
{
    if (!STEUERSATZ.isEmpty())
        return;
    const TCustomAtrBst &beleg = Beleg();
    const QString key = beleg.Get_STEUERINKL() == QLatin1String("0") ? QStringLiteral("0") : RootNode->ArtDefStSatz;
    QString land = BTGStSatz().GetSteuerSatzLand(key, beleg.Get_LAND());
    if (land.size() == 1)
        land = QLatin1Char(' ') + land;
    STEUERSATZ = land;
}

// Calculates a row directly, without a node. The stored margin is used as it is and not worked out
// anew.
void ExtAtrposCalc(TCustomAtrBst &beleg, TCustomQAtrpos &positionen)
{
    const bool warEdit = positionen.BeginEdit();
    const QString steuersatz = positionen.Get_STEUERSATZ();
    // The tax depends on a date, so a document without a valid one is calculated as of today.
    QDateTime datum = beleg.Get_DATUM();
    if (!datum.isValid())
        datum = ModelToday();
    const TGPreis r = GPreisVon(positionen.Get_BCD_MENGE(), positionen.Get_BCD_EPREIS(),
                                positionen.Get_BCD_PREISEINHEIT(), positionen.Get_BCD_RABATT(),
                                positionen.Get_BCD_PROVISION(), positionen.Get_BCD_ERTRAG(),
                                beleg.Get_STEUERINKL() == QLatin1String("J"), UmsatzBasis(beleg),
                                [&](const TBcd &v) { return Netto(v, steuersatz, datum); });
    positionen.Set_BCD_GPREIS(r.GPreis);
    positionen.Set_BCD_GPREISNETTO(r.GPreisNetto);
    positionen.Set_BCD_PROVISIONSBETRAG(r.Provisionsbetrag);
    // Gets the state returned by BeginEdit, so that a row the caller was already editing can be
    // told from one opened here.
    positionen.EndEdit(warEdit);
}
