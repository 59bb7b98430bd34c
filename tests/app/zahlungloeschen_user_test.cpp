// Taking one payment back in the customer's turnover overview ("Zahlung
// löschen" on its toolbar): only the lines of that payment leave the books,
// never those of another payment of the same document, day and voucher.
//
// Worked by hand on the invoice of 1.190,00 with a dunning fee of 5,00 on
// the item, both payments on 05.03.2026 under the voucher "AR..." of the
// document:
// - 1.016,20: against the invoice; 173,80 stay open (and the fee);
// - 183,80: 173,80 against the invoice, 5,00 fee, 5,00 credit (the item
//   stays, so the payment can be taken back).
// Taking the 1.016,20 back leaves 183,80 received, and 183,80 in the books
// (178,80 with the credit, and the fee of 5,00). Lines still waiting for the export go; lines
// handed over, or on their way to accounting, are reversed.

#include "buchhaltungsfirma.h"

#include "addresses/kunumsatzfrm.h"

#include <algorithm>

namespace {

class ZahlungLoeschen : public BuchhaltungsFirma {
protected:
    // The customer's turnover overview, from his card.
    void Umsatzuebersicht()
    {
        User.SideBar(QStringLiteral("Kunden"));
        User.Tab(QStringLiteral("Liste"));
        const int name = int(User.Columns().indexOf(QStringLiteral("Name")));
        const QList<QStringList> zeilen = User.GridRows();
        for (int i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].value(name) == u"Meier Bau")
                User.DoubleClickCell(i, QStringLiteral("Name"));
        User.Click(QStringLiteral("Umsatzübersicht"));
        ASSERT_TRUE(User.Active<TfrmKunUmsatz>());
    }

    // The payment of the amount chosen in the list "Zahlungen:".
    void ZahlungWaehlen(const QString &betrag)
    {
        const QString spalte = QStringLiteral("Belegnr.");
        // "Betrag in" the company's currency.
        const QStringList spalten = User.Columns(spalte);
        const int index = int(std::find_if(spalten.cbegin(), spalten.cend(),
                                           [](const QString &s) { return s.startsWith(u"Betrag in "); }) -
                              spalten.cbegin());
        const QList<QStringList> zeilen = User.GridRows(spalte);
        for (int i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].value(index).trimmed() == betrag) {
                User.ClickCell(i, spalte);
                return;
            }
        UserCannot(QStringLiteral("Keine Zahlung über ") + betrag);
    }

    // What the document's payment-side lines add up to.
    QString Summe(const QString &auftragnr)
    {
        return User
            .Value(QStringLiteral("select cast(cast(sum(F.BRUTTO) as numeric(15,2)) as varchar(20)) from FIBU F join "
                                  "AUFTRAG A on A.LFDNR = F.AUFTRAGLFDNR where trim(A.AUFTRAGNR) = '%1' and F.BUCHART = "
                                  "'KD-ZE'")
                       .arg(auftragnr))
            .toString();
    }
};

} // namespace

TEST_F(ZahlungLoeschen, OnlyThePaymentsOwnLinesLeaveTheBooks)
{
    const QStringList gezahlt{QStringLiteral("1200/10001 1016.20"), QStringLiteral("1200/10001 178.80"),
                              QStringLiteral("1200/8700 5.00 Mahngebühr")};
    const struct {
        const char *Fall;
        const char *Vorher;     // what became of the lines before the payment is taken back
        QStringList Danach;     // the payment-side lines afterwards
    } faelle[] = {
        {"Zeilen warten", "", {QStringLiteral("1200/10001 178.80"), QStringLiteral("1200/8700 5.00 Mahngebühr")}},
        {"Zeilen übergeben", "update FIBU set FIBUTRANSAM = current_timestamp",
         gezahlt + QStringList{QStringLiteral("1200/10001 -1016.20 Storno")}},
        {"Zeilen in der Übergabe",
         "insert into FIBUUEBERGABE (LFDNR, FIBULFDNR, LAUF, QUITTUNG, ZIEL, ARCHIVART, BEGONNENVON) select "
         "gen_id(GEN_LFDNR, 1), LFDNR, 1, 'N', 'E', 'A', 'BEN' from FIBU",
         gezahlt + QStringList{QStringLiteral("1200/10001 -1016.20 Storno")}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        Heute(QDate(2026, 3, 1));
        const QString rg = GebuchteRechnung();
        User.Exec(QStringLiteral("update OFFPOS set MAHNGEBUEHR = 5 where AUFTRAGLFDNR = (select LFDNR from AUFTRAG "
                                 "where trim(AUFTRAGNR) = '%1')")
                      .arg(rg));
        Heute(QDate(2026, 3, 5));
        Zahlung(rg, QStringLiteral("1016,20"), QStringLiteral("05.03.2026"));
        User.Answers().Answer(mrYes, QStringLiteral("Der Zahlbetrag ist höher als der offene Betrag!"));
        Zahlung(rg, QStringLiteral("183,80"), QStringLiteral("05.03.2026"));
        ASSERT_EQ(Fibu(rg), gezahlt);
        if (*fall.Vorher)
            User.Exec(QLatin1String(fall.Vorher));

        Umsatzuebersicht();
        ZahlungWaehlen(QStringLiteral("1.016,20"));
        // Enter on the question keeps the payment.
        User.Answers().AnswerDefault(QStringLiteral("Zahlung wirklich löschen?"));
        User.Click(QStringLiteral("Zahlung löschen"));
        ASSERT_EQ(Zahlungen(rg), (QStringList{QStringLiteral("1016.20"), QStringLiteral("183.80")}));
        User.Answers().Answer(mrYes, QStringLiteral("Zahlung wirklich löschen?"));
        User.Click(QStringLiteral("Zahlung löschen"));
        EXPECT_EQ(User.Answers().Remaining(), 0);

        EXPECT_EQ(Zahlungen(rg), QStringList{QStringLiteral("183.80")});
        EXPECT_EQ(Fibu(rg), fall.Danach);
        EXPECT_EQ(Summe(rg), QStringLiteral("183.80")) << "the books hold what was received";
        User.Click(QStringLiteral("Schließen"));
        User.Exec(QStringLiteral("delete from FIBUUEBERGABE"));
    }
}
