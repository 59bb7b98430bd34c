// What a user pastes or types arrives as it was, on a company of the
// program's own first start: a paste into a saved customer's fields (Ctrl+V,
// Shift+Insert, the context menu) is what is stored, as is a first letter
// beyond Latin-1; the options refuse letters the database cannot hold,
// naming each field, and save nothing; the document list's date boxes read
// two-digit years as the birthday does and refuse a day that does not
// exist; a date or a number that cannot be stored is said at its field by
// a plain German message; the article text that Tab reaches after the
// description was copied into it is typed over, not typed before.

#include "optionenseite.h"
#include "usersupport/userdriver.h"

#include "articles/artikelfrm.h"
#include "documents/auftrag.h"
#include "forms/zndbedits.h"
#include "forms/znfilterfrm.h"
#include "forms/znsqleditor.h"
#include "options/einstellungenfrm.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Customer 101 "Meier" (LFDNR 9001) with a second name, street, salutation and note.
void UnveraendertKunde(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, NAME2, STRASSE, ORT, BRIEFANREDE, "
                             "BEMERKUNG) values (9001, 'K', '     101', 'Meier', 'alt', 'Altweg 1', 'Ulm', 'Sehr "
                             "geehrte Damen und Herren', 'alt')"));
}

// Meier's card, picked from the customer list by a double click.
void UnveraendertMeiersKarte(TUserDriver &user)
{
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(0, QStringLiteral("Name"));
    user.Tab(QStringLiteral("Kartei"));
    ASSERT_EQ(user.Text(QStringLiteral("Name")), u"Meier");
    // Maximised, as a user works with a card: every field in view.
    auto *rahmen = qobject_cast<QMdiSubWindow *>(user.ActiveWindow()->parentWidget());
    ASSERT_TRUE(rahmen);
    rahmen->showMaximized();
    user.Wait();
}

enum TEinfuegen { StrgV, UmschaltEinfg, Kontextmenue };

// A right click into the field, as the desktop delivers it (the window
// turns it into the context menu), then the menu's entry.
void UnveraendertKontextmenue(TUserDriver &user, QWidget *feld, const QString &eintrag)
{
    QWidget *ziel = feld;
    if (auto *scroll = qobject_cast<QAbstractScrollArea *>(feld))
        ziel = scroll->viewport();
    QWindow *fenster = ziel->window()->windowHandle();
    ASSERT_TRUE(fenster);
    const QPoint punkt = fenster->mapFromGlobal(ziel->mapToGlobal(ziel->rect().center()));
    QTest::mouseClick(fenster, Qt::RightButton, Qt::NoModifier, punkt);
    user.Wait();
    ASSERT_TRUE(qobject_cast<QMenu *>(QApplication::activePopupWidget())) << "kein Kontextmenü";
    user.Choose(eintrag);
}

// The field's whole text selected by keys, then the clipboard's text pasted over it.
void UnveraendertEinfuegen(TUserDriver &user, const QString &feld, TEinfuegen weg, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    user.ClickInto(feld);
    user.Key(Qt::Key_A, Qt::ControlModifier);
    switch (weg) {
    case StrgV:
        user.Key(Qt::Key_V, Qt::ControlModifier);
        break;
    case UmschaltEinfg:
        user.Key(Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Kontextmenue:
        UnveraendertKontextmenue(user, user.Field(feld), QStringLiteral("Einfügen"));
        break;
    }
}

// The value of a column of Meier's row.
QString UnveraendertGespeichert(TUserDriver &user, const QString &spalte)
{
    return user.Value(QStringLiteral("select %1 from ADRESSEN where LFDNR=9001").arg(spalte)).toString();
}

// A click held as a hand holds it: pressed, the program runs on, released.
void UnveraendertLangsamerKlick(TUserDriver &user, QWidget *knopf)
{
    QWindow *fenster = knopf->window()->windowHandle();
    ASSERT_TRUE(fenster);
    const QPoint punkt = fenster->mapFromGlobal(knopf->mapToGlobal(knopf->rect().center()));
    QTest::mousePress(fenster, Qt::LeftButton, Qt::NoModifier, punkt);
    user.Wait(150);
    QTest::mouseRelease(fenster, Qt::LeftButton, Qt::NoModifier, punkt);
    user.Wait(150);
}

// The document list's filter panel.
void UnveraendertBelegfilter(TUserDriver &user)
{
    user.SideBar(QStringLiteral("Aufträge"));
    ASSERT_TRUE(user.Active<TfrmAuftrag>());
    user.Tab(QStringLiteral("Liste"));
}

} // namespace

