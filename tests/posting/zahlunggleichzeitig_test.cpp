// Payments, their deletion and cancellations of the same invoice by two
// workstations at once, on each access layer: the other workstation's work
// is held at the point of conflict (its transaction open), and the test's
// own work meets it. A payment and a cancellation come one after the other,
// a payment is taken back once, a second cancellation says that the first
// one was there, and a held row is tried again and then named.

#include "opbeleg.h"

#include "model/btobj.h"
#include "posting/atrstorno.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "posting/opzahlung.h"
#include "posting/postingerrors.h"
#include "posting/zahlungruecknahme.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

class ZahlungGleichzeitig : public OpBeleg {
protected:
    using OpBeleg::OpBeleg;

    // A posted invoice (stock and open item) of the customer.
    int Gebucht(const QString &nummer)
    {
        const int rg = Rechnung(nummer);
        TZNObjHandle<TAtrBst> beleg = Beleg(rg);
        EXPECT_TRUE(BelegBuchen(*beleg, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*beleg, true, false); }));
        return rg;
    }

    void Zahle(int rg, const char *betrag)
    {
        Zahlt(betrag, QDate(2026, 3, 5));
        auto op = Posten(rg);
        OpoZahlungEinzeln(*op, true, false);
    }

    // The payment object of the document's first payment.
    TZNObjHandle<TUmsatz> ErsteZahlung(int rg)
    {
        TZNObjHandle<TUmsatz> umsatz = TUmsatz::GetObjHandle();
        umsatz->Set_FltAuftragLfdnr(rg);
        umsatz->Open();
        return umsatz;
    }

    // The cancel action's steps on another workstation: the document row
    // locked, then the cancellation itself.
    static TGehaltenerPlatz::TArbeit Stornierung(int rg)
    {
        return [rg](TArbeitsplatz &platz) {
            TAtrBst &beleg = platz.Objekt<TAtrBst>();
            beleg.OpenLfdnr(rg);
            beleg.QLock(rg);
            AtrStornieren(beleg);
            StorniereRG(beleg);
        };
    }

    bool Qt() const { return Db.Layer() == QLatin1String("DBExpress"); }
    // How long a held workstation keeps its rows by itself: on Qt's layer the
    // test's own work waits for them, on the native one it meets them at once.
    std::chrono::milliseconds Pause() const { return Qt() ? 300ms : 0ms; }

    int Zahlungen(int rg) { return Db.Count(QStringLiteral("select count(*) from UMSATZ where AUFTRAGLFDNR=%1").arg(rg)); }
    QString Gebuchtflag(int rg)
    {
        return Db.Value(QStringLiteral("select GEBUCHT from AUFTRAG where LFDNR=%1").arg(rg)).toString();
    }
    // No payment stays on a document that is not posted any more.
    int ZahlungenAufStornierten()
    {
        return Db.Count(QStringLiteral("select count(*) from UMSATZ U join AUFTRAG A on A.LFDNR=U.AUFTRAGLFDNR where "
                                       "A.GEBUCHT='N'"));
    }

    template <class E>
    QString Meldung(const std::function<void()> &schritt)
    {
        try {
            schritt();
        } catch (const E &e) {
            return e.Message();
        } catch (const std::exception &e) {
            ADD_FAILURE() << "another error: " << e.what();
            return QString();
        }
        ADD_FAILURE() << "no error";
        return QString();
    }
};

using ZahlungGleichzeitigSchicht = OpBelegSchichten<ZahlungGleichzeitig>;

