#include "usersupport/dialogsteps.h"

#include "controls/zdmsgboxform.h"
#include "forms/querywaitfrm.h"

#include <QApplication>
#include <exception>
#include <gtest/gtest.h>

TDialogSteps::TDialogSteps()
{
    ScheduleTick();
}

// A timer is not fired again while its own slot runs, not even inside a
// dialog that slot opened: each look is a timer of its own, so a dialog
// opened by a step is still seen.
void TDialogSteps::ScheduleTick()
{
    QTimer::singleShot(20, &FContext, [this] { Tick(); });
}

void TDialogSteps::Expect(const QString &className, std::function<void(QDialog *)> steps)
{
    FSteps.append({className, std::move(steps)});
}

void TDialogSteps::Tick()
{
    ScheduleTick();
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog || qobject_cast<TfrmMsgBox *>(dialog) || FStepsRunning.contains(dialog))
        return;
    // The wait for a read that takes long comes whenever the machine is
    // slow: a test meets it only where it expects it.
    const bool expectsWait = !FSteps.isEmpty() && FSteps.first().Class == QLatin1String("TfrmQueryWait");
    if (qobject_cast<TfrmQueryWait *>(dialog) && !expectsWait)
        return;
    if (dialog == FCurrent) {
        if (FSinceSteps.isValid() && FSinceSteps.elapsed() > LeftOpenMs) {
            ADD_FAILURE() << "dialog " << dialog->metaObject()->className() << " left open after its steps";
            dialog->reject();
        }
        return;
    }
    FCurrent = dialog;
    const QString name = QString::fromLatin1(dialog->metaObject()->className());
    Seen << name;
    const bool expected = !FSteps.isEmpty() && (FSteps.first().Class.isEmpty() || FSteps.first().Class == name);
    if (!expected && OnUnexpected) {
        RunStep(dialog, {name, OnUnexpected});
        return;
    }
    if (!expected) {
        ADD_FAILURE() << "unexpected dialog " << name.toStdString() << " \"" << dialog->windowTitle().toStdString()
                      << "\"" << (FSteps.isEmpty() ? "" : ", expected ") << (FSteps.isEmpty() ? "" : FSteps.first().Class.toStdString());
        dialog->reject();
        return;
    }
    RunStep(dialog, FSteps.takeFirst());
}

// A failure inside the steps must not travel through the dialog's event
// loop: it fails the test, and the dialog is closed.
void TDialogSteps::RunStep(QDialog *dialog, TStep step)
{
    QPointer<QDialog> guarded(dialog);
    FStepsRunning.append(guarded);
    FSinceSteps.invalidate();
    try {
        step.Run(dialog);
    } catch (const std::exception &e) {
        ADD_FAILURE() << "in dialog " << step.Class.toStdString() << ": " << e.what();
        if (guarded)
            guarded->reject();
    } catch (...) {
        ADD_FAILURE() << "in dialog " << step.Class.toStdString() << ": unknown exception";
        if (guarded)
            guarded->reject();
    }
    FStepsRunning.removeLast();
    // From now on the dialog may stay open only a while.
    FCurrent = guarded;
    FSinceSteps.start();
}
