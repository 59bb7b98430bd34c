#include "tools/reminderfrm.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

TReminderAnswer ShowReminder(const TReminderRequest &request)
{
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
    auto *later = new QRadioButton(QStringLiteral("Erneut erinnern in"), &dialog);
    auto *days = new QSpinBox(&dialog);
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
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (now->isChecked())
        return {TReminderChoice::Now, 0};
    if (later->isChecked())
        return {TReminderChoice::Later, days->value()};
    return {TReminderChoice::AskAgain, 0};
}
