// The dunning fee and interest a payment pays go to their accounts, from
// the money account the payment was booked to; when an account is not set,
// the payment says which setting is missing and where, and books nothing.
//
// Worked by hand: the invoice of 1.190,00 (1.166,20 open with the
// discount) carries 5,00 fee and 2,55 interest after a dunning run; the
// customer pays 1.173,75 on 05.03.2026 to the bank account 1210 (typed in
// the payment dialog over the setting's 1200): 1.166,20 to his account,
// 5,00 to 8700, 2,55 to 8710, each from 1210; the discount 20,00 and its
// tax 3,80 settle the item.

#include "buchhaltungsfirma.h"

namespace {

class MahnKonten : public BuchhaltungsFirma {};

} // namespace

TEST_F(MahnKonten, FeeAndInterestGoToTheirAccountsOrThePaymentSaysWhatIsMissing)
{
    const struct {
        const char *Fall;
        const char *KontoGebuehr, *KontoZinsen;  // the settings
        QStringList Fibu;                         // the payment's lines ({} nothing booked)
        const char *Meldung;                      // what the payment says instead
    } faelle[] = {
        {"Konten eingetragen", "8700", "8710",
         {"1210/10001 1166.20", "1210/8700 5.00 Mahngebühr", "1210/8710 2.55 Mahnzinsen", "8736/10001 20.00 Skonto",
          "1776/10001 3.80 Skonto-Mwst"},
         nullptr},
        {"ohne Konto für Mahnzinsen", "8700", "", {}, "Konto Mahnzinsen"},
        {"ohne Konto für Mahngebühr", "", "8710", {}, "Konto Mahngebühr"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        SysSetup().WriteString(QStringLiteral("FibuKunKtoMahngebuehr"), QLatin1String(fall.KontoGebuehr));
        SysSetup().WriteString(QStringLiteral("FibuKunKtoMahnzinsen"), QLatin1String(fall.KontoZinsen));
        Heute(QDate(2026, 3, 1));
        const QString rg = GebuchteRechnung();
        User.Exec(QStringLiteral("update OFFPOS set MAHNGEBUEHR = 5, MAHNZINSBETRAG = 2.55 where AUFTRAGLFDNR = (select "
                                 "LFDNR from AUFTRAG where trim(AUFTRAGNR) = '%1')")
                      .arg(rg));
        Heute(QDate(2026, 3, 5));
        if (fall.Meldung)
            User.Answers().Answer(mrOk, QString::fromUtf8(fall.Meldung));
        Zahlung(rg, QStringLiteral("1173,75"), QStringLiteral("05.03.2026"), QStringLiteral("1210"));
        EXPECT_EQ(User.Answers().Remaining(), 0);
        EXPECT_EQ(Fibu(rg), fall.Fibu);
        if (!fall.Meldung)
            continue;
        const QString meldung = User.Answers().Asked().last().Text;
        EXPECT_TRUE(meldung.contains(QStringLiteral("Einstellungen/Programmoptionen: Schnittstelle - Fibu")))
            << meldung.toStdString();
        EXPECT_EQ(Zahlungen(rg), QStringList()) << "nothing is booked";
        EXPECT_EQ(Posten(rg, QStringLiteral("cast(cast(coalesce(O.GEZAHLT, 0) as numeric(15,2)) as varchar(20))")),
                  QStringLiteral("0.00"));
    }
}
