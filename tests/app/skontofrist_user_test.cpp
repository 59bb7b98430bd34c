// After the discount's deadline the payment dialog compares the amount with
// what is open on the payment's date: the invoice amount itself is no
// overpayment, and "Nein" to the question puts back what is open then.
//
// Worked by hand: the invoice of 1.190,00 has 23,80 discount until
// 11.03.2026; on 20.03.2026 1.190,00 are open. 1.200,00 typed asks the
// question, "Nein" puts 1.190,00 back, which "OK" books without a question
// and settles the item without a discount line.

#include "buchhaltungsfirma.h"

namespace {

class Skontofrist : public BuchhaltungsFirma {};

} // namespace

TEST_F(Skontofrist, TheInvoiceAmountIsNoOverpaymentAfterTheDeadline)
{
    const QString rg = GebuchteRechnung();
    Heute(QDate(2026, 3, 20));
    OffenerPosten(rg);
    User.WhenDialog<TfrmOPZahlE>([this](TfrmOPZahlE *) {
        User.TypeInto(QStringLiteral("Buchungsdatum"), QStringLiteral("20.03.2026"), Qt::Key_unknown);
        User.TypeInto(QStringLiteral("Zahlbetrag"), QStringLiteral("1200"));
        User.Answers().Answer(mrNo, QStringLiteral("Der Zahlbetrag ist höher als der offene Betrag!"));
        User.Click(QStringLiteral("OK"));
        EXPECT_EQ(User.Text(QStringLiteral("Zahlbetrag")), QStringLiteral("1.190,00"));
        User.Click(QStringLiteral("OK"));
    });
    User.Click(QStringLiteral("Zahlungseingang"));
    User.Choose(QStringLiteral("aktuellen offenen Posten"));
    EXPECT_EQ(User.DialogsExpected(), 0);
    EXPECT_EQ(User.Answers().Remaining(), 0);
    EXPECT_EQ(Zahlungen(rg), QStringList{QStringLiteral("1190.00")});
    EXPECT_EQ(Posten(rg, QStringLiteral("count(*)")), QStringLiteral("0"));
    EXPECT_EQ(Fibu(rg), QStringList{QStringLiteral("1200/10001 1190.00")});
}
