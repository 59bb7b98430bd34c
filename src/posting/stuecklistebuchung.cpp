/*
 * Walks the component tree of a part-list article and books a movement at each stock-keeping
 * component it reaches. TStuecklistenlauf does the walking and multiplies the quantities on the
 * way down; receipt or issue and transfer differ in the callback they hand it, which writes
 * bookings and store stocks through the shared TLagerbuchung. The whole walk runs under one
 * TObjectTransaction, committed after the last component. Orders for serial numbers are collected
 * during the walk and go to the generator after the commit, so it is not asked about bookings that
 * could still fail.
 */
#include "posting/stuecklistebuchung.h"

#include "base/znbcd.h"
#include "model/btobj.h"
#include "model/objecttransaction.h"
#include "posting/lagerbuchung.h"
#include "posting/postingservices.h"

#include <QList>
#include <functional>

namespace {

// One component line of a part list as the movements read it.
struct TKomponente {
    qint64 ArtikelLfdnr = 0;
    // Quantity of the component for one unit of the article above it.
    TBcd Menge;
};

// What a movement does with one component article, whose row is opened
// (locked and re-read when it goes into edit) in the callback.
using TKomponentenSchritt = std::function<void(TCustomQArtikel &komponente, const TBcd &menge)>;

// Goes depth first: a component reaches the callback before its own components are looked at. The
// article the walk starts from is not handed to the callback, so its own stock is not touched
// here.
class TStuecklistenlauf {
public:
    explicit TStuecklistenlauf(TLagerbuchung &lager) : FLager(lager) {}

    // Every stock-keeping component of the article, then, for a component
    // that carries its movements, its own components. A component that is
    // already on the way down (a part list that contains itself) is left
    // out: it would be booked without end.
    void Durchlaufen(qint64 artikelLfdnr, const TBcd &bewegung, const TKomponentenSchritt &schritt)
    {
        FWeg.append(artikelLfdnr);
        // The lines are read to the end before the first callback runs, so no part-list cursor is
        // being stepped while the walk books and descends.
        for (const TKomponente &zeile : Komponenten(artikelLfdnr)) {
            if (FWeg.contains(zeile.ArtikelLfdnr))
                continue;
            TZNObjHandle<TQArtikel> komponente = FLager.Take<TQArtikel>();
            komponente->AutoTransaction = true;
            komponente->AutoLock = true;
            komponente->AutoRefresh = true;
            // An article that is gone or keeps no stock is skipped with everything below it: the
            // walk does not pass through it to components that do keep stock.
            if (!komponente->OpenLfdnr(zeile.ArtikelLfdnr) || !komponente->Get_BESTANDFUEHREN())
                continue;
            // Quantities multiply per level and keep their sign: an issue of -10 with MENGE 2,
            // then MENGE 3 one level down, gives -20 and -60. The product stays unrounded; the
            // callbacks round the stocks they work out from it.
            const TBcd menge = bewegung * zeile.Menge;
            schritt(*komponente, menge);
            if (komponente->Get_STUECKLISTE() && komponente->Get_STUECKLISTEBUCHEN())
                Durchlaufen(zeile.ArtikelLfdnr, menge, schritt);
        }
        // Taken off again so that the same article can still be booked in a neighbouring branch.
        FWeg.removeLast();
    }

private:
    QList<TKomponente> Komponenten(qint64 artikelLfdnr)
    {
        TZNObjHandle<TArtstlst> stueckliste = FLager.Take<TArtstlst>();
        // The filter names the article the list belongs to; Get_ARTIKELLFDNR below is the
        // component.
        stueckliste->Set_FltOArtikelLfdnr(artikelLfdnr);
        stueckliste->DisableFetchDynamic();
        stueckliste->Open();
        QList<TKomponente> zeilen;
        for (stueckliste->First(); !stueckliste->Eof(); stueckliste->Next())
            zeilen.append({stueckliste->Get_ARTIKELLFDNR(), stueckliste->Get_BCD_MENGE()});
        return zeilen;
    }

    TLagerbuchung &FLager;
    // The articles from the start down to the one being expanded, not all those visited: a screw
    // used in two subassemblies is booked under both.
    QList<qint64> FWeg;
};

// The generator asked for the serial numbers of what came in, once the
// movement is committed.
void StuecklisteSeriennummern(const QList<TArtsernrgenAuftrag> &auftraege)
{
    for (const TArtsernrgenAuftrag &auftrag : auftraege) {
        QStringList nummern;
        ShowArtsernrgen(auftrag, nummern);
    }
}

} // namespace

bool ArtstlstAddBewegung(const TBcd &bewegung, const QString &bemerkung, const QDateTime &datum,
                         qint64 artikelLfdnr)
{
    // For callers without a transaction of their own: the other overload has ended its transaction
    // when it returns, and an exception from it skips the generator. Inside a transaction the
    // overload with the list is needed.
    QList<TArtsernrgenAuftrag> seriennummern;
    ArtstlstAddBewegung(bewegung, bemerkung, datum, artikelLfdnr, seriennummern);
    StuecklisteSeriennummern(seriennummern);
    return true;
}

