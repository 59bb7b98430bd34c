/*
 * Books stock movements of one article: receipts and issues, inventories and transfers between two
 * stores. ArtbuchneuBuchen() works out the figures, asks and checks, and then runs one of two
 * booking functions, each in its own transaction. Serial numbers and the comparison of the
 * article's total with its stores follow after the commit. Erstes() and Drittes() pick from the
 * same figures the values that belong to the captions of ArtbuchneuBeschriftung().
 */
#include "posting/artbuchneu.h"

#include "base/exceptions.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "model/btobj.h"
#include "model/objecttransaction.h"
#include "posting/lagerbuchung.h"
#include "posting/postingservices.h"
#include "posting/stuecklistebuchung.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/miscdbmod.h"

#include <QList>

namespace {

// Takes the article from the booking object rather than opening one separately. The exception for
// a deleted article comes before a booking has written anything, and ArtbuchneuBuchen() shows its
// message.
TZNObjHandle<TQArtikel> ArtbuchneuArtikel(TLagerbuchung &lager, qint64 artikelLfdnr)
{
    TZNObjHandle<TQArtikel> artikel = lager.Take<TQArtikel>();
    artikel->AutoTransaction = true;
    artikel->AutoLock = true;
    artikel->AutoRefresh = true;
    if (!artikel->OpenLfdnr(artikelLfdnr))
        throw Exception(QStringLiteral("Der Artikel existiert nicht mehr."));
    return artikel;
}

// Fills only what the kinds of booking have in common. Movement and new stocks are left for the
// caller to set before Buchen(); the purchase price is the article's at this moment.
TArtbuchZeile ArtbuchneuZeile(const TArtbuchneu &buchung, TCustomQArtikel &artikel, const char *art)
{
    TArtbuchZeile zeile;
    zeile.ArtikelLfdnr = buchung.ArtikelLfdnr;
    zeile.Buchungsart = QLatin1String(art);
    zeile.Buchungsdatum = buchung.Datum;
    zeile.EKPreis = artikel.Get_BCD_EKPREIS();
    zeile.Bemerkung = buchung.Bemerkung;
    zeile.LagerLfdnr = buchung.LagerLfdnr;
    return zeile;
}

// A receipt, issue or inventory booking, all in one transaction; the serial
// numbers to ask for afterwards are added to the list.
void ArtbuchneuZugang(const TArtbuchneu &buchung, const TArtbuchneuZahlen &zahlen,
                      QList<TArtsernrgenAuftrag> &seriennummern)
{
    const bool inventur = buchung.Art == TArtbuchArt::Inventur;
    TLagerbuchung lager;
    TZNObjHandle<TArtbuch> transaktionsobjekt = lager.Take<TArtbuch>();
    TObjectTransaction transaktion(*transaktionsobjekt);
    TZNObjHandle<TQArtikel> artikel = ArtbuchneuArtikel(lager, buchung.ArtikelLfdnr);
    artikel->Edit();
    TArtbuchZeile zeile = ArtbuchneuZeile(buchung, *artikel, inventur ? "Inv" : "AZ");
    zeile.Bewegung = zahlen.G;
    zeile.BestandNeu = zahlen.F;
    zeile.BestandLagerNeu = zahlen.B;
    const qint64 neu = lager.Buchen(zeile);
    artikel->Set_BCD_BESTAND(zahlen.F);
    lager.SetLagerBestand(zahlen.B, buchung.ArtikelLfdnr, buchung.LagerLfdnr);
    artikel->Post();
    // An inventory moves the components of every parts list, a receipt or issue only where the
    // article asks for it. The list is passed on so that the components can add their own
    // serial-number orders.
    if (artikel->Get_STUECKLISTE() && (inventur || artikel->Get_STUECKLISTEBUCHEN()))
        ArtstlstAddBewegung(zahlen.G, buchung.Bemerkung, buchung.Datum, buchung.ArtikelLfdnr, seriennummern);
    // Only whole pieces that came in get serial numbers: 2.7 gives 2, while 0.5 and any issue give
    // none. A surplus found by an inventory counts as incoming too.
    const qint64 stueck = zahlen.G.Trunc().ToInt64();
    if (artikel->Get_SERIENNRAKTIV() && stueck >= 1) {
        TArtsernrgenAuftrag auftrag;
        auftrag.Anzahl = int(stueck);
        auftrag.Speichern = true;
        auftrag.LagerLfdnr = buchung.LagerLfdnr;
        auftrag.ArtbuchLfdnr = neu;
        auftrag.ArtikelLfdnr = buchung.ArtikelLfdnr;
        // Put in front, so the article's own numbers are asked for before those of its components.
        seriennummern.prepend(auftrag);
    }
    transaktion.Commit();
}

// The two bookings of a transfer, both store stocks and the components'
// transfers in one transaction; the article's total stays.
void ArtbuchneuUmbuchung(const TArtbuchneu &buchung, const TArtbuchneuZahlen &zahlen)
{
    TLagerbuchung lager;
    TZNObjHandle<TArtbuch> transaktionsobjekt = lager.Take<TArtbuch>();
    TObjectTransaction transaktion(*transaktionsobjekt);
    TZNObjHandle<TQArtikel> artikel = ArtbuchneuArtikel(lager, buchung.ArtikelLfdnr);
    // Another booking of the article waits until the transfer is done.
    artikel->QLock(buchung.ArtikelLfdnr);
    // With 10 in the source store, 2 in the target and 3 to move, the first row gets -3 and stock
    // 7, the second +3 and stock 5. Both carry the same unchanged total.
    TArtbuchZeile zeile = ArtbuchneuZeile(buchung, *artikel, "Umb");
    zeile.BestandNeu = zahlen.F;
    zeile.Bewegung = -zahlen.G;
    zeile.BestandLagerNeu = zahlen.B;
    zeile.LagerLfdnrUmbuchung = buchung.ZiellagerLfdnr;
    lager.Buchen(zeile);
    // The row is used again for the target store. The two store keys change places, so each
    // booking names the other's store; date, price, remark and total carry over.
    zeile.Bewegung = zahlen.G;
    zeile.BestandLagerNeu = zahlen.D;
    zeile.LagerLfdnr = buchung.ZiellagerLfdnr;
    zeile.LagerLfdnrUmbuchung = buchung.LagerLfdnr;
    lager.Buchen(zeile);
    lager.SetLagerBestand(zahlen.B, buchung.ArtikelLfdnr, buchung.LagerLfdnr);
    lager.SetLagerBestand(zahlen.D, buchung.ArtikelLfdnr, buchung.ZiellagerLfdnr);
    if (artikel->Get_STUECKLISTE() && artikel->Get_STUECKLISTEBUCHEN())
        ArtstlstLagerBewegung(zahlen.G, buchung.Bemerkung, buchung.ArtikelLfdnr, buchung.Datum, buchung.LagerLfdnr,
                              buchung.ZiellagerLfdnr);
    transaktion.Commit();
}

// True means the booking may go on. A missing article passes as well, because ArtbuchneuArtikel()
// reports it later with its own message.
bool ArtbuchneuBestandsfuehrung(qint64 artikelLfdnr)
{
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    if (!artikel->OpenLfdnr(artikelLfdnr) || artikel->Get_BESTANDFUEHREN())
        return true;
    return MsgBoxKeepingData(nullptr,
                             QStringLiteral("Die Bestandsführung dieses Artikels ist nicht aktiv.\r\nWollen Sie die "
                                            "Buchung vornehmen?"),
                             QStringLiteral("Warnung"), MB_YESNO | MB_ICONWARNING, mrNo)
           == mrYes;
}

} // namespace