// The cancellation has counted no payment and is held in the middle of its
// work - a trigger of the test keeps it at the article until the test lets
// it go; a payment on the invoice comes now. Before, the payment went
// through and the cancellation deleted the open item after it: both users
// saw success and the cancelled invoice kept its payment.
TEST_P(ZahlungGleichzeitigSchicht, APaymentDuringACancellationWaitsOrIsRefused)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    // The trigger says through a generator (which no transaction hides)
    // that it holds, and holds until a row of TESTFREIGABE is committed.
    Db.Exec(QStringLiteral("create generator GEN_TESTHALT; create table TESTFREIGABE (X integer)"));
    Db.Exec(QStringLiteral("create trigger TRG_TESTHALT for ARTIKEL before update as begin "
                           "if (gen_id(GEN_TESTHALT, 1) > 0) then "
                           "while (not exists (select 1 from TESTFREIGABE)) do begin end end"));
    const auto freigeben = [this] {
        TAndererBenutzer freigabe(Db, QStringLiteral("insert into TESTFREIGABE values (1)"));
        freigabe.Commit();
    };
    // The cancel action on the native layer, which reads what others committed meanwhile.
    QString stornoFehler;
    std::thread storno([&] {
        try {
            TArbeitsplatz platz(Db, QStringLiteral("IBObjects"));
            TAtrBst &beleg = platz.Objekt<TAtrBst>();
            beleg.OpenLfdnr(rg);
            BelegStornieren(beleg);
        } catch (const std::exception &e) {
            stornoFehler = QString::fromUtf8(e.what());
        }
    });
    while (Db.Value(QStringLiteral("select gen_id(GEN_TESTHALT, 0) from RDB$DATABASE")).toInt() == 0)
        std::this_thread::sleep_for(5ms);

    // Qt's driver waits for the document: the cancellation is let go meanwhile.
    std::thread spaeter;
    if (Qt())
        spaeter = std::thread([&] {
            std::this_thread::sleep_for(300ms);
            freigeben();
        });
    QString zahlungFehler;
    try {
        Zahle(rg, "500");
    } catch (const EUserMessage &e) {
        zahlungFehler = e.Message();
    }
    if (Qt())
        spaeter.join();
    else
        freigeben();
    storno.join();
    Db.Exec(QStringLiteral("drop trigger TRG_TESTHALT"));

    // The cancellation went through: either the payment came first and was
    // taken back with it, or it was refused with its German message.
    EXPECT_EQ(ZahlungenAufStornierten(), 0);
    EXPECT_EQ(stornoFehler, QString());
    EXPECT_EQ(Gebuchtflag(rg), QStringLiteral("N"));
    EXPECT_EQ(Zahlungen(rg), 0);
    if (!zahlungFehler.isEmpty()) {
        EXPECT_TRUE(zahlungFehler.startsWith(QStringLiteral("Der Beleg 4000 wird gerade von einem anderen Benutzer"))
                    || zahlungFehler.startsWith(QStringLiteral("Der offene Posten zu Beleg 4000 ist nicht mehr vorhanden")))
            << zahlungFehler.toStdString();
    }
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// The other user's cancellation is held before its commit: the payment is
// refused naming the document, and once the cancellation is saved it finds
// the open item gone.
TEST_P(ZahlungGleichzeitigSchicht, APaymentMeetingAHeldCancellationNamesTheDocument)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    TZNObjHandle<TOffpos> gezeigt = Posten(rg); // the user's list shows the open item
    const auto zahle = [&] {
        Zahlt("500", QDate(2026, 3, 5));
        OpoZahlungEinzeln(*gezeigt, true, false);
    };
    {
        TGehaltenerPlatz zweiter(Db, Stornierung(rg), Pause());
        ASSERT_EQ(zweiter.Fehler(), QString());
        if (!Qt())
            EXPECT_EQ(Meldung<ELagerSperre>(zahle),
                      QStringLiteral("Der Beleg 4000 wird gerade von einem anderen Benutzer bearbeitet.\r\nDie "
                                     "Zahlung wurde nicht gebucht; bitte versuchen Sie es in einem Moment noch einmal."));
        else
            EXPECT_TRUE(
                Meldung<EOpBuchung>(zahle).startsWith(QStringLiteral("Der offene Posten zu Beleg 4000 ist nicht mehr vorhanden")));
    }
    EXPECT_TRUE(
        Meldung<EOpBuchung>(zahle).startsWith(QStringLiteral("Der offene Posten zu Beleg 4000 ist nicht mehr vorhanden")));
    EXPECT_EQ(Zahlungen(rg), 0);
    EXPECT_EQ(Gebuchtflag(rg), QStringLiteral("N"));
}

// While the user confirms the amount the item owes, another user books a
// payment on it: the amount no longer fits, and nothing is booked.
TEST_P(ZahlungGleichzeitigSchicht, APaymentOnAnAmountAnotherUserChangedMeanwhileIsNotBooked)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    TZNObjHandle<TOffpos> gezeigt = Posten(rg);
    bool zweiterZahlt = false;
    PostingServices().OPZahlE = [&](TOPZahlE &d) {
        d.Datum = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
        if (zweiterZahlt) {
            d.Zahlbetrag = Bcd("500");
            return true;
        }
        d.Zahlbetrag = d.OffenerBetrag; // what the user sees
        zweiterZahlt = true;
        TArbeitsplatz zweiter(Db);
        TOffpos &op = zweiter.Objekt<TOffpos>();
        op.Set_FltAuftragLfdnr(rg);
        op.Open();
        EXPECT_TRUE(OpoZahlungEinzeln(op, true, false));
        zweiterZahlt = false;
        return true;
    };
    EXPECT_TRUE(Meldung<EOpBuchung>([&] { OpoZahlungEinzeln(*gezeigt, true, false); })
                    .startsWith(QStringLiteral("Der offene Posten zu Beleg 4000 wurde inzwischen von einem anderen "
                                               "Benutzer geändert")));
    EXPECT_EQ(Zahlungen(rg), 1);
    EXPECT_EQ(OP(rg, "GEZAHLT"), Bcd("500"));
}

