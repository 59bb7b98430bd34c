// The control helpers: cursor stack, modified flag, read-only switching,
// document windows, the front window, help and the labels' quick-jump list.

#include "base/diagnosissink.h"
#include "base/zdmsgboxscript.h"
#include "controls/verovecontrols.h"
#include "controls/zdcheckbox.h"
#include "controls/zdhelpcontext.h"
#include "controls/zdlabel.h"
#include "controls/zdspeedbutton.h"
#include "controls/znformlistbox.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(VEROveControls, FiftyTwoPushesAndPopsIgnoreTheLastPushAndLogTheLastPop)
{
    QStringList log;
    // The sink holds references to the local log, so the previous one has to be put back before
    // the test ends.
    const TDiagnosisSink previous =
        SetDiagnosisSink([&](const QString &tag, const QString &text) { log << tag + u':' + text; });
    // Even indexes push the busy cursor and odd ones the wait cursor. The 52nd push (index 51)
    // would show the wait cursor, so a busy cursor afterwards proves that it was dropped.
    for (int i = 0; i < 52; ++i)
        SCPush(i % 2 ? Qt::WaitCursor : Qt::BusyCursor);
    EXPECT_EQ(SCDepth(), 51);
    EXPECT_EQ(ScreenCursor(), Qt::BusyCursor); // the 51st push (index 50) is the last taken
    // As many pops as pushes were taken: they empty the stack without a message and remove Qt's
    // override cursor. The next pop finds nothing, is logged and leaves the arrow.
    for (int i = 0; i < 51; ++i)
        SCPop();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(ScreenCursor(), Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    SCPop();
    EXPECT_EQ(log, QStringList({"System:SCPop: Stack zu klein"}));
    EXPECT_EQ(ScreenCursor(), Qt::ArrowCursor);
    SetDiagnosisSink(previous);
}

TEST(VEROveControls, IsModifiedAnswersTrueOnceAndReportsOtherClasses)
{
    QLineEdit edit;
    edit.show();
    // Typed keys set the modified flag of a QLineEdit, while a setText() would clear it.
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    EXPECT_TRUE(IsModified(&edit));
    EXPECT_FALSE(IsModified(&edit));
    TScriptedAnswerer answers;
    // The expected message has to be scripted before the call that shows it. Remaining() at 0 then
    // proves that it really appeared.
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
    // The slider stands second on purpose: the box and the button behind it show that the loop
    // goes on after the message. The speed button is not disabled, it only takes the hint as its
    // tool tip.
    ReadOnlyToControls({edit, slider, box, button}, true, QStringLiteral("Gesperrt"));
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(box->isEnabled()); // the control after the unknown one too
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), "Gesperrt");
    // Switching back with an empty hint also clears the tool tip. The slider is left out, so no
    // further message has to be scripted.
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
    // The height grows from 15 to 21 and the top moves up by half of the difference, 10 - 6 / 2 =
    // 7, so the button keeps its middle. A height of 17 is left alone.
    EXPECT_EQ(small.geometry(), QRect(0, 7, 20, 21));
    EXPECT_EQ(other.geometry(), QRect(0, 10, 20, 17));
}

TEST(VEROveControls, OnlyAMaximisedDocumentWindowCounts)
{
    QMdiArea area;
    area.resize(400, 300);
    QMdiSubWindow *first = area.addSubWindow(new QWidget);
    area.addSubWindow(new QWidget);
    area.show();
    first->showNormal();
    // The function takes no argument, so it has to find the document windows by itself.
    EXPECT_FALSE(ExistsMaximizedMDIChild());
    first->showMaximized();
    EXPECT_TRUE(ExistsMaximizedMDIChild());
}

TEST(VEROveControls, ShowApplicationBringsTheMainWindowToTheFront)
{
    QMainWindow main;
    main.show();
    QWidget other;
    other.show();
    other.activateWindow();
    // The other window must really be active first, or the main window could be in front without
    // ShowApplication() having done anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ShowApplication();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
}

