/*
 * Books stock figures changed in the article record itself and clears the turnover of an article
 * list. Switching stock keeping on and entering a stock both compare with the newest ARTBUCH
 * booking and settle questions with the user first. Their writes then run through MitArtikel,
 * which holds the article's edit, the bookings, the store stocks and the post together.
 * BestandEingeben reports its outcome as a result, while BestandFuehrenSchalten leaves it in the
 * article's fields. Clearing the turnover stands apart, with one transaction over the whole list.
 */
#include "posting/artikelinventur.h"

#include "base/onerror.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "model/artikelobj.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "posting/lagerbuchung.h"
#include "posting/postingservices.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"

#include <QScopeGuard>
#include <QStringList>

namespace {

// BestandNeu is the article's total after the booking, not the stock of the store. A booking
// without a store reads as LagerLfdnr 0.
struct TLetzteBuchung {
    qint64 Lfdnr = 0;
    TBcd BestandNeu;
    TBcd Bewegung;
    QString Art;
    qint64 LagerLfdnr = 0;
};

// The article's latest booking in any store (Lfdnr 0: none).
TLetzteBuchung LetzteBuchung(TZNDBProvider &provider, qint64 artikel, qint64 lager = -1)
{
    // Newest means the highest LFDNR, not the latest date. A negative lager asks for any store.
    const QString sql = lager < 0
                            ? QStringLiteral("select first 1 LFDNR, BESTANDNEU, BEWEGUNG, BUCHUNGSART, LAGERLFDNR "
                                             "from ARTBUCH where ARTIKELLFDNR=:A order by LFDNR desc")
                            : QStringLiteral("select first 1 LFDNR, BESTANDNEU, BEWEGUNG, BUCHUNGSART, LAGERLFDNR "
                                             "from ARTBUCH where ARTIKELLFDNR=:A and LAGERLFDNR=:L order by LFDNR desc");
    TBoundStatement lesen(provider, sql);
    const QList<QVariant> row = lesen.Row({{QStringLiteral("A"), artikel}, {QStringLiteral("L"), lager}});
    if (row.isEmpty())
        return {};
    // Filled by position, so the columns of both selects must keep the order of the struct's
    // fields. The kind is trimmed because it is later compared with "Inv" exactly.
    return {row[0].toLongLong(), BcdOf(row[1]), BcdOf(row[2]), row[3].toString().trimmed(), row[4].toLongLong()};
}

// Takes the figures as given: bewegung is the signed change, gesamt the article's total and
// imLager the store's stock after it. The caller keeps them consistent.
TArtbuchZeile Inventurzeile(const TCustomArtikel &artikel, qint64 lager, const TBcd &bewegung, const TBcd &gesamt,
                            const TBcd &imLager)
{
    TArtbuchZeile zeile;
    zeile.ArtikelLfdnr = artikel.Get_LFDNR();
    zeile.Buchungsart = QStringLiteral("Inv");
    zeile.Buchungsdatum = ModelToday().date().startOfDay();
    zeile.Bewegung = bewegung;
    zeile.BestandNeu = gesamt;
    zeile.BestandLagerNeu = imLager;
    zeile.EKPreis = artikel.Get_EKPREIS();
    zeile.Bemerkung = QStringLiteral("Inventur");
    zeile.LagerLfdnr = lager;
    return zeile;
}

// An edit or insert already under way is carried on, with the values entered so far.
void Bearbeiten(TCustomArtikel &artikel)
{
    if (artikel.State() == TDataSetState::dsBrowse)
        artikel.Edit();
}

// The serial numbers of the whole quantity added, for a serial-number article.
void Seriennummern(const TCustomArtikel &artikel, const TBcd &zugang, qint64 buchung)
{
    // Counts whole pieces: an increase of 3.7 gives 3 numbers, and a decrease or less than one
    // piece gives none.
    const qint64 anzahl = zugang.Trunc().ToInt64();
    if (!artikel.Get_SERIENNRAKTIV() || anzahl <= 0)
        return;
    TArtsernrgenAuftrag auftrag;
    auftrag.Anzahl = int(anzahl);
    auftrag.Speichern = true;
    auftrag.LagerLfdnr = artikel.Get_LAGERLFDNR();
    auftrag.ArtbuchLfdnr = buchung;
    auftrag.ArtikelLfdnr = artikel.Get_LFDNR();
    QStringList nummern;
    ShowArtsernrgen(auftrag, nummern);
}

// The work on the bookings and the article's post as one transaction: the
// article's edit has started it (its own transaction) or it joins the caller's.
template <class F>
void MitArtikel(TCustomArtikel &artikel, F buchen)
{
    // If the bookings or the Post throw, the article's edit is cancelled, along with unsaved
    // entries made before the call, and the exception passes on.
    Bearbeiten(artikel);
    TOnError verwerfen([&artikel] { artikel.Cancel(); });
    buchen();
    artikel.Post();
}

} // namespace

