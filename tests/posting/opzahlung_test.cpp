// Payments on open items: partial, full with dunning fee and interest,
// the cash discount of a settled item, marked items, the Halvex cash book,
// the write-off and the removal of a payment's accounting lines.

#include "opbeleg.h"

#include "base/decimalplaces.h"
#include "base/zdmsgboxscript.h"
#include "db/znprovider.h"
#include "posting/atrstorno.h"
#include "posting/fibuzeile.h"
#include "posting/opbuchung.h"
#include "posting/opskonto.h"
#include "posting/opzahlung.h"
#include "posting/postingerrors.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace {

// Books payments, write-offs, deletions and cancellations against a test database and compares the
// rows they leave behind. Gebucht creates and posts an invoice, Zahle pays its open item, and
// Zeilen flattens the resulting accounting lines into one comparable string. The handlers OPZahlE
// and OPLoesch answer for the dialogs, so a test has to set them before the booking call that asks
// them; returning false cancels. Most expected figures rest on the standard invoice: 1190.00 gross
// less 23.80 cash discount leaves 1166.20 to pay up to 11.03.2026. Halvex reuses the same helpers
// with FibuAktiv set to "HX", where revenue is booked on payment.
class OpZahlung : public OpBeleg {
protected:
    using OpBeleg::OpBeleg;

    // A posted invoice with its open item.
    int Gebucht(const QString &nummer, const QString &weitere = QString())
    {
        // The extra assignments in weitere go to Rechnung, so a test can change single columns,
        // such as SKONTO=0. The posting is checked with EXPECT_TRUE because ASSERT_TRUE only works
        // in functions returning void; a failed posting is therefore reported, but the test runs
        // on.
        const int rg = Rechnung(nummer, weitere);
        EXPECT_TRUE(AtrOpoBuchen(*Beleg(rg), true, false));
        return rg;
    }

    // The default day lies inside the discount period, so a test that wants the discount to lapse
    // must pass a later date.
    bool Zahle(int rg, const char *betrag, const QDate &tag = QDate(2026, 3, 5))
    {
        // Amount and day have to be set before the booking, since OpoZahlungEinzeln is given only
        // the item. The item is fetched anew for each payment, so a second one starts from the
        // balance the first one left.
        Zahlt(betrag, tag);
        auto op = Posten(rg);
        return OpoZahlungEinzeln(*op, true, false);
    }

    QString Zeilen(int rg, const char *buchart = "KD-ZE")
    {
        // Each nullable text column goes through coalesce, because in SQL one null would turn the
        // whole concatenated line into null. The cast fixes two decimals, so 500 reads as 500.00.
        // A line without a tax key shows two blanks before its text, which the expected strings
        // must repeat. Sorting by LFDNR keeps the comparison stable.
        return Db.Column(QStringLiteral("select coalesce(SOLLKTO, '') || '/' || coalesce(HABENKTO, '') || ' ' || "
                                        "cast(BRUTTO as numeric(15,2)) || ' ' || coalesce(STEUERSATZ, '') || ' ' || "
                                        "coalesce(BUCHUNGSTEXT, '') from FIBU where AUFTRAGLFDNR=%1 and BUCHART='%2' "
                                        "order by LFDNR")
                             .arg(rg)
                             .arg(QLatin1String(buchart)))
            .join(QStringLiteral(" | "));
    }
};

// The discount is already taken off the open amount: 1166.20 - 500 = 666.20. The item stays after
// both payments, since 600 does not reach 1166.20.
TEST_F(OpZahlung, APartPaymentLeavesTheItemOpenAndNumbersThePayments)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    ASSERT_TRUE(Zahle(rg, "500"));
    EXPECT_EQ(OP(rg, "GEZAHLT"), Bcd("500"));
    EXPECT_EQ(OP(rg, "OFFENERBETRAG"), Bcd("666.2"));
    ASSERT_TRUE(Zahle(rg, "100"));
    // Read without a filter on the document, which works because this test has a single invoice.
    // The numbers 1 and 2 show that a later payment continues the count instead of starting again.
    EXPECT_EQ(Db.Column(QStringLiteral("select ZAHLNR || ' ' || cast(ZAHLBETRAG as numeric(15,2)) from UMSATZ order by ZAHLNR")),
              (QStringList{"1 500.00", "2 100.00"}));
    // The address's turnover grows by the payments, 500 + 100, and not by the invoice's 1190.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select UMSATZ from ADRESSEN where LFDNR=%1").arg(Kunde)), Bcd("600"));
    EXPECT_EQ(Zeilen(rg), QStringLiteral("1200/14711 500.00  RG 4000 4711 | "
                                         "1200/14711 100.00  RG 4000 4711"));
    EXPECT_EQ(FibuBrueche(), QStringList());
}

