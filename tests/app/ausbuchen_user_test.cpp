// Writing off an item ("Löschen" in "Offene Posten", "ausbuchen:" to the
// bad-debt account 2400) books what the customer's account still holds of
// the invoice, so that nothing of it is left there: the money that paid a
// dunning fee or interest went to the fee's and interest's accounts, not to
// the customer's, and is no payment of the invoice.
//
// Worked by hand on the invoice of 1.190,00 (1.000,00 net at 19 %, 23,80
// discount until 11.03.2026), its item holding 5,00 fee and 5,00 interest,
// written off on 20.03.2026:
// - 1.171,20 paid on 05.03.2026: 1.166,20 (the discounted amount) to the
//   customer's account, 5,00 the fee; the interest keeps the item open. The
//   customer's account holds 23,80: written off 23,80 (20,00 net, 3,80 tax),
//   not 18,80 (1.190,00 less all that was paid).
// - 1.195,00 paid on 20.03.2026: 1.190,00 to the customer's account, 5,00
//   the fee; his account holds nothing: nothing is written off.
// - 500,00 paid on 20.03.2026, nothing of fee or interest: 690,00 (579,83
//   net, 110,17 tax) written off.

#include "buchhaltungsfirma.h"

namespace {

class Ausbuchen : public BuchhaltungsFirma {
protected:
    // "Löschen" on the document's item, written off to 2400.
    void Ausbuchen_(const QString &rg)
    {
        OffenerPosten(rg);
        User.WhenDialog<TfrmOPLoesch>([this](TfrmOPLoesch *) {
            User.Click(QStringLiteral("ausbuchen:"));
            User.TypeInto(QStringLiteral("Konto"), QStringLiteral("2400"));
            User.Click(QStringLiteral("OK"));
        });
        User.Click(QStringLiteral("Löschen"));
        EXPECT_EQ(User.DialogsExpected(), 0);
        User.Click(QStringLiteral("Schließen"));
    }

    // The write-off's lines: "Soll/Haben Brutto Netto Steuer Steuersatz".
    QStringList Abschreibung(const QString &rg)
    {
        return FibuListe(rg, QStringLiteral("KD-ZE"),
                         QStringLiteral("case when F.BUCHUNGSTEXT starting with 'OP-Storno: ' then F.SOLLKTO || '/' || "
                                        "F.HABENKTO || ' ' || cast(F.BRUTTO as numeric(15,2)) || ' ' || "
                                        "cast(F.NETTO as numeric(15,2)) || ' ' || cast(F.STEUERBETRAG as "
                                        "numeric(15,2)) || ' ' || F.STEUERSATZ end"));
    }
};

} // namespace

TEST_F(Ausbuchen, TheWriteOffLeavesNothingOnTheCustomersAccount)
{
    const struct {
        const char *Fall;
        const char *Betrag; // paid
        QDate Tag;
        QStringList Zeilen; // of the write-off
    } faelle[] = {
        {"Gebühr bezahlt, in der Frist", "1171,20", QDate(2026, 3, 5), {"2400/10001 23.80 20.00 3.80 1"}},
        {"Gebühr bezahlt, nach der Frist", "1195,00", QDate(2026, 3, 20), {}},
        {"Teilzahlung", "500,00", QDate(2026, 3, 20), {"2400/10001 690.00 579.83 110.17 1"}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        Heute(QDate(2026, 3, 1));
        const QString rg = GebuchteRechnung();
        User.Exec(QStringLiteral("update OFFPOS set MAHNGEBUEHR = 5, MAHNZINSBETRAG = 5, MAHNSTUFE = 1 where "
                                 "AUFTRAGLFDNR = (select LFDNR from AUFTRAG where trim(AUFTRAGNR) = '%1')")
                      .arg(rg));
        Heute(fall.Tag);
        Zahlung(rg, QLatin1String(fall.Betrag), fall.Tag.toString(QStringLiteral("dd.MM.yyyy")));
        ASSERT_EQ(Posten(rg, QStringLiteral("count(*)")), QStringLiteral("1")) << "the interest keeps it open";
        Heute(QDate(2026, 3, 20));
        Ausbuchen_(rg);
        EXPECT_EQ(User.Answers().Remaining(), 0);
        EXPECT_EQ(Posten(rg, QStringLiteral("count(*)")), QStringLiteral("0"));
        EXPECT_EQ(Abschreibung(rg), fall.Zeilen);
        EXPECT_EQ(Kundenkonto(rg), QStringLiteral("0.00"));
    }
}