bool ArtstlstAddBewegung(const TBcd &bewegung, const QString &bemerkung, const QDateTime &datum,
                         qint64 artikelLfdnr, QList<TArtsernrgenAuftrag> &seriennummern)
{
    TLagerbuchung lager;
    {
        TZNObjHandle<TArtbuch> transaktionsobjekt = lager.Take<TArtbuch>();
        // An exception in the walk skips Commit, which drops the bookings of all components. The
        // list of serial-number orders is appended to and not cleared, so a repeated attempt needs
        // a fresh one.
        TObjectTransaction transaktion(*transaktionsobjekt);
        TStuecklistenlauf(lager).Durchlaufen(
            artikelLfdnr, bewegung, [&](TCustomQArtikel &komponente, const TBcd &menge) {
                const qint64 lfdnr = komponente.Get_LFDNR();
                const qint64 lagerLfdnr = komponente.Get_LAGERLFDNR();
                const TBcd gesamt = MyRoundMenge(komponente.Get_BCD_BESTAND() + menge);
                const TBcd imLager = MyRoundMenge(lager.ArtikelLagerBestand(lfdnr, lagerLfdnr) + menge);
                komponente.Edit();
                TArtbuchZeile zeile;
                zeile.ArtikelLfdnr = lfdnr;
                zeile.Buchungsart = QStringLiteral("AZ");
                zeile.Buchungsdatum = datum;
                zeile.Bewegung = menge;
                // Both stocks are recorded as they stand after the movement: a total of 50 with 12
                // in this store and a movement of 5 give 55 and 17.
                zeile.BestandNeu = gesamt;
                zeile.BestandLagerNeu = imLager;
                zeile.EKPreis = komponente.Get_BCD_EKPREIS();
                zeile.Bemerkung = bemerkung;
                zeile.LagerLfdnr = lagerLfdnr;
                const qint64 buchung = lager.Buchen(zeile);
                komponente.Set_BCD_BESTAND(gesamt);
                lager.SetLagerBestand(imLager, lfdnr, lagerLfdnr);
                komponente.Post();
                // Serial numbers exist for whole pieces of a receipt: 2.5 orders two, while 0.5 or
                // an issue of -3 orders none.
                const qint64 stueck = menge.Trunc().ToInt64();
                if (komponente.Get_SERIENNRAKTIV() && stueck > 0) {
                    TArtsernrgenAuftrag auftrag;
                    auftrag.Anzahl = int(stueck);
                    auftrag.Speichern = true;
                    auftrag.LagerLfdnr = lagerLfdnr;
                    auftrag.ArtbuchLfdnr = buchung;
                    auftrag.ArtikelLfdnr = lfdnr;
                    seriennummern.append(auftrag);
                }
            });
        transaktion.Commit();
    }
    return true;
}

bool ArtstlstLagerBewegung(const TBcd &bewegung, const QString &bemerkung, qint64 artikelLfdnr,
                           const QDateTime &datum, qint64 vonLagerLfdnr, qint64 nachLagerLfdnr)
{
    TLagerbuchung lager;
    TZNObjHandle<TArtbuch> transaktionsobjekt = lager.Take<TArtbuch>();
    TObjectTransaction transaktion(*transaktionsobjekt);
    TStuecklistenlauf(lager).Durchlaufen(
        artikelLfdnr, bewegung, [&](TCustomQArtikel &komponente, const TBcd &menge) {
            const qint64 lfdnr = komponente.Get_LFDNR();
            // Another posting of the component waits until the transfer is done.
            komponente.QLock(lfdnr);
            // Read after the lock, so both stocks include what earlier postings wrote. Moving 3
            // from a store with 10 to one with 1 gives 7 and 4.
            const TBcd von = MyRoundMenge(MyRoundMenge(lager.ArtikelLagerBestand(lfdnr, vonLagerLfdnr)) - menge);
            const TBcd nach = MyRoundMenge(MyRoundMenge(lager.ArtikelLagerBestand(lfdnr, nachLagerLfdnr)) + menge);
            TArtbuchZeile zeile;
            zeile.ArtikelLfdnr = lfdnr;
            zeile.Buchungsart = QStringLiteral("Umb");
            zeile.Buchungsdatum = datum;
            // The same total goes into both bookings, and the article row is not edited.
            zeile.BestandNeu = komponente.Get_BCD_BESTAND();
            zeile.EKPreis = komponente.Get_BCD_EKPREIS();
            zeile.Bemerkung = bemerkung;
            zeile.Bewegung = -menge;
            zeile.BestandLagerNeu = von;
            zeile.LagerLfdnr = vonLagerLfdnr;
            zeile.LagerLfdnrUmbuchung = nachLagerLfdnr;
            lager.Buchen(zeile);
            // The second booking reuses the line, so each field that differs between the two sides
            // must be set again here.
            zeile.Bewegung = menge;
            zeile.BestandLagerNeu = nach;
            zeile.LagerLfdnr = nachLagerLfdnr;
            zeile.LagerLfdnrUmbuchung = vonLagerLfdnr;
            lager.Buchen(zeile);
            lager.SetLagerBestand(von, lfdnr, vonLagerLfdnr);
            lager.SetLagerBestand(nach, lfdnr, nachLagerLfdnr);
        });
    transaktion.Commit();
    return true;
}
