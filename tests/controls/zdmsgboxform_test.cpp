/*
 * Checks the message box window, from its button sets, keys and layout to the blocking calls that
 * return an answer. Most tests create a box with ShownBox, which does not block, press keys on it
 * and read Answer() or the positions of its child widgets. The calls MsgBox and MessageDlg do
 * block, so OnModalWindow queues the user's steps before them. Child widgets are found by object
 * name, so renaming one in the form breaks these tests. Handlers for help and sound are replaced
 * for a moment and put back within the same test.
 */
#include "base/zdmsgbox.h"
#include "base/zdmsgboxtext.h"
#include "base/zdxputils.h"
#include "controls/zdctrlhelpers.h"
#include "controls/zdhelpcontext.h"
#include "controls/zdmsgboxform.h"
#include "controls/zdmsgboxsound.h"
#include "controls/zdmsgboxwindowpresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Shows the box without a modal loop, so the caller can send keys and inspect the result in plain
// sequence. The position -1, -1 leaves the box centred and the final 0 means no help topic. The
// caller owns the box, which closes and goes away with the pointer.
std::unique_ptr<TfrmMsgBox> ShownBox(TMsgBoxFlags flags, const QString &text = QStringLiteral("Text"),
                                     const QString &headline = QString())
{
    auto box = std::unique_ptr<TfrmMsgBox>(
        TfrmMsgBox::CreateMsgBox(nullptr, headline, text, QStringLiteral("Tessaro"), flags, -1, -1, 0));
    box->show();
    box->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(box.get()));
    return box;
}

// text() returns the caption with its & marks, so the comparison covers the underlined letters
// too. A box without buttons gives an empty string.
QString Captions(const TfrmMsgBox &box)
{
    QStringList captions;
    for (QAbstractButton *b : box.Buttons())
        captions << b->text();
    return captions.join(u' ');
}

// The controls in the order Tab visits them, starting at the focused one.
QStringList TabChain()
{
    QStringList names;
    QWidget *start = QApplication::focusWidget();
    if (!start)
        return names;
    QWidget *w = start;
    // The test has to come after the first step, since w equals start at the beginning. The loop
    // ends when the focus is back at the start; the limit of 10 names stops it if the chain does
    // not return there, for example when Tab leads into a ring without the start.
    do {
        names << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
    } while (w && w != start && names.size() < 10);
    return names;
}

// Answers a modal window like a user once it shows; closes it after a while
// when the steps did not, so a failing test cannot hang.
void OnModalWindow(std::function<void(QWidget *)> steps)
{
    // Must be queued before the blocking call: the timer fires in the modal loop that call starts,
    // when the window is already active as the modal one.
    QTimer::singleShot(0, qApp, [steps] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            ADD_FAILURE() << "no modal window";
            return;
        }
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        steps(w);
        // Null as soon as the window is destroyed, so the timer skips windows that were answered
        // in time.
        QPointer<QWidget> guard(w);
        QTimer::singleShot(3000, qApp, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "modal window still open";
                // The cast is unchecked, so the modal window answered here has to be a QDialog.
                static_cast<QDialog *>(guard.data())->done(0);
            }
        });
    });
}

} // namespace

TEST(MsgBoxWindow, ButtonSetsInCreationOrder)
{
    struct Case { TMsgBoxFlags flags; const char *captions; };
    // The low four bits choose the button set and 0x4000 adds Hilfe. A single OK or Abbrechen
    // carries no underlined letter, not even when Hilfe stands next to the OK; 0xF means no
    // buttons of the set, which leaves Hilfe alone in 0x400F.
    const Case cases[] = {
        {0x0, "OK"},
        {0x1, "&OK &Abbrechen"},
        {0x2, "&Abbrechen &Wiederholen &Ignorieren"},
        {0x3, "&Ja &Nein &Abbrechen"},
        {0x4, "&Ja &Nein"},
        {0x5, "&Wiederholen &Abbrechen"},
        {0x6, "&Ja A&lle Ja &Nein &Abbrechen"},
        {0x7, "&Ja &Nein &Alle Nein &Abbrechen"},
        {0x8, "Abbrechen"},
        {0x4001, "&OK &Abbrechen &Hilfe"},
        {0x4000, "OK &Hilfe"},
        {0x400F, "&Hilfe"},
        {0xF, ""},
    };
    for (const Case &c : cases) {
        auto box = ShownBox(c.flags);
        EXPECT_EQ(Captions(*box), QString::fromUtf8(c.captions)) << std::hex << c.flags;
        // Starts over for every box; each button must lie further right than the one before, so
        // creation order is also the order on screen.
        int left = -1;
        for (QAbstractButton *b : box->Buttons()) {
            EXPECT_EQ(b->size(), QSize(75, 22));
            EXPECT_GT(b->x(), left) << "left to right";
            EXPECT_LE(b->geometry().right(), box->width());
            left = b->x();
        }
    }
}

