/*
 * Drives the dialog button through its setters, clicks, keys and mouse and checks captions,
 * results, widths and pixels. A kind presets caption, default and cancel role, result and glyph;
 * changing the result or the glyph by hand afterwards turns the kind custom. A click on an
 * answering button sets the dialog's result, then calls OnClick, and finishes the dialog only if
 * the handler has left a result. Help, close and menu buttons act by themselves instead. The help
 * handler is shared by the whole program, so the test that replaces it puts the previous one back.
 */
#include "base/zdmsgboxrequest.h"
#include "base/zdxputils.h"
#include "controls/zdbuttons.h"
#include "controls/zdhelpcontext.h"
#include "gallery.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

TEST(Button, KindsSetCaptionDefaultCancelAndResult)
{
    // Help and close carry mrNone because they act on their own instead of answering a dialog.
    // Cancel and abort share a caption, but only cancel takes the cancel role.
    const struct {
        TBitBtnKind kind;
        const char *caption;
        bool isDefault, isCancel;
        int result;
    } cases[] = {
        {bkOK, "&OK", true, false, mrOk},         {bkCancel, "&Abbrechen", false, true, mrCancel},
        {bkHelp, "&Hilfe", false, false, mrNone}, {bkYes, "&Ja", true, false, mrYes},
        {bkNo, "&Nein", false, true, mrNo},       {bkClose, "S&chließen", false, false, mrNone},
        {bkAbort, "&Abbrechen", false, false, mrAbort}, {bkRetry, "&Wiederholen", false, false, mrRetry},
        {bkIgnore, "&Ignorieren", false, false, mrIgnore}, {bkAll, "A&lle", false, false, mrAll},
    };
    for (const auto &c : cases) {
        // A new button for each case, so that no value of the kind before can remain.
        TzdButton button;
        button.SetKind(c.kind);
        EXPECT_EQ(button.Kind(), c.kind);
        EXPECT_EQ(button.Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(button.Default(), c.isDefault) << c.caption;
        EXPECT_EQ(button.Cancel(), c.isCancel) << c.caption;
        EXPECT_EQ(button.ModalResult(), c.result) << c.caption;
    }
}

TEST(Button, KindTurnsCustomWhenItsValuesChange)
{
    TzdButton ok;
    ok.SetKind(bkOK);
    // The OK kind brings no glyph while cancel does, so a null glyph is no sign of a missing kind.
    EXPECT_TRUE(ok.Glyph().isNull());
    ok.SetModalResult(mrCancel);
    EXPECT_EQ(ok.Kind(), bkCustom);
    ok.SetModalResult(mrOk); // once custom, it stays custom
    EXPECT_EQ(ok.Kind(), bkCustom);

    TzdButton cancel;
    cancel.SetKind(bkCancel);
    EXPECT_FALSE(cancel.Glyph().isNull());
    QImage own(16, 16, QImage::Format_RGB32);
    own.fill(Qt::red);
    cancel.SetGlyph(own);
    EXPECT_EQ(cancel.Kind(), bkCustom);
}

TEST(Button, StoredCaptionSurvivesTheKind)
{
    TzdButton button;
    button.SetCaption(QStringLiteral("Schließen"));
    // The second argument keeps the caption set before. The result and the kind are still taken
    // over, only "&Abbrechen" is not.
    button.SetKind(bkCancel, true);
    EXPECT_EQ(button.Caption(), "Schließen");
    EXPECT_EQ(button.ModalResult(), mrCancel);
    EXPECT_EQ(button.Kind(), bkCancel);
}

TEST(Button, ClickSetsTheDialogResultUnlessOnClickTakesItBack)
{
    QDialog dialog;
    auto *yes = new TzdButton(&dialog);
    yes->SetKind(bkYes);
    int clicks = 0;
    // -1 stands for "not called", here and in finished, so that an answer can be told from none.
    int resultSeenByOnClick = -1;
    yes->OnClick = [&](QObject *) {
        ++clicks;
        resultSeenByOnClick = dialog.result();
    };
    int finished = -1;
    QObject::connect(&dialog, &QDialog::finished, [&finished](int r) { finished = r; });
    yes->click();
    EXPECT_EQ(clicks, 1);
    // The result is already in the dialog when OnClick runs; this order is what lets a handler
    // take it back.
    EXPECT_EQ(resultSeenByOnClick, mrYes);
    EXPECT_EQ(finished, mrYes);

    finished = -1;
    yes->OnClick = [&dialog](QObject *) { dialog.setResult(mrNone); }; // the handler keeps the dialog open
    yes->click();
    EXPECT_EQ(finished, -1);
}

TEST(Button, EscapeClicksTheCancelButton)
{
    QDialog dialog;
    auto *cancel = new TzdButton(&dialog);
    cancel->SetKind(bkCancel);
    int finished = -1;
    QObject::connect(&dialog, &QDialog::finished, [&finished](int r) { finished = r; });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // The key is sent only once the dialog is active. The expected result is the button's mrCancel
    // and not Rejected, with which QDialog itself ends on Esc.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(finished, mrCancel);
}

TEST(Button, CloseClosesTheWindowAndHelpShowsTheInheritedTopic)
{
    QWidget window;
    auto *panel = new QWidget(&window);
    // The topic is set on the panel and not on the button, so the button has to look for it among
    // its parents.
    SetHelpContext(panel, 120);
    auto *help = new TzdButton(panel);
    help->SetKind(bkHelp);
    int clicks = 0;
    help->OnClick = [&clicks](QObject *) { ++clicks; };
    int shown = 0;
    const THelpHandler previous = SetHelpHandler([&shown](int context) { shown = context; });
    help->click();
    SetHelpHandler(previous);
    EXPECT_EQ(shown, 120);
    // The help kind shows the topic in place of OnClick, so the handler is not called.
    EXPECT_EQ(clicks, 0);

    auto *close = new TzdButton(&window);
    close->SetKind(bkClose);
    window.show();
    close->click();
    EXPECT_FALSE(window.isVisible());
    // The close kind has no result, so the window is closed without a "ModalResult" property being
    // left on it.
    EXPECT_FALSE(window.property("ModalResult").isValid());
}

TEST(Button, MenuButtonOpensItsMenuInsteadOfClicking)
{
    QWidget window;
    auto *button = new TzdButton(&window);
    QMenu menu;
    menu.addAction(QStringLiteral("Drucken"));
    button->SetDropdownMenu(&menu);
    int clicks = 0;
    int dropped = 0;
    button->OnClick = [&clicks](QObject *) { ++clicks; };
    button->OnDropMenuDown = [&dropped](QObject *) { ++dropped; };
    window.show();
    // click() returns while the menu is still open, so the checks below can look at it and hide()
    // has to close it.
    button->click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dropped, 1);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(button->DroppedDown());
    menu.hide();
    EXPECT_FALSE(button->DroppedDown());

    // A split button opens the menu only from its arrow part.
    button->SetButtonStyle(bstDropDown);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    // Five pixels from the right edge lie in the arrow part: the menu opens a second time and the
    // clicks stay at 1.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 5, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dropped, 2);
    menu.hide();
}

