// The XP button: its paint style from the user's setting, the focus
// rectangle, Space and the mouse, the gradients and the two looks.

#include "base/imagelist.h"
#include "base/zdactionimage.h"
#include "base/zdregistry.h"
#include "controls/zdbuttonsxp.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The user's registry in a folder of its own, with "PaintStyle" as given
// (null: missing); the custom style is read again on both ends.
class TXPStyleRegistry {
public:
    explicit TXPStyleRegistry(const QString &value)
    {
        // The order matters: first the registry is led to the file in the temporary folder, then
        // the value is written, and only then is the style read. Otherwise the user's real
        // settings would be touched.
        SetRegistryFile(HKEY_CURRENT_USER, FDir.filePath(QStringLiteral("user.ini")));
        // Null and empty differ here: a null value writes nothing, so the setting is missing and
        // the code has to supply its default.
        if (!value.isNull()) {
            TzdRegistry registry;
            registry.SetRootKey(HKEY_CURRENT_USER);
            // true creates the key if it is missing; Stored() opens it with false, so that reading
            // back adds nothing.
            registry.OpenKey(QStringLiteral("Software\\Wendamar\\Components"), true);
            registry.WriteString(QStringLiteral("PaintStyle"), value);
        }
        SetCustomPaintStyleXP();
    }
    ~TXPStyleRegistry()
    {
        // The redirection ends first and the style is read again after it, so later tests do not
        // keep this one's style. FDir is deleted only after this body, so the file still exists
        // until then.
        SetRegistryFile(HKEY_CURRENT_USER, QString());
        SetCustomPaintStyleXP();
    }
    QString Stored() const
    {
        TzdRegistry registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        registry.OpenKey(QStringLiteral("Software\\Wendamar\\Components"), false);
        return registry.ReadString(QStringLiteral("PaintStyle"));
    }

private:
    QTemporaryDir FDir;
};

} // namespace

TEST(XPButton, CustomStyleFollowsTheSettingAndAMissingOneIsWrittenWinXP)
{
    const struct {
        QString Value;
        // The setting is compared without regard to case, an unknown word such as "Luna" gives
        // psAuto, and a missing one gives psWinXP.
        TzdPaintStyle Style;
    } cases[] = {{QString(), psWinXP}, {QStringLiteral("winxp"), psWinXP}, {QStringLiteral("Win9x"), psWin9x},
                 {QStringLiteral("Luna"), psAuto}};
    for (const auto &c : cases) {
        TXPStyleRegistry registry(c.Value);
        EXPECT_EQ(CustomPaintStyleXP(), c.Style) << c.Value.toStdString();
        if (c.Value.isNull()) {
            EXPECT_EQ(registry.Stored(), QStringLiteral("WinXP"));
        }
        TzdXPButton button;
        button.SetPaintStyle(psCustom);
        // psCustom is resolved when asked for: the getter returns the style from the setting and
        // not psCustom itself.
        EXPECT_EQ(button.GetPaintStyle(), c.Style);
    }
}

TEST(XPButton, PaintStyleSetsTheFocusRectangle)
{
    TzdXPButton button;
    EXPECT_EQ(button.size(), QSize(75, 23));
    button.SetPaintStyle(psWin9x);
    // Setting the style also sets the focus rectangle: on for the Win9x look, off for the XP look.
    EXPECT_TRUE(button.ShowFocusRect());
    EXPECT_FALSE(button.XPLook());
    button.SetPaintStyle(psWinXP);
    EXPECT_FALSE(button.ShowFocusRect());
    EXPECT_TRUE(button.XPLook());
    button.SetNumGlyphs(7);
    EXPECT_EQ(button.NumGlyphs(), 4);
}

TEST(XPButton, SpaceClicksOnceAlsoAfterTheMouseLeftAndLeavesTheButtonNotHot)
{
    QDialog window;
    TzdXPButton button(&window);
    button.ModalResult = 6;
    window.show();
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    button.setFocus();
    QTest::keyPress(&button, Qt::Key_Space);
    EXPECT_TRUE(button.Pressed());
    // Space makes the button hot as well as pressed, although no mouse is involved.
    EXPECT_TRUE(button.Hot());
    // With the pointer elsewhere, the release has to click all the same and then drop the hot
    // state that the key had set.
    QCursor::setPos(button.mapToGlobal(QPoint(500, 500))); // the mouse away from the button
    QTest::keyRelease(&button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Hot());
    EXPECT_FALSE(button.Pressed());
    // The click carried ModalResult into the dialog's result.
    EXPECT_EQ(window.result(), 6);

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    QTest::mousePress(&button, Qt::LeftButton);
    // x = 200 lies far right of the button, so the release ends the press without a third click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 5)); // released outside: no click
    EXPECT_EQ(clicks, 2);
}

