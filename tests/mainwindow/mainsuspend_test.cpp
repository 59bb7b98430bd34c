// The main window across a suspend: the database is closed before and
// opened again after, the company's objects stay usable.

#include "mainwindowfixture.h"

#include "schema/btsetupobj.h"
#include "schema/dmbtkv.h"

using MainSuspend = TMainWindowFixture;

TEST_F(MainSuspend, TheDatabaseClosesBeforeTheSleepAndOpensAgainAfter)
{
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    ASSERT_TRUE(main.PrepareForSuspend());
    EXPECT_FALSE(main.Module().ndpMain.Get_Connected());
    EXPECT_TRUE(main.Initialised()); // the company stays open for the user
    main.ResumeFromSuspend();
    EXPECT_TRUE(main.Module().ndpMain.Get_Connected());
    // The store made before the sleep writes through the new connection.
    UserSetup().WriteString(QStringLiteral("Schlaf"), QStringLiteral("nachher"));
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("Schlaf"), QString()), "nachher");
    SCOPED_TRACE("a resume without a suspend before keeps the connection");
    main.ResumeFromSuspend();
    EXPECT_TRUE(main.Module().ndpMain.Get_Connected());
}

TEST_F(MainSuspend, BeforeACompanyIsOpenNothingIsTouched)
{
    TfrmMain main(Hooks());
    EXPECT_TRUE(main.PrepareForSuspend());
    main.ResumeFromSuspend();
    EXPECT_FALSE(main.Module().ndpMain.Get_Connected());
}
