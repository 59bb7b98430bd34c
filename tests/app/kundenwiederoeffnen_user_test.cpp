// The customer window of a firm with many customers, as a user returns to
// it: the next day it shows the customer he left (found by its number, not
// by reading the list up to him), or the list from its start when that
// customer is gone; marking every customer goes in parts that "Abbruch"
// stops, and the message says how far it came.

#include "seitentext.h"
#include "sqlbedingung.h"
#include "usersupport/userdriver.h"

#include "addresses/kundenfrm.h"
#include "base/zdmsgbox.h"
#include "forms/znfilterfrm.h"
#include "forms/znsqleditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Customers 10001 .. 10000 + count ("Kunde 1" ...), grown by SQL.
void WiederKunden(TUserDriver &user, int count)
{
    user.Provider().ExecDDLSQL(QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (gen_id(GEN_LFDNR, 1), 'K', lpad(10000 + :i, 8), "
        "'Kunde ' || :i, 'Ulm'); i = i + 1; end end")
                                   .arg(count));
}

// The list of all customers, the question about their number answered
// "Ja"; the user goes to its last customer with Ctrl+End and closes the
// window.
void WiederBisZumLetztenUndZu(TUserDriver &user, const QString &gefunden)
{
    user.Answers().Answer(mrYes, gefunden);
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.ClickCell(0, QStringLiteral("Kundennr."));
    user.Key(Qt::Key_End, Qt::ControlModifier);
    user.Wait(200);
    user.Key(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_FALSE(user.Active<TfrmKunden>());
}

// A click on the close button in the title of the window's frame, as the
// window system delivers it.
void WiederSchliessknopf(QWidget *fenster)
{
    auto *rahmen = qobject_cast<QMdiSubWindow *>(fenster->parentWidget());
    if (!rahmen)
        return;
    QStyleOptionTitleBar titel;
    titel.initFrom(rahmen);
    titel.titleBarFlags = rahmen->windowFlags();
    titel.titleBarState = rahmen->windowState();
    titel.subControls = QStyle::SC_TitleBarCloseButton;
    titel.rect = QRect(0, 0, rahmen->width(), rahmen->style()->pixelMetric(QStyle::PM_TitleBarHeight, &titel, rahmen));
    const QRect knopf =
        rahmen->style()->subControlRect(QStyle::CC_TitleBar, &titel, QStyle::SC_TitleBarCloseButton, rahmen);
    QTest::mouseClick(rahmen->window()->windowHandle(), Qt::LeftButton, {},
                      rahmen->mapTo(rahmen->window(), knopf.center()));
}

QString WiederKundennummer(TUserDriver &user)
{
    user.Tab(QStringLiteral("Kartei"));
    const QString nummer = user.Text(QStringLiteral("Kundennr.")).trimmed();
    user.Tab(QStringLiteral("Liste"));
    return nummer;
}

} // namespace

// More customers than the question's threshold and more than a packet of
// the list: the window opens on the customer left at the end of the list,
// found by his number, without a count of every customer and the question
// in front of him; the whole list follows on "*", asked once.
TEST(KundenfensterAmNaechstenTag, ShowsTheCustomerLeftAtTheEndOfTheList)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    WiederKunden(user, 600);
    WiederBisZumLetztenUndZu(user, QStringLiteral("Es wurden 600 Einträge gefunden."));

    ASSERT_TRUE(user.StartAgainLoggingIn());
    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"Einzeldatensatz");
    ASSERT_EQ(user.GridRows().size(), 1);
    EXPECT_EQ(user.Cell(0, QStringLiteral("Kundennr.")).trimmed(), u"10600");
    EXPECT_EQ(WiederKundennummer(user), u"10600");

    user.Answers().Answer(mrYes, QStringLiteral("Es wurden 600 Einträge gefunden."));
    user.Tab(QStringLiteral("*"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"600 Datensätze gefunden");
    EXPECT_EQ(user.Cell(0, QStringLiteral("Kundennr.")).trimmed(), u"10001");
}

// The customer left was deleted at another workstation meanwhile: the list
// opens from its start on its first customer, not empty and not on another
// customer somewhere in it.
TEST(KundenfensterAmNaechstenTag, ACustomerGoneSinceLeavesTheListOnItsFirstRow)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    WiederKunden(user, 600);
    WiederBisZumLetztenUndZu(user, QStringLiteral("Es wurden 600 Einträge gefunden."));
    user.Exec(QStringLiteral("delete from ADRESSEN where NR='   10600'"));

    ASSERT_TRUE(user.StartAgainLoggingIn());
    user.Answers().Answer(mrYes, QStringLiteral("Es wurden 599 Einträge gefunden."));
    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"599 Datensätze gefunden");
    ASSERT_FALSE(user.GridRows().isEmpty());
    EXPECT_EQ(user.Cell(0, QStringLiteral("Kundennr.")).trimmed(), u"10001");
    EXPECT_EQ(WiederKundennummer(user), u"10001");
}

