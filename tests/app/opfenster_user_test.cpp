// The customers' open items as a user meets them, on a company of the
// program's own first start: amounts shown with their decimals, the
// document folder's entries in "Aktionen", and a payment booked with a date
// typed key by key, whose calendar opens on today's month.

#include "usersupport/userdriver.h"

#include "documents/opdialoge.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateTimeEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(OPFenster, AmountsDocumentsAndATypedPaymentDate)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9001, lpad('5', 8), 'K', 'Fünf')"));
    user.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, "
                             "SKONTOBETRAG, OFFENERBETRAG, DATUM, RGDATUM) values (9301, 'A', 9001, 11.9, 0, 0, 0, "
                             "11.9, '2026-12-01', '2026-12-01')"));
    user.Menu(QStringLiteral("Aufträge > Offene Posten"));
    user.Tab(QStringLiteral("Kartei"));
    EXPECT_EQ(user.Text(QStringLiteral("Rechnungsbetrag")), u"11,90");
    EXPECT_EQ(user.Text(QStringLiteral("Offener Betrag")), u"11,90");
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Aktionen > Dokumente")),
              (QStringList{QStringLiteral("mit OP verknüpfen"), QStringLiteral("zum OP importieren"),
                           QStringLiteral("Dokumente aufrufen")}));

    user.WhenDialog<TfrmOPZahlE>([&user](TfrmOPZahlE *dialog) {
        // The first payment has no date yet: the calendar shows today's month.
        auto *datum = qobject_cast<QDateTimeEdit *>(user.Field(QStringLiteral("Buchungsdatum")));
        ASSERT_TRUE(datum);
        QTest::mouseClick(datum, Qt::LeftButton, {}, QPoint(datum->width() - 6, datum->height() / 2));
        user.Wait();
        EXPECT_TRUE(datum->calendarWidget()->isVisible());
        EXPECT_EQ(datum->calendarWidget()->yearShown(), QDate::currentDate().year());
        EXPECT_EQ(datum->calendarWidget()->monthShown(), QDate::currentDate().month());
        user.Key(Qt::Key_Escape);
        user.TypeInto(QStringLiteral("Buchungsdatum"), QStringLiteral("16.12.2026"), Qt::Key_unknown);
        EXPECT_EQ(user.Text(QStringLiteral("Buchungsdatum")), u"16.12.2026");
        (void)dialog;
        // Hilfe answers (here, where the program folder has no help pages, with their absence).
        user.Answers().Answer(mrOk, QStringLiteral("wurde nicht gefunden"));
        user.Click(QStringLiteral("Hilfe"));
        EXPECT_EQ(user.Answers().Remaining(), 0);
        user.Click(QStringLiteral("OK"));
    });
    user.Click(QStringLiteral("Zahlungseingang"));
    user.Choose(QStringLiteral("aktuellen offenen Posten"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select cast(ZAHLDATUM as date) from UMSATZ")).toDate(), QDate(2026, 12, 16));
}

// The card names the lines of the address the open item belongs to.
TEST(OPFenster, TheCardNamesTheAddressLines)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, VORNAME, NAME2, NAME3, STRASSE, LAND, PLZ, "
                             "ORT) values (9001, lpad('5', 8), 'K', 'Fünf', 'Eva', 'Einkauf', 'Halle 2', 'Gartenweg 5', "
                             "'D', '54321', 'Beispielstadt')"));
    user.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, "
                             "SKONTOBETRAG, OFFENERBETRAG, DATUM, RGDATUM) values (9301, 'A', 9001, 11.9, 0, 0, 0, "
                             "11.9, '2026-12-01', '2026-12-01')"));
    user.Menu(QStringLiteral("Aufträge > Offene Posten"));
    user.Tab(QStringLiteral("Kartei"));
    const std::pair<const char *, const char *> zeilen[] = {
        {"Name", "Fünf"}, {"Vorname", "Eva"}, {"Name 2", "Einkauf"},    {"Name 3", "Halle 2"},
        {"Straße", "Gartenweg 5"}, {"Land", "D"}, {"PLZ", "54321"}, {"Ort", "Beispielstadt"}};
    for (const auto &[label, text] : zeilen)
        EXPECT_EQ(user.Text(QString::fromUtf8(label)), QString::fromUtf8(text)) << label;
}
