// Taking an article into a position: the article master, the individual
// price of the document's address, the part list as child positions, the
// checks that refuse an article, and the dialogs on the way.

#include "posting/atrpostree.h"

#include "base/zdinputdlg.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/prgdata.h"
#include "model/btobj.h"
#include "model/prglib.h"
#include "posting/artstlstliste.h"
#include "posting/individuellerpreis.h"
#include "posting/postingservices.h"
#include "schema/btglobalsmod.h"

#include <QScopeGuard>
#include <QSet>

namespace {

// What the takeover reads of an article, from the article object or from
// a part-list row (its ART columns).
struct TArtikelWerte {
    // Key of the article itself, also for a part-list row, where it comes from ARTIKELLFDNR. The
    // search for an individual price, the opening of a sub-list and the cycle check all go by it.
    qint64 Lfdnr = 0;
    QString Artikelnr, Ean, Bezeichnung, Text, Mengeneinheit, Steuersatz, Erloeskto, Rabattgruppe,
        LieferantArtikelnr;
    TBcd Preiseinheit, Gewicht, EKPreis, VK1Brutto, VK2AbMenge, Provision;
    qint64 Lager = 0, Lieferant = 0;
    bool ProvisionMoeglich = false, Skontierbar = false, SernrAktiv = false;
    // Both functions ask the source object at the time of the call and hold no values of their
    // own. The article object or part-list row must therefore outlive this struct, and a list must
    // still stand on the same row.
    std::function<int(const TBcd &)> PreisgruppeFuerMenge;
    std::function<TBcd(int)> VK;
};

// Buttons 2 to 4 pick their own text; every other value, 0 and 1 included, falls back to the
// first.
QString TextNach(int button, const QString &t1, const QString &t2, const QString &t3, const QString &t4)
{
    return button == 2 ? t2 : button == 3 ? t3 : button == 4 ? t4 : t1;
}

// Copies the plain values at once, so later changes to the article do not reach the result. Only
// the quantity scale and the sales prices stay tied to the object.
TArtikelWerte WerteVon(const TCustomQArtikel &a, int textbutton)
{
    TArtikelWerte w;
    w.Lfdnr = a.Get_LFDNR();
    w.Artikelnr = a.Get_ARTIKELNR();
    w.Ean = a.Get_EAN();
    w.Bezeichnung = a.Get_BEZEICHNUNG();
    w.Text = TextNach(textbutton, a.Get_TEXT(), a.Get_TEXT2(), a.Get_TEXT3(), a.Get_TEXT4());
    w.Mengeneinheit = a.Get_MENGENEINHEIT();
    w.Steuersatz = a.Get_STEUERSATZ();
    w.Erloeskto = a.Get_ERLOESKTO();
    w.Rabattgruppe = a.Get_RABATTGRUPPE();
    w.LieferantArtikelnr = a.Get_LIEFERANTARTIKELNR();
    w.Preiseinheit = a.Get_BCD_PREISEINHEIT();
    w.Gewicht = a.Get_BCD_GEWICHT();
    w.EKPreis = a.Get_BCD_EKPREIS();
    w.VK1Brutto = a.Get_BCD_VK1BRUTTO();
    w.VK2AbMenge = a.Get_BCD_VK2ABMENGE();
    w.Provision = a.Get_BCD_PROVISION();
    w.Lager = a.Get_LAGERLFDNR();
    w.Lieferant = a.Get_LIEFERANTLFDNR();
    w.ProvisionMoeglich = a.Get_PROVISIONMOEGLICH();
    w.Skontierbar = a.Get_SKONTIERBAR();
    w.SernrAktiv = a.Get_SERIENNRAKTIV();
    // Captured by reference: the article passed in must stay alive as long as the result is used.
    // WriteArtikel keeps to this because both live until it returns.
    w.PreisgruppeFuerMenge = [&a](const TBcd &m) { return a.GetPreisgruppefuerMenge(m); };
    w.VK = [&a](int g) { return a.Get_BCD_VK(g); };
    return w;
}

// The same picture from the ART columns of the current row, so that a part needs no article object
// of its own and FillArtikel, Provision and TArtikelUebernahme can treat both sources alike.
TArtikelWerte WerteVon(const TCustomArtstlst &s, int textbutton)
{
    TArtikelWerte w;
    w.Lfdnr = s.Get_ARTIKELLFDNR();
    w.Artikelnr = s.Get_ARTARTIKELNR();
    w.Ean = s.Get_ARTEAN();
    w.Bezeichnung = s.Get_ARTBEZEICHNUNG();
    w.Text = TextNach(textbutton, s.Get_ARTTEXT(), s.Get_ARTTEXT2(), s.Get_ARTTEXT3(), s.Get_ARTTEXT4());
    w.Mengeneinheit = s.Get_ARTMENGENEINHEIT();
    w.Steuersatz = s.Get_ARTSTEUERSATZ();
    w.Erloeskto = s.Get_ARTERLOESKTO();
    w.Rabattgruppe = s.Get_ARTRABATTGRUPPE();
    w.LieferantArtikelnr = s.Get_ARTLIEFERANTARTIKELNR();
    w.Preiseinheit = s.Get_BCD_ARTPREISEINHEIT();
    w.Gewicht = s.Get_BCD_ARTGEWICHT();
    w.EKPreis = s.Get_BCD_ARTEKPREIS();
    w.VK1Brutto = s.Get_BCD_ARTVK1BRUTTO();
    w.VK2AbMenge = s.Get_BCD_ARTVK2ABMENGE();
    w.Provision = s.Get_BCD_ARTPROVISION();
    w.Lager = s.Get_ARTLAGERLFDNR();
    w.Lieferant = s.Get_ARTLIEFERANTLFDNR();
    w.ProvisionMoeglich = s.Get_ARTPROVISIONMOEGLICH();
    w.Skontierbar = s.Get_ARTSKONTIERBAR();
    w.SernrAktiv = s.Get_ARTSERIENNRAKTIV();
    // These two read the row the list stands on when they are called. WriteUArtikel builds a new
    // value set for each row and finishes with it before Next; a sub-list is walked through a
    // separate list object, so the outer row does not move meanwhile.
    w.PreisgruppeFuerMenge = [&s](const TBcd &m) { return s.GetPreisgruppefuerMenge(m); };
    w.VK = [&s](int g) { return s.BCD_GetVKvonPreisgruppe(g); };
    return w;
}

// The group is stored as text: " 3 " gives 3, while an empty or non-numeric entry gives group 1.
int Preisgruppe(const TCustomAtrBst &beleg)
{
    bool ok = false;
    const int g = beleg.Get_PREISGRUPPE().trimmed().toInt(&ok);
    return ok ? g : 1;
}

// The first rate that is not zero wins, in the order customer, article, representative. With
// customer 0, article 5 and representative 3 the result is 5; with customer 2 it is 2. A zero rate
// thus means "not set" and cannot switch commission off; only ProvisionMoeglich does that.
TBcd Provision(const TArtikelWerte &w, const TBcd &kunde, const TBcd &vertreter)
{
    if (!w.ProvisionMoeglich)
        return {};
    return !kunde.IsZero() ? kunde : !w.Provision.IsZero() ? w.Provision : vertreter;
}

// The articles whose part lists are being expanded, to refuse a cycle.
QSet<qint64> &StuecklistenPfad()
{
    // One set for the whole process, since the expansion recurses through different nodes. It
    // holds just the articles open at the moment: each insert is paired with a scope guard that
    // removes the entry on every way out. The same part may therefore occur twice side by side,
    // but not below itself.
    static QSet<qint64> pfad;
    return pfad;
}

} // namespace

