// The questions of the "Extras" menus of the address and article windows
// that change data: a user who presses Enter on them out of habit keeps his
// data.

#include "articles/artinventuraddartikelfrm.h"
#include "articles/artinventurfrm.h"
#include "usersupport/userdriver.h"

#include <gtest/gtest.h>

namespace {

struct TExtrasFrage {
    const char *Fenster;     // the side bar's entry
    const char *Menue;       // the menu path
    const char *Frage;       // the first question; "Nein" on it ends the command
    const char *Unveraendert; // counts 1 while the data the command would change is as it was
};

} // namespace

// Enter on each question answers "Nein": turnover, purchase prices and the
// article's kind stay.
TEST(ExtrasAlsBenutzer, EnterOnAQuestionThatChangesEveryRecordKeepsTheData)
{
    const TExtrasFrage faelle[] = {
        {"Kunden", "Extras > Umsatzfelder leeren",
         "Soll jetzt bei allen Kunden das Umsatzfeld geleert werden",
         "select count(*) from ADRESSEN where NAME = 'Meier' and UMSATZ = 123.45"},
        {"Lieferanten", "Extras > Umsatzfelder leeren",
         "Soll jetzt bei allen Lieferanten das Umsatzfeld geleert werden",
         "select count(*) from ADRESSEN where NAME = 'Huber' and UMSATZ = 678.9"},
        {"Artikel", "Extras > Umsatzfelder leeren",
         "Soll jetzt bei allen angezeigten Artikeln das Umsatzfeld geleert werden",
         "select count(*) from ARTIKEL where ARTIKELNR = 'SCHRAUBE' and UMSATZ = 55.5"},
        {"Artikel", "Extras > EK nach Ø-EK schreiben",
         "Es wird nun für alle Artikel mit leerem EK-Ø der EK-Preis eingetragen.",
         "select count(*) from ARTIKEL where ARTIKELNR = 'SCHRAUBE' and EKMITTEL is null"},
        {"Artikel", "Extras > Seriennummern", "Soll die Seriennummern-Verwaltung bei diesem Artikel aktiviert werden?",
         "select count(*) from ARTIKEL where ARTIKELNR = 'SCHRAUBE' and coalesce(SERIENNRAKTIV, 'N') = 'N'"},
    };
    for (const TExtrasFrage &fall : faelle) {
        SCOPED_TRACE(fall.Menue);
        SCOPED_TRACE(fall.Fenster);
        TUserDriver user;
        ASSERT_TRUE(user.Started());
        user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, UMSATZ) values (9001, 'K', '     101', "
                                 "'Meier', 123.45)"));
        user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, UMSATZ) values (9002, 'L', '     201', "
                                 "'Huber', 678.9)"));
        user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, EKPREIS, UMSATZ) values (9003, "
                                 "'SCHRAUBE', 'Schraube', 2.5, 55.5)"));
        user.Exec(QStringLiteral("update ARTIKEL set EKMITTEL = NULL where LFDNR = 9003"));
        user.SideBar(QString::fromUtf8(fall.Fenster));
        if (qstrcmp(fall.Fenster, "Artikel") == 0) {
            user.Tab(QStringLiteral("Liste"));
            user.TypeInto(QStringLiteral("Artikelnr."), QStringLiteral("SCHRAUBE"), Qt::Key_Return);
            user.DoubleClickCell(0, QStringLiteral("Artikelnr."));
        }
        user.Answers().AnswerDefault(QString::fromUtf8(fall.Frage));
        user.Menu(QString::fromUtf8(fall.Menue));
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(user.Value(QString::fromUtf8(fall.Unveraendert)).toInt(), 1);
    }
}

// "Preiskalkulation" asks before it recalculates every listed article: Enter
// on that question leaves the purchase prices as they were.
TEST(ExtrasAlsBenutzer, EnterOnThePriceRecalculationQuestionKeepsThePrices)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, EKPREIS) values (9003, 'SCHRAUBE', "
                             "'Schraube', 10)"));
    user.SideBar(QStringLiteral("Artikel"));
    user.Menu(QStringLiteral("Extras > Preiskalkulation"));
    user.TypeInto(QStringLiteral("Änderung in %"), QStringLiteral("10"));
    user.Click(QStringLiteral("alle Artikel"));
    user.Answers().AnswerDefault(QStringLiteral("Sollen jetzt wirklich ALLE Artikelpreise neu kalkuliert werden?"));
    user.Click(QStringLiteral("Starten"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ARTIKEL where ARTIKELNR = 'SCHRAUBE' and EKPREIS = 10"))
                  .toInt(),
              1);
}

// The inventory window reached by "Extras > Inventur" asks before it books
// every listed count and before it deletes the booked ones: Enter on either
// question leaves the counts as they were.
TEST(ExtrasAlsBenutzer, EnterOnTheInventoryQuestionsKeepsTheCounts)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, LAGERLFDNR) select "
                             "9003, 'SCHRAUBE', 'Schraube', 'J', min(LFDNR) from LAGER"));
    user.SideBar(QStringLiteral("Artikel"));
    user.Menu(QStringLiteral("Extras > Inventur"));
    user.Click(QStringLiteral("Weiter"));
    user.Answers().Answer(mrOk, QStringLiteral("Es wurden 1 Artikel übernommen."));
    user.Click(QStringLiteral("Ausführen"));
    if (user.Active<TfrmArtInventurAddArtikel>())
        user.Click(QStringLiteral("Schließen"));
    ASSERT_TRUE(user.Active<TfrmArtInventur>());
    ASSERT_EQ(user.Value(QStringLiteral("select count(*) from INVENTUR where coalesce(GEBUCHT, 'N') = 'N'")).toInt(), 1);
    // Counted, so that "Ja" would book it.
    user.Exec(QStringLiteral("update INVENTUR set ZAEHLDATUM = STICHTAG, BESTANDINVENTUR = 3"));

    user.Answers().AnswerDefault(QStringLiteral("Sollen jetzt alle aufgelisteten Inventurbuchungen verbucht werden?"));
    user.Click(QStringLiteral("alle buchen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from INVENTUR where coalesce(GEBUCHT, 'N') = 'N'")).toInt(), 1);

    user.Exec(QStringLiteral("update INVENTUR set GEBUCHT = 'J'"));
    user.Answers().AnswerDefault(QStringLiteral("Erledigte Inventurbuchungen wirklich löschen?"));
    user.Click(QStringLiteral("Erledigte Inventurbuchungen entfernen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from INVENTUR")).toInt(), 1);
}