void BestandFuehrenSchalten(TCustomArtikel &artikel, bool ein)
{
    Bearbeiten(artikel);
    artikel.Set_BESTANDFUEHREN(ein);
    // Switching off changes the flag alone. The row stays in edit, and posting it is left to the
    // caller.
    if (!ein)
        return;
    TZNDBProvider &provider = artikel.ZNDBProvider();
    const qint64 lfdnr = artikel.Get_LFDNR();
    const qint64 lager = artikel.Get_LAGERLFDNR();
    const TLetzteBuchung letzte = LetzteBuchung(provider, lfdnr);
    TLagerbuchung buchung(artikel);
    // p0 is the total the bookings stand for, q the part of it in the article's own store. Both
    // are 0 without a booking, and q also without a store.
    const TBcd p0 = letzte.Lfdnr ? letzte.BestandNeu : TBcd();
    const TBcd q = letzte.Lfdnr && lager ? buchung.ArtikelLagerBestand(lfdnr, lager) : TBcd();
    const TBcd bestand = artikel.Get_BESTAND();
    // The stock already agrees with the bookings, so the flag is enough and no question is needed.
    if (bestand == p0)
        return;
    if (lager == 0) {
        artikel.Set_BESTANDFUEHREN(false);
        MsgBox(QStringLiteral("Eine Bestandsführung kann nicht ohne ein Lager durchgeführt werden.\r\nBitte wählen Sie "
                              "zuerst ein Lager aus."),
               MB_OK | MB_ICONWARNING);
        return;
    }
    const int antwort = MsgBoxKeepingData(nullptr,
                                          QStringLiteral("Es ist für den Artikel schon ein Bestand vorhanden.\r\nSoll "
                                                         "über diesen Bestand eine Inventurbuchung angelegt werden?"),
                                          MB_YESNOCANCEL | MB_ICONQUESTION, mrCancel);
    // No keeps stock keeping on and returns to the booked total; cancelling takes the flag back
    // and leaves the stock figure as it is.
    if (antwort == mrNo) {
        artikel.Set_BESTAND(p0);
        return;
    }
    if (antwort != mrYes) {
        artikel.Set_BESTANDFUEHREN(false);
        return;
    }
    MitArtikel(artikel, [&] {
        TBcd p = p0;
        // With p equal to q the booked total lies in the article's store and the others need no
        // clearing. Otherwise, with 5 and 3 in two stores and a new stock of 12, p goes 8, 3, 0
        // through movements of -5 and -3, and the last booking brings in 12.
        if (p != q) {
            // Every store's stock goes to 0 first, so the new figure stands in the article's store alone.
            TBTGLager &lagerListe = BTGLager();
            lagerListe.Get_HauptlagerLfdnr();
            for (int i = 0; i < lagerListe.count(); ++i) {
                const qint64 l = lagerListe.Get_Items(i)->LFDNR;
                const TBcd s = buchung.ArtikelLagerBestand(lfdnr, l);
                if (!s.IsZero()) {
                    p = MyRoundMenge(p - s);
                    buchung.Buchen(Inventurzeile(artikel, l, -s, p, TBcd()));
                }
                buchung.SetLagerBestand(TBcd(), lfdnr, l);
            }
        }
        // Written last so that it is the newest booking. Its total equals BESTAND, so switching on
        // again finds both equal and does not ask.
        buchung.Buchen(Inventurzeile(artikel, lager, bestand, bestand, bestand));
        buchung.SetLagerBestand(bestand, lfdnr, lager);
    });
}

