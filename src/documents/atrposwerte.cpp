/*
 * Each handler names a field, a node operation and sometimes a rounding function, and Wert does
 * the rest: parse, apply, recalculate, show. Checks that can refuse an entry run before Wert. The
 * purchase price warning and the serial number step run after it, because they read the quantity
 * and net price the node holds once its operation is done. The tax rate and the store bypass Wert.
 */
#include "documents/atrposwerte.h"

#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/prgdata.h"
#include "documents/atrposgridhost.h"
#include "model/btobj.h"
#include "posting/atrpostree.h"
#include "posting/postingservices.h"

bool TAtrposWerte::Zulaessig(const TAPNode *node)
{
    if (node->isPosition() || node->isAlternativPosition())
        return true;
    MsgBox(nullptr, QStringLiteral("Eingabe ist unzulässig!"), MB_OK);
    return false;
}

void TAtrposWerte::Summen(TAPNode *node)
{
    // The recalculation starts at the root because a changed position affects the totals of the
    // whole document.
    node->RootNode->SummenCalc(true);
    FHost.SummenAnzeigen();
}

bool TAtrposWerte::isRabattsperre(const TAPNode *node, bool silent)
{
    // An already locked own group skips the database lookup. An empty group is not "0" and goes on
    // to the article check.
    bool gesperrt = node->RABATTGRUPPE.trimmed() == u"0";
    if (!gesperrt && node->ARTIKELLFDNR > 0) {
        // The article's group as it is now, not as it was taken over.
        TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
        // When the article cannot be opened, the && stops there and the position counts as not
        // locked.
        gesperrt = artikel->OpenLfdnr(node->ARTIKELLFDNR) && artikel->Get_RABATTGRUPPE().trimmed() == u"0";
    }
    if (gesperrt && !silent)
        MsgBox(nullptr,
               QStringLiteral("Dieser Artikel ist nicht rabattfähig, da in den Stammdaten die Rabattgruppe 0 gewählt "
                              "wurde oder der Artikel bei Übernahme in den Auftrag für Rabatt gesperrt war."),
               QStringLiteral("Rabatt ändern"), MB_OK | MB_ICONERROR);
    return gesperrt;
}

void TAtrposWerte::EKPreisWarnung(const TAPNode *node, bool information)
{
    // Equal prices give no warning. With EKPREIS 10.00 and clcERNPreis 9.20 the message names
    // 0.80. The value is already stored at this point, so this informs and does not refuse.
    if (node->ARTIKELLFDNR <= 0 || !(node->clcERNPreis < node->EKPREIS))
        return;
    MsgBoxFmt(nullptr, QStringLiteral("EK-Preis wird um %s %s unterschritten!"),
              {MyPrintPreis(node->EKPREIS - node->clcERNPreis).trimmed(), PrgData().Waehrung},
              information ? MB_OK | MB_ICONINFORMATION : MB_OK);
}

void TAtrposWerte::MengeChangeValue(TAPNode *node, const QString &text)
{
    if (!Zulaessig(node))
        return;
    Wert(node, text, &TAPNodeDaten::MENGE, &TAPNode::MengeChangeValue, MyRoundMenge);
    SernrNachMenge(node);
}

void TAtrposWerte::SernrNachMenge(TAPNode *node)
{
    // Sign and decimals are ignored in the comparison: with three serial numbers assigned,
    // quantities 3, -3 and 3.5 return here, while 4 goes on to the dialog.
    if (node->ARTIKELLFDNR <= 0 || !FHost.SernrEing() || !node->SERIENNRAKTIV
        || node->MENGE.Abs().Trunc() == TBcd(node->SERIENNRANZ))
        return;
    // The dialog works on the stored rows: the position must have its row.
    FHost.PositionenSpeichern();
    const TCustomAtrBst &beleg = *node->RootNode->Bst;
    TSernrAuswahl auswahl;
    auswahl.Menge = node->MENGE;
    auswahl.Anzahl = node->SERIENNRANZ;
    auswahl.AuftragLfdnr = beleg.Get_LFDNR();
    auswahl.ArtikelLfdnr = node->ARTIKELLFDNR;
    auswahl.AdressenLfdnr = beleg.Get_KUNDENLFDNR();
    auswahl.AtrposLfdnr = node->LFDNR;
    auswahl.LagerLfdnr = node->LAGERLFDNR;
    auswahl.MengeAenderbar = false;
    // When the dialog was not shown the count stays as it was, so the next quantity entry that
    // still differs asks again. The node is marked changed in either case.
    if (FHost.SernrAuswahl(auswahl))
        node->SERIENNRANZ = auswahl.Anzahl;
    node->Changed = true;
}

