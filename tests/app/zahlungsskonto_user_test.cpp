// Each payment's accounting line carries the cash discount that this
// payment takes, else none: a partial payment takes none, the payment that
// settles the item inside the deadline takes the discount, a payment after
// the deadline takes none. The DATEV hand-over writes it into its discount
// field ("Skonto", in cents; empty for none).
//
// Worked by hand on two invoices of 1.190,00 (2 %, 23,80 discount until
// 11.03.2026):
// - 500,00 on 05.03.2026 and the rest 666,20 on 06.03.2026: 0,00, then
//   23,80 at 2 %;
// - 600,00 on 05.03.2026 and the rest 590,00 on 20.03.2026: 0,00 and 0,00.

#include "buchhaltungsfirma.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class ZahlungsSkonto : public BuchhaltungsFirma {
protected:
    // The document's payment lines (not those of the discount, fee or interest): "Brutto Skontoprozent Skonto".
    QStringList Zahlungszeilen(const QString &rg)
    {
        return FibuListe(rg, QStringLiteral("KD-ZE"),
                         QStringLiteral("trim(cast(F.BRUTTO as numeric(15,2)) || ' ' || cast(coalesce(F.SKONTOPROZENT, "
                                        "0) as numeric(15,2)) || ' ' || cast(coalesce(F.SKONTO, 0) as numeric(15,2)) || "
                                        "case when F.BUCHUNGSTEXT containing ': ' then ' x' else '' end)"))
            .filter(QRegularExpression(QStringLiteral("^[^x]*$")));
    }
};

} // namespace

TEST_F(ZahlungsSkonto, EachPaymentCarriesTheDiscountItTakes)
{
    const struct {
        const char *Fall;
        QList<QPair<QString, QDate>> Zahlungen;
        QStringList Zeilen;                       // FIBU: Brutto Skontoprozent Skonto
        QList<QPair<QString, QString>> Datev;     // Umsatz in cents: Skonto in cents
    } faelle[] = {
        {"in der Frist beglichen",
         {{"500,00", QDate(2026, 3, 5)}, {"666,20", QDate(2026, 3, 6)}},
         {"500.00 0.00 0.00", "666.20 2.00 23.80"},
         {{"50000", ""}, {"66620", "2380"}}},
        {"nach der Frist beglichen",
         {{"600,00", QDate(2026, 3, 5)}, {"590,00", QDate(2026, 3, 20)}},
         {"600.00 0.00 0.00", "590.00 0.00 0.00"},
         {{"60000", ""}, {"59000", ""}}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        Heute(QDate(2026, 3, 1));
        const QString rg = GebuchteRechnung();
        for (const auto &[betrag, tag] : fall.Zahlungen) {
            Heute(tag);
            Zahlung(rg, betrag, tag.toString(QStringLiteral("dd.MM.yyyy")));
        }
        EXPECT_EQ(User.Answers().Remaining(), 0);
        EXPECT_EQ(Posten(rg, QStringLiteral("count(*)")), QStringLiteral("0"));
        EXPECT_EQ(Zahlungszeilen(rg), fall.Zeilen);
    }
    QTemporaryDir ordner;
    const QStringList stapel = AnDatev(ordner.path());
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        for (const auto &[umsatz, skonto] : fall.Datev)
            EXPECT_EQ(DatevFeld(stapel, umsatz, QStringLiteral("Skonto")), skonto) << umsatz.toStdString();
    }
}