// Each of Meier's fields takes a paste as the first change after saving:
// the pasted text is shown and stored, whichever way it was pasted; so is
// a first typed letter beyond Latin-1.
TEST(EingabeUnveraendert, APasteIntoASavedCustomerIsStored)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    UnveraendertKunde(user);
    UnveraendertMeiersKarte(user);
    const struct {
        const char *Feld;
        const char *Spalte;
        TEinfuegen Weg;
        const char *Text;
    } faelle[] = {
        {"Name 2", "NAME2", StrgV, "Bäckerei & Söhne"},
        {"Straße", "STRASSE", UmschaltEinfg, "Hauptstraße 5"},
        {"Bemerkung", "BEMERKUNG", StrgV, "zahlt pünktlich"},
        {"Bemerkung", "BEMERKUNG", Kontextmenue, "zahlt bar"},
        {"Name 2", "NAME2", Kontextmenue, "Meier & Co."},
        {"Briefanrede", "BRIEFANREDE", UmschaltEinfg, "Sehr geehrter Herr Meier"},
    };
    for (const auto &f : faelle) {
        const QString feld = QString::fromUtf8(f.Feld), text = QString::fromUtf8(f.Text);
        SCOPED_TRACE(f.Feld + std::string(" ") + f.Text);
        UnveraendertEinfuegen(user, feld, f.Weg, text);
        EXPECT_EQ(user.Text(feld), text);
        user.Click(QStringLiteral("Speichern"));
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(UnveraendertGespeichert(user, QLatin1String(f.Spalte)), text);
        EXPECT_EQ(user.Text(feld), text);
    }

    // "€" typed first into the saved row.
    user.ClickInto(QStringLiteral("Straße"));
    user.Key(Qt::Key_A, Qt::ControlModifier);
    user.Type(QStringLiteral("€-Weg 1"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(UnveraendertGespeichert(user, QStringLiteral("STRASSE")), u"€-Weg 1");
}

// "Ωmega Дмитриев GmbH" and "Łódź" on the page "Firma": OK names each field
// with the letters the database cannot hold, the options stay open and
// nothing is saved, not even the street typed beside them; once the letters
// are changed, OK saves.
TEST(EingabeUnveraendert, TheOptionsRefuseLettersTheDatabaseCannotHold)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const auto wert = [&user](const char *schluessel) {
        return user
            .Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'SYS' and SCHLUESSEL = '%1'")
                       .arg(QLatin1String(schluessel)))
            .toString();
    };
    const QString strasseVorher = wert("FirmaStrasse");
    bool offen = false;
    QString strasseAbgelehnt;
    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *dialog) {
        OptionenSeite(user, QStringLiteral("Firma"));
        user.TypeInto(QStringLiteral("Firmenname"), QStringLiteral("Ωmega Дмитриев GmbH"));
        user.TypeInto(QStringLiteral("Straße"), QStringLiteral("Piotrkowska 1"));
        user.TypeInto(QStringLiteral("Ort"), QStringLiteral("Łódź"));
        user.Answers().Answer(mrOk, QStringLiteral("kann die Datenbank nicht speichern"));
        user.Click(QStringLiteral("OK"));
        offen = dialog->isVisible();
        strasseAbgelehnt = wert("FirmaStrasse");
        user.TypeInto(QStringLiteral("Firmenname"), QStringLiteral("Omega Dmitriev GmbH"));
        user.TypeInto(QStringLiteral("Ort"), QStringLiteral("Lodz"));
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    ASSERT_EQ(user.Answers().Remaining(), 0);
    EXPECT_TRUE(offen);
    QString meldung;
    for (const TAskedQuestion &gefragt : user.Answers().Asked())
        if (gefragt.Text.contains(QStringLiteral("kann die Datenbank nicht speichern")))
            meldung = gefragt.Text;
    EXPECT_TRUE(meldung.contains(QStringLiteral("Firmenname: Ω, Д, м, и, т, р, е, в"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Ort: Ł, ź"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Es wurde nichts gespeichert."))) << meldung.toStdString();
    EXPECT_EQ(strasseAbgelehnt, strasseVorher);
    EXPECT_EQ(wert("FirmaName"), u"Omega Dmitriev GmbH");
    EXPECT_EQ(wert("FirmaOrt"), u"Lodz");
    EXPECT_EQ(wert("FirmaStrasse"), u"Piotrkowska 1");
}

