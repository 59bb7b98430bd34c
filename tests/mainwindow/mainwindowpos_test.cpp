// The main window's place: stored when the company closes, restored when
// it opens; maximised instead only when "DesktopRestore" says "M".

#include "mainwindowfixture.h"

#include "schema/btsetupobj.h"

#include <QEvent>
#include <functional>

using MainWindowPos = TMainWindowFixture;

namespace {

// Calls back for each event of one type that reaches the window.
class TEventRecorder : public QObject {
public:
    TEventRecorder(QObject &watched, QEvent::Type type, std::function<void()> seen)
        : FType(type), FSeen(std::move(seen))
    {
        watched.installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == FType)
            FSeen();
        return false;
    }

private:
    QEvent::Type FType;
    std::function<void()> FSeen;
};

} // namespace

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

TEST_F(MainWindowPos, ACompanySwitchLeavesAMaximisedWindowMaximisedThroughout)
{
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    ASSERT_TRUE(main.isMaximized());
    // Every state the window passes through while the company is closed and opened again.
    QList<Qt::WindowStates> states;
    TEventRecorder recorder(main, QEvent::WindowStateChange, [&] { states << main.windowState(); });
    main.Finalize();
    ASSERT_TRUE(main.Initialize(false));
    EXPECT_TRUE(main.isMaximized());
    for (const Qt::WindowStates state : std::as_const(states))
        EXPECT_TRUE(state.testFlag(Qt::WindowMaximized)) << int(state);
    main.SetSessionEnding();
    main.close();
}
