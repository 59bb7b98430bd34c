/*
 * Moves article stock, reservations, order quantities and turnover, for a whole document or as a
 * single movement. For a document, AtrArtBuchen opens the transaction and a TArtbuchung locks the
 * affected articles, then walks the positions: it opens the article, changes it, writes the
 * position back and, last, the document row. The ArtUpdate functions run the same article steps on
 * a row the caller already has open. One TLagerbuchung is shared by the whole posting and lends it
 * its data objects and the store stock. Lock conflicts in a document posting leave as
 * ELagerSperre, other exceptions unchanged.
 */
#include "posting/artbuchung.h"

#include "base/zndb.h"
#include "base/znbcd.h"
#include "model/btobj.h"
#include "model/datumsteile.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "model/prglib.h"
#include "posting/fibuzeile.h"
#include "posting/lagerbuchung.h"
#include "posting/postingerrors.h"
#include "schema/miscdbmod.h"

#include <QMap>
#include <QPair>
#include <QSet>

namespace {

// A price unit of 0 counts as 1, so StockMenge and ArtbuchungUmsatz have a usable divisor.
TBcd ArtbuchungPreiseinheit(const TBcd &preiseinheit)
{
    return preiseinheit.IsZero() ? TBcd(1) : preiseinheit;
}

// The document's date without time; today when it has none.
QDateTime ArtbuchungDatum(const TCustomAtrBst &beleg)
{
    const QDateTime datum = beleg.Get_DATUM();
    return datum.isValid() ? QDateTime(datum.date(), QTime(0, 0)) : ModelToday();
}

// An invalid b yields a, so a must be valid; callers pass today as a. A stored date in the future
// wins over today, so a posting does not move a date back.
QDateTime ArtbuchungSpaeter(const QDateTime &a, const QDateTime &b)
{
    return !b.isValid() || a > b ? a : b;
}

// The turnover of an article that keeps turnover less the quantity and its
// net value; the value always by the price unit, the quantity by it only
// when the stock is kept in price units.
void ArtbuchungUmsatz(TCustomQArtikel &artikel, const TBcd &menge, const TBcd &nettoEPreis, const TBcd &rabatt,
                      const TBcd &preiseinheit, bool divPreiseinheit)
{
    if (!artikel.Get_UMSATZFUEHREN())
        return;
    const TBcd pe = ArtbuchungPreiseinheit(preiseinheit);
    artikel.Edit();
    // A sale of 10 at net 50 per price unit 5 with 10 percent discount arrives as menge -10. The
    // value is -10 * (50 / 5) = -100, less the discount -90, so turnover rises by 90. The quantity
    // rises by 2 with divPreiseinheit, else by 10.
    artikel.Set_BCD_UMSATZMENGE(artikel.Get_BCD_UMSATZMENGE() - (divPreiseinheit ? menge / pe : menge));
    TBcd wert = menge * (nettoEPreis / pe);
    wert = wert - wert * rabatt / TBcd(100);
    artikel.Set_BCD_UMSATZ(MyRoundPreis(artikel.Get_BCD_UMSATZ() - wert));
    artikel.Post();
}

bool ArtbuchungNormalePosition(const TCustomQAtrpos &position)
{
    return position.isPosition() || position.Get_ART().trimmed().isEmpty();
}

// The movements of one posting on the document's connection.
class TArtbuchung {
public:
    explicit TArtbuchung(TCustomAtrBst &beleg) : Beleg(beleg), Lager(beleg) {}

    // Keeps the sign. With DivPreiseinheit, 20 pieces at price unit 10 move the stock by 2;
    // without it by 20. Stock and reservations both go through here, so they stay in the same
    // measure.
    TBcd StockMenge(const TBcd &menge, const TBcd &preiseinheit) const
    {
        return Lager.DivPreiseinheit ? menge / ArtbuchungPreiseinheit(preiseinheit) : menge;
    }

