// Quantity and unit-price changes of a position, and the one transaction
// in which an edit of a posted or reserved line re-posts it.

#include "posting/atrpostree.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/prgdata.h"
#include "model/btobj.h"
#include "model/objecttransaction.h"
#include "model/prglib.h"
#include "posting/individuellerpreis.h"
#include "posting/postingerrors.h"
#include "posting/postingservices.h"

#include <QScopeGuard>
#include <utility>

namespace {

using TSchnappschuss = std::vector<std::pair<TAPNode *, TAPNodeDaten>>;

// Copies only the TAPNodeDaten part of the nodes, not their place in the tree. The entries hold
// plain pointers, so the nodes must outlive the snapshot.
TSchnappschuss Schnappschuss(TAPRootNode &root)
{
    TSchnappschuss s;
    for (TAPNode *node = root.FirstAPChild(); node; node = node->NextAP())
        s.emplace_back(node, static_cast<const TAPNodeDaten &>(*node));
    return s;
}

// Writes the saved fields back into the same nodes; a node that joined the tree after the snapshot
// is not touched.
void Zurueck(const TSchnappschuss &s)
{
    for (const auto &[node, daten] : s)
        static_cast<TAPNodeDaten &>(*node) = daten;
}

// A node missing from the snapshot is its own old state, so the caller can treat it like the
// others.
const TAPNodeDaten &Alt(const TSchnappschuss &s, const TAPNode *node)
{
    for (const auto &entry : s)
        if (entry.first == node)
            return entry.second;
    return *node;
}

// Compares at six decimals, so that remainders of a division or multiplication do not count as a
// change: 0.3333333 and 0.3333334 are equal here.
bool Gleich6(const TBcd &a, const TBcd &b) { return a.Round(6) == b.Round(6); }

} // namespace

// Runs an edit on the fields first and does the postings afterwards, in one transaction, for the
// nodes that stand in NeuZuBuchen when the edit ends. If the edit returns false or a posting
// fails, the fields return to the snapshot.
void TAPNode::RunEdit(const std::function<bool()> &edit)
{
    TAPRootNode &root = *RootNode;
    // An edit inside a running edit joins it: the outer call holds the snapshot and does the
    // postings. Without a document there is nothing to post, so the edit just runs.
    if (root.EditLaeuft || !root.Bst) {
        edit();
        return;
    }
    const TSchnappschuss vorher = Schnappschuss(root);
    root.EditLaeuft = true;
    root.NeuZuBuchen.clear();
    bool ok = false;
    {
        // Resets the flag even if the edit throws; otherwise later edits would take the nested
        // path above and never be posted.
        const auto ende = qScopeGuard([&root] { root.EditLaeuft = false; });
        ok = edit();
    }
    const std::vector<TAPNode *> zuBuchen = std::exchange(root.NeuZuBuchen, {});
    if (!ok) {
        Zurueck(vorher);
        return;
    }
    // Nothing to re-post: the new values stay in the fields, and this call saves nothing.
    if (zuBuchen.empty())
        return;
    // Opened only after the edit, so that its questions and messages are closed before the
    // postings take locks.
    TObjectTransaction transaktion(Beleg());
    try {
        for (TAPNode *node : zuBuchen) {
            const TAPNodeDaten neu = *node;
            // The reversal has to see the line as it was posted. For a change from 5 to 8 the node
            // gets its old fields and is reversed with 5, then it gets the new fields back and is
            // posted with 8.
            static_cast<TAPNodeDaten &>(*node) = Alt(vorher, node);
            node->NeuBuchenJetzt(true, nullptr, node->MENGE);
            // Read before the new fields overwrite it. If the reversal call saved the line, New is
            // now false and has to stay so, although the copy in neu still says true.
            const bool warNeu = node->New;
            static_cast<TAPNodeDaten &>(*node) = neu;
            // A new line was saved for its postings: it has its row now.
            node->New = node->New && warNeu;
            node->NeuBuchenJetzt(false, nullptr, node->MENGE);
        }
        // Inside the transaction, so that the lines and their postings are committed together or
        // not at all.
        root.SaveToDB();
        transaktion.Commit();
    } catch (const std::exception &e) {
        Zurueck(vorher);
        // A general lock error becomes an ELagerSperre with a text that names the article. One
        // that already is an ELagerSperre goes on unchanged.
        if (IsLockException(e) && !dynamic_cast<const ELagerSperre *>(&e))
            throw ELagerSperre(LagerSperreText(ARTIKELNR, BEZEICHNUNG), ARTIKELLFDNR);
        throw;
    }
}

// If the change is refused, RunEdit also restores the parts-list children that had already been
// changed.
void TAPNode::MengeChangeValue(const TBcd &quantity)
{
    RunEdit([this, quantity] { return MengeAendern(quantity); });
}

