// A payment typed through "Zahlungseingang" on a desktop set to German time
// is booked on the day typed, in the customer's turnover (UMSATZ) and in
// the books (FIBU): on the day summer time begins (29.03.2026), on the day
// it ends (25.10.2026, typed with a two-digit year) and in winter
// (20.12.2026). A box that holds its day in UTC once booked every payment
// typed in Germany on the day before.

#include "buchhaltungsfirma.h"

namespace {

class ZahlungsDatum : public BuchhaltungsFirma {};

} // namespace

TEST_F(ZahlungsDatum, APaymentIsBookedOnTheDayTyped)
{
    const QString rg = GebuchteRechnung();
    const struct {
        QDate Tag;
        const char *Getippt;
    } zahlungen[] = {
        {QDate(2026, 3, 29), "29.03.2026"},
        {QDate(2026, 10, 25), "25.10.26"},
        {QDate(2026, 12, 20), "20.12.2026"},
    };
    for (const auto &zahlung : zahlungen) {
        SCOPED_TRACE(zahlung.Getippt);
        Heute(zahlung.Tag);
        Zahlung(rg, QStringLiteral("100,00"), QString::fromLatin1(zahlung.Getippt));
    }
    EXPECT_EQ(User.Value(QStringLiteral("select list(cast(ZAHLDATUM as date), ' ') from (select ZAHLDATUM from "
                                        "UMSATZ order by ZAHLNR)"))
                  .toString(),
              u"2026-03-29 2026-10-25 2026-12-20");
    EXPECT_EQ(FibuListe(rg, QStringLiteral("KD-ZE"), QStringLiteral("cast(F.DATUM as date)")),
              (QStringList{QStringLiteral("2026-03-29"), QStringLiteral("2026-10-25"), QStringLiteral("2026-12-20")}));
}