// Dates typed into the document list's four-digit boxes and left by Tab:
// a two-digit year lies within fifty years of today, as in "Geburtstag";
// a day that does not exist is refused at the box, which keeps its date.
TEST(EingabeUnveraendert, TheDocumentListsDateBoxesReadTheDateTyped)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    UnveraendertBelegfilter(user);
    const int jahr = QDate::currentDate().year();
    const QString heuer = QString::number(jahr % 100).rightJustified(2, u'0');
    const QString vor = QString::number((jahr - 40) % 100).rightJustified(2, u'0');
    const struct {
        const char *Feld;
        QString Getippt;
        QString Gezeigt; // empty: refused, the box keeps what it showed
    } faelle[] = {
        {"Datum vom", QStringLiteral("01.03.") + vor, QStringLiteral("01.03.%1").arg(jahr - 40)},
        {"Datum vom", QStringLiteral("1.3.") + vor, QStringLiteral("01.03.%1").arg(jahr - 40)},
        {"Datum vom", QStringLiteral("16.12.") + heuer, QStringLiteral("16.12.%1").arg(jahr)},
        {"Datum vom", QStringLiteral("31.02.") + heuer, QString()},
        {"Datum vom", QStringLiteral("16.12.2026"), QStringLiteral("16.12.2026")},
        {"Geändert vom", QStringLiteral("31.02.") + heuer, QString()},
        {"Geändert vom", QStringLiteral("5.6.") + vor, QStringLiteral("05.06.%1").arg(jahr - 40)},
    };
    for (const auto &f : faelle) {
        const QString feld = QString::fromUtf8(f.Feld);
        SCOPED_TRACE(f.Feld + std::string(" ") + f.Getippt.toStdString());
        const QString vorher = user.Text(feld);
        if (f.Gezeigt.isEmpty())
            user.Answers().Answer(mrOk, QStringLiteral("\"%1\" im Feld \"%2\" ist kein gültiges Datum.").arg(f.Getippt, feld));
        user.TypeInto(feld, f.Getippt);
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(user.Text(feld), f.Gezeigt.isEmpty() ? vorher : f.Gezeigt);
    }
    // The box "bis" beside it reads the same way.
    user.TypeInto(QStringLiteral("bis"), QStringLiteral("1.3.") + vor);
    EXPECT_EQ(user.Text(QStringLiteral("bis")), QStringLiteral("01.03.%1").arg(jahr - 40));
}