TEST(MsgBoxWindow, EnterAndEscapePressTheMarkedButtons)
{
    struct Case { TMsgBoxFlags flags; Qt::Key key; int result; };
    // Escape does not simply mean Abbrechen: the set 0x2 has such a button, yet Escape answers
    // mrIgnore, and the lone Abbrechen of 0x8 answers mrOk. In 0x134 the 0x4 gives Ja and Nein,
    // 0x30 the picture, and 0x100 moves the default to the second button, so Enter answers mrNo.
    const Case cases[] = {
        {0x4, Qt::Key_Escape, mrNo},      {0x4, Qt::Key_Return, mrYes},
        {0x134, Qt::Key_Return, mrNo},    // Nein focused
        {0x103, Qt::Key_Enter, mrNo},     {0x3, Qt::Key_Escape, mrCancel},
        {0x2, Qt::Key_Escape, mrIgnore},  {0x8, Qt::Key_Return, mrOk},
        {0x8, Qt::Key_Escape, mrOk},      {0x0, Qt::Key_Escape, mrOk},
        {0x4000, Qt::Key_Escape, mrOk},   // the first marked button takes the key, not Hilfe
        {0x400F, Qt::Key_Escape, mrHelp}, {0xF, Qt::Key_Escape, mrCancel}, // a box without buttons still closes
    };
    for (const Case &c : cases) {
        auto box = ShownBox(c.flags);
        // A lone OK takes no focus, so there may be no focus widget; the key then goes to the box
        // itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box.get(), c.key);
        EXPECT_FALSE(box->isVisible()) << std::hex << c.flags;
        EXPECT_EQ(box->Answer().ModalResult, c.result) << std::hex << c.flags;
    }
    // Enter on a box without buttons does nothing.
    auto none = ShownBox(0xF);
    QTest::keyClick(none.get(), Qt::Key_Return);
    EXPECT_TRUE(none->isVisible());
}

// A button's underlined letter presses it without Alt, in either case; a
// letter no button underlines does nothing.
TEST(MsgBoxWindow, ButtonLettersPressWithoutAlt)
{
    struct Case { TMsgBoxFlags flags; Qt::Key key; Qt::KeyboardModifiers modifiers; int result; };
    // The letter is the one after the & in the caption: L belongs to "A&lle Ja", so it answers
    // mrYesToAll and not mrYes. Shift with J stands for the capital letter.
    const Case cases[] = {
        {0x4, Qt::Key_N, Qt::NoModifier, mrNo},       {0x4, Qt::Key_J, Qt::ShiftModifier, mrYes},
        {0x3, Qt::Key_A, Qt::NoModifier, mrCancel},   {0x6, Qt::Key_L, Qt::NoModifier, mrYesToAll},
        {0x2, Qt::Key_W, Qt::NoModifier, mrRetry},    {0x1, Qt::Key_O, Qt::NoModifier, mrOk},
    };
    for (const Case &c : cases) {
        auto box = ShownBox(c.flags);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box.get(), c.key, c.modifiers);
        EXPECT_FALSE(box->isVisible()) << std::hex << c.flags;
        EXPECT_EQ(box->Answer().ModalResult, c.result) << std::hex << c.flags;
    }
    // The buttons here are "&Ja" and "&Nein", so X belongs to neither and the box stays open.
    auto box = ShownBox(0x4);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box.get(), Qt::Key_X);
    EXPECT_TRUE(box->isVisible());
}

TEST(MsgBoxWindow, DefaultButtonBitsSetFocusAndTabOrder)
{
    auto box = ShownBox(0x103);
    // 0x100 makes the second button, Nein, the default. It comes first in the tab order and the
    // others follow in their usual order.
    EXPECT_EQ(TabChain(), QStringList({"btnNo", "btnYes", "btnCancel"}));
    // The check box comes before the buttons and takes the first focus. The earlier box is still
    // open, but ShownBox activates the new one, so the focus is read from the right window.
    auto ticked = ShownBox(0xF0000004);
    EXPECT_EQ(TabChain(), QStringList({"cbxNeverShowAgain", "btnYes", "btnNo"}));
    auto plain = ShownBox(0x0); // the lone OK is no tab stop
    EXPECT_FALSE(plain->Button("btnOK")->hasFocus());
    QTest::keyClick(plain.get(), Qt::Key_Tab);
    EXPECT_FALSE(plain->Button("btnOK")->hasFocus());
    // Enter works through the default mark of the button, not through the focus, which the OK does
    // not have.
    QTest::keyClick(plain.get(), Qt::Key_Return);
    EXPECT_EQ(plain->Answer().ModalResult, mrOk);
}