// 1176.20 is exactly 1166.20 open plus 5.00 fee and 5.00 interest, so nothing is left over and the
// item can go. The discount of 23.80 then gets its own lines, 20.00 net and 3.80 tax.
TEST_F(OpZahlung, AnOverpaymentPaysFeeAndInterestAndSettlesWithTheDiscount)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    Db.Exec(QStringLiteral("update OFFPOS set MAHNGEBUEHR=5, MAHNZINSBETRAG=5"));
    ASSERT_TRUE(Zahle(rg, "1176.20"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 0);
    EXPECT_EQ(Db.Value(QStringLiteral("select ERLEDIGT || ALSBEZAHLTGEBUCHT from AUFTRAG where LFDNR=%1").arg(rg)).toString(),
              QStringLiteral("JJ"));
    // The payment row holds the money received; the lines split it.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select ZAHLBETRAG from UMSATZ")), Bcd("1176.2"));
    EXPECT_EQ(Zeilen(rg), QStringLiteral("1200/14711 1166.20  RG 4000 4711 | "
                                         "1200/8700 5.00  Mahngebühr: RG 4000 4711 | "
                                         "1200/8710 5.00  Mahnzinsen: RG 4000 4711 | "
                                         "8716/14711 20.00  Skonto: RG 4000 4711 | "
                                         "1716/14711 3.80  Skonto-Mwst: RG 4000 4711"));
    // The customer's account is cleared by the invoice part and the discount alone: 1190.00 -
    // 1166.20 - 20.00 - 3.80 = 0. Fee and interest go to 8700 and 8710 and do not touch it.
    EXPECT_EQ(KundenSaldo(rg), Bcd("0"));
    EXPECT_EQ(FibuBrueche(), QStringList());
}

// Beyond the open amount a payment pays the fee, then the interest, each at
// most what the item holds, then the discount not taken (23,80 inside the
// deadline); the rest stays a payment, the customer's credit.
TEST_F(OpZahlung, AnExcessBeyondFeeAndInterestIsTheCustomersCredit)
{
    // Traced for 1210.00: 1166.20 settles the open amount, 5.00 the fee and 5.00 the interest,
    // which leaves 33.80. Of that 23.80 make up the discount not taken and 10.00 stay as credit,
    // so the line on 14711 is 1166.20 + 23.80 + 10.00 = 1200.00. With 1171.20 the money ends after
    // the fee, and the 5.00 of interest remain open.
    const struct {
        const char *Gebuehr, *Zinsen, *Zahlung;
        const char *Zeilen;  // the payment's lines
        const char *Rest;    // the item's total afterwards
    } faelle[] = {
        {"0", "0", "1200.00", "1200/14711 1200.00  RG 4000 4711", "-10.00"},
        {"5", "5", "1171.20", "1200/14711 1166.20  RG 4000 4711 | 1200/8700 5.00  Mahngebühr: RG 4000 4711", "5.00"},
        {"5", "5", "1210.00",
         "1200/14711 1200.00  RG 4000 4711 | 1200/8700 5.00  Mahngebühr: RG 4000 4711 | "
         "1200/8710 5.00  Mahnzinsen: RG 4000 4711",
         "-10.00"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Zahlung);
        // Each case posts the number 4000 again and reads UMSATZ without a filter, so the rows of
        // the case before have to be gone first.
        Db.Exec(QStringLiteral("delete from FIBU; delete from UMSATZ; delete from OFFPOS; delete from ATRPOS; delete "
                               "from AUFTRAG"));
        const int rg = Gebucht(QStringLiteral("4000"));
        // Fee and interest are written straight into the item, after posting and before the
        // payment, because Zahle fetches the item with the values it then finds.
        Db.Exec(QStringLiteral("delete from FIBU; update OFFPOS set MAHNGEBUEHR=%1, MAHNZINSBETRAG=%2")
                    .arg(QLatin1String(f.Gebuehr), QLatin1String(f.Zinsen)));
        ASSERT_TRUE(Zahle(rg, f.Zahlung));
        EXPECT_EQ(Zeilen(rg), QString::fromUtf8(f.Zeilen));
        EXPECT_EQ(Db.Decimal(QStringLiteral("select ZAHLBETRAG from UMSATZ")), Bcd(f.Zahlung));
        // A negative sum is the customer's credit. The item must still exist in all three cases,
        // even when it is overpaid, or there would be no row to read.
        EXPECT_EQ(OP(rg, "OFFENERBETRAG + MAHNGEBUEHR + MAHNZINSBETRAG"), Bcd(f.Rest));
        // GEZAHLT takes the whole payment, including the parts that went to fee and interest.
        EXPECT_EQ(OP(rg, "GEZAHLT"), Bcd(f.Zahlung));
    }
}

