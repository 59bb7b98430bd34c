/*
 * Turns counted stock into bookings, one list row at a time. A run rebuilds the store stocks, then
 * hands each complete row not yet booked to one shared booking object, inside a transaction of the
 * row's own. That object works out the difference, corrects the store's stock, writes two or three
 * bookings, updates the article's total and marks the row booked. The order matters: the old
 * figures are read before the store's stock is changed, and the total is summed after it.
 */
#include "posting/inventurbuchung.h"

#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/formatsettings.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "model/inventurobj.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "posting/inventurbestand.h"
#include "posting/lagerbestand.h"
#include "posting/lagerbuchung.h"
#include "posting/postingservices.h"
#include "schema/boundstatement.h"

#include <QScopeGuard>


namespace {

QString InventurTag(const QDateTime &datum)
{
    return datum.date().toString(FormatSettings().ShortDateFormat);
}

// Drops the time so that two dates compare by day.
QDateTime InventurTagesbeginn(const QDateTime &datum)
{
    return QDateTime(datum.date(), QTime(0, 0));
}

// The figures of one row as the booking computes them: the stock at the
// count date (Z) and at the difference's date (R), the current stock, the
// difference and the date it is booked on.
struct TInventurRechnung {
    TInventurStand Z, R;
    TBcd SJetzt, Delta;
    QDateTime D;
    bool Neuere = false; // bookings dated after both: a third booking today
};

// The bookings, stock rows and article of one counting row, all on the
// program's connection and inside the row's transaction.
class TInventurBucher {
public:
    explicit TInventurBucher(TCustomInventur &inventur)
        : FInventur(inventur), FBestand(FLager.Provider()),
          FOhneLager(FLager.Provider(),
                     QStringLiteral("delete from ARTBUCH where ARTIKELLFDNR=:ARTIKELLFDNR and LAGERLFDNR is NULL")),
          FSumme(FLager.Provider(), QStringLiteral("select BESTAND from LAGERBESTAND where ARTIKELLFDNR=:ARTIKELLFDNR")),
          FEKPreis(FLager.Provider(), QStringLiteral("select EKPREIS from ARTIKEL where LFDNR=:LFDNR")),
          FArtikel(FLager.Provider(), QStringLiteral("update ARTIKEL set BESTAND=:BESTAND where LFDNR=:LFDNR"))
    {
    }

    void Buchen();

private:
    TInventurRechnung Rechnen(qint64 artikel, qint64 lager);
    TBcd SummeLager(qint64 artikel);
    void Buchung(const QDateTime &datum, const TBcd &bewegung, const TBcd &lager, const TBcd &gesamt,
                 const QString &bemerkung);

