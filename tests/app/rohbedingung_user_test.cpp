// A condition written in SQL in the customer list's free filter, typed or
// pasted by a user on a company of the program's first start: it filters
// within the list and reads nothing else. One that closes brackets it did
// not open (it reached around the list's own condition and showed
// suppliers and staff), one that reads the users' or the settings' table or
// a table of the server, and one longer than anyone types are refused in
// German, and the list opens without them; a condition that only reads the
// list's rows filters them.

#include "sqlbedingung.h"
#include "usersupport/userdriver.h"

#include "base/zdstr.h"
#include "forms/znfilterfrm.h"
#include "forms/znsqleditor.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The customer Meier, the supplier Holzwerk and the staff member Weber.
void RohAdressen(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9001, 'K', '     101', 'Meier')"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9002, 'L', '     201', 'Holzwerk')"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9003, 'M', '     301', 'Weber')"));
}

// The names the customer list shows.
QStringList RohNamen(TUserDriver &user)
{
    QStringList namen;
    const QStringList spalten = user.Columns(QStringLiteral("Name"));
    const int name = int(spalten.indexOf(QStringLiteral("Name")));
    for (const QStringList &zeile : user.GridRows(QStringLiteral("Name")))
        namen << zeile.value(name);
    namen.sort();
    return namen;
}

} // namespace

TEST(RohbedingungAlsBenutzer, AConditionInSQLFiltersWithinTheListAndReadsNothingElse)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    RohAdressen(user);
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    ASSERT_EQ(RohNamen(user), QStringList{QStringLiteral("Meier")});

    QString lang = QStringLiteral("K.NAME = 'Meier'");
    while (lang.size() <= 2000)
        lang += QStringLiteral(" or K.NAME = 'Meier'");
    const struct {
        const char *Fall;
        QString Bedingung;
        bool Einfuegen;   // pasted, else typed key by key
        QString Meldung;  // a part of the refusal; empty: it runs
        QStringList Namen; // what the list shows then
    } faelle[] = {
        {"stray brackets", QStringLiteral("1=1)) or ((1=1"), false,
         QStringLiteral("denn sie schließt eine Klammer, die sie nicht geöffnet hat."), {QStringLiteral("Meier")}},
        {"users' passwords", QStringLiteral("exists (select 1 from BENUTZER where PASSWORT starting with 'p')"), true,
         QStringLiteral("denn sie nennt \"BENUTZER\"."), {QStringLiteral("Meier")}},
        {"settings", QStringLiteral("K.NAME in (select WERT from setup)"), false, QStringLiteral("denn sie nennt \"SETUP\"."),
         {QStringLiteral("Meier")}},
        {"the server's tables", QStringLiteral("exists (select 1 from sec$users where sec$user_name starting with 'S')"),
         true, QStringLiteral("denn sie nennt \"SEC$USERS\"."), {QStringLiteral("Meier")}},
        {"the server's monitoring", QStringLiteral("exists (select 1 from MON$ATTACHMENTS)"), true,
         QStringLiteral("denn sie nennt \"MON$ATTACHMENTS\"."), {QStringLiteral("Meier")}},
        {"longer than typed", lang, true,
         QStringLiteral("denn sie ist %1 Zeichen lang; erlaubt sind höchstens 2.000 Zeichen.").arg(FormatInt(lang.size())),
         {QStringLiteral("Meier")}},
        {"reads the list's rows", QStringLiteral("K.NAME starting with 'Mei' or K.NAME = 'Holzwerk'"), false, QString(),
         {QStringLiteral("Meier")}},
        {"no row", QStringLiteral("K.NAME = 'Holzwerk'"), false, QString(), {}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        user.WhenDialog<TfrmZNFilter>([&](TfrmZNFilter *filter) {
            // The condition before goes (Enter on the question keeps it; it
            // deleted it); the new one takes its place.
            if (filter->tvFilter->topLevelItemCount() > 0) {
                const QString frage = QStringLiteral("Sollen wirklich alle Einträge gelöscht werden?");
                user.Answers().AnswerDefault(frage);
                user.Click(QStringLiteral("Alle löschen"));
                EXPECT_GT(filter->tvFilter->topLevelItemCount(), 0);
                user.Answers().Answer(mrYes, frage);
                user.Click(QStringLiteral("Alle löschen"));
            }
            // A refused condition's filter was switched off.
            NeueSqlBedingung(user, filter);
            if (f.Einfuegen) {
                QGuiApplication::clipboard()->setText(f.Bedingung);
                user.Key(Qt::Key_V, Qt::ControlModifier);
            } else {
                user.Type(f.Bedingung);
            }
            if (!f.Meldung.isEmpty())
                user.Answers().Answer(mrOk, f.Meldung);
            user.Click(QStringLiteral("OK"));
        });
        user.Click(QStringLiteral("Filter"));
        EXPECT_EQ(user.DialogsExpected(), 0);
        ASSERT_EQ(user.Answers().Remaining(), 0);
        if (!f.Meldung.isEmpty()) {
            const QString meldung = user.Answers().Asked().last().Text;
            EXPECT_TRUE(meldung.contains(QStringLiteral("Die Filterbedingung in SQL wird nicht ausgeführt")))
                << meldung.toStdString();
        }
        EXPECT_EQ(RohNamen(user), f.Namen);
    }
}

