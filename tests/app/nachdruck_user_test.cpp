// An invoice printed again from the sales window, which posts it again as
// the kind asks: overwriting its open item ("Ja" to the question) takes
// the document's amount, but leaves what a payment or a dunning run changed
// on the item.
//
// Worked by hand: one A1 is 100,00 net, 119,00 gross, 2,38 discount until
// 11.03.2026, so 116,62 open.
// - 50,00 paid on 20.03.2026, after the discount's deadline: 69,00 open;
//   printed again the same day, still 69,00.
// - the dunning run of 15.04.2026 drops the discount (119,00 open), its
//   letter puts 5,00 fee on the item; printed again, still 119,00 open, the
//   fee and the level stay.

#include "buchhaltungsfirma.h"

namespace {

class Nachdruck : public BuchhaltungsFirma {
protected:
    // The invoice of one A1, made and printed (so posted) on 01.03.2026.
    QString GedruckteRechnung()
    {
        Heute(QDate(2026, 3, 1));
        const QString rg = NeuerBeleg(QStringLiteral("Rechnung"), QStringLiteral("10001"), QStringLiteral("1"));
        Drucken(QStringLiteral("Rechnung"));
        return rg;
    }
    void NochmalDrucken(const QString &rg)
    {
        BelegWaehlen(rg);
        Drucken(QStringLiteral("Rechnung"),
                {{mrYes, QStringLiteral("Soll der offene Posten überschrieben werden?")}});
    }
    QString Offen(const QString &rg)
    {
        return Posten(rg, QStringLiteral("cast(cast(O.OFFENERBETRAG as numeric(15,2)) as varchar(20)) || ' ' || "
                                         "cast(cast(coalesce(O.SKONTOBETRAG, 0) as numeric(15,2)) as varchar(20)) || ' "
                                         "' || cast(cast(coalesce(O.MAHNGEBUEHR, 0) as numeric(15,2)) as varchar(20)) "
                                         "|| ' ' || coalesce(O.MAHNSTUFE, 0)"));
    }
};

} // namespace

// Open amount, discount, fee and level of the item before and after the reprint.
TEST_F(Nachdruck, AReprintLeavesWhatPaymentAndDunningChanged)
{
    const QString bezahlt = GedruckteRechnung();
    const QString gemahnt = GedruckteRechnung();
    ASSERT_EQ(Offen(bezahlt), QStringLiteral("116.62 2.38 0.00 0"));

    Heute(QDate(2026, 3, 20));
    Zahlung(bezahlt, QStringLiteral("50,00"), QStringLiteral("20.03.2026"));
    ASSERT_EQ(Offen(bezahlt), QStringLiteral("69.00 2.38 0.00 0"));
    NochmalDrucken(bezahlt);
    EXPECT_EQ(Offen(bezahlt), QStringLiteral("69.00 2.38 0.00 0"));

    Heute(QDate(2026, 4, 15));
    User.Answers().Answer(mrYes, QStringLiteral("Skontobetrag auf 0 gesetzt werden?"));
    User.Menu(QStringLiteral("Aufträge > Mahnlauf"));
    User.Click(QStringLiteral("Schließen"));
    // What the letter's print writes on the item.
    User.Exec(QStringLiteral("update OFFPOS set MAHNSTUFE = 1, MAHNGEBUEHR = 5, MAHNDATUM1 = '2026-04-15' where "
                             "AUFTRAGLFDNR = (select LFDNR from AUFTRAG where trim(AUFTRAGNR) = '%1')")
                  .arg(gemahnt));
    ASSERT_EQ(Offen(gemahnt), QStringLiteral("119.00 0.00 5.00 1"));
    NochmalDrucken(gemahnt);
    EXPECT_EQ(Offen(gemahnt), QStringLiteral("119.00 0.00 5.00 1"));
}
