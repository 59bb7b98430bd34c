// "Aufträge > Umsatzstatistik > Artikel/Kunden/Gruppen" as a user meets it
// on the company of the first start with one invoice of today: the
// boxes of "Umsatz basierend auf:" are on screen (unticked, as the window
// comes, each whole) and "Rechnungen" is ticked by a click.

#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include <QDate>
#include <gtest/gtest.h>

TEST(UmsatzstatistikFenster, TheRevenueBasisBoxesAreOnScreenAndTakeAClick)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // Dated today: the period the window opens with is today and tomorrow.
    const QDate heute = QDate::currentDate();
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, SUCHBEGRIFF) values (900001, '10001', 'K', "
                             "'Meier Bau', 'MEIER BAU')"));
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, AUFTRAGART, KUNDENLFDNR, DATUM, JAHR, MONAT, "
                             "GEBUCHT, ERLEDIGT, ENDBETRAG0NETTO, ENDBETRAG1NETTO, ENDBETRAG2NETTO, ENDBETRAG3NETTO, "
                             "ERTRAG) values (910001, 'R1', 'A', 4, 900001, date '%1', %2, %3, 'J', 'N', 0, 1234.5, 0, 0, 100)")
                  .arg(heute.toString(Qt::ISODate))
                  .arg(heute.year())
                  .arg(heute.month()));
    QStringList faults;
    user.WhenAnyDialog([&](QDialog *statistik) {
        faults << CrushedControls(statistik) << UnreachableControls(statistik);
        for (const char *basis : {"Rechnungen", "unerledigte Lieferscheine", "unerledigte Auftragsbestätigungen"})
            EXPECT_EQ(user.Text(QString::fromUtf8(basis)), QStringLiteral("N")) << basis;
        user.Click(QStringLiteral("Rechnungen"));
        EXPECT_EQ(user.Text(QStringLiteral("Rechnungen")), QStringLiteral("J"));
        user.Click(QStringLiteral("Beenden"));
    });
    user.Menu(QStringLiteral("Aufträge > Umsatzstatistik > Artikel/Kunden/Gruppen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
