// The address windows as a user meets them on the company of the program's
// first start: the customer card with its picks (country, contact person,
// groups) and its fields as long as their columns, the menus of the window,
// marking all customers, the tasks, the list on its second opening, the card
// within the screen, and the turnover overview with its navigator panel.

#include "seitentext.h"
#include "usersupport/screenreading.h"
#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include "addresses/adrgruppenfrm.h"
#include "addresses/adrsernrfrm.h"
#include "addresses/ansprechfrm.h"
#include "addresses/kundenfrm.h"
#include "addresses/kunumsatzfrm.h"
#include "addresses/laenderfrm.h"
#include "documents/auftrag.h"
#include "documents/atrbstsernrfrm.h"
#include "forms/navigatorpanelfra.h"
#include "mainwindow/mainfrm.h"

#include <QDate>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Three customers, as a list of a few rows.
void DreiKunden(TUserDriver &user)
{
    for (int i = 1; i <= 3; ++i)
        user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (gen_id(GEN_LFDNR, 1), 'K', "
                                 "'%1', 'Kunde %2', 'Ulm')")
                      .arg(QString::number(100 + i).rightJustified(8, u' '))
                      .arg(i));
}

// The row of the grid whose column shows the text; -1 for none.
int ZeileMit(TUserDriver &user, const QString &spalte, const QString &text)
{
    const qsizetype at = user.Columns().indexOf(spalte);
    const QList<QStringList> rows = user.GridRows();
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].value(at) == text)
            return int(i);
    return -1;
}

// Customer 101 "Meier" (LFDNR 9001) in Ulm.
void KundeMeier(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (9001, 'K', '     101', 'Meier', "
                             "'Ulm')"));
}

// Meier's card, picked from the customer list by a double click.
void KarteVonMeier(TUserDriver &user)
{
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(ZeileMit(user, QStringLiteral("Name"), QStringLiteral("Meier")), QStringLiteral("Name"));
}

// The checks on the window as it opens in its frame, then maximized.
void NormalUndMaximiert(TUserDriver &user, QWidget *fenster, const std::function<void()> &pruefe)
{
    auto *rahmen = qobject_cast<QMdiSubWindow *>(fenster->parentWidget());
    ASSERT_TRUE(rahmen);
    for (const bool maximiert : {false, true}) {
        SCOPED_TRACE(maximiert ? "maximiert" : "normal");
        if (maximiert)
            rahmen->showMaximized();
        user.Wait();
        pruefe();
    }
}

} // namespace