TEST(MsgBoxWindow, F1ShowsTheHelpTopic)
{
    QList<int> shown;
    // The handler holds a reference to the local list, so the previous one must be back in place
    // before this test ends. That is done ahead of the checks.
    const THelpHandler previous = SetHelpHandler([&](int context) { shown << context; });
    std::unique_ptr<TfrmMsgBox> box(
        TfrmMsgBox::CreateMsgBox(nullptr, QString(), QStringLiteral("Text"), QString(), MB_YESNO, -1, -1, 4711));
    box->show();
    QTest::keyClick(box.get(), Qt::Key_F1);
    auto plain = ShownBox(MB_YESNO); // no topic: nothing shown
    QTest::keyClick(plain.get(), Qt::Key_F1);
    SetHelpHandler(previous);
    EXPECT_EQ(shown, QList<int>{4711});
    EXPECT_TRUE(box->isVisible());
}

TEST(MsgBoxWindow, CentredOrAtItsPosition)
{
    std::unique_ptr<TfrmMsgBox> placed(
        TfrmMsgBox::CreateMsgBox(nullptr, QString(), QStringLiteral("Text"), QString(), MB_OK, -5, 40, 0));
    // The negative x is pulled back to 0 while y stays at 40. The box is not shown, so the
    // position is already set when CreateMsgBox returns.
    EXPECT_EQ(placed->pos(), QPoint(0, 40));
    auto centred = ShownBox(MB_OK);
    const QRect area = centred->screen()->availableGeometry();
    // Two pixels of tolerance cover the rounding when sizes are odd and have no exact middle.
    EXPECT_LE(qAbs(centred->geometry().center().x() - area.center().x()), 2);
    EXPECT_LE(qAbs(centred->geometry().center().y() - area.center().y()), 2);
}

TEST(MsgBoxWindow, ClosesOnlyThroughItsButtons)
{
    auto box = ShownBox(MB_YESNO);
    // A box with buttons refuses close(), as the caller needs one of its answers. Without buttons
    // closing is the way out, and it answers mrCancel.
    box->close();
    EXPECT_TRUE(box->isVisible());
    auto none = ShownBox(MB_NOBUTTONS);
    none->close();
    EXPECT_FALSE(none->isVisible());
    EXPECT_EQ(none->Answer().ModalResult, mrCancel);
}

TEST(MsgBoxWindow, PicturesMoveTheText)
{
    // Goes through all sixteen values of the picture bits. 0x00, 0x60 and 0x70 have no picture, so
    // their text stays at the left margin of 10.
    for (TMsgBoxFlags picture = 0; picture <= 0xF0; picture += 0x10) {
        auto box = ShownBox(picture);
        auto *image = box->findChild<QLabel *>("imgMsg");
        auto *text = box->findChild<QWidget *>("lblMsgText");
        ASSERT_NE(text, nullptr);
        const bool none = picture == 0 || picture == 0x60 || picture == 0x70;
        EXPECT_EQ(image == nullptr, none) << std::hex << picture;
        if (none) {
            EXPECT_EQ(text->pos(), QPoint(10, 10));
        } else if (picture == MB_CHRISTMAS) {
            // This picture sits at the top left corner without margin and pushes the text down by
            // its height, not to the right.
            EXPECT_EQ(image->pos(), QPoint(0, 0));
            EXPECT_EQ(text->pos(), QPoint(10, image->height()));
        } else {
            // The ordinary picture ends at 10 + 32 = 42 and the text begins at 55, which leaves 13
            // pixels between them.
            EXPECT_EQ(image->geometry(), QRect(10, 10, 32, 32)) << std::hex << picture;
            EXPECT_EQ(text->x(), 55);
        }
    }
}

