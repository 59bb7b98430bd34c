// A company as the program's own first start makes it, met by a user: the
// number ranges are there from the start, so the first article is made
// with "Neu" without a structure change in the user's transaction; the
// tasks window, whose rows are Kuvara's calendar that such a company lacks,
// tells the user so in German and leaves nothing behind; the program's
// own question whether a table is there answers for the company open, also
// after a switch that brought its structure up to date.

#include "neuermandant.h"
#include "usersupport/userdriver.h"

#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/opendblogfrm.h"
#include "forms/znbasemdifrm.h"
#include "mainwindow/mainfrm.h"
#include "mainwindow/mandantauswahlfrm.h"
#include "model/aufgabenzuordobj.h"
#include "model/btobj_addresses.h"
#include "printing/btdrucken.h"
#include "schema/btobjmodell.h"
#include "shell/loginfrm.h"

#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the program's checks answer for the company open: the calendar's
// tables as the company has them or not, a table every company has.
void ExpectCalendar(bool present)
{
    SCOPED_TRACE(PrgData().Mandant.toStdString());
    for (const char *table : {"AUFGABENZUORD", "EVENTDETAILS"}) {
        EXPECT_EQ(MetaTableExists(QLatin1String(table)), present) << table;
        EXPECT_EQ(TabelleVorhanden(QLatin1String(table)), present) << table;
    }
    EXPECT_EQ(TAufgabenZuord::ExistsTable(), present);
    EXPECT_TRUE(MetaTableExists(QStringLiteral("ADRESSEN")));
    EXPECT_TRUE(TabelleVorhanden(QStringLiteral("ADRESSEN")));
}

// "Stammdaten > Mandant wechseln": the company clicked in the list and
// chosen, the user logs in to it again.
void SwitchTo(TUserDriver &user, const QString &mandant, bool structureUpdate)
{
    user.WhenDialog<TfrmMandantauswahl>([&user, mandant](TfrmMandantauswahl *dialog) {
        const QList<QListWidgetItem *> items = dialog->lbMandanten->findItems(mandant, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        QWidget *list = dialog->lbMandanten->viewport();
        QTest::mouseClick(list, Qt::LeftButton, {}, dialog->lbMandanten->visualItemRect(items[0]).center());
        user.Click(QStringLiteral("Auswählen"));
    });
    if (structureUpdate) {
        user.Answers().Answer(mrOk, QStringLiteral("Die Datenbankstruktur in dieser Programmversion"));
        user.Answers().Answer(mrOk, QStringLiteral("Soll die folgende Datenbank jetzt wirklich aktualisiert werden?"));
        // The steps' messages stay on screen until the user has read them.
        user.WhenDialog<TfrmOpenDBLog>([&user](TfrmOpenDBLog *) { user.Click(QStringLiteral("Weiter")); });
    }
    user.WhenDialog<TfrmLogin>([&user](TfrmLogin *) {
        user.TypeInto(QStringLiteral("Passwort"), QLatin1String(TUserDriver::Password), Qt::Key_unknown);
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Stammdaten > Mandant wechseln"));
    user.Wait(50);
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(PrgData().Mandant, mandant);
}

} // namespace

TEST(ErsteFirma, ANewArticleFromNeuOnTheCompanyOfTheFirstStart)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // Record, address and article numbers and one range per document kind.
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from RDB$GENERATORS g join RDB$PROCEDURES p on "
                                        "p.RDB$PROCEDURE_NAME = g.RDB$GENERATOR_NAME where g.RDB$GENERATOR_NAME "
                                        "starting with 'GEN_'"))
                  .toInt(),
              16);
    user.SideBar(QStringLiteral("Artikel"));
    user.Click(QStringLiteral("Neu"));
    user.TypeInto(QStringLiteral("Bezeichnung"), QStringLiteral("Kabeltrommel"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select trim(ARTIKELNR) || '/' || BEZEICHNUNG from ARTIKEL")).toString(),
              QStringLiteral("1/Kabeltrommel"));
}

TEST(ErsteFirma, TheTasksWindowSaysWhyItStaysShutWithoutTheCalendar)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (gen_id(GEN_LFDNR, 1), '10001', "
                             "'K', 'Meier Bau')"));
    const qint64 kunde = user.Value(QStringLiteral("select LFDNR from ADRESSEN where NR = '10001'")).toLongLong();
    user.SideBar(QStringLiteral("Kunden"));
    user.Answers().Answer(mrOk, QStringLiteral("Für diesen Mandanten ist der Kalender nicht eingerichtet."));
    // Opened as the address window opens it: by its class, with the address.
    const TFormClass *aufgaben = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAdrAufgaben"));
    ASSERT_TRUE(aufgaben);
    EXPECT_NO_THROW(GetMDIForm(*aufgaben, qobject_cast<TfrmZNBase *>(user.ActiveWindow()), 0, kunde, false));
    user.Wait(50);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    // No tasks window and no empty frame stays behind.
    for (QMdiSubWindow *frame : user.Main().mdiMain->subWindowList()) {
        if (!frame->isVisible())
            continue;
        const auto *form = qobject_cast<const TfrmZNBase *>(frame->widget());
        EXPECT_TRUE(form && form->isVisible() && !aufgaben->IsInstance(*form));
    }
}

// The calendar comes with Kuvara: a company the program made lacks it, one
// Kuvara has worked with has it. The program's checks answer for the company
// open, also when the switch to it first brought its structure up to date
// (which opens the database anew).
TEST(ErsteFirma, TheTableCheckAnswersForTheCompanyOpenAlsoAfterASwitchWithAStructureUpdate)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    ExpectCalendar(false);
    // The first company as a program of an earlier version left it.
    user.Exec(QStringLiteral("alter table ARTIKEL drop SHOPMETATAGS"));

    // A second company made by the program, with the same user and password.
    LegtMandantAn(user, QStringLiteral("Zweite"));
    ASSERT_EQ(PrgData().Mandant, QStringLiteral("Zweite"));
    // Each of the user's companies in a folder of its own, beside the first one's.
    EXPECT_TRUE(QFileInfo(user.DataFolder() + QStringLiteral("Zweite/Zweite.fdb")).isFile());
    EXPECT_FALSE(QFileInfo::exists(user.DataFolder() + QStringLiteral("Firma/Zweite.fdb")));
    ExpectCalendar(false);
    // Kuvara sets up its calendar in this company.
    user.Exec(QStringLiteral("create table EVENTDETAILS (LFDNR integer not null primary key, EVENTID varchar(40))"));
    user.Exec(QStringLiteral("create table AUFGABENZUORD (LFDNR integer not null primary key, AUFGABENLFDNR integer, "
                             "ZIELLFDNR integer, ZIELTYP integer, MASTER integer)"));

    SwitchTo(user, QStringLiteral("Firma"), true);
    EXPECT_TRUE(MetaFieldExists(QStringLiteral("ARTIKEL"), QStringLiteral("SHOPMETATAGS"))); // brought up to date
    ExpectCalendar(false);

    SwitchTo(user, QStringLiteral("Zweite"), false);
    ExpectCalendar(true);
}
