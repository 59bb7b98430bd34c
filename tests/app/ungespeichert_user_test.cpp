// What a user typed and did not save yet, on the company of the program's
// first start: leaving a window by Escape, by the X of its title bar or by
// the X of its toolbar asks first; a new customer with long names is saved
// with its search term within its column and the program lives on after
// Escape; the zoomed remark is saved with the card; numbers and texts stop
// at their columns; a new record left unsaved leaves no row behind.

#include "optionenseite.h"
#include "titelleiste.h"
#include "usersupport/userdriver.h"

#include "addresses/kundenfrm.h"
#include "articles/artikelfrm.h"
#include "forms/zoommemofrm.h"
#include "mainwindow/mainfrm.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kFrage = QStringLiteral("Möchten Sie die Änderungen speichern?");

// Customer 101 "Meier" (LFDNR 9001) in Ulm.
void MeierAngelegt(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (9001, 'K', '     101', 'Meier', "
                             "'Ulm')"));
}

// Meier's card, picked from the customer list by a double click.
void MeiersKarte(TUserDriver &user)
{
    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    user.Tab(QStringLiteral("Liste"));
    const QList<QStringList> zeilen = user.GridRows();
    const qsizetype spalte = user.Columns().indexOf(QStringLiteral("Name"));
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].value(spalte) == u"Meier") {
            user.DoubleClickCell(int(i), QStringLiteral("Name"));
            return;
        }
    FAIL() << "Meier steht nicht in der Liste";
}

struct TSchliessWeg {
    const char *Name;
    std::function<void(TUserDriver &)> Schliessen;
};

const TSchliessWeg kSchliessWege[] = {
    {"Escape", [](TUserDriver &user) { user.Key(Qt::Key_Escape); }},
    {"X der Titelleiste", XDerTitelleiste},
    {"X der Werkzeugleiste", [](TUserDriver &user) { user.Click(QStringLiteral("Schließen")); }},
};

int ZaehleZeilen(TUserDriver &user, const QString &sql)
{
    return user.Value(sql).toInt();
}

} // namespace

// Each way out of the card with a typed "Name 2" asks "Möchten Sie die
// Änderungen speichern?": "Nein" drops the text, "Abbrechen" keeps the
// window and its text, "Ja" saves it.
TEST(UngespeichertAlsBenutzer, EscapeAndBothXAskBeforeTheCardClosesWithChanges)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    MeierAngelegt(user);
    const QString name2 = QStringLiteral("select coalesce(NAME2, '') from ADRESSEN where LFDNR = 9001");
    for (const TSchliessWeg &weg : kSchliessWege) {
        SCOPED_TRACE(weg.Name);
        const QString vorher = user.Value(name2).toString();
        MeiersKarte(user);
        ASSERT_TRUE(user.Active<TfrmKunden>());
        user.TypeInto(QStringLiteral("Name 2"), QStringLiteral("Verworfen"));
        user.Answers().Answer(mrNo, kFrage);
        weg.Schliessen(user);
        EXPECT_EQ(user.Answers().Remaining(), 0) << "nicht gefragt";
        EXPECT_FALSE(user.Active<TfrmKunden>());
        EXPECT_EQ(user.Value(name2).toString(), vorher);

        MeiersKarte(user);
        EXPECT_EQ(user.Text(QStringLiteral("Name 2")), vorher);
        const QString neu = QStringLiteral("Filiale ") + QString::fromUtf8(weg.Name);
        user.TypeInto(QStringLiteral("Name 2"), neu);
        user.Answers().Answer(mrCancel, kFrage);
        weg.Schliessen(user);
        ASSERT_TRUE(user.Active<TfrmKunden>());
        EXPECT_EQ(user.Text(QStringLiteral("Name 2")), neu);
        user.Answers().Answer(mrYes, kFrage);
        weg.Schliessen(user);
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_FALSE(user.Active<TfrmKunden>());
        EXPECT_EQ(user.Value(name2).toString(), neu);
    }
}

