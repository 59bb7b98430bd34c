// Focus, password character, frame colours, utility windows, wait cursor,
// sounds and the two window helpers.

#include "common/testsupport.h"

#include "base/zdregistry.h"
#include "base/zdutilwindow.h"
#include "base/zdvclutils.h"
#include "base/zdxputils.h"
#include "controls/formhelpers.h"
#include "controls/zdctrlhelpers.h"
#include "controls/zdsound.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

TEST(FocusToCtrl, MovesTheFocusOnlyToControlsThatCanTakeIt)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *first = new QLineEdit;
    auto *second = new QLineEdit;
    auto *hidden = new QLineEdit;
    auto *disabled = new QLineEdit;
    for (QLineEdit *edit : {first, second, hidden, disabled})
        layout->addWidget(edit);
    // Hidden explicitly, so showing the form later doesn't show this field with the others.
    hidden->hide();
    disabled->setEnabled(false);

    FocusToCtrl(second); // the form is not shown yet: remembered for later
    form.show();
    form.activateWindow();
    // Qt reports a focus widget only for an active window, so the remembered focus can't be
    // checked earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), second);

    FocusToCtrl(first);
    EXPECT_EQ(QApplication::focusWidget(), first);
    // None of these three can take the focus. Each call must leave it where it was and not clear
    // it, and a null pointer is accepted.
    FocusToCtrl(hidden);
    FocusToCtrl(disabled);
    FocusToCtrl(nullptr);
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST(FrameColours, FollowTheSchemeOnlyWhenAsked)
{
    struct Case {
        TzdWindowsScheme scheme;
        TColor focus;
        TColor flat;
    };
    // The focus and flat colours when the scheme is asked for. Blue and silver share their colours
    // in both families, and without a visual style both fall back to the button shadow.
    const Case cases[] = {
        {wsNone, clBtnShadow, clBtnShadow},
        {wsLunaBlue, RGB(127, 157, 185), RGB(146, 155, 156)},
        {wsLunaSilver, RGB(127, 157, 185), RGB(146, 155, 156)},
        {wsAeroBlue, RGB(61, 123, 173), RGB(153, 180, 209)},
        {wsAeroSilver, RGB(61, 123, 173), RGB(153, 180, 209)},
    };
    for (const Case &c : cases) {
        TzdVisualStyleScope scope{c.scheme};
        EXPECT_EQ(CL_FOCUSFRAMES(true), c.focus) << int(c.scheme);
        EXPECT_EQ(CL_FLATFORMFRAMES(true), c.flat) << int(c.scheme);
        // With false the scheme plays no part: the button shadow comes back in each case.
        EXPECT_EQ(CL_FOCUSFRAMES(false), clBtnShadow);
        EXPECT_EQ(CL_FLATFORMFRAMES(false), clBtnShadow);
    }
}

TEST(PasswordChar, FollowsTheVisualStyle)
{
    // The bullet belongs to the themed styles, so this check relies on the run starting with one;
    // the classic style below gives the asterisk.
    EXPECT_EQ(C_PASSWORDCHAR(), QChar(0x2022));
    TzdVisualStyleScope classic{wsNone};
    EXPECT_EQ(C_PASSWORDCHAR(), QLatin1Char('*'));
}

