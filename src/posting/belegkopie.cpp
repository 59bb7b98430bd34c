// Copying a document into any kind and continuing it as a later one: both
// make the new document and its positions from the source in one
// transaction (belegneu.h).

#include "posting/belegneu.h"

#include "base/znbcd.h"
#include "db/sqlgenerator.h"
#include "db/zndefaultgenerator.h"
#include "model/atrnummer.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "posting/artbuchung.h"
#include "posting/atrpostree.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"

#include <map>

namespace {

// The objects of one copy or continuation: plain objects that join the
// action's transaction, never one of their own.
template <class T>
TZNObjHandle<T> Objekt()
{
    TZNObjHandle<T> objekt = T::GetObjHandle();
    objekt->AutoTransaction = false;
    objekt->AutoLock = false;
    objekt->AutoRefresh = false;
    return objekt;
}

// True while a row is open for editing or appending. InTransaktion asks this after an error, so
// that it cancels just the rows that have pending changes.
bool Bearbeitet(const TZNDBObject &objekt)
{
    return objekt.State() == TDataSetState::dsEdit || objekt.State() == TDataSetState::dsInsert;
}

// A document without date is priced at today's rates (ExtAtrposCalc), so
// today is the date its rates are compared at.
QDateTime SteuerDatum(const QDateTime &datum)
{
    return datum.isValid() ? datum : ModelToday();
}

// Compares the percentages of tax keys 1 and 2 at both dates. With key 1 at 16 percent on the old
// date and 19 on the new one, the amounts taken from the source no longer fit and the callers
// recalculate. Two empty dates both count as today and give false.
bool SteuerGeaendert(const QDateTime &alt, const QDateTime &neu)
{
    for (const QString &key : {QStringLiteral("1"), QStringLiteral("2")})
        if (BTGStSatz().BcdGetSteuerProz(key, SteuerDatum(alt)) != BTGStSatz().BcdGetSteuerProz(key, SteuerDatum(neu)))
            return true;
    return false;
}

// Turns the sign by subtracting from zero: 12.50 becomes -12.50, and -3 becomes 3. A null column
// stays null instead of turning into a zero amount.
void Negieren(TZNDBObject &objekt, std::initializer_list<const char *> spalten)
{
    for (const char *spalte : spalten) {
        TField &feld = objekt.FieldByName(QLatin1String(spalte));
        if (!feld.IsNull())
            feld.SetAsBcd(TBcd(0) - feld.AsBcd());
    }
}

void Leeren(TZNDBObject &objekt, std::initializer_list<const char *> spalten)
{
    for (const char *spalte : spalten)
        objekt.FieldByName(QLatin1String(spalte)).Clear();
}

// Holds the source and the new document with their positions for one action. The constructor opens
// everything, InTransaktion wraps the steps, and BelegAnlegen has to run before PositionAnlegen,
// which needs the new document's key. NeueLfdnr fills up during the run, so an instance serves one
// new document.
class TBelegKopie {
public:
    TBelegKopie(int tag, qint64 quelleLfdnr)
        : Ziel(BelegZielAusTag(tag)), Quelle(Objekt<TAtrBst>()), Neu(Objekt<TAtrBst>()),
          QuellePos(Objekt<TQAtrpos>()), NeuPos(Objekt<TQAtrpos>()), Artikel(Objekt<TQArtikel>())
    {
        if (!Quelle->OpenLfdnr(quelleLfdnr))
            throw EBelegKopie(QStringLiteral("Der Auftrag existiert nicht mehr in der Datenbank"));
        QuellePos->Set_FltAuftragLfdnr(quelleLfdnr);
        QuellePos->DisableFetchDynamic();
        QuellePos->Open();
        Neu->OpenEmpty();
        NeuPos->OpenEmpty();
        // Has to happen here, because the constructor is done before InTransaktion opens the
        // transaction, and a range made on first use needs one of its own.
        BelegNummernVorbereiten(Ziel.ArtKuerzel(), Ziel.Art);
    }

