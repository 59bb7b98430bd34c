// The main window's place: stored when the company closes, restored when
// it opens; maximised instead only when "DesktopRestore" says "M".

#include "mainwindowfixture.h"

#include "schema/btsetupobj.h"

using MainWindowPos = TMainWindowFixture;

TEST_F(MainWindowPos, TheStoredPlaceComesBackUnlessTheDesktopSaysMaximised)
{
    const QRect place(40, 50, 700, 520);
    {
        TfrmMain main(Hooks());
        ASSERT_TRUE(main.Start({}));
        EXPECT_TRUE(main.isMaximized()); // the default "M"
        UserSetup().WriteString(QStringLiteral("DesktopRestore"), QStringLiteral("N"));
        main.showNormal();
        main.setGeometry(place);
        main.SetSessionEnding();
        main.close();
    }
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    EXPECT_FALSE(main.isMaximized());
    EXPECT_EQ(main.geometry().size(), place.size());
    EXPECT_EQ(main.geometry().topLeft(), place.topLeft());
}