// A new customer: the country field takes its three characters and no
// more, postcode and town have labels of their own, and the country and the
// contact person are picked by their "..." buttons and by Ctrl+F.
TEST(KundenAlsBenutzer, TheCardPicksCountryAndContactPersonAndKeepsToItsColumns)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    user.Click(QStringLiteral("Neu"));
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Meier"));
    user.TypeInto(QStringLiteral("L -"), QStringLiteral("D-12345 Berlin"));
    EXPECT_EQ(user.Text(QStringLiteral("L -")), u"D-1");
    user.TypeInto(QStringLiteral("L -"), QStringLiteral("D"));
    user.TypeInto(QStringLiteral("Plz"), QStringLiteral("12345"));
    user.TypeInto(QStringLiteral("Ort"), QStringLiteral("Berlin"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select LAND || '/' || PLZ || '/' || ORT from ADRESSEN where NAME = 'Meier'"))
                  .toString(),
              u"D/12345/Berlin");
    const qint64 meier = user.Value(QStringLiteral("select LFDNR from ADRESSEN where NAME = 'Meier'")).toLongLong();

    // The country by its button, then by Ctrl+F in the field.
    user.Click(QStringLiteral("Länderauswahl"));
    ASSERT_TRUE(user.Active<TfrmLaender>());
    const int oesterreich = ZeileMit(user, QStringLiteral("Land"), QStringLiteral("Österreich"));
    ASSERT_GE(oesterreich, 0);
    user.ClickCell(oesterreich, QStringLiteral("Land"));
    // The list's buttons follow its state a moment later, as on screen.
    user.Wait(300);
    user.Click(QStringLiteral("Auswahl"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    EXPECT_EQ(user.Text(QStringLiteral("L -")), u"A");
    user.ClickInto(QStringLiteral("L -"));
    user.Key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(user.Active<TfrmLaender>());
    user.ClickCell(ZeileMit(user, QStringLiteral("Land"), QStringLiteral("Deutschland")), QStringLiteral("Land"));
    user.Wait(300);
    user.Click(QStringLiteral("Auswahl"));
    EXPECT_EQ(user.Value(QStringLiteral("select LAND from ADRESSEN where LFDNR = %1").arg(meier)).toString(), u"D");

    // The contact person by the button beside the name.
    user.Exec(QStringLiteral("insert into ANSPRECH (LFDNR, ADRESSENLFDNR, ANREDE, VORNAME, NAME) values "
                             "(gen_id(GEN_LFDNR, 1), %1, 'Frau', 'Erna', 'Schulz')")
                  .arg(meier));
    user.Click(QStringLiteral("Ansprechpartnerliste aufrufen"));
    ASSERT_TRUE(user.Active<TfrmAnsprech>());
    user.ClickCell(0, QStringLiteral("Name"));
    user.Wait(300);
    user.Click(QStringLiteral("Auswahl"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    EXPECT_EQ(user.Text(QStringLiteral("Vorname")) + u' ' + user.Text(QStringLiteral("Name")), u"Erna Schulz");
    // The placeholder the card made for a customer without salutation gives way unasked.
    EXPECT_EQ(user.Text(QStringLiteral("Briefanrede")), u"Sehr geehrte Frau Schulz");

    // The groups by the button beside the group field; mail and browser have theirs.
    user.Click(QStringLiteral("Adressgruppen"));
    EXPECT_TRUE(user.Active<TfrmAdrGruppen>());
    user.Click(QStringLiteral("Schließen"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    for (const char *hinweis : {"E-Mail an Adresse senden (Strg+M)", "Internetbrowser aufrufen (Strg+I)",
                                "individuelle Artikelpreise", "Umsatzübersicht", "Ansprechpartner",
                                "Kontakthistorie", "Artikelkäufe"})
        EXPECT_FALSE(ButtonsReading(user.ActiveWindow(), QString::fromUtf8(hinweis)).isEmpty()) << hinweis;
}

// The country list opened to pick from a card stands on the card's country,
// by the button and by Ctrl+F in the field alike; on a card without a
// country it stands on the list's first row.
TEST(KundenAlsBenutzer, TheCountryPickOpensOnTheCardsCountry)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    KundeMeier(user);
    user.Exec(QStringLiteral("update ADRESSEN set LAND = 'USA' where LFDNR = 9001"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9002, 'K', '     102', 'Schulz')"));
    // The row the list shows highlighted (and scrolled into view).
    const auto zeileImBlick = [&user] {
        QAbstractItemView *liste = MainGrid(user.ActiveWindow());
        const QModelIndexList zeilen = liste ? liste->selectionModel()->selectedRows() : QModelIndexList();
        if (zeilen.size() != 1)
            return QStringLiteral("(%1 Zeilen hervorgehoben)").arg(zeilen.size());
        if (!liste->viewport()->rect().contains(liste->visualRect(zeilen.first()).center()))
            return QStringLiteral("(Zeile nicht im Blick)");
        return user.Cell(zeilen.first().row(), QStringLiteral("Land"));
    };
    KarteVonMeier(user);
    user.Click(QStringLiteral("Länderauswahl"));
    ASSERT_TRUE(user.Active<TfrmLaender>());
    EXPECT_EQ(zeileImBlick(), u"USA");
    user.Click(QStringLiteral("Auswahl abbrechen"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    user.TypeInto(QStringLiteral("L -"), QStringLiteral("A"));
    user.Click(QStringLiteral("Speichern"));
    user.ClickInto(QStringLiteral("L -"));
    user.Key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(user.Active<TfrmLaender>());
    EXPECT_EQ(zeileImBlick(), u"Österreich");
    user.Click(QStringLiteral("Auswahl abbrechen"));

    ASSERT_TRUE(user.Active<TfrmKunden>());
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(ZeileMit(user, QStringLiteral("Name"), QStringLiteral("Schulz")), QStringLiteral("Name"));
    user.Click(QStringLiteral("Länderauswahl"));
    ASSERT_TRUE(user.Active<TfrmLaender>());
    EXPECT_EQ(zeileImBlick(), user.Cell(0, QStringLiteral("Land")));
}

// One "Bearbeiten" and one "Aktionen", with the marks, the serial-number
// search, "Verschieben", the documents and the tasks; marking every listed
// customer asks first.
TEST(KundenAlsBenutzer, TheMenusOfTheWindowMarkAllAndOpenTheTasks)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    DreiKunden(user);
    user.SideBar(QStringLiteral("Kunden"));
    QStringList leiste;
    for (QAction *item : user.Main().menuBar()->actions())
        if (item->isVisible())
            leiste << ReadableCaption(item->text());
    EXPECT_EQ(leiste.count(QStringLiteral("Bearbeiten")), 1) << leiste.join(u',').toStdString();
    EXPECT_EQ(leiste.count(QStringLiteral("Aktionen")), 1) << leiste.join(u',').toStdString();
    const QStringList bearbeiten = user.MenuEntries(QStringLiteral("Bearbeiten"));
    for (const char *eintrag : {"Neu", "Speichern", "Kopieren", "Suchen", "Suche Seriennummer", "alle markieren",
                                "alle Markierungen aufheben", "markieren anhand Gruppenzuordnung", "Verschieben"})
        EXPECT_TRUE(bearbeiten.contains(QString::fromUtf8(eintrag))) << eintrag;
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Bearbeiten > Verschieben")),
              (QStringList{QStringLiteral("in Lieferantenverwaltung"), QStringLiteral("in Mitarbeiterverwaltung")}));
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Aktionen > Dokumente")),
              (QStringList{QStringLiteral("mit Adresse verknüpfen"), QStringLiteral("zur Adresse importieren"),
                           QStringLiteral("Dokumente aufrufen")}));
    EXPECT_TRUE(user.MenuEntries(QStringLiteral("Aktionen")).contains(QStringLiteral("Aufgaben")));

    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    ASSERT_EQ(user.GridRows().size(), 3);
    user.Answers().Answer(mrYes, QStringLiteral("Sollen jetzt bei allen sichtbaren Kunden die Markierungen gesetzt"));
    user.Answers().Answer(mrOk, QStringLiteral("3 neue Markierungen wurden gesetzt."));
    user.Menu(QStringLiteral("Bearbeiten > alle markieren"));
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from MARK where MADRESSENLFDNR is not null")).toInt(), 3);
    user.Answers().Answer(mrYes, QStringLiteral("Sollen jetzt bei allen sichtbaren Kunden die Markierungen entfernt"));
    user.Answers().Answer(mrOk, QStringLiteral("Es wurden 3 Markierungen entfernt."));
    user.Menu(QStringLiteral("Bearbeiten > alle Markierungen aufheben"));
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from MARK where MADRESSENLFDNR is not null")).toInt(), 0);

    // A company of the program's own has no calendar until Kuvara works
    // with it: the tasks say so instead of failing on the missing tables.
    user.Answers().Answer(mrOk, QStringLiteral("Diese Firma hat noch keinen Kalender"));
    user.Menu(QStringLiteral("Aktionen > Aufgaben"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_TRUE(user.Active<TfrmKunden>());
}

// The list shows its rows again when the window is opened a second time;
// the customer card lies within the user's screen, scrolling where it must,
// with its choices of price group and tax at their full height.
TEST(KundenAlsBenutzer, TheSecondOpeningShowsTheRowsAndTheCardFitsTheScreen)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    DreiKunden(user);
    for (int oeffnung = 1; oeffnung <= 2; ++oeffnung) {
        SCOPED_TRACE(oeffnung);
        user.SideBar(QStringLiteral("Kunden"));
        user.Tab(QStringLiteral("Liste"));
        if (oeffnung == 1)
            user.Tab(QStringLiteral("*"));
        EXPECT_EQ(user.GridRows().size(), 3);
        EXPECT_EQ(SeitenText(user.ActiveWindow()), u"3 Datensätze gefunden");
        user.Click(QStringLiteral("Schließen"));
    }

    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Kartei"));
    NormalUndMaximiert(user, user.ActiveWindow(), [&] {
        for (const char *seite : {"Daten", "Tessaro"}) {
            user.Tab(QString::fromUtf8(seite));
            EXPECT_EQ(UnreachableControls(user.ActiveWindow()), QStringList()) << seite;
            EXPECT_EQ(CrushedControls(user.ActiveWindow()), QStringList()) << seite;
        }
        user.Tab(QStringLiteral("Daten"));
        for (const char *feld : {"Geburtstag", "Vorlage für", "letzter Kontakt"})
            EXPECT_TRUE(user.Field(QString::fromUtf8(feld))) << feld;
        EXPECT_FALSE(ButtonsReading(user.ActiveWindow(), QStringLiteral("Neue Aufgabe")).isEmpty());
    });
}

// "$" opens the turnover overview with the customer in its navigator
// panel; stepping there shows the next customer's documents.
TEST(KundenAlsBenutzer, TheTurnoverOverviewStepsThroughTheCustomersInItsPanel)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    DreiKunden(user);
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    user.DoubleClickCell(0, QStringLiteral("Kundennr."));
    user.Click(QStringLiteral("Umsatzübersicht"));
    auto *umsatz = user.Active<TfrmKunUmsatz>();
    ASSERT_TRUE(umsatz);
    ASSERT_TRUE(umsatz->fraNavigator->isVisible());
    EXPECT_EQ(umsatz->fraNavigator->lblID->text(), u"101");
    EXPECT_EQ(umsatz->fraNavigator->lblA[0]->text(), u"Kunde 1");
    EXPECT_FALSE(ButtonsReading(umsatz, QStringLiteral("Eintrag bearbeiten")).isEmpty());
    user.Click(QStringLiteral("Nächster Datensatz"));
    EXPECT_EQ(umsatz->fraNavigator->lblID->text(), u"102");
    EXPECT_EQ(CrushedControls(umsatz->fraNavigator), QStringList());
}

namespace {

// The column lies (at least in part) inside the visible part of the grid.
bool ColumnOnScreen(TUserDriver &user, const QString &caption)
{
    auto *grid = qobject_cast<QTableView *>(MainGrid(user.ActiveWindow()));
    if (!grid)
        return false;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (grid->model()->headerData(column, Qt::Horizontal).toString() == caption) {
            const int left = grid->columnViewportPosition(column);
            return !grid->isColumnHidden(column) && left + grid->columnWidth(column) > 0 &&
                   left < grid->viewport()->width();
        }
    return false;
}

} // namespace

// The letter tab "*" on more customers than one packet: after "Ja" the
// grid shows the first customers at once; Ctrl+End shows the last customer
// without reading every one before him, and the user paging up from there
// meets every customer before him, in order, up to the first.
TEST(KundenAlsBenutzer, AListOfManyCustomersShowsItsFirstRowsAndReadsOnToTheLast)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Provider().ExecDDLSQL(QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= 1000) do begin "
        "insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (gen_id(GEN_LFDNR, 1), 'K', lpad(10000 + :i, 8), "
        "'Kunde ' || :i, 'Ulm'); i = i + 1; end end"));
    user.Answers().Answer(mrYes, QStringLiteral("Es wurden 1.000 Einträge gefunden."));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"1.000 Datensätze gefunden");
    ASSERT_FALSE(user.GridRows().isEmpty());
    EXPECT_EQ(user.Cell(0, QStringLiteral("Kundennr.")).trimmed(), u"10001");
    user.ClickCell(0, QStringLiteral("Kundennr."));
    user.Key(Qt::Key_End, Qt::ControlModifier);
    user.Wait(200);
    QList<QStringList> zeilen = user.GridRows();
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_LT(zeilen.size(), 1000);
    EXPECT_EQ(user.Cell(int(zeilen.size()) - 1, QStringLiteral("Kundennr.")).trimmed(), u"11000");
    EXPECT_EQ(user.Cell(int(zeilen.size()) - 2, QStringLiteral("Kundennr.")).trimmed(), u"10999");
    // The last customer, in the column the user was in: the numbers stay on
    // the screen, not the grid's empty last columns.
    EXPECT_TRUE(ColumnOnScreen(user, QStringLiteral("Kundennr.")));

    for (int i = 0; i < 200 && user.Cell(0, QStringLiteral("Kundennr.")).trimmed() != u"10001"; ++i)
        user.Key(Qt::Key_PageUp);
    zeilen = user.GridRows();
    ASSERT_EQ(zeilen.size(), 1000);
    const qsizetype nr = user.Columns().indexOf(QStringLiteral("Kundennr."));
    for (int row = 0; row < 1000; ++row)
        ASSERT_EQ(zeilen[row].value(nr).trimmed(), QString::number(10001 + row)) << row;
}

// A customer's serial numbers from his card's "Seriennummern": the window
// lists the number sold to him, its toolbar lies whole inside the window,
// normal and maximized, and "Ser.Nr. zu Position" shows the invoice
// position the number was sold with.
TEST(KundenAlsBenutzer, TheSerialNumbersLeadToTheirInvoicePosition)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    KundeMeier(user);
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, SERIENNRAKTIV) values (9020, "
                             "'     S-1', 'Säge', 'J')"));
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGNR, AUFTRAGART, KUNDENLFDNR, DATUM) values "
                             "(9040, 'A', 'R1', 4, 9001, current_date)"));
    user.Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ARTIKELLFDNR, BEZEICHNUNG, MENGE) values "
                             "(9041, 9040, 1, 9020, 'Säge', 1)"));
    user.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, KUNDENLFDNR, ATRPOSLFDNR, "
                             "DATUMVERKAUF) values (9030, 9020, 'SN-4711', 9001, 9041, current_date)"));
    KarteVonMeier(user);
    user.Click(QStringLiteral("Seriennummern"));
    auto *serien = user.Active<TfrmAdrSernr>();
    ASSERT_TRUE(serien);
    EXPECT_EQ(serien->windowTitle(), u"Seriennummern eines Kunden");
    EXPECT_GE(ZeileMit(user, QStringLiteral("Seriennr."), QStringLiteral("SN-4711")), 0) << user.Columns().join(u'|').toStdString();
    NormalUndMaximiert(user, serien, [&] {
        EXPECT_EQ(UnreachableControls(serien), QStringList());
        EXPECT_EQ(OverlappingButtons(serien), QStringList());
        EXPECT_EQ(CrushedControls(serien), QStringList());
    });
    user.ClickCell(ZeileMit(user, QStringLiteral("Seriennr."), QStringLiteral("SN-4711")), QStringLiteral("Seriennr."));
    user.Click(QStringLiteral("Ser.Nr. zu Position"));
    auto *position = user.Active<TfrmAtrBstSernr>();
    ASSERT_TRUE(position);
    EXPECT_GE(ZeileMit(user, QStringLiteral("Seriennr."), QStringLiteral("SN-4711")), 0)
        << user.Columns().join(u'|').toStdString();
}

