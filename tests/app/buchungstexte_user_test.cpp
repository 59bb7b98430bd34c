// The booking texts of the accounting lines, from the company's standard
// templates ("RG #RGNR vom #RGDATUM #KDNNR #ARTIKELNR" for invoices and
// payments, "AR[#AUFTRAGNR]" for vouchers): the numbers stand without the
// blanks they are stored with, and a payment, which has no article, leaves
// the article's placeholder out instead of writing it.

#include "buchhaltungsfirma.h"

namespace {

class Buchungstexte : public BuchhaltungsFirma {};

} // namespace

TEST_F(Buchungstexte, NumbersStandUnpaddedAndNoPlaceholderStays)
{
    const QString rg = GebuchteRechnung();
    Heute(QDate(2026, 3, 5));
    Zahlung(rg, QStringLiteral("500,00"), QStringLiteral("05.03.2026"));
    const QString text = QStringLiteral("RG %1 vom 01.03.2026 10001").arg(rg);
    EXPECT_EQ(FibuTexte(rg, QStringLiteral("KD-RG")), QStringList{u'<' + text + QStringLiteral(" A1>")});
    EXPECT_EQ(FibuTexte(rg), QStringList{u'<' + text + u'>'});
    EXPECT_EQ(User.Value(QStringLiteral("select list(distinct F.BELEG, ' ') from FIBU F join AUFTRAG A on A.LFDNR = "
                                        "F.AUFTRAGLFDNR where trim(A.AUFTRAGNR) = '%1'")
                             .arg(rg))
                  .toString(),
              QStringLiteral("AR") + rg);
}