// A new customer whose "Name, Vorname" is longer than the search term's
// column, left by Escape and saved by "Ja": the program lives on, the
// customer list opens again and shows him.
TEST(UngespeichertAlsBenutzer, ANewCustomerWithLongNamesLeftByEscapeIsSavedAndTheProgramLivesOn)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString vorname = QStringLiteral("Johann-Sebastian Maximilian Al");
    const QString name = QStringLiteral("Oberhuber-Wittelsbacher von Hohenzollern");
    ASSERT_EQ(vorname.size(), 30);
    ASSERT_EQ(name.size(), 40);
    user.SideBar(QStringLiteral("Kunden"));
    user.Click(QStringLiteral("Neu"));
    user.TypeInto(QStringLiteral("Vorname"), vorname);
    user.TypeInto(QStringLiteral("Name"), name);
    user.Answers().Answer(mrYes, kFrage);
    user.Key(Qt::Key_Escape);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_FALSE(user.Active<TfrmKunden>());

    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    user.Tab(QStringLiteral("Liste"));
    EXPECT_TRUE(user.Columns().contains(QStringLiteral("Name")));
    EXPECT_EQ(ZaehleZeilen(user, QStringLiteral("select count(*) from ADRESSEN where ART = 'K' and NAME = '%1'").arg(name)),
              1);
}

// The search term made from "Name, Vorname" (72 characters) is cut to its
// column of 40, so that such a customer can be saved at all.
TEST(UngespeichertAlsBenutzer, TheSearchTermMadeOfNameAndFirstNameKeepsToItsColumn)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString vorname = QStringLiteral("Johann-Sebastian Maximilian Al");
    const QString name = QStringLiteral("Oberhuber-Wittelsbacher von Hohenzollern");
    user.SideBar(QStringLiteral("Kunden"));
    user.Click(QStringLiteral("Neu"));
    user.TypeInto(QStringLiteral("Vorname"), vorname);
    user.TypeInto(QStringLiteral("Name"), name);
    EXPECT_EQ(user.Text(QStringLiteral("Suchbegriff")), name);
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select SUCHBEGRIFF from ADRESSEN where NAME = '%1'").arg(name)).toString(),
              (name + QStringLiteral(", ") + vorname).left(40));
}

// The remark zoomed with Ctrl+O and taken with "Ok" puts the card into
// editing: F5 keeps the text and "Speichern" stores it.
TEST(UngespeichertAlsBenutzer, TheZoomedRemarkPutsTheCardIntoEditingAndIsSaved)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    MeierAngelegt(user);
    MeiersKarte(user);
    // Scrolled to, as the card shows it further down.
    QWidget *bemerkung = user.Field(QStringLiteral("Bemerkung"));
    for (QWidget *w = bemerkung; w; w = w->parentWidget())
        if (auto *rolle = qobject_cast<QScrollArea *>(w))
            rolle->ensureWidgetVisible(bemerkung);
    user.Wait();
    user.ClickInto(QStringLiteral("Bemerkung"));
    user.Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(user.Active<TfrmZoomMemo>());
    user.Type(QStringLiteral("Zahlt immer pünktlich"));
    user.Click(QStringLiteral("Ok"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    EXPECT_EQ(user.Text(QStringLiteral("Bemerkung")), u"Zahlt immer pünktlich");
    user.Key(Qt::Key_F5);
    EXPECT_EQ(user.Text(QStringLiteral("Bemerkung")), u"Zahlt immer pünktlich");
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select BEMERKUNG from ADRESSEN where LFDNR = 9001")).toString(),
              u"Zahlt immer pünktlich");
}

