// A document without customer posted while the accounting hand-over is on:
// stock, turnover and open item are posted, no accounting line is written
// (there is no account to book it against), and the message says that the
// accounting lines are missing. A cash sale to a walk-in customer, printed
// as cash invoice, is posted and paid the same way.
//
// Worked by hand: ten A1 at 100,00 net are 1.190,00 gross; without a
// customer there is no discount, so the item is 1.190,00 open, and the cash
// invoice is paid with 1.190,00 at once.

#include "buchhaltungsfirma.h"

namespace {

class OhneKunde : public BuchhaltungsFirma {
protected:
    QString Beleg(const QString &nr, const QString &ausdruck)
    {
        return User.Value(QStringLiteral("select %1 from AUFTRAG where trim(AUFTRAGNR) = '%2'").arg(ausdruck, nr))
            .toString();
    }
    // The document's accounting lines of both kinds, the document's and its payments'.
    QStringList FibuZeilen(const QString &nr) { return Fibu(nr, QStringLiteral("KD-RG")) + Fibu(nr); }
};

} // namespace

TEST_F(OhneKunde, AnInvoiceIsPostedWithoutAccountingLinesAndSaysSo)
{
    const QString rg = NeuerBeleg(QStringLiteral("Rechnung"), QString());
    User.Answers().Answer(mrYes, QStringLiteral("Soll der Auftrag jetzt gebucht werden?"));
    User.Answers().Answer(mrOk, QStringLiteral("die Buchungen für die Fibu fehlen"));
    User.Menu(QStringLiteral("Aktionen > Buchen"));
    EXPECT_EQ(User.Answers().Remaining(), 0);
    EXPECT_EQ(Beleg(rg, QStringLiteral("GEBUCHT || OPANGELEGT || coalesce(cast(FIBUUEBERGAM as varchar(30)), '-')")),
              QStringLiteral("JJ-"));
    EXPECT_EQ(Posten(rg, QStringLiteral("cast(cast(O.OFFENERBETRAG as numeric(15,2)) as varchar(20))")),
              QStringLiteral("1190.00"));
    EXPECT_EQ(FibuZeilen(rg), QStringList());
    EXPECT_EQ(User.Value(QStringLiteral("select cast(UMSATZMENGE as integer) from ARTIKEL where LFDNR = 9101")).toInt(),
              10);
}

TEST_F(OhneKunde, ACashSaleToAWalkInCustomerIsPostedAndPaid)
{
    const QString rb = NeuerBeleg(QStringLiteral("Barrechnung"), QString());
    // Printing the cash invoice posts it and books its payment at once.
    User.WhenDialog<TfrmOPZahlE>([this](TfrmOPZahlE *) {
        EXPECT_EQ(User.Text(QStringLiteral("Zahlbetrag")), QStringLiteral("1.190,00"));
        User.Click(QStringLiteral("OK"));
    });
    Drucken(QStringLiteral("Barrechnung"), {{mrOk, QStringLiteral("die Buchungen für die Fibu fehlen")},
                                            {mrOk, QStringLiteral("Buchung für die Fibu fehlt")}});
    EXPECT_EQ(User.DialogsExpected(), 0);
    EXPECT_EQ(User.Answers().Remaining(), 0);
    EXPECT_EQ(Beleg(rb, QStringLiteral("GEBUCHT || ERLEDIGT || ALSBEZAHLTGEBUCHT")), QStringLiteral("JJJ"));
    EXPECT_EQ(Zahlungen(rb), QStringList{QStringLiteral("1190.00")});
    EXPECT_EQ(Posten(rb, QStringLiteral("count(*)")), QStringLiteral("0"));
    EXPECT_EQ(FibuZeilen(rb), QStringList());
}