// The user who met one refusal writes the next condition in the same
// window without looking at "Filter aktiv": each one is refused in words,
// and a condition that may run filters the list again.
TEST(RohbedingungAlsBenutzer, EachRefusedConditionInTurnIsSaid)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    RohAdressen(user);
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9004, 'K', '     102', 'Abel')"));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    const struct {
        const char *Fall;
        QString Bedingung;
        QString Meldung; // empty: it runs
        QStringList Namen;
    } faelle[] = {
        {"users", QStringLiteral("exists (select 1 from BENUTZER)"), QStringLiteral("\"BENUTZER\""),
         {QStringLiteral("Abel"), QStringLiteral("Meier")}},
        {"server's tables", QStringLiteral("exists (select 1 from RDB$RELATIONS)"), QStringLiteral("\"RDB$RELATIONS\""),
         {QStringLiteral("Abel"), QStringLiteral("Meier")}},
        {"monitoring", QStringLiteral("exists (select 1 from MON$ATTACHMENTS)"), QStringLiteral("\"MON$ATTACHMENTS\""),
         {QStringLiteral("Abel"), QStringLiteral("Meier")}},
        {"users of the server", QStringLiteral("exists (select 1 from SEC$USERS)"), QStringLiteral("\"SEC$USERS\""),
         {QStringLiteral("Abel"), QStringLiteral("Meier")}},
        {"one that may run", QStringLiteral("K.NAME = 'Abel'"), QString(), {QStringLiteral("Abel")}},
    };
    bool erste = true;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        const qsizetype gefragt = user.Answers().Asked().size();
        user.WhenDialog<TfrmZNFilter>([&](TfrmZNFilter *filter) {
            if (erste) {
                user.Click(QStringLiteral("SQL"));
            } else {
                // The condition written before, picked in the tree.
                QTreeWidgetItem *bedingung = filter->tvFilter->topLevelItem(0);
                ASSERT_NE(bedingung, nullptr);
                QTest::mouseClick(filter->tvFilter->viewport(), Qt::LeftButton, {},
                                  filter->tvFilter->visualItemRect(bedingung).center());
                user.Wait();
            }
            QTest::mouseClick(filter->synedtSQL->viewport(), Qt::LeftButton);
            user.Key(Qt::Key_A, Qt::ControlModifier);
            user.Type(f.Bedingung);
            if (!f.Meldung.isEmpty())
                user.Answers().Answer(mrOk, f.Meldung);
            user.Click(QStringLiteral("OK"));
        });
        user.Click(QStringLiteral("Filter"));
        erste = false;
        EXPECT_EQ(user.DialogsExpected(), 0);
        ASSERT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(user.Answers().Asked().size(), gefragt + (f.Meldung.isEmpty() ? 0 : 1));
        if (!f.Meldung.isEmpty()) {
            EXPECT_TRUE(user.Answers().Asked().last().Text.contains(f.Meldung));
        }
        EXPECT_EQ(RohNamen(user), f.Namen);
    }
}
