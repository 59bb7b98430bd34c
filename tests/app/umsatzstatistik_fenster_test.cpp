// "Aufträge > Umsatzstatistik > Artikel/Kunden/Gruppen" as a user meets it
// on the company of the first start with one invoice of today: the
// boxes of "Umsatz basierend auf:" are on screen (unticked, as the window
// comes, each whole) and "Rechnungen" is ticked by a click. The result's
// chart names each entry of its legend.

#include "usersupport/screenreading.h"
#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QLegend>
#include <QLegendMarker>
#include <QTest>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Customer 10001 "Meier Bau" with a booked invoice of today over 1.234,50 net.
void EineRechnungVonHeute(TUserDriver &user)
{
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
}

// The entries of the charts' legends as drawn: the markers shown of the series shown.
QStringList StatistikLegende(QWidget *fenster)
{
    QStringList eintraege;
    for (QChartView *ansicht : ShownWidgets<QChartView>(fenster))
        for (QLegendMarker *marker : ansicht->chart()->legend()->markers())
            if (marker->isVisible() && marker->series()->isVisible() && ansicht->chart()->legend()->isVisible())
                eintraege << marker->label();
    return eintraege;
}

// The entry of the choice box that reads it, chosen as a user does: a click
// opens the box, the arrow keys walk to the entry, Enter takes it.
void StatistikChartWahl(TUserDriver &user, QWidget *fenster, const QString &eintrag)
{
    for (QComboBox *box : ShownWidgets<QComboBox>(fenster)) {
        const int ziel = box->findText(eintrag);
        if (ziel < 0)
            continue;
        QTest::mouseClick(box, Qt::LeftButton);
        user.Wait(100);
        const int von = std::max(box->currentIndex(), 0);
        for (int i = von; i < ziel; ++i)
            user.Key(Qt::Key_Down);
        user.Key(Qt::Key_Return);
        user.Wait(100);
        return;
    }
    UserCannot(QStringLiteral("Keine Auswahl \"%1\"").arg(eintrag));
}

} // namespace

TEST(UmsatzstatistikFenster, TheRevenueBasisBoxesAreOnScreenAndTakeAClick)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    EineRechnungVonHeute(user);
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

// An evaluation started from the window as a user does: invoices ticked,
// customers chosen, "Auswertung starten"; the result shows the customer with
// its revenue, and the chart numbers its axis the German way.
TEST(UmsatzstatistikFenster, AnEvaluationShowsTheRevenueAndItsChartNumbersTheGermanWay)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    EineRechnungVonHeute(user);
    QStringList zeilen, texte, torte, balken, abgeschnitten;
    user.WhenAnyDialog([&](QDialog *) {
        user.Click(QStringLiteral("Rechnungen"));
        user.Click(QStringLiteral("Kunden"));
        user.Click(QStringLiteral("Auswertung starten"));
        user.Click(QStringLiteral("Beenden"));
    });
    user.WhenAnyDialog([&](QDialog *auswertung) {
        for (const QStringList &zeile : user.GridRows())
            zeilen << zeile.join(u'|');
        user.Wait(300);
        texte = DrawnTexts(auswertung);
        abgeschnitten = ClippedItemTexts(auswertung);
        StatistikChartWahl(user, auswertung, QStringLiteral("Tortengrafik nach Umsatz"));
        torte = StatistikLegende(auswertung);
        StatistikChartWahl(user, auswertung, QStringLiteral("Balkengrafik nach Umsatz und Menge"));
        balken = StatistikLegende(auswertung);
        user.Key(Qt::Key_Escape);
    });
    user.Menu(QStringLiteral("Aufträge > Umsatzstatistik > Artikel/Kunden/Gruppen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_TRUE(zeilen.first().contains(QStringLiteral("Meier Bau"))) << zeilen.join(u'\n').toStdString();
    EXPECT_TRUE(zeilen.first().contains(QStringLiteral("1.234,50"))) << zeilen.join(u'\n').toStdString();
    // The revenue axis runs past 1.000: its numbers carry the German point and comma.
    const bool deutsch = std::any_of(texte.cbegin(), texte.cend(), [](const QString &t) {
        return t.contains(QRegularExpression(QStringLiteral("^\\d{1,3}(\\.\\d{3})+(,\\d+)?$")));
    });
    EXPECT_TRUE(deutsch) << texte.join(u' ').toStdString();
    for (const QString &text : texte)
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d{1,2}$")))) << text.toStdString();
    // The grid shows its columns whole, the last ones too.
    EXPECT_EQ(abgeschnitten, QStringList());
    // Each legend entry names what it stands for.
    EXPECT_FALSE(torte.isEmpty());
    EXPECT_FALSE(balken.isEmpty());
    for (const QString &eintrag : torte + balken)
        EXPECT_FALSE(eintrag.trimmed().isEmpty()) << (torte + balken).join(u'|').toStdString();
}
