// Two list windows as a user opens them from the menu on the company of
// the first start, with a due dunning and a booking for the accounting:
// "Offene Posten: Fällige Mahnungen" and "Buchungsübergabe an Fibu / Datev"
// open large enough to show their whole toolbar in one row and every
// control whole.

#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include <QDate>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

// A customer whose invoice of 90 days ago had its first reminder 30 days ago.
void FaelligeMahnung(TUserDriver &user)
{
    const QDate heute = QDate::currentDate();
    const auto tag = [&heute](int tage) { return heute.addDays(tage).toString(Qt::ISODate); };
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, MAHNTAGE1, MAHNTAGE2, MAHNTAGE3, MAHNTAGE4, "
                             "AUFTRAGSSPERRE, MAHNSPERRE) values (92001, '10001', 'K', 'Meier Bau', 10, 14, 14, 14, "
                             "'N', 'N')"));
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, RGDATUM, STEUERINKL, "
                             "GEBUCHT, RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME, ENDBETRAG, ZAHLUNGIN) values "
                             "(92011, 'A', 4, '         R-1', '%1', '%1', 'N', 'J', 'N', 'N', 92001, '10001', "
                             "'Meier Bau', 100, 30)")
                  .arg(tag(-90)));
    user.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGLFDNR, DATUM, RGDATUM, ZAHLBARBIS, "
                             "ZAHLUNGIN, AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, MAHNSTUFE, "
                             "MAHNGEBUEHR, MAHNDATUM1, UNEINBRINGLICH, LASTSCHRIFTRETOUR) values (92021, 'A', 92001, "
                             "92011, '%1', '%1', '%2', 30, 100, 0, 0, 0, 100, 1, 0, '%3', 'N', 'N')")
                  .arg(tag(-90), tag(-60), tag(-30)));
}

// What the window shows cut: controls crushed, out of reach or over each
// other, buttons of its toolbar wrapped into a second row.
QStringList Cut(QWidget *window)
{
    QStringList found = CrushedControls(window) << UnreachableControls(window) << OverlappingButtons(window);
    for (QWidget *toolbar : ShownChildren(window)) {
        if (toolbar->objectName() != QStringLiteral("panToolbar"))
            continue;
        int firstRow = -1;
        for (QWidget *control : ShownChildren(toolbar)) {
            if (control->parentWidget() != toolbar || control->objectName().startsWith(QStringLiteral("bev")))
                continue;
            if (firstRow < 0)
                firstRow = control->y();
            if (control->y() != firstRow)
                found << QStringLiteral("toolbar control %1 in a second row").arg(control->objectName());
        }
    }
    return found;
}

QSize FrameSize(QWidget *window)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    return frame ? frame->size() : window->size();
}

} // namespace

TEST(ListenFensterGroesse, DueDunningsAndTheAccountingHandOverOpenShowingEverything)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    FaelligeMahnung(user);
    struct TFall {
        const char *Menu;
        const char *Title;
    };
    for (const TFall &fall : {TFall{"Aufträge > Mahnlauf", "Offene Posten: Fällige Mahnungen"},
                              TFall{"Extras > Daten an Fibu/Datev übergeben", "Buchungsübergabe an Fibu / Datev"}}) {
        user.Menu(QString::fromUtf8(fall.Menu));
        user.Wait(100);
        QWidget *window = user.ActiveWindow();
        ASSERT_EQ(window->windowTitle(), QString::fromUtf8(fall.Title));
        const QSize size = FrameSize(window);
        EXPECT_GE(size.width(), 800) << fall.Title;
        const QStringList cut = Cut(window);
        EXPECT_TRUE(cut.isEmpty()) << fall.Title << ":\n" << cut.join(u'\n').toStdString();
        user.Click(QStringLiteral("Schließen"));
    }
}
