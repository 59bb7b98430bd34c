// The navigator's layout and its work without a data source; the rules over
// a real table object are tested with the database layer.

#include "base/zdxputils.h"
#include "controls/zddbnavigator.h"
#include "controls/zdhintwindow.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

TEST(ZdDBNavigator, TenButtonsFilling245PixelsGet24AndFiveOfThemOneMore)
{
    QWidget window;
    TzdDBNavigator navigator(&window);
    // An aligned navigator keeps the size it is given, so the buttons have to fill it.
    SetControlAlign(&navigator, alTop);
    // A width of 0 lets the buttons share the width: 245 / 10 is 24 with 5 left over, and five
    // buttons take one extra pixel each.
    navigator.SetButtonWidth(0);
    navigator.SetSize(245, 25);
    int wider = 0;
    int x = 0;
    for (int i = 0; i < 10; ++i) {
        TzdNavButton *button = navigator.Button(TzdNavigateBtn(i));
        // Each button starts where the one before ended, so the row has neither gaps nor overlaps.
        EXPECT_EQ(button->x(), x) << i;
        EXPECT_TRUE(button->width() == 24 || button->width() == 25) << i;
        wider += button->width() == 25 ? 1 : 0;
        x += button->width();
    }
    EXPECT_EQ(wider, 5);
    EXPECT_EQ(x, 245);

    // Not aligned: the navigator shrinks to its buttons.
    TzdDBNavigator loose(&window);
    loose.SetVisibleButtons(NavButton(nbFirst) | NavButton(nbPrior) | NavButton(nbNext) | NavButton(nbLast)
                            | NavButton(nbRefresh));
    loose.SetSize(120, 21);
    // Five visible buttons of 24 pixels make 120.
    EXPECT_EQ(loose.width(), 120);
    EXPECT_GT(loose.Button(nbInsert)->x(), 120); // invisible buttons lie outside
}

TEST(ZdDBNavigator, UnboundEnablesItsButtonsAndOnlyReportsClicks)
{
    TzdDBNavigator navigator;
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(navigator.Button(TzdNavigateBtn(i))->isEnabled()) << i; // no data source
    // Delete is left out of the mask before the unbound mode is switched on, so it stays disabled
    // while the other nine become enabled.
    navigator.SetEnabledButtons(AllNavigateButtons & ~NavButton(nbDelete));
    navigator.SetDataSourceUnbound(true);
    QList<TzdNavigateBtn> clicked;
    navigator.OnNavBtnClick = [&](QObject *, TzdNavigateBtn button, bool &) { clicked << button; };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(navigator.Button(TzdNavigateBtn(i))->isEnabled(), i != nbDelete) << i;
    navigator.show();
    QTest::mouseClick(navigator.Button(nbNext), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(navigator.Button(nbPost), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Both clicks arrive in order, and no data source is needed for them to be reported.
    EXPECT_EQ(clicked, QList<TzdNavigateBtn>({nbNext, nbPost}));
    // Disabling the navigator disables its buttons as well, whatever the mask says.
    navigator.setEnabled(false);
    EXPECT_FALSE(navigator.Button(nbNext)->isEnabled());
}

TEST(ZdDBNavigator, HintsStoreOnlyOverrides)
{
    TzdDBNavigator navigator;
    // Texts equal to the defaults are not stored, so passing the default list leaves nothing
    // behind.
    navigator.SetHints(NavigatorDefaultHints());
    EXPECT_TRUE(navigator.Hints().isEmpty());
    // An empty entry keeps the default hint of its button, and the list may be shorter than the
    // ten buttons.
    navigator.SetHints({QString(), QStringLiteral("Zurück")});
    EXPECT_EQ(navigator.Button(nbPrior)->toolTip(), "Zurück");
    EXPECT_EQ(navigator.Button(nbFirst)->toolTip(), "Erster Datensatz");
}

TEST(ZdHintWindow, TheGradientFollowsTheColourScheme)
{
    struct TCase {
        TzdWindowsScheme Scheme;
        bool Active;
        TColor End;
    };
    for (const TCase c : {TCase{wsNone, false, clInfoBk}, TCase{wsLunaBlue, true, clInfoBk},
                          TCase{wsAeroBlue, true, TColor(15787492)}}) {
        // The scheme is set before the hint is built, and each case gets a new hint.
        TzdVisualStyleScope scheme(c.Scheme);
        TzdThemedHintWindow hint;
        // Luna has the gradient switched on although its end colour is the same as in the classic
        // style, so both values are checked.
        EXPECT_EQ(hint.Gradient().Active(), c.Active) << c.Scheme;
        EXPECT_EQ(hint.Gradient().EndColor(), c.End) << c.Scheme;
    }
    TzdHintWindow plain;
    EXPECT_TRUE(plain.Gradient().Active());
    EXPECT_EQ(plain.Gradient().BeginColor(), clWhite);
}

TEST(ZdHintWindow, ABalloonShowsTheErrorIconAndTheProgramTitleAndASecondReplacesIt)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Tessaro"));
    QWidget window;
    QWidget password(&window);
    window.show();
    // The number picks the icon: 16 is the error icon and 48 the warning, while 0 and unknown
    // values such as 7 show none. The title comes from the display name of the application.
    ShowBalloonHint(&password, QStringLiteral("Anmeldung fehlgeschlagen"), 16, 5000);
    TzdBalloonHint *balloon = SharedBalloonHint();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->Icon(), ikError);
    EXPECT_EQ(balloon->Header(), "Tessaro");
    ShowBalloonHint(&window, QStringLiteral("Zweite"), 0, 0);
    EXPECT_EQ(SharedBalloonHint(), balloon); // one shared balloon
    // The same object takes over the new message, icon and control, so nothing of the first hint
    // may remain.
    EXPECT_EQ(balloon->Message(), "Zweite");
    EXPECT_EQ(balloon->Icon(), ikNone);
    EXPECT_EQ(balloon->Control(), &window);
    // Without a control there is nothing to point at: the call hides the open balloon and shows no
    // new one.
    ShowBalloonHint(nullptr, QStringLiteral("nichts"), 16, 0);
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_EQ(IntToIconKind(48), ikWarning);
    EXPECT_EQ(IntToIconKind(7), ikNone);
}
