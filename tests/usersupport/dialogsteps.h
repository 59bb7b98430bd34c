#pragma once
// The modal dialogs a test expects, taken in order as each comes to the
// front: its steps run while it is open (inside its own event loop, as a
// user's hands would). A dialog nobody expected fails the test and is
// closed; so is one that stays open long after its steps ran, so a test
// never hangs on a window. Message boxes are the scripted answerer's.

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QObject>
#include <functional>

class TDialogSteps {
public:
    TDialogSteps();

    // The next modal dialog must be of the class (its meta-object name;
    // empty: any class) and gets these steps.
    void Expect(const QString &className, std::function<void(QDialog *)> steps);
    qsizetype Remaining() const { return FSteps.size(); }
    // The classes of the dialogs that came to the front, in order.
    QStringList Seen;
    // When set, a dialog nobody expected goes here instead of failing the
    // test (the sweep meets what each window opens).
    std::function<void(QDialog *)> OnUnexpected;
    // How long a dialog may stay open after its steps before it is closed as a failure.
    int LeftOpenMs = 60000;

private:
    struct TStep {
        QString Class;
        std::function<void(QDialog *)> Run;
    };
    void ScheduleTick();
    void Tick();
    void RunStep(QDialog *dialog, TStep step);

    QObject FContext;
    QList<TStep> FSteps;
    // The dialog whose steps ran last (or run now).
    QPointer<QDialog> FCurrent;
    // The dialogs whose steps are running, outermost first: one of them in
    // front again (a dialog its steps opened has closed) is no new dialog.
    QList<QPointer<QDialog>> FStepsRunning;
    QElapsedTimer FSinceSteps;
};