TEST_F(OpZahlung, LessThanACentLeftSettles)
{
    struct Fall {
        const char *rest;
        bool erledigt;
    } faelle[] = {{"0.004", true}, {"0.01", false}};
    for (const Fall &f : faelle) {
        // A fresh number per case lets both invoices stand side by side. The second item stays
        // open, so the count below is limited to its own document.
        const int rg = Gebucht(QString::number(Db.NewLfdnr()));
        Db.Exec(QStringLiteral("update OFFPOS set MAHNZINSBETRAG=%1 where AUFTRAGLFDNR=%2").arg(QLatin1String(f.rest)).arg(rg));
        ASSERT_TRUE(Zahle(rg, "1166.20"));
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR=%1").arg(rg)) == 0, f.erledigt)
            << f.rest;
    }
}

// On 20.03. the deadline has passed, so 1166.20 no longer settles the invoice: 1190.00 - 1166.20 =
// 23.80 are open again. The second payment brings exactly that, and the item closes without a
// discount line.
TEST_F(OpZahlung, TheDiscountLapsesAfterItsDeadline)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    ASSERT_TRUE(Zahle(rg, "1166.20", QDate(2026, 3, 20)));
    EXPECT_EQ(OP(rg, "OFFENERBETRAG"), Bcd("23.8"));
    ASSERT_TRUE(Zahle(rg, "23.80", QDate(2026, 3, 21)));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where BUCHUNGSTEXT containing 'Skonto'")), 0);
    EXPECT_EQ(KundenSaldo(rg), Bcd("0"));
}

// Paid in full after the deadline: the lapsed discount belongs to the
// invoice again, so nothing of the payment counts as dunning interest.
TEST_F(OpZahlung, AFullPaymentAfterTheDeadlineIsNoOverpayment)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    ASSERT_TRUE(Zahle(rg, "1190", QDate(2026, 3, 20)));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 0);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select ZAHLBETRAG from UMSATZ")), Bcd("1190"));
    // One line over the full 1190.00 is expected. Had the 23.80 above the discounted amount been
    // taken for an excess, it would appear in further lines or as credit.
    EXPECT_EQ(Zeilen(rg), QStringLiteral("1200/14711 1190.00  RG 4000 4711"));
    EXPECT_EQ(KundenSaldo(rg), Bcd("0"));
}

// With FibuAktiv at "N" the payment row is still written, but neither the invoice nor the payment
// leaves a line in FIBU. The setting has to come before Gebucht, as posting the invoice would
// otherwise write lines too.
TEST_F(OpZahlung, WithoutAccountingOnlyThePaymentIsWritten)
{
    Setze("FibuAktiv", "N");
    const int rg = Gebucht(QStringLiteral("4000"));
    ASSERT_TRUE(Zahle(rg, "1166.20"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 1);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 0);
    // A cancelled dialog books nothing.
    const int rg2 = Gebucht(QStringLiteral("4001"));
    // Replaces the answer used for the first payment. Returning false makes OpoZahlungEinzeln
    // return false as well, and the count stays at the one payment from before.
    PostingServices().OPZahlE = [](TOPZahlE &) { return false; };
    EXPECT_FALSE(OpoZahlungEinzeln(*Posten(rg2), true, false));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 1);
}

