// The main window's "E&xtras" menu: the database check (after the backup's
// submenu) and the calculator that takes its start value from the focused
// edit and gives the result back to it. Tools of windows that are not part
// of the program yet stay out of the menu.

#include "mainwindow/mainfrm.h"

#include "base/formatsettings.h"
#include "forms/moduleservices.h"
#include "forms/zndbedits.h"
#include "mainwindow/taschenrechnerdlg.h"
#include "shell/usrrightchecker.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

constexpr int kExtrasRightGFix = 37; // "Datenbank-Diagnose"

// Runs action on the control as the kind of edit it is; fallback when it
// is no edit.
template <class TResult, class TAction>
TResult ExtrasWithEdit(QWidget *control, TResult fallback, TAction action)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return action(edit);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        return action(memo);
    if (auto *rich = qobject_cast<QTextEdit *>(control))
        return action(rich);
    return fallback;
}

QString ExtrasText(const QLineEdit *edit)
{
    return edit->text();
}

template <class TMemo>
QString ExtrasText(const TMemo *memo)
{
    return memo->toPlainText();
}

void ExtrasPut(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setModified(true);
}

template <class TMemo>
void ExtrasPut(TMemo *memo, const QString &text)
{
    memo->setPlainText(text);
    memo->document()->setModified(true);
}

// The link of a data-aware edit; none for a plain one.
TzdFieldDataLink *ExtrasDataLink(QWidget *control)
{
    if (auto *edit = qobject_cast<TZNwwDBEdit *>(control))
        return &edit->DataLink();
    if (auto *memo = qobject_cast<TZNDBMemo *>(control))
        return &memo->DataLink();
    return nullptr;
}

// Writes the result where the user could have typed it: never into a
// read-only edit, and into a data-aware one only when its record can be
// put into edit mode.
void ExtrasWriteBack(QWidget *control, const TBcd &value)
{
    if (!control->isEnabled() || ExtrasWithEdit(control, true, [](auto *edit) { return edit->isReadOnly(); }))
        return;
    TzdFieldDataLink *link = ExtrasDataLink(control);
    if (link && (link->ReadOnly() || !link->Edit()))
        return;
    const QString text = value.ToString(-1, FormatSettings().DecimalSeparator);
    ExtrasWithEdit(control, false, [&text](auto *edit) {
        ExtrasPut(edit, text);
        return true;
    });
    if (link)
        link->Modified();
}

} // namespace

void TfrmMain::CreateExtrasMenu()
{
    MainMenuExtras = AddMainMenu(QStringLiteral("E&xtras"), mmExtras);
    AddRegisteredEntries(MainMenuExtras, mmExtras);
    // The tools' check asks its right itself and closes the company's
    // connections around it; without it the window's own check runs.
    const bool registered = ModuleRegistry().HasService(ServiceGFix);
    actMenGFix = AddMainAction(MainMenuExtras, QStringLiteral("Datenbank-Diagnose"), "actMenGFix", [this] {
        if (ModuleRegistry().HasService(ServiceGFix))
            ModuleRegistry().CallService(ServiceGFix);
        else if (FHooks.ShowGFix && PasswordOK(kExtrasRightGFix))
            FHooks.ShowGFix();
    });
    actMenGFix->setVisible(registered || bool(FHooks.ShowGFix));
    // Its place is right after the backup's submenu.
    const QList<QAction *> items = MainMenuExtras->actions();
    for (qsizetype i = 0; i + 1 < items.size(); ++i)
        if (items[i]->menu() && items[i]->text() == u"Datensicherung") {
            MainMenuExtras->removeAction(actMenGFix);
            MainMenuExtras->insertAction(items[i + 1], actMenGFix);
            break;
        }
    MainMenuExtras->addSeparator();
    actMenTaschenrechner = AddMainAction(MainMenuExtras, QStringLiteral("Taschenrechner"), "actMenTaschenrechner",
                                         [this] { actMenTaschenrechnerExecute(); });
}

void TfrmMain::actMenTaschenrechnerExecute()
{
    TBcd start;
    QPointer<QWidget> control = FocusedControl();
    if (!ExtrasWithEdit(control.data(), false, [](auto *) { return true; }))
        control = nullptr;
    const QString text = ExtrasWithEdit(control.data(), QString(), [](auto *edit) { return ExtrasText(edit); });
    // Text that is no number starts the calculator at 0.
    if (control && !TBcd::TryParse(text.trimmed(), start, FormatSettings().DecimalSeparator))
        start = TBcd();
    TfrmTaschenrechner dialog(this);
    dialog.SetValue(start);
    if (dialog.exec() == QDialog::Accepted && control)
        ExtrasWriteBack(control, dialog.Value());
}