TEST(MsgBoxWindow, NeverShowAgainTickedNegatesTheResult)
{
    TMsgBoxPresenterGuard windows(MsgBoxWindowPresenter());
    OnModalWindow([](QWidget *w) {
        QWidget *check = w->findChild<QWidget *>("cbxNeverShowAgain");
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->hasFocus());
        QTest::keyClick(check, Qt::Key_Space);
        QTest::keyClick(check, Qt::Key_Return); // presses the default button, Ja
    });
    // Ja answers 6, and the ticked check box turns it into -6. The caller thus gets the button and
    // the tick in one number; below, Nein without the tick stays at 7.
    EXPECT_EQ(MsgBox(nullptr, QStringLiteral("Wirklich?"), 0xF0000004, 0), -6);

    OnModalWindow([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(MsgBox(nullptr, QStringLiteral("Wirklich?"), 0xF0000004, 0), 7); // left unticked

    OnModalWindow([](QWidget *w) { QTest::mouseClick(w->findChild<QAbstractButton *>("btnHelp"), Qt::LeftButton); });
    EXPECT_EQ(MsgBox(QStringLiteral("Hilfe?"), 0x4001), mrHelp);

    OnModalWindow([](QWidget *w) { QTest::mouseClick(w->findChild<QAbstractButton *>("btnCancel"), Qt::LeftButton); });
    EXPECT_EQ(MessageDlg(QStringLiteral("Info"), mtInformation, mbOK | mbCancel), mrCancel);
}

TEST(MsgBoxWindow, CopiesTheBoxAsText)
{
    auto box = ShownBox(0x24, QStringLiteral("Datei speichern?"));
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), GetFormText(box->Request()));
    // The copy shows the buttons in brackets and without their & marks.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("   [Ja]   [Nein]\r\n"));
    // Emptied so that the next comparison cannot pass on the text left by Ctrl+C.
    QGuiApplication::clipboard()->clear();
    // The key goes to a button this time, so the shortcut must work wherever the focus is in the
    // box.
    QTest::keyClick(box->Button("btnYes"), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), GetFormText(box->Request()));
    EXPECT_TRUE(box->isVisible());

    auto columns = ShownBox(MB_TWOCOLUMNS, QStringLiteral("Name\tMax\r\nOrt\tBerlin"));
    QTest::keyClick(columns.get(), Qt::Key_T, Qt::ControlModifier);
    // Ctrl+T copies the columns lined up with spaces. The longest left entry, "Name", has 4
    // letters, plus one space as gap, so "Ort" is followed by two spaces.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Name Max\r\nOrt  Berlin");
}

TEST(MsgBoxWindow, TextKinds)
{
    auto bold = ShownBox(MB_BOLDTEXT | MB_ICONINFORMATION, QStringLiteral("Fett"), QStringLiteral("Kopf"));
    EXPECT_TRUE(bold->findChild<QWidget *>("lblMsgText")->font().bold());
    QWidget *headline = bold->findChild<QWidget *>("lblHeadline");
    ASSERT_NE(headline, nullptr);
    EXPECT_TRUE(headline->font().bold());
    // The headline takes the place where the text would otherwise start, beside the picture, and
    // the text moves below it.
    EXPECT_EQ(headline->pos(), QPoint(55, 10));
    EXPECT_GE(bold->findChild<QWidget *>("lblMsgText")->y(), headline->geometry().bottom());

    auto plain = ShownBox(0, QStringLiteral("Müller & Söhne"));
    EXPECT_FALSE(plain->findChild<QWidget *>("lblMsgText")->font().bold());

    auto columns = ShownBox(MB_TWOCOLUMNS, QStringLiteral("Name\tMax\r\nOrt\tBerlin"));
    QWidget *left = columns->findChild<QWidget *>("lblMsgText");
    QWidget *right = columns->findChild<QWidget *>("lblMsgText2");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->y(), left->y());
    // right() + 1 is the first column past the left text; being greater than that requires at
    // least one empty pixel.
    EXPECT_GT(right->x(), left->geometry().right() + 1); // a gap between the columns
    EXPECT_GE(columns->width(), right->geometry().right() + 1 + 10);
}

