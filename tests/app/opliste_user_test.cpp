// "Offene Posten" opens on the item it stood on when it was closed; when
// that item was paid in full in the meantime, it opens on the list of the
// items open now, not on an empty list.
//
// Worked by hand: an invoice of 1.190,00 paid with 500,00 (the window closed
// standing on it) and then with its rest 666,20, which settles it and
// leaves no item; the next invoice posted is listed when the window opens
// again.

#include "buchhaltungsfirma.h"

namespace {

class OPListe : public BuchhaltungsFirma {};

} // namespace

TEST_F(OPListe, AfterTheItemShownLastWasPaidTheListShowsTheItemsOpenNow)
{
    const QString erste = GebuchteRechnung();
    Heute(QDate(2026, 3, 5));
    Zahlung(erste, QStringLiteral("500,00"), QStringLiteral("05.03.2026"));
    Zahlung(erste, QStringLiteral("666,20"), QStringLiteral("05.03.2026"));
    ASSERT_EQ(Posten(erste, QStringLiteral("count(*)")), QStringLiteral("0"));
    const QString zweite = GebuchteRechnung();
    User.Menu(QStringLiteral("Aufträge > Offene Posten"));
    User.Tab(QStringLiteral("Liste"));
    EXPECT_EQ(User.GridRows(QStringLiteral("Rg.Nr.")).size(), 1);
    EXPECT_EQ(User.Cell(0, QStringLiteral("Rg.Nr.")).trimmed(), zweite);
}