// A 20-digit purchase price stops at the nine digits before the comma its
// column holds and the card saves; the company name of the options stops at
// the 100 characters of its setting, a folder of the customers' filters at
// the 50 of its name.
TEST(UngespeichertAlsBenutzer, NumbersAndTextsStopAtTheirColumns)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Artikel"));
    ASSERT_TRUE(user.Active<TfrmArtikel>());
    user.Click(QStringLiteral("Neu"));
    user.TypeInto(QStringLiteral("Einkaufspreis"), QStringLiteral("12345678901234567,99"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select cast(max(EKPREIS) as varchar(30)) from ARTIKEL")).toString(),
              u"123456789.990000");

    const QString firma = QString(120, u'F');
    user.WhenAnyDialog([&](QDialog *) {
        OptionenSeite(user, QStringLiteral("Firma"));
        user.TypeInto(QStringLiteral("Firmenname"), firma);
        EXPECT_EQ(user.Text(QStringLiteral("Firmenname")).size(), 100);
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(user.Value(QStringLiteral("select WERT from SETUP where SCHLUESSEL = 'FirmaName'")).toString(),
              firma.left(100));

    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    user.Tab(QStringLiteral("Liste"));
    auto *baum = user.ActiveWindow()->findChild<QTreeWidget *>();
    ASSERT_TRUE(baum && baum->isVisible() && baum->topLevelItemCount() > 0);
    const QString ordner = QString(146, u'O');
    user.Answers().AnswerInput(ordner, QStringLiteral("Ordnername"));
    // A right click on the tree's first entry opens its menu, which waits
    // for the user's choice.
    QTimer::singleShot(0, qApp, [&user] { user.Choose(QStringLiteral("Neuen Hauptordner anlegen")); });
    const QPoint punkt = baum->visualItemRect(baum->topLevelItem(0)).center();
    QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, punkt, baum->viewport()->mapToGlobal(punkt));
    QApplication::sendEvent(baum->viewport(), &rechtsklick);
    user.Wait();
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(ZaehleZeilen(user, QStringLiteral("select count(*) from FILTERDATA where BEZEICHNUNG = '%1'")
                               .arg(ordner.left(50))),
              1);
}

// "Neu" writes the customer at once (his number is his then); leaving him
// with "Nein" to the question takes him away again.
TEST(UngespeichertAlsBenutzer, ANewCustomerLeftWithNeinLeavesNoTrace)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString kunden = QStringLiteral("select count(*) from ADRESSEN where ART = 'K'");
    const int vorher = ZaehleZeilen(user, kunden);
    user.SideBar(QStringLiteral("Kunden"));
    user.Click(QStringLiteral("Neu"));
    EXPECT_EQ(ZaehleZeilen(user, kunden), vorher + 1);
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Probe"));
    user.Answers().Answer(mrNo, kFrage);
    XDerTitelleiste(user);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_FALSE(user.Active<TfrmKunden>());
    EXPECT_EQ(ZaehleZeilen(user, kunden), vorher);
}

// A new supplier, representative or article made from the "Aktionen" menu
// and left untouched by Escape leaves no row, without a question.
TEST(UngespeichertAlsBenutzer, AnUntouchedNewRecordOfTheActionsMenuLeavesNoRow)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const struct {
        const char *Eintrag;
        const char *Zaehlung;
    } faelle[] = {
        {"Aktionen > Neuen Lieferanten anlegen", "select count(*) from ADRESSEN where ART = 'L'"},
        {"Aktionen > Neuen Vertreter anlegen", "select count(*) from ADRESSEN where ART = 'M'"},
        {"Aktionen > Neuen Artikel anlegen", "select count(*) from ARTIKEL"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Eintrag);
        const QString zaehlung = QLatin1String(fall.Zaehlung);
        const int vorher = ZaehleZeilen(user, zaehlung);
        user.Menu(QString::fromUtf8(fall.Eintrag));
        EXPECT_EQ(ZaehleZeilen(user, zaehlung), vorher + 1);
        user.Key(Qt::Key_Escape);
        EXPECT_EQ(user.Main().mdiMain->subWindowList().size(), 0);
        EXPECT_EQ(ZaehleZeilen(user, zaehlung), vorher);
    }
}