TBcd TArtbuchneuZahlen::Erstes() const
{
    return Art == TArtbuchArt::Umbuchung ? B : A;
}

// An inventory has the new store stock as its input, so the movement is the figure left to show;
// for the other kinds it is the new stock of the target store or of the store itself.
TBcd TArtbuchneuZahlen::Drittes() const
{
    switch (Art) {
    case TArtbuchArt::Inventur:
        return G;
    case TArtbuchArt::Umbuchung:
        return D;
    default:
        return B;
    }
}

TBcd TArtbuchneuZahlen::Gesamt() const
{
    return F;
}

// Take a store stock a of 10 and a total e of 25. A receipt or issue with x = -4 gives movement G
// -4, store stock B 6 and total F 21. An inventory with x = 7 gives G -3, B 7 and F 22. A transfer
// with x = 3 and a target stock c of 2 gives B 7, target stock D 5 and F still 25. D is set for
// transfers only.
TArtbuchneuZahlen ArtbuchneuRechnen(TArtbuchArt art, const TBcd &a, const TBcd &e, const TBcd &c, const TBcd &x)
{
    TArtbuchneuZahlen z;
    z.Art = art;
    z.A = MyRoundMenge(a);
    z.E = MyRoundMenge(e);
    z.C = MyRoundMenge(c);
    z.X = x;
    switch (art) {
    case TArtbuchArt::ZugangAbgang:
        z.G = x;
        z.B = MyRoundMenge(z.A + z.G);
        z.F = MyRoundMenge(z.E + z.G);
        break;
    case TArtbuchArt::Inventur:
        z.G = MyRoundMenge(x - z.A);
        z.B = x;
        z.F = MyRoundMenge(z.E + z.G);
        break;
    case TArtbuchArt::Umbuchung:
        z.G = x;
        z.B = MyRoundMenge(z.A - z.G);
        z.D = MyRoundMenge(z.C + z.G);
        z.F = z.E;
        break;
    }
    return z;
}