// In the running program "Eintrag bearbeiten" of the turnover overview
// opens the invoice chosen in the overview in the document window.
TEST(KundenAlsBenutzer, TheTurnoverOverviewOpensTheChosenInvoice)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    KundeMeier(user);
    const QDate heute = QDate::currentDate();
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, AUFTRAGART, KUNDENLFDNR, DATUM, JAHR, MONAT, "
                             "GEBUCHT, ERLEDIGT, ENDBETRAG0NETTO, ENDBETRAG1NETTO, ENDBETRAG2NETTO, ENDBETRAG3NETTO) "
                             "values (9040, '4711', 'A', 4, 9001, date '%1', %2, %3, 'J', 'N', 0, 100, 0, 0)")
                  .arg(heute.toString(Qt::ISODate))
                  .arg(heute.year())
                  .arg(heute.month()));
    KarteVonMeier(user);
    user.Click(QStringLiteral("Umsatzübersicht"));
    auto *umsatz = user.Active<TfrmKunUmsatz>();
    ASSERT_TRUE(umsatz);
    EXPECT_EQ(user.Cell(0, QStringLiteral("Rg.Nr.")).trimmed(), u"4711");
    user.ClickCell(0, QStringLiteral("Rg.Nr."));
    user.Click(QStringLiteral("Eintrag bearbeiten"));
    ASSERT_TRUE(user.Active<TfrmAuftrag>());
    EXPECT_EQ(user.Text(QStringLiteral("Rechnung")).trimmed(), u"4711");
}