// Two items of 1166.20 each are paid in one go, 2332.40 together. The run is all or nothing: one
// locked item also keeps the free one from being paid.
TEST_F(OpZahlung, MarkedItemsArePaidInFullOrNotAtAll)
{
    const int rg1 = Gebucht(QStringLiteral("4000"));
    const int rg2 = Gebucht(QStringLiteral("4001"));
    TOPZahlE gezeigt;
    PostingServices().OPZahlE = [&gezeigt](TOPZahlE &d) {
        // Copied before the answer is filled in, so that the checks further down see what the
        // booking offered to the dialog and not what the handler put there.
        gezeigt = d;
        d.Zahlbetrag = Bcd("1");  // not used: every item is paid in full
        d.Datum = QDateTime(QDate(2026, 3, 5), QTime());
        return true;
    };
    // Opens a new, unfiltered set for each call, so the second attempt does not depend on where
    // the failed one stopped. The handle returned is a temporary that lives until the end of the
    // calling expression, long enough for the booking.
    const auto alle = [&] {
        TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
        op->Open();
        return op;
    };
    // Another user holds the second item: nothing is paid.
    {
        // The lock belongs to this block: the other user's object is destroyed at its end, which
        // lets the second attempt below succeed.
        TAndererBenutzer andere(Db, QStringLiteral("update OFFPOS set BEMERKUNG='x' where AUFTRAGLFDNR=%1").arg(rg2));
        try {
            OpoZahlungMarkierte(*alle(), true, false);
            ADD_FAILURE() << "paid";
        } catch (const ELagerSperre &e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Der offene Posten zu Beleg 4001 wird gerade")))
                << e.Message().toStdString();
        }
    }
    // Item 4000 was not locked, yet it has no payment either, so the failed run left nothing half
    // done.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 2);
    EXPECT_TRUE(OpoZahlungMarkierte(*alle(), true, false));
    EXPECT_EQ(gezeigt.AnzahlMarkierte, 2);
    EXPECT_EQ(gezeigt.SummeMarkierte, Bcd("2332.4"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 0);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select sum(ZAHLBETRAG) from UMSATZ")), Bcd("2332.4"));
    EXPECT_EQ(KundenSaldo(rg1), Bcd("0"));
    EXPECT_EQ(KundenSaldo(rg2), Bcd("0"));
}

using OpZahlungSchicht = OpBelegSchichten<OpZahlung>;

// Runs once for each of the two database layers named below, with the same expected rows. Deadline
// day and the day after are both tested, as the boundary is inclusive: on 11.03. the discount
// still counts, on 12.03. it does not.
TEST_P(OpZahlungSchicht, MarkedItemsArePaidInFullBeforeAndAfterTheDiscountDeadline)
{
    struct Fall {
        QDate Tag;
        const char *Zahlung, *Zeilen;
    } faelle[] = {
        {QDate(2026, 3, 11), "1166.2",
         "1200/14711 1166.20  RG %1 4711 | 8716/14711 20.00  Skonto: RG %1 4711 | "
         "1716/14711 3.80  Skonto-Mwst: RG %1 4711"},
        // After the deadline the discount has lapsed: in full is the whole amount.
        {QDate(2026, 3, 12), "1190", "1200/14711 1190.00  RG %1 4711"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Tag.toString(Qt::ISODate).toStdString());
        const QString nummer = QString::number(Db.NewLfdnr());
        const int rg = Gebucht(nummer);
        // Only the date is answered. The amount follows from it, 1166.20 or 1190.00, because
        // marked items are paid in full.
        PostingServices().OPZahlE = [&f](TOPZahlE &d) {
            d.Datum = QDateTime(f.Tag, QTime());
            return true;
        };
        TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
        // Limits the set to this case's invoice, since OpoZahlungMarkierte pays what the opened
        // set contains.
        op->Set_FltAuftragLfdnr(rg);
        op->Open();
        ASSERT_TRUE(OpoZahlungMarkierte(*op, true, false));
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR=%1").arg(rg)), 0);
        EXPECT_EQ(Db.Value(QStringLiteral("select ERLEDIGT || ALSBEZAHLTGEBUCHT from AUFTRAG where LFDNR=%1").arg(rg))
                      .toString(),
                  QStringLiteral("JJ"));
        EXPECT_EQ(Db.Decimal(QStringLiteral("select sum(ZAHLBETRAG) from UMSATZ where AUFTRAGLFDNR=%1").arg(rg)),
                  Bcd(f.Zahlung));
        // arg replaces each occurrence of %1, so one call puts the number into all the lines of
        // the expected string.
        EXPECT_EQ(Zeilen(rg), QString::fromUtf8(f.Zeilen).arg(nummer));
        EXPECT_EQ(KundenSaldo(rg), Bcd("0"));
    }
    EXPECT_EQ(FibuBrueche(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(BeideSchichten, OpZahlungSchicht, ::testing::Values("IBObjects", "DBExpress"));

// Without a discount 1190.00 are open, and a payment of 595 leaves 595.00. The write-off splits
// this rest by the invoice's 19 %: 500.00 net and 95.00 tax under key 1, booked from the chosen
// account 2400 against the customer.
TEST_F(OpZahlung, WritingOffBooksTheUnpaidRestByTaxKey)
{
    const int rg = Gebucht(QStringLiteral("4000"), QStringLiteral("SKONTO=0"));
    ASSERT_TRUE(Zahle(rg, "595"));
    // The two flags are set by the caller before the dialog is asked; the checks sit in the
    // handler because that is where they can be seen. DelZahl is left at its default, on which the
    // payment count below relies.
    PostingServices().OPLoesch = [](TOPLoesch &d) {
        EXPECT_TRUE(d.DarfAusbuchen);
        EXPECT_TRUE(d.HatZahlungen);
        d.Ausbuchen = true;
        d.Konto = QStringLiteral("2400");
        return true;
    };
    ASSERT_TRUE(OpoLoesch(*Posten(rg)));
    EXPECT_EQ(Db.Column(QStringLiteral("select SOLLKTO || '/' || HABENKTO || ' ' || cast(BRUTTO as numeric(15,2)) || ' ' "
                                       "|| cast(NETTO as numeric(15,2)) || ' ' || cast(STEUERBETRAG as numeric(15,2)) "
                                       "|| ' ' || STEUERSATZ from FIBU where BUCHUNGSTEXT starting with 'OP-Storno: '")),
              QStringList{QStringLiteral("2400/14711 595.00 500.00 95.00 1")});
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 1) << "the default keeps the payments";
    EXPECT_EQ(KundenSaldo(rg), Bcd("0"));
}

// The discount the customer kept is split over the document's tax parts in
// gross, in proportion to them (the largest takes the rounding's cent), and
// each taxed part into its net and tax: the lines add up to the amount kept,
// and the customer's account holds nothing of the invoice.
//
// Worked by hand on an invoice of 100,00 net at 19 % (119,00), 100,00 net
// at 7 % (107,00) and 10,00 tax-free: 236,00, 2 % discount 4,72 until
// 11.03.2026, paid on 05.03.2026:
// - 231,28: 4,72 kept = 0,20 (10/236) + 2,14 (107/236) + 2,38, the 19 %
//   part's 2,38 = 2,00 + 0,38 tax, the 7 % part's 2,14 = 2,00 + 0,14 tax;
// - 235,00: 1,00 kept = 0,04 + 0,45 + 0,51; 0,51 = 0,43 + 0,08 tax, 0,45 =
//   0,42 + 0,03 tax (not 0,42 % of each part, 0,99 in all);
// - 235,00 without the tax lines ("Ust.-Anteil" off): the gross shares
//   0,04, 0,51 and 0,45 on the discount accounts.
// Total prices in whole cents, as a firm's company keeps them.
TEST_F(OpZahlung, TheDiscountLinesAddUpToWhatTheCustomerKept)
{
    // The setting outlives this function, so the guard puts it back on leaving, also when an
    // ASSERT returns early.
    DecimalPlaces().DezStGPreis = 2;
    const auto zurueck = qScopeGuard([] { ResetDecimalPlaces(); });
    // For 235 the amount kept is what the excess leaves of the discount: 235.00 - 231.28 = 3.72,
    // and 4.72 - 3.72 = 1.00. The 19 % part's share of 1.00 rounds to 0.50 (119/236); with 0.04
    // and 0.45 that makes 0.99, so it takes the missing cent and becomes 0.51.
    const struct {
        const char *Fall;
        const char *Zahlung;
        const char *UstSkonti;
        const char *Zeilen; // of the discount, in order of the keys
    } faelle[] = {
        {"ganzer Skonto", "231.28", "J",
         "8706/14711 0.20 | 8716/14711 2.00 | 1716/14711 0.38 | 8726/14711 2.00 | 1726/14711 0.14"},
        {"Skonto zum Teil", "235", "J",
         "8706/14711 0.04 | 8716/14711 0.43 | 1716/14711 0.08 | 8726/14711 0.42 | 1726/14711 0.03"},
        {"ohne Steuerzeilen", "235", "N", "8706/14711 0.04 | 8716/14711 0.51 | 8726/14711 0.45"},
    };
    const int steuerfrei = Db.Artikel(QStringLiteral("A0"), QStringLiteral("STEUERSATZ=' 0'"));
    const int ermaessigt = Db.Artikel(QStringLiteral("A2"), QStringLiteral("STEUERSATZ=' 2'"));
    int nummer = 4000;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        Setze("FibuBucheUstSkonti", fall.UstSkonti);
        // The totals are given by hand and must agree with the three positions below: 100 + 19 +
        // 100 + 7 + 10 = 236. The tax-free part has no column of its own here; it is what the two
        // taxed parts leave of ENDBETRAG.
        const int rg = Db.Beleg("A", 4, QString::number(++nummer),
                                QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='4711', DATUM='2026-03-01', ENDBETRAG=236, "
                                               "ENDBETRAG1NETTO=100, STEUER1=19, ENDBETRAG2NETTO=100, STEUER2=7, "
                                               "ENDBETRAGSKONTIERBAR=236, ENDBETRAG1NETTOSKONTIERBAR=100, "
                                               "ENDBETRAG2NETTOSKONTIERBAR=100, SKONTO=2, SKONTOTAGE=10, ZAHLUNGIN=30")
                                    .arg(Kunde));
        Db.Position(rg, Artikel, QStringLiteral("1"), QStringLiteral("100"),
                    QStringLiteral("GPREIS=100, GPREISNETTO=100, PREISANZEIGEN='J'"));
        Db.Position(rg, ermaessigt, QStringLiteral("1"), QStringLiteral("100"),
                    QStringLiteral("STEUERSATZ=' 2', GPREIS=100, GPREISNETTO=100, PREISANZEIGEN='J'"));
        Db.Position(rg, steuerfrei, QStringLiteral("1"), QStringLiteral("10"),
                    QStringLiteral("STEUERSATZ=' 0', GPREIS=10, GPREISNETTO=10, PREISANZEIGEN='J'"));
        ASSERT_TRUE(AtrOpoBuchen(*Beleg(rg), true, false));
        // Checked first with an ASSERT, because the expected shares are all derived from 2 % of
        // 236.00; with another discount the later comparisons would say nothing.
        ASSERT_EQ(OP(rg, "SKONTOBETRAG"), Bcd("4.72"));
        ASSERT_TRUE(Zahle(rg, fall.Zahlung));
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR=%1").arg(rg)), 0);
        const QString zeilen = Db.Column(QStringLiteral("select SOLLKTO || '/' || HABENKTO || ' ' || cast(BRUTTO as "
                                                        "numeric(15,2)) from FIBU where AUFTRAGLFDNR=%1 and "
                                                        "BUCHUNGSTEXT starting with 'Skonto' order by LFDNR")
                                                 .arg(rg))
                                   .join(QStringLiteral(" | "));
        EXPECT_EQ(zeilen, QLatin1String(fall.Zeilen));
        EXPECT_EQ(KundenSaldo(rg), Bcd("0"));
    }
    EXPECT_EQ(FibuBrueche(), QStringList());
}

// Removes the payments but keeps the item. What happens to a line depends on whether it was handed
// over: a waiting one is deleted, a handed-over one stays and gets a counter line with the same
// accounts and a negative amount.
TEST_F(OpZahlung, DeletingAPaymentRemovesOnlyItsOwnLines)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    ASSERT_TRUE(Zahle(rg, "500"));
    ASSERT_TRUE(Zahle(rg, "100"));
    PostingServices().OPLoesch = [](TOPLoesch &d) {
        d.DelZahl = true;
        d.DelZahlFibu = true;
        d.DelOP = false;
        return true;
    };
    // Marks only the first payment's line as handed over, since no other line here has a gross
    // amount of 500. It must happen before OpoLoesch, which decides by this mark.
    Db.Exec(QStringLiteral("update FIBU set FIBUTRANSAM='2026-03-06' where BRUTTO=500"));
    ASSERT_TRUE(OpoLoesch(*Posten(rg)));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 0);
    // The 100.00 line waited and is gone; the 500.00 one was handed over and is reversed.
    EXPECT_EQ(Zeilen(rg), QStringLiteral("1200/14711 500.00  RG 4000 4711 | "
                                         "1200/14711 -500.00  Storno: RG 4000 4711"));
    EXPECT_EQ(OP(rg, "GEZAHLT"), Bcd("600")) << "the item itself is left as it was";
}