// Works on the fields and calls itself for the children without a further RunEdit, so the whole
// parts list is one edit. False means that the user declined, and the caller has to undo
// everything.
bool TAPNode::MengeAendern(const TBcd &quantity)
{
    TAPRootNode &root = *RootNode;
    TCustomAtrBst &beleg = Beleg();
    const bool verkauf = root.IsAuftrag;
    FillSteuersatzWhenEmpty();
    const TBcd alt = MENGE;
    const TBcd neu = MyRoundMenge(quantity);

    if (ChildCount() > 0) {
        // A child is untouched if it still has its quantity per set times the old quantity. With 2
        // per set and 5 sets that is 10; a child with 12 was changed by hand and leads to the
        // question.
        bool unberuehrt = true;
        for (int i = 0; i < ChildCount() && unberuehrt; ++i) {
            const TAPNode *kind = APChild(i);
            if (kind->isPosition() || kind->isAlternativPosition())
                unberuehrt = Gleich6(kind->MENGE, kind->STUECKLISTEMENGE * alt);
        }
        // On No the children keep their quantities and only this line changes; on Yes the manual
        // changes are overwritten, with 2 per set and 8 sets giving 16.
        if (unberuehrt
            || MsgBoxKeepingData(nullptr,
                                 Format(QStringLiteral("In der Stückliste vom Artikel %s wurde die Menge verändert."
                                                       "\r\nSollen die Mengen der Stücklistenartikel trotzdem geändert "
                                                       "werden?"),
                                        {ARTIKELNR.trimmed()}),
                                 MB_YESNO | MB_ICONQUESTION, mrNo)
                   == mrYes) {
            for (int i = 0; i < ChildCount(); ++i) {
                TAPNode *kind = APChild(i);
                if (kind->isPosition() || kind->isAlternativPosition())
                    if (!kind->MengeAendern(kind->STUECKLISTEMENGE * neu))
                        return false;
            }
        }
    }
    MENGE = neu;
    // Only a hint: a positive quantity on a credit note is accepted as entered.
    if (verkauf && beleg.isGS() && MENGE > TBcd())
        MsgBoxFmt(nullptr,
                  QStringLiteral("Bei diesem Auftrag handelt es sich um eine Gutschrift. Bei Gutschriften sollte die "
                                 "Menge grundsätzlich als Negativwert eingegeben werden, damit die einzelne "
                                 "Auftragsposition und der Gesamtbetrag auch wirklich gutgeschrieben wird.\r\nGeben "
                                 "Sie also jetzt folgende Menge ein: -%s"),
                  {MyPrintMenge(MENGE)}, MB_OK | MB_ICONINFORMATION);

    // A price unit of 0 counts as 1, which keeps the divisions below defined.
    const TBcd pe = PREISEINHEIT.IsZero() ? TBcd(1) : PREISEINHEIT;
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    const bool mitArtikel = ARTIKELLFDNR > 0 && artikel->OpenLfdnr(ARTIKELLFDNR);
    // Stock may be kept in price units: a quantity of 500 with a price unit of 100 then needs 5.
    const TBcd benoetigt = root.ArtBestDivPreiseinheit ? MENGE / pe : MENGE;
    const TBcd benoetigtAlt = root.ArtBestDivPreiseinheit ? alt / pe : alt;
    if (mitArtikel) {
        if (verkauf && artikel->Get_BESTANDFUEHREN()) {
            // A posted or reserved line already has its old quantity in the stock figures. Going
            // from 5 to 8 therefore asks for only 3 more.
            const bool gebucht = ARTGEBUCHT || ARTRESERVIERT;
            if (!BestandReicht(*artikel, benoetigt, gebucht ? benoetigtAlt : TBcd())
                && !ShowBestandPruefen(ARTIKELLFDNR, gebucht ? benoetigt - benoetigtAlt : benoetigt))
                return false;
        }
        // Comes after the stock check, so a refusal leaves nothing open, and is paired with the
        // NeuBuchen(false) near the end. It takes the old quantity because MENGE already holds the
        // new one.
        NeuBuchen(true, nullptr, alt);
    } else if (RABATT.IsZero()) {
        RABATT = beleg.Get_BCD_RABATT();
    }

    bool preisGefunden = false;
    bool rabattAngeboten = false;
    if (beleg.Get_KUNDENLFDNR() != 0 && mitArtikel) {
        TZNObjHandle<TArtikelpreise> preise = TArtikelpreise::GetObjHandle();
        preise->Set_FltArtikelLfdnr(ARTIKELLFDNR);
        preise->Set_FltKunLfrLfdnr(beleg.Get_KUNDENLFDNR());
        preise->Open();
        // Price steps are searched with the absolute quantity, so a credit of -5 finds the step
        // for 5.
        if (preise->ExistsDS() && preise->SearchPreis(MENGE.Abs(), beleg.Get_DATUM())) {
            const TBcd preis = preise->Get_BCD_PREIS();
            const TBcd rabatt = preise->Get_BCD_RABATT();
            const QString gruppe = preise->Get_RABATTGRUPPE();
            preisGefunden = !preis.IsZero();
            rabattAngeboten = !rabatt.IsZero() || !gruppe.isEmpty();
            TBcd brutto = preis;
            if (Inkl())
                brutto = Brutto(preis, STEUERSATZ, beleg.Get_DATUM());
            brutto = MyRoundPreis(brutto);
            // Tells whether the line already has the offered price and discount. If so, there is
            // neither a question nor a change. The list price is net and was converted above where
            // the document's prices include tax.
            bool traegt = true;
            if (!rabatt.IsZero())
                traegt = Gleich6(RABATT, rabatt);
            else if (verkauf && !gruppe.isEmpty())
                traegt = RABATTGRUPPE.trimmed() == gruppe.trimmed()
                         && Gleich6(RABATT, beleg.BCD_GetKunRabattfromRabattgr(gruppe));
            if (preisGefunden)
                traegt = traegt && Gleich6(brutto, EPREIS);
            bool nehmen = true;
            // With questions switched off, the offered terms are taken without asking.
            if (!traegt && root.ArtikelpreiseAbfrage && !root.OhneAbfragen) {
                nehmen = FrageIndividuellerPreis(
                    verkauf, {ARTIKELNR, preis, gruppe, rabatt, preise->Get_BEMERKUNG()});
            }
            if (!traegt && nehmen) {
                if (!rabatt.IsZero()) {
                    RABATT = rabatt;
                } else if (verkauf && !gruppe.isEmpty()) {
                    // Brings the group to exactly two characters: "A" becomes "A" and a blank, a
                    // longer one is cut.
                    RABATTGRUPPE = (gruppe.left(2) + QStringLiteral("  ")).left(2);
                    RABATT = beleg.BCD_GetKunRabattfromRabattgr(gruppe);
                }
                if (preisGefunden)
                    EPREIS = brutto;
            }
        }
    }
    // Applies only if there is no individual price. One that the user declined still counts as
    // found, so the line keeps its price.
    if (!preisGefunden && verkauf && mitArtikel) {
        bool ok = false;
        int gruppe = beleg.Get_PREISGRUPPE().trimmed().toInt(&ok);
        if (!ok)
            gruppe = 1;
        // With PreisgruppeFirst, a document group of 2 or higher wins over the quantity, and the
        // price stays. Group 1 without a quantity threshold also changes nothing, so a manually
        // entered price survives.
        if (gruppe < 2 || !root.PreisgruppeFirst) {
            gruppe = artikel->GetPreisgruppefuerMenge(MENGE.Abs());
            if (!(gruppe == 1 && artikel->Get_BCD_VK2ABMENGE().IsZero())) {
                TBcd preis = artikel->Get_BCD_VK(gruppe);
                if (Inkl())
                    preis = Brutto(preis, STEUERSATZ, beleg.Get_DATUM());
                EPREIS = MyRoundPreis(preis);
            }
        }
    }
    // An individual discount, even a declined one, prevents the discount of the article's group
    // from replacing it.
    if (!verkauf && !rabattAngeboten && beleg.Get_KUNDENLFDNR() != 0 && mitArtikel)
        RABATT = beleg.BCD_GetKunRabattfromRabattgr(artikel->Get_RABATTGRUPPE());
    if (mitArtikel)
        NeuBuchen(false, nullptr, MENGE);
    ErtragCalc();
    InternalCalc();
    GPreisCalc();
    return true;
}

