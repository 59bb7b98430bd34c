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

// The document list's filter panel.
void UnveraendertBelegfilter(TUserDriver &user)
{
    user.SideBar(QStringLiteral("Aufträge"));
    ASSERT_TRUE(user.Active<TfrmAuftrag>());
    user.Tab(QStringLiteral("Liste"));
}

} // namespace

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
