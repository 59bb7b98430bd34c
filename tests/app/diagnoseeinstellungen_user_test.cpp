// The diagnosis settings (Ctrl+Alt+Shift+D, in no menu) show their title
// whole beside the frame's buttons and all four tabs without scroll arrows.

#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include "forms/vavorarorsettingsfrm.h"

#include <gtest/gtest.h>

TEST(Diagnoseeinstellungen, TheTitleAndTheTabsShowWhole)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    QStringList cut;
    user.WhenDialog<TfrmVavorarorSettings>([&](TfrmVavorarorSettings *window) {
        cut << ClippedTitles(window) << TabsNeedingScrollArrows(window) << CrushedControls(window);
        user.Click(QStringLiteral("Schliessen"));
    });
    user.Key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(cut, QStringList());
}