    // The sign of menge gives the direction: negative takes out, positive brings in. The caller
    // has the article's row open. An article without stock keeping gets no booking and no store
    // stock either.
    void Bestand(TCustomQArtikel &artikel, const TBcd &menge, const TBcd &ePreis, const TBcd &rabatt,
                 const TBcd &preiseinheit, qint64 posLfdnr, qint64 lagerLfdnr)
    {
        if (!artikel.Get_BESTANDFUEHREN())
            return;
        const TBcd q = StockMenge(menge, preiseinheit);
        const qint64 artikelLfdnr = artikel.Get_LFDNR();
        const bool verkauf = Beleg.isAuftrag();
        artikel.Edit();
        // A purchase books its price after discount, 80 less 5 percent being 76, and feeds it into
        // the average. A sale writes its unit price into the booking undiscounted and leaves the
        // average alone.
        TBcd ek = ePreis;
        if (!verkauf) {
            if (!rabatt.IsZero())
                ek = MyRoundPreis(ePreis - ePreis * rabatt / TBcd(100));
            // Must stay ahead of setting BESTAND: at this point the row still holds the stock
            // before the movement, and q is passed separately.
            artikel.CalcEKMittel(q, ek);
        }
        artikel.Set_BCD_BESTAND(artikel.Get_BCD_BESTAND() + q);
        // Taken before Buchen adds the new booking, so q is counted once. The same figure goes
        // into the booking and into SetLagerBestand, which keeps the two in step.
        const TBcd imLager = Lager.ArtikelLagerBestand(artikelLfdnr, lagerLfdnr) + q;
        const QDateTime datum = ArtbuchungDatum(Beleg);
        TArtbuchZeile zeile;
        zeile.ArtikelLfdnr = artikelLfdnr;
        zeile.AtrBstLfdnr = Beleg.Get_LFDNR();
        zeile.Buchungsart = QStringLiteral("AZ");
        zeile.Buchungsdatum = datum;
        zeile.Bewegung = q;
        zeile.BestandNeu = artikel.Get_BCD_BESTAND();
        zeile.BestandLagerNeu = imLager;
        zeile.EKPreis = ek;
        zeile.Bemerkung = ArtbuchBemerkung(Beleg.Get_ART(), Beleg.Get_AUFTRAGART(), Beleg.Get_AUFTRAGNR(), datum);
        zeile.LagerLfdnr = lagerLfdnr;
        const qint64 buchung = Lager.Buchen(zeile);
        Lager.SetLagerBestand(imLager, artikelLfdnr, lagerLfdnr);
        artikel.Post();
        // The booking's key links the position's serial numbers to it, so this has to follow
        // Buchen. A posLfdnr of 0 means a movement without a position, with nothing to link.
        if (artikel.Get_SERIENNRAKTIV() && posLfdnr != 0)
            UpdateArtsernrSetArtbuchLfdnr(Lager.Provider(), verkauf, buchung, artikelLfdnr, posLfdnr);
    }

    // Adds to RESERVIERT or BESTELLT and leaves the stock alone; a negative quantity releases.
    // VormerkePosition adds 5 for a sale of 5, and BucheArtikel later passes -5.
    void Vormerkung(TCustomQArtikel &artikel, const TBcd &menge, const TBcd &preiseinheit, bool reserviert)
    {
        if (!artikel.Get_BESTANDFUEHREN())
            return;
        const TBcd q = StockMenge(menge, preiseinheit);
        artikel.Edit();
        if (reserviert)
            artikel.Set_BCD_RESERVIERT(artikel.Get_BCD_RESERVIERT() + q);
        else
            artikel.Set_BCD_BESTELLT(artikel.Get_BCD_BESTELLT() + q);
        artikel.Post();
    }

    // ---- the whole document -------------------------------------------------------------------

