// An amount typed into the payment dialog that is no number ("5OO" with the
// letter O, or nothing) is not booked as the whole open amount: the dialog
// says so and stays open, and the amount typed then is booked.
//
// Worked by hand: the invoice of 1.190,00 (1.166,20 open with the discount
// until 11.03.2026); "5OO" refused, then 500,00 paid on 05.03.2026 leaves
// 666,20 open.

#include "buchhaltungsfirma.h"

namespace {

class Zahlbetrag : public BuchhaltungsFirma {};

} // namespace

TEST_F(Zahlbetrag, AnAmountThatIsNoNumberIsRefusedNotBookedInFull)
{
    const QString rg = GebuchteRechnung();
    Heute(QDate(2026, 3, 5));
    OffenerPosten(rg);
    ZahlungseingangAktuell([this](TfrmOPZahlE *) {
        User.TypeInto(QStringLiteral("Buchungsdatum"), QStringLiteral("05.03.2026"), Qt::Key_unknown);
        for (const QString &keinBetrag : {QStringLiteral("5OO"), QString()}) {
            User.TypeInto(QStringLiteral("Zahlbetrag"), keinBetrag);
            User.Answers().Answer(mrOk, QStringLiteral("Zahlbetrag"));
            User.Click(QStringLiteral("OK"));
            EXPECT_EQ(User.Answers().Remaining(), 0) << "the dialog says what is wrong";
        }
        User.TypeInto(QStringLiteral("Zahlbetrag"), QStringLiteral("500"));
        User.Click(QStringLiteral("OK"));
    });
    EXPECT_EQ(Zahlungen(rg), QStringList{QStringLiteral("500.00")});
    EXPECT_EQ(Posten(rg, QStringLiteral("cast(cast(O.OFFENERBETRAG as numeric(15,2)) as varchar(20))")),
              QStringLiteral("666.20"));
}
