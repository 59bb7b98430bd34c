// The title window: up while the company opens and gone five timer ticks
// later, never with "NoSplash"; the about form's tick box is the opposite
// of "NoSplash".

#include "mainwindowfixture.h"

#include "mainwindow/splashfrm.h"

#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

using Splash = TMainWindowFixture;

namespace {

// Whether the title window is gone within five seconds.
bool TitleWindowGoes(const TfrmMain &main)
{
    QElapsedTimer waited;
    waited.start();
    while (main.Splash() && waited.elapsed() < 5000)
        QTest::qWait(50);
    return main.Splash() == nullptr;
}

} // namespace

TEST_F(Splash, ShownWhileTheCompanyOpensAndGoneFiveTicksLater)
{
    TMainHooks hooks = Hooks();
    int made = 0;
    hooks.CreateSplash = [&made](QWidget *owner) -> QWidget * {
        ++made;
        return TfrmSplash::CreateSplash(owner);
    };
    {
        TfrmMain main(hooks);
        ASSERT_TRUE(main.Start({}));
        ASSERT_NE(main.Splash(), nullptr);
        QTest::qWait(4 * MainTimerInterval);
        EXPECT_NE(main.Splash(), nullptr);
        EXPECT_TRUE(TitleWindowGoes(main));
        main.SetSessionEnding();
        main.close();
    }
    EXPECT_EQ(made, 1);
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    TfrmMain main(hooks);
    ASSERT_TRUE(main.Start({}));
    EXPECT_EQ(main.Splash(), nullptr);
    EXPECT_EQ(made, 1);
}

// A question that comes up while the title window is the active one (the
// reminders at the start) has it as parent: the title window waits for the
// question instead of taking it along when its five ticks are over.
TEST_F(Splash, AQuestionOverTheTitleWindowOutlivesItsTicks)
{
    TMainHooks hooks = Hooks();
    hooks.CreateSplash = [](QWidget *owner) -> QWidget * { return TfrmSplash::CreateSplash(owner); };
    TfrmMain main(hooks);
    ASSERT_TRUE(main.Start({}));
    ASSERT_NE(main.Splash(), nullptr);
    {
        QDialog frage(main.Splash());
        QTimer::singleShot(10 * MainTimerInterval, &frage, &QDialog::accept);
        EXPECT_EQ(frage.exec(), QDialog::Accepted);
        EXPECT_NE(main.Splash(), nullptr);
    }
    EXPECT_TRUE(TitleWindowGoes(main));
    main.SetSessionEnding();
    main.close();
}

TEST(SplashAbout, VersionLineAndTheTickBoxOfTheStart)
{
    FreePrgData();
    TPrgData &prg = PrgData();
    prg.UseBT85();
    prg.ReleaseDatum = QDateTime(QDate(2007, 3, 22), QTime(0, 0));
    TfrmSplash about(TfrmSplash::TKind::About);
    EXPECT_EQ(about.windowTitle(), "Information über Brelvik Tessaro");
    EXPECT_TRUE(about.lblVersion->text().startsWith(QStringLiteral("Version 8.5 (Standard) vom ")));
    EXPECT_TRUE(SplashPeriod().endsWith(QStringLiteral(" - 2007 ")));
    EXPECT_TRUE(about.cbxShowOnStart->isChecked());
    about.cbxShowOnStart->setChecked(false);
    EXPECT_TRUE(prg.NoSplash);
    TfrmSplash start(TfrmSplash::TKind::Start);
    EXPECT_EQ(start.cbxShowOnStart, nullptr);
    FreePrgData();
}
