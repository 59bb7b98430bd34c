// A cash invoice printed from the sales window confirms on paper that its
// amount was received ("Betrag dankend erhalten."). Its payment is booked
// through the payment dialog as it is printed; when the user cancels that
// dialog, the cash invoice is neither posted nor printed, and printed again
// and paid it is posted, paid and printed once.

#include "buchhaltungsfirma.h"

#include "printwindows/druckenfrm.h"

namespace {

class BarrechnungAbbruch : public BuchhaltungsFirma {
protected:
    QString Spalten(const QString &rb, const QString &ausdruck)
    {
        return User
            .Value(QStringLiteral("select %1 from AUFTRAG A where A.AUFTRAGART = 5 and trim(A.AUFTRAGNR) = '%2'")
                       .arg(ausdruck, rb))
            .toString();
    }
};

} // namespace

TEST_F(BarrechnungAbbruch, ACancelledPaymentPrintsNoReceipt)
{
    const QString rb = NeuerBeleg(QStringLiteral("Barrechnung"), QStringLiteral("10001"), QStringLiteral("1"));
    const QString geschrieben = QStringLiteral(
        "A.GEBUCHT || A.ATRTYP5 || ' ' || (select count(*) from OFFPOS O where O.AUFTRAGLFDNR = A.LFDNR) || ' ' || "
        "(select count(*) from UMSATZ U where U.AUFTRAGLFDNR = A.LFDNR) || ' ' || (select count(*) from FIBU F where "
        "F.AUFTRAGLFDNR = A.LFDNR)");

    User.Answers().Answer(mrOk, QStringLiteral("Die Barrechnung %1 wurde weder gebucht noch gedruckt").arg(rb));
    User.WhenDialog<TfrmOPZahlE>([this](TfrmOPZahlE *) { User.Click(QStringLiteral("Abbruch")); });
    User.Menu(QStringLiteral("Drucken > Barrechnung"));
    User.Wait();
    EXPECT_EQ(User.DialogsExpected(), 0);
    EXPECT_EQ(User.Answers().Remaining(), 0);
    EXPECT_FALSE(User.Active<TfrmDrucken>()) << "no print window";
    EXPECT_EQ(Spalten(rb, geschrieben), u"NN 0 0 0");

    // Printed again and paid as the dialog proposes (119,00 less the
    // customer's 2 % discount: 116,62 in cash): posted, paid and printed;
    // the invoice's line, the payment's and the discount's two.
    User.WhenDialog<TfrmOPZahlE>([this](TfrmOPZahlE *) {
        User.TypeInto(QStringLiteral("Geldkonto"), QStringLiteral("1000"));
        User.Click(QStringLiteral("OK"));
    });
    User.Menu(QStringLiteral("Drucken > Barrechnung"));
    User.Wait();
    EXPECT_EQ(User.DialogsExpected(), 0);
    EXPECT_TRUE(User.Active<TfrmDrucken>());
    User.Key(Qt::Key_Escape);
    EXPECT_EQ(Spalten(rb, geschrieben), u"JJ 0 1 4");
    EXPECT_EQ(Zahlungen(rb), QStringList{QStringLiteral("116.62")});
}
