// A payment or a write-off whose accounting line would have no account says
// which account is missing and where it is set, and books nothing; with the
// account entered it books.
//
// Worked by hand:
// - 10 × A0 at 100,00 tax-free: 1.000,00, 20,00 discount until 11.03.2026.
//   980,00 paid on 05.03.2026 would settle it with the 20,00 discount on the
//   tax-free key 0, which has no discount account after the first start:
//   nothing is booked, the item still owes 980,00.
// - The invoice of 1.190,00 paid with 1.166,20 on 05.03.2026 while no money
//   account is set: the payment dialog says so and stays open; 1200 typed
//   there books 1.166,20 from 1200 and the discount 20,00 + 3,80.
// - The invoice of 1.190,00 written off without an account: the delete
//   dialog says so and stays open; 2400 typed there books 1.190,00 (net
//   1.000,00, tax 190,00) from 2400 to the customer's account.

#include "buchhaltungsfirma.h"

namespace {

class FehlendeKonten : public BuchhaltungsFirma {
protected:
    void SetUp() override
    {
        BuchhaltungsFirma::SetUp();
        User.Exec(QStringLiteral(
            "insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, STEUERSATZ, ERLOESKTO, "
            "BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values (9102, 'A0', 'A0', "
            "'Gutachten', 100, ' 0', '8100', 'N', 'J', 0, 0, 0, 'N')"));
    }
};

} // namespace

TEST_F(FehlendeKonten, ADiscountWithoutAccountIsNotBooked)
{
    const QString rg = GebuchteRechnung(QStringLiteral("10"), QStringLiteral("A0"));
    Heute(QDate(2026, 3, 5));
    User.Answers().Answer(mrOk, QStringLiteral("Skonto-Kto. Ums.St."));
    Zahlung(rg, QStringLiteral("980,00"), QStringLiteral("05.03.2026"));
    EXPECT_EQ(User.Answers().Remaining(), 0);
    const QString meldung = User.Answers().Asked().last().Text;
    EXPECT_TRUE(meldung.contains(QStringLiteral("Steuersätze")) && meldung.contains(QStringLiteral("Fibu-Konten")))
        << meldung.toStdString();
    EXPECT_EQ(Zahlungen(rg), QStringList()) << "nothing is booked";
    EXPECT_EQ(Fibu(rg), QStringList());
    EXPECT_EQ(Posten(rg, QStringLiteral("cast(cast(O.OFFENERBETRAG as numeric(15,2)) as varchar(20))")),
              QStringLiteral("980.00"));
}

TEST_F(FehlendeKonten, APaymentWithoutMoneyAccountAsksForIt)
{
    SysSetup().WriteString(QStringLiteral("Bu_GeldKto"), QString());
    const QString rg = GebuchteRechnung();
    Heute(QDate(2026, 3, 5));
    OffenerPosten(rg);
    ZahlungseingangAktuell([this](TfrmOPZahlE *) {
        User.TypeInto(QStringLiteral("Buchungsdatum"), QStringLiteral("05.03.2026"), Qt::Key_unknown);
        User.Answers().Answer(mrOk, QStringLiteral("Geldkonto"));
        User.Click(QStringLiteral("OK"));
        EXPECT_EQ(User.Answers().Remaining(), 0) << "the dialog names the missing money account";
        User.TypeInto(QStringLiteral("Geldkonto"), QStringLiteral("1200"));
        User.Click(QStringLiteral("OK"));
    });
    EXPECT_EQ(Fibu(rg), (QStringList{QStringLiteral("1200/10001 1166.20"), QStringLiteral("8736/10001 20.00 Skonto"),
                                     QStringLiteral("1776/10001 3.80 Skonto-Mwst")}));
}

TEST_F(FehlendeKonten, AWriteOffWithoutAccountAsksForIt)
{
    const QString rg = GebuchteRechnung();
    OffenerPosten(rg);
    User.WhenDialog<TfrmOPLoesch>([this](TfrmOPLoesch *) {
        User.Click(QStringLiteral("ausbuchen:"));
        User.Answers().Answer(mrOk, QStringLiteral("Konto"));
        User.Click(QStringLiteral("OK"));
        EXPECT_EQ(User.Answers().Remaining(), 0) << "the dialog names the missing account";
        User.TypeInto(QStringLiteral("Konto"), QStringLiteral("2400"));
        User.Click(QStringLiteral("OK"));
    });
    User.Click(QStringLiteral("Löschen"));
    EXPECT_EQ(User.DialogsExpected(), 0);
    EXPECT_EQ(Fibu(rg), QStringList{QStringLiteral("2400/10001 1190.00 OP-Storno")});
    EXPECT_EQ(Posten(rg, QStringLiteral("count(*)")), QStringLiteral("0"));
}