TEST(Button, AutoSizeWidthFollowsGlyphAndCaption)
{
    TzdButton button;
    button.SetAutoSize(true);
    button.SetCaption(QStringLiteral("OK"));
    // A short caption does not shrink the button below 75 pixels.
    EXPECT_EQ(button.width(), 75);
    const QString caption = QStringLiteral("Einstellungen übernehmen und schließen");
    button.SetCaption(caption);
    TRect text;
    // DT_CALCRECT only measures. With the button's own font the expected widths hold for whatever
    // font the machine supplies.
    CalcTextRect(button.font(), caption, text, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(button.width(), 8 + text.Right + 13);
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::green);
    button.SetGlyph(glyph);
    // The glyph part, 16 + 2 * 2 + 4 = 24, takes the place of the 8 pixels that stand left of a
    // caption without a glyph. The 13 on the right stay, and the arrow of a split button adds 16.
    EXPECT_EQ(button.width(), 16 + 2 * 2 + 4 + text.Right + 13);
    button.SetButtonStyle(bstDropDown);
    EXPECT_EQ(button.width(), 16 + 2 * 2 + 4 + text.Right + 13 + 16);
}

TEST(Button, NumGlyphsAndMarginLimits)
{
    TzdButton button;
    // Values outside the limits are moved to the nearest one instead of being refused: 7 glyphs
    // become 4, a margin of -5 becomes -1.
    button.SetNumGlyphs(7);
    EXPECT_EQ(button.NumGlyphs(), 4);
    button.SetMargin(-5);
    EXPECT_EQ(button.Margin(), -1);
}

TEST(Button, ImageListGivesTheGlyph)
{
    TImageList images(nullptr, 16, 16);
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    images.Add(red);
    images.Add(red);
    images.Add(red);
    TzdButton button;
    button.SetImageList(&images);
    // The list holds the indexes 0 to 2, so 3 is the first one outside.
    button.SetImageIndex(3); // outside the list: no glyph
    EXPECT_TRUE(button.Glyph().isNull());
    button.SetImageIndex(2);
    EXPECT_EQ(button.Glyph().size(), QSize(16, 16));
    EXPECT_EQ(button.Kind(), bkCustom);
}

TEST(Button, ClassicFramesOfFlatAndRaisedButtons)
{
    // The classic look applies as long as this object lives, so it has to exist before the buttons
    // are rendered.
    TzdVisualStyleScope classic(wsNone);
    QWidget window;
    auto *flat = new TzdButton(&window);
    flat->SetFlat(true);
    flat->SetCaption(QStringLiteral("Flach"));
    auto *raised = new TzdButton(&window);
    raised->SetCaption(QStringLiteral("Erhaben"));
    const QImage flatImage = RenderWidget(*flat);
    const QImage raisedImage = RenderWidget(*raised);
    // Takes the bottom right pixel as a TColor, so that it can be compared with system colours
    // resolved by ColorToRGB().
    const auto corner = [](const QImage &image) {
        return QColorToColor(QColor(image.pixel(image.width() - 1, image.height() - 1)));
    };
    EXPECT_EQ(corner(flatImage), ColorToRGB(cl3DDkShadow)); // the soft outer frame of DrawStyleNormal
    EXPECT_EQ(corner(raisedImage), ColorToRGB(clBtnShadow)); // only the raised inner edge
}