void TAtrposWerte::EPreisChangeValue(TAPNode *node, const QString &text)
{
    if (!Zulaessig(node))
        return;
    Wert(node, text, &TAPNodeDaten::EPREIS, &TAPNode::EPreisChangeValue, MyRoundPreis);
    EKPreisWarnung(node, true);
}

void TAtrposWerte::RabattChangeValue(TAPNode *node, const QString &text)
{
    if (isRabattsperre(node, false))
        return;
    Wert(node, text, &TAPNodeDaten::RABATT, &TAPNode::RabattChangeValue);
    EKPreisWarnung(node, false);
}

void TAtrposWerte::clcRabattbetragChangeValue(TAPNode *node, const QString &text)
{
    if (!isRabattsperre(node, false))
        Wert(node, text, &TAPNodeDaten::clcRabattbetrag, &TAPNode::clcRabattbetragChangeValue);
}

void TAtrposWerte::SteuersatzChangeValue(TAPNode *node, const QString &text)
{
    // The node takes the tax rate as text, not as a TBcd, so Wert cannot be used and the totals
    // are triggered here.
    node->SteuersatzChangeValue(text);
    Summen(node);
}

void TAtrposWerte::Wert(TAPNode *node, const QString &text, TBcd TAPNodeDaten::*feld,
                        void (TAPNode::*operation)(const TBcd &), TBcd (*runden)(const TBcd &))
{
    // With MENGE at 5, the text "abc" yields 5 again, and the node operation still runs with it.
    // The kept value also passes through the rounding function when one is given.
    const TBcd wert = FmtStrToBcdDef(text, node->*feld);
    (node->*operation)(runden ? runden(wert) : wert);
    Summen(node);
}

void TAtrposWerte::PreiseinheitChangeValue(TAPNode *node, const QString &text)
{
    Wert(node, text, &TAPNodeDaten::PREISEINHEIT, &TAPNode::PreiseinheitChangeValue);
}

void TAtrposWerte::ProvisionChangeValue(TAPNode *node, const QString &text)
{
    Wert(node, text, &TAPNodeDaten::PROVISION, &TAPNode::ProvisionChangeValue);
}

void TAtrposWerte::ProvisionsBetragChangeValue(TAPNode *node, const QString &text)
{
    Wert(node, text, &TAPNodeDaten::PROVISIONSBETRAG, &TAPNode::ProvisionsBetragChangeValue);
}

void TAtrposWerte::clcErtragProzentChangeValue(TAPNode *node, const QString &text)
{
    Wert(node, text, &TAPNodeDaten::clcErtragProzent, &TAPNode::clcErtragProzentChangeValue);
}

void TAtrposWerte::ErtragChangeValue(TAPNode *node, const QString &text)
{
    Wert(node, text, &TAPNodeDaten::ERTRAG, &TAPNode::ErtragChangeValue);
}

void TAtrposWerte::EKPreisChangeValue(TAPNode *node, const QString &text)
{
    Wert(node, text, &TAPNodeDaten::EKPREIS, &TAPNode::EKPreisChangeValue, MyRoundPreis);
}

void TAtrposWerte::GewichtChangeValue(TAPNode *node, const QString &text)
{
    Wert(node, text, &TAPNodeDaten::GEWICHTPROSTUECK, &TAPNode::GewichtChangeValue, MyRoundMenge);
}

void TAtrposWerte::LagerChangeValue(TAPNode *node, qint64 lagerLfdnr, const QString &name)
{
    node->LAGERLFDNR = lagerLfdnr;
    node->LagerName = name;
}
