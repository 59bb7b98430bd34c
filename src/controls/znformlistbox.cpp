/*
 * Builds a pop-up list of label captions and moves the focus to the field behind the chosen one.
 * LabelListeEntries collects and sorts the usable labels, ShowLabelListe runs them in a modal
 * dialog, and TZNFormListBox turns Enter and Esc into that dialog's result. The caption is the key
 * that leads from the chosen line back to its control.
 */
#include "controls/znformlistbox.h"

#include "controls/zdlabel.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int ListWidth = 100;
constexpr int MaxVisibleLines = 20;

bool CanTakeFocus(const QWidget *control)
{
    return control->isEnabled() && control->isVisible() && control->focusPolicy() != Qt::NoFocus;
}

bool IsReadOnlyEdit(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->isReadOnly();
    if (auto *text = qobject_cast<const QTextEdit *>(control))
        return text->isReadOnly();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        return plain->isReadOnly();
    return false;
}

// The caption and focus control of a label; no control for anything else.
QPair<QString, QWidget *> LabelTarget(QWidget *widget)
{
    if (auto *label = qobject_cast<TzdCustomLabel *>(widget))
        return {label->Caption(), label->FocusControl()};
    if (auto *label = qobject_cast<QLabel *>(widget))
        return {label->text(), label->buddy()};
    return {QString(), nullptr};
}

} // namespace

TZNFormListBox::TZNFormListBox(QWidget *parent) : QListWidget(parent) {}

void TZNFormListBox::keyPressEvent(QKeyEvent *event)
{
    // The list handles the key first; the dialog is closed afterwards, so the current item is
    // already settled when exec returns.
    QListWidget::keyPressEvent(event);
    auto *form = qobject_cast<QDialog *>(parentWidget());
    if (!form)
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        form->accept();
    } else if (event->key() == Qt::Key_Escape) {
        event->accept();
        form->reject();
    }
}

QList<QPair<QString, QWidget *>> LabelListeEntries(QWidget *form)
{
    QList<QPair<QString, QWidget *>> entries;
    QStringList seen;
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        auto [caption, control] = LabelTarget(widget);
        // Removed before the duplicate check, so "&Name" and "Name" count as one caption. A
        // caption is noted in seen only once its label qualifies, so an unusable label does not
        // keep out a later usable one with the same text.
        caption.remove(u'&');
        if (!control || seen.contains(caption) || !widget->isVisible() || !CanTakeFocus(control)
            || IsReadOnlyEdit(control))
            continue;
        seen << caption;
        entries.append({caption, control});
    }
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    return entries;
}

void ShowLabelListe()
{
    const QPointer<QWidget> form = QApplication::activeWindow();
    if (!form)
        return;
    const QList<QPair<QString, QWidget *>> entries = LabelListeEntries(form);
    if (entries.isEmpty())
        return;
    QDialog list(form, Qt::Dialog | Qt::FramelessWindowHint);
    list.setObjectName(QStringLiteral("frmLabelListe"));
    auto *layout = new QVBoxLayout(&list);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *box = new TZNFormListBox(&list);
    box->setFrameShape(QFrame::Box);
    box->setLineWidth(1);
    layout->addWidget(box);
    // Weak pointers, because a control may be destroyed while exec runs its own event loop; its
    // entry then yields null.
    QHash<QString, QPointer<QWidget>> targets;
    for (const auto &[caption, control] : entries) {
        box->addItem(caption);
        targets.insert(caption, control);
    }
    box->setCurrentRow(0);
    const QWidget *anchor = form->focusWidget() ? form->focusWidget() : form.data();
    // At most 20 lines are shown and the list scrolls beyond that. Five entries with rows 18
    // pixels high give 5 * 18 + 10 = 100 pixels.
    const int lines = qMin(int(entries.size()), MaxVisibleLines);
    list.setGeometry(QRect(anchor->mapToGlobal(QPoint(0, anchor->height())),
                           QSize(ListWidth, lines * box->sizeHintForRow(0) + 10)));
    const bool chosen = list.exec() == QDialog::Accepted && box->currentItem();
    if (!form)
        return;
    // Back to the form the list was called from, chosen or not.
    form->activateWindow();
    if (!chosen)
        return;
    QWidget *target = targets.value(box->currentItem()->text());
    // Checked again, since the control may have been disabled or hidden while the list was open.
    if (target && CanTakeFocus(target))
        target->setFocus(Qt::OtherFocusReason);
}