    // Runs the action in one transaction; the new document's record number.
    template <class F>
    qint64 InTransaktion(F schritte)
    {
        TObjectTransaction transaktion(*Neu);
        try {
            schritte();
            transaktion.Commit();
        } catch (...) {
            // Pending rows are cancelled while the transaction object still exists, then the error
            // goes on to the caller. Commit is reached only when all the steps ran through.
            for (TZNDBObject *objekt : {static_cast<TZNDBObject *>(Neu.get()), static_cast<TZNDBObject *>(Quelle.get()),
                                        static_cast<TZNDBObject *>(NeuPos.get()),
                                        static_cast<TZNDBObject *>(QuellePos.get()),
                                        static_cast<TZNDBObject *>(Artikel.get())})
                if (objekt->Get_Active() && Bearbeitet(*objekt))
                    objekt->Cancel();
            throw;
        }
        return Neu->Get_LFDNR();
    }

    // The new row of the target's side and kind, numbered, with every column
    // of the source but its own key, number, side and creation stamp.
    void BelegAnlegen()
    {
        // Side and kind are set before GenerateAuftragnr, which gets nothing but this row to
        // choose the number by.
        Neu->Append();
        Neu->Set_ART(Ziel.ArtKuerzel());
        Neu->Set_AUFTRAGART(Ziel.Art);
        GenerateAuftragnr(*Neu);
        // Assign below overwrites the whole row, so what makes the new document its own is put
        // aside here and written back afterwards.
        const int lfdnr = Neu->Get_LFDNR();
        const QString nummer = Neu->Get_AUFTRAGNR();
        const QString art = Neu->Get_ART();
        const QDateTime angelegtAm = Neu->Get_ANGELEGTAM();
        const QString angelegtVon = Neu->Get_ANGELEGTVON();
        Neu->Assign(*Quelle);
        Neu->Set_LFDNR(lfdnr);
        Neu->Set_AUFTRAGNR(nummer);
        Neu->Set_ART(art);
        Neu->Set_ANGELEGTAM(angelegtAm);
        Neu->Set_ANGELEGTVON(angelegtVon);
        // Set a second time, since Assign has just brought in the source's kind.
        Neu->Set_AUFTRAGART(Ziel.Art);
        // Names the direct source, not the source's own origin: a copy of document 20, itself
        // copied from 10, says 20.
        Neu->Set_URSPRUNGLFDNR(Quelle->Get_LFDNR());
        // The link taken over from the source would name the source's continuation, which does not
        // belong to the new document.
        Leeren(*Neu, {"FORTGEFUEHRTLFDNR"});
        Neu->Set_ERLEDIGT(false);
        Neu->Set_OPANGELEGT(false);
        Neu->Set_ALSBEZAHLTGEBUCHT(false);
        // What the source was printed as says nothing of the new document
        // (a credit note of a cash invoice would else be paid as one).
        Neu->ClearGedruckt();
        // A source written without its posting flags (an older document)
        // gives a copy that says "N".
        if (Neu->FieldByName(QStringLiteral("GEBUCHT")).IsNull())
            Neu->Set_GEBUCHT(false);
        if (Neu->FieldByName(QStringLiteral("RESERVIERT")).IsNull())
            Neu->Set_RESERVIERT(false);
    }

    // Usable only after BelegAnlegen, as it compares the source with the side the new row has been
    // given.
    bool Seitenwechsel() const { return Quelle->Get_ART() != Neu->Get_ART(); }
    bool VerkaufNachEinkauf() const { return Quelle->isAuftrag() && !Neu->isAuftrag(); }

    // Appends the copy of the current source position: a new key, the new
    // document, its part-list link re-pointed to the copy of its main position.
    void PositionAnlegen()
    {
        // The row stays in insert so that the callers can adjust it, and they post it. Example for
        // the link: main position 50 was copied as 80, so a component that names 50 gets 80. A
        // link of 0 marks a position without a main one.
        NeuPos->Append();
        const int lfdnr = NeuPos->Get_LFDNR();
        NeuPos->Assign(*QuellePos);
        NeuPos->Set_LFDNR(lfdnr);
        NeuPos->Set_AUFTRAGLFDNR(Neu->Get_LFDNR());
        const int haupt = QuellePos->Get_HAUPTARTATRPOSLFDNR();
        if (haupt != 0) {
            const auto it = NeueLfdnr.find(haupt);
            if (it == NeueLfdnr.end())
                throw EBelegKopie(QStringLiteral("Systemerror: Hauptartikel (Lfdnr=%1) zum Stücklistenartikel %2 nicht "
                                                 "gefunden")
                                      .arg(haupt)
                                      .arg(QuellePos->Get_ARTIKELNR()));
            NeuPos->Set_HAUPTARTATRPOSLFDNR(it->second);
        }
        // Entered for each position, since any of them may turn out to be the main position of a
        // later one.
        NeueLfdnr[QuellePos->Get_LFDNR()] = lfdnr;
    }