    void Buchen(const QString &modus)
    {
        // The document row stays in edit until the positions are through. An exception in one of
        // them skips the Post below, so the flags are not written for a half-done posting.
        Beleg.Edit();
        if (modus == QLatin1String("B") || modus == QLatin1String("R")) {
            TZNObjHandle<TQAtrpos> positionen = Lager.Take<TQAtrpos>();
            positionen->Set_FltAuftragLfdnr(Beleg.Get_LFDNR());
            positionen->DisableFetchDynamic();
            positionen->Open();
            // Has to come before the first article is written. It runs through the positions to
            // the end, which is why the loop below starts again with First.
            SperreArtikel(*positionen, modus);
            TZNObjHandle<TQArtikel> artikel = Lager.Take<TQArtikel>();
            artikel->AutoRefresh = true;
            for (positionen->First(); !positionen->Eof(); positionen->Next())
                AnPosition(*positionen, TSperrVorgang::Buchung, [&] {
                    if (modus == QLatin1String("B"))
                        BuchePosition(*positionen, *artikel);
                    else
                        VormerkePosition(*positionen, *artikel);
                });
            if (modus == QLatin1String("B"))
                Beleg.Set_GEBUCHT(true);
            // Posting or reserving a cancelled document again takes its cancellation date away.
            Beleg.Set_STORNIERTAM(QDateTime());
            Beleg.Set_RESERVIERT(modus == QLatin1String("R"));
        }
        Beleg.Post();
    }

private:
    // The article of the position, locked for the rest of the posting; false when it is gone.
    bool OeffneArtikel(TCustomQArtikel &artikel, qint64 artikelLfdnr)
    {
        // The lock comes before the read, so the figures read next are current and no other
        // transaction can change them before this one ends. Positions sharing an article read it
        // afresh and build on the earlier movement.
        artikel.QLock(artikelLfdnr);
        return artikel.OpenLfdnr(artikelLfdnr);
    }

    // Used both to choose the articles to lock and to choose the positions to post, so the two
    // sets agree. It is static because SperreArtikel takes a plain function pointer. ARTGEBUCHT
    // keeps a position from moving its stock twice.
    static bool ZuBuchen(const TCustomQAtrpos &position)
    {
        return !position.Get_ARTGEBUCHT() && position.Get_ARTIKELLFDNR() != 0 && position.Get_POSITIONBUCHEN()
               && ArtbuchungNormalePosition(position);
    }
    // Differs from ZuBuchen in leaving the position's kind out of the test.
    static bool ZuReservieren(const TCustomQAtrpos &position)
    {
        return !position.Get_ARTRESERVIERT() && position.Get_ARTIKELLFDNR() != 0 && position.Get_POSITIONBUCHEN();
    }

    // The leading :: is needed, as the plain name would find this member and not the free
    // function.
    void SperreArtikel(TCustomQAtrpos &positionen, const QString &modus)
    {
        ::SperreArtikel(Beleg, positionen, modus == QLatin1String("B") ? &ZuBuchen : &ZuReservieren,
                        TSperrVorgang::Buchung);
    }

    void BuchePosition(TCustomQAtrpos &position, TCustomQArtikel &artikel)
    {
        if (!ZuBuchen(position))
            return;
        const QDateTime datum = ArtbuchungDatum(Beleg);
        position.Edit();
        // When the article is gone nothing moves and ARTGEBUCHT stays unset, but the position
        // still gets its period and is written.
        if (OeffneArtikel(artikel, position.Get_ARTIKELLFDNR()))
            BucheArtikel(position, artikel, datum);
        SetDatumsteile(position, datum);
        position.Post();
    }

    void BucheArtikel(TCustomQAtrpos &position, TCustomQArtikel &artikel, const QDateTime &datum)
    {
        const bool verkauf = Beleg.isAuftrag();
        const TBcd menge = position.Get_BCD_MENGE();
        const TBcd ePreis = position.Get_BCD_EPREIS();
        const TBcd pe = position.Get_BCD_PREISEINHEIT();
        const TBcd rabatt = position.Get_BCD_RABATT();
        TBcd netto = ePreis;
        // With tax included in the prices, the net price is worked out for the document's date. It
        // serves the turnover alone; the stock booking below takes ePreis as it stands in the
        // position.
        if (Beleg.Get_STEUERINKL() == QLatin1String("J"))
            netto = MyRoundPreis(Netto(ePreis, position.Get_STEUERSATZ(), datum));
        // A sale of 3 gives -3 here, a purchase 3. ArtbuchungUmsatz subtracts what it gets, so the
        // negated quantity there adds to the turnover.
        Bestand(artikel, verkauf ? -menge : menge, ePreis, rabatt, pe, position.Get_LFDNR(),
                position.Get_LAGERLFDNR());
        if (verkauf)
            ArtbuchungUmsatz(artikel, -menge, netto, rabatt, pe, Lager.DivPreiseinheit);
        // The steps above end with their own Post, hence a new Edit. The dates below are also kept
        // for an article without stock keeping.
        artikel.Edit();
        if (verkauf) {
            artikel.Set_LETZTERVERKAUF(ArtbuchungSpaeter(ModelToday(), artikel.Get_LETZTERVERKAUF()));
        } else {
            // The day stock last came in (the sale's date is not this).
            artikel.Set_BESTANDDATUM(ArtbuchungSpaeter(ModelToday(), artikel.Get_BESTANDDATUM()));
            artikel.Set_LETZTEBESTELLUNGLFDNR(Beleg.Get_LFDNR());
        }
        // Takes back what VormerkePosition added, from RESERVIERT for a sale and from BESTELLT for
        // a purchase. Clearing the flag keeps the quantity from being released a second time.
        if (position.Get_ARTRESERVIERT()) {
            Vormerkung(artikel, -menge, pe, verkauf);
            position.Set_ARTRESERVIERT(false);
        }
        artikel.Post();
        // The mark stands for stock that has moved, so a position whose article keeps no stock
        // does not get it.
        if (artikel.Get_BESTANDFUEHREN())
            position.Set_ARTGEBUCHT(true);
        if (verkauf)
            Kundengruppe(artikel.Get_KUNDENGRUPPELFDNR());
    }