    TCustomInventur &FInventur;
    // Must stay declared before the members below that take their connection from it, because
    // members are initialised in the order of their declaration.
    TLagerbuchung FLager;
    TInventurBestand FBestand;
    TBoundStatement FOhneLager, FSumme, FEKPreis, FArtikel;
    // Article, store, kind and purchase price are set once per row; each booking then replaces
    // only the date, movement, balances and remark.
    TArtbuchZeile FZeile;
};

TInventurRechnung TInventurBucher::Rechnen(qint64 artikel, qint64 lager)
{
    TInventurRechnung r;
    const QDateTime stichtag = InventurTagesbeginn(FInventur.Get_STICHTAG());
    const QDateTime zaehldatum = FInventur.Get_ZAEHLDATUM();
    // Booked on the reference date, the difference would share its day with a count taken that
    // same day, so it moves to today in that case.
    r.D = zaehldatum.date() == stichtag.date() ? ModelToday() : stichtag;
    // Added up from the stock rows of the stores, the base from which both calls below go back to
    // the article's total at their dates.
    const TBcd gesamt = SummeLager(artikel);
    r.SJetzt = FBestand.Jetzt(artikel, lager);
    r.Z = FBestand.AmTag(artikel, lager, zaehldatum, gesamt);
    r.R = FBestand.AmTag(artikel, lager, r.D, gesamt);
    // The later of the two bookings carries the current stock unless
    // something is dated after it.
    r.Neuere = InventurTagesbeginn(zaehldatum) > r.D ? r.Z.Spaetere : r.R.Spaetere;
    // A count of 8 against 10 at the count date gives -2. If 3 more came in since, the store's 13
    // becomes 11 and the later receipt is kept.
    r.Delta = MyRoundMenge(FInventur.Get_BCD_BESTANDINVENTUR() - r.Z.Lager);
    return r;
}

TBcd TInventurBucher::SummeLager(qint64 artikel)
{
    TBcd summe;
    // An article without stock rows ends up with 0.
    for (const QVariant &bestand : FSumme.Column({{QStringLiteral("ARTIKELLFDNR"), artikel}}))
        summe = MyRoundMenge(summe + BcdOf(bestand));
    return summe;
}

void TInventurBucher::Buchung(const QDateTime &datum, const TBcd &bewegung, const TBcd &lager, const TBcd &gesamt,
                              const QString &bemerkung)
{
    FZeile.Buchungsdatum = datum;
    FZeile.Bewegung = bewegung;
    FZeile.BestandLagerNeu = MyRoundMenge(lager);
    FZeile.BestandNeu = MyRoundMenge(gesamt);
    FZeile.Bemerkung = bemerkung;
    FLager.Buchen(FZeile);
}

void TInventurBucher::Buchen()
{
    const qint64 artikel = FInventur.Get_ARTIKELLFDNR();
    const qint64 lager = FInventur.Get_LAGERLFDNR();
    const QString stichtag = InventurTag(FInventur.Get_STICHTAG());
    const QDateTime zaehldatum = FInventur.Get_ZAEHLDATUM();
    // The stock figures used here leave out bookings without a store, so this deletion does not
    // shift them.
    FOhneLager.Exec({{QStringLiteral("ARTIKELLFDNR"), artikel}});
    const TInventurRechnung r = Rechnen(artikel, lager);
    FLager.SetLagerBestand(MyRoundMenge(r.SJetzt + r.Delta), artikel, lager);
    const TBcd gesamt = SummeLager(artikel);
    FZeile = TArtbuchZeile();
    FZeile.ArtikelLfdnr = artikel;
    FZeile.LagerLfdnr = lager;
    FZeile.Buchungsart = QStringLiteral("Inv");
    FZeile.EKPreis = BcdOf(FEKPreis.Value({{QStringLiteral("LFDNR"), artikel}}));
    // Moves nothing and only states the counted stock as the balance at the count date. The
    // difference is the movement of the other booking; entered in both, it would count twice
    // wherever movements are summed.
    const auto zaehlung = [&] {
        Buchung(zaehldatum, TBcd(), FInventur.Get_BCD_BESTANDINVENTUR(), r.Z.Gesamt + r.Delta,
                QStringLiteral("Inventurbestand vom %1, Stichtag %2").arg(InventurTag(zaehldatum), stichtag));
    };
    // Carries the movement. Its balances are those of its own date plus the difference, so 9 in
    // the store on that day and a difference of -2 give 7.
    const auto differenz = [&] {
        Buchung(r.D, r.Delta, r.R.Lager + r.Delta, r.R.Gesamt + r.Delta,
                QStringLiteral("Berechneter Bestand nach Inventur vom %1. Fehlbestand: %2")
                    .arg(stichtag, MyPrintMenge(r.Delta).trimmed()));
    };
    // The booking with the later date is written last: the newer record
    // number carries the store's stock.
    if (InventurTagesbeginn(zaehldatum) > r.D) {
        differenz();
        zaehlung();
    } else {
        zaehlung();
        differenz();
    }
    // Bookings dated later leave both balances above short of the current stock, yet the newest
    // record number is what the next reading takes. With 13 in the store and a difference of -2,
    // this one therefore states 11, again without a movement.
    if (r.Neuere)
        Buchung(ModelToday(), TBcd(), r.SJetzt + r.Delta, gesamt,
                QStringLiteral("Berechneter Bestand nach Inventur vom %1").arg(stichtag));
    FArtikel.Exec({{QStringLiteral("BESTAND"), QVariant::fromValue(gesamt)}, {QStringLiteral("LFDNR"), artikel}});
    FInventur.Edit();
    // Replaces the expected stock noted earlier, as bookings entered in the meantime may have
    // changed it; the row then shows the figure its difference was counted from.
    FInventur.Set_BCD_BESTANDSOLL(r.Z.Lager);
    FInventur.Set_GEBUCHT(true);
    FInventur.Post();
}

bool InventurVollstaendig(const TCustomInventur &inventur)
{
    // Tests for NULL, not for zero: a counted stock of 0 is a valid count and gets booked.
    return !inventur.FieldByName(QStringLiteral("BESTANDINVENTUR")).IsNull()
           && !inventur.FieldByName(QStringLiteral("ZAEHLDATUM")).IsNull();
}

// False when the user ends the run after the error.
bool InventurFehler(const TCustomInventur &inventur, const Exception &fehler)
{
    const QString text = QStringLiteral("Bei der Inventur für den Artikel %1 ist ein Fehler aufgetreten:\r\n%2.%3")
                             .arg(inventur.Get_ARTARTIKELNR().trimmed(), ExceptionClassName(fehler),
                                  ExceptionText(fehler));
    return MsgBox(nullptr, text, MB_OKCANCEL | MB_ICONERROR) == mrOk;
}

// Books the current row; false when an error ended the run.
bool InventurZeileBuchen(TCustomInventur &inventur, TInventurBucher &bucher, TInventurBuchungErgebnis &ergebnis)
{
    if (!InventurVollstaendig(inventur)) {
        ++ergebnis.Unvollstaendig;
        return true;
    }
    // Passed over without being counted, so a second run over the same list does not book a row
    // twice.
    if (inventur.Get_GEBUCHT())
        return true;
    try {
        // Lives inside the try block, so after an error it has ended before the handler runs and
        // does not stay open while the message waits for the user.
        TObjectTransaction transaktion(inventur);
        bucher.Buchen();
        transaktion.Commit();
    } catch (const Exception &fehler) {
        // An error after Edit leaves the row half changed; it is cancelled before the run goes on.
        if (inventur.State() != TDataSetState::dsBrowse)
            inventur.Cancel();
        return InventurFehler(inventur, fehler);
    }
    ++ergebnis.Gebucht;
    return true;
}

} // namespace

