// Paying more than is owed, booked in "Offene Posten" through the payment
// dialog: a payment pays the open amount, then the dunning fee and the
// dunning interest the item holds, each at most that, then the cash discount
// the customer did not take; what is left is still a payment, which leaves
// the customer's credit as a negative open amount. Card ("Summe
// Zahlungen"), payments window and accounting agree.
//
// Worked by hand on the invoice of 1.190,00 (1.166,20 open with the
// discount until 11.03.2026), paid on 05.03.2026:
// - 1.016,20 paid, then 183,80 on 150,00 open (173,80 without the discount):
//   no discount taken, 10,00 credit; no interest.
// - fee 5,00 and interest 5,00 on the item, 1.176,20 paid: 1.166,20 against
//   the invoice, 5,00 fee, 5,00 interest, settled with the discount (20,00
//   and its tax 3,80).
// - fee 5,00 only, 1.200,00 paid: 1.195,00 against the invoice (no discount
//   taken), 5,00 fee; the item shows the credit of 5,00.

#include "buchhaltungsfirma.h"

namespace {

class Ueberzahlung : public BuchhaltungsFirma {};

} // namespace

TEST_F(Ueberzahlung, TheExcessIsAPaymentNotInterest)
{
    const struct {
        const char *Fall;
        const char *Gebuehr, *Zinsen;   // on the item before the payments
        QStringList Betraege;           // typed, one payment each
        QStringList Zahlungen;          // UMSATZ afterwards
        QStringList Fibu;               // the payments' accounting lines
        const char *Offen;              // the item's total afterwards ("" settled)
        const char *SummeZahlungen;     // as the card shows it
        QStringList ZahlungenGezeigt;   // as the payments window lists them
    } faelle[] = {
        {"150 offen, 183,80 gezahlt", "0", "0", {"1016,20", "183,80"}, {"1016.20", "183.80"},
         {"1200/10001 1016.20", "1200/10001 183.80"}, "-10.00", "1.200,00", {"1.016,20", "183,80"}},
        {"Gebühr und Zinsen", "5", "5", {"1176,20"}, {"1176.20"},
         {"1200/10001 1166.20", "1200/8700 5.00 Mahngebühr", "1200/8710 5.00 Mahnzinsen", "8736/10001 20.00 Skonto",
          "1776/10001 3.80 Skonto-Mwst"},
         "", "", {}},
        {"nur Gebühr", "5", "0", {"1200,00"}, {"1200.00"}, {"1200/10001 1195.00", "1200/8700 5.00 Mahngebühr"},
         "-5.00", "1.200,00", {"1.200,00"}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        Heute(QDate(2026, 3, 1));
        const QString rg = GebuchteRechnung();
        User.Exec(QStringLiteral("update OFFPOS set MAHNGEBUEHR = %1, MAHNZINSBETRAG = %2 where AUFTRAGLFDNR = (select "
                                 "LFDNR from AUFTRAG where trim(AUFTRAGNR) = '%3')")
                      .arg(QLatin1String(fall.Gebuehr), QLatin1String(fall.Zinsen), rg));
        Heute(QDate(2026, 3, 5));
        const auto wert = [](const QString &text) { return TBcd::Parse(QString(text).replace(u',', u'.')); };
        // What is owed without the discount: only beyond it is a payment an overpayment.
        TBcd offen = wert(QStringLiteral("1190.00")) + wert(QLatin1String(fall.Gebuehr)) + wert(QLatin1String(fall.Zinsen));
        for (const QString &betrag : fall.Betraege) {
            if (wert(betrag) > offen)
                User.Answers().Answer(mrYes, QStringLiteral("Der Zahlbetrag ist höher als der offene Betrag!"));
            Zahlung(rg, betrag, QStringLiteral("05.03.2026"));
            offen = offen - wert(betrag);
        }
        EXPECT_EQ(Zahlungen(rg), fall.Zahlungen);
        EXPECT_EQ(Fibu(rg), fall.Fibu);
        EXPECT_EQ(Posten(rg, QStringLiteral("cast(cast(O.OFFENERBETRAG + O.MAHNGEBUEHR + O.MAHNZINSBETRAG "
                                            "as numeric(15,2)) as varchar(20))")),
                  QLatin1String(fall.Offen));
        if (*fall.SummeZahlungen == 0)
            continue;
        // The card and the payments window of the item say the same.
        OffenerPosten(rg);
        User.Tab(QStringLiteral("Kartei"));
        EXPECT_EQ(User.Text(QStringLiteral("Summe Zahlungen")), QString::fromUtf8(fall.SummeZahlungen));
        User.Click(QStringLiteral("Details"));
        QStringList liste;
        for (int i = 0; i < fall.ZahlungenGezeigt.size(); ++i)
            liste << User.Cell(i, QStringLiteral("Betrag"));
        EXPECT_EQ(liste, fall.ZahlungenGezeigt);
        User.Click(QStringLiteral("Schließen"));
        User.Menu(QStringLiteral("Aufträge > Offene Posten"));
        User.Click(QStringLiteral("Schließen"));
    }
}