// Price, discount and margin of one article in one position (steps 13 to 18
// of the takeover; the part-list child takes the same rules).
struct TArtikelUebernahme {
    // Set up per article and used in a fixed order: Preise first, then Abschluss, which relies on
    // the discount, group and net price left in the members. The node must already have its MENGE
    // and PREISEINHEIT.
    TArtikelUebernahme(TAPNode &node, TCustomAtrBst &beleg, const TArtikelWerte &w, bool verkauf, bool hatAdresse,
                       int gruppe)
        : Node(node), Beleg(beleg), W(w), Verkauf(verkauf), HatAdresse(hatAdresse), Gruppe(gruppe)
    {
    }

    TAPNode &Node;
    TCustomAtrBst &Beleg;
    // A reference, not a copy; the value set has to outlive this object.
    const TArtikelWerte &W;
    bool Verkauf;
    bool HatAdresse;
    // Starts as the document's group, but NormalerPreis may replace it with the group for the
    // quantity. Later steps must read it after that call.
    int Gruppe;
    // True when an individual price row applies and was not declined. It stays false without an
    // address.
    bool Individuell = false;
    TBcd Rabatt;
    QString Rabattgruppe;
    TBcd Preis;
    // Price before tax is added and before rounding. Abschluss works out the margin from it, so a
    // document with gross prices does not count the tax as profit.
    TBcd Netto;