// Reads the current stocks and passes them to the calculation above. A missing article counts as a
// total of zero, and the target store is read only for a transfer. Input that is no number also
// becomes zero, which ArtbuchneuBuchen() refuses as the movement of a receipt, issue or transfer.
TArtbuchneuZahlen ArtbuchneuRechnen(TArtbuchArt art, qint64 artikelLfdnr, qint64 lagerLfdnr, qint64 ziellagerLfdnr,
                                    const QString &eingabe)
{
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    const TBcd gesamt = artikel->OpenLfdnr(artikelLfdnr) ? artikel->Get_BCD_BESTAND() : TBcd();
    const TBcd ziel = art == TArtbuchArt::Umbuchung ? ArtbuchArtikelLagerBestand(artikelLfdnr, ziellagerLfdnr) : TBcd();
    return ArtbuchneuRechnen(art, ArtbuchArtikelLagerBestand(artikelLfdnr, lagerLfdnr), gesamt, ziel,
                             FmtStrToBcdDef(eingabe.trimmed(), TBcd()));
}

TArtbuchneuBeschriftung ArtbuchneuBeschriftung(TArtbuchArt art)
{
    switch (art) {
    case TArtbuchArt::Inventur:
        return {"alter Lager-Bestand", "neuer Lager-Bestand", "Bewegung", "Inventurbuchung"};
    case TArtbuchArt::Umbuchung:
        return {"neuer Lager-Bestand", "+/- Änderung", "neuer Ziellager-Best.", "Lagerumbuchung"};
    default:
        return {"alter Lager-Bestand", "+/- Änderung", "neuer Lager-Bestand", "Zugang / Abgang manuell"};
    }
}