    // Key 0 means no article and is not looked up. Artikel is shared, so each successful call
    // replaces the article loaded before.
    bool OeffneArtikel(qint64 artikelLfdnr) { return artikelLfdnr != 0 && Artikel->OpenLfdnr(artikelLfdnr); }

    // Prices across sides: a purchase copy at the article's purchase price,
    // a sales copy at its first sales price; the margin follows.
    void PreiseDerSeite(bool nachVerkauf)
    {
        // A sales copy whose article can't be opened keeps its price. A purchase copy then falls
        // back on the position's own EKPREIS, and if that is zero, price and margin both stay as
        // copied.
        const bool artikel = OeffneArtikel(NeuPos->Get_ARTIKELLFDNR());
        if (nachVerkauf) {
            if (!artikel)
                return;
            NeuPos->Set_BCD_EPREIS(Artikel->Get_BCD_VK1());
        } else if (artikel) {
            NeuPos->Set_BCD_EPREIS(Artikel->Get_BCD_EKPREIS());
        } else if (!NeuPos->Get_BCD_EKPREIS().IsZero()) {
            NeuPos->Set_BCD_EPREIS(NeuPos->Get_BCD_EKPREIS());
        } else {
            return;
        }
        // Calculated after the price is set, because the margin depends on the new EPREIS.
        NeuPos->Set_BCD_ERTRAG(MyRoundPreis(ErtragCalc(NeuPos->Get_BCD_EKPREIS(), NeuPos->Get_BCD_EPREIS(),
                                                       NeuPos->Get_BCD_MENGE(), NeuPos->Get_BCD_RABATT(),
                                                       NeuPos->Get_BCD_PREISEINHEIT())));
    }

    // Reads the new document's positions back from the database and totals them. The last position
    // must therefore be posted already, and the header is posted by the caller afterwards.
    void SummenNeu()
    {
        NeuPos->Close();
        NeuPos->Set_FltAuftragLfdnr(Neu->Get_LFDNR());
        NeuPos->DisableFetchDynamic();
        NeuPos->Open();
        ExtGPreisCalc(*Neu, *NeuPos, SysSetup().ReadBool(QStringLiteral("RoundRappen")));
    }

    TBelegZiel Ziel;
    TZNObjHandle<TAtrBst> Quelle, Neu;
    TZNObjHandle<TQAtrpos> QuellePos, NeuPos;
    TZNObjHandle<TQArtikel> Artikel;
    // Source position key to the key of its copy.
    std::map<int, int> NeueLfdnr;
};

} // namespace

