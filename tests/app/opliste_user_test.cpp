// "Offene Posten" opens on the item it stood on when it was closed; when
// that item was paid in full in the meantime, it opens on the list of the
// items open now, not on an empty list. An item paid in full from the
// window leaves the whole list, standing on its neighbour.
//
// Worked by hand: an invoice of 1.190,00 paid with 500,00 (the window closed
// standing on it) and then with its rest 666,20, which settles it and
// leaves no item; the next invoice posted is listed when the window opens
// again. Three invoices paid one after the other with the amount the
// dialog proposes (1.166,20 inside the deadline): the list keeps the others.

#include "buchhaltungsfirma.h"

namespace {

class OPListe : public BuchhaltungsFirma {
protected:
    // The item the window stands on paid with the amount the dialog proposes.
    void AktuellenBezahlen()
    {
        ZahlungseingangAktuell([this](TfrmOPZahlE *) {
            User.TypeInto(QStringLiteral("Buchungsdatum"), QStringLiteral("05.03.2026"), Qt::Key_unknown);
            User.Click(QStringLiteral("OK"));
        });
    }
    // The document numbers the list shows.
    QStringList Liste()
    {
        User.Tab(QStringLiteral("Liste"));
        const int spalte = int(User.Columns(QStringLiteral("Rg.Nr.")).indexOf(QStringLiteral("Rg.Nr.")));
        QStringList nummern;
        for (const QStringList &zeile : User.GridRows(QStringLiteral("Rg.Nr.")))
            nummern << zeile.value(spalte).trimmed();
        return nummern;
    }
};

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

TEST_F(OPListe, AnItemPaidInFullLeavesTheListStandingOnItsNeighbour)
{
    const QString a = GebuchteRechnung();
    const QString b = GebuchteRechnung();
    const QString c = GebuchteRechnung();
    Heute(QDate(2026, 3, 5));
    OffenerPosten(a);
    AktuellenBezahlen();
    EXPECT_EQ(Liste(), (QStringList{b, c}));
    // The window stands on the neighbour: the next payment settles it.
    AktuellenBezahlen();
    EXPECT_EQ(Liste(), QStringList{c});
    EXPECT_EQ(Posten(b, QStringLiteral("count(*)")), QStringLiteral("0"));
}