    // False: the article is blocked for the address (only when checked).
    bool Preise(bool sperrepruefen, bool *lieferantenpreisAbgelehnt)
    {
        TAPRootNode &root = *Node.RootNode;
        // Starting point is the document's discount; a discount group and then the row's own
        // discount may replace it below.
        Rabatt = Beleg.Get_BCD_RABATT();
        QString zeileGruppe;
        TBcd zeileRabatt, zeilePreis;
        QString zeileLfrNr, ohnePreisLfrNr;
        if (HatAdresse) {
            TZNObjHandle<TArtikelpreise> preise = TArtikelpreise::GetObjHandle();
            preise->Set_FltArtikelLfdnr(W.Lfdnr);
            preise->Set_FltKunLfrLfdnr(Beleg.Get_KUNDENLFDNR());
            preise->Open();
            if (preise->ExistsDS()) {
                // Tested before anything is written to the node's price fields. The part-list call
                // passes false for sperrepruefen and so cannot be refused here.
                if (sperrepruefen && preise->Get_ARTIKELSPERRE()) {
                    MsgBox(Verkauf ? QStringLiteral("Dieser Artikel ist für den Kunden gesperrt!\r\n(Siehe "
                                                    "Kundenstammdaten, Modul Preise)")
                                   : QStringLiteral("Dieser Artikel ist für den Lieferanten gesperrt!\r\n(Siehe "
                                                    "Lieferantenstammdaten, Modul Preise)"),
                           MB_OK | MB_ICONERROR);
                    return false;
                }
                // A row that gives no price, discount or group prices nothing:
                // no question, the article's own price; only its article
                // number at the address is the position's.
                const bool gefunden = preise->SearchPreis(Node.MENGE, Beleg.Get_DATUM());
                if (gefunden && !preise->GibtPreis()) {
                    ohnePreisLfrNr = preise->Get_LIEFERANTARTIKELNR();
                } else if (gefunden) {
                    Individuell = true;
                    // Without the question the individual price applies straight away.
                    // OhneAbfragen suppresses the question, not the price.
                    if (root.ArtikelpreiseAbfrage && !root.OhneAbfragen) {
                        Individuell = Frage(*preise);
                        // The flag is only ever set here, never cleared, so the caller has to
                        // start it at false. It concerns purchase documents; a declined customer
                        // price is not reported.
                        if (!Individuell && !Verkauf && lieferantenpreisAbgelehnt)
                            *lieferantenpreisAbgelehnt = true;
                    }
                    zeileGruppe = preise->Get_RABATTGRUPPE();
                    zeileRabatt = preise->Get_BCD_RABATT();
                    zeilePreis = preise->Get_BCD_PREIS();
                    zeileLfrNr = preise->Get_LIEFERANTARTIKELNR();
                }
            }
        }
        // Worked out even when an individual price applies, for two reasons: a row without a price
        // falls back on it, and the call settles Gruppe.
        const TBcd normal = NormalerPreis();
        if (Individuell) {
            Rabattgruppe = zeileGruppe;
            // Group "0" and an empty group look up nothing and leave the document's discount in
            // place for now.
            if (Rabattgruppe != QLatin1String("0") && !Rabattgruppe.isEmpty() && HatAdresse)
                Rabatt = Beleg.BCD_GetKunRabattfromRabattgr(Rabattgruppe);
            // Comes after the group lookup so that the row's own discount wins. If the group gives
            // 10 and the row says 15, Rabatt is 15; if the row says 0, it stays 10.
            if (!zeileRabatt.IsZero())
                Rabatt = zeileRabatt;
            // A row without a price gives its discount to the article's price.
            Preis = zeilePreis.IsZero() ? normal : zeilePreis;
            Node.LIEFERANTARTIKELNR = zeileLfrNr;
        } else {
            Preis = normal;
            Rabattgruppe = W.Rabattgruppe;
            if (Rabattgruppe != QLatin1String("0") && !Rabattgruppe.isEmpty() && HatAdresse)
                Rabatt = Beleg.BCD_GetKunRabattfromRabattgr(Rabattgruppe);
            // The number from a row that prices nothing goes first. The number in the article
            // master is used only if the document's address is the article's own supplier, since
            // it would mean nothing to another one.
            if (!ohnePreisLfrNr.isEmpty())
                Node.LIEFERANTARTIKELNR = ohnePreisLfrNr;
            else if (Beleg.Get_KUNDENLFDNR() == W.Lieferant)
                Node.LIEFERANTARTIKELNR = W.LieferantArtikelnr;
        }
        // Must be kept before the gross price replaces Preis.
        Netto = Preis;
        if (Beleg.Get_STEUERINKL() == QLatin1String("J")) {
            // Group 1 has a stored gross price, which is taken as it stands instead of being
            // worked out again from the net price. An individual price, another group or a
            // purchase price has no such counterpart and is converted with the tax valid on the
            // document's date.
            if (Gruppe == 1 && Verkauf && !Individuell)
                Preis = W.VK1Brutto;
            else
                Preis = Brutto(Preis, W.Steuersatz, Beleg.Get_DATUM());
        }
        Node.EPREIS = MyRoundPreis(Preis);
        return true;
    }

