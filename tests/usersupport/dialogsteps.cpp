#include "usersupport/dialogsteps.h"

#include "controls/zdmsgboxform.h"

#include <QApplication>
#include <QScopeGuard>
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
    if (!dialog || qobject_cast<TfrmMsgBox *>(dialog))
        return;
    if (dialog == FCurrent) {
        // Steps still running (a nested dialog) keep their dialog open as long as they need.
        if (!FRunning && FSinceSteps.isValid() && FSinceSteps.elapsed() > LeftOpenMs) {
            ADD_FAILURE() << "dialog " << dialog->metaObject()->className() << " left open after its steps";
            dialog->reject();
        }
        return;
    }
    FPrevious = FCurrent;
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
    // A dialog opened by another one's steps: once its own steps ran, the
    // other one is in front again with its steps still running.
    const QPointer<QDialog> outer = FRunning ? FPrevious : QPointer<QDialog>();
    const auto backToOuter = qScopeGuard([this, outer] {
        if (!outer)
            return;
        FCurrent = outer;
        FRunning = true;
    });
    FRunning = true;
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
    FRunning = false;
    FSinceSteps.start();
}
