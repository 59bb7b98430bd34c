// Deleting a paid invoice in the sales window with its payments, also in
// accounting: nothing of it stays in FIBU, the lines of the dunning fee and
// interest the payment paid included, and the customer's sum of payments
// loses them.
//
// Worked by hand: the invoice of 1.190,00 with 5,00 fee and 5,00 interest
// on its item is paid with 1.176,20 on 05.03.2026: its lines are the
// invoice's (1.190,00), the payment's 1.166,20, 5,00 fee, 5,00 interest,
// 20,00 discount and 3,80 its tax. Deleted with "Zahlungen löschen" and
// "auch in der Fibu", and its accounting lines with it, none is left.

#include "buchhaltungsfirma.h"

#include "documents/atrloeschfrm.h"

namespace {

class LoeschenMitZahlungen : public BuchhaltungsFirma {};

} // namespace

TEST_F(LoeschenMitZahlungen, NoLineOfThePaymentStays)
{
    const QString rg = GebuchteRechnung();
    const qint64 lfdnr =
        User.Value(QStringLiteral("select LFDNR from AUFTRAG where trim(AUFTRAGNR) = '%1'").arg(rg)).toLongLong();
    User.Exec(QStringLiteral("update OFFPOS set MAHNGEBUEHR = 5, MAHNZINSBETRAG = 5 where AUFTRAGLFDNR = %1").arg(lfdnr));
    Heute(QDate(2026, 3, 5));
    Zahlung(rg, QStringLiteral("1176,20"), QStringLiteral("05.03.2026"));
    ASSERT_EQ(Fibu(rg).size(), 5);
    const QString umsatz =
        QStringLiteral("select cast(cast(UMSATZ as numeric(15,2)) as varchar(20)) from ADRESSEN where LFDNR = 9001");
    ASSERT_EQ(User.Value(umsatz).toString(), QStringLiteral("1176.20"));

    User.SideBar(QStringLiteral("Aufträge"));
    User.WhenDialog<TfrmAtrLoesch>([this](TfrmAtrLoesch *) {
        User.Click(QStringLiteral("aktueller Auftrag"));
        for (const char *option : {"Artikelbuchungen rückgängig machen", "Zahlungen löschen", "auch in der Fibu",
                                   "auch in der Fibu löschen/stornieren"})
            User.Click(QString::fromUtf8(option));
        User.Click(QStringLiteral("OK"));
    });
    User.Menu(QStringLiteral("Aktionen > Löschen"));
    EXPECT_EQ(User.DialogsExpected(), 0);
    EXPECT_EQ(User.Value(QStringLiteral("select count(*) from AUFTRAG where LFDNR = %1").arg(lfdnr)).toInt(), 0);
    EXPECT_EQ(User.Value(QStringLiteral("select count(*) from UMSATZ where AUFTRAGLFDNR = %1").arg(lfdnr)).toInt(), 0);
    EXPECT_EQ(User.Value(umsatz).toString(), QStringLiteral("0.00")) << "the customer's payments lose them too";
    EXPECT_EQ(User.Value(QStringLiteral("select list(BUCHUNGSTEXT, ' | ') from FIBU where AUFTRAGLFDNR = %1")
                             .arg(lfdnr))
                  .toString(),
              QString());
}
