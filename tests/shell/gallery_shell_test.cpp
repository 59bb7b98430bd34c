// The log-in and password dialogs as they look (build/gallery/shell_*.png),
// and their layout rules: every control inside the window, the fields 15
// pixels right of the widest label.

#include "../controls/gallery.h"
#include "shelltestcompany.h"

#include "shell/changepassfrm.h"
#include "shell/loginfrm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Every visible control lies inside its parent.
void ExpectInside(QWidget &window)
{
    // The search goes through all levels below the window, so a field inside a frame inside a
    // group is measured against its own frame. geometry() counts from the parent's top left
    // corner, as rect() does, so the two can be compared without mapping.
    for (QWidget *child : window.findChildren<QWidget *>()) {
        // isVisibleTo() answers as if the window were shown, so the check also works on a dialog
        // that is not on the screen, and rows the dialog has hidden are passed over. Child windows
        // are skipped because their geometry is in screen coordinates.
        if (!child->isVisibleTo(&window) || child->isWindow() || !child->parentWidget())
            continue;
        const QRect outer = child->parentWidget()->rect();
        const QRect inner = child->geometry();
        EXPECT_TRUE(outer.contains(inner)) << child->objectName().toStdString() << " leaves "
                                           << child->parentWidget()->objectName().toStdString() << ": " << inner.x()
                                           << ',' << inner.y() << ' ' << inner.width() << 'x' << inner.height()
                                           << " in " << outer.width() << 'x' << outer.height();
    }
}

// The position is relative to the parent of the frame. Two results can be compared when both
// frames lie in the same parent.
int FieldLeft(QLineEdit *edit)
{
    return edit->parentWidget()->geometry().left(); // its frame
}

} // namespace

TEST(ShellGallery, PasswordDialogInBothModes)
{
    TfrmChangePass dialog(nullptr);
    dialog.SetUserText(QStringLiteral("Anna Berg"));
    SaveToGallery(dialog, QStringLiteral("shell_changepass_start"));
    ExpectInside(dialog);
    const int withUser = dialog.height();
    EXPECT_EQ(FieldLeft(dialog.PasswordEdit()), FieldLeft(dialog.UserEdit()));
    // The mode changes on a dialog that has already been laid out, so the layout must be worked
    // out anew. The height with the user row has to be read before this call.
    dialog.SetPassChangeMode(pcmFunctionPass);
    SaveToGallery(dialog, QStringLiteral("shell_changepass_function"));
    ExpectInside(dialog);
    EXPECT_LT(dialog.height(), withUser); // one row less
    // "Pass&wort wiederholen" is the widest label.
    EXPECT_EQ(FieldLeft(dialog.RepeatEdit()),
              10 + dialog.Group()->findChild<QWidget *>(QStringLiteral("lblPasswordRepeat"))->sizeHint().width() + 15);
}

TEST(ShellGallery, TheFirstAdministratorsPasswordDialog)
{
    TfrmChangePass dialog(nullptr);
    dialog.SetUserText(QStringLiteral("Administrator"));
    dialog.SetPasswordRequired(true);
    SaveToGallery(dialog, QStringLiteral("shell_changepass_first_administrator"));
    ExpectInside(dialog); // the longer heading fits
}

TEST(ShellGallery, LoginDialogWithAndWithoutTheNote)
{
    TShellCompany company;
    company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
    company.AddUser(QStringLiteral("CD"), QStringLiteral("Carl"), QStringLiteral("Dorn"));
    {
        TfrmLogin dialog(nullptr);
        SaveToGallery(dialog, QStringLiteral("shell_login"));
        ExpectInside(dialog);
        const int height = dialog.height();
        dialog.show();
        // The height asked for is 50 pixels too much on purpose: the dialog must refuse it and
        // keep its old height while it takes the new width.
        dialog.resize(500, height + 50); // wider only; the fields follow
        EXPECT_EQ(dialog.height(), height);
        // QRect::right() is left + width - 1, hence the -1 here: a frame at 100 with a width of
        // 200 ends at 299.
        EXPECT_EQ(dialog.UserList()->geometry().right(), FieldLeft(dialog.PasswordEdit()) - 1
                                                             + dialog.PasswordEdit()->parentWidget()->width());
        EXPECT_GT(dialog.UserList()->width(), 300);
        ExpectInside(dialog);
    }
    // The first dialog is gone with its block. The next one is built after the update, since a
    // dialog that already exists is not expected to reload its users.
    company.Exec(QStringLiteral("update BENUTZER set PROGRAMM = 16"));
    TfrmLogin dialog(nullptr);
    SaveToGallery(dialog, QStringLiteral("shell_login_mailusers"));
    ExpectInside(dialog);
}