TEST(MsgBoxWindow, LongTextsScrollWithWheelAndSizeGrip)
{
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    auto box = ShownBox(MB_OK, lines.join(QStringLiteral("\r\n")));
    auto *scroll = box->findChild<QScrollArea *>("sbxMsgText");
    ASSERT_NE(scroll, nullptr);
    EXPECT_NE(box->findChild<QWidget *>("Sizer"), nullptr);
    EXPECT_LE(box->height(), box->screen()->availableGeometry().height());
    QScrollBar *bar = scroll->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    const QPoint at = scroll->viewport()->rect().center();
    // An angle of -120 is one notch of a usual mouse wheel towards the user.
    QWheelEvent down(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll->viewport(), &down);
    // One notch moves by the system's number of wheel lines times the bar's step: with 3 lines and
    // a step of 16 that would be 48.
    EXPECT_EQ(bar->value(), QApplication::wheelScrollLines() * bar->singleStep());

    // The box can be made larger; buttons keep their corner.
    QAbstractButton *ok = box->Button("btnOK");
    // Taken before the resize, because the button is expected to keep this distance from the right
    // edge while its x changes.
    const int fromRight = box->width() - ok->x();
    box->resize(box->width() + 40, box->height() - 40);
    EXPECT_EQ(box->width() - ok->x(), fromRight);
}

TEST(MsgBoxWindow, FlatLookAndSound)
{
    QStringList played;
    const TMsgBoxSoundPlayer previous = SetMsgBoxSoundPlayer([&](const QString &e) { played << e; });
    auto flat = ShownBox(MB_FLAT | MB_SOUND | MB_ICONWARNING | MB_OKCANCEL);
    // The sound has been played by the time ShownBox returns. The player refers to the local list,
    // so it is taken out before anything else happens.
    SetMsgBoxSoundPlayer(previous);
    EXPECT_EQ(played, QStringList{"SystemExclamation"});

    EXPECT_TRUE(flat->windowFlags() & Qt::FramelessWindowHint);
    auto *title = flat->findChild<QWidget *>("lblTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->pos(), QPoint(10, 4));
    // The title starts at 10 and is 20 narrower than the box, so it has the same margin on both
    // sides.
    EXPECT_EQ(title->width(), flat->width() - 20);
    const QImage picture = flat->grab().toImage();
    const QColor frame = ColorToQColor(CL_FLATFORMFRAMES(true));
    EXPECT_EQ(picture.pixelColor(0, picture.height() / 2), frame);
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, title->geometry().bottom() + 4), frame); // the top line

    auto plain = ShownBox(MB_OK);
    EXPECT_FALSE(plain->windowFlags() & Qt::FramelessWindowHint);
    // The temporary box lives until the end of this statement, long enough to read its flags.
    EXPECT_TRUE(ShownBox(MB_TOPMOST)->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(MsgBoxWindow, StatusBoxKeepsOnePlace)
{
    // A presenter of its own, so that its StatusBox() can be compared with what the free functions
    // return.
    TMsgBoxWindowPresenter presenter;
    TMsgBoxPresenterGuard windows(presenter);
    CloseStatusBox(); // none shown: nothing happens
    QWidget *first = ShowStatusBox(QStringLiteral("Kopf"), QStringLiteral("Schritt 1"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(presenter.StatusBox()->Buttons().isEmpty());
    // Moves the box away from its first position, as a user might. Otherwise a second box placed
    // afresh at the usual spot could pass for one that kept its place.
    first->move(first->pos() + QPoint(13, 7));
    const QPoint place = first->pos();
    QPointer<QWidget> old(first);
    // Replaces the first box with a new object, so first dangles from here on and old is used to
    // check on it. The longer text may change the size, but the top left corner has to stay.
    QWidget *second = ShowStatusBox(QStringLiteral("Kopf"), QStringLiteral("Schritt 2 mit etwas mehr Text"));
    EXPECT_TRUE(old.isNull()); // freed
    EXPECT_EQ(second->pos(), place);
    EXPECT_EQ(presenter.StatusBox(), second);
    QPointer<QWidget> current(second);
    CloseStatusBox();
    EXPECT_TRUE(current.isNull());
    EXPECT_EQ(presenter.StatusBox(), nullptr);
}

TEST(MsgBoxWindow, ThemedAndChristmasLooks)
{
    // Must exist before the boxes are created, since they take their look from the visual style in
    // force.
    TzdVisualStyleScope aero(wsAeroBlue);
    auto themed = ShownBox(MB_YESNO | MB_ICONQUESTION);
    EXPECT_TRUE(themed->Look().Themed);
    EXPECT_EQ(themed->Layout().Client.height(), 78);
    const QImage picture = themed->grab().toImage();
    EXPECT_EQ(picture.pixelColor(0, picture.height() - 1), QColor(0xF9, 0xFD, 0xFF)); // the footer's left end

    auto christmas = ShownBox(MB_CHRISTMAS);
    // The same visual style still applies, yet the Christmas box is not drawn themed and takes the
    // modern look instead.
    EXPECT_FALSE(christmas->Look().Themed);
    EXPECT_TRUE(christmas->Look().Modern);
}