    bool Frage(TCustomArtikelpreise &preise)
    {
        return FrageIndividuellerPreis(Verkauf, {W.Artikelnr, preise.Get_BCD_PREIS(), preise.Get_RABATTGRUPPE(),
                                                 preise.Get_BCD_RABATT(), preise.Get_BEMERKUNG()});
    }

    // Purchases use the purchase price whatever the group. For sales the quantity may choose the
    // group, which is why MENGE has to be set before, and the choice is written back to Gruppe.
    TBcd NormalerPreis()
    {
        if (!Verkauf)
            return W.EKPreis;
        // An article without a quantity limit for price 2 keeps the document's group. With a
        // limit, the quantity decides if the document's group is below 2 or PreisgruppeFirst is
        // off. So with group 3 and PreisgruppeFirst on, group 3 stays for any quantity.
        if ((Gruppe < 2 || !Node.RootNode->PreisgruppeFirst) && !W.VK2AbMenge.IsZero())
            Gruppe = W.PreisgruppeFuerMenge(Node.MENGE);
        return W.VK(Gruppe);
    }

    // Step 18: discount, margin, purchase price, discount group, posting flags.
    void Abschluss()
    {
        // Here group "0" has its effect: the position gets no discount at all, not even that of
        // the document. The margin below reads Node.RABATT, so this has to come first.
        Node.RABATT = Rabattgruppe == QLatin1String("0") ? TBcd() : Rabatt;
        TBcd ertrag = ::ErtragCalc(W.EKPreis, Netto, Node.MENGE, Node.RABATT, Node.PREISEINHEIT);
        // A sales credit note takes the sale back, so its margin counts against the result: 9
        // becomes -9.
        if (Verkauf && Beleg.isGS())
            ertrag = -ertrag;
        Node.ERTRAG = MyRoundPreis(ertrag);
        Node.EKPREIS = W.EKPreis;
        // Brings the group to exactly two characters: "A" becomes "A ", an empty group two blanks,
        // and a longer one is cut after the second character.
        Node.RABATTGRUPPE = (Rabattgruppe.left(2) + QStringLiteral("  ")).left(2);
        Node.ARTGEBUCHT = Beleg.Get_GEBUCHT() && Node.POSITIONBUCHEN;
        Node.ARTRESERVIERT = Beleg.Get_RESERVIERT();
    }
};