// "31.02.80" in Meier's "Geburtstag" and "1x2,5" in "Rabattgruppe 1 %":
// each is said at its field when the field is left, by a plain message that
// names the field (no error report); nothing is stored until it is mended.
TEST(EingabeUnveraendert, AValueTheFieldCannotHoldIsSaidAtTheField)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    UnveraendertKunde(user);
    UnveraendertMeiersKarte(user);
    const struct {
        const char *Tab; // the page of the card; empty: the first
        const char *Feld;
        const char *Getippt;
        const char *Meldung;
        const char *Richtig;
        const char *Spalte;
        const char *Gespeichert;
    } faelle[] = {
        {"", "Geburtstag", "31.02.80", "\"31.02.80\" im Feld \"Geburtstag\" ist kein gültiges Datum.", "28.02.80",
         "cast(GEBURTSTAG as date)", "1980-02-28"},
        {"Sonstiges", "Rabattgruppe 1 %", "1x2,5", "\"1x2,5\" im Feld \"Rabattgruppe 1 %\" ist keine gültige Zahl.",
         "12,5", "cast(cast(RABATTGR1 as numeric(9,2)) as varchar(12))", "12.50"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Feld);
        const QString feld = QString::fromUtf8(f.Feld);
        if (*f.Tab)
            user.Tab(QString::fromUtf8(f.Tab));
        const QString vorher = UnveraendertGespeichert(user, QString::fromUtf8(f.Spalte));
        user.Answers().Answer(mrOk, QString::fromUtf8(f.Meldung));
        user.TypeInto(feld, QString::fromUtf8(f.Getippt));
        ASSERT_EQ(user.Answers().Remaining(), 0);
        const TAskedQuestion &gefragt = user.Answers().Asked().last();
        EXPECT_EQ(gefragt.Text, QString::fromUtf8(f.Meldung));
        EXPECT_NE(gefragt.Caption, u"Fehlerreport");
        EXPECT_EQ(QApplication::focusWidget(), user.Field(feld));
        EXPECT_EQ(user.Text(feld), QString::fromUtf8(f.Getippt));
        EXPECT_EQ(UnveraendertGespeichert(user, QString::fromUtf8(f.Spalte)), vorher);

        user.TypeInto(feld, QString::fromUtf8(f.Richtig));
        user.Click(QStringLiteral("Speichern"));
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(UnveraendertGespeichert(user, QString::fromUtf8(f.Spalte)), QString::fromUtf8(f.Gespeichert));
    }

    // "1x" left for "Speichern", which takes the focus as it is pressed: the
    // message comes once, and the field keeps the focus.
    user.ClickInto(QStringLiteral("Rabattgruppe 2 %"));
    user.Type(QStringLiteral("1x"));
    const QList<QWidget *> speichern = ButtonsReading(user.ActiveWindow(), QStringLiteral("Speichern"));
    ASSERT_FALSE(speichern.isEmpty());
    user.Answers().Answer(mrOk, QStringLiteral("\"1x\" im Feld \"Rabattgruppe 2 %\" ist keine gültige Zahl."));
    UnveraendertLangsamerKlick(user, speichern.first());
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(QApplication::focusWidget(), user.Field(QStringLiteral("Rabattgruppe 2 %")));
}

// A new article's description left by Tab is copied into its empty text;
// what the user types there next takes the copy's place.
TEST(EingabeUnveraendert, TheArticleTextReachedByTabIsTypedOver)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (9001, '    1002', 'Akku')"));
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(0, QStringLiteral("Artikelnr."));
    auto *artikel = user.Active<TfrmArtikel>();
    ASSERT_TRUE(artikel);
    user.TypeInto(QStringLiteral("Bezeichnung"), QStringLiteral("Akku Set"));
    ASSERT_TRUE(artikel->memText->hasFocus());
    EXPECT_EQ(artikel->memText->toPlainText(), u"Akku Set");
    user.Type(QStringLiteral("Akku mit Ladegeraet"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select BEZEICHNUNG || '|' || TEXT from ARTIKEL where LFDNR=9001")).toString(),
              u"Akku Set|Akku mit Ladegeraet");
}

// A free filter in SQL on the document list whose quote is left open: the
// list says, in German, why the condition does not run and opens without
// it; neither the object, nor the statement, nor the server's parser
// message are shown.
TEST(EingabeUnveraendert, AnOpenQuoteInTheListsFilterIsRefusedInGerman)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    UnveraendertBelegfilter(user);
    user.WhenDialog<TfrmZNFilter>([&user](TfrmZNFilter *filter) {
        user.Click(QStringLiteral("Neu"));
        user.Click(QStringLiteral("SQL"));
        QTest::mouseClick(filter->synedtSQL->viewport(), Qt::LeftButton);
        user.Wait();
        user.Type(QStringLiteral("NAME = 'Meier"));
        user.Click(QStringLiteral("OK"));
    });
    user.Answers().Answer(mrOk, QStringLiteral("nicht abgeschlossen"));
    user.Click(QStringLiteral("Filter"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    ASSERT_EQ(user.Answers().Remaining(), 0);
    const QString meldung = user.Answers().Asked().last().Text;
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Beim öffnen ist ein Fehler aufgetreten."))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Die Filterbedingung in SQL wird nicht ausgeführt"))) << meldung.toStdString();
    for (const char *fremd : {"select", "Objekt:", "GetCount", "Unexpected", "EZNReadOnlySelect"})
        EXPECT_FALSE(meldung.contains(QLatin1String(fremd), Qt::CaseInsensitive)) << meldung.toStdString();
}