qint64 KopiereAuftrag(int tag, qint64 quelleLfdnr)
{
    TBelegKopie k(tag, quelleLfdnr);
    return k.InTransaktion([&k] {
        k.BelegAnlegen();
        if (k.Seitenwechsel())
            k.Neu->RemoveKunde();
        // BelegAnlegen took both flags over from the source; a copy has neither been posted nor
        // reserved anything.
        k.Neu->Set_GEBUCHT(false);
        k.Neu->Set_RESERVIERT(false);
        Leeren(*k.Neu, {"DATUM", "RGDATUM", "BNKUEBERGAM", "FIBUUEBERGAM", "BNKUEBERGVON", "FIBUUEBERGVON"});
        // DATUM was cleared just above, so this compares the rates at the source's date with
        // today's. Asked before the clearing, it would compare the source's date with itself.
        const bool neuRechnen = k.Seitenwechsel() || SteuerGeaendert(k.Quelle->Get_DATUM(), k.Neu->Get_DATUM());
        for (k.QuellePos->First(); !k.QuellePos->Eof(); k.QuellePos->Next()) {
            k.PositionAnlegen();
            k.NeuPos->Set_ARTGEBUCHT(false);
            k.NeuPos->Set_ARTRESERVIERT(false);
            Leeren(*k.NeuPos, {"SERIENNRANZ", "FORTGEFUEHRTID"});
            // The other side's price goes in before ExtAtrposCalc, so that the position is
            // calculated from it.
            if (k.Seitenwechsel())
                k.PreiseDerSeite(k.Neu->isAuftrag());
            if (neuRechnen)
                ExtAtrposCalc(*k.Neu, *k.NeuPos);
            k.NeuPos->Post();
        }
        // Without a recalculation the totals copied from the source still fit the unchanged
        // positions.
        if (neuRechnen)
            k.SummenNeu();
        k.Neu->Post();
    });
}

namespace {

// The number and date a continuation carries from its sales source, by the source's kind.
void NummerTragen(TCustomAtrBst &neu, const TCustomAtrBst &quelle)
{
    // A source of kind 2 with number 4711 fills AUFTRAGNRAB and ABDATUM. The numbers of still
    // earlier kinds are already there through Assign, so the trail grows with each continuation.
    // Kind 6 passes on its number without a date.
    const QString nummer = quelle.Get_AUFTRAGNR();
    const QDateTime datum = quelle.Get_DATUM();
    switch (quelle.Get_AUFTRAGART()) {
    case 1:
        neu.Set_AUFTRAGNRAN(nummer);
        neu.Set_ANDATUM(datum);
        break;
    case 2:
        neu.Set_AUFTRAGNRAB(nummer);
        neu.Set_ABDATUM(datum);
        break;
    case 3:
        neu.Set_AUFTRAGNRLS(nummer);
        neu.Set_LSDATUM(datum);
        break;
    case 4:
        neu.Set_AUFTRAGNRRG(nummer);
        neu.Set_RGDATUM(datum);
        break;
    case 6:
        neu.Set_AUFTRAGNRGS(nummer);
        break;
    default:
        break;
    }
}

} // namespace