// Cancelling a part-paid invoice takes its payments back with it: their
// waiting lines go, handed-over ones are reversed, the address's turnover
// loses them, and the cancellation returns what they came to.
TEST_F(OpZahlung, CancellingTakesThePaymentsBack)
{
    const int rg = Gebucht(QStringLiteral("4000"), QStringLiteral("GEBUCHT='J'"));
    ASSERT_TRUE(Zahle(rg, "500"));
    ASSERT_TRUE(Zahle(rg, "100", QDate(2026, 3, 6)));
    Db.Exec(QStringLiteral("update FIBU set FIBUTRANSAM='2026-03-06' where BRUTTO=500"));
    // The returned 600 is the sum of both payments, 500 + 100, whatever the state of their
    // accounting lines.
    EXPECT_EQ(BelegStornieren(*Beleg(rg)), Bcd("600"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 0);
    EXPECT_EQ(Zeilen(rg), QStringLiteral("1200/14711 500.00  RG 4000 4711 | "
                                         "1200/14711 -500.00  Storno: RG 4000 4711"));
    // Posting the payments had raised the turnover to 600; taking them back brings it to zero.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select UMSATZ from ADRESSEN where LFDNR=%1").arg(Kunde)), Bcd("0"));
    EXPECT_EQ(KundenSaldo(rg), Bcd("0"));
}

// The second item has no AUFTRAGLFDNR, so it has no key by which payments could be found. The paid
// invoice beside it is there to show that its payment survives.
TEST_F(OpZahlung, AnItemWithoutDocumentDeletesNoPayments)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    ASSERT_TRUE(Zahle(rg, "500"));
    Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, KUNDENLFDNR, ART, AUFTRAGSWERT, OFFENERBETRAG, GEZAHLT) values "
                           "(gen_id(GEN_LFDNR, 1), %1, 'A', 50, 50, 0)").arg(Kunde));
    TZNObjHandle<TOffpos> ohne = TOffpos::GetObjHandle();
    ohne->Set_FltKundenLfdnr(Kunde);
    ohne->Open();
    // The missing key reads as 0, which is how the loop finds the inserted item among the
    // customer's two. The row has to exist, as the loop has no other end.
    while (ohne->Get_AUFTRAGLFDNR() != 0)
        ohne->Next();
    TOPLoesch gezeigt;
    PostingServices().OPLoesch = [&gezeigt](TOPLoesch &d) {
        // Keeps the flags as offered, before the next line overwrites the answers. Both are
        // expected to be false although UMSATZ does hold a payment, because that one belongs to
        // the other item.
        gezeigt = d;
        d.DelZahl = d.DelZahlFibu = d.Ausbuchen = d.DelOPFibu = true;  // what the dialog would not allow
        return true;
    };
    ASSERT_TRUE(OpoLoesch(*ohne));
    EXPECT_FALSE(gezeigt.HatZahlungen);
    EXPECT_FALSE(gezeigt.DarfAusbuchen);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 1) << "no key selects every payment";
    // The item without a document is deleted and the invoice's item remains. The forced answers
    // beyond that have no effect: no payment is lost and no write-off line appears.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 1);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where BUCHUNGSTEXT starting with 'OP-Storno'")), 0);
}

