/*
 * Turns a reminder request into one of the user's choices, without storing anything or running the
 * task itself. With the window presenter in place it builds a modal dialog of three radio buttons
 * and reads them once Ok was pressed. Under another presenter the same request becomes a yes/no
 * question, which can answer only Now or AskAgain.
 */
#include "tools/reminderfrm.h"

#include "base/zdmsgbox.h"
#include "controls/zdmsgboxwindowpresenter.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Without the program's windows (no desktop, a test's scripted answers) the
// reminder is a question of the message box: nobody there waits on a window
// that never shows. Nein, which runs nothing and stores nothing, answers for
// a run without a person.
TReminderAnswer AskReminder(const TReminderRequest &request)
{
    const int answer = MsgBoxKeepingData(nullptr, request.Text + QStringLiteral("\r\n\r\nJetzt durchführen?"),
                                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo);
    // The 0 days carry no meaning here, since Days counts only together with Later.
    return {answer == mrYes ? TReminderChoice::Now : TReminderChoice::AskAgain, 0};
}

} // namespace

TReminderAnswer ShowReminder(const TReminderRequest &request)
{
    // The two presenters are compared by address: only the very object of the message windows lets
    // the dialog open.
    if (&MsgBoxPresenter() != &MsgBoxWindowPresenter())
        return AskReminder(request);
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Erinnerung"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QLabel(request.Text, &dialog);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *now = new QRadioButton(QStringLiteral("Jetzt durchführen"), &dialog);
    now->setChecked(true);
    layout->addWidget(now);
    auto *again = new QRadioButton(request.AtEnd ? QStringLiteral("Beim nächsten Programmende erneut nachfragen")
                                                 : QStringLiteral("Beim nächsten Programmstart erneut nachfragen"),
                                   &dialog);
    layout->addWidget(again);
    auto *laterRow = new QHBoxLayout;
    // Its parent is the dialog, as with the other two buttons, although it sits in a nested row.
    // Radio buttons exclude each other among siblings, so another parent would let two be checked
    // at once.
    auto *later = new QRadioButton(QStringLiteral("Erneut erinnern in"), &dialog);
    auto *days = new QSpinBox(&dialog);
    // The upper end is at least 1, so a MaxDays of 0 still gives the valid range 1 to 1.
    days->setRange(1, qMax(1, request.MaxDays));
    days->setEnabled(false);
    laterRow->addWidget(later);
    laterRow->addWidget(days);
    laterRow->addWidget(new QLabel(QStringLiteral("Tagen"), &dialog));
    layout->addLayout(laterRow);
    QObject::connect(later, &QRadioButton::toggled, days, &QSpinBox::setEnabled);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Abbruch"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    now->setFocus();
    // Abbruch, Escape and closing the window end here with the default answer, Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (now->isChecked())
        return {TReminderChoice::Now, 0};
    if (later->isChecked())
        return {TReminderChoice::Later, days->value()};
    return {TReminderChoice::AskAgain, 0};
}