// Verworfen means the user declined, Eingabe that a message named a wrong input, Offen that a
// store was not found or the booking failed, Gebucht that it was committed.
TArtbuchneuErgebnis ArtbuchneuBuchen(const TArtbuchneu &buchung)
{
    const TArtbuchneuZahlen zahlen = ArtbuchneuRechnen(buchung.Art, buchung.ArtikelLfdnr, buchung.LagerLfdnr,
                                                       buchung.ZiellagerLfdnr, buchung.Eingabe);
    if (!ArtbuchneuBestandsfuehrung(buchung.ArtikelLfdnr))
        return TArtbuchneuErgebnis::Verworfen;
    const bool umbuchung = buchung.Art == TArtbuchArt::Umbuchung;
    if (!BTGLager().FindLfdnr(buchung.LagerLfdnr) || (umbuchung && !BTGLager().FindLfdnr(buchung.ZiellagerLfdnr)))
        return TArtbuchneuErgebnis::Offen;
    if (umbuchung && buchung.LagerLfdnr == buchung.ZiellagerLfdnr) {
        MsgError(QStringLiteral("Lager und Ziellager dürfen nicht identisch sein!"));
        return TArtbuchneuErgebnis::Eingabe;
    }
    // An inventory is exempt: a count that confirms the stock has movement 0 and is still booked.
    if (buchung.Art != TArtbuchArt::Inventur && IsZero(zahlen.G)) {
        MsgError(QStringLiteral("Bitte geben Sie einen gültigen Wert für die Bewegung an."));
        return TArtbuchneuErgebnis::Eingabe;
    }
    QList<TArtsernrgenAuftrag> seriennummern;
    try {
        if (umbuchung)
            ArtbuchneuUmbuchung(buchung, zahlen);
        else
            ArtbuchneuZugang(buchung, zahlen, seriennummern);
    } catch (const Exception &fehler) {
        MsgError(fehler.Message());
        return TArtbuchneuErgebnis::Offen;
    }
    // Asked only now, after the commit, so that no booking transaction stays open while the user
    // types.
    for (const TArtsernrgenAuftrag &auftrag : seriennummern) {
        QStringList nummern;
        ShowArtsernrgen(auftrag, nummern);
    }
    // The result is not used: the booking is done even if the user declines the correction.
    RepairArtikelbestand(buchung.ArtikelLfdnr, buchung.Art == TArtbuchArt::Inventur);
    return TArtbuchneuErgebnis::Gebucht;
}

// Compares the article's total with the sum of its stores and returns false only when the user
// declines the correction. With 5 and 7 in the stores and a total of 13, the total becomes 12
// after a yes, or without asking after an inventory.
bool RepairArtikelbestand(qint64 artikelLfdnr, bool inventur)
{
    TLagerbuchung lager;
    TZNObjHandle<TQArtikel> artikel = ArtbuchneuArtikel(lager, artikelLfdnr);
    TBcd summe;
    // After an inventory the rows without a store are deleted and the sum starts at zero;
    // otherwise it starts with the stock found under store key 0.
    if (inventur)
        ExecBound(lager.Provider(), QStringLiteral("delete from ARTBUCH where ARTIKELLFDNR=:ARTIKELLFDNR and "
                                                   "LAGERLFDNR is NULL"),
                  {{QStringLiteral("ARTIKELLFDNR"), artikelLfdnr}});
    else
        summe = lager.ArtikelLagerBestand(artikelLfdnr, 0);
    TBTGLager &lagerliste = BTGLager();
    for (int i = 0; i < lagerliste.count(); ++i)
        summe = MyRoundMenge(summe + lager.ArtikelLagerBestand(artikelLfdnr, lagerliste.Get_Items(i)->LFDNR));
    const TBcd bestand = artikel->Get_BCD_BESTAND();
    // Equal figures end here, so the article is put into edit and posted only for a real
    // difference.
    if (SameValue(summe, bestand))
        return true;
    if (!inventur
        && MsgBoxKeepingData(nullptr,
                             QStringLiteral("Der Bestand aller Lager(%1) weicht vom Artikelbestand(%2) ab.\r\nSoll der "
                                            "Artikelbestand jetzt korrigiert werden?")
                                 .arg(MyPrintMenge(summe).trimmed(), MyPrintMenge(bestand).trimmed()),
                             MB_YESNO | MB_ICONQUESTION, mrNo)
               != mrYes)
        return false;
    artikel->Edit();
    artikel->Set_BCD_BESTAND(summe);
    artikel->Post();
    return true;
}