TEST(XPButton, GradientBandsAndDitheringFromASeededGenerator)
{
    QRandomGenerator plainRandom(1);
    // 32 rows in 8 bands make 4 rows each, so row 4 is the first of band 1. The 8 colours are 7
    // steps apart: 255 / 7 = 36.4, rounded 36, and 255 - 36 = 219.
    const QImage plain = CreateGradientRect(40, 32, clWhite, clBlack, 8, gdTopToBottom, false, plainRandom);
    EXPECT_EQ(plain.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(plain.pixelColor(39, 31), QColor(0, 0, 0));
    EXPECT_EQ(plain.pixelColor(20, 4), QColor(219, 219, 219)); // band 1: 255 - round(255 / 7)
    // Without dithering a row has one colour over its whole width.
    for (int x : {0, 17, 39})
        EXPECT_EQ(plain.pixelColor(x, 12), plain.pixelColor(0, 12));

    // Two generators with the same seed yield the same numbers, which makes the scattered pictures
    // comparable.
    QRandomGenerator first(42), second(42);
    const QImage a = CreateGradientRect(40, 32, clWhite, clBlack, 8, gdTopToBottom, true, first);
    const QImage b = CreateGradientRect(40, 32, clWhite, clBlack, 8, gdTopToBottom, true, second);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, plain); // the band edges are scattered
    // Column 19 is column 3 of the second block of 16.
    EXPECT_EQ(a.pixelColor(3, 5), a.pixelColor(19, 5)); // the first 16 columns repeat across

    const QImage across = CreateGradientRect(32, 10, clWhite, clBlack, 8, gdLeftToRight, false, plainRandom);
    EXPECT_EQ(across.pixelColor(0, 5), QColor(255, 255, 255));
    EXPECT_EQ(across.pixelColor(31, 5), QColor(0, 0, 0));

    TzdXPButton button;
    button.SetPaintStyle(psWinXP);
    button.resize(80, 24);
    button.show(); // the bitmaps follow the size the window gets
    // The bitmaps leave one pixel free on each side: 80 x 24 becomes 78 x 22.
    EXPECT_EQ(button.FaceBitmap().size(), QSize(78, 22));
    EXPECT_EQ(button.HotFrameBitmap().size(), QSize(78, 22));
    // The pressed face starts with the system's button colour. Where that is white, a fixed grey
    // is expected instead, so the check holds under both colour schemes.
    EXPECT_EQ(button.PressedFaceBitmap().pixelColor(0, 0), ColorToQColor(ColorToRGB(clBtnFace) == clWhite
                                                                              ? TColor(0xC8D0D4)
                                                                              : ColorToRGB(clBtnFace)));
}

TEST(XPButton, EnterClicksTheDefaultButtonWhileNoOtherLibraryButtonHasTheFocusEscapeTheCancelButton)
{
    QDialog window;
    auto *edit = new QLineEdit(&window);
    auto *ok = new TzdXPButton(&window);
    auto *other = new TzdXPButton(&window);
    auto *cancel = new TzdXPButton(&window);
    ok->SetDefault(true);
    cancel->SetCancel(true);
    cancel->ModalResult = 2;
    QStringList clicks;
    const std::pair<TzdXPButton *, QString> names[] = {{ok, "ok"}, {other, "other"}, {cancel, "cancel"}};
    // The name is copied under a name of its own because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto &[button, name] : names)
        QObject::connect(button, &QAbstractButton::clicked, [&clicks, name = name] { clicks << name; });
    window.show();
    window.activateWindow();
    // Focus changes and the key handling of the dialog need the active window, so nothing is sent
    // before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    edit->setFocus();
    EXPECT_TRUE(ok->IsSpecialDrawState(false)); // the default look while an edit has the focus
    QTest::keyClick(edit, Qt::Key_Return);
    other->setFocus();
    // As soon as another button of the library has the focus, the default button gives up its
    // special look, and Return goes to the focused one.
    EXPECT_FALSE(ok->IsSpecialDrawState(false));
    QTest::keyClick(other, Qt::Key_Return); // the focused button, not the default one
    QTest::keyClick(other, Qt::Key_Escape);
    // The list checks the order and also that each key caused exactly one click. The dialog's
    // result comes from the cancel button's ModalResult.
    EXPECT_EQ(clicks, (QStringList{"ok", "other", "cancel"}));
    EXPECT_EQ(window.result(), 2);
}

// The button linked to an action: text, state and image follow the action; a
// click triggers it; an index the list does not hold, or a list emptied later,
// leaves the button's own glyph.
TEST(XPButton, ActionLinkFollowsTextStateAndImageAndTriggersTheAction)
{
    QWidget window;
    TImageList images(nullptr, 16, 16);
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    images.Add(red);
    QAction action(QStringLiteral("&Schließen"));
    action.setToolTip(QStringLiteral("Fenster schließen"));
    SetActionImage(&action, &images, 0);
    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&triggered] { ++triggered; });

    auto *button = new TzdXPButton(&window);
    // The button's own glyph, set before the link, is what remains when the action offers no
    // usable image.
    QImage blue(16, 16, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    button->SetGlyph(blue);
    button->SetAction(&action);
    EXPECT_EQ(button->text(), QStringLiteral("&Schließen"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Fenster schließen"));
    EXPECT_EQ(button->ActionImageIndexTaken(), 0);

    // Changed after linking, so the button has to follow the action and not just copy it once.
    action.setText(QStringLiteral("&Ende"));
    action.setEnabled(false);
    EXPECT_EQ(button->text(), QStringLiteral("&Ende"));
    EXPECT_FALSE(button->isEnabled());
    // A click on the disabled button must not reach the action; the same call works once the
    // action is enabled again.
    button->Click();
    EXPECT_EQ(triggered, 0);
    action.setEnabled(true);
    button->Click();
    EXPECT_EQ(triggered, 1);

    SetActionImage(&action, &images, 5); // not in the list
    // -1 means that no image of the action is taken. The list holds one image, so 5 is outside it.
    EXPECT_EQ(button->ActionImageIndexTaken(), -1);
    // Back to a valid index first, so that the next -1 comes from the emptied list alone.
    SetActionImage(&action, &images, 0);
    images.Clear();
    EXPECT_EQ(button->ActionImageIndexTaken(), -1);
    images.Add(red);
    // The index counts again as soon as the list holds it, without SetActionImage() being called
    // once more.
    EXPECT_EQ(button->ActionImageIndexTaken(), 0);
}