TBestandEingabe BestandEingeben(TCustomArtikel &artikel, const TBcd &eingabe)
{
    const TBcd neu = MyRoundMenge(eingabe);
    // Read before anything is set; the corrections further down need the difference between new
    // and old stock.
    const TBcd alt = artikel.Get_BESTAND();
    TZNDBProvider &provider = artikel.ZNDBProvider();
    // An article without a store is put into the main store, since a booking needs one. Without a
    // main store the entry is refused before anything is changed.
    if (artikel.Get_LAGERLFDNR() == 0) {
        const qint64 haupt = BTGLager().Get_HauptlagerLfdnr();
        if (haupt == 0) {
            MsgBox(QStringLiteral("Artikelbuchungen sind nur möglich, wenn der Artikel einem Lager zugeordnet ist.\r\n"
                                  "Bitte wählen Sie zuerst ein Lager aus."),
                   MB_OK | MB_ICONWARNING);
            return TBestandEingabe::KeinLager;
        }
        Bearbeiten(artikel);
        artikel.Set_LAGERLFDNR(int(haupt));
        artikel.RefreshJoins();
    }
    const qint64 lfdnr = artikel.Get_LFDNR();
    const qint64 lager = artikel.Get_LAGERLFDNR();
    const TLetzteBuchung irgendeine = LetzteBuchung(provider, lfdnr);
    if (irgendeine.Lfdnr != 0) {
        // The test for null is needed because a comparison with null is not true in SQL, so
        // bookings without a store would otherwise go uncounted.
        const bool fremdesLager =
            SelectValue(provider,
                        QStringLiteral("select count(*) from ARTBUCH where ARTIKELLFDNR=:A and (LAGERLFDNR is null or "
                                       "LAGERLFDNR<>:L)"),
                        {{QStringLiteral("A"), lfdnr}, {QStringLiteral("L"), lager}})
                .toInt()
            > 0;
        const TLetzteBuchung letzte = LetzteBuchung(provider, lfdnr, lager);
        // Direct entry is allowed while all bookings lie in the article's store and the newest is
        // an inventory. Otherwise the booking window has to do it, and the stock stays as it was.
        if (fremdesLager || letzte.Art != u"Inv") {
            const int antwort =
                MsgBox(QStringLiteral("Inventurbuchungen sind nur über das Fenster \"Artikelbuchung erstellen\" möglich.\r\n"
                                      "Möchten Sie das Fenster jetzt aufrufen?"),
                       MB_YESNO | MB_ICONQUESTION);
            return antwort == mrYes ? TBestandEingabe::Buchungsfenster : TBestandEingabe::Unveraendert;
        }
        MitArtikel(artikel, [&] {
            // Corrects the newest inventory booking in place and adds none. A movement of 4 that
            // led to 10 becomes 6 when 12 is entered: 4 + (12 - 10). Total and store stock take
            // the same figure because no other store has bookings.
            ExecBound(provider,
                      QStringLiteral("update ARTBUCH set BESTANDNEU=:N, BESTANDLAGERNEU=:N, BEWEGUNG=:B where LFDNR=:L"),
                      {{QStringLiteral("N"), QVariant::fromValue(neu)},
                       {QStringLiteral("B"), QVariant::fromValue(MyRoundMenge(letzte.Bewegung + (neu - alt)))},
                       {QStringLiteral("L"), letzte.Lfdnr}});
            artikel.Set_BESTAND(neu);
            TLagerbuchung(artikel).SetLagerBestand(neu, lfdnr, lager);
            // Numbers are due for the increase alone: going from 10 to 12 asks for 2, and lowering
            // the stock asks for none.
            Seriennummern(artikel, neu - alt, letzte.Lfdnr);
        });
        return TBestandEingabe::Gebucht;
    }
    // The first booking of the article takes the whole figure as movement, total and store stock,
    // and serial numbers are due for all of it.
    MitArtikel(artikel, [&] {
        TLagerbuchung buchung(artikel);
        const qint64 neueBuchung = buchung.Buchen(Inventurzeile(artikel, lager, neu, neu, neu));
        artikel.Set_BESTAND(neu);
        buchung.SetLagerBestand(neu, lfdnr, lager);
        Seriennummern(artikel, neu, neueBuchung);
    });
    return TBestandEingabe::Gebucht;
}

void ArtikelUmsatzLeeren(TCustomArtikel &liste)
{
    const qint64 vorher = liste.Get_LFDNR();
    // The run is one transaction of its own: no row lock, re-read or
    // transaction per row (each write locks its row until the end anyway).
    const bool transaktion0 = liste.AutoTransaction, sperre0 = liste.AutoLock, neuLesen0 = liste.AutoRefresh;
    liste.AutoTransaction = liste.AutoLock = liste.AutoRefresh = false;
    liste.DisableControls();
    // Runs on an exception too. It is declared before the transaction and so runs after that has
    // ended, which keeps the switches off for as long as the transaction lives. The old row is
    // found again before the controls come back on.
    const auto zurueck = qScopeGuard([&, vorher] {
        liste.AutoTransaction = transaktion0;
        liste.AutoLock = sperre0;
        liste.AutoRefresh = neuLesen0;
        liste.FindLfdnr(vorher);
        liste.EnableControls();
    });
    TObjectTransaction transaktion(liste);
    // Covers the rows the list holds, so its current selection decides which articles lose their
    // turnover.
    for (liste.First(); !liste.Eof(); liste.Next()) {
        liste.Edit();
        liste.Set_UMSATZ(TBcd());
        liste.Set_UMSATZMENGE(TBcd());
        liste.Post();
    }
    // An exception before this point leaves the run uncommitted, so the turnover is cleared for
    // the whole list or for none of it.
    transaktion.Commit();
}
