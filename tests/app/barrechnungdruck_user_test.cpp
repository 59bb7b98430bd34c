// A cash invoice as the customer takes it home: printed from the sales
// window's "Drucken > Barrechnung", it is dated as every invoice (an
// invoice printed as a cash invoice included, whose own date was never
// set), and what it confirms as received is what its payment booked as it
// was printed: the amount less the customer's discount where he took it.

#include "belegdruckfirma.h"

namespace {

class BarrechnungDruck : public BelegDruckFirma {};

} // namespace

// Worked by hand: one A1, 100,00 net and 19,00 tax, 119,00. Customer 10001
// takes 2 % discount: the payment dialog proposes 119,00 - 2,38 = 116,62,
// which is booked and received. Customer 10002 has no discount: 119,00.
TEST_F(BarrechnungDruck, ACashInvoiceIsDatedAndConfirmsTheAmountBooked)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    User.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, LAND, STEUERINKL, ZAHLUNGIN) values (9002, "
                             "lpad('10002', 8), 'K', 'Sommer Garten', 'D', 'N', 14)"));
    const struct {
        const char *art, *kunde;
        const char *skonto;   // the discount line's amount, empty for none
        const char *erhalten; // the amount printed as received
        const char *gebucht;  // UMSATZ
    } faelle[] = {
        {"Rechnung", "10001", "-2,38", "116,62", "116.62"},
        {"Barrechnung", "10002", "", "119,00", "119.00"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.art);
        const QString nr = NeuerBeleg(QLatin1String(fall.art), QLatin1String(fall.kunde), QStringLiteral("1"));
        User.WhenDialog<TfrmOPZahlE>([this](TfrmOPZahlE *) {
            User.TypeInto(QStringLiteral("Geldkonto"), QStringLiteral("1000"));
            User.Click(QStringLiteral("OK"));
        });
        const QString text = DruckeDatei(QStringLiteral("Barrechnung"));
        EXPECT_EQ(User.DialogsExpected(), 0);
        User.Key(Qt::Key_Escape);
        ASSERT_TRUE(text.contains(QStringLiteral("Barrechnung ") + nr)) << text.toStdString();
        EXPECT_EQ(Nach(text, QStringLiteral("Datum:")), u"01.03.2026") << text.toStdString();
        EXPECT_EQ(Nach(text, QStringLiteral("Leistungsdatum:")), u"01.03.2026");
        EXPECT_EQ(Betrag(text, QStringLiteral("Rechnungsbetrag")), u"119,00");
        EXPECT_EQ(Betrag(text, QStringLiteral("abzüglich Skonto")), QLatin1String(fall.skonto)) << text.toStdString();
        EXPECT_EQ(Betrag(text, QStringLiteral("Betrag dankend erhalten")), QLatin1String(fall.erhalten))
            << text.toStdString();
        EXPECT_EQ(Zahlungen(nr), QStringList{QLatin1String(fall.gebucht)});
        EXPECT_EQ(User.Value(QStringLiteral("select cast(RGDATUM as date) || ' ' || ATRTYP5 from AUFTRAG where "
                                            "trim(AUFTRAGNR) = '%1'")
                                 .arg(nr))
                      .toString(),
                  u"2026-03-01 J");
    }
}