// The fixture for the cash book variant: accounts appear as 8400/1200, revenue and bank without
// the customer's account, and an invoice gets no line until it is paid.
class Halvex : public OpZahlung {
protected:
    void SetUp() override
    {
        OpZahlung::SetUp();
        Setze("FibuAktiv", "HX");
    }
    // 100.00 gross at the first rate, 50.00 at the second, and a tax-free part.
    int Beleg2(const char *steuerfrei = "0")
    {
        // Net and tax add up to the round gross parts: 84.03 + 15.97 = 100.00 and 46.73 + 3.27 =
        // 50.00. The argument only raises ENDBETRAG, so "10" gives 160.00 with 10.00 belonging to
        // neither rate. SKONTO=0 keeps the discount out of the split.
        return Gebucht(QString::number(Db.NewLfdnr()),
                       QStringLiteral("SKONTO=0, ENDBETRAG=%1, ENDBETRAG1NETTO=84.03, STEUER1=15.97, "
                                      "ENDBETRAG2NETTO=46.73, STEUER2=3.27")
                           .arg((Bcd("150") + Bcd(steuerfrei)).ToString(2)));
    }
};

// A part payment is not split in proportion. Of 70 the key 2 part gets its full 50.00 and key 1
// the other 20.00; 30 is less than that 50.00 and goes whole to key 1, with a ">" in its text. The
// full 160 fills all three parts, the tax-free one under key 0.
TEST_F(Halvex, APaymentIsSplitOverTheTaxKeys)
{
    struct Fall {
        const char *steuerfrei, *betrag, *zeilen;
    } faelle[] = {
        {"0", "150", "8400/1200 100.00 1 RG | 8400/1200 50.00 2 RG"},
        {"0", "70", "8400/1200 20.00 1 RG | 8400/1200 50.00 2 RG"},
        {"0", "30", "8400/1200 30.00 1 > RG"},
        {"10", "160", "8400/1200 100.00 1 RG | 8400/1200 50.00 2 RG | 8400/1200 10.00 0 RG"},
    };
    for (const Fall &f : faelle) {
        const int rg = Beleg2(f.steuerfrei);
        ASSERT_TRUE(Zahle(rg, f.betrag));
        QString zeilen = Zeilen(rg);
        // The document numbers are drawn anew for each case, so number and customer are cut from
        // the text before comparing. Amounts are untouched, as the pattern needs a whole number
        // directly before 4711.
        zeilen.replace(QRegularExpression(QStringLiteral(" [0-9]+ 4711")), QString());
        EXPECT_EQ(zeilen, QLatin1String(f.zeilen)) << f.betrag;
        EXPECT_EQ(Db.Decimal(QStringLiteral("select sum(BRUTTO) from FIBU where AUFTRAGLFDNR=%1").arg(rg)), Bcd(f.betrag));
    }
    // The invoices were posted too, yet left no line of their own, which is why the sums above
    // consist of the payments alone.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where BUCHART='KD-RG'")), 0);
}

// An account setting may be a placeholder that is filled from the customer. Upper and lower case
// do not matter, and an unknown placeholder or a plain account number comes back unchanged.
TEST_F(Halvex, TheRevenueAccountSettingResolvesTheAddress)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    // Seven digits are stored on purpose: the result is cut to the first six, 123456. The change
    // comes after posting and still shows, so the account is not fixed when the invoice is posted.
    Db.Exec(QStringLiteral("update ADRESSEN set NRKTO='1234567' where LFDNR=%1").arg(Kunde));
    auto op = Posten(rg);
    EXPECT_EQ(GetErloesKto(QStringLiteral("#kdkto"), *op), QStringLiteral("123456"));
    EXPECT_EQ(GetErloesKto(QStringLiteral("#KDNR"), *op), QStringLiteral("4711"));
    EXPECT_EQ(GetErloesKto(QStringLiteral("#kdname"), *op), QStringLiteral("#kdname"));
    EXPECT_EQ(GetErloesKto(QStringLiteral("8400"), *op), QStringLiteral("8400"));
}

} // namespace
