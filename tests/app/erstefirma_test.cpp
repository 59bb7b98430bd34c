// A company as the program's own first start makes it, met by a user: the
// number ranges are there from the start, so the first article is made
// with "Neu" without a structure change in the user's transaction; the
// tasks window, whose rows are Kuvara's calendar that such a company lacks,
// tells the user so in German and leaves nothing behind.

#include "usersupport/userdriver.h"

#include "base/zdmsgbox.h"
#include "forms/moduleregistry.h"
#include "forms/znbasemdifrm.h"
#include "mainwindow/mainfrm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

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