qint64 FortfuehrenAuftrag(int tag, qint64 quelleLfdnr)
{
    TBelegKopie k(tag, quelleLfdnr);
    return k.InTransaktion([&k] {
        k.BelegAnlegen();
        TCustomAtrBst &neu = *k.Neu;
        TCustomAtrBst &quelle = *k.Quelle;
        const bool seitenwechsel = k.Seitenwechsel();
        // Posting and reservation belong to the source's side. Within the same side the flags stay
        // as copied, so goods already posted are still marked as posted on the new document.
        if (seitenwechsel) {
            neu.RemoveKunde();
            neu.Set_GEBUCHT(false);
            neu.Set_RESERVIERT(false);
        }
        // Other purchase kinds keep the source's date, which also means their tax rates compare as
        // equal further down.
        if (neu.isAuftrag() || neu.isWE())
            neu.Set_DATUM(ModelToday());
        const bool verkauf = !seitenwechsel && neu.isAuftrag();
        // True for an offer or order confirmation that becomes a delivery note or invoice on the
        // sales side. Other steps within a side hand the reservation over instead of releasing it.
        const bool freigeben = verkauf && (quelle.isAN() || quelle.isAB()) && (neu.isLS() || neu.isRG());
        const bool gutschrift = verkauf && quelle.isRG() && neu.isGS();
        if (quelle.isAuftrag())
            NummerTragen(neu, quelle);
        // The amounts were copied with the invoice's sign. The credit note also starts unposted
        // and without the invoice's transfer stamps, as it is a booking of its own.
        if (gutschrift) {
            Negieren(neu, {"ENDBETRAG1NETTO", "ENDBETRAG2NETTO", "RABATTGESAMT", "STEUER1", "STEUER2",
                           "PROVISIONSBETRAG", "ERTRAG", "ENDBETRAG", "ENDBETRAGSKONTIERBAR",
                           "ENDBETRAG1NETTOSKONTIERBAR", "ENDBETRAG2NETTOSKONTIERBAR"});
            neu.Set_GEBUCHT(false);
            Leeren(neu, {"FIBUUEBERGAM", "FIBUUEBERGVON"});
        }
        // Released reservations leave nothing reserved on the new document.
        if (freigeben)
            neu.Set_RESERVIERT(false);
        // Writes the header before the source and the positions refer to it, and goes back to edit
        // because the totals and the last Post are still to come.
        neu.Post();
        neu.Edit();

        quelle.Edit();
        quelle.Set_FORTGEFUEHRTLFDNR(neu.Get_LFDNR());
        // Across sides the source only gets the link: a sales document from which a purchase order
        // was made stays open and keeps its reservations.
        if (!seitenwechsel) {
            quelle.Set_ERLEDIGT(true);
            quelle.Set_RESERVIERT(false);
        }
        quelle.Post();

        const bool neuRechnen = k.VerkaufNachEinkauf() || SteuerGeaendert(quelle.Get_DATUM(), neu.Get_DATUM());
        for (k.QuellePos->First(); !k.QuellePos->Eof(); k.QuellePos->Next()) {
            TCustomQAtrpos &von = *k.QuellePos;
            k.PositionAnlegen();
            TCustomQAtrpos &nach = *k.NeuPos;
            nach.Set_ARTGEBUCHT(!gutschrift && neu.Get_GEBUCHT());
            if (seitenwechsel) {
                nach.Set_ARTGEBUCHT(false);
                nach.Set_ARTRESERVIERT(false);
            }
            von.Edit();
            // The copy was made before this line, so it already carries the reserved mark.
            // Clearing the source's mark thus moves the reservation to the new position.
            if (von.Get_ARTRESERVIERT() && !seitenwechsel) {
                von.Set_ARTRESERVIERT(false);
                if (freigeben) {
                    // Locked first and loaded afterwards, so that the reserved quantity is changed
                    // on a row read under the lock. A position of 5 pieces goes in as -5. If the
                    // article can't be opened, only the marks are cleared.
                    k.Artikel->QLock(von.Get_ARTIKELLFDNR());
                    if (k.OeffneArtikel(von.Get_ARTIKELLFDNR()))
                        ArtUpdateReserviert(neu, *k.Artikel, TBcd(0) - von.Get_BCD_MENGE(), von.Get_BCD_PREISEINHEIT());
                    nach.Set_ARTRESERVIERT(false);
                }
            }
            // The unit price keeps its sign: 5 pieces at 20 become -5 at 20 and give -100.
            // Negating both would bring the total back to +100.
            if (gutschrift)
                Negieren(nach, {"MENGE", "GPREIS", "GPREISNETTO", "ERTRAG", "PROVISIONSBETRAG"});
            Leeren(von, {"SERIENNRANZ"});
            // One id ties a position together through all its continuations. The first one draws
            // it, say 900, and writes it to both rows; later ones find 900 on the source, and
            // PositionAnlegen has already copied it.
            if (von.Get_FORTGEFUEHRTID() == 0) {
                const int id = int(DefaultLfdnrGenerator()->GetID());
                von.Set_FORTGEFUEHRTID(id);
                nach.Set_FORTGEFUEHRTID(id);
            }
            von.Post();
            if (k.VerkaufNachEinkauf())
                k.PreiseDerSeite(false);
            if (neuRechnen)
                ExtAtrposCalc(neu, nach);
            nach.Post();
            // The new position is posted before the serial numbers are pointed at its key. The
            // side decides whether they are tied to a sales or a purchase position.
            if (neu.isAuftrag())
                UpdateArtsernrSetAtrposLfdnrKundenLfdnrByAtrposLfdnr(nach.Get_LFDNR(), neu.Get_KUNDENLFDNR(),
                                                                     von.Get_LFDNR());
            else
                UpdateArtsernrSetBstposLfdnrLieferantenLfdnrByBstposLfdnr(nach.Get_LFDNR(), neu.Get_KUNDENLFDNR(),
                                                                          von.Get_LFDNR());
        }
        if (neuRechnen)
            k.SummenNeu();
        neu.Post();
    });
}