// The user's own condition, kept with his filter overnight, fails on a
// customer another workstation entered meanwhile: the window says so,
// opens without it, and shows the customer left at the end of the list.
TEST(KundenfensterAmNaechstenTag, AKeptConditionThatNowFailsLeavesTheWindowOpenOnTheCustomerLeft)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    WiederKunden(user, 600);
    user.Exec(QStringLiteral("update ADRESSEN set PLZ = '89073' where ART = 'K'"));
    user.Answers().Answer(mrYes, QStringLiteral("Es wurden 600 Einträge gefunden."));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.WhenDialog<TfrmZNFilter>([&user](TfrmZNFilter *filter) {
        NeueSqlBedingung(user, filter);
        user.Type(QStringLiteral("cast(K.PLZ as integer) >= 80000"));
        user.Answers().Answer(mrYes, QStringLiteral("Es wurden 600 Einträge gefunden."));
        user.Click(QStringLiteral("OK"));
    });
    user.Click(QStringLiteral("Filter"));
    ASSERT_EQ(user.Answers().Remaining(), 0);
    user.ClickCell(0, QStringLiteral("Kundennr."));
    user.Key(Qt::Key_End, Qt::ControlModifier);
    user.Wait(200);
    user.Key(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_FALSE(user.Active<TfrmKunden>());
    user.Exec(QStringLiteral("update ADRESSEN set PLZ = 'A-6020' where NR = '   10001'"));

    ASSERT_TRUE(user.StartAgainLoggingIn());
    user.Answers().Answer(mrOk, QStringLiteral("durch einen fehlerhaften Filter verursacht worden sein"));
    user.Answers().Answer(mrYes, QStringLiteral("Es wurden 600 Einträge gefunden."));
    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"600 Datensätze gefunden");
    EXPECT_EQ(WiederKundennummer(user), u"10600");
}

// "alle markieren" over many customers: the progress window comes, the
// window under it cannot be closed meanwhile (its list and marks are the
// run's), "Abbruch" stops the run after the part running, the message says
// how far it came, and what it marked stays; the next run marks the rest.
TEST(KundenfensterAmNaechstenTag, MarkingEveryCustomerCanBeStoppedAndSaysHowFarItCame)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    WiederKunden(user, 12000);
    user.Answers().Answer(mrYes, QStringLiteral("Es wurden 12.000 Einträge gefunden."));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));

    // The progress window comes in front; the user tries to close the
    // window under it, waits until the bar has moved, then clicks "Abbruch".
    const QPointer<QWidget> kunden = user.ActiveWindow();
    user.WhenDialog<QDialog>([&kunden](QDialog *) {
        if (kunden)
            WiederSchliessknopf(kunden);
    });
    bool geklickt = false;
    QTimer zuschauen;
    QObject::connect(&zuschauen, &QTimer::timeout, [&geklickt] {
        for (QWidget *fenster : QApplication::topLevelWidgets()) {
            auto *fortschritt = fenster->findChild<QProgressBar *>();
            if (geklickt || !fenster->isVisible() || !qobject_cast<QDialog *>(fenster) || !fortschritt
                || fortschritt->value() <= 0)
                continue;
            for (QAbstractButton *knopf : fenster->findChildren<QAbstractButton *>())
                if (knopf->text().remove(u'&') == u"Abbruch" && knopf->isEnabled()) {
                    QTest::mouseClick(knopf, Qt::LeftButton);
                    geklickt = true;
                }
        }
    });
    zuschauen.start(1);
    user.Answers().Answer(mrYes, QStringLiteral("Sollen jetzt bei allen sichtbaren Kunden die Markierungen gesetzt"));
    user.Answers().Answer(mrOk, QStringLiteral("Das Markieren wurde abgebrochen."));
    user.Menu(QStringLiteral("Bearbeiten > alle markieren"));
    zuschauen.stop();
    ASSERT_TRUE(geklickt);
    EXPECT_EQ(user.DialogsExpected(), 0) << "no progress window in front";
    ASSERT_TRUE(kunden && kunden->isVisible());
    ASSERT_EQ(user.Answers().Remaining(), 0);
    const QString meldung = user.Answers().Asked().last().Text;
    const int markiert = user.Value(QStringLiteral("select count(*) from MARK where MADRESSENLFDNR is not null")).toInt();
    EXPECT_GT(markiert, 0);
    EXPECT_LT(markiert, 12000);
    EXPECT_TRUE(meldung.contains(QStringLiteral("%1 von 12000 Einträgen sind durchgesehen, %1 neue Markierungen wurden "
                                                "gesetzt.")
                                     .arg(markiert)))
        << meldung.toStdString();

    user.Answers().Answer(mrYes, QStringLiteral("Sollen jetzt bei allen sichtbaren Kunden die Markierungen gesetzt"));
    user.Answers().Answer(mrOk, QStringLiteral("%1 neue Markierungen wurden gesetzt.\r\n%2 sind zuvor bereits markiert "
                                               "gewesen.\r\n12000 sind jetzt also insgesamt markiert.")
                                    .arg(12000 - markiert)
                                    .arg(markiert));
    user.WhenDialog<QDialog>([](QDialog *) {});
    user.Menu(QStringLiteral("Bearbeiten > alle markieren"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from MARK where MADRESSENLFDNR is not null")).toInt(), 12000);

    // Unmarked in parts too, every mark goes.
    user.Answers().Answer(mrYes, QStringLiteral("Sollen jetzt bei allen sichtbaren Kunden die Markierungen entfernt"));
    user.Answers().Answer(mrOk, QStringLiteral("Es wurden 12000 Markierungen entfernt."));
    user.WhenDialog<QDialog>([](QDialog *) {});
    user.Menu(QStringLiteral("Bearbeiten > alle Markierungen aufheben"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from MARK where MADRESSENLFDNR is not null")).toInt(), 0);
}
