// The form designer as a user opens it on a 1280x800 screen: "Einstellungen
// > Druckformulare", the first form, "Ändern", "Layout bearbeiten". The
// designer fits the workspace with its "Speichern" and "Schließen" whole, as
// every window does.

#include "options/einstellungenfrm.h"
#include "printing/lldesigner.h"
#include "printwindows/druckenbearbeitenfrm.h"
#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include <gtest/gtest.h>

TEST(FormularDesignerFenster, OpensInsideTheScreenWithItsButtonsWhole)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    bool gesehen = false;
    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
        user.ClickCell(0, QStringLiteral("Bezeichnung"));
        user.Click(QStringLiteral("Ändern"));
        user.Click(QStringLiteral("Abbruch"));
    });
    user.WhenDialog<TfrmDruckenBearbeiten>([&](TfrmDruckenBearbeiten *) {
        user.Click(QStringLiteral("Layout bearbeiten"));
        user.Click(QStringLiteral("Abbruch"));
    });
    user.WhenDialog<TLLDesignerWindow>([&](TLLDesignerWindow *designer) {
        gesehen = true;
        EXPECT_EQ(FrameBeyondWorkspace(designer), QStringList());
        EXPECT_EQ(UnreachableControls(designer), QStringList());
        EXPECT_EQ(CrushedControls(designer), QStringList());
        user.Click(QStringLiteral("Schließen"));
    });
    user.Menu(QStringLiteral("Einstellungen > Druckformulare"));
    user.Wait();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(user.DialogsExpected(), 0);
}
