/*
 * Lets a test schedule a step for the modal options dialog before making the call that blocks in
 * it, by polling from the event loop.
 */
#include "einsttestsupport.h"

void WhenOpen(std::function<void(TfrmEinstellungen &)> step, int attemptsLeft)
{
    // Each retry uses up one attempt, so the default of 300 at 10 ms allows about three seconds.
    QTimer::singleShot(10, qApp, [step, attemptsLeft] {
        auto *dialog = qobject_cast<TfrmEinstellungen *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (attemptsLeft > 0)
                WhenOpen(step, attemptsLeft - 1);
            else
                ADD_FAILURE() << "the options dialog did not show";
            return;
        }
        step(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the options dialog is still open";
            // Ends the dialog's modal loop; otherwise the test would hang there.
            dialog->reject();
        }
    });
}