TEST(UtilWindow, MessagesReachTheHandler)
{
    QList<TMessage> received;
    // The handler writes to a local list, so the window must be released before the list goes out
    // of scope.
    TzdUtilWindow *window = AllocateHWndEx([&received](TMessage &message) {
        received.append(message);
        message.Result = 42;
    });
    EXPECT_EQ(window->ClassName(), QStringLiteral("TPUtilWindowEx"));
    // SendMessage calls the handler at once and returns the Result it set. The negative LParam
    // must arrive with its sign.
    EXPECT_EQ(SendMessage(window, WM_USER + 1, 7, -3), 42);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].Msg, WM_USER + 1);
    EXPECT_EQ(received[0].WParam, 7u);
    EXPECT_EQ(received[0].LParam, -3);

    EXPECT_TRUE(PostMessage(window, WM_USER + 2));
    // A posted message waits in the queue, so the list still has one entry until the posted events
    // are sent.
    EXPECT_EQ(received.size(), 1);
    QCoreApplication::sendPostedEvents(window);
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[1].Msg, WM_USER + 2);

    // Timer 5 fires every millisecond and arrives as WM_TIMER, with its number in WParam.
    // QTRY_VERIFY keeps the event loop running, which the timer needs.
    window->SetTimer(5, 1);
    QTRY_VERIFY(received.size() > 2);
    EXPECT_EQ(received.last().Msg, WM_TIMER);
    EXPECT_EQ(received.last().WParam, 5u);
    window->KillTimer(5);
    DeallocateHWndEx(window);

    TzdUtilWindow *silent = AllocateHWndEx(nullptr, QStringLiteral("TBalloonWindow"));
    EXPECT_EQ(silent->ClassName(), QStringLiteral("TBalloonWindow"));
    // Without a handler nothing sets a result, so the sender gets 0.
    EXPECT_EQ(SendMessage(silent, WM_USER), 0);
    DeallocateHWndEx(silent);
    EXPECT_FALSE(PostMessage(nullptr, WM_USER));
}