void TAPNode::EPreisChangeValue(const TBcd &price)
{
    TAPRootNode &root = *RootNode;
    const TBcd preis = MyRoundPreis(price);
    bool toStamm = false, toPreise = false;
    // The question comes before the edit's transaction, so that no row is
    // held while the user decides.
    if (ARTIKELLFDNR > 0 && root.PreisAbfrage && !root.OhneAbfragen) {
        bool stamm = root.ToArtikelstamm, liste = root.ToArtikelpreise;
        if (ShowVKPreisChangeValue(root.IsAuftrag, preis, stamm, liste)) {
            // The choices are kept at the root as the preset for the next price change. If the
            // dialog returns false, the price still changes, but only in this line.
            root.ToArtikelstamm = toStamm = stamm;
            root.ToArtikelpreise = toPreise = liste;
        }
    }
    RunEdit([this, preis, toStamm, toPreise] {
        EPreisAendern(preis, toStamm, toPreise);
        return true;
    });
}

void TAPNode::EPreisAendern(const TBcd &price, bool toStamm, bool toPreise)
{
    TAPRootNode &root = *RootNode;
    TCustomAtrBst &beleg = Beleg();
    NeuBuchen(true, nullptr, MENGE);
    // Posts again on each way out, including the early return for lines without an article. The
    // reversal above must run before EPREIS changes, since it needs the old price.
    const auto wieder = qScopeGuard([this] {
        NeuBuchen(false, nullptr, MENGE);
        GPreisCalc();
        InternalCalc();
    });
    EPREIS = price;
    const bool mitArtikel = ARTIKELLFDNR > 0;
    if (!mitArtikel && RABATT.IsZero())
        RABATT = beleg.Get_BCD_RABATT();
    FillSteuersatzWhenEmpty();
    TBcd netto = EPREIS;
    if (Inkl() && !STEUERSATZ.isEmpty())
        netto = MyRoundPreis(Netto(EPREIS, STEUERSATZ, beleg.Get_DATUM()));
    ErtragCalc();
    if (!mitArtikel)
        return;
    if (toStamm) {
        // A failure here is reported and not passed on: the line keeps its new price even if the
        // article could not be written.
        try {
            TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
            artikel->VKNeuberechnen = root.ArtVKNeuberechnen ? 1 : 2;
            artikel->AutoTransaction = true;
            if (artikel->OpenLfdnr(ARTIKELLFDNR)) {
                artikel->Edit();
                if (root.IsAuftrag) {
                    int gruppe = 1;
                    // With a quantity threshold the quantity decides which sales price is written;
                    // without one it is the document's price group, or 1 if that is not a number.
                    if (!artikel->Get_BCD_VK2ABMENGE().IsZero()) {
                        gruppe = artikel->GetPreisgruppefuerMenge(MENGE);
                    } else {
                        bool ok = false;
                        gruppe = beleg.Get_PREISGRUPPE().trimmed().toInt(&ok);
                        if (!ok)
                            gruppe = 1;
                    }
                    artikel->Set_BCD_VK(gruppe, netto);
                    if (Inkl() && gruppe == 1)
                        artikel->Set_BCD_VK1BRUTTO(EPREIS);
                } else {
                    artikel->EKPreisChangeValue(EPREIS);
                }
                artikel->Post();
            }
        } catch (const std::exception &e) {
            if (IsLockException(e))
                MsgBox(QStringLiteral("Kann Preis nicht in den Artikelstamm schreiben, da der Artikelstamm gesperrt ist!"),
                       MB_OK | MB_ICONINFORMATION);
            else
                MsgBoxFmt(nullptr,
                          QStringLiteral("Der Preis konnte nicht im Artikel eingetragen werden, da ein Fehler "
                                         "aufgetreten ist:\r\n%s.%s"),
                          {QStringLiteral("Exception"), QString::fromUtf8(e.what())}, MB_OK | MB_ICONERROR);
        }
    }
    if (toPreise && beleg.Get_KUNDENLFDNR() != 0) {
        TZNObjHandle<TArtikelpreise> preise = TArtikelpreise::GetObjHandle();
        preise->AutoTransaction = preise->AutoLock = preise->AutoRefresh = true;
        preise->Set_FltArtikelLfdnr(ARTIKELLFDNR);
        preise->Set_FltKunLfrLfdnr(beleg.Get_KUNDENLFDNR());
        preise->Open();
        const bool gefunden = preise->ExistsDS() && preise->SearchPreis(MENGE, beleg.Get_DATUM());
        try {
            if (gefunden) {
                preise->Edit();
            } else {
                // Without a matching entry a new one is created for this customer or supplier,
                // valid from the line's quantity.
                preise->Insert();
                preise->Set_KUNLFRLFDNR(int(beleg.Get_KUNDENLFDNR()));
                preise->Set_ARTIKELLFDNR(int(ARTIKELLFDNR));
                preise->Set_BCD_ABMEN(MENGE);
            }
            preise->Set_BCD_PREIS(netto);
            preise->Post();
        } catch (const std::exception &e) {
            // Drops the unfinished record. The lock message fits only an existing entry; errors
            // while inserting get the general text.
            preise->Cancel();
            if (gefunden && IsLockException(e))
                MsgBox(QStringLiteral("Kann Preis nicht in die Preisliste schreiben, da der Datensatz gesperrt ist!"),
                       MB_OK | MB_ICONINFORMATION);
            else
                MsgBoxFmt(nullptr,
                          QStringLiteral("Der Artikelpreis konnte nicht angelegt werden, da ein Fehler aufgetreten "
                                         "ist:\r\n%s.%s"),
                          {QStringLiteral("Exception"), QString::fromUtf8(e.what())}, MB_OK | MB_ICONERROR);
        }
    }
}