    void VormerkePosition(TCustomQAtrpos &position, TCustomQArtikel &artikel)
    {
        if (!ZuReservieren(position))
            return;
        position.Edit();
        // Without an article, or without stock keeping, the position is written back unmarked, and
        // a later posting finds nothing to release.
        if (OeffneArtikel(artikel, position.Get_ARTIKELLFDNR()) && artikel.Get_BESTANDFUEHREN()) {
            Vormerkung(artikel, position.Get_BCD_MENGE(), position.Get_BCD_PREISEINHEIT(), Beleg.isAuftrag());
            position.Set_ARTRESERVIERT(true);
        }
        position.Post();
    }

    // Buying the article puts the customer into the article's customer
    // group: once per group and posting, and the address's group text follows.
    void Kundengruppe(qint64 gruppeLfdnr)
    {
        const qint64 kunde = Beleg.Get_KUNDENLFDNR();
        if (gruppeLfdnr == 0 || kunde == 0 || FGruppen.contains(gruppeLfdnr))
            return;
        if (!FZuordnungen) {
            FZuordnungen = Lager.Take<TQGrZuord>();
            FZuordnungen->Set_FltKundenLfdnr(kunde);
            FZuordnungen->DisableFetchDynamic();
            FZuordnungen->Open();
        }
        // Noted before the search, so further positions of the same group return early whether or
        // not the assignment existed.
        FGruppen.insert(gruppeLfdnr);
        if (FZuordnungen->FindGruppe(gruppeLfdnr))
            return;
        FZuordnungen->Insert();
        FZuordnungen->Set_KUNDENLFDNR(int(kunde));
        FZuordnungen->Set_GRUPPELFDNR(int(gruppeLfdnr));
        FZuordnungen->Set_ZUORDNUNGSDATUM(ModelNow());
        FZuordnungen->Post();
        // The address is locked and opened for the first new group and reused for later ones. If
        // it is gone, the handle stays set without a row, which the ExistsDS test catches next
        // time.
        if (!FAdresse) {
            FAdresse = Lager.Take<TAdressen>();
            FAdresse->QLock(kunde);
            if (!FAdresse->OpenLfdnr(kunde))
                return;
        }
        if (!FAdresse->ExistsDS())
            return;
        FAdresse->Edit();
        // Built after the new assignment was posted and through the same provider, so the text
        // includes the new group.
        FAdresse->Set_GRUPPE(PrcAdressGruppen(Lager.Provider(), kunde));
        FAdresse->Post();
    }

public:
    TCustomAtrBst &Beleg;
    TLagerbuchung Lager;

private:
    // This handle and the next stay empty until a sale first needs them, then last for one
    // posting.
    TZNObjHandle<TQGrZuord> FZuordnungen;
    TZNObjHandle<TAdressen> FAdresse;
    QSet<qint64> FGruppen;
};

} // namespace