TInventurBuchungErgebnis InventurAlleBuchen(TCustomInventur &inventur)
{
    TInventurBuchungErgebnis ergebnis;
    // The totals are summed from the stock rows, so these have to agree with the bookings before
    // the first row is worked out.
    UpdateLagerBestand();
    TInventurBucher bucher(inventur);
    TPostingProgress progress(QStringLiteral("Inventur wird verbucht"), inventur.GetCount());
    // The list's grid shows the booked rows once, at the end.
    inventur.DisableControls();
    // Switches the display back on however the function is left, also by an exception.
    const auto zeigen = qScopeGuard([&inventur] { inventur.EnableControls(); });
    for (inventur.First(); !inventur.Eof(); inventur.Next()) {
        // The stop request is checked before the row is touched, so a stopped run leaves no row
        // half done.
        if (!progress.Step() || !InventurZeileBuchen(inventur, bucher, ergebnis)) {
            ergebnis.Abgebrochen = true;
            break;
        }
    }
    return ergebnis;
}

QString InventurBuchungMeldung(const TInventurBuchungErgebnis &ergebnis)
{
    QString text = QStringLiteral("Inventur durchgeführt.\r\nEs wurden %1 Inventureinträge bearbeitet.")
                       .arg(ergebnis.Gebucht);
    if (ergebnis.Unvollstaendig > 0)
        text += QStringLiteral("\r\n\r\n%1 Einträge konnten nicht ausgewertet werden, da sie nicht vollständig "
                               "waren.\r\nBitte überprüfen Sie, ob die verbleibenden Inventurbuchungen einen "
                               "Inventurbestand,\r\nund ein Zähldatum besitzen.")
                    .arg(ergebnis.Unvollstaendig);
    return text;
}

TBcd InventurBestandSoll(qint64 artikelLfdnr, qint64 lagerLfdnr, const QDateTime &zaehldatum)
{
    TInventurBestand bestand(*PrgData().Provider);
    // No total is passed because only the store's figure is used.
    return zaehldatum.isValid() ? bestand.AmTag(artikelLfdnr, lagerLfdnr, zaehldatum).Lager
                                : bestand.Jetzt(artikelLfdnr, lagerLfdnr);
}