TEST(VEROveControls, ShowHelpAsksTheHandlerForTheContents)
{
    QList<int> shown;
    const THelpHandler previous = SetHelpHandler([&](int context) { shown << context; });
    ShowHelp();
    // Put back before the check, because the handler refers to the local list. A call without a
    // topic arrives as context 0.
    SetHelpHandler(previous);
    EXPECT_EQ(shown, QList<int>({0}));
}

namespace {

// A form with labels for the quick-jump list: two listed, the others not.
struct TLabelForm {
    // Window comes first because the fields are created as its children; it also deletes them.
    QWidget Window;
    QLineEdit *Name = new QLineEdit(&Window);
    QLineEdit *City = new QLineEdit(&Window);
    QLineEdit *Locked = new QLineEdit(&Window);
    TLabelForm()
    {
        auto *vbox = new QVBoxLayout(&Window);
        // Adds a label and, below it, the field it leads to. A field given a second time, as City
        // is, moves to its new place in the layout.
        auto add = [&](const QString &caption, QWidget *focus) {
            auto *label = new TzdLabel(&Window);
            label->SetCaption(caption);
            label->SetFocusControl(focus);
            vbox->addWidget(label);
            if (focus)
                vbox->addWidget(focus);
            return label;
        };
        // Ort is added before Name, but the test expects Name first, so the list does not follow
        // the order of creation. The captions appear there without their "&".
        add(QStringLiteral("&Ort"), City);
        add(QStringLiteral("&Name"), Name);
        add(QStringLiteral("Na&me"), City); // the same caption again
        add(QStringLiteral("Kein Feld"), nullptr);
        Locked->setReadOnly(true);
        add(QStringLiteral("Gesperrt"), Locked);
        auto *buddy = new QLabel(QStringLiteral("&Unsichtbar"), &Window);
        buddy->setBuddy(Name);
        // Hidden explicitly before the window is shown, so it stays hidden when the window shows
        // its children, and the list has to leave it out.
        buddy->hide();
        Window.show();
        Window.activateWindow();
    }
};

// Runs once the list is open: its geometry, then the keys.
void WhenListOpens(const std::function<void(QDialog &, TZNFormListBox &)> &act)
{
    // ShowLabelListe() does not return while its list is open, so the callback has to be queued
    // before that call and runs inside the dialog's own event loop. The function object is
    // captured by value because this helper has returned by then.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *box = dialog->findChild<TZNFormListBox *>();
        ASSERT_NE(box, nullptr);
        act(*dialog, *box);
    });
}

} // namespace

TEST(VEROveControls, TheLabelListJumpsToTheChosenLabelsField)
{
    TLabelForm form;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.Window));
    // The field with the focus decides where the list opens: its top left corner is expected at
    // the lower left corner of this field.
    form.Name->setFocus();
    QStringList shown;
    QRect placed;
    WhenListOpens([&](QDialog &dialog, TZNFormListBox &box) {
        for (int i = 0; i < box.count(); ++i)
            shown << box.item(i)->text();
        placed = dialog.geometry();
        // The first row is the current one when the list opens, so one step down reaches "Ort" and
        // Return moves the focus to City.
        QTest::keyClick(&box, Qt::Key_Down);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    ShowLabelListe();
    EXPECT_EQ(shown, QStringList({"Name", "Ort"}));
    EXPECT_EQ(placed.topLeft(), form.Name->mapToGlobal(QPoint(0, form.Name->height())));
    EXPECT_EQ(placed.width(), 100);
    EXPECT_EQ(form.Window.focusWidget(), form.City);

    // Esc closes the list and leaves the focus where it was.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.Window));
    // The focus is on City already, so the last check would also hold if no list had appeared;
    // this flag rules that out.
    bool opened = false;
    WhenListOpens([&](QDialog &, TZNFormListBox &box) {
        opened = true;
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    ShowLabelListe();
    EXPECT_TRUE(opened);
    EXPECT_EQ(form.Window.focusWidget(), form.City);
}

TEST(VEROveControls, TheLabelListShowsNothingWithoutFieldsToJumpTo)
{
    QWidget window;
    auto *label = new TzdLabel(&window);
    // The label has a caption but no field, so it yields no entry.
    label->SetCaption(QStringLiteral("Info"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(LabelListeEntries(&window).isEmpty());
    ShowLabelListe(); // would block the test if it opened a list
}