namespace {

// The key of step 8: "0" on a tax-free document, else the article's or the
// side's default, mapped by the document's country.
QString SteuersatzFuer(const TCustomAtrBst &beleg, const QString &artikelKey, const QString &defStSatz)
{
    QString key = beleg.Get_STEUERINKL() == QLatin1String("0") ? QStringLiteral("0") : artikelKey;
    // "0" is not blank, so a tax-free document never falls through to the default key.
    if (key.trimmed().isEmpty())
        key = defStSatz;
    QString land = BTGStSatz().GetSteuerSatzLand(key, beleg.Get_LAND());
    // Keys of one character are held with a leading blank: "1" becomes " 1". SteuersatzChangeValue
    // pads typed keys the same way before it looks them up.
    if (land.size() == 1)
        land = QLatin1Char(' ') + land;
    return land;
}

// Shared by the main position and its parts. It sets neither quantity nor price, commission or
// posting flags; the callers do that around it.
void FillArtikel(TAPNode &node, const TArtikelWerte &w, bool verkauf, const TCustomAtrBst &beleg,
                 const QString &defStSatz)
{
    node.ARTIKELLFDNR = w.Lfdnr;
    node.ARTIKELNR = w.Artikelnr;
    node.EAN = w.Ean;
    // An article without a warehouse goes to the main warehouse. If the global tables do not exist
    // the key becomes 0 and the name below stays empty.
    node.LAGERLFDNR = w.Lager != 0 ? w.Lager : (BTGlobalsExist() ? BTGLager().Get_HauptlagerLfdnr() : 0);
    const TBTGLagerItem *lager = BTGlobalsExist() ? BTGLager().FindLfdnr(node.LAGERLFDNR) : nullptr;
    node.LagerName = lager ? lager->LAGER : QString();
    node.SERIENNRAKTIV = w.SernrAktiv;
    node.SERIENNRANZ = 0;
    node.SKONTIERBAR = w.Skontierbar;
    node.BEZEICHNUNG = w.Bezeichnung;
    node.TEXT = w.Text;
    node.PREISEINHEIT = w.Preiseinheit;
    node.GEWICHTPROSTUECK = w.Gewicht;
    // The revenue account belongs to sales; on a purchase document the field is left as it is.
    if (verkauf)
        node.ERTRAGSKTO = w.Erloeskto;
    node.MENGENEINHEIT = w.Mengeneinheit;
    node.STEUERSATZ = SteuersatzFuer(beleg, w.Steuersatz, defStSatz);
}

} // namespace

void TAPNode::FillSteuersatzOhneArtikel()
{
    // An empty article key makes SteuersatzFuer use the default of the document's side, unless the
    // document is tax-free.
    STEUERSATZ = SteuersatzFuer(Beleg(), QString(), RootNode->ArtDefStSatz);
}

void TAPNode::SernrDialog(bool mengeAenderbar)
{
    // Saved before the selection is filled, because the dialog gets the position's LFDNR along
    // with the keys of document, article and warehouse.
    RootNode->SaveToDB();
    TSernrAuswahl auswahl;
    auswahl.Menge = MENGE;
    auswahl.Anzahl = SERIENNRANZ;
    auswahl.AuftragLfdnr = Beleg().Get_LFDNR();
    auswahl.ArtikelLfdnr = ARTIKELLFDNR;
    auswahl.AdressenLfdnr = Beleg().Get_KUNDENLFDNR();
    auswahl.AtrposLfdnr = LFDNR;
    auswahl.LagerLfdnr = LAGERLFDNR;
    auswahl.MengeAenderbar = mengeAenderbar;
    if (ShowSernrAuswahl(auswahl)) {
        SERIENNRANZ = auswahl.Anzahl;
        // A changed quantity is taken over only where the caller allowed it. Going from 3 to 5
        // posts 2 more, going from 5 to 3 posts -2. Posting the full new quantity would count the
        // first 3 twice.
        if (mengeAenderbar && auswahl.Menge != MENGE) {
            // The old quantity is posted already: only the difference follows.
            const TBcd differenz = auswahl.Menge - MENGE;
            MENGE = auswahl.Menge;
            NeuBuchen(false, nullptr, differenz);
            // The margin was worked out for the old quantity; negated on a
            // sales credit note as when the article was taken.
            ErtragCalc();
            if (RootNode->IsAuftrag && Beleg().isGS())
                ERTRAG = -ERTRAG;
        }
    }
    Changed = true;
}

void TAPNode::DeleteChildrenWithPostings() { RootNode->APTDeleteChilds(this); }

// For refusals after parts may have been added: children go first, with their postings, then the
// serial numbers, then the fields. The position's own quantity is not posted back, as WriteArtikel
// posts it only after its last refusal.
void TAPNode::Leeren()
{
    DeleteChildrenWithPostings();
    RemoveArtsernr();
    ClearPos();
}

bool TAPNode::BestandReicht(TCustomQArtikel &artikel, const TBcd &benoetigt, const TBcd &schonGebucht)
{
    // Free stock is what is there less reservations and the minimum, plus what is on order and
    // what this position has already posted. With stock 10, reserved 4, ordered 2, minimum 3 and
    // nothing posted, 5 are free: 5 are enough, 6 are not.
    TBcd verfuegbar = artikel.Get_BCD_BESTAND() - artikel.Get_BCD_RESERVIERT() + artikel.Get_BCD_BESTELLT()
                      - artikel.Get_BCD_BESTANDMINDEST() + schonGebucht;
    // A shortfall counts as nothing free, so a need of zero is still met when the sum is negative.
    if (verfuegbar < TBcd())
        verfuegbar = TBcd();
    return !(verfuegbar < benoetigt);
}