// Two users delete the same payment ~30 ms apart: the amount goes back once.
TEST_P(ZahlungGleichzeitigSchicht, APaymentIsTakenBackOnce)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    const TBcd offen = OP(rg, "OFFENERBETRAG");
    Zahle(rg, "500");
    TZNObjHandle<TUmsatz> gezeigt = ErsteZahlung(rg); // the second user's list shows the payment
    ASSERT_TRUE(gezeigt->ExistsDS());
    {
        TGehaltenerPlatz zweiter(
            Db,
            [rg](TArbeitsplatz &platz) {
                TUmsatz &zahlung = platz.Objekt<TUmsatz>();
                zahlung.Set_FltAuftragLfdnr(rg);
                zahlung.Open();
                ZahlungZuruecknehmen(zahlung);
            },
            Pause());
        ASSERT_EQ(zweiter.Fehler(), QString());
        if (!Qt())
            EXPECT_EQ(Meldung<ELagerSperre>([&] { ZahlungZuruecknehmen(*gezeigt); }),
                      QStringLiteral("Der Beleg 4000 wird gerade von einem anderen Benutzer bearbeitet.\r\nDie "
                                     "Zahlung wurde nicht gelöscht; bitte versuchen Sie es in einem Moment noch einmal."));
        else
            EXPECT_EQ(Meldung<EOpBuchung>([&] { ZahlungZuruecknehmen(*gezeigt); }), QString::fromUtf8(kZahlungWeg));
    }
    EXPECT_EQ(Meldung<EOpBuchung>([&] { ZahlungZuruecknehmen(*gezeigt); }), QString::fromUtf8(kZahlungWeg));
    EXPECT_EQ(OP(rg, "GEZAHLT"), Bcd("0"));
    EXPECT_EQ(OP(rg, "OFFENERBETRAG"), offen);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select UMSATZ from ADRESSEN where LFDNR=%1").arg(Kunde)), Bcd("0"));
    EXPECT_EQ(Zahlungen(rg), 0);
    EXPECT_EQ(FibuBrueche(), QStringList());
}

// The invoice the user sees posted was cancelled by another user meanwhile.
TEST_P(ZahlungGleichzeitigSchicht, ASecondCancellationSaysTheFirstWasThere)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    TZNObjHandle<TAtrBst> gezeigt = Beleg(rg);
    ASSERT_TRUE(gezeigt->Get_GEBUCHT());
    const QString schonStorniert = QStringLiteral("Der Beleg 4000 wurde inzwischen von einem anderen Benutzer "
                                                  "storniert.\r\nEr wurde deshalb nicht noch einmal storniert.");
    {
        TGehaltenerPlatz zweiter(Db, Stornierung(rg), Pause());
        ASSERT_EQ(zweiter.Fehler(), QString());
        if (!Qt())
            EXPECT_EQ(Meldung<ELagerSperre>([&] { BelegStornieren(*gezeigt, true); }),
                      QStringLiteral("Der Beleg 4000 wird gerade von einem anderen Benutzer bearbeitet.\r\nDie "
                                     "Stornierung wurde nicht ausgeführt; bitte versuchen Sie es in einem Moment "
                                     "noch einmal."));
        else
            EXPECT_EQ(Meldung<EBelegStorniert>([&] { BelegStornieren(*gezeigt, true); }), schonStorniert);
    }
    EXPECT_EQ(Meldung<EBelegStorniert>([&] { BelegStornieren(*gezeigt, true); }), schonStorniert);
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND")), Bcd("0"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// Two payments of one customer at once: the second waits or is tried again,
// and while the first holds the customer's row, the message names him.
TEST_P(ZahlungGleichzeitigSchicht, TwoPaymentsOfOneCustomerBothGoThrough)
{
    const int rg1 = Gebucht(QStringLiteral("4000"));
    const int rg2 = Gebucht(QStringLiteral("4001"));
    Zahlt("300", QDate(2026, 3, 5));
    {
        TGehaltenerPlatz zweiter(
            Db,
            [rg1](TArbeitsplatz &platz) {
                TOffpos &op = platz.Objekt<TOffpos>();
                op.Set_FltAuftragLfdnr(rg1);
                op.Open();
                OpoZahlungEinzeln(op, true, false);
            },
            Pause());
        ASSERT_EQ(zweiter.Fehler(), QString());
        if (!Qt())
            EXPECT_EQ(Meldung<ELagerSperre>([&] { Zahle(rg2, "200"); }),
                      QStringLiteral("Die Adresse 4711 wird gerade von einem anderen Benutzer bearbeitet.\r\nDie "
                                     "Zahlung wurde nicht gebucht; bitte versuchen Sie es in einem Moment noch einmal."));
        else
            Zahle(rg2, "200");
    }
    if (!Qt())
        Zahle(rg2, "200");
    EXPECT_EQ(Zahlungen(rg1), 1);
    EXPECT_EQ(Zahlungen(rg2), 1);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select UMSATZ from ADRESSEN where LFDNR=%1").arg(Kunde)), Bcd("500"));
}

INSTANTIATE_TEST_SUITE_P(BeideSchichten, ZahlungGleichzeitigSchicht, ::testing::Values("IBObjects", "DBExpress"));

} // namespace