TEST(WaitCursor, NestsAndRestoresAtTheLastLevel)
{
    // The cursor stack belongs to the whole application; a cursor left over from elsewhere would
    // spoil the checks below.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    StartWait();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    StartWait(Qt::BusyCursor); // only counts
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(WaitLevel(), 2);
    // The level falls from 2 to 1, so the wait cursor stays until the outer call is closed as
    // well.
    StopWait();
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    StopWait();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    StopWait(); // nothing open: nothing happens
    // The extra StopWait must not take the level below 0, or the next StartWait would not show the
    // cursor.
    EXPECT_EQ(WaitLevel(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Runs the sound functions against a registry file in a temporary directory and with callbacks in
// place of the player, so the tests neither read the user's sound scheme nor make a noise.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetRegistryFile(HKEY_CURRENT_USER, dir->filePath(QStringLiteral("user.ini")));
        SetSoundOutput({[this](const QString &file) {
                            played.append(file);
                            return playerWorks;
                        },
                        [this](TzdBeepKind kind) {
                            beeps.append(kind);
                            return true;
                        }});
    }
    void TearDown() override
    {
        // Both settings are global. The callbacks point to this fixture and the registry file lies
        // in its directory, so both are given up before the members are destroyed.
        SetSoundOutput({});
        SetRegistryFile(HKEY_CURRENT_USER, QString());
    }
    // The event name already holds the application part, so ".Default\SystemHand" ends up under
    // Apps\.Default\SystemHand\.Current. The key is created if it doesn't exist.
    void SetSound(const QString &event, const QString &file)
    {
        TzdRegistry registry;
        ASSERT_TRUE(registry.OpenKey(QStringLiteral("\\AppEvents\\Schemes\\Apps\\") + event + QStringLiteral("\\.Current"), true));
        registry.WriteString(QString(), file);
    }

    std::unique_ptr<QTemporaryDir> dir = MakeTestDir();
    QStringList played;
    QList<TzdBeepKind> beeps;
    // What the fake player returns; false plays the part of a file that can't be played.
    bool playerWorks = true;
};

TEST_F(SoundTest, EventNamesOfTheKinds)
{
    // Kinds run from 0 to 24, and each name joins an application and an event. Numbers on either
    // side give an empty name.
    EXPECT_EQ(SoundEventName(0), QStringLiteral(".Default\\.Default"));
    EXPECT_EQ(SoundEventName(18), QStringLiteral(".Default\\SystemHand"));
    EXPECT_EQ(SoundEventName(24), QStringLiteral("Explorer\\Navigating"));
    EXPECT_EQ(SoundEventName(25), QString());
    EXPECT_EQ(SoundEventName(-1), QString());
}

TEST_F(SoundTest, PlaysTheSchemeFileOrBeeps)
{
    qputenv("TESSARO_SOUNDS", "/klang");
    // The environment variable in the stored path is expanded on reading, which gives
    // /klang/fehler.wav.
    SetSound(QStringLiteral(".Default\\SystemHand"), QStringLiteral("%TESSARO_SOUNDS%/fehler.wav"));
    EXPECT_EQ(GetSoundFile(skSystemHand), QStringLiteral("/klang/fehler.wav"));
    // An event without an entry and a kind out of range both give an empty file name instead of an
    // error.
    EXPECT_EQ(GetSoundFile(skSystemQuestion), QString());
    EXPECT_EQ(GetSoundFile(99), QString());

    // The file was played, so no beep follows although one is allowed.
    EXPECT_TRUE(PlaySound(skSystemHand, true));
    EXPECT_EQ(played, QStringList{QStringLiteral("/klang/fehler.wav")});
    EXPECT_TRUE(beeps.isEmpty());

    EXPECT_FALSE(PlaySound(skSystemQuestion, false)); // silent, no beep asked
    EXPECT_TRUE(PlaySound(skSystemQuestion, true));
    EXPECT_TRUE(PlaySound(skSystemAsterisk, true));
    EXPECT_TRUE(PlaySound(skSystemExclamation, true));
    EXPECT_TRUE(PlaySound(skDefault, true));
    EXPECT_TRUE(PlaySound(99, true));
    // Question, asterisk and exclamation have beeps of their own; the default kind and an unknown
    // number such as 99 share the plain one.
    EXPECT_EQ(beeps, (QList<TzdBeepKind>{bkQuestion, bkInformation, bkWarning, bkPlain, bkPlain}));

    playerWorks = false; // a file that cannot be played counts as silence
    beeps.clear();
    EXPECT_TRUE(PlaySound(skSystemHand, true));
    EXPECT_EQ(beeps, QList<TzdBeepKind>{bkError});
    // With the player failing and no beep allowed nothing is heard, and the result says so.
    EXPECT_FALSE(PlaySound(skSystemHand, false));
    qunsetenv("TESSARO_SOUNDS");
}

TEST(WindowHelpers, RecenterAndBringToFront)
{
    QWidget form;
    form.resize(201, 101);
    RecenterForm(&form);
    const QRect screen = form.screen()->geometry();
    // The odd size shows the rounding: 201 / 2 = 100 and 101 / 2 = 50 are taken from the middle of
    // the screen.
    EXPECT_EQ(form.pos(), QPoint(screen.left() + screen.width() / 2 - 100, screen.top() + screen.height() / 2 - 50));
    RecenterForm(nullptr);

    // The form has not been shown yet; bringing it to the front also makes it visible, and below
    // it restores a minimized one.
    EXPECT_TRUE(BringFormToFront(&form));
    EXPECT_TRUE(form.isVisible());
    form.showMinimized();
    EXPECT_TRUE(BringFormToFront(&form));
    EXPECT_FALSE(form.isMinimized());
    EXPECT_FALSE(BringFormToFront(nullptr));
}

TEST(FrameColours, ImportToolAsksOnlyForTheThemeState)
{
    // A global switch: it must be turned off again at the end, or the colours in other tests would
    // change.
    SetImportToolColours(true);
    {
        TzdVisualStyleScope aero{wsAeroBlue};
        // With the switch on, Aero gets the colours that the Luna schemes have otherwise, because
        // only themed or not themed is asked.
        EXPECT_EQ(CL_FOCUSFRAMES(true), RGB(127, 157, 185));
        EXPECT_EQ(CL_FLATFORMFRAMES(true), RGB(146, 155, 156));
        EXPECT_EQ(CL_FOCUSFRAMES(false), clBtnShadow);
    }
    {
        TzdVisualStyleScope classic{wsNone};
        // Without a theme the focus frame takes the highlight colour, where the normal rule gives
        // the button shadow. The flat frame is the same under both rules.
        EXPECT_EQ(CL_FOCUSFRAMES(true), clHighlight);
        EXPECT_EQ(CL_FLATFORMFRAMES(true), clBtnShadow);
    }
    SetImportToolColours(false);
}
