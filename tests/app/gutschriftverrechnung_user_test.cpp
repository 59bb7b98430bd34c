// An invoice settled against its credit note with "alle markierten offenen
// Posten" takes no cash discount, inside the deadline too: no money came in
// for a discount to be granted on.
//
// Worked by hand: the invoice of one A1, 119,00 (2,38 discount until
// 11.03.2026), 50,00 paid on 02.03.2026; its credit note of -119,00. Both
// marked and paid on 05.03.2026: the invoice's rest 69,00, the credit note
// -119,00, so 50,00 go back to the customer; no discount line.

#include "buchhaltungsfirma.h"

#include <QLabel>

namespace {

class GutschriftVerrechnung : public BuchhaltungsFirma {
protected:
    // The "m" cell of the document's row in "Offene Posten" clicked.
    void Markieren(const QString &auftragnr)
    {
        const QStringList spalten = User.Columns(QStringLiteral("Rg.Nr."));
        const QList<QStringList> zeilen = User.GridRows(QStringLiteral("Rg.Nr."));
        for (int i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].value(int(spalten.indexOf(QStringLiteral("Rg.Nr.")))).trimmed() == auftragnr) {
                User.ClickCell(i, QStringLiteral("m"));
                return;
            }
        UserCannot(QStringLiteral("Kein offener Posten zu ") + auftragnr);
    }
};

} // namespace

TEST_F(GutschriftVerrechnung, SettlingAgainstACreditNoteTakesNoDiscount)
{
    const QString rg = GebuchteRechnung(QStringLiteral("1"));
    Heute(QDate(2026, 3, 2));
    Zahlung(rg, QStringLiteral("50,00"), QStringLiteral("02.03.2026"));
    const QString gs = Gebucht(NeuerBeleg(QStringLiteral("Gutschrift"), QStringLiteral("10001"), QStringLiteral("-1")));
    ASSERT_EQ(Posten(gs, QStringLiteral("cast(cast(O.AUFTRAGSWERT as numeric(15,2)) as varchar(20))")),
              QStringLiteral("-119.00"));

    Heute(QDate(2026, 3, 5));
    User.Menu(QStringLiteral("Aufträge > Offene Posten"));
    User.Tab(QStringLiteral("Liste"));
    Markieren(rg);
    Markieren(gs);
    User.WhenDialog<TfrmOPZahlE>([this](TfrmOPZahlE *dialog) {
        // The dialog names the sum that is paid: 50,00 back to the customer.
        EXPECT_TRUE(dialog->lblZahlBuchtxt->text().contains(QStringLiteral("Summe der Zahlungen: -50,00")))
            << dialog->lblZahlBuchtxt->text().toStdString();
        User.TypeInto(QStringLiteral("Buchungsdatum"), QStringLiteral("05.03.2026"), Qt::Key_unknown);
        User.Click(QStringLiteral("OK"));
    });
    User.Click(QStringLiteral("Zahlungseingang"));
    User.Choose(QStringLiteral("alle markierten offenen Posten"));
    EXPECT_EQ(User.DialogsExpected(), 0);
    EXPECT_EQ(User.Answers().Remaining(), 0);

    EXPECT_EQ(Zahlungen(rg), (QStringList{QStringLiteral("50.00"), QStringLiteral("69.00")}));
    EXPECT_EQ(Zahlungen(gs), QStringList{QStringLiteral("-119.00")});
    EXPECT_EQ(Fibu(rg), (QStringList{QStringLiteral("1200/10001 50.00"), QStringLiteral("1200/10001 69.00")}));
    EXPECT_EQ(Fibu(gs), QStringList{QStringLiteral("1200/10001 -119.00")});
    EXPECT_EQ(Posten(rg, QStringLiteral("count(*)")) + Posten(gs, QStringLiteral("count(*)")), QStringLiteral("00"));
}
