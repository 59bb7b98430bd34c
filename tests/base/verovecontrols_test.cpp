// The control helpers: cursor stack, modified flag, read-only switching.

#include "base/diagnosissink.h"
#include "base/verovecontrols.h"
#include "base/zdcheckbox.h"
#include "base/zdmsgboxscript.h"
#include "base/zdspeedbutton.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

TEST(VEROveControls, FiftyTwoPushesAndPopsIgnoreTheLastPushAndLogTheLastPop)
{
    QStringList log;
    const TDiagnosisSink previous =
        SetDiagnosisSink([&](const QString &tag, const QString &text) { log << tag + u':' + text; });
    // Even i pushes BusyCursor and odd i WaitCursor, so the refused push, i = 51, would show as
    // WaitCursor if it were taken.
    for (int i = 0; i < 52; ++i)
        SCPush(i % 2 ? Qt::WaitCursor : Qt::BusyCursor);
    EXPECT_EQ(SCDepth(), 51);
    EXPECT_EQ(ScreenCursor(), Qt::BusyCursor); // the 51st push (index 50) is the last taken
    // One pop for each push that was taken; after these the override cursor is gone altogether.
    for (int i = 0; i < 51; ++i)
        SCPop();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(ScreenCursor(), Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // One pop too many leaves the cursor alone and only writes a log entry.
    SCPop();
    EXPECT_EQ(log, QStringList({"System:SCPop: Stack zu klein"}));
    EXPECT_EQ(ScreenCursor(), Qt::ArrowCursor);
    SetDiagnosisSink(previous);
}

TEST(VEROveControls, IsModifiedAnswersTrueOnceAndReportsOtherClasses)
{
    QLineEdit edit;
    edit.show();
    // Typed keys set the edit's modified flag, which setText() would clear. IsModified() resets
    // the flag as it reads it, so a caller must keep the answer.
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    EXPECT_TRUE(IsModified(&edit));
    EXPECT_FALSE(IsModified(&edit));
    TScriptedAnswerer answers;
    // A class that is not supported is reported in a message box and answered with false.
    answers.Answer(mrOk, QStringLiteral("IsModified: Klasse QSlider wird nicht unterstützt!"));
    QSlider slider;
    EXPECT_FALSE(IsModified(&slider));
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST(VEROveControls, ReadOnlyToControlsActsByClassAndGoesOnAfterAnUnknownOne)
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *slider = new QSlider(&window);
    slider->setObjectName(QStringLiteral("sldMenge"));
    auto *box = new TzdCheckBox(&window);
    auto *button = new TzdSpeedButton(&window);
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("ReadOnlyToControls: QSlider.sldMenge wird nicht unterstützt."));
    // The slider stands before the box and the button, so their state shows whether the loop went
    // on after the message.
    ReadOnlyToControls({edit, slider, box, button}, true, QStringLiteral("Gesperrt"));
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(box->isEnabled()); // the control after the unknown one too
    // The button stays enabled even when read-only is switched on; it only takes the hint text.
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), "Gesperrt");
    // Switching back with an empty text also clears the tool tip set before.
    ReadOnlyToControls({edit, box}, false, QString());
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(edit->toolTip().isEmpty());
}

TEST(VEROveControls, ThemeButtonsChangesOnlyTheTwoDesignedHeights)
{
    QPushButton small, tall, other;
    small.setGeometry(0, 10, 20, 15);
    other.setGeometry(0, 10, 20, 17);
    ThemeButtons({&small, &other});
    // The height grows from 15 to 21 and the top moves up by half the difference, (21 - 15) / 2 =
    // 3, from 10 to 7, so the button keeps its centre line. A height of 17 is left as it is.
    EXPECT_EQ(small.geometry(), QRect(0, 7, 20, 21));
    EXPECT_EQ(other.geometry(), QRect(0, 10, 20, 17));
}
