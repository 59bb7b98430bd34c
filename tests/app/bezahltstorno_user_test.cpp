// A paid invoice cancelled in the sales window: the cancellation takes its
// payments back with their accounting lines, in the same transaction, and
// names the amount the firm now owes the customer. Worked by hand: the
// invoice of 1.190,00 paid on 05.03.2026 with 1.166,20 (23,80 discount:
// 20,00 and 3,80 tax) is settled; cancelled, nothing of it may stay in the
// books: no open item, no payment, and the accounting lines add up to
// nothing on every account, whether they still waited for the export
// (deleted) or had been handed over (reversed).

#include "buchhaltungsfirma.h"

namespace {

class BezahltStorniert : public BuchhaltungsFirma {
protected:
    // What every account of the document's lines adds up to (debit
    // positive), the accounts that do not come to zero; the archive included.
    QString Salden(const QString &auftragnr)
    {
        return User
            .Value(QStringLiteral(
                       "select list(KTO || ' ' || cast(SALDO as numeric(15,2)), ', ') from (select KTO, sum(B) as "
                       "SALDO from (select F.SOLLKTO as KTO, F.BRUTTO as B from FIBU F join AUFTRAG A on A.LFDNR = "
                       "F.AUFTRAGLFDNR where trim(A.AUFTRAGNR) = '%1' union all select F.HABENKTO, -F.BRUTTO from "
                       "FIBU F join AUFTRAG A on A.LFDNR = F.AUFTRAGLFDNR where trim(A.AUFTRAGNR) = '%1') group by "
                       "KTO having sum(B) <> 0)")
                       .arg(auftragnr))
            .toString();
    }

    // "Aktionen > Stornieren" on the invoice the sales window shows.
    void Stornieren(const QString &auftragnr)
    {
        User.SideBar(QStringLiteral("Aufträge"));
        ASSERT_EQ(User.Text(QStringLiteral("Rechnung")).trimmed(), auftragnr);
        // Enter on the question keeps the invoice and its payments.
        const QStringList gezahlt = Zahlungen(auftragnr);
        User.Answers().AnswerDefault(QStringLiteral("Dieser Auftrag ist aber schon bezahlt. Wirklich stornieren?"));
        User.Menu(QStringLiteral("Aktionen > Stornieren"));
        ASSERT_EQ(User.Answers().Remaining(), 0);
        ASSERT_EQ(Zahlungen(auftragnr), gezahlt);
        ASSERT_EQ(User.Value(QStringLiteral("select GEBUCHT from AUFTRAG where trim(AUFTRAGNR) = '%1'").arg(auftragnr))
                      .toString(),
                  QStringLiteral("J"));
        User.Answers().Answer(mrYes, QStringLiteral("Dieser Auftrag ist aber schon bezahlt. Wirklich stornieren?"));
        User.Answers().Answer(mrOk, QStringLiteral("1.166,20"));
        User.Menu(QStringLiteral("Aktionen > Stornieren"));
        EXPECT_EQ(User.Answers().Remaining(), 0);
        const QString meldung = User.Answers().Asked().isEmpty() ? QString() : User.Answers().Asked().last().Text;
        EXPECT_TRUE(meldung.contains(QStringLiteral("schulden Sie jetzt dem Kunden"))) << meldung.toStdString();
    }
};

} // namespace

TEST_F(BezahltStorniert, ThePaymentsGoBackWithTheirAccountingLines)
{
    const struct {
        const char *Fall;
        bool Uebergeben; // the accounting export has taken the lines
    } faelle[] = {{"Zeilen warten", false}, {"Zeilen übergeben", true}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        Heute(QDate(2026, 3, 1));
        const QString rg = GebuchteRechnung();
        Heute(QDate(2026, 3, 5));
        Zahlung(rg, QStringLiteral("1166,20"), QStringLiteral("05.03.2026"));
        ASSERT_EQ(Zahlungen(rg), QStringList{QStringLiteral("1166.20")});
        EXPECT_EQ(Fibu(rg), (QStringList{QStringLiteral("1200/10001 1166.20"), QStringLiteral("8736/10001 20.00 Skonto"),
                                         QStringLiteral("1776/10001 3.80 Skonto-Mwst")}));
        if (fall.Uebergeben)
            User.Exec(QStringLiteral("update FIBU set FIBUTRANSAM = current_timestamp"));

        Stornieren(rg);
        EXPECT_EQ(Posten(rg, QStringLiteral("count(*)")), QStringLiteral("0"));
        EXPECT_EQ(Zahlungen(rg), QStringList());
        EXPECT_EQ(Salden(rg), QString()) << "every account of the invoice's lines comes to zero";
        EXPECT_EQ(User.Value(QStringLiteral("select list(BUCHUNGSTEXT, ' | ') from FIBU where BUCHUNGSTEXT "
                                            "containing '#'"))
                      .toString(),
                  QString())
            << "no placeholder is left in a reversing line's text";
        EXPECT_EQ(User.Value(QStringLiteral("select count(*) from FIBU F join AUFTRAG A on A.LFDNR = F.AUFTRAGLFDNR "
                                            "where trim(A.AUFTRAGNR) = '%1'")
                                 .arg(rg))
                      .toInt() > 0,
                  fall.Uebergeben)
            << "waiting lines are deleted, handed-over lines reversed";
        EXPECT_EQ(User.Value(QStringLiteral("select GEBUCHT || ERLEDIGT || ALSBEZAHLTGEBUCHT from AUFTRAG where "
                                            "trim(AUFTRAGNR) = '%1'")
                                 .arg(rg))
                      .toString(),
                  QStringLiteral("NNN"));
        EXPECT_EQ(User.Value(QStringLiteral("select cast(cast(UMSATZ as numeric(15,2)) as varchar(20)) from ADRESSEN where LFDNR = 9001"))
                      .toString(),
                  QStringLiteral("0.00"));
    }
}
