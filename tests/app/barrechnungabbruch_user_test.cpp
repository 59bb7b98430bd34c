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

// An invoice printed as a cash invoice is paid in cash as it is printed:
// its payment dialog proposes the day, as for a document made as a cash
// invoice, where an empty "Buchungsdatum" would leave the user to find it.
TEST_F(BarrechnungAbbruch, AnInvoicePrintedAsCashInvoiceProposesTheDayOfPayment)
{
    const QString rg = NeuerBeleg(QStringLiteral("Rechnung"), QStringLiteral("10001"), QStringLiteral("1"));
    QString datum;
    User.WhenDialog<TfrmOPZahlE>([&](TfrmOPZahlE *) {
        datum = User.Text(QStringLiteral("Buchungsdatum"));
        User.Click(QStringLiteral("Abbruch"));
    });
    User.Answers().Answer(mrOk, QStringLiteral("wurde weder gebucht noch gedruckt"));
    User.Menu(QStringLiteral("Drucken > Barrechnung"));
    User.Wait();
    EXPECT_EQ(User.DialogsExpected(), 0);
    EXPECT_EQ(User.Answers().Remaining(), 0);
    EXPECT_EQ(datum, QStringLiteral("01.03.2026")) << rg.toStdString();
}

// An invoice printed as a cash invoice is paid into the till: its payment
// takes the accounts the company set for cash invoices ("dito. für
// Barrechnungen" 1000 beside the bank's 1200, and for the Halvex cash book
// the revenue account "für Barrechnungen" 8100 beside 8400), as a document
// made as a cash invoice does. Worked by hand: 100,00 net, 19,00 tax,
// 119,00 less the customer's 2 % discount: 116,62 received on 01.03.2026;
// the item is settled.
TEST_F(BarrechnungAbbruch, AnInvoicePrintedAsCashInvoiceBooksItsPaymentToTheCashAccounts)
{
    const struct {
        const char *fibu;
        QStringList zeilen; // the payment's lines in FIBU: Soll/Haben Brutto
        const char *erloesKto;
    } faelle[] = {
        {"J", {QStringLiteral("1000/10001 116.62"), QStringLiteral("8736/10001 2.00 Skonto"),
               QStringLiteral("1776/10001 0.38 Skonto-Mwst")},
         "10001"},
        {"HX", {QStringLiteral("8100/1000 116.62")}, "8100"},
    };
    SysSetup().WriteString(QStringLiteral("Bu_GeldKtoBar"), QStringLiteral("1000"));
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.fibu);
        SysSetup().WriteString(QStringLiteral("FibuAktiv"), QLatin1String(fall.fibu));
        const QString rg = NeuerBeleg(QStringLiteral("Rechnung"), QStringLiteral("10001"), QStringLiteral("1"));
        QString geldKto;
        User.WhenDialog<TfrmOPZahlE>([&](TfrmOPZahlE *) {
            geldKto = User.Text(QStringLiteral("Geldkonto"));
            User.Click(QStringLiteral("OK"));
        });
        Drucken(QStringLiteral("Barrechnung"));
        EXPECT_EQ(User.DialogsExpected(), 0);
        EXPECT_EQ(User.Answers().Remaining(), 0);
        EXPECT_EQ(geldKto, QStringLiteral("1000"));
        EXPECT_EQ(Fibu(rg), fall.zeilen);
        EXPECT_EQ(User.Value(QStringLiteral("select list(cast(U.ZAHLBETRAG as numeric(15,2)) || ' ' || "
                                            "cast(U.ZAHLDATUM as date) || ' ' || U.GELDKTO || ' ' || U.ERLOESKTO, "
                                            "'|') from UMSATZ U join AUFTRAG A on A.LFDNR = U.AUFTRAGLFDNR where "
                                            "trim(A.AUFTRAGNR) = '%1'")
                                 .arg(rg))
                      .toString(),
                  QStringLiteral("116.62 2026-03-01 1000 %1").arg(QLatin1String(fall.erloesKto)));
        EXPECT_EQ(Posten(rg, QStringLiteral("count(*)")), QStringLiteral("0")) << "settled";
    }
}