// Replaces the position's content with the article. The order is: undo the old content, fill the
// master data, run the checks, expand the part list, price, check stock, post. False means the
// article was refused and the position cleared; a missing article returns true and leaves a free
// position with the typed number.
bool TAPNode::WriteArtikel(TCustomQArtikel *artikel, bool serialNumbers, bool &supplierPriceDeclined, bool silent)
{
    BeginUpdate();
    TAPRootNode &root = *RootNode;
    TCustomAtrBst &beleg = Beleg();
    const bool verkauf = root.IsAuftrag;
    const bool hatAdresse = beleg.Get_KUNDENLFDNR() != 0;
    const bool hatArtikel = artikel && artikel->ExistsDS();
    bool result = true;
    // Runs on every return, refusals included, so the totals also follow when the old content has
    // gone and nothing replaced it. The line is calculated before the document's sums, and
    // EndUpdate closes the BeginUpdate above.
    const auto finish = qScopeGuard([this, &root] {
        GPreisCalc();
        root.SummenCalc(true);
        InternalCalc();
        EndUpdate();
    });
    // Locked before the old postings are undone and the new ones made, and only if the document
    // posts or reserves at all.
    if (hatArtikel && (beleg.Get_GEBUCHT() || beleg.Get_RESERVIERT()))
        artikel->Lock();
    const TBcd vertreter = beleg.Get_VERTRETERLFDNR() != 0 ? beleg.Get_BCD_MADRPROVISION() : TBcd();
    const TBcd kunde = hatAdresse ? beleg.Get_BCD_KADRPROVISION() : TBcd();

    // What the position held before goes, with its postings.
    DeleteChildrenWithPostings();
    RemoveArtsernr();
    // Has to run while the old article and quantity are still in the fields, so before ClearPos. A
    // position without article or quantity has nothing to undo.
    if (ARTIKELLFDNR != 0 && !MENGE.IsZero())
        NeuBuchen(true, nullptr, MENGE);
    // The typed number is carried across ClearPos so that a number without an article remains
    // visible in the position.
    const QString getippt = ARTIKELNR;
    ClearPos();
    ARTIKELNR = getippt;
    if (!hatArtikel) {
        FillSteuersatzOhneArtikel();
        SKONTIERBAR = true;
        RABATT = beleg.Get_BCD_RABATT();
        return true;
    }
    const TArtikelWerte w = WerteVon(*artikel, root.ArtTextbutton);
    PROVISION = Provision(w, kunde, vertreter);
    FillArtikel(*this, w, verkauf, beleg, root.ArtDefStSatz);

    // Supplier questions arise only on a purchase document with an address, and not when questions
    // are switched off.
    if (!verkauf && !root.OhneAbfragen && beleg.Get_KUNDENLFDNR() != 0) {
        if (w.Lieferant == 0) {
            if (root.ArtLfrUebernehmen
                && MsgBoxFmt(nullptr,
                             QStringLiteral("In den Artikelstammdaten wurde bei diesem Artikel noch kein Lieferant "
                                            "eingetragen.\r\nMöchten Sie den Lieferant Nr. %s deshalb in die "
                                            "Artikelstammdaten übernehmen?"),
                             {beleg.Get_KUNDENNR().trimmed()}, MB_YESNO | MB_ICONQUESTION)
                       == mrYes) {
                // Changes the article master itself, not just this position: the document's
                // address becomes the article's supplier.
                artikel->Edit();
                artikel->Set_LIEFERANTLFDNR(int(beleg.Get_KUNDENLFDNR()));
                artikel->Post();
            }
        } else if (w.Lieferant != beleg.Get_KUNDENLFDNR() && root.ArtLfrHinweis) {
            TZNObjHandle<TAdressen> lieferant = TAdressen::GetObjHandle();
            const QString lfrNr = lieferant->OpenLfdnr(w.Lieferant) ? lieferant->Get_NR().trimmed() : QString();
            if (MsgBoxFmt(nullptr,
                          QStringLiteral("Bei dem Artikel %s ist der Lieferant Nr. %s im Artikelstamm gespeichert.\r\n"
                                         "Artikel %s dennoch beim Lieferanten %s bestellen?"),
                          {w.Artikelnr.trimmed(), lfrNr, w.Artikelnr.trimmed(), beleg.Get_KUNDENNR().trimmed()},
                          MB_YESNO | MB_ICONQUESTION)
                != mrYes) {
                ClearPos();
                return false;
            }
        }
    }
    if (artikel->Get_PASSIVERARTIKEL()) {
        MsgBoxFmt(nullptr, QStringLiteral("Der Artikel %s ist ein passiver Artikel und darf nicht (mehr) verwendet werden!"),
                  {w.Artikelnr.trimmed()}, MB_OK);
        ClearPos();
        return false;
    }
    POSITIONBUCHEN = POSITIONANZEIGEN = PREISANZEIGEN = true;
    // Purchases suggest the article's order quantity if there is one; sales and articles without
    // it start at 1.
    const TBcd vorschlag = !verkauf && !artikel->Get_BCD_BESTELLMENGE().IsZero() ? artikel->Get_BCD_BESTELLMENGE()
                                                                                  : TBcd(1);
    const bool stueckliste = artikel->Get_STUECKLISTE();
    if (stueckliste) {
        // The quantity must be final before the list is expanded, because each part's quantity is
        // multiplied by it, and before pricing, because the price may depend on it.
        MENGE = vorschlag;
        if (!silent) {
            QString antwort = vorschlag.ToString();
            if (!InputQuery(QStringLiteral("Artikelstückliste"),
                            QStringLiteral("Bitte die Menge für den Artikel ") + w.Artikelnr + QStringLiteral(" angeben"),
                            antwort)) {
                ClearPos();
                ARTIKELNR.clear();
                ARTIKELLFDNR = 0;
                return false;
            }
            // A quantity that does not parse counts as 1.
            MENGE = FmtStrToBcdDef(antwort, TBcd(1));
        }
        // No parts exist yet at this point, so ClearPos is enough. Once WriteUArtikel has run, a
        // refusal needs Leeren instead.
        if (verkauf && !silent && !ShowAtrArtstlst(beleg.Get_LFDNR(), w.Lfdnr, MENGE)) {
            ClearPos();
            return false;
        }
        POSITIONANZEIGEN = artikel->Get_HAUPTARTIKELUEBERNEHMEN();
        PREISANZEIGEN = artikel->Get_HAUPTARTIKELPREISEUEBERN();
        POSITIONBUCHEN = true;
        TZNObjHandle<TArtstlst> liste = TArtstlst::GetObjHandle();
        liste->Set_FltOArtikelLfdnr(w.Lfdnr);
        liste->DisableFetchDynamic();
        liste->Open();
        // The article itself goes on the path first, so a list that contains its own main article
        // is refused at once.
        StuecklistenPfad().insert(w.Lfdnr);
        const auto pfad = qScopeGuard([&w] { StuecklistenPfad().remove(w.Lfdnr); });
        const TPostingStatus status(QStringLiteral("Artikel der Stückliste werden eingetragen"));
        if (!WriteUArtikel(*liste, artikel->Get_STUECKLISTEBUCHEN(), artikel->Get_STUECKLISTEUEBERNEHMEN(),
                           artikel->Get_STUECKLISTEPREISEUEBERN(), kunde, vertreter, serialNumbers)) {
            // Expansion may stop halfway; the parts already added are removed here together with
            // their postings.
            Leeren();
            return false;
        }
        SetExpanded(artikel->Get_STUECKLISTEUEBERNEHMEN());
    } else {
        MENGE = vorschlag;
    }
    // Comes after the expansion, when the quantity is settled. For the main position the block for
    // the address is checked and a declined supplier price is reported back.
    TArtikelUebernahme u(*this, beleg, w, verkauf, hatAdresse, Preisgruppe(beleg));
    if (!u.Preise(true, &supplierPriceDeclined)) {
        Leeren();
        return false;
    }
    // Stock is checked for single articles on sales documents only. The user can still accept a
    // shortage in the dialog.
    if (verkauf && !stueckliste && artikel->Get_BESTANDFUEHREN()) {
        const TBcd pe = PREISEINHEIT.IsZero() ? TBcd(1) : PREISEINHEIT;
        // Where stock is kept in price units the need is converted: 200 pieces with a price unit
        // of 100 need 2. A price unit of zero counts as 1 to avoid dividing by zero.
        const TBcd benoetigt = root.ArtBestDivPreiseinheit ? MENGE / pe : MENGE;
        if (!BestandReicht(*artikel, benoetigt, TBcd()) && !ShowBestandPruefen(w.Lfdnr, benoetigt)) {
            Leeren();
            return false;
        }
    }
    u.Abschluss();
    // Posting follows Abschluss, which sets ARTGEBUCHT and ARTRESERVIERT, and it follows the last
    // check, so no refused article is posted.
    NeuBuchen(false, nullptr, MENGE);
    // The quantity of a part-list article may not change in the dialog, since the parts have
    // already been multiplied by it.
    if (SERIENNRAKTIV && serialNumbers)
        SernrDialog(!stueckliste);
    return result;
}

