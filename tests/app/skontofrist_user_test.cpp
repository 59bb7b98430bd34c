// The payment dialog and the payment itself measure an amount against what
// is owed without the discount: paying the invoice amount, inside the
// discount's deadline or after it, is no overpayment. After the deadline the
// dialog compares with what is open then, and "Nein" to the question puts
// that back. Inside the deadline a payment above the discounted amount is a
// discount not taken, or taken in part: the item is settled with the
// discount the customer deducted, none when he paid in full.
//
// Worked by hand: the invoice of 1.190,00 has 23,80 discount until
// 11.03.2026. On 20.03.2026 1.190,00 are open: 1.200,00 typed asks the
// question, "Nein" puts 1.190,00 back, which "OK" books without a question
// and settles the item without a discount line. Paid on 05.03.2026:
// - 1.190,00: settled, no discount line;
// - 500,00, then the rest without discount 690,00: settled, no discount line;
// - 1.180,00: the customer deducted 10,00: 8,40 discount and 1,60 its tax
//   (10,00 / 1,19 = 8,40).
// The discount lines add up to what the customer deducted, to the cent, and
// his account holds nothing of the invoice afterwards. An invoice of one
// article at 1.196,64 net is 1.424,00 (227,36 tax), 28,48 discount; paid
// with 1.414,00 on 05.03.2026 the customer deducted 10,00 = 0,702 % of it:
// 8,40 discount and 1,60 its tax, not 0,70 % of 1.196,64 = 8,38 and its tax
// 1,59, which would leave 0,03 on his account.

#include "buchhaltungsfirma.h"

namespace {

class Skontofrist : public BuchhaltungsFirma {
protected:
    void SetUp() override
    {
        BuchhaltungsFirma::SetUp();
        User.Exec(QStringLiteral(
            "insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, STEUERSATZ, ERLOESKTO, "
            "BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values (9102, 'A2', 'A2', "
            "'Pumpe', 1196.64, ' 1', '8400', 'N', 'J', 0, 0, 0, 'N')"));
    }
};

} // namespace

TEST_F(Skontofrist, TheInvoiceAmountIsNoOverpaymentAfterTheDeadline)
{
    const QString rg = GebuchteRechnung();
    Heute(QDate(2026, 3, 20));
    OffenerPosten(rg);
    ZahlungseingangAktuell([this](TfrmOPZahlE *) {
        User.TypeInto(QStringLiteral("Buchungsdatum"), QStringLiteral("20.03.2026"), Qt::Key_unknown);
        User.TypeInto(QStringLiteral("Zahlbetrag"), QStringLiteral("1200"));
        User.Answers().Answer(mrNo, QStringLiteral("Der Zahlbetrag ist höher als der offene Betrag!"));
        User.Click(QStringLiteral("OK"));
        EXPECT_EQ(User.Text(QStringLiteral("Zahlbetrag")), QStringLiteral("1.190,00"));
        User.Click(QStringLiteral("OK"));
    });
    EXPECT_EQ(User.Answers().Remaining(), 0);
    EXPECT_EQ(Zahlungen(rg), QStringList{QStringLiteral("1190.00")});
    EXPECT_EQ(Posten(rg, QStringLiteral("count(*)")), QStringLiteral("0"));
    EXPECT_EQ(Fibu(rg), QStringList{QStringLiteral("1200/10001 1190.00")});
}

TEST_F(Skontofrist, InsideTheDeadlineAPaymentAboveTheDiscountedAmountIsADiscountNotTaken)
{
    const struct {
        const char *Fall;
        const char *Menge, *Artikel; // of the invoice
        QStringList Betraege;        // typed on 05.03.2026, one payment each, no question asked
        QStringList Fibu;            // the payments' accounting lines
    } faelle[] = {
        {"Rechnungsbetrag", "10", "A1", {"1190,00"}, {"1200/10001 1190.00"}},
        {"Rest ohne Skonto", "10", "A1", {"500,00", "690,00"}, {"1200/10001 500.00", "1200/10001 690.00"}},
        {"Skonto zum Teil", "10", "A1", {"1180,00"},
         {"1200/10001 1180.00", "8736/10001 8.40 Skonto", "1776/10001 1.60 Skonto-Mwst"}},
        {"Skonto zum Teil, kein glatter Satz", "1", "A2", {"1414,00"},
         {"1200/10001 1414.00", "8736/10001 8.40 Skonto", "1776/10001 1.60 Skonto-Mwst"}},
        {"voller Skonto, kein glatter Satz", "1", "A2", {"1395,52"},
         {"1200/10001 1395.52", "8736/10001 23.93 Skonto", "1776/10001 4.55 Skonto-Mwst"}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        Heute(QDate(2026, 3, 1));
        const QString rg = GebuchteRechnung(QLatin1String(fall.Menge), QLatin1String(fall.Artikel));
        Heute(QDate(2026, 3, 5));
        for (const QString &betrag : fall.Betraege)
            Zahlung(rg, betrag, QStringLiteral("05.03.2026"));
        EXPECT_EQ(User.Answers().Remaining(), 0);
        EXPECT_EQ(Posten(rg, QStringLiteral("count(*)")), QStringLiteral("0")) << "the item is settled";
        EXPECT_EQ(Fibu(rg), fall.Fibu);
        EXPECT_EQ(Kundenkonto(rg), QStringLiteral("0.00"));
        EXPECT_EQ(User.Value(QStringLiteral("select ERLEDIGT from AUFTRAG where trim(AUFTRAGNR) = '%1'").arg(rg))
                      .toString(),
                  QStringLiteral("J"));
    }
}