void SperreArtikel(TCustomAtrBst &beleg, TCustomQAtrpos &positionen, bool (*betroffen)(const TCustomQAtrpos &),
                   TSperrVorgang vorgang)
{
    // The map sorts by key and holds an article once: positions with articles 9, 4 and 9 lock 4,
    // then 9. For a repeated article the last position supplies the number and name for the
    // message.
    QMap<qint64, QPair<QString, QString>> artikel;
    for (positionen.First(); !positionen.Eof(); positionen.Next())
        if (betroffen(positionen))
            artikel.insert(positionen.Get_ARTIKELLFDNR(), {positionen.Get_ARTIKELNR(), positionen.Get_BEZEICHNUNG()});
    TZNObjHandle<TQArtikel> sperre = OpTake<TQArtikel>(beleg);
    for (auto it = artikel.cbegin(); it != artikel.cend(); ++it) {
        try {
            sperre->QLock(it.key());
        } catch (const std::exception &e) {
            if (!IsLockException(e))
                throw;
            throw ELagerSperre(LagerSperreText(it.value().first, it.value().second, vorgang), it.key());
        }
    }
}

// The position must still stand on its row when the step throws, because number and name are read
// from it then. An ELagerSperre from inside passes first and keeps the article it already names.
void AnPosition(const TCustomQAtrpos &position, TSperrVorgang vorgang, const std::function<void()> &schritt)
{
    try {
        schritt();
    } catch (const ELagerSperre &) {
        throw;
    } catch (const std::exception &e) {
        if (!IsLockException(e))
            throw;
        throw ELagerSperre(LagerSperreText(position.Get_ARTIKELNR(), position.Get_BEZEICHNUNG(), vorgang),
                           position.Get_ARTIKELLFDNR());
    }
}

bool AtrArtBuchen(TCustomAtrBst &beleg, const QString &modus)
{
    TObjectTransaction transaktion(beleg);
    try {
        // The temporary ends with this statement, so its borrowed objects are released before the
        // commit.
        TArtbuchung(beleg).Buchen(modus);
    } catch (const ELagerSperre &) {
        throw;
    } catch (const std::exception &e) {
        if (!IsLockException(e))
            throw;
        // Reached by a conflict outside the position steps and the article locks, such as on the
        // document row; no article is known, hence empty names and key 0.
        throw ELagerSperre(LagerSperreText(QString(), QString()), 0);
    }
    transaktion.Commit();
    // Failures leave as exceptions, so a return at all means success.
    return true;
}

// Unlike AtrArtBuchen, this passes a lock conflict on untranslated; a caller wanting the article
// named can wrap the call in AnPosition.
bool ArtUpdateBestand(TCustomAtrBst &beleg, TCustomQArtikel &artikel, const TBcd &menge, const TBcd &,
                      const TBcd &ePreis, const TBcd &rabatt, const TBcd &preiseinheit, qint64 posLfdnr,
                      qint64 lagerLfdnr)
{
    TObjectTransaction transaktion(beleg);
    TArtbuchung(beleg).Bestand(artikel, menge, ePreis, rabatt, preiseinheit, posLfdnr, lagerLfdnr);
    transaktion.Commit();
    return true;
}

// Opens no transaction object of its own, as one article row is all it writes.
bool ArtUpdateReserviert(TCustomAtrBst &beleg, TCustomQArtikel &artikel, const TBcd &menge, const TBcd &preiseinheit)
{
    TArtbuchung(beleg).Vormerkung(artikel, menge, preiseinheit, true);
    return true;
}

bool ArtUpdateBestellt(TCustomAtrBst &beleg, TCustomQArtikel &artikel, const TBcd &menge, const TBcd &preiseinheit)
{
    TArtbuchung(beleg).Vormerkung(artikel, menge, preiseinheit, false);
    return true;
}

bool ArtUpdateUmsatz(TCustomQArtikel &artikel, const TBcd &menge, const TBcd &nettoEPreis, const TBcd &rabatt,
                     const TBcd &preiseinheit)
{
    // The setting is read here because no TLagerbuchung is at hand to supply it.
    ArtbuchungUmsatz(artikel, menge, nettoEPreis, rabatt, preiseinheit, ArtBestDivPreiseinheit());
    return true;
}