// Adds one child per row and calls itself on the child when that part has a list too. It stops at
// the first cycle and returns false through all levels; it does not tidy up itself but leaves that
// to WriteArtikel.
bool TAPNode::WriteUArtikel(TCustomArtstlst &stueckliste, bool postComponents, bool showComponents,
                            bool showComponentPrices, const TBcd &kundenProvision, const TBcd &vertreterProvision,
                            bool serialNumbers)
{
    TAPRootNode &root = *RootNode;
    TCustomAtrBst &beleg = Beleg();
    const bool verkauf = root.IsAuftrag;
    for (stueckliste.First(); !stueckliste.Eof(); stueckliste.Next()) {
        const TArtikelWerte w = WerteVon(stueckliste, root.ArtTextbutton);
        // Checked before the child is created, so the offending part leaves no node behind.
        if (StuecklistenPfad().contains(w.Lfdnr)) {
            ArtstlstZyklusMeldung(w.Artikelnr);
            return false;
        }
        TAPNode *kind = AddAPChild(&root, true);
        kind->HAUPTARTATRPOSLFDNR = LFDNR;
        // Quantities multiply down the levels: main quantity 2, row 3 and sub-row 4 give 6 and
        // then 24. STUECKLISTEMENGE keeps the row's own figure.
        kind->MENGE = stueckliste.Get_BCD_MENGE() * MENGE;
        kind->STUECKLISTEMENGE = stueckliste.Get_BCD_MENGE();
        kind->POSITIONBUCHEN = postComponents;
        kind->POSITIONANZEIGEN = showComponents;
        kind->PREISANZEIGEN = showComponentPrices;
        FillArtikel(*kind, w, verkauf, beleg, root.ArtDefStSatz);
        kind->EKPREIS = w.EKPreis;
        kind->PROVISION = Provision(w, kundenProvision, vertreterProvision);
        if (stueckliste.Get_ARTSTUECKLISTE()) {
            TZNObjHandle<TArtstlst> unter = TArtstlst::GetObjHandle();
            unter->Set_FltOArtikelLfdnr(w.Lfdnr);
            unter->DisableFetchDynamic();
            unter->Open();
            StuecklistenPfad().insert(w.Lfdnr);
            const auto pfad = qScopeGuard([&w] { StuecklistenPfad().remove(w.Lfdnr); });
            // The flags can only narrow on the way down: a sub-list is posted, shown or priced
            // only if its own setting and that of the level above both say so.
            if (!kind->WriteUArtikel(*unter, stueckliste.Get_ARTSTUECKLISTEBUCHEN() && postComponents,
                                     stueckliste.Get_ARTSTUECKLISTEUEBERNEHMEN() && showComponents,
                                     stueckliste.Get_ARTSTUECKLISTEPREISEUEBERN() && showComponentPrices,
                                     kundenProvision, vertreterProvision, serialNumbers))
                return false;
            kind->SetExpanded(stueckliste.Get_ARTSTUECKLISTEUEBERNEHMEN());
        }
        TArtikelUebernahme u(*kind, beleg, w, verkauf, beleg.Get_KUNDENLFDNR() != 0, Preisgruppe(beleg));
        // The result can be ignored because Preise returns false only for a checked block, and
        // that check is off here.
        u.Preise(false, nullptr);
        u.Abschluss();
        kind->NeuBuchen(false, nullptr, kind->MENGE);
        // The quantity is fixed in the dialog because it follows from the row and the main
        // position.
        if (kind->SERIENNRAKTIV && serialNumbers)
            kind->SernrDialog(false);
        // Just the child's own line is calculated; the document's sums follow once, when
        // WriteArtikel ends.
        kind->GPreisCalc();
        kind->InternalCalc();
    }
    return true;
}
